// Compiling the loaded suite once, at start-up: every constraint into a node of the generic
// builder, typed by the places its values go to; every behaviour line into the calls it makes,
// its Behaviour cell parsed and every name in it resolved. A fault names its file, its tree
// or constraint and its line.
#include <cstdlib>
#include <unordered_set>

#include "suite-runtime/engine/behaviour.h"
#include "suite-runtime/engine/internal.h"

namespace engine::detail {

namespace {

using suitedata::Component;
using suitedata::Expr;
using suitedata::Row;
using suitedata::Tree;
using suitedata::TreeKind;

// Where a value of a constraint goes: the type it is made of, the type of its place, and the
// structure of its type.
struct Place {
  // The type cell that struct and wildcard nodes are made with. It can differ from `typing`, which
  // value() puts on each node it completes; at the top of a constraint both are the same cell.
  VcType **own = nullptr;
  VcType **typing = nullptr;
  // At most one of `type` and `local` is set: a named type fills the first, a type declared inside
  // its owner the second. With both null, structure() refuses a "{...}" and value() refuses a
  // label.
  const suitedata::TypeDesc *type = nullptr;
  const suitedata::LocalType *local = nullptr;
};

// One pass over the loaded suite that fills Installed. Faults are collected, not thrown: a method
// that returns false has already reported why, and its caller gives up only the constraint or line
// in hand, so one run can report many faults. expr() handles what may stand anywhere, value() adds
// the forms that only a constraint has, and lines() uses both through the line methods. The nodes
// made here keep addresses of cells, builders and trees inside Installed, so those must not move
// afterwards.
class Compiler {
 public:
  // `d` is bound through s.data, so the suite must be loaded before a Compiler is made.
  Compiler(Installed &s, std::vector<std::string> &errors) : s(s), d(*s.data), errors(errors) {}

  // The order matters: constraints may call operations, and tree lines may refer to both, each
  // looked up in the maps that the earlier step has filled. s.cellOf must be filled before this
  // runs, since names of suite values are resolved through it.
  void run() {
    operations();
    constraints();
    trees();
  }

 private:
  Installed &s;
  const suitedata::Suite &d;
  std::vector<std::string> &errors;

  // The position is left out when the place has no file; otherwise a message reads "file:line:
  // context: message".
  void error(const suitedata::Where &w, const std::string &context, const std::string &message) {
    std::string at = w.file.empty() ? "" : w.file + ":" + std::to_string(w.line) + ": ";
    errors.push_back(at + context + ": " + message);
  }

  // --- test-suite operations -------------------------------------------------------

  void operations() {
    // The functions come from the program's table, where entries lacking a name or a function are
    // passed over. Only then are the declared operations checked, so each one without a function
    // is reported once here, even if no line calls it.
    for (const OperationEntry &o : s.program.operations)
      if (o.name && o.function) s.operations[o.name] = o.function;
    for (const suitedata::Operation &o : d.decls.operations)
      if (!s.operations.count(o.name))
        error(o.where, "operation " + o.name, "the suite program has no function for it");
  }

  // --- expressions -----------------------------------------------------------------

  // A name, call, literal, field path or operator expression; the names are formal parameters
  // (the last of that name wins: a local tree's own over its owner's), suite values,
  // constraints or operations.
  bool expr(const Expr &e, const std::vector<std::string> &params, Node &out,
            const suitedata::Where &w, const std::string &ctx) {
    // The node starts empty, so nothing from an earlier use of `out` survives. Operands and
    // arguments come back through here with the same `params`, whose positions become the indexes
    // of Param nodes. After a false return `out` may be half filled and must not be used.
    out = Node{};
    switch (e.kind) {
      case Expr::Kind::Bits:
        out.kind = Node::Kind::Bits;
        out.text = e.text;
        return true;
      case Expr::Kind::Octets:
        out.kind = Node::Kind::Octets;
        out.text = e.text;
        return true;
      case Expr::Kind::Chars:
        out.kind = Node::Kind::Chars;
        out.text = e.text;
        return true;
      case Expr::Kind::Integer:
        out.kind = Node::Kind::Integer;
        // Base 10 is given outright, so a leading zero does not switch to octal: "010" is 10, not
        // 8.
        out.integer = std::strtol(e.text.c_str(), nullptr, 10);
        return true;
      case Expr::Kind::Boolean:
        out.kind = Node::Kind::Boolean;
        out.integer = e.text == "TRUE" ? 1 : 0;
        return true;
      case Expr::Kind::Name:
      case Expr::Kind::Call:
        return reference(e, params, out, w, ctx);
      case Expr::Kind::Path:
        return path(e, out, w, ctx);
      case Expr::Kind::Not:
      case Expr::Kind::And:
      case Expr::Kind::Or:
      case Expr::Kind::Equal:
      case Expr::Kind::NotEqual: {
        // This table must list the same kinds as the case labels above it. A kind added to the
        // labels alone would leave the node with its default kind and raise no error.
        static const std::pair<Expr::Kind, Node::Kind> Ops[] = {
            {Expr::Kind::Not, Node::Kind::Not},
            {Expr::Kind::And, Node::Kind::And},
            {Expr::Kind::Or, Node::Kind::Or},
            {Expr::Kind::Equal, Node::Kind::Equal},
            {Expr::Kind::NotEqual, Node::Kind::NotEqual}};
        for (auto [from, to] : Ops)
          if (from == e.kind) out.kind = to;
        for (const Expr &item : e.items) {
          Node n;
          if (!expr(item, params, n, w, ctx)) return false;
          out.items.push_back(std::move(n));
        }
        return true;
      }
      // Wildcards, omit, value lists, "{...}" and labels end here. They have a meaning only inside
      // a constraint, where value() deals with them before it falls back to this method.
      default:
        error(w, ctx, "\"" + e.str() + "\" is not a value here");
        return false;
    }
  }

