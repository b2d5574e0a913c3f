// Process type Coord_PT: descriptors, the state tables and the body (the
// link states, the registration and removal of calls, the reset, and the
// dispatch of received messages by the message-type table below), and the
// sort CRToPId of its dispatch table. Its procedures: coordprocs.cpp.
#include "q2931/packages/coord.h"

#include <cstring>
#include <iterator>
#include <vector>

#include "kernel/krnstr.h"

#include "q2931/packages/checkengine.h"
#include "q2931/packages/facilityind.h"
#include "q2931/packages/gfprequests.h"
#include "q2931/packages/q2931decode.h"
#include "q2931/packages/q2931ssencode.h"
#include "q2931/packages/whatusage.h"

#define yQ2931SS yBloR_z_Q2931ssTypes_004_q2931ss_bt
#define yCOORD yPrsR_z_Q2931ssTypes_0042N_coord_pt

// ---------------------------------------------------------------------------
// The dispatch table's sort, local to Coord_PT.

#define YPACKAGE yCOORD
YGARRAY(z_Q2931ssTypes_0042N1F_crtopid, "CRToPId", ySrtR_z_AppQ2931ss_01_callreference,
        xSrtR_SDL_PId)
YGARRAY_FUNCS(z_Q2931ssTypes_0042N1F_crtopid, z_AppQ2931ss_01_callreference, SDL_PId)
#undef YPACKAGE

YSIGNAL(z_Q2931ssTypes_0042N_t309, xTimerEC, "T309", yCOORD, xTimerRecord<>)
YSTARTUP(z_Q2931ssTypes_0042N_coord_pt_startup, "-", yCOORD, yPDef_z_Q2931ssTypes_CoordStartUp)

// ---------------------------------------------------------------------------
// States.

namespace {
using yCR = z_AppQ2931ss_01_callreference;
using yMsg = z_AppQ2931ss_1V_q2931ssmessage;
using yCheck = z_IntQ2931ss_9_checkresulttype;

enum : int32_t {
  yIdle = z_Q2931ssTypes_0042N_coord_pt_Idle,
  yEstablished = z_Q2931ssTypes_0042N_coord_pt_Established,
  yAwaitEstablish = z_Q2931ssTypes_0042N_coord_pt_AwaitEstablish,
  yUnconnected = z_Q2931ssTypes_0042N_coord_pt_Unconnected
};

// Entries: the symbol numbers where the state tables enter the body.
enum : int32_t {
  yE_Initialise = 4,
  yE_LinkReleased = 17,
  yE_PeerReestablished = 21,
  yE_EstablishRequested = 24,
  yE_EstablishConfirmed = 28,
  yE_EstablishFailed = 32,
  yE_LinkUp = 36,
  yE_IncomingCall = 38,
  yE_IncomingRefused = 45,
  yE_OutgoingDeleted = 49,
  yE_IncomingDeleted = 54,
  yE_NoPtmp = 59,
  yE_Reset = 64,
  yE_Received = 77,
  yE_Validated = 85,
  yE_ToSend = 131,
  yE_GfpInvoke = 135,
  yE_GfpResult = 138,
  yE_GfpError = 141,
  yE_GfpReject = 144
};

// The inputs every state has (the diagram's state *).
inline constexpr auto yCoord_Any =
    xItems(xInput(ySigR_z_AppQ2931ssInterface_0J_delete_occ_req, yE_OutgoingDeleted),
           xInput(ySigR_z_AppQ2931ssInterface_0I_delete_icc_req, yE_IncomingDeleted),
           xInput(ySigR_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp, yE_NoPtmp),
           xInput(ySigR_z_AdmQ2931ssInterface_4_reset_q2931ss_req, yE_Reset));
// create_icc_req where it is refused.
inline constexpr auto yCoord_Refuse =
    xItems(xInput(ySigR_z_AppQ2931ssInterface_0F_create_icc_req, yE_IncomingRefused));
#define yVALIDATED(Stem) xInput(ySigR_z_Q2931ssInterface_##Stem, yE_Validated)
#define yTOSEND(Sig) xInput(Sig, yE_ToSend)
inline constexpr auto yCoord_Messages = xItems(
    xInput(ySigR_z_Q2931ssInterface_06_aal_data_ind, yE_Received), yVALIDATED(0B_setup_val_ind),
    yVALIDATED(14_add_party_val_ind), yVALIDATED(18_add_party_reject_val_ind),
    yVALIDATED(16_add_party_acknowledge_val_ind), yVALIDATED(0J_connect_acknowledge_val_ind),
    yVALIDATED(0F_alerting_val_ind), yVALIDATED(0D_call_proceeding_val_ind),
    yVALIDATED(11_party_alerting_val_ind), yVALIDATED(0H_connect_val_ind),
    yVALIDATED(0L_release_val_ind), yVALIDATED(0N_release_complete_val_ind),
    yVALIDATED(1A_drop_party_val_ind), yVALIDATED(1C_drop_party_acknowledge_val_ind),
    yVALIDATED(0R_status_enquiry_val_ind), yVALIDATED(0P_status_val_ind),
    yVALIDATED(0X_notify_val_ind), yVALIDATED(0T_restart_val_ind),
    yVALIDATED(0V_restart_acknowledge_val_ind), yVALIDATED(0Z_facility_val_ind),
    yTOSEND(ySigR_z_Q2931ssTypes_00401_setupreq), yTOSEND(ySigR_z_Q2931ssTypes_0040U_add_partyreq),
    yTOSEND(ySigR_z_Q2931ssTypes_00410_drop_partyreq),
    yTOSEND(ySigR_z_Q2931ssTypes_00412_drop_party_acknowledgereq),
    yTOSEND(ySigR_z_Q2931ssTypes_00409_connect_acknowledgereq),
    yTOSEND(ySigR_z_Q2931ssTypes_0040B_releasereq),
    yTOSEND(ySigR_z_Q2931ssTypes_0040D_release_completereq),
    yTOSEND(ySigR_z_Q2931ssTypes_0040H_status_enquiryreq),
    yTOSEND(ySigR_z_Q2931ssTypes_0040F_statusreq), yTOSEND(ySigR_z_Q2931ssTypes_0040N_notifyreq),
    yTOSEND(ySigR_z_Q2931ssTypes_0040R_facilityreq),
    yTOSEND(ySigR_z_Q2931ssTypes_0040T_party_alertingreq),
    yTOSEND(ySigR_z_Q2931ssTypes_00403_call_proceedingreq),
    yTOSEND(ySigR_z_Q2931ssTypes_00405_alertingreq),
    yTOSEND(ySigR_z_Q2931ssTypes_0040W_add_party_acknowledgereq),
    yTOSEND(ySigR_z_Q2931ssTypes_0040Y_add_party_rejectreq),
    yTOSEND(ySigR_z_Q2931ssTypes_00407_connectreq), yTOSEND(ySigR_z_Q2931ssTypes_0040J_restartreq),
    yTOSEND(ySigR_z_Q2931ssTypes_0040L_restart_acknowledgereq),
    yTOSEND(ySigR_z_AppQ2931ssInterface_1A_facility_req),
    xInput(ySigR_z_AppQ2931ssInterface_16_gfp_invoke_req, yE_GfpInvoke),
    xInput(ySigR_z_AppQ2931ssInterface_17_gfp_result_req, yE_GfpResult),
    xInput(ySigR_z_AppQ2931ssInterface_18_gfp_error_req, yE_GfpError),
    xInput(ySigR_z_AppQ2931ssInterface_19_gfp_reject_req, yE_GfpReject));
#undef yVALIDATED
#undef yTOSEND
} // namespace

