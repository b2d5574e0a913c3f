// The test system of the Q.2971 program entries: the system's channels
// towards the environment (NetAPCtrl_Channel, UNI_Channel, TPMCtrl_Channel)
// on the package Q2971Interface, into one block with one process, Loop,
// that answers what the front end sends:
//
//   system LoopTest
//     channel NetAPCtrl_Channel: env -> block LoopBlock
//     channel UNI_Channel:       env <-> block LoopBlock
//     channel TPMCtrl_Channel:   env -> block LoopBlock
//     block LoopBlock
//       Loop (1 instance, at most 1): Looping
//
//   start 0: nextstate Looping (1)
//   Looping, input init_trunk_req (2): output init_trunk_cnf to the sender
//     (3); nextstate - (4)
//   Looping, input of a peer message (5): output the same message, its
//     parameter unchanged, to the sender (6); nextstate - (7)
//   Looping, input AAL_ESTABLISH_IND, AAL_ESTABLISH_CNF or AAL_RELEASE_IND
//     (8): output AAL_ESTABLISH_REQ to the sender (9); nextstate - (10)
//   Looping, input tpm_add_tp, tpm_clear, add_party_to_trunk or
//     netapp_reset_calls (11): nextstate - (12)
//
// The system initialiser builds the tree in the order of the Q.2971 start-up:
// the system, the environment with its instance and start-up signal, the
// predefined sorts, the packages Q2971Types and Q2971Interface, then the
// channels, the block and the process with its initial instance.
#pragma once

#include "kernel/layer/layer.h"

struct yVDef_Loop {
  xPrsStruct Head;
};

extern xSystemIdStruct ySysR_LoopTest;
extern xBlockIdStruct yBlkR_LoopBlock;
extern xPrsIdStruct yPrsR_Loop;

enum { Loop_Looping = 1 };
enum { Loop_InitTrunk = 2, Loop_Peer = 5, Loop_AAL = 8, Loop_Take = 11 };
