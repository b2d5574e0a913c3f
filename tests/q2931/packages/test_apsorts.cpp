// The network access point's sorts: the routing arrays keep no entry equal
// to their others value after a whole-value assignment (an index write may
// leave one until then), and the strings correct a bad position with the
// operator report that says so.
#include "q2931/packages/apsorts.h"
#include "tests/q2931/packages/msg_builders.h"

#include <deque>
#include <functional>

namespace {

using yPTT = z_Q2931ssTypes_00170S_partytotrunk;
using yCPN = z_AppQ2931ss_12_calledpartynumber;
using yTS = z_Q2931ssTypes_001710_trunkstring;

// Owns the called party numbers and the two routing arrays that the tests work on and frees them
// at the end, so a test may assign A1 and A2 again and again without a free of its own.
class APSortTest : public PackageTest {
 protected:
  ~APSortTest() override {
    for (yCPN &N : Numbers) yFree_z_AppQ2931ss_12_calledpartynumber(&N);
    for (yPTT *A : {&A1, &A2}) yFree_z_Q2931ssTypes_00170S_partytotrunk(A);
  }
  // Each call builds a new number object, even for the same digits. The type and plan are the same
  // throughout, so two numbers differ only in their digits.
  yCPN &Number(const char *D) {
    Numbers.emplace_back();
    yCPN &N = Numbers.back();
    // Fields not set below are left as zero bits. The cast to void * avoids the compiler's warning
    // about a memset over a class type.
    std::memset(static_cast<void *>(&N), 0, sizeof N);
    N.typeOfNumber = z_AppQ2931ss_0Z1_internationalnumber;
    N.numberingPlanIdentification = z_AppQ2931ss_101_isdnnumberingplane164;
    N.contents = Digits(D);
    return N;
  }
  // Lists the entry values in the order of the chain from First. The others value is in Data of
  // the array itself and does not appear in the result.
  static std::vector<int> Entries(const yPTT &A) {
    std::vector<int> R;
    for (auto *E = A.First; E != nullptr; E = E->Suc) R.push_back(E->Data);
    return R;
  }
  // A deque keeps references to its elements valid when it grows at the end. In a vector, a later
  // Number call could move the elements and leave an earlier reference dangling.
  std::deque<yCPN> Numbers;
  // Zeroed, because the destructor frees both arrays even after a test that never touched them.
  yPTT A1{}, A2{};
};

// Runs Do with the output captured and returns what it printed. ErrorPending is cleared before the
// call so that an earlier error has no influence, and after it so that a provoked error does not
// stay pending for the next step.
std::string Printed(const std::function<void()> &Do) {
  xSysD.ErrorPending = 0;
  Output Out;
  Do();
  std::string Text = Out.Take();
  xSysD.ErrorPending = 0;
  return Text;
}

} // namespace

