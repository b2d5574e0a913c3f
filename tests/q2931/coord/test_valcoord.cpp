// The validation coordination (Coord_PT of Q2931ssNetVal_BT) in a running
// system: initialised as the simulator's coordination is, it hands each of
// the 19 message requests of its call controls to its AAL partner as the
// matching value request, with the message as it came and nothing encoded;
// a value indication is taken as a decoded message, so an unowned call
// reference is answered as for received octets.
#include <string>
#include <vector>

#include "q2931/interfaces/valuesignals.h"
#include "tests/q2931/coord/coord_env.h"
#include "tests/q2931/value_requests.h"

namespace {

using Msg = z_AppQ2931ss_1V_q2931ssmessage;

class ValCoordTest : public testing::Test {
 protected:
  void SetUp() override {
    RunReady();
    TakeEnv();
    xDoubleLog.clear();
    auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_CoordStartUp>(&ySigR_ValCoord, xSysD.NullPId,
                                                              xSysD.NullPId);
    S->Param1 = xSysD.EnvPId;
    S->Param2.trunkNumber = 4;
    SDL_Create(&S->Head, &yPrsR_ValCoord, 1);
    RunReady();
    Coord = (*yPrsR_ValCoord.ActivePrsList)->Self;
    auto *N = From<yPDef_z_AdmQ2931ssInterface_2_init_appq2931ss_notify>(
        ySigR_z_AdmQ2931ssInterface_2_init_appq2931ss_notify, Coord);
    N->Param1 = xSysD.EnvPId;
    N->Param2 = xSysD.EnvPId;
    Send(reinterpret_cast<xSignalNode>(N));
  }
  static Msg Message(z_AppQ2931ss_00_messagetype Type, bool Flag, int Cr) {
    Msg M{};
    yDef_z_AppQ2931ss_1V_q2931ssmessage(&M);
    M.msgType = Type;
    M.callReference = yMake_z_AppQ2931ss_01_callreference(Flag ? SDL_True : SDL_False, Cr);
    return M;
  }
  void SendMessage(xSignalIdStruct *Sig, const Msg &M) {
    auto *S = From<yPDef_z_Q2931ssTypes_Req>(*Sig, Coord);
    yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param1, M, 0);
    Send(reinterpret_cast<xSignalNode>(S));
  }
  yCoord *Vars() { return xVarsOf<yCoord>(Coord.LocalPId->PrsP); }
  SDL_PId Coord{};
};

TEST_F(ValCoordTest, InitialisedLikeTheSimulatorsCoordination) {
  EXPECT_EQ(Coord.LocalPId->PrsP->State, z_Q2931ssTypes_0042N_coord_pt_Established);
  EXPECT_EQ(Vars()->config.trunkNumber, 4);
  EXPECT_EQ(xDoubleLog, std::vector<std::string>{});
  EXPECT_NE(*yPrsR_ValIORestart.ActivePrsList, nullptr);
  EXPECT_EQ(TakeEnv().Texts, std::vector<std::string>{});
}

// Each request leaves as its value request to uniPartner with the message
// unchanged; nothing is encoded and the dispatch table is not touched.
TEST_F(ValCoordTest, EveryRequestLeavesAsItsValueRequest) {
  ASSERT_EQ(std::size(yValidationRequests), yValueRequests.size());
  const std::string Dispatch =
      xWriteSort(&Vars()->dispatchDict, &ySrtR_z_Q2931ssTypes_0042N1F_crtopid);
  for (size_t K = 0; K < std::size(yValidationRequests); ++K) {
    SCOPED_TRACE(yValidationRequests[K]->Id.Name);
    const Msg M = Message(z_AppQ2931ss_000B_statusenquirymsgid, true, 100 + static_cast<int>(K));
    SendMessage(yValidationRequests[K], M);
    xPrsNode Env = EnvInstance();
    ASSERT_NE(Env->InputPort.Suc, &Env->InputPort);
    xSignalNode S = Env->InputPort.Suc;
    EXPECT_EQ(S->NameNode, yValueRequests[K]);
    EXPECT_EQ(S->Sender.LocalPId, Coord.LocalPId);
    const Msg &Out = reinterpret_cast<yPDef_z_Q2931ssTypes_Req *>(S)->Param1;
    EXPECT_EQ(Out.msgType, M.msgType);
    EXPECT_EQ(Out.callReference.cRValue, 100 + static_cast<int>(K));
    EXPECT_EQ(Out.callReference.cRFlag, SDL_True);
    EXPECT_EQ(Vars()->Super.msg.callReference.cRValue, 100 + static_cast<int>(K));
    EXPECT_EQ(TakeEnv().Texts.size(), 1u); // no AAL_DATA_REQ beside it
    EXPECT_EQ(Coord.LocalPId->PrsP->State, z_Q2931ssTypes_0042N_coord_pt_Established);
  }
  EXPECT_EQ(xWriteSort(&Vars()->dispatchDict, &ySrtR_z_Q2931ssTypes_0042N1F_crtopid), Dispatch);
}

// A value indication is a received message that passed decoding: a RELEASE
// on a call reference nobody owns draws the coordination's own answer, a
// RELEASE COMPLETE with cause 81 as octets, its call reference the record's
// as it came (flag false: the flag bit clear on the wire); an unowned
// RELEASE COMPLETE draws nothing.
TEST_F(ValCoordTest, AValueIndicationIsHandledAsAReceivedMessage) {
  auto *S = From<yPDef_z_Q2931ssTypes_Req>(ySigR_z_Q2931ssInterface_0L_release_val_ind, Coord);
  const Msg M = Message(z_AppQ2931ss_0006_releasemsgid, false, 77);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param1, M, 0);
  Send(reinterpret_cast<xSignalNode>(S));
  EXPECT_EQ(TakeEnv().Texts, std::vector<std::string>({"AAL_DATA_REQ releaseCompleteMsgId cr=77/0 "
                                                       "cause 81"}));
  auto *C =
      From<yPDef_z_Q2931ssTypes_Req>(ySigR_z_Q2931ssInterface_0N_release_complete_val_ind, Coord);
  const Msg RC = Message(z_AppQ2931ss_0008_releasecompletemsgid, false, 78);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&C->Param1, RC, 0);
  Send(reinterpret_cast<xSignalNode>(C));
  EXPECT_EQ(TakeEnv().Texts, std::vector<std::string>{});
  EXPECT_EQ(xDoubleLog, std::vector<std::string>{});
}

} // namespace
