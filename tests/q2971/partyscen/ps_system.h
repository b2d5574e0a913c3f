// The test system PartyScen of point-to-multipoint calls: the real
// coordination controller, coordination, test-purpose manager, call
// controls and party controls, and a double of the access point, in one
// block:
//
//   system PartyScen
//     channel UNI_Channel: env <-> block Net (init_trunk_req, the link
//       primitives and the messages in; init_trunk_cnf, AAL_ESTABLISH_REQ
//       and the messages out)
//     channel TPM_Channel: env -> block Net (tpm_add_tp, tpm_clear)
//     block Net
//       CoordControl (1 instance) of CoordControl_PT
//       Coord (none at start) of Coord_PT
//       IncomingCallControl of IncomingCallControl_PT, OutgoingCallControl
//         of OutgoingCallControl_PT (none at start, made by Coord)
//       IncomingPartyControl of IncomingPartyControl_PT,
//         OutgoingPartyControl of OutgoingPartyControl_PT (none at start,
//         made by the call controls)
//       NetAP (1 instance, a double): answers init_trunk_ind with
//         init_trunk_rsp and create_apocc_req with create_apocc_cnf(SELF);
//         writes down every other input; sends what a test asks it to
//       IORestart (a double that writes down its inputs)
//       TPManager (1 instance) of TPManager_PT
#pragma once

#include <string>
#include <vector>

#include "kernel/layer/layer.h"
#include "q2971/types/incomingcallcontrol.h"
#include "q2971/types/outgoingcallcontrol.h"

namespace partyscen {

// What the doubles received, in order, each "<who>: <signal>(<parameters
// as the kernel writes them>)" with who "AP" or "IORestart"; taken
// (emptied).
std::vector<std::string> TakeLog();
// The log emptied, the system run until nothing is ready.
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

} // namespace partyscen
