// The string family (SEQUENCE OF) by position: Extract, Modify, SubString,
// concatenation and Length at the first, the last, a middle and positions
// out of range, on a list walked by position before and after it changes;
// and the in-place forms of concatenation and SubString against the
// assignments of the operators' results. The sanitizer build checks that
// every node is released once and none is read after its release, and that
// a read past a node is found.
#include <functional>
#include <string>
#include <vector>

#include "kernel/krnos.h"
#include "kernel/layer/sortfamily.h"
#include "pred_test_support.h"

xPackageIdStruct yPacR_PositionTest = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "PositionTest"},
    .ModuleName = "PositionTest"};
#define YPACKAGE yPacR_PositionTest

YSTRING_TYPES(yPosInts, SDL_Integer)
YSTRING_DECL(yPosInts, SDL_Integer)
YSTRING(yPosInts, "PosInts", xSrtR_SDL_Integer)
YSTRING_FUNCS(yPosInts, SDL_Integer)

// Elements that own storage: a released node releases its text.
YSTRING_TYPES(yPosTexts, SDL_Charstring)
YSTRING_DECL(yPosTexts, SDL_Charstring)
YSTRING(yPosTexts, "PosTexts", xSrtR_SDL_Charstring)
YSTRING_FUNCS(yPosTexts, SDL_Charstring)

