// The system ProtocolTest that xchrig_envsim and xchrig_rtsim run: the
// network side of the Q.2971 model as an instance of Q2971ProtocolTest_ST of
// package Q2971Test. One block Q2971ProtocolTest holds the test-purpose
// manager TPManager, the network access point NetAP and the protocol block
// Q2971Net (the coordination controller, a coordination per trunk, the
// call, party and restart processes); the environment's channels are
// UNI_Channel (the trunks' messages), NetAPCtrl_Channel (the operator's
// commands to the access point) and TPMCtrl_Channel (the test purposes).
//
// yInit builds the tree from one table in the order of insertion, registers
// the exported procedures and creates the initial instances TPManager, NetAP
// and CoordControl, in this order.
#pragma once

#include "kernel/layer/layer.h"

// Package Q2971Test: the system type and its block type, which inherits
// Q2971Types_BT.
extern xPackageIdStruct yPacR_z_Q2971Test;
extern xSystemIdStruct ySysR_z_Q2971Test_0_q2971protocoltest_st;
extern xBlockIdStruct yBloR_z_Q2971Test_00_q2971protocoltest_bt;

extern xSystemIdStruct ySysR_ProtocolTest;
extern xBlockIdStruct yBlkR_Q2971ProtocolTest, yBlkR_TPManager, yBlkR_NetAP, yBlkR_Q2971Net;
extern xPrsIdStruct yPrsR_TPManager, yPrsR_NetAP, yPrsR_CoordControl, yPrsR_Coord,
    yPrsR_IncomingCallControl, yPrsR_IncomingPartyControl, yPrsR_OutgoingCallControl,
    yPrsR_OutgoingPartyControl, yPrsR_IORestart;

// The package initialiser of Q2971Test: its node, the packages it uses
// (Q2971Types, which registers Q2971Interface), then its own nodes. Once only.
void yInit_q2971test();
// The system initialiser. Once only.
void yInit();
