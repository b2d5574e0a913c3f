// xchrig_sim end to end: the simulator runs as a child process, stand alone,
// driven through its monitor on standard input with DSS2_PDU bit texts on
// the environment channels (Output-Via), in simulated time (Proceed-Until);
// the textual trace at level 6 shows the DSS2_PDUs that leave the system
// with their bit texts, and the octets of each are read back by tshark.
#include "tests/q2931/system/simulator_run.h"

namespace {

using namespace simrun;

// The user's SETUP of a point-to-multipoint call to the number Digits
// (international, E.164), as the suite sends it: 300 cells a second
// forward, BCOB-C, QoS class 0, sending complete, endpoint reference 0.
std::vector<int> UserSetup(int Cr, const std::string &Digits) {
  std::vector<int> Number = {0x91};
  for (char C : Digits) Number.push_back(C);
  return Message(Cr, false, 0x05,
                 {IE(0x59, {0x82, 0x00, 0x01, 0x2C, 0x83, 0x00, 0x00, 0x00, 0x84, 0x00, 0x01, 0x2C,
                            0x85, 0x00, 0x00, 0x00}),
                  IE(0x5E, {0x83, 0x81}), IE(0x70, Number), IE(0x5C, {0x00, 0x00}),
                  IE(0x62, {0xA1}), EndpointReference(false, 0)});
}

// One run of xchrig_sim, after the routing of config/routing.com and the
// start-up run.
class XchrigRun : public SimulatorRun {
 public:
  explicit XchrigRun(const std::vector<std::string> &Commands, int TraceLevel = 6)
      : SimulatorRun(XCHRIG_SIM, "Include-File config/routing.com\nGo\n", Commands, TraceLevel) {}
};

// RESTART of call reference 4 without a restart indicator, from the user.
const std::vector<int> RestartWithoutIndicator = {0x09, 0x03, 0x00, 0x00, 0x04,
                                                  0x46, 0x80, 0x00, 0x00};

} // namespace

// On L2 (trunk 2), in the null state: the restart process answers with
// STATUS, call state null, cause 96 (mandatory information element
// missing), on the same PCO and for the same call reference.
TEST(XchrigRun, RestartWithoutIndicatorGivesStatusNullCause96) {
  XchrigRun R({Send("L2", BitsOf(RestartWithoutIndicator), "L2"), "Proceed-Until 1"});
  ASSERT_EQ(R.Status(), 0) << R.Output();
  const std::vector<Pdu> Out = R.PdusOut();
  ASSERT_EQ(Out.size(), 1u) << R.Output();
  EXPECT_EQ(Out[0].Pco, "L2");
  EXPECT_EQ(Out[0].Bits.substr(0, 8), "00001001");
  analyser::Analyser T;
  if (!T.Ready() || !T.HasDir()) GTEST_SKIP() << "text2pcap or tshark is not installed";
  const analyser::FieldValues V = Read(T, Out[0].Bits);
  EXPECT_EQ(V.at("q2931.disc"), "0x09");
  EXPECT_EQ(V.at("q2931.call_ref_flag"), "1");
  EXPECT_EQ(V.at("q2931.call_ref"), "000004");
  EXPECT_EQ(V.at("q2931.message_type"), "0x7d");
  EXPECT_EQ(V.at("q2931.call_state"), "0x00");  // null
  EXPECT_EQ(V.at("q2931.cause.value"), "0x60"); // 96
}

