// Q.2931 octets read back by a standard protocol analyser: the octets go
// through text2pcap (link type 147, a user link type that the analyser is
// told carries Q.2931) and tshark, without a shell, in a private directory
// that is removed at the end. Ready() is false when the tools are not
// installed.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char **environ;

namespace analyser {

// The program Name in a directory of PATH, or "".
inline std::string FindTool(const char *Name) {
  const char *Path = std::getenv("PATH");
  std::stringstream Dirs(Path != nullptr ? Path : "/usr/bin:/bin");
  std::string Dir;
  while (std::getline(Dirs, Dir, ':')) {
    if (Dir.empty()) continue;
    const std::string Candidate = Dir + "/" + Name;
    if (access(Candidate.c_str(), X_OK) == 0) return Candidate;
  }
  return "";
}

// Runs Argv (no shell) with its standard output into *Out and standard
// error discarded; the exit status, or -1.
inline int RunTool(const std::vector<std::string> &Argv, const std::vector<std::string> &Env,
                   std::string *Out) {
  int Pipe[2];
  if (pipe(Pipe) != 0) return -1;
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
  posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char *> Args;
  for (const std::string &A : Argv) Args.push_back(const_cast<char *>(A.c_str()));
  Args.push_back(nullptr);
  std::vector<char *> Environment;
  for (const std::string &E : Env) Environment.push_back(const_cast<char *>(E.c_str()));
  Environment.push_back(nullptr);
  pid_t Pid;
  const int Spawned =
      posix_spawn(&Pid, Args[0], &Actions, nullptr, Args.data(), Environment.data());
  posix_spawn_file_actions_destroy(&Actions);
  close(Pipe[1]);
  if (Spawned != 0) {
    close(Pipe[0]);
    return -1;
  }
  char Buffer[4096];
  ssize_t N;
  while ((N = read(Pipe[0], Buffer, sizeof Buffer)) > 0)
    Out->append(Buffer, static_cast<size_t>(N));
  close(Pipe[0]);
  int Status = 0;
  if (waitpid(Pid, &Status, 0) != Pid) return -1;
  return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

using FieldValues = std::map<std::string, std::string>;

class Analyser {
 public:
  Analyser() {
    Text2Pcap = FindTool("text2pcap");
    TShark = FindTool("tshark");
    if (!Ready()) return;
    const char *Tmp = std::getenv("TMPDIR");
    std::string Pattern =
        std::string(Tmp != nullptr && *Tmp != '\0' ? Tmp : "/tmp") + "/q2931-analyser-XXXXXX";
    if (mkdtemp(Pattern.data()) != nullptr) Dir = Pattern;
  }
  // With whatever configuration tshark left in its home there.
  ~Analyser() {
    if (!Dir.empty()) std::filesystem::remove_all(Dir);
  }
  Analyser(const Analyser &) = delete;
  Analyser &operator=(const Analyser &) = delete;

  bool Ready() const { return !Text2Pcap.empty() && !TShark.empty(); }
  bool HasDir() const { return !Dir.empty(); }

  // What tshark finds in the octets: each of the fields' values,
  // comma-separated; *Status the tools' exit statuses (0 when both ran).
  FieldValues Analyse(const std::vector<int> &Octets, const std::vector<const char *> &Fields,
                      int *Status) {
    {
      std::ofstream In(Dir + "/in.txt");
      char Line[16];
      In << "0000";
      for (int O : Octets) {
        std::snprintf(Line, sizeof Line, " %02x", O);
        In << Line;
      }
      In << "\n";
    }
    std::string Ignored;
    *Status = RunTool({Text2Pcap, "-q", "-l", "147", Dir + "/in.txt", Dir + "/out.pcap"},
                      {"HOME=" + Dir}, &Ignored);
    std::vector<std::string> Argv = {
        TShark, "-n",          "-r", Dir + "/out.pcap", "-o", UserDlt,       "-T", "fields",
        "-E",   "separator=|", "-E", "occurrence=a",    "-E", "aggregator=,"};
    for (const char *F : Fields) {
      Argv.push_back("-e");
      Argv.push_back(F);
    }
    std::string Out;
    *Status |= RunTool(Argv, {"HOME=" + Dir, "PATH=/usr/bin:/bin"}, &Out);
    FieldValues V;
    std::stringstream Line(Out.substr(0, Out.find('\n')));
    std::string Value;
    for (const char *F : Fields) {
      if (!std::getline(Line, Value, '|')) Value.clear();
      if (!Value.empty()) V[F] = Value;
    }
    return V;
  }

  // tshark's detailed print of the octets last analysed, one trimmed line
  // each; *Status tshark's exit status.
  std::vector<std::string> Details(int *Status) {
    std::string Out;
    *Status = RunTool({TShark, "-n", "-r", Dir + "/out.pcap", "-o", UserDlt, "-V"},
                      {"HOME=" + Dir, "PATH=/usr/bin:/bin"}, &Out);
    std::vector<std::string> Lines;
    std::stringstream In(Out);
    std::string L;
    while (std::getline(In, L)) {
      const size_t First = L.find_first_not_of(' ');
      Lines.push_back(First == std::string::npos ? std::string() : L.substr(First));
    }
    return Lines;
  }

 private:
  static constexpr const char *UserDlt =
      "uat:user_dlts:\"User 0 (DLT=147)\",\"q2931\",\"0\",\"\",\"0\",\"\"";
  std::string Text2Pcap, TShark, Dir;
};

} // namespace analyser
