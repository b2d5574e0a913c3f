// The coordination's messages from the user side: a new call from the
// user, delivery to the owning call control, the global call reference and
// the restart processes, the call-reference flags, and the cross wait of
// createOCC with the access point.
#include "q2971/types/coordprocs.h"
#include "tests/q2971/coord/coord_fixture.h"

namespace {

using coordtest::Access;
using coordtest::LogName;
using coordtest::Record;
using coordtest::TakeLog;
using Log = std::vector<std::string>;

class MessageTest : public CoordTest {
 protected:
  void TearDown() override {
    Line("tpm_clear 0 0 0 0");
    CoordTest::TearDown();
  }
  static std::string Entry(xPrsNode P, const std::string &Rest) { return LogName(P) + " " + Rest; }
  std::string ToUser(const std::string &Rest) {
    return Rest.substr(0, Rest.find(' ')) + " 0 0 " + NodeText() + " 0" +
           Rest.substr(Rest.find(' '));
  }
  // The test purpose Ltp switched on at the wildcard location.
  void SwitchOn(const char *Ltp) {
    Line(std::string("tpm_add_tp 0 0 0 0 (. ") + Ltp +
         " (. -1 -1 noLocation unknownid trunkA .) true ie_clear_call msg_clear_call .)");
  }
};

// A SETUP for a new call reference: the access point names the partner,
// a new outgoing call control gets the SETUP unchanged and is entered under
// the call reference; a second SETUP for it is dropped; the call's later
// messages go to that control.
TEST_F(MessageTest, SetupCreatesTheOutgoingCallAndItsMessagesFollow) {
  xPrsNode C = StartTrunk();
  EXPECT_EQ(Line("SETUP 0 0 0 0 (. 20 7 party2 .)"), Log{});
  xPrsNode Occ = coordtest::Doubles("OutgoingCallControl").back();
  EXPECT_EQ(TakeLog(), (Log{"NetAP:1 create_apocc_req 20", Entry(Occ, "SETUPind 20")}));
  EXPECT_EQ(Record(C)->maxcr, 20);
  EXPECT_EQ(Record(C)->setupvar.endpoint_reference, 7);
  EXPECT_EQ(Record(C)->setupvar.cdpn, 2);
  SDL_PId Entry20 = xDispatchOf(Record(C), 20);
  EXPECT_TRUE(xEq_SDL_PId(&Entry20, &Occ->Self));
  EXPECT_EQ(Line("SETUP 0 0 0 0 (. 20 7 party2 .)"), Log{});
  EXPECT_EQ(TakeLog(), Log{});
  // A SETUP with a lower call reference leaves maxcr.
  Line("SETUP 0 0 0 0 (. 3 0 party0 .)");
  TakeLog();
  EXPECT_EQ(Record(C)->maxcr, 20);
  struct Case {
    const char *In;
    const char *Indication;
  };
  const Case Cases[] = {
      {"CALL_PROCEEDING 0 0 0 0 (. 20 1 .)", "CALL_PROCEEDINGind 20"},
      {"ALERTING 0 0 0 0 (. 20 1 .)", "ALERTINGind 20"},
      {"CONNEC 0 0 0 0 (. 20 1 .)", "CONNECTind 20"},
      {"CONNECT_ACKNOWLEDGE 0 0 0 0 (. 20 .)", "CONNECT_ACKNOWLEDGEind 20"},
      {"NOTIFY 0 0 0 0 (. 20 1 .)", "NOTIFYind 20"},
      {"UNKNOWN 0 0 0 0 (. 20 1 .)", "UNKNOWNind 20"},
      {"ADD_PARTY 0 0 0 0 (. 20 1 party1 .)", "ADD_PARTYind 20"},
      {"PARTY_ALERTING 0 0 0 0 (. 20 1 .)", "PARTY_ALERTINGind 20"},
      {"ADD_PARTY_ACKNOWLEDGE 0 0 0 0 (. 20 1 .)", "ADD_PARTY_ACKNOWLEDGEind 20"},
      {"ADD_PARTY_REJECT 0 0 0 0 (. 20 1 no31 .)", "ADD_PARTY_REJECTind 20"},
      {"DROP_PARTY 0 0 0 0 (. 20 1 no31 .)", "DROP_PARTYind 20"},
      {"DROP_PARTY_ACKNOWLEDGE 0 0 0 0 (. 20 1 no31 .)", "DROP_PARTY_ACKNOWLEDGEind 20"},
      {"STATUS 0 0 0 0 (. 20 1 no31 UN3 NoES .)", "STATUSind 20"},
      {"STATUS_ENQUIRY 0 0 0 0 (. 20 1 .)", "STATUS_ENQUIRYind 20"},
      {"RELEASE 0 0 0 0 (. 20 1 no31 .)", "RELEASEind 20"},
      {"RELEASE_COMPLETE 0 0 0 0 (. 20 no31 .)", "RELEASE_COMPLETEind 20"},
  };
  for (const Case &K : Cases) {
    SCOPED_TRACE(K.In);
    EXPECT_EQ(Line(K.In), Log{});
    EXPECT_EQ(TakeLog(), Log{Entry(Occ, K.Indication)});
  }
}

// The global call reference: STATUS goes to the incoming restart process,
// else the outgoing one, else one created for it; the other messages are
// answered with STATUS in the state that the restart process tells,
// the incoming one preferred.
TEST_F(MessageTest, GlobalCallReferenceGoesToTheRestartProcess) {
  xPrsNode C = StartTrunk();
  Access(C, ySigR_z_Q2971Interface_33_create_restart_req);
  RunReady();
  xPrsNode Out = coordtest::Doubles("IORestart").back();
  TakeLog();
  coordtest::RestartState = 16; // REST2
  EXPECT_EQ(Line("STATUS 0 0 0 0 (. 0 0 no31 REST1 NoES .)"), Log{});
  EXPECT_EQ(Line("ALERTING 0 0 0 0 (. 0 5 .)"), Log{ToUser("STATUS (. 0 5 no81 REST2 P0 .)")});
  EXPECT_EQ(TakeLog(), (Log{Entry(Out, "STATUSind 0"), Entry(Out, "whatRestartState")}));
  EXPECT_TRUE(xEq_SDL_PId(&Record(C)->PId, &Out->Self));
  // A RESTART from the user side creates the incoming restart process,
  // which is asked from then on.
  EXPECT_EQ(Line("RESTART 0 0 0 0 (. 0 .)"), Log{});
  xPrsNode In = coordtest::Doubles("IORestart").back();
  EXPECT_EQ(TakeLog(), Log{Entry(In, "RESTARTind 0")});
  EXPECT_EQ(Line("RESTART 0 0 0 0 (. 0 .)"), Log{});
  EXPECT_EQ(TakeLog(), Log{Entry(In, "RESTARTind 0")});
  coordtest::RestartState = 15; // REST1
  EXPECT_EQ(Line("STATUS_ENQUIRY 0 0 0 0 (. 0 5 .)"),
            Log{ToUser("STATUS (. 0 5 no81 REST1 P0 .)")});
  EXPECT_EQ(Line("STATUS 0 0 0 0 (. 0 0 no31 REST1 NoES .)"), Log{});
  EXPECT_EQ(TakeLog(), (Log{Entry(In, "whatRestartState"), Entry(In, "STATUSind 0")}));
  // RESTART ACKNOWLEDGE goes to the outgoing restart process.
  EXPECT_EQ(Line("RESTART_ACKNOWLEDGE 0 0 0 0 (. 0 .)"), Log{});
  EXPECT_EQ(TakeLog(), Log{Entry(Out, "RESTART_ACKNOWLEDGEind 0")});
  // A RESTART on another call reference is answered with STATUS.
  EXPECT_EQ(Line("RESTART 0 0 0 0 (. 4 .)"), Log{ToUser("STATUS (. 4 0 no81 REST1 P0 .)")});
  EXPECT_EQ(TakeLog(), Log{Entry(In, "whatRestartState")});
}

// A STATUS with the global call reference and no restart process creates
// one, which stays the incoming one.
TEST_F(MessageTest, GlobalStatusCreatesARestartProcess) {
  xPrsNode C = StartTrunk();
  EXPECT_EQ(Line("STATUS 0 0 0 0 (. 0 0 no31 UN0 NoES .)"), Log{});
  xPrsNode In = coordtest::Doubles("IORestart").back();
  EXPECT_EQ(TakeLog(), Log{Entry(In, "STATUSind 0")});
  EXPECT_TRUE(xEq_SDL_PId(&Record(C)->restartInPId, &In->Self));
  EXPECT_TRUE(xIsNull(Record(C)->restartOutPId));
}

// The call-reference flags of RESTART (flag 1 test purpose) and RESTART
// ACKNOWLEDGE (flag 0) and of a new SETUP (flag 1).
TEST_F(MessageTest, WrongCallReferenceFlagsAreRefused) {
  StartTrunk();
  SwitchOn("Call_Reference_Flag_1_TP");
  EXPECT_EQ(Line("RESTART 0 0 0 0 (. 0 .)"), Log{ToUser("STATUS (. 0 0 no81 REST0 P0 .)")});
  EXPECT_EQ(Line("SETUP 0 0 0 0 (. 30 0 party1 .)"), Log{});
  EXPECT_EQ(TakeLog(), Log{});
  Line("tpm_clear 0 0 0 0");
  SwitchOn("Call_Reference_Flag_0_TP");
  EXPECT_EQ(Line("RESTART_ACKNOWLEDGE 0 0 0 0 (. 0 .)"),
            Log{ToUser("STATUS (. 0 0 no81 REST0 P0 .)")});
  // RESTART needs only flag 1: it passes and creates the restart process.
  EXPECT_EQ(Line("RESTART 0 0 0 0 (. 0 .)"), Log{});
  EXPECT_EQ(TakeLog().size(), 1u);
}

// The dummy call reference and the protocol errors drop the message.
TEST_F(MessageTest, DummyAndProtocolErrorsDropTheMessage) {
  StartTrunk();
  for (const char *Ltp : {"Is_Dummy_Call_Reference_TP", "Protocol_Discriminator_Error_TP",
                          "Invalid_Call_Reference_Format_TP"}) {
    SCOPED_TRACE(Ltp);
    SwitchOn(Ltp);
    EXPECT_EQ(Line("STATUS_ENQUIRY 0 0 0 0 (. 10 3 .)"), Log{});
    EXPECT_EQ(Line("RELEASE 0 0 0 0 (. 0 3 no31 .)"), Log{});
    Line("tpm_clear 0 0 0 0");
  }
}

// The cross wait: while createOCC waits for the partner, the access point
// asks the same coordination for an incoming call control (and a restart)
// before it answers; the coordination serves both in its wait, and the
// SETUP then reaches its new outgoing call control.
TEST_F(MessageTest, CreateOCCServesTheAccessPointWhileItWaits) {
  xPrsNode C = StartTrunk();
  coordtest::CrossWait = true;
  coordtest::CrossCr = 7;
  EXPECT_EQ(Line("SETUP 0 0 0 0 (. 21 0 party1 .)"), Log{});
  xPrsNode Icc = coordtest::Doubles("IncomingCallControl").back();
  xPrsNode Occ = coordtest::Doubles("OutgoingCallControl").back();
  EXPECT_EQ(TakeLog(),
            (Log{"NetAP:1 create_apocc_req 21", "NetAP:1 create_icc_cnf IncomingCallControl",
                 Entry(Occ, "SETUPind 21")}));
  SDL_PId E7 = xDispatchOf(Record(C), 7), E21 = xDispatchOf(Record(C), 21);
  EXPECT_TRUE(xEq_SDL_PId(&E7, &Icc->Self));
  EXPECT_TRUE(xEq_SDL_PId(&E21, &Occ->Self));
  EXPECT_EQ(Record(C)->maxcr, 21);
  EXPECT_EQ(C->State, 2);
}

// While createOCC waits for the partner everything else waits in the
// input port in its order, but for the access point's own requests, which
// are served at once; the rest is handled after the SETUP's transition.
TEST_F(MessageTest, CreateOCCHoldsTheRestInOrder) {
  xPrsNode C = StartTrunk();
  coordtest::HoldPartner = true;
  EXPECT_EQ(Line("SETUP 0 0 0 0 (. 30 0 party1 .)"), Log{});
  EXPECT_EQ(TakeLog(), Log{"NetAP:1 create_apocc_req 30"});
  EXPECT_EQ(Line("STATUS_ENQUIRY 0 0 0 0 (. 10 3 .)"), Log{});
  EXPECT_EQ(Line("AAL_RELEASE_IND 0 0 0 0"), Log{});
  Access(C, ySigR_z_Q2971Interface_2Z_create_icc_req, 8);
  Access(C, ySigR_z_Q2971Interface_33_create_restart_req);
  RunReady();
  EXPECT_EQ(TakeLog(), (Log{"NetAP:1 create_icc_cnf IncomingCallControl",
                            "NetAP:1 create_restart_cnf IORestart"}));
  EXPECT_EQ(Answers(), Log{});
  coordtest::AnswerPartner();
  RunReady();
  xPrsNode Occ = coordtest::Doubles("OutgoingCallControl").back();
  xPrsNode Icc = coordtest::Doubles("IncomingCallControl").back();
  EXPECT_EQ(Answers(), (Log{ToUser("STATUS (. 10 3 no30 UN0 P0 .)"),
                            "AAL_ESTABLISH_REQ 0 0 " + NodeText() + " 0"}));
  // The link's loss reaches both calls, in call-reference order.
  EXPECT_EQ(TakeLog(), (Log{Entry(Occ, "SETUPind 30"), Entry(Icc, "AAL_RELEASEind"),
                            Entry(Occ, "AAL_RELEASEind")}));
  EXPECT_EQ(Record(C)->maxcr, 30);
}

// Messages that arrive while a check waits for the manager's reply wait in
// the input port and are handled one after the other, in arrival order.
TEST_F(MessageTest, MessagesAreCheckedOneAfterTheOther) {
  xPrsNode C = StartTrunk();
  for (SDL_Integer Cr : {31, 32, 33}) {
    xSignalNode S = xGetSignal(&ySigR_z_Q2971Interface_1D_status_enquiry, C->Self, xSysD.EnvPId);
    SetParamWords(S, {Cr, 1});
    SDL_Output(S, nullptr);
  }
  RunReady();
  EXPECT_EQ(Answers(),
            (Log{ToUser("STATUS (. 31 1 no30 UN0 P0 .)"), ToUser("STATUS (. 32 1 no30 UN0 P0 .)"),
                 ToUser("STATUS (. 33 1 no30 UN0 P0 .)")}));
}

// A check answer that no decision lists (a call state outside its sort):
// the kernel reports the decision error and the coordination stays in the
// decision error state of the clause procedure, answering nothing more.
TEST_F(MessageTest, AnAnswerNoDecisionListsLeavesTheDecisionErrorState) {
  xPrsNode C = StartTrunk();
  xSignalNode S = xGetSignal(&ySigR_z_Q2971Interface_1E_status, C->Self, xSysD.EnvPId);
  SetParamWords(S, {9, 0, 8, 40, 8}); // call state 40
  SDL_Output(S, nullptr);
  Output O;
  RunReady();
  std::string Printed = O.Take();
  EXPECT_NE(Printed.find("Error in SDL Decision"), std::string::npos) << Printed;
  EXPECT_NE(Printed.find("Procedure      : n_5_6_3_2_f\n"), std::string::npos) << Printed;
  ASSERT_NE(C->ActivePrd, nullptr);
  EXPECT_STREQ(xInnermostPrd(C)->NameNode->Id.Name, "n_5_6_3_2_f");
  EXPECT_EQ(xInnermostPrd(C)->State, ERROR_STATE);
  xSysD.ErrorPending = 0;
  EXPECT_EQ(Line("STATUS_ENQUIRY 0 0 0 0 (. 10 3 .)"), Log{});
  EXPECT_EQ(xInnermostPrd(C)->State, ERROR_STATE);
}

} // namespace
