// Frames for calls of the message constructors.
#include "q2931/packages/constructorcalls.h"

// Prepares calls of the message constructors: a function takes a frame for the constructor's
// descriptor, stores the in arguments and the address of the caller's result variable, and returns
// the frame's head. No message is built at this stage; the constructor's body writes through the
// stored address later, so that variable must outlive the call. The default message and cause held
// as frame locals are left alone here, because the bodies set them up. Constructors with the same
// frame layout share a helper that is given the descriptor.
xPrdNode yFrame_createCause(z_AppQ2931ss_2J_causevalue Cv, z_AppQ2931ss_1A_cause *Cause) {
  auto *F = xGetPrdOf<yVDef_z_Q2931ssTypes_01_createcause>(&yPrdR_z_Q2931ssTypes_01_createcause);
  F->cv = Cv;
  F->ca = Cause;
  return &F->Head;
}

xPrdNode yFrame_createStatus(const z_AppQ2931ss_01_callreference &Cr,
                             z_AppQ2931ss_0Y_callstate Cs, z_AppQ2931ss_2J_causevalue Cv,
                             z_AppQ2931ss_1V_q2931ssmessage *Msg) {
  auto *F =
      xGetPrdOf<yVDef_z_Q2931ssTypes_02_createstatus>(&yPrdR_z_Q2931ssTypes_02_createstatus);
  F->cr = Cr;
  F->cs = Cs;
  F->cv = Cv;
  F->msg = Msg;
  return &F->Head;
}

namespace {
// Prd must name a constructor whose body works on yVDef_yOneCause, as createRelease and
// createReleaseComplete do. Descriptor and frame type are chosen separately here, so they have to
// be kept in step by hand.
xPrdNode yOneCause(xPrdIdStruct &Prd, const z_AppQ2931ss_01_callreference &Cr,
                   z_AppQ2931ss_2J_causevalue Cv, z_AppQ2931ss_1V_q2931ssmessage *Msg) {
  auto *F = xGetPrdOf<yVDef_yOneCause>(&Prd);
  F->cr = Cr;
  F->cv = Cv;
  F->msg = Msg;
  return &F->Head;
}
// Serves the two drop-party constructors, whose frames hold cr, cv, er in that order.
xPrdNode yCauseER(xPrdIdStruct &Prd, const z_AppQ2931ss_01_callreference &Cr,
                  z_AppQ2931ss_2J_causevalue Cv, const z_AppQ2931ss_1F_endpointreference &Er,
                  z_AppQ2931ss_1V_q2931ssmessage *Msg) {
  auto *F = xGetPrdOf<yVDef_yCauseER>(&Prd);
  F->cr = Cr;
  F->cv = Cv;
  F->er = Er;
  F->msg = Msg;
  return &F->Head;
}
} // namespace

xPrdNode yFrame_createRelease(const z_AppQ2931ss_01_callreference &Cr,
                              z_AppQ2931ss_2J_causevalue Cv, z_AppQ2931ss_1V_q2931ssmessage *Msg) {
  return yOneCause(yPrdR_z_Q2931ssTypes_06_createrelease, Cr, Cv, Msg);
}

xPrdNode yFrame_createReleaseComplete(const z_AppQ2931ss_01_callreference &Cr,
                                      z_AppQ2931ss_2J_causevalue Cv,
                                      z_AppQ2931ss_1V_q2931ssmessage *Msg) {
  return yOneCause(yPrdR_z_Q2931ssTypes_04_createreleasecomplete, Cr, Cv, Msg);
}

xPrdNode yFrame_createDropParty(const z_AppQ2931ss_01_callreference &Cr,
                                z_AppQ2931ss_2J_causevalue Cv,
                                const z_AppQ2931ss_1F_endpointreference &Er,
                                z_AppQ2931ss_1V_q2931ssmessage *Msg) {
  return yCauseER(yPrdR_z_Q2931ssTypes_0A_createdropparty, Cr, Cv, Er, Msg);
}

xPrdNode yFrame_createDropPartyAcknowledge(const z_AppQ2931ss_01_callreference &Cr,
                                           z_AppQ2931ss_2J_causevalue Cv,
                                           const z_AppQ2931ss_1F_endpointreference &Er,
                                           z_AppQ2931ss_1V_q2931ssmessage *Msg) {
  return yCauseER(yPrdR_z_Q2931ssTypes_08_createdroppartyacknowledge, Cr, Cv, Er, Msg);
}

// Takes er before cv, the reverse of the drop-party calls. The frame has its members in that order
// too, which is why this constructor has its own frame type and does not go through yCauseER.
xPrdNode yFrame_createAddPartyReject(const z_AppQ2931ss_01_callreference &Cr,
                                     const z_AppQ2931ss_1F_endpointreference &Er,
                                     z_AppQ2931ss_2J_causevalue Cv,
                                     z_AppQ2931ss_1V_q2931ssmessage *Msg) {
  auto *F = xGetPrdOf<yVDef_z_Q2931ssTypes_0E_createaddpartyreject>(
      &yPrdR_z_Q2931ssTypes_0E_createaddpartyreject);
  F->cr = Cr;
  F->er = Er;
  F->cv = Cv;
  F->msg = Msg;
  return &F->Head;
}

xPrdNode yFrame_createStatusEnquiry(const z_AppQ2931ss_01_callreference &Cr,
                                    z_AppQ2931ss_1V_q2931ssmessage *Msg) {
  auto *F = xGetPrdOf<yVDef_yCROnly>(&yPrdR_z_Q2931ssTypes_0C_createstatusenquiry);
  F->cr = Cr;
  F->msg = Msg;
  return &F->Head;
}
