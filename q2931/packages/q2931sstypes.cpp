// Package Q2931ssTypes: the package node, its block types and their
// substructure. The units of the package hang their nodes below these;
// the initialiser (q2931sstypesinit.cpp) registers them all.
#include "q2931/packages/q2931sstypes.h"

// Builds, as static data, the upper levels of the package's tree: the package node hangs under the
// kernel's symbol table, the top block type under the package, its substructure under that, and
// the thirteen block types under the substructure. Each node knows just its parent;
// yInit_q2931sstypes gathers the children from these links and registers them from the top down.
xPackageIdStruct yPacR_z_Q2931ssTypes__q2931sstypes = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "Q2931ssTypes"}};
// yKindRank compares a parent with this node's address: its children are ordered by a rule of
// their own, the substructure first.
xBlockIdStruct yBloR_z_Q2931ssTypes_0_q2931sstypes_bt = {
    .Id = {.EC = xBlockTypeEC,
           .Parent = &yPacR_z_Q2931ssTypes__q2931sstypes.Id,
           .Name = "Q2931ssTypes_BT"}};
// A substructure is named after the block type it refines.
xBlockSubstIdStruct yBSuR_z_Q2931ssTypes_00_q2931sstypes_bt = {
    .Id = {.EC = xSubstructureEC,
           .Parent = &yBloR_z_Q2931ssTypes_0_q2931sstypes_bt.Id,
           .Name = "Q2931ssTypes_BT"}};

// The parent is the substructure, not the top block type. SuperNode names the block type that is
// specialised, null where there is none.
#define YBLOCKTYPE(Stem, Text, SuperNode, Virtual)                                             \
  xBlockIdStruct yBloR_##Stem = {.Id = {.EC = xBlockTypeEC,                                    \
                                        .Parent = &yBSuR_z_Q2931ssTypes_00_q2931sstypes_bt.Id, \
                                        .Name = Text},                                         \
                                 .Super = SuperNode,                                           \
                                 .VirtPrdList = Virtual};
#define yQ2931SS_BT &yBloR_z_Q2931ssTypes_004_q2931ss_bt.Id
// Children of a substructure share one rank in yKindRank, so their order of insertion comes from
// yUnits, not from the order of these lines.
YBLOCKTYPE(z_Q2931ssTypes_001_netap_bt, "NetAP_BT", nullptr, nullptr)
YBLOCKTYPE(z_Q2931ssTypes_002_gfpap_bt, "GFPAP_BT", nullptr, nullptr)
YBLOCKTYPE(z_Q2931ssTypes_003_userap_bt, "UserAP_BT", nullptr, nullptr)
YBLOCKTYPE(z_Q2931ssTypes_004_q2931ss_bt, "Q2931ss_BT", nullptr,
           yVirt_z_Q2931ssTypes_004_q2931ss_bt)
YBLOCKTYPE(z_Q2931ssTypes_005_q2932_bt, "Q2932_BT", nullptr, nullptr)
YBLOCKTYPE(z_Q2931ssTypes_006_q2931ssnet_bt, "Q2931ssNet_BT", yQ2931SS_BT,
           yVirt_z_Q2931ssTypes_006_q2931ssnet_bt)
YBLOCKTYPE(z_Q2931ssTypes_007_q2931ssuser_bt, "Q2931ssUser_BT", yQ2931SS_BT,
           yVirt_z_Q2931ssTypes_007_q2931ssuser_bt)
YBLOCKTYPE(z_Q2931ssTypes_008_q2931ssnetsim_bt, "Q2931ssNetSim_BT", yQ2931SS_BT,
           yVirt_z_Q2931ssTypes_008_q2931ssnetsim_bt)
YBLOCKTYPE(z_Q2931ssTypes_009_q2931ssusersim_bt, "Q2931ssUserSim_BT", yQ2931SS_BT,
           yVirt_z_Q2931ssTypes_009_q2931ssusersim_bt)
YBLOCKTYPE(z_Q2931ssTypes_00A_q2931ssnetval_bt, "Q2931ssNetVal_BT", yQ2931SS_BT,
           yVirt_z_Q2931ssTypes_00A_q2931ssnetval_bt)
YBLOCKTYPE(z_Q2931ssTypes_00B_valsaal_bt, "VALSAAL_BT", nullptr, nullptr)
YBLOCKTYPE(z_Q2931ssTypes_00C_saal_bt, "SAAL_BT", nullptr, nullptr)
YBLOCKTYPE(z_Q2931ssTypes_00D_nem_bt, "NEM_BT", nullptr, nullptr)
