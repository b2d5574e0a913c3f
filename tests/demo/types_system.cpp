// The demonstration system Types (see types_system.h), on the unit layer.
#include "tests/demo/types_system.h"

// ---------------------------------------------------------------------------
// System, channel, block, routes.

xSystemIdStruct ySysR_Types = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "Types"}};
xBlockIdStruct yBlkR_TB = {.Id = {.EC = xBlockEC, .Parent = &ySysR_Types.Id, .Name = "B"},
                           .NumberOfInst = 1};

extern xSignalIdStruct ySigR_Plain, ySigR_Counter, ySigR_Desk;
extern xChannelIdStruct yChaR_C_toB, yChaR_C_toEnv, yRouR_P_toPlain, yRouR_P_toEnv,
    yRouR_K_toCounter, yRouR_K_toEnv, yRouR_D_toDesk, yRouR_D_toEnv;

static xSignalIdNode ySet_C_toB[] = {&ySigR_Call,  &ySigR_Clear, &ySigR_Poll, &ySigR_Reset,
                                     &ySigR_Query, &ySigR_Bump,  nullptr};
static xSignalIdNode ySet_C_toEnv[] = {&ySigR_Answer, &ySigR_Cleared, &ySigR_Count, nullptr};
static xIdNode yTo_C_toB[] = {&yRouR_P_toPlain.Id, &yRouR_K_toCounter.Id, &yRouR_D_toDesk.Id,
                              nullptr};
static xIdNode yTo_C_toEnv[] = {&yEnvR_env.Id, nullptr};
xChannelIdStruct yChaR_C_toB = {.Id = {.EC = xChannelEC, .Parent = &ySysR_Types.Id, .Name = "C"},
                                .SignalSet = ySet_C_toB,
                                .ToId = yTo_C_toB,
                                .Reverse = &yChaR_C_toEnv};
xChannelIdStruct yChaR_C_toEnv = {.Id = {.EC = xChannelEC, .Parent = &ySysR_Types.Id, .Name = "C"},
                                  .SignalSet = ySet_C_toEnv,
                                  .ToId = yTo_C_toEnv,
                                  .Reverse = &yChaR_C_toB};

// Each direction of a route has lists of its own: the start-up pruning of
// the connection graph edits them in place.
#define ROUTE(Var, Text, Set, To, Rev)                                                        \
  xChannelIdStruct Var = {.Id = {.EC = xSignalrouteEC, .Parent = &yBlkR_TB.Id, .Name = Text}, \
                          .SignalSet = Set,                                                   \
                          .ToId = To,                                                         \
                          .Reverse = &Rev};
static xSignalIdNode ySet_P_toPlain[] = {&ySigR_Call, &ySigR_Clear, &ySigR_Poll, nullptr};
static xSignalIdNode ySet_P_toEnv[] = {&ySigR_Answer, &ySigR_Cleared, &ySigR_Count, nullptr};
static xSignalIdNode ySet_K_toCounter[] = {&ySigR_Call, &ySigR_Clear, &ySigR_Poll, &ySigR_Reset,
                                           nullptr};
static xSignalIdNode ySet_K_toEnv[] = {&ySigR_Answer, &ySigR_Cleared, &ySigR_Count, nullptr};
static xSignalIdNode ySet_D_toDesk[] = {&ySigR_Query, &ySigR_Bump, nullptr};
static xSignalIdNode ySet_D_toEnv[] = {&ySigR_Answer, nullptr};
static xIdNode yTo_Plain[] = {&yPrsR_Plain.Id, nullptr};
static xIdNode yTo_Counter[] = {&yPrsR_Counter.Id, nullptr};
static xIdNode yTo_Desk[] = {&yPrsR_Desk.Id, nullptr};
static xIdNode yTo_Env1[] = {&yChaR_C_toEnv.Id, nullptr};
static xIdNode yTo_Env2[] = {&yChaR_C_toEnv.Id, nullptr};
static xIdNode yTo_Env3[] = {&yChaR_C_toEnv.Id, nullptr};
ROUTE(yRouR_P_toPlain, "RP", ySet_P_toPlain, yTo_Plain, yRouR_P_toEnv)
ROUTE(yRouR_P_toEnv, "RP", ySet_P_toEnv, yTo_Env1, yRouR_P_toPlain)
ROUTE(yRouR_K_toCounter, "RK", ySet_K_toCounter, yTo_Counter, yRouR_K_toEnv)
ROUTE(yRouR_K_toEnv, "RK", ySet_K_toEnv, yTo_Env2, yRouR_K_toCounter)
ROUTE(yRouR_D_toDesk, "RD", ySet_D_toDesk, yTo_Desk, yRouR_D_toEnv)
ROUTE(yRouR_D_toEnv, "RD", ySet_D_toEnv, yTo_Env3, yRouR_D_toDesk)
#undef ROUTE

