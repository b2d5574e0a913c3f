// The process types of block type Q2932_BT: the GFP-only coordination
// Coord_PT, which looks after one trunk's signalling AAL link and carries
// supplementary-service traffic only (GFP requests out as FACILITY, a
// received FACILITY on the dummy call reference to processFacilityInd,
// every other message answered with RELEASE COMPLETE or STATUS, cause 81),
// and its CoordControl_PT. No system of the simulators has a block of this
// type; the types are in the package's symbol tree.
#pragma once

#include "q2931/packages/checkengine.h"
#include "q2931/packages/coord.h"

extern xSignalIdStruct ySigR_z_Q2931ssTypes_0059_t309;

#define YGFPCOORD_SIGNALS                                                                          \
  ySigR_z_Q2931ssInterface_00_aal_establish_ind, ySigR_z_Q2931ssInterface_02_aal_establish_cnf,    \
      ySigR_z_Q2931ssInterface_03_aal_release_ind, ySigR_z_Q2931ssInterface_05_aal_release_cnf,    \
      ySigR_z_Q2931ssInterface_06_aal_data_ind, ySigR_z_Q2931ssInterface_09_aal_unidata_ind,       \
      YCOORD_VALIDATION_SIGNALS, ySigR_z_AppQ2931ssInterface_16_gfp_invoke_req,                    \
      ySigR_z_AppQ2931ssInterface_17_gfp_result_req, ySigR_z_AppQ2931ssInterface_18_gfp_error_req, \
      ySigR_z_AppQ2931ssInterface_19_gfp_reject_req, ySigR_z_AppQ2931ssInterface_1A_facility_req,  \
      ySigR_z_AdmQ2931ssInterface_4_reset_q2931ss_req,                                             \
      ySigR_z_AdmQ2931ssInterface_2_init_appq2931ss_notify,                                        \
      ySigR_z_AdmQ2931ssInterface_6_reset_call_req, ySigR_z_Q2931ssTypes_0059_t309

YUNIT(Prs, z_Q2931ssTypes_0059_coord_pt, YGFPCOORD_SIGNALS)

enum {
  z_Q2931ssTypes_0059_coord_pt_Idle = 1,
  z_Q2931ssTypes_0059_coord_pt_Established = 2,
  z_Q2931ssTypes_0059_coord_pt_AwaitEstablish = 3,
  z_Q2931ssTypes_0059_coord_pt_Unconnected = 4
};

// The record: the formal parameters and variables in declaration order,
// then the temporaries.
struct yVDef_z_Q2931ssTypes_0059_coord_pt {
  xPrsStruct Head;
  SDL_PId uniPartner;
  z_AdmQ2931ss_2_inittrunkconfig config;
  SDL_PId appPartner;
  SDL_PId gfpPartner;
  z_GFPAPDU_08_operationop gFPIOPOperation;
  z_GFPAPDU_09_errorop gFPIOPError;
  z_AppQ2931ss_1V_q2931ssmessage msg;
  z_AppQ2931ss_1V_q2931ssmessage outmsgStatus;
  z_AppQ2931ss_1V_q2931ssmessage outmsgClear;
  z_IntQ2931ss_6_msgerror msge;
  SDL_Boolean secondCauseSet;
  z_AppQ2931ss_2J_causevalue secondCause;
  z_GFPAPDU_0L_gfpinvokemessage gfpinv;
  z_GFPAPDU_0O_gfprejectmessage gfprej;
  z_GFPAPDU_0N_gfperrormessage gfperr;
  z_GFPAPDU_0M_gfpresultmessage gfpres;
  SDL_PId pid;
  z_Q2931ss_0_aaldata data;
  z_Q2931ss_2_aalrelease relcause;
  // Temporaries.
  z_IntQ2931ss_9_checkresulttype yRes;
  z_Q2931ss_0_aaldata yOut;
};
using yGFPCoord = yVDef_z_Q2931ssTypes_0059_coord_pt;

extern xStateIdStruct yStaR_z_Q2931ssTypes_0059_coord_pt_Idle,
    yStaR_z_Q2931ssTypes_0059_coord_pt_Established,
    yStaR_z_Q2931ssTypes_0059_coord_pt_AwaitEstablish,
    yStaR_z_Q2931ssTypes_0059_coord_pt_Unconnected;
YPROCESS_TYPE_DECL(z_Q2931ssTypes_0059_coord_pt, yGFPCoord, yPAD_z_Q2931ssTypes_0059_coord_pt,
                   YSTATES(yStaR_z_Q2931ssTypes_0059_coord_pt_Idle,
                           yStaR_z_Q2931ssTypes_0059_coord_pt_Established,
                           yStaR_z_Q2931ssTypes_0059_coord_pt_AwaitEstablish,
                           yStaR_z_Q2931ssTypes_0059_coord_pt_Unconnected))

// The CoordControl_PT of Q2932_BT: the controller of Q2931ss_BT, creating
// the set Coord of its own block.
extern xStateIdStruct yStaR_z_Q2931ssTypes_005A_coordcontrol_pt_Idle;
YUNIT(Prs, z_Q2931ssTypes_005A_coordcontrol_pt, ySigR_z_AdmQ2931ssInterface_0_init_q2931ss_req)
YPROCESS_TYPE_DECL(z_Q2931ssTypes_005A_coordcontrol_pt, yVDef_z_Q2931ssTypes_0042P_coordcontrol_pt,
                   yPAD_z_Q2931ssTypes_0042P_coordcontrol_pt,
                   YSTATES(yStaR_z_Q2931ssTypes_005A_coordcontrol_pt_Idle))

// Its coder procedures, the package's encoder and decoder declared again.
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_005909_q2931ssencodegfp;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_00590A_q2931ssdecodegfp;

// The two process types with their subtrees, in the order of the package
// tree (the coder procedures' subtrees are copies the package initialiser
// makes of the encoder's and decoder's).
extern const xNodeList yTree_z_Q2931ssTypes_0059_coord_pt;
extern const xNodeList yTree_z_Q2931ssTypes_005A_coordcontrol_pt;
