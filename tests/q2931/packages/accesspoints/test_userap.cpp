// The user access point driven by test commands from the environment (the
// operator channel), with doubles for the network element manager, the
// trunk's coordination and the call control: what it sends is read as
// octets of the coder.
#include "tests/q2931/packages/accesspoints/ap_system.h"

#include <algorithm>

namespace {

using Names_ = std::vector<std::string>;
using yUAP = yVDef_z_Q2931ssTypes_0037_userap_pt;

class UserAPTest : public AccessPointTest {
 protected:
  void SetUp() override {
    AccessPointTest::SetUp();
    AP = Start(yPrsR_UserAP, ySigR_UserAP);
    Nem = StartNem();
    Coord = NewPeer();
    SendInit(ySigR_z_AdmAppQ2931ssInterface_0_init_appq2931ss_req, Nem, AP, 1,
             z_AdmQ2931ss_00_tbrefpoint, Coord);
    RunReady();
    std::vector<Received> Cnf = Take(Nem);
    ASSERT_EQ(Names(Cnf), Names_{"init_AppQ2931ss_cnf"});
    ASSERT_TRUE(xEq_SDL_PId(&Cnf[0].PId, &AP));
  }
  yUAP *V() { return Vars<yUAP>(AP); }
  // A test command from the environment.
  void Command(xSignalIdStruct &Sig) {
    Send(Sig, xSysD.EnvPId, AP);
    RunReady();
  }
  void Display(const char *Text) {
    SendText(ySigR_z_AppQ2931ssInterface_0C_display, xSysD.EnvPId, AP, Text);
    RunReady();
  }
  // SETUP_PARTY1 up to the call control's SETUP; the call control is
  // returned.
  SDL_PId SetUpCall(xSignalIdStruct &Sig = ySigR_z_AppQ2931ssInterface_00_setup_party1) {
    Command(Sig);
    std::vector<Received> Asked = Take(Coord);
    EXPECT_EQ(Names(Asked), Names_{"create_icc_req"});
    SDL_PId Icc = NewPeer();
    SendPId(ySigR_z_AppQ2931ssInterface_0G_create_icc_cnf, Coord, AP, Icc);
    RunReady();
    return Icc;
  }

  SDL_PId AP{}, Nem{}, Coord{};
};

} // namespace

