// The element decoders of the short and fixed-layout elements: sending
// complete, repeat indicator and the shifts, notification and restart
// indicator, facility, high layer information, call and endpoint state,
// cause, connection identifier and endpoint reference, OAM traffic
// descriptor, QoS parameter and end-to-end transit delay.
//
// Every body follows the frame of the family: the first test (a bound on
// the content length, or the message ending before the contents), the end
// index, then the contents from the front, each read through the frame's
// view, which ends at the element's end.
#include "q2931/packages/q2931decodeframe.h"

using enum xQ2931CodePoint;
using enum xQ2931Field;

namespace {

// Each typedef names the frame of one decoder, and its template argument is the type of the record
// that YV.par points to. The descriptors in q2931decodetable.cpp have to name the same frame type
// for the same body, because the places of data, i, length and par in the frame are described from
// it.
typedef yVDef_xdPlainDecoder<z_AppQ2931ss_2H_broadbandsendingcomplete> ySendingCompleteFrame;
// With void there is no record to fill. The repeat indicator and the shifts use this frame, and
// their bodies never touch YV.par.
typedef yVDef_xdPlainDecoder<void> yNoParFrame;
typedef yVDef_xdPlainDecoder<z_AppQ2931ss_2Q_notificationindicator> yNotificationFrame;
typedef yVDef_xdPlainDecoder<z_AppQ2931ss_1N_restartindicator> yRestartFrame;
typedef yVDef_xdPlainDecoder<z_AppQ2931ss_2T_gfpdata> yFacilityFrame;
typedef yVDef_xdPlainDecoder<z_AppQ2931ss_0K_broadbandhighlayerinformation> yHighLayerFrame;
typedef yVDef_xdPlainDecoder<z_AppQ2931ss_0Y_callstate> yCallStateFrame;
typedef yVDef_xdPlainDecoder<z_AppQ2931ss_1G_endpointstate> yEndpointStateFrame;
typedef yVDef_xdPlainDecoder<z_AppQ2931ss_1A_cause> yCauseFrame;
typedef yVDef_xdPlainDecoder<z_AppQ2931ss_1E_connectionidentifier> yConnectionFrame;
typedef yVDef_xdPlainDecoder<z_AppQ2931ss_1F_endpointreference> yEndpointReferenceFrame;
typedef yVDef_xdPlainDecoder<z_AppQ2931ss_1M_oamtrafficdescriptor> yOAMFrame;
typedef yVDef_xdPlainDecoder<z_AppQ2931ss_2R_qualityofserviceparameter> yQoSFrame;
typedef yVDef_xdPlainDecoder<z_AppQ2931ss_1H_endtoendtransitdelay> yTransitDelayFrame;

} // namespace

// ---------------------------------------------------------------------------
// Broadband sending complete: octet 5 has the bits of 0xA1.

YPRD_FUNCTION(z_Q2931ssTypes_0042N1510_broadbandsendingcompleteiedecode) {
  // The start call below gets no sort, unlike that of most decoders here, because the record is
  // set by an assignment of its own at symbol 1.
  YPRD_BEGIN(ySendingCompleteFrame)
  yStartDecoder(yPrdVarP, nullptr);
  // The record gets its single value before the first test, so it is 0 on refusal as well. The
  // verdict tells the two cases apart, not the record.
  XSYMBOL(1, FIRSTSTATEMENT)
  *YV.par = 0;
  yTraceWholePar(YV.par, &ySrtR_z_AppQ2931ss_2H_broadbandsendingcomplete);
  // At this point YV.length still counts the content octets, so the comparison with 1 has to come
  // before YLENGTH_TO_END, which turns the same variable into an index.
  XSYMBOL(2, DECISION)
  if (xDecision(YV.length > 1 || YSHORT)) {
    XSYMBOL(3, RETURN)
    YRETURN(false);
  }
  // From here on YV.length is the index just behind the element. With contents starting at index 9
  // and a length of 1 it becomes 10, and the number of octets left is YV.length - YV.i.
  XSYMBOL(4, FIRSTSTATEMENT)
  YLENGTH_TO_END();
  // Two conditions on the same octet: the extension bit, then the indication bits, with the same
  // constant given as mask and as wanted value.
  XSYMBOL(5, DECISION)
  if (xDecision(!yExt(YDATA.at(YV.i)) || !yHas(YDATA.at(YV.i), cbroadbandsendingcompleteindication,
                                               cbroadbandsendingcompleteindication))) {
    XSYMBOL(6, RETURN)
    YRETURN(false);
  }
  XSYMBOL(7, FIRSTSTATEMENT)
  YADVANCE(1);
  // The bound at symbol 2 lets a length of 0 through, and this comparison stops it: the end index
  // then equals the start, i has moved one beyond it, and the verdict is false. With a length of 1
  // both are equal.
  XSYMBOL(8, DECISION)
  if (xDecision(YV.i == YV.length)) {
    XSYMBOL(9, RETURN)
    YRETURN(true);
  }
  XSYMBOL(10, RETURN)
  YRETURN(false);
  YPRD_END
}

