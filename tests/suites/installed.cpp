/*
 * Installs a suite program on the engine from a private working directory, and gives the tests
 * their way from values to bit text and back.
 */
#include "tests/suites/installed.h"

#include <fstream>
#include <unistd.h>

#include "suite-runtime/adaptor.h"
#include "tests/suite-runtime/engine/fake_runtime.h"

namespace suitetest {

void InstalledSuite::SetUp() {
  dir = std::make_unique<testkit::TempDir>();
  // From here on relative names resolve in the temporary directory, so pixit.ttp lands there.
  ASSERT_EQ(chdir(dir->path().c_str()), 0);
  std::ifstream in(PIXIT_FILE);
  std::ofstream("pixit.ttp") << in.rdbuf();
  NFSetLogFileName((dir->path() + "/L3.log").c_str());
  encode = sdl_encode;
  decode = sdl_decode;
  std::vector<std::string> errors;
  ASSERT_TRUE(engine::Install(program_(), errors)) << errors.front();
  ASSERT_EQ(GciInit(), GciOk);
}

std::string Encoded(VcValue *value) {
  std::string out;
  NFEncode(out, value, 0);
  return out;
}

VcValue *Received(const std::string &bitText) {
  return NFSig2PDU(enginetest::FakeRuntime::Signal("L0", bitText));
}

} // namespace suitetest
