// Lookups over the loaded suite, the line text of a row, and load().
#include "suite-runtime/tree/loader.h"

namespace suitedata {

// A linear scan whose result points into fields, so it holds only until that vector changes. The
// first component with the name wins, and as a field's name may be empty, an empty Name finds the
// first unnamed field.
const Component *TypeDesc::field(std::string_view Name) const {
  for (const Component &C : fields)
    if (C.name == Name) return &C;
  return nullptr;
}

const Component *TypeDesc::alt(std::string_view Name) const {
  for (const Component &C : alts)
    if (C.name == Name) return &C;
  return nullptr;
}

std::string Row::lineText() const {
  return std::to_string(nr) + "$ $ " + std::to_string(ind) + "$ " + behaviour + "$ " + constraint +
         "$ " + verdict + "$ " + comment + " $ ";
}

namespace {

// emplace leaves an existing key alone, so of two elements with the same name the earlier one is
// indexed. Positions are stored rather than pointers, so a reallocation of Vec does no harm, but
// removing or reordering elements does.
template <class V, class F>
void build(std::map<std::string, size_t, std::less<>> &Ix, const V &Vec, F &&Name) {
  Ix.clear();
  for (size_t I = 0; I < Vec.size(); ++I) Ix.emplace(Name(Vec[I]), I);
}

template <class V, class M>
auto find(const M &Ix, const V &Vec, std::string_view Name) -> decltype(&Vec[0]) {
  auto It = Ix.find(Name);
  return It == Ix.end() ? nullptr : &Vec[It->second];
}

} // namespace

// Until this runs again after a change, a new name is not found and an old position may name
// another element or lie past the end.
void Suite::index() {
  build(TypeIx, types, [](const TypeDesc &T) { return T.name; });
  build(ConstraintIx, constraints, [](const Constraint &C) { return C.name; });
  build(TreeIx, trees, [](const Tree &T) { return T.name; });
  build(GroupIx, decls.groups, [](const Group &G) { return G.name; });
  build(CaseIx, decls.cases, [](const CaseEntry &C) { return C.name; });
  build(SymbolIx, symbols, [](const Symbol &S) { return S.name; });
}

const TypeDesc *Suite::type(std::string_view Name) const { return find(TypeIx, types, Name); }
const Constraint *Suite::constraint(std::string_view Name) const {
  return find(ConstraintIx, constraints, Name);
}
const Tree *Suite::tree(std::string_view Name) const { return find(TreeIx, trees, Name); }
const Group *Suite::group(std::string_view Name) const { return find(GroupIx, decls.groups, Name); }
const CaseEntry *Suite::testCase(std::string_view Name) const {
  return find(CaseIx, decls.cases, Name);
}

const LocalType *Suite::localType(std::string_view Owner, std::string_view Name) const {
  for (const LocalType &L : localTypes)
    if (L.owner == Owner && L.name == Name) return &L;
  return nullptr;
}

// The number follows from the position in symbols: with firstDescriptor at 100, the third symbol
// gets 102. Reordering symbols therefore renumbers them.
int Suite::descriptor(std::string_view Name) const {
  auto It = SymbolIx.find(Name);
  return It == SymbolIx.end() ? -1 : firstDescriptor + static_cast<int>(It->second);
}

// A full name wins over a local one. Otherwise the owner is put in front: from tree T, or from a
// local tree owned by T, the name "b" becomes "T_b". The result is null when neither exists.
const Tree *Suite::attached(const Tree &From, std::string_view Name) const {
  if (const Tree *T = tree(Name)) return T;
  const std::string &Owner = From.owner.empty() ? From.name : From.owner;
  return tree(Owner + "_" + std::string(Name));
}

std::vector<std::string> Suite::visibleParams(const Tree &T) const {
  std::vector<std::string> P;
  if (!T.owner.empty())
    if (const Tree *O = tree(T.owner)) P = O->params;
  P.insert(P.end(), T.params.begin(), T.params.end());
  return P;
}

// A case without a tree of its name is left out, so the result can be shorter than decls.cases.
std::vector<const Tree *> Suite::testCases() const {
  std::vector<const Tree *> V;
  for (const CaseEntry &C : decls.cases)
    if (const Tree *T = tree(C.name)) V.push_back(T);
  return V;
}

// The three passes share one Suite and one error list, and the later ones run even after earlier
// errors. With an error present the Suite is destroyed on return and R.suite stays null.
LoadResult load(std::span<const SourceFile> Files) {
  LoadResult R;
  auto S = std::make_unique<Suite>();
  detail::ReadResult Read = detail::read(Files, *S, R.errors);
  detail::expand(Read, *S, R.errors);
  detail::check(*S, R.errors);
  if (R.errors.empty()) R.suite = std::move(S);
  return R;
}

} // namespace suitedata
