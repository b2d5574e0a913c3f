// processFacilityInd and the four GFP message constructors.
#include "q2931/packages/facilityind.h"

#include <iterator>

#include "kernel/krnstr.h"
#include "q2931/packages/gfprequests.h"
#include "q2931/packages/prdsupport.h"
#include "q2931/system/appq2931ssinterface.h"
#include "q2931/system/qrvcoding.h"

namespace {

using yPFI = yVDef_z_Q2931ssTypes_0M_processfacilityind;
using yMsg = z_AppQ2931ss_1V_q2931ssmessage;
xSortIdNode const yMsgSort = &ySrtR_z_AppQ2931ss_1V_q2931ssmessage;
xSortIdNode const yApduSort = &ySrtR_z_GFPAPDU_0A_apdu;

// ---------------------------------------------------------------------------
// The GFP message constructors: gfp gets the party numbers the message has,
// the component and the message's call reference.

void yPut(z_GFPAPDU_0L_gfpinvokemessage *G, const z_GFPAPDU_0B_invokeapdu &A) {
  yAss_z_GFPAPDU_0B_invokeapdu(&G->invoke, A, 0);
}
void yPut(z_GFPAPDU_0M_gfpresultmessage *G, const z_GFPAPDU_0D_returnresultapdu &A) {
  yAss_z_GFPAPDU_0D_returnresultapdu(&G->result, A, 0);
}
void yPut(z_GFPAPDU_0N_gfperrormessage *G, const z_GFPAPDU_0E_returnerrorapdu &A) {
  G->errorVal = A;
}
void yPut(z_GFPAPDU_0O_gfprejectmessage *G, const z_GFPAPDU_0H_rejectapdu &A) { G->reject = A; }

// Default, assignment (kind 0) and release of a GFP message and of a
// component.
#define YGFP_OPS(Type, Stem)                                                                       \
  void yDefault(Type *V) {                                                                         \
    std::memset(static_cast<void *>(V), 0, sizeof *V);                                             \
    yDef_##Stem(V);                                                                                \
  }                                                                                                \
  void yAssign(Type *T, const Type &S) { yAss_##Stem(T, S, 0); }                                   \
  void yRelease(Type *V) { yFree_##Stem(V); }                                                      \
  xSortIdNode ySortOf(const Type *) { return &ySrtR_##Stem; }
YGFP_OPS(z_GFPAPDU_0L_gfpinvokemessage, z_GFPAPDU_0L_gfpinvokemessage)
YGFP_OPS(z_GFPAPDU_0M_gfpresultmessage, z_GFPAPDU_0M_gfpresultmessage)
YGFP_OPS(z_GFPAPDU_0N_gfperrormessage, z_GFPAPDU_0N_gfperrormessage)
YGFP_OPS(z_GFPAPDU_0O_gfprejectmessage, z_GFPAPDU_0O_gfprejectmessage)
void yCopyComponent(z_GFPAPDU_0B_invokeapdu *T, const z_GFPAPDU_0B_invokeapdu &S) {
  yAss_z_GFPAPDU_0B_invokeapdu(T, S, 0);
}
void yCopyComponent(z_GFPAPDU_0D_returnresultapdu *T, const z_GFPAPDU_0D_returnresultapdu &S) {
  yAss_z_GFPAPDU_0D_returnresultapdu(T, S, 0);
}
void yCopyComponent(z_GFPAPDU_0E_returnerrorapdu *T, const z_GFPAPDU_0E_returnerrorapdu &S) {
  *T = S;
}
void yCopyComponent(z_GFPAPDU_0H_rejectapdu *T, const z_GFPAPDU_0H_rejectapdu &S) { *T = S; }
void yReleaseComponent(z_GFPAPDU_0B_invokeapdu *V) { yFree_z_GFPAPDU_0B_invokeapdu(V); }
void yReleaseComponent(z_GFPAPDU_0D_returnresultapdu *V) { yFree_z_GFPAPDU_0D_returnresultapdu(V); }
void yReleaseComponent(z_GFPAPDU_0E_returnerrorapdu *) {}
void yReleaseComponent(z_GFPAPDU_0H_rejectapdu *) {}

template <class Component, class Message> int yCreateGFP(xPrsNode VarP, xPrdNode Frame) {
  using yFrame = yVDef_yCreateGFP<Component, Message>;
  YPRD_BEGIN(yFrame)
  yDefault(&yPrdVarP->gfp);
  XSYMBOL(1)
  if (yDecision(yPrdVarP->msg.ies.calledPartyNumberPresent)) {
    XSYMBOL(2)
    yAssignOptional(&yPrdVarP->gfp.calledPartyNumber, &yPrdVarP->gfp.calledPartyNumberPresent,
                    yPrdVarP->msg.ies.calledPartyNumber, yPrdVarP->msg.ies.calledPartyNumberPresent,
                    "calledpartynumber", yAss_z_AppQ2931ss_12_calledpartynumber);
    yAssigned("gfp... := ", &yPrdVarP->gfp, ySortOf(&yPrdVarP->gfp));
  }
  XSYMBOL(3)
  if (yDecision(yPrdVarP->msg.ies.callingPartyNumberPresent)) {
    XSYMBOL(4)
    yAssignOptional(&yPrdVarP->gfp.callingPartyNumber, &yPrdVarP->gfp.callingPartyNumberPresent,
                    yPrdVarP->msg.ies.callingPartyNumber,
                    yPrdVarP->msg.ies.callingPartyNumberPresent, "callingpartynumber",
                    yAss_z_AppQ2931ss_18_callingpartynumber);
    yAssigned("gfp... := ", &yPrdVarP->gfp, ySortOf(&yPrdVarP->gfp));
  }
  XSYMBOL(5)
  yPut(&yPrdVarP->gfp, yPrdVarP->apdu);
  yAssigned("gfp... := ", &yPrdVarP->gfp, ySortOf(&yPrdVarP->gfp));
  YSTATEMENT(6)
  yPrdVarP->gfp.callReferencePresent = SDL_True;
  yPrdVarP->gfp.callReference = yPrdVarP->msg.callReference;
  yAssigned("gfp... := ", &yPrdVarP->gfp, ySortOf(&yPrdVarP->gfp));
  XSYMBOL(7)
  yAssign(yPrdVarP->Result, yPrdVarP->gfp);
  yRelease(&yPrdVarP->gfp);
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&yPrdVarP->msg);
  yReleaseComponent(&yPrdVarP->apdu);
  XRETURN;
  YPRD_END_QUIET
}

// A frame of a GFP message constructor: copies of the message and the
// component, the result to go to *Result.
template <class Component, class Message>
xPrdNode yCreateGFPFrame(xPrdIdStruct &Prd, const yMsg &Msg, const Component &Apdu,
                         Message *Result) {
  auto *F = yNewFrame<yVDef_yCreateGFP<Component, Message>>(Prd);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&F->msg, Msg, 0);
  yCopyComponent(&F->apdu, Apdu);
  F->Result = Result;
  return &F->Head;
}

// ---------------------------------------------------------------------------
// Reads of the decoded element, each after the choice tests that lead to it.

const z_GFPAPDU_0A_apdu &yApdu(const yPFI *F) {
  return yAlternative(F->parapdu.U.apdu, F->parapdu.Present, z_GFPAPDU_0V1_apdu, "apdu",
                      &ySrtR_z_GFPAPDU_0V_partialapdupresent);
}
template <class T>
const T &yOfApdu(const yPFI *F, const T &(*Pick)(const z_GFPAPDU_0A_apdu &), SDL_Integer Tag,
                 const char *Name) {
  const z_GFPAPDU_0A_apdu &A = yApdu(F);
  return yAlternative(Pick(A), A.Present, Tag, Name, &ySrtR_z_GFPAPDU_0R_apdupresent);
}
const z_GFPAPDU_0B_invokeapdu &yInvoke(const yPFI *F) {
  return yOfApdu<z_GFPAPDU_0B_invokeapdu>(
      F,
      [](const z_GFPAPDU_0A_apdu &A) -> const z_GFPAPDU_0B_invokeapdu & { return A.U.invokeAPDU; },
      z_GFPAPDU_0R0_invokeapdu, "invokeapdu");
}
const z_GFPAPDU_0D_returnresultapdu &yReturnResult(const yPFI *F) {
  return yOfApdu<z_GFPAPDU_0D_returnresultapdu>(
      F,
      [](const z_GFPAPDU_0A_apdu &A) -> const z_GFPAPDU_0D_returnresultapdu & {
        return A.U.returnResultAPDU;
      },
      z_GFPAPDU_0R1_returnresultapdu, "returnresultapdu");
}
const z_GFPAPDU_0E_returnerrorapdu &yReturnError(const yPFI *F) {
  return yOfApdu<z_GFPAPDU_0E_returnerrorapdu>(
      F,
      [](const z_GFPAPDU_0A_apdu &A) -> const z_GFPAPDU_0E_returnerrorapdu & {
        return A.U.returnErrorAPDU;
      },
      z_GFPAPDU_0R2_returnerrorapdu, "returnerrorapdu");
}
const z_GFPAPDU_0H_rejectapdu &yRejectIn(const yPFI *F) {
  return yOfApdu<z_GFPAPDU_0H_rejectapdu>(
      F,
      [](const z_GFPAPDU_0A_apdu &A) -> const z_GFPAPDU_0H_rejectapdu & { return A.U.rejectAPDU; },
      z_GFPAPDU_0R3_rejectapdu, "rejectapdu");
}
const z_GFPAPDU_0J_incompleteapdu &yIncomplete(const yPFI *F) {
  return yAlternative(F->parapdu.U.incompleteAPDU, F->parapdu.Present, z_GFPAPDU_0V0_incompleteapdu,
                      "incompleteapdu", &ySrtR_z_GFPAPDU_0V_partialapdupresent);
}
// The information of an incomplete invoke, return result or return error.
const z_GFPAPDU_0I_incompleteapduinfo &yIncompleteInfo(const yPFI *F, SDL_Integer Tag,
                                                       const z_GFPAPDU_0I_incompleteapduinfo &Info,
                                                       const char *Name) {
  return yAlternative(Info, yIncomplete(F).Present, Tag, Name,
                      &ySrtR_z_GFPAPDU_0U_incompleteapdupresent);
}
const z_GFPAPDU_0I_incompleteapduinfo &yIncompleteInvoke(const yPFI *F) {
  return yIncompleteInfo(F, z_GFPAPDU_0U0_incompleteinvoke, yIncomplete(F).U.incompleteInvoke,
                         "incompleteinvoke");
}
const z_GFPAPDU_0I_incompleteapduinfo &yIncompleteReturnResult(const yPFI *F) {
  return yIncompleteInfo(F, z_GFPAPDU_0U2_incompletereturnresult,
                         yIncomplete(F).U.incompleteReturnResult, "incompletereturnresult");
}
const z_GFPAPDU_0I_incompleteapduinfo &yIncompleteReturnError(const yPFI *F) {
  return yIncompleteInfo(F, z_GFPAPDU_0U3_incompletereturnerror,
                         yIncomplete(F).U.incompleteReturnError, "incompletereturnerror");
}
z_GFPAPDU_0Z_invokeidtype yInvokeIDOf(const z_GFPAPDU_0I_incompleteapduinfo &Info) {
  return yOptional(Info.invokeID, Info.invokeIDPresent, "invokeid");
}

// The parts of the reject under construction: rejectAPDU becomes the
// alternative of apdu, then the named alternative of its choice is set.
void yRejectInvokeID(yPFI *F, z_GFPAPDU_0Z_invokeidtype Id) {
  yUseAPDUAlternative(&F->apdu, z_GFPAPDU_0R3_rejectapdu);
  F->apdu.U.rejectAPDU.invokeID.Present = z_GFPAPDU_0S0_invokeid;
  F->apdu.U.rejectAPDU.invokeID.U.invokeID = Id;
  yAssigned("apdu... := ", &F->apdu, yApduSort);
}
void yRejectNullID(yPFI *F) {
  yUseAPDUAlternative(&F->apdu, z_GFPAPDU_0R3_rejectapdu);
  F->apdu.U.rejectAPDU.invokeID.Present = z_GFPAPDU_0S1_nullid;
  F->apdu.U.rejectAPDU.invokeID.U.nullID = 0;
  yAssigned("apdu... := ", &F->apdu, yApduSort);
}
void yRejectProblem(yPFI *F, SDL_Integer Alternative, SDL_Integer Problem) {
  yUseAPDUAlternative(&F->apdu, z_GFPAPDU_0R3_rejectapdu);
  F->apdu.U.rejectAPDU.problem.Present = Alternative;
  F->apdu.U.rejectAPDU.problem.U.general = Problem; // the four alternatives share the word
  yAssigned("apdu... := ", &F->apdu, yApduSort);
}

// Outputs to the GFP partner and to the coordination. A GFP indication
// takes the message that the constructor left over; the FACILITY request
// carries a copy of outmsg.
template <class Record, class Message>
void yIndicate(xPrsNode VarP, xSignalIdStruct &Signal, const SDL_PId &To, Message *M) {
  auto *S = xGetSignalOf<Record>(&Signal, To, VarP->Self);
  std::memcpy(static_cast<void *>(&S->Param1), M, sizeof *M);
  std::memset(static_cast<void *>(M), 0, sizeof *M);
  SDL_Output(&S->Head, nullptr);
}
void yFacilityRequest(xPrsNode VarP, yPFI *F) {
  auto *S = xGetSignalOf<yPDef_z_AppQ2931ssInterface_1A_facility_req>(
      &ySigR_z_AppQ2931ssInterface_1A_facility_req, F->coord, VarP->Self);
  std::memset(static_cast<void *>(&S->Param1), 0, sizeof S->Param1);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param1, F->outmsg, 0);
  SDL_Output(&S->Head, nullptr);
}

const z_AppQ2931ss_1S_facilities &yFacilities(const yPFI *F) {
  return yOptional(F->msg.ies.facilities, F->msg.ies.facilitiesPresent, "facilities");
}
xPrdNode yDecodeFrame(yPFI *F) {
  auto *D =
      yNewFrame<yVDef_z_QRVCoding_05_partialapdudecode>(yPrdR_z_QRVCoding_05_partialapdudecode);
  D->oct = yExtr_z_AppQ2931ss_1S_facilities(yFacilities(F), F->i); // lent: only read
  D->Result = &F->parapdu;
  return &D->Head;
}

void yStartLocals(yPFI *F) {
  F->i = 0;
  std::memset(static_cast<void *>(&F->parapdu), 0, sizeof *F - offsetof(yPFI, parapdu));
  yDef_z_GFPAPDU_0K_partialapdu(&F->parapdu);
  yDef_z_GFPAPDU_0A_apdu(&F->apdu);
  yDef_z_GFPAPDU_08_operationop(&F->gFPIOPOperation);
  yDef_z_GFPAPDU_09_errorop(&F->gFPIOPError);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&F->outmsg);
  F->Encoded = SDL_Octet_String{0, 1, nullptr};
}
void yReleaseLocals(yPFI *F) {
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&F->msg);
  yFree_z_GFPAPDU_0K_partialapdu(&F->parapdu);
  yFree_z_GFPAPDU_0A_apdu(&F->apdu);
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&F->outmsg);
}

} // namespace

