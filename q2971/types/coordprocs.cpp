// The helper procedures of Coord_PT.
//
//   sendAALReleaseInd, sendAALEstablishInd, sendAALEstablishCnf,
//   sendAALEstablishError (one body; the signal differs): index := 0 (1);
//     index <= maxcr (2)? false: return (3); true: dispatchDict(index) is
//     null (4)? false: output the signal to it (5); index := the next call
//     reference with an entry (6, xNextDispatch), back to the test (2),
//     which is false when there is none
//   gen2Loc(gen): loc!sigid (1), loc!cr (2), loc!er (3) from gen;
//     loc!locside := Network_Protocol (4); loc!trunknr := trunknr (5);
//     return loc (6)
//   createRestart(asOut): asOut (1)? true: restartOutPId null (2)? true:
//     create IORestart(partner, SELF, trunknr) (3); restartOutPId :=
//     OFFSPRING (4); return OFFSPRING (5); false: return null (6). false:
//     the same with restartInPId (7 to 11)
//   createOCC(cr): output create_apocc_req(cr) to partner (2); nextstate
//     createOCC (3); input create_apocc_cnf(PId) (1); create
//     OutgoingCallControl(PId, rptype, trunknr) (4); dispatchDict(cr) :=
//     OFFSPRING (5); cr > maxcr (6)? true: maxcr := cr (7); return
//     OFFSPRING (8)
//
// In its state createOCC the procedure takes create_icc_req and
// create_restart_req at its input symbol too and serves them as the
// coordination does in its own states, then waits on: the access point asks
// for them while it holds back create_apocc_req, so saving them would leave
// both processes waiting for each other.
#include "q2971/types/coordprocs.h"

#include "q2971/types/q2971checks.h"

#include <array>
#include <iterator>
#include <vector>

#define yCOORD yPrsR_z_Q2971Types_00022C_coord_pt

namespace {
using yCR = z_Q2971Interface_4L_cr_ie;
using yLoc = z_Q2971Interface_4H_location;
xSortIdNode const yCRSort = &ySrtR_z_Q2971Interface_4L_cr_ie;
xSortIdNode const yLocSort = &ySrtR_z_Q2971Interface_4H_location;
xSortIdNode const yPIdSort = &xSrtR_SDL_PId;

yCoord *yCoordOf(xPrsNode VarP) { return xVarsOf<yCoord>(VarP); }

// The create of a call control of set Set: (Partner, rptype, trunknr).
void yCreateCallControl(xPrsNode VarP, const char *Set, const SDL_PId &Partner) {
  yCoord *V = yCoordOf(VarP);
  xPrsIdNode P = xProcessSetIn(VarP, Set);
  auto *S = xStartUpOf<yCallControlStartUp>(VarP, P);
  if (S != nullptr) {
    S->Param1 = Partner;
    S->Param2 = V->rptype;
    S->Param3 = V->trunknr;
  }
  xCreate(VarP, P, S);
}
// maxcr := Cr when Cr is larger; the decision's answer.
bool yRaiseMaxcr(yCoord *V, yCR Cr) { return Cr > V->maxcr; }
void ySetMaxcr(yCoord *V, yCR Cr) {
  V->maxcr = Cr;
  xAssigned("maxcr := ", &V->maxcr, yCRSort);
}
} // namespace

// ---------------------------------------------------------------------------
// The broadcasts.

namespace {
using yAALFrame = yVDef_z_Q2971Types_00022C_sendaal;
YPRD_FUNCTION(yPRD_sendAAL);
} // namespace

YPROCEDURE(z_Q2971Types_00022C0P_sendaalreleaseind, "sendAALReleaseInd", yCOORD, yAALFrame,
           yPRD_sendAAL, {})
YPROCEDURE(z_Q2971Types_00022C0Q_sendaalestablishind, "sendAALEstablishInd", yCOORD, yAALFrame,
           yPRD_sendAAL, {})
YPROCEDURE(z_Q2971Types_00022C0R_sendaalestablishcnf, "sendAALEstablishCnf", yCOORD, yAALFrame,
           yPRD_sendAAL, {})
YPROCEDURE(z_Q2971Types_00022C0S_sendaalestablisherror, "sendAALEstablishError", yCOORD, yAALFrame,
           yPRD_sendAAL, {})

