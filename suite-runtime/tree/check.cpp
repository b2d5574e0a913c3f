// The checks after reading: unique names, every reference resolved, the
// numbering of lines, the group tree, the trees of each kind listed once;
// then the symbols numbered.
#include <map>
#include <set>

#include "suite-runtime/tree/loader.h"

namespace suitedata::detail {

namespace {

// These three may be used as the type of a parameter, constant or variable without being declared
// in the suite.
bool isBaseTypeName(std::string_view N) {
  return N == "INTEGER" || N == "BOOLEAN" || N == "IA5String";
}

const char *treeKindName(TreeKind K) {
  switch (K) {
    case TreeKind::TestCase:
      return "test case";
    case TreeKind::Step:
      return "step";
    case TreeKind::Default:
      return "default";
    case TreeKind::Local:
      return "local tree";
  }
  return "";
}

// The type a value must fit: a named type, a local SEQUENCE, or a base type
// with its restriction.
struct Target {
  const TypeDesc *type = nullptr;
  const LocalType *local = nullptr;
  // Points at the caller's TypeSpec without copying it, so a Target must not outlive the component
  // it was made from.
  const TypeSpec *spec = nullptr; // a base spec
  bool optional = false;
  // False when the name of a type did not resolve. value() then skips the check, because the
  // unknown name gets its own message elsewhere.
  bool known() const { return type || local || spec; }
};

// Holds the suite by non-const reference because checking also completes it: it fills in the
// locals of types, descriptor numbers, parents of groups, the kind of each resolved reference and
// finally the symbols. Problems are collected, not thrown, so one run reports as many as it can.
class Checker {
 public:
  Checker(Suite &S, Diagnostics &Out) : S(S), Out(Out) {}

  // No stage stops the ones after it, so each must cope with names that an earlier stage found to
  // be unknown.
  void run() {
    S.index();
    names();
    types();
    declarations();
    groups();
    for (Constraint &C : S.constraints) constraint(C);
    trees();
    testCases();
    // Any message blocks the symbols, including one that was already in Out before the checks
    // began.
    if (Out.empty()) symbols();
    // Indexed a second time because the stages above have changed the suite since the first call.
    S.index();
  }

 private:
  void err(const Where &W, const std::string &M) { Out.push_back({W, M}); }

  // --- names -----------------------------------------------------------------

  void names() {
    // One map serves all kinds, so a timer cannot share its name with a type or a constraint
    // either.
    std::map<std::string, Where> Seen;
    auto add = [&](const std::string &N, const Where &W, const char *What) {
      // emplace keeps the first entry, so a third use of a name is also reported against the first
      // place and not the second.
      auto [It, New] = Seen.emplace(N, W);
      if (!New)
        err(W, std::string(What) + " " + N + " has the name of the one at " + It->second.file +
                   ":" + std::to_string(It->second.line));
    };
    auto all = [&](const auto &List, const char *What) {
      for (const auto &X : List) add(X.name, X.where, What);
    };
    const Declarations &D = S.decls;
    all(S.types, "type");
    all(D.operations, "operation");
    all(D.parameters, "parameter");
    all(D.selections, "selection");
    all(D.constants, "constant");
    all(D.variables, "variable");
    all(D.pcos, "PCO");
    all(D.cps, "coordination point");
    all(D.timers, "timer");
    all(D.components, "component");
    all(D.configs, "configuration");
    all(S.constraints, "constraint");
    for (const Tree &T : S.trees) add(T.name, T.where, treeKindName(T.kind));
    all(D.groups, "group");
    // PCO types are bare strings without a place in the file, so they cannot go through add().
    // They are compared with each other and with all the names above, and reported with an empty
    // place.
    std::set<std::string> Pt;
    for (const std::string &P : D.pcoTypes)
      if (!Pt.insert(P).second || Seen.count(P)) err({}, "PCO type " + P + " declared twice");
  }

  // --- types -----------------------------------------------------------------

  bool typeExists(const std::string &N) const { return S.type(N) != nullptr; }

  // A local type is visible only within its owner, so the owner's name has to come along with each
  // reference. Base types need no lookup.
  void spec(const TypeSpec &Sp, const std::string &Owner, const Where &W) {
    if (Sp.kind == TypeSpec::Kind::Named && !typeExists(Sp.name)) err(W, "unknown type " + Sp.name);
    if (Sp.kind == TypeSpec::Kind::Local && !S.localType(Owner, Sp.name))
      err(W, "no local type " + Sp.name + " in " + Owner);
  }

