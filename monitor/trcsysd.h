// Trace section of xSysD: textual, graphical and chart trace levels and logs.
#pragma once

#include <cstdint>

struct xTraceData {
  int32_t DefaultTraceLevel;
  int32_t DefaultGRTraceLevel;
  int32_t DefaultChartTraceLevel;
  int32_t NoTraceAnywhere;
  int32_t ChartExplicitReset; // set while an explicit RESET runs
};
