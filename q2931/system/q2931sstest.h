// Package Q2931ssTest, the top package of the Q.2931 test systems: the
// system types built from package Q2931ssTypes (the network-side test
// system Q2931ssProtocolTest_ST, the user-side Q2931ssTermrig_ST and the
// validation variant Q2931ssNetVal_ST) and the two redefinitions of the
// network element manager NEM_PT that the latter two declare. Its
// initialiser registers every package the systems use.
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/packages/nem.h"

extern xPackageIdStruct yPacR_z_Q2931ssTest__q2931sstest;
extern xSystemIdStruct ySysR_z_Q2931ssTest_0_q2931ssprotocoltest_st;
extern xBlockIdStruct yBloR_z_Q2931ssTest_00_q2931ssprotocoltest_bt;
extern xSystemIdStruct ySysR_z_Q2931ssTest_1_q2931sstermrig_st;
extern xBlockIdStruct yBloR_z_Q2931ssTest_10_q2931sstermrig_bt;
extern xBlockIdStruct yBloR_z_Q2931ssTest_1000_usernem_bt;
extern xSystemIdStruct ySysR_z_Q2931ssTest_2_q2931ssnetval_st;
extern xBlockIdStruct yBloR_z_Q2931ssTest_20_q2931ssnetval_bt;
extern xBlockIdStruct yBloR_z_Q2931ssTest_2000_valnem_bt;

// The redefinitions of NEM_PT: each inherits the base type's variables,
// procedure buildStack and state Established, and has a start transition of
// its own.
YUNIT_EXTENDS(Prs, z_Q2931ssTest_130B0_nem_pt, z_Q2931ssTypes_00D9_nem_pt)
YUNIT_EXTENDS(Prs, z_Q2931ssTest_240C0_nem_pt, z_Q2931ssTypes_00D9_nem_pt)
struct yVDef_z_Q2931ssTest_130B0_nem_pt {
  yVDef_z_Q2931ssTypes_00D9_nem_pt Super;
};
struct yVDef_z_Q2931ssTest_240C0_nem_pt {
  yVDef_z_Q2931ssTypes_00D9_nem_pt Super;
};
enum { z_Q2931ssTest_130B0_nem_pt_Established = 1, z_Q2931ssTest_240C0_nem_pt_Established = 1 };
extern xStateIdStruct yStaR_z_Q2931ssTest_130B0_nem_pt_Established,
    yStaR_z_Q2931ssTest_240C0_nem_pt_Established;
YPROCESS_TYPE_DECL(z_Q2931ssTest_130B0_nem_pt, yVDef_z_Q2931ssTest_130B0_nem_pt,
                   yPAD_z_Q2931ssTest_130B0_nem_pt,
                   YSTATES(yStaR_z_Q2931ssTest_130B0_nem_pt_Established))
YPROCESS_TYPE_DECL(z_Q2931ssTest_240C0_nem_pt, yVDef_z_Q2931ssTest_240C0_nem_pt,
                   yPAD_z_Q2931ssTest_240C0_nem_pt,
                   YSTATES(yStaR_z_Q2931ssTest_240C0_nem_pt_Established))
// Their start-up signals (children of UserNEM_BT and ValNEM_BT).
extern xSignalIdStruct ySigR_z_Q2931ssTest_130B0_nem_pt, ySigR_z_Q2931ssTest_240C0_nem_pt;

// The package's initialiser: once only; the package node, the packages it
// uses in their order, then its own nodes.
void yInit_q2931sstest();
