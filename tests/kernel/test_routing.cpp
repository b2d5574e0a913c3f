// Receiver search, path check and pruning, on small connection graphs built
// for each case.
#include "tests/kernel/kernel_fixture.h"

namespace {

// A graph of processes A, B, C in a block and routes between them:
//   A --r1 {S}--> B        A --r2 {S, U}--> C        B --r3 {U}--> C
//   A --r4 {S}--> gate g of process C (a gate of a process delivers there)
struct Graph {
  xSignalIdStruct S{.Id = {.EC = xSignalEC, .Name = "S"}, .SigSize = sizeof(xSignalStruct)};
  xSignalIdStruct U{.Id = {.EC = xSignalEC, .Name = "U"}, .SigSize = sizeof(xSignalStruct)};
  xSignalIdStruct V{.Id = {.EC = xSignalEC, .Name = "V"}, .SigSize = sizeof(xSignalStruct)};
  xPrsIdStruct A{.Id = {.EC = xProcessEC, .Name = "A"}};
  xPrsIdStruct B{.Id = {.EC = xProcessEC, .Name = "B"}};
  xPrsIdStruct C{.Id = {.EC = xProcessEC, .Name = "C"}};
  xSignalIdNode SetS[2] = {&S, nullptr};
  xSignalIdNode SetSU[3] = {&S, &U, nullptr};
  xSignalIdNode SetU[2] = {&U, nullptr};
  xSignalIdNode ListB[2] = {&U, nullptr}; // B inputs U only
  xSignalIdNode ListC[3] = {&S, &U, nullptr};
  xIdNode ToB[2] = {&B.Id, nullptr};
  xIdNode ToC[2] = {&C.Id, nullptr};
  xIdNode ToC2[2] = {&C.Id, nullptr};
  xIdNode ToC3[2] = {&C.Id, nullptr};
  xChannelIdStruct R1{.Id = {.EC = xSignalrouteEC, .Name = "r1"}, .SignalSet = SetS, .ToId = ToB};
  xChannelIdStruct R2{.Id = {.EC = xSignalrouteEC, .Name = "r2"}, .SignalSet = SetSU, .ToId = ToC};
  xChannelIdStruct R3{.Id = {.EC = xSignalrouteEC, .Name = "r3"}, .SignalSet = SetU, .ToId = ToC2};
  xChannelIdStruct G{
      .Id = {.EC = xGateEC, .Parent = &C.Id, .Name = "g"}, .SignalSet = SetS, .ToId = ToC3};
  xIdNode ToG[2] = {&G.Id, nullptr};
  xChannelIdStruct R4{.Id = {.EC = xChannelEC, .Name = "r4"}, .SignalSet = SetS, .ToId = ToG};
  xIdNode ConnA[5] = {&R1.Id, &R2.Id, nullptr, nullptr, nullptr};
  xIdNode ConnB[2] = {&R3.Id, nullptr};
  xPrsNode ActiveA = nullptr, ActiveB = nullptr, ActiveC = nullptr;
  xPrsStruct InstA{}, InstB{}, InstC{};
  xLocalPIdStruct LocA{}, LocB{}, LocC{};

