// The indications that ask the calling side's call control first (ALERTING,
// CONNECT, ADD PARTY REJECT), the clearing of a call from either side with
// the release of its other side, and the dropping of a party.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/q2971/netap/nap_fixture.h"

using namespace naptest;

namespace {

// The UN values are answers to pCALL_whatLinkState and the P values answers to
// pCALL_whatPartyStateOfLink. UN0 stands for a link state in which the calling side is asked but
// sent nothing.
constexpr SDL_Integer UN0 = 0, UN3 = z_Q2971Interface_493_un3, UN4 = z_Q2971Interface_494_un4,
                      UN10 = z_Q2971Interface_49A_un10, P2 = z_Q2971Interface_4A2_p2, P7 = 7;
// Carried by the indications that have a cause, so a "no41" in an expected log shows that the
// cause was passed on unchanged rather than chosen by the network.
constexpr SDL_Integer No41 = z_Q2971Interface_48C_no41;

// A party of call 5 of CC1 on trunk A: its leg In on InTrunk, or none.
yActiveCall Party(int InLeg, int OutLeg, SDL_Integer Er, SDL_Integer InTrunk) {
  // A negative leg becomes the null process while its trunk number stays in the entry. The After
  // tables depend on this: a side that has cleared is expected as Party(None, CC1, 1, TrunkB),
  // with references and trunks intact.
  return yMake_z_Q2971Types_000051B_activecall(InLeg < 0 ? xSysD.NullPId : PeerPId(InLeg),
                                               OutLeg < 0 ? xSysD.NullPId : PeerPId(OutLeg), 5, Er,
                                               TrunkA, InTrunk, SDL_True);
}
// Any negative value would do, since Party tests only the sign before it looks up a peer.
constexpr int None = -1;

// An indication whose message is {call_reference, endpoint_reference,
// then the cause} as far as the message sort has them (not RELEASE
// COMPLETE, which has no endpoint reference).
template <class Record>
void Indication(int From, xSignalIdStruct &Sig, SDL_Integer Er, SDL_Integer Side,
                SDL_Integer Trunk) {
  // Er goes into both the message and the location, so the two agree. Side and Trunk must fit the
  // sender: In with the leg's own trunk for a called leg, Out with TrunkA for CC1.
  FromPeer<Record>(From, Sig, [&](auto &S) {
    // The message is written as an array of integers, which holds only while each of its fields is
    // an SDL_Integer in the order given above.
    auto *Fields = reinterpret_cast<SDL_Integer *>(&S.Param1);
    const size_t Count = sizeof(S.Param1) / sizeof(SDL_Integer);
    Fields[0] = 5;
    // The size decides how much is filled in: a one-field message gets just the call reference, a
    // three-field one also Er and No41. A message of call reference and cause would get Er as its
    // cause, hence the separate code for RELEASE COMPLETE below.
    if (Count > 1) Fields[1] = Er;
    if (Count > 2) Fields[2] = No41;
    S.Param2 = CallLoc(Er, Side, Trunk);
  });
}

TEST_F(NetAPTest, AlertingAndConnectReachTheCallingSideAsItsCallStateTakesThem) {
  struct Case {
    bool Connect;
    SDL_Integer LinkState;
    Log Got;
  };
  // In the CONNECT cases Ack stands before Ask because the leg is acknowledged before the calling
  // side is asked, and so whatever the link state turns out to be.
  const std::string Ack = "CC2: connect_acknowledge_req((. 5 .))", Ask = "CC1: pCALL_whatLinkState";
  // The same link state can lead to different requests: in UN4 an ALERTING becomes a
  // party_alerting_req but a CONNECT a plain connect_req, and only UN10 turns a CONNECT into
  // add_party_acknowledge_req.
  const Case Cases[] = {
      {false, UN3, {Ask, "CC1: alerting_req((. 5, 0 .))"}},
      {false, UN4, {Ask, "CC1: party_alerting_req((. 5, 0 .))"}},
      {false, UN10, {Ask, "CC1: party_alerting_req((. 5, 0 .))"}},
      {false, UN0, {Ask}},
      {true, UN3, {Ack, Ask, "CC1: connect_req((. 5, 0 .))"}},
      {true, UN4, {Ack, Ask, "CC1: connect_req((. 5, 0 .))"}},
      {true, UN10, {Ack, Ask, "CC1: add_party_acknowledge_req((. 5, 0 .))"}},
      {true, UN0, {Ack, Ask}},
  };
  for (const Case &C : Cases) {
    Restore();
    SetACS({Party(CC2, CC1, 0, TrunkB)});
    // The answer has to be in place before the indication is sent, because CC1 is asked while the
    // indication is being handled.
    AnswerCalls(CC1, {.LinkState = C.LinkState});
    if (C.Connect)
      Indication<yPDef_z_Q2971Interface_2A_connect_ind>(CC2, ySigR_z_Q2971Interface_2A_connect_ind,
                                                        0, In, TrunkB);
    else
      Indication<yPDef_z_Q2971Interface_29_alerting_ind>(
          CC2, ySigR_z_Q2971Interface_29_alerting_ind, 0, In, TrunkB);
    EXPECT_EQ(Take(), C.Got) << C.Connect << " in " << C.LinkState;
  }
  // A CONNECT of a call that the table does not hold is acknowledged only.
  Restore();
  // Restore has left the table without the call, so there is no calling side to ask and the log
  // ends after the acknowledgement.
  Indication<yPDef_z_Q2971Interface_2A_connect_ind>(CC2, ySigR_z_Q2971Interface_2A_connect_ind, 0,
                                                    In, TrunkB);
  EXPECT_EQ(Take(), Log{Ack});
}

TEST_F(NetAPTest, AFailedCheckOfALegReleasesItAndTheCallingSide) {
  Entry E{};
  yDef_z_Q2971Interface_4C_tpdbentry(&E);
  E.ltp = 21; // VPCIVCI_Assignment_Failure
  E.loc.cr = 5;
  // The entry names neither the endpoint nor the side of the indication below, which comes with
  // endpoint reference 0 from the In side, and it still takes effect.
  E.loc.er = -1;
  E.loc.locside = z_Q2971Interface_4D8_nolocation;
  E.loc.sigid = z_Q2971Interface_4E1_procid;
  E.bool_ = SDL_True;
  AddTP(E);
  SetACS({Party(CC2, CC1, 0, TrunkB)});
  Indication<yPDef_z_Q2971Interface_28_call_proceeding_ind>(
      CC2, ySigR_z_Q2971Interface_28_call_proceeding_ind, 0, In, TrunkB);
  // The cause no36 comes from the failed check. The leg that sent the indication is released
  // first, then the calling side, both with the party's endpoint reference 0.
  EXPECT_EQ(Take(),
            (Log{"CC2: release_req((. 5, 0, no36 .))", "CC1: release_req((. 5, 0, no36 .))"}));
  // Passed, it stays at the access point.
  ClearTPs();
  Indication<yPDef_z_Q2971Interface_28_call_proceeding_ind>(
      CC2, ySigR_z_Q2971Interface_28_call_proceeding_ind, 0, In, TrunkB);
  EXPECT_EQ(Take(), Log{});
}

TEST_F(NetAPTest, ClearingFromOneSideReleasesTheOther) {
  struct Case {
    const char *What;
    std::vector<yActiveCall> Before;
    bool Complete; // RELEASE COMPLETE rather than RELEASE
    int From;
    // Er is -1 throughout, which covers all parties of the sender's leg: in the second case both
    // entries lose CC2. Legs are released with that -1, whereas the calling side gets the
    // reference of a party from the table, here 1.
    SDL_Integer Er, Side, Trunk;
    // Left at {}, the answers report no other active party, so a question to CC1 ends in a release
    // of the calling side.
    Answers Calling; // of CC1
    Log Got;
    std::vector<yActiveCall> After;
  };
  // A RELEASE is answered with release_complete_req before the other side is touched; a RELEASE
  // COMPLETE is not answered. CC1 is asked about other parties only if the call has a leg besides
  // the one clearing, so the second case goes straight to release_req. In the After tables only
  // the clearing side's process is gone; no entry is removed.
  const Case Cases[] = {
      {"the calling side releases a call with legs on two trunks",
       {Party(CC2, CC1, 1, TrunkB), Party(CC3, CC1, 2, TrunkC)},
       false,
       CC1,
       -1,
       Out,
       TrunkA,
       {},
       {"CC1: release_complete_req((. 5, no41 .))", "CC2: release_req((. 5, -1, no41 .))",
        "CC3: release_req((. 5, -1, no41 .))"},
       {Party(CC2, None, 1, TrunkB), Party(CC3, None, 2, TrunkC)}},
      {"the only leg releases a call whose parties are all on it",
       {Party(CC2, CC1, 1, TrunkB), Party(CC2, CC1, 2, TrunkB)},
       false,
       CC2,
       -1,
       In,
       TrunkB,
       {},
       {"CC2: release_complete_req((. 5, no41 .))", "CC1: release_req((. 5, 1, no41 .))"},
       {Party(None, CC1, 1, TrunkB), Party(None, CC1, 2, TrunkB)}},
      {"a leg releases while another party is active: that party is dropped",
       {Party(CC2, CC1, 1, TrunkB), Party(CC3, CC1, 2, TrunkC)},
       false,
       CC2,
       -1,
       In,
       TrunkB,
       {.OtherActive = 1, .PartyState = P7},
       {"CC2: release_complete_req((. 5, no41 .))", "CC1: pCALL_otherPartyActive(1)",
        "CC1: pCALL_whatPartyStateOfLink(1)", "CC1: drop_party_req((. 5, 1, no41 .))"},
       {Party(None, CC1, 1, TrunkB), Party(CC3, CC1, 2, TrunkC)}},
      {"... or its addition rejected while it is being added",
       {Party(CC2, CC1, 1, TrunkB), Party(CC3, CC1, 2, TrunkC)},
       false,
       CC2,
       -1,
       In,
       TrunkB,
       {.OtherActive = 1, .PartyState = P2},
       {"CC2: release_complete_req((. 5, no41 .))", "CC1: pCALL_otherPartyActive(1)",
        "CC1: pCALL_whatPartyStateOfLink(1)", "CC1: add_party_reject_req((. 5, 1, no41 .))"},
       {Party(None, CC1, 1, TrunkB), Party(CC3, CC1, 2, TrunkC)}},
      {"a leg releases and no other party is active: the calling side goes",
       {Party(CC2, CC1, 1, TrunkB), Party(CC3, CC1, 2, TrunkC)},
       false,
       CC2,
       -1,
       In,
       TrunkB,
       {},
       {"CC2: release_complete_req((. 5, no41 .))", "CC1: pCALL_otherPartyActive(1)",
        "CC1: release_req((. 5, 1, no41 .))"},
       {Party(None, CC1, 1, TrunkB), Party(CC3, CC1, 2, TrunkC)}},
      {"the calling side's RELEASE COMPLETE releases every leg",
       {Party(CC2, CC1, 1, TrunkB), Party(CC3, CC1, 2, TrunkC)},
       true,
       CC1,
       -1,
       Out,
       TrunkA,
       {},
       {"CC2: release_req((. 5, -1, no41 .))", "CC3: release_req((. 5, -1, no41 .))"},
       {Party(CC2, None, 1, TrunkB), Party(CC3, None, 2, TrunkC)}},
      // Only the legs of its trunk leave the table: those on other trunks
      // stay, for the calling side's release to reach them.
      {"a leg's RELEASE COMPLETE",
       {Party(CC2, CC1, 1, TrunkB), Party(CC3, CC1, 2, TrunkC), Party(CC3, None, 3, TrunkC)},
       true,
       CC2,
       -1,
       In,
       TrunkB,
       {},
       {"CC1: pCALL_otherPartyActive(1)", "CC1: release_req((. 5, 1, no41 .))"},
       {Party(None, CC1, 1, TrunkB), Party(CC3, CC1, 2, TrunkC), Party(CC3, None, 3, TrunkC)}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    Restore();
    SetACS(C.Before);
    AnswerCalls(CC1, C.Calling);
    if (C.Complete)
      FromPeer<yPDef_z_Q2971Interface_2D_release_complete_ind>(
          C.From, ySigR_z_Q2971Interface_2D_release_complete_ind, [&](auto &S) {
            // Filled by name because the cause is the second field here, where Indication would
            // put the endpoint reference.
            S.Param1.call_reference = 5;
            S.Param1.cause = No41;
            S.Param2 = CallLoc(C.Er, C.Side, C.Trunk);
          });
    else
      Indication<yPDef_z_Q2971Interface_2C_release_ind>(
          C.From, ySigR_z_Q2971Interface_2C_release_ind, C.Er, C.Side, C.Trunk);
    EXPECT_EQ(Take(), C.Got);
    EXPECT_EQ(ACS(), C.After);
  }
}

TEST_F(NetAPTest, ARejectedPartyIsRejectedOrReleasedAtTheCallingSide) {
  struct Case {
    SDL_Integer OtherActive;
    Log Got;
  };
  // With another party active only party 1 is rejected; without one the whole calling side is
  // released. The party's state is not asked for, unlike when a leg releases.
  const Case Cases[] = {
      {1, {"CC1: pCALL_otherPartyActive(1)", "CC1: add_party_reject_req((. 5, 1, no41 .))"}},
      {0, {"CC1: pCALL_otherPartyActive(1)", "CC1: release_req((. 5, 1, no41 .))"}},
  };
  for (const Case &C : Cases) {
    Restore();
    // Both parties are on the same leg, and the indication below concerns endpoint reference 1
    // alone.
    SetACS({Party(CC2, CC1, 0, TrunkB), Party(CC2, CC1, 1, TrunkB)});
    AnswerCalls(CC1, {.OtherActive = C.OtherActive});
    Indication<yPDef_z_Q2971Interface_2J_add_party_reject_ind>(
        CC2, ySigR_z_Q2971Interface_2J_add_party_reject_ind, 1, In, TrunkB);
    EXPECT_EQ(Take(), C.Got) << C.OtherActive;
    // A rejection leaves both entries in the table, whichever request the calling side gets.
    EXPECT_EQ(ACS().size(), 2U);
  }
}

TEST_F(NetAPTest, ADroppedPartyIsAcknowledgedAndPassedOnToTheOtherSide) {
  struct Case {
    const char *What;
    bool Acknowledge; // DROP PARTY ACKNOWLEDGE rather than DROP PARTY
    Answers Leg;      // of CC2
    Log Got;
  };
  // The questions carry endpoint reference 1, the party being dropped, and go to CC2: here the
  // calling side clears, so the called leg is the one to be asked.
  const std::string Ack = "CC1: drop_party_acknowledge_req((. 5, 1, no41 .))",
                    Ask = "CC2: pCALL_otherPartyActive(1)",
                    State = "CC2: pCALL_whatPartyStateOfLink(1)";
  // The answers are used in turn: without another active party the leg is released and its party
  // state never asked for; otherwise P2 gives add_party_reject_req and P7 drop_party_req.
  const Case Cases[] = {
      {"the leg keeps another party",
       false,
       {.OtherActive = 1, .PartyState = P7},
       {Ack, Ask, State, "CC2: drop_party_req((. 5, 1, no41 .))"}},
      {"the party is being added there",
       false,
       {.OtherActive = 1, .PartyState = P2},
       {Ack, Ask, State, "CC2: add_party_reject_req((. 5, 1, no41 .))"}},
      {"the leg keeps no other party", false, {}, {Ack, Ask, "CC2: release_req((. 5, 1, no41 .))"}},
      {"an acknowledgement is passed on, not answered",
       true,
       {.OtherActive = 1, .PartyState = P7},
       {Ask, State, "CC2: drop_party_req((. 5, 1, no41 .))"}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    Restore();
    // Party 0 shares the leg and must come through unchanged, which shows that the drop reaches
    // only the entry with endpoint reference 1.
    SetACS({Party(CC2, CC1, 0, TrunkB), Party(CC2, CC1, 1, TrunkB)});
    AnswerCalls(CC2, C.Leg);
    if (C.Acknowledge)
      Indication<yPDef_z_Q2971Interface_2N_drop_party_acknowledge_ind>(
          CC1, ySigR_z_Q2971Interface_2N_drop_party_acknowledge_ind, 1, Out, TrunkA);
    else
      Indication<yPDef_z_Q2971Interface_2M_drop_party_ind>(
          CC1, ySigR_z_Q2971Interface_2M_drop_party_ind, 1, Out, TrunkA);
    EXPECT_EQ(Take(), C.Got);
    // The dropping side's leg of the party is out of its entry.
    EXPECT_EQ(ACS(),
              (std::vector<yActiveCall>{Party(CC2, CC1, 0, TrunkB), Party(CC2, None, 1, TrunkB)}));
  }
}

} // namespace
