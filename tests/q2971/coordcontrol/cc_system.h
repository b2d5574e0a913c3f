// The test system CCTest of the coordination controller:
//
//   system CCTest
//     channel UNI_Channel: env -> block Q2971Net, gate UNI (init_trunk_req)
//     channel AP_Channel: block Q2971Net, gate AP -> env (init_trunk_ind);
//       the environment stands in for the network access point
//     block Q2971Net
//       CoordControl (1 instance) of CoordControl_PT, gates CoordC and
//         APCoordC; routes CoordC_Route (UNI -> CoordC, init_trunk_req) and
//         APCoordC_Route (APCoordC -> AP, init_trunk_ind)
//       Coord (no instance at start): a double of the coordination with
//         the formal parameters UNI, trunknr, rptype; start 0: its
//         parameters are recorded (1); nextstate Idle (2)
#pragma once

#include <vector>

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/coordcontrol.h"

extern xPrsIdStruct yPrsR_CoordControl;
extern xPrsIdStruct yPrsR_Coord;

namespace cctest {

// What a Coord got from its creator, with its own PId.
struct Created {
  SDL_PId Self;
  SDL_PId UNI;
  z_Q2971Interface_4I_trunknumber trunknr;
  z_Q2971Interface_4K_referencepointtype rptype;
};
// An init_trunk_ind the environment received.
struct Announced {
  z_Q2971Interface_4I_trunknumber trunknr;
  z_Q2971Interface_4K_referencepointtype refp;
  SDL_PId Coord;
  SDL_PId Sender;
};

xPrsNode Controller();
yCoordControl *ControllerRecord();

// init_trunk_req(trunk, rpt) from the environment, not yet run.
void PostInitTrunk(SDL_Integer Trunk, SDL_Integer Rpt);
// The coordinations started since the last take, in order.
std::vector<Created> TakeCreated();
// The init_trunk_ind the environment received since the last take.
std::vector<Announced> TakeAnnounced();

} // namespace cctest
