// Process type Coord_PT of block type Q2931ssNetVal_BT, the validation
// coordination: a subtype of the coordination Coord_PT that sends each
// message its partners ask it to send as a value request to its AAL
// partner (uniPartner) instead of encoding it. Everything else it does as
// its super type. No program instantiates it; the package tree holds it.
#pragma once

#include "q2931/packages/coord.h"

YUNIT_EXTENDS(Prs, z_Q2931ssTypes_00A1_coord_pt, z_Q2931ssTypes_0042N_coord_pt)

struct yVDef_z_Q2931ssTypes_00A1_coord_pt {
  yCoord Super;
};

enum {
  z_Q2931ssTypes_00A1_coord_pt_Idle = z_Q2931ssTypes_0042N_coord_pt_Idle,
  z_Q2931ssTypes_00A1_coord_pt_Established = z_Q2931ssTypes_0042N_coord_pt_Established,
  z_Q2931ssTypes_00A1_coord_pt_AwaitEstablish = z_Q2931ssTypes_0042N_coord_pt_AwaitEstablish,
  z_Q2931ssTypes_00A1_coord_pt_Unconnected = z_Q2931ssTypes_0042N_coord_pt_Unconnected
};

extern xStateIdStruct yStaR_z_Q2931ssTypes_00A1_coord_pt_Idle,
    yStaR_z_Q2931ssTypes_00A1_coord_pt_Established,
    yStaR_z_Q2931ssTypes_00A1_coord_pt_AwaitEstablish,
    yStaR_z_Q2931ssTypes_00A1_coord_pt_Unconnected;
YPROCESS_TYPE_DECL(z_Q2931ssTypes_00A1_coord_pt, yVDef_z_Q2931ssTypes_00A1_coord_pt,
                   yPAD_z_Q2931ssTypes_00A1_coord_pt,
                   YSTATES(yStaR_z_Q2931ssTypes_00A1_coord_pt_Idle,
                           yStaR_z_Q2931ssTypes_00A1_coord_pt_Established,
                           yStaR_z_Q2931ssTypes_00A1_coord_pt_AwaitEstablish,
                           yStaR_z_Q2931ssTypes_00A1_coord_pt_Unconnected))
// Its start-up signal (a child of Q2931ssNetVal_BT), with the super type's
// formal parameters.
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00A1_coord_pt;

// The process type, its start-up signal and its five states ("*" last), in
// the package's order of insertion.
extern const xNodeList yTree_z_Q2931ssTypes_00A1_coord_pt;
