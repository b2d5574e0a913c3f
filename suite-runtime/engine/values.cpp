// Making the value of a compiled expression: the one generic constraint builder (literals and
// matching symbols typed with the type of their place, structures filled from the last field to
// the first, sub-constraints built at their field's turn, formal parameters and suite values
// retyped in place) and the expressions of behaviour lines.
#include <cstdio>

#include "suite-runtime/engine/internal.h"

namespace engine::detail {

namespace {

constexpr int OpNot = 21, OpAnd = 22, OpOr = 20, OpEqual = 40, OpNotEqual = 41;

VcType *typeOf(VcType **cell) { return cell ? *cell : nullptr; }

// The actual parameters of a call, innermost first and left to right.
int arguments(const Node &n, VcValue *const *params, VcValue **out) {
  int k = 0;
  for (const Node &a : n.items) out[k++] = Evaluate(a, params);
  return k;
}

void traceCallReference(VcValue *cref) {
  char text[128];
  const char *bits = cref && cref->value.string && VcIsString(cref->type) ? cref->value.string : "";
  std::snprintf(text, sizeof text, "msbuild cref at %d: %.40s\n", Handle(cref), bits);
  Calls().log(GciLogNOMatch, text);
}

} // namespace

VcValue *Evaluate(const Node &n, VcValue *const *params) {
  VcValue *v = nullptr;
  switch (n.kind) {
    case Node::Kind::Bits:
      v = VcMkBIT_STRING(n.text.c_str());
      break;
    case Node::Kind::Octets:
      v = VcMkOCTET_STRING(n.text.c_str());
      break;
    case Node::Kind::Chars:
      v = VcMkCSTRING(n.text.c_str());
      break;
    case Node::Kind::Integer:
      v = VcMkINTEGER(n.integer);
      break;
    case Node::Kind::Boolean:
      v = VcMkBOOLEAN(n.integer);
      break;
    case Node::Kind::Any:
      v = VcMkAnyOne(typeOf(n.own));
      break;
    case Node::Kind::AnyOrOmit:
      v = VcMkAnyOrNone(typeOf(n.own));
      break;
    case Node::Kind::Omit:
      v = VcMkOmit(VcNULL);
      break;
    case Node::Kind::List: {
      v = VcMkLIST();
      // Prepended from the last to the first, so that they keep the written order.
      for (auto it = n.items.rbegin(); it != n.items.rend(); ++it)
        VcAddElem(Evaluate(*it, params), v);
      break;
    }
    case Node::Kind::Struct: {
      VcValue *fields[MaxFields];
      size_t count = n.items.size();
      for (size_t i = 0; i < count; ++i) fields[i] = Evaluate(n.items[i], params);
      v = n.set ? VcMkSET(static_cast<int>(count)) : VcMkSEQUENCE(static_cast<int>(count));
      for (size_t i = count; i > 0; --i) VcSetField(fields[i - 1], static_cast<int>(i), v);
      if (n.traceCref >= 0) traceCallReference(params[n.traceCref]);
      if (n.own) VcSetType(*n.own, v);
      break;
    }
    case Node::Kind::Choice:
      v = VcMkCHOICE(Evaluate(n.items[0], params), n.text.c_str());
      VcSetType(VcCHOICE, v);
      break;
    case Node::Kind::Param:
      v = params[n.index];
      break;
    case Node::Kind::Global:
      v = *n.cell;
      break;
    case Node::Kind::Constraint: {
      VcValue *args[MaxParams];
      arguments(n, params, args);
      v = BuildWith(*n.builder, args);
      break;
    }
    case Node::Kind::Operation: {
      VcValue *args[MaxParams];
      int k = arguments(n, params, args);
      v = n.operation(args, k);
      break;
    }
    case Node::Kind::Path:
      v = IcObject;
      for (const Node::Step &step : n.path) {
        if (!v) break;
        v = step.choice ? VcGetCHOICE(v) : VcGetField(step.position, v);
      }
      break;
    case Node::Kind::Not:
      v = VcUnOp(Evaluate(n.items[0], params), OpNot);
      break;
    case Node::Kind::And:
      v = VcBinOp(Evaluate(n.items[0], params), Evaluate(n.items[1], params), OpAnd);
      break;
    case Node::Kind::Or:
      v = VcBinOp(Evaluate(n.items[0], params), Evaluate(n.items[1], params), OpOr);
      break;
    case Node::Kind::Equal:
      v = VcBinOp(Evaluate(n.items[0], params), Evaluate(n.items[1], params), OpEqual);
      break;
    case Node::Kind::NotEqual:
      v = VcBinOp(Evaluate(n.items[0], params), Evaluate(n.items[1], params), OpNotEqual);
      break;
  }
  if (!v) return v;
  if (n.typing) VcSetType(*n.typing, v);
  if (n.kind == Node::Kind::List) VcSetValueAttribute(VcValueList, v);
  if (n.ifPresent) VcSetValueAttribute(VcIfPresent, v);
  return v;
}

VcValue *BuildWith(const Builder &b, VcValue *const *args) {
  // Every builder makes its value in the running component's temporary memory and leaves the
  // allocation there.
  VcSetTempAlloc();
  return Evaluate(b.body, args);
}

} // namespace engine::detail
