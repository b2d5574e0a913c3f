// The element decoders of the elements with sub-fields or octet groups: AAL
// parameters, ATM traffic descriptor, broadband bearer capability,
// broadband low layer information, party numbers, subaddresses and transit
// network selection.
//
// Each reads through the frame's view, which ends at the element's end:
// an octet that a group announces but the element does not hold (a bearer
// capability of one octet, an SSCS type identifier as the last octet) is
// a content error, never a read of the next element or past the message.

#include "q2931/packages/q2931decodeframe.h"

using enum xQ2931CodePoint;
using enum xQ2931Field;

namespace {

typedef yVDef_z_Q2931ssTypes_0042N150V_atmadaptionlayerparametersiedecode yAALFrame;
typedef yVDef_z_Q2931ssTypes_0042N150W_atmtrafficdescriptoriedecode yATDFrame;
typedef yVDef_xdPlainDecoder<z_AppQ2931ss_0I_broadbandbearercapability> yBearerFrame;
typedef yVDef_z_Q2931ssTypes_0042N150Z_broadbandlowlayerinformationiedecode yLowLayerFrame;
typedef yVDef_xdPlainDecoder<z_AppQ2931ss_12_calledpartynumber> yCalledNumberFrame;
typedef yVDef_xdPlainDecoder<z_AppQ2931ss_18_callingpartynumber> yCallingNumberFrame;
typedef yVDef_xdPlainDecoder<z_AppQ2931ss_14_calledpartysubaddress> yCalledSubaddressFrame;
typedef yVDef_xdPlainDecoder<z_AppQ2931ss_19_callingpartysubaddress> yCallingSubaddressFrame;
typedef yVDef_xdPlainDecoder<z_AppQ2931ss_1Q_transitnetworkselection> yTransitFrame;

// Makes the AAL parameters hold alternative Tag, as a field assignment does:
// another alternative is released and cleared first. A Null alternative is
// assigned whole, so it is released and set in any case.
void ySelectAAL(z_AppQ2931ss_0B_atmadaptionlayerparameters *Par, SDL_Integer Tag, bool Whole) {
  if (Whole || Par->Present != Tag) {
    yFree_z_AppQ2931ss_0B_atmadaptionlayerparameters(Par);
    Par->Present = Tag;
  }
  yTracePar(Par, &ySrtR_z_AppQ2931ss_0B_atmadaptionlayerparameters);
}

// The layer 2 protocol of a low layer information made present with
// alternative Tag: another alternative changes only the tag.
void ySelectLayer2(z_AppQ2931ss_0W_broadbandlowlayerinformation *Par, SDL_Integer Tag) {
  Par->userInformationLayer2ProtocolPresent = SDL_True;
  Par->userInformationLayer2Protocol.Present = Tag;
}
// The layer 3 protocol made present with alternative Tag: another
// alternative is released and cleared first.
void ySelectLayer3(z_AppQ2931ss_0W_broadbandlowlayerinformation *Par, SDL_Integer Tag) {
  Par->userInformationLayer3ProtocolPresent = SDL_True;
  if (Par->userInformationLayer3Protocol.Present != Tag) {
    yFree_z_AppQ2931ss_0V_userinformationlayer3protocol(&Par->userInformationLayer3Protocol);
    Par->userInformationLayer3Protocol.Present = Tag;
  }
}

// The digits of a party number or the network identification: one
// character per octet, its code the octet's value (bit 8 being 0). A NUL
// octet adds no character: a Charstring cannot hold one.
void yAppendCharacter(SDL_Charstring *Text, SDL_Octet Octet) {
  const SDL_Character C = static_cast<SDL_Character>(Octet % 128);
  if (C == 0) return;
  xAss_SDL_Charstring(Text, xConcat_SDL_Charstring(*Text, xMkString_SDL_Charstring(C)), 0);
}

// The contents of a party number made to hold its digits (empty), or its
// NSAP address octets.
void yNumberDigits(z_AppQ2931ss_11_partynumbercontents *Contents) {
  if (Contents->Present != z_AppQ2931ss_210_numberdigits)
    yFree_z_AppQ2931ss_11_partynumbercontents(Contents);
  Contents->Present = z_AppQ2931ss_210_numberdigits;
  xAss_SDL_Charstring(&Contents->U.numberDigits, nullptr, 0);
  yTracePar(Contents, &ySrtR_z_AppQ2931ss_11_partynumbercontents);
}
void yNSAPOctets(z_AppQ2931ss_11_partynumbercontents *Contents, SDL_Octet_String Octets) {
  yFree_z_AppQ2931ss_11_partynumbercontents(Contents);
  Contents->Present = z_AppQ2931ss_211_nsapaddressoctets;
  Contents->U.nSAPAddressOctets = Octets;
  yTracePar(Contents, &ySrtR_z_AppQ2931ss_11_partynumbercontents);
}

} // namespace

// ---------------------------------------------------------------------------
// AAL parameters: the AAL type, then the sub-fields of types 1, 3/4 and 5
// (any order, each once), four octets of a user-defined AAL; the contents
// must be used up exactly.

#define A1 U.aALType1ParameterValues
#define A34 U.aALType34ParameterValues
#define A5 U.aALType5ParameterValues

