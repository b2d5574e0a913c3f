// The system Termrig as the kernel sees it after start-up (stand alone,
// before any transition): the system and its one block in the symbol tree,
// the environment's two channels, the blocks inside with the user side's
// NEM, access point and protocol block type, the four initial instances in
// their order, and the user side's build of the call control.
#include "q2931/packages/callcontrol.h"
#include "q2931/packages/q2931sstypesinit.h"
#include "q2931/system/q2931sstest.h"
#include "q2931/system/termrig.h"
#include "tests/q2931/system/system_tree.h"
#include "tests/support/trace_look.h"

namespace {

using namespace systree;

// The inner blocks and instance sets of a block, without its gates and
// connections.
Names BlocksAndSets(xIdNode Block) {
  Names R;
  for (xIdNode C = Block->First; C != nullptr; C = C->Suc)
    if (C->EC == xBlockEC || C->EC == xProcessEC) R.push_back(C->Name);
  return R;
}

TEST(TermrigTree, TheSystemIsTermrigWithTheSingleBlockQ2931ssTermrig) {
  EXPECT_EQ(ChildrenOf(&ySysR_Termrig.Id), (Names{"L0", "L0", "O", "O", "Q2931ssTermrig"}));
  EXPECT_EQ(ySysR_Termrig.SystemType, &ySysR_z_Q2931ssTest_1_q2931sstermrig_st.Id);
  EXPECT_EQ(yBlkR_Q2931ssTermrig.Super, &yBloR_z_Q2931ssTest_10_q2931sstermrig_bt.Id);
  EXPECT_EQ(BlocksAndSets(&yBlkR_Q2931ssTermrig.Id), (Names{"NEM", "UserAP", "Q2931ss", "SAAL"}));
  EXPECT_EQ(ChildrenOf(&yBlkR_Q2931ssTermrig.Id), (Names{"UC",
                                                         "UC",
                                                         "TSAALL0",
                                                         "TSAALL0",
                                                         "UC_channel2",
                                                         "UC_channel2",
                                                         "AdmAppQ2931ss_channel",
                                                         "AdmAppQ2931ss_channel",
                                                         "AP_channel",
                                                         "AP_channel",
                                                         "AdmQ2931ss_channel",
                                                         "AdmQ2931ss_channel",
                                                         "Q2931ss_channel",
                                                         "Q2931ss_channel",
                                                         "AdmSAAL_channel",
                                                         "AdmSAAL_channel",
                                                         "SAAL0_channel",
                                                         "SAAL0_channel",
                                                         "NEM",
                                                         "UserAP",
                                                         "Q2931ss",
                                                         "SAAL"}));
}

TEST(TermrigTree, TheInnerBlocksAreOfTheUserSidesTypes) {
  EXPECT_EQ(yBlkR_NEM.Super, &yBloR_z_Q2931ssTest_1000_usernem_bt.Id);
  EXPECT_EQ(yPrsR_NEM.Super, &yPrsR_z_Q2931ssTest_130B0_nem_pt);
  EXPECT_EQ(yBlkR_UserAP.Super, &yBloR_z_Q2931ssTypes_003_userap_bt.Id);
  EXPECT_EQ(BlocksAndSets(&yBlkR_UserAP.Id), (Names{"UserAP"}));
  EXPECT_EQ(yBlkR_Q2931ss.Super, &yBloR_z_Q2931ssTypes_009_q2931ssusersim_bt.Id);
  EXPECT_EQ(BlocksAndSets(&yBlkR_Q2931ss.Id),
            (Names{"IncomingPartyControl", "IncomingCallControl", "OutgoingCallControl",
                   "OutgoingPartyControl", "Coord", "IORestart", "CoordControl"}));
  // Inside the access point: the route UC_channel from its gate UC.
  Names Routes;
  for (xIdNode C = yBlkR_UserAP.Id.First; C != nullptr; C = C->Suc)
    if (C->EC == xSignalrouteEC) Routes.push_back(C->Name);
  EXPECT_EQ(Routes, (Names{"AP_Route", "AP_Route", "NEM_channel", "NEM_channel", "UC_channel",
                           "UC_channel"}));
}

// The call control's user-side build: the end of the second T308 expiry is
// a stop, where the network side's build has a nextstate.
TEST(TermrigTree, TheCallControlsSecondT308EndsInAStop) {
  EXPECT_TRUE(yCallControlUserBuild());
  int Kind = -1;
  yPrsR_z_Q2931ssTypes_0042V_callcontrol_pt.yRef(179, &Kind);
  EXPECT_EQ(Kind, xsk_STOP);
}

// L0 and O alone: a PCO named L1 or L2 reaches no channel.
TEST(TermrigTree, TheEnvironmentHasL0AndOOnly) {
  xIdNode *Env = xSysD.EnvProcess->ToId;
  Names N;
  for (size_t I = 0; Env[I] != nullptr; ++I) N.push_back(Env[I]->Name);
  EXPECT_EQ(N, (Names{"L0", "O"}));
  EXPECT_EQ(SetSize(Env[0]), 22u);
  EXPECT_EQ(SetSize(Env[1]), 13u);
  EXPECT_EQ(SetSize(&xDesc<xChannelIdStruct>(Env[0])->Reverse->Id), 24u);
}

TEST(TermrigTree, FourInstancesAreReadyInCreationOrder) {
  EXPECT_EQ(ReadySets(), (Names{"NEM", "UserAP", "CoordControl", "Converter"}));
}

TEST(TermrigTree, TheLookForATraceLevelSeesEveryLevelOfTheTree) {
  // The system, its blocks, the process types of its packages and their instances.
  EXPECT_GT(tracelook::CheckTraceSeesEveryLevel(), 20u);
}

} // namespace

int main(int argc, char **argv) {
  return systree::RunAfterStartUp(argc, argv, "termrig_tree_tests");
}
