// The restart process IORestart_PT and its procedures destroySelf,
// whatRestartState and gen2Loc. Symbol numbers in brackets; a call that
// resumes goes on at the number after the arrow.
//
//   start 0: the variables' initial values; cs := REST0 (38); nextstate
//     NullState (39)
//   1  NullState, restart_req(restvar): restartTimes := 1 (40); set T316,
//     output RESTARTreq(restvar) to Coord (41); cs := REST1 (42); nextstate
//     RestartRequest (43)
//   2  RestartRequest, RESTART_ACKNOWLEDGEind(restackvar): restAck2Gen (44
//     -> 11), checkMsg (11 -> 12); the result (12)?
//       OK: on at 45
//       StatusAndOK: outgen!cs := REST0 (47); gen2Status (48 -> 16); output
//         STATUSreq to Coord (16); on at 45
//       StatusAndIgnore: outgen!cs := cs (49); gen2Status (50 -> 17); output
//         STATUSreq (17); nextstate RestartRequest (51)
//       Ignore, ClearCall: nextstate RestartRequest (51)
//     restAck2Gen (45 -> 13), gen2Loc (13 -> 14); output
//     restart_acknowledge_ind(restackvar, loc) to partner (14); destroySelf
//     (46 -> 15); stop (15)
//   3  RestartRequest, T316: restartTimes < restartTimesMax (52)? true:
//     restartTimes := restartTimes + 1 (53); output RESTARTreq (54); set
//     T316 (55); nextstate RestartRequest (56); false: destroySelf (57 ->
//     18); stop (18)
//   4  NullState, RESTARTind(restvar): rest2Gen (58 -> 19), checkMsg (19 ->
//     20); the result (20)?
//       OK: on at 59
//       StatusAndOK: outgen!cs := REST0 (63); gen2Status (64 -> 23); output
//         STATUSreq (23); on at 59
//       StatusAndIgnore: outgen!cs := cs (65); gen2Status (66 -> 24); output
//         STATUSreq (24); on at 67
//       Ignore, ClearCall: on at 67
//     rest2Gen (59 -> 21), gen2Loc (21 -> 22); output restart_ind(restvar,
//     loc) to partner (22); set T317 (60); cs := REST2 (61); nextstate
//     RESTART (62)
//     67: destroySelf (67 -> 25); stop (25)
//   5  RESTART, restart_acknowledge_req(restackvar): reset T317 (68); output
//     RESTART_ACKNOWLEDGEreq(restackvar) to Coord (69); destroySelf (70 ->
//     26); stop (26)
//   6  RESTART, T317: destroySelf (71 -> 27); stop (27)
//   7  RESTART, RESTARTind(restvar): rest2Gen (72 -> 28); outgen := the
//     GENmsg (28); checkUnknownMsg (73 -> 29); the result (29)?
//       StatusAndIgnore: outgen!cs := REST2 (74); gen2Status (75 -> 30);
//         output STATUSreq (30); nextstate RESTART (76)
//       Ignore, ClearCall: nextstate RESTART (76)
//   8  *, STATUSind(statusvar): status2Gen (77 -> 31), checkMsg (31 -> 32);
//     the result (32)?
//       OK: on at 78
//       StatusAndOK: outgen!cs := cs (83); gen2Status (84 -> 34); output
//         STATUSreq (34); on at 78
//       StatusAndIgnore: outgen!cs := cs (85); gen2Status (86 -> 35); output
//         STATUSreq (35); on at 80
//       Ignore, ClearCall: on at 80
//     78: statusvar!cs = cs (78)? true: statusvar := statusvar (79)
//     80: cs = REST0 (80)? true: destroySelf (81 -> 33); stop (33); false:
//     nextstate - (82)
//   9  *, reset_calls: destroySelf (87 -> 36); stop (36)
//   10 *, the call of whatRestartState: its reply to the caller takes the
//     call's parameter; whatRestartState into it (88 -> 37); output the
//     reply (37); nextstate - (89)
//   A check result that a decision does not list is a decision error.
//
//   destroySelf: output delete_restart_req to Coord (1); return (2)
//   whatRestartState: return cs (1)
//   gen2Loc(gen): loc := default (0); loc!sigid := gen!sigid (1); loc!cr
//     := gen!call_reference (2); loc!locside := Network_Protocol (3);
//     loc!trunknr := trunknr (4); return loc (5)
#include "q2971/types/iorestart.h"

