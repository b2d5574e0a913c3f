// The GFP-only coordination of block type Q2932_BT and its controller:
// descriptors, state tables, the coordination's body and its own
// procedures. Its check procedures are copies that run the bodies of
// MsgHandler_PT's on this type's variables (the family below); its coder
// procedures run the package's encoder and decoder.
#include "q2931/packages/gfpcoord.h"

#include <iterator>
#include <vector>

#include "kernel/krnstr.h"
#include "q2931/packages/constructorcalls.h"
#include "q2931/packages/facilityind.h"
#include "q2931/packages/gfprequests.h"
#include "q2931/packages/q2931decode.h"
#include "q2931/packages/q2931ssencode.h"

// Runs a signalling link for GFP: it asks for the AAL connection, waits for it, and then turns
// received octets into messages and requests into octets. A received message is decoded and
// filtered; a FACILITY that passes goes to processFacilityInd, and other messages are dropped or
// answered with a STATUS or a RELEASE COMPLETE. A GFP request becomes a FACILITY in msg, is
// encoded into yOut and goes to uniPartner. The process frame is the shared state: procedures
// leave their results in it through pointers, so a call has to come before the symbol that reads
// its result.
#define yQ2932 yBloR_z_Q2931ssTypes_005_q2932_bt
#define yGFP yPrsR_z_Q2931ssTypes_0059_coord_pt

YSIGNAL(z_Q2931ssTypes_0059_t309, xTimerEC, "T309", yGFP, xTimerRecord<>)
YSTARTUP(z_Q2931ssTypes_0059_coord_pt_startup, "-", yBloR_z_Q2931ssTypes_005_q2932_bt,
         yPDef_z_Q2931ssTypes_CoordStartUp)

namespace {
using yMsg = z_AppQ2931ss_1V_q2931ssmessage;
using yCheck = z_IntQ2931ss_9_checkresulttype;
// This is 2 to the power 23 minus 1, a value with 23 one bits. In the body it lets a FACILITY
// through and stops other message types.
constexpr z_AppQ2931ss_23_crvalue yDummyCRValue = 8388607;
// The cause in both refusals, the STATUS of n_5_6_3_2_eGFP and the RELEASE COMPLETE of
// n_5_6_3_2_aGFP.
constexpr z_AppQ2931ss_2J_causevalue yInvalidCR = 81;

enum : int32_t {
  yIdle = z_Q2931ssTypes_0059_coord_pt_Idle,
  yEstablished = z_Q2931ssTypes_0059_coord_pt_Established,
  yAwaitEstablish = z_Q2931ssTypes_0059_coord_pt_AwaitEstablish,
  yUnconnected = z_Q2931ssTypes_0059_coord_pt_Unconnected
};
// Each value is the number of the transition's input symbol, and the steps count on from it:
// Initialise is 4 with steps 5 to 7, so LinkReleased is 8. A symbol inserted in the body therefore
// shifts the later values here as well as the numbers in XSYMBOL and XCALL.
enum : int32_t {
  yE_Initialise = 4,
  yE_LinkReleased = 8,
  yE_PeerReestablished = 11,
  yE_EstablishConfirmed = 13,
  yE_EstablishFailed = 16,
  yE_LinkUp = 19,
  yE_Received = 21,
  yE_Facility = 52,
  yE_GfpInvoke = 56,
  yE_GfpResult = 62,
  yE_GfpError = 68,
  yE_GfpReject = 74
};
} // namespace

// The state decides what a signal means: AAL_RELEASE_IND enters at 8 in Established, which asks
// for the link again, but at 16 in AwaitEstablish, which reports the failure. Requests to send are
// listed for Established alone.
YSTATE(z_Q2931ssTypes_0059_coord_pt, Idle,
       xInput(ySigR_z_AdmQ2931ssInterface_2_init_appq2931ss_notify, yE_Initialise))
YSTATE(z_Q2931ssTypes_0059_coord_pt, Established,
       xInput(ySigR_z_Q2931ssInterface_00_aal_establish_ind, yE_PeerReestablished),
       xInput(ySigR_z_Q2931ssInterface_03_aal_release_ind, yE_LinkReleased),
       xInput(ySigR_z_Q2931ssInterface_06_aal_data_ind, yE_Received),
       xInput(ySigR_z_AppQ2931ssInterface_1A_facility_req, yE_Facility),
       xInput(ySigR_z_AppQ2931ssInterface_16_gfp_invoke_req, yE_GfpInvoke),
       xInput(ySigR_z_AppQ2931ssInterface_17_gfp_result_req, yE_GfpResult),
       xInput(ySigR_z_AppQ2931ssInterface_18_gfp_error_req, yE_GfpError),
       xInput(ySigR_z_AppQ2931ssInterface_19_gfp_reject_req, yE_GfpReject))
YSTATE(z_Q2931ssTypes_0059_coord_pt, AwaitEstablish,
       xInput(ySigR_z_Q2931ssInterface_02_aal_establish_cnf, yE_EstablishConfirmed),
       xInput(ySigR_z_Q2931ssInterface_03_aal_release_ind, yE_EstablishFailed),
       xInput(ySigR_z_Q2931ssTypes_0059_t309, yE_EstablishFailed))
YSTATE(z_Q2931ssTypes_0059_coord_pt, Unconnected,
       xInput(ySigR_z_Q2931ssInterface_00_aal_establish_ind, yE_LinkUp))

YPROCESS(z_Q2931ssTypes_0059_coord_pt, "Coord_PT", yQ2932, yGFPCoord,
         yPAD_z_Q2931ssTypes_0059_coord_pt,
         YSTATES(yStaR_z_Q2931ssTypes_0059_coord_pt_Idle,
                 yStaR_z_Q2931ssTypes_0059_coord_pt_Established,
                 yStaR_z_Q2931ssTypes_0059_coord_pt_AwaitEstablish,
                 yStaR_z_Q2931ssTypes_0059_coord_pt_Unconnected),
         {.IsType = true})