  Graph() {
    A.ToId = ConnA;
    B.ToId = ConnB;
    B.SignalSet = ListB;
    C.SignalSet = ListC;
    Live(A, InstA, LocA, ActiveA);
    Live(B, InstB, LocB, ActiveB);
    Live(C, InstC, LocC, ActiveC);
  }
  static void Live(xPrsIdStruct &P, xPrsStruct &I, xLocalPIdStruct &L, xPrsNode &Active) {
    Active = &I;
    P.ActivePrsList = &Active;
    I.NameNode = &P;
    L.PrsP = &I;
    L.InstNr = 1;
    I.Self = xPIdOf(xGlobalNodeNumber(), &L);
  }
};

std::string PathText(xIdNode *Path, int Length) {
  std::string T;
  for (int I = 0; I <= Length; ++I) T += std::string(I ? " " : "") + Path[I]->Name;
  return T;
}

TEST(Routing, FindReceiverTakesTheFirstPathInConnectionOrder) {
  struct Case {
    const char *Name;
    bool SendU;
    bool ReorderR2First;
    const char *Receiver;
    const char *Path;
  } Cases[] = {
      // S: r1 reaches B through a route, so B is the destination even though
      // B does not input S; the search stops at the first destination.
      {"S over r1 to B", false, false, "B", "A r1"},
      {"S with r2 first", false, true, "C", "A r2"},
      // U: r1 does not carry it; r2 does.
      {"U over r2", true, false, "C", "A r2"},
  };
  for (const Case &C : Cases) {
    Graph Gr;
    if (C.ReorderR2First) {
      Gr.ConnA[0] = &Gr.R2.Id;
      Gr.ConnA[1] = &Gr.R1.Id;
    }
    xIdNode Path[xMaxPathLength];
    int Length = -1, Found = -1;
    SDL_PId R =
        xFindReceiver(C.SendU ? &Gr.U : &Gr.S, Gr.InstA.Self, nullptr, &Found, Path, &Length);
    EXPECT_EQ(Found, 1) << C.Name;
    ASSERT_NE(R.LocalPId, nullptr) << C.Name;
    EXPECT_STREQ(R.LocalPId->PrsP->NameNode->Id.Name, C.Receiver) << C.Name;
    EXPECT_EQ(PathText(Path, Length), C.Path) << C.Name;
  }
}

TEST(Routing, FindReceiverWithoutPathOrLiveInstance) {
  Graph Gr;
  xIdNode Path[xMaxPathLength];
  int Length = -1, Found = -1;
  // V is carried by no connection.
  SDL_PId R = xFindReceiver(&Gr.V, Gr.InstA.Self, nullptr, &Found, Path, &Length);
  EXPECT_EQ(Found, 0);
  EXPECT_TRUE(xEq_SDL_PId_NULL(&R));
  // A destination without a live instance: NULL, found 0, no retry elsewhere.
  Gr.ActiveB = nullptr;
  R = xFindReceiver(&Gr.S, Gr.InstA.Self, nullptr, &Found, Path, &Length);
  EXPECT_EQ(Found, 0);
  EXPECT_TRUE(xEq_SDL_PId_NULL(&R));
}

TEST(Routing, SelfDeliveryAndViaList) {
  Graph Gr;
  xIdNode Path[xMaxPathLength];
  int Length = -1, Found = -1;
  // C inputs S itself: without a via list an output goes to the sender.
  Gr.C.ToId = Gr.ConnA;
  SDL_PId R = xFindReceiver(&Gr.S, Gr.InstC.Self, nullptr, &Found, Path, &Length);
  EXPECT_EQ(R.LocalPId, Gr.InstC.Self.LocalPId);
  EXPECT_EQ(Length, 0);
  // With a via list, only the named connections are tried.
  xIdNode Via[2] = {&Gr.R2.Id, nullptr};
  R = xFindReceiver(&Gr.S, Gr.InstA.Self, Via, &Found, Path, &Length);
  EXPECT_STREQ(R.LocalPId->PrsP->NameNode->Id.Name, "C");
  // A via entry that leads back to the sender is turned round.
  xChannelIdStruct Back{.Id = {.EC = xSignalrouteEC, .Name = "back"}, .SignalSet = Gr.SetS};
  xIdNode ToA[2] = {&Gr.A.Id, nullptr};
  Back.ToId = ToA;
  Back.Reverse = &Gr.R1;
  xIdNode ViaBack[2] = {&Back.Id, nullptr};
  R = xFindReceiver(&Gr.S, Gr.InstA.Self, ViaBack, &Found, Path, &Length);
  EXPECT_STREQ(R.LocalPId->PrsP->NameNode->Id.Name, "B");
}

TEST(Routing, GateOfAProcessDelivers) {
  Graph Gr;
  Gr.ConnA[0] = &Gr.R4.Id;
  Gr.ConnA[1] = nullptr;
  Gr.ListC[0] = &Gr.U; // C does not input S, yet the gate delivers it
  Gr.ListC[1] = nullptr;
  xIdNode Path[xMaxPathLength];
  int Length = -1, Found = -1;
  SDL_PId R = xFindReceiver(&Gr.S, Gr.InstA.Self, nullptr, &Found, Path, &Length);
  EXPECT_STREQ(R.LocalPId->PrsP->NameNode->Id.Name, "C");
  EXPECT_EQ(PathText(Path, Length), "A r4 g");
}

TEST(Routing, IsPathResults) {
  Graph Gr;
  xIdNode Path[xMaxPathLength];
  int Length = 0;
  struct Case {
    const char *Name;
    xSignalIdNode Sig;
    xIdNode From, To;
    int Expected;
  } Cases[] = {
      {"same node", &Gr.V, &Gr.A.Id, &Gr.A.Id, 1},
      {"S A to B over a route", &Gr.S, &Gr.A.Id, &Gr.B.Id, 1},
      {"U A to C", &Gr.U, &Gr.A.Id, &Gr.C.Id, 1},
      {"U B to C over r3", &Gr.U, &Gr.B.Id, &Gr.C.Id, 1},
      {"S B to C: r3 does not carry S", &Gr.S, &Gr.B.Id, &Gr.C.Id, -1},
      {"V anywhere", &Gr.V, &Gr.A.Id, &Gr.C.Id, -1},
  };
  for (const Case &C : Cases)
    EXPECT_EQ(xIsPath(C.Sig, C.From, C.To, nullptr, Path, &Length), C.Expected) << C.Name;
}

TEST(Routing, OptPartitionPrunesDeadEndsAndUnusedSignals) {
  // env --e1 {S, U}--> route q1 {S} --> A     env --e2 {U}--> route q2 {U} --> (nothing)
  Graph Gr;
  xSignalIdNode SetE1[3] = {&Gr.S, &Gr.U, nullptr};
  xSignalIdNode SetQ1[2] = {&Gr.S, nullptr};
  xSignalIdNode SetE2[2] = {&Gr.U, nullptr};
  xSignalIdNode SetQ2[2] = {&Gr.U, nullptr};
  xSignalIdNode ListA[2] = {&Gr.S, nullptr};
  Gr.A.SignalSet = ListA;
  xIdNode ToA[2] = {&Gr.A.Id, nullptr};
  xIdNode ToNothing[1] = {nullptr};
  xChannelIdStruct Q1{.Id = {.EC = xSignalrouteEC, .Name = "q1"}, .SignalSet = SetQ1, .ToId = ToA};
  xChannelIdStruct Q2{
      .Id = {.EC = xSignalrouteEC, .Name = "q2"}, .SignalSet = SetQ2, .ToId = ToNothing};
  xIdNode ToQ1[2] = {&Q1.Id, nullptr};
  xIdNode ToQ2[2] = {&Q2.Id, nullptr};
  xIdNode Back2[1] = {nullptr};
  xChannelIdStruct E2Back{.Id = {.EC = xChannelEC, .Name = "e2"}, .ToId = Back2};
  xChannelIdStruct E1{.Id = {.EC = xChannelEC, .Name = "e1"}, .SignalSet = SetE1, .ToId = ToQ1};
  xChannelIdStruct E2{
      .Id = {.EC = xChannelEC, .Name = "e2"}, .SignalSet = SetE2, .ToId = ToQ2, .Reverse = &E2Back};
  xIdNode EnvList[4] = {&E1.Id, &E2.Id, nullptr, nullptr};
  xIdNode *Saved = xSysD.EnvProcess->ToId;
  xSysD.EnvProcess->ToId = EnvList;
  xOptPartition();
  xSysD.EnvProcess->ToId = Saved;
  EXPECT_EQ(EnvList[0], &E1.Id);
  EXPECT_EQ(EnvList[1], nullptr) << "e2 leads nowhere and leaves the list";
  EXPECT_EQ(SetE1[0], &Gr.S);
  EXPECT_EQ(SetE1[1], nullptr) << "U is accepted by nothing behind e1";
  EXPECT_EQ(ToQ2[0], nullptr);
}

} // namespace
