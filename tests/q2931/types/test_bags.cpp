// The bag family (SET OF) on CRSet and ERSet: counted items, inclusion and
// deletion, intersection and union, containment, Take and Take2.
#include "tests/q2931/q2931_fixture.h"

// A bag of a struct with an optional component, declared here: its equality
// passes over the component while it is absent.
xPackageIdStruct yPacR_BagTests = {.Id = {.EC = xPackageEC, .Name = "BagTests"}};
#define YPACKAGE yPacR_BagTests
struct yTagged {
  SDL_Integer Value;
  SDL_Integer Extra;
  SDL_Boolean ExtraPresent;
};
YSTRUCT_DECL(yTagged)
#define YT yTagged
static xVarIdStruct yComp_yTagged[] = {YF(Value, xSrtR_SDL_Integer), YO(Extra, xSrtR_SDL_Integer)};
YCOMPOSITE(yTagged, "Tagged", xStruct, nullptr)
YSTRUCT_FUNCS(yTagged)
#undef YT
YBAG_TYPES(yTaggedSet, yTagged)
YBAG_DECL(yTaggedSet, yTagged)
YBAG(yTaggedSet, "TaggedSet", ySrtR_yTagged)
YBAG_FUNCS(yTaggedSet, yTagged)

namespace {

using CRSet = z_IntQ2931ss_7_crset;
using CR = z_AppQ2931ss_01_callreference;

CR Ref(int Value) { return yMake_z_AppQ2931ss_01_callreference(SDL_True, Value); }

// A temporary bag with the items in order (repeats included).
CRSet Temp(const std::vector<int> &Values) {
  CRSet B = yEmpty_z_IntQ2931ss_7_crset();
  for (int V : Values) B = yIncl_z_IntQ2931ss_7_crset(Ref(V), B);
  return B;
}
CRSet Held(const std::vector<int> &Values) {
  CRSet B;
  yDef_z_IntQ2931ss_7_crset(&B);
  yAss_z_IntQ2931ss_7_crset(&B, Temp(Values), 0);
  return B;
}

// (value, count) per node, in node order.
std::vector<std::pair<int, int>> Nodes(const CRSet &B) {
  std::vector<std::pair<int, int>> R;
  for (auto *N = B.First; N != nullptr; N = N->Suc) R.push_back({N->Data.cRValue, N->NoOfItems});
  return R;
}
using NodeList = std::vector<std::pair<int, int>>;

using BagTest = SortTest;

// Inclusion into a bag in place gives what assigning incl's result gives,
// for a held bag (worked on in place) and for an empty or temporary one.
TEST_F(BagTest, InclusionInPlaceEqualsAssigningTheInclusion) {
  const std::vector<std::vector<int>> Starts = {{}, {3}, {3, 4, 3}};
  for (const auto &Start : Starts) {
    for (int Item : {3, 4, 7}) {
      CRSet Copied = Held(Start);
      yAss_z_IntQ2931ss_7_crset(&Copied, yIncl_z_IntQ2931ss_7_crset(Ref(Item), Copied), 0);
      CRSet InPlace = Held(Start);
      auto *First = InPlace.First;
      yInclInto_z_IntQ2931ss_7_crset(&InPlace, Ref(Item));
      EXPECT_EQ(Nodes(InPlace), Nodes(Copied)) << Start.size() << " " << Item;
      EXPECT_EQ(InPlace.Length, Copied.Length);
      EXPECT_EQ(InPlace.IsAssigned, 1);
      if (First != nullptr) {
        EXPECT_EQ(InPlace.First, First) << "no copy of a held bag";
      }
      yFree_z_IntQ2931ss_7_crset(&Copied);
      yFree_z_IntQ2931ss_7_crset(&InPlace);
    }
  }
  CRSet Temporary = Temp({5});
  yInclInto_z_IntQ2931ss_7_crset(&Temporary, Ref(5));
  EXPECT_EQ(Nodes(Temporary), (NodeList{{5, 2}}));
  EXPECT_EQ(Temporary.IsAssigned, 1);
  yFree_z_IntQ2931ss_7_crset(&Temporary);
}

TEST_F(BagTest, IncludingTwiceCountsOneNode) {
  CRSet B = Held({5, 5});
  EXPECT_EQ(Nodes(B), (NodeList{{5, 2}}));
  EXPECT_EQ(yLength_z_IntQ2931ss_7_crset(B), 2);
  CRSet One;
  yDef_z_IntQ2931ss_7_crset(&One);
  yAss_z_IntQ2931ss_7_crset(&One, yDel_z_IntQ2931ss_7_crset(Ref(5), B), 0);
  EXPECT_EQ(Nodes(One), (NodeList{{5, 1}}));
  EXPECT_TRUE(yIn_z_IntQ2931ss_7_crset(Ref(5), One));
  EXPECT_EQ(Nodes(B), (NodeList{{5, 2}})); // a held operand is worked on as a copy
  yAss_z_IntQ2931ss_7_crset(&One, yDel_z_IntQ2931ss_7_crset(Ref(5), One), 0);
  EXPECT_EQ(One.Length, 0);
  EXPECT_EQ(One.First, nullptr);
  EXPECT_FALSE(yIn_z_IntQ2931ss_7_crset(Ref(5), One));
  // Deleting an absent item leaves the bag as it was (a copy of a held one).
  CRSet Same = yDel_z_IntQ2931ss_7_crset(Ref(9), B);
  EXPECT_NE(Same.First, B.First);
  EXPECT_EQ(Nodes(Same), Nodes(B));
  EXPECT_EQ(Same.IsAssigned, 0);
  // A flag makes a different reference.
  EXPECT_FALSE(yIn_z_IntQ2931ss_7_crset(yMake_z_AppQ2931ss_01_callreference(SDL_False, 5), B));
  EXPECT_NE(yInInner_z_IntQ2931ss_7_crset(Ref(5), B), nullptr);
  yFree_z_IntQ2931ss_7_crset(&Same);
  yFree_z_IntQ2931ss_7_crset(&B);
  yFree_z_IntQ2931ss_7_crset(&One);
}

TEST_F(BagTest, IntersectionAndUnion) {
  // {a twice, b} and {a, c three times} is {a}.
  CRSet And = yAnd_z_IntQ2931ss_7_crset(Temp({1, 1, 2}), Temp({1, 3, 3, 3}));
  EXPECT_EQ(Nodes(And), (NodeList{{1, 1}}));
  EXPECT_EQ(And.Length, 1);
  // {a} or {a, b} is {a twice, b} with length 3.
  CRSet Or = yOr_z_IntQ2931ss_7_crset(Temp({1}), Temp({1, 2}));
  EXPECT_EQ(Nodes(Or), (NodeList{{1, 2}, {2, 1}}));
  EXPECT_EQ(Or.Length, 3);
  // With a held second operand the union works on a copy of it.
  CRSet H = Held({7});
  CRSet Or2 = yOr_z_IntQ2931ss_7_crset(Temp({8, 7}), H);
  EXPECT_EQ(Nodes(Or2), (NodeList{{7, 2}, {8, 1}}));
  EXPECT_EQ(Nodes(H), (NodeList{{7, 1}}));
  for (CRSet *B : {&And, &Or, &Or2, &H}) yFree_z_IntQ2931ss_7_crset(B);
}

TEST_F(BagTest, Containment) {
  CRSet A = Held({1, 2, 2}), B = Held({2, 1, 2});
  EXPECT_TRUE(yEq_z_IntQ2931ss_7_crset(A, B));
  EXPECT_TRUE(yLE_z_IntQ2931ss_7_crset(A, B));
  EXPECT_FALSE(yLT_z_IntQ2931ss_7_crset(A, B));
  EXPECT_TRUE(yGE_z_IntQ2931ss_7_crset(A, B));
  EXPECT_FALSE(yGT_z_IntQ2931ss_7_crset(A, B));
  CRSet Twice = Held({1, 1}), Three = Held({1, 2, 3});
  EXPECT_FALSE(yLE_z_IntQ2931ss_7_crset(Twice, Three)); // shorter, but a occurs once only
  CRSet One = Held({1});
  EXPECT_TRUE(yLT_z_IntQ2931ss_7_crset(One, Three));
  EXPECT_TRUE(yGT_z_IntQ2931ss_7_crset(Three, One));
  EXPECT_FALSE(yEq_z_IntQ2931ss_7_crset(One, Three));
  // Temporary operands are released.
  CRSet T = Temp({4});
  auto *Node = T.First;
  EXPECT_TRUE(yLE_z_IntQ2931ss_7_crset(T, Temp({4, 5})));
  bool Released = false;
  for (auto *N = yAvail_z_IntQ2931ss_7_crset; N != nullptr; N = N->Suc) Released |= N == Node;
  EXPECT_TRUE(Released);
  for (CRSet *X : {&A, &B, &Twice, &Three, &One}) yFree_z_IntQ2931ss_7_crset(X);
}

TEST_F(BagTest, TakeAndTakeByIndex) {
  CRSet B = Held({1, 1, 2});
  EXPECT_EQ(yTake_z_IntQ2931ss_7_crset(B).cRValue, 1);
  struct Case {
    SDL_Integer Index;
    int Value;
    bool Error;
  } Cases[] = {{1, 1, false}, {2, 1, false}, {3, 2, false}, {0, 0, true}, {4, 0, true}};
  for (const Case &C : Cases) {
    Output Out;
    CR R = yTake2_z_IntQ2931ss_7_crset(B, C.Index);
    std::string Printed = Out.Take();
    xSysD.ErrorPending = 0;
    EXPECT_EQ(R.cRValue, C.Value) << C.Index;
    EXPECT_TRUE(Reports(Printed, "Take in Bag sort", C.Error ? "Index out of range" : nullptr))
        << Printed;
  }
  Output Out;
  z_AppQ2931ss_1F_endpointreference E = yTake_z_IntQ2931ss_8_erset(yEmpty_z_IntQ2931ss_8_erset());
  EXPECT_TRUE(Reports(Out.Take(), "Take in Bag sort", "Empty bag"));
  EXPECT_EQ(E.eRFlag, 0);
  EXPECT_EQ(E.eRValue, 0);
  yFree_z_IntQ2931ss_7_crset(&B);
}

TEST_F(BagTest, AssignmentCopyListAndRelease) {
  CRSet T = Temp({3, 4});
  CRSet V;
  yDef_z_IntQ2931ss_7_crset(&V);
  yAss_z_IntQ2931ss_7_crset(&V, T, 0);
  EXPECT_EQ(V.First, T.First); // taken over
  EXPECT_EQ(V.IsAssigned, 1);
  CRSet W;
  yDef_z_IntQ2931ss_7_crset(&W);
  yAss_z_IntQ2931ss_7_crset(&W, V, 0);
  EXPECT_NE(W.First, V.First); // copied
  EXPECT_TRUE(yEq_z_IntQ2931ss_7_crset(V, W));
  CRSet C = yCopyList_z_IntQ2931ss_7_crset(V);
  EXPECT_EQ(C.IsAssigned, 0);
  EXPECT_EQ(Nodes(C), Nodes(V));
  // A bag assigned to itself keeps its nodes and becomes held.
  CRSet Self = C;
  yAss_z_IntQ2931ss_7_crset(&C, Self, 0);
  EXPECT_EQ(C.First, Self.First);
  EXPECT_EQ(C.IsAssigned, 1);
  yFree_z_IntQ2931ss_7_crset(&C);
  // A released bag no longer points into the nodes, so a second release
  // is harmless.
  yFree_z_IntQ2931ss_7_crset(&V);
  EXPECT_EQ(V.First, nullptr);
  yFree_z_IntQ2931ss_7_crset(&V);
  yAss_z_IntQ2931ss_7_crset(&V, Temp({6}), 0);
  EXPECT_EQ(Nodes(V), (NodeList{{6, 1}}));
  auto *N = yGetAvail_z_IntQ2931ss_7_crset();
  EXPECT_EQ(N->NoOfItems, 1);
  CRSet Bag = yMakebag_z_IntQ2931ss_7_crset(Ref(2));
  EXPECT_EQ(Nodes(Bag), (NodeList{{2, 1}}));
  EXPECT_EQ(Bag.Length, 1);
  CRSet Extra{N, N, 1, 0};
  for (CRSet *X : {&V, &W, &Bag, &Extra}) yFree_z_IntQ2931ss_7_crset(X);
}

// A long bag (every call reference so far, one more per call) is searched
// through a filter of its items; what it answers stays what a search of
// the nodes gives while items are included in place, deleted, and the
// nodes released and taken by another bag.
TEST_F(BagTest, ALongBagFindsWhatItHoldsAndNothingElse) {
  CRSet Keys = Held({});
  for (int V = 1; V <= 60; ++V) yInclInto_z_IntQ2931ss_7_crset(&Keys, Ref(V));
  for (int V : {1, 30, 60}) EXPECT_TRUE(yIn_z_IntQ2931ss_7_crset(Ref(V), Keys)) << V;
  for (int V : {0, 61, 1000}) EXPECT_FALSE(yIn_z_IntQ2931ss_7_crset(Ref(V), Keys)) << V;
  yInclInto_z_IntQ2931ss_7_crset(&Keys, Ref(61)); // appended after the filter was made
  yInclInto_z_IntQ2931ss_7_crset(&Keys, Ref(30)); // counted on its node
  EXPECT_TRUE(yIn_z_IntQ2931ss_7_crset(Ref(61), Keys));
  NodeList All = Nodes(Keys);
  ASSERT_EQ(All.size(), 61u);
  EXPECT_EQ(All[29], (std::pair<int, int>{30, 2}));
  EXPECT_EQ(All.back(), (std::pair<int, int>{61, 1}));
  EXPECT_EQ(Keys.Length, 62);
  // A node deleted and its item included again: a new node at the end.
  yAss_z_IntQ2931ss_7_crset(&Keys, yDel_z_IntQ2931ss_7_crset(Ref(61), Keys), 0);
  EXPECT_FALSE(yIn_z_IntQ2931ss_7_crset(Ref(61), Keys));
  yInclInto_z_IntQ2931ss_7_crset(&Keys, Ref(5));
  EXPECT_EQ(Nodes(Keys)[4], (std::pair<int, int>{5, 2}));
  yFree_z_IntQ2931ss_7_crset(&Keys);
  // The released nodes make another bag, which starts where the first did.
  CRSet Other = Held({});
  for (int V = 101; V <= 140; ++V) yInclInto_z_IntQ2931ss_7_crset(&Other, Ref(V));
  for (int V : {101, 120, 140}) EXPECT_TRUE(yIn_z_IntQ2931ss_7_crset(Ref(V), Other)) << V;
  EXPECT_FALSE(yIn_z_IntQ2931ss_7_crset(Ref(30), Other));
  yFree_z_IntQ2931ss_7_crset(&Other);
}

// A bag that outgrows its filter many times over still finds each item it
// holds once, and no other.
TEST_F(BagTest, ABagOfThousandsOfItemsCountsEachOnce) {
  CRSet Keys = Held({});
  for (int V = 1; V <= 3000; ++V) {
    EXPECT_FALSE(yIn_z_IntQ2931ss_7_crset(Ref(V), Keys)) << V;
    yInclInto_z_IntQ2931ss_7_crset(&Keys, Ref(V));
  }
  for (int V = 1; V <= 3000; V += 7) yInclInto_z_IntQ2931ss_7_crset(&Keys, Ref(V));
  const NodeList All = Nodes(Keys);
  ASSERT_EQ(All.size(), 3000u);
  for (int V = 1; V <= 3000; ++V)
    EXPECT_EQ(All[V - 1], (std::pair<int, int>{V, (V - 1) % 7 == 0 ? 2 : 1})) << V;
  for (int V : {0, 3001, 5000}) EXPECT_FALSE(yIn_z_IntQ2931ss_7_crset(Ref(V), Keys)) << V;
  yFree_z_IntQ2931ss_7_crset(&Keys);
}

// A long bag read from its text counts a repeated item on its node.
TEST_F(BagTest, ALongBagReadCountsARepeatOnItsNode) {
  std::string Text = "{ ";
  for (int V = 1; V <= 40; ++V) Text += "(. true, " + std::to_string(V) + " .), ";
  Text += "(. true, 35 .) }";
  CRSet B = Held({});
  ASSERT_EQ(ReadFrom(Text, B, ySrtR_z_IntQ2931ss_7_crset), 1);
  const NodeList All = Nodes(B);
  ASSERT_EQ(All.size(), 40u);
  EXPECT_EQ(All[34], (std::pair<int, int>{35, 2}));
  yFree_z_IntQ2931ss_7_crset(&B);
}

// An item whose optional component is absent is found whatever the
// component's storage holds, in a long bag as in a short one.
TEST_F(BagTest, AnAbsentComponentDoesNotHideAnItem) {
  yTaggedSet B;
  yDef_yTaggedSet(&B);
  for (int V = 1; V <= 40; ++V) yInclInto_yTaggedSet(&B, yTagged{V, V, SDL_False});
  EXPECT_FALSE(yIn_yTaggedSet(yTagged{100, 0, SDL_False}, B)); // a whole search
  for (int V : {3, 17, 40}) {
    EXPECT_TRUE(yIn_yTaggedSet(yTagged{V, -7, SDL_False}, B)) << V;
    EXPECT_FALSE(yIn_yTaggedSet(yTagged{V, V, SDL_True}, B)) << V;
  }
  yFree_yTaggedSet(&B);
}

} // namespace