namespace {
struct yLinkNotice {
  xPrdIdStruct *Procedure;
  xSignalIdStruct *Signal;
};
const yLinkNotice yNotices[] = {
    {&yPrdR_z_Q2971Types_00022C0P_sendaalreleaseind, &ySigR_z_Q2971Types_000212_aal_releaseind},
    {&yPrdR_z_Q2971Types_00022C0Q_sendaalestablishind, &ySigR_z_Q2971Types_000214_aal_establishind},
    {&yPrdR_z_Q2971Types_00022C0R_sendaalestablishcnf, &ySigR_z_Q2971Types_000213_aal_establishcnf},
    {&yPrdR_z_Q2971Types_00022C0S_sendaalestablisherror,
     &ySigR_z_Q2971Types_000215_aal_establish_error}};

xSignalIdStruct &yNoticeOf(xPrdNode Frame) {
  for (const yLinkNotice &N : yNotices)
    if (Frame->NameNode == N.Procedure) return *N.Signal;
  return *yNotices[0].Signal;
}

YPRD_FUNCTION(yPRD_sendAAL) {
  YPRD_BEGIN(yAALFrame)
  XSYMBOL(1, TASK)
  yPrdVarP->index = 0;
  yPrdVarP->yWalkEnded = false;
  xAssigned("index := ", &yPrdVarP->index, yCRSort);
yl_test:
  XSYMBOL(2, DECISION)
  if (!xDecision(!yPrdVarP->yWalkEnded && yPrdVarP->index <= yCoordOf(VarP)->maxcr)) {
    XSYMBOL(3, RETURN)
    XRETURN;
  }
  XSYMBOL(4, DECISION)
  if (!xDecision(xIsNull(xDispatchOf(yCoordOf(VarP), yPrdVarP->index)))) {
    XSYMBOL(5, OUTPUT)
    xOutput(xGetSignalOf<xSignalRecord<>>(
        &yNoticeOf(Frame), xDispatchOf(yCoordOf(VarP), yPrdVarP->index), VarP->Self));
  }
  XSYMBOL(6, TASK)
  if (xNextDispatch(yCoordOf(VarP), yPrdVarP->index, &yPrdVarP->index))
    xAssigned("index := ", &yPrdVarP->index, yCRSort);
  else
    yPrdVarP->yWalkEnded = true;
  goto yl_test;
  YPRD_END
}
} // namespace

// ---------------------------------------------------------------------------
// gen2Loc.

namespace {
using yLocFrame = yVDef_z_Q2971Types_00022C0T_gen2loc;
YPRD_FUNCTION(yPRD_gen2Loc);
} // namespace
YPROCEDURE(z_Q2971Types_00022C0T_gen2loc, "gen2Loc", yCOORD, yLocFrame, yPRD_gen2Loc, {})

namespace {
YPRD_FUNCTION(yPRD_gen2Loc) {
  YPRD_BEGIN(yLocFrame)
  XSYMBOL(1, TASK)
  yPrdVarP->loc.sigid = yPrdVarP->gen.sigid;
  xAssigned("loc := ", &yPrdVarP->loc, yLocSort);
  XSYMBOL(2, TASK)
  yPrdVarP->loc.cr = yPrdVarP->gen.call_reference;
  xAssigned("loc := ", &yPrdVarP->loc, yLocSort);
  XSYMBOL(3, TASK)
  yPrdVarP->loc.er = yPrdVarP->gen.endpoint_reference;
  xAssigned("loc := ", &yPrdVarP->loc, yLocSort);
  XSYMBOL(4, TASK)
  yPrdVarP->loc.locside = z_Q2971Interface_4D4_network_protocol;
  xAssigned("loc := ", &yPrdVarP->loc, yLocSort);
  XSYMBOL(5, TASK)
  yPrdVarP->loc.trunknr = yCoordOf(VarP)->trunknr;
  xAssigned("loc := ", &yPrdVarP->loc, yLocSort);
  XSYMBOL(6, RETURN)
  *yPrdVarP->Result = yPrdVarP->loc;
  XRETURN;
  YPRD_END
}
} // namespace

// ---------------------------------------------------------------------------
// createRestart.

namespace {
using yRestartFrame = yVDef_z_Q2971Types_00022C0U_createrestart;
YPRD_FUNCTION(yPRD_createRestart);

// create IORestart(partner, SELF, trunknr); Slot := OFFSPRING.
void yCreateRestart(xPrsNode VarP) {
  yCoord *V = yCoordOf(VarP);
  xPrsIdNode Set = xProcessSetIn(VarP, "IORestart");
  auto *S = xStartUpOf<yIORestartStartUp>(VarP, Set);
  if (S != nullptr) {
    S->Param1 = V->partner;
    S->Param2 = VarP->Self;
    S->Param3 = V->trunknr;
  }
  xCreate(VarP, Set, S);
}
void yTakeOffspring(xPrsNode VarP, SDL_PId *Slot, const char *Text) {
  *Slot = VarP->Offspring;
  xAssigned(Text, Slot, yPIdSort);
}
} // namespace
YPROCEDURE(z_Q2971Types_00022C0U_createrestart, "createRestart", yCOORD, yRestartFrame,
           yPRD_createRestart, {})

