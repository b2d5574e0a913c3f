// The decoding as plain functions (q2931decodeoctets.h).
#include "q2931/packages/q2931decodeoctets.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/krnos.h"
#include "kernel/krnstr.h"
#include "kernel/layer/sortfamily.h"

using enum xQ2931CodePoint;
using enum xQ2931Field;

void yClearValue(xSortIdNode Sort, void *Value) {
  if (xOwnsStorage(Sort)) xFreeValue(Sort, Value);
  xDefValue(Sort, Value);
}

namespace {

// The contents of one element: the octets up to the element's end, with
// the mark that a read went past it.
struct yContents {
  yContents(const xOctetView &Data, SDL_Integer I, SDL_Integer Length)
      : Fits(Data.holds(I, Length)), End(I + Length), Data(Data) {}
  SDL_Octet at(int64_t K) { return view().at(K); }
  int32_t u16(int64_t K) { return view().u16(K); }
  int32_t u24(int64_t K) { return view().u24(K); }
  SDL_Octet_String copy(int64_t Start, int64_t Count) { return view().copy(Start, Count); }
  bool verdict(bool V) const { return V && !Overrun; }
  xOctetView view() { return Data.endingAt(End).marking(&Overrun); }

  const bool Fits;       // the message holds the announced contents
  const SDL_Integer End; // one past the last content octet
  xOctetView Data;
  SDL_Boolean Overrun = SDL_False;
};

void yReplaceOctets(SDL_Octet_String &Target, SDL_Octet_String Value) {
  xFree_SDL_Bit_String(reinterpret_cast<void **>(&Target));
  Target = Value;
}

// The characters of the contents from I to the end, one per octet (bit 8
// being 0; NUL adds none), or false at an octet with bit 8 set (the
// characters before it kept). They are gathered first and appended to the
// text at once.
bool yCharacters(yContents &C, SDL_Integer I, SDL_Charstring *Text) {
  std::string Chars;
  bool Whole = true;
  for (; I < C.End; ++I) {
    const SDL_Octet O = C.at(I);
    if (yExt(O)) {
      Whole = false;
      break;
    }
    if (O % 128 != 0) Chars += static_cast<char>(O % 128);
  }
  if (!Chars.empty()) {
    SDL_Charstring Tail = xAlloc_SDL_Charstring(Chars.size() + 2);
    Tail[0] = 'T';
    std::memcpy(Tail + 1, Chars.data(), Chars.size());
    xAss_SDL_Charstring(Text, xConcat_SDL_Charstring(*Text, Tail), 0);
  }
  return Whole;
}

} // namespace

// ---------------------------------------------------------------------------
// Headers.

xQ2931MessageHeader xQ2931DecodeHeader(const xOctetView &Data) {
  xQ2931MessageHeader H{z_IntQ2931ss_10_nomsgerror,
                        z_IntQ2931ss_04_msgainotsignificant,
                        z_AppQ2931ss_000J_unknownmsgid,
                        {SDL_True, 8388607}};
  if (Data.length() < 9) {
    H.ErrorDescr = z_IntQ2931ss_12_messagetooshort;
  } else if (Data.at(0) != yCode(cq2931protocoldiscriminator)) {
    H.ErrorDescr = z_IntQ2931ss_11_protocoldiscriminatorerror;
  } else if (Data.at(1) != yCode(ccallreferencelength)) {
    H.ErrorDescr = z_IntQ2931ss_13_invalidcallreference;
  } else {
    H.CallReference.cRFlag =
        yHas(Data.at(2), ccallreferenceflagtrue, cemptyoctet) ? SDL_True : SDL_False;
    H.CallReference.cRValue = (Data.at(2) & yCode(cm71)) * 65536 + Data.u16(3);
    const SDL_Integer Type = yLiteralOf(MessageType, Data.at(5));
    H.MsgType = Type < 0 ? z_AppQ2931ss_000J_unknownmsgid : Type;
    if (!yExt(Data.at(6)))
      H.ErrorDescr = z_IntQ2931ss_13_invalidcallreference;
    else if (yHas(Data.at(6), cm55, cm55))
      H.MsgAI = yLiteralOf(MsgActionIndicator, Data.at(6) & yCode(cm21));
  }
  return H;
}

z_Q2931ssTypes_0042N151L_ieheaderdecoderesult xQ2931DecodeIEHeader(
    const xOctetView &Data, SDL_Integer &Index, z_IntQ2931ss_4_ieerrorstruct &Ies,
    SDL_Integer &Len) {
  Ies = {z_IntQ2931ss_26_ieainotsignificant, z_IntQ2931ss_30_noieerror};
  if (!Data.holds(Index, 4)) return z_Q2931ssTypes_0042N151L1_codingwrong;
  ++Index;
  const SDL_Octet Octet2 = Data.at(Index);
  if (!yExt(Octet2) || yHas(Octet2, cm44, cm44)) return z_Q2931ssTypes_0042N151L1_codingwrong;
  if (yHas(Octet2, cm55, cm55)) {
    const SDL_Integer AI = yLiteralOf(IEActionIndicator, Octet2 & yCode(cm31));
    Ies.ieAI = AI < 0 ? z_IntQ2931ss_25_ieaireserved : AI;
  }
  Len = Data.u16(Index + 1);
  Index += 3;
  if (Len == 0) return z_Q2931ssTypes_0042N151L3_emptyie;
  return yHas(Octet2, cm76, cemptyoctet) ? z_Q2931ssTypes_0042N151L0_codingok
                                         : z_Q2931ssTypes_0042N151L2_codingunknown;
}

// ---------------------------------------------------------------------------
// The one-octet elements.

bool xQ2931DecodeSendingComplete(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                                 z_AppQ2931ss_2H_broadbandsendingcomplete &Par) {
  yContents C(Data, I, Length);
  Par = 0;
  if (Length > 1 || !C.Fits) return false;
  if (!yExt(C.at(I)) ||
      !yHas(C.at(I), cbroadbandsendingcompleteindication, cbroadbandsendingcompleteindication))
    return false;
  return C.verdict(I + 1 == C.End);
}