  void types() {
    for (LocalType &L : S.localTypes) {
      // S.type() hands out a const pointer, but the owner has to be changed here to take the name
      // of its local type.
      TypeDesc *Owner = const_cast<TypeDesc *>(S.type(L.owner));
      if (!Owner) {
        err(L.where, "local type " + L.name + " of unknown type " + L.owner);
        // Without an owner the references in the fields cannot be looked up, so they are left out.
        continue;
      }
      // Appends to the list and does not clear it, so a suite should go through the checks once
      // only: a second run would list each local type twice.
      Owner->locals.push_back(L.name);
      for (const Component &C : L.fields) spec(C.spec, L.owner, C.where);
    }
    for (const TypeDesc &T : S.types) {
      for (const auto *List : {&T.fields, &T.alts, &T.extras})
        for (const Component &C : *List) {
          // The type itself is the owner here, whereas the fields of a local type above use the
          // owner of that local type.
          spec(C.spec, T.name, C.where);
          if (C.tagged && C.spec.kind != TypeSpec::Kind::Named)
            err(C.where, "only a reference to a named type is marked tagged");
        }
      // Fields and alternatives share one set of names, while the further descriptors in extras
      // are left out of it. Components without a name may occur repeatedly.
      std::set<std::string> Names;
      for (const auto *List : {&T.fields, &T.alts})
        for (const Component &C : *List)
          if (!C.name.empty() && !Names.insert(C.name).second)
            err(C.where, "a second component named " + C.name + " in " + T.name);
      if ((T.base == Base::Sequence || T.base == Base::Set) &&
          T.restriction.kind != Restriction::Kind::None)
        err(T.where, "a structured type has no restriction");
    }
    numberAnons();
  }

  // The components marked "anon" get their descriptor numbers from 0, in the
  // order the engine makes the descriptors: type by type, a type's locals'
  // fields first, then its own fields, alternatives and further descriptors.
  void numberAnons() {
    // On entry a value of 0 or more is just the mark "anon"; here it is replaced by the real
    // number. If the first type has one marked field in a local type and two marked fields of its
    // own, they get 0, 1 and 2, and the next type goes on from 3.
    int Next = 0;
    auto number = [&](std::vector<Component> &List) {
      for (Component &C : List)
        if (C.anon >= 0) C.anon = Next++;
    };
    for (TypeDesc &T : S.types) {
      // Goes over all local types for each type, because the numbering follows the order of the
      // owners and not the order in which the local types stand in the suite.
      for (LocalType &L : S.localTypes)
        if (L.owner == T.name) number(L.fields);
      number(T.fields);
      number(T.alts);
      number(T.extras);
    }
  }

  // --- declarations ------------------------------------------------------------

  void typeName(const std::string &N, const Where &W) {
    // Base names are tried first since they need no declaration.
    if (!isBaseTypeName(N) && !typeExists(N)) err(W, "unknown type " + N);
  }

  // Linear search by name, giving the first match or null. The result points into the vector, so
  // it is good only while that vector does not change.
  template <class T>
  static const T *named(const std::vector<T> &V, const std::string &N) {
    for (const T &X : V)
      if (X.name == N) return &X;
    return nullptr;
  }

  bool declared(const std::vector<Pco> &V, const std::string &N) const {
    return named(V, N) != nullptr;
  }
  const Parameter *parameter(const std::string &N) const { return named(S.decls.parameters, N); }
  const Selection *selection(const std::string &N) const { return named(S.decls.selections, N); }
  const Config *config(const std::string &N) const { return named(S.decls.configs, N); }

  void declarations() {
    Declarations &D = S.decls;
    for (const Parameter &P : D.parameters) typeName(P.type, P.where);
    // The expression is passed as non-const because its parameter names are marked as global on
    // the way.
    for (Selection &Se : D.selections) selectionValue(Se, Se.value);
    for (const Constant &C : D.constants) typeName(C.type, C.where);
    for (const Variable &V : D.variables) typeName(V.type, V.where);
    for (const Pco &P : D.pcos) {
      bool Found = false;
      for (const std::string &T : D.pcoTypes) Found = Found || T == P.type;
      if (!Found) err(P.where, "PCO " + P.name + ": unknown PCO type " + P.type);
    }
    // A timer may leave its duration empty. If one is given, it has to name a parameter; a
    // constant or a variable is refused.
    for (const Timer &T : D.timers)
      if (!T.duration.empty() && !parameter(T.duration))
        err(T.where, "timer " + T.name + ": unknown parameter " + T.duration);
    for (const Config &C : D.configs) {
      if (C.entries.empty()) err(C.where, "configuration " + C.name + " has no component");
      for (const ConfigEntry &E : C.entries) {
        bool Found = false;
        for (const TestComponent &Tc : D.components) Found = Found || Tc.name == E.component;
        if (!Found) err(E.where, "unknown component " + E.component);
        for (const std::string &P : E.pcos)
          if (!declared(D.pcos, P)) err(E.where, "unknown PCO " + P);
        for (const std::string &P : E.cps)
          if (!declared(D.cps, P)) err(E.where, "unknown coordination point " + P);
      }
    }
    // symbols() takes steps, defaults and local trees from these lists, so each list has to match
    // the trees of its kind exactly.
    order(D.stepOrder, D.stepOrderAt, TreeKind::Step, "steps");
    order(D.defaultOrder, D.defaultOrderAt, TreeKind::Default, "defaults");
    order(D.localTreeOrder, D.localTreeOrderAt, TreeKind::Local, "localtrees");
  }

