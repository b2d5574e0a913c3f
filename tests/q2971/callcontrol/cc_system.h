// The test system CCTest of the common call control: the real test-purpose
// manager, a test subtype of CallControl_PT and doubles of the processes
// around a call control:
//
//   system CCTest
//     channels from env: TPMCtrl (tpm_add_tp, tpm_clear) to TPManager;
//       Make (MakeCall) to Coord; ToCall (every input of the call control
//       from the coordination and the access point, Register, Enter) to
//       the call; ToParty (AskCall) to the parties
//     block CCBlock
//       TPManager (1 instance) of TPManager_PT
//       Coord (1 instance) of CoordDouble_PT: MakeCall creates a call of
//         TestCall with partner the AP double, tb_ref_point and trunkB;
//         every other input is written to the log
//       AP (1 instance) of APDouble_PT: writes its inputs to the log
//       Party (3 instances) of PartyDouble_PT: answers whatPartyState with
//         its es; takes release_req and answers release_cnf unless held;
//         AskCall(which, er) asks the call otherPartyActive (0),
//         whatLinkState (1) or whatPartyStateOfLink (2) and writes the
//         answer to the log; every other input is written to the log
//       TestCall (instances made by Coord) of TestCall_PT
//
//   TestCall_PT, the least subtype of CallControl_PT: what the incoming and
//   outgoing call controls add at the SETUP, as two test inputs taken in
//   every state, and the redefinitions of the three virtual procedures:
//     Register(er, pid): partyDict(er) := pid, maxer := er when larger
//     Enter(state, cs, callcr): cs and callcr set, nextstate state
//     Check(which, gen): checked := checkER(gen) (which 0) or checkPC(gen)
//     gen2Loc: {cr, er, Network_Protocol_Incoming, sigid, trunknr}
//     destroySelf: delete_icc_req(callcr, trunknr) to Coord, then
//       kill_party to each registered party from 0 to maxer
//     resetTimers: resets T308 and T322
#pragma once

#include <string>
#include <vector>

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/callcontrol.h"
#include "q2971/types/tpmanager.h"

namespace cctest {

using Gen = z_Q2971Interface_3N_genmsg;
using Loc = z_Q2971Interface_4H_location;
using Entry = z_Q2971Interface_4C_tpdbentry;

// The variables of a party double.
struct PartyVars {
  xPrsStruct Head;
  SDL_Integer Index; // 0, 1, 2: its name in the log is "Party<Index>"
  SDL_Integer es;    // what it answers to whatPartyState
  SDL_Boolean hold;  // keeps release_req unanswered
};

// Makes a new call (the previous one, if any, is reset first) and runs
// until nothing is ready; the log is emptied.
void NewCall();
xPrsNode Call();
yQCallControl &Vars();
// Whether the call has stopped, or is in the kernel's decision-error
// state.
bool Stopped();
bool InDecisionError();

xPrsNode Party(int Index);
PartyVars &PartyOf(int Index);
SDL_PId PartyPId(int Index);
SDL_PId CoordPId();
SDL_PId APPId();

// What the doubles received, in order, each as "<double>: <signal>(<the
// parameters as the kernel writes them>)", and taken (emptied).
std::vector<std::string> TakeLog();

// Test inputs of the call, then running until nothing is ready.
void Register(z_Q2971Interface_4M_er_ie Er, int PartyIndex);
void Enter(int State, z_Q2971Interface_49_cs_ie Cs, z_Q2971Interface_4L_cr_ie Callcr = 5);
// A signal from env to the call with one message parameter (or none), as
// the coordination or the access point would send it; then run until
// nothing is ready.
template <class Msg>
void Send(xSignalIdStruct &Sig, const Msg &M) {
  auto *S = xGetSignalOf<xSignalRecord<Msg>>(&Sig, Call()->Self, xSysD.EnvPId);
  S->Param1 = M;
  xOutput(S);
}
void SendEmpty(xSignalIdStruct &Sig);
void RunAll();
// Runs until the timers due within Seconds have expired (time advances).
void RunFor(int32_t Seconds);
// A party asks the call one of its exported procedures (0 otherPartyActive
// with Er, 1 whatLinkState, 2 whatPartyStateOfLink with Er).
void AskCall(int PartyIndex, int Which, z_Q2971Interface_4M_er_ie Er = 0);

// Runs checkER (Which 0) or checkPC (1) of the call on G; its result.
xQResult RunCheck(int Which, const Gen &G);

// The test-purpose manager.
void AddTP(const Entry &E);
void ClearTP();
// The Location the call's gen2Loc builds for a message.
Loc Here(const Gen &G);

} // namespace cctest
