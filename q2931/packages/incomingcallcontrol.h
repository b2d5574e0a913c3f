// Process type IncomingCallControl_PT of block type Q2931ss_BT: the call
// that the network offers to a called user. A subtype of CallControl_PT:
// it sends SETUP, supervises the answers with T303, T310 and T301, checks
// CALL PROCEEDING, ALERTING, CONNECT and the party answers, relays them to
// the access point and the party controls, and leaves every other input to
// the super type; it redefines destroySelf, resetTimers and whatLoc.
#pragma once

#include "q2931/packages/callcontrol.h"
#include "q2931/packages/partycontrol.h"

extern xSignalIdStruct ySigR_z_Q2931ssTypes_0042O01_t303;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0042O02_t310;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0042O03_t301;

YUNIT_EXTENDS(Prs, z_Q2931ssTypes_0042O_incomingcallcontrol_pt, z_Q2931ssTypes_0042V_callcontrol_pt,
              ySigR_z_Q2931ssTypes_0042O01_t303, ySigR_z_Q2931ssTypes_0042O02_t310,
              ySigR_z_Q2931ssTypes_0042O03_t301)

// The record: the call control's, then the two variables of this type.
struct yVDef_z_Q2931ssTypes_0042O_incomingcallcontrol_pt {
  yCallControl Super;
  z_AppQ2931ss_1V_q2931ssmessage repeatSetupMsg;
  SDL_Boolean setupSent;
};
using yIncomingCallControl = yVDef_z_Q2931ssTypes_0042O_incomingcallcontrol_pt;

// Its states keep the numbers of CallControl_PT's: the six it redefines,
// and the five it takes over unchanged under names with a lower-case
// initial.
enum {
  z_Q2931ssTypes_0042O_incomingcallcontrol_pt_NullState =
      z_Q2931ssTypes_0042V_callcontrol_pt_NullState,
  z_Q2931ssTypes_0042O_incomingcallcontrol_pt_CallReceived =
      z_Q2931ssTypes_0042V_callcontrol_pt_CallReceived,
  z_Q2931ssTypes_0042O_incomingcallcontrol_pt_ConnectRequest =
      z_Q2931ssTypes_0042V_callcontrol_pt_ConnectRequest,
  z_Q2931ssTypes_0042O_incomingcallcontrol_pt_ActiveState =
      z_Q2931ssTypes_0042V_callcontrol_pt_ActiveState,
  z_Q2931ssTypes_0042O_incomingcallcontrol_pt_IncomingCallProceeding =
      z_Q2931ssTypes_0042V_callcontrol_pt_IncomingCallProceeding,
  z_Q2931ssTypes_0042O_incomingcallcontrol_pt_CallPresent =
      z_Q2931ssTypes_0042V_callcontrol_pt_CallPresent,
  z_Q2931ssTypes_0042O_incomingcallcontrol_pt_callDelivered =
      z_Q2931ssTypes_0042V_callcontrol_pt_CallDelivered,
  z_Q2931ssTypes_0042O_incomingcallcontrol_pt_outgoingCallProceeding =
      z_Q2931ssTypes_0042V_callcontrol_pt_OutgoingCallProceeding,
  z_Q2931ssTypes_0042O_incomingcallcontrol_pt_callInitiated =
      z_Q2931ssTypes_0042V_callcontrol_pt_CallInitiated,
  z_Q2931ssTypes_0042O_incomingcallcontrol_pt_releaseIndication =
      z_Q2931ssTypes_0042V_callcontrol_pt_ReleaseIndication,
  z_Q2931ssTypes_0042O_incomingcallcontrol_pt_releaseRequest =
      z_Q2931ssTypes_0042V_callcontrol_pt_ReleaseRequest
};
extern xStateIdStruct yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_NullState,
    yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_CallReceived,
    yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_ConnectRequest,
    yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_ActiveState,
    yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_IncomingCallProceeding,
    yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_CallPresent,
    yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_callDelivered,
    yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_outgoingCallProceeding,
    yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_callInitiated,
    yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_releaseIndication,
    yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_releaseRequest,
    yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_Asterisk; // "*", in no state list
