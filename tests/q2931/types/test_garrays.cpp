// The general-array family (an SDL Array over a non-discrete index) on two
// arrays built here the way the block-level sorts are: endpoint references
// to PIds, and called party numbers (an index that owns storage) to trunk
// numbers.
#include "tests/q2931/q2931_fixture.h"

xPackageIdStruct yPacR_ArrayTests = {.Id = {.EC = xPackageEC, .Name = "ArrayTests"}};
#define YPACKAGE yPacR_ArrayTests

YGARRAY_TYPES(z_ArrayTests_0_ertopid, z_AppQ2931ss_1F_endpointreference, SDL_PId)
YGARRAY_DECL(z_ArrayTests_0_ertopid, z_AppQ2931ss_1F_endpointreference, SDL_PId)
YGARRAY(z_ArrayTests_0_ertopid, "ERToPId", ySrtR_z_AppQ2931ss_1F_endpointreference, xSrtR_SDL_PId)
YGARRAY_FUNCS(z_ArrayTests_0_ertopid, z_AppQ2931ss_1F_endpointreference, SDL_PId)

YGARRAY_TYPES(z_ArrayTests_1_partytotrunk, z_AppQ2931ss_12_calledpartynumber,
              z_AdmQ2931ss_3_trunknumber)
YGARRAY_DECL(z_ArrayTests_1_partytotrunk, z_AppQ2931ss_12_calledpartynumber,
             z_AdmQ2931ss_3_trunknumber)
YGARRAY(z_ArrayTests_1_partytotrunk, "PartyToTrunk", ySrtR_z_AppQ2931ss_12_calledpartynumber,
        ySrtR_z_AdmQ2931ss_3_trunknumber)
YGARRAY_FUNCS(z_ArrayTests_1_partytotrunk, z_AppQ2931ss_12_calledpartynumber,
              z_AdmQ2931ss_3_trunknumber)

