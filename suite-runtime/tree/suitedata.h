// The data of a test suite (types, declarations, constraints, behaviour
// trees, test cases and groups) as the loader reads it from the suite
// notation (suites/NOTATION.md). Suite-independent: both suites load their
// data through load().
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "suite-runtime/tree/expr.h"

namespace suitedata {

// One data file: its name for messages (a path relative to the data folder)
// and its text.
struct SourceFile {
  std::string_view name;
  std::string_view text;
};

// ---------------------------------------------------------------------------
// Types.

enum class Base {
  None,
  BitString,
  OctetString,
  IA5String,
  Sequence,
  Set,
  Choice,
  Integer,
  Boolean
};

struct Restriction {
  enum class Kind { None, Size, Range, Value } kind = Kind::None;
  long min = 0, max = 0; // Size: min == max
  std::string value;     // Value: the bits
};

struct TypeSpec {
  enum class Kind { Named, Base, Local } kind = Kind::Named;
  std::string name; // Named: the type; Local: the local SEQUENCE
  Base base = Base::None;
  Restriction restriction;
};

struct Component {
  int pos = 0;      // fields: position from 1; alternatives: order from 1
  std::string name; // field name for paths (may be empty); alternative name
  TypeSpec spec;
  bool optional = false;
  bool tagged = false;
  int anon = -1; // number of its anonymous component descriptor (the loader's), or -1
  Where where;
};

// What a type is to the test suite beyond its structure.
enum class TypeCategory { Asn1, TtcnAsp, TtcnPdu, Asn1Pdu, TtcnCm };

struct TypeDesc {
  std::string name;
  Base base = Base::None;
  Restriction restriction;
  TypeCategory category = TypeCategory::Asn1;
  std::vector<Component> fields; // SEQUENCE and SET
  std::vector<Component> alts;   // CHOICE
  std::vector<Component> extras; // descriptors made that are not components
  std::vector<std::string> locals;
  Where where;

  const Component *field(std::string_view Name) const;
  const Component *alt(std::string_view Name) const;
};

struct LocalType {
  std::string name, owner;
  std::vector<Component> fields;
  Where where;
};

// ---------------------------------------------------------------------------
// Declarations.

struct Operation {
  std::string name;
  bool listed = true; // has a symbol of its own
  int kindCode = 0;   // the suite's own kind code for its symbol; 0: the usual one
  Where where;
};

struct Parameter {
  std::string name, type, reference;
  Where where;
};

// A selection expression: a test-suite parameter's value itself, or an
// expression of NOT, AND and OR over parameters.
struct Selection {
  std::string name;
  std::string parameter; // the parameter whose value it is; empty for an expression
  Expr value;            // the expression as written (a Name for a plain one)
  Where where;
};

struct Constant {
  std::string name, type;
  Expr value;
  Where where;
};

struct Variable {
  std::string name, type;
  Expr first; // when the cell is still empty
  Expr start; // at every test-case start
  // At every test-case start the variable gets a new value (FIRST, typed with
  // TYPE) in place of the old one, instead of an assignment into it.
  bool fresh = false;
  Where where;
};

struct Pco {
  std::string name, type;
  int role = 0;
  Where where;
};

struct Timer {
  std::string name;
  std::string duration; // parameter of the default duration; empty for none
  enum class Unit { Seconds, Milliseconds } unit = Unit::Milliseconds;
  Where where;
};

struct TestComponent {
  std::string name;
  bool main = false;
  Where where;
};

struct ConfigEntry {
  std::string component;
  std::vector<std::string> pcos, cps;
  Where where;
};

struct Config {
  std::string name;
  std::vector<ConfigEntry> entries;
  Where where;
};

struct CaseEntry {
  std::string name;
  std::string config; // empty: the main test component alone, no configuration
  std::string selection, group;
  Where where;
};

struct Group {
  std::string name, guard, parent;
  std::vector<std::string> members; // sub-groups, or test cases of a leaf group
  bool leaf = false;
  Where where;
};

struct Declarations {
  std::vector<Operation> operations;
  std::vector<Parameter> parameters;
  std::vector<Selection> selections;
  std::vector<Constant> constants;
  std::vector<Variable> variables;
  std::vector<std::string> pcoTypes;
  std::vector<Pco> pcos;
  std::vector<Pco> cps;
  std::vector<Timer> timers;
  std::vector<TestComponent> components;
  std::vector<Config> configs;
  std::vector<std::string> stepOrder, defaultOrder, localTreeOrder;
  Where stepOrderAt, defaultOrderAt, localTreeOrderAt;
  std::string suiteName;
  std::vector<std::string> topGroups;
  std::vector<Group> groups;    // tree order, each before its members
  std::vector<CaseEntry> cases; // the test-case list
};

// ---------------------------------------------------------------------------
// Constraints.

struct Constraint {
  std::string name, type;
  std::vector<std::string> params;
  Expr value;
  std::string text;       // the value as written, lines joined
  std::string traceCref;  // parameter whose call reference is traced, or empty
  std::string sharedFrom; // the data file of another suite it is taken from, or empty
  Where where;
};

// ---------------------------------------------------------------------------
// Behaviour trees.

enum class TreeKind { TestCase, Step, Default, Local };

struct Row {
  enum class Kind { Text, Attach, Repeat, Return };

