// The octet coding of a message record.
#include "q2931/packages/q2931octets.h"

#include "kernel/krnstr.h"

// Turns a message record into the octets of the message, in one pass over a growing buffer. The
// header goes first with its length set to zero, then a table walk writes each element whose
// presence flag is set, and the length is filled in at the end; elements treat their own length
// the same way. The writers share one coding object, which holds the buffer, the code table, the
// Complete mark and the problem texts. A bad value does not end the run: it clears Complete or
// adds a text from this table, which is indexed by problem number and so must keep its order.
const char *const xQ2931ProblemText[9] = {
    "Lsg!ies!aTMAdaptionLayerParameters!aALType1ParameterValues!multiplier should be greater "
    "than 1.",
    "Lmsg!ies!aTMAdaptionLayerParameters!aALType1ParameterValues!sDTBSize should be not 0",
    "Lmsg!ies!broadbandLowLayerInformations(j)!userInformationLayer2Protocol!standardizedUIL2P!"
    "uIL2PWindowSize should be not 0",
    "Lmsg!ies!broadbandLowLayerInformations(j)!userInformationLayer3Protocol!standardizedUIL3P!"
    "uIL3PPacketWindowSize should be not 0",
    "LiSDNNumberingPlanE164 needs msg!ies!calledPartyNumber!contents!numberDigits to be present",
    "LiSDNNumberingPlanE164 needs msg!ies!callingPartyNumber!contents!numberDigits to be present",
    "Lmsg!ies!calledPartySubaddress!subAddressInformation has length bigger than 20 Octets.",
    "Lmsg!ies!callingPartySubaddress!subAddressInformation has length bigger than 20 Octets.",
    "LVCI should be greater than 31.",
};

