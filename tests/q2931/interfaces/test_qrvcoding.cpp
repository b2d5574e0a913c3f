// The coding operators of QRVCoding, run in operator frames of a stand-in
// instance: every encoding is the empty octet string and every decoding the
// default partial APDU; under symbol stepping each stops once, before its
// return.
#include "tests/q2931/q2931_fixture.h"
#include "monitor/monsysd.h"

namespace {

class QRVCodingTest : public SortTest {
 protected:
  QRVCodingTest() { Instance.NameNode = &Type; }
  ~QRVCodingTest() override {
    while (Instance.ActivePrd != nullptr) xReleasePrd(&Instance);
  }
  template <class Frame>
  Frame *Push(xPrdIdStruct &Op) {
    auto *F = reinterpret_cast<Frame *>(xGetPrd(&Op));
    xAddPrdCall(&F->Head, &Instance, -1, 0);
    return F;
  }
  int Run() { return Instance.ActivePrd->RestartPRD(&Instance, Instance.ActivePrd); }

  xPrsStruct Instance{};
  xPrsIdStruct Type{.Id = {.EC = xProcessEC, .Name = "Caller"}};
};

TEST_F(QRVCodingTest, EncodeGivesTheEmptyOctetString) {
  z_AppQ2931ss_2T_gfpdata Result = Octets({1, 2, 3}, true); // released by the assignment
  auto *F = Push<yVDef_z_QRVCoding_06_apduencode>(yPrdR_z_QRVCoding_06_apduencode);
  yDef_z_GFPAPDU_0A_apdu(&F->apdu);
  F->apdu.U.invokeAPDU.invokeID = 42;
  F->Result = &Result;
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Instance.ActivePrd, nullptr);
  EXPECT_EQ(Result.Length, 0);
  EXPECT_EQ(Result.IsAssigned, 1);
  EXPECT_TRUE(xEq_SDL_Bit_String(Result, z_AppQ2931ss_2W_emptygfpdata));
}

TEST_F(QRVCodingTest, DecodeGivesTheDefaultPartialApdu) {
  z_GFPAPDU_0K_partialapdu Result{};
  yDef_z_GFPAPDU_0K_partialapdu(&Result);
  Result.U.incompleteAPDU.U.incompleteInvoke.invokeID = 7;
  Result.U.incompleteAPDU.U.incompleteInvoke.invokeIDPresent = SDL_True;
  auto *F = Push<yVDef_z_QRVCoding_05_partialapdudecode>(yPrdR_z_QRVCoding_05_partialapdudecode);
  F->oct = Octets({0xA1, 0x03, 0x02, 0x01, 0x01}, true); // a well-formed invoke: not read
  F->Result = &Result;
  EXPECT_EQ(Run(), 0); // the frame releases its octets when it returns
  EXPECT_EQ(Result.Present, z_GFPAPDU_0V0_incompleteapdu);
  EXPECT_EQ(Result.U.incompleteAPDU.Present, z_GFPAPDU_0U0_incompleteinvoke);
  EXPECT_EQ(Result.U.incompleteAPDU.U.incompleteInvoke.invokeIDPresent, 0);
}

TEST_F(QRVCodingTest, StepsOnceBeforeTheReturn) {
  z_AppQ2931ss_2T_gfpdata Result{0, 1, nullptr};
  auto *F = Push<yVDef_z_QRVCoding_06_apduencode>(yPrdR_z_QRVCoding_06_apduencode);
  yDef_z_GFPAPDU_0A_apdu(&F->apdu);
  F->Result = &Result;
  xMonD.StepSymbolCount = 1;
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Instance.ActivePrd->RestartAddress, 1);
  // Resumed at the return symbol it finishes without asking again.
  EXPECT_EQ(Run(), 0);
  xMonD.StepSymbolCount = 0;
  EXPECT_EQ(Result.Length, 0);

  int Kind = -1;
  EXPECT_EQ(std::string(yRef_z_QRVCoding_06_apduencode(0, &Kind)).rfind("#QRVREF(TEXT,", 0), 0u);
  EXPECT_EQ(Kind, 0);
  yRef_z_QRVCoding_06_apduencode(1, &Kind);
  EXPECT_EQ(Kind, 23);
  EXPECT_STREQ(yRef_z_QRVCoding_05_partialapdudecode(2, &Kind), "");
  EXPECT_EQ(Kind, 29);
  EXPECT_EQ(yPrdR_z_QRVCoding_05_partialapdudecode.MaxSymbolNumber, 1);
  z_QRVCoding_0_apducoding C = 5;
  EXPECT_EQ(*yDef_z_QRVCoding_0_apducoding(&C), 0);
}

} // namespace
