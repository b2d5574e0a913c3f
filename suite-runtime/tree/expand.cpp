// Template expansion: every member row becomes a test-case tree, the
// template's cells with each <placeholder> replaced by the row's value.
#include <cstdlib>
#include <map>
#include <set>

#include "suite-runtime/tree/loader.h"

namespace suitedata::detail {

namespace {

// Turns the templates and member tables of a ReadResult into test-case trees appended to a Suite.
// expand first gives derived templates their rows through derive, then indexes the templates by
// file and id, compares each member table's columns with the placeholders that usedIn finds, and
// hands the rows of a matching table to expandOne. That function fills in the cells through
// placeholders and lets makeRow turn them into rows. Problems go to the caller's Diagnostics list
// and work goes on with the next table or row, so one run can report several.
struct Value {
  std::string shown, built;
  bool hasBuilt = false;
};

// Calls F(name) for every <name> in Text; returns Text with each replaced by
// what F returns.
template <class F>
std::string placeholders(const std::string &Text, F &&Fn) {
  std::string Out;
  size_t I = 0;
  while (I < Text.size()) {
    if (Text[I] == '<') {
      size_t E = Text.find('>', I + 1);
      // A '<' that opens no name is copied as plain text and the scan resumes right behind it: in
      // "<a <b>" the first '<' fails because "a <b" is no name, yet <b> is still replaced. What Fn
      // returns is not scanned again.
      if (E != std::string::npos && isName(std::string_view(Text).substr(I + 1, E - I - 1))) {
        Out += Fn(Text.substr(I + 1, E - I - 1));
        I = E + 1;
        continue;
      }
    }
    Out += Text[I++];
  }
  return Out;
}

std::set<std::string> usedIn(const Template &T) {
  std::set<std::string> U;
  // The empty replacement does no harm because usedIn drops the resulting text. Built texts are
  // searched too, since a name may stand only there.
  auto note = [&](const std::string &N) {
    U.insert(N);
    return std::string();
  };
  for (const RawRow &R : T.rows)
    for (const Cell &C : R.cells) {
      placeholders(C.text, note);
      placeholders(C.built, note);
    }
  return U;
}

// Adds one tree to S, or none if the row gave a diagnostic. MR must hold the name cell plus one
// cell for each column of M; expand has already made sure that the template's placeholders all
// have a column, so the lookups in Values find their entry.
void expandOne(const Template &T, const Members &M, const RawRow &MR, Suite &S, Diagnostics &Out) {
  const Cell &NameCell = MR.cells.front();
  if (NameCell.kind != Cell::Kind::Bare || !isName(NameCell.text)) {
    Out.push_back({MR.where, "the first cell of a member row is a test-case name"});
    return;
  }
  std::map<std::string, Value> Values;
  for (size_t I = 0; I < M.columns.size(); ++I) {
    const Cell &C = MR.cells[I + 1];
    Values[M.columns[I]] = {C.text, C.built, C.hasBuilt};
  }
  Tree Tc = T.tree;
  Tc.name = NameCell.text;
  Tc.kind = TreeKind::TestCase;
  Tc.fromTemplate = T.file + ":" + T.id;
  Tc.where = MR.where;
  bool Ok = true;
  for (const RawRow &TR : T.rows) {
    std::vector<Cell> Cells = TR.cells;
    for (size_t I = 0; I < Cells.size(); ++I) {
      Cell &C = Cells[I];
      bool AnyBuilt = false;
      auto shown = [&](const std::string &N) {
        const Value &V = Values[N];
        AnyBuilt = AnyBuilt || V.hasBuilt;
        return V.shown;
      };
      auto built = [&](const std::string &N) {
        const Value &V = Values[N];
        return V.hasBuilt ? V.built : V.shown;
      };
      // Must be taken before C.text is overwritten below. Without a built text of its own, the
      // template cell's text is the pattern for both forms: with x shown as "A" and built as "B",
      // the cell "f(<x>)" gets the text "f(A)" and the built text "f(B)".
      std::string BuiltFrom = C.hasBuilt ? C.built : C.text;
      C.text = placeholders(C.text, shown);
      if (C.hasBuilt || AnyBuilt) {
        // Indexes count from 0, so only the fourth cell may carry a built text. The loop goes on
        // after the error so that later cells are still reported.
        if (I != 3) {
          Out.push_back(
              {MR.where, Tc.name +
                             ": a value with a built text stands outside the constraint column "
                             "(template " +
                             T.id + ", line " + std::to_string(TR.where.line) + ")"});
          Ok = false;
        }
        C.built = placeholders(BuiltFrom, built);
        C.hasBuilt = true;
      }
    }
    Row R;
    Diagnostics Local;
    bool Made = makeRow(Cells, MR.where, R, Local);
    // makeRow's messages are collected apart so that they can be prefixed with the test case and
    // the template line; the position given is that of the member row.
    for (Diagnostic &D : Local)
      Out.push_back({MR.where, Tc.name + " (template " + T.id + ", line " +
                                   std::to_string(TR.where.line) + "): " + D.message});
    Ok = Ok && Local.empty();
    if (Made) Tc.rows.push_back(std::move(R));
  }
  // A single diagnostic drops the whole tree, even if its other rows were made.
  if (Ok) S.trees.push_back(std::move(Tc));
}

// Accepts a bare cell only if strtol consumes the whole text, so "12" passes and "12a" does not.
bool number(const Cell &C, long &V) {
  if (C.kind != Cell::Kind::Bare || C.text.empty()) return false;
  char *E = nullptr;
  V = std::strtol(C.text.c_str(), &E, 10);
  return *E == '\0';
}

// The rows of a derived template: its source's rows without one line; the
// lines of that line's subtree move one level up, and the lines after it are
// numbered one less.
bool derive(Template &T, const Template &From, Diagnostics &Out) {
  std::vector<RawRow> Rows;
  long Ind = -1;
  bool Found = false;
  for (const RawRow &Rr : From.rows) {
    long Nr, I;
    if (Rr.cells.size() < 2 || !number(Rr.cells[0], Nr) || !number(Rr.cells[1], I)) {
      Out.push_back({T.where, "template " + T.id + ": a line of " + From.id +
                                  " has no line number or indentation"});
      return false;
    }
    if (Nr == T.without) {
      Found = true;
      Ind = I;
      continue;
    }
    RawRow Copy = Rr;
    if (Found) {
      Copy.cells[0].text = std::to_string(Nr - 1);
      if (Ind >= 0 && I > Ind)
        Copy.cells[1].text = std::to_string(I - 1);
      else
        Ind = -1; // the subtree of the line left out has ended
    }
    Rows.push_back(std::move(Copy));
  }
  if (!Found) {
    Out.push_back({T.where, "template " + T.id + ": " + From.id + " has no line " +
                                std::to_string(T.without)});
    return false;
  }
  // T is changed only from here on, so a failed derivation leaves it as it was read.
  T.rows = std::move(Rows);
  T.tree.defaultRef = From.tree.defaultRef;
  T.tree.adaptorLogging = From.tree.adaptorLogging;
  T.tree.finalSnapshot = From.tree.finalSnapshot;
  return true;
}

} // namespace

void expand(const ReadResult &R, Suite &S, Diagnostics &Out) {
  std::map<std::pair<std::string, std::string>, const Template *> Templates;
  std::set<std::pair<std::string, std::string>> Used;
  // Derived templates get their rows from their sources; a source needs no
  // member table of its own.
  std::vector<Template> All = R.templates;
  std::set<std::pair<std::string, std::string>> Sources;
  for (Template &T : All) {
    if (T.from.empty()) continue;
    const Template *From = nullptr;
    // The search runs over R.templates, whose entries stay as read while All is being changed.
    for (const Template &F : R.templates)
      if (F.file == T.file && F.id == T.from) From = &F;
    if (!From)
      Out.push_back({T.where, "template " + T.id + ": no template " + T.from + " in this file"});
    else if (!From->from.empty())
      Out.push_back({T.where, "template " + T.id + ": " + T.from + " is itself derived"});
    else if (derive(T, *From, Out))
      Sources.insert({From->file, From->id});
  }
  // Templates points into All, which must not grow or be reordered from here on. Of two templates
  // with the same id in a file, the first stays in the map.
  for (const Template &T : All)
    if (!Templates.emplace(std::make_pair(T.file, T.id), &T).second)
      Out.push_back({T.where, "a second template " + T.id + " in this file"});
  for (const Members &M : R.members) {
    auto It = Templates.find({M.file, M.id});
    if (It == Templates.end()) {
      Out.push_back({M.where, "no template " + M.id + " in this file"});
      continue;
    }
    const Template &T = *It->second;
    if (!Used.insert({M.file, M.id}).second)
      Out.push_back({M.where, "a second member table for template " + M.id});
    std::set<std::string> Need = usedIn(T);
    std::set<std::string> Have(M.columns.begin(), M.columns.end());
    // The set drops repeats, so a smaller size betrays a doubled column: a, b, a gives 2 against
    // 3.
    bool Ok = Have.size() == M.columns.size();
    if (!Ok) Out.push_back({M.where, "a placeholder column stands twice"});
    for (const std::string &N : Need)
      if (!Have.count(N)) {
        Out.push_back({M.where, "template " + T.id + " uses <" + N + ">, which has no column"});
        Ok = false;
      }
    for (const std::string &N : Have)
      if (!Need.count(N)) {
        Out.push_back({M.where, "column <" + N + "> is not used by template " + T.id});
        Ok = false;
      }
    if (!Ok) continue;
    for (const RawRow &MR : M.rows) expandOne(T, M, MR, S, Out);
  }
  for (const Template &T : All)
    if (!Used.count({T.file, T.id}) && !Sources.count({T.file, T.id}))
      Out.push_back({T.where, "template " + T.id + " has no member table"});
}

} // namespace suitedata::detail
