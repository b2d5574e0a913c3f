// The restart process IORestart_PT, its procedures whatRestartState and
// whatLoc, and its descriptors (the checkers: iorestartchecks.cpp).
//
//   start 0: CS := nullState (1); nextstate NullState (2)
//   NullState, input restart_req(msg) (3): restartTimes := 1 (4);
//     restartmsg := msg (5); set T316 (6); output RESTARTreq(msg) to coord
//     (7); CS := restartRequest (8); nextstate RestartRequest (9)
//   RestartRequest, input T316 (10): restartTimes < restartTimesMax (11)?
//     true: restartTimes := restartTimes + 1 (12); output
//     RESTARTreq(restartmsg) to coord (13); set T316 (14); nextstate
//     RestartRequest (15); false: CS := nullState (16); nextstate NullState
//     (17)
//   RestartRequest, input RESTART_ACKNOWLEDGEind(msge, msg) (18): call
//     checkRestartAcknowledge(res) (19); res (20)?
//     statusAndOk: outmsgStatus's call state := nullState (21); output
//       STATUSreq(outmsgStatus) to coord (22); join the ok branch (23)
//     statusAndIgnore: outmsgStatus's call state := restartRequest (24);
//       output STATUSreq (25); nextstate RestartRequest (26)
//     ok: call whatLoc(loc) (27); output restart_acknowledge_ind(loc, msg)
//       to partner (28); CS := nullState (29); nextstate NullState (30)
//     ignore, clearCall: nextstate RestartRequest (31)
//     else: nextstate - (32)
//   NullState, input RESTARTind(msge, msg) (33): call checkRestart(res)
//     (34); res (35)?
//     statusAndOk: call state := restartState (36); output STATUSreq (37);
//       join the ok branch (38)
//     statusAndIgnore: call state := nullState (39); output STATUSreq (40);
//       nextstate - (41)
//     ok: call whatLoc(loc) (42); output restart_ind(loc, msg) to partner
//       (43); set T317 (44); CS := restartState (45); nextstate Restart (46)
//     else: nextstate - (47)
//   Restart, input restart_acknowledge_req(msg) (48): reset T317 (49);
//     output RESTART_ACKNOWLEDGEreq(msg) to coord (50); CS := nullState
//     (51); nextstate NullState (52)
//   Restart, input T317 (53): CS := nullState (54); nextstate NullState (55)
//   Restart, input RESTARTind(msge, msg) (56): call checkRestart(res) (57);
//     res (58)?
//     statusAndIgnore: call state := restartState (59); output STATUSreq
//       (60); nextstate Restart (61)
//     ignore, clearCall: nextstate Restart (62)
//     else: nextstate - (63)
//   *, input STATUSind(msge, msg) (64): call checkStatus(res) (65); res
//     (66)?
//     statusAndOk: call state := CS (67); output STATUSreq (68); join the
//       ok branch (69)
//     statusAndIgnore: call state := CS (70); output STATUSreq (71);
//       nextstate - (72)
//     ok: msg's call state = CS (73)? true: nextstate - (74); false: CS :=
//       nullState (75); nextstate NullState (76)
//     else: nextstate - (77)
//   *, input kill_call (78): stop (79)
//   *, the call of whatRestartState (80): call whatRestartState (81); its
//     reply to the caller (82); nextstate - (83)
//   Every other signal is discarded; nothing is saved.
//
//   whatRestartState: return CS (1)
//   whatLoc(loc): loc!locside := noLocation (1); loc!trunkNumber :=
//     config!trunkNumber (2); return (3)
#include "q2931/packages/iorestart.h"

#include <iterator>
#include <vector>

#define yQ2931SS yBloR_z_Q2931ssTypes_004_q2931ss_bt
#define yIOR yPrsR_z_Q2931ssTypes_0042W_iorestart_pt

