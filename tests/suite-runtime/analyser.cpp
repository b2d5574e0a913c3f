/*
 * Turns bit text into octets and has tshark read octets back as Q.2931 fields. Analyse writes the
 * octets as a hex dump, lets text2pcap make a capture file of it and asks tshark for the fields on
 * one line, which it splits into a map. The tools run as child processes with a small fixed
 * environment, HOME being the temporary directory of the call.
 */
#include "tests/suite-runtime/analyser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/toolbus/testkit.h"

namespace suitetest {

std::vector<int> OctetsOf(const std::string &bits) {
  std::vector<int> out;
  for (size_t i = 0; i < bits.size(); i += 8) {
    int v = 0;
    // A position past the end or a character other than '1' counts as 0, so "1x1" becomes
    // 10100000, which is 160.
    for (size_t b = 0; b < 8; ++b) v = v * 2 + (i + b < bits.size() && bits[i + b] == '1' ? 1 : 0);
    out.push_back(v);
  }
  return out;
}

namespace {

std::string findTool(const char *name) {
  std::stringstream dirs(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return dir + "/" + name;
  return "";
}

int runTool(const std::vector<std::string> &argv, const std::string &home, std::string *out) {
  int p[2];
  if (pipe(p) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, p[1], 1);
  posix_spawn_file_actions_addclose(&actions, p[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char *> args;
  for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
  args.push_back(nullptr);
  std::string homeVar = "HOME=" + home, pathVar = "PATH=/usr/bin:/bin";
  char *env[] = {homeVar.data(), pathVar.data(), nullptr};
  pid_t pid;
  int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to close its write end too, or the read loop below would never see the end of
  // the output.
  close(p[1]);
  if (spawned != 0) {
    close(p[0]);
    return -1;
  }
  char buffer[4096];
  ssize_t n;
  while ((n = read(p[0], buffer, sizeof buffer)) > 0) out->append(buffer, static_cast<size_t>(n));
  close(p[0]);
  int status = 0;
  // Waits after the pipe has been drained; waiting first could block for good on a child whose
  // output fills the pipe.
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

std::map<std::string, std::string> Analyse(const std::vector<int> &octets,
                                           const std::vector<std::string> &fields) {
  std::map<std::string, std::string> found;
  std::string text2pcap = findTool("text2pcap"), tshark = findTool("tshark");
  testkit::TempDir dir;
  {
    // The inner block closes the file, so its text is written out before text2pcap opens it.
    std::ofstream in(dir.path() + "/in.txt");
    in << "0000";
    char hex[8];
    for (int o : octets) {
      std::snprintf(hex, sizeof hex, " %02x", o);
      in << hex;
    }
    in << "\n";
  }
  std::string ignored;
  // Link type 147 has to match the DLT in the user_dlts option given to tshark. On failure the map
  // comes back without keys, not with empty values.
  if (runTool({text2pcap, "-q", "-l", "147", dir.path() + "/in.txt", dir.path() + "/out.pcap"},
              dir.path(), &ignored) != 0)
    return found;
  std::vector<std::string> argv = {
      tshark, "-n",
      "-r",   dir.path() + "/out.pcap",
      "-o",   "uat:user_dlts:\"User 0 (DLT=147)\",\"q2931\",\"0\",\"\",\"0\",\"\"",
      "-T",   "fields",
      "-E",   "separator=|",
      "-E",   "occurrence=a",
      "-E",   "aggregator=,"};
  for (const std::string &f : fields) {
    argv.push_back("-e");
    argv.push_back(f);
  }
  std::string out;
  runTool(argv, dir.path(), &out);
  std::stringstream line(out.substr(0, out.find('\n')));
  std::string value;
  for (const std::string &f : fields) {
    // Cleared when the line has run out, since a failed getline can leave the previous field's
    // text in value.
    if (!std::getline(line, value, '|')) value.clear();
    found[f] = value;
  }
  // tshark leaves its profile in the home directory.
  std::string cleanup;
  runTool({"/bin/rm", "-rf", dir.path() + "/.config", dir.path() + "/.local"}, dir.path(),
          &cleanup);
  unlink((dir.path() + "/in.txt").c_str());
  unlink((dir.path() + "/out.pcap").c_str());
  return found;
}

bool AnalyserFound() { return !findTool("tshark").empty() && !findTool("text2pcap").empty(); }

} // namespace suitetest