namespace {

using enum xQ2931CodePoint;
using F = xQ2931Field;

// The code comes from the table the coding points to, so Codes must be set before any writer runs.
SDL_Octet Cp(const xQ2931Coding &C, xQ2931CodePoint P) { return xQ2931Code(*C.Codes, P); }

// The code of a literal; a value outside the sort stops the coding.
SDL_Octet Code(xQ2931Coding &C, F Field, SDL_Integer Literal) {
  const int V = xQ2931CodeOfLiteral(*C.Codes, Field, Literal);
  // Clearing Complete is the only trace of a bad literal. The caller still puts the 0 into its
  // octet and the later octets follow as usual, so a reader of the buffer has to look at Complete
  // as well.
  if (V < 0) {
    C.Complete = false;
    return 0;
  }
  return static_cast<SDL_Octet>(V);
}

void Put(xQ2931Coding &C, SDL_Octet O) { C.Octets.push_back(O); }
// The more significant octet goes first, the same order in which u16 of the octet view reads a
// number.
void Put16(xQ2931Coding &C, SDL_Integer V) {
  Put(C, xQ2931Hi(V));
  Put(C, xQ2931Lo(V));
}
void PutOctets(xQ2931Coding &C, const SDL_Octet_String &S) {
  for (int32_t K = 0; K < S.Length; ++K) Put(C, S.Bits[K]);
}
void PutIA5(xQ2931Coding &C, SDL_IA5String S) {
  const SDL_Integer N = xLength_SDL_Charstring(S);
  // Character strings are indexed from 1 here, so the loop runs up to and including N. Starting at
  // 0 would send the character in front of the text and lose the last one.
  for (SDL_Integer K = 1; K <= N; ++K) Put(C, static_cast<SDL_Octet>(S[K]));
}
void Report(xQ2931Coding &C, xQ2931Problem P) {
  // The + 1 skips the leading L that each text in the table carries, so a new text needs that
  // extra character too. Reporting leaves Complete alone: the writers put in a substitute value,
  // omit the field or carry on.
  C.Problems.emplace_back(xQ2931ProblemText[static_cast<int>(P)] + 1);
}

// An element: identifier, its instruction octet, two length octets filled
// in when it is closed with the number of contents octets.
size_t Open(xQ2931Coding &C, xQ2931CodePoint Id, SDL_Octet Instruction) {
  Put(C, Cp(C, Id));
  Put(C, Instruction);
  Put(C, Cp(C, cemptyoctet));
  Put(C, Cp(C, cemptyoctet));
  // The result is the index of the first length octet, to be handed to Close. An index stays valid
  // when the buffer grows, while a pointer into it might not.
  return C.Octets.size() - 2;
}
// The usual form, with the instruction octet for an element that is not marked significant. The
// endpoint reference picks its own octet through the longer form.
size_t Open(xQ2931Coding &C, xQ2931CodePoint Id) { return Open(C, Id, Cp(C, cienotsignificant)); }
void Close(xQ2931Coding &C, size_t Pos) {
  // The 2 takes off the length octets themselves, and identifier and instruction lie before Pos,
  // so only contents count. With an element opened in an empty buffer Pos is 2; after three
  // contents octets the size is 7 and the length is 7 - 2 - 2 = 3. Close must therefore run after
  // the last contents octet and before the next Open.
  const auto Len = static_cast<SDL_Integer>(C.Octets.size() - Pos - 2);
  C.Octets[Pos] = xQ2931Hi(Len);
  C.Octets[Pos + 1] = xQ2931Lo(Len);
}

// Type and odd/even mark share one octet, and the address information follows it. The caller
// passes the problem to report, since called and calling subaddress have texts of their own.
void PutSubaddress(xQ2931Coding &C, SDL_Integer Type, SDL_Boolean Odd, const SDL_Octet_String &Info,
                   xQ2931Problem TooLong) {
  SDL_Octet O = Code(C, F::TypeOfSubaddress, Type);
  if (Odd) O |= Cp(C, coddnumberofaddresssignals);
  Put(C, O | Cp(C, cextbit));
  // Information of 20 octets is still written. With 21 it is left out as a whole, not cut, and the
  // element keeps just its type octet.
  if (Info.Length <= 20)
    PutOctets(C, Info);
  else
    Report(C, TooLong);
}

// Digits and NSAP octets are two alternatives of one union, so Present must be tested before
// either is read. When neither is chosen nothing is written.
void PutNumberContents(xQ2931Coding &C, const z_AppQ2931ss_11_partynumbercontents &V) {
  if (V.Present == z_AppQ2931ss_210_numberdigits) PutIA5(C, V.U.numberDigits);
  if (V.Present == z_AppQ2931ss_211_nsapaddressoctets) PutOctets(C, V.U.nSAPAddressOctets);
}

// The maximum CPCS-SDU sizes and the SSCS type of AAL 3/4 and 5.
void PutAALSizes(xQ2931Coding &C, bool FwdPresent, SDL_Integer Fwd, bool BwdPresent,
                 SDL_Integer Bwd) {
  if (FwdPresent) {
    Put(C, Cp(C, cfwdmaxcpcssdusizeid));
    // Only the low 16 bits fit: a size of 65537 goes out as 1, without a report.
    Put16(C, Fwd % 65536);
  }
  if (BwdPresent) {
    Put(C, Cp(C, cbwdmaxcpcssdusizeid));
    Put16(C, Bwd % 65536);
  }
}
// An absent type writes neither identifier nor value, so callers need no test of their own.
void PutSSCS(xQ2931Coding &C, bool Present, SDL_Integer Type) {
  if (!Present) return;
  Put(C, Cp(C, csscstypeid));
  Put(C, Code(C, F::SSCSType, Type));
}

// Subtype and CBR rate are written in every case; each later parameter has an identifier octet in
// front and appears only when present. A multiplier counts only with one of the two rates tested
// below and is passed over for other rates.
void PutAAL1(xQ2931Coding &C, const z_AppQ2931ss_06_aaltype1parametervalues &V) {
  Put(C, Cp(C, caal1subtypeid));
  Put(C, Code(C, F::AAL1Subtype, V.aAL1Subtype));
  Put(C, Cp(C, ccbrrateid));
  Put(C, Code(C, F::CBRRate, V.cBRRate));
  if (V.cBRRate == z_AppQ2931ss_03B_cbrn8k && V.multiplierPresent) {
    // For this rate the multiplier is cut to 1..7 and sent in the second of two octets, the first
    // being the empty octet. A value of 8 leaves 0, which is replaced by 1 without a report.
    SDL_Octet O = xQ2931Octet(V.multiplier % 8);
    if (!(O > 0)) O = 1;
    Put(C, Cp(C, cmultiplierid));
    Put(C, Cp(C, cemptyoctet));
    Put(C, O);
  }
  if (V.cBRRate == z_AppQ2931ss_03A_cbrn64k && V.multiplierPresent) {
    // The reduction comes before the test, so 65536 becomes 0 and is caught as well as 0 and 1.
    // These are reported and sent as 2, the smallest value this rate takes.
    SDL_Integer I = V.multiplier % 65536;
    if (I < 2) {
      Report(C, xQ2931Problem::AAL1Multiplier);
      I = 2;
    }
    Put(C, Cp(C, cmultiplierid));
    Put16(C, I);
  }
  if (V.sCFRMethodPresent) {
    Put(C, Cp(C, cscfrmethodid));
    Put(C, Code(C, F::SCFRMethod, V.sCFRMethod));
  }
  if (V.eCMethodPresent) {
    Put(C, Cp(C, cecmethodid));
    Put(C, Code(C, F::ECMethod, V.eCMethod));
  }
  if (V.sDTBSizePresent) {
    // A block size of 0, or one that reduces to 0 such as 65536, is reported and sent as 1.
    SDL_Integer I = V.sDTBSize % 65536;
    if (I < 1) {
      Report(C, xQ2931Problem::AAL1SDTBSize);
      I = 1;
    }
    Put(C, Cp(C, csdtbsizeid));
    Put16(C, I);
  }
  if (V.pFCMethodPresent) {
    // The remainder lies in 0..47 for a value that is not negative, and 0 is raised to 1 silently.
    // So 47 stays 47, while 48 becomes 1.
    SDL_Integer I = V.pFCMethod % 48;
    if (!(I > 0)) I = 1;
    Put(C, Cp(C, cpfcmethodid));
    Put(C, xQ2931Octet(I));
  }
}

// Layer 2 octets 6, 6a and 6b.
void PutLayer2(xQ2931Coding &C, const z_AppQ2931ss_0P_userinformationlayer2protocol &L2) {
  const SDL_Octet Layer = Cp(C, clayer2id), Ext = Cp(C, cextbit);
  if (L2.Present == z_AppQ2931ss_1Z0_standardizeduil2p) {
    const z_AppQ2931ss_0N_standardizeduil2p &S = L2.U.standardizedUIL2P;
    SDL_Octet O = Code(C, F::UIL2ProtocolId, S.uIL2ProtocolId);
    // The bounds test must stay in front of the table access, as an identifier outside 0..11 would
    // otherwise read beyond the table. Such an identifier counts as not HDLC.
    const bool HDLC =
        S.uIL2ProtocolId >= 0 && S.uIL2ProtocolId < 12 && xQ2931UIL2IsHDLC[S.uIL2ProtocolId];
    // Mode and window size are sent only for an HDLC protocol with a mode. In other cases the
    // protocol octet stands alone with the extension bit set, and a window size given without a
    // mode is dropped.
    if (S.uIL2PModePresent && HDLC) {
      Put(C, O | Layer);
      // O now carries the extension bit of the mode octet: clear when a window size follows, set
      // when the mode is the last octet. The test after the write uses the same value to decide
      // whether that further octet is due.
      O = S.uIL2PWindowSizePresent ? Cp(C, cemptyoctet) : Ext;
      Put(C, O | Code(C, F::UIL2PMode, S.uIL2PMode));
      if (O == Cp(C, cemptyoctet)) {
        // Seven bits are left beside the extension bit. A size of 128 reduces to 0, so like 0 it
        // is reported and sent as 1.
        SDL_Integer I = S.uIL2PWindowSize % 128;
        if (I < 1) {
          Report(C, xQ2931Problem::BLLILayer2WindowSize);
          I = 1;
        }
        Put(C, Ext | xQ2931Octet(I));
      }
    } else {
      Put(C, Ext | O | Layer);
    }
  }
  if (L2.Present == z_AppQ2931ss_1Z1_userspecifieduil2p) {
    const z_AppQ2931ss_0O_userspecifieduil2p &U = L2.U.userSpecifiedUIL2P;
    // The user's value takes an octet of its own, so the identifier octet leaves the extension bit
    // clear when there is a value and sets it when there is none.
    if (U.valuePresent) {
      Put(C, Cp(C, cuserspecifieduil2pid) | Layer);
      Put(C, Ext | xQ2931Octet(U.value % 128));
    } else {
      Put(C, Ext | Cp(C, cuserspecifieduil2pid) | Layer);
    }
  }
}

// Layer 3 octets 7 to 7c: each octet is written once the next one is known
// to follow (extension bit 0) or not (the last, extension bit 1).
void PutLayer3(xQ2931Coding &C, const z_AppQ2931ss_0V_userinformationlayer3protocol &L3) {
  const SDL_Octet Layer = Cp(C, clayer3id), Ext = Cp(C, cextbit);
  if (L3.Present == z_AppQ2931ss_200_standardizeduil3p) {
    const z_AppQ2931ss_0T_standardizeduil3p &S = L3.U.standardizedUIL3P;
    // Pending holds the octet that is built but not yet written. Each optional field first flushes
    // it without the extension bit and then takes its place; the write after the last field adds
    // the bit. Protocol, mode and window size thus give three octets, with the bit set on the
    // window size only.
    SDL_Octet Pending = Code(C, F::UIL3ProtocolId, S.uIL3ProtocolId) | Layer;
    if (S.uIL3PModePresent) {
      Put(C, Pending);
      Pending = Code(C, F::UIL3PMode, S.uIL3PMode);
    }
    if (S.uIL3PDefaultPacketSizePresent) {
      Put(C, Pending);
      Pending = Code(C, F::UIL3PDefaultPacketSize, S.uIL3PDefaultPacketSize);
    }
    if (S.uIL3PPacketWindowSizePresent) {
      Put(C, Pending);
      SDL_Integer I = S.uIL3PPacketWindowSize % 128;
      // The window size is checked after reduction, as for layer 2, so 128 is reported and
      // replaced by 1 just like 0.
      if (I < 1) {
        Report(C, xQ2931Problem::BLLILayer3WindowSize);
        I = 1;
      }
      Pending = xQ2931Octet(I);
    }
    Put(C, Pending | Ext);
    // The additional octets belong to this one protocol and come after the octet that closed the
    // extension chain. For another protocol they are ignored even when present.
    if (S.uIL3ProtocolId == z_AppQ2931ss_0Q5_isoiectr9577 &&
        S.additionalLayer3ProtocolInformationPresent)
      PutOctets(C, S.additionalLayer3ProtocolInformation);
  }
  if (L3.Present == z_AppQ2931ss_201_userspecifieduil3p) {
    const z_AppQ2931ss_0U_userspecifieduil3p &U = L3.U.userSpecifiedUIL3P;
    if (U.valuePresent) {
      Put(C, Cp(C, cuserspecifieduil3pid) | Layer);
      Put(C, Ext | xQ2931Octet(U.value % 128));
    } else {
      Put(C, Ext | Cp(C, cuserspecifieduil3pid) | Layer);
    }
  }
}

template <class List, class Writer>
void EachItem(const List &L, Writer W) {
  // Items are written in list order, and an empty list writes nothing.
  for (auto *N = L.First; N != nullptr; N = N->Suc) W(N->Data);
}

} // namespace