// Idle holds everything back but the initialisation and the inputs of *.
YSTATE(z_Q2931ssTypes_0042N_coord_pt, Idle,
       xInput(ySigR_z_AdmQ2931ssInterface_2_init_appq2931ss_notify, yE_Initialise), yCoord_Any,
       yCoord_Refuse, xSaveOthers())
YSTATE(z_Q2931ssTypes_0042N_coord_pt, Established,
       xInput(ySigR_z_Q2931ssInterface_00_aal_establish_ind, yE_PeerReestablished),
       xInput(ySigR_z_Q2931ssInterface_03_aal_release_ind, yE_LinkReleased), yCoord_Messages,
       xInput(ySigR_z_AppQ2931ssInterface_0F_create_icc_req, yE_IncomingCall), yCoord_Any)
YSTATE(z_Q2931ssTypes_0042N_coord_pt, AwaitEstablish,
       xInput(ySigR_z_Q2931ssInterface_02_aal_establish_cnf, yE_EstablishConfirmed),
       xInput(ySigR_z_Q2931ssInterface_03_aal_release_ind, yE_EstablishFailed),
       xInput(ySigR_z_Q2931ssTypes_0042N_t309, yE_EstablishFailed),
       xInput(ySigR_z_Q2931ssTypes_0041A_aal_establishreq, yE_EstablishRequested), yCoord_Refuse,
       yCoord_Any)
YSTATE(z_Q2931ssTypes_0042N_coord_pt, Unconnected,
       xInput(ySigR_z_Q2931ssInterface_00_aal_establish_ind, yE_LinkUp), yCoord_Refuse,
       yCoord_Any)

// ---------------------------------------------------------------------------
// The descriptor, formal parameters and variables.

YPROCESS(z_Q2931ssTypes_0042N_coord_pt, "Coord_PT", yQ2931SS, yCoord,
         yPAD_z_Q2931ssTypes_0042N_coord_pt,
         YSTATES(yStaR_z_Q2931ssTypes_0042N_coord_pt_Idle,
                 yStaR_z_Q2931ssTypes_0042N_coord_pt_Established,
                 yStaR_z_Q2931ssTypes_0042N_coord_pt_AwaitEstablish,
                 yStaR_z_Q2931ssTypes_0042N_coord_pt_Unconnected),
         {.Super = &yPrsR_z_Q2931ssTypes_0042R_msghandler_pt, .IsType = true})