namespace {
using yStartUp = yPDef_z_Q2931ssTypes_CoordStartUp;
#define yMSG ySrtR_z_AppQ2931ss_1V_q2931ssmessage
// The two formal parameters come from Param1 and Param2 of the start-up signal. The frame's yRes
// and yOut are not listed, since they only hold call results between symbols.
std::array yVars_GFP = {
    YFORMAL(yGFP, "uniPartner", yGFPCoord, uniPartner, xSrtR_SDL_PId, yStartUp, Param1),
    YFORMAL(yGFP, "config", yGFPCoord, config, ySrtR_z_AdmQ2931ss_2_inittrunkconfig, yStartUp,
            Param2),
    YVARIABLE(yGFP, "appPartner", yGFPCoord, appPartner, xSrtR_SDL_PId),
    YVARIABLE(yGFP, "gfpPartner", yGFPCoord, gfpPartner, xSrtR_SDL_PId),
    YVARIABLE(yGFP, "gFPIOPOperation", yGFPCoord, gFPIOPOperation, ySrtR_z_GFPAPDU_08_operationop),
    YVARIABLE(yGFP, "gFPIOPError", yGFPCoord, gFPIOPError, ySrtR_z_GFPAPDU_09_errorop),
    YVARIABLE(yGFP, "msg", yGFPCoord, msg, yMSG),
    YVARIABLE(yGFP, "outmsgStatus", yGFPCoord, outmsgStatus, yMSG),
    YVARIABLE(yGFP, "outmsgClear", yGFPCoord, outmsgClear, yMSG),
    YVARIABLE(yGFP, "msge", yGFPCoord, msge, ySrtR_z_IntQ2931ss_6_msgerror),
    YVARIABLE(yGFP, "secondCauseSet", yGFPCoord, secondCauseSet, xSrtR_SDL_Boolean),
    YVARIABLE(yGFP, "secondCause", yGFPCoord, secondCause, ySrtR_z_AppQ2931ss_2J_causevalue),
    YVARIABLE(yGFP, "gfpinv", yGFPCoord, gfpinv, ySrtR_z_GFPAPDU_0L_gfpinvokemessage),
    YVARIABLE(yGFP, "gfprej", yGFPCoord, gfprej, ySrtR_z_GFPAPDU_0O_gfprejectmessage),
    YVARIABLE(yGFP, "gfperr", yGFPCoord, gfperr, ySrtR_z_GFPAPDU_0N_gfperrormessage),
    YVARIABLE(yGFP, "gfpres", yGFPCoord, gfpres, ySrtR_z_GFPAPDU_0M_gfpresultmessage),
    YVARIABLE(yGFP, "pid", yGFPCoord, pid, xSrtR_SDL_PId),
    YVARIABLE(yGFP, "data", yGFPCoord, data, ySrtR_z_Q2931ss_0_aaldata),
    YVARIABLE(yGFP, "relcause", yGFPCoord, relcause, ySrtR_z_Q2931ss_2_aalrelease)};

yGFPCoord *yGFPOf(xPrsNode VarP) { return xVarsOf<yGFPCoord>(VarP); }
// The entries go by position, so their order has to follow the fields of xCheckVars. A null stands
// where this type supplies no variable.
xCheckVars yGFPVars(xPrsNode VarP) {
  yGFPCoord *V = yGFPOf(VarP);
  return xCheckVars{&V->msg,  &V->outmsgStatus,   &V->outmsgClear, nullptr, nullptr,
                    &V->msge, &V->secondCauseSet, &V->secondCause, nullptr, nullptr,
                    nullptr};
}
} // namespace

// ---------------------------------------------------------------------------
// The procedures.

struct yVDef_yGFPCoder {
  xPrdStruct Head;
};
namespace {
// The merge and the reaction: MsgHandler_PT's bodies on this type's
// variables (the merge without dropAck).
YPRD_FUNCTION(yPRD_mergeGFP) { return yBody_MergeCheckResult(VarP, Frame, false); }
// Declared ahead to break a circle: the descriptor needs this function, the family needs the
// descriptor, and the function's body needs the family.
YPRD_FUNCTION(yPRD_unexpectedGFP);
YPRD_FUNCTION(yPRD_eGFP);
YPRD_FUNCTION(yPRD_aGFP);
} // namespace

// The shared bodies work on the frames of MsgHandler_PT's procedures, so the first two descriptors
// keep those frame types. The three clauses share yVDef_yClause, which lets yClauseCall prepare
// any of them.
YPROCEDURE(z_Q2931ssTypes_00590E_mergecheckresult, "mergeCheckResult", yGFP,
           yVDef_z_Q2931ssTypes_0042R1_mergecheckresult, yPRD_mergeGFP, {})
YPROCEDURE(z_Q2931ssTypes_00590F_unexpectedpara, "UnexpectedPara", yGFP,
           yVDef_z_Q2931ssTypes_0042R3_unexpectedpara, yPRD_unexpectedGFP, {})
YPROCEDURE(z_Q2931ssTypes_00590C_n_5_6_3_2_egfp, "n_5_6_3_2_eGFP", yGFP, yVDef_yClause, yPRD_eGFP,
           {})
YPROCEDURE(z_Q2931ssTypes_00590B_n_5_6_3_2_agfp, "n_5_6_3_2_aGFP", yGFP, yVDef_yClause, yPRD_aGFP,
           {})
YPROCEDURE(z_Q2931ssTypes_00590D_gfp_1_9_1_4gfp, "gfp_1_9_1_4GFP", yGFP, yVDef_yClause,
           xBody_gfp_1_9_1_4, {})

