// conformance_bound PARENT PROGRAM [ARGUMENT]...: runs PROGRAM (found as the shell finds it) so
// that it ends (SIGKILL) when the process PARENT that started it ends, however that ends; when
// PARENT has already gone, nothing is run. The conformance run starts every program of a lane so,
// without a fork of its own that would set this in between.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/prctl.h>
#include <unistd.h>

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: conformance_bound PARENT PROGRAM [ARGUMENT]...\n");
    return 127;
  }
  char *end = nullptr;
  long parent = std::strtol(argv[1], &end, 10);
  if (*argv[1] == '\0' || *end != '\0' || parent <= 1) {
    std::fprintf(stderr, "conformance_bound: not a process number: %s\n", argv[1]);
    return 127;
  }
  if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != static_cast<pid_t>(parent)) return 127;
  execvp(argv[2], argv + 2);
  std::fprintf(stderr, "conformance_bound: cannot run %s: %s\n", argv[2], std::strerror(errno));
  return 127;
}