  // Resolves a name in a fixed order: formal parameter, suite value, constraint, operation. A call
  // skips the first two, which cannot take arguments. A bare name may still be a constraint or an
  // operation, compiled with the arguments it has, if any.
  bool reference(const Expr &e, const std::vector<std::string> &params, Node &out,
                 const suitedata::Where &w, const std::string &ctx) {
    bool call = e.kind == Expr::Kind::Call;
    if (!call) {
      // Searching from the end makes the last of equal names win: with parameters X, Y, X the name
      // X gets index 2. The counter runs one ahead of the index because an unsigned value cannot
      // go below zero.
      for (size_t i = params.size(); i > 0; --i)
        if (params[i - 1] == e.text) {
          out.kind = Node::Kind::Param;
          out.index = static_cast<int>(i - 1);
          return true;
        }
      auto cell = s.cellOf.find(e.text);
      if (cell != s.cellOf.end()) {
        // The node keeps the address of the cell, not a value. The cell may still be empty at this
        // point; what is put into it later is found through the same address.
        out.kind = Node::Kind::Global;
        out.cell = cell->second;
        return true;
      }
    }
    if (auto b = s.builderOf.find(e.text); b != s.builderOf.end()) {
      // The count was noted for all constraints before any body is compiled, so this check also
      // works for a constraint that stands further down in the suite.
      if (b->second->params != e.items.size()) {
        error(w, ctx,
              e.text + " takes " + std::to_string(b->second->params) + " parameters, given " +
                  std::to_string(e.items.size()));
        return false;
      }
      out.kind = Node::Kind::Constraint;
      out.builder = b->second;
    } else if (auto o = s.operations.find(e.text); o != s.operations.end()) {
      out.kind = Node::Kind::Operation;
      out.operation = o->second;
    } else {
      error(w, ctx, "unknown name " + e.text);
      return false;
    }
    // The arguments are compiled in the scope of the place that makes the reference, so a name
    // among them means a parameter of the caller, not of the constraint or operation called.
    for (const Expr &a : e.items) {
      Node n;
      if (!expr(a, params, n, w, ctx)) return false;
      out.items.push_back(std::move(n));
    }
    // Arguments are passed in arrays of MaxParams entries, as behaviour() does for trees. For an
    // operation this is the only limit on their number that is checked here.
    if (out.items.size() > MaxParams) {
      error(w, ctx, e.text + " has more than " + std::to_string(MaxParams) + " actual parameters");
      return false;
    }
    return true;
  }

  // A field path of the received value: each name a field of a SEQUENCE or SET by its position,
  // or the alternative of a CHOICE.
  bool path(const Expr &e, Node &out, const suitedata::Where &w, const std::string &ctx) {
    out.kind = Node::Kind::Path;
    // The first name only picks the type to start from and adds no step: a path A.b.c gives two
    // steps, one for b within A and one for c within the type of b.
    const suitedata::TypeDesc *t = e.path.empty() ? nullptr : d.type(e.path[0]);
    if (!t) {
      error(w, ctx, "the field path " + e.str() + " does not start with a type");
      return false;
    }
    for (size_t i = 1; i < e.path.size(); ++i) {
      // The previous component had no named type with a known structure, so there is nothing to
      // look the next name up in. This is a fault only when the path goes on; its last component
      // may be of any type.
      if (!t) {
        error(w, ctx, "the field path " + e.str() + " goes on past " + e.path[i - 1]);
        return false;
      }
      const Component *c = nullptr;
      bool choice = t->base == suitedata::Base::Choice;
      c = choice ? t->alt(e.path[i]) : t->field(e.path[i]);
      if (!c) {
        error(w, ctx, t->name + " has no " + (choice ? "alternative " : "field ") + e.path[i]);
        return false;
      }
      // Each step keeps the position along with the choice flag, because the same number means a
      // field in a SEQUENCE or SET but an alternative in a CHOICE.
      out.path.push_back({choice, c->pos});
      // Only a component with a named type can be entered further; any other leaves null for the
      // check at the top of the loop.
      t = c->spec.kind == suitedata::TypeSpec::Kind::Named ? d.type(c->spec.name) : nullptr;
    }
    return true;
  }