// A restart asked for through the monitor: restart_req with a RESTART of
// every virtual channel, to the outgoing restart process of trunk 2
// (IORestart:4), goes out on L2 at once and, unanswered, again when T316
// runs out (300000 s later); when it runs out a second time the restart
// ends without a third RESTART.
TEST(XchrigRun, RestartReqRepeatsTheRestartOnceThenEndsSilently) {
  const std::string Restart =
      "(. restartMsgId, (. false, 0 .), (. , , , , , , , , , , , , , , , , , , , allVC, , ,  .) .)";
  XchrigRun R({"Output-Internal restart_req " + Restart + " IORestart:4 null", "Proceed-Until 1",
               "Proceed-Until 300001", "Proceed-Until 600001", "Proceed-Until 900001"});
  ASSERT_EQ(R.Status(), 0) << R.Output();
  const std::string &Out = R.Output();
  const std::vector<Pdu> Pdus = R.PdusOut();
  ASSERT_EQ(Pdus.size(), 2u) << Out;
  EXPECT_EQ(Pdus[0].Pco, "L2");
  EXPECT_EQ(Pdus[1].Pco, "L2");
  EXPECT_EQ(Pdus[1].Bits, Pdus[0].Bits);
  // The first before T316 runs out, the second after it, none after the
  // second expiry, which leaves the process in its null state.
  const size_t First = Out.find("*   OUTPUT of DSS2_PDU to env:1");
  const size_t Expiry = Out.find("*** Now      : 300000.0000");
  const size_t Second = Out.find("*   OUTPUT of DSS2_PDU to env:1", First + 1);
  const size_t End = Out.find("*** Now      : 600000.0000");
  ASSERT_NE(End, std::string::npos) << Out;
  EXPECT_LT(First, Expiry);
  EXPECT_LT(Expiry, Second);
  EXPECT_LT(Second, End);
  EXPECT_NE(Out.find("*      Input  : T316\n*      Sender : IORestart:4\n*      Now    : "
                     "600000.0000\n*   DECISION  Value: false\n*   ASSIGN  CS := nullState\n*** "
                     "NEXTSTATE  NullState",
                     End),
            std::string::npos)
      << Out;
  analyser::Analyser T;
  if (!T.Ready() || !T.HasDir()) GTEST_SKIP() << "text2pcap or tshark is not installed";
  int Status = 0;
  const analyser::FieldValues V =
      T.Analyse(OctetsOf(Pdus[0].Bits),
                {"q2931.message_type", "q2931.call_ref", "q2931.restart_indicator"}, &Status);
  EXPECT_EQ(Status, 0);
  EXPECT_EQ(V.at("q2931.message_type"), "0x46");
  EXPECT_EQ(V.at("q2931.call_ref"), "000000");
  EXPECT_EQ(V.at("q2931.restart_indicator"), "0x02"); // all virtual channels
}

// Bad input on the environment channels: a bit text that is not a message
// reaches the coordination as its octets ("101" is the octet 160) and is
// dropped there; a PDU for a PCO that no trunk has is reported and
// discarded; the simulator goes on and still answers the RESTART after
// them.
TEST(XchrigRun, BadInputIsAnsweredOrReportedAndTheSimulatorGoesOn) {
  XchrigRun R({Send("L1", "101", "L1"), "Proceed-Until 1", Send("L7", "00001001", "L1"),
               "Proceed-Until 2", Send("L2", BitsOf(RestartWithoutIndicator), "L2"),
               "Proceed-Until 3"});
  ASSERT_EQ(R.Status(), 0) << R.Output();
  const std::string &Out = R.Output();
  EXPECT_NE(Out.find("*   OUTPUT of AAL_DATA_IND to Coord:1\n*      Parameter(s) : 'A0'H"),
            std::string::npos)
      << Out;
  EXPECT_NE(Out.find("Warning in SDL Output of signal AAL_DATA_IND\nSignal sent to NULL, signal "
                     "discarded\nSender: Converter:1"),
            std::string::npos)
      << Out;
  const std::vector<Pdu> Pdus = R.PdusOut();
  ASSERT_EQ(Pdus.size(), 1u) << Out;
  EXPECT_EQ(Pdus[0].Pco, "L2");
}

