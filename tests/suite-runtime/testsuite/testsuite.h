// A small test suite for the runtime's tests: the DSS2 PDU types, a few parameters, constants and
// variables, three PCOs and a coordination point, four timers, three test components with their
// configurations, and a handful of test cases, steps and component trees written in the form of
// the generated trees. Its descriptors lie elsewhere than those of the real suites, so what the
// runtime reads from the suite and what it would assume show apart.
#pragma once

#include <cstdint>

#include "suite-runtime/ic.h"

const IcSuite &TestSuite();
// The descriptor of the entry of that name (the table is built on first use); -1 for none.
int32_t TsDescriptor(const char *name);
// The value cell of the entry of that name, or null.
VcValue **TsCell(const char *name);

// The PDU builders the trees use, also for the codec tests.
VcValue *TsMessage(const char *msgType, const char *flag, const char *cref, const char *length,
                   VcValue *ies);
VcValue *TsIeHeader(const char *id);
VcValue *TsCause(const char *value);
VcValue *TsReleaseIes(VcValue *cause);
VcValue *TsCpM(const char *text);
// A received message of that type (its 8 bits), whatever its call reference and elements hold.
VcValue *TsReceived(const char *msgType);
// A RELEASE with cause 16 on the call reference 4, as the co-simulation trees send it, and its
// octets: 09 03 00 00 04 4D 80 00 06 08 80 00 02 80 90.
VcValue *TsRelease16();
