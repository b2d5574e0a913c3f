// Running a started system from a test through the kernel's own functions:
// the scheduler until nothing is ready (or until a time, timers included),
// and what the environment received.
#pragma once

#include <string>
#include <vector>

#include "kernel/krnsdl.h"
#include "kernel/krntime.h"
#include "kernel/layer/layer.h"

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

inline xPrsNode EnvInstance() { return xSysD.EnvPId.LocalPId->PrsP; }

// A signal the environment received: its name and, for a signal whose
// first parameter is an Integer, that parameter.
struct EnvSignal {
  std::string Name;
  bool HasParam;
  SDL_Integer Param;
};

// What the environment received, in order; the port is emptied.
inline std::vector<EnvSignal> TakeEnvSignals() {
  std::vector<EnvSignal> Out;
  xPrsNode Env = EnvInstance();
  while (Env->InputPort.Suc != &Env->InputPort) {
    xSignalNode S = Env->InputPort.Suc;
    xIdNode First = S->NameNode->Id.First;
    bool Int = First != nullptr && First->EC == xSignalParameterEC &&
               xDesc<xVarIdStruct>(First)->TypeNode == &xSrtR_SDL_Integer;
    Out.push_back(EnvSignal{S->NameNode->Id.Name, Int,
                            Int ? reinterpret_cast<xSignalRecord<SDL_Integer> *>(S)->Param1 : 0});
    xRemoveFromQueue(S);
    xReleaseSignal(&S);
  }
  return Out;
}

// The same as "Name(param)" texts.
inline std::vector<std::string> TakeEnvPort() {
  std::vector<std::string> Out;
  for (const EnvSignal &S : TakeEnvSignals())
    Out.push_back(S.HasParam ? S.Name + "(" + std::to_string(S.Param) + ")" : S.Name);
  return Out;
}

// The names of the signals waiting in an instance's input port.
inline std::vector<std::string> PortOf(xPrsNode P) {
  std::vector<std::string> Out;
  for (xSignalNode S = P->InputPort.Suc; S != &P->InputPort; S = S->Suc)
    Out.push_back(S->NameNode->Id.Name);
  return Out;
}