// A call end to end, routed by config/routing.com: the user on L1 (trunk 1)
// calls "L3", which the access point routes to trunk 2; the network
// answers CALL PROCEEDING on L1 and sends its own SETUP on L2; ALERTING and
// CONNECT of the called user on L2 come out on L1, the network acknowledges
// the CONNECT on L2, the caller acknowledges its CONNECT; the caller's
// RELEASE is completed on L1 and passed on as RELEASE on L2. Every step in
// simulated time.
TEST(XchrigRun, ACallFromL1ToL2IsSetUpConnectedAndReleased) {
  const std::vector<int> Cause16 = {0x08, 0x80, 0x00, 0x02, 0x81, 0x90};
  XchrigRun R({Send("L1", BitsOf(UserSetup(5, "L3")), "L1"), "Proceed-Until 1",
               Send("L2", BitsOf(Message(1, true, 0x01, {EndpointReference(true, 1)})), "L2"),
               "Proceed-Until 2",
               Send("L2", BitsOf(Message(1, true, 0x07, {EndpointReference(true, 1)})), "L2"),
               "Proceed-Until 3", Send("L1", BitsOf(Message(5, false, 0x0F, {})), "L1"),
               "Proceed-Until 4", Send("L1", BitsOf(Message(5, false, 0x4D, {Cause16})), "L1"),
               "Proceed-Until 5", Send("L2", BitsOf(Message(1, true, 0x5A, {})), "L2"),
               "Proceed-Until 6"});
  ASSERT_EQ(R.Status(), 0) << R.Output();
  const std::vector<Pdu> Out = R.PdusOut();
  // PCO, message type, call reference flag and value as tshark reads them.
  struct Expected {
    const char *Pco, *Type, *Flag, *Cr;
  };
  const std::vector<Expected> Want = {
      {"L1", "0x02", "1", "000005"}, // CALL PROCEEDING to the caller
      {"L2", "0x05", "0", "000001"}, // SETUP to the called user
      {"L1", "0x01", "1", "000005"}, // ALERTING
      {"L2", "0x0f", "0", "000001"}, // CONNECT ACKNOWLEDGE to the called user
      {"L1", "0x07", "1", "000005"}, // CONNECT
      {"L1", "0x5a", "1", "000005"}, // RELEASE COMPLETE to the caller
      {"L2", "0x4d", "0", "000001"}, // RELEASE to the called user
  };
  ASSERT_EQ(Out.size(), Want.size()) << R.Output();
  analyser::Analyser T;
  const bool Tools = T.Ready() && T.HasDir();
  for (size_t I = 0; I < Want.size(); ++I) {
    EXPECT_EQ(Out[I].Pco, Want[I].Pco) << I;
    if (!Tools) continue;
    const analyser::FieldValues V = Read(T, Out[I].Bits);
    EXPECT_EQ(V.at("q2931.message_type"), Want[I].Type) << I;
    EXPECT_EQ(V.at("q2931.call_ref_flag"), Want[I].Flag) << I;
    EXPECT_EQ(V.at("q2931.call_ref"), Want[I].Cr) << I;
  }
  if (!Tools) GTEST_SKIP() << "text2pcap or tshark is not installed: the octets were not read";
  // The called user is offered the number the caller dialled; the clearing
  // passes the caller's cause (normal call clearing) on.
  int Status = 0;
  const analyser::FieldValues Setup =
      T.Analyse(OctetsOf(Out[1].Bits), {"q2931.number.string"}, &Status);
  EXPECT_EQ(Setup.at("q2931.number.string"), "L3");
  EXPECT_EQ(Read(T, Out[6].Bits).at("q2931.cause.value"), "0x10");
}

