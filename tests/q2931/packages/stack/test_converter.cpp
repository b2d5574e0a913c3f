// The SAAL converter in the test system, after the manager has built the
// three trunks: the PCO table, the relaying of the AAL primitives both
// ways, and the conversion of a message between octets and bit text.
#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <vector>

#include "monitor/monsysd.h"
#include "monitor/trace.h"
#include "q2931/packages/q2931octets.h"
#include "q2931/interfaces/admq2931ssinterface.h"
#include "q2931/interfaces/admsaalinterface.h"
#include "q2931/interfaces/q2931ssinterface.h"
#include "q2931/interfaces/saalinterface.h"
#include "tests/q2931/packages/stack/doubles.h"
#include "tests/q2931/packages/stack/stack_system.h"
#include "tests/support/kernel_run.h"

using namespace stacktest;
using Lines = std::vector<std::string>;

namespace {

yVDef_z_Q2931ssTypes_00CB_converter_bt &Converter() {
  return *reinterpret_cast<yVDef_z_Q2931ssTypes_00CB_converter_bt *>(Instance(yPrsR_Converter));
}
std::string Coord(int Trunk) { return PIdText(CoordOfTrunk(Trunk)->Self); }
std::string Conv() { return PIdText(Instance(yPrsR_Converter)->Self); }

// The bit text of octets, written independently of the converter: eight
// characters per octet, the most significant bit first.
std::string BitText(const std::vector<SDL_Octet> &Octets) {
  std::string T;
  for (SDL_Octet O : Octets)
    for (int B = 7; B >= 0; --B) T += (O >> B & 1) != 0 ? '1' : '0';
  return T;
}

// Runs F with the textual trace at level 3; the level goes back after.
template <class F>
int WithTrace(F &&Body) {
  int32_t &Level = *xDefaultTraceLevel(xTextTrace);
  const int32_t Before = Level;
  Level = 3;
  Body();
  Level = Before;
  return 0;
}

class ConverterTest : public testing::Test {
 protected:
  void SetUp() override { TakeLog(); }
  void TearDown() override { EXPECT_TRUE(ReadyEmpty()); }
};

} // namespace

TEST_F(ConverterTest, TheBuiltStackMapsL1L2L0ToTheCoordinationsOfTrunks123) {
  EXPECT_EQ(ValueText(&Converter().pcoDict, &ySrtR_z_Q2931ssTypes_00CB2_pcotopiddict),
            "(: (others:null), ('L1':" + Coord(1) + "), ('L2':" + Coord(2) +
                "), ('L0':" + Coord(3) + ") :)");
  EXPECT_EQ(ValueText(&Converter().q2931ssDict, &ySrtR_z_Q2931ssTypes_00CB3_pidtopcodict),
            "(: (others:''), (" + Coord(1) + ":'L1'), (" + Coord(2) + ":'L2'), (" + Coord(3) +
                ":'L0') :)");
  EXPECT_EQ(Instance(yPrsR_Converter)->State, z_Q2931ssTypes_00CB_converter_bt_Idle);
}

TEST_F(ConverterTest, OctetNineFromTrunkThreeIsTheBitTextOfL0) {
  DataFromCoord(3, {9});
  EXPECT_EQ(RunLog(), (Lines{"L0:1 <- DSS2_PDU((. 'L0', '00001001' .)) from " + Conv()}));
}

// Bit texts from the tester and the octets the coordination receives.
TEST_F(ConverterTest, BitTextsBecomeOctets) {
  struct Case {
    std::string Bits, Octets;
  } Cases[] = {
      {"101", "'A0'H"},         // 160: the last octet filled with zero bits
      {"000010011", "'0980'H"}, // 9, then one more bit: 128
      {"0000100x", "'08'H"},    // any character but 1 is a zero bit
      {"00001002", "'08'H"},
      {"", "''H"}, // no bits, no octets
      {"1111111100000000", "'FF00'H"},
  };
  for (const Case &C : Cases) {
    PDUFromTester(yPrsR_L0, "L0", C.Bits);
    EXPECT_EQ(RunLog(), (Lines{Coord(3) + " <- AAL_DATA_IND(" + C.Octets + ") from " + Conv()}))
        << "bit text '" << C.Bits << "'";
  }
}

