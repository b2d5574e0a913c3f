// Process type Coord_PT: descriptors, the state tables and the body (the
// link states, the registration and removal of calls, the reset, and the
// dispatch of received messages by their message type), and the sort
// CRToPId of its dispatch table. Its procedures: coordprocs.cpp.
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
// Maps a call reference to the process instance that handles the call. The table is made with the
// null PId as its default, so reading a reference without an entry gives null, not an error.
// YPACKAGE sets the owner of the sort to Coord_PT and is undefined straight after the two macros.
YGARRAY(z_Q2931ssTypes_0042N1F_crtopid, "CRToPId", ySrtR_z_AppQ2931ss_01_callreference,
        xSrtR_SDL_PId)
YGARRAY_FUNCS(z_Q2931ssTypes_0042N1F_crtopid, z_AppQ2931ss_01_callreference, SDL_PId)
#undef YPACKAGE

YSIGNAL(z_Q2931ssTypes_0042N_t309, xTimerEC, "T309", yCOORD, xTimerRecord<>)
YSTARTUP(z_Q2931ssTypes_0042N_coord_pt_startup, "-", yQ2931SS, yPDef_z_Q2931ssTypes_CoordStartUp)

// ---------------------------------------------------------------------------
// States.

namespace {
using yCR = z_AppQ2931ss_01_callreference;
using yMsg = z_AppQ2931ss_1V_q2931ssmessage;
using yCheck = z_IntQ2931ss_9_checkresulttype;

// Short local names for the generated state numbers. Transitions listed in several state tables
// end in VarP->State instead of one of these, so that they return to the state they were entered
// from.
enum : int32_t {
  yIdle = z_Q2931ssTypes_0042N_coord_pt_Idle,
  yEstablished = z_Q2931ssTypes_0042N_coord_pt_Established,
  yAwaitEstablish = z_Q2931ssTypes_0042N_coord_pt_AwaitEstablish,
  yUnconnected = z_Q2931ssTypes_0042N_coord_pt_Unconnected
};

// Entries: the symbol numbers where the state tables enter the body.
enum : int32_t {
  // Each value must equal the gap left in the XSYMBOL numbers of the body: yE_LinkReleased is 18
  // because the transition before it ends with symbol 17 and its own first symbol is 19. Putting a
  // symbol into the body shifts every later number, so the entries here, the XSYMBOL numbers and
  // the last argument of XCALL have to be changed together.
  yE_Initialise = 4,
  yE_LinkReleased = 18,
  yE_PeerReestablished = 22,
  yE_EstablishRequested = 25,
  yE_EstablishConfirmed = 29,
  yE_EstablishFailed = 33,
  yE_LinkUp = 37,
  yE_IncomingCall = 39,
  yE_IncomingRefused = 45,
  yE_OutgoingDeleted = 48,
  yE_IncomingDeleted = 52,
  yE_NoPtmp = 56,
  yE_Reset = 60,
  yE_Received = 73,
  yE_Validated = 79,
  yE_ToSend = 352,
  yE_GfpInvoke = 356,
  yE_GfpResult = 362,
  yE_GfpError = 368,
  yE_GfpReject = 374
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
// Pastes the stem onto the common signal prefix and sends the signal to one shared entry. That
// entry reads the parameter as xSignalRecord<yMsg>, so a signal added with this macro must carry
// the message as its sole parameter.
#define yVALIDATED(Stem) xInput(ySigR_z_Q2931ssInterface_##Stem, yE_Validated)
// Takes the whole signal name, because the requests come from more than one signal prefix: the
// last one, facility_req, belongs to the application interface. The same demand on the parameter
// holds as for yVALIDATED, since yTakeMessage serves both entries.
#define yTOSEND(Sig) xInput(Sig, yE_ToSend)
// Message traffic is listed for Established alone. Idle saves these signals for later, while
// AwaitEstablish and Unconnected neither list nor save them, so by the rules of SDL they are
// consumed there without effect. The transitions behind this table can therefore name yEstablished
// as their next state outright.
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
       xInput(ySigR_z_Q2931ssInterface_00_aal_establish_ind, yE_LinkUp), yCoord_Refuse, yCoord_Any)
YSTATE_ASTERISK(z_Q2931ssTypes_0042N_coord_pt)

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
// The two formal parameters come first and are tied to Param1 and Param2 of the start-up signal:
// uniPartner is Param1 and config is Param2. CoordControl_PT fills the start-up signal in that
// order, so a change to one side needs the same change on the other. The remaining entries are
// plain variables that the body initialises itself.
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

// Equals 2^23 - 1, the largest value that fits in 23 bits. A decoded message with this call
// reference value is dropped unless it is a FACILITY message.
constexpr z_AppQ2931ss_23_crvalue yDummyCRValue = 8388607;
// How the body acts on a check's result: yOk goes on to the next step, yStatusAndIgnore sends the
// prepared STATUS message and drops the received one, yClearCall sends the prepared clearing
// message and drops it, and yCauseSplit counts as passed in the FACILITY row. A result that a row
// does not test for by name is dropped without an answer.
constexpr yCheck yOk = z_IntQ2931ss_90_ok, yStatusAndIgnore = z_IntQ2931ss_92_statusandignore,
                 yClearCall = z_IntQ2931ss_91_clearcall,
                 yCauseSplit = z_IntQ2931ss_93_causesplitandok;
xSortIdNode const yCheckSort = &ySrtR_z_IntQ2931ss_9_checkresulttype;
xSortIdNode const yMsgSort = &ySrtR_z_AppQ2931ss_1V_q2931ssmessage;
xSortIdNode const yPIdSort = &xSrtR_SDL_PId;

// ---------------------------------------------------------------------------
// Outputs.

void ySignal(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To, xIdNode *Via = nullptr) {
  // For signals without parameters: the record is taken as xSignalRecord<> and no field is filled.
  // The sender is this instance, and a null Via leaves the choice of route open.
  xOutput(xGetSignalOf<xSignalRecord<>>(&Sig, To, VarP->Self), Via);
}
// Sends encoded octets to the link-side partner given at start-up. The call reference is already
// inside the octets, so no call instance has to be named.
void ySendOctets(xPrsNode VarP, yCoord *V, const z_Q2931ss_0_aaldata &Octets) {
  xSendAALData(VarP, V->uniPartner, Octets);
}
// Hands the current message to a call instance. It takes no message argument but reads msge and
// msg from the inherited variables, so both must belong to the message in hand when it is called;
// that is why the validated path sets msge again. The error goes into the first parameter and the
// message into the second.
void yIndication(xPrsNode VarP, yCoord *V, xSignalIdStruct &Sig, const SDL_PId &To) {
  auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_Ind>(&Sig, To, VarP->Self);
  yAss_z_IntQ2931ss_6_msgerror(&S->Param1, V->Super.msge, 0);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param2, V->Super.msg, 0);
  xOutput(S);
}
// Serves both delete_icc_req and delete_occ_req through the record type of the first. This holds
// as long as the two signals have the same layout, a call reference followed by a trunk number.
void yTrunkSignal(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To,
                  const z_AppQ2931ss_01_callreference &Cr, z_AdmQ2931ss_3_trunknumber T) {
  auto *S = xGetSignalOf<yPDef_z_AppQ2931ssInterface_0I_delete_icc_req>(&Sig, To, VarP->Self);
  S->Param1 = Cr;
  S->Param2 = T;
  xOutput(S);
}
// The route of the instance's set named Name, as a VIA list.
xIdNode *yVia(xPrsNode VarP, const char *Name, xIdNode (&List)[2]) {
  // The caller owns the two-element list, and the result points into it, so the list must live
  // until the output has been made. Both elements start as null; the second is never set and so
  // ends the list.
  List[0] = nullptr;
  List[1] = nullptr;
  // Walks the null-terminated connections of the process set. If several have the name, the last
  // one wins. If none has it, the function returns null, and the output is then made without a VIA
  // restriction.
  for (xIdNode *R = VarP->NameNode->ToId; R != nullptr && *R != nullptr; ++R)
    if (strcmp((*R)->Name, Name) == 0) List[0] = *R;
  return List[0] != nullptr ? List : nullptr;
}
// T309 has no parameters, so an instance has a single such timer, and setting it again while it
// runs would start its time anew. It is set after the first establish request, and in
// AwaitEstablish when establishment is asked for while it is not running. Its expiry is handled
// like a release of the link.
void ySetT309(xPrsNode VarP) {
  xSetTimer(xTimerOf<xTimerRecord<>>(VarP, ySigR_z_Q2931ssTypes_0042N_t309),
            SDL_Duration_Lit(100000, 0));
}

