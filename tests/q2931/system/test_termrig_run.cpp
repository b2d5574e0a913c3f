// termrig_sim end to end: the user side as a child process, stand alone,
// driven through its monitor on standard input: the operator's test
// commands on O, the network's messages as DSS2_PDU bit texts on L0, in
// simulated time; what the terminal sends is read back by tshark.
#include "tests/q2931/system/simulator_run.h"

namespace {

using namespace simrun;

// One run of termrig_sim after the start-up run.
class TermrigRun : public SimulatorRun {
 public:
  explicit TermrigRun(const std::vector<std::string> &Commands, int TraceLevel = 6)
      : SimulatorRun(TERMRIG_SIM, "Go\n", Commands, TraceLevel) {}
};

std::string OnL0(const std::vector<int> &Octets) { return Send("L0", BitsOf(Octets), "L0"); }

// The network's answers to the terminal's SETUP of call reference 1 with
// endpoint reference 1 (the first call of SETUP_PARTY1): CALL PROCEEDING
// with the connection identifier VPCI 37, VCI 37, ALERTING, CONNECT.
const std::vector<int> CallProceeding =
    Message(1, true, 0x02, {IE(0x5A, {0x88, 0, 37, 0, 37}), EndpointReference(true, 1)});
const std::vector<int> Alerting = Message(1, true, 0x01, {EndpointReference(true, 1)});
const std::vector<int> Connect = Message(1, true, 0x07, {EndpointReference(true, 1)});

// The lines of the list of instances (List-Process) that name Set.
size_t InstancesOf(const std::string &Out, const std::string &Set) {
  size_t N = 0;
  for (size_t At = Out.find("\n" + Set + ":"); At != std::string::npos;
       At = Out.find("\n" + Set + ":", At + 1))
    ++N;
  return N;
}

} // namespace

// SETUP_PARTY1 on O: the terminal sends SETUP on L0, the network's STATUS
// ENQUIRY finds its call control in CallPresent, and the STATUS reports the
// state as the network numbers it: call initiated.
TEST(TermrigRun, TheStatusOfACallInCallPresentReportsCallInitiated) {
  TermrigRun R({"Output-Via SETUP_PARTY1 O", "Proceed-Until 1", OnL0(Message(1, true, 0x75, {})),
                "Proceed-Until 2"});
  ASSERT_EQ(R.Status(), 0) << R.Output();
  const std::vector<Pdu> Out = R.PdusOut();
  ASSERT_EQ(Out.size(), 2u) << R.Output();
  EXPECT_EQ(Out[0].Pco, "L0");
  EXPECT_EQ(Out[1].Pco, "L0");
  analyser::Analyser T;
  if (!T.Ready() || !T.HasDir()) GTEST_SKIP() << "text2pcap or tshark is not installed";
  EXPECT_EQ(Read(T, Out[0].Bits).at("q2931.message_type"), "0x05");
  const analyser::FieldValues V = Read(T, Out[1].Bits);
  EXPECT_EQ(V.at("q2931.message_type"), "0x7d");
  EXPECT_EQ(V.at("q2931.call_ref_flag"), "0");
  EXPECT_EQ(V.at("q2931.call_ref"), "000001");
  EXPECT_EQ(V.at("q2931.call_state"), "0x01"); // call initiated
}

// A FACILITY in the call received state with nothing wrong goes to
// processFacilityInd (on the network side it would reach the access point
// as facility_ind); the call goes on to the active state.
TEST(TermrigRun, AFacilityReachesProcessFacilityInd) {
  TermrigRun R({"Output-Via SETUP_PARTY1 O", "Proceed-Until 1", OnL0(CallProceeding),
                "Proceed-Until 2", OnL0(Alerting), "Proceed-Until 3",
                OnL0(Message(1, true, 0x62, {})), "Proceed-Until 4", OnL0(Connect),
                "Proceed-Until 5", "List-Process -"});
  ASSERT_EQ(R.Status(), 0) << R.Output();
  const std::string &Out = R.Output();
  const size_t Facility = Out.find("*      Input  : FACILITYind");
  ASSERT_NE(Facility, std::string::npos) << Out;
  const size_t Processed = Out.find("*   PROCEDURE START processFacilityInd", Facility);
  EXPECT_NE(Processed, std::string::npos) << Out;
  EXPECT_LT(Processed, Out.find("*** NEXTSTATE  CallReceived", Facility)) << Out;
  EXPECT_EQ(Out.find("facility_ind"), std::string::npos) << Out;
  EXPECT_NE(Out.find("IncomingCallControl:1       ActiveState"), std::string::npos) << Out;
}

