// The serving main of a suite program: installs the suite once and forks a run per request.
#include "suite-runtime/engine/lane.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "suite-runtime/adaptor.h"

namespace engine {

namespace {

// Longer request lines are refused.
constexpr size_t MaxRequest = 65536;

void say(const std::string &text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

// The next request line, read a byte at a time: what follows it on standard input belongs to the
// run it asks for. False at the end of input.
bool readRequest(std::string &line, bool &tooLong) {
  line.clear();
  tooLong = false;
  for (;;) {
    char c;
    ssize_t n = read(STDIN_FILENO, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return !line.empty() || tooLong;
    if (c == '\n') return true;
    if (line.size() < MaxRequest)
      line += c;
    else
      tooLong = true;
  }
}

std::vector<std::string> fields(const std::string &line) {
  std::vector<std::string> out;
  size_t at = 0;
  for (;;) {
    size_t tab = line.find('\t', at);
    out.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
    if (tab == std::string::npos) return out;
    at = tab + 1;
  }
}

// The run's side of the fork: it ends with the server, waits until the server has announced it,
// takes its standard error and environment, and runs the suite.
[[noreturn]] void runChild(pid_t server, int release, const std::vector<std::string> &request) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != server) _exit(1);
  char b;
  while (read(release, &b, 1) < 0 && errno == EINTR) {
  }
  close(release);
  int err = open(request[1].c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (err < 0) {
    std::fprintf(stderr, "cannot open %s: %s\n", request[1].c_str(), std::strerror(errno));
    _exit(127);
  }
  dup2(err, STDERR_FILENO);
  close(err);
  for (size_t i = 2; i < request.size(); ++i) {
    size_t eq = request[i].find('=');
    setenv(request[i].substr(0, eq).c_str(), request[i].substr(eq + 1).c_str(), 1);
  }
  std::exit(SimMain());
}

// Why a request is no request, or null.
const char *refusal(const std::vector<std::string> &request) {
  if (request.size() < 2 || request[0] != "run") return "not a run request";
  if (request[1].empty()) return "no file for standard error";
  for (size_t i = 2; i < request.size(); ++i) {
    size_t eq = request[i].find('=');
    if (eq == 0 || eq == std::string::npos) return "an assignment without a name";
  }
  return nullptr;
}

} // namespace

int Serve(const Program &program, const char *name) {
  std::vector<std::string> errors;
  if (!Install(program, errors)) {
    for (const std::string &e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    std::fprintf(stderr, "%s: %zu faults in the suite's data; the suite does not start\n", name,
                 errors.size());
    return 1;
  }
  std::fflush(stdout);
  std::fflush(stderr);
  say("<SERVING>\n");
  std::string line;
  bool tooLong = false;
  for (;;) {
    if (!readRequest(line, tooLong)) return 0;
    std::vector<std::string> request = fields(line);
    const char *why = tooLong ? "a request longer than 65536 characters" : refusal(request);
    if (why) {
      say(std::string("<REFUSED ") + why + ">\n");
      continue;
    }
    int release[2];
    if (pipe2(release, O_CLOEXEC) != 0) {
      say(std::string("<REFUSED ") + std::strerror(errno) + ">\n");
      continue;
    }
    pid_t server = getpid();
    pid_t child = fork();
    if (child == 0) {
      close(release[1]);
      runChild(server, release[0], request);
    }
    close(release[0]);
    if (child < 0) {
      close(release[1]);
      say(std::string("<REFUSED ") + std::strerror(errno) + ">\n");
      continue;
    }
    say("<FORKED " + std::to_string(child) + ">\n");
    close(release[1]);
    siginfo_t info{};
    while (waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT) < 0 &&
           errno == EINTR) {
    }
    int code = info.si_code == CLD_EXITED ? info.si_status : -info.si_status;
    say("<ENDED " + std::to_string(child) + " " + std::to_string(code) + ">\n");
    // What the run left unread of the lane's lines for it is dropped, up to the lane's word that
    // it has seen the end.
    const std::string seen = "ended\t" + std::to_string(child);
    while (readRequest(line, tooLong) && line != seen) {
    }
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
}

} // namespace engine
