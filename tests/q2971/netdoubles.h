// The doubles of the access point and of the restart processes, shared by
// the test systems of the call-control subtypes and of the
// point-to-multipoint calls; both put them in a block Net of their own:
//
//   NetAP (1 instance): answers init_trunk_ind with init_trunk_rsp and
//     create_apocc_req with create_apocc_cnf(SELF); writes down every other
//     input
//   IORestart of Restart_PT: writes down its inputs
//
// and what both systems' structures start from: the environment's
// connections, the packages' initialisation and the signal lists of the
// channels and routes they have in common.
#pragma once

#include <string>
#include <vector>

#include "kernel/layer/layer.h"
#include "kernel/layer/structure.h"

// The block the doubles are in; the system defines it.
extern xBlockIdStruct yBlkR_Net;

extern xPrsIdStruct yPrsR_NetAP, yPrsR_Restart_PT, yPrsR_IORestart;
extern xSignalIdStruct ySigR_NetAP, ySigR_IORestart;
extern xStateIdStruct yStaR_NetAP_Idle, yStaR_Restart_PT_Idle;

// The kernel's connections to the environment; the system puts its two
// channels first.
extern xIdNode yEnvConnections[2 + 60 + 1];
void yInitEnvironmentAndPackages();

// What the access point sends a call control or the coordination.
const xSignalList &yAPRequests();

// The signals of the channels UNI_Channel and TPM_Channel and of the routes
// of the coordination, the coordination controller, the call controls and
// the access point.
struct yNetSignals {
  xSignalList LinkIn, ToUser, FromUser, Init, TPMCtrl, ToAP, FromAP, TrunkInd, CallToAP, ToCalls,
      FromCalls;
};
const yNetSignals &yNetSignalLists();

namespace netdoubles {

// What the doubles received, in order: the signal VarP consumes, written
// down as "<Who>: <name>(<parameters>)".
void Note(const std::string &Who, xPrsNode VarP);
std::vector<std::string> &Log();

} // namespace netdoubles
