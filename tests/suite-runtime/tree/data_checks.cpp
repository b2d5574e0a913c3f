/*
 * Gives the suites' data tests one way to load a suite, look things up in it and compare it with
 * expected tables. A test first gets its Suite from loadOrStop and passes it to the lookups and
 * checks, which hand back references and pointers into it, so the LoadResult behind it must
 * outlive them. A failed lookup records a failure and aborts the process, which lets the checks
 * use its result untested. The checks report mismatches through GoogleTest, and an ASSERT inside
 * one leaves that check but not the test that called it.
 */
#include "data_checks.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

using namespace suitedata;

namespace datachecks {

const Suite &loadOrStop(LoadResult &R, std::span<const SourceFile> Files) {
  // An R that already holds a suite or errors is not loaded again, so a caller with a static R
  // pays for the load once.
  if (!R.suite && R.errors.empty()) R = load(Files);
  if (!R.ok()) {
    std::string All;
    for (const Diagnostic &D : R.errors) All += D.text() + "\n";
    // ADD_FAILURE does not leave the function, and without a suite there is nothing to return a
    // reference to, hence the abort.
    ADD_FAILURE() << R.errors.size() << " faults in the data:\n" << All;
    std::abort();
  }
  return *R.suite;
}

const Tree &tree(const Suite &S, std::string_view Name) {
  const Tree *T = S.tree(Name);
  if (!T) {
    ADD_FAILURE() << "no tree " << Name;
    std::abort();
  }
  return *T;
}

const Row &row(const Suite &S, std::string_view Tree, int Nr) {
  // The parameter Tree hides the type of that name, so the type is written with its namespace.
  const suitedata::Tree &T = tree(S, Tree);
  for (const Row &R : T.rows)
    if (R.nr == Nr) return R;
  for (const std::string &L : T.locals)
    for (const Row &R : tree(S, L).rows)
      if (R.nr == Nr) return R;
  ADD_FAILURE() << Tree << " has no line " << Nr;
  std::abort();
}

// isalnum is undefined for negative values other than EOF, which a plain char can hold, hence the
// cast.
bool word(char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '_'; }

std::vector<std::string> after(const std::string &Text, const std::string &Prefix) {
  std::vector<std::string> V;
  for (size_t P = Text.find(Prefix); P != std::string::npos; P = Text.find(Prefix, P + 1)) {
    size_t B = P + Prefix.size(), E = B;
    while (E < Text.size() && word(Text[E])) ++E;
    // The word may be empty, so the result has one entry for each place found.
    V.push_back(Text.substr(B, E - B));
  }
  return V;
}

std::vector<const Group *> leaves(const Suite &S) {
  std::vector<const Group *> V;
  for (const Group &G : S.decls.groups)
    if (G.leaf) V.push_back(&G);
  return V;
}

void checkLeaves(const Suite &S, const char *Prefix, std::span<const Leaf> Expect, size_t Total) {
  std::vector<const Group *> L = leaves(S);
  ASSERT_EQ(L.size(), Expect.size());
  std::vector<std::string> List;
  for (size_t G = 0; G < L.size(); ++G) {
    SCOPED_TRACE(L[G]->name);
    EXPECT_EQ(L[G]->name, L[G]->parent + Expect[G].part);
    ASSERT_EQ(L[G]->members.size(), Expect[G].cases);
    for (size_t N = 0; N < L[G]->members.size(); ++N) {
      char Name[32];
      // The group number counts leaves only, from 1: the first case of the thirteenth leaf is
      // L3MU_13_01.
      std::snprintf(Name, sizeof Name, "%s_%02d_%02d", Prefix, static_cast<int>(G + 1),
                    static_cast<int>(N + 1));
      EXPECT_EQ(L[G]->members[N], Name);
      List.push_back(Name);
    }
  }
  ASSERT_EQ(S.decls.cases.size(), Total);
  std::vector<const Tree *> Cases = S.testCases();
  ASSERT_EQ(Cases.size(), Total);
  for (size_t I = 0; I < Cases.size(); ++I) EXPECT_EQ(Cases[I]->name, List[I]);
}

void checkLineTexts(const Suite &S, std::span<const LineText> Cases) {
  for (const LineText &C : Cases)
    EXPECT_EQ(row(S, C.tree, C.nr).lineText(), C.text) << C.tree << " line " << C.nr;
}

void checkLineRanges(const Suite &S, std::span<const LineRange> Cases) {
  for (const LineRange &C : Cases) {
    const Tree &T = tree(S, C.tree);
    EXPECT_EQ(T.rows.front().nr, C.first) << C.tree;
    EXPECT_EQ(T.rows.back().nr, C.last) << C.tree;
  }
}

std::set<int> anonNumbers(const Suite &S) {
  // The set drops duplicates, so its size and greatest number together show gaps: 140 numbers from
  // 0 up with 139 the greatest leave none out.
  std::set<int> Anons;
  auto note = [&](const std::vector<Component> &V) {
    for (const Component &C : V)
      if (C.anon >= 0) Anons.insert(C.anon);
  };
  for (const TypeDesc &T : S.types) {
    note(T.fields);
    note(T.alts);
    note(T.extras);
  }
  for (const LocalType &L : S.localTypes) note(L.fields);
  return Anons;
}

int checkLineNames(const Suite &S) {
  std::set<std::string> Pcos, Timers, Ptcs;
  for (const Pco &P : S.decls.pcos) Pcos.insert(P.name);
  for (const Pco &P : S.decls.cps) Pcos.insert(P.name);
  for (const Timer &T : S.decls.timers) Timers.insert(T.name);
  for (const TestComponent &C : S.decls.components)
    if (!C.main) Ptcs.insert(C.name);
  int Lines = 0;
  for (const Tree &T : S.trees)
    for (const Row &R : T.rows) {
      SCOPED_TRACE(T.name + " line " + std::to_string(R.nr));
      if (!R.hasText()) continue;
      ++Lines;
      const std::string &B = R.behaviour;
      // In "L0!DSS2_PDU START TAC" the leading word ends at 2, on the '!', which makes it a send;
      // "?TIMEOUT TAC" has no leading word and goes to the else branch.
      size_t E = 0;
      while (E < B.size() && word(B[E])) ++E;
      if (E > 0 && E < B.size() && (B[E] == '!' || B[E] == '?')) {
        std::string Pco = B.substr(0, E), Type = after(B, B.substr(0, E + 1))[0];
        EXPECT_TRUE(Pcos.count(Pco)) << Pco;
        if (Type != "OTHERWISE") {
          if (!S.type(Type)) {
            ADD_FAILURE() << "unknown type " << Type;
            continue;
          }
          // Without a constraint only a TtcnAsp type passes, as in "L0!AAL_REL_RQ START TAC".
          if (R.constraintExpr)
            EXPECT_EQ(S.constraint(R.constraintExpr->text)->type, Type);
          else
            EXPECT_EQ(S.type(Type)->category, TypeCategory::TtcnAsp)
                << "no constraint for " << Type;
        }
      } else {
        EXPECT_FALSE(R.constraintExpr) << "a constraint on a line that neither sends nor receives";
      }
      // The blank belongs to each prefix, so a bare CANCEL at the end of a text names no timer and
      // is passed over.
      for (const char *Op : {"START ", "CANCEL ", "?TIMEOUT "})
        for (const std::string &Tm : after(B, Op)) EXPECT_TRUE(Timers.count(Tm)) << Tm;
      for (const std::string &P : after(B, "?DONE(")) EXPECT_TRUE(Ptcs.count(P)) << P;
    }
  return Lines;
}

} // namespace datachecks