  // --- constraints -----------------------------------------------------------------

  Place typePlace(const std::string &name) {
    Place p;
    // At the top of a constraint the value is made of the very type its place has, so both members
    // share one cell.
    p.own = p.typing = TypeCell(s, name);
    p.type = d.type(name);
    return p;
  }

  // The place of one component. `owner` is the name of the type it belongs to, needed because a
  // local type is found by its owner and its name together. A component of any other kind leaves
  // both structures null.
  Place componentPlace(const Component &c, const std::string &owner) {
    Place p;
    p.own = ComponentValueType(s, c, owner);
    p.typing = ComponentTyping(s, c);
    if (c.spec.kind == suitedata::TypeSpec::Kind::Named) p.type = d.type(c.spec.name);
    if (c.spec.kind == suitedata::TypeSpec::Kind::Local) p.local = d.localType(owner, c.spec.name);
    return p;
  }

  // Names are left out on purpose: a value list may hold no parameter, suite value or reference.
  bool literalOnly(const Expr &e) {
    return e.kind == Expr::Kind::Bits || e.kind == Expr::Kind::Octets ||
           e.kind == Expr::Kind::Chars || e.kind == Expr::Kind::Integer ||
           e.kind == Expr::Kind::Boolean;
  }

  bool value(const Expr &e, const Place &p, const std::vector<std::string> &params, Node &out,
             const suitedata::Where &w, const std::string &ctx) {
    // Compiles a value together with the place it goes to. It calls itself for the value of an
    // alternative and, through structure(), for each component, every time with the place of that
    // part. What is not special to constraints goes to expr().
    out = Node{};
    switch (e.kind) {
      case Expr::Kind::Any:
      case Expr::Kind::AnyOrOmit:
        out.kind = e.kind == Expr::Kind::Any ? Node::Kind::Any : Node::Kind::AnyOrOmit;
        // A wildcard records the type of its place, as a struct does. Omit stands for no value and
        // records none.
        out.own = p.own;
        break;
      case Expr::Kind::Omit:
        out.kind = Node::Kind::Omit;
        break;
      case Expr::Kind::List:
        out.kind = Node::Kind::List;
        for (const Expr &alt : e.items) {
          Node n;
          // literalOnly() is asked first, so a name never reaches expr(), which would add an error
          // of its own. The one message below covers the whole list.
          if (!literalOnly(alt) || !expr(alt, params, n, w, ctx)) {
            error(w, ctx, "a value list holds literals only: " + e.str());
            return false;
          }
          out.items.push_back(std::move(n));
        }
        break;
      case Expr::Kind::Compound:
        if (!structure(e, p, params, out, w, ctx)) return false;
        break;
      case Expr::Kind::Labelled: {
        // Within a CHOICE the label selects the alternative. Labels of SET elements do not get
        // here, because structure() takes them off first.
        if (!p.type || p.type->base != suitedata::Base::Choice) {
          error(w, ctx, "\"" + e.text + ":\" names an alternative where the type is no CHOICE");
          return false;
        }
        const Component *alt = p.type->alt(e.text);
        if (!alt) {
          error(w, ctx, p.type->name + " has no alternative " + e.text);
          return false;
        }
        out.kind = Node::Kind::Choice;
        // The alternative is kept under its prefixed name: the label "foo" becomes "Gcfoo".
        out.text = "Gc" + e.text;
        Node inner;
        // The inner value is compiled for the place of the alternative, with the CHOICE as owner,
        // so a nested "{...}" finds the right fields. The Choice node has exactly this one item.
        if (!value(e.items[0], componentPlace(*alt, p.type->name), params, inner, w, ctx))
          return false;
        out.items.push_back(std::move(inner));
        break;
      }
      default:
        if (!expr(e, params, out, w, ctx)) return false;
        break;
    }
    // These are set after the switch because expr() starts the node afresh and would wipe them if
    // they were set before.
    out.typing = p.typing;
    out.ifPresent = e.ifPresent;
    return true;
  }

