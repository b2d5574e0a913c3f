// The suite notation on a small suite: what the loader builds from it, and the
// message it gives for each kind of malformed input.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "suite-runtime/tree/suitedata.h"
#include "suitedata_test_embedded.h"

using namespace suitedata;

namespace {

// A complete small suite, one file per kind of block.
const std::map<std::string, std::string> Mini = {
    {"types.txt",
     "# two types\n"
     "type Flag BIT STRING SIZE 1\n"
     "type Msg SEQUENCE\n"
     "  field 1 Flag name flag\n"
     "  field 2 IA5String OPTIONAL anon\n"
     "  category ttcn-cm\n"
     "type Set SET\n"
     "  field 1 Msg\n"
     "  field 2 Flag OPTIONAL anon\n"
     "type Alt CHOICE\n"
     "  alt one Set\n"},
    {"decls.txt",
     "operation INVERSE\n"
     "operation HIDDEN unlisted\n"
     "parameter PX_T INTEGER \"ref\"\n"
     "parameter PX_ON BOOLEAN \"ref 2 \"\n"
     "selection ON PX_ON\n"
     "constant F0 Flag '0'B\n"
     "constant F1 Flag '1'B\n"
     "variable DONE BOOLEAN FALSE TRUE\n"
     "pcotype SAP\n"
     "pco L0 SAP 1\n"
     "cp CP\n"
     "timer T PX_T ms\n"
     "component MTC mtc\n"
     "component P1 ptc\n"
     "config C0\n"
     "  component MTC pcos L0 cps CP\n"
     "steps\n"
     "  STEP\n"
     "defaults\n"
     "  DEF\n"
     "localtrees\n"
     "  STEP_SUB STEP_LOOP\n"
     "suite S\n"
     "  member S_G\n"
     "group S_G guard ON\n"
     "  case TC_1 C0\n"
     "  case TC_2 C0 select ON\n"
     "  case TC_3 C0\n"},
    {"constraints.txt",
     "constraint M(FLAG) : Msg\n"
     "  {FLAG,\n"
     "   \"x\"}\n"
     "constraint M0 : Msg\n"
     "  {F0}\n"
     "constraint A(FLAG) : Alt\n"
     "  one: {Msg: M(FLAG), Flag: F1 IF_PRESENT}\n"},
    {"trees.txt",
     "tree default DEF(FL)\n"
     "  | 1 | 0 | \"L0?OTHERWISE\" |  | \"(F)\" |  |\n"
     "tree step STEP(FL)\n"
     "  default DEF(FL)\n"
     "  | 1 | 0 | \"L0!Msg\" | \"M(FL)\" |  | \"(1)\" |\n"
     "  | 2 | 1 | +SUB(INVERSE(FL)) |  |  |  |\n"
     "  | 3 | 1 | REPEAT STEP_LOOP UNTIL [DONE] (DONE := FALSE) |  |  |  |\n"
     "  local SUB(X)\n"
     "  | 4 | 0 | \"L0?Msg\" | \"M(X)\" | \"P\" |  |\n"
     "  local LOOP\n"
     "  | 5 | 0 | \"(DONE := TRUE)\" |  |  |  |\n"
     "tree testcase TC_1\n"
     "  default DEF(F0)\n"
     "  | 1 | 0 | +STEP(F1) |  |  |  |\n"},
    {"groups.txt",
     "template T\n"
     "  default DEF(F0)\n"
     "  | 1 | 0 | \"L0!Msg  START T\" | \"<c>\" |  | \"<note>\" |\n"
     "  | 2 | 1 | \"?TIMEOUT T\" |  | \"(I)\" | \"no \\\"response\\\"\" |\n"
     "members T\n"
     "  | Test case | <c> | <note> | Remarks |\n"
     "  | TC_2 | M0 | one |  |\n"
     "  | TC_3 | \"M(F0)\" built \"M(F1)\" | \"two  words\" | \"a remark\" |\n"},
};

using Files = std::map<std::string, std::string>;

// The map hands its files over in name order, so constraints.txt comes first and types.txt last.
// The loader therefore has to cope with a constraint whose type is defined in a later file, and in
// the suites with shared blocks with a shared file that comes after the one taking from it, or
// before it.
LoadResult loadFiles(const Files &F) {
  std::vector<SourceFile> V;
  for (auto &[N, T] : F) V.push_back({N, T});
  // V is destroyed when this returns, while callers go on reading the result, so the result must
  // not point into the vector itself.
  return load(V);
}

std::string allErrors(const LoadResult &R) {
  std::string S;
  // Uses text(), which carries the "file:line: " prefix, so that a wanted error can pin down the
  // position as well as the wording.
  for (const Diagnostic &D : R.errors) S += D.text() + "\n";
  return S;
}

// A malformed variant of a set of files: a text replaced in one file (or, with
// an empty From, the file given the text To), which must fail to load with
// the error named.
struct Fault {
  const char *what;
  const char *file;
  // Searched for from the start of the file's text, so it must be long enough that its first
  // occurrence is the intended one. An empty string selects the whole-file form.
  const char *from;
  const char *to;
  // A part of the joined error text, not a whole message. Most entries begin with file and line
  // and so check the position too; a few leave that out and check the wording only.
  const char *error;
};

// F is taken by value, so the fault is planted in a private copy and the caller's files serve the
// next case unchanged. The function returns void because the fatal assertion below needs that.
void expectFault(Files F, const Fault &C) {
  // The cases share the assertions below, so without this label a failure would not say which
  // table entry it belongs to.
  SCOPED_TRACE(C.what);
  if (!*C.from) {
    // The index adds the file if the set has none of that name and otherwise overwrites its whole
    // text.
    F[C.file] = C.to;
  } else {
    // A file name missing from the set yields a new empty text here, so a misspelt name shows up
    // as a From that is not found.
    std::string &T = F[C.file];
    size_t P = T.find(C.from);
    // A From that no longer matches means the table is out of step with the suite text. The fatal
    // form leaves this function only, so the caller's loop still runs the remaining cases.
    ASSERT_NE(P, std::string::npos) << C.from;
    T.replace(P, std::strlen(C.from), C.to);
  }
  LoadResult R = loadFiles(F);
  EXPECT_FALSE(R.ok());
  // A failed load must hand out no partly built suite, whatever was read correctly before the
  // fault.
  EXPECT_EQ(R.suite, nullptr);
  // Searching the joined errors lets a fault have consequences. Removing the whole shared types
  // block, for instance, also takes away types such as Msg that other files use; the case passes
  // as long as the wanted message is among the errors.
  EXPECT_NE(allErrors(R).find(C.error), std::string::npos) << "wanted: " << C.error << "\ngot:\n"
                                                           << allErrors(R);
}

} // namespace

