// The demonstration system Demo (see demo_system.h), on the unit layer.
#include "tests/demo/demo_system.h"

// ---------------------------------------------------------------------------
// System, channel, block, routes.

xSystemIdStruct ySysR_Demo = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "Demo"}};
xBlockIdStruct yBlkR_B = {.Id = {.EC = xBlockEC, .Parent = &ySysR_Demo.Id, .Name = "B"},
                          .NumberOfInst = 1};
extern xSignalIdStruct ySigR_Game, ySigR_Left, ySigR_Right;
extern xChannelIdStruct yRouR_G_toGame, yRouR_G_toEnv, yRouR_L_toLeft, yRouR_L_toEnv,
    yRouR_W_toWorker, yRouR_W_toGame, yRouR_LR_toRight, yRouR_LR_toLeft;

static xSignalIdNode ySet_C_toB[] = {&ySigR_Ping, &ySigR_Go, &ySigR_Urgent, &ySigR_Serve, nullptr};
static xSignalIdNode ySet_C_toEnv[] = {&ySigR_Pong, &ySigR_Report, nullptr};
static xIdNode yTo_C_toB[] = {&yRouR_G_toGame.Id, &yRouR_L_toLeft.Id, nullptr};
static xIdNode yTo_C_toEnv[] = {&yEnvR_env.Id, nullptr};
xChannelIdStruct yChaR_C_toB = {.Id = {.EC = xChannelEC, .Parent = &ySysR_Demo.Id, .Name = "C"},
                                .SignalSet = ySet_C_toB,
                                .ToId = yTo_C_toB,
                                .Reverse = &yChaR_C_toEnv};
xChannelIdStruct yChaR_C_toEnv = {.Id = {.EC = xChannelEC, .Parent = &ySysR_Demo.Id, .Name = "C"},
                                  .SignalSet = ySet_C_toEnv,
                                  .ToId = yTo_C_toEnv,
                                  .Reverse = &yChaR_C_toB};

// Each direction of a route has lists of its own: the start-up pruning of
// the connection graph edits them in place.
#define ROUTE(Var, Text, Set, To, Rev)                                                       \
  xChannelIdStruct Var = {.Id = {.EC = xSignalrouteEC, .Parent = &yBlkR_B.Id, .Name = Text}, \
                          .SignalSet = Set,                                                  \
                          .ToId = To,                                                        \
                          .Reverse = &Rev};
static xSignalIdNode ySet_G_toGame[] = {&ySigR_Ping, &ySigR_Go, &ySigR_Urgent, nullptr};
static xSignalIdNode ySet_G_toEnv[] = {&ySigR_Pong, &ySigR_Report, nullptr};
static xSignalIdNode ySet_L_toLeft[] = {&ySigR_Serve, nullptr};
static xSignalIdNode ySet_L_toEnv[] = {&ySigR_Pong, nullptr};
static xSignalIdNode ySet_W_toWorker[] = {&ySigR_Job, &ySigR_Ack, nullptr};
static xSignalIdNode ySet_W_toGame[] = {&ySigR_Done, nullptr};
static xSignalIdNode ySet_LR_toRight[] = {&ySigR_Ball, nullptr};
static xSignalIdNode ySet_LR_toLeft[] = {&ySigR_Ball, nullptr};
static xIdNode yTo_Game[] = {&yPrsR_Game.Id, nullptr};
static xIdNode yTo_Env[] = {&yChaR_C_toEnv.Id, nullptr};
static xIdNode yTo_Left[] = {&yPrsR_Left.Id, nullptr};
static xIdNode yTo_Env2[] = {&yChaR_C_toEnv.Id, nullptr};
static xIdNode yTo_Worker[] = {&yPrsR_Worker.Id, nullptr};
static xIdNode yTo_Game2[] = {&yPrsR_Game.Id, nullptr};
static xIdNode yTo_Right[] = {&yPrsR_Right.Id, nullptr};
static xIdNode yTo_Left2[] = {&yPrsR_Left.Id, nullptr};
ROUTE(yRouR_G_toGame, "RG", ySet_G_toGame, yTo_Game, yRouR_G_toEnv)
ROUTE(yRouR_G_toEnv, "RG", ySet_G_toEnv, yTo_Env, yRouR_G_toGame)
ROUTE(yRouR_L_toLeft, "RL", ySet_L_toLeft, yTo_Left, yRouR_L_toEnv)
ROUTE(yRouR_L_toEnv, "RL", ySet_L_toEnv, yTo_Env2, yRouR_L_toLeft)
ROUTE(yRouR_W_toWorker, "RW", ySet_W_toWorker, yTo_Worker, yRouR_W_toGame)
ROUTE(yRouR_W_toGame, "RW", ySet_W_toGame, yTo_Game2, yRouR_W_toWorker)
ROUTE(yRouR_LR_toRight, "RLR", ySet_LR_toRight, yTo_Right, yRouR_LR_toLeft)
ROUTE(yRouR_LR_toLeft, "RLR", ySet_LR_toLeft, yTo_Left2, yRouR_LR_toRight)
#undef ROUTE