// ---------------------------------------------------------------------------
// processFacilityInd. The join points 1 to 8 are labels; the resume points
// 9 to 17 follow the nested calls.

#define yF yPrdVarP
// An accepted component: the GFP message built by Create of Component into
// the frame's Result, delivered at the resume point RP as Signal to the
// partner, then the next element.
#define yDELIVER(Create, Component, Result, RP, Signal)                                            \
  XCALL(yCreateGFPFrame(yPrdR_z_Q2931ssTypes_##Create, yF->msg, Component, &yF->Result), -1, RP)   \
  xHookCount(VarP, RP);                                                                           \
  yIndicate<yPDef_z_AppQ2931ssInterface_##Signal>(VarP, ySigR_z_AppQ2931ssInterface_##Signal,      \
                                                  yF->gfppartner, &yF->Result);                    \
  goto yl_join3;
// The reject's invoke id in statement S and its problem in S2 (the next
// statement of the same task).
#define yREJECT(S, Id, S2, Problem, Value)                                                         \
  XSYMBOL(S)                                                                                       \
  yRejectInvokeID(yF, Id);                                                                         \
  YSTATEMENT(S2)                                                                                   \
  yRejectProblem(yF, z_GFPAPDU_0T##Problem, Value);
#define yREJECT_WITHOUT_ID(S, S2)                                                                  \
  XSYMBOL(S)                                                                                       \
  yRejectNullID(yF);                                                                               \
  YSTATEMENT(S2)                                                                                   \
  yRejectProblem(yF, z_GFPAPDU_0T0_general, 1);
// The reject encoded into a FACILITY (resume points RP1 after the operator,
// RP2 after createFacility) in symbol S, sent to the coordination in S2.
#define ySEND_REJECT(S, RP1, RP2, S2)                                                              \
  XSYMBOL(S)                                                                                       \
  XCALL(yFrame_z_QRVCoding_06_apduencode(yF->apdu, &yF->Encoded), -1, RP1)                         \
  xHookCount(VarP, RP1);                                                                          \
  XCALL(yFrame_z_Q2931ssTypes_0N_createfacility(&yF->Encoded, &yF->outmsg), -1, RP2)               \
  xHookCount(VarP, RP2);                                                                          \
  yAssigned("outmsg := ", &yF->outmsg, yMsgSort);                                                  \
  XSYMBOL(S2)                                                                                      \
  yFacilityRequest(VarP, yF);                                                                      \
  goto yl_join3;

YPRD_FUNCTION(z_Q2931ssTypes_0M_processfacilityind) {
  YPRD_BEGIN(yPFI)
  yStartLocals(yF);
  XSYMBOL(18)
  yF->gFPIOPError.Present = z_GFPAPDU_0Q0_localvalue;
  yF->gFPIOPError.U.localValue = 8888;
  yAssigned("gFPIOPError... := ", &yF->gFPIOPError, &ySrtR_z_GFPAPDU_09_errorop);
  YSTATEMENT(19)
  yF->gFPIOPOperation.Present = z_GFPAPDU_0P0_localvalue;
  yF->gFPIOPOperation.U.localValue = 8889;
  yAssigned("gFPIOPOperation... := ", &yF->gFPIOPOperation, &ySrtR_z_GFPAPDU_08_operationop);
  XSYMBOL(20)
  if (!yDecision(yF->msg.ies.facilitiesPresent))
    goto yl_join2;
  XSYMBOL(21)
  yF->i = 1;
  yAssigned("i := ", &yF->i, &xSrtR_SDL_Integer);
yl_join1:
  XSYMBOL(22)
  if (!yDecision(yF->i <= yLength_z_AppQ2931ss_1S_facilities(yFacilities(yF))))
    goto yl_join2;
  XSYMBOL(23)
  XCALL(yDecodeFrame(yF), -1, 9)
  xHookCount(VarP, 9);
  yAssigned("parapdu := ", &yF->parapdu, &ySrtR_z_GFPAPDU_0K_partialapdu);
  XSYMBOL(24)
  if (yDecision(yF->parapdu.Present == z_GFPAPDU_0V1_apdu))
    goto yl_join4;
  XSYMBOL(25)
  if (yDecision(yF->parapdu.Present == z_GFPAPDU_0V0_incompleteapdu))
    goto yl_join5;
  goto yl_join3;

yl_join2:
  XSYMBOL(26)
  yReleaseLocals(yF);
  XRETURN;

yl_join3: // next element
  XSYMBOL(27)
  yF->i = yF->i + 1;
  yAssigned("i := ", &yF->i, &xSrtR_SDL_Integer);
  goto yl_join1;

yl_join4: // a complete component
  XSYMBOL(28)
  if (yDecision(yApdu(yF).Present == z_GFPAPDU_0R0_invokeapdu)) {
    XSYMBOL(42)
    if (yDecision(yEq_z_GFPAPDU_08_operationop(yInvoke(yF).operationOp, yF->gFPIOPOperation))) {
      XSYMBOL(43)
      yDELIVER(0O_creategfpinvoke, yInvoke(yF), Invoke, 13, 1T_gfp_invoke_ind)
    }
    yREJECT(44, yInvoke(yF).invokeID, 45, 1_invoke, 1) goto yl_reject;
  }
  XSYMBOL(29)
  if (yDecision(yApdu(yF).Present == z_GFPAPDU_0R1_returnresultapdu)) {
    XSYMBOL(30)
    if (yDecision(yReturnResult(yF).resultSeqPresent)) {
      XSYMBOL(31)
      if (yDecision(yEq_z_GFPAPDU_08_operationop(yOptional(yReturnResult(yF).resultSeq,
                                                           yReturnResult(yF).resultSeqPresent,
                                                           "resultseq")
                                                     .operationOp,
                                                 yF->gFPIOPOperation))) {
        XSYMBOL(32)
        yDELIVER(0P_creategfpresult, yReturnResult(yF), Result, 10, 1U_gfp_result_ind)
      }
    }
    yREJECT(33, yReturnResult(yF).invokeID, 34, 1_invoke, 1) goto yl_reject;
  }
  XSYMBOL(35)
  if (yDecision(yApdu(yF).Present == z_GFPAPDU_0R2_returnerrorapdu)) {
    XSYMBOL(36)
    if (yDecision(yEq_z_GFPAPDU_09_errorop(yReturnError(yF).errorOp, yF->gFPIOPError))) {
      XSYMBOL(37)
      yDELIVER(0R_creategfperror, yReturnError(yF), Error, 11, 1V_gfp_error_ind)
    }
    yREJECT(38, yReturnError(yF).invokeID, 39, 3_returnerror, 2) goto yl_reject;
  }
  XSYMBOL(40)
  if (yDecision(yApdu(yF).Present == z_GFPAPDU_0R3_rejectapdu)) {
    XSYMBOL(41)
    yDELIVER(0Q_creategfpreject, yRejectIn(yF), Reject, 12, 1W_gfp_reject_ind)
  }
  goto yl_join3;

yl_reject: // the reject of a complete component
  ySEND_REJECT(46, 14, 15, 47)

      yl_join5 : // an incomplete component
                 XSYMBOL(48) if (yDecision(yIncomplete(yF).Present ==
                                           z_GFPAPDU_0U1_incompletereject)) goto yl_join6;
  XSYMBOL(49)
  if (yDecision(yIncomplete(yF).Present == z_GFPAPDU_0U0_incompleteinvoke)) {
    XSYMBOL(64)
    if (!yDecision(yIncompleteInvoke(yF).invokeIDPresent))
      goto yl_join7;
    yREJECT(65, yInvokeIDOf(yIncompleteInvoke(yF)), 66, 0_general, 1) goto yl_join8;
  }
  XSYMBOL(50)
  if (yDecision(yIncomplete(yF).Present == z_GFPAPDU_0U2_incompletereturnresult)) {
    XSYMBOL(51)
    if (!yDecision(yIncompleteReturnResult(yF).invokeIDPresent))
      goto yl_join7;
    yREJECT(56, yInvokeIDOf(yIncompleteReturnResult(yF)), 57, 0_general, 1) goto yl_join8;
  }
  XSYMBOL(58)
  if (!yDecision(yIncomplete(yF).Present == z_GFPAPDU_0U3_incompletereturnerror))
    goto yl_join6;
  XSYMBOL(59)
  if (yDecision(yIncompleteReturnError(yF).invokeIDPresent)) {
    yREJECT(62, yInvokeIDOf(yIncompleteReturnError(yF)), 63, 0_general, 1) goto yl_join8;
  }
  yREJECT_WITHOUT_ID(60, 61) goto yl_join8;

yl_join6: // ignore the element
  goto yl_join3;

yl_join7: // a reject without invoke id
  yREJECT_WITHOUT_ID(52, 53)

      yl_join8 : // send the reject
                 ySEND_REJECT(54, 16, 17, 55) YPRD_END_QUIET
}

YPRD_FUNCTION(z_Q2931ssTypes_0O_creategfpinvoke) {
  return yCreateGFP<z_GFPAPDU_0B_invokeapdu, z_GFPAPDU_0L_gfpinvokemessage>(VarP, Frame);
}
YPRD_FUNCTION(z_Q2931ssTypes_0P_creategfpresult) {
  return yCreateGFP<z_GFPAPDU_0D_returnresultapdu, z_GFPAPDU_0M_gfpresultmessage>(VarP, Frame);
}
YPRD_FUNCTION(z_Q2931ssTypes_0Q_creategfpreject) {
  return yCreateGFP<z_GFPAPDU_0H_rejectapdu, z_GFPAPDU_0O_gfprejectmessage>(VarP, Frame);
}
YPRD_FUNCTION(z_Q2931ssTypes_0R_creategfperror) {
  return yCreateGFP<z_GFPAPDU_0E_returnerrorapdu, z_GFPAPDU_0N_gfperrormessage>(VarP, Frame);
}

xPrdNode yFrame_z_Q2931ssTypes_0M_processfacilityind(const yMsg &Msg, SDL_PId GfpPartner,
                                                     SDL_PId Coord) {
  auto *F = yNewFrame<yPFI>(yPrdR_z_Q2931ssTypes_0M_processfacilityind);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&F->msg, Msg, 0);
  F->gfppartner = GfpPartner;
  F->coord = Coord;
  return &F->Head;
}

// ---------------------------------------------------------------------------
// Symbol tables and descriptors.

namespace {
// 1 to 8 the join points (the kind of the entry that follows each), 9 to 17
// the resume points, 18 to 66 the symbols.
const xSymbolRefEntry yRefFacilityInd[] = {
    {0, __LINE__}, {9, __LINE__},  {23, __LINE__}, {4, __LINE__},  {9, __LINE__},  // 0-4
    {9, __LINE__}, {4, __LINE__},  {4, __LINE__},  {4, __LINE__},  {5, __LINE__},  // 5-9
    {7, __LINE__}, {7, __LINE__},  {7, __LINE__},  {7, __LINE__},  {17, __LINE__}, // 10-14
    {5, __LINE__}, {17, __LINE__}, {5, __LINE__},  {5, __LINE__},  {6, __LINE__},  // 15-19
    {9, __LINE__}, {5, __LINE__},  {9, __LINE__},  {17, __LINE__}, {9, __LINE__},  // 20-24
    {9, __LINE__}, {23, __LINE__}, {5, __LINE__},  {9, __LINE__},  {9, __LINE__},  // 25-29
    {9, __LINE__}, {9, __LINE__},  {17, __LINE__}, {5, __LINE__},  {6, __LINE__},  // 30-34
    {9, __LINE__}, {9, __LINE__},  {17, __LINE__}, {5, __LINE__},  {6, __LINE__},  // 35-39
    {9, __LINE__}, {17, __LINE__}, {9, __LINE__},  {17, __LINE__}, {5, __LINE__},  // 40-44
    {6, __LINE__}, {17, __LINE__}, {7, __LINE__},  {9, __LINE__},  {9, __LINE__},  // 45-49
    {9, __LINE__}, {9, __LINE__},  {5, __LINE__},  {6, __LINE__},  {17, __LINE__}, // 50-54
    {7, __LINE__}, {5, __LINE__},  {6, __LINE__},  {9, __LINE__},  {9, __LINE__},  // 55-59
    {5, __LINE__}, {6, __LINE__},  {5, __LINE__},  {6, __LINE__},  {9, __LINE__},  // 60-64
    {5, __LINE__}, {6, __LINE__}};                                                 // 65-66
static_assert(std::size(yRefFacilityInd) == 67);
const xSymbolRefEntry yRefCreateGFP[] = {{0, __LINE__}, {9, __LINE__}, {5, __LINE__},
                                         {9, __LINE__}, {5, __LINE__}, {5, __LINE__},
                                         {6, __LINE__}, {23, __LINE__}};
} // namespace

const char *yRef_z_Q2931ssTypes_0M_processfacilityind(int Symbol, int *Kind) {
  return yRefOfTable(__FILE__, yRefFacilityInd, Symbol, Kind);
}
#define YCREATE_GFP_REF(Stem)                                                                      \
  const char *yRef_##Stem(int Symbol, int *Kind) {                                                 \
    return yRefOfTable(__FILE__, yRefCreateGFP, Symbol, Kind);                                     \
  }
