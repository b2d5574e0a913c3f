// The string family (SEQUENCE OF) on Causes and Facilities: assignment,
// concatenation, substrings, element access with its index corrections,
// the free list, and the faults mended in release and element access.
#include "tests/q2931/q2931_fixture.h"

namespace {

using Causes = z_AppQ2931ss_1B_causes;
using Cause = z_AppQ2931ss_1A_cause;

// A cause whose diagnostics are a temporary, so that putting it into a
// node takes them over.
Cause TempCause(int Location, int Value, const std::vector<int> &Diagnostics = {}) {
  Cause C = yMake_z_AppQ2931ss_1A_cause(Location, Value);
  if (!Diagnostics.empty()) {
    C.diagnostics = Octets(Diagnostics, false);
    C.diagnosticsPresent = SDL_True;
  }
  return C;
}

// A temporary string of causes with the given values (locations 1, 2, ...).
Causes Temp(const std::vector<int> &Values) {
  Causes S = yEmptystring_z_AppQ2931ss_1B_causes();
  int L = 0;
  for (int V : Values)
    S = yConcat_z_AppQ2931ss_1B_causes(S, yMkString_z_AppQ2931ss_1B_causes(TempCause(++L, V, {V})));
  return S;
}

// The same, held by a variable.
Causes Held(const std::vector<int> &Values) {
  Causes S;
  yDef_z_AppQ2931ss_1B_causes(&S);
  yAss_z_AppQ2931ss_1B_causes(&S, Temp(Values), 0);
  return S;
}

std::vector<int> ValuesOf(const Causes &S) {
  std::vector<int> R;
  for (auto *N = S.First; N != nullptr; N = N->Suc) R.push_back(N->Data.causeValue);
  return R;
}

// The free list of Causes nodes, walked with a bound: -1 when it has a cycle.
int FreeNodes() {
  std::vector<const void *> Seen;
  for (auto *N = yAvail_z_AppQ2931ss_1B_causes; N != nullptr; N = N->Suc) {
    for (const void *P : Seen)
      if (P == N) return -1;
    Seen.push_back(N);
  }
  return static_cast<int>(Seen.size());
}
bool OnFreeList(const void *Node) {
  for (auto *N = yAvail_z_AppQ2931ss_1B_causes; N != nullptr; N = N->Suc)
    if (N == Node) return true;
  return false;
}
std::vector<const void *> NodesOf(const Causes &S) {
  std::vector<const void *> R;
  for (auto *N = S.First; N != nullptr; N = N->Suc) R.push_back(N);
  return R;
}

using StringTest = SortTest;

TEST_F(StringTest, AssignmentTakesTemporariesOverAndCopiesHeldStrings) {
  Causes T = Temp({16, 31});
  Causes V{};
  yAss_z_AppQ2931ss_1B_causes(&V, T, 1);
  EXPECT_EQ(V.First, T.First);
  EXPECT_EQ(V.IsAssigned, 1);
  EXPECT_EQ(V.Length, 2);

  Causes W;
  yDef_z_AppQ2931ss_1B_causes(&W);
  yAss_z_AppQ2931ss_1B_causes(&W, V, 0);
  EXPECT_NE(W.First, V.First);
  EXPECT_NE(W.First->Data.diagnostics.Bits, V.First->Data.diagnostics.Bits);
  EXPECT_EQ(ValuesOf(W), (std::vector<int>{16, 31}));
  yFree_z_AppQ2931ss_1B_causes(&V);
  EXPECT_EQ(OctetsOf(W.Last->Data.diagnostics), (std::vector<int>{31}));

  // The same nodes, or two empty strings: nothing changes, not even the flag.
  Causes Same = W;
  yAss_z_AppQ2931ss_1B_causes(&W, Same, 0);
  EXPECT_EQ(ValuesOf(W), (std::vector<int>{16, 31}));
  Causes E1{nullptr, nullptr, 0, 0};
  yAss_z_AppQ2931ss_1B_causes(&E1, yEmptystring_z_AppQ2931ss_1B_causes(), 0);
  EXPECT_EQ(E1.IsAssigned, 0);

  // Mode 2 copies even a temporary, which stays the caller's.
  Causes T2 = Temp({5});
  Causes X{};
  yAss_z_AppQ2931ss_1B_causes(&X, T2, 2);
  EXPECT_NE(X.First, T2.First);
  EXPECT_EQ(X.IsAssigned, 1);
  yFree_z_AppQ2931ss_1B_causes(&T2);

  // Mode 0 releases what the target held before.
  const int Before = FreeNodes();
  yAss_z_AppQ2931ss_1B_causes(&W, Temp({7}), 0);
  EXPECT_EQ(FreeNodes(), Before + 2 - 1);
  EXPECT_EQ(ValuesOf(W), (std::vector<int>{7}));
  yFree_z_AppQ2931ss_1B_causes(&W);
  yFree_z_AppQ2931ss_1B_causes(&X);
}

TEST_F(StringTest, Concatenation) {
  Causes H = Held({1, 2});
  Causes E = yEmptystring_z_AppQ2931ss_1B_causes();
  Causes T = Temp({3});
  // Empty with a temporary: that very temporary.
  Causes R1 = yConcat_z_AppQ2931ss_1B_causes(E, T);
  EXPECT_EQ(R1.First, T.First);
  // Empty with a held string: a temporary copy.
  Causes R2 = yConcat_z_AppQ2931ss_1B_causes(H, E);
  EXPECT_NE(R2.First, H.First);
  EXPECT_EQ(R2.IsAssigned, 0);
  EXPECT_EQ(ValuesOf(R2), (std::vector<int>{1, 2}));
  // Two empties: a fresh empty temporary.
  Causes R3 = yConcat_z_AppQ2931ss_1B_causes(E, E);
  EXPECT_EQ(R3.Length, 0);
  EXPECT_EQ(R3.First, nullptr);
  // Two non-empty temporaries are linked without new nodes.
  auto *First = R1.First;
  auto *Second = R2.First;
  Causes R4 = yConcat_z_AppQ2931ss_1B_causes(R1, R2);
  EXPECT_EQ(R4.First, First);
  EXPECT_EQ(R4.First->Suc, Second);
  EXPECT_EQ(ValuesOf(R4), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(R4.Length, 3);
  // A held string concatenated with a temporary: copies of the held one.
  Causes R5 = yConcat_z_AppQ2931ss_1B_causes(H, R4);
  EXPECT_EQ(ValuesOf(R5), (std::vector<int>{1, 2, 3, 1, 2}));
  EXPECT_EQ(ValuesOf(H), (std::vector<int>{1, 2}));
  yFree_z_AppQ2931ss_1B_causes(&R5);
  yFree_z_AppQ2931ss_1B_causes(&H);
}

TEST_F(StringTest, SubStringChecksAndCopies) {
  Causes S = Held({10, 20, 30});
  struct Case {
    SDL_Integer Start, Length;
    std::vector<int> Values;
    const char *Reason; // null: no report
  } Cases[] = {
      {1, 3, {10, 20, 30}, nullptr},
      {2, 2, {20, 30}, nullptr},
      {2, 0, {}, "SubLength is less than or equal to zero"},
      {2, 3, {}, "Start+Substring-1 length is greater than string length"},
      {0, 1, {}, "Start is less than or equal to zero"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Start * 10 + C.Length);
    Output Out;
    Causes R = ySubString_z_AppQ2931ss_1B_causes(S, C.Start, C.Length);
    std::string Printed = Out.Take();
    xSysD.ErrorPending = 0;
    EXPECT_EQ(ValuesOf(R), C.Values);
    EXPECT_EQ(R.Length, static_cast<SDL_Integer>(C.Values.size()));
    EXPECT_EQ(R.IsAssigned, 0);
    EXPECT_TRUE(Reports(Printed, "SubString in string sort", C.Reason)) << Printed;
    if (R.First != nullptr) {
      EXPECT_NE(R.First->Data.diagnostics.Bits, S.First->Data.diagnostics.Bits);
    }
    yFree_z_AppQ2931ss_1B_causes(&R);
  }
  Output Out;
  ySubString_z_AppQ2931ss_1B_causes(yEmptystring_z_AppQ2931ss_1B_causes(), 1, 1);
  EXPECT_NE(Out.Take().find(OpReport("SubString in string sort", "Length is zero")),
            std::string::npos);
  // A temporary operand is released.
  Causes T = Temp({1, 2, 3});
  std::vector<const void *> Nodes = NodesOf(T);
  Causes R = ySubString_z_AppQ2931ss_1B_causes(T, 3, 1);
  EXPECT_EQ(ValuesOf(R), (std::vector<int>{3}));
  for (const void *N : Nodes) EXPECT_TRUE(OnFreeList(N));
  yFree_z_AppQ2931ss_1B_causes(&R);
  yFree_z_AppQ2931ss_1B_causes(&S);
}

TEST_F(StringTest, ExtractCorrectsIndexesOnce) {
  Causes S = Held({10, 20, 30});
  struct Case {
    SDL_Integer Index;
    int Value;
    const char *Reason;
  } Cases[] = {
      {2, 20, nullptr},
      {0, 10, "Index <= 0. Index set to 1"},
      {-4, 10, "Index <= 0. Index set to 1"},
      {4, 10, "Index > string length. Index set to 1"},
      {7, 10, "Index > string length. Index set to 1"},
  };
  for (const Case &C : Cases) {
    Output Out;
    Cause E = yExtr_z_AppQ2931ss_1B_causes(S, C.Index);
    std::string Printed = Out.Take();
    xSysD.ErrorPending = 0;
    EXPECT_EQ(E.causeValue, C.Value);
    EXPECT_TRUE(Reports(Printed, "Extract in string sort", C.Reason)) << Printed;
    // A held string's element shares its storage with the node.
    EXPECT_EQ(E.diagnostics.Bits, yAddr_z_AppQ2931ss_1B_causes(&S, C.Value / 10)->diagnostics.Bits);
  }
  Output Out;
  Cause D = yExtr_z_AppQ2931ss_1B_causes(yEmptystring_z_AppQ2931ss_1B_causes(), 1);
  EXPECT_TRUE(
      Reports(Out.Take(), "Extract in string sort", "String is empty. Returns default value"));
  EXPECT_EQ(D.location, 0);
  EXPECT_EQ(D.causeValue, 0);
  EXPECT_EQ(D.diagnosticsPresent, 0);
  yFree_z_AppQ2931ss_1B_causes(&S);
}

TEST_F(StringTest, FirstLastAndLength) {
  Causes S = Held({4, 5, 6});
  EXPECT_EQ(yFirst_z_AppQ2931ss_1B_causes(S).causeValue, 4);
  EXPECT_EQ(yLast_z_AppQ2931ss_1B_causes(S).causeValue, 6);
  EXPECT_EQ(yLength_z_AppQ2931ss_1B_causes(S), 3);
  for (bool Last : {false, true}) {
    Output Out;
    Causes E = yEmptystring_z_AppQ2931ss_1B_causes();
    Cause C = Last ? yLast_z_AppQ2931ss_1B_causes(E) : yFirst_z_AppQ2931ss_1B_causes(E);
    EXPECT_TRUE(Reports(Out.Take(), Last ? "Last in String sort" : "First in String sort",
                        "Length is zero"));
    xSysD.ErrorPending = 0;
    EXPECT_EQ(C.causeValue, 0);
  }
  // Length releases a temporary operand; the nodes released last are handed
  // out first.
  Causes T = Temp({1, 2});
  auto *Head = T.First;
  EXPECT_EQ(yLength_z_AppQ2931ss_1B_causes(T), 2);
  EXPECT_EQ(yAvail_z_AppQ2931ss_1B_causes, Head);
  EXPECT_EQ(yGetAvail_z_AppQ2931ss_1B_causes(), Head);
  EXPECT_EQ(Head->Suc, nullptr);
  EXPECT_EQ(Head->Data.diagnostics.IsAssigned, 1); // set to the default cause
  Causes One{Head, Head, 1, 0};
  yFree_z_AppQ2931ss_1B_causes(&One);
  // Equality releases temporaries, also when the lengths differ.
  Causes T1 = Temp({1}), T2 = Temp({1, 2});
  std::vector<const void *> Nodes = NodesOf(T1), More = NodesOf(T2);
  Nodes.insert(Nodes.end(), More.begin(), More.end());
  EXPECT_FALSE(yEq_z_AppQ2931ss_1B_causes(T1, T2));
  for (const void *N : Nodes) EXPECT_TRUE(OnFreeList(N));
  Causes Copy = Held({4, 5, 6});
  EXPECT_TRUE(yEq_z_AppQ2931ss_1B_causes(S, Copy));
  Copy.Last->Data.diagnostics.Bits[0] = 9;
  EXPECT_FALSE(yEq_z_AppQ2931ss_1B_causes(S, Copy));
  yFree_z_AppQ2931ss_1B_causes(&Copy);
  yFree_z_AppQ2931ss_1B_causes(&S);
}

// A released string no longer points into the nodes it gave back, so a
// second release (or an ordinary assignment after the release) finds
// nothing to release twice.
TEST_F(StringTest, ASecondReleaseIsHarmless) {
  Causes S = Held({1, 2, 3});
  yFree_z_AppQ2931ss_1B_causes(&S);
  EXPECT_EQ(S.First, nullptr);
  EXPECT_EQ(S.Last, nullptr);
  EXPECT_EQ(S.Length, 0);
  const int Free = FreeNodes();
  yFree_z_AppQ2931ss_1B_causes(&S);
  EXPECT_EQ(FreeNodes(), Free);
  yAss_z_AppQ2931ss_1B_causes(&S, Temp({8}), 0);
  EXPECT_EQ(ValuesOf(S), (std::vector<int>{8}));
  // The free list has no cycle: two releases of one message's causes
  // leave it a plain chain.
  z_AppQ2931ss_1V_q2931ssmessage M{};
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&M);
  yAss_z_AppQ2931ss_1B_causes(&M.ies.causes, S, 0);
  auto *Node = M.ies.causes.First;
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&M);
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&M);
  EXPECT_EQ(yAvail_z_AppQ2931ss_1B_causes, Node);
  EXPECT_GE(FreeNodes(), 1); // a plain chain, no cycle
  yFree_z_AppQ2931ss_1B_causes(&S);
}

