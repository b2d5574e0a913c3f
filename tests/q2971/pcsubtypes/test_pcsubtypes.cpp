// The incoming and outgoing party controls: the first party and an added
// party in both directions, the answers to the user's messages through test
// purposes of the real manager, T399 and T397 through the clock seam, the
// decisions kept or mended, the state table, the symbol tables and a stop
// before every symbol.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/q2971/pcsubtypes/pcs_system.h"
#include "tests/support/kernel_run.h"

namespace {

using namespace pcstest;
using Log = std::vector<std::string>;
using SetupMsg = z_Q2971Interface_3T_setupmsg;
using Alerting = z_Q2971Interface_3W_alertingmsg;
using Connect = z_Q2971Interface_3Y_connectmsg;
using AddParty = z_Q2971Interface_41_add_partymsg;
using PAlert = z_Q2971Interface_42_party_alertingmsg;
using AddAck = z_Q2971Interface_43_add_party_acknowledgemsg;
using AddRej = z_Q2971Interface_44_add_party_rejectmsg;
using Relc = z_Q2971Interface_3Q_release_completemsg;

enum : int { Stopped = 0, API = 1, PAR = 2, PAD = 3, AS = 4, APR = 5, DPI = 6, DPR = 7, Null = 8 };
constexpr SDL_Integer Cr = 7, Er = 5;

int State() { return Party() != nullptr ? Party()->State : Stopped; }

template <class Msg>
Msg With(SDL_Integer C = Cr, SDL_Integer E = Er) {
  Msg M{};
  M.call_reference = C;
  M.endpoint_reference = E;
  return M;
}

class PartySubtypes : public testing::Test {
 protected:
  void SetUp() override {
    Clear();
    LinkState = z_Q2971Interface_49A_un10;
    OtherPartyActive = true;
    Take();
  }
  void TearDown() override {
    if (Party() != nullptr) {
      FromCC(ySigR_z_Q2971Types_000219_kill_party);
      RunReady();
    }
    RunUntil(After(1000000));
    Take();
  }
};

TEST_F(PartySubtypes, FirstPartyFollowsTheCallAndSendsNothing) {
  MakeParty(Er, false);
  FromCC(ySigR_z_Q2971Interface_1P_setup_req, With<SetupMsg>());
  RunReady();
  EXPECT_EQ(State(), API);
  FromCC(ySigR_z_Q2971Types_000205_alertingind, With<Alerting>());
  RunReady();
  EXPECT_EQ(State(), PAR);
  FromCC(ySigR_z_Q2971Types_000207_connectind, With<Connect>());
  RunReady();
  EXPECT_EQ(State(), AS);
  EXPECT_EQ(Record()->es, z_Q2971Interface_4A7_p7);
  EXPECT_EQ(Take(), Log{});
}

} // namespace