  // A selection expression is a parameter, or NOT, AND and OR over them.
  void selectionValue(const Selection &Se, Expr &E) {
    switch (E.kind) {
      case Expr::Kind::Name:
        if (!parameter(E.text))
          err(Se.where, "selection " + Se.name + ": unknown parameter " + E.text);
        else
          E.ref = Expr::Ref::Global;
        return;
      case Expr::Kind::Not:
      case Expr::Kind::And:
      case Expr::Kind::Or:
        // Each operand has to pass by itself, so in an AND of a parameter and a literal the
        // literal alone is reported.
        for (Expr &I : E.items) selectionValue(Se, I);
        return;
      default:
        err(Se.where, "selection " + Se.name + ": " + E.str() + " is no parameter, NOT, AND or OR");
    }
  }

  void order(const std::vector<std::string> &List, const Where &At, TreeKind K, const char *What) {
    // Together with the loop at the end this makes the list a permutation of the trees of kind K:
    // no stranger, no repetition, none left out.
    std::set<std::string> Seen;
    for (const std::string &N : List) {
      const Tree *T = S.tree(N);
      if (!T || T->kind != K)
        err(At,
            std::string("the ") + What + " list names " + N + ", which is no " + treeKindName(K));
      if (!Seen.insert(N).second)
        err(At, std::string("the ") + What + " list names " + N + " twice");
    }
    // The other direction: a tree that the list does not name would get no symbol.
    for (const Tree &T : S.trees)
      if (T.kind == K && !Seen.count(T.name))
        err(T.where,
            std::string(treeKindName(K)) + " " + T.name + " is missing from the " + What + " list");
  }

  // --- groups ------------------------------------------------------------------

  void groups() {
    Declarations &D = S.decls;
    if (D.suiteName.empty()) {
      err({}, "no suite block");
      // Without a suite block there is no tree of groups to walk, and the entries of the test
      // cases are not looked at either.
      return;
    }
    std::map<std::string, Group *> ByName;
    // If two groups have the same name the later one is found here; names() has already reported
    // the pair.
    for (Group &G : D.groups) ByName[G.name] = &G;
    for (Group &G : D.groups)
      if (!G.guard.empty() && !selection(G.guard))
        err(G.where, "group " + G.name + ": unknown selection " + G.guard);
    // Walk the tree from the top groups: every group once, in file order.
    std::vector<Group *> Walk;
    // Holds every group reached so far. It also ends cycles: if A has the member A_B and A_B lists
    // A again, the second arrival at A gives a message and does not descend.
    std::set<std::string> Seen;
    // The lambda gets itself as the argument Self, since it cannot refer to its own name while it
    // is being defined.
    auto visit = [&](auto &&Self, const std::string &N, const std::string &Parent,
                     const Where &From) -> void {
      auto It = ByName.find(N);
      if (It == ByName.end()) {
        err(From, "unknown group " + N);
        return;
      }
      if (!Seen.insert(N).second) {
        err(It->second->where, "group " + N + " is a member twice");
        return;
      }
      Group &G = *It->second;
      // The parent is known only from the walk, so it is written into the group here. Top groups
      // get an empty one.
      G.parent = Parent;
      // rfind with position 0 tests the beginning only. A member of Basic may be called
      // Basic_Valid, but not Valid_Basic or BasicValid.
      if (!Parent.empty() && G.name.rfind(Parent + "_", 0) != 0)
        err(G.where, "group " + G.name + " does not start with its parent's name " + Parent + "_");
      Walk.push_back(&G);
      // The members of a leaf are not followed as groups.
      if (!G.leaf)
        for (const std::string &M : G.members) Self(Self, M, G.name, G.where);
    };
    for (const std::string &T : D.topGroups) visit(visit, T, "", {});
    // A group that was never reached hangs below no top group, or only below groups that are
    // themselves unreachable.
    for (Group &G : D.groups)
      if (!Seen.count(G.name)) err(G.where, "group " + G.name + " is no member of the group tree");
    // Compares the walk with the order in the file, place by place. For a parent A with members
    // A_X and A_Y the file has to give A, A_X, A_Y.
    for (size_t I = 0; I < Walk.size() && I < D.groups.size(); ++I)
      if (Walk[I] != &D.groups[I]) {
        err(D.groups[I].where, "groups are not in tree order: " + Walk[I]->name + " comes here");
        // One group out of place shifts those after it, so further messages would mostly repeat
        // the first.
        break;
      }
    for (const CaseEntry &C : D.cases) {
      if (!C.config.empty() && !config(C.config))
        err(C.where, C.name + ": unknown configuration " + C.config);
      if (!C.selection.empty() && !selection(C.selection))
        err(C.where, C.name + ": unknown selection " + C.selection);
    }
  }

