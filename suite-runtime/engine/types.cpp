// The suite's type descriptors, made from its loaded types: one descriptor per named type (its
// name is its descriptor, its parent the generic base type), the local SEQUENCE types in their
// owners' locals lists, and the component descriptors the data numbers.
#include "suite-runtime/engine/internal.h"

namespace engine::detail {

namespace {

using suitedata::Base;
using suitedata::Component;
using suitedata::Restriction;
using suitedata::TypeSpec;

VcType **genericCell(Base base) {
  switch (base) {
    case Base::BitString:
      return &VcBIT_STRING;
    case Base::OctetString:
      return &VcOCTET_STRING;
    case Base::IA5String:
      return &VcIA5String;
    case Base::Sequence:
      return &VcSEQUENCE;
    case Base::Set:
      return &VcSET;
    case Base::Choice:
      return &VcCHOICE;
    case Base::Integer:
      return &VcINTEGER;
    case Base::Boolean:
      return &VcBOOLEAN;
    case Base::None:
      break;
  }
  return nullptr;
}

int baseCode(Base base) {
  VcType **cell = genericCell(base);
  return cell && *cell ? VcGetName(*cell) : -1;
}

void restrict(VcType *type, const Restriction &r) {
  switch (r.kind) {
    case Restriction::Kind::None:
      return;
    case Restriction::Kind::Size: {
      VcRestriction *res = VcMkRes(VcResSize);
      VcResAddElem(VcMkINTEGER(r.min), res);
      VcAddRes(res, type);
      return;
    }
    case Restriction::Kind::Range: {
      VcRestriction *res = VcMkRes(VcResSizeRange);
      VcResAddElem(VcMkINTEGER(r.min), res);
      VcResAddElem(VcMkINTEGER(r.max), res);
      VcAddRes(res, type);
      return;
    }
    case Restriction::Kind::Value: {
      VcRestriction *res = VcMkRes(VcResSingleValues);
      VcResAddElem(VcMkBIT_STRING(r.value.c_str()), res);
      VcAddRes(res, type);
      return;
    }
  }
}

std::string localKey(const std::string &owner, const std::string &name) {
  return owner + "." + name;
}

// The component descriptor of a field: the base shape (a base type with the field's own
// restriction), or a reference to the named or local type the field holds, named -1 or, where
// tagged, by that type's base.
void makeComponent(Installed &s, const Component &c, const std::string &owner) {
  if (c.anon < 0) return;
  VcType *t = nullptr;
  const TypeSpec &spec = c.spec;
  if (spec.kind == TypeSpec::Kind::Base) {
    t = VcMkType(baseCode(spec.base));
    restrict(t, spec.restriction);
  } else {
    VcType **referenced = ComponentValueType(s, c, owner);
    VcType *parent = referenced ? *referenced : nullptr;
    bool tagged = c.tagged || spec.kind == TypeSpec::Kind::Local;
    t = VcMkType(tagged && parent ? VcGetBaseType(parent) : -1);
    VcSetParent(parent, t);
  }
  if (c.optional) VcSetTypeAttribute(VcOptionalType, t);
  s.anonCells[static_cast<size_t>(c.anon)] = t;
}

} // namespace

VcType **TypeCell(Installed &s, const std::string &name) {
  auto it = s.typeIndex.find(name);
  if (it != s.typeIndex.end()) return &s.typeCells[it->second];
  if (name == "INTEGER") return &VcINTEGER;
  if (name == "BOOLEAN") return &VcBOOLEAN;
  if (name == "IA5String") return &VcIA5String;
  return nullptr;
}

VcType **ComponentValueType(Installed &s, const Component &c, const std::string &owner) {
  switch (c.spec.kind) {
    case TypeSpec::Kind::Named:
      return TypeCell(s, c.spec.name);
    case TypeSpec::Kind::Local: {
      auto it = s.localIndex.find(localKey(owner, c.spec.name));
      return it == s.localIndex.end() ? nullptr : &s.localCells[it->second];
    }
    case TypeSpec::Kind::Base:
      if (c.anon >= 0) return &s.anonCells[static_cast<size_t>(c.anon)];
      return genericCell(c.spec.base);
  }
  return nullptr;
}

VcType **ComponentTyping(Installed &s, const Component &c) {
  if (c.anon >= 0) return &s.anonCells[static_cast<size_t>(c.anon)];
  if (c.spec.kind == TypeSpec::Kind::Base) return genericCell(c.spec.base);
  if (c.spec.kind == TypeSpec::Kind::Named) return TypeCell(s, c.spec.name);
  return nullptr; // a local type is always reached through its component descriptor
}

void MakeTypeCells(Installed &s) {
  const suitedata::Suite &d = *s.data;
  int anons = 0;
  auto count = [&](const std::vector<Component> &list) {
    for (const Component &c : list)
      if (c.anon + 1 > anons) anons = c.anon + 1;
  };
  for (size_t i = 0; i < d.types.size(); ++i) {
    s.typeIndex[d.types[i].name] = i;
    s.typeCells.push_back(nullptr);
    count(d.types[i].fields);
    count(d.types[i].alts);
    count(d.types[i].extras);
  }
  for (size_t i = 0; i < d.localTypes.size(); ++i) {
    s.localIndex[localKey(d.localTypes[i].owner, d.localTypes[i].name)] = i;
    s.localCells.push_back(nullptr);
    count(d.localTypes[i].fields);
  }
  s.anonCells.assign(static_cast<size_t>(anons), nullptr);
}

int InitTypes() {
  Installed &s = State();
  const suitedata::Suite &d = *s.data;
  int mode = VcGetAlloc();
  VcSetPermAlloc();
  for (size_t i = 0; i < d.types.size(); ++i) {
    const suitedata::TypeDesc &td = d.types[i];
    VcType *t = VcMkType(d.firstDescriptor + static_cast<int>(i));
    VcType **base = genericCell(td.base);
    VcSetParent(base ? *base : nullptr, t);
    restrict(t, td.restriction);
    s.typeCells[i] = t;
  }
  for (size_t i = 0; i < d.localTypes.size(); ++i) {
    const suitedata::LocalType &lt = d.localTypes[i];
    VcType *t = VcMkType(VcGetName(VcSEQUENCE));
    VcSetParent(VcSEQUENCE, t);
    s.localCells[i] = t;
    if (VcType **owner = TypeCell(s, lt.owner)) VcAddLocal(lt.name.c_str(), t, *owner);
  }
  // The component descriptors in the order of their types, a local's own fields before the
  // descriptor of the field that holds the local.
  for (const suitedata::TypeDesc &td : d.types) {
    for (const suitedata::LocalType &lt : d.localTypes)
      if (lt.owner == td.name)
        for (const Component &c : lt.fields) makeComponent(s, c, lt.owner);
    for (const Component &c : td.fields) makeComponent(s, c, td.name);
    for (const Component &c : td.alts) makeComponent(s, c, td.name);
    for (const Component &c : td.extras) makeComponent(s, c, td.name);
  }
  VcSetMalloc(mode);
  return 1;
}

} // namespace engine::detail
