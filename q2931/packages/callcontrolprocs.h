// Procedures of CallControl_PT: the checkers of RELEASE, RELEASE COMPLETE
// and NOTIFY (on the check engine), and whatLoc (the default of the
// virtual procedure in slot 2), containsCauseValue, omitER and trueCS.
#pragma once

#include "q2931/packages/callcontrolrecord.h"
#include "q2931/packages/checkengine.h"

struct yVDef_z_Q2931ssTypes_0042V14_whatloc {
  xPrdStruct Head;
  z_AppQ2931ss_1W_location *Result;
};
struct yVDef_z_Q2931ssTypes_0042V15_containscausevalue {
  xPrdStruct Head;
  z_AppQ2931ss_1V_q2931ssmessage msg;
  z_AppQ2931ss_2J_causevalue cv;
  SDL_Boolean *Result;
  SDL_Integer index;
};
struct yVDef_z_Q2931ssTypes_0042V17_omiter {
  xPrdStruct Head;
  z_AppQ2931ss_1V_q2931ssmessage msg;
  z_AppQ2931ss_1V_q2931ssmessage *Result;
  z_AppQ2931ss_1V_q2931ssmessage rmsg;
};
struct yVDef_z_Q2931ssTypes_0042V18_truecs {
  xPrdStruct Head;
  z_AppQ2931ss_0Y_callstate cs;
  z_AppQ2931ss_0Y_callstate *Result;
  z_IntQ2931ss_B_usagetype yUsage; // its local usage: what whatUsage returned
};

extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042V10_checkrelease;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042V11_checkreleasecomplete;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042V12_checknotify;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042V14_whatloc;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042V15_containscausevalue;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042V17_omiter;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042V18_truecs;

// Frames for a call whose result goes to *Res. whatLoc is virtual: the
// frame is of the version the instance's process type runs.
xPrdNode yFrame_checkRelease(z_IntQ2931ss_9_checkresulttype *Res);
xPrdNode yFrame_checkReleaseComplete(z_IntQ2931ss_9_checkresulttype *Res);
xPrdNode yFrame_checkNotify(z_IntQ2931ss_9_checkresulttype *Res);
xPrdNode yFrame_whatLoc(xPrsNode VarP, z_AppQ2931ss_1W_location *Result);
xPrdNode yFrame_containsCauseValue(const z_AppQ2931ss_1V_q2931ssmessage &Msg,
                                   z_AppQ2931ss_2J_causevalue Cv, SDL_Boolean *Result);
xPrdNode yFrame_omitER(const z_AppQ2931ss_1V_q2931ssmessage &Msg,
                       z_AppQ2931ss_1V_q2931ssmessage *Result);
xPrdNode yFrame_trueCS(z_AppQ2931ss_0Y_callstate Cs, z_AppQ2931ss_0Y_callstate *Result);

// The call state as the peer numbers it (the four pairs swapped): what
// trueCS gives on the user side.
z_AppQ2931ss_0Y_callstate xPeerCallState(z_AppQ2931ss_0Y_callstate Cs);

// The procedures with their parameters and locals, in the order of the
// symbol tree (each after CallControl_PT's procedures of lower scope ids).
YCHECKER_DECL(z_Q2931ssTypes_0042V10_checkrelease)
YCHECKER_DECL(z_Q2931ssTypes_0042V11_checkreleasecomplete)
YCHECKER_DECL(z_Q2931ssTypes_0042V12_checknotify)
extern const xNodeList yTree_z_Q2931ssTypes_0042V14_whatloc;
extern const xNodeList yTree_z_Q2931ssTypes_0042V15_containscausevalue;
extern const xNodeList yTree_z_Q2931ssTypes_0042V17_omiter;
extern const xNodeList yTree_z_Q2931ssTypes_0042V18_truecs;
