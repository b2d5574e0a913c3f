// The dispatch table CRToPId: its descriptor under its owner, its text and
// reader messages through the monitor, and its operators: look-up of absent
// call references, modify appending entries, assignment taking over or
// copying and pruning, equality, and the nodes' free list.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "kernel/layer/sortfamily.h"
#include "kernel/notation/valnot.h"
#include "monitor/monitor.h"
#include "monitor/monsysd.h"
#include "tests/monitor/monitor_fixture.h"
#include "tests/q2971/crtopid/cr_system.h"

namespace {

using Table = z_Q2971Types_00022C17_crtopid;
using crtest::Record;

SDL_PId Self() { return crtest::Coord()->Self; }
SDL_PId Env() { return xSysD.EnvPId; }
SDL_PId Null() { return xSysD.NullPId; }
bool Same(SDL_PId A, SDL_PId B) { return xEq_SDL_PId(&A, &B) != 0; }
std::string PIdText(SDL_PId P) { return xWriteSort(&P, &xSrtR_SDL_PId); }
std::string Text(Table &T) { return yWri_z_Q2971Types_00022C17_crtopid(&T); }

// The explicit entries of a table: (call reference, PId text).
std::vector<std::pair<SDL_Integer, std::string>> Entries(const Table &T) {
  std::vector<std::pair<SDL_Integer, std::string>> R;
  for (auto *E = T.First; E != nullptr; E = E->Suc) R.push_back({E->Index, PIdText(E->Data)});
  return R;
}
size_t AvailCount() {
  size_t C = 0;
  for (auto *E = yAvail_z_Q2971Types_00022C17_crtopid; E != nullptr; E = E->Suc) ++C;
  return C;
}

// A held table: make(Others) assigned to a defaulted variable, then the
// entries stored through modify.
struct Held {
  Table V{};
  explicit Held(SDL_PId Others, std::initializer_list<std::pair<SDL_Integer, SDL_PId>> Set = {}) {
    yDef_z_Q2971Types_00022C17_crtopid(&V);
    yAss_z_Q2971Types_00022C17_crtopid(&V, yMake_z_Q2971Types_00022C17_crtopid(Others), 0);
    for (const auto &[Cr, P] : Set) *yAddr_z_Q2971Types_00022C17_crtopid(&V, Cr) = P;
  }
  ~Held() { yFree_z_Q2971Types_00022C17_crtopid(&V); }
  Held(const Held &) = delete;
  Held &operator=(const Held &) = delete;
};

class CRToPIdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    xSysD.ErrorPending = 0;
    SavedScope_ = xMonD.ScopeInstance;
    xMonD.ScopeInstance = crtest::Coord();
    xMonD.ScopeProcedure = nullptr;
    xMonD.ScopeService = nullptr;
  }
  void TearDown() override {
    xMonD.ScopeInstance = SavedScope_;
    yAss_z_Q2971Types_00022C17_crtopid(&Record()->dispatchDict,
                                       yMake_z_Q2971Types_00022C17_crtopid(Null()), 0);
  }
  static std::string Run(void (*Command)(), const std::string &Line) {
    SetMonitorLine((Line + "\n").c_str());
    Output Out;
    Command();
    return Out.Take();
  }
  xPrsNode SavedScope_ = nullptr;
};

TEST_F(CRToPIdTest, TheSortHangsFromTheCoordination) {
  xSortIdStruct &S = ySrtR_z_Q2971Types_00022C17_crtopid;
  EXPECT_EQ(std::string(S.Id.Name), "CRToPId");
  EXPECT_EQ(S.Id.Parent, &yPrsR_z_Q2971Types_00022C_coord_pt.Id);
  EXPECT_EQ(S.SortType, xGArray);
  EXPECT_EQ(S.IndexSort, &ySrtR_z_Q2971Interface_4L_cr_ie);
  EXPECT_EQ(S.CompOrFatherSort, &xSrtR_SDL_PId);
  EXPECT_NE(S.ReadFunc, nullptr);
  EXPECT_NE(S.WriteFunc, nullptr);
  EXPECT_NE(S.FreeFunc, nullptr);
}

