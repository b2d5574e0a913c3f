// The network access point relaying calls between trunks: call controls,
// party controls and coordinations are doubles driven by the test; the
// users' messages pass through the coder on their way in, and what the
// access point gives out is read as octets.
#include "tests/q2931/packages/accesspoints/ap_system.h"

namespace {

using Names_ = std::vector<std::string>;

// A message as a user codes it (its own call reference flag), decoded on
// the network side: the calling user's flag false arrives as true, the
// called user's flag true (it answers a call it did not originate) as
// false.
std::shared_ptr<HeldMsg> FromUser(z_AppQ2931ss_00_messagetype Type, bool UserFlag, int CRValue,
                                  int ERValue = -1) {
  Message M(Type);
  M.M.callReference = CR(UserFlag, CRValue);
  if (ERValue >= 0) SetER(M.M, UserFlag, ERValue);
  return ThroughWire(M.M);
}

} // namespace

// The first call routed by add_party_to_trunk: new references {false, 1}
// on the incoming leg, CALL PROCEEDING to the calling side before the
// SETUP to the called side; the second call gets {false, 2}.
TEST_F(NetAPTest, RoutedCallsGetNewReferencesAndCallProceedingFirst) {
  Route("2", 2);
  SDL_PId Leg = NewPeer(); // both legs' call controls, so that one port shows the order
  auto Setup = CallingSetup(5, 0, "2");
  SendInd(ySigR_z_AppQ2931ssInterface_1B_setup_ind, Leg, AP, Loc(yOutSide, 1), Setup->M);
  RunReady();
  std::vector<Received> Asked = Take(Coord[2]);
  ASSERT_EQ(Names(Asked), Names_{"create_icc_req"});
  EXPECT_TRUE(SameCR(Asked[0].CR, CR(false, 1)));
  EXPECT_TRUE(Take(Leg).empty()); // nothing before the incoming call control exists
  SendPId(ySigR_z_AppQ2931ssInterface_0G_create_icc_cnf, Coord[2], AP, Leg);
  RunReady();

  std::vector<Received> Out = Take(Leg);
  ASSERT_EQ(Names(Out), (Names_{"call_proceeding_req", "setup_req"}));
  const Msg &Proceeding = Out[0].M();
  EXPECT_EQ(Proceeding.msgType, z_AppQ2931ss_0001_callproceedingmsgid);
  EXPECT_TRUE(SameCR(Proceeding.callReference, Setup->M.callReference));
  EXPECT_TRUE(SameER(Proceeding.ies.endpointReference, Setup->M.ies.endpointReference));
  std::vector<int> Octs = WireOctets(Proceeding);
  EXPECT_EQ(std::vector<int>(Octs.begin() + 2, Octs.begin() + 6),
            (std::vector<int>{0x80, 0x00, 0x05, 0x02})); // flag, value 5, CALL PROCEEDING
  EXPECT_EQ(Proceeding.ies.connectionIdentifier.vPCI, 17);
  EXPECT_EQ(Proceeding.ies.connectionIdentifier.vCI, 17);
  // VPCI 17; the coder writes a VCI below 32, which Q.2931 reserves, as 32.
  EXPECT_EQ(ElementOf(Octs, 0x5a), (std::vector<int>{0x88, 0x00, 0x11, 0x00, 0x20}));

  const Msg &Offered = Out[1].M();
  EXPECT_EQ(Offered.msgType, z_AppQ2931ss_0002_setupmsgid);
  EXPECT_TRUE(SameCR(Offered.callReference, CR(false, 1)));
  EXPECT_TRUE(Offered.ies.endpointReferencePresent);
  EXPECT_TRUE(SameER(Offered.ies.endpointReference, ER(false, 1)));
  EXPECT_EQ(ElementOf(WireOctets(Offered), 0x70), ElementOf(WireOctets(Setup->M), 0x70));
  EXPECT_EQ(yLength_z_Q2931ssTypes_00170W_activecallstring(V()->acs), 1);

  SDL_PId Occ2 = NewPeer();
  SDL_PId Icc2 = Call(Occ2, 3, CallingSetup(9, 0, "2")->M, 2);
  Out = Take(Icc2);
  ASSERT_EQ(Names(Out), Names_{"setup_req"});
  EXPECT_TRUE(SameCR(Out[0].M().callReference, CR(false, 2)));
  EXPECT_TRUE(SameER(Out[0].M().ies.endpointReference, ER(false, 2)));
  EXPECT_EQ(Names(Take(Occ2)), Names_{"call_proceeding_req"});
}

