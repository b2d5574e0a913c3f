// The test system StackTest: the SAAL converter, the network element
// manager and the validation relays of package Q2931ssTypes as instance
// sets, wired as the system ProtocolTest wires them, among test doubles of
// the process types that other units provide:
//
//   NEM (NEM_PT)           AdmQ2931ss -> CoordControl, Coord; AdmApp ->
//                          NetAP; AdmSAAL -> Converter
//   Converter (Converter_BT) L0g, L1g, L2g -> the testers L0, L1, L2;
//                          Q2931ss_GT -> Coord; NEM -> NEM
//   CoordControl, Coord, NetAP: doubles of CoordControl_PT, Coord_PT and
//                          NetAP_PT (tests/q2931/packages/stack/doubles.cpp)
//   L0, L1, L2             doubles of the tester: each logs what reaches its
//                          PCO and is where the tests send from
//   VALConvCoord, VALConv  the validation relays (no initial instance),
//                          with the double Manager (the manager's side of
//                          init_SAAL_req) and the tester V of the relays
//
// Every double writes one line per signal it receives into the log.
#pragma once

#include <string>
#include <vector>

#include "kernel/layer/layer.h"
#include "q2931/packages/converter.h"
#include "q2931/packages/nem.h"
#include "q2931/packages/valsaal.h"
#include "tests/q2931/packages/stack/signal_text.h"

extern xSystemIdStruct ySysR_StackTest;
extern xBlockIdStruct yBlkR_Stack;
extern xPrsIdStruct yPrsR_NEM, yPrsR_Converter, yPrsR_VALConvCoord, yPrsR_VALConv;
extern xPrsIdStruct yPrsR_NetAP, yPrsR_CoordControl, yPrsR_Coord, yPrsR_L0, yPrsR_L1, yPrsR_L2,
    yPrsR_Manager, yPrsR_V;

namespace stacktest {

// The lines the doubles wrote, in order; TakeLog empties it.
std::vector<std::string> &Log();
std::vector<std::string> TakeLog();
// Runs what is ready and returns what the doubles logged meanwhile, and in
// Printed what the program printed.
std::vector<std::string> RunLog(std::string *Printed = nullptr);
// The log line of the signal the instance consumes (SignalLine).
void LogSignal(xPrsNode VarP);

// The Nth instance of an instance set, oldest first (Instances), or null.
xPrsNode Instance(xPrsIdStruct &Set, size_t Nth = 0);

// Signals into the system as the tester and the coordinations send them,
// each through the sender's gate: from the tester at a PCO (L0, L1, L2) an
// AAL primitive naming a PCO, or a DSS2_PDU with a PCO and a bit text; from
// the coordination of a trunk an AAL primitive without parameters, or
// AAL_DATA_REQ with octets.
void FromTester(xPrsIdStruct &Tester, xSignalIdStruct &Signal, const std::string &Pco);
void PDUFromTester(xPrsIdStruct &Tester, const std::string &Pco, const std::string &Bits);
void FromCoord(int Trunk, xSignalIdStruct &Signal);
void DataFromCoord(int Trunk, const std::vector<SDL_Octet> &Octets);
// Sets a kernel string to a text.
void SetText(SDL_Charstring *Target, const std::string &Text);
// The text of a value in the value notation of its sort.
std::string ValueText(const void *Value, xSortIdNode Sort);

// The structure: its rows and the registration (yInit).
void BuildStructure();

// What main recorded while the system ran its start transitions with the
// textual trace on: the monitor's trace, what the doubles logged, and the
// ready queue as it stood before.
extern std::string StartUpTrace;
extern std::vector<std::string> StartUpLog;
extern std::vector<std::string> StartUpReadyOrder;

} // namespace stacktest
