// Environment signals as text: what the simulator writes for a signal to its
// environment, and what it makes of the texts that arrive.
#include <gmock/gmock.h>

#include "kernel/krntime.h"
#include "kernel/notation/scanner.h"
#include "tests/toolbus/krnpost_fixture.h"
#include "toolbus/postsysd.h"

using testing::HasSubstr;
using testkit::Frame;
using testkit::withZero;

namespace {

const std::string Foreign = "4711 9"; // a PId of another program

// Sends a signal from another program (the PId "4711 9") to Echoer.
void SendWho(const std::string &PIdText) {
  // The four zeros are a null receiver and a null sender, each written as node and handle. PIdText
  // is then the signal's own parameter, so "0 0" here sends a null PId as the parameter.
  xHandlePMInEnvSig(("Who 0 0 0 0 " + PIdText).c_str(), xPMPlainForm);
}

// Fixture for tests that read the outgoing signals as a tool of type 27000 would. A test attaches
// that peer itself and collects what it received through Texts.
class EnvTextTest : public LinkTest {
 protected:
  void SetUp() override {
    LinkTest::SetUp();
    // With this mode on, a signal to the environment leaves as a broker message and is not put
    // into the environment's port. The tests that still look at the port must switch it off again
    // first.
    xLinkD.EnvTextMode = 1;
  }
  // The 26001 texts the environment tool received, once N have arrived.
  std::vector<std::string> Texts(Peer &Env, size_t N) {
    std::vector<std::string> Out;
    // The frames are counted from the peer's start, not from the last call. A second signal is
    // therefore awaited with N = 2, and the earlier text is still at index 0.
    for (const Frame &F : Env.waitFrames(N)) {
      EXPECT_EQ(F.kind, 26001);
      // The text ends at the zero, so data is exactly one byte longer. A missing terminator or
      // stray bytes behind it would change the count.
      EXPECT_EQ(F.data.size(), F.text().size() + 1) << "sent with its terminating zero";
      Out.push_back(F.text());
    }
    return Out;
  }
};

// Echoer answers Ping(n) with Pong(n+1), Text with Echo and Who with Seen. Every signal is run to
// its end before the next is sent, which fixes the order of the five texts compared below.
TEST_F(EnvTextTest, SignalsToTheEnvironmentAsText) {
  Peer Env(socket(), 27000);
  const std::string Echo = EchoPIdText();
  EnvSendInt(&ySigR_RPing, 5);
  RunReady();
  // The quote inside the Charstring is written doubled, and the whole is put in quotes: it's
  // becomes 'it''s'.
  EnvSendText("it's");
  RunReady();
  SendWho(Foreign);
  RunReady();
  SendWho("0 0");
  RunReady();
  // Here the sender is the foreign PId, with the parameter 41 behind it. Echoer answers its
  // sender, so 4711 9 moves to the receiver's place, directly after the name Pong, and 42 follows
  // Echoer's own PId.
  xHandlePMInEnvSig(("Ping 0 0 " + Foreign + " 41").c_str(), xPMPlainForm);
  RunReady();
  EXPECT_EQ(Texts(Env, 5), (std::vector<std::string>{
                               "Pong 0 0 " + Echo + " 6",
                               "Echo 0 0 " + Echo + " 'it''s'",
                               "Seen 0 0 " + Echo + " " + Foreign,
                               "Seen 0 0 " + Echo + " 0 0",
                               "Pong " + Foreign + " " + Echo + " 42",
                           }))
      << "a PId of another program comes back unchanged, and a NULL PId as 0 0";
  EXPECT_EQ(TakeEnvPort(), std::vector<std::string>{})
      << "nothing went into the environment's port";
}

TEST_F(EnvTextTest, TheLengthLimitOfASignalText) {
  // The 2 stands for the quotes around the text. If Echoer's PId were "1000 12", the prefix would
  // be 17 + 2 = 19 characters, and 4980 letters would fill the text to 4999.
  Peer Env(socket(), 27000);
  // "Echo 0 0 <node> <handle> '<text>'": the text's length for a whole text of N characters.
  const size_t Prefix = ("Echo 0 0 " + EchoPIdText() + " ").size() + 2;
  // The filler holds no quotes, so nothing is doubled and the length comes out exact.
  EnvSendText(std::string(4999 - Prefix, 'a'));
  RunReady();
  std::vector<std::string> Got = Texts(Env, 1);
  ASSERT_EQ(Got.size(), 1u);
  EXPECT_EQ(Got[0].size(), 4999u) << "4999 characters are sent";
  std::string Out = Printed([&] {
    // One letter more gives 5000 characters, the first length that is refused. The signal is then
    // dropped whole, not cut short.
    EnvSendText(std::string(5000 - Prefix, 'a'));
    RunReady();
  });
  EXPECT_EQ(
      Out, "Error while sending signal via QRV.\nToo long parameter list. Signal Echo not sent!\n");
  EnvSendInt(&ySigR_RPing, 1);
  RunReady();
  // Both texts so far are counted. Had the refused one been sent, it would stand at index 1, where
  // the Pong is expected.
  Got = Texts(Env, 2);
  ASSERT_EQ(Got.size(), 2u) << "the refused text was not sent; the next one is";
  EXPECT_EQ(Got[1], "Pong 0 0 " + EchoPIdText() + " 2");
}

TEST_F(LinkTest, SignalsToTheTestSuiteNameTheirChannel) {
  Peer Suite(socket(), 42000);
  xSysD.TestToolMode = 1;
  xLinkD.TestToolPid = Suite.pid();
  // Set on purpose to the other notation: the texts must still come out in the SDL form, with
  // 'abc' in single quotes, and the switch must have its old value afterwards.
  xSysD.Asn1Notation = 1;
  EnvSendInt(&ySigR_RPing, 5);
  RunReady();
  EnvSendText("abc");
  RunReady();
  std::vector<Frame> Got = Suite.waitFrames(2);
  ASSERT_EQ(Got.size(), 2u);
  EXPECT_EQ(Got[0].kind, 42103);
  // The layout is that of the environment's texts with the channel's name put in front.
  EXPECT_EQ(Got[0].data, withZero("L0 Pong 0 0 " + EchoPIdText() + " 6"));
  EXPECT_EQ(Got[1].data, withZero("L0 Echo 0 0 " + EchoPIdText() + " 'abc'"))
      << "in the SDL notation";
  EXPECT_EQ(xSysD.Asn1Notation, 1) << "the notation switch is restored";
  EXPECT_EQ(TakeEnvPort(), std::vector<std::string>{}) << "not put into the environment's port";
}

// An output that reached the environment without a recorded path (the
// monitor's output with an explicit receiver) names the environment channel
// that can carry it; a signal that none carries is not sent.
TEST_F(LinkTest, SignalsToTheTestSuiteWithoutAPath) {
  Peer Suite(socket(), 42000);
  xSysD.TestToolMode = 1;
  xLinkD.TestToolPid = Suite.pid();
  SDL_PId Other;
  // Makes a PId of node 4711 with handle 9. No such program runs; the PId needs only to lie
  // outside this one.
  ASSERT_TRUE(xPIdFromHandle(4711, 9, &Other));
  // Stays on for both outputs below and is cleared before the checks, because it is global and
  // would change the outputs of later tests.
  xSysD.MonitorOutputNoPath = 1;
  // The receiver comes before the sender in this call, the same order as in the text expected
  // below.
  auto *Pong = reinterpret_cast<yPDef_RInt *>(xGetSignal(&ySigR_RPong, Other, EchoPId()));
  Pong->Param1 = 3;
  SDL_Output(&Pong->Head, nullptr);
  // No environment channel carries Inner, so there is no name to put in front of the text and the
  // output ends in the error message.
  std::string Out =
      Printed([&] { SDL_Output(xGetSignal(&ySigR_RInner, Other, EchoPId()), nullptr); });
  xSysD.MonitorOutputNoPath = 0;
  EXPECT_EQ(
      Out,
      "Error while sending signal to VORN.\nError in connection with VORN for SDL signal Inner.\n");
  EXPECT_EQ(KindsAndData(Suite.waitFrames(1)),
            (std::vector<KindData>{
                {42103, withZero("L0 Pong " + Foreign + " " + EchoPIdText() + " 3")}}));
}

TEST_F(LinkTest, SignalsToATestSuiteThatFailsOrIsMissing) {
  // The suite answers with the result 3. A result other than 0 counts as a failed delivery,
  // although the message did arrive.
  Peer Suite(socket(), 42000,
             [](const Frame &F) { return std::vector<Outgoing>{ReplyTo(F, "3")}; });
  xSysD.TestToolMode = 1;
  xLinkD.TestToolPid = Suite.pid();
  EXPECT_EQ(
      Printed([] {
        // It is Echoer's answer that fails to get out, so the error names Pong and not Ping.
        EnvSendInt(&ySigR_RPing, 5);
        RunReady();
      }),
      "Error while sending signal to VORN.\nError in connection with VORN for SDL signal Pong.\n");
  Suite.leave();
  // The broker must have dropped the old suite before the next output. With the pid also set to 0,
  // no suite is left to be found, which is the second kind of failure.
  ASSERT_TRUE(Forgotten(Suite.pid()));
  xLinkD.TestToolPid = 0;
  EXPECT_EQ(Printed([] {
              EnvSendInt(&ySigR_RPing, 5);
              RunReady();
            }),
            "\nNo contact with VORN.\nContinuing without VORN communication.\n");
  // The link has left the test mode by itself, as the message printed above announces.
  EXPECT_EQ(xSysD.TestToolMode, 0);
  EXPECT_EQ(TakeEnvPort(), std::vector<std::string>{}) << "the signal was released unsent";
}

// ---------------------------------------------------------------------------
// Reading.

struct ReadCase {
  std::string Name;
  std::string Text;
  std::vector<std::string> Port; // what reaches the environment through Echoer
  std::string Printed;           // a part of what is printed ("" for nothing)
};

// Feeds one text to the reader, lets Echoer react and compares both results. A text that is
// dropped shows as an empty port.
void CheckReading(const ReadCase &C, int Form) {
  std::string Out = Printed([&] {
    xHandlePMInEnvSig(C.Text.c_str(), Form);
    RunReady();
  });
  // An empty Printed demands complete silence, while any other value needs only to occur somewhere
  // in the output. A case that is meant to be dropped quietly thus fails on an unexpected message.
  if (C.Printed.empty())
    EXPECT_EQ(Out, "") << C.Name;
  else
    EXPECT_THAT(Out, HasSubstr(C.Printed)) << C.Name;
  EXPECT_EQ(TakeEnvPort(), C.Port) << C.Name;
}

TEST_F(LinkTest, ReadingPlainTexts) {
  const std::string Own = std::to_string(OwnNode());
  const std::string Discard =
      "\nError in signal parameter while receiving signal from QRV\nSignal ";
  // A text holds the name, the receiver, the sender and then the parameters. Faults in the first
  // three drop the signal without a word; a fault in the parameters is reported, with the name
  // spelled as in the text.
  const ReadCase Cases[] = {
      {"routed when the receiver is null", "Ping 0 0 0 0 5", {"Pong(6)"}, ""},
      {"names without regard to case", "PING 0 0 0 0 5", {"Pong(6)"}, ""},
      {"extra blanks and what follows the parameters",
       "Ping  0 0   0 0  5 and more",
       {"Pong(6)"},
       ""},
      {"an explicit receiver", "Ping " + EchoPIdText() + " 0 0 5", {"Pong(6)"}, ""},
      {"a sender of another program", "Ping 0 0 4711 9 5", {"Pong(6)"}, ""},
      {"a Charstring", "Text 0 0 0 0 'it''s'", {"Echo"}, ""},
      {"a PId of another program", "Who 0 0 0 0 4711 9", {"Seen"}, ""},
      {"a signal into the environment only", "Pong 0 0 0 0 5", {}, ""},
      {"a signal no channel carries", "Inner 0 0 0 0", {}, ""},
      {"a signal that does not exist", "Nothing 0 0 0 0 5", {}, ""},
      {"a sender of this program", "Ping 0 0 " + Own + " 1 5", {}, ""},
      {"a receiver of another program", "Ping 4711 1 0 0 5", {}, ""},
      {"a receiver handle of no record", "Ping " + Own + " 999999 0 0 5", {}, ""},
      {"a receiver that is no number", "Ping x 0 0 0 5", {}, ""},
      {"cut after the receiver", "Ping 0 0", {}, ""},
      {"only a name", "Ping", {}, ""},
      {"empty", "", {}, ""},
      {"a parameter that does not parse", "Ping 0 0 0 0 x", {}, Discard + "Ping discarded\n"},
      {"the name as it was read", "PING 0 0 0 0 x", {}, Discard + "PING discarded\n"},
      {"a missing parameter", "Ping 0 0 0 0", {}, Discard + "Ping discarded\n"},
      {"a PId parameter of no record",
       "Who 0 0 0 0 " + Own + " 999999",
       {},
       Discard + "Who discarded\n"},
  };
  for (const ReadCase &C : Cases) CheckReading(C, xPMPlainForm);
}

TEST_F(LinkTest, ReadingTestSuiteTexts) {
  // This form puts a 0 and the channel's name before the plain layout. An unknown channel, or a
  // signal the channel does not carry, drops the text silently.
  const ReadCase Cases[] = {
      {"on the channel named", "0 L0 Ping 0 0 0 0 5", {"Pong(6)"}, ""},
      {"channel names without regard to case", "0 l0 ping 0 0 0 0 5", {"Pong(6)"}, ""},
      {"nothing queued", "0 #NONE", {}, ""},
      {"a channel that does not exist", "0 X9 Ping 0 0 0 0 5", {}, ""},
      {"a signal of no environment channel", "0 L0 Inner 0 0 0 0", {}, ""},
      {"no channel", "0", {}, ""},
  };
  for (const ReadCase &C : Cases) CheckReading(C, xPMTestToolForm);
  // On channel O, Arm sets Echoer's timer.
  xHandlePMInEnvSig("0 O Arm 0 0 0 0 3", xPMTestToolForm);
  RunReady();
  // Arm produces no signal to the environment, so the port could not show that it arrived. The
  // running timer shows it.
  EXPECT_TRUE(SDL_Active(&ySigR_RT, EchoInstance()));
  // Echoer lives on after this test, and a timer left running could go off in a later one.
  SDL_SimpleReset(EchoInstance(), &ySigR_RT);
}

// A signal read from a text starts from its parameters' defaults: a field
// that the text leaves out is the default, never the value of an earlier
// signal whose record is recycled. Each text is read once the one before it
// has been consumed; Echoer answers Place(p) with Placed(p).
TEST_F(EnvTextTest, FieldsATextLeavesOutTakeTheirDefaults) {
  Peer Env(socket(), 27000);
  const std::string Placed = "Placed 0 0 " + EchoPIdText() + " ";
  const std::string Discard =
      "\nError in signal parameter while receiving signal from QRV\nSignal Place discarded\n";
  // The full value (. 10, 4, 7 .) comes before the shortened ones so that a recycled record holds
  // old values. Leftovers would turn the answer to (. 11 .) into 11, 4, 7; with the defaults it is
  // 11, 0 and a blank third field.
  const struct {
    const char *Text;
    int Form;
    const char *Answer; // the parameter of Placed, or null for none
    std::string Printed;
  } Cases[] = {
      {"Place 0 0 0 0 (. 10, 4, 7 .)", xPMPlainForm, "(. 10, 4, 7 .)", ""},
      {"Place 0 0 0 0 (. 11 .)", xPMPlainForm, "(. 11, 0,  .)", ""},
      {"Place 0 0 0 0 (. 10, 4, 7 .)", xPMPlainForm, "(. 10, 4, 7 .)", ""},
      {"Place 0 0 0 0 (. , 5 .)", xPMPlainForm, "(. 0, 5,  .)", ""},
      {"Place 0 0 0 0 (. 10, 4, 7 .)", xPMPlainForm, "(. 10, 4, 7 .)", ""},
      {"0 L0 Place 0 0 0 0 (. 12, , .)", xPMTestToolForm, "(. 12, 0,  .)", ""},
      // A field that cannot be read discards the signal; what was read of it
      // goes with it.
      {"Place 0 0 0 0 (. 13, x .)", xPMPlainForm, nullptr, "Illegal syntax\n" + Discard},
      {"Place 0 0 0 0 (. 14 .)", xPMPlainForm, "(. 14, 0,  .)", ""},
  };
  // Counts the answers expected so far, as Texts needs a running total. The discarded case does
  // not raise it, so eight cases end at 7.
  size_t Answers = 0;
  for (const auto &C : Cases) {
    std::string Out = Printed([&] {
      xHandlePMInEnvSig(C.Text, C.Form);
      RunReady();
    });
    EXPECT_EQ(Out, C.Printed) << C.Text;
    if (C.Answer == nullptr) continue;
    std::vector<std::string> Got = Texts(Env, ++Answers);
    // Ends the test at once if an answer is missing, since back() below needs a text to return.
    ASSERT_EQ(Got.size(), Answers) << C.Text;
    EXPECT_EQ(Got.back(), Placed + C.Answer) << C.Text;
  }
}

TEST_F(EnvTextTest, TextsFromTheBrokerRoundTrip) {
  Peer Env(socket(), 27000);
  ASSERT_TRUE(Env.send(26001, 0, withZero("Ping 0 0 0 0 41")));
  ASSERT_TRUE(MessageWaiting());
  // Reads the message and queues the signal; Echoer runs only in RunReady, so both calls are
  // needed before an answer can appear.
  xInPM();
  RunReady();
  EXPECT_EQ(Texts(Env, 1), std::vector<std::string>{"Pong 0 0 " + EchoPIdText() + " 42"});
  // Taken also while the texts go to the environment's port.
  xLinkD.EnvTextMode = 0;
  ASSERT_TRUE(Env.send(26001, 0, withZero("Ping 0 0 0 0 1")));
  ASSERT_TRUE(MessageWaiting());
  xInPM();
  RunReady();
  EXPECT_EQ(TakeEnvPort(), std::vector<std::string>{"Pong(2)"});
}

TEST(PIdTexts, NodeAndHandle) {
  SDL_PId Echo = EchoPId();
  EXPECT_EQ(std::string(xPM_Wri_SDL_PId(&Echo)), EchoPIdText());
  EXPECT_EQ(std::string(xPM_Wri_SDL_PId(&xSysD.NullPId)), "0 0");
  struct Case {
    std::string Text;
    int Read;
  } Cases[] = {
      {EchoPIdText(), 1}, {"0 0", 1}, {"4711 9", 1}, {std::to_string(OwnNode()) + " 999999", 0},
      {"12", 0},          {"a b", 0}, {"1 2x", 0},   {"99999999999 1", 0}};
  // A PId of this node must belong to a known record, so handle 999999 is refused, while 4711 9 is
  // taken as it stands because its node is another program's. 99999999999 does not fit into 32
  // bits.
  for (const Case &C : Cases) {
    xBeginTextInput(C.Text.c_str());
    SDL_PId P{};
    EXPECT_EQ(xPM_Read_SDL_PId(&P), C.Read) << C.Text;
    xEndTextInput();
    if (C.Text == EchoPIdText()) {
      EXPECT_TRUE(xEq_SDL_PId(&P, &Echo));
    }
  }
}

TEST(Names, EqualWithoutRegardToCase) {
  EXPECT_EQ(xStrEq("Ping", "pInG"), 1);
  EXPECT_EQ(xStrEq("Ping", "Pin"), 0);
  EXPECT_EQ(xStrEq("", ""), 1);
  EXPECT_EQ(xStrEq("L0", "l0"), 1);
  // The two bytes differ only in the bit that also separates a from A. A comparison that simply
  // masked that bit would call them equal.
  EXPECT_EQ(xStrEq("\xC4", "\xE4"), 0) << "only the letters A to Z";
  EXPECT_EQ(xEnvFindChannelId("o"), &yChaR_O_toB);
  EXPECT_EQ(xEnvFindChannelId("L0"), &yChaR_L0_toB) << "the direction leaving the environment";
  EXPECT_EQ(xEnvFindSignalId("arm"), &ySigR_RArm);
  // Pong only leaves towards the environment, so it cannot be found as a signal that comes from
  // there. This is why such a text is dropped when read.
  EXPECT_EQ(xEnvFindSignalId("Pong"), nullptr);
}

} // namespace
