// The reader of the front end's pipe, on real pipes: lines in pieces and
// several in one write, lines and words too long, the end of the pipe; the
// lines' signals are sent to the environment's own number, so that they
// arrive in its input port in order. Then the start of the link, its
// registration and the ends of the program it causes.
#include "tests/q2971/frontend/frontend_fixture.h"

#include "kernel/envlink.h"
#include "kernel/krnio.h"

namespace {

using ReaderTest = FrontEndTest;

const char TooLongLine[] = "A line from the front end is longer than 1022 characters; skipped.\n";

// A line of exactly Length characters before its newline, for the
// environment numbered Env: a NOTIFY padded with blanks.
std::string LineOfLength(int Env, size_t Length, int Reference = 1) {
  std::string L =
      "NOTIFY 0 " + std::to_string(Env) + " 0 0 (. " + std::to_string(Reference) + " 0 .)";
  L.append(Length - L.size(), ' ');
  return L + "\n";
}

std::string SetupLine(int Env, int Reference) {
  return "SETUP 0 " + std::to_string(Env) + " 0 0 (. " + std::to_string(Reference) +
         " 0 party1 .)\n";
}

// A line waits in pieces until its newline comes; a piece never makes the
// reader wait for the rest.
TEST_F(ReaderTest, ALineInPiecesIsHandledWhole) {
  const int Env = getExtPId(xSysD.EnvPId);
  const std::string Line = SetupLine(Env, 7);
  for (size_t Cut : {size_t{1}, size_t{6}, Line.size() - 1}) {
    SCOPED_TRACE(Cut);
    Write(Line.substr(0, Cut));
    xInEnv();
    EXPECT_TRUE(TakeEnvironment().empty());
    Write(Line.substr(Cut));
    xInEnv();
    EXPECT_EQ(TakeEnvironment(), std::vector<std::string>{"SETUP"});
  }
  // Byte by byte.
  for (char C : Line) {
    EXPECT_TRUE(TakeEnvironment().empty());
    Write(std::string(1, C));
    xInEnv();
  }
  EXPECT_EQ(TakeEnvironment(), std::vector<std::string>{"SETUP"});
}

// Several lines in one write are all handled in one call, in order, and a
// partial line behind them waits.
TEST_F(ReaderTest, LinesOfOneWriteAreHandledInOrder) {
  const int Env = getExtPId(xSysD.EnvPId);
  const std::string E = std::to_string(Env);
  Write(SetupLine(Env, 1) + "RELEASE 0 " + E + " 0 0 (. 1 0 no31 .)\nAAL_ESTABLISH_IND 0 " + E +
        " 0 0\nALERTING 0 " + E);
  xInEnv();
  EXPECT_EQ(TakeEnvironment(), (std::vector<std::string>{"SETUP", "RELEASE", "AAL_ESTABLISH_IND"}));
  Write(" 0 0 (. 1 0 .)\n");
  xInEnv();
  EXPECT_EQ(TakeEnvironment(), std::vector<std::string>{"ALERTING"});
  // More than one read's worth: 300 lines of 29 characters.
  std::string Many;
  for (int I = 0; I < 300; ++I) Many += LineOfLength(Env, 28, I);
  Write(Many);
  xInEnv();
  xPrsNode Port = Environment();
  int Count = 0;
  for (xSignalNode S = Port->InputPort.Suc; S != &Port->InputPort; S = S->Suc) ++Count;
  // The environment's port keeps the last 20 signals only.
  EXPECT_EQ(Count, 20);
  EXPECT_EQ(ParamWords(Port->InputPort.Pre, 1), Words{299});
}

// A line of 1022 characters is read; one of 1023 is refused with one
// message and skipped whole, also when it comes in several reads, and the
// line behind it is read.
TEST_F(ReaderTest, ALineTooLongIsSkippedWhole) {
  const int Env = getExtPId(xSysD.EnvPId);
  testing::internal::CaptureStderr();
  Write(LineOfLength(Env, 1022));
  xInEnv();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(TakeEnvironment(), std::vector<std::string>{"NOTIFY"});

  const std::string Long = LineOfLength(Env, 1023);
  testing::internal::CaptureStderr();
  Write(Long + SetupLine(Env, 2));
  xInEnv();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), TooLongLine);
  EXPECT_EQ(TakeEnvironment(), std::vector<std::string>{"SETUP"});

  // In pieces: the refusal comes once the line is too long, its rest is
  // dropped up to its newline.
  const std::string Longer = LineOfLength(Env, 5000);
  testing::internal::CaptureStderr();
  Write(Longer.substr(0, 600));
  xInEnv();
  Write(Longer.substr(600, 1000));
  xInEnv();
  Write(Longer.substr(1600, 3000));
  xInEnv();
  EXPECT_TRUE(TakeEnvironment().empty());
  Write(Longer.substr(4600) + SetupLine(Env, 3));
  xInEnv();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), TooLongLine);
  std::vector<std::string> Got = TakeEnvironment();
  EXPECT_EQ(Got, std::vector<std::string>{"SETUP"});
}

