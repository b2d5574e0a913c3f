// Call switching: a SETUP routed to the called party's trunk, refused
// without a route, and cleared by the checks with the cause of the first
// switched-on test purpose.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/q2971/netap/nap_fixture.h"

using namespace naptest;

namespace {

// A SETUP for Party with call reference 5 from CC1, the outgoing call
// control on trunk A.
void SendSetup(SDL_Integer Party) {
  FromPeer<yPDef_z_Q2971Interface_27_setup_ind>(
      CC1, ySigR_z_Q2971Interface_27_setup_ind, [&](auto &S) {
        S.Param1.call_reference = 5;
        S.Param1.endpoint_reference = 0;
        S.Param1.cdpn = Party;
        yDef_z_Q2971Interface_4H_location(&S.Param2);
        S.Param2.cr = 5;
        S.Param2.er = 0;
        S.Param2.locside = z_Q2971Interface_4D6_network_protocol_outgoing;
        S.Param2.sigid = z_Q2971Interface_4E0_setupid;
        S.Param2.trunknr = TrunkA;
      });
}

TEST_F(NetAPTest, ARoutedSetupGetsAnIncomingCallControlOnTheCalledTrunk) {
  struct Case {
    SDL_Integer Rpt;
    SDL_Boolean Ptmp;
  };
  for (const Case &C : {Case{TB, SDL_True}, Case{SB, SDL_False}}) {
    Restore();
    Announce(TrunkB, C.Rpt, CoordB);
    AnswerICC(CoordB, CC2);
    AddPartyToTrunk(2, TrunkB);
    Take();
    SendSetup(2);
    EXPECT_EQ(Take(), (Log{"CoordB: create_icc_req(5)", "CC1: call_proceeding_req((. 5, 0 .))",
                           "CC2: setup_req((. 5, 0, party2 .))"}));
    EXPECT_EQ(ACS(), (std::vector<yActiveCall>{yMake_z_Q2971Types_000051B_activecall(
                         PeerPId(CC2), PeerPId(CC1), 5, 0, TrunkA, TrunkB, C.Ptmp)}));
  }
}

TEST_F(NetAPTest, ASetupWithoutRouteOrWithoutCoordinationIsRefusedWithNo3) {
  Announce(TrunkB, TB, CoordB);
  AddPartyToTrunk(3, TrunkC); // trunk C was never announced
  Take();
  for (SDL_Integer Party : {1, 3}) {
    SendSetup(Party);
    EXPECT_EQ(Take(), (Log{"CC1: release_complete_req((. 5, no3 .))"})) << Party;
    EXPECT_TRUE(ACS().empty());
  }
}

// A test purpose switched on for the SETUP's location as the checks see it.
Entry On(SDL_Integer Ltp, SDL_Integer Locside = z_Q2971Interface_4D7_network_application) {
  Entry E{};
  yDef_z_Q2971Interface_4C_tpdbentry(&E);
  E.ltp = Ltp;
  E.loc.cr = 5;
  E.loc.er = 0;
  E.loc.locside = Locside;
  E.loc.sigid = z_Q2971Interface_4E0_setupid;
  E.loc.trunknr = TrunkA;
  E.bool_ = SDL_True;
  return E;
}

TEST_F(NetAPTest, TheFirstSwitchedOnTestPurposeOfASetupClearsItWithItsCause) {
  // LocalTestPurpose literals of the queries asked for a SETUP.
  enum : SDL_Integer {
    BackwardCellRate = 36,
    VPAssociated = 26,
    NoVPCIVCI = 27,
    IndicatedVPCIVCI = 28,
    QoS = 29,
    CellRate = 30,
    Unassigned = 31,
    NoRoute = 32,
    Changed = 33,
    Format = 34,
    NotAuthorized = 35,
    NotPresent = 25,
    NotAvailable = 24,
    NotImplemented = 23,
    Ressources = 22,
    VPCIVCIFailure = 21
  };
  struct Case {
    std::vector<Entry> TPs;
    SDL_Integer Party; // 2 has a route, 1 none
    std::string Cause; // empty: the call goes through
  };
  const Case Cases[] = {
      {{}, 2, ""},
      {{}, 1, "no3"},
      {{On(BackwardCellRate)}, 2, "no73"},
      {{On(NoVPCIVCI), On(BackwardCellRate)}, 2, "no73"},
      {{On(VPAssociated)}, 1, "no36"},
      {{On(NoVPCIVCI)}, 2, "no45"},
      {{On(IndicatedVPCIVCI)}, 2, "no35"},
      {{On(QoS)}, 2, "no49"},
      {{On(CellRate)}, 2, "no37"},
      {{On(Unassigned)}, 1, "no1"},
      {{On(NoRoute)}, 2, "no3"},
      {{On(Changed)}, 2, "no22"},
      {{On(Format)}, 2, "no28"},
      {{On(NotAuthorized)}, 2, "no57"},
      {{On(NotPresent)}, 2, "no58"},
      {{On(NotAvailable)}, 2, "no63"},
      {{On(NotImplemented)}, 2, "no65"},
      {{On(Ressources)}, 2, "no47"},
      {{On(Ressources), On(NotImplemented)}, 2, "no65"},
      // Never asked for a SETUP.
      {{On(VPCIVCIFailure)}, 2, ""},
      // Another side does not match; any side does.
      {{On(Ressources, z_Q2971Interface_4D4_network_protocol)}, 2, ""},
      {{On(Ressources, z_Q2971Interface_4D8_nolocation)}, 2, "no47"},
  };
  for (const Case &C : Cases) {
    Restore();
    Announce(TrunkB, TB, CoordB);
    AnswerICC(CoordB, CC2);
    AddPartyToTrunk(2, TrunkB);
    for (const Entry &E : C.TPs) AddTP(E);
    Take();
    Vars().outgen.sigid = z_Q2971Interface_4E9_restid;
    Vars().outgen.cause2 = 99;
    SendSetup(C.Party);
    const Log Got = Take();
    SCOPED_TRACE(std::to_string(C.TPs.size()) + " on, party " + std::to_string(C.Party));
    if (C.Cause.empty()) {
      EXPECT_EQ(Got.size(), 3U);
      EXPECT_EQ(ACS().size(), 1U);
    } else {
      EXPECT_EQ(Got, (Log{"CC1: release_complete_req((. 5, " + C.Cause + " .))"}));
      EXPECT_TRUE(ACS().empty());
      // The clearing writes the cause and the references, nothing else.
      EXPECT_EQ(Vars().outgen.sigid, z_Q2971Interface_4E9_restid);
      EXPECT_EQ(Vars().outgen.cause2, 99);
    }
  }
}

} // namespace

