// The operators of the access point's sorts: default, equality and make of
// the arrays and of ActiveCall; and for each of the five String sorts the
// String operators with their dynamic errors and what becomes of the nodes
// (taken over from a temporary, copied from a held value, released to the
// sort's free list and taken from it again).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/krnsdl.h"
#include "monitor/monsysd.h"
#include "tests/monitor/monitor_fixture.h"
#include "tests/q2971/apsorts/ap_system.h"

namespace {

// Calls the operators of the sorts directly and checks results, printed errors and node ownership.
// The arrays and ActiveCall have tests of their own; the five String sorts run one typed suite
// through adapter structs that give their operators the same short names. IsAssigned separates a
// held string (1) from a temporary (0): Concat, Eq and a mode 0 assignment use up a temporary's
// nodes but leave a held string's alone, so a temporary must not be used after such a call. The
// free lists and xSysD.ErrorPending are shared between tests, so counts are taken as differences
// and the flag is cleared.
constexpr SDL_Integer TrunkA = 0, TrunkB = 1, TrunkC = 2, TrunkD = 3, NoTrunk = 4;
constexpr SDL_Integer TB = 0, SB = 1, SBNoPTMP = 3;

// Self and Env supply two different non-null PIds, so swapped or lost PId fields can be told
// apart.
SDL_PId Self() { return aptest::NetAP()->Self; }
SDL_PId Env() { return xSysD.EnvPId; }
bool SamePId(SDL_PId A, SDL_PId B) { return xEq_SDL_PId(&A, &B) != 0; }

class APOperatorTest : public ::testing::Test {
 protected:
  // While ErrorPending is set, further dynamic errors are not printed, so a flag left over from
  // one test would hide the messages of the next.
  void SetUp() override { xSysD.ErrorPending = 0; }
  void TearDown() override { xSysD.ErrorPending = 0; }
};

// ---------------------------------------------------------------------------
// Arrays and the record.

TEST_F(APOperatorTest, ArraysDefaultMakeAndCompareElementWise) {
  using PT = z_Q2971Types_0000518_partytotrunk;
  using TR = z_Q2971Types_0000519_trunktorpt;
  using TP = z_Q2971Types_000051A_trunktopid;
  // The arrays start with values other than the default, so an element yDef skipped would be seen
  // below.
  PT Pt{{NoTrunk, NoTrunk, NoTrunk, NoTrunk, NoTrunk}};
  TR Tr{{SB, SB, SB, SB, SB}};
  TP Tp{};
  for (SDL_PId &P : Tp.A) P = Self();
  yDef_z_Q2971Types_0000518_partytotrunk(&Pt);
  yDef_z_Q2971Types_0000519_trunktorpt(&Tr);
  yDef_z_Q2971Types_000051A_trunktopid(&Tp);
  for (int I = 0; I < 5; ++I) {
    EXPECT_EQ(Pt.A[I], TrunkA);
    EXPECT_EQ(Tr.A[I], TB);
    EXPECT_TRUE(xEq_SDL_PId_NULL(&Tp.A[I]));
  }
  EXPECT_TRUE(
      yEq_z_Q2971Types_0000518_partytotrunk(Pt, yMake_z_Q2971Types_0000518_partytotrunk(TrunkA)));
  EXPECT_TRUE(yEq_z_Q2971Types_000051A_trunktopid(
      Tp, yMake_z_Q2971Types_000051A_trunktopid(xSysD.NullPId)));
  // One element apart at either end is unequal; the make fills all five.
  for (int I : {0, 4}) {
    SCOPED_TRACE(I);
    PT P2 = yMake_z_Q2971Types_0000518_partytotrunk(TrunkD);
    TR R2 = yMake_z_Q2971Types_0000519_trunktorpt(SBNoPTMP);
    TP T2 = yMake_z_Q2971Types_000051A_trunktopid(Env());
    PT P3 = P2;
    TR R3 = R2;
    TP T3 = T2;
    EXPECT_TRUE(yEq_z_Q2971Types_0000518_partytotrunk(P2, P3));
    EXPECT_TRUE(yEq_z_Q2971Types_0000519_trunktorpt(R2, R3));
    EXPECT_TRUE(yEq_z_Q2971Types_000051A_trunktopid(T2, T3));
    P3.A[I] = TrunkC;
    R3.A[I] = TB;
    T3.A[I] = Self();
    EXPECT_FALSE(yEq_z_Q2971Types_0000518_partytotrunk(P2, P3));
    EXPECT_FALSE(yEq_z_Q2971Types_0000519_trunktorpt(R2, R3));
    EXPECT_FALSE(yEq_z_Q2971Types_000051A_trunktopid(T2, T3));
  }
  // PIds compare by PId equality: the instance number counts.
  TP A = yMake_z_Q2971Types_000051A_trunktopid(Self());
  TP B = A;
  // The rest of the PId stays the same, so a comparison that left out the instance number would
  // miss this change.
  B.A[2].InstNr += 1;
  EXPECT_FALSE(yEq_z_Q2971Types_000051A_trunktopid(A, B));
}

TEST_F(APOperatorTest, ActiveCallDefaultMakeAndEquality) {
  using AC = z_Q2971Types_000051B_activecall;
  AC D;
  // The 0x5a fill makes a field that yDef leaves out show up as a non-zero value.
  std::memset(static_cast<void *>(&D), 0x5a, sizeof D);
  yDef_z_Q2971Types_000051B_activecall(&D);
  EXPECT_TRUE(xEq_SDL_PId_NULL(&D.inpid));
  EXPECT_TRUE(xEq_SDL_PId_NULL(&D.outpid));
  EXPECT_EQ(D.cr, 0);
  EXPECT_EQ(D.er, 0);
  EXPECT_EQ(D.outtrunk, TrunkA);
  EXPECT_EQ(D.intrunk, TrunkA);
  EXPECT_EQ(D.ptmpAllowed, SDL_False);
  // The values differ within each pair of like-typed fields (Self and Env, 7 and 2, TrunkB and
  // TrunkC), so arguments in the wrong order would fail.
  const AC M = yMake_z_Q2971Types_000051B_activecall(Self(), Env(), 7, 2, TrunkB, TrunkC, SDL_True);
  EXPECT_TRUE(SamePId(M.inpid, Self()));
  EXPECT_TRUE(SamePId(M.outpid, Env()));
  EXPECT_EQ(M.cr, 7);
  EXPECT_EQ(M.er, 2);
  EXPECT_EQ(M.outtrunk, TrunkB);
  EXPECT_EQ(M.intrunk, TrunkC);
  EXPECT_EQ(M.ptmpAllowed, SDL_True);
  EXPECT_TRUE(yEq_z_Q2971Types_000051B_activecall(M, M));
  // Any one field apart makes the records unequal.
  void (*const Changes[])(AC &) = {[](AC &X) { X.inpid = xSysD.NullPId; },
                                   [](AC &X) { X.outpid.InstNr += 1; },
                                   [](AC &X) { X.cr = -7; },
                                   [](AC &X) { X.er = 3; },
                                   [](AC &X) { X.outtrunk = NoTrunk; },
                                   [](AC &X) { X.intrunk = TrunkB; },
                                   [](AC &X) { X.ptmpAllowed = SDL_False; }};
  int Field = 0;
  for (auto Change : Changes) {
    SCOPED_TRACE(Field++);
    AC X = M;
    Change(X);
    EXPECT_FALSE(yEq_z_Q2971Types_000051B_activecall(M, X));
  }
}

// ---------------------------------------------------------------------------
// The String sorts, one typed suite: each sort's operators, its free list and
// three elements that differ from each other and from the default.

#define YAP_STRING_OPS(Stem, Elem)                                                               \
  using S = Stem;                                                                                \
  using E = Elem;                                                                                \
  static xSortIdNode Sort() { return &ySrtR_##Stem; }                                            \
  static Stem##_yptr &Avail() { return yAvail_##Stem; }                                          \
  static S *Def(S *T) { return yDef_##Stem(T); }                                                 \
  static S Empty() { return yEmptystring_##Stem(); }                                             \
  static S Mk(E X) { return yMkString_##Stem(X); }                                               \
  static S *Ass(S *T, S X, int Mode) { return yAss_##Stem(T, X, Mode); }                         \
  static SDL_Boolean Eq(S A, S B) { return yEq_##Stem(A, B); }                                   \
  static SDL_Integer Length(S X) { return yLength_##Stem(X); }                                   \
  static E First(S X) { return yFirst_##Stem(X); }                                               \
  static E Last(S X) { return yLast_##Stem(X); }                                                 \
  static S Concat(S A, S B) { return yConcat_##Stem(A, B); }                                     \
  static S Sub(S X, SDL_Integer Start, SDL_Integer N) { return ySubString_##Stem(X, Start, N); } \
  static E Extr(S X, SDL_Integer I) { return yExtr_##Stem(X, I); }                               \
  static E *Addr(S *X, SDL_Integer I) { return yAddr_##Stem(X, I); }                             \
  static void Free(S *X) { yFree_##Stem(X); }                                                    \
  static std::string Write(S X) { return yWri_##Stem(&X); }

// Samples turns a stored element back into its K, which works only if K = 1 to 3 give distinct,
// non-default elements. Here just cr and er vary: K = 2 gives cr 12 and er 2.
struct ACString {
  YAP_STRING_OPS(z_Q2971Types_000051C_activecallstring, z_Q2971Types_000051B_activecall)
  static E Sample(int K) {
    return yMake_z_Q2971Types_000051B_activecall(Self(), Env(), 10 + K, K, TrunkB, TrunkC,
                                                 SDL_True);
  }
};
// The first sample is negative, so the sign takes part in the text round trip: -5, 102, 103.
struct ERString {
  YAP_STRING_OPS(z_Q2971Types_000051D_erstring, z_Q2971Interface_4M_er_ie)
  static E Sample(int K) { return K == 1 ? -5 : 100 + K; }
};
struct PIdString {
  YAP_STRING_OPS(z_Q2971Types_000051E_pidstring, SDL_PId)
  static E Sample(int K) {
    SDL_PId P = K == 1 ? Self() : Env();
    // Differs from sample 2 in the instance number alone.
    if (K == 3) P.InstNr += 1;
    return P;
  }
};
struct CRString {
  YAP_STRING_OPS(z_Q2971Types_000051F_crstring, z_Q2971Interface_4L_cr_ie)
  static E Sample(int K) { return K * 1000; }
};
// Starts at 1 because 0 is trunkA, the default: 1 and 2 are trunkB and trunkC, and 3 is moved on
// to noTrunk, 4.
struct TrunkString {
  YAP_STRING_OPS(z_Q2971Types_000051G_trunkstring, z_Q2971Interface_4I_trunknumber)
  static E Sample(int K) { return K == 3 ? NoTrunk : K; }
};
#undef YAP_STRING_OPS

// Common helpers of the typed suite. They go through the element sort's descriptor for defaults
// and equality, so the same code serves integers, PIds and records.
template <class T>
class APStringTest : public APOperatorTest {
 protected:
  using S = typename T::S;
  using E = typename T::E;
  // A held string of the samples K in order.
  struct Held {
    S V{};
    // Concat sees V empty in the first round and returns Mk's node; later rounds copy V, since it
    // is held, and link the new node behind. Building a Held can therefore also change the free
    // list, so a test takes its counts after its strings are set up.
    explicit Held(std::initializer_list<int> Ks) {
      T::Def(&V);
      for (int K : Ks) T::Ass(&V, T::Concat(V, T::Mk(T::Sample(K))), 0);
    }
    ~Held() { T::Free(&V); }
    // A Held owns its nodes; copying is deleted because two owners would release the same chain
    // twice.
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;
  };
  static E Default() {
    E D;
    std::memset(static_cast<void *>(&D), 0x5a, sizeof D);
    xDefValue(T::Sort()->CompOrFatherSort, &D);
    return D;
  }
  static bool Same(E A, E B) { return xEqValue(T::Sort()->CompOrFatherSort, &A, &B) != 0; }
  // The samples a string holds, 0 for an element equal to the default.
  static std::vector<int> Samples(const S &V) {
    std::vector<int> R;
    for (auto *N = V.First; N != nullptr; N = N->Suc) {
      // -1 stays for an element that is neither a sample nor the default, and no expected list
      // contains it.
      int Found = -1;
      for (int K = 1; K <= 3; ++K)
        if (Same(N->Data, T::Sample(K))) Found = K;
      if (Same(N->Data, Default())) Found = 0;
      R.push_back(Found);
    }
    return R;
  }
  static size_t AvailCount() {
    size_t C = 0;
    for (auto *N = T::Avail(); N != nullptr; N = N->Suc) ++C;
    return C;
  }
  // What an operator printed as its dynamic error, the pending error
  // cleared for the next.
  template <class F>
  static std::string Printed(F Run) {
    // Out must exist before Run prints. Clearing the flag afterwards lets the next operator report
    // its own error.
    Output Out;
    Run();
    std::string P = Out.Take();
    xSysD.ErrorPending = 0;
    return P;
  }
  static void ExpectError(const std::string &Printed, const char *Op, const char *Reason) {
    // A null Op means no error is expected. Callers pass it whenever Reason is null, so a null
    // Reason does not reach the string building below.
    if (Op == nullptr) {
      EXPECT_EQ(Printed, "");
      return;
    }
    EXPECT_NE(Printed.find(std::string("Error in SDL Operator:\n  ") + Op + "\n  " + Reason),
              std::string::npos)
        << Printed;
  }
};

using StringSorts = ::testing::Types<ACString, ERString, PIdString, CRString, TrunkString>;
// Puts the sort's name, such as ERString, into the test names in place of the type's index.
class SortName {
 public:
  template <class T>
  static std::string GetName(int) {
    return T::Sort()->Id.Name;
  }
};
TYPED_TEST_SUITE(APStringTest, StringSorts, SortName);

TYPED_TEST(APStringTest, ExtractAndModifyMendABadIndex) {
  using T = TypeParam;
  struct Case {
    int Elements;
    SDL_Integer Index;
    int Position; // the element reached, 0: none (an empty string)
    const char *Reason;
  };
  // An empty string is reported before the index is looked at, as the row with index -1 shows. In
  // a non-empty string a bad index is mended to 1 and the call goes on.
  const Case Cases[] = {
      {3, 1, 1, nullptr},
      {3, 3, 3, nullptr},
      {3, 0, 1, "Index <= 0. Index set to 1"},
      {3, -2, 1, "Index <= 0. Index set to 1"},
      {3, 4, 1, "Index > string length. Index set to 1"},
      {0, 1, 0, "String is empty. Returns default value"},
      {0, -1, 0, "String is empty. Returns default value"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(std::to_string(C.Elements) + " elements, index " + std::to_string(C.Index));
    // Held cannot be copied; this works because both branches are temporaries that initialise H
    // directly, without a copy. A new one per row is needed since the store below changes it.
    typename TestFixture::Held H =
        C.Elements == 0 ? typename TestFixture::Held{} : typename TestFixture::Held{1, 2, 3};
    typename T::E Got{};
    TestFixture::ExpectError(TestFixture::Printed([&] { Got = T::Extr(H.V, C.Index); }),
                             C.Reason ? "Extract in string sort" : nullptr, C.Reason);
    EXPECT_TRUE(
        TestFixture::Same(Got, C.Position == 0 ? TestFixture::Default() : T::Sample(C.Position)));
    // A store through modify lands on the element reached, or nowhere.
    TestFixture::ExpectError(
        TestFixture::Printed([&] { *T::Addr(&H.V, C.Index) = TestFixture::Default(); }),
        C.Reason ? "Modify of component of string sort" : nullptr, C.Reason);
    // Samples shows a default as 0: index 4 on {1, 2, 3} is mended to 1 and leaves {0, 2, 3}. In
    // an empty string the store must leave no node and Length 0.
    std::vector<int> Want = {1, 2, 3};
    if (C.Position == 0)
      Want.clear();
    else
      Want[C.Position - 1] = 0;
    EXPECT_EQ(TestFixture::Samples(H.V), Want);
    EXPECT_EQ(H.V.Length, static_cast<SDL_Integer>(Want.size()));
  }
}

TYPED_TEST(APStringTest, SubStringCopiesOrReportsTheFirstProblem) {
  using T = TypeParam;
  struct Case {
    int Elements;
    SDL_Integer Start, N;
    std::vector<int> Got;
    const char *Reason;
  };
  // The checks run in the order length, Start, SubLength, range, and the first failure is the one
  // reported: (0, 0) on three elements names Start. For (3, 2) the end is 3 + 2 - 1 = 4, past the
  // length 3.
  const Case Cases[] = {
      {3, 2, 2, {2, 3}, nullptr},
      {3, 1, 3, {1, 2, 3}, nullptr},
      {3, 3, 1, {3}, nullptr},
      {3, 3, 2, {}, "Start+Substring-1 length is greater than string length"},
      {3, 0, 1, {}, "Start is less than or equal to zero"},
      {3, 0, 0, {}, "Start is less than or equal to zero"},
      {3, 1, 0, {}, "SubLength is less than or equal to zero"},
      {3, 2, -1, {}, "SubLength is less than or equal to zero"},
      {0, 1, 1, {}, "Length is zero"},
      {0, -1, -1, {}, "Length is zero"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(std::to_string(C.Elements) + " elements, SubString(s, " + std::to_string(C.Start) +
                 ", " + std::to_string(C.N) + ")");
    typename TestFixture::Held H =
        C.Elements == 0 ? typename TestFixture::Held{} : typename TestFixture::Held{1, 2, 3};
    typename T::S R{};
    TestFixture::ExpectError(TestFixture::Printed([&] { R = T::Sub(H.V, C.Start, C.N); }),
                             C.Reason ? "SubString in string sort" : nullptr, C.Reason);
    EXPECT_EQ(TestFixture::Samples(R), C.Got);
    EXPECT_EQ(R.Length, static_cast<SDL_Integer>(C.Got.size()));
    EXPECT_EQ(R.IsAssigned, 0);
    // Copies: the operand keeps its own nodes.
    const std::vector<int> Kept = C.Elements == 0 ? std::vector<int>() : std::vector<int>{1, 2, 3};
    EXPECT_EQ(TestFixture::Samples(H.V), Kept);
    // Guarded because two empty strings both have a null First.
    if (!C.Got.empty()) {
      EXPECT_NE(R.First, H.V.First);
    }
    // R is a temporary with no owner, so its nodes have to be released by hand.
    T::Free(&R);
  }
}

TYPED_TEST(APStringTest, FirstAndLast) {
  using T = TypeParam;
  typename TestFixture::Held Empty{}, Three{1, 2, 3};
  typename T::E Got{};
  TestFixture::ExpectError(TestFixture::Printed([&] { Got = T::First(Empty.V); }),
                           "First in String sort", "Length is zero");
  EXPECT_TRUE(TestFixture::Same(Got, TestFixture::Default()));
  TestFixture::ExpectError(TestFixture::Printed([&] { Got = T::Last(Empty.V); }),
                           "Last in String sort", "Length is zero");
  EXPECT_TRUE(TestFixture::Same(Got, TestFixture::Default()));
  EXPECT_EQ(TestFixture::Printed([&] { Got = T::First(Three.V); }), "");
  EXPECT_TRUE(TestFixture::Same(Got, T::Sample(1)));
  EXPECT_EQ(TestFixture::Printed([&] { Got = T::Last(Three.V); }), "");
  EXPECT_TRUE(TestFixture::Same(Got, T::Sample(3)));
}

TYPED_TEST(APStringTest, ConcatenationTakesTemporariesOverAndCopiesHeldStrings) {
  using T = TypeParam;
  // Two empty strings: an empty temporary.
  typename T::S R = T::Concat(T::Empty(), T::Empty());
  EXPECT_EQ(R.First, nullptr);
  EXPECT_EQ(R.Length, 0);
  EXPECT_EQ(R.IsAssigned, 0);
  // An empty string and a temporary, either way round: that temporary.
  typename TestFixture::Held Nothing{};
  for (bool TemporaryFirst : {false, true}) {
    typename T::S Tmp = T::Mk(T::Sample(2));
    R = TemporaryFirst ? T::Concat(Tmp, Nothing.V) : T::Concat(Nothing.V, Tmp);
    // The node itself is passed on, so R now owns it; freeing Tmp as well as R would release it
    // twice.
    EXPECT_EQ(R.First, Tmp.First);
    EXPECT_EQ(R.Length, 1);
    T::Free(&R);
  }
  // An empty string and a held one: a copy.
  typename TestFixture::Held One{3};
  // Empty() is the temporary here, yet One.V is copied: handing out its node would leave two
  // owners.
  R = T::Concat(T::Empty(), One.V);
  EXPECT_NE(R.First, One.V.First);
  EXPECT_EQ(TestFixture::Samples(R), (std::vector<int>{3}));
  T::Free(&R);
  // Two held strings: a fresh copy of both, the operands keep their nodes.
  typename TestFixture::Held A{1, 2}, B{3};
  auto *AFirst = A.V.First;
  auto *BFirst = B.V.First;
  R = T::Concat(A.V, B.V);
  EXPECT_EQ(R.Length, 3);
  EXPECT_EQ(R.IsAssigned, 0);
  EXPECT_EQ(TestFixture::Samples(R), (std::vector<int>{1, 2, 3}));
  // Last is compared too, since a copy of A linked to B's own nodes would pass the tests on First.
  EXPECT_TRUE(R.First != AFirst && R.First != BFirst && R.Last != B.V.Last);
  EXPECT_EQ(A.V.First, AFirst);
  EXPECT_EQ(TestFixture::Samples(A.V), (std::vector<int>{1, 2}));
  EXPECT_EQ(TestFixture::Samples(B.V), (std::vector<int>{3}));
  T::Free(&R);
  // A held string and a temporary: the held one copied, the temporary's
  // node linked behind it.
  typename T::S Tmp = T::Mk(T::Sample(1));
  R = T::Concat(B.V, Tmp);
  // The tail of R is Tmp's node, so Tmp is used up and freeing R releases both.
  EXPECT_EQ(R.Last, Tmp.First);
  EXPECT_EQ(TestFixture::Samples(R), (std::vector<int>{3, 1}));
  T::Free(&R);
}

TYPED_TEST(APStringTest, AssignmentAndTheFreeList) {
  using T = TypeParam;
  typename TestFixture::Held V{1, 2};
  // Assigning a variable to itself changes nothing.
  const typename T::S Before = V.V;
  // Before copies the head structure, not the nodes, so equal pointers prove that the chain was
  // neither released nor rebuilt.
  T::Ass(&V.V, V.V, 0);
  EXPECT_EQ(V.V.First, Before.First);
  EXPECT_EQ(V.V.Last, Before.Last);
  EXPECT_EQ(V.V.Length, 2);
  EXPECT_EQ(TestFixture::Samples(V.V), (std::vector<int>{1, 2}));
  // The empty literal releases the old nodes to the free list and leaves
  // the variable empty and held.
  const size_t Avail = TestFixture::AvailCount();
  T::Ass(&V.V, T::Empty(), 0);
  EXPECT_EQ(V.V.First, nullptr);
  EXPECT_EQ(V.V.Length, 0);
  EXPECT_EQ(V.V.IsAssigned, 1);
  // The released chain goes on top of the list, with its first node as the new head.
  EXPECT_EQ(T::Avail(), Before.First);
  EXPECT_EQ(TestFixture::AvailCount(), Avail + 2);
  // The next node taken is the last one released: no new allocation.
  typename T::S Tmp = T::Mk(T::Sample(3));
  EXPECT_EQ(Tmp.First, Before.First);
  // Two nodes went in and one came out.
  EXPECT_EQ(TestFixture::AvailCount(), Avail + 1);
  // A temporary gives its nodes to the target; mode 2 copies it.
  T::Ass(&V.V, Tmp, 0);
  EXPECT_EQ(V.V.First, Tmp.First);
  EXPECT_EQ(V.V.IsAssigned, 1);
  typename TestFixture::Held Copy{};
  typename T::S Tmp2 = T::Mk(T::Sample(2));
  // Mode 2 copies although the source is a temporary, so Tmp2 keeps its node and is freed by hand.
  T::Ass(&Copy.V, Tmp2, 2);
  EXPECT_NE(Copy.V.First, Tmp2.First);
  EXPECT_EQ(TestFixture::Samples(Copy.V), (std::vector<int>{2}));
  T::Free(&Tmp2);
  // A held source is copied; the copy and the source are apart.
  T::Ass(&Copy.V, V.V, 0);
  EXPECT_NE(Copy.V.First, V.V.First);
  *T::Addr(&Copy.V, 1) = T::Sample(1);
  EXPECT_EQ(TestFixture::Samples(Copy.V), (std::vector<int>{1}));
  EXPECT_EQ(TestFixture::Samples(V.V), (std::vector<int>{3}));
}

TYPED_TEST(APStringTest, EqualityComparesLengthsAndElementsInOrderAndReleasesTemporaries) {
  using T = TypeParam;
  struct Case {
    std::initializer_list<int> A, B;
    bool Equal;
  };
  // The shorter string stands on either side, so a comparison that walks just one chain to its end
  // would be caught.
  const Case Cases[] = {
      {{}, {}, true},
      {{1, 2, 3}, {1, 2, 3}, true},
      {{1, 2}, {1, 2, 3}, false},
      {{1, 2, 3}, {1, 2}, false},
      {{1, 2, 3}, {1, 3, 2}, false},
      {{1}, {}, false},
  };
  for (const Case &C : Cases) {
    typename TestFixture::Held A{C.A}, B{C.B};
    EXPECT_EQ(T::Eq(A.V, B.V) != 0, C.Equal);
    // Held operands keep their nodes.
    EXPECT_EQ(A.V.Length, static_cast<SDL_Integer>(C.A.size()));
    EXPECT_EQ(B.V.Length, static_cast<SDL_Integer>(C.B.size()));
  }
  // Temporary operands are released: their nodes go to the free list.
  typename T::S X = T::Mk(T::Sample(1)), Y = T::Mk(T::Sample(1));
  EXPECT_TRUE(T::Eq(X, Y));
  // X is released before Y, so Y's node ends on top with X's beneath it.
  EXPECT_EQ(T::Avail(), Y.First);
  EXPECT_EQ(T::Avail()->Suc, X.First);
  typename T::S Z = T::Mk(T::Sample(2));
  EXPECT_EQ(T::Length(Z), 1);
  // Length, too, uses up a temporary operand.
  EXPECT_EQ(T::Avail(), Z.First);
}

TYPED_TEST(APStringTest, OnlyTheFirstOfSeveralErrorsIsReportedUntilTheMonitorStops) {
  using T = TypeParam;
  typename TestFixture::Held Empty{};
  // Output is used directly, because Printed would clear the flag between the calls and let all
  // three errors through.
  Output Out;
  (void)T::Extr(Empty.V, 1);
  (void)T::First(Empty.V);
  typename T::S R = T::Sub(Empty.V, 1, 1);
  const std::string P = Out.Take();
  EXPECT_NE(P.find("Extract in string sort"), std::string::npos) << P;
  EXPECT_EQ(P.find("First in String sort"), std::string::npos) << P;
  EXPECT_EQ(P.find("SubString in string sort"), std::string::npos) << P;
  EXPECT_EQ(R.Length, 0);
}

TYPED_TEST(APStringTest, TheWriterShowsTheElementsAndTheReaderTakesThemBack) {
  using T = TypeParam;
  // Two samples: the third PId names no instance, and such a PId's text
  // does not read back.
  typename TestFixture::Held Empty{}, Two{1, 2};
  EXPECT_EQ(T::Write(Empty.V), "(.  .)");
  // Built from the element writer with the separator and brackets of the string: for ERString it
  // is (. -5, 102 .).
  std::string Want = "(. ";
  for (int K = 1; K <= 2; ++K) {
    typename T::E X = T::Sample(K);
    Want += std::string(xWriteSort(&X, T::Sort()->CompOrFatherSort)) + (K < 2 ? ", " : " .)");
  }
  EXPECT_EQ(T::Write(Two.V), Want);
  typename T::S Back{};
  {
    TextInput In(Want);
    EXPECT_EQ(xReadSort(&Back, T::Sort()), 1);
  }
  EXPECT_TRUE(T::Eq(Back, Two.V));
  // The reader leaves Back held, which is why Eq above did not release its nodes and Free is still
  // needed.
  EXPECT_EQ(Back.IsAssigned, 1);
  T::Free(&Back);
}

TEST_F(APOperatorTest, ALongStringIsWrittenUpToTheTextLimitWithoutItsClosing) {
  using AC = z_Q2971Types_000051C_activecallstring;
  AC S{};
  yDef_z_Q2971Types_000051C_activecallstring(&S);
  z_Q2971Types_000051B_activecall D{};
  yDef_z_Q2971Types_000051B_activecall(&D);
  // One default record takes 45 characters, so 150 of them with separators and brackets come to 3
  // + 150 * 45 + 149 * 2 + 3 = 7054, well over the limit.
  for (int I = 0; I < 150; ++I)
    yAss_z_Q2971Types_000051C_activecallstring(
        &S,
        yConcat_z_Q2971Types_000051C_activecallstring(
            S, yMkString_z_Q2971Types_000051C_activecallstring(D)),
        0);
  const std::string Text = yWri_z_Q2971Types_000051C_activecallstring(&S);
  EXPECT_EQ(Text.size(), 4999u);
  EXPECT_EQ(Text.substr(0, 6), "(. (. ");
  // At 47 characters for a record with its separator, roughly 106 fit into 4999, so the cut falls
  // long before the closing bracket.
  EXPECT_NE(Text.substr(Text.size() - 3), " .)");
  yFree_z_Q2971Types_000051C_activecallstring(&S);
}

} // namespace