// Refused SETUPs are answered with RELEASE COMPLETE, cause 3, and draw no
// reference: the called number "9"; a number that routes to a trunk
// without a coordination (every number until it is routed goes to trunk
// 0); a coordination that refuses the incoming call. The access point goes
// on with the next call.
TEST_F(NetAPTest, RefusedSetupsAreReleasedWithCauseThree) {
  struct Case {
    const char *Name;
    const char *Digits;
    bool CoordinationRefuses;
  };
  const Case Cases[] = {{"digits 9", "9", false},
                        {"never routed: trunk 0", "4711", false},
                        {"coordination refuses", "2", true}};
  Route("2", 2);
  int Drawn = 0;
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    SDL_PId Occ = NewPeer();
    auto Setup = CallingSetup(7, 0, C.Digits);
    SendInd(ySigR_z_AppQ2931ssInterface_1B_setup_ind, Occ, AP, Loc(yOutSide, 1), Setup->M);
    RunReady();
    if (C.CoordinationRefuses) {
      ASSERT_EQ(Names(Take(Coord[2])), Names_{"create_icc_req"});
      ++Drawn;
      Send(ySigR_z_AppQ2931ssInterface_0H_create_icc_rej, Coord[2], AP);
      RunReady();
    }
    std::vector<Received> Out = Take(Occ);
    ASSERT_EQ(Names(Out), Names_{"release_complete_req"});
    EXPECT_EQ(Out[0].M().msgType, z_AppQ2931ss_0008_releasecompletemsgid);
    EXPECT_TRUE(SameCR(Out[0].M().callReference, Setup->M.callReference));
    EXPECT_EQ(CauseOctet(WireOctets(Out[0].M())), 3);
    EXPECT_EQ(StateOf(AP), z_Q2931ssTypes_0017_netap_pt_Idle);
    EXPECT_EQ(yLength_z_Q2931ssTypes_00170W_activecallstring(V()->acs), 0);
  }
  for (int T = 1; T <= 3; ++T) EXPECT_TRUE(Take(Coord[T]).empty());
  // The digits 9 drew nothing; the never-routed number and the refused
  // call each drew a call reference before the coordination was asked.
  SDL_PId Occ = NewPeer();
  SDL_PId Icc = Call(Occ, 1, CallingSetup(8, 0, "2")->M, 2);
  std::vector<Received> Out = Take(Icc);
  ASSERT_EQ(Names(Out), Names_{"setup_req"});
  EXPECT_EQ(Out[0].M().callReference.cRValue, Drawn + 2);
}