// A sub-field of AAL type 3/4 or 5 with a 16-bit value: identifier, the
// test that both octets are there and the field is new, value, advance.
#define YAAL_SIZE(Alt, Field, Sort, Base)                                                          \
  XSYMBOL(Base)                                                                                    \
  YADVANCE(1);                                                                                     \
  XSYMBOL((Base) + 1)                                                                              \
  if (yDecision(!(YV.i + 1 < YV.length && !YV.par->Alt.Field##Present))) {                         \
    XSYMBOL((Base) + 2)                                                                            \
    YRETURN(false);                                                                                \
  }                                                                                                \
  XSYMBOL((Base) + 3)                                                                              \
  YPAROPT(Alt.Field, Sort, YDATA.u16(YV.i));                                                       \
  XSYMBOL((Base) + 4)                                                                              \
  YADVANCE(2);

// The SSCS type sub-field: decoded again when it repeats; a missing value
// octet takes the answer of an unknown value.
#define YAAL_SSCS(Alt, Base)                                                                       \
  XSYMBOL(Base)                                                                                    \
  YADVANCE(1);                                                                                     \
  YDECIDE((Base) + 1, 4, YV.i < YV.length ? yDecideField(SSCSType, YDATA.at(YV.i)) : -1)           \
  YPAROPT(Alt.sSCSType, ySrtR_z_AppQ2931ss_08_sscstype, YV.yAnswer);                               \
  XSYMBOL((Base) + 7)                                                                              \
  YADVANCE(1);

YPRD_FUNCTION(z_Q2931ssTypes_0042N150V_atmadaptionlayerparametersiedecode) {
  YPRD_BEGIN(yAALFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_0B_atmadaptionlayerparameters);
  YV.subtypePresent = SDL_False;
  YV.cbrratePresent = SDL_False;
  YV.i1 = 0;
  YCONTENTS(4, YV.length > 17)
  XSYMBOL(7)
  if (yDecision(YV.i >= YV.length)) {
    XSYMBOL(8)
    YRETURN(false);
  }
  XSYMBOL(9)
  YV.yAnswer = yDecideField(AALType, YDATA.at(YV.i));
  if (YV.yAnswer < 0) {
    XSYMBOL(153)
    YRETURN(false);
  } else if (YV.yAnswer == z_AppQ2931ss_1Y0_aaltypevoiceparametervalues) {
    XSYMBOL(10)
    YADVANCE(1);
    XSTATEMENT(11, 0) // its own symbol, passed over by symbol stepping
    ySelectAAL(YV.par, z_AppQ2931ss_1Y0_aaltypevoiceparametervalues, true);
  } else if (YV.yAnswer == z_AppQ2931ss_1Y1_aaltype1parametervalues) {
    // The alternative is selected with the type octet, as for types 3/4 and
    // 5, so that the sub-field loop reads the flags of the right alternative.
    XSYMBOL(12)
    YADVANCE(1);
    ySelectAAL(YV.par, z_AppQ2931ss_1Y1_aaltype1parametervalues, false);
  yl_aal1_loop:
    XSYMBOL(13)
    if (yDecision(YV.i < YV.length)) {
      XSYMBOL(14)
      YV.yAnswer = yIdentifierOf(yDecideOctet(YDATA.at(YV.i)),
                                 {caal1subtypeid, ccbrrateid, cmultiplierid, cscfrmethodid,
                                  cecmethodid, csdtbsizeid, cpfcmethodid});
      if (YV.yAnswer < 0) {
        XSYMBOL(82)
        YRETURN(false);
      } else if (YV.yAnswer == 0) {
        XSYMBOL(15)
        YADVANCE(1);
        XSYMBOL(16)
        if (yDecision(!(YV.i < YV.length && !YV.subtypePresent))) {
          XSYMBOL(17)
          YRETURN(false);
        }
        YDECIDE(18, 5, yDecideField(AAL1Subtype, YDATA.at(YV.i)))
        YPAR(A1.aAL1Subtype, ySrtR_z_AppQ2931ss_02_aal1subtype, YV.yAnswer);
        XSYMBOL(25)
        YADVANCE(1);
        XSYMBOL(26)
        YV.subtypePresent = SDL_True;
        yAssigned("subtypePresent := ", &YV.subtypePresent, &xSrtR_SDL_Boolean);
      } else if (YV.yAnswer == 1) {
        XSYMBOL(27)
        YADVANCE(1);
        XSYMBOL(28)
        if (yDecision(!(YV.i < YV.length && !YV.cbrratePresent))) {
          XSYMBOL(29)
          YRETURN(false);
        }
        YDECIDE(30, 12, yDecideField(CBRRate, YDATA.at(YV.i)))
        YPAR(A1.cBRRate, ySrtR_z_AppQ2931ss_03_cbrrate, YV.yAnswer);
        XSYMBOL(44)
        YADVANCE(1);
        XSYMBOL(45)
        YV.cbrratePresent = SDL_True;
        yAssigned("cbrratePresent := ", &YV.cbrratePresent, &xSrtR_SDL_Boolean);
      } else if (YV.yAnswer == 2) {
        XSYMBOL(46)
        YADVANCE(1);
        XSYMBOL(47)
        if (yDecision(!(YV.i + 1 < YV.length && !YV.par->A1.multiplierPresent))) {
          XSYMBOL(48)
          YRETURN(false);
        }
        XSYMBOL(49)
        YPAROPT(A1.multiplier, ySrtR_z_AppQ2931ss_24_multiplier, YDATA.u16(YV.i));
        XSYMBOL(50)
        YADVANCE(2);
      } else if (YV.yAnswer == 3) {
        XSYMBOL(51)
        YADVANCE(1);
        XSYMBOL(52)
        if (yDecision(!(YV.i < YV.length && !YV.par->A1.sCFRMethodPresent))) {
          XSYMBOL(53)
          YRETURN(false);
        }
        YDECIDE(54, 3, yDecideField(SCFRMethod, YDATA.at(YV.i)))
        YPAROPT(A1.sCFRMethod, ySrtR_z_AppQ2931ss_04_scfrmethod, YV.yAnswer);
        XSYMBOL(59)
        YADVANCE(1);
      } else if (YV.yAnswer == 4) {
        XSYMBOL(60)
        YADVANCE(1);
        XSYMBOL(61)
        if (yDecision(!(YV.i < YV.length && !YV.par->A1.eCMethodPresent))) {
          XSYMBOL(62)
          YRETURN(false);
        }
        YDECIDE(63, 3, yDecideField(ECMethod, YDATA.at(YV.i)))
        YPAROPT(A1.eCMethod, ySrtR_z_AppQ2931ss_05_ecmethod, YV.yAnswer);
        XSYMBOL(68)
        YADVANCE(1);
      } else if (YV.yAnswer == 5) {
        XSYMBOL(69)
        YADVANCE(1);
        XSYMBOL(70)
        if (yDecision(!(YV.i + 1 < YV.length && !YV.par->A1.sDTBSizePresent))) {
          XSYMBOL(71)
          YRETURN(false);
        }
        XSYMBOL(72)
        YPAROPT(A1.sDTBSize, ySrtR_z_AppQ2931ss_25_sdtbsize, YDATA.u16(YV.i));
        XSYMBOL(73)
        YADVANCE(2);
      } else {
        XSYMBOL(74)
        YADVANCE(1);
        XSYMBOL(75)
        if (yDecision(!(YV.i < YV.length && !YV.par->A1.pFCMethodPresent))) {
          XSYMBOL(76)
          YRETURN(false);
        }
        XSYMBOL(77)
        ySetInteger("i1 := ", YV.i1, YDATA.at(YV.i));
        XSYMBOL(78)
        if (yDecision(YV.i1 < 1 || YV.i1 > 7)) {
          XSYMBOL(79)
          YRETURN(false);
        }
        XSYMBOL(80)
        YPAROPT(A1.pFCMethod, ySrtR_z_AppQ2931ss_26_pfcmethod, YV.i1);
        XSYMBOL(81)
        YADVANCE(1);
      }
      goto yl_aal1_loop;
    }
    // The closing checks: subtype and rate given, a multiplier that fits
    // the rate.
    XSYMBOL(83)
    if (yDecision(!(YV.subtypePresent && YV.cbrratePresent))) {
      XSYMBOL(84)
      YRETURN(false);
    }
    XSYMBOL(85)
    if (yDecision(YV.par->A1.multiplierPresent)) {
      XSYMBOL(86)
      YV.yAnswer = yDecisionOf(YV.par->A1.cBRRate, &ySrtR_z_AppQ2931ss_03_cbrrate);
      if (YV.yAnswer == z_AppQ2931ss_03A_cbrn64k) {
        XSYMBOL(87)
        if (yDecision(YV.par->A1.multiplier < 2 || YV.par->A1.multiplier > 65535)) {
          XSYMBOL(88)
          YRETURN(false);
        }
      } else if (YV.yAnswer == z_AppQ2931ss_03B_cbrn8k) {
        XSYMBOL(89)
        if (yDecision(YV.par->A1.multiplier < 1 || YV.par->A1.multiplier > 7)) {
          XSYMBOL(90)
          YRETURN(false);
        }
      } else {
        XSYMBOL(91)
        YRETURN(false);
      }
    }
  } else if (YV.yAnswer == z_AppQ2931ss_1Y2_aaltype2parametervalues) {
    XSYMBOL(92)
    YADVANCE(1);
    XSTATEMENT(93, 0) // its own symbol, passed over by symbol stepping
    ySelectAAL(YV.par, z_AppQ2931ss_1Y2_aaltype2parametervalues, true);
  } else if (YV.yAnswer == z_AppQ2931ss_1Y3_aaltype34parametervalues) {
    XSYMBOL(94)
    YADVANCE(1);
    ySelectAAL(YV.par, z_AppQ2931ss_1Y3_aaltype34parametervalues, false);
  yl_aal34_loop:
    XSYMBOL(95)
    if (yDecision(YV.i < YV.length)) {
      XSYMBOL(96)
      YV.yAnswer = yIdentifierOf(yDecideOctet(YDATA.at(YV.i)),
                                 {cfwdmaxcpcssdusizeid, cbwdmaxcpcssdusizeid, cmidrangeid,
                                  csscstypeid});
      if (YV.yAnswer < 0) {
        XSYMBOL(125)
        YRETURN(false);
      } else if (YV.yAnswer == 0) {
        YAAL_SIZE(A34, fwdMaxCPCSSDUSize, ySrtR_z_AppQ2931ss_27_fwdmaxcpcssdusize, 97)
      } else if (YV.yAnswer == 1) {
        YAAL_SIZE(A34, bwdMaxCPCSSDUSize, ySrtR_z_AppQ2931ss_28_bwdmaxcpcssdusize, 102)
      } else if (YV.yAnswer == 2) {
        // The MID range: a value of 1024 or more is passed over.
        XSYMBOL(107)
        YADVANCE(1);
        XSYMBOL(108)
        if (yDecision(!(YV.i + 3 < YV.length && !YV.par->A34.mIDRangePresent))) {
          XSYMBOL(109)
          YRETURN(false);
        }
        XSYMBOL(110)
        ySetInteger("i1 := ", YV.i1, YDATA.u16(YV.i));
        XSYMBOL(111)
        if (yDecision(YV.i1 < 1024)) {
          XSYMBOL(112)
          YV.par->A34.mIDRangePresent = SDL_True;
          YPAR(A34.mIDRange.lowestMIDRange, ySrtR_z_AppQ2931ss_29_midrangevalue, YV.i1);
        }
        XSYMBOL(113)
        ySetInteger("i1 := ", YV.i1, YDATA.u16(YV.i + 2));
        XSYMBOL(114)
        if (yDecision(YV.i1 < 1024)) {
          XSYMBOL(115)
          YV.par->A34.mIDRangePresent = SDL_True;
          YPAR(A34.mIDRange.highestMIDRange, ySrtR_z_AppQ2931ss_29_midrangevalue, YV.i1);
        }
        XSYMBOL(116)
        YADVANCE(4);
      } else {
        YAAL_SSCS(A34, 117)
      }
      goto yl_aal34_loop;
    }
  } else if (YV.yAnswer == z_AppQ2931ss_1Y4_aaltype5parametervalues) {
    XSYMBOL(126)
    YADVANCE(1);
    ySelectAAL(YV.par, z_AppQ2931ss_1Y4_aaltype5parametervalues, false);
  yl_aal5_loop:
    XSYMBOL(127)
    if (yDecision(YV.i < YV.length)) {
      XSYMBOL(128)
      YV.yAnswer = yIdentifierOf(yDecideOctet(YDATA.at(YV.i)),
                                 {cfwdmaxcpcssdusizeid, cbwdmaxcpcssdusizeid, csscstypeid});
      if (YV.yAnswer < 0) {
        XSYMBOL(147)
        YRETURN(false);
      } else if (YV.yAnswer == 0) {
        YAAL_SIZE(A5, fwdMaxCPCSSDUSize, ySrtR_z_AppQ2931ss_27_fwdmaxcpcssdusize, 129)
      } else if (YV.yAnswer == 1) {
        YAAL_SIZE(A5, bwdMaxCPCSSDUSize, ySrtR_z_AppQ2931ss_28_bwdmaxcpcssdusize, 134)
      } else {
        YAAL_SSCS(A5, 139)
      }
      goto yl_aal5_loop;
    }
  } else {
    // User-defined: exactly four octets.
    XSYMBOL(148)
    YADVANCE(1);
    XSYMBOL(149)
    if (yDecision(YV.i + 3 >= YV.length)) {
      XSYMBOL(150)
      YRETURN(false);
    }
    XSYMBOL(151)
    ySelectAAL(YV.par, z_AppQ2931ss_1Y5_aaltypeuserdefinedparametervalues, true);
    YV.par->U.aALTypeUserDefinedParameterValues = YDATA.copy(YV.i, 4);
    yTraceWholePar(YV.par, &ySrtR_z_AppQ2931ss_0B_atmadaptionlayerparameters);
    XSYMBOL(152)
    YADVANCE(4);
  }
  XSYMBOL(154)
  if (yDecision(YV.i == YV.length)) {
    XSYMBOL(155)
    YRETURN(true);
  }
  XSYMBOL(156)
  YRETURN(false);
  YPRD_END
}
#undef A1
#undef A34
#undef A5
#undef YAAL_SIZE
#undef YAAL_SSCS

// ---------------------------------------------------------------------------
// ATM traffic descriptor: the four peak cell rates in any order, each once;
// both CLP=0+1 rates required, a CLP=0 rate no higher than its CLP=0+1 rate.

// One sub-field: identifier, the test that three octets follow and the rate
// is new, the 24-bit rate, advance, and the local that marks it decoded.
#define YATD_RATE(Store, Set, Base)                                                                \
  XSYMBOL(Base)                                                                                    \
  YADVANCE(1);                                                                                     \
  XSYMBOL((Base) + 1)                                                                              \
  if (yDecision(YV.i + 2 >= YV.length || YV.Set)) {                                                \
    XSYMBOL((Base) + 2)                                                                            \
    YRETURN(false);                                                                                \
  }                                                                                                \
  XSYMBOL((Base) + 3)                                                                              \
  Store;                                                                                           \
  XSYMBOL((Base) + 4)                                                                              \
  YADVANCE(3);                                                                                     \
  XSYMBOL((Base) + 5)                                                                              \
  YV.Set = SDL_True;                                                                               \
  yAssigned(#Set " := ", &YV.Set, &xSrtR_SDL_Boolean);

YPRD_FUNCTION(z_Q2931ssTypes_0042N150W_atmtrafficdescriptoriedecode) {
  YPRD_BEGIN(yATDFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_0C_atmtrafficdescriptor);
  YV.fwdPeakCellRateCLP0Set = SDL_False;
  YV.bwdPeakCellRateCLP0Set = SDL_False;
  YV.fwdPeakCellRateCLP01Set = SDL_False;
  YV.bwdPeakCellRateCLP01Set = SDL_False;
  YCONTENTS(2, YV.length > 16)
yl_loop:
  XSYMBOL(5)
  if (yDecision(YV.i < YV.length)) {
    XSYMBOL(6)
    YV.yAnswer = yIdentifierOf(yDecideOctet(YDATA.at(YV.i)),
                               {cfwdpeakcellrateclp0id, cbwdpeakcellrateclp0id,
                                cfwdpeakcellrateclp01id, cbwdpeakcellrateclp01id});
    if (YV.yAnswer < 0) {
      XSYMBOL(31)
      YRETURN(false);
    } else if (YV.yAnswer == 0) {
      YATD_RATE(YPAROPT(fwdPeakCellRateCLP0, ySrtR_z_AppQ2931ss_2D_pcrvalue, YDATA.u24(YV.i)),
                fwdPeakCellRateCLP0Set, 7)
    } else if (YV.yAnswer == 1) {
      YATD_RATE(YPAROPT(bwdPeakCellRateCLP0, ySrtR_z_AppQ2931ss_2D_pcrvalue, YDATA.u24(YV.i)),
                bwdPeakCellRateCLP0Set, 13)
    } else if (YV.yAnswer == 2) {
      YATD_RATE(YPAR(fwdPeakCellRateCLP01, ySrtR_z_AppQ2931ss_2D_pcrvalue, YDATA.u24(YV.i)),
                fwdPeakCellRateCLP01Set, 19)
    } else {
      YATD_RATE(YPAR(bwdPeakCellRateCLP01, ySrtR_z_AppQ2931ss_2D_pcrvalue, YDATA.u24(YV.i)),
                bwdPeakCellRateCLP01Set, 25)
    }
    goto yl_loop;
  }
  XSYMBOL(32)
  if (yDecision(!YV.fwdPeakCellRateCLP01Set)) {
    XSYMBOL(33)
    YRETURN(false);
  }
  XSYMBOL(34)
  if (yDecision(!YV.bwdPeakCellRateCLP01Set)) {
    XSYMBOL(35)
    YRETURN(false);
  }
  XSYMBOL(36)
  if (yDecision(YV.fwdPeakCellRateCLP0Set)) {
    XSYMBOL(37)
    if (yDecision(YV.par->fwdPeakCellRateCLP01 < YV.par->fwdPeakCellRateCLP0)) {
      XSYMBOL(38)
      YRETURN(false);
    }
  }
  XSYMBOL(39)
  if (yDecision(YV.bwdPeakCellRateCLP0Set)) {
    XSYMBOL(40)
    if (yDecision(YV.par->bwdPeakCellRateCLP01 < YV.par->bwdPeakCellRateCLP0)) {
      XSYMBOL(41)
      YRETURN(false);
    }
  }
  XSYMBOL(42)
  YRETURN(true);
  YPRD_END
}
#undef YATD_RATE

// ---------------------------------------------------------------------------
// Broadband bearer capability: octet 5 (bearer class), octet 5a when the
// extension bit of octet 5 announces it (traffic type and timing), octet 6
// (clipping and user-plane configuration); nothing after it.

YPRD_FUNCTION(z_Q2931ssTypes_0042N150X_broadbandbearercapabilityiedecode) {
  YPRD_BEGIN(yBearerFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_0I_broadbandbearercapability);
  YCONTENTS(1, YV.length > 3)
  YDECIDE(4, 3, yDecideField(BearerClass, YDATA.at(YV.i) & yCode(cm51)))
  YPAR(bearerClass, ySrtR_z_AppQ2931ss_0D_bearerclass, YV.yAnswer);
  XSYMBOL(9)
  if (yDecision(!yExt(YDATA.at(YV.i)))) {
    XSYMBOL(10)
    YADVANCE(1);
    XSYMBOL(11)
    if (yDecision(YV.i >= YV.length || !yExt(YDATA.at(YV.i)))) {
      XSYMBOL(12)
      YRETURN(false);
    }
    YDECIDE(13, 3, yDecideField(TrafficType, YDATA.at(YV.i) & yCode(cm53)))
    YPAROPT(trafficType, ySrtR_z_AppQ2931ss_0E_traffictype, YV.yAnswer);
    YDECIDE(18, 3, yDecideField(TimingRequirements, YDATA.at(YV.i) & yCode(cm21)))
    YPAROPT(timingRequirements, ySrtR_z_AppQ2931ss_0F_timingrequirements, YV.yAnswer);
  }
  XSYMBOL(23)
  YADVANCE(1);
  XSYMBOL(24)
  if (yDecision(YV.i >= YV.length || !yExt(YDATA.at(YV.i)))) {
    XSYMBOL(25)
    YRETURN(false);
  }
  YDECIDE(26, 2, yDecideField(SusceptibilityToClipping, YDATA.at(YV.i) & yCode(cm76)))
  YPAR(susceptibilityToClipping, ySrtR_z_AppQ2931ss_0G_susceptibilitytoclipping, YV.yAnswer);
  YDECIDE(30, 2, yDecideField(UserPlaneConnectionConfiguration, YDATA.at(YV.i) & yCode(cm21)))
  YPAR(userPlaneConnectionConfiguration, ySrtR_z_AppQ2931ss_0H_userplaneconnectionconfiguration,
       YV.yAnswer);
  XSYMBOL(34)
  YADVANCE(1);
  XSYMBOL(35)
  if (yDecision(YV.i == YV.length)) {
    XSYMBOL(36)
    YRETURN(true);
  }
  XSYMBOL(37)
  YRETURN(false);
  YPRD_END
}

// ---------------------------------------------------------------------------
// Broadband low layer information: no layer 1 group; the layer 2 group
// (octets 6, 6a, 6b) and the layer 3 group (7, 7a, 7b, 7c), each optional
// and positional, layer 2 first; nothing after them.

#define L2 userInformationLayer2Protocol
#define L3 userInformationLayer3Protocol
#define S2 userInformationLayer2Protocol.U.standardizedUIL2P
#define S3 userInformationLayer3Protocol.U.standardizedUIL3P

// The extension bit of the octet at i, from symbol A: 1 ends the octet
// group (past the octet, on at Done); 0 has another octet follow, which the
// element must hold.
#define YNEXT_OCTET(A, Done)                                                                       \
  XSYMBOL(A)                                                                                       \
  if (yDecision(yExt(YDATA.at(YV.i)))) {                                                           \
    XSYMBOL((A) + 1)                                                                               \
    YADVANCE(1);                                                                                   \
    goto Done;                                                                                     \
  }                                                                                                \
  XSYMBOL((A) + 2)                                                                                 \
  YADVANCE(1);                                                                                     \
  XSYMBOL((A) + 3)                                                                                 \
  if (yDecision(!(YV.i < YV.length))) {                                                            \
    XSYMBOL((A) + 4)                                                                               \
    YRETURN(false);                                                                                \
  }

// A window size octet, the last of its group, from symbol B: 1 to 127 into
// the optional component Comp.
#define YWINDOW_OCTET(B, Comp, Sort)                                                               \
  XSYMBOL(B)                                                                                       \
  if (yDecision(!yExt(YDATA.at(YV.i)))) {                                                          \
    XSYMBOL((B) + 1)                                                                               \
    YRETURN(false);                                                                                \
  }                                                                                                \
  XSYMBOL((B) + 2)                                                                                 \
  ySetInteger("i1 := ", YV.i1, YDATA.at(YV.i) & yCode(cm71));                                      \
  XSYMBOL((B) + 3)                                                                                 \
  if (yDecision(YV.i1 < 1)) {                                                                      \
    XSYMBOL((B) + 4)                                                                               \
    YRETURN(false);                                                                                \
  }                                                                                                \
  XSYMBOL((B) + 5)                                                                                 \
  YADVANCE(1);                                                                                     \
  XSYMBOL((B) + 6)                                                                                 \
  YPAROPT(Comp, Sort, YV.i1);

YPRD_FUNCTION(z_Q2931ssTypes_0042N150Z_broadbandlowlayerinformationiedecode) {
  YPRD_BEGIN(yLowLayerFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_0W_broadbandlowlayerinformation);
  yDef_z_AppQ2931ss_0O_userspecifieduil2p(&YV.defUserSpecifiedUIL2P);
  yDef_z_AppQ2931ss_0U_userspecifieduil3p(&YV.defUserSpecifiedUIL3P);
  YV.i1 = 0;
  YCONTENTS(5, YV.length > 13)
  XSYMBOL(8)
  if (yDecision(yHas(YDATA.at(YV.i), cm76, clayer1id))) {
    XSYMBOL(9)
    YRETURN(false);
  }
  XSYMBOL(10)
  if (!yDecision(YV.i < YV.length && yHas(YDATA.at(YV.i), cm76, clayer2id))) goto yl_layer3;
  XSYMBOL(11)
  YV.yAnswer = yDecideOctet(YDATA.at(YV.i) & yCode(cm51)) == yCode(cuserspecifieduil2pid)
                   ? -2
                   : yLiteralOf(UIL2ProtocolId, YDATA.at(YV.i) & yCode(cm51));
  if (YV.yAnswer == -1) {
    XSYMBOL(24)
    YRETURN(false);
  } else if (YV.yAnswer == -2) {
    // User specified layer 2 protocol, with its information in octet 6a.
    XSYMBOL(25)
    if (yDecision(yExt(YDATA.at(YV.i)))) {
      XSYMBOL(26)
      YADVANCE(1);
      XSYMBOL(27)
      ySelectLayer2(YV.par, z_AppQ2931ss_1Z1_userspecifieduil2p);
      YV.par->L2.U.userSpecifiedUIL2P = YV.defUserSpecifiedUIL2P;
      yTracePar(&YV.par->L2, &ySrtR_z_AppQ2931ss_0P_userinformationlayer2protocol);
      goto yl_layer3;
    }
    XSYMBOL(28)
    YADVANCE(1);
    XSYMBOL(29)
    if (yDecision(!(YV.i < YV.length))) {
      XSYMBOL(30)
      YRETURN(false);
    }
    YGROUP_END(31)
    XSYMBOL(33)
    ySetInteger("i1 := ", YV.i1, YDATA.at(YV.i) & yCode(cm71));
    XSYMBOL(34)
    ySelectLayer2(YV.par, z_AppQ2931ss_1Z1_userspecifieduil2p);
    YPAROPT(L2.U.userSpecifiedUIL2P.value, xSrtR_SDL_Integer, YV.i1);
    XSYMBOL(35)
    YADVANCE(1);
    goto yl_layer3;
  }
  YANSWER(0, 12)
  YANSWER(1, 13)
  YANSWER(2, 14)
  YANSWER(3, 15)
  YANSWER(4, 16)
  YANSWER(5, 17)
  YANSWER(6, 18)
  YANSWER(7, 19)
  YANSWER(8, 20)
  YANSWER(9, 21)
  YANSWER(10, 22)
  YANSWER(11, 23)
  // Standardized layer 2 protocol: octet 6a (mode), octet 6b (window size).
  ySelectLayer2(YV.par, z_AppQ2931ss_1Z0_standardizeduil2p);
  YPAR(S2.uIL2ProtocolId, ySrtR_z_AppQ2931ss_0L_uil2protocolid, YV.yAnswer);
  YNEXT_OCTET(36, yl_restriction2)
  XSYMBOL(41)
  if (yDecision(!yHas(YDATA.at(YV.i), cm21, cemptyoctet))) {
    XSYMBOL(42)
    YRETURN(false);
  }
  YDECIDE(43, 2, yDecideField(UIL2PMode, YDATA.at(YV.i) & yCode(cm76)))
  YPAROPT(S2.uIL2PMode, ySrtR_z_AppQ2931ss_0M_uil2pmode, YV.yAnswer);
  YNEXT_OCTET(47, yl_restriction2)
  YWINDOW_OCTET(52, S2.uIL2PWindowSize, ySrtR_z_AppQ2931ss_2F_uil2pwindowsize)
yl_restriction2:
  // Basic mode ISO 1745, Q.921, T.71 and LAN LLC carry no mode or window.
  XSYMBOL(59)
  if (yDecision(YV.par->S2.uIL2ProtocolId == z_AppQ2931ss_0L0_basicmodeiso1745 ||
              YV.par->S2.uIL2ProtocolId == z_AppQ2931ss_0L1_itutq921 ||
              YV.par->S2.uIL2ProtocolId == z_AppQ2931ss_0L4_itutt71 ||
              YV.par->S2.uIL2ProtocolId == z_AppQ2931ss_0L8_lanlogicallinkcontrol)) {
    XSYMBOL(60)
    if (yDecision(YV.par->S2.uIL2PModePresent || YV.par->S2.uIL2PWindowSizePresent)) {
      XSYMBOL(61)
      YRETURN(false);
    }
  }
yl_layer3:
  XSYMBOL(62)
  if (yDecision(YV.i >= YV.length)) goto yl_end;
  XSYMBOL(63)
  if (yDecision(!yHas(YDATA.at(YV.i), cm76, clayer3id))) {
    XSYMBOL(64)
    YRETURN(false);
  }
  XSYMBOL(65)
  // User specified is tested first: ISO/IEC TR 9577 has the same code, so
  // no octet selects it.
  if (yDecideOctet(YDATA.at(YV.i) & yCode(cm51)) == yCode(cuserspecifieduil3pid)) {
    YV.yAnswer = -2;
  } else {
    YV.yAnswer = yLiteralOf(UIL3ProtocolId, YDATA.at(YV.i) & yCode(cm51));
  }
  if (YV.yAnswer == -1) {
    XSYMBOL(79)
    YRETURN(false);
  } else if (YV.yAnswer == z_AppQ2931ss_0Q5_isoiectr9577) {
    XSYMBOL(71)
    ySelectLayer3(YV.par, z_AppQ2931ss_200_standardizeduil3p);
    YPAR(S3.uIL3ProtocolId, ySrtR_z_AppQ2931ss_0Q_uil3protocolid, YV.yAnswer);
    XSYMBOL(72)
    if (yDecision(yExt(YDATA.at(YV.i)))) {
      XSYMBOL(73)
      YADVANCE(1);
      goto yl_restriction3;
    }
    XSYMBOL(74)
    YADVANCE(1);
    XSYMBOL(75)
    if (!yDecision(YV.i < YV.length)) goto yl_restriction3;
    XSYMBOL(76)
    if (yDecision(YV.i + 8 != YV.length)) {
      XSYMBOL(77)
      YRETURN(false);
    }
    XSYMBOL(78)
    yReleaseOctets(&YV.par->S3.additionalLayer3ProtocolInformation);
    YPAROPT(S3.additionalLayer3ProtocolInformation, xSrtR_SDL_Octet_String, YDATA.copy(YV.i, 8));
    XSTATEMENT(78, 1)
    YADVANCE(8);
    goto yl_restriction3;
  } else if (YV.yAnswer == -2) {
    // User specified layer 3 protocol, with its information in octet 7a.
    XSYMBOL(80)
    if (yDecision(yExt(YDATA.at(YV.i)))) {
      XSYMBOL(81)
      ySelectLayer3(YV.par, z_AppQ2931ss_201_userspecifieduil3p);
      YV.par->L3.U.userSpecifiedUIL3P = YV.defUserSpecifiedUIL3P;
      yTracePar(&YV.par->L3, &ySrtR_z_AppQ2931ss_0V_userinformationlayer3protocol);
      XSYMBOL(82)
      YADVANCE(1);
      goto yl_end;
    }
    XSYMBOL(83)
    YADVANCE(1);
    XSYMBOL(84)
    if (yDecision(!(YV.i < YV.length))) {
      XSYMBOL(85)
      YRETURN(false);
    }
    YGROUP_END(86)
    XSYMBOL(88)
    ySelectLayer3(YV.par, z_AppQ2931ss_201_userspecifieduil3p);
    YPAROPT(L3.U.userSpecifiedUIL3P.value, xSrtR_SDL_Integer, YDATA.at(YV.i) & yCode(cm71));
    XSYMBOL(89)
    YADVANCE(1);
    goto yl_end;
  }
  YANSWER(0, 66)
  YANSWER(1, 67)
  YANSWER(2, 68)
  YANSWER(3, 69)
  YANSWER(4, 70)
  // Standardized layer 3 protocol: octet 7a (mode), 7b (default packet
  // size), 7c (packet window size).
  ySelectLayer3(YV.par, z_AppQ2931ss_200_standardizeduil3p);
  YPAR(S3.uIL3ProtocolId, ySrtR_z_AppQ2931ss_0Q_uil3protocolid, YV.yAnswer);
  YNEXT_OCTET(90, yl_restriction3)
  YDECIDE(95, 2, yDecideField(UIL3PMode, YDATA.at(YV.i) & yCode(cm76)))
  YPAROPT(S3.uIL3PMode, ySrtR_z_AppQ2931ss_0R_uil3pmode, YV.yAnswer);
  YNEXT_OCTET(99, yl_restriction3)
  YDECIDE(104, 9, yDecideField(UIL3PDefaultPacketSize, YDATA.at(YV.i) & yCode(cm41)))
  YPAROPT(S3.uIL3PDefaultPacketSize, ySrtR_z_AppQ2931ss_0S_uil3pdefaultpacketsize, YV.yAnswer);
  YNEXT_OCTET(115, yl_restriction3)
  YWINDOW_OCTET(120, S3.uIL3PPacketWindowSize, ySrtR_z_AppQ2931ss_2G_uil3ppacketwindowsize)
yl_restriction3:
  // ISO/IEC 8473 and T.70 carry no mode, packet size or window.
  XSYMBOL(127)
  if (yDecision(YV.par->S3.uIL3ProtocolId == z_AppQ2931ss_0Q3_isoiec8473 ||
              YV.par->S3.uIL3ProtocolId == z_AppQ2931ss_0Q4_itutt70minimumnetworklayer)) {
    XSYMBOL(128)
    if (yDecision(YV.par->S3.uIL3PModePresent || YV.par->S3.uIL3PPacketWindowSizePresent)) {
      goto yl_restricted3;
    }
    XSYMBOL(129)
    if (yDecision(YV.par->S3.uIL3PDefaultPacketSizePresent)) {
    yl_restricted3:
      XSYMBOL(130)
      YRETURN(false);
    }
  }
yl_end:
  XSYMBOL(131)
  if (yDecision(YV.i == YV.length)) {
    XSYMBOL(132)
    YRETURN(true);
  }
  XSYMBOL(133)
  YRETURN(false);
  YPRD_END
}
#undef L2
#undef L3
#undef S2
#undef S3
#undef YNEXT_OCTET
#undef YWINDOW_OCTET

// ---------------------------------------------------------------------------
// Party numbers: type of number and numbering plan in octet 5, for the
// calling party presentation and screening in octet 5a, then the digits.

// The digit loop of both numbers, from its label: one character per octet
// with bit 8 at 0, then the end test.
#define YDIGITS(Base, Label, EndTest)                                                              \
  XSYMBOL(Base)                                                                                    \
  yNumberDigits(&YV.par->contents);                                                                \
  Label:                                                                                           \
  XSYMBOL((Base) + 1)                                                                              \
  if (yDecision(YV.i < YV.length)) {                                                               \
    XSYMBOL((Base) + 2)                                                                            \
    if (yDecision(yExt(YDATA.at(YV.i)))) {                                                         \
      XSYMBOL((Base) + 3)                                                                          \
      YRETURN(false);                                                                              \
    }                                                                                              \
    XSYMBOL((Base) + 4)                                                                            \
    yAppendCharacter(&YV.par->contents.U.numberDigits, YDATA.at(YV.i));                            \
    yTracePar(&YV.par->contents, &ySrtR_z_AppQ2931ss_11_partynumbercontents);                      \
    XSYMBOL((Base) + 5)                                                                            \
    YADVANCE(1);                                                                                   \
    goto Label;                                                                                    \
  }                                                                                                \
  goto EndTest;

// Type of number and numbering plan, from the symbol of the first decision.
#define YNUMBER_CODES(Base)                                                                        \
  YDECIDE(Base, 6, yDecideField(TypeOfNumber, YDATA.at(YV.i) & yCode(cm75)))                       \
  YPAR(typeOfNumber, ySrtR_z_AppQ2931ss_0Z_typeofnumber, YV.yAnswer);                              \
  YDECIDE((Base) + 8, 3, yDecideField(NumberingPlanIdentification, YDATA.at(YV.i) & yCode(cm41)))  \
  YPAR(numberingPlanIdentification, ySrtR_z_AppQ2931ss_10_numberingplanidentification,             \
       YV.yAnswer);

#define YNUMBER_IN_DIGITS                                                                          \
  (YV.par->numberingPlanIdentification == z_AppQ2931ss_100_unknownnumberingplan ||                 \
   YV.par->numberingPlanIdentification == z_AppQ2931ss_101_isdnnumberingplane164)

YPRD_FUNCTION(z_Q2931ssTypes_0042N1512_calledpartynumberiedecode) {
  YPRD_BEGIN(yCalledNumberFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_12_calledpartynumber);
  YCONTENTS(2, false)
  YGROUP_END(5)
  YNUMBER_CODES(7)
  XSYMBOL(20)
  YADVANCE(1);
  XSYMBOL(21)
  if (yDecision(YNUMBER_IN_DIGITS)) {
    YDIGITS(22, yl_digits, yl_end)
  }
  XSYMBOL(28)
  yNSAPOctets(&YV.par->contents, YDATA.copy(YV.i, YV.length - YV.i));
  XSYMBOL(29)
  ySetInteger("i := ", YV.i, YV.length);
yl_end:
  XSYMBOL(30)
  if (yDecision(YV.i == YV.length)) {
    XSYMBOL(31)
    YRETURN(true);
  }
  XSYMBOL(32)
  YRETURN(false);
  YPRD_END
}

YPRD_FUNCTION(z_Q2931ssTypes_0042N1514_callingpartynumberiedecode) {
  YPRD_BEGIN(yCallingNumberFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_18_callingpartynumber);
  YCONTENTS(2, YV.length > 21)
  YNUMBER_CODES(5)
  XSYMBOL(18)
  if (yDecision(yExt(YDATA.at(YV.i)))) {
    XSYMBOL(19)
    YADVANCE(1);
  } else {
    XSYMBOL(20)
    YADVANCE(1);
    XSYMBOL(21)
    if (yDecision(YV.i >= YV.length)) {
      XSYMBOL(22)
      YRETURN(true);
    }
    YGROUP_END(23)
    YDECIDE(25, 3, yDecideField(PresentationIndicator, YDATA.at(YV.i) & yCode(cm76)))
    YV.par->presentationScreeningPresent = SDL_True;
    YPAR(presentationScreening.presentationIndicator, ySrtR_z_AppQ2931ss_15_presentationindicator,
         YV.yAnswer);
    YDECIDE(30, 4, yDecideField(ScreeningIndicator, YDATA.at(YV.i) & yCode(cm21)))
    YV.par->presentationScreeningPresent = SDL_True;
    YPAR(presentationScreening.screeningIndicator, ySrtR_z_AppQ2931ss_16_screeningindicator,
         YV.yAnswer);
    XSYMBOL(36)
    YADVANCE(1);
  }
  XSYMBOL(37)
  if (yDecision(YNUMBER_IN_DIGITS)) {
    YDIGITS(38, yl_digits, yl_end)
  }
  XSYMBOL(47)
  yNSAPOctets(&YV.par->contents, YDATA.copy(YV.i, YV.length - YV.i));
  XSTATEMENT(47, 1)
  ySetInteger("i := ", YV.i, YV.length);
yl_end:
  XSYMBOL(44)
  if (yDecision(YV.i == YV.length)) {
    XSYMBOL(45)
    YRETURN(true);
  }
  XSYMBOL(46)
  YRETURN(false);
  YPRD_END
}
#undef YDIGITS
#undef YNUMBER_CODES
#undef YNUMBER_IN_DIGITS

// ---------------------------------------------------------------------------
// Subaddresses: type of subaddress and odd/even indicator in octet 5, then
// up to 20 octets of information, kept as they stand. Both elements have
// the same fields.

#define YSUBADDRESS_DECODER(Stem, Frame, Sort)                                                     \
  YPRD_FUNCTION(Stem) {                                                                            \
    YPRD_BEGIN(Frame)                                                                              \
    yStartDecoder(yPrdVarP, &(Sort));                                                              \
    YCONTENTS(1, YV.length > 21)                                                                   \
    YGROUP_END(4)                                                                                  \
    YDECIDE(6, 3, yDecideField(TypeOfSubaddress, YDATA.at(YV.i) & yCode(cm75)))                    \
    YPAR(typeOfSubAddress, ySrtR_z_AppQ2931ss_13_typeofsubaddress, YV.yAnswer);                    \
    XSYMBOL(11)                                                                                    \
    YV.yAnswer = yDecideField(OddEvenIndicator, YDATA.at(YV.i) & yCode(cm44));                     \
    if (YV.yAnswer < 0) {                                                                          \
      XSYMBOL(14)                                                                                  \
      YRETURN(false);                                                                              \
    }                                                                                              \
    YANSWER(1, 12)                                                                                 \
    YANSWER(0, 13)                                                                                 \
    YPAR(oddEvenIndicator, ySrtR_z_AppQ2931ss_2I_oddevenindicator, YV.yAnswer);                    \
    XSYMBOL(15)                                                                                    \
    YADVANCE(1);                                                                                   \
    XSYMBOL(16)                                                                                    \
    yReleaseOctets(&YV.par->subAddressInformation);                                                \
    YPAR(subAddressInformation, xSrtR_SDL_Octet_String, YDATA.copy(YV.i, YV.length - YV.i));       \
    XSTATEMENT(16, 1)                                                                              \
    ySetInteger("i := ", YV.i, YV.length);                                                         \
    XSYMBOL(17)                                                                                    \
    if (yDecision(YV.i == YV.length)) {                                                            \
      XSYMBOL(18)                                                                                  \
      YRETURN(true);                                                                               \
    }                                                                                              \
    XSYMBOL(19)                                                                                    \
    YRETURN(false);                                                                                \
    YPRD_END                                                                                       \
  }
YSUBADDRESS_DECODER(z_Q2931ssTypes_0042N1513_calledpartysubaddressiedecode,
                    yCalledSubaddressFrame, ySrtR_z_AppQ2931ss_14_calledpartysubaddress)
YSUBADDRESS_DECODER(z_Q2931ssTypes_0042N1515_callingpartysubaddressiedecode,
                    yCallingSubaddressFrame, ySrtR_z_AppQ2931ss_19_callingpartysubaddress)
#undef YSUBADDRESS_DECODER

// ---------------------------------------------------------------------------
// Transit network selection: type and plan in octet 5, then the network
// identification, one character per octet with bit 8 at 0.

YPRD_FUNCTION(z_Q2931ssTypes_0042N151F_transitnetworkselectioniedecode) {
  YPRD_BEGIN(yTransitFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_1Q_transitnetworkselection);
  YCONTENTS(2, false)
  YGROUP_END(5)
  YDECIDE(7, 3, yDecideField(TypeOfNetwork, YDATA.at(YV.i) & yCode(cm75)))
  YPAR(typeOfNetwork, ySrtR_z_AppQ2931ss_1O_typeofnetwork, YV.yAnswer);
  YDECIDE(12, 3, yDecideField(NetworkIdentificationPlan, YDATA.at(YV.i) & yCode(cm41)))
  YPAR(networkIdentificationPlan, ySrtR_z_AppQ2931ss_1P_networkidentificationplan, YV.yAnswer);
  XSYMBOL(17)
  xAss_SDL_Charstring(&YV.par->networkIdentification, nullptr, 0);
  yTracePar(&YV.par->networkIdentification, &ySrtR_z_AppQ2931ss_2S_networkidentification);
  XSTATEMENT(17, 1)
  YADVANCE(1);
yl_loop:
  XSYMBOL(18)
  if (yDecision(YV.i < YV.length)) {
    XSYMBOL(19)
    if (yDecision(yExt(YDATA.at(YV.i)))) {
      XSYMBOL(20)
      YRETURN(false);
    }
    XSYMBOL(21)
    yAppendCharacter(&YV.par->networkIdentification, YDATA.at(YV.i));
    yTracePar(&YV.par->networkIdentification, &ySrtR_z_AppQ2931ss_2S_networkidentification);
    XSYMBOL(22)
    YADVANCE(1);
    goto yl_loop;
  }
  XSYMBOL(23)
  if (yDecision(YV.i == YV.length)) {
    XSYMBOL(24)
    YRETURN(true);
  }
  XSYMBOL(25)
  YRETURN(false);
  YPRD_END
}
