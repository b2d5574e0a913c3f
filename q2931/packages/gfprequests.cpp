// The GFP request procedures and createFacility.
#include "q2931/packages/gfprequests.h"

#include "kernel/krnstr.h"
#include "kernel/layer/layer.h"
#include "q2931/interfaces/qrvcoding.h"

namespace {

using yMsg = z_AppQ2931ss_1V_q2931ssmessage;
// Tracing sort for the steps below that write to a message.
xSortIdNode const yMsgSort = &ySrtR_z_AppQ2931ss_1V_q2931ssmessage;

// Overload resolution on the request type picks the APDU alternative, so the shared template body
// needs no case distinction. The alternative has to be selected before the component is stored,
// because switching to another one frees and zeroes the whole record, which would wipe a component
// written earlier.
void ySetComponent(z_GFPAPDU_0A_apdu *A, const z_GFPAPDU_0L_gfpinvokemessage &P) {
  yUseAPDUAlternative(A, z_GFPAPDU_0R0_invokeapdu);
  yAss_z_GFPAPDU_0B_invokeapdu(&A->U.invokeAPDU, P.invoke, 0);
}
void ySetComponent(z_GFPAPDU_0A_apdu *A, const z_GFPAPDU_0M_gfpresultmessage &P) {
  yUseAPDUAlternative(A, z_GFPAPDU_0R1_returnresultapdu);
  yAss_z_GFPAPDU_0D_returnresultapdu(&A->U.returnResultAPDU, P.result, 0);
}
void ySetComponent(z_GFPAPDU_0A_apdu *A, const z_GFPAPDU_0N_gfperrormessage &P) {
  yUseAPDUAlternative(A, z_GFPAPDU_0R2_returnerrorapdu);
  A->U.returnErrorAPDU = P.errorVal;
}
void ySetComponent(z_GFPAPDU_0A_apdu *A, const z_GFPAPDU_0O_gfprejectmessage &P) {
  yUseAPDUAlternative(A, z_GFPAPDU_0R3_rejectapdu);
  A->U.rejectAPDU = P.reject;
}

// The common body: symbols 3 to 11, resume points 1 (after APDUEncode) and
// 2 (after createFacility, where msg is assigned). The request, msg and
// apdu are released with the frame.
template <class Request>
int yProcessGFP(xPrsNode VarP, xPrdNode Frame) {
  using yFrame = yVDef_yProcessGFP<Request>;
  // A nested call can leave this function and come back at a resume point, so everything needed
  // afterwards sits in the frame reached through yPrdVarP; a C++ local set before XCALL_TO would
  // not keep its value.
  YPRD_BEGIN(yFrame)
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&yPrdVarP->msg);
  yDef_z_GFPAPDU_0A_apdu(&yPrdVarP->apdu);
  yPrdVarP->Encoded = SDL_Octet_String{0, 1, nullptr};
  XSYMBOL(3, FIRSTSTATEMENT)
  ySetComponent(&yPrdVarP->apdu, yPrdVarP->P);
  xAssigned("apdu... := ", &yPrdVarP->apdu, &ySrtR_z_GFPAPDU_0A_apdu);
  // The two calls form a chain: APDUEncode fills Encoded from apdu, then createFacility takes
  // those octets and builds the FACILITY in msg. The optional elements are copied after the second
  // call, since createFacility assigns msg as a whole and would overwrite them.
  XSTATEMENT(4, VALUECALL)
  XCALL_TO(yFrame_z_QRVCoding_06_apduencode(yPrdVarP->apdu, &yPrdVarP->Encoded), -1, 1, VALUECALL)
  XCALL_TO(yFrame_z_Q2931ssTypes_0N_createfacility(&yPrdVarP->Encoded, &yPrdVarP->msg), -1, 2,
           STATEMENT)
  xAssigned("msg := ", &yPrdVarP->msg, yMsgSort);
  // Without a call reference in the request, msg keeps the one createFacility gave it, cRFlag
  // false with cRValue 8388607. A request carrying its own reference, say value 5, replaces both
  // parts at once.
  XSYMBOL(5, DECISION)
  if (xDecision(yPrdVarP->P.callReferencePresent)) {
    XSYMBOL(6, FIRSTSTATEMENT)
    yPrdVarP->msg.callReference =
        xOptional(yPrdVarP->P.callReference, yPrdVarP->P.callReferencePresent, "callreference");
    xAssigned("msg... := ", &yPrdVarP->msg, yMsgSort);
  }
  // The party numbers are copied under their presence flags; when the request has none, the
  // element in msg stays as createFacility delivered it.
  XSYMBOL(7, DECISION)
  if (xDecision(yPrdVarP->P.calledPartyNumberPresent)) {
    XSYMBOL(8, FIRSTSTATEMENT)
    xAssignOptional(&yPrdVarP->msg.ies.calledPartyNumber,
                    &yPrdVarP->msg.ies.calledPartyNumberPresent, yPrdVarP->P.calledPartyNumber,
                    yPrdVarP->P.calledPartyNumberPresent, "calledpartynumber",
                    yAss_z_AppQ2931ss_12_calledpartynumber);
    xAssigned("msg... := ", &yPrdVarP->msg, yMsgSort);
  }
  XSYMBOL(9, DECISION)
  if (xDecision(yPrdVarP->P.callingPartyNumberPresent)) {
    XSYMBOL(10, FIRSTSTATEMENT)
    xAssignOptional(&yPrdVarP->msg.ies.callingPartyNumber,
                    &yPrdVarP->msg.ies.callingPartyNumberPresent, yPrdVarP->P.callingPartyNumber,
                    yPrdVarP->P.callingPartyNumberPresent, "callingpartynumber",
                    yAss_z_AppQ2931ss_18_callingpartynumber);
    xAssigned("msg... := ", &yPrdVarP->msg, yMsgSort);
  }
  XSYMBOL(11, RETURN)
  yAss_z_AppQ2931ss_1V_q2931ssmessage(yPrdVarP->Result, yPrdVarP->msg, 0);
  XRETURN;
  YPRD_END
}

} // namespace