#include <array>
#include <vector>

#include "q2971/types/converterframes.h"

#define yNET yBloR_z_Q2971Types_0002_q2971net_bt
#define yIOR yPrsR_z_Q2971Types_00022J_iorestart_pt

YSIGNAL(z_Q2971Types_00022J_t316, xTimerEC, "T316", yIOR, xTimerRecord<>)
YSIGNAL(z_Q2971Types_00022J_t317, xTimerEC, "T317", yIOR, xTimerRecord<>)
YSTARTUP(z_Q2971Types_00022J_iorestart_pt, "-", yNET, yPDef_z_Q2971Types_00022J_iorestart_pt)

namespace {

using yGen = z_Q2971Interface_3N_genmsg;
using yResult = z_Q2971Interface_4J_checkresulttype;
using yCS = z_Q2971Interface_49_cs_ie;
using yLocFrame = yVDef_z_Q2971Types_00022G0_gen2loc;
using yDestroyFrame = yVDef_z_Q2971Types_00022J9_destroyself;
using yWhatFrame = yVDef_z_Q2971Types_00022JA_whatrestartstate;

enum : int32_t {
  yNull = z_Q2971Types_00022J_iorestart_pt_NullState,
  yRestartRequest = z_Q2971Types_00022J_iorestart_pt_RestartRequest,
  yRestart = z_Q2971Types_00022J_iorestart_pt_RESTART
};
// Entries: transition t is entered at symbol t.
enum : int32_t {
  yE_RestartReq = 1,
  yE_RestartAck = 2,
  yE_T316 = 3,
  yE_Restart = 4,
  yE_RestartAckReq = 5,
  yE_T317 = 6,
  yE_RepeatedRestart = 7,
  yE_Status = 8,
  yE_ResetCalls = 9,
  yE_WhatRestartState = 10
};

constexpr yCS yREST0 = z_Q2971Interface_49E_rest0, yREST1 = z_Q2971Interface_49F_rest1,
              yREST2 = z_Q2971Interface_49G_rest2;
// Seconds of T316 and T317.
constexpr int32_t yRestartTimer = 300000;

xSortIdNode const yCSSort = &ySrtR_z_Q2971Interface_49_cs_ie;
xSortIdNode const yGenSort = &ySrtR_z_Q2971Interface_3N_genmsg;
xSortIdNode const yResSort = &ySrtR_z_Q2971Interface_4J_checkresulttype;
xSortIdNode const yLocSort = &ySrtR_z_Q2971Interface_4H_location;

} // namespace

YSTATE_COLUMNS(z_Q2971Types_00022J_iorestart_pt, NullState, RestartRequest, RESTART)
namespace {
// clang-format off
constexpr yStateRow_z_Q2971Types_00022J_iorestart_pt yStateTable[] = {
  //                                                          Null  RRq  RST
  {&ySigR_z_Q2971Types_00020J_restartind,                     {yE_Restart, 0, yE_RepeatedRestart}},
  {&ySigR_z_Q2971Types_00020L_restart_acknowledgeind,         {0, yE_RestartAck, 0}},
  {&ySigR_z_Q2971Types_00020F_statusind,                      {yE_Status, yE_Status, yE_Status}},
  {&ySigR_z_Q2971Interface_2U_reset_calls,                    {yE_ResetCalls, yE_ResetCalls, yE_ResetCalls}},
  {&ySigR_z_Q2971Interface_1Y_restart_req,                    {yE_RestartReq, 0, 0}},
  {&ySigR_z_Q2971Interface_1Z_restart_acknowledge_req,        {0, 0, yE_RestartAckReq}},
  {&ySigR_z_Q2971Types_00022J_t316,                           {0, yE_T316, 0}},
  {&ySigR_z_Q2971Types_00022J_t317,                           {0, 0, yE_T317}},
  {&ySigR_pCALL_z_Q2971Types_00022L_whatrestartstate,         {yE_WhatRestartState, yE_WhatRestartState, yE_WhatRestartState}},
};
// clang-format on
} // namespace
YSTATE(z_Q2971Types_00022J_iorestart_pt, NullState, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022J_iorestart_pt, RestartRequest, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022J_iorestart_pt, RESTART, xInputsFrom<yStateTable>)
YSTATE_ASTERISK(z_Q2971Types_00022J_iorestart_pt)

