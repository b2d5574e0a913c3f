// The test system SubTest of the two call-control subtypes: the real
// coordination controller, coordination, test-purpose manager and call
// controls, and doubles of the access point and the party controls, in one
// block:
//
//   system SubTest
//     channel UNI_Channel: env <-> block Net (init_trunk_req, the link
//       primitives and the messages in; init_trunk_cnf, AAL_ESTABLISH_REQ
//       and the messages out)
//     channel TPM_Channel: env -> block Net (tpm_add_tp, tpm_clear)
//     block Net
//       CoordControl (1 instance) of CoordControl_PT
//       Coord (none at start) of Coord_PT
//       IncomingCallControl of IncomingCallControl_PT, OutgoingCallControl
//         of OutgoingCallControl_PT (none at start, made by Coord)
//       NetAP (1 instance, a double): answers init_trunk_ind with
//         init_trunk_rsp and create_apocc_req with create_apocc_cnf(SELF);
//         writes down every other input; sends what a test asks it to
//       IncomingPartyControl, OutgoingPartyControl (doubles of one type,
//         made by the call controls): answer whatPartyState with PartyState,
//         release_req with release_cnf (unless HoldRelease), stop on
//         kill_party; write down every input
//       IORestart (a double that writes down its inputs)
//       TPManager (1 instance) of TPManager_PT
#pragma once

#include <string>
#include <vector>

#include "kernel/layer/layer.h"
#include "q2971/types/incomingcallcontrol.h"
#include "q2971/types/outgoingcallcontrol.h"

namespace subtest {

// What the doubles received, in order, each "<who>: <signal>(<parameters
// as the kernel writes them>)" with who "AP", "IPC<n>" or "OPC<n>" (the
// n-th party control made since the last Reset); taken (emptied).
std::vector<std::string> TakeLog();
// The answer of the party doubles to whatPartyState (an ES_IE); whether
// they keep release_req unanswered.
extern SDL_Integer PartyState;
extern bool HoldRelease;
// The doubles' settings back to their start and the log emptied; the
// party numbers count from 0 again.
void Reset();

// The call control of either subtype that holds the call reference Cr, or
// else the one still in NullState (null when there is none), and the
// record of the call control P.
xPrsNode CallFor(SDL_Integer Cr);
inline yQCallControl &CallOf(xPrsNode P) { return *yQCC(P); }
std::vector<xPrsNode> Calls(bool Incoming);
std::vector<xPrsNode> Parties(bool Incoming);
xPrsNode AccessPoint();
xPrsNode NewestCoord();

// The access point sends the signal named Name with the parameter read
// from Text (a value in the kernel's notation, or nothing) to To; false
// when no such request is known or the text does not read.
bool Request(xPrsNode To, const std::string &Name, const std::string &Text);

} // namespace subtest
