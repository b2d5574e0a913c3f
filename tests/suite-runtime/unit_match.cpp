// Matching against constraints, operators and predefined operations, verdicts: tables of cases.
#include <functional>

#include "tests/suite-runtime/unit_fixture.h"

namespace suitetest {
namespace {

using MatchTest = RuntimeTest;
using Make = std::function<VcValue *()>;

VcValue *octets(const char *t) { return VcMkOCTET_STRING(t); }
VcValue *bits(const char *t) { return VcMkBIT_STRING(t); }
VcValue *text(const char *t) { return VcMkCSTRING(t); }

// Positions follow the order of the arguments, starting at 1. A nullptr argument gives a field
// that has a place but no value, which is how the table makes an absent field.
VcValue *sequenceOf(std::initializer_list<VcValue *> fields, bool set = false) {
  VcValue *s = set ? VcMkSET(0) : VcMkSEQUENCE(0);
  int i = 1;
  for (VcValue *f : fields) VcSetField(f, i++, s);
  return s;
}

VcValue *valueList(std::initializer_list<long> alternatives) {
  VcValue *list = VcMkLIST();
  std::vector<long> a(alternatives);
  // VcAddElem puts an element at the front, so adding from last to first keeps the order of the
  // arguments. RecordsOfADecision depends on this: 1 is tried before 3.
  for (auto it = a.rbegin(); it != a.rend(); ++it) VcAddElem(VcMkINTEGER(*it), list);
  VcSetType(VcINTEGER, list);
  return VcSetValueAttribute(VcValueList, list);
}

// A range is a sequence of two INTEGERs that is given the type INTEGER and the range attribute.
// The bounds are stored as passed, so range(5, 1) reaches VcMatch in that order.
VcValue *range(long a, long b) {
  VcValue *r = VcMkSEQUENCE(0);
  VcAddElemZ(VcMkINTEGER(a), r);
  VcAddElemZ(VcMkINTEGER(b), r);
  r->type = VcINTEGER;
  return VcSetValueAttribute(VcValueRange, r);
}

struct MatchCase {
  const char *what;
  // Functions instead of values, so that a value is built only when its case runs, with stderr
  // already captured.
  Make reference;
  Make value;
  int expected;
};

// The two sides are not alike in type: a Flag reference takes a plain BIT_STRING value, but a
// BIT_STRING reference refuses a Flag. Wildcards in a received bit string count as well, so the
// reference 1010 matches the value 1*.
TEST_F(MatchTest, Table) {
  // In an octet string ? stands for one whole octet, two digits: 10?A1 takes 1000A1 but not 10A1.
  // A * takes a run of whole octets or none, so 12*34 takes 12AB0034, while 1* leaves half an
  // octet before the star and fails against 12.
  const MatchCase cases[] = {
      {"octet ? is one octet", [] { return octets("10?A1"); }, [] { return octets("1000A1"); }, 1},
      {"octet ? any octet", [] { return octets("10?A1"); }, [] { return octets("1080A1"); }, 1},
      {"octet ? not zero octets", [] { return octets("10?A1"); }, [] { return octets("10A1"); }, 0},
      {"octet odd length", [] { return octets("10?A1"); }, [] { return octets("100A1"); }, 0},
      {"octet ? FF", [] { return octets("10?81"); }, [] { return octets("10FF81"); }, 1},
      {"octet * run", [] { return octets("12*34"); }, [] { return octets("12AB0034"); }, 1},
      {"octet * empty run", [] { return octets("12*"); }, [] { return octets("12"); }, 1},
      {"octet * no half octets", [] { return octets("1*"); }, [] { return octets("12"); }, 0},
      {"octet case of digits", [] { return octets("ab"); }, [] { return octets("AB"); }, 1},
      {"text ab* abc", [] { return text("ab*"); }, [] { return text("abc"); }, 1},
      {"text ab* ab", [] { return text("ab*"); }, [] { return text("ab"); }, 1},
      {"text a?c abc", [] { return text("a?c"); }, [] { return text("abc"); }, 1},
      {"text a?c ac", [] { return text("a?c"); }, [] { return text("ac"); }, 0},
      {"text *b*d", [] { return text("*b*d"); }, [] { return text("abcd"); }, 1},
      {"text * empty", [] { return text("*"); }, [] { return text(""); }, 1},
      {"text escaped wildcards keep the reference the pattern", [] { return text("?\\?"); },
       [] { return text("b\\?"); }, 1},
      {"bit received wildcard is the pattern", [] { return bits("1010"); },
       [] { return bits("1*"); }, 1},
      {"bit pattern", [] { return bits("1??0"); }, [] { return bits("1010"); }, 1},
      {"bit length", [] { return bits("1??0"); }, [] { return bits("10100"); }, 0},
      {"bit foreign character", [] { return bits("01"); }, [] { return bits("012"); }, 0},
      {"sequence OMIT skipped",
       [] {
         // OMIT uses up no value: after the first field, the reference's 0 is compared with the
         // value's second field.
         return sequenceOf({bits("1"), VcMkOmit(VcBIT_STRING), bits("0")});
       },
       [] {
         return sequenceOf({bits("1"), bits("0")});
       },
       1},
      {"sequence OMIT against absent",
       [] {
         return sequenceOf({bits("1"), VcMkOmit(VcBIT_STRING), bits("0")});
       },
       [] {
         // Here the absent field keeps its place as a null, and OMIT accepts that too.
         return sequenceOf({bits("1"), nullptr, bits("0")});
       },
       1},
      {"sequence value left over",
       [] {
         return sequenceOf({bits("1"), bits("0")});
       },
       [] {
         // The reference is used up after two fields, so the third value has no partner and the
         // match fails.
         return sequenceOf({bits("1"), bits("0"), bits("1")});
       },
       0},
      {"sequence * at the end",
       [] {
         // At the end of a sequence * may stand for nothing, whereas the ? of the next case has to
         // have a value.
         return sequenceOf({bits("1"), VcMkAnyOrNone(VcBIT_STRING)});
       },
       [] { return sequenceOf({bits("1")}); }, 1},
      {"sequence ? needs a value",
       [] {
         return sequenceOf({bits("1"), VcMkAnyOne(VcBIT_STRING)});
       },
       [] { return sequenceOf({bits("1")}); }, 0},
      {"set in other order",
       [] {
         return sequenceOf({bits("1"), text("x")}, true);
       },
       [] {
         // In a SET a reference field finds its partner at another position, so the order does not
         // count.
         return sequenceOf({text("x"), bits("1")}, true);
       },
       1},
      {"set with a value left over",
       [] {
         return sequenceOf({bits("1"), text("x")}, true);
       },
       [] {
         // Both reference fields find a partner, but z is left without one.
         return sequenceOf({text("x"), bits("1"), text("z")}, true);
       },
       0},
      {"set with an absent value left over",
       [] {
         return sequenceOf({bits("1"), text("x")}, true);
       },
       [] {
         // A null left over does not count as a value, unlike the z of the case before.
         return sequenceOf({text("x"), bits("1"), nullptr}, true);
       },
       1},
      {"OMIT against absent", [] { return VcMkOmit(VcBIT_STRING); },
       [] { return static_cast<VcValue *>(nullptr); }, 1},
      {"? against absent", [] { return VcMkAnyOne(VcBIT_STRING); },
       [] { return static_cast<VcValue *>(nullptr); }, 0},
      {"* against absent", [] { return VcMkAnyOrNone(VcBIT_STRING); },
       [] { return static_cast<VcValue *>(nullptr); }, 1},
      {"* against a value", [] { return VcMkAnyOrNone(VcBIT_STRING); }, [] { return bits("1"); },
       1},
      {"IF_PRESENT against absent", [] { return VcSetValueAttribute(VcIfPresent, bits("1")); },
       [] { return static_cast<VcValue *>(nullptr); }, 1},
      {"IF_PRESENT against another value",
       [] { return VcSetValueAttribute(VcIfPresent, bits("1")); }, [] { return bits("0"); }, 0},
      {"range with bounds the other way", [] { return range(5, 1); }, [] { return VcMkINTEGER(3); },
       1},
      {"range outside", [] { return range(5, 1); }, [] { return VcMkINTEGER(6); }, 0},
      {"value list",
       [] {
         return valueList({1, 3});
       },
       [] { return VcMkINTEGER(3); }, 1},
      {"complement",
       [] {
         // The complement is the same list with its attribute replaced: 2 is neither 1 nor 3, so
         // it matches.
         return VcSetValueAttribute(VcComplement, valueList({1, 3}));
       },
       [] { return VcMkINTEGER(2); }, 1},
      {"REAL never matches", [] { return VcMkREAL(1, 10, 0); }, [] { return VcMkREAL(1, 10, 0); },
       0},
      {"derived reference, base value", [] { return VcSetType(SuiteType("Flag"), bits("1")); },
       [] { return bits("1"); }, 1},
      {"base reference, derived value", [] { return bits("1"); },
       [] { return VcSetType(SuiteType("Flag"), bits("1")); }, 0},
      {"restriction of the reference's type",
       [] { return VcSetType(SuiteType("Flag"), VcMkAnyOne(VcBIT_STRING)); },
       [] { return VcSetType(SuiteType("Flag"), bits("11")); }, 0},
      {"choice matches the chosen values", [] { return VcMkCHOICE(bits("1"), "Gca"); },
       [] { return VcMkCHOICE(bits("1"), "Gcb"); }, 1},
  };
  for (const MatchCase &c : cases) {
    // Keeps warnings out of the test output; only the result is checked here.
    Capture err(2);
    EXPECT_EQ(VcMatch(c.reference(), c.value()), c.expected) << c.what;
  }
}

TEST_F(MatchTest, RecordsOfADecision) {
  // Each match stands between TraceRestart and TraceText, so that each expected text holds the
  // records of one decision only.
  TraceRestart();
  // The alternatives are tried in order: 3 against 1 fails, 3 against 3 succeeds, and then the
  // list as a whole is recorded.
  VcMatch(valueList({1, 3}), VcMkINTEGER(3));
  EXPECT_EQ(TraceText(),
            "NoMatch:1: Matching 3 against 1 \n"
            "[Match]\tSucceded\t:0: Matching 3 against 3 \n"
            "[Match]\tSucceded\t:0: Matching 3 against VALUELIST \n");
  TraceRestart();
  // The bits are equal, but the types decide: there is no record of a comparison of values, only
  // the two about the type.
  VcMatch(bits("1"), VcSetType(SuiteType("Flag"), bits("1")));
  EXPECT_EQ(TraceText(),
            "NoMatch:1: Incorrect message type.  Got a \"Flag\", expected a \"BIT_STRING\n"
            "Message:2: No VcMatchTypes: reference: BIT_STRING, value: Flag\n");
  TraceRestart();
  VcMatch(bits("01"), bits("012"));
  EXPECT_EQ(TraceText(), "NoMatch:1: Non Bitstring Value received for BIT STRING.\n");
  // A restriction failure writes one restriction record, however deep the test went.
  TraceRestart();
  // An unnamed type with BIT_STRING as its parent, whose values must also be values of Flag. The
  // reference is a ?, so it is the restriction that refuses 11, and the records call the type
  // UNKNOWN TYPE.
  VcType *contained = VcMkType(-1);
  VcSetParent(VcBIT_STRING, contained);
  VcRestriction *r = VcMkRes(VcResContained);
  VcAddContainedType(SuiteType("Flag"), r);
  VcAddRes(r, contained);
  VcMatch(VcSetType(contained, VcMkAnyOne(VcBIT_STRING)), VcSetType(contained, bits("11")));
  std::string trace = TraceText();
  EXPECT_EQ(trace,
            "NoMatch:1: Matching '11'B against the restrictions on type \"UNKNOWN TYPE\"\n"
            "Message:2: No VcRestrict: reference: UNKNOWN TYPE, value: UNKNOWN TYPE\n");
}

TEST_F(MatchTest, Operators) {
  // The base type is checked before the value is read. The -1 here and the -99 below are results
  // that no case using the helper expects, so a null or a value of the wrong kind fails the test.
  auto boolean = [](VcValue *v) {
    return v && VcGetBaseType(v->type) == 1 ? v->value.integer : -1;
  };
  auto integer = [](VcValue *v) {
    return v && VcGetBaseType(v->type) == 2 ? v->value.integer : -99;
  };
  struct Case {
    const char *what;
    // Called inside the capture, so that a warning is compared with the case that caused it.
    std::function<long()> result;
    long expected;
    const char *warning;
  };
  // Division goes toward zero and the remainder goes with it: -7 DIV 2 is -3 and -7 MOD 2 is -1,
  // as -3 * 2 - 1 = -7. Results keep to 32 bits, so 2147483647 + 1 gives -2147483648. Errors still
  // give a value: 0 for a division by zero or a type error, the left operand for an illegal
  // operator. That is why <> on unlike types is 0 and not 1.
  const Case cases[] = {
      {"= on equal bits", [&] { return boolean(VcBinOp(bits("0101"), bits("0101"), 40)); }, 1, ""},
      {"<> on equal bits", [&] { return boolean(VcBinOp(bits("0101"), bits("0101"), 41)); }, 0, ""},
      {"= with a wildcard", [&] { return boolean(VcBinOp(bits("1*"), bits("1010"), 40)); }, 1, ""},
      {"<> with failing type test", [&] { return boolean(VcBinOp(bits("1"), VcMkINTEGER(1), 41)); },
       0, "WARNING: type error in function \"VcNEQ\"\n"},
      {"7 DIV 2", [&] { return integer(VcBinOp(VcMkINTEGER(7), VcMkINTEGER(2), 4)); }, 3, ""},
      {"-7 DIV 2", [&] { return integer(VcBinOp(VcMkINTEGER(-7), VcMkINTEGER(2), 4)); }, -3, ""},
      {"-7 MOD 2", [&] { return integer(VcBinOp(VcMkINTEGER(-7), VcMkINTEGER(2), 5)); }, -1, ""},
      {"5 DIV 0", [&] { return integer(VcBinOp(VcMkINTEGER(5), VcMkINTEGER(0), 4)); }, 0,
       "WARNING: division by zero in function \"VcDivide\"\n"},
      {"overflow wraps",
       [&] { return integer(VcBinOp(VcMkINTEGER(2147483647), VcMkINTEGER(1), 1)); }, -2147483648L,
       ""},
      {"INT32_MIN DIV -1 wraps",
       [&] { return integer(VcBinOp(VcMkINTEGER(-2147483647 - 1), VcMkINTEGER(-1), 4)); },
       -2147483648L, ""},
      {"negation", [&] { return integer(VcUnOp(VcMkINTEGER(5), 6)); }, -5, ""},
      {"negation of a BOOLEAN", [&] { return integer(VcUnOp(VcMkBOOLEAN(1), 6)); }, 0,
       "WARNING: type error in function \"VcNegate\"\n"},
      {"AND with a non-BOOLEAN",
       [&] { return boolean(VcBinOp(VcMkBOOLEAN(1), VcMkINTEGER(1), 22)); }, 0,
       "WARNING: type error in function \"VcAND\"\n"},
      {"NOT", [&] { return boolean(VcUnOp(VcMkBOOLEAN(0), 21)); }, 1, ""},
      {"< signed", [&] { return boolean(VcBinOp(VcMkINTEGER(-1), VcMkINTEGER(1), 8)); }, 1, ""},
      {"illegal operator", [&] { return integer(VcBinOp(VcMkINTEGER(4), VcMkINTEGER(1), 64)); }, 4,
       "WARNING: illegal operator in function \"VcBinOp\"\n"},
      {"real arithmetic", [&] { return integer(VcBinOp(VcMkINTEGER(4), VcMkINTEGER(1), 66)); }, 4,
       "WARNING: ERROR: real arithmetic is not supported by TTCN\n in function \"VcBinOp\"\n"},
      {"BIT_TO_INT", [&] { return integer(VcBIT_TO_INT(bits("0101"))); }, 5, ""},
      {"LENGTH_OF an octet string", [&] { return integer(VcLENGTH_OF(octets("12345"))); }, 2, ""},
  };
  for (const Case &c : cases) {
    Capture err(2);
    EXPECT_EQ(c.result(), c.expected) << c.what;
    EXPECT_EQ(err.text(), c.warning) << c.what;
  }
  struct Text {
    VcValue *value;
    const char *expected;
  };
  // The second argument counts digits, but not in the same way for both. INT_TO_BIT cuts to it and
  // keeps the low bits, so 5 in 2 places is 01. INT_TO_HEX takes it as a least width: 255 is 00FF
  // in 4 places but FF in 1, and 0 in 0 places is empty.
  const Text texts[] = {
      {VcINT_TO_BIT(VcMkINTEGER(5), VcMkINTEGER(4)), "0101"},
      {VcINT_TO_BIT(VcMkINTEGER(-1), VcMkINTEGER(4)), "0001"},
      {VcINT_TO_BIT(VcMkINTEGER(5), VcMkINTEGER(2)), "01"},
      {VcINT_TO_HEX(VcMkINTEGER(255), VcMkINTEGER(4)), "00FF"},
      {VcINT_TO_HEX(VcMkINTEGER(255), VcMkINTEGER(1)), "FF"},
      {VcINT_TO_HEX(VcMkINTEGER(0), VcMkINTEGER(0)), ""},
      {VcINT_TO_HEX(VcMkINTEGER(-1), VcMkINTEGER(0)), "FFFFFFFF"},
  };
  for (const Text &t : texts) EXPECT_STREQ(t.value->value.string, t.expected);
}

TEST_F(MatchTest, VerdictsOnlyEverLower) {
  struct Case {
    std::vector<int> assigned;
    int expected;
  };
  // PASS can drop to INCONC and INCONC to FAIL, but not back: PASS, INCONC, PASS stays INCONC.
  // Assigning GciNone after PASS, or 4 after FAIL, changes nothing.
  const Case cases[] = {
      {{GciPass, GciInConc, GciPass}, GciInConc},
      {{GciFail, 4}, GciFail},
      {{GciPass, GciNone}, GciPass},
      {{GciNone, GciInConc, GciFail, GciPass}, GciFail},
      {{}, GciNone},
  };
  for (const Case &c : cases) {
    // The verdict is held in two places, the global and the context. Both are cleared so that no
    // case starts from the result of the one before.
    IcGlobalVerdict = GciNone;
    VcContextSetVerdict(GciNone);
    // The call returns 1 even when the assigned verdict leaves the held one as it was.
    for (int v : c.assigned) EXPECT_EQ(IcSetVerdict(v), 1);
    EXPECT_EQ(IcGetVerdict(), c.expected);
  }
  IcGlobalVerdict = GciNone;
  EXPECT_STREQ(IcVerdict2Str(4), "None");
  EXPECT_STREQ(IcVerdict2Str(7), "");
  EXPECT_EQ(IcStr2Verdict("pass"), -1);
  EXPECT_EQ(IcStr2Verdict("R"), GciNone);
  // This PASS shows up in the PVerdict record although the text passed to IcFileLog does not
  // contain it; the Match record has just its text.
  IcSetVerdict(GciPass);
  Capture out(1);
  IcFileLog(GciLogPVerdict, "\t\tTab: TC");
  IcFileLog(GciLogMatch, "2\t\tTab: TC");
  ui_log_close();
  EXPECT_EQ(out.text(),
            "<LOG>\n"
            "[PVerdict]     Preliminary verdict:          PASS \t\tTab: TC\n"
            "[Match]        Line matched:                 2\t\tTab: TC\n"
            "</LOG>\n");
  // The global verdict outlives the test, so it is cleared for the tests that follow.
  IcGlobalVerdict = GciNone;
}

TEST_F(MatchTest, GroupsTakeTheLowestVerdictOfTheirMembers) {
  struct Case {
    const char *name;
    int expected;
  };
  // An unknown name gives FAIL and one that is not selected gives GciNone, so a mistyped name
  // cannot be taken for a case left out.
  const Case cases[] = {
      {"G_VERDICTS", GciFail},   {"G_PASSNONE", GciPass},    {"G_UNKNOWN", GciFail},
      {"G_INCONC", GciInConc},   {"G_NOTSELECTED", GciNone}, {"TC_NOTSELECTED", GciNone},
      {"NO_SUCH_CASE", GciFail}, {"TC_PASS", GciPass},
  };
  for (const Case &c : cases) {
    Capture out(1);
    EXPECT_EQ(GciStartTestCase(c.name), c.expected) << c.name;
    ui_log_close();
    std::string log = out.text();
    // GciNone alone could also come from a case that ran without setting a verdict. The missing
    // start record shows that this one was not started.
    if (c.expected == GciNone && std::string(c.name).find("NOTSELECTED") != std::string::npos) {
      EXPECT_EQ(log.find("[StartTC]"), std::string::npos) << c.name;
    }
  }
}

} // namespace
} // namespace suitetest