static xPrdIdNode yVirtuals_IORestart[] = {&yPrdR_z_Q2971Types_00022JB_gen2loc, nullptr};
YPROCESS(z_Q2971Types_00022J_iorestart_pt, "IORestart_PT", yNET, yIORestart,
         yPAD_z_Q2971Types_00022J_iorestart_pt,
         YSTATES(yStaR_z_Q2971Types_00022J_iorestart_pt_NullState,
                 yStaR_z_Q2971Types_00022J_iorestart_pt_RestartRequest,
                 yStaR_z_Q2971Types_00022J_iorestart_pt_RESTART),
         {.Super = &yPrsR_z_Q2971Types_00022G_msghandler_pt,
          .Virtuals = yVirtuals_IORestart,
          .IsType = true})

namespace {
using yStartUp = yPDef_z_Q2971Types_00022J_iorestart_pt;
std::array yFormals_IORestart = {
    YFORMAL(yIOR, "partner", yIORestart, partner, xSrtR_SDL_PId, yStartUp, Param1),
    YFORMAL(yIOR, "Coord", yIORestart, Coord, xSrtR_SDL_PId, yStartUp, Param2),
    YFORMAL(yIOR, "trunknr", yIORestart, trunknr, ySrtR_z_Q2971Interface_4I_trunknumber, yStartUp,
            Param3)};
std::array yVars_IORestart = {
    YVARIABLE(yIOR, "cs", yIORestart, cs, ySrtR_z_Q2971Interface_49_cs_ie),
    YVARIABLE(yIOR, "restartTimes", yIORestart, restartTimes, xSrtR_SDL_Integer),
    YVARIABLE(yIOR, "restartTimesMax", yIORestart, restartTimesMax, xSrtR_SDL_Integer),
    YVARIABLE(yIOR, "restvar", yIORestart, restvar, ySrtR_z_Q2971Interface_3Z_restartmsg),
    YVARIABLE(yIOR, "restackvar", yIORestart, restackvar,
              ySrtR_z_Q2971Interface_40_restart_acknowledgemsg),
    YVARIABLE(yIOR, "statusvar", yIORestart, statusvar, ySrtR_z_Q2971Interface_3U_statusmsg)};

// ---------------------------------------------------------------------------
// Helpers of the body.

void ySetCS(yIORestart *V, yCS Value) {
  V->cs = Value;
  xAssigned("cs := ", &V->cs, yCSSort);
}
void ySetTimes(yIORestart *V, SDL_Integer Value) {
  V->restartTimes = Value;
  xAssigned("restartTimes := ", &V->restartTimes, &xSrtR_SDL_Integer);
}
void yOutgenCS(yIORestart *V, yCS Value) {
  V->Super.outgen.cs = Value;
  xAssigned("outgen := ", &V->Super.outgen, yGenSort);
}
void ySet(xPrsNode VarP, xSignalIdStruct &Timer) {
  xSetTimer(xTimerOf<xTimerRecord<>>(VarP, Timer), SDL_Duration_Lit(yRestartTimer, 0));
}
// A message request (RESTARTreq, RESTART_ACKNOWLEDGEreq, STATUSreq) to Coord.
template <class Msg>
void yToCoord(xPrsNode VarP, yIORestart *V, xSignalIdStruct &Sig, const Msg &M) {
  auto *S = xGetSignalOf<xSignalRecord<Msg>>(&Sig, V->Coord, VarP->Self);
  S->Param1 = M;
  xOutput(S);
}
// An indication (restart_ind, restart_acknowledge_ind) with the Location
// that gen2Loc gave to partner.
template <class Msg>
void yToPartner(xPrsNode VarP, yIORestart *V, xSignalIdStruct &Sig, const Msg &M) {
  auto *S =
      xGetSignalOf<xSignalRecord<Msg, z_Q2971Interface_4H_location>>(&Sig, V->partner, VarP->Self);
  S->Param1 = M;
  S->Param2 = V->yLoc;
  xOutput(S);
}
template <class Msg>
void yTake(xPrsNode VarP, Msg *Var) {
  *Var = xSignalParams<xSignalRecord<Msg>>(VarP)->Param1;
}

// The inherited procedures: gen2Loc (this type's version), the checks.
xPrdNode yGen2Loc(xPrsNode VarP, yIORestart *V) { return yFrame_gen2Loc(VarP, V->yGen, &V->yLoc); }
xPrdNode yCheckMsg(yIORestart *V) { return yFrame_checkMsg(V->yGen, &V->yRes); }
xPrdNode yCheckUnknownMsg(yIORestart *V) { return yFrame_checkUnknownMsg(V->yGen, &V->yRes); }
yDestroyFrame *yDestroySelf() {
  return xGetPrdOf<yDestroyFrame>(&yPrdR_z_Q2971Types_00022J9_destroyself);
}
// The reply of the call being served: to the caller, with the call's
// parameter; held in the record until it is output.
using yReplyRecord = yPDef_pREPLY_z_Q2971Types_00022L_whatrestartstate;
void yTakeCall(xPrsNode VarP, yIORestart *V) {
  auto *R = xRemoteReply<yReplyRecord>(VarP, ySigR_pREPLY_z_Q2971Types_00022L_whatrestartstate);
  R->Param1 = xSignalParams<yPDef_pCALL_z_Q2971Types_00022L_whatrestartstate>(VarP)->Param1;
  V->yReply = &R->Head;
}
yWhatFrame *yWhatRestartState(yIORestart *V) {
  auto *F = xGetPrdOf<yWhatFrame>(&yPrdR_z_Q2971Types_00022JA_whatrestartstate);
  F->Result = &reinterpret_cast<yReplyRecord *>(V->yReply)->Param1;
  return F;
}
void yOutputReply(yIORestart *V) {
  SDL_Output(V->yReply, nullptr);
  V->yReply = nullptr;
}

// The answers of a decision on a check result.
enum class yOn { OK, StatusAndOK, StatusAndIgnore, IgnoreOrClear, Other };
yOn yDecide(yResult R) {
  switch (xDecisionOf(R, yResSort)) {
    case z_Q2971Interface_4J0_ok:
      return yOn::OK;
    case z_Q2971Interface_4J3_statusandok:
      return yOn::StatusAndOK;
    case z_Q2971Interface_4J2_statusandignore:
      return yOn::StatusAndIgnore;
    case z_Q2971Interface_4J1_ignore:
    case z_Q2971Interface_4J4_clearcall:
      return yOn::IgnoreOrClear;
    default:
      return yOn::Other;
  }
}

} // namespace

