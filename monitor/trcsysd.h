// Trace section of the monitor's record xMonD: textual, graphical and chart trace levels, the
// message sequence chart log, signal logs, coverage totals and the version
// text of the translated system.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "monitor/setting.h"

struct xSignalLogRec;

enum {
  xChartLineSize = 10000, // a chart line holds at most 9999 characters
  xLogFileNameSize = 257  // kept names of log files: at most 256 characters
};

// Keeps a file name as typed; a longer one is kept cut to the size.
inline void xKeepFileName(char (&Kept)[xLogFileNameSize], const char *Name) {
  size_t N = strnlen(Name, xLogFileNameSize - 1);
  memcpy(Kept, Name, N);
  Kept[N] = '\0';
}

struct xTraceData {
  int32_t DefaultTraceLevel;
  int32_t DefaultGRTraceLevel;
  int32_t DefaultChartTraceLevel;
  xSetting<int32_t> NoTraceAnywhere; // no textual or graphical level above 0 anywhere

  // The message sequence chart log.
  xSetting<int32_t> ChartLogOn;
  int32_t ChartLogInteractive; // the running log goes to the chart editor
  FILE *ChartLogFile;          // file of the batch log
  char ChartLogFileName[xLogFileNameSize];
  int32_t ChartLevel; // 0 basic chart, 1 with states, 2 with states and actions
  char ChartLine[xChartLineSize];
  int32_t ChartInstanceCounter; // last chart instance number given
  int32_t ChartEventCounter;    // last event number given to an output or a timer set
  int32_t ChartStartEvent;      // ChartEventCounter when the running log started
  int32_t VoidInstanceNumber;   // the running log's Void instance, 0 until its head is written

  // Open signal logs, in the order they were opened.
  xSetting<xSignalLogRec *> SignalLogs;

  // The whole system's transition and symbol counts, for the percentages of
  // the coverage table.
  long ProfileTransitions;
  long ProfileSymbols;
};
