// Process type IORestart_PT of block type Q2931ss_BT: the restart procedure
// of one trunk on the global call reference. A coordination creates two
// instances (createRestartProc with its access point, itself and its
// configuration): one answers the restarts that the user side starts
// (RESTARTind, restart_ind to the partner, restart_acknowledge_req back),
// the other runs those that the partner starts (restart_req, RESTART sent
// at most twice under T316, RESTART_ACKNOWLEDGEind). Both check STATUS
// messages, answer whatRestartState in every state and stop on kill_call.
//
// What others use:
//   - an instance set of the type: YPROCESS_OF_TYPE(Set, "IORestart", Block,
//     z_Q2931ssTypes_0042W_iorestart_pt, {}), its start-up signal with the
//     record yPDef_z_Q2931ssTypes_IORestartStartUp (partner, coord,
//     config), and xInsertExportedPrd of whatRestartState for the set;
//   - its inputs: RESTARTind, RESTART_ACKNOWLEDGEind and STATUSind (MsgError,
//     Q2931ssMessage) and kill_call from the coordination; restart_req and
//     restart_acknowledge_req (Q2931ssMessage) from the partner; the call
//     of whatRestartState (pCALL_whatRestartState, answered with its
//     reply to the caller);
//   - its outputs: RESTARTreq, RESTART_ACKNOWLEDGEreq and STATUSreq to coord;
//     restart_ind and restart_acknowledge_ind (Location, Q2931ssMessage) to
//     partner.
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/packages/blocksignals.h"
#include "q2931/packages/checkengine.h"
#include "q2931/packages/msghandler.h"
#include "q2931/packages/remoteprocedures.h"
#include "q2931/types/admq2931ss.h"
#include "q2931/interfaces/appq2931ssinterface.h"
#include "q2931/types/appq2931ss.h"

extern xSignalIdStruct ySigR_z_Q2931ssTypes_0042W_t316;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0042W_t317;

// The signal set, in descriptor order (the super type MsgHandler_PT has
// no signals of its own).
YUNIT(Prs, z_Q2931ssTypes_0042W_iorestart_pt, ySigR_z_Q2931ssTypes_0040K_restartind,
      ySigR_z_Q2931ssTypes_0040M_restart_acknowledgeind, ySigR_z_Q2931ssTypes_0040G_statusind,
      ySigR_z_AppQ2931ssInterface_0N_kill_call, ySigR_z_AppQ2931ssInterface_0X_restart_req,
      ySigR_z_AppQ2931ssInterface_0Y_restart_acknowledge_req, ySigR_z_Q2931ssTypes_0042W_t316,
      ySigR_z_Q2931ssTypes_0042W_t317, ySigR_pCALL_z_Q2931ssTypes_0S_whatrestartstate)

enum {
  z_Q2931ssTypes_0042W_iorestart_pt_NullState = 1,
  z_Q2931ssTypes_0042W_iorestart_pt_RestartRequest = 2,
  z_Q2931ssTypes_0042W_iorestart_pt_Restart = 3
};

// The instance record: MsgHandler_PT's, the three formal parameters and the
// four variables in declaration order, then what a transition keeps
// between a call and the decision on its result (no SDL variables).
struct yVDef_z_Q2931ssTypes_0042W_iorestart_pt {
  yMsgHandler Super;
  SDL_PId partner;
  SDL_PId coord;
  z_AdmQ2931ss_2_inittrunkconfig config;
  z_AppQ2931ss_0Y_callstate CS;
  SDL_Integer restartTimes;
  SDL_Integer restartTimesMax;
  z_AppQ2931ss_1V_q2931ssmessage restartmsg;
  // Temporaries: a check's result, whatLoc's location, whatRestartState's
  // answer.
  z_IntQ2931ss_9_checkresulttype res;
  z_AppQ2931ss_1W_location loc;
  z_AppQ2931ss_0Y_callstate state;
};
using yIORestart = yVDef_z_Q2931ssTypes_0042W_iorestart_pt;

extern xStateIdStruct yStaR_z_Q2931ssTypes_0042W_iorestart_pt_NullState,
    yStaR_z_Q2931ssTypes_0042W_iorestart_pt_RestartRequest,
    yStaR_z_Q2931ssTypes_0042W_iorestart_pt_Restart;
YPROCESS_TYPE_DECL(z_Q2931ssTypes_0042W_iorestart_pt, yIORestart,
                   yPAD_z_Q2931ssTypes_0042W_iorestart_pt,
                   YSTATES(yStaR_z_Q2931ssTypes_0042W_iorestart_pt_NullState,
                           yStaR_z_Q2931ssTypes_0042W_iorestart_pt_RestartRequest,
                           yStaR_z_Q2931ssTypes_0042W_iorestart_pt_Restart))

// The type's start-up signal (a child of Q2931ss_BT).
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0042W_iorestart_pt;

// The four procedures.
struct yVDef_z_Q2931ssTypes_0042WA_whatrestartstate {
  xPrdStruct Head;
  z_AppQ2931ss_0Y_callstate *Result;
};
struct yVDef_z_Q2931ssTypes_0042WB_whatloc {
  xPrdStruct Head;
  z_AppQ2931ss_1W_location *loc;
};
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042WA_whatrestartstate;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042WB_whatloc;
YCHECKER_DECL(z_Q2931ssTypes_0042WC_checkrestartacknowledge)
YCHECKER_DECL(z_Q2931ssTypes_0042WD_checkrestart)

// Frames for a call whose result goes to *Res.
xPrdNode yFrame_checkRestartAcknowledge(z_IntQ2931ss_9_checkresulttype *Res);
xPrdNode yFrame_checkRestart(z_IntQ2931ss_9_checkresulttype *Res);

// The process type with its start-up signal and its subtree in the order
// of the package tree: formal parameters, procedures with their
// parameters and locals, states, timers, variables.
extern const xNodeList yTree_z_Q2931ssTypes_0042W_iorestart_pt;