TEST_F(CRToPIdTest, TheMonitorShowsTheTableAsTheCoordinationFillsIt) {
  Table &D = Record()->dispatchDict;
  EXPECT_EQ(Run(xExamineVariable, "dispatchDict"),
            "dispatchDict (CRToPId) = (: (others:null) :)\n");
  // A call control entered under 3; the null PId stored under 7 stays as an
  // entry of its own behind the others part.
  *yAddr_z_Q2971Types_00022C17_crtopid(&D, 3) = Self();
  *yAddr_z_Q2971Types_00022C17_crtopid(&D, 7) = Null();
  const std::string Shown = "(: (others:null), (3:" + PIdText(Self()) + "), (7:null) :)";
  EXPECT_EQ(Run(xExamineVariable, "dispatchDict"), "dispatchDict (CRToPId) = " + Shown + "\n");
  // An element by its call reference, present or not.
  EXPECT_EQ(Run(xExamineVariable, "dispatchDict 3"),
            "dispatchDict(3) (pid) = " + PIdText(Self()) + "\n");
  EXPECT_EQ(Run(xExamineVariable, "dispatchDict 12"), "dispatchDict(12) (pid) = null\n");
  // What is shown reads back, the explicit null entry included.
  yAss_z_Q2971Types_00022C17_crtopid(&D, yMake_z_Q2971Types_00022C17_crtopid(Null()), 0);
  EXPECT_EQ(Run(xAssignValue, "dispatchDict " + Shown),
            "Value assigned\ndispatchDict (CRToPId) = " + Shown + "\n");
  EXPECT_TRUE(Same(yExtr_z_Q2971Types_00022C17_crtopid(D, 3), Self()));
}