// A message from the encoder goes to the tester as its bit text, and the
// same text from the tester reaches the coordination as the same octets.
TEST_F(ConverterTest, AnEncodedMessageCrossesAsItsBitTextAndBack) {
  z_AppQ2931ss_1V_q2931ssmessage M;
  std::memset(static_cast<void *>(&M), 0, sizeof M);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&M);
  M.msgType = z_AppQ2931ss_000B_statusenquirymsgid;
  M.callReference.cRValue = 0x123;
  const std::vector<SDL_Octet> Octets = xQ2931OctetsOf(M);
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&M);
  ASSERT_GE(Octets.size(), 9u);

  DataFromCoord(1, Octets);
  const std::string Text = BitText(Octets);
  EXPECT_EQ(RunLog(), (Lines{"L1:1 <- DSS2_PDU((. 'L1', '" + Text + "' .)) from " + Conv()}));
  PDUFromTester(yPrsR_L1, "L1", Text);
  std::string Hex = "'";
  for (SDL_Octet O : Octets) {
    char B[3];
    snprintf(B, sizeof B, "%02X", O);
    Hex += B;
  }
  EXPECT_EQ(RunLog(), (Lines{Coord(1) + " <- AAL_DATA_IND(" + Hex + "'H) from " + Conv()}));
}

// The loops of the two conversions pass each symbol once per bit, as the
// diagram draws them, whatever watches: the keyboard polled or not, or a
// trace (counted by the coverage of each symbol).
TEST_F(ConverterTest, TheConversionLoopsCountEachSymbolOncePerBit) {
  struct Watch {
    const char *Name;
    int32_t Polling;
    bool Traced;
  } Watches[] = {{"polling", 1, false}, {"no polling", 0, false}, {"trace", 1, true}};
  auto Counts = [](xPrdIdStruct &P, int Last) {
    return std::vector<int32_t>(P.CoverageArray + 5, P.CoverageArray + Last + 1);
  };
  auto Delta = [](std::vector<int32_t> After, const std::vector<int32_t> &Before) {
    for (size_t I = 0; I < After.size(); ++I) After[I] -= Before[I];
    return After;
  };
  xPrdIdStruct &ToOctets = yPrdR_z_Q2931ssTypes_00CB1_pducontenttoaaldata;
  xPrdIdStruct &ToText = yPrdR_z_Q2931ssTypes_00CB0_aaldatatopducontent;
  const int32_t Polling = xMonD.KeyboardPolling;
  const int32_t NoTrace = xMonD.NoTraceAnywhere;
  for (const Watch &W : Watches) {
    xMonD.KeyboardPolling = W.Polling;
    xMonD.NoTraceAnywhere = W.Traced ? 0 : 1;
    // 7 characters (the first makes bitdata), then 16 bits of which 11 are
    // zeros; symbols 5 to 12 and 5 to 11.
    const std::vector<int32_t> OctetsBefore = Counts(ToOctets, 12);
    const std::vector<int32_t> TextBefore = Counts(ToText, 11);
    Lines Log, Back;
    auto Run = [&] {
      PDUFromTester(yPrsR_L0, "L0", "1011001");
      Log = RunLog();
      DataFromCoord(3, {0xB2, 0x01});
      Back = RunLog();
    };
    if (W.Traced)
      WithTrace(Run);
    else
      Run();
    EXPECT_EQ(Log, (Lines{Coord(3) + " <- AAL_DATA_IND('B2'H) from " + Conv()})) << W.Name;
    EXPECT_EQ(Back, (Lines{"L0:1 <- DSS2_PDU((. 'L0', '1011001000000001' .)) from " + Conv()}))
        << W.Name;
    EXPECT_EQ(Delta(Counts(ToOctets, 12), OctetsBefore),
              (std::vector<int32_t>{8, 7, 1, 6, 7, 7, 7, 1}))
        << W.Name;
    EXPECT_EQ(Delta(Counts(ToText, 11), TextBefore),
              (std::vector<int32_t>{17, 16, 11, 5, 16, 16, 1}))
        << W.Name;
  }
  xMonD.KeyboardPolling = Polling;
  xMonD.NoTraceAnywhere = NoTrace;
}