  // --- expressions ---------------------------------------------------------------

  struct Scope {
    // Null means that no formal parameters are in sight. The vector belongs to the caller and has
    // to live as long as the scope.
    const std::vector<std::string> *params = nullptr;
  };

  bool isGlobal(const std::string &N) const {
    return named(S.decls.constants, N) || named(S.decls.variables, N) || parameter(N);
  }

  // The order of the three lookups does not matter in a suite that passes, since names() refuses a
  // name used twice. An empty string means that the name is no global.
  std::string globalType(const std::string &N) const {
    if (const Constant *C = named(S.decls.constants, N)) return C->type;
    if (const Variable *V = named(S.decls.variables, N)) return V->type;
    if (const Parameter *P = parameter(N)) return P->type;
    return "";
  }

  bool isOperation(const std::string &N) const { return named(S.decls.operations, N) != nullptr; }

  bool isParam(const Scope &Sc, const std::string &N) const {
    if (!Sc.params) return false;
    for (const std::string &P : *Sc.params)
      if (P == N) return true;
    return false;
  }

  // Decides what each name stands for and notes it in E.ref, which value() reads later. Parameters
  // come first, so a formal parameter hides a constraint or global of the same name; names() does
  // not compare parameters with those.
  void resolve(Expr &E, const Scope &Sc, const std::string &Ctx) {
    switch (E.kind) {
      case Expr::Kind::Name:
        if (isParam(Sc, E.text))
          E.ref = Expr::Ref::Param;
        else if (const Constraint *C = S.constraint(E.text)) {
          E.ref = Expr::Ref::Constraint;
          // A bare name passes no arguments, so it fits only a constraint without parameters.
          if (!C->params.empty())
            err(E.where, Ctx + ": constraint " + E.text + " takes " +
                             std::to_string(C->params.size()) + " parameters");
        } else if (isGlobal(E.text))
          E.ref = Expr::Ref::Global;
        else if (isOperation(E.text))
          err(E.where, Ctx + ": operation " + E.text + " is called with ()");
        else
          err(E.where, Ctx + ": unknown name " + E.text);
        return;
      case Expr::Kind::Call:
        if (const Constraint *C = S.constraint(E.text)) {
          E.ref = Expr::Ref::Constraint;
          // Arguments are counted for constraints only. For an operation the call is marked, and
          // its arguments are resolved below without a count.
          if (C->params.size() != E.items.size())
            err(E.where, Ctx + ": constraint " + E.text + " takes " +
                             std::to_string(C->params.size()) + " parameters, given " +
                             std::to_string(E.items.size()));
        } else if (isOperation(E.text)) {
          E.ref = Expr::Ref::Operation;
        } else {
          err(E.where, Ctx + ": " + E.text + " is no constraint or operation");
        }
        break;
      case Expr::Kind::Path:
        // Paths are left unresolved, and whatever items they have are not visited.
        return;
      default:
        break;
    }
    // Goes down into arguments, fields and operands alike, so an unknown name deep inside a value
    // is found too.
    for (Expr &I : E.items) resolve(I, Sc, Ctx);
  }

  // --- values against their types -----------------------------------------------

  Target targetOf(const TypeSpec &Sp, const std::string &Owner, bool Optional) const {
    // If the lookup below fails, the pointers stay null and known() is false, which keeps one
    // unknown type from causing a row of further messages.
    Target T;
    T.optional = Optional;
    switch (Sp.kind) {
      case TypeSpec::Kind::Named:
        T.type = S.type(Sp.name);
        break;
      case TypeSpec::Kind::Local:
        T.local = S.localType(Owner, Sp.name);
        break;
      case TypeSpec::Kind::Base:
        T.spec = &Sp;
        break;
    }
    return T;
  }

