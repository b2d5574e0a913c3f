// The family of records that between them take every path of the coder.
#include "tests/q2931/packages/msg_builders.h"

#include <cstdint>

namespace {

// A well-mixed choice among N for field F of record K.
int Pick(unsigned K, unsigned F, int N) {
  // K and F are hashed together, so the same pair gives the same choice on every run and a failing
  // variant can be rebuilt from its K alone. The arithmetic is unsigned so that overflow wraps.
  // The shifts fold high bits into low ones, which matters for N = 2, where the lowest bit alone
  // decides. N must be positive; the result lies in 0 to N - 1.
  uint32_t X = K * 2654435761u ^ (F * 40503u + 0x9E3779B9u);
  X ^= X >> 15;
  X *= 2246822519u;
  X ^= X >> 13;
  X *= 3266489917u;
  X ^= X >> 16;
  return static_cast<int>(X % static_cast<uint32_t>(N));
}
bool Flag(unsigned K, unsigned F) { return Pick(K, F, 2) == 1; }
template <size_t N>
int From(unsigned K, unsigned F, const int (&Pool)[N]) {
  // N comes from the array type, so a pool can grow without a count to update, but a new value
  // changes which entry many K select.
  return Pool[Pick(K, F, static_cast<int>(N))];
}

void FillAAL(Msg &M, unsigned K) {
  // Field numbers 1 to 23 belong to this function. A number used twice would make two choices move
  // together.
  const int Tag = Pick(K, 1, 6);
  switch (Tag) {
    case z_AppQ2931ss_1Y1_aaltype1parametervalues: {
      auto &A = SetAAL1(M, Pick(K, 2, 5), Pick(K, 3, 12));
      // Values are stored even when their Present flag is off, so a coder that ignored the flag
      // would show. 65537 leaves 1 in sixteen bits, and -3 tries a negative.
      static const int Multipliers[] = {0, 1, 2, 5, 8, 300, 65537, -3};
      A.multiplierPresent = Flag(K, 4);
      A.multiplier = From(K, 5, Multipliers);
      A.sCFRMethodPresent = Flag(K, 6);
      A.sCFRMethod = Pick(K, 7, 3);
      A.eCMethodPresent = Flag(K, 8);
      A.eCMethod = Pick(K, 9, 3);
      static const int Sizes[] = {0, 1, 376, 65536, 65535};
      A.sDTBSizePresent = Flag(K, 10);
      A.sDTBSize = From(K, 11, Sizes);
      static const int Methods[] = {0, 1, 47, 48, -1};
      A.pFCMethodPresent = Flag(K, 12);
      A.pFCMethod = From(K, 13, Methods);
      break;
    }
    case z_AppQ2931ss_1Y3_aaltype34parametervalues: {
      SetAAL(M, Tag);
      auto &A = M.ies.aTMAdaptionLayerParameters.U.aALType34ParameterValues;
      A.fwdMaxCPCSSDUSizePresent = Flag(K, 14);
      A.fwdMaxCPCSSDUSize = 9188 + static_cast<int>(K);
      A.bwdMaxCPCSSDUSizePresent = Flag(K, 15);
      // 70000 and up does not fit in sixteen bits, while the forward size above stays below that
      // limit.
      A.bwdMaxCPCSSDUSize = 70000 + static_cast<int>(K);
      A.mIDRangePresent = Flag(K, 16);
      // The upper bound passes 1023 from K = 24 on (1000 + 24 = 1024), so both sides of the
      // ten-bit limit occur.
      A.mIDRange = yMake_z_AppQ2931ss_07_midrange(static_cast<int>(K), 1000 + static_cast<int>(K));
      A.sSCSTypePresent = Flag(K, 17);
      A.sSCSType = Pick(K, 18, 4);
      break;
    }
    case z_AppQ2931ss_1Y4_aaltype5parametervalues: {
      SetAAL(M, Tag);
      auto &A = M.ies.aTMAdaptionLayerParameters.U.aALType5ParameterValues;
      A.fwdMaxCPCSSDUSizePresent = Flag(K, 19);
      A.fwdMaxCPCSSDUSize = 65535 - static_cast<int>(K);
      A.bwdMaxCPCSSDUSizePresent = Flag(K, 20);
      A.bwdMaxCPCSSDUSize = static_cast<int>(K);
      A.sSCSTypePresent = Flag(K, 21);
      A.sSCSType = Pick(K, 22, 4);
      break;
    }
    case z_AppQ2931ss_1Y5_aaltypeuserdefinedparametervalues:
      SetAALUser(M, Flag(K, 23) ? Bytes({0xAB, 0xCD, static_cast<int>(K % 256)}) : Bytes({}));
      break;
    default:
      SetAAL(M, Tag);
      break;
  }
}

void FillBLLI(Msg &M, unsigned K, unsigned Item) {
  // Each item gets its own block of field numbers: 100, 140 and 180 for items 0 to 2. Offsets go
  // up to 18, so the blocks neither overlap nor touch the numbers below 100 used elsewhere.
  const unsigned F = 100 + 40 * Item;
  z_AppQ2931ss_0W_broadbandlowlayerinformation B = BLLI();
  // In seven bits 0 and 128 both leave 0, and 129 leaves 1, so the list holds refused values as
  // well as ones that are merely cut.
  static const int Windows[] = {0, 1, 7, 127, 128, 129, -5};
  switch (Pick(K, F, 3)) {
    case 0: {
      auto &S = L2Std(B, Pick(K, F + 1, 12));
      // The mode is present for three picks out of four, because a window size is written only
      // together with a mode.
      S.uIL2PModePresent = Pick(K, F + 2, 4) != 0;
      S.uIL2PMode = Pick(K, F + 3, 2);
      S.uIL2PWindowSizePresent = Flag(K, F + 4);
      S.uIL2PWindowSize = From(K, F + 5, Windows);
      break;
    }
    case 1: {
      const int V = From(K, F + 6, Windows);
      L2User(B, Flag(K, F + 7) ? &V : nullptr);
      break;
    }
    default:
      break;
  }
  switch (Pick(K, F + 8, 3)) {
    case 0: {
      auto &S = L3Std(B, Pick(K, F + 9, 6));
      S.uIL3PModePresent = Flag(K, F + 10);
      S.uIL3PMode = Pick(K, F + 11, 2);
      S.uIL3PDefaultPacketSizePresent = Flag(K, F + 12);
      S.uIL3PDefaultPacketSize = Pick(K, F + 13, 9);
      S.uIL3PPacketWindowSizePresent = Flag(K, F + 14);
      S.uIL3PPacketWindowSize = From(K, F + 15, Windows);
      // L3Std has just zeroed this alternative, so the new octet string overwrites nothing that
      // needs releasing. B owns it until AddBLLI below.
      if (Flag(K, F + 16)) {
        S.additionalLayer3ProtocolInformation = Octets({0x01, 0x02}, true);
        S.additionalLayer3ProtocolInformationPresent = SDL_True;
      }
      break;
    }
    case 1: {
      const int V = From(K, F + 17, Windows);
      L3User(B, Flag(K, F + 18) ? &V : nullptr);
      break;
    }
    default:
      break;
  }
  AddBLLI(M, B);
}

z_AppQ2931ss_11_partynumbercontents Contents(unsigned K, unsigned F) {
  // The choice ignores the numbering plan, so NSAP octets also meet the E.164 plan, a pair the
  // coder reports. The caller receives the strings and passes them on to the record.
  switch (Pick(K, F, 3)) {
    case 0:
      return Digits("4930");
    case 1:
      return Digits("");
    default:
      return NSAP(Bytes({0x47, 0x00, 0x05, static_cast<int>(K % 256)}));
  }
}

} // namespace