TEST_F(CRToPIdTest, TheReaderRefusesWithItsMessages) {
  struct Case {
    std::string Text;
    std::string Printed; // before "Value not assigned"
  };
  const Case Cases[] = {
      {"[ (others:null) ]", "Array value should start with (:\n"},
      {"(. (others:null) .)", "Array value should start with (:\n"},
      {"{ (others:null) }", "Array value should start with (:\n"},
      {"(: (other:null) :)", "others expected\n"},
      {"(: (3:null) :)", "others expected\n"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    EXPECT_EQ(Run(xAssignValue, "dispatchDict " + C.Text), C.Printed + "Value not assigned\n");
    EXPECT_EQ(Entries(Record()->dispatchDict).size(), 0u);
  }
  // A bad index or component: the element reader's own words, then the
  // table's.
  const std::string BadIndex = Run(xAssignValue, "dispatchDict (: (others:null), (x:null) :)");
  EXPECT_NE(BadIndex.find("Illegal index value\nValue not assigned\n"), std::string::npos)
      << BadIndex;
  const std::string BadComponent = Run(xAssignValue, "dispatchDict (: (others:null), (3:42) :)");
  EXPECT_NE(BadComponent.find("Illegal component value\nValue not assigned\n"), std::string::npos)
      << BadComponent;
  // Read directly, a refused text leaves the target at its default.
  Table T{};
  yDef_z_Q2971Types_00022C17_crtopid(&T);
  *yAddr_z_Q2971Types_00022C17_crtopid(&T, 5) = Env();
  {
    TextInput In("[ (others:null) ]");
    Output Out;
    EXPECT_EQ(xReadSort(&T, &ySrtR_z_Q2971Types_00022C17_crtopid), 0);
    EXPECT_EQ(Out.Take(), "Array value should start with (:\n");
  }
  EXPECT_EQ(T.First, nullptr);
  EXPECT_TRUE(xEq_SDL_PId_NULL(&T.Data));
  yFree_z_Q2971Types_00022C17_crtopid(&T);
}

TEST_F(CRToPIdTest, ReadingTakesItemsInOrderAndARepeatedIndexOverwrites) {
  const std::string S = PIdText(Self()), E = PIdText(Env());
  struct Case {
    std::string Text;
    std::string Written;
  };
  const Case Cases[] = {
      {"(: (others:null), (3:" + S + "), (-1:" + E + ") :)",
       "(: (others:null), (3:" + S + "), (-1:" + E + ") :)"},
      {"(: others:null (3:" + S + ") (-1:" + E + "), :)",
       "(: (others:null), (3:" + S + "), (-1:" + E + ") :)"},
      {"(: others:null, 3:null, 5:null :)", "(: (others:null), (3:null), (5:null) :)"},
      {"(: (others:null), :)", "(: (others:null) :)"},
      {"(: (others:null), (3:null), (3:" + S + ") :)", "(: (others:null), (3:" + S + ") :)"},
      {"(: (others:" + E + ") :)", "(: (others:" + E + ") :)"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Table T{};
    {
      TextInput In(C.Text);
      EXPECT_EQ(xReadSort(&T, &ySrtR_z_Q2971Types_00022C17_crtopid), 1);
    }
    EXPECT_EQ(T.IsAssigned, 1);
    EXPECT_EQ(Text(T), C.Written);
    yFree_z_Q2971Types_00022C17_crtopid(&T);
  }
}

TEST_F(CRToPIdTest, LookUpAndModify) {
  Held T(Null());
  // A call reference never entered: the default, no error, no entry.
  Output Out;
  EXPECT_TRUE(Same(yExtr_z_Q2971Types_00022C17_crtopid(T.V, 9), Null()));
  EXPECT_EQ(Out.Take(), "");
  EXPECT_EQ(T.V.First, nullptr);
  // Modify of an absent index appends an entry holding the default.
  SDL_PId *At = yAddr_z_Q2971Types_00022C17_crtopid(&T.V, 7);
  EXPECT_TRUE(xEq_SDL_PId_NULL(At));
  ASSERT_NE(T.V.First, nullptr);
  EXPECT_EQ(T.V.First, T.V.Last);
  // Asked again, the same element; others are appended behind.
  EXPECT_EQ(yAddr_z_Q2971Types_00022C17_crtopid(&T.V, 7), At);
  *yAddr_z_Q2971Types_00022C17_crtopid(&T.V, 2) = Self();
  *yAddr_z_Q2971Types_00022C17_crtopid(&T.V, 0) = Env();
  EXPECT_EQ(Entries(T.V), (std::vector<std::pair<SDL_Integer, std::string>>{
                              {7, "null"}, {2, PIdText(Self())}, {0, PIdText(Env())}}));
  EXPECT_TRUE(Same(yExtr_z_Q2971Types_00022C17_crtopid(T.V, 2), Self()));
  EXPECT_TRUE(Same(yExtr_z_Q2971Types_00022C17_crtopid(T.V, 0), Env()));
  // The entry holding the default does not count for equality.
  Held U(Null(), {{0, Env()}, {2, Self()}});
  EXPECT_TRUE(yEq_z_Q2971Types_00022C17_crtopid(T.V, U.V));
}

TEST_F(CRToPIdTest, EqualityOverDefaultsAndEntriesInAnyOrder) {
  struct Case {
    SDL_PId OthersA;
    std::initializer_list<std::pair<SDL_Integer, SDL_PId>> A;
    SDL_PId OthersB;
    std::initializer_list<std::pair<SDL_Integer, SDL_PId>> B;
    bool Equal;
  };
  const Case Cases[] = {
      {Null(), {}, Null(), {}, true},
      {Null(), {}, Env(), {}, false},
      {Null(), {{1, Self()}, {2, Env()}}, Null(), {{2, Env()}, {1, Self()}}, true},
      {Null(), {{1, Self()}, {4, Null()}}, Null(), {{1, Self()}}, true},
      {Null(), {{1, Self()}}, Null(), {{1, Env()}}, false},
      {Null(), {{1, Self()}}, Null(), {}, false},
      {Null(), {}, Null(), {{1, Self()}}, false},
      {Env(), {{1, Env()}}, Env(), {}, true},
  };
  int Row = 0;
  for (const Case &C : Cases) {
    SCOPED_TRACE(Row++);
    Held A(C.OthersA, C.A), B(C.OthersB, C.B);
    EXPECT_EQ(yEq_z_Q2971Types_00022C17_crtopid(A.V, B.V) != 0, C.Equal);
    EXPECT_EQ(yEq_z_Q2971Types_00022C17_crtopid(B.V, A.V) != 0, C.Equal);
  }
}

TEST_F(CRToPIdTest, AssignmentPrunesTakesTemporariesOverAndCopiesHeldTables) {
  // Entries that all hold the default leave no entry.
  Held T(Null(), {{1, Null()}, {2, Null()}});
  Held Source(Null(), {{5, Null()}, {6, Null()}});
  yAss_z_Q2971Types_00022C17_crtopid(&T.V, Source.V, 0);
  EXPECT_EQ(T.V.First, nullptr);
  EXPECT_EQ(T.V.Last, nullptr);
  // To itself: the nodes and their order stay, the defaults go.
  Held S(Null(), {{3, Self()}, {1, Null()}, {2, Env()}, {4, Null()}});
  auto *First = S.V.First;
  yAss_z_Q2971Types_00022C17_crtopid(&S.V, S.V, 0);
  EXPECT_EQ(S.V.First, First);
  EXPECT_EQ(Entries(S.V), (std::vector<std::pair<SDL_Integer, std::string>>{{3, PIdText(Self())},
                                                                            {2, PIdText(Env())}}));
  EXPECT_EQ(S.V.Last->Index, 2);
  EXPECT_EQ(S.V.IsAssigned, 1);
  // A temporary's entries are taken over in modes 0 and 1, copied in mode 2.
  for (int Mode : {0, 1, 2}) {
    SCOPED_TRACE(Mode);
    Held Target(Null());
    Table Tmp = yMake_z_Q2971Types_00022C17_crtopid(Null());
    *yAddr_z_Q2971Types_00022C17_crtopid(&Tmp, 8) = Self();
    yAss_z_Q2971Types_00022C17_crtopid(&Target.V, Tmp, Mode);
    EXPECT_EQ(Target.V.First == Tmp.First, Mode != 2);
    EXPECT_EQ(Target.V.IsAssigned, 1);
    EXPECT_TRUE(Same(yExtr_z_Q2971Types_00022C17_crtopid(Target.V, 8), Self()));
    if (Mode == 2) yFree_z_Q2971Types_00022C17_crtopid(&Tmp);
  }
  // A held table is copied: the two are apart afterwards.
  Held Copy(Env());
  yAss_z_Q2971Types_00022C17_crtopid(&Copy.V, S.V, 0);
  EXPECT_NE(Copy.V.First, S.V.First);
  EXPECT_TRUE(xEq_SDL_PId_NULL(&Copy.V.Data));
  *yAddr_z_Q2971Types_00022C17_crtopid(&Copy.V, 3) = Null();
  EXPECT_TRUE(Same(yExtr_z_Q2971Types_00022C17_crtopid(S.V, 3), Self()));
}

TEST_F(CRToPIdTest, ReleasedEntriesAreTakenAgainFromTheFreeList) {
  Held T(Null(), {{1, Self()}, {2, Env()}});
  auto *Released = T.V.First;
  const size_t Avail = AvailCount();
  yAss_z_Q2971Types_00022C17_crtopid(&T.V, yMake_z_Q2971Types_00022C17_crtopid(Null()), 0);
  EXPECT_EQ(T.V.First, nullptr);
  EXPECT_EQ(AvailCount(), Avail + 2);
  EXPECT_EQ(yAvail_z_Q2971Types_00022C17_crtopid, Released);
  *yAddr_z_Q2971Types_00022C17_crtopid(&T.V, 9) = Self();
  EXPECT_EQ(T.V.First, Released);
  EXPECT_EQ(AvailCount(), Avail + 1);
  // A temporary operand of equality or extract is released.
  Table Tmp = yMake_z_Q2971Types_00022C17_crtopid(Null());
  *yAddr_z_Q2971Types_00022C17_crtopid(&Tmp, 4) = Env();
  auto *TmpEntry = Tmp.First;
  EXPECT_TRUE(Same(yExtr_z_Q2971Types_00022C17_crtopid(Tmp, 4), Env()));
  EXPECT_EQ(yAvail_z_Q2971Types_00022C17_crtopid, TmpEntry);
  Tmp = yMake_z_Q2971Types_00022C17_crtopid(Null());
  *yAddr_z_Q2971Types_00022C17_crtopid(&Tmp, 4) = Env();
  EXPECT_FALSE(yEq_z_Q2971Types_00022C17_crtopid(Tmp, T.V));
  EXPECT_EQ(yAvail_z_Q2971Types_00022C17_crtopid, TmpEntry);
  EXPECT_EQ(T.V.First, Released) << "the held operand keeps its entries";
}

TEST_F(CRToPIdTest, ALongTableIsWrittenUpToTheTextLimit) {
  Held T(Null());
  for (SDL_Integer Cr = 0; Cr < 600; ++Cr) *yAddr_z_Q2971Types_00022C17_crtopid(&T.V, Cr) = Null();
  const std::string Written = Text(T.V);
  EXPECT_EQ(Written.size(), 4999u);
  EXPECT_EQ(Written.substr(Written.size() - 3), "...");
  EXPECT_EQ(Written.substr(0, 20), "(: (others:null), (0");
}

} // namespace

// A walk from entry to entry (xGArrayNextIndex, asked with the index it
// stands at) gets at each step what a search of all the entries gives, and
// the look-up and modify of the index it stands at give that index's entry,
// also after a change; in between, entries are entered, ended (set to null and pruned), a table
// is replaced by a copy of another, and more tables are walked in turn than
// are ordered at once.
TEST_F(CRToPIdTest, AWalkFromEntryToEntryGetsWhatASearchGetsWhateverChangesBetweenItsSteps) {
  std::mt19937 Random(2971);
  auto Below = [&](uint32_t N) { return static_cast<SDL_Integer>(Random() % N); };
  const SDL_PId Calls[] = {Self(), Env()};
  const SDL_Integer Maxes[] = {300, 1100, 2147483647};
  struct Walk {
    SDL_Integer At = 0, Max = 0;
  };
  std::vector<std::unique_ptr<Held>> Tables;
  std::vector<Walk> Walks(12);
  for (Walk &W : Walks) {
    Tables.push_back(std::make_unique<Held>(Null()));
    for (int E = 0; E < 200; ++E)
      *yAddr_z_Q2971Types_00022C17_crtopid(&Tables.back()->V, Below(1000)) = Calls[E % 2];
    W.Max = Maxes[Below(3)];
  }
  for (int Step = 0; Step < 20000; ++Step) {
    // Mostly one table walked on with no change, for a while.
    const size_t T = Step % 40 < 30 ? 0 : static_cast<size_t>(Below(Walks.size()));
    Table &V = Tables[T]->V;
    switch (Step % 40 < 30 ? 9 : Below(10)) {
      case 0:
      case 1:
        *yAddr_z_Q2971Types_00022C17_crtopid(&V, Below(1200)) = Calls[Step % 2];
        break;
      case 2:
      case 3:
        if (V.First != nullptr) {
          auto *E = V.First;
          for (SDL_Integer K = Below(200); K > 0 && E->Suc != nullptr; --K) E = E->Suc;
          *yAddr_z_Q2971Types_00022C17_crtopid(&V, E->Index) = Null();
          yAss_z_Q2971Types_00022C17_crtopid(&V, V, 0);
        }
        break;
      case 4:
        yAss_z_Q2971Types_00022C17_crtopid(&V, Tables[Below(Walks.size())]->V, 0);
        break;
      default:
        break;
    }
    Walk &W = Walks[T];
    SCOPED_TRACE(testing::Message() << "step " << Step << ", table " << T << " at " << W.At);
    // The index it stands at, after the change, as its step's body would.
    SDL_PId Here = V.Data;
    for (auto *E = V.First; E != nullptr; E = E->Suc)
      if (E->Index == W.At) Here = E->Data;
    EXPECT_TRUE(Same(yExtr_z_Q2971Types_00022C17_crtopid(V, W.At), Here));
    SDL_Integer Want = 0, Got = 0;
    decltype(V.First) Entry = nullptr;
    for (auto *E = V.First; E != nullptr; E = E->Suc)
      if (E->Index > W.At && E->Index <= W.Max && (Entry == nullptr || E->Index < Want)) {
        Want = E->Index;
        Entry = E;
      }
    const bool Found =
        xGArrayNextIndex(&ySrtR_z_Q2971Types_00022C17_crtopid, &V, W.At, W.Max, &Got);
    ASSERT_EQ(Found, Entry != nullptr);
    if (!Found) {
      W = {Below(50), Maxes[Below(3)]};
      continue;
    }
    ASSERT_EQ(Got, Want);
    EXPECT_TRUE(Same(yExtr_z_Q2971Types_00022C17_crtopid(V, Got), Entry->Data));
    EXPECT_EQ(yAddr_z_Q2971Types_00022C17_crtopid(&V, Got), &Entry->Data);
    W.At = Got;
  }
}

// A walk that lets entries go as it goes, as the reset of the calls does
// (the entry it stands at set to null and dropped, xGArrayDropOthers), gets
// at each step what a search of all the entries gives, and every table
// keeps exactly the entries it should, its last one included. In between,
// entries are entered ahead of the walk and behind it (also at indexes that
// have gone), entries other than the one it stands at are dropped (the one
// before it and the one after it too), a drop of an entry that holds a call
// or of an absent index changes nothing, and more tables are walked in turn
// than are ordered at once.
TEST_F(CRToPIdTest, AWalkThatDropsEntriesAsItGoesGetsWhatASearchGets) {
  std::mt19937 Random(2931);
  auto Below = [&](uint32_t N) { return static_cast<SDL_Integer>(Random() % N); };
  const SDL_PId Calls[] = {Self(), Env()};
  const SDL_Integer Maxes[] = {700, 2147483647};
  struct Walk {
    SDL_Integer At = 0, Max = 0;
    std::map<SDL_Integer, int> Model; // index: the call it holds
  };
  std::vector<std::unique_ptr<Held>> Tables;
  std::vector<Walk> Walks(11);
  auto Enter = [&](Walk &W, Table &V, SDL_Integer Cr) {
    const int C = Below(2);
    *yAddr_z_Q2971Types_00022C17_crtopid(&V, Cr) = Calls[C];
    W.Model[Cr] = C;
  };
  auto Drop = [&](Walk &W, Table &V, SDL_Integer Cr) {
    *yAddr_z_Q2971Types_00022C17_crtopid(&V, Cr) = Null();
    xGArrayDropOthers(&ySrtR_z_Q2971Types_00022C17_crtopid, &V, &Cr);
    W.Model.erase(Cr);
  };
  for (Walk &W : Walks) {
    Tables.push_back(std::make_unique<Held>(Null()));
    W.Max = Maxes[Below(2)];
  }
  size_t Focus = 0;
  for (int Step = 0; Step < 30000; ++Step) {
    // One table walked on for a while, the others now and then.
    if (Step % 500 == 0) Focus = static_cast<size_t>(Below(Walks.size()));
    const size_t T = Step % 10 < 8 ? Focus : static_cast<size_t>(Below(Walks.size()));
    Walk &W = Walks[T];
    Table &V = Tables[T]->V;
    SCOPED_TRACE(testing::Message() << "step " << Step << ", table " << T << " at " << W.At);
    if (W.Model.size() < 10)
      for (int E = 0; E < 300; ++E) Enter(W, V, Below(1000));
    // The entry the walk stands at ends, mostly, as each call of a reset.
    if (W.Model.count(W.At) != 0 && Below(10) < 8) Drop(W, V, W.At);
    const auto Ahead = W.Model.upper_bound(W.At);
    switch (Below(12)) {
      case 0:
        Enter(W, V, W.At + 1 + Below(40)); // ahead, maybe where an entry went
        break;
      case 1:
        Enter(W, V, Below(W.At + 1)); // behind, or where the walk stands
        break;
      case 2:
        if (Ahead != W.Model.end()) Drop(W, V, Ahead->first);
        break;
      case 3:
        if (Ahead != W.Model.begin()) Drop(W, V, std::prev(Ahead)->first);
        break;
      case 4:
        if (!W.Model.empty()) {
          auto E = W.Model.begin();
          std::advance(E, Below(static_cast<uint32_t>(W.Model.size())));
          Drop(W, V, E->first);
        }
        break;
      case 5: {
        // Neither an entry that holds a call nor an absent index goes.
        const SDL_Integer Cr = Below(1100);
        xGArrayDropOthers(&ySrtR_z_Q2971Types_00022C17_crtopid, &V, &Cr);
        break;
      }
      default:
        break;
    }
    std::map<SDL_Integer, int> Chain;
    decltype(V.First) Last = nullptr;
    for (auto *E = V.First; E != nullptr; Last = E, E = E->Suc) {
      ASSERT_EQ(Chain.count(E->Index), 0u) << E->Index;
      Chain[E->Index] = Same(E->Data, Calls[0]) ? 0 : Same(E->Data, Calls[1]) ? 1 : -1;
    }
    ASSERT_EQ(Chain, W.Model);
    ASSERT_EQ(V.Last, Last);
    const auto Want = W.Model.upper_bound(W.At);
    SDL_Integer Got = 0;
    const bool Found =
        xGArrayNextIndex(&ySrtR_z_Q2971Types_00022C17_crtopid, &V, W.At, W.Max, &Got);
    ASSERT_EQ(Found, Want != W.Model.end() && Want->first <= W.Max);
    if (!Found) {
      W.At = Below(50);
      W.Max = Maxes[Below(2)];
      continue;
    }
    ASSERT_EQ(Got, Want->first);
    EXPECT_TRUE(Same(yExtr_z_Q2971Types_00022C17_crtopid(V, Got), Calls[Want->second]));
    EXPECT_TRUE(Same(*yAddr_z_Q2971Types_00022C17_crtopid(&V, Got), Calls[Want->second]));
    W.At = Got;
  }
}

// The orders of a few tables walked in turn, a step of each after the
// other, are all kept: each walk goes through its table's whole chain twice
// (its first step searches it, and its second step or the first entry it
// lets go orders it) and takes every other step from the order, for one,
// two and three tables, whether the walks only step on or let each entry
// go as they go (the reset of the calls). Each step still gives the next
// index in ascending order.
TEST_F(CRToPIdTest, TablesWalkedInTurnKeepTheirOrders) {
  xSortFamily &Family = *ySrtR_z_Q2971Types_00022C17_crtopid.Family;
  constexpr int Entries = 400;
  std::mt19937 Random(58);
  for (const bool Drops : {false, true}) {
    for (const size_t Count : {1u, 2u, 3u}) {
      SCOPED_TRACE(testing::Message()
                   << Count << " tables walked in turn" << (Drops ? ", each entry let go" : ""));
      std::vector<std::unique_ptr<Held>> Tables;
      std::vector<std::vector<SDL_Integer>> Indexes(Count);
      for (size_t T = 0; T < Count; ++T) {
        Tables.push_back(std::make_unique<Held>(Null()));
        for (int E = 0; E < Entries; ++E)
          Indexes[T].push_back(static_cast<SDL_Integer>(E * Count + T + 1));
        std::shuffle(Indexes[T].begin(), Indexes[T].end(), Random);
        for (SDL_Integer Cr : Indexes[T])
          *yAddr_z_Q2971Types_00022C17_crtopid(&Tables[T]->V, Cr) = Self();
        std::sort(Indexes[T].begin(), Indexes[T].end());
      }
      const uint64_t Before = Family.WalkPasses;
      std::vector<SDL_Integer> At(Count, 0);
      for (size_t Step = 0; Step < static_cast<size_t>(Entries); ++Step) {
        for (size_t T = 0; T < Count; ++T) {
          Table &V = Tables[T]->V;
          SDL_Integer Next = 0;
          ASSERT_TRUE(
              xGArrayNextIndex(&ySrtR_z_Q2971Types_00022C17_crtopid, &V, At[T], 2147483647, &Next));
          ASSERT_EQ(Next, Indexes[T][Step]) << "table " << T << ", step " << Step;
          At[T] = Next;
          if (Drops) {
            *yAddr_z_Q2971Types_00022C17_crtopid(&V, Next) = Null();
            xGArrayDropOthers(&ySrtR_z_Q2971Types_00022C17_crtopid, &V, &Next);
          }
        }
      }
      for (size_t T = 0; T < Count; ++T) {
        SDL_Integer Next = 0;
        EXPECT_FALSE(xGArrayNextIndex(&ySrtR_z_Q2971Types_00022C17_crtopid, &Tables[T]->V, At[T],
                                      2147483647, &Next));
        if (Drops) {
          EXPECT_EQ(Tables[T]->V.First, nullptr);
        }
      }
      EXPECT_EQ(Family.WalkPasses - Before, 2 * Count);
    }
  }
}
