// The kernel's settings end to end: the demonstration system under each
// preset, its commands on standard input (a file, so the run ends with its
// end) and its whole output read until the program ends. The clock is the
// test seam's: a wait that would block moves it at once, so nothing here
// waits for time to pass.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/deadline.h"

namespace {

struct SimRun {
  std::string Output;
  int Status = -1;
};

// Runs clock_sim with Args and Commands on standard input.
SimRun RunSim(const std::vector<std::string> &Args, const std::string &Commands) {
  SimRun R;
  char Path[] = "/tmp/clock_tests_input_XXXXXX";
  int In = mkstemp(Path);
  EXPECT_GE(In, 0);
  EXPECT_EQ(write(In, Commands.data(), Commands.size()), static_cast<ssize_t>(Commands.size()));
  lseek(In, 0, SEEK_SET);
  unlink(Path);
  int Out[2];
  EXPECT_EQ(pipe(Out), 0);
  pid_t Pid = fork();
  if (Pid == 0) {
    dup2(In, STDIN_FILENO);
    dup2(Out[1], STDOUT_FILENO);
    close(Out[0]);
    std::vector<char *> Argv = {const_cast<char *>(CLOCK_SIM)};
    for (const std::string &A : Args) Argv.push_back(const_cast<char *>(A.c_str()));
    Argv.push_back(const_cast<char *>("-noqrv"));
    Argv.push_back(nullptr);
    execv(CLOCK_SIM, Argv.data());
    _exit(127);
  }
  close(In);
  close(Out[1]);
  auto Deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(qrvtest::DeadlineMs());
  for (;;) {
    auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    Deadline - std::chrono::steady_clock::now())
                    .count();
    pollfd Fd{Out[0], POLLIN, 0};
    if (Left <= 0 || poll(&Fd, 1, static_cast<int>(Left)) <= 0) {
      ADD_FAILURE() << "clock_sim did not end; output so far:\n" << R.Output;
      kill(Pid, SIGKILL);
      break;
    }
    char Buf[4096];
    ssize_t N = read(Out[0], Buf, sizeof Buf);
    if (N <= 0) break;
    R.Output.append(Buf, static_cast<size_t>(N));
  }
  close(Out[0]);
  waitpid(Pid, &R.Status, 0);
  return R;
}

// Each of Texts appears in Output, in this order.
testing::AssertionResult InOrder(const std::string &Output, const std::vector<std::string> &Texts) {
  size_t At = 0;
  for (const std::string &T : Texts) {
    size_t Found = Output.find(T, At);
    if (Found == std::string::npos)
      return testing::AssertionFailure() << "missing (in order): \"" << T << "\"\nin:\n" << Output;
    At = Found + T.size();
  }
  return testing::AssertionSuccess();
}

size_t Count(const std::string &Output, const std::string &Text) {
  size_t N = 0;
  for (size_t At = Output.find(Text); At != std::string::npos; At = Output.find(Text, At + 1)) ++N;
  return N;
}

} // namespace

// One preset with the test clock at 1000: where Now starts, and the waits
// that the loop makes for Now to reach a second (none with the simulated
// clock, which jumps; one per second with running seconds).
struct Preset {
  const char *Name;
  int Base; // Now at start-up
  std::string Time(int Seconds) const { return std::to_string(Base + Seconds) + ".0000"; }
  std::vector<std::string> Waits(int From, int To) const {
    std::vector<std::string> W;
    if (std::string(Name) == "rtsim")
      for (int S = From + 1; S <= To; ++S)
        W.push_back("clock: waited to " + std::to_string(1000 + S));
    else if (std::string(Name) == "envsim" && To > From)
      W.push_back("clock: waited to " + std::to_string(1000 + To));
    return W;
  }
  bool Simulated() const { return std::string(Name) == "q2931"; }
};

const Preset kPresets[] = {{"q2931", 0}, {"envsim", 1000}, {"rtsim", 0}};

