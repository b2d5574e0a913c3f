// The adaptor of a test-suite program: start-up, the idle loop, the wait point at which a running
// test case gives the simulator and the controller their turn, the step hook with breakpoints
// and stepping, process signals, and the run token on which test components take turns.
#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <list>
#include <mutex>
#include <poll.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "suite-runtime/adaptor.h"
#include "toolbus/postf.h"

int32_t UI_STATUS = 0;
int32_t SIM_STATUS = 0;
int32_t PM_STATUS = 0;

std::string (*encode)(const char *, VcValue *) = nullptr;
VcValue *(*decode)(const char *, const char *) = nullptr;

namespace {

// ---------------------------------------------------------------------------------------------
// Process signals: the handler only notes the signal in a pipe, which the loops wait on; the
// loops write the error block.

int signalPipe[2] = {-1, -1};
const int CaughtSignals[] = {SIGALRM, SIGHUP,    SIGINT,  SIGPIPE, SIGPOLL, SIGPROF, SIGUSR1,
                             SIGUSR2, SIGVTALRM, SIGXCPU, SIGXFSZ, SIGPWR,  SIGTERM};

void SimSignalHandler(int signo) {
  int saved = errno;
  unsigned char b = static_cast<unsigned char>(signo);
  if (signalPipe[1] >= 0) (void)!write(signalPipe[1], &b, 1);
  errno = saved;
}

const char *signalText(int signo) {
  switch (signo) {
    case SIGHUP:
      return "SIGNAL: Hangup";
    case SIGINT:
      return "SIGNAL: Interrupt character";
    case SIGPIPE:
      return "SIGNAL: Write on a pipe with no one to read it";
    case SIGALRM:
      return "SIGNAL: Alarm clock";
    case SIGTERM:
      return "SIGNAL: Sofware termination signal";
    case SIGPWR:
      return "SIGNAL: Power fail";
    case SIGPOLL:
      return "SIGNAL: Selectable event on a streams device";
    case SIGVTALRM:
      return "SIGNAL: Virtual time alarm";
    case SIGPROF:
      return "SIGNAL: Profiling timer alarm";
    case SIGXCPU:
      return "SIGNAL: CPU time limit exceeded";
    case SIGXFSZ:
      return "SIGNAL: File size limit exceeded";
    default:
      return "SIGNAL: Unknown signal caught";
  }
}

void installSignalHandlers() {
  if (signalPipe[0] < 0 && pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
    signalPipe[0] = signalPipe[1] = -1;
  struct sigaction action {};
  action.sa_handler = SimSignalHandler;
  sigemptyset(&action.sa_mask);
  for (int s : CaughtSignals) sigaction(s, &action, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Breakpoints, newest first.

struct Breakpoint {
  std::string tree;
  int line;
};
std::list<Breakpoint> breakpoints;
std::list<Breakpoint>::const_iterator current_bp = breakpoints.end();

bool standardInputOpen = true;
// The program's exit status: 0, or why it could not start or run.
int exitStatus = 0;

bool stopRequested() { return (UI_STATUS & (UiQuit | UiCancel)) || (PM_STATUS & PmSimulatorGone); }

// ---------------------------------------------------------------------------------------------
// The run token: only its holder runs. It changes hands explicitly, to the next task in creation
// order that is still alive; a task waits on the condition variable until it is handed the token.

struct Task {
  std::thread thread;
  bool finished = false;
};
std::mutex tokenMutex;
std::condition_variable tokenHanded;
std::vector<Task *> ring; // the main task first, then the created ones
Task mainTask;
Task *holder = nullptr;
thread_local Task *self = nullptr;

Task *nextAfter(Task *t) {
  auto it = std::find(ring.begin(), ring.end(), t);
  size_t i = it == ring.end() ? 0 : static_cast<size_t>(it - ring.begin());
  for (size_t k = 1; k <= ring.size(); ++k) {
    Task *candidate = ring[(i + k) % ring.size()];
    if (candidate != t && !candidate->finished) return candidate;
  }
  return t;
}

void handTo(Task *t) {
  holder = t;
  tokenHanded.notify_all();
}

void awaitToken(std::unique_lock<std::mutex> &lock) {
  Task *me = self;
  tokenHanded.wait(lock, [me] { return holder == me; });
}

void taskinit() {
  std::unique_lock lock(tokenMutex);
  mainTask.finished = false;
  ring.assign(1, &mainTask);
  self = &mainTask;
  holder = &mainTask;
}

void taskcreate(IcTaskFunction task, IcArguments *arguments) {
  std::unique_lock lock(tokenMutex);
  auto *t = new Task;
  ring.push_back(t);
  t->thread = std::thread([t, task, arguments] {
    self = t;
    {
      std::unique_lock inner(tokenMutex);
      awaitToken(inner);
    }
    task(arguments);
  });
  handTo(t);
  awaitToken(lock);
}

void taskdelete() {
  std::unique_lock lock(tokenMutex);
  self->finished = true;
  handTo(nextAfter(self));
}

void taskreschedule() {
  std::unique_lock lock(tokenMutex);
  Task *next = nextAfter(self);
  if (next == self) return;
  handTo(next);
  awaitToken(lock);
}

// Lets every component that has not finished unwind (the runtime's stop flag makes its snapshot
// give up), then joins every thread.
void taskcleanup() {
  {
    std::unique_lock lock(tokenMutex);
    while (nextAfter(self) != self) {
      handTo(nextAfter(self));
      awaitToken(lock);
    }
  }
  for (Task *t : ring) {
    if (t == &mainTask) continue;
    if (t->thread.joinable()) t->thread.join();
    delete t;
  }
  std::unique_lock lock(tokenMutex);
  ring.assign(1, &mainTask);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Start-up and the loops.

int SimMain() {
  if (!encode) encode = sdl_encode;
  if (!decode) decode = sdl_decode;
  TaskInit = taskinit;
  TaskCreate = taskcreate;
  TaskDelete = taskdelete;
  TaskReschedule = taskreschedule;
  TaskCleanup = taskcleanup;
  installSignalHandlers();
  ui_ets();
  // A program that could not start (no broker, a fault of its parameter file), or lost its
  // broker, ends with a failure status.
  return exitStatus;
}

int SimInit() {
  PCOInit();
  return pm_init_connection() < 0 ? -1 : 0;
}

void ui_ets() {
  GciInit();
  // A parameter missing or wrong would make every test case run on a value nobody chose: the
  // program stops before the first one, with the one line that says where the file is wrong.
  if (!SimParameterFault().empty()) {
    std::fprintf(stderr, "%s\n", SimParameterFault().c_str());
    exitStatus = SimParameterFaultStatus;
    return;
  }
  if (SimInit() < 0) {
    ui_error("Unable to initialize VORN simulator");
    exitStatus = 1;
    return;
  }
  std::fputs("<ETS>\n", stdout);
  std::fflush(stdout);
  while (!(UI_STATUS & UiQuit)) {
    while (!(UI_STATUS & (UiQuit | UiCancel)) && !(SIM_STATUS & SimDeadlock)) {
      if (TimeUpdate()) {
        ui_time();
        pm_wakeup();
      }
      SimHandleCommands();
    }
    SIM_STATUS &= ~SimDeadlock;
    UI_STATUS &= ~UiCancel;
    PM_STATUS &= ~PmSimulatorGone;
  }
  UI_STATUS &= ~UiQuit;
  ui_log_close();
  std::fputs("</ETS>\n", stdout);
  std::fflush(stdout);
}

namespace {
// True when a signal was reported.
bool reportSignals() {
  if (signalPipe[0] < 0) return false;
  bool any = false;
  unsigned char b;
  while (read(signalPipe[0], &b, 1) == 1) {
    ui_error(signalText(b));
    ui_quit_cmd("");
    any = true;
  }
  return any;
}

// A broker message's values outlive the wait that read it.
void handleBrokerMessage() {
  int mode = VcGetAlloc();
  VcSetPermAlloc();
  pm_handle_command();
  VcSetMalloc(mode);
}
} // namespace

void SimCheckSignals() { reportSignals(); }

void SimHandleCommands() {
  // A signal caught since the last wait is this wait's event.
  if (reportSignals()) return;
  pollfd fds[3];
  int n = 0;
  int in = -1, broker = -1;
  if (standardInputOpen) {
    in = n;
    fds[n++] = {STDIN_FILENO, POLLIN, 0};
  }
  if (pm_broker_watched() && spPortNO >= 0) {
    broker = n;
    fds[n++] = {spPortNO, POLLIN, 0};
  }
  if (signalPipe[0] >= 0) fds[n++] = {signalPipe[0], POLLIN, 0};
  if (n == 0 || poll(fds, static_cast<nfds_t>(n), -1) <= 0) {
    SimCheckSignals();
    return;
  }
  SimCheckSignals();
  bool brokerReady = broker >= 0 && (fds[broker].revents & (POLLIN | POLLHUP | POLLERR));
  if (in >= 0 && (fds[in].revents & (POLLIN | POLLHUP | POLLERR))) {
    ui_handle_command();
    // A command may have run a test case, whose waits read what the broker had sent.
    if (brokerReady) {
      pollfd again{spPortNO, POLLIN, 0};
      brokerReady = pm_broker_watched() && poll(&again, 1, 0) > 0;
    }
  }
  if (brokerReady) handleBrokerMessage();
}

namespace {
// Reads one broker message that is waiting already, without waiting for one; true when one was.
bool readPendingBroker() {
  if (!pm_broker_watched() || spPortNO < 0) return false;
  pollfd waiting{spPortNO, POLLIN, 0};
  if (poll(&waiting, 1, 0) <= 0 || !(waiting.revents & (POLLIN | POLLHUP | POLLERR))) return false;
  handleBrokerMessage();
  return true;
}

// A tester timer is about to expire on the simulator's word that it has nothing to do before.
// A simulator that stopped in the meantime has sent its notice (or left the broker), but the
// notice may not have reached the suite yet: the broker is asked whether the simulator is still
// there, and what it passed on before its answer is read first. A simulator found gone ends the
// test case inconclusive instead of the timer deciding its verdict.
void confirmSimulatorBeforeTimeout() {
  if (pm_confirm_simulator() != 0) return;
  while (pm_confirm_pending() && !stopRequested()) handleBrokerMessage();
}
} // namespace

void SimStandardInputEnded() { standardInputOpen = false; }

void SimBrokerLost() {
  exitStatus = 1;
  UI_STATUS |= UiQuit;
}

void SimHandleInput() {
  for (;;) {
    // A stop already requested is not waited for again.
    if (stopRequested()) return;
    if (SimQRVWaiting()) {
      if (!SimVORNWaiting()) {
        pm_wakeup();
        continue;
      }
      pm_check_connection();
      // What the simulator sent before it went quiet (its stop notice above all) is read before
      // time moves on: a simulator that has gone ends the test case here.
      if (readPendingBroker()) continue;
      if (TimeTimerExpiresNext()) {
        confirmSimulatorBeforeTimeout();
        if (stopRequested()) return;
        if (PM_STATUS & PmSignalArrived) {
          PM_STATUS &= ~PmSignalArrived;
          return;
        }
        if (!SimQRVWaiting() || !SimVORNWaiting()) continue;
      }
      if (!TimeUpdate()) {
        ui_error("Deadlock: None of the simulators have anything to do");
        SIM_STATUS |= SimDeadlock;
        return;
      }
      ui_time();
      ui_timerstatus_cmd();
      if (SIM_STATUS & SimTimerExpired) {
        SIM_STATUS &= ~SimTimerExpired;
        return;
      }
      pm_wakeup();
      continue;
    }
    SimHandleCommands();
    if (stopRequested() || (PM_STATUS & PmSignalArrived)) {
      PM_STATUS &= ~PmSignalArrived;
      return;
    }
  }
}

int SimQRVWaiting() {
  int32_t seconds = 0, nanoseconds = 0;
  TimeGetQRVWakeup(&seconds, &nanoseconds);
  return seconds != -1;
}

int SimVORNWaiting() { return pm_outgoing_messages() == 0; }

int AdStep(const char *s1, const char *s2, const char *s3) {
  SimCheckSignals();
  ui_status(IcGetComponentName(), s1, s2, s3);
  if (BPExists(s2, static_cast<int>(std::strtol(s1 ? s1 : "", nullptr, 10))))
    SIM_STATUS |= SimHalted;
  if (SIM_STATUS & SimHalted) {
    while (!stopRequested() && !(UI_STATUS & UiContinue)) SimHandleCommands();
    UI_STATUS &= ~UiContinue;
  }
  return stopRequested() ? 0 : 1;
}

// ---------------------------------------------------------------------------------------------
// Breakpoints.

void BPSet(const char *tree, int line) {
  if (line < 0 || !tree || BPExists(tree, line)) return;
  breakpoints.push_front({tree, line});
}

void BPDelete(const char *tree, int line) {
  if (!tree) return;
  breakpoints.remove_if([&](const Breakpoint &b) { return b.tree == tree && b.line == line; });
}

void BPDeleteTable(const char *tree) {
  if (!tree) return;
  breakpoints.remove_if([&](const Breakpoint &b) { return b.tree == tree; });
}

void BPDeleteAll() { breakpoints.clear(); }

int BPExists(const char *tree, int line) {
  if (!tree) return 0;
  for (const Breakpoint &b : breakpoints)
    if (b.line == line && b.tree == tree) return 1;
  return 0;
}

void BPInitGet() { current_bp = breakpoints.begin(); }

int BPGet(const char **tree, int *line) {
  if (current_bp == breakpoints.end()) return 0;
  *tree = current_bp->tree.c_str();
  *line = current_bp->line;
  ++current_bp;
  return 1;
}

// ---------------------------------------------------------------------------------------------
// GCI callbacks.

int GciSnapshot() {
  SimHandleInput();
  return stopRequested() || (SIM_STATUS & SimDeadlock) ? 0 : 1;
}

int GciSend(int32_t descriptor, VcValue *value) {
  SimSendMessage(descriptor, value);
  return GciOk;
}

int GciImplicitSend() { return GciOk; }
int GciConfig(GciConf) { return GciOk; }
int GciCreate() { return GciOk; }

const char *GciStopCause() {
  if (PM_STATUS & PmSimulatorGone) return "the simulator absent or gone";
  if (SIM_STATUS & SimDeadlock) return "deadlock";
  if (UI_STATUS & UiQuit) return standardInputOpen ? "quit" : "the end of the input";
  if (UI_STATUS & UiCancel) return "cancel";
  return nullptr;
}

void GciResetTestCase() {
  TimerDeleteAll();
  SIM_STATUS &= ~SimTimerExpired;
}