TEST(Notation, SmallSuiteLoads) {
  LoadResult R = loadFiles(Mini);
  // Fatal, because the next line dereferences R.suite, which is null after a failed load.
  ASSERT_TRUE(R.ok()) << allErrors(R);
  const Suite &S = *R.suite;

  // Symbols in their order, from descriptor 100; the unlisted operation has
  // none.
  std::vector<std::string> Names;
  // Comparing the whole name list fixes both the order and the absence of extras: HIDDEN is marked
  // unlisted and the suite name S is no symbol, so neither appears.
  for (const Symbol &Sy : S.symbols) Names.push_back(Sy.name);
  EXPECT_EQ(Names, (std::vector<std::string>{
                       "Flag", "Msg", "Set",      "Alt",       "INVERSE", "PX_T", "PX_ON", "ON",
                       "F0",   "F1",  "DONE",     "SAP",       "L0",      "CP",   "T",     "MTC",
                       "P1",   "C0",  "M",        "M0",        "A",       "TC_1", "TC_2",  "TC_3",
                       "STEP", "DEF", "STEP_SUB", "STEP_LOOP", "S_G"}));
  // A descriptor is 100 plus the position in the symbol list: Flag is at 0 and gets 100, S_G is at
  // 28 and gets 128. A symbol added or moved shifts the number of those after it.
  EXPECT_EQ(S.descriptor("Flag"), 100);
  EXPECT_EQ(S.descriptor("S_G"), 128);
  EXPECT_EQ(S.descriptor("HIDDEN"), -1);
  // Position 18 is M, a constraint of Msg, which has the category ttcn-cm. Position 20 below is A,
  // a constraint of Alt, which has no category line.
  EXPECT_EQ(S.symbols[18].kind, SymbolKind::CmConstraint);
  EXPECT_EQ(S.symbols[20].kind, SymbolKind::TypeConstraint);

  // The components marked anon are numbered in type order; the others have
  // no descriptor of their own.
  EXPECT_EQ(S.type("Msg")->fields[1].anon, 0);
  // Msg comes before Set and has one anon field, which took 0, so the count goes on at 1 here
  // instead of starting again for each type.
  EXPECT_EQ(S.type("Set")->fields[1].anon, 1);
  // A field without anon holds -1, which keeps it distinct from the valid number 0.
  EXPECT_EQ(S.type("Set")->fields[0].anon, -1);

  // Declarations as written.
  EXPECT_EQ(S.decls.parameters[1].reference, "ref 2 ");
  // The line "variable DONE BOOLEAN FALSE TRUE" gives two values: the first goes to first, the
  // optional second to start.
  EXPECT_EQ(S.decls.variables[0].first.str(), "FALSE");
  EXPECT_EQ(S.decls.variables[0].start.str(), "TRUE");
  EXPECT_EQ(S.decls.configs[0].entries[0].cps, std::vector<std::string>{"CP"});
  EXPECT_EQ(S.group("S_G")->guard, "ON");
  EXPECT_EQ(S.testCase("TC_2")->selection, "ON");

  // A constraint body spread over lines, resolved.
  const Constraint *M = S.constraint("M");
  EXPECT_EQ(M->text, "{FLAG, \"x\"}");
  // FLAG is the constraint's own parameter, so it resolves to Param, whereas the constant F0 in M0
  // below resolves to Global.
  EXPECT_EQ(M->value.items[0].ref, Expr::Ref::Param);
  EXPECT_EQ(S.constraint("M0")->value.items[0].ref, Expr::Ref::Global);
  // The path follows the nesting of A's body: the value is "one: ...", its item is the braced
  // list, that list's first item is "Msg: ...", and the item of that is the reference M(FLAG).
  EXPECT_EQ(S.constraint("A")->value.items[0].items[0].items[0].ref, Expr::Ref::Constraint);

  // The local tree: full name, owner's parameters first, found by its short
  // name from its owner.
  const Tree *Sub = S.tree("STEP_SUB");
  ASSERT_NE(Sub, nullptr);
  EXPECT_EQ(Sub->kind, TreeKind::Local);
  // A local tree logs under its owner's name, although its own full name is STEP_SUB.
  EXPECT_EQ(Sub->logName(), "STEP");
  // FL belongs to STEP and X to SUB. Rows of the local tree may use both, so the order here is
  // owner first, then the tree's own.
  EXPECT_EQ(S.visibleParams(*Sub), (std::vector<std::string>{"FL", "X"}));
  // Lookup by short name depends on the tree that attaches: from STEP, "SUB" leads to the tree
  // stored as STEP_SUB.
  EXPECT_EQ(S.attached(*S.tree("STEP"), "SUB"), Sub);
  EXPECT_EQ(S.tree("STEP")->locals, (std::vector<std::string>{"STEP_SUB", "STEP_LOOP"}));
  EXPECT_EQ(Sub->rows[0].constraintExpr->items[0].ref, Expr::Ref::Param);
  // Row 2 of STEP, written +SUB(INVERSE(FL)). Its target keeps the short name as written, so
  // finding the tree takes the lookup through the owner shown above.
  const Row &Attach = S.tree("STEP")->rows[1];
  EXPECT_EQ(Attach.kind, Row::Kind::Attach);
  EXPECT_EQ(Attach.target, "SUB");
  EXPECT_EQ(Attach.args[0].ref, Expr::Ref::Operation);
  // Row 3 of STEP, written REPEAT STEP_LOOP UNTIL [DONE] (DONE := FALSE). The bracketed condition
  // goes to until and the assignments after it to finally.
  const Row &Repeat = S.tree("STEP")->rows[2];
  EXPECT_EQ(Repeat.kind, Row::Kind::Repeat);
  EXPECT_EQ(Repeat.until->ref, Expr::Ref::Global);
  EXPECT_EQ(Repeat.finally[0].str(), "DONE := FALSE");

  // Expanded test cases.
  std::vector<std::string> Cases;
  // TC_1 is written out in trees.txt while TC_2 and TC_3 are expanded from groups.txt, which is
  // loaded earlier. The expected order is nevertheless that of the case lines in decls.txt.
  for (const Tree *T : S.testCases()) Cases.push_back(T->name);
  EXPECT_EQ(Cases, (std::vector<std::string>{"TC_1", "TC_2", "TC_3"}));
  const Tree *Tc3 = S.tree("TC_3");
  ASSERT_NE(Tc3, nullptr);
  // The origin is recorded as file and template name, since two files may each have a template T,
  // as the one-component suite below does.
  EXPECT_EQ(Tc3->fromTemplate, "groups.txt:T");
  EXPECT_EQ(Tc3->defaultRef->str(), "DEF(F0)");
  // Fatal, because the checks below index both rows.
  ASSERT_EQ(Tc3->rows.size(), 2u);
  // The cell is written "M(F0)" built "M(F1)". The first text stays in constraint, the one after
  // "built" is what builtConstraint() returns, and the parsed expression comes from the built one.
  EXPECT_EQ(Tc3->rows[0].constraint, "M(F0)");
  EXPECT_EQ(Tc3->rows[0].builtConstraint(), "M(F1)");
  EXPECT_EQ(Tc3->rows[0].constraintExpr->str(), "M(F1)");
  // The line text shows M(F0), the constraint as written, not the built M(F1). The double blanks
  // in the behaviour and in the comment must survive, and the empty verdict leaves just its "$ "
  // separator.
  EXPECT_EQ(Tc3->rows[0].lineText(), "1$ $ 0$ L0!Msg  START T$ M(F0)$ $ two  words $ ");
  // The escaped quotes of the cell come out as plain quotes, and the empty constraint cell still
  // leaves its separator, so the verdict keeps its place.
  EXPECT_EQ(Tc3->rows[1].lineText(), "2$ $ 1$ ?TIMEOUT T$ $ (I)$ no \"response\" $ ");
  const Tree *Tc2 = S.tree("TC_2");
  EXPECT_EQ(Tc2->rows[0].constraint, "M0");
  // Without the word "built" in the cell the built text stays empty, which tells such a row apart
  // from one whose two texts happen to be equal.
  EXPECT_TRUE(Tc2->rows[0].built.empty());
  // An empty comment is one blank in the line text.
  EXPECT_EQ(Sub->rows[0].lineText(), "4$ $ 0$ L0?Msg$ M(X)$ P$  $ ");
}

