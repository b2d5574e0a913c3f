// Start-up, the symbol tree, the ready queue and the advance of time.
#include "tests/kernel/kernel_fixture.h"

namespace {

// Checks the kernel's bookkeeping in two ways: against the demonstration system the fixture
// starts, and against small structures built on the stack. The symbol tree cases read children by
// following First and then Suc, so a list's order is the order of insertion. The ready queue case
// swaps its own sentinel into xSysD and puts the old queue back. The time and environment cases
// call ResetGame first, because they run on the shared system state.
std::vector<std::string> ChildNames(xIdNode N) {
  std::vector<std::string> Out;
  for (xIdNode C = N->First; C != nullptr; C = C->Suc) Out.push_back(C->Name);
  return Out;
}

TEST(StartUp, InitialInstancesAreReadyInCreationOrder) {
  EXPECT_EQ(StartUpReadyOrder, (std::vector<std::string>{"Game", "Left", "Right"}));
  EXPECT_EQ(GameInstance()->State, Game_Idle);
  EXPECT_EQ(xSysD.EnvPId.LocalPId->PrsP->BlockInstNumber, 1);
  EXPECT_NE(xSysD.EnvPId.GlobalNodeNr, 0);
}

TEST(SymbolTree, ChildrenKeepInsertionOrder) {
  EXPECT_EQ(ChildNames(&yBlkR_B.Id),
            (std::vector<std::string>{"RG", "RG", "RL", "RL", "RW", "RW", "RLR", "RLR", "Job",
                                      "Ack", "Done", "Ball", "Game", "Worker", "Left", "Right"}));
  EXPECT_EQ(ChildNames(&yPrsR_Game.Id), (std::vector<std::string>{"Game", "Idle", "Busy", "Armed",
                                                                  "Count", "Enabled", "Helper"}));
  // The root holds the environment first; the system comes after the packages.
  ASSERT_NE(xSymbolTableIdRec.Id.First, nullptr);
  EXPECT_STREQ(xSymbolTableIdRec.Id.First->Name, "env");
  EXPECT_EQ(ySysR_Demo.Id.Parent, &xSymbolTableIdRec.Id);
}

TEST(SymbolTree, InsertAppendsAndUnparentedNodesStayAlone) {
  xIdStruct Parent{.EC = xPackageEC, .Name = "P"};
  xIdStruct A{.EC = xSortEC, .Parent = &Parent, .Name = "A"};
  xIdStruct B{.EC = xSortEC, .Parent = &Parent, .Name = "B"};
  // First and Suc start out set on purpose: the insertion must clear both links even though there
  // is no parent to append to.
  xIdStruct Lone{.EC = xSortEC, .First = &A, .Suc = &B, .Name = "Lone"};
  xInsertIdNode(&A);
  EXPECT_EQ(Parent.First, &A);
  xInsertIdNode(&B);
  EXPECT_EQ(A.Suc, &B);
  xInsertIdNode(&Lone);
  EXPECT_EQ(Lone.First, nullptr);
  EXPECT_EQ(Lone.Suc, nullptr);
  EXPECT_EQ(ChildNames(&Parent), (std::vector<std::string>{"A", "B"}));
}

TEST(SymbolTree, ContentsInstNodeFollowsInheritanceThenParents) {
  xBlockIdStruct BaseType{.Id = {.EC = xBlockTypeEC, .Name = "BaseType"}};
  xBlockIdStruct SubType{.Id = {.EC = xBlockTypeEC, .Name = "SubType"}, .Super = &BaseType.Id};
  xBlockIdStruct Block{.Id = {.EC = xBlockEC, .Name = "Blk"}, .Super = &SubType.Id};
  xPrsIdStruct Prs{.Id = {.EC = xProcessEC, .Parent = &Block.Id, .Name = "P"}};
  // P itself does not match, so the search moves to its parent Blk, whose Super chain SubType,
  // BaseType does. The result is the block in the scope chain, not the type that matched.
  EXPECT_EQ(xContentsInstNode(&Prs.Id, &BaseType.Id), &Block.Id);
  EXPECT_EQ(xContentsInstNode(&Prs.Id, &Prs.Id), &Prs.Id);
  xBlockIdStruct Other{.Id = {.EC = xBlockTypeEC, .Name = "Other"}};
  EXPECT_EQ(xContentsInstNode(&Prs.Id, &Other.Id), nullptr);
}

// xSchedule on a queue of its own: priorities and arrival order.
TEST(ReadyQueue, PriorityThenArrivalOrder) {
  // A lower number runs earlier, and equal numbers keep arrival order. In the third case the two
  // 10s (indexes 2 and 4) come first, then the 50 (3), then the 100s (0 and 1).
  struct Case {
    std::vector<int> Prios;    // in arrival order
    std::vector<int> Expected; // arrival indexes in queue order
  } Cases[] = {
      {{100, 100, 100}, {0, 1, 2}},
      {{100, 50, 100}, {1, 0, 2}},
      {{100, 100, 10, 50, 10}, {2, 4, 3, 0, 1}},
      {{1}, {0}},
  };
  xPrsNode Saved = xSysD.ReadyQueue;
  for (const Case &C : Cases) {
    xPrsStruct Sentinel{};
    xInitSentinel(&Sentinel);
    xSysD.ReadyQueue = &Sentinel;
    // Priority belongs to the process type, so each instance gets a type of its own. Both vectors
    // have their full size before any address is taken, which keeps the NameNode and queue
    // pointers valid.
    std::vector<xPrsIdStruct> Types(C.Prios.size());
    std::vector<xPrsStruct> Instances(C.Prios.size());
    for (size_t I = 0; I < C.Prios.size(); ++I) {
      Types[I].Prio = C.Prios[I];
      Instances[I] = xPrsStruct{};
      Instances[I].NameNode = &Types[I];
    }
    for (auto &I : Instances) xSchedule(&I);
    std::vector<int> Order;
    // The queue is a ring closed by the sentinel; an element's offset in Instances is its arrival
    // index.
    for (xPrsNode P = Sentinel.Suc; P != &Sentinel; P = P->Suc)
      Order.push_back(static_cast<int>(P - Instances.data()));
    EXPECT_EQ(Order, C.Expected);
  }
  // An ASSERT in the loop would return before this line and leave the kernel pointing at a
  // destroyed sentinel.
  xSysD.ReadyQueue = Saved;
}

TEST(Time, DoesNotAdvanceWithNothingToDo) {
  ResetGame();
  ASSERT_TRUE(TimersEmpty());
  SDL_Time Before = xSysD.Now;
  xSchedulerStep(xSysD.MaxTime);
  EXPECT_TRUE(xEq_SDL_Duration(Before, xSysD.Now));
}

TEST(Time, AdvancesToTheMonitorTimeWhenItIsEarlier) {
  ResetGame();
  SDL_Time Target = After(3);
  xSchedulerStep(Target);
  EXPECT_TRUE(xEq_SDL_Duration(Target, xSysD.Now));
}

TEST(Environment, NeverRunsATransition) {
  ResetGame();
  EnvSend(&ySigR_Ping, 1);
  RunReady();
  // Pong's arrival shows that the environment did receive a signal; without it, its absence from
  // the ready queue would prove nothing.
  ASSERT_EQ(TakeEnvPort(), (std::vector<std::string>{"Pong(1)"}));
  EXPECT_FALSE(OnList(xSysD.ReadyQueue, EnvInstance()));
}

} // namespace