// Traced assignments.
void yAssignedPId(const char *Text, SDL_PId *P) { xAssigned(Text, P, yPIdSort); }
// Reads the parameter of the signal now being handled, so it belongs right after an XINPUT whose
// signals carry just a message. The inherited msg is overwritten; what an earlier transition left
// there is gone.
void yTakeMessage(xPrsNode VarP, yCoord *V) {
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&V->Super.msg,
                                      xSignalParams<xSignalRecord<yMsg>>(VarP)->Param1, 0);
  xAssigned("msg := ", &V->Super.msg, yMsgSort);
}
// Look up: pid := dispatchDict(msg!callReference).
void yLookUp(yCoord *V) {
  // A reference without an entry gives null, the default of the table. The rows do not test for
  // that right away: most leave it to the check that follows, while STATUS, STATUS ENQUIRY and
  // FACILITY test pid themselves.
  V->pid = xDispatchOf(V, V->Super.msg.callReference);
  yAssignedPId("pid := ", &V->pid);
}
} // namespace

// ---------------------------------------------------------------------------
// The dispatch table's helpers.

bool xIsNull(const SDL_PId &P) { return xEq_SDL_PId_NULL(&P) != SDL_False; }

// The value is a choice: Present says which member of the union is valid, so tag and member have
// to be set together. The start transition calls this once.
void xSetGFPIOPError(z_GFPAPDU_09_errorop *E) {
  E->Present = z_GFPAPDU_0Q0_localvalue;
  E->U.localValue = 8888;
  xAssigned("gFPIOPError := ", E, &ySrtR_z_GFPAPDU_09_errorop);
}
// Works during the input of init_AppQ2931ss_notify, whose parameters it reads. The first partner
// later receives the forwarded delete requests and facility_ind; the second is handed to incoming
// calls at their creation and to the processing of FACILITY messages that belong to no call.
void xTakePartners(xPrsNode VarP, SDL_PId *AppPartner, SDL_PId *GfpPartner) {
  auto *S = xSignalParams<yPDef_z_AdmQ2931ssInterface_2_init_appq2931ss_notify>(VarP);
  *AppPartner = S->Param1;
  xAssigned("appPartner := ", AppPartner, &xSrtR_SDL_PId);
  *GfpPartner = S->Param2;
  xAssigned("gfpPartner := ", GfpPartner, &xSrtR_SDL_PId);
}
// Same pattern as the error value: tag and union member are set as a pair, here for the operation.
void xSetGFPIOPOperation(z_GFPAPDU_08_operationop *O) {
  O->Present = z_GFPAPDU_0P0_localvalue;
  O->U.localValue = 8889;
  xAssigned("gFPIOPOperation := ", O, &ySrtR_z_GFPAPDU_08_operationop);
}
// Prepares the frame of the decoding procedure but does not run it; the body does that by passing
// the result to XCALL. The octets are assigned into the frame, while error and message are passed
// as pointers, so the decoder writes straight into the caller's variables. They must still exist
// when the procedure runs, which holds for variables of the process instance.
xPrdNode xDecodeCall(const z_Q2931ss_0_aaldata &Data, z_IntQ2931ss_6_msgerror *Msge,
                     z_AppQ2931ss_1V_q2931ssmessage *Msg) {
  auto *F = xGetPrdOf<yVDef_z_Q2931ssTypes_0042N15_q2931ssdecode>(
      &yPrdR_z_Q2931ssTypes_0042N15_q2931ssdecode);
  xAss_SDL_Bit_String(&F->data, Data, 0);
  F->msge = Msge;
  F->msg = Msg;
  return &F->Head;
}
// Wraps the octets in an AAL_DATA_REQ with this instance as the sender. The octets are assigned
// through the bit string function of the kernel, not by a plain structure assignment.
void xSendAALData(xPrsNode VarP, const SDL_PId &To, const z_Q2931ss_0_aaldata &Octets) {
  auto *S = xGetSignalOf<yPDef_z_Q2931ssInterface_07_aal_data_req>(
      &ySigR_z_Q2931ssInterface_07_aal_data_req, To, VarP->Self);
  xAss_SDL_Bit_String(&S->Param1, Octets, 0);
  xOutput(S);
}

// A pure read that makes no entry. The reset uses it twice for one call, first to test for null
// and then as the address of the kill.
SDL_PId xDispatchOf(yCoord *V, const z_AppQ2931ss_01_callreference &Cr) {
  return yExtrInner_z_Q2931ssTypes_0042N1F_crtopid(V->dispatchDict, Cr);
}
// Registering a call takes two steps: this one for the table and xAddKey for the key set, which
// the reset walks. Removing a call likewise needs a null PId here and xDeleteKey. The entries of
// the two restart instances are made at initialisation without a key, so the reset loop does not
// visit them for that.
void xSetDispatch(yCoord *V, const z_AppQ2931ss_01_callreference &Cr, const SDL_PId &Pid) {
  *yAddr_z_Q2931ssTypes_0042N1F_crtopid(&V->dispatchDict, Cr) = Pid;
  // An entry set to null equals the others value: the assignment of the
  // table to itself lets it go, so that the table holds the live calls
  // only.
  if (xIsNull(Pid)) yAss_z_Q2931ssTypes_0042N1F_crtopid(&V->dispatchDict, V->dispatchDict, 0);
  xAssigned("dispatchDict := ", &V->dispatchDict, &ySrtR_z_Q2931ssTypes_0042N1F_crtopid);
}
// Builds the set without the reference and assigns it back. By the SDL meaning of Del, a reference
// that is not in the set leaves it as it was, so a delete request for an unknown call does no harm
// to the other keys.
void xDeleteKey(yCoord *V, const z_AppQ2931ss_01_callreference &Cr) {
  yAss_z_IntQ2931ss_7_crset(&V->dispatchKeys, yDel_z_IntQ2931ss_7_crset(Cr, V->dispatchKeys), 0);
  xAssigned("dispatchKeys := ", &V->dispatchKeys, &ySrtR_z_IntQ2931ss_7_crset);
}
// Adds the reference in place. Since this is a set, registering the same reference twice leaves
// one key, and one deletion removes it.
void xAddKey(yCoord *V, const z_AppQ2931ss_01_callreference &Cr) {
  yInclInto_z_IntQ2931ss_7_crset(&V->dispatchKeys, Cr);
  xAssigned("dispatchKeys := ", &V->dispatchKeys, &ySrtR_z_IntQ2931ss_7_crset);
}

// ---------------------------------------------------------------------------
// The body: the transitions in the order the diagram gives them, each with
// its own symbols, numbered in the order of the body. How the steps become
// symbols: a transition's input symbol receives the signal's parameters
// into the variables (no task of its own); one input symbol takes each
// group of signals that one transition handles (the validation
// indications, the requests to send, AAL_RELEASE_IND and T309 in
// AwaitEstablish); every other step is one symbol of its kind, a further
// assignment of the same step a statement with a number of its own; a
// value-returning procedure call is a symbol of its own just before the
// symbol that uses its value; every drop and every send ends in a
// nextstate of its own; where steps continue at a later step the flows
// merge without a symbol, and a loop back is a join. The dispatch by
// message type is one decision with an answer per literal, and each answer
// draws the checks and the delivery of its row.

#define yV yVarP
// The inherited part of the variables. The message in hand, its error, the prepared answers
// outmsgStatus and outmsgClear and the GFP messages are there, shared with the parent type's
// procedures; the tables, partners and call variables are in yV itself.
#define yH yVarP->Super