TEST_F(APSortTest, ArrayAssignmentDropsEntriesEqualToOthers) {
  yDef_z_Q2931ssTypes_00170S_partytotrunk(&A1);
  yAss_z_Q2931ssTypes_00170S_partytotrunk(&A1, yMake_z_Q2931ssTypes_00170S_partytotrunk(0), 0);
  // A never-written number gives others; writing others adds an entry.
  EXPECT_EQ(yExtrInner_z_Q2931ssTypes_00170S_partytotrunk(A1, Number("1")), 0);
  *yAddr_z_Q2931ssTypes_00170S_partytotrunk(&A1, Number("1")) = 0;
  *yAddr_z_Q2931ssTypes_00170S_partytotrunk(&A1, Number("2")) = 2;
  // The entry 0 equals others and is still there: yAddr hands out an address before the value is
  // stored through it, so it cannot compare the new value with others.
  EXPECT_EQ(Entries(A1), (std::vector<int>{0, 2}));
  // This Number("2") is another object than the one used for the write, so the entry is found by
  // the number's content, not by its address.
  EXPECT_EQ(yExtrInner_z_Q2931ssTypes_00170S_partytotrunk(A1, Number("2")), 2);
  // A copy leaves the entry out and still equals the original.
  yDef_z_Q2931ssTypes_00170S_partytotrunk(&A2);
  yAss_z_Q2931ssTypes_00170S_partytotrunk(&A2, A1, 0);
  EXPECT_EQ(Entries(A2), (std::vector<int>{2}));
  // The entry lists differ, {0, 2} against {2}, but number 1 gives 0 in both arrays, once from its
  // entry and once from others.
  EXPECT_TRUE(yEq_z_Q2931ssTypes_00170S_partytotrunk(A1, A2));
  // Assigned to itself, the original drops it too.
  yAss_z_Q2931ssTypes_00170S_partytotrunk(&A1, A1, 0);
  // Source and target share one chain of entries here, so the assignment must not release an entry
  // that it still has to read.
  EXPECT_EQ(Entries(A1), (std::vector<int>{2}));

  // Entries 5, 7, 5 with others 5 leave the single entry 7.
  yAss_z_Q2931ssTypes_00170S_partytotrunk(&A1, yMake_z_Q2931ssTypes_00170S_partytotrunk(0), 0);
  *yAddr_z_Q2931ssTypes_00170S_partytotrunk(&A1, Number("3")) = 5;
  *yAddr_z_Q2931ssTypes_00170S_partytotrunk(&A1, Number("4")) = 7;
  *yAddr_z_Q2931ssTypes_00170S_partytotrunk(&A1, Number("5")) = 5;
  // Changing others directly leaves the entries alone, so the two fives become redundant only now.
  // They stand first and last in the chain, which makes the copy skip an entry at both ends.
  A1.Data = 5;
  yAss_z_Q2931ssTypes_00170S_partytotrunk(&A2, A1, 0);
  EXPECT_EQ(Entries(A2), (std::vector<int>{7}));
  // Make!(5) releases every entry: every number then gives 5.
  yAss_z_Q2931ssTypes_00170S_partytotrunk(&A2, yMake_z_Q2931ssTypes_00170S_partytotrunk(5), 0);
  EXPECT_TRUE(Entries(A2).empty());
  // Number 4 had the entry 7 in A2 until this assignment.
  EXPECT_EQ(yExtrInner_z_Q2931ssTypes_00170S_partytotrunk(A2, Number("4")), 5);
}