bool xQ2931DecodeRepeatIndicator(const xOctetView &Data, SDL_Integer I, SDL_Integer Length) {
  yContents C(Data, I, Length);
  if (Length != 1 || !C.Fits || !yExt(C.at(I))) return false;
  return C.verdict(yHas(C.at(I), cprioritizedlist, cprioritizedlist));
}

bool xQ2931DecodeShift(const xOctetView &Data, SDL_Integer I, SDL_Integer Length) {
  yContents C(Data, I, Length);
  if (Length != 1 || !C.Fits || !yExt(C.at(I))) return false;
  return C.verdict(yHas(C.at(I), cm31, cemptyoctet));
}

bool xQ2931DecodeNotification(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                              z_AppQ2931ss_2Q_notificationindicator &Par) {
  yClearValue(&ySrtR_z_AppQ2931ss_2Q_notificationindicator, &Par);
  yContents C(Data, I, Length);
  if (Length > 2 || !C.Fits) return false;
  yReplaceOctets(Par, C.copy(I, C.End - I));
  return C.verdict(true);
}

bool xQ2931DecodeRestart(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                         z_AppQ2931ss_1N_restartindicator &Par) {
  Par = 0;
  yContents C(Data, I, Length);
  if (Length != 1 || !C.Fits || !yExt(C.at(I))) return false;
  const SDL_Integer Class = yLiteralOf(RestartIndicator, C.at(I) & yCode(cm31));
  if (Class < 0) return false;
  Par = Class;
  return C.verdict(true);
}

bool xQ2931DecodeFacility(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                          z_AppQ2931ss_2T_gfpdata &Par) {
  yClearValue(&ySrtR_z_AppQ2931ss_2T_gfpdata, &Par);
  yContents C(Data, I, Length);
  if (!C.Fits || !yExt(C.at(I))) return false;
  if ((C.at(I) & yCode(cm51)) != yCode(cremoteoperationsprotocol)) return false;
  yReplaceOctets(Par, C.copy(I + 1, C.End - I - 1));
  return C.verdict(true);
}

bool xQ2931DecodeBHLI(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                      z_AppQ2931ss_0K_broadbandhighlayerinformation &Par) {
  yClearValue(&ySrtR_z_AppQ2931ss_0K_broadbandhighlayerinformation, &Par);
  yContents C(Data, I, Length);
  if (Length > 7 || !C.Fits || !yExt(C.at(I))) return false;
  const SDL_Integer Type = yLiteralOf(HighLayerInformationType, C.at(I) & yCode(cm71));
  if (Type < 0) return false;
  Par.highLayerInformationType = Type;
  Par.highLayerInformationPresent = SDL_True;
  yReplaceOctets(Par.highLayerInformation, C.copy(I + 1, C.End - I - 1));
  return C.verdict(true);
}

bool xQ2931DecodeCallState(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                           z_AppQ2931ss_0Y_callstate &Par) {
  Par = 0;
  yContents C(Data, I, Length);
  if (Length > 1 || !C.Fits) return false;
  const SDL_Integer State = yLiteralOf(CallState, C.at(I));
  if (State < 0) return false;
  Par = State;
  return C.verdict(I + 1 == C.End);
}

bool xQ2931DecodeEndpointState(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                               z_AppQ2931ss_1G_endpointstate &Par) {
  Par = 0;
  yContents C(Data, I, Length);
  if (Length != 1 || !C.Fits) return false;
  const SDL_Integer State = yLiteralOf(EndpointState, C.at(I));
  if (State < 0) return false;
  Par = State;
  return C.verdict(true);
}

// ---------------------------------------------------------------------------
// The fixed-layout elements.

bool xQ2931DecodeCause(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                       z_AppQ2931ss_1A_cause &Par) {
  yClearValue(&ySrtR_z_AppQ2931ss_1A_cause, &Par);
  yContents C(Data, I, Length);
  if (Length > 30 || !C.Fits || !yExt(C.at(I))) return false;
  Par.location = C.at(I) & yCode(cm41);
  if (++I >= C.End || !yExt(C.at(I))) return false;
  Par.causeValue = C.at(I) & yCode(cm71);
  if (++I < C.End) {
    Par.diagnosticsPresent = SDL_True;
    yReplaceOctets(Par.diagnostics, C.copy(I, C.End - I));
  }
  return C.verdict(true);
}

bool xQ2931DecodeConnectionId(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                              z_AppQ2931ss_1E_connectionidentifier &Par) {
  yClearValue(&ySrtR_z_AppQ2931ss_1E_connectionidentifier, &Par);
  yContents C(Data, I, Length);
  if (Length != 5 || !C.Fits || !yExt(C.at(I))) return false;
  const SDL_Integer VPAS = yLiteralOf(VPAssociatedSignalling, C.at(I) & yCode(cm54));
  if (VPAS < 0) return false;
  Par.vPAssociatedSignalling = VPAS;
  const SDL_Integer Choice = yLiteralOf(VCIChoice, C.at(I) & yCode(cm31));
  if (Choice < 0) return false;
  Par.vCIChoice = Choice;
  Par.vPCI = C.u16(I + 1);
  Par.vCI = C.u16(I + 3);
  return C.verdict(Par.vPCI >= 32);
}

bool xQ2931DecodeEndpointReference(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                                   z_AppQ2931ss_1F_endpointreference &Par) {
  yClearValue(&ySrtR_z_AppQ2931ss_1F_endpointreference, &Par);
  yContents C(Data, I, Length);
  if (Length != 3 || !C.Fits || C.at(I) != yCode(cemptyoctet)) return false;
  ++I;
  Par.eRFlag = yHas(C.at(I), cendpointreferenceflagtrue, cemptyoctet) ? SDL_True : SDL_False;
  Par.eRValue = (C.at(I) & yCode(cm71)) * 256 + C.at(I + 1);
  return C.verdict(true);
}

