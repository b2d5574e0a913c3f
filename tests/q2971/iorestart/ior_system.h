// The test system IORTest of the restart process: the real test-purpose
// manager (the checks ask it), the instance set IORestart of IORestart_PT,
// a double of the coordination and one of the access point:
//
//   system IORTest
//     channel TPMCtrl_Channel: env -> TPManager (tpm_add_tp, tpm_clear)
//     channel Test_Channel: env -> Coord (MakeRestart, AskState)
//     block IORBlock
//       TPManager (1) of TPManager_PT, exporting the 36 queries
//       IORestart (0) of IORestart_PT, exporting whatRestartState
//       Coord (1), the coordination's double, route IOR_Route to IORestart
//       AP (1), the access point's double, route AOIOR_Route to IORestart
//
//   Coord: start 0: nextstate Idle (1)
//     Idle, MakeRestart(trunknr) (2): create IORestart(AP, Self, trunknr)
//       (3); nextstate - (4)
//     Idle, AskState (5): call whatRestartState of the last restart process
//       (6); its reply (7) is kept; nextstate - (8)
//     Idle, RESTARTreq, RESTART_ACKNOWLEDGEreq, STATUSreq,
//       delete_restart_req (9): kept; nextstate - (10)
//   AP: start 0: nextstate Idle (1)
//     Idle, restart_ind, restart_acknowledge_ind (2): kept; nextstate - (3)
//
// The tests put the coordination's and the access point's signals to the
// restart process in its port as sent by the doubles.
#pragma once

#include <string>
#include <vector>

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/iorestart.h"

namespace iortest {

using Gen = z_Q2971Interface_3N_genmsg;
using Loc = z_Q2971Interface_4H_location;
using Entry = z_Q2971Interface_4C_tpdbentry;
using Status = z_Q2971Interface_3U_statusmsg;

// The environment's signals to the manager, then run until nothing is ready.
void AddTP(const Entry &E);
void Clear();

// Coord creates a restart process on trunk Trunk; it has run its start
// transition (PostMakeRestart only puts the request in Coord's port). The
// instance, null once it has stopped.
void MakeRestart(SDL_Integer Trunk);
void PostMakeRestart(SDL_Integer Trunk);
xPrsNode Restart();
yIORestart *Record();
SDL_PId RestartPId();

// A signal to the restart process as Coord or AP sends it (Param the call
// reference of the message); nothing runs.
void FromCoord(xSignalIdStruct &Signal, SDL_Integer Cr);
void FromCoordStatus(const Status &S);
void FromCoordResetCalls();
void FromAP(xSignalIdStruct &Signal, SDL_Integer Cr);

// Coord asks whatRestartState; what the reply carried (-1 for no reply).
// PostAskState only puts the ask in Coord's port.
SDL_Integer AskState();
void PostAskState();

// What each double received, one text each: "name(param, ...)" with the
// parameters in value notation; the record is emptied.
std::vector<std::string> TakeCoord();
std::vector<std::string> TakeAP();
// Both in the order they arrived, each as "Coord: ..." or "AP: ...".
std::vector<std::string> TakeAll();

// The value notation of a value of a sort.
std::string Text(const void *Value, xSortIdNode Sort);

} // namespace iortest
