// Scenarios of IncomingCallControl_PT: the SETUP with T303, the answers
// CALL PROCEEDING, ALERTING and CONNECT with T310 and T301, clearing by the
// user in CallPresent, the party answers checked against the call's
// parties, and the super type's transitions running in the subtype with
// its redefined virtual procedures.
#include "q2931/packages/incomingcallcontrol.h"
#include "tests/q2931/packages/callcontrol_scenario.h"

YPROCESS_OF_TYPE(TestIncomingCallControl, "IncomingCallControl", yBlkR_TestQ2931ss,
                 z_Q2931ssTypes_0042O_incomingcallcontrol_pt, {})
YSTARTUP(TestIncomingCallControl, "IncomingCallControl", yPrsR_TestIncomingCallControl,
         yPDef_z_Q2931ssTypes_CallControlStartUp)

namespace {

using Strings = std::vector<std::string>;
#define yST(S) z_Q2931ssTypes_0042V_callcontrol_pt_##S

struct SetupMsg : Message {
  SetupMsg() : Message(z_AppQ2931ss_0002_setupmsgid) {
    M.callReference.cRValue = 5;
    M.ies.endpointReference = {1, 0};
    M.ies.endpointReferencePresent = SDL_True;
  }
};

class IncomingCallTest : public CallScenario {
 protected:
  // A call on a trunk of Protocol, SETUP sent.
  void Offer(SDL_Integer Protocol) {
    Create(yPrsR_TestIncomingCallControl, ySigR_TestIncomingCallControl, Protocol);
    SetupMsg S;
    Request(ySigR_z_AppQ2931ssInterface_0O_setup_req, S.M);
  }
  yIncomingCallControl *I() { return xVarsOf<yIncomingCallControl>(CC); }
  static constexpr SDL_Integer cQ2931 = z_AdmQ2931ss_10_q2931supported;
  static constexpr SDL_Integer cQ2971 = z_AdmQ2931ss_11_q2971supported;
};

TEST_F(IncomingCallTest, SetupOnAPointToPointTrunk) {
  Offer(cQ2931);
  EXPECT_EQ(Out(), Strings{"SETUPreq SETUP"});
  EXPECT_EQ(State(), yST(CallPresent));
  EXPECT_FALSE(V()->callerSet);
  EXPECT_EQ(V()->caller.eRValue, 0);
  EXPECT_TRUE(PartyLog.empty());
}

TEST_F(IncomingCallTest, SetupOnAPointToMultipointTrunkCreatesTheFirstParty) {
  Offer(cQ2971);
  EXPECT_EQ(PartyLog, Strings{"P0 setup_req"});
  EXPECT_EQ(Out(), Strings{"SETUPreq SETUP er=0"});
  EXPECT_TRUE(V()->callerSet);
  EXPECT_EQ(yLength_z_IntQ2931ss_8_erset(V()->partyKeys), 1);
}

// T303: the first expiry resends the SETUP, the second reports cause 18
// to the access point and ends the call (delete_icc_req to the
// coordination, no message to the user).
TEST_F(IncomingCallTest, T303ResendsOnceThenReleases) {
  Offer(cQ2931);
  Out();
  RunUntil(After(40));
  EXPECT_EQ(Out(), Strings{"SETUPreq SETUP"});
  EXPECT_EQ(State(), yST(CallPresent));
  RunUntil(After(40));
  EXPECT_EQ(Out(),
            (Strings{"release_ind RELEASE #18 @networkProtocolIncoming/3", "delete_icc_req 3"}));
  EXPECT_EQ(State(), yST(NullState));
}

// The normal progress with the first answer carrying no endpoint
// reference: the relayed messages get the caller's, first_msg_no_er goes
// to the access point once.
TEST_F(IncomingCallTest, AnswersUpToTheActiveState) {
  Offer(cQ2931);
  Out();
  Receive(ySigR_z_Q2931ssTypes_00404_call_proceedingind, cCallProceeding,
          IE(0x5A, {0x88, 0x00, 0x40, 0x00, 0x40}));
  EXPECT_EQ(Out(),
            (Strings{"first_msg_no_er",
                     "call_proceeding_ind CALL_PROCEEDING er=0 @networkProtocolIncoming/3"}));
  EXPECT_EQ(State(), yST(IncomingCallProceeding));
  Receive(ySigR_z_Q2931ssTypes_00406_alertingind, cAlerting, {});
  EXPECT_EQ(Out(), Strings{"alerting_ind ALERTING er=0 @networkProtocolIncoming/3"});
  EXPECT_EQ(State(), yST(CallReceived));
  Receive(ySigR_z_Q2931ssTypes_00408_connectind, cConnect, {});
  EXPECT_EQ(Out(), Strings{"connect_ind CONNECT er=0 @networkProtocolIncoming/3"});
  EXPECT_EQ(State(), yST(ConnectRequest));
  Message Ack(z_AppQ2931ss_0004_connectacknowledgemsgid);
  Request(ySigR_z_AppQ2931ssInterface_0S_connect_acknowledge_req, Ack.M);
  EXPECT_EQ(Out(), Strings{"CONNECT_ACKNOWLEDGEreq CONNECT_ACKNOWLEDGE"});
  EXPECT_EQ(State(), yST(ActiveState));
  EXPECT_EQ(V()->CS, z_AppQ2931ss_0Y9_activestate);
  // No timer of the establishment is left running.
  RunUntil(After(200));
  EXPECT_TRUE(Out().empty());
}

// T310 after CALL PROCEEDING: RELEASE with causes 18 and 102 to both
// sides.
TEST_F(IncomingCallTest, T310ReleasesWithCauses18And102) {
  Offer(cQ2931);
  Receive(ySigR_z_Q2931ssTypes_00404_call_proceedingind, cCallProceeding,
          IE(0x5A, {0x88, 0x00, 0x40, 0x00, 0x40}));
  Out();
  RunUntil(After(10));
  EXPECT_EQ(Out(), (Strings{"release_ind RELEASE #18 #102 @networkProtocolIncoming/3",
                            "RELEASEreq RELEASE #18 #102"}));
  EXPECT_EQ(State(), yST(ReleaseIndication));
}

// T301 after ALERTING: cause 19 to the access point, 102 to the user.
TEST_F(IncomingCallTest, T301GivesCause19AndCause102) {
  Offer(cQ2931);
  Receive(ySigR_z_Q2931ssTypes_00406_alertingind, cAlerting, {});
  Out();
  RunUntil(After(180));
  EXPECT_EQ(Out(), (Strings{"release_ind RELEASE #19 @networkProtocolIncoming/3",
                            "RELEASEreq RELEASE #102"}));
  EXPECT_EQ(State(), yST(ReleaseIndication));
  // The super type's T308 then repeats the RELEASE the user got.
  RunUntil(After(30));
  EXPECT_EQ(Out(), Strings{"RELEASEreq RELEASE #102"});
}

// ALERTING or CONNECT naming an endpoint reference that the call has no
// party for: the call is cleared with cause 89.
TEST_F(IncomingCallTest, AnswerWithAnUnknownEndpointReferenceClears) {
  for (int Type : {cAlerting, cConnect}) {
    SCOPED_TRACE(Type);
    Offer(cQ2971);
    Out();
    PartyLog.clear();
    Receive(Type == cAlerting ? ySigR_z_Q2931ssTypes_00406_alertingind
                              : ySigR_z_Q2931ssTypes_00408_connectind,
            Type, ER(7));
    EXPECT_EQ(PartyLog, Strings{"P0 release_req"});
    EXPECT_EQ(Out(), (Strings{"release_ind RELEASE #89 @networkProtocolIncoming/3",
                              "RELEASEreq RELEASE #89"}));
    EXPECT_EQ(State(), yST(ReleaseIndication));
  }
}

TEST_F(IncomingCallTest, AnswerOfThePartyGoesToItsControl) {
  Offer(cQ2971);
  Out();
  PartyLog.clear();
  Receive(ySigR_z_Q2931ssTypes_00406_alertingind, cAlerting, ER(0));
  EXPECT_EQ(PartyLog, Strings{"P0 ALERTINGind"});
  EXPECT_EQ(Out(), Strings{"alerting_ind ALERTING er=0 @networkProtocolIncoming/3"});
}

// PARTY ALERTING with an endpoint reference of no party: DROP PARTY
// ACKNOWLEDGE 89, nothing relayed; of a party: relayed with preres.
TEST_F(IncomingCallTest, PartyAlerting) {
  Offer(cQ2971);
  Receive(ySigR_z_Q2931ssTypes_00406_alertingind, cAlerting, ER(0));
  Out();
  PartyLog.clear();
  Receive(ySigR_z_Q2931ssTypes_0040S_party_alertingind, cPartyAlerting, ER(4));
  EXPECT_EQ(Out(), Strings{"DROP_PARTY_ACKNOWLEDGEreq DROP_PARTY_ACKNOWLEDGE #89 er=4"});
  EXPECT_TRUE(PartyLog.empty());
  EXPECT_EQ(State(), yST(CallReceived));
  Receive(ySigR_z_Q2931ssTypes_0040S_party_alertingind, cPartyAlerting, ER(0));
  EXPECT_EQ(PartyLog, Strings{"P0 PARTY_ALERTINGEXTind"});
  EXPECT_TRUE(Out().empty());
  // Without endpoint reference: STATUS 96 with the call state.
  Receive(ySigR_z_Q2931ssTypes_0040S_party_alertingind, cPartyAlerting, {});
  EXPECT_EQ(Out(), Strings{"STATUSreq STATUS #96 cs=callReceived"});
}

// In ConnectRequest the party answers go to the party control with
// preres; one of no party is answered (ADD PARTY ACKNOWLEDGE) or ignored
// (ADD PARTY REJECT).
TEST_F(IncomingCallTest, PartyAnswersInConnectRequest) {
  Offer(cQ2971);
  Receive(ySigR_z_Q2931ssTypes_00408_connectind, cConnect, ER(0));
  EXPECT_EQ(State(), yST(ConnectRequest));
  Out();
  PartyLog.clear();
  Receive(ySigR_z_Q2931ssTypes_0040X_add_party_acknowledgeind, cAddPartyAck, ER(0));
  Receive(ySigR_z_Q2931ssTypes_0040Z_add_party_rejectind, cAddPartyReject,
          Elements({Cause(21), ER(0)}));
  EXPECT_EQ(PartyLog, (Strings{"P0 ADD_PARTY_ACKNOWLEDGEEXTind", "P0 ADD_PARTY_REJECTEXTind"}));
  EXPECT_TRUE(Out().empty());
  Receive(ySigR_z_Q2931ssTypes_0040X_add_party_acknowledgeind, cAddPartyAck, ER(6));
  EXPECT_EQ(Out(), Strings{"DROP_PARTY_ACKNOWLEDGEreq DROP_PARTY_ACKNOWLEDGE #89 er=6"});
  Receive(ySigR_z_Q2931ssTypes_0040Z_add_party_rejectind, cAddPartyReject,
          Elements({Cause(21), ER(6)}));
  EXPECT_TRUE(Out().empty());
  EXPECT_EQ(State(), yST(ConnectRequest));
}

TEST_F(IncomingCallTest, AddPartyCreatesOrReusesAPartyControl) {
  Offer(cQ2971);
  Receive(ySigR_z_Q2931ssTypes_00406_alertingind, cAlerting, ER(0));
  PartyLog.clear();
  Message A(z_AppQ2931ss_000D_addpartymsgid);
  A.M.ies.endpointReference = {1, 2};
  A.M.ies.endpointReferencePresent = SDL_True;
  Request(ySigR_z_AppQ2931ssInterface_0Z_add_party_req, A.M);
  Request(ySigR_z_AppQ2931ssInterface_0Z_add_party_req, A.M);
  EXPECT_EQ(PartyLog, (Strings{"P2 add_party_req", "P2 add_party_req"}));
  EXPECT_EQ(yLength_z_IntQ2931ss_8_erset(V()->partyKeys), 2);
}

TEST_F(IncomingCallTest, ReleaseInCallPresentIsAnsweredAtOnce) {
  Offer(cQ2931);
  Out();
  Receive(ySigR_z_Q2931ssTypes_0040C_releaseind, cRelease, Cause(21));
  EXPECT_EQ(Out(), (Strings{"release_ind RELEASE #21 @networkProtocolIncoming/3",
                            "RELEASE_COMPLETEreq RELEASE_COMPLETE #21", "delete_icc_req 3"}));
  EXPECT_EQ(State(), yST(NullState));
}

// The clearing by the user in CallPresent traces the decision on the
// check's result, as every other decision is traced: after checkRelease and
// after checkReleaseComplete.
TEST_F(IncomingCallTest, TheClearingChecksInCallPresentAreTracedDecisions) {
  struct Case {
    xSignalIdStruct *Indication;
    int Type;
    const char *Check;
  } Cases[] = {
      {&ySigR_z_Q2931ssTypes_0040C_releaseind, cRelease, "checkRelease"},
      {&ySigR_z_Q2931ssTypes_0040E_release_completeind, cReleaseComplete, "checkReleaseComplete"}};
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Check);
    Offer(cQ2931);
    Out();
    xMonD.DefaultTraceLevel = 4; // decisions and procedure calls
    xMonD.NoTraceAnywhere = xCheckTrace(&xSymbolTableIdRec.Id);
    testing::internal::CaptureStdout();
    Receive(*C.Indication, C.Type, Cause(16));
    const std::string Trace = testing::internal::GetCapturedStdout();
    xMonD.DefaultTraceLevel = 0;
    xMonD.NoTraceAnywhere = xCheckTrace(&xSymbolTableIdRec.Id);
    const std::string Return = "*   PROCEDURE RETURN " + std::string(C.Check) + "\n";
    const size_t At = Trace.find(Return);
    ASSERT_NE(At, std::string::npos) << Trace;
    EXPECT_EQ(Trace.substr(At + Return.size(), 28), "*   DECISION  Value: ok\n*   ") << Trace;
    EXPECT_EQ(State(), yST(NullState));
    Out();
  }
}

