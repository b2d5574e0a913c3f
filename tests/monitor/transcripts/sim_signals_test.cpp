// The demonstration simulator as a child process with its standard input
// and output on pipes: the quit signal and the Return key stop a running
// simulation and open the monitor; a segmentation or bus fault prints its
// text and ends the program with status 1. Nothing here sleeps: every wait is a poll on the
// simulator's output, bounded by a deadline that only a broken simulator
// reaches. An overlong line written to its standard input part by part is
// refused as soon as it is known, and the end of input inside it shows the
// prompt.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "tests/support/deadline.h"

namespace {

class Simulator {
 public:
  Simulator() {
    int In[2], Out[2];
    EXPECT_EQ(pipe(In), 0);
    EXPECT_EQ(pipe(Out), 0);
    Pid_ = fork();
    if (Pid_ == 0) {
      dup2(In[0], STDIN_FILENO);
      dup2(Out[1], STDOUT_FILENO);
      close(In[0]);
      close(In[1]);
      close(Out[0]);
      close(Out[1]);
      execl(DEMO_SIM, DEMO_SIM, "-noqrv", static_cast<char *>(nullptr));
      _exit(127);
    }
    // The read end of the simulator's input stays open here too, so that
    // what it has not read yet can be measured.
    InputReadEnd_ = In[0];
    Input_ = In[1];
    close(Out[1]);
    Output_ = Out[0];
  }
  ~Simulator() {
    if (Pid_ > 0 && !Ended_) {
      kill(Pid_, SIGKILL);
      waitpid(Pid_, nullptr, 0);
    }
    close(Input_);
    close(InputReadEnd_);
    close(Output_);
  }

  void Write(const std::string &Text) {
    ASSERT_EQ(write(Input_, Text.data(), Text.size()), static_cast<ssize_t>(Text.size()));
  }

  // Reads until Text has appeared after everything waited for before;
  // false at the end of the output or after the deadline.
  bool WaitFor(const std::string &Text) {
    auto Deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(qrvtest::DeadlineMs());
    for (;;) {
      size_t At = Seen_.find(Text, Mark_);
      if (At != std::string::npos) {
        Mark_ = At + Text.size();
        return true;
      }
      if (!ReadMore(Deadline)) return false;
    }
  }

  // Reads the output until it ends.
  void ReadToEnd() {
    auto Deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(qrvtest::DeadlineMs());
    while (ReadMore(Deadline)) {
    }
  }

  // Waits until the simulator has taken everything written to it.
  bool InputTaken() {
    auto Deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(qrvtest::DeadlineMs());
    while (std::chrono::steady_clock::now() < Deadline) {
      int Pending = 0;
      if (ioctl(InputReadEnd_, FIONREAD, &Pending) == 0 && Pending == 0) return true;
      sched_yield();
    }
    return false;
  }

  void Signal(int Number) { ASSERT_EQ(kill(Pid_, Number), 0); }

  // Ends the simulator's standard input.
  void CloseInput() {
    close(Input_);
    Input_ = -1;
  }

  // The exit status after the simulator has ended; the rest of its output
  // is read first.
  int ExitStatus() {
    ReadToEnd();
    int Status = 0;
    EXPECT_EQ(waitpid(Pid_, &Status, 0), Pid_);
    Ended_ = true;
    EXPECT_TRUE(WIFEXITED(Status)) << "status " << Status;
    return WEXITSTATUS(Status);
  }

  const std::string &Seen() const { return Seen_; }

 private:
  // Appends what the simulator wrote next; false at the end of its output
  // or after the deadline.
  bool ReadMore(std::chrono::steady_clock::time_point Deadline) {
    auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(
        Deadline - std::chrono::steady_clock::now());
    if (Left.count() <= 0) return false;
    pollfd Fd{Output_, POLLIN, 0};
    if (poll(&Fd, 1, static_cast<int>(Left.count())) <= 0) return true;
    char Buffer[4096];
    ssize_t N = read(Output_, Buffer, sizeof Buffer);
    if (N <= 0) return false;
    Seen_.append(Buffer, static_cast<size_t>(N));
    return true;
  }