// Writes exactly nine octets, the last two being the message length, still empty.
// xQ2931EncodeMessage fills these in by fixed index, so the number and order of the octets here
// must not change without it.
void xQ2931EncodeHeader(xQ2931Coding &C, const z_AppQ2931ss_1V_q2931ssmessage &Msg) {
  const SDL_Integer V = Msg.callReference.cRValue;
  Put(C, Cp(C, cq2931protocoldiscriminator));
  Put(C, Cp(C, ccallreferencelength));
  // The upper part of the call reference keeps seven bits, which leaves the top bit for the flag.
  // A value of 74565 gives 1, 35 and 69, since 1 * 65536 + 35 * 256 + 69 = 74565.
  SDL_Octet O = xQ2931Octet((V / 65536) % 128);
  if (Msg.callReference.cRFlag) O |= Cp(C, ccallreferenceflagtrue);
  Put(C, O);
  Put(C, xQ2931Hi(V));
  Put(C, xQ2931Lo(V));
  // Every message type but unknownMsgId has its code; the rest is 0x00.
  const int Type = xQ2931CodeOfLiteral(*C.Codes, F::MessageType, Msg.msgType);
  Put(C, Type < 0 ? 0 : static_cast<SDL_Octet>(Type));
  Put(C, Cp(C, cmessageactionindicator));
  Put(C, Cp(C, cemptyoctet));
  Put(C, Cp(C, cemptyoctet));
}

