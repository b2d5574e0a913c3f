// TEMPORARY STAND-IN for MsgHandler_PT (see msghandler_standin.h): its
// descriptor and variables, gen2Loc, checkMsg, checkUnknownMsg and the
// query step they share (the Location from the virtual gen2Loc, the
// remote call to the test-purpose manager, its reply).
#include "q2971/types/msghandler_standin.h"

#include <array>
#include <vector>

#include "q2971/types/q2971types.h"
#include "q2971/types/tpqueries.h"

#define yMH yPrsR_z_Q2971Types_00022G_msghandler_pt
#define yNET yBloR_z_Q2971Types_0002_q2971net_bt

using yMsgHandler = yVDef_z_Q2971Types_00022G_msghandler_pt;
using yLocFrame = yVDef_z_Q2971Types_00022G0_gen2loc;
using yCheckFrame = yVDef_z_Q2971Types_00022GB_checkmsg;
using yGen = z_Q2971Interface_3N_genmsg;
using yResult = z_Q2971Interface_4J_checkresulttype;

// The query step: gen2Loc of gen (1), the call (2), the reply (3), return
// (4).
struct yVDef_z_Q2971Types_00022G_query {
  xPrdStruct Head;
  yGen gen;
  xRemotePrdIdNode Prd;
  xSignalIdNode Call, Reply;
  SDL_Integer *Answer;
  z_Q2971Interface_4H_location loc;
};
using yQueryFrame = yVDef_z_Q2971Types_00022G_query;

static xPrdIdNode yVirtuals_MsgHandler[] = {&yPrdR_z_Q2971Types_00022G0_gen2loc, nullptr};
YPROCESS(z_Q2971Types_00022G_msghandler_pt, "MsgHandler_PT", yNET, yMsgHandler, nullptr, nullptr,
         {.Virtuals = yVirtuals_MsgHandler, .IsType = true})
YSTARTUP(z_Q2971Types_00022G_msghandler_pt, "-", yNET, xSignalRecord<>)

namespace {
std::array yVars_MsgHandler = {
    YVARIABLE(yMH, "outgen", yMsgHandler, outgen, ySrtR_z_Q2971Interface_3N_genmsg),
    YVARIABLE(yMH, "relcvar", yMsgHandler, relcvar, ySrtR_z_Q2971Interface_3Q_release_completemsg)};

using yCall = xSignalRecord<z_Q2971Interface_4H_location, SDL_Integer>;
using yReply = xSignalRecord<SDL_Integer>;

#define yQUERY_(Rpc, lower)                                                       \
  &yRPCR_z_Q2971Types_##Rpc##_##lower, &ySigR_pCALL_z_Q2971Types_##Rpc##_##lower, \
      &ySigR_pREPLY_z_Q2971Types_##Rpc##_##lower
struct yQuery {
  xRemotePrdIdNode Prd;
  xSignalIdNode Call, Reply;
};
const yQuery yMandatoryIEMissing = {yQUERY_(00H, mandatory_ie_missing)};
const yQuery yMandatoryIEContentError = {yQUERY_(002, mandatory_ie_content_error)};
const yQuery yIEInstructionField = {yQUERY_(004, ie_instruction_field_significant)};
const yQuery yIEActionIndicator = {yQUERY_(003, ie_action_indicator)};
const yQuery yUnrecognizedIE = {yQUERY_(00C, unrecognized_ie_present)};
const yQuery yImplReturnStatus = {yQUERY_(00D, impl_return_status_on_optional_error)};
const yQuery yMSGInstructionField = {yQUERY_(00J, msg_instruction_field_significant)};
const yQuery yMSGActionIndicator = {yQUERY_(00L, msg_action_indicator)};
const yQuery yCause97 = {yQUERY_(00K, cause_97_instead_of_101)};
#undef yQUERY_

yQueryFrame *yAsk(yCheckFrame *F, const yQuery &Q);
// The call of gen2Loc that the instance's type runs, for the query's gen.
yLocFrame *yLocOf(xPrsNode VarP, yQueryFrame *F) {
  auto *L = xGetVirtualPrdOf<yLocFrame>(VarP, &yPrdR_z_Q2971Types_00022G0_gen2loc);
  L->gen = F->gen;
  L->Result = &F->loc;
  return L;
}

// outgen := gen with the cause C; the result R.
void yAnswer(xPrsNode VarP, yCheckFrame *F, SDL_Integer C, yResult R) {
  auto *V = xVarsOf<yMsgHandler>(VarP);
  V->outgen = F->gen;
  V->outgen.cause = C;
  xAssigned("outgen := ", &V->outgen, &ySrtR_z_Q2971Interface_3N_genmsg);
  F->res = R;
}
} // namespace