// ALERTING and CONNECT of the called side are relayed by the state of the
// calling side's call, which the access point asks its call control.
TEST_F(NetAPTest, AlertingAndConnectFollowTheCallingSidesCallState) {
  struct Case {
    bool Connect;
    z_AppQ2931ss_0Y_callstate State;
    Names_ ToCalling; // what the calling side's call control gets
  };
  const Case Cases[] = {
      {false, z_AppQ2931ss_0Y3_outgoingcallproceeding, {"alerting_req"}},
      {false, z_AppQ2931ss_0Y4_calldelivered, {"party_alerting_req"}},
      {false, z_AppQ2931ss_0Y9_activestate, {"party_alerting_req"}},
      {false, z_AppQ2931ss_0Y0_nullstate, {}},
      {true, z_AppQ2931ss_0Y3_outgoingcallproceeding, {"connect_req"}},
      {true, z_AppQ2931ss_0Y4_calldelivered, {"connect_req"}},
      {true, z_AppQ2931ss_0Y9_activestate, {"add_party_acknowledge_req"}},
      {true, z_AppQ2931ss_0Y0_nullstate, {}},
  };
  Route("2", 2);
  int Call_ = 0;
  for (const Case &C : Cases) {
    SCOPED_TRACE(testing::Message() << (C.Connect ? "CONNECT" : "ALERTING") << " in " << C.State);
    SDL_PId Occ = NewPeer();
    auto Setup = CallingSetup(20 + Call_, 3, "2");
    SDL_PId Icc = Call(Occ, 1, Setup->M, 2);
    ++Call_;
    Take(Occ);
    Take(Icc);
    // The called user's answer, with a connection identifier that only a
    // relay of the whole message passes on.
    Message A(C.Connect ? z_AppQ2931ss_0003_connectmsgid : z_AppQ2931ss_0000_alertingmsgid);
    A.M.callReference = CR(true, Call_);
    SetER(A.M, true, Call_);
    SetConnection(A.M, z_AppQ2931ss_1C1_explicitvpciindication, z_AppQ2931ss_1D0_exclusivevci, 40,
                  41);
    auto Answer = ThroughWire(A.M);
    SendInd(C.Connect ? ySigR_z_AppQ2931ssInterface_1E_connect_ind
                      : ySigR_z_AppQ2931ssInterface_1D_alerting_ind,
            Icc, AP, Loc(yInSide, 2), Answer->M);
    RunReady();
    if (C.Connect) {
      std::vector<Received> Ack = Take(Icc);
      ASSERT_EQ(Names(Ack), Names_{"connect_acknowledge_req"});
      EXPECT_TRUE(SameCR(Ack[0].M().callReference, Answer->M.callReference));
    }
    std::vector<Received> Asked = Take(Occ);
    ASSERT_EQ(Names(Asked), Names_{"pCALL_whatLinkState"});
    ReplyInt(ySigR_pREPLY_z_Q2931ssTypes_0T_whatlinkstate, Occ, AP, C.State);
    RunReady();
    std::vector<Received> Out = Take(Occ);
    ASSERT_EQ(Names(Out), C.ToCalling);
    if (Out.empty()) continue;
    const Msg &R = Out[0].M();
    EXPECT_TRUE(SameCR(R.callReference, Setup->M.callReference));
    EXPECT_TRUE(SameER(R.ies.endpointReference, Setup->M.ies.endpointReference));
    const bool Relayed = C.ToCalling[0] == "alerting_req" || C.ToCalling[0] == "connect_req";
    EXPECT_EQ(ElementOf(WireOctets(R), 0x5a).size(), Relayed ? 5u : 0u);
  }
}