void xQ2931EncodeAAL(xQ2931Coding &C, const z_AppQ2931ss_0B_atmadaptionlayerparameters &V) {
  const size_t Pos = Open(C, caalparametersieid);
  // The range test keeps a record with no alternative chosen away from Code, which could clear
  // Complete. Such an element is written with length 0.
  if (V.Present >= z_AppQ2931ss_1Y0_aaltypevoiceparametervalues &&
      V.Present <= z_AppQ2931ss_1Y5_aaltypeuserdefinedparametervalues)
    Put(C, Code(C, F::AALType, V.Present));
  switch (V.Present) {
    case z_AppQ2931ss_1Y1_aaltype1parametervalues:
      PutAAL1(C, V.U.aALType1ParameterValues);
      break;
    case z_AppQ2931ss_1Y3_aaltype34parametervalues: {
      const z_AppQ2931ss_09_aaltype34parametervalues &A = V.U.aALType34ParameterValues;
      PutAALSizes(C, A.fwdMaxCPCSSDUSizePresent, A.fwdMaxCPCSSDUSize, A.bwdMaxCPCSSDUSizePresent,
                  A.bwdMaxCPCSSDUSize);
      if (A.mIDRangePresent) {
        Put(C, Cp(C, cmidrangeid));
        // Both ends of the range are cut to 10 bits and sent in two octets each, the lowest first.
        Put16(C, A.mIDRange.lowestMIDRange % 1024);
        Put16(C, A.mIDRange.highestMIDRange % 1024);
      }
      PutSSCS(C, A.sSCSTypePresent, A.sSCSType);
      break;
    }
    case z_AppQ2931ss_1Y4_aaltype5parametervalues: {
      const z_AppQ2931ss_0A_aaltype5parametervalues &A = V.U.aALType5ParameterValues;
      PutAALSizes(C, A.fwdMaxCPCSSDUSizePresent, A.fwdMaxCPCSSDUSize, A.bwdMaxCPCSSDUSizePresent,
                  A.bwdMaxCPCSSDUSize);
      PutSSCS(C, A.sSCSTypePresent, A.sSCSType);
      break;
    }
    case z_AppQ2931ss_1Y5_aaltypeuserdefinedparametervalues:
      PutOctets(C, V.U.aALTypeUserDefinedParameterValues);
      break;
    // The remaining alternatives have no parameters to send, so the type octet is their whole
    // contents.
    default:
      break;
  }
  Close(C, Pos);
}