  static std::string typeNameOf(const Target &T) {
    if (T.type) return T.type->name;
    if (T.local) return T.local->name;
    return "a component";
  }

  // The base and restriction of a target that is no structure.
  static bool scalar(const Target &T, Base &B, const Restriction *&R) {
    if (T.type && T.type->base != Base::Sequence && T.type->base != Base::Set &&
        T.type->base != Base::Choice) {
      B = T.type->base;
      R = &T.type->restriction;
      return true;
    }
    if (T.spec) {
      B = T.spec->base;
      R = &T.spec->restriction;
      return true;
    }
    // B and R are set only when the result is true, so a caller has to test it before using them.
    // Structured and local types end up here.
    return false;
  }

  void literal(const Expr &E, const Target &T, const std::string &Ctx) {
    Base B;
    const Restriction *R;
    if (!scalar(T, B, R)) {
      err(E.where, Ctx + ": literal " + E.str() + " where " + typeNameOf(T) + " is structured");
      return;
    }
    // The length is counted in the unit of the type: bits, octets or characters.
    long Len = -1;
    bool Wild = false;
    if (E.kind == Expr::Kind::Bits) {
      if (B != Base::BitString)
        return err(E.where, Ctx + ": BIT STRING " + E.str() + " where " + typeNameOf(T) +
                                " is no BIT STRING");
      // A * matches any number of bits, so the literal has no fixed length and the checks of size
      // and value are skipped.
      Wild = E.text.find('*') != std::string::npos;
      Len = static_cast<long>(E.text.size());
    } else if (E.kind == Expr::Kind::Octets) {
      if (B != Base::OctetString)
        return err(E.where, Ctx + ": OCTET STRING " + E.str() + " where " + typeNameOf(T) +
                                " is no OCTET STRING");
      Wild = E.text.find('*') != std::string::npos;
      long Q = 0;
      // A ? stands for a whole octet, while hex digits count two to the octet. In 01?FF there is
      // one ? and four digits, so the length is 4 / 2 + 1 = 3.
      for (char C : E.text) Q += C == '?';
      long Hex = static_cast<long>(E.text.size()) - Q;
      if (Hex % 2) return err(E.where, Ctx + ": " + E.str() + " has an odd number of hex digits");
      Len = Hex / 2 + Q;
    } else if (E.kind == Expr::Kind::Chars) {
      if (B != Base::IA5String)
        return err(E.where,
                   Ctx + ": text " + E.str() + " where " + typeNameOf(T) + " is no IA5String");
      Len = static_cast<long>(E.text.size());
    } else {
      // Other kinds of expression have no length to check.
      return;
    }
    if (Wild) return;
    switch (R->kind) {
      case Restriction::Kind::None:
        break;
      case Restriction::Kind::Size:
      case Restriction::Kind::Range:
        // Both ends are included, and a fixed size has min equal to max: with a size of 8, a
        // string of 7 bits is refused. The message then shows a single number and no range.
        if (Len < R->min || Len > R->max)
          err(E.where, Ctx + ": " + E.str() + " has size " + std::to_string(Len) + ", " +
                           typeNameOf(T) + " takes " + std::to_string(R->min) +
                           (R->max != R->min ? ".." + std::to_string(R->max) : std::string()));
        break;
      case Restriction::Kind::Value:
        // A literal with a ? is a pattern and is not compared; otherwise the text has to equal the
        // required value character by character.
        if (E.text.find('?') == std::string::npos && E.text != R->value)
          err(E.where, Ctx + ": " + E.str() + " where the value is '" + R->value + "'B");
        break;
    }
  }