const xCheckFamily xGFPCoordFamily = {yGFPVars, &yPrdR_z_Q2931ssTypes_00590F_unexpectedpara,
                                      nullptr,  nullptr,
                                      nullptr,  &yPrdR_z_Q2931ssTypes_00590E_mergecheckresult};

// The rows are paired with this type's family, so the check works on the variables yGFPVars gives
// and on this type's own copies of mergeCheckResult and UnexpectedPara.
YCHECKER(z_Q2931ssTypes_00590G_checkfacility, "checkFacility", yGFP, xGFPCoordFamily, xCheckFrame,
         yRows_checkFacility)
YCHECK_LOCALS(z_Q2931ssTypes_00590G_checkfacility, xCheckFrame, )

namespace {
YPRD_FUNCTION(yPRD_unexpectedGFP) { return yBody_UnexpectedPara(VarP, Frame, xGFPCoordFamily); }

// Expands to more than one statement and brings its own semicolon, so it belongs in a braced block
// or at the end of a path, not directly under an if without braces.
#define yRETURN(R)         \
  *yPrdVarP->Result = (R); \
  XRETURN;
// n_5_6_3_2_eGFP: on a global call reference a STATUS with call state
// nullState and cause 81.
YPRD_FUNCTION(yPRD_eGFP) {
  // The decision compares the whole call reference, not just its value, with the two global
  // constants, one for each direction.
  YPRD_BEGIN(yVDef_yClause)
  XSYMBOL(1, DECISION)
  if (xDecision(
          yEq_z_AppQ2931ss_01_callreference(yPrdVarP->cr, z_AppQ2931ss_2X_globalcallreferenceinc)))
    goto yl_status;
  XSYMBOL(2, DECISION)
  if (xDecision(
          yEq_z_AppQ2931ss_01_callreference(yPrdVarP->cr, z_AppQ2931ss_2Y_globalcallreferenceout)))
    goto yl_status;
  // Nothing has been built on this path: outmsgStatus still holds what an earlier message left
  // there.
  XSYMBOL(3, RETURN)
  yRETURN(z_IntQ2931ss_90_ok)
yl_status:
  // createStatus gets the address of outmsgStatus and leaves its result there, so the TASK that
  // follows has nothing left to store.
  XSYMBOL(4, VALUECALL)
  XCALL(yCall_createStatus(yPrdVarP->cr, z_AppQ2931ss_0Y0_nullstate, yInvalidCR,
                           &yGFPOf(VarP)->outmsgStatus),
        -1, 4)
  XSYMBOL(5, TASK)
  xAssigned("outmsgStatus := ", &yGFPOf(VarP)->outmsgStatus, &yMSG);
  // This result is the caller's cue to encode and send outmsgStatus, so it may be returned only
  // after the message has been built.
  XSYMBOL(6, RETURN)
  yRETURN(z_IntQ2931ss_92_statusandignore)
  YPRD_END
}
// n_5_6_3_2_aGFP: as n_5_6_3_2_a, on this type's outmsgClear.
YPRD_FUNCTION(yPRD_aGFP) {
  // Works on the pid copied into the frame when the call was prepared; a later change of the
  // process variable would not be seen here.
  YPRD_BEGIN(yVDef_yClause)
  XSYMBOL(1, DECISION)
  if (xDecision(xIsNull(yPrdVarP->pid))) {
    // The RELEASE COMPLETE is built for the received call reference, so the other side can match
    // it to its call.
    XSYMBOL(2, VALUECALL)
    XCALL(yCall_createReleaseComplete(yPrdVarP->cr, yInvalidCR, &yGFPOf(VarP)->outmsgClear), -1, 2)
    XSYMBOL(3, TASK)
    xAssigned("outmsgClear := ", &yGFPOf(VarP)->outmsgClear, &yMSG);
    XSYMBOL(4, RETURN)
    yRETURN(z_IntQ2931ss_91_clearcall)
  }
  // With a pid present no message is built, and outmsgClear must not be sent.
  XSYMBOL(5, RETURN)
  yRETURN(z_IntQ2931ss_90_ok)
  YPRD_END
}
#undef yRETURN

// A clause frame on the received message's call reference and pid.
xPrdNode yClauseCall(xPrsNode VarP, xPrdIdStruct &Prd, yCheck *Result) {
  // One frame serves three clauses, and each declares just the part it takes: n_5_6_3_2_eGFP the
  // call reference, n_5_6_3_2_aGFP also the pid by value, gfp_1_9_1_4GFP the pid as in/out. Since
  // the pid is copied at this point, the body assigns it in a symbol before the call.
  yGFPCoord *V = yGFPOf(VarP);
  auto *F = xGetPrdOf<yVDef_yClause>(&Prd);
  F->cr = V->msg.callReference;
  F->pid = V->pid;
  // The address of the process variable itself: what a clause stores through it is what the body
  // tests at symbol 48.
  F->pidInOut = &V->pid;
  // The procedure writes here when it returns, so the target has to outlive the call. The body
  // passes yRes, a field of the process frame, and not a local.
  F->Result = Result;
  return &F->Head;
}
} // namespace

// The coder procedures of this type, Q2931ssDecodeGFP(data, msge, msg) and
// Q2931ssEncodeGFP(msg): the package's decoder and encoder declared again
// here, with their bodies and frames (the package initialiser gives them
// copies of their subtrees).
namespace {
using yDecodeGFP = yVDef_z_Q2931ssTypes_0042N15_q2931ssdecode;
using yEncodeGFP = yVDef_z_Q2931ssTypes_0042N14_q2931ssencode;
} // namespace
// The bodies are the package's own, so the frame types must be the ones those bodies were written
// for; the two aliases above name them.
YPROCEDURE(z_Q2931ssTypes_00590A_q2931ssdecodegfp, "Q2931ssDecodeGFP", yGFP, yDecodeGFP,
           z_Q2931ssTypes_0042N15_q2931ssdecode, {})
