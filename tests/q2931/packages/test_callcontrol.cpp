// Scenarios of CallControl_PT: clearing from either side with T308, status
// enquiry and STATUS, the series of enquiries with T322, unexpected and
// unknown messages, party routing, NOTIFY, AAL loss and the remote
// procedures it serves, with a call-control instance of the process type
// itself (its default virtual procedures) and party-control doubles.
#include "tests/q2931/packages/callcontrol_scenario.h"

#include "q2931/packages/constructorcalls.h"

YPROCESS_OF_TYPE(TestCallControl, "CallControl", yBlkR_TestQ2931ss,
                 z_Q2931ssTypes_0042V_callcontrol_pt, {})
YSTARTUP(TestCallControl, "CallControl", yPrsR_TestCallControl,
         yPDef_z_Q2931ssTypes_CallControlStartUp)

namespace {

using Strings = std::vector<std::string>;
#define yST(S) z_Q2931ssTypes_0042V_callcontrol_pt_##S
constexpr auto cActive = z_AppQ2931ss_0Y9_activestate;
bool yIsNullParty(SDL_PId P) { return xEq_SDL_PId_NULL(&P) != SDL_False; }

// A message of type T on call reference 5 with one cause, or none (Cv 0).
struct TestMsg : Message {
  explicit TestMsg(z_AppQ2931ss_00_messagetype T, int Cv = 0, int Er = -1) : Message(T) {
    M.callReference.cRValue = 5;
    if (Cv != 0) {
      z_AppQ2931ss_1A_cause C{};
      C.causeValue = Cv;
      yAss_z_AppQ2931ss_1B_causes(&M.ies.causes, yMkString_z_AppQ2931ss_1B_causes(C), 0);
      M.ies.causesPresent = SDL_True;
    }
    if (Er >= 0) {
      M.ies.endpointReference = {1, Er};
      M.ies.endpointReferencePresent = SDL_True;
    }
  }
};

// Octets of a message of an unknown type (0x7F) whose instruction octet
// carries the message action indicator Ai (-1: no flag).
std::vector<unsigned char> UnknownMessage(int Ai, const std::vector<int> &Body = {}) {
  std::vector<unsigned char> O = MessageOctets(0x7F, Body);
  O[6] = static_cast<unsigned char>(Ai < 0 ? 0x80 : 0x90 | Ai);
  return O;
}

class CallControlTest : public CallScenario {
 protected:
  void SetUp() override {
    CallScenario::SetUp();
    Create(yPrsR_TestCallControl, ySigR_TestCallControl);
  }
  void Active() { Into(yST(ActiveState), cActive); }
};

TEST_F(CallControlTest, StartTransitionGivesTheInitialValues) {
  EXPECT_EQ(State(), yST(NullState));
  EXPECT_EQ(V()->repeatStatusMaxTimes, 2);
  EXPECT_TRUE(V()->firstTimeAALRelease);
  EXPECT_TRUE(V()->Super.noER);
  EXPECT_TRUE(V()->Super.firstERMessage);
  EXPECT_TRUE(xEq_SDL_PId(&V()->coord, &xSysD.EnvPId));
  EXPECT_TRUE(Out().empty());
}

// RELEASE from the user in the active state: the access point is told, the
// parties get the RELEASE, and the later release_complete_req leaves as
// RELEASE COMPLETE with the second cause of a faulty RELEASE.
TEST_F(CallControlTest, ReleaseFromTheUserInTheActiveState) {
  struct Case {
    const char *Name;
    std::vector<int> Body;
    Strings Release, Complete;
  };
  const Case Cases[] = {
      {"with a cause",
       Cause(16),
       {"release_ind RELEASE #16 @noLocation/3"},
       {"RELEASE_COMPLETEreq RELEASE_COMPLETE #16"}},
      {"without a cause",
       {},
       {"release_ind RELEASE #31 @noLocation/3"},
       {"RELEASE_COMPLETEreq RELEASE_COMPLETE #96"}},
      {"with a faulty cause",
       BadCause(),
       {"release_ind RELEASE #31 @noLocation/3"},
       {"RELEASE_COMPLETEreq RELEASE_COMPLETE #100"}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    Create(yPrsR_TestCallControl, ySigR_TestCallControl);
    Active();
    AddParty(1, z_AppQ2931ss_1G5_activepartystate);
    Receive(ySigR_z_Q2931ssTypes_0040C_releaseind, cRelease, C.Body);
    EXPECT_EQ(Out(), C.Release);
    EXPECT_EQ(PartyLog, Strings{"P1 RELEASEind"});
    EXPECT_EQ(State(), yST(ReleaseRequest));
    EXPECT_EQ(V()->CS, z_AppQ2931ss_0YA_releaserequest);
    TestMsg Rc(z_AppQ2931ss_0008_releasecompletemsgid, 16);
    Request(ySigR_z_AppQ2931ssInterface_0U_release_complete_req, Rc.M);
    EXPECT_EQ(Out(), C.Complete);
    EXPECT_EQ(State(), yST(NullState));
    PartyLog.clear();
  }
}

TEST_F(CallControlTest, ReleaseCompleteFromTheUserIsReportedAsRelease) {
  Active();
  Receive(ySigR_z_Q2931ssTypes_0040E_release_completeind, cReleaseComplete, {});
  EXPECT_EQ(Out(), Strings{"release_ind RELEASE #31 @noLocation/3"});
  EXPECT_EQ(State(), yST(NullState));
  Create(yPrsR_TestCallControl, ySigR_TestCallControl);
  Active();
  Receive(ySigR_z_Q2931ssTypes_0040E_release_completeind, cReleaseComplete,
          Elements({Cause(17), Cause(21)}));
  EXPECT_EQ(Out(), Strings{"release_ind RELEASE #17 @noLocation/3"});
}

// release_req with two parties: RELEASE reaches the user only after both
// have confirmed; T308 twice gives two identical RELEASEs, then the null
// state without a message, and delayDestroyT ends the instance.
TEST_F(CallControlTest, ReleaseRequestWaitsForThePartiesAndRepeatsOnce) {
  Active();
  AddParty(1, z_AppQ2931ss_1G5_activepartystate);
  AddParty(2, z_AppQ2931ss_1G5_activepartystate);
  TestMsg R(z_AppQ2931ss_0006_releasemsgid, 16);
  Request(ySigR_z_AppQ2931ssInterface_0T_release_req, R.M);
  EXPECT_EQ(PartyLog, (Strings{"P1 release_req", "P2 release_req"}));
  EXPECT_EQ(Out(), Strings{"RELEASEreq RELEASE #16"});
  EXPECT_EQ(State(), yST(ReleaseIndication));
  EXPECT_EQ(V()->CS, z_AppQ2931ss_0YB_releaseindication);
  EXPECT_EQ(yLength_z_IntQ2931ss_8_erset(V()->partyKeys), 2); // the walk leaves partyKeys
  RunUntil(After(29));
  EXPECT_TRUE(Out().empty());
  RunUntil(After(1));
  EXPECT_EQ(Out(), Strings{"RELEASEreq RELEASE #16"});
  RunUntil(After(30));
  EXPECT_TRUE(Out().empty());
  EXPECT_EQ(State(), yST(NullState));
  RunUntil(After(1999));
  EXPECT_FALSE(Stopped());
  RunUntil(After(1));
  EXPECT_TRUE(Stopped());
}

// While the parties are being released, signals wait: a kill_call
// arriving meanwhile is taken afterwards, whatLinkState and delete_pc_req
// are served. The environment plays the party here.
TEST_F(CallControlTest, AwaitReleaseCnfSavesAndServes) {
  Active();
  RegisterPId(xSysD.EnvPId, 1);
  TestMsg R(z_AppQ2931ss_0006_releasemsgid, 16);
  Request(ySigR_z_AppQ2931ssInterface_0T_release_req, R.M);
  EXPECT_EQ(Out(), Strings{"release_req RELEASE #16"});
  Send(ySigR_z_AppQ2931ssInterface_0N_kill_call);
  SDL_Output(xGetSignal(&ySigR_pCALL_z_Q2931ssTypes_0T_whatlinkstate, Self, xSysD.EnvPId), nullptr);
  RunReady();
  EXPECT_EQ(Out(), Strings{"pREPLY_whatLinkState"});
  EXPECT_EQ(PortOf(CC), Strings{"kill_call"});
  auto *D = xGetSignalOf<yPDef_z_Q2931ssTypes_Er>(&ySigR_z_Q2931ssTypes_0041H_delete_pc_req, Self,
                                                  xSysD.EnvPId);
  D->Param1 = {1, 1};
  SDL_Output(&D->Head, nullptr);
  RunReady();
  EXPECT_EQ(Out(), Strings{"delete_pc_cnf"});
  // release_cnf: RELEASE goes out, then the saved kill_call ends the call.
  Send(ySigR_z_Q2931ssTypes_0041G_release_cnf);
  EXPECT_EQ(Out(), Strings{"RELEASEreq RELEASE #16"});
  EXPECT_EQ(State(), yST(NullState));
  EXPECT_TRUE(yIsNullParty(yCCPartyOf(CC, {1, 1})));
}

TEST_F(CallControlTest, ReleaseAnsweredInTheReleaseStates) {
  // Collision in ReleaseIndication: release_complete_ind, no message to the
  // user.
  Active();
  TestMsg R(z_AppQ2931ss_0006_releasemsgid, 16);
  Request(ySigR_z_AppQ2931ssInterface_0T_release_req, R.M);
  Out();
  Receive(ySigR_z_Q2931ssTypes_0040C_releaseind, cRelease, Cause(16));
  EXPECT_EQ(Out(), Strings{"release_complete_ind RELEASE_COMPLETE #16 @noLocation/3"});
  EXPECT_EQ(State(), yST(NullState));
  // A second RELEASE in ReleaseRequest is answered at once; a later
  // release_complete_req is discarded.
  Create(yPrsR_TestCallControl, ySigR_TestCallControl);
  Active();
  Receive(ySigR_z_Q2931ssTypes_0040C_releaseind, cRelease, {});
  Out();
  Receive(ySigR_z_Q2931ssTypes_0040C_releaseind, cRelease, {});
  EXPECT_EQ(Out(), Strings{"RELEASE_COMPLETEreq RELEASE_COMPLETE #96"});
  TestMsg Rc(z_AppQ2931ss_0008_releasecompletemsgid, 16);
  Request(ySigR_z_AppQ2931ssInterface_0U_release_complete_req, Rc.M);
  EXPECT_TRUE(Out().empty());
}

TEST_F(CallControlTest, StatusEnquiryAndStatus) {
  Active();
  Receive(ySigR_z_Q2931ssTypes_0040I_status_enquiryind, cStatusEnquiry, {});
  EXPECT_EQ(Out(), Strings{"STATUSreq STATUS #30 cs=activeState"});
  EXPECT_EQ(State(), yST(ActiveState));
  // An enquiry about an endpoint without a party control.
  Receive(ySigR_z_Q2931ssTypes_0040I_status_enquiryind, cStatusEnquiry, ER(7));
  EXPECT_EQ(Out(), Strings{"STATUSreq STATUS #30 cs=activeState er=7 es=nullPartyState"});
  // About a party: the party control answers.
  AddParty(2, z_AppQ2931ss_1G5_activepartystate);
  Receive(ySigR_z_Q2931ssTypes_0040I_status_enquiryind, cStatusEnquiry, ER(2));
  EXPECT_EQ(PartyLog, Strings{"P2 STATUS_ENQUIRYind"});
  EXPECT_TRUE(Out().empty());
  // STATUS of another non-null state: nothing.
  Receive(ySigR_z_Q2931ssTypes_0040G_statusind, cStatus, Elements({Cause(30), CallStateOf(4)}));
  EXPECT_TRUE(Out().empty());
  EXPECT_EQ(State(), yST(ActiveState));
  // STATUS reporting the null state: the call is released with cause 101.
  Receive(ySigR_z_Q2931ssTypes_0040G_statusind, cStatus, Elements({Cause(30), CallStateOf(0)}));
  EXPECT_EQ(Out(), Strings{"release_ind RELEASE #101 @noLocation/3"});
  EXPECT_EQ(State(), yST(NullState));
}

TEST_F(CallControlTest, StatusEnquiryInTheNullStateEndsTheCall) {
  Receive(ySigR_z_Q2931ssTypes_0040I_status_enquiryind, cStatusEnquiry, {});
  EXPECT_EQ(Out(), Strings{"STATUSreq STATUS #30 cs=nullState"});
  RunUntil(After(2000));
  EXPECT_TRUE(Stopped());
}

// status_enquiry_req for a party: STATUS ENQUIRY with its endpoint
// reference, again after 4 s, then the call is cleared with cause 41.
TEST_F(CallControlTest, StatusEnquiryRequestRepeatsThenClears) {
  Active();
  AddParty(1, z_AppQ2931ss_1G5_activepartystate);
  TestMsg E(z_AppQ2931ss_000B_statusenquirymsgid, 0, 1);
  Request(ySigR_z_AppQ2931ssInterface_0V_status_enquiry_req, E.M);
  EXPECT_EQ(Out(), Strings{"STATUS_ENQUIRYreq STATUS_ENQUIRY er=1"});
  RunUntil(After(4));
  EXPECT_EQ(Out(), Strings{"STATUS_ENQUIRYreq STATUS_ENQUIRY er=1"});
  RunUntil(After(4));
  EXPECT_EQ(Out(), (Strings{"release_ind RELEASE #41 @noLocation/3", "RELEASEreq RELEASE #41"}));
  EXPECT_EQ(State(), yST(ReleaseIndication));
  // In CallInitiated the second expiry clears nothing.
  Create(yPrsR_TestCallControl, ySigR_TestCallControl);
  Into(yST(CallInitiated), z_AppQ2931ss_0Y1_callinitiated);
  AddParty(1, z_AppQ2931ss_1G5_activepartystate);
  Request(ySigR_z_AppQ2931ssInterface_0V_status_enquiry_req, E.M);
  RunUntil(After(8));
  EXPECT_EQ(Out(), (Strings{"STATUS_ENQUIRYreq STATUS_ENQUIRY er=1",
                            "STATUS_ENQUIRYreq STATUS_ENQUIRY er=1"}));
  EXPECT_EQ(State(), yST(CallInitiated));
  // For an endpoint reference without a party: nothing is sent.
  TestMsg E9(z_AppQ2931ss_000B_statusenquirymsgid, 0, 9);
  Request(ySigR_z_AppQ2931ssInterface_0V_status_enquiry_req, E9.M);
  EXPECT_TRUE(Out().empty());
}

// The AAL re-established with two active parties: a series of two
// enquiries, the second after the first party's STATUS; no enquiry about
// the call. Without parties: one STATUS ENQUIRY about the call.
TEST_F(CallControlTest, AalEstablishedEnquiresEveryParty) {
  Active();
  AddParty(1, z_AppQ2931ss_1G5_activepartystate);
  AddParty(2, z_AppQ2931ss_1G5_activepartystate);
  Send(ySigR_z_Q2931ssTypes_0041D_aal_establishind);
  EXPECT_EQ(Out(), Strings{"STATUS_ENQUIRYreq STATUS_ENQUIRY er=1"});
  Receive(ySigR_z_Q2931ssTypes_0040G_statusind, cStatus,
          Elements({Cause(30), CallStateOf(10), ER(1), EndpointStateOf(10)}));
  EXPECT_EQ(Out(), Strings{"STATUS_ENQUIRYreq STATUS_ENQUIRY er=2"});
  Receive(ySigR_z_Q2931ssTypes_0040G_statusind, cStatus,
          Elements({Cause(30), CallStateOf(10), ER(2), EndpointStateOf(10)}));
  EXPECT_TRUE(Out().empty());
  EXPECT_EQ(PartyLog, (Strings{"P1 whatPartyState", "P2 whatPartyState", "P1 whatPartyState",
                               "P1 STATUSind", "P2 whatPartyState", "P2 STATUSind"}));
  Create(yPrsR_TestCallControl, ySigR_TestCallControl);
  Active();
  Send(ySigR_z_Q2931ssTypes_0041D_aal_establishind);
  EXPECT_EQ(Out(), Strings{"STATUS_ENQUIRYreq STATUS_ENQUIRY"});
}

// The series after the AAL re-established queues every party but those
// being dropped: of parties in activePartyState, dropPartyReceived,
// partyAlertingDelivered and dropPartyInitiated the queue holds the first
// and the third; each queued party is asked again as the series reaches
// it, and only the active one is enquired.
TEST_F(CallControlTest, AalEstablishedLeavesTheDroppingPartiesOutOfTheQueue) {
  Active();
  AddParty(1, z_AppQ2931ss_1G5_activepartystate);
  AddParty(2, z_AppQ2931ss_1G7_droppartyreceived);
  AddParty(3, z_AppQ2931ss_1G2_partyalertingdelivered);
  AddParty(4, z_AppQ2931ss_1G6_droppartyinitiated);
  Send(ySigR_z_Q2931ssTypes_0041D_aal_establishind);
  EXPECT_EQ(Out(), Strings{"STATUS_ENQUIRYreq STATUS_ENQUIRY er=1"});
  Strings Queue;
  for (SDL_Integer I = 1; I <= yLength_z_Q2931ssTypes_0042B_erstring(V()->statusQueue); ++I)
    Queue.push_back(
        std::to_string(yExtr_z_Q2931ssTypes_0042B_erstring(V()->statusQueue, I).eRValue));
  EXPECT_EQ(Queue, (Strings{"1", "3"}));
  Receive(ySigR_z_Q2931ssTypes_0040G_statusind, cStatus,
          Elements({Cause(30), CallStateOf(10), ER(1), EndpointStateOf(10)}));
  EXPECT_TRUE(Out().empty());
  EXPECT_EQ(PartyLog, (Strings{"P1 whatPartyState", "P2 whatPartyState", "P3 whatPartyState",
                               "P4 whatPartyState", "P1 whatPartyState", "P1 STATUSind",
                               "P3 whatPartyState"}));
}

// Unknown message type: the message action indicator decides between
// STATUS, RELEASE and nothing, with cause 97.
TEST_F(CallControlTest, UnknownMessageByItsActionIndicator) {
  struct Case {
    int Ai;
    Strings Out;
    int State;
  };
  const Case Cases[] = {
      {-1, {"STATUSreq STATUS #97 cs=activeState"}, yST(ActiveState)},
      {2, {"STATUSreq STATUS #97 cs=activeState"}, yST(ActiveState)},
      {1, {}, yST(ActiveState)},
      {0,
       {"release_ind RELEASE #97 @noLocation/3", "RELEASEreq RELEASE #97"},
       yST(ReleaseIndication)},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Ai);
    Create(yPrsR_TestCallControl, ySigR_TestCallControl);
    Active();
    Receive(ySigR_z_Q2931ssTypes_0040P_unknownind, UnknownMessage(C.Ai));
    EXPECT_EQ(Out(), C.Out);
    EXPECT_EQ(State(), C.State);
  }
  // In ReleaseIndication a clearing answer changes nothing.
  Receive(ySigR_z_Q2931ssTypes_0040P_unknownind, UnknownMessage(0));
  EXPECT_TRUE(Out().empty());
  EXPECT_EQ(State(), yST(ReleaseIndication));
  // With an endpoint reference of no party: DROP PARTY ACKNOWLEDGE 89.
  Create(yPrsR_TestCallControl, ySigR_TestCallControl);
  Active();
  Receive(ySigR_z_Q2931ssTypes_0040P_unknownind, UnknownMessage(0, ER(4)));
  EXPECT_EQ(Out(), Strings{"DROP_PARTY_ACKNOWLEDGEreq DROP_PARTY_ACKNOWLEDGE #89 er=4"});
}

// A known message where it has no transition of its own: ALERTING in the
// active state, answered with cause 101 and the call state.
TEST_F(CallControlTest, UnexpectedMessageGetsStatus101) {
  Active();
  Receive(ySigR_z_Q2931ssTypes_00406_alertingind, cAlerting, {});
  EXPECT_EQ(Out(), Strings{"STATUSreq STATUS #101 cs=activeState"});
  EXPECT_EQ(State(), yST(ActiveState));
  // For a party: its state goes into the STATUS.
  AddParty(3, z_AppQ2931ss_1G2_partyalertingdelivered);
  Receive(ySigR_z_Q2931ssTypes_00406_alertingind, cAlerting, ER(3));
  EXPECT_EQ(Out(), Strings{"STATUSreq STATUS #101 cs=activeState er=3 es=partyAlertingDelivered"});
  // The same with the message action indicator clearCall: RELEASE 101.
  std::vector<unsigned char> Clear = MessageOctets(cAlerting, {});
  Clear[6] = 0x90;
  Receive(ySigR_z_Q2931ssTypes_00406_alertingind, Clear);
  EXPECT_EQ(Out(), (Strings{"release_ind RELEASE #101 @noLocation/3", "RELEASEreq RELEASE #101"}));
  EXPECT_EQ(State(), yST(ReleaseIndication));
}

TEST_F(CallControlTest, DropPartyRoutedByEndpointReference) {
  Active();
  AddParty(1, z_AppQ2931ss_1G5_activepartystate);
  Receive(ySigR_z_Q2931ssTypes_00411_drop_partyind, cDropParty, Elements({Cause(16), ER(1)}));
  EXPECT_EQ(PartyLog, Strings{"P1 DROP_PARTYEXTind"});
  EXPECT_TRUE(Out().empty());
  // No party control for it: DROP PARTY ACKNOWLEDGE 89, the state stays.
  Receive(ySigR_z_Q2931ssTypes_00411_drop_partyind, cDropParty, Elements({Cause(16), ER(8)}));
  EXPECT_EQ(Out(), Strings{"DROP_PARTY_ACKNOWLEDGEreq DROP_PARTY_ACKNOWLEDGE #89 er=8"});
  EXPECT_EQ(State(), yST(ActiveState));
  // Without endpoint reference: the call is cleared with cause 96.
  Receive(ySigR_z_Q2931ssTypes_00411_drop_partyind, cDropParty, Cause(16));
  EXPECT_EQ(Out(), (Strings{"release_ind RELEASE #96 @noLocation/3", "RELEASEreq RELEASE #96"}));
  // In CallInitiated the unknown-message check answers, and the call
  // returns to the state of CS.
  Create(yPrsR_TestCallControl, ySigR_TestCallControl);
  Into(yST(CallInitiated), z_AppQ2931ss_0Y1_callinitiated);
  Receive(ySigR_z_Q2931ssTypes_00411_drop_partyind, cDropParty, Elements({Cause(16), ER(8)}));
  EXPECT_EQ(Out(), Strings{"DROP_PARTY_ACKNOWLEDGEreq DROP_PARTY_ACKNOWLEDGE #89 er=8"});
  EXPECT_EQ(State(), yST(CallInitiated));
}

TEST_F(CallControlTest, DropPartyAcknowledgeOfADroppingParty) {
  Active();
  AddParty(1, z_AppQ2931ss_1G6_droppartyinitiated);
  // firstdropping is false: the missing cause is no error.
  Receive(ySigR_z_Q2931ssTypes_00413_drop_party_acknowledgeind, cDropPartyAck, ER(1));
  EXPECT_EQ(PartyLog, (Strings{"P1 whatPartyState", "P1 DROP_PARTY_ACKNOWLEDGEEXTind"}));
  EXPECT_TRUE(Out().empty());
  // For no party: ignored.
  Receive(ySigR_z_Q2931ssTypes_00413_drop_party_acknowledgeind, cDropPartyAck,
          Elements({Cause(16), ER(5)}));
  EXPECT_TRUE(Out().empty());
}

TEST_F(CallControlTest, NotifyAndFacility) {
  Active();
  Receive(ySigR_z_Q2931ssTypes_0040O_notifyind, cNotify, NotificationIE());
  EXPECT_EQ(Out(), Strings{"notify_ind NOTIFY @noLocation/3"});
  // For an endpoint reference without party: DROP PARTY ACKNOWLEDGE 89.
  Receive(ySigR_z_Q2931ssTypes_0040O_notifyind, cNotify, Elements({NotificationIE(), ER(6)}));
  EXPECT_EQ(Out(), Strings{"DROP_PARTY_ACKNOWLEDGEreq DROP_PARTY_ACKNOWLEDGE #89 er=6"});
  TestMsg N(z_AppQ2931ss_000A_notifymsgid);
  Request(ySigR_z_AppQ2931ssInterface_15_notify_req, N.M);
  EXPECT_EQ(Out(), Strings{"NOTIFYreq NOTIFY"});
  // NOTIFY in ConnectRequest has no transition.
  Into(yST(ConnectRequest), z_AppQ2931ss_0Y7_connectrequest);
  Receive(ySigR_z_Q2931ssTypes_0040O_notifyind, cNotify, NotificationIE());
  EXPECT_TRUE(Out().empty());
  // FACILITY on the network side goes to the access point.
  Active();
  Receive(ySigR_z_Q2931ssTypes_0040Q_facilityind, cFacility, FacilityIE(1));
  EXPECT_EQ(Out(), Strings{"facility_ind FACILITY @noLocation/3"});
}

// AAL loss in the active state: with an active party the call asks for
// the AAL again and stays; a second loss drops every party (cause 27) and
// ends the call. Without an active party the call ends at once.
TEST_F(CallControlTest, AalLossInTheActiveState) {
  Active();
  AddParty(1, z_AppQ2931ss_1G5_activepartystate);
  AddParty(2, z_AppQ2931ss_1G1_addpartyinitiated);
  Send(ySigR_z_Q2931ssTypes_0041B_aal_releaseind);
  EXPECT_EQ(Out(), Strings{"AAL_ESTABLISHreq"});
  EXPECT_EQ(State(), yST(ActiveState));
  EXPECT_EQ(PartyLog, (Strings{"P1 whatPartyState", "P2 whatPartyState", "P2 kill_party"}));
  PartyLog.clear();
  Send(ySigR_z_Q2931ssTypes_0041B_aal_releaseind);
  EXPECT_EQ(Out(), Strings{"drop_party_ind DROP_PARTY #27 er=1 @noLocation/3"});
  EXPECT_EQ(PartyLog, Strings{"P1 kill_party"});
  EXPECT_EQ(State(), yST(NullState));
  Create(yPrsR_TestCallControl, ySigR_TestCallControl);
  Active();
  Send(ySigR_z_Q2931ssTypes_0041B_aal_releaseind);
  EXPECT_TRUE(Out().empty());
  EXPECT_EQ(State(), yST(NullState));
}

TEST_F(CallControlTest, RemoteProceduresServed) {
  Into(yST(CallReceived), z_AppQ2931ss_0Y6_callreceived);
  AddParty(1, z_AppQ2931ss_1G5_activepartystate);
  AddParty(2, z_AppQ2931ss_1G4_partyalertingreceived);
  {
    auto *S = xGetSignalOf<yPDef_pCALL_z_Q2931ssTypes_0T_whatlinkstate>(
        &ySigR_pCALL_z_Q2931ssTypes_0T_whatlinkstate, Self, xSysD.EnvPId);
    S->Param1 = z_AppQ2931ss_0Y9_activestate;
    SDL_Output(&S->Head, nullptr);
  }
  RunReady();
  {
    xSignalNode R = EnvInstance()->InputPort.Suc;
    ASSERT_EQ(std::string(R->NameNode->Id.Name), "pREPLY_whatLinkState");
    EXPECT_EQ(reinterpret_cast<yPDef_pREPLY_z_Q2931ssTypes_0T_whatlinkstate *>(R)->Param1,
              z_AppQ2931ss_0Y6_callreceived);
  }
  Out();
  {
    auto *S = xGetSignalOf<yPDef_pCALL_z_Q2931ssTypes_0U_otherpartyactive>(
        &ySigR_pCALL_z_Q2931ssTypes_0U_otherpartyactive, Self, xSysD.EnvPId);
    S->Param1 = {1, 1};
    SDL_Output(&S->Head, nullptr);
  }
  RunReady();
  {
    xSignalNode R = EnvInstance()->InputPort.Suc;
    EXPECT_TRUE(reinterpret_cast<yPDef_pREPLY_z_Q2931ssTypes_0U_otherpartyactive *>(R)->Param1);
  }
  EXPECT_EQ(PartyLog, Strings{"P2 whatPartyState"}); // the party asked about is not asked
  Out();
  {
    auto *S = xGetSignalOf<yPDef_pCALL_z_Q2931ssTypes_0W_whatpartystateoflink>(
        &ySigR_pCALL_z_Q2931ssTypes_0W_whatpartystateoflink, Self, xSysD.EnvPId);
    S->Param1 = {1, 9};
    SDL_Output(&S->Head, nullptr);
  }
  RunReady();
  {
    xSignalNode R = EnvInstance()->InputPort.Suc;
    EXPECT_EQ(reinterpret_cast<yPDef_pREPLY_z_Q2931ssTypes_0W_whatpartystateoflink *>(R)->Param1,
              z_AppQ2931ss_1G0_nullpartystate);
  }
  Out();
}

// A party control that does not answer whatPartyState leaves the call
// control waiting for ever, as the remote call has no time limit: every
// later signal, kill_call included, stays in its input port.
TEST_F(CallControlTest, SilentPartyKeepsTheCallWaiting) {
  Active();
  AddParty(1, -1);
  Receive(ySigR_z_Q2931ssTypes_00413_drop_party_acknowledgeind, cDropPartyAck,
          Elements({Cause(16), ER(1)}));
  EXPECT_EQ(PartyLog, Strings{"P1 whatPartyState"});
  Send(ySigR_z_AppQ2931ssInterface_0N_kill_call);
  RunUntil(After(5000));
  EXPECT_EQ(PortOf(CC), Strings{"kill_call"});
  EXPECT_EQ(State(), yST(ActiveState));
  EXPECT_TRUE(Out().empty());
}

// A party control that has stopped while its PId is still in partyDict:
// the call of whatPartyState is discarded by the kernel and the call
// control waits for a reply that never comes.
TEST_F(CallControlTest, StoppedPartyKeepsTheCallWaiting) {
  Active();
  xPrsNode P = AddParty(1, z_AppQ2931ss_1G5_activepartystate);
  SDL_Output(xGetSignal(&ySigR_z_Q2931ssTypes_0041I_delete_pc_cnf, P->Self, xSysD.EnvPId), nullptr);
  RunReady(); // the double answers release_cnf (discarded here) and stops
  Receive(ySigR_z_Q2931ssTypes_00413_drop_party_acknowledgeind, cDropPartyAck,
          Elements({Cause(16), ER(1)}));
  Send(ySigR_z_AppQ2931ssInterface_0N_kill_call);
  RunUntil(After(5000));
  EXPECT_TRUE(PartyLog.empty());
  EXPECT_EQ(PortOf(CC), Strings{"kill_call"});
  EXPECT_EQ(State(), yST(ActiveState));
}

// Two instances waiting on each other: while the call control waits in
// AwaitReleaseCnf for the released party's release_cnf, that party's call
// of otherPartyActive stays saved; a party control that waits for this
// reply before it confirms never confirms. The environment plays the
// party here.
TEST_F(CallControlTest, ReleasedPartyAskingOtherPartyActiveWaitsForEver) {
  Active();
  RegisterPId(xSysD.EnvPId, 1);
  TestMsg R(z_AppQ2931ss_0006_releasemsgid, 16);
  Request(ySigR_z_AppQ2931ssInterface_0T_release_req, R.M);
  EXPECT_EQ(Out(), Strings{"release_req RELEASE #16"});
  auto *S = xGetSignalOf<yPDef_pCALL_z_Q2931ssTypes_0U_otherpartyactive>(
      &ySigR_pCALL_z_Q2931ssTypes_0U_otherpartyactive, Self, xSysD.EnvPId);
  S->Param1 = {1, 1};
  SDL_Output(&S->Head, nullptr);
  RunUntil(After(5000));
  EXPECT_TRUE(Out().empty());
  EXPECT_EQ(PortOf(CC), Strings{"pCALL_otherPartyActive"});
  EXPECT_EQ(State(), yST(ActiveState));
}

TEST_F(CallControlTest, DeletePartyRequestIsConfirmed) {
  Active();
  xPrsNode P = AddParty(4, z_AppQ2931ss_1G5_activepartystate);
  auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_Er>(&ySigR_z_Q2931ssTypes_0041H_delete_pc_req, Self,
                                                  P->Self);
  S->Param1 = {1, 4};
  SDL_Output(&S->Head, nullptr);
  RunReady();
  EXPECT_EQ(yLength_z_IntQ2931ss_8_erset(V()->partyKeys), 0);
  EXPECT_TRUE(Stopped() == false);
  EXPECT_EQ(State(), yST(ActiveState));
}

// The type in the package tree: its eleven states in number order, then
// the asterisk state, which is in no state list; with the state
// AwaitReleaseCnf of sendPartiesReleaseReq, thirteen state nodes.
TEST_F(CallControlTest, TheStatesInThePackageTree) {
  xIdNode Type = &yPrsR_z_Q2931ssTypes_0042V_callcontrol_pt.Id;
  const Strings Own = StateNames(Type);
  EXPECT_EQ(Own,
            (Strings{"NullState", "CallDelivered", "CallReceived", "ConnectRequest", "ActiveState",
                     "OutgoingCallProceeding", "IncomingCallProceeding", "CallInitiated",
                     "CallPresent", "ReleaseIndication", "ReleaseRequest", "*"}));
  EXPECT_EQ(CountStates(Type), 13);
  EXPECT_EQ(StateNames(&yPrdR_z_Q2931ssTypes_0042V0O_sendpartiesreleasereq.Id),
            Strings{"AwaitReleaseCnf"});
  xStateIdNode *List = yPrsR_z_Q2931ssTypes_0042V_callcontrol_pt.StateList;
  for (int S = 1; S <= 11; ++S) EXPECT_EQ(List[S]->Id.Name, Own[S - 1]);
  EXPECT_EQ(List[12], nullptr);
  EXPECT_EQ(yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_Asterisk.StateNumber, xAsteriskState);
  EXPECT_EQ(yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_Asterisk.SuperState, nullptr);
}

} // namespace
