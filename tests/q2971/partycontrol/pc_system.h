// The test system PCTest of the party control: the real test-purpose
// manager (the checks ask it), the instance set Party of PartyControl_PT
// with a test version of each virtual procedure, and doubles of the call
// control, the coordination and the access point:
//
//   system PCTest
//     channel TPMCtrl_Channel: env -> TPManager (tpm_add_tp, tpm_clear)
//     channel Test_Channel: env -> CC (MakeParty, AskPartyState)
//     block PCBlock
//       TPManager (1) of TPManager_PT, exporting the 36 queries
//       Party (0) of PartyControl_PT, exporting whatPartyState; its
//         gen2Loc builds {call_reference, endpoint_reference,
//         User_Protocol, sigid, trunknr} of gen, its resetTimers writes
//         "resetTimers" into the record of what happened
//       CC (1), the call control's double, route CC_Route to Party;
//         exports whatLinkState and otherPartyActive
//       Coord (1), the coordination's double, route Coord_Route
//       AP (1), the access point's double, route AP_Route
//
//   CC: start 0: nextstate Idle (1)
//     Idle, MakeParty(er) (2): create Party(trunkB, AP, Coord, Self, er)
//       (3); nextstate - (4)
//     Idle, AskPartyState (5): call whatPartyState of the last party (6);
//       its reply (7) is kept; nextstate - (8)
//     Idle, party_killed, release_cnf, release_req (9): kept; nextstate -
//       (10)
//     Idle, the call of whatLinkState (11): answered with LinkState (12);
//       nextstate - (13)
//     Idle, the call of otherPartyActive(er) (14): kept, answered with
//       OtherPartyActive (15); nextstate - (16)
//   Coord: Idle, DROP_PARTYreq, DROP_PARTY_ACKNOWLEDGEreq,
//     ADD_PARTY_REJECTreq, STATUSreq (2): kept; nextstate - (3)
//   Checker (1), a test subtype of PartyControl_PT with the same versions
//     of the virtual procedures: its NullState also takes
//     RunCheck(which, conterr, gen) (1), which runs the check procedure
//     which of the party control on gen (2 -> 3) and keeps its result;
//     nextstate - (3). It sends nothing else.
//   AP: Idle, drop_party_ind, drop_party_acknowledge_ind,
//     release_complete_ind (2): kept; nextstate - (3)
//
// The tests put the call control's signals to the party in its port as
// sent by CC.
#pragma once

#include <string>
#include <vector>

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/partycontrol.h"

namespace pctest {

using Gen = z_Q2971Interface_3N_genmsg;
using Loc = z_Q2971Interface_4H_location;
using Entry = z_Q2971Interface_4C_tpdbentry;

// What CC answers to whatLinkState and otherPartyActive.
extern SDL_Integer LinkState;
extern bool OtherPartyActive;

// The environment's signals to the manager, then run until nothing is ready.
void AddTP(const Entry &E);
void Clear();

// CC creates a party with endpoint reference Er; it has run its start
// transition. The instance, null once it has stopped.
void MakeParty(SDL_Integer Er);
void PostMakeParty(SDL_Integer Er); // the request in CC's port only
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
// PostAskPartyState only puts the ask in CC's port.
SDL_Integer AskPartyState();
void PostAskPartyState();

// What the doubles received, in the order they arrived, each as "CC: ...",
// "Coord: ..." or "AP: ..." with "name(param, ...)" in value notation; the
// record is emptied. CC's answered calls are in it as "CC: asked
// whatLinkState" and "CC: asked otherPartyActive(er)", resetTimers as
// "Party: resetTimers".
std::vector<std::string> Take();

// The Checker runs check procedure Check (conterr for n_5_7_2) on G; its
// result, or -1 when it gave none. Its record, for what the checks leave.
xQResult RunCheck(xPrdIdNode Check, const Gen &G, bool Conterr = false);
yPartyControl *CheckerRecord();

// The value notation of a value of a sort.
std::string Text(const void *Value, xSortIdNode Sort);

} // namespace pctest