static YPRD_FUNCTION(yPRD_Gen2Loc) {
  YPRD_BEGIN(yLocFrame)
  XSYMBOL(1, RETURN)
  yDef_z_Q2971Interface_4H_location(&yPrdVarP->loc);
  *yPrdVarP->Result = yPrdVarP->loc;
  XRETURN;
  YPRD_END
}

static YPRD_FUNCTION(yPRD_Query) {
  YPRD_BEGIN(yQueryFrame)
  XSYMBOL(1, CALL)
  XCALL(yLocOf(VarP, yPrdVarP), 1, 1)
  XSYMBOL(2, RPC)
  {
    auto *C = xRemoteCall<yCall>(VarP, *yPrdVarP->Prd, *yPrdVarP->Call);
    C->Param1 = yPrdVarP->loc;
    xOutput(C);
  }
  XRPC_WAIT(yPrdVarP->Reply, 3) // the reply
  *yPrdVarP->Answer = xSignalParams<yReply>(VarP)->Param1;
  XSYMBOL(4, RETURN)
  XRETURN;
  YPRD_END
}

static YPRD_FUNCTION(yPRD_CheckMsg) {
  YPRD_BEGIN(yCheckFrame)
  XSYMBOL(1, CALL)
  XCALL(yAsk(yPrdVarP, yMandatoryIEMissing), 1, 1)
  XSYMBOL(2, DECISION)
  if (xDecision(yPrdVarP->Answer)) {
    XSYMBOL(3, TASK)
    yAnswer(VarP, yPrdVarP, z_Q2971Interface_48O_no96, z_Q2971Interface_4J2_statusandignore);
    goto yl_return;
  }
  XSYMBOL(4, CALL)
  XCALL(yAsk(yPrdVarP, yMandatoryIEContentError), 1, 4)
  XSYMBOL(5, DECISION)
  if (xDecision(yPrdVarP->Answer)) {
    XSYMBOL(6, CALL)
    XCALL(yAsk(yPrdVarP, yIEInstructionField), 1, 6)
    XSYMBOL(7, DECISION)
    if (!xDecision(yPrdVarP->Answer)) {
      XSYMBOL(8, TASK)
      yAnswer(VarP, yPrdVarP, z_Q2971Interface_48S_no100, z_Q2971Interface_4J2_statusandignore);
      goto yl_return;
    }
    XSYMBOL(9, CALL)
    XCALL(yAsk(yPrdVarP, yIEActionIndicator), 1, 9)
    XSYMBOL(10, DECISION)
    if (xDecision(yPrdVarP->Answer == z_Q2971Interface_4F1_discard_msg)) {
      XSYMBOL(11, TASK)
      yPrdVarP->res = z_Q2971Interface_4J1_ignore;
      goto yl_return;
    }
    XSYMBOL(12, TASK)
    yAnswer(VarP, yPrdVarP, z_Q2971Interface_48S_no100,
            yPrdVarP->Answer == z_Q2971Interface_4F4_ie_clear_call
                ? z_Q2971Interface_4J4_clearcall
                : z_Q2971Interface_4J2_statusandignore);
    goto yl_return;
  }
  XSYMBOL(13, CALL)
  XCALL(yAsk(yPrdVarP, yUnrecognizedIE), 1, 13)
  XSYMBOL(14, DECISION)
  if (xDecision(yPrdVarP->Answer)) {
    XSYMBOL(15, CALL)
    XCALL(yAsk(yPrdVarP, yImplReturnStatus), 1, 15)
    XSYMBOL(16, DECISION)
    if (xDecision(yPrdVarP->Answer)) {
      XSYMBOL(17, TASK)
      yAnswer(VarP, yPrdVarP, z_Q2971Interface_48R_no99, z_Q2971Interface_4J3_statusandok);
    }
  }
yl_return:
  XSYMBOL(18, RETURN)
  *yPrdVarP->Result = yPrdVarP->res;
  XRETURN;
  YPRD_END
}

