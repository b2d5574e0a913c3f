// The behaviour trees of the test suite, written in the form of the generated trees: cycles of
// alternatives against one snapshot, the step hook before each line that runs, the records of
// matched and failed lines, verdicts and the execution control block.
#pragma once

#include "suite-runtime/ic.h"

// Puts the test-case variables to their start values (their first values when still empty).
void TsInitTestCaseVariables();

int TsStepText(const IcSymTabEntry &e, VcValue *const *args, int n, IcECB *ecb);
int TsVerdictCase(const IcSymTabEntry &e, VcValue *const *args, int n, IcECB *ecb);
int TsPduCase(const IcSymTabEntry &e, VcValue *const *args, int n, IcECB *ecb);
int TsWaitCase(const IcSymTabEntry &e, VcValue *const *args, int n, IcECB *ecb);
int TsTwoSendsCase(const IcSymTabEntry &e, VcValue *const *args, int n, IcECB *ecb);
int TsTimerCase(const IcSymTabEntry &e, VcValue *const *args, int n, IcECB *ecb);
int TsKeepTimerCase(const IcSymTabEntry &e, VcValue *const *args, int n, IcECB *ecb);
int TsOtherwiseCase(const IcSymTabEntry &e, VcValue *const *args, int n, IcECB *ecb);
int TsPtcCase(const IcSymTabEntry &e, VcValue *const *args, int n, IcECB *ecb);
int TsStrandedCase(const IcSymTabEntry &e, VcValue *const *args, int n, IcECB *ecb);
int TsDoneCheckCase(const IcSymTabEntry &e, VcValue *const *args, int n, IcECB *ecb);
int TsPingTree(const IcSymTabEntry &e, VcValue *const *args, int n, IcECB *ecb);
int TsPongTree(const IcSymTabEntry &e, VcValue *const *args, int n, IcECB *ecb);
