// Inside the tree engine: the compiled forms of values, constraints and behaviour lines, and the
// installed suite that holds them.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "suite-runtime/engine/engine.h"

namespace engine::detail {

struct Builder;

// A value expression compiled once: a constraint body, a constraint reference with its actual
// parameters, a qualifier, the right side of an assignment, an actual parameter. Types are held
// as cells (filled when the suite's types are made), so an expression compiles before they exist.
struct Node {
  enum class Kind : uint8_t {
    Bits,
    Octets,
    Chars,
    Integer,
    Boolean, // literals: text
    Any,
    AnyOrOmit,
    Omit,       // matching symbols
    List,       // value list: items are the alternatives
    Struct,     // SEQUENCE or SET: items are the components by position
    Choice,     // text is the alternative's name ("Gc" and its name)
    Param,      // index into the formal parameters in scope
    Global,     // cell
    Constraint, // builder with items as actual parameters
    Operation,  // operation with items as actual parameters
    Path,       // steps from the received value
    Not,
    And,
    Or,
    Equal,
    NotEqual,
  };
  struct Step {
    bool choice; // the present alternative of a CHOICE; else the field at position
    int position;
  };

  Kind kind = Kind::Integer;
  bool set = false;  // Struct: a SET
  int ifPresent = 0; // IF_PRESENT marks
  int index = -1;    // Param
  VcValue **cell = nullptr;
  std::string text;
  long integer = 0;
  // The type a made value starts with (a matching symbol's type, a structure's own type).
  VcType **own = nullptr;
  // The type of the place the value goes to; the value is retyped with it once made.
  VcType **typing = nullptr;
  const Builder *builder = nullptr;
  Operation operation = nullptr;
  // Struct: write the call reference trace of this formal parameter once the node is complete.
  int traceCref = -1;
  std::vector<Node> items;
  std::vector<Step> path;
};

// Makes the value of a node; `params` are the formal parameters of the builder or tree.
VcValue *Evaluate(const Node &node, VcValue *const *params);

inline constexpr size_t MaxParams = 16;
inline constexpr size_t MaxFields = 64;

struct Builder {
  std::string name;
  size_t params = 0;
  Node body;
};

// A constraint's value with these actual parameters.
VcValue *BuildWith(const Builder &builder, VcValue *const *args);

// One behaviour line, compiled.
struct Line {
  enum class Kind : uint8_t {
    Send,
    Receive,
    Otherwise,
    Timeout,
    Done,
    Qualifier,
    Action,
    Create,
    Attach,
    Repeat,
    Return
  };
  struct Assignment {
    VcValue **cell;
    std::string variable; // its name, for the hook
    std::string symbol;   // "Gc" and its name, for the assignment record
    Node value;
  };
  struct TimerOp {
    bool start;
    int32_t timer;
    std::string name;
    bool withDuration = false; // START T(duration)
    Node duration;
    std::string durationName; // "Gc" and the duration's name
  };

