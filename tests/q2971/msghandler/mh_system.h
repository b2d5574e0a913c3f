// The test system MHTest of the message handler: the real test-purpose
// manager and a small subtype of MsgHandler_PT that runs the checks from
// its transition, as a call control does:
//
//   system MHTest
//     channel MHCtrl_Channel: env -> block MHBlock (tpm_add_tp, tpm_clear)
//     channel Test_Channel: env -> block MHBlock (Check)
//     block MHBlock
//       TPManager (1 instance) of TPManager_PT, gate TPMCtrl
//       Checker (1 instance) of Checker_PT, gate Test
//
//   Checker_PT, a subtype of MsgHandler_PT; its variables which, conterr,
//   gen, res, trunknr:
//     start 0: outgen and relcvar get their defaults, trunknr := trunkB
//       (1); nextstate Idle (2)
//     Idle, input Check(which, conterr, gen) (3): the three are kept (4);
//       res := the check named by which, applied to gen (5); nextstate -
//       (6)
//     gen2Loc, its redefinition: loc := {cr, er, sigid of gen, locside
//       Network_Protocol_Incoming, trunknr} (1); return loc (2)
//     dummyCheck: see DummyCheck below
#pragma once

#include <string>
#include <vector>

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/msghandler.h"
#include "q2971/types/tpmanager.h"

namespace mhtest {

using Gen = z_Q2971Interface_3N_genmsg;
using Loc = z_Q2971Interface_4H_location;
using Entry = z_Q2971Interface_4C_tpdbentry;

// The checks the Checker can run: those of MsgHandler_PT in the order of
// declaration (n_5_7_2 takes conterr), then DummyCheck.
extern const std::vector<xPrdIdNode> Checks;
// The Checker's own check, its symbols numbered out of walk order: ask
// Is_Dummy_Call_Reference (gen2Loc 4, the remote call 2, its reply 1); the
// answer (3): true -> Ignore (6), false -> OK (5).
extern xPrdIdNode const DummyCheck;

// The variables of the Checker instance.
struct CheckerVars {
  yQMsgHandler Super;
  SDL_Integer which;
  SDL_Boolean conterr;
  Gen gen;
  xQResult res;
  z_Q2971Interface_4I_trunknumber trunknr;
};
xPrsNode Checker();
CheckerVars &Vars();

// The environment's signals to the manager, then run until nothing is
// ready.
void AddTP(const Entry &E);
void Clear();

// What a check did: its result, the queries it asked (their names, in
// order), and the Locations gen2Loc built (one per query).
struct Outcome {
  xQResult Result = -1;
  std::vector<std::string> Queries;
  std::vector<Loc> Locations;
};
// Sends Check(which, conterr, gen) to the Checker and runs until nothing
// is ready; with Stepping, a monitor stop before every symbol, each stop
// of the Checker noted in Stops as "procedure symbol" (its innermost
// frame; the transition's own as "Checker symbol").
Outcome RunCheck(xPrdIdNode Which, const Gen &G, bool Conterr = false,
                 std::vector<std::string> *Stops = nullptr);

} // namespace mhtest