YSIGNAL(z_Q2931ssTypes_0042W_t316, xTimerEC, "T316", yIOR, xTimerRecord<>)
YSIGNAL(z_Q2931ssTypes_0042W_t317, xTimerEC, "T317", yIOR, xTimerRecord<>)
YSTARTUP(z_Q2931ssTypes_0042W_iorestart_pt, "-", yQ2931SS, yPDef_z_Q2931ssTypes_IORestartStartUp)

namespace {

using yMsg = z_AppQ2931ss_1V_q2931ssmessage;
using yCheck = z_IntQ2931ss_9_checkresulttype;
using yCS = z_AppQ2931ss_0Y_callstate;

enum : int32_t {
  yNull = z_Q2931ssTypes_0042W_iorestart_pt_NullState,
  yRestartRequest = z_Q2931ssTypes_0042W_iorestart_pt_RestartRequest,
  yRestart = z_Q2931ssTypes_0042W_iorestart_pt_Restart
};

// Entries: the symbol numbers where the state tables enter the body.
enum : int32_t {
  yE_RestartReq = 3,
  yE_T316 = 10,
  yE_RestartAck = 18,
  yE_Restart = 33,
  yE_RestartAckReq = 48,
  yE_T317 = 53,
  yE_RepeatedRestart = 56,
  yE_Status = 64,
  yE_Kill = 78,
  yE_WhatRestartState = 80
};

// The transitions of the diagram's state *.
inline constexpr auto yAnyState =
    xItems(xInput(ySigR_z_Q2931ssTypes_0040G_statusind, yE_Status),
           xInput(ySigR_z_AppQ2931ssInterface_0N_kill_call, yE_Kill),
           xInput(ySigR_pCALL_z_Q2931ssTypes_0S_whatrestartstate, yE_WhatRestartState));

constexpr yCheck yOk = z_IntQ2931ss_90_ok, yClearCall = z_IntQ2931ss_91_clearcall,
                 yStatusAndIgnore = z_IntQ2931ss_92_statusandignore,
                 yIgnore = z_IntQ2931ss_94_ignore, yStatusAndOk = z_IntQ2931ss_97_statusandok;
constexpr yCS yNullState = z_AppQ2931ss_0Y0_nullstate,
              yRestartRequestState = z_AppQ2931ss_0YD_restartrequest,
              yRestartState = z_AppQ2931ss_0YE_restartstate;
// Seconds of T316 and T317.
constexpr int32_t yRestartTimer = 300000;

xSortIdNode const yMsgSort = &ySrtR_z_AppQ2931ss_1V_q2931ssmessage;
xSortIdNode const yCSSort = &ySrtR_z_AppQ2931ss_0Y_callstate;
xSortIdNode const yCheckSort = &ySrtR_z_IntQ2931ss_9_checkresulttype;
xSortIdNode const yLocSort = &ySrtR_z_AppQ2931ss_1W_location;

// Traced assignments of the variables.
void ySetCS(yIORestart *V, yCS Value) {
  V->CS = Value;
  xAssigned("CS := ", &V->CS, yCSSort);
}
void ySetTimes(yIORestart *V, SDL_Integer Value) {
  V->restartTimes = Value;
  xAssigned("restartTimes := ", &V->restartTimes, &xSrtR_SDL_Integer);
}
// msg := the message of the request being consumed.
void yTakeRequest(xPrsNode VarP, yIORestart *V) {
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&V->Super.msg,
                                      xSignalParams<yPDef_z_Q2931ssTypes_Req>(VarP)->Param1, 0);
  xAssigned("msg := ", &V->Super.msg, yMsgSort);
}
// The call state of the prepared STATUS, marked present.
void yStatusCallState(yIORestart *V, yCS Value) {
  V->Super.outmsgStatus.ies.callState = Value;
  V->Super.outmsgStatus.ies.callStatePresent = SDL_True;
  xAssigned("outmsgStatus... := ", &V->Super.outmsgStatus, yMsgSort);
}