// The environment's connections: C toward the system, and room for channels added at run time.
static xIdNode yEnvConnections[32] = {&yChaR_C_toB.Id};
xIdNode *xEnvConnections = yEnvConnections;

// ---------------------------------------------------------------------------
// Signals, timer, remote procedure.

YSIGNAL(Ping, xSignalEC, "Ping", ySysR_Demo, yPDef_Int, xSrtR_SDL_Integer)
YSIGNAL(Pong, xSignalEC, "Pong", ySysR_Demo, yPDef_Int, xSrtR_SDL_Integer)
YSIGNAL(Go, xSignalEC, "Go", ySysR_Demo, yPDef_Int, xSrtR_SDL_Integer)
YSIGNAL(Urgent, xSignalEC, "Urgent", ySysR_Demo, xSignalRecord<>)
YSIGNAL(Serve, xSignalEC, "Serve", ySysR_Demo, yPDef_Int, xSrtR_SDL_Integer)
YSIGNAL(Report, xSignalEC, "Report", ySysR_Demo, yPDef_Int, xSrtR_SDL_Integer)
YSIGNAL(pCALL_getCount, xRPCSignalEC, "pCALL_getCount", ySysR_Demo, xSignalRecord<>)
YSIGNAL(pREPLY_getCount, xRPCSignalEC, "pREPLY_getCount", ySysR_Demo, yPDef_Int, xSrtR_SDL_Integer)
YSIGNAL(Job, xSignalEC, "Job", yBlkR_B, yPDef_Int, xSrtR_SDL_Integer)
YSIGNAL(Ack, xSignalEC, "Ack", yBlkR_B, xSignalRecord<>)
YSIGNAL(Done, xSignalEC, "Done", yBlkR_B, yPDef_Int, xSrtR_SDL_Integer)
YSIGNAL(Ball, xSignalEC, "Ball", yBlkR_B, yPDef_Int, xSrtR_SDL_Integer)
YSIGNAL(T, xTimerEC, "T", yPrsR_Worker, yPDef_T, xSrtR_SDL_Integer)
// The start-up signals: Worker's carries its formal parameter N.
YSTARTUP(Game, "Game", yPrsR_Game, xSignalRecord<>)
YSTARTUP(Worker, "Worker", yPrsR_Worker, yPDef_Int)
YSTARTUP(Left, "Left", yPrsR_Left, xSignalRecord<>)
YSTARTUP(Right, "Right", yPrsR_Right, xSignalRecord<>)
// The remote procedure getCount, exported by Game.
xRemotePrdIdStruct yRPCR_getCount = {
    .Id = {.EC = xRemoteProcedureEC, .Parent = &ySysR_Demo.Id, .Name = "getCount"}};
static xRemotePrdListStruct yRPCExp_getCount_Game = {.Exporter = &yPrsR_Game};

// Outputs a signal with one Integer parameter.
static void yOutputInt(xSignalIdStruct &Sig, SDL_PId To, xPrsNode VarP, SDL_Integer Value) {
  auto *S = xGetSignalOf<yPDef_Int>(&Sig, To, VarP->Self);
  S->Param1 = Value;
  xOutput(S);
}

// ---------------------------------------------------------------------------
// The ping-pong pair Left and Right.

YUNIT(Prs, Left, ySigR_Serve, ySigR_Ball)
YSTATE(Left, Ready, xInput(ySigR_Serve, Left_Serve), xInput(ySigR_Ball, Left_Ball))
static YPAD_FUNCTION(yPAD_Left);
static xIdNode yConn_Left[] = {&yRouR_L_toEnv.Id, &yRouR_LR_toRight.Id, nullptr};
YPROCESS(Left, "Left", yBlkR_B, yVDef_Left, yPAD_Left, YSTATES(yStaR_Left_Ready),
         {.Connections = yConn_Left, .MaxInstances = 1, .InitialInstances = 1})