// Element reads and writes at a bad position, SubString's checks, and
// First and Last of the empty string: the report and the result.
TEST_F(APSortTest, StringPositionsAreCorrectedWithAReport) {
  yTS S;
  yDef_z_Q2931ssTypes_001710_trunkstring(&S);
  // Appends one trunk at a time, so that S ends with 4, 5 and 6 at positions 1, 2 and 3.
  for (int T : {4, 5, 6})
    yAss_z_Q2931ssTypes_001710_trunkstring(&S,
                                           yConcat_z_Q2931ssTypes_001710_trunkstring(
                                               S, yMkString_z_Q2931ssTypes_001710_trunkstring(T)),
                                           0);
  yTS Empty;
  yDef_z_Q2931ssTypes_001710_trunkstring(&Empty);
  struct Case {
    const char *Name;
    std::function<int()> Do;
    const char *OpText;
    const char *Reason; // null: no report
    int Result;
  };
  const char *Extract = "Extract in string sort", *Modify = "Modify of component of string sort",
             *Sub = "SubString in string sort";
  // The rows run in this order on the same S and Empty. "write -1" changes position 1 of S from 4
  // to 9, so the reads that expect 4 must come before it; the substring rows after it look only at
  // lengths.
  const Case Cases[] = {
      {"read 2", [&] { return yExtr_z_Q2931ssTypes_001710_trunkstring(S, 2); }, Extract, nullptr,
       5},
      {"read 0", [&] { return yExtr_z_Q2931ssTypes_001710_trunkstring(S, 0); }, Extract,
       "Index <= 0. Index set to 1", 4},
      {"read 4", [&] { return yExtr_z_Q2931ssTypes_001710_trunkstring(S, 4); }, Extract,
       "Index > string length. Index set to 1", 4},
      {"read of empty", [&] { return yExtr_z_Q2931ssTypes_001710_trunkstring(Empty, 1); }, Extract,
       "String is empty. Returns default value", 0},
      {"write -1",
       [&] {
         *yAddr_z_Q2931ssTypes_001710_trunkstring(&S, -1) = 9;
         // Reading position 1 back shows that the 9 went to the corrected position.
         return yExtr_z_Q2931ssTypes_001710_trunkstring(S, 1);
       },
       Modify, "Index <= 0. Index set to 1", 9},
      {"write of empty",
       [&] {
         *yAddr_z_Q2931ssTypes_001710_trunkstring(&Empty, 1) = 9;
         // Even for the empty string yAddr must return an address that can be written. The 9 does
         // not become an element: the length stays 0.
         return yLength_z_Q2931ssTypes_001710_trunkstring(Empty);
       },
       Modify, "String is empty. Returns default value", 0},
      {"first of empty", [&] { return yFirst_z_Q2931ssTypes_001710_trunkstring(Empty); },
       "First in String sort", "Length is zero", 0},
      {"last of empty", [&] { return yLast_z_Q2931ssTypes_001710_trunkstring(Empty); },
       "Last in String sort", "Length is zero", 0},
      {"substring of empty from 0",
       [&] {
         // Start 0 is out of range as well, but only the zero length is reported.
         return yLength_z_Q2931ssTypes_001710_trunkstring(
             ySubString_z_Q2931ssTypes_001710_trunkstring(Empty, 0, 1));
       },
       Sub, "Length is zero", 0},
      {"substring 2 of length 3",
       [&] {
         // The last position would be 2+3-1 = 4, beyond the length 3, so the result is empty.
         return yLength_z_Q2931ssTypes_001710_trunkstring(
             ySubString_z_Q2931ssTypes_001710_trunkstring(S, 2, 3));
       },
       Sub, "Start+Substring-1 length is greater than string length", 0},
      {"substring 1 of length 3",
       [&] {
         // Here 1+3-1 = 3 just reaches the end, and the whole string is returned.
         return yLength_z_Q2931ssTypes_001710_trunkstring(
             ySubString_z_Q2931ssTypes_001710_trunkstring(S, 1, 3));
       },
       Sub, nullptr, 3},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    // No row expects -1, so a result that was never assigned would show.
    int Result = -1;
    std::string Text = Printed([&] { Result = C.Do(); });
    EXPECT_TRUE(Reports(Text, C.OpText, C.Reason)) << Text;
    if (C.Reason != nullptr) { // one report, not two
      // The inner find locates the first report and the outer one searches from the character
      // after it. Without any report the start wraps round to 0 and nothing is found; the check
      // with Reports above covers that case.
      EXPECT_EQ(Text.find("Error in SDL Operator", Text.find("Error in SDL Operator") + 1),
                std::string::npos)
          << Text;
    }
    EXPECT_EQ(Result, C.Result);
  }
  yFree_z_Q2931ssTypes_001710_trunkstring(&S);
  yFree_z_Q2931ssTypes_001710_trunkstring(&Empty);
}

// The read of the empty call table gives the default entry.
TEST_F(APSortTest, EmptyCallTableReadGivesTheDefaultEntry) {
  z_Q2931ssTypes_00170W_activecallstring Acs;
  yDef_z_Q2931ssTypes_00170W_activecallstring(&Acs);
  z_Q2931ssTypes_00170V_activecall E{};
  std::string Text = Printed([&] { E = yExtr_z_Q2931ssTypes_00170W_activecallstring(Acs, 1); });
  EXPECT_TRUE(Reports(Text, "Extract in string sort", "String is empty. Returns default value"));
  EXPECT_TRUE(xEq_SDL_PId_NULL(&E.inpid));
  EXPECT_TRUE(xEq_SDL_PId_NULL(&E.outpid));
  EXPECT_EQ(E.incr.cRValue, 0);
  EXPECT_EQ(E.incr.cRFlag, SDL_False);
  EXPECT_EQ(E.intrunk, 0);
  EXPECT_EQ(E.ptmpAllowed, SDL_False);
  EXPECT_EQ(E.msg.ies.calledPartyNumberPresent, SDL_False);
  yFree_z_Q2931ssTypes_00170V_activecall(&E);
}

