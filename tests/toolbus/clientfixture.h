// The fixture of the client tests: a private broker directory as $qrvtmp, none of the other
// discovery variables set, and the client's process-global state put back afterwards.
#pragma once

#include <cstdlib>
#include <gtest/gtest.h>

#include "tests/toolbus/testkit.h"
#include "toolbus/sp.h"

class ClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::clearBrokerEnvironment();
    setenv("qrvtmp", dir.path().c_str(), 1);
  }
  void TearDown() override {
    SPExit();
    spReadContinueHook = nullptr;
    spWaitInterruptHook = nullptr;
    spSendInterruptHook = nullptr;
    SPSetClock(nullptr);
    spBrokerReplyTimeoutMs = 10000;
    thisTool = 0;
    thisSPMList = nullptr;
    testkit::clearBrokerEnvironment();
  }

  testkit::TempDir dir;
};
