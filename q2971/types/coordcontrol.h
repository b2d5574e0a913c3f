// Process type CoordControl_PT of block type Q2971Net_BT: brings trunks into
// service. Every init_trunk_req from the environment creates one per-trunk
// coordination (a Coord in the controller's own block instance) and
// announces it to the network access point with init_trunk_ind; no table of
// trunks is kept, so a repeated request makes a second coordination.
//
// What others use:
//   - an instance set of the type: YPROCESS_OF_TYPE(Set, "CoordControl",
//     Block, z_Q2971Types_00022E_coordcontrol_pt, {...}) with its start-up
//     signal (xSignalRecord<>), one instance from the start;
//   - in the same block a set named "Coord" whose start-up record holds the
//     formal parameters UNI (PId), trunknr (TrunkNumber) and rptype
//     (ReferencePointType) in that order;
//   - its input init_trunk_req; its output init_trunk_ind without a
//     receiver, routed by the kernel.
#pragma once

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"

YUNIT(Prs, z_Q2971Types_00022E_coordcontrol_pt, ySigR_z_Q2971Interface_2P_init_trunk_req)

enum { z_Q2971Types_00022E_coordcontrol_pt_Idle = 1 };

struct yVDef_z_Q2971Types_00022E_coordcontrol_pt {
  xPrsStruct Head;
  z_Q2971Interface_4I_trunknumber trunknr;
  z_Q2971Interface_4K_referencepointtype refp;
};
using yCoordControl = yVDef_z_Q2971Types_00022E_coordcontrol_pt;

// The start-up record of a Coord that the controller fills.
typedef xSignalRecord<SDL_PId, z_Q2971Interface_4I_trunknumber,
                      z_Q2971Interface_4K_referencepointtype>
    yPDef_z_Q2971Types_00022E_coordstartup;

extern xStateIdStruct yStaR_z_Q2971Types_00022E_coordcontrol_pt_Idle;
YPROCESS_TYPE_DECL(z_Q2971Types_00022E_coordcontrol_pt, yCoordControl,
                   yPAD_z_Q2971Types_00022E_coordcontrol_pt,
                   YSTATES(yStaR_z_Q2971Types_00022E_coordcontrol_pt_Idle))
// The type's start-up signal (a child of Q2971Net_BT).
extern xSignalIdStruct ySigR_z_Q2971Types_00022E_coordcontrol_pt;

// The process type with its start-up signal, its state and its variables.
extern const xNodeList yTree_z_Q2971Types_00022E_coordcontrol_pt;
