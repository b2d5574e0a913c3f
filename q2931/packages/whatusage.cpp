// The six versions of whatUsage and the binding of a call to one of them.
#include "q2931/packages/whatusage.h"

#include "kernel/layer/layer.h"

namespace {

using yFrame = yVDef_z_Q2931ssTypes_00400_whatusage;

// Every version: the return symbol 1 stores the answer. Nothing is traced:
// the answer is the procedure's result, not an assignment.
int yWhatUsageBody(xPrsNode VarP, xPrdNode Frame, z_IntQ2931ss_B_usagetype Answer) {
  YPRD_BEGIN(yFrame)
  XSYMBOL(1, RETURN)
  *yPrdVarP->Result = Answer;
  XRETURN;
  YPRD_END
}

} // namespace

#define YWHATUSAGE_BODY(Stem, Answer) \
  YPRD_FUNCTION(Stem) { return yWhatUsageBody(VarP, Frame, Answer); }
YWHATUSAGE_BODY(z_Q2931ssTypes_00400_whatusage, z_IntQ2931ss_B0_netusage)
YWHATUSAGE_BODY(z_Q2931ssTypes_0060_whatusage, z_IntQ2931ss_B0_netusage)
YWHATUSAGE_BODY(z_Q2931ssTypes_0070_whatusage, z_IntQ2931ss_B1_userusage)
YWHATUSAGE_BODY(z_Q2931ssTypes_0080_whatusage, z_IntQ2931ss_B2_netsimusage)
YWHATUSAGE_BODY(z_Q2931ssTypes_0090_whatusage, z_IntQ2931ss_B3_usersimusage)
YWHATUSAGE_BODY(z_Q2931ssTypes_00A0_whatusage, z_IntQ2931ss_B2_netsimusage)

// Descriptors: each version is named whatUsage, is a child of its block
// type, and has symbols 0 and 1; a redefinition names the virtual one as the
// procedure it redefines.
#define YWHATUSAGE(Stem, Block, Redefines) \
  YPROCEDURE(Stem, "whatUsage", Block, yFrame, Stem, {.Super = Redefines})

YWHATUSAGE(z_Q2931ssTypes_00400_whatusage, yBloR_z_Q2931ssTypes_004_q2931ss_bt, nullptr)
YWHATUSAGE(z_Q2931ssTypes_0060_whatusage, yBloR_z_Q2931ssTypes_006_q2931ssnet_bt,
           &yPrdR_z_Q2931ssTypes_00400_whatusage)
YWHATUSAGE(z_Q2931ssTypes_0070_whatusage, yBloR_z_Q2931ssTypes_007_q2931ssuser_bt,
           &yPrdR_z_Q2931ssTypes_00400_whatusage)
YWHATUSAGE(z_Q2931ssTypes_0080_whatusage, yBloR_z_Q2931ssTypes_008_q2931ssnetsim_bt,
           &yPrdR_z_Q2931ssTypes_00400_whatusage)
YWHATUSAGE(z_Q2931ssTypes_0090_whatusage, yBloR_z_Q2931ssTypes_009_q2931ssusersim_bt,
           &yPrdR_z_Q2931ssTypes_00400_whatusage)
YWHATUSAGE(z_Q2931ssTypes_00A0_whatusage, yBloR_z_Q2931ssTypes_00A_q2931ssnetval_bt,
           &yPrdR_z_Q2931ssTypes_00400_whatusage)

namespace {
xVarIdStruct yResult_WhatUsage = YINOUT(yPrdR_z_Q2931ssTypes_00400_whatusage, "ProcedureResult!",
                                        yFrame, Result, ySrtR_z_IntQ2931ss_B_usagetype);
xIdNode yNodes_00400[] = {&yPrdR_z_Q2931ssTypes_00400_whatusage.Id, &yResult_WhatUsage.Id};
xIdNode yNodes_0060[] = {&yPrdR_z_Q2931ssTypes_0060_whatusage.Id};
xIdNode yNodes_0070[] = {&yPrdR_z_Q2931ssTypes_0070_whatusage.Id};
xIdNode yNodes_0080[] = {&yPrdR_z_Q2931ssTypes_0080_whatusage.Id};
xIdNode yNodes_0090[] = {&yPrdR_z_Q2931ssTypes_0090_whatusage.Id};
xIdNode yNodes_00A0[] = {&yPrdR_z_Q2931ssTypes_00A0_whatusage.Id};
} // namespace

const xNodeList yTree_z_Q2931ssTypes_00400_whatusage = {yNodes_00400, std::size(yNodes_00400)};
const xNodeList yTree_z_Q2931ssTypes_0060_whatusage = {yNodes_0060, 1};
const xNodeList yTree_z_Q2931ssTypes_0070_whatusage = {yNodes_0070, 1};
const xNodeList yTree_z_Q2931ssTypes_0080_whatusage = {yNodes_0080, 1};
const xNodeList yTree_z_Q2931ssTypes_0090_whatusage = {yNodes_0090, 1};
const xNodeList yTree_z_Q2931ssTypes_00A0_whatusage = {yNodes_00A0, 1};

xPrdIdNode yVirt_z_Q2931ssTypes_004_q2931ss_bt[] = {&yPrdR_z_Q2931ssTypes_00400_whatusage, nullptr};
xPrdIdNode yVirt_z_Q2931ssTypes_006_q2931ssnet_bt[] = {&yPrdR_z_Q2931ssTypes_0060_whatusage,
                                                       nullptr};
xPrdIdNode yVirt_z_Q2931ssTypes_007_q2931ssuser_bt[] = {&yPrdR_z_Q2931ssTypes_0070_whatusage,
                                                        nullptr};
xPrdIdNode yVirt_z_Q2931ssTypes_008_q2931ssnetsim_bt[] = {&yPrdR_z_Q2931ssTypes_0080_whatusage,
                                                          nullptr};
xPrdIdNode yVirt_z_Q2931ssTypes_009_q2931ssusersim_bt[] = {&yPrdR_z_Q2931ssTypes_0090_whatusage,
                                                           nullptr};
xPrdIdNode yVirt_z_Q2931ssTypes_00A_q2931ssnetval_bt[] = {&yPrdR_z_Q2931ssTypes_00A0_whatusage,
                                                          nullptr};

xPrdIdNode yWhatUsageOf(xPrsNode VarP) {
  return xVirtualPrd(VarP, &yPrdR_z_Q2931ssTypes_00400_whatusage);
}

xPrdNode yFrame_z_Q2931ssTypes_00400_whatusage(xPrsNode VarP, z_IntQ2931ss_B_usagetype *Result) {
  auto *F = xGetVirtualPrdOf<yFrame>(VarP, &yPrdR_z_Q2931ssTypes_00400_whatusage);
  F->Result = Result;
  return &F->Head;
}
