// Helpers of the tests of package Q2931ssTypes: the fixture registers the
// package once (its initialiser runs only once), and a stand-in instance
// runs the package's procedures in frames of its own.
#pragma once

#include "q2931/packages/q2931codes.h"
#include "q2931/packages/q2931sstypesinit.h"
#include "tests/q2931/q2931_fixture.h"
#include "monitor/monsysd.h"

class PackageTest : public SortTest {
 protected:
  static void SetUpTestSuite() { yInit_q2931sstypes(); }
};

// An instance that calls procedures: Push links a frame as its innermost
// one, Run resumes the chain of frames.
class ProcedureTest : public PackageTest {
 protected:
  ProcedureTest() {
    Instance.NameNode = &Type;
    Instance.Self = SDL_PId{1, 0, nullptr};
  }
  ~ProcedureTest() override {
    while (Instance.ActivePrd != nullptr) xReleasePrd(&Instance);
  }
  // A frame of Prd with zero parameters and locals.
  static xPrdNode NewFrame(xPrdIdStruct &Prd) {
    xPrdNode F = xGetPrd(&Prd);
    std::memset(reinterpret_cast<char *>(F) + sizeof(xPrdStruct), 0,
                Prd.VarSize - sizeof(xPrdStruct));
    return F;
  }
  void Push(xPrdNode Frame) { xAddPrdCall(Frame, &Instance, -1, 0); }
  // Runs the outermost frame's body, which resumes the frames it called
  // first, as the kernel does for a suspended transition.
  int Run() {
    xPrdNode F = Instance.ActivePrd;
    while (F->DynamicFather != nullptr) F = F->DynamicFather;
    return F->RestartPRD(&Instance, F);
  }
  // Runs the frame until it returns, with every symbol a stop when Stepping;
  // the number of stops.
  int RunToEnd(bool Stepping) {
    xMonD.StepSymbolCount = Stepping ? 1 : 0;
    int Stops = 0;
    while (Run() != 0) {
      ++Stops;
      if (Stops > 100000) break;
    }
    xMonD.StepSymbolCount = 0;
    return Stops;
  }

  xPrsStruct Instance{};
  xPrsIdStruct Type{.Id = {.EC = xProcessEC, .Name = "Caller"}};
};
