// The record of process type CallControl_PT, the call state machine both
// call directions share (a subtype of MsgHandler_PT): its formal
// parameters and variables in declaration order. The procedures of the
// call control that read them (callcontrolprocs.h and the process type's
// own unit) name its fields through this record.
#pragma once

#include "q2931/packages/blocksorts.h"
#include "q2931/packages/msghandler.h"
#include "q2931/types/admq2931ss.h"

struct yVDef_z_Q2931ssTypes_0042V_callcontrol_pt {
  yMsgHandler Super;
  SDL_PId partner;
  SDL_PId gfppartner;
  z_AdmQ2931ss_2_inittrunkconfig config;
  z_Q2931ssTypes_0042A_ertopid partyDict;
  z_IntQ2931ss_8_erset partyKeys;
  SDL_PId coord;
  z_AppQ2931ss_0Y_callstate CS;
  z_AppQ2931ss_01_callreference callcr;
  z_AppQ2931ss_1F_endpointreference caller;
  SDL_Boolean callerSet;
  SDL_Integer repeatStatusMaxTimes;
  SDL_Integer repeatStatusTimes;
  z_Q2931ssTypes_0042B_erstring statusQueue;
  SDL_Integer statusQueueIndex;
  SDL_Boolean statusEnqSended;
  z_AppQ2931ss_1V_q2931ssmessage repeatStatusMsg;
  SDL_Boolean apRequestedStatusEnq;
  SDL_Boolean firstTimeAALRelease;
  z_AppQ2931ss_1F_endpointreference er;
  SDL_PId pid;
  SDL_Boolean firstTimeRelease;
  z_AppQ2931ss_1V_q2931ssmessage firstTimeRel;
  SDL_Boolean statusTimerWasActive;
  SDL_Boolean sendStatus;
  z_IntQ2931ss_A_checkresulttypestatus preres;
  z_IntQ2931ss_A_checkresulttypestatus genpreres;
  z_IntQ2931ss_9_checkresulttype tmpres;
  // The working values of a transition that can suspend (no SDL
  // variables): a check's result, the location of an indication, a
  // party's answer, a procedure's result, the reply being prepared.
  z_IntQ2931ss_9_checkresulttype yRes;
  z_AppQ2931ss_1W_location yLoc;
  z_AppQ2931ss_1G_endpointstate yState;
  SDL_Boolean yBool;
  z_IntQ2931ss_B_usagetype yUsage;
  z_AppQ2931ss_0Y_callstate yCS;
  z_AppQ2931ss_1A_cause yCause;
  xSignalNode yReply;
};
using yCallControl = yVDef_z_Q2931ssTypes_0042V_callcontrol_pt;

// The process type's descriptor (declared by its unit in
// callcontrol.cpp).
extern xPrsIdStruct yPrsR_z_Q2931ssTypes_0042V_callcontrol_pt;