  Kind kind = Kind::Action;
  int nr = 0;
  int ind = 0;
  std::string nrText;
  std::string text; // the line text the step hook gets (lines with a text)
  // PCO or coordination point, its name, the type name the runtime logs.
  int32_t pco = -1;
  std::string pcoName;
  std::string typeName;
  bool hasConstraint = false;
  Node constraint; // the value built for a send or receive line
  bool hasQualifier = false;
  Node qualifier;
  std::vector<Assignment> assignments;
  std::vector<TimerOp> timers;
  // Verdict column: -1 none, else the code (0 F, 1 I, 2 P, 4 R); final when not in parentheses.
  int verdict = -1;
  bool final = false;
  // TIMEOUT: the timer tested.
  int32_t timer = -1;
  // DONE and CREATE: the component's descriptor and name; CREATE: the tree's name.
  int32_t component = -1;
  std::string componentName;
  std::string createTree;
  // Attach and Repeat.
  const struct TreeCode *target = nullptr;
  std::string targetName;
  std::vector<Node> args;
  bool hasUntil = false;
  Node until;
  std::vector<Assignment> finally;
  // Structure.
  bool hasChildren = false;
  int nextAlternative = 0;  // the next alternative of the set, 0 for the last
  int firstAlternative = 0; // the set's first alternative
};

struct TreeCode {
  const suitedata::Tree *src = nullptr;
  std::string name;    // the full name (attachment records, symbol)
  std::string logName; // the name in the tree's texts: its owner's for a local tree
  suitedata::TreeKind kind = suitedata::TreeKind::Step;
  int first = 0;
  std::vector<Line> lines; // line `first + i` at index i
  // The formal parameters its lines see: the owner's first, then its own.
  size_t visibleParams = 0;
  size_t ownerParams = 0;
  const TreeCode *owner = nullptr;
  // The default, with its actual parameters (compiled in the owner's scope); none for a tree
  // without default and for a default and its local trees.
  const TreeCode *defaultTree = nullptr;
  std::vector<Node> defaultArgs;
  bool adaptorLogging = false;
  bool finalSnapshot = false;

  const Line *line(int nr) const {
    int i = nr - first;
    return i >= 0 && i < static_cast<int>(lines.size()) ? &lines[static_cast<size_t>(i)] : nullptr;
  }
};

// Runs a tree with its formal parameters (the visible ones) and the execution control block; the
// result is the global verdict (or -3 / -4).
int Run(const TreeCode &tree, VcValue *const *params, IcECB *ecb);

// The installed suite.
struct Installed {
  std::unique_ptr<suitedata::Suite> data;
  Program program;

  // Type cells: the named types in symbol order, the component descriptors by number, the
  // local SEQUENCE types.
  std::deque<VcType *> typeCells;
  std::unordered_map<std::string, size_t> typeIndex;
  std::deque<VcType *> anonCells;
  std::deque<VcType *> localCells;
  std::unordered_map<std::string, size_t> localIndex; // "OWNER.NAME"

  // Value cells of parameters, selections, constants and variables, and the timers' default
  // durations (the runtime's timer records point to them).
  std::deque<VcValue *> cells;
  std::deque<VcValue *> timerDurations;
  std::unordered_map<std::string, VcValue **> cellOf;
  // The value each fresh variable was given at the last test-case start.
  std::unordered_map<std::string, VcValue *> freshValues;
  std::unordered_map<std::string, Operation> operations;

  std::deque<Builder> builders;
  std::unordered_map<std::string, const Builder *> builderOf;
  std::deque<TreeCode> trees;
  std::unordered_map<std::string, const TreeCode *> treeOf;

  // The symbol table and what its entries point to.
  std::vector<IcSymTabEntry> table;
  std::deque<std::vector<const char *>> nameLists;
  std::deque<std::vector<IcComponent>> componentRecords;
  std::deque<std::vector<const IcComponent *>> configurations;
  std::unordered_map<std::string, GciConf> configOf;
  std::vector<const char *> caseNames, groupNames;
  IcSuite suite{};
};
Installed &State();

// The builders of the suite's parts (types.cpp, declarations.cpp, compile.cpp).
int InitTypes();
int InitDecls();
void MakeTypeCells(Installed &s);
void MakeDeclarationCells(Installed &s);
void MakeSymbolTable(Installed &s);
// Compiles every constraint and tree; faults go to errors.
void Compile(Installed &s, std::vector<std::string> &errors);

// The cell of the type of a component (with its descriptor, or the named type, or the base).
VcType **ComponentTyping(Installed &s, const suitedata::Component &c);
// The cell of the type a value for the component is made of (the named or local type).
VcType **ComponentValueType(Installed &s, const suitedata::Component &c, const std::string &owner);
// The cell of a named type or of a base type ("INTEGER", "BOOLEAN", "IA5String"), or null.
VcType **TypeCell(Installed &s, const std::string &name);

} // namespace engine::detail