// A second party that the calling side adds on the same trunk joins the
// incoming call; the parties' answers, NOTIFY both ways, and the clearing
// of the party and of the call go to the right leg.
TEST_F(NetAPTest, PartiesNotifyAndClearingTakeTheRightLeg) {
  Route("2", 2);
  auto [Occ, Icc, Setup] = Establish(30);
  const z_AppQ2931ss_01_callreference OutCR = Setup->M.callReference;

  // ADD PARTY: routed like the call to trunk 2, where the incoming call is.
  auto AddIn = CallingAddParty(30, 1, "2");
  SendInd(ySigR_z_AppQ2931ssInterface_1M_add_party_ind, Occ, AP, Loc(yOutSide, 1), AddIn->M);
  RunReady();
  std::vector<Received> Out = Take(Icc);
  ASSERT_EQ(Names(Out), Names_{"add_party_req"});
  EXPECT_TRUE(SameCR(Out[0].M().callReference, CR(false, 1)));
  EXPECT_TRUE(SameER(Out[0].M().ies.endpointReference, ER(false, 2)));
  EXPECT_TRUE(Take(Coord[2]).empty()); // no new incoming call

  // The called side's answers for party 2 reach the calling side's party.
  for (auto *Sig : {&ySigR_z_AppQ2931ssInterface_1P_party_alerting_ind,
                    &ySigR_z_AppQ2931ssInterface_1O_add_party_acknowledge_ind}) {
    auto Ans = FromUser(Sig == &ySigR_z_AppQ2931ssInterface_1P_party_alerting_ind
                            ? z_AppQ2931ss_000I_partyalertingmsgid
                            : z_AppQ2931ss_000E_addpartyacknowledgemsgid,
                        true, 1, 2);
    SendInd(*Sig, Icc, AP, Loc(yInSide, 2), Ans->M);
    RunReady();
    Out = Take(Occ);
    ASSERT_EQ(Out.size(), 1u);
    EXPECT_TRUE(SameCR(Out[0].M().callReference, OutCR));
    EXPECT_TRUE(SameER(Out[0].M().ies.endpointReference, AddIn->M.ies.endpointReference));
  }
  EXPECT_TRUE(Take(Icc).empty());

  // NOTIFY from the calling side for party 1 goes to the incoming leg with
  // its references; from the called side for party 2 back to the calling
  // side's.
  Message N(z_AppQ2931ss_000A_notifymsgid);
  N.M.callReference = CR(false, 30);
  SetER(N.M, false, 0);
  SetNotification(N.M, {0x09});
  auto NotifyIn = ThroughWire(N.M);
  SendInd(ySigR_z_AppQ2931ssInterface_1S_notify_ind, Occ, AP, Loc(yOutSide, 1), NotifyIn->M);
  RunReady();
  Out = Take(Icc);
  ASSERT_EQ(Names(Out), Names_{"notify_req"});
  EXPECT_TRUE(SameCR(Out[0].M().callReference, CR(false, 1)));
  EXPECT_TRUE(SameER(Out[0].M().ies.endpointReference, ER(false, 1)));
  EXPECT_EQ(ElementOf(WireOctets(Out[0].M()), 0x27), (std::vector<int>{0x09}));
  auto NotifyBack = FromUser(z_AppQ2931ss_000A_notifymsgid, true, 1, 2);
  SendInd(ySigR_z_AppQ2931ssInterface_1S_notify_ind, Icc, AP, Loc(yInSide, 2), NotifyBack->M);
  RunReady();
  Out = Take(Occ);
  ASSERT_EQ(Names(Out), Names_{"notify_req"});
  EXPECT_TRUE(SameCR(Out[0].M().callReference, OutCR));
  EXPECT_TRUE(SameER(Out[0].M().ies.endpointReference, AddIn->M.ies.endpointReference));

  // DROP PARTY of party 2 from the calling side: acknowledged there; the
  // incoming call keeps another party, so party 2 is dropped on it.
  Message D(z_AppQ2931ss_000G_droppartymsgid);
  D.M.callReference = CR(false, 30);
  SetER(D.M, false, 1);
  AddCause(D.M, 0, 16);
  auto DropIn = ThroughWire(D.M);
  SendInd(ySigR_z_AppQ2931ssInterface_1Q_drop_party_ind, Occ, AP, Loc(yOutSide, 1), DropIn->M);
  RunReady();
  Out = Take(Occ);
  ASSERT_EQ(Names(Out), Names_{"drop_party_acknowledge_req"});
  EXPECT_EQ(CauseOctet(WireOctets(Out[0].M())), 16);
  Out = Take(Icc);
  ASSERT_EQ(Names(Out), Names_{"pCALL_otherPartyActive"});
  EXPECT_TRUE(SameER(Out[0].ER, ER(false, 2)));
  ReplyInt(ySigR_pREPLY_z_Q2931ssTypes_0U_otherpartyactive, Icc, AP, SDL_True);
  RunReady();
  ASSERT_EQ(Names(Take(Icc)), Names_{"pCALL_whatPartyStateOfLink"});
  ReplyInt(ySigR_pREPLY_z_Q2931ssTypes_0W_whatpartystateoflink, Icc, AP,
           z_AppQ2931ss_1G5_activepartystate);
  RunReady();
  Out = Take(Icc);
  ASSERT_EQ(Names(Out), Names_{"drop_party_req"});
  EXPECT_TRUE(SameCR(Out[0].M().callReference, CR(false, 1)));
  EXPECT_TRUE(SameER(Out[0].M().ies.endpointReference, ER(false, 2)));
  EXPECT_EQ(CauseOctet(WireOctets(Out[0].M())), 16);
  EXPECT_TRUE(Take(Occ).empty());

  // RELEASE from the calling side: RELEASE COMPLETE back to it, RELEASE
  // with the incoming call reference to the called side.
  Message Rel(z_AppQ2931ss_0006_releasemsgid);
  Rel.M.callReference = CR(false, 30);
  AddCause(Rel.M, 0, 31);
  auto RelIn = ThroughWire(Rel.M);
  SendInd(ySigR_z_AppQ2931ssInterface_1G_release_ind, Occ, AP, Loc(yOutSide, 1), RelIn->M);
  RunReady();
  Out = Take(Occ);
  ASSERT_EQ(Names(Out), Names_{"release_complete_req"});
  EXPECT_TRUE(SameCR(Out[0].M().callReference, OutCR));
  EXPECT_EQ(CauseOctet(WireOctets(Out[0].M())), 31);
  Out = Take(Icc);
  ASSERT_EQ(Names(Out), Names_{"release_req"});
  EXPECT_TRUE(SameCR(Out[0].M().callReference, CR(false, 1)));
  EXPECT_EQ(CauseOctet(WireOctets(Out[0].M())), 31);
}