bool xQ2931DecodeOAM(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                     z_AppQ2931ss_1M_oamtrafficdescriptor &Par) {
  yClearValue(&ySrtR_z_AppQ2931ss_1M_oamtrafficdescriptor, &Par);
  yContents C(Data, I, Length);
  if (Length != 2 || !C.Fits || !yExt(C.at(I))) return false;
  // Each field in its turn, stored as soon as it is decoded.
  struct Field {
    xQ2931Field Table;
    xQ2931CodePoint Mask;
    SDL_Integer *Into;
  };
  const Field Octet5[] = {
      {ShapingIndicator, cm76, &Par.shapingIndicator},
      {ComplianceIndicator, cm55, &Par.complianceIndicator},
      {UserNetworkFaultMgmtIndicator, cm31, &Par.userNetworkFaultMgmtIndicator}};
  const Field Octet6[] = {{FwdOAMF5FlowIndicator, cm75, &Par.fwdOAMF5FlowIndicator},
                          {BwdOAMF5FlowIndicator, cm31, &Par.bwdOAMF5FlowIndicator}};
  for (const Field &F : Octet5) {
    const SDL_Integer L = yLiteralOf(F.Table, C.at(I) & yCode(F.Mask));
    if (L < 0) return false;
    *F.Into = L;
  }
  if (!yExt(C.at(++I))) return false;
  for (const Field &F : Octet6) {
    const SDL_Integer L = yLiteralOf(F.Table, C.at(I) & yCode(F.Mask));
    if (L < 0) return false;
    *F.Into = L;
  }
  return C.verdict(true);
}

bool xQ2931DecodeQoS(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                     z_AppQ2931ss_2R_qualityofserviceparameter &Par) {
  yContents C(Data, I, Length);
  if (Length != 2 || !C.Fits) return false;
  if (C.at(I) != yCode(cemptyoctet) || C.at(I + 1) != yCode(cemptyoctet)) return false;
  Par = 0;
  return C.verdict(true);
}

bool xQ2931DecodeTransitDelay(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                              z_AppQ2931ss_1H_endtoendtransitdelay &Par) {
  yClearValue(&ySrtR_z_AppQ2931ss_1H_endtoendtransitdelay, &Par);
  yContents C(Data, I, Length);
  if (Length > 6 || !C.Fits || C.at(I) != yCode(ccumulativetransitdelayid)) return false;
  if (++I + 1 >= C.End) return false;
  Par.cumulativeTransitDelay = C.u16(I);
  I += 2;
  if (I == C.End) return C.verdict(true);
  if (C.at(I) != yCode(cmaximumendtoendtransitdelayid)) return false;
  if (++I + 1 >= C.End) return false;
  Par.maximumEndToEndTransitDelayPresent = SDL_True;
  Par.maximumEndToEndTransitDelay = C.u16(I);
  return C.verdict(I + 2 == C.End);
}

// ---------------------------------------------------------------------------
// Elements with sub-fields and octet groups.

bool xQ2931DecodeATD(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                     z_AppQ2931ss_0C_atmtrafficdescriptor &Par) {
  yClearValue(&ySrtR_z_AppQ2931ss_0C_atmtrafficdescriptor, &Par);
  yContents C(Data, I, Length);
  if (Length > 16 || !C.Fits) return false;
  bool Set[4] = {false, false, false, false};
  SDL_Integer *Rate[4] = {&Par.fwdPeakCellRateCLP0, &Par.bwdPeakCellRateCLP0,
                          &Par.fwdPeakCellRateCLP01, &Par.bwdPeakCellRateCLP01};
  SDL_Boolean *Present[4] = {&Par.fwdPeakCellRateCLP0Present, &Par.bwdPeakCellRateCLP0Present,
                             nullptr, nullptr};
  while (I < C.End) {
    const SDL_Integer K =
        yIdentifierOf(C.at(I), {cfwdpeakcellrateclp0id, cbwdpeakcellrateclp0id,
                                cfwdpeakcellrateclp01id, cbwdpeakcellrateclp01id});
    if (K < 0) return false;
    if (++I + 2 >= C.End || Set[K]) return false;
    if (Present[K] != nullptr) *Present[K] = SDL_True;
    *Rate[K] = C.u24(I);
    I += 3;
    Set[K] = true;
  }
  if (!Set[2] || !Set[3]) return false;
  if (Set[0] && Par.fwdPeakCellRateCLP01 < Par.fwdPeakCellRateCLP0) return false;
  if (Set[1] && Par.bwdPeakCellRateCLP01 < Par.bwdPeakCellRateCLP0) return false;
  return C.verdict(true);
}

bool xQ2931DecodeBBC(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                     z_AppQ2931ss_0I_broadbandbearercapability &Par) {
  yClearValue(&ySrtR_z_AppQ2931ss_0I_broadbandbearercapability, &Par);
  yContents C(Data, I, Length);
  if (Length > 3 || !C.Fits) return false;
  const SDL_Integer Class = yLiteralOf(BearerClass, C.at(I) & yCode(cm51));
  if (Class < 0) return false;
  Par.bearerClass = Class;
  if (!yExt(C.at(I))) {
    if (++I >= C.End || !yExt(C.at(I))) return false;
    const SDL_Integer Traffic = yLiteralOf(TrafficType, C.at(I) & yCode(cm53));
    if (Traffic < 0) return false;
    Par.trafficTypePresent = SDL_True;
    Par.trafficType = Traffic;
    const SDL_Integer Timing = yLiteralOf(TimingRequirements, C.at(I) & yCode(cm21));
    if (Timing < 0) return false;
    Par.timingRequirementsPresent = SDL_True;
    Par.timingRequirements = Timing;
  }
  if (++I >= C.End || !yExt(C.at(I))) return false;
  const SDL_Integer Clipping = yLiteralOf(SusceptibilityToClipping, C.at(I) & yCode(cm76));
  if (Clipping < 0) return false;
  Par.susceptibilityToClipping = Clipping;
  const SDL_Integer Plane = yLiteralOf(UserPlaneConnectionConfiguration, C.at(I) & yCode(cm21));
  if (Plane < 0) return false;
  Par.userPlaneConnectionConfiguration = Plane;
  return C.verdict(I + 1 == C.End);
}