namespace {

TEST_F(NetAPTest, WhileAnIncomingCallControlIsAwaitedEverySignalWaits) {
  Announce(TrunkB, TB, CoordB);
  AnswerICC(CoordB, CC2);
  AddPartyToTrunk(2, TrunkB);
  Take();
  // Two SETUPs and a trunk request in a row: the second SETUP and the
  // request are taken after the first SETUP's call control has come.
  for (SDL_Integer Cr : {5, 6})
    FromPeer<yPDef_z_Q2971Interface_27_setup_ind>(
        CC1, ySigR_z_Q2971Interface_27_setup_ind,
        [&](auto &S) {
          S.Param1.call_reference = Cr;
          S.Param1.endpoint_reference = 0;
          S.Param1.cdpn = 2;
          yDef_z_Q2971Interface_4H_location(&S.Param2);
          S.Param2.cr = Cr;
          S.Param2.trunknr = TrunkA;
        },
        false);
  FromPeer<yPDef_z_Q2971Interface_2X_create_apocc_req>(
      CoordB, ySigR_z_Q2971Interface_2X_create_apocc_req, [](auto &S) { S.Param1 = 7; }, false);
  RunAll();
  EXPECT_EQ(Take(), (Log{"CoordB: create_icc_req(5)", "CC1: call_proceeding_req((. 5, 0 .))",
                         "CC2: setup_req((. 5, 0, party2 .))", "CoordB: create_icc_req(6)",
                         "CC1: call_proceeding_req((. 6, 0 .))",
                         "CC2: setup_req((. 6, 0, party2 .))", "CoordB: create_apocc_cnf(NetAP)"}));
  EXPECT_EQ(ACS().size(), 2U);
}

} // namespace