// The terminal clears an active call (DROP_LAST_PARTY) and the network
// never answers: RELEASE when T308 is set, again when it first expires
// (30 s later), and at the second expiry the call control stops: it is gone
// from the list of instances, its party control with it.
TEST(TermrigRun, TheCallControlStopsAtTheSecondT308Expiry) {
  TermrigRun R({"Output-Via SETUP_PARTY1 O", "Proceed-Until 1", OnL0(CallProceeding),
                "Proceed-Until 2", OnL0(Connect), "Proceed-Until 3", "Output-Via DROP_LAST_PARTY O",
                "Proceed-Until 4", "List-Process -", "Proceed-Until 40", "List-Process -",
                "Proceed-Until 70", "List-Process -"});
  ASSERT_EQ(R.Status(), 0) << R.Output();
  const std::string &Out = R.Output();
  const size_t Second = Out.find("*      Input  : T308", Out.find("*      Input  : T308") + 1);
  ASSERT_NE(Second, std::string::npos) << Out;
  const size_t Stop = Out.find("*** STOP", Second);
  ASSERT_NE(Stop, std::string::npos) << Out;
  EXPECT_EQ(Out.find("*** NEXTSTATE  NullState", Second), std::string::npos) << Out;
  EXPECT_EQ(InstancesOf(Out.substr(0, Second), "IncomingCallControl"), 2u) << Out;
  EXPECT_EQ(InstancesOf(Out.substr(Second), "IncomingCallControl"), 0u) << Out;
  const std::vector<Pdu> Pdus = R.PdusOut();
  // SETUP, CONNECT ACKNOWLEDGE, then the RELEASE twice.
  ASSERT_EQ(Pdus.size(), 4u) << Out;
  EXPECT_EQ(Pdus[2].Bits, Pdus[3].Bits);
  analyser::Analyser T;
  if (!T.Ready() || !T.HasDir()) GTEST_SKIP() << "text2pcap or tshark is not installed";
  EXPECT_EQ(Read(T, Pdus[2].Bits).at("q2931.message_type"), "0x4d");
}

// The system has no L1 or L2: a message for them reaches no channel, and
// the terminal goes on.
TEST(TermrigRun, NoChannelIsNamedL1OrL2) {
  TermrigRun R({Send("L1", "00001001", "L1"), Send("L2", "00001001", "L2"),
                "Output-Via SETUP_PARTY1 O", "Proceed-Until 1"});
  ASSERT_EQ(R.Status(), 0) << R.Output();
  EXPECT_NE(R.Output().find("Name was not found: L1"), std::string::npos) << R.Output();
  EXPECT_NE(R.Output().find("Name was not found: L2"), std::string::npos) << R.Output();
  EXPECT_EQ(R.PdusOut().size(), 1u) << R.Output();
}

// The notification indicator the terminal keeps: one or two octets of
// contents pass as they stand, three are a content error, which with the
// element's instruction to clear the call (flag set, action 0) ends the call
// with RELEASE cause 100 (the reference parameter file's invalid indicator
// has three octets for this reason).
TEST(TermrigRun, ANotificationIndicatorOfThreeOctetsIsAContentError) {
  struct Case {
    std::vector<int> Contents;
    bool Cleared;
  };
  for (const Case &C : {Case{{0xFF, 0xFF}, false}, Case{{0xFF, 0xFF, 0xFF}, true}}) {
    std::vector<int> Indicator = {0x27, 0x90, 0, static_cast<int>(C.Contents.size())};
    Indicator.insert(Indicator.end(), C.Contents.begin(), C.Contents.end());
    TermrigRun R(
        {"Output-Via SETUP_PARTY1 O", "Proceed-Until 1", OnL0(CallProceeding), "Proceed-Until 2",
         OnL0(Connect), "Proceed-Until 3", "Output-Via ADD_PARTY2 O", "Proceed-Until 4",
         OnL0(Message(1, true, 0x85, {Indicator, EndpointReference(true, 2)})), "Proceed-Until 5"});
    ASSERT_EQ(R.Status(), 0) << R.Output();
    const std::vector<Pdu> Out = R.PdusOut();
    // SETUP, CONNECT ACKNOWLEDGE, ADD PARTY, and the RELEASE when cleared.
    ASSERT_EQ(Out.size(), C.Cleared ? 4u : 3u) << R.Output();
    if (!C.Cleared) continue;
    analyser::Analyser T;
    if (!T.Ready() || !T.HasDir()) GTEST_SKIP() << "text2pcap or tshark is not installed";
    const analyser::FieldValues V = Read(T, Out[3].Bits);
    EXPECT_EQ(V.at("q2931.message_type"), "0x4d");
    EXPECT_EQ(V.at("q2931.cause.value"), "0x64"); // 100
  }
}