YCREATE_GFP_REF(z_Q2931ssTypes_0O_creategfpinvoke)
YCREATE_GFP_REF(z_Q2931ssTypes_0P_creategfpresult)
YCREATE_GFP_REF(z_Q2931ssTypes_0Q_creategfpreject)
YCREATE_GFP_REF(z_Q2931ssTypes_0R_creategfperror)

#define yTOP &yBloR_z_Q2931ssTypes_0_q2931sstypes_bt.Id
YPRD_DESCRIPTOR(z_Q2931ssTypes_0M_processfacilityind, "processFacilityInd", yTOP, yPFI,
                yRefFacilityInd)
YPRD_DESCRIPTOR(z_Q2931ssTypes_0O_creategfpinvoke, "createGFPInvoke", yTOP,
                yVDef_z_Q2931ssTypes_0O_creategfpinvoke, yRefCreateGFP)
YPRD_DESCRIPTOR(z_Q2931ssTypes_0P_creategfpresult, "createGFPResult", yTOP,
                yVDef_z_Q2931ssTypes_0P_creategfpresult, yRefCreateGFP)
YPRD_DESCRIPTOR(z_Q2931ssTypes_0Q_creategfpreject, "createGFPReject", yTOP,
                yVDef_z_Q2931ssTypes_0Q_creategfpreject, yRefCreateGFP)