namespace {

using ERToPId = z_ArrayTests_0_ertopid;
using PartyToTrunk = z_ArrayTests_1_partytotrunk;
using ER = z_AppQ2931ss_1F_endpointreference;
using CPN = z_AppQ2931ss_12_calledpartynumber;

ER Ref(int V) { return yMake_z_AppQ2931ss_1F_endpointreference(SDL_False, V); }
SDL_PId Pid(int N) { return SDL_PId{N, 0, nullptr}; }

// A called party number held by a variable, with digits.
CPN Number(const char *Digits) {
  CPN N{};
  yDef_z_AppQ2931ss_12_calledpartynumber(&N);
  N.contents.U.numberDigits = Text(Digits, 'V');
  return N;
}

int Entries(const ERToPId &A) {
  int C = 0;
  for (auto *E = A.First; E != nullptr; E = E->Suc) ++C;
  return C;
}

using GArrayTest = SortTest;

TEST_F(GArrayTest, DescriptorHoldsTheEntryLayout) {
  EXPECT_EQ(ySrtR_z_ArrayTests_0_ertopid.SortType, xGArray);
  EXPECT_EQ(ySrtR_z_ArrayTests_0_ertopid.LowValueInSubrange,
            static_cast<long>(offsetof(std::remove_pointer_t<z_ArrayTests_0_ertopid_yptr>, Data)));
  EXPECT_EQ(ySrtR_z_ArrayTests_0_ertopid.HighValueInSubrange,
            static_cast<long>(sizeof(*z_ArrayTests_0_ertopid_yptr{})));
  EXPECT_EQ(ySrtR_z_ArrayTests_0_ertopid.IndexSort, &ySrtR_z_AppQ2931ss_1F_endpointreference);
  EXPECT_EQ(ySrtR_z_ArrayTests_0_ertopid.CompOrFatherSort, &xSrtR_SDL_PId);
}

TEST_F(GArrayTest, ExtractAddrAndOthers) {
  ERToPId A;
  yDef_z_ArrayTests_0_ertopid(&A);
  EXPECT_EQ(A.IsAssigned, 1);
  EXPECT_EQ(A.Data.GlobalNodeNr, 0);
  *yAddr_z_ArrayTests_0_ertopid(&A, Ref(3)) = Pid(30);
  *yAddr_z_ArrayTests_0_ertopid(&A, Ref(4)) = Pid(40);
  *yAddr_z_ArrayTests_0_ertopid(&A, Ref(3)) = Pid(33); // the same entry
  EXPECT_EQ(Entries(A), 2);
  EXPECT_EQ(yExtr_z_ArrayTests_0_ertopid(A, Ref(3)).GlobalNodeNr, 33);
  EXPECT_EQ(yExtrInner_z_ArrayTests_0_ertopid(A, Ref(4)).GlobalNodeNr, 40);
  EXPECT_EQ(yExtr_z_ArrayTests_0_ertopid(A, Ref(5)).GlobalNodeNr, 0); // the others value
  EXPECT_EQ(A.Last->Index.eRValue, 4);                                // new entries go to the end
  yFree_z_ArrayTests_0_ertopid(&A);
  EXPECT_EQ(A.First, nullptr);
  yFree_z_ArrayTests_0_ertopid(&A); // a second release is harmless
}

TEST_F(GArrayTest, AssignmentDropsEntriesEqualToOthers) {
  ERToPId T = yMake_z_ArrayTests_0_ertopid(Pid(7));
  EXPECT_EQ(T.IsAssigned, 0);
  *yAddr_z_ArrayTests_0_ertopid(&T, Ref(1)) = Pid(7); // equal to others
  *yAddr_z_ArrayTests_0_ertopid(&T, Ref(2)) = Pid(8);
  ERToPId V;
  yDef_z_ArrayTests_0_ertopid(&V);
  yAss_z_ArrayTests_0_ertopid(&V, T, 0);
  EXPECT_EQ(V.IsAssigned, 1);
  EXPECT_EQ(V.Data.GlobalNodeNr, 7);
  ASSERT_EQ(Entries(V), 1);
  EXPECT_EQ(V.First->Index.eRValue, 2);
  EXPECT_EQ(V.Last, V.First);
  // Equality: the others values and every entry both ways.
  ERToPId W;
  yDef_z_ArrayTests_0_ertopid(&W);
  yAss_z_ArrayTests_0_ertopid(&W, V, 0);
  EXPECT_NE(W.First, V.First);
  EXPECT_TRUE(yEq_z_ArrayTests_0_ertopid(V, W));
  *yAddr_z_ArrayTests_0_ertopid(&W, Ref(9)) = Pid(9);
  EXPECT_FALSE(yEq_z_ArrayTests_0_ertopid(V, W));
  EXPECT_FALSE(yEq_z_ArrayTests_0_ertopid(W, V));
  // The only entry equal to the others value: the text shows the others
  // group alone.
  ERToPId Z = yMake_z_ArrayTests_0_ertopid(Pid(0));
  *yAddr_z_ArrayTests_0_ertopid(&Z, Ref(1)) = Pid(0);
  ERToPId Y;
  yDef_z_ArrayTests_0_ertopid(&Y);
  yAss_z_ArrayTests_0_ertopid(&Y, Z, 0);
  EXPECT_EQ(Entries(Y), 0);
  EXPECT_EQ(TextOf(Y, ySrtR_z_ArrayTests_0_ertopid), "(: (others:null) :)");
  for (ERToPId *X : {&V, &W, &Y}) yFree_z_ArrayTests_0_ertopid(X);
}

// Entries found for an index are remembered; what is found stays right when
// arrays share keys, when an array is copied and changed, and when released
// entries are reused by another array.
TEST_F(GArrayTest, FoundEntriesStayRightAcrossCopiesAndReuse) {
  ERToPId A;
  yDef_z_ArrayTests_0_ertopid(&A);
  for (int K = 1; K <= 40; ++K) *yAddr_z_ArrayTests_0_ertopid(&A, Ref(K)) = Pid(K);
  EXPECT_EQ(yExtrInner_z_ArrayTests_0_ertopid(A, Ref(30)).GlobalNodeNr, 30);
  ERToPId B;
  yDef_z_ArrayTests_0_ertopid(&B);
  yAss_z_ArrayTests_0_ertopid(&B, A, 0);
  *yAddr_z_ArrayTests_0_ertopid(&B, Ref(30)) = Pid(300);
  for (int Pass = 0; Pass < 2; ++Pass) {
    EXPECT_EQ(yExtrInner_z_ArrayTests_0_ertopid(A, Ref(30)).GlobalNodeNr, 30);
    EXPECT_EQ(yExtrInner_z_ArrayTests_0_ertopid(B, Ref(30)).GlobalNodeNr, 300);
  }
  // A flag makes another index.
  EXPECT_EQ(
      yExtrInner_z_ArrayTests_0_ertopid(A, yMake_z_AppQ2931ss_1F_endpointreference(SDL_True, 30))
          .GlobalNodeNr,
      0);
  // Released entries go back to the free list and a new array takes them.
  auto *OldFirst = A.First;
  yFree_z_ArrayTests_0_ertopid(&A);
  // The new array's first entry is the old one's: the entry found for 30
  // lies released, and is not this array's.
  ERToPId D;
  yDef_z_ArrayTests_0_ertopid(&D);
  *yAddr_z_ArrayTests_0_ertopid(&D, Ref(1)) = Pid(1);
  EXPECT_EQ(D.First, OldFirst);
  EXPECT_EQ(yExtrInner_z_ArrayTests_0_ertopid(D, Ref(30)).GlobalNodeNr, 0);
  yFree_z_ArrayTests_0_ertopid(&D);
  ERToPId C;
  yDef_z_ArrayTests_0_ertopid(&C);
  for (int K = 40; K >= 1; --K) *yAddr_z_ArrayTests_0_ertopid(&C, Ref(K)) = Pid(1000 + K);
  bool Reused = false;
  for (auto *E = C.First; E != nullptr; E = E->Suc) Reused = Reused || E == OldFirst;
  EXPECT_TRUE(Reused);
  for (int K = 1; K <= 40; ++K)
    EXPECT_EQ(yExtrInner_z_ArrayTests_0_ertopid(C, Ref(K)).GlobalNodeNr, 1000 + K) << K;
  yFree_z_ArrayTests_0_ertopid(&B);
  yFree_z_ArrayTests_0_ertopid(&C);
}

// An index found in no entry is remembered, and a long table keeps a filter
// of the indexes it holds; each change that could make a remembered miss
// or the filter wrong is made after a miss, and the index is looked up
// again in the same array.
TEST_F(GArrayTest, MissedIndexesStayRightAcrossChanges) {
  struct Case {
    const char *Name;
    // Changes A (or the other array) after a miss of index 50 in A; the
    // components expected for 50 and for 2 in A then.
    void (*Change)(ERToPId &A, ERToPId &B);
    int Expected;
    int ExpectedTwo;
  };
  const Case Cases[] = {
      {"nothing changes", [](ERToPId &, ERToPId &) {}, 0, 2},
      {"the index entered into A",
       [](ERToPId &A, ERToPId &) { *yAddr_z_ArrayTests_0_ertopid(&A, Ref(50)) = Pid(50); }, 50, 2},
      // So many entries after it that what was remembered as found for
      // the index has gone (from a table of 256).
      {"the index entered into A, then 3000 others",
       [](ERToPId &A, ERToPId &) {
         *yAddr_z_ArrayTests_0_ertopid(&A, Ref(50)) = Pid(50);
         for (int K = 1000; K < 4000; ++K) *yAddr_z_ArrayTests_0_ertopid(&A, Ref(K)) = Pid(K);
       },
       50, 2},
      {"another index entered into A",
       [](ERToPId &A, ERToPId &) { *yAddr_z_ArrayTests_0_ertopid(&A, Ref(51)) = Pid(51); }, 0, 2},
      {"the index entered into another array",
       [](ERToPId &, ERToPId &B) { *yAddr_z_ArrayTests_0_ertopid(&B, Ref(50)) = Pid(500); }, 0, 2},
      {"A assigned an array that holds the index",
       [](ERToPId &A, ERToPId &B) {
         *yAddr_z_ArrayTests_0_ertopid(&B, Ref(50)) = Pid(500);
         yAss_z_ArrayTests_0_ertopid(&A, B, 0);
       },
       500, 102},
      {"A released and built again on its old entries, with the index",
       [](ERToPId &A, ERToPId &) {
         yFree_z_ArrayTests_0_ertopid(&A);
         yDef_z_ArrayTests_0_ertopid(&A);
         for (int K = 50; K >= 1; --K) *yAddr_z_ArrayTests_0_ertopid(&A, Ref(K)) = Pid(2000 + K);
       },
       2050, 2002},
      {"an entry of A dropped as equal to others, then the index entered",
       [](ERToPId &A, ERToPId &B) {
         yAss_z_ArrayTests_0_ertopid(&B, A, 0);
         *yAddr_z_ArrayTests_0_ertopid(&B, Ref(3)) = Pid(0);
         yAss_z_ArrayTests_0_ertopid(&A, B, 0);
         *yAddr_z_ArrayTests_0_ertopid(&A, Ref(50)) = Pid(5);
       },
       5, 2},
  };
  // A short table is searched; a long one also has a filter of its indexes.
  for (int Length : {20, 200})
    for (const Case &C : Cases) {
      SCOPED_TRACE(Length);
      ERToPId A, B;
      yDef_z_ArrayTests_0_ertopid(&A);
      yDef_z_ArrayTests_0_ertopid(&B);
      for (int K = 1; K <= Length; ++K) {
        if (K == 50) continue;
        *yAddr_z_ArrayTests_0_ertopid(&A, Ref(K)) = Pid(K);
        *yAddr_z_ArrayTests_0_ertopid(&B, Ref(K)) = Pid(100 + K);
      }
      for (int Pass = 0; Pass < 2; ++Pass)
        EXPECT_EQ(yExtrInner_z_ArrayTests_0_ertopid(A, Ref(50)).GlobalNodeNr, 0) << C.Name;
      C.Change(A, B);
      for (int Pass = 0; Pass < 2; ++Pass)
        EXPECT_EQ(yExtrInner_z_ArrayTests_0_ertopid(A, Ref(50)).GlobalNodeNr, C.Expected) << C.Name;
      // A flag makes another index, which stays missing.
      EXPECT_EQ(yExtrInner_z_ArrayTests_0_ertopid(
                    A, yMake_z_AppQ2931ss_1F_endpointreference(SDL_True, 50))
                    .GlobalNodeNr,
                0)
          << C.Name;
      EXPECT_EQ(yExtrInner_z_ArrayTests_0_ertopid(A, Ref(2)).GlobalNodeNr, C.ExpectedTwo) << C.Name;
      yFree_z_ArrayTests_0_ertopid(&A);
      yFree_z_ArrayTests_0_ertopid(&B);
    }
}

// An index that owns storage is copied with the entries and released with
// them (under LeakSanitizer nothing stays behind).
TEST_F(GArrayTest, OwningIndexesAreCopiedAndReleased) {
  PartyToTrunk A;
  yDef_z_ArrayTests_1_partytotrunk(&A);
  CPN N1 = Number("123"), N2 = Number("456");
  *yAddr_z_ArrayTests_1_partytotrunk(&A, N1) = 1;
  *yAddr_z_ArrayTests_1_partytotrunk(&A, N2) = 2;
  EXPECT_NE(A.First->Index.contents.U.numberDigits, N1.contents.U.numberDigits);
  PartyToTrunk B;
  yDef_z_ArrayTests_1_partytotrunk(&B);
  yAss_z_ArrayTests_1_partytotrunk(&B, A, 0);
  EXPECT_NE(B.First->Index.contents.U.numberDigits, A.First->Index.contents.U.numberDigits);
  yFree_z_ArrayTests_1_partytotrunk(&A);
  EXPECT_EQ(yExtr_z_ArrayTests_1_partytotrunk(B, N2), 2);
  CPN Unknown = Number("999");
  EXPECT_EQ(yExtr_z_ArrayTests_1_partytotrunk(B, Unknown), 0);
  // Assigning over a held array releases its entries first.
  yAss_z_ArrayTests_1_partytotrunk(&B, yMake_z_ArrayTests_1_partytotrunk(3), 0);
  EXPECT_EQ(B.First, nullptr);
  EXPECT_EQ(yExtr_z_ArrayTests_1_partytotrunk(B, N1), 3);
  yFree_z_ArrayTests_1_partytotrunk(&B);
  for (CPN *N : {&N1, &N2, &Unknown}) yFree_z_AppQ2931ss_12_calledpartynumber(N);
}

TEST_F(GArrayTest, TextRoundTrip) {
  ERToPId A = yMake_z_ArrayTests_0_ertopid(Pid(0));
  ERToPId V;
  yDef_z_ArrayTests_0_ertopid(&V);
  yAss_z_ArrayTests_0_ertopid(&V, A, 0);
  *yAddr_z_ArrayTests_0_ertopid(&V, yMake_z_AppQ2931ss_1F_endpointreference(SDL_True, 3)) = Pid(0);
  EXPECT_EQ(TextOf(V, ySrtR_z_ArrayTests_0_ertopid), "(: (others:null), ((. true, 3 .):null) :)");
  ERToPId R{};
  ASSERT_EQ(ReadFrom("(: (others:null), ((. true, 3 .):null) :)", R, ySrtR_z_ArrayTests_0_ertopid),
            1);
  EXPECT_EQ(R.IsAssigned, 1);
  ASSERT_EQ(Entries(R), 1);
  EXPECT_EQ(R.First->Index.eRFlag, 1);
  EXPECT_EQ(R.First->Index.eRValue, 3);
  // Failures and their messages.
  struct Case {
    const char *Input;
    const char *Message;
  } Cases[] = {
      {"(. (others:null) :)", "Array value should start with (:\n"},
      {"(: (nothers:null) :)", "others expected\n"},
      {"(: (others:null), (x:null) :)", "Illegal index value\n"},
  };
  for (const Case &C : Cases) {
    ERToPId F{};
    Output Out;
    EXPECT_EQ(ReadFrom(C.Input, F, ySrtR_z_ArrayTests_0_ertopid), 0) << C.Input;
    std::string Printed = Out.Take();
    EXPECT_NE(Printed.find(C.Message), std::string::npos) << C.Input << ": " << Printed;
    yFree_z_ArrayTests_0_ertopid(&F);
  }
  yFree_z_ArrayTests_0_ertopid(&V);
  yFree_z_ArrayTests_0_ertopid(&R);
}

} // namespace
