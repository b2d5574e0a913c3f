// OutgoingCallControl_PT: the state table of its own inputs, its procedures
// (createOPC and the redefinitions of gen2Loc, destroySelf and resetTimers)
// and its body.
#include "q2971/types/outgoingcallcontrol.h"

#include "q2971/types/callcontrolchecks.h"
#include "q2971/types/ccsubtypes.h"

// The transitions, by the numbers of their input symbols.
namespace {
// Runs a call set up by a user as an SDL process that refines CallControl_PT. The state table
// turns a signal and the current state into one of the numbers below, the body jumps to the input
// with that number, and what the table leaves at 0 goes to the supertype. Messages are stored in
// the call control's record, converted to the general form for the checks, and then sent on to the
// party controls, the coordination or the partner. createOPC must have entered a party before a
// message can be addressed to it by endpoint reference. The working values res, yGen and outgen
// are shared by the body and its procedures, so each step relies on what the one before left
// there.
enum {
  yT_SETUPind = 1,
  yT_call_proceeding_req = 2,
  yT_release_complete_req = 3,
  yT_alerting_req = 4,
  yT_connect_req_ocp = 5,
  yT_connect_req_cd = 6,
  yT_CONNECT_ACKNOWLEDGEind = 7,
  yT_ADD_PARTYind = 8,
  yT_party_alerting_req = 9,
  yT_add_party_reject_req = 10,
  yT_add_party_acknowledge_req = 11
};
} // namespace

// ---------------------------------------------------------------------------
// The states: the inputs taken here, every other one CallControl_PT's.

YSTATE_COLUMNS(z_Q2971Types_00022F_outgoingcallcontrol_pt, CallDelivered, CallReceived,
               ConnectRequest, ActiveState, OutgoingCallProceeding, IncomingCallProceeding,
               CallInitiated, CallPresent, ReleaseIndication, ReleaseRequest, NullState,
               CallDeliverd)
