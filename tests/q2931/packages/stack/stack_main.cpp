// The stack tests share one started system: the kernel's start-up runs once,
// stand alone; the start transitions then run with the textual trace on, and
// what the trace showed is kept for the tests of the start-up. Built with
// STACK_NOT_STARTED, main leaves the start transitions to the tests (those
// of the build in progress).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "monitor/trace.h"
#include "tests/q2931/packages/stack/stack_system.h"
#include "tests/support/kernel_run.h"

static bool TestsFinished = false;

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  std::atexit([] {
    if (!TestsFinished) {
      fputs("stack tests: the program ended inside a test\n", stderr);
      _exit(1);
    }
  });
  char Name[] = "q2931_stack_tests";
  char NoBroker[] = "-noqrv";
  char *Args[] = {Name, NoBroker, nullptr};
  xMainInit(2, Args);
  for (xPrsNode P = xSysD.ReadyQueue->Suc; P != xSysD.ReadyQueue; P = P->Suc)
    stacktest::StartUpReadyOrder.push_back(P->NameNode->Id.Name);
#ifndef STACK_NOT_STARTED
  int32_t &Level = *xDefaultTraceLevel(xTextTrace);
  const int32_t Before = Level;
  Level = 3;
  testing::internal::CaptureStdout();
  RunReady();
  stacktest::StartUpTrace = testing::internal::GetCapturedStdout();
  stacktest::StartUpLog = stacktest::TakeLog();
  Level = Before;
#endif
  int Result = RUN_ALL_TESTS();
  TestsFinished = true;
  return Result;
}
