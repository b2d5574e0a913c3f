// The test system RestartTest: the restart process type IORestart_PT of
// package Q2931ssTypes as the instance set IORestart of block Q2931ss,
// between test doubles of its coordination and its access point, wired as
// the system ProtocolTest wires them:
//
//   IORestart (IORestart_PT)  gate IOR -> Coord (IOR_Route); gate APIOR ->
//                             AP (AOIOR_Route)
//   Coord: the double of Coord_PT. Its start transition creates two
//     IORestart instances as createRestartProc does (partner: the AP,
//     coord: itself, its configuration of trunk 2), the first for restarts
//     of the user side, the second for those of the network side. It takes
//     RESTARTreq, RESTART_ACKNOWLEDGEreq and STATUSreq, encodes each message
//     with the package's encoder and keeps the octets; on Ask(p) it calls
//     whatRestartState remotely on p and waits for the reply.
//   AP: the double of the access point, which takes restart_ind and
//     restart_acknowledge_ind; the tests send restart_req and
//     restart_acknowledge_req from it, and Ask to Coord.
//
// What a double receives is written into the log, one line per signal.
#pragma once

#include <string>
#include <vector>

#include "kernel/layer/layer.h"
#include "q2931/packages/iorestart.h"

extern xPrsIdStruct yPrsR_IORestart, yPrsR_Coord, yPrsR_AP;

namespace restarttest {

using Octets = std::vector<SDL_Octet>;

// The lines the doubles wrote, in order; TakeLog empties it.
std::vector<std::string> TakeLog();
// A message that reached the coordination: the request's name, the
// instance that sent it ("IORestart:1") and the message's octets.
struct Sent {
  std::string Request;
  std::string From;
  Octets Bytes;
};
std::vector<Sent> TakeSent();

xPrsNode Coord();
xPrsNode AP();
// The restart instances the coordination created: the one for the user
// side's restarts and the one for the network side's.
SDL_PId RestartIn();
SDL_PId RestartOut();
// Whether the instance is alive, and its state number.
bool Alive(const SDL_PId &P);
int StateOf(const SDL_PId &P);
yIORestart *RecordOf(const SDL_PId &P);
// The coordination creates two fresh instances (the others are left as
// they are) and the test system runs until nothing is ready.
void Renew();

// Into the restart process: from the coordination an indication with the
// decoding of the octets, or kill_call; from the access point a request
// carrying a message; from the access point Ask(p) to the coordination.
void Indication(xSignalIdStruct &Signal, const SDL_PId &To, const Octets &Bytes);
void KillCall(const SDL_PId &To);
void Request(xSignalIdStruct &Signal, const SDL_PId &To, const z_AppQ2931ss_1V_q2931ssmessage &M);
void Ask(const SDL_PId &P);

// The text of a value in the ASN.1 value notation.
std::string ValueText(const void *Value, xSortIdNode Sort);
// The text of a PId as the monitor writes it ("IORestart:1").
std::string PIdText(const SDL_PId &P);

} // namespace restarttest