TEST(Notation, MalformedInputIsReportedWithFileAndLine) {
  // Each case changes the small suite in one place (a text replaced in one
  // file, or a file added) and names an error the loader must report.
  static const Fault Cases[] = {
      {"unknown block", "bad.txt", "", "bogus x\n", "bad.txt:1: unknown block \"bogus\""},
      {"indented line first", "bad.txt", "", "\n  field 1 Flag\n",
       "bad.txt:2: indented line outside any block"},
      {"five cells", "trees.txt", "| 4 | 0 | \"L0?Msg\" | \"M(X)\" | \"P\" |  |",
       "| 4 | 0 | \"L0?Msg\" | \"M(X)\" | \"P\" |",
       "trees.txt:9: a row has 6 cells (Nr, Ind, Behaviour, Constraint, Verdict, Comment), this "
       "one 5"},
      {"numbering gap", "trees.txt", "| 4 | 0 | \"L0?Msg\"", "| 5 | 0 | \"L0?Msg\"",
       "trees.txt:9: STEP_SUB: line 5 where line 4 comes next"},
      {"indentation jump", "trees.txt", "| 2 | 1 | +SUB", "| 2 | 2 | +SUB",
       "trees.txt:6: STEP: line 2 has indentation 2, at most one more than the line before"},
      {"local tree not at 0", "trees.txt", "| 4 | 0 | \"L0?Msg\"", "| 4 | 1 | \"L0?Msg\"",
       "trees.txt:9: STEP_SUB: line 4 has indentation 1, a tree starts at 0"},
      {"unknown verdict", "trees.txt", "\"(F)\"", "\"(X)\"",
       "trees.txt:2: unknown verdict \"(X)\""},
      {"bare text", "trees.txt", "\"L0?OTHERWISE\"", "L0?OTHERWISE",
       "trees.txt:2: a bare behaviour is +TREE, REPEAT or RETURN; texts are strings: L0?OTHERWISE"},
      {"bare constraint", "trees.txt", "\"M(FL)\"", "M(FL)",
       "trees.txt:5: constraint, verdict and comment are strings: M(FL)"},
      {"unterminated string", "trees.txt", "\"(1)\" |", "\"(1) |",
       "trees.txt:5: unterminated string in row"},
      {"unknown tree", "trees.txt", "+STEP(F1)", "+NOPE(F1)",
       "trees.txt:14: TC_1 line 1: unknown tree NOPE"},
      {"attachment arity", "trees.txt", "+STEP(F1)", "+STEP",
       "trees.txt:14: TC_1 line 1: STEP takes 1 parameters, given 0"},
      {"repeated tree with parameters", "trees.txt", "REPEAT STEP_LOOP", "REPEAT SUB",
       "trees.txt:7: STEP line 3: STEP_SUB takes 1 parameters, given 0"},
      {"unknown name in arguments", "trees.txt", "+STEP(F1)", "+STEP(F9)",
       "TC_1 line 1: unknown name F9"},
      {"no constraint", "trees.txt", "\"M(FL)\"", "\"FL\"",
       "trees.txt:5: STEP line 1: \"FL\" is no constraint reference"},
      {"constraint arity", "trees.txt", "\"M(FL)\"", "\"M(FL, FL)\"",
       "trees.txt:5: STEP line 1: constraint M takes 1 parameters, given 2"},
      {"bad reference", "trees.txt", "\"M(FL)\"", "\"M(FL\"",
       "trees.txt:5: expected ')' at the end of \"M(FL\""},
      {"default of a local tree", "trees.txt", "  local SUB(X)\n",
       "  local SUB(X)\n  default DEF(F0)\n",
       "trees.txt:9: a local tree or a default has no default of its own"},
      {"unknown default", "trees.txt", "default DEF(F0)", "default NODEF(F0)",
       "TC_1: unknown default NODEF"},
      {"placeholder without column", "groups.txt", "\"<note>\" |\n", "\"<nope>\" |\n",
       "groups.txt:5: template T uses <nope>, which has no column"},
      {"unused column", "groups.txt", "\"<note>\" |\n", "\"\" |\n",
       "groups.txt:5: column <note> is not used by template T"},
      {"members without template", "groups.txt", "members T", "members U",
       "groups.txt:5: no template U in this file"},
      {"member row too short", "groups.txt", "| TC_2 | M0 | one |  |", "| TC_2 | M0 |  |",
       "groups.txt:7: member row has 3 cells, the header 4"},
      {"bad header", "groups.txt", "| Test case | <c> | <note> | Remarks |",
       "| Case | <c> | <note> | Remarks |", "groups.txt:6: the first row names the columns"},
      {"expansion fault", "groups.txt", "| TC_2 | M0 |", "| TC_2 | M0( |",
       "groups.txt:7: TC_2 (template T, line 3): expected a value at the end of \"M0(\""},
      {"test case in no group", "decls.txt", "  case TC_3 C0\n", "",
       "groups.txt:8: test case TC_3 is in no group"},
      {"test case without tree", "decls.txt", "  case TC_3 C0\n",
       "  case TC_3 C0\n  case TC_4 C0\n", "decls.txt:29: test case TC_4 has no tree"},
      {"unknown configuration", "decls.txt", "case TC_1 C0", "case TC_1 C9",
       "decls.txt:26: TC_1: unknown configuration C9"},
      {"unknown selection", "decls.txt", "select ON", "select OFF",
       "decls.txt:27: TC_2: unknown selection OFF"},
      {"unknown guard", "decls.txt", "guard ON", "guard OFF",
       "decls.txt:25: group S_G: unknown selection OFF"},
      {"group not in the tree", "decls.txt", "  member S_G\n", "",
       "decls.txt:24: group S_G is no member of the group tree"},
      {"missing from the steps list", "decls.txt", "  STEP\n", "  \n",
       "trees.txt:3: step STEP is missing from the steps list"},
      {"listed twice", "decls.txt", "  STEP\n", "  STEP STEP\n",
       "decls.txt:17: the steps list names STEP twice"},
      {"unknown parameter type", "decls.txt", "PX_T INTEGER", "PX_T REAL",
       "decls.txt:3: unknown type REAL"},
      {"timer without parameter", "decls.txt", "timer T PX_T ms", "timer T PX_X ms",
       "decls.txt:12: timer T: unknown parameter PX_X"},
      {"not a literal", "decls.txt", "constant F0 Flag '0'B", "constant F0 Flag X",
       "decls.txt:6: \"X\" is not a literal"},
      {"field out of order", "types.txt", "field 2 IA5String", "field 3 IA5String",
       "types.txt:5: field 3 out of order: expected 2"},
      {"unknown field type", "types.txt", "field 1 Flag name flag", "field 1 Flags name flag",
       "types.txt:4: unknown type Flags"},
      {"anon with a number", "types.txt", "Flag OPTIONAL anon", "Flag OPTIONAL anon 1",
       "types.txt:9: \"anon\" takes no number: the loader numbers the descriptors"},
      {"descriptor with a number", "types.txt", "  alt one Set\n",
       "  alt one Set\n  anon 3 BIT STRING SIZE 3\n",
       "types.txt:12: \"anon\" takes no number: the loader numbers the descriptors"},
      {"name taken", "constraints.txt", "constraint M0 : Msg", "constraint Flag : Msg",
       "constraints.txt:4: constraint Flag has the name of the one at types.txt:2"},
      {"literal of the wrong size", "constraints.txt", "{F0}", "{'01'B}",
       "constraints.txt:4: constraint M0: '01'B has size 2, Flag takes 1"},
      {"text in a BIT STRING", "constraints.txt", "{F0}", "{\"0\"}",
       "constraints.txt:4: constraint M0: text \"0\" where Flag is no IA5String"},
      {"too many components", "constraints.txt", "{F0}", "{F0, \"a\", \"b\"}",
       "constraints.txt:4: constraint M0: 3 components where Msg has 2"},
      {"omit where not optional", "constraints.txt", "{F0}", "{OMIT}",
       "constraints.txt:4: constraint M0: OMIT in a component that is not optional"},
      {"unknown element", "constraints.txt", "Flag: F1", "Msgs: F1",
       "constraints.txt:6: constraint A: Set has no element Msgs"},
      {"element without type", "constraints.txt", "Flag: F1 IF_PRESENT", "F1",
       "constraints.txt:6: constraint A: an element of Set is written \"Type: value\""},
      {"unknown alternative", "constraints.txt", "one: {", "two: {",
       "constraints.txt:6: constraint A: Alt has no alternative two"},
      {"constraint of the wrong type", "constraints.txt", "{Msg: M(FLAG)", "{Msg: A(FLAG)",
       "constraints.txt:6: constraint A: A is a Alt where Msg is needed"},
      {"unknown name in a body", "constraints.txt", "{FLAG,", "{FLAGS,",
       "constraints.txt:1: constraint M: unknown name FLAGS"},
      {"operation without ()", "constraints.txt", "{F0}", "{INVERSE}",
       "constraints.txt:4: constraint M0: operation INVERSE is called with ()"},
      {"constraint without value", "constraints.txt", "  {F0}\n", "",
       "constraints.txt:4: constraint M0 has no value"},
  };
  for (const Fault &C : Cases) expectFault(Mini, C);
}