// A FACILITY of no call (the dummy call reference) goes to the
// coordination of the trunk its called number routes to.
TEST_F(NetAPTest, FacilityOfNoCallGoesToTheRoutedTrunksCoordination) {
  Route("3", 3);
  SDL_PId Sender = NewPeer();
  Message F(z_AppQ2931ss_0009_facilitymsgid);
  F.M.callReference = CR(false, yDummyCRValue);
  SetCalled(F.M, z_AppQ2931ss_0Z1_internationalnumber, z_AppQ2931ss_101_isdnnumberingplane164,
            Digits("3"));
  AddFacility(F.M, {0x91, 0xa1, 0x03, 0x02, 0x01, 0x01});
  auto In = ThroughWire(F.M);
  SendInd(ySigR_z_AppQ2931ssInterface_1X_facility_ind, Sender, AP, Loc(yInSide, 1), In->M);
  RunReady();
  std::vector<Received> Out = Take(Coord[3]);
  ASSERT_EQ(Names(Out), Names_{"facility_req"});
  EXPECT_EQ(Out[0].M().callReference.cRFlag, SDL_False);
  EXPECT_EQ(Out[0].M().callReference.cRValue, yDummyCRValue);
  EXPECT_TRUE(Take(Sender).empty());
}

// Signals that arrive while the access point waits for the coordination's
// answer are handled afterwards, in their order.
TEST_F(NetAPTest, SignalsWaitWhileTheIncomingCallControlIsCreated) {
  Route("2", 2);
  SDL_PId Occ = NewPeer();
  SendInd(ySigR_z_AppQ2931ssInterface_1B_setup_ind, Occ, AP, Loc(yOutSide, 1),
          CallingSetup(40, 0, "2")->M);
  RunReady();
  ASSERT_EQ(Names(Take(Coord[2])), Names_{"create_icc_req"});
  SDL_PId Other = NewPeer();
  {
    auto *S = xGetSignalOf<yPDef_z_AppQ2931ssInterface_0D_create_apocc_req>(
        &ySigR_z_AppQ2931ssInterface_0D_create_apocc_req, AP, Other);
    S->Param1 = CR(false, 3);
    xOutput(S);
  }
  RunReady();
  EXPECT_TRUE(Take(Other).empty());
  SDL_PId Icc = NewPeer();
  SendPId(ySigR_z_AppQ2931ssInterface_0G_create_icc_cnf, Coord[2], AP, Icc);
  RunReady();
  EXPECT_EQ(Names(Take(Occ)), Names_{"call_proceeding_req"});
  EXPECT_EQ(Names(Take(Icc)), Names_{"setup_req"});
  std::vector<Received> Cnf = Take(Other);
  ASSERT_EQ(Names(Cnf), Names_{"create_apocc_cnf"});
  EXPECT_TRUE(xEq_SDL_PId(&Cnf[0].PId, &AP));
}

// DISPLAY "DROP_ALL_PARTIES" releases every call control of the call table
// with cause 41 and leaves the table as it is; another text does nothing.
TEST_F(NetAPTest, DisplayDropAllPartiesReleasesBothLegs) {
  Route("2", 2);
  auto [Occ, Icc, Setup] = Establish(50);
  SendText(ySigR_z_AppQ2931ssInterface_0C_display, xSysD.EnvPId, AP, "drop_all_parties");
  RunReady();
  EXPECT_TRUE(Take(Occ).empty());
  SendText(ySigR_z_AppQ2931ssInterface_0C_display, xSysD.EnvPId, AP, "DROP_ALL_PARTIES");
  RunReady();
  std::vector<Received> ToIcc = Take(Icc), ToOcc = Take(Occ);
  ASSERT_EQ(Names(ToIcc), Names_{"release_req"});
  ASSERT_EQ(Names(ToOcc), Names_{"release_req"});
  EXPECT_TRUE(SameCR(ToIcc[0].M().callReference, CR(false, 1)));
  EXPECT_TRUE(SameCR(ToOcc[0].M().callReference, Setup->M.callReference));
  EXPECT_EQ(CauseOctet(WireOctets(ToOcc[0].M())), 41);
  EXPECT_EQ(yLength_z_Q2931ssTypes_00170W_activecallstring(V()->acs), 1);
}

