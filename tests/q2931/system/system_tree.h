// What the tests of a test system's structure after start-up share: the
// names of a node's children, the length of a connection list, the size of
// a connection's signal set, the ready queue's instance sets in order, and
// the test program's main, which starts the system stand alone before the
// tests run.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/krnsdl.h"
#include "kernel/sysd.h"

namespace systree {

using Names = std::vector<std::string>;

inline Names ChildrenOf(xIdNode N) {
  Names R;
  for (xIdNode C = N->First; C != nullptr; C = C->Suc) R.push_back(C->Name);
  return R;
}
inline size_t Length(xIdNode *L) {
  size_t N = 0;
  while (L != nullptr && L[N] != nullptr) ++N;
  return N;
}
inline size_t SetSize(xIdNode Connection) {
  size_t N = 0;
  for (xSignalIdNode *S = xDesc<xChannelIdStruct>(Connection)->SignalSet; *S != nullptr; ++S) ++N;
  return N;
}
inline Names ReadySets() {
  Names Ready;
  for (xPrsNode P = xSysD.ReadyQueue->Suc; P != xSysD.ReadyQueue; P = P->Suc)
    Ready.push_back(P->NameNode->Id.Name);
  return Ready;
}

// The program's main: the system starts stand alone (no broker), then the
// tests run on it.
inline int RunAfterStartUp(int argc, char **argv, const char *Program) {
  testing::InitGoogleTest(&argc, argv);
  std::string Name = Program;
  char NoBroker[] = "-noqrv";
  char *Args[] = {Name.data(), NoBroker, nullptr};
  xMainInit(2, Args);
  return RUN_ALL_TESTS();
}

} // namespace systree
