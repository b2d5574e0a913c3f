// The six versions of whatUsage and the binding of a call to one of them.
#include "q2931/packages/whatusage.h"

#include <iterator>

#include "q2931/packages/prdsupport.h"

namespace {

using yFrame = yVDef_z_Q2931ssTypes_00400_whatusage;

// Every version: the return symbol 1 stores the answer. Nothing is traced:
// the answer is the procedure's result, not an assignment.
int yWhatUsageBody(xPrsNode VarP, xPrdNode Frame, z_IntQ2931ss_B_usagetype Answer) {
  YPRD_BEGIN(yFrame)
  XSYMBOL(1)
  *yPrdVarP->Result = Answer;
  XRETURN;
  YPRD_END
}

const xSymbolRefEntry yRefWhatUsage[] = {{0, __LINE__}, {23, __LINE__}};

} // namespace

#define YWHATUSAGE_BODY(Stem, Answer)                                                              \
  YPRD_FUNCTION(Stem) { return yWhatUsageBody(VarP, Frame, Answer); }
YWHATUSAGE_BODY(z_Q2931ssTypes_00400_whatusage, z_IntQ2931ss_B0_netusage)
YWHATUSAGE_BODY(z_Q2931ssTypes_0060_whatusage, z_IntQ2931ss_B0_netusage)
YWHATUSAGE_BODY(z_Q2931ssTypes_0070_whatusage, z_IntQ2931ss_B1_userusage)
YWHATUSAGE_BODY(z_Q2931ssTypes_0080_whatusage, z_IntQ2931ss_B2_netsimusage)
YWHATUSAGE_BODY(z_Q2931ssTypes_0090_whatusage, z_IntQ2931ss_B3_usersimusage)
YWHATUSAGE_BODY(z_Q2931ssTypes_00A0_whatusage, z_IntQ2931ss_B2_netsimusage)

const char *yRef_z_Q2931ssTypes_00400_whatusage(int Symbol, int *Kind) {
  return xTextSymbolRef(__FILE__, yRefWhatUsage, static_cast<int>(std::size(yRefWhatUsage)), Symbol,
                        Kind);
}

// Descriptors: each version is named whatUsage, is a child of its block
// type, and has symbols 0 and 1; a redefinition names the virtual one as the
// procedure it redefines.
#define YWHATUSAGE(Stem, Block, Redefines)                                                         \
  static xPrdNode yAvail_##Stem = nullptr;                                                         \
  static int32_t yCov_##Stem[2];                                                                   \
  xPrdIdStruct yPrdR_##Stem = {                                                                    \
      .Id = {.EC = xProcedureEC, .Parent = &(Block).Id, .Name = "whatUsage"},                      \
      .Assoc_Function = Stem,                                                                      \
      .VarSize = sizeof(yFrame),                                                                   \
      .AvailPrdList = &yAvail_##Stem,                                                              \
      .yRef = yRef_z_Q2931ssTypes_00400_whatusage,                                                 \
      .MaxSymbolNumber = 1,                                                                        \
      .CoverageArray = yCov_##Stem,                                                                \
      .Super = Redefines};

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
xVarIdStruct yResult_WhatUsage = {.Id = {.EC = xFormalParameterEC,
                                         .Parent = &yPrdR_z_Q2931ssTypes_00400_whatusage.Id,
                                         .Name = "ProcedureResult!"},
                                  .TypeNode = &ySrtR_z_IntQ2931ss_B_usagetype,
                                  .Offset = offsetof(yFrame, Result),
                                  .IsAddress = 1};
xIdNode yNodes_00400[] = {&yPrdR_z_Q2931ssTypes_00400_whatusage.Id, &yResult_WhatUsage.Id};
xIdNode yNodes_0060[] = {&yPrdR_z_Q2931ssTypes_0060_whatusage.Id};
xIdNode yNodes_0070[] = {&yPrdR_z_Q2931ssTypes_0070_whatusage.Id};
xIdNode yNodes_0080[] = {&yPrdR_z_Q2931ssTypes_0080_whatusage.Id};
xIdNode yNodes_0090[] = {&yPrdR_z_Q2931ssTypes_0090_whatusage.Id};
xIdNode yNodes_00A0[] = {&yPrdR_z_Q2931ssTypes_00A0_whatusage.Id};
} // namespace

const yNodeList yTree_z_Q2931ssTypes_00400_whatusage = {yNodes_00400, std::size(yNodes_00400)};
const yNodeList yTree_z_Q2931ssTypes_0060_whatusage = {yNodes_0060, 1};
const yNodeList yTree_z_Q2931ssTypes_0070_whatusage = {yNodes_0070, 1};
const yNodeList yTree_z_Q2931ssTypes_0080_whatusage = {yNodes_0080, 1};
const yNodeList yTree_z_Q2931ssTypes_0090_whatusage = {yNodes_0090, 1};
const yNodeList yTree_z_Q2931ssTypes_00A0_whatusage = {yNodes_00A0, 1};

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
  xIdNode Block = xContentsInstNode(&VarP->NameNode->Id, &yBloR_z_Q2931ssTypes_004_q2931ss_bt.Id);
  if (Block != nullptr && (Block->EC == xBlockEC || Block->EC == xBlockTypeEC)) {
    xPrdIdNode *Table = xDesc<xBlockIdStruct>(Block)->VirtPrdList;
    if (Table != nullptr && Table[0] != nullptr)
      return Table[0];
  }
  return &yPrdR_z_Q2931ssTypes_00400_whatusage;
}

xPrdNode yFrame_z_Q2931ssTypes_00400_whatusage(xPrsNode VarP, z_IntQ2931ss_B_usagetype *Result) {
  auto *F = yNewFrame<yFrame>(*yWhatUsageOf(VarP));
  F->Result = Result;
  return &F->Head;
}