  int nr = 0;
  int ind = 0;
  Kind kind = Kind::Text;
  // The fields as the line's text carries them. For a line without a text,
  // behaviour holds the bare cell as written.
  std::string behaviour, constraint, verdict, comment;
  // The constraint that is built where it differs from the text; else empty.
  std::string built;
  // The built constraint parsed (empty Name when the cell is empty).
  std::optional<Expr> constraintExpr;
  // Attach and Repeat: the tree named and, for Attach, its actual parameters.
  std::string target;
  std::vector<Expr> args;
  // Repeat: the condition and the assignments made when it holds.
  std::optional<Expr> until;
  std::vector<Expr> finally;
  Where where;

  bool hasText() const { return kind == Kind::Text; }
  const std::string &builtConstraint() const { return built.empty() ? constraint : built; }
  // "nr$ $ ind$ behaviour$ constraint$ verdict$ comment $ "; only for lines
  // with a text.
  std::string lineText() const;
};

struct Tree {
  std::string name; // full name (an owner's local tree: owner_local)
  TreeKind kind = TreeKind::TestCase;
  std::vector<std::string> params; // own formal parameters
  std::string owner;               // local trees: the owning tree
  std::string shortName;           // local trees: the name after the owner's
  std::optional<Expr> defaultRef;  // Name or Call of a default tree
  bool adaptorLogging = false;
  bool finalSnapshot = false;
  std::vector<Row> rows;
  std::vector<std::string> locals; // full names, in order
  std::string fromTemplate;        // expanded test cases: "file:ID"
  Where where;

  // The name its trace texts use: the owner's for a local tree.
  const std::string &logName() const { return owner.empty() ? name : owner; }
  int firstLine() const { return rows.empty() ? 0 : rows.front().nr; }
};

// ---------------------------------------------------------------------------
// Symbols, in descriptor order.

enum class SymbolKind {
  Type,
  Operation,
  Parameter,
  Selection,
  Constant,
  Variable,
  PcoType,
  Pco,
  Cp,
  Timer,
  MainComponent,
  ParallelComponent,
  Config,
  TypeConstraint,    // constraints of an ASN.1 type
  TtcnPduConstraint, // of a TTCN PDU type
  Asn1PduConstraint, // of an ASN.1 PDU type
  CmConstraint,      // of a coordination-message type
  TestCase,
  Step,
  Default,
  LocalTree,
  Group,
};

struct Symbol {
  std::string name;
  SymbolKind kind;
  int code = 0; // the suite's own kind code where it gives one, else 0
};

// ---------------------------------------------------------------------------

class Suite {
 public:
  std::vector<TypeDesc> types;
  std::vector<LocalType> localTypes;
  Declarations decls;
  std::vector<Constraint> constraints;
  std::vector<Tree> trees; // steps, defaults, local trees and test cases
  std::vector<Symbol> symbols;
  int firstDescriptor = 100;

  const TypeDesc *type(std::string_view Name) const;
  const LocalType *localType(std::string_view Owner, std::string_view Name) const;
  const Constraint *constraint(std::string_view Name) const;
  const Tree *tree(std::string_view Name) const;
  const Group *group(std::string_view Name) const;
  const CaseEntry *testCase(std::string_view Name) const;
  // The descriptor of a symbol, or -1.
  int descriptor(std::string_view Name) const;
  // The tree an attachment in From names (a full name, or the short name of
  // a local tree of From's owner).
  const Tree *attached(const Tree &From, std::string_view Name) const;
  // The formal parameters a tree's rows see: a local tree's owner's first.
  std::vector<std::string> visibleParams(const Tree &T) const;
  // Test cases in list order.
  std::vector<const Tree *> testCases() const;

  // Rebuilds the name indexes after the vectors have changed.
  void index();

 private:
  std::map<std::string, size_t, std::less<>> TypeIx, ConstraintIx, TreeIx, GroupIx, CaseIx,
      SymbolIx;
};

struct LoadResult {
  std::unique_ptr<Suite> suite; // set when there are no errors
  Diagnostics errors;
  bool ok() const { return errors.empty(); }
};

// Reads, expands and checks the files; one run reports every fault it finds.
LoadResult load(std::span<const SourceFile> Files);

} // namespace suitedata