bool xQ2931DecodeAAL(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                     z_AppQ2931ss_0B_atmadaptionlayerparameters &Par) {
  yClearValue(&ySrtR_z_AppQ2931ss_0B_atmadaptionlayerparameters, &Par);
  yContents C(Data, I, Length);
  if (Length > 17 || !C.Fits || I >= C.End) return false;
  const SDL_Integer Type = yLiteralOf(AALType, C.at(I));
  if (Type < 0) return false;
  ++I;
  Par.Present = Type;
  // A 16-bit sub-field value: both octets there and the field new.
  auto Size = [&](SDL_Integer &Field, SDL_Boolean &Present) {
    if (!(++I + 1 < C.End && !Present)) return false;
    Present = SDL_True;
    Field = C.u16(I);
    I += 2;
    return true;
  };
  // The SSCS type: a missing value octet is an unknown value.
  auto SSCS = [&](SDL_Integer &Field, SDL_Boolean &Present) {
    const SDL_Integer V = ++I < C.End ? yLiteralOf(SSCSType, C.at(I)) : -1;
    if (V < 0) return false;
    Present = SDL_True;
    Field = V;
    ++I;
    return true;
  };
  // A one-octet sub-field of type 1 decoded by a table.
  auto Coded = [&](xQ2931Field Table, SDL_Integer &Field, bool Repeated) {
    if (!(++I < C.End && !Repeated)) return false;
    const SDL_Integer V = yLiteralOf(Table, C.at(I));
    if (V < 0) return false;
    Field = V;
    ++I;
    return true;
  };
  switch (Type) {
    case z_AppQ2931ss_1Y1_aaltype1parametervalues: {
      z_AppQ2931ss_06_aaltype1parametervalues &A = Par.U.aALType1ParameterValues;
      bool Subtype = false, Rate = false;
      while (I < C.End) {
        switch (yIdentifierOf(C.at(I), {caal1subtypeid, ccbrrateid, cmultiplierid, cscfrmethodid,
                                        cecmethodid, csdtbsizeid, cpfcmethodid})) {
          case 0:
            if (!Coded(AAL1Subtype, A.aAL1Subtype, Subtype)) return false;
            Subtype = true;
            break;
          case 1:
            if (!Coded(CBRRate, A.cBRRate, Rate)) return false;
            Rate = true;
            break;
          case 2:
            if (!Size(A.multiplier, A.multiplierPresent)) return false;
            break;
          case 3:
            if (!Coded(SCFRMethod, A.sCFRMethod, A.sCFRMethodPresent)) return false;
            A.sCFRMethodPresent = SDL_True;
            break;
          case 4:
            if (!Coded(ECMethod, A.eCMethod, A.eCMethodPresent)) return false;
            A.eCMethodPresent = SDL_True;
            break;
          case 5:
            if (!Size(A.sDTBSize, A.sDTBSizePresent)) return false;
            break;
          case 6: {
            if (!(++I < C.End && !A.pFCMethodPresent)) return false;
            const SDL_Integer Cells = C.at(I);
            if (Cells < 1 || Cells > 7) return false;
            A.pFCMethodPresent = SDL_True;
            A.pFCMethod = Cells;
            ++I;
            break;
          }
          default:
            return false;
        }
      }
      if (!Subtype || !Rate) return false;
      if (A.multiplierPresent) {
        if (A.cBRRate == z_AppQ2931ss_03A_cbrn64k) {
          if (A.multiplier < 2 || A.multiplier > 65535) return false;
        } else if (A.cBRRate == z_AppQ2931ss_03B_cbrn8k) {
          if (A.multiplier < 1 || A.multiplier > 7) return false;
        } else {
          return false;
        }
      }
      break;
    }
    case z_AppQ2931ss_1Y3_aaltype34parametervalues: {
      z_AppQ2931ss_09_aaltype34parametervalues &A = Par.U.aALType34ParameterValues;
      while (I < C.End) {
        switch (yIdentifierOf(
            C.at(I), {cfwdmaxcpcssdusizeid, cbwdmaxcpcssdusizeid, cmidrangeid, csscstypeid})) {
          case 0:
            if (!Size(A.fwdMaxCPCSSDUSize, A.fwdMaxCPCSSDUSizePresent)) return false;
            break;
          case 1:
            if (!Size(A.bwdMaxCPCSSDUSize, A.bwdMaxCPCSSDUSizePresent)) return false;
            break;
          case 2: {
            // A MID value of 1024 or more is passed over.
            if (!(++I + 3 < C.End && !A.mIDRangePresent)) return false;
            const SDL_Integer Low = C.u16(I), High = C.u16(I + 2);
            if (Low < 1024) {
              A.mIDRangePresent = SDL_True;
              A.mIDRange.lowestMIDRange = Low;
            }
            if (High < 1024) {
              A.mIDRangePresent = SDL_True;
              A.mIDRange.highestMIDRange = High;
            }
            I += 4;
            break;
          }
          case 3:
            if (!SSCS(A.sSCSType, A.sSCSTypePresent)) return false;
            break;
          default:
            return false;
        }
      }
      break;
    }
    case z_AppQ2931ss_1Y4_aaltype5parametervalues: {
      z_AppQ2931ss_0A_aaltype5parametervalues &A = Par.U.aALType5ParameterValues;
      while (I < C.End) {
        switch (yIdentifierOf(C.at(I), {cfwdmaxcpcssdusizeid, cbwdmaxcpcssdusizeid, csscstypeid})) {
          case 0:
            if (!Size(A.fwdMaxCPCSSDUSize, A.fwdMaxCPCSSDUSizePresent)) return false;
            break;
          case 1:
            if (!Size(A.bwdMaxCPCSSDUSize, A.bwdMaxCPCSSDUSizePresent)) return false;
            break;
          case 2:
            if (!SSCS(A.sSCSType, A.sSCSTypePresent)) return false;
            break;
          default:
            return false;
        }
      }
      break;
    }
    case z_AppQ2931ss_1Y5_aaltypeuserdefinedparametervalues:
      if (I + 3 >= C.End) {
        Par.Present = z_AppQ2931ss_1Y0_aaltypevoiceparametervalues;
        return false;
      }
      Par.U.aALTypeUserDefinedParameterValues = C.copy(I, 4);
      I += 4;
      break;
    default: // voice and AAL type 2 carry nothing
      break;
  }
  return C.verdict(I == C.End);
}

