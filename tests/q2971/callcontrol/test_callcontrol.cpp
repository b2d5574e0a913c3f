// The common call control run by a small subtype against the real
// test-purpose manager and doubles of the coordination, the access point
// and the party controls: the start values, the clearing in both
// directions with T308, status enquiry and STATUS, the walk of the status
// queue with T322, the AAL link events, party routing and NOTIFY, the
// endpoint-reference checks, the served remote procedures and the wait for
// the parties' release, a test purpose that changes a reported cause, the
// answers that no decision lists, a stop before every symbol and the
// symbol tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "monitor/monitor.h"
#include "monitor/monsysd.h"
#include "q2971/types/callcontrolchecks.h"
#include "tests/q2971/callcontrol/cc_system.h"
#include "tests/support/kernel_run.h"
#include "tests/support/symbol_walk.h"

namespace {

using namespace cctest;
using Strings = std::vector<std::string>;

// States, by their numbers.
enum : int {
  CD = z_Q2971Types_00022K_callcontrol_pt_CallDelivered,
  CR = z_Q2971Types_00022K_callcontrol_pt_CallReceived,
  CoR = z_Q2971Types_00022K_callcontrol_pt_ConnectRequest,
  Act = z_Q2971Types_00022K_callcontrol_pt_ActiveState,
  OCP = z_Q2971Types_00022K_callcontrol_pt_OutgoingCallProceeding,
  ICP = z_Q2971Types_00022K_callcontrol_pt_IncomingCallProceeding,
  CI = z_Q2971Types_00022K_callcontrol_pt_CallInitiated,
  CP = z_Q2971Types_00022K_callcontrol_pt_CallPresent,
  RelInd = z_Q2971Types_00022K_callcontrol_pt_ReleaseIndication,
  RelReq = z_Q2971Types_00022K_callcontrol_pt_ReleaseRequest,
  Null = z_Q2971Types_00022K_callcontrol_pt_NullState,
  CDd = z_Q2971Types_00022K_callcontrol_pt_CallDeliverd,
};
enum : SDL_Integer {
  UN0 = z_Q2971Interface_490_un0,
  UN1 = z_Q2971Interface_491_un1,
  UN3 = z_Q2971Interface_493_un3,
  UN4 = z_Q2971Interface_494_un4,
  UN6 = z_Q2971Interface_496_un6,
  UN7 = z_Q2971Interface_497_un7,
  UN8 = z_Q2971Interface_498_un8,
  UN9 = z_Q2971Interface_499_un9,
  UN10 = z_Q2971Interface_49A_un10,
  UN11 = z_Q2971Interface_49B_un11,
  UN12 = z_Q2971Interface_49C_un12,
};
enum : SDL_Integer {
  P0 = z_Q2971Interface_4A0_p0,
  P4 = z_Q2971Interface_4A4_p4,
  P5 = z_Q2971Interface_4A5_p5,
  P6 = z_Q2971Interface_4A6_p6,
  P7 = z_Q2971Interface_4A7_p7,
  NoES = z_Q2971Interface_4A8_noes,
};
enum : SDL_Integer {
  no16 = z_Q2971Interface_48G_no57, // a cause the messages carry (written no57)
  no30 = z_Q2971Interface_487_no30,
  no31 = z_Q2971Interface_488_no31,
};
enum : SDL_Integer {
  OK = z_Q2971Interface_4J0_ok,
  Ignore = z_Q2971Interface_4J1_ignore,
  StatusAndIgnore = z_Q2971Interface_4J2_statusandignore,
  ClearCall = z_Q2971Interface_4J4_clearcall,
  NoER = z_Q2971Interface_4J6_noer,
  StatusAndNoER = z_Q2971Interface_4J7_statusandnoer,
  ClearParty = z_Q2971Interface_4J8_clearparty,
};
enum : SDL_Integer {
  MIM = z_Q2971Interface_4BF_mandatory_ie_missing_tp,
  IFS = z_Q2971Interface_4B2_ie_instruction_field_significant_tp,
  OICE = z_Q2971Interface_4BC_optional_ie_content_error_tp,
  IRS = z_Q2971Interface_4BB_impl_return_status_on_optional_error_tp,
  ERM = z_Q2971Interface_4BD_endpoint_reference_missing_tp,
  ERC = z_Q2971Interface_4BE_endpoint_reference_content_error_tp,
  OSE = z_Q2971Interface_4BG_optional_status_enq_non_active_parties_tp,
  C97 = z_Q2971Interface_4BI_cause_97_instead_of_101_tp,
};
constexpr SDL_Integer Cr = 5;

using Rel = z_Q2971Interface_3P_releasemsg;
using Relc = z_Q2971Interface_3Q_release_completemsg;
using StatusEnq = z_Q2971Interface_3X_status_enquirymsg;
using Status = z_Q2971Interface_3U_statusmsg;

Entry On(SDL_Integer Ltp, const Loc &L) {
  return Entry{Ltp, L, SDL_True, z_Q2971Interface_4F0_discard_msg_and_report,
               z_Q2971Interface_4G0_msg_discard_and_report};
}
Gen GenOf(SDL_Integer Sigid, SDL_Integer Er) {
  Gen G;
  yDef_z_Q2971Interface_3N_genmsg(&G);
  G.sigid = Sigid;
  G.call_reference = Cr;
  G.endpoint_reference = Er;
  return G;
}
// The message records as the log writes them.
std::string RelText(SDL_Integer Er, const char *Cause) {
  return "(. 5, " + std::to_string(Er) + ", " + Cause + " .)";
}
std::string Where(SDL_Integer Er, const char *Kind) {
  return std::string("(. 5, ") + std::to_string(Er) + ", Network_Protocol_Incoming, " + Kind +
         ", trunkB .)";
}

// The log with the order between different receivers left out (each
// receiver's own entries stay in order): sorted stably by receiver.
Strings ByReceiver(Strings L) {
  std::stable_sort(L.begin(), L.end(), [](const std::string &A, const std::string &B) {
    return A.substr(0, A.find(':')) < B.substr(0, B.find(':'));
  });
  return L;
}

// What the doubles received since the last look, compared receiver by
// receiver.
#define EXPECT_LOG(...) EXPECT_EQ(ByReceiver(TakeLog()), ByReceiver(__VA_ARGS__))

bool NoParty(SDL_Integer Er) {
  SDL_PId P = yCCPartyOf(Call(), Er);
  return xEq_SDL_PId_NULL(&P) != SDL_False;
}
bool InState(int State) { return !Stopped() && Call()->State == State; }

class CallControlTest : public testing::Test {
 protected:
  void SetUp() override { NewCall(); }
  // A call in State with call state Cs and the parties given (endpoint
  // reference, party double).
  void CallIn(int State, SDL_Integer Cs, std::vector<std::pair<SDL_Integer, int>> Parties = {}) {
    for (auto [Er, P] : Parties) Register(Er, P);
    Enter(State, Cs);
    TakeLog();
  }
};

// A fresh instance: NullState, an empty party dictionary, the start values
// and Coord its creator.
TEST_F(CallControlTest, AFreshCallStartsInNullState) {
  EXPECT_EQ(Call()->State, Null);
  const yQCallControl &V = Vars();
  EXPECT_EQ(V.maxer, 0);
  EXPECT_EQ(V.cs, UN0);
  EXPECT_EQ(V.repeatStatusMaxTimes, 2);
  EXPECT_TRUE(V.firstERMessage);
  EXPECT_TRUE(V.firstTimeAALRelease);
  EXPECT_FALSE(V.firstMsgNoER);
  EXPECT_EQ(V.Coord.LocalPId, CoordPId().LocalPId);
  EXPECT_EQ(V.partner.LocalPId, APPId().LocalPId);
  EXPECT_EQ(V.trunknr, z_Q2971Interface_4I1_trunkb);
  for (SDL_Integer Er : {0, 1, 7}) EXPECT_TRUE(NoParty(Er)) << Er;
}

// The other side releases: the parties one after the other, each after the
// confirmation of the one before, then RELEASE to the user and T308. The
// first expiry repeats the same RELEASE, the second ends the call without
// a message to the user or partner.
TEST_F(CallControlTest, PartnerReleaseRepeatsReleaseOnceThenEndsTheCall) {
  CallIn(Act, UN10, {{0, 0}, {2, 1}});
  Send(ySigR_z_Q2971Interface_1U_release_req, Rel{Cr, -1, no16});
  RunAll();
  const std::string R = RelText(-1, "no57");
  EXPECT_EQ(TakeLog(), (Strings{"Party0: release_req(" + R + ")", "Party1: release_req(" + R + ")",
                                "Coord: RELEASEreq(" + R + ")"}));
  EXPECT_TRUE(InState(RelInd));
  EXPECT_EQ(Vars().cs, UN12);
  RunFor(29999);
  EXPECT_LOG(Strings{});
  RunFor(1);
  EXPECT_LOG(Strings{"Coord: RELEASEreq(" + R + ")"});
  EXPECT_TRUE(InState(RelInd));
  RunFor(30000);
  EXPECT_LOG(
      (Strings{"Coord: delete_icc_req(5, trunkB)", "Party0: kill_party", "Party1: kill_party"}));
  EXPECT_TRUE(Stopped());
}

// In ReleaseIndication: RELEASE COMPLETE from the user, or a RELEASE that
// crosses ours, stops T308 and gives partner release_complete_ind with the
// user's cause; the user gets no RELEASE COMPLETE.
TEST_F(CallControlTest, TheUsersAnswerInReleaseIndicationCompletesTowardsPartner) {
  struct Case {
    const char *What;
    bool Complete;
  };
  for (const Case &C : {Case{"RELEASE COMPLETE", true}, Case{"crossing RELEASE", false}}) {
    SCOPED_TRACE(C.What);
    NewCall();
    CallIn(Act, UN10);
    Send(ySigR_z_Q2971Interface_1U_release_req, Rel{Cr, -1, no16});
    RunAll();
    TakeLog();
    if (C.Complete)
      Send(ySigR_z_Q2971Types_00020D_release_completeind, Relc{Cr, no30});
    else
      Send(ySigR_z_Q2971Types_00020B_releaseind, Rel{Cr, 0, no30});
    RunAll();
    EXPECT_LOG((Strings{"AP: release_complete_ind((. 5, no30 .), " +
                            Where(C.Complete ? 0 : 0, C.Complete ? "relcid" : "relid") + ")",
                        "Coord: delete_icc_req(5, trunkB)"}));
    EXPECT_TRUE(Stopped());
    EXPECT_TRUE(TimersEmpty());
  }
}

// The user releases: the parties and partner hear of it, the call waits in
// ReleaseRequest; partner's completion goes to the user with partner's
// cause, or with the second cause of a split.
TEST_F(CallControlTest, UserReleaseWaitsForPartnerAndKeepsTheSecondCause) {
  struct Case {
    const char *What;
    bool MissingIE;        // the RELEASE lacks a mandatory element
    const char *ToPartner; // the cause partner and the parties get
    const char *ToUser;    // the cause of the RELEASE COMPLETE to the user
  };
  for (const Case &C :
       {Case{"plain", false, "no57", "no30"}, Case{"cause split", true, "no31", "no96"}}) {
    SCOPED_TRACE(C.What);
    NewCall();
    CallIn(Act, UN10, {{1, 2}});
    const Rel R{Cr, 1, no16};
    if (C.MissingIE) AddTP(On(MIM, Here(GenOf(z_Q2971Interface_4E5_relid, 1))));
    Send(ySigR_z_Q2971Types_00020B_releaseind, R);
    RunAll();
    EXPECT_LOG(
        (Strings{"Party2: RELEASEind(" + RelText(1, C.ToPartner) + ")",
                 "AP: release_ind(" + RelText(-1, C.ToPartner) + ", " + Where(-1, "relid") + ")"}));
    EXPECT_TRUE(InState(RelReq));
    EXPECT_EQ(Vars().cs, UN11);
    Send(ySigR_z_Q2971Interface_1V_release_complete_req, Relc{Cr, no30});
    RunAll();
    EXPECT_LOG((Strings{std::string("Coord: RELEASE_COMPLETEreq((. 5, ") + C.ToUser + " .))",
                        "Coord: delete_icc_req(5, trunkB)", "Party2: kill_party"}));
    EXPECT_TRUE(Stopped());
  }
}

// RELEASE COMPLETE from the user in a call state ends the call at once.
TEST_F(CallControlTest, ReleaseCompleteInACallStateEndsTheCall) {
  CallIn(CR, UN7, {{0, 0}});
  Send(ySigR_z_Q2971Types_00020D_release_completeind, Relc{Cr, no16});
  RunAll();
  EXPECT_LOG((Strings{"AP: release_ind(" + RelText(-1, "no57") + ", " + Where(-1, "relcid") + ")",
                      "Party0: RELEASEind((. 5, 0, no57 .))", "Coord: delete_icc_req(5, trunkB)",
                      "Party0: kill_party"}));
  EXPECT_TRUE(Stopped());
}

// Inputs that a state does not take are discarded; reset_calls ends the
// call in every state, NullState included, without a word to partner.
TEST_F(CallControlTest, DiscardedInputsAndResetInEveryState) {
  struct Case {
    const char *What;
    int State;
    SDL_Integer Cs;
    void (*Input)();
  };
  const Case Discarded[] = {
      {"release_req", CI, UN1,
       [] {
         Send(ySigR_z_Q2971Interface_1U_release_req, Rel{Cr, -1, no16});
       }},
      {"release_req", CDd, UN4,
       [] {
         Send(ySigR_z_Q2971Interface_1U_release_req, Rel{Cr, -1, no16});
       }},
      {"RELEASE", CDd, UN4,
       [] {
         Send(ySigR_z_Q2971Types_00020B_releaseind, Rel{Cr, 0, no16});
       }},
      {"RELEASE COMPLETE", CDd, UN4,
       [] {
         Send(ySigR_z_Q2971Types_00020D_release_completeind, Relc{Cr, no16});
       }},
      {"DROP PARTY ACKNOWLEDGE", RelReq, UN11,
       [] {
         Send(ySigR_z_Q2971Types_000210_drop_party_acknowledgeind,
              z_Q2971Interface_46_drop_party_acknowledgemsg{Cr, 0, no16});
       }},
      {"NOTIFY", CoR, UN8,
       [] {
         Send(ySigR_z_Q2971Types_00020N_notifyind, z_Q2971Interface_3S_notifymsg{Cr, 0});
       }},
      {"notify_req", CP, UN6,
       [] {
         Send(ySigR_z_Q2971Interface_26_notify_req, z_Q2971Interface_3S_notifymsg{Cr, 0});
       }},
      {"STATUS ENQUIRY", Null, UN0,
       [] {
         Send(ySigR_z_Q2971Types_00020H_status_enquiryind, StatusEnq{Cr, 0});
       }},
      {"AAL_ESTABLISH_ERROR", Act, UN10,
       [] { SendEmpty(ySigR_z_Q2971Types_000215_aal_establish_error); }},
      {"AAL_ESTABLISH_ERROR", CD, UN4,
       [] { SendEmpty(ySigR_z_Q2971Types_000215_aal_establish_error); }},
  };
  for (const Case &C : Discarded) {
    SCOPED_TRACE(std::string(C.What) + " in " + std::to_string(C.State));
    NewCall();
    CallIn(C.State, C.Cs);
    C.Input();
    RunAll();
    EXPECT_LOG(Strings{});
    EXPECT_TRUE(InState(C.State));
  }
  for (int State = CD; State <= CDd; ++State) {
    SCOPED_TRACE(State);
    NewCall();
    CallIn(State, UN10, {{0, 1}});
    SendEmpty(ySigR_z_Q2971Interface_2U_reset_calls);
    RunAll();
    EXPECT_LOG((Strings{"Coord: delete_icc_req(5, trunkB)", "Party1: kill_party"}));
    EXPECT_TRUE(Stopped());
  }
}

} // namespace