// The three faults are of different sorts: a block keyword that is unknown, a row with too few
// cells, and a type name that cannot be found. A loader that gave up at the first bad line, or
// skipped the name checks after a malformed line, would fail here.
TEST(Notation, OneRunReportsEveryFault) {
  Files F = Mini;
  // Adding this as a separate file leaves the small suite intact, and the numbers wanted below are
  // the lines of this text: 1 for bogus, 3 for the row, 4 for the constraint.
  F["bad.txt"] =
      "bogus\n"
      "tree step X\n"
      "  | 1 | 0 | \"a\" |\n"
      "constraint Y : Nope\n"
      "  {}\n";
  LoadResult R = loadFiles(F);
  // All three checks search one joined text, so the order in which the loader reports the faults
  // is left open.
  std::string E = allErrors(R);
  EXPECT_NE(E.find("bad.txt:1: unknown block"), std::string::npos) << E;
  EXPECT_NE(E.find("bad.txt:3: a row has 6 cells"), std::string::npos) << E;
  EXPECT_NE(E.find("bad.txt:4: constraint Y: unknown type Nope"), std::string::npos) << E;
}

// Each text is parsed and printed again, and the printed form shows the grouping, because binary
// operations are printed in parentheses. "NOT A = B" gives "(NOT A = B)", so NOT takes only A; had
// it taken the comparison, the parentheses would stand after NOT. Parentheses around a single
// plain value vanish, as in ('00'B), while a list of several values keeps them. The backslashes
// between question marks only keep the compiler from seeing a trigraph.
TEST(Notation, Expressions) {
  struct Case {
    const char *text, *str;
  };
  static const Case Cases[] = {
      {"Ms(SU,F0,CREF,SU_S1(F0,EREF1,ATMTD_S))", "Ms(SU, F0, CREF, SU_S1(F0, EREF1, ATMTD_S))"},
      {"(single_LLI: BLLC_R IF_PRESENT) IF_PRESENT", "(single_LLI: BLLC_R IF_PRESENT) IF_PRESENT"},
      {"('00'B, '01'B, '10'B)", "('00'B, '01'B, '10'B)"},
      {"('00'B)", "'00'B"},
      {"{}", "{}"},
      {"iEs_INVALID: *", "iEs_INVALID: *"},
      {"{Causes: {CAU_R IF_PRESENT}, N: OMIT}", "{Causes: {CAU_R IF_PRESENT}, N: OMIT}"},
      {"'10?81'O", "'10?81'O"},
      {"'0000000000000?\?\?'B", "'0000000000000?\?\?'B"},
      {"\"SEND_SETUP\"", "\"SEND_SETUP\""},
      {"\"say \\\"hi\\\"\"", "\"say \\\"hi\\\"\""},
      {"-1", "-1"},
      {"NOT ESTABLISH_UNDERLYING_LAYERS()", "NOT ESTABLISH_UNDERLYING_LAYERS()"},
      {"(ES= N0) AND PX_L2_RELEASE_N00", "((ES = N0) AND PX_L2_RELEASE_N00)"},
      {"EREF2 <> EREF1", "(EREF2 <> EREF1)"},
      {"END_FLAG AND TRUE_OR_FALSE OR X", "((END_FLAG AND TRUE_OR_FALSE) OR X)"},
      {"NOT A = B", "(NOT A = B)"},
      {"DSS2_PDU.messageHeader.callReference.cr_value",
       "DSS2_PDU.messageHeader.callReference.cr_value"},
      {"TRUE", "TRUE"},
      {"OMIT IF_PRESENT IF_PRESENT", "OMIT IF_PRESENT IF_PRESENT"},
  };
  for (const Case &C : Cases) {
    // A fresh list for each text, so that an error is charged to the text that caused it.
    Diagnostics Out;
    // The position is supplied by the caller and only marks the diagnostics; the parser sees a
    // bare text and cannot know its file.
    Expr E = parseExpr(C.text, {"x.txt", 1}, Out);
    EXPECT_TRUE(Out.empty()) << C.text << ": " << (Out.empty() ? "" : Out[0].text());
    EXPECT_EQ(E.str(), C.str) << C.text;
  }
  Diagnostics Out;
  // The enclosing parentheses belong to the assignment list, and the commas inside separate
  // assignments, so this text gives two.
  std::vector<Expr> A = parseAssignments("(END_FLAG := FALSE, X := '01'B)", {"x.txt", 1}, Out);
  ASSERT_TRUE(Out.empty());
  ASSERT_EQ(A.size(), 2u);
  EXPECT_EQ(A[1].str(), "X := '01'B");
  // A list of blanks is a valid empty list here, unlike the empty parentheses "()" that parseExpr
  // rejects in the next test.
  EXPECT_TRUE(parseExprList("  ", {"x.txt", 1}, Out).empty());
  // The call INVERSE(FL) counts as one entry, which gives three.
  EXPECT_EQ(parseExprList("N3, F0, INVERSE(FL)", {"x.txt", 1}, Out).size(), 3u);
  // Out was not cleared since the assignments, so this one check covers both list calls above.
  EXPECT_TRUE(Out.empty());
}

