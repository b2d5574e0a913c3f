// The simulator value text both ways, and the parameter file.
#include <fstream>

#include "tests/suite-runtime/unit_fixture.h"

namespace suitetest {
namespace {

using TextTest = RuntimeTest;

// With no pco the text starts with the type name; a pco name is put in front of it, as in "L0
// DSS2_PDU (. ...".
std::string written(VcValue *v, const char *pco = nullptr) { return sdl_encode(pco, v); }

// The expected strings are exact down to the trailing blank: a scalar or a CHOICE ends with one, a
// bracketed sequence or list does not.
TEST_F(TextTest, Writing) {
  VcValue *content = VcMkSEQUENCE(2);
  VcSetField(VcMkCSTRING("L0"), 1, content);
  VcSetField(VcMkCSTRING("0101"), 2, content);
  VcValue *pdu = VcMkSEQUENCE(1);
  // The PDU is a sequence whose single field is the sequence with the real content. Only one pair
  // of brackets is expected in the text, so the wrapper is not written; the reader puts it back,
  // as the Reading test checks.
  VcSetField(content, 1, pdu);
  VcSetType(SuiteType("DSS2_PDU"), pdu);
  EXPECT_EQ(written(pdu, "L0"), "L0 DSS2_PDU (. 'L0' '0101' .)");
  EXPECT_EQ(written(VcMkINTEGER(4)), "INTEGER 4 ");
  EXPECT_EQ(written(VcMkBOOLEAN(1)), "BOOLEAN true ");
  EXPECT_EQ(written(VcMkOCTET_STRING("8A")), "OCTET_STRING '8A'H ");
  EXPECT_EQ(written(VcMkBIT_STRING("01")), "BIT_STRING '01'B ");
  VcValue *list = VcMkSEQUENCE_OF(VcINTEGER);
  VcAddElemZ(VcMkINTEGER(1), list);
  VcAddElemZ(VcMkINTEGER(2), list);
  EXPECT_EQ(written(list), "SEQUENCE_OF (: 1 2 :)");
  // The alternative is stored as "Gca" but written as "a": the Gc prefix is dropped here and
  // restored on reading.
  EXPECT_EQ(written(VcMkCHOICE(VcMkINTEGER(5), "Gca")), "CHOICE a : 5 ");
  // The capture has to be open before the call, because the encoder reports on standard output
  // while it writes. The type name still comes back, with no value after it.
  Capture out(1);
  EXPECT_EQ(written(VcMkREAL(1, 10, 0)), "REAL ");
  EXPECT_EQ(out.text(),
            "<ERROR>\nENCODER: REAL value encoding currently not supported\n</ERROR>\n");
}

TEST_F(TextTest, Reading) {
  // A comma between fields is accepted as well as a plain blank, though the writer puts only
  // blanks.
  VcValue *seq = sdl_decode("DSS2_PDU", "(. 'L0', '0101' .)");
  ASSERT_NE(seq, nullptr);
  EXPECT_EQ(VcGetType(seq), SuiteType("DSS2_PDU"));
  // The one bracketed text becomes field 1 of an outer sequence, so the size is 1 here and the two
  // strings sit one level down.
  ASSERT_EQ(VcSeqSize(seq), 1);
  VcValue *inner = VcGetField(1, seq);
  EXPECT_EQ(VcSeqSize(inner), 2);
  EXPECT_STREQ(VcGetCSTRING(VcGetField(2, inner)), "0101");
  EXPECT_STREQ(NFSignalBitText(seq), "0101");

  // The plain SEQUENCE type gets the same wrapper as a PDU, while a SEQUENCE_OF text gives its
  // list directly: size 1 holding 2 here, against size 2 below.
  VcValue *two = sdl_decode("SEQUENCE", "(. 1 2 .)");
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(VcSeqSize(two), 1);
  EXPECT_EQ(VcSeqSize(VcGetField(1, two)), 2);
  VcValue *list = sdl_decode("SEQUENCE_OF", "(: 1 2 :)");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(VcSeqOfSize(list), 2);

  VcValue *b = sdl_decode("BIT_STRING", "'0101'B");
  EXPECT_EQ(VcGetBaseType(VcGetType(b)), VcBIT_STRINGD);
  EXPECT_STREQ(VcGetCSTRING(b), "0101");
  // The letter after the closing quote chooses the kind of string: B for bits, O for octets, H for
  // hexadecimal digits.
  VcValue *o = sdl_decode("OCTET_STRING", "'8A'O");
  EXPECT_EQ(VcGetBaseType(VcGetType(o)), VcOCTET_STRINGD);
  // An OCTET STRING is written with H, so it reads back a HEXSTRING (then retyped by the type asked
  // for).
  VcValue *h = sdl_decode("SEQUENCE", written(VcMkOCTET_STRING("8A")).substr(13).c_str());
  // The 13 characters cut off are "OCTET_STRING" and its blank, which leaves '8A'H. Read as a
  // SEQUENCE, the bare value lands in field 1 without being retyped, so its own kind shows.
  EXPECT_EQ(VcGetBaseType(VcGetType(VcGetField(1, h))), VcHEXSTRINGD);
  VcValue *choice = sdl_decode("CHOICE", "a : 5");
  ASSERT_NE(choice, nullptr);
  EXPECT_STREQ(VcGetCHOICEName(choice), "Gca");
  EXPECT_EQ(VcGetINTEGER(VcGetCHOICE(choice)), 5);
  EXPECT_EQ(written(choice), "CHOICE a : 5 ");
  // The bare decoder is lenient: a lone minus sign reads as 0, and "trueValue" below reads as true
  // from its first four letters. The parameter file reader refuses such texts, as the last test
  // here checks.
  EXPECT_EQ(VcGetINTEGER(sdl_decode("INTEGER", "-")), 0);
  EXPECT_EQ(VcGetINTEGER(sdl_decode("INTEGER", "-12")), -12);
  EXPECT_EQ(VcGetBOOLEAN(sdl_decode("BOOLEAN", "trueValue")), 1);
  // A CHOICE text does not fit an INTEGER, and an empty text holds no value; both give null, as
  // does an unknown type name.
  EXPECT_EQ(sdl_decode("INTEGER", "a:5"), nullptr);
  EXPECT_EQ(sdl_decode("INTEGER", ""), nullptr);
  EXPECT_EQ(sdl_decode("NO_SUCH_TYPE", "1"), nullptr);
  EXPECT_EQ(sdl_decode("SEQUENCE_OF", "(: 1 2"), nullptr); // unterminated
  EXPECT_EQ(sdl_decode("IA5String", "'abc"), nullptr);     // no closing quote
  // After the C++ escapes the text is 'a\'b'. The backslash keeps the inner quote from ending the
  // string and stays in the value itself.
  VcValue *quoted = sdl_decode("IA5String", "'a\\'b'");
  EXPECT_STREQ(VcGetCSTRING(quoted), "a\\'b");
}

TEST_F(TextTest, MalformedAndDeepTextsAreReportedNotFatal) {
  struct Case {
    const char *type;
    std::string text;
    // The start of the message expected right after the <ERROR> line; "" means that nothing may be
    // printed, and then the result is left open.
    const char *error;
  };
  const Case cases[] = {
      {"INTEGER", ".)", "DECODER: Malformed value text: .)"},
      {"SEQUENCE", "1 :) 2", "DECODER: Malformed value text: 1 :) 2"},
      {"SEQUENCE", "(. 1 : .)", "DECODER: Malformed value text: (. 1 : .)"},
      {"SEQUENCE", std::string(100, '('), ""},
      {"SEQUENCE",
       [] {
         // A hundred opening brackets are meant to exceed SdlMaxDepth, so the decoder has to stop
         // with a report instead of recursing on.
         std::string t;
         for (int i = 0; i < 100; ++i) t += "(. ";
         return t;
       }(),
       "DECODER: Value text nested too deeply: "},
  };
  for (const Case &c : cases) {
    Capture out(1);
    // A row with an error text must give null. For the row without one the second operand is
    // already true, so either result passes.
    EXPECT_EQ(sdl_decode(c.type, c.text.c_str()) == nullptr || !*c.error, true) << c.text;
    std::string o = out.text();
    if (*c.error)
      EXPECT_NE(o.find(std::string("<ERROR>\n") + c.error), std::string::npos) << o;
    else
      EXPECT_EQ(o, "");
  }
  // Within the limit, nesting reads.
  std::string nested;
  // Exactly SdlMaxDepth levels are opened and closed around a single 1, so the limit itself is
  // still allowed.
  for (int i = 0; i < SdlMaxDepth; ++i) nested += "(. ";
  nested += "1 ";
  for (int i = 0; i < SdlMaxDepth; ++i) nested += ".) ";
  Capture out(1);
  EXPECT_NE(sdl_decode("SEQUENCE", nested.c_str()), nullptr);
  EXPECT_EQ(out.text(), "");
}

// These tests overwrite or delete the parameter file in the unit directory, so each one ends by
// writing the usual set back for whatever runs next.
class PixitTest : public TextTest {
 protected:
  void TearDown() override {
    std::ofstream(UnitDirectory() + "/pixit.ttp") << "PX_TWAIT INTEGER 4\n"
                                                     "PX_Tb BOOLEAN true\n"
                                                     "PX_NOTSEL BOOLEAN false\n"
                                                     "PX_CPN IA5String '2'\n"
                                                     "PX_VCI BIT_STRING '0000000000100001'B\n";
    TextTest::TearDown();
  }
  // Opening the stream empties the old file, and the temporary stream closes at the end of the
  // statement, so the content is on disk before the next GciReadTSPar.
  static void pixit(const std::string &content) {
    std::ofstream(UnitDirectory() + "/pixit.ttp") << content;
  }
};

TEST_F(PixitTest, ReadingParameters) {
  VcSetPermAlloc();
  pixit(
      "   PX_A INTEGER 7\n"
      "px_b INTEGER 1\n"
      "PX_ONLY\n"
      "# PX_B INTEGER 3: a comment is no parameter\n"
      "\n"
      "  # an indented comment\n"
      "PX_B INTEGER 2\n"
      "PX_C NO_SUCH_TYPE 1\n"
      "PX_D INTEGER\n"
      "PX_D INTEGER 5\n"
      "PX_S IA5String '2'\n");
  struct Case {
    // The symbol carries the Gc prefix; the file and the messages use the name without it.
    const char *symbol;
    long integer; // -1: no value
    const char *error;
    // What SimParameterFault must return. A name with no type after it counts as missing and gets
    // no line number, while an unusable line is named by its number.
    const char *fault;
  };
  const Case cases[] = {
      {"GcPX_A", 7, "", ""},
      {"GcPX_B", 2, "", ""},
      {"GcPX_ONLY", -1,
       "<ERROR>\nPIXIT: Couldn't find the variable \"PX_ONLY\"\n       in pixit file "
       "\"pixit.ttp\"\n</ERROR>\n",
       "pixit.ttp: PX_ONLY: missing"},
      {"GcPX_C", -1,
       "<ERROR>\nPIXIT: Couldn't find the variable \"PX_C\"\n       in pixit file "
       "\"pixit.ttp\"\n</ERROR>\n",
       "pixit.ttp:8: PX_C: NO_SUCH_TYPE is not a type of the suite"},
      // The first line of a key counts, even when it gives no value.
      {"GcPX_D", -1,
       "<ERROR>\nPIXIT: Couldn't find the variable \"PX_D\"\n       in pixit file "
       "\"pixit.ttp\"\n</ERROR>\n",
       "pixit.ttp:9: PX_D: no value after the type INTEGER"},
  };
  for (const Case &c : cases) {
    // Without this the fault of PX_ONLY would still stand when PX_C is checked.
    SimClearParameterFault();
    Capture out(1);
    VcValue *v = GciReadTSPar(c.symbol, "ref");
    EXPECT_EQ(out.text(), c.error) << c.symbol;
    EXPECT_EQ(SimParameterFault(), c.fault) << c.symbol;
    if (c.integer < 0)
      EXPECT_EQ(v, nullptr) << c.symbol;
    else
      EXPECT_EQ(VcGetINTEGER(v), c.integer) << c.symbol;
    VcRmValue(v);
  }
  VcValue *s = GciReadTSPar("GcPX_S", "");
  EXPECT_STREQ(VcGetCSTRING(s), "2");
  VcRmValue(s);
  // Only the first fault is kept.
  SimClearParameterFault();
  Capture quiet(1);
  GciReadTSPar("GcPX_ONLY", "");
  GciReadTSPar("GcPX_C", "");
  EXPECT_EQ(SimParameterFault(), "pixit.ttp: PX_ONLY: missing");
  SimClearParameterFault();
  // A missing file is reported differently from a missing name, and its fault also carries the
  // system's reason.
  unlink((UnitDirectory() + "/pixit.ttp").c_str());
  Capture out(1);
  EXPECT_EQ(GciReadTSPar("GcPX_A", ""), nullptr);
  EXPECT_EQ(out.text(),
            "<ERROR>\nPIXIT: Couldn't find the pixit file.\n       Expected to find "
            "\"pixit.ttp\".\n</ERROR>\n");
  EXPECT_EQ(SimParameterFault(),
            "pixit.ttp: PX_A: the file cannot be opened: No such file or "
            "directory");
  SimClearParameterFault();
  // Permanent mode was set at the start, so the values read had to be removed by hand; temporary
  // mode is restored for what follows.
  VcSetTempAlloc();
}

// A value text must be exactly one value of its type: of the type's kind, within its
// restrictions, with nothing after it.
TEST_F(PixitTest, AValueThatIsNotOneValueOfItsTypeIsAFault) {
  VcSetPermAlloc();
  struct Case {
    // A std::string, because one line holds a NUL. That row gives its length as 19: 15 characters
    // up to "41", the NUL and three zeros.
    std::string line;
    const char *fault; // "" for a value that is read
  };
  // The rows vary one thing at a time: kind, digits, length, quoting or leftover text. Two octets
  // fit BBC_contents but four do not, nor does an odd number of digits; 99999999999999999999 is
  // beyond a 64-bit long. Trailing blanks and a carriage return are accepted.
  const Case cases[] = {
      {"PX_V INTEGER 41000", ""},
      {"PX_V INTEGER -5  \r", ""},
      {"PX_V INTEGER forty-one", "\"forty-one\" is not an INTEGER"},
      {"PX_V INTEGER 11000abc", "\"11000abc\" is not an INTEGER: \"abc\" follows its value"},
      {"PX_V INTEGER 3 # a note after the value",
       "\"3 # a note after the value\" is not an "
       "INTEGER: \"# a note after the value\" follows "
       "its value"},
      {"PX_V INTEGER 3 4", "\"3 4\" is not an INTEGER: \"4\" follows its value"},
      {"PX_V INTEGER -", "\"-\" is not an INTEGER"},
      {"PX_V INTEGER 99999999999999999999", "\"99999999999999999999\" is not an INTEGER"},
      {"PX_V INTEGER true", "\"true\" is not an INTEGER"},
      {"PX_V INTEGER '12'", "\"'12'\" is not an INTEGER"},
      {"PX_V BOOLEAN false", ""},
      {"PX_V BOOLEAN TRUE", "\"TRUE\" is not a BOOLEAN"},
      {"PX_V BOOLEAN 1", "\"1\" is not a BOOLEAN"},
      {"PX_V BOOLEAN trueish", "\"trueish\" is not a BOOLEAN: \"ish\" follows its value"},
      {"PX_V VCI_VPCI_value '0000000000100101'B", ""},
      {"PX_V VCI_VPCI_value '0101'B", "\"'0101'B\" is not a VCI_VPCI_value"},
      {"PX_V VCI_VPCI_value '000000000010010?'B",
       "\"'000000000010010?'B\" is not a "
       "VCI_VPCI_value"},
      {"PX_V VCI_VPCI_value '0000000000100101'O",
       "\"'0000000000100101'O\" is not a "
       "VCI_VPCI_value"},
      {"PX_V BIT_STRING '0102'B", "\"'0102'B\" is not a BIT_STRING"},
      {"PX_V BBC_contents '8381'O", ""},
      {"PX_V BBC_contents '8381'H", ""},
      {"PX_V BBC_contents '838'O", "\"'838'O\" is not a BBC_contents"},
      {"PX_V BBC_contents '83818283'O", "\"'83818283'O\" is not a BBC_contents"},
      {"PX_V BBC_contents '83?1'O", "\"'83?1'O\" is not a BBC_contents"},
      {"PX_V IA5String 'L2'", ""},
      {"PX_V IA5String L2", "\"L2\" is not an IA5String"},
      {"PX_V IA5String 'L2", "\"'L2\" is not an IA5String"},
      {"PX_V IA5String '1'B", "\"'1'B\" is not an IA5String"},
      {"PX_V INTEGER .) 3", "\".) 3\" is not an INTEGER"},
      {"PX_V DSS2_PDU (. 'L0' '0101' .)", ""},
      {"PX_V DSS2_PDU (. 'L0' '0101' .) L1",
       "\"(. 'L0' '0101' .) L1\" is not a DSS2_PDU: \"L1\" "
       "follows its value"},
      // The value's reader would stop at a NUL and take "41"; any control character but the
      // blanks is a fault of the line.
      {std::string("PX_V INTEGER 41\0"
                   "000",
                   19),
       "the line holds the control character 0x00"},
      {"PX_V INTEGER 4\x01"
       "1",
       "the line holds the control character 0x01"},
      {"PX_V INTEGER\x1b 41", "the line holds the control character 0x1b"},
      {"PX_V IA5String 'a\x7f'", "the line holds the control character 0x7f"},
      {"PX_V\tINTEGER\t41\r", ""},
  };
  for (const Case &c : cases) {
    pixit(std::string(c.line) + "\n");
    SimClearParameterFault();
    Capture out(1);
    VcValue *v = GciReadTSPar("GcPX_V", "");
    std::string fault = *c.fault ? std::string("pixit.ttp:1: PX_V: ") + c.fault : "";
    EXPECT_EQ(SimParameterFault(), fault) << c.line;
    EXPECT_EQ(v == nullptr, *c.fault != 0) << c.line;
    // Standard output carries the same general message for each kind of fault; the precise reason
    // is found only in SimParameterFault.
    if (*c.fault)
      EXPECT_NE(out.text().find("PIXIT: Couldn't find the variable \"PX_V\""), std::string::npos)
          << c.line;
    else
      EXPECT_EQ(out.text(), "") << c.line;
    VcRmValue(v);
  }
  SimClearParameterFault();
  VcSetTempAlloc();
}

} // namespace
} // namespace suitetest
