// The system Relay (see relay_system.h).
#include "tests/toolbus/relay_system.h"

#include <cstddef>

#include "kernel/krnpred.h"
#include "kernel/krntime.h"

// Sets up the static tables that describe one SDL system to the kernel, and the body that runs its
// only process. The nodes refer to each other by address: a signal from the environment enters by
// channel L0 or O, passes the route RE or REO and reaches Echoer, whose answers leave by RE and
// L0. The body handles one input per transition and returns to Idle each time. yInit must run
// before the system is used: it registers the nodes and then creates the instance.
xSystemIdStruct ySysR_Relay = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "Relay"}};
xBlockIdStruct yBlkR_RB = {.Id = {.EC = xBlockEC, .Parent = &ySysR_Relay.Id, .Name = "B"},
                           .NumberOfInst = 1};

// Declared ahead because the two groups of tables point at each other: the channels' ToId lists
// name the routes, and the routes' lists name the channels.
extern xChannelIdStruct yRouR_E_toEcho, yRouR_E_toEnv, yRouR_EO_toEcho, yRouR_EO_toEnv;

// ---------------------------------------------------------------------------
// The sort Point.

#define YPACKAGE ySysR_Relay
YSTRUCT_DECL(yRPoint)
#define YT yRPoint
static xVarIdStruct yComp_yRPoint[] = {YF(x, xSrtR_SDL_Integer), YF(y, xSrtR_SDL_Integer),
                                       YO(z, xSrtR_SDL_Integer)};
YCOMPOSITE(yRPoint, "Point", xStruct, nullptr)
YSTRUCT_FUNCS(yRPoint)
#undef YT
#undef YPACKAGE

// ---------------------------------------------------------------------------
// Signals and their parameters.

YSIGNAL(RPing, xSignalEC, "Ping", ySysR_Relay, yPDef_RInt, xSrtR_SDL_Integer)
YSIGNAL(RPong, xSignalEC, "Pong", ySysR_Relay, yPDef_RInt, xSrtR_SDL_Integer)
YSIGNAL(RText, xSignalEC, "Text", ySysR_Relay, yPDef_RStr, xSrtR_SDL_Charstring)
YSIGNAL(REcho, xSignalEC, "Echo", ySysR_Relay, yPDef_RStr, xSrtR_SDL_Charstring)
YSIGNAL(RWho, xSignalEC, "Who", ySysR_Relay, yPDef_RPId, xSrtR_SDL_PId)
YSIGNAL(RSeen, xSignalEC, "Seen", ySysR_Relay, yPDef_RPId, xSrtR_SDL_PId)
YSIGNAL(RArm, xSignalEC, "Arm", ySysR_Relay, yPDef_RInt, xSrtR_SDL_Integer)
YSIGNAL(RPlace, xSignalEC, "Place", ySysR_Relay, yPDef_RPoint, ySrtR_yRPoint)
YSIGNAL(RPlaced, xSignalEC, "Placed", ySysR_Relay, yPDef_RPoint, ySrtR_yRPoint)
YSIGNAL(RInner, xSignalEC, "Inner", ySysR_Relay, xSignalRecord<>)
YSTARTUP(REchoStart, "Echoer", yPrsR_Echo, xSignalRecord<>)
YSIGNAL(RT, xTimerEC, "T", yPrsR_Echo, xTimerRecord<>)

// ---------------------------------------------------------------------------
// Channels and routes.

static xSignalIdNode ySet_L0_toB[] = {&ySigR_RPing, &ySigR_RText,  &ySigR_RWho,
                                      &ySigR_RArm,  &ySigR_RPlace, nullptr};
// A set has no length, only a null entry at its end, so a new signal goes in before that. The L0
// sets serve both the channel and the route RE, so one entry here opens the way on both.
static xSignalIdNode ySet_L0_toEnv[] = {&ySigR_RPong, &ySigR_REcho, &ySigR_RSeen, &ySigR_RPlaced,
                                        nullptr};
// Arm is in the inward sets of L0 and of O, so the environment can send it by either channel;
// Ping, Text, Who and Place enter by L0 alone.
static xSignalIdNode ySet_O_toB[] = {&ySigR_RArm, nullptr};
// O carries nothing outwards, yet its outward nodes exist so that Reverse has something to point
// at.
static xSignalIdNode ySet_None[] = {nullptr};
static xIdNode yTo_L0_toB[] = {&yRouR_E_toEcho.Id, nullptr};
static xIdNode yTo_O_toB[] = {&yRouR_EO_toEcho.Id, nullptr};
static xIdNode yTo_Env[] = {&yEnvR_env.Id, nullptr};
// The two directions of a channel are separate nodes with the same Name, paired by Reverse. The
// header declares all four, so this one can name its partner before that is defined.
xChannelIdStruct yChaR_L0_toB = {.Id = {.EC = xChannelEC, .Parent = &ySysR_Relay.Id, .Name = "L0"},
                                 .SignalSet = ySet_L0_toB,
                                 .ToId = yTo_L0_toB,
                                 .Reverse = &yChaR_L0_toEnv};