TEST(Notation, ExpressionErrors) {
  struct Case {
    const char *text, *error;
  };
  static const Case Cases[] = {
      {"Ms(", "x.txt:7: expected a value at the end of \"Ms(\""},
      {"'01'X", "x.txt:7: bad string literal '01'X at column 1 of \"'01'X\""},
      {"'0x'B", "bad string literal '0x'B"},
      {"'01", "unterminated string literal"},
      {"\"abc", "unterminated text"},
      {"{a,}", "unexpected '}' at column 4"},
      {"a b", "unexpected text at column 3"},
      {"()", "empty parentheses"},
      {"NOT", "expected a value at the end"},
      {"a IF_PRESENT b", "unexpected text"},
      {"f(a b)", "expected ','"},
      {"#", "unexpected character '#'"},
      {"a.", "expected a field name"},
  };
  for (const Case &C : Cases) {
    Diagnostics Out;
    parseExpr(C.text, {"x.txt", 7}, Out);
    // Exactly one diagnostic is wanted, so parsing must not pile up errors that follow from the
    // first. The check is fatal because Out[0] is read next, and it ends the whole test, leaving
    // later texts untried.
    ASSERT_EQ(Out.size(), 1u) << C.text;
    EXPECT_NE(Out[0].text().find(C.error), std::string::npos) << C.text << ": " << Out[0].text();
  }
  // Nesting is bounded: no input exhausts the stack.
  std::string Deep(10000, '(');
  Diagnostics Out;
  // Ten thousand open parentheses would need as many nested calls in a recursive parser. The limit
  // must stop this with one error, not one for every level it returns through.
  parseExpr(Deep, {"x.txt", 1}, Out);
  ASSERT_EQ(Out.size(), 1u);
  EXPECT_NE(Out[0].message.find("nested too deeply"), std::string::npos);
  // The parser appends to the list it is given, so the error of the first run must go before the
  // size is checked again.
  Out.clear();
  // Braces are tried separately because the depth limit has to hold for this form of nesting as
  // well as for parentheses.
  parseExpr(std::string(10000, '{'), {"x.txt", 1}, Out);
  ASSERT_EQ(Out.size(), 1u);
  EXPECT_NE(Out[0].message.find("nested too deeply"), std::string::npos);
}

TEST(Notation, EmbeddedFilesKeepEveryByte) {
  // The build step turns data files into constants; each must read back as
  // the file on disk, whatever characters it holds.
  std::span<const SourceFile> Files = test_embedded_files();
  // Fatal, because the two entries are indexed below; it also catches a data file that the build
  // step left out or added.
  ASSERT_EQ(Files.size(), 2u);
  // Names are paths relative to EMBED_DIR with a forward slash, which lets the loop below join
  // them to the directory. The subdirectory's file comes first here.
  EXPECT_EQ(Files[0].name, "sub/two.txt");
  EXPECT_EQ(Files[1].name, "tricky.txt");
  for (const SourceFile &F : Files) {
    // Binary mode keeps line ends as they are on disk; a text mode that translates them would make
    // correct constants look wrong. A file that cannot be opened reads as empty and so shows up as
    // a mismatch with a constant that has text.
    std::ifstream In(std::string(EMBED_DIR) + "/" + std::string(F.name), std::ios::binary);
    std::stringstream Disk;
    Disk << In.rdbuf();
    EXPECT_EQ(F.text, Disk.str()) << F.name;
  }
  // Makes sure the tricky file really holds two question marks and an equals sign, which a
  // compiler with trigraphs enabled would turn into '#' if the generated constant did not protect
  // them. The literal here is split by a backslash for the same reason.
  EXPECT_NE(Files[1].text.find("?\?="), std::string_view::npos);
}

