// The demonstration system Demo (see demo_system.h).
#include "tests/demo/demo_system.h"

#include "kernel/krntime.h"

// ---------------------------------------------------------------------------
// Descriptors: system, channel, block, routes.

xSystemIdStruct ySysR_Demo = {.Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "Demo"}};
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
                                .SignalSet = ySet_C_toB, .ToId = yTo_C_toB, .Reverse = &yChaR_C_toEnv};
xChannelIdStruct yChaR_C_toEnv = {.Id = {.EC = xChannelEC, .Parent = &ySysR_Demo.Id, .Name = "C"},
                                  .SignalSet = ySet_C_toEnv, .ToId = yTo_C_toEnv,
                                  .Reverse = &yChaR_C_toB};

#define ROUTE(Var, Text, Set, To, Rev)                                                          \
  xChannelIdStruct Var = {.Id = {.EC = xSignalrouteEC, .Parent = &yBlkR_B.Id, .Name = Text},      \
                          .SignalSet = Set,                                                      \
                          .ToId = To,                                                            \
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

// The environment's connections: the direction of C toward the system, and
// room for the channels that may be added at run time.
static xIdNode yEnvConnections[32] = {&yChaR_C_toB.Id};
xIdNode *xEnvConnections = yEnvConnections;

// ---------------------------------------------------------------------------
// Signals.

static xSignalNode yAvail_Int[8], yAvail_T, yAvail_StartUp[4];

#define SIGNAL(Var, Class, ParentNode, Text, Size, Avail)                                      \
  xSignalIdStruct Var = {.Id = {.EC = Class, .Parent = ParentNode, .Name = Text},                 \
                         .SigSize = Size,                                                        \
                         .AvailSignalList = Avail};
SIGNAL(ySigR_Ping, xSignalEC, &ySysR_Demo.Id, "Ping", sizeof(yPDef_Int), &yAvail_Int[0])
SIGNAL(ySigR_Pong, xSignalEC, &ySysR_Demo.Id, "Pong", sizeof(yPDef_Int), &yAvail_Int[1])
SIGNAL(ySigR_Go, xSignalEC, &ySysR_Demo.Id, "Go", sizeof(yPDef_Int), &yAvail_Int[2])
SIGNAL(ySigR_Urgent, xSignalEC, &ySysR_Demo.Id, "Urgent", sizeof(xSignalStruct), nullptr)
SIGNAL(ySigR_Serve, xSignalEC, &ySysR_Demo.Id, "Serve", sizeof(yPDef_Int), &yAvail_Int[3])
SIGNAL(ySigR_Report, xSignalEC, &ySysR_Demo.Id, "Report", sizeof(yPDef_Int), &yAvail_Int[4])
SIGNAL(ySigR_Job, xSignalEC, &yBlkR_B.Id, "Job", sizeof(yPDef_Int), &yAvail_Int[5])
SIGNAL(ySigR_Ack, xSignalEC, &yBlkR_B.Id, "Ack", sizeof(xSignalStruct), nullptr)
SIGNAL(ySigR_Done, xSignalEC, &yBlkR_B.Id, "Done", sizeof(yPDef_Int), &yAvail_Int[6])
SIGNAL(ySigR_Ball, xSignalEC, &yBlkR_B.Id, "Ball", sizeof(yPDef_Int), &yAvail_Int[7])
SIGNAL(ySigR_pCALL_getCount, xRPCSignalEC, &ySysR_Demo.Id, "pCALL_getCount", sizeof(xSignalStruct),
       nullptr)
SIGNAL(ySigR_pREPLY_getCount, xRPCSignalEC, &ySysR_Demo.Id, "pREPLY_getCount", sizeof(yPDef_Int),
       &yAvail_StartUp[3])
SIGNAL(ySigR_Game, xStartupSignalEC, &yPrsR_Game.Id, "Game", sizeof(xSignalStruct), &yAvail_StartUp[0])
SIGNAL(ySigR_Worker, xStartupSignalEC, &yPrsR_Worker.Id, "Worker", sizeof(yPDef_Int),
       &yAvail_StartUp[1])
SIGNAL(ySigR_Left, xStartupSignalEC, &yPrsR_Left.Id, "Left", sizeof(xSignalStruct), &yAvail_StartUp[2])
SIGNAL(ySigR_Right, xStartupSignalEC, &yPrsR_Right.Id, "Right", sizeof(xSignalStruct),
       &yAvail_StartUp[2])
#undef SIGNAL

static int yEq_T(xSignalNode A, xSignalNode B) {
  return reinterpret_cast<yPDef_T *>(A)->Param1 == reinterpret_cast<yPDef_T *>(B)->Param1;
}
xSignalIdStruct ySigR_T = {.Id = {.EC = xTimerEC, .Parent = &yPrsR_Worker.Id, .Name = "T"},
                           .SigSize = sizeof(yPDef_T),
                           .AvailSignalList = &yAvail_T,
                           .Equal_Timer = yEq_T};

// The remote procedure getCount, exported by Game.
xRemotePrdIdStruct yRPCR_getCount = {
    .Id = {.EC = xRemoteProcedureEC, .Parent = &ySysR_Demo.Id, .Name = "getCount"}};
static xRemotePrdListStruct yRPCExp_getCount_Game = {.Exporter = &yPrsR_Game};

// ---------------------------------------------------------------------------
// Process Game.

static YPAD_FUNCTION(yPAD_Game);
static const char *yRef_Game(int Symbol, int *Kind);

static xSignalIdNode ySigList_Game[] = {&ySigR_Ping, &ySigR_Urgent, &ySigR_Go, &ySigR_Done,
                                        &ySigR_pCALL_getCount, nullptr};

static int yEnab_Game_Idle(xSignalIdNode Sig, xPrsNode VarP) {
  (void)Sig;
  return reinterpret_cast<yVDef_Game *>(VarP)->Enabled ? xActionInput : xActionSave;
}

static void yCont_Game_Armed(xPrsNode VarP, int *Prio, xIdNode *Owner, int *RestartAddress) {
  *RestartAddress = 0;
  if (reinterpret_cast<yVDef_Game *>(VarP)->Enabled) {
    *Prio = 1;
    *Owner = &yPrsR_Game.Id;
    *RestartAddress = 21;
  }
}

//                                       Ping Urgent Go Done pCALL other
static const unsigned char yAct_Game_Idle[] = {4, 5, 1, 0, 1, 0};
static const int32_t yRA_Game_Idle[] = {3, 9, 12, 0, 25, 0};
static const unsigned char yAct_Game_Busy[] = {2, 0, 2, 1, 1, 0};
static const int32_t yRA_Game_Busy[] = {0, 0, 0, 17, 25, 0};
static const unsigned char yAct_Game_Armed[] = {2, 0, 0, 0, 1, 0};
static const int32_t yRA_Game_Armed[] = {0, 0, 0, 0, 25, 0};
static int32_t yCov_Game_Idle[6], yCov_Game_Busy[6], yCov_Game_Armed[6];

static xStateIdStruct yStaR_Game_Idle = {
    .Id = {.EC = xStateEC, .Parent = &yPrsR_Game.Id, .Name = "Idle"},
    .StateNumber = Game_Idle, .SignalHandlArray = yAct_Game_Idle, .InputRef = yRA_Game_Idle,
    .EnablCond = yEnab_Game_Idle, .StateProperties = xStateHasEnablOrCont | xStateHasPriorityInput,
    .CoverageArray = yCov_Game_Idle};
static xStateIdStruct yStaR_Game_Busy = {
    .Id = {.EC = xStateEC, .Parent = &yPrsR_Game.Id, .Name = "Busy"},
    .StateNumber = Game_Busy, .SignalHandlArray = yAct_Game_Busy, .InputRef = yRA_Game_Busy,
    .CoverageArray = yCov_Game_Busy};
static xStateIdStruct yStaR_Game_Armed = {
    .Id = {.EC = xStateEC, .Parent = &yPrsR_Game.Id, .Name = "Armed"},
    .StateNumber = Game_Armed, .SignalHandlArray = yAct_Game_Armed, .InputRef = yRA_Game_Armed,
    .ContSig = yCont_Game_Armed, .StateProperties = xStateHasEnablOrCont,
    .CoverageArray = yCov_Game_Armed};
static xStateIdNode yStates_Game[] = {&xStartStateIdRec, &yStaR_Game_Idle, &yStaR_Game_Busy,
                                      &yStaR_Game_Armed};

static xIdNode yConn_Game[] = {&yRouR_G_toEnv.Id, &yRouR_W_toWorker.Id, nullptr};
static xPrsNode yActive_Game, yAvail_Game;
static int32_t yCov_Game[28];

xPrsIdStruct yPrsR_Game = {.Id = {.EC = xProcessEC, .Parent = &yBlkR_B.Id, .Name = "Game"},
                           .StateList = yStates_Game,
                           .SignalSet = ySigList_Game,
                           .ToId = yConn_Game,
                           .MaxNoOfInst = 1,
                           .NoOfStaticInst = 1,
                           .ActivePrsList = &yActive_Game,
                           .VarSize = sizeof(yVDef_Game),
                           .AvailPrsList = &yAvail_Game,
                           .yRef = yRef_Game,
                           .MaxSymbolNumber = 27,
                           .SignalSetLength = 5,
                           .CoverageArray = yCov_Game,
                           .PAD_Function = yPAD_Game};

static void yOutputInt(xSignalIdNode Sig, SDL_PId To, xPrsNode VarP, SDL_Integer Value) {
  auto *S = xGetSignalOf<yPDef_Int>(Sig, To, VarP->Self);
  S->Param1 = Value;
  SDL_Output(&S->Head, nullptr);
}

static YPAD_FUNCTION(yPAD_Game) {
  YPAD_BEGIN(yVDef_Game)
  XSYMBOL(1)
  yVarP->Count = 0;
  yVarP->Enabled = SDL_True;
  XSYMBOL(2)
  XNEXTSTATE(Game_Idle);

  XINPUT(3) // input Ping(n), provided Enabled
  XSYMBOL(4)
  yVarP->Count += xSignalParams<yPDef_Int>(VarP)->Param1;
  XSYMBOL(5)
  yOutputInt(&ySigR_Pong, xSysD.NoReceiver, VarP, yVarP->Count);
  XSYMBOL(6)
  if (yVarP->Count >= 10) {
    XSYMBOL(7)
    XNEXTSTATE(Game_Armed);
  } else {
    XSYMBOL(8)
    XNEXTSTATE(Game_Idle);
  }

  XINPUT(9) // priority input Urgent
  XSYMBOL(10)
  yVarP->Enabled = !yVarP->Enabled;
  XSYMBOL(11)
  XNEXTSTATE(Game_Idle);

  XINPUT(12) // input Go(n)
  XSYMBOL(13)
  {
    auto *S = xGetSignalOf<yPDef_Int>(&ySigR_Worker, xSysD.NullPId, VarP->Self);
    S->Param1 = xSignalParams<yPDef_Int>(VarP)->Param1;
    SDL_Create(&S->Head, &yPrsR_Worker, 1);
    yVarP->Helper = VarP->Offspring;
  }
  XSYMBOL(14)
  yOutputInt(&ySigR_Job, yVarP->Helper, VarP, xSignalParams<yPDef_Int>(VarP)->Param1);
  XSYMBOL(15)
  SDL_Output(xGetSignal(&ySigR_Ack, yVarP->Helper, VarP->Self), nullptr);
  XSYMBOL(16)
  XNEXTSTATE(Game_Busy);

  XINPUT(17) // input Done(r)
  XSYMBOL(18)
  yVarP->Count += xSignalParams<yPDef_Int>(VarP)->Param1;
  XSYMBOL(19)
  yOutputInt(&ySigR_Report, xSysD.NoReceiver, VarP, yVarP->Count);
  XSYMBOL(20)
  XNEXTSTATE(Game_Idle);

  XINPUT(21) // continuous signal Enabled, in Armed
  XSYMBOL(22)
  yVarP->Count = 0;
  XSYMBOL(23)
  yOutputInt(&ySigR_Report, xSysD.NoReceiver, VarP, -1);
  XSYMBOL(24)
  XNEXTSTATE(Game_Idle);

  XINPUT(25) // the call of getCount, in every state
  XSYMBOL(26)
  yOutputInt(&ySigR_pREPLY_getCount, VarP->Sender, VarP, yVarP->Count);
  XSYMBOL(27)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

// ---------------------------------------------------------------------------
// Process Worker and its procedure AwaitAck.

static YPAD_FUNCTION(yPAD_Worker);
static YPRD_FUNCTION(yPRD_AwaitAck);
static const char *yRef_Worker(int Symbol, int *Kind);
static const char *yRef_AwaitAck(int Symbol, int *Kind);

static xSignalIdNode ySigList_Worker[] = {&ySigR_Job, &ySigR_Ack, &ySigR_T, &ySigR_pREPLY_getCount,
                                          nullptr};
//                                          Job Ack T pREPLY other
static const unsigned char yAct_Worker_Working[] = {1, 2, 1, 0, 0};
static const int32_t yRA_Worker_Working[] = {4, 0, 9, 0, 0};
static int32_t yCov_Worker_Working[5];
static xStateIdStruct yStaR_Worker_Working = {
    .Id = {.EC = xStateEC, .Parent = &yPrsR_Worker.Id, .Name = "Working"},
    .StateNumber = Worker_Working, .SignalHandlArray = yAct_Worker_Working,
    .InputRef = yRA_Worker_Working, .CoverageArray = yCov_Worker_Working};
static xStateIdNode yStates_Worker[] = {&xStartStateIdRec, &yStaR_Worker_Working};

static const unsigned char yAct_AwaitAck_WaitAck[] = {2, 1, 2, 0, 0};
static const int32_t yRA_AwaitAck_WaitAck[] = {0, 2, 0, 0, 0};
static int32_t yCov_AwaitAck_WaitAck[5];
static xStateIdStruct yStaR_AwaitAck_WaitAck = {
    .Id = {.EC = xStateEC, .Parent = &yPrdR_AwaitAck.Id, .Name = "WaitAck"},
    .StateNumber = AwaitAck_WaitAck, .SignalHandlArray = yAct_AwaitAck_WaitAck,
    .InputRef = yRA_AwaitAck_WaitAck, .CoverageArray = yCov_AwaitAck_WaitAck};
static xStateIdNode yStates_AwaitAck[] = {&xStartStateIdRec, &yStaR_AwaitAck_WaitAck};
static xPrdNode yAvail_AwaitAck;
static int32_t yCov_AwaitAck[4];
xPrdIdStruct yPrdR_AwaitAck = {.Id = {.EC = xProcedureEC, .Parent = &yPrsR_Worker.Id, .Name = "AwaitAck"},
                               .StateList = yStates_AwaitAck,
                               .SignalSet = ySigList_Worker,
                               .Assoc_Function = yPRD_AwaitAck,
                               .VarSize = sizeof(yVDef_AwaitAck),
                               .AvailPrdList = &yAvail_AwaitAck,
                               .yRef = yRef_AwaitAck,
                               .MaxSymbolNumber = 3,
                               .SignalSetLength = 4,
                               .CoverageArray = yCov_AwaitAck};

static xIdNode yConn_Worker[] = {&yRouR_W_toGame.Id, nullptr};
static xPrsNode yActive_Worker, yAvail_Worker;
static int32_t yCov_Worker[13];
xPrsIdStruct yPrsR_Worker = {.Id = {.EC = xProcessEC, .Parent = &yBlkR_B.Id, .Name = "Worker"},
                             .StateList = yStates_Worker,
                             .SignalSet = ySigList_Worker,
                             .ToId = yConn_Worker,
                             .MaxNoOfInst = 2,
                             .NoOfStaticInst = 0,
                             .ActivePrsList = &yActive_Worker,
                             .VarSize = sizeof(yVDef_Worker),
                             .AvailPrsList = &yAvail_Worker,
                             .yRef = yRef_Worker,
                             .MaxSymbolNumber = 12,
                             .SignalSetLength = 4,
                             .CoverageArray = yCov_Worker,
                             .PAD_Function = yPAD_Worker};

static void ySetT(xPrsNode VarP, SDL_Integer Which, SDL_Integer Seconds) {
  auto *T = xGetSignalOf<yPDef_T>(&ySigR_T, VarP->Self, VarP->Self);
  T->Param1 = Which;
  SDL_Time Expiry = xPlus_SDL_Duration(SDL_Now(), SDL_Duration_Lit(Seconds, 0));
  SDL_Set(&Expiry, &T->Head.Sig);
}

static YPAD_FUNCTION(yPAD_Worker) {
  YPAD_BEGIN(yVDef_Worker)
  yVarP->N = xSignalParams<yPDef_Int>(VarP)->Param1;
  XSYMBOL(1)
  ySetT(VarP, 1, yVarP->N);
  XSYMBOL(2)
  ySetT(VarP, 2, 2 * yVarP->N);
  XSYMBOL(3)
  XNEXTSTATE(Worker_Working);

  XINPUT(4) // input Job(j)
  XSYMBOL(5)
  {
    auto *T = xGetSignalOf<yPDef_T>(&ySigR_T, VarP->Self, VarP->Self);
    T->Param1 = 2;
    xSignalNode R = &T->Head.Sig;
    SDL_Reset(&R);
  }
  XSYMBOL(6)
  XCALL(xGetPrd(&yPrdR_AwaitAck), 0, xReturnPoint(6))
  XSYMBOL(7)
  SDL_Output(xGetSignal(&ySigR_pCALL_getCount, xGetExportingPrs(&yRPCR_getCount, VarP), VarP->Self),
             nullptr);
  XRPC_WAIT(&ySigR_pREPLY_getCount, 12) // the reply is taken at pREPLY INPUT (12)
  yVarP->Count = xSignalParams<yPDef_Int>(VarP)->Param1;
  XSYMBOL(8)
  XNEXTSTATE(Worker_Working);

  XINPUT(9) // input T(p)
  XSYMBOL(10)
  yOutputInt(&ySigR_Done, VarP->Parent, VarP,
             xSignalParams<yPDef_T>(VarP)->Param1 + yVarP->Count);
  XSYMBOL(11)
  XSTOP;
  YPAD_END
}

static YPRD_FUNCTION(yPRD_AwaitAck) {
  YPRD_BEGIN(yVDef_AwaitAck)
  XSYMBOL(1)
  XNEXTSTATE(AwaitAck_WaitAck);

  XINPUT(2) // input Ack
  XSYMBOL(3)
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// The ping-pong pair Left and Right.

static YPAD_FUNCTION(yPAD_Left);
static YPAD_FUNCTION(yPAD_Right);
static const char *yRef_Left(int Symbol, int *Kind);
static const char *yRef_Right(int Symbol, int *Kind);

static xSignalIdNode ySigList_Left[] = {&ySigR_Serve, &ySigR_Ball, nullptr};
static const unsigned char yAct_Left_Ready[] = {1, 1, 0};
static const int32_t yRA_Left_Ready[] = {3, 6, 0};
static int32_t yCov_Left_Ready[3];
static xStateIdStruct yStaR_Left_Ready = {
    .Id = {.EC = xStateEC, .Parent = &yPrsR_Left.Id, .Name = "Ready"},
    .StateNumber = Left_Ready, .SignalHandlArray = yAct_Left_Ready, .InputRef = yRA_Left_Ready,
    .CoverageArray = yCov_Left_Ready};
static xStateIdNode yStates_Left[] = {&xStartStateIdRec, &yStaR_Left_Ready};
static xIdNode yConn_Left[] = {&yRouR_L_toEnv.Id, &yRouR_LR_toRight.Id, nullptr};
static xPrsNode yActive_Left, yAvail_Left;
static int32_t yCov_Left[13];
xPrsIdStruct yPrsR_Left = {.Id = {.EC = xProcessEC, .Parent = &yBlkR_B.Id, .Name = "Left"},
                           .StateList = yStates_Left,
                           .SignalSet = ySigList_Left,
                           .ToId = yConn_Left,
                           .MaxNoOfInst = 1,
                           .NoOfStaticInst = 1,
                           .ActivePrsList = &yActive_Left,
                           .VarSize = sizeof(yVDef_Left),
                           .AvailPrsList = &yAvail_Left,
                           .yRef = yRef_Left,
                           .MaxSymbolNumber = 12,
                           .SignalSetLength = 2,
                           .CoverageArray = yCov_Left,
                           .PAD_Function = yPAD_Left};

static xSignalIdNode ySigList_Right[] = {&ySigR_Ball, nullptr};
static const unsigned char yAct_Right_Ready[] = {1, 0};
static const int32_t yRA_Right_Ready[] = {2, 0};
static int32_t yCov_Right_Ready[2];
static xStateIdStruct yStaR_Right_Ready = {
    .Id = {.EC = xStateEC, .Parent = &yPrsR_Right.Id, .Name = "Ready"},
    .StateNumber = Right_Ready, .SignalHandlArray = yAct_Right_Ready, .InputRef = yRA_Right_Ready,
    .CoverageArray = yCov_Right_Ready};
static xStateIdNode yStates_Right[] = {&xStartStateIdRec, &yStaR_Right_Ready};
static xIdNode yConn_Right[] = {&yRouR_LR_toLeft.Id, nullptr};
static xPrsNode yActive_Right, yAvail_Right;
static int32_t yCov_Right[5];
xPrsIdStruct yPrsR_Right = {.Id = {.EC = xProcessEC, .Parent = &yBlkR_B.Id, .Name = "Right"},
                            .StateList = yStates_Right,
                            .SignalSet = ySigList_Right,
                            .ToId = yConn_Right,
                            .MaxNoOfInst = 1,
                            .NoOfStaticInst = 1,
                            .ActivePrsList = &yActive_Right,
                            .VarSize = sizeof(yVDef_Right),
                            .AvailPrsList = &yAvail_Right,
                            .yRef = yRef_Right,
                            .MaxSymbolNumber = 4,
                            .SignalSetLength = 1,
                            .CoverageArray = yCov_Right,
                            .PAD_Function = yPAD_Right};

static xIdNode yVia_LR[] = {&yRouR_LR_toRight.Id, nullptr};

static YPAD_FUNCTION(yPAD_Left) {
  YPAD_BEGIN(yVDef_Left)
  XSYMBOL(1)
  yVarP->Rallies = 0;
  XSYMBOL(2)
  XNEXTSTATE(Left_Ready);

  XINPUT(3) // input Serve(n)
  XSYMBOL(4)
  {
    auto *S = xGetSignalOf<yPDef_Int>(&ySigR_Ball, xSysD.NoReceiver, VarP->Self);
    S->Param1 = xSignalParams<yPDef_Int>(VarP)->Param1;
    SDL_Output(&S->Head, yVia_LR);
  }
  XSYMBOL(5)
  XNEXTSTATE(Left_Ready);

  XINPUT(6) // input Ball(k)
  XSYMBOL(7)
  if (xSignalParams<yPDef_Int>(VarP)->Param1 > 0) {
    XSYMBOL(8)
    yVarP->Rallies += 1;
    XSYMBOL(9)
    yOutputInt(&ySigR_Ball, VarP->Sender, VarP, xSignalParams<yPDef_Int>(VarP)->Param1 - 1);
    XSYMBOL(10)
    XNEXTSTATE(Left_Ready);
  } else {
    XSYMBOL(11)
    yOutputInt(&ySigR_Pong, xSysD.NoReceiver, VarP, yVarP->Rallies);
    XSYMBOL(12)
    XNEXTSTATE(Left_Ready);
  }
  YPAD_END
}

static YPAD_FUNCTION(yPAD_Right) {
  YPAD_BEGIN(yVDef_Right)
  XSYMBOL(1)
  XNEXTSTATE(Right_Ready);

  XINPUT(2) // input Ball(k)
  XSYMBOL(3)
  yOutputInt(&ySigR_Ball, VarP->Sender, VarP, xSignalParams<yPDef_Int>(VarP)->Param1);
  XSYMBOL(4)
  XNEXTSTATE(Right_Ready);
  YPAD_END
}

// ---------------------------------------------------------------------------
// Symbol references: kind and source line of every symbol of each unit.

// clang-format off
static const xSymbolRefEntry yRefTab_Game[] = {
    {0, 182}, {4, 183}, {20, 186}, {1, 189}, {4, 190},
    {7, 192}, {9, 194}, {20, 196}, {20, 199}, {2, 203},
    {4, 204}, {20, 206}, {1, 209}, {8, 210}, {7, 217},
    {7, 219}, {20, 221}, {1, 224}, {4, 225}, {7, 227},
    {20, 229}, {3, 232}, {4, 233}, {7, 235}, {20, 237},
    {24, 240}, {26, 241}, {27, 243}};
static const xSymbolRefEntry yRefTab_Worker[] = {
    {0, 315}, {13, 317}, {13, 319}, {20, 321}, {1, 324},
    {14, 325}, {16, 332}, {18, 334}, {20, 339}, {1, 342},
    {7, 343}, {22, 346}, {28, 337}};
static const xSymbolRefEntry yRefTab_AwaitAck[] = {
    {0, 352}, {20, 353}, {1, 356}, {23, 357}};
static const xSymbolRefEntry yRefTab_Left[] = {
    {0, 427}, {4, 428}, {20, 430}, {1, 433}, {7, 434},
    {20, 440}, {1, 443}, {9, 444}, {4, 446}, {7, 448},
    {20, 450}, {7, 453}, {20, 455}};
static const xSymbolRefEntry yRefTab_Right[] = {
    {0, 462}, {20, 463}, {1, 466}, {7, 467}, {20, 469}};
// clang-format on

#define REF_FUNCTION(Name, Table)                                                              \
  static const char *Name(int Symbol, int *Kind) {                                           \
    return xTextSymbolRef("demo_system.cpp", Table, sizeof Table / sizeof Table[0], Symbol, Kind); \
  }
REF_FUNCTION(yRef_Game, yRefTab_Game)
REF_FUNCTION(yRef_Worker, yRefTab_Worker)
REF_FUNCTION(yRef_AwaitAck, yRefTab_AwaitAck)
REF_FUNCTION(yRef_Left, yRefTab_Left)
REF_FUNCTION(yRef_Right, yRefTab_Right)
#undef REF_FUNCTION

// ---------------------------------------------------------------------------
// Data the monitor examines and assigns: the parameters of the signals, the
// formal parameter and the variables of the processes, and two structured
// sorts (a struct with an optional component, a fixed-length array) and a
// string (an Object_Identifier) that Right holds.

#include "kernel/krnpred.h"

#define VAR(Var, Class, ParentNode, Text, Sort, Place, StartUpPlace)                         \
  static xVarIdStruct Var = {.Id = {.EC = Class, .Parent = ParentNode, .Name = Text},           \
                             .TypeNode = Sort,                                                 \
                             .Offset = Place,                                                  \
                             .Offset2 = StartUpPlace};
#define PARAM(Var, Signal, Record)                                                           \
  VAR(Var, xSignalParameterEC, &Signal.Id, "Param1", &xSrtR_SDL_Integer, offsetof(Record, Param1), 0)
PARAM(yParR_Ping, ySigR_Ping, yPDef_Int)
PARAM(yParR_Pong, ySigR_Pong, yPDef_Int)
PARAM(yParR_Go, ySigR_Go, yPDef_Int)
PARAM(yParR_Serve, ySigR_Serve, yPDef_Int)
PARAM(yParR_Report, ySigR_Report, yPDef_Int)
PARAM(yParR_pREPLY_getCount, ySigR_pREPLY_getCount, yPDef_Int)
PARAM(yParR_Job, ySigR_Job, yPDef_Int)
PARAM(yParR_Done, ySigR_Done, yPDef_Int)
PARAM(yParR_Ball, ySigR_Ball, yPDef_Int)
PARAM(yParR_T, ySigR_T, yPDef_T)
#undef PARAM

xSortIdStruct ySrtR_Stats = {.Id = {.EC = xSortEC, .Parent = &ySysR_Demo.Id, .Name = "Stats"},
                             .SortSize = sizeof(yStats),
                             .SortType = xStruct};
VAR(yComR_Stats_Hits, xVariableEC, &ySrtR_Stats.Id, "Hits", &xSrtR_SDL_Integer,
    offsetof(yStats, Hits), 0)
VAR(yComR_Stats_Last, xVariableEC, &ySrtR_Stats.Id, "Last", &xSrtR_SDL_Integer,
    offsetof(yStats, Last), 0)
VAR(yComR_Stats_LastPresent, xSynthesizedVariableEC, &ySrtR_Stats.Id, "LastPresent",
    &xSrtR_SDL_Boolean, offsetof(yStats, LastPresent), 0)
xSortIdStruct ySrtR_Hist = {.Id = {.EC = xSortEC, .Parent = &ySysR_Demo.Id, .Name = "Hist"},
                            .SortSize = sizeof(SDL_Integer[3]),
                            .SortType = xCArray,
                            .CompOrFatherSort = &xSrtR_SDL_Integer,
                            .IndexSort = &xSrtR_SDL_Integer,
                            .HighValueInSubrange = 2};

VAR(yVarR_Game_Count, xVariableEC, &yPrsR_Game.Id, "Count", &xSrtR_SDL_Integer,
    offsetof(yVDef_Game, Count), 0)
VAR(yVarR_Game_Enabled, xVariableEC, &yPrsR_Game.Id, "Enabled", &xSrtR_SDL_Boolean,
    offsetof(yVDef_Game, Enabled), 0)
VAR(yVarR_Game_Helper, xVariableEC, &yPrsR_Game.Id, "Helper", &xSrtR_SDL_PId,
    offsetof(yVDef_Game, Helper), 0)
VAR(yFPaR_Worker_N, xFormalParameterEC, &yPrsR_Worker.Id, "N", &xSrtR_SDL_Integer,
    offsetof(yVDef_Worker, N), offsetof(yPDef_Int, Param1))
VAR(yVarR_Worker_Count, xVariableEC, &yPrsR_Worker.Id, "Count", &xSrtR_SDL_Integer,
    offsetof(yVDef_Worker, Count), 0)
VAR(yVarR_Left_Rallies, xVariableEC, &yPrsR_Left.Id, "Rallies", &xSrtR_SDL_Integer,
    offsetof(yVDef_Left, Rallies), 0)
VAR(yVarR_Right_St, xVariableEC, &yPrsR_Right.Id, "St", &ySrtR_Stats, offsetof(yVDef_Right, St), 0)
VAR(yVarR_Right_H, xVariableEC, &yPrsR_Right.Id, "H", &ySrtR_Hist, offsetof(yVDef_Right, H), 0)
VAR(yVarR_Right_Path, xVariableEC, &yPrsR_Right.Id, "Path", &xSrtR_SDL_Object_Identifier,
    offsetof(yVDef_Right, Path), 0)
#undef VAR

// In declaration order, each node after its parent.
static xIdNode yDataNodes[] = {
    &yParR_Ping.Id, &yParR_Pong.Id, &yParR_Go.Id, &yParR_Serve.Id, &yParR_Report.Id,
    &yParR_pREPLY_getCount.Id, &ySrtR_Stats.Id, &yComR_Stats_Hits.Id, &yComR_Stats_Last.Id,
    &yComR_Stats_LastPresent.Id, &ySrtR_Hist.Id, &yParR_Job.Id, &yParR_Done.Id, &yParR_Ball.Id,
    &yVarR_Game_Count.Id, &yVarR_Game_Enabled.Id, &yVarR_Game_Helper.Id, &yFPaR_Worker_N.Id, &yVarR_Worker_Count.Id, &yParR_T.Id, &yVarR_Left_Rallies.Id,
    &yVarR_Right_St.Id, &yVarR_Right_H.Id, &yVarR_Right_Path.Id};

// ---------------------------------------------------------------------------
// The system's initialiser.

void yInit() {
  static bool Done = false;
  if (Done) return;
  Done = true;
  xIdNode Nodes[] = {
      &ySysR_Demo.Id, &yChaR_C_toB.Id, &yChaR_C_toEnv.Id, &ySigR_Ping.Id, &ySigR_Pong.Id,
      &ySigR_Go.Id, &ySigR_Urgent.Id, &ySigR_Serve.Id, &ySigR_Report.Id,
      &ySigR_pCALL_getCount.Id, &ySigR_pREPLY_getCount.Id, &yRPCR_getCount.Id, &yBlkR_B.Id,
      &yRouR_G_toGame.Id, &yRouR_G_toEnv.Id, &yRouR_L_toLeft.Id, &yRouR_L_toEnv.Id,
      &yRouR_W_toWorker.Id, &yRouR_W_toGame.Id, &yRouR_LR_toRight.Id, &yRouR_LR_toLeft.Id,
      &ySigR_Job.Id, &ySigR_Ack.Id, &ySigR_Done.Id, &ySigR_Ball.Id,
      &yPrsR_Game.Id, &ySigR_Game.Id, &yStaR_Game_Idle.Id, &yStaR_Game_Busy.Id, &yStaR_Game_Armed.Id,
      &yPrsR_Worker.Id, &ySigR_Worker.Id, &ySigR_T.Id, &yStaR_Worker_Working.Id,
      &yPrdR_AwaitAck.Id, &yStaR_AwaitAck_WaitAck.Id,
      &yPrsR_Left.Id, &ySigR_Left.Id, &yStaR_Left_Ready.Id,
      &yPrsR_Right.Id, &ySigR_Right.Id, &yStaR_Right_Ready.Id};
  for (xIdNode N : Nodes) xInsertIdNode(N);
  for (xIdNode N : yDataNodes) xInsertIdNode(N);
  xInsertExportedPrd(&yRPCExp_getCount_Game, &yRPCR_getCount);

  xPrsIdNode Initial[] = {&yPrsR_Game, &yPrsR_Left, &yPrsR_Right};
  xSignalIdNode StartUp[] = {&ySigR_Game, &ySigR_Left, &ySigR_Right};
  for (int I = 0; I < 3; ++I)
    SDL_Create(xGetSignal(StartUp[I], xSysD.NullPId, xSysD.NullPId), Initial[I], 1);
}