namespace {
YPRD_FUNCTION(yPRD_createRestart) {
  YPRD_BEGIN(yRestartFrame)
  XSYMBOL(1, DECISION)
  if (xDecision(yPrdVarP->asOut)) {
    XSYMBOL(2, DECISION)
    if (xDecision(xIsNull(yCoordOf(VarP)->restartOutPId))) {
      XSYMBOL(3, CREATE)
      yCreateRestart(VarP);
      XSYMBOL(4, TASK)
      yTakeOffspring(VarP, &yCoordOf(VarP)->restartOutPId, "restartOutPId := ");
      XSYMBOL(5, RETURN)
      *yPrdVarP->Result = VarP->Offspring;
      XRETURN;
    }
    XSYMBOL(6, RETURN)
    *yPrdVarP->Result = xSysD.NullPId;
    XRETURN;
  }
  XSYMBOL(7, DECISION)
  if (xDecision(xIsNull(yCoordOf(VarP)->restartInPId))) {
    XSYMBOL(8, CREATE)
    yCreateRestart(VarP);
    XSYMBOL(9, TASK)
    yTakeOffspring(VarP, &yCoordOf(VarP)->restartInPId, "restartInPId := ");
    XSYMBOL(10, RETURN)
    *yPrdVarP->Result = VarP->Offspring;
    XRETURN;
  }
  XSYMBOL(11, RETURN)
  *yPrdVarP->Result = xSysD.NullPId;
  XRETURN;
  YPRD_END
}
} // namespace

// ---------------------------------------------------------------------------
// createOCC.

enum { z_Q2971Types_00022C0V_createocc_createOCC = 1 };
namespace {
enum : int32_t { yOCC_Input = 1 };
} // namespace
YUNIT_IN(z_Q2971Types_00022C0V_createocc, z_Q2971Types_00022C_coord_pt)
YSTATE(z_Q2971Types_00022C0V_createocc, createOCC,
       xInput(ySigR_z_Q2971Interface_2Y_create_apocc_cnf, yOCC_Input),
       xInput(ySigR_z_Q2971Interface_2Z_create_icc_req, yOCC_Input),
       xInput(ySigR_z_Q2971Interface_33_create_restart_req, yOCC_Input), xSaveOthers())

namespace {
using yOCCFrame = yVDef_z_Q2971Types_00022C0V_createocc;
YPRD_FUNCTION(yPRD_createOCC);

// create_icc_req(cr) as the coordination's states serve it: a new incoming call control
// for the access point, entered under cr, maxcr raised, create_icc_cnf.
void yServeIncomingCall(xPrsNode VarP) {
  yCoord *V = yCoordOf(VarP);
  V->cr = xSignalParams<yPDef_z_Q2971Interface_2Z_create_icc_req>(VarP)->Param1;
  xAssigned("cr := ", &V->cr, yCRSort);
  yCreateCallControl(VarP, "IncomingCallControl", VarP->Sender);
  xSetDispatch(V, V->cr, VarP->Offspring);
  if (yRaiseMaxcr(V, V->cr)) ySetMaxcr(V, V->cr);
  auto *S = xGetSignalOf<yPDef_z_Q2971Interface_30_create_icc_cnf>(
      &ySigR_z_Q2971Interface_30_create_icc_cnf, xSysD.NoReceiver, VarP->Self);
  S->Param1 = VarP->Offspring;
  xOutput(S);
}
// create_restart_req as every state serves it: createRestart(true) run to
// its end, its answer in create_restart_cnf to the sender.
void yServeRestart(xPrsNode VarP) {
  yCoord *V = yCoordOf(VarP);
  SDL_PId Created = xSysD.NullPId;
  if (xIsNull(V->restartOutPId)) {
    yCreateRestart(VarP);
    yTakeOffspring(VarP, &V->restartOutPId, "restartOutPId := ");
    Created = VarP->Offspring;
  }
  V->PId = Created;
  xAssigned("PId := ", &V->PId, yPIdSort);
  auto *S = xGetSignalOf<yPDef_z_Q2971Interface_35_create_restart_cnf>(
      &ySigR_z_Q2971Interface_35_create_restart_cnf, VarP->Sender, VarP->Self);
  S->Param1 = Created;
  xOutput(S);
}
} // namespace

YPROCEDURE_STATES(z_Q2971Types_00022C0V_createocc, "createOCC", yCOORD, yOCCFrame, yPRD_createOCC,
                  YSTATES(yStaR_z_Q2971Types_00022C0V_createocc_createOCC), {})

