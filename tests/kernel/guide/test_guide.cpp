// The example of the layer's guide (kernel/layer/layer.h) as a running
// system: what its transitions do, and its symbol tables as the walk of
// tests/support/symbol_walk.h checks them (the references name the lines of
// the guide itself).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/krntime.h"
#include "kernel/layer/layer.h"
#include "tests/support/kernel_run.h"
#include "tests/support/symbol_walk.h"

extern xPrsIdStruct yPrsR_Lamp, yPrsR_Dimmer, yPrsR_Plant;
extern xSignalIdStruct ySigR_Press, ySigR_Off, ySigR_Panic;

namespace {

using yPDef_Level = xSignalRecord<SDL_Integer>;

// Runs on for Seconds, timers included.
void RunFor(int Seconds) { RunUntil(After(Seconds)); }

xPrsNode Instance(xPrsIdStruct &Set) { return *Set.ActivePrsList; }

void Send(xSignalIdStruct &Sig, xPrsIdStruct &To, SDL_Integer Param = 0) {
  xSignalNode S = xGetSignal(&Sig, Instance(To)->Self, xSysD.EnvPId);
  if (Sig.SigSize >= sizeof(yPDef_Level)) reinterpret_cast<yPDef_Level *>(S)->Param1 = Param;
  SDL_Output(S, nullptr);
  RunReady();
}

// The Status values the environment received; the port is emptied.
std::vector<int> Statuses() {
  std::vector<int> Out;
  for (const EnvSignal &S : TakeEnvSignals()) Out.push_back(S.Param);
  return Out;
}

enum { Dark = 1, Lit = 2 };

} // namespace

TEST(Guide, LampGlowsDownAndGoesDark) {
  xPrsNode L = Instance(yPrsR_Lamp);
  EXPECT_EQ(L->State, Dark);
  Send(ySigR_Press, yPrsR_Lamp, 3);
  EXPECT_EQ(Statuses(), (std::vector<int>{4})); // Shine(1): Level + 1
  EXPECT_EQ(L->State, Lit);
  // Glow every second: 2, 1, then at 0 the continuous signal: Status(0),
  // the connector Darken, Dark.
  RunFor(5);
  EXPECT_EQ(Statuses(), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(L->State, Dark);
}

TEST(Guide, PanicLocksAndTheEnablingConditionSaves) {
  xPrsNode L = Instance(yPrsR_Lamp);
  Send(ySigR_Panic, yPrsR_Lamp);
  Send(ySigR_Press, yPrsR_Lamp, 5);
  EXPECT_EQ(Statuses(), (std::vector<int>{}));
  EXPECT_EQ(L->State, Dark);
  ASSERT_NE(L->InputPort.Suc, &L->InputPort);
  EXPECT_EQ(L->InputPort.Suc->NameNode, &ySigR_Press);
  Send(ySigR_Panic, yPrsR_Lamp); // unlocked: the saved Press is taken
  EXPECT_EQ(Statuses(), (std::vector<int>{6}));
  EXPECT_EQ(L->State, Lit);
  // Off: the timer reset, Fade waits in its own state for its own Glow,
  // saving a Press, then the lamp is Dark and takes the Press.
  Send(ySigR_Off, yPrsR_Lamp);
  ASSERT_NE(L->ActivePrd, nullptr);
  EXPECT_STREQ(L->ActivePrd->NameNode->Id.Name, "Fade");
  Send(ySigR_Press, yPrsR_Lamp, 2);
  EXPECT_EQ(L->ActivePrd->State, 1); // Fading
  RunFor(1);
  EXPECT_EQ(L->ActivePrd, nullptr);
  EXPECT_EQ(Statuses(), (std::vector<int>{3}));
  EXPECT_EQ(L->State, Lit);
  RunFor(5);
  EXPECT_EQ(Statuses(), (std::vector<int>{1, 0}));
}

TEST(Guide, DimmerRedefinesPressAndShine) {
  xPrsNode D = Instance(yPrsR_Dimmer);
  EXPECT_EQ(D->State, Dark);
  // Its own transition (Level 8 / 2) and its own Shine, which asks Plant.
  Send(ySigR_Press, yPrsR_Dimmer, 8);
  EXPECT_EQ(Statuses(), (std::vector<int>{7}));
  EXPECT_EQ(D->State, Lit);
  // Panic is Lamp_PT's, in both states.
  Send(ySigR_Panic, yPrsR_Dimmer);
  EXPECT_EQ(D->State, Lit);
  Send(ySigR_Panic, yPrsR_Dimmer);
  Send(ySigR_Off, yPrsR_Dimmer);
  RunFor(2);
  EXPECT_EQ(D->State, Dark);
}

TEST(Guide, SymbolTablesNameTheGuidesLines) {
  symbolwalk::Result R = symbolwalk::Walk(symbolwalk::Scan, QRV_SOURCE_DIR);
  EXPECT_EQ(R.Mistakes, "");
  // Lamp_PT, Shine, Fade, Dimmer_PT, its Shine, Plant.
  EXPECT_EQ(R.Units, 6);
  const xUnitSymbols *T = xSymbolsOf(&yPrsR_Lamp.Id);
  ASSERT_NE(T, nullptr);
  EXPECT_STREQ(T->File, "kernel/layer/layer.h");
}

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  char Name[] = "guide_tests";
  char NoBroker[] = "-noqrv";
  char *Args[] = {Name, NoBroker, nullptr};
  xMainInit(2, Args);
  RunReady();
  return RUN_ALL_TESTS();
}