  // Compares an expression with the place where it stands. resolve() must have run on it first,
  // because names and calls are judged by E.ref.
  void value(const Expr &E, const Target &T, const std::string &Owner, const std::string &Ctx) {
    if (!T.known()) return;
    switch (E.kind) {
      case Expr::Kind::Bits:
      case Expr::Kind::Octets:
      case Expr::Kind::Chars:
        literal(E, T, Ctx);
        return;
      case Expr::Kind::Omit:
      case Expr::Kind::AnyOrOmit:
        // Omitting a value, or allowing it to be absent, makes sense only where the component is
        // optional. A whole constraint is checked with optional false, so it cannot be either of
        // these.
        if (!T.optional)
          err(E.where, Ctx + ": " + E.str() + " in a component that is not optional");
        return;
      case Expr::Kind::List:
        // Each entry of a list is an alternative for the same place, so all are held against the
        // same target.
        for (const Expr &I : E.items) value(I, T, Owner, Ctx);
        return;
      case Expr::Kind::Name:
      case Expr::Kind::Call:
        // Formal parameters and operations match neither branch and pass, since their types are
        // not known at this point.
        if (E.ref == Expr::Ref::Constraint) {
          const Constraint *C = S.constraint(E.text);
          // Types are compared by name: a constraint of another type is refused even if the two
          // have the same structure.
          if (C && T.type && C->type != T.type->name)
            err(E.where,
                Ctx + ": " + E.text + " is a " + C->type + " where " + T.type->name + " is needed");
          // Constraints are declared for named types, so one cannot stand where a local SEQUENCE
          // or a bare base type is wanted.
          if (C && !T.type)
            err(E.where, Ctx + ": constraint " + E.text + " where " + typeNameOf(T) + " is needed");
        } else if (E.ref == Expr::Ref::Global) {
          std::string G = globalType(E.text);
          // A global of type INTEGER, BOOLEAN or IA5String is let through for any named type; one
          // of a named type has to match by name.
          if (T.type && G != T.type->name && !isBaseTypeName(G))
            err(E.where,
                Ctx + ": " + E.text + " is a " + G + " where " + T.type->name + " is needed");
          const TypeDesc *Gt = S.type(G);
          Base B;
          const Restriction *R;
          // For a component given by a base type, the global's named type has to share that base.
          // If both have a fixed or minimum size, these must agree as well: a global whose type
          // has size 16 does not fit a component of size 8.
          if (T.spec && Gt && scalar(T, B, R) &&
              (Gt->base != B ||
               (R->kind == Restriction::Kind::Size &&
                Gt->restriction.kind == Restriction::Kind::Size && Gt->restriction.min != R->min)))
            err(E.where, Ctx + ": " + E.text + " (" + G + ") does not fit its component");
        }
        return;
      case Expr::Kind::Labelled: {
        const TypeDesc *Ty = T.type;
        // Only a CHOICE has alternatives to label. Elements of a SET are labelled too, but
        // compound() takes those apart itself.
        if (!Ty || Ty->base != Base::Choice)
          return err(E.where,
                     Ctx + ": alternative " + E.text + " where " + typeNameOf(T) + " is no CHOICE");
        const Component *A = Ty->alt(E.text);
        if (!A) return err(E.where, Ctx + ": " + Ty->name + " has no alternative " + E.text);
        // An alternative may hold * ("any value of the alternative").
        value(E.items[0], targetOf(A->spec, Ty->name, true), Ty->name, Ctx);
        return;
      }
      case Expr::Kind::Compound:
        compound(E, T, Owner, Ctx);
        return;
      default:
        // Other kinds of expression are accepted without a check.
        return;
    }
  }

  void compound(const Expr &E, const Target &T, const std::string &Owner, const std::string &Ctx) {
    const std::vector<Component> *Fields = nullptr;
    // Local types inside the fields are looked up under this name: the type itself for a named
    // type, or the owner for a local type.
    std::string FieldOwner = Owner;
    bool IsSet = false;
    if (T.type && (T.type->base == Base::Sequence || T.type->base == Base::Set)) {
      Fields = &T.type->fields;
      FieldOwner = T.type->name;
      IsSet = T.type->base == Base::Set;
    } else if (T.local) {
      Fields = &T.local->fields;
      FieldOwner = T.local->owner;
    } else {
      return err(E.where, Ctx + ": {...} where " + typeNameOf(T) + " is no SEQUENCE or SET");
    }
    // A SEQUENCE is matched by position. Too many values are an error, but fewer are accepted: two
    // values for three fields check the first two, and nothing is said about the third.
    if (!IsSet) {
      if (E.items.size() > Fields->size())
        return err(E.where, Ctx + ": " + std::to_string(E.items.size()) + " components where " +
                                typeNameOf(T) + " has " + std::to_string(Fields->size()));
      for (size_t I = 0; I < E.items.size(); ++I) {
        const Component &F = (*Fields)[I];
        value(E.items[I], targetOf(F.spec, FieldOwner, F.optional), FieldOwner, Ctx);
      }
      return;
    }
    // Elements of a SET are matched by label, so their order is free and each may be given once.
    std::set<std::string> Used;
    for (const Expr &I : E.items) {
      if (I.kind != Expr::Kind::Labelled) {
        err(I.where, Ctx + ": an element of " + typeNameOf(T) + " is written \"Type: value\"");
        continue;
      }
      const Component *F = nullptr;
      // The label is compared with the name of the element's type, not with the name of the
      // component.
      for (const Component &C : *Fields)
        if (C.spec.kind == TypeSpec::Kind::Named && C.spec.name == I.text) F = &C;
      if (!F) {
        err(I.where, Ctx + ": " + typeNameOf(T) + " has no element " + I.text);
        // Goes on with the other elements, so that one bad label does not hide their errors.
        continue;
      }
      if (!Used.insert(I.text).second) err(I.where, Ctx + ": element " + I.text + " twice");
      // Relies on a labelled expression holding its value as its first item.
      value(I.items[0], targetOf(F->spec, FieldOwner, F->optional), FieldOwner, Ctx);
    }
  }

