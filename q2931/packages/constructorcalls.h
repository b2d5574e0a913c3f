// The frames of calls of the message constructors from a process or a
// procedure: each yCall_create... gets the constructor's frame with its
// arguments assigned (message arguments copied into the frame) and the
// address of the caller's variable that receives the message, for XCALL.
#pragma once

#include "q2931/packages/constructors.h"

namespace yConstructorCall {
using Msg = z_AppQ2931ss_1V_q2931ssmessage;
using CR = z_AppQ2931ss_01_callreference;
using ER = z_AppQ2931ss_1F_endpointreference;
using CV = z_AppQ2931ss_2J_causevalue;

// Gets a frame for the descriptor Prd and views it as an F. F must be the frame type that the
// constructor's body names in its YPRD_BEGIN; with another type the arguments would be stored at
// offsets where the body does not look for them.
template <class F>
inline F *Frame(xPrdIdStruct &Prd) {
  return xGetPrdOf<F>(&Prd);
}
} // namespace yConstructorCall

// The cause is changed in place and not built afresh, so what out already holds matters: the body
// sets its cause value and location and leaves the diagnostics alone.
inline xPrdNode yCall_createCause(yConstructorCall::CV cv, z_AppQ2931ss_1A_cause *out) {
  auto *F = yConstructorCall::Frame<yVDef_z_Q2931ssTypes_01_createcause>(
      yPrdR_z_Q2931ssTypes_01_createcause);
  F->cv = cv;
  F->ca = out;
  return &F->Head;
}
// The call state goes between cr and cv, so this constructor cannot use the one-cause frame even
// though it also carries a single cause.
inline xPrdNode yCall_createStatus(const yConstructorCall::CR &cr, z_AppQ2931ss_0Y_callstate cs,
                                   yConstructorCall::CV cv, yConstructorCall::Msg *out) {
  auto *F = yConstructorCall::Frame<yVDef_z_Q2931ssTypes_02_createstatus>(
      yPrdR_z_Q2931ssTypes_02_createstatus);
  F->cr = cr;
  F->cs = cs;
  F->cv = cv;
  F->msg = out;
  return &F->Head;
}
// Passes the cause as a bare value; the body wraps it in a default cause and stores that as the
// one element of the message's causes. With cv 16, yFirstCauseValue on the finished message gives
// 16.
inline xPrdNode yCall_createRelease(const yConstructorCall::CR &cr, yConstructorCall::CV cv,
                                    yConstructorCall::Msg *out) {
  auto *F = yConstructorCall::Frame<yVDef_yOneCause>(yPrdR_z_Q2931ssTypes_06_createrelease);
  F->cr = cr;
  F->cv = cv;
  F->msg = out;
  return &F->Head;
}
// Same frame type as createRelease; the descriptor alone decides which body runs and so which
// message type is set.
inline xPrdNode yCall_createReleaseComplete(const yConstructorCall::CR &cr, yConstructorCall::CV cv,
                                            yConstructorCall::Msg *out) {
  auto *F = yConstructorCall::Frame<yVDef_yOneCause>(yPrdR_z_Q2931ssTypes_04_createreleasecomplete);
  F->cr = cr;
  F->cv = cv;
  F->msg = out;
  return &F->Head;
}
// createCallProceeding, createPartyAlerting, createAlerting, createConnect.
inline xPrdNode yCall_createWithER(xPrdIdStruct &Prd, const yConstructorCall::CR &cr,
                                   const yConstructorCall::ER &er, yConstructorCall::Msg *out) {
  // Prd selects among the four constructors listed above. They share this frame and one body, and
  // differ in the message type that body is given.
  auto *F = yConstructorCall::Frame<yVDef_yWithER>(Prd);
  F->cr = cr;
  F->er = er;
  F->msg = out;
  return &F->Head;
}
// createConnectAcknowledge, createStatusEnquiry, createRestart,
// createRestartAcknowledge.
inline xPrdNode yCall_createCROnly(xPrdIdStruct &Prd, const yConstructorCall::CR &cr,
                                   yConstructorCall::Msg *out) {
  // The smallest message frame: no endpoint reference and no cause, so the built message gets its
  // call reference and type and is otherwise the default message.
  auto *F = yConstructorCall::Frame<yVDef_yCROnly>(Prd);
  F->cr = cr;
  F->msg = out;
  return &F->Head;
}
// createDropParty, createDropPartyAcknowledge (cr, cv, er).
inline xPrdNode yCall_createCauseER(xPrdIdStruct &Prd, const yConstructorCall::CR &cr,
                                    yConstructorCall::CV cv, const yConstructorCall::ER &er,
                                    yConstructorCall::Msg *out) {
  // The parameters follow the frame order cr, cv, er. The descriptor of createAddPartyReject must
  // not be passed here, because its frame has er before cv.
  auto *F = yConstructorCall::Frame<yVDef_yCauseER>(Prd);
  F->cr = cr;
  F->cv = cv;
  F->er = er;
  F->msg = out;
  return &F->Head;
}
// Fills the frame type made for the order cr, er, cv; the body itself is the template shared with
// the drop-party constructors.
inline xPrdNode yCall_createAddPartyReject(const yConstructorCall::CR &cr,
                                           const yConstructorCall::ER &er, yConstructorCall::CV cv,
                                           yConstructorCall::Msg *out) {
  auto *F = yConstructorCall::Frame<yVDef_z_Q2931ssTypes_0E_createaddpartyreject>(
      yPrdR_z_Q2931ssTypes_0E_createaddpartyreject);
  F->cr = cr;
  F->er = er;
  F->cv = cv;
  F->msg = out;
  return &F->Head;
}
inline xPrdNode yCall_createAddPartyAcknowledge(const yConstructorCall::CR &cr,
                                                const yConstructorCall::ER &er,
                                                const yConstructorCall::Msg &inmsg,
                                                yConstructorCall::Msg *out) {
  auto *F = yConstructorCall::Frame<yVDef_z_Q2931ssTypes_0D_createaddpartyacknowledge>(
      yPrdR_z_Q2931ssTypes_0D_createaddpartyacknowledge);
  F->cr = cr;
  F->er = er;
  // The body empties the caller's variable in its first statement and reads inmsg afterwards.
  // Because it reads this copy, inmsg and out may be the same variable.
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&F->inmsg, inmsg, 0);
  F->msg = out;
  return &F->Head;
}
// Here msg is an input, the ADD PARTY, and the result goes to outmsg; in the other message
// constructors msg is the result.
inline xPrdNode yCall_createSetupFromAddParty(const yConstructorCall::Msg &msg,
                                              const yConstructorCall::Msg &setupmsg,
                                              const yConstructorCall::CR &cr,
                                              const yConstructorCall::ER &er,
                                              yConstructorCall::Msg *out) {
  auto *F = yConstructorCall::Frame<yVDef_z_Q2931ssTypes_03_createsetupfromaddparty>(
      yPrdR_z_Q2931ssTypes_03_createsetupfromaddparty);
  // Both source messages are copied before the call starts, so the body can overwrite the
  // information elements of out even when out is one of the sources.
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&F->msg, msg, 0);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&F->setupmsg, setupmsg, 0);
  F->cr = cr;
  F->er = er;
  F->outmsg = out;
  return &F->Head;
}

// The cause value of a message: that of element 1 of its causes, read with
// the String element read (an empty list reports and gives cause value 0).
inline yConstructorCall::CV yFirstCauseValue(const yConstructorCall::Msg &M) {
  return yExtr_z_AppQ2931ss_1B_causes(M.ies.causes, 1).causeValue;
}
