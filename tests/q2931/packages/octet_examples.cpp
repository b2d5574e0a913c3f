// The octet examples of the coding: one row per element case.
#include "tests/q2931/packages/encoder_fixture.h"

namespace {

const char *const Multiplier =
    "sg!ies!aTMAdaptionLayerParameters!aALType1ParameterValues!"
    "multiplier should be greater than 1.";
const char *const SDTBSize =
    "msg!ies!aTMAdaptionLayerParameters!aALType1ParameterValues!sDTBSize should be not 0";
// The "(j)" is literal text and no index is put in, so the expected string is the same whichever
// item is at fault.
const char *const Layer2Window =
    "msg!ies!broadbandLowLayerInformations(j)!"
    "userInformationLayer2Protocol!standardizedUIL2P!uIL2PWindowSize "
    "should be not 0";
const char *const CalledE164 =
    "iSDNNumberingPlanE164 needs msg!ies!calledPartyNumber!contents!numberDigits to be present";
const char *const CalledSub =
    "msg!ies!calledPartySubaddress!subAddressInformation has length bigger than 20 Octets.";
const char *const VCI = "VCI should be greater than 31.";

// AAL type 1 with the multiplier M for the rate R.
std::function<void(Msg &)> Mult(SDL_Integer Rate, int M) {
  // Rate and M are captured by value, since the row runs long after Mult has returned. At n x 64,
  // 300 gives 87 01 2C, while 0 and 65537 (1 in sixteen bits) give 87 00 02 and the Multiplier
  // text. At n x 8, 8 becomes 00 01 but 5 stays 00 05. At 64 kbit/s no multiplier is written.
  return [=](Msg &X) {
    // A must be a reference; a copy would take the settings and leave the record unchanged.
    auto &A = SetAAL1(X, z_AppQ2931ss_020_aal1subtype0, Rate);
    A.multiplier = M;
    A.multiplierPresent = SDL_True;
  };
}
std::function<void(Msg &)> SDTB(int Size) {
  return [=](Msg &X) {
    // Subtype 0 and 64 kbit/s match the fixed start that AAL1 puts before the expected octets.
    // Size 376 gives 8A 01 78; 0 and 65536 both leave 0 in sixteen bits and give 8A 00 01 with a
    // problem text.
    auto &A = SetAAL1(X, z_AppQ2931ss_020_aal1subtype0, z_AppQ2931ss_030_cbr64k);
    A.sDTBSize = Size;
    A.sDTBSizePresent = SDL_True;
  };
}
std::function<void(Msg &)> PFC(int Method) {
  return [=](Msg &X) {
    // Method 47 is written as 2F, while 48 and 0 both become 01, and no problem is reported for
    // either.
    auto &A = SetAAL1(X, z_AppQ2931ss_020_aal1subtype0, z_AppQ2931ss_030_cbr64k);
    A.pFCMethod = Method;
    A.pFCMethodPresent = SDL_True;
  };
}
// AAL type 1, subtype 0, 64 kbit/s, then these sub-field octets.
std::vector<int> AAL1(const std::vector<int> &SubFields) {
  // The length is worked out from the sub-fields: AAL1({0x8B, 0x2F}) has 5 + 2 octets and so
  // starts 58 86 00 07. It fits one octet, so contents must stay below 256.
  std::vector<int> C = Join({0x01, 0x85, 0x00, 0x86, 0x01}, SubFields);
  return Join({0x58, 0x86, 0x00, static_cast<int>(C.size())}, C);
}
std::function<void(Msg &)> MID(int Low, int High) {
  return [=](Msg &X) {
    SetAAL(X, z_AppQ2931ss_1Y3_aaltype34parametervalues);
    auto &A = X.ies.aTMAdaptionLayerParameters.U.aALType34ParameterValues;
    // The bounds go in unchecked. 0 to 1023 is coded 00 00 03 FF, but an upper bound of 1024 turns
    // all four octets into zero, without a problem text.
    A.mIDRange = yMake_z_AppQ2931ss_07_midrange(Low, High);
    A.mIDRangePresent = SDL_True;
  };
}
// One low layer information item made by Build.
std::function<void(Msg &)> Item(
    std::function<void(z_AppQ2931ss_0W_broadbandlowlayerinformation &)> Build) {
  return [=](Msg &X) {
    // The item is made anew on each run because AddBLLI releases it; a captured item could be used
    // only once.
    auto B = BLLI();
    Build(B);
    AddBLLI(X, B);
  };
}
std::function<void(Msg &)> HDLC(SDL_Integer Protocol, const int *Mode, const int *Window) {
  // The lambda captures the pointers Mode and Window, not the numbers behind them, and reads them
  // when the row runs. They must therefore point to objects that live as long as the table, such
  // as the constants below, never to locals.
  return Item([=](z_AppQ2931ss_0W_broadbandlowlayerinformation &B) {
    auto &S = L2Std(B, Protocol);
    // A null pointer leaves the option out. A window without a mode is not written: the HDLC NRM
    // row expects CA alone. Q.921 and T.71 likewise show a single octet, T.71 even with both
    // options set.
    S.uIL2PModePresent = Mode != nullptr;
    S.uIL2PMode = Mode != nullptr ? *Mode : 0;
    S.uIL2PWindowSizePresent = Window != nullptr;
    S.uIL2PWindowSize = Window != nullptr ? *Window : 0;
  });
}
std::vector<int> BLLIWith(const std::vector<int> &Contents) {
  // The length takes one octet with a fixed 00 before it, so Contents must be shorter than 256.
  return Join({0x5F, 0x86, 0x00, static_cast<int>(Contents.size())}, Contents);
}
// Named objects rather than the literals themselves, because HDLC takes addresses.
const int Extended = z_AppQ2931ss_0M1_extendedoperation;
const int Normal = z_AppQ2931ss_0M0_normaloperation;
// The windows sit around the seven-bit limit. 127 gives FF; 0 and 128 leave 0 and give 81 with the
// Layer2Window text; 129 leaves 1 and gives 81 without a text. As a user-specified value, 133
// leaves 5 and is coded 85, just like W5.
const int W0 = 0, W5 = 5, W7 = 7, W127 = 127, W128 = 128, W129 = 129, W133 = 133;

std::vector<int> Counting(int N) {
  std::vector<int> V;
  // The octets are all different up to N = 255, so a lost or swapped one shows in a comparison.
  for (int K = 1; K <= N; ++K) V.push_back(K);
  return V;
}

} // namespace

