// The message constructors of block type Q2931ssTypes_BT: sixteen
// procedures that build a whole message record into the caller's variable
// (the in/out parameter, always last) and createCause, which fills in a
// caller's cause. Generated procedures: each statement is a restart point
// with the monitor hook before it.
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/packages/q2931sstypes.h"
#include "q2931/types/appq2931ss.h"

// Frames: the in parameters in order, the address of the caller's variable,
// then the locals.
struct yVDef_z_Q2931ssTypes_01_createcause {
  xPrdStruct Head;
  z_AppQ2931ss_2J_causevalue cv;
  z_AppQ2931ss_1A_cause *ca;
};
struct yVDef_z_Q2931ssTypes_02_createstatus {
  xPrdStruct Head;
  z_AppQ2931ss_01_callreference cr;
  z_AppQ2931ss_0Y_callstate cs;
  z_AppQ2931ss_2J_causevalue cv;
  z_AppQ2931ss_1V_q2931ssmessage *msg;
  z_AppQ2931ss_1V_q2931ssmessage defQ2931ssMessage;
  z_AppQ2931ss_1A_cause cause;
};
struct yVDef_z_Q2931ssTypes_03_createsetupfromaddparty {
  xPrdStruct Head;
  z_AppQ2931ss_1V_q2931ssmessage msg;
  z_AppQ2931ss_1V_q2931ssmessage setupmsg;
  z_AppQ2931ss_01_callreference cr;
  z_AppQ2931ss_1F_endpointreference er;
  z_AppQ2931ss_1V_q2931ssmessage *outmsg;
};
// createReleaseComplete, createRelease.
struct yVDef_yOneCause {
  xPrdStruct Head;
  z_AppQ2931ss_01_callreference cr;
  z_AppQ2931ss_2J_causevalue cv;
  z_AppQ2931ss_1V_q2931ssmessage *msg;
  z_AppQ2931ss_1V_q2931ssmessage defQ2931ssMessage;
  z_AppQ2931ss_1A_cause cause;
};
// createCallProceeding, createPartyAlerting, createAlerting, createConnect.
struct yVDef_yWithER {
  xPrdStruct Head;
  z_AppQ2931ss_01_callreference cr;
  z_AppQ2931ss_1F_endpointreference er;
  z_AppQ2931ss_1V_q2931ssmessage *msg;
  z_AppQ2931ss_1V_q2931ssmessage defQ2931ssMessage;
};
// createDropPartyAcknowledge, createDropParty (cr, cv, er).
struct yVDef_yCauseER {
  xPrdStruct Head;
  z_AppQ2931ss_01_callreference cr;
  z_AppQ2931ss_2J_causevalue cv;
  z_AppQ2931ss_1F_endpointreference er;
  z_AppQ2931ss_1V_q2931ssmessage *msg;
  z_AppQ2931ss_1V_q2931ssmessage defQ2931ssMessage;
  z_AppQ2931ss_1A_cause cause;
};
// createAddPartyReject (cr, er, cv).
struct yVDef_z_Q2931ssTypes_0E_createaddpartyreject {
  xPrdStruct Head;
  z_AppQ2931ss_01_callreference cr;
  z_AppQ2931ss_1F_endpointreference er;
  z_AppQ2931ss_2J_causevalue cv;
  z_AppQ2931ss_1V_q2931ssmessage *msg;
  z_AppQ2931ss_1V_q2931ssmessage defQ2931ssMessage;
  z_AppQ2931ss_1A_cause cause;
};
// createStatusEnquiry, createConnectAcknowledge, createRestart,
// createRestartAcknowledge.
struct yVDef_yCROnly {
  xPrdStruct Head;
  z_AppQ2931ss_01_callreference cr;
  z_AppQ2931ss_1V_q2931ssmessage *msg;
  z_AppQ2931ss_1V_q2931ssmessage defQ2931ssMessage;
};
struct yVDef_z_Q2931ssTypes_0D_createaddpartyacknowledge {
  xPrdStruct Head;
  z_AppQ2931ss_01_callreference cr;
  z_AppQ2931ss_1F_endpointreference er;
  z_AppQ2931ss_1V_q2931ssmessage inmsg;
  z_AppQ2931ss_1V_q2931ssmessage *msg;
  z_AppQ2931ss_1V_q2931ssmessage defQ2931ssMessage;
};

#define YCONSTRUCTOR_DECL(Stem)                   \
  extern xPrdIdStruct yPrdR_##Stem;               \
  YPRD_FUNCTION(Stem);                            \
  const char *yRef_##Stem(int Symbol, int *Kind); \
  extern const xNodeList yTree_##Stem;
YCONSTRUCTOR_DECL(z_Q2931ssTypes_01_createcause)
YCONSTRUCTOR_DECL(z_Q2931ssTypes_02_createstatus)
YCONSTRUCTOR_DECL(z_Q2931ssTypes_03_createsetupfromaddparty)
YCONSTRUCTOR_DECL(z_Q2931ssTypes_04_createreleasecomplete)
YCONSTRUCTOR_DECL(z_Q2931ssTypes_05_createcallproceeding)
YCONSTRUCTOR_DECL(z_Q2931ssTypes_06_createrelease)
YCONSTRUCTOR_DECL(z_Q2931ssTypes_07_createpartyalerting)
YCONSTRUCTOR_DECL(z_Q2931ssTypes_08_createdroppartyacknowledge)
YCONSTRUCTOR_DECL(z_Q2931ssTypes_09_createalerting)
YCONSTRUCTOR_DECL(z_Q2931ssTypes_0A_createdropparty)
YCONSTRUCTOR_DECL(z_Q2931ssTypes_0B_createconnect)
YCONSTRUCTOR_DECL(z_Q2931ssTypes_0C_createstatusenquiry)
YCONSTRUCTOR_DECL(z_Q2931ssTypes_0D_createaddpartyacknowledge)
YCONSTRUCTOR_DECL(z_Q2931ssTypes_0E_createaddpartyreject)
YCONSTRUCTOR_DECL(z_Q2931ssTypes_0F_createconnectacknowledge)
YCONSTRUCTOR_DECL(z_Q2931ssTypes_0G_createrestart)
YCONSTRUCTOR_DECL(z_Q2931ssTypes_0H_createrestartacknowledge)