YPRD_DESCRIPTOR(z_Q2931ssTypes_0R_creategfperror, "createGFPError", yTOP,
                yVDef_z_Q2931ssTypes_0R_creategfperror, yRefCreateGFP)

#define yPFI_D yPrdR_z_Q2931ssTypes_0M_processfacilityind
static xVarIdStruct yVars_FacilityInd[] = {
    YPRD_PARAM(yPFI_D, "msg", ySrtR_z_AppQ2931ss_1V_q2931ssmessage, yPFI, msg, 0),
    YPRD_PARAM(yPFI_D, "gfppartner", xSrtR_SDL_PId, yPFI, gfppartner, 0),
    YPRD_PARAM(yPFI_D, "coord", xSrtR_SDL_PId, yPFI, coord, 0),
    YPRD_VAR(yPFI_D, "i", xSrtR_SDL_Integer, yPFI, i),
    YPRD_VAR(yPFI_D, "parapdu", ySrtR_z_GFPAPDU_0K_partialapdu, yPFI, parapdu),
    YPRD_VAR(yPFI_D, "apdu", ySrtR_z_GFPAPDU_0A_apdu, yPFI, apdu),
    YPRD_VAR(yPFI_D, "gFPIOPOperation", ySrtR_z_GFPAPDU_08_operationop, yPFI, gFPIOPOperation),
    YPRD_VAR(yPFI_D, "gFPIOPError", ySrtR_z_GFPAPDU_09_errorop, yPFI, gFPIOPError),
    YPRD_VAR(yPFI_D, "outmsg", ySrtR_z_AppQ2931ss_1V_q2931ssmessage, yPFI, outmsg)};
