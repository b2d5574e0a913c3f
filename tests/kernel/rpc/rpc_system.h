// The test system Rpc: remote calls that cross, and a call whose callee has
// stopped. Two askers (set Asker, room for a third) and a server (Server):
//
//   Asker, in Idle:
//     Ask(k) (also in Busy): asks the server's ask(Target, k) and waits; Done(reply)
//     Peek: asks peek of Target itself and waits; Done(reply)
//     Consult: calls the procedure Consult, which asks ask(Target, Kind)
//       and waits inside the procedure; Done(reply)
//     pCALL_peek: answers Level (exported with no remote call in its
//       service: it may be served while the asker waits)
//     pCALL_poke: answers 10 * Level (exported without that promise)
//     pCALL_quit: stops without an answer (exported as served while
//       waiting)
//     Halt: stops
//     Hold: nextstate Busy, which saves the call of peek
//   Server, in Idle:
//     pCALL_ask(t, k): asks peek (k = 0) or poke (k = 1) of t and waits;
//       answers the reply + 1 to the instance that asked
#pragma once

#include "kernel/layer/layer.h"

namespace rpctest {

struct Asker {
  xPrsStruct Head;
  SDL_Integer Level;
  SDL_PId Target;
  SDL_Integer Got;
  SDL_Integer Kind;
};

enum { Asker_Idle = 1, Asker_Busy = 2, Server_Idle = 1 };

// The instances of the sets, in the order they were created.
xPrsNode AskerNr(int I);
xPrsNode Server();
Asker *AskerRecord(xPrsNode P);
// A third asker, created as the first ones were.
xPrsNode CreateAsker();

// Signals from the environment to an asker.
void SendAsk(xPrsNode To, SDL_Integer Kind);
void SendPeek(xPrsNode To);
void SendConsult(xPrsNode To);
void SendHalt(xPrsNode To);
void SendHold(xPrsNode To);

} // namespace rpctest

extern xSignalIdStruct ySigR_pCALL_ask, ySigR_pCALL_peek, ySigR_pCALL_poke, ySigR_pCALL_quit,
    ySigR_pREPLY_ask, ySigR_pREPLY_peek, ySigR_pREPLY_poke;