  pid_t Pid_ = -1;
  int Input_ = -1;
  int InputReadEnd_ = -1;
  int Output_ = -1;
  bool Ended_ = false;
  std::string Seen_;
  size_t Mark_ = 0;
};

const char *const Prompt = "\nCommand : ";

TEST(SimulatorSignals, QuitStopsGoForeverAndOpensTheMonitor) {
  Simulator Sim;
  ASSERT_TRUE(Sim.WaitFor(Prompt)) << Sim.Seen();
  Sim.Write("Go\n");
  ASSERT_TRUE(Sim.WaitFor(Prompt)) << Sim.Seen();
  // Nothing is left to run: Go-Forever waits for input, and the signal ends
  // the wait.
  Sim.Write("Go-Forever\n");
  ASSERT_TRUE(Sim.InputTaken());
  Sim.Signal(SIGQUIT);
  ASSERT_TRUE(Sim.WaitFor("\nExecution interrupted by user\n")) << Sim.Seen();
  ASSERT_TRUE(Sim.WaitFor(Prompt)) << Sim.Seen();
  // The handler stays installed: a second interrupt stops the next run.
  Sim.Write("Go-Forever\n");
  ASSERT_TRUE(Sim.InputTaken());
  Sim.Signal(SIGQUIT);
  ASSERT_TRUE(Sim.WaitFor("\nExecution interrupted by user\n")) << Sim.Seen();
  ASSERT_TRUE(Sim.WaitFor(Prompt)) << Sim.Seen();
  Sim.Write("Now\nQuit\n");
  ASSERT_TRUE(Sim.WaitFor("Now = 0.0000\n")) << Sim.Seen();
  ASSERT_TRUE(Sim.WaitFor("Simulation terminated\n")) << Sim.Seen();
  EXPECT_EQ(Sim.ExitStatus(), 0);
}

TEST(SimulatorSignals, QuitStopsARunningExchange) {
  Simulator Sim;
  ASSERT_TRUE(Sim.WaitFor(Prompt)) << Sim.Seen();
  Sim.Write("Go\n");
  ASSERT_TRUE(Sim.WaitFor(Prompt)) << Sim.Seen();
  // Left and Right play a ball back and forth for billions of transitions.
  Sim.Write("Output-To Serve 2000000000 Left\n");
  ASSERT_TRUE(Sim.WaitFor("Signal Serve was sent to Left:1 from env:1\n")) << Sim.Seen();
  ASSERT_TRUE(Sim.WaitFor(Prompt)) << Sim.Seen();
  Sim.Write("Go\n");
  ASSERT_TRUE(Sim.InputTaken());
  Sim.Signal(SIGQUIT);
  // The stop names the instance that was to run next: one of the players.
  ASSERT_TRUE(Sim.WaitFor("\nExecution interrupted by user\nPId    : ")) << Sim.Seen();
  ASSERT_TRUE(Sim.WaitFor(Prompt)) << Sim.Seen();
  std::string Stop = Sim.Seen().substr(Sim.Seen().rfind("interrupted by user"));
  EXPECT_TRUE(Stop.find("PId    : Left:1\n") != std::string::npos ||
              Stop.find("PId    : Right:1\n") != std::string::npos)
      << Stop;
  Sim.Write("Quit\n");
  EXPECT_EQ(Sim.ExitStatus(), 0);
}

// A command typed while the system runs waits for the next stop; a Return
// typed after it still stops the run, and the command then runs first.
TEST(SimulatorSignals, AReturnBehindACommandTypedDuringTheRunStopsIt) {
  Simulator Sim;
  ASSERT_TRUE(Sim.WaitFor(Prompt)) << Sim.Seen();
  Sim.Write("Go\n");
  ASSERT_TRUE(Sim.WaitFor(Prompt)) << Sim.Seen();
  // Left and Right play a ball back and forth for billions of transitions.
  // What is already there when the run starts counts as typed ahead of it,
  // so the two lines below are written only once the trace shows the run
  // under way (however slowly a loaded machine starts it).
  Sim.Write("Output-To Serve 2000000000 Left\nGo\n");
  ASSERT_TRUE(Sim.WaitFor("*      Input  : Ball\n")) << Sim.Seen();
  Sim.Write("List-Ready-Queue\n");
  Sim.Write("\n");
  ASSERT_TRUE(Sim.WaitFor("\nExecution interrupted by user\nPId    : ")) << Sim.Seen();
  ASSERT_TRUE(Sim.WaitFor(Prompt)) << Sim.Seen();
  ASSERT_TRUE(Sim.WaitFor("Entry PId")) << Sim.Seen();
  ASSERT_TRUE(Sim.WaitFor(Prompt)) << Sim.Seen();
  Sim.Write("Quit\n");
  EXPECT_EQ(Sim.ExitStatus(), 0);
}

TEST(SimulatorSignals, QuitWhileStoppedStopsAtTheNextCheck) {
  Simulator Sim;
  ASSERT_TRUE(Sim.WaitFor(Prompt)) << Sim.Seen();
  Sim.Signal(SIGQUIT);
  // The monitor is reading commands; the interrupt takes effect when Go
  // resumes, before the first transition runs.
  Sim.Write("Go\n");
  ASSERT_TRUE(Sim.WaitFor("\nExecution interrupted by user\nPId    : Game:1\n")) << Sim.Seen();
  ASSERT_TRUE(Sim.WaitFor(Prompt)) << Sim.Seen();
  Sim.Write("Quit\n");
  EXPECT_EQ(Sim.ExitStatus(), 0);
}

TEST(SimulatorSignals, FaultsPrintTheirTextAndEndWithStatusOne) {
  struct Case {
    int Signal;
    const char *Text;
  } Cases[] = {{SIGSEGV, "\n**** Segmentation fault ****\n"}, {SIGBUS, "\n**** Bus error ****\n"}};
  for (const Case &C : Cases) {
    Simulator Sim;
    ASSERT_TRUE(Sim.WaitFor(Prompt)) << Sim.Seen();
    Sim.Signal(C.Signal);
    ASSERT_TRUE(Sim.WaitFor(C.Text)) << Sim.Seen();
    EXPECT_EQ(Sim.ExitStatus(), 1);
  }
}

// A line on standard input longer than the line buffer (4999 characters)
// is refused whole. The refusal is shown as soon as the line is known to be
// too long, while the rest of it has not come: each test waits for it
// before it writes the rest or ends the input.
const std::string Refusal = "******* Line too long, maximum is 4999 characters: skipped\n";
const std::string Overlong(6000, 'x');

TEST(SimulatorInput, AnOverlongLineIsRefusedBeforeItsRestComesAndTheRestIsNoCommand) {
  Simulator Sim;
  ASSERT_TRUE(Sim.WaitFor(Prompt)) << Sim.Seen();
  Sim.Write(Overlong);
  ASSERT_TRUE(Sim.WaitFor(Refusal)) << Sim.Seen().substr(0, 500);
  // The rest of the line, then a command of its own.
  Sim.Write(std::string(100, 'y') + " Now\nNow\n");
  ASSERT_TRUE(Sim.WaitFor(Prompt)) << Sim.Seen().substr(0, 500);
  ASSERT_TRUE(Sim.WaitFor("Now = 0.0000\n")) << Sim.Seen().substr(0, 500);
  ASSERT_TRUE(Sim.WaitFor(Prompt)) << Sim.Seen().substr(0, 500);
  Sim.Write("Quit\n");
  EXPECT_EQ(Sim.ExitStatus(), 0);
  EXPECT_EQ(Sim.Seen().find("Command was not found"), std::string::npos) << Sim.Seen();
  EXPECT_EQ(Sim.Seen().find("Now = 0.0000\n"), Sim.Seen().rfind("Now = 0.0000\n"));
}

// The end of input inside an overlong line ends the line: it is taken as
// refused, the prompt comes again, and the end of input ends the program.
TEST(SimulatorInput, TheEndOfInputInsideAnOverlongLineTakesItAndShowsThePrompt) {
  Simulator Sim;
  ASSERT_TRUE(Sim.WaitFor(Prompt)) << Sim.Seen();
  Sim.Write(Overlong);
  ASSERT_TRUE(Sim.WaitFor(Refusal)) << Sim.Seen().substr(0, 500);
  Sim.CloseInput();
  ASSERT_TRUE(Sim.WaitFor(Prompt)) << Sim.Seen();
  ASSERT_TRUE(Sim.WaitFor("End-Of-File found, terminating ...\n")) << Sim.Seen();
  EXPECT_EQ(Sim.ExitStatus(), 0);
}

} // namespace