// Extract, First and Last of a temporary hand out an element that stays
// valid after the temporary is released: it is detached from its node.
TEST_F(StringTest, ElementsOfTemporariesStayValid) {
  struct Case {
    const char *Name;
    Cause (*Take)(Causes);
    int Value;
  } Cases[] = {
      {"Extract", [](Causes S) { return yExtr_z_AppQ2931ss_1B_causes(S, 2); }, 20},
      {"First", yFirst_z_AppQ2931ss_1B_causes, 10},
      {"Last", yLast_z_AppQ2931ss_1B_causes, 30},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    Causes T = Temp({10, 20, 30});
    Cause E = C.Take(T);
    // The nodes are back on the free list and reused: the element is not.
    Causes Reuse = Temp({77, 78, 79});
    EXPECT_EQ(E.causeValue, C.Value);
    EXPECT_EQ(OctetsOf(E.diagnostics), (std::vector<int>{C.Value}));
    yFree_z_AppQ2931ss_1A_cause(&E);
    yFree_z_AppQ2931ss_1B_causes(&Reuse);
  }
}

TEST_F(StringTest, ModifyCorrectsIndexesAndNeverWritesIntoNothing) {
  Causes S = Held({1, 2});
  Output Out;
  yAddr_z_AppQ2931ss_1B_causes(&S, 5)->causeValue = 50;
  EXPECT_TRUE(Reports(Out.Take(), "Modify of component of string sort",
                      "Index > string length. Index set to 1"));
  xSysD.ErrorPending = 0;
  EXPECT_EQ(ValuesOf(S), (std::vector<int>{50, 2}));
  yAddr_z_AppQ2931ss_1B_causes(&S, 2)->causeValue = 60;
  EXPECT_EQ(ValuesOf(S), (std::vector<int>{50, 60}));

  // On an empty string the element belongs to no string: what is written
  // there changes nothing, also storage assigned into it is released at
  // the next use.
  Causes E;
  yDef_z_AppQ2931ss_1B_causes(&E);
  Output Out2;
  Cause *P = yAddr_z_AppQ2931ss_1B_causes(&E, 1);
  EXPECT_TRUE(Reports(Out2.Take(), "Modify of component of string sort",
                      "String is empty. Returns default value"));
  xSysD.ErrorPending = 0;
  ASSERT_NE(P, nullptr);
  yAss_z_AppQ2931ss_1A_cause(P, TempCause(3, 4, {1, 2, 3}), 0);
  EXPECT_EQ(E.Length, 0);
  EXPECT_EQ(E.First, nullptr);
  Cause *Q = yAddr_z_AppQ2931ss_1B_causes(&E, 1);
  xSysD.ErrorPending = 0;
  EXPECT_EQ(Q->causeValue, 0);
  EXPECT_EQ(Q->diagnostics.Length, 0);
  yFree_z_AppQ2931ss_1B_causes(&S);
}

