// The test system PCSTest of the incoming and outgoing party controls: the
// real test-purpose manager (the checks ask it), the instance sets
// IncomingPartyControl and OutgoingPartyControl of the two subtypes, and
// doubles of the call control, the coordination and the access point:
//
//   system PCSTest
//     channel TPMCtrl_Channel: env -> TPManager (tpm_add_tp, tpm_clear)
//     channel Test_Channel: env -> CC (MakeParty, AskPartyState)
//     block PCSBlock
//       TPManager (1) of TPManager_PT, exporting the 36 queries
//       IncomingPartyControl (0) of IncomingPartyControl_PT and
//         OutgoingPartyControl (0) of OutgoingPartyControl_PT, each
//         exporting whatPartyState
//       CC (1), the call control's double; exports whatLinkState and
//         otherPartyActive
//       Coord (1), the coordination's double
//       AP (1), the access point's double
//
//   CC: start 0: nextstate Idle (1)
//     Idle, MakeParty(er, outgoing) (2): create an IncomingPartyControl or
//       an OutgoingPartyControl(trunkB, AP, Coord, Self, er) (3);
//       nextstate - (4)
//     Idle, AskPartyState (5): call whatPartyState of the last party (6);
//       its reply (7) is kept; nextstate - (8)
//     Idle, party_killed, release_cnf, release_req (9): kept; nextstate -
//       (10)
//     Idle, the call of whatLinkState (11): answered with LinkState (12);
//       nextstate - (13)
//     Idle, the call of otherPartyActive(er) (14): kept, answered with
//       OtherPartyActive (15); nextstate - (16)
//   Coord: Idle, every request of a party (2): kept; nextstate - (3)
//   AP: Idle, every indication of a party (2): kept; nextstate - (3)
//
// The tests put the call control's signals to the party in its port as
// sent by CC.
#pragma once

#include <string>
#include <vector>

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/incomingpartycontrol.h"
#include "q2971/types/outgoingpartycontrol.h"

namespace pcstest {

using Gen = z_Q2971Interface_3N_genmsg;
using Loc = z_Q2971Interface_4H_location;
using Entry = z_Q2971Interface_4C_tpdbentry;

// What CC answers to whatLinkState and otherPartyActive.
extern SDL_Integer LinkState;
extern bool OtherPartyActive;

// The environment's signals to the manager, then run until nothing is ready.
void AddTP(const Entry &E);
void Clear();

// CC creates a party of the outgoing or the incoming subtype with
// endpoint reference Er; it has run its start transition. The instance,
// null once it has stopped.
void MakeParty(SDL_Integer Er, bool Outgoing);
xPrsNode Party();
yPartyControl *Record();
SDL_PId PartyPId();

// A signal to the party as CC sends it, with its one parameter (a message
// record) or none; nothing runs.
SDL_PId CCPId();
template <class Msg>
void FromCC(xSignalIdStruct &Signal, const Msg &M) {
  auto *S = xGetSignalOf<xSignalRecord<Msg>>(&Signal, PartyPId(), CCPId());
  S->Param1 = M;
  xOutput(S);
}
void FromCC(xSignalIdStruct &Signal);

// CC asks whatPartyState; what the reply carried (-1 for no reply).
// PostAskPartyState only puts the ask in CC's port; LastPartyState is what
// the last reply carried.
SDL_Integer AskPartyState();
void PostAskPartyState();
SDL_Integer LastPartyState();

// What the doubles received, in the order they arrived, each as "CC: ...",
// "Coord: ..." or "AP: ..." with "name(param, ...)" in value notation; the
// record is emptied. CC's answered calls are in it as "CC: asked
// whatLinkState" and "CC: asked otherPartyActive(er)".
std::vector<std::string> Take();

// The value notation of a value of a sort.
std::string Text(const void *Value, xSortIdNode Sort);

} // namespace pcstest
