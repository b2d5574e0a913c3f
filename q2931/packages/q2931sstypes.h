// Package Q2931ssTypes, what its units share: the package node, its block
// types and their substructure, the block types' virtual-procedure tables
// and the coordination process types that hold the coder's code points. It
// includes no unit; the package's initialiser, which registers the
// package's tree and sets the code points at start-up, is in
// q2931sstypesinit.h.
#pragma once

#include <cstddef>

#include "kernel/layer/layer.h"

extern xPackageIdStruct yPacR_z_Q2931ssTypes__q2931sstypes;
extern xBlockIdStruct yBloR_z_Q2931ssTypes_0_q2931sstypes_bt;
extern xBlockSubstIdStruct yBSuR_z_Q2931ssTypes_00_q2931sstypes_bt;
extern xBlockIdStruct yBloR_z_Q2931ssTypes_001_netap_bt;
extern xBlockIdStruct yBloR_z_Q2931ssTypes_002_gfpap_bt;
extern xBlockIdStruct yBloR_z_Q2931ssTypes_003_userap_bt;
extern xBlockIdStruct yBloR_z_Q2931ssTypes_004_q2931ss_bt;
extern xBlockIdStruct yBloR_z_Q2931ssTypes_005_q2932_bt;
extern xBlockIdStruct yBloR_z_Q2931ssTypes_006_q2931ssnet_bt;
extern xBlockIdStruct yBloR_z_Q2931ssTypes_007_q2931ssuser_bt;
extern xBlockIdStruct yBloR_z_Q2931ssTypes_008_q2931ssnetsim_bt;
extern xBlockIdStruct yBloR_z_Q2931ssTypes_009_q2931ssusersim_bt;
extern xBlockIdStruct yBloR_z_Q2931ssTypes_00A_q2931ssnetval_bt;
extern xBlockIdStruct yBloR_z_Q2931ssTypes_00B_valsaal_bt;
extern xBlockIdStruct yBloR_z_Q2931ssTypes_00C_saal_bt;
extern xBlockIdStruct yBloR_z_Q2931ssTypes_00D_nem_bt;

// The coordination of Q2931ss_BT (it holds the message encoder and decoder
// and the code points they read) and the GFP-only coordination of Q2932_BT
// (its own set of code points). Only their identity is filled in here; the
// coordination's behaviour belongs to its own unit.
extern xPrsIdStruct yPrsR_z_Q2931ssTypes_0042N_coord_pt;
extern xPrsIdStruct yPrsR_z_Q2931ssTypes_0059_coord_pt;

// The virtual-procedure tables of the six block types that declare the
// usage query whatUsage (filled in by its unit, whatusage.cpp).
extern xPrdIdNode yVirt_z_Q2931ssTypes_004_q2931ss_bt[];
extern xPrdIdNode yVirt_z_Q2931ssTypes_006_q2931ssnet_bt[];
extern xPrdIdNode yVirt_z_Q2931ssTypes_007_q2931ssuser_bt[];
extern xPrdIdNode yVirt_z_Q2931ssTypes_008_q2931ssnetsim_bt[];
extern xPrdIdNode yVirt_z_Q2931ssTypes_009_q2931ssusersim_bt[];
extern xPrdIdNode yVirt_z_Q2931ssTypes_00A_q2931ssnetval_bt[];
