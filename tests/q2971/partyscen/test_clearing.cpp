// The last party dropped clears the call: the party control tells its call
// control that it has ended (party_killed) before it asks for the clearing
// (release_req), so the call control never clears a call whose party it
// still counts. Shown from either side, one scheduler step at a time.
#include <algorithm>

#include "tests/q2971/partyscen/ps_fixture.h"

namespace {

class LastPartyTest : public PartyScen, public testing::WithParamInterface<bool> {
 protected:
  // An active originated call of reference 30 with party 1 alone, or an
  // offered one (reference 31).
  SDL_Integer ActiveCall(bool Offered) {
    Line("init_trunk_req 0 0 0 0 trunkC tb_ref_point");
    if (Offered) {
      Ask("create_icc_req", "31");
      Ask("setup_req", "(. 31 1 party1 .)");
      Line("CONNEC 0 0 0 0 (. 31 1 .)");
      Ask("connect_acknowledge_req", "(. 31 .)");
      return 31;
    }
    Line("SETUP 0 0 0 0 (. 30 1 party2 .)");
    Ask("call_proceeding_req", "(. 30 1 .)");
    Ask("connect_req", "(. 30 1 .)");
    Line("CONNECT_ACKNOWLEDGE 0 0 0 0 (. 30 .)");
    return 30;
  }
  // Steps until the call control's port holds release_req; its port then.
  static std::vector<std::string> PortAtReleaseReq(xPrsNode Call) {
    for (int Steps = 0; Steps < 1000 && !ReadyEmpty(); ++Steps) {
      std::vector<std::string> Port = PortOf(Call);
      if (std::find(Port.begin(), Port.end(), "release_req") != Port.end()) return Port;
      RunReady(1);
    }
    return PortOf(Call);
  }
};

TEST_P(LastPartyTest, PartyKilledComesBeforeReleaseReq) {
  const bool Offered = GetParam();
  const SDL_Integer Cr = ActiveCall(Offered);
  xPrsNode Call = partyscen::CallFor(Cr);
  ASSERT_NE(Call, nullptr);
  ASSERT_EQ(partyscen::CallOf(Call).callcr, Cr);
  const std::string Drop = "(. " + std::to_string(Cr) + " 1 no31 .)";
  if (Offered) {
    Ask("drop_party_req", Drop);
    Write("DROP_PARTY_ACKNOWLEDGE 0 0 0 0 " + Drop + "\n");
  } else {
    Write("DROP_PARTY 0 0 0 0 " + Drop + "\n");
  }
  xInEnv();
  EXPECT_EQ(PortAtReleaseReq(Call), (std::vector<std::string>{"party_killed", "release_req"}));
  RunReady();
  EXPECT_EQ(Answers(), std::vector<std::string>{"RELEASE 0 0 " + NodeText() + " 0 (. " +
                                                std::to_string(Cr) + " 1 no31 .)"});
  Line("RELEASE_COMPLETE 0 0 0 0 (. " + std::to_string(Cr) + " no31 .)");
  EXPECT_TRUE(partyscen::Parties(Offered).empty());
  partyscen::TakeLog();
}

INSTANTIATE_TEST_SUITE_P(Sides, LastPartyTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &I) {
                           return I.param ? "NetworkDrops" : "UserDrops";
                         });

} // namespace