// Before init_trunks_done a SETUP waits in the input port; a RESTART of a
// trunk without calls is acknowledged with its restart indicator and
// connection identifier.
TEST_F(AccessPointTest, NetAPSavesCallsUntilItsTrunksAreInitialised) {
  SDL_PId AP = Start(yPrsR_NetAP, ySigR_NetAP);
  SDL_PId Nem = StartNem(), Coord = NewPeer(), Occ = NewPeer();
  SendInit(ySigR_z_AdmAppQ2931ssInterface_0_init_appq2931ss_req, Nem, AP, 1,
           z_AdmQ2931ss_00_tbrefpoint, Coord);
  RunReady();
  Message S(z_AppQ2931ss_0002_setupmsgid);
  S.M.callReference = CR(false, 3);
  SetER(S.M, false, 0);
  SetCalled(S.M, z_AppQ2931ss_0Z1_internationalnumber, z_AppQ2931ss_101_isdnnumberingplane164,
            Digits("9"));
  auto Setup = ThroughWire(S.M);
  SendInd(ySigR_z_AppQ2931ssInterface_1B_setup_ind, Occ, AP, Loc(yOutSide, 1), Setup->M);
  RunReady();
  EXPECT_EQ(Port(AP), Names_{"setup_ind"});
  EXPECT_TRUE(Take(Occ).empty());
  Send(ySigR_z_AdmAppQ2931ssInterface_5_init_trunks_done, Nem, AP);
  RunReady();
  EXPECT_EQ(Names(Take(Occ)), Names_{"release_complete_req"});

  Message R(z_AppQ2931ss_0005_restartmsgid);
  R.M.callReference = CR(false, 0);
  SetRestart(R.M, z_AppQ2931ss_1N0_indicatedvc);
  SetConnection(R.M, z_AppQ2931ss_1C1_explicitvpciindication, z_AppQ2931ss_1D0_exclusivevci, 3, 40);
  auto Restart = ThroughWire(R.M);
  SDL_PId IORestart = NewPeer();
  SendInd(ySigR_z_AppQ2931ssInterface_1K_restart_ind, IORestart, AP, Loc(yOutSide, 1), Restart->M);
  RunReady();
  std::vector<Received> Out = Take(IORestart);
  ASSERT_EQ(Names(Out), Names_{"restart_acknowledge_req"});
  EXPECT_EQ(Out[0].M().msgType, z_AppQ2931ss_0007_restartacknowledgemsgid);
  EXPECT_EQ(Out[0].M().ies.restartIndicator, Restart->M.ies.restartIndicator);
  EXPECT_EQ(ElementOf(WireOctets(Out[0].M()), 0x5a), ElementOf(WireOctets(Restart->M), 0x5a));
  EXPECT_TRUE(Take(Coord).empty());
}

