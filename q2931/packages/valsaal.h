// Block type VALSAAL_BT of the validation configuration, which takes the
// place of the SAAL converter where messages cross the system boundary as
// records in value signals: VALConvCoord_PT answers the network element
// manager's init_SAAL_req with the relay of the trunk, and one VALConv_PT
// per trunk relays the value signals between the tester and the trunk's
// coordination. Part of the package's tree; no program instantiates them.
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/packages/q2931sstypes.h"
#include "q2931/types/admq2931ss.h"
#include "q2931/interfaces/admsaalinterface.h"
#include "q2931/interfaces/q2931ss.h"
#include "q2931/interfaces/q2931ssinterface.h"
#include "q2931/interfaces/saalinterface.h"
#include "q2931/interfaces/valuesignals.h"
#include "q2931/types/appq2931ss.h"

// The block type's two signals, each with one PId: a relay announces itself
// with valconv_notify; valconv_init_req is sent and received by no process.
using yPDef_z_Q2931ssTypes_00B0_valconv_notify = xSignalRecord<SDL_PId>;
using yPDef_z_Q2931ssTypes_00B1_valconv_init_req = xSignalRecord<SDL_PId>;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00B0_valconv_notify;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00B1_valconv_init_req;

struct yVDef_z_Q2931ssTypes_00BO_valconvcoord_pt {
  xPrsStruct Head;
  SDL_PId q2931sspid;
  z_AdmQ2931ss_2_inittrunkconfig config;
  SDL_PId nempid;
  z_AdmQ2931ss_3_trunknumber tr;
  SDL_PId valconv1;
  SDL_PId valconv2;
  SDL_PId valconv3;
  // Not a variable of the diagram: the value its decision was taken on.
  z_AdmQ2931ss_3_trunknumber Trunk;
};

struct yVDef_z_Q2931ssTypes_00BP_valconv_pt {
  xPrsStruct Head;
  z_AppQ2931ss_1V_q2931ssmessage msg;
  SDL_PId coord;
};

YUNIT(Prs, z_Q2931ssTypes_00BO_valconvcoord_pt, ySigR_z_Q2931ssTypes_00B0_valconv_notify,
      ySigR_z_AdmSAALInterface_0_init_saal_req, ySigR_z_AdmSAALInterface_2_init_q2931ss_notify)
extern xStateIdStruct yStaR_z_Q2931ssTypes_00BO_valconvcoord_pt_AwaitVALConv1,
    yStaR_z_Q2931ssTypes_00BO_valconvcoord_pt_AwaitVALConv2,
    yStaR_z_Q2931ssTypes_00BO_valconvcoord_pt_AwaitVALConv3,
    yStaR_z_Q2931ssTypes_00BO_valconvcoord_pt_Idle;
YPROCESS_TYPE_DECL(z_Q2931ssTypes_00BO_valconvcoord_pt, yVDef_z_Q2931ssTypes_00BO_valconvcoord_pt,
                   yPAD_z_Q2931ssTypes_00BO_valconvcoord_pt,
                   YSTATES(yStaR_z_Q2931ssTypes_00BO_valconvcoord_pt_AwaitVALConv1,
                           yStaR_z_Q2931ssTypes_00BO_valconvcoord_pt_AwaitVALConv2,
                           yStaR_z_Q2931ssTypes_00BO_valconvcoord_pt_AwaitVALConv3,
                           yStaR_z_Q2931ssTypes_00BO_valconvcoord_pt_Idle))
YUNIT(Prs, z_Q2931ssTypes_00BP_valconv_pt, ySigR_z_AdmSAALInterface_2_init_q2931ss_notify,
      yValueIndications, yValueRequests, ySigR_z_SAALInterface_1_aal_est_in,
      ySigR_z_SAALInterface_4_aal_rel_in, ySigR_z_SAALInterface_6_dss2_pdu,
      ySigR_z_Q2931ssInterface_01_aal_establish_req, ySigR_z_Q2931ssInterface_04_aal_release_req,
      ySigR_z_Q2931ssInterface_07_aal_data_req, ySigR_z_Q2931ssInterface_08_aal_unidata_req)
extern xStateIdStruct yStaR_z_Q2931ssTypes_00BP_valconv_pt_Unconnected,
    yStaR_z_Q2931ssTypes_00BP_valconv_pt_Idle;
YPROCESS_TYPE_DECL(z_Q2931ssTypes_00BP_valconv_pt, yVDef_z_Q2931ssTypes_00BP_valconv_pt,
                   yPAD_z_Q2931ssTypes_00BP_valconv_pt,
                   YSTATES(yStaR_z_Q2931ssTypes_00BP_valconv_pt_Unconnected,
                           yStaR_z_Q2931ssTypes_00BP_valconv_pt_Idle))
// Their start-up signals, which instance sets of the types are created with.
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00BO_valconvcoord_pt;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00BP_valconv_pt;

enum {
  z_Q2931ssTypes_00BO_valconvcoord_pt_AwaitVALConv1 = 1,
  z_Q2931ssTypes_00BO_valconvcoord_pt_AwaitVALConv2 = 2,
  z_Q2931ssTypes_00BO_valconvcoord_pt_AwaitVALConv3 = 3,
  z_Q2931ssTypes_00BO_valconvcoord_pt_Idle = 4
};
enum { z_Q2931ssTypes_00BP_valconv_pt_Unconnected = 1, z_Q2931ssTypes_00BP_valconv_pt_Idle = 2 };

// The block type's signals and its two process types with their start-up
// signals and subtrees, in the package's order of insertion.
extern const xNodeList yTree_z_Q2931ssTypes_00B_valsaal_bt;