static std::array yVars_Left = {
    YVARIABLE(yPrsR_Left, "Rallies", yVDef_Left, Rallies, xSrtR_SDL_Integer)};

YUNIT(Prs, Right, ySigR_Ball)
YSTATE(Right, Ready, xInput(ySigR_Ball, Right_Ball))
static YPAD_FUNCTION(yPAD_Right);
static xIdNode yConn_Right[] = {&yRouR_LR_toLeft.Id, nullptr};
YPROCESS(Right, "Right", yBlkR_B, yVDef_Right, yPAD_Right, YSTATES(yStaR_Right_Ready),
         {.Connections = yConn_Right, .MaxInstances = 1, .InitialInstances = 1})
static std::array yVars_Right = {
    YVARIABLE(yPrsR_Right, "St", yVDef_Right, St, ySrtR_Stats),
    YVARIABLE(yPrsR_Right, "H", yVDef_Right, H, ySrtR_Hist),
    YVARIABLE(yPrsR_Right, "Path", yVDef_Right, Path, xSrtR_SDL_Object_Identifier)};

// Left sends its first Ball on the route to Right.
static xIdNode yVia_LR[] = {&yRouR_LR_toRight.Id, nullptr};

// ---------------------------------------------------------------------------
// Process Game.

YUNIT(Prs, Game, ySigR_Ping, ySigR_Urgent, ySigR_Go, ySigR_Done, ySigR_pCALL_getCount)

static bool yGame_Enabled(xPrsNode VarP) { return xVarsOf<yVDef_Game>(VarP)->Enabled; }
// The call of getCount is served in every state.
inline constexpr auto yGame_Served = xItems(xInput(ySigR_pCALL_getCount, Game_getCount));

YSTATE(Game, Idle, xProvided(ySigR_Ping, yGame_Enabled, Game_Ping),
       xPriority(ySigR_Urgent, Game_Urgent), xInput(ySigR_Go, Game_Go), yGame_Served)
YSTATE(Game, Busy, xSave(ySigR_Ping), xSave(ySigR_Go), xInput(ySigR_Done, Game_Done), yGame_Served)
YSTATE(Game, Armed, xSave(ySigR_Ping), xContinuous(1, yGame_Enabled, Game_WhileEnabled),
       yGame_Served)

static YPAD_FUNCTION(yPAD_Game);
static xIdNode yConn_Game[] = {&yRouR_G_toEnv.Id, &yRouR_W_toWorker.Id, nullptr};
YPROCESS(Game, "Game", yBlkR_B, yVDef_Game, yPAD_Game,
         YSTATES(yStaR_Game_Idle, yStaR_Game_Busy, yStaR_Game_Armed),
         {.Connections = yConn_Game, .MaxInstances = 1, .InitialInstances = 1})
static std::array yVars_Game = {
    YVARIABLE(yPrsR_Game, "Count", yVDef_Game, Count, xSrtR_SDL_Integer),
    YVARIABLE(yPrsR_Game, "Enabled", yVDef_Game, Enabled, xSrtR_SDL_Boolean),
    YVARIABLE(yPrsR_Game, "Helper", yVDef_Game, Helper, xSrtR_SDL_PId)};
