// Suite_Endpt's data on the same tree engine as Suite_Exchange: every tree and constraint
// compiles, and what differs between the suites (descriptor bases, counts, no coordination
// points and no parallel components, no configurations) comes from the data.
#include <gtest/gtest.h>

#include "suite-runtime/engine/engine.h"
#include "suite_endpt_data.h"

namespace {

VcValue *none(VcValue *const *, int) { return nullptr; }

// The operations the user side declares; their functions are the suite program's, not under
// test here.
const engine::OperationEntry Operations[] = {
    {"ESTABLISH_UNDERLYING_LAYERS", none},
    {"CALCULATE_MSG_LENGTH", none},
    {"RANDOM_EREF", none},
    {"RANDOM_CREF", none},
    {"INVERSE", none},
    {"VAR_CALCULATE_MSG_LENGTH", none},
};

TEST(SuiteEndpt, CompilesOnTheEngineWithItsOwnDescriptorsAndCounts) {
  engine::Program p;
  p.data = endpt_data();
  p.operations = Operations;
  p.bitTextPCOs = 1;
  p.operatorPCO = "O";
  p.sendLogLimit = 255;
  std::vector<std::string> errors;
  ASSERT_TRUE(engine::Install(p, errors)) << errors.front() << "\n(" << errors.size() << " faults)";
  EXPECT_EQ(IcSymTabCount(), 1214);
  const IcSuite &s = IcCurrentSuite();
  EXPECT_EQ(s.GcFirstPCOD, 326);
  EXPECT_EQ(s.IcNoOfPCOs, 2);
  EXPECT_EQ(s.IcNoOfCPs, 0);
  EXPECT_EQ(s.GcFirstTimerD, 328);
  EXPECT_EQ(s.IcNoOfTimers, 13);
  EXPECT_EQ(s.GcFirstPTCD, 341);
  EXPECT_EQ(s.IcNoOfPTCs, 0);
  EXPECT_EQ(s.IcOperatorPCO, 327);
  EXPECT_EQ(s.IcSendLogLimit, 255);
  EXPECT_EQ(IcSymTabEntryOf(172)->Type, GcTTCN_ASP_TypeDefD);
  EXPECT_STREQ(IcSymTabEntryOf(172)->Name, "AAL_EST_RQ");
  EXPECT_EQ(IcSymTabEntryOf(180)->Type, 89);
  const IcSymTabEntry *first = IcSymTabEntryOf(517);
  EXPECT_STREQ(first->Name, "L3MU_01_01");
  EXPECT_EQ(first->Type, GcTestCaseD);
  EXPECT_NE(first->Behav, nullptr);
  EXPECT_EQ(first->config, nullptr);
  EXPECT_EQ(IcSymTabEntryOf(1250)->Type, GcDefaultCaseD);
  EXPECT_EQ(IcSymTabEntryOf(1313)->Type, GcTestGroupD);
}

} // namespace
