// The test system Rpc (see rpc_system.h), on the unit layer.
#include "tests/kernel/rpc/rpc_system.h"

#include <array>

#include "kernel/layer/structure.h"

using rpctest::Asker;
using rpctest::Asker_Busy;
using rpctest::Asker_Idle;
using rpctest::Server_Idle;

// Two process types call each other's remote procedures, so a call can come back to an instance
// that is itself waiting for a reply. An asker that gets Ask or Consult calls ask at Server, which
// calls peek or poke at the PId it was handed and returns that value plus one; the asker then
// reports Done to the environment. yInit must have built and registered the structure before the
// functions of rpctest can find instances or send to them. A transition is left at a wait and goes
// on at the reply's symbol, so what it needs afterwards is kept in the instance record.
xSystemIdStruct ySysR_Rpc = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "Rpc"}};
xBlockIdStruct yBlkR_RpcBlock = {.Id = {.EC = xBlockEC, .Parent = &ySysR_Rpc.Id, .Name = "RB"},
                                 .NumberOfInst = 1};

// ---------------------------------------------------------------------------
// Signals and remote procedures.

using yPDef_Int = xSignalRecord<SDL_Integer>;
YSIGNAL(Ask, xSignalEC, "Ask", ySysR_Rpc, yPDef_Int, xSrtR_SDL_Integer)
YSIGNAL(Peek, xSignalEC, "Peek", ySysR_Rpc, xSignalRecord<>)
YSIGNAL(Consult, xSignalEC, "Consult", ySysR_Rpc, xSignalRecord<>)
YSIGNAL(Halt, xSignalEC, "Halt", ySysR_Rpc, xSignalRecord<>)
YSIGNAL(Hold, xSignalEC, "Hold", ySysR_Rpc, xSignalRecord<>)
YSIGNAL(Done, xSignalEC, "Done", ySysR_Rpc, yPDef_Int, xSrtR_SDL_Integer)

// ask(t PId, k Integer) -> Integer; peek -> Integer; poke -> Integer. A
// call signal carries the in parameters, then the result's slot.
using yPDef_pCALL_ask = xSignalRecord<SDL_PId, SDL_Integer, SDL_Integer>;
xRemotePrdIdStruct yRPCR_ask = {
    .Id = {.EC = xRemoteProcedureEC, .Parent = &ySysR_Rpc.Id, .Name = "ask"}};
// The sorts follow the parameters of the record one for one; the compiler rejects a list that does
// not match.
YSIGNAL(pCALL_ask, xRPCSignalEC, "pCALL_ask", ySysR_Rpc, yPDef_pCALL_ask, xSrtR_SDL_PId,
        xSrtR_SDL_Integer, xSrtR_SDL_Integer)
YSIGNAL(pREPLY_ask, xRPCSignalEC, "pREPLY_ask", ySysR_Rpc, yPDef_Int, xSrtR_SDL_Integer)
xRemotePrdIdStruct yRPCR_peek = {
    .Id = {.EC = xRemoteProcedureEC, .Parent = &ySysR_Rpc.Id, .Name = "peek"}};
// peek has no in parameters, so the one Integer of its call is the result's slot. Callers leave it
// unset, and the value comes back in pREPLY_peek.
YSIGNAL(pCALL_peek, xRPCSignalEC, "pCALL_peek", ySysR_Rpc, yPDef_Int, xSrtR_SDL_Integer)
YSIGNAL(pREPLY_peek, xRPCSignalEC, "pREPLY_peek", ySysR_Rpc, yPDef_Int, xSrtR_SDL_Integer)
xRemotePrdIdStruct yRPCR_quit = {
    .Id = {.EC = xRemoteProcedureEC, .Parent = &ySysR_Rpc.Id, .Name = "quit"}};
YSIGNAL(pCALL_quit, xRPCSignalEC, "pCALL_quit", ySysR_Rpc, xSignalRecord<>)
YSIGNAL(pREPLY_quit, xRPCSignalEC, "pREPLY_quit", ySysR_Rpc, xSignalRecord<>)
xRemotePrdIdStruct yRPCR_poke = {
    .Id = {.EC = xRemoteProcedureEC, .Parent = &ySysR_Rpc.Id, .Name = "poke"}};
YSIGNAL(pCALL_poke, xRPCSignalEC, "pCALL_poke", ySysR_Rpc, yPDef_Int, xSrtR_SDL_Integer)
YSIGNAL(pREPLY_poke, xRPCSignalEC, "pREPLY_poke", ySysR_Rpc, yPDef_Int, xSrtR_SDL_Integer)