namespace {
using yStartUp = yPDef_z_Q2931ssTypes_CoordStartUp;
std::array yVars_Coord = {
    YFORMAL(yCOORD, "uniPartner", yCoord, uniPartner, xSrtR_SDL_PId, yStartUp, Param1),
    YFORMAL(yCOORD, "config", yCoord, config, ySrtR_z_AdmQ2931ss_2_inittrunkconfig, yStartUp,
            Param2),
    YVARIABLE(yCOORD, "dispatchDict", yCoord, dispatchDict, ySrtR_z_Q2931ssTypes_0042N1F_crtopid),
    YVARIABLE(yCOORD, "dispatchKeys", yCoord, dispatchKeys, ySrtR_z_IntQ2931ss_7_crset),
    YVARIABLE(yCOORD, "appPartner", yCoord, appPartner, xSrtR_SDL_PId),
    YVARIABLE(yCOORD, "gfpPartner", yCoord, gfpPartner, xSrtR_SDL_PId),
    YVARIABLE(yCOORD, "restartInPId", yCoord, restartInPId, xSrtR_SDL_PId),
    YVARIABLE(yCOORD, "restartOutPId", yCoord, restartOutPId, xSrtR_SDL_PId),
    YVARIABLE(yCOORD, "gFPIOPOperation", yCoord, gFPIOPOperation, ySrtR_z_GFPAPDU_08_operationop),
    YVARIABLE(yCOORD, "gFPIOPError", yCoord, gFPIOPError, ySrtR_z_GFPAPDU_09_errorop),
    YVARIABLE(yCOORD, "cr", yCoord, cr, ySrtR_z_AppQ2931ss_01_callreference),
    YVARIABLE(yCOORD, "pid", yCoord, pid, xSrtR_SDL_PId),
    YVARIABLE(yCOORD, "atrunk", yCoord, atrunk, ySrtR_z_AdmQ2931ss_3_trunknumber),
    YVARIABLE(yCOORD, "data", yCoord, data, ySrtR_z_Q2931ss_0_aaldata),
    YVARIABLE(yCOORD, "resetsender", yCoord, resetsender, xSrtR_SDL_PId)};

// ---------------------------------------------------------------------------
// The message-type table: what a received message of each type passes
// before its indication is delivered, and the indication.

enum class yRoute : int8_t {
  Setup,          // e; look up; d; c; createOCC; deliver
  Call,           // e; look up; a; deliver
  Party,          // e; look up; pn; deliver
  ReleaseComplete, // e; look up; b; deliver
  Status,         // look up; createOCC when nobody owns it; deliver
  Restart,        // h; deliver to restartInPId
  RestartAck,     // h_ack; deliver to restartOutPId
  Facility        // look up; gfp_1_9_1_4; checkFacility; deliver or hand on
};
struct yDispatchRow {
  yRoute Route;
  xSignalIdStruct *Indication;
};
// By MessageType literal (its position).
const yDispatchRow yDispatch[] = {
    {yRoute::Call, &ySigR_z_Q2931ssTypes_00406_alertingind},
    {yRoute::Call, &ySigR_z_Q2931ssTypes_00404_call_proceedingind},
    {yRoute::Setup, &ySigR_z_Q2931ssTypes_00402_setupind},
    {yRoute::Call, &ySigR_z_Q2931ssTypes_00408_connectind},
    {yRoute::Call, &ySigR_z_Q2931ssTypes_0040A_connect_acknowledgeind},
    {yRoute::Restart, &ySigR_z_Q2931ssTypes_0040K_restartind},
    {yRoute::Call, &ySigR_z_Q2931ssTypes_0040C_releaseind},
    {yRoute::RestartAck, &ySigR_z_Q2931ssTypes_0040M_restart_acknowledgeind},
    {yRoute::ReleaseComplete, &ySigR_z_Q2931ssTypes_0040E_release_completeind},
    {yRoute::Facility, &ySigR_z_Q2931ssTypes_0040Q_facilityind},
    {yRoute::Call, &ySigR_z_Q2931ssTypes_0040O_notifyind},
    {yRoute::Status, &ySigR_z_Q2931ssTypes_0040I_status_enquiryind},
    {yRoute::Status, &ySigR_z_Q2931ssTypes_0040G_statusind},
    {yRoute::Party, &ySigR_z_Q2931ssTypes_0040V_add_partyind},
    {yRoute::Party, &ySigR_z_Q2931ssTypes_0040X_add_party_acknowledgeind},
    {yRoute::Party, &ySigR_z_Q2931ssTypes_0040Z_add_party_rejectind},
    {yRoute::Party, &ySigR_z_Q2931ssTypes_00411_drop_partyind},
    {yRoute::Party, &ySigR_z_Q2931ssTypes_00413_drop_party_acknowledgeind},
    {yRoute::Party, &ySigR_z_Q2931ssTypes_0040S_party_alertingind},
    {yRoute::Call, &ySigR_z_Q2931ssTypes_0040P_unknownind}};
static_assert(std::size(yDispatch) == z_AppQ2931ss_000J_unknownmsgid + 1);

// The first check of a route, the second, and whether the route has them.
xClause yFirstCheck(yRoute R) {
  return R == yRoute::Restart      ? xClause::n_5_6_3_2_h
         : R == yRoute::RestartAck ? xClause::n_5_6_3_2_h_ack
                                   : xClause::n_5_6_3_2_e;
}
bool yHasFirstCheck(yRoute R) { return R != yRoute::Status && R != yRoute::Facility; }
xClause ySecondCheck(yRoute R) {
  return R == yRoute::Call    ? xClause::n_5_6_3_2_a
         : R == yRoute::Party ? xClause::pn_9_5_3_1
         : R == yRoute::Setup ? xClause::n_5_6_3_2_d
                              : xClause::n_5_6_3_2_b;
}

constexpr z_AppQ2931ss_23_crvalue yDummyCRValue = 8388607;
constexpr yCheck yOk = z_IntQ2931ss_90_ok, yStatusAndIgnore = z_IntQ2931ss_92_statusandignore,
                 yClearCall = z_IntQ2931ss_91_clearcall,
                 yCauseSplit = z_IntQ2931ss_93_causesplitandok;
xSortIdNode const yCheckSort = &ySrtR_z_IntQ2931ss_9_checkresulttype;
xSortIdNode const yMsgSort = &ySrtR_z_AppQ2931ss_1V_q2931ssmessage;
xSortIdNode const yPIdSort = &xSrtR_SDL_PId;

yDispatchRow yRowOf(const yMsg &M) {
  const SDL_Integer T = M.msgType;
  return T >= 0 && T < static_cast<SDL_Integer>(std::size(yDispatch))
             ? yDispatch[T]
             : yDispatch[z_AppQ2931ss_000J_unknownmsgid];
}

// ---------------------------------------------------------------------------
// Outputs.

void ySignal(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To, xIdNode *Via = nullptr) {
  xOutput(xGetSignalOf<xSignalRecord<>>(&Sig, To, VarP->Self), Via);
}
void ySendOctets(xPrsNode VarP, yCoord *V, const z_Q2931ss_0_aaldata &Octets) {
  xSendAALData(VarP, V->uniPartner, Octets);
}
void yIndication(xPrsNode VarP, yCoord *V, xSignalIdStruct &Sig, const SDL_PId &To) {
  auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_Ind>(&Sig, To, VarP->Self);
  yAss_z_IntQ2931ss_6_msgerror(&S->Param1, V->Super.msge, 0);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param2, V->Super.msg, 0);
  xOutput(S);
}
void yTrunkSignal(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To,
                  const z_AppQ2931ss_01_callreference &Cr, z_AdmQ2931ss_3_trunknumber T) {
  auto *S = xGetSignalOf<yPDef_z_AppQ2931ssInterface_0I_delete_icc_req>(&Sig, To, VarP->Self);
  S->Param1 = Cr;
  S->Param2 = T;
  xOutput(S);
}
// The route of the instance's set named Name, as a VIA list.
xIdNode *yVia(xPrsNode VarP, const char *Name, xIdNode (&List)[2]) {
  List[0] = nullptr;
  List[1] = nullptr;
  for (xIdNode *R = VarP->NameNode->ToId; R != nullptr && *R != nullptr; ++R)
    if (strcmp((*R)->Name, Name) == 0) List[0] = *R;
  return List[0] != nullptr ? List : nullptr;
}
void ySetT309(xPrsNode VarP) {
  xSetTimer(xTimerOf<xTimerRecord<>>(VarP, ySigR_z_Q2931ssTypes_0042N_t309),
            SDL_Duration_Lit(100000, 0));
}

// Traced assignments.
void yAssignedPId(const char *Text, SDL_PId *P) { xAssigned(Text, P, yPIdSort); }
void yTakeMessage(xPrsNode VarP, yCoord *V) {
  yAss_z_AppQ2931ss_1V_q2931ssmessage(
      &V->Super.msg, xSignalParams<xSignalRecord<yMsg>>(VarP)->Param1, 0);
  xAssigned("msg := ", &V->Super.msg, yMsgSort);
}
} // namespace