// A party for a trunk on which the call has no incoming call yet is offered
// there as a new call, built from the stored SETUP. When that call is
// refused, the calling side's call keeps its first party: the refused one
// is rejected (it was still being added) with the called side's cause;
// when the call's only party goes, the calling side's call is released.
TEST_F(NetAPTest, PartyOnAnotherTrunkIsANewCallAndItsRefusalRejectsTheParty) {
  Route("2", 2);
  Route("3", 3);
  auto [Occ, Icc, Setup] = Establish(60);

  auto AddIn = CallingAddParty(60, 1, "3");
  SendInd(ySigR_z_AppQ2931ssInterface_1M_add_party_ind, Occ, AP, Loc(yOutSide, 1), AddIn->M);
  RunReady();
  std::vector<Received> Asked = Take(Coord[3]);
  ASSERT_EQ(Names(Asked), Names_{"create_icc_req"});
  EXPECT_TRUE(SameCR(Asked[0].CR, CR(false, 2)));
  SDL_PId Icc3 = NewPeer();
  SendPId(ySigR_z_AppQ2931ssInterface_0G_create_icc_cnf, Coord[3], AP, Icc3);
  RunReady();
  std::vector<Received> Out = Take(Icc3);
  ASSERT_EQ(Names(Out), Names_{"setup_req"});
  const Msg &Offered = Out[0].M();
  EXPECT_EQ(Offered.msgType, z_AppQ2931ss_0002_setupmsgid);
  EXPECT_TRUE(SameCR(Offered.callReference, CR(false, 2)));
  EXPECT_TRUE(SameER(Offered.ies.endpointReference, ER(false, 2)));
  std::vector<int> Octs = WireOctets(Offered);
  EXPECT_EQ(ElementOf(Octs, 0x70), (std::vector<int>{0x91, '3'}));
  EXPECT_EQ(ElementOf(Octs, 0x5e), ElementOf(WireOctets(Setup->M), 0x5e)); // bearer of the call
  EXPECT_EQ(yLength_z_Q2931ssTypes_00170W_activecallstring(V()->acs), 2);

  // The new call is refused: RELEASE COMPLETE, cause 21.
  Message RC(z_AppQ2931ss_0008_releasecompletemsgid);
  RC.M.callReference = CR(true, 2);
  AddCause(RC.M, 0, 21);
  auto Refusal = ThroughWire(RC.M);
  SendInd(ySigR_z_AppQ2931ssInterface_1H_release_complete_ind, Icc3, AP, Loc(yInSide, 3),
          Refusal->M);
  RunReady();
  Out = Take(Occ);
  ASSERT_EQ(Names(Out), Names_{"pCALL_otherPartyActive"});
  EXPECT_TRUE(SameER(Out[0].ER, AddIn->M.ies.endpointReference));
  ReplyInt(ySigR_pREPLY_z_Q2931ssTypes_0U_otherpartyactive, Occ, AP, SDL_True);
  RunReady();
  ASSERT_EQ(Names(Take(Occ)), Names_{"pCALL_whatPartyStateOfLink"});
  ReplyInt(ySigR_pREPLY_z_Q2931ssTypes_0W_whatpartystateoflink, Occ, AP,
           z_AppQ2931ss_1G3_addpartyreceived);
  RunReady();
  Out = Take(Occ);
  ASSERT_EQ(Names(Out), Names_{"add_party_reject_req"});
  EXPECT_TRUE(SameCR(Out[0].M().callReference, Setup->M.callReference));
  EXPECT_TRUE(SameER(Out[0].M().ies.endpointReference, AddIn->M.ies.endpointReference));
  EXPECT_EQ(CauseValue(Out[0].M()), 21);
  EXPECT_TRUE(Take(Icc).empty());
  EXPECT_TRUE(Take(Icc3).empty());

  // The coordination of trunk 3 reports the call control gone: the entry
  // keeps its outgoing leg until the calling side drops the party. Then the
  // first party's call is released by the called side: the calling side's
  // call control, asked, has no other party active, and the call goes.
  SendCRTrunk(ySigR_z_AppQ2931ssInterface_0I_delete_icc_req, Coord[3], AP, CR(false, 2), 3);
  RunReady();
  EXPECT_EQ(yLength_z_Q2931ssTypes_00170W_activecallstring(V()->acs), 2);
  Message Rel(z_AppQ2931ss_0006_releasemsgid);
  Rel.M.callReference = CR(true, 1);
  AddCause(Rel.M, 0, 17);
  auto RelIn = ThroughWire(Rel.M);
  SendInd(ySigR_z_AppQ2931ssInterface_1G_release_ind, Icc, AP, Loc(yInSide, 2), RelIn->M);
  RunReady();
  Out = Take(Icc);
  ASSERT_EQ(Names(Out), Names_{"release_complete_req"});
  EXPECT_EQ(CauseValue(Out[0].M()), 17);
  Out = Take(Occ);
  ASSERT_EQ(Names(Out), Names_{"pCALL_otherPartyActive"});
  EXPECT_TRUE(SameER(Out[0].ER, Setup->M.ies.endpointReference));
  ReplyInt(ySigR_pREPLY_z_Q2931ssTypes_0U_otherpartyactive, Occ, AP, SDL_False);
  RunReady();
  Out = Take(Occ);
  ASSERT_EQ(Names(Out), Names_{"release_req"});
  EXPECT_TRUE(SameCR(Out[0].M().callReference, Setup->M.callReference));
  EXPECT_EQ(CauseValue(Out[0].M()), 17);
}

