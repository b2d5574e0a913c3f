// processFacilityInd and the four GFP message constructors.
#include "q2931/packages/facilityind.h"

#include "kernel/krnstr.h"
#include "q2931/packages/gfprequests.h"
#include "kernel/layer/layer.h"
#include "q2931/interfaces/appq2931ssinterface.h"
#include "q2931/interfaces/qrvcoding.h"

namespace {

using yPFI = yVDef_z_Q2931ssTypes_0M_processfacilityind;
using yMsg = z_AppQ2931ss_1V_q2931ssmessage;
// Sorts passed to xAssigned along with a changed variable: yMsgSort for outmsg, yApduSort for the
// reject being built in apdu.
xSortIdNode const yMsgSort = &ySrtR_z_AppQ2931ss_1V_q2931ssmessage;
xSortIdNode const yApduSort = &ySrtR_z_GFPAPDU_0A_apdu;

// ---------------------------------------------------------------------------
// The GFP message constructors: gfp gets the party numbers the message has,
// the component and the message's call reference.

void yPut(z_GFPAPDU_0L_gfpinvokemessage *G, const z_GFPAPDU_0B_invokeapdu &A) {
  // The yPut overloads differ in the message type, so the shared body yCreateGFP can store any of
  // the four components with one call. Each writes the field of its own message: invoke, result,
  // errorVal or reject.
  yAss_z_GFPAPDU_0B_invokeapdu(&G->invoke, A, 0);
}
void yPut(z_GFPAPDU_0M_gfpresultmessage *G, const z_GFPAPDU_0D_returnresultapdu &A) {
  yAss_z_GFPAPDU_0D_returnresultapdu(&G->result, A, 0);
}
void yPut(z_GFPAPDU_0N_gfperrormessage *G, const z_GFPAPDU_0E_returnerrorapdu &A) {
  G->errorVal = A;
}
void yPut(z_GFPAPDU_0O_gfprejectmessage *G, const z_GFPAPDU_0H_rejectapdu &A) { G->reject = A; }

// Default and assignment (kind 0) of a GFP message, and its sort.
#define YGFP_OPS(Type, Stem)                                     \
  void yDefault(Type *V) { yDef_##Stem(V); }                     \
  void yAssign(Type *T, const Type &S) { yAss_##Stem(T, S, 0); } \
  xSortIdNode ySortOf(const Type *) { return &ySrtR_##Stem; }
// These overloads give the four message types common names that yCreateGFP can call. ySortOf uses
// its pointer only to select the overload and never reads through it.
YGFP_OPS(z_GFPAPDU_0L_gfpinvokemessage, z_GFPAPDU_0L_gfpinvokemessage)
YGFP_OPS(z_GFPAPDU_0M_gfpresultmessage, z_GFPAPDU_0M_gfpresultmessage)
YGFP_OPS(z_GFPAPDU_0N_gfperrormessage, z_GFPAPDU_0N_gfperrormessage)
YGFP_OPS(z_GFPAPDU_0O_gfprejectmessage, z_GFPAPDU_0O_gfprejectmessage)
void yCopyComponent(z_GFPAPDU_0B_invokeapdu *T, const z_GFPAPDU_0B_invokeapdu &S) {
  // yCopyComponent does for the frame's apdu parameter what yPut does for the finished message:
  // one name for four component types, with the generated assignment for invoke and return result
  // and plain assignment for the other two.
  yAss_z_GFPAPDU_0B_invokeapdu(T, S, 0);
}
void yCopyComponent(z_GFPAPDU_0D_returnresultapdu *T, const z_GFPAPDU_0D_returnresultapdu &S) {
  yAss_z_GFPAPDU_0D_returnresultapdu(T, S, 0);
}
void yCopyComponent(z_GFPAPDU_0E_returnerrorapdu *T, const z_GFPAPDU_0E_returnerrorapdu &S) {
  *T = S;
}
void yCopyComponent(z_GFPAPDU_0H_rejectapdu *T, const z_GFPAPDU_0H_rejectapdu &S) { *T = S; }

// The body of the four constructors; msg, apdu and gfp are released with
// the frame.
template <class Component, class Message>
int yCreateGFP(xPrsNode VarP, xPrdNode Frame) {
  using yFrame = yVDef_yCreateGFP<Component, Message>;
  // gfp is set to its default before any field is written, so an optional party number that the
  // message lacks keeps its default in the result.
  YPRD_BEGIN(yFrame)
  yDefault(&yPrdVarP->gfp);
  XSYMBOL(1, DECISION)
  if (xDecision(yPrdVarP->msg.ies.calledPartyNumberPresent)) {
    // The value and its presence flag are handed over together, so the copy in gfp is marked
    // present along with its contents.
    XSYMBOL(2, FIRSTSTATEMENT)
    xAssignOptional(&yPrdVarP->gfp.calledPartyNumber, &yPrdVarP->gfp.calledPartyNumberPresent,
                    yPrdVarP->msg.ies.calledPartyNumber, yPrdVarP->msg.ies.calledPartyNumberPresent,
                    "calledpartynumber", yAss_z_AppQ2931ss_12_calledpartynumber);
    xAssigned("gfp... := ", &yPrdVarP->gfp, ySortOf(&yPrdVarP->gfp));
  }
  // This test does not depend on the one above: the result may carry the called number, the
  // calling number, both or neither.
  XSYMBOL(3, DECISION)
  if (xDecision(yPrdVarP->msg.ies.callingPartyNumberPresent)) {
    XSYMBOL(4, FIRSTSTATEMENT)
    xAssignOptional(&yPrdVarP->gfp.callingPartyNumber, &yPrdVarP->gfp.callingPartyNumberPresent,
                    yPrdVarP->msg.ies.callingPartyNumber,
                    yPrdVarP->msg.ies.callingPartyNumberPresent, "callingpartynumber",
                    yAss_z_AppQ2931ss_18_callingpartynumber);
    xAssigned("gfp... := ", &yPrdVarP->gfp, ySortOf(&yPrdVarP->gfp));
  }
  XSYMBOL(5, FIRSTSTATEMENT)
  yPut(&yPrdVarP->gfp, yPrdVarP->apdu);
  xAssigned("gfp... := ", &yPrdVarP->gfp, ySortOf(&yPrdVarP->gfp));
  // The call reference is set without a test, unlike the party numbers, so every GFP message built
  // here has it marked present.
  XSTATEMENT(6, STATEMENT)
  yPrdVarP->gfp.callReferencePresent = SDL_True;
  yPrdVarP->gfp.callReference = yPrdVarP->msg.callReference;
  xAssigned("gfp... := ", &yPrdVarP->gfp, ySortOf(&yPrdVarP->gfp));
  // The result is assigned from gfp and not pointed at it, because gfp goes away with this frame
  // while Result points to storage of the caller.
  XSYMBOL(7, RETURN)
  yAssign(yPrdVarP->Result, yPrdVarP->gfp);
  XRETURN;
  YPRD_END
}

// A frame of a GFP message constructor: copies of the message and the
// component, the result to go to *Result.
template <class Component, class Message>
xPrdNode yCreateGFPFrame(xPrdIdStruct &Prd, const yMsg &Msg, const Component &Apdu,
                         Message *Result) {
  // Msg and Apdu refer to data in the caller's frame, and the callee gets its own copies of both.
  // Result is stored as a bare pointer, so the target must stay in place until the constructor has
  // returned; processFacilityInd passes the address of a field in its own frame for this.
  auto *F = xGetPrdOf<yVDef_yCreateGFP<Component, Message>>(&Prd);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&F->msg, Msg, 0);
  yCopyComponent(&F->apdu, Apdu);
  F->Result = Result;
  return &F->Head;
}

// ---------------------------------------------------------------------------
// Reads of the decoded element, each after the choice tests that lead to it.

const z_GFPAPDU_0A_apdu &yApdu(const yPFI *F) {
  // The Present tag goes in together with the value, so the access is tied to parapdu holding a
  // complete component. Callers reach this only after symbol 24 has found that alternative.
  return xAlternative(F->parapdu.U.apdu, F->parapdu.Present, z_GFPAPDU_0V1_apdu, "apdu",
                      &ySrtR_z_GFPAPDU_0V_partialapdupresent);
}
template <class T>
const T &yOfApdu(const yPFI *F, const T &(*Pick)(const z_GFPAPDU_0A_apdu &), SDL_Integer Tag,
                 const char *Name) {
  // Two choices are passed in order: yApdu handles the outer one in parapdu, then the tag of the
  // component itself is compared with Tag. Pick(A) runs before that second test, but it only forms
  // a reference to the union member and reads nothing from it.
  const z_GFPAPDU_0A_apdu &A = yApdu(F);
  return xAlternative(Pick(A), A.Present, Tag, Name, &ySrtR_z_GFPAPDU_0R_apdupresent);
}
const z_GFPAPDU_0B_invokeapdu &yInvoke(const yPFI *F) {
  // The template argument is written out because T cannot be deduced from a lambda; once T is
  // fixed, the lambda, which captures nothing, converts to the function pointer Pick. The three
  // readers below do the same.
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
// This is the reject that was received, in parapdu. The reject that is to be sent is built in the
// separate variable apdu.
const z_GFPAPDU_0H_rejectapdu &yRejectIn(const yPFI *F) {
  return yOfApdu<z_GFPAPDU_0H_rejectapdu>(
      F,
      [](const z_GFPAPDU_0A_apdu &A) -> const z_GFPAPDU_0H_rejectapdu & { return A.U.rejectAPDU; },
      z_GFPAPDU_0R3_rejectapdu, "rejectapdu");
}
// The counterpart of yApdu for the other alternative of parapdu; callers come here after symbol 25
// has found an incomplete component.
const z_GFPAPDU_0J_incompleteapdu &yIncomplete(const yPFI *F) {
  return xAlternative(F->parapdu.U.incompleteAPDU, F->parapdu.Present, z_GFPAPDU_0V0_incompleteapdu,
                      "incompleteapdu", &ySrtR_z_GFPAPDU_0V_partialapdupresent);
}
// The information of an incomplete invoke, return result or return error.
const z_GFPAPDU_0I_incompleteapduinfo &yIncompleteInfo(const yPFI *F, SDL_Integer Tag,
                                                       const z_GFPAPDU_0I_incompleteapduinfo &Info,
                                                       const char *Name) {
  // Info is already a reference into the union when it arrives here. The three alternatives have
  // the same type, so only Tag tells which one the caller means, and Tag must match the member it
  // picked.
  return xAlternative(Info, yIncomplete(F).Present, Tag, Name,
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
  // Callers test invokeIDPresent first and take the path with a null id when it is not set, so
  // this is reached only with an id to read. It returns a copy, independent of parapdu.
  return xOptional(Info.invokeID, Info.invokeIDPresent, "invokeid");
}

// The parts of the reject under construction: rejectAPDU becomes the
// alternative of apdu, then the named alternative of its choice is set.
void yRejectInvokeID(yPFI *F, z_GFPAPDU_0Z_invokeidtype Id) {
  // The first of two steps: the id is set here, then yRejectProblem completes the same reject.
  // apdu is reused for each rejected element, so both the tag and the value must be written each
  // time.
  yUseAPDUAlternative(&F->apdu, z_GFPAPDU_0R3_rejectapdu);
  F->apdu.U.rejectAPDU.invokeID.Present = z_GFPAPDU_0S0_invokeid;
  F->apdu.U.rejectAPDU.invokeID.U.invokeID = Id;
  xAssigned("apdu... := ", &F->apdu, yApduSort);
}
// Used when the element gave no invoke id. The tag nullid carries the meaning; the 0 only fills
// the member.
void yRejectNullID(yPFI *F) {
  yUseAPDUAlternative(&F->apdu, z_GFPAPDU_0R3_rejectapdu);
  F->apdu.U.rejectAPDU.invokeID.Present = z_GFPAPDU_0S1_nullid;
  F->apdu.U.rejectAPDU.invokeID.U.nullID = 0;
  xAssigned("apdu... := ", &F->apdu, yApduSort);
}
// Runs after the id has been set. Selecting rejectAPDU a second time must therefore leave the id
// as it is, and the order of the two helpers should be kept.
void yRejectProblem(yPFI *F, SDL_Integer Alternative, SDL_Integer Problem) {
  yUseAPDUAlternative(&F->apdu, z_GFPAPDU_0R3_rejectapdu);
  F->apdu.U.rejectAPDU.problem.Present = Alternative;
  // For example, an invoke with another operation stores the tag z_GFPAPDU_0T1_invoke and the
  // value 1, written through general although the tag names the invoke alternative.
  F->apdu.U.rejectAPDU.problem.U.general = Problem; // the four alternatives share the word
  xAssigned("apdu... := ", &F->apdu, yApduSort);
}

// Outputs to the GFP partner and to the coordination. A GFP indication
// takes the message that the constructor left over; the FACILITY request
// carries a copy of outmsg.
template <class Record, class Message>
void yIndicate(xPrsNode VarP, xSignalIdStruct &Signal, const SDL_PId &To, Message *M) {
  // The message is moved, not copied: its bytes go into the signal, and with them any storage it
  // points to. Clearing the source then leaves a single owner; without that, the frame's release
  // and the signal would both refer to the same storage. It also leaves Result empty for the next
  // element.
  auto *S = xGetSignalOf<Record>(&Signal, To, VarP->Self);
  std::memcpy(static_cast<void *>(&S->Param1), M, sizeof *M);
  std::memset(static_cast<void *>(M), 0, sizeof *M);
  SDL_Output(&S->Head, nullptr);
}
void yFacilityRequest(xPrsNode VarP, yPFI *F) {
  auto *S = xGetSignalOf<yPDef_z_AppQ2931ssInterface_1A_facility_req>(
      &ySigR_z_AppQ2931ssInterface_1A_facility_req, F->coord, VarP->Self);
  // The parameter is zeroed before the assignment so that the assignment starts from an empty
  // value and not from whatever the signal's memory held.
  std::memset(static_cast<void *>(&S->Param1), 0, sizeof S->Param1);
  // A copy is sent, so outmsg stays owned by the frame and can be filled again for a later
  // element.
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param1, F->outmsg, 0);
  SDL_Output(&S->Head, nullptr);
}

const z_AppQ2931ss_1S_facilities &yFacilities(const yPFI *F) {
  // Valid only when the message has facilities; symbol 20 leaves the procedure before any call of
  // this when it has none.
  return xOptional(F->msg.ies.facilities, F->msg.ies.facilitiesPresent, "facilities");
}
// Prepares the decoding of element i, counted from 1. The decoder writes straight into parapdu, so
// each call replaces the previous element, and nothing read from parapdu may be kept by reference
// across it.
xPrdNode yDecodeFrame(yPFI *F) {
  auto *D =
      xGetPrdOf<yVDef_z_QRVCoding_05_partialapdudecode>(&yPrdR_z_QRVCoding_05_partialapdudecode);
  // The frame holds a copy of the element, released with the frame.
  xAss_SDL_Bit_String(&D->oct, yExtr_z_AppQ2931ss_1S_facilities(yFacilities(F), F->i), 0);
  D->Result = &F->parapdu;
  return &D->Head;
}

// The locals at the start; they are released with the frame.
void yStartLocals(yPFI *F) {
  // The loop index gets its real start value, 1, only after the facilities are known to be
  // present.
  F->i = 0;
  yDef_z_GFPAPDU_0K_partialapdu(&F->parapdu);
  yDef_z_GFPAPDU_0A_apdu(&F->apdu);
  yDef_z_GFPAPDU_08_operationop(&F->gFPIOPOperation);
  yDef_z_GFPAPDU_09_errorop(&F->gFPIOPError);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&F->outmsg);
  F->Encoded = SDL_Octet_String{0, 1, nullptr};
}

} // namespace

// ---------------------------------------------------------------------------
// processFacilityInd. The join points 1 to 8 are labels; the resume points
// 9 to 17 follow the nested calls.

#define yF yPrdVarP
// An accepted component: the GFP message built by Create of Component into
// the frame's Result, delivered at the resume point RP as Signal to the
// partner, then the next element.
#define yDELIVER(Create, Component, Result, RP, Signal)                                         \
  XCALL_TO(yCreateGFPFrame(yPrdR_z_Q2931ssTypes_##Create, yF->msg, Component, &yF->Result), -1, \
           RP, OUTPUT)                                                                          \
  yIndicate<yPDef_z_AppQ2931ssInterface_##Signal>(VarP, ySigR_z_AppQ2931ssInterface_##Signal,   \
                                                  yF->gfppartner, &yF->Result);                 \
  goto yl_join3;
// The reject's invoke id (or none) in statement S, and its problem in the
// next statement S2 of the same task.
#define yREJECT_ID(S, Id)    \
  XSYMBOL(S, FIRSTSTATEMENT) \
  yRejectInvokeID(yF, Id);
// Same place in the sequence as yREJECT_ID: it opens the task, and yREJECT_PROBLEM must follow.
#define yREJECT_NULL_ID(S)   \
  XSYMBOL(S, FIRSTSTATEMENT) \
  yRejectNullID(yF);
// Problem is pasted onto z_GFPAPDU_0T, so 3_returnerror becomes z_GFPAPDU_0T3_returnerror. Value
// is the problem code within that alternative.
#define yREJECT_PROBLEM(S2, Problem, Value) \
  XSTATEMENT(S2, STATEMENT)                 \
  yRejectProblem(yF, z_GFPAPDU_0T##Problem, Value);
// The reject encoded into a FACILITY in symbol S: APDUEncode resumes at
// RP1, createFacility at RP2; then (S2) it is sent to the coordination.
#define yENCODE_REJECT(S) XSYMBOL(S, VALUECALL)
// The encoder gets apdu, which must hold a finished reject, and leaves the octets in Encoded
// through the pointer.
#define yTO_FACILITY(RP1) \
  XCALL_TO(yFrame_z_QRVCoding_06_apduencode(yF->apdu, &yF->Encoded), -1, RP1, VALUECALL)
// Takes Encoded from the step before and fills outmsg. The xAssigned line stands after the resume
// point because outmsg has its new value only then.
#define yFACILITY_MADE(RP2)                                                             \
  XCALL_TO(yFrame_z_Q2931ssTypes_0N_createfacility(&yF->Encoded, &yF->outmsg), -1, RP2, \
           FIRSTSTATEMENT)                                                              \
  xAssigned("outmsg := ", &yF->outmsg, yMsgSort);
// Ends with a jump to the next element, so a rejected component does not stop the ones after it,
// and code placed after this macro is not reached by falling through.
#define ySEND_REJECT(S2)      \
  XSYMBOL(S2, OUTPUT)         \
  yFacilityRequest(VarP, yF); \
  goto yl_join3;

// Goes through the facility elements of msg one at a time. Each is decoded into parapdu; a
// component that passes the tests goes to gfppartner as a GFP indication, one that fails is
// answered by a reject sent to coord in a FACILITY request, and the rest are skipped. An element
// leads to at most one signal. Results of nested calls are kept in the frame and not in C++
// locals, because execution continues at a resume point after each call.
YPRD_FUNCTION(z_Q2931ssTypes_0M_processfacilityind) {
  YPRD_BEGIN(yPFI)
  yStartLocals(yF);
  // The two values set here do not change afterwards and serve only for comparison. A return error
  // is delivered when its errorOp equals local value 8888.
  XSYMBOL(18, FIRSTSTATEMENT)
  yF->gFPIOPError.Present = z_GFPAPDU_0Q0_localvalue;
  yF->gFPIOPError.U.localValue = 8888;
  xAssigned("gFPIOPError... := ", &yF->gFPIOPError, &ySrtR_z_GFPAPDU_09_errorop);
  // Invokes and return results are compared with local value 8889. For example, an invoke with
  // local value 8889 is delivered, while one with 8888 is rejected.
  XSTATEMENT(19, STATEMENT)
  yF->gFPIOPOperation.Present = z_GFPAPDU_0P0_localvalue;
  yF->gFPIOPOperation.U.localValue = 8889;
  xAssigned("gFPIOPOperation... := ", &yF->gFPIOPOperation, &ySrtR_z_GFPAPDU_08_operationop);
  // A message without facilities ends the procedure here with no signal sent.
  XSYMBOL(20, DECISION)
  if (!xDecision(yF->msg.ies.facilitiesPresent)) goto yl_join2;
  XSYMBOL(21, FIRSTSTATEMENT)
  yF->i = 1;
  xAssigned("i := ", &yF->i, &xSrtR_SDL_Integer);
yl_join1:
  // Elements 1 to the length are handled. With two elements the test holds for i = 1 and 2 and
  // fails at 3; an empty list returns at once.
  XLABEL(1, DECISION)
  XSYMBOL(22, DECISION)
  if (!xDecision(yF->i <= yLength_z_AppQ2931ss_1S_facilities(yFacilities(yF)))) goto yl_join2;
  // parapdu is not valid until resume point 9, where the decoder has written its result through
  // the pointer set in yDecodeFrame.
  XSYMBOL(23, VALUECALL)
  XCALL_TO(yDecodeFrame(yF), -1, 9, FIRSTSTATEMENT)
  xAssigned("parapdu := ", &yF->parapdu, &ySrtR_z_GFPAPDU_0K_partialapdu);
  XSYMBOL(24, DECISION)
  if (xDecision(yF->parapdu.Present == z_GFPAPDU_0V1_apdu)) goto yl_join4;
  XSYMBOL(25, DECISION)
  if (xDecision(yF->parapdu.Present == z_GFPAPDU_0V0_incompleteapdu)) goto yl_join5;
  // An element decoded as neither a complete nor an incomplete component is passed over without an
  // answer.
  goto yl_join3;

yl_join2:
  XLABEL(2, RETURN)
  XSYMBOL(26, RETURN)
  XRETURN;

yl_join3: // next element
  // Delivered, rejected and ignored elements all meet here, so the index advances exactly once for
  // each element.
  XLABEL(3, TASK)
  XSYMBOL(27, FIRSTSTATEMENT)
  yF->i = yF->i + 1;
  xAssigned("i := ", &yF->i, &xSrtR_SDL_Integer);
  goto yl_join1;

yl_join4: // a complete component
  XLABEL(4, DECISION)
  XSYMBOL(28, DECISION)
  if (xDecision(yApdu(yF).Present == z_GFPAPDU_0R0_invokeapdu)) {
    // On a match yDELIVER leaves by a jump, so the reject below it is reached only when the
    // operation differs. The reject carries the id of the invoke itself, which lets the far side
    // relate it to its request.
    XSYMBOL(42, DECISION)
    if (xDecision(yEq_z_GFPAPDU_08_operationop(yInvoke(yF).operationOp, yF->gFPIOPOperation))) {
      XSYMBOL(43, VALUECALL)
      yDELIVER(0O_creategfpinvoke, yInvoke(yF), Invoke, 13, 1T_gfp_invoke_ind)
    }
    yREJECT_ID(44, yInvoke(yF).invokeID)
    yREJECT_PROBLEM(45, 1_invoke, 1)
    goto yl_reject;
  }
  XSYMBOL(29, DECISION)
  if (xDecision(yApdu(yF).Present == z_GFPAPDU_0R1_returnresultapdu)) {
    // The operation is inside the optional resultSeq, so presence has to be tested before symbol
    // 31 reads it. A return result without resultSeq and one with another operation both fall
    // through to the same reject.
    XSYMBOL(30, DECISION)
    if (xDecision(yReturnResult(yF).resultSeqPresent)) {
      XSYMBOL(31, DECISION)
      if (xDecision(yEq_z_GFPAPDU_08_operationop(
              xOptional(yReturnResult(yF).resultSeq, yReturnResult(yF).resultSeqPresent,
                        "resultseq")
                  .operationOp,
              yF->gFPIOPOperation))) {
        XSYMBOL(32, VALUECALL)
        yDELIVER(0P_creategfpresult, yReturnResult(yF), Result, 10, 1U_gfp_result_ind)
      }
    }
    yREJECT_ID(33, yReturnResult(yF).invokeID)
    yREJECT_PROBLEM(34, 1_invoke, 1)
    goto yl_reject;
  }
  XSYMBOL(35, DECISION)
  if (xDecision(yApdu(yF).Present == z_GFPAPDU_0R2_returnerrorapdu)) {
    // Here the error value decides, not the operation: local value 8888 is delivered, and any
    // other gives a reject with return error problem 2.
    XSYMBOL(36, DECISION)
    if (xDecision(yEq_z_GFPAPDU_09_errorop(yReturnError(yF).errorOp, yF->gFPIOPError))) {
      XSYMBOL(37, VALUECALL)
      yDELIVER(0R_creategfperror, yReturnError(yF), Error, 11, 1V_gfp_error_ind)
    }
    yREJECT_ID(38, yReturnError(yF).invokeID)
    yREJECT_PROBLEM(39, 3_returnerror, 2)
    goto yl_reject;
  }
  XSYMBOL(40, DECISION)
  if (xDecision(yApdu(yF).Present == z_GFPAPDU_0R3_rejectapdu)) {
    // A received reject is passed on without a further test and is not answered with a reject, so
    // two sides cannot keep rejecting each other's rejects.
    XSYMBOL(41, VALUECALL)
    yDELIVER(0Q_creategfpreject, yRejectIn(yF), Reject, 12, 1W_gfp_reject_ind)
  }
  goto yl_join3;

// apdu is complete when control arrives here. The steps equal those after yl_join8, but each
// nested call needs a resume point of its own: 14 and 15 here, 16 and 17 there.
yl_reject: // the reject of a complete component
  yENCODE_REJECT(46)
  yTO_FACILITY(14)
  yFACILITY_MADE(15)
  ySEND_REJECT(47)

yl_join5: // an incomplete component
  // An incomplete reject is dropped first, for the same reason that a complete one gets no reject
  // in answer.
  XLABEL(5, DECISION)
  XSYMBOL(48, DECISION)
  if (xDecision(yIncomplete(yF).Present == z_GFPAPDU_0U1_incompletereject)) goto yl_join6;
  XSYMBOL(49, DECISION)
  if (xDecision(yIncomplete(yF).Present == z_GFPAPDU_0U0_incompleteinvoke)) {
    // The presence test must come before yInvokeIDOf reads the id. Without an id, control goes to
    // yl_join7, which builds the reject with a null id.
    XSYMBOL(64, DECISION)
    if (!xDecision(yIncompleteInvoke(yF).invokeIDPresent)) goto yl_join7;
    // For example, an incomplete invoke with id 5 gives a reject with id 5 and general problem 1.
    yREJECT_ID(65, yInvokeIDOf(yIncompleteInvoke(yF)))
    yREJECT_PROBLEM(66, 0_general, 1)
    goto yl_join8;
  }
  XSYMBOL(50, DECISION)
  if (xDecision(yIncomplete(yF).Present == z_GFPAPDU_0U2_incompletereturnresult)) {
    // Handled like an incomplete invoke: the same general problem 1, with the id if there is one.
    XSYMBOL(51, DECISION)
    if (!xDecision(yIncompleteReturnResult(yF).invokeIDPresent)) goto yl_join7;
    yREJECT_ID(56, yInvokeIDOf(yIncompleteReturnResult(yF)))
    yREJECT_PROBLEM(57, 0_general, 1)
    goto yl_join8;
  }
  // The last alternative that gets an answer; anything else is ignored like an incomplete reject.
  XSYMBOL(58, DECISION)
  if (!xDecision(yIncomplete(yF).Present == z_GFPAPDU_0U3_incompletereturnerror)) goto yl_join6;
  // The test is the other way round from the two cases above: the branch with an id is inside, and
  // the null id is built in place under symbols 60 and 61 instead of at yl_join7. The reject has
  // the same contents.
  XSYMBOL(59, DECISION)
  if (xDecision(yIncompleteReturnError(yF).invokeIDPresent)) {
    yREJECT_ID(62, yInvokeIDOf(yIncompleteReturnError(yF)))
    yREJECT_PROBLEM(63, 0_general, 1)
    goto yl_join8;
  }
  yREJECT_NULL_ID(60)
  yREJECT_PROBLEM(61, 0_general, 1)
  goto yl_join8;

yl_join6: // ignore the element
  XLABEL(6, TASK)
  goto yl_join3;

// Shared by incomplete invokes and return results that lack an id. It falls through into yl_join8,
// so nothing may be placed between them that leaves this path.
yl_join7: // a reject without invoke id
  XLABEL(7, TASK)
  yREJECT_NULL_ID(52)
  yREJECT_PROBLEM(53, 0_general, 1)

yl_join8: // send the reject
  // By now apdu holds both the id or null id and the problem, whichever path led here.
  XLABEL(8, TASK)
  yENCODE_REJECT(54)
  yTO_FACILITY(16)
  yFACILITY_MADE(17)
  ySEND_REJECT(55)
  YPRD_END
}

// The four bodies differ only in their template arguments. Each pair must match the component and
// message types given to yCreateGFPFrame for the same descriptor, because both sides treat the
// frame as yVDef_yCreateGFP of that pair.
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

// Builds the frame for a caller that wants to start processFacilityInd. Msg is copied, so the
// caller's message need not outlive this call, and only the parameters are set; the locals get
// their values in yStartLocals when the body starts. No result pointer is taken, as the outcome is
// visible only in the signals sent.
xPrdNode yFrame_z_Q2931ssTypes_0M_processfacilityind(const yMsg &Msg, SDL_PId GfpPartner,
                                                     SDL_PId Coord) {
  auto *F = xGetPrdOf<yPFI>(&yPrdR_z_Q2931ssTypes_0M_processfacilityind);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&F->msg, Msg, 0);
  F->gfppartner = GfpPartner;
  F->coord = Coord;
  return &F->Head;
}

// ---------------------------------------------------------------------------
// Descriptors.

#define yTOP yBloR_z_Q2931ssTypes_0_q2931sstypes_bt
#define yPFI_D yPrdR_z_Q2931ssTypes_0M_processfacilityind
// Links the procedure's name to its frame type and body. The table below lists the parameters in
// the order in which the frame function takes them, then the locals; the helper fields Result and
// Encoded are left out of it.
YPROCEDURE(z_Q2931ssTypes_0M_processfacilityind, "processFacilityInd", yTOP, yPFI,
           z_Q2931ssTypes_0M_processfacilityind, {})
static std::array yVars_FacilityInd = {
    YPARAMETER(yPFI_D, "msg", yPFI, msg, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
    YPARAMETER(yPFI_D, "gfppartner", yPFI, gfppartner, xSrtR_SDL_PId),
    YPARAMETER(yPFI_D, "coord", yPFI, coord, xSrtR_SDL_PId),
    YVARIABLE(yPFI_D, "i", yPFI, i, xSrtR_SDL_Integer),
    YVARIABLE(yPFI_D, "parapdu", yPFI, parapdu, ySrtR_z_GFPAPDU_0K_partialapdu),
    YVARIABLE(yPFI_D, "apdu", yPFI, apdu, ySrtR_z_GFPAPDU_0A_apdu),
    YVARIABLE(yPFI_D, "gFPIOPOperation", yPFI, gFPIOPOperation, ySrtR_z_GFPAPDU_08_operationop),
    YVARIABLE(yPFI_D, "gFPIOPError", yPFI, gFPIOPError, ySrtR_z_GFPAPDU_09_errorop),
    YVARIABLE(yPFI_D, "outmsg", yPFI, outmsg, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)};
YNODES(yTree_z_Q2931ssTypes_0M_processfacilityind, yPFI_D, yVars_FacilityInd)

// A GFP message constructor: msg, apdu, the result and gfp.
#define YCREATE_GFP(Stem, Text, ApduSort, GfpSort)                                              \
  YPROCEDURE(Stem, Text, yTOP, yVDef_##Stem, Stem, {})                                          \
  static std::array yVars_##Stem = {                                                            \
      YPARAMETER(yPrdR_##Stem, "msg", yVDef_##Stem, msg, ySrtR_z_AppQ2931ss_1V_q2931ssmessage), \
      YPARAMETER(yPrdR_##Stem, "apdu", yVDef_##Stem, apdu, ApduSort),                           \
      YINOUT(yPrdR_##Stem, "ProcedureResult!", yVDef_##Stem, Result, GfpSort),                  \
      YVARIABLE(yPrdR_##Stem, "gfp", yVDef_##Stem, gfp, GfpSort)};                              \
  YNODES(yTree_##Stem, yPrdR_##Stem, yVars_##Stem)
YCREATE_GFP(z_Q2931ssTypes_0O_creategfpinvoke, "createGFPInvoke", ySrtR_z_GFPAPDU_0B_invokeapdu,
            ySrtR_z_GFPAPDU_0L_gfpinvokemessage)
YCREATE_GFP(z_Q2931ssTypes_0P_creategfpresult, "createGFPResult",
            ySrtR_z_GFPAPDU_0D_returnresultapdu, ySrtR_z_GFPAPDU_0M_gfpresultmessage)
YCREATE_GFP(z_Q2931ssTypes_0Q_creategfpreject, "createGFPReject", ySrtR_z_GFPAPDU_0H_rejectapdu,
            ySrtR_z_GFPAPDU_0O_gfprejectmessage)
YCREATE_GFP(z_Q2931ssTypes_0R_creategfperror, "createGFPError", ySrtR_z_GFPAPDU_0E_returnerrorapdu,
            ySrtR_z_GFPAPDU_0N_gfperrormessage)
