// Suite_Endpt's operations: the network side's, with a call reference drawn without a trace
// record.
#include "suites/endpt/operations.h"

#include "suites/exchange/operations.h"

namespace endpt {

VcValue *RandomCallReference(VcValue *const *, int) { return NFCreateRandomBitstring(23); }

namespace {

const engine::OperationEntry Table[] = {
    {"ESTABLISH_UNDERLYING_LAYERS", exchange::EstablishUnderlyingLayers},
    {"CALCULATE_MSG_LENGTH", exchange::CalculateMessageLength},
    {"VAR_CALCULATE_MSG_LENGTH", exchange::VarCalculateMessageLength},
    {"RANDOM_EREF", exchange::RandomEndpointReference},
    {"RANDOM_CREF", RandomCallReference},
    {"INVERSE", exchange::Inverse},
};

} // namespace

std::span<const engine::OperationEntry> Operations() { return Table; }

} // namespace endpt
