// Process type UserAP_PT of block type UserAP_BT: the user access point.
// It plays the user of the user-side simulator: every action starts with a
// test command from the environment (or one that it sends itself), and
// every indication of the protocol side is answered at once with a fixed
// response or only recorded.
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/packages/netap.h"

YUNIT(Prs, z_Q2931ssTypes_0037_userap_pt, YACCESSPOINT_SIGNALS)

enum { z_Q2931ssTypes_0037_userap_pt_Idle = 1 };

// The instance record: the 25 variables in declaration order, then the
// reply of the remote call (no SDL variable).
struct yVDef_z_Q2931ssTypes_0037_userap_pt {
  xPrsStruct Head;
  SDL_PId coord;
  SDL_PId uicc;
  z_AppQ2931ss_01_callreference p1cr;
  z_AppQ2931ss_01_callreference p2cr;
  z_AppQ2931ss_1F_endpointreference p1er;
  z_AppQ2931ss_1F_endpointreference p2er;
  SDL_Integer outcrvalue;
  SDL_Integer outervalue;
  SDL_Boolean AwaitAlertingAndSendAP2;
  z_AppQ2931ss_1V_q2931ssmessage msg;
  z_AppQ2931ss_1V_q2931ssmessage defmsg;
  z_AppQ2931ss_1V_q2931ssmessage lastsetup;
  z_AppQ2931ss_1V_q2931ssmessage outmsg;
  z_AppQ2931ss_1V_q2931ssmessage outmsgClear;
  z_AppQ2931ss_1V_q2931ssmessage outmsgDropAck;
  z_AdmQ2931ss_2_inittrunkconfig config;
  z_AppQ2931ss_01_callreference cr;
  z_AppQ2931ss_1F_endpointreference er;
  SDL_PId pid;
  z_AppQ2931ss_1W_location gloc;
  SDL_PId lastSender;
  z_AdmQ2931ss_3_trunknumber intrunk;
  z_AdmQ2931ss_3_trunknumber trunkNumber;
  z_AdmQ2931ss_3_trunknumber atrunk;
  SDL_Charstring str;
  // Temporaries.
  z_AppQ2931ss_0Y_callstate linkState;
  SDL_Integer command; // the DISPLAY text's answer
};

extern xStateIdStruct yStaR_z_Q2931ssTypes_0037_userap_pt_Idle;
YPROCESS_TYPE_DECL(z_Q2931ssTypes_0037_userap_pt, yVDef_z_Q2931ssTypes_0037_userap_pt,
                   yPAD_z_Q2931ssTypes_0037_userap_pt,
                   YSTATES(yStaR_z_Q2931ssTypes_0037_userap_pt_Idle))

// The process type's start-up signal (a child of UserAP_BT).
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0037_userap_pt;

// The type, its start-up signal, its procedures, its state and its
// variables, in the order of the package tree.
extern const xNodeList yTree_z_Q2931ssTypes_0037_userap_pt;