// The PCO of a DSS2_PDU is its parameter, not the channel it came on.
TEST_F(ConverterTest, APDUForL1ReachesTrunkOneWhateverItsChannel) {
  PDUFromTester(yPrsR_L0, "L1", "00000001");
  EXPECT_EQ(RunLog(), (Lines{Coord(1) + " <- AAL_DATA_IND('01'H) from " + Conv()}));
}

TEST_F(ConverterTest, EstablishAndReleaseFromTheTesterAreIndicatedAndEchoed) {
  FromTester(yPrsR_L2, ySigR_z_SAALInterface_1_aal_est_in, "L2");
  EXPECT_EQ(RunLog(), (Lines{Coord(2) + " <- AAL_ESTABLISH_IND() from " + Conv(),
                             "L2:1 <- AAL_EST_CO('L2') from " + Conv()}));
  FromTester(yPrsR_L0, ySigR_z_SAALInterface_4_aal_rel_in, "L0");
  EXPECT_EQ(RunLog(), (Lines{Coord(3) + " <- AAL_RELEASE_IND(0) from " + Conv(),
                             "L0:1 <- AAL_REL_CO('L0') from " + Conv()}));
  // The echo goes out on the channel of the PCO named, not the one used.
  FromTester(yPrsR_L0, ySigR_z_SAALInterface_1_aal_est_in, "L1");
  EXPECT_EQ(RunLog(), (Lines{Coord(1) + " <- AAL_ESTABLISH_IND() from " + Conv(),
                             "L1:1 <- AAL_EST_CO('L1') from " + Conv()}));
}

TEST_F(ConverterTest, AnEstablishRequestIsConfirmedAtOnceAndShownToTheTester) {
  FromCoord(1, ySigR_z_Q2931ssInterface_01_aal_establish_req);
  EXPECT_EQ(RunLog(), (Lines{Coord(1) + " <- AAL_ESTABLISH_CNF() from " + Conv(),
                             "L1:1 <- AAL_EST_IN('L1') from " + Conv()}));
}

// An unknown PCO: the indication goes to NULL, which the kernel reports
// and discards; there is no echo; the next signal is served as usual.
TEST_F(ConverterTest, AnUnknownPCOGivesTheNullWarningAndTheConverterGoesOn) {
  struct Case {
    xSignalIdStruct *Signal;
    const char *Indication;
  } Cases[] = {{&ySigR_z_SAALInterface_1_aal_est_in, "AAL_ESTABLISH_IND"},
               {&ySigR_z_SAALInterface_4_aal_rel_in, "AAL_RELEASE_IND"},
               {&ySigR_z_SAALInterface_6_dss2_pdu, "AAL_DATA_IND"}};
  for (const Case &C : Cases) {
    if (C.Signal == &ySigR_z_SAALInterface_6_dss2_pdu)
      PDUFromTester(yPrsR_L0, "L7", "00001001");
    else
      FromTester(yPrsR_L0, *C.Signal, "L7");
    std::string Printed;
    EXPECT_EQ(RunLog(&Printed), Lines{});
    EXPECT_NE(Printed.find(std::string("Warning in SDL Output of signal ") + C.Indication),
              std::string::npos)
        << Printed;
    EXPECT_NE(Printed.find("Signal sent to NULL, signal discarded"), std::string::npos);
    xSysD.ErrorPending = 0; // what the monitor clears when it stops
    EXPECT_EQ(Instance(yPrsR_Converter)->State, z_Q2931ssTypes_00CB_converter_bt_Idle);
  }
  PDUFromTester(yPrsR_L0, "L0", "00001001");
  EXPECT_EQ(RunLog(), (Lines{Coord(3) + " <- AAL_DATA_IND('09'H) from " + Conv()}));
}