namespace {

// The small suite with what a suite of one test component needs: derived
// selection expressions, a variable renewed at every start, test cases without
// a configuration, an operation with a kind code of its own, constraints taken
// from another suite's file, and a template derived from another.
Files oneComponent() {
  Files F = Mini;
  // Works on the copy F by reference and, like expectFault, replaces the first occurrence only.
  auto replace = [&](const char *File, const std::string &From, const std::string &To) {
    std::string &T = F[File];
    size_t P = T.find(From);
    EXPECT_NE(P, std::string::npos) << From;
    // The expectation above does not stop the function, and replacing at npos would throw, so the
    // edit is skipped when the text is not found.
    if (P != std::string::npos) T.replace(P, From.size(), To);
  };
  replace("decls.txt", "operation INVERSE\n", "operation INVERSE kind 89\n");
  replace("decls.txt", "selection ON PX_ON\n",
          "selection ON PX_ON\nselection OFF NOT PX_ON\nselection BOTH PX_ON AND NOT PX_ON\n");
  replace("decls.txt", "variable DONE BOOLEAN FALSE TRUE\n",
          "variable DONE BOOLEAN FALSE TRUE\nvariable REF Flag 0 fresh\n");
  // TC_1 and TC_2 lose their configuration, TC_3 keeps one together with a selection, and TC_4 and
  // TC_5 are announced here because the members in groups2.txt need a group.
  replace("decls.txt", "  case TC_1 C0\n  case TC_2 C0 select ON\n  case TC_3 C0\n",
          "  case TC_1\n  case TC_2 select OFF\n  case TC_3 C0 select BOTH\n  case TC_4\n  case "
          "TC_5\n");
  // UNUSED has an unknown type and an unknown name, and M clashes with the constraint of that name
  // in constraints.txt. Both are there on purpose: the suite loads only if constraints that are
  // not asked for are left alone.
  F["other/constraints.txt"] =
      "constraint M2(FLAG) : Msg\n"
      "  {FLAG, \"y\"}\n"
      "constraint UNUSED : Nope\n"
      "  {NOPE}\n"
      "constraint M3 : Msg\n"
      "  {F1}\n"
      "constraint M : Msg\n"
      "  {F0}\n";
  // M3 is named before M2, the reverse of their order in the shared file, so that the test can
  // tell which order counts. The appended lines are 8 to 10 of constraints.txt.
  F["constraints.txt"] += "shared other/constraints.txt\n  M3\n  M2\n";
  // This template T stands beside the one in groups.txt, so template names must be kept apart by
  // file. In T_SHORT the line holding <step> is left out, and therefore its member table has no
  // such column; keeping it would be an unused column.
  F["groups2.txt"] =
      "template T\n"
      "  default DEF(F1)\n"
      "  | 1 | 0 | +STEP(F1) |  |  |  |\n"
      "  | 2 | 1 | +<step> |  |  |  |\n"
      "  | 3 | 2 | \"L0!Msg\" | \"<c>\" |  | \"(1)\" |\n"
      "  | 4 | 3 | \"?TIMEOUT T\" |  | \"(P)\" |  |\n"
      "  | 5 | 1 | \"?TIMEOUT T\" |  | \"(F)\" |  |\n"
      "template T_SHORT\n"
      "  from T without 2\n"
      "members T\n"
      "  | Test case | <step> | <c> | Remarks |\n"
      "  | TC_4 | STEP(F0) | M2(F0) |  |\n"
      "members T_SHORT\n"
      "  | Test case | <c> | Remarks |\n"
      "  | TC_5 | M3 |  |\n";
  return F;
}

} // namespace

