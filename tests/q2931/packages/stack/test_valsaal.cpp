// The relays of the validation configuration, instantiated in the test
// system (no program has instances of them): the relays announce
// themselves, the coordinator answers the manager with the relay of each
// trunk, and each relay passes value signals between the tester and its
// trunk's coordination.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kernel/krnsdl.h"
#include "q2931/interfaces/admsaalinterface.h"
#include "q2931/interfaces/q2931ssinterface.h"
#include "tests/q2931/packages/stack/doubles.h"
#include "tests/q2931/packages/stack/stack_system.h"
#include "tests/support/kernel_run.h"

using namespace stacktest;
using Lines = std::vector<std::string>;

namespace {

using Value = xSignalRecord<z_AppQ2931ss_1V_q2931ssmessage>;

std::string Text(xPrsNode P) { return PIdText(P->Self); }

// A value signal of a message type from one instance to another, by the
// sender's gate.
void SendValue(xSignalIdStruct &Signal, z_AppQ2931ss_00_messagetype Type, xPrsNode From,
               const char *Gate, xPrsNode To) {
  auto *S = xGetSignalOf<Value>(&Signal, To->Self, From->Self);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&S->Param1);
  S->Param1.msgType = Type;
  xOutputVia(S, From, Gate);
}

void InitSAAL(int Trunk) {
  xPrsNode M = Instance(yPrsR_Manager);
  auto *S = xGetSignalOf<yPDef_z_AdmSAALInterface_0_init_saal_req>(
      &ySigR_z_AdmSAALInterface_0_init_saal_req, xSysD.NoReceiver, M->Self);
  S->Param1.trunkNumber = Trunk;
  S->Param2 = M->Self;
  xOutputVia(S, M, "VAL");
}

void Notify(xPrsNode Relay, xPrsNode Coordination) {
  xPrsNode M = Instance(yPrsR_Manager);
  auto *S = xGetSignalOf<yPDef_z_AdmSAALInterface_2_init_q2931ss_notify>(
      &ySigR_z_AdmSAALInterface_2_init_q2931ss_notify, Relay->Self, M->Self);
  S->Param1 = Coordination->Self;
  xOutputVia(S, M, "VAL");
}

} // namespace

TEST(ValidationRelays, RelayValueSignalsBetweenTesterAndCoordination) {
  TakeLog();
  SDL_Create(xGetSignal(&ySigR_z_Q2931ssTypes_00BO_valconvcoord_pt, xSysD.NullPId, xSysD.NullPId),
             &yPrsR_VALConvCoord, 1);
  for (int I = 0; I < 3; ++I)
    SDL_Create(xGetSignal(&ySigR_z_Q2931ssTypes_00BP_valconv_pt, xSysD.NullPId, xSysD.NullPId),
               &yPrsR_VALConv, 1);
  // The manager asks before the relays have announced themselves: its
  // request waits until the coordinator knows all three.
  InitSAAL(2);
  xPrsNode Coordinator = Instance(yPrsR_VALConvCoord);
  std::vector<xPrsNode> Relay = Instances(yPrsR_VALConv);
  ASSERT_EQ(Relay.size(), 3u);
  EXPECT_EQ(RunLog(), (Lines{"Manager:1 <- init_SAAL_cnf(" + Text(Relay[1]) + ") from " +
                             Text(Coordinator)}));
  auto *C = reinterpret_cast<yVDef_z_Q2931ssTypes_00BO_valconvcoord_pt *>(Coordinator);
  EXPECT_EQ(PIdText(C->valconv1) + " " + PIdText(C->valconv2) + " " + PIdText(C->valconv3),
            Text(Relay[0]) + " " + Text(Relay[1]) + " " + Text(Relay[2]));
  EXPECT_EQ(Coordinator->State, z_Q2931ssTypes_00BO_valconvcoord_pt_Idle);
  InitSAAL(3);
  InitSAAL(1);
  EXPECT_EQ(
      RunLog(),
      (Lines{"Manager:1 <- init_SAAL_cnf(" + Text(Relay[2]) + ") from " + Text(Coordinator),
             "Manager:1 <- init_SAAL_cnf(" + Text(Relay[0]) + ") from " + Text(Coordinator)}));

  // An unconnected relay keeps what it gets until it learns its
  // coordination; then the indication goes on to the coordination.
  xPrsNode Tester = Instance(yPrsR_V), Coord = CoordOfTrunk(2);
  SendValue(ySigR_z_Q2931ssInterface_0B_setup_val_ind, z_AppQ2931ss_0002_setupmsgid, Tester, "PCO",
            Relay[1]);
  EXPECT_EQ(RunLog(), Lines{});
  EXPECT_EQ(Relay[1]->State, z_Q2931ssTypes_00BP_valconv_pt_Unconnected);
  Notify(Relay[1], Coord);
  EXPECT_EQ(RunLog(),
            (Lines{Text(Coord) + " <- SETUP_val_ind(setupMsgId) from " + Text(Relay[1])}));
  EXPECT_EQ(Relay[1]->State, z_Q2931ssTypes_00BP_valconv_pt_Idle);

  // A request from the coordination leaves by the relay's first gate,
  // towards the tester.
  SendValue(ySigR_z_Q2931ssInterface_0G_connect_val_req, z_AppQ2931ss_0003_connectmsgid, Coord,
            "VAL", Relay[1]);
  EXPECT_EQ(RunLog(), (Lines{"V:1 <- CONNECT_val_req(connectMsgId) from " + Text(Relay[1])}));

  // A trunk number the coordinator has no answer for is a decision error.
  std::string Printed;
  InitSAAL(5);
  EXPECT_EQ(RunLog(&Printed), Lines{});
  EXPECT_NE(Printed.find("Error in SDL Decision: Value is 5:"), std::string::npos) << Printed;
  EXPECT_NE(Printed.find("Entering decision error state"), std::string::npos);
  EXPECT_EQ(Coordinator->State, ERROR_STATE);
  xSysD.ErrorPending = 0; // what the monitor clears when it stops
}