// The same call with a party added by the caller ("L0", routed to trunk 3):
// the network sends its SETUP for the new party on L0, and the caller's
// RELEASE clears both legs.
TEST(XchrigRun, APartyAddedByTheCallerIsOfferedOnL0AndReleasedWithTheCall) {
  const std::vector<int> Cause16 = {0x08, 0x80, 0x00, 0x02, 0x81, 0x90};
  std::vector<int> Number = {0x91, 'L', '0'};
  XchrigRun R(
      {Send("L1", BitsOf(UserSetup(5, "L3")), "L1"), "Proceed-Until 1",
       Send("L2", BitsOf(Message(1, true, 0x07, {EndpointReference(true, 1)})), "L2"),
       "Proceed-Until 2", Send("L1", BitsOf(Message(5, false, 0x0F, {})), "L1"), "Proceed-Until 3",
       Send("L1", BitsOf(Message(5, false, 0x80, {IE(0x70, Number), EndpointReference(false, 2)})),
            "L1"),
       "Proceed-Until 4", Send("L1", BitsOf(Message(5, false, 0x4D, {Cause16})), "L1"),
       "Proceed-Until 5"});
  ASSERT_EQ(R.Status(), 0) << R.Output();
  const std::vector<Pdu> Out = R.PdusOut();
  ASSERT_GE(Out.size(), 5u) << R.Output();
  EXPECT_EQ(Out[4].Pco, "L0");
  analyser::Analyser T;
  if (!T.Ready() || !T.HasDir()) GTEST_SKIP() << "text2pcap or tshark is not installed";
  int Status = 0;
  const analyser::FieldValues V =
      T.Analyse(OctetsOf(Out[4].Bits), {"q2931.message_type", "q2931.number.string"}, &Status);
  EXPECT_EQ(V.at("q2931.message_type"), "0x05");
  EXPECT_EQ(V.at("q2931.number.string"), "L0");
}

// The clearing of a connected call at every trace level, by the caller and
// by the called user: the access point looks the other leg up
// (firstOutPIdOfCRTrunk when the caller clears), and at level 6 the trace
// shows that procedure's parameters, the PIds among them; the simulator
// runs to the end and both legs are cleared.
TEST(XchrigRun, AConnectedCallIsClearedByEitherSideAtEveryTraceLevel) {
  const std::vector<int> Cause16 = {0x08, 0x80, 0x00, 0x02, 0x81, 0x90};
  const std::vector<int> Connect = Message(1, true, 0x07, {EndpointReference(true, 1)});
  struct Clearing {
    const char *Name;
    std::string First, Second; // RELEASE, then RELEASE COMPLETE from the other side
    const char *Query;         // the look-up of the other leg, as traced
  };
  const Clearing Cases[] = {
      {"caller", Send("L1", BitsOf(Message(5, false, 0x4D, {Cause16})), "L1"),
       Send("L2", BitsOf(Message(1, true, 0x5A, {})), "L2"),
       "*   PROCEDURE START firstOutPIdOfCRTrunk\n*      Parameter(s) : (. true, 5 .), 1, "},
      {"called user", Send("L2", BitsOf(Message(1, true, 0x4D, {Cause16})), "L2"),
       Send("L1", BitsOf(Message(5, false, 0x5A, {})), "L1"),
       "*   PROCEDURE START firstInPIdOfCRTrunk\n*      Parameter(s) : (. false, 1 .), 2, "},
  };
  for (const Clearing &C : Cases) {
    for (int Level = 0; Level <= 6; ++Level) {
      XchrigRun R({Send("L1", BitsOf(UserSetup(5, "L3")), "L1"), "Proceed-Until 1",
                   Send("L2", BitsOf(Connect), "L2"), "Proceed-Until 2",
                   Send("L1", BitsOf(Message(5, false, 0x0F, {})), "L1"), "Proceed-Until 3",
                   C.First, "Proceed-Until 4", C.Second, "Proceed-Until 5", "Set-Trace 0",
                   "Set-Scope NetAP:1", "Examine-Variable acs"},
                  Level);
      ASSERT_EQ(R.Status(), 0) << C.Name << " at level " << Level << "\n" << R.Output();
      EXPECT_NE(R.Output().find("acs (ActiveCallString) = (.  .)"), std::string::npos)
          << C.Name << " at level " << Level << "\n"
          << R.Output();
      if (Level == 6) {
        EXPECT_NE(R.Output().find(C.Query), std::string::npos) << C.Name;
      }
    }
  }
}