namespace {

using Ints = std::vector<int>;

yPosInts Temp(const Ints &Values) {
  yPosInts S = yEmptystring_yPosInts();
  for (int V : Values) S = yConcat_yPosInts(S, yMkString_yPosInts(V));
  return S;
}
yPosInts Held(const Ints &Values) {
  yPosInts S;
  yDef_yPosInts(&S);
  yAss_yPosInts(&S, Temp(Values), 0);
  return S;
}
// The lists of the tests are short: a chain longer than this has a cycle,
// which a walk along it reports instead of following for ever.
constexpr size_t kMostNodes = 100;

// The elements along the links.
Ints Along(const yPosInts &S) {
  Ints R;
  for (auto *N = S.First; N != nullptr; N = N->Suc) {
    if (R.size() == kMostNodes) {
      ADD_FAILURE() << "the list's chain runs in a cycle";
      break;
    }
    R.push_back(N->Data);
  }
  return R;
}

class StringPositions : public PredefinedTest {};

// What the operators give by position on a list of Values: for each
// position asked, the element and the report that comes with it.
struct Answer {
  int Element;
  std::string Printed;
  bool operator==(const Answer &) const = default;
};
void PrintTo(const Answer &A, std::ostream *Out) { *Out << A.Element << " [" << A.Printed << "]"; }

constexpr const char *kExtract = "Extract in string sort";
constexpr const char *kModify = "Modify of component of string sort";
constexpr const char *kSub = "SubString in string sort";
constexpr const char *kEmpty = "String is empty. Returns default value";
constexpr const char *kAbove = "Index > string length. Index set to 1";
constexpr const char *kBelow = "Index <= 0. Index set to 1";
constexpr const char *kSubReasons[] = {"Length is zero", "Start is less than or equal to zero",
                                       "SubLength is less than or equal to zero",
                                       "Start+Substring-1 length is greater than string length"};

// The report of the operator Op that Printed holds, as "Op: reason" (the
// report's context after it left out), or all of Printed when it holds
// none of the operator's reports; "" for nothing printed.
std::string ReportIn(const std::string &Printed, const char *Op) {
  if (Printed.empty()) return "";
  for (const char *Reason : {kEmpty, kAbove, kBelow})
    if (Printed.find(yOpReport(Op, Reason)) != std::string::npos)
      return std::string(Op) + ": " + Reason;
  for (const char *Reason : kSubReasons)
    if (Printed.find(yOpReport(Op, Reason)) != std::string::npos)
      return std::string(Op) + ": " + Reason;
  return Printed;
}
std::string Report(const char *Op, const char *Reason) {
  return Reason == nullptr ? std::string() : std::string(Op) + ": " + Reason;
}

// The answers for the positions of a list of Values, as the operators give
// them: 1 to n in order (a walk), then n - 1, a middle one, n + 1, 0 and
// -5; an empty list reports at every position and gives the default.
struct Asked {
  SDL_Integer Index;
  Answer Extract, Modify;
  bool operator==(const Asked &) const = default;
};
void PrintTo(const Asked &A, std::ostream *Out) {
  *Out << "at " << A.Index << ": extract ";
  PrintTo(A.Extract, Out);
  *Out << ", modify ";
  PrintTo(A.Modify, Out);
}
std::vector<Asked> Expected(const Ints &Values) {
  const int N = static_cast<int>(Values.size());
  std::vector<SDL_Integer> At;
  for (int I = 1; I <= N; ++I) At.push_back(I);
  for (SDL_Integer I : {N - 1, (N + 1) / 2, N + 1, 0, -5}) At.push_back(I);
  std::vector<Asked> R;
  for (SDL_Integer I : At) {
    const char *Reason = N == 0 ? kEmpty : I > N ? kAbove : I <= 0 ? kBelow : nullptr;
    const int E = N == 0 ? 0 : Values[Reason == nullptr ? I - 1 : 0];
    R.push_back({I, {E, Report(kExtract, Reason)}, {E, Report(kModify, Reason)}});
  }
  return R;
}

// Every position of the held S asked in the order Expected gives, by
// Extract and by Modify (which writes nothing back), each with its report.
std::vector<Asked> Ask(yPosInts &S) {
  const int N = S.Length;
  std::vector<Asked> R;
  for (const Asked &E : Expected(Along(S))) {
    Asked A{E.Index, {}, {}};
    xSysD.ErrorPending = 0;
    A.Extract.Printed =
        ReportIn(yCapture([&] { A.Extract.Element = yExtr_yPosInts(S, E.Index); }), kExtract);
    xSysD.ErrorPending = 0;
    A.Modify.Printed =
        ReportIn(yCapture([&] { A.Modify.Element = *yAddr_yPosInts(&S, E.Index); }), kModify);
    R.push_back(A);
  }
  xSysD.ErrorPending = 0;
  EXPECT_EQ(S.Length, N);
  return R;
}

// SubString (1, n), (2, n - 1), (n, 1) and the three refusals; their
// elements and reports.
struct SubAnswer {
  Ints Elements;
  std::string Printed;
  bool operator==(const SubAnswer &) const = default;
};
void PrintTo(const SubAnswer &A, std::ostream *Out) {
  *Out << ::testing::PrintToString(A.Elements) << " [" << A.Printed << "]";
}
std::vector<SubAnswer> Subs(const yPosInts &S) {
  const int N = S.Length;
  const struct {
    SDL_Integer Start, Length;
  } Asks[] = {{1, N}, {2, N - 1}, {N, 1}, {0, 1}, {N, 2}, {1, 0}};
  std::vector<SubAnswer> R;
  for (const auto &A : Asks) {
    SubAnswer Got;
    xSysD.ErrorPending = 0;
    Got.Printed = ReportIn(yCapture([&] {
                             yPosInts T = ySubString_yPosInts(S, A.Start, A.Length);
                             Got.Elements = Along(T);
                             yFree_yPosInts(&T);
                           }),
                           kSub);
    R.push_back(Got);
  }
  xSysD.ErrorPending = 0;
  return R;
}
std::vector<SubAnswer> ExpectedSubs(const Ints &V) {
  const int N = static_cast<int>(V.size());
  if (N == 0) {
    const SubAnswer Zero{{}, Report(kSub, "Length is zero")};
    return {Zero, Zero, Zero, Zero, Zero, Zero};
  }
  const SubAnswer NoLength{{}, Report(kSub, "SubLength is less than or equal to zero")};
  return {{V, ""},
          N >= 2 ? SubAnswer{Ints(V.begin() + 1, V.end()), ""} : NoLength,
          {{V.back()}, ""},
          {{}, Report(kSub, "Start is less than or equal to zero")},
          {{}, Report(kSub, "Start+Substring-1 length is greater than string length")},
          NoLength};
}

// A list of 1 to 7 entries walked by position (so that the last position
// reached is remembered), then changed; every operator by position then
// gives what the changed list's elements say, before and after a second
// walk. The changes: appending, the removals the tables make (the first,
// the last, one in the middle as tmp1 // tmp2), an assignment of another
// list (whose nodes come back from the free list), a change of an element
// through Modify, an emptying and a list built again from nothing.
TEST_F(StringPositions, TheOperatorsByPositionGiveTheListsElementsAcrossChanges) {
  struct Case {
    const char *What;
    Ints Before;
    SDL_Integer WalkedTo; // the walk before the change stops here
    std::function<void(yPosInts &)> Change;
    Ints After;
  };
  const Ints Seven = {10, 20, 30, 40, 50, 60, 70};
  const Case Cases[] = {
      {"nothing changed", Seven, 7, [](yPosInts &) {}, Seven},
      {"s := s // MkString(80)",
       Seven,
       7,
       [](yPosInts &S) { yAss_yPosInts(&S, yConcat_yPosInts(S, yMkString_yPosInts(80)), 0); },
       {10, 20, 30, 40, 50, 60, 70, 80}},
      {"s := s // MkString(80) in place",
       Seven,
       7,
       [](yPosInts &S) { yConcatInto_yPosInts(&S, yMkString_yPosInts(80)); },
       {10, 20, 30, 40, 50, 60, 70, 80}},
      {"s := s // s in place",
       {1, 2, 3},
       2,
       [](yPosInts &S) { yConcatInto_yPosInts(&S, S); },
       {1, 2, 3, 1, 2, 3}},
      {"s appended to itself",
       {1, 2, 3},
       2,
       [](yPosInts &S) { yAppend_yPosInts(&S, S); },
       {1, 2, 3, 1, 2, 3}},
      {"the first removed in place",
       Seven,
       4,
       [](yPosInts &S) { ySubStringInto_yPosInts(&S, 2, S.Length - 1); },
       {20, 30, 40, 50, 60, 70}},
      {"the first removed by assignment",
       Seven,
       4,
       [](yPosInts &S) { yAss_yPosInts(&S, ySubString_yPosInts(S, 2, S.Length - 1), 0); },
       {20, 30, 40, 50, 60, 70}},
      {"the last removed in place (the walk there)",
       Seven,
       7,
       [](yPosInts &S) { ySubStringInto_yPosInts(&S, 1, S.Length - 1); },
       {10, 20, 30, 40, 50, 60}},
      {"the last removed by assignment",
       Seven,
       7,
       [](yPosInts &S) { yAss_yPosInts(&S, ySubString_yPosInts(S, 1, S.Length - 1), 0); },
       {10, 20, 30, 40, 50, 60}},
      {"the fourth removed as tmp1 // tmp2",
       Seven,
       4,
       [](yPosInts &S) {
         yPosInts T1 = ySubString_yPosInts(S, 1, 3), T2 = ySubString_yPosInts(S, 5, 3);
         yAss_yPosInts(&S, yConcat_yPosInts(T1, T2), 0);
       },
       {10, 20, 30, 50, 60, 70}},
      {"the fourth removed in place",
       Seven,
       4,
       [](yPosInts &S) { yRemoveInto_yPosInts(&S, 4); },
       {10, 20, 30, 50, 60, 70}},
      {"the first removed by its index in place",
       Seven,
       3,
       [](yPosInts &S) { yRemoveInto_yPosInts(&S, 1); },
       {20, 30, 40, 50, 60, 70}},
      {"the last removed by its index in place",
       Seven,
       7,
       [](yPosInts &S) { yRemoveInto_yPosInts(&S, 7); },
       {10, 20, 30, 40, 50, 60}},
      {"an index past the end removes nothing", Seven, 7,
       [](yPosInts &S) { yRemoveInto_yPosInts(&S, 8); }, Seven},
      {"a middle range kept in place",
       Seven,
       6,
       [](yPosInts &S) { ySubStringInto_yPosInts(&S, 3, 3); },
       {30, 40, 50}},
      {"another list assigned (its nodes from the free list)",
       Seven,
       5,
       [](yPosInts &S) {
         yAss_yPosInts(&S, Temp({7, 6, 5, 4, 3}), 0);
       },
       {7, 6, 5, 4, 3}},
      {"a held list assigned",
       Seven,
       5,
       [](yPosInts &S) {
         yPosInts Other = Held({1, 2});
         yAss_yPosInts(&S, Other, 0);
         yFree_yPosInts(&Other);
       },
       {1, 2}},
      {"an element changed through Modify",
       Seven,
       3,
       [](yPosInts &S) { *yAddr_yPosInts(&S, 5) = 55; },
       {10, 20, 30, 40, 55, 60, 70}},
      {"emptied", Seven, 6, [](yPosInts &S) { yAss_yPosInts(&S, yEmptystring_yPosInts(), 0); }, {}},
      {"emptied and built again",
       Seven,
       6,
       [](yPosInts &S) {
         yAss_yPosInts(&S, yEmptystring_yPosInts(), 0);
         for (int V : {9, 8, 7}) yConcatInto_yPosInts(&S, yMkString_yPosInts(V));
       },
       {9, 8, 7}},
      {"emptied and built again while another list takes a node",
       Seven,
       2,
       [](yPosInts &S) {
         yAss_yPosInts(&S, yEmptystring_yPosInts(), 0);
         yConcatInto_yPosInts(&S, yMkString_yPosInts(9));
         yPosInts Other = Held({0});
         yConcatInto_yPosInts(&S, yMkString_yPosInts(8));
         yConcatInto_yPosInts(&S, yMkString_yPosInts(7));
         yFree_yPosInts(&Other);
       },
       {9, 8, 7}},
      {"one element, its only one removed",
       {5},
       1,
       [](yPosInts &S) { yAss_yPosInts(&S, yEmptystring_yPosInts(), 0); },
       {}},
      {"two elements, the first removed in place",
       {5, 6},
       2,
       [](yPosInts &S) { ySubStringInto_yPosInts(&S, 2, 1); },
       {6}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    yPosInts S = Held(C.Before);
    EXPECT_EQ(Ask(S), Expected(C.Before));
    for (SDL_Integer I = 1; I <= C.WalkedTo; ++I) EXPECT_EQ(yExtr_yPosInts(S, I), C.Before[I - 1]);
    C.Change(S);
    ASSERT_EQ(Along(S), C.After);
    EXPECT_EQ(S.Length, static_cast<SDL_Integer>(C.After.size()));
    EXPECT_EQ(yLength_yPosInts(S), static_cast<SDL_Integer>(C.After.size()));
    EXPECT_EQ(S.Last == nullptr ? -1 : S.Last->Data, C.After.empty() ? -1 : C.After.back());
    for (int Pass = 0; Pass < 2; ++Pass) {
      SCOPED_TRACE(Pass == 0 ? "after the change" : "after a second walk");
      EXPECT_EQ(Ask(S), Expected(C.After));
      EXPECT_EQ(Subs(S), ExpectedSubs(C.After));
      // Concatenations with the list at either end.
      yPosInts Front = yConcat_yPosInts(yMkString_yPosInts(1), S);
      yPosInts Back = yConcat_yPosInts(S, yMkString_yPosInts(99));
      Ints F = {1}, B = C.After;
      F.insert(F.end(), C.After.begin(), C.After.end());
      B.push_back(99);
      EXPECT_EQ(Along(Front), F);
      EXPECT_EQ(Along(Back), B);
      yFree_yPosInts(&Front);
      yFree_yPosInts(&Back);
    }
    // A temporary copy is released by the operators that take it.
    EXPECT_EQ(yLength_yPosInts(Temp(C.After)), static_cast<SDL_Integer>(C.After.size()));
    if (!C.After.empty()) {
      EXPECT_EQ(yExtr_yPosInts(Temp(C.After), static_cast<SDL_Integer>(C.After.size())),
                C.After.back());
    }
    yFree_yPosInts(&S);
  }
}

// Two lists walked in turn, as a walk over a table that walks a second
// list at each of its steps does: each keeps its position, and a list that
// shares the first list's free list but not its nodes changes neither.
TEST_F(StringPositions, ListsWalkedInTurnEachGiveTheirOwnElements) {
  Ints A, B;
  for (int I = 1; I <= 40; ++I) A.push_back(I);
  for (int I = 1; I <= 12; ++I) B.push_back(100 + I);
  yPosInts SA = Held(A), SB = Held(B);
  for (SDL_Integer I = 1; I <= 40; ++I) {
    ASSERT_EQ(yExtr_yPosInts(SA, I), I);
    for (SDL_Integer J = 1; J <= 12; ++J) ASSERT_EQ(yExtr_yPosInts(SB, J), 100 + J);
    // A third list made and released at each step: its nodes come and go
    // through the free list the two others' nodes came from.
    yPosInts T = Held({7, 8});
    yFree_yPosInts(&T);
  }
  yFree_yPosInts(&SA);
  yFree_yPosInts(&SB);
}

// The in-place forms give the value, and the reports, of the assignment of
// the operator's result, on lists whose elements own storage.
yPosTexts Texts(const std::vector<std::string> &Values, bool HeldList) {
  yPosTexts S = yEmptystring_yPosTexts();
  for (const std::string &V : Values)
    S = yConcat_yPosTexts(S, yMkString_yPosTexts(yCs(V.c_str(), 'T')));
  if (!HeldList) return S;
  yPosTexts H;
  yDef_yPosTexts(&H);
  yAss_yPosTexts(&H, S, 0);
  return H;
}
std::vector<std::string> TextsOf(const yPosTexts &S) {
  std::vector<std::string> R;
  for (auto *N = S.First; N != nullptr; N = N->Suc) {
    if (R.size() == kMostNodes) {
      ADD_FAILURE() << "the list's chain runs in a cycle";
      break;
    }
    R.push_back(yChars(N->Data));
  }
  return R;
}

TEST_F(StringPositions, InPlaceFormsGiveTheAssignmentsValueAndReports) {
  using Words = std::vector<std::string>;
  const Words Five = {"a", "b", "c", "d", "e"};
  struct SubCase {
    Words Before;
    SDL_Integer Start, Length;
  };
  const SubCase Subs[] = {
      {Five, 2, 4}, {Five, 1, 4}, {Five, 1, 5}, {Five, 3, 1}, {Five, 2, 2},  {Five, 5, 1},
      {Five, 0, 2}, {Five, 2, 0}, {Five, 4, 3}, {{}, 1, 1},   {{"x"}, 1, 1},
  };
  for (const SubCase &C : Subs) {
    SCOPED_TRACE(std::to_string(C.Start) + ", " + std::to_string(C.Length) + " of " +
                 std::to_string(C.Before.size()));
    yPosTexts ByAssignment = Texts(C.Before, true), InPlace = Texts(C.Before, true);
    // Walked to the end first, as the tables are before a removal.
    for (SDL_Integer I = 1; I <= InPlace.Length; ++I) (void)yExtr_yPosTexts(InPlace, I);
    xSysD.ErrorPending = 0;
    const std::string Wanted = yCapture([&] {
      yAss_yPosTexts(&ByAssignment, ySubString_yPosTexts(ByAssignment, C.Start, C.Length), 0);
    });
    xSysD.ErrorPending = 0;
    const std::string Got =
        yCapture([&] { ySubStringInto_yPosTexts(&InPlace, C.Start, C.Length); });
    xSysD.ErrorPending = 0;
    EXPECT_EQ(Got, Wanted);
    EXPECT_EQ(TextsOf(InPlace), TextsOf(ByAssignment));
    EXPECT_EQ(InPlace.Length, ByAssignment.Length);
    EXPECT_EQ(InPlace.IsAssigned, ByAssignment.IsAssigned);
    EXPECT_EQ(InPlace.Last == nullptr, ByAssignment.Last == nullptr);
    if (InPlace.Last != nullptr) {
      EXPECT_EQ(yChars(InPlace.Last->Data), TextsOf(InPlace).back());
    }
    yFree_yPosTexts(&InPlace);
    yFree_yPosTexts(&ByAssignment);
  }

  // An element between the first and the last removed in place, against
  // the concatenation of the two parts around it.
  for (SDL_Integer Index = 2; Index <= 4; ++Index) {
    SCOPED_TRACE("removed: " + std::to_string(Index));
    yPosTexts ByAssignment = Texts(Five, true), InPlace = Texts(Five, true);
    for (SDL_Integer I = 1; I <= Index; ++I) (void)yExtr_yPosTexts(InPlace, I);
    yAss_yPosTexts(&ByAssignment,
                   yConcat_yPosTexts(ySubString_yPosTexts(ByAssignment, 1, Index - 1),
                                     ySubString_yPosTexts(ByAssignment, Index + 1, 5 - Index)),
                   0);
    yRemoveInto_yPosTexts(&InPlace, Index);
    EXPECT_EQ(TextsOf(InPlace), TextsOf(ByAssignment));
    EXPECT_EQ(InPlace.Length, ByAssignment.Length);
    EXPECT_EQ(yChars(InPlace.Last->Data), TextsOf(ByAssignment).back());
    yFree_yPosTexts(&InPlace);
    yFree_yPosTexts(&ByAssignment);
  }

  struct ConcatCase {
    const char *What;
    Words Target, Added;
    bool AddedHeld; // else a temporary
  };
  const ConcatCase Concats[] = {
      {"a temporary appended", {"a", "b"}, {"c"}, false},
      {"a held list appended", {"a", "b"}, {"c", "d"}, true},
      {"to an empty list", {}, {"c"}, false},
      {"a held list to an empty list", {}, {"c"}, true},
      {"an empty list appended", {"a"}, {}, false},
      {"both empty", {}, {}, true},
  };
  for (const ConcatCase &C : Concats) {
    SCOPED_TRACE(C.What);
    yPosTexts ByAssignment = Texts(C.Target, true), InPlace = Texts(C.Target, true);
    yPosTexts A1 = Texts(C.Added, C.AddedHeld), A2 = Texts(C.Added, C.AddedHeld);
    yAss_yPosTexts(&ByAssignment, yConcat_yPosTexts(ByAssignment, A1), 0);
    yConcatInto_yPosTexts(&InPlace, A2);
    EXPECT_EQ(TextsOf(InPlace), TextsOf(ByAssignment));
    EXPECT_EQ(InPlace.Length, ByAssignment.Length);
    EXPECT_EQ(InPlace.IsAssigned, ByAssignment.IsAssigned);
    if (C.AddedHeld) {
      // A held list appended is copied: it keeps its own nodes and texts.
      EXPECT_EQ(TextsOf(A2), C.Added);
      size_t Steps = 0;
      for (auto *N = InPlace.First; N != nullptr && Steps < kMostNodes; N = N->Suc, ++Steps)
        for (auto *M = A2.First; M != nullptr; M = M->Suc) ASSERT_NE(N, M);
      yFree_yPosTexts(&A1);
      yFree_yPosTexts(&A2);
    }
    yFree_yPosTexts(&InPlace);
    yFree_yPosTexts(&ByAssignment);
  }
}

#if QRV_ASAN
// Under AddressSanitizer every node of a list sort is a block of its own: a
// read one byte past a node's end is reported, where in a block of nodes
// it would land in the node made after it and pass unseen. Each node of a
// list made one element after the other is tried.
TEST(ListNodesTest, AReadPastANodeIsFoundUnderAddressSanitizer) {
  yPosInts S = Held({1, 2, 3});
  const size_t Size = yFam_yPosInts.NodeSize;
  auto ReadPast = [Size](const void *Node) {
    const volatile char *Past = static_cast<const char *>(Node) + Size;
    static_cast<void>(*Past);
  };
  size_t Nodes = 0;
  for (auto *N = S.First; N != nullptr && Nodes < kMostNodes; N = N->Suc, ++Nodes)
    EXPECT_DEATH(ReadPast(N), "AddressSanitizer: heap-buffer-overflow");
  EXPECT_EQ(Nodes, 3u);
  yFree_yPosInts(&S);
}
#endif

} // namespace