xChannelIdStruct yChaR_L0_toEnv = {
    .Id = {.EC = xChannelEC, .Parent = &ySysR_Relay.Id, .Name = "L0"},
    .SignalSet = ySet_L0_toEnv,
    .ToId = yTo_Env,
    .Reverse = &yChaR_L0_toB};
xChannelIdStruct yChaR_O_toB = {.Id = {.EC = xChannelEC, .Parent = &ySysR_Relay.Id, .Name = "O"},
                                .SignalSet = ySet_O_toB,
                                .ToId = yTo_O_toB,
                                .Reverse = &yChaR_O_toEnv};
xChannelIdStruct yChaR_O_toEnv = {.Id = {.EC = xChannelEC, .Parent = &ySysR_Relay.Id, .Name = "O"},
                                  .SignalSet = ySet_None,
                                  .ToId = yTo_Env,
                                  .Reverse = &yChaR_O_toB};

static xIdNode yTo_Echo[] = {&yPrsR_Echo.Id, nullptr};
static xIdNode yTo_L0Env[] = {&yChaR_L0_toEnv.Id, nullptr};
static xIdNode yTo_OEnv[] = {&yChaR_O_toEnv.Id, nullptr};
// Routes use the same struct as channels, but with their own entity class and with block B as the
// parent instead of the system. Rev is given by name; the macro takes its address.
#define ROUTE(Var, Text, Set, To, Rev)                                                        \
  xChannelIdStruct Var = {.Id = {.EC = xSignalrouteEC, .Parent = &yBlkR_RB.Id, .Name = Text}, \
                          .SignalSet = Set,                                                   \
                          .ToId = To,                                                         \
                          .Reverse = &Rev};
// Ping goes yChaR_L0_toB, yRouR_E_toEcho, yPrsR_Echo; its Pong goes back by yRouR_E_toEnv,
// yChaR_L0_toEnv, yEnvR_env.
ROUTE(yRouR_E_toEcho, "RE", ySet_L0_toB, yTo_Echo, yRouR_E_toEnv)
ROUTE(yRouR_E_toEnv, "RE", ySet_L0_toEnv, yTo_L0Env, yRouR_E_toEcho)
ROUTE(yRouR_EO_toEcho, "REO", ySet_O_toB, yTo_Echo, yRouR_EO_toEnv)
ROUTE(yRouR_EO_toEnv, "REO", ySet_None, yTo_OEnv, yRouR_EO_toEcho)
#undef ROUTE

static xIdNode yEnvConnections[32] = {&yChaR_L0_toB.Id, &yChaR_O_toB.Id};
// Two of the 32 slots hold the inward channels; static initialisation leaves the others null.
xIdNode *xEnvConnections = yEnvConnections;

// ---------------------------------------------------------------------------
// Process Echo.

YUNIT(Prs, Echo, ySigR_RPing, ySigR_RText, ySigR_RWho, ySigR_RArm, ySigR_RT, ySigR_RPlace)
YSTATE(Echo, Idle, xInput(ySigR_RPing, Echo_Ping), xInput(ySigR_RText, Echo_Text),
       xInput(ySigR_RWho, Echo_Who), xInput(ySigR_RArm, Echo_Arm), xInput(ySigR_RT, Echo_T),
       xInput(ySigR_RPlace, Echo_Place))
static YPAD_FUNCTION(yPAD_Echo);
// Only RE leads outwards here. The outward REO is left out, and its signal set is empty.
static xIdNode yConn_Echo[] = {&yRouR_E_toEnv.Id, nullptr};
YPROCESS(Echo, "Echoer", yBlkR_RB, xPrsStruct, yPAD_Echo, YSTATES(yStaR_Echo_Idle),
         {.Connections = yConn_Echo, .MaxInstances = 1, .InitialInstances = 1})

