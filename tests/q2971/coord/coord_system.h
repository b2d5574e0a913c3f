// The test system CoordTest of the per-trunk coordination: the real
// coordination, coordination controller and test-purpose manager, and
// doubles of the processes around them, in one block:
//
//   system CoordTest
//     channel UNI_Channel: env <-> block Net (init_trunk_req, the link
//       primitives and the messages in; init_trunk_cnf, AAL_ESTABLISH_REQ
//       and the messages out)
//     channel TPM_Channel: env -> block Net (tpm_add_tp, tpm_clear)
//     block Net
//       CoordControl (1 instance) of CoordControl_PT: on init_trunk_req(t,
//         r) it creates Coord(SENDER, t, r) and outputs init_trunk_ind(t, r,
//         OFFSPRING) along APCoordC_Route to NetAP
//       Coord (none at start) of Coord_PT
//       NetAP (1 instance, a double): answers init_trunk_ind with
//         init_trunk_rsp to the coordination, create_apocc_req with
//         create_apocc_cnf(SELF), or first asks that coordination for an
//         incoming call control and answers after its create_icc_cnf (the
//         cross wait); logs what it receives
//       IncomingCallControl, OutgoingCallControl, IORestart (doubles of one
//         type): log every signal they receive; IORestart answers
//         whatRestartState with RestartState. Built with COORD_REAL_RESTART
//         IORestart is of IORestart_PT, connected to the access point
//         double by AOIOR_Route
//       TPManager (1 instance) of TPManager_PT, the exporter of the queries
//
// A test drives the access point double through Access(): the
// coordination to send to and what to send, as the real access point
// would.
#pragma once

#include <string>
#include <vector>

#include "kernel/layer/layer.h"
#include "q2971/types/coord.h"

namespace coordtest {

// What the doubles received, "Set:n signal" and its first parameter (the
// set's name of a PId, the number of a call reference or trunk, the call
// reference of a message), in order; emptied by TakeLog.
std::vector<std::string> TakeLog();
// "Set:n", the name under which the log shows the instance P.
std::string LogName(xPrsNode P);
// The answer of the IORestart doubles to whatRestartState (a CS_IE).
extern SDL_Integer RestartState;
// The access point double asks the coordination for an incoming call
// control for CrossCr before it answers create_apocc_req (a SETUP from the
// user while the access point asks the same coordination for a call).
extern bool CrossWait;
extern SDL_Integer CrossCr;
// The access point double sends restart_req (a RESTART on the global call
// reference) to the restart process that create_restart_cnf names, and
// acknowledges restart_ind with restart_acknowledge_req, as the access
// point does; both off unless a test switches them on.
extern bool RestartOnCnf;
extern bool AcknowledgeRestarts;
// The access point double holds create_apocc_req back until AnswerPartner.
extern bool HoldPartner;
void AnswerPartner();

// The instances: the coordinations in order of creation, the double of the
// access point, the doubles that were created of set Set ("IORestart",
// "OutgoingCallControl", "IncomingCallControl").
std::vector<xPrsNode> Coords();
xPrsNode AccessPoint();
std::vector<xPrsNode> Doubles(const char *Set);
inline yCoord *Record(xPrsNode P) { return reinterpret_cast<yCoord *>(P); }

// The access point sends Sig (create_icc_req with Cr, create_restart_req,
// reset_calls) to the coordination To.
void Access(xPrsNode To, xSignalIdStruct &Sig, SDL_Integer Cr = 0);
// Sig, without parameters, to To from Sender (a call control's request of
// the link, a restart process ending, ...).
void SendFrom(xPrsNode Sender, xPrsNode To, xSignalIdStruct &Sig);

} // namespace coordtest