// ---------------------------------------------------------------------------
// The body.

#define yV yVarP

YPAD_FUNCTION(yPAD_z_Q2971Types_00022J_iorestart_pt) {
  YPAD_BEGIN(yIORestart)
  yPAD_z_Q2971Types_00022G_msghandler_pt(VarP);
  yV->cs = z_Q2971Interface_490_un0;
  yV->restartTimes = 0;
  yV->restartTimesMax = 2;
  yDef_z_Q2971Interface_3Z_restartmsg(&yV->restvar);
  yDef_z_Q2971Interface_40_restart_acknowledgemsg(&yV->restackvar);
  yDef_z_Q2971Interface_3U_statusmsg(&yV->statusvar);
  XSYMBOL(38, FIRSTSTATEMENT)
  ySetCS(yV, yREST0);
  XSYMBOL(39, NEXTSTATE)
  XNEXTSTATE(yNull);

  // --- Outgoing restart: RESTART, repeated once on T316.
  XINPUT(yE_RestartReq) // restart_req(restvar)
  yTake(VarP, &yV->restvar);
  XSYMBOL(40, FIRSTSTATEMENT)
  ySetTimes(yV, 1);
  XSYMBOL(41, SET)
  ySet(VarP, ySigR_z_Q2971Types_00022J_t316);
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020I_restartreq, yV->restvar);
  XSYMBOL(42, FIRSTSTATEMENT)
  ySetCS(yV, yREST1);
  XSYMBOL(43, NEXTSTATE)
  XNEXTSTATE(yRestartRequest);

  XINPUT(yE_RestartAck) // RESTART_ACKNOWLEDGEind(restackvar)
  yTake(VarP, &yV->restackvar);
  XSYMBOL(44, VALUECALL)
  XCALL_TO(yConvert(yV->restackvar, &yV->yGen), -1, 11, VALUECALL)
  XCALL_TO(yCheckMsg(yV), -1, 12, DECISION)
  switch (yDecide(yV->yRes)) {
    case yOn::OK:
      goto yl_ack_ok;
    case yOn::StatusAndOK:
      goto yl_ack_statusandok;
    case yOn::StatusAndIgnore:
      goto yl_ack_statusandignore;
    case yOn::IgnoreOrClear:
      goto yl_ack_ignore;
    case yOn::Other:
      xDecisionError(yV->yRes, yResSort);
      goto yl_suspend;
  }