namespace {
YPRD_FUNCTION(yPRD_createOCC) {
  YPRD_BEGIN(yOCCFrame)
  XSYMBOL(2, OUTPUT)
  {
    auto *S = xGetSignalOf<yPDef_z_Q2971Interface_2X_create_apocc_req>(
        &ySigR_z_Q2971Interface_2X_create_apocc_req, yCoordOf(VarP)->partner, VarP->Self);
    S->Param1 = yPrdVarP->cr;
    xOutput(S);
  }
yl_wait:
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(z_Q2971Types_00022C0V_createocc_createOCC);

  XINPUT(yOCC_Input)
  if (VarP->Signal->NameNode == &ySigR_z_Q2971Interface_2Z_create_icc_req) {
    yServeIncomingCall(VarP);
    goto yl_wait;
  }
  if (VarP->Signal->NameNode == &ySigR_z_Q2971Interface_33_create_restart_req) {
    yServeRestart(VarP);
    goto yl_wait;
  }
  yPrdVarP->PId = xSignalParams<yPDef_z_Q2971Interface_2Y_create_apocc_cnf>(VarP)->Param1;
  xAssigned("PId := ", &yPrdVarP->PId, yPIdSort);
  XSYMBOL(4, CREATE)
  yCreateCallControl(VarP, "OutgoingCallControl", yPrdVarP->PId);
  XSYMBOL(5, TASK)
  xSetDispatch(yCoordOf(VarP), yPrdVarP->cr, VarP->Offspring);
  XSYMBOL(6, DECISION)
  if (xDecision(yRaiseMaxcr(yCoordOf(VarP), yPrdVarP->cr))) {
    XSYMBOL(7, TASK)
    ySetMaxcr(yCoordOf(VarP), yPrdVarP->cr);
  }
  XSYMBOL(8, RETURN)
  *yPrdVarP->Result = VarP->Offspring;
  XRETURN;
  YPRD_END
}
} // namespace

// ---------------------------------------------------------------------------
// The clause procedures, as check tables: each step is the symbol of its
// number, step i symbol i + 1 (targets are step indices).
//
//   n_4_3(gen): ask Is_Dummy_Call_Reference (gen2Loc 4, call 2, reply 1);
//     the answer (3)? true: return Ignore (6); false: return OK (5)
//   n_5_6(gen): ask Protocol_Discriminator_Error (10, 4, reply 1), the
//     answer (5); Message_Too_Short (11, 6, reply 2), the answer (7);
//     Invalid_Call_Reference_Format (12, 8, reply 3), the answer (9); the
//     first true answer returns Ignore (14); return OK (13)
//   n_5_6_3_2_a(gen, PId), pn_9_5_3_1(gen, PId): PId null (1)? false:
//     return OK (5); true: outgen := gen (2); outgen!cause := no81 (3);
//     return ClearCall (4)
//   n_5_6_3_2_b(gen, PId): PId null (1)? true: return Ignore (2); false:
//     return OK (3)
//   n_5_6_3_2_c(gen): as n_4_3, asking Call_Reference_Flag_1
//   n_5_6_3_2_d(gen, PId): PId null (1)? true: return OK (2); false: return
//     Ignore (3)
//   n_5_6_3_2_e(gen): gen!call_reference = 0 (3)? false: return OK (4);
//     outgen := gen (5); outgen!cause := no81 (6); restartInPId null (7)?
//     false: PId := restartInPId (14), ask; restartOutPId null (8)? false:
//     PId := restartOutPId (11), ask; true: outgen!cs := REST0 (9); return
//     StatusAndIgnore (10). ask: whatRestartState on PId (12, reply 1);
//     outgen!cs := the answer (2); return StatusAndIgnore (13)
//   n_5_6_3_2_f(gen, PId): PId null (1)? false: return OK (7); gen!cs (2):
//     UN0: return Ignore (3); any other: outgen := gen (4); outgen!cause :=
//     no101 (5); return ClearCall (6)
//   n_5_6_3_2_g(gen, PId): PId null (1)? false: return OK (6); outgen :=
//     gen (2); outgen!cs := UN0 (3); outgen!cause := no30 (4); return
//     StatusAndIgnore (5)
//   n_5_6_3_2_h(gen): ask Call_Reference_Flag_1 (9, 4, reply 1) and
//     Call_Reference_Flag_0 (5, 6, reply 2); the global call reference with
//     the flag its message type needs (7)? true: return OK (10); false:
//     outgen := gen (11); outgen!cause := no81 (12); then as n_5_6_3_2_e:
//     restartInPId (13, 20), restartOutPId (14, 17), REST0 (15) and return
//     (16), or whatRestartState (18, reply 3), outgen!cs := the answer (8)
//     and return StatusAndIgnore (19)