// The value notation of an empty string and of an array without entries,
// in both notations, and the readers' forms.
TEST_F(APSortTest, ValueTextsAndReaders) {
  yTS S;
  yDef_z_Q2931ssTypes_001710_trunkstring(&S);
  z_Q2931ssTypes_00170T_trunktorpt A;
  yDef_z_Q2931ssTypes_00170T_trunktorpt(&A);
  EXPECT_EQ(TextOf(S, ySrtR_z_Q2931ssTypes_001710_trunkstring), "(.  .)");
  xSysD.Asn1Notation = 1;
  EXPECT_EQ(TextOf(S, ySrtR_z_Q2931ssTypes_001710_trunkstring), "{  }");
  const std::string Asn1Array = TextOf(A, ySrtR_z_Q2931ssTypes_00170T_trunktorpt);
  // The notation is a global switch, so it is set back before the SDL texts below are written and
  // read.
  xSysD.Asn1Notation = 0;
  const std::string SdlArray = TextOf(A, ySrtR_z_Q2931ssTypes_00170T_trunktorpt);
  // rfind with position 0 matches only at the start of the text, so this is a prefix test.
  EXPECT_EQ(SdlArray.rfind("(: (others:", 0), 0u) << SdlArray;
  // An entry after others would begin with ", (".
  EXPECT_EQ(SdlArray.find(", ("), std::string::npos) << SdlArray;
  // Unlike the string, the array is written the same way in both notations.
  EXPECT_EQ(Asn1Array, SdlArray);

  // A string read from "(." directly followed by ".)" is empty and held.
  yTS R;
  // R gets only zeros and no yDef, so the IsAssigned of 1 below comes from the reader.
  std::memset(static_cast<void *>(&R), 0, sizeof R);
  EXPECT_EQ(ReadFrom("(. .)", R, ySrtR_z_Q2931ssTypes_001710_trunkstring), 1);
  EXPECT_EQ(R.Length, 0);
  EXPECT_EQ(R.IsAssigned, 1);
  // Entries with or without parentheses, colons and commas.
  z_Q2931ssTypes_00170T_trunktorpt B;
  yDef_z_Q2931ssTypes_00170T_trunktorpt(&B);
  EXPECT_EQ(ReadFrom("(: (others: tbRefPoint), (2: sbRefPoint) 3 sbRefPoint :)", B,
                     ySrtR_z_Q2931ssTypes_00170T_trunktorpt),
            1);
  EXPECT_EQ(yExtrInner_z_Q2931ssTypes_00170T_trunktorpt(B, 2), z_AdmQ2931ss_01_sbrefpoint);
  EXPECT_EQ(yExtrInner_z_Q2931ssTypes_00170T_trunktorpt(B, 3), z_AdmQ2931ss_01_sbrefpoint);
  // Trunk 1 was not in the text and gets the others value.
  EXPECT_EQ(yExtrInner_z_Q2931ssTypes_00170T_trunktorpt(B, 1), z_AdmQ2931ss_00_tbrefpoint);
  yFree_z_Q2931ssTypes_00170T_trunktorpt(&B);
  // A fresh array for the failing read, without the entries of the read before.
  yDef_z_Q2931ssTypes_00170T_trunktorpt(&B);
  std::string Text;
  {
    Output Out;
    // The others part is mandatory: a text that starts with an entry makes the reader return 0 and
    // print what it expected.
    EXPECT_EQ(ReadFrom("(: (2: sbRefPoint) :)", B, ySrtR_z_Q2931ssTypes_00170T_trunktorpt), 0);
    Text = Out.Take();
  }
  EXPECT_NE(Text.find("others expected\n"), std::string::npos) << Text;
  yFree_z_Q2931ssTypes_00170T_trunktorpt(&B);
  yFree_z_Q2931ssTypes_001710_trunkstring(&R);
}
