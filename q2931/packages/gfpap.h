// Process type GFPAP_PT of block type GFPAP_BT: the GFP access point, which
// answers its initialisation and goes back to Idle on a restart request. No
// system of the model creates one.
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/packages/q2931sstypes.h"
#include "q2931/interfaces/admappq2931ssinterface.h"
#include "q2931/interfaces/admgfpinterface.h"
#include "q2931/interfaces/appq2931ssinterface.h"

// Declares a process type that moves between Idle and Connected, together with its frame, its
// state descriptors and its node list. The signals named here form a much longer list than the
// state tables use: just the first two have a transition, the initialisation request in Idle and
// the restart request in Connected. By the SDL rule a signal without a transition in the current
// state is consumed and the state stays.
YUNIT(Prs, z_Q2931ssTypes_0025_gfpap_pt, ySigR_z_AdmGFPInterface_0_init_gfpiop_req,
      ySigR_z_AdmAppQ2931ssInterface_3_netapp_restart_req,
      ySigR_z_AppQ2931ssInterface_0D_create_apocc_req,
      ySigR_z_AppQ2931ssInterface_0G_create_icc_cnf,
      ySigR_z_AppQ2931ssInterface_0L_create_restart_cnf,
      ySigR_z_AppQ2931ssInterface_0I_delete_icc_req, ySigR_z_AppQ2931ssInterface_0J_delete_occ_req,
      ySigR_z_AppQ2931ssInterface_0H_create_icc_rej, ySigR_z_AppQ2931ssInterface_1T_gfp_invoke_ind,
      ySigR_z_AppQ2931ssInterface_1U_gfp_result_ind, ySigR_z_AppQ2931ssInterface_1V_gfp_error_ind,
      ySigR_z_AppQ2931ssInterface_1W_gfp_reject_ind, ySigR_z_AppQ2931ssInterface_1X_facility_ind,
      ySigR_z_AppQ2931ssInterface_1B_setup_ind,
      ySigR_z_AppQ2931ssInterface_1F_connect_acknowledge_ind,
      ySigR_z_AppQ2931ssInterface_1G_release_ind,
      ySigR_z_AppQ2931ssInterface_1H_release_complete_ind,
      ySigR_z_AppQ2931ssInterface_1M_add_party_ind, ySigR_z_AppQ2931ssInterface_1Q_drop_party_ind,
      ySigR_z_AppQ2931ssInterface_1S_notify_ind,
      ySigR_z_AppQ2931ssInterface_1R_drop_party_acknowledge_ind,
      ySigR_z_AppQ2931ssInterface_1D_alerting_ind, ySigR_z_AppQ2931ssInterface_1E_connect_ind,
      ySigR_z_AppQ2931ssInterface_1C_call_proceeding_ind,
      ySigR_z_AppQ2931ssInterface_1P_party_alerting_ind,
      ySigR_z_AppQ2931ssInterface_1N_add_party_reject_ind,
      ySigR_z_AppQ2931ssInterface_1O_add_party_acknowledge_ind,
      ySigR_z_AppQ2931ssInterface_0M_first_msg_no_er, ySigR_z_AppQ2931ssInterface_1K_restart_ind,
      ySigR_z_AppQ2931ssInterface_1L_restart_acknowledge_ind)

enum { z_Q2931ssTypes_0025_gfpap_pt_Idle = 1, z_Q2931ssTypes_0025_gfpap_pt_Connected = 2 };

struct yVDef_z_Q2931ssTypes_0025_gfpap_pt {
  // Head stays first, so that the process node the kernel passes and this frame can share one
  // address.
  xPrsStruct Head;
  // Null until an initialisation request brings a PId in Param2; the confirmation goes to that
  // request's sender instead.
  SDL_PId coordpartner;
  // Overwritten as a whole by each accepted initialisation; a restart leaves it as it is.
  z_AdmQ2931ss_2_inittrunkconfig config;
  // The trunk number of the latest restart request, 0 before the first one.
  z_AdmQ2931ss_3_trunknumber tmptrunk;
};

extern xStateIdStruct yStaR_z_Q2931ssTypes_0025_gfpap_pt_Idle,
    yStaR_z_Q2931ssTypes_0025_gfpap_pt_Connected;
YPROCESS_TYPE_DECL(z_Q2931ssTypes_0025_gfpap_pt, yVDef_z_Q2931ssTypes_0025_gfpap_pt,
                   yPAD_z_Q2931ssTypes_0025_gfpap_pt,
                   YSTATES(yStaR_z_Q2931ssTypes_0025_gfpap_pt_Idle,
                           yStaR_z_Q2931ssTypes_0025_gfpap_pt_Connected))

extern xSignalIdStruct ySigR_z_Q2931ssTypes_0025_gfpap_pt;

// The type, its start-up signal, its states and its variables.
extern const xNodeList yTree_z_Q2931ssTypes_0025_gfpap_pt;