  // Matches the items of a "{...}" to the fields by position. Fewer items than fields are
  // accepted: two items for a type of three fields give a node of two items, for the first and
  // second field. The limit check before the loop is what keeps the index into the fields in
  // range.
  bool structure(const Expr &e, const Place &p, const std::vector<std::string> &params, Node &out,
                 const suitedata::Where &w, const std::string &ctx) {
    const std::vector<Component> *fields = p.type    ? &p.type->fields
                                           : p.local ? &p.local->fields
                                                     : nullptr;
    // Inside a local type the owner stays the one of the enclosing named type, so that further
    // local types nested in it are found too.
    const std::string owner = p.type ? p.type->name : p.local ? p.local->owner : "";
    // The base is checked for named types only; a local type is taken as a structure whenever it
    // is found.
    if (!fields || (p.type && p.type->base != suitedata::Base::Sequence &&
                    p.type->base != suitedata::Base::Set)) {
      error(w, ctx, "{...} where the type is no SEQUENCE or SET");
      return false;
    }
    if (e.items.size() > fields->size() || e.items.size() > MaxFields) {
      error(w, ctx, "more components than the type has: " + e.str());
      return false;
    }
    out.kind = Node::Kind::Struct;
    // Only a named SET sets this flag. It also decides below whether a label is read as an element
    // type or left for value() to read as an alternative.
    out.set = p.type && p.type->base == suitedata::Base::Set;
    out.own = p.own;
    for (size_t i = 0; i < e.items.size(); ++i) {
      const Expr *item = &e.items[i];
      const Component *c = &(*fields)[i];
      if (item->kind == Expr::Kind::Labelled && out.set) {
        // A SET element labelled with its element type.
        c = nullptr;
        // The label replaces the choice by position, so SET elements may be written in any order.
        // The node keeps them in the order written, not in that of the fields. If several fields
        // have the named type, the last one is taken.
        for (const Component &f : *fields)
          if (f.spec.kind == suitedata::TypeSpec::Kind::Named && f.spec.name == item->text) c = &f;
        if (!c) {
          error(w, ctx, p.type->name + " has no element of type " + item->text);
          return false;
        }
        // The label has done its work; what is compiled is the value behind it, with its own "if
        // present" mark.
        item = &item->items[0];
      }
      Node n;
      if (!value(*item, componentPlace(*c, owner), params, n, w, ctx)) return false;
      out.items.push_back(std::move(n));
    }
    return true;
  }

  // Works in two rounds. The first gives every constraint its builder, name and parameter count,
  // so that the second can resolve references to constraints that come later in the suite. Nodes
  // and s.builderOf hold the builders' addresses, so s.builders must not move its elements.
  void constraints() {
    for (const suitedata::Constraint &c : d.constraints) {
      Builder &b = s.builders.emplace_back();
      b.name = c.name;
      b.params = c.params.size();
      s.builderOf[c.name] = &b;
    }
    for (Builder &b : s.builders) {
      const suitedata::Constraint &c = *d.constraint(b.name);
      std::string ctx = "constraint " + c.name;
      // The builder stays in the list with an empty body, and the other constraints are still
      // compiled so that their faults are reported too.
      if (c.params.size() > MaxParams) {
        error(c.where, ctx, "more than " + std::to_string(MaxParams) + " formal parameters");
        continue;
      }
      if (!value(c.value, typePlace(c.type), c.params, b.body, c.where, ctx)) continue;
      if (!c.traceCref.empty()) {
        if (b.body.kind != Node::Kind::Struct) {
          error(c.where, ctx, "trace-cref needs a structured value");
          continue;
        }
        // The parameter's name becomes its position, the form in which Param nodes refer to
        // parameters as well.
        for (size_t i = 0; i < c.params.size(); ++i)
          if (c.params[i] == c.traceCref) b.body.traceCref = static_cast<int>(i);
      }
    }
  }

  // --- trees -----------------------------------------------------------------------

  static bool defaultFamily(const Tree &t, const suitedata::Suite &d) {
    // True for a default and for a local tree whose owner is one. It decides where RETURN may
    // stand and which trees are given no default of their own.
    if (t.kind == TreeKind::Default) return true;
    const Tree *owner = t.owner.empty() ? nullptr : d.tree(t.owner);
    return owner && owner->kind == TreeKind::Default;
  }