static void yOutputInt(xSignalIdStruct &Sig, const SDL_PId &To, xPrsNode VarP, SDL_Integer V) {
  // Sig must be a signal declared with yPDef_Int, because Param1 is written through that record
  // type whatever Sig is. Done and the replies of ask, peek and poke qualify; pREPLY_quit, which
  // has no parameter, does not.
  auto *S = xGetSignalOf<yPDef_Int>(&Sig, To, VarP->Self);
  S->Param1 = V;
  xOutput(S);
}
// Reads the signal the process received last, so it belongs directly after a wait, before another
// signal is taken.
static SDL_Integer yReplyValue(xPrsNode VarP) { return xSignalParams<yPDef_Int>(VarP)->Param1; }

// ---------------------------------------------------------------------------
// Process Asker.
//
//   start: nextstate Idle (1)
//   Idle and Busy, input Ask(k) (2): call ask(Target, k) (3), its reply (4): Got :=
//     it; join Report (5)
//   Idle, input Peek (6): call peek to Target (7), its reply (8): Got := it;
//     join Report (9)
//   Idle, input Consult (10): call Consult (11); join Report (12)
//   connector Report (13): output Done(Got) (14); nextstate Idle (15)
//   Idle, the call of peek (16): the reply Level (17); nextstate - (18)
//   Idle, the call of poke (19): the reply 10 * Level (20); nextstate - (21)
//   Idle, input Halt (22): stop (23)
//   Idle, the call of quit (24): stop, without a reply (25)
//   Idle, input Hold (26): nextstate Busy (27)
//   Busy saves the call of peek
//   procedure Consult: call ask(Target, Kind) (1), its reply (2): Got := it
//     (3); return (4)

enum {
  // These numbers must agree with the symbols in yPAD_Asker. The two Reply entries appear in no
  // state: they are handed to XRPC_WAIT as the place to go on.
  Asker_Ask = 2,
  Asker_AskReply = 4,
  Asker_Peek = 6,
  Asker_PeekReply = 8,
  Asker_Consult = 10,
  Asker_PeekCall = 16,
  Asker_PokeCall = 19,
  Asker_Halt = 22,
  Asker_QuitCall = 24,
  Asker_Hold = 26
};
// A procedure numbers its symbols on its own, so this 2 has nothing to do with Asker_Ask.
enum { Consult_Reply = 2 };

// The two replies an asker waits for belong to the signal set although no state names them. Busy
// saves a call of peek; an Ask taken in Busy ends in Idle, where the saved call can then be
// answered.
YUNIT(Prs, Asker, ySigR_Ask, ySigR_Peek, ySigR_Consult, ySigR_Halt, ySigR_Hold, ySigR_pCALL_peek,
      ySigR_pCALL_poke, ySigR_pCALL_quit, ySigR_pREPLY_ask, ySigR_pREPLY_peek)
YSTATE(Asker, Idle, xInput(ySigR_Ask, Asker_Ask), xInput(ySigR_Peek, Asker_Peek),
       xInput(ySigR_Consult, Asker_Consult), xInput(ySigR_Halt, Asker_Halt),
       xInput(ySigR_pCALL_peek, Asker_PeekCall), xInput(ySigR_pCALL_poke, Asker_PokeCall),
       xInput(ySigR_pCALL_quit, Asker_QuitCall), xInput(ySigR_Hold, Asker_Hold))
YSTATE(Asker, Busy, xInput(ySigR_Ask, Asker_Ask), xSave(ySigR_pCALL_peek))
static YPAD_FUNCTION(yPAD_Asker);
static YPRD_FUNCTION(yPRD_Consult);
// The structure creates two askers at the start, which leaves room for one more from CreateAsker.
YPROCESS(Asker, "Asker", yBlkR_RpcBlock, Asker, yPAD_Asker,
         YSTATES(yStaR_Asker_Idle, yStaR_Asker_Busy), {.MaxInstances = 3})
YSTARTUP(Asker, "-", yPrsR_Asker, xSignalRecord<>)
static std::array yVars_Asker = {YVARIABLE(yPrsR_Asker, "Level", Asker, Level, xSrtR_SDL_Integer),
                                 YVARIABLE(yPrsR_Asker, "Target", Asker, Target, xSrtR_SDL_PId),
                                 YVARIABLE(yPrsR_Asker, "Got", Asker, Got, xSrtR_SDL_Integer),
                                 YVARIABLE(yPrsR_Asker, "Kind", Asker, Kind, xSrtR_SDL_Integer)};
