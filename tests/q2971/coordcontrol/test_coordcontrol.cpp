// The coordination controller: one coordination and one announcement per
// init_trunk_req, with the parameters passed on unchanged; the variables
// after the requests; a transition stopped before each of its symbols; the
// symbol table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monitor/monitor.h"
#include "monitor/monsysd.h"
#include "tests/monitor/monitor_fixture.h"
#include "tests/q2971/coordcontrol/cc_system.h"
#include "tests/support/kernel_run.h"
#include "tests/support/symbol_walk.h"

namespace {

using namespace cctest;

constexpr SDL_Integer TrunkA = 0, TrunkB = 1, TrunkC = 2, TrunkD = 3, NoTrunk = 4;
constexpr SDL_Integer TB = 0, SB = 1, TBNoPTMP = 2, SBNoPTMP = 3;

bool Same(SDL_PId A, SDL_PId B) { return xEq_SDL_PId(&A, &B) != 0; }

class CoordControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    xSysD.ErrorPending = 0;
    TakeCreated();
    TakeAnnounced();
  }
  void TearDown() override {
    xMonD.StepSymbolCount = 0;
    RunReady();
    TakeCreated();
    TakeAnnounced();
  }
};

TEST_F(CoordControlTest, EachRequestCreatesACoordinationAndAnnouncesIt) {
  struct Case {
    SDL_Integer Trunk, Rpt;
  };
  // Whatever arrives, noTrunk included, is passed on unchanged.
  const Case Cases[] = {{TrunkB, SB},       {TrunkA, TB},  {TrunkC, TBNoPTMP},
                        {TrunkD, SBNoPTMP}, {NoTrunk, SB}, {NoTrunk, TBNoPTMP}};
  for (const Case &C : Cases) {
    SCOPED_TRACE(std::to_string(C.Trunk) + " " + std::to_string(C.Rpt));
    PostInitTrunk(C.Trunk, C.Rpt);
    RunReady();
    const std::vector<Created> Made = TakeCreated();
    const std::vector<Announced> Told = TakeAnnounced();
    ASSERT_EQ(Made.size(), 1u);
    ASSERT_EQ(Told.size(), 1u);
    // The coordination's user side is the environment that asked.
    EXPECT_TRUE(Same(Made[0].UNI, xSysD.EnvPId));
    EXPECT_EQ(Made[0].trunknr, C.Trunk);
    EXPECT_EQ(Made[0].rptype, C.Rpt);
    // The access point hears of that very coordination, from the controller.
    EXPECT_EQ(Told[0].trunknr, C.Trunk);
    EXPECT_EQ(Told[0].refp, C.Rpt);
    EXPECT_TRUE(Same(Told[0].Coord, Made[0].Self));
    EXPECT_TRUE(Same(Told[0].Sender, Controller()->Self));
    EXPECT_TRUE(Same(Controller()->Offspring, Made[0].Self));
    // It stays Idle and keeps the request.
    EXPECT_EQ(Controller()->State, z_Q2971Types_00022E_coordcontrol_pt_Idle);
    EXPECT_EQ(ControllerRecord()->trunknr, C.Trunk);
    EXPECT_EQ(ControllerRecord()->refp, C.Rpt);
  }
}

TEST_F(CoordControlTest, ARepeatedRequestMakesASecondCoordination) {
  PostInitTrunk(TrunkB, SB);
  PostInitTrunk(TrunkB, SB);
  RunReady();
  const std::vector<Created> Made = TakeCreated();
  const std::vector<Announced> Told = TakeAnnounced();
  ASSERT_EQ(Made.size(), 2u);
  ASSERT_EQ(Told.size(), 2u);
  EXPECT_FALSE(Same(Made[0].Self, Made[1].Self));
  for (int I = 0; I < 2; ++I) {
    SCOPED_TRACE(I);
    EXPECT_TRUE(Same(Told[I].Coord, Made[I].Self));
    EXPECT_EQ(Told[I].trunknr, TrunkB);
    EXPECT_EQ(Made[I].trunknr, TrunkB);
    EXPECT_EQ(Made[I].rptype, SB);
  }
}

TEST_F(CoordControlTest, TheMonitorShowsTheLastRequest) {
  PostInitTrunk(TrunkD, TBNoPTMP);
  PostInitTrunk(TrunkC, SBNoPTMP);
  RunReady();
  xPrsNode Saved = xMonD.ScopeInstance;
  xMonD.ScopeInstance = Controller();
  xMonD.ScopeProcedure = nullptr;
  xMonD.ScopeService = nullptr;
  std::string Printed;
  for (const char *Line : {"trunknr\n", "refp\n"}) {
    SetMonitorLine(Line);
    Output Out;
    xExamineVariable();
    Printed += Out.Take();
  }
  xMonD.ScopeInstance = Saved;
  EXPECT_EQ(Printed,
            "trunknr (TrunkNumber) = trunkC\nrefp (ReferencePointType) = sb_ref_point_no_ptmp\n");
}

