// Frames for calls of the message constructors (constructors.h) from the
// bodies of the protocol processes: each builds the message into *Msg,
// usually one of the caller's message variables, when the frame is called
// (XCALL). A constructor stopped by the monitor leaves a half-built message
// there until it resumes.
#pragma once

#include "q2931/packages/constructors.h"

xPrdNode yFrame_createCause(z_AppQ2931ss_2J_causevalue Cv, z_AppQ2931ss_1A_cause *Cause);
xPrdNode yFrame_createStatus(const z_AppQ2931ss_01_callreference &Cr,
                             z_AppQ2931ss_0Y_callstate Cs, z_AppQ2931ss_2J_causevalue Cv,
                             z_AppQ2931ss_1V_q2931ssmessage *Msg);
xPrdNode yFrame_createRelease(const z_AppQ2931ss_01_callreference &Cr,
                              z_AppQ2931ss_2J_causevalue Cv, z_AppQ2931ss_1V_q2931ssmessage *Msg);
xPrdNode yFrame_createReleaseComplete(const z_AppQ2931ss_01_callreference &Cr,
                                      z_AppQ2931ss_2J_causevalue Cv,
                                      z_AppQ2931ss_1V_q2931ssmessage *Msg);
xPrdNode yFrame_createDropParty(const z_AppQ2931ss_01_callreference &Cr,
                                z_AppQ2931ss_2J_causevalue Cv,
                                const z_AppQ2931ss_1F_endpointreference &Er,
                                z_AppQ2931ss_1V_q2931ssmessage *Msg);
xPrdNode yFrame_createDropPartyAcknowledge(const z_AppQ2931ss_01_callreference &Cr,
                                           z_AppQ2931ss_2J_causevalue Cv,
                                           const z_AppQ2931ss_1F_endpointreference &Er,
                                           z_AppQ2931ss_1V_q2931ssmessage *Msg);
xPrdNode yFrame_createAddPartyReject(const z_AppQ2931ss_01_callreference &Cr,
                                     const z_AppQ2931ss_1F_endpointreference &Er,
                                     z_AppQ2931ss_2J_causevalue Cv,
                                     z_AppQ2931ss_1V_q2931ssmessage *Msg);
xPrdNode yFrame_createStatusEnquiry(const z_AppQ2931ss_01_callreference &Cr,
                                    z_AppQ2931ss_1V_q2931ssmessage *Msg);