// Party 2 of an active call alerts and is accepted by the network, and the
// operator drops it. When the PARTY ALERTING, the ADD PARTY ACKNOWLEDGE and
// the DISPLAY "DROP_PARTY2" all arrive at one instant (as the signals one
// schedule answer of the suite brings), the command takes one step to the
// access point and two to the call control while the second message still
// waits behind the first at the converter: the drop reaches party 2 before
// the acknowledgement, the terminal sends DROP PARTY, and the acknowledgement
// then finds the party dropping, which the terminal answers with STATUS
// cause 101. Given an instant later, the command finds party 2 active and
// only the DROP PARTY goes out.
TEST(TermrigRun, ADropCommandOfTheSameInstantOvertakesTheAddPartyAcknowledge) {
  const std::vector<int> PartyAlerting = Message(1, true, 0x85, {EndpointReference(true, 2)});
  const std::vector<int> AddPartyAck = Message(1, true, 0x81, {EndpointReference(true, 2)});
  const std::string Drop = "Output-Via DISPLAY 'DROP_PARTY2' O";
  struct Case {
    bool SameInstant;
    size_t Messages;
  };
  for (const Case &C : {Case{true, 5}, Case{false, 4}}) {
    std::vector<std::string> Commands = {"Output-Via SETUP_PARTY1 O",
                                         "Proceed-Until 1",
                                         OnL0(CallProceeding),
                                         "Proceed-Until 2",
                                         OnL0(Connect),
                                         "Proceed-Until 3",
                                         "Output-Via ADD_PARTY2 O",
                                         "Proceed-Until 4",
                                         OnL0(PartyAlerting),
                                         OnL0(AddPartyAck)};
    if (!C.SameInstant) Commands.push_back("Proceed-Until 5");
    Commands.insert(Commands.end(), {Drop, "Proceed-Until 6"});
    TermrigRun R(Commands);
    ASSERT_EQ(R.Status(), 0) << R.Output();
    const std::vector<Pdu> Out = R.PdusOut();
    // SETUP, CONNECT ACKNOWLEDGE, ADD PARTY, DROP PARTY and, when the command
    // came at the same instant, the STATUS.
    ASSERT_EQ(Out.size(), C.Messages) << R.Output();
    analyser::Analyser T;
    if (!T.Ready() || !T.HasDir()) GTEST_SKIP() << "text2pcap or tshark is not installed";
    EXPECT_EQ(Read(T, Out[3].Bits).at("q2931.message_type"), "0x83");
    if (!C.SameInstant) continue;
    const analyser::FieldValues V = Read(T, Out[4].Bits);
    EXPECT_EQ(V.at("q2931.message_type"), "0x7d");
    EXPECT_EQ(V.at("q2931.cause.value"), "0x65"); // 101
  }
}