int Coordinations() { return xNoOfActivePrs(&yPrsR_Coord, 1); }

// The restart addresses at which the controller's transition stopped, one
// stop before every symbol, with what had happened by then: coordinations
// made, announcements sent.
struct Stop {
  int Restart;
  int Created;
  size_t Announced;
  bool operator==(const Stop &O) const = default;
};
std::vector<Stop> StepThrough() {
  std::vector<Stop> Stops;
  const int Before = Coordinations();
  size_t Told = 0;
  for (int Guard = 0; Guard < 20 && !ReadyEmpty(); ++Guard) {
    xMonD.StepSymbolCount = 1;
    xSchedulerStep(xSysD.Now);
    Told += TakeAnnounced().size();
    if (Controller()->InTransition)
      Stops.push_back({Controller()->RestartAddress, Coordinations() - Before, Told});
  }
  xMonD.StepSymbolCount = 0;
  return Stops;
}

TEST_F(CoordControlTest, AStopBeforeEverySymbolResumesTheTransitionThere) {
  PostInitTrunk(TrunkA, SB);
  // Stopped before the create nothing is made; before the output the
  // coordination exists; before the nextstate it is announced.
  const std::vector<Stop> Want = {{3, 0, 0}, {4, 1, 0}, {5, 1, 1}};
  EXPECT_EQ(StepThrough(), Want);
  RunReady();
  EXPECT_EQ(Controller()->InTransition, 0);
  EXPECT_EQ(Controller()->State, z_Q2971Types_00022E_coordcontrol_pt_Idle);
  EXPECT_EQ(TakeAnnounced().size(), 0u) << "announced once, while stepping";
}

TEST_F(CoordControlTest, ANewControllerStartsWithTheFirstLiteralsAndWaitsIdle) {
  // The one instance is replaced by a new one, whose start transition is
  // stepped.
  PostInitTrunk(TrunkC, SB);
  RunReady();
  TakeAnnounced();
  SDL_Stop(Controller());
  RunReady();
  ASSERT_EQ(*yPrsR_CoordControl.ActivePrsList, nullptr);
  SDL_Create(xGetSignal(xStartUpSignalOf(&yPrsR_CoordControl), xSysD.NullPId, xSysD.EnvPId),
             &yPrsR_CoordControl, 1);
  ASSERT_NE(Controller(), nullptr);
  xMonD.StepSymbolCount = 1;
  xSchedulerStep(xSysD.Now);
  EXPECT_EQ(Controller()->InTransition, 1);
  EXPECT_EQ(Controller()->RestartAddress, 2);
  xMonD.StepSymbolCount = 0;
  RunReady();
  EXPECT_EQ(Controller()->State, z_Q2971Types_00022E_coordcontrol_pt_Idle);
  EXPECT_EQ(ControllerRecord()->trunknr, TrunkA);
  EXPECT_EQ(ControllerRecord()->refp, TB);
  // And it serves requests as the first did.
  PostInitTrunk(TrunkD, SB);
  RunReady();
  ASSERT_EQ(TakeAnnounced().size(), 1u);
}

TEST_F(CoordControlTest, TheSixSymbols) {
  const std::vector<int> Want = {xsk_START,  xsk_INPUT,     xsk_NEXTSTATE, xsk_CREATE,
                                 xsk_OUTPUT, xsk_NEXTSTATE, xsk_NONE,      xsk_NONE};
  std::vector<int> Got;
  for (int S = 0; S < 8; ++S) {
    int Kind = -1;
    xSymbolRefOf(&yPrsR_z_Q2971Types_00022E_coordcontrol_pt.Id, S, &Kind);
    Got.push_back(Kind);
  }
  EXPECT_EQ(Got, Want);
  EXPECT_EQ(yPrsR_z_Q2971Types_00022E_coordcontrol_pt.MaxSymbolNumber, 5);
  int Kind = -1;
  EXPECT_EQ(std::string(xSymbolRefOf(&yPrsR_z_Q2971Types_00022E_coordcontrol_pt.Id, 6, &Kind)), "");
}

TEST_F(CoordControlTest, SymbolTablesPassTheWalk) {
  symbolwalk::Result R = symbolwalk::Walk(xFindQRVRef, QRV_SOURCE_DIR);
  EXPECT_EQ(R.Mistakes, "");
}

} // namespace
