// The test system NAPTest of the access point: the real test-purpose
// manager and access point, and doubles (Peer) of the coordinations of the
// trunks and of the call controls:
//
//   system NAPTest
//     channel NetAPCtrl_Channel: env -> block NAPBlock (add_party_to_trunk,
//       netapp_restart_req, netapp_reset_calls)
//     channel TPMCtrl_Channel: env -> block NAPBlock (tpm_add_tp, tpm_clear)
//     channel Peer_Channel: env -> block NAPBlock (what a peer sends the
//       access point)
//     block NAPBlock
//       TPManager (1 instance) of TPManager_PT, gate TPMCtrl
//       NetAP (1 instance) of NetAP_PT, gates NetAPCtrl, AP
//       Peer (the doubles, one instance each), gate AP
//
//   Peer: start 0: it is listed (1); nextstate Idle (2)
//     Idle, any signal from the access point (3): it is logged (4);
//       create_restart_req: output create_restart_cnf(self) to the sender,
//       as the coordination does once it has created the restart process
//       (which the peer plays too) (5, 6); create_icc_req (7): output
//       create_icc_cnf(the answer set for it) to the sender (8); a remote
//       call (9), whatLinkState, otherPartyActive or whatPartyStateOfLink:
//       the answers set for it (10); nextstate - (11)
//   Ender: a call control that stops (see EnderPlan), created by a test,
//     gate AP
//
// A test sends the access point what a peer would: the signal goes out with
// the peer as its sender.
#pragma once

#include <string>
#include <vector>

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/netap.h"

namespace naptest {

using Log = std::vector<std::string>;
using Loc = z_Q2971Interface_4H_location;
using Entry = z_Q2971Interface_4C_tpdbentry;

// The peers, by index: two coordinations (trunks A and B), then the call
// controls.
enum PeerId { CoordA, CoordB, CC1, CC2, CC3, CC4, PeerCount };
const char *PeerName(int Peer);
SDL_PId PeerPId(int Peer);
// The peer a PId is ("null" for the NULL PId, "?" for any other).
std::string NameOf(const SDL_PId &P);
// The PId that coordination Coord gives in create_icc_cnf.
void AnswerICC(int Coord, int CallControl);
// What a call control double answers the access point's remote calls:
// its call state (whatLinkState), whether another party is active
// (otherPartyActive), a party's state (whatPartyStateOfLink).
struct Answers {
  SDL_Integer LinkState = 0;
  SDL_Integer OtherActive = 0;
  SDL_Integer PartyState = 0;
};
void AnswerCalls(int CallControl, const Answers &A);

// A call control (named "Ender") that stops: it answers the access point's
// calls with Calls, and stops right after its first answer when
// StopsAfterAnswer; its coordination's release_completeind (EndCall)
// makes it output release_complete_ind(the message, Where) to the access
// point and stop, whatever its port holds behind.
struct EnderPlan {
  Answers Calls;
  bool StopsAfterAnswer = false;
  Loc Where{};
};
// A new one, started.
SDL_PId NewEnder(const EnderPlan &P);
// Its coordination's release_completeind(Relc), output, nothing run.
void EndCall(const SDL_PId &Ender, const z_Q2971Interface_3Q_release_completemsg &Relc);

xPrsNode AccessPoint();
yNetAP &Vars();

// What the peers received since the last take, "Peer: name(params)" with
// every PId as its peer's name.
Log Take();

// The environment's signals, then run until nothing is ready.
void AddTP(const Entry &E);
void ClearTPs();
void AddPartyToTrunk(SDL_Integer Party, SDL_Integer Trunk);
void RestartReq(SDL_Integer Trunk);
void ResetCalls();
// A signal from a peer to the access point, with its parameters filled by
// Fill; run until nothing is ready when Run.
template <class Record, class F>
void FromPeer(int Peer, xSignalIdStruct &Sig, F Fill, bool Run = true);
void RunAll();

// Announces trunk T with type Rpt and coordination Coord.
void Announce(SDL_Integer T, SDL_Integer Rpt, int Coord);

// acs made of entries.
void SetACS(const std::vector<yActiveCall> &Entries);
std::vector<yActiveCall> ACS();

// Runs a local procedure of the access point in its current state, as a
// transition would call it: Frame is its filled frame.
void RunProcedure(xPrdNode Frame);

template <class Record, class F>
void FromPeer(int Peer, xSignalIdStruct &Sig, F Fill, bool Run) {
  auto *S = xGetSignalOf<Record>(&Sig, AccessPoint()->Self, PeerPId(Peer));
  Fill(*S);
  xOutput(S);
  if (Run) RunAll();
}

} // namespace naptest