// Requests from a coordination the converter was never told of (one that
// the coordination controller created for a trunk 9 outside the build):
// nothing reaches the tester; an establish request is still confirmed.
TEST_F(ConverterTest, RequestsFromAnUnknownCoordinationDoNotReachTheTester) {
  auto *Req = xGetSignalOf<yPDef_z_AdmQ2931ssInterface_0_init_q2931ss_req>(
      &ySigR_z_AdmQ2931ssInterface_0_init_q2931ss_req, Instance(yPrsR_CoordControl)->Self,
      Instance(yPrsR_NEM)->Self);
  Req->Param1.trunkNumber = 9;
  Req->Param2 = Instance(yPrsR_Converter)->Self;
  xOutput(Req);
  RunLog();
  xPrsNode Stranger = CoordOfTrunk(9);
  ASSERT_NE(Stranger, nullptr);
  FromCoord(9, ySigR_z_Q2931ssInterface_07_aal_data_req);
  FromCoord(9, ySigR_z_Q2931ssInterface_01_aal_establish_req);
  EXPECT_EQ(RunLog(), Lines{});
  // The stranger waits for its start-up in Idle and saves the confirmation.
  ASSERT_NE(Stranger->InputPort.Suc, &Stranger->InputPort);
  EXPECT_STREQ(Stranger->InputPort.Suc->NameNode->Id.Name, "AAL_ESTABLISH_CNF");
  EXPECT_EQ(ValueText(&Converter().q2931ssDict, &ySrtR_z_Q2931ssTypes_00CB3_pidtopcodict),
            "(: (others:''), (" + Coord(1) + ":'L1'), (" + Coord(2) + ":'L2'), (" + Coord(3) +
                ":'L0') :)");
}

// What the converter takes only to discard: the value signals from the
// tester and from the coordinations, release and unit data requests, and
// init_Q2931ss_notify outside the build.
TEST_F(ConverterTest, ValueSignalsAndOtherRequestsAreDiscarded) {
  const SDL_PId To = Instance(yPrsR_Converter)->Self;
  auto Send = [&](xSignalIdNode S, xPrsIdStruct &From) {
    xOutput(xGetSignal(S, To, Instance(From)->Self));
  };
  Send(&ySigR_z_Q2931ssInterface_0B_setup_val_ind, yPrsR_L0);
  Send(&ySigR_z_Q2931ssInterface_0V_restart_acknowledge_val_ind, yPrsR_L2);
  Send(&ySigR_z_AdmSAALInterface_2_init_q2931ss_notify, yPrsR_NEM);
  for (xSignalIdNode S :
       {&ySigR_z_Q2931ssInterface_0A_setup_val_req, &ySigR_z_Q2931ssInterface_04_aal_release_req,
        &ySigR_z_Q2931ssInterface_08_aal_unidata_req})
    xOutput(xGetSignal(S, To, CoordOfTrunk(1)->Self));
  std::string Printed;
  EXPECT_EQ(WithTrace([&] { EXPECT_EQ(RunLog(&Printed), Lines{}); }), 0);
  EXPECT_EQ(Printed.find("OUTPUT"), std::string::npos) << Printed;
  EXPECT_EQ(Instance(yPrsR_Converter)->State, z_Q2931ssTypes_00CB_converter_bt_Idle);
  EXPECT_EQ(ValueText(&Converter().pcoDict, &ySrtR_z_Q2931ssTypes_00CB2_pcotopiddict),
            "(: (others:null), ('L1':" + Coord(1) + "), ('L2':" + Coord(2) +
                "), ('L0':" + Coord(3) + ") :)");
}