TEST(Notation, OneComponentSuiteLoads) {
  LoadResult R = loadFiles(oneComponent());
  ASSERT_TRUE(R.ok()) << allErrors(R);
  const Suite &S = *R.suite;

  // The operation's symbol carries its own kind code; other symbols none.
  EXPECT_EQ(S.symbols[4].name, "INVERSE");
  // The code comes from "kind 89" on the operation's line; a symbol without such a word has 0.
  EXPECT_EQ(S.symbols[4].code, 89);
  EXPECT_EQ(S.symbols[0].code, 0);

  // Selections: a parameter itself, or an expression over parameters.
  const std::vector<Selection> &Sel = S.decls.selections;
  ASSERT_EQ(Sel.size(), 3u);
  // A selection that is just a parameter fills the parameter field. An expression leaves that
  // field empty and is found in value instead, so a reader of selections has to look at both.
  EXPECT_EQ(Sel[0].parameter, "PX_ON");
  EXPECT_EQ(Sel[1].parameter, "");
  EXPECT_EQ(Sel[1].value.str(), "NOT PX_ON");
  EXPECT_EQ(Sel[2].value.str(), "(PX_ON AND NOT PX_ON)");
  // The path goes from AND to its second operand, the NOT, and on to PX_ON inside it. A suite
  // parameter resolves to Global; Param is kept for the parameters of constraints and trees.
  EXPECT_EQ(Sel[2].value.items[1].items[0].ref, Expr::Ref::Global);

  EXPECT_FALSE(S.decls.variables[0].fresh);
  EXPECT_TRUE(S.decls.variables[1].fresh);
  // In "variable REF Flag 0 fresh" the last word is the flag and not a start value, so the only
  // value read is 0.
  EXPECT_EQ(S.decls.variables[1].first.str(), "0");

  // Test cases without a configuration.
  EXPECT_EQ(S.testCase("TC_1")->config, "");
  EXPECT_EQ(S.testCase("TC_2")->config, "");
  // With no configuration given, "select" must not be mistaken for the configuration's name.
  EXPECT_EQ(S.testCase("TC_2")->selection, "OFF");
  EXPECT_EQ(S.testCase("TC_3")->config, "C0");
  EXPECT_EQ(S.testCase("TC_3")->selection, "BOTH");

  // Shared constraints in the order the block names them, after the file's
  // own; nothing else of the shared file is read.
  ASSERT_EQ(S.constraints.size(), 5u);
  // M3 precedes M2 although the shared file writes them the other way round; the three constraints
  // of constraints.txt itself take places 0 to 2.
  EXPECT_EQ(S.constraints[3].name, "M3");
  EXPECT_EQ(S.constraints[4].name, "M2");
  EXPECT_EQ(S.constraints[4].sharedFrom, "other/constraints.txt");
  // The position stays that of the shared file, so a fault in a shared constraint is reported
  // where it can be corrected, not where it was asked for.
  EXPECT_EQ(S.constraints[4].where.file, "other/constraints.txt");
  EXPECT_EQ(S.constraints[4].params, std::vector<std::string>{"FLAG"});
  EXPECT_EQ(S.constraints[0].sharedFrom, "");
  // Finding nothing here also explains why the load succeeded: the unknown type of UNUSED was not
  // looked up.
  EXPECT_EQ(S.constraint("UNUSED"), nullptr);
  EXPECT_EQ(S.constraint("M2")->value.items[0].ref, Expr::Ref::Param);

  // The derived template: line 2 left out, its subtree one level up, the
  // lines after it one number less; the source's default.
  const Tree *Tc5 = S.tree("TC_5");
  ASSERT_NE(Tc5, nullptr);
  EXPECT_EQ(Tc5->fromTemplate, "groups2.txt:T_SHORT");
  EXPECT_EQ(Tc5->defaultRef->str(), "DEF(F1)");
  std::vector<std::string> Rows;
  // Each row becomes number/indentation, behaviour and constraint. The constraint is appended
  // after a blank even when empty, hence the trailing blank in some of the wanted strings.
  for (const Row &Rw : Tc5->rows)
    Rows.push_back(std::to_string(Rw.nr) + "/" + std::to_string(Rw.ind) + " " + Rw.behaviour + " " +
                   Rw.constraint);
  // Traced from T: 1/0 stays, 2/1 is dropped, 3/2 becomes 2/1 and 4/3 becomes 3/2 as its subtree.
  // Row 5/1 is a sibling of the dropped line, so only its number changes, to 4/1.
  EXPECT_EQ(Rows, (std::vector<std::string>{"1/0 +STEP(F1) ", "2/1 L0!Msg M3", "3/2 ?TIMEOUT T ",
                                            "4/1 ?TIMEOUT T "}));
  // The case made from T still has all five rows, so deriving T_SHORT must work on a copy of the
  // rows.
  EXPECT_EQ(S.tree("TC_4")->rows.size(), 5u);
}

TEST(Notation, OneComponentFormsReportTheirFaults) {
  static const Fault Cases[] = {
      {"selection over an unknown name", "decls.txt", "NOT PX_ON\n", "NOT PX_OFF\n",
       "decls.txt:6: selection OFF: unknown parameter PX_OFF"},
      {"selection of a literal", "decls.txt", "NOT PX_ON\n", "NOT TRUE\n",
       "decls.txt:6: selection OFF: TRUE is no parameter, NOT, AND or OR"},
      {"selection without a value", "decls.txt", "selection OFF NOT PX_ON\n", "selection OFF\n",
       "decls.txt:6: expected \"selection NAME PARAMETER\""},
      {"bad kind code", "decls.txt", "kind 89", "kind x",
       "decls.txt:1: expected \"operation NAME [unlisted] [kind CODE]\""},
      {"fresh without a value", "decls.txt", "variable REF Flag 0 fresh", "variable REF Flag fresh",
       "expected \"variable NAME TYPE FIRST [START] [fresh]\""},
      {"case with a word too many", "decls.txt", "  case TC_4\n", "  case TC_4 C0 X\n",
       "expected \"case NAME [CONFIG] [select SELECTION]\""},
      {"case select without a name", "decls.txt", "  case TC_4\n", "  case TC_4 select\n",
       "expected \"case NAME [CONFIG] [select SELECTION]\""},
      {"unknown shared constraint", "constraints.txt", "  M3\n", "  M4\n",
       "constraints.txt:9: other/constraints.txt has no constraint M4"},
      {"shared file not loaded", "constraints.txt", "shared other/constraints.txt",
       "shared more/constraints.txt",
       "constraints.txt:8: shared: no data file more/constraints.txt is loaded"},
      {"shared constraint checked here", "constraints.txt", "  M2\n", "  M2 UNUSED\n",
       "other/constraints.txt:3: constraint UNUSED: unknown type Nope"},
      {"shared constraint that does not fit", "other/constraints.txt", "{F1}", "{F1, F1, F1}",
       "other/constraints.txt:5: constraint M3: 3 components where Msg has 2"},
      {"shared name taken", "constraints.txt", "  M2\n", "  M2 M\n",
       "other/constraints.txt:7: constraint M has the name of the one at constraints.txt:1"},
      {"derived from nothing", "groups2.txt", "from T without 2", "from U without 2",
       "groups2.txt:8: template T_SHORT: no template U in this file"},
      {"derived without a line", "groups2.txt", "from T without 2", "from T without 9",
       "groups2.txt:8: template T_SHORT: T has no line 9"},
      {"derived with rows", "groups2.txt", "  from T without 2\n",
       "  from T without 2\n  | 1 | 0 | +STEP(F1) |  |  |  |\n",
       "groups2.txt:8: template T_SHORT is derived from T and has no rows or attributes of its "
       "own"},
      {"derived keeps a column it lost", "groups2.txt",
       "| Test case | <c> | Remarks |\n  | TC_5 | M3 |",
       "| Test case | <step> | <c> | Remarks |\n  | TC_5 | STEP(F0) | M3 |",
       "column <step> is not used by template T_SHORT"},
  };
  // Built once, since building it runs checks of its own; expectFault copies it for every case.
  Files F = oneComponent();
  for (const Fault &C : Cases) expectFault(F, C);
}