// ---------------------------------------------------------------------------
// Broadband repeat indicator: the bits of 0x82; the shifts: extension bit 1
// and codeset 0. Only the verdict counts.

YPRD_FUNCTION(z_Q2931ssTypes_0042N151G_broadbandrepeatindicatoriedecode) {
  YPRD_BEGIN(yNoParFrame)
  yStartDecoder(yPrdVarP, nullptr);
  // The length must be exactly 1, so no end test is needed after the octet has been read.
  XSYMBOL(1, DECISION)
  if (xDecision(YV.length != 1 || YSHORT)) {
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
  // The extension bit was settled at symbol 4, so only the bits of the prioritized list constant
  // decide between true and false here.
  XSYMBOL(6, DECISION)
  if (xDecision(yHas(YDATA.at(YV.i), cprioritizedlist, cprioritizedlist))) {
    XSYMBOL(7, RETURN)
    YRETURN(true);
  }
  XSYMBOL(8, RETURN)
  YRETURN(false);
  YPRD_END
}

// The two shift decoders differ in nothing but their names: one body.
int yShiftBody(xPrsNode VarP, xPrdNode Frame) {
  // The body runs on the VarP and Frame handed in by either wrapper. It does not know which shift
  // it is decoding; that difference is kept in the dispatch table, whose two shift rows carry
  // different shift codes.
  YPRD_BEGIN(yNoParFrame)
  yStartDecoder(yPrdVarP, nullptr);
  XSYMBOL(1, DECISION)
  if (xDecision(YV.length != 1 || YSHORT)) {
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
  // Bits 3 to 1 hold the codeset. An octet 0x80 leaves 0 after the mask and gives true, while 0x85
  // leaves 5 and gives false, although its extension bit is set.
  XSYMBOL(6, DECISION)
  if (yDecideOctet(YDATA.at(YV.i) & yCode(cm31)) == yCode(cemptyoctet)) {
    XSYMBOL(7, RETURN)
    YRETURN(true);
  }
  XSYMBOL(8, RETURN)
  YRETURN(false);
  YPRD_END
}
// The descriptor macro uses one name for both the descriptor and the body function, so each shift
// needs a function under its own name even though the work is shared.
YPRD_FUNCTION(z_Q2931ssTypes_0042N151H_broadbandnonlockingshiftiedecode) {
  return yShiftBody(VarP, Frame);
}
YPRD_FUNCTION(z_Q2931ssTypes_0042N151I_broadbandlockingshiftiedecode) {
  return yShiftBody(VarP, Frame);
}

// ---------------------------------------------------------------------------
// Notification indicator: one or two octets, kept as they stand.

YPRD_FUNCTION(z_Q2931ssTypes_0042N151B_notificationindicatoriedecode) {
  YPRD_BEGIN(yNotificationFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_2Q_notificationindicator);
  // This is an upper bound only. The contents are not interpreted, so no value of an octet can
  // cause a refusal.
  XSYMBOL(1, DECISION)
  if (xDecision(YV.length > 2 || YSHORT)) {
    XSYMBOL(2, RETURN)
    YRETURN(false);
  }
  XSYMBOL(3, FIRSTSTATEMENT)
  YLENGTH_TO_END();
  // The release comes before the assignment, since the record's old octet string would otherwise
  // be overwritten while it still held its octets. The copy takes end minus i octets, which is 2
  // for a content of two octets.
  XSYMBOL(4, FIRSTSTATEMENT)
  yReleaseOctets(YV.par);
  *YV.par = YDATA.copy(YV.i, YV.length - YV.i);
  // The trace follows the assignment so that it reports the new value.
  yTraceWholePar(YV.par, &ySrtR_z_AppQ2931ss_2Q_notificationindicator);
  XSYMBOL(5, RETURN)
  YRETURN(true);
  YPRD_END
}

// ---------------------------------------------------------------------------
// Restart indicator: the class in bits 3-1.

YPRD_FUNCTION(z_Q2931ssTypes_0042N151E_restartindicatoriedecode) {
  YPRD_BEGIN(yRestartFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_1N_restartindicator);
  // One octet exactly: the class is the whole content, and nothing after it has to be checked.
  XSYMBOL(1, DECISION)
  if (xDecision(YV.length != 1 || YSHORT)) {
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
  // The decision compares the masked bits with the known classes and gives the position of the
  // match, or a negative number when none fits. Bits 7 to 4 are masked off; bit 8 was tested at
  // symbol 4.
  XSYMBOL(6, DECISION)
  YV.yAnswer = (yDecideField(RestartIndicator, YDATA.at(YV.i) & yCode(cm31)));
  // The refusal stands first in the text but is symbol 10, because 7 to 9 belong to the three
  // answers below. Symbol numbers therefore do not follow the order of the lines, and the symbol
  // table is drawn from them.
  if (YV.yAnswer < 0) {
    XSYMBOL(10, RETURN)
    YRETURN(false);
  }
  // Each pair ties an answer to its symbol. The record receives the answer's position 0, 1 or 2,
  // not the bits from the wire, so reordering the answers would change the stored values.
  YANSWER(0, 7)
  YANSWER(1, 8)
  YANSWER(2, 9)
  *YV.par = YV.yAnswer;
  yTraceWholePar(YV.par, &ySrtR_z_AppQ2931ss_1N_restartindicator);
  XSYMBOL(11, RETURN)
  YRETURN(true);
  YPRD_END
}

// ---------------------------------------------------------------------------
// Facility: the remote operations profile in octet 5, the components after
// it taken whole. A facility that holds only its profile octet gives the
// empty octet string.

YPRD_FUNCTION(z_Q2931ssTypes_0042N151J_facilityiedecode) {
  YPRD_BEGIN(yFacilityFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_2T_gfpdata);
  // No upper bound is set on the length here, in contrast to the other decoders in these sources:
  // the components may be as long as the element.
  XSYMBOL(1, DECISION)
  if (xDecision(YSHORT)) {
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
  // The mask keeps bits 5 to 1, and a profile other than remote operations is refused before the
  // record's old octets are released.
  XSYMBOL(6, DECISION)
  if (yDecideOctet(YDATA.at(YV.i) & yCode(cm51)) != yCode(cremoteoperationsprotocol)) {
    XSYMBOL(7, RETURN)
    YRETURN(false);
  }
  // The copy starts one octet behind the profile and is one shorter than the contents. With
  // contents at index 9 and an end index of 14, it takes the 4 octets from index 10.
  XSYMBOL(8, FIRSTSTATEMENT)
  yReleaseOctets(YV.par);
  *YV.par = YDATA.copy(YV.i + 1, YV.length - YV.i - 1);
  yTraceWholePar(YV.par, &ySrtR_z_AppQ2931ss_2T_gfpdata);
  XSYMBOL(9, RETURN)
  YRETURN(true);
  YPRD_END
}

// ---------------------------------------------------------------------------
// Broadband high layer information: the type in octet 5, at most six octets
// of information after it, present even when there are none.

YPRD_FUNCTION(z_Q2931ssTypes_0042N150Y_broadbandhighlayerinformationiedecode) {
  YPRD_BEGIN(yHighLayerFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_0K_broadbandhighlayerinformation);
  // The bound of 7 is the type octet plus six octets of information.
  XSYMBOL(1, DECISION)
  if (xDecision(YV.length > 7 || YSHORT)) {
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
  // The mask takes off the extension bit, and the remaining seven bits must match one of four
  // types. An unknown type ends the decoding before any information octet is read.
  XSYMBOL(6, DECISION)
  YV.yAnswer = (yDecideField(HighLayerInformationType, YDATA.at(YV.i) & yCode(cm71)));
  if (YV.yAnswer < 0) {
    XSYMBOL(11, RETURN)
    YRETURN(false);
  }
  YANSWER(0, 7)
  YANSWER(1, 8)
  YANSWER(2, 9)
  YANSWER(3, 10)
  YPAR(highLayerInformationType, ySrtR_z_AppQ2931ss_0J_highlayerinformationtype, YV.yAnswer);
  // i must move past the type octet before the copy, because both the start and the count of the
  // copy are taken from it.
  XSYMBOL(12, FIRSTSTATEMENT)
  YADVANCE(1);
  // The type is already in the record here. The old information is released before the new copy
  // takes its place; a length of 7 gives 6 octets and a length of 1 gives none, with the field
  // still set.
  XSYMBOL(13, FIRSTSTATEMENT)
  yReleaseOctets(&YV.par->highLayerInformation);
  YPAROPT(highLayerInformation, ySrtR_z_AppQ2931ss_2E_highlayerinformation,
          YDATA.copy(YV.i, YV.length - YV.i));
  XSYMBOL(14, RETURN)
  YRETURN(true);
  YPRD_END
}

// ---------------------------------------------------------------------------
// Call state and endpoint state: the whole octet from a table.

YPRD_FUNCTION(z_Q2931ssTypes_0042N1511_callstateiedecode) {
  YPRD_BEGIN(yCallStateFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_0Y_callstate);
  XSYMBOL(1, DECISION)
  if (xDecision(YV.length > 1 || YSHORT)) {
    XSYMBOL(2, RETURN)
    YRETURN(false);
  }
  XSYMBOL(3, FIRSTSTATEMENT)
  YLENGTH_TO_END();
  // The octet goes into the decision unmasked, so a value outside the fifteen known states is
  // refused, also when just its upper bits differ.
  XSYMBOL(4, DECISION)
  YV.yAnswer = (yDecideField(CallState, YDATA.at(YV.i)));
  if (YV.yAnswer < 0) {
    XSYMBOL(20, RETURN)
    YRETURN(false);
  }
  // The stored state is the position of the answer, 0 to 14, and not the state's code in the
  // octet. The symbols run from 5 to 19, which is the position plus 5.
  YANSWER(0, 5)
  YANSWER(1, 6)
  YANSWER(2, 7)
  YANSWER(3, 8)
  YANSWER(4, 9)
  YANSWER(5, 10)
  YANSWER(6, 11)
  YANSWER(7, 12)
  YANSWER(8, 13)
  YANSWER(9, 14)
  YANSWER(10, 15)
  YANSWER(11, 16)
  YANSWER(12, 17)
  YANSWER(13, 18)
  YANSWER(14, 19)
  *YV.par = YV.yAnswer;
  yTraceWholePar(YV.par, &ySrtR_z_AppQ2931ss_0Y_callstate);
  XSYMBOL(21, FIRSTSTATEMENT)
  YADVANCE(1);
  // The record has been written by now, yet the verdict can still be false when the end index does
  // not lie right behind the octet. A caller has to go by the verdict.
  XSYMBOL(22, DECISION)
  if (xDecision(YV.i == YV.length)) {
    XSYMBOL(23, RETURN)
    YRETURN(true);
  }
  XSYMBOL(24, RETURN)
  YRETURN(false);
  YPRD_END
}

YPRD_FUNCTION(z_Q2931ssTypes_0042N1519_endpointstateiedecode) {
  YPRD_BEGIN(yEndpointStateFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_1G_endpointstate);
  // In contrast to the call state, the length is compared for equality. That is why this body can
  // return true right after storing the state, without advancing i and comparing it with the end.
  XSYMBOL(1, DECISION)
  if (xDecision(YV.length != 1 || YSHORT)) {
    XSYMBOL(2, RETURN)
    YRETURN(false);
  }
  XSYMBOL(3, FIRSTSTATEMENT)
  YLENGTH_TO_END();
  // Eight states are known, at positions 0 to 7 and symbols 5 to 12. The refusal comes next in the
  // numbering as 13.
  XSYMBOL(4, DECISION)
  YV.yAnswer = (yDecideField(EndpointState, YDATA.at(YV.i)));
  if (YV.yAnswer < 0) {
    XSYMBOL(13, RETURN)
    YRETURN(false);
  }
  YANSWER(0, 5)
  YANSWER(1, 6)
  YANSWER(2, 7)
  YANSWER(3, 8)
  YANSWER(4, 9)
  YANSWER(5, 10)
  YANSWER(6, 11)
  YANSWER(7, 12)
  *YV.par = YV.yAnswer;
  yTraceWholePar(YV.par, &ySrtR_z_AppQ2931ss_1G_endpointstate);
  XSYMBOL(14, RETURN)
  YRETURN(true);
  YPRD_END
}

// ---------------------------------------------------------------------------
// Cause: location, cause value, then the diagnostics (up to 28 octets).

YPRD_FUNCTION(z_Q2931ssTypes_0042N1516_causeiedecode) {
  YPRD_BEGIN(yCauseFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_1A_cause);
  // The bound of 30 is one octet for the location, one for the cause value and 28 for the
  // diagnostics.
  XSYMBOL(1, DECISION)
  if (xDecision(YV.length > 30 || YSHORT)) {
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
  // Bits 4 to 1 are stored as they are; no table limits them, so the location ranges from 0 to 15.
  XSYMBOL(6, FIRSTSTATEMENT)
  YPAR(location, ySrtR_z_AppQ2931ss_2K_causelocation, YDATA.at(YV.i) & yCode(cm41));
  XSYMBOL(7, FIRSTSTATEMENT)
  YADVANCE(1);
  // A content of a single octet gets past the first test and is refused here, since the cause
  // value is mandatory. The test must precede the read of the second octet.
  XSYMBOL(8, DECISION)
  if (xDecision(YV.i >= YV.length)) {
    XSYMBOL(9, RETURN)
    YRETURN(false);
  }
  XSYMBOL(10, DECISION)
  if (xDecision(!yExt(YDATA.at(YV.i)))) {
    XSYMBOL(11, RETURN)
    YRETURN(false);
  }
  // The mask removes the extension bit: 0x90 gives the cause value 16. Here too the number itself
  // is stored, not a position in a table.
  XSYMBOL(12, FIRSTSTATEMENT)
  YPAR(causeValue, ySrtR_z_AppQ2931ss_2J_causevalue, YDATA.at(YV.i) & yCode(cm71));
  XSYMBOL(13, FIRSTSTATEMENT)
  YADVANCE(1);
  // The diagnostics are set only when octets are left. A cause of two octets is complete without
  // them and returns true with the field untouched, unlike the high layer information, which sets
  // its field even when empty.
  XSYMBOL(14, DECISION)
  if (xDecision(YV.i < YV.length)) {
    XSYMBOL(15, FIRSTSTATEMENT)
    yReleaseOctets(&YV.par->diagnostics);
    YPAROPT(diagnostics, xSrtR_SDL_Octet_String, YDATA.copy(YV.i, YV.length - YV.i));
  }
  XSYMBOL(16, RETURN)
  YRETURN(true);
  YPRD_END
}

// ---------------------------------------------------------------------------
// Connection identifier: the VP-associated signalling and preferred or
// exclusive fields, then VPCI and VCI; a VPCI below 32 is refused.

YPRD_FUNCTION(z_Q2931ssTypes_0042N1517_connectionidentifieriedecode) {
  YPRD_BEGIN(yConnectionFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_1E_connectionidentifier);
  // The five octets are one with the two fields and two each for VPCI and VCI. The exact length
  // covers the reads at i + 1 to i + 4 below.
  XSYMBOL(1, DECISION)
  if (xDecision(YV.length != 5 || YSHORT)) {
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
  // Both fields come from the same octet: bits 5 and 4 here, bits 3 to 1 at symbol 10. For that
  // reason i is not advanced between them.
  XSYMBOL(6, DECISION)
  YV.yAnswer = (yDecideField(VPAssociatedSignalling, YDATA.at(YV.i) & yCode(cm54)));
  if (YV.yAnswer < 0) {
    XSYMBOL(9, RETURN)
    YRETURN(false);
  }
  YANSWER(0, 7)
  YANSWER(1, 8)
  YPAR(vPAssociatedSignalling, ySrtR_z_AppQ2931ss_1C_vpassociatedsignalling, YV.yAnswer);
  // The first field is already in the record when this decision fails, so a refused element can
  // leave the record partly filled.
  XSYMBOL(10, DECISION)
  YV.yAnswer = (yDecideField(VCIChoice, YDATA.at(YV.i) & yCode(cm31)));
  if (YV.yAnswer < 0) {
    XSYMBOL(13, RETURN)
    YRETURN(false);
  }
  YANSWER(0, 11)
  YANSWER(1, 12)
  YPAR(vCIChoice, ySrtR_z_AppQ2931ss_1D_vcichoice, YV.yAnswer);
  // i still points at the first octet, so the offsets count from there: octets 1 and 2 give the
  // VPCI, octets 3 and 4 the VCI.
  XSYMBOL(14, FIRSTSTATEMENT)
  YPAR(vPCI, ySrtR_z_AppQ2931ss_2L_vpcivalues, YDATA.u16(YV.i + 1));
  XSYMBOL(15, FIRSTSTATEMENT)
  YPAR(vCI, ySrtR_z_AppQ2931ss_2M_vcivalues, YDATA.u16(YV.i + 3));
  XSYMBOL(16, DECISION)
  if (xDecision(YV.par->vPCI < 32)) {
    XSYMBOL(17, RETURN)
    YRETURN(false);
  }
  XSYMBOL(18, RETURN)
  YRETURN(true);
  YPRD_END
}

// ---------------------------------------------------------------------------
// Endpoint reference: type 0, then the flag (stored inverted) and the value.

YPRD_FUNCTION(z_Q2931ssTypes_0042N1518_endpointreferenceiedecode) {
  YPRD_BEGIN(yEndpointReferenceFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_1F_endpointreference);
  XSYMBOL(1, DECISION)
  if (xDecision(YV.length != 3 || YSHORT)) {
    XSYMBOL(2, RETURN)
    YRETURN(false);
  }
  XSYMBOL(3, FIRSTSTATEMENT)
  YLENGTH_TO_END();
  // The type octet is compared as a whole, so a single set bit in it is enough to refuse the
  // element.
  XSYMBOL(4, DECISION)
  if (xDecision(YDATA.at(YV.i) != yCode(cemptyoctet))) {
    XSYMBOL(5, RETURN)
    YRETURN(false);
  }
  XSYMBOL(6, FIRSTSTATEMENT)
  YADVANCE(1);
  // The wanted value is the empty octet, not the flag constant, so the flag becomes true when its
  // bit is clear. This octet also carries the upper part of the value, which is why i stays on it.
  XSYMBOL(7, FIRSTSTATEMENT)
  YPAR(eRFlag, ySrtR_z_AppQ2931ss_22_flag,
       yHas(YDATA.at(YV.i), cendpointreferenceflagtrue, cemptyoctet) ? SDL_True : SDL_False);
  // The mask drops the flag bit from the upper octet. The octets 0x01 and 0x05 give 1 * 256 + 5 =
  // 261, and the highest possible value is 127 * 256 + 255 = 32767.
  XSYMBOL(8, FIRSTSTATEMENT)
  YPAR(eRValue, ySrtR_z_AppQ2931ss_2N_ervalue,
       (YDATA.at(YV.i) & yCode(cm71)) * 256 + YDATA.at(YV.i + 1));
  XSYMBOL(9, RETURN)
  YRETURN(true);
  YPRD_END
}

// ---------------------------------------------------------------------------
// OAM traffic descriptor: shaping, compliance and fault management in
// octet 5, the forward and backward F5 flow in octet 6.

YPRD_FUNCTION(z_Q2931ssTypes_0042N151C_oamtrafficdescriptoriedecode) {
  YPRD_BEGIN(yOAMFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_1M_oamtrafficdescriptor);
  XSYMBOL(1, DECISION)
  if (xDecision(YV.length != 2 || YSHORT)) {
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
  // Three decisions read this octet through separate masks: bits 7 and 6 for shaping, bit 5 for
  // compliance and bits 3 to 1 for fault management. Each writes its field before the next one is
  // taken, so a later refusal leaves the earlier fields set.
  XSYMBOL(6, DECISION)
  YV.yAnswer = (yDecideField(ShapingIndicator, YDATA.at(YV.i) & yCode(cm76)));
  if (YV.yAnswer < 0) {
    XSYMBOL(9, RETURN)
    YRETURN(false);
  }
  YANSWER(0, 7)
  YANSWER(1, 8)
  YPAR(shapingIndicator, ySrtR_z_AppQ2931ss_1I_shapingindicator, YV.yAnswer);
  XSYMBOL(10, DECISION)
  YV.yAnswer = (yDecideField(ComplianceIndicator, YDATA.at(YV.i) & yCode(cm55)));
  if (YV.yAnswer < 0) {
    XSYMBOL(13, RETURN)
    YRETURN(false);
  }
  YANSWER(0, 11)
  YANSWER(1, 12)
  YPAR(complianceIndicator, ySrtR_z_AppQ2931ss_1J_complianceindicator, YV.yAnswer);
  XSYMBOL(14, DECISION)
  YV.yAnswer = (yDecideField(UserNetworkFaultMgmtIndicator, YDATA.at(YV.i) & yCode(cm31)));
  if (YV.yAnswer < 0) {
    XSYMBOL(17, RETURN)
    YRETURN(false);
  }
  YANSWER(0, 15)
  YANSWER(1, 16)
  YPAR(userNetworkFaultMgmtIndicator, ySrtR_z_AppQ2931ss_1K_usernetworkfaultmgmtindicator,
       YV.yAnswer);
  // The length of exactly 2 guarantees the second octet, so no end test stands between the advance
  // and the read.
  XSYMBOL(18, FIRSTSTATEMENT)
  YADVANCE(1);
  XSYMBOL(19, DECISION)
  if (xDecision(!yExt(YDATA.at(YV.i)))) {
    XSYMBOL(20, RETURN)
    YRETURN(false);
  }
  // The second octet has an extension bit of its own, tested above. Its bits 7 to 5 give the
  // forward flow and bits 3 to 1 the backward flow.
  XSYMBOL(21, DECISION)
  YV.yAnswer = (yDecideField(FwdOAMF5FlowIndicator, YDATA.at(YV.i) & yCode(cm75)));
  if (YV.yAnswer < 0) {
    XSYMBOL(25, RETURN)
    YRETURN(false);
  }
  YANSWER(0, 22)
  YANSWER(1, 23)
  YANSWER(2, 24)
  YPAR(fwdOAMF5FlowIndicator, ySrtR_z_AppQ2931ss_1L_oamf5flowindicator, YV.yAnswer);
  // Both directions share one sort but have a decision each, because the same answers stand at
  // different bit positions.
  XSYMBOL(26, DECISION)
  YV.yAnswer = (yDecideField(BwdOAMF5FlowIndicator, YDATA.at(YV.i) & yCode(cm31)));
  if (YV.yAnswer < 0) {
    XSYMBOL(30, RETURN)
    YRETURN(false);
  }
  YANSWER(0, 27)
  YANSWER(1, 28)
  YANSWER(2, 29)
  YPAR(bwdOAMF5FlowIndicator, ySrtR_z_AppQ2931ss_1L_oamf5flowindicator, YV.yAnswer);
  XSYMBOL(31, RETURN)
  YRETURN(true);
  YPRD_END
}

// ---------------------------------------------------------------------------
// Quality of service parameter: QoS class 0 in both directions, nothing else.

YPRD_FUNCTION(z_Q2931ssTypes_0042N151D_qualityofserviceparameteriedecode) {
  YPRD_BEGIN(yQoSFrame)
  yStartDecoder(yPrdVarP, nullptr);
  XSYMBOL(1, DECISION)
  if (xDecision(YV.length != 2 || YSHORT)) {
    XSYMBOL(2, RETURN)
    YRETURN(false);
  }
  XSYMBOL(3, FIRSTSTATEMENT)
  YLENGTH_TO_END();
  // Both octets are compared whole, the first for one direction and the second for the other. The
  // record is written only when both match, so a refused element gets no value from this body.
  XSYMBOL(4, DECISION)
  if (xDecision(YDATA.at(YV.i) == yCode(cemptyoctet) && YDATA.at(YV.i + 1) == yCode(cemptyoctet))) {
    XSYMBOL(5, FIRSTSTATEMENT)
    *YV.par = 0;
    yTraceWholePar(YV.par, &ySrtR_z_AppQ2931ss_2R_qualityofserviceparameter);
    XSYMBOL(6, RETURN)
    YRETURN(true);
  }
  XSYMBOL(7, RETURN)
  YRETURN(false);
  YPRD_END
}

// ---------------------------------------------------------------------------
// End-to-end transit delay: the cumulative delay, then optionally the
// maximum, each an identifier and a 16-bit value.

YPRD_FUNCTION(z_Q2931ssTypes_0042N151A_endtoendtransitdelayiedecode) {
  YPRD_BEGIN(yTransitDelayFrame)
  yStartDecoder(yPrdVarP, &ySrtR_z_AppQ2931ss_1H_endtoendtransitdelay);
  // Six octets are two groups of three, an identifier and a 16-bit value. The bound alone admits
  // lengths such as 4 or 5, which the tests further down refuse.
  XSYMBOL(1, DECISION)
  if (xDecision(YV.length > 6 || YSHORT)) {
    XSYMBOL(2, RETURN)
    YRETURN(false);
  }
  XSYMBOL(3, FIRSTSTATEMENT)
  YLENGTH_TO_END();
  XSYMBOL(4, DECISION)
  if (xDecision(YDATA.at(YV.i) != yCode(ccumulativetransitdelayid))) {
    XSYMBOL(5, RETURN)
    YRETURN(false);
  }
  XSYMBOL(6, FIRSTSTATEMENT)
  YADVANCE(1);
  // Two octets must be left for the value. With contents from index 0 and a length of 2, i is 1
  // and i + 1 reaches the end index 2, so the element is refused.
  XSYMBOL(7, DECISION)
  if (xDecision(YV.i + 1 >= YV.length)) {
    XSYMBOL(8, RETURN)
    YRETURN(false);
  }
  XSYMBOL(9, FIRSTSTATEMENT)
  YPAR(cumulativeTransitDelay, ySrtR_z_AppQ2931ss_2O_cumulativetransitdelay, YDATA.u16(YV.i));
  XSYMBOL(10, FIRSTSTATEMENT)
  YADVANCE(2);
  // A length of 3 ends here with true and without a maximum delay. Anything longer has to go on
  // with the second identifier.
  XSYMBOL(11, DECISION)
  if (xDecision(YV.i == YV.length)) {
    XSYMBOL(12, RETURN)
    YRETURN(true);
  }
  XSYMBOL(13, DECISION)
  if (xDecision(YDATA.at(YV.i) != yCode(cmaximumendtoendtransitdelayid))) {
    XSYMBOL(14, RETURN)
    YRETURN(false);
  }
  XSYMBOL(15, FIRSTSTATEMENT)
  YADVANCE(1);
  // With contents from index 0, i is 4 here. Lengths 4 and 5 are refused, as i + 1 = 5 is not
  // below the end; a length of 6 passes and the value is read from indices 4 and 5.
  XSYMBOL(16, DECISION)
  if (xDecision(YV.i + 1 >= YV.length)) {
    XSYMBOL(17, RETURN)
    YRETURN(false);
  }
  XSYMBOL(18, FIRSTSTATEMENT)
  YPAROPT(maximumEndToEndTransitDelay, ySrtR_z_AppQ2931ss_2P_maximumendtoendtransitdelay,
          YDATA.u16(YV.i));
  // The step over the value makes the comparison below an exact one: i is 6 for a full element,
  // which equals its end index.
  XSYMBOL(19, FIRSTSTATEMENT)
  YADVANCE(2);
  XSYMBOL(20, DECISION)
  if (xDecision(YV.i == YV.length)) {
    XSYMBOL(21, RETURN)
    YRETURN(true);
  }
  XSYMBOL(22, RETURN)
  YRETURN(false);
  YPRD_END
}