void xQ2931EncodeATD(xQ2931Coding &C, const z_AppQ2931ss_0C_atmtrafficdescriptor &V) {
  const size_t Pos = Open(C, catmtrafficdescriptorieid);
  // Writes an identifier and a rate in three octets, most significant first, after cutting the
  // rate to 24 bits. A rate of 353208 gives 5, 99 and 184.
  auto Rate = [&](xQ2931CodePoint Id, SDL_Integer R) {
    Put(C, Cp(C, Id));
    const SDL_Integer I = R % 16777216;
    Put(C, xQ2931Octet(I / 65536));
    Put(C, xQ2931Octet((I % 65536) / 256));
    Put(C, xQ2931Octet(I % 256));
  };
  if (V.fwdPeakCellRateCLP0Present) Rate(cfwdpeakcellrateclp0id, V.fwdPeakCellRateCLP0);
  if (V.bwdPeakCellRateCLP0Present) Rate(cbwdpeakcellrateclp0id, V.bwdPeakCellRateCLP0);
  // The CLP0+1 rates have no presence flag and are always written, forward before backward.
  Rate(cfwdpeakcellrateclp01id, V.fwdPeakCellRateCLP01);
  Rate(cbwdpeakcellrateclp01id, V.bwdPeakCellRateCLP01);
  Close(C, Pos);
}

void xQ2931EncodeBBC(xQ2931Coding &C, const z_AppQ2931ss_0I_broadbandbearercapability &V) {
  const size_t Pos = Open(C, cbroadbandbearercapabiltiyieid);
  const SDL_Octet Ext = Cp(C, cextbit);
  // The extra octet needs class BCOB-X and both fields. If either field is missing, the class
  // octet carries the extension bit itself and the field that is present is not sent.
  if (V.bearerClass == z_AppQ2931ss_0D2_bcobx && V.trafficTypePresent &&
      V.timingRequirementsPresent) {
    Put(C, Cp(C, cbcobx));
    const SDL_Octet O = Code(C, F::TrafficType, V.trafficType);
    Put(C, Ext | O | Code(C, F::TimingRequirements, V.timingRequirements));
  } else {
    Put(C, Ext | Code(C, F::BearerClass, V.bearerClass));
  }
  const SDL_Octet O = Code(C, F::SusceptibilityToClipping, V.susceptibilityToClipping);
  Put(C,
      Ext | O | Code(C, F::UserPlaneConnectionConfiguration, V.userPlaneConnectionConfiguration));
  Close(C, Pos);
}

void xQ2931EncodeBHLI(xQ2931Coding &C, const z_AppQ2931ss_0K_broadbandhighlayerinformation &V) {
  const size_t Pos = Open(C, cbroadbandhighlayerinformationieid);
  Put(C, Cp(C, cextbit) | Code(C, F::HighLayerInformationType, V.highLayerInformationType));
  if (V.highLayerInformationPresent) PutOctets(C, V.highLayerInformation);
  Close(C, Pos);
}

void xQ2931EncodeBLLI(xQ2931Coding &C, const z_AppQ2931ss_0W_broadbandlowlayerinformation &V) {
  const size_t Pos = Open(C, cbroadbandlowlayerinformationieid);
  // Either layer may be absent. With neither, the element still goes out, with length 0.
  if (V.userInformationLayer2ProtocolPresent) PutLayer2(C, V.userInformationLayer2Protocol);
  if (V.userInformationLayer3ProtocolPresent) PutLayer3(C, V.userInformationLayer3Protocol);
  Close(C, Pos);
}

void xQ2931EncodeCallState(xQ2931Coding &C, z_AppQ2931ss_0Y_callstate V) {
  const size_t Pos = Open(C, ccallstateieid);
  Put(C, Code(C, F::CallState, V));
  Close(C, Pos);
}

void xQ2931EncodeCalledNumber(xQ2931Coding &C, const z_AppQ2931ss_12_calledpartynumber &V) {
  const size_t Pos = Open(C, ccalledpartynumberieid);
  const SDL_Octet O = Code(C, F::TypeOfNumber, V.typeOfNumber);
  Put(C,
      O | Cp(C, cextbit) | Code(C, F::NumberingPlanIdentification, V.numberingPlanIdentification));
  // This plan calls for digits. The problem is only reported: NSAP octets, if chosen, are still
  // written below, and so is the plan itself.
  if (V.numberingPlanIdentification == z_AppQ2931ss_101_isdnnumberingplane164 &&
      V.contents.Present != z_AppQ2931ss_210_numberdigits)
    Report(C, xQ2931Problem::CalledPartyNumberE164);
  PutNumberContents(C, V.contents);
  Close(C, Pos);
}

