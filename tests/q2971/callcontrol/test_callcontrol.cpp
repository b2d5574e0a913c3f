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
#include <sstream>
#include <string>
#include <vector>

#include "monitor/monitor.h"
#include "monitor/monsysd.h"
#include "monitor/setting.h"
#include "monitor/trace.h"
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

// A second RELEASE from the user while the call waits in ReleaseRequest is
// answered with RELEASE COMPLETE carrying that RELEASE's own cause, not the
// first one's (or, after a cause split, the error cause of its check);
// partner, which has the first release, hears nothing more.
TEST_F(CallControlTest, ASecondReleaseInReleaseRequestIsCompletedWithItsOwnCause) {
  struct Case {
    const char *What;
    bool MissingIE; // the second RELEASE lacks a mandatory element
    const char *ToUser;
  };
  for (const Case &C : {Case{"plain", false, "no30"}, Case{"cause split", true, "no96"}}) {
    SCOPED_TRACE(C.What);
    NewCall();
    CallIn(Act, UN10, {{1, 2}});
    Send(ySigR_z_Q2971Types_00020B_releaseind, Rel{Cr, 1, no16});
    RunAll();
    TakeLog();
    ASSERT_TRUE(InState(RelReq));
    if (C.MissingIE) AddTP(On(MIM, Here(GenOf(z_Q2971Interface_4E5_relid, 1))));
    Send(ySigR_z_Q2971Types_00020B_releaseind, Rel{Cr, 1, no30});
    RunAll();
    EXPECT_LOG((Strings{std::string("Coord: RELEASE_COMPLETEreq((. 5, ") + C.ToUser + " .))",
                        "Coord: delete_icc_req(5, trunkB)", "Party2: kill_party"}));
    EXPECT_TRUE(Stopped());
  }
}