bool xQ2931DecodeBLLI(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                      z_AppQ2931ss_0W_broadbandlowlayerinformation &Par) {
  yClearValue(&ySrtR_z_AppQ2931ss_0W_broadbandlowlayerinformation, &Par);
  yContents C(Data, I, Length);
  if (Length > 13 || !C.Fits || yHas(C.at(I), cm76, clayer1id)) return false;
  z_AppQ2931ss_0P_userinformationlayer2protocol &L2 = Par.userInformationLayer2Protocol;
  z_AppQ2931ss_0V_userinformationlayer3protocol &L3 = Par.userInformationLayer3Protocol;
  // The octet at I as the last of its group (extension bit 1), in 7 bits:
  // a user-specified value or (at least 1) a window size.
  auto Last = [&](SDL_Integer &Into, SDL_Boolean &Present, SDL_Integer Least) {
    if (I >= C.End || !yExt(C.at(I))) return false;
    const SDL_Integer V = C.at(I) & yCode(cm71);
    if (V < Least) return false;
    ++I;
    Present = SDL_True;
    Into = V;
    return true;
  };
  // The layer 2 group: octet 6, then 6a and 6b of a standardized protocol or
  // 6a of a user-specified one.
  if (I < C.End && yHas(C.at(I), cm76, clayer2id)) {
    const SDL_Octet Octet6 = C.at(I++);
    if ((Octet6 & yCode(cm51)) == yCode(cuserspecifieduil2pid)) {
      if (!yExt(Octet6) &&
          !Last(L2.U.userSpecifiedUIL2P.value, L2.U.userSpecifiedUIL2P.valuePresent, 0))
        return false;
      Par.userInformationLayer2ProtocolPresent = SDL_True;
      L2.Present = z_AppQ2931ss_1Z1_userspecifieduil2p;
    } else {
      const SDL_Integer Id = yLiteralOf(UIL2ProtocolId, Octet6 & yCode(cm51));
      if (Id < 0) return false;
      z_AppQ2931ss_0N_standardizeduil2p &S = L2.U.standardizedUIL2P;
      Par.userInformationLayer2ProtocolPresent = SDL_True;
      L2.Present = z_AppQ2931ss_1Z0_standardizeduil2p;
      S.uIL2ProtocolId = Id;
      if (!yExt(Octet6)) {
        if (I >= C.End || !yHas(C.at(I), cm21, cemptyoctet)) return false;
        const SDL_Integer Mode = yLiteralOf(UIL2PMode, C.at(I) & yCode(cm76));
        if (Mode < 0) return false;
        S.uIL2PModePresent = SDL_True;
        S.uIL2PMode = Mode;
        if (!yExt(C.at(I++)) && !Last(S.uIL2PWindowSize, S.uIL2PWindowSizePresent, 1)) return false;
      }
      // Basic mode ISO 1745, Q.921, T.71 and LAN LLC carry no mode or window.
      if ((Id == z_AppQ2931ss_0L0_basicmodeiso1745 || Id == z_AppQ2931ss_0L1_itutq921 ||
           Id == z_AppQ2931ss_0L4_itutt71 || Id == z_AppQ2931ss_0L8_lanlogicallinkcontrol) &&
          (S.uIL2PModePresent || S.uIL2PWindowSizePresent))
        return false;
    }
  }
  // The layer 3 group: octet 7, then 7a, 7b and 7c of a standardized
  // protocol or 7a of a user-specified one (which no octet of ISO/IEC TR
  // 9577 can be told from: its code is the user-specified one).
  if (I < C.End) {
    if (!yHas(C.at(I), cm76, clayer3id)) return false;
    const SDL_Octet Octet7 = C.at(I++);
    if ((Octet7 & yCode(cm51)) == yCode(cuserspecifieduil3pid)) {
      if (!yExt(Octet7) &&
          !Last(L3.U.userSpecifiedUIL3P.value, L3.U.userSpecifiedUIL3P.valuePresent, 0))
        return false;
      Par.userInformationLayer3ProtocolPresent = SDL_True;
      L3.Present = z_AppQ2931ss_201_userspecifieduil3p;
    } else {
      const SDL_Integer Id = yLiteralOf(UIL3ProtocolId, Octet7 & yCode(cm51));
      if (Id < 0) return false;
      z_AppQ2931ss_0T_standardizeduil3p &S = L3.U.standardizedUIL3P;
      Par.userInformationLayer3ProtocolPresent = SDL_True;
      L3.Present = z_AppQ2931ss_200_standardizeduil3p;
      S.uIL3ProtocolId = Id;
      if (!yExt(Octet7)) {
        if (I >= C.End) return false;
        const SDL_Integer Mode = yLiteralOf(UIL3PMode, C.at(I) & yCode(cm76));
        if (Mode < 0) return false;
        S.uIL3PModePresent = SDL_True;
        S.uIL3PMode = Mode;
        if (!yExt(C.at(I++))) {
          if (I >= C.End) return false;
          const SDL_Integer Size = yLiteralOf(UIL3PDefaultPacketSize, C.at(I) & yCode(cm41));
          if (Size < 0) return false;
          S.uIL3PDefaultPacketSizePresent = SDL_True;
          S.uIL3PDefaultPacketSize = Size;
          if (!yExt(C.at(I++)) && !Last(S.uIL3PPacketWindowSize, S.uIL3PPacketWindowSizePresent, 1))
            return false;
        }
      }
      // ISO/IEC 8473 and T.70 carry no mode, packet size or window.
      if ((Id == z_AppQ2931ss_0Q3_isoiec8473 ||
           Id == z_AppQ2931ss_0Q4_itutt70minimumnetworklayer) &&
          (S.uIL3PModePresent || S.uIL3PPacketWindowSizePresent || S.uIL3PDefaultPacketSizePresent))
        return false;
    }
  }
  return C.verdict(I == C.End);
}