// A word over 255 characters refuses its line, in a line read from the pipe.
TEST_F(ReaderTest, AWordTooLongIsSkipped) {
  const int Env = getExtPId(xSysD.EnvPId);
  testing::internal::CaptureStderr();
  const std::string Line =
      "SETUP 0 " + std::to_string(Env) + " 0 0 (. 1 0 " + std::string(300, 'p') + " .)";
  Write(Line + "\n" + SetupLine(Env, 4));
  xInEnv();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Line \"" + Line + "\": a word is longer than 255 characters; line skipped\n");
  EXPECT_EQ(TakeEnvironment(), std::vector<std::string>{"SETUP"});
}

// The end of the pipe is said once, on the monitor's output and on a line of
// its own; a partial line before it is dropped and the pipe is no longer
// watched or read.
TEST_F(ReaderTest, TheEndOfThePipeIsSaidOnce) {
  const int Env = getExtPId(xSysD.EnvPId);
  EXPECT_EQ(xFrontEndReadFd(), In[0]);
  Write(SetupLine(Env, 5) + "SETUP 0 0");
  xInEnv();
  close(In[1]);
  In[1] = -1;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // The monitor's output ends inside a line, as after its prompt.
  xPrintString("Command : ");
  xInEnv();
  xInEnv();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Command : \nEnd of input from the front end.\n");
  EXPECT_EQ(TakeEnvironment(), std::vector<std::string>{"SETUP"});
  EXPECT_EQ(xFrontEndReadFd(), -1);
}

// The ready descriptor: a byte at the first read that finds the pipe empty
// and nothing to do, then one after each read that took lines (a line
// skipped for its length is taken too), none after a read that took nothing
// or only a part of a line; an instance ready holds the byte back until a
// read finds nothing to do.
TEST_F(ReaderTest, TheReadyByteFollowsTheLinesTaken) {
  const int Env = getExtPId(xSysD.EnvPId);
  int Ready[2];
  ASSERT_EQ(pipe2(Ready, O_CLOEXEC | O_NONBLOCK), 0);
  xFrontEndSetReadyFd(Ready[1]); // closed by the link's end in TearDown
  auto Bytes = [&] {
    std::string R;
    char B[64];
    ssize_t N;
    while ((N = read(Ready[0], B, sizeof B)) > 0) R.append(B, static_cast<size_t>(N));
    return R;
  };
  xInEnv();
  EXPECT_EQ(Bytes(), "\n");
  xInEnv();
  EXPECT_EQ(Bytes(), "");
  const std::string Line = SetupLine(Env, 1);
  Write(Line);
  xInEnv();
  EXPECT_EQ(Bytes(), "\n");
  Write(Line.substr(0, 9));
  xInEnv();
  EXPECT_EQ(Bytes(), "");
  Write(Line.substr(9) + SetupLine(Env, 2));
  xInEnv();
  EXPECT_EQ(Bytes(), "\n");
  testing::internal::CaptureStderr();
  Write(LineOfLength(Env, 1023));
  xInEnv();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), TooLongLine);
  EXPECT_EQ(Bytes(), "\n");
  EXPECT_EQ(TakeEnvironment(), (std::vector<std::string>{"SETUP", "SETUP", "SETUP"}));

  // A stand-in instance in the ready queue: the model has something to do.
  xPrsStruct StandIn{};
  xPrsNode Queue = xSysD.ReadyQueue;
  StandIn.Suc = StandIn.Pre = Queue;
  Queue->Suc = Queue->Pre = &StandIn;
  Write(Line);
  xInEnv();
  const std::string WhileReady = Bytes();
  Queue->Suc = Queue->Pre = Queue;
  EXPECT_EQ(WhileReady, "");
  xInEnv();
  EXPECT_EQ(Bytes(), "\n");
  EXPECT_EQ(TakeEnvironment(), std::vector<std::string>{"SETUP"});
  close(Ready[0]);
}