// A message request (RESTARTreq, RESTART_ACKNOWLEDGEreq, STATUSreq) to
// coord, and an indication (restart_ind, restart_acknowledge_ind) to
// partner.
void yToCoord(xPrsNode VarP, yIORestart *V, xSignalIdStruct &Sig, const yMsg &M) {
  auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_Req>(&Sig, V->coord, VarP->Self);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param1, M, 0);
  xOutput(S);
}
void yToPartner(xPrsNode VarP, yIORestart *V, xSignalIdStruct &Sig) {
  auto *S = xGetSignalOf<yPDef_z_AppQ2931ssInterface_1K_restart_ind>(&Sig, V->partner, VarP->Self);
  S->Param1 = V->loc;
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param2, V->Super.msg, 0);
  xOutput(S);
}
void ySet(xPrsNode VarP, xSignalIdStruct &Timer) {
  xSetTimer(xTimerOf<xTimerRecord<>>(VarP, Timer), SDL_Duration_Lit(yRestartTimer, 0));
}

// The branch of a decision on a check result, traced.
enum class yBranch { StatusAndOk, StatusAndIgnore, Ok, IgnoreOrClear, Else };
yBranch yOn(yCheck R) {
  xDecisionOf(R, yCheckSort);
  return R == yStatusAndOk                 ? yBranch::StatusAndOk
         : R == yStatusAndIgnore           ? yBranch::StatusAndIgnore
         : R == yOk                        ? yBranch::Ok
         : R == yIgnore || R == yClearCall ? yBranch::IgnoreOrClear
                                           : yBranch::Else;
}

xPrdNode yFrame_whatRestartState(yCS *Result) {
  auto *F = xGetPrdOf<yVDef_z_Q2931ssTypes_0042WA_whatrestartstate>(
      &yPrdR_z_Q2931ssTypes_0042WA_whatrestartstate);
  F->Result = Result;
  return &F->Head;
}
xPrdNode yFrame_whatLoc(z_AppQ2931ss_1W_location *Loc) {
  auto *F = xGetPrdOf<yVDef_z_Q2931ssTypes_0042WB_whatloc>(&yPrdR_z_Q2931ssTypes_0042WB_whatloc);
  F->loc = Loc;
  return &F->Head;
}

} // namespace

// ---------------------------------------------------------------------------
// States and descriptors.

YSTATE(z_Q2931ssTypes_0042W_iorestart_pt, NullState,
       xInput(ySigR_z_Q2931ssTypes_0040K_restartind, yE_Restart),
       xInput(ySigR_z_AppQ2931ssInterface_0X_restart_req, yE_RestartReq), yAnyState)
YSTATE(z_Q2931ssTypes_0042W_iorestart_pt, RestartRequest,
       xInput(ySigR_z_Q2931ssTypes_0040M_restart_acknowledgeind, yE_RestartAck),
       xInput(ySigR_z_Q2931ssTypes_0042W_t316, yE_T316), yAnyState)
YSTATE(z_Q2931ssTypes_0042W_iorestart_pt, Restart,
       xInput(ySigR_z_Q2931ssTypes_0040K_restartind, yE_RepeatedRestart),
       xInput(ySigR_z_AppQ2931ssInterface_0Y_restart_acknowledge_req, yE_RestartAckReq),
       xInput(ySigR_z_Q2931ssTypes_0042W_t317, yE_T317), yAnyState)
YSTATE_ASTERISK(z_Q2931ssTypes_0042W_iorestart_pt)

YPROCESS(z_Q2931ssTypes_0042W_iorestart_pt, "IORestart_PT", yQ2931SS, yIORestart,
         yPAD_z_Q2931ssTypes_0042W_iorestart_pt,
         YSTATES(yStaR_z_Q2931ssTypes_0042W_iorestart_pt_NullState,
                 yStaR_z_Q2931ssTypes_0042W_iorestart_pt_RestartRequest,
                 yStaR_z_Q2931ssTypes_0042W_iorestart_pt_Restart),
         {.Super = &yPrsR_z_Q2931ssTypes_0042R_msghandler_pt, .IsType = true})