// ---------------------------------------------------------------------------
// Party numbers, subaddresses, transit network selection.

namespace {

// Type of number and numbering plan, from octet 5.
template <class Number>
bool yNumberCodes(yContents &C, SDL_Integer I, Number &Par) {
  const SDL_Integer Type = yLiteralOf(TypeOfNumber, C.at(I) & yCode(cm75));
  if (Type < 0) return false;
  Par.typeOfNumber = Type;
  const SDL_Integer Plan = yLiteralOf(NumberingPlanIdentification, C.at(I) & yCode(cm41));
  if (Plan < 0) return false;
  Par.numberingPlanIdentification = Plan;
  return true;
}

// The digits from I to the end, or (for the private plan, which no code
// selects) the NSAP address octets.
bool yNumberContents(yContents &C, SDL_Integer I, SDL_Integer Plan,
                     z_AppQ2931ss_11_partynumbercontents &Contents) {
  if (Plan == z_AppQ2931ss_100_unknownnumberingplan ||
      Plan == z_AppQ2931ss_101_isdnnumberingplane164)
    return C.verdict(yCharacters(C, I, &Contents.U.numberDigits));
  yFree_z_AppQ2931ss_11_partynumbercontents(&Contents);
  Contents.Present = z_AppQ2931ss_211_nsapaddressoctets;
  Contents.U.nSAPAddressOctets = C.copy(I, C.End - I);
  return C.verdict(true);
}

template <class Subaddress>
bool ySubaddress(yContents &C, SDL_Integer I, SDL_Integer Length, Subaddress &Par) {
  if (Length > 21 || !C.Fits || !yExt(C.at(I))) return false;
  const SDL_Integer Type = yLiteralOf(TypeOfSubaddress, C.at(I) & yCode(cm75));
  if (Type < 0) return false;
  Par.typeOfSubAddress = Type;
  const SDL_Integer Odd = yLiteralOf(OddEvenIndicator, C.at(I) & yCode(cm44));
  if (Odd < 0) return false;
  Par.oddEvenIndicator = Odd;
  yReplaceOctets(Par.subAddressInformation, C.copy(I + 1, C.End - I - 1));
  return C.verdict(true);
}

} // namespace

bool xQ2931DecodeCalledNumber(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                              z_AppQ2931ss_12_calledpartynumber &Par) {
  yClearValue(&ySrtR_z_AppQ2931ss_12_calledpartynumber, &Par);
  yContents C(Data, I, Length);
  if (!C.Fits || !yExt(C.at(I)) || !yNumberCodes(C, I, Par)) return false;
  return yNumberContents(C, I + 1, Par.numberingPlanIdentification, Par.contents);
}

bool xQ2931DecodeCallingNumber(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                               z_AppQ2931ss_18_callingpartynumber &Par) {
  yClearValue(&ySrtR_z_AppQ2931ss_18_callingpartynumber, &Par);
  yContents C(Data, I, Length);
  if (Length > 21 || !C.Fits || !yNumberCodes(C, I, Par)) return false;
  if (!yExt(C.at(I++))) {
    // Octet 5a, when the element holds it.
    if (I >= C.End) return C.verdict(true);
    if (!yExt(C.at(I))) return false;
    const SDL_Integer Presentation = yLiteralOf(PresentationIndicator, C.at(I) & yCode(cm76));
    if (Presentation < 0) return false;
    Par.presentationScreeningPresent = SDL_True;
    Par.presentationScreening.presentationIndicator = Presentation;
    const SDL_Integer Screening = yLiteralOf(ScreeningIndicator, C.at(I) & yCode(cm21));
    if (Screening < 0) return false;
    Par.presentationScreening.screeningIndicator = Screening;
    ++I;
  }
  return yNumberContents(C, I, Par.numberingPlanIdentification, Par.contents);
}

bool xQ2931DecodeCalledSubaddress(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                                  z_AppQ2931ss_14_calledpartysubaddress &Par) {
  yClearValue(&ySrtR_z_AppQ2931ss_14_calledpartysubaddress, &Par);
  yContents C(Data, I, Length);
  return ySubaddress(C, I, Length, Par);
}

bool xQ2931DecodeCallingSubaddress(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                                   z_AppQ2931ss_19_callingpartysubaddress &Par) {
  yClearValue(&ySrtR_z_AppQ2931ss_19_callingpartysubaddress, &Par);
  yContents C(Data, I, Length);
  return ySubaddress(C, I, Length, Par);
}

bool xQ2931DecodeTransitNetwork(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                                z_AppQ2931ss_1Q_transitnetworkselection &Par) {
  yClearValue(&ySrtR_z_AppQ2931ss_1Q_transitnetworkselection, &Par);
  yContents C(Data, I, Length);
  if (!C.Fits || !yExt(C.at(I))) return false;
  const SDL_Integer Type = yLiteralOf(TypeOfNetwork, C.at(I) & yCode(cm75));
  if (Type < 0) return false;
  Par.typeOfNetwork = Type;
  const SDL_Integer Plan = yLiteralOf(NetworkIdentificationPlan, C.at(I) & yCode(cm41));
  if (Plan < 0) return false;
  Par.networkIdentificationPlan = Plan;
  return C.verdict(yCharacters(C, I + 1, &Par.networkIdentification));
}