// The link's start switches the read side to non-blocking and leaves the
// write side blocking; the program's main registers the link's functions.
TEST_F(ReaderTest, StartAndRegistration) {
  EXPECT_NE(fcntl(In[0], F_GETFL) & O_NONBLOCK, 0);
  EXPECT_EQ(fcntl(Out[1], F_GETFL) & O_NONBLOCK, 0);
  ASSERT_EQ(xEnvLink(), nullptr);
  xFrontEndUse(In[0], Out[1]);
  const xEnvLinkStruct *L = xEnvLink();
  ASSERT_NE(L, nullptr);
  EXPECT_EQ(L->Init, &xInitEnv);
  EXPECT_EQ(L->Output, &xFrontEndOutput);
  EXPECT_EQ(L->Poll, &xInEnv);
  EXPECT_EQ(L->Close, &xCloseEnv);
  EXPECT_EQ(L->ReadFd(), In[0]);
  xRegisterEnvLink(nullptr);
}

using ReaderDeathTest = ReaderTest;

// A descriptor that is not open ends the program at the link's start.
TEST_F(ReaderDeathTest, ADescriptorNotOpenEndsTheProgram) {
  // A number far above those the death test itself opens.
  int NotOpen = 900;
  while (fcntl(NotOpen, F_GETFL) != -1) ++NotOpen;
  for (auto [R, W] :
       {std::pair{NotOpen, Out[1]}, std::pair{In[0], NotOpen}, std::pair{-1, Out[1]}}) {
    xFrontEndSetDescriptors(R, W);
    EXPECT_EXIT(xInitEnv(), testing::ExitedWithCode(1), "^Error in 1\\.fcntl, exiting\\.\n");
  }
  xFrontEndSetDescriptors(In[0], Out[1]);
}

// The ready descriptor named in the environment: taken non-blocking and
// closed on exec, and the name removed; a name that is no descriptor above 2
// open for writing ends the program at the link's start.
TEST_F(ReaderDeathTest, TheReadyDescriptorFromTheEnvironment) {
  int Ready[2];
  ASSERT_EQ(pipe2(Ready, 0), 0);
  int NotOpen = 900;
  while (fcntl(NotOpen, F_GETFL) != -1) ++NotOpen;
  for (const std::string &Value :
       {std::string("x"), std::string(""), std::string("2"), std::string("-7"), std::string("7 "),
        std::string("7x"), std::string("99999999999"), std::to_string(NotOpen),
        std::to_string(Ready[0])}) {
    SCOPED_TRACE(Value);
    setenv("QRV_FRONTEND_READY_FD", Value.c_str(), 1);
    EXPECT_EXIT(xInitEnv(), testing::ExitedWithCode(1),
                "^QRV_FRONTEND_READY_FD=" + Value +
                    " is not a descriptor above 2 open for writing, exiting\\.\n");
  }
  setenv("QRV_FRONTEND_READY_FD", std::to_string(Ready[1]).c_str(), 1);
  xInitEnv();
  EXPECT_EQ(getenv("QRV_FRONTEND_READY_FD"), nullptr);
  EXPECT_NE(fcntl(Ready[1], F_GETFL) & O_NONBLOCK, 0);
  EXPECT_NE(fcntl(Ready[1], F_GETFD) & FD_CLOEXEC, 0);
  Write(SetupLine(getExtPId(xSysD.EnvPId), 3));
  xInEnv();
  char B[8];
  EXPECT_EQ(read(Ready[0], B, sizeof B), 1);
  TakeEnvironment();
  close(Ready[0]); // Ready[1] is the link's, closed by its end
}

// Numbers 0 to 1022 are handed out; the 1024th distinct sender ends the
// program with status 1.
TEST_F(ReaderDeathTest, TheFullNumberingTableEndsTheProgram) {
  for (int I = 0; I < xFrontEndMaxPIds - 1; ++I) ASSERT_EQ(getExtPId(FakePId(I, 7)), I);
  EXPECT_EQ(getExtPId(FakePId(1022, 7)), 1022);
  EXPECT_EXIT(getExtPId(FakePId(0, 8)), testing::ExitedWithCode(1),
              "^Running out of PId values, increase MAXSDLPID and recompile\\.\n");
}

} // namespace
