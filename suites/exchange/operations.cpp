// Suite_Exchange's test-suite operations: establishing the underlying layers, the NOTIFY that
// PTC2 sends on command, the length of a PDU's information elements, random call and endpoint
// references and the inverse of a flag; and the suite's trace records of the call reference.
#include "suites/exchange/operations.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

VcValue *NFCreateBitstring(int32_t length, int32_t n) {
  std::string lowFirst;
  uint32_t rest = static_cast<uint32_t>(n);
  for (int32_t i = 0; i < length; ++i) {
    lowFirst += (rest & 1u) ? '1' : '0';
    rest /= 2;
  }
  std::string text(lowFirst.size(), '\0');
  VcRev(lowFirst.c_str(), text.data());
  return VcMkBIT_STRING(text.c_str());
}

VcValue *NFCreateRandomBitstring(int32_t length) { return NFCreateBitstring(length, std::rand()); }

VcValue *NFGetSendNotify2() {
  VcValue *f1 = engine::Value("F1");
  return engine::Build("Ms", {engine::Value("NO"), f1, engine::Value("CREF"),
                              engine::Build("NO_S2", {f1, engine::Value("EREF1")})});
}

namespace exchange {

VcValue *EstablishUnderlyingLayers(VcValue *const *, int) {
  return VcSetType(VcBOOLEAN, VcCopy(VcMkBOOLEAN(1)));
}

VcValue *CauseNotifyMessage(VcValue *const *, int) {
  engine::Calls().send(engine::Descriptor("L2"), NFGetSendNotify2(), 0, "L2", "DSS2_PDU");
  return VcMkBOOLEAN(0);
}

VcValue *CalculateMessageLength(VcValue *const *args, int n) {
  std::string bits;
  // 0: no warning about matching symbols in the value.
  if (n > 0) NFEncode(bits, args[0], 0);
  return NFCreateBitstring(16, static_cast<int32_t>(bits.size() / 8));
}

VcValue *VarCalculateMessageLength(VcValue *const *, int) {
  return VcMkAnyOne(engine::Type("MessageLength"));
}

VcValue *RandomEndpointReference(VcValue *const *, int) { return NFCreateRandomBitstring(15); }

VcValue *RandomCallReference(VcValue *const *, int) {
  VcValue *r = NFCreateRandomBitstring(23);
  std::string text = std::string("MyRandomCREF: ") + VcGetBIT_STRING(r) + "\n";
  engine::Calls().log(GciLogMatch, text.c_str());
  return r;
}

VcValue *Inverse(VcValue *const *args, int n) {
  long flag = n > 0 ? VcGetINTEGER(VcBIT_TO_INT(args[0])) : 0;
  return flag == 0 ? NFCreateBitstring(1, 1) : NFCreateBitstring(1, 0);
}

namespace {

const engine::OperationEntry Table[] = {
    {"ESTABLISH_UNDERLYING_LAYERS", EstablishUnderlyingLayers},
    {"CAUSE_NOTIFY_MSG", CauseNotifyMessage},
    {"CALCULATE_MSG_LENGTH", CalculateMessageLength},
    {"VAR_CALCULATE_MSG_LENGTH", VarCalculateMessageLength},
    {"RANDOM_EREF", RandomEndpointReference},
    {"RANDOM_CREF", RandomCallReference},
    {"INVERSE", Inverse},
};

} // namespace

// The value of CREF is traced with a handle where the record would show its address.
void AfterVariableInit(const char *variable, VcValue *value) {
  if (std::strcmp(variable, "CREF") != 0) return;
  char text[64];
  std::snprintf(text, sizeof text, "IcInitTC_VarDclList CREF= %d.\n", engine::Handle(value));
  engine::Calls().log(GciLogMatch, text);
}

// The preambles that draw the call reference trace it.
void AfterAssign(const char *tree, int, const char *variable, VcValue *value) {
  if (std::strcmp(variable, "CREF") != 0) return;
  if (std::strcmp(tree, "L3MN_PR_N0") != 0 && std::strcmp(tree, "PTC1_PR") != 0) return;
  const char *bits =
      value && VcIsString(value->type) && value->value.string ? value->value.string : "";
  std::string text =
      "Assign to CREF at " + std::to_string(engine::Handle(value)) + ": " + bits + "\n";
  engine::Calls().log(GciLogMatch, text.c_str());
}

std::span<const engine::OperationEntry> Operations() { return Table; }

} // namespace exchange