  void constraint(Constraint &C) {
    std::string Ctx = "constraint " + C.name;
    const TypeDesc *T = S.type(C.type);
    if (!T) err(C.where, Ctx + ": unknown type " + C.type);
    std::set<std::string> P;
    // Only the parameters of this one constraint are compared here.
    for (const std::string &N : C.params)
      if (!P.insert(N).second) err(C.where, Ctx + ": parameter " + N + " twice");
    if (!C.traceCref.empty() && !P.count(C.traceCref))
      err(C.where, Ctx + ": trace-cref names no parameter");
    Scope Sc{&C.params};
    // Must come before value(), which depends on the references marked here. It runs even when the
    // type is unknown, so unknown names are still reported.
    resolve(C.value, Sc, Ctx);
    if (T) {
      Target Tg;
      Tg.type = T;
      value(C.value, Tg, T->name, Ctx);
    }
  }

  // --- trees ---------------------------------------------------------------------

  void rows(const Tree &T, int &Next) {
    if (T.rows.empty()) {
      err(T.where, std::string(treeKindName(T.kind)) + " " + T.name + " has no rows");
      return;
    }
    // -1 marks that there is no row yet; the first row has to stand at indentation 0.
    int PrevInd = -1;
    for (const Row &R : T.rows) {
      if (R.nr != Next)
        err(R.where, T.name + ": line " + std::to_string(R.nr) + " where line " +
                         std::to_string(Next) + " comes next");
      Next = R.nr + 1;
      // A row may go one level deeper than the one before, or back by any number of levels: after
      // 2 comes 3 at most, but 0 is fine.
      if (PrevInd < 0 ? R.ind != 0 : R.ind > PrevInd + 1)
        err(R.where,
            T.name + ": line " + std::to_string(R.nr) + " has indentation " +
                std::to_string(R.ind) +
                (PrevInd < 0 ? ", a tree starts at 0" : ", at most one more than the line before"));
      PrevInd = R.ind;
    }
  }

  void row(Row &R, const Tree &T, const Scope &Sc) {
    std::string Ctx = T.name + " line " + std::to_string(R.nr);
    // Tested before resolve(), which alone would also accept a global, a parameter or an operation
    // here.
    if (R.constraintExpr) {
      Expr &E = *R.constraintExpr;
      if ((E.kind != Expr::Kind::Name && E.kind != Expr::Kind::Call) || !S.constraint(E.text))
        err(R.where, Ctx + ": \"" + R.builtConstraint() + "\" is no constraint reference");
      else
        resolve(E, Sc, Ctx);
    }
    // Both kinds of row run another tree, which must be a step or a local tree and get as many
    // arguments as it has parameters.
    if (R.kind == Row::Kind::Attach || R.kind == Row::Kind::Repeat) {
      const Tree *A = S.attached(T, R.target);
      if (!A)
        err(R.where, Ctx + ": unknown tree " + R.target);
      else if (A->kind == TreeKind::TestCase || A->kind == TreeKind::Default)
        err(R.where, Ctx + ": a " + treeKindName(A->kind) + " is not attached");
      else if (A->params.size() != R.args.size())
        err(R.where, Ctx + ": " + A->name + " takes " + std::to_string(A->params.size()) +
                         " parameters, given " + std::to_string(R.args.size()));
      // Arguments are resolved even if the tree is unknown or their number is wrong, so these
      // errors show up in the same run.
      for (Expr &E : R.args) resolve(E, Sc, Ctx);
      if (R.until) resolve(*R.until, Sc, Ctx);
      for (Expr &E : R.finally) resolve(E.items[0], Sc, Ctx);
    }
  }

