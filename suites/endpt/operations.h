// The test-suite operations of Suite_Endpt. The user side takes the network side's operations,
// all but two: its RANDOM_CREF writes no trace record, and it has no CAUSE_NOTIFY_MSG (the
// operator command CAUSE_NOTIFY takes its place).
#pragma once

#include <span>

#include "suite-runtime/engine/engine.h"

namespace endpt {

// 23 random bits, as the network side's RANDOM_CREF draws them, without its trace record.
VcValue *RandomCallReference(VcValue *const *args, int count);

// The operations by name, for engine::Program.
std::span<const engine::OperationEntry> Operations();

// The Suite_Endpt program as the engine runs it: its data, operations and PCOs.
engine::Program Program();

} // namespace endpt