// A release message whose check answers StatusAndOK while the call is
// being released: STATUS with call state UN0, no endpoint state and no
// endpoint reference goes to the user before the call ends (the STATUS
// carries the message's own cause: outgen is made anew from it). A DROP
// PARTY ACKNOWLEDGE in ReleaseIndication is taken and ignored.
TEST_F(CallControlTest, AStatusBeforeTheEndWhenAReleaseMessageAsksForOne) {
  struct Case {
    const char *What;
    int State;
    SDL_Integer Cs;
    bool Complete; // RELEASE COMPLETE, else RELEASE
    Strings Log;
  };
  const std::string Status = "Coord: STATUSreq((. 5, -1, no30, UN0, NoES .))";
  const Case Cases[] = {
      {"RELEASE COMPLETE in ReleaseIndication",
       RelInd,
       UN12,
       true,
       {Status, "AP: release_complete_ind((. 5, no30 .), " + Where(0, "relcid") + ")",
        "Coord: delete_icc_req(5, trunkB)"}},
      {"RELEASE in ReleaseIndication",
       RelInd,
       UN12,
       false,
       {Status, "AP: release_complete_ind((. 5, no30 .), " + Where(0, "relid") + ")",
        "Coord: delete_icc_req(5, trunkB)"}},
      {"RELEASE COMPLETE in ReleaseRequest",
       RelReq,
       UN11,
       true,
       {Status, "Coord: delete_icc_req(5, trunkB)"}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    NewCall();
    CallIn(C.State, C.Cs);
    const SDL_Integer Kind = C.Complete ? z_Q2971Interface_4E6_relcid : z_Q2971Interface_4E5_relid;
    const Gen G = GenOf(Kind, 0);
    AddTP(On(OICE, Here(G)));
    AddTP(On(IRS, Here(G)));
    Send(ySigR_z_Q2971Types_000210_drop_party_acknowledgeind,
         z_Q2971Interface_46_drop_party_acknowledgemsg{Cr, 0, no16});
    RunAll();
    EXPECT_LOG(Strings{});
    if (C.Complete)
      Send(ySigR_z_Q2971Types_00020D_release_completeind, Relc{Cr, no30});
    else
      Send(ySigR_z_Q2971Types_00020B_releaseind, Rel{Cr, 0, no30});
    RunAll();
    EXPECT_LOG(C.Log);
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

// STATUS ENQUIRY answered per call state: for an endpoint reference without
// party (-1 included) STATUS with the call state, P0 and cause no30; for a
// known party the enquiry goes to the party control; when the endpoint
// reference is missing (NoER) STATUS without endpoint state or reference.
TEST_F(CallControlTest, StatusEnquiryIsAnsweredWithTheCallState) {
  struct Case {
    int State;
    SDL_Integer Cs;
  };
  const Case States[] = {{CD, UN4},      {CR, UN7},      {CoR, UN8}, {Act, UN10},
                         {OCP, UN3},     {ICP, UN9},     {CI, UN1},  {CP, UN6},
                         {RelInd, UN12}, {RelReq, UN11}, {CDd, UN4}};
  for (const Case &C : States) {
    SCOPED_TRACE(C.State);
    NewCall();
    CallIn(C.State, C.Cs, {{1, 0}});
    const std::string Cs =
        xWriteSort(const_cast<SDL_Integer *>(&C.Cs), &ySrtR_z_Q2971Interface_49_cs_ie);
    for (SDL_Integer Er : {3, -1}) {
      Send(ySigR_z_Q2971Types_00020H_status_enquiryind, StatusEnq{Cr, Er});
      RunAll();
      EXPECT_LOG(
          Strings{"Coord: STATUSreq((. 5, " + std::to_string(Er) + ", no30, " + Cs + ", P0 .))"});
    }
    Send(ySigR_z_Q2971Types_00020H_status_enquiryind, StatusEnq{Cr, 1});
    RunAll();
    EXPECT_LOG(Strings{"Party0: STATUS_ENQUIRYind((. 5, 1 .))"});
    AddTP(On(ERM, Here(GenOf(z_Q2971Interface_4E8_statusenqid, 1))));
    Send(ySigR_z_Q2971Types_00020H_status_enquiryind, StatusEnq{Cr, 1});
    RunAll();
    EXPECT_LOG(Strings{"Coord: STATUSreq((. 5, -1, no30, " + Cs + ", NoES .))"});
    EXPECT_TRUE(InState(C.State));
  }
}

// STATUS from the user: a call state of UN0 ends the call towards partner
// with cause no101; another call state than the call's does nothing; the
// call's own call state for an endpoint reference without party is
// answered by DROP PARTY ACKNOWLEDGE no101 unless the endpoint state is
// P0; for a known party the STATUS goes to the party.
TEST_F(CallControlTest, StatusFromTheUserByItsCallState) {
  struct Case {
    const char *What;
    Status S;
    Strings Log;
    bool Ends;
  };
  const Case Cases[] = {
      {"user has no call",
       {Cr, 1, no16, UN0, P7},
       {"AP: release_ind((. 5, -1, no101 .), " + Where(-1, "statusid") + ")",
        "Coord: delete_icc_req(5, trunkB)", "Party0: kill_party"},
       true},
      {"other call state", {Cr, 1, no16, UN7, P7}, {}, false},
      {"own call state, no party, P0", {Cr, 4, no16, UN10, P0}, {}, false},
      {"own call state, no party, NoES",
       {Cr, -1, no16, UN10, NoES},
       {"Coord: DROP_PARTY_ACKNOWLEDGEreq((. 5, -1, no101 .))"},
       false},
      {"own call state, a party",
       {Cr, 1, no16, UN10, P7},
       {"Party0: STATUSind((. 5, 1, no57, UN10, P7 .))"},
       false},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    NewCall();
    CallIn(Act, UN10, {{1, 0}});
    Send(ySigR_z_Q2971Types_00020F_statusind, C.S);
    RunAll();
    EXPECT_LOG(C.Log);
    EXPECT_EQ(Stopped(), C.Ends);
  }
}

// After the link comes back the walk enquires the parties one at a time:
// not those in P5 or P6, those in P7, the others only with
// Optional_Status_Enq_Non_Active_Parties. A STATUS with cause no30 for the
// party enquired stops T322 and the walk goes on.
TEST_F(CallControlTest, TheStatusQueueIsWalkedOneEnquiryAtATime) {
  CallIn(Act, UN10, {{0, 0}, {1, 1}, {2, 2}});
  PartyOf(0).es = P7;
  PartyOf(1).es = P5;
  PartyOf(2).es = P4;
  AddTP(On(OSE, Here(GenOf(z_Q2971Interface_4E8_statusenqid, 2))));
  SendEmpty(ySigR_z_Q2971Types_000214_aal_establishind);
  RunAll();
  EXPECT_LOG(Strings{"Party0: pCALL_whatPartyState(P0)", "Party1: pCALL_whatPartyState(P0)",
                     "Party2: pCALL_whatPartyState(P0)", "Party0: pCALL_whatPartyState(P0)",
                     "Coord: STATUS_ENQUIRYreq((. 5, 0 .))"});
  EXPECT_TRUE(InState(Act));
  Send(ySigR_z_Q2971Types_00020F_statusind, Status{Cr, 0, no30, UN10, P7});
  RunAll();
  EXPECT_LOG(Strings{"Party0: STATUSind((. 5, 0, no30, UN10, P7 .))",
                     "Party2: pCALL_whatPartyState(P0)", "Coord: STATUS_ENQUIRYreq((. 5, 2 .))"});
  Send(ySigR_z_Q2971Types_00020F_statusind, Status{Cr, 2, no30, UN10, P4});
  RunAll();
  EXPECT_LOG(Strings{"Party2: STATUSind((. 5, 2, no30, UN10, P4 .))"});
  EXPECT_TRUE(TimersEmpty());
  EXPECT_EQ(yLength_z_Q2971Types_000221_erstring(Vars().statusQueue), 0);
}

// No STATUS after the enquiry: the same enquiry after 4000 seconds, and
// at the next expiry the call is cleared with cause no41 unless its call
// state is UN0, UN1, UN8, UN11 or UN12. With no party to enquire, one
// enquiry without endpoint reference goes out.
TEST_F(CallControlTest, AnUnansweredEnquiryIsRepeatedOnceThenClears) {
  struct Case {
    int State;
    SDL_Integer Cs;
    bool Clears;
  };
  for (const Case &C : {Case{Act, UN10, true}, Case{CD, UN4, true}, Case{CI, UN1, false},
                        Case{CoR, UN8, false}, Case{RelReq, UN11, false}}) {
    SCOPED_TRACE(C.State);
    NewCall();
    CallIn(C.State, C.Cs);
    SendEmpty(ySigR_z_Q2971Types_000214_aal_establishind);
    RunAll();
    EXPECT_LOG(Strings{"Coord: STATUS_ENQUIRYreq((. 5, -1 .))"});
    EXPECT_TRUE(InState(C.State));
    RunFor(4000);
    EXPECT_LOG(Strings{"Coord: STATUS_ENQUIRYreq((. 5, -1 .))"});
    RunFor(4000);
    if (C.Clears) {
      EXPECT_LOG(Strings{"AP: release_ind((. 5, -1, no41 .), " + Where(-1, "statusenqid") + ")",
                         "Coord: RELEASEreq((. 5, -1, no41 .))"});
      EXPECT_TRUE(InState(RelInd));
    } else {
      EXPECT_LOG(Strings{});
      EXPECT_TRUE(InState(C.State));
    }
  }
}

// The link released in ActiveState: the parties not in P7 are killed and
// the link asked for again; a second release before the confirmation drops
// the remaining parties towards partner with cause no41 and ends the call.
// In another state the release ends the call at once.
TEST_F(CallControlTest, AALReleaseInAndOutsideTheActiveState) {
  CallIn(Act, UN10, {{0, 0}, {1, 1}});
  PartyOf(1).es = P4;
  SendEmpty(ySigR_z_Q2971Types_000212_aal_releaseind);
  RunAll();
  EXPECT_LOG(Strings{"Party0: pCALL_whatPartyState(P0)", "Party1: pCALL_whatPartyState(P0)",
                     "Party1: kill_party", "Coord: AAL_ESTABLISHreq"});
  EXPECT_TRUE(InState(Act));
  EXPECT_TRUE(NoParty(1));
  SendEmpty(ySigR_z_Q2971Types_000212_aal_releaseind);
  RunAll();
  EXPECT_LOG(Strings{"AP: drop_party_ind((. 5, 0, no41 .), " + Where(0, "setupid") + ")",
                     "Party0: kill_party", "Coord: delete_icc_req(5, trunkB)"});
  EXPECT_TRUE(Stopped());

  NewCall();
  CallIn(CR, UN7, {{0, 0}});
  SendEmpty(ySigR_z_Q2971Types_000212_aal_releaseind);
  RunAll();
  EXPECT_LOG(Strings{"Coord: delete_icc_req(5, trunkB)", "Party0: kill_party"});
  EXPECT_TRUE(Stopped());
}

// NOTIFY from the user goes to partner as received, unless it names no
// party (DROP PARTY ACKNOWLEDGE no89); without endpoint reference it goes
// to partner unchecked, after a STATUS when return-status is on. The
// access point's notification goes to the user.
TEST_F(CallControlTest, NotifyInBothDirections) {
  const z_Q2971Interface_3S_notifymsg Known{Cr, 1}, Unknown{Cr, 4};
  CallIn(Act, UN10, {{1, 0}});
  Send(ySigR_z_Q2971Types_00020N_notifyind, Known);
  RunAll();
  EXPECT_LOG(Strings{"AP: notify_ind((. 5, 1 .), " + Where(1, "notfid") + ")"});
  Send(ySigR_z_Q2971Types_00020N_notifyind, Unknown);
  RunAll();
  EXPECT_LOG(Strings{"Coord: DROP_PARTY_ACKNOWLEDGEreq((. 5, 4, no89 .))"});
  AddTP(On(ERC, Here(GenOf(z_Q2971Interface_4EI_notfid, 4))));
  AddTP(On(IRS, Here(GenOf(z_Q2971Interface_4EI_notfid, 4))));
  Send(ySigR_z_Q2971Types_00020N_notifyind, Unknown);
  RunAll();
  EXPECT_LOG(Strings{"Coord: STATUSreq((. 5, -1, no100, UN10, NoES .))",
                     "AP: notify_ind((. 5, 4 .), " + Where(4, "notfid") + ")"});
  Send(ySigR_z_Q2971Interface_26_notify_req, Known);
  RunAll();
  EXPECT_LOG(Strings{"Coord: NOTIFYreq((. 5, 1 .))"});
}

// The endpoint-reference refusals: a DROP PARTY naming no party gets DROP
// PARTY ACKNOWLEDGE no89, a DROP PARTY ACKNOWLEDGE naming none is ignored;
// for a known party both go to it. An access point's drop request for no
// party goes to the NULL PId. A party message that the state does not
// expect is handled as an unrecognised message.
TEST_F(CallControlTest, PartyMessagesAreRoutedOrRefused) {
  CallIn(Act, UN10, {{1, 0}});
  using Drop = z_Q2971Interface_45_drop_partymsg;
  using DropAck = z_Q2971Interface_46_drop_party_acknowledgemsg;
  Send(ySigR_z_Q2971Types_00020Y_drop_partyind, Drop{Cr, 1, no16});
  Send(ySigR_z_Q2971Types_000210_drop_party_acknowledgeind, DropAck{Cr, 1, no16});
  Send(ySigR_z_Q2971Interface_24_drop_party_req, Drop{Cr, 1, no16});
  RunAll();
  EXPECT_LOG(Strings{"Party0: DROP_PARTYind((. 5, 1, no57 .))",
                     "Party0: DROP_PARTY_ACKNOWLEDGEind((. 5, 1, no57 .))",
                     "Party0: drop_party_req((. 5, 1, no57 .))"});
  Send(ySigR_z_Q2971Types_00020Y_drop_partyind, Drop{Cr, 3, no16});
  Send(ySigR_z_Q2971Types_000210_drop_party_acknowledgeind, DropAck{Cr, 3, no16});
  Send(ySigR_z_Q2971Interface_24_drop_party_req, Drop{Cr, 3, no16});
  RunAll();
  EXPECT_LOG(Strings{"Coord: DROP_PARTY_ACKNOWLEDGEreq((. 5, 3, no89 .))"});
  EXPECT_TRUE(InState(Act));

  NewCall();
  CallIn(CI, UN1, {{1, 0}});
  Send(ySigR_z_Q2971Types_00020Y_drop_partyind, Drop{Cr, 1, no16});
  RunAll();
  EXPECT_LOG(
      Strings{"Party0: pCALL_whatPartyState(P0)", "Coord: STATUSreq((. 5, 1, no101, UN1, P7 .))"});
}

// An unrecognised message is answered with STATUS cause no101; with
// Cause_97_Instead_Of_101 switched on the cause becomes no97.
TEST_F(CallControlTest, Cause97InsteadOf101ChangesTheStatusCause) {
  for (bool C97On : {false, true}) {
    SCOPED_TRACE(C97On);
    NewCall();
    CallIn(Act, UN10);
    if (C97On) AddTP(On(C97, Here(GenOf(z_Q2971Interface_4EH_unknownid, 2))));
    Send(ySigR_z_Q2971Types_00020O_unknownind, z_Q2971Interface_3R_unknownmsg{Cr, 2});
    RunAll();
    EXPECT_LOG(Strings{std::string("Coord: STATUSreq((. 5, 2, ") + (C97On ? "no97" : "no101") +
                       ", UN10, P0 .))"});
  }
}

// firstTimeERMissing, the rule for the answers to the SETUP, row by row
// through checkER of a CONNECT (the test purposes switch ermissing and
// erinvalid on); StatusAndIgnore leaves the copy with the cause in outgen.
TEST_F(CallControlTest, FirstTimeERMissingTable) {
  struct Row {
    bool First, NoERBefore, Missing, Invalid;
    SDL_Integer Result;
    bool NoERAfter;
  };
  const Row Rows[] = {{true, false, true, false, NoER, true},
                      {true, true, true, true, NoER, true},
                      {true, false, false, true, StatusAndIgnore, false},
                      {true, false, false, false, OK, false},
                      {false, true, false, false, NoER, true},
                      {false, false, true, false, StatusAndIgnore, false},
                      {false, false, false, true, StatusAndIgnore, false},
                      {false, false, false, false, OK, false}};
  for (const Row &R : Rows) {
    SCOPED_TRACE(testing::Message() << R.First << R.NoERBefore << R.Missing << R.Invalid);
    NewCall();
    CallIn(CP, UN6, {{0, 0}});
    const Gen G = GenOf(z_Q2971Interface_4E3_conid, 0);
    if (R.Missing) AddTP(On(ERM, Here(G)));
    if (R.Invalid) AddTP(On(ERC, Here(G)));
    Vars().firstERMessage = R.First ? SDL_True : SDL_False;
    Vars().firstMsgNoER = R.NoERBefore ? SDL_True : SDL_False;
    EXPECT_EQ(RunCheck(0, G), R.Result);
    EXPECT_EQ(Vars().firstMsgNoER != SDL_False, R.NoERAfter);
    if (R.Result == StatusAndIgnore) {
      EXPECT_EQ(Vars().Super.outgen.cause,
                R.Invalid ? z_Q2971Interface_48S_no100 : z_Q2971Interface_48O_no96);
    }
  }
}

// checkER by message kind (a few rows of each kind's table) and checkPC for
// an endpoint reference without party.
TEST_F(CallControlTest, EndpointReferenceChecksByMessageKind) {
  struct Case {
    const char *What;
    SDL_Integer Sigid;
    std::vector<SDL_Integer> On;
    SDL_Integer Result;
    SDL_Integer Cause; // of outgen, or -1: unchanged
  };
  const Case Cases[] = {
      {"SETUP, missing", z_Q2971Interface_4E0_setupid, {ERM}, ClearCall, z_Q2971Interface_48O_no96},
      {"SETUP, both",
       z_Q2971Interface_4E0_setupid,
       {ERM, ERC},
       ClearCall,
       z_Q2971Interface_48S_no100},
      {"SETUP, neither", z_Q2971Interface_4E0_setupid, {}, OK, -1},
      {"NOTIFY, missing", z_Q2971Interface_4EI_notfid, {ERM}, NoER, -1},
      {"NOTIFY, invalid, return status",
       z_Q2971Interface_4EI_notfid,
       {ERC, IRS},
       StatusAndNoER,
       z_Q2971Interface_48S_no100},
      {"NOTIFY, invalid", z_Q2971Interface_4EI_notfid, {ERC}, NoER, -1},
      {"STATUS, invalid, return status", z_Q2971Interface_4E7_statusid, {ERC, IRS}, NoER, -1},
      {"ADD PARTY, missing",
       z_Q2971Interface_4EB_addid,
       {ERM},
       StatusAndIgnore,
       z_Q2971Interface_48O_no96},
      {"DROP PARTY, invalid",
       z_Q2971Interface_4EF_dropid,
       {ERC},
       ClearCall,
       z_Q2971Interface_48S_no100},
      {"STATUS ENQUIRY, missing", z_Q2971Interface_4E8_statusenqid, {ERM}, NoER, -1},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    NewCall();
    CallIn(Act, UN10);
    const Gen G = GenOf(C.Sigid, 3);
    for (SDL_Integer Ltp : C.On) AddTP(On(Ltp, Here(G)));
    Vars().Super.outgen.cause = z_Q2971Interface_480_no1;
    EXPECT_EQ(RunCheck(0, G), C.Result);
    EXPECT_EQ(Vars().Super.outgen.cause, C.Cause == -1 ? z_Q2971Interface_480_no1 : C.Cause);
  }
  struct PC {
    SDL_Integer Sigid;
    SDL_Integer Result;
  };
  for (const PC &C :
       {PC{z_Q2971Interface_4EG_dropackid, Ignore}, PC{z_Q2971Interface_4E3_conid, ClearCall},
        PC{z_Q2971Interface_4E1_procid, ClearCall}, PC{z_Q2971Interface_4EC_palertid, ClearParty},
        PC{z_Q2971Interface_4EF_dropid, ClearParty}}) {
    SCOPED_TRACE(C.Sigid);
    Register(1, 0);
    EXPECT_EQ(RunCheck(1, GenOf(C.Sigid, 1)), OK);
    EXPECT_EQ(RunCheck(1, GenOf(C.Sigid, 2)), C.Result);
    if (C.Result != Ignore) {
      EXPECT_EQ(Vars().Super.outgen.cause, z_Q2971Interface_48M_no89);
    }
  }
}

// The exported procedures: otherPartyActive asks every other party and not
// the one named; whatLinkState answers cs; whatPartyStateOfLink answers P0
// for no party without asking anybody.
TEST_F(CallControlTest, TheExportedProceduresAnswerTheirCallers) {
  CallIn(Act, UN10, {{0, 0}, {1, 1}});
  PartyOf(1).es = P5;
  AskCall(0, 0, 0);
  RunAll();
  EXPECT_LOG(Strings{"Party1: pCALL_whatPartyState(P0)", "Party0: pREPLY_otherPartyActive(false)"});
  PartyOf(1).es = P4;
  AskCall(0, 0, 0);
  RunAll();
  EXPECT_LOG(Strings{"Party1: pCALL_whatPartyState(P0)", "Party0: pREPLY_otherPartyActive(true)"});
  AskCall(2, 1);
  RunAll();
  EXPECT_LOG(Strings{"Party2: pREPLY_whatLinkState(UN10)"});
  AskCall(2, 2, 1);
  RunAll();
  EXPECT_LOG(
      Strings{"Party1: pCALL_whatPartyState(P0)", "Party2: pREPLY_whatPartyStateOfLink(P4)"});
  AskCall(2, 2, 6);
  RunAll();
  EXPECT_LOG(Strings{"Party2: pREPLY_whatPartyStateOfLink(P0)"});
}

// While the parties are released one by one the call serves whatLinkState
// and party_killed (a party killed meanwhile is skipped) and keeps
// otherPartyActive, asked by a process that is no party of the call, until
// the last confirmation.
TEST_F(CallControlTest, WaitingForTheReleaseOfThePartiesServesOnlyItsInputs) {
  CallIn(Act, UN10, {{0, 0}, {1, 1}});
  PartyOf(0).hold = SDL_True;
  Send(ySigR_z_Q2971Interface_1U_release_req, Rel{Cr, -1, no16});
  RunAll();
  EXPECT_LOG(Strings{"Party0: release_req(" + RelText(-1, "no57") + ")"});
  AskCall(2, 1);
  AskCall(2, 0, 1);
  RunAll();
  Send(ySigR_z_Q2971Types_000218_party_killed, SDL_Integer{1});
  RunAll();
  EXPECT_LOG(Strings{"Party2: pREPLY_whatLinkState(UN10)"});
  EXPECT_TRUE(NoParty(1));
  EXPECT_NE(Call()->ActivePrd, nullptr) << "still in AwaitReleaseCnf";
  SendEmpty(ySigR_z_Q2971Types_000217_release_cnf);
  RunAll();
  EXPECT_LOG(Strings{"Coord: RELEASEreq(" + RelText(-1, "no57") + ")",
                     "Party0: pCALL_whatPartyState(P0)", "Party2: pREPLY_otherPartyActive(true)"});
  EXPECT_TRUE(InState(RelInd));
}

// A signal of the subtype alone (here the test subtype's Register) that
// arrives while the call waits in a procedure of CallControl_PT, for the
// parties' release or for a party's answer, is kept and taken after the
// wait, not lost.
TEST_F(CallControlTest, ASubtypesOwnSignalIsKeptDuringTheWaitsOfTheCommonProcedures) {
  CallIn(Act, UN10, {{0, 0}});
  PartyOf(0).hold = SDL_True;
  Send(ySigR_z_Q2971Interface_1U_release_req, Rel{Cr, -1, no16});
  RunAll();
  Register(1, 1);
  EXPECT_TRUE(NoParty(1)) << "kept back";
  SendEmpty(ySigR_z_Q2971Types_000217_release_cnf);
  RunAll();
  EXPECT_FALSE(NoParty(1)) << "taken after the release";
  TakeLog();

  NewCall();
  CallIn(Act, UN10, {{0, 0}});
  SendEmpty(ySigR_z_Q2971Types_000214_aal_establishind);
  Register(2, 2);
  EXPECT_FALSE(NoParty(2));
  EXPECT_LOG(Strings{"Party0: pCALL_whatPartyState(P0)", "Party0: pCALL_whatPartyState(P0)",
                     "Coord: STATUS_ENQUIRYreq((. 5, 0 .))"});
}

// Kept as it is: a party that asks otherPartyActive while the call waits
// for that party's release_cnf waits for good, and so does the call (the
// call keeps the question back, the party the release). The wait is ended
// here by hand: a reply to the party from outside.
TEST_F(CallControlTest, APartyAskingWhileItIsReleasedWaitsForGood) {
  CallIn(Act, UN10, {{0, 0}, {1, 1}});
  Send(ySigR_z_Q2971Interface_1U_release_req, Rel{Cr, -1, no16});
  AskCall(0, 0, 0);
  RunAll();
  EXPECT_LOG(Strings{});
  EXPECT_NE(Call()->ActivePrd, nullptr) << "still in AwaitReleaseCnf";
  EXPECT_EQ(Party(0)->pREPLY_Waited_For, &ySigR_pREPLY_z_Q2971Types_014_otherpartyactive);
  auto *R = xGetSignalOf<yPDef_pREPLY_z_Q2971Types_014_otherpartyactive>(
      &ySigR_pREPLY_z_Q2971Types_014_otherpartyactive, PartyPId(0), xSysD.EnvPId);
  R->Param1 = SDL_False;
  xOutput(R);
  RunAll();
  EXPECT_TRUE(InState(RelInd));
  TakeLog();
}

// Kept as given: a RELEASE whose check answers StatusAndOK in a call state,
// and the call-state return for UN3, have no answer: the decision error,
// after which the call takes no more signals. CallDeliverd is a state of
// its own: the call-state return leads UN4 back to CallDelivered.
TEST_F(CallControlTest, AnswersThatNoDecisionListsEndInTheDecisionError) {
  CallIn(Act, UN10);
  const Rel R{Cr, 0, no16};
  AddTP(On(OICE, Here(GenOf(z_Q2971Interface_4E5_relid, 0))));
  AddTP(On(IRS, Here(GenOf(z_Q2971Interface_4E5_relid, 0))));
  Send(ySigR_z_Q2971Types_00020B_releaseind, R);
  RunAll();
  EXPECT_TRUE(InDecisionError());
  EXPECT_LOG(Strings{});
  SendEmpty(ySigR_z_Q2971Interface_2U_reset_calls);
  RunAll();
  EXPECT_TRUE(InDecisionError());
  EXPECT_LOG(Strings{});

  NewCall();
  CallIn(OCP, UN3);
  SendEmpty(ySigR_z_Q2971Types_000214_aal_establishind);
  RunAll();
  EXPECT_LOG(Strings{"Coord: STATUS_ENQUIRYreq((. 5, -1 .))"});
  EXPECT_TRUE(InDecisionError());

  NewCall();
  CallIn(CDd, UN4);
  SendEmpty(ySigR_z_Q2971Types_000214_aal_establishind);
  RunAll();
  TakeLog();
  EXPECT_TRUE(InState(CD));
}

// A stop before every symbol changes nothing: a status enquiry walked
// after the link came back, a NOTIFY whose endpoint reference check
// answers StatusAndNoER, and the partner release of two parties with its
// two expiries of T308, stepped symbol by symbol, give the same messages as
// run straight through.
TEST_F(CallControlTest, AStopBeforeEverySymbolChangesNothing) {
  Strings Straight;
  for (bool Stepping : {false, true}) {
    SCOPED_TRACE(Stepping);
    NewCall();
    CallIn(Act, UN10, {{0, 0}, {2, 1}});
    AddTP(On(ERC, Here(GenOf(z_Q2971Interface_4EI_notfid, 2))));
    AddTP(On(IRS, Here(GenOf(z_Q2971Interface_4EI_notfid, 2))));
    xMonD.StepSymbolCount = Stepping ? 1 : 0;
    SendEmpty(ySigR_z_Q2971Types_000214_aal_establishind);
    RunAll();
    Send(ySigR_z_Q2971Types_00020F_statusind, Status{Cr, 0, no30, UN10, P7});
    RunAll();
    Send(ySigR_z_Q2971Types_00020N_notifyind, z_Q2971Interface_3S_notifymsg{Cr, 2});
    RunAll();
    Send(ySigR_z_Q2971Interface_1U_release_req, Rel{Cr, -1, no16});
    RunAll();
    Send(ySigR_z_Q2971Types_00020H_status_enquiryind, StatusEnq{Cr, 3});
    RunAll();
    RunFor(60000);
    xMonD.StepSymbolCount = 0;
    const Strings Log = TakeLog();
    if (Stepping) {
      EXPECT_EQ(Log, Straight);
    } else {
      Straight = Log;
    }
    EXPECT_TRUE(Stopped());
  }
  EXPECT_EQ(Straight.size(), 17u);
}

// The lines that the textual trace prints at level 6 while the system runs
// until nothing is ready that hold one of Marks, each from its mark on.
Strings TracedLines(const Strings &Marks) {
  *xDefaultTraceLevel(xTextTrace) = 6;
  xMonD.NoTraceAnywhere = xCheckTrace(&xSymbolTableIdRec.Id);
  xMonitorSettingsChanged();
  testing::internal::CaptureStdout();
  RunAll();
  fflush(stdout);
  std::istringstream Printed(testing::internal::GetCapturedStdout());
  *xDefaultTraceLevel(xTextTrace) = 0;
  xMonD.NoTraceAnywhere = xCheckTrace(&xSymbolTableIdRec.Id);
  xMonitorSettingsChanged();
  Strings Lines;
  for (std::string L; std::getline(Printed, L);)
    for (const std::string &Mark : Marks)
      if (const size_t At = L.find(Mark); At != std::string::npos) Lines.push_back(L.substr(At));
  return Lines;
}
// The procedure lines ("START name" or "RETURN name") of the trace.
Strings TracedProcedures() {
  const std::string Mark = "*   PROCEDURE ";
  Strings Lines;
  for (const std::string &L : TracedLines({Mark})) Lines.push_back(L.substr(Mark.size()));
  return Lines;
}

// The converters are the interface's procedures, called where the
// transition converts: a RELEASE from the user in the active state runs
// rel2Gen before checkMsg, rel2Gen again for outgen before the parties
// hear of it, and gen2Rel before gen2Loc for the release_ind to partner;
// the procedure that tells the parties makes their RELEASE with gen2Rel.
TEST_F(CallControlTest, TheTransitionsCallTheConverterProcedures) {
  NewCall();
  CallIn(Act, UN10, {{1, 2}});
  Send(ySigR_z_Q2971Types_00020B_releaseind, Rel{Cr, 1, no16});
  const Strings Traced = TracedProcedures();
  EXPECT_LOG((Strings{"Party2: RELEASEind(" + RelText(1, "no57") + ")",
                      "AP: release_ind(" + RelText(-1, "no57") + ", " + Where(-1, "relid") + ")"}));
  // The transition's own calls, the procedures they call left out.
  Strings Calls;
  int Depth = 0;
  for (const std::string &L : Traced) {
    const bool Start = L.rfind("START ", 0) == 0;
    if (Start ? Depth++ == 0 : --Depth == 0) Calls.push_back(L);
  }
  EXPECT_EQ(Calls,
            (Strings{"START rel2Gen", "RETURN rel2Gen", "START checkMsg", "RETURN checkMsg",
                     "START rel2Gen", "RETURN rel2Gen", "START sendPartiesReleaseInd",
                     "RETURN sendPartiesReleaseInd", "START resetTimers", "RETURN resetTimers",
                     "START gen2Rel", "RETURN gen2Rel", "START gen2Loc", "RETURN gen2Loc"}))
      << testing::PrintToString(Traced);
  // sendPartiesReleaseInd makes its RELEASE with gen2Rel too.
  const auto In = std::find(Traced.begin(), Traced.end(), "START sendPartiesReleaseInd");
  ASSERT_LT(In + 2, Traced.end());
  EXPECT_EQ(Strings(In + 1, In + 3), (Strings{"START gen2Rel", "RETURN gen2Rel"}));
  EXPECT_TRUE(InState(RelReq));
}

// The walks over the parties go from party to party, not from number to
// number: the largest endpoint reference is visited like any other, a
// large maxer costs nothing, and the order stays ascending whatever the
// order of registration. Each walk of the call control in turn: the
// release of the parties one by one (its trace: index takes the endpoint
// references that have entries, 0 the first, and the test after the last
// party ends the walk), the question whether another party is active, the
// status queue, the link's release in the active state and the second
// release (drop and kill), and the kill of the parties at the end.
TEST_F(CallControlTest, WalksVisitThePartiesThatExistWhateverMaxer) {
  const SDL_Integer Top = 2147483647, Large = 100000000, Small = 7;
  const std::vector<std::pair<SDL_Integer, int>> Parties = {{Top, 0}, {Large, 1}, {Small, 2}};
  CallIn(Act, UN10, Parties);
  EXPECT_EQ(Vars().maxer, Top);
  // Each party double in ascending endpoint reference: 2, 1, 0.
  auto Each = [](const std::string &Signal) {
    return Strings{"Party2: " + Signal, "Party1: " + Signal, "Party0: " + Signal};
  };
  const std::string Asked = "pCALL_whatPartyState(P0)";

  AskCall(2, 0, Small);
  RunAll();
  EXPECT_EQ(TakeLog(), (Strings{"Party1: " + Asked, "Party0: " + Asked,
                                "Party2: pREPLY_otherPartyActive(true)"}));

  Send(ySigR_z_Q2971Interface_1U_release_req, Rel{Cr, -1, no16});
  EXPECT_EQ(TracedLines({"ASSIGN  index", "PROCEDURE RETURN sendPartiesReleaseReq"}),
            (Strings{"ASSIGN  index := 0", "ASSIGN  index := 7", "ASSIGN  index := 100000000",
                     "ASSIGN  index := 2147483647", "PROCEDURE RETURN sendPartiesReleaseReq"}));
  const std::string R = RelText(-1, "no57");
  Strings Released = Each("release_req(" + R + ")");
  Released.push_back("Coord: RELEASEreq(" + R + ")");
  EXPECT_EQ(TakeLog(), Released);
  RunFor(60000);
  Strings Ended = {"Coord: RELEASEreq(" + R + ")", "Coord: delete_icc_req(5, trunkB)"};
  for (const std::string &L : Each("kill_party")) Ended.push_back(L);
  EXPECT_EQ(TakeLog(), Ended);
  EXPECT_TRUE(Stopped());

  NewCall();
  CallIn(Act, UN10, Parties);
  SendEmpty(ySigR_z_Q2971Types_000214_aal_establishind);
  RunAll();
  Strings Queued = Each(Asked);
  Queued.insert(Queued.end(), {"Party2: " + Asked, "Coord: STATUS_ENQUIRYreq((. 5, 7 .))"});
  EXPECT_EQ(TakeLog(), Queued);

  NewCall();
  CallIn(Act, UN10, Parties);
  PartyOf(0).es = P4;
  PartyOf(2).es = P4;
  SendEmpty(ySigR_z_Q2971Types_000212_aal_releaseind);
  RunAll();
  EXPECT_EQ(TakeLog(),
            (Strings{"Party2: " + Asked, "Party2: kill_party", "Party1: " + Asked,
                     "Party0: " + Asked, "Party0: kill_party", "Coord: AAL_ESTABLISHreq"}));
  EXPECT_TRUE(NoParty(Small));
  EXPECT_FALSE(NoParty(Large));
  Register(Small, 2);
  SendEmpty(ySigR_z_Q2971Types_000212_aal_releaseind);
  RunAll();
  EXPECT_LOG((Strings{
      "AP: drop_party_ind((. 5, 7, no41 .), " + Where(7, "setupid") + ")", "Party2: kill_party",
      "AP: drop_party_ind((. 5, 100000000, no41 .), " + Where(100000000, "setupid") + ")",
      "Party1: kill_party", "Coord: delete_icc_req(5, trunkB)"}));
  EXPECT_TRUE(Stopped());
}

// The symbol tables pass the walk; the process type's 426 symbols run
// from 0 to 425; 1 to 39 are where the transitions are entered (16 the
// transition no state inputs, 28, 35 and 36 the connectors of the status
// enquiry's walk).
TEST_F(CallControlTest, SymbolTablesPassTheWalk) {
  symbolwalk::Result R = symbolwalk::Walk(xFindQRVRef, QRV_SOURCE_DIR);
  EXPECT_EQ(R.Mistakes, "");
  const xUnitSymbols *T = xSymbolsOf(&yPrsR_z_Q2971Types_00022K_callcontrol_pt.Id);
  ASSERT_NE(T, nullptr);
  EXPECT_EQ(T->Count, 426);
  for (int S = 1; S <= 39; ++S) {
    const int K = T->Symbols[S].Kind;
    if (S == 28 || S == 35) {
      EXPECT_EQ(K, xsk_TASK) << S;
    } else if (S == 36) {
      EXPECT_EQ(K, xsk_DECISION) << S;
    } else {
      EXPECT_TRUE(K == xsk_INPUT || K == xsk_PCALL_INPUT) << S;
    }
  }
}

} // namespace