// The start transition runs once per instance; after that each signal enters at the XINPUT given
// by the state tables and runs to an XNEXTSTATE, which ends the transition. Results of procedures
// go to yRes, yOut, yUsage and yLoc in the instance, not to locals, so the pointers given to the
// frames stay valid however the procedure returns. These variables are overwritten by the next
// call and must be used before it.
YPAD_FUNCTION(yPAD_z_Q2931ssTypes_0042N_coord_pt) {
  YPAD_BEGIN(yCoord)
  // The variables' initial values, then the inherited ones.
  yAss_z_Q2931ssTypes_0042N1F_crtopid(&yV->dispatchDict,
                                      yMake_z_Q2931ssTypes_0042N1F_crtopid(xSysD.NullPId), 0);
  // The key set starts empty, in step with the table, which has no entries yet. From here on,
  // adding or removing a call has to touch both.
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
  // The partners are not known yet, so the instance waits in Idle for init_AppQ2931ss_notify.
  // Other signals are saved there and come up after initialisation, except create_icc_req, which
  // is refused, and the inputs that each state handles.
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- Initialise (Idle, init_AppQ2931ss_notify(appPartner, gfpPartner)).
  XINPUT(yE_Initialise)
  xTakePartners(VarP, &yV->appPartner, &yV->gfpPartner);
  // Two restart instances are created, one for each direction. This one takes received RESTART
  // messages and the next one takes RESTART ACKNOWLEDGE messages.
  XSYMBOL(5, VALUECALL)
  XCALL(yFrame_createRestartProc(&yV->restartInPId), -1, 5)
  XSYMBOL(6, TASK)
  yAssignedPId("restartInPId := ", &yV->restartInPId);
  // Must stay apart from the first creation: each result goes to its own variable, and both are
  // needed before the table entries below can be made.
  XSYMBOL(7, VALUECALL)
  XCALL(yFrame_createRestartProc(&yV->restartOutPId), -1, 7)
  XSTATEMENT(8, TASK)
  yAssignedPId("restartOutPId := ", &yV->restartOutPId);
  // The two global call references lead to the restart instances. The RESTART rows address those
  // instances directly, so these entries serve the rows that look up the reference: a STATUS with
  // a global call reference finds a restart instance here and does not cause a new call to be
  // created.
  XSYMBOL(9, TASK)
  xSetDispatch(yV, z_AppQ2931ss_2X_globalcallreferenceinc, yV->restartInPId);
  XSTATEMENT(10, TASK)
  xSetDispatch(yV, z_AppQ2931ss_2Y_globalcallreferenceout, yV->restartOutPId);
  // The usage decides how the link starts. User usage asks for the link and waits, the next two
  // usages count as connected at once, and any other usage waits in Unconnected until the peer
  // sets the link up.
  XSYMBOL(11, VALUECALL)
  XCALL(yFrame_z_Q2931ssTypes_00400_whatusage(VarP, &yV->yUsage), -1, 11)
  XSYMBOL(12, DECISION)
  yV->yUsage = xDecisionOf(yV->yUsage, &ySrtR_z_IntQ2931ss_B_usagetype);
  // The link is requested first and then timed. AwaitEstablish leaves on the confirmation, or on a
  // release or the expiry of T309, whichever comes first.
  if (yV->yUsage == z_IntQ2931ss_B1_userusage) {
    XSYMBOL(13, OUTPUT)
    ySignal(VarP, ySigR_z_Q2931ssInterface_01_aal_establish_req, xSysD.NoReceiver);
    XSYMBOL(14, SET)
    ySetT309(VarP);
    XSYMBOL(15, NEXTSTATE)
    XNEXTSTATE(yAwaitEstablish);
  }
  // No establish request is sent and no timer is set for these two usages: message traffic is
  // accepted from the next signal on.
  if (yV->yUsage == z_IntQ2931ss_B2_netsimusage || yV->yUsage == z_IntQ2931ss_B3_usersimusage) {
    XSYMBOL(16, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(17, NEXTSTATE)
  XNEXTSTATE(yUnconnected);

  // --- Link released (Established, AAL_RELEASE_IND).
  XINPUT(yE_LinkReleased)
  XSYMBOL(19, CALL)
  XCALL(yFrame_sendAAL(xAALNotice::ReleaseInd), -1, 19)
  XSYMBOL(20, OUTPUT)
  ySignal(VarP, ySigR_z_Q2931ssInterface_01_aal_establish_req, xSysD.NoReceiver);
  // The table and the keys are left alone, so the calls stay registered while the link is being
  // set up again. This transition does not start T309 itself; AwaitEstablish does so when an
  // AAL_ESTABLISHreq arrives and the timer is not running.
  XSYMBOL(21, NEXTSTATE)
  XNEXTSTATE(yAwaitEstablish);

  // --- Peer re-established (Established, AAL_ESTABLISH_IND).
  XINPUT(yE_PeerReestablished)
  XSYMBOL(23, CALL)
  XCALL(yFrame_sendAAL(xAALNotice::EstablishInd), -1, 23)
  XSYMBOL(24, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- Establishment requested (AwaitEstablish, AAL_ESTABLISHreq).
  XINPUT(yE_EstablishRequested)
  XSYMBOL(26, DECISION)
  if (!xDecision(SDL_Active(&ySigR_z_Q2931ssTypes_0042N_t309, VarP))) {
    // Set only when it is not active, so repeated requests cannot push the expiry back. If T309
    // has been running for a while and two more requests arrive, it still expires at the time
    // fixed by the first setting.
    XSYMBOL(27, SET)
    ySetT309(VarP);
  }
  XSYMBOL(28, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- Establishment confirmed (AwaitEstablish, AAL_ESTABLISH_CNF).
  XINPUT(yE_EstablishConfirmed)
  XSYMBOL(30, RESET)
  xResetTimer(xTimerOf<xTimerRecord<>>(VarP, ySigR_z_Q2931ssTypes_0042N_t309));
  // The timer is stopped before the state is left, because Established has no input for T309.
  // Resetting also takes away an expiry that is already waiting in the queue, so a late one cannot
  // reach the next attempt at establishing.
  XSYMBOL(31, CALL)
  XCALL(yFrame_sendAAL(xAALNotice::EstablishCnf), -1, 31)
  XSYMBOL(32, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // --- Establishment failed (AwaitEstablish, one input symbol for
  // AAL_RELEASE_IND and T309).
  XINPUT(yE_EstablishFailed)
  XSYMBOL(34, CALL)
  XCALL(yFrame_sendAAL(xAALNotice::EstablishError), -1, 34)
  XSYMBOL(35, OUTPUT)
  {
    // Reports the trunk on which establishing failed. No receiver is named, so the signal goes
    // wherever the routes of the system lead it.
    auto *S = xGetSignalOf<yPDef_z_AdmQ2931ssInterface_8_no_aal_connection>(
        &ySigR_z_AdmQ2931ssInterface_8_no_aal_connection, xSysD.NoReceiver, VarP->Self);
    // The number comes from config, which starts with the value given at creation but takes the
    // trunk number of each delete_occ_req received since then.
    S->Param1 = yV->config.trunkNumber;
    xOutput(S);
  }
  // Unconnected makes no further attempt of its own. An AAL_ESTABLISH_IND from the peer leads back
  // to Established, as does a completed reset.
  XSYMBOL(36, NEXTSTATE)
  XNEXTSTATE(yUnconnected);

  // --- Link up (Unconnected, AAL_ESTABLISH_IND).
  XINPUT(yE_LinkUp)
  XSYMBOL(38, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // --- Incoming call (Established, create_icc_req(cr)).
  XINPUT(yE_IncomingCall)
  yV->cr = xSignalParams<yPDef_z_AppQ2931ssInterface_0F_create_icc_req>(VarP)->Param1;
  xAssigned("cr := ", &yV->cr, &ySrtR_z_AppQ2931ss_01_callreference);
  XSYMBOL(40, CREATE)
  {
    // The set is found by its name as a string, so renaming the process set in the block has to be
    // repeated here.
    xPrsIdNode Set = xProcessSetIn(VarP, "IncomingCallControl");
    auto *S = xStartUpOf<yPDef_z_Q2931ssTypes_CallControlStartUp>(VarP, Set);
    // The start-up signal can be null, in which case its parameters are skipped but xCreate is
    // still called and settles the outcome. The new instance is given the requester as its
    // partner, then the GFP partner, then the configuration as it stands now, with any change made
    // by a delete_occ_req or by trunk_understands_no_ptmp.
    if (S != nullptr) {
      S->Param1 = VarP->Sender;
      S->Param2 = yV->gfpPartner;
      S->Param3 = yV->config;
    }
    xCreate(VarP, Set, S);
  }
  // OFFSPRING names the instance created last, so it has to be stored before anything else is
  // created. From here on, received messages with this reference are delivered to the new
  // instance.
  XSYMBOL(41, TASK)
  xSetDispatch(yV, yV->cr, VarP->Offspring);
  // The second half of the registration. Without the key, the reset would leave this call running,
  // since it finds calls through dispatchKeys and not through the table.
  XSYMBOL(42, TASK)
  xAddKey(yV, yV->cr);
  XSYMBOL(43, OUTPUT)
  {
    // The answer carries the PId of the new instance, so the requester can talk to the call
    // directly. It is sent after the registration and names no receiver, unlike the refusal below,
    // which goes to the sender of the request.
    auto *S = xGetSignalOf<yPDef_z_AppQ2931ssInterface_0G_create_icc_cnf>(
        &ySigR_z_AppQ2931ssInterface_0G_create_icc_cnf, xSysD.NoReceiver, VarP->Self);
    S->Param1 = VarP->Offspring;
    xOutput(S);
  }
  XSYMBOL(44, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- Incoming call refused (create_icc_req(cr) in any other state).
  XINPUT(yE_IncomingRefused)
  yV->cr = xSignalParams<yPDef_z_AppQ2931ssInterface_0F_create_icc_req>(VarP)->Param1;
  xAssigned("cr := ", &yV->cr, &ySrtR_z_AppQ2931ss_01_callreference);
  // The reject has no parameters. Nothing is registered, and the table and the keys stay as they
  // are; cr merely holds the refused reference.
  XSYMBOL(46, OUTPUT)
  ySignal(VarP, ySigR_z_AppQ2931ssInterface_0H_create_icc_rej, VarP->Sender);
  XSYMBOL(47, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- Outgoing call deleted (any state, delete_occ_req(cr,
  // config!trunkNumber)).
  XINPUT(yE_OutgoingDeleted)
  {
    auto *S = xSignalParams<yPDef_z_AppQ2931ssInterface_0J_delete_occ_req>(VarP);
    yV->cr = S->Param1;
    xAssigned("cr := ", &yV->cr, &ySrtR_z_AppQ2931ss_01_callreference);
    // The trunk number is received into config itself, where the deletion of an incoming call uses
    // atrunk. The value is therefore what no_aal_connection reports and what later incoming calls
    // get in their start-up parameters.
    yV->config.trunkNumber = S->Param2;
    xAssigned("config := ", &yV->config, &ySrtR_z_AdmQ2931ss_2_inittrunkconfig);
  }
  // The application partner is told before the entry is removed. The request is passed on under
  // the same signal name, with this instance as its sender.
  XSYMBOL(49, OUTPUT)
  yTrunkSignal(VarP, ySigR_z_AppQ2931ssInterface_0J_delete_occ_req, yV->appPartner, yV->cr,
               yV->config.trunkNumber);
  // Both halves of the registration are undone. If the reference had no entry, writing null and
  // clearing up leaves the table without one, so a repeated delete is harmless here, although it
  // is still passed on each time.
  XSYMBOL(50, TASK)
  xSetDispatch(yV, yV->cr, xSysD.NullPId);
  xDeleteKey(yV, yV->cr);
  XSYMBOL(51, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- Incoming call deleted (any state, delete_icc_req(cr, atrunk)).
  XINPUT(yE_IncomingDeleted)
  {
    auto *S = xSignalParams<yPDef_z_AppQ2931ssInterface_0I_delete_icc_req>(VarP);
    yV->cr = S->Param1;
    xAssigned("cr := ", &yV->cr, &ySrtR_z_AppQ2931ss_01_callreference);
    // Kept in atrunk, so config stays unchanged by the deletion of an incoming call.
    yV->atrunk = S->Param2;
    xAssigned("atrunk := ", &yV->atrunk, &ySrtR_z_AdmQ2931ss_3_trunknumber);
  }
  XSYMBOL(53, OUTPUT)
  yTrunkSignal(VarP, ySigR_z_AppQ2931ssInterface_0I_delete_icc_req, yV->appPartner, yV->cr,
               yV->atrunk);
  // Same removal as for an outgoing call: the two kinds share one table and one key set, and the
  // reference alone tells them apart.
  XSYMBOL(54, TASK)
  xSetDispatch(yV, yV->cr, xSysD.NullPId);
  xDeleteKey(yV, yV->cr);
  XSYMBOL(55, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- No point-to-multipoint (any state, trunk_understands_no_ptmp(atrunk)).
  XINPUT(yE_NoPtmp)
  yV->atrunk = xSignalParams<yPDef_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp>(VarP)->Param1;
  xAssigned("atrunk := ", &yV->atrunk, &ySrtR_z_AdmQ2931ss_3_trunknumber);
  // Changes the stored configuration, not the calls that already run. Incoming calls created after
  // this receive the new type in their start-up parameters.
  XSYMBOL(57, TASK)
  yV->config.typeOfRP = z_AdmQ2931ss_01_sbrefpoint;
  xAssigned("config := ", &yV->config, &ySrtR_z_AdmQ2931ss_2_inittrunkconfig);
  XSYMBOL(58, OUTPUT)
  {
    // The list must outlive yVia, as the returned pointer leads into it, so it is declared in the
    // same block as the output.
    xIdNode Via[2];
    auto *S = xGetSignalOf<yPDef_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp>(
        &ySigR_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp, xSysD.NoReceiver, VarP->Self);
    // The trunk number is passed on just as it was received and is not compared with the one in
    // config.
    S->Param1 = yV->atrunk;
    xOutput(S, yVia(VarP, "NEM", Via));
  }
  XSYMBOL(59, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- Reset (any state, reset_Q2931ss_req).
  XINPUT(yE_Reset)
  XSYMBOL(61, TASK)
  yV->resetsender = VarP->Sender;
  // The requester is kept in a variable because the confirmation is sent at the very end, after
  // the loop has signalled the calls.
  yAssignedPId("resetsender := ", &yV->resetsender);
  // The restart instances have no key in dispatchKeys from their registration, so they are killed
  // here by name before the loop deals with the calls.
  XSYMBOL(62, OUTPUT)
  ySignal(VarP, ySigR_z_AppQ2931ssInterface_0N_kill_call, yV->restartInPId);
  XSYMBOL(63, OUTPUT)
  ySignal(VarP, ySigR_z_AppQ2931ssInterface_0N_kill_call, yV->restartOutPId);
// Each pass handles one key and removes it, so the loop ends after as many passes as there are
// keys. With two calls registered, the first pass finds length 2, kills one call and removes its
// key; the second finds 1 and does the same; the third finds 0 and confirms. With no calls it
// confirms at once.
yl_reset:
  XSYMBOL(64, DECISION)
  if (xDecision(yLength_z_IntQ2931ss_7_crset(yV->dispatchKeys) == 0)) {
    // Sent once the kill signals are out; it does not wait for the calls to report that they have
    // stopped. A delete request that a call sends later is handled by the ordinary transitions,
    // which cope with a missing entry.
    XSYMBOL(65, OUTPUT)
    ySignal(VarP, ySigR_z_AdmQ2931ssInterface_5_reset_q2931ss_cnf, yV->resetsender);
    // A reset ends in Established whatever state it was received in, not in the previous state as
    // the other common inputs do.
    XSYMBOL(66, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // Picks some element without removing it, so the order in which calls are killed must not be
  // relied on. The removal follows at the end of the pass.
  XSYMBOL(67, TASK)
  yV->cr = yTake_z_IntQ2931ss_7_crset(yV->dispatchKeys);
  xAssigned("cr := ", &yV->cr, &ySrtR_z_AppQ2931ss_01_callreference);
  // A key can be without a table entry, for instance if a creation gave no instance and the null
  // PId was stored. Such a key is just removed, with no signal to the null PId.
  XSYMBOL(68, DECISION)
  if (xDecision(!xIsNull(xDispatchOf(yV, yV->cr)))) {
    // The address is read from the table, so this has to come before the next step sets the entry
    // to null.
    XSYMBOL(69, OUTPUT)
    ySignal(VarP, ySigR_z_AppQ2931ssInterface_0N_kill_call, xDispatchOf(yV, yV->cr));
    XSYMBOL(70, TASK)
    xSetDispatch(yV, yV->cr, xSysD.NullPId);
  }
  // Done on both branches. If it were skipped for a key without an entry, the same key could be
  // taken again and the loop would not end.
  XSYMBOL(71, TASK)
  xDeleteKey(yV, yV->cr);
  XJOIN(72, yl_reset);

  // --- Message received (Established, AAL_DATA_IND(data)).
  XINPUT(yE_Received)
  xAss_SDL_Bit_String(&yV->data,
                      xSignalParams<yPDef_z_Q2931ssInterface_06_aal_data_ind>(VarP)->Param1, 0);
  xAssigned("data := ", &yV->data, &ySrtR_z_Q2931ss_0_aaldata);
  // The decoder fills both msge and msg from the octets. They remain the current message for the
  // rest of the transition: the checks work on the instance, and yIndication sends the pair to the
  // call.
  XSYMBOL(74, CALL)
  XCALL(xDecodeCall(yV->data, &yH.msge, &yH.msg), -1, 74)
  XSYMBOL(75, DECISION)
  if (xDecisionOf(yH.msge.msgErrorDescr, &ySrtR_z_IntQ2931ss_1_msgerrordescr) !=
      z_IntQ2931ss_10_nomsgerror) {
    // A message that the decoder reports as faulty is dropped here without an answer and reaches
    // neither the checks nor a call.
    XSYMBOL(76, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // For example, a SETUP with the value 8388607 is dropped here, while a FACILITY with the same
  // value goes on to its row. This applies to messages decoded from the link; validated ones enter
  // the dispatch below without this test.
  XSYMBOL(77, DECISION)
  if (xDecision(yH.msg.callReference.cRValue == yDummyCRValue &&
                yH.msg.msgType != z_AppQ2931ss_0009_facilitymsgid)) {
    XSYMBOL(78, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // Skips the validated entry, which would replace the msge just decoded with the value for no
  // error.
  goto yl_dispatch;

  // --- Validated message received (any validation indication(msg)).
  XINPUT(yE_Validated)
  yTakeMessage(VarP, yV);
  // A validated indication carries a message but no error, and yIndication sends msge along with
  // it. Without this step the call would receive the error left over from the last decoded
  // message.
  XSYMBOL(80, VALUECALL)
  XCALL(yFrame_getMSGENoError(&yH.msge), -1, 80)
  XSYMBOL(81, TASK)
  xAssigned("msge := ", &yH.msge, &ySrtR_z_IntQ2931ss_6_msgerror);

  // --- Dispatch by message type: an answer per literal, each with the
  // checks and the delivery of its row.
yl_dispatch:
  XSYMBOL(82, DECISION)
  (void)xDecisionOf(yH.msg.msgType, &ySrtR_z_AppQ2931ss_00_messagetype);
  // The decision above merely evaluates the message type as the diagram's decision; its result is
  // not used, and these comparisons do the branching. They test for equality with different
  // literals, so their order has no effect on the outcome. A new message type needs a line here,
  // otherwise it is treated as unknown.
  if (yH.msg.msgType == z_AppQ2931ss_0002_setupmsgid) goto yl_setup;
  if (yH.msg.msgType == z_AppQ2931ss_0000_alertingmsgid) goto yl_alerting;
  if (yH.msg.msgType == z_AppQ2931ss_0001_callproceedingmsgid) goto yl_callproceeding;
  if (yH.msg.msgType == z_AppQ2931ss_0003_connectmsgid) goto yl_connect;
  if (yH.msg.msgType == z_AppQ2931ss_0004_connectacknowledgemsgid) goto yl_connectack;
  if (yH.msg.msgType == z_AppQ2931ss_0006_releasemsgid) goto yl_release;
  if (yH.msg.msgType == z_AppQ2931ss_000A_notifymsgid) goto yl_notify;
  if (yH.msg.msgType == z_AppQ2931ss_000D_addpartymsgid) goto yl_addparty;
  if (yH.msg.msgType == z_AppQ2931ss_000I_partyalertingmsgid) goto yl_partyalerting;
  if (yH.msg.msgType == z_AppQ2931ss_000E_addpartyacknowledgemsgid) goto yl_addpartyack;
  if (yH.msg.msgType == z_AppQ2931ss_000F_addpartyrejectmsgid) goto yl_addpartyreject;
  if (yH.msg.msgType == z_AppQ2931ss_000G_droppartymsgid) goto yl_dropparty;
  if (yH.msg.msgType == z_AppQ2931ss_000H_droppartyacknowledgemsgid) goto yl_droppartyack;
  if (yH.msg.msgType == z_AppQ2931ss_0008_releasecompletemsgid) goto yl_releasecomplete;
  if (yH.msg.msgType == z_AppQ2931ss_000C_statusmsgid) goto yl_status;
  if (yH.msg.msgType == z_AppQ2931ss_000B_statusenquirymsgid) goto yl_statusenquiry;
  if (yH.msg.msgType == z_AppQ2931ss_0005_restartmsgid) goto yl_restart;
  if (yH.msg.msgType == z_AppQ2931ss_0007_restartacknowledgemsgid) goto yl_restartack;
  if (yH.msg.msgType == z_AppQ2931ss_0009_facilitymsgid) goto yl_facility;
  goto yl_unknown; // every other value counts as a message of unknown type

  // SETUP.
yl_setup:
  // SETUP passes three checks in the order e, d, c, and the first that fails ends the row. Only e
  // can lead to an answer on the link.
  XSYMBOL(83, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_e, &yV->yRes), -1, 83)
  XSYMBOL(84, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yStatusAndIgnore) {
    // This body never writes outmsgStatus, so the check that returns yStatusAndIgnore has to leave
    // the message ready there. It is encoded into yOut and sent to the link partner; no call is
    // involved.
    XSYMBOL(85, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgStatus, &yV->yOut), -1, 85)
    XSYMBOL(86, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(87, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // Catches whatever is neither ok nor a status answer, yClearCall included: the SETUP is dropped
  // in silence.
  if (yV->yRes != yOk) {
    XSYMBOL(88, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // Lets the next two checks work with the instance, if any, that already has this reference.
  XSYMBOL(89, TASK)
  yLookUp(yV);
  XSYMBOL(90, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_d, &yV->yRes), -1, 90)
  XSYMBOL(91, DECISION)
  if (xDecisionOf(yV->yRes, yCheckSort) != yOk) {
    XSYMBOL(92, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(93, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_c, &yV->yRes), -1, 93)
  XSYMBOL(94, DECISION)
  if (xDecisionOf(yV->yRes, yCheckSort) != yOk) {
    XSYMBOL(95, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // Replaces the looked-up pid with the instance made for this call. Unlike an incoming call, the
  // body makes no table entry or key after the creation; it relies on createOCC for what
  // registration is needed.
  XSYMBOL(96, VALUECALL)
  XCALL(yFrame_createOCC(yH.msg.callReference, &yV->pid), -1, 96)
  XSYMBOL(97, TASK)
  yAssignedPId("pid := ", &yV->pid);
  // Sent after the creation, so that the SETUP reaches the new instance and not one found under
  // the old value of pid.
  XSYMBOL(98, OUTPUT)
  yIndication(VarP, yV, ySigR_z_Q2931ssTypes_00402_setupind, yV->pid);
  XSYMBOL(99, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // ALERTING.
yl_alerting:
  // The pattern of seven rows: check e, look-up, check a, delivery. It is shared by ALERTING, CALL
  // PROCEEDING, CONNECT, CONNECT ACKNOWLEDGE, RELEASE, NOTIFY and the unknown type, each with its
  // own symbol numbers, so a change to the pattern has to be made in all seven.
  XSYMBOL(100, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_e, &yV->yRes), -1, 100)
  XSYMBOL(101, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(102, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgStatus, &yV->yOut), -1, 102)
    XSYMBOL(103, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(104, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(105, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // Has to stand before check a, so that pid belongs to this message and not to the one handled
  // before.
  XSYMBOL(106, TASK)
  yLookUp(yV);
  XSYMBOL(107, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_a, &yV->yRes), -1, 107)
  XSYMBOL(108, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  // The clearing answer is taken from outmsgClear, which, like outmsgStatus, must have been filled
  // by the check. It goes back on the link, and the received message is not delivered.
  if (yV->yRes == yClearCall) {
    XSYMBOL(109, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgClear, &yV->yOut), -1, 109)
    XSYMBOL(110, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(111, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // The last gate before the delivery: from here on the result is yOk. The indication relies on
  // this, as it sends to pid without testing for null.
  if (yV->yRes != yOk) {
    XSYMBOL(112, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(113, OUTPUT)
  yIndication(VarP, yV, ySigR_z_Q2931ssTypes_00406_alertingind, yV->pid);
  XSYMBOL(114, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // CALL PROCEEDING.
yl_callproceeding:
  // Same order of checks as for ALERTING. A result of yStatusAndIgnore runs symbols 117 to 119,
  // any other failure symbol 120, and yOk goes on to the look-up at 121.
  XSYMBOL(115, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_e, &yV->yRes), -1, 115)
  XSYMBOL(116, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(117, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgStatus, &yV->yOut), -1, 117)
    XSYMBOL(118, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(119, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(120, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(121, TASK)
  yLookUp(yV);
  XSYMBOL(122, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_a, &yV->yRes), -1, 122)
  XSYMBOL(123, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  // Example with yClearCall: symbols 124 and 125 encode and send the answer, and 126 ends the
  // transition, so the indication at 128 is not reached.
  if (yV->yRes == yClearCall) {
    XSYMBOL(124, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgClear, &yV->yOut), -1, 124)
    XSYMBOL(125, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(126, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(127, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(128, OUTPUT)
  yIndication(VarP, yV, ySigR_z_Q2931ssTypes_00404_call_proceedingind, yV->pid);
  XSYMBOL(129, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // CONNECT.
yl_connect:
  // The result is stored back into yRes after the decision because two comparisons follow. Rows
  // that compare once, such as RELEASE COMPLETE at its second check, use the value of the decision
  // directly.
  XSYMBOL(130, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_e, &yV->yRes), -1, 130)
  XSYMBOL(131, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(132, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgStatus, &yV->yOut), -1, 132)
    XSYMBOL(133, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(134, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(135, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // pid is written once per message. Until this step it still holds the instance of an earlier
  // message, so nothing ahead of it in the row may use it.
  XSYMBOL(136, TASK)
  yLookUp(yV);
  XSYMBOL(137, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_a, &yV->yRes), -1, 137)
  XSYMBOL(138, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yClearCall) {
    XSYMBOL(139, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgClear, &yV->yOut), -1, 139)
    XSYMBOL(140, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(141, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(142, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // The whole message goes to the call, which takes what it needs from it. The coordinator keeps
  // no state of the call beyond its entry in the table.
  XSYMBOL(143, OUTPUT)
  yIndication(VarP, yV, ySigR_z_Q2931ssTypes_00408_connectind, yV->pid);
  XSYMBOL(144, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // CONNECT ACKNOWLEDGE.
yl_connectack:
  // The checks guard the acknowledgement just like the other messages of a call: it needs a passed
  // result from both e and a before it is delivered.
  XSYMBOL(145, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_e, &yV->yRes), -1, 145)
  XSYMBOL(146, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(147, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgStatus, &yV->yOut), -1, 147)
    XSYMBOL(148, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(149, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(150, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(151, TASK)
  yLookUp(yV);
  XSYMBOL(152, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_a, &yV->yRes), -1, 152)
  XSYMBOL(153, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  // yOut is shared by the status and the clearing answer. That works because each branch encodes
  // right before it sends and then ends the transition.
  if (yV->yRes == yClearCall) {
    XSYMBOL(154, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgClear, &yV->yOut), -1, 154)
    XSYMBOL(155, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(156, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(157, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(158, OUTPUT)
  yIndication(VarP, yV, ySigR_z_Q2931ssTypes_0040A_connect_acknowledgeind, yV->pid);
  XSYMBOL(159, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // RELEASE.
yl_release:
  // A RELEASE goes through the same checks as other messages of a call; what to answer to one that
  // belongs to no call is decided by check a.
  XSYMBOL(160, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_e, &yV->yRes), -1, 160)
  XSYMBOL(161, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(162, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgStatus, &yV->yOut), -1, 162)
    XSYMBOL(163, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(164, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(165, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(166, TASK)
  yLookUp(yV);
  XSYMBOL(167, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_a, &yV->yRes), -1, 167)
  XSYMBOL(168, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yClearCall) {
    XSYMBOL(169, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgClear, &yV->yOut), -1, 169)
    XSYMBOL(170, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(171, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(172, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // The entry in the table stays after this delivery. It is removed when a delete request for the
  // reference arrives or when a reset takes place, so further messages of the call still find
  // their instance.
  XSYMBOL(173, OUTPUT)
  yIndication(VarP, yV, ySigR_z_Q2931ssTypes_0040C_releaseind, yV->pid);
  XSYMBOL(174, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // NOTIFY.
yl_notify:
  // Check e comes before the look-up, so a message that fails it leaves pid as it was.
  XSYMBOL(175, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_e, &yV->yRes), -1, 175)
  XSYMBOL(176, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(177, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgStatus, &yV->yOut), -1, 177)
    XSYMBOL(178, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(179, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(180, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(181, TASK)
  yLookUp(yV);
  XSYMBOL(182, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_a, &yV->yRes), -1, 182)
  XSYMBOL(183, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yClearCall) {
    XSYMBOL(184, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgClear, &yV->yOut), -1, 184)
    XSYMBOL(185, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(186, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(187, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // Delivery does not change the state of the link: NOTIFY, like the other rows, ends in
  // Established, whatever the call does with it.
  XSYMBOL(188, OUTPUT)
  yIndication(VarP, yV, ySigR_z_Q2931ssTypes_0040O_notifyind, yV->pid);
  XSYMBOL(189, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // A message of unknown type.
yl_unknown:
  // Message types that match none of the comparisons arrive here. They are not dropped for being
  // unknown but go through the same checks as known messages of a call.
  XSYMBOL(190, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_e, &yV->yRes), -1, 190)
  XSYMBOL(191, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(192, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgStatus, &yV->yOut), -1, 192)
    XSYMBOL(193, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(194, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(195, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(196, TASK)
  yLookUp(yV);
  XSYMBOL(197, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_a, &yV->yRes), -1, 197)
  XSYMBOL(198, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yClearCall) {
    XSYMBOL(199, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgClear, &yV->yOut), -1, 199)
    XSYMBOL(200, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(201, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(202, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // If both checks pass, the call itself decides what to do with a type it does not know; the
  // message is passed on as it was received.
  XSYMBOL(203, OUTPUT)
  yIndication(VarP, yV, ySigR_z_Q2931ssTypes_0040P_unknownind, yV->pid);
  XSYMBOL(204, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // ADD PARTY.
yl_addparty:
  // The pattern of the six party rows: check e and the look-up as before, but the second check is
  // pn_9_5_3_1 in place of a. ADD PARTY, PARTY ALERTING, ADD PARTY ACKNOWLEDGE, ADD PARTY REJECT,
  // DROP PARTY and DROP PARTY ACKNOWLEDGE share it.
  XSYMBOL(205, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_e, &yV->yRes), -1, 205)
  XSYMBOL(206, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(207, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgStatus, &yV->yOut), -1, 207)
    XSYMBOL(208, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(209, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(210, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(211, TASK)
  yLookUp(yV);
  XSYMBOL(212, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::pn_9_5_3_1, &yV->yRes), -1, 212)
  XSYMBOL(213, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  // The party check can also ask for clearing, with the same outcome as check a: outmsgClear is
  // sent on the link and the message is dropped.
  if (yV->yRes == yClearCall) {
    XSYMBOL(214, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgClear, &yV->yOut), -1, 214)
    XSYMBOL(215, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(216, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(217, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // Goes to the instance that already has the call. Unlike SETUP, adding a party creates no
  // instance here, so the call must exist beforehand.
  XSYMBOL(218, OUTPUT)
  yIndication(VarP, yV, ySigR_z_Q2931ssTypes_0040V_add_partyind, yV->pid);
  XSYMBOL(219, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // PARTY ALERTING.
yl_partyalerting:
  // The two checks write the same yRes, so the first result must be dealt with completely before
  // the second check is called.
  XSYMBOL(220, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_e, &yV->yRes), -1, 220)
  XSYMBOL(221, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(222, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgStatus, &yV->yOut), -1, 222)
    XSYMBOL(223, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(224, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(225, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(226, TASK)
  yLookUp(yV);
  XSYMBOL(227, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::pn_9_5_3_1, &yV->yRes), -1, 227)
  XSYMBOL(228, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yClearCall) {
    XSYMBOL(229, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgClear, &yV->yOut), -1, 229)
    XSYMBOL(230, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(231, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(232, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // The indication is addressed by call reference alone; which party of the call is meant is left
  // to the receiving instance.
  XSYMBOL(233, OUTPUT)
  yIndication(VarP, yV, ySigR_z_Q2931ssTypes_0040S_party_alertingind, yV->pid);
  XSYMBOL(234, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // ADD PARTY ACKNOWLEDGE.
yl_addpartyack:
  // With yOk from both checks the path is symbols 235, 236, 241, 242, 243, 248 and 249; the
  // numbers left out are those of the status, drop and clearing branches.
  XSYMBOL(235, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_e, &yV->yRes), -1, 235)
  XSYMBOL(236, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(237, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgStatus, &yV->yOut), -1, 237)
    XSYMBOL(238, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(239, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(240, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(241, TASK)
  yLookUp(yV);
  XSYMBOL(242, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::pn_9_5_3_1, &yV->yRes), -1, 242)
  XSYMBOL(243, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yClearCall) {
    XSYMBOL(244, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgClear, &yV->yOut), -1, 244)
    XSYMBOL(245, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(246, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(247, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(248, OUTPUT)
  yIndication(VarP, yV, ySigR_z_Q2931ssTypes_0040X_add_party_acknowledgeind, yV->pid);
  XSYMBOL(249, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // ADD PARTY REJECT.
yl_addpartyreject:
  // A rejected party is treated like an accepted one up to the delivery: the same checks, and no
  // change to the table, since the call goes on to exist under its reference.
  XSYMBOL(250, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_e, &yV->yRes), -1, 250)
  XSYMBOL(251, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(252, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgStatus, &yV->yOut), -1, 252)
    XSYMBOL(253, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(254, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(255, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(256, TASK)
  yLookUp(yV);
  XSYMBOL(257, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::pn_9_5_3_1, &yV->yRes), -1, 257)
  XSYMBOL(258, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yClearCall) {
    XSYMBOL(259, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgClear, &yV->yOut), -1, 259)
    XSYMBOL(260, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(261, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(262, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(263, OUTPUT)
  yIndication(VarP, yV, ySigR_z_Q2931ssTypes_0040Z_add_party_rejectind, yV->pid);
  XSYMBOL(264, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // DROP PARTY.
yl_dropparty:
  // Dropping a party is not the end of the call for the coordinator: neither the table nor the key
  // set is touched in this row.
  XSYMBOL(265, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_e, &yV->yRes), -1, 265)
  XSYMBOL(266, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(267, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgStatus, &yV->yOut), -1, 267)
    XSYMBOL(268, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(269, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(270, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(271, TASK)
  yLookUp(yV);
  XSYMBOL(272, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::pn_9_5_3_1, &yV->yRes), -1, 272)
  XSYMBOL(273, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yClearCall) {
    XSYMBOL(274, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgClear, &yV->yOut), -1, 274)
    XSYMBOL(275, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(276, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(277, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // If the call ends because of this, the coordinator learns it through a separate delete request,
  // not from the message itself.
  XSYMBOL(278, OUTPUT)
  yIndication(VarP, yV, ySigR_z_Q2931ssTypes_00411_drop_partyind, yV->pid);
  XSYMBOL(279, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // DROP PARTY ACKNOWLEDGE.
yl_droppartyack:
  // Last of the six party rows; the unusual rows, with fewer or different checks, follow it.
  XSYMBOL(280, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_e, &yV->yRes), -1, 280)
  XSYMBOL(281, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(282, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgStatus, &yV->yOut), -1, 282)
    XSYMBOL(283, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(284, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(285, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(286, TASK)
  yLookUp(yV);
  XSYMBOL(287, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::pn_9_5_3_1, &yV->yRes), -1, 287)
  XSYMBOL(288, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yClearCall) {
    XSYMBOL(289, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgClear, &yV->yOut), -1, 289)
    XSYMBOL(290, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(291, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(292, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(293, OUTPUT)
  yIndication(VarP, yV, ySigR_z_Q2931ssTypes_00413_drop_party_acknowledgeind, yV->pid);
  XSYMBOL(294, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // RELEASE COMPLETE.
yl_releasecomplete:
  XSYMBOL(295, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_e, &yV->yRes), -1, 295)
  XSYMBOL(296, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(297, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgStatus, &yV->yOut), -1, 297)
    XSYMBOL(298, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(299, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(300, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(301, TASK)
  yLookUp(yV);
  // Check b has no clearing branch: any result but yOk, yClearCall included, drops the message in
  // silence. A RELEASE COMPLETE that fails here is thus never answered, which keeps the two sides
  // from replying to each other's final messages.
  XSYMBOL(302, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_b, &yV->yRes), -1, 302)
  XSYMBOL(303, DECISION)
  if (xDecisionOf(yV->yRes, yCheckSort) != yOk) {
    XSYMBOL(304, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // As with RELEASE, the delivery leaves the table entry in place until the call is deleted or the
  // coordinator is reset.
  XSYMBOL(305, OUTPUT)
  yIndication(VarP, yV, ySigR_z_Q2931ssTypes_0040E_release_completeind, yV->pid);
  XSYMBOL(306, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // STATUS.
yl_status:
  // STATUS passes none of the clause checks: a decoded or validated message goes straight to the
  // look-up.
  XSYMBOL(307, TASK)
  yLookUp(yV);
  // A STATUS for a reference without an instance is still delivered. An instance is created for it
  // first, so that there is a call process to deal with the message, and pid is replaced by its
  // PId.
  XSYMBOL(308, DECISION)
  if (xDecision(xIsNull(yV->pid))) {
    XSYMBOL(309, VALUECALL)
    XCALL(yFrame_createOCC(yH.msg.callReference, &yV->pid), -1, 309)
    XSYMBOL(310, TASK)
    yAssignedPId("pid := ", &yV->pid);
  }
  XSYMBOL(311, OUTPUT)
  yIndication(VarP, yV, ySigR_z_Q2931ssTypes_0040G_statusind, yV->pid);
  XSYMBOL(312, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // STATUS ENQUIRY.
yl_statusenquiry:
  // Handled like STATUS, without a clause check.
  XSYMBOL(313, TASK)
  yLookUp(yV);
  // With an entry in the table the creation is skipped and symbol 314 is followed by 317; without
  // one, symbols 315 and 316 come in between and pid is the new instance.
  XSYMBOL(314, DECISION)
  if (xDecision(xIsNull(yV->pid))) {
    XSYMBOL(315, VALUECALL)
    XCALL(yFrame_createOCC(yH.msg.callReference, &yV->pid), -1, 315)
    XSYMBOL(316, TASK)
    yAssignedPId("pid := ", &yV->pid);
  }
  XSYMBOL(317, OUTPUT)
  yIndication(VarP, yV, ySigR_z_Q2931ssTypes_0040I_status_enquiryind, yV->pid);
  XSYMBOL(318, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // RESTART.
yl_restart:
  // Check h stands in for both e and the second check, and there is no look-up, because the
  // receiver is fixed. A failure gives either a STATUS answer or a silent drop.
  XSYMBOL(319, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_h, &yV->yRes), -1, 319)
  XSYMBOL(320, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(321, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgStatus, &yV->yOut), -1, 321)
    XSYMBOL(322, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(323, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(324, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // Addressed to the instance stored at initialisation, whatever reference the message carries;
  // rejecting a wrong reference is left to the check before it.
  XSYMBOL(325, OUTPUT)
  yIndication(VarP, yV, ySigR_z_Q2931ssTypes_0040K_restartind, yV->restartInPId);
  XSYMBOL(326, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // RESTART ACKNOWLEDGE.
yl_restartack:
  // The acknowledgement has a check of its own, h_ack, separate from the one for RESTART, and goes
  // to the other restart instance.
  XSYMBOL(327, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::n_5_6_3_2_h_ack, &yV->yRes), -1, 327)
  XSYMBOL(328, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(329, VALUECALL)
    XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.outmsgStatus, &yV->yOut), -1, 329)
    XSYMBOL(330, OUTPUT)
    ySendOctets(VarP, yV, yV->yOut);
    XSYMBOL(331, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  if (yV->yRes != yOk) {
    XSYMBOL(332, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(333, OUTPUT)
  yIndication(VarP, yV, ySigR_z_Q2931ssTypes_0040M_restart_acknowledgeind, yV->restartOutPId);
  XSYMBOL(334, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // FACILITY.
yl_facility:
  // The look-up comes before the checks here, and its result may be null without the message being
  // dropped: a FACILITY need not belong to a call.
  XSYMBOL(335, TASK)
  yLookUp(yV);
  XSYMBOL(336, VALUECALL)
  XCALL(yFrame_clause(VarP, xClause::gfp_1_9_1_4, &yV->yRes), -1, 336)
  XSYMBOL(337, DECISION)
  yV->yRes = xDecisionOf(yV->yRes, yCheckSort);
  // Two results count as passed. yCauseSplit does not reach any later step as such, because
  // checkFacility overwrites yRes; from here on both cases are treated alike.
  if (yV->yRes != yOk && yV->yRes != yCauseSplit) {
    XSYMBOL(338, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(339, VALUECALL)
  XCALL(yFrame_checkFacility(&yV->yRes), -1, 339)
  XSYMBOL(340, DECISION)
  if (xDecisionOf(yV->yRes, yCheckSort) != yOk) {
    XSYMBOL(341, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // A FACILITY with a registered call goes to that call. Without one, the usage decides below who
  // handles it.
  XSYMBOL(342, DECISION)
  if (!xDecision(xIsNull(yV->pid))) {
    XSYMBOL(343, OUTPUT)
    yIndication(VarP, yV, ySigR_z_Q2931ssTypes_0040Q_facilityind, yV->pid);
    XSYMBOL(344, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  XSYMBOL(345, VALUECALL)
  XCALL(yFrame_z_Q2931ssTypes_00400_whatusage(VarP, &yV->yUsage), -1, 345)
  XSYMBOL(346, DECISION)
  yV->yUsage = xDecisionOf(yV->yUsage, &ySrtR_z_IntQ2931ss_B_usagetype);
  // The grouping differs from the one at initialisation: there user-simulation usage goes together
  // with network simulation, here it goes together with user usage. These two process the message
  // on the spot with the GFP partner; every other usage passes it to the application.
  if (yV->yUsage == z_IntQ2931ss_B1_userusage || yV->yUsage == z_IntQ2931ss_B3_usersimusage) {
    XSYMBOL(347, CALL)
    XCALL(yFrame_z_Q2931ssTypes_0M_processfacilityind(yH.msg, yV->gfpPartner, VarP->Self), -1, 347)
    XSYMBOL(348, NEXTSTATE)
    XNEXTSTATE(yEstablished);
  }
  // The location has to be worked out before the signal is made, since it is its first parameter.
  XSYMBOL(349, CALL)
  XCALL(yFrame_coordWhatLoc(&yV->yLoc), -1, 349)
  XSYMBOL(350, OUTPUT)
  {
    // Carries the location and the complete message to the application partner. This is the one
    // row that delivers a received message to that partner and not to a call or restart instance.
    auto *S = xGetSignalOf<yPDef_z_AppQ2931ssInterface_1X_facility_ind>(
        &ySigR_z_AppQ2931ssInterface_1X_facility_ind, yV->appPartner, VarP->Self);
    S->Param1 = yV->yLoc;
    yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param2, yH.msg, 0);
    xOutput(S);
  }
  XSYMBOL(351, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // --- Message to send (any request or facility_req(msg)).
  XINPUT(yE_ToSend)
  yTakeMessage(VarP, yV);
  // A message to send is encoded as it stands: no clause check, look-up or table change takes
  // place, as the requester has put the call reference into the message. Encoding and sending
  // happen in one transition, so messages leave in the order in which the requests are handled.
  XSYMBOL(353, VALUECALL)
  XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.msg, &yV->yOut), -1, 353)
  XSYMBOL(354, OUTPUT)
  ySendOctets(VarP, yV, yV->yOut);
  XSYMBOL(355, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // --- GFP requests to send (gfp_invoke_req(gfpinv), gfp_result_req(gfpres),
  // gfp_error_req(gfperr), gfp_reject_req(gfprej)).
  XINPUT(yE_GfpInvoke)
  xTakeParam<yPDef_z_AppQ2931ssInterface_16_gfp_invoke_req>(
      VarP, &yH.gfpinv, ySrtR_z_GFPAPDU_0L_gfpinvokemessage, "gfpinv := ");
  // The GFP request is first turned into a complete message in msg by its own procedure, and then
  // encoded and sent like any other. The record type, variable, sort and procedure named in this
  // transition belong together; replacing one means replacing the others.
  XSYMBOL(357, VALUECALL)
  XCALL(xProcessGFPCall(yPrdR_z_Q2931ssTypes_0J_processgfpinvoke, &yH.gfpinv,
                        ySrtR_z_GFPAPDU_0L_gfpinvokemessage, &yH.msg),
        -1, 357)
  XSYMBOL(358, TASK)
  xAssigned("msg := ", &yH.msg, yMsgSort);
  // Needs msg from the step before. Encoding earlier would send whatever message was handled last.
  XSYMBOL(359, VALUECALL)
  XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.msg, &yV->yOut), -1, 359)
  XSYMBOL(360, OUTPUT)
  ySendOctets(VarP, yV, yV->yOut);
  XSYMBOL(361, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  XINPUT(yE_GfpResult)
  xTakeParam<yPDef_z_AppQ2931ssInterface_17_gfp_result_req>(
      VarP, &yH.gfpres, ySrtR_z_GFPAPDU_0M_gfpresultmessage, "gfpres := ");
  // Same steps as for the invoke, with the result message as the input and its own procedure.
  XSYMBOL(363, VALUECALL)
  XCALL(xProcessGFPCall(yPrdR_z_Q2931ssTypes_0I_processgfpresult, &yH.gfpres,
                        ySrtR_z_GFPAPDU_0M_gfpresultmessage, &yH.msg),
        -1, 363)
  XSYMBOL(364, TASK)
  xAssigned("msg := ", &yH.msg, yMsgSort);
  XSYMBOL(365, VALUECALL)
  XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.msg, &yV->yOut), -1, 365)
  XSYMBOL(366, OUTPUT)
  ySendOctets(VarP, yV, yV->yOut);
  XSYMBOL(367, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  XINPUT(yE_GfpError)
  xTakeParam<yPDef_z_AppQ2931ssInterface_18_gfp_error_req>(
      VarP, &yH.gfperr, ySrtR_z_GFPAPDU_0N_gfperrormessage, "gfperr := ");
  // The received error message stays in gfperr and the message built from it goes to msg, so the
  // two do not overwrite each other.
  XSYMBOL(369, VALUECALL)
  XCALL(xProcessGFPCall(yPrdR_z_Q2931ssTypes_0L_processgfperror, &yH.gfperr,
                        ySrtR_z_GFPAPDU_0N_gfperrormessage, &yH.msg),
        -1, 369)
  XSYMBOL(370, TASK)
  xAssigned("msg := ", &yH.msg, yMsgSort);
  XSYMBOL(371, VALUECALL)
  XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.msg, &yV->yOut), -1, 371)
  XSYMBOL(372, OUTPUT)
  ySendOctets(VarP, yV, yV->yOut);
  XSYMBOL(373, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  XINPUT(yE_GfpReject)
  xTakeParam<yPDef_z_AppQ2931ssInterface_19_gfp_reject_req>(
      VarP, &yH.gfprej, ySrtR_z_GFPAPDU_0O_gfprejectmessage, "gfprej := ");
  // The reject follows the same three steps: build the message, encode it, send it to the link
  // partner.
  XSYMBOL(375, VALUECALL)
  XCALL(xProcessGFPCall(yPrdR_z_Q2931ssTypes_0K_processgfpreject, &yH.gfprej,
                        ySrtR_z_GFPAPDU_0O_gfprejectmessage, &yH.msg),
        -1, 375)
  XSYMBOL(376, TASK)
  xAssigned("msg := ", &yH.msg, yMsgSort);
  XSYMBOL(377, VALUECALL)
  XCALL(yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(yH.msg, &yV->yOut), -1, 377)
  XSYMBOL(378, OUTPUT)
  ySendOctets(VarP, yV, yV->yOut);
  XSYMBOL(379, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  YPAD_END
}

// ---------------------------------------------------------------------------
// The nodes of Coord_PT.

namespace {
// The process itself and its start-up signal form the first node list; the sort, the timer, the
// states and the variables are in the tail list.
xIdNode yNodes_Coord[] = {&yCOORD.Id, &ySigR_z_Q2931ssTypes_0042N_coord_pt_startup.Id};
// The list is built on the first call and kept for the rest of the program. The node list below
// stores a pointer into the vector, so nothing may be added to it afterwards: growing could move
// the elements.
std::vector<xIdNode> &yTailNodes() {
  static std::vector<xIdNode> L = [] {
    std::vector<xIdNode> R = {&ySrtR_z_Q2931ssTypes_0042N1F_crtopid.Id,
                              &ySigR_z_Q2931ssTypes_0042N_t309.Id,
                              &yStaR_z_Q2931ssTypes_0042N_coord_pt_Idle.Id,
                              &yStaR_z_Q2931ssTypes_0042N_coord_pt_Established.Id,
                              &yStaR_z_Q2931ssTypes_0042N_coord_pt_AwaitEstablish.Id,
                              &yStaR_z_Q2931ssTypes_0042N_coord_pt_Unconnected.Id,
                              &yStaR_z_Q2931ssTypes_0042N_coord_pt_Asterisk.Id};
    // Appends the variables in the order of yVars_Coord, so the two formal parameters come ahead
    // of the others. An entry added to that array shows up here by itself; a new state has to be
    // added to the list above by hand.
    for (xVarIdStruct &V : yVars_Coord) R.push_back(&V.Id);
    return R;
  }();
  return L;
}
} // namespace

const xNodeList yTree_z_Q2931ssTypes_0042N_coord_pt = {yNodes_Coord, std::size(yNodes_Coord)};
// Calls yTailNodes twice, for the address and for the length. Both refer to the same static
// vector, so they match.
const xNodeList yTree_z_Q2931ssTypes_0042N_coord_pt_tail = {yTailNodes().data(),
                                                            yTailNodes().size()};

// ---------------------------------------------------------------------------
// CoordControl_PT: on each init_Q2931ss_req(c, p) from the network element
// manager it creates Coord(p, c) in its own block and answers
// init_Q2931ss_cnf(OFFSPRING) to the sender.

#define yCONTROL yPrsR_z_Q2931ssTypes_0042P_coordcontrol_pt
using yControl = yVDef_z_Q2931ssTypes_0042P_coordcontrol_pt;
namespace {
// The entry number follows the rule of Coord_PT: the start transition has symbol 1 and this
// transition goes on with 3, which leaves 2 for the input.
enum : int32_t { yControl_Init = 2 };
} // namespace
YSTATE(z_Q2931ssTypes_0042P_coordcontrol_pt, Idle,
       xInput(ySigR_z_AdmQ2931ssInterface_0_init_q2931ss_req, yControl_Init))
YPROCESS(z_Q2931ssTypes_0042P_coordcontrol_pt, "CoordControl_PT", yQ2931SS, yControl,
         yPAD_z_Q2931ssTypes_0042P_coordcontrol_pt,
         YSTATES(yStaR_z_Q2931ssTypes_0042P_coordcontrol_pt_Idle), {.IsType = true})
YSTARTUP(z_Q2931ssTypes_0042P_coordcontrol_pt_startup, "-", yQ2931SS, xSignalRecord<>)
namespace {
// Holds the two parameters of the latest request between the input and the creation.
// CoordControl_PT has no formal parameters.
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
  XSYMBOL(3, TASK)
  {
    // The request gives the configuration first and the partner second, the reverse of the
    // start-up signal filled below. The swap is needed because Coord takes the partner as its
    // first formal parameter.
    auto *S = xSignalParams<yPDef_z_AdmQ2931ssInterface_0_init_q2931ss_req>(VarP);
    yVarP->config = S->Param1;
    xAssigned("config := ", &yVarP->config, &ySrtR_z_AdmQ2931ss_2_inittrunkconfig);
    yVarP->saalpartner = S->Param2;
    xAssigned("saalpartner := ", &yVarP->saalpartner, &xSrtR_SDL_PId);
  }
  XSYMBOL(4, CREATE)
  {
    xPrsIdNode Set = xProcessSetIn(VarP, "Coord");
    auto *S = xStartUpOf<yPDef_z_Q2931ssTypes_CoordStartUp>(VarP, Set);
    // As in the creation of an incoming call, a null start-up signal is left unfilled and xCreate
    // is called all the same.
    if (S != nullptr) {
      S->Param1 = yVarP->saalpartner;
      S->Param2 = yVarP->config;
    }
    xCreate(VarP, Set, S);
  }
  XSYMBOL(5, OUTPUT)
  {
    // Sent after the creation, because it carries OFFSPRING. The requester learns from it which
    // instance serves the trunk and can then send that instance its init_AppQ2931ss_notify, for
    // which Coord waits in Idle.
    auto *S = xGetSignalOf<yPDef_z_AdmQ2931ssInterface_1_init_q2931ss_cnf>(
        &ySigR_z_AdmQ2931ssInterface_1_init_q2931ss_cnf, VarP->Sender, VarP->Self);
    S->Param1 = VarP->Offspring;
    xOutput(S);
  }
  // Stays in Idle, so further requests are accepted; each creates one more Coord and keeps no
  // record of it here.
  XNEXTSTATE(VarP->State);
  YPAD_END
}

namespace {
// One list is enough for this process: process, start-up signal, state and variables. The static
// vector is needed for the same reason as for Coord_PT, because the exported list points into it.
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