void xQ2931EncodeCalledSubaddress(xQ2931Coding &C, const z_AppQ2931ss_14_calledpartysubaddress &V) {
  const size_t Pos = Open(C, ccalledpartysubaddressieid);
  PutSubaddress(C, V.typeOfSubAddress, V.oddEvenIndicator, V.subAddressInformation,
                xQ2931Problem::CalledPartySubaddressLength);
  Close(C, Pos);
}

void xQ2931EncodeCallingNumber(xQ2931Coding &C, const z_AppQ2931ss_18_callingpartynumber &V) {
  const size_t Pos = Open(C, ccallingpartynumberieid);
  SDL_Octet O = Code(C, F::TypeOfNumber, V.typeOfNumber) |
                Code(C, F::NumberingPlanIdentification, V.numberingPlanIdentification);
  if (V.numberingPlanIdentification == z_AppQ2931ss_101_isdnnumberingplane164 &&
      V.contents.Present != z_AppQ2931ss_210_numberdigits)
    Report(C, xQ2931Problem::CallingPartyNumberE164);
  // With presentation and screening a second octet follows, so the first goes out without the
  // extension bit and the second has it. Without them the first octet is the last of its group and
  // takes the bit.
  if (V.presentationScreeningPresent) {
    Put(C, O);
    O = Code(C, F::PresentationIndicator, V.presentationScreening.presentationIndicator);
    Put(C, O | Cp(C, cextbit) |
               Code(C, F::ScreeningIndicator, V.presentationScreening.screeningIndicator));
  } else {
    Put(C, Cp(C, cextbit) | O);
  }
  PutNumberContents(C, V.contents);
  Close(C, Pos);
}

void xQ2931EncodeCallingSubaddress(xQ2931Coding &C,
                                   const z_AppQ2931ss_19_callingpartysubaddress &V) {
  const size_t Pos = Open(C, ccallingpartysubaddressieid);
  PutSubaddress(C, V.typeOfSubAddress, V.oddEvenIndicator, V.subAddressInformation,
                xQ2931Problem::CallingPartySubaddressLength);
  Close(C, Pos);
}

void xQ2931EncodeCause(xQ2931Coding &C, const z_AppQ2931ss_1A_cause &V) {
  const size_t Pos = Open(C, ccauseieid);
  Put(C, Cp(C, cextbit) | xQ2931Octet(V.location));
  // Reduction to seven bits keeps the cause value out of the extension bit: 16 goes out as 16 with
  // that bit added.
  Put(C, Cp(C, cextbit) | xQ2931Octet(V.causeValue % 128));
  if (V.diagnosticsPresent) PutOctets(C, V.diagnostics);
  Close(C, Pos);
}

void xQ2931EncodeConnectionId(xQ2931Coding &C, const z_AppQ2931ss_1E_connectionidentifier &V) {
  const size_t Pos = Open(C, cconnectionidentifierieid);
  const SDL_Octet O = Code(C, F::VPAssociatedSignalling, V.vPAssociatedSignalling);
  Put(C, O | Cp(C, cextbit) | Code(C, F::VCIChoice, V.vCIChoice));
  Put(C, xQ2931Octet((V.vPCI % 65536) / 256));
  Put(C, xQ2931Octet(V.vPCI % 256));
  SDL_Integer I = V.vCI;
  // Values below 32 are reported and replaced by 32, the lowest one written for them, so 5 is sent
  // as the octets 0 and 32.
  if (I < 32) {
    Report(C, xQ2931Problem::VCIBelow32);
    I = 32;
  }
  Put(C, xQ2931Octet((I % 65536) / 256));
  Put(C, xQ2931Octet(I % 256));
  Close(C, Pos);
}

void xQ2931EncodeTransitDelay(xQ2931Coding &C, const z_AppQ2931ss_1H_endtoendtransitdelay &V) {
  const size_t Pos = Open(C, cendtoendtransitdelayieid);
  // The cumulative delay is always sent and the maximum only when present. Each has its identifier
  // and two octets: a delay of 300 gives 1 and 44.
  Put(C, Cp(C, ccumulativetransitdelayid));
  Put(C, xQ2931Octet((V.cumulativeTransitDelay % 65536) / 256));
  Put(C, xQ2931Octet(V.cumulativeTransitDelay % 256));
  if (V.maximumEndToEndTransitDelayPresent) {
    Put(C, Cp(C, cmaximumendtoendtransitdelayid));
    Put(C, xQ2931Octet((V.maximumEndToEndTransitDelay % 65536) / 256));
    Put(C, xQ2931Octet(V.maximumEndToEndTransitDelay % 256));
  }
  Close(C, Pos);
}

// The contents are fixed, the unspecified class twice, so the record contributes only its presence
// flag.
void xQ2931EncodeQoS(xQ2931Coding &C) {
  const size_t Pos = Open(C, cqualityofserviceparameterieid);
  Put(C, Cp(C, cunspecifiedqos));
  Put(C, Cp(C, cunspecifiedqos));
  Close(C, Pos);
}

