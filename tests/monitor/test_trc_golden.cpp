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
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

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

// Runs the simulator in Dir with the input on standard input and the output
// into OutputPath; its exit status, or -1 when it did not end normally.
int RunSimulator(const std::string &Dir, const std::string &Input, const std::string &OutputPath,
                 Help Directory) {
  std::string Sim = Simulator();
  pid_t Child = fork();
  if (Child == 0) {
    // A run that hangs ends here rather than holding the test forever.
    alarm(60);
    int In = open(Input.c_str(), O_RDONLY);
    int Out = open(OutputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (In < 0 || Out < 0 || chdir(Dir.c_str()) != 0) _exit(126);
    dup2(In, 0);
    dup2(Out, 1);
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