// No parameters or variables of its own: Consult takes Kind and Target from the asker's record and
// leaves its result in Got there.
struct yVDef_Consult {
  xPrdStruct Head;
};
YPROCEDURE(Consult, "Consult", yPrsR_Asker, yVDef_Consult, yPRD_Consult, {})

static void yCallAsk(xPrsNode VarP, SDL_Integer Kind) {
  // The call names no receiver, only the remote procedure, which Server exports. Target travels as
  // a parameter: it is the instance that Server is to call back, not the one that answers ask.
  auto *C = xRemoteCall<yPDef_pCALL_ask>(VarP, yRPCR_ask, ySigR_pCALL_ask);
  C->Param1 = xVarsOf<Asker>(VarP)->Target;
  C->Param2 = Kind;
  xOutput(C);
}

static YPAD_FUNCTION(yPAD_Asker) {
  YPAD_BEGIN(Asker)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(Asker_Idle);

  // Serves Idle and Busy alike. With k = 0 and a Target whose Level is 4, Server peeks 4 and Done
  // carries 5; with k = 1 it pokes 40 and Done carries 41.
  XINPUT(Asker_Ask)
  XSYMBOL(3, RPC)
  yCallAsk(VarP, xSignalParams<yPDef_Int>(VarP)->Param1);
  // If Target is this very asker, Server's call arrives during this wait, while Server holds back
  // the reply of ask until that call is answered.
  XRPC_WAIT(&ySigR_pREPLY_ask, Asker_AskReply)
  yVarP->Got = yReplyValue(VarP);
  XJOIN(5, yl_report);

  // Goes straight to Target without Server, so Done carries the bare Level, with nothing added.
  XINPUT(Asker_Peek)
  XSYMBOL(7, RPC)
  xOutput(xRemoteCallTo<yPDef_Int>(VarP, yVarP->Target, ySigR_pCALL_peek));
  XRPC_WAIT(&ySigR_pREPLY_peek, Asker_PeekReply)
  yVarP->Got = yReplyValue(VarP);
  XJOIN(9, yl_report);

  // The procedure has already stored the reply in Got when it returns, so there is no result to
  // fetch here.
  XINPUT(Asker_Consult)
  XSYMBOL(11, CALL)
  XCALL(xGetPrdOf<yVDef_Consult>(&yPrdR_Consult), -1, 11)
  XJOIN(12, yl_report);

yl_report:
  // Ask, Peek and Consult meet here, each having set Got first. The transition names Idle outright
  // instead of keeping the state, which is how an Ask ends Busy.
  XLABEL(13, OUTPUT)
  XSYMBOL(14, OUTPUT)
  yOutputInt(ySigR_Done, xSysD.EnvPId, VarP, yVarP->Got);
  XSYMBOL(15, NEXTSTATE)
  XNEXTSTATE(Asker_Idle);

  // Sender is still the caller here, since nothing else has been received since the call. Going to
  // VarP->State leaves the asker in the state it was in.
  XENTRY(Asker_PeekCall, PCALL_INPUT)
  XSYMBOL(17, PREPLY_OUTPUT)
  yOutputInt(ySigR_pREPLY_peek, VarP->Sender, VarP, yVarP->Level);
  XSYMBOL(18, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(Asker_PokeCall, PCALL_INPUT)
  XSYMBOL(20, PREPLY_OUTPUT)
  yOutputInt(ySigR_pREPLY_poke, VarP->Sender, VarP, 10 * yVarP->Level);
  XSYMBOL(21, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(Asker_Halt)
  XSYMBOL(23, STOP)
  XSTOP;

  XENTRY(Asker_QuitCall, PCALL_INPUT)
  XSYMBOL(25, STOP)
  XSTOP;

  XINPUT(Asker_Hold)
  XSYMBOL(27, NEXTSTATE)
  XNEXTSTATE(Asker_Busy);
  YPAD_END
}

// Waits inside the procedure, so the asker's own transition stands at its call symbol until the
// return. VarP is the process, not the procedure's frame, which is why the reply and the variables
// are reached through it.
static YPRD_FUNCTION(yPRD_Consult) {
  YPRD_BEGIN(yVDef_Consult)
  XSYMBOL(1, RPC)
  yCallAsk(VarP, xVarsOf<Asker>(VarP)->Kind);
  XRPC_WAIT(&ySigR_pREPLY_ask, Consult_Reply)
  XSYMBOL(3, TASK)
  xVarsOf<Asker>(VarP)->Got = yReplyValue(VarP);
  XSYMBOL(4, RETURN)
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// Process Server.
//
//   start: nextstate Idle (1)
//   Idle, the call of ask(t, k) (2): Client := sender, Target := t (3);
//     k = 0 (4)? call peek to t (5), its reply (6); the reply of ask with
//     it + 1 to Client (7); nextstate - (8); else call poke to t (9), its
//     reply (10); the reply of ask with it + 1 to Client (11); nextstate -
//     (12)

struct yVDef_Server {
  // Must stay the first member: the layer refuses an instance record that does not begin with the
  // kernel's.
  xPrsStruct Head;
  // The caller of ask, kept because Sender names the instance that answered peek or poke by the
  // time the reply of ask goes out.
  SDL_PId Client;
  SDL_PId Target;
  SDL_Integer Kind;
};
enum { Server_Ask = 2, Server_PeekReply = 6, Server_PokeReply = 10 };

YUNIT(Prs, Server, ySigR_pCALL_ask, ySigR_pREPLY_peek, ySigR_pREPLY_poke)
YSTATE(Server, Idle, xInput(ySigR_pCALL_ask, Server_Ask))
static YPAD_FUNCTION(yPAD_Server);
YPROCESS(Server, "Server", yBlkR_RpcBlock, yVDef_Server, yPAD_Server, YSTATES(yStaR_Server_Idle),
         {.MaxInstances = 1})
YSTARTUP(Server, "-", yPrsR_Server, xSignalRecord<>)
static std::array yVars_Server = {
    YVARIABLE(yPrsR_Server, "Client", yVDef_Server, Client, xSrtR_SDL_PId),
    YVARIABLE(yPrsR_Server, "Target", yVDef_Server, Target, xSrtR_SDL_PId),
    YVARIABLE(yPrsR_Server, "Kind", yVDef_Server, Kind, xSrtR_SDL_Integer)};

static YPAD_FUNCTION(yPAD_Server) {
  YPAD_BEGIN(yVDef_Server)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(Server_Idle);

  XENTRY(Server_Ask, PCALL_INPUT)
  XSYMBOL(3, TASK)
  yVarP->Client = VarP->Sender;
  // Both parameters have to be copied before the first wait, after which the current signal is the
  // reply. The third parameter of the call, the result's slot, is not read.
  yVarP->Target = xSignalParams<yPDef_pCALL_ask>(VarP)->Param1;
  yVarP->Kind = xSignalParams<yPDef_pCALL_ask>(VarP)->Param2;
  XSYMBOL(4, DECISION)
  if (xDecision(yVarP->Kind == 0)) {
    XSYMBOL(5, RPC)
    xOutput(xRemoteCallTo<yPDef_Int>(VarP, yVarP->Target, ySigR_pCALL_peek));
    // The reply's entry lies inside the branch, so the transition goes on here without passing the
    // decision again.
    XRPC_WAIT(&ySigR_pREPLY_peek, Server_PeekReply)
    XSYMBOL(7, PREPLY_OUTPUT)
    yOutputInt(ySigR_pREPLY_ask, yVarP->Client, VarP, yReplyValue(VarP) + 1);
    XSYMBOL(8, PCALL_NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  // Reached for any Kind other than 0, as the branch above ends in its own nextstate.
  XSYMBOL(9, RPC)
  xOutput(xRemoteCallTo<yPDef_Int>(VarP, yVarP->Target, ySigR_pCALL_poke));
  XRPC_WAIT(&ySigR_pREPLY_poke, Server_PokeReply)
  XSYMBOL(11, PREPLY_OUTPUT)
  yOutputInt(ySigR_pREPLY_ask, yVarP->Client, VarP, yReplyValue(VarP) + 1);
  XSYMBOL(12, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

// ---------------------------------------------------------------------------
// The structure: the environment talks to the askers; the remote calls need
// no path.

namespace {
// yInit fills the first slot; the others stay null.
xIdNode yEnvConnections[1 + 30 + 1] = {};

// A signal or remote procedure declared above must also be listed here to be registered with the
// system.
void yRegisterSignals() {
  xRegister(ySignal_Ask, ySignal_Peek, ySignal_Consult, ySignal_Halt, ySignal_Hold, ySignal_Done,
            yRPCR_ask, ySignal_pCALL_ask, ySignal_pREPLY_ask, yRPCR_peek, ySignal_pCALL_peek,
            ySignal_pREPLY_peek, yRPCR_quit, ySignal_pCALL_quit, ySignal_pREPLY_quit, yRPCR_poke,
            ySignal_pCALL_poke, ySignal_pREPLY_poke);
}
void yRegisterAsker() {
  xRegister(ySigR_Asker, yStaR_Asker_Idle, yStaR_Asker_Busy, yVars_Asker, yPrdR_Consult);
}
void yRegisterServer() { xRegister(ySigR_Server, yStaR_Server_Idle, yVars_Server); }

// Describes the structure without building it. In and Out are static and so still exist when yInit
// calls Build and Register later. The channel and the route inside the block share them, so a new
// signal from the environment has to be added to In once.
void yBuild(xStructure &S) {
  static const xSignalList In = {&ySigR_Ask, &ySigR_Peek, &ySigR_Consult, &ySigR_Halt, &ySigR_Hold};
  static const xSignalList Out = {&ySigR_Done};
  auto G = [](auto &Owner, const char *Name) { return xEnd::Gate(Owner, Name); };
  auto &B = yBlkR_RpcBlock;
  S.Node(ySysR_Rpc).Call(yRegisterSignals);
  S.Connection(xChannelEC, "Env_Channel", ySysR_Rpc, xEnd::Env(), G(B, "Env"), In, Out);
  S.Node(B).Gate(B, "Env");
  S.Connection(xSignalrouteEC, "Env_Route", B, G(B, "Env"), G(yPrsR_Asker, "Env"), In, Out);
  S.Node(yPrsR_Asker).Call(yRegisterAsker).Gate(yPrsR_Asker, "Env");
  // peek answers from what the asker holds; poke is exported without that
  // promise.
  S.Exports(yPrsR_Asker, yRPCR_peek, xService::NoRemoteCall).Exports(yPrsR_Asker, yRPCR_poke);
  S.Exports(yPrsR_Asker, yRPCR_quit, xService::NoRemoteCall);
  S.Create(yPrsR_Asker, ySigR_Asker).Create(yPrsR_Asker, ySigR_Asker);
  S.Node(yPrsR_Server).Call(yRegisterServer).Exports(yPrsR_Server, yRPCR_ask);
  S.Create(yPrsR_Server, ySigR_Server);
}
} // namespace

xIdNode *xEnvConnections = yEnvConnections;

// Calls after the first do nothing. The order matters: the channel can be looked up by name only
// once Build has made it from the description.
void yInit() {
  static bool Done = false;
  if (Done) return;
  Done = true;
  static xStructure S;
  yBuild(S);
  S.Build();
  yEnvConnections[0] = &S.ToB("Env_Channel", &ySysR_Rpc.Id)->Id;
  S.Register();
}

// ---------------------------------------------------------------------------

namespace rpctest {

// The active lists hold the newest instance first.
xPrsNode AskerNr(int I) {
  // Counts from the oldest instance, so the index runs from the end of the list. With two askers,
  // I = 0 gives position 1, the first one created, and I = 1 gives position 0. A number with no
  // instance makes at() throw, and numbers shift when an older asker leaves the list.
  std::vector<xPrsNode> All;
  for (xPrsNode P = *yPrsR_Asker.ActivePrsList; P != nullptr; P = P->NextPrs) All.push_back(P);
  return All.at(All.size() - 1 - I);
}
xPrsNode Server() { return *yPrsR_Server.ActivePrsList; }
Asker *AskerRecord(xPrsNode P) { return xVarsOf<Asker>(P); }

xPrsNode CreateAsker() {
  // Created without a parent, as both PIds are null. The head of the list is the new asker
  // provided there was room under the maximum of three.
  SDL_Create(xGetSignal(&ySigR_Asker, xSysD.NullPId, xSysD.NullPId), &yPrsR_Asker, 1);
  return *yPrsR_Asker.ActivePrsList;
}

// Addresses the instance directly as the environment and does not run the scheduler, so a test can
// queue several signals before anything reacts.
static void ySend(xSignalIdStruct &Sig, xPrsNode To, SDL_Integer Param = 0) {
  xSignalNode S = xGetSignal(&Sig, To->Self, xSysD.EnvPId);
  // Peek, Consult, Halt and Hold have no parameter, and their records are too small for Param1;
  // the size check keeps the write to Ask.
  if (Sig.SigSize >= sizeof(yPDef_Int)) reinterpret_cast<yPDef_Int *>(S)->Param1 = Param;
  SDL_Output(S, nullptr);
}
void SendAsk(xPrsNode To, SDL_Integer Kind) { ySend(ySigR_Ask, To, Kind); }
void SendPeek(xPrsNode To) { ySend(ySigR_Peek, To); }
// Carries no Kind: the asker uses its own variable Kind, which has to be set before the signal is
// handled.
void SendConsult(xPrsNode To) { ySend(ySigR_Consult, To); }
void SendHalt(xPrsNode To) { ySend(ySigR_Halt, To); }
void SendHold(xPrsNode To) { ySend(ySigR_Hold, To); }

} // namespace rpctest