namespace {
using yClauseFrame = yVDef_z_Q2971Types_00022C_clause;
using yQ = xQContext;
constexpr xQResult yOK = z_Q2971Interface_4J0_ok, yIgnore = z_Q2971Interface_4J1_ignore,
                   yStatusAndIgnore = z_Q2971Interface_4J2_statusandignore,
                   yClearCall = z_Q2971Interface_4J4_clearcall;

xQGen *yCoordOutgen(xPrsNode VarP) { return &yCoordOf(VarP)->outgen; }

#define yLOC xQLoc<yPrdR_z_Q2971Types_00022C0T_gen2loc>
#define yASK(Text, Reply) xQAsk<xTP_##Text>(Reply)

// The decision on the PId parameter: the step for null, for any other.
template <int16_t WhenNull, int16_t Otherwise>
constexpr xQStep yPIdIsNull() {
  return xStepDecide<yQ>(
      [](yQ &C) { return C.If(xIsNull(C.As<yClauseFrame>().PId), WhenNull, Otherwise); });
}
// The decisions on the coordination's restart processes: the step for
// one that exists, for none.
template <int16_t WhenSome, int16_t WhenNone>
constexpr xQStep yRestartIn() {
  return xStepDecide<yQ>(
      [](yQ &C) { return C.If(!xIsNull(yCoordOf(C.VarP)->restartInPId), WhenSome, WhenNone); });
}
template <int16_t WhenSome, int16_t WhenNone>
constexpr xQStep yRestartOut() {
  return xStepDecide<yQ>(
      [](yQ &C) { return C.If(!xIsNull(yCoordOf(C.VarP)->restartOutPId), WhenSome, WhenNone); });
}
// PId := the incoming or outgoing restart process, traced.
void yTakeRestart(yQ &C, const SDL_PId &Restart) {
  yCoordOf(C.VarP)->PId = Restart;
  xAssigned("PId := ", &yCoordOf(C.VarP)->PId, yPIdSort);
}
constexpr xQStep yTakeRestartIn(int16_t Next) {
  return xStepTask<yQ>([](yQ &C) { yTakeRestart(C, yCoordOf(C.VarP)->restartInPId); }, Next);
}
constexpr xQStep yTakeRestartOut(int16_t Next) {
  return xStepTask<yQ>([](yQ &C) { yTakeRestart(C, yCoordOf(C.VarP)->restartOutPId); }, Next);
}
// whatRestartState on the restart process that PId names; then the reply
// step Reply.
constexpr xQStep yAskRestartState(int16_t Reply) {
  return xStepRemote<yQ>(
      [](yQ &C) -> xSignalNode {
        return &C.RemoteCall<yPDef_pCALL_z_Q2971Types_00022L_whatrestartstate>(
                     yCoordOf(C.VarP)->PId, ySigR_pCALL_z_Q2971Types_00022L_whatrestartstate)
                    ->Head;
      },
      ySigR_pREPLY_z_Q2971Types_00022L_whatrestartstate, Reply);
}
// outgen!cs := the restart state answered.
constexpr xQStep yCsAnswered(int16_t Next) {
  return xStepTask<yQ>([](yQ &C) { C.SetOutgenCs(C.Got()); }, Next);
}
constexpr xQStep yCopy() { return xQCopy(); }

} // namespace