namespace {

// The small suite whose types are another suite's file's, with differences:
// a type in place of the shared one of its name, two types of its own after
// a shared one (written before the block that takes the types), and a type
// left out together with its local.
Files sharedTypes() {
  Files F = Mini;
  // This Set has only the field Msg, while constraint A of the small suite also fills a Flag
  // element. Loading therefore depends on the replacement Set being the one that the shared Alt
  // refers to.
  F["other/types.txt"] =
      "type Flag BIT STRING SIZE 1\n"
      "type Msg SEQUENCE\n"
      "  field 1 Flag name flag\n"
      "  field 2 IA5String OPTIONAL anon\n"
      "  category ttcn-cm\n"
      "type Set SET\n"
      "  field 1 Msg\n"
      "type Gone SEQUENCE\n"
      "  field 1 local Part anon\n"
      "local Part in Gone\n"
      "  field 1 Flag anon\n"
      "type Alt CHOICE\n"
      "  alt one Set\n"
      "type Kept SEQUENCE\n"
      "  field 1 local Inner OPTIONAL anon\n"
      "  anon BIT STRING SIZE 3\n"
      "local Inner in Kept\n"
      "  field 1 BIT STRING SIZE 2 anon\n";
  // Word and Word2 both ask to stand after Flag and must keep their written order there. They come
  // before the shared block, so their places can be settled only once that block is known. Set has
  // no "after" line because it takes the place of the shared type of its name.
  F["types.txt"] =
      "type Word IA5String SIZE 0..4\n"
      "  after Flag\n"
      "type Word2 IA5String\n"
      "  after Flag\n"
      "shared types other/types.txt\n"
      "  without Gone\n"
      "type Set SET\n"
      "  field 1 Msg\n"
      "  field 2 Flag OPTIONAL anon\n"
      "  field 3 Word OPTIONAL\n";
  return F;
}

} // namespace

TEST(Notation, SharedTypesWithDifferences) {
  LoadResult R = loadFiles(sharedTypes());
  ASSERT_TRUE(R.ok()) << allErrors(R);
  const Suite &S = *R.suite;

  // The shared file's order with the differences in their places; the types
  // are the suite's first symbols.
  std::vector<std::string> Names;
  for (const TypeDesc &T : S.types) Names.push_back(T.name);
  EXPECT_EQ(Names,
            (std::vector<std::string>{"Flag", "Word", "Word2", "Msg", "Set", "Alt", "Kept"}));
  // Word is second in the merged order and gets 101, Kept is seventh and gets 106. INVERSE follows
  // directly with 107, so the local type Inner takes no descriptor in between.
  EXPECT_EQ(S.descriptor("Word"), 101);
  EXPECT_EQ(S.descriptor("Kept"), 106);
  EXPECT_EQ(S.descriptor("INVERSE"), 107);

  // A shared type keeps where its file writes it; the replacement is this
  // suite's.
  EXPECT_EQ(S.type("Msg")->where.file, "other/types.txt");
  // The name exists in both files, and this position proves that the suite's own version won.
  EXPECT_EQ(S.type("Set")->where.file, "types.txt");
  EXPECT_EQ(S.type("Set")->fields.size(), 3u);

  // The locals of the types taken; the left-out type's is gone.
  ASSERT_EQ(S.localTypes.size(), 1u);
  EXPECT_EQ(S.localTypes[0].name, "Inner");
  // The owner lists its locals by their own names, while the definitions stand in the suite's
  // localTypes.
  EXPECT_EQ(S.type("Kept")->locals, std::vector<std::string>{"Inner"});

  // Descriptor numbers over the merged types: a local's fields before its
  // owner's own components, a standalone descriptor after the fields.
  EXPECT_EQ(S.type("Msg")->fields[1].anon, 0);
  // Numbering runs over the merged order, so this is the field of the replacement Set. Had Gone
  // and its local Part stayed, their anon fields would come before Kept and push the numbers below
  // up by two.
  EXPECT_EQ(S.type("Set")->fields[1].anon, 1);
  EXPECT_EQ(S.localTypes[0].fields[0].anon, 2);
  EXPECT_EQ(S.type("Kept")->fields[0].anon, 3);
  // The standalone "anon BIT STRING SIZE 3" line of Kept is kept in extras, apart from the fields,
  // and is numbered after them.
  EXPECT_EQ(S.type("Kept")->extras[0].anon, 4);
}

// Each way of differing from the shared file has its own rule: a type of the suite's own says what
// it stands after, a replacement must not, and a type cannot be both left out and written here.
// The last case removes the shared block altogether, which brings further errors about missing
// types besides the one wanted.
TEST(Notation, SharedTypesReportTheirFaults) {
  static const Fault Cases[] = {
      {"after a type the shared file lacks", "types.txt", "  after Flag\ntype Word2",
       "  after Flags\ntype Word2", "types.txt:2: type Word: other/types.txt has no type Flags"},
      {"leaving out a type the shared file lacks", "types.txt", "without Gone", "without Gones",
       "types.txt:6: other/types.txt has no type Gones to leave out"},
      {"replacing a type the shared file lacks", "types.txt", "type Set SET", "type Sets SET",
       "types.txt:7: type Sets: other/types.txt has no type Sets to replace; a type of this "
       "suite's own says after which type it stands"},
      {"a replacement placed", "types.txt", "type Set SET\n", "type Set SET\n  after Flag\n",
       "types.txt:8: type Set takes the place of the one of other/types.txt and says after which "
       "type it stands"},
      {"after a type left out", "types.txt", "  after Flag\ntype Word2", "  after Gone\ntype Word2",
       "types.txt:2: type Word stands after Gone, which is left out"},
      {"left out and written here", "types.txt", "without Gone", "without Set",
       "types.txt:7: type Set is left out of other/types.txt and written here"},
      {"a local given to a shared type", "types.txt", "  without Gone\n",
       "  without Gone\nlocal Extra in Kept\n  field 1 Flag\n",
       "types.txt:7: local Extra in Kept: Kept is taken from other/types.txt as it is; a type "
       "written here has the locals written here"},
      {"a second shared types block", "types.txt", "  without Gone\n",
       "  without Gone\nshared types other/types.txt\n",
       "types.txt:7: the types are taken from other/types.txt already, at line 5 of types.txt"},
      {"a line of another kind", "types.txt", "without Gone", "leave Gone",
       "types.txt:6: expected \"without TYPE ...\" in a shared types block"},
      {"shared types file not loaded", "types.txt", "shared types other/types.txt",
       "shared types more/types.txt", "types.txt:5: shared: no data file more/types.txt is loaded"},
      {"a shared type checked here", "other/types.txt", "local Inner OPTIONAL",
       "local Nope OPTIONAL", "other/types.txt:15: no local type Nope in Kept"},
      {"after without shared types", "types.txt", "shared types other/types.txt\n  without Gone\n",
       "",
       "types.txt:2: type Word: \"after\" places a type among shared ones, and this suite takes no "
       "shared types"},
  };
  Files F = sharedTypes();
  // Each case starts again from the complete suite, so the faults cannot add up from one entry to
  // the next.
  for (const Fault &C : Cases) expectFault(F, C);
}
