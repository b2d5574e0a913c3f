/*
 * Sets up the runtime once for the whole test program and gives the tests access to its trace
 * file. A global environment, registered by a static initialiser, makes a temporary directory,
 * moves into it, writes the parameter file and then calls GciInit. The trace functions work as a
 * pair: TraceRestart empties the file before the code under test runs, and TraceText ends the log
 * before reading it.
 */
#include "tests/suite-runtime/unit_fixture.h"

#include <cstdlib>

namespace suitetest {

namespace {

testkit::TempDir *directory = nullptr;

class RuntimeEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    directory = new testkit::TempDir();
    if (chdir(directory->path().c_str()) != 0) std::abort();
    std::ofstream(directory->path() + "/pixit.ttp") << "PX_TWAIT INTEGER 4\n"
                                                       "PX_Tb BOOLEAN true\n"
                                                       "PX_NOTSEL BOOLEAN false\n"
                                                       "PX_CPN IA5String '2'\n"
                                                       "PX_VCI BIT_STRING '0000000000100001'B\n";
    NFSetLogFileName((directory->path() + "/L3.log").c_str());
    if (!encode) encode = sdl_encode;
    if (!decode) decode = sdl_decode;
    IcUseSuite(&TestSuite());
    Capture out(1);
    GciInit();
  }
  void TearDown() override {
    NFIcLogEnd();
    // Leave the directory before deleting it.
    if (chdir("/") != 0) std::abort();
    delete directory;
  }
};

const auto *environment = ::testing::AddGlobalTestEnvironment(new RuntimeEnvironment);

} // namespace

const std::string &UnitDirectory() { return directory->path(); }

void TraceRestart() {
  NFIcLogRestart();
  std::ofstream(NFGetLogFileName(), std::ios::trunc);
}

std::string TraceText() {
  NFIcLogEnd();
  std::ifstream in(NFGetLogFileName());
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

} // namespace suitetest
