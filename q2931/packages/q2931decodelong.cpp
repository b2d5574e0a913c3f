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

// The AAL, traffic descriptor and low layer decoders have frame types of their own because they
// keep extra variables between symbols: seen flags, the scratch integer i1 and default records.
// The remaining decoders here use no more than the index, the length, the working record and the
// current answer, so they share the yVDef_xdPlainDecoder template.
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
  // The release must come before the new tag is written, since the free function gets nothing but
  // the record and has to find the old alternative from its tag. With Whole false and the tag
  // already equal to Tag, nothing is cleared: the fields and present flags of that alternative
  // stay as they were, and the sub-field loops read those flags as "already given".
  if (Whole || Par->Present != Tag) {
    yFree_z_AppQ2931ss_0B_atmadaptionlayerparameters(Par);
    Par->Present = Tag;
  }
  yTracePar(Par, &ySrtR_z_AppQ2931ss_0B_atmadaptionlayerparameters);
}

// The layer 2 protocol of a low layer information made present with
// alternative Tag: another alternative changes only the tag.
void ySelectLayer2(z_AppQ2931ss_0W_broadbandlowlayerinformation *Par, SDL_Integer Tag) {
  // Nothing is released or cleared here, so a caller that needs a fresh alternative must assign it
  // whole, as the user specified case does with its default record. The layer 2 fields this
  // decoder fills are numbers, literals and flags, none of which owns storage.
  Par->userInformationLayer2ProtocolPresent = SDL_True;
  Par->userInformationLayer2Protocol.Present = Tag;
}
// The layer 3 protocol made present with alternative Tag: another
// alternative is released and cleared first.
void ySelectLayer3(z_AppQ2931ss_0W_broadbandlowlayerinformation *Par, SDL_Integer Tag) {
  Par->userInformationLayer3ProtocolPresent = SDL_True;
  // Unlike layer 2, the standardized layer 3 alternative can own an octet string
  // (additionalLayer3ProtocolInformation), so changing the tag without the release would lose it.
  // If the tag already matches, the alternative keeps its contents.
  if (Par->userInformationLayer3Protocol.Present != Tag) {
    yFree_z_AppQ2931ss_0V_userinformationlayer3protocol(&Par->userInformationLayer3Protocol);
    Par->userInformationLayer3Protocol.Present = Tag;
  }
}

// The digits of a party number or the network identification: one
// character per octet, its code the octet's value (bit 8 being 0). A NUL
// octet adds no character: a Charstring cannot hold one.
void yAppendCharacter(SDL_Charstring *Text, SDL_Octet Octet) {
  // The remainder keeps the low seven bits: octet 0x35 (53) becomes the character '5'. Octet 0xB5
  // would give the same character, so the callers refuse an octet with the extension bit set
  // before they come here.
  const SDL_Character C = static_cast<SDL_Character>(Octet % 128);
  // The text can therefore be shorter than the octets read: 0x31 0x00 0x32 gives "12". The callers
  // advance their index past the NUL octet all the same, so it does not upset their end test.
  if (C == 0) return;
  xAss_SDL_Charstring(Text, xConcat_SDL_Charstring(*Text, xMkString_SDL_Charstring(C)), 0);
}

