// The GFP request procedures and createFacility.
#include "q2931/packages/gfprequests.h"

#include <iterator>

#include "kernel/krnstr.h"
#include "q2931/packages/prdsupport.h"
#include "q2931/system/qrvcoding.h"

namespace {

using yMsg = z_AppQ2931ss_1V_q2931ssmessage;
xSortIdNode const yMsgSort = &ySrtR_z_AppQ2931ss_1V_q2931ssmessage;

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

void yFreeRequest(z_GFPAPDU_0L_gfpinvokemessage *P) { yFree_z_GFPAPDU_0L_gfpinvokemessage(P); }
void yFreeRequest(z_GFPAPDU_0M_gfpresultmessage *P) { yFree_z_GFPAPDU_0M_gfpresultmessage(P); }
void yFreeRequest(z_GFPAPDU_0N_gfperrormessage *P) { yFree_z_GFPAPDU_0N_gfperrormessage(P); }
void yFreeRequest(z_GFPAPDU_0O_gfprejectmessage *P) { yFree_z_GFPAPDU_0O_gfprejectmessage(P); }

// The common body: symbols 3 to 11, resume points 1 (after APDUEncode) and
// 2 (after createFacility, where msg is assigned).
template <class Request> int yProcessGFP(xPrsNode VarP, xPrdNode Frame) {
  using yFrame = yVDef_yProcessGFP<Request>;
  YPRD_BEGIN(yFrame)
  std::memset(static_cast<void *>(&yPrdVarP->msg), 0, sizeof yPrdVarP->msg);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&yPrdVarP->msg);
  std::memset(static_cast<void *>(&yPrdVarP->apdu), 0, sizeof yPrdVarP->apdu);
  yDef_z_GFPAPDU_0A_apdu(&yPrdVarP->apdu);
  yPrdVarP->Encoded = SDL_Octet_String{0, 1, nullptr};
  XSYMBOL(3)
  ySetComponent(&yPrdVarP->apdu, yPrdVarP->P);
  yAssigned("apdu... := ", &yPrdVarP->apdu, &ySrtR_z_GFPAPDU_0A_apdu);
  YSTATEMENT(4)
  XCALL(yFrame_z_QRVCoding_06_apduencode(yPrdVarP->apdu, &yPrdVarP->Encoded), -1, 1)
  xHookCount(VarP, 1);
  XCALL(yFrame_z_Q2931ssTypes_0N_createfacility(&yPrdVarP->Encoded, &yPrdVarP->msg), -1, 2)
  xHookCount(VarP, 2);
  yAssigned("msg := ", &yPrdVarP->msg, yMsgSort);
  XSYMBOL(5)
  if (yDecision(yPrdVarP->P.callReferencePresent)) {
    XSYMBOL(6)
    yPrdVarP->msg.callReference =
        yOptional(yPrdVarP->P.callReference, yPrdVarP->P.callReferencePresent, "callreference");
    yAssigned("msg... := ", &yPrdVarP->msg, yMsgSort);
  }
  XSYMBOL(7)
  if (yDecision(yPrdVarP->P.calledPartyNumberPresent)) {
    XSYMBOL(8)
    yAssignOptional(&yPrdVarP->msg.ies.calledPartyNumber,
                    &yPrdVarP->msg.ies.calledPartyNumberPresent, yPrdVarP->P.calledPartyNumber,
                    yPrdVarP->P.calledPartyNumberPresent, "calledpartynumber",
                    yAss_z_AppQ2931ss_12_calledpartynumber);
    yAssigned("msg... := ", &yPrdVarP->msg, yMsgSort);
  }
  XSYMBOL(9)
  if (yDecision(yPrdVarP->P.callingPartyNumberPresent)) {
    XSYMBOL(10)
    yAssignOptional(&yPrdVarP->msg.ies.callingPartyNumber,
                    &yPrdVarP->msg.ies.callingPartyNumberPresent, yPrdVarP->P.callingPartyNumber,
                    yPrdVarP->P.callingPartyNumberPresent, "callingpartynumber",
                    yAss_z_AppQ2931ss_18_callingpartynumber);
    yAssigned("msg... := ", &yPrdVarP->msg, yMsgSort);
  }
  XSYMBOL(11)
  yAss_z_AppQ2931ss_1V_q2931ssmessage(yPrdVarP->Result, yPrdVarP->msg, 0);
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&yPrdVarP->msg);
  yFree_z_GFPAPDU_0A_apdu(&yPrdVarP->apdu);
  yFreeRequest(&yPrdVarP->P);
  XRETURN;
  YPRD_END_QUIET
}