yl_ack_statusandok:
  XSYMBOL(47, FIRSTSTATEMENT)
  yOutgenCS(yV, yREST0);
  XSYMBOL(48, VALUECALL)
  XCALL_TO(yConvert(yV->Super.outgen, &yV->yStatus), -1, 16, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
yl_ack_ok:
  XSYMBOL(45, VALUECALL)
  XCALL_TO(yConvert(yV->restackvar, &yV->yGen), -1, 13, VALUECALL)
  XCALL_TO(yGen2Loc(VarP, yV), -1, 14, OUTPUT)
  yToPartner(VarP, yV, ySigR_z_Q2971Interface_2H_restart_acknowledge_ind, yV->restackvar);
  XSYMBOL(46, CALL)
  XCALL_TO(yDestroySelf(), -1, 15, STOP)
  XSTOP;
yl_ack_statusandignore:
  XSYMBOL(49, FIRSTSTATEMENT)
  yOutgenCS(yV, yV->cs);
  XSYMBOL(50, VALUECALL)
  XCALL_TO(yConvert(yV->Super.outgen, &yV->yStatus), -1, 17, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
yl_ack_ignore:
  XSYMBOL(51, NEXTSTATE)
  XNEXTSTATE(yRestartRequest);

  XINPUT(yE_T316) // T316
  XSYMBOL(52, DECISION)
  if (xDecision(yV->restartTimes < yV->restartTimesMax)) {
    XSYMBOL(53, FIRSTSTATEMENT)
    ySetTimes(yV, yV->restartTimes + 1);
    XSYMBOL(54, OUTPUT)
    yToCoord(VarP, yV, ySigR_z_Q2971Types_00020I_restartreq, yV->restvar);
    XSYMBOL(55, SET)
    ySet(VarP, ySigR_z_Q2971Types_00022J_t316);
    XSYMBOL(56, NEXTSTATE)
    XNEXTSTATE(yRestartRequest);
  }
  // Given up: only the coordination learns of it.
  XSYMBOL(57, CALL)
  XCALL_TO(yDestroySelf(), -1, 18, STOP)
  XSTOP;

  // --- Incoming restart: restart_ind to partner under T317.
  XINPUT(yE_Restart) // RESTARTind(restvar), in NullState
  yTake(VarP, &yV->restvar);
  XSYMBOL(58, VALUECALL)
  XCALL_TO(yConvert(yV->restvar, &yV->yGen), -1, 19, VALUECALL)
  XCALL_TO(yCheckMsg(yV), -1, 20, DECISION)
  switch (yDecide(yV->yRes)) {
    case yOn::OK:
      goto yl_rst_ok;
    case yOn::StatusAndOK:
      goto yl_rst_statusandok;
    case yOn::StatusAndIgnore:
      goto yl_rst_statusandignore;
    case yOn::IgnoreOrClear:
      goto yl_rst_refused;
    case yOn::Other:
      xDecisionError(yV->yRes, yResSort);
      goto yl_suspend;
  }
yl_rst_statusandok:
  XSYMBOL(63, FIRSTSTATEMENT)
  yOutgenCS(yV, yREST0);
  XSYMBOL(64, VALUECALL)
  XCALL_TO(yConvert(yV->Super.outgen, &yV->yStatus), -1, 23, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
yl_rst_ok:
  XSYMBOL(59, VALUECALL)
  XCALL_TO(yConvert(yV->restvar, &yV->yGen), -1, 21, VALUECALL)
  XCALL_TO(yGen2Loc(VarP, yV), -1, 22, OUTPUT)
  yToPartner(VarP, yV, ySigR_z_Q2971Interface_2G_restart_ind, yV->restvar);
  XSYMBOL(60, SET)
  ySet(VarP, ySigR_z_Q2971Types_00022J_t317);
  XSYMBOL(61, FIRSTSTATEMENT)
  ySetCS(yV, yREST2);
  XSYMBOL(62, NEXTSTATE)
  XNEXTSTATE(yRestart);
yl_rst_statusandignore:
  XSYMBOL(65, FIRSTSTATEMENT)
  yOutgenCS(yV, yV->cs);
  XSYMBOL(66, VALUECALL)
  XCALL_TO(yConvert(yV->Super.outgen, &yV->yStatus), -1, 24, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
yl_rst_refused:
  XSYMBOL(67, CALL)
  XCALL_TO(yDestroySelf(), -1, 25, STOP)
  XSTOP;

  XINPUT(yE_RestartAckReq) // restart_acknowledge_req(restackvar)
  yTake(VarP, &yV->restackvar);
  XSYMBOL(68, RESET)
  xResetTimer(xTimerOf<xTimerRecord<>>(VarP, ySigR_z_Q2971Types_00022J_t317));
  XSYMBOL(69, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020K_restart_acknowledgereq, yV->restackvar);
  XSYMBOL(70, CALL)
  XCALL_TO(yDestroySelf(), -1, 26, STOP)
  XSTOP;

  XINPUT(yE_T317) // T317: the user side gets no RESTART ACKNOWLEDGE
  XSYMBOL(71, CALL)
  XCALL_TO(yDestroySelf(), -1, 27, STOP)
  XSTOP;

  XINPUT(yE_RepeatedRestart) // RESTARTind(restvar), in RESTART; T317 runs on
  yTake(VarP, &yV->restvar);
  XSYMBOL(72, VALUECALL)
  XCALL_TO(yConvert(yV->restvar, &yV->yGen), -1, 28, FIRSTSTATEMENT)
  yV->Super.outgen = yV->yGen;
  xAssigned("outgen := ", &yV->Super.outgen, yGenSort);
  XSYMBOL(73, VALUECALL)
  XCALL_TO(yCheckUnknownMsg(yV), -1, 29, DECISION)
  switch (yDecide(yV->yRes)) {
    case yOn::StatusAndIgnore:
      goto yl_rep_statusandignore;
    case yOn::IgnoreOrClear:
      goto yl_rep_stay;
    case yOn::OK:
    case yOn::StatusAndOK:
    case yOn::Other:
      xDecisionError(yV->yRes, yResSort);
      goto yl_suspend;
  }
yl_rep_statusandignore:
  XSYMBOL(74, FIRSTSTATEMENT)
  yOutgenCS(yV, yREST2);
  XSYMBOL(75, VALUECALL)
  XCALL_TO(yConvert(yV->Super.outgen, &yV->yStatus), -1, 30, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
yl_rep_stay:
  XSYMBOL(76, NEXTSTATE)
  XNEXTSTATE(yRestart);

  // --- The transitions of every state.
  XINPUT(yE_Status) // STATUSind(statusvar)
  yTake(VarP, &yV->statusvar);
  XSYMBOL(77, VALUECALL)
  XCALL_TO(yConvert(yV->statusvar, &yV->yGen), -1, 31, VALUECALL)
  XCALL_TO(yCheckMsg(yV), -1, 32, DECISION)
  switch (yDecide(yV->yRes)) {
    case yOn::OK:
      goto yl_st_compare;
    case yOn::StatusAndOK:
      goto yl_st_statusandok;
    case yOn::StatusAndIgnore:
      goto yl_st_statusandignore;
    case yOn::IgnoreOrClear:
      goto yl_st_end;
    case yOn::Other:
      xDecisionError(yV->yRes, yResSort);
      goto yl_suspend;
  }
yl_st_statusandok:
  XSYMBOL(83, FIRSTSTATEMENT)
  yOutgenCS(yV, yV->cs);
  XSYMBOL(84, VALUECALL)
  XCALL_TO(yConvert(yV->Super.outgen, &yV->yStatus), -1, 34, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
yl_st_compare:
  XSYMBOL(78, DECISION)
  if (xDecision(yV->statusvar.cs == yV->cs)) {
    XSYMBOL(79, FIRSTSTATEMENT)
    xAssigned("statusvar := ", &yV->statusvar, &ySrtR_z_Q2971Interface_3U_statusmsg);
  }
  goto yl_st_end;
yl_st_statusandignore:
  XSYMBOL(85, FIRSTSTATEMENT)
  yOutgenCS(yV, yV->cs);
  XSYMBOL(86, VALUECALL)
  XCALL_TO(yConvert(yV->Super.outgen, &yV->yStatus), -1, 35, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
yl_st_end:
  XSYMBOL(80, DECISION)
  if (xDecision(yV->cs == yREST0)) {
    XSYMBOL(81, CALL)
    XCALL_TO(yDestroySelf(), -1, 33, STOP)
    XSTOP;
  }
  XSYMBOL(82, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(yE_ResetCalls) // reset_calls
  XSYMBOL(87, CALL)
  XCALL_TO(yDestroySelf(), -1, 36, STOP)
  XSTOP;

  XENTRY(yE_WhatRestartState, PCALL_INPUT) // the call of whatRestartState
  yTakeCall(VarP, yV);
  XSYMBOL(88, PCALL_CALL)
  XCALL_TO(yWhatRestartState(yV), -1, 37, PREPLY_OUTPUT)
  yOutputReply(yV);
  XSYMBOL(89, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

#undef yV

// ---------------------------------------------------------------------------
// destroySelf, whatRestartState, gen2Loc.

namespace {
YPRD_FUNCTION(yPRD_destroySelf) {
  YPRD_BEGIN(yDestroyFrame)
  XSYMBOL(1, OUTPUT)
  xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_z_Q2971Interface_34_delete_restart_req,
                                        xVarsOf<yIORestart>(VarP)->Coord, VarP->Self));
  XSYMBOL(2, RETURN)
  XRETURN;
  YPRD_END
}

YPRD_FUNCTION(yPRD_whatRestartState) {
  YPRD_BEGIN(yWhatFrame)
  XSYMBOL(1, RETURN)
  *yPrdVarP->Result = xVarsOf<yIORestart>(VarP)->cs;
  XRETURN;
  YPRD_END
}

YPRD_FUNCTION(yPRD_gen2Loc) {
  YPRD_BEGIN(yLocFrame)
  yDef_z_Q2971Interface_4H_location(&yPrdVarP->loc);
  XSYMBOL(1, FIRSTSTATEMENT)
  yPrdVarP->loc.sigid = yPrdVarP->gen.sigid;
  xAssigned("loc := ", &yPrdVarP->loc, yLocSort);
  XSYMBOL(2, FIRSTSTATEMENT)
  yPrdVarP->loc.cr = yPrdVarP->gen.call_reference;
  xAssigned("loc := ", &yPrdVarP->loc, yLocSort);
  XSYMBOL(3, FIRSTSTATEMENT)
  yPrdVarP->loc.locside = z_Q2971Interface_4D4_network_protocol;
  xAssigned("loc := ", &yPrdVarP->loc, yLocSort);
  XSYMBOL(4, FIRSTSTATEMENT)
  yPrdVarP->loc.trunknr = xVarsOf<yIORestart>(VarP)->trunknr;
  xAssigned("loc := ", &yPrdVarP->loc, yLocSort);
  XSYMBOL(5, RETURN)
  *yPrdVarP->Result = yPrdVarP->loc;
  XRETURN;
  YPRD_END
}
} // namespace

YPROCEDURE(z_Q2971Types_00022J9_destroyself, "destroySelf", yIOR, yDestroyFrame, yPRD_destroySelf,
           {})
YPROCEDURE(z_Q2971Types_00022JA_whatrestartstate, "whatRestartState", yIOR, yWhatFrame,
           yPRD_whatRestartState, {})
YPROCEDURE(z_Q2971Types_00022JB_gen2loc, "gen2Loc", yIOR, yLocFrame, yPRD_gen2Loc,
           {.Super = &yPrdR_z_Q2971Types_00022G0_gen2loc})

namespace {
std::array yPars_whatRestartState = {YINOUT(yPrdR_z_Q2971Types_00022JA_whatrestartstate,
                                            "ProcedureResult!", yWhatFrame, Result,
                                            ySrtR_z_Q2971Interface_49_cs_ie)};
// The redefinition registers its local only; its parameters are those of
// the procedure it redefines.
std::array yLocals_gen2Loc = {YVARIABLE(yPrdR_z_Q2971Types_00022JB_gen2loc, "loc", yLocFrame, loc,
                                        ySrtR_z_Q2971Interface_4H_location)};

std::vector<xIdNode> yIORestartNodes() {
  std::vector<xIdNode> L = {&yIOR.Id, &ySigR_z_Q2971Types_00022J_iorestart_pt.Id};
  for (xVarIdStruct &F : yFormals_IORestart) L.push_back(&F.Id);
  L.push_back(&yPrdR_z_Q2971Types_00022J9_destroyself.Id);
  L.push_back(&yPrdR_z_Q2971Types_00022JA_whatrestartstate.Id);
  L.push_back(&yPars_whatRestartState[0].Id);
  L.push_back(&yPrdR_z_Q2971Types_00022JB_gen2loc.Id);
  L.push_back(&yLocals_gen2Loc[0].Id);
  for (xStateIdStruct *S : {&yStaR_z_Q2971Types_00022J_iorestart_pt_NullState,
                            &yStaR_z_Q2971Types_00022J_iorestart_pt_RestartRequest,
                            &yStaR_z_Q2971Types_00022J_iorestart_pt_RESTART,
                            &yStaR_z_Q2971Types_00022J_iorestart_pt_Asterisk})
    L.push_back(&S->Id);
  L.push_back(&ySigR_z_Q2971Types_00022J_t316.Id);
  L.push_back(&ySigR_z_Q2971Types_00022J_t317.Id);
  for (xVarIdStruct &V : yVars_IORestart) L.push_back(&V.Id);
  return L;
}
} // namespace

const xNodeList yTree_z_Q2971Types_00022J_iorestart_pt = [] {
  static const std::vector<xIdNode> Nodes = yIORestartNodes();
  return xNodeList{Nodes.data(), Nodes.size()};
}();
