// Helpers of the kernel tests: running the scheduler, talking to the system
// from the environment and looking at what the environment received.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/krnsdl.h"
#include "kernel/krntime.h"
#include "tests/demo/demo_system.h"

// Start-up facts recorded by the test main before any test runs.
extern std::vector<std::string> StartUpReadyOrder;

inline bool ReadyEmpty() { return xSysD.ReadyQueue->Suc == xSysD.ReadyQueue; }
inline bool TimersEmpty() { return xSysD.TimerQueue->Suc == xSysD.TimerQueue; }

// Runs transitions until no instance is ready; time does not advance.
inline int RunReady(int Limit = 100000) {
  int Steps = 0;
  while (!ReadyEmpty() && Steps < Limit) {
    xSchedulerStep(xSysD.Now);
    ++Steps;
  }
  return Steps;
}

// Runs until nothing is ready and no timer is due at or before Until; time
// advances to the timers on the way, and to Until at the end.
inline void RunUntil(SDL_Time Until) {
  for (int Steps = 0; Steps < 100000; ++Steps) {
    bool Due = !TimersEmpty() && xLE_SDL_Time(xTimer(xSysD.TimerQueue->Suc)->TimerTime, Until);
    if (ReadyEmpty() && !Due) break;
    xSchedulerStep(Until);
  }
  if (xLT_SDL_Time(xSysD.Now, Until)) xSysD.Now = Until;
}

inline SDL_Time After(int32_t Seconds) {
  return xPlus_SDL_Duration(xSysD.Now, SDL_Duration_Lit(Seconds, 0));
}

inline xPrsNode GameInstance() { return *yPrsR_Game.ActivePrsList; }
inline yVDef_Game *Game() { return reinterpret_cast<yVDef_Game *>(GameInstance()); }
inline xPrsNode EnvInstance() { return xSysD.EnvPId.LocalPId->PrsP; }

// Sends a signal from the environment, found by routing (or to Receiver).
inline void EnvSend(xSignalIdNode Sig, int Param = 0, SDL_PId Receiver = xSysD.NoReceiver) {
  xSignalNode S = xGetSignal(Sig, Receiver, xSysD.EnvPId);
  if (Sig->SigSize >= sizeof(yPDef_Int)) reinterpret_cast<yPDef_Int *>(S)->Param1 = Param;
  SDL_Output(S, nullptr);
}

// What the environment received, as "Name(param)" texts; the port is emptied.
inline std::vector<std::string> TakeEnvPort() {
  std::vector<std::string> Out;
  xPrsNode Env = EnvInstance();
  while (Env->InputPort.Suc != &Env->InputPort) {
    xSignalNode S = Env->InputPort.Suc;
    std::string T = S->NameNode->Id.Name;
    if (S->NameNode->SigSize >= sizeof(yPDef_Int))
      T += "(" + std::to_string(reinterpret_cast<yPDef_Int *>(S)->Param1) + ")";
    Out.push_back(T);
    xRemoveFromQueue(S);
    xReleaseSignal(&S);
  }
  return Out;
}

// The names of the signals waiting in an instance's input port.
inline std::vector<std::string> PortOf(xPrsNode P) {
  std::vector<std::string> Out;
  for (xSignalNode S = P->InputPort.Suc; S != &P->InputPort; S = S->Suc)
    Out.push_back(S->NameNode->Id.Name);
  return Out;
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
