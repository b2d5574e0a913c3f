// The system ProtocolTest (see protocoltest.h): its system, block and inner
// block descriptors, its NEM and access-point sets, and what it sets of the
// structure the Q.2931 test systems share.
#include "q2931/system/protocoltest.h"

#include "q2931/packages/nem.h"
#include "q2931/packages/netap.h"
#include "q2931/packages/whatusage.h"
#include "q2931/system/q2931sstest.h"

// ---------------------------------------------------------------------------
// System and blocks.

xSystemIdStruct ySysR_ProtocolTest = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "ProtocolTest"},
    .SystemType = &ySysR_z_Q2931ssTest_0_q2931ssprotocoltest_st.Id};
xBlockIdStruct yBlkR_Q2931ssProtocolTest = {
    .Id = {.EC = xBlockEC, .Parent = &ySysR_ProtocolTest.Id, .Name = "Q2931ssProtocolTest"},
    .Super = &yBloR_z_Q2931ssTest_00_q2931ssprotocoltest_bt.Id,
    .NumberOfInst = 1};
xBlockIdStruct yBlkR_NEM =
    yInnerBlock(yBlkR_Q2931ssProtocolTest, "NEM", yBloR_z_Q2931ssTypes_00D_nem_bt, nullptr);
xBlockIdStruct yBlkR_NetAP =
    yInnerBlock(yBlkR_Q2931ssProtocolTest, "NetAP", yBloR_z_Q2931ssTypes_001_netap_bt, nullptr);
// whatUsage is bound to the redefinition of Q2931ssNetSim_BT.
xBlockIdStruct yBlkR_Q2931ss =
    yInnerBlock(yBlkR_Q2931ssProtocolTest, "Q2931ss", yBloR_z_Q2931ssTypes_008_q2931ssnetsim_bt,
                yVirt_z_Q2931ssTypes_008_q2931ssnetsim_bt);
xBlockIdStruct yBlkR_SAAL =
    yInnerBlock(yBlkR_Q2931ssProtocolTest, "SAAL", yBloR_z_Q2931ssTypes_00C_saal_bt, nullptr);

// The network element manager of NEM_BT and the network access point.
YPROCESS_OF_TYPE(NEM, "NEM", yBlkR_NEM, z_Q2931ssTypes_00D9_nem_pt, {.InitialInstances = 1})
YSTARTUP(NEM, "-", yPrsR_NEM, xSignalRecord<>)
YPROCESS_OF_TYPE(NetAP, "NetAP", yBlkR_NetAP, z_Q2931ssTypes_0017_netap_pt, {.InitialInstances = 1})
YSTARTUP(NetAP, "-", yPrsR_NetAP, xSignalRecord<>)

// Links 0, 1 and 2 reach the tester on L0, L1 and L2; the block's gates
// toward them stand in the order TSAALL2, TSAALL0, TSAALL1.
void yInit() {
  yInitQ2931ssSystem({.System = ySysR_ProtocolTest,
                      .Top = yBlkR_Q2931ssProtocolTest,
                      .AP = yBlkR_NetAP,
                      .APSet = yPrsR_NetAP,
                      .APStart = ySigR_NetAP,
                      .NEMStart = ySigR_NEM,
                      .UCChannel = "UCchannel",
                      .UCRoute = "UCroute",
                      .TesterLinks = {2, 0, 1}});
}