std::vector<std::string> Concat(std::vector<std::string> A, const std::vector<std::string> &B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

class EveryPreset : public testing::TestWithParam<Preset> {
 protected:
  SimRun Sim(const std::string &Commands, bool FakeLink = false) {
    std::vector<std::string> Args = {GetParam().Name, "--test-clock", "1000"};
    if (FakeLink) Args.push_back("--fake-link");
    return RunSim(Args, Commands);
  }
};

INSTANTIATE_TEST_SUITE_P(Clock, EveryPreset, testing::ValuesIn(kPresets),
                         [](const testing::TestParamInfo<Preset> &I) { return I.param.Name; });

// Go from env creates a Worker, which sets its timer T(1) to Now + 3; with
// nothing else to do the loop waits until Now reaches it, outputs it, and
// the Report that follows reaches the environment link.
TEST_P(EveryPreset, ATimerAtNowPlusThreeIsOutputWhenTheClockReachesIt) {
  const Preset &P = GetParam();
  SimRun R = Sim("Now\nOutput-To Go 3 Game\nGo\nNow\n", true);
  EXPECT_TRUE(InOrder(R.Output, {"link: Init", "Welcome", "Now = " + P.Time(0)}));
  EXPECT_TRUE(
      InOrder(R.Output, Concat(Concat({"*   SET on timer T at " + P.Time(3)}, P.Waits(0, 3)),
                               {"*** TIMER signal was sent", "*** Now      : " + P.Time(3),
                                "link: Output Report", "Now = " + P.Time(3), "link: Close"})));
  EXPECT_EQ(Count(R.Output, "clock: waited"), P.Waits(0, 3).size());
  EXPECT_TRUE(WIFEXITED(R.Status) && WEXITSTATUS(R.Status) == 0);
}

// Proceeding to the timer stops before it is output: the timer stays in the
// queue, Now is its time, and the next step outputs it.
TEST_P(EveryPreset, ProceedToTimerLeavesTheDueTimerQueued) {
  const Preset &P = GetParam();
  SimRun R =
      Sim("Set-Trace 0\nOutput-To Go 3 Game\nProceed-To-Timer\nList-Timer\nNow\n"
          "Set-Trace 4\nNext-Transition\nList-Timer\n");
  EXPECT_TRUE(InOrder(
      R.Output,
      Concat(P.Waits(0, 3), {"Command : Entry   Timer name", "T                    Worker:1",
                             P.Time(3), "Now = " + P.Time(3), "*** TIMER signal was sent",
                             "Command : The timer queue is empty"})));
  EXPECT_EQ(Count(R.Output, "T                    Worker:1"), 1u);
}

// Proceed-Until runs to a time and stops there; an earlier time is refused;
// relative times count from the time the monitor stopped.
TEST_P(EveryPreset, ProceedUntilAndRelativeTimes) {
  const Preset &P = GetParam();
  std::string Seven = std::to_string(P.Base + 7);
  SimRun R =
      Sim("Set-Trace 0\nProceed-Until x\nNow\nProceed-Until " + Seven + "\nNow\nProceed-Until " +
          std::to_string(P.Base + 3) + "\nNow\nProceed-Until +2.5\nNow\n");
  // Now moves by whole seconds with the clocks that move by themselves.
  std::string AfterRelative = P.Simulated() ? "9.5000" : P.Time(10);
  EXPECT_TRUE(InOrder(
      R.Output, Concat(Concat({"Now = " + P.Time(0)}, P.Waits(0, 7)),
                       {"Now = " + P.Time(7), "Time value less than now", "Now = " + P.Time(7)})));
  EXPECT_TRUE(InOrder(R.Output, {"Time value less than now", "Now = " + AfterRelative}));
}

// The environment link's commands exist in the front-end simulator only.
TEST_P(EveryPreset, TheEnvironmentCommands) {
  const Preset &P = GetParam();
  SimRun R = Sim("Start-Env\nStart-Env\nStop-Env\nStop-Env\nCall-Env and the rest\nNow\n", true);
  if (std::string(P.Name) == "envsim") {
    EXPECT_TRUE(InOrder(R.Output, {"InEnv polling is now on\n", "InEnv polling is already on\n",
                                   "InEnv polling is now off\n", "InEnv polling is already off\n",
                                   "link: Poll", "Now = "}));
    EXPECT_EQ(Count(R.Output, "link: Poll"), 1u);
  } else {
    EXPECT_EQ(Count(R.Output, "Command was not found: Start-Env"), 2u);
    EXPECT_EQ(Count(R.Output, "Command was not found: Call-Env"), 1u);
    EXPECT_EQ(Count(R.Output, "link: Poll"), 0u);
  }
}

// The kernel's version and the predefined sorts of each preset.
TEST_P(EveryPreset, VersionAndPredefinedSorts) {
  const Preset &P = GetParam();
  SimRun R = Sim("Show-Versions\nSymbolTable\n");
  if (P.Simulated()) {
    EXPECT_TRUE(InOrder(R.Output, {"version 2.11", "Package Predefined", "  Sort bit xPredef"}));
    return;
  }
  EXPECT_TRUE(InOrder(R.Output, {"Kernel for QRV C Code Generated programs, version 2.02\n",
                                 "Process env\n"
                                 "Package Predefined\n"
                                 "  Sort boolean xPredef\n"
                                 "    Literal false\n"
                                 "    Literal true\n"
                                 "  Sort character xPredef\n"
                                 "  Sort charstring xPredef\n"
                                 "  Sort duration xPredef\n"
                                 "  Sort integer xPredef\n"
                                 "  Sort natural Syntype = integer\n"
                                 "  Sort pid xPredef\n"
                                 "  Sort real xPredef\n"
                                 "  Sort time xPredef\n"
                                 "System Demo\n"}));
}

// With polling on, the waits watch the link's descriptor too: a line
// written to it while the monitor waits for a command, or while nothing is
// scheduled, wakes the program, which polls the link at once; a program
// with instances ready at every step reads it too. The operating
// system's clock here, with no timer: only input can end the waits.
TEST(EnvironmentLink, AnIdleProgramWakesForTheLinksInput) {
  int In[2], Out[2], Link[2];
  ASSERT_EQ(pipe(In), 0);
  ASSERT_EQ(pipe(Out), 0);
  ASSERT_EQ(pipe(Link), 0);
  pid_t Pid = fork();
  if (Pid == 0) {
    dup2(In[0], STDIN_FILENO);
    dup2(Out[1], STDOUT_FILENO);
    close(In[1]);
    close(Out[0]);
    close(Link[1]);
    std::string Fd = std::to_string(Link[0]);
    execl(CLOCK_SIM, CLOCK_SIM, "envsim", "--fake-link", "--link-fd", Fd.c_str(), "-noqrv",
          static_cast<char *>(nullptr));
    _exit(127);
  }
  close(In[0]);
  close(Out[1]);
  close(Link[0]);
  std::string Seen;
  auto WaitFor = [&](const std::string &Text) {
    auto Deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(qrvtest::DeadlineMs());
    while (Seen.find(Text) == std::string::npos) {
      auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(
                      Deadline - std::chrono::steady_clock::now())
                      .count();
      pollfd Fd{Out[0], POLLIN, 0};
      if (Left <= 0 || poll(&Fd, 1, static_cast<int>(Left)) <= 0) return false;
      char Buf[4096];
      ssize_t N = read(Out[0], Buf, sizeof Buf);
      if (N <= 0) return false;
      Seen.append(Buf, static_cast<size_t>(N));
    }
    return true;
  };
  auto Send = [](int Fd, const std::string &Text) {
    return write(Fd, Text.data(), Text.size()) == static_cast<ssize_t>(Text.size());
  };
  // Stopped, the monitor waits for a command and polls the link meanwhile.
  ASSERT_TRUE(Send(In[1], "Set-Trace 0\nStart-Env\n"));
  EXPECT_TRUE(WaitFor("InEnv polling is now on\n\nCommand : ")) << Seen;
  ASSERT_TRUE(Send(Link[1], "first\n"));
  EXPECT_TRUE(WaitFor("link: Poll read first\n")) << Seen;
  // Running with nothing scheduled, the main loop's wait wakes for it.
  ASSERT_TRUE(Send(In[1], "Go-Forever\n"));
  ASSERT_TRUE(Send(Link[1], "second\n"));
  EXPECT_TRUE(WaitFor("link: Poll read second\n")) << Seen;
  // Kept busy (a rally of a billion balls is ready at every step), the loop
  // still reads the link. The trace shows that the rally runs.
  ASSERT_TRUE(Send(In[1], "\n"));
  EXPECT_TRUE(WaitFor("Command : ")) << Seen;
  Seen.clear();
  ASSERT_TRUE(Send(In[1], "Set-Trace 2\nOutput-To Serve 1000000000 Left\nGo-Forever\n"));
  EXPECT_TRUE(WaitFor("Input  : Ball")) << Seen;
  ASSERT_TRUE(Send(Link[1], "third\n"));
  EXPECT_TRUE(WaitFor("link: Poll read third\n")) << Seen;
  kill(Pid, SIGKILL);
  waitpid(Pid, nullptr, 0);
  close(In[1]);
  close(Out[0]);
  close(Link[1]);
}
