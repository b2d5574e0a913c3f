// A suite program installed on the tree engine and initialised in process, once for a test
// program: in a private working directory that holds the suite's reference parameter file
// (PIXIT_FILE) and the trace file, with the simulator's value notation for signals.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "suite-runtime/engine/engine.h"
#include "tests/toolbus/testkit.h"

namespace suitetest {

class InstalledSuite : public ::testing::Environment {
 public:
  explicit InstalledSuite(engine::Program (*program)()) : program_(program) {}
  void SetUp() override;
  std::unique_ptr<testkit::TempDir> dir;

 private:
  engine::Program (*program_)();
};

// The bit text of a value as a send gives it to the simulator.
std::string Encoded(VcValue *value);
// A DSS2 PDU given as bit text, received on L0: the value that receive constraints match.
VcValue *Received(const std::string &bitText);

} // namespace suitetest
