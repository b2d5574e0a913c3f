// Internal to the loader: what the reader hands to the template expansion
// and to the checks.
#pragma once

#include <string>
#include <vector>

#include "suite-runtime/tree/suitedata.h"

namespace suitedata::detail {

// One cell of a row: empty, a string, or bare text; a string may carry a
// second text after "built".
struct Cell {
  enum class Kind { Empty, Text, Bare } kind = Kind::Empty;
  std::string text;
  std::string built;
  bool hasBuilt = false;
};

struct RawRow {
  Where where;
  std::vector<Cell> cells;
};

struct Template {
  std::string file, id;
  Tree tree; // its attributes; the rows stay raw until expansion
  std::vector<RawRow> rows;
  // A derived template: the template of this file it is made from, and the
  // line that it leaves out.
  std::string from;
  int without = 0;
  Where where;
};

struct Members {
  std::string file, id;
  std::vector<std::string> columns; // placeholder names, without < >
  std::vector<RawRow> rows;         // one per test case
  Where where;
};

struct ReadResult {
  std::vector<Template> templates;
  std::vector<Members> members;
};

// Splits "| a | "b" | c built "d" |" into cells.
bool splitRow(std::string_view Line, const Where &W, std::vector<Cell> &Cells, Diagnostics &Out);

// Makes a tree row from its six cells.
bool makeRow(const std::vector<Cell> &Cells, const Where &W, Row &R, Diagnostics &Out);

// Reads every file into the suite; templates and member tables come back
// for the expansion.
ReadResult read(std::span<const SourceFile> Files, Suite &S, Diagnostics &Out);

// Adds a test-case tree for every member row.
void expand(const ReadResult &R, Suite &S, Diagnostics &Out);

// Checks names, references, numbering and the group tree; resolves the names
// in expressions; numbers the symbols.
void check(Suite &S, Diagnostics &Out);

} // namespace suitedata::detail
