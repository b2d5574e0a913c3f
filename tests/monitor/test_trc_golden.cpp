// Golden runs of the demonstration simulator that write files: each case
// runs demo_sim stand alone in a fresh working directory with its command
// file on standard input; its standard output and every file it leaves in
// the directory are compared whole with the case's golden copies.
//
// A case is a folder of tests/monitor/transcripts/files/: input.com (the
// commands), stdout.out (the expected output), given/ (files copied into the
// working directory first, such as command files to include) and written/
// (the files the run must leave, and no others). With QRV_UPDATE_TRANSCRIPTS
// set to exactly 1, stdout.out and written/ are rewritten from what the run
// produced; any other value compares.
//
// Beside them, Include-File of the files the monitor writes where it takes
// them: a log switched off, and a file of another file system that has the
// log's inode number.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/deadline.h"
#include "tests/support/refused.h"

namespace {

std::string DirOf(const std::string &Path) {
  size_t Slash = Path.rfind('/');
  return Slash == std::string::npos ? "." : Path.substr(0, Slash);
}

// The simulator built next to this test program.
std::string Simulator() {
  char Self[4096];
  ssize_t N = readlink("/proc/self/exe", Self, sizeof Self - 1);
  if (N <= 0) return "";
  Self[N] = '\0';
  return DirOf(DirOf(Self)) + "/demo/demo_sim";
}

// The source tree is given by the build (__FILE__ is relative to it).
const std::string SourceDir = std::string(QRV_SOURCE_DIR) + "/tests/monitor";
const std::string CasesDir = SourceDir + "/transcripts/files";
const std::string HelpDir = SourceDir + "/../../monitor/help/";

bool Exists(const std::string &Path) {
  struct stat St;
  return stat(Path.c_str(), &St) == 0;
}

std::string ReadFile(const std::string &Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream S;
  S << In.rdbuf();
  return S.str();
}

void WriteFile(const std::string &Path, const std::string &Text) {
  std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
  Out << Text;
}

// The names of the plain files in a folder (none when it does not exist).
std::set<std::string> FilesIn(const std::string &Dir) {
  std::set<std::string> Names;
  DIR *D = opendir(Dir.c_str());
  if (D == nullptr) return Names;
  while (dirent *E = readdir(D)) {
    std::string Name = E->d_name;
    if (Name != "." && Name != ".." && !Exists(Dir + "/" + Name + "/.")) Names.insert(Name);
  }
  closedir(D);
  return Names;
}

void RemoveTree(const std::string &Dir) {
  for (const std::string &Name : FilesIn(Dir)) unlink((Dir + "/" + Name).c_str());
  rmdir(Dir.c_str());
}

// The installation directory the run names in qrvdir.
enum class Help { Unset, Shipped, Missing };

struct GoldenCase {
  const char *Name;
  Help Directory;
};

// The status of a run whose Prepare could not make what the run needs; the
// reason is its output.
constexpr int CannotPrepare = 125;

// Runs the simulator in Dir with the input on standard input and the output
// into OutputPath; its exit status, or -1 when it did not end normally.
// Prepare runs in the simulator's process first, its output going to
// OutputPath; it ends that process with CannotPrepare where it cannot do
// its part.
int RunSimulator(const std::string &Dir, const std::string &Input, const std::string &OutputPath,
                 Help Directory, const std::function<void()> &Prepare = {}) {
  std::string Sim = Simulator();
  pid_t Child = fork();
  if (Child == 0) {
    // A run that hangs ends here rather than holding the test forever.
    alarm(static_cast<unsigned>(qrvtest::DeadlineMs() / 1000));
    int In = open(Input.c_str(), O_RDONLY);
    int Out = open(OutputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (In < 0 || Out < 0) _exit(126);
    dup2(In, 0);
    dup2(Out, 1);
    if (Prepare) Prepare();
    if (chdir(Dir.c_str()) != 0) _exit(126);
    if (Directory == Help::Unset)
      unsetenv("qrvdir");
    else
      setenv("qrvdir", Directory == Help::Shipped ? HelpDir.c_str() : "nowhere", 1);
    execl(Sim.c_str(), "demo_sim", "-noqrv", static_cast<char *>(nullptr));
    _exit(127);
  }
  int Status = 0;
  while (waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

class GoldenRun : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenRun, OutputAndWrittenFiles) {
  const GoldenCase &C = GetParam();
  ASSERT_TRUE(Exists(Simulator())) << "no simulator at " << Simulator();
  std::string Case = CasesDir + "/" + C.Name;
  ASSERT_TRUE(Exists(Case + "/input.com")) << Case;
  // Rewritten only when the setting is exactly 1 (README: "Golden files").
  const char *Setting = getenv("QRV_UPDATE_TRANSCRIPTS");
  bool Update = Setting != nullptr && std::string(Setting) == "1";

  char Template[] = "/tmp/qrv_golden_XXXXXX";
  ASSERT_NE(mkdtemp(Template), nullptr);
  std::string Work = Template;
  char OutTemplate[] = "/tmp/qrv_golden_out_XXXXXX";
  int OutFd = mkstemp(OutTemplate);
  ASSERT_GE(OutFd, 0);
  close(OutFd);
  std::string OutputPath = OutTemplate;

  std::set<std::string> Given = FilesIn(Case + "/given");
  for (const std::string &Name : Given)
    WriteFile(Work + "/" + Name, ReadFile(Case + "/given/" + Name));
  int Status = RunSimulator(Work, Case + "/input.com", OutputPath, C.Directory);
  EXPECT_EQ(Status, 0);

  std::string Output = ReadFile(OutputPath);
  unlink(OutputPath.c_str());
  std::set<std::string> Written;
  for (const std::string &Name : FilesIn(Work))
    if (Given.count(Name) == 0) Written.insert(Name);

  if (Update) {
    WriteFile(Case + "/stdout.out", Output);
    mkdir((Case + "/written").c_str(), 0755);
    for (const std::string &Name : FilesIn(Case + "/written"))
      unlink((Case + "/written/" + Name).c_str());
    for (const std::string &Name : Written)
      WriteFile(Case + "/written/" + Name, ReadFile(Work + "/" + Name));
  }
  EXPECT_EQ(Output, ReadFile(Case + "/stdout.out")) << C.Name << ": standard output";
  EXPECT_EQ(Written, FilesIn(Case + "/written")) << C.Name << ": files written";
  for (const std::string &Name : Written)
    EXPECT_EQ(ReadFile(Work + "/" + Name), ReadFile(Case + "/written/" + Name))
        << C.Name << ": " << Name;
  RemoveTree(Work);
}

// A run of the given commands in a fresh directory: its output, and its
// status in Status.
std::string RunCommands(const std::string &Work, const std::string &Commands, int *Status,
                        const std::function<void()> &Prepare = {}) {
  const std::string Input = Work + "/../input.com", Output = Work + "/../stdout.out";
  WriteFile(Input, Commands);
  *Status = RunSimulator(Work, Input, Output, Help::Unset, Prepare);
  std::string Text = ReadFile(Output);
  unlink(Input.c_str());
  unlink(Output.c_str());
  return Text;
}

// A directory of its own for a test: Top, with an empty Top/work to run in
// and an empty Top/other.
struct Scratch {
  std::string Top, Work, Other;
  Scratch() {
    char Template[] = "/tmp/qrv_include_XXXXXX";
    if (mkdtemp(Template) != nullptr) Top = Template;
    Work = Top + "/work";
    Other = Top + "/other";
    mkdir(Work.c_str(), 0700);
    mkdir(Other.c_str(), 0700);
  }
  ~Scratch() {
    RemoveTree(Work);
    RemoveTree(Other);
    RemoveTree(Top);
  }
};

// A log switched off is a file like any other: Include-File takes it, and
// it holds what was logged up to Log-Off.
TEST(IncludeWritten, ALogSwitchedOffIsIncludedWithWhatItHolds) {
  struct Case {
    const char *Log, *On, *Off;
    const char *Included; // what reading the log gives
  };
  const Case Cases[] = {
      // The interaction log's "Now = 0.0000" is a Now for the monitor.
      {"session.log", "Log-On", "Log-Off", "Command : Now = 0.0000\nNow = 0.0000\n"},
      {"commands.com", "Command-Log-On", "Command-Log-Off",
       "Command : Now\nNow = 0.0000\n\nCommand : Command-Log-Off\nCommand Log is not active\n"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Log);
    Scratch S;
    ASSERT_FALSE(S.Top.empty());
    int Status = 0;
    const std::string Include = std::string("Include-File ") + C.Log + "\n";
    const std::string Out = RunCommands(
        S.Work, std::string(C.On) + " " + C.Log + "\nNow\n" + C.Off + "\n" + Include + "Quit\n",
        &Status);
    EXPECT_EQ(Status, 0) << Out;
    EXPECT_EQ(Out.find("not included"), std::string::npos) << Out;
    const size_t At = Out.find("Command : Now = 0.0000\n");
    ASSERT_NE(At, std::string::npos) << Out;
    EXPECT_NE(Out.find(C.Included, At + 1), std::string::npos) << Out;
  }
}

// A file of another file system is another file, whatever its inode number:
// Include-File takes a command file on one tmpfs that has the number of the
// interaction log being written on another. The two are mounted, fresh, in
// a mount namespace of the simulator's own (and a user namespace, unless it
// runs as root), where the first file of each has the same number.
TEST(IncludeWritten, AFileOfAnotherDeviceWithTheLogsInodeNumberIsIncluded) {
  Scratch S;
  ASSERT_FALSE(S.Top.empty());
  const std::string &Logs = S.Work, &Other = S.Other;
  const uid_t Uid = getuid();
  const gid_t Gid = getgid();
  // Why, with the system's word when a call failed.
  auto Cannot = [](const std::string &Why) {
    printf("%s%s%s\n", Why.c_str(), errno != 0 ? ": " : "", errno != 0 ? strerror(errno) : "");
    fflush(stdout);
    _exit(CannotPrepare);
  };
  // Why, where it is the machine's kernel or policy that refuses the namespace or its mounts.
  auto Refused = [&](const std::string &Why) { Cannot(qrvtest::Refused + Why); };
  auto Write = [](const std::string &Path, const std::string &Text) {
    int Fd = open(Path.c_str(), O_WRONLY);
    bool Done = Fd >= 0 && write(Fd, Text.data(), Text.size()) == static_cast<ssize_t>(Text.size());
    if (Fd >= 0) close(Fd);
    return Done;
  };
  auto Prepare = [&] {
    if (Uid == 0) {
      if (unshare(CLONE_NEWNS) != 0) Refused("no mount namespace here");
    } else {
      if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) Refused("no user and mount namespace here");
      if (!Write("/proc/self/setgroups", "deny") ||
          !Write("/proc/self/uid_map", "0 " + std::to_string(Uid) + " 1") ||
          !Write("/proc/self/gid_map", "0 " + std::to_string(Gid) + " 1"))
        Refused("the namespace's user cannot be mapped");
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("qrv", Logs.c_str(), "tmpfs", 0, "size=1m") != 0 ||
        mount("qrv", Other.c_str(), "tmpfs", 0, "size=1m") != 0)
      Refused("no tmpfs can be mounted in the namespace");
    struct stat Twin, Log;
    const std::string TwinPath = Other + "/twin.com", LogPath = Logs + "/session.log";
    int Fd = open(TwinPath.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (Fd < 0 || write(Fd, "Now\n", 4) != 4 || fstat(Fd, &Twin) != 0) Cannot("no twin.com");
    close(Fd);
    // The log is made here, for Log-On to write into (it keeps the file).
    Fd = open(LogPath.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (Fd < 0 || fstat(Fd, &Log) != 0) Cannot("no session.log");
    close(Fd);
    if (Log.st_ino != Twin.st_ino || Log.st_dev == Twin.st_dev) {
      errno = 0;
      Refused("the two tmpfs numbered their first files apart (inodes " +
              std::to_string(Log.st_ino) + " and " + std::to_string(Twin.st_ino) +
              "), as a kernel that numbers tmpfs inodes across its mounts does");
    }
  };
  int Status = 0;
  const std::string Out = RunCommands(
      S.Work, "Log-On session.log\nInclude-File " + Other + "/twin.com\nLog-Off\nQuit\n", &Status,
      Prepare);
  if (Status == CannotPrepare) GTEST_SKIP() << Out;
  EXPECT_EQ(Status, 0) << Out;
  EXPECT_EQ(Out.find("not included"), std::string::npos) << Out;
  // No Now is typed: the one answered is twin.com's.
  EXPECT_NE(Out.find("Command : Now\nNow = 0.0000\n"), std::string::npos) << Out;
}

INSTANTIATE_TEST_SUITE_P(
    Files, GoldenRun,
    testing::Values(GoldenCase{"chart", Help::Unset}, GoldenCase{"chart_levels", Help::Unset},
                    GoldenCase{"include", Help::Unset}, GoldenCase{"include_overlong", Help::Unset},
                    GoldenCase{"include_log", Help::Unset}, GoldenCase{"logs", Help::Unset},
                    GoldenCase{"signal_log", Help::Unset}, GoldenCase{"coverage", Help::Unset},
                    GoldenCase{"help", Help::Shipped}, GoldenCase{"help_missing", Help::Missing},
                    GoldenCase{"help_unset", Help::Unset}),
    [](const testing::TestParamInfo<GoldenCase> &I) { return std::string(I.param.Name); });

} // namespace
