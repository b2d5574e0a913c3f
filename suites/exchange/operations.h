// The test-suite operations of Suite_Exchange, called by its behaviour lines and constraints,
// and what the suite's program adds to the engine: its own trace records.
#pragma once

#include <cstdint>
#include <span>

#include "suite-runtime/engine/engine.h"

// A BIT STRING of exactly `length` characters: the low `length` bits of n, the most significant
// first.
VcValue *NFCreateBitstring(int32_t length, int32_t n);
// NFCreateBitstring of a random number; the generator is never seeded, so every run of the
// program draws the same sequence.
VcValue *NFCreateRandomBitstring(int32_t length);
// The NOTIFY that CAUSE_NOTIFY_MSG sends: Ms(NO, F1, CREF, NO_S2(F1, EREF1)).
VcValue *NFGetSendNotify2();

namespace exchange {

// The operations, each with its actual parameters; the result a fresh value.
VcValue *EstablishUnderlyingLayers(VcValue *const *args, int count); // a BOOLEAN TRUE
VcValue *CauseNotifyMessage(VcValue *const *args, int count);     // sends the NOTIFY on L2; FALSE
VcValue *CalculateMessageLength(VcValue *const *args, int count); // octets of the IEs, 16 bits
VcValue *VarCalculateMessageLength(VcValue *const *args, int count); // ? of MessageLength
VcValue *RandomEndpointReference(VcValue *const *args, int count);   // 15 random bits
VcValue *RandomCallReference(VcValue *const *args, int count);       // 23 random bits, traced
VcValue *Inverse(VcValue *const *args, int count);                   // '1'B for '0'B, else '0'B

// The operations by name, for engine::Program.
std::span<const engine::OperationEntry> Operations();

// The suite's trace records of the call reference, for engine::Program: its handle when the
// test-case variables are set, and its value when a preamble draws it.
void AfterVariableInit(const char *variable, VcValue *value);
void AfterAssign(const char *tree, int line, const char *variable, VcValue *value);

// The Suite_Exchange program as the engine runs it: its data, operations and PCOs.
engine::Program Program();

} // namespace exchange