  // Goes over the trees several times, as each round needs the one before it complete: first every
  // tree's head and name, then the links to owners, then the defaults, and last the lines, which
  // may attach any tree. The addresses in s.treeOf require that s.trees does not move its
  // elements.
  void trees() {
    for (const Tree &t : d.trees) {
      TreeCode &code = s.trees.emplace_back();
      code.src = &t;
      code.name = t.name;
      code.logName = t.logName();
      code.kind = t.kind;
      code.first = t.firstLine();
      code.adaptorLogging = t.adaptorLogging;
      code.finalSnapshot = t.finalSnapshot;
      // This count includes the owner's parameters, which come first. A local tree with one
      // parameter of its own under an owner with two has visibleParams 3 and ownerParams 2.
      code.visibleParams = d.visibleParams(t).size();
      if (const Tree *o = t.owner.empty() ? nullptr : d.tree(t.owner))
        code.ownerParams = o->params.size();
      s.treeOf[t.name] = &code;
    }
    for (TreeCode &code : s.trees) {
      // Linked only now, because an owner may come after its local tree in the suite.
      if (!code.src->owner.empty()) code.owner = s.treeOf[code.src->owner];
      if (code.visibleParams > MaxParams)
        error(code.src->where, "tree " + code.name,
              "more than " + std::to_string(MaxParams) + " formal parameters");
    }
    // Defaults first: a local tree takes its owner's.
    for (TreeCode &code : s.trees)
      if (code.src->owner.empty()) defaultOf(code);
    for (TreeCode &code : s.trees)
      if (code.owner) {
        // The argument nodes can be copied as they are: they index the owner's parameters, and
        // these hold the same positions in the local tree's own list.
        code.defaultTree = code.owner->defaultTree;
        code.defaultArgs = code.owner->defaultArgs;
      }
    for (TreeCode &code : s.trees) lines(code);
  }

  void defaultOf(TreeCode &code) {
    const Tree &t = *code.src;
    // A default, or a local tree within one, gets no default, even if its data names one.
    if (!t.defaultRef || defaultFamily(t, d)) return;
    const Expr &ref = *t.defaultRef;
    auto it = s.treeOf.find(ref.text);
    // A tree that exists but is of another kind is reported just like an unknown one.
    if (it == s.treeOf.end() || it->second->kind != TreeKind::Default) {
      error(t.where, "tree " + t.name, "unknown default " + ref.text);
      return;
    }
    code.defaultTree = it->second;
    // The arguments are compiled with the parameters of the tree that names the default, so it can
    // hand its own on. A faulty argument is reported and left out.
    for (const Expr &a : ref.items) {
      Node n;
      if (expr(a, t.params, n, t.where, "tree " + t.name + " default"))
        code.defaultArgs.push_back(std::move(n));
    }
  }

  // Reads the verdict column. A bare word is final and one in parentheses is not: "P" gives
  // GciPass with `final` set, "(P)" gives GciPass without it. An empty column is valid and changes
  // nothing. False means the text is none of these.
  bool verdict(const std::string &text, Line &l) {
    static const std::pair<const char *, int> Codes[] = {
        {"F", GciFail}, {"I", GciInConc}, {"P", GciPass}};
    if (text.empty()) return true;
    // R is accepted only without parentheses; "(R)" matches nothing in the table below and is
    // refused.
    if (text == "R") {
      l.verdict = 4;
      l.final = true;
      return true;
    }
    for (auto [word, code] : Codes) {
      if (text == word) {
        l.verdict = code;
        l.final = true;
        return true;
      }
      if (text == std::string("(") + word + ")") {
        l.verdict = code;
        return true;
      }
    }
    return false;
  }

  bool assignments(const std::string &text, const std::vector<std::string> &params,
                   std::vector<Line::Assignment> &out, const suitedata::Where &w,
                   const std::string &ctx) {
    // Only the first fault of the parser is passed on, as later ones may merely follow from it.
    // The parsed list then takes the same way as the assignments of a REPEAT, which arrive already
    // parsed.
    suitedata::Diagnostics diags;
    std::vector<Expr> list = suitedata::parseAssignments(text, w, diags);
    if (!diags.empty()) {
      error(w, ctx, diags.front().message);
      return false;
    }
    return assignmentList(list, params, out, w, ctx);
  }

  bool assignmentList(const std::vector<Expr> &list, const std::vector<std::string> &params,
                      std::vector<Line::Assignment> &out, const suitedata::Where &w,
                      const std::string &ctx) {
    for (const Expr &a : list) {
      bool variable = false;
      // The declared variables are searched rather than s.cellOf, because that map also holds
      // parameters, selections and constants, which may not be assigned to. A match also means
      // that the cell looked up below exists.
      for (const suitedata::Variable &v : d.decls.variables)
        variable = variable || v.name == a.text;
      if (!variable) {
        error(w, ctx, a.text + " is no test-case variable");
        return false;
      }
      // For a variable V this holds its cell, the name "V" and the name "GcV". The value is
      // compiled in the next step, from the right-hand side.
      Line::Assignment as{s.cellOf[a.text], a.text, "Gc" + a.text, {}};
      if (!expr(a.items[0], params, as.value, w, ctx)) return false;
      out.push_back(std::move(as));
    }
    return true;
  }