YPROCEDURE(z_Q2931ssTypes_005909_q2931ssencodegfp, "Q2931ssEncodeGFP", yGFP, yEncodeGFP,
           z_Q2931ssTypes_0042N14_q2931ssencode, {})

namespace {
// The octets are copied into the frame, while msge and msg are passed by address, so the decoder
// fills the process variables directly. The caller reads msge first to learn whether msg can be
// used.
xPrdNode yDecodeGFPCall(yGFPCoord *V) {
  auto *F = xGetPrdOf<yDecodeGFP>(&yPrdR_z_Q2931ssTypes_00590A_q2931ssdecodegfp);
  xAss_SDL_Bit_String(&F->data, V->data, 0);
  F->msge = &V->msge;
  F->msg = &V->msg;
  return &F->Head;
}
// M is copied into the frame, so one function serves msg, outmsgStatus and outmsgClear alike. The
// octets reach Result only when the procedure has run.
xPrdNode yEncodeCall(const yMsg &M, z_Q2931ss_0_aaldata *Result) {
  auto *F = xGetPrdOf<yEncodeGFP>(&yPrdR_z_Q2931ssTypes_005909_q2931ssencodegfp);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&F->msg, M, 0);
  F->Result = Result;
  return &F->Head;
}
// Sends whatever yOut holds, so an encoder call that fills yOut has to stand directly before it.
void ySendOctets(xPrsNode VarP, yGFPCoord *V) { xSendAALData(VarP, V->uniPartner, V->yOut); }
// Names no receiver and so leaves delivery to the routing of the system, whereas ySendOctets
// addresses uniPartner.
void yEstablishReq(xPrsNode VarP) {
  xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_z_Q2931ssInterface_01_aal_establish_req,
                                        xSysD.NoReceiver, VarP->Self));
}
} // namespace

// ---------------------------------------------------------------------------
// The body: the transitions in the order the diagram gives them, each with
// its own symbols. How the steps become symbols: a transition's input
// symbol receives the signal's parameters into the variables (no task of
// its own; where one input symbol takes two signals, the parameter of the
// one that has it); every other step is one symbol of its kind; a
// value-returning procedure call is a symbol of its own just before the
// symbol that uses its value; every drop and every send ends in a
// nextstate of its own; where steps continue at a later step the flows
// merge without a symbol. The state tables enter at the inputs.

#define yV yVarP

namespace {
// The TASK msg := processGFP...(g) of a GFP request: the value call put
// the FACILITY into msg.
void yTracedMsg(yGFPCoord *V) { xAssigned("msg := ", &V->msg, &yMSG); }
} // namespace