namespace {
// From the manager's instance to the converter: init_SAAL_req for a trunk,
// init_Q2931ss_notify of a coordination.
void InitSAAL(int Trunk) {
  auto *S = xGetSignalOf<yPDef_z_AdmSAALInterface_0_init_saal_req>(
      &ySigR_z_AdmSAALInterface_0_init_saal_req, Instance(yPrsR_Converter)->Self,
      Instance(yPrsR_NEM)->Self);
  S->Param1.trunkNumber = Trunk;
  S->Param2 = Instance(yPrsR_NEM)->Self;
  xOutput(S);
}
void Notify(xPrsNode Coordination) {
  auto *S = xGetSignalOf<yPDef_z_AdmSAALInterface_2_init_q2931ss_notify>(
      &ySigR_z_AdmSAALInterface_2_init_q2931ss_notify, Instance(yPrsR_Converter)->Self,
      Instance(yPrsR_NEM)->Self);
  S->Param1 = Coordination->Self;
  xOutput(S);
}
} // namespace

// Mapping a trunk again: what arrives between init_SAAL_req and the
// notification waits and then goes to the coordination just notified,
// which takes that PCO over; the old coordination keeps its reverse entry.
// A trunk number that names no PCO records nothing. The old mapping is put
// back at the end.
TEST_F(ConverterTest, ANewNotificationForAMappedTrunkTakesThePCOOver) {
  auto *Req = xGetSignalOf<yPDef_z_AdmQ2931ssInterface_0_init_q2931ss_req>(
      &ySigR_z_AdmQ2931ssInterface_0_init_q2931ss_req, Instance(yPrsR_CoordControl)->Self,
      Instance(yPrsR_NEM)->Self);
  Req->Param1.trunkNumber = 3;
  xOutput(Req);
  RunLog();
  xPrsNode New = Instances(yPrsR_Coord).back();
  auto *App = xGetSignalOf<yPDef_z_AdmQ2931ssInterface_2_init_appq2931ss_notify>(
      &ySigR_z_AdmQ2931ssInterface_2_init_appq2931ss_notify, New->Self, Instance(yPrsR_NEM)->Self);
  xOutput(App);
  RunLog();
  const std::string NewText = PIdText(New->Self);

  InitSAAL(3);
  PDUFromTester(yPrsR_L0, "L0", "00000011");
  EXPECT_EQ(RunLog(), Lines{});
  EXPECT_EQ(Instance(yPrsR_Converter)->State, z_Q2931ssTypes_00CB_converter_bt_AwaitSAALNotify);
  Notify(New);
  EXPECT_EQ(RunLog(), (Lines{NewText + " <- AAL_DATA_IND('03'H) from " + Conv()}));
  EXPECT_EQ(ValueText(&Converter().pcoDict, &ySrtR_z_Q2931ssTypes_00CB2_pcotopiddict),
            "(: (others:null), ('L1':" + Coord(1) + "), ('L2':" + Coord(2) + "), ('L0':" + NewText +
                ") :)");
  const std::string Reverse = "(: (others:''), (" + Coord(1) + ":'L1'), (" + Coord(2) +
                              ":'L2'), (" + Coord(3) + ":'L0'), (" + NewText + ":'L0') :)";
  EXPECT_EQ(ValueText(&Converter().q2931ssDict, &ySrtR_z_Q2931ssTypes_00CB3_pidtopcodict), Reverse);

  InitSAAL(7);
  Notify(CoordOfTrunk(1));
  EXPECT_EQ(RunLog(), Lines{});
  EXPECT_EQ(ValueText(&Converter().q2931ssDict, &ySrtR_z_Q2931ssTypes_00CB3_pidtopcodict), Reverse);

  InitSAAL(3);
  Notify(CoordOfTrunk(3));
  RunLog();
  PDUFromTester(yPrsR_L0, "L0", "1");
  EXPECT_EQ(RunLog(), (Lines{Coord(3) + " <- AAL_DATA_IND('80'H) from " + Conv()}));
}
