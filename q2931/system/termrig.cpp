// The system Termrig (see termrig.h): its system, block and inner block
// descriptors, its NEM and access-point sets, and what it sets of the
// structure the Q.2931 test systems share.
#include "q2931/system/termrig.h"

#include "q2931/packages/callcontrol.h"
#include "q2931/packages/userap.h"
#include "q2931/packages/whatusage.h"
#include "q2931/system/q2931sstest.h"

// ---------------------------------------------------------------------------
// System and blocks.

xSystemIdStruct ySysR_Termrig = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "Termrig"},
    .SystemType = &ySysR_z_Q2931ssTest_1_q2931sstermrig_st.Id};
xBlockIdStruct yBlkR_Q2931ssTermrig = {
    .Id = {.EC = xBlockEC, .Parent = &ySysR_Termrig.Id, .Name = "Q2931ssTermrig"},
    .Super = &yBloR_z_Q2931ssTest_10_q2931sstermrig_bt.Id,
    .NumberOfInst = 1};
xBlockIdStruct yBlkR_NEM =
    yInnerBlock(yBlkR_Q2931ssTermrig, "NEM", yBloR_z_Q2931ssTest_1000_usernem_bt, nullptr);
xBlockIdStruct yBlkR_UserAP =
    yInnerBlock(yBlkR_Q2931ssTermrig, "UserAP", yBloR_z_Q2931ssTypes_003_userap_bt, nullptr);
// whatUsage is bound to the redefinition of Q2931ssUserSim_BT.
xBlockIdStruct yBlkR_Q2931ss =
    yInnerBlock(yBlkR_Q2931ssTermrig, "Q2931ss", yBloR_z_Q2931ssTypes_009_q2931ssusersim_bt,
                yVirt_z_Q2931ssTypes_009_q2931ssusersim_bt);
xBlockIdStruct yBlkR_SAAL =
    yInnerBlock(yBlkR_Q2931ssTermrig, "SAAL", yBloR_z_Q2931ssTypes_00C_saal_bt, nullptr);

// The network element manager of UserNEM_BT and the user access point.
YPROCESS_OF_TYPE(NEM, "NEM", yBlkR_NEM, z_Q2931ssTest_130B0_nem_pt, {.InitialInstances = 1})
YSTARTUP(NEM, "-", yPrsR_NEM, xSignalRecord<>)
YPROCESS_OF_TYPE(UserAP, "UserAP", yBlkR_UserAP, z_Q2931ssTypes_0037_userap_pt,
                 {.InitialInstances = 1})
YSTARTUP(UserAP, "-", yPrsR_UserAP, xSignalRecord<>)

// The tester's channel L0 alone (it carries trunk 3). The call controls take the user
// side's build before the package registers them.
void yInit() {
  ySetCallControlBuild(yCallControlBuild::UserSide);
  yInitQ2931ssSystem({.System = ySysR_Termrig,
                      .Top = yBlkR_Q2931ssTermrig,
                      .AP = yBlkR_UserAP,
                      .APSet = yPrsR_UserAP,
                      .APStart = ySigR_UserAP,
                      .NEMStart = ySigR_NEM,
                      .UCChannel = "UC_channel2",
                      .UCRoute = "UC_channel",
                      .TesterLinks = {0}});
}