// 0 start, 1 and 2 the resume points, 3 to 11 the symbols.
const xSymbolRefEntry yRefProcess[] = {
    {0, __LINE__}, {17, __LINE__}, {6, __LINE__}, {5, __LINE__}, {17, __LINE__}, {9, __LINE__},
    {5, __LINE__}, {9, __LINE__},  {5, __LINE__}, {9, __LINE__}, {5, __LINE__},  {23, __LINE__}};
const xSymbolRefEntry yRefFacility[] = {{0, __LINE__}, {5, __LINE__}, {6, __LINE__}, {6, __LINE__},
                                        {6, __LINE__}, {6, __LINE__}, {23, __LINE__}};

} // namespace

void yUseAPDUAlternative(z_GFPAPDU_0A_apdu *Apdu, SDL_Integer Tag) {
  if (Apdu->Present == Tag)
    return;
  yFree_z_GFPAPDU_0A_apdu(Apdu);
  std::memset(static_cast<void *>(Apdu), 0, sizeof *Apdu);
  Apdu->Present = Tag;
}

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
  std::memset(static_cast<void *>(&yPrdVarP->defQ2931ssMessage), 0,
              sizeof yPrdVarP->defQ2931ssMessage);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&yPrdVarP->defQ2931ssMessage);
  XSYMBOL(1)
  yPrdVarP->defQ2931ssMessage.callReference.cRValue = 8388607;
  yAssigned("defQ2931ssMessage... := ", &yPrdVarP->defQ2931ssMessage, yMsgSort);
  YSTATEMENT(2)
  yPrdVarP->defQ2931ssMessage.callReference.cRFlag = SDL_False;
  yAssigned("defQ2931ssMessage... := ", &yPrdVarP->defQ2931ssMessage, yMsgSort);
  YSTATEMENT(3)
  yPrdVarP->defQ2931ssMessage.msgType = z_AppQ2931ss_0009_facilitymsgid;
  yAssigned("defQ2931ssMessage... := ", &yPrdVarP->defQ2931ssMessage, yMsgSort);
  YSTATEMENT(4)
  yPrdVarP->defQ2931ssMessage.ies.facilitiesPresent = SDL_True;
  yAss_z_AppQ2931ss_1S_facilities(&yPrdVarP->defQ2931ssMessage.ies.facilities,
                                  yMkString_z_AppQ2931ss_1S_facilities(yPrdVarP->fac), 0);
  yAssigned("defQ2931ssMessage... := ", &yPrdVarP->defQ2931ssMessage, yMsgSort);
  YSTATEMENT(5)
  yAss_z_AppQ2931ss_1V_q2931ssmessage(yPrdVarP->msg, yPrdVarP->defQ2931ssMessage, 0);
  yAssigned("msg := ", yPrdVarP->msg, yMsgSort);
  XSYMBOL(6)
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&yPrdVarP->defQ2931ssMessage);
  xFreeValue_SDL_Bit_String(&yPrdVarP->fac);
  XRETURN;
  YPRD_END_QUIET
}

xPrdNode yFrame_z_QRVCoding_06_apduencode(const z_GFPAPDU_0A_apdu &Apdu,
                                          z_AppQ2931ss_2T_gfpdata *Encoded) {
  auto *F = yNewFrame<yVDef_z_QRVCoding_06_apduencode>(yPrdR_z_QRVCoding_06_apduencode);
  std::memcpy(static_cast<void *>(&F->apdu), &Apdu, sizeof Apdu);
  F->Result = Encoded;
  return &F->Head;
}

xPrdNode yFrame_z_Q2931ssTypes_0N_createfacility(z_AppQ2931ss_2T_gfpdata *Encoded, yMsg *Msg) {
  auto *F =
      yNewFrame<yVDef_z_Q2931ssTypes_0N_createfacility>(yPrdR_z_Q2931ssTypes_0N_createfacility);
  Encoded->IsAssigned = 0;
  xAss_SDL_Bit_String(&F->fac, *Encoded, 0);
  *Encoded = SDL_Octet_String{0, 1, nullptr};
  F->msg = Msg;
  return &F->Head;
}

// ---------------------------------------------------------------------------
// Descriptors.

const char *yRef_z_Q2931ssTypes_0I_processgfpresult(int Symbol, int *Kind) {
  return yRefOfTable(__FILE__, yRefProcess, Symbol, Kind);
}
const char *yRef_z_Q2931ssTypes_0J_processgfpinvoke(int Symbol, int *Kind) {
  return yRefOfTable(__FILE__, yRefProcess, Symbol, Kind);
}
const char *yRef_z_Q2931ssTypes_0K_processgfpreject(int Symbol, int *Kind) {
  return yRefOfTable(__FILE__, yRefProcess, Symbol, Kind);
}
const char *yRef_z_Q2931ssTypes_0L_processgfperror(int Symbol, int *Kind) {
  return yRefOfTable(__FILE__, yRefProcess, Symbol, Kind);
}
const char *yRef_z_Q2931ssTypes_0N_createfacility(int Symbol, int *Kind) {
  return yRefOfTable(__FILE__, yRefFacility, Symbol, Kind);
}

