// The system Relay (see relay_system.h).
#include "tests/toolbus/relay_system.h"

#include <cstddef>

#include "kernel/krnpred.h"
#include "kernel/krntime.h"

xSystemIdStruct ySysR_Relay = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "Relay"}};
xBlockIdStruct yBlkR_RB = {.Id = {.EC = xBlockEC, .Parent = &ySysR_Relay.Id, .Name = "B"},
                           .NumberOfInst = 1};

extern xChannelIdStruct yRouR_E_toEcho, yRouR_E_toEnv, yRouR_EO_toEcho, yRouR_EO_toEnv;

// ---------------------------------------------------------------------------
// Signals and their parameters.

static xSignalNode yAvail[10];

#define SIGNAL(Var, Class, ParentNode, Text, Size, Avail)                                      \
  xSignalIdStruct Var = {.Id = {.EC = Class, .Parent = ParentNode, .Name = Text},                 \
                         .SigSize = Size,                                                        \
                         .AvailSignalList = Avail};
SIGNAL(ySigR_RPing, xSignalEC, &ySysR_Relay.Id, "Ping", sizeof(yPDef_RInt), &yAvail[0])
SIGNAL(ySigR_RPong, xSignalEC, &ySysR_Relay.Id, "Pong", sizeof(yPDef_RInt), &yAvail[1])
SIGNAL(ySigR_RText, xSignalEC, &ySysR_Relay.Id, "Text", sizeof(yPDef_RStr), &yAvail[2])
SIGNAL(ySigR_REcho, xSignalEC, &ySysR_Relay.Id, "Echo", sizeof(yPDef_RStr), &yAvail[3])
SIGNAL(ySigR_RWho, xSignalEC, &ySysR_Relay.Id, "Who", sizeof(yPDef_RPId), &yAvail[4])
SIGNAL(ySigR_RSeen, xSignalEC, &ySysR_Relay.Id, "Seen", sizeof(yPDef_RPId), &yAvail[5])
SIGNAL(ySigR_RArm, xSignalEC, &ySysR_Relay.Id, "Arm", sizeof(yPDef_RInt), &yAvail[6])
SIGNAL(ySigR_RInner, xSignalEC, &ySysR_Relay.Id, "Inner", sizeof(xSignalStruct), &yAvail[7])
SIGNAL(ySigR_REchoStart, xStartupSignalEC, &yPrsR_Echo.Id, "Echoer", sizeof(xSignalStruct), &yAvail[8])
SIGNAL(ySigR_RT, xTimerEC, &yPrsR_Echo.Id, "T", sizeof(xTimerStruct), &yAvail[9])
#undef SIGNAL

#define PARAMETER(Var, Signal, Sort, Record)                                                   \
  static xVarIdStruct Var = {.Id = {.EC = xSignalParameterEC, .Parent = &Signal.Id, .Name = "Param1"}, \
                             .TypeNode = &Sort,                                                  \
                             .Offset = offsetof(Record, Param1)};
PARAMETER(yParR_Ping, ySigR_RPing, xSrtR_SDL_Integer, yPDef_RInt)
PARAMETER(yParR_Pong, ySigR_RPong, xSrtR_SDL_Integer, yPDef_RInt)
PARAMETER(yParR_Text, ySigR_RText, xSrtR_SDL_Charstring, yPDef_RStr)
PARAMETER(yParR_Echo, ySigR_REcho, xSrtR_SDL_Charstring, yPDef_RStr)
PARAMETER(yParR_Who, ySigR_RWho, xSrtR_SDL_PId, yPDef_RPId)
PARAMETER(yParR_Seen, ySigR_RSeen, xSrtR_SDL_PId, yPDef_RPId)
PARAMETER(yParR_Arm, ySigR_RArm, xSrtR_SDL_Integer, yPDef_RInt)
#undef PARAMETER

// ---------------------------------------------------------------------------
// Channels and routes.

static xSignalIdNode ySet_L0_toB[] = {&ySigR_RPing, &ySigR_RText, &ySigR_RWho, &ySigR_RArm, nullptr};
static xSignalIdNode ySet_L0_toEnv[] = {&ySigR_RPong, &ySigR_REcho, &ySigR_RSeen, nullptr};
static xSignalIdNode ySet_O_toB[] = {&ySigR_RArm, nullptr};
static xSignalIdNode ySet_None[] = {nullptr};
static xIdNode yTo_L0_toB[] = {&yRouR_E_toEcho.Id, nullptr};
static xIdNode yTo_O_toB[] = {&yRouR_EO_toEcho.Id, nullptr};
static xIdNode yTo_Env[] = {&yEnvR_env.Id, nullptr};
xChannelIdStruct yChaR_L0_toB = {.Id = {.EC = xChannelEC, .Parent = &ySysR_Relay.Id, .Name = "L0"},
                                 .SignalSet = ySet_L0_toB, .ToId = yTo_L0_toB,
                                 .Reverse = &yChaR_L0_toEnv};
