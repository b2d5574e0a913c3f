// Process-type inheritance, virtual procedures and services, on the system
// Types (tests/demo/types_system.h): the start transition of a subtype runs
// on into its super type's, a redefined state takes the inputs it names and
// passes the others to its super state, an inherited state runs the super
// type's transitions, a call of a virtual procedure runs the redefinition of
// the instance's type (also from the super type's body), a remote call
// waits inside a procedure, and the services of a process share its
// variables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/krnsdl.h"
#include "tests/demo/types_system.h"
#include "tests/support/kernel_run.h"

namespace {

xPrsNode Instance(xPrsIdStruct &Set) { return *Set.ActivePrsList; }
yVDef_Handler_PT *Plain() { return xVarsOf<yVDef_Handler_PT>(Instance(yPrsR_Plain)); }
yVDef_Counting_PT *Counter() { return xVarsOf<yVDef_Counting_PT>(Instance(yPrsR_Counter)); }
yVDef_Desk *Desk() { return xVarsOf<yVDef_Desk>(Instance(yPrsR_Desk)); }

void Send(xSignalIdStruct &Sig, xPrsIdStruct &To, SDL_Integer Param = 0) {
  xSignalNode S = xGetSignal(&Sig, Instance(To)->Self, xSysD.EnvPId);
  if (Sig.SigSize >= sizeof(yPDef_Int)) reinterpret_cast<yPDef_Int *>(S)->Param1 = Param;
  SDL_Output(S, nullptr);
  RunReady();
}

// Back to the state after start-up: both handlers Idle with no calls,
// nothing waiting.
void Restart() {
  RunReady();
  TakeEnvPort();
  for (xPrsIdStruct *Set : {&yPrsR_Plain, &yPrsR_Counter}) {
    xPrsNode P = Instance(*Set);
    while (P->InputPort.Suc != &P->InputPort) {
      xSignalNode S = P->InputPort.Suc;
      xRemoveFromQueue(S);
      xReleaseSignal(&S);
    }
    xRemoveFromQueue(P);
    SDL_NextState(P, Handler_PT_Idle);
  }
  Plain()->Calls = 0;
  Counter()->Super.Calls = 0;
  Counter()->Total = 0;
}

class Inheritance : public testing::Test {
 protected:
  void SetUp() override { Restart(); }
  void TearDown() override { Restart(); }
};

} // namespace

TEST(InheritanceStart, SubtypeStartRunsOnIntoTheSuperType) {
  // Both sets took the formal parameter Id from their start-up signals; the
  // subtype's own start set Total and then ran Handler_PT's.
  EXPECT_EQ(Plain()->Id, 1);
  EXPECT_EQ(Counter()->Super.Id, 2);
  EXPECT_EQ(Plain()->Calls, 0);
  EXPECT_EQ(Counter()->Super.Calls, 0);
  EXPECT_EQ(Counter()->Total, 0);
  EXPECT_EQ(Instance(yPrsR_Counter)->State, Counting_PT_Idle);
  // Each type's start symbol counted in its own table: Handler_PT's by both
  // sets, Counting_PT's by its one.
  EXPECT_EQ(yPrsR_Handler_PT.CoverageArray[0], 2);
  EXPECT_EQ(yPrsR_Counting_PT.CoverageArray[0], 1);
}

TEST_F(Inheritance, RedefinedTransitionAndVirtualProcedure) {
  Send(ySigR_Call, yPrsR_Plain, 3);
  EXPECT_EQ(TakeEnvPort(), (std::vector<std::string>{"Answer(3)"}));
  EXPECT_EQ(Plain()->Calls, 1);
  EXPECT_EQ(Instance(yPrsR_Plain)->State, Handler_PT_Active);

  // Counting_PT's Idle takes Call itself, and its Greet answers ten times.
  int Before = yPrsR_Handler_PT.CoverageArray[Handler_PT_Call];
  Send(ySigR_Call, yPrsR_Counter, 4);
  EXPECT_EQ(TakeEnvPort(), (std::vector<std::string>{"Answer(40)"}));
  EXPECT_EQ(Counter()->Total, 4);
  EXPECT_EQ(Counter()->Super.Calls, 1);
  EXPECT_EQ(Instance(yPrsR_Counter)->State, Handler_PT_Active);
  EXPECT_EQ(yPrsR_Handler_PT.CoverageArray[Handler_PT_Call], Before);
  EXPECT_EQ(yPrsR_Counting_PT.CoverageArray[Counting_PT_Call], 1);
}