namespace {
using yStartUp = yPDef_z_Q2931ssTypes_IORestartStartUp;
std::array yFormals_IORestart = {
    YFORMAL(yIOR, "partner", yIORestart, partner, xSrtR_SDL_PId, yStartUp, Param1),
    YFORMAL(yIOR, "coord", yIORestart, coord, xSrtR_SDL_PId, yStartUp, Param2),
    YFORMAL(yIOR, "config", yIORestart, config, ySrtR_z_AdmQ2931ss_2_inittrunkconfig, yStartUp,
            Param3)};
std::array yVars_IORestart = {
    YVARIABLE(yIOR, "CS", yIORestart, CS, ySrtR_z_AppQ2931ss_0Y_callstate),
    YVARIABLE(yIOR, "restartTimes", yIORestart, restartTimes, xSrtR_SDL_Integer),
    YVARIABLE(yIOR, "restartTimesMax", yIORestart, restartTimesMax, xSrtR_SDL_Integer),
    YVARIABLE(yIOR, "restartmsg", yIORestart, restartmsg, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)};
} // namespace

// ---------------------------------------------------------------------------
// The body.

#define yV yVarP

YPAD_FUNCTION(yPAD_z_Q2931ssTypes_0042W_iorestart_pt) {
  YPAD_BEGIN(yIORestart)
  // The variables' initial values, then the inherited ones.
  yV->CS = yNullState;
  yV->restartTimes = 0;
  yV->restartTimesMax = 2;
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&yV->restartmsg);
  yPAD_z_Q2931ssTypes_0042R_msghandler_pt(VarP);
  XSYMBOL(1, TASK)
  ySetCS(yV, yNullState);
  XSYMBOL(2, NEXTSTATE)
  XNEXTSTATE(yNull);

  // --- The network side restarts: RESTART, repeated once after T316.
  XINPUT(yE_RestartReq) // input restart_req(msg)
  yTakeRequest(VarP, yV);
  XSYMBOL(4, TASK)
  ySetTimes(yV, 1);
  XSYMBOL(5, TASK)
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&yV->restartmsg, yV->Super.msg, 0);
  xAssigned("restartmsg := ", &yV->restartmsg, yMsgSort);
  XSYMBOL(6, SET)
  ySet(VarP, ySigR_z_Q2931ssTypes_0042W_t316);
  XSYMBOL(7, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2931ssTypes_0040J_restartreq, yV->Super.msg);
  XSYMBOL(8, TASK)
  ySetCS(yV, yRestartRequestState);
  XSYMBOL(9, NEXTSTATE)
  XNEXTSTATE(yRestartRequest);

  XINPUT(yE_T316) // input T316
  XSYMBOL(11, DECISION)
  if (xDecision(yV->restartTimes < yV->restartTimesMax)) {
    XSYMBOL(12, TASK)
    ySetTimes(yV, yV->restartTimes + 1);
    XSYMBOL(13, OUTPUT)
    yToCoord(VarP, yV, ySigR_z_Q2931ssTypes_0040J_restartreq, yV->restartmsg);
    XSYMBOL(14, SET)
    ySet(VarP, ySigR_z_Q2931ssTypes_0042W_t316);
    XSYMBOL(15, NEXTSTATE)
    XNEXTSTATE(yRestartRequest);
  }
  XSYMBOL(16, TASK)
  ySetCS(yV, yNullState);
  XSYMBOL(17, NEXTSTATE)
  XNEXTSTATE(yNull);

  XINPUT(yE_RestartAck) // input RESTART_ACKNOWLEDGEind(msge, msg)
  yTakeIndication(VarP);
  XSYMBOL(19, CALL)
  XCALL(yFrame_checkRestartAcknowledge(&yV->res), -1, 19)
  XSYMBOL(20, DECISION)
  switch (yOn(yV->res)) {
    case yBranch::StatusAndOk:
      goto yl_ack_statusandok;
    case yBranch::StatusAndIgnore:
      goto yl_ack_statusandignore;
    case yBranch::Ok:
      goto yl_ack_ok;
    case yBranch::IgnoreOrClear:
      goto yl_ack_ignore;
    case yBranch::Else:
      goto yl_ack_else;
  }
