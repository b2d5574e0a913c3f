// The check of the monitor's look for a trace level above 0 (xCheckTrace),
// which goes down the symbol tree only where levels can be, against a walk
// of the whole tree. Each program's tests run it on their started system.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kernel/krnsdl.h"
#include "monitor/trace.h"

namespace tracelook {

// The monitor's look for a trace level above 0 (xCheckTrace) against every
// level of the tree: each textual and graphical level of a system, block or
// process, and of each live instance, found by a walk of the whole tree, is
// set above 0 in turn, and the look must see it; with none set it sees none.
// Returns how many levels were tried.
inline size_t CheckTraceSeesEveryLevel() {
  struct Level {
    int32_t *Field;
    std::string Owner;
  };
  std::vector<Level> Levels;
  auto Walk = [&](auto &Self, xIdNode N) -> void {
    for (xIdNode C = N->First; C != nullptr; C = C->Suc) {
      for (xTraceFamily F : {xTextTrace, xGRTrace})
        if (int32_t *L = xNodeTraceLevel(C, F)) Levels.push_back({L, C->Name});
      if (C->EC == xProcessEC || C->EC == xProcessTypeEC)
        if (xPrsNode *List = xDesc<xPrsIdStruct>(C)->ActivePrsList)
          for (xPrsNode P = *List; P != nullptr; P = P->NextPrs)
            for (xTraceFamily F : {xTextTrace, xGRTrace})
              Levels.push_back(
                  {xInstanceTraceLevel(P, F), std::string("an instance of ") + C->Name});
      Self(Self, C);
    }
  };
  xIdNode Root = &xSymbolTableIdRec.Id;
  Walk(Walk, Root);
  const int32_t Text = xMonD.DefaultTraceLevel, Graphical = xMonD.DefaultGRTraceLevel;
  xMonD.DefaultTraceLevel = 0;
  xMonD.DefaultGRTraceLevel = 0;
  std::vector<int32_t> Before;
  for (Level &L : Levels) Before.push_back(std::exchange(*L.Field, -1));
  EXPECT_EQ(xCheckTrace(Root), 1);
  for (Level &L : Levels) {
    *L.Field = 1;
    EXPECT_EQ(xCheckTrace(Root), 0) << L.Owner;
    *L.Field = -1;
  }
  for (size_t I = 0; I < Levels.size(); ++I) *Levels[I].Field = Before[I];
  xMonD.DefaultTraceLevel = Text;
  xMonD.DefaultGRTraceLevel = Graphical;
  return Levels.size();
}

} // namespace tracelook
