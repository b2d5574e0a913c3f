// The access point's trunks, routing table, restarts and resets, seen from
// the doubles of the coordinations and call controls.
#include <gtest/gtest.h>

#include <vector>

#include "q2971/types/activecalls.h"
#include "q2971/types/netap.h"
#include "tests/q2971/netap/nap_fixture.h"

using namespace naptest;

namespace {

// The type and the PId of the announcing coordination go into two tables, ttr and ttp, both
// indexed by the trunk, and the trunk is appended to the list that Trunks() reads. The answer goes
// back to the announcer, and the process stays in Idle.
TEST_F(NetAPTest, AnnouncingATrunkRecordsItsTypeAndCoordinationAndAnswersIt) {
  Announce(TrunkB, SB, CoordB);
  EXPECT_EQ(Vars().ttr.A[TrunkB], SB);
  EXPECT_EQ(NameOf(Vars().ttp.A[TrunkB]), "CoordB");
  EXPECT_EQ(Trunks(), (std::vector<SDL_Integer>{TrunkB}));
  EXPECT_EQ(Take(), (Log{"CoordB: init_trunk_rsp"}));
  EXPECT_EQ(AccessPoint()->State, z_Q2971Types_00005_netap_pt_Idle);
}

// A second entry for party 2 overwrites trunk C with trunk A, so a party has one trunk at a time.
// Party 1 was never entered and reads NoTrunk, which is how a missing route shows. Changing the
// table sends no signal.
TEST_F(NetAPTest, TheRoutingTableKeepsTheLastTrunkOfAParty) {
  AddPartyToTrunk(2, TrunkC);
  AddPartyToTrunk(2, TrunkA);
  EXPECT_EQ(Vars().ptt.A[2], TrunkA);
  EXPECT_EQ(Vars().ptt.A[1], NoTrunk);
  EXPECT_EQ(Take(), Log{});
}

// The confirmation carries the access point's own PId, logged as NetAP. The 7 sent as parameter
// does not appear in it.
TEST_F(NetAPTest, ANewOutgoingCallControlGetsTheAccessPointAsPartner) {
  FromPeer<yPDef_z_Q2971Interface_2X_create_apocc_req>(
      CoordB, ySigR_z_Q2971Interface_2X_create_apocc_req, [](auto &S) { S.Param1 = 7; });
  EXPECT_EQ(Take(), (Log{"CoordB: create_apocc_cnf(NetAP)"}));
}

// In is the leg on InTrunk and Out the leg on OutTrunk, although the two trunks are passed in the
// opposite order to the legs. A negative peer index such as None gives a null PId, which stands
// for a leg that is gone.
yActiveCall Call(int In, int Out, SDL_Integer Cr, SDL_Integer Er, SDL_Integer OutTrunk,
                 SDL_Integer InTrunk, bool Ptmp = true) {
  return yMake_z_Q2971Types_000051B_activecall(In < 0 ? xSysD.NullPId : PeerPId(In),
                                               Out < 0 ? xSysD.NullPId : PeerPId(Out), Cr, Er,
                                               OutTrunk, InTrunk, Ptmp);
}
constexpr int None = -1;

// yDef_z_Q2971Interface_4H_location fills the whole location with defaults, so it has to run
// before trunknr is set; the other way round the trunk would be lost and the restart would name no
// particular trunk of the case.
void SendRestartInd(int From, SDL_Integer Trunk) {
  FromPeer<yPDef_z_Q2971Interface_2G_restart_ind>(From, ySigR_z_Q2971Interface_2G_restart_ind,
                                                  [&](auto &S) {
                                                    S.Param1.call_reference = 0;
                                                    yDef_z_Q2971Interface_4H_location(&S.Param2);
                                                    S.Param2.trunknr = Trunk;
                                                  });
}

// The first reset finds no announcement and sends nothing. Later trunk A is announced twice, and
// CoordA gets two reset_calls around the one for CoordB: the list of announcements keeps
// duplicates and their order, and the reset walks it entry by entry. The Take() in between drops
// the init_trunk_rsp answers so that they don't mix with the resets.
TEST_F(NetAPTest, ResetCallsGoesToEveryAnnouncementInOrderAndEmptiesTheTable) {
  ResetCalls();
  EXPECT_EQ(Take(), Log{});
  Announce(TrunkA, TB, CoordA);
  Announce(TrunkB, TB, CoordB);
  Announce(TrunkA, TB, CoordA);
  Take();
  SetACS({Call(CC1, CC2, 5, 1, TrunkA, TrunkB)});
  ResetCalls();
  EXPECT_EQ(Take(), (Log{"CoordA: reset_calls", "CoordB: reset_calls", "CoordA: reset_calls"}));
  EXPECT_TRUE(ACS().empty());
}

// The restart takes two steps: the coordination is asked to create a restart process, and
// restart_req follows once that is confirmed. Being back in Idle at the end shows that the
// confirmation was taken and the wait was left.
TEST_F(NetAPTest, ARestartAskedForByTheEnvironmentWaitsForTheRestartProcess) {
  Announce(TrunkA, TB, CoordA);
  Take();
  RestartReq(TrunkA);
  EXPECT_EQ(Take(), (Log{"CoordA: create_restart_req", "CoordA: restart_req((. 0 .))"}));
  EXPECT_EQ(AccessPoint()->State, z_Q2971Types_00005_netap_pt_Idle);
}

// The restart request is output first and nothing runs until RunAll, so the other two signals are
// already queued when the access point enters its wait. Their answers must come after restart_req
// and in the order in which they were sent, which shows that the wait keeps them instead of
// discarding them.
TEST_F(NetAPTest, SignalsThatArriveDuringTheRestartWaitAreTakenAfterIt) {
  Announce(TrunkA, TB, CoordA);
  Take();
  auto *R = xGetSignalOf<yPDef_z_Q2971Interface_37_netapp_restart_req>(
      &ySigR_z_Q2971Interface_37_netapp_restart_req, xSysD.NoReceiver, xSysD.EnvPId);
  R->Param1 = TrunkA;
  xOutput(R);
  FromPeer<yPDef_z_Q2971Interface_2X_create_apocc_req>(
      CoordB, ySigR_z_Q2971Interface_2X_create_apocc_req, [](auto &S) { S.Param1 = 3; }, false);
  // A SETUP without route, refused once the wait is over.
  FromPeer<yPDef_z_Q2971Interface_27_setup_ind>(
      CC1, ySigR_z_Q2971Interface_27_setup_ind,
      [](auto &S) {
        // Call reference 4 reappears in the expected release. No route has been entered for party
        // 1, so the cause is no3.
        S.Param1.call_reference = 4;
        S.Param1.endpoint_reference = 0;
        S.Param1.cdpn = 1;
        yDef_z_Q2971Interface_4H_location(&S.Param2);
        S.Param2.cr = 4;
      },
      false);
  RunAll();
  EXPECT_EQ(Take(),
            (Log{"CoordA: create_restart_req", "CoordA: restart_req((. 0 .))",
                 "CoordB: create_apocc_cnf(NetAP)", "CC1: release_complete_req((. 4, no3 .))"}));
}

// Trunk C has no coordination to ask, so no create_restart_req may go out and the wait must not be
// entered: no confirmation would ever end it. The request sent afterwards proves that the process
// still takes signals.
TEST_F(NetAPTest, ARestartOfATrunkNeverAnnouncedIsRefusedAndNothingIsSent) {
  RestartReq(TrunkC);
  EXPECT_EQ(Take(), Log{});
  EXPECT_EQ(AccessPoint()->State, z_Q2971Types_00005_netap_pt_Idle);
  // The access point goes on switching.
  FromPeer<yPDef_z_Q2971Interface_2X_create_apocc_req>(
      CoordB, ySigR_z_Q2971Interface_2X_create_apocc_req, [](auto &S) { S.Param1 = 3; });
  EXPECT_EQ(Take(), (Log{"CoordB: create_apocc_cnf(NetAP)"}));
}

TEST_F(NetAPTest, ARestartConfirmationOutsideTheWaitIsConsumedSilently) {
  FromPeer<yPDef_z_Q2971Interface_35_create_restart_cnf>(
      CoordA, ySigR_z_Q2971Interface_35_create_restart_cnf,
      [](auto &S) { S.Param1 = PeerPId(CoordA); });
  EXPECT_EQ(Take(), Log{});
  EXPECT_EQ(AccessPoint()->State, z_Q2971Types_00005_netap_pt_Idle);
}

// Each row gives the table before, the expected log in order, and the table after. In the second
// row call 5 has its In leg on trunk A, so its partner CC2 is released and In becomes null; call 9
// has its Out leg there, so CC4 is released and Out becomes null. The coordination is told first
// and the sender CC3 is acknowledged last. An entry is dropped once both its legs are null, as for
// call 6 in the third row.
TEST_F(NetAPTest, ARestartFromTheUserReleasesTheOtherLegsOfItsCalls) {
  struct Case {
    const char *What;
    std::vector<yActiveCall> Before;
    Log Got;
    std::vector<yActiveCall> After;
  };
  const Case Cases[] = {
      {"no call on the trunk",
       {Call(CC1, CC2, 4, 1, TrunkB, TrunkC)},
       {"CoordA: reset_calls", "CC3: restart_acknowledge_req((. 0 .))"},
       {Call(CC1, CC2, 4, 1, TrunkB, TrunkC)}},
      {"two calls with legs on trunk A, one each way",
       {Call(CC1, CC2, 5, 1, TrunkB, TrunkA), Call(CC4, CC1, 9, 1, TrunkA, TrunkB)},
       {"CoordA: reset_calls", "CC2: release_req((. 5, -1, no41 .))",
        "CC4: release_req((. 9, -1, no41 .))", "CC3: restart_acknowledge_req((. 0 .))"},
       {Call(None, CC2, 5, 1, TrunkB, TrunkA), Call(CC4, None, 9, 1, TrunkA, TrunkB)}},
      {"a partner leg already gone is not released, and its entry goes",
       {Call(CC1, None, 6, 1, TrunkB, TrunkA), Call(CC2, CC3, 7, 1, TrunkB, TrunkA)},
       {"CoordA: reset_calls", "CC3: release_req((. 7, -1, no41 .))",
        "CC3: restart_acknowledge_req((. 0 .))"},
       {Call(None, CC3, 7, 1, TrunkB, TrunkA)}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    // Every row starts from a restored access point, since the announcement and the table of the
    // row before would otherwise change its log.
    Restore();
    Announce(TrunkA, TB, CoordA);
    Take();
    SetACS(C.Before);
    SendRestartInd(CC3, TrunkA);
    EXPECT_EQ(Take(), C.Got);
    EXPECT_EQ(ACS(), C.After);
  }
}

// Entries are picked by their OutTrunk alone. Calls 5 and 7 leave on trunk B and lose the flag;
// call 6 has trunk B as its InTrunk and keeps it. Neither call reference nor endpoint reference
// matters, and CoordB gets no answer.
TEST_F(NetAPTest, ATrunkWithoutPointToMultipointChangesTheCallsItCarriesOut) {
  SetACS({Call(CC1, CC2, 5, 1, TrunkB, TrunkA), Call(CC3, CC4, 6, 1, TrunkA, TrunkB),
          Call(CC1, CC2, 7, 2, TrunkB, TrunkC)});
  FromPeer<yPDef_z_Q2971Interface_2T_trunk_understands_no_ptmp>(
      CoordB, ySigR_z_Q2971Interface_2T_trunk_understands_no_ptmp,
      [](auto &S) { S.Param1 = TrunkB; });
  EXPECT_EQ(ACS(), (std::vector<yActiveCall>{Call(CC1, CC2, 5, 1, TrunkB, TrunkA, false),
                                             Call(CC3, CC4, 6, 1, TrunkA, TrunkB),
                                             Call(CC1, CC2, 7, 2, TrunkB, TrunkC, false)}));
  EXPECT_EQ(Vars().ttr.A[TrunkB], TB);
  EXPECT_EQ(Take(), Log{});
}

// delete_icc_req matches call reference and InTrunk together: of the two entries of call 5 the one
// on trunk A loses its In leg, while the one on trunk C and call 8 on trunk A stay. delete_occ_req
// carries just the call reference, so it clears the Out leg of both entries of call 5; the first
// then has no leg left and disappears.
TEST_F(NetAPTest, TheEndOfACallControlTakesItsLegOutOfTheTable) {
  SetACS({Call(CC1, CC2, 5, 1, TrunkB, TrunkA), Call(CC3, CC4, 5, 2, TrunkB, TrunkC),
          Call(CC1, None, 8, 1, TrunkB, TrunkA)});
  FromPeer<yPDef_z_Q2971Interface_31_delete_icc_req>(
      CoordA, ySigR_z_Q2971Interface_31_delete_icc_req, [](auto &S) {
        S.Param1 = 5;
        S.Param2 = TrunkA;
      });
  EXPECT_EQ(ACS(), (std::vector<yActiveCall>{Call(None, CC2, 5, 1, TrunkB, TrunkA),
                                             Call(CC3, CC4, 5, 2, TrunkB, TrunkC),
                                             Call(CC1, None, 8, 1, TrunkB, TrunkA)}));
  FromPeer<yPDef_z_Q2971Interface_32_delete_occ_req>(
      CoordB, ySigR_z_Q2971Interface_32_delete_occ_req, [](auto &S) { S.Param1 = 5; });
  EXPECT_EQ(ACS(), (std::vector<yActiveCall>{Call(CC3, None, 5, 2, TrunkB, TrunkC),
                                             Call(CC1, None, 8, 1, TrunkB, TrunkA)}));
  EXPECT_EQ(Take(), Log{});
}

} // namespace