void xQ2931EncodeRestart(xQ2931Coding &C, z_AppQ2931ss_1N_restartindicator V) {
  const size_t Pos = Open(C, crestartindicatorieid);
  Put(C, Cp(C, cextbit) | Code(C, F::RestartIndicator, V));
  Close(C, Pos);
}

void xQ2931EncodeSendingComplete(xQ2931Coding &C) {
  const size_t Pos = Open(C, cbroadbandsendingcompleteieid);
  Put(C, Cp(C, cbroadbandsendingcompleteindication) | Cp(C, cextbit));
  Close(C, Pos);
}

void xQ2931EncodeTransitNetwork(xQ2931Coding &C, const z_AppQ2931ss_1Q_transitnetworkselection &V) {
  const size_t Pos = Open(C, ctransitnetworkselectionieid);
  const SDL_Octet O = Code(C, F::TypeOfNetwork, V.typeOfNetwork);
  Put(C, O | Cp(C, cextbit) | Code(C, F::NetworkIdentificationPlan, V.networkIdentificationPlan));
  PutIA5(C, V.networkIdentification);
  Close(C, Pos);
}

void xQ2931EncodeFacility(xQ2931Coding &C, const z_AppQ2931ss_2T_gfpdata &V) {
  const size_t Pos = Open(C, cfacilityieid);
  // This octet names the protocol; the facility data follow as they stand in the record, without a
  // check of their coding.
  Put(C, Cp(C, cextbit) | Cp(C, cremoteoperationsprotocol));
  PutOctets(C, V);
  Close(C, Pos);
}

void xQ2931EncodeNotification(xQ2931Coding &C, const z_AppQ2931ss_2Q_notificationindicator &V) {
  const size_t Pos = Open(C, cnotificationindicatorieid);
  PutOctets(C, V);
  Close(C, Pos);
}

void xQ2931EncodeOAM(xQ2931Coding &C, const z_AppQ2931ss_1M_oamtrafficdescriptor &V) {
  const size_t Pos = Open(C, coamtrafficdescriptorieid);
  SDL_Octet O = Code(C, F::ShapingIndicator, V.shapingIndicator);
  // The compliance indicator is coded by hand: mandatory sets a bit, optional leaves it clear. Any
  // other value clears Complete, as Code would, and the element is still finished.
  if (V.complianceIndicator == z_AppQ2931ss_1J1_oamf5flowmandatory)
    O |= Cp(C, coamf5flowmandatory);
  else if (V.complianceIndicator != z_AppQ2931ss_1J0_oamf5flowoptional)
    C.Complete = false;
  Put(C, O | Cp(C, cextbit) |
             Code(C, F::UserNetworkFaultMgmtIndicator, V.userNetworkFaultMgmtIndicator));
  O = Code(C, F::FwdOAMF5FlowIndicator, V.fwdOAMF5FlowIndicator);
  Put(C, O | Cp(C, cextbit) | Code(C, F::BwdOAMF5FlowIndicator, V.bwdOAMF5FlowIndicator));
  Close(C, Pos);
}

void xQ2931EncodeEndpointReference(xQ2931Coding &C, const z_AppQ2931ss_1F_endpointreference &V,
                                   z_AppQ2931ss_00_messagetype MsgType) {
  // The instruction octet depends on the message type: in a setup message the element is marked
  // significant, with discard and proceed, and elsewhere it gets the common octet. This is why the
  // writer needs the type as well as the reference.
  const size_t Pos =
      Open(C, cendpointreferenceieid,
           MsgType == z_AppQ2931ss_0002_setupmsgid ? Cp(C, ciesignificantdiscardproceed)
                                                   : Cp(C, cienotsignificant));
  Put(C, Cp(C, cendpointreferencetype));
  // The reference has 15 bits, the top bit of the first octet being the flag. A value of 1000
  // gives 3 and 232, or 3 with the flag bit added.
  const SDL_Octet O = xQ2931Octet((V.eRValue / 256) % 128);
  Put(C, V.eRFlag ? (O | Cp(C, cendpointreferenceflagtrue)) : O);
  Put(C, xQ2931Octet(V.eRValue % 256));
  Close(C, Pos);
}

void xQ2931EncodeEndpointState(xQ2931Coding &C, z_AppQ2931ss_1G_endpointstate V) {
  const size_t Pos = Open(C, cendpointstateieid);
  Put(C, Code(C, F::EndpointState, V));
  Close(C, Pos);
}