YPAD_FUNCTION(yPAD_z_Q2931ssTypes_0059_coord_pt) {
  // The start transition gives first values to the variables that the start-up signal does not
  // bring. uniPartner and config are left out because they are formal parameters.
  YPAD_BEGIN(yGFPCoord)
  yV->appPartner = yV->gfpPartner = yV->pid = xSysD.NullPId;
  yDef_z_GFPAPDU_08_operationop(&yV->gFPIOPOperation);
  yDef_z_GFPAPDU_09_errorop(&yV->gFPIOPError);
  for (yMsg *M : {&yV->msg, &yV->outmsgStatus, &yV->outmsgClear})
    yDef_z_AppQ2931ss_1V_q2931ssmessage(M);
  yDef_z_IntQ2931ss_6_msgerror(&yV->msge);
  // The checks reach this flag and the cause below it through yGFPVars, so both need a defined
  // value before the first message arrives.
  yV->secondCauseSet = SDL_False;
  yV->secondCause = 0;
  yDef_z_GFPAPDU_0L_gfpinvokemessage(&yV->gfpinv);
  yDef_z_GFPAPDU_0O_gfprejectmessage(&yV->gfprej);
  yDef_z_GFPAPDU_0N_gfperrormessage(&yV->gfperr);
  yDef_z_GFPAPDU_0M_gfpresultmessage(&yV->gfpres);
  yV->relcause = 0;
  // The error and operation sets are filled once per process, on top of the defaults above and
  // before the first input can be taken.
  XSYMBOL(1, TASK)
  xSetGFPIOPError(&yV->gFPIOPError);
  XSYMBOL(2, TASK)
  xSetGFPIOPOperation(&yV->gFPIOPOperation);
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- Initialise (Idle, init_AppQ2931ss_notify(appPartner, gfpPartner)):
  // ask for the link, T309 60000 s.
  XINPUT(yE_Initialise)
  xTakePartners(VarP, &yV->appPartner, &yV->gfpPartner);
  XSYMBOL(5, OUTPUT)
  yEstablishReq(VarP);
  // Bounds the wait in AwaitEstablish: if neither a confirmation nor a release arrives, the
  // timer's signal enters at 16 and takes the same steps as a refusal.
  XSYMBOL(6, SET)
  xSetTimer(xTimerOf<xTimerRecord<>>(VarP, ySigR_z_Q2931ssTypes_0059_t309),
            SDL_Duration_Lit(60000, 0));
  XSYMBOL(7, NEXTSTATE)
  XNEXTSTATE(yAwaitEstablish);

  // --- Link released (Established, AAL_RELEASE_IND(relcause)).
  XINPUT(yE_LinkReleased)
  xTakeParam<yPDef_z_Q2931ssInterface_03_aal_release_ind>(
      VarP, &yV->relcause, ySrtR_z_Q2931ss_2_aalrelease, "relcause := ");
  // The partners and the configuration are kept, and nobody is told yet: no_aal_connection goes
  // out only if the new attempt ends at 16.
  XSYMBOL(9, OUTPUT)
  yEstablishReq(VarP);
  // While the process waits here, requests to send find no transition, since AwaitEstablish does
  // not list them.
  XSYMBOL(10, NEXTSTATE)
  XNEXTSTATE(yAwaitEstablish);

  // --- Peer re-established (Established, AAL_ESTABLISH_IND).
  XINPUT(yE_PeerReestablished)
  XSYMBOL(12, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- Establishment confirmed (AwaitEstablish, AAL_ESTABLISH_CNF).
  XINPUT(yE_EstablishConfirmed)
  XSYMBOL(14, RESET)
  xResetTimer(xTimerOf<xTimerRecord<>>(VarP, ySigR_z_Q2931ssTypes_0059_t309));
  // The timer is stopped before this state is entered, because Established has no input for it.
  // Resetting a timer that is not running has no effect, so the step also suits a wait that began
  // with a released link.
  XSYMBOL(15, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // --- Establishment failed (AwaitEstablish, one input symbol for
  // AAL_RELEASE_IND(relcause) and T309).
  XINPUT(yE_EstablishFailed)
  if (VarP->Signal->NameNode == &ySigR_z_Q2931ssInterface_03_aal_release_ind)
    xTakeParam<yPDef_z_Q2931ssInterface_03_aal_release_ind>(
        VarP, &yV->relcause, ySrtR_z_Q2931ss_2_aalrelease, "relcause := ");
  // Both signals join here. After T309 relcause keeps its earlier value, because the timer carries
  // no parameter.
  XSYMBOL(17, OUTPUT)
  {
    auto *S = xGetSignalOf<yPDef_z_AdmQ2931ssInterface_8_no_aal_connection>(
        &ySigR_z_AdmQ2931ssInterface_8_no_aal_connection, xSysD.NoReceiver, VarP->Self);
    // The trunk number comes from the start-up configuration and tells the receiver which trunk
    // has no connection.
    S->Param1 = yV->config.trunkNumber;
    xOutput(S);
  }
  // No further attempt starts from Unconnected: its single input is AAL_ESTABLISH_IND, so the link
  // has to come up from the other end.
  XSYMBOL(18, NEXTSTATE)
  XNEXTSTATE(yUnconnected);

  // --- Link up (Unconnected, AAL_ESTABLISH_IND).
  XINPUT(yE_LinkUp)
  XSYMBOL(20, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // --- Message received (Established, AAL_DATA_IND(data)).
  XINPUT(yE_Received)
  xTakeParam<yPDef_z_Q2931ssInterface_06_aal_data_ind>(VarP, &yV->data, ySrtR_z_Q2931ss_0_aaldata,
                                                       "data := ");
  // Fills msge and msg from data. The next decision looks at msge alone, and msg is used only when
  // that reports no error.
  XSYMBOL(22, CALL)
  XCALL(yDecodeGFPCall(yV), -1, 22)
  XSYMBOL(23, DECISION)
  if (xDecisionOf(yV->msge.msgErrorDescr, &ySrtR_z_IntQ2931ss_1_msgerrordescr) !=
      z_IntQ2931ss_10_nomsgerror) {
    // A message that cannot be decoded is dropped without an answer.
    XSYMBOL(24, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // With call reference value 8388607 a SETUP, for example, is dropped here without an answer,
  // while a FACILITY with the same value fails the second half of the test and goes on.
  XSYMBOL(25, DECISION)
  if (xDecision(yV->msg.callReference.cRValue == yDummyCRValue &&
                yV->msg.msgType != z_AppQ2931ss_0009_facilitymsgid)) {
    XSYMBOL(26, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // A FACILITY leaves the common path whatever its call reference, so the STATUS and RELEASE
  // COMPLETE below answer other message types only.
  XSYMBOL(27, DECISION)
  if (xDecision(yV->msg.msgType == z_AppQ2931ss_0009_facilitymsgid)) goto yl_facility;
  XSYMBOL(28, VALUECALL)
  XCALL(yClauseCall(VarP, yPrdR_z_Q2931ssTypes_00590C_n_5_6_3_2_egfp, &yV->yRes), -1, 28)
  XSYMBOL(29, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, &ySrtR_z_IntQ2931ss_9_checkresulttype);
  // The decision symbol is evaluated once and its value kept in yRes, because two comparisons
  // follow.
  if (yV->yRes == z_IntQ2931ss_92_statusandignore) {
    // The STATUS was built inside the clause; all that remains is to encode it into yOut and send
    // it.
    XSYMBOL(30, VALUECALL)
    XCALL(yEncodeCall(yV->outmsgStatus, &yV->yOut), -1, 30)
    XSYMBOL(31, OUTPUT)
    ySendOctets(VarP, yV);
    XSYMBOL(32, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != z_IntQ2931ss_90_ok) {
    XSYMBOL(33, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // Has to precede the clause call, which copies pid into its frame. With a null pid the clause
  // returns clearCall, so a SETUP with call reference value 5 is answered with a RELEASE COMPLETE
  // for that reference and cause 81.
  XSYMBOL(34, TASK)
  yV->pid = xSysD.NullPId;
  xAssigned("pid := ", &yV->pid, &xSrtR_SDL_PId);
  XSYMBOL(35, VALUECALL)
  XCALL(yClauseCall(VarP, yPrdR_z_Q2931ssTypes_00590B_n_5_6_3_2_agfp, &yV->yRes), -1, 35)
  XSYMBOL(36, DECISION)
  if (xDecisionOf(yV->yRes, &ySrtR_z_IntQ2931ss_9_checkresulttype) == z_IntQ2931ss_91_clearcall) {
    XSYMBOL(37, VALUECALL)
    XCALL(yEncodeCall(yV->outmsgClear, &yV->yOut), -1, 37)
    XSYMBOL(38, OUTPUT)
    ySendOctets(VarP, yV);
    XSYMBOL(39, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(40, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // FACILITY.
yl_facility:
  // The clause receives pid as in/out. Without this reset a value left by an earlier message could
  // decide symbol 48.
  XSYMBOL(41, TASK)
  yV->pid = xSysD.NullPId;
  xAssigned("pid := ", &yV->pid, &xSrtR_SDL_PId);
  XSYMBOL(42, VALUECALL)
  XCALL(yClauseCall(VarP, yPrdR_z_Q2931ssTypes_00590D_gfp_1_9_1_4gfp, &yV->yRes), -1, 42)
  XSYMBOL(43, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, &ySrtR_z_IntQ2931ss_9_checkresulttype);
  // Two results let the FACILITY through, ok and causeSplitAndOk; any other drops it without an
  // answer from this transition.
  if (yV->yRes != z_IntQ2931ss_90_ok && yV->yRes != z_IntQ2931ss_93_causesplitandok) {
    XSYMBOL(44, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // Takes no argument but the result's address, because the check finds msg and the other
  // variables through the family. It overwrites yRes, so the clause's result has to be judged
  // before this call.
  XSYMBOL(45, VALUECALL)
  XCALL(xCheckFrameOf<xCheckFrame>(yPrdR_z_Q2931ssTypes_00590G_checkfacility, &yV->yRes), -1, 45)
  XSYMBOL(46, DECISION)
  if (xDecisionOf(yV->yRes, &ySrtR_z_IntQ2931ss_9_checkresulttype) != z_IntQ2931ss_90_ok) {
    XSYMBOL(47, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // A null pid here means that the clause and the check left it as symbol 41 set it; such a
  // FACILITY is handed to the GFP partner's side.
  XSYMBOL(48, DECISION)
  if (xDecision(xIsNull(yV->pid))) {
    // The process passes its own PId as the coordination. A reject for a refused component thus
    // comes back as a facility_req and is encoded and sent by the transition at 52. The frame
    // holds a copy of msg.
    XSYMBOL(49, CALL)
    XCALL(yFrame_z_Q2931ssTypes_0M_processfacilityind(yV->msg, yV->gfpPartner, VarP->Self), -1, 49)
    XSYMBOL(50, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  // A FACILITY for which pid has been set is not passed on.
  XSYMBOL(51, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // --- Facility to send (Established, facility_req(msg)).
  XINPUT(yE_Facility)
  xTakeParam<yPDef_z_AppQ2931ssInterface_1A_facility_req>(VarP, &yV->msg, yMSG, "msg := ");
  // The caller supplies a complete message, so it is encoded as it came, without the checks that a
  // received one goes through.
  XSYMBOL(53, VALUECALL)
  XCALL(yEncodeCall(yV->msg, &yV->yOut), -1, 53)
  XSYMBOL(54, OUTPUT)
  ySendOctets(VarP, yV);
  XSYMBOL(55, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // --- GFP requests to send (Established, gfp_invoke_req(gfpinv),
  // gfp_result_req(gfpres), gfp_error_req(gfperr), gfp_reject_req(gfprej)).
  XINPUT(yE_GfpInvoke)
  xTakeParam<yPDef_z_AppQ2931ssInterface_16_gfp_invoke_req>(
      VarP, &yV->gfpinv, ySrtR_z_GFPAPDU_0L_gfpinvokemessage, "gfpinv := ");
  // Builds the FACILITY from gfpinv directly in msg, the variable that also holds received
  // messages. Sharing it works because each transition that reads msg fills it first.
  XSYMBOL(57, VALUECALL)
  XCALL(xProcessGFPCall(yPrdR_z_Q2931ssTypes_0J_processgfpinvoke, &yV->gfpinv,
                        ySrtR_z_GFPAPDU_0L_gfpinvokemessage, &yV->msg),
        -1, 57)
  XSYMBOL(58, TASK)
  yTracedMsg(yV);
  // From here the steps match those for facility_req: encode msg into yOut, send yOut, stay in
  // Established.
  XSYMBOL(59, VALUECALL)
  XCALL(yEncodeCall(yV->msg, &yV->yOut), -1, 59)
  XSYMBOL(60, OUTPUT)
  ySendOctets(VarP, yV);
  XSYMBOL(61, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  XINPUT(yE_GfpResult)
  xTakeParam<yPDef_z_AppQ2931ssInterface_17_gfp_result_req>(
      VarP, &yV->gfpres, ySrtR_z_GFPAPDU_0M_gfpresultmessage, "gfpres := ");
  // The procedure, the variable and the sort have to belong together: the call takes them as
  // separate arguments, here all three for the result message.
  XSYMBOL(63, VALUECALL)
  XCALL(xProcessGFPCall(yPrdR_z_Q2931ssTypes_0I_processgfpresult, &yV->gfpres,
                        ySrtR_z_GFPAPDU_0M_gfpresultmessage, &yV->msg),
        -1, 63)
  XSYMBOL(64, TASK)
  yTracedMsg(yV);
  XSYMBOL(65, VALUECALL)
  XCALL(yEncodeCall(yV->msg, &yV->yOut), -1, 65)
  XSYMBOL(66, OUTPUT)
  ySendOctets(VarP, yV);
  XSYMBOL(67, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  XINPUT(yE_GfpError)
  xTakeParam<yPDef_z_AppQ2931ssInterface_18_gfp_error_req>(
      VarP, &yV->gfperr, ySrtR_z_GFPAPDU_0N_gfperrormessage, "gfperr := ");
  XSYMBOL(69, VALUECALL)
  XCALL(xProcessGFPCall(yPrdR_z_Q2931ssTypes_0L_processgfperror, &yV->gfperr,
                        ySrtR_z_GFPAPDU_0N_gfperrormessage, &yV->msg),
        -1, 69)
  XSYMBOL(70, TASK)
  yTracedMsg(yV);
  // The encoder may run only after the value call has filled msg; in the other order it would
  // encode the previous message.
  XSYMBOL(71, VALUECALL)
  XCALL(yEncodeCall(yV->msg, &yV->yOut), -1, 71)
  XSYMBOL(72, OUTPUT)
  ySendOctets(VarP, yV);
  XSYMBOL(73, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  XINPUT(yE_GfpReject)
  xTakeParam<yPDef_z_AppQ2931ssInterface_19_gfp_reject_req>(
      VarP, &yV->gfprej, ySrtR_z_GFPAPDU_0O_gfprejectmessage, "gfprej := ");
  XSYMBOL(75, VALUECALL)
  XCALL(xProcessGFPCall(yPrdR_z_Q2931ssTypes_0K_processgfpreject, &yV->gfprej,
                        ySrtR_z_GFPAPDU_0O_gfprejectmessage, &yV->msg),
        -1, 75)
  XSYMBOL(76, TASK)
  yTracedMsg(yV);
  // The reject leaves by the same path as the other three requests, so they share yOut and the
  // receiver uniPartner.
  XSYMBOL(77, VALUECALL)
  XCALL(yEncodeCall(yV->msg, &yV->yOut), -1, 77)
  XSYMBOL(78, OUTPUT)
  ySendOctets(VarP, yV);
  XSYMBOL(79, NEXTSTATE)
  XNEXTSTATE(yEstablished);
  YPAD_END
}

// ---------------------------------------------------------------------------
// CoordControl_PT of Q2932_BT.

namespace {
// The state table passes this number to a body shared with 0042P, so it has to be the number of
// the input symbol in that body.
enum : int32_t { yControl_Init = 2 };
} // namespace
// The shared body also sets the next state, so this number has to agree with the one used there.
enum { z_Q2931ssTypes_005A_coordcontrol_pt_Idle = 1 };
YSTATE(z_Q2931ssTypes_005A_coordcontrol_pt, Idle,
       xInput(ySigR_z_AdmQ2931ssInterface_0_init_q2931ss_req, yControl_Init))
YPROCESS(z_Q2931ssTypes_005A_coordcontrol_pt, "CoordControl_PT", yQ2932,
         yVDef_z_Q2931ssTypes_0042P_coordcontrol_pt, yPAD_z_Q2931ssTypes_0042P_coordcontrol_pt,
         YSTATES(yStaR_z_Q2931ssTypes_005A_coordcontrol_pt_Idle), {.IsType = true})
YSTARTUP(z_Q2931ssTypes_005A_coordcontrol_pt_startup, "-", yBloR_z_Q2931ssTypes_005_q2932_bt,
         xSignalRecord<>)

// ---------------------------------------------------------------------------
// Nodes.

namespace {
// Lists just cr and the result, although the frame also has room for a pid: this clause does not
// read it.
std::array yPars_eGFP = {YPARAMETER(yPrdR_z_Q2931ssTypes_00590C_n_5_6_3_2_egfp, "cr", yVDef_yClause,
                                    cr, ySrtR_z_AppQ2931ss_01_callreference),
                         YINOUT(yPrdR_z_Q2931ssTypes_00590C_n_5_6_3_2_egfp, "ProcedureResult!",
                                yVDef_yClause, Result, ySrtR_z_IntQ2931ss_9_checkresulttype)};
// Here pid is a plain value parameter, bound to the frame's copy.
std::array yPars_aGFP = {YPARAMETER(yPrdR_z_Q2931ssTypes_00590B_n_5_6_3_2_agfp, "cr", yVDef_yClause,
                                    cr, ySrtR_z_AppQ2931ss_01_callreference),
                         YPARAMETER(yPrdR_z_Q2931ssTypes_00590B_n_5_6_3_2_agfp, "pid",
                                    yVDef_yClause, pid, xSrtR_SDL_PId),
                         YINOUT(yPrdR_z_Q2931ssTypes_00590B_n_5_6_3_2_agfp, "ProcedureResult!",
                                yVDef_yClause, Result, ySrtR_z_IntQ2931ss_9_checkresulttype)};
// The same model name pid is bound to pidInOut instead, the pointer through which the clause can
// change the process variable.
std::array yPars_gfpGFP = {YPARAMETER(yPrdR_z_Q2931ssTypes_00590D_gfp_1_9_1_4gfp, "cr",
                                      yVDef_yClause, cr, ySrtR_z_AppQ2931ss_01_callreference),
                           YINOUT(yPrdR_z_Q2931ssTypes_00590D_gfp_1_9_1_4gfp, "pid", yVDef_yClause,
                                  pidInOut, xSrtR_SDL_PId),
                           YINOUT(yPrdR_z_Q2931ssTypes_00590D_gfp_1_9_1_4gfp, "ProcedureResult!",
                                  yVDef_yClause, Result, ySrtR_z_IntQ2931ss_9_checkresulttype)};
#define yCR_SORT ySrtR_z_IntQ2931ss_9_checkresulttype
std::array yPars_merge = {
    YPARAMETER(yPrdR_z_Q2931ssTypes_00590E_mergecheckresult, "check1",
               yVDef_z_Q2931ssTypes_0042R1_mergecheckresult, check1, yCR_SORT),
    YPARAMETER(yPrdR_z_Q2931ssTypes_00590E_mergecheckresult, "check2",
               yVDef_z_Q2931ssTypes_0042R1_mergecheckresult, check2, yCR_SORT),
    YINOUT(yPrdR_z_Q2931ssTypes_00590E_mergecheckresult, "ProcedureResult!",
           yVDef_z_Q2931ssTypes_0042R1_mergecheckresult, Result, yCR_SORT)};
// cv is a local variable of the procedure and not a parameter, hence the different macro.
std::array yPars_unexpected = {
    YPARAMETER(yPrdR_z_Q2931ssTypes_00590F_unexpectedpara, "ies",
               yVDef_z_Q2931ssTypes_0042R3_unexpectedpara, ies, ySrtR_z_IntQ2931ss_4_ieerrorstruct),
    YPARAMETER(yPrdR_z_Q2931ssTypes_00590F_unexpectedpara, "known",
               yVDef_z_Q2931ssTypes_0042R3_unexpectedpara, known, xSrtR_SDL_Boolean),
    YINOUT(yPrdR_z_Q2931ssTypes_00590F_unexpectedpara, "ProcedureResult!",
           yVDef_z_Q2931ssTypes_0042R3_unexpectedpara, Result, yCR_SORT),
    YVARIABLE(yPrdR_z_Q2931ssTypes_00590F_unexpectedpara, "cv",
              yVDef_z_Q2931ssTypes_0042R3_unexpectedpara, cv, ySrtR_z_AppQ2931ss_2J_causevalue)};
#undef yCR_SORT
// Stores addresses of the array's elements, so the array has to live as long as the list; the
// callers pass arrays with static storage or their own references to them.
template <size_t N>
void yAppend(std::vector<xIdNode> &L, std::array<xVarIdStruct, N> &Vars) {
  for (xVarIdStruct &V : Vars) L.push_back(&V.Id);
}
std::vector<xIdNode> &yGFPNodes() {
  // Built once, on the first call, and kept for the life of the program. Each procedure is
  // followed directly by its own parameters, so the order of these steps is the order of the
  // nodes.
  static std::vector<xIdNode> L = [] {
    std::vector<xIdNode> R = {&yGFP.Id, &ySigR_z_Q2931ssTypes_0059_coord_pt_startup.Id,
                              &yPrdR_z_Q2931ssTypes_005909_q2931ssencodegfp.Id,
                              &yPrdR_z_Q2931ssTypes_00590A_q2931ssdecodegfp.Id};
    R.push_back(&yPrdR_z_Q2931ssTypes_00590B_n_5_6_3_2_agfp.Id);
    yAppend(R, yPars_aGFP);
    R.push_back(&yPrdR_z_Q2931ssTypes_00590C_n_5_6_3_2_egfp.Id);
    yAppend(R, yPars_eGFP);
    R.push_back(&yPrdR_z_Q2931ssTypes_00590D_gfp_1_9_1_4gfp.Id);
    yAppend(R, yPars_gfpGFP);
    R.push_back(&yPrdR_z_Q2931ssTypes_00590E_mergecheckresult.Id);
    yAppend(R, yPars_merge);
    R.push_back(&yPrdR_z_Q2931ssTypes_00590F_unexpectedpara.Id);
    yAppend(R, yPars_unexpected);
    // Copies the node pointers of the checker's own list. Its Count is read at this moment, so
    // that list has to be initialised before this function first runs.
    for (size_t I = 0; I < yTree_z_Q2931ssTypes_00590G_checkfacility.Count; ++I)
      R.push_back(yTree_z_Q2931ssTypes_00590G_checkfacility.Nodes[I]);
    R.push_back(&ySigR_z_Q2931ssTypes_0059_t309.Id);
    for (xStateIdStruct *S :
         {&yStaR_z_Q2931ssTypes_0059_coord_pt_Idle, &yStaR_z_Q2931ssTypes_0059_coord_pt_Established,
          &yStaR_z_Q2931ssTypes_0059_coord_pt_AwaitEstablish,
          &yStaR_z_Q2931ssTypes_0059_coord_pt_Unconnected})
      R.push_back(&S->Id);
    yAppend(R, yVars_GFP);
    return R;
  }();
  return L;
}
using yControl = yVDef_z_Q2931ssTypes_0042P_coordcontrol_pt;
#define yCONTROL yPrsR_z_Q2931ssTypes_005A_coordcontrol_pt
// The names and fields are those of the frame type shared with 0042P, because the body works on
// that frame.
std::array yVars_Control = {
    YVARIABLE(yCONTROL, "saalpartner", yControl, saalpartner, xSrtR_SDL_PId),
    YVARIABLE(yCONTROL, "config", yControl, config, ySrtR_z_AdmQ2931ss_2_inittrunkconfig)};
std::vector<xIdNode> &yControlNodes() {
  // The same pattern as yGFPNodes: one static list, filled on first use and handed out by
  // reference.
  static std::vector<xIdNode> L = [] {
    std::vector<xIdNode> R = {&yCONTROL.Id, &ySigR_z_Q2931ssTypes_005A_coordcontrol_pt_startup.Id,
                              &yStaR_z_Q2931ssTypes_005A_coordcontrol_pt_Idle.Id};
    yAppend(R, yVars_Control);
    return R;
  }();
  return L;
}
} // namespace

// Keeps the vector's data pointer and size as they are now. Nothing may be added to the vector
// later, since growth could move the elements and leave this pointer behind.
const xNodeList yTree_z_Q2931ssTypes_0059_coord_pt = {yGFPNodes().data(), yGFPNodes().size()};
// Both calls return the same static vector, so the pointer and the count belong together.
const xNodeList yTree_z_Q2931ssTypes_005A_coordcontrol_pt = {yControlNodes().data(),
                                                             yControlNodes().size()};