  // Symbols are numbered one after the other, so a descriptor less the first one is the index of
  // its symbol: with a first descriptor of 100, number 103 is symbols[3]. A negative descriptor
  // means that the name is unknown.
  bool isSymbol(const std::string &name, std::initializer_list<suitedata::SymbolKind> kinds) {
    int desc = d.descriptor(name);
    if (desc < 0) return false;
    suitedata::SymbolKind k = d.symbols[static_cast<size_t>(desc - d.firstDescriptor)].kind;
    for (suitedata::SymbolKind want : kinds)
      if (k == want) return true;
    return false;
  }

  bool timerOps(const std::vector<Behaviour::TimerOp> &ops, const std::vector<std::string> &params,
                Line &l, const suitedata::Where &w, const std::string &ctx) {
    // The operations keep the order they have in the cell. At the first faulty one the whole line
    // is given up.
    for (const Behaviour::TimerOp &op : ops) {
      if (op.timer.empty()) {
        // The runtime cancels every timer for the descriptor -1.
        Line::TimerOp all;
        all.start = false;
        all.timer = -1;
        l.timers.push_back(std::move(all));
        continue;
      }
      if (!isSymbol(op.timer, {suitedata::SymbolKind::Timer})) {
        error(w, ctx, op.timer + " is no timer");
        return false;
      }
      Line::TimerOp t;
      t.start = op.start;
      t.timer = d.descriptor(op.timer);
      t.name = op.timer;
      if (!op.duration.empty()) {
        suitedata::Diagnostics diags;
        Expr e = suitedata::parseExpr(op.duration, w, diags);
        if (!diags.empty()) {
          error(w, ctx, diags.front().message);
          return false;
        }
        if (!expr(e, params, t.duration, w, ctx)) return false;
        // Tells a START with a duration in the line from one without, for which no expression is
        // compiled.
        t.withDuration = true;
        // A plain name is kept with its prefix, anything else as it was written: START T(D) gives
        // "GcD", START T(5) gives "5".
        t.durationName = e.kind == Expr::Kind::Name ? "Gc" + e.text : op.duration;
      }
      l.timers.push_back(std::move(t));
    }
    return true;
  }

  bool pco(const std::string &name, Line &l, const suitedata::Where &w, const std::string &ctx) {
    // Coordination points are used in lines just like PCOs, so both kinds share the one descriptor
    // field.
    if (!isSymbol(name, {suitedata::SymbolKind::Pco, suitedata::SymbolKind::Cp})) {
      error(w, ctx, name + " is no PCO or coordination point");
      return false;
    }
    l.pco = d.descriptor(name);
    l.pcoName = name;
    return true;
  }

  bool component(const std::string &name, Line &l, const suitedata::Where &w,
                 const std::string &ctx) {
    // Serves both DONE and CREATE. The main component is refused, being a symbol of another kind.
    if (!isSymbol(name, {suitedata::SymbolKind::ParallelComponent})) {
      error(w, ctx, name + " is no parallel test component");
      return false;
    }
    l.component = d.descriptor(name);
    l.componentName = name;
    return true;
  }

  bool constraint(const Row &r, const Behaviour &b, const std::vector<std::string> &params, Line &l,
                  const suitedata::Where &w, const std::string &ctx) {
    // An empty cell may arrive in two forms: no expression at all, or a name without text.
    bool empty = !r.constraintExpr ||
                 (r.constraintExpr->kind == Expr::Kind::Name && r.constraintExpr->text.empty());
    bool event = b.kind == Behaviour::Kind::Send || b.kind == Behaviour::Kind::Receive;
    // Lines of other kinds pass only when the column is empty, so the result is false exactly when
    // an error was reported.
    if (!event) {
      if (!empty) error(w, ctx, "a constraint where the line sends and receives nothing");
      return empty;
    }
    const suitedata::TypeDesc *type = d.type(b.type);
    if (!type) {
      error(w, ctx, b.type + " is no type of the suite");
      return false;
    }
    l.hasConstraint = true;
    if (empty) {
      // A service primitive without parameters is its own value.
      if (type->category != suitedata::TypeCategory::TtcnAsp) {
        error(w, ctx, "a " + b.type + " is sent or received without a constraint");
        return false;
      }
      // A struct node without items, made of the primitive's type, stands in for the missing
      // constraint, so the line has a value like any other.
      l.constraint.kind = Node::Kind::Struct;
      l.constraint.own = TypeCell(s, b.type);
      return true;
    }
    // The outermost name must be a constraint; a bare operation or suite value is refused here
    // although expr() would accept it. Within the arguments those are allowed.
    if (!s.builderOf.count(r.constraintExpr->text)) {
      error(w, ctx, "\"" + r.builtConstraint() + "\" is no constraint reference");
      return false;
    }
    return expr(*r.constraintExpr, params, l.constraint, w, ctx);
  }