// The environment's connections: the direction of C toward the system, and
// room for the channels that may be added at run time.
static xIdNode yEnvConnections[32] = {&yChaR_C_toB.Id};
xIdNode *xEnvConnections = yEnvConnections;

// ---------------------------------------------------------------------------
// Signals and the remote procedure.

YSIGNAL(Call, xSignalEC, "Call", ySysR_Types, yPDef_Int, xSrtR_SDL_Integer)
YSIGNAL(Clear, xSignalEC, "Clear", ySysR_Types, xSignalRecord<>)
YSIGNAL(Poll, xSignalEC, "Poll", ySysR_Types, xSignalRecord<>)
YSIGNAL(Reset, xSignalEC, "Reset", ySysR_Types, xSignalRecord<>)
YSIGNAL(Query, xSignalEC, "Query", ySysR_Types, xSignalRecord<>)
YSIGNAL(Bump, xSignalEC, "Bump", ySysR_Types, xSignalRecord<>)
YSIGNAL(Answer, xSignalEC, "Answer", ySysR_Types, yPDef_Int, xSrtR_SDL_Integer)
YSIGNAL(Cleared, xSignalEC, "Cleared", ySysR_Types, yPDef_Int, xSrtR_SDL_Integer)
YSIGNAL(Count, xSignalEC, "Count", ySysR_Types, yPDef_Int, xSrtR_SDL_Integer)
YSIGNAL(pCALL_getLevel, xRPCSignalEC, "pCALL_getLevel", ySysR_Types, xSignalRecord<>)
YSIGNAL(pREPLY_getLevel, xRPCSignalEC, "pREPLY_getLevel", ySysR_Types, yPDef_Int, xSrtR_SDL_Integer)
// The start-up signals: those of the sets of Handler_PT and Counting_PT
// carry the formal parameter Id.
YSTARTUP(Plain, "Plain", yPrsR_Plain, yPDef_Int)
YSTARTUP(Counter, "Counter", yPrsR_Counter, yPDef_Int)
YSTARTUP(Desk, "Desk", yPrsR_Desk, xSignalRecord<>)

// The remote procedure getLevel, exported by Desk (its service Back).
xRemotePrdIdStruct yRPCR_getLevel = {
    .Id = {.EC = xRemoteProcedureEC, .Parent = &ySysR_Types.Id, .Name = "getLevel"}};
static xRemotePrdListStruct yRPCExp_getLevel_Desk = {.Exporter = &yPrsR_Desk};

// Outputs a signal with one Integer parameter.
static void yOutputInt(xSignalIdStruct &Sig, SDL_PId To, xPrsNode VarP, SDL_Integer Value) {
  auto *S = xGetSignalOf<yPDef_Int>(&Sig, To, VarP->Self);
  S->Param1 = Value;
  xOutput(S);
}

// ---------------------------------------------------------------------------
// Process type Base_PT: no states and no transitions, a variable and a
// procedure for the types that inherit it.
//
//   procedure Note: Notes := Notes + 1 (1); return (2)

YUNIT(Prs, Base_PT)
static YPRD_FUNCTION(yPRD_Note);
YPROCESS(Base_PT, "Base_PT", yBlkR_TB, yVDef_Base_PT, nullptr, nullptr, {.IsType = true})
static std::array yVars_Base_PT = {
    YVARIABLE(yPrsR_Base_PT, "Notes", yVDef_Base_PT, Notes, xSrtR_SDL_Integer)};
YPROCEDURE(Note, "Note", yPrsR_Base_PT, yVDef_Note, yPRD_Note, {})

