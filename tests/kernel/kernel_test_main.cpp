// The kernel tests share one started system: the kernel's start-up runs
// once, stand alone, before the tests; the start transitions then run.
#include <gtest/gtest.h>

#include "tests/kernel/kernel_fixture.h"

std::vector<std::string> StartUpReadyOrder;

void ResetGame() {
  RunReady();
  xPrsNode G = GameInstance();
  while (G->InputPort.Suc != &G->InputPort) {
    xSignalNode S = G->InputPort.Suc;
    xRemoveFromQueue(S);
    xReleaseSignal(&S);
  }
  xRemoveFromQueue(G);
  Game()->Count = 0;
  Game()->Enabled = SDL_True;
  SDL_NextState(G, Game_Idle);
  xSysD.ErrorPending = 0;
  TakeEnvPort();
}

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  char Name[] = "kernel_tests";
  char NoBroker[] = "-noqrv";
  char *Args[] = {Name, NoBroker, nullptr};
  xMainInit(2, Args);
  for (xPrsNode P = xSysD.ReadyQueue->Suc; P != xSysD.ReadyQueue; P = P->Suc)
    StartUpReadyOrder.push_back(P->NameNode->Id.Name);
  RunReady();
  return RUN_ALL_TESTS();
}