namespace {

// The references that a coverage table lists under the unit whose header
// line is Header ("Procedure firstOutPIdOfCRTrunk"), in its details: the
// START symbol's first; with Passed, only those counted at least once.
std::vector<std::string> ReferencesUnder(const std::string &Coverage, const std::string &Header,
                                         bool Passed = false) {
  std::vector<std::string> R;
  const size_t Details = Coverage.find("COVERAGE TABLE DETAILS");
  if (Details == std::string::npos) return R;
  std::istringstream In(Coverage.substr(Details));
  const std::regex Unit("^[0-9]+  " + Header + "$"), Ref(R"(#QRVREF\([^)]*\))");
  bool Inside = false;
  std::smatch M;
  for (std::string Line; std::getline(In, Line);) {
    if (std::regex_match(Line, Unit)) {
      Inside = true;
    } else if (Inside && Line.empty()) {
      break;
    } else if (Inside && std::regex_search(Line, M, Ref) &&
               (!Passed || std::atoi(Line.c_str()) > 0)) {
      R.push_back(M[0].str());
    }
  }
  return R;
}

// xchrig_sim's coverage table, as Print-Coverage-Table writes it after the
// start-up run and the Commands.
std::string CoverageTable(std::vector<std::string> Commands = {}) {
  char Pattern[] = "/tmp/xchrig-coverage-XXXXXX";
  if (mkdtemp(Pattern) == nullptr) return "";
  const std::string Path = std::string(Pattern) + "/table.cov";
  Commands.push_back("Print-Coverage-Table " + Path);
  XchrigRun R(Commands, 0);
  std::ifstream In(Path);
  std::stringstream Text;
  Text << In.rdbuf();
  std::filesystem::remove_all(Pattern);
  return Text.str();
}

} // namespace

// A breakpoint set with the reference that the coverage table gives a
// symbol of one of the access point's queries binds to that query, though
// all eleven run one body, and fires when the caller's release walks it;
// the same symbol of another query, which the release does not walk, has a
// reference of its own and does not fire.
TEST(XchrigRun, ABreakpointOnAQueryFiresInThatQueryDuringTheRelease) {
  const std::string Coverage = CoverageTable();
  const std::vector<std::string> Walked =
      ReferencesUnder(Coverage, "Procedure firstOutPIdOfCRTrunk");
  const std::vector<std::string> Other = ReferencesUnder(Coverage, "Procedure firstMsgOfCRTrunk");
  ASSERT_GE(Walked.size(), 2u) << Coverage.substr(0, 2000);
  ASSERT_EQ(Other.size(), Walked.size());
  // Symbol 1 of each (index := 1): the same line of the one body.
  const std::string Ref = Walked[1], OtherRef = Other[1];
  EXPECT_NE(Ref, OtherRef);
  EXPECT_EQ(Ref.substr(Ref.rfind(',')), OtherRef.substr(OtherRef.rfind(',')));
  const std::vector<int> Cause16 = {0x08, 0x80, 0x00, 0x02, 0x81, 0x90};
  XchrigRun R({Send("L1", BitsOf(UserSetup(5, "L3")), "L1"), "Proceed-Until 1",
               Send("L2", BitsOf(Message(1, true, 0x07, {EndpointReference(true, 1)})), "L2"),
               "Proceed-Until 2", Send("L1", BitsOf(Message(5, false, 0x0F, {})), "L1"),
               "Proceed-Until 3", "Breakpoint-At " + Ref + " -", "Breakpoint-At " + OtherRef + " -",
               Send("L1", BitsOf(Message(5, false, 0x4D, {Cause16})), "L1"), "Proceed-Until 4",
               "Proceed-Until 5"},
              6);
  ASSERT_EQ(R.Status(), 0) << R.Output();
  const std::string &Out = R.Output();
  EXPECT_NE(Out.find("New breakpoint at : " + Ref +
                     "\nObject            : Procedure firstOutPIdOfCRTrunk\n"
                     "Symbol type       : TASK\n"),
            std::string::npos)
      << Out;
  EXPECT_NE(Out.find("Object            : Procedure firstMsgOfCRTrunk\n"), std::string::npos);
  const std::regex Stop(
      "PROCEDURE START firstOutPIdOfCRTrunk\n\\*      Parameter\\(s\\) : [^\n]*\n"
      "\nBreakpoint matched at " +
      std::regex_replace(Ref, std::regex(R"([()\\.])"), R"(\$&)") + "\n");
  EXPECT_TRUE(std::regex_search(Out, Stop)) << Out;
  EXPECT_EQ(Out.find("Breakpoint matched at " + OtherRef), std::string::npos) << Out;
}

