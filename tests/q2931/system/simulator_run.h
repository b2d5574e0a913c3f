// A simulator end to end: it runs as a child process, stand alone, driven
// through its monitor on standard input with DSS2_PDU bit texts on the
// environment channels (Output-Via), in simulated time (Proceed-Until); the
// textual trace at level 6 shows the DSS2_PDUs that leave the system with
// their bit texts, and tshark reads their octets back. SOURCE_ROOT names the
// directory the simulator runs in.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/q2931/packages/analyser.h"

extern char **environ;

namespace simrun {

// A DSS2_PDU that left the system: its PCO and its bit text.
struct Pdu {
  std::string Pco, Bits;
};

inline std::string BitsOf(const std::vector<int> &Octets) {
  std::string B;
  for (int O : Octets)
    for (int I = 7; I >= 0; --I) B += ((O >> I) & 1) != 0 ? '1' : '0';
  return B;
}
inline std::vector<int> OctetsOf(const std::string &Bits) {
  std::vector<int> O;
  for (size_t I = 0; I + 8 <= Bits.size(); I += 8)
    O.push_back(std::stoi(Bits.substr(I, 8), nullptr, 2));
  return O;
}
inline std::string Send(const std::string &Pco, const std::string &Bits,
                        const std::string &Channel) {
  return "Output-Via DSS2_PDU (. '" + Pco + "', '" + Bits + "' .) " + Channel;
}

// Q.2931 octets: an information element (coding standard ITU-T, no
// instructions) and a message with a 3-octet call reference.
inline std::vector<int> IE(int Id, const std::vector<int> &Contents) {
  std::vector<int> R = {Id, 0x80, 0, static_cast<int>(Contents.size())};
  R.insert(R.end(), Contents.begin(), Contents.end());
  return R;
}
inline std::vector<int> Message(int Cr, bool Flag, int Type,
                                const std::vector<std::vector<int>> &IEs) {
  std::vector<int> Body;
  for (const std::vector<int> &E : IEs) Body.insert(Body.end(), E.begin(), E.end());
  std::vector<int> R = {0x09,
                        0x03,
                        Flag ? 0x80 : 0x00,
                        (Cr >> 8) & 0xFF,
                        Cr & 0xFF,
                        Type,
                        0x80,
                        static_cast<int>(Body.size() >> 8),
                        static_cast<int>(Body.size() & 0xFF)};
  R.insert(R.end(), Body.begin(), Body.end());
  return R;
}
inline std::vector<int> EndpointReference(bool Flag, int Value) {
  return IE(0x54, {0x00, (Flag ? 0x80 : 0x00) | ((Value >> 8) & 0x7F), Value & 0xFF});
}

// One run of a simulator (stand alone, from the source root, with a private
// broker directory) with the commands on standard input: the prologue (the
// start-up run and what else the simulator needs first), the trace level, 6
// unless another is given, the commands and Quit; the whole output,
// standard error included.
class SimulatorRun {
 public:
  SimulatorRun(const char *Program, const std::string &Prologue,
               const std::vector<std::string> &Commands, int TraceLevel) {
    char Pattern[] = "/tmp/simulator-run-XXXXXX";
    if (mkdtemp(Pattern) == nullptr) return;
    Dir_ = Pattern;
    const std::string Script = Dir_ + "/commands.com";
    {
      std::ofstream S(Script);
      S << Prologue << "Set-Trace " << TraceLevel << "\n";
      for (const std::string &C : Commands) S << C << "\n";
      S << "Quit\n";
    }
    int Pipe[2];
    if (pipe(Pipe) != 0) return;
    posix_spawn_file_actions_t A;
    posix_spawn_file_actions_init(&A);
    posix_spawn_file_actions_addopen(&A, STDIN_FILENO, Script.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&A, Pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&A, Pipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&A, Pipe[0]);
    posix_spawn_file_actions_addchdir_np(&A, SOURCE_ROOT);
    const std::string Tmp = "qrvtmp=" + Dir_;
    std::vector<char *> Env = {const_cast<char *>(Tmp.c_str()),
                               const_cast<char *>("PATH=/usr/bin:/bin"), nullptr};
    char *Argv[] = {const_cast<char *>(Program), nullptr};
    pid_t Pid;
    const int Spawned = posix_spawn(&Pid, Program, &A, nullptr, Argv, Env.data());
    posix_spawn_file_actions_destroy(&A);
    close(Pipe[1]);
    if (Spawned == 0) {
      char Buffer[65536];
      ssize_t N;
      while ((N = read(Pipe[0], Buffer, sizeof Buffer)) > 0)
        Out_.append(Buffer, static_cast<size_t>(N));
      int Status = 0;
      if (waitpid(Pid, &Status, 0) == Pid && WIFEXITED(Status)) Status_ = WEXITSTATUS(Status);
    }
    close(Pipe[0]);
  }
  ~SimulatorRun() {
    if (!Dir_.empty()) std::filesystem::remove_all(Dir_);
  }

  const std::string &Output() const { return Out_; }
  int Status() const { return Status_; }
  // The DSS2_PDUs output to the environment, in order.
  std::vector<Pdu> PdusOut() const {
    std::vector<Pdu> R;
    const std::regex Param(R"(^\*      Parameter\(s\) : \(\. '([^']*)', '([01]*)' \.\))");
    std::istringstream In(Out_);
    std::string Line;
    bool Next = false;
    std::smatch M;
    while (std::getline(In, Line)) {
      if (Next && std::regex_search(Line, M, Param)) R.push_back({M[1].str(), M[2].str()});
      Next = Line.rfind("*   OUTPUT of DSS2_PDU to env:1", 0) == 0;
    }
    return R;
  }

 private:
  std::string Dir_, Out_;
  int Status_ = -1;
};

const char *const Fields[] = {"q2931.disc",         "q2931.call_ref_flag", "q2931.call_ref",
                              "q2931.message_type", "q2931.call_state",    "q2931.cause.value"};

inline analyser::FieldValues Read(analyser::Analyser &T, const std::string &Bits) {
  int Status = 0;
  analyser::FieldValues V =
      T.Analyse(OctetsOf(Bits), {std::begin(Fields), std::end(Fields)}, &Status);
  EXPECT_EQ(Status, 0);
  return V;
}

} // namespace simrun
