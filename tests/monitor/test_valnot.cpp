// The textual value notation: writing and reading values of every sort kind
// in both notations, the bounds of texts and nesting, refs, the HEX form and
// xReadOneParameter.
#include "kernel/krnos.h"
#include "kernel/krnstr.h"
#include "tests/monitor/monitor_fixture.h"
#include "tests/monitor/value_sorts.h"

namespace {

// Holds one notation for the length of a scope: the constructor saves the global
// xSysD.Asn1Notation and sets the wanted one, the destructor puts the old one back. Because the
// setting is global, a test that returned early without this restore would change how later tests
// write and read.
class Notation {
 public:
  explicit Notation(bool Asn1) : Saved_(xSysD.Asn1Notation) { xSysD.Asn1Notation = Asn1; }
  ~Notation() { xSysD.Asn1Notation = Saved_; }

 private:
  int32_t Saved_;
};

// The returned string is built before N is destroyed, so the whole conversion runs under the
// requested notation. Registering the sorts here lets a test call this without any setup of its
// own.
std::string Write(void *Value, xSortIdNode Sort, bool Asn1 = false) {
  vs::Register();
  Notation N(Asn1);
  return xWriteSort(Value, Sort);
}

// Ok is the result of xReadSort, and Printed is everything the read wrote meanwhile, prompts as
// well as error messages. An empty Printed thus also shows that the reader never had to ask for
// more input.
struct ReadResult {
  int Ok;
  std::string Printed;
};

// Reads a value from a kernel text, as the broker link does.
ReadResult Read(const std::string &Text, void *Value, xSortIdNode Sort, bool Asn1 = false) {
  vs::Register();
  Notation N(Asn1);
  // Output has to exist before the read starts, or the messages would escape the capture. Take
  // runs only after xReadSort has returned.
  Output Out;
  TextInput In(Text);
  int Ok = xReadSort(Value, Sort);
  return {Ok, Out.Take()};
}

// Builds a charstring with a leading 'V' byte, so the characters start at index 1. The size adds
// two to the text length, one for that byte and one for the terminating zero: "hi" asks for 4. The
// caller owns the result and frees it with xFree_SDL_Charstring.
SDL_Charstring Chars(const char *Text) {
  SDL_Charstring S = xAlloc_SDL_Charstring(strlen(Text) + 2);
  S[0] = 'V';
  strcpy(S + 1, Text);
  return S;
}

// The limit counts the dots too. 10 + 4989 gives exactly 4999 and stays whole, while 10 + 4990 is
// one too many, so the last three of the 4999 characters become "...". A buffer that is already
// full gets its tail replaced when even one character is added, and adding nothing never brings
// dots.
TEST(SafeStrcat, CutsAt4999Characters) {
  struct Case {
    size_t Have, Add, Expected;
    bool Dots;
  } Cases[] = {{0, 4999, 4999, false}, {10, 4989, 4999, false}, {10, 4990, 4999, true},
               {0, 6000, 4999, true},  {4999, 1, 4999, true},   {4990, 0, 4990, false}};
  for (const Case &C : Cases) {
    // The zero fill is what terminates the run of 'h' written next, as memset adds no terminator.
    std::vector<char> Buffer(xValueBufferSize, '\0');
    memset(Buffer.data(), 'h', C.Have);
    std::string Add(C.Add, 'a');
    xSafeStrcat(Buffer.data(), Add.c_str());
    std::string R = Buffer.data();
    EXPECT_EQ(R.size(), C.Expected) << C.Have << "+" << C.Add;
    // The size test comes first because R.size() - 3 would wrap around for a shorter text and make
    // compare throw.
    EXPECT_EQ(R.size() >= 3 && R.compare(R.size() - 3, 3, "...") == 0, C.Dots)
        << C.Have << "+" << C.Add;
  }
}

// The text of one value in SDL and in ASN.1 notation.
struct WriteCase {
  const char *What;
  void *Value;
  xSortIdNode Sort;
  const char *Sdl;
  const char *Asn1;
};

// Each value is written once per notation. The cases hold bare pointers to the locals below, so
// those must outlive the loop. Values outside a sort's range are included on purpose: they must
// give a fixed text rather than fail.
TEST(WriteSort, EveryKindInBothNotations) {
  vs::Register();
  SDL_Boolean F = 0, T = 1, Two = 2;
  int32_t Green = 1, Negative = -1;
  unsigned char Small200 = 200, SmallTwo = 1;
  // The last field is the Present flag of z. With 0 the SDL form keeps an empty slot, "(. 2, 16,
  // .)", since components are told apart by position there; the ASN.1 form names its components
  // and leaves z out altogether.
  vs::XYZValue Absent{2, 16, 0, 0}, Present{2, 16, 5, 1};
  vs::Opt1Value FirstAbsent{0, 0, Chars("b")};
  // Tag 7 matches no alternative of the choice, so the writer has neither a name nor a sort for
  // the content and prints a text for each.
  vs::AltValue Num{0, {.num = 5}}, Text{1, {}}, BadTag{7, {}};
  Text.U.text = Chars("hi");
  SDL_Integer ByBool[2] = {3, 4};
  int32_t ByColor[3] = {2, 0, 1};
  SDL_Integer Three[3] = {7, 8, 9};
  // Bit n stands for the n-th member counted from the lowest one, not for the value n. 0b101 is
  // red and blue; for Ranges, which starts at 1, 0b10001 is 1 and 5; for LetterSet, which starts
  // at 'b' minus one, 0b110 is 'b' and 'c'.
  uint32_t Colors = 0b101, NoColors = 0, Ranges = 0b10001, Letters = 0b110;
  uint32_t CharSet[4] = {0, 0, 0, 0};
  // A set over all characters spans four 32-bit words. 'a' is 97, so it lands in word 3, bit 1;
  // 'z' is 122 and lands in word 3, bit 26.
  CharSet['a' / 32] |= 1u << ('a' % 32);
  CharSet['z' / 32] |= 1u << ('z' % 32);
  SDL_Integer Seven = 7;
  unsigned char RawBytes[4] = {0x0A, 0x0B, 0xC0, 0xFF};
  vs::LinkValue Loop{1, nullptr};
  // The value refers to itself. The writer must recognise a ref it has already begun and print
  // "old 1", the number of that first "new", instead of descending again.
  Loop.next = &Loop;
  vs::LinkValue *ToLoop = &Loop, *NoLink = nullptr;
  const WriteCase Cases[] = {
      {"false", &F, &xSrtR_SDL_Boolean, "false", "FALSE"},
      {"true", &T, &xSrtR_SDL_Boolean, "true", "TRUE"},
      {"boolean 2", &Two, &xSrtR_SDL_Boolean, "Erroneous value", "Erroneous value"},
      {"enum", &Green, &vs::Color, "green", "green"},
      {"enum -1", &Negative, &vs::Color, "Erroneous value", "Erroneous value"},
      {"enum byte", &SmallTwo, &vs::Small, "two", "two"},
      {"enum 200", &Small200, &vs::Small, "Enumeration type out of range",
       "Enumeration type out of range"},
      {"struct absent", &Absent, &vs::XYZ, "(. 2, 16,  .)", "{ x 2, y 16 }"},
      {"struct present", &Present, &vs::XYZ, "(. 2, 16, 5 .)", "{ x 2, y 16, z 5 }"},
      {"first absent", &FirstAbsent, &vs::Opt1, "(. , 'b' .)", "{ b \"b\" }"},
      {"choice", &Num, &vs::Alt, "num : 5", "num : 5"},
      {"choice text", &Text, &vs::Alt, "text : 'hi'", "text : \"hi\""},
      {"choice bad tag", &BadTag, &vs::Alt, "Enumeration type out of range : no value",
       "Enumeration type out of range : no value"},
      {"union", &Num, &vs::Uni, "(. num, 5 .)", "num : 5"},
      {"array by boolean", ByBool, &vs::ByBool, "(: 3, 4 :)", "{ 3, 4 }"},
      {"array by enum", ByColor, &vs::ByColor, "(: blue, red, green :)", "{ blue, red, green }"},
      {"array to high bound", Three, &vs::Three3, "(: 7, 8, 9 :)", "{ 7, 8, 9 }"},
      {"powerset", &Colors, &vs::Colors, "[ red, blue ]", "[ red, blue ]"},
      {"empty powerset", &NoColors, &vs::Colors, "[  ]", "[  ]"},
      {"powerset of a syntype", &Ranges, &vs::Ranges, "[ 1, 5 ]", "[ 1, 5 ]"},
      {"powerset of a character syntype", &Letters, &vs::LetterSet, "[ 'b', 'c' ]",
       "[ \"b\", \"c\" ]"},
      {"powerset of characters", CharSet, &vs::Chars, "[ 'a', 'z' ]", "[ \"a\", \"z\" ]"},
      {"syntype", &Seven, &vs::Range, "7", "7"},
      {"inherits", &Seven, &vs::Count, "7", "7"},
      {"hex", RawBytes, &vs::Raw, "HEX(0A0BC0FF)", "HEX(0A0BC0FF)"},
      {"ref cycle", &ToLoop, &vs::LinkRef, "new ( (. 1, old 1 .) )", "new ( { v 1, next old 1 } )"},
      {"null ref", &NoLink, &vs::LinkRef, "Null", "Null"},
  };
  for (const WriteCase &C : Cases) {
    EXPECT_EQ(Write(C.Value, C.Sort), C.Sdl) << C.What;
    EXPECT_EQ(Write(C.Value, C.Sort, true), C.Asn1) << C.What;
  }
  xFree_SDL_Charstring(reinterpret_cast<void **>(&FirstAbsent.b));
  xFree_SDL_Charstring(reinterpret_cast<void **>(&Text.U.text));
}

// Refs never show an address: REF address notation writes them as values.
TEST(WriteSort, RefsAreNeverWrittenAsAddresses) {
  vs::LinkValue Second{2, nullptr}, First{1, &Second};
  vs::LinkValue *Ref = &First;
  // Both settings must give the same text. The restore at the end is done by hand and is reached
  // even after a mismatch, since EXPECT_EQ does not leave the test.
  int32_t Saved = xSysD.RefValueNotation;
  for (int Mode : {0, 1}) {
    xSysD.RefValueNotation = Mode;
    EXPECT_EQ(Write(&Ref, &vs::LinkRef), "new ( (. 1, new ( (. 2, Null .) ) .) )");
  }
  xSysD.RefValueNotation = Saved;
}

TEST(WriteSort, LongTextsAreCut) {
  std::string Long(6000, 'c');
  SDL_Charstring S = Chars(Long.c_str());
  std::string T = Write(&S, &xSrtR_SDL_Charstring);
  ASSERT_EQ(T.size(), 4999u);
  // The opening quote and 4995 characters make 4996, and the three dots fill the text up to 4999.
  // The closing quote is lost in the cut.
  EXPECT_EQ(T.substr(0, 4996), "'" + std::string(4995, 'c'));
  EXPECT_EQ(T.substr(4996), "...");
  // A composite stops adding components once its text is full.
  vs::Opt1Value V{1, 1, S};
  T = Write(&V, &vs::Opt1);
  ASSERT_EQ(T.size(), 4999u);
  EXPECT_EQ(T.substr(0, 8), "(. 1, 'c");
  EXPECT_EQ(T.substr(4996), "...");
  xFree_SDL_Charstring(reinterpret_cast<void **>(&S));
}

// Nest contains itself, so only the depth limit ends the writing: 20 opening brackets, dots in
// place of the next level, 20 closing ones. WriteDepth must be back at 0, otherwise the next value
// would start with part of its depth used up.
TEST(WriteSort, TwentyLevelsDeepAtMost) {
  int32_t V = 0;
  std::string T = Write(&V, &vs::Nest);
  EXPECT_EQ(T, std::string(20, '(') + "..." + std::string(20, ')'));
  EXPECT_EQ(xSysD.WriteDepth, 0);
}

TEST(WriteSort, OpParameter) {
  SDL_Integer V = 42;
  Output Out;
  xWriteOpParameter("value is %s here\n", &V, &xSrtR_SDL_Integer);
  EXPECT_EQ(Out.Take(), "value is 42 here\n");
}

// Every value written reads back to the same text, in both notations.
TEST(ReadSort, RoundTripOfEveryKind) {
  vs::Register();
  vs::XYZValue Xyz{2, 16, 0, 0};
  vs::XYZValue XyzZ{-2, 0, 9, 1};
  vs::Opt1Value Opt{0, 0, Chars("it's")};
  vs::AltValue Num{0, {.num = -5}}, Text{1, {}};
  Text.U.text = Chars("a\nb");
  SDL_Integer ByBool[2] = {3, 4};
  int32_t ByColor[3] = {2, 0, 1};
  SDL_Integer Three[3] = {7, 8, 9};
  uint32_t Colors = 0b110, Ranges = 0b10101, Letters = 0b10001;
  uint32_t CharSet[4] = {0, 0, 1u << ('A' % 32), 0};
  SDL_Integer Seven = 4;
  unsigned char Small = 2;
  SDL_Boolean True = 1;
  struct Case {
    const char *What;
    void *Value;
    xSortIdNode Sort;
    // Sizes the buffer that the value is read back into.
    size_t Size;
  } Cases[] = {
      {"boolean", &True, &xSrtR_SDL_Boolean, sizeof True},
      {"enum byte", &Small, &vs::Small, 1},
      {"struct", &Xyz, &vs::XYZ, sizeof Xyz},
      {"struct with z", &XyzZ, &vs::XYZ, sizeof XyzZ},
      {"first absent", &Opt, &vs::Opt1, sizeof Opt},
      {"choice", &Num, &vs::Alt, sizeof Num},
      {"choice text", &Text, &vs::Alt, sizeof Text},
      {"union", &Num, &vs::Uni, sizeof Num},
      {"union text", &Text, &vs::Uni, sizeof Text},
      {"array by boolean", ByBool, &vs::ByBool, sizeof ByBool},
      {"array by enum", ByColor, &vs::ByColor, sizeof ByColor},
      {"array to high bound", Three, &vs::Three3, sizeof Three},
      {"powerset", &Colors, &vs::Colors, sizeof Colors},
      {"powerset of a syntype", &Ranges, &vs::Ranges, sizeof Ranges},
      {"powerset of a character syntype", &Letters, &vs::LetterSet, sizeof Letters},
      {"powerset of characters", CharSet, &vs::Chars, sizeof CharSet},
      {"syntype", &Seven, &vs::Range, sizeof Seven},
      {"inherits", &Seven, &vs::Count, sizeof Seven},
  };
  for (const Case &C : Cases) {
    for (bool Asn1 : {false, true}) {
      std::string Text1 = Write(C.Value, C.Sort, Asn1);
      // The zero fill gives string pointers a null start and optional components an absent one, so
      // nothing left over can pass for a value that was read.
      std::vector<unsigned char> Copy(C.Size + 16, 0);
      ReadResult R = Read(Text1, Copy.data(), C.Sort, Asn1);
      EXPECT_EQ(R.Ok, 1) << C.What << ": " << Text1 << " " << R.Printed;
      EXPECT_EQ(R.Printed, "") << C.What;
      EXPECT_EQ(Write(Copy.data(), C.Sort, Asn1), Text1) << C.What << (Asn1 ? " asn1" : " sdl");
      if (C.Sort->FreeFunc != nullptr) C.Sort->FreeFunc(Copy.data());
      // The read allocated a string of its own for the copy, separate from Opt.b, which is freed
      // after the loop.
      if (C.Sort == &vs::Opt1) {
        auto *O = reinterpret_cast<vs::Opt1Value *>(Copy.data());
        xFree_SDL_Charstring(reinterpret_cast<void **>(&O->b));
      }
      // Only the case built from Text has a string in its union. For Num the same bytes hold the
      // integer -5, which must not be freed as a pointer, hence the check on C.Value besides the
      // sort.
      if ((C.Sort == &vs::Alt || C.Sort == &vs::Uni) && C.Value == &Text) {
        auto *A = reinterpret_cast<vs::AltValue *>(Copy.data());
        xFree_SDL_Charstring(reinterpret_cast<void **>(&A->U.text));
      }
    }
  }
  xFree_SDL_Charstring(reinterpret_cast<void **>(&Opt.b));
  xFree_SDL_Charstring(reinterpret_cast<void **>(&Text.U.text));
}

TEST(ReadSort, StructNamedAndPositional) {
  for (bool Asn1 : {false, true}) {
    // zPresent starts at 1 to show that the read clears it when z is not named. Named components
    // may come in any order, here y before x, and braces are accepted in both notations.
    vs::XYZValue V{0, 0, 0, 1};
    ReadResult R = Read("{ y 16, x 2 }", &V, &vs::XYZ, Asn1);
    EXPECT_EQ(R.Ok, 1);
    EXPECT_EQ(V.x, 2);
    EXPECT_EQ(V.y, 16);
    EXPECT_EQ(V.zPresent, 0);
  }
  {
    // Two empty slots leave y and z as they were and z absent.
    vs::XYZValue V{0, 99, 98, 1};
    ReadResult R = Read("(. 2, , .)", &V, &vs::XYZ);
    EXPECT_EQ(R.Ok, 1);
    EXPECT_EQ(V.x, 2);
    EXPECT_EQ(V.y, 99);
    EXPECT_EQ(V.z, 98);
    EXPECT_EQ(V.zPresent, 0);
  }
  {
    // An empty first slot leaves the first component absent.
    vs::Opt1Value V{5, 1, nullptr};
    ReadResult R = Read("(. , 'b' .)", &V, &vs::Opt1);
    EXPECT_EQ(R.Ok, 1);
    EXPECT_EQ(V.a, 5);
    EXPECT_EQ(V.aPresent, 0);
    // A failed read would leave b null, so this has to stop the test before b + 1 is used.
    ASSERT_NE(V.b, nullptr);
    EXPECT_STREQ(V.b + 1, "b");
    xFree_SDL_Charstring(reinterpret_cast<void **>(&V.b));
  }
  {
    // A present component sets its Present flag; the flag may be named too.
    vs::XYZValue V{};
    EXPECT_EQ(Read("{ z 3 }", &V, &vs::XYZ).Ok, 1);
    EXPECT_EQ(V.z, 3);
    EXPECT_EQ(V.zPresent, 1);
    // Components take effect in the order they are written: "z 4" sets the flag and the later
    // "zPresent false" clears it again, while z keeps its 4.
    EXPECT_EQ(Read("{ z 4, zPresent false }", &V, &vs::XYZ).Ok, 1);
    EXPECT_EQ(V.z, 4);
    EXPECT_EQ(V.zPresent, 0);
  }
  {
    // In ASN.1 notation a struct without "(." is read by name.
    vs::XYZValue V{};
    Output Out;
    FeedMonitorInput("x 1 y 2 }\n");
    // With the current line used up, the reader prompts with "Component : " and takes the fed
    // line. That line holds both components and the closing brace, so one prompt is enough.
    SetMonitorLine("\n");
    Notation N(true);
    EXPECT_EQ(xReadSort(&V, &vs::XYZ), 1);
    EXPECT_EQ(V.x, 1);
    EXPECT_EQ(V.y, 2);
    EXPECT_EQ(Out.Take(), "Component : ");
  }
}

// Failures: the message, and what stays in the value.
struct FailCase {
  const char *Text;
  xSortIdNode Sort;
  const char *Printed;
};

// The whole output is compared, so nested readers show up as repeated messages: in "[ x ]" the
// integer reader complains first and the powerset reader after it. "[ red" simply ends and fails
// without any message. "old 2" fails because only one ref has been started by then, and a ref
// refuses the HEX form, so no raw address can be read in.
TEST(ReadSort, FailuresAndTheirMessages) {
  vs::Register();
  const FailCase Cases[] = {
      {"[ 1 ]", &vs::XYZ, "Struct value should start with (. or {\n"},
      {"{ w 1 }", &vs::XYZ, "Name was not found: w\n"},
      {"{ - }", &vs::XYZ, "Default name not allowed\n"},
      {"(. 1, x .)", &vs::XYZ, "Illegal syntax\n"},
      {"(. 1 2 .)", &vs::ByBool, "Array value should start with (: or {\n"},
      {"(: 1, x :)", &vs::ByBool, "Illegal syntax\n"},
      {"{ red }", &vs::Colors, "Powerset value should start with [\n"},
      {"[ 6 ]", &vs::Ranges, "POWERSET value out of range\n"},
      {"[ 'z' ]", &vs::LetterSet, "POWERSET value out of range\n"},
      {"[ x ]", &vs::Ranges, "Illegal syntax\nIllegal component value\n"},
      {"[ red", &vs::Colors, ""},
      {"purple", &vs::Color, "Name was not found: purple\n"},
      {"maybe", &xSrtR_SDL_Boolean, "Name was not found: maybe\n"},
      {"zzz : 1", &vs::Alt, "Name was not found: zzz\n"},
      {"HEX(0A0B)", &vs::Raw, "HEX string too short\n"},
      {"HEX(0A0B0C0D0E)", &vs::Raw, "HEX string too long\n"},
      {"0a0b0c0", &vs::Raw, "HEX string too short\n"},
      {"HEX(0A0G0C0D)", &vs::Raw, "Illegal character (G) in HEX string\n"},
      {"[", &vs::Raw, "Illegal start of in HEX string\n"},
      {"HEX 0A", &vs::Raw, "Illegal start of in HEX string\n"},
      {"old 1", &vs::LinkRef, "Illegal value\n"},
      {"new ( (. 1, old 2 .) )", &vs::LinkRef, "Illegal value\nIllegal value\n"},
      {"HEX(0011223344556677)", &vs::LinkRef, "Illegal value\n"},
  };
  for (const FailCase &C : Cases) {
    // Zeroed memory of the sort's own size plus some slack, so that one loop can serve sorts of
    // different sizes.
    std::vector<unsigned char> V(C.Sort->SortSize + 16, 0);
    ReadResult R = Read(C.Text, V.data(), C.Sort);
    EXPECT_EQ(R.Ok, 0) << C.Text;
    EXPECT_EQ(R.Printed, C.Printed) << C.Text;
  }
}

// The word HEX, the brackets, the case of the digits and the blanks between the parts are all
// optional, but the digits must fill the value exactly: 8 for these 4 bytes.
TEST(ReadSort, HexForms) {
  const char *Accepted[] = {"HEX(0a0b0c0d)", "(0A0B0C0D)", "0a0b0c0d", "HEX ( 0A0B0C0D )"};
  for (const char *Text : Accepted) {
    unsigned char V[4] = {};
    ReadResult R = Read(Text, V, &vs::Raw);
    EXPECT_EQ(R.Ok, 1) << Text << R.Printed;
    EXPECT_EQ(V[0], 0x0A);
    EXPECT_EQ(V[3], 0x0D);
  }
}

// Names match regardless of case and may be shortened, as "gr" for green and "t" for true.
// Starting from -1 keeps an untouched value from passing as a result.
TEST(ReadSort, EnumerationsAndBooleans) {
  struct Case {
    const char *Text;
    xSortIdNode Sort;
    int32_t Value;
  } Cases[] = {{"gr", &vs::Color, 1},
               {"BLUE", &vs::Color, 2},
               {"TRUE", &xSrtR_SDL_Boolean, 1},
               {"FALSE", &xSrtR_SDL_Boolean, 0},
               {"t", &xSrtR_SDL_Boolean, 1}};
  for (const Case &C : Cases) {
    int32_t V = -1;
    EXPECT_EQ(Read(C.Text, &V, C.Sort).Ok, 1) << C.Text;
    EXPECT_EQ(V, C.Value) << C.Text;
  }
  unsigned char B = 0xEE;
  EXPECT_EQ(Read("three", &B, &vs::Small).Ok, 1);
  EXPECT_EQ(B, 2);
}

TEST(ReadSort, PowersetMembers) {
  // Starting with all bits set shows that the read replaces the set rather than adding to it.
  uint32_t V = 0xFFFFFFFF;
  EXPECT_EQ(Read("[ red, blue ]", &V, &vs::Colors).Ok, 1);
  EXPECT_EQ(V, 0b101u);
  EXPECT_EQ(Read("[ ]", &V, &vs::Colors).Ok, 1);
  EXPECT_EQ(V, 0u);
  // A second "[" between members is passed over, and so is the missing comma. The members 2, 3 and
  // 5 become bits 1, 2 and 4, as the range starts at 1.
  EXPECT_EQ(Read("[ 2 [ 3, 5 ]", &V, &vs::Ranges).Ok, 1);
  EXPECT_EQ(V, 0b10110u);
}

// "old 1" stands for the first ref begun, which is still being read at that point, so the result
// is a ring of two. RefReadList must be empty afterwards, or a later read could refer to refs of
// this one.
TEST(ReadSort, RefsNewOldAndNull) {
  vs::LinkValue *Ref = nullptr;
  ASSERT_EQ(Read("new ( (. 1, new ( (. 2, old 1 .) ) .) )", &Ref, &vs::LinkRef).Ok, 1);
  ASSERT_NE(Ref, nullptr);
  EXPECT_EQ(Ref->v, 1);
  ASSERT_NE(Ref->next, nullptr);
  EXPECT_EQ(Ref->next->v, 2);
  EXPECT_EQ(Ref->next->next, Ref);
  EXPECT_EQ(xSysD.RefReadList, nullptr);
  // The second node goes first, because its address is stored in the first one.
  free(Ref->next);
  free(Ref);
  EXPECT_EQ(Read("NULL", &Ref, &vs::LinkRef).Ok, 1);
  EXPECT_EQ(Ref, nullptr);
}

// The results are 1 for a value read, 2 for a closing bracket, 3 for an empty slot between commas
// and 0 for a failure. One leading comma is skipped, so ", 6" reads 6, whereas a lone "," has
// nothing after it and fails. In every case but 1 the value keeps its -1.
TEST(ReadOneParameter, ReturnCodes) {
  struct Case {
    const char *Text;
    int Result;
    SDL_Integer Value;
  } Cases[] = {{"5", 1, 5},  {", 6", 1, 6}, {".)", 2, -1},  {"]", 2, -1},
               {"}", 2, -1}, {",", 0, -1},  {", ,", 3, -1}, {"x", 0, -1}};
  for (const Case &C : Cases) {
    SDL_Integer V = -1;
    int Result;
    {
      // The inner block ends the capture and the text input before the checks run and before the
      // next case sets up its own.
      Output Out;
      TextInput In(C.Text);
      Result = xReadOneParameter(&xSrtR_SDL_Integer, " p (integer) : ", &V);
      Out.Take();
    }
    EXPECT_EQ(Result, C.Result) << C.Text;
    EXPECT_EQ(V, C.Value) << C.Text;
  }
  // The closing bracket and the comma stay to be read.
  TextInput In(".)");
  SDL_Integer V = 0;
  xReadOneParameter(&xSrtR_SDL_Integer, "", &V);
  char Buffer[xTokenBufferSize];
  EXPECT_EQ(xScanToken(Buffer), xxRParDot);
}

TEST(ReadOneParameter, DoubleQuestionMarkShowsSortAndDefault) {
  vs::Register();
  Output Out;
  TextInput In("?? (. 1, 2 .)");
  vs::XYZValue V{};
  EXPECT_EQ(xReadOneParameter(&vs::XYZ, " v (XYZ) : ", &V), 1);
  EXPECT_EQ(V.y, 2);
  EXPECT_EQ(Out.Take(), " (XYZ) = (. 0, 0,  .) : ");
  Output Out2;
  TextInput In2("?? 7");
  SDL_Integer I = 0;
  EXPECT_EQ(xReadOneParameter(&xSrtR_SDL_Integer, "", &I), 1);
  EXPECT_EQ(I, 7);
  EXPECT_EQ(Out2.Take(), " (integer) = 0 : ");
}

// Reading from the monitor: an empty line makes the reader ask for each
// component or element.
TEST(ReadSort, DialogueAtEndOfLine) {
  vs::Register();
  {
    Output Out;
    // One fed line answers each question. SetMonitorLine("\n") stands for a current line with
    // nothing left in it, which is what starts the questions.
    FeedMonitorInput("1\n2\n3\n");
    SetMonitorLine("\n");
    vs::XYZValue V{};
    EXPECT_EQ(xReadSort(&V, &vs::XYZ), 1);
    EXPECT_EQ(V.z, 3);
    EXPECT_EQ(V.zPresent, 1);
    EXPECT_EQ(Out.Take(), " x (integer) :  y (integer) :  z (integer) : ");
  }
  {
    Output Out;
    FeedMonitorInput("5\n6\n");
    SetMonitorLine("\n");
    SDL_Integer A[2] = {};
    EXPECT_EQ(xReadSort(A, &vs::ByBool), 1);
    EXPECT_EQ(A[1], 6);
    EXPECT_EQ(Out.Take(), " Index=false (integer) :  Index=true (integer) : ");
  }
  {
    Output Out;
    FeedMonitorInput("1\nx\n");
    // The line already gives the element for index a, so the questions begin at b. The bad answer
    // for c ends the read with 0, and d and e are never asked for.
    SetMonitorLine("(: 0,\n");
    SDL_Integer A[5] = {};
    EXPECT_EQ(xReadSort(A, &vs::ByLetter), 0);
    EXPECT_EQ(Out.Take(), " Index=b (integer) :  Index=c (integer) : Illegal syntax\n");
  }
  {
    Output Out;
    // A powerset has no fixed number of members, so the question is repeated until the answer is
    // "]".
    FeedMonitorInput("red\n]\n");
    SetMonitorLine("[\n");
    uint32_t P = 0;
    EXPECT_EQ(xReadSort(&P, &vs::Colors), 1);
    EXPECT_EQ(P, 1u);
    EXPECT_EQ(Out.Take(), " (Color) :  (Color) : ");
  }
  {
    Output Out;
    FeedMonitorInput("\nnum\n");
    // "?" lists the possible names and the rest of its line is dropped. The empty answer brings
    // the list once more, and "num" then settles the value.
    SetMonitorLine("? nothing\n");
    int32_t V = -1;
    EXPECT_EQ(xReadSort(&V, &vs::AltTag), 1);
    EXPECT_EQ(V, 0);
    EXPECT_EQ(Out.Take(), "num text : num text : ");
  }
}

// A wrong value is reported and asked for again, while an empty line gives up and returns 0. Text
// after a good value, as in "12 rest", does not make it fail.
TEST(ReadOperator, AsksForAValue) {
  {
    Output Out;
    FeedMonitorInput("x\n12 rest\n");
    SetMonitorLine("");
    SDL_Integer V = 0;
    EXPECT_EQ(xReadOperator(&V, &xSrtR_SDL_Integer), 1);
    EXPECT_EQ(V, 12);
    EXPECT_EQ(Out.Take(),
              "Enter value (integer) : Illegal syntax\nError in value\n"
              "Enter value (integer) : ");
  }
  {
    Output Out;
    FeedMonitorInput("\n");
    SetMonitorLine("");
    SDL_Integer V = 0;
    EXPECT_EQ(xReadOperator(&V, &xSrtR_SDL_Integer), 0);
  }
}

} // namespace