// Selecting the alternative already present changes nothing and keeps its contents. For a
// different one the free must come first, while Present still tells which alternative owns data;
// the zeroing then removes stale pointers, so a later assignment cannot release them again, and
// Present is set last because the zeroing clears it too.
void yUseAPDUAlternative(z_GFPAPDU_0A_apdu *Apdu, SDL_Integer Tag) {
  if (Apdu->Present == Tag) return;
  yFree_z_GFPAPDU_0A_apdu(Apdu);
  std::memset(static_cast<void *>(Apdu), 0, sizeof *Apdu);
  Apdu->Present = Tag;
}

// The four entry points differ only in the request type, which settles the frame layout and the
// ySetComponent overload.
YPRD_FUNCTION(z_Q2931ssTypes_0I_processgfpresult) {
  return yProcessGFP<z_GFPAPDU_0M_gfpresultmessage>(VarP, Frame);
}
YPRD_FUNCTION(z_Q2931ssTypes_0J_processgfpinvoke) {
  return yProcessGFP<z_GFPAPDU_0L_gfpinvokemessage>(VarP, Frame);
}
YPRD_FUNCTION(z_Q2931ssTypes_0K_processgfpreject) {
  return yProcessGFP<z_GFPAPDU_0O_gfprejectmessage>(VarP, Frame);
}
YPRD_FUNCTION(z_Q2931ssTypes_0L_processgfperror) {
  return yProcessGFP<z_GFPAPDU_0N_gfperrormessage>(VarP, Frame);
}

// A FACILITY message whose only element is one facility holding fac, with
// the call reference {false, 8388607}: the five statements of one task.
YPRD_FUNCTION(z_Q2931ssTypes_0N_createfacility) {
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_0N_createfacility)
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&yPrdVarP->defQ2931ssMessage);
  // 8388607 is 2^23 - 1, a value with its 23 low bits all set. yProcessGFP keeps it unless the
  // request brings a call reference.
  XSYMBOL(1, FIRSTSTATEMENT)
  yPrdVarP->defQ2931ssMessage.callReference.cRValue = 8388607;
  xAssigned("defQ2931ssMessage... := ", &yPrdVarP->defQ2931ssMessage, yMsgSort);
  XSTATEMENT(2, STATEMENT)
  yPrdVarP->defQ2931ssMessage.callReference.cRFlag = SDL_False;
  xAssigned("defQ2931ssMessage... := ", &yPrdVarP->defQ2931ssMessage, yMsgSort);
  XSTATEMENT(3, STATEMENT)
  yPrdVarP->defQ2931ssMessage.msgType = z_AppQ2931ss_0009_facilitymsgid;
  xAssigned("defQ2931ssMessage... := ", &yPrdVarP->defQ2931ssMessage, yMsgSort);
  // The presence flag and the list are set together; the assignment replaces the whole list by a
  // string of length one, so fac is its only element.
  XSTATEMENT(4, STATEMENT)
  yPrdVarP->defQ2931ssMessage.ies.facilitiesPresent = SDL_True;
  yAss_z_AppQ2931ss_1S_facilities(&yPrdVarP->defQ2931ssMessage.ies.facilities,
                                  yMkString_z_AppQ2931ss_1S_facilities(yPrdVarP->fac), 0);
  xAssigned("defQ2931ssMessage... := ", &yPrdVarP->defQ2931ssMessage, yMsgSort);
  XSTATEMENT(5, STATEMENT)
  yAss_z_AppQ2931ss_1V_q2931ssmessage(yPrdVarP->msg, yPrdVarP->defQ2931ssMessage, 0);
  xAssigned("msg := ", yPrdVarP->msg, yMsgSort);
  XSYMBOL(6, RETURN)
  XRETURN;
  YPRD_END
}