  bool textLine(const Row &r, const std::vector<std::string> &params, Line &l,
                const std::string &ctx) {
    const suitedata::Where &w = r.where;
    Behaviour b;
    std::string why;
    // The cell is split first, since everything below works on its parts. Each later step either
    // fills its part of the line or reports a fault and gives up the line.
    if (!ParseBehaviour(r.behaviour, b, why)) {
      error(w, ctx, "malformed behaviour \"" + r.behaviour + "\": " + why);
      return false;
    }
    l.text = r.lineText();
    if (!verdict(r.verdict, l)) {
      error(w, ctx, "unknown verdict \"" + r.verdict + "\"");
      return false;
    }
    // Every kind of the parsed cell needs its entry here; one that is missing would silently leave
    // the line with its default kind.
    static const std::pair<Behaviour::Kind, Line::Kind> Kinds[] = {
        {Behaviour::Kind::Send, Line::Kind::Send},
        {Behaviour::Kind::Receive, Line::Kind::Receive},
        {Behaviour::Kind::Otherwise, Line::Kind::Otherwise},
        {Behaviour::Kind::Timeout, Line::Kind::Timeout},
        {Behaviour::Kind::Done, Line::Kind::Done},
        {Behaviour::Kind::Qualifier, Line::Kind::Qualifier},
        {Behaviour::Kind::Action, Line::Kind::Action},
        {Behaviour::Kind::Create, Line::Kind::Create}};
    for (auto [from, to] : Kinds)
      if (from == b.kind) l.kind = to;
    switch (b.kind) {
      case Behaviour::Kind::Send:
      case Behaviour::Kind::Receive:
      case Behaviour::Kind::Otherwise:
        if (!pco(b.pco, l, w, ctx)) return false;
        // OTHERWISE accepts whatever arrives and has no type, so the word itself takes the place
        // of the type name.
        l.typeName = b.kind == Behaviour::Kind::Otherwise ? "OTHERWISE" : b.type;
        break;
      case Behaviour::Kind::Timeout:
        if (!isSymbol(b.timer, {suitedata::SymbolKind::Timer})) {
          error(w, ctx, b.timer + " is no timer");
          return false;
        }
        l.timer = d.descriptor(b.timer);
        break;
      case Behaviour::Kind::Done:
        if (!component(b.component, l, w, ctx)) return false;
        break;
      case Behaviour::Kind::Create: {
        if (!component(b.component, l, w, ctx)) return false;
        const Tree *t = d.tree(b.tree);
        if (!t || (t->kind != TreeKind::Step && t->kind != TreeKind::Local)) {
          error(w, ctx, b.tree + " is no test step or local tree to run in a component");
          return false;
        }
        // The visible parameters include the owner's, so a local tree with none of its own is
        // still refused when its owner has some.
        if (!d.visibleParams(*t).empty()) {
          error(w, ctx, b.tree + " takes parameters, which CREATE does not pass");
          return false;
        }
        l.createTree = b.tree;
        break;
      }
      default:
        break;
    }
    // Called for every kind of line, because those that neither send nor receive must be checked
    // for a constraint that does not belong there.
    if (!constraint(r, b, params, l, w, ctx)) return false;
    if (!b.qualifier.empty()) {
      suitedata::Diagnostics diags;
      Expr q = suitedata::parseExpr(b.qualifier, w, diags);
      if (!diags.empty()) {
        error(w, ctx, "malformed qualifier \"" + b.qualifier + "\": " + diags.front().message);
        return false;
      }
      if (!expr(q, params, l.qualifier, w, ctx)) return false;
      // Set only once the qualifier is compiled, so the flag never goes with a half-made node.
      l.hasQualifier = true;
    }
    if (!b.assignments.empty() && !assignments(b.assignments, params, l.assignments, w, ctx))
      return false;
    return timerOps(b.timers, params, l, w, ctx);
  }

