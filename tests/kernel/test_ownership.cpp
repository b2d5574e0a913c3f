// The kernel owns memory by descriptor: what a frame or an instance holds
// in its parameters and variables is released through their descriptors
// when the procedure returns or the instance stops (a stop inside a
// procedure included), and a recycled frame or instance comes cleared; a
// procedure run outside a process runs on a stand-in instance of its own,
// which is the running instance its hooks are handed. (The sanitizer run
// of these tests checks that nothing leaks.)
#include <gtest/gtest.h>

#include "kernel/krnstr.h"
#include "kernel/layer/layer.h"
#include "tests/demo/demo_system.h"

namespace {

xBlockIdStruct yBlkR_Own = {.Id = {.EC = xBlockEC, .Name = "Own"}};

struct yVDef_Owner {
  xPrsStruct Head;
  SDL_Charstring Name;
  SDL_Integer Plain;
};
struct yVDef_Keep {
  xPrdStruct Head;
  SDL_Charstring Text; // by value: the frame owns its copy
  SDL_Charstring Copy; // a local
  SDL_Integer Count;
};
struct yVDef_Quit {
  xPrdStruct Head;
  SDL_Charstring Held;
};

enum { Owner_S = 1 };
enum { Owner_Ping = 2 };

// What the bodies saw: the instance they were handed and the running one.
xPrsNode ySeenVarP = nullptr, ySeenRunning = nullptr;

SDL_Charstring yText(char C) { return xMkString_SDL_Charstring(C); }

YUNIT(Prs, Owner, ySigR_Ping)
YSTATE(Owner, S, xInput(ySigR_Ping, Owner_Ping))
YPAD_FUNCTION(yPAD_Owner);
YPRD_FUNCTION(yPRD_Keep);
YPRD_FUNCTION(yPRD_Quit);
YPROCESS(Owner, "Owner", yBlkR_Own, yVDef_Owner, yPAD_Owner, YSTATES(yStaR_Owner_S),
         {.MaxInstances = 1})
std::array yVars_Owner = {YVARIABLE(yPrsR_Owner, "Name", yVDef_Owner, Name, xSrtR_SDL_Charstring),
                          YVARIABLE(yPrsR_Owner, "Plain", yVDef_Owner, Plain, xSrtR_SDL_Integer)};
YPROCEDURE(Keep, "Keep", yPrsR_Owner, yVDef_Keep, yPRD_Keep, {})
std::array yVars_Keep = {YPARAMETER(yPrdR_Keep, "Text", yVDef_Keep, Text, xSrtR_SDL_Charstring),
                         YVARIABLE(yPrdR_Keep, "Copy", yVDef_Keep, Copy, xSrtR_SDL_Charstring),
                         YVARIABLE(yPrdR_Keep, "Count", yVDef_Keep, Count, xSrtR_SDL_Integer)};
YPROCEDURE(Quit, "Quit", yPrsR_Owner, yVDef_Quit, yPRD_Quit, {})
std::array yVars_Quit = {YVARIABLE(yPrdR_Quit, "Held", yVDef_Quit, Held, xSrtR_SDL_Charstring)};

YPAD_FUNCTION(yPAD_Owner) {
  YPAD_BEGIN(yVDef_Owner)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(Owner_S);
  XINPUT(Owner_Ping) // input Ping: a procedure that stops the instance
  XSYMBOL(3, CALL)
  XCALL(xGetPrdOf<yVDef_Quit>(&yPrdR_Quit), 0, 3)
  XSYMBOL(4, NEXTSTATE)
  XNEXTSTATE(Owner_S);
  YPAD_END
}

YPRD_FUNCTION(yPRD_Keep) {
  YPRD_BEGIN(yVDef_Keep)
  ySeenVarP = VarP;
  ySeenRunning = xSysD.Running;
  XSYMBOL(1, TASK)
  xAss_SDL_Charstring(&yPrdVarP->Copy, yPrdVarP->Text, 2);
  yPrdVarP->Count = 7;
  XSYMBOL(2, RETURN)
  XRETURN;
  YPRD_END
}

YPRD_FUNCTION(yPRD_Quit) {
  YPRD_BEGIN(yVDef_Quit)
  XSYMBOL(1, TASK)
  xAss_SDL_Charstring(&yPrdVarP->Held, yText('h'), 0);
  XSYMBOL(2, STOP)
  XSTOP;
  YPRD_END
}

void yRegisterOwner() {
  static bool Done = false;
  if (Done) return;
  Done = true;
  xRegister(yBlkR_Own, yPrsR_Owner, yStaR_Owner_S, yVars_Owner, yPrdR_Keep, yVars_Keep, yPrdR_Quit,
            yVars_Quit);
}

// A frame of Keep with its parameter assigned, run on a stand-in.
void yRunKeep(char C) {
  auto *F = xGetPrdOf<yVDef_Keep>(&yPrdR_Keep);
  xAss_SDL_Charstring(&F->Text, yText(C), 0);
  xRunToEnd(&F->Head);
}

} // namespace