// ---------------------------------------------------------------------------
// The dispatch table's helpers.

bool xIsNull(const SDL_PId &P) { return xEq_SDL_PId_NULL(&P) != SDL_False; }

void xSetGFPIOPError(z_GFPAPDU_09_errorop *E) {
  E->Present = z_GFPAPDU_0Q0_localvalue;
  E->U.localValue = 8888;
  xAssigned("gFPIOPError := ", E, &ySrtR_z_GFPAPDU_09_errorop);
}
void xTakePartners(xPrsNode VarP, SDL_PId *AppPartner, SDL_PId *GfpPartner) {
  auto *S = xSignalParams<yPDef_z_AdmQ2931ssInterface_2_init_appq2931ss_notify>(VarP);
  *AppPartner = S->Param1;
  xAssigned("appPartner := ", AppPartner, &xSrtR_SDL_PId);
  *GfpPartner = S->Param2;
  xAssigned("gfpPartner := ", GfpPartner, &xSrtR_SDL_PId);
}
void xSetGFPIOPOperation(z_GFPAPDU_08_operationop *O) {
  O->Present = z_GFPAPDU_0P0_localvalue;
  O->U.localValue = 8889;
  xAssigned("gFPIOPOperation := ", O, &ySrtR_z_GFPAPDU_08_operationop);
}
xPrdNode xDecodeCall(const z_Q2931ss_0_aaldata &Data, z_IntQ2931ss_6_msgerror *Msge,
                     z_AppQ2931ss_1V_q2931ssmessage *Msg) {
  auto *F = xGetPrdOf<yVDef_z_Q2931ssTypes_0042N15_q2931ssdecode>(
      &yPrdR_z_Q2931ssTypes_0042N15_q2931ssdecode);
  xAss_SDL_Bit_String(&F->data, Data, 0);
  F->msge = Msge;
  F->msg = Msg;
  return &F->Head;
}
void xSendAALData(xPrsNode VarP, const SDL_PId &To, const z_Q2931ss_0_aaldata &Octets) {
  auto *S = xGetSignalOf<yPDef_z_Q2931ssInterface_07_aal_data_req>(
      &ySigR_z_Q2931ssInterface_07_aal_data_req, To, VarP->Self);
  xAss_SDL_Bit_String(&S->Param1, Octets, 0);
  xOutput(S);
}

SDL_PId xDispatchOf(yCoord *V, const z_AppQ2931ss_01_callreference &Cr) {
  return yExtrInner_z_Q2931ssTypes_0042N1F_crtopid(V->dispatchDict, Cr);
}
void xSetDispatch(yCoord *V, const z_AppQ2931ss_01_callreference &Cr, const SDL_PId &Pid) {
  *yAddr_z_Q2931ssTypes_0042N1F_crtopid(&V->dispatchDict, Cr) = Pid;
  xAssigned("dispatchDict := ", &V->dispatchDict, &ySrtR_z_Q2931ssTypes_0042N1F_crtopid);
}
void xAddKey(yCoord *V, const z_AppQ2931ss_01_callreference &Cr) {
  yAss_z_IntQ2931ss_7_crset(&V->dispatchKeys, yIncl_z_IntQ2931ss_7_crset(Cr, V->dispatchKeys), 0);
  xAssigned("dispatchKeys := ", &V->dispatchKeys, &ySrtR_z_IntQ2931ss_7_crset);
}

// ---------------------------------------------------------------------------
// The body.

#define yV yVarP
#define yH yVarP->Super