TEST_F(Inheritance, InheritedStateRunsTheSuperTypesTransitions) {
  Send(ySigR_Call, yPrsR_Counter, 1);
  TakeEnvPort();
  // Active is Handler_PT's state: Poll answers, Call is saved.
  Send(ySigR_Poll, yPrsR_Counter);
  Send(ySigR_Call, yPrsR_Counter, 5);
  EXPECT_EQ(TakeEnvPort(), (std::vector<std::string>{"Count(1)"}));
  EXPECT_EQ(PortOf(Instance(yPrsR_Counter)), (std::vector<std::string>{"Call"}));
  // Poll's transition called Note, Base_PT's procedure, two levels up.
  EXPECT_GE(Counter()->Super.Super.Notes, 1);
  EXPECT_EQ(xSymbolsOf(&yPrsR_Counter.Id), xSymbolsOf(&yPrsR_Counting_PT.Id));
}

TEST_F(Inheritance, RedefinedStatePassesOtherInputsToItsSuperState) {
  // Poll is not named by Counting_PT's Idle: Handler_PT's Idle takes it.
  Send(ySigR_Poll, yPrsR_Counter);
  EXPECT_EQ(TakeEnvPort(), (std::vector<std::string>{"Count(0)"}));
  EXPECT_EQ(Instance(yPrsR_Counter)->State, Counting_PT_Idle);
  // Reset is its own.
  Counter()->Total = 9;
  Send(ySigR_Reset, yPrsR_Counter);
  EXPECT_EQ(Counter()->Total, 0);
  EXPECT_EQ(Instance(yPrsR_Counter)->State, Counting_PT_Idle);
}

TEST_F(Inheritance, VirtualProcedureRunsTheInstancesRedefinition) {
  EXPECT_EQ(xVirtualPrd(Instance(yPrsR_Plain), &yPrdR_Greet), &yPrdR_Greet);
  EXPECT_EQ(xVirtualPrd(Instance(yPrsR_Counter), &yPrdR_Greet), &yPrdR_Counting_Greet);
  EXPECT_EQ(xVirtualPrd(Instance(yPrsR_Counter), &yPrdR_Release), &yPrdR_Counting_Release);
  // A redefinition is its own unit with its own table.
  ASSERT_NE(xSymbolsOf(&yPrdR_Counting_Greet.Id), nullptr);
  EXPECT_NE(xSymbolsOf(&yPrdR_Counting_Greet.Id), xSymbolsOf(&yPrdR_Greet.Id));
}

TEST_F(Inheritance, RemoteCallWaitsInsideTheRedefinedProcedure) {
  Send(ySigR_Bump, yPrsR_Desk);
  Send(ySigR_Bump, yPrsR_Desk);
  EXPECT_EQ(Desk()->Level, 2);
  Send(ySigR_Call, yPrsR_Counter, 3);
  TakeEnvPort();
  // Clear is Handler_PT's transition; its call of Release runs Counting_PT's,
  // which asks Desk for its level and waits for the reply in the procedure.
  xSignalNode S = xGetSignal(&ySigR_Clear, Instance(yPrsR_Counter)->Self, xSysD.EnvPId);
  SDL_Output(S, nullptr);
  xSchedulerStep(xSysD.Now);
  xPrsNode C = Instance(yPrsR_Counter);
  ASSERT_NE(C->ActivePrd, nullptr);
  EXPECT_EQ(C->ActivePrd->NameNode, &yPrdR_Counting_Release);
  EXPECT_EQ(C->pREPLY_Waited_For, &ySigR_pREPLY_getLevel);
  EXPECT_EQ(C->ActivePrd->RestartAddress, Counting_Release_Reply);
  RunReady();
  EXPECT_EQ(C->ActivePrd, nullptr);
  EXPECT_EQ(Counter()->Level, 2);
  EXPECT_EQ(Counter()->Total, 5);
  EXPECT_EQ(TakeEnvPort(), (std::vector<std::string>{"Cleared(1)"}));
  EXPECT_EQ(C->State, Handler_PT_Idle);

  // Plain keeps the default Release: no remote call.
  Send(ySigR_Call, yPrsR_Plain, 1);
  Send(ySigR_Clear, yPrsR_Plain);
  EXPECT_EQ(TakeEnvPort(), (std::vector<std::string>{"Answer(1)", "Cleared(1)"}));
}

TEST(Services, ShareTheProcessesVariablesAndTakeTheirOwnSignals) {
  RunReady();
  TakeEnvPort();
  xPrsNode D = Instance(yPrsR_Desk);
  ASSERT_NE(D->SrvList, nullptr);
  ASSERT_NE(D->SrvList->NextSrv, nullptr);
  int Level = Desk()->Level;
  Send(ySigR_Bump, yPrsR_Desk);
  Send(ySigR_Query, yPrsR_Desk);
  EXPECT_EQ(TakeEnvPort(), (std::vector<std::string>{"Answer(" + std::to_string(Level + 1) + ")"}));
  xSrvNode Front = D->SrvList->NameNode == &ySrvR_Front ? D->SrvList : D->SrvList->NextSrv;
  EXPECT_GE(reinterpret_cast<yVDef_Front *>(Front)->Served, 1);
  EXPECT_EQ(Front->State, Front_Open);
}