// The network restarts the interface (RESTART on the global call reference,
// all virtual channels) during an active call: the terminal's restart
// process passes it on to the access point, which clears the call without a
// message and answers RESTART ACKNOWLEDGE on the global call reference,
// with the flag of the answering side and the restart indicator of the
// RESTART; T317 never runs out. A STATUS ENQUIRY on the call's reference
// then finds the call in the null state.
TEST(TermrigRun, ARestartClearsTheCallAndIsAcknowledged) {
  TermrigRun R({"Output-Via SETUP_PARTY1 O", "Proceed-Until 1", OnL0(CallProceeding),
                "Proceed-Until 2", OnL0(Connect), "Proceed-Until 3",
                OnL0(Message(0, false, 0x46, {IE(0x79, {0x82})})), "Proceed-Until 4",
                OnL0(Message(1, true, 0x75, {EndpointReference(true, 1)})),
                "Proceed-Until 300010"});
  ASSERT_EQ(R.Status(), 0) << R.Output();
  const std::string &Out = R.Output();
  const size_t Passed = Out.find("*      Input  : restart_ind");
  ASSERT_NE(Passed, std::string::npos) << Out;
  EXPECT_NE(Out.find("*   OUTPUT of kill_call to IncomingCallControl:1", Passed), std::string::npos)
      << Out;
  EXPECT_EQ(Out.find("*      Input  : T317", Passed), std::string::npos) << Out;
  const std::vector<Pdu> Pdus = R.PdusOut();
  // SETUP, CONNECT ACKNOWLEDGE, RESTART ACKNOWLEDGE, STATUS.
  ASSERT_EQ(Pdus.size(), 4u) << Out;
  analyser::Analyser T;
  if (!T.Ready() || !T.HasDir()) GTEST_SKIP() << "text2pcap or tshark is not installed";
  int Status = 0;
  const analyser::FieldValues A = T.Analyse(
      OctetsOf(Pdus[2].Bits),
      {"q2931.message_type", "q2931.call_ref_flag", "q2931.call_ref", "q2931.restart_indicator"},
      &Status);
  ASSERT_EQ(Status, 0);
  EXPECT_EQ(A.at("q2931.message_type"), "0x4e");
  EXPECT_EQ(A.at("q2931.call_ref_flag"), "1");
  EXPECT_EQ(A.at("q2931.call_ref"), "000000");
  EXPECT_EQ(A.at("q2931.restart_indicator"), "0x02"); // all virtual channels
  const analyser::FieldValues V = Read(T, Pdus[3].Bits);
  EXPECT_EQ(V.at("q2931.message_type"), "0x7d");
  EXPECT_EQ(V.at("q2931.call_ref"), "000001");
  EXPECT_EQ(V.at("q2931.call_state"), "0x00");
}

// The terminal has no cumulative transit delay that it cannot accept: an
// ADD PARTY from the network for a call it was offered, asking for 65535 ms
// in its end-to-end transit delay, is answered with PARTY ALERTING like any
// other (which is why the reference parameter file says that no
// unacceptable cumulative transit delay exists).
TEST(TermrigRun, AnAddPartyIsAlertedWhateverTransitDelayItAsks) {
  const std::vector<int> Setup =
      Message(1, false, 0x05,
              {IE(0x59, {0x82, 0, 1, 0x2C, 0x83, 0, 0, 0, 0x84, 0, 1, 0x2C, 0x85, 0, 0, 0}),
               IE(0x5E, {0x83, 0x81}), IE(0x70, {0x91, '1'}), IE(0x5A, {0x88, 0, 37, 0, 37}),
               IE(0x5C, {0, 0}), IE(0x62, {0xA1}), EndpointReference(false, 1)});
  const std::vector<int> AddParty =
      Message(1, false, 0x80,
              {IE(0x70, {0x91, '2'}), IE(0x62, {0xA1}), EndpointReference(false, 2),
               IE(0x42, {0x01, 0xFF, 0xFF})});
  TermrigRun R({OnL0(Setup), "Proceed-Until 1", OnL0(AddParty), "Proceed-Until 2"});
  ASSERT_EQ(R.Status(), 0) << R.Output();
  const std::vector<Pdu> Out = R.PdusOut();
  // CALL PROCEEDING, ALERTING, PARTY ALERTING.
  ASSERT_EQ(Out.size(), 3u) << R.Output();
  const std::vector<int> Answer = OctetsOf(Out[2].Bits);
  ASSERT_GT(Answer.size(), 5u);
  EXPECT_EQ(Answer[5], 0x85) << R.Output();
  analyser::Analyser T;
  if (!T.Ready() || !T.HasDir()) GTEST_SKIP() << "text2pcap or tshark is not installed";
  EXPECT_EQ(Read(T, Out[2].Bits).at("q2931.message_type"), "0x85");
}
