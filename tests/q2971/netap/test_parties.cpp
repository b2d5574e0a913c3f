// Party switching: a party added on a tb_ref_point trunk joins the call's
// leg there, on any other trunk it is offered as a new call, without a
// route it is rejected toward the calling side; the answers of a party's
// leg go to the calling side unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/q2971/netap/nap_fixture.h"

using namespace naptest;

namespace {

yActiveCall Call(int In, int Out, SDL_Integer Er, SDL_Integer OutTrunk, SDL_Integer InTrunk,
                 bool Ptmp) {
  return yMake_z_Q2971Types_000051B_activecall(PeerPId(In), PeerPId(Out), 5, Er, OutTrunk, InTrunk,
                                               Ptmp ? SDL_True : SDL_False);
}

Loc Where(SDL_Integer Er, SDL_Integer Side, SDL_Integer Sigid) {
  Loc L{};
  yDef_z_Q2971Interface_4H_location(&L);
  L.cr = 5;
  L.er = Er;
  L.locside = Side;
  L.sigid = Sigid;
  L.trunknr = TrunkA;
  return L;
}

// The call with call reference 5 from CC1 on trunk A, its first party
// (er 0) on trunk B at CC2; trunk A of CoordA, whose new incoming call
// controls are CC3, and trunk B of CoordB with type RptB.
void CallUp(SDL_Integer RptB) {
  NetAPTest::Restore();
  Announce(TrunkA, TB, CoordA);
  Announce(TrunkB, RptB, CoordB);
  AnswerICC(CoordA, CC3);
  AddPartyToTrunk(1, TrunkA);
  AddPartyToTrunk(2, TrunkB);
  AddPartyToTrunk(3, TrunkC); // trunk C is never announced
  SetACS({Call(CC2, CC1, 0, TrunkA, TrunkB, RptB == TB)});
  Take();
}

// ADD PARTY for Party with endpoint reference 1, from CC4, a party control
// of the calling side.
void AddParty(SDL_Integer Party) {
  FromPeer<yPDef_z_Q2971Interface_2I_add_party_ind>(
      CC4, ySigR_z_Q2971Interface_2I_add_party_ind, [&](auto &S) {
        S.Param1.call_reference = 5;
        S.Param1.endpoint_reference = 1;
        S.Param1.cdpn = Party;
        S.Param2 =
            Where(1, z_Q2971Interface_4D6_network_protocol_outgoing, z_Q2971Interface_4EB_addid);
      });
}

TEST_F(NetAPTest, AnAddedPartyJoinsOrIsOfferedOrIsRejectedByItsTrunk) {
  const yActiveCall First = Call(CC2, CC1, 0, TrunkA, TrunkB, true);
  struct Case {
    const char *What;
    SDL_Integer RptB, Party;
    Log Got;
    std::vector<yActiveCall> After;
  };
  const Case Cases[] = {
      {"a trunk without a leg of the call: a new incoming call control",
       TB,
       1,
       {"CoordA: create_icc_req(5)", "CC3: setup_req((. 5, 1, party1 .))"},
       {First, Call(CC3, CC1, 1, TrunkA, TrunkA, true)}},
      {"the leg's tb_ref_point trunk: the party joins the leg",
       TB,
       2,
       {"CC2: add_party_req((. 5, 1, party2 .))"},
       {First, Call(CC2, CC1, 1, TrunkA, TrunkB, true)}},
      // The existing leg is offered the party as a new call (its call
      // control takes a SETUP only while it has no call).
      {"the leg's sb_ref_point trunk: SETUP to the existing leg",
       SB,
       2,
       {"CC2: setup_req((. 5, 1, party2 .))"},
       {Call(CC2, CC1, 0, TrunkA, TrunkB, false), Call(CC2, CC1, 1, TrunkA, TrunkB, false)}},
      {"a trunk without point-to-multipoint: SETUP to the existing leg",
       TBNoPTMP,
       2,
       {"CC2: setup_req((. 5, 1, party2 .))"},
       {Call(CC2, CC1, 0, TrunkA, TrunkB, false), Call(CC2, CC1, 1, TrunkA, TrunkB, false)}},
      {"no route: rejected toward the call's outgoing call control",
       TB,
       4,
       {"CC1: add_party_reject_req((. 5, 1, no3 .))"},
       {First}},
      {"a trunk without coordination: rejected as without route",
       TB,
       3,
       {"CC1: add_party_reject_req((. 5, 1, no3 .))"},
       {First}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    CallUp(C.RptB);
    AddParty(C.Party);
    EXPECT_EQ(Take(), C.Got);
    EXPECT_EQ(ACS(), C.After);
  }
}

TEST_F(NetAPTest, TheChecksOfAnAddedPartyClearItWithTheFirstSwitchedOnCause) {
  struct Case {
    std::vector<SDL_Integer> On; // LocalTestPurpose literals
    SDL_Integer Party;           // 2 on trunk B, 4 without route
    std::string Cause;
  };
  // Number_Changed 33, Ressources_Unavailable 22, Unassigned_Number 31,
  // No_Route_To_Destination 32, VPCIVCI_Assignment_Failure 21 (never asked
  // for an ADD PARTY).
  const Case Cases[] = {{{33, 22}, 2, "no22"}, {{22}, 2, "no47"}, {{31}, 2, "no1"},
                        {{32}, 2, "no3"},      {{31}, 4, "no1"},  {{}, 4, "no3"},
                        {{21}, 2, ""}};
  for (const Case &C : Cases) {
    CallUp(TB);
    for (SDL_Integer Ltp : C.On) {
      Entry E{};
      yDef_z_Q2971Interface_4C_tpdbentry(&E);
      E.ltp = Ltp;
      E.loc = Where(1, z_Q2971Interface_4D7_network_application, z_Q2971Interface_4EB_addid);
      E.bool_ = SDL_True;
      AddTP(E);
    }
    AddParty(C.Party);
    EXPECT_EQ(Take(), C.Cause.empty()
                          ? Log{"CC2: add_party_req((. 5, 1, party2 .))"}
                          : Log{"CC1: add_party_reject_req((. 5, 1, " + C.Cause + " .))"})
        << C.On.size() << " on, party " << C.Party;
  }
}

TEST_F(NetAPTest, APartysAnswersGoToTheCallingSideOfItsEntryOnly) {
  struct Case {
    xSignalIdStruct &Sig;
    SDL_Integer Er;
    Log Got;
  };
  const Case Cases[] = {
      {ySigR_z_Q2971Interface_2L_party_alerting_ind, 0, {"CC1: party_alerting_req((. 5, 0 .))"}},
      {ySigR_z_Q2971Interface_2L_party_alerting_ind, 7, {}},
      {ySigR_z_Q2971Interface_2K_add_party_acknowledge_ind,
       0,
       {"CC1: add_party_acknowledge_req((. 5, 0 .))"}},
      {ySigR_z_Q2971Interface_2K_add_party_acknowledge_ind, 7, {}},
      {ySigR_z_Q2971Interface_2B_connect_acknowledge_ind, 0, {}},
  };
  for (const Case &C : Cases) {
    CallUp(TB);
    // The three messages are {call_reference, endpoint_reference}, then the
    // Location; CONNECT ACKNOWLEDGE has no endpoint reference.
    using Record = xSignalRecord<z_Q2971Interface_42_party_alertingmsg, Loc>;
    if (&C.Sig == &ySigR_z_Q2971Interface_2B_connect_acknowledge_ind)
      FromPeer<yPDef_z_Q2971Interface_2B_connect_acknowledge_ind>(CC2, C.Sig, [&](auto &S) {
        S.Param1.call_reference = 5;
        S.Param2 = Where(C.Er, z_Q2971Interface_4D5_network_protocol_incoming,
                         z_Q2971Interface_4E4_conackid);
      });
    else
      FromPeer<Record>(CC2, C.Sig, [&](auto &S) {
        S.Param1.call_reference = 5;
        S.Param1.endpoint_reference = C.Er;
        S.Param2 = Where(C.Er, z_Q2971Interface_4D5_network_protocol_incoming,
                         z_Q2971Interface_4EC_palertid);
      });
    EXPECT_EQ(Take(), C.Got) << C.Sig.Id.Name << " er " << C.Er;
  }
}

} // namespace