xPrdNode yFrame_z_QRVCoding_06_apduencode(const z_GFPAPDU_0A_apdu &Apdu,
                                          z_AppQ2931ss_2T_gfpdata *Encoded) {
  auto *F = xGetPrdOf<yVDef_z_QRVCoding_06_apduencode>(&yPrdR_z_QRVCoding_06_apduencode);
  // The frame holds a copy of its operand, released with the frame.
  yAss_z_GFPAPDU_0A_apdu(&F->apdu, Apdu, 0);
  // Just the address of the result is kept, so *Encoded has to stay in place until APDUEncode
  // returns; yProcessGFP meets this by using a field of its own frame.
  F->Result = Encoded;
  return &F->Head;
}

xPrdNode yFrame_z_Q2931ssTypes_0N_createfacility(z_AppQ2931ss_2T_gfpdata *Encoded, yMsg *Msg) {
  auto *F =
      xGetPrdOf<yVDef_z_Q2931ssTypes_0N_createfacility>(&yPrdR_z_Q2931ssTypes_0N_createfacility);
  // Clearing IsAssigned marks the octets as a temporary, which lets the assignment move the buffer
  // into fac instead of copying it. *Encoded is then made empty, so that the buffer has a single
  // owner and is not released with both frames.
  Encoded->IsAssigned = 0;
  xAss_SDL_Bit_String(&F->fac, *Encoded, 0);
  *Encoded = SDL_Octet_String{0, 1, nullptr};
  F->msg = Msg;
  return &F->Head;
}

// ---------------------------------------------------------------------------
// Descriptors.

#define yTOP yBloR_z_Q2931ssTypes_0_q2931sstypes_bt
// A process procedure: its descriptor, then the request, the result, msg
// and apdu.
#define YPROCESS_PROCEDURE(Stem, Text, Par, Sort)                                              \
  YPROCEDURE(Stem, Text, yTOP, yVDef_##Stem, Stem, {})                                         \
  static std::array yVars_##Stem = {                                                           \
      YPARAMETER(yPrdR_##Stem, Par, yVDef_##Stem, P, Sort),                                    \
      YINOUT(yPrdR_##Stem, "ProcedureResult!", yVDef_##Stem, Result,                           \
             ySrtR_z_AppQ2931ss_1V_q2931ssmessage),                                            \
      YVARIABLE(yPrdR_##Stem, "msg", yVDef_##Stem, msg, ySrtR_z_AppQ2931ss_1V_q2931ssmessage), \
      YVARIABLE(yPrdR_##Stem, "apdu", yVDef_##Stem, apdu, ySrtR_z_GFPAPDU_0A_apdu)};           \
  YNODES(yTree_##Stem, yPrdR_##Stem, yVars_##Stem)
// Each use defines the descriptor, variable list and tree of one procedure. The frame's Encoded
// field is not listed, so it does not appear among the procedure's variables.
YPROCESS_PROCEDURE(z_Q2931ssTypes_0I_processgfpresult, "processGFPResult", "gfpres",
                   ySrtR_z_GFPAPDU_0M_gfpresultmessage)
YPROCESS_PROCEDURE(z_Q2931ssTypes_0J_processgfpinvoke, "processGFPInvoke", "gfpinv",
                   ySrtR_z_GFPAPDU_0L_gfpinvokemessage)
YPROCESS_PROCEDURE(z_Q2931ssTypes_0K_processgfpreject, "processGFPReject", "gfprej",
                   ySrtR_z_GFPAPDU_0O_gfprejectmessage)
YPROCESS_PROCEDURE(z_Q2931ssTypes_0L_processgfperror, "processGFPError", "gfperr",
                   ySrtR_z_GFPAPDU_0N_gfperrormessage)

#define yFAC yPrdR_z_Q2931ssTypes_0N_createfacility
#define yFAC_F yVDef_z_Q2931ssTypes_0N_createfacility
YPROCEDURE(z_Q2931ssTypes_0N_createfacility, "createFacility", yTOP, yFAC_F,
           z_Q2931ssTypes_0N_createfacility, {})
static std::array yVars_CreateFacility = {
    YPARAMETER(yFAC, "fac", yFAC_F, fac, ySrtR_z_AppQ2931ss_2T_gfpdata),
    YINOUT(yFAC, "msg", yFAC_F, msg, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
    YVARIABLE(yFAC, "defQ2931ssMessage", yFAC_F, defQ2931ssMessage,
              ySrtR_z_AppQ2931ss_1V_q2931ssmessage)};
YNODES(yTree_z_Q2931ssTypes_0N_createfacility, yFAC, yVars_CreateFacility)
