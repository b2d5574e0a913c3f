// Process type IORestart_PT of block type Q2971Net_BT: the restart
// procedure of one trunk under the global call reference, a subtype of
// MsgHandler_PT. A coordination creates one instance per direction and
// restart: an outgoing one takes restart_req from the access point and has
// the coordination send RESTART (repeated once on T316) until the user's
// RESTART ACKNOWLEDGE; an incoming one checks the user's RESTART, reports
// restart_ind and waits under T317 for restart_acknowledge_req. Both answer
// STATUS of the global call reference and whatRestartState in every state,
// end on reset_calls, and tell the coordination with delete_restart_req
// before they stop.
//
// What others use:
//   - an instance set of the type: YPROCESS_OF_TYPE(Set, "IORestart", Block,
//     z_Q2971Types_00022J_iorestart_pt, {}), its start-up signal with the
//     record yPDef_z_Q2971Types_00022J_iorestart_pt (partner, Coord,
//     trunknr), and xInsertExportedPrd of whatRestartState for it;
//   - its inputs: RESTARTind, RESTART_ACKNOWLEDGEind, STATUSind and
//     reset_calls from the coordination; restart_req and
//     restart_acknowledge_req from the access point; the call of
//     whatRestartState;
//   - its outputs: RESTARTreq, RESTART_ACKNOWLEDGEreq, STATUSreq and
//     delete_restart_req to Coord; restart_ind and restart_acknowledge_ind
//     (message, Location) to partner; the reply of whatRestartState.
#pragma once

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/msghandler.h"
#include "q2971/types/q2971types.h"

extern xSignalIdStruct ySigR_z_Q2971Types_00022J_t316;
extern xSignalIdStruct ySigR_z_Q2971Types_00022J_t317;

// The signal set, in the order of the input set (MsgHandler_PT has none).
YUNIT(Prs, z_Q2971Types_00022J_iorestart_pt, ySigR_z_Q2971Types_00020J_restartind,
      ySigR_z_Q2971Types_00020L_restart_acknowledgeind, ySigR_z_Q2971Types_00020F_statusind,
      ySigR_z_Q2971Interface_2U_reset_calls, ySigR_z_Q2971Interface_1Y_restart_req,
      ySigR_z_Q2971Interface_1Z_restart_acknowledge_req, ySigR_z_Q2971Types_00022J_t316,
      ySigR_z_Q2971Types_00022J_t317, ySigR_pCALL_z_Q2971Types_00022L_whatrestartstate)

enum {
  z_Q2971Types_00022J_iorestart_pt_NullState = 1,
  z_Q2971Types_00022J_iorestart_pt_RestartRequest = 2,
  z_Q2971Types_00022J_iorestart_pt_RESTART = 3
};

// The instance record: MsgHandler_PT's, the formal parameters and the
// variables in declaration order, then what a transition keeps from a call
// to the step that uses its result (no SDL variables).
struct yVDef_z_Q2971Types_00022J_iorestart_pt {
  yVDef_z_Q2971Types_00022G_msghandler_pt Super;
  SDL_PId partner;
  SDL_PId Coord;
  z_Q2971Interface_4I_trunknumber trunknr;
  z_Q2971Interface_49_cs_ie cs;
  SDL_Integer restartTimes;
  SDL_Integer restartTimesMax;
  z_Q2971Interface_3Z_restartmsg restvar;
  z_Q2971Interface_40_restart_acknowledgemsg restackvar;
  z_Q2971Interface_3U_statusmsg statusvar;
  z_Q2971Interface_3N_genmsg yGen;          // a converter's GENmsg
  z_Q2971Interface_4J_checkresulttype yRes; // a check's result
  z_Q2971Interface_4H_location yLoc;        // gen2Loc's Location
  z_Q2971Interface_3U_statusmsg yStatus;    // gen2Status's STATUS
  xSignalNode yReply;                       // the reply of the call of whatRestartState served
};
using yIORestart = yVDef_z_Q2971Types_00022J_iorestart_pt;

// The start-up record: partner, Coord, trunknr.
using yPDef_z_Q2971Types_00022J_iorestart_pt =
    xSignalRecord<SDL_PId, SDL_PId, z_Q2971Interface_4I_trunknumber>;

extern xStateIdStruct yStaR_z_Q2971Types_00022J_iorestart_pt_NullState,
    yStaR_z_Q2971Types_00022J_iorestart_pt_RestartRequest,
    yStaR_z_Q2971Types_00022J_iorestart_pt_RESTART;
YPROCESS_TYPE_DECL(z_Q2971Types_00022J_iorestart_pt, yIORestart,
                   yPAD_z_Q2971Types_00022J_iorestart_pt,
                   YSTATES(yStaR_z_Q2971Types_00022J_iorestart_pt_NullState,
                           yStaR_z_Q2971Types_00022J_iorestart_pt_RestartRequest,
                           yStaR_z_Q2971Types_00022J_iorestart_pt_RESTART))
// The type's start-up signal (a child of Q2971Net_BT).
extern xSignalIdStruct ySigR_z_Q2971Types_00022J_iorestart_pt;

// destroySelf(), whatRestartState() returning CS_IE, and the redefinition
// of gen2Loc (its frame is MsgHandler_PT's).
struct yVDef_z_Q2971Types_00022J9_destroyself {
  xPrdStruct Head;
};
struct yVDef_z_Q2971Types_00022JA_whatrestartstate {
  xPrdStruct Head;
  z_Q2971Interface_49_cs_ie *Result;
};
extern xPrdIdStruct yPrdR_z_Q2971Types_00022J9_destroyself;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022JA_whatrestartstate;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022JB_gen2loc;

// The process type with its start-up signal and its subtree in the order of
// the package tree: formal parameters, procedures with their parameters and
// locals, states, timers, variables.
extern const xNodeList yTree_z_Q2971Types_00022J_iorestart_pt;