// ---------------------------------------------------------------------------
// The decoders by dispatch row.

#define YBY_ROW(Decoder, Sort)                                     \
  [](const xOctetView &D, SDL_Integer I, SDL_Integer L, void *P) { \
    return Decoder(D, I, L, *static_cast<Sort *>(P));              \
  }
#define YBY_ROW_NOPAR(Decoder) \
  [](const xOctetView &D, SDL_Integer I, SDL_Integer L, void *) { return Decoder(D, I, L); }

const xQ2931ElementDecoder xQ2931ElementDecoders[xdDispatchRowCount - 1] = {
    YBY_ROW(xQ2931DecodeAAL, z_AppQ2931ss_0B_atmadaptionlayerparameters),
    YBY_ROW(xQ2931DecodeATD, z_AppQ2931ss_0C_atmtrafficdescriptor),
    YBY_ROW(xQ2931DecodeBBC, z_AppQ2931ss_0I_broadbandbearercapability),
    YBY_ROW(xQ2931DecodeBHLI, z_AppQ2931ss_0K_broadbandhighlayerinformation),
    YBY_ROW(xQ2931DecodeSendingComplete, z_AppQ2931ss_2H_broadbandsendingcomplete),
    YBY_ROW(xQ2931DecodeCallState, z_AppQ2931ss_0Y_callstate),
    YBY_ROW(xQ2931DecodeCalledNumber, z_AppQ2931ss_12_calledpartynumber),
    YBY_ROW(xQ2931DecodeCalledSubaddress, z_AppQ2931ss_14_calledpartysubaddress),
    YBY_ROW(xQ2931DecodeCallingNumber, z_AppQ2931ss_18_callingpartynumber),
    YBY_ROW(xQ2931DecodeCallingSubaddress, z_AppQ2931ss_19_callingpartysubaddress),
    YBY_ROW(xQ2931DecodeConnectionId, z_AppQ2931ss_1E_connectionidentifier),
    YBY_ROW(xQ2931DecodeEndpointReference, z_AppQ2931ss_1F_endpointreference),
    YBY_ROW(xQ2931DecodeEndpointState, z_AppQ2931ss_1G_endpointstate),
    YBY_ROW(xQ2931DecodeTransitDelay, z_AppQ2931ss_1H_endtoendtransitdelay),
    YBY_ROW(xQ2931DecodeNotification, z_AppQ2931ss_2Q_notificationindicator),
    YBY_ROW(xQ2931DecodeOAM, z_AppQ2931ss_1M_oamtrafficdescriptor),
    YBY_ROW(xQ2931DecodeQoS, z_AppQ2931ss_2R_qualityofserviceparameter),
    YBY_ROW(xQ2931DecodeRestart, z_AppQ2931ss_1N_restartindicator),
    YBY_ROW(xQ2931DecodeBLLI, z_AppQ2931ss_0W_broadbandlowlayerinformation),
    YBY_ROW(xQ2931DecodeCause, z_AppQ2931ss_1A_cause),
    YBY_ROW(xQ2931DecodeTransitNetwork, z_AppQ2931ss_1Q_transitnetworkselection),
    YBY_ROW(xQ2931DecodeFacility, z_AppQ2931ss_2T_gfpdata),
    YBY_ROW_NOPAR(xQ2931DecodeRepeatIndicator),
    YBY_ROW_NOPAR(xQ2931DecodeShift),
    YBY_ROW_NOPAR(xQ2931DecodeShift),
};
#undef YBY_ROW
#undef YBY_ROW_NOPAR

// ---------------------------------------------------------------------------
// Storing by dispatch row.

namespace {
void *yAt(void *Base, size_t Offset) { return static_cast<char *>(Base) + Offset; }
const void *yAt(const void *Base, size_t Offset) {
  return static_cast<const char *>(Base) + Offset;
}
xListValue yListAt(const void *Field) {
  xListValue L;
  std::memcpy(&L, Field, sizeof L);
  return L;
}
void yListAppend(xSortIdNode Sort, void *Field, const void *Element, bool Start) {
  xListValue L = yListAt(Field);
  if (Start)
    xStringAss(Sort, &L, xStringMkString(Sort, Element), 0);
  else
    xStringAppend(Sort, &L, xStringMkString(Sort, Element));
  std::memcpy(Field, &L, sizeof L);
}
} // namespace

SDL_Boolean &xdValuePresent(const xdDispatchRow &Row, z_AppQ2931ss_1V_q2931ssmessage &Msg) {
  return *static_cast<SDL_Boolean *>(yAt(&Msg.ies, Row.FieldPresent));
}
SDL_Boolean &xdErrorPresent(const xdDispatchRow &Row, z_IntQ2931ss_6_msgerror &Msge) {
  return *static_cast<SDL_Boolean *>(yAt(&Msge, Row.ErrorPresent));
}