// SETUP_PARTY1 has the coordination create the call control and sends it
// the SETUP of the first party; a command given meanwhile waits and is
// handled afterwards. ADD_PARTY2 and CAUSE_NOTIFY follow with the second
// party's references.
TEST_F(UserAPTest, SetupAddPartyAndNotifyFromTestCommands) {
  EXPECT_TRUE(xEq_SDL_PId(&V()->coord, &Coord));
  Command(ySigR_z_AppQ2931ssInterface_00_setup_party1);
  std::vector<Received> Asked = Take(Coord);
  ASSERT_EQ(Names(Asked), Names_{"create_icc_req"});
  EXPECT_TRUE(SameCR(Asked[0].CR, CR(false, 1)));
  Command(ySigR_z_AppQ2931ssInterface_02_add_party2); // waits for the call control
  SDL_PId Icc = NewPeer();
  SendPId(ySigR_z_AppQ2931ssInterface_0G_create_icc_cnf, Coord, AP, Icc);
  RunReady();
  std::vector<Received> Out = Take(Icc);
  ASSERT_EQ(Names(Out), (Names_{"setup_req", "add_party_req"}));

  const Msg &Setup = Out[0].M();
  std::vector<int> Octs = WireOctets(Setup);
  EXPECT_EQ(std::vector<int>(Octs.begin(), Octs.begin() + 6),
            (std::vector<int>{0x09, 0x03, 0x00, 0x00, 0x01, 0x05})); // SETUP, reference 1
  // Endpoint reference, ATM traffic descriptor, bearer capability, QoS,
  // called party number, sending complete: the coder's element order.
  std::vector<int> Ids = ElementIds(Octs);
  std::sort(Ids.begin(), Ids.end());
  EXPECT_EQ(Ids, (std::vector<int>{0x54, 0x59, 0x5c, 0x5e, 0x62, 0x70}));
  EXPECT_EQ(ElementOf(Octs, 0x54), (std::vector<int>{0x00, 0x00, 0x01}));
  EXPECT_EQ(ElementOf(Octs, 0x70), (std::vector<int>{0x91, '1'}));
  EXPECT_TRUE(SameCR(V()->p1cr, CR(false, 1)));
  EXPECT_TRUE(SameER(V()->p1er, ER(false, 1)));
  EXPECT_TRUE(xEq_SDL_PId(&V()->uicc, &Icc));

  const Msg &Add = Out[1].M();
  Octs = WireOctets(Add);
  EXPECT_EQ(std::vector<int>(Octs.begin() + 2, Octs.begin() + 6),
            (std::vector<int>{0x00, 0x00, 0x01, 0x80})); // ADD PARTY of call 1
  Ids = ElementIds(Octs);
  std::sort(Ids.begin(), Ids.end());
  EXPECT_EQ(Ids, (std::vector<int>{0x54, 0x62, 0x70}));
  EXPECT_EQ(ElementOf(Octs, 0x54), (std::vector<int>{0x00, 0x00, 0x02}));
  EXPECT_EQ(ElementOf(Octs, 0x70), (std::vector<int>{0x91, '2'}));
  EXPECT_TRUE(SameCR(V()->p2cr, CR(false, 1)));
  EXPECT_EQ(V()->outcrvalue, 1);
  EXPECT_EQ(V()->outervalue, 2);

  Command(ySigR_z_AppQ2931ssInterface_0B_cause_notify);
  Out = Take(Icc);
  ASSERT_EQ(Names(Out), Names_{"notify_req"});
  Octs = WireOctets(Out[0].M());
  Ids = ElementIds(Octs);
  std::sort(Ids.begin(), Ids.end());
  EXPECT_EQ(Ids, (std::vector<int>{0x27, 0x54}));
  EXPECT_EQ(ElementOf(Octs, 0x27), (std::vector<int>{0x09}));
  EXPECT_EQ(ElementOf(Octs, 0x54), (std::vector<int>{0x00, 0x00, 0x02}));
  EXPECT_EQ(V()->outervalue, 2);
}

// SETUP_PARTY1_EREF0 sends endpoint reference 0 while the counter moves
// on: the next ADD PARTY has endpoint reference 2.
TEST_F(UserAPTest, SetupWithEndpointReferenceZero) {
  SDL_PId Icc = SetUpCall(ySigR_z_AppQ2931ssInterface_01_setup_party1_eref0);
  Command(ySigR_z_AppQ2931ssInterface_02_add_party2);
  std::vector<Received> Out = Take(Icc);
  ASSERT_EQ(Names(Out), (Names_{"setup_req", "add_party_req"}));
  EXPECT_TRUE(SameER(Out[0].M().ies.endpointReference, ER(false, 0)));
  EXPECT_TRUE(SameER(V()->p1er, ER(false, 0)));
  EXPECT_TRUE(SameER(Out[1].M().ies.endpointReference, ER(false, 2)));
}

