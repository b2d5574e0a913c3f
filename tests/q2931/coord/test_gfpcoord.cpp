// The GFP-only coordination of block type Q2932_BT in a running system: its
// controller creates it, it asks for the link and supervises it with T309,
// answers every call message with RELEASE COMPLETE or STATUS (cause 81),
// drops FACILITY messages it cannot take, and sends GFP requests as
// FACILITY.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "q2931/packages/q2931decodeoctets.h"
#include "tests/q2931/coord/coord_system.h"
#include "tests/q2931/q2931_fixture.h"
#include "tests/support/kernel_run.h"

namespace {

using Msg = z_AppQ2931ss_1V_q2931ssmessage;

std::vector<int> Octs(int TypeCode, std::vector<int> Cr, const std::vector<int> &Body = {}) {
  std::vector<int> M = {0x09, 0x03, Cr[0], Cr[1], Cr[2], TypeCode, 0x80,
                        static_cast<int>(Body.size() >> 8), static_cast<int>(Body.size() & 0xFF)};
  M.insert(M.end(), Body.begin(), Body.end());
  return M;
}

// The environment's signals: names, an AAL_DATA_REQ with its decoded
// message type, call reference (value/flag bit), cause and call state.
std::vector<std::string> TakeEnvTexts(std::vector<SDL_PId> *PIds = nullptr) {
  std::vector<std::string> Out;
  xPrsNode Env = EnvInstance();
  while (Env->InputPort.Suc != &Env->InputPort) {
    xSignalNode S = Env->InputPort.Suc;
    std::string T = S->NameNode->Id.Name;
    if (S->NameNode == &ySigR_z_Q2931ssInterface_07_aal_data_req) {
      const auto &O = reinterpret_cast<yPDef_z_Q2931ssInterface_07_aal_data_req *>(S)->Param1;
      z_IntQ2931ss_6_msgerror E{};
      Msg M{};
      xQ2931DecodeMessage(xOctetView(O.Bits, O.Length), E, M);
      xSysD.Asn1Notation = 1;
      T += std::string(" ") + xWriteSort(&M.msgType, &ySrtR_z_AppQ2931ss_00_messagetype) +
           " cr=" + std::to_string(M.callReference.cRValue) + "/" +
           std::to_string(O.Length > 2 ? (O.Bits[2] >> 7) & 1 : -1);
      if (M.ies.causesPresent)
        T += " cause " + std::to_string(yExtr_z_AppQ2931ss_1B_causes(M.ies.causes, 1).causeValue);
      if (M.ies.callStatePresent)
        T += std::string(" state ") + xWriteSort(&M.ies.callState, &ySrtR_z_AppQ2931ss_0Y_callstate);
      xSysD.Asn1Notation = 0;
      yFree_z_IntQ2931ss_6_msgerror(&E);
      yFree_z_AppQ2931ss_1V_q2931ssmessage(&M);
    }
    if (PIds != nullptr && S->NameNode == &ySigR_z_AdmQ2931ssInterface_1_init_q2931ss_cnf)
      PIds->push_back(reinterpret_cast<xSignalRecord<SDL_PId> *>(S)->Param1);
    Out.push_back(T);
    xRemoveFromQueue(S);
    xReleaseSignal(&S);
  }
  return Out;
}

void Send(xSignalNode S) {
  SDL_Output(S, nullptr);
  RunReady();
}
void Plain(xSignalIdStruct &Sig, const SDL_PId &To) { Send(xGetSignal(&Sig, To, xSysD.EnvPId)); }
void Octets(const SDL_PId &C, const std::vector<int> &O) {
  auto *D = reinterpret_cast<yPDef_z_Q2931ssInterface_06_aal_data_ind *>(
      xGetSignal(&ySigR_z_Q2931ssInterface_06_aal_data_ind, C, xSysD.EnvPId));
  D->Param1 = ::Octets(O, true);
  Send(reinterpret_cast<xSignalNode>(D));
}
int StateOf(const SDL_PId &C) { return C.LocalPId->PrsP->State; }

TEST(GFPCoordTest, LinkCallMessagesAndFacility) {
  RunReady();
  TakeEnvTexts();
  // The controller of Q2932_BT creates a GFP-only coordination.
  auto *R = reinterpret_cast<yPDef_z_AdmQ2931ssInterface_0_init_q2931ss_req *>(xGetSignal(
      &ySigR_z_AdmQ2931ssInterface_0_init_q2931ss_req, (*yPrsR_GFPCoordControl.ActivePrsList)->Self,
      xSysD.EnvPId));
  R->Param1.trunkNumber = 21;
  R->Param2 = xSysD.EnvPId;
  Send(reinterpret_cast<xSignalNode>(R));
  std::vector<SDL_PId> PIds;
  EXPECT_EQ(TakeEnvTexts(&PIds), std::vector<std::string>({"init_Q2931ss_cnf"}));
  ASSERT_EQ(PIds.size(), 1u);
  const SDL_PId C = PIds[0];
  ASSERT_EQ(C.LocalPId->PrsP->NameNode, &yPrsR_GFPCoord);
  // Before the initialisation a GFP request is lost.
  Plain(ySigR_z_AppQ2931ssInterface_17_gfp_result_req, C);
  EXPECT_TRUE(PortOf(C.LocalPId->PrsP).empty());
  auto *N = reinterpret_cast<yPDef_z_AdmQ2931ssInterface_2_init_appq2931ss_notify *>(
      xGetSignal(&ySigR_z_AdmQ2931ssInterface_2_init_appq2931ss_notify, C, xSysD.EnvPId));
  N->Param1 = xSysD.EnvPId;
  N->Param2 = xSysD.EnvPId;
  Send(reinterpret_cast<xSignalNode>(N));
  EXPECT_EQ(TakeEnvTexts(), std::vector<std::string>({"AAL_ESTABLISH_REQ"}));
  EXPECT_EQ(StateOf(C), z_Q2931ssTypes_0059_coord_pt_AwaitEstablish);
  // T309 runs 60000 s.
  RunUntil(After(59999));
  EXPECT_TRUE(TakeEnvTexts().empty());
  RunUntil(After(2));
  EXPECT_EQ(TakeEnvTexts(), std::vector<std::string>({"no_aal_connection"}));
  EXPECT_EQ(StateOf(C), z_Q2931ssTypes_0059_coord_pt_Unconnected);
  Plain(ySigR_z_Q2931ssInterface_00_aal_establish_ind, C);
  EXPECT_EQ(StateOf(C), z_Q2931ssTypes_0059_coord_pt_Established);
  EXPECT_TRUE(TakeEnvTexts().empty());
  // Call messages, whatever their type.
  Octets(C, Octs(0x05, {0x00, 0x00, 0x05}));
  Octets(C, Octs(0x75, {0x80, 0x00, 0x06}));
  Octets(C, Octs(0x01, {0x00, 0x00, 0x00}));
  EXPECT_EQ(TakeEnvTexts(),
            std::vector<std::string>({"AAL_DATA_REQ releaseCompleteMsgId cr=5/1 cause 81",
                                      "AAL_DATA_REQ releaseCompleteMsgId cr=6/0 cause 81",
                                      "AAL_DATA_REQ statusMsgId cr=0/1 cause 81 state nullState"}));
  // FACILITY on an ordinary or global call reference, or on the dummy one
  // with the flag decoded false: dropped.
  const std::vector<int> Fac = {0x1C, 0x80, 0x00, 0x02, 0x91, 0x01};
  Octets(C, Octs(0x62, {0x00, 0x00, 0x05}, Fac));
  Octets(C, Octs(0x62, {0x00, 0x00, 0x00}, Fac));
  Octets(C, Octs(0x62, {0xFF, 0xFF, 0xFF}, Fac));
  EXPECT_TRUE(TakeEnvTexts().empty());
  // A GFP request: one FACILITY.
  Plain(ySigR_z_AppQ2931ssInterface_17_gfp_result_req, C);
  std::vector<std::string> Texts = TakeEnvTexts();
  ASSERT_EQ(Texts.size(), 1u);
  EXPECT_EQ(Texts[0].substr(0, 26), "AAL_DATA_REQ facilityMsgId");
  // The link released: asked for again, no T309.
  Plain(ySigR_z_Q2931ssInterface_03_aal_release_ind, C);
  EXPECT_EQ(TakeEnvTexts(), std::vector<std::string>({"AAL_ESTABLISH_REQ"}));
  EXPECT_FALSE(SDL_Active(&ySigR_z_Q2931ssTypes_0059_t309, C.LocalPId->PrsP));
}

} // namespace