YPAD_FUNCTION(yPAD_z_Q2931ssTypes_0042N_coord_pt) {
  YPAD_BEGIN(yCoord)
  // The variables' initial values, then the inherited ones.
  yAss_z_Q2931ssTypes_0042N1F_crtopid(&yV->dispatchDict,
                                      yMake_z_Q2931ssTypes_0042N1F_crtopid(xSysD.NullPId), 0);
  yV->dispatchKeys = yEmpty_z_IntQ2931ss_7_crset();
  yV->appPartner = yV->gfpPartner = yV->restartInPId = yV->restartOutPId = xSysD.NullPId;
  yDef_z_GFPAPDU_08_operationop(&yV->gFPIOPOperation);
  yDef_z_GFPAPDU_09_errorop(&yV->gFPIOPError);
  yDef_z_AppQ2931ss_01_callreference(&yV->cr);
  yV->pid = yV->resetsender = xSysD.NullPId;
  yV->atrunk = 0;
  yPAD_z_Q2931ssTypes_0042R_msghandler_pt(VarP);
  XSYMBOL(1, TASK)
  xSetGFPIOPError(&yV->gFPIOPError);
  XSYMBOL(2, TASK)
  xSetGFPIOPOperation(&yV->gFPIOPOperation);
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- Initialise (Idle, init_AppQ2931ss_notify(p1, p2)).
  XINPUT(yE_Initialise)
  XSYMBOL(5, TASK)
  xTakePartners(VarP, &yV->appPartner, &yV->gfpPartner);
  XSYMBOL(6, VALUECALL)
  XCALL(yFrame_createRestartProc(&yV->restartInPId), -1, 6)
  XSYMBOL(7, VALUECALL)
  XCALL(yFrame_createRestartProc(&yV->restartOutPId), -1, 7)
  XSYMBOL(8, TASK)
  xSetDispatch(yV, z_AppQ2931ss_2X_globalcallreferenceinc, yV->restartInPId);
  XSYMBOL(9, TASK)
  xSetDispatch(yV, z_AppQ2931ss_2Y_globalcallreferenceout, yV->restartOutPId);
  XSYMBOL(10, VALUECALL)
  XCALL(yFrame_z_Q2931ssTypes_00400_whatusage(VarP, &yV->yUsage), -1, 10)
  XSYMBOL(11, DECISION)
  yV->yUsage = xDecisionOf(yV->yUsage, &ySrtR_z_IntQ2931ss_B_usagetype);
  if (yV->yUsage == z_IntQ2931ss_B1_userusage) {
    XSYMBOL(12, OUTPUT)
    ySignal(VarP, ySigR_z_Q2931ssInterface_01_aal_establish_req, xSysD.NoReceiver);
    XSYMBOL(13, SET)
    ySetT309(VarP);
    XSYMBOL(14, NEXTSTATE)
    XNEXTSTATE(yAwaitEstablish);
  }
  if (yV->yUsage == z_IntQ2931ss_B2_netsimusage || yV->yUsage == z_IntQ2931ss_B3_usersimusage) {
    XSYMBOL(15, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(16, NEXTSTATE)
  XNEXTSTATE(yUnconnected);

  // --- Link released (Established, AAL_RELEASE_IND).
  XINPUT(yE_LinkReleased)
  XSYMBOL(18, CALL)
  XCALL(yFrame_sendAAL(xAALNotice::ReleaseInd), -1, 18)
  XSYMBOL(19, OUTPUT)
  ySignal(VarP, ySigR_z_Q2931ssInterface_01_aal_establish_req, xSysD.NoReceiver);
  XSYMBOL(20, NEXTSTATE)
  XNEXTSTATE(yAwaitEstablish);

  // --- Peer re-established (Established, AAL_ESTABLISH_IND).
  XINPUT(yE_PeerReestablished)
  XSYMBOL(22, CALL)
  XCALL(yFrame_sendAAL(xAALNotice::EstablishInd), -1, 22)
  XSYMBOL(23, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- Establishment requested (AwaitEstablish, AAL_ESTABLISHreq).
  XINPUT(yE_EstablishRequested)
  XSYMBOL(25, DECISION)
  if (!xDecision(SDL_Active(&ySigR_z_Q2931ssTypes_0042N_t309, VarP))) {
    XSYMBOL(26, SET)
    ySetT309(VarP);
  }
  XSYMBOL(27, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- Establishment confirmed (AwaitEstablish, AAL_ESTABLISH_CNF).
  XINPUT(yE_EstablishConfirmed)
  XSYMBOL(29, RESET)
  xResetTimer(xTimerOf<xTimerRecord<>>(VarP, ySigR_z_Q2931ssTypes_0042N_t309));
  XSYMBOL(30, CALL)
  XCALL(yFrame_sendAAL(xAALNotice::EstablishCnf), -1, 30)
  XSYMBOL(31, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // --- Establishment failed (AwaitEstablish, AAL_RELEASE_IND or T309).
  XINPUT(yE_EstablishFailed)
  XSYMBOL(33, CALL)
  XCALL(yFrame_sendAAL(xAALNotice::EstablishError), -1, 33)
  XSYMBOL(34, OUTPUT) {
    auto *S = xGetSignalOf<yPDef_z_AdmQ2931ssInterface_8_no_aal_connection>(
        &ySigR_z_AdmQ2931ssInterface_8_no_aal_connection, xSysD.NoReceiver, VarP->Self);
    S->Param1 = yV->config.trunkNumber;
    xOutput(S);
  }
  XSYMBOL(35, NEXTSTATE)
  XNEXTSTATE(yUnconnected);

  // --- Link up (Unconnected, AAL_ESTABLISH_IND).
  XINPUT(yE_LinkUp)
  XSYMBOL(37, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // --- Incoming call (Established, create_icc_req(c)).
  XINPUT(yE_IncomingCall)
  XSYMBOL(39, TASK)
  yV->cr = xSignalParams<yPDef_z_AppQ2931ssInterface_0F_create_icc_req>(VarP)->Param1;
  xAssigned("cr := ", &yV->cr, &ySrtR_z_AppQ2931ss_01_callreference);
  XSYMBOL(40, CREATE) {
    xPrsIdNode Set = xProcessSetIn(VarP, "IncomingCallControl");
    auto *S = xStartUpOf<yPDef_z_Q2931ssTypes_CallControlStartUp>(VarP, Set);
    if (S != nullptr) {
      S->Param1 = VarP->Sender;
      S->Param2 = yV->gfpPartner;
      S->Param3 = yV->config;
    }
    xCreate(VarP, Set, S);
  }
  XSYMBOL(41, TASK)
  xSetDispatch(yV, yV->cr, VarP->Offspring);
  XSYMBOL(42, TASK)
  xAddKey(yV, yV->cr);
  XSYMBOL(43, OUTPUT) {
    auto *S = xGetSignalOf<yPDef_z_AppQ2931ssInterface_0G_create_icc_cnf>(
        &ySigR_z_AppQ2931ssInterface_0G_create_icc_cnf, xSysD.NoReceiver, VarP->Self);
    S->Param1 = VarP->Offspring;
    xOutput(S);
  }
  XSYMBOL(44, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- Incoming call refused (create_icc_req(c) in any other state).
  XINPUT(yE_IncomingRefused)
  XSYMBOL(46, TASK)
  yV->cr = xSignalParams<yPDef_z_AppQ2931ssInterface_0F_create_icc_req>(VarP)->Param1;
  xAssigned("cr := ", &yV->cr, &ySrtR_z_AppQ2931ss_01_callreference);
  XSYMBOL(47, OUTPUT)
  ySignal(VarP, ySigR_z_AppQ2931ssInterface_0H_create_icc_rej, VarP->Sender);
  XSYMBOL(48, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- Outgoing call deleted (any state, delete_occ_req(c, t)).
  XINPUT(yE_OutgoingDeleted)
  XSYMBOL(50, TASK) {
    auto *S = xSignalParams<yPDef_z_AppQ2931ssInterface_0J_delete_occ_req>(VarP);
    yV->cr = S->Param1;
    xAssigned("cr := ", &yV->cr, &ySrtR_z_AppQ2931ss_01_callreference);
    yV->config.trunkNumber = S->Param2;
    xAssigned("config := ", &yV->config, &ySrtR_z_AdmQ2931ss_2_inittrunkconfig);
  }
  XSYMBOL(51, OUTPUT)
  yTrunkSignal(VarP, ySigR_z_AppQ2931ssInterface_0J_delete_occ_req, yV->appPartner, yV->cr,
               yV->config.trunkNumber);
  XSYMBOL(52, TASK)
  xSetDispatch(yV, yV->cr, xSysD.NullPId);
  XSYMBOL(53, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- Incoming call deleted (any state, delete_icc_req(c, t)).
  XINPUT(yE_IncomingDeleted)
  XSYMBOL(55, TASK) {
    auto *S = xSignalParams<yPDef_z_AppQ2931ssInterface_0I_delete_icc_req>(VarP);
    yV->cr = S->Param1;
    xAssigned("cr := ", &yV->cr, &ySrtR_z_AppQ2931ss_01_callreference);
    yV->atrunk = S->Param2;
    xAssigned("atrunk := ", &yV->atrunk, &ySrtR_z_AdmQ2931ss_3_trunknumber);
  }
  XSYMBOL(56, OUTPUT)
  yTrunkSignal(VarP, ySigR_z_AppQ2931ssInterface_0I_delete_icc_req, yV->appPartner, yV->cr,
               yV->atrunk);
  XSYMBOL(57, TASK)
  xSetDispatch(yV, yV->cr, xSysD.NullPId);
  XSYMBOL(58, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- No point-to-multipoint (any state, trunk_understands_no_ptmp(t)).
  XINPUT(yE_NoPtmp)
  XSYMBOL(60, TASK)
  yV->atrunk =
      xSignalParams<yPDef_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp>(VarP)->Param1;
  xAssigned("atrunk := ", &yV->atrunk, &ySrtR_z_AdmQ2931ss_3_trunknumber);
  XSYMBOL(61, TASK)
  yV->config.typeOfRP = z_AdmQ2931ss_01_sbrefpoint;
  xAssigned("config := ", &yV->config, &ySrtR_z_AdmQ2931ss_2_inittrunkconfig);
  XSYMBOL(62, OUTPUT) {
    xIdNode Via[2];
    auto *S = xGetSignalOf<yPDef_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp>(
        &ySigR_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp, xSysD.NoReceiver, VarP->Self);
    S->Param1 = yV->atrunk;
    xOutput(S, yVia(VarP, "NEM", Via));
  }
  XSYMBOL(63, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- Reset (any state, reset_Q2931ss_req).
  XINPUT(yE_Reset)
  XSYMBOL(65, TASK)
  yV->resetsender = VarP->Sender;
  yAssignedPId("resetsender := ", &yV->resetsender);
  XSYMBOL(66, OUTPUT)
  ySignal(VarP, ySigR_z_AppQ2931ssInterface_0N_kill_call, yV->restartInPId);
  XSYMBOL(67, OUTPUT)
  ySignal(VarP, ySigR_z_AppQ2931ssInterface_0N_kill_call, yV->restartOutPId);
yl_reset:
  XLABEL(68, DECISION)
  XSYMBOL(69, DECISION)
  if (xDecision(yLength_z_IntQ2931ss_7_crset(yV->dispatchKeys) == 0)) {
    XSYMBOL(70, OUTPUT)
    ySignal(VarP, ySigR_z_AdmQ2931ssInterface_5_reset_q2931ss_cnf, yV->resetsender);
    XSYMBOL(71, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(72, TASK)
  yV->cr = yTake_z_IntQ2931ss_7_crset(yV->dispatchKeys);
  xAssigned("cr := ", &yV->cr, &ySrtR_z_AppQ2931ss_01_callreference);
  XSYMBOL(73, DECISION)
  if (xDecision(!xIsNull(xDispatchOf(yV, yV->cr)))) {
    XSYMBOL(74, OUTPUT)
    ySignal(VarP, ySigR_z_AppQ2931ssInterface_0N_kill_call, xDispatchOf(yV, yV->cr));
    XSYMBOL(75, TASK)
    xSetDispatch(yV, yV->cr, xSysD.NullPId);
  }
  XSYMBOL(76, TASK)
  yAss_z_IntQ2931ss_7_crset(&yV->dispatchKeys, yDel_z_IntQ2931ss_7_crset(yV->cr, yV->dispatchKeys),
                            0);
  xAssigned("dispatchKeys := ", &yV->dispatchKeys, &ySrtR_z_IntQ2931ss_7_crset);
  XJOIN(147, yl_reset);

  // --- Message received (Established, AAL_DATA_IND(d)).
  XINPUT(yE_Received)
  XSYMBOL(78, TASK)
  xAss_SDL_Bit_String(&yV->data,
                      xSignalParams<yPDef_z_Q2931ssInterface_06_aal_data_ind>(VarP)->Param1, 0);
  xAssigned("data := ", &yV->data, &ySrtR_z_Q2931ss_0_aaldata);
  XSYMBOL(79, CALL)
  XCALL(xDecodeCall(yV->data, &yH.msge, &yH.msg), -1, 79)
  XSYMBOL(80, DECISION)
  if (xDecisionOf(yH.msge.msgErrorDescr, &ySrtR_z_IntQ2931ss_1_msgerrordescr) !=
      z_IntQ2931ss_10_nomsgerror) {
    XSYMBOL(81, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(82, DECISION)
  if (xDecision(yH.msg.callReference.cRValue == yDummyCRValue &&
                yH.msg.msgType != z_AppQ2931ss_0009_facilitymsgid)) {
    XSYMBOL(83, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XJOIN(84, yl_dispatch);

  // --- Validated message received (any validation indication(m)).
  XINPUT(yE_Validated)
  XSYMBOL(86, TASK)
  yTakeMessage(VarP, yV);
  XSYMBOL(87, VALUECALL)
  XCALL(yFrame_getMSGENoError(&yH.msge), -1, 87)

  // --- Dispatch by message type.
yl_dispatch:
  XLABEL(88, DECISION)
  XSYMBOL(89, DECISION)
  if (xDecisionOf(yH.msg.msgType, &ySrtR_z_AppQ2931ss_00_messagetype) ==
      z_AppQ2931ss_0009_facilitymsgid)
    goto yl_facility;
  if (!yHasFirstCheck(yRowOf(yH.msg).Route)) goto yl_status;
  XSYMBOL(90, VALUECALL)
  XCALL(yFrame_clause(VarP, yFirstCheck(yRowOf(yH.msg).Route), &yV->yRes), -1, 90)
  XSYMBOL(91, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(92, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgStatus, &yV->yOut), -1, 92)
    XSYMBOL(93, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(94, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(95, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(96, DECISION)
  if (xDecision(yRowOf(yH.msg).Route == yRoute::Restart)) {
    XSYMBOL(97, OUTPUT)
    yIndication(VarP, yV, *yRowOf(yH.msg).Indication, yV->restartInPId);
    XSYMBOL(98, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(99, DECISION)
  if (xDecision(yRowOf(yH.msg).Route == yRoute::RestartAck)) {
    XSYMBOL(100, OUTPUT)
    yIndication(VarP, yV, *yRowOf(yH.msg).Indication, yV->restartOutPId);
    XSYMBOL(101, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(102, TASK)
  yV->pid = xDispatchOf(yV, yH.msg.callReference);
  yAssignedPId("pid := ", &yV->pid);
  XSYMBOL(103, VALUECALL)
  XCALL(yFrame_clause(VarP, ySecondCheck(yRowOf(yH.msg).Route), &yV->yRes), -1, 103)
  XSYMBOL(104, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yClearCall && (yRowOf(yH.msg).Route == yRoute::Call ||
                                 yRowOf(yH.msg).Route == yRoute::Party)) {
    XSYMBOL(105, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgClear, &yV->yOut), -1, 105)
    XSYMBOL(106, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(107, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(108, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(109, DECISION)
  if (xDecision(yRowOf(yH.msg).Route == yRoute::Setup)) {
    XSYMBOL(110, VALUECALL)
    XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_c, &yV->yRes), -1, 110)
    XSYMBOL(111, DECISION)
    if (xDecisionOf(yV->yRes, yCheckSort) != yOk) {
      XSYMBOL(112, NEXTSTATE)
      XNEXTSTATE(yEstablished);
    }
    XSYMBOL(113, VALUECALL)
    XCALL(yFrame_createOCC(yH.msg.callReference, &yV->pid), -1, 113)
  }
yl_deliver:
  XLABEL(114, OUTPUT)
  XSYMBOL(115, OUTPUT)
  yIndication(VarP, yV, *yRowOf(yH.msg).Indication, yV->pid);
  XSYMBOL(116, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // STATUS and STATUS ENQUIRY: to their owner, or to a new outgoing call.
yl_status:
  XLABEL(117, TASK)
  XSYMBOL(118, TASK)
  yV->pid = xDispatchOf(yV, yH.msg.callReference);
  yAssignedPId("pid := ", &yV->pid);
  XSYMBOL(119, DECISION)
  if (xDecision(xIsNull(yV->pid))) {
    XSYMBOL(120, VALUECALL)
    XCALL(yFrame_createOCC(yH.msg.callReference, &yV->pid), -1, 120)
  }
  XJOIN(121, yl_deliver);

  // FACILITY.
yl_facility:
  XLABEL(122, TASK)
  XSYMBOL(123, TASK)
  yV->pid = xDispatchOf(yV, yH.msg.callReference);
  yAssignedPId("pid := ", &yV->pid);
  XSYMBOL(124, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::gfp_1_9_1_4, &yV->yRes), -1, 124)
  XSYMBOL(125, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes != yOk && yV->yRes != yCauseSplit) {
    XSYMBOL(126, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(127, VALUECALL)
  XCALL(yFrame_checkFacility(&yV->yRes), -1, 127)
  XSYMBOL(128, DECISION)
  if (xDecisionOf(yV->yRes, yCheckSort) != yOk) {
    XSYMBOL(129, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(130, DECISION)
  if (!xDecision(xIsNull(yV->pid))) goto yl_deliver;
  XSYMBOL(148, VALUECALL)
  XCALL(yFrame_z_Q2931ssTypes_00400_whatusage(VarP, &yV->yUsage), -1, 148)
  XSYMBOL(149, DECISION)
  yV->yUsage = xDecisionOf(yV->yUsage, &ySrtR_z_IntQ2931ss_B_usagetype);
  if (yV->yUsage == z_IntQ2931ss_B1_userusage || yV->yUsage == z_IntQ2931ss_B3_usersimusage) {
    XSYMBOL(150, CALL)
    XCALL(yFrame_z_Q2931ssTypes_0M_processfacilityind(yH.msg, yV->gfpPartner, VarP->Self), -1,
          150)
    XSYMBOL(151, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(152, CALL)
  XCALL(yFrame_coordWhatLoc(&yV->yLoc), -1, 152)
  XSYMBOL(153, OUTPUT) {
    auto *S = xGetSignalOf<yPDef_z_AppQ2931ssInterface_1X_facility_ind>(
        &ySigR_z_AppQ2931ssInterface_1X_facility_ind, yV->appPartner, VarP->Self);
    S->Param1 = yV->yLoc;
    yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param2, yH.msg, 0);
    xOutput(S);
  }
  XSYMBOL(154, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // --- Message to send (any request or facility_req(m)).
  XINPUT(yE_ToSend)
  XSYMBOL(132, TASK)
  yTakeMessage(VarP, yV);
yl_send:
  XLABEL(133, VALUECALL)
  XSYMBOL(134, VALUECALL)
  XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.msg, &yV->yOut), -1, 134)
  XSYMBOL(155, OUTPUT)
  ySendOctets(VarP, yV, yV->yOut);
  XSYMBOL(156, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // --- GFP requests to send.
  XINPUT(yE_GfpInvoke)
  XSYMBOL(136, TASK)
  xTakeParam<yPDef_z_AppQ2931ssInterface_16_gfp_invoke_req>(VarP, &yH.gfpinv, ySrtR_z_GFPAPDU_0L_gfpinvokemessage, "gfpinv := ");
  XSYMBOL(137, VALUECALL)
  XCALL(xProcessGFPCall(yPrdR_z_Q2931ssTypes_0J_processgfpinvoke, &yH.gfpinv, ySrtR_z_GFPAPDU_0L_gfpinvokemessage,
                          &yH.msg), -1, 137)
  goto yl_send;

  XINPUT(yE_GfpResult)
  XSYMBOL(139, TASK)
  xTakeParam<yPDef_z_AppQ2931ssInterface_17_gfp_result_req>(VarP, &yH.gfpres, ySrtR_z_GFPAPDU_0M_gfpresultmessage, "gfpres := ");
  XSYMBOL(140, VALUECALL)
  XCALL(xProcessGFPCall(yPrdR_z_Q2931ssTypes_0I_processgfpresult, &yH.gfpres, ySrtR_z_GFPAPDU_0M_gfpresultmessage,
                          &yH.msg), -1, 140)
  goto yl_send;

  XINPUT(yE_GfpError)
  XSYMBOL(142, TASK)
  xTakeParam<yPDef_z_AppQ2931ssInterface_18_gfp_error_req>(VarP, &yH.gfperr, ySrtR_z_GFPAPDU_0N_gfperrormessage, "gfperr := ");
  XSYMBOL(143, VALUECALL)
  XCALL(xProcessGFPCall(yPrdR_z_Q2931ssTypes_0L_processgfperror, &yH.gfperr, ySrtR_z_GFPAPDU_0N_gfperrormessage,
                          &yH.msg), -1, 143)
  goto yl_send;

  XINPUT(yE_GfpReject)
  XSYMBOL(145, TASK)
  xTakeParam<yPDef_z_AppQ2931ssInterface_19_gfp_reject_req>(VarP, &yH.gfprej, ySrtR_z_GFPAPDU_0O_gfprejectmessage, "gfprej := ");
  XSYMBOL(146, VALUECALL)
  XCALL(xProcessGFPCall(yPrdR_z_Q2931ssTypes_0K_processgfpreject, &yH.gfprej, ySrtR_z_GFPAPDU_0O_gfprejectmessage,
                          &yH.msg), -1, 146)
  goto yl_send;
  YPAD_END
}

// ---------------------------------------------------------------------------
// The nodes of Coord_PT.

namespace {
xIdNode yNodes_Coord[] = {&yCOORD.Id, &ySigR_z_Q2931ssTypes_0042N_coord_pt_startup.Id};
std::vector<xIdNode> &yTailNodes() {
  static std::vector<xIdNode> L = [] {
    std::vector<xIdNode> R = {&ySrtR_z_Q2931ssTypes_0042N1F_crtopid.Id,
                              &ySigR_z_Q2931ssTypes_0042N_t309.Id,
                              &yStaR_z_Q2931ssTypes_0042N_coord_pt_Idle.Id,
                              &yStaR_z_Q2931ssTypes_0042N_coord_pt_Established.Id,
                              &yStaR_z_Q2931ssTypes_0042N_coord_pt_AwaitEstablish.Id,
                              &yStaR_z_Q2931ssTypes_0042N_coord_pt_Unconnected.Id};
    for (xVarIdStruct &V : yVars_Coord) R.push_back(&V.Id);
    return R;
  }();
  return L;
}
} // namespace

const xNodeList yTree_z_Q2931ssTypes_0042N_coord_pt = {yNodes_Coord, std::size(yNodes_Coord)};
const xNodeList yTree_z_Q2931ssTypes_0042N_coord_pt_tail = {yTailNodes().data(),
                                                            yTailNodes().size()};

// ---------------------------------------------------------------------------
// CoordControl_PT: on each init_Q2931ss_req(c, p) from the network element
// manager it creates Coord(p, c) in its own block and answers
// init_Q2931ss_cnf(OFFSPRING) to the sender.

#define yCONTROL yPrsR_z_Q2931ssTypes_0042P_coordcontrol_pt
using yControl = yVDef_z_Q2931ssTypes_0042P_coordcontrol_pt;
namespace {
enum : int32_t { yControl_Init = 2 };
} // namespace
YSTATE(z_Q2931ssTypes_0042P_coordcontrol_pt, Idle,
       xInput(ySigR_z_AdmQ2931ssInterface_0_init_q2931ss_req, yControl_Init))
YPROCESS(z_Q2931ssTypes_0042P_coordcontrol_pt, "CoordControl_PT", yQ2931SS, yControl,
         yPAD_z_Q2931ssTypes_0042P_coordcontrol_pt,
         YSTATES(yStaR_z_Q2931ssTypes_0042P_coordcontrol_pt_Idle), {.IsType = true})
YSTARTUP(z_Q2931ssTypes_0042P_coordcontrol_pt_startup, "-", yCONTROL, xSignalRecord<>)
namespace {
std::array yVars_Control = {
    YVARIABLE(yCONTROL, "saalpartner", yControl, saalpartner, xSrtR_SDL_PId),
    YVARIABLE(yCONTROL, "config", yControl, config, ySrtR_z_AdmQ2931ss_2_inittrunkconfig)};
} // namespace

YPAD_FUNCTION(yPAD_z_Q2931ssTypes_0042P_coordcontrol_pt) {
  YPAD_BEGIN(yControl)
  yVarP->saalpartner = xSysD.NullPId;
  yDef_z_AdmQ2931ss_2_inittrunkconfig(&yVarP->config);
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_0042P_coordcontrol_pt_Idle);

  XINPUT(yControl_Init)
  XSYMBOL(3, TASK) {
    auto *S = xSignalParams<yPDef_z_AdmQ2931ssInterface_0_init_q2931ss_req>(VarP);
    yVarP->config = S->Param1;
    xAssigned("config := ", &yVarP->config, &ySrtR_z_AdmQ2931ss_2_inittrunkconfig);
    yVarP->saalpartner = S->Param2;
    xAssigned("saalpartner := ", &yVarP->saalpartner, &xSrtR_SDL_PId);
  }
  XSYMBOL(4, CREATE) {
    xPrsIdNode Set = xProcessSetIn(VarP, "Coord");
    auto *S = xStartUpOf<yPDef_z_Q2931ssTypes_CoordStartUp>(VarP, Set);
    if (S != nullptr) {
      S->Param1 = yVarP->saalpartner;
      S->Param2 = yVarP->config;
    }
    xCreate(VarP, Set, S);
  }
  XSYMBOL(5, OUTPUT) {
    auto *S = xGetSignalOf<yPDef_z_AdmQ2931ssInterface_1_init_q2931ss_cnf>(
        &ySigR_z_AdmQ2931ssInterface_1_init_q2931ss_cnf, VarP->Sender, VarP->Self);
    S->Param1 = VarP->Offspring;
    xOutput(S);
  }
  XNEXTSTATE(VarP->State);
  YPAD_END
}

namespace {
std::vector<xIdNode> &yControlNodes() {
  static std::vector<xIdNode> L = [] {
    std::vector<xIdNode> R = {&yCONTROL.Id, &ySigR_z_Q2931ssTypes_0042P_coordcontrol_pt_startup.Id,
                              &yStaR_z_Q2931ssTypes_0042P_coordcontrol_pt_Idle.Id};
    for (xVarIdStruct &V : yVars_Control) R.push_back(&V.Id);
    return R;
  }();
  return L;
}
} // namespace
const xNodeList yTree_z_Q2931ssTypes_0042P_coordcontrol_pt = {yControlNodes().data(),
                                                              yControlNodes().size()};
