// The GFP-only coordination of block type Q2932_BT in a running system: its
// controller creates it, it asks for the link and supervises it with T309,
// answers every call message with RELEASE COMPLETE or STATUS (cause 81),
// drops FACILITY messages it cannot take, and sends GFP requests as
// FACILITY.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/q2931/coord/coord_env.h"

namespace {

void Plain(xSignalIdStruct &Sig, const SDL_PId &To) { Send(xGetSignal(&Sig, To, xSysD.EnvPId)); }
void Octets(const SDL_PId &C, const std::vector<int> &O) {
  auto *D =
      From<yPDef_z_Q2931ssInterface_06_aal_data_ind>(ySigR_z_Q2931ssInterface_06_aal_data_ind, C);
  D->Param1 = ::Octets(O, true);
  Send(reinterpret_cast<xSignalNode>(D));
}
// The texts of what reached the environment; the PIds of init_Q2931ss_cnf.
std::vector<std::string> TakeEnvTexts(std::vector<SDL_PId> *PIds = nullptr) {
  EnvSeen Seen = TakeEnv();
  if (PIds != nullptr) *PIds = Seen.PIds;
  return Seen.Texts;
}
int StateOf(const SDL_PId &C) { return C.LocalPId->PrsP->State; }

TEST(GFPCoordTest, LinkCallMessagesAndFacility) {
  RunReady();
  TakeEnvTexts();
  // The controller of Q2932_BT creates a GFP-only coordination.
  auto *R = reinterpret_cast<yPDef_z_AdmQ2931ssInterface_0_init_q2931ss_req *>(
      xGetSignal(&ySigR_z_AdmQ2931ssInterface_0_init_q2931ss_req,
                 (*yPrsR_GFPCoordControl.ActivePrsList)->Self, xSysD.EnvPId));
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