// Every parameterless test command, given directly and as its DISPLAY
// text: the request it sends to the call control and the references and
// cause it carries.
TEST_F(UserAPTest, TestCommandsAndTheirDisplayTexts) {
  struct Case {
    xSignalIdStruct *Command;
    const char *Text;
    const char *Request;
    int Party; // whose references the message carries: 1, 2, or 0 (call only)
    int Cause; // -1: none
  };
  const Case Cases[] = {
      {&ySigR_z_AppQ2931ssInterface_06_connect_party1, "CONNECT_PARTY1", "connect_req", 1, -1},
      {&ySigR_z_AppQ2931ssInterface_07_connect_party2, "CONNECT_PARTY2", "connect_req", 2, -1},
      {&ySigR_z_AppQ2931ssInterface_08_accept_party2_request, "ACCEPT_PARTY2_REQUEST",
       "add_party_acknowledge_req", 2, -1},
      {&ySigR_z_AppQ2931ssInterface_09_reject_party2_request, "REJECT_PARTY2_REQUEST",
       "add_party_reject_req", 2, 3},
      {&ySigR_z_AppQ2931ssInterface_04_drop_party1, "DROP_PARTY1", "drop_party_req", 1, 3},
      {&ySigR_z_AppQ2931ssInterface_05_drop_party2, "DROP_PARTY2", "drop_party_req", 2, 3},
      {&ySigR_z_AppQ2931ssInterface_03_drop_last_party, "DROP_LAST_PARTY", "release_req", 0, 3},
      {&ySigR_z_AppQ2931ssInterface_0A_drop_all_parties, "DROP_ALL_PARTIES", "release_req", 0, 3},
      {&ySigR_z_AppQ2931ssInterface_0B_cause_notify, "CAUSE_NOTIFY", "notify_req", 2, -1},
  };
  SDL_PId Icc = SetUpCall();
  Command(ySigR_z_AppQ2931ssInterface_02_add_party2);
  ASSERT_EQ(Names(Take(Icc)), (Names_{"setup_req", "add_party_req"}));
  for (const Case &C : Cases) {
    for (bool AsText : {false, true}) {
      SCOPED_TRACE(testing::Message() << C.Text << (AsText ? " as DISPLAY" : ""));
      if (AsText)
        Display(C.Text);
      else
        Command(*C.Command);
      std::vector<Received> Out = Take(Icc);
      ASSERT_EQ(Names(Out), Names_{C.Request});
      const Msg &M = Out[0].M();
      EXPECT_TRUE(SameCR(M.callReference, CR(false, 1)));
      if (C.Party != 0) {
        EXPECT_TRUE(M.ies.endpointReferencePresent);
        EXPECT_EQ(M.ies.endpointReference.eRValue, C.Party);
      }
      EXPECT_EQ(CauseValue(M), C.Cause);
      if (C.Command == &ySigR_z_AppQ2931ssInterface_06_connect_party1 ||
          C.Command == &ySigR_z_AppQ2931ssInterface_07_connect_party2) {
        EXPECT_EQ(M.ies.connectionIdentifier.vPCI, 17);
        EXPECT_EQ(M.ies.connectionIdentifier.vCI, 17);
      }
    }
  }
  // The texts are matched exactly; "SETUP_PARTY1" as text starts a new
  // call like the command.
  for (const char *Other : {"connect_party1", "CONNECT_PARTY1 ", "CONNECT_PARTY", "", "DISPLAY"}) {
    SCOPED_TRACE(Other);
    Display(Other);
    EXPECT_TRUE(Take(Icc).empty());
    EXPECT_TRUE(Take(Coord).empty());
  }
  Display("SETUP_PARTY1");
  std::vector<Received> Asked = Take(Coord);
  ASSERT_EQ(Names(Asked), Names_{"create_icc_req"});
  EXPECT_TRUE(SameCR(Asked[0].CR, CR(false, 2)));
  EXPECT_EQ(CharsOf(V()->str), "SETUP_PARTY1");
}

