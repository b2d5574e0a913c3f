// How often a run passes each symbol of a procedure, with the monitor's
// trace on or off: for the tests that hold a loop's rounds passed at once,
// while nothing watches the symbols, to what passing them one at a time
// gives. For programs with the monitor.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "kernel/layer/body.h"
#include "monitor/monsysd.h"
#include "monitor/setting.h"

// Runs Run with the trace on (Traced: every symbol passed one at a time,
// through the monitor's hook) or with nothing watching (a loop may pass
// its rounds at once), what it prints dropped; the counts by which Run
// raised the coverage of each symbol of Unit.
template <class F>
std::vector<int32_t> SymbolsPassed(xPrdIdStruct &Unit, bool Traced, F &&Run) {
  const std::vector<int32_t> Before(Unit.CoverageArray,
                                    Unit.CoverageArray + Unit.MaxSymbolNumber + 1);
  const int SavedNoTrace = xMonD.NoTraceAnywhere;
  xMonD.NoTraceAnywhere = Traced ? 0 : 1;
  xMonitorSettingsChanged();
  testing::internal::CaptureStdout();
  Run();
  testing::internal::GetCapturedStdout();
  // The symbols were watched as asked.
  EXPECT_EQ(xRoundsMayPassAtOnce(), !Traced);
  xMonD.NoTraceAnywhere = SavedNoTrace;
  xMonitorSettingsChanged();
  std::vector<int32_t> Counted;
  for (int32_t S = 0; S <= Unit.MaxSymbolNumber; ++S)
    Counted.push_back(Unit.CoverageArray[S] - Before[S]);
  return Counted;
}