// ADD PARTY REJECT of the called side: rejected on the calling side while
// the call keeps another party, else the calling side's call is released
// with the rejection's cause.
TEST_F(NetAPTest, AddPartyRejectRejectsThePartyOrReleasesTheCall) {
  Route("2", 2);
  for (bool OtherActive : {true, false}) {
    SCOPED_TRACE(OtherActive ? "another party active" : "no other party");
    auto [Occ, Icc, Setup] = Establish(70 + OtherActive);
    const int InCR = V()->outcrvalue;
    Message Rej(z_AppQ2931ss_000F_addpartyrejectmsgid);
    Rej.M.callReference = CR(true, InCR);
    SetER(Rej.M, true, V()->outervalue);
    AddCause(Rej.M, 0, 47);
    auto In = ThroughWire(Rej.M);
    SendInd(ySigR_z_AppQ2931ssInterface_1N_add_party_reject_ind, Icc, AP, Loc(yInSide, 2), In->M);
    RunReady();
    std::vector<Received> Out = Take(Occ);
    ASSERT_EQ(Names(Out), Names_{"pCALL_otherPartyActive"});
    ReplyInt(ySigR_pREPLY_z_Q2931ssTypes_0U_otherpartyactive, Occ, AP, OtherActive);
    RunReady();
    Out = Take(Occ);
    ASSERT_EQ(Names(Out), Names_{OtherActive ? "add_party_reject_req" : "release_req"});
    EXPECT_TRUE(SameCR(Out[0].M().callReference, Setup->M.callReference));
    EXPECT_EQ(CauseValue(Out[0].M()), 47);
    if (OtherActive) {
      EXPECT_TRUE(SameER(Out[0].M().ies.endpointReference, Setup->M.ies.endpointReference));
    }
    EXPECT_TRUE(Take(Icc).empty());
  }
}

// An ADD PARTY whose number routes to a trunk without a coordination is
// rejected with cause 3, as a SETUP would be; the access point goes on.
TEST_F(NetAPTest, UnroutableAddPartyIsRejected) {
  Route("2", 2);
  auto [Occ, Icc, Setup] = Establish(80);
  auto AddIn = CallingAddParty(80, 1, "77");
  SendInd(ySigR_z_AppQ2931ssInterface_1M_add_party_ind, Occ, AP, Loc(yOutSide, 1), AddIn->M);
  RunReady();
  std::vector<Received> Out = Take(Occ);
  ASSERT_EQ(Names(Out), Names_{"add_party_reject_req"});
  EXPECT_TRUE(SameCR(Out[0].M().callReference, Setup->M.callReference));
  EXPECT_TRUE(SameER(Out[0].M().ies.endpointReference, AddIn->M.ies.endpointReference));
  EXPECT_EQ(CauseValue(Out[0].M()), 3);
  EXPECT_EQ(yLength_z_Q2931ssTypes_00170W_activecallstring(V()->acs), 1);
  EXPECT_EQ(AP.LocalPId->PrsP->ActivePrd, nullptr);
}

// The access point asks a call control that has stopped before the
// coordination's deletion request arrived: the question is discarded and
// no reply can come. The access point keeps waiting for it, saving what
// arrives, as the model leaves it.
TEST_F(NetAPTest, QuestionToAStoppedCallControlIsNeverAnswered) {
  Route("2", 2);
  auto [Occ, Icc, Setup] = Establish(90);
  SDL_Stop(Occ.LocalPId->PrsP);
  auto Alerting = FromUser(z_AppQ2931ss_0000_alertingmsgid, true, V()->outcrvalue, V()->outervalue);
  std::string Text;
  {
    Output Printed;
    SendInd(ySigR_z_AppQ2931ssInterface_1D_alerting_ind, Icc, AP, Loc(yInSide, 2), Alerting->M);
    RunReady();
    Text = Printed.Take();
  }
  EXPECT_NE(Text.find("Signal sent to stopped process instance"), std::string::npos) << Text;
  EXPECT_NE(AP.LocalPId->PrsP->pREPLY_Waited_For, nullptr);
  Send(ySigR_z_AdmAppQ2931ssInterface_4_netapp_reset_calls, Nem, AP);
  RunReady();
  EXPECT_EQ(Port(AP), Names_{"netapp_reset_calls"});
  EXPECT_EQ(yLength_z_Q2931ssTypes_00170W_activecallstring(V()->acs), 1);
}