  void trees() {
    for (Tree &T : S.trees) {
      // A local tree is not numbered from 1 by itself but as the continuation of the tree that
      // lists it.
      if (T.kind == TreeKind::Local) continue;
      int Next = 1;
      rows(T, Next);
      for (const std::string &L : T.locals)
        if (const Tree *Lt = S.tree(L)) rows(*Lt, Next);
    }
    // A separate loop over all trees, local ones included, as the rows of each need their
    // references resolved.
    for (Tree &T : S.trees) {
      // Has to stay alive for the whole pass of the loop, because the scope only points at it.
      std::vector<std::string> Params = S.visibleParams(T);
      Scope Sc{&Params};
      if (T.defaultRef) {
        // The text names the default and the items are its arguments, which are resolved in the
        // scope of the tree that uses it.
        Expr &D = *T.defaultRef;
        const Tree *Dt = S.tree(D.text);
        if (!Dt || Dt->kind != TreeKind::Default)
          err(T.where, T.name + ": unknown default " + D.text);
        else if (Dt->params.size() != D.items.size())
          err(T.where, T.name + ": default " + D.text + " takes " +
                           std::to_string(Dt->params.size()) + " parameters");
        for (Expr &A : D.items) resolve(A, Sc, T.name + " default");
      }
      for (Row &R : T.rows) row(R, T, Sc);
    }
  }

  void testCases() {
    // Cases and trees must pair up both ways: each entry needs a tree of the right kind, and each
    // test case tree needs an entry.
    std::set<std::string> Listed;
    for (const CaseEntry &C : S.decls.cases) {
      Listed.insert(C.name);
      const Tree *T = S.tree(C.name);
      if (!T)
        err(C.where, "test case " + C.name + " has no tree");
      else if (T->kind != TreeKind::TestCase)
        err(C.where, C.name + " is a " + treeKindName(T->kind) + ", not a test case");
    }
    for (const Tree &T : S.trees)
      if (T.kind == TreeKind::TestCase && !Listed.count(T.name))
        err(T.where, "test case " + T.name + " is in no group");
    // names() does not look at the entries, so a repeated one has to be found here.
    std::set<std::string> Twice;
    for (const CaseEntry &C : S.decls.cases)
      if (!Twice.insert(C.name).second)
        err(C.where, "test case " + C.name + " stands twice in the group tree");
  }

  // --- symbols -------------------------------------------------------------------

  void symbols() {
    // The order of the blocks below is the order of the symbols, so moving a block or adding one
    // in the middle shifts every symbol after it.
    std::vector<Symbol> &V = S.symbols;
    V.clear();
    const Declarations &D = S.decls;
    auto all = [&](const auto &List, SymbolKind K) {
      for (const auto &X : List) V.push_back({X.name, K});
    };
    all(S.types, SymbolKind::Type);
    // Operations that are not marked as listed get no symbol; the others also carry their kind
    // code.
    for (const Operation &O : D.operations)
      if (O.listed) V.push_back({O.name, SymbolKind::Operation, O.kindCode});
    all(D.parameters, SymbolKind::Parameter);
    all(D.selections, SymbolKind::Selection);
    all(D.constants, SymbolKind::Constant);
    all(D.variables, SymbolKind::Variable);
    for (const std::string &P : D.pcoTypes) V.push_back({P, SymbolKind::PcoType});
    all(D.pcos, SymbolKind::Pco);
    all(D.cps, SymbolKind::Cp);
    all(D.timers, SymbolKind::Timer);
    for (const TestComponent &C : D.components)
      V.push_back({C.name, C.main ? SymbolKind::MainComponent : SymbolKind::ParallelComponent});
    all(D.configs, SymbolKind::Config);
    for (const Constraint &C : S.constraints) {
      // The kind follows from the category of the constraint's type, and any category not named
      // below stays a type constraint.
      SymbolKind K = SymbolKind::TypeConstraint;
      if (const TypeDesc *T = S.type(C.type)) {
        if (T->category == TypeCategory::TtcnPdu)
          K = SymbolKind::TtcnPduConstraint;
        else if (T->category == TypeCategory::Asn1Pdu)
          K = SymbolKind::Asn1PduConstraint;
        else if (T->category == TypeCategory::TtcnCm)
          K = SymbolKind::CmConstraint;
      }
      V.push_back({C.name, K});
    }
    all(D.cases, SymbolKind::TestCase);
    // Taken from the declared lists and not from S.trees, since the lists fix the order. order()
    // has made sure that both hold the same trees.
    for (const std::string &N : D.stepOrder) V.push_back({N, SymbolKind::Step});
    for (const std::string &N : D.defaultOrder) V.push_back({N, SymbolKind::Default});
    for (const std::string &N : D.localTreeOrder) V.push_back({N, SymbolKind::LocalTree});
    all(D.groups, SymbolKind::Group);
  }

  Suite &S;
  Diagnostics &Out;
};

} // namespace

// Adds its messages to Out and keeps those already there. If Out is empty afterwards, the suite
// passed and its symbols are filled in.
void check(Suite &S, Diagnostics &Out) { Checker(S, Out).run(); }

} // namespace suitedata::detail