  // Compiles the rows that have no behaviour text: RETURN, an attached tree, and REPEAT, which is
  // an attachment with an end condition and optional assignments.
  bool bareLine(const TreeCode &code, const Row &r, const std::vector<std::string> &params, Line &l,
                const std::string &ctx) {
    const suitedata::Where &w = r.where;
    if (r.kind == Row::Kind::Return) {
      l.kind = Line::Kind::Return;
      if (!defaultFamily(*code.src, d)) {
        error(w, ctx, "RETURN stands only in a default");
        return false;
      }
      return true;
    }
    l.kind = r.kind == Row::Kind::Attach ? Line::Kind::Attach : Line::Kind::Repeat;
    // The target is looked up from the point of view of this tree, which may have local trees. The
    // name of the tree found then leads to its code.
    const Tree *t = d.attached(*code.src, r.target);
    auto it = t ? s.treeOf.find(t->name) : s.treeOf.end();
    if (it == s.treeOf.end()) {
      error(w, ctx, "unknown tree " + r.target);
      return false;
    }
    const TreeCode &target = *it->second;
    if (target.kind == TreeKind::TestCase || target.kind == TreeKind::Default) {
      error(w, ctx, r.target + " is not attached");
      return false;
    }
    // A local tree takes its owner's formal parameters from the tree that attaches it, which
    // must be of the same owner.
    if (target.ownerParams > 0) {
      // The trees that share one set of owner's parameters: the owner itself, which has no owner,
      // and its local trees. Only these have the values that the target expects.
      const TreeCode *family = code.owner ? code.owner : &code;
      if (target.owner != family) {
        error(w, ctx,
              target.name + " takes the formal parameters of " + target.owner->name +
                  ", which this tree has not");
        return false;
      }
    }
    l.target = &target;
    l.targetName = target.name;
    // The line passes only the target's own parameters, as the owner's are taken over. A target
    // with three visible parameters, two of them its owner's, takes one argument.
    if (r.args.size() != target.visibleParams - target.ownerParams) {
      error(w, ctx,
            target.name + " takes " + std::to_string(target.visibleParams - target.ownerParams) +
                " parameters, given " + std::to_string(r.args.size()));
      return false;
    }
    // The arguments belong to the attaching tree, so their names are looked up among its
    // parameters, not the target's.
    for (const Expr &a : r.args) {
      Node n;
      if (!expr(a, params, n, w, ctx)) return false;
      l.args.push_back(std::move(n));
    }
    if (r.kind == Row::Kind::Repeat) {
      if (!r.until) {
        error(w, ctx, "REPEAT without UNTIL");
        return false;
      }
      if (!expr(*r.until, params, l.until, w, ctx)) return false;
      l.hasUntil = true;
      if (!assignmentList(r.finally, params, l.finally, w, ctx)) return false;
    }
    return true;
  }

  void lines(TreeCode &code) {
    const Tree &t = *code.src;
    std::vector<std::string> params = d.visibleParams(t);
    const std::vector<Row> &rows = t.rows;
    // All lines are made at once, so that line i always belongs to row i, even when a faulty row
    // leaves its line unfinished.
    code.lines.resize(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      const Row &r = rows[i];
      Line &l = code.lines[i];
      l.nr = r.nr;
      l.ind = r.ind;
      l.nrText = std::to_string(r.nr);
      std::string ctx = "tree " + code.name + " line " + std::to_string(r.nr);
      // The numbers must rise by one from the tree's first, or a line could not be found from its
      // number: with a first line of 10, the row at index 2 must be 12. The links set below are
      // such numbers.
      if (r.nr != code.first + static_cast<int>(i)) {
        error(r.where, ctx, "lines are not numbered one after the other");
        continue;
      }
      if (r.hasText() ? !textLine(r, params, l, ctx) : !bareLine(code, r, params, l, ctx)) continue;
      // The structure: children, the next alternative of the set, the set's first alternative.
      l.hasChildren = i + 1 < rows.size() && rows[i + 1].ind == r.ind + 1;
      for (size_t j = i + 1; j < rows.size() && rows[j].ind >= r.ind; ++j)
        if (rows[j].ind == r.ind) {
          l.nextAlternative = rows[j].nr;
          break;
        }
      l.firstAlternative = rows.front().nr;
      for (size_t k = i; k > 0; --k)
        if (rows[k - 1].ind == r.ind - 1) {
          l.firstAlternative = rows[k - 1].nr + 1;
          break;
        }
      // A final verdict ends the test case, so lines below it could never be reached. This can be
      // checked only now, when the children are known.
      if (l.final && l.hasChildren)
        error(r.where, ctx, "a final verdict on a line that is no leaf");
    }
  }
};

} // namespace

// Faults are appended to `errors`. If there are any, parts of `s` are unfinished and must not be
// run.
void Compile(Installed &s, std::vector<std::string> &errors) { Compiler(s, errors).run(); }

} // namespace engine::detail
