// The broker link of a simulator: start-up, remote calls, the deferred queue,
// which peers may command the simulator, tools that stop, the user-interface
// tool, the diagram tool, the chart editor and the broker-link commands.
#include <unistd.h>

#include <cstring>

#include "kernel/krnio.h"
#include "tests/toolbus/krnpost_fixture.h"
#include "toolbus/postf.h"
#include "toolbus/postsysd.h"

using testkit::Frame;
using testkit::withZero;

namespace {

// ---------------------------------------------------------------------------
// Start-up without an exit (the exits are tested on the simulator programs).

TEST(StartUp, ArgumentsThatDoNotEndTheProgram) {
  // Settings inherited from the shell could lead the link to another broker, so they go before the
  // first start.
  testkit::clearBrokerEnvironment();
  testkit::TempDir Dir;
  // The link looks for its broker through this directory, and the broker below is started on the
  // same one.
  setenv("qrvtmp", Dir.path().c_str(), 1);
  // Arguments are passed as in main, as pointers to writable characters with a null at the end;
  // string literals would not convert to char *.
  char Name[] = "krnpost_tests", NoQrv[] = "-noqrv", Post[] = "-post", Pid[] = "42";
  char *None[] = {Name, nullptr};
  EXPECT_EQ(Printed([&] { xInitPM(1, None); }), "No connection to QRV. Running stand alone.\n");
  EXPECT_EQ(xLinkD.BrokerConnected, 0);

  // Started only after the first case, which needs a missing broker. From here on a broker can be
  // reached, so the stand-alone case shows that -noqrv keeps the link from trying.
  testkit::BrokerProcess Broker(Dir.path());
  ASSERT_TRUE(Broker.ready());
  char *StandAlone[] = {Name, NoQrv, nullptr};
  EXPECT_EQ(Printed([&] { xInitPM(2, StandAlone); }), "Running stand alone.\n");
  EXPECT_EQ(xLinkD.BrokerConnected, 0) << "no connection attempt";

  char *PostAlone[] = {Name, Post, nullptr};
  EXPECT_EQ(Printed([&] { xInitPM(2, PostAlone); }), "");
  EXPECT_EQ(xLinkD.BrokerConnected, 1);
  EXPECT_EQ(xLinkD.StartedByBroker, 1);
  EXPECT_EQ(xLinkD.UIToolPid, 0);
  // The flag is global, so it is put back by hand; otherwise the next start could pass its check
  // without having set it.
  xLinkD.StartedByBroker = 0;
  xClosePM();

  char *PostPid[] = {Name, Post, Pid, nullptr};
  EXPECT_EQ(Printed([&] { xInitPM(3, PostPid); }), "");
  EXPECT_EQ(xLinkD.BrokerConnected, 1);
  EXPECT_EQ(xLinkD.StartedByBroker, 1);
  // The number is stored as given. No tool with this pid runs, and the start does not complain
  // about that.
  EXPECT_EQ(xLinkD.UIToolPid, 42) << "monitor output goes to pid 42";
  EXPECT_GT(xLinkD.OwnBrokerPid, 0);
  xLinkD.StartedByBroker = 0;
  xLinkD.UIToolPid = 0;
  xClosePM();
  EXPECT_EQ(xLinkD.BrokerConnected, 0);
  testkit::clearBrokerEnvironment();
}

// ---------------------------------------------------------------------------
// Remote calls.

// A peer that answers request 9101 as its text says.
std::vector<Outgoing> Scripted(const Frame &F) {
  if (F.kind != 9101) return AnswerRequests(F);
  std::string T = F.text();
  // rfind with position 0 tests for a prefix. The six characters of "reply " are cut off, so
  // "reply 7 x" is answered with "7 x".
  if (T.rfind("reply ", 0) == 0) return {ReplyTo(F, T.substr(6))};
  // A reply's kind is the request's plus 100, here 9201. This one carries no data at all, not even
  // a terminating zero.
  if (T == "no data") return {{F.kind + 100, F.sender, ""}};
  // A 3003 to receiver 0 announces that this peer stops, in place of a reply.
  if (T == "stop") return {{3003, 0, ""}};
  // The notice is sent ahead of the reply, so the caller meets it while it is still waiting.
  if (T == "notice first") return {{26001, F.sender, withZero("Ping 0 0 0 0 1")}, ReplyTo(F, "0")};
  return {};
}

TEST_F(LinkTest, RemoteCallResults) {
  Peer P(socket(), 9000, Scripted);
  ASSERT_NE(P.pid(), 0);
  struct Case {
    const char *Request;
    // The number at the head of the reply is the result of the call. Without one the result is
    // PMNoUsableReply, though the text "abc" is still handed out; a reply without data hands out
    // nothing.
    int Result;
    const char *Reply; // null: none handed out
  } Cases[] = {
      {"reply 0 5", 0, "0 5"},
      {"reply 7 x", 7, "7 x"},
      {"reply abc", PMNoUsableReply, "abc"},
      {"no data", PMNoUsableReply, nullptr},
      {"stop", PMNoReply, nullptr},
  };
  for (const Case &C : Cases) {
    // Starts as null for each case, so a call that hands out no text can be told from one that
    // does.
    char *Reply = nullptr;
    EXPECT_EQ(PM_RPC(P.pid(), 9101, C.Request, &Reply), C.Result) << C.Request;
    if (C.Reply == nullptr)
      EXPECT_EQ(Reply, nullptr) << C.Request;
    else
      EXPECT_STREQ(Reply, C.Reply) << C.Request;
    // The reply text belongs to the caller. Where none was handed out the pointer is null, which
    // free accepts.
    free(Reply);
  }
  std::vector<Frame> Got = P.frames();
  ASSERT_EQ(Got.size(), 5u);
  EXPECT_EQ(Got[0].data, withZero("reply 0 5")) << "the text goes with its terminating zero";
  EXPECT_EQ(Got[0].sender, xLinkD.OwnBrokerPid);
}

TEST_F(LinkTest, RemoteCallToAClientThatDoesNotExistEnds) {
  char *Reply = nullptr;
  // No reply can come from this pid, yet the call returns, with the same result as for a peer that
  // stops while it is being asked.
  EXPECT_EQ(PM_RPC(999999, 9101, "x", &Reply), PMNoReply);
  EXPECT_EQ(Reply, nullptr);
}

TEST_F(LinkTest, RemoteCallWithoutConnectionIsASendFailure) {
  xClosePM();
  // The request never got out, which is kept apart from PMNoReply, where it was sent and stayed
  // unanswered.
  EXPECT_EQ(PM_RPC(0, 1104, "42000", nullptr), PMSendFailed);
}

TEST_F(LinkTest, MessagesDuringACallAreServedAfterItInArrivalOrder) {
  Peer P(socket(), 27000);
  ASSERT_TRUE(P.send(26001, xLinkD.OwnBrokerPid, withZero("Ping 0 0 0 0 5")));
  ASSERT_TRUE(P.send(26001, xLinkD.OwnBrokerPid, withZero("Ping 0 0 0 0 7")));
  ASSERT_TRUE(MessageWaiting());
  // Stands for any remote call: while it waits for the broker's answer, the two signals sent
  // before are read and set aside.
  EXPECT_EQ(PMGetToolPId(PMTestSuiteTool), 0) << "no test suite runs";
  ASSERT_NE(xLinkD.SignalQueue, nullptr) << "the environment signals were kept";
  // The ready queue is a ring whose head points to itself when it is empty, so no signal has been
  // passed on to a process yet.
  EXPECT_EQ(xSysD.ReadyQueue->Suc, xSysD.ReadyQueue) << "and not yet handled";
  xInPM();
  EXPECT_EQ(xLinkD.SignalQueue, nullptr);
  RunReady();
  // 5 and 7 come back as 6 and 8. The reverse order would mean that the deferred queue was served
  // from the wrong end.
  EXPECT_EQ(TakeEnvPort(), (std::vector<std::string>{"Pong(6)", "Pong(8)"}));
}

TEST_F(LinkTest, ARemoteCallLeavesTheQueueToTheServingFunctions) {
  // A message that arrives before the reply is queued, not dispatched, even
  // when the call is nested in serving.
  Peer P(socket(), 9000, Scripted);
  char *Reply = nullptr;
  // The 0 is the result from the reply, which arrived second. The message before it must neither
  // be taken for the reply nor be lost.
  EXPECT_EQ(PM_RPC(P.pid(), 9101, "notice first", &Reply), 0);
  free(Reply);
  ASSERT_NE(xLinkD.SignalQueue, nullptr);
  EXPECT_EQ(xLinkD.SignalQueue->Kind, 26001);
  EXPECT_EQ(xLinkD.SignalQueue->Sender, P.pid());
  EXPECT_STREQ(xLinkD.SignalQueue->Data, "Ping 0 0 0 0 1");
}

// ---------------------------------------------------------------------------
// Requests of the broker.

class ToolStartTest : public LinkTest {
 protected:
  // Replaces LinkTest's set-up instead of extending it, because the broker must be told at its
  // start which programs it may launch.
  void SetUp() override {
    testkit::clearBrokerEnvironment();
    setenv("qrvtmp", Dir.path().c_str(), 1);
    // Each -tool entry pairs a tool type with a program. Both types use the same program here, and
    // the chart editor has no entry, so a request to start one must fail.
    Broker = std::make_unique<testkit::BrokerProcess>(
        Dir.path(), std::vector<std::string>{"-tool", std::string("18000=") + QRV_UITOOL_PATH,
                                             "-tool", std::string("27000=") + QRV_UITOOL_PATH});
    ASSERT_TRUE(Broker->ready());
    ASSERT_EQ(Connect(), "Connected to QRV.\n");
  }
};

TEST_F(ToolStartTest, StartFindAndAskAfterTools) {
  int32_t Started = PMStartTool(PMUITool);
  ASSERT_GT(Started, 0);
  EXPECT_EQ(PMGetToolPId(PMUITool), Started);
  EXPECT_NE(PMCheckAlive(Started), 0);
  // A pid well above the one just given out, so no client has it.
  EXPECT_EQ(PMCheckAlive(Started + 1000), 0);
  EXPECT_EQ(PMStartTool(PMChartEditorTool), 0) << "a tool the broker cannot start";
  EXPECT_EQ(PMGetToolPId(PMTestSuiteTool), 0) << "none of that type runs";
  PMStopTool(Started);
  EXPECT_TRUE(Forgotten(Started)) << "the stopped tool has left";
}

TEST_F(ToolStartTest, StartUIStartsTheEnvironmentTool) {
  // This command starts the environment tool, type 27000, and not the user-interface tool, which
  // StartSimUI starts below. The two pids are kept in separate fields.
  EXPECT_EQ(Printed(xStartUI), "Starting UI...\nUI is started\n");
  EXPECT_GT(xLinkD.EnvToolPid, 0);
  // Stopped and cleared by hand, so that neither a running program nor an old pid is left for what
  // follows.
  PMStopTool(xLinkD.EnvToolPid);
  xLinkD.EnvToolPid = 0;
  StartSimUI();
  EXPECT_GT(xLinkD.UIToolPid, 0) << "the user-interface tool, through the same request";
  PMStopTool(xLinkD.UIToolPid);
  xLinkD.UIToolPid = 0;
}

TEST_F(LinkTest, StartUIWithoutAnEnvironmentToolProgram) {
  EXPECT_EQ(Printed(xStartUI), "Starting UI...\nError during start up of UI\n");
  EXPECT_EQ(xLinkD.EnvToolPid, 0);
}

// ---------------------------------------------------------------------------
// Commands and stop requests come only from the linked user-interface tool.

TEST_F(LinkTest, OnlyTheLinkedUserInterfaceToolCommandsTheSimulator) {
  Peer UI(socket(), 18000);
  // Has the same tool type as the linked one, so the pid alone can tell them apart.
  Peer Stranger(socket(), 18000);
  xLinkD.UIToolPid = UI.pid();
  ASSERT_TRUE(Stranger.send(18101, xLinkD.OwnBrokerPid, withZero("Quit\n")));
  ASSERT_TRUE(Stranger.send(18103, xLinkD.OwnBrokerPid, withZero("Quit\n")));
  ASSERT_TRUE(Stranger.send(3101, xLinkD.OwnBrokerPid, withZero("1")));
  // Once this reply is in, everything the stranger sent before it is here.
  EXPECT_EQ(PM_RPC(Stranger.pid(), 9101, "x", nullptr), 0);
  xInPM();
  EXPECT_EQ(xSysD.UICommandPending, 0);
  EXPECT_STREQ(xSysD.UICommand, "");
  // Anything answered to the stranger would reach it before this reply.
  EXPECT_EQ(PM_RPC(Stranger.pid(), 9101, "x", nullptr), 0);
  std::vector<Frame> Got = Stranger.frames();
  // The two frames are the synchronising calls themselves. An answer to the stop request 3101
  // would be a third frame between them.
  ASSERT_EQ(Got.size(), 2u) << "no 3201 went to the stranger";
  EXPECT_EQ(Got[1].kind, 9101);

  ASSERT_TRUE(UI.send(18101, xLinkD.OwnBrokerPid, withZero("Go\n")));
  ASSERT_TRUE(MessageWaiting());
  xInPM();
  EXPECT_EQ(xSysD.UICommandPending, 1);
  EXPECT_STREQ(xSysD.UICommand, "Go\n");
  // No monitor runs here to take the command, so it is cleared by hand; otherwise it would still
  // be pending in a later test.
  xSysD.UICommandPending = 0;
  xSysD.UICommand[0] = '\0';
}

// ---------------------------------------------------------------------------
// Tools that stop, or that the broker no longer knows.

TEST_F(LinkTest, ToolsThatHaveGone) {
  // The start of the broker's notice about an unknown client: the code 1009 and two more lines,
  // with the client's pid on the fourth. "1009\n0\n0\n400\n" thus reports 400 as gone.
  const std::string Unknown = "1009\n0\n0\n";
  struct Case {
    const char *Name;
    // Sender 0 is the broker. The same notice from client 600 must change nothing, or any client
    // could unlink a tool.
    int32_t Sender;
    int32_t Kind;
    std::string Data;
    int32_t UI, Suite, Chart; // the pids afterwards
  } Cases[] = {
      {"the suite stops", 400, 3003, "", 300, 0, 500},
      {"the broker no longer knows the suite", 0, 1004, Unknown + "400\n", 300, 0, 500},
      {"the user-interface tool stops", 300, 3003, "", 0, 400, 500},
      {"the chart editor stops", 500, 3003, "", 300, 400, 0},
      {"the broker no longer knows the chart editor", 0, 1004, Unknown + "500\n", 300, 400, 0},
      {"another tool stops", 600, 3003, "", 300, 400, 500},
      {"a notice from a client is no broker notice", 600, 1004, Unknown + "400\n", 300, 400, 500},
      {"another error notice", 0, 1004, "1010\n0\n0\n400\n", 300, 400, 500},
      {"a broken notice", 0, 1004, "1009", 300, 400, 500},
  };
  for (const Case &C : Cases) {
    // All three pids are set anew for each case, as the case before may have cleared one. They are
    // made up: the messages go straight to the handler and no peer is involved.
    xLinkD.UIToolPid = 300;
    xLinkD.TestToolPid = 400;
    xLinkD.ChartEditorPid = 500;
    // A message without data is passed as a null pointer and length 0, the form in which a 3003
    // carries no text.
    std::string Data = C.Data.empty() ? std::string() : withZero(C.Data);
    xHandleAllPMSigs(C.Sender, C.Kind, Data.empty() ? nullptr : Data.c_str(),
                     static_cast<int32_t>(Data.size()));
    EXPECT_EQ(xLinkD.UIToolPid, C.UI) << C.Name;
    EXPECT_EQ(xLinkD.TestToolPid, C.Suite) << C.Name;
    EXPECT_EQ(xLinkD.ChartEditorPid, C.Chart) << C.Name;
  }
}

// While its standard input is open a user can go on driving it. (With its
// input ended it ends instead: test_krnpost_sim.cpp.)
TEST_F(LinkTest, LosingTheBrokerLeavesTheSimulatorStandAlone) {
  int Input[2];
  // The write end stays open and unused, so standard input has nothing to read but has not ended
  // either. The result then does not depend on how the tests were started.
  ASSERT_EQ(pipe(Input), 0);
  const int Saved = dup(STDIN_FILENO);
  ASSERT_GE(dup2(Input[0], STDIN_FILENO), 0);
  xDiscardStandardInput();
  Broker->stop();
  ASSERT_TRUE(MessageWaiting()) << "the end of the connection";
  EXPECT_EQ(Printed(xInPM), "\nLost contact with QRV. Running stand alone.\n");
  EXPECT_EQ(xLinkD.BrokerConnected, 0);
  EXPECT_EQ(Printed(xInPM), "") << "once stand alone, nothing more happens";
  // The saved input is put back before the descriptors are closed, so the tests that follow read
  // from the original one again.
  dup2(Saved, STDIN_FILENO);
  for (int Fd : {Saved, Input[0], Input[1]}) close(Fd);
  xDiscardStandardInput();
}

// ---------------------------------------------------------------------------
// The user-interface tool.

TEST_F(LinkTest, MonitorOutputGoesToTheUserInterfaceTool) {
  Peer UI(socket(), 18000);
  xLinkD.UIToolPid = UI.pid();
  EXPECT_EQ(Printed([] {
              xPrintString("Hello\n");
              xSendUIChange();
              xSendCommandReply();
            }),
            "")
      << "nothing on standard output";
  // The three calls arrive in the order they were made: the text, the notice of a change and the
  // reply to a command.
  EXPECT_EQ(KindsAndData(UI.waitFrames(3)),
            (std::vector<KindData>{
                {18103, withZero("Hello\n")}, {18102, withZero("0")}, {18201, withZero("0")}}));
}

TEST_F(LinkTest, AUserInterfaceToolThatVanishedDoesNotHangTheOutput) {
  int32_t Gone = 0;
  {
    Peer UI(socket(), 18000);
    Gone = UI.pid();
    UI.leave();
  }
  // The broker must have noticed the departure first. The output then goes to a pid it does not
  // know, and its notice ends the wait for a reply.
  ASSERT_TRUE(Forgotten(Gone));
  xLinkD.UIToolPid = Gone;
  xPrintString("lost\n");
  // The notice that ended the wait is handled only here, and that is what clears the pid.
  xInPM();
  EXPECT_EQ(xLinkD.UIToolPid, 0) << "the broker's notice counts as the tool's stop";
  EXPECT_EQ(Printed([] { xPrintString("back\n"); }), "back\n");
}

TEST_F(LinkTest, AUserInterfaceToolThatStopsInsteadOfAnsweringEndsTheWait) {
  Peer UI(socket(), 18000, [](const Frame &F) -> std::vector<Outgoing> {
    // The tool takes the text but announces its stop instead of replying. Unlike in the test
    // before, the news comes from the tool itself.
    if (F.kind == 18103) return {{3003, 0, ""}};
    return {};
  });
  xLinkD.UIToolPid = UI.pid();
  xPrintString("bye\n");
  xInPM();
  EXPECT_EQ(xLinkD.UIToolPid, 0);
}

TEST_F(LinkTest, OutputForAToolThatCannotBeReachedGoesToStandardOutput) {
  // Without a connection the text cannot even be sent, so it is printed locally, although a
  // user-interface tool is still entered.
  xClosePM();
  xLinkD.UIToolPid = 77;
  EXPECT_EQ(Printed([] { xPrintString("kept\n"); }), "kept\n");
}

// ---------------------------------------------------------------------------
// The diagram tool and the chart editor.

TEST(Escaping, QuotesAndBackslashes) {
  struct Case {
    const char *Text;
    const char *Escaped;
  } Cases[] = {
      {"abc", "abc"}, {"a\"b", "a\\\"b"}, {"a\\b", "a\\\\b"}, {"\"\"", "\\\"\\\""}, {"", ""}};
  for (const Case &C : Cases) {
    // In the worst case each character gets a backslash, and the zero is added: two quotes need 2
    // * 2 + 1 = 5 bytes.
    std::vector<char> Buffer(2 * strlen(C.Text) + 1);
    const char *Out = MSCFilter2(C.Text, Buffer.data());
    EXPECT_STREQ(Out, C.Escaped) << C.Text;
    if (strcmp(C.Text, C.Escaped) == 0) {
      // With nothing to escape, the text is returned and not a copy in the buffer. A caller must
      // use the returned pointer and keep the text alive as long as it does.
      EXPECT_EQ(Out, C.Text) << "the text itself";
    }
  }
}

TEST_F(LinkTest, SymbolReferencesGoToTheDiagramTool) {
  Peer Diagram(socket(), 5000);
  xGRTraceSymbol(nullptr);
  xGRTraceSymbol("x");
  xGRTraceSymbol("#QRVREF(TEXT,a\"b.cpp,12)");
  // The tool is found by its type, since no pid was set. The first frame is already the third
  // reference, so the null and the short one before it sent nothing.
  std::vector<Frame> Got = Diagram.waitFrames(1);
  ASSERT_EQ(Got.size(), 1u) << "short references are not sent";
  EXPECT_EQ(Got[0].kind, 5104);
  EXPECT_EQ(Got[0].data, withZero("\"#QRVREF(TEXT,a\\\"b.cpp,12)\" 0"));
}

std::vector<Outgoing> ChartEditor(const Frame &F) {
  switch (F.kind) {
    case 7103:
      // Result 0 and the new chart's id, 3, which leads the later messages to this editor.
      return {ReplyTo(F, "0 3")};
    case 4106:
      // Result 0 and the id of the object drawn for the line. The 9 comes back in the 4111 that
      // follows, "3 9 0 0 0".
      return {ReplyTo(F, "0 9")};
    default:
      return AnswerRequests(F);
  }
}

TEST_F(LinkTest, TheInteractiveChartIsDrawnInTheChartEditor) {
  Peer Editor(socket(), 7000, ChartEditor);
  EXPECT_EQ(xStartMSC(), 1);
  EXPECT_EQ(xLinkD.ChartEditorPid, Editor.pid());
  EXPECT_EQ(xLinkD.ChartId, 3);
  xMPrintString("msc \"S\";");
  EXPECT_EQ(KindsAndData(Editor.waitFrames(4)), (std::vector<KindData>{
                                                    {7103, withZero("16 SimulatorTrace \"\"")},
                                                    {4105, withZero("3 \"\"")},
                                                    {4106, withZero("3 0 \"msc \\\"S\\\";\"")},
                                                    {4111, withZero("3 9 0 0 0")},
                                                }));
  // A second start finds the live editor again.
  EXPECT_EQ(xStartMSC(), 1);
}

TEST_F(LinkTest, ChartEditorFailures) {
  // No editor runs, and the broker has no program to start one with.
  EXPECT_EQ(Printed([] { EXPECT_EQ(xStartMSC(), 0); }), "\nCould not start MSC editor.\n");
  Peer Editor(socket(), 7000,
              [](const Frame &F) { return std::vector<Outgoing>{ReplyTo(F, "0")}; });
  // The editor accepts the request but names no chart. The start fails and the editor's pid is not
  // kept, so later lines are not sent to it.
  EXPECT_EQ(Printed([] { EXPECT_EQ(xStartMSC(), 0); }), "\nCould not create an MSC diagram.\n");
  EXPECT_EQ(xLinkD.ChartEditorPid, 0);
  xLinkD.ChartEditorPid = Editor.pid();
  EXPECT_EQ(Printed([] { xMPrintString("x"); }), "") << "a reply without an object id";
  // No client has this pid, so the line cannot be delivered. That is an error, unlike the reply
  // without an object above.
  xLinkD.ChartEditorPid = 999999;
  EXPECT_EQ(Printed([] { xMPrintString("x"); }), "Error while drawing MSC event\n");
}

// ---------------------------------------------------------------------------
// The broker-link commands of the monitor.

TEST_F(LinkTest, EnvironmentAndCoSimulationSwitches) {
  const std::string Both =
      "You cannot have both VORN communication and communicating\nsimulation at the same time\n";
  // The steps build on each other: each begins in the state the one before left, so their order
  // matters. A refused switch must leave both modes as they were.
  struct Step {
    void (*Command)();
    std::string Text;
    int32_t EnvText, TestTool; // afterwards
  } Steps[] = {
      {xStopQRVEnv, "Handling of SDL environment already off\n", 0, 0},
      {xStartQRVEnv, "Handling of SDL environment started\n", 1, 0},
      {xStartQRVEnv, "Handling of SDL environment already on\n", 1, 0},
      {xStartVORNCom, Both, 1, 0},
      {xStopQRVEnv, "Handling of SDL environment stopped\n", 0, 0},
      {xStartVORNCom, "Handling of VORN communication started\n", 0, 1},
      {xStartVORNCom, "Handling of VORN communication already on\n", 0, 1},
      {xStartQRVEnv, Both, 0, 1},
  };
  for (const Step &S : Steps) {
    EXPECT_EQ(Printed(S.Command), S.Text);
    EXPECT_EQ(xLinkD.EnvTextMode, S.EnvText) << S.Text;
    EXPECT_EQ(xSysD.TestToolMode, S.TestTool) << S.Text;
  }
  // The last steps leave the co-simulation on, and later tests share this global.
  xSysD.TestToolMode = 0;
}

TEST_F(LinkTest, CallQRVEnvServesTheWaitingMessages) {
  Peer Env(socket(), 27000);
  ASSERT_TRUE(Env.send(26001, 0, withZero("Ping 0 0 0 0 1")));
  ASSERT_TRUE(MessageWaiting());
  // The command reads the waiting message itself, so no call of xInPM is needed here. The signal
  // is queued by then and runs with RunReady.
  EXPECT_EQ(Printed(xCallQRVEnv),
            "Checking for incoming signals from the QRV communication mechanism\n");
  RunReady();
  EXPECT_EQ(TakeEnvPort(), std::vector<std::string>{"Pong(2)"});
}

TEST(Switches, NeedAConnection) {
  // There is no fixture and so no broker here. The check guards against a connection left open by
  // an earlier test, which would make the commands really act.
  ASSERT_EQ(xLinkD.BrokerConnected, 0);
  for (void (*Command)() : {xStartQRVEnv, xStopQRVEnv, xCallQRVEnv, xStartVORNCom, xStartUI})
    EXPECT_EQ(Printed(Command), "No connection to QRV\n");
  EXPECT_EQ(xLinkD.EnvTextMode, 0);
  EXPECT_EQ(xSysD.TestToolMode, 0);
}

} // namespace