#define yTOP &yBloR_z_Q2931ssTypes_0_q2931sstypes_bt.Id
YPRD_DESCRIPTOR(z_Q2931ssTypes_0I_processgfpresult, "processGFPResult", yTOP,
                yVDef_z_Q2931ssTypes_0I_processgfpresult, yRefProcess)
YPRD_DESCRIPTOR(z_Q2931ssTypes_0J_processgfpinvoke, "processGFPInvoke", yTOP,
                yVDef_z_Q2931ssTypes_0J_processgfpinvoke, yRefProcess)
YPRD_DESCRIPTOR(z_Q2931ssTypes_0K_processgfpreject, "processGFPReject", yTOP,
                yVDef_z_Q2931ssTypes_0K_processgfpreject, yRefProcess)
YPRD_DESCRIPTOR(z_Q2931ssTypes_0L_processgfperror, "processGFPError", yTOP,
                yVDef_z_Q2931ssTypes_0L_processgfperror, yRefProcess)
YPRD_DESCRIPTOR(z_Q2931ssTypes_0N_createfacility, "createFacility", yTOP,
                yVDef_z_Q2931ssTypes_0N_createfacility, yRefFacility)

// The request, the result, msg and apdu of a process procedure.
#define YPROCESS_NODES(Stem, Text, Sort)                                                           \
  static xVarIdStruct yVars_##Stem[] = {                                                           \
      YPRD_PARAM(yPrdR_##Stem, Text, Sort, yVDef_##Stem, P, 0),                                    \
      YPRD_PARAM(yPrdR_##Stem, "ProcedureResult!", ySrtR_z_AppQ2931ss_1V_q2931ssmessage,           \
                 yVDef_##Stem, Result, 1),                                                         \
      YPRD_VAR(yPrdR_##Stem, "msg", ySrtR_z_AppQ2931ss_1V_q2931ssmessage, yVDef_##Stem, msg),      \
      YPRD_VAR(yPrdR_##Stem, "apdu", ySrtR_z_GFPAPDU_0A_apdu, yVDef_##Stem, apdu)};                \
  static xIdNode yNodes_##Stem[] = {&yPrdR_##Stem.Id, &yVars_##Stem[0].Id, &yVars_##Stem[1].Id,    \
                                    &yVars_##Stem[2].Id, &yVars_##Stem[3].Id};                     \
  const yNodeList yTree_##Stem = {yNodes_##Stem, std::size(yNodes_##Stem)};
YPROCESS_NODES(z_Q2931ssTypes_0I_processgfpresult, "gfpres", ySrtR_z_GFPAPDU_0M_gfpresultmessage)
YPROCESS_NODES(z_Q2931ssTypes_0J_processgfpinvoke, "gfpinv", ySrtR_z_GFPAPDU_0L_gfpinvokemessage)
YPROCESS_NODES(z_Q2931ssTypes_0K_processgfpreject, "gfprej", ySrtR_z_GFPAPDU_0O_gfprejectmessage)
YPROCESS_NODES(z_Q2931ssTypes_0L_processgfperror, "gfperr", ySrtR_z_GFPAPDU_0N_gfperrormessage)

#define yFAC yPrdR_z_Q2931ssTypes_0N_createfacility
static xVarIdStruct yVars_CreateFacility[] = {
    YPRD_PARAM(yFAC, "fac", ySrtR_z_AppQ2931ss_2T_gfpdata, yVDef_z_Q2931ssTypes_0N_createfacility,
               fac, 0),
    YPRD_PARAM(yFAC, "msg", ySrtR_z_AppQ2931ss_1V_q2931ssmessage,
               yVDef_z_Q2931ssTypes_0N_createfacility, msg, 1),
    YPRD_VAR(yFAC, "defQ2931ssMessage", ySrtR_z_AppQ2931ss_1V_q2931ssmessage,
             yVDef_z_Q2931ssTypes_0N_createfacility, defQ2931ssMessage)};
static xIdNode yNodes_CreateFacility[] = {&yFAC.Id, &yVars_CreateFacility[0].Id,
                                          &yVars_CreateFacility[1].Id, &yVars_CreateFacility[2].Id};
const yNodeList yTree_z_Q2931ssTypes_0N_createfacility = {yNodes_CreateFacility,
                                                          std::size(yNodes_CreateFacility)};