yl_ack_statusandok:
  XSYMBOL(21, TASK)
  yStatusCallState(yV, yNullState);
  XSYMBOL(22, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2931ssTypes_0040F_statusreq, yV->Super.outmsgStatus);
  XJOIN(23, yl_ack_ok);
yl_ack_statusandignore:
  XSYMBOL(24, TASK)
  yStatusCallState(yV, yRestartRequestState);
  XSYMBOL(25, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2931ssTypes_0040F_statusreq, yV->Super.outmsgStatus);
  XSYMBOL(26, NEXTSTATE)
  XNEXTSTATE(yRestartRequest);
yl_ack_ok:
  XSYMBOL(27, CALL)
  XCALL(yFrame_whatLoc(&yV->loc), -1, 27)
  XSYMBOL(28, OUTPUT)
  yToPartner(VarP, yV, ySigR_z_AppQ2931ssInterface_1L_restart_acknowledge_ind);
  XSYMBOL(29, TASK)
  ySetCS(yV, yNullState);
  XSYMBOL(30, NEXTSTATE)
  XNEXTSTATE(yNull);
yl_ack_ignore:
  XSYMBOL(31, NEXTSTATE)
  XNEXTSTATE(yRestartRequest);
yl_ack_else:
  XSYMBOL(32, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- The user side restarts: restart_ind to the partner under T317.
  XINPUT(yE_Restart) // input RESTARTind(msge, msg)
  yTakeIndication(VarP);
  XSYMBOL(34, CALL)
  XCALL(yFrame_checkRestart(&yV->res), -1, 34)
  XSYMBOL(35, DECISION)
  switch (yOn(yV->res)) {
    case yBranch::StatusAndOk:
      goto yl_rst_statusandok;
    case yBranch::StatusAndIgnore:
      goto yl_rst_statusandignore;
    case yBranch::Ok:
      goto yl_rst_ok;
    case yBranch::IgnoreOrClear:
    case yBranch::Else:
      goto yl_rst_else;
  }
yl_rst_statusandok:
  XSYMBOL(36, TASK)
  yStatusCallState(yV, yRestartState);
  XSYMBOL(37, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2931ssTypes_0040F_statusreq, yV->Super.outmsgStatus);
  XJOIN(38, yl_rst_ok);
yl_rst_statusandignore:
  XSYMBOL(39, TASK)
  yStatusCallState(yV, yNullState);
  XSYMBOL(40, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2931ssTypes_0040F_statusreq, yV->Super.outmsgStatus);
  XSYMBOL(41, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_rst_ok:
  XSYMBOL(42, CALL)
  XCALL(yFrame_whatLoc(&yV->loc), -1, 42)
  XSYMBOL(43, OUTPUT)
  yToPartner(VarP, yV, ySigR_z_AppQ2931ssInterface_1K_restart_ind);
  XSYMBOL(44, SET)
  ySet(VarP, ySigR_z_Q2931ssTypes_0042W_t317);
  XSYMBOL(45, TASK)
  ySetCS(yV, yRestartState);
  XSYMBOL(46, NEXTSTATE)
  XNEXTSTATE(yRestart);
yl_rst_else:
  XSYMBOL(47, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(yE_RestartAckReq) // input restart_acknowledge_req(msg)
  yTakeRequest(VarP, yV);
  XSYMBOL(49, RESET)
  xResetTimer(xTimerOf<xTimerRecord<>>(VarP, ySigR_z_Q2931ssTypes_0042W_t317));
  XSYMBOL(50, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2931ssTypes_0040L_restart_acknowledgereq, yV->Super.msg);
  XSYMBOL(51, TASK)
  ySetCS(yV, yNullState);
  XSYMBOL(52, NEXTSTATE)
  XNEXTSTATE(yNull);

  XINPUT(yE_T317) // input T317
  XSYMBOL(54, TASK)
  ySetCS(yV, yNullState);
  XSYMBOL(55, NEXTSTATE)
  XNEXTSTATE(yNull);

  XINPUT(yE_RepeatedRestart) // input RESTARTind(msge, msg), in Restart
  yTakeIndication(VarP);
  XSYMBOL(57, CALL)
  XCALL(yFrame_checkRestart(&yV->res), -1, 57)
  XSYMBOL(58, DECISION)
  switch (yOn(yV->res)) {
    case yBranch::StatusAndIgnore:
      goto yl_rep_statusandignore;
    case yBranch::IgnoreOrClear:
      goto yl_rep_ignore;
    case yBranch::StatusAndOk:
    case yBranch::Ok:
    case yBranch::Else:
      goto yl_rep_else;
  }
yl_rep_statusandignore:
  XSYMBOL(59, TASK)
  yStatusCallState(yV, yRestartState);
  XSYMBOL(60, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2931ssTypes_0040F_statusreq, yV->Super.outmsgStatus);
  XSYMBOL(61, NEXTSTATE)
  XNEXTSTATE(yRestart);
yl_rep_ignore:
  XSYMBOL(62, NEXTSTATE)
  XNEXTSTATE(yRestart);
yl_rep_else:
  XSYMBOL(63, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- The transitions of every state.
  XINPUT(yE_Status) // input STATUSind(msge, msg)
  yTakeIndication(VarP);
  XSYMBOL(65, CALL)
  XCALL(yFrame_checkStatus(&yV->res), -1, 65)
  XSYMBOL(66, DECISION)
  switch (yOn(yV->res)) {
    case yBranch::StatusAndOk:
      goto yl_st_statusandok;
    case yBranch::StatusAndIgnore:
      goto yl_st_statusandignore;
    case yBranch::Ok:
      goto yl_st_ok;
    case yBranch::IgnoreOrClear:
    case yBranch::Else:
      goto yl_st_else;
  }
yl_st_statusandok:
  XSYMBOL(67, TASK)
  yStatusCallState(yV, yV->CS);
  XSYMBOL(68, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2931ssTypes_0040F_statusreq, yV->Super.outmsgStatus);
  XJOIN(69, yl_st_ok);
yl_st_statusandignore:
  XSYMBOL(70, TASK)
  yStatusCallState(yV, yV->CS);
  XSYMBOL(71, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2931ssTypes_0040F_statusreq, yV->Super.outmsgStatus);
  XSYMBOL(72, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_st_ok:
  XSYMBOL(73, DECISION)
  if (xDecision(xOptional(yV->Super.msg.ies.callState, yV->Super.msg.ies.callStatePresent,
                          "callstate") == yV->CS)) {
    XSYMBOL(74, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(75, TASK)
  ySetCS(yV, yNullState);
  XSYMBOL(76, NEXTSTATE)
  XNEXTSTATE(yNull);
yl_st_else:
  XSYMBOL(77, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(yE_Kill) // input kill_call
  XSYMBOL(79, STOP)
  XSTOP;

  XENTRY(yE_WhatRestartState, PCALL_INPUT) // the call of whatRestartState
  XSYMBOL(81, CALL)
  XCALL(yFrame_whatRestartState(&yV->state), -1, 81)
  XSYMBOL(82, PREPLY_OUTPUT)
  {
    auto *R = xRemoteReply<yPDef_pREPLY_z_Q2931ssTypes_0S_whatrestartstate>(
        VarP, ySigR_pREPLY_z_Q2931ssTypes_0S_whatrestartstate);
    R->Param1 = yV->state;
    xOutput(R);
  }
  XSYMBOL(83, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

#undef yV

// ---------------------------------------------------------------------------
// whatRestartState and whatLoc.

namespace {
using yWhatFrame = yVDef_z_Q2931ssTypes_0042WA_whatrestartstate;
using yLocFrame = yVDef_z_Q2931ssTypes_0042WB_whatloc;

YPRD_FUNCTION(yPRD_whatRestartState) {
  YPRD_BEGIN(yWhatFrame)
  XSYMBOL(1, RETURN)
  *yPrdVarP->Result = xVarsOf<yIORestart>(VarP)->CS;
  XRETURN;
  YPRD_END
}

YPRD_FUNCTION(yPRD_whatLoc) {
  YPRD_BEGIN(yLocFrame)
  XSYMBOL(1, TASK)
  yPrdVarP->loc->locside = z_AppQ2931ss_1X6_nolocation;
  xAssigned("loc... := ", yPrdVarP->loc, yLocSort);
  XSYMBOL(2, TASK)
  yPrdVarP->loc->trunkNumber = xVarsOf<yIORestart>(VarP)->config.trunkNumber;
  xAssigned("loc... := ", yPrdVarP->loc, yLocSort);
  XSYMBOL(3, RETURN)
  XRETURN;
  YPRD_END
}
} // namespace

YPROCEDURE(z_Q2931ssTypes_0042WA_whatrestartstate, "whatRestartState", yIOR, yWhatFrame,
           yPRD_whatRestartState, {})
YPROCEDURE(z_Q2931ssTypes_0042WB_whatloc, "whatLoc", yIOR, yLocFrame, yPRD_whatLoc, {})

namespace {
std::array yPars_whatRestartState = {YINOUT(yPrdR_z_Q2931ssTypes_0042WA_whatrestartstate,
                                            "ProcedureResult!", yWhatFrame, Result,
                                            ySrtR_z_AppQ2931ss_0Y_callstate)};
std::array yPars_whatLoc = {YINOUT(yPrdR_z_Q2931ssTypes_0042WB_whatloc, "loc", yLocFrame, loc,
                                   ySrtR_z_AppQ2931ss_1W_location)};

// The subtree in the package's order.
std::vector<xIdNode> yIORestartNodes() {
  std::vector<xIdNode> L = {&yIOR.Id, &ySigR_z_Q2931ssTypes_0042W_iorestart_pt.Id};
  for (xVarIdStruct &F : yFormals_IORestart) L.push_back(&F.Id);
  L.push_back(&yPrdR_z_Q2931ssTypes_0042WA_whatrestartstate.Id);
  L.push_back(&yPars_whatRestartState[0].Id);
  L.push_back(&yPrdR_z_Q2931ssTypes_0042WB_whatloc.Id);
  L.push_back(&yPars_whatLoc[0].Id);
  for (const xNodeList *Checker : {&yTree_z_Q2931ssTypes_0042WC_checkrestartacknowledge,
                                   &yTree_z_Q2931ssTypes_0042WD_checkrestart})
    L.insert(L.end(), Checker->Nodes, Checker->Nodes + Checker->Count);
  for (xStateIdStruct *S : {&yStaR_z_Q2931ssTypes_0042W_iorestart_pt_NullState,
                            &yStaR_z_Q2931ssTypes_0042W_iorestart_pt_RestartRequest,
                            &yStaR_z_Q2931ssTypes_0042W_iorestart_pt_Restart,
                            &yStaR_z_Q2931ssTypes_0042W_iorestart_pt_Asterisk})
    L.push_back(&S->Id);
  L.push_back(&ySigR_z_Q2931ssTypes_0042W_t316.Id);
  L.push_back(&ySigR_z_Q2931ssTypes_0042W_t317.Id);
  for (xVarIdStruct &V : yVars_IORestart) L.push_back(&V.Id);
  return L;
}
} // namespace

const xNodeList yTree_z_Q2931ssTypes_0042W_iorestart_pt = [] {
  static const std::vector<xIdNode> Nodes = yIORestartNodes();
  return xNodeList{Nodes.data(), Nodes.size()};
}();