xChannelIdStruct yChaR_L0_toEnv = {.Id = {.EC = xChannelEC, .Parent = &ySysR_Relay.Id, .Name = "L0"},
                                   .SignalSet = ySet_L0_toEnv, .ToId = yTo_Env,
                                   .Reverse = &yChaR_L0_toB};
xChannelIdStruct yChaR_O_toB = {.Id = {.EC = xChannelEC, .Parent = &ySysR_Relay.Id, .Name = "O"},
                                .SignalSet = ySet_O_toB, .ToId = yTo_O_toB, .Reverse = &yChaR_O_toEnv};
xChannelIdStruct yChaR_O_toEnv = {.Id = {.EC = xChannelEC, .Parent = &ySysR_Relay.Id, .Name = "O"},
                                  .SignalSet = ySet_None, .ToId = yTo_Env, .Reverse = &yChaR_O_toB};

static xIdNode yTo_Echo[] = {&yPrsR_Echo.Id, nullptr};
static xIdNode yTo_L0Env[] = {&yChaR_L0_toEnv.Id, nullptr};
static xIdNode yTo_OEnv[] = {&yChaR_O_toEnv.Id, nullptr};
#define ROUTE(Var, Text, Set, To, Rev)                                                         \
  xChannelIdStruct Var = {.Id = {.EC = xSignalrouteEC, .Parent = &yBlkR_RB.Id, .Name = Text},     \
                          .SignalSet = Set, .ToId = To, .Reverse = &Rev};
ROUTE(yRouR_E_toEcho, "RE", ySet_L0_toB, yTo_Echo, yRouR_E_toEnv)
ROUTE(yRouR_E_toEnv, "RE", ySet_L0_toEnv, yTo_L0Env, yRouR_E_toEcho)
ROUTE(yRouR_EO_toEcho, "REO", ySet_O_toB, yTo_Echo, yRouR_EO_toEnv)
ROUTE(yRouR_EO_toEnv, "REO", ySet_None, yTo_OEnv, yRouR_EO_toEcho)
#undef ROUTE

static xIdNode yEnvConnections[32] = {&yChaR_L0_toB.Id, &yChaR_O_toB.Id};
xIdNode *xEnvConnections = yEnvConnections;

// ---------------------------------------------------------------------------
// Process Echo.

static YPAD_FUNCTION(yPAD_Echo);
static const char *yRef_Echo(int Symbol, int *Kind);
static xSignalIdNode ySigList_Echo[] = {&ySigR_RPing, &ySigR_RText, &ySigR_RWho, &ySigR_RArm,
                                        &ySigR_RT, nullptr};
//                                        Ping Text Who Arm T other
static const unsigned char yAct_Echo_Idle[] = {1, 1, 1, 1, 1, 0};
static const int32_t yRA_Echo_Idle[] = {2, 5, 8, 11, 14, 0};
static int32_t yCov_Echo_Idle[6];
static xStateIdStruct yStaR_Echo_Idle = {
    .Id = {.EC = xStateEC, .Parent = &yPrsR_Echo.Id, .Name = "Idle"},
    .StateNumber = 1, .SignalHandlArray = yAct_Echo_Idle, .InputRef = yRA_Echo_Idle,
    .CoverageArray = yCov_Echo_Idle};
static xStateIdNode yStates_Echo[] = {&xStartStateIdRec, &yStaR_Echo_Idle};
static xIdNode yConn_Echo[] = {&yRouR_E_toEnv.Id, nullptr};
static xPrsNode yActive_Echo, yAvail_Echo;
static int32_t yCov_Echo[17];
xPrsIdStruct yPrsR_Echo = {.Id = {.EC = xProcessEC, .Parent = &yBlkR_RB.Id, .Name = "Echoer"},
                           .StateList = yStates_Echo,
                           .SignalSet = ySigList_Echo,
                           .ToId = yConn_Echo,
                           .MaxNoOfInst = 1,
                           .NoOfStaticInst = 1,
                           .ActivePrsList = &yActive_Echo,
                           .VarSize = sizeof(xPrsStruct),
                           .AvailPrsList = &yAvail_Echo,
                           .yRef = yRef_Echo,
                           .MaxSymbolNumber = 16,
                           .SignalSetLength = 5,
                           .CoverageArray = yCov_Echo,
                           .PAD_Function = yPAD_Echo};