#define yCLAUSE(Stem, Text, First) \
  YQCHECK(Stem, Text, yCOORD, yClauseFrame, ySteps_##Stem, First, nullptr, yCoordOutgen)

constexpr xQStep ySteps_z_Q2971Types_00022C0W_n_4_3[] = {
    /* 1 */ xQTake(2),
    /* 2 */ yASK(Is_Dummy_Call_Reference, 0),
    /* 3 */ xQIf<5, 4>(),
    /* 4 */ yLOC(1),
    /* 5 */ xQReturn<yOK>(),
    /* 6 */ xQReturn<yIgnore>()};
yCLAUSE(z_Q2971Types_00022C0W_n_4_3, "n_4_3", 3)

    constexpr xQStep ySteps_z_Q2971Types_00022C0X_n_5_6[] = {
        /*  1 */ xQTake(4),
        /*  2 */ xQTake(6),
        /*  3 */ xQTake(8),
        /*  4 */ yASK(Protocol_Discriminator_Error, 0),
        /*  5 */ xQIf<13, 10>(),
        /*  6 */ yASK(Message_Too_Short, 1),
        /*  7 */ xQIf<13, 11>(),
        /*  8 */ yASK(Invalid_Call_Reference_Format, 2),
        /*  9 */ xQIf<13, 12>(),
        /* 10 */ yLOC(3),
        /* 11 */ yLOC(5),
        /* 12 */ yLOC(7),
        /* 13 */ xQReturn<yOK>(),
        /* 14 */ xQReturn<yIgnore>()};
yCLAUSE(z_Q2971Types_00022C0X_n_5_6, "n_5_6", 9)

// n_5_6_3_2_a and pn_9_5_3_1: the same steps.
#define yNO_CALL_STEPS                                                                       \
  /* 1 */ yPIdIsNull<1, 4>(), /* 2 */ yCopy(), /* 3 */ xQCause<z_Q2971Interface_48L_no81>(), \
      /* 4 */ xQReturn<yClearCall>(), /* 5 */ xQReturn<yOK>()
    constexpr xQStep ySteps_z_Q2971Types_00022C0Y_n_5_6_3_2_a[] = {yNO_CALL_STEPS};
yCLAUSE(z_Q2971Types_00022C0Y_n_5_6_3_2_a, "n_5_6_3_2_a", 0)

    constexpr xQStep ySteps_z_Q2971Types_00022C0Z_n_5_6_3_2_b[] = {
        /* 1 */ yPIdIsNull<1, 2>(),
        /* 2 */ xQReturn<yIgnore>(),
        /* 3 */ xQReturn<yOK>()};
yCLAUSE(z_Q2971Types_00022C0Z_n_5_6_3_2_b, "n_5_6_3_2_b", 0)

    constexpr xQStep ySteps_z_Q2971Types_00022C10_n_5_6_3_2_c[] = {
        /* 1 */ xQTake(2),
        /* 2 */ yASK(Call_Reference_Flag_1, 0),
        /* 3 */ xQIf<5, 4>(),
        /* 4 */ yLOC(1),
        /* 5 */ xQReturn<yOK>(),
        /* 6 */ xQReturn<yIgnore>()};
yCLAUSE(z_Q2971Types_00022C10_n_5_6_3_2_c, "n_5_6_3_2_c", 3)

    constexpr xQStep ySteps_z_Q2971Types_00022C11_n_5_6_3_2_d[] = {
        /* 1 */ yPIdIsNull<1, 2>(),
        /* 2 */ xQReturn<yOK>(),
        /* 3 */ xQReturn<yIgnore>()};
yCLAUSE(z_Q2971Types_00022C11_n_5_6_3_2_d, "n_5_6_3_2_d", 0)

    constexpr xQStep ySteps_z_Q2971Types_00022C12_n_5_6_3_2_e[] = {
        /*  1 */ xQTake(1),
        /*  2 */ yCsAnswered(12),
        /*  3 */ xStepDecide<yQ>([](yQ &C) { return C.If(C.F.gen.call_reference == 0, 4, 3); }),
        /*  4 */ xQReturn<yOK>(),
        /*  5 */ yCopy(),
        /*  6 */ xQCause<z_Q2971Interface_48L_no81>(),
        /*  7 */ yRestartIn<13, 7>(),
        /*  8 */ yRestartOut<10, 8>(),
        /*  9 */ xQCs<z_Q2971Interface_49E_rest0>(),
        /* 10 */ xQReturn<yStatusAndIgnore>(),
        /* 11 */ yTakeRestartOut(11),
        /* 12 */ yAskRestartState(0),
        /* 13 */ xQReturn<yStatusAndIgnore>(),
        /* 14 */ yTakeRestartIn(11)};
yCLAUSE(z_Q2971Types_00022C12_n_5_6_3_2_e, "n_5_6_3_2_e", 2)

    namespace {
  // The decision on the call state of gen: UN0 or any other of the sort.
  int yCallStateOfGen(yQ & C) {
    std::array<int16_t, 17> Answers;
    Answers.fill(3);
    Answers[z_Q2971Interface_490_un0] = 2;
    return C.Answer(C.F.gen.cs, &ySrtR_z_Q2971Interface_49_cs_ie, Answers);
  }
} // namespace

constexpr xQStep ySteps_z_Q2971Types_00022C13_n_5_6_3_2_f[] = {
    /* 1 */ yPIdIsNull<1, 6>(),
    /* 2 */ xQOn(yCallStateOfGen),
    /* 3 */ xQReturn<yIgnore>(),
    /* 4 */ yCopy(),
    /* 5 */ xQCause<z_Q2971Interface_48T_no101>(),
    /* 6 */ xQReturn<yClearCall>(),
    /* 7 */ xQReturn<yOK>()};
yCLAUSE(z_Q2971Types_00022C13_n_5_6_3_2_f, "n_5_6_3_2_f", 0)

    constexpr xQStep ySteps_z_Q2971Types_00022C14_n_5_6_3_2_g[] = {
        /* 1 */ yPIdIsNull<1, 5>(),
        /* 2 */ yCopy(),
        /* 3 */ xQCs<z_Q2971Interface_490_un0>(),
        /* 4 */ xQCause<z_Q2971Interface_487_no30>(),
        /* 5 */ xQReturn<yStatusAndIgnore>(),
        /* 6 */ xQReturn<yOK>()};
yCLAUSE(z_Q2971Types_00022C14_n_5_6_3_2_g, "n_5_6_3_2_g", 0)

    namespace {
  // The global call reference with the flag that RESTART (the flag-1 test
  // purpose off) or RESTART ACKNOWLEDGE (the flag-0 test purpose off) needs;
  // the first answer is kept in the frame, the second is the last one.
  bool yRightRestartReference(yQ & C) {
    const xQGen &G = C.F.gen;
    const bool Flag1 = C.As<yClauseFrame>().answer1 != SDL_False, Flag0 = C.Got() != 0;
    return G.call_reference == 0 && ((G.sigid == z_Q2971Interface_4E9_restid && !Flag1) ||
                                     (G.sigid == z_Q2971Interface_4EA_restackid && !Flag0));
  }
} // namespace

constexpr xQStep ySteps_z_Q2971Types_00022C15_n_5_6_3_2_h[] = {
    /*  1 */ xStepReply<yQ>(
        [](yQ &C) {
          C.Take();
          C.As<yClauseFrame>().answer1 = C.Got() != 0 ? SDL_True : SDL_False;
        },
        4),
    /*  2 */ xQTake(6),
    /*  3 */ xQTake(7),
    /*  4 */ yASK(Call_Reference_Flag_1, 0),
    /*  5 */ yLOC(5),
    /*  6 */ yASK(Call_Reference_Flag_0, 1),
    /*  7 */ xStepDecide<yQ>([](yQ &C) { return C.If(yRightRestartReference(C), 9, 10); }),
    /*  8 */ yCsAnswered(18),
    /*  9 */ yLOC(3),
    /* 10 */ xQReturn<yOK>(),
    /* 11 */ yCopy(),
    /* 12 */ xQCause<z_Q2971Interface_48L_no81>(),
    /* 13 */ yRestartIn<19, 13>(),
    /* 14 */ yRestartOut<16, 14>(),
    /* 15 */ xQCs<z_Q2971Interface_49E_rest0>(),
    /* 16 */ xQReturn<yStatusAndIgnore>(),
    /* 17 */ yTakeRestartOut(17),
    /* 18 */ yAskRestartState(2),
    /* 19 */ xQReturn<yStatusAndIgnore>(),
    /* 20 */ yTakeRestartIn(17)};
yCLAUSE(z_Q2971Types_00022C15_n_5_6_3_2_h, "n_5_6_3_2_h", 8)

    constexpr xQStep ySteps_z_Q2971Types_00022C16_pn_9_5_3_1[] = {yNO_CALL_STEPS};
yCLAUSE(z_Q2971Types_00022C16_pn_9_5_3_1, "pn_9_5_3_1", 0)
#undef yNO_CALL_STEPS
#undef yCLAUSE
#undef yLOC
#undef yASK

    namespace {
  xPrdIdStruct *const yClauses[] = {
      &yPrdR_z_Q2971Types_00022C0W_n_4_3,       &yPrdR_z_Q2971Types_00022C0X_n_5_6,
      &yPrdR_z_Q2971Types_00022C0Y_n_5_6_3_2_a, &yPrdR_z_Q2971Types_00022C0Z_n_5_6_3_2_b,
      &yPrdR_z_Q2971Types_00022C10_n_5_6_3_2_c, &yPrdR_z_Q2971Types_00022C11_n_5_6_3_2_d,
      &yPrdR_z_Q2971Types_00022C12_n_5_6_3_2_e, &yPrdR_z_Q2971Types_00022C13_n_5_6_3_2_f,
      &yPrdR_z_Q2971Types_00022C14_n_5_6_3_2_g, &yPrdR_z_Q2971Types_00022C15_n_5_6_3_2_h,
      &yPrdR_z_Q2971Types_00022C16_pn_9_5_3_1};
} // namespace

xPrdNode yFrame_clause(xClause Clause, const z_Q2971Interface_3N_genmsg &Gen, const SDL_PId &Pid,
                       z_Q2971Interface_4J_checkresulttype *Result) {
  auto *F = xQFrameOf<yClauseFrame>(*yClauses[static_cast<int>(Clause)], Gen, Result);
  F->PId = Pid;
  return &F->Super.Head;
}

// ---------------------------------------------------------------------------
// Frames for a call.

xPrdNode yFrame_sendAAL(xLinkEvent Event) {
  return &xGetPrdOf<yAALFrame>(yNotices[static_cast<int>(Event)].Procedure)->Head;
}
xPrdNode yFrame_gen2Loc(const z_Q2971Interface_3N_genmsg &Gen,
                        z_Q2971Interface_4H_location *Result) {
  auto *F = xGetPrdOf<yLocFrame>(&yPrdR_z_Q2971Types_00022C0T_gen2loc);
  F->gen = Gen;
  yDef_z_Q2971Interface_4H_location(&F->loc);
  F->Result = Result;
  return &F->Head;
}
xPrdNode yFrame_createRestart(SDL_Boolean AsOut, SDL_PId *Result) {
  auto *F = xGetPrdOf<yRestartFrame>(&yPrdR_z_Q2971Types_00022C0U_createrestart);
  F->asOut = AsOut;
  F->Result = Result;
  return &F->Head;
}
xPrdNode yFrame_createOCC(z_Q2971Interface_4L_cr_ie Cr, SDL_PId *Result) {
  auto *F = xGetPrdOf<yOCCFrame>(&yPrdR_z_Q2971Types_00022C0V_createocc);
  F->cr = Cr;
  F->Result = Result;
  F->PId = xSysD.NullPId;
  return &F->Head;
}

// ---------------------------------------------------------------------------
// The procedures' nodes.

namespace {
#define yPRD(S) yPrdR_z_Q2971Types_00022C##S
#define yINDEX(P)            \
  std::array yLocals_##P = { \
      YVARIABLE(yPRD(P), "index", yAALFrame, index, ySrtR_z_Q2971Interface_4L_cr_ie)};
yINDEX(0P_sendaalreleaseind) yINDEX(0Q_sendaalestablishind) yINDEX(0R_sendaalestablishcnf)
    yINDEX(0S_sendaalestablisherror)
#undef yINDEX
        std::array yVars_gen2Loc = {
            YPARAMETER(yPRD(0T_gen2loc), "gen", yLocFrame, gen, ySrtR_z_Q2971Interface_3N_genmsg),
            YINOUT(yPRD(0T_gen2loc), "ProcedureResult!", yLocFrame, Result,
                   ySrtR_z_Q2971Interface_4H_location),
            YVARIABLE(yPRD(0T_gen2loc), "loc", yLocFrame, loc, ySrtR_z_Q2971Interface_4H_location)};
std::array yVars_createRestart = {
    YPARAMETER(yPRD(0U_createrestart), "asOut", yRestartFrame, asOut, xSrtR_SDL_Boolean),
    YINOUT(yPRD(0U_createrestart), "ProcedureResult!", yRestartFrame, Result, xSrtR_SDL_PId)};
std::array yVars_createOCC = {
    YPARAMETER(yPRD(0V_createocc), "cr", yOCCFrame, cr, ySrtR_z_Q2971Interface_4L_cr_ie),
    YINOUT(yPRD(0V_createocc), "ProcedureResult!", yOCCFrame, Result, xSrtR_SDL_PId),
    YVARIABLE(yPRD(0V_createocc), "PId", yOCCFrame, PId, xSrtR_SDL_PId)};

// The clause procedures' parameters: gen, then PId where the frame takes
// one, then the result.
#define yGEN(P) \
  YPARAMETER(yPRD(P), "gen", yClauseFrame, Super.gen, ySrtR_z_Q2971Interface_3N_genmsg)
#define yPID(P) YPARAMETER(yPRD(P), "PId", yClauseFrame, PId, xSrtR_SDL_PId)
#define yRES(P)                                                   \
  YINOUT(yPRD(P), "ProcedureResult!", yClauseFrame, Super.Result, \
         ySrtR_z_Q2971Interface_4J_checkresulttype)
#define yCLAUSE1(P) std::array yVars_##P = {yGEN(P), yRES(P)};
#define yCLAUSE2(P) std::array yVars_##P = {yGEN(P), yPID(P), yRES(P)};
yCLAUSE1(0W_n_4_3) yCLAUSE1(0X_n_5_6) yCLAUSE2(0Y_n_5_6_3_2_a) yCLAUSE2(0Z_n_5_6_3_2_b)
    yCLAUSE1(10_n_5_6_3_2_c) yCLAUSE2(11_n_5_6_3_2_d) yCLAUSE1(12_n_5_6_3_2_e)
        yCLAUSE2(13_n_5_6_3_2_f) yCLAUSE2(14_n_5_6_3_2_g) yCLAUSE1(15_n_5_6_3_2_h)
            yCLAUSE2(16_pn_9_5_3_1)
#undef yCLAUSE1
#undef yCLAUSE2
#undef yGEN
#undef yPID
#undef yRES

                template <size_t N>
                void yAppend(std::vector<xIdNode> &L, std::array<xVarIdStruct, N> &Vars) {
  for (xVarIdStruct &V : Vars) L.push_back(&V.Id);
}
std::vector<xIdNode> &yProcedureNodes() {
  static std::vector<xIdNode> L = [] {
    std::vector<xIdNode> R;
    R.push_back(&yPRD(0P_sendaalreleaseind).Id);
    yAppend(R, yLocals_0P_sendaalreleaseind);
    R.push_back(&yPRD(0Q_sendaalestablishind).Id);
    yAppend(R, yLocals_0Q_sendaalestablishind);
    R.push_back(&yPRD(0R_sendaalestablishcnf).Id);
    yAppend(R, yLocals_0R_sendaalestablishcnf);
    R.push_back(&yPRD(0S_sendaalestablisherror).Id);
    yAppend(R, yLocals_0S_sendaalestablisherror);
    R.push_back(&yPRD(0T_gen2loc).Id);
    yAppend(R, yVars_gen2Loc);
    R.push_back(&yPRD(0U_createrestart).Id);
    yAppend(R, yVars_createRestart);
    R.push_back(&yPRD(0V_createocc).Id);
    yAppend(R, yVars_createOCC);
    R.push_back(&yStaR_z_Q2971Types_00022C0V_createocc_createOCC.Id);
#define yCLAUSE(P)          \
  R.push_back(&yPRD(P).Id); \
  yAppend(R, yVars_##P);
    yCLAUSE(0W_n_4_3) yCLAUSE(0X_n_5_6) yCLAUSE(0Y_n_5_6_3_2_a) yCLAUSE(0Z_n_5_6_3_2_b)
        yCLAUSE(10_n_5_6_3_2_c) yCLAUSE(11_n_5_6_3_2_d) yCLAUSE(12_n_5_6_3_2_e)
            yCLAUSE(13_n_5_6_3_2_f) yCLAUSE(14_n_5_6_3_2_g) yCLAUSE(15_n_5_6_3_2_h)
                yCLAUSE(16_pn_9_5_3_1)
#undef yCLAUSE
                    return R;
  }();
  return L;
}
#undef yPRD
} // namespace

const xNodeList yTree_z_Q2971Types_00022C_coord_pt_procedures = {yProcedureNodes().data(),
                                                                 yProcedureNodes().size()};