static YPAD_FUNCTION(yPAD_Echo) {
  // Entries and symbols share one count: Ping is entry 2 with the symbols 3 and 4, so Text is
  // entry 5. A symbol added in the middle shifts the later numbers, and the enum in the header has
  // to follow.
  YPAD_BEGIN(xPrsStruct)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(Echo_Idle);

  XINPUT(Echo_Ping) // input Ping(n)
  XSYMBOL(3, OUTPUT)
  {
    // The only answer sent to a named receiver; the other outputs pass NoReceiver and depend on
    // the connections and signal sets for their way out.
    auto *S = xGetSignalOf<yPDef_RInt>(&ySigR_RPong, VarP->Sender, VarP->Self);
    S->Param1 = xSignalParams<yPDef_RInt>(VarP)->Param1 + 1;
    xOutput(S);
  }
  XSYMBOL(4, NEXTSTATE)
  XNEXTSTATE(Echo_Idle);

  XINPUT(Echo_Text) // input Text(s)
  XSYMBOL(6, OUTPUT)
  {
    auto *S = xGetSignalOf<yPDef_RStr>(&ySigR_REcho, xSysD.NoReceiver, VarP->Self);
    // The text moves on to the output.
    S->Param1 = xSignalParams<yPDef_RStr>(VarP)->Param1;
    // Without this, the input record and Echo would both hold the same pointer, and releasing one
    // would take the text from the other.
    xSignalParams<yPDef_RStr>(VarP)->Param1 = nullptr;
    xOutput(S);
  }
  XSYMBOL(7, NEXTSTATE)
  XNEXTSTATE(Echo_Idle);

  XINPUT(Echo_Who) // input Who(p)
  XSYMBOL(9, OUTPUT)
  {
    auto *S = xGetSignalOf<yPDef_RPId>(&ySigR_RSeen, xSysD.NoReceiver, VarP->Self);
    S->Param1 = xSignalParams<yPDef_RPId>(VarP)->Param1;
    xOutput(S);
  }
  XSYMBOL(10, NEXTSTATE)
  XNEXTSTATE(Echo_Idle);

  // The parameter counts whole seconds, with a zero fraction: Arm(40) at time 0 makes T due at 40.
  XINPUT(Echo_Arm) // input Arm(n)
  XSYMBOL(12, SET)
  xSetTimer(xTimerOf<xTimerRecord<>>(VarP, ySigR_RT),
            SDL_Duration_Lit(xSignalParams<yPDef_RInt>(VarP)->Param1, 0));
  XSYMBOL(13, NEXTSTATE)
  XNEXTSTATE(Echo_Idle);

  XINPUT(Echo_T) // input T
  XSYMBOL(15, OUTPUT)
  {
    // A timer signal does not come from whoever sent Arm, so there is no sender to answer as Ping
    // does.
    auto *S = xGetSignalOf<yPDef_RInt>(&ySigR_RPong, xSysD.NoReceiver, VarP->Self);
    S->Param1 = 0;
    xOutput(S);
  }
  XSYMBOL(16, NEXTSTATE)
  XNEXTSTATE(Echo_Idle);

  XINPUT(Echo_Place) // input Place(p)
  XSYMBOL(18, OUTPUT)
  {
    auto *S = xGetSignalOf<yPDef_RPoint>(&ySigR_RPlaced, xSysD.NoReceiver, VarP->Self);
    // A plain copy is enough, as yRPoint holds no pointers; the input keeps its values, unlike in
    // Echo_Text.
    S->Param1 = xSignalParams<yPDef_RPoint>(VarP)->Param1;
    xOutput(S);
  }
  XSYMBOL(19, NEXTSTATE)
  XNEXTSTATE(Echo_Idle);
  YPAD_END
}

// ---------------------------------------------------------------------------
// The system's initialiser.

void yInit() {
  // A second call does nothing, so the nodes are not registered twice and no second instance is
  // created.
  static bool Done = false;
  if (Done) return;
  Done = true;
  xRegister(ySysR_Relay);
  xInsertSortTree(&ySrtR_yRPoint);
  // Each entry follows its parent: the block comes before its routes and process, the process
  // before its start signal, state and timer.
  xRegister(yChaR_L0_toB, yChaR_L0_toEnv, yChaR_O_toB, yChaR_O_toEnv, ySignal_RPing, ySignal_RPong,
            ySignal_RText, ySignal_REcho, ySignal_RWho, ySignal_RSeen, ySignal_RArm, ySignal_RPlace,
            ySignal_RPlaced, ySignal_RInner, yBlkR_RB, yRouR_E_toEcho, yRouR_E_toEnv,
            yRouR_EO_toEcho, yRouR_EO_toEnv, yPrsR_Echo, ySigR_REchoStart, yStaR_Echo_Idle,
            ySignal_RT);
  // Comes last because it uses the process and the start signal registered above. No process is
  // the creator, so both PIds are null.
  SDL_Create(xGetSignal(&ySigR_REchoStart, xSysD.NullPId, xSysD.NullPId), &yPrsR_Echo, 1);
}
