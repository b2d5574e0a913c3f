// Checks that both suites' data invariants share: the loaded suite, lookups
// that fail the test when a name is missing, the leaf groups and their test
// cases, and the names that behaviour lines use.
#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

#include "suite-runtime/tree/suitedata.h"

namespace datachecks {

// The suite loaded from Files; a fault in the data fails the test and stops.
const suitedata::Suite &loadOrStop(suitedata::LoadResult &R,
                                   std::span<const suitedata::SourceFile> Files);

const suitedata::Tree &tree(const suitedata::Suite &S, std::string_view Name);
// Line Nr of a tree or of one of its local trees.
const suitedata::Row &row(const suitedata::Suite &S, std::string_view Tree, int Nr);

bool word(char C);
// The word that follows Prefix at each place Text holds it.
std::vector<std::string> after(const std::string &Text, const std::string &Prefix);

// The group tree's leaves, in order.
std::vector<const suitedata::Group *> leaves(const suitedata::Suite &S);

struct Leaf {
  const char *part; // the name after the parent's
  size_t cases;
};
// Leaf group g (from 1) holds PREFIX_gg_01 .. PREFIX_gg_nn without a gap, and
// the suite's test-case list is these in order.
void checkLeaves(const suitedata::Suite &S, const char *Prefix, std::span<const Leaf> Expect,
                 size_t Total);

// Line texts as the engine reports them, and the first and last line numbers
// of trees.
struct LineText {
  const char *tree;
  int nr;
  const char *text;
};
void checkLineTexts(const suitedata::Suite &S, std::span<const LineText> Cases);
struct LineRange {
  const char *tree;
  int first, last;
};
void checkLineRanges(const suitedata::Suite &S, std::span<const LineRange> Cases);

// The numbers of the anonymous component descriptors of all types.
std::set<int> anonNumbers(const suitedata::Suite &S);

// What the behaviour texts name: PCOs and their message types (matching the
// constraint's type), timers, components. Returns the number of lines with a
// text.
int checkLineNames(const suitedata::Suite &S);

} // namespace datachecks