TEST_F(StringTest, FacilitiesHoldOwnedOctetStrings) {
  using F = z_AppQ2931ss_1S_facilities;
  F A;
  yDef_z_AppQ2931ss_1S_facilities(&A);
  yAss_z_AppQ2931ss_1S_facilities(
      &A,
      yConcat_z_AppQ2931ss_1S_facilities(
          yMkString_z_AppQ2931ss_1S_facilities(Octets({0x91, 1}, false)),
          yMkString_z_AppQ2931ss_1S_facilities(Octets({0x91, 2}, false))),
      0);
  EXPECT_EQ(A.Length, 2);
  EXPECT_EQ(A.First->Data.IsAssigned, 1);
  F B;
  yDef_z_AppQ2931ss_1S_facilities(&B);
  yAss_z_AppQ2931ss_1S_facilities(&B, A, 0);
  EXPECT_TRUE(yEq_z_AppQ2931ss_1S_facilities(A, B));
  yFree_z_AppQ2931ss_1S_facilities(&A);
  EXPECT_EQ(OctetsOf(yExtr_z_AppQ2931ss_1S_facilities(B, 2)), (std::vector<int>{0x91, 2}));
  EXPECT_EQ(yLength_z_AppQ2931ss_1S_facilities(B), 2);
  yFree_z_AppQ2931ss_1S_facilities(&B);
  // The default item of a new node is the empty held octet string.
  auto *N = yGetAvail_z_AppQ2931ss_1S_facilities();
  EXPECT_EQ(N->Data.Length, 0);
  EXPECT_EQ(N->Data.IsAssigned, 1);
  F One{N, N, 1, 0};
  yFree_z_AppQ2931ss_1S_facilities(&One);
}

} // namespace
