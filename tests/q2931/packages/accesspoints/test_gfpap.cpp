// The GFP access point, which no delivered system creates, in an instance
// of its own: it answers its initialisation once and goes back to Idle on
// a restart request. And the symbol tables of the three access points.
#include "tests/q2931/packages/accesspoints/ap_system.h"

#include <map>

#include "kernel/layer/symbols.h"

namespace {

using Names_ = std::vector<std::string>;
using yGFP = yVDef_z_Q2931ssTypes_0025_gfpap_pt;

class GFPAPTest : public AccessPointTest {};

void SendGFPInit(SDL_PId From, SDL_PId To, int Trunk, SDL_PId Partner) {
  auto *S = xGetSignalOf<yPDef_z_AdmGFPInterface_0_init_gfpiop_req>(
      &ySigR_z_AdmGFPInterface_0_init_gfpiop_req, To, From);
  yDef_z_AdmQ2931ss_2_inittrunkconfig(&S->Param1);
  S->Param1.trunkNumber = Trunk;
  S->Param2 = Partner;
  xOutput(S);
  RunReady();
}

} // namespace

TEST_F(GFPAPTest, AnswersItsInitialisationOnceUntilRestarted) {
  SDL_PId AP = Start(yPrsR_GFPAP, ySigR_GFPAP);
  SDL_PId Asker = NewPeer(), Named = NewPeer(), Other = NewPeer();
  auto *V = Vars<yGFP>(AP);
  EXPECT_EQ(StateOf(AP), z_Q2931ssTypes_0025_gfpap_pt_Idle);
  EXPECT_TRUE(xEq_SDL_PId_NULL(&V->coordpartner));
  EXPECT_EQ(V->config.typeOfRP, z_AdmQ2931ss_00_tbrefpoint);

  // A restart request in Idle is discarded.
  SendTrunk(ySigR_z_AdmAppQ2931ssInterface_3_netapp_restart_req, Asker, AP, 5);
  RunReady();
  EXPECT_EQ(V->tmptrunk, 0);

  // The confirmation goes to the sender, whatever PId the request names.
  SendGFPInit(Asker, AP, 2, Named);
  std::vector<Received> Cnf = Take(Asker);
  ASSERT_EQ(Names(Cnf), Names_{"init_gfpiop_cnf"});
  EXPECT_TRUE(xEq_SDL_PId(&Cnf[0].PId, &AP));
  EXPECT_TRUE(Take(Named).empty());
  EXPECT_EQ(StateOf(AP), z_Q2931ssTypes_0025_gfpap_pt_Connected);
  EXPECT_TRUE(xEq_SDL_PId(&V->coordpartner, &Named));
  EXPECT_EQ(V->config.trunkNumber, 2);

  // A second one in Connected is discarded.
  SendGFPInit(Other, AP, 3, Other);
  EXPECT_TRUE(Take(Other).empty());
  EXPECT_TRUE(xEq_SDL_PId(&V->coordpartner, &Named));
  EXPECT_EQ(V->config.trunkNumber, 2);

  // A restart keeps the configuration until the next initialisation.
  SendTrunk(ySigR_z_AdmAppQ2931ssInterface_3_netapp_restart_req, Asker, AP, 3);
  RunReady();
  EXPECT_EQ(StateOf(AP), z_Q2931ssTypes_0025_gfpap_pt_Idle);
  EXPECT_EQ(V->tmptrunk, 3);
  EXPECT_EQ(V->config.trunkNumber, 2);
  SendGFPInit(Other, AP, 3, Other);
  EXPECT_EQ(Names(Take(Other)), Names_{"init_gfpiop_cnf"});
  EXPECT_EQ(V->config.trunkNumber, 3);
}

// The number of symbols of each kind in an access point's symbol table,
// and how many symbols it has.
TEST(AccessPointSymbols, KindsAndCounts) {
  struct Case {
    xPrsIdStruct *Set;
    int Count;
    std::map<int, int> Kinds; // only the kinds listed are checked
  };
  const Case Cases[] = {
      // The user access point's restart (input 171 and its symbols) comes
      // behind the 171 symbols of its other transitions.
      {&yPrsR_UserAP,
       181,
       {{xsk_START, 1},
        {xsk_INPUT, 34},
        {xsk_TASK, 44},
        {xsk_OUTPUT, 36},
        {xsk_CALL, 21},
        {xsk_DECISION, 6},
        {xsk_RPC, 1},
        {xsk_PREPLY_INPUT, 1},
        {xsk_NEXTSTATE, 37}}},
      {&yPrsR_GFPAP, 7, {{xsk_START, 1}, {xsk_INPUT, 2}, {xsk_OUTPUT, 1}, {xsk_NEXTSTATE, 3}}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Set->Id.Name);
    std::map<int, int> Found;
    int Count = 0;
    for (int N = 0; N < C.Count + 10; ++N) {
      int Kind = xsk_NONE;
      const char *Ref = C.Set->yRef(N, &Kind);
      if (Kind == xsk_NONE) {
        EXPECT_STREQ(Ref, "");
        continue;
      }
      ++Count;
      ++Found[Kind];
    }
    EXPECT_EQ(Count, C.Count);
    for (const auto &[Kind, N] : C.Kinds) EXPECT_EQ(Found[Kind], N) << "kind " << Kind;
  }
}
