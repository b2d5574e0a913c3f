/*
 * Drives a suite program through a Session and checks what it says: its start and listings against
 * a golden file, its verdicts case by case when nothing answers it. The reference parameter file
 * is read afresh on each use, and is taken as it stands, with one line replaced, or compared with
 * a table of built-in values. An environment variable makes the golden check rewrite its file
 * instead.
 */
#include "tests/suites/programs.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace suitetest {

// A file that cannot be opened reads as an empty string, which is how ExpectGolden notices a
// missing golden file.
std::string ReadFile(const std::string &path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string ReferencePixit() { return ReadFile(PIXIT_FILE); }

std::string PixitWith(const std::string &name, const std::string &line) {
  std::string text = ReferencePixit();
  // The newline and the space around the name pin the match to a whole name at the start of a
  // line, so asking for T30 does not hit T303.
  size_t at = text.find("\n" + name + " ");
  if (at == std::string::npos) return text;
  size_t end = text.find('\n', at + 1);
  return text.replace(at + 1, end - at - 1, line);
}

bool GoldenUpdateRequested() {
  const char *update = std::getenv("QRV_UPDATE_GOLDEN");
  return update != nullptr && std::string(update) == "1";
}

void ExpectGolden(const std::string &name, const std::string &text) {
  std::string path = std::string(GOLDEN_DIR) + "/" + name;
  if (GoldenUpdateRequested()) {
    std::ofstream(path) << text;
    return;
  }
  std::string golden = ReadFile(path);
  ASSERT_FALSE(golden.empty()) << "no golden file " << path;
  if (golden == text) return;
  // The first line that differs, to find it without a diff tool.
  std::istringstream a(golden), b(text);
  std::string la, lb;
  int line = 0;
  while (true) {
    ++line;
    // Both lines are read before either result is tested, so when one text ends early the
    // difference shows at the first line the other still has.
    bool ga = static_cast<bool>(std::getline(a, la)), gb = static_cast<bool>(std::getline(b, lb));
    if (!ga && !gb) break;
    if (la != lb || ga != gb) {
      ADD_FAILURE() << name << ": line " << line << " differs\n  golden: " << la
                    << "\n  now:    " << lb;
      return;
    }
  }
}

std::optional<std::string> StartAndListings(Session &s) {
  if (!s.start) return std::nullopt;
  s.suite->send("list\nglist\npcos\ncps\ntimers\n");
  auto out = s.suite->readUntil("</TIMERS>");
  if (!out) return std::nullopt;
  return *s.start + *out;
}

void ExpectStartAndListingsAsGolden() {
  Session s(Pixit{ReferencePixit()});
  auto out = StartAndListings(s);
  ASSERT_TRUE(out) << s.bench.read("stderr");
  ExpectGolden("startup_and_listings.txt", *out);
  EXPECT_EQ(s.quit(), 0);
  EXPECT_EQ(s.bench.read("stderr"), "");
}

void ExpectAReasonBesideEveryValueThatDiffers(const BuiltInParameters &builtIn) {
  std::istringstream file(ReferencePixit());
  std::string line, above;
  size_t next = 0;
  while (std::getline(file, line)) {
    std::istringstream words(line);
    std::string name, type, value;
    bool parameter = (words >> name) && name[0] != '#';
    if (parameter) {
      words >> type;
      std::getline(words >> std::ws, value);
      ASSERT_LT(next, builtIn.size()) << "a parameter more than the table: " << line;
      EXPECT_EQ(name, builtIn[next].first);
      const std::string reason = "# " + name + ": ";
      // The reason has to stand on the line directly above and have text after the colon: for a
      // parameter X, a bare "# X: " does not count.
      bool said = above.compare(0, reason.size(), reason) == 0 && above.size() > reason.size();
      EXPECT_TRUE(value == builtIn[next].second || said)
          << name << " is " << value << ", not " << builtIn[next].second
          << ", and the line above does not say why: " << above;
      ++next;
    }
    above = line;
  }
  if (next < builtIn.size()) ADD_FAILURE() << "the file stops before " << builtIn[next].first;
}

std::vector<std::string> ListedCases(Session &s, const std::string &prefix) {
  s.suite->send("list\n");
  auto list = s.suite->readUntil("</LIST>");
  std::vector<std::string> cases;
  std::istringstream names(list ? *list : "");
  for (std::string line; std::getline(names, line);)
    if (line.rfind(prefix, 0) == 0) cases.push_back(line);
  return cases;
}

std::vector<std::string> Silent(const std::string &, const std::string &) { return {}; }

SilentRuns RunEachAgainstSilence(Session &s, const std::vector<std::string> &cases) {
  SilentRuns runs;
  for (const std::string &c : cases) {
    std::string tc = s.runCoSimulated(c, Silent);
    std::string verdict = VerdictOf(tc);
    EXPECT_FALSE(verdict.empty()) << c << " did not end:\n" << tc;
    // A case without a verdict may still be running, so the cases after it are not started and do
    // not appear in the tally.
    if (verdict.empty()) break;
    EXPECT_EQ(tc.find("<ERROR>"), std::string::npos) << c << ":\n" << tc;
    ++runs.tally[verdict];
    if (verdict == "NONE") runs.none.push_back(c);
  }
  return runs;
}

std::string TreeRecords(const std::string &trace) {
  std::istringstream in(trace);
  std::string out, line;
  while (std::getline(in, line)) {
    if (line.rfind("[Match]\tSucceded\t:0:", 0) == 0 || line.rfind("NoMatch:1:", 0) == 0) continue;
    if (line.rfind("Message:2: ", 0) == 0) {
      // The prefix is 11 characters long. What follows is kept if it starts with a digit and
      // contains "$ ", as in "3$ x", or if it starts with "Received on"; other Message:2 records
      // are dropped.
      std::string rest = line.substr(11);
      bool stepText = !rest.empty() && std::isdigit(static_cast<unsigned char>(rest[0])) &&
                      rest.find("$ ") != std::string::npos;
      if (!stepText && rest.rfind("Received on", 0) != 0) continue;
    }
    out += line + "\n";
  }
  return out;
}

} // namespace suitetest