const std::vector<OctetExample> &OctetExamples() {
  // Built on the first call and kept until the program ends, so callers may hold the reference. A
  // row states only the elements after the header and leaves its problem list empty when the
  // coding must report nothing.
  static const std::vector<OctetExample> Examples = {
      // AAL parameters.
      {"AAL voice", [](Msg &X) { SetAAL(X, z_AppQ2931ss_1Y0_aaltypevoiceparametervalues); },
       {0x58, 0x86, 0x00, 0x01, 0x00}, {}},
      {"AAL type 2", [](Msg &X) { SetAAL(X, z_AppQ2931ss_1Y2_aaltype2parametervalues); },
       {0x58, 0x86, 0x00, 0x01, 0x02}, {}},
      {"AAL user defined, empty", [](Msg &X) { SetAALUser(X, {}); },
       {0x58, 0x86, 0x00, 0x01, 0x10}, {}},
      {"AAL user defined AB CD", [](Msg &X) { SetAALUser(X, {0xAB, 0xCD}); },
       {0x58, 0x86, 0x00, 0x03, 0x10, 0xAB, 0xCD}, {}},
      {"AAL 5, sizes 9188, null SSCS",
       [](Msg &X) {
         SetAAL(X, z_AppQ2931ss_1Y4_aaltype5parametervalues);
         auto &A = X.ies.aTMAdaptionLayerParameters.U.aALType5ParameterValues;
         // 9188 is 0x23E4, so each size takes three octets: 8C 23 E4 forward and 81 23 E4
         // backward. With the leading 05 and the pair 84 00 the contents have 9 octets.
         A.fwdMaxCPCSSDUSize = A.bwdMaxCPCSSDUSize = 9188;
         A.fwdMaxCPCSSDUSizePresent = A.bwdMaxCPCSSDUSizePresent = SDL_True;
         A.sSCSType = z_AppQ2931ss_080_nullsscstype;
         A.sSCSTypePresent = SDL_True;
       },
       {0x58, 0x86, 0x00, 0x09, 0x05, 0x8C, 0x23, 0xE4, 0x81, 0x23, 0xE4, 0x84, 0x00}, {}},
      {"AAL 5 without options", [](Msg &X) { SetAAL(X, z_AppQ2931ss_1Y4_aaltype5parametervalues); },
       {0x58, 0x86, 0x00, 0x01, 0x05}, {}},
      {"AAL 1 subtype 2, 2048 kbit/s",
       [](Msg &X) { SetAAL1(X, z_AppQ2931ss_022_aal1subtype2, z_AppQ2931ss_036_cbr2048k); },
       {0x58, 0x86, 0x00, 0x05, 0x01, 0x85, 0x02, 0x86, 0x10}, {}},
      {"AAL 1 n x 64 multiplier 0", Mult(z_AppQ2931ss_03A_cbrn64k, 0),
       {0x58, 0x86, 0x00, 0x08, 0x01, 0x85, 0x00, 0x86, 0x80, 0x87, 0x00, 0x02}, {Multiplier}},
      {"AAL 1 n x 64 multiplier 300", Mult(z_AppQ2931ss_03A_cbrn64k, 300),
       {0x58, 0x86, 0x00, 0x08, 0x01, 0x85, 0x00, 0x86, 0x80, 0x87, 0x01, 0x2C}, {}},
      {"AAL 1 n x 64 multiplier 2^16 + 1", Mult(z_AppQ2931ss_03A_cbrn64k, 65537),
       {0x58, 0x86, 0x00, 0x08, 0x01, 0x85, 0x00, 0x86, 0x80, 0x87, 0x00, 0x02}, {Multiplier}},
      {"AAL 1 n x 8 multiplier 8", Mult(z_AppQ2931ss_03B_cbrn8k, 8),
       {0x58, 0x86, 0x00, 0x08, 0x01, 0x85, 0x00, 0x86, 0x81, 0x87, 0x00, 0x01}, {}},
      {"AAL 1 n x 8 multiplier 5", Mult(z_AppQ2931ss_03B_cbrn8k, 5),
       {0x58, 0x86, 0x00, 0x08, 0x01, 0x85, 0x00, 0x86, 0x81, 0x87, 0x00, 0x05}, {}},
      {"AAL 1 64 kbit/s with a multiplier", Mult(z_AppQ2931ss_030_cbr64k, 5), AAL1({}), {}},
      {"AAL 1 SDTB size 0", SDTB(0), AAL1({0x8A, 0x00, 0x01}), {SDTBSize}},
      {"AAL 1 SDTB size 65536", SDTB(65536), AAL1({0x8A, 0x00, 0x01}), {SDTBSize}},
      {"AAL 1 SDTB size 376", SDTB(376), AAL1({0x8A, 0x01, 0x78}), {}},
      {"AAL 1 PFC method 47", PFC(47), AAL1({0x8B, 0x2F}), {}},
      {"AAL 1 PFC method 48", PFC(48), AAL1({0x8B, 0x01}), {}},
      {"AAL 1 PFC method 0", PFC(0), AAL1({0x8B, 0x01}), {}},
      {"AAL 3/4 MID range 0 to 1023", MID(0, 1023),
       {0x58, 0x86, 0x00, 0x06, 0x03, 0x82, 0x00, 0x00, 0x03, 0xFF}, {}},
      {"AAL 3/4 MID range up to 1024", MID(0, 1024),
       {0x58, 0x86, 0x00, 0x06, 0x03, 0x82, 0x00, 0x00, 0x00, 0x00}, {}},
      // ATM traffic descriptor.
      {"ATD CLP 0+1 300 and 1", [](Msg &X) { SetATD(X, 300, 1); },
       {0x59, 0x86, 0x00, 0x08, 0x84, 0x00, 0x01, 0x2C, 0x85, 0x00, 0x00, 0x01}, {}},
      {"ATD all four rates",
       [](Msg &X) {
         // The rates 1 to 4 are numbered by their place in the output, so the expected octets show
         // the order at once: both CLP 0 rates under 82 and 83 come before the CLP 0+1 rates under
         // 84 and 85. Four groups of four octets make the length 0x10.
         auto &T = SetATD(X, 3, 4);
         T.fwdPeakCellRateCLP0 = 1;
         T.bwdPeakCellRateCLP0 = 2;
         T.fwdPeakCellRateCLP0Present = T.bwdPeakCellRateCLP0Present = SDL_True;
       },
       {0x59, 0x86, 0x00, 0x10, 0x82, 0x00, 0x00, 0x01, 0x83, 0x00, 0x00, 0x02, 0x84, 0x00, 0x00,
        0x03, 0x85, 0x00, 0x00, 0x04},
       {}},
      {"ATD forward CLP 0 only",
       [](Msg &X) {
         // With the backward CLP 0 rate absent its group 83 is skipped entirely, and the length
         // falls to 12.
         auto &T = SetATD(X, 3, 4);
         T.fwdPeakCellRateCLP0 = 1;
         T.fwdPeakCellRateCLP0Present = SDL_True;
       },
       {0x59, 0x86, 0x00, 0x0C, 0x82, 0x00, 0x00, 0x01, 0x84, 0x00, 0x00, 0x03, 0x85, 0x00, 0x00,
        0x04},
       {}},
      {"ATD rates 2^24 and 2^24 - 1", [](Msg &X) { SetATD(X, 16777216, 16777215); },
       {0x59, 0x86, 0x00, 0x08, 0x84, 0x00, 0x00, 0x00, 0x85, 0xFF, 0xFF, 0xFF}, {}},
      // Broadband bearer capability and high layer information.
      {"BBC class A",
       [](Msg &X) {
         SetBBC(X, z_AppQ2931ss_0D0_bcoba, z_AppQ2931ss_0G0_issusceptibletoclipping,
                z_AppQ2931ss_0H0_pointtopoint);
       },
       {0x5E, 0x86, 0x00, 0x02, 0x81, 0x80}, {}},
      {"BBC class X, CBR, end-to-end timing, not susceptible, point-to-multipoint",
       [](Msg &X) {
         // The high bit marks the last octet of a group. Class X is therefore 10, not 90, because
         // the option octet follows. That octet is 85 = 80 + (1 << 2) + 1, from traffic type 1 and
         // timing 1.
         auto &B = SetBBC(X, z_AppQ2931ss_0D2_bcobx, z_AppQ2931ss_0G1_notsusceptibletoclipping,
                          z_AppQ2931ss_0H1_pointtomultipoint);
         B.trafficType = z_AppQ2931ss_0E1_constantbitrate;
         B.timingRequirements = z_AppQ2931ss_0F1_endtoendtimingrequirements;
         B.trafficTypePresent = B.timingRequirementsPresent = SDL_True;
       },
       {0x5E, 0x86, 0x00, 0x03, 0x10, 0x85, 0xA1}, {}},
      {"BBC class X, VBR, no end-to-end timing",
       [](Msg &X) {
         auto &B = SetBBC(X, z_AppQ2931ss_0D2_bcobx, z_AppQ2931ss_0G0_issusceptibletoclipping,
                          z_AppQ2931ss_0H0_pointtopoint);
         // Both options have the value 2 here, giving 8A = 80 + (2 << 2) + 2.
         B.trafficType = z_AppQ2931ss_0E2_variablebitrate;
         B.timingRequirements = z_AppQ2931ss_0F2_noendtoendtimingrequirements;
         B.trafficTypePresent = B.timingRequirementsPresent = SDL_True;
       },
       {0x5E, 0x86, 0x00, 0x03, 0x10, 0x8A, 0x80}, {}},
      {"BBC class X with a traffic type only",
       [](Msg &X) {
         auto &B = SetBBC(X, z_AppQ2931ss_0D2_bcobx, z_AppQ2931ss_0G0_issusceptibletoclipping,
                          z_AppQ2931ss_0H0_pointtopoint);
         // One option alone is not enough: the option octet is dropped and the class octet becomes
         // 90, with its high bit set, since nothing follows in its group.
         B.trafficType = z_AppQ2931ss_0E1_constantbitrate;
         B.trafficTypePresent = SDL_True;
       },
       {0x5E, 0x86, 0x00, 0x02, 0x90, 0x80}, {}},
      {"BBC class C with both options",
       [](Msg &X) {
         auto &B = SetBBC(X, z_AppQ2931ss_0D1_bcobc, z_AppQ2931ss_0G0_issusceptibletoclipping,
                          z_AppQ2931ss_0H0_pointtopoint);
         // Both options are present, yet a class other than X does not write them, so their values
         // are left at the defaults.
         B.trafficTypePresent = B.timingRequirementsPresent = SDL_True;
       },
       {0x5E, 0x86, 0x00, 0x02, 0x83, 0x80}, {}},
      {"BHLI vendor specific, seven octets",
       [](Msg &X) {
         // A local vector is enough, because SetBHLI reads it during the call. The length 8 is the
         // type octet plus seven.
         const std::vector<int> Info = Counting(7);
         SetBHLI(X, z_AppQ2931ss_0J2_vendorspecificapplicationidentifier, &Info);
       },
       {0x5D, 0x86, 0x00, 0x08, 0x83, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07}, {}},
      {"BHLI without information",
       [](Msg &X) { SetBHLI(X, z_AppQ2931ss_0J3_teleservicehighlayerinformation, nullptr); },
       {0x5D, 0x86, 0x00, 0x01, 0x84}, {}},
      {"BHLI with empty information",
       [](Msg &X) {
         // The information is present but empty, unlike in the row before, where it is absent.
         // Either way only the type octet is written.
         const std::vector<int> Info;
         SetBHLI(X, z_AppQ2931ss_0J1_userspecifichighlayerinformation, &Info);
       },
       {0x5D, 0x86, 0x00, 0x01, 0x81}, {}},
      // Broadband low layer information.
      {"BLLI Q.921, no layer 3", HDLC(z_AppQ2931ss_0L1_itutq921, nullptr, nullptr),
       {0x5F, 0x86, 0x00, 0x01, 0xC2}, {}},
      {"BLLI HDLC ABM extended, window 7", HDLC(z_AppQ2931ss_0L7_hdlcabm, &Extended, &W7),
       BLLIWith({0x4B, 0x40, 0x87}), {}},
      {"BLLI HDLC ABM normal, no window", HDLC(z_AppQ2931ss_0L7_hdlcabm, &Normal, nullptr),
       BLLIWith({0x4B, 0xA0}), {}},
      {"BLLI T.71 with mode and window", HDLC(z_AppQ2931ss_0L4_itutt71, &Normal, &W5),
       BLLIWith({0xC8}), {}},
      {"BLLI HDLC NRM window without mode", HDLC(z_AppQ2931ss_0L6_hdlcnrm, nullptr, &W5),
       BLLIWith({0xCA}), {}},
      {"BLLI window 0", HDLC(z_AppQ2931ss_0L7_hdlcabm, &Normal, &W0),
       BLLIWith({0x4B, 0x20, 0x81}), {Layer2Window}},
      {"BLLI window 128", HDLC(z_AppQ2931ss_0L7_hdlcabm, &Normal, &W128),
       BLLIWith({0x4B, 0x20, 0x81}), {Layer2Window}},
      {"BLLI window 127", HDLC(z_AppQ2931ss_0L7_hdlcabm, &Normal, &W127),
       BLLIWith({0x4B, 0x20, 0xFF}), {}},
      {"BLLI window 129", HDLC(z_AppQ2931ss_0L7_hdlcabm, &Normal, &W129),
       BLLIWith({0x4B, 0x20, 0x81}), {}},
      {"BLLI user-specified layer 2, 5",
       Item([](z_AppQ2931ss_0W_broadbandlowlayerinformation &B) { L2User(B, &W5); }),
       BLLIWith({0x50, 0x85}), {}},
      {"BLLI user-specified layer 2, 133",
       Item([](z_AppQ2931ss_0W_broadbandlowlayerinformation &B) { L2User(B, &W133); }),
       BLLIWith({0x50, 0x85}), {}},
      {"BLLI user-specified layer 2 without value",
       Item([](z_AppQ2931ss_0W_broadbandlowlayerinformation &B) { L2User(B, nullptr); }),
       BLLIWith({0xD0}), {}},
      {"BLLI X.25 packet layer, normal, 128, window 2",
       Item([](z_AppQ2931ss_0W_broadbandlowlayerinformation &B) {
         // The packet size is written as a power of two: 128 is 2^7 and gives 07. Mode 20, size 07
         // and window 82 follow the protocol octet 66, and only the last of them has its high bit
         // set.
         auto &S = L3Std(B, z_AppQ2931ss_0Q0_itutx25packetlayer);
         S.uIL3PMode = z_AppQ2931ss_0R0_normalpacksequencenumbering;
         S.uIL3PDefaultPacketSize = z_AppQ2931ss_0S3_defaultpacketsize128;
         S.uIL3PPacketWindowSize = 2;
         S.uIL3PModePresent = S.uIL3PDefaultPacketSizePresent = SDL_True;
         S.uIL3PPacketWindowSizePresent = SDL_True;
       }),
       BLLIWith({0x66, 0x20, 0x07, 0x82}), {}},
      {"BLLI X.25 packet layer, packet size 4096 only",
       Item([](z_AppQ2931ss_0W_broadbandlowlayerinformation &B) {
         auto &S = L3Std(B, z_AppQ2931ss_0Q0_itutx25packetlayer);
         // 4096 is 2^12, so the size octet is 0C, and it becomes 8C as the last of its group. The
         // absent mode leaves no gap before it.
         S.uIL3PDefaultPacketSize = z_AppQ2931ss_0S8_defaultpacketsize4096;
         S.uIL3PDefaultPacketSizePresent = SDL_True;
       }),
       BLLIWith({0x66, 0x8C}), {}},
      {"BLLI ISO/IEC 8473",
       Item([](z_AppQ2931ss_0W_broadbandlowlayerinformation &B) {
         L3Std(B, z_AppQ2931ss_0Q3_isoiec8473);
       }),
       BLLIWith({0xE9}), {}},
      {"BLLI TR 9577 with additional information 01 02",
       Item([](z_AppQ2931ss_0W_broadbandlowlayerinformation &B) {
         auto &S = L3Std(B, z_AppQ2931ss_0Q5_isoiectr9577);
         // Set after L3Std, which zeroes the alternative. The two octets follow the protocol octet
         // unchanged, although F0 already has its high bit set.
         S.additionalLayer3ProtocolInformation = Octets({0x01, 0x02}, true);
         S.additionalLayer3ProtocolInformationPresent = SDL_True;
       }),
       BLLIWith({0xF0, 0x01, 0x02}), {}},
      {"BLLI user-specified layer 3 without value",
       Item([](z_AppQ2931ss_0W_broadbandlowlayerinformation &B) { L3User(B, nullptr); }),
       BLLIWith({0xF0}), {}},
      {"BLLI neither layer", Item([](z_AppQ2931ss_0W_broadbandlowlayerinformation &) {}),
       {0x5F, 0x86, 0x00, 0x00}, {}},
      {"BLLI Q.921 and ISO/IEC 8473",
       Item([](z_AppQ2931ss_0W_broadbandlowlayerinformation &B) {
         // Each layer ends its own group, so both octets have the high bit set, and layer 2 comes
         // first.
         L2Std(B, z_AppQ2931ss_0L1_itutq921);
         L3Std(B, z_AppQ2931ss_0Q3_isoiec8473);
       }),
       BLLIWith({0xC2, 0xE9}), {}},
      {"BLLI list of three items",
       [](Msg &X) {
         // Each item becomes a full element with its own 5F header, in the order of appending. B
         // is built inside the loop because AddBLLI releases it each time.
         for (SDL_Integer P : {z_AppQ2931ss_0L0_basicmodeiso1745, z_AppQ2931ss_0L1_itutq921,
                               z_AppQ2931ss_0L8_lanlogicallinkcontrol}) {
           auto B = BLLI();
           L2Std(B, P);
           AddBLLI(X, B);
         }
       },
       {0x5F, 0x86, 0x00, 0x01, 0xC1, 0x5F, 0x86, 0x00, 0x01, 0xC2, 0x5F, 0x86, 0x00, 0x01, 0xCC},
       {}},
      {"BLLI present, empty list",
       [](Msg &X) { X.ies.broadbandLowLayerInformationsPresent = SDL_True; }, {}, {}},
      // Call state, party numbers, subaddresses.
      {"call state active", [](Msg &X) { SetCallState(X, z_AppQ2931ss_0Y9_activestate); },
       {0x14, 0x86, 0x00, 0x01, 0x0A}, {}},
      {"call state restart request",
       [](Msg &X) { SetCallState(X, z_AppQ2931ss_0YD_restartrequest); },
       {0x14, 0x86, 0x00, 0x01, 0x3D}, {}},
      {"call state call present", [](Msg &X) { SetCallState(X, z_AppQ2931ss_0Y5_callpresent); },
       {0x14, 0x86, 0x00, 0x01, 0x06}, {}},
      {"called number international E.164 12",
       [](Msg &X) {
         // The first octet is 91 = 80 + (1 << 4) + 1, from type 1 and plan 1; the digits follow as
         // their character codes 31 and 32.
         SetCalled(X, z_AppQ2931ss_0Z1_internationalnumber,
                   z_AppQ2931ss_101_isdnnumberingplane164, Digits("12"));
       },
       {0x70, 0x86, 0x00, 0x03, 0x91, 0x31, 0x32}, {}},
      {"called number unknown, twenty NSAP octets",
       [](Msg &X) {
         // Twenty octets after the type and plan octet make a length of 21, or 0x15.
         SetCalled(X, z_AppQ2931ss_0Z0_unknowntypeofnumber, z_AppQ2931ss_100_unknownnumberingplan,
                   NSAP(Counting(20)));
       },
       Join({0x70, 0x86, 0x00, 0x15, 0x80}, Counting(20)), {}},
      {"called number E.164 with NSAP octets",
       [](Msg &X) {
         // The mismatch of plan and contents is reported, but the element is written all the same,
         // NSAP octets included.
         SetCalled(X, z_AppQ2931ss_0Z0_unknowntypeofnumber,
                   z_AppQ2931ss_101_isdnnumberingplane164, NSAP({0x47, 0x01}));
       },
       {0x70, 0x86, 0x00, 0x03, 0x81, 0x47, 0x01}, {CalledE164}},
      {"called number international, private plan",
       [](Msg &X) {
         SetCalled(X, z_AppQ2931ss_0Z1_internationalnumber, z_AppQ2931ss_102_privatenumberingplan,
                   Digits("7"));
       },
       {0x70, 0x86, 0x00, 0x02, 0xB1, 0x37}, {}},
      {"called number, empty digits",
       [](Msg &X) {
         // Empty digits do not suppress the element; its type and plan octet remains, with length
         // 1.
         SetCalled(X, z_AppQ2931ss_0Z2_nationalnumber, z_AppQ2931ss_101_isdnnumberingplane164,
                   Digits(""));
       },
       {0x70, 0x86, 0x00, 0x01, 0xA1}, {}},
      {"called subaddress NSAP, odd, 01 02 03",
       [](Msg &X) { SetCalledSub(X, z_AppQ2931ss_130_nsapsubaddressing, true, {1, 2, 3}); },
       {0x71, 0x86, 0x00, 0x04, 0x88, 0x01, 0x02, 0x03}, {}},
      {"called subaddress user specified, even, 20 octets",
       [](Msg &X) {
         // Twenty octets is the longest information accepted without a complaint.
         SetCalledSub(X, z_AppQ2931ss_132_userspecifiedsubaddressing, false, Counting(20));
       },
       Join({0x71, 0x86, 0x00, 0x15, 0xA0}, Counting(20)), {}},
      {"called subaddress user specified, 21 octets",
       [](Msg &X) {
         // One octet more and the information is left out completely, not cut to 20: only A0
         // remains, and CalledSub is reported.
         SetCalledSub(X, z_AppQ2931ss_132_userspecifiedsubaddressing, false, Counting(21));
       },
       {0x71, 0x86, 0x00, 0x01, 0xA0}, {CalledSub}},
      {"calling number national E.164, restricted, network provided, 5",
       [](Msg &X) {
         // P may be a local because SetCalling reads it during the call. With a presentation the
         // first octet is 21, its high bit clear, and A3 = 80 + (1 << 5) + 3 follows.
         const int P = z_AppQ2931ss_151_presentationrestricted;
         SetCalling(X, z_AppQ2931ss_0Z2_nationalnumber, z_AppQ2931ss_101_isdnnumberingplane164,
                    Digits("5"), &P, z_AppQ2931ss_163_networkprovided);
       },
       {0x6C, 0x86, 0x00, 0x03, 0x21, 0xA3, 0x35}, {}},
      {"calling number national E.164 without presentation, 5",
       [](Msg &X) {
         // A null presentation ends the group at once, so the same type and plan give A1 instead
         // of 21.
         SetCalling(X, z_AppQ2931ss_0Z2_nationalnumber, z_AppQ2931ss_101_isdnnumberingplane164,
                    Digits("5"), nullptr);
       },
       {0x6C, 0x86, 0x00, 0x02, 0xA1, 0x35}, {}},
      {"calling number subscriber, allowed, not screened, empty",
       [](Msg &X) {
         // Allowed and not screened are both 0, yet their octet is written as 80: presence
         // decides, not the value.
         const int P = z_AppQ2931ss_150_presentationallowed;
         SetCalling(X, z_AppQ2931ss_0Z4_subscribernumber, z_AppQ2931ss_100_unknownnumberingplan,
                    Digits(""), &P, z_AppQ2931ss_160_userprovidednotscreened);
       },
       {0x6C, 0x86, 0x00, 0x02, 0x40, 0x80}, {}},
      {"calling subaddress ATM end system, even, empty",
       [](Msg &X) {
         SetCallingSub(X, z_AppQ2931ss_131_userspecifiedatmendsystemaddress, false, {});
       },
       {0x6D, 0x86, 0x00, 0x01, 0x90}, {}},
      // Cause to transit network selection.
      {"cause location 2, value 16", [](Msg &X) { AddCause(X, 2, 16); },
       {0x08, 0x86, 0x00, 0x02, 0x82, 0x90}, {}},
      {"cause value 200", [](Msg &X) { AddCause(X, 0, 200); },
       {0x08, 0x86, 0x00, 0x02, 0x80, 0xC8}, {}},
      {"cause with diagnostics",
       [](Msg &X) {
         // Value 96 is 0x60, so its octet is E0. The two diagnostics follow unchanged and bring
         // the length to 4.
         const std::vector<int> D = {0x01, 0x02};
         AddCause(X, 1, 96, &D);
       },
       {0x08, 0x86, 0x00, 0x04, 0x81, 0xE0, 0x01, 0x02}, {}},
      {"two causes",
       [](Msg &X) {
         // Each cause is an element of its own, written in the order of appending.
         AddCause(X, 2, 16);
         AddCause(X, 0, 31);
       },
       {0x08, 0x86, 0x00, 0x02, 0x82, 0x90, 0x08, 0x86, 0x00, 0x02, 0x80, 0x9F}, {}},
      {"causes present, empty list", [](Msg &X) { X.ies.causesPresent = SDL_True; }, {}, {}},
      {"connection explicit, exclusive, VPCI 0, VCI 100",
       [](Msg &X) {
         // VPCI and VCI take two octets each, high octet first, so VCI 100 ends the element as 00
         // 64.
         SetConnection(X, z_AppQ2931ss_1C1_explicitvpciindication, z_AppQ2931ss_1D0_exclusivevci,
                       0, 100);
       },
       {0x5A, 0x86, 0x00, 0x05, 0x88, 0x00, 0x00, 0x00, 0x64}, {}},
      {"connection VCI 31",
       [](Msg &X) {
         // VCI 31 is reported and replaced by 32, the lowest one allowed. VPCI 0x0102 has two
         // different octets, so a wrong octet order would show.
         SetConnection(X, z_AppQ2931ss_1C0_vpassociated, z_AppQ2931ss_1D1_anyvci, 0x0102, 31);
       },
       {0x5A, 0x86, 0x00, 0x05, 0x81, 0x01, 0x02, 0x00, 0x20}, {VCI}},
      {"connection VCI 32",
       [](Msg &X) {
         // The octets equal those of VCI 31; only the empty problem list tells the two rows apart.
         SetConnection(X, z_AppQ2931ss_1C0_vpassociated, z_AppQ2931ss_1D1_anyvci, 0x0102, 32);
       },
       {0x5A, 0x86, 0x00, 0x05, 0x81, 0x01, 0x02, 0x00, 0x20}, {}},
      {"transit delay 300", [](Msg &X) { SetDelay(X, 300, nullptr); },
       {0x42, 0x86, 0x00, 0x03, 0x01, 0x01, 0x2C}, {}},
      {"transit delay 300, maximum 1000",
       [](Msg &X) {
         // 1000 is 0x03E8. The maximum is added behind the cumulative delay as 03 03 E8, which
         // doubles the length from 3 to 6.
         const int Max = 1000;
         SetDelay(X, 300, &Max);
       },
       {0x42, 0x86, 0x00, 0x06, 0x01, 0x01, 0x2C, 0x03, 0x03, 0xE8}, {}},
      {"QoS", [](Msg &X) { X.ies.qualityOfServiceParameterPresent = SDL_True; },
       {0x5C, 0x86, 0x00, 0x02, 0x00, 0x00}, {}},
      {"restart indicated VC", [](Msg &X) { SetRestart(X, z_AppQ2931ss_1N0_indicatedvc); },
       {0x79, 0x86, 0x00, 0x01, 0x80}, {}},
      {"restart all VC controlled",
       [](Msg &X) { SetRestart(X, z_AppQ2931ss_1N1_allvccontrolledbysignallingchannel); },
       {0x79, 0x86, 0x00, 0x01, 0x81}, {}},
      {"restart all VC", [](Msg &X) { SetRestart(X, z_AppQ2931ss_1N2_allvc); },
       {0x79, 0x86, 0x00, 0x01, 0x82}, {}},
      {"sending complete", [](Msg &X) { X.ies.broadbandSendingCompletePresent = SDL_True; },
       {0x62, 0x86, 0x00, 0x01, 0xA1}, {}},
      {"transit network national, carrier, 123",
       [](Msg &X) {
         // The type and plan octet A1 comes first, then one character code per digit.
         AddTNS(X, z_AppQ2931ss_1O1_nationalnetworkidentification,
                z_AppQ2931ss_1P1_carriernetworkcode, "123");
       },
       {0x78, 0x86, 0x00, 0x04, 0xA1, 0x31, 0x32, 0x33}, {}},
      {"transit network, empty identification, AB in a second",
       [](Msg &X) {
         // An empty identification still gives an element of one octet, and the second network
         // starts a new element after it.
         AddTNS(X, z_AppQ2931ss_1O0_userspecifiedtypeofnetwork,
                z_AppQ2931ss_1P0_unknownnetworkidentificationplan, "");
         AddTNS(X, z_AppQ2931ss_1O2_internationalnetworkidentification,
                z_AppQ2931ss_1P2_datanetworkidentificationcode, "AB");
       },
       {0x78, 0x86, 0x00, 0x01, 0x80, 0x78, 0x86, 0x00, 0x03, 0xB3, 0x41, 0x42}, {}},
      // Facility to endpoint state.
      {"facility A1 03 02", [](Msg &X) { AddFacility(X, {0xA1, 0x03, 0x02}); },
       {0x1C, 0x86, 0x00, 0x04, 0x91, 0xA1, 0x03, 0x02}, {}},
      {"two facilities",
       [](Msg &X) {
         // Each facility has its own element starting with 91, so the empty one still has length
         // 1.
         AddFacility(X, {0xA1});
         AddFacility(X, {});
       },
       {0x1C, 0x86, 0x00, 0x02, 0x91, 0xA1, 0x1C, 0x86, 0x00, 0x01, 0x91}, {}},
      {"facilities present, empty list", [](Msg &X) { X.ies.facilitiesPresent = SDL_True; }, {},
       {}},
      {"empty notification", [](Msg &X) { SetNotification(X, {}); },
       {0x27, 0x86, 0x00, 0x00}, {}},
      {"notification of 300 octets", [](Msg &X) { SetNotification(X, Repeat(0x5A, 300)); },
       Join({0x27, 0x86, 0x01, 0x2C}, Repeat(0x5A, 300)), {}},
      {"OAM aggregate, mandatory, user-originated, 0.1 %, 1 %",
       [](Msg &X) {
         // The two loss ratios differ, so exchanging forward and backward would change the last
         // octet.
         SetOAM(X, z_AppQ2931ss_1I1_aggregateshaping, z_AppQ2931ss_1J1_oamf5flowmandatory,
                z_AppQ2931ss_1K1_useroriginatedfaultmgmtindications, z_AppQ2931ss_1L1_percent01,
                z_AppQ2931ss_1L2_percent1);
       },
       {0x5B, 0x86, 0x00, 0x02, 0xB1, 0x94}, {}},
      {"OAM first literals", [](Msg &X) { SetOAM(X, 0, 0, 0, 0, 0); },
       {0x5B, 0x86, 0x00, 0x02, 0x80, 0x80}, {}},
      {"endpoint reference true 5", [](Msg &X) { SetER(X, true, 5); },
       {0x54, 0x86, 0x00, 0x03, 0x00, 0x80, 0x05}, {}},
      {"endpoint reference false 0x1234", [](Msg &X) { SetER(X, false, 0x1234); },
       {0x54, 0x86, 0x00, 0x03, 0x00, 0x12, 0x34}, {}},
      {"endpoint reference false 0x8123", [](Msg &X) { SetER(X, false, 0x8123); },
       {0x54, 0x86, 0x00, 0x03, 0x00, 0x01, 0x23}, {}},
      {"endpoint state active", [](Msg &X) { SetES(X, z_AppQ2931ss_1G5_activepartystate); },
       {0x55, 0x86, 0x00, 0x01, 0x0A}, {}},
      {"endpoint state drop party received",
       [](Msg &X) { SetES(X, z_AppQ2931ss_1G7_droppartyreceived); },
       {0x55, 0x86, 0x00, 0x01, 0x0C}, {}},
      // Elements in their fixed order, whatever the record's field order.
      {"sending complete after restart, notification and OAM after facilities, endpoints last",
       [](Msg &X) {
         // The fields are set in exactly the reverse of the expected order, so a coder that
         // followed the order of setting would fail. The order is not by identifier either: 79
         // comes before 62.
         SetES(X, z_AppQ2931ss_1G0_nullpartystate);
         SetER(X, false, 1);
         SetOAM(X, 0, 0, 0, 0, 0);
         SetNotification(X, {0x01});
         AddFacility(X, {});
         X.ies.broadbandSendingCompletePresent = SDL_True;
         SetRestart(X, z_AppQ2931ss_1N2_allvc);
         SetCallState(X, z_AppQ2931ss_0Y0_nullstate);
       },
       {0x14, 0x86, 0x00, 0x01, 0x00, 0x79, 0x86, 0x00, 0x01, 0x82, 0x62, 0x86, 0x00, 0x01,
        0xA1, 0x1C, 0x86, 0x00, 0x01, 0x91, 0x27, 0x86, 0x00, 0x01, 0x01, 0x5B, 0x86, 0x00,
        0x02, 0x80, 0x80, 0x54, 0x86, 0x00, 0x03, 0x00, 0x00, 0x01, 0x55, 0x86, 0x00, 0x01,
        0x00},
       {}},
      {"plain parameters are never written",
       [](Msg &X) {
         // The list is present and holds an octet string, so the empty expectation shows that the
         // coder skips it and not merely that nothing was there.
         X.ies.plainParametersPresent = SDL_True;
         SDL_Octet_String P = Octets({0x99, 0x01}, true);
         yAppend_z_AppQ2931ss_1T_plainparameters(&X.ies.plainParameters,
                                                 yMkString_z_AppQ2931ss_1T_plainparameters(P));
         // P is released after the append, as in AddFacility.
         xFreeValue_SDL_Bit_String(&P);
       },
       {}, {}},
  };
  return Examples;
}
