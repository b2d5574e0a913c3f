// The access point's remote calls to a call control that stops before it
// answers: the call is answered with the reply's default values, the
// access point goes on from them, takes what the call control sent before
// it stopped, and serves the next call as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/krnsdl.h"
#include "kernel/settings.h"
#include "tests/q2971/netap/nap_fixture.h"

using namespace naptest;

namespace {

constexpr SDL_Integer UN3 = z_Q2971Interface_493_un3;
constexpr SDL_Integer No41 = z_Q2971Interface_48C_no41;

// A party of call 5 on trunk A: its leg In on InTrunk, its calling side
// Out, each a peer, the call control that stops (Ender) or none.
constexpr int None = -1, Ender = -2;
struct Row {
  int In, Out;
  SDL_Integer Er, InTrunk;
};
SDL_PId Leg(int Who, const SDL_PId &E) {
  return Who == Ender ? E : Who == None ? xSysD.NullPId : PeerPId(Who);
}
std::vector<yActiveCall> Table(const std::vector<Row> &Rows, const SDL_PId &E) {
  std::vector<yActiveCall> T;
  for (const Row &R : Rows)
    T.push_back(yMake_z_Q2971Types_000051B_activecall(Leg(R.In, E), Leg(R.Out, E), 5, R.Er, TrunkA,
                                                      R.InTrunk, SDL_True));
  return T;
}

// The indication From sends the access point: the message {call 5, Er,
// no41} as far as its sort has fields, from Side on Trunk.
struct Indication {
  xSignalIdStruct *Sig;
  int From;
  SDL_Integer Er, Side, Trunk;
};
template <class Record>
void Send(const Indication &I) {
  FromPeer<Record>(
      I.From, *I.Sig,
      [&](auto &S) {
        auto *Fields = reinterpret_cast<SDL_Integer *>(&S.Param1);
        const size_t Count = sizeof(S.Param1) / sizeof(SDL_Integer);
        Fields[0] = 5;
        if (Count > 1) Fields[1] = I.Er;
        if (Count > 2) Fields[2] = No41;
        S.Param2 = CallLoc(I.Er, I.Side, I.Trunk);
      },
      false);
}
void Send(const Indication &I) {
  if (I.Sig == &ySigR_z_Q2971Interface_2A_connect_ind)
    Send<yPDef_z_Q2971Interface_2A_connect_ind>(I);
  else if (I.Sig == &ySigR_z_Q2971Interface_2J_add_party_reject_ind)
    Send<yPDef_z_Q2971Interface_2J_add_party_reject_ind>(I);
  else if (I.Sig == &ySigR_z_Q2971Interface_2C_release_ind)
    Send<yPDef_z_Q2971Interface_2C_release_ind>(I);
  else
    Send<yPDef_z_Q2971Interface_2M_drop_party_ind>(I);
}

bool Waiting() { return AccessPoint()->pREPLY_Waited_For != nullptr; }
bool PortEmpty() { return AccessPoint()->InputPort.Suc == &AccessPoint()->InputPort; }

TEST_F(NetAPTest, TheAccessPointGoesOnFromTheDefaultReplyAndServesTheNextCall) {
  struct Case {
    const char *What;
    bool StopsAfterAnswer; // else its release complete is queued first
    Answers Calls;
    std::vector<Row> Before;
    Indication Sent;
    Log Got;
    // The signal that the access point sends the stopped call control
    // next, which the kernel discards ("" none).
    const char *Lost;
    std::vector<Row> After;
  };
  // The system runs as xchrig_envsim does: a call whose callee stops gets
  // the default reply.
  ASSERT_TRUE(xKernelConfig.DefaultReplyFromStopped);
  const std::string Released = "CC2: release_req((. 5, -1, no41 .))";
  const Case Cases[] = {
      {"the calling side, asked its call state for the leg's CONNECT",
       false,
       {},
       {{CC2, Ender, 0, TrunkB}},
       {&ySigR_z_Q2971Interface_2A_connect_ind, CC2, 0, In, TrunkB},
       {"CC2: connect_acknowledge_req((. 5 .))", Released},
       "",
       {{CC2, None, 0, TrunkB}}},
      {"the calling side, asked whether another party is active for the leg's ADD PARTY REJECT",
       false,
       {},
       {{CC2, Ender, 0, TrunkB}, {CC2, Ender, 1, TrunkB}},
       {&ySigR_z_Q2971Interface_2J_add_party_reject_ind, CC2, 1, In, TrunkB},
       {Released},
       "release_req",
       {{CC2, None, 0, TrunkB}, {CC2, None, 1, TrunkB}}},
      {"the calling side, asked whether another party is active when a leg releases",
       false,
       {},
       {{CC2, Ender, 1, TrunkB}, {CC3, Ender, 2, TrunkC}},
       {&ySigR_z_Q2971Interface_2C_release_ind, CC2, -1, In, TrunkB},
       {"CC2: release_complete_req((. 5, no41 .))", "CC3: release_req((. 5, -1, no41 .))"},
       "release_req",
       {{CC3, None, 2, TrunkC}}},
      {"a leg, asked whether another party is active for a party the calling side drops",
       false,
       {},
       {{Ender, CC1, 0, TrunkB}, {Ender, CC1, 1, TrunkB}},
       {&ySigR_z_Q2971Interface_2M_drop_party_ind, CC1, 1, Out, TrunkA},
       {"CC1: drop_party_acknowledge_req((. 5, 1, no41 .))", "CC1: release_req((. 5, 0, no41 .))"},
       "release_req",
       {{None, CC1, 0, TrunkB}}},
      {"a leg that stops once it has answered the first of two calls",
       true,
       {.OtherActive = 1},
       {{Ender, CC1, 0, TrunkB}, {Ender, CC1, 1, TrunkB}},
       {&ySigR_z_Q2971Interface_2M_drop_party_ind, CC1, 1, Out, TrunkA},
       {"CC1: drop_party_acknowledge_req((. 5, 1, no41 .))", "Ender: pCALL_otherPartyActive(1)"},
       "drop_party_req",
       {{Ender, CC1, 0, TrunkB}, {Ender, None, 1, TrunkB}}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    Restore();
    // The call control that stops is the calling side or the leg on trunk
    // B; what it reports is the end of the call there.
    const bool Calling = C.Before.front().Out == Ender;
    const SDL_PId E =
        NewEnder({.Calls = C.Calls,
                  .StopsAfterAnswer = C.StopsAfterAnswer,
                  .Where = Calling ? CallLoc(-1, Out, TrunkA) : CallLoc(-1, In, TrunkB)});
    SetACS(Table(C.Before, E));

    // The access point takes the indication and asks the call control,
    // which stops before it takes the call, or right after its answer.
    Send(C.Sent);
    if (!C.StopsAfterAnswer) {
      z_Q2971Interface_3Q_release_completemsg Relc{};
      Relc.call_reference = 5;
      Relc.cause = No41;
      EndCall(E, Relc);
    }
    testing::internal::CaptureStdout();
    RunAll();
    const std::string Warnings = testing::internal::GetCapturedStdout();
    ASSERT_FALSE(xPIdIsCurrent(E));
    // A wait left behind would hold every later test of the access point.
    ASSERT_FALSE(Waiting());
    EXPECT_TRUE(PortEmpty());
    EXPECT_EQ(Take(), C.Got);
    if (*C.Lost != '\0') {
      EXPECT_NE(Warnings.find(std::string("Warning in SDL Output of signal ") + C.Lost),
                std::string::npos)
          << Warnings;
    }
    EXPECT_EQ(ACS(), Table(C.After, E));

    // The next call's question reaches its calling side and is answered.
    SetACS(Table({{CC2, CC1, 0, TrunkB}}, E));
    AnswerCalls(CC1, {.LinkState = UN3});
    Send({&ySigR_z_Q2971Interface_2A_connect_ind, CC2, 0, In, TrunkB});
    RunAll();
    EXPECT_EQ(Take(), (Log{"CC2: connect_acknowledge_req((. 5 .))", "CC1: pCALL_whatLinkState",
                           "CC1: connect_req((. 5, 0 .))"}));
    EXPECT_FALSE(Waiting());
  }
}

} // namespace