void FillVariant(Msg &M, unsigned K, bool WithMaximumDelay) {
  // M should be a fresh default record: the causes, networks, facilities and low layer items are
  // appended, so a second call on the same record would lengthen those lists.
  M.msgType = static_cast<SDL_Integer>(K % 20);
  static const int References[] = {0, 5, 8388607, 0x123456, 8388608 + 7};
  M.callReference = yMake_z_AppQ2931ss_01_callreference(Flag(K, 0), From(K, 24, References));
  FillAAL(M, K);

  static const int Rates[] = {0, 300, 16777215, 16777216, 100000};
  auto &T = SetATD(M, From(K, 25, Rates), From(K, 26, Rates));
  T.fwdPeakCellRateCLP0Present = Flag(K, 27);
  T.fwdPeakCellRateCLP0 = From(K, 28, Rates);
  T.bwdPeakCellRateCLP0Present = Flag(K, 29);
  T.bwdPeakCellRateCLP0 = From(K, 30, Rates);

  auto &C = SetBBC(M, Pick(K, 31, 3), Pick(K, 32, 2), Pick(K, 33, 2));
  C.trafficTypePresent = Pick(K, 34, 4) != 0;
  C.trafficType = Pick(K, 35, 3);
  C.timingRequirementsPresent = Pick(K, 36, 4) != 0;
  C.timingRequirements = Pick(K, 37, 3);
  // The bearer class X with both options is the one that writes them.
  if (Pick(K, 38, 3) == 0) {
    // This overrides the picks above for about a third of the variants; the chosen traffic type
    // and timing values stay.
    C.bearerClass = z_AppQ2931ss_0D2_bcobx;
    C.trafficTypePresent = C.timingRequirementsPresent = SDL_True;
  }

  const std::vector<int> Info = {0x01, 0x02, 0x03};
  SetBHLI(M, Pick(K, 39, 4), Flag(K, 40) ? &Info : nullptr);

  for (unsigned Item = 0; Item < 3; ++Item) FillBLLI(M, K, Item);

  SetCallState(M, Pick(K, 41, 15));
  SetCalled(M, Pick(K, 42, 6), Pick(K, 43, 3), Contents(K, 44));
  const int Presentation = Pick(K, 45, 3);
  SetCalling(M, Pick(K, 46, 6), Pick(K, 47, 3), Contents(K, 48),
             Flag(K, 49) ? &Presentation : nullptr, Pick(K, 50, 4));
  // 21 octets is one more than a subaddress may have, so this choice reaches the length complaint.
  SetCalledSub(M, Pick(K, 51, 3), Flag(K, 52), Flag(K, 53) ? Repeat(0x11, 21) : Bytes({1, 2, 3}));
  SetCallingSub(M, Pick(K, 54, 3), Flag(K, 55), Flag(K, 56) ? Repeat(0x22, 21) : Bytes({}));

  const std::vector<int> Diagnostics = {0x33};
  AddCause(M, Pick(K, 57, 16), Pick(K, 58, 200), Flag(K, 59) ? &Diagnostics : nullptr);
  // A fixed second cause follows the varied one, so the list of causes has two entries in each
  // variant.
  AddCause(M, 2, 16);
  static const int VCIs[] = {0, 31, 32, 100, 65535, 70000};
  SetConnection(M, Pick(K, 60, 2), Pick(K, 61, 2), From(K, 62, VCIs), From(K, 63, VCIs));
  const int Maximum = 1000 + static_cast<int>(K);
  // The condition groups as (WithMaximumDelay || Flag) ? : so the parameter forces the maximum on,
  // and otherwise the hash decides.
  SetDelay(M, 300 + static_cast<int>(K), WithMaximumDelay || Flag(K, 64) ? &Maximum : nullptr);
  M.ies.qualityOfServiceParameterPresent = SDL_True;
  SetRestart(M, Pick(K, 65, 3));
  M.ies.broadbandSendingCompletePresent = SDL_True;
  AddTNS(M, Pick(K, 66, 3), Pick(K, 67, 3), "123");
  AddTNS(M, Pick(K, 68, 3), Pick(K, 69, 3), "");
  AddFacility(M, Bytes({0xA1, 0x03, 0x02}));
  AddFacility(M, Bytes({}));
  SetNotification(M, Bytes({0x80, static_cast<int>(K % 256)}));
  SetOAM(M, Pick(K, 70, 2), Pick(K, 71, 2), Pick(K, 72, 2), Pick(K, 73, 3), Pick(K, 74, 3));
  SetER(M, Flag(K, 75), From(K, 76, References));
  SetES(M, Pick(K, 77, 8));
}