// The contents of a party number made to hold its digits (empty), or its
// NSAP address octets.
void yNumberDigits(z_AppQ2931ss_11_partynumbercontents *Contents) {
  // An old NSAP address is freed while its tag still stands; otherwise the string assignment below
  // would find that alternative's data in the storage of numberDigits. If the contents already
  // hold digits, the assignment alone replaces them.
  if (Contents->Present != z_AppQ2931ss_210_numberdigits)
    yFree_z_AppQ2931ss_11_partynumbercontents(Contents);
  // The tag is set before the string so that the trace at the end shows the contents as digits. A
  // null pointer is the empty Charstring, from which yAppendCharacter then builds the number.
  Contents->Present = z_AppQ2931ss_210_numberdigits;
  xAss_SDL_Charstring(&Contents->U.numberDigits, nullptr, 0);
  yTracePar(Contents, &ySrtR_z_AppQ2931ss_11_partynumbercontents);
}
void yNSAPOctets(z_AppQ2931ss_11_partynumbercontents *Contents, SDL_Octet_String Octets) {
  // Whatever the contents held is freed, even an earlier NSAP address, because the pointer below
  // is overwritten without a look at its old value. Octets is stored as passed and belongs to the
  // contents from then on; both callers hand over a new copy taken from the view.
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

// The type octet selects an alternative of the working record, and that alternative's branch
// consumes its own octets. A branch leaves by returning false on a content error or by falling
// through to the common end test, the one place that returns true. In every branch the index i is
// moved past an identifier or type octet first, and the octets it announces are tested for
// presence after that.
YPRD_FUNCTION(z_Q2931ssTypes_0042N150V_atmadaptionlayerparametersiedecode) {
  YPRD_BEGIN(yAALFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_0B_atmadaptionlayerparameters);
  // Subtype and CBR rate are mandatory in the type 1 record and are stored with YPAR, without a
  // present flag there. These two frame flags take its place: they catch a repeated sub-field in
  // the loop and a missing one in the closing checks.
  YV.subtypePresent = SDL_False;
  YV.cbrratePresent = SDL_False;
  YV.i1 = 0;
  // The limit is tested while length still counts the octets of the contents. 17 is the longest
  // type 1 form, each sub-field given once: type 1, subtype 2, CBR rate 2, multiplier 3, clock
  // recovery 2, error correction 2, block size 3 and partial fill 2.
  XSYMBOL(4, DECISION)
  if (xDecision(YV.length > 17 || YSHORT)) {
    XSYMBOL(5, RETURN)
    YRETURN(false);
  }
  // From here on length is no longer a count but the index just past the last octet of the
  // element, which is why it is compared with i directly. A test against a maximum count has to
  // stand before this step.
  XSYMBOL(6, FIRSTSTATEMENT)
  YLENGTH_TO_END();
  XSYMBOL(7, DECISION)
  if (xDecision(YV.i >= YV.length)) {
    XSYMBOL(8, RETURN)
    YRETURN(false);
  }
  // A negative answer means that the octet matches no literal of the field; otherwise the answer
  // is the literal itself. The same convention holds for every yDecideField call below, so the
  // negative test must come before the answer is stored or compared.
  XSYMBOL(9, DECISION)
  YV.yAnswer = yDecideField(AALType, YDATA.at(YV.i));
  if (YV.yAnswer < 0) {
    XSYMBOL(153, RETURN)
    YRETURN(false);
  } else if (YV.yAnswer == z_AppQ2931ss_1Y0_aaltypevoiceparametervalues) {
    // Voice has no sub-fields, so the tag is all that is stored. An octet after the type is not
    // looked at here; it leaves i short of length and the end test refuses the element.
    XSYMBOL(10, FIRSTSTATEMENT)
    YADVANCE(1);
    XSTATEMENT(11, STATEMENT) // its own symbol, passed over by symbol stepping
    ySelectAAL(YV.par, z_AppQ2931ss_1Y0_aaltypevoiceparametervalues, true);
  } else if (YV.yAnswer == z_AppQ2931ss_1Y1_aaltype1parametervalues) {
    // The alternative is selected with the type octet, as for types 3/4 and
    // 5, so that the sub-field loop reads the flags of the right alternative.
    XSYMBOL(12, FIRSTSTATEMENT)
    YADVANCE(1);
    ySelectAAL(YV.par, z_AppQ2931ss_1Y1_aaltype1parametervalues, false);
  yl_aal1_loop:
    // Each pass handles one identifier octet and its value. The answer is the position of the
    // identifier in the braces: 0 is the subtype, 1 the CBR rate, up to 6 for the partial fill.
    // The branches below depend on that order, so a new identifier belongs at the end of the list
    // with a branch to match, and the closing else must still mean the last one.
    XLABEL(1, DECISION)
    XSYMBOL(13, DECISION)
    if (xDecision(YV.i < YV.length)) {
      XSYMBOL(14, DECISION)
      YV.yAnswer = yIdentifierOf(yDecideOctet(YDATA.at(YV.i)),
                                 {caal1subtypeid, ccbrrateid, cmultiplierid, cscfrmethodid,
                                  cecmethodid, csdtbsizeid, cpfcmethodid});
      if (YV.yAnswer < 0) {
        XSYMBOL(82, RETURN)
        YRETURN(false);
      } else if (YV.yAnswer == 0) {
        // The index moves on to the value octet before the test, so i < length asks whether that
        // value exists. The same condition refuses a second subtype, and it must come before the
        // octet is read.
        XSYMBOL(15, FIRSTSTATEMENT)
        YADVANCE(1);
        XSYMBOL(16, DECISION)
        if (xDecision(!(YV.i < YV.length && !YV.subtypePresent))) {
          XSYMBOL(17, RETURN)
          YRETURN(false);
        }
        XSYMBOL(18, DECISION)
        YV.yAnswer = (yDecideField(AAL1Subtype, YDATA.at(YV.i)));
        if (YV.yAnswer < 0) {
          XSYMBOL(24, RETURN)
          YRETURN(false);
        }
        // Each YANSWER pairs a value of the answer with the number of that value's own symbol,
        // here 19 to 23, which fills the gap between the decision 18 and the error return 24. The
        // numbers must stay in step with the literals.
        YANSWER(0, 19)
        YANSWER(1, 20)
        YANSWER(2, 21)
        YANSWER(3, 22)
        YANSWER(4, 23)
        YPAR(A1.aAL1Subtype, ySrtR_z_AppQ2931ss_02_aal1subtype, YV.yAnswer);
        XSYMBOL(25, FIRSTSTATEMENT)
        YADVANCE(1);
        // The flag is set only after the value has been accepted and stored, so a set flag also
        // means that the record's field is valid.
        XSYMBOL(26, FIRSTSTATEMENT)
        YV.subtypePresent = SDL_True;
        xAssigned("subtypePresent := ", &YV.subtypePresent, &xSrtR_SDL_Boolean);
      } else if (YV.yAnswer == 1) {
        XSYMBOL(27, FIRSTSTATEMENT)
        YADVANCE(1);
        XSYMBOL(28, DECISION)
        if (xDecision(!(YV.i < YV.length && !YV.cbrratePresent))) {
          XSYMBOL(29, RETURN)
          YRETURN(false);
        }
        // The answer variable is reused: it held the identifier's position and now holds the rate
        // literal. This does no harm because the choice of branch has already been made.
        XSYMBOL(30, DECISION)
        YV.yAnswer = (yDecideField(CBRRate, YDATA.at(YV.i)));
        if (YV.yAnswer < 0) {
          XSYMBOL(43, RETURN)
          YRETURN(false);
        }
        YANSWER(0, 31)
        YANSWER(1, 32)
        YANSWER(2, 33)
        YANSWER(3, 34)
        YANSWER(4, 35)
        YANSWER(5, 36)
        YANSWER(6, 37)
        YANSWER(7, 38)
        YANSWER(8, 39)
        YANSWER(9, 40)
        YANSWER(10, 41)
        YANSWER(11, 42)
        YPAR(A1.cBRRate, ySrtR_z_AppQ2931ss_03_cbrrate, YV.yAnswer);
        XSYMBOL(44, FIRSTSTATEMENT)
        YADVANCE(1);
        XSYMBOL(45, FIRSTSTATEMENT)
        YV.cbrratePresent = SDL_True;
        xAssigned("cbrratePresent := ", &YV.cbrratePresent, &xSrtR_SDL_Boolean);
      } else if (YV.yAnswer == 2) {
        // Two value octets are needed, hence i + 1 < length: with i at 6 and length 8, octets 6
        // and 7 are there. The multiplier is optional in the record, so its own present flag, not
        // a frame flag, refuses a second one. Its range cannot be judged yet, as the rate may
        // follow later in the element.
        XSYMBOL(46, FIRSTSTATEMENT)
        YADVANCE(1);
        XSYMBOL(47, DECISION)
        if (xDecision(!(YV.i + 1 < YV.length && !YV.par->A1.multiplierPresent))) {
          XSYMBOL(48, RETURN)
          YRETURN(false);
        }
        XSYMBOL(49, FIRSTSTATEMENT)
        YPAROPT(A1.multiplier, ySrtR_z_AppQ2931ss_24_multiplier, YDATA.u16(YV.i));
        XSYMBOL(50, FIRSTSTATEMENT)
        YADVANCE(2);
      } else if (YV.yAnswer == 3) {
        // This and the following optional sub-fields work alike: step over the identifier, require
        // the value octet and a clear present flag, then store with YPAROPT, which goes with the
        // flag tested here.
        XSYMBOL(51, FIRSTSTATEMENT)
        YADVANCE(1);
        XSYMBOL(52, DECISION)
        if (xDecision(!(YV.i < YV.length && !YV.par->A1.sCFRMethodPresent))) {
          XSYMBOL(53, RETURN)
          YRETURN(false);
        }
        XSYMBOL(54, DECISION)
        YV.yAnswer = (yDecideField(SCFRMethod, YDATA.at(YV.i)));
        if (YV.yAnswer < 0) {
          XSYMBOL(58, RETURN)
          YRETURN(false);
        }
        YANSWER(0, 55)
        YANSWER(1, 56)
        YANSWER(2, 57)
        YPAROPT(A1.sCFRMethod, ySrtR_z_AppQ2931ss_04_scfrmethod, YV.yAnswer);
        XSYMBOL(59, FIRSTSTATEMENT)
        YADVANCE(1);
      } else if (YV.yAnswer == 4) {
        XSYMBOL(60, FIRSTSTATEMENT)
        YADVANCE(1);
        XSYMBOL(61, DECISION)
        if (xDecision(!(YV.i < YV.length && !YV.par->A1.eCMethodPresent))) {
          XSYMBOL(62, RETURN)
          YRETURN(false);
        }
        XSYMBOL(63, DECISION)
        YV.yAnswer = (yDecideField(ECMethod, YDATA.at(YV.i)));
        if (YV.yAnswer < 0) {
          XSYMBOL(67, RETURN)
          YRETURN(false);
        }
        YANSWER(0, 64)
        YANSWER(1, 65)
        YANSWER(2, 66)
        YPAROPT(A1.eCMethod, ySrtR_z_AppQ2931ss_05_ecmethod, YV.yAnswer);
        XSYMBOL(68, FIRSTSTATEMENT)
        YADVANCE(1);
      } else if (YV.yAnswer == 5) {
        // The block size is a plain 16 bit number and not a literal, so it needs two octets and no
        // decision on its value.
        XSYMBOL(69, FIRSTSTATEMENT)
        YADVANCE(1);
        XSYMBOL(70, DECISION)
        if (xDecision(!(YV.i + 1 < YV.length && !YV.par->A1.sDTBSizePresent))) {
          XSYMBOL(71, RETURN)
          YRETURN(false);
        }
        XSYMBOL(72, FIRSTSTATEMENT)
        YPAROPT(A1.sDTBSize, ySrtR_z_AppQ2931ss_25_sdtbsize, YDATA.u16(YV.i));
        XSYMBOL(73, FIRSTSTATEMENT)
        YADVANCE(2);
      } else {
        XSYMBOL(74, FIRSTSTATEMENT)
        YADVANCE(1);
        XSYMBOL(75, DECISION)
        if (xDecision(!(YV.i < YV.length && !YV.par->A1.pFCMethodPresent))) {
          XSYMBOL(76, RETURN)
          YRETURN(false);
        }
        // The value goes to i1 first so that the range test precedes the store: 1 and 7 are
        // accepted, 0 and 8 are refused and never reach the record.
        XSYMBOL(77, FIRSTSTATEMENT)
        ySetInteger("i1 := ", YV.i1, YDATA.at(YV.i));
        XSYMBOL(78, DECISION)
        if (xDecision(YV.i1 < 1 || YV.i1 > 7)) {
          XSYMBOL(79, RETURN)
          YRETURN(false);
        }
        XSYMBOL(80, FIRSTSTATEMENT)
        YPAROPT(A1.pFCMethod, ySrtR_z_AppQ2931ss_26_pfcmethod, YV.i1);
        XSYMBOL(81, FIRSTSTATEMENT)
        YADVANCE(1);
      }
      // Each accepted sub-field has moved i by at least two octets, and none moves it beyond
      // length, so the loop ends with i equal to length.
      goto yl_aal1_loop;
    }
    // The closing checks: subtype and rate given, a multiplier that fits
    // the rate.
    XSYMBOL(83, DECISION)
    if (xDecision(!(YV.subtypePresent && YV.cbrratePresent))) {
      XSYMBOL(84, RETURN)
      YRETURN(false);
    }
    // The multiplier is checked against the rate only now, because the sub-fields may come in any
    // order. With the n x 64 rate 1 is refused and 2 accepted; with the n x 8 rate 7 is accepted
    // and 8 refused. With any other rate the mere presence of a multiplier is an error.
    XSYMBOL(85, DECISION)
    if (xDecision(YV.par->A1.multiplierPresent)) {
      XSYMBOL(86, DECISION)
      YV.yAnswer = xDecisionOf(YV.par->A1.cBRRate, &ySrtR_z_AppQ2931ss_03_cbrrate);
      if (YV.yAnswer == z_AppQ2931ss_03A_cbrn64k) {
        // The upper bound cannot fail for a value read from two octets, which is at most 65535; in
        // effect this refuses 0 and 1.
        XSYMBOL(87, DECISION)
        if (xDecision(YV.par->A1.multiplier < 2 || YV.par->A1.multiplier > 65535)) {
          XSYMBOL(88, RETURN)
          YRETURN(false);
        }
      } else if (YV.yAnswer == z_AppQ2931ss_03B_cbrn8k) {
        XSYMBOL(89, DECISION)
        if (xDecision(YV.par->A1.multiplier < 1 || YV.par->A1.multiplier > 7)) {
          XSYMBOL(90, RETURN)
          YRETURN(false);
        }
      } else {
        XSYMBOL(91, RETURN)
        YRETURN(false);
      }
    }
  } else if (YV.yAnswer == z_AppQ2931ss_1Y2_aaltype2parametervalues) {
    // Type 2 is handled like voice: the tag alone is stored, and octets after the type fail the
    // end test.
    XSYMBOL(92, FIRSTSTATEMENT)
    YADVANCE(1);
    XSTATEMENT(93, STATEMENT) // its own symbol, passed over by symbol stepping
    ySelectAAL(YV.par, z_AppQ2931ss_1Y2_aaltype2parametervalues, true);
  } else if (YV.yAnswer == z_AppQ2931ss_1Y3_aaltype34parametervalues) {
    // All sub-fields of type 3/4 are optional here, so there are no closing checks after the loop:
    // an element of the type octet alone decodes successfully.
    XSYMBOL(94, FIRSTSTATEMENT)
    YADVANCE(1);
    ySelectAAL(YV.par, z_AppQ2931ss_1Y3_aaltype34parametervalues, false);
  yl_aal34_loop:
    XLABEL(2, DECISION)
    XSYMBOL(95, DECISION)
    if (xDecision(YV.i < YV.length)) {
      XSYMBOL(96, DECISION)
      YV.yAnswer =
          yIdentifierOf(yDecideOctet(YDATA.at(YV.i)),
                        {cfwdmaxcpcssdusizeid, cbwdmaxcpcssdusizeid, cmidrangeid, csscstypeid});
      if (YV.yAnswer < 0) {
        XSYMBOL(125, RETURN)
        YRETURN(false);
      } else if (YV.yAnswer == 0) {
        // A size takes two octets, and the present flag of the type 3/4 alternative refuses a
        // second one. That alternative must therefore be selected before the loop, since the flag
        // is read from its storage.
        XSYMBOL(97, FIRSTSTATEMENT)
        YADVANCE(1);
        XSYMBOL(98, DECISION)
        if (xDecision(!(YV.i + 1 < YV.length && !YV.par->A34.fwdMaxCPCSSDUSizePresent))) {
          XSYMBOL(99, RETURN)
          YRETURN(false);
        }
        XSYMBOL(100, FIRSTSTATEMENT)
        YPAROPT(A34.fwdMaxCPCSSDUSize, ySrtR_z_AppQ2931ss_27_fwdmaxcpcssdusize, YDATA.u16(YV.i));
        XSYMBOL(101, FIRSTSTATEMENT)
        YADVANCE(2);
      } else if (YV.yAnswer == 1) {
        XSYMBOL(102, FIRSTSTATEMENT)
        YADVANCE(1);
        XSYMBOL(103, DECISION)
        if (xDecision(!(YV.i + 1 < YV.length && !YV.par->A34.bwdMaxCPCSSDUSizePresent))) {
          XSYMBOL(104, RETURN)
          YRETURN(false);
        }
        XSYMBOL(105, FIRSTSTATEMENT)
        YPAROPT(A34.bwdMaxCPCSSDUSize, ySrtR_z_AppQ2931ss_28_bwdmaxcpcssdusize, YDATA.u16(YV.i));
        XSYMBOL(106, FIRSTSTATEMENT)
        YADVANCE(2);
      } else if (YV.yAnswer == 2) {
        // The MID range: a value of 1024 or more is passed over.
        XSYMBOL(107, FIRSTSTATEMENT)
        YADVANCE(1);
        // The range is two 16 bit values in a row, the lowest at i and the highest at i + 2, so
        // four octets must follow the identifier: i + 3 is the last one read.
        XSYMBOL(108, DECISION)
        if (xDecision(!(YV.i + 3 < YV.length && !YV.par->A34.mIDRangePresent))) {
          XSYMBOL(109, RETURN)
          YRETURN(false);
        }
        XSYMBOL(110, FIRSTSTATEMENT)
        ySetInteger("i1 := ", YV.i1, YDATA.u16(YV.i));
        // Each bound is judged by itself: 1023 is stored, 1024 is not. The present flag is set by
        // hand beside each store because YPAR writes a part of the optional range and not the
        // range as a whole. If neither bound is below 1024 the range stays absent, and that is no
        // error.
        XSYMBOL(111, DECISION)
        if (xDecision(YV.i1 < 1024)) {
          XSYMBOL(112, FIRSTSTATEMENT)
          YV.par->A34.mIDRangePresent = SDL_True;
          YPAR(A34.mIDRange.lowestMIDRange, ySrtR_z_AppQ2931ss_29_midrangevalue, YV.i1);
        }
        XSYMBOL(113, FIRSTSTATEMENT)
        ySetInteger("i1 := ", YV.i1, YDATA.u16(YV.i + 2));
        XSYMBOL(114, DECISION)
        if (xDecision(YV.i1 < 1024)) {
          XSYMBOL(115, FIRSTSTATEMENT)
          YV.par->A34.mIDRangePresent = SDL_True;
          YPAR(A34.mIDRange.highestMIDRange, ySrtR_z_AppQ2931ss_29_midrangevalue, YV.i1);
        }
        // The index moves over both values whether they were stored or not; otherwise the octets
        // of a skipped bound would be taken for the next identifier.
        XSYMBOL(116, FIRSTSTATEMENT)
        YADVANCE(4);
      } else {
        XSYMBOL(117, FIRSTSTATEMENT)
        YADVANCE(1);
        // The length test is folded into the answer: with no octet left the result is -1, the same
        // as for an unknown type, and both leave through the one error return. The condition also
        // keeps the octet from being read when i has reached the end.
        XSYMBOL(118, DECISION)
        YV.yAnswer = (YV.i < YV.length ? yDecideField(SSCSType, YDATA.at(YV.i)) : -1);
        if (YV.yAnswer < 0) {
          XSYMBOL(123, RETURN)
          YRETURN(false);
        }
        YANSWER(0, 119)
        YANSWER(1, 120)
        YANSWER(2, 121)
        YANSWER(3, 122)
        YPAROPT(A34.sSCSType, ySrtR_z_AppQ2931ss_08_sscstype, YV.yAnswer);
        XSYMBOL(124, FIRSTSTATEMENT)
        YADVANCE(1);
      }
      goto yl_aal34_loop;
    }
  } else if (YV.yAnswer == z_AppQ2931ss_1Y4_aaltype5parametervalues) {
    // Type 5 follows the same pattern as type 3/4 but has no MID range, so that identifier is
    // unknown here and refuses the element. The positions differ as a result: answer 2 is the SSCS
    // type in this list, while it is the MID range in the one above.
    XSYMBOL(126, FIRSTSTATEMENT)
    YADVANCE(1);
    ySelectAAL(YV.par, z_AppQ2931ss_1Y4_aaltype5parametervalues, false);
  yl_aal5_loop:
    XLABEL(3, DECISION)
    XSYMBOL(127, DECISION)
    if (xDecision(YV.i < YV.length)) {
      XSYMBOL(128, DECISION)
      YV.yAnswer = yIdentifierOf(yDecideOctet(YDATA.at(YV.i)),
                                 {cfwdmaxcpcssdusizeid, cbwdmaxcpcssdusizeid, csscstypeid});
      if (YV.yAnswer < 0) {
        XSYMBOL(147, RETURN)
        YRETURN(false);
      } else if (YV.yAnswer == 0) {
        XSYMBOL(129, FIRSTSTATEMENT)
        YADVANCE(1);
        XSYMBOL(130, DECISION)
        if (xDecision(!(YV.i + 1 < YV.length && !YV.par->A5.fwdMaxCPCSSDUSizePresent))) {
          XSYMBOL(131, RETURN)
          YRETURN(false);
        }
        XSYMBOL(132, FIRSTSTATEMENT)
        YPAROPT(A5.fwdMaxCPCSSDUSize, ySrtR_z_AppQ2931ss_27_fwdmaxcpcssdusize, YDATA.u16(YV.i));
        XSYMBOL(133, FIRSTSTATEMENT)
        YADVANCE(2);
      } else if (YV.yAnswer == 1) {
        XSYMBOL(134, FIRSTSTATEMENT)
        YADVANCE(1);
        XSYMBOL(135, DECISION)
        if (xDecision(!(YV.i + 1 < YV.length && !YV.par->A5.bwdMaxCPCSSDUSizePresent))) {
          XSYMBOL(136, RETURN)
          YRETURN(false);
        }
        XSYMBOL(137, FIRSTSTATEMENT)
        YPAROPT(A5.bwdMaxCPCSSDUSize, ySrtR_z_AppQ2931ss_28_bwdmaxcpcssdusize, YDATA.u16(YV.i));
        XSYMBOL(138, FIRSTSTATEMENT)
        YADVANCE(2);
      } else {
        XSYMBOL(139, FIRSTSTATEMENT)
        YADVANCE(1);
        XSYMBOL(140, DECISION)
        YV.yAnswer = (YV.i < YV.length ? yDecideField(SSCSType, YDATA.at(YV.i)) : -1);
        if (YV.yAnswer < 0) {
          XSYMBOL(145, RETURN)
          YRETURN(false);
        }
        YANSWER(0, 141)
        YANSWER(1, 142)
        YANSWER(2, 143)
        YANSWER(3, 144)
        YPAROPT(A5.sSCSType, ySrtR_z_AppQ2931ss_08_sscstype, YV.yAnswer);
        XSYMBOL(146, FIRSTSTATEMENT)
        YADVANCE(1);
      }
      goto yl_aal5_loop;
    }
  } else {
    // User-defined: exactly four octets.
    XSYMBOL(148, FIRSTSTATEMENT)
    YADVANCE(1);
    // With i at 1, a length of 5 passes (1 + 3 is 4) and a length of 4 is refused. Extra octets
    // are not caught here: with length 6, i ends at 5 and the end test returns false.
    XSYMBOL(149, DECISION)
    if (xDecision(YV.i + 3 >= YV.length)) {
      XSYMBOL(150, RETURN)
      YRETURN(false);
    }
    XSYMBOL(151, FIRSTSTATEMENT)
    ySelectAAL(YV.par, z_AppQ2931ss_1Y5_aaltypeuserdefinedparametervalues, true);
    // The copy is stored by plain assignment. That is possible because the selection above was
    // made with Whole set, so an octet string held before has already been released, even if the
    // tag was the same.
    YV.par->U.aALTypeUserDefinedParameterValues = YDATA.copy(YV.i, 4);
    // The selection traced the record before it had its octets, so it is traced again now that
    // they are in place.
    yTraceWholePar(YV.par, &ySrtR_z_AppQ2931ss_0B_atmadaptionlayerparameters);
    XSYMBOL(152, FIRSTSTATEMENT)
    YADVANCE(4);
  }
  // For voice, type 2 and the user-defined type this is the test that finds surplus octets. After
  // the sub-field loops i has already reached length.
  XSYMBOL(154, DECISION)
  if (xDecision(YV.i == YV.length)) {
    XSYMBOL(155, RETURN)
    YRETURN(true);
  }
  XSYMBOL(156, RETURN)
  YRETURN(false);
  YPRD_END
}
#undef A1
#undef A34
#undef A5

// ---------------------------------------------------------------------------
// ATM traffic descriptor: the four peak cell rates in any order, each once;
// both CLP=0+1 rates required, a CLP=0 rate no higher than its CLP=0+1 rate.

YPRD_FUNCTION(z_Q2931ssTypes_0042N150W_atmtrafficdescriptoriedecode) {
  YPRD_BEGIN(yATDFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_0C_atmtrafficdescriptor);
  // One flag for each rate. The CLP=0+1 rates have no present flag in the record, so these flags
  // serve for all four alike, both to refuse a repeated rate and to tell the closing checks which
  // rates were given.
  YV.fwdPeakCellRateCLP0Set = SDL_False;
  YV.bwdPeakCellRateCLP0Set = SDL_False;
  YV.fwdPeakCellRateCLP01Set = SDL_False;
  YV.bwdPeakCellRateCLP01Set = SDL_False;
  // Four rates of one identifier octet and three value octets make 4 x 4 = 16 octets, the most an
  // element with no repeated rate can hold. As in the AAL decoder, this compares a count and must
  // precede the change of length to an end index.
  XSYMBOL(2, DECISION)
  if (xDecision(YV.length > 16 || YSHORT)) {
    XSYMBOL(3, RETURN)
    YRETURN(false);
  }
  XSYMBOL(4, FIRSTSTATEMENT)
  YLENGTH_TO_END();
// The answer is again the position in the list: 0 and 1 are the forward and backward CLP=0 rates,
// 2 and 3 the forward and backward CLP=0+1 rates. An unknown identifier ends the decoding, since
// the length of what follows it would not be known.
yl_loop:
  XLABEL(1, DECISION)
  XSYMBOL(5, DECISION)
  if (xDecision(YV.i < YV.length)) {
    XSYMBOL(6, DECISION)
    YV.yAnswer = yIdentifierOf(yDecideOctet(YDATA.at(YV.i)),
                               {cfwdpeakcellrateclp0id, cbwdpeakcellrateclp0id,
                                cfwdpeakcellrateclp01id, cbwdpeakcellrateclp01id});
    if (YV.yAnswer < 0) {
      XSYMBOL(31, RETURN)
      YRETURN(false);
    } else if (YV.yAnswer == 0) {
      XSYMBOL(7, FIRSTSTATEMENT)
      YADVANCE(1);
      // The value takes octets i to i + 2, so i + 2 must still lie below length: with i at 1, a
      // length of 4 is enough and a length of 3 is not.
      XSYMBOL(8, DECISION)
      if (xDecision(YV.i + 2 >= YV.length || YV.fwdPeakCellRateCLP0Set)) {
        XSYMBOL(9, RETURN)
        YRETURN(false);
      }
      // The CLP=0 rates are optional fields and use YPAROPT; the CLP=0+1 rates further down are
      // mandatory fields and use YPAR.
      XSYMBOL(10, FIRSTSTATEMENT)
      YPAROPT(fwdPeakCellRateCLP0, ySrtR_z_AppQ2931ss_2D_pcrvalue, YDATA.u24(YV.i));
      XSYMBOL(11, FIRSTSTATEMENT)
      YADVANCE(3);
      XSYMBOL(12, FIRSTSTATEMENT)
      YV.fwdPeakCellRateCLP0Set = SDL_True;
      xAssigned("fwdPeakCellRateCLP0Set := ", &YV.fwdPeakCellRateCLP0Set, &xSrtR_SDL_Boolean);
    } else if (YV.yAnswer == 1) {
      XSYMBOL(13, FIRSTSTATEMENT)
      YADVANCE(1);
      XSYMBOL(14, DECISION)
      if (xDecision(YV.i + 2 >= YV.length || YV.bwdPeakCellRateCLP0Set)) {
        XSYMBOL(15, RETURN)
        YRETURN(false);
      }
      XSYMBOL(16, FIRSTSTATEMENT)
      YPAROPT(bwdPeakCellRateCLP0, ySrtR_z_AppQ2931ss_2D_pcrvalue, YDATA.u24(YV.i));
      XSYMBOL(17, FIRSTSTATEMENT)
      YADVANCE(3);
      XSYMBOL(18, FIRSTSTATEMENT)
      YV.bwdPeakCellRateCLP0Set = SDL_True;
      xAssigned("bwdPeakCellRateCLP0Set := ", &YV.bwdPeakCellRateCLP0Set, &xSrtR_SDL_Boolean);
    } else if (YV.yAnswer == 2) {
      XSYMBOL(19, FIRSTSTATEMENT)
      YADVANCE(1);
      XSYMBOL(20, DECISION)
      if (xDecision(YV.i + 2 >= YV.length || YV.fwdPeakCellRateCLP01Set)) {
        XSYMBOL(21, RETURN)
        YRETURN(false);
      }
      // The rate is stored without comparing it to the CLP=0 rate, which may not have been read
      // yet.
      XSYMBOL(22, FIRSTSTATEMENT)
      YPAR(fwdPeakCellRateCLP01, ySrtR_z_AppQ2931ss_2D_pcrvalue, YDATA.u24(YV.i));
      XSYMBOL(23, FIRSTSTATEMENT)
      YADVANCE(3);
      XSYMBOL(24, FIRSTSTATEMENT)
      YV.fwdPeakCellRateCLP01Set = SDL_True;
      xAssigned("fwdPeakCellRateCLP01Set := ", &YV.fwdPeakCellRateCLP01Set, &xSrtR_SDL_Boolean);
    } else {
      XSYMBOL(25, FIRSTSTATEMENT)
      YADVANCE(1);
      XSYMBOL(26, DECISION)
      if (xDecision(YV.i + 2 >= YV.length || YV.bwdPeakCellRateCLP01Set)) {
        XSYMBOL(27, RETURN)
        YRETURN(false);
      }
      XSYMBOL(28, FIRSTSTATEMENT)
      YPAR(bwdPeakCellRateCLP01, ySrtR_z_AppQ2931ss_2D_pcrvalue, YDATA.u24(YV.i));
      XSYMBOL(29, FIRSTSTATEMENT)
      YADVANCE(3);
      XSYMBOL(30, FIRSTSTATEMENT)
      YV.bwdPeakCellRateCLP01Set = SDL_True;
      xAssigned("bwdPeakCellRateCLP01Set := ", &YV.bwdPeakCellRateCLP01Set, &xSrtR_SDL_Boolean);
    }
    goto yl_loop;
  }
  // Both directions must be given. A one-way connection still needs an entry for the other
  // direction, since only the presence of the rate is tested here and a rate of 0 is not refused.
  XSYMBOL(32, DECISION)
  if (xDecision(!YV.fwdPeakCellRateCLP01Set)) {
    XSYMBOL(33, RETURN)
    YRETURN(false);
  }
  XSYMBOL(34, DECISION)
  if (xDecision(!YV.bwdPeakCellRateCLP01Set)) {
    XSYMBOL(35, RETURN)
    YRETURN(false);
  }
  // The comparison is made only if the CLP=0 rate was given, because otherwise that field holds no
  // value from this element. Equal rates are accepted: with a CLP=0+1 rate of 1000, a CLP=0 rate
  // of 1000 passes and 1001 is refused.
  XSYMBOL(36, DECISION)
  if (xDecision(YV.fwdPeakCellRateCLP0Set)) {
    XSYMBOL(37, DECISION)
    if (xDecision(YV.par->fwdPeakCellRateCLP01 < YV.par->fwdPeakCellRateCLP0)) {
      XSYMBOL(38, RETURN)
      YRETURN(false);
    }
  }
  XSYMBOL(39, DECISION)
  if (xDecision(YV.bwdPeakCellRateCLP0Set)) {
    XSYMBOL(40, DECISION)
    if (xDecision(YV.par->bwdPeakCellRateCLP01 < YV.par->bwdPeakCellRateCLP0)) {
      XSYMBOL(41, RETURN)
      YRETURN(false);
    }
  }
  // No end test is needed before this return: the loop is left only when i has reached length, and
  // the checks on each value keep i from passing it.
  XSYMBOL(42, RETURN)
  YRETURN(true);
  YPRD_END
}

// ---------------------------------------------------------------------------
// Broadband bearer capability: octet 5 (bearer class), octet 5a when the
// extension bit of octet 5 announces it (traffic type and timing), octet 6
// (clipping and user-plane configuration); nothing after it.

YPRD_FUNCTION(z_Q2931ssTypes_0042N150X_broadbandbearercapabilityiedecode) {
  YPRD_BEGIN(yBearerFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_0I_broadbandbearercapability);
  // Octets 5, 5a and 6 make three, the longest form. The form without octet 5a has two.
  XSYMBOL(1, DECISION)
  if (xDecision(YV.length > 3 || YSHORT)) {
    XSYMBOL(2, RETURN)
    YRETURN(false);
  }
  XSYMBOL(3, FIRSTSTATEMENT)
  YLENGTH_TO_END();
  // The mask cuts the field out of the octet before it is compared with the literals, so that the
  // other bits, tested separately, do not make a valid bearer class look unknown.
  XSYMBOL(4, DECISION)
  YV.yAnswer = (yDecideField(BearerClass, YDATA.at(YV.i) & yCode(cm51)));
  if (YV.yAnswer < 0) {
    XSYMBOL(8, RETURN)
    YRETURN(false);
  }
  YANSWER(0, 5)
  YANSWER(1, 6)
  YANSWER(2, 7)
  YPAR(bearerClass, ySrtR_z_AppQ2931ss_0D_bearerclass, YV.yAnswer);
  // A set extension bit marks the last octet of its group. If it is clear in octet 5, octet 5a
  // must exist and must have the bit set itself, as no further octet of this group is known.
  XSYMBOL(9, DECISION)
  if (xDecision(!yExt(YDATA.at(YV.i)))) {
    XSYMBOL(10, FIRSTSTATEMENT)
    YADVANCE(1);
    XSYMBOL(11, DECISION)
    if (xDecision(YV.i >= YV.length || !yExt(YDATA.at(YV.i)))) {
      XSYMBOL(12, RETURN)
      YRETURN(false);
    }
    // Traffic type and timing both come from octet 5a under different masks, so i stays where it
    // is between the two decisions.
    XSYMBOL(13, DECISION)
    YV.yAnswer = (yDecideField(TrafficType, YDATA.at(YV.i) & yCode(cm53)));
    if (YV.yAnswer < 0) {
      XSYMBOL(17, RETURN)
      YRETURN(false);
    }
    YANSWER(0, 14)
    YANSWER(1, 15)
    YANSWER(2, 16)
    YPAROPT(trafficType, ySrtR_z_AppQ2931ss_0E_traffictype, YV.yAnswer);
    XSYMBOL(18, DECISION)
    YV.yAnswer = (yDecideField(TimingRequirements, YDATA.at(YV.i) & yCode(cm21)));
    if (YV.yAnswer < 0) {
      XSYMBOL(22, RETURN)
      YRETURN(false);
    }
    YANSWER(0, 19)
    YANSWER(1, 20)
    YANSWER(2, 21)
    YPAROPT(timingRequirements, ySrtR_z_AppQ2931ss_0F_timingrequirements, YV.yAnswer);
  }
  // This step serves both paths: i stands on octet 5 if the group had one octet and on octet 5a if
  // it had two, and either way the next octet is octet 6. An advance at the end of the branch
  // above would skip octet 6.
  XSYMBOL(23, FIRSTSTATEMENT)
  YADVANCE(1);
  // Octet 6 is mandatory and closes the element, so its absence and a clear extension bit are both
  // errors.
  XSYMBOL(24, DECISION)
  if (xDecision(YV.i >= YV.length || !yExt(YDATA.at(YV.i)))) {
    XSYMBOL(25, RETURN)
    YRETURN(false);
  }
  XSYMBOL(26, DECISION)
  YV.yAnswer = (yDecideField(SusceptibilityToClipping, YDATA.at(YV.i) & yCode(cm76)));
  if (YV.yAnswer < 0) {
    XSYMBOL(29, RETURN)
    YRETURN(false);
  }
  YANSWER(0, 27)
  YANSWER(1, 28)
  YPAR(susceptibilityToClipping, ySrtR_z_AppQ2931ss_0G_susceptibilitytoclipping, YV.yAnswer);
  XSYMBOL(30, DECISION)
  YV.yAnswer = (yDecideField(UserPlaneConnectionConfiguration, YDATA.at(YV.i) & yCode(cm21)));
  if (YV.yAnswer < 0) {
    XSYMBOL(33, RETURN)
    YRETURN(false);
  }
  YANSWER(0, 31)
  YANSWER(1, 32)
  YPAR(userPlaneConnectionConfiguration, ySrtR_z_AppQ2931ss_0H_userplaneconnectionconfiguration,
       YV.yAnswer);
  XSYMBOL(34, FIRSTSTATEMENT)
  YADVANCE(1);
  // This catches a three octet element whose octet 5 has the extension bit set: the second octet
  // is then read as octet 6, i stops one short of length and the element is refused.
  XSYMBOL(35, DECISION)
  if (xDecision(YV.i == YV.length)) {
    XSYMBOL(36, RETURN)
    YRETURN(true);
  }
  XSYMBOL(37, RETURN)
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

YPRD_FUNCTION(z_Q2931ssTypes_0042N150Z_broadbandlowlayerinformationiedecode) {
  YPRD_BEGIN(yLowLayerFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_0W_broadbandlowlayerinformation);
  // The two default records are prepared once and copied in where a user specified protocol comes
  // without its information octet. Copying the whole record also replaces what the alternative
  // held before.
  yDef_z_AppQ2931ss_0O_userspecifieduil2p(&YV.defUserSpecifiedUIL2P);
  yDef_z_AppQ2931ss_0U_userspecifieduil3p(&YV.defUserSpecifiedUIL3P);
  YV.i1 = 0;
  XSYMBOL(5, DECISION)
  if (xDecision(YV.length > 13 || YSHORT)) {
    XSYMBOL(6, RETURN)
    YRETURN(false);
  }
  XSYMBOL(7, FIRSTSTATEMENT)
  YLENGTH_TO_END();
  // The identifier bits of the first octet tell which group begins. A layer 1 group is refused
  // outright and not skipped.
  XSYMBOL(8, DECISION)
  if (xDecision(yHas(YDATA.at(YV.i), cm76, clayer1id))) {
    XSYMBOL(9, RETURN)
    YRETURN(false);
  }
  // Any other first octet goes to the layer 3 part, which does its own identifier test and refuses
  // what is not layer 3. The negation stands outside xDecision, so the decision sees the answer to
  // the question as it is asked.
  XSYMBOL(10, DECISION)
  if (!xDecision(YV.i < YV.length && yHas(YDATA.at(YV.i), cm76, clayer2id))) goto yl_layer3;
  // Three outcomes share the answer: -2 for the user specified code, -1 for an unknown code, and 0
  // or more for a standardized protocol literal. The -1 test has to be for equality, since "less
  // than 0" would also catch the user specified case.
  XSYMBOL(11, DECISION)
  YV.yAnswer = yDecideOctet(YDATA.at(YV.i) & yCode(cm51)) == yCode(cuserspecifieduil2pid)
                   ? -2
                   : yLiteralOf(UIL2ProtocolId, YDATA.at(YV.i) & yCode(cm51));
  if (YV.yAnswer == -1) {
    XSYMBOL(24, RETURN)
    YRETURN(false);
  } else if (YV.yAnswer == -2) {
    // User specified layer 2 protocol, with its information in octet 6a.
    XSYMBOL(25, DECISION)
    if (xDecision(yExt(YDATA.at(YV.i)))) {
      XSYMBOL(26, FIRSTSTATEMENT)
      YADVANCE(1);
      XSYMBOL(27, FIRSTSTATEMENT)
      ySelectLayer2(YV.par, z_AppQ2931ss_1Z1_userspecifieduil2p);
      // The whole default record is assigned because ySelectLayer2 changes only the tag; without
      // this line the value field would show whatever the storage held before.
      YV.par->L2.U.userSpecifiedUIL2P = YV.defUserSpecifiedUIL2P;
      yTracePar(&YV.par->L2, &ySrtR_z_AppQ2931ss_0P_userinformationlayer2protocol);
      // This jump passes over the restriction checks on purpose: they read the standardized
      // alternative, which is not the selected one here. The path with octet 6a below leaves the
      // same way.
      goto yl_layer3;
    }
    // With the extension bit clear in octet 6, octet 6a must follow and must be the last of the
    // group. Its value is kept in i1 and stored after the alternative has been selected.
    XSYMBOL(28, FIRSTSTATEMENT)
    YADVANCE(1);
    XSYMBOL(29, DECISION)
    if (xDecision(!(YV.i < YV.length))) {
      XSYMBOL(30, RETURN)
      YRETURN(false);
    }
    XSYMBOL(31, DECISION)
    if (xDecision(!yExt(YDATA.at(YV.i)))) {
      XSYMBOL(32, RETURN)
      YRETURN(false);
    }
    XSYMBOL(33, FIRSTSTATEMENT)
    ySetInteger("i1 := ", YV.i1, YDATA.at(YV.i) & yCode(cm71));
    XSYMBOL(34, FIRSTSTATEMENT)
    ySelectLayer2(YV.par, z_AppQ2931ss_1Z1_userspecifieduil2p);
    YPAROPT(L2.U.userSpecifiedUIL2P.value, xSrtR_SDL_Integer, YV.i1);
    XSYMBOL(35, FIRSTSTATEMENT)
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
  // The protocol must be stored before the jumps below, because the restriction checks at the end
  // of the group read it from the record and not from the octet.
  YPAR(S2.uIL2ProtocolId, ySrtR_z_AppQ2931ss_0L_uil2protocolid, YV.yAnswer);
  // The extension bit decides after each octet whether the group ends. It gives a group of one
  // octet (protocol), two (with the mode) or three (with the window size), and each form meets
  // again at yl_restriction2 with i on the next group.
  XSYMBOL(36, DECISION)
  if (xDecision(yExt(YDATA.at(YV.i)))) {
    XSYMBOL(37, FIRSTSTATEMENT)
    YADVANCE(1);
    goto yl_restriction2;
  }
  XSYMBOL(38, FIRSTSTATEMENT)
  YADVANCE(1);
  XSYMBOL(39, DECISION)
  if (xDecision(!(YV.i < YV.length))) {
    XSYMBOL(40, RETURN)
    YRETURN(false);
  }
  // The bits of octet 6a under this mask have to equal the empty pattern; another value there
  // refuses the element and is not ignored.
  XSYMBOL(41, DECISION)
  if (xDecision(!yHas(YDATA.at(YV.i), cm21, cemptyoctet))) {
    XSYMBOL(42, RETURN)
    YRETURN(false);
  }
  XSYMBOL(43, DECISION)
  YV.yAnswer = (yDecideField(UIL2PMode, YDATA.at(YV.i) & yCode(cm76)));
  if (YV.yAnswer < 0) {
    XSYMBOL(46, RETURN)
    YRETURN(false);
  }
  YANSWER(0, 44)
  YANSWER(1, 45)
  YPAROPT(S2.uIL2PMode, ySrtR_z_AppQ2931ss_0M_uil2pmode, YV.yAnswer);
  XSYMBOL(47, DECISION)
  if (xDecision(yExt(YDATA.at(YV.i)))) {
    XSYMBOL(48, FIRSTSTATEMENT)
    YADVANCE(1);
    goto yl_restriction2;
  }
  XSYMBOL(49, FIRSTSTATEMENT)
  YADVANCE(1);
  XSYMBOL(50, DECISION)
  if (xDecision(!(YV.i < YV.length))) {
    XSYMBOL(51, RETURN)
    YRETURN(false);
  }
  XSYMBOL(52, DECISION)
  if (xDecision(!yExt(YDATA.at(YV.i)))) {
    XSYMBOL(53, RETURN)
    YRETURN(false);
  }
  XSYMBOL(54, FIRSTSTATEMENT)
  ySetInteger("i1 := ", YV.i1, YDATA.at(YV.i) & yCode(cm71));
  // A window size of 0 is refused before it can be stored. The value is already in i1, so the
  // index may move on before the store below.
  XSYMBOL(55, DECISION)
  if (xDecision(YV.i1 < 1)) {
    XSYMBOL(56, RETURN)
    YRETURN(false);
  }
  XSYMBOL(57, FIRSTSTATEMENT)
  YADVANCE(1);
  XSYMBOL(58, FIRSTSTATEMENT)
  YPAROPT(S2.uIL2PWindowSize, ySrtR_z_AppQ2931ss_2F_uil2pwindowsize, YV.i1);
// Any octet 6a that is accepted sets the mode, so for these four protocols the only valid group is
// octet 6 alone with its extension bit set. The test is made here, once, for all three lengths of
// the group.
yl_restriction2:
  XLABEL(1, DECISION)
  // Basic mode ISO 1745, Q.921, T.71 and LAN LLC carry no mode or window.
  XSYMBOL(59, DECISION)
  if (xDecision(YV.par->S2.uIL2ProtocolId == z_AppQ2931ss_0L0_basicmodeiso1745 ||
                YV.par->S2.uIL2ProtocolId == z_AppQ2931ss_0L1_itutq921 ||
                YV.par->S2.uIL2ProtocolId == z_AppQ2931ss_0L4_itutt71 ||
                YV.par->S2.uIL2ProtocolId == z_AppQ2931ss_0L8_lanlogicallinkcontrol)) {
    XSYMBOL(60, DECISION)
    if (xDecision(YV.par->S2.uIL2PModePresent || YV.par->S2.uIL2PWindowSizePresent)) {
      XSYMBOL(61, RETURN)
      YRETURN(false);
    }
  }
// Control arrives from an element without a layer 2 group, from a user specified layer 2 protocol
// and from a standardized one that passed its checks. In each case i stands on the first octet not
// yet consumed.
yl_layer3:
  XLABEL(2, DECISION)
  XSYMBOL(62, DECISION)
  if (xDecision(YV.i >= YV.length)) goto yl_end;
  // The end of the element is tested first, so a missing layer 3 group is no error. If an octet is
  // left, it has to start a layer 3 group; a second layer 2 group is refused at this point.
  XSYMBOL(63, DECISION)
  if (xDecision(!yHas(YDATA.at(YV.i), cm76, clayer3id))) {
    XSYMBOL(64, RETURN)
    YRETURN(false);
  }
  XSYMBOL(65, DECISION)
  // User specified is tested first: ISO/IEC TR 9577 has the same code, so
  // no octet selects it.
  if (yDecideOctet(YDATA.at(YV.i) & yCode(cm51)) == yCode(cuserspecifieduil3pid)) {
    // The same three-way answer as for layer 2: -2 is user specified, -1 unknown, 0 or more a
    // standardized literal.
    YV.yAnswer = -2;
  } else {
    YV.yAnswer = yLiteralOf(UIL3ProtocolId, YDATA.at(YV.i) & yCode(cm51));
  }
  if (YV.yAnswer == -1) {
    XSYMBOL(79, RETURN)
    YRETURN(false);
  } else if (YV.yAnswer == z_AppQ2931ss_0Q5_isoiectr9577) {
    XSYMBOL(71, FIRSTSTATEMENT)
    ySelectLayer3(YV.par, z_AppQ2931ss_200_standardizeduil3p);
    YPAR(S3.uIL3ProtocolId, ySrtR_z_AppQ2931ss_0Q_uil3protocolid, YV.yAnswer);
    XSYMBOL(72, DECISION)
    if (xDecision(yExt(YDATA.at(YV.i)))) {
      XSYMBOL(73, FIRSTSTATEMENT)
      YADVANCE(1);
      goto yl_restriction3;
    }
    XSYMBOL(74, FIRSTSTATEMENT)
    YADVANCE(1);
    XSYMBOL(75, DECISION)
    if (!xDecision(YV.i < YV.length)) goto yl_restriction3;
    XSYMBOL(76, DECISION)
    if (xDecision(YV.i + 8 != YV.length)) {
      XSYMBOL(77, RETURN)
      YRETURN(false);
    }
    XSYMBOL(78, FIRSTSTATEMENT)
    yReleaseOctets(&YV.par->S3.additionalLayer3ProtocolInformation);
    YPAROPT(S3.additionalLayer3ProtocolInformation, xSrtR_SDL_Octet_String, YDATA.copy(YV.i, 8));
    XSTATEMENT_NEXT(78, 1)
    YADVANCE(8);
    goto yl_restriction3;
  } else if (YV.yAnswer == -2) {
    // User specified layer 3 protocol, with its information in octet 7a.
    XSYMBOL(80, DECISION)
    if (xDecision(yExt(YDATA.at(YV.i)))) {
      XSYMBOL(81, FIRSTSTATEMENT)
      ySelectLayer3(YV.par, z_AppQ2931ss_201_userspecifieduil3p);
      // The default record is copied over the selected alternative, as for layer 2, so that no
      // earlier value remains when octet 7a is absent.
      YV.par->L3.U.userSpecifiedUIL3P = YV.defUserSpecifiedUIL3P;
      yTracePar(&YV.par->L3, &ySrtR_z_AppQ2931ss_0V_userinformationlayer3protocol);
      XSYMBOL(82, FIRSTSTATEMENT)
      YADVANCE(1);
      // The jump goes to the end and not to yl_restriction3, whose checks read the standardized
      // alternative.
      goto yl_end;
    }
    XSYMBOL(83, FIRSTSTATEMENT)
    YADVANCE(1);
    XSYMBOL(84, DECISION)
    if (xDecision(!(YV.i < YV.length))) {
      XSYMBOL(85, RETURN)
      YRETURN(false);
    }
    XSYMBOL(86, DECISION)
    if (xDecision(!yExt(YDATA.at(YV.i)))) {
      XSYMBOL(87, RETURN)
      YRETURN(false);
    }
    XSYMBOL(88, FIRSTSTATEMENT)
    ySelectLayer3(YV.par, z_AppQ2931ss_201_userspecifieduil3p);
    // The value is stored straight from octet 7a, before the index moves on; layer 3 is the last
    // group, so the end test follows directly.
    YPAROPT(L3.U.userSpecifiedUIL3P.value, xSrtR_SDL_Integer, YDATA.at(YV.i) & yCode(cm71));
    XSYMBOL(89, FIRSTSTATEMENT)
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
  // The same chain as in layer 2, one octet longer: the group ends at the first octet with the
  // extension bit set, after the protocol, the mode, the default packet size or the window size.
  XSYMBOL(90, DECISION)
  if (xDecision(yExt(YDATA.at(YV.i)))) {
    XSYMBOL(91, FIRSTSTATEMENT)
    YADVANCE(1);
    goto yl_restriction3;
  }
  XSYMBOL(92, FIRSTSTATEMENT)
  YADVANCE(1);
  XSYMBOL(93, DECISION)
  if (xDecision(!(YV.i < YV.length))) {
    XSYMBOL(94, RETURN)
    YRETURN(false);
  }
  XSYMBOL(95, DECISION)
  YV.yAnswer = (yDecideField(UIL3PMode, YDATA.at(YV.i) & yCode(cm76)));
  if (YV.yAnswer < 0) {
    XSYMBOL(98, RETURN)
    YRETURN(false);
  }
  YANSWER(0, 96)
  YANSWER(1, 97)
  YPAROPT(S3.uIL3PMode, ySrtR_z_AppQ2931ss_0R_uil3pmode, YV.yAnswer);
  XSYMBOL(99, DECISION)
  if (xDecision(yExt(YDATA.at(YV.i)))) {
    XSYMBOL(100, FIRSTSTATEMENT)
    YADVANCE(1);
    goto yl_restriction3;
  }
  XSYMBOL(101, FIRSTSTATEMENT)
  YADVANCE(1);
  XSYMBOL(102, DECISION)
  if (xDecision(!(YV.i < YV.length))) {
    XSYMBOL(103, RETURN)
    YRETURN(false);
  }
  // The packet size is a code that stands for one of nine literals, so an unlisted code is an
  // error. The window size in the next octet is a plain number and is checked by range.
  XSYMBOL(104, DECISION)
  YV.yAnswer = (yDecideField(UIL3PDefaultPacketSize, YDATA.at(YV.i) & yCode(cm41)));
  if (YV.yAnswer < 0) {
    XSYMBOL(114, RETURN)
    YRETURN(false);
  }
  YANSWER(0, 105)
  YANSWER(1, 106)
  YANSWER(2, 107)
  YANSWER(3, 108)
  YANSWER(4, 109)
  YANSWER(5, 110)
  YANSWER(6, 111)
  YANSWER(7, 112)
  YANSWER(8, 113)
  YPAROPT(S3.uIL3PDefaultPacketSize, ySrtR_z_AppQ2931ss_0S_uil3pdefaultpacketsize, YV.yAnswer);
  XSYMBOL(115, DECISION)
  if (xDecision(yExt(YDATA.at(YV.i)))) {
    XSYMBOL(116, FIRSTSTATEMENT)
    YADVANCE(1);
    goto yl_restriction3;
  }
  XSYMBOL(117, FIRSTSTATEMENT)
  YADVANCE(1);
  XSYMBOL(118, DECISION)
  if (xDecision(!(YV.i < YV.length))) {
    XSYMBOL(119, RETURN)
    YRETURN(false);
  }
  // Octet 7c is the last octet the group can have, so a clear extension bit, which would announce
  // another, is a content error.
  XSYMBOL(120, DECISION)
  if (xDecision(!yExt(YDATA.at(YV.i)))) {
    XSYMBOL(121, RETURN)
    YRETURN(false);
  }
  XSYMBOL(122, FIRSTSTATEMENT)
  ySetInteger("i1 := ", YV.i1, YDATA.at(YV.i) & yCode(cm71));
  // As for layer 2, 0 is not a window size and is refused before the store.
  XSYMBOL(123, DECISION)
  if (xDecision(YV.i1 < 1)) {
    XSYMBOL(124, RETURN)
    YRETURN(false);
  }
  XSYMBOL(125, FIRSTSTATEMENT)
  YADVANCE(1);
  XSYMBOL(126, FIRSTSTATEMENT)
  YPAROPT(S3.uIL3PPacketWindowSize, ySrtR_z_AppQ2931ss_2G_uil3ppacketwindowsize, YV.i1);
// Octet 7a always sets the mode if it is accepted, so these two protocols pass only with a group
// of one octet. The three present flags are spread over two decisions, and the goto lets both use
// the one error return.
yl_restriction3:
  XLABEL(3, DECISION)
  // ISO/IEC 8473 and T.70 carry no mode, packet size or window.
  XSYMBOL(127, DECISION)
  if (xDecision(YV.par->S3.uIL3ProtocolId == z_AppQ2931ss_0Q3_isoiec8473 ||
                YV.par->S3.uIL3ProtocolId == z_AppQ2931ss_0Q4_itutt70minimumnetworklayer)) {
    XSYMBOL(128, DECISION)
    if (xDecision(YV.par->S3.uIL3PModePresent || YV.par->S3.uIL3PPacketWindowSizePresent)) {
      goto yl_restricted3;
    }
    XSYMBOL(129, DECISION)
    if (xDecision(YV.par->S3.uIL3PDefaultPacketSizePresent)) {
    yl_restricted3:
      XSYMBOL(130, RETURN)
      YRETURN(false);
    }
  }
// Success means that the groups used up the element exactly. Octets after the layer 3 group fail
// here, and so does a layer 2 group placed after it, since control never goes back to the layer 2
// part.
yl_end:
  XLABEL(4, DECISION)
  XSYMBOL(131, DECISION)
  if (xDecision(YV.i == YV.length)) {
    XSYMBOL(132, RETURN)
    YRETURN(true);
  }
  XSYMBOL(133, RETURN)
  YRETURN(false);
  YPRD_END
}
#undef L2
#undef L3
#undef S2
#undef S3

// ---------------------------------------------------------------------------
// Party numbers: type of number and numbering plan in octet 5, for the
// calling party presentation and screening in octet 5a, then the digits.

// Whether the numbering plan has the number in digits (one character per
// octet with bit 8 at 0, up to the end test); otherwise its octets are an
// NSAP address.
#define YNUMBER_IN_DIGITS                                                          \
  (YV.par->numberingPlanIdentification == z_AppQ2931ss_100_unknownnumberingplan || \
   YV.par->numberingPlanIdentification == z_AppQ2931ss_101_isdnnumberingplane164)

YPRD_FUNCTION(z_Q2931ssTypes_0042N1512_calledpartynumberiedecode) {
  YPRD_BEGIN(yCalledNumberFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_12_calledpartynumber);
  XSYMBOL(2, DECISION)
  if (xDecision(YSHORT)) {
    XSYMBOL(3, RETURN)
    YRETURN(false);
  }
  XSYMBOL(4, FIRSTSTATEMENT)
  YLENGTH_TO_END();
  // The called party number has no octet 5a, so the extension bit of octet 5 must be set. The
  // calling party number below uses the same bit to tell whether octet 5a follows.
  XSYMBOL(5, DECISION)
  if (xDecision(!yExt(YDATA.at(YV.i)))) {
    XSYMBOL(6, RETURN)
    YRETURN(false);
  }
  XSYMBOL(7, DECISION)
  YV.yAnswer = (yDecideField(TypeOfNumber, YDATA.at(YV.i) & yCode(cm75)));
  if (YV.yAnswer < 0) {
    XSYMBOL(14, RETURN)
    YRETURN(false);
  }
  YANSWER(0, 8)
  YANSWER(1, 9)
  YANSWER(2, 10)
  YANSWER(3, 11)
  YANSWER(4, 12)
  YANSWER(5, 13)
  YPAR(typeOfNumber, ySrtR_z_AppQ2931ss_0Z_typeofnumber, YV.yAnswer);
  // Type and plan are both taken from octet 5, so the index moves on only after this second
  // decision.
  XSYMBOL(15, DECISION)
  YV.yAnswer = (yDecideField(NumberingPlanIdentification, YDATA.at(YV.i) & yCode(cm41)));
  if (YV.yAnswer < 0) {
    XSYMBOL(19, RETURN)
    YRETURN(false);
  }
  YANSWER(0, 16)
  YANSWER(1, 17)
  YANSWER(2, 18)
  YPAR(numberingPlanIdentification, ySrtR_z_AppQ2931ss_10_numberingplanidentification, YV.yAnswer);
  XSYMBOL(20, FIRSTSTATEMENT)
  YADVANCE(1);
  // YNUMBER_IN_DIGITS reads the plan from the working record, so the plan has to be stored before
  // this test.
  XSYMBOL(21, DECISION)
  if (xDecision(YNUMBER_IN_DIGITS)) {
    // The contents are made an empty digit string before the loop. If octet 5 is the whole
    // element, the loop does not run and the result is a valid number with no digits.
    XSYMBOL(22, FIRSTSTATEMENT)
    yNumberDigits(&YV.par->contents);
  yl_digits:
    XLABEL(1, DECISION)
    XSYMBOL(23, DECISION)
    if (xDecision(YV.i < YV.length)) {
      // A digit octet with the extension bit set is refused, not masked, although yAppendCharacter
      // would drop the bit.
      XSYMBOL(24, DECISION)
      if (xDecision(yExt(YDATA.at(YV.i)))) {
        XSYMBOL(25, RETURN)
        YRETURN(false);
      }
      XSYMBOL(26, FIRSTSTATEMENT)
      yAppendCharacter(&YV.par->contents.U.numberDigits, YDATA.at(YV.i));
      yTracePar(&YV.par->contents, &ySrtR_z_AppQ2931ss_11_partynumbercontents);
      XSYMBOL(27, FIRSTSTATEMENT)
      YADVANCE(1);
      goto yl_digits;
    }
    goto yl_end;
  }
  // All octets after octet 5 are taken in one piece, length - i of them, without a look at their
  // extension bits, since an address octet may have any value.
  XSYMBOL(28, FIRSTSTATEMENT)
  yNSAPOctets(&YV.par->contents, YDATA.copy(YV.i, YV.length - YV.i));
  // The copy does not move the index, so it is set to the end by hand; the test below would
  // otherwise refuse every NSAP address that has octets.
  XSYMBOL(29, FIRSTSTATEMENT)
  ySetInteger("i := ", YV.i, YV.length);
yl_end:
  XSYMBOL(30, DECISION)
  if (xDecision(YV.i == YV.length)) {
    XSYMBOL(31, RETURN)
    YRETURN(true);
  }
  XSYMBOL(32, RETURN)
  YRETURN(false);
  YPRD_END
}

YPRD_FUNCTION(z_Q2931ssTypes_0042N1514_callingpartynumberiedecode) {
  YPRD_BEGIN(yCallingNumberFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_18_callingpartynumber);
  // The limit counts octet 5 too, and octet 5a where it is present: 21 octets leave 20 for the
  // number, or 19 with octet 5a.
  XSYMBOL(2, DECISION)
  if (xDecision(YV.length > 21 || YSHORT)) {
    XSYMBOL(3, RETURN)
    YRETURN(false);
  }
  XSYMBOL(4, FIRSTSTATEMENT)
  YLENGTH_TO_END();
  XSYMBOL(5, DECISION)
  YV.yAnswer = (yDecideField(TypeOfNumber, YDATA.at(YV.i) & yCode(cm75)));
  if (YV.yAnswer < 0) {
    XSYMBOL(12, RETURN)
    YRETURN(false);
  }
  YANSWER(0, 6)
  YANSWER(1, 7)
  YANSWER(2, 8)
  YANSWER(3, 9)
  YANSWER(4, 10)
  YANSWER(5, 11)
  YPAR(typeOfNumber, ySrtR_z_AppQ2931ss_0Z_typeofnumber, YV.yAnswer);
  XSYMBOL(13, DECISION)
  YV.yAnswer = (yDecideField(NumberingPlanIdentification, YDATA.at(YV.i) & yCode(cm41)));
  if (YV.yAnswer < 0) {
    XSYMBOL(17, RETURN)
    YRETURN(false);
  }
  YANSWER(0, 14)
  YANSWER(1, 15)
  YANSWER(2, 16)
  YPAR(numberingPlanIdentification, ySrtR_z_AppQ2931ss_10_numberingplanidentification, YV.yAnswer);
  // A set extension bit means that octet 5a is absent: the presentation fields are left alone and
  // the next octet already belongs to the number. Both branches leave i on the first octet of the
  // number.
  XSYMBOL(18, DECISION)
  if (xDecision(yExt(YDATA.at(YV.i)))) {
    XSYMBOL(19, FIRSTSTATEMENT)
    YADVANCE(1);
  } else {
    XSYMBOL(20, FIRSTSTATEMENT)
    YADVANCE(1);
    XSYMBOL(21, DECISION)
    if (xDecision(YV.i >= YV.length)) {
      XSYMBOL(22, RETURN)
      YRETURN(true);
    }
    XSYMBOL(23, DECISION)
    if (xDecision(!yExt(YDATA.at(YV.i)))) {
      XSYMBOL(24, RETURN)
      YRETURN(false);
    }
    XSYMBOL(25, DECISION)
    YV.yAnswer = (yDecideField(PresentationIndicator, YDATA.at(YV.i) & yCode(cm76)));
    if (YV.yAnswer < 0) {
      XSYMBOL(29, RETURN)
      YRETURN(false);
    }
    YANSWER(0, 26)
    YANSWER(1, 27)
    YANSWER(2, 28)
    YV.par->presentationScreeningPresent = SDL_True;
    // Presentation and screening indicators are parts of one optional record, so its present flag
    // is set by hand and the parts are stored with YPAR. Both come from octet 5a, and an error in
    // the second refuses the element even though the first is already stored.
    YPAR(presentationScreening.presentationIndicator, ySrtR_z_AppQ2931ss_15_presentationindicator,
         YV.yAnswer);
    XSYMBOL(30, DECISION)
    YV.yAnswer = (yDecideField(ScreeningIndicator, YDATA.at(YV.i) & yCode(cm21)));
    if (YV.yAnswer < 0) {
      XSYMBOL(35, RETURN)
      YRETURN(false);
    }
    YANSWER(0, 31)
    YANSWER(1, 32)
    YANSWER(2, 33)
    YANSWER(3, 34)
    YV.par->presentationScreeningPresent = SDL_True;
    YPAR(presentationScreening.screeningIndicator, ySrtR_z_AppQ2931ss_16_screeningindicator,
         YV.yAnswer);
    XSYMBOL(36, FIRSTSTATEMENT)
    YADVANCE(1);
  }
  // From here on the number is decoded as for the called party: the plan stored above chooses
  // between the digit loop and one copy of the remaining octets.
  XSYMBOL(37, DECISION)
  if (xDecision(YNUMBER_IN_DIGITS)) {
    XSYMBOL(38, FIRSTSTATEMENT)
    yNumberDigits(&YV.par->contents);
  yl_digits:
    XLABEL(1, DECISION)
    XSYMBOL(39, DECISION)
    if (xDecision(YV.i < YV.length)) {
      XSYMBOL(40, DECISION)
      if (xDecision(yExt(YDATA.at(YV.i)))) {
        XSYMBOL(41, RETURN)
        YRETURN(false);
      }
      XSYMBOL(42, FIRSTSTATEMENT)
      yAppendCharacter(&YV.par->contents.U.numberDigits, YDATA.at(YV.i));
      yTracePar(&YV.par->contents, &ySrtR_z_AppQ2931ss_11_partynumbercontents);
      XSYMBOL(43, FIRSTSTATEMENT)
      YADVANCE(1);
      goto yl_digits;
    }
    goto yl_end;
  }
  XSYMBOL(47, FIRSTSTATEMENT)
  yNSAPOctets(&YV.par->contents, YDATA.copy(YV.i, YV.length - YV.i));
  // This is the second statement of symbol 47, so it is announced as such and has no number of its
  // own; the called party decoder gives the same step the separate symbol 29.
  XSTATEMENT_NEXT(47, 1)
  ySetInteger("i := ", YV.i, YV.length);
yl_end:
  XSYMBOL(44, DECISION)
  if (xDecision(YV.i == YV.length)) {
    XSYMBOL(45, RETURN)
    YRETURN(true);
  }
  XSYMBOL(46, RETURN)
  YRETURN(false);
  YPRD_END
}
#undef YNUMBER_IN_DIGITS

// ---------------------------------------------------------------------------
// Subaddresses: type of subaddress and odd/even indicator in octet 5, then
// up to 20 octets of information, kept as they stand. Both elements have
// the same fields.

// The body both subaddress decoders share, in the frame F of the one that
// runs, with Sort the sort of its working record.
template <class F>
int ySubaddressBody(xPrsNode VarP, xPrdNode Frame, xSortIdNode Sort) {
  // Both working records name their fields alike, so one body compiles for either frame type F.
  // The frame type and the sort passed in must belong to the same element, because the sort is
  // what yStartDecoder is given to describe the record.
  YPRD_BEGIN(F)
  yStartDecoder(yPrdVarP, Sort);
  // One octet for type and indicator plus 20 octets of information make 21.
  XSYMBOL(1, DECISION)
  if (xDecision(YV.length > 21 || YSHORT)) {
    XSYMBOL(2, RETURN)
    YRETURN(false);
  }
  XSYMBOL(3, FIRSTSTATEMENT)
  YLENGTH_TO_END();
  XSYMBOL(4, DECISION)
  if (xDecision(!yExt(YDATA.at(YV.i)))) {
    XSYMBOL(5, RETURN)
    YRETURN(false);
  }
  XSYMBOL(6, DECISION)
  YV.yAnswer = (yDecideField(TypeOfSubaddress, YDATA.at(YV.i) & yCode(cm75)));
  if (YV.yAnswer < 0) {
    XSYMBOL(10, RETURN)
    YRETURN(false);
  }
  YANSWER(0, 7)
  YANSWER(1, 8)
  YANSWER(2, 9)
  YPAR(typeOfSubAddress, ySrtR_z_AppQ2931ss_13_typeofsubaddress, YV.yAnswer);
  // The indicator is read from the same octet as the type, under its own mask. It is stored as
  // given and not compared with the information that follows.
  XSYMBOL(11, DECISION)
  YV.yAnswer = yDecideField(OddEvenIndicator, YDATA.at(YV.i) & yCode(cm44));
  if (YV.yAnswer < 0) {
    XSYMBOL(14, RETURN)
    YRETURN(false);
  }
  // The answers are listed in the order of their symbols, so 1 with symbol 12 comes before 0 with
  // symbol 13. The order has no bearing on the value stored, which is the answer itself.
  YANSWER(1, 12)
  YANSWER(0, 13)
  YPAR(oddEvenIndicator, ySrtR_z_AppQ2931ss_2I_oddevenindicator, YV.yAnswer);
  XSYMBOL(15, FIRSTSTATEMENT)
  YADVANCE(1);
  // The field owns its octets, so what it held is released before the new copy takes its place.
  // The copy has length - i octets, which is none if the element ends after octet 5.
  XSYMBOL(16, FIRSTSTATEMENT)
  yReleaseOctets(&YV.par->subAddressInformation);
  YPAR(subAddressInformation, xSrtR_SDL_Octet_String, YDATA.copy(YV.i, YV.length - YV.i));
  // The copy leaves the index where it was, so it is moved to the end here for the test that
  // follows.
  XSTATEMENT_NEXT(16, 1)
  ySetInteger("i := ", YV.i, YV.length);
  XSYMBOL(17, DECISION)
  if (xDecision(YV.i == YV.length)) {
    XSYMBOL(18, RETURN)
    YRETURN(true);
  }
  XSYMBOL(19, RETURN)
  YRETURN(false);
  YPRD_END
}
// The two subaddress decoders differ only in the frame type and the sort they pass on; a change to
// the decoding belongs in the shared body and then applies to both.
YPRD_FUNCTION(z_Q2931ssTypes_0042N1513_calledpartysubaddressiedecode) {
  return ySubaddressBody<yCalledSubaddressFrame>(VarP, Frame,
                                                 &ySrtR_z_AppQ2931ss_14_calledpartysubaddress);
}
YPRD_FUNCTION(z_Q2931ssTypes_0042N1515_callingpartysubaddressiedecode) {
  return ySubaddressBody<yCallingSubaddressFrame>(VarP, Frame,
                                                  &ySrtR_z_AppQ2931ss_19_callingpartysubaddress);
}

// ---------------------------------------------------------------------------
// Transit network selection: type and plan in octet 5, then the network
// identification, one character per octet with bit 8 at 0.

YPRD_FUNCTION(z_Q2931ssTypes_0042N151F_transitnetworkselectioniedecode) {
  YPRD_BEGIN(yTransitFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_1Q_transitnetworkselection);
  XSYMBOL(2, DECISION)
  if (xDecision(YSHORT)) {
    XSYMBOL(3, RETURN)
    YRETURN(false);
  }
  XSYMBOL(4, FIRSTSTATEMENT)
  YLENGTH_TO_END();
  // As in the called party number, no octet 5a exists, so a clear extension bit in octet 5 is a
  // content error.
  XSYMBOL(5, DECISION)
  if (xDecision(!yExt(YDATA.at(YV.i)))) {
    XSYMBOL(6, RETURN)
    YRETURN(false);
  }
  XSYMBOL(7, DECISION)
  YV.yAnswer = (yDecideField(TypeOfNetwork, YDATA.at(YV.i) & yCode(cm75)));
  if (YV.yAnswer < 0) {
    XSYMBOL(11, RETURN)
    YRETURN(false);
  }
  YANSWER(0, 8)
  YANSWER(1, 9)
  YANSWER(2, 10)
  YPAR(typeOfNetwork, ySrtR_z_AppQ2931ss_1O_typeofnetwork, YV.yAnswer);
  // Type and plan share octet 5; the index moves on after both are stored, together with the reset
  // of the identification.
  XSYMBOL(12, DECISION)
  YV.yAnswer = (yDecideField(NetworkIdentificationPlan, YDATA.at(YV.i) & yCode(cm41)));
  if (YV.yAnswer < 0) {
    XSYMBOL(16, RETURN)
    YRETURN(false);
  }
  YANSWER(0, 13)
  YANSWER(1, 14)
  YANSWER(2, 15)
  YPAR(networkIdentificationPlan, ySrtR_z_AppQ2931ss_1P_networkidentificationplan, YV.yAnswer);
  // The identification must be empty before the loop, because yAppendCharacter adds to what is
  // there and would otherwise extend an earlier value. It also gives an empty identification when
  // no octet follows octet 5.
  XSYMBOL(17, FIRSTSTATEMENT)
  xAss_SDL_Charstring(&YV.par->networkIdentification, nullptr, 0);
  yTracePar(&YV.par->networkIdentification, &ySrtR_z_AppQ2931ss_2S_networkidentification);
  XSTATEMENT_NEXT(17, 1)
  YADVANCE(1);
// One character is taken per pass, and an octet with the extension bit set ends the decoding with
// an error. The index moves by one each time, so the loop stops exactly at length, and NUL octets
// are counted although they add no character.
yl_loop:
  XLABEL(1, DECISION)
  XSYMBOL(18, DECISION)
  if (xDecision(YV.i < YV.length)) {
    XSYMBOL(19, DECISION)
    if (xDecision(yExt(YDATA.at(YV.i)))) {
      XSYMBOL(20, RETURN)
      YRETURN(false);
    }
    XSYMBOL(21, FIRSTSTATEMENT)
    yAppendCharacter(&YV.par->networkIdentification, YDATA.at(YV.i));
    yTracePar(&YV.par->networkIdentification, &ySrtR_z_AppQ2931ss_2S_networkidentification);
    XSYMBOL(22, FIRSTSTATEMENT)
    YADVANCE(1);
    goto yl_loop;
  }
  XSYMBOL(23, DECISION)
  if (xDecision(YV.i == YV.length)) {
    XSYMBOL(24, RETURN)
    YRETURN(true);
  }
  XSYMBOL(25, RETURN)
  YRETURN(false);
  YPRD_END
}