// The state list, in number order.
#define yINCOMINGCALLCONTROL_STATES                                                 \
  YSTATES(yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_NullState,              \
          yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_callDelivered,          \
          yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_CallReceived,           \
          yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_ConnectRequest,         \
          yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_ActiveState,            \
          yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_outgoingCallProceeding, \
          yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_IncomingCallProceeding, \
          yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_callInitiated,          \
          yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_CallPresent,            \
          yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_releaseIndication,      \
          yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_releaseRequest)
YPROCESS_TYPE_DECL(z_Q2931ssTypes_0042O_incomingcallcontrol_pt, yIncomingCallControl,
                   yPAD_z_Q2931ssTypes_0042O_incomingcallcontrol_pt, yINCOMINGCALLCONTROL_STATES)

// The incoming party controls that createIPC creates start with the party
// controls' start-up record (partycontrol.h); the name of their set in the
// block.
constexpr const char *yIncomingPartyControlSet = "IncomingPartyControl";

// The procedures: the redefinitions of the virtual ones, createIPC and the
// six checkers.
struct yVDef_z_Q2931ssTypes_0042O5_destroyself {
  yVDef_z_Q2931ssTypes_0042V0N_destroyself Super; // the frame it redefines
  yCCER index;
};
struct yVDef_z_Q2931ssTypes_0042O6_createipc {
  xPrdStruct Head;
  yCCER er;
  SDL_PId *Result;
};
// The checkers whose frame holds more than the engine's.
struct yVDef_yICCCheckUsage {
  xCheckFrame Super;
  SDL_Integer yUsage1; // the first of two usage answers (no SDL variable)
};
struct yVDef_yICCCheckOldStatus {
  xCheckFrame Super;
  yCCMsg oldstatusMsg;
};

extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042O5_destroyself;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042O6_createipc;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042O7_resettimers;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042O8_whatloc;
YCHECKER_DECL(z_Q2931ssTypes_0042O9_checkcallproceeding)
YCHECKER_DECL(z_Q2931ssTypes_0042OA_checkconnect)
YCHECKER_DECL(z_Q2931ssTypes_0042OB_checkalerting)
YCHECKER_DECL(z_Q2931ssTypes_0042OC_checkpartyalertinger)
YCHECKER_DECL(z_Q2931ssTypes_0042OD_checkaddpartyacknowledgeer)
YCHECKER_DECL(z_Q2931ssTypes_0042OE_checkaddpartyrejecter)

xPrdNode yFrame_createIPC(const yCCER &Er, SDL_PId *Result);
xPrdNode yFrame_checkCallProceeding(z_IntQ2931ss_9_checkresulttype *Res);
xPrdNode yFrame_checkConnect(z_IntQ2931ss_9_checkresulttype *Res);
xPrdNode yFrame_checkAlerting(z_IntQ2931ss_9_checkresulttype *Res);
xPrdNode yFrame_checkPartyAlertingER(z_IntQ2931ss_A_checkresulttypestatus *Preres,
                                     z_IntQ2931ss_9_checkresulttype *Res);
xPrdNode yFrame_checkAddPartyAcknowledgeER(z_IntQ2931ss_A_checkresulttypestatus *Preres,
                                           z_IntQ2931ss_9_checkresulttype *Res);
xPrdNode yFrame_checkAddPartyRejectER(z_IntQ2931ss_A_checkresulttypestatus *Preres,
                                      z_IntQ2931ss_9_checkresulttype *Res);

// The process type's subtree in the order of the package tree: the type
// with its start-up signal, its procedures, then its timers, states and
// variables.
extern const xNodeList yTree_z_Q2931ssTypes_0042O_incomingcallcontrol_pt;
extern const xNodeList yTree_z_Q2931ssTypes_0042O_checkers;
extern const xNodeList yTree_z_Q2931ssTypes_0042O_tail;