TEST(Ownership, AReturningFrameReleasesWhatItOwnsAndComesBackCleared) {
  yRegisterOwner();
  yRunKeep('a');
  // The frame is on its free list, its parameter and local released.
  auto *F = reinterpret_cast<yVDef_Keep *>(*yPrdR_Keep.AvailPrdList);
  ASSERT_NE(F, nullptr);
  EXPECT_EQ(F->Text, nullptr);
  EXPECT_EQ(F->Copy, nullptr);
  // Handed out again, it is cleared, also what owns nothing.
  auto *G = xGetPrdOf<yVDef_Keep>(&yPrdR_Keep);
  EXPECT_EQ(G, F);
  EXPECT_EQ(G->Count, 0);
  EXPECT_EQ(G->Text, nullptr);
  xAss_SDL_Charstring(&G->Text, yText('b'), 0);
  xRunToEnd(&G->Head);
}

TEST(Ownership, AProcedureOutsideAProcessRunsOnAStandIn) {
  yRegisterOwner();
  ySeenVarP = ySeenRunning = nullptr;
  yRunKeep('c');
  ASSERT_NE(ySeenVarP, nullptr);
  EXPECT_EQ(ySeenRunning, ySeenVarP);
  EXPECT_STREQ(ySeenVarP->NameNode->Id.Name, "StandIn");
  for (xPrsNode P = xSysD.ReadyQueue->Suc; P != xSysD.ReadyQueue; P = P->Suc)
    EXPECT_NE(P, ySeenVarP);
  // After the run the running instance is what it was.
  EXPECT_NE(xSysD.Running, ySeenVarP);
}

TEST(Ownership, AStopInsideAProcedureReleasesTheFrameAndTheInstance) {
  yRegisterOwner();
  SDL_PId Parent = xSysD.NullPId;
  SDL_PId Id = xGetPId(&yPrsR_Owner, &Parent);
  xPrsNode P = Id.LocalPId->PrsP;
  auto *V = reinterpret_cast<yVDef_Owner *>(P);
  xAss_SDL_Charstring(&V->Name, yText('n'), 0);
  V->Plain = 5;
  // The transition of Ping, entered as the kernel enters it.
  P->Signal = xGetSignal(&ySigR_Ping, P->Self, P->Self);
  P->RestartAddress = Owner_Ping;
  P->State = Owner_S;
  xPrsNode Before = xSysD.Running;
  xSysD.Running = P;
  P->RestartPAD(P);
  xSysD.Running = Before;
  // Quit's frame and the instance are on their free lists, released.
  auto *Q = reinterpret_cast<yVDef_Quit *>(*yPrdR_Quit.AvailPrdList);
  ASSERT_NE(Q, nullptr);
  EXPECT_EQ(Q->Held, nullptr);
  ASSERT_EQ(*yPrsR_Owner.AvailPrsList, P);
  EXPECT_EQ(V->Name, nullptr);
  // A new instance reuses the record, cleared.
  SDL_PId Again = xGetPId(&yPrsR_Owner, &Parent);
  EXPECT_EQ(Again.LocalPId->PrsP, P);
  EXPECT_EQ(V->Plain, 0);
  EXPECT_EQ(V->Name, nullptr);
  SDL_Stop(P);
}