namespace {
// A cell is the number of the transition to run, and 0 leaves the signal to CallControl_PT. The
// cells follow the order given to YSTATE_COLUMNS, so a new state needs its column in the same
// place in every row. For example connect_req gives 5 in OutgoingCallProceeding, 6 in
// CallDelivered and 0 elsewhere.
constexpr yStateRow_z_Q2971Types_00022F_outgoingcallcontrol_pt yStateTable[] = {
    // clang-format off
    //                                                   CD  CR CoR Act OCP ICP  CI  CP RIn RRq Nul CDd
    {&ySigR_z_Q2971Types_000201_setupind,               { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  0}},
    {&ySigR_z_Q2971Interface_1Q_call_proceeding_req,    { 0,  0,  0,  0,  0,  0,  2,  0,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Interface_1V_release_complete_req,   { 0,  0,  0,  0,  0,  0,  3,  0,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Interface_1R_alerting_req,           { 0,  0,  0,  0,  4,  0,  0,  0,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Interface_1S_connect_req,            { 6,  0,  0,  0,  5,  0,  0,  0,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Types_000209_connect_acknowledgeind, { 0,  0,  0,  7,  0,  0,  0,  0,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Types_00020S_add_partyind,           { 8,  0,  0,  8,  0,  0,  0,  0,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Interface_23_party_alerting_req,     { 9,  0,  0,  9,  0,  0,  0,  0,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Interface_21_add_party_reject_req,   {10,  0,  0, 10,  0,  0,  0,  0,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Interface_22_add_party_acknowledge_req, {11,  0,  0, 11,  0,  0,  0,  0,  0,  0,  0,  0}},
    // clang-format on
};
} // namespace

// Ties a state to the supertype's state of the same name, with the table above as the source of
// its inputs.
#define ySTATE_(State)                                                                             \
  YSTATE_REDEFINED(z_Q2971Types_00022F_outgoingcallcontrol_pt, z_Q2971Types_00022K_callcontrol_pt, \
                   State, xInputsFrom<yStateTable>)
// CallDelivered and CallDeliverd are two distinct states. The column of the second is all 0, so it
// takes nothing here and acts just as in CallControl_PT.
ySTATE_(CallDelivered)
ySTATE_(CallReceived)
ySTATE_(ConnectRequest)
ySTATE_(ActiveState)
ySTATE_(OutgoingCallProceeding)
ySTATE_(IncomingCallProceeding)
ySTATE_(CallInitiated)
ySTATE_(CallPresent)
ySTATE_(ReleaseIndication)
ySTATE_(ReleaseRequest)
ySTATE_(NullState)
ySTATE_(CallDeliverd)
#undef ySTATE_
YSTATE_ASTERISK_REFINES(z_Q2971Types_00022F_outgoingcallcontrol_pt,
                        z_Q2971Types_00022K_callcontrol_pt)

namespace {
using namespace yccsub;
} // namespace

// ---------------------------------------------------------------------------
// The procedures.

namespace {
// gen and Result are the parameters, er and es the locals. gen must outlive the wait for the
// party's reply, because the status branch copies it into outgen afterwards.
struct yCreateFrame {
  xPrdStruct Head;
  yGen gen;
  xQResult *Result;
  yER er;
  z_Q2971Interface_4A_es_ie es;
};
// createOPC: the party control of the endpoint reference of gen. A new one
// is created and entered (OK); for one that exists its state is asked: P2
// gives Ignore, any other state StatusAndIgnore with outgen the message,
// cause no101 and that state.
YPRD_FUNCTION(yPRD_createOPC) {
  // The outcome goes to the caller through Result, and outgen is changed only on the way to
  // StatusAndIgnore. The lookup overwrites the call control's shared PId, so callers must not keep
  // a value there across the call.
  YPRD_BEGIN(yCreateFrame)
  XSYMBOL(1, TASK)
  yPrdVarP->er = yPrdVarP->gen.endpoint_reference;
  // A null PId after the lookup is taken to mean that no party is entered under this endpoint
  // reference.
  XSYMBOL(2, TASK)
  ySet(&yQCC(VarP)->PId, yCCPartyOf(VarP, yPrdVarP->er), "PId := ", &xSrtR_SDL_PId);
  XSYMBOL(3, DECISION)
  if (xDecision(yIsNull(yQCC(VarP)->PId))) {
    XSYMBOL(4, CREATE)
    {
      yQCallControl *C = yQCC(VarP);
      xPrsIdNode Set = xProcessSetIn(VarP, "OutgoingPartyControl");
      auto *S = xStartUpOf<yPDef_z_Q2971Types_00022I_partycontrol_pt>(VarP, Set);
      // The parameters are filled in only if a start-up record was obtained, while the create
      // itself is carried out in both cases.
      if (S != nullptr) {
        // The order is fixed by the start-up record of the party control: trunk, partner,
        // coordination, this call control as the owner, and the party's endpoint reference.
        S->Param1 = C->trunknr;
        S->Param2 = C->partner;
        S->Param3 = C->Coord;
        S->Param4 = VarP->Self;
        S->Param5 = yPrdVarP->er;
      }
      xCreate(VarP, Set, S);
    }
    // Offspring names the instance created last, so this entry must directly follow the create.
    // Another create in between would register the wrong process under er.
    XSYMBOL(5, TASK)
    *yAddr_z_Q2971Types_000220_ertopid(&yQCC(VarP)->partyDict, yPrdVarP->er) = VarP->Offspring;
    // maxer keeps the highest endpoint reference entered so far: with maxer 3, a party 5 raises it
    // to 5 and a party 2 leaves it at 3.
    XSYMBOL(6, DECISION)
    if (xDecision(yPrdVarP->er > yQCC(VarP)->maxer)) {
      XSYMBOL(7, TASK)
      ySet(&yQCC(VarP)->maxer, yPrdVarP->er, "maxer := ", yERSort);
    }
    XSYMBOL(8, RETURN)
    *yPrdVarP->Result = yOK;
    XRETURN;
  }
  // The procedure pauses here until the party replies. Param1 belongs to the reply, so it can be
  // read only after the wait.
  XSYMBOL(9, RPC)
  xOutput(xRemoteCallTo<yPDef_pCALL_z_Q2971Types_00022M_whatpartystate>(
      VarP, yQCC(VarP)->PId, ySigR_pCALL_z_Q2971Types_00022M_whatpartystate));
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_00022M_whatpartystate, 10)
  yPrdVarP->es = xSignalParams<yPDef_pREPLY_z_Q2971Types_00022M_whatpartystate>(VarP)->Param1;
  // With Ignore outgen stays untouched, and the ADD PARTY transition then sends nothing and keeps
  // its state.
  XSYMBOL(11, DECISION)
  if (xDecision(yPrdVarP->es == z_Q2971Interface_4A2_p2)) {
    XSYMBOL(12, RETURN)
    *yPrdVarP->Result = yIgnore;
    XRETURN;
  }
  // The whole message is copied first, since a later copy would overwrite cause and es. cs is not
  // set here; the ADD PARTY transition adds it before it converts outgen to a STATUS.
  XSYMBOL(13, TASK)
  ySet(&yOutgen(VarP), yPrdVarP->gen, "outgen := ", yGenSort);
  XSYMBOL(14, TASK)
  yOutgen(VarP).cause = z_Q2971Interface_48T_no101;
  XSYMBOL(15, TASK)
  yOutgen(VarP).es = yPrdVarP->es;
  // The two fields were written directly, so the finished outgen is reported once, after both.
  xAssigned("outgen := ", &yOutgen(VarP), yGenSort);
  XSYMBOL(16, RETURN)
  *yPrdVarP->Result = yStatusAndIgnore;
  XRETURN;
  YPRD_END
}

// gen2Loc: the Location of a message on the outgoing network side of the
// call's trunk.
YPRD_FUNCTION(yPRD_gen2Loc) {
  // The default value has to come first, because it covers the whole Location and would wipe
  // fields set before it.
  YPRD_BEGIN(xQLocFrame)
  XSYMBOL(1, TASK)
  yDef_z_Q2971Interface_4H_location(&yPrdVarP->loc);
  XSYMBOL(2, TASK)
  yPrdVarP->loc.sigid = yPrdVarP->gen.sigid;
  yPrdVarP->loc.cr = yPrdVarP->gen.call_reference;
  yPrdVarP->loc.er = yPrdVarP->gen.endpoint_reference;
  XSYMBOL(3, TASK)
  yPrdVarP->loc.locside = z_Q2971Interface_4D6_network_protocol_outgoing;
  // The trunk comes from the call control and not from the message, which supplies just the signal
  // id and the two references.
  XSYMBOL(4, TASK)
  yPrdVarP->loc.trunknr = yQCC(VarP)->trunknr;
  XSYMBOL(5, RETURN)
  *yPrdVarP->Result = yPrdVarP->loc;
  XRETURN;
  YPRD_END
}

// destroySelf: delete_occ_req(callcr) to Coord, then kill_party to every
// registered party.
void yDeleteOCC(xPrsNode VarP) {
  // callcr was stored from the SETUP and tells the coordination which call is ending, so it must
  // be set before any path that reaches destroySelf.
  auto *S = xGetSignalOf<yPDef_z_Q2971Interface_32_delete_occ_req>(
      &ySigR_z_Q2971Interface_32_delete_occ_req, yQCC(VarP)->Coord, VarP->Self);
  S->Param1 = yQCC(VarP)->callcr;
  xOutput(S);
}
// The template holds the part common to the call controls, and its argument is the step particular
// to this type.
constexpr auto yPRD_destroySelf = yDestroySelf<yDeleteOCC>;

// resetTimers: T308, then T322.
YPRD_FUNCTION(yPRD_resetTimers) {
  // The frame is the one of the redefined procedure, as no parameters or locals are added.
  YPRD_BEGIN(yVDef_z_Q2971Types_00022K14_resettimers)
  XSYMBOL(1, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2971Types_00022K1_t308);
  XSYMBOL(2, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2971Types_00022K2_t322);
  XSYMBOL(3, RETURN)
  XRETURN;
  YPRD_END
}
} // namespace

// createOPC is new in this type and names no Super. The three procedures after it each name the
// one they redefine.
YPROCEDURE(z_Q2971Types_00022F0_createopc, "createOPC",
           yPrsR_z_Q2971Types_00022F_outgoingcallcontrol_pt, yCreateFrame, yPRD_createOPC, {})
YPROCEDURE(z_Q2971Types_00022F1_gen2loc, "gen2Loc",
           yPrsR_z_Q2971Types_00022F_outgoingcallcontrol_pt, xQLocFrame, yPRD_gen2Loc,
           {.Super = &yPrdR_z_Q2971Types_00022G0_gen2loc})
YPROCEDURE(z_Q2971Types_00022F2_destroyself, "destroySelf",
           yPrsR_z_Q2971Types_00022F_outgoingcallcontrol_pt, yDestroyFrame, yPRD_destroySelf,
           {.Super = &yPrdR_z_Q2971Types_00022K0W_destroyself})
YPROCEDURE(z_Q2971Types_00022F3_resettimers, "resetTimers",
           yPrsR_z_Q2971Types_00022F_outgoingcallcontrol_pt,
           yVDef_z_Q2971Types_00022K14_resettimers, yPRD_resetTimers,
           {.Super = &yPrdR_z_Q2971Types_00022K14_resettimers})

namespace {
// Result is kept as a pointer and written when the procedure returns, possibly after a wait, so it
// must point to lasting storage. The body passes res in the process record.
xPrdNode yFrame_createOPC(const yGen &Gen, xQResult *Result) {
  auto *F = xGetPrdOf<yCreateFrame>(&yPrdR_z_Q2971Types_00022F0_createopc);
  F->gen = Gen;
  F->Result = Result;
  return &F->Head;
}
} // namespace

// createOPC is absent because it redefines nothing; the body calls it through its own frame.
xPrdIdNode yVirtuals_OutgoingCallControl[] = {&yPrdR_z_Q2971Types_00022F1_gen2loc,
                                              &yPrdR_z_Q2971Types_00022F2_destroyself,
                                              &yPrdR_z_Q2971Types_00022F3_resettimers, nullptr};
YPROCESS(z_Q2971Types_00022F_outgoingcallcontrol_pt, "OutgoingCallControl_PT",
         yBloR_z_Q2971Types_0002_q2971net_bt, yQOutgoingCall,
         yPAD_z_Q2971Types_00022F_outgoingcallcontrol_pt, yQOUTGOINGCALL_STATES,
         {.Super = &yPrsR_z_Q2971Types_00022K_callcontrol_pt,
          .Virtuals = yVirtuals_OutgoingCallControl,
          .IsType = true})
YSTARTUP(z_Q2971Types_00022F_outgoingcallcontrol_pt, "-", yBloR_z_Q2971Types_0002_q2971net_bt,
         yPDef_z_Q2971Types_00022K_callcontrol_pt)

// ---------------------------------------------------------------------------
// The body. yC is the call control's record, yG outgen.

#define yV yVarP
#define yC yVarP->Super
#define yG yVarP->Super.Super.outgen
#define yST(S) z_Q2971Types_00022K_callcontrol_pt_##S
#define yDECISION_ERROR(Value, Sort) \
  do {                               \
    xDecisionError(Value, Sort);     \
    goto yl_suspend;                 \
  } while (0)

YPAD_FUNCTION(yPAD_z_Q2971Types_00022F_outgoingcallcontrol_pt) {
  // Called procedures can wait, so values needed after a call are kept in the process record and
  // not in C++ locals. The last argument of each XCALL repeats the number of its symbol, and the
  // two must be changed together.
  YPAD_BEGIN(yQOutgoingCall)

  // The start transition is CallControl_PT's.
  XSTART_SUPER(yPrsR_z_Q2971Types_00022K_callcontrol_pt);

  // --- The user's SETUP ------------------------------------------------------

  XINPUT(yT_SETUPind)
  XSYMBOL(12, TASK)
  yTake(VarP, &yC.setupvar, "setupvar := ", &ySrtR_z_Q2971Interface_3T_setupmsg);
  // callcr and caller are stored before the first check, because the refusing paths already need
  // callcr in destroySelf, and a later RELEASE COMPLETE is addressed with caller.
  ySet(&yC.callcr, yC.setupvar.call_reference, "callcr := ", &ySrtR_z_Q2971Interface_4L_cr_ie);
  ySet(&yC.caller, yC.setupvar.endpoint_reference, "caller := ", yERSort);
  XSYMBOL(13, VALUECALL)
  XCALL(yConvert(yC.setupvar, &yC.yGen), -1, 13)
  XSYMBOL(14, CALL)
  XCALL(yFrame_checkMsg(yC.yGen, &yC.res), -1, 14)
  XSYMBOL(15, DECISION)
  yRes(VarP);
  // OK goes on at once and StatusAndOK goes on after a STATUS. ClearCall answers with RELEASE
  // COMPLETE and ends the instance, Ignore ends it silently, and StatusAndIgnore ends it after a
  // STATUS. Any other value is a decision error and suspends the transition.
  if (yC.res == yOK) {
  } else if (yC.res == yStatusAndOK) {
    // The STATUS gives un1 and p2 although cs becomes un1 only at the end of this transition: the
    // SETUP is being accepted despite the report.
    XSYMBOL(16, TASK)
    yOutgenCsEs(VarP, z_Q2971Interface_491_un1, z_Q2971Interface_4A2_p2);
    XSYMBOL(17, VALUECALL)
    XCALL(yConvert(yG, &yC.yStatus), -1, 17)
    XSYMBOL(18, OUTPUT)
    yStatusToCoord(VarP);
  } else if (yC.res == yClearCall) {
    goto yl_refuse;
  } else if (yC.res == yIgnore) {
    goto yl_drop;
  } else if (yC.res == yStatusAndIgnore) {
    // Here the SETUP is dropped, so the STATUS reports un0 and p0, and the instance stops right
    // after it.
    XSYMBOL(19, TASK)
    yOutgenCsEs(VarP, z_Q2971Interface_490_un0, z_Q2971Interface_4A0_p0);
    XSYMBOL(20, VALUECALL)
    XCALL(yConvert(yG, &yC.yStatus), -1, 20)
    XSYMBOL(21, OUTPUT)
    yStatusToCoord(VarP);
    goto yl_drop;
  } else {
    yDECISION_ERROR(yC.res, yResSort);
  }
  XSYMBOL(22, VALUECALL)
  XCALL(yConvert(yC.setupvar, &yC.yGen), -1, 22)
  XSYMBOL(23, CALL)
  XCALL(yFrame_checkER(yC.yGen, &yC.res), -1, 23)
  XSYMBOL(24, DECISION)
  yRes(VarP);
  if (yC.res == yClearCall) goto yl_refuse;
  // For a SETUP this check may give only OK or ClearCall. The ignoring results, which ADD PARTY
  // handles, count as decision errors here.
  if (yC.res != yOK) yDECISION_ERROR(yC.res, yResSort);
  // The party must exist and be entered before the SETUPind below, which is addressed by the same
  // endpoint reference.
  XSYMBOL(25, VALUECALL)
  XCALL(yConvert(yC.setupvar, &yC.yGen), -1, 25)
  XSYMBOL(26, CALL)
  XCALL(yFrame_createOPC(yC.yGen, &yC.res), -1, 26)
  XSYMBOL(27, OUTPUT)
  yToParty(VarP, ySigR_z_Q2971Types_000201_setupind, yC.setupvar.endpoint_reference, yC.setupvar);
  // The location is worked out from the message directly before the output to the partner, as it
  // is for CONNECT ACKNOWLEDGE and RELEASE. Keep such a pair together.
  XSYMBOL(28, VALUECALL)
  XCALL(yConvert(yC.setupvar, &yC.yGen), -1, 28)
  XSYMBOL(29, VALUECALL)
  XCALL(yLocOf(VarP, yC.yGen), -1, 29)
  XSYMBOL(30, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_27_setup_ind, yC.setupvar);
  // cs has to change together with the process state, since later STATUS messages copy it: un1 in
  // CallInitiated, un3 in OutgoingCallProceeding, un4 in CallDelivered, un10 in ActiveState and
  // un12 in ReleaseIndication.
  XSYMBOL(31, TASK)
  ySet(&yC.cs, z_Q2971Interface_491_un1, "cs := ", yCSSort);
  XSYMBOL(32, NEXTSTATE)
  XNEXTSTATE(yST(CallInitiated));

yl_refuse:
  // What is sent is outgen, so the check that gave ClearCall must have filled it. Control then
  // runs on into the ending shared with the dropped SETUP.
  XSYMBOL(33, VALUECALL)
  XCALL(yConvert(yG, &yC.yRelc), -1, 33)
  XSYMBOL(34, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_00020C_release_completereq, yC.yRelc);
yl_drop:
  // destroySelf comes before the stop because it still sends signals from this instance to the
  // coordination and the parties.
  XSYMBOL(35, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 35)
  XSYMBOL(36, STOP)
  XSTOP;

  // --- The access point's answers --------------------------------------------

  XINPUT(yT_call_proceeding_req)
  XSYMBOL(37, TASK)
  yTake(VarP, &yC.procvar, "procvar := ", &ySrtR_z_Q2971Interface_3V_call_proceedingmsg);
  // CALL PROCEEDING goes to the coordination alone; no party control is told, unlike with ALERTING
  // and CONNECT.
  XSYMBOL(38, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_000202_call_proceedingreq, yC.procvar);
  XSYMBOL(39, TASK)
  ySet(&yC.cs, z_Q2971Interface_493_un3, "cs := ", yCSSort);
  XSYMBOL(40, NEXTSTATE)
  XNEXTSTATE(yST(OutgoingCallProceeding));

  XINPUT(yT_release_complete_req)
  XSYMBOL(41, TASK)
  yTake(VarP, &yC.Super.relcvar, "relcvar := ", &ySrtR_z_Q2971Interface_3Q_release_completemsg);
  // The party is found with caller, stored from the SETUP, and not with a field of the RELEASE
  // COMPLETE itself.
  XSYMBOL(42, OUTPUT)
  yToParty(VarP, ySigR_z_Q2971Interface_1V_release_complete_req, yC.caller, yC.Super.relcvar);
  XSYMBOL(43, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_00020C_release_completereq, yC.Super.relcvar);
  // The message to the party must be sent before this call, since destroySelf sends the same party
  // its kill_party.
  XSYMBOL(44, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 44)
  XSYMBOL(45, STOP)
  XSTOP;

  XINPUT(yT_alerting_req)
  XSYMBOL(46, TASK)
  yTake(VarP, &yC.alertvar, "alertvar := ", &ySrtR_z_Q2971Interface_3W_alertingmsg);
  // The party is chosen by the endpoint reference in the message, so that reference must be one
  // createOPC has entered.
  XSYMBOL(47, OUTPUT)
  yToParty(VarP, ySigR_z_Q2971Interface_1R_alerting_req, yC.alertvar.endpoint_reference,
           yC.alertvar);
  XSYMBOL(48, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_000204_alertingreq, yC.alertvar);
  XSYMBOL(49, TASK)
  ySet(&yC.cs, z_Q2971Interface_494_un4, "cs := ", yCSSort);
  XSYMBOL(50, NEXTSTATE)
  XNEXTSTATE(yST(CallDelivered));

  XINPUT(yT_connect_req_ocp)
  XSYMBOL(51, TASK)
  yTake(VarP, &yC.convar, "convar := ", &ySrtR_z_Q2971Interface_3Y_connectmsg);
  XSYMBOL(52, OUTPUT)
  yToParty(VarP, ySigR_z_Q2971Interface_1S_connect_req, yC.convar.endpoint_reference, yC.convar);
  XSYMBOL(53, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_000206_connectreq, yC.convar);
  XSYMBOL(54, TASK)
  ySet(&yC.cs, z_Q2971Interface_49A_un10, "cs := ", yCSSort);
  XSYMBOL(55, NEXTSTATE)
  XNEXTSTATE(yST(ActiveState));

  // The steps are the same as for CONNECT in OutgoingCallProceeding; here the call was already
  // alerting. A change to one of the two transitions normally belongs in the other as well.
  XINPUT(yT_connect_req_cd)
  XSYMBOL(56, TASK)
  yTake(VarP, &yC.convar, "convar := ", &ySrtR_z_Q2971Interface_3Y_connectmsg);
  XSYMBOL(57, OUTPUT)
  yToParty(VarP, ySigR_z_Q2971Interface_1S_connect_req, yC.convar.endpoint_reference, yC.convar);
  XSYMBOL(58, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_000206_connectreq, yC.convar);
  XSYMBOL(59, TASK)
  ySet(&yC.cs, z_Q2971Interface_49A_un10, "cs := ", yCSSort);
  XSYMBOL(60, NEXTSTATE)
  XNEXTSTATE(yST(ActiveState));

  // --- CONNECT ACKNOWLEDGE from the user ------------------------------------

  XINPUT(yT_CONNECT_ACKNOWLEDGEind)
  XSYMBOL(61, TASK)
  yTake(VarP, &yC.conackvar, "conackvar := ", &ySrtR_z_Q2971Interface_3O_connect_acknowledgemsg);
  XSYMBOL(62, VALUECALL)
  XCALL(yConvert(yC.conackvar, &yC.yGen), -1, 62)
  XSYMBOL(63, CALL)
  XCALL(yFrame_checkMsg(yC.yGen, &yC.res), -1, 63)
  XSYMBOL(64, DECISION)
  yRes(VarP);
  if (yC.res == yOK) {
  } else if (yC.res == yStatusAndOK || yC.res == yStatusAndIgnore) {
    // The STATUS concerns the call as a whole, so it carries no party state and no endpoint
    // reference.
    XSYMBOL(65, TASK)
    yOutgenCsEs(VarP, z_Q2971Interface_49A_un10, z_Q2971Interface_4A8_noes);
    ySet(&yG.endpoint_reference, yNoEndpoint, "outgen!endpoint_reference := ", yERSort);
    XSYMBOL(66, VALUECALL)
    XCALL(yConvert(yG, &yC.yStatus), -1, 66)
    XSYMBOL(67, OUTPUT)
    yStatusToCoord(VarP);
    // StatusAndIgnore stops after the STATUS, while StatusAndOK goes on and passes the
    // acknowledgement to the partner.
    if (yC.res == yStatusAndIgnore) {
      XSYMBOL(68, NEXTSTATE)
      XNEXTSTATE(yST(ActiveState));
    }
  } else if (yC.res == yClearCall) {
    goto yl_clear;
  } else if (yC.res == yIgnore) {
    XSYMBOL(69, NEXTSTATE)
    XNEXTSTATE(yST(ActiveState));
  } else {
    yDECISION_ERROR(yC.res, yResSort);
  }
  // The acknowledgement goes to the partner only. Neither a party control nor the coordination
  // gets it, and the call stays active.
  XSYMBOL(70, VALUECALL)
  XCALL(yConvert(yC.conackvar, &yC.yGen), -1, 70)
  XSYMBOL(71, VALUECALL)
  XCALL(yLocOf(VarP, yC.yGen), -1, 71)
  XSYMBOL(72, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_2B_connect_acknowledge_ind, yC.conackvar);
  XSYMBOL(73, NEXTSTATE)
  XNEXTSTATE(yST(ActiveState));

  // --- ADD PARTY from the user -----------------------------------------------

  XINPUT(yT_ADD_PARTYind)
  XSYMBOL(74, TASK)
  yTake(VarP, &yC.addvar, "addvar := ", &ySrtR_z_Q2971Interface_41_add_partymsg);
  XSYMBOL(75, VALUECALL)
  XCALL(yConvert(yC.addvar, &yC.yGen), -1, 75)
  XSYMBOL(76, CALL)
  XCALL(yFrame_checkER(yC.yGen, &yC.res), -1, 76)
  XSYMBOL(77, DECISION)
  yRes(VarP);
  if (yC.res == yOK) {
  } else if (yC.res == yStatusAndIgnore) {
    // ADD PARTY is taken in two states, so cs comes from the call and is not a constant: a call
    // still alerting reports un4, an active one un10.
    XSYMBOL(78, TASK)
    ySet(&yG.es, z_Q2971Interface_4A8_noes, "outgen!es := ", yESSort);
    ySet(&yG.endpoint_reference, yNoEndpoint, "outgen!endpoint_reference := ", yERSort);
    ySet(&yG.cs, yC.cs, "outgen!cs := ", yCSSort);
    XSYMBOL(79, VALUECALL)
    XCALL(yConvert(yG, &yC.yStatus), -1, 79)
    XSYMBOL(80, OUTPUT)
    yStatusToCoord(VarP);
    // VarP->State keeps whichever of CallDelivered and ActiveState the call is in. A fixed state
    // here would, for instance, make an alerting call active.
    XSYMBOL(81, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  } else if (yC.res == yIgnore) {
    XSYMBOL(82, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  } else if (yC.res == yClearCall) {
    goto yl_clear;
  } else {
    yDECISION_ERROR(yC.res, yResSort);
  }
  // createOPC is reached only after checkER gave OK. It decides between a new party and one that
  // already exists, and reuses res for its answer.
  XSYMBOL(83, VALUECALL)
  XCALL(yConvert(yC.addvar, &yC.yGen), -1, 83)
  XSYMBOL(84, CALL)
  XCALL(yFrame_createOPC(yC.yGen, &yC.res), -1, 84)
  XSYMBOL(85, DECISION)
  yRes(VarP);
  if (yC.res == yOK) {
    XSYMBOL(86, OUTPUT)
    yToParty(VarP, ySigR_z_Q2971Types_00020S_add_partyind, yC.addvar.endpoint_reference, yC.addvar);
  } else if (yC.res == yStatusAndIgnore) {
    // createOPC has already put the message, the cause and the party's state into outgen, so only
    // cs is missing. The endpoint reference is kept, because this STATUS is about one party.
    XSYMBOL(87, TASK)
    ySet(&yG.cs, yC.cs, "outgen!cs := ", yCSSort);
    XSYMBOL(88, VALUECALL)
    XCALL(yConvert(yG, &yC.yStatus), -1, 88)
    XSYMBOL(89, OUTPUT)
    yStatusToCoord(VarP);
  } else if (yC.res != yIgnore) {
    // Ignore passes through with no output. ClearCall is not among createOPC's results and would
    // be a decision error.
    yDECISION_ERROR(yC.res, yResSort);
  }
  XSYMBOL(90, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- The access point's answers for added parties -------------------------

  XINPUT(yT_party_alerting_req)
  XSYMBOL(91, TASK)
  yTake(VarP, &yC.palertvar, "palertvar := ", &ySrtR_z_Q2971Interface_42_party_alertingmsg);
  // Answers for an added party go to its party control alone. They concern one party, so cs and
  // the state of the call stay as they are.
  XSYMBOL(92, OUTPUT)
  yToParty(VarP, ySigR_z_Q2971Interface_23_party_alerting_req, yC.palertvar.endpoint_reference,
           yC.palertvar);
  XSYMBOL(93, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(yT_add_party_reject_req)
  XSYMBOL(94, TASK)
  yTake(VarP, &yC.addrejvar, "addrejvar := ", &ySrtR_z_Q2971Interface_44_add_party_rejectmsg);
  XSYMBOL(95, OUTPUT)
  yToParty(VarP, ySigR_z_Q2971Interface_21_add_party_reject_req, yC.addrejvar.endpoint_reference,
           yC.addrejvar);
  XSYMBOL(96, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(yT_add_party_acknowledge_req)
  XSYMBOL(97, TASK)
  yTake(VarP, &yC.addackvar, "addackvar := ", &ySrtR_z_Q2971Interface_43_add_party_acknowledgemsg);
  XSYMBOL(98, OUTPUT)
  yToParty(VarP, ySigR_z_Q2971Interface_22_add_party_acknowledge_req,
           yC.addackvar.endpoint_reference, yC.addackvar);
  XSYMBOL(99, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- The clearing by the network ------------------------------------------

yl_clear:
  // Reached when a check gives ClearCall for CONNECT ACKNOWLEDGE or ADD PARTY, with outgen as the
  // basis of the RELEASE. Removing the endpoint reference makes the message apply to the whole
  // call.
  XSYMBOL(100, TASK)
  ySet(&yG.endpoint_reference, yNoEndpoint, "outgen!endpoint_reference := ", yERSort);
  XSYMBOL(101, VALUECALL)
  XCALL(yConvert(yG, &yC.relvar), -1, 101)
  XSYMBOL(102, VALUECALL)
  XCALL(yLocOf(VarP, yG), -1, 102)
  XSYMBOL(103, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_2C_release_ind, yC.relvar);
  // The parties get their release from the RELEASE just built, so relvar must be complete before
  // this conversion.
  XSYMBOL(104, VALUECALL)
  XCALL(yConvert(yC.relvar, &yC.yGen), -1, 104)
  XSYMBOL(105, CALL)
  XCALL(yFrame_sendPartiesReleaseReq(yC.yGen), -1, 105)
  XSYMBOL(106, TASK)
  ySet(&yC.firstTimeRelease, SDL_True, "firstTimeRelease := ", yBoolSort);
  // The RELEASE and the flag are left for CallControl_PT's transitions, as nothing in this body
  // reads them.
  ySet(&yC.firstTimeRel, yC.relvar, "firstTimeRel := ", &ySrtR_z_Q2971Interface_3P_releasemsg);
  // The reset must come before the set: resetTimers also stops T308 and would cancel the one
  // started next.
  XSYMBOL(107, CALL)
  XCALL(yFrame_resetTimers(VarP), -1, 107)
  XSYMBOL(108, SET)
  yCCSetTimer(VarP, ySigR_z_Q2971Types_00022K1_t308, yCCT308Seconds);
  XSYMBOL(109, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_00020A_releasereq, yC.relvar);
  XSYMBOL(110, TASK)
  ySet(&yC.cs, z_Q2971Interface_49C_un12, "cs := ", yCSSort);
  // This type takes no input in ReleaseIndication, so from here on CallControl_PT finishes the
  // clearing.
  XSYMBOL(111, NEXTSTATE)
  XNEXTSTATE(yST(ReleaseIndication));
  YPAD_END
}

// ---------------------------------------------------------------------------
// The subtree.

namespace {
std::vector<xIdNode> yNodes() {
  std::vector<xIdNode> L = {&yPrsR_z_Q2971Types_00022F_outgoingcallcontrol_pt.Id,
                            &ySigR_z_Q2971Types_00022F_outgoingcallcontrol_pt.Id};
  for (xPrdIdStruct *P :
       {&yPrdR_z_Q2971Types_00022F0_createopc, &yPrdR_z_Q2971Types_00022F1_gen2loc,
        &yPrdR_z_Q2971Types_00022F2_destroyself, &yPrdR_z_Q2971Types_00022F3_resettimers})
    L.push_back(&P->Id);
  // The order is that of the symbol tree and not of the state numbers: the asterisk state stands
  // between ReleaseRequest and NullState.
  for (xStateIdStruct *S :
       {&yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_CallDelivered,
        &yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_CallReceived,
        &yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_ConnectRequest,
        &yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_ActiveState,
        &yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_OutgoingCallProceeding,
        &yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_IncomingCallProceeding,
        &yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_CallInitiated,
        &yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_CallPresent,
        &yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_ReleaseIndication,
        &yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_ReleaseRequest,
        &yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_Asterisk,
        &yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_NullState,
        &yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_CallDeliverd})
    L.push_back(&S->Id);
  return L;
}
} // namespace

const xNodeList yTree_z_Q2971Types_00022F_outgoingcallcontrol_pt = [] {
  // The list refers to the nodes by pointer and length, so the vector must be static to outlive
  // the lambda. It holds 19 nodes: the process type and its signal entry, 4 procedures and 13
  // states.
  static const std::vector<xIdNode> Nodes = yNodes();
  return xNodeList{Nodes.data(), Nodes.size()};
}();