static YPAD_FUNCTION(yPAD_Echo) {
  YPAD_BEGIN(xPrsStruct)
  XSYMBOL(1)
  XNEXTSTATE(1);

  XINPUT(2) // input Ping(n)
  XSYMBOL(3)
  {
    auto *S = xGetSignalOf<yPDef_RInt>(&ySigR_RPong, VarP->Sender, VarP->Self);
    S->Param1 = xSignalParams<yPDef_RInt>(VarP)->Param1 + 1;
    SDL_Output(&S->Head, nullptr);
  }
  XSYMBOL(4)
  XNEXTSTATE(1);

  XINPUT(5) // input Text(s)
  XSYMBOL(6)
  {
    auto *S = xGetSignalOf<yPDef_RStr>(&ySigR_REcho, xSysD.NoReceiver, VarP->Self);
    // The text moves on to the output.
    S->Param1 = xSignalParams<yPDef_RStr>(VarP)->Param1;
    xSignalParams<yPDef_RStr>(VarP)->Param1 = nullptr;
    SDL_Output(&S->Head, nullptr);
  }
  XSYMBOL(7)
  XNEXTSTATE(1);

  XINPUT(8) // input Who(p)
  XSYMBOL(9)
  {
    auto *S = xGetSignalOf<yPDef_RPId>(&ySigR_RSeen, xSysD.NoReceiver, VarP->Self);
    S->Param1 = xSignalParams<yPDef_RPId>(VarP)->Param1;
    SDL_Output(&S->Head, nullptr);
  }
  XSYMBOL(10)
  XNEXTSTATE(1);

  XINPUT(11) // input Arm(n)
  XSYMBOL(12)
  {
    SDL_Time Expiry = xPlus_SDL_Duration(SDL_Now(),
                                         SDL_Duration_Lit(xSignalParams<yPDef_RInt>(VarP)->Param1, 0));
    SDL_Set(&Expiry, xGetSignal(&ySigR_RT, VarP->Self, VarP->Self));
  }
  XSYMBOL(13)
  XNEXTSTATE(1);

  XINPUT(14) // input T
  XSYMBOL(15)
  {
    auto *S = xGetSignalOf<yPDef_RInt>(&ySigR_RPong, xSysD.NoReceiver, VarP->Self);
    S->Param1 = 0;
    SDL_Output(&S->Head, nullptr);
  }
  XSYMBOL(16)
  XNEXTSTATE(1);
  YPAD_END
}

// ---------------------------------------------------------------------------
// Symbol references: kind and source line of every symbol of each unit.

// clang-format off
static const xSymbolRefEntry yRefTab_Echo[] = {
    {0, 121}, {20, 122}, {1, 125}, {7, 126}, {20, 132}, {1, 135}, {7, 136}, {20, 144}, {1, 147},
    {7, 148}, {20, 154}, {1, 157}, {13, 158}, {20, 164}, {1, 167}, {7, 168}, {20, 174}};
// clang-format on

static const char *yRef_Echo(int Symbol, int *Kind) {
  return xTextSymbolRef("relay_system.cpp", yRefTab_Echo, 17, Symbol, Kind);
}

// ---------------------------------------------------------------------------
// The system's initialiser.

void yInit() {
  static bool Done = false;
  if (Done) return;
  Done = true;
  xIdNode Nodes[] = {
      &ySysR_Relay.Id, &yChaR_L0_toB.Id, &yChaR_L0_toEnv.Id, &yChaR_O_toB.Id, &yChaR_O_toEnv.Id,
      &ySigR_RPing.Id, &yParR_Ping.Id, &ySigR_RPong.Id, &yParR_Pong.Id, &ySigR_RText.Id,
      &yParR_Text.Id, &ySigR_REcho.Id, &yParR_Echo.Id, &ySigR_RWho.Id, &yParR_Who.Id,
      &ySigR_RSeen.Id, &yParR_Seen.Id, &ySigR_RArm.Id, &yParR_Arm.Id, &ySigR_RInner.Id,
      &yBlkR_RB.Id, &yRouR_E_toEcho.Id, &yRouR_E_toEnv.Id, &yRouR_EO_toEcho.Id, &yRouR_EO_toEnv.Id,
      &yPrsR_Echo.Id, &ySigR_REchoStart.Id, &yStaR_Echo_Idle.Id, &ySigR_RT.Id};
  for (xIdNode N : Nodes) xInsertIdNode(N);
  SDL_Create(xGetSignal(&ySigR_REchoStart, xSysD.NullPId, xSysD.NullPId), &yPrsR_Echo, 1);
}