// Game's transitions, with their symbol numbers:
//   start 0: Count := 0, Enabled := true (1); nextstate Idle (2)
//   Idle, input Ping(n) provided Enabled (3): Count := Count + n (4);
//     output Pong(Count) (5); Count >= 10 (6)? nextstate Armed (7), else Idle (8)
//   Idle, priority input Urgent (9): Enabled := not Enabled (10); nextstate Idle (11)
//   Idle, input Go(n) (12): create Worker(n) (13); output Job(n) (14) and
//     Ack (15) to it; nextstate Busy (16)
//   Busy, saving Ping and Go, input Done(r) (17): Count := Count + r (18);
//     output Report(Count) (19); nextstate Idle (20)
//   Armed, saving Ping, continuous signal Enabled with priority 1 (21):
//     Count := 0 (22); output Report(-1) (23); nextstate Idle (24)
//   every state, the call of getCount (25): the reply with Count (26);
//     nextstate - (27)
//
// What the layer derives from these declarations (the kernel's tables, as
// tests/kernel/test_declarations.cpp reads them):
//   the signal set, in index order: Ping 0, Urgent 1, Go 2, Done 3,
//     pCALL_getCount 4; index 5 stands for any other signal
//   Idle:  actions  enabling, priority, input, discard, input, discard
//          restarts 3, 9, 12, 0, 25, 0
//          properties: an enabling condition, a priority input
//   Busy:  actions  save, discard, save, input, input, discard
//          restarts 0, 0, 0, 17, 25, 0
//   Armed: actions  save, discard, discard, discard, input, discard
//          restarts 0, 0, 0, 0, 25, 0; the continuous signal: entry 21,
//          priority 1, while Enabled
//   SignalSetLength 5 and VarSize sizeof(yVDef_Game); MaxSymbolNumber 27,
//   the kinds and lines of the symbols and the coverage counters from the
//   body's probe at start-up.
// The body writes each symbol where its code begins; its entries (XINPUT,
// XENTRY) are the constants of demo_system.h that the states name. The
// bodies of this file stand at the lines that the monitor's golden
// transcripts print as their references.
static YPAD_FUNCTION(yPAD_Game) {
  YPAD_BEGIN(yVDef_Game)
  XSYMBOL(1, TASK)
  yVarP->Count = 0;
  yVarP->Enabled = SDL_True;
  XSYMBOL(2, NEXTSTATE)
  XNEXTSTATE(Game_Idle);

  XINPUT(Game_Ping) // input Ping(n), provided Enabled
  XSYMBOL(4, TASK)
  yVarP->Count += xSignalParams<yPDef_Int>(VarP)->Param1;
  XSYMBOL(5, OUTPUT)
  yOutputInt(ySigR_Pong, xSysD.NoReceiver, VarP, yVarP->Count);
  XSYMBOL(6, DECISION)
  if (yVarP->Count >= 10) {
    XSYMBOL(7, NEXTSTATE)
    XNEXTSTATE(Game_Armed);
  } else {
    XSYMBOL(8, NEXTSTATE)
    XNEXTSTATE(Game_Idle);
  }

  XENTRY(Game_Urgent, PRIORITYINPUT) // priority input Urgent
  XSYMBOL(10, TASK)
  yVarP->Enabled = !yVarP->Enabled;
  XSYMBOL(11, NEXTSTATE)
  XNEXTSTATE(Game_Idle);

  XINPUT(Game_Go) // input Go(n)
  XSYMBOL(13, CREATE)
  {
    auto *S = xGetSignalOf<yPDef_Int>(&ySigR_Worker, xSysD.NullPId, VarP->Self);
    S->Param1 = xSignalParams<yPDef_Int>(VarP)->Param1;
    SDL_Create(&S->Head, &yPrsR_Worker, 1);
    yVarP->Helper = VarP->Offspring;
  }
  XSYMBOL(14, OUTPUT)
  yOutputInt(ySigR_Job, yVarP->Helper, VarP, xSignalParams<yPDef_Int>(VarP)->Param1);
  XSYMBOL(15, OUTPUT)
  xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_Ack, yVarP->Helper, VarP->Self));
  XSYMBOL(16, NEXTSTATE)
  XNEXTSTATE(Game_Busy);

  XINPUT(Game_Done) // input Done(r)
  XSYMBOL(18, TASK)
  yVarP->Count += xSignalParams<yPDef_Int>(VarP)->Param1;
  XSYMBOL(19, OUTPUT)
  yOutputInt(ySigR_Report, xSysD.NoReceiver, VarP, yVarP->Count);
  XSYMBOL(20, NEXTSTATE)
  XNEXTSTATE(Game_Idle);

  XENTRY(Game_WhileEnabled, CONTINUOUSSIGNAL) // continuous signal Enabled, in Armed
  XSYMBOL(22, TASK)
  yVarP->Count = 0;
  XSYMBOL(23, OUTPUT)
  yOutputInt(ySigR_Report, xSysD.NoReceiver, VarP, -1);
  XSYMBOL(24, NEXTSTATE)
  XNEXTSTATE(Game_Idle);

  XENTRY(Game_getCount, PCALL_INPUT) // the call of getCount, in every state
  XSYMBOL(26, PREPLY_OUTPUT)
  yOutputInt(ySigR_pREPLY_getCount, VarP->Sender, VarP, yVarP->Count);
  XSYMBOL(27, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

// ---------------------------------------------------------------------------
// Process Worker and its procedure AwaitAck.

YUNIT(Prs, Worker, ySigR_Job, ySigR_Ack, ySigR_T, ySigR_pREPLY_getCount)
YSTATE(Worker, Working, xInput(ySigR_Job, Worker_Job), xSave(ySigR_Ack), xInput(ySigR_T, Worker_T))

// AwaitAck waits in a state of its own, in Worker's signal set.
YUNIT_IN(AwaitAck, Worker)
YSTATE(AwaitAck, WaitAck, xSave(ySigR_Job), xInput(ySigR_Ack, AwaitAck_Ack), xSave(ySigR_T))
static YPRD_FUNCTION(yPRD_AwaitAck);
YPROCEDURE_STATES(AwaitAck, "AwaitAck", yPrsR_Worker, yVDef_AwaitAck, yPRD_AwaitAck,
                  YSTATES(yStaR_AwaitAck_WaitAck), {})

static YPAD_FUNCTION(yPAD_Worker);
static xIdNode yConn_Worker[] = {&yRouR_W_toGame.Id, nullptr};
YPROCESS(Worker, "Worker", yBlkR_B, yVDef_Worker, yPAD_Worker, YSTATES(yStaR_Worker_Working),
         {.Connections = yConn_Worker, .MaxInstances = 2, .InitialInstances = 0})
static std::array yVars_Worker = {
    YFORMAL(yPrsR_Worker, "N", yVDef_Worker, N, xSrtR_SDL_Integer, yPDef_Int, Param1),
    YVARIABLE(yPrsR_Worker, "Count", yVDef_Worker, Count, xSrtR_SDL_Integer)};

// SET of T(Which) to Now + Seconds.
static void ySetT(xPrsNode VarP, SDL_Integer Which, SDL_Integer Seconds) {
  auto *T = xTimerOf<yPDef_T>(VarP, ySigR_T);
  T->Param1 = Which;
  xSetTimer(T, SDL_Duration_Lit(Seconds, 0));
}

// Worker's transitions, with their symbol numbers:
//   start 0: set T(1) to N (1) and T(2) to 2 * N (2); nextstate Working (3)
//   Working, saving Ack, input Job(j) (4): reset T(2) (5); call AwaitAck
//     (6); call getCount (7), whose reply (12) sets Count; nextstate Working (8)
//   Working, input T(p) (9): output Done(p + Count) to the parent (10); stop (11)
// AwaitAck's: start 0: nextstate WaitAck (1); WaitAck, saving Job and T,
//   input Ack (2): return (3)
//
// The tables derived for Worker: the signal set Job 0, Ack 1, T 2,
//   pREPLY_getCount 3 (4: any other signal)
//   Working: actions input, save, input, discard, discard
//            restarts 4, 0, 9, 0, 0
// and for AwaitAck, in Worker's signal set:
//   WaitAck: actions save, input, save, discard, discard
//            restarts 0, 2, 0, 0, 0
// While AwaitAck waits in WaitAck, the procedure's state governs the
// instance: Job and T are saved and stay in the port until it returns.
// The reply of getCount is in no state table: the wait of the remote call
// takes it, and the transition goes on at the PREPLY_INPUT symbol 12 that
// XRPC_WAIT declares.
// The formal parameter N comes from the start-up signal Worker(n): the
// start transition moves it into the instance (YFORMAL names its field in
// both records). The timer T has a parameter, so SET and RESET name one
// timer each (T(1), T(2)), and the kernel tells timers apart by their
// parameters (xTimerParametersEqual, derived because the record has one).
// What the instance and AwaitAck's frame own is released through their
// descriptors when the procedure returns and when the instance stops; a
// recycled frame or instance comes cleared.
// A call (XCALL) resumes behind itself, at a restart address of its own
// that still names the CALL symbol; a stop inside the callee leaves the
// caller there. The remote call's symbol (RPC, 7) outputs the call signal;
// XRPC_WAIT ends the transition until the reply.
// Worker's instance set is bounded (MaxInstances 2): a third create is
// refused and reported, and Offspring is null.
// The output of Done goes to the parent by its PId; a route (RW) must carry
// it, or the output is reported as having no path.
// SDL_Create takes the start-up record whose parameters the creator set.
// Stop releases the timers the instance still has.
static YPAD_FUNCTION(yPAD_Worker) {
  YPAD_BEGIN(yVDef_Worker)
  // N, the formal parameter, comes from the start-up signal.
  XSYMBOL(1, SET)
  ySetT(VarP, 1, yVarP->N);
  XSYMBOL(2, SET)
  ySetT(VarP, 2, 2 * yVarP->N);
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(Worker_Working);

  XINPUT(Worker_Job) // input Job(j)
  XSYMBOL(5, RESET)
  {
    auto *T = xTimerOf<yPDef_T>(VarP, ySigR_T);
    T->Param1 = 2;
    xResetTimer(T);
  }
  // the timer T(2) is reset; AwaitAck waits for Ack
  XSYMBOL(6, CALL)
  XCALL(xGetPrdOf<yVDef_AwaitAck>(&yPrdR_AwaitAck), 0, 6)
  XSYMBOL(7, RPC)
  xOutput(xRemoteCall<xSignalRecord<>>(VarP, yRPCR_getCount, ySigR_pCALL_getCount));
  // the call of getCount waits for its reply
  XRPC_WAIT(&ySigR_pREPLY_getCount, Worker_Reply) // the reply is taken at pREPLY INPUT (12)
  yVarP->Count = xSignalParams<yPDef_Int>(VarP)->Param1;
  XSYMBOL(8, NEXTSTATE)
  XNEXTSTATE(Worker_Working);

  XINPUT(Worker_T) // input T(p)
  XSYMBOL(10, OUTPUT)
  // Done carries the timer's parameter plus the jobs counted.
  yOutputInt(ySigR_Done, VarP->Parent, VarP, xSignalParams<yPDef_T>(VarP)->Param1 + yVarP->Count);
  XSYMBOL(11, STOP)
  XSTOP;
  YPAD_END
}

static YPRD_FUNCTION(yPRD_AwaitAck) {
  YPRD_BEGIN(yVDef_AwaitAck)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(AwaitAck_WaitAck);

  XINPUT(AwaitAck_Ack) // input Ack
  XSYMBOL(3, RETURN)
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// The data Right holds: a struct with an optional component, a fixed-length
// array and a string (an Object_Identifier), for the monitor's tests.
xSortIdStruct ySrtR_Stats = {.Id = {.EC = xSortEC, .Parent = &ySysR_Demo.Id, .Name = "Stats"},
                             .SortSize = sizeof(yStats),
                             .SortType = xStruct};
// The components of Stats, in their declaration order.
static std::array yComp_Stats = {YCOMPONENT(ySrtR_Stats, "Hits", yStats, Hits, xSrtR_SDL_Integer),
                                 YCOMPONENT(ySrtR_Stats, "Last", yStats, Last, xSrtR_SDL_Integer),
                                 YPRESENT(ySrtR_Stats, "LastPresent", yStats, LastPresent)};
xSortIdStruct ySrtR_Hist = {.Id = {.EC = xSortEC, .Parent = &ySysR_Demo.Id, .Name = "Hist"},
                            .SortSize = sizeof(SDL_Integer[3]),
                            .SortType = xCArray,
                            .CompOrFatherSort = &xSrtR_SDL_Integer,
                            .IndexSort = &xSrtR_SDL_Integer,
                            .HighValueInSubrange = 2};

// ---------------------------------------------------------------------------
// The system's initialiser: the descriptors in declaration order, each after
// its parent, then the initial instances.

void yInit() {
  static bool Done = false;
  if (Done) return;
  Done = true;
  xRegister(ySysR_Demo, yChaR_C_toB, yChaR_C_toEnv, ySignal_Ping, ySignal_Pong, ySignal_Go,
            ySignal_Urgent, ySignal_Serve, ySignal_Report, ySignal_pCALL_getCount,
            ySignal_pREPLY_getCount, yRPCR_getCount, yBlkR_B, yRouR_G_toGame, yRouR_G_toEnv,
            yRouR_L_toLeft, yRouR_L_toEnv, yRouR_W_toWorker, yRouR_W_toGame, yRouR_LR_toRight,
            yRouR_LR_toLeft, ySignal_Job, ySignal_Ack, ySignal_Done, ySignal_Ball);
  // Each process type with its signal set, states, procedures and variables.
  xRegister(yPrsR_Game, ySigR_Game, yStaR_Game_Idle, yStaR_Game_Busy, yStaR_Game_Armed, yVars_Game);
  xRegister(yPrsR_Worker, ySigR_Worker, ySignal_T, yStaR_Worker_Working, yPrdR_AwaitAck,
            yStaR_AwaitAck_WaitAck, yVars_Worker);
  xRegister(yPrsR_Left, ySigR_Left, yStaR_Left_Ready, yVars_Left);
  xRegister(yPrsR_Right, ySigR_Right, yStaR_Right_Ready, ySrtR_Stats, yComp_Stats, ySrtR_Hist,
            yVars_Right);
  xInsertExportedPrd(&yRPCExp_getCount_Game, &yRPCR_getCount);

  xPrsIdNode Initial[] = {&yPrsR_Game, &yPrsR_Left, &yPrsR_Right};
  xSignalIdNode StartUp[] = {&ySigR_Game, &ySigR_Left, &ySigR_Right};
  for (int I = 0; I < 3; ++I)
    SDL_Create(xGetSignal(StartUp[I], xSysD.NullPId, xSysD.NullPId), Initial[I], 1);
}

// Left's transitions, with their symbol numbers:
//   start 0: Rallies := 0 (1); nextstate Ready (2)
//   Ready, input Serve(n) (3): output Ball(n) via RLR (4); nextstate Ready (5)
//   Ready, input Ball(k) (6): k > 0 (7)? Rallies := Rallies + 1 (8);
//     output Ball(k - 1) to the sender (9); nextstate Ready (10)
//     else output Pong(Rallies) (11); nextstate Ready (12)
// Right's: start 0: nextstate Ready (1); Ready, input Ball(k) (2): output
//   Ball(k) to the sender (3); nextstate Ready (4)
//
// Left sends its first Ball along the route RLR (a via list); every other
// output finds its receiver by routing or goes to a PId. Right keeps data
// for the monitor's tests: St, a struct with an optional component (its
// Present flag is a synthesized variable, YPRESENT), H, an array of three
// integers, and Path, an Object_Identifier string; their descriptors
// follow the bodies (Stats and Hist).
// Neither pair member has a variable the other reads: they talk by Ball
// alone, whose parameter counts the rallies down.
// Both bodies begin with YPAD_BEGIN, whose case 0 is the START symbol, and
// end with YPAD_END, whose default answers the probe with the count.
static YPAD_FUNCTION(yPAD_Left) {
  YPAD_BEGIN(yVDef_Left)
  XSYMBOL(1, TASK)
  yVarP->Rallies = 0;
  XSYMBOL(2, NEXTSTATE)
  XNEXTSTATE(Left_Ready);

  XINPUT(Left_Serve) // input Serve(n)
  XSYMBOL(4, OUTPUT)
  {
    auto *S = xGetSignalOf<yPDef_Int>(&ySigR_Ball, xSysD.NoReceiver, VarP->Self);
    S->Param1 = xSignalParams<yPDef_Int>(VarP)->Param1;
    xOutput(S, yVia_LR);
  }
  XSYMBOL(5, NEXTSTATE)
  XNEXTSTATE(Left_Ready);

  XINPUT(Left_Ball) // input Ball(k)
  XSYMBOL(7, DECISION)
  if (xSignalParams<yPDef_Int>(VarP)->Param1 > 0) {
    XSYMBOL(8, TASK)
    yVarP->Rallies += 1;
    XSYMBOL(9, OUTPUT)
    yOutputInt(ySigR_Ball, VarP->Sender, VarP, xSignalParams<yPDef_Int>(VarP)->Param1 - 1);
    XSYMBOL(10, NEXTSTATE)
    XNEXTSTATE(Left_Ready);
  } else {
    XSYMBOL(11, OUTPUT)
    yOutputInt(ySigR_Pong, xSysD.NoReceiver, VarP, yVarP->Rallies);
    XSYMBOL(12, NEXTSTATE)
    XNEXTSTATE(Left_Ready);
  }
  YPAD_END
}

static YPAD_FUNCTION(yPAD_Right) {
  YPAD_BEGIN(yVDef_Right)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(Right_Ready);

  XINPUT(Right_Ball) // input Ball(k)
  XSYMBOL(3, OUTPUT)
  yOutputInt(ySigR_Ball, VarP->Sender, VarP, xSignalParams<yPDef_Int>(VarP)->Param1);
  XSYMBOL(4, NEXTSTATE)
  XNEXTSTATE(Right_Ready);
  YPAD_END
}