static YPRD_FUNCTION(yPRD_CheckUnknownMsg) {
  YPRD_BEGIN(yCheckFrame)
  XSYMBOL(1, CALL)
  XCALL(yAsk(yPrdVarP, yMSGInstructionField), 1, 1)
  XSYMBOL(2, DECISION)
  yPrdVarP->res = z_Q2971Interface_4J2_statusandignore;
  if (xDecision(yPrdVarP->Answer)) {
    XSYMBOL(3, CALL)
    XCALL(yAsk(yPrdVarP, yMSGActionIndicator), 1, 3)
    XSYMBOL(4, DECISION)
    if (xDecision(yPrdVarP->Answer == z_Q2971Interface_4G1_msg_discard)) {
      XSYMBOL(5, TASK)
      yPrdVarP->res = z_Q2971Interface_4J1_ignore;
      goto yl_return;
    }
    if (yPrdVarP->Answer == z_Q2971Interface_4G2_msg_clear_call)
      yPrdVarP->res = z_Q2971Interface_4J4_clearcall;
  }
  XSYMBOL(6, CALL)
  XCALL(yAsk(yPrdVarP, yCause97), 1, 6)
  XSYMBOL(7, TASK)
  yAnswer(VarP, yPrdVarP, yPrdVarP->Answer ? z_Q2971Interface_48P_no97 : z_Q2971Interface_48T_no101,
          yPrdVarP->res);
yl_return:
  XSYMBOL(8, RETURN)
  *yPrdVarP->Result = yPrdVarP->res;
  XRETURN;
  YPRD_END
}

YPROCEDURE(z_Q2971Types_00022G0_gen2loc, "gen2Loc", yMH, yLocFrame, yPRD_Gen2Loc, {})
YPROCEDURE(z_Q2971Types_00022G_query, "standInQuery", yMH, yQueryFrame, yPRD_Query, {})
YPROCEDURE(z_Q2971Types_00022GB_checkmsg, "checkMsg", yMH, yCheckFrame, yPRD_CheckMsg, {})
YPROCEDURE(z_Q2971Types_00022GC_checkunknownmsg, "checkUnknownMsg", yMH, yCheckFrame,
           yPRD_CheckUnknownMsg, {})