namespace {

using yMsg = z_AppQ2931ss_1V_q2931ssmessage;

// The elements in the coder's fixed order, which is not the order of the
// record's fields: sending complete after the restart indicator,
// notification and OAM traffic descriptor after the facilities, the
// endpoint elements last. Each with its presence flag and its writer; a list
// element gives one element per item.
struct yElement {
  SDL_Boolean z_AppQ2931ss_1U_informationelements::*Present;
  void (*Write)(xQ2931Coding &C, const yMsg &M);
};
// Builds a table row for a single element; the presence flag's name is the field name with Present
// joined on. The lambda must capture nothing, or it could not become the plain function pointer of
// the row. Writers without a record argument leave the last part out; __VA_OPT__ then drops the
// comma, and M goes unused.
#define yONE(Field, Writer, ...)                              \
  {                                                           \
    &z_AppQ2931ss_1U_informationelements::Field##Present,     \
        [](xQ2931Coding &C, [[maybe_unused]] const yMsg &M) { \
          Writer(C __VA_OPT__(, ) __VA_ARGS__);               \
        }                                                     \
  }
// The row for a list: one presence flag guards the whole list, and each item becomes an element of
// its own. Only the inner lambda captures, as it is not stored in the table.
#define yEACH(Field, Writer)                                                                   \
  {                                                                                            \
    &z_AppQ2931ss_1U_informationelements::Field##Present, [](xQ2931Coding &C, const yMsg &M) { \
      EachItem(M.ies.Field, [&](const auto &Item) { Writer(C, Item); });                       \
    }                                                                                          \
  }
// The order of the rows is the order of the elements in the message. An element without a row is
// never written, whatever its presence flag says.
const yElement yElementOrder[] = {
    yONE(aTMAdaptionLayerParameters, xQ2931EncodeAAL, M.ies.aTMAdaptionLayerParameters),
    yONE(aTMTrafficDescriptor, xQ2931EncodeATD, M.ies.aTMTrafficDescriptor),
    yONE(broadbandBearerCapability, xQ2931EncodeBBC, M.ies.broadbandBearerCapability),
    yONE(broadbandHighLayerInformation, xQ2931EncodeBHLI, M.ies.broadbandHighLayerInformation),
    yEACH(broadbandLowLayerInformations, xQ2931EncodeBLLI),
    yONE(callState, xQ2931EncodeCallState, M.ies.callState),
    yONE(calledPartyNumber, xQ2931EncodeCalledNumber, M.ies.calledPartyNumber),
    yONE(calledPartySubaddress, xQ2931EncodeCalledSubaddress, M.ies.calledPartySubaddress),
    yONE(callingPartyNumber, xQ2931EncodeCallingNumber, M.ies.callingPartyNumber),
    yONE(callingPartySubaddress, xQ2931EncodeCallingSubaddress, M.ies.callingPartySubaddress),
    yEACH(causes, xQ2931EncodeCause),
    yONE(connectionIdentifier, xQ2931EncodeConnectionId, M.ies.connectionIdentifier),
    yONE(endToEndTransitDelay, xQ2931EncodeTransitDelay, M.ies.endToEndTransitDelay),
    yONE(qualityOfServiceParameter, xQ2931EncodeQoS),
    yONE(restartIndicator, xQ2931EncodeRestart, M.ies.restartIndicator),
    yONE(broadbandSendingComplete, xQ2931EncodeSendingComplete),
    yEACH(transitNetworkSelections, xQ2931EncodeTransitNetwork),
    yEACH(facilities, xQ2931EncodeFacility),
    yONE(notificationIndicator, xQ2931EncodeNotification, M.ies.notificationIndicator),
    yONE(oAMTrafficDescriptor, xQ2931EncodeOAM, M.ies.oAMTrafficDescriptor),
    yONE(endpointReference, xQ2931EncodeEndpointReference, M.ies.endpointReference, M.msgType),
    yONE(endpointState, xQ2931EncodeEndpointState, M.ies.endpointState),
};

} // namespace

// The coding must come with an empty buffer, because the length is stored at the fixed indexes 7
// and 8.
void xQ2931EncodeMessage(xQ2931Coding &C, const yMsg &Msg) {
  xQ2931EncodeHeader(C, Msg);
  for (const yElement &E : yElementOrder)
    if (Msg.ies.*E.Present) E.Write(C, Msg);
  // The length covers what follows the nine header octets. A message with just a call state has 9
  // + 5 = 14 octets and so a length of 5; one without elements has 0.
  const auto Len = static_cast<SDL_Integer>(C.Octets.size() - 9);
  C.Octets[7] = xQ2931Hi(Len);
  C.Octets[8] = xQ2931Lo(Len);
}

// A shortcut for callers that want the octets alone. The problem texts and the Complete mark go
// away with the local coding, so a caller that needs them passes its own coding to
// xQ2931EncodeMessage.
std::vector<SDL_Octet> xQ2931OctetsOf(const z_AppQ2931ss_1V_q2931ssmessage &Msg) {
  xQ2931Coding C;
  xQ2931EncodeMessage(C, Msg);
  return C.Octets;
}