// DISPLAY "ADD_PARTY2" asks the call control for the call's state: a call
// that has alerted or is active gets the ADD PARTY at once; otherwise it
// waits for the ALERTING (or CONNECT), and only one is sent however often
// it was asked for.
TEST_F(UserAPTest, DisplayAddParty2WaitsForTheCallToAlert) {
  struct Case {
    z_AppQ2931ss_0Y_callstate State;
    bool AtOnce;
    bool ThenConnect; // the call goes on with CONNECT instead of ALERTING
  };
  const Case Cases[] = {{z_AppQ2931ss_0Y4_calldelivered, true, false},
                        {z_AppQ2931ss_0Y9_activestate, true, false},
                        {z_AppQ2931ss_0Y1_callinitiated, false, false},
                        {z_AppQ2931ss_0Y3_outgoingcallproceeding, false, true}};
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.State);
    SDL_PId Icc = SetUpCall();
    ASSERT_EQ(Names(Take(Icc)), Names_{"setup_req"});
    const int Asks = C.AtOnce ? 1 : 2;
    for (int K = 0; K < Asks; ++K) {
      Display("ADD_PARTY2");
      ASSERT_EQ(Names(Take(Icc)), Names_{"pCALL_whatLinkState"});
      ReplyInt(ySigR_pREPLY_z_Q2931ssTypes_0T_whatlinkstate, Icc, AP, C.State);
      RunReady();
    }
    if (C.AtOnce) {
      EXPECT_EQ(Names(Take(Icc)), Names_{"add_party_req"});
      EXPECT_FALSE(V()->AwaitAlertingAndSendAP2);
      continue;
    }
    EXPECT_TRUE(Take(Icc).empty());
    EXPECT_TRUE(V()->AwaitAlertingAndSendAP2);
    Message A(C.ThenConnect ? z_AppQ2931ss_0003_connectmsgid : z_AppQ2931ss_0000_alertingmsgid);
    A.M.callReference = CR(true, V()->p1cr.cRValue);
    auto In = ThroughWire(A.M);
    SendInd(C.ThenConnect ? ySigR_z_AppQ2931ssInterface_1E_connect_ind
                          : ySigR_z_AppQ2931ssInterface_1D_alerting_ind,
            Icc, AP, Loc(z_AppQ2931ss_1X1_userprotocoloutgoing, 1), In->M);
    RunReady();
    EXPECT_EQ(Names(Take(Icc)), C.ThenConnect ? (Names_{"connect_acknowledge_req", "add_party_req"})
                                              : Names_{"add_party_req"});
    EXPECT_FALSE(V()->AwaitAlertingAndSendAP2);
  }
}

// With no call control to ask (none yet, or one that has stopped), DISPLAY
// "ADD_PARTY2" does not wait for a reply that cannot come: it waits for
// the call to alert as for a call not yet delivered.
TEST_F(UserAPTest, DisplayAddParty2WithoutCallControlDoesNotHang) {
  Output Out;
  Display("ADD_PARTY2");
  Out.Take();
  EXPECT_EQ(StateOf(AP), z_Q2931ssTypes_0037_userap_pt_Idle);
  EXPECT_EQ(AP.LocalPId->PrsP->pREPLY_Waited_For, nullptr);
  EXPECT_TRUE(V()->AwaitAlertingAndSendAP2);
  SDL_PId Icc = SetUpCall(); // the access point goes on
  EXPECT_EQ(Names(Take(Icc)), Names_{"setup_req"});
}