namespace {
yQueryFrame *yAsk(yCheckFrame *F, const yQuery &Q) {
  auto *A = xGetPrdOf<yQueryFrame>(&yPrdR_z_Q2971Types_00022G_query);
  A->gen = F->gen;
  A->Prd = Q.Prd;
  A->Call = Q.Call;
  A->Reply = Q.Reply;
  A->Answer = &F->Answer;
  return A;
}

#define yGEN2LOC yPrdR_z_Q2971Types_00022G0_gen2loc
#define yCHECK yPrdR_z_Q2971Types_00022GB_checkmsg
#define yUNKNOWN yPrdR_z_Q2971Types_00022GC_checkunknownmsg
std::array yPars_Gen2Loc = {
    YPARAMETER(yGEN2LOC, "gen", yLocFrame, gen, ySrtR_z_Q2971Interface_3N_genmsg),
    YINOUT(yGEN2LOC, "ProcedureResult!", yLocFrame, Result, ySrtR_z_Q2971Interface_4H_location),
    YVARIABLE(yGEN2LOC, "loc", yLocFrame, loc, ySrtR_z_Q2971Interface_4H_location)};
std::array yPars_CheckMsg = {
    YPARAMETER(yCHECK, "gen", yCheckFrame, gen, ySrtR_z_Q2971Interface_3N_genmsg),
    YINOUT(yCHECK, "ProcedureResult!", yCheckFrame, Result,
           ySrtR_z_Q2971Interface_4J_checkresulttype),
    YVARIABLE(yCHECK, "res", yCheckFrame, res, ySrtR_z_Q2971Interface_4J_checkresulttype)};
std::array yPars_CheckUnknownMsg = {
    YPARAMETER(yUNKNOWN, "gen", yCheckFrame, gen, ySrtR_z_Q2971Interface_3N_genmsg),
    YINOUT(yUNKNOWN, "ProcedureResult!", yCheckFrame, Result,
           ySrtR_z_Q2971Interface_4J_checkresulttype),
    YVARIABLE(yUNKNOWN, "res", yCheckFrame, res, ySrtR_z_Q2971Interface_4J_checkresulttype)};
#undef yGEN2LOC
#undef yCHECK
#undef yUNKNOWN

template <class A>
void yPush(std::vector<xIdNode> &L, A &Nodes) {
  for (auto &N : Nodes) L.push_back(&N.Id);
}
std::vector<xIdNode> yMsgHandlerNodes() {
  std::vector<xIdNode> L = {&yMH.Id, &ySigR_z_Q2971Types_00022G_msghandler_pt.Id,
                            &yPrdR_z_Q2971Types_00022G0_gen2loc.Id};
  yPush(L, yPars_Gen2Loc);
  L.push_back(&yPrdR_z_Q2971Types_00022G_query.Id);
  L.push_back(&yPrdR_z_Q2971Types_00022GB_checkmsg.Id);
  yPush(L, yPars_CheckMsg);
  L.push_back(&yPrdR_z_Q2971Types_00022GC_checkunknownmsg.Id);
  yPush(L, yPars_CheckUnknownMsg);
  yPush(L, yVars_MsgHandler);
  return L;
}
} // namespace

void yPAD_z_Q2971Types_00022G_msghandler_pt(xPrsNode VarP) {
  auto *V = xVarsOf<yMsgHandler>(VarP);
  yDef_z_Q2971Interface_3N_genmsg(&V->outgen);
  yDef_z_Q2971Interface_3Q_release_completemsg(&V->relcvar);
}
xPrdNode yFrame_checkMsg(const xQGen &Gen, xQResult *Result) {
  auto *F = xGetPrdOf<yCheckFrame>(&yPrdR_z_Q2971Types_00022GB_checkmsg);
  F->gen = Gen;
  F->Result = Result;
  return &F->Head;
}
xPrdNode yFrame_checkUnknownMsg(const xQGen &Gen, xQResult *Result) {
  auto *F = xGetPrdOf<yCheckFrame>(&yPrdR_z_Q2971Types_00022GC_checkunknownmsg);
  F->gen = Gen;
  F->Result = Result;
  return &F->Head;
}
xPrdNode yFrame_gen2Loc(xPrsNode VarP, const xQGen &Gen, xQLocation *Result) {
  auto *F = xGetVirtualPrdOf<yLocFrame>(VarP, &yPrdR_z_Q2971Types_00022G0_gen2loc);
  F->gen = Gen;
  F->Result = Result;
  return &F->Head;
}

const xNodeList yTree_z_Q2971Types_00022G_msghandler_pt = [] {
  static const std::vector<xIdNode> Nodes = yMsgHandlerNodes();
  return xNodeList{Nodes.data(), Nodes.size()};
}();
