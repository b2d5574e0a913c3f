// The decisions the call-control subtypes rest on, one test each: their
// own timers stay saved while a procedure of the common call control
// waits; a call state UN4 is the incoming call control's own state
// CallDeliverd; the user's CALL PROCEEDING stops T303.
#include "tests/q2971/ccsubtypes/sub_fixture.h"

namespace {

using subtest::CallOf;

class DecisionTest : public SubTest {
 protected:
  void SetUp() override {
    SubTest::SetUp();
    if (subtest::NewestCoord() == nullptr || Coord == nullptr) {
      Line("init_trunk_req 0 0 0 0 trunkD tb_ref_point");
      Coord = subtest::NewestCoord();
    }
    subtest::TakeLog();
  }
  // An offered call with call reference Cr in CallPresent, T303 running.
  xPrsNode Offer(int Cr) {
    Ask("create_icc_req", std::to_string(Cr));
    Ask("setup_req", "(. " + std::to_string(Cr) + " 1 party1 .)");
    subtest::TakeLog();
    return subtest::CallFor(Cr);
  }
  // The names of the timers set for Call, in the order of the queue.
  static std::vector<std::string> TimersOf(xPrsNode Call) {
    std::vector<std::string> Out;
    for (xSignalNode T = xSysD.TimerQueue->Suc; T != xSysD.TimerQueue; T = T->Suc)
      if (xEq_SDL_PId(&T->Receiver, &Call->Self) != SDL_False) Out.push_back(T->NameNode->Id.Name);
    return Out;
  }
  static bool Has(const std::vector<std::string> &L, const std::string &What) {
    for (const std::string &S : L)
      if (S.find(What) != std::string::npos) return true;
    return false;
  }
  static inline xPrsNode Coord = nullptr;
};

// T303 expires while the access point's release waits for the party's
// confirmation in the common call control's AwaitReleaseCnf: it stays
// saved there (the state saves every signal it does not take, the
// subtype's own among them), and the clearing goes on once the party
// confirms: RELEASE to the user, no repeated SETUP, the timer gone from the
// port with resetTimers.
TEST_F(DecisionTest, SubtypeTimerStaysSavedWhileThePartiesConfirm) {
  xPrsNode Call = Offer(31);
  subtest::HoldRelease = true;
  Ask("release_req", "(. 31 1 no31 .)");
  EXPECT_EQ(subtest::TakeLog(), std::vector<std::string>{"IPC0: release_req((. 31, 1, no31 .))"});
  EXPECT_TRUE(Wait(yICCT303Seconds).empty());
  EXPECT_EQ(PortOf(Call), std::vector<std::string>{"T303"});
  EXPECT_EQ(xFindInputAction(&ySigR_z_Q2971Types_00022B1_t303, Call, 0), xActionSave);
  xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_z_Q2971Types_000217_release_cnf, Call->Self,
                                        subtest::Parties(true).back()->Self));
  RunReady();
  EXPECT_EQ(Answers(),
            std::vector<std::string>{"RELEASE 0 0 " + NodeText() + " 0 (. 31 1 no31 .)"});
  EXPECT_TRUE(PortOf(Call).empty());
  EXPECT_EQ(CallOf(Call).cs, z_Q2971Interface_49C_un12);
  Line("RELEASE_COMPLETE 0 0 0 0 (. 31 no31 .)");
  EXPECT_EQ(subtest::TakeLog(),
            (std::vector<std::string>{
                "AP: release_complete_ind((. 31, no31 .), (. 31, 0, Network_Protocol_Incoming, "
                "relcid, trunkD .))",
                "IPC0: kill_party", "AP: delete_icc_req(31, trunkD)"}));
}

// A CONNECT whose check asks for a STATUS and ignores it returns to the
// state of the call state: for UN4 the incoming call control's own
// CallDeliverd (12), not CallDelivered (1). The STATUS carries the party's
// state from whatPartyState.
TEST_F(DecisionTest, CallStateUN4IsCallDeliverd) {
  xPrsNode Call = Offer(40);
  Line(
      "tpm_add_tp 0 0 0 0 (. Mandatory_IE_Missing_TP (. -1 -1 noLocation conid trunkD .) true "
      "ie_clear_call msg_clear_call .)");
  CallOf(Call).cs = z_Q2971Interface_494_un4;
  subtest::PartyState = z_Q2971Interface_4A3_p3;
  const std::vector<std::string> Out = Line("CONNEC 0 0 0 0 (. 40 1 .)");
  Line("tpm_clear 0 0 0 0");
  ASSERT_EQ(Out.size(), 1u);
  EXPECT_EQ(Out[0], "STATUS 0 0 " + NodeText() + " 0 (. 40 1 no96 UN4 P3 .)");
  EXPECT_EQ(subtest::TakeLog(), std::vector<std::string>{"IPC0: pCALL_whatPartyState(P0)"});
  EXPECT_EQ(Call->State, z_Q2971Types_00022B_incomingcallcontrol_pt_CallDeliverd);
  EXPECT_EQ(z_Q2971Types_00022B_incomingcallcontrol_pt_CallDeliverd, 12);
  // CallControl_PT takes no RELEASE there; the access point's reset of the
  // trunk's calls ends it.
  EXPECT_TRUE(Line("RELEASE 0 0 0 0 (. 40 1 no31 .)").empty());
  EXPECT_EQ(Call->State, z_Q2971Types_00022B_incomingcallcontrol_pt_CallDeliverd);
  Ask("reset_calls", "");
  EXPECT_TRUE(subtest::Calls(true).empty());
  subtest::TakeLog();
}

// The user's CALL PROCEEDING stops T303 and starts T310: T303 is no longer
// in the timer queue, so it never expires in IncomingCallProceeding.
TEST_F(DecisionTest, CallProceedingStopsT303) {
  xPrsNode Call = Offer(41);
  EXPECT_EQ(TimersOf(Call), std::vector<std::string>{"T303"});
  Line("CALL_PROCEEDING 0 0 0 0 (. 41 1 .)");
  EXPECT_EQ(subtest::TakeLog(),
            std::vector<std::string>{"AP: call_proceeding_ind((. 41, 1 .), (. 41, 1, "
                                     "Network_Protocol_Incoming, procid, trunkD .))"});
  EXPECT_EQ(Call->State, z_Q2971Types_00022B_incomingcallcontrol_pt_IncomingCallProceeding);
  EXPECT_EQ(TimersOf(Call), std::vector<std::string>{"T310"});
  Ask("reset_calls", "");
  EXPECT_TRUE(subtest::Calls(true).empty());
  EXPECT_TRUE(TimersEmpty());
  subtest::TakeLog();
}

} // namespace