void xdStoreValue(const xdDispatchRow &Row, z_AppQ2931ss_1V_q2931ssmessage &Msg,
                  const void *Value) {
  xdValuePresent(Row, Msg) = SDL_True;
  xAssValue(Row.Sort, yAt(&Msg.ies, Row.Field), Value, 0);
}
void xdStoreError(const xdDispatchRow &Row, z_IntQ2931ss_6_msgerror &Msge,
                  const z_IntQ2931ss_4_ieerrorstruct &Ies) {
  xdErrorPresent(Row, Msge) = SDL_True;
  std::memcpy(yAt(&Msge, Row.Error), &Ies, sizeof Ies);
}
void xdListValue(const xdDispatchRow &Row, z_AppQ2931ss_1V_q2931ssmessage &Msg, const void *Value,
                 bool Start) {
  xdValuePresent(Row, Msg) = SDL_True;
  yListAppend(Row.ListSort, yAt(&Msg.ies, Row.Field), Value, Start);
}
void xdListError(const xdDispatchRow &Row, z_IntQ2931ss_6_msgerror &Msge,
                 const z_IntQ2931ss_4_ieerrorstruct &Ies, bool Start) {
  xdErrorPresent(Row, Msge) = SDL_True;
  yListAppend(&ySrtR_z_IntQ2931ss_5_ieerrorstructs, yAt(&Msge, Row.Error), &Ies, Start);
}
bool xdDropped(const xdDispatchRow &Row, const z_IntQ2931ss_6_msgerror &Msge, xdRepetitionTest Test,
               SDL_Octet LastIEId) {
  const SDL_Integer Count = yListAt(yAt(&Msge, Row.Error)).Length;
  return Count == Row.Limit || (Test == xdLimitOrApart && LastIEId != yCode(Row.Identifier));
}

// ---------------------------------------------------------------------------
// The whole message.

namespace {
// The default value of the sort of each dispatch row, made once from a
// zero-filled record: a default value owns no storage, so a copy of it is
// the default value again.
const unsigned char *yDefaultOfRow(int RowIndex) {
  static std::vector<unsigned char> Defaults[xdDispatchRowCount];
  std::vector<unsigned char> &D = Defaults[RowIndex];
  if (D.empty()) {
    xSortIdNode Sort = xdDispatch[RowIndex].Sort;
    alignas(std::max_align_t) unsigned char Value[sizeof(z_AppQ2931ss_1U_informationelements)] = {};
    xDefValue(Sort, Value);
    D.assign(Value, Value + Sort->SortSize);
  }
  return D.data();
}
} // namespace

void xQ2931DecodeMessage(const xOctetView &Data, z_IntQ2931ss_6_msgerror &Msge,
                         z_AppQ2931ss_1V_q2931ssmessage &Msg) {
  yDef_z_IntQ2931ss_6_msgerror(&Msge);
  Msge.msgAI = z_IntQ2931ss_04_msgainotsignificant;
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&Msg);
  Msg.msgType = z_AppQ2931ss_000J_unknownmsgid;
  Msg.callReference = {SDL_True, 8388607};
  const xQ2931MessageHeader H = xQ2931DecodeHeader(Data);
  Msge.msgErrorDescr = H.ErrorDescr;
  Msge.msgAI = H.MsgAI;
  Msg.msgType = H.MsgType;
  Msg.callReference = H.CallReference;
  if (H.ErrorDescr != z_IntQ2931ss_10_nomsgerror) return;

  // One working record for every element, of the sort of the element's
  // row: the bytes of the largest sort, a default value before each decoder.
  alignas(std::max_align_t) unsigned char Scratch[sizeof(z_AppQ2931ss_1U_informationelements)];
  SDL_Integer I = 9, Length = 0, WhatCode = z_Q2931ssTypes_0042N151M2_zerocode;
  SDL_Octet Ieid = yCode(cescapeforextensionieid), LastIEId = 0;
  z_IntQ2931ss_4_ieerrorstruct Ies{};
  while (true) {
    LastIEId = Ieid;
    if (I >= Data.length()) break;
    if (WhatCode == z_Q2931ssTypes_0042N151M2_zerocode) {
      Ieid = Data.at(I);
    } else {
      Ieid = yCode(cescapeforextensionieid);
      if (WhatCode == z_Q2931ssTypes_0042N151M0_nonlockingnonzerocode)
        WhatCode = z_Q2931ssTypes_0042N151M2_zerocode;
    }
    const int RowIndex = xdDispatchRowOf(Ieid);
    const xdDispatchRow &R = xdDispatch[RowIndex];
    if (R.Kind == xdShift) WhatCode = R.Shift;
    const SDL_Integer Header = xQ2931DecodeIEHeader(Data, I, Ies, Length);
    if (Header == z_Q2931ssTypes_0042N151L3_emptyie) continue;
    if (Header == z_Q2931ssTypes_0042N151L1_codingwrong) {
      I = Data.length() + 1;
      continue;
    }
    bool Good = false;
    if (Header == z_Q2931ssTypes_0042N151L0_codingok && R.Kind != xdNotDecoded) {
      if (R.Sort != nullptr) std::memcpy(Scratch, yDefaultOfRow(RowIndex), R.Sort->SortSize);
      Good = xQ2931ElementDecoders[RowIndex](Data, I, Length, Scratch);
    }
    if (Good) {
      if (R.Kind == xdSingle && !xdValuePresent(R, Msg)) {
        xdStoreValue(R, Msg, Scratch);
        xdStoreError(R, Msge, Ies);
      } else if (R.Kind == xdRepeatable) {
        const bool Start = !xdErrorPresent(R, Msge);
        if (Start || !xdDropped(R, Msge, R.SuccessTest, LastIEId)) {
          xdListValue(R, Msg, Scratch, Start);
          xdListError(R, Msge, Ies, Start);
        }
      }
    } else {
      Ies.ieErrorDescr = z_IntQ2931ss_31_iecontenterror;
      if (R.Kind == xdSingle) {
        if (!xdErrorPresent(R, Msge)) xdStoreError(R, Msge, Ies);
      } else if (R.Kind == xdRepeatable) {
        const bool Start = !xdErrorPresent(R, Msge);
        if (Start || !xdDropped(R, Msge, R.ErrorTest, LastIEId)) xdListError(R, Msge, Ies, Start);
      } else {
        xdListError(R, Msge, Ies, !xdErrorPresent(R, Msge));
      }
    }
    if (R.Sort != nullptr && Header == z_Q2931ssTypes_0042N151L0_codingok && R.Kind != xdNotDecoded)
      yClearValue(R.Sort, Scratch);
    I += Length;
  }
}