// A call that the network offers: its call control becomes the current one
// and gets CALL PROCEEDING, then ALERTING; RELEASE and DROP PARTY are
// answered with the received cause; after delete_icc_req the commands find
// no call control.
TEST_F(UserAPTest, OfferedCallIsAnsweredAndCleared) {
  SDL_PId Icc = NewPeer();
  Message S(z_AppQ2931ss_0002_setupmsgid);
  S.M.callReference = CR(false, 12);
  SetER(S.M, false, 0);
  auto In = ThroughWire(S.M);
  SendInd(ySigR_z_AppQ2931ssInterface_1B_setup_ind, Icc, AP,
          Loc(z_AppQ2931ss_1X0_userprotocolincoming, 1), In->M);
  RunReady();
  EXPECT_TRUE(xEq_SDL_PId(&V()->uicc, &Icc));
  std::vector<Received> Out = Take(Icc);
  ASSERT_EQ(Names(Out), (Names_{"call_proceeding_req", "alerting_req"}));
  for (const Received &R : Out) {
    EXPECT_TRUE(SameCR(R.M().callReference, In->M.callReference));
    EXPECT_TRUE(SameER(R.M().ies.endpointReference, In->M.ies.endpointReference));
  }
  EXPECT_EQ(Out[0].M().ies.connectionIdentifier.vPCI, 37);
  EXPECT_EQ(Out[0].M().ies.connectionIdentifier.vCI, 37);
  EXPECT_FALSE(Out[1].M().ies.connectionIdentifierPresent);

  Message D(z_AppQ2931ss_000G_droppartymsgid);
  D.M.callReference = CR(false, 12);
  SetER(D.M, false, 4);
  AddCause(D.M, 0, 16);
  auto Drop = ThroughWire(D.M);
  SendInd(ySigR_z_AppQ2931ssInterface_1Q_drop_party_ind, Icc, AP,
          Loc(z_AppQ2931ss_1X0_userprotocolincoming, 1), Drop->M);
  Message R(z_AppQ2931ss_0006_releasemsgid);
  R.M.callReference = CR(false, 12);
  AddCause(R.M, 0, 31);
  auto Rel = ThroughWire(R.M);
  SendInd(ySigR_z_AppQ2931ssInterface_1G_release_ind, Icc, AP,
          Loc(z_AppQ2931ss_1X0_userprotocolincoming, 1), Rel->M);
  RunReady();
  Out = Take(Icc);
  ASSERT_EQ(Names(Out), (Names_{"drop_party_acknowledge_req", "release_complete_req"}));
  EXPECT_EQ(CauseValue(Out[0].M()), 16);
  EXPECT_TRUE(SameER(Out[0].M().ies.endpointReference, Drop->M.ies.endpointReference));
  EXPECT_EQ(CauseValue(Out[1].M()), 31);

  SendCRTrunk(ySigR_z_AppQ2931ssInterface_0I_delete_icc_req, Coord, AP, In->M.callReference, 1);
  RunReady();
  EXPECT_TRUE(xEq_SDL_PId_NULL(&V()->uicc));
  Output Printed;
  Command(ySigR_z_AppQ2931ssInterface_06_connect_party1);
  std::string Text = Printed.Take();
  EXPECT_NE(Text.find("Signal sent to NULL, signal discarded"), std::string::npos) << Text;
  EXPECT_TRUE(Take(Icc).empty());
}

// When the coordination refuses the call control, or none is known yet,
// SETUP_PARTY1 does not wait for an answer that cannot come: the SETUP
// goes to no call control (the kernel's warning) and the access point
// takes the next command.
TEST_F(UserAPTest, SetupWithoutCallControlDoesNotHang) {
  Command(ySigR_z_AppQ2931ssInterface_00_setup_party1);
  ASSERT_EQ(Names(Take(Coord)), Names_{"create_icc_req"});
  std::string Text;
  {
    Output Printed;
    Send(ySigR_z_AppQ2931ssInterface_0H_create_icc_rej, Coord, AP);
    RunReady();
    Text = Printed.Take();
  }
  EXPECT_NE(Text.find("Signal sent to NULL, signal discarded"), std::string::npos) << Text;
  EXPECT_TRUE(xEq_SDL_PId_NULL(&V()->uicc));
  EXPECT_EQ(AP.LocalPId->PrsP->ActivePrd, nullptr);

  SDL_PId Fresh = Start(yPrsR_UserAP, ySigR_UserAP); // no coordination known
  {
    Output Printed;
    Send(ySigR_z_AppQ2931ssInterface_00_setup_party1, xSysD.EnvPId, Fresh);
    RunReady();
    Text = Printed.Take();
  }
  EXPECT_NE(Text.find("Signal sent to NULL, signal discarded"), std::string::npos) << Text;
  EXPECT_EQ(Fresh.LocalPId->PrsP->ActivePrd, nullptr);
  EXPECT_EQ(Vars<yUAP>(Fresh)->outcrvalue, 1);

  SDL_PId Icc = SetUpCall(); // the first access point goes on
  std::vector<Received> Out = Take(Icc);
  ASSERT_EQ(Names(Out), Names_{"setup_req"});
  EXPECT_EQ(Out[0].M().callReference.cRValue, 2);
}