static xIdNode yNodes_FacilityInd[] = {&yPFI_D.Id,
                                       &yVars_FacilityInd[0].Id,
                                       &yVars_FacilityInd[1].Id,
                                       &yVars_FacilityInd[2].Id,
                                       &yVars_FacilityInd[3].Id,
                                       &yVars_FacilityInd[4].Id,
                                       &yVars_FacilityInd[5].Id,
                                       &yVars_FacilityInd[6].Id,
                                       &yVars_FacilityInd[7].Id,
                                       &yVars_FacilityInd[8].Id};
const yNodeList yTree_z_Q2931ssTypes_0M_processfacilityind = {yNodes_FacilityInd,
                                                              std::size(yNodes_FacilityInd)};

// msg, apdu, the result and gfp of a GFP message constructor.
#define YCREATE_GFP_NODES(Stem, ApduSort, GfpSort)                                                 \
  static xVarIdStruct yVars_##Stem[] = {                                                           \
      YPRD_PARAM(yPrdR_##Stem, "msg", ySrtR_z_AppQ2931ss_1V_q2931ssmessage, yVDef_##Stem, msg, 0), \
      YPRD_PARAM(yPrdR_##Stem, "apdu", ApduSort, yVDef_##Stem, apdu, 0),                           \
      YPRD_PARAM(yPrdR_##Stem, "ProcedureResult!", GfpSort, yVDef_##Stem, Result, 1),              \
      YPRD_VAR(yPrdR_##Stem, "gfp", GfpSort, yVDef_##Stem, gfp)};                                  \
  static xIdNode yNodes_##Stem[] = {&yPrdR_##Stem.Id, &yVars_##Stem[0].Id, &yVars_##Stem[1].Id,    \
                                    &yVars_##Stem[2].Id, &yVars_##Stem[3].Id};                     \
  const yNodeList yTree_##Stem = {yNodes_##Stem, std::size(yNodes_##Stem)};
YCREATE_GFP_NODES(z_Q2931ssTypes_0O_creategfpinvoke, ySrtR_z_GFPAPDU_0B_invokeapdu,
                  ySrtR_z_GFPAPDU_0L_gfpinvokemessage)
YCREATE_GFP_NODES(z_Q2931ssTypes_0P_creategfpresult, ySrtR_z_GFPAPDU_0D_returnresultapdu,
                  ySrtR_z_GFPAPDU_0M_gfpresultmessage)
YCREATE_GFP_NODES(z_Q2931ssTypes_0Q_creategfpreject, ySrtR_z_GFPAPDU_0H_rejectapdu,
                  ySrtR_z_GFPAPDU_0O_gfprejectmessage)
YCREATE_GFP_NODES(z_Q2931ssTypes_0R_creategfperror, ySrtR_z_GFPAPDU_0E_returnerrorapdu,
                  ySrtR_z_GFPAPDU_0N_gfperrormessage)