// The super type's transitions run in the subtype: STATUS ENQUIRY in
// CallPresent, kill_call with the redefined destroySelf, which ends the
// parties.
TEST_F(IncomingCallTest, SuperTypeTransitionsInTheSubtype) {
  Offer(cQ2971);
  Out();
  PartyLog.clear();
  Receive(ySigR_z_Q2931ssTypes_0040I_status_enquiryind, cStatusEnquiry, {});
  EXPECT_EQ(Out(), Strings{"STATUSreq STATUS #30 cs=callPresent"});
  Send(ySigR_z_AppQ2931ssInterface_0N_kill_call);
  EXPECT_EQ(Out(), Strings{"delete_icc_req 3"});
  EXPECT_EQ(PartyLog, Strings{"P0 kill_party"});
  EXPECT_EQ(yLength_z_IntQ2931ss_8_erset(V()->partyKeys), 0);
  EXPECT_EQ(State(), yST(NullState));
}

// The type in the package tree: its eleven states in number order, the six
// it redefines under the super type's names and the five it takes over
// under names with a lower-case initial, each refining the super type's
// state of its number, then the asterisk state, which refines the super
// type's. No procedure of the type has a state.
TEST_F(IncomingCallTest, TheStatesInThePackageTree) {
  xIdNode Type = &yPrsR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt.Id;
  EXPECT_EQ(StateNames(Type),
            (Strings{"NullState", "callDelivered", "CallReceived", "ConnectRequest", "ActiveState",
                     "outgoingCallProceeding", "IncomingCallProceeding", "callInitiated",
                     "CallPresent", "releaseIndication", "releaseRequest", "*"}));
  EXPECT_EQ(CountStates(Type), 12);
  ExpectRefinedStates(yPrsR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt,
                      yPrsR_z_Q2931ssTypes_0042V_callcontrol_pt, 11);
  EXPECT_EQ(yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_Asterisk.StateNumber, xAsteriskState);
  EXPECT_EQ(yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_Asterisk.SuperState,
            &yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_Asterisk);
}

} // namespace