// The procedures' assignments as the trace shows them, in their order.
TEST_F(UserAPTest, ProcedureAssignmentsAreTraced) {
  SDL_PId Icc = SetUpCall();
  Take(Icc);
  AP.LocalPId->PrsP->Trace_Default = 4; // tasks and assignments
  std::string Text;
  {
    Output Printed;
    Command(ySigR_z_AppQ2931ssInterface_02_add_party2);
    Text = Printed.Take();
  }
  AP.LocalPId->PrsP->Trace_Default = -1;
  size_t At = 0;
  for (const char *Step : {"ASSIGN  msg := ", "ASSIGN  p2cr := ", "ASSIGN  outervalue := ",
                           "ASSIGN  er... := ", "ASSIGN  er... := ", "ASSIGN  p2er := ",
                           "ASSIGN  msg... := ", "ASSIGN  p2er := ", "ASSIGN  p2cr := "}) {
    const size_t Next = Text.find(Step, At);
    ASSERT_NE(Next, std::string::npos) << Step << " after " << At << " in\n" << Text;
    At = Next + 1;
  }
  EXPECT_EQ(Names(Take(Icc)), Names_{"add_party_req"});
}

// A RESTART that the restart process passes on: the current call's control
// is killed (the call ends without a message) and the restart process gets
// the RESTART ACKNOWLEDGE with the restart's call reference, restart
// indicator and, when the RESTART has one, connection identifier. Without
// a call only the acknowledgement goes out, with no warning.
TEST_F(UserAPTest, ARestartKillsTheCallAndIsAcknowledged) {
  struct Case {
    bool WithCall;
    bool WithConnection;
  };
  for (const Case &C : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(C.WithCall ? "with a call" : "without a call");
    SDL_PId Icc{};
    if (C.WithCall) {
      Icc = SetUpCall();
      ASSERT_EQ(Names(Take(Icc)), Names_{"setup_req"});
    }
    Message R(z_AppQ2931ss_0005_restartmsgid);
    R.M.callReference = CR(true, 0);
    SetRestart(R.M, z_AppQ2931ss_1N2_allvc);
    if (C.WithConnection)
      SetConnection(R.M, z_AppQ2931ss_1C1_explicitvpciindication, z_AppQ2931ss_1D0_exclusivevci, 3,
                    40);
    auto Restart = ThroughWire(R.M);
    SDL_PId IORestart = NewPeer();
    std::string Text;
    {
      Output Printed;
      SendInd(ySigR_z_AppQ2931ssInterface_1K_restart_ind, IORestart, AP,
              Loc(z_AppQ2931ss_1X6_nolocation, 1), Restart->M);
      RunReady();
      Text = Printed.Take();
    }
    EXPECT_EQ(Text.find("signal discarded"), std::string::npos) << Text;
    if (C.WithCall) {
      EXPECT_EQ(Names(Take(Icc)), Names_{"kill_call"});
    }
    std::vector<Received> Out = Take(IORestart);
    ASSERT_EQ(Names(Out), Names_{"restart_acknowledge_req"});
    const std::vector<int> Octs = WireOctets(Out[0].M());
    EXPECT_EQ(Octs.at(5), 0x4e); // RESTART ACKNOWLEDGE
    EXPECT_TRUE(SameCR(Out[0].M().callReference, Restart->M.callReference));
    EXPECT_EQ(ElementOf(Octs, 0x79), ElementOf(WireOctets(Restart->M), 0x79));
    EXPECT_EQ(ElementOf(Octs, 0x5a), ElementOf(WireOctets(Restart->M), 0x5a));
    EXPECT_EQ(StateOf(AP), z_Q2931ssTypes_0037_userap_pt_Idle);
    if (!C.WithCall) continue;
    // The call control reports its end through the coordination.
    SendCRTrunk(ySigR_z_AppQ2931ssInterface_0I_delete_icc_req, Coord, AP, V()->p1cr, 1);
    RunReady();
    EXPECT_TRUE(xEq_SDL_PId_NULL(&V()->uicc));
  }
}