static YPRD_FUNCTION(yPRD_Note) {
  YPRD_BEGIN(yVDef_Note)
  XSYMBOL(1, TASK)
  xVarsOf<yVDef_Base_PT>(VarP)->Notes += 1;
  XSYMBOL(2, RETURN)
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// Process type Handler_PT: the super type of the handlers, a subtype of
// Base_PT.
//
//   start 0: Calls := 0 (1); nextstate Idle (2)
//   Idle, input Call(n) (3): Calls := Calls + 1 (4); call Greet(n) (5);
//     nextstate Active (6)
//   Active, saving Call, input Clear (7): call Release (8); output
//     Cleared(Calls) (9); nextstate Idle (10)
//   Idle and Active, input Poll (11): output Count(Calls) (12); call Note
//     (13); nextstate - (14)
//   virtual procedure Greet(n): output Answer(n) (1); return (2)
//   virtual procedure Release: return (1)

YUNIT_EXTENDS(Prs, Handler_PT, Base_PT, ySigR_Call, ySigR_Clear, ySigR_Poll)
inline constexpr auto yHandler_Polled = xItems(xInput(ySigR_Poll, Handler_PT_Poll));
YSTATE(Handler_PT, Idle, xInput(ySigR_Call, Handler_PT_Call), yHandler_Polled)
YSTATE(Handler_PT, Active, xSave(ySigR_Call), xInput(ySigR_Clear, Handler_PT_Clear),
       yHandler_Polled)

static YPAD_FUNCTION(yPAD_Handler_PT);
static YPRD_FUNCTION(yPRD_Greet);
static YPRD_FUNCTION(yPRD_Release);
// Its virtual procedures, in slot order.
static xPrdIdNode yVirtuals_Handler_PT[] = {&yPrdR_Greet, &yPrdR_Release, nullptr};
YPROCESS(Handler_PT, "Handler_PT", yBlkR_TB, yVDef_Handler_PT, yPAD_Handler_PT,
         YSTATES(yStaR_Handler_PT_Idle, yStaR_Handler_PT_Active),
         {.Super = &yPrsR_Base_PT, .Virtuals = yVirtuals_Handler_PT, .IsType = true})
static std::array yVars_Handler_PT = {
    YFORMAL(yPrsR_Handler_PT, "Id", yVDef_Handler_PT, Id, xSrtR_SDL_Integer, yPDef_Int, Param1),
    YVARIABLE(yPrsR_Handler_PT, "Calls", yVDef_Handler_PT, Calls, xSrtR_SDL_Integer)};

YPROCEDURE(Greet, "Greet", yPrsR_Handler_PT, yVDef_Greet, yPRD_Greet, {})
static std::array yPars_Greet = {YPARAMETER(yPrdR_Greet, "n", yVDef_Greet, n, xSrtR_SDL_Integer)};
YPROCEDURE(Release, "Release", yPrsR_Handler_PT, yVDef_Release, yPRD_Release, {})

// A call of the version of virtual procedure Virtual that the instance's
// process type runs.
static yVDef_Greet *yGreetCall(xPrsNode VarP, SDL_Integer N) {
  auto *F = xGetVirtualPrdOf<yVDef_Greet>(VarP, &yPrdR_Greet);
  F->n = N;
  return F;
}

static YPAD_FUNCTION(yPAD_Handler_PT) {
  YPAD_BEGIN(yVDef_Handler_PT)
  XSYMBOL(1, TASK)
  yVarP->Calls = 0;
  XSYMBOL(2, NEXTSTATE)
  XNEXTSTATE(Handler_PT_Idle);

  XINPUT(Handler_PT_Call) // input Call(n)
  XSYMBOL(4, TASK)
  yVarP->Calls += 1;
  XSYMBOL(5, CALL)
  XCALL(yGreetCall(VarP, xSignalParams<yPDef_Int>(VarP)->Param1), 0, 5)
  XSYMBOL(6, NEXTSTATE)
  XNEXTSTATE(Handler_PT_Active);

  XINPUT(Handler_PT_Clear) // input Clear
  XSYMBOL(8, CALL)
  XCALL(xGetVirtualPrdOf<yVDef_Release>(VarP, &yPrdR_Release), 0, 8)
  XSYMBOL(9, OUTPUT)
  yOutputInt(ySigR_Cleared, xSysD.NoReceiver, VarP, yVarP->Calls);
  XSYMBOL(10, NEXTSTATE)
  XNEXTSTATE(Handler_PT_Idle);

  XINPUT(Handler_PT_Poll) // input Poll, in both states
  XSYMBOL(12, OUTPUT)
  yOutputInt(ySigR_Count, xSysD.NoReceiver, VarP, yVarP->Calls);
  XSYMBOL(13, CALL)
  XCALL(xGetPrdOf<yVDef_Note>(&yPrdR_Note), 0, 13)
  XSYMBOL(14, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

static YPRD_FUNCTION(yPRD_Greet) {
  YPRD_BEGIN(yVDef_Greet)
  XSYMBOL(1, OUTPUT)
  yOutputInt(ySigR_Answer, xSysD.NoReceiver, VarP, yPrdVarP->n);
  XSYMBOL(2, RETURN)
  XRETURN;
  YPRD_END
}

static YPRD_FUNCTION(yPRD_Release) {
  YPRD_BEGIN(yVDef_Release)
  XSYMBOL(1, RETURN)
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// Process type Counting_PT: a subtype of Handler_PT.
//
//   start 0: Total := 0 (1); then the start transition of Handler_PT
//   Idle (redefined), input Call(n) (2), which replaces Handler_PT's:
//     Calls := Calls + 1, Total := Total + n (3); call Greet(n) (4);
//     nextstate Active (5)
//   Idle, input Reset (6): Total := 0 (7); nextstate - (8)
//   every other input of Idle and the state Active: those of Handler_PT
//   Greet, redefined: output Answer(10 * n) (1); return (2)
//   Release, redefined: call getLevel (1), whose reply (2) sets Level;
//     Total := Total + Level (3); return (4)

YUNIT_EXTENDS(Prs, Counting_PT, Handler_PT, ySigR_Reset, ySigR_pREPLY_getLevel)
YSTATE_REDEFINED(Counting_PT, Handler_PT, Idle, xInput(ySigR_Call, Counting_PT_Call),
                 xInput(ySigR_Reset, Counting_PT_Reset))

static YPAD_FUNCTION(yPAD_Counting_PT);
static YPRD_FUNCTION(yPRD_Counting_Greet);
static YPRD_FUNCTION(yPRD_Counting_Release);
static xPrdIdNode yVirtuals_Counting_PT[] = {&yPrdR_Counting_Greet, &yPrdR_Counting_Release,
                                             nullptr};
YPROCESS(Counting_PT, "Counting_PT", yBlkR_TB, yVDef_Counting_PT, yPAD_Counting_PT,
         YSTATES(yStaR_Counting_PT_Idle, yStaR_Handler_PT_Active),
         {.Super = &yPrsR_Handler_PT, .Virtuals = yVirtuals_Counting_PT, .IsType = true})
static std::array yVars_Counting_PT = {
    YVARIABLE(yPrsR_Counting_PT, "Total", yVDef_Counting_PT, Total, xSrtR_SDL_Integer),
    YVARIABLE(yPrsR_Counting_PT, "Level", yVDef_Counting_PT, Level, xSrtR_SDL_Integer)};

YPROCEDURE(Counting_Greet, "Greet", yPrsR_Counting_PT, yVDef_Greet, yPRD_Counting_Greet,
           {.Super = &yPrdR_Greet})
YPROCEDURE(Counting_Release, "Release", yPrsR_Counting_PT, yVDef_Release, yPRD_Counting_Release,
           {.Super = &yPrdR_Release})

static YPAD_FUNCTION(yPAD_Counting_PT) {
  YPAD_BEGIN(yVDef_Counting_PT)
  XSYMBOL(1, TASK)
  yVarP->Total = 0;
  XSTART_SUPER(yPrsR_Handler_PT);

  XINPUT(Counting_PT_Call) // input Call(n), in the redefined Idle
  XSYMBOL(3, TASK)
  yVarP->Super.Calls += 1;
  yVarP->Total += xSignalParams<yPDef_Int>(VarP)->Param1;
  XSYMBOL(4, CALL)
  XCALL(yGreetCall(VarP, xSignalParams<yPDef_Int>(VarP)->Param1), 0, 4)
  XSYMBOL(5, NEXTSTATE)
  XNEXTSTATE(Handler_PT_Active);

  XINPUT(Counting_PT_Reset) // input Reset
  XSYMBOL(7, TASK)
  yVarP->Total = 0;
  XSYMBOL(8, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

static YPRD_FUNCTION(yPRD_Counting_Greet) {
  YPRD_BEGIN(yVDef_Greet)
  XSYMBOL(1, OUTPUT)
  yOutputInt(ySigR_Answer, xSysD.NoReceiver, VarP, 10 * yPrdVarP->n);
  XSYMBOL(2, RETURN)
  XRETURN;
  YPRD_END
}

// The instance's record, for the procedures of Counting_PT.
static yVDef_Counting_PT *yCounting(xPrsNode VarP) { return xVarsOf<yVDef_Counting_PT>(VarP); }

static YPRD_FUNCTION(yPRD_Counting_Release) {
  YPRD_BEGIN(yVDef_Release)
  XSYMBOL(1, RPC)
  xOutput(xRemoteCall<xSignalRecord<>>(VarP, yRPCR_getLevel, ySigR_pCALL_getLevel));
  XRPC_WAIT(&ySigR_pREPLY_getLevel, Counting_Release_Reply) // the reply, inside the procedure
  yCounting(VarP)->Level = xSignalParams<yPDef_Int>(VarP)->Param1;
  XSYMBOL(3, TASK)
  yCounting(VarP)->Total += yCounting(VarP)->Level;
  XSYMBOL(4, RETURN)
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// The instance sets of the two types.

static xIdNode yConn_Plain[] = {&yRouR_P_toEnv.Id, nullptr};
YPROCESS_OF(Plain, "Plain", yBlkR_TB, Handler_PT,
            {.Connections = yConn_Plain, .MaxInstances = 1, .InitialInstances = 1})
static xIdNode yConn_Counter[] = {&yRouR_K_toEnv.Id, nullptr};
YPROCESS_OF(Counter, "Counter", yBlkR_TB, Counting_PT,
            {.Connections = yConn_Counter, .MaxInstances = 1, .InitialInstances = 1})

// ---------------------------------------------------------------------------
// Process Desk, made of the services Front and Back.
//
//   Front: start 0: nextstate Open (1); Open, input Query (2): Served :=
//     Served + 1 (3); output Answer(Level) (4); nextstate Open (5)
//   Back: start 0: nextstate Open (1); Open, input Bump (2): Level := Level
//     + 1 (3); nextstate Open (4); the call of getLevel (5): the reply with
//     Level (6); nextstate - (7)

YUNIT(Prs, Desk, ySigR_Query, ySigR_Bump, ySigR_pCALL_getLevel)
YUNIT(Srv, Front, ySigR_Query)
YSTATE(Front, Open, xInput(ySigR_Query, Front_Query))
YUNIT(Srv, Back, ySigR_Bump, ySigR_pCALL_getLevel)
YSTATE(Back, Open, xInput(ySigR_Bump, Back_Bump), xInput(ySigR_pCALL_getLevel, Back_getLevel))

static YPAD_FUNCTION(ySRV_Front);
static YPAD_FUNCTION(ySRV_Back);
static xIdNode yServices_Desk[] = {&ySrvR_Front.Id, &ySrvR_Back.Id, nullptr};
static xIdNode yConn_Desk[] = {&yRouR_D_toEnv.Id, nullptr};
YPROCESS(Desk, "Desk", yBlkR_TB, yVDef_Desk, nullptr, nullptr,
         {.Connections = yConn_Desk,
          .MaxInstances = 1,
          .InitialInstances = 1,
          .Services = yServices_Desk})
static std::array yVars_Desk = {
    YVARIABLE(yPrsR_Desk, "Level", yVDef_Desk, Level, xSrtR_SDL_Integer)};
YSERVICE(Front, "Front", yPrsR_Desk, yVDef_Front, ySRV_Front, YSTATES(yStaR_Front_Open),
         {.Connections = yConn_Desk})
static std::array yVars_Front = {
    YVARIABLE(ySrvR_Front, "Served", yVDef_Front, Served, xSrtR_SDL_Integer)};
YSERVICE(Back, "Back", yPrsR_Desk, yVDef_Back, ySRV_Back, YSTATES(yStaR_Back_Open),
         {.Connections = yConn_Desk})

static YPAD_FUNCTION(ySRV_Front) {
  YSRV_BEGIN(yVDef_Front)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(Front_Open);

  XINPUT(Front_Query) // input Query
  XSYMBOL(3, TASK)
  yVarP->Served += 1;
  XSYMBOL(4, OUTPUT)
  yOutputInt(ySigR_Answer, xSysD.NoReceiver, VarP, xVarsOf<yVDef_Desk>(VarP)->Level);
  XSYMBOL(5, NEXTSTATE)
  XNEXTSTATE(Front_Open);
  YSRV_END
}

static YPAD_FUNCTION(ySRV_Back) {
  YSRV_BEGIN(yVDef_Back)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(Back_Open);

  XINPUT(Back_Bump) // input Bump
  XSYMBOL(3, TASK)
  xVarsOf<yVDef_Desk>(VarP)->Level += 1;
  XSYMBOL(4, NEXTSTATE)
  XNEXTSTATE(Back_Open);

  XENTRY(Back_getLevel, PCALL_INPUT) // the call of getLevel
  XSYMBOL(6, PREPLY_OUTPUT)
  yOutputInt(ySigR_pREPLY_getLevel, VarP->Sender, VarP, xVarsOf<yVDef_Desk>(VarP)->Level);
  XSYMBOL(7, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->ActiveSrv->State);
  YSRV_END
}

// ---------------------------------------------------------------------------
// The system's initialiser: the descriptors in declaration order, each after
// its parent, then the initial instances.

void yInit() {
  static bool Done = false;
  if (Done) return;
  Done = true;
  xRegister(ySysR_Types, yChaR_C_toB, yChaR_C_toEnv, ySignal_Call, ySignal_Clear, ySignal_Poll,
            ySignal_Reset, ySignal_Query, ySignal_Bump, ySignal_Answer, ySignal_Cleared,
            ySignal_Count, ySignal_pCALL_getLevel, ySignal_pREPLY_getLevel, yRPCR_getLevel,
            yBlkR_TB, yRouR_P_toPlain, yRouR_P_toEnv, yRouR_K_toCounter, yRouR_K_toEnv,
            yRouR_D_toDesk, yRouR_D_toEnv);
  xRegister(yPrsR_Base_PT, yVars_Base_PT, yPrdR_Note);
  xRegister(yPrsR_Handler_PT, yStaR_Handler_PT_Idle, yStaR_Handler_PT_Active, yVars_Handler_PT,
            yPrdR_Greet, yPars_Greet, yPrdR_Release);
  xRegister(yPrsR_Counting_PT, yStaR_Counting_PT_Idle, yVars_Counting_PT, yPrdR_Counting_Greet,
            yPrdR_Counting_Release);
  xRegister(yPrsR_Plain, ySigR_Plain, yPrsR_Counter, ySigR_Counter);
  xRegister(yPrsR_Desk, ySigR_Desk, yVars_Desk, ySrvR_Front, yStaR_Front_Open, yVars_Front,
            ySrvR_Back, yStaR_Back_Open);
  xInsertExportedPrd(&yRPCExp_getLevel_Desk, &yRPCR_getLevel);

  struct {
    xPrsIdNode Set;
    xSignalIdNode StartUp;
    SDL_Integer Id;
  } Initial[] = {{&yPrsR_Plain, &ySigR_Plain, 1},
                 {&yPrsR_Counter, &ySigR_Counter, 2},
                 {&yPrsR_Desk, &ySigR_Desk, 0}};
  for (auto &I : Initial) {
    xSignalNode S = xGetSignal(I.StartUp, xSysD.NullPId, xSysD.NullPId);
    if (I.StartUp->SigSize >= sizeof(yPDef_Int)) reinterpret_cast<yPDef_Int *>(S)->Param1 = I.Id;
    SDL_Create(S, I.Set, 1);
  }
}