namespace {

// The line of the source that a reference names, the file as the unit's
// table names it ("file" or "file:unit").
std::string SourceLineOf(const std::string &Ref) {
  std::smatch M;
  if (!std::regex_match(Ref, M, std::regex(R"(#QRVREF\(TEXT,([^,:]+)[^,]*,([0-9]+)\))"))) return "";
  std::ifstream In(std::string(SOURCE_ROOT) + "/" + M[1].str());
  std::string Line;
  for (int N = std::stoi(M[2].str()); N > 0 && std::getline(In, Line);) --N;
  return Line;
}
int LineOf(const std::string &Ref) { return std::stoi(Ref.substr(Ref.rfind(',') + 1)); }

// The first of References whose source line writes Macro; "" for none.
std::string FirstWriting(const std::vector<std::string> &References, const std::string &Macro) {
  for (const std::string &R : References)
    if (SourceLineOf(R).find(Macro) != std::string::npos) return R;
  return "";
}

} // namespace

// Breakpoint-At where the monitor is never asked to stop is refused with
// the reason and where to set it instead, by its reference: a procedure's
// START, the START of a process type that only its subtypes run, a
// connector and the point where a call returns (both in the decoder's
// element loop, the latter one that the decoding of a SETUP passes). In a
// process type that no process of the program runs (the user side's access
// point, the generic functional protocol's coordinator), nor in the
// procedures it declares, there is no such place: the refusal says so and
// names none. Where the monitor stops it fires: a process type's START
// where the start transition of an instance the call creates begins, and
// each place a refusal names, given back to Breakpoint-At as it is, while
// the SETUP is taken.
TEST(XchrigRun, ABreakpointWhereTheMonitorNeverStopsIsRefusedAndFiresWhereItDoes) {
  const std::string Setup = Send("L1", BitsOf(UserSetup(5, "L3")), "L1");
  const std::string Coverage = CoverageTable({Setup, "Proceed-Until 1"});
  const std::vector<std::string> Decode = ReferencesUnder(Coverage, "Procedure Q2931ssDecode");
  const auto StartOf = [&](const std::string &Unit) {
    const std::vector<std::string> R = ReferencesUnder(Coverage, Unit);
    return R.empty() ? std::string() : R[0];
  };
  const std::string Connector = FirstWriting(Decode, "XLABEL("),
                    Return = FirstWriting(
                        ReferencesUnder(Coverage, "Procedure Q2931ssDecode", true), "XCALL_TO(");
  const std::vector<std::string> DecodeGFP =
      ReferencesUnder(Coverage, "Procedure Q2931ssDecodeGFP");
  const std::string NotRun =
      "; no process of this program runs the start transition of Process "
      "type <<Package Q2931ssTypes/Block type Q2931ssTypes_BT/Block type "
      "Q2932_BT>> Coord_PT";
  struct Case {
    std::string Ref;
    std::string Said; // the refusal, or "" where the breakpoint is set and fires
    int Side;         // where the place named comes in the source: after (1) or before
                      // (-1); 0 where the refusal names none
  };
  const Case Cases[] = {
      {StartOf("Procedure createICC"),
       "Procedure createICC never stops at its START symbol; set the breakpoint on the symbol "
       "after it",
       1},
      {StartOf("Process type CallControl_PT"),
       "Process type CallControl_PT never stops at its START symbol; set the breakpoint on the "
       "symbol after it",
       1},
      {Connector,
       "Procedure Q2931ssDecode never stops at a connector; set the breakpoint on the "
       "symbol after it",
       1},
      {Return,
       "Procedure Q2931ssDecode never stops where a call returns; set the breakpoint on "
       "the symbol that makes the call",
       -1},
      {FirstWriting(DecodeGFP, "XLABEL("),
       "Procedure Q2931ssDecodeGFP never stops at a connector" + NotRun, 0},
      {FirstWriting(DecodeGFP, "XCALL_TO("),
       "Procedure Q2931ssDecodeGFP never stops where a call returns" + NotRun, 0},
      {StartOf("Procedure createSetup"),
       "Procedure createSetup never stops at its START symbol; no process of this program runs "
       "the start transition of Process type UserAP_PT",
       0},
      {StartOf("Process type IncomingCallControl_PT"), "", 0},
  };
  std::vector<std::string> Commands;
  for (const Case &C : Cases) {
    ASSERT_FALSE(C.Ref.empty()) << Coverage.substr(0, 2000);
    if (!C.Said.empty()) Commands.push_back("Breakpoint-At " + C.Ref + " -");
  }
  Commands.push_back("List-Breakpoints");
  XchrigRun Refused(Commands, 0);
  ASSERT_EQ(Refused.Status(), 0) << Refused.Output();
  EXPECT_NE(Refused.Output().find("\nCommand : No breakpoints defined\n"), std::string::npos)
      << Refused.Output();
  // Where each breakpoint fires: the places the refusals name, and the
  // cases set where the monitor stops.
  std::vector<std::string> Fires;
  for (const Case &C : Cases) {
    if (C.Said.empty()) {
      Fires.push_back(C.Ref);
      continue;
    }
    if (C.Side == 0) {
      EXPECT_NE(Refused.Output().find("No breakpoint set: " + C.Said + "\n"), std::string::npos)
          << C.Ref << "\n"
          << Refused.Output();
      continue;
    }
    std::smatch M;
    const std::regex Refusal(
        "No breakpoint set: " + std::regex_replace(C.Said, std::regex(R"([()])"), R"(\$&)") +
        R"(: (#QRVREF\([^)]*\))\n)");
    ASSERT_TRUE(std::regex_search(Refused.Output(), M, Refusal)) << C.Ref << "\n"
                                                                 << Refused.Output();
    // The place is another line of the same body: after a START or a
    // connector, before the point where a call returns.
    const std::string Place = M[1].str();
    EXPECT_EQ(Place.substr(0, Place.rfind(',')), C.Ref.substr(0, C.Ref.rfind(',')));
    EXPECT_GT(C.Side * (LineOf(Place) - LineOf(C.Ref)), 0) << C.Ref << " " << Place;
    Fires.push_back(Place);
  }
  // Each breakpoint that fires goes on at once.
  Commands.clear();
  for (const std::string &Ref : Fires)
    Commands.push_back("Breakpoint-At " + Ref + " Proceed-Until 1");
  Commands.push_back(Setup);
  Commands.push_back("Proceed-Until 1");
  XchrigRun R(Commands, 0);
  ASSERT_EQ(R.Status(), 0) << R.Output();
  const std::string &Out = R.Output();
  for (const std::string &Ref : Fires) {
    EXPECT_NE(Out.find("New breakpoint at : " + Ref + "\n"), std::string::npos) << Out;
    EXPECT_NE(Out.find("\nBreakpoint matched at " + Ref + "\n"), std::string::npos) << Ref << "\n"
                                                                                    << Out;
  }
}
