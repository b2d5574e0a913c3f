// The broker link built on each revision of the broker client: the
// simulators' (krnpost_tests) and the oldest, that of the Q.2971 simulators
// (krnpost_old_tests). The tables hold each case's form in both revisions;
// what the revisions share is checked alike in both builds.
#include <functional>
#include <string>
#include <vector>

#include "kernel/krnio.h"
#include "kernel/krnpid.h"
#include "tests/toolbus/krnpost_fixture.h"
#include "toolbus/postsysd.h"
#include "toolbus/sprevision.h"

using testkit::Frame;
using testkit::withZero;

namespace {

constexpr bool Oldest = SPRevision == SP_REV_OLD;

// A tool that answers every request "0", and the chart editor's insertion of
// a line (4106) with the text given.
Peer::Handler Answering(const std::string &Insertion) {
  return [Insertion](const Frame &F) {
    if (F.kind == 4106) return std::vector<Outgoing>{ReplyTo(F, Insertion)};
    return AnswerRequests(F);
  };
}

// What a tool receives from the link in a case, up to a request of our own
// that it answers: once that reply is in, everything sent before it is there.
std::vector<KindData> ReceivedUpToASync(Peer &Tool, const std::function<void()> &Act) {
  Act();
  EXPECT_EQ(PM_RPC(Tool.pid(), 9101, "sync", nullptr), 0);
  std::vector<KindData> Got = KindsAndData(Tool.frames());
  EXPECT_FALSE(Got.empty());
  if (!Got.empty()) Got.pop_back();
  return Got;
}

TEST_F(LinkTest, WhatTheToolsReceiveInEachRevision) {
  const char *Reference = "#QRVREF(TEXT,a\"b.cpp,12)";
  auto ChartLine = [](int32_t Editor) {
    xLinkD.ChartEditorPid = Editor;
    xLinkD.ChartId = 3;
    xMPrintString("msc \"S\";");
    xLinkD.ChartEditorPid = 0;
  };
  const KindData QuotedLine{4106, withZero("3 0 \"msc \\\"S\\\";\"")};
  const KindData PlainLine{4106, withZero("3 0 msc \"S\";")};
  struct Case {
    const char *Name;
    int ToolType;
    std::string Insertion; // the chart editor's answer to a line
    std::function<void(int32_t Tool)> Act;
    std::vector<KindData> Simulators, OldestForm;
  } Cases[] = {
      {"a symbol reference for the diagram tool",
       5000,
       "0",
       [&](int32_t) { xGRTraceSymbol(Reference); },
       {{5104, withZero("\"#QRVREF(TEXT,a\\\"b.cpp,12)\" 0")}},
       {{5104, withZero("0 #QRVREF(TEXT,a\"b.cpp,12)")}}},
      {"a chart line that the editor shows as an object",
       7000,
       "0 9",
       ChartLine,
       {QuotedLine, {4111, withZero("3 9 0 0 0")}},
       {PlainLine, {4111, withZero("3 9 0 0 0")}}},
      {"a chart line of the object -1",
       7000,
       "0 -1",
       ChartLine,
       {QuotedLine, {4111, withZero("3 -1 0 0 0")}},
       {PlainLine}},
      {"a chart line without an object", 7000, "0", ChartLine, {QuotedLine}, {PlainLine}},
      // The oldest revision's notice is no request: nothing waits for an
      // answer, which this tool would not give.
      {"a change told to the user-interface tool",
       18000,
       "0",
       [](int32_t UI) {
         xLinkD.UIToolPid = UI;
         xSendUIChange();
         xLinkD.UIToolPid = 0;
       },
       {{18102, withZero("0")}},
       {{18002, withZero("0")}}},
  };
  for (const Case &C : Cases) {
    Peer Tool(socket(), C.ToolType, Answering(C.Insertion));
    ASSERT_NE(Tool.pid(), 0) << C.Name;
    std::string Out;
    std::vector<KindData> Got =
        ReceivedUpToASync(Tool, [&] { Out = Printed([&] { C.Act(Tool.pid()); }); });
    EXPECT_EQ(Got, Oldest ? C.OldestForm : C.Simulators) << C.Name;
    EXPECT_EQ(Out, "") << C.Name;
    Tool.leave();
    ASSERT_TRUE(Forgotten(Tool.pid())) << C.Name;
  }
}

// The oldest revision has no co-simulation: the switch into it is refused,
// and the broker environment stays free to be switched on.
TEST_F(LinkTest, TheCoSimulationSwitchInEachRevision) {
  const std::string Both =
      "You cannot have both VORN communication and communicating\nsimulation at the same time\n";
  struct Step {
    void (*Command)();
    std::string Simulators, OldestForm;
    int32_t TestTool, OldestTestTool; // afterwards
  } Steps[] = {
      {xStartVORNCom, "Handling of VORN communication started\n",
       "This simulator has no VORN communication\n", 1, 0},
      {xStartQRVEnv, Both, "Handling of SDL environment started\n", 1, 0},
  };
  for (const Step &S : Steps) {
    EXPECT_EQ(Printed(S.Command), Oldest ? S.OldestForm : S.Simulators);
    EXPECT_EQ(xSysD.TestToolMode, Oldest ? S.OldestTestTool : S.TestTool);
  }
  xSysD.TestToolMode = 0;
  xLinkD.EnvTextMode = 0;
}

// ---------------------------------------------------------------------------
// Signal texts (26001), alike in every revision: no channel token, PIds as
// node and handle, the texts broadcast.

TEST_F(LinkTest, SignalTextsBothWaysInEveryRevision) {
  Peer Env(socket(), 27000);
  xLinkD.EnvTextMode = 1;
  const std::string Echo = EchoPIdText();
  struct Case {
    std::string In, Out;
  } Cases[] = {
      {"Ping 0 0 0 0 41", "Pong 0 0 " + Echo + " 42"},
      {"Ping " + Echo + " 4711 9 1", "Pong 4711 9 " + Echo + " 2"},
      {"Text 0 0 0 0 'it''s'", "Echo 0 0 " + Echo + " 'it''s'"},
      {"Who 0 0 0 0 4711 9", "Seen 0 0 " + Echo + " 4711 9"},
  };
  size_t N = 0;
  for (const Case &C : Cases) {
    ASSERT_TRUE(Env.send(26001, 0, withZero(C.In)));
    ASSERT_TRUE(MessageWaiting());
    xInPM();
    RunReady();
    std::vector<Frame> Got = Env.waitFrames(++N);
    ASSERT_EQ(Got.size(), N) << C.In;
    EXPECT_EQ(Got.back().kind, 26001) << C.In;
    EXPECT_EQ(Got.back().receiver, 0) << "broadcast: " << C.In;
    EXPECT_EQ(Got.back().data, withZero(C.Out)) << C.In;
  }
  xLinkD.EnvTextMode = 0;
}

// A text for an instance that has stopped since its sender learnt the PId
// gets the warning the kernel gives an output to a stopped instance; the
// receiver is named as the text named it. A handle never given out stays a
// text that is dropped without a word.
TEST_F(LinkTest, ATextForAStoppedReceiverGetsTheKernelsWarning) {
  SDL_PId Stopped = EchoPId();
  const std::string Handle = std::to_string(EchoHandle());
  const std::string Own = std::to_string(OwnNode());
  SDL_Stop(EchoInstance());
  ASSERT_FALSE(xPIdIsCurrent(Stopped));
  // The kernel's own warning, for an output from the environment to the
  // stopped instance.
  std::string Kernel = Printed([&] {
    auto *S = reinterpret_cast<yPDef_RInt *>(xGetSignal(&ySigR_RPing, Stopped, xSysD.EnvPId));
    S->Param1 = 1;
    SDL_Output(&S->Head, nullptr);
  });
  xSysD.ErrorPending = 0;
  const std::string KernelReceiver = "Receiver: " + std::string(xWri_SDL_PId(&Stopped)) + "\n";
  ASSERT_NE(Kernel.find("Signal sent to stopped process instance. Signal discarded\n"),
            std::string::npos)
      << Kernel;
  ASSERT_NE(Kernel.find(KernelReceiver), std::string::npos) << Kernel;
  struct Case {
    const char *Name;
    std::string Receiver; // node and handle
    bool Warned;
  } Cases[] = {
      {"the handle it had", Own + " " + Handle, true},
      {"the handle 0, which a stopped instance is written with", Own + " 0", true},
      {"a handle never given out", Own + " 999999", false},
  };
  for (const Case &C : Cases) {
    std::string Out = Printed([&] {
      xHandlePMInEnvSig(("Ping " + C.Receiver + " 0 0 1").c_str(), xPMPlainForm);
      RunReady();
    });
    xSysD.ErrorPending = 0;
    std::string Expected = Kernel;
    if (C.Warned)
      Expected.replace(Expected.find(KernelReceiver), KernelReceiver.size(),
                       "Receiver: " + C.Receiver + "\n");
    EXPECT_EQ(Out, C.Warned ? Expected : "") << C.Name;
    EXPECT_EQ(TakeEnvPort(), std::vector<std::string>{}) << C.Name;
  }
  // Echoer again, for the tests that follow in this program.
  SDL_Create(xGetSignal(&ySigR_REchoStart, xSysD.NullPId, xSysD.NullPId), &yPrsR_Echo, 1);
  RunReady();
  ASSERT_NE(EchoInstance(), nullptr);
}

} // namespace
