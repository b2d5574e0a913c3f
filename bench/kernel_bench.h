// The main of a benchmark of the kernel's own work: the system started
// without a broker, no trace lines printed and the keyboard not polled before
// every symbol (the monitor's "@"), the start transitions run, then the
// benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "kernel/krnsdl.h"
#include "monitor/trace.h"

inline int xKernelBenchmarkMain(int argc, char **argv, const char *Name) {
  std::string Program = Name;
  char NoBroker[] = "-noqrv";
  char *Args[] = {Program.data(), NoBroker, nullptr};
  xMainInit(2, Args);
  xMonD.DefaultTraceLevel = 0;
  xMonD.NoTraceAnywhere = xCheckTrace(&xSymbolTableIdRec.Id);
  xMonD.KeyboardPolling = 0;
  while (xSysD.ReadyQueue->Suc != xSysD.ReadyQueue) xSchedulerStep(xSysD.Now);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
