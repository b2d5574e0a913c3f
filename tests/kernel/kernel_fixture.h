// Helpers of the kernel tests: running the scheduler, talking to the system
// from the environment and looking at what the environment received.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/krnsdl.h"
#include "kernel/krntime.h"
#include "tests/demo/demo_system.h"
#include "tests/support/kernel_run.h"

// Start-up facts recorded by the test main before any test runs.
extern std::vector<std::string> StartUpReadyOrder;

inline xPrsNode GameInstance() { return *yPrsR_Game.ActivePrsList; }
inline yVDef_Game *Game() { return reinterpret_cast<yVDef_Game *>(GameInstance()); }
// Sends a signal from the environment, found by routing (or to Receiver).
inline void EnvSend(xSignalIdNode Sig, int Param = 0, SDL_PId Receiver = xSysD.NoReceiver) {
  xSignalNode S = xGetSignal(Sig, Receiver, xSysD.EnvPId);
  if (Sig->SigSize >= sizeof(yPDef_Int)) reinterpret_cast<yPDef_Int *>(S)->Param1 = Param;
  SDL_Output(S, nullptr);
}

inline bool OnList(xPrsNode List, xPrsNode P) {
  for (xPrsNode Q = List->Suc; Q != List; Q = Q->Suc)
    if (Q == P) return true;
  return false;
}

// Game creates a Worker with parameter N, as its Go transition does (beyond
// the maximum when asked); the new instance, or null when refused.
inline xPrsNode CreateWorker(int N, bool BeyondMax = false) {
  xPrsNode G = GameInstance();
  auto *S = xGetSignalOf<yPDef_Int>(&ySigR_Worker, xSysD.NullPId, G->Self);
  S->Param1 = N;
  xSysD.CreateBeyondMax = BeyondMax ? 1 : 0;
  SDL_Create(&S->Head, &yPrsR_Worker, 1);
  xSysD.CreateBeyondMax = 0;
  return G->Offspring.LocalPId == nullptr ? nullptr : G->Offspring.LocalPId->PrsP;
}

// Puts Game back into Idle with its counters cleared and nothing queued,
// so that each test starts from the same place.
void ResetGame();
