// The message encoder Q2931ssEncode and its local procedures.
#include "q2931/packages/q2931ssencode.h"

#include "kernel/krnstr.h"
#include "kernel/layer/layer.h"
#include "q2931/packages/q2931codes.h"
#include "q2931/packages/q2931octets.h"
#include "q2931/packages/q2931sstypes.h"

namespace {

using yEnc = yVDef_z_Q2931ssTypes_0042N14_q2931ssencode;
using yIA5Append = yVDef_z_Q2931ssTypes_0042N146_osia5append;
using yErrorOccured = yVDef_z_Q2931ssTypes_0042N147_erroroccured;
using yConcat = yVDef_z_Q2931ssTypes_0042N148_osconcat;
using yAppend = yVDef_z_Q2931ssTypes_0042N149_osappend;
using yIEAppend = yVDef_z_Q2931ssTypes_0042N14A_osieappend;
using yERAppend = yVDef_z_Q2931ssTypes_0042N14B_oserappend;
using yWriteLength = yVDef_z_Q2931ssTypes_0042N14C_osiewritelength;

// The sort descriptor handed to xAssigned with the octet strings traced here: the encoder's own
// data, and the dat or data parameters of the local procedures. One constant serves them because
// the same frame type, z_Q2931ss_0_aaldata, stands behind them.
xSortIdNode const yAALData = &ySrtR_z_Q2931ss_0_aaldata;

// Looks a code point up in the fixed set yCodes_z_Q2931ssTypes_0042N, the same set that
// xQ2931Coding takes by default. Both codings therefore draw on one table, and a changed code
// value reaches both at once.
SDL_Octet yCp(xQ2931CodePoint P) { return xQ2931Code(yCodes_z_Q2931ssTypes_0042N, P); }

// data(Index) := Octet. An index outside the octets is reported by the
// kernel's element address, and nothing is written there (the kernel hands
// out the address of octet 0 for a bad index).
void yStoreOctet(SDL_Octet_String *Data, SDL_Integer Index, SDL_Octet Octet) {
  // The address is asked for before the range test on purpose of order: the kernel must see a bad
  // index to report it. With the two lines merged into one guarded store, a bad index would pass
  // without a report.
  SDL_Octet *At = yAddr_SDL_Octet_String(Data, Index);
  if (Index >= 0 && Index < Data->Length) *At = Octet;
}

// Frames of the local procedures, their in parameters set.
xPrdNode yOsAppend(z_Q2931ss_0_aaldata *Dat, SDL_Octet Oct) {
  // Builds the frame for one call of osAppend. Dat is kept as a pointer, because dat is an in/out
  // parameter: the procedure replaces the caller's string itself. The string must therefore
  // outlive the call, which holds here since it lies in the frame of the encoder or is passed on
  // from it.
  auto *F = xGetPrdOf<yAppend>(&yPrdR_z_Q2931ssTypes_0042N149_osappend);
  F->dat = Dat;
  F->oct = Oct;
  return &F->Head;
}
xPrdNode yOsConcat(z_Q2931ss_0_aaldata *Dat, const SDL_Octet_String &Os) {
  // Os is assigned into the frame's own field, unlike Dat, which stays a pointer. The argument may
  // be part of a temporary record, as with the items of a list element, and such a temporary ends
  // with the expression that builds this frame.
  auto *F = xGetPrdOf<yConcat>(&yPrdR_z_Q2931ssTypes_0042N148_osconcat);
  F->dat = Dat;
  xAss_SDL_Bit_String(&F->os, Os, 2);
  return &F->Head;
}
xPrdNode yOsIA5Append(z_Q2931ss_0_aaldata *Dat, SDL_IA5String Str) {
  // The text goes into the frame as an in parameter; the loop counter i is left to the procedure,
  // which sets it to 1 itself before the first test.
  auto *F = xGetPrdOf<yIA5Append>(&yPrdR_z_Q2931ssTypes_0042N146_osia5append);
  F->dat = Dat;
  xAss_SDL_Charstring(&F->str, Str, 0);
  return &F->Head;
}
xPrdNode yErrorOccuredFrame(xQ2931Problem P) {
  // The enumerator is used directly as an index into xQ2931ProblemText, so the order of the
  // enumeration and the order of the nine texts must agree. Inserting a problem in the middle of
  // one shifts the texts of those after it unless the other is changed in step. The cast drops
  // const because the kernel's string type is a plain char pointer.
  auto *F = xGetPrdOf<yErrorOccured>(&yPrdR_z_Q2931ssTypes_0042N147_erroroccured);
  xAss_SDL_Charstring(&F->str, const_cast<char *>(xQ2931ProblemText[static_cast<int>(P)]), 0);
  return &F->Head;
}
xPrdNode yOsIEAppend(z_Q2931ss_0_aaldata *Dat, SDL_Octet Oct) {
  // Oct is the element identifier; the remaining three octets of the element header are supplied
  // by osIEAppend itself.
  auto *F = xGetPrdOf<yIEAppend>(&yPrdR_z_Q2931ssTypes_0042N14A_osieappend);
  F->dat = Dat;
  F->oct = Oct;
  return &F->Head;
}
xPrdNode yOsERAppend(z_Q2931ss_0_aaldata *Dat, SDL_Octet Oct, z_AppQ2931ss_00_messagetype T) {
  // As for osIEAppend, with the message type added, since osERAppend chooses the second octet of
  // the header by it. T is the type from the message record, not the coded octet.
  auto *F = xGetPrdOf<yERAppend>(&yPrdR_z_Q2931ssTypes_0042N14B_oserappend);
  F->dat = Dat;
  F->oct = Oct;
  F->msgtype = T;
  return &F->Head;
}
xPrdNode yOsIEWriteLength(z_Q2931ss_0_aaldata *Data, SDL_Integer Pos) {
  // Pos is the index of the first of the two length octets, counted from 0, not the index at which
  // the element begins. The element identifier stands two octets before it.
  auto *F = xGetPrdOf<yWriteLength>(&yPrdR_z_Q2931ssTypes_0042N14C_osiewritelength);
  F->data = Data;
  F->pos = Pos;
  return &F->Head;
}

} // namespace

// ---------------------------------------------------------------------------
// The local procedures.

YPRD_FUNCTION(z_Q2931ssTypes_0042N149_osappend) {
  // Makes a string of one octet, joins it to the old string and assigns the joined string back
  // through dat. The octets may thus lie elsewhere after the call, which is why a position in the
  // message must be held as an index, as pos is, and not as a pointer.
  YPRD_BEGIN(yAppend)
  XSYMBOL(1, FIRSTSTATEMENT)
  xAss_SDL_Bit_String(
      yPrdVarP->dat,
      xConcat_SDL_Bit_String(*yPrdVarP->dat, xMkString_SDL_Bit_String(yPrdVarP->oct)), 0);
  // Reported after the assignment, so the trace sees the string with the new octet in it.
  xAssigned("dat := ", yPrdVarP->dat, yAALData);
  XSYMBOL(2, RETURN)
  XRETURN;
  YPRD_END
}

YPRD_FUNCTION(z_Q2931ssTypes_0042N148_osconcat) {
  // Appends a whole octet string in one step, for contents that the message record already holds
  // in coded form. An empty os leaves dat with the octets it had. No length octet is written for
  // the string; the length of the enclosing element covers it.
  YPRD_BEGIN(yConcat)
  XSYMBOL(1, FIRSTSTATEMENT)
  xAss_SDL_Bit_String(yPrdVarP->dat, xConcat_SDL_Bit_String(*yPrdVarP->dat, yPrdVarP->os), 0);
  xAssigned("dat := ", yPrdVarP->dat, yAALData);
  XSYMBOL(2, RETURN)
  XRETURN;
  YPRD_END
}

YPRD_FUNCTION(z_Q2931ssTypes_0042N146_osia5append) {
  // Appends a character string one octet per character through osAppend. SDL strings count from 1,
  // so i runs from 1 to the length inclusive. For "12" the octets are 0x31 at i = 1 and 0x32 at i
  // = 2, and at i = 3 the test fails. For an empty string the first test already fails and nothing
  // is written.
  YPRD_BEGIN(yIA5Append)
  yPrdVarP->i = 1;
// The test stands before the body, so the jump back from the end repeats the length test before
// another character is read.
yl_loop:
  XLABEL(1, DECISION)
  XSYMBOL(3, DECISION)
  if (xDecision(yPrdVarP->i <= xLength_SDL_Charstring(yPrdVarP->str))) {
    XSYMBOL(4, CALL)
    XCALL(yOsAppend(yPrdVarP->dat,
                    static_cast<SDL_Octet>(xExtr_SDL_Charstring(yPrdVarP->str, yPrdVarP->i))),
          1, 4);
    // The step follows the call, since the character at i is read while the frame of osAppend is
    // built. Symbol 2 therefore runs after symbol 4; the numbers name symbols and do not give the
    // order of execution.
    XSYMBOL(2, FIRSTSTATEMENT)
    yPrdVarP->i = yPrdVarP->i + 1;
    xAssigned("i := ", &yPrdVarP->i, &xSrtR_SDL_Integer);
    goto yl_loop;
  }
  XSYMBOL(5, RETURN)
  XRETURN;
  YPRD_END
}

YPRD_FUNCTION(z_Q2931ssTypes_0042N147_erroroccured) {
  // Reports a problem text and nothing else: it has no access to the message octets and does not
  // stop the coding. The assignment of str to itself leaves the text unchanged; it is the step
  // whose trace carries the text. Replacing the value, where there is a replacement, is up to the
  // caller, which does it in the symbol after the call.
  YPRD_BEGIN(yErrorOccured)
  XSYMBOL(1, FIRSTSTATEMENT)
  xAss_SDL_Charstring(&yPrdVarP->str, yPrdVarP->str, 0);
  xAssigned("str := ", &yPrdVarP->str, &xSrtR_SDL_IA5String);
  XSYMBOL(2, RETURN)
  XRETURN;
  YPRD_END
}

YPRD_FUNCTION(z_Q2931ssTypes_0042N14A_osieappend) {
  // Writes the four octets that open an element: identifier, instruction octet, and two empty
  // octets that hold the place of the length. The length is unknown until the contents are
  // written, so osIEWriteLength fills these two in later. The caller finds them as the last two
  // octets of the string, which is what yPOS relies on.
  YPRD_BEGIN(yIEAppend)
  XSYMBOL(5, CALL)
  XCALL(yOsAppend(yPrdVarP->dat, yPrdVarP->oct), 1, 5);
  XSYMBOL(1, CALL)
  XCALL(yOsAppend(yPrdVarP->dat, yCp(xQ2931CodePoint::cienotsignificant)), 1, 1);
  // The first of the two placeholders. Both must be there before the contents, because the later
  // store overwrites octets in place and does not insert any.
  XSYMBOL(2, CALL)
  XCALL(yOsAppend(yPrdVarP->dat, yCp(xQ2931CodePoint::cemptyoctet)), 1, 2);
  XSYMBOL(3, CALL)
  XCALL(yOsAppend(yPrdVarP->dat, yCp(xQ2931CodePoint::cemptyoctet)), 1, 3);
  XSYMBOL(4, RETURN)
  XRETURN;
  YPRD_END
}

YPRD_FUNCTION(z_Q2931ssTypes_0042N14B_oserappend) {
  // Opens the endpoint reference element. In a setup message the instruction octet is the one for
  // a significant element, to be discarded while the call proceeds; for other message types the
  // header is left to osIEAppend. Both paths add exactly four octets, so yPOS and yCLOSE work the
  // same after either.
  YPRD_BEGIN(yERAppend)
  XSYMBOL(5, DECISION)
  if (xDecision(yPrdVarP->msgtype == z_AppQ2931ss_0002_setupmsgid)) {
    XSYMBOL(6, CALL)
    XCALL(yOsAppend(yPrdVarP->dat, yPrdVarP->oct), 1, 6);
    XSYMBOL(1, CALL)
    XCALL(yOsAppend(yPrdVarP->dat, yCp(xQ2931CodePoint::ciesignificantdiscardproceed)), 1, 1);
    XSYMBOL(2, CALL)
    XCALL(yOsAppend(yPrdVarP->dat, yCp(xQ2931CodePoint::cemptyoctet)), 1, 2);
    XSYMBOL(3, CALL)
    XCALL(yOsAppend(yPrdVarP->dat, yCp(xQ2931CodePoint::cemptyoctet)), 1, 3);
  } else {
    // Passing dat on hands over the pointer to the encoder's string, so the octets written two
    // calls down still land in the message itself.
    XSYMBOL(7, CALL)
    XCALL(yOsIEAppend(yPrdVarP->dat, yPrdVarP->oct), 1, 7);
  }
  XSYMBOL(4, RETURN)
  XRETURN;
  YPRD_END
}

YPRD_FUNCTION(z_Q2931ssTypes_0042N14C_osiewritelength) {
  // Fills in the length of the element whose length octets begin at pos. The two octets themselves
  // are not counted, hence the 2 taken off along with pos. With pos = 11 and a string of 313
  // octets, len is 313 - 11 - 2 = 300, written as 1 and 44, since 300 = 1 * 256 + 44. It must run
  // after the last octet of the contents and before the next element is opened.
  YPRD_BEGIN(yWriteLength)
  yPrdVarP->len = 0;
  XSYMBOL(1, FIRSTSTATEMENT)
  yPrdVarP->len = xLength_SDL_Bit_String(*yPrdVarP->data) - yPrdVarP->pos - 2;
  xAssigned("len := ", &yPrdVarP->len, &xSrtR_SDL_Integer);
  // The high octet goes first, at pos, and the low one at pos + 1. The stores leave the length of
  // the string as it is, so len stays right between them.
  XSYMBOL(2, FIRSTSTATEMENT)
  yStoreOctet(yPrdVarP->data, yPrdVarP->pos, xQ2931Hi(yPrdVarP->len));
  xAssigned("data... := ", yPrdVarP->data, yAALData);
  XSYMBOL(3, FIRSTSTATEMENT)
  yStoreOctet(yPrdVarP->data, yPrdVarP->pos + 1, xQ2931Lo(yPrdVarP->len));
  xAssigned("data... := ", yPrdVarP->data, yAALData);
  XSYMBOL(4, RETURN)
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// Reads of msg!ies: each repeats the test of the presence flags and choice
// tags on its way, as the generated reads do.

namespace {

// Pastes Present onto the field name, so an optional field must have a flag of that name beside it
// in the record. Rec appears twice in the expansion and is evaluated twice; give it an expression
// without side effects. Where Rec is a call that returns a record by value, the two reads come
// from two equal copies.
#define yOPT(Rec, Field, Name) xOptional((Rec).Field, (Rec).Field##Present, Name)

// The common starting point of the reads below. The message is the frame's own msg, so references
// into it stay valid while the frame does.
const z_AppQ2931ss_1U_informationelements &yIes(const yEnc *F) { return F->msg.ies; }

// A reference, not a copy: the record lies in the frame's message. The reads of the AAL
// alternatives build on it, and so repeat its presence test before they test the tag.
const z_AppQ2931ss_0B_atmadaptionlayerparameters &yAAL(const yEnc *F) {
  return yOPT(yIes(F), aTMAdaptionLayerParameters, "atmadaptionlayerparameters");
}
// Shared by the four reads below that pick an alternative of the AAL parameters. It adds the sort
// descriptor of the choice tag, which is the same for them, so that a caller gives just the value,
// the tag found, the tag expected and the name.
template <class T>
const T &yAALAlternative(const T &Value, SDL_Integer Present, SDL_Integer Tag, const char *Name) {
  return xAlternative(Value, Present, Tag, Name,
                      &ySrtR_z_AppQ2931ss_1Y_atmadaptionlayerparameterspresent);
}
// To be called when the tag is known to be AAL type 1; the encoder does so inside the branch of
// symbol 14. The reads for the other types depend in the same way on the tests of symbols 37, 51
// and 60.
const z_AppQ2931ss_06_aaltype1parametervalues &yAAL1(const yEnc *F) {
  const z_AppQ2931ss_0B_atmadaptionlayerparameters &A = yAAL(F);
  return yAALAlternative(A.U.aALType1ParameterValues, A.Present,
                         z_AppQ2931ss_1Y1_aaltype1parametervalues, "aaltype1parametervalues");
}
const z_AppQ2931ss_09_aaltype34parametervalues &yAAL34(const yEnc *F) {
  const z_AppQ2931ss_0B_atmadaptionlayerparameters &A = yAAL(F);
  return yAALAlternative(A.U.aALType34ParameterValues, A.Present,
                         z_AppQ2931ss_1Y3_aaltype34parametervalues, "aaltype34parametervalues");
}
const z_AppQ2931ss_0A_aaltype5parametervalues &yAAL5(const yEnc *F) {
  const z_AppQ2931ss_0B_atmadaptionlayerparameters &A = yAAL(F);
  return yAALAlternative(A.U.aALType5ParameterValues, A.Present,
                         z_AppQ2931ss_1Y4_aaltype5parametervalues, "aaltype5parametervalues");
}
// The user-defined parameters are an octet string rather than a record, so the encoder can append
// the value as it stands.
const SDL_Octet_String &yAALUser(const yEnc *F) {
  const z_AppQ2931ss_0B_atmadaptionlayerparameters &A = yAAL(F);
  return yAALAlternative(A.U.aALTypeUserDefinedParameterValues, A.Present,
                         z_AppQ2931ss_1Y5_aaltypeuserdefinedparametervalues,
                         "aaltypeuserdefinedparametervalues");
}
const z_AppQ2931ss_0C_atmtrafficdescriptor &yATD(const yEnc *F) {
  return yOPT(yIes(F), aTMTrafficDescriptor, "atmtrafficdescriptor");
}
const z_AppQ2931ss_0I_broadbandbearercapability &yBBC(const yEnc *F) {
  return yOPT(yIes(F), broadbandBearerCapability, "broadbandbearercapability");
}
const z_AppQ2931ss_0K_broadbandhighlayerinformation &yBHLI(const yEnc *F) {
  return yOPT(yIes(F), broadbandHighLayerInformation, "broadbandhighlayerinformation");
}

// Item j of a list element, a copy that shares the list's storage.
const z_AppQ2931ss_0X_broadbandlowlayerinformations &yBLLIs(const yEnc *F) {
  return yOPT(yIes(F), broadbandLowLayerInformations, "broadbandlowlayerinformations");
}
// Takes the index from the frame's j, so the result changes as the loop of the encoder advances.
// SDL lists count from 1, and the loop test keeps j between 1 and the length of the list while
// items are read.
z_AppQ2931ss_0W_broadbandlowlayerinformation yBLLI(const yEnc *F) {
  return yExtr_z_AppQ2931ss_0X_broadbandlowlayerinformations(yBLLIs(F), F->j);
}
// Returned by value, because B is a local copy of the item: a reference into it would be left
// dangling when this function returns. The same holds for the reads of the layer 2 and layer 3
// alternatives below, which start from such a copy.
z_AppQ2931ss_0P_userinformationlayer2protocol yL2(const yEnc *F) {
  const z_AppQ2931ss_0W_broadbandlowlayerinformation B = yBLLI(F);
  return yOPT(B, userInformationLayer2Protocol, "userinformationlayer2protocol");
}
// Requires that the layer 2 protocol of item j is present and standardized. The encoder tests
// both, in symbols 320 and 321, before its first use of this read.
z_AppQ2931ss_0N_standardizeduil2p yL2Std(const yEnc *F) {
  const z_AppQ2931ss_0P_userinformationlayer2protocol P = yL2(F);
  return xAlternative(P.U.standardizedUIL2P, P.Present, z_AppQ2931ss_1Z0_standardizeduil2p,
                      "standardizeduil2p",
                      &ySrtR_z_AppQ2931ss_1Z_userinformationlayer2protocolpresent);
}
z_AppQ2931ss_0O_userspecifieduil2p yL2User(const yEnc *F) {
  const z_AppQ2931ss_0P_userinformationlayer2protocol P = yL2(F);
  return xAlternative(P.U.userSpecifiedUIL2P, P.Present, z_AppQ2931ss_1Z1_userspecifieduil2p,
                      "userspecifieduil2p",
                      &ySrtR_z_AppQ2931ss_1Z_userinformationlayer2protocolpresent);
}
// Layer 3 counterpart of yL2. It reads item j afresh, so it does not depend on a layer 2 protocol
// being present in the item.
z_AppQ2931ss_0V_userinformationlayer3protocol yL3(const yEnc *F) {
  const z_AppQ2931ss_0W_broadbandlowlayerinformation B = yBLLI(F);
  return yOPT(B, userInformationLayer3Protocol, "userinformationlayer3protocol");
}
z_AppQ2931ss_0T_standardizeduil3p yL3Std(const yEnc *F) {
  const z_AppQ2931ss_0V_userinformationlayer3protocol P = yL3(F);
  return xAlternative(P.U.standardizedUIL3P, P.Present, z_AppQ2931ss_200_standardizeduil3p,
                      "standardizeduil3p",
                      &ySrtR_z_AppQ2931ss_20_userinformationlayer3protocolpresent);
}
z_AppQ2931ss_0U_userspecifieduil3p yL3User(const yEnc *F) {
  const z_AppQ2931ss_0V_userinformationlayer3protocol P = yL3(F);
  return xAlternative(P.U.userSpecifiedUIL3P, P.Present, z_AppQ2931ss_201_userspecifieduil3p,
                      "userspecifieduil3p",
                      &ySrtR_z_AppQ2931ss_20_userinformationlayer3protocolpresent);
}

// Returns the enumeration value as an SDL integer, the form in which the encoder hands it to a
// decision. yRestart and yES do the same for their elements.
SDL_Integer yCallState(const yEnc *F) { return yOPT(yIes(F), callState, "callstate"); }
const z_AppQ2931ss_12_calledpartynumber &yCalled(const yEnc *F) {
  return yOPT(yIes(F), calledPartyNumber, "calledpartynumber");
}
const z_AppQ2931ss_14_calledpartysubaddress &yCalledSub(const yEnc *F) {
  return yOPT(yIes(F), calledPartySubaddress, "calledpartysubaddress");
}
const z_AppQ2931ss_18_callingpartynumber &yCalling(const yEnc *F) {
  return yOPT(yIes(F), callingPartyNumber, "callingpartynumber");
}
const z_AppQ2931ss_19_callingpartysubaddress &yCallingSub(const yEnc *F) {
  return yOPT(yIes(F), callingPartySubaddress, "callingpartysubaddress");
}
// The digits or NSAP octets of a party number.
template <class T>
SDL_IA5String yDigits(const T &Number) {
  // One template serves the called and the calling number, whose records differ but share the
  // layout of contents. The encoder asks for the digits only after it has found the numberDigits
  // tag there.
  return xAlternative(Number.contents.U.numberDigits, Number.contents.Present,
                      z_AppQ2931ss_210_numberdigits, "numberdigits",
                      &ySrtR_z_AppQ2931ss_21_partynumbercontentspresent);
}
// The counterpart for an address given as octets. It can return a reference because Number is the
// record in the frame's message, and not an item copied out of a list.
template <class T>
const SDL_Octet_String &yNSAP(const T &Number) {
  return xAlternative(Number.contents.U.nSAPAddressOctets, Number.contents.Present,
                      z_AppQ2931ss_211_nsapaddressoctets, "nsapaddressoctets",
                      &ySrtR_z_AppQ2931ss_21_partynumbercontentspresent);
}

const z_AppQ2931ss_1B_causes &yCauses(const yEnc *F) { return yOPT(yIes(F), causes, "causes"); }
// Uses the same j as yBLLI, yTNS and yFacility. The loops over these lists run one after another
// and set j back to 1 at their start, so one index is enough.
z_AppQ2931ss_1A_cause yCause(const yEnc *F) {
  return yExtr_z_AppQ2931ss_1B_causes(yCauses(F), F->j);
}
const z_AppQ2931ss_1E_connectionidentifier &yConnection(const yEnc *F) {
  return yOPT(yIes(F), connectionIdentifier, "connectionidentifier");
}
const z_AppQ2931ss_1H_endtoendtransitdelay &yDelay(const yEnc *F) {
  return yOPT(yIes(F), endToEndTransitDelay, "endtoendtransitdelay");
}
SDL_Integer yRestart(const yEnc *F) { return yOPT(yIes(F), restartIndicator, "restartindicator"); }
const z_AppQ2931ss_1R_transitnetworkselections &yTNSs(const yEnc *F) {
  return yOPT(yIes(F), transitNetworkSelections, "transitnetworkselections");
}
z_AppQ2931ss_1Q_transitnetworkselection yTNS(const yEnc *F) {
  return yExtr_z_AppQ2931ss_1R_transitnetworkselections(yTNSs(F), F->j);
}
const z_AppQ2931ss_1S_facilities &yFacilities(const yEnc *F) {
  return yOPT(yIes(F), facilities, "facilities");
}
z_AppQ2931ss_2T_gfpdata yFacility(const yEnc *F) {
  return yExtr_z_AppQ2931ss_1S_facilities(yFacilities(F), F->j);
}
// The element's contents are already octets in the message record; the encoder joins them on
// without looking into them.
const SDL_Octet_String &yNotification(const yEnc *F) {
  return yOPT(yIes(F), notificationIndicator, "notificationindicator");
}
const z_AppQ2931ss_1M_oamtrafficdescriptor &yOAM(const yEnc *F) {
  return yOPT(yIes(F), oAMTrafficDescriptor, "oamtrafficdescriptor");
}
const z_AppQ2931ss_1F_endpointreference &yER(const yEnc *F) {
  return yOPT(yIes(F), endpointReference, "endpointreference");
}
SDL_Integer yES(const yEnc *F) { return yOPT(yIes(F), endpointState, "endpointstate"); }

} // namespace

// ---------------------------------------------------------------------------
// Q2931ssEncode. One line per symbol, in the order in which the symbols
// appear; the numbers are those of the symbol table below. A call symbol is
// written with its call (yAPPEND(N, octet): the monitor hook of symbol N,
// then the call of osAppend); a task or a decision is written as XSYMBOL(N)
// followed by its statement.

#define yF yPrdVarP
// Keeps the element code short: the argument is the bare name of an enumerator of xQ2931CodePoint,
// and a misspelt name fails to compile.
#define yCP(Name) yCp(xQ2931CodePoint::Name)
// Expands to two statements without a wrapper, and so do the macros built on it. As the body of an
// if it needs braces, or the call would run whatever the condition says. The symbol number goes to
// both statements and must be the same in both, which the macro sees to.
#define yCALL(Symbol, FrameExpr) \
  XSYMBOL(Symbol, CALL)          \
  XCALL(FrameExpr, 0, Symbol)
// Joining octets with | gives an int in C++, so the cast brings the result back to one octet. It
// takes the low eight bits; the expressions passed in are reduced beforehand where a field can
// hold more.
#define yAPPEND(Symbol, Octet) yCALL(Symbol, yOsAppend(&yF->data, static_cast<SDL_Octet>(Octet)))
#define yCONCAT(Symbol, Octets) yCALL(Symbol, yOsConcat(&yF->data, (Octets)))
#define yIA5(Symbol, Text) yCALL(Symbol, yOsIA5Append(&yF->data, (Text)))
// Must be followed by yPOS before anything else is appended, because yPOS finds the length octets
// as the last two of the string.
#define yOPEN(Symbol, Id) yCALL(Symbol, yOsIEAppend(&yF->data, yCP(Id)))
// Uses the pos that the last yPOS left in the frame. There is one pos for the whole encoder, so
// elements can follow one another but not nest: opening a second before closing the first would
// lose the place of the first one's length.
#define yCLOSE(Symbol) yCALL(Symbol, yOsIEWriteLength(&yF->data, yF->pos))
// Takes the bare enumerator name. The call reports and returns, so the symbols after it still run.
#define yERROR(Symbol, Problem) yCALL(Symbol, yErrorOccuredFrame(xQ2931Problem::Problem))
// Assigns first and reports afterwards, so that the trace shows the new value. The do and while
// make the two statements one, which lets the macro stand wherever a single statement can.
#define ySET(Var, Expr, Text, Sort)  \
  do {                               \
    yF->Var = (Expr);                \
    xAssigned(Text, &yF->Var, Sort); \
  } while (0)
// oct1 collects the bits of an octet that is made from several fields: one decision sets it, and a
// later one joins its own bits on and appends the result. Nothing reaches the message until a
// yAPPEND uses it.
#define yOCT1(Expr) ySET(oct1, static_cast<SDL_Octet>(Expr), "oct1 := ", &xSrtR_SDL_Octet)
// Holds a number that takes more than one octet, or that may have to be replaced, so that the
// range test and the appends work on the same reduced value.
#define yI(Expr) ySET(i, (Expr), "i := ", &xSrtR_SDL_Integer)
#define yJ(Expr) ySET(j, (Expr), "j := ", &xSrtR_SDL_Integer)
// Index of the first length octet of the element just opened. After the nine header octets the
// first element brings the string to 13 octets, at indexes 0 to 12; pos becomes 11, and its length
// belongs at 11 and 12.
#define yPOS() ySET(pos, xLength_SDL_Bit_String(yF->data) - 2, "pos := ", &xSrtR_SDL_Integer)
// Turns the C++ condition into an SDL Boolean and passes it through xDecision, whose result steers
// the branch. A plain if would take the same branch but leave xDecision out.
#define yIF(Cond) if (xDecision((Cond) ? SDL_True : SDL_False))
// The condition itself goes to xDecision and the negation is applied to what comes back. Writing
// yIF with a negated condition would branch alike but hand xDecision the opposite value.
#define yIFNOT(Cond) if (!xDecision((Cond) ? SDL_True : SDL_False))
// Evaluates the expression once and keeps the value in the frame's Decided, where the yIS tests
// that follow read it. The next yDECIDE overwrites it, so a chain of yIS tests must be finished
// before another decision starts.
#define yDECIDE(Expr, Sort) yF->Decided = xDecisionOf((Expr), &(Sort))
#define yIS(Literal) (yF->Decided == (Literal))
// The end of a yDECIDE chain when no literal matched. It reports the value and jumps past the
// remaining symbols, so lengths not yet filled in stay empty and the assignment to Result at the
// end is not reached. The jump must leave the do block as well, which goto does.
#define yNOANSWER(Sort)                   \
  do {                                    \
    xDecisionError(yF->Decided, &(Sort)); \
    goto yl_suspend;                      \
  } while (0)

// Builds the message in the frame's data and gives it to Result at the end. The header comes first
// with an empty length; then the elements are tried in a fixed order, and one that is present is
// opened, filled and closed; the message length is written last. A message without elements comes
// out as the nine header octets with length 0. Problems are reported on the way without ending the
// run, but a decision without an answer ends it.
YPRD_FUNCTION(z_Q2931ssTypes_0042N14_q2931ssencode) {
  YPRD_BEGIN(yEnc)
  yF->data = SDL_Octet_String{0, 1, nullptr};
  // Starting values for the frame variables. The coding does not rest on them: len, pos, oct1, i,
  // j and isHDLC are set again before their first use below.
  yF->len = 0;
  yF->pos = 0;
  yF->oct1 = 0;
  yF->i = 0;
  yF->isHDLC = SDL_False;
  yF->j = 0;

  // Header.
  XSYMBOL(185, FIRSTSTATEMENT)
  xAss_SDL_Bit_String(&yF->data, xMkString_SDL_Bit_String(yCP(cq2931protocoldiscriminator)), 0);
  // This first octet is an assignment, not an append: it makes the string. The remaining header
  // octets are joined to it, which gives index 1 to the call reference length, 2 to 4 to the call
  // reference, 5 to the message type, 6 to the action indicator and 7 and 8 to the message length.
  xAssigned("data := ", &yF->data, yAALData);
  // Announces the number of octets of the call reference. The three appends of symbols 189 to 191
  // must match this code, whatever the size of the value in the message.
  yAPPEND(186, yCP(ccallreferencelength));
  // First octet of the call reference value. The remainder by 128 keeps it to seven bits and
  // leaves the eighth for the flag. For the value 0x123456 the three octets are 0x12, 0x34 and
  // 0x56 when the flag is not set.
  XSYMBOL(5, FIRSTSTATEMENT)
  yOCT1((yF->msg.callReference.cRValue / 65536) % 128);
  // The flag is joined on while the octet is still in oct1; after the append of symbol 189 it
  // could not be added without a store by index. When the flag is false the octet keeps the value
  // part alone.
  XSYMBOL(187, DECISION)
  yIF(yF->msg.callReference.cRFlag) {
    XSYMBOL(188, FIRSTSTATEMENT)
    yOCT1(yF->oct1 | yCP(ccallreferenceflagtrue));
  }
  yAPPEND(189, yF->oct1);
  // Middle octet. Dividing by 256 drops the lowest octet and the remainder drops the highest:
  // 0x123456 / 256 is 0x1234, of which 0x34 is left.
  XSYMBOL(6, FIRSTSTATEMENT)
  yOCT1((yF->msg.callReference.cRValue / 256) % 256);
  yAPPEND(190, yF->oct1);
  XSYMBOL(7, FIRSTSTATEMENT)
  yOCT1(yF->msg.callReference.cRValue % 256);
  yAPPEND(191, yF->oct1);
  // Maps the message type of the record to its code point. The branches leave the code in oct1,
  // and the single append of symbol 212 writes it.
  XSYMBOL(8, DECISION)
  yDECIDE(yF->msg.msgType, ySrtR_z_AppQ2931ss_00_messagetype);
  if (yIS(z_AppQ2931ss_0000_alertingmsgid)) {
    XSYMBOL(192, FIRSTSTATEMENT)
    yOCT1(yCP(calertingmsgid));
  } else if (yIS(z_AppQ2931ss_0001_callproceedingmsgid)) {
    XSYMBOL(193, FIRSTSTATEMENT)
    yOCT1(yCP(ccallproceedingmsgid));
  } else if (yIS(z_AppQ2931ss_0003_connectmsgid)) {
    XSYMBOL(194, FIRSTSTATEMENT)
    yOCT1(yCP(cconnectmsgid));
  } else if (yIS(z_AppQ2931ss_0004_connectacknowledgemsgid)) {
    XSYMBOL(195, FIRSTSTATEMENT)
    yOCT1(yCP(cconnectacknowledgemsgid));
  } else if (yIS(z_AppQ2931ss_000A_notifymsgid)) {
    XSYMBOL(196, FIRSTSTATEMENT)
    yOCT1(yCP(cnotifymsgid));
  } else if (yIS(z_AppQ2931ss_0006_releasemsgid)) {
    XSYMBOL(197, FIRSTSTATEMENT)
    yOCT1(yCP(creleasemsgid));
  } else if (yIS(z_AppQ2931ss_0008_releasecompletemsgid)) {
    XSYMBOL(198, FIRSTSTATEMENT)
    yOCT1(yCP(creleasecompletemsgid));
  } else if (yIS(z_AppQ2931ss_0005_restartmsgid)) {
    XSYMBOL(199, FIRSTSTATEMENT)
    yOCT1(yCP(crestartmsgid));
  } else if (yIS(z_AppQ2931ss_0007_restartacknowledgemsgid)) {
    XSYMBOL(200, FIRSTSTATEMENT)
    yOCT1(yCP(crestartacknowledgemsgid));
  } else if (yIS(z_AppQ2931ss_0002_setupmsgid)) {
    XSYMBOL(201, FIRSTSTATEMENT)
    yOCT1(yCP(csetupmsgid));
  } else if (yIS(z_AppQ2931ss_000C_statusmsgid)) {
    XSYMBOL(202, FIRSTSTATEMENT)
    yOCT1(yCP(cstatusmsgid));
  } else if (yIS(z_AppQ2931ss_000B_statusenquirymsgid)) {
    XSYMBOL(203, FIRSTSTATEMENT)
    yOCT1(yCP(cstatusenquirymsgid));
  } else if (yIS(z_AppQ2931ss_000D_addpartymsgid)) {
    XSYMBOL(204, FIRSTSTATEMENT)
    yOCT1(yCP(caddpartymsgid));
  } else if (yIS(z_AppQ2931ss_000E_addpartyacknowledgemsgid)) {
    XSYMBOL(205, FIRSTSTATEMENT)
    yOCT1(yCP(caddpartyacknowledgemsgid));
  } else if (yIS(z_AppQ2931ss_000I_partyalertingmsgid)) {
    XSYMBOL(206, FIRSTSTATEMENT)
    yOCT1(yCP(cpartyalertingmsgid));
  } else if (yIS(z_AppQ2931ss_000F_addpartyrejectmsgid)) {
    XSYMBOL(207, FIRSTSTATEMENT)
    yOCT1(yCP(caddpartyrejectmsgid));
  } else if (yIS(z_AppQ2931ss_000G_droppartymsgid)) {
    XSYMBOL(208, FIRSTSTATEMENT)
    yOCT1(yCP(cdroppartymsgid));
  } else if (yIS(z_AppQ2931ss_000H_droppartyacknowledgemsgid)) {
    XSYMBOL(209, FIRSTSTATEMENT)
    yOCT1(yCP(cdroppartyacknowledgemsgid));
  } else if (yIS(z_AppQ2931ss_0009_facilitymsgid)) {
    XSYMBOL(210, FIRSTSTATEMENT)
    yOCT1(yCP(cfacilitymsgid));
  } else {
    // Unlike the decisions of the elements, this one has an answer for other values: an octet of
    // eight zero bits. The coding goes on, and the octet still takes its place at index 5, so the
    // positions of the octets after it do not shift.
    XSYMBOL(211, FIRSTSTATEMENT)
    yOCT1(xBitStr_SDL_Octet(const_cast<char *>("L00000000")));
  }
  yAPPEND(212, yF->oct1);
  // The octet after the message type. With the two empty octets that follow, it completes the nine
  // octets that the length calculation at the end takes off.
  yAPPEND(9, yCP(cmessageactionindicator));
  // Placeholders for the message length at indexes 7 and 8, overwritten by symbols 551 and 552
  // once the elements are written.
  yAPPEND(10, yCP(cemptyoctet));
  yAPPEND(11, yCP(cemptyoctet));

  // ATM adaptation layer parameters.
  XSYMBOL(12, DECISION)
  yIF(yIes(yF).aTMAdaptionLayerParametersPresent) {
    // The element is opened before the AAL type is looked at; the type octet and its parameters
    // are its contents.
    yOPEN(213, caalparametersieid);
    XSYMBOL(13, FIRSTSTATEMENT)
    yPOS();
    // The AAL type is examined by six separate tests of the same tag instead of one chain. The tag
    // does not change between them, so at most one of them writes. For voice the type octet is the
    // whole contents, and the element gets length 1.
    XSYMBOL(214, DECISION)
    yIF(yAAL(yF).Present == z_AppQ2931ss_1Y0_aaltypevoiceparametervalues) {
      yAPPEND(215, yCP(caaltypevoice));
    }
    // For type 1, subtype and CBR rate are written without a presence test; the parameters after
    // them are optional and written when their flags are set. A parameter starts with its
    // identifier octet, so a receiver can tell which of the optional ones follow.
    XSYMBOL(14, DECISION)
    yIF(yAAL(yF).Present == z_AppQ2931ss_1Y1_aaltype1parametervalues) {
      yAPPEND(216, yCP(caaltype1));
      yAPPEND(15, yCP(caal1subtypeid));
      // The subtype identifier has been appended by now. If no branch matches, the run ends with
      // that identifier as the last octet of data.
      XSYMBOL(16, DECISION)
      yDECIDE(yAAL1(yF).aAL1Subtype, ySrtR_z_AppQ2931ss_02_aal1subtype);
      if (yIS(z_AppQ2931ss_020_aal1subtype0)) {
        yAPPEND(217, yCP(caal1subtype0));
      } else if (yIS(z_AppQ2931ss_021_aal1subtype1)) {
        yAPPEND(218, yCP(caal1subtype1));
      } else if (yIS(z_AppQ2931ss_022_aal1subtype2)) {
        yAPPEND(219, yCP(caal1subtype2));
      } else if (yIS(z_AppQ2931ss_023_aal1subtype4)) {
        yAPPEND(220, yCP(caal1subtype4));
      } else if (yIS(z_AppQ2931ss_024_aal1subtype5)) {
        yAPPEND(221, yCP(caal1subtype5));
      } else {
        yNOANSWER(ySrtR_z_AppQ2931ss_02_aal1subtype);
      }
      yAPPEND(17, yCP(ccbrrateid));
      // The rate is needed again below: the two multiplier tests read it from the message, not
      // from oct1 or Decided.
      XSYMBOL(18, DECISION)
      yDECIDE(yAAL1(yF).cBRRate, ySrtR_z_AppQ2931ss_03_cbrrate);
      if (yIS(z_AppQ2931ss_030_cbr64k)) {
        yAPPEND(222, yCP(ccbr64k));
      } else if (yIS(z_AppQ2931ss_031_cbr1544k)) {
        yAPPEND(223, yCP(ccbr1544k));
      } else if (yIS(z_AppQ2931ss_032_cbr6312k)) {
        yAPPEND(224, yCP(ccbr6312k));
      } else if (yIS(z_AppQ2931ss_033_cbr32064k)) {
        yAPPEND(225, yCP(ccbr32064k));
      } else if (yIS(z_AppQ2931ss_034_cbr44736k)) {
        yAPPEND(226, yCP(ccbr44736k));
      } else if (yIS(z_AppQ2931ss_035_cbr97728k)) {
        yAPPEND(227, yCP(ccbr97728k));
      } else if (yIS(z_AppQ2931ss_036_cbr2048k)) {
        yAPPEND(228, yCP(ccbr2048k));
      } else if (yIS(z_AppQ2931ss_037_cbr8448k)) {
        yAPPEND(229, yCP(ccbr8448k));
      } else if (yIS(z_AppQ2931ss_038_cbr34368k)) {
        yAPPEND(230, yCP(ccbr34368k));
      } else if (yIS(z_AppQ2931ss_039_cbr139264k)) {
        yAPPEND(231, yCP(ccbr139264k));
      } else if (yIS(z_AppQ2931ss_03A_cbrn64k)) {
        yAPPEND(232, yCP(ccbrn64k));
      } else if (yIS(z_AppQ2931ss_03B_cbrn8k)) {
        yAPPEND(233, yCP(ccbrn8k));
      } else {
        yNOANSWER(ySrtR_z_AppQ2931ss_03_cbrrate);
      }
      // The multiplier is written for the two n-fold rates and ignored for the fixed ones, even
      // when its flag is set. For the 8 kbit/s multiple it is reduced to three bits and held in
      // oct1; the element still carries two value octets, the first of them empty.
      XSYMBOL(19, DECISION)
      yIF(yAAL1(yF).cBRRate == z_AppQ2931ss_03B_cbrn8k && yAAL1(yF).multiplierPresent) {
        XSYMBOL(234, FIRSTSTATEMENT)
        yOCT1(yOPT(yAAL1(yF), multiplier, "multiplier") % 8);
        // A remainder of 0 becomes 1, without a problem report: a multiplier of 8 gives 8 % 8 = 0
        // and is written as 1, while 7 stays 7.
        XSYMBOL(235, DECISION)
        yIFNOT(yF->oct1 > 0) {
          XSYMBOL(236, FIRSTSTATEMENT)
          yOCT1(1);
        }
        yAPPEND(237, yCP(cmultiplierid));
        yAPPEND(20, yCP(cemptyoctet));
        yAPPEND(21, yF->oct1);
      }
      // For the 64 kbit/s multiple the multiplier uses both octets. At most one of the two
      // multiplier tests can hold, since they ask for different rates.
      XSYMBOL(22, DECISION)
      yIF(yAAL1(yF).cBRRate == z_AppQ2931ss_03A_cbrn64k && yAAL1(yF).multiplierPresent) {
        XSYMBOL(238, FIRSTSTATEMENT)
        yI(yOPT(yAAL1(yF), multiplier, "multiplier") % 65536);
        // The smallest value written here is 2. The test comes after the reduction to sixteen
        // bits, so it sees what would be written: 65537 reduces to 1, is reported and becomes 2. A
        // negative value keeps its sign under the remainder and is caught by the same test.
        XSYMBOL(239, DECISION)
        yIF(yF->i < 2) {
          yERROR(240, AAL1Multiplier);
          XSYMBOL(23, FIRSTSTATEMENT)
          yI(2);
        }
        yAPPEND(241, yCP(cmultiplierid));
        // A multiplier of 300 is written as 1 and 44, and one of 30 as 0 and 30.
        yAPPEND(24, xQ2931Hi(yF->i));
        yAPPEND(25, xQ2931Lo(yF->i));
      }
      // The identifier and the value are written inside the same presence test, so an absent
      // method leaves no trace in the element.
      XSYMBOL(26, DECISION)
      yIF(yAAL1(yF).sCFRMethodPresent) {
        yAPPEND(242, yCP(cscfrmethodid));
        XSYMBOL(27, DECISION)
        yDECIDE(yOPT(yAAL1(yF), sCFRMethod, "scfrmethod"), ySrtR_z_AppQ2931ss_04_scfrmethod);
        if (yIS(z_AppQ2931ss_040_nullscfrmethod0)) {
          yAPPEND(243, yCP(cnullscfrmethod0));
        } else if (yIS(z_AppQ2931ss_041_synchronousresidualtimestamp)) {
          yAPPEND(244, yCP(csynchronousresidualtimestamp));
        } else if (yIS(z_AppQ2931ss_042_adaptiveclockmethod)) {
          yAPPEND(245, yCP(cadaptiveclockmethod));
        } else {
          yNOANSWER(ySrtR_z_AppQ2931ss_04_scfrmethod);
        }
      }
      XSYMBOL(28, DECISION)
      yIF(yAAL1(yF).eCMethodPresent) {
        yAPPEND(246, yCP(cecmethodid));
        XSYMBOL(29, DECISION)
        yDECIDE(yOPT(yAAL1(yF), eCMethod, "ecmethod"), ySrtR_z_AppQ2931ss_05_ecmethod);
        if (yIS(z_AppQ2931ss_050_nullecmethod)) {
          yAPPEND(247, yCP(cnullecmethod));
        } else if (yIS(z_AppQ2931ss_051_fwdcorrectionlosssensitive)) {
          yAPPEND(248, yCP(cfwdcorrectionlosssensitive));
        } else if (yIS(z_AppQ2931ss_052_fwdcorrectiondelaysensitive)) {
          yAPPEND(249, yCP(cfwdcorrectiondelaysensitive));
        } else {
          yNOANSWER(ySrtR_z_AppQ2931ss_05_ecmethod);
        }
      }
      // Block size for structured data transfer. Sizes that reduce to less than 1 are reported and
      // written as 1: this happens for 0 and also for 65536, whose remainder is 0.
      XSYMBOL(30, DECISION)
      yIF(yAAL1(yF).sDTBSizePresent) {
        XSYMBOL(250, FIRSTSTATEMENT)
        yI(yOPT(yAAL1(yF), sDTBSize, "sdtbsize") % 65536);
        XSYMBOL(251, DECISION)
        yIF(yF->i < 1) {
          yERROR(252, AAL1SDTBSize);
          XSYMBOL(31, FIRSTSTATEMENT)
          yI(1);
        }
        yAPPEND(253, yCP(csdtbsizeid));
        yAPPEND(32, xQ2931Hi(yF->i));
        yAPPEND(33, xQ2931Lo(yF->i));
      }
      // The remainder by 48 limits the partial fill to 47 octets. What is not above 0 afterwards
      // becomes 1 with no report, so 47 stays 47 and 48 is written as 1.
      XSYMBOL(34, DECISION)
      yIF(yAAL1(yF).pFCMethodPresent) {
        XSYMBOL(254, FIRSTSTATEMENT)
        yI(yOPT(yAAL1(yF), pFCMethod, "pfcmethod") % 48);
        XSYMBOL(255, DECISION)
        yIFNOT(yF->i > 0) {
          XSYMBOL(256, FIRSTSTATEMENT)
          yI(1);
        }
        yAPPEND(257, yCP(cpfcmethodid));
        yAPPEND(35, yF->i);
      }
    }
    // Type 2 has no parameters here: the type octet is all that is written for it.
    XSYMBOL(36, DECISION)
    yIF(yAAL(yF).Present == z_AppQ2931ss_1Y2_aaltype2parametervalues) {
      yAPPEND(258, yCP(caaltype2));
    }
    XSYMBOL(37, DECISION)
    yIF(yAAL(yF).Present == z_AppQ2931ss_1Y3_aaltype34parametervalues) {
      yAPPEND(259, yCP(caaltype34));
      // Each of the two size parameters has its own flag and identifier, so one direction can be
      // given without the other. An absent size is left out rather than written as 0; a present
      // size of 0 is written, with no range test.
      XSYMBOL(38, DECISION)
      yIF(yAAL34(yF).fwdMaxCPCSSDUSizePresent) {
        XSYMBOL(260, FIRSTSTATEMENT)
        yI(yOPT(yAAL34(yF), fwdMaxCPCSSDUSize, "fwdmaxcpcssdusize") % 65536);
        yAPPEND(261, yCP(cfwdmaxcpcssdusizeid));
        yAPPEND(39, xQ2931Hi(yF->i));
        yAPPEND(40, xQ2931Lo(yF->i));
      }
      // i is used again for the backward size. This is possible because both octets of the forward
      // size have been appended already.
      XSYMBOL(41, DECISION)
      yIF(yAAL34(yF).bwdMaxCPCSSDUSizePresent) {
        XSYMBOL(262, FIRSTSTATEMENT)
        yI(yOPT(yAAL34(yF), bwdMaxCPCSSDUSize, "bwdmaxcpcssdusize") % 65536);
        yAPPEND(263, yCP(cbwdmaxcpcssdusizeid));
        yAPPEND(42, xQ2931Hi(yF->i));
        yAPPEND(43, xQ2931Lo(yF->i));
      }
      // One identifier is followed by both bounds, lowest first, in two octets each. The remainder
      // by 1024 keeps ten bits: 1023 is written as 3 and 255, and 1024 as 0 and 0. The bounds are
      // reduced one at a time and are not compared with each other.
      XSYMBOL(44, DECISION)
      yIF(yAAL34(yF).mIDRangePresent) {
        yAPPEND(264, yCP(cmidrangeid));
        XSYMBOL(45, FIRSTSTATEMENT)
        yI(yOPT(yAAL34(yF), mIDRange, "midrange").lowestMIDRange % 1024);
        yAPPEND(265, xQ2931Hi(yF->i));
        yAPPEND(46, xQ2931Lo(yF->i));
        XSYMBOL(47, FIRSTSTATEMENT)
        yI(yOPT(yAAL34(yF), mIDRange, "midrange").highestMIDRange % 1024);
        yAPPEND(266, xQ2931Hi(yF->i));
        yAPPEND(48, xQ2931Lo(yF->i));
      }
      // The same four convergence sublayer codes are offered for types 3/4 and 5; the two
      // decisions differ in the alternative they read and in their symbol numbers.
      XSYMBOL(49, DECISION)
      yIF(yAAL34(yF).sSCSTypePresent) {
        yAPPEND(267, yCP(csscstypeid));
        XSYMBOL(50, DECISION)
        yDECIDE(yOPT(yAAL34(yF), sSCSType, "sscstype"), ySrtR_z_AppQ2931ss_08_sscstype);
        if (yIS(z_AppQ2931ss_080_nullsscstype)) {
          yAPPEND(268, yCP(cnullsscstype));
        } else if (yIS(z_AppQ2931ss_081_assuredsscsonsscop)) {
          yAPPEND(269, yCP(cassuredsscsonsscop));
        } else if (yIS(z_AppQ2931ss_082_nonassuredsscsonsscop)) {
          yAPPEND(270, yCP(cnonassuredsscsonsscop));
        } else if (yIS(z_AppQ2931ss_083_framerelaysscs)) {
          yAPPEND(271, yCP(cframerelaysscs));
        } else {
          yNOANSWER(ySrtR_z_AppQ2931ss_08_sscstype);
        }
      }
    }
    XSYMBOL(51, DECISION)
    yIF(yAAL(yF).Present == z_AppQ2931ss_1Y4_aaltype5parametervalues) {
      yAPPEND(272, yCP(caaltype5));
      // Type 5 takes the sizes and the sublayer type in the same coding as type 3/4, but has no
      // MID range. The values must be read through yAAL5, since the tag now names another
      // alternative.
      XSYMBOL(52, DECISION)
      yIF(yAAL5(yF).fwdMaxCPCSSDUSizePresent) {
        XSYMBOL(273, FIRSTSTATEMENT)
        yI(yOPT(yAAL5(yF), fwdMaxCPCSSDUSize, "fwdmaxcpcssdusize") % 65536);
        yAPPEND(274, yCP(cfwdmaxcpcssdusizeid));
        yAPPEND(53, xQ2931Hi(yF->i));
        yAPPEND(54, xQ2931Lo(yF->i));
      }
      XSYMBOL(55, DECISION)
      yIF(yAAL5(yF).bwdMaxCPCSSDUSizePresent) {
        XSYMBOL(275, FIRSTSTATEMENT)
        yI(yOPT(yAAL5(yF), bwdMaxCPCSSDUSize, "bwdmaxcpcssdusize") % 65536);
        yAPPEND(276, yCP(cbwdmaxcpcssdusizeid));
        yAPPEND(56, xQ2931Hi(yF->i));
        yAPPEND(57, xQ2931Lo(yF->i));
      }
      XSYMBOL(58, DECISION)
      yIF(yAAL5(yF).sSCSTypePresent) {
        yAPPEND(277, yCP(csscstypeid));
        XSYMBOL(59, DECISION)
        yDECIDE(yOPT(yAAL5(yF), sSCSType, "sscstype"), ySrtR_z_AppQ2931ss_08_sscstype);
        if (yIS(z_AppQ2931ss_080_nullsscstype)) {
          yAPPEND(278, yCP(cnullsscstype));
        } else if (yIS(z_AppQ2931ss_081_assuredsscsonsscop)) {
          yAPPEND(279, yCP(cassuredsscsonsscop));
        } else if (yIS(z_AppQ2931ss_082_nonassuredsscsonsscop)) {
          yAPPEND(280, yCP(cnonassuredsscsonsscop));
        } else if (yIS(z_AppQ2931ss_083_framerelaysscs)) {
          yAPPEND(281, yCP(cframerelaysscs));
        } else {
          yNOANSWER(ySrtR_z_AppQ2931ss_08_sscstype);
        }
      }
    }
    // User-defined parameters follow the type octet exactly as they stand in the message, with no
    // identifier octets and no range tests.
    XSYMBOL(60, DECISION)
    yIF(yAAL(yF).Present == z_AppQ2931ss_1Y5_aaltypeuserdefinedparametervalues) {
      yAPPEND(282, yCP(caaltypeuserdefined));
      yCONCAT(61, yAALUser(yF));
    }
    // Reached whichever AAL type was coded. It counts what was appended since yPOS, so the
    // branches need not keep track of how much they wrote.
    yCLOSE(62);
  }

  // ATM traffic descriptor.
  XSYMBOL(63, DECISION)
  yIF(yIes(yF).aTMTrafficDescriptorPresent) {
    yOPEN(283, catmtrafficdescriptorieid);
    // As with the other elements, pos is taken here before the first identifier is appended; taken
    // later, it would point into the contents.
    XSYMBOL(64, FIRSTSTATEMENT)
    yPOS();
    // The peak cell rate for CLP 0 is optional in both directions. A rate is cut to 24 bits, as
    // 16777216 is 2 to the power 24, and written in three octets, high one first. A rate of 353208
    // gives 5, 99 and 184, since 5 * 65536 + 99 * 256 + 184 = 353208.
    XSYMBOL(284, DECISION)
    yIF(yATD(yF).fwdPeakCellRateCLP0Present) {
      yAPPEND(285, yCP(cfwdpeakcellrateclp0id));
      XSYMBOL(65, FIRSTSTATEMENT)
      yI(yOPT(yATD(yF), fwdPeakCellRateCLP0, "fwdpeakcellrateclp0") % 16777216);
      yAPPEND(286, yF->i / 65536);
      yAPPEND(66, (yF->i % 65536) / 256);
      yAPPEND(67, yF->i % 256);
    }
    XSYMBOL(68, DECISION)
    yIF(yATD(yF).bwdPeakCellRateCLP0Present) {
      yAPPEND(287, yCP(cbwdpeakcellrateclp0id));
      XSYMBOL(69, FIRSTSTATEMENT)
      yI(yOPT(yATD(yF), bwdPeakCellRateCLP0, "bwdpeakcellrateclp0") % 16777216);
      yAPPEND(288, yF->i / 65536);
      yAPPEND(70, (yF->i % 65536) / 256);
      yAPPEND(71, yF->i % 256);
    }
    // The rates for CLP 0+1 have no presence flag: they are written in both directions whenever
    // the descriptor is. The shortest descriptor therefore has two rates of four octets with their
    // identifiers, which makes a length of 8.
    yAPPEND(72, yCP(cfwdpeakcellrateclp01id));
    XSYMBOL(73, FIRSTSTATEMENT)
    yI(yATD(yF).fwdPeakCellRateCLP01 % 16777216);
    yAPPEND(289, yF->i / 65536);
    yAPPEND(74, (yF->i % 65536) / 256);
    yAPPEND(75, yF->i % 256);
    yAPPEND(76, yCP(cbwdpeakcellrateclp01id));
    XSYMBOL(77, FIRSTSTATEMENT)
    yI(yATD(yF).bwdPeakCellRateCLP01 % 16777216);
    yAPPEND(290, yF->i / 65536);
    yAPPEND(78, (yF->i % 65536) / 256);
    yAPPEND(79, yF->i % 256);
    yCLOSE(80);
  }

  // Broadband bearer capability.
  XSYMBOL(81, DECISION)
  yIF(yIes(yF).broadbandBearerCapabilityPresent) {
    yOPEN(291, cbroadbandbearercapabiltiyieid);
    XSYMBOL(82, FIRSTSTATEMENT)
    yPOS();
    // Decides between a bearer class octet that is followed by another and one that stands alone.
    // The second octet needs both traffic type and timing, so class X with just one of them goes
    // to the else branch and is written as the bare class.
    XSYMBOL(292, DECISION)
    yIF(yBBC(yF).bearerClass == z_AppQ2931ss_0D2_bcobx && yBBC(yF).trafficTypePresent &&
        yBBC(yF).timingRequirementsPresent) {
      // Appended without the extension bit, because the octet with traffic type and timing belongs
      // to the same group. The bit is set in that next octet, which ends the group.
      yAPPEND(293, yCP(cbcobx));
      XSYMBOL(83, DECISION)
      yDECIDE(yOPT(yBBC(yF), trafficType, "traffictype"), ySrtR_z_AppQ2931ss_0E_traffictype);
      if (yIS(z_AppQ2931ss_0E0_nulltraffictype)) {
        XSYMBOL(294, FIRSTSTATEMENT)
        yOCT1(yCP(cnulltraffictype));
      } else if (yIS(z_AppQ2931ss_0E1_constantbitrate)) {
        XSYMBOL(295, FIRSTSTATEMENT)
        yOCT1(yCP(cconstantbitrate));
      } else if (yIS(z_AppQ2931ss_0E2_variablebitrate)) {
        XSYMBOL(296, FIRSTSTATEMENT)
        yOCT1(yCP(cvariablebitrate));
      } else {
        yNOANSWER(ySrtR_z_AppQ2931ss_0E_traffictype);
      }
      // Timing completes the octet begun by the traffic type in oct1. The two codes lie in
      // different bits of the octet, so they can be joined with |.
      XSYMBOL(297, DECISION)
      yDECIDE(yOPT(yBBC(yF), timingRequirements, "timingrequirements"),
              ySrtR_z_AppQ2931ss_0F_timingrequirements);
      if (yIS(z_AppQ2931ss_0F0_notimingrequirements)) {
        yAPPEND(298, yCP(cextbit) | yF->oct1 | yCP(cnotimingrequirements));
      } else if (yIS(z_AppQ2931ss_0F1_endtoendtimingrequirements)) {
        yAPPEND(299, yCP(cextbit) | yF->oct1 | yCP(cendtoendtimingrequirements));
      } else if (yIS(z_AppQ2931ss_0F2_noendtoendtimingrequirements)) {
        yAPPEND(300, yCP(cextbit) | yF->oct1 | yCP(cnoendtoendtimingrequirements));
      } else {
        yNOANSWER(ySrtR_z_AppQ2931ss_0F_timingrequirements);
      }
    }
    else {
      // Without the second octet the class octet is itself the last of its group, and so carries
      // the extension bit in all three branches.
      XSYMBOL(301, DECISION)
      yDECIDE(yBBC(yF).bearerClass, ySrtR_z_AppQ2931ss_0D_bearerclass);
      if (yIS(z_AppQ2931ss_0D0_bcoba)) {
        yAPPEND(302, yCP(cextbit) | yCP(cbcoba));
      } else if (yIS(z_AppQ2931ss_0D1_bcobc)) {
        yAPPEND(303, yCP(cextbit) | yCP(cbcobc));
      } else if (yIS(z_AppQ2931ss_0D2_bcobx)) {
        yAPPEND(304, yCP(cextbit) | yCP(cbcobx));
      } else {
        yNOANSWER(ySrtR_z_AppQ2931ss_0D_bearerclass);
      }
    }
    // Susceptibility to clipping is held in oct1 and joined with the connection configuration
    // below; together they make one octet, the last of the element.
    XSYMBOL(84, DECISION)
    yDECIDE(yBBC(yF).susceptibilityToClipping, ySrtR_z_AppQ2931ss_0G_susceptibilitytoclipping);
    if (yIS(z_AppQ2931ss_0G0_issusceptibletoclipping)) {
      XSYMBOL(305, FIRSTSTATEMENT)
      yOCT1(yCP(cissusceptibletoclipping));
    } else if (yIS(z_AppQ2931ss_0G1_notsusceptibletoclipping)) {
      XSYMBOL(306, FIRSTSTATEMENT)
      yOCT1(yCP(cnotsusceptibletoclipping));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_0G_susceptibilitytoclipping);
    }
    XSYMBOL(307, DECISION)
    yDECIDE(yBBC(yF).userPlaneConnectionConfiguration,
            ySrtR_z_AppQ2931ss_0H_userplaneconnectionconfiguration);
    if (yIS(z_AppQ2931ss_0H0_pointtopoint)) {
      yAPPEND(308, yCP(cextbit) | yF->oct1 | yCP(cpointtopoint));
    } else if (yIS(z_AppQ2931ss_0H1_pointtomultipoint)) {
      yAPPEND(309, yCP(cextbit) | yF->oct1 | yCP(cpointtomultipoint));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_0H_userplaneconnectionconfiguration);
    }
    yCLOSE(85);
  }

  // Broadband high layer information.
  XSYMBOL(86, DECISION)
  yIF(yIes(yF).broadbandHighLayerInformationPresent) {
    yOPEN(310, cbroadbandhighlayerinformationieid);
    XSYMBOL(87, FIRSTSTATEMENT)
    yPOS();
    // The type octet ends its group and carries the extension bit, whether or not information
    // octets follow it; these are found by the element's length.
    XSYMBOL(311, DECISION)
    yDECIDE(yBHLI(yF).highLayerInformationType, ySrtR_z_AppQ2931ss_0J_highlayerinformationtype);
    if (yIS(z_AppQ2931ss_0J0_isoiechighlayerinformation)) {
      yAPPEND(312, yCP(cextbit) | yCP(cisoiechighlayerinformation));
    } else if (yIS(z_AppQ2931ss_0J1_userspecifichighlayerinformation)) {
      yAPPEND(313, yCP(cextbit) | yCP(cuserspecifichighlayerinformation));
    } else if (yIS(z_AppQ2931ss_0J2_vendorspecificapplicationidentifier)) {
      yAPPEND(314, yCP(cextbit) | yCP(cvendorspecificapplicationidentifier));
    } else if (yIS(z_AppQ2931ss_0J3_teleservicehighlayerinformation)) {
      yAPPEND(315, yCP(cextbit) | yCP(cteleservicehighlayerinformation));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_0J_highlayerinformationtype);
    }
    // The information is optional, and its length is not limited here. Without it the element
    // consists of the type octet alone.
    XSYMBOL(88, DECISION)
    yIF(yBHLI(yF).highLayerInformationPresent) {
      yCONCAT(316, yOPT(yBHLI(yF), highLayerInformation, "highlayerinformation"));
    }
    yCLOSE(89);
  }

  // Broadband low layer information, one element per item.
  XSYMBOL(90, DECISION)
  yIF(yIes(yF).broadbandLowLayerInformationsPresent) {
    // SDL lists count from 1. j is set before the label, so the jump back does not reset it.
    XSYMBOL(317, FIRSTSTATEMENT)
    yJ(1);
  // Each pass writes a complete element with its own header and length. A list that is present but
  // empty fails the first test and leaves no element behind, not even a header.
  yl_loop_blli:
    XLABEL(1, DECISION)
    XSYMBOL(318, DECISION)
    yIF(yF->j <= yLength_z_AppQ2931ss_0X_broadbandlowlayerinformations(yBLLIs(yF))) {
      yOPEN(319, cbroadbandlowlayerinformationieid);
      XSYMBOL(91, FIRSTSTATEMENT)
      yPOS();
      // Layer 2 and layer 3 are tested independently, so an item may carry both, either one or
      // neither; in the last case the element is closed with length 0.
      XSYMBOL(320, DECISION)
      yIF(yBLLI(yF).userInformationLayer2ProtocolPresent) {
        XSYMBOL(321, DECISION)
        yIF(yL2(yF).Present == z_AppQ2931ss_1Z0_standardizeduil2p) {
          // Must be reset for each item: isHDLC is a frame variable, and the branches below set it
          // to true but do not set it to false. Without this step an HDLC protocol in one item
          // would mark the next item as well.
          XSYMBOL(322, FIRSTSTATEMENT)
          ySET(isHDLC, SDL_False, "isHDLC := ", &xSrtR_SDL_Boolean);
          // Besides the code, the branches record whether the protocol belongs to the HDLC family.
          // Only such a protocol may be followed by a mode octet, which symbol 344 checks. When a
          // protocol is added here, this second mark has to be decided too.
          XSYMBOL(323, DECISION)
          yDECIDE(yL2Std(yF).uIL2ProtocolId, ySrtR_z_AppQ2931ss_0L_uil2protocolid);
          if (yIS(z_AppQ2931ss_0L0_basicmodeiso1745)) {
            XSYMBOL(324, FIRSTSTATEMENT)
            yOCT1(yCP(cbasicmodeiso1745));
          } else if (yIS(z_AppQ2931ss_0L1_itutq921)) {
            XSYMBOL(325, FIRSTSTATEMENT)
            yOCT1(yCP(citutq921));
          } else if (yIS(z_AppQ2931ss_0L2_itutx25linklayer)) {
            XSYMBOL(326, FIRSTSTATEMENT)
            yOCT1(yCP(citutx25linklayer));
            XSYMBOL(327, FIRSTSTATEMENT)
            ySET(isHDLC, SDL_True, "isHDLC := ", &xSrtR_SDL_Boolean);
          } else if (yIS(z_AppQ2931ss_0L3_itutx25multilink)) {
            XSYMBOL(328, FIRSTSTATEMENT)
            yOCT1(yCP(citutx25multilink));
            XSYMBOL(329, FIRSTSTATEMENT)
            ySET(isHDLC, SDL_True, "isHDLC := ", &xSrtR_SDL_Boolean);
          } else if (yIS(z_AppQ2931ss_0L4_itutt71)) {
            XSYMBOL(330, FIRSTSTATEMENT)
            yOCT1(yCP(citutt71));
          } else if (yIS(z_AppQ2931ss_0L5_hdlcarm)) {
            XSYMBOL(331, FIRSTSTATEMENT)
            yOCT1(yCP(chdlcarm));
            XSYMBOL(332, FIRSTSTATEMENT)
            ySET(isHDLC, SDL_True, "isHDLC := ", &xSrtR_SDL_Boolean);
          } else if (yIS(z_AppQ2931ss_0L6_hdlcnrm)) {
            XSYMBOL(333, FIRSTSTATEMENT)
            yOCT1(yCP(chdlcnrm));
            XSYMBOL(334, FIRSTSTATEMENT)
            ySET(isHDLC, SDL_True, "isHDLC := ", &xSrtR_SDL_Boolean);
          } else if (yIS(z_AppQ2931ss_0L7_hdlcabm)) {
            XSYMBOL(335, FIRSTSTATEMENT)
            yOCT1(yCP(chdlcabm));
            XSYMBOL(336, FIRSTSTATEMENT)
            ySET(isHDLC, SDL_True, "isHDLC := ", &xSrtR_SDL_Boolean);
          } else if (yIS(z_AppQ2931ss_0L8_lanlogicallinkcontrol)) {
            XSYMBOL(337, FIRSTSTATEMENT)
            yOCT1(yCP(clanlogicallinkcontrol));
          } else if (yIS(z_AppQ2931ss_0L9_itutx75slp)) {
            XSYMBOL(338, FIRSTSTATEMENT)
            yOCT1(yCP(citutx75slp));
            XSYMBOL(339, FIRSTSTATEMENT)
            ySET(isHDLC, SDL_True, "isHDLC := ", &xSrtR_SDL_Boolean);
          } else if (yIS(z_AppQ2931ss_0LA_itutq922)) {
            XSYMBOL(340, FIRSTSTATEMENT)
            yOCT1(yCP(citutq922));
            XSYMBOL(341, FIRSTSTATEMENT)
            ySET(isHDLC, SDL_True, "isHDLC := ", &xSrtR_SDL_Boolean);
          } else if (yIS(z_AppQ2931ss_0LB_isoiec7776)) {
            XSYMBOL(342, FIRSTSTATEMENT)
            yOCT1(yCP(cisoiec7776));
            XSYMBOL(343, FIRSTSTATEMENT)
            ySET(isHDLC, SDL_True, "isHDLC := ", &xSrtR_SDL_Boolean);
          } else {
            yNOANSWER(ySrtR_z_AppQ2931ss_0L_uil2protocolid);
          }
          // A second octet follows only when a mode is given and the protocol is an HDLC one. Then
          // the protocol octet goes out without the extension bit. A mode given with another
          // protocol, such as Q.921, is left out.
          XSYMBOL(344, DECISION)
          yIF(yL2Std(yF).uIL2PModePresent && yF->isHDLC) {
            yAPPEND(345, yF->oct1 | yCP(clayer2id));
          }
          else {
            // The protocol octet is the last of its group here, so it gets the extension bit. A
            // window size in the message is not written on this path either, because it can only
            // follow a mode octet.
            yAPPEND(346, yCP(cextbit) | yF->oct1 | yCP(clayer2id));
            // Skips mode and window size. The label leads to the test for a user-specified
            // protocol, which fails for this item, since the tag says standardized.
            goto yl_layer2_user;
          }
          // oct1 now carries one piece of information, whether the mode octet is the last: empty
          // when a window size follows, the extension bit when not. The protocol code that it held
          // has been appended and is no longer needed.
          XSYMBOL(92, DECISION)
          yIF(yL2Std(yF).uIL2PWindowSizePresent) {
            XSYMBOL(347, FIRSTSTATEMENT)
            yOCT1(yCP(cemptyoctet));
          }
          else {
            XSYMBOL(348, FIRSTSTATEMENT)
            yOCT1(yCP(cextbit));
          }
          XSYMBOL(349, DECISION)
          yDECIDE(yOPT(yL2Std(yF), uIL2PMode, "uil2pmode"), ySrtR_z_AppQ2931ss_0M_uil2pmode);
          if (yIS(z_AppQ2931ss_0M0_normaloperation)) {
            yAPPEND(350, yF->oct1 | yCP(cnormaloperation));
          } else if (yIS(z_AppQ2931ss_0M1_extendedoperation)) {
            yAPPEND(351, yF->oct1 | yCP(cextendedoperation));
          } else {
            yNOANSWER(ySrtR_z_AppQ2931ss_0M_uil2pmode);
          }
          // Works as a second test for the window size. The mode branches append oct1 joined with
          // a code but do not change it, so it still holds what symbol 92 chose. Storing the
          // joined octet back into oct1 above would break this test.
          XSYMBOL(94, DECISION)
          yIF(yF->oct1 == yCP(cemptyoctet)) {
            // The size is cut to seven bits, which leaves the eighth for the extension bit. 127
            // passes; 128 reduces to 0, is reported and written as 1.
            XSYMBOL(352, FIRSTSTATEMENT)
            yI(yOPT(yL2Std(yF), uIL2PWindowSize, "uil2pwindowsize") % 128);
            XSYMBOL(353, DECISION)
            yIF(yF->i < 1) {
              yERROR(354, BLLILayer2WindowSize);
              XSYMBOL(95, FIRSTSTATEMENT)
              yI(1);
            }
            yAPPEND(355, yCP(cextbit) | yF->i);
          }
        }
      // Both alternatives arrive here, the standardized one by the jump or by running on. The tag
      // is tested again, so its item passes without writing more for layer 2.
      yl_layer2_user:
        XSYMBOL(93, DECISION)
        yIF(yL2(yF).Present == z_AppQ2931ss_1Z1_userspecifieduil2p) {
          // With a value there are two octets, and the extension bit moves to the second; without
          // one, the identifier octet ends the group. The value is cut to seven bits for the same
          // reason: 130 is written as 2 beside the extension bit.
          XSYMBOL(356, DECISION)
          yIF(yL2User(yF).valuePresent) {
            yAPPEND(357, yCP(cuserspecifieduil2pid) | yCP(clayer2id));
            yAPPEND(96, yCP(cextbit) | (yOPT(yL2User(yF), value, "value") % 128));
          }
          else {
            yAPPEND(358, yCP(cextbit) | yCP(cuserspecifieduil2pid) | yCP(clayer2id));
          }
        }
      }
      // Starts from the item again, not from what layer 2 left in oct1; the protocol branches
      // below assign oct1 anew.
      XSYMBOL(97, DECISION)
      yIF(yBLLI(yF).userInformationLayer3ProtocolPresent) {
        XSYMBOL(359, DECISION)
        yIF(yL3(yF).Present == z_AppQ2931ss_200_standardizeduil3p) {
          // Layer 3 uses oct1 to run one octet behind. The octet last formed stays in oct1 until
          // it is known whether another follows; if so, it is appended bare, otherwise with the
          // extension bit by symbol 387. The layer identifier is joined on at once, since it
          // belongs to the first octet only.
          XSYMBOL(360, DECISION)
          yDECIDE(yL3Std(yF).uIL3ProtocolId, ySrtR_z_AppQ2931ss_0Q_uil3protocolid);
          if (yIS(z_AppQ2931ss_0Q0_itutx25packetlayer)) {
            XSYMBOL(361, FIRSTSTATEMENT)
            yOCT1(yCP(citutx25packetlayer) | yCP(clayer3id));
          } else if (yIS(z_AppQ2931ss_0Q1_isoiec8208)) {
            XSYMBOL(362, FIRSTSTATEMENT)
            yOCT1(yCP(cisoiec8208) | yCP(clayer3id));
          } else if (yIS(z_AppQ2931ss_0Q2_isoiec8878)) {
            XSYMBOL(363, FIRSTSTATEMENT)
            yOCT1(yCP(cisoiec8878) | yCP(clayer3id));
          } else if (yIS(z_AppQ2931ss_0Q3_isoiec8473)) {
            XSYMBOL(364, FIRSTSTATEMENT)
            yOCT1(yCP(cisoiec8473) | yCP(clayer3id));
          } else if (yIS(z_AppQ2931ss_0Q4_itutt70minimumnetworklayer)) {
            XSYMBOL(365, FIRSTSTATEMENT)
            yOCT1(yCP(citutt70minimumnetworklayer) | yCP(clayer3id));
          } else if (yIS(z_AppQ2931ss_0Q5_isoiectr9577)) {
            XSYMBOL(366, FIRSTSTATEMENT)
            yOCT1(yCP(cisoiectr9577) | yCP(clayer3id));
          } else {
            yNOANSWER(ySrtR_z_AppQ2931ss_0Q_uil3protocolid);
          }
          // A mode pushes the protocol octet out without the extension bit and takes its place in
          // oct1.
          XSYMBOL(367, DECISION)
          yIF(yL3Std(yF).uIL3PModePresent) {
            yAPPEND(368, yF->oct1);
            XSYMBOL(98, DECISION)
            yDECIDE(yOPT(yL3Std(yF), uIL3PMode, "uil3pmode"), ySrtR_z_AppQ2931ss_0R_uil3pmode);
            if (yIS(z_AppQ2931ss_0R0_normalpacksequencenumbering)) {
              XSYMBOL(369, FIRSTSTATEMENT)
              yOCT1(yCP(cnormalpacksequencenumbering));
            } else if (yIS(z_AppQ2931ss_0R1_extendedpacksequencenumbering)) {
              XSYMBOL(370, FIRSTSTATEMENT)
              yOCT1(yCP(cextendedpacksequencenumbering));
            } else {
              yNOANSWER(ySrtR_z_AppQ2931ss_0R_uil3pmode);
            }
          }
          // Appends whichever octet is waiting: the mode if there was one, else the protocol. With
          // mode and packet size but no window, the octets are protocol, mode, then the size with
          // the extension bit.
          XSYMBOL(371, DECISION)
          yIF(yL3Std(yF).uIL3PDefaultPacketSizePresent) {
            yAPPEND(372, yF->oct1);
            XSYMBOL(99, DECISION)
            yDECIDE(yOPT(yL3Std(yF), uIL3PDefaultPacketSize, "uil3pdefaultpacketsize"),
                    ySrtR_z_AppQ2931ss_0S_uil3pdefaultpacketsize);
            if (yIS(z_AppQ2931ss_0S0_defaultpacketsize16)) {
              XSYMBOL(373, FIRSTSTATEMENT)
              yOCT1(yCP(cdefaultpacketsize16));
            } else if (yIS(z_AppQ2931ss_0S1_defaultpacketsize32)) {
              XSYMBOL(374, FIRSTSTATEMENT)
              yOCT1(yCP(cdefaultpacketsize32));
            } else if (yIS(z_AppQ2931ss_0S2_defaultpacketsize64)) {
              XSYMBOL(375, FIRSTSTATEMENT)
              yOCT1(yCP(cdefaultpacketsize64));
            } else if (yIS(z_AppQ2931ss_0S3_defaultpacketsize128)) {
              XSYMBOL(376, FIRSTSTATEMENT)
              yOCT1(yCP(cdefaultpacketsize128));
            } else if (yIS(z_AppQ2931ss_0S4_defaultpacketsize256)) {
              XSYMBOL(377, FIRSTSTATEMENT)
              yOCT1(yCP(cdefaultpacketsize256));
            } else if (yIS(z_AppQ2931ss_0S5_defaultpacketsize512)) {
              XSYMBOL(378, FIRSTSTATEMENT)
              yOCT1(yCP(cdefaultpacketsize512));
            } else if (yIS(z_AppQ2931ss_0S6_defaultpacketsize1024)) {
              XSYMBOL(379, FIRSTSTATEMENT)
              yOCT1(yCP(cdefaultpacketsize1024));
            } else if (yIS(z_AppQ2931ss_0S7_defaultpacketsize2048)) {
              XSYMBOL(380, FIRSTSTATEMENT)
              yOCT1(yCP(cdefaultpacketsize2048));
            } else if (yIS(z_AppQ2931ss_0S8_defaultpacketsize4096)) {
              XSYMBOL(381, FIRSTSTATEMENT)
              yOCT1(yCP(cdefaultpacketsize4096));
            } else {
              yNOANSWER(ySrtR_z_AppQ2931ss_0S_uil3pdefaultpacketsize);
            }
          }
          // The window is the last of the optional octets. It does not require mode or packet
          // size: alone, it follows the protocol octet directly.
          XSYMBOL(382, DECISION)
          yIF(yL3Std(yF).uIL3PPacketWindowSizePresent) {
            yAPPEND(383, yF->oct1);
            XSYMBOL(100, FIRSTSTATEMENT)
            yI(yOPT(yL3Std(yF), uIL3PPacketWindowSize, "uil3ppacketwindowsize") % 128);
            // Tested before the value moves to oct1, so that the replacement reaches the message.
            // The remainder by 128 comes first here as well, and 0 and 128 are both reported and
            // written as 1.
            XSYMBOL(384, DECISION)
            yIF(yF->i < 1) {
              yERROR(385, BLLILayer3WindowSize);
              XSYMBOL(101, FIRSTSTATEMENT)
              yI(1);
            }
            XSYMBOL(386, FIRSTSTATEMENT)
            yOCT1(yF->i);
          }
          // The octet still waiting is the last of the group and is written here with the
          // extension bit. If none of the three options was present, this is the protocol octet
          // itself.
          yAPPEND(387, yF->oct1 | yCP(cextbit));
          // The additional octets belong to ISO/IEC TR 9577 and are ignored for another protocol,
          // even when their flag is set. They come after the octet with the extension bit and are
          // appended as they stand in the message.
          XSYMBOL(102, DECISION)
          yIF(yL3Std(yF).uIL3ProtocolId == z_AppQ2931ss_0Q5_isoiectr9577 &&
              yL3Std(yF).additionalLayer3ProtocolInformationPresent) {
            yCONCAT(388, yOPT(yL3Std(yF), additionalLayer3ProtocolInformation,
                              "additionallayer3protocolinformation"));
          }
        }
        // The same form as the user-specified protocol of layer 2, with the identifiers of layer
        // 3. A standardized protocol, already complete at this point, does not pass this test.
        XSYMBOL(103, DECISION)
        yIF(yL3(yF).Present == z_AppQ2931ss_201_userspecifieduil3p) {
          XSYMBOL(389, DECISION)
          yIF(yL3User(yF).valuePresent) {
            yAPPEND(390, yCP(cuserspecifieduil3pid) | yCP(clayer3id));
            yAPPEND(104, yCP(cextbit) | (yOPT(yL3User(yF), value, "value") % 128));
          }
          else {
            yAPPEND(391, yCP(cextbit) | yCP(cuserspecifieduil3pid) | yCP(clayer3id));
          }
        }
      }
      yCLOSE(105);
      // The item must be closed before j moves on, as the reads of the item go through j.
      XSYMBOL(106, FIRSTSTATEMENT)
      yJ(yF->j + 1);
      goto yl_loop_blli;
    }
  }

  // Call state.
  XSYMBOL(392, DECISION)
  yIF(yIes(yF).callStatePresent) {
    yOPEN(393, ccallstateieid);
    XSYMBOL(107, FIRSTSTATEMENT)
    yPOS();
    // The state is written as a single octet without the extension bit, so the branches append the
    // bare code.
    XSYMBOL(394, DECISION)
    yDECIDE(yCallState(yF), ySrtR_z_AppQ2931ss_0Y_callstate);
    if (yIS(z_AppQ2931ss_0Y0_nullstate)) {
      yAPPEND(395, yCP(cnullstate));
    } else if (yIS(z_AppQ2931ss_0Y1_callinitiated)) {
      yAPPEND(396, yCP(ccallinitiated));
    } else if (yIS(z_AppQ2931ss_0Y2_overlapsending)) {
      yAPPEND(397, yCP(coverlapsending));
    } else if (yIS(z_AppQ2931ss_0Y3_outgoingcallproceeding)) {
      yAPPEND(398, yCP(coutgoingcallproceeding));
    } else if (yIS(z_AppQ2931ss_0Y4_calldelivered)) {
      yAPPEND(399, yCP(ccalldelivered));
    } else if (yIS(z_AppQ2931ss_0Y5_callpresent)) {
      yAPPEND(400, yCP(ccallpresent));
    } else if (yIS(z_AppQ2931ss_0Y6_callreceived)) {
      yAPPEND(401, yCP(ccallreceived));
    } else if (yIS(z_AppQ2931ss_0Y7_connectrequest)) {
      yAPPEND(402, yCP(cconnectrequest));
    } else if (yIS(z_AppQ2931ss_0Y8_incomingcallproceeding)) {
      yAPPEND(403, yCP(cincomingcallproceeding));
    } else if (yIS(z_AppQ2931ss_0Y9_activestate)) {
      yAPPEND(404, yCP(cactivestate));
    } else if (yIS(z_AppQ2931ss_0YA_releaserequest)) {
      yAPPEND(405, yCP(creleaserequest));
    } else if (yIS(z_AppQ2931ss_0YB_releaseindication)) {
      yAPPEND(406, yCP(creleaseindication));
    } else if (yIS(z_AppQ2931ss_0YC_overlapreceiving)) {
      yAPPEND(407, yCP(coverlapreceiving));
    } else if (yIS(z_AppQ2931ss_0YD_restartrequest)) {
      yAPPEND(408, yCP(crestartrequest));
    } else if (yIS(z_AppQ2931ss_0YE_restartstate)) {
      yAPPEND(409, yCP(crestartstate));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_0Y_callstate);
    }
    yCLOSE(108);
  }

  // Called party number.
  XSYMBOL(109, DECISION)
  yIF(yIes(yF).calledPartyNumberPresent) {
    yOPEN(410, ccalledpartynumberieid);
    XSYMBOL(110, FIRSTSTATEMENT)
    yPOS();
    // The type of number goes into oct1 and waits for the numbering plan, with which it shares an
    // octet.
    XSYMBOL(411, DECISION)
    yDECIDE(yCalled(yF).typeOfNumber, ySrtR_z_AppQ2931ss_0Z_typeofnumber);
    if (yIS(z_AppQ2931ss_0Z0_unknowntypeofnumber)) {
      XSYMBOL(412, FIRSTSTATEMENT)
      yOCT1(yCP(cunknowntypeofnumber));
    } else if (yIS(z_AppQ2931ss_0Z1_internationalnumber)) {
      XSYMBOL(413, FIRSTSTATEMENT)
      yOCT1(yCP(cinternationalnumber));
    } else if (yIS(z_AppQ2931ss_0Z2_nationalnumber)) {
      XSYMBOL(414, FIRSTSTATEMENT)
      yOCT1(yCP(cnationalnumber));
    } else if (yIS(z_AppQ2931ss_0Z3_networkspecificnumber)) {
      XSYMBOL(415, FIRSTSTATEMENT)
      yOCT1(yCP(cnetworkspecificnumber));
    } else if (yIS(z_AppQ2931ss_0Z4_subscribernumber)) {
      XSYMBOL(416, FIRSTSTATEMENT)
      yOCT1(yCP(csubscribernumber));
    } else if (yIS(z_AppQ2931ss_0Z5_abbreviatednumber)) {
      XSYMBOL(417, FIRSTSTATEMENT)
      yOCT1(yCP(cabbreviatednumber));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_0Z_typeofnumber);
    }
    // The octet is complete after this decision and ends its group, so the extension bit is set in
    // all branches. The calling number differs here, because a further octet may follow there.
    XSYMBOL(418, DECISION)
    yDECIDE(yCalled(yF).numberingPlanIdentification,
            ySrtR_z_AppQ2931ss_10_numberingplanidentification);
    if (yIS(z_AppQ2931ss_100_unknownnumberingplan)) {
      yAPPEND(419, yF->oct1 | yCP(cextbit) | yCP(cunknownnumberingplan));
    } else if (yIS(z_AppQ2931ss_101_isdnnumberingplane164)) {
      yAPPEND(420, yF->oct1 | yCP(cextbit) | yCP(cisdnnumberingplane164));
      // An E.164 number has to be given as digits. Another form is reported but not replaced: the
      // plan octet is already written, and an address in octets is still appended by symbol 424.
      XSYMBOL(112, DECISION)
      yIFNOT(yCalled(yF).contents.Present == z_AppQ2931ss_210_numberdigits) {
        yERROR(421, CalledPartyNumberE164);
      }
    } else if (yIS(z_AppQ2931ss_102_privatenumberingplan)) {
      yAPPEND(422, yF->oct1 | yCP(cextbit) | yCP(cprivatenumberingplan));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_10_numberingplanidentification);
    }
    // The digits are written one character to an octet, so a number of ten digits adds ten octets
    // after the type octet and the element gets length 11.
    XSYMBOL(111, DECISION)
    yIF(yCalled(yF).contents.Present == z_AppQ2931ss_210_numberdigits) {
      yIA5(423, yDigits(yCalled(yF)));
    }
    // The other form of the address. Just one of this test and symbol 111 can hold, as both look
    // at the same tag.
    XSYMBOL(113, DECISION)
    yIF(yCalled(yF).contents.Present == z_AppQ2931ss_211_nsapaddressoctets) {
      yCONCAT(424, yNSAP(yCalled(yF)));
    }
    yCLOSE(114);
  }

  // Called party subaddress.
  XSYMBOL(115, DECISION)
  yIF(yIes(yF).calledPartySubaddressPresent) {
    yOPEN(425, ccalledpartysubaddressieid);
    XSYMBOL(116, FIRSTSTATEMENT)
    yPOS();
    // The type waits in oct1 for the odd/even indicator, which is joined to it before the append.
    XSYMBOL(426, DECISION)
    yDECIDE(yCalledSub(yF).typeOfSubAddress, ySrtR_z_AppQ2931ss_13_typeofsubaddress);
    if (yIS(z_AppQ2931ss_130_nsapsubaddressing)) {
      XSYMBOL(427, FIRSTSTATEMENT)
      yOCT1(yCP(cnsapsubaddressing));
    } else if (yIS(z_AppQ2931ss_131_userspecifiedatmendsystemaddress)) {
      XSYMBOL(428, FIRSTSTATEMENT)
      yOCT1(yCP(cuserspecifiedatmendsystemaddress));
    } else if (yIS(z_AppQ2931ss_132_userspecifiedsubaddressing)) {
      XSYMBOL(429, FIRSTSTATEMENT)
      yOCT1(yCP(cuserspecifiedsubaddressing));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_13_typeofsubaddress);
    }
    // An odd count sets one more code in the octet; an even count leaves it out, so that there is
    // no code for even.
    XSYMBOL(430, DECISION)
    yIF(yCalledSub(yF).oddEvenIndicator) {
      yAPPEND(431, yF->oct1 | yCP(cextbit) | yCP(coddnumberofaddresssignals));
    }
    else {
      yAPPEND(432, yF->oct1 | yCP(cextbit));
    }
    // Up to 20 octets are accepted. A longer subaddress is reported and left out as a whole, not
    // cut off: with 21 octets the element keeps its type octet alone and is closed with length 1.
    XSYMBOL(117, DECISION)
    yIF(xLength_SDL_Bit_String(yCalledSub(yF).subAddressInformation) <= 20) {
      yCONCAT(433, yCalledSub(yF).subAddressInformation);
    }
    else {
      yERROR(434, CalledPartySubaddressLength);
    }
    yCLOSE(118);
  }

  // Calling party number.
  XSYMBOL(119, DECISION)
  yIF(yIes(yF).callingPartyNumberPresent) {
    yOPEN(435, ccallingpartynumberieid);
    XSYMBOL(120, FIRSTSTATEMENT)
    yPOS();
    // As for the called number, the type is held in oct1. The symbol numbers differ, which is why
    // the two elements have decisions of their own.
    XSYMBOL(436, DECISION)
    yDECIDE(yCalling(yF).typeOfNumber, ySrtR_z_AppQ2931ss_0Z_typeofnumber);
    if (yIS(z_AppQ2931ss_0Z0_unknowntypeofnumber)) {
      XSYMBOL(437, FIRSTSTATEMENT)
      yOCT1(yCP(cunknowntypeofnumber));
    } else if (yIS(z_AppQ2931ss_0Z1_internationalnumber)) {
      XSYMBOL(438, FIRSTSTATEMENT)
      yOCT1(yCP(cinternationalnumber));
    } else if (yIS(z_AppQ2931ss_0Z2_nationalnumber)) {
      XSYMBOL(439, FIRSTSTATEMENT)
      yOCT1(yCP(cnationalnumber));
    } else if (yIS(z_AppQ2931ss_0Z3_networkspecificnumber)) {
      XSYMBOL(440, FIRSTSTATEMENT)
      yOCT1(yCP(cnetworkspecificnumber));
    } else if (yIS(z_AppQ2931ss_0Z4_subscribernumber)) {
      XSYMBOL(441, FIRSTSTATEMENT)
      yOCT1(yCP(csubscribernumber));
    } else if (yIS(z_AppQ2931ss_0Z5_abbreviatednumber)) {
      XSYMBOL(442, FIRSTSTATEMENT)
      yOCT1(yCP(cabbreviatednumber));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_0Z_typeofnumber);
    }
    // Joins the plan to the type but does not append yet: whether the extension bit belongs in
    // this octet depends on the presentation and screening octet, tested in symbol 121.
    XSYMBOL(443, DECISION)
    yDECIDE(yCalling(yF).numberingPlanIdentification,
            ySrtR_z_AppQ2931ss_10_numberingplanidentification);
    if (yIS(z_AppQ2931ss_100_unknownnumberingplan)) {
      XSYMBOL(444, FIRSTSTATEMENT)
      yOCT1(yF->oct1 | yCP(cunknownnumberingplan));
    } else if (yIS(z_AppQ2931ss_101_isdnnumberingplane164)) {
      XSYMBOL(445, FIRSTSTATEMENT)
      yOCT1(yF->oct1 | yCP(cisdnnumberingplane164));
      // The check for digits matches that of the called number and likewise reports without
      // replacing anything; it has its own problem text, so that the two numbers can be told
      // apart.
      XSYMBOL(446, DECISION)
      yIFNOT(yCalling(yF).contents.Present == z_AppQ2931ss_210_numberdigits) {
        yERROR(447, CallingPartyNumberE164);
      }
    } else if (yIS(z_AppQ2931ss_102_privatenumberingplan)) {
      XSYMBOL(448, FIRSTSTATEMENT)
      yOCT1(yF->oct1 | yCP(cprivatenumberingplan));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_10_numberingplanidentification);
    }
    XSYMBOL(121, DECISION)
    yIF(yCalling(yF).presentationScreeningPresent) {
      // Written without the extension bit, as the octet with presentation and screening follows.
      // It must go out before the next decision, which uses oct1 for the presentation indicator.
      yAPPEND(449, yF->oct1);
      XSYMBOL(122, DECISION)
      yDECIDE(
          yOPT(yCalling(yF), presentationScreening, "presentationscreening").presentationIndicator,
          ySrtR_z_AppQ2931ss_15_presentationindicator);
      if (yIS(z_AppQ2931ss_150_presentationallowed)) {
        XSYMBOL(450, FIRSTSTATEMENT)
        yOCT1(yCP(cpresentationallowed));
      } else if (yIS(z_AppQ2931ss_151_presentationrestricted)) {
        XSYMBOL(451, FIRSTSTATEMENT)
        yOCT1(yCP(cpresentationrestricted));
      } else if (yIS(z_AppQ2931ss_152_numbernotavailable)) {
        XSYMBOL(452, FIRSTSTATEMENT)
        yOCT1(yCP(cnumbernotavailable));
      } else {
        yNOANSWER(ySrtR_z_AppQ2931ss_15_presentationindicator);
      }
      // Screening completes the octet begun by the presentation indicator, and with the extension
      // bit ends the group.
      XSYMBOL(453, DECISION)
      yDECIDE(yOPT(yCalling(yF), presentationScreening, "presentationscreening").screeningIndicator,
              ySrtR_z_AppQ2931ss_16_screeningindicator);
      if (yIS(z_AppQ2931ss_160_userprovidednotscreened)) {
        yAPPEND(454, yF->oct1 | yCP(cextbit) | yCP(cuserprovidednotscreened));
      } else if (yIS(z_AppQ2931ss_161_userprovidedverifiedandpassed)) {
        yAPPEND(455, yF->oct1 | yCP(cextbit) | yCP(cuserprovidedverifiedandpassed));
      } else if (yIS(z_AppQ2931ss_162_userprovidedverifiedandfailed)) {
        yAPPEND(456, yF->oct1 | yCP(cextbit) | yCP(cuserprovidedverifiedandfailed));
      } else if (yIS(z_AppQ2931ss_163_networkprovided)) {
        yAPPEND(457, yF->oct1 | yCP(cextbit) | yCP(cnetworkprovided));
      } else {
        yNOANSWER(ySrtR_z_AppQ2931ss_16_screeningindicator);
      }
    }
    else {
      // No further octet: the type and plan octet is the last of its group.
      yAPPEND(458, yCP(cextbit) | yF->oct1);
    }
    // The digits or address octets come after the group in either case, so their coding does not
    // depend on the presentation octet.
    XSYMBOL(123, DECISION)
    yIF(yCalling(yF).contents.Present == z_AppQ2931ss_210_numberdigits) {
      yIA5(459, yDigits(yCalling(yF)));
    }
    XSYMBOL(124, DECISION)
    yIF(yCalling(yF).contents.Present == z_AppQ2931ss_211_nsapaddressoctets) {
      yCONCAT(460, yNSAP(yCalling(yF)));
    }
    yCLOSE(125);
  }

  // Calling party subaddress.
  XSYMBOL(126, DECISION)
  yIF(yIes(yF).callingPartySubaddressPresent) {
    yOPEN(461, ccallingpartysubaddressieid);
    XSYMBOL(127, FIRSTSTATEMENT)
    yPOS();
    // The coding is that of the called subaddress; the element identifier, the symbol numbers and
    // the problem text are the ones of the calling side.
    XSYMBOL(462, DECISION)
    yDECIDE(yCallingSub(yF).typeOfSubAddress, ySrtR_z_AppQ2931ss_13_typeofsubaddress);
    if (yIS(z_AppQ2931ss_130_nsapsubaddressing)) {
      XSYMBOL(463, FIRSTSTATEMENT)
      yOCT1(yCP(cnsapsubaddressing));
    } else if (yIS(z_AppQ2931ss_131_userspecifiedatmendsystemaddress)) {
      XSYMBOL(464, FIRSTSTATEMENT)
      yOCT1(yCP(cuserspecifiedatmendsystemaddress));
    } else if (yIS(z_AppQ2931ss_132_userspecifiedsubaddressing)) {
      XSYMBOL(465, FIRSTSTATEMENT)
      yOCT1(yCP(cuserspecifiedsubaddressing));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_13_typeofsubaddress);
    }
    XSYMBOL(466, DECISION)
    yIF(yCallingSub(yF).oddEvenIndicator) {
      yAPPEND(467, yF->oct1 | yCP(cextbit) | yCP(coddnumberofaddresssignals));
    }
    else {
      yAPPEND(468, yF->oct1 | yCP(cextbit));
    }
    // The same limit of 20 octets, with the same result: what is longer is reported and the
    // information left out, while the type octet stays.
    XSYMBOL(128, DECISION)
    yIF(xLength_SDL_Bit_String(yCallingSub(yF).subAddressInformation) <= 20) {
      yCONCAT(469, yCallingSub(yF).subAddressInformation);
    }
    else {
      yERROR(470, CallingPartySubaddressLength);
    }
    yCLOSE(129);
  }

  // Causes, one element per item.
  XSYMBOL(130, DECISION)
  yIF(yIes(yF).causesPresent) {
    XSYMBOL(471, FIRSTSTATEMENT)
    yJ(1);
  // Label and XLABEL number are separate from those of the other loops, as the labels of one
  // function must differ. An empty list again writes no element.
  yl_loop_causes:
    XLABEL(2, DECISION)
    XSYMBOL(472, DECISION)
    yIF(yF->j <= yLength_z_AppQ2931ss_1B_causes(yCauses(yF))) {
      yOPEN(473, ccauseieid);
      XSYMBOL(131, FIRSTSTATEMENT)
      yPOS();
      // The location is joined on as the record holds it, without a decision or a code point. Its
      // values must therefore already be the code values; renumbering them would change the octets
      // sent.
      yAPPEND(474, yCP(cextbit) | yCause(yF).location);
      // Seven bits of cause value beside the extension bit: cause 16 is written as 16 plus that
      // bit.
      yAPPEND(132, yCP(cextbit) | (yCause(yF).causeValue % 128));
      // Diagnostics are appended unchanged and without a length of their own; the element's length
      // marks their end.
      XSYMBOL(133, DECISION)
      yIF(yCause(yF).diagnosticsPresent) {
        yCONCAT(475, yOPT(yCause(yF), diagnostics, "diagnostics"));
      }
      yCLOSE(134);
      XSYMBOL(135, FIRSTSTATEMENT)
      yJ(yF->j + 1);
      goto yl_loop_causes;
    }
  }

  // Connection identifier.
  XSYMBOL(476, DECISION)
  yIF(yIes(yF).connectionIdentifierPresent) {
    yOPEN(477, cconnectionidentifierieid);
    XSYMBOL(136, FIRSTSTATEMENT)
    yPOS();
    // The kind of VP association waits in oct1 for the VCI choice below, which completes the
    // octet.
    XSYMBOL(478, DECISION)
    yDECIDE(yConnection(yF).vPAssociatedSignalling, ySrtR_z_AppQ2931ss_1C_vpassociatedsignalling);
    if (yIS(z_AppQ2931ss_1C0_vpassociated)) {
      XSYMBOL(479, FIRSTSTATEMENT)
      yOCT1(yCP(cvpassociated));
    } else if (yIS(z_AppQ2931ss_1C1_explicitvpciindication)) {
      XSYMBOL(480, FIRSTSTATEMENT)
      yOCT1(yCP(cexplicitvpciindication));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_1C_vpassociatedsignalling);
    }
    XSYMBOL(481, DECISION)
    yDECIDE(yConnection(yF).vCIChoice, ySrtR_z_AppQ2931ss_1D_vcichoice);
    if (yIS(z_AppQ2931ss_1D0_exclusivevci)) {
      yAPPEND(482, yF->oct1 | yCP(cextbit) | yCP(cexclusivevci));
    } else if (yIS(z_AppQ2931ss_1D1_anyvci)) {
      yAPPEND(483, yF->oct1 | yCP(cextbit) | yCP(canyvci));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_1D_vcichoice);
    }
    // The low sixteen bits of the VPCI, high octet first: 258 is written as 1 and 2. Unlike the
    // values above, it is put into i unreduced and the remainder is taken in the appends.
    XSYMBOL(137, FIRSTSTATEMENT)
    yI(yConnection(yF).vPCI);
    yAPPEND(484, (yF->i % 65536) / 256);
    yAPPEND(138, yF->i % 256);
    XSYMBOL(139, FIRSTSTATEMENT)
    yI(yConnection(yF).vCI);
    // VCIs below 32 are not for user connections in ATM, so such a value is reported and 32
    // written in its place, as octets 0 and 32. The test runs for both VCI choices, since the VCI
    // octets are written even when the choice is any VCI. It looks at the full value, before the
    // reduction to sixteen bits.
    XSYMBOL(485, DECISION)
    yIF(yF->i < 32) {
      yERROR(486, VCIBelow32);
      XSYMBOL(140, FIRSTSTATEMENT)
      yI(32);
    }
    yAPPEND(487, (yF->i % 65536) / 256);
    yAPPEND(141, yF->i % 256);
    yCLOSE(142);
  }

  // End-to-end transit delay. The maximum delay is written only when it is
  // present; that test is no symbol of its own.
  XSYMBOL(143, DECISION)
  yIF(yIes(yF).endToEndTransitDelayPresent) {
    yOPEN(488, cendtoendtransitdelayieid);
    XSYMBOL(144, FIRSTSTATEMENT)
    yPOS();
    // The cumulative delay has no flag and comes first, with its identifier and two octets, so the
    // element has at least length 3.
    yAPPEND(489, yCP(ccumulativetransitdelayid));
    XSYMBOL(145, FIRSTSTATEMENT)
    yI(yDelay(yF).cumulativeTransitDelay);
    yAPPEND(490, (yF->i % 65536) / 256);
    yAPPEND(146, yF->i % 256); // then the test of the maximum delay, which has no symbol
    // Passes through xDecision like the others, but no XSYMBOL goes with it, so it must not be
    // given a number. With the maximum present the length becomes 6.
    if (xDecision(yDelay(yF).maximumEndToEndTransitDelayPresent)) {
      yAPPEND(147, yCP(cmaximumendtoendtransitdelayid));
      XSYMBOL(148, FIRSTSTATEMENT)
      yI(yOPT(yDelay(yF), maximumEndToEndTransitDelay, "maximumendtoendtransitdelay"));
      yAPPEND(491, (yF->i % 65536) / 256);
      yAPPEND(149, yF->i % 256);
    }
    yCLOSE(150);
  }

  // Quality of service parameter.
  XSYMBOL(151, DECISION)
  yIF(yIes(yF).qualityOfServiceParameterPresent) {
    yOPEN(492, cqualityofserviceparameterieid);
    XSYMBOL(152, FIRSTSTATEMENT)
    yPOS();
    // Both octets, for the forward and the backward direction, take the code for unspecified
    // quality of service. No field of the message is read here: the presence flag is all that
    // counts.
    yAPPEND(493, yCP(cunspecifiedqos));
    yAPPEND(153, yCP(cunspecifiedqos));
    yCLOSE(154);
  }

  // Restart indicator.
  XSYMBOL(155, DECISION)
  yIF(yIes(yF).restartIndicatorPresent) {
    yOPEN(494, crestartindicatorieid);
    XSYMBOL(156, FIRSTSTATEMENT)
    yPOS();
    // One octet for the class of the restart. It is also the last, so the extension bit is set in
    // each branch.
    XSYMBOL(495, DECISION)
    yDECIDE(yRestart(yF), ySrtR_z_AppQ2931ss_1N_restartindicator);
    if (yIS(z_AppQ2931ss_1N0_indicatedvc)) {
      yAPPEND(496, yCP(cextbit) | yCP(cindicatedvc));
    } else if (yIS(z_AppQ2931ss_1N1_allvccontrolledbysignallingchannel)) {
      yAPPEND(497, yCP(cextbit) | yCP(callvccontrolledbysignallingchannel));
    } else if (yIS(z_AppQ2931ss_1N2_allvc)) {
      yAPPEND(498, yCP(cextbit) | yCP(callvc));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_1N_restartindicator);
    }
    yCLOSE(157);
  }

  // Broadband sending complete.
  XSYMBOL(158, DECISION)
  yIF(yIes(yF).broadbandSendingCompletePresent) {
    yOPEN(499, cbroadbandsendingcompleteieid);
    XSYMBOL(159, FIRSTSTATEMENT)
    yPOS();
    // The element has nothing to say beyond its presence; the fixed indication octet gives it
    // length 1.
    yAPPEND(500, yCP(cbroadbandsendingcompleteindication) | yCP(cextbit));
    yCLOSE(160);
  }

  // Transit network selections, one element per item.
  XSYMBOL(161, DECISION)
  yIF(yIes(yF).transitNetworkSelectionsPresent) {
    XSYMBOL(501, FIRSTSTATEMENT)
    yJ(1);
  // The third of the four list loops, built like the others: test, open, fill, close, step.
  yl_loop_tns:
    XLABEL(3, DECISION)
    XSYMBOL(502, DECISION)
    yIF(yF->j <= yLength_z_AppQ2931ss_1R_transitnetworkselections(yTNSs(yF))) {
      yOPEN(503, ctransitnetworkselectionieid);
      XSYMBOL(162, FIRSTSTATEMENT)
      yPOS();
      // Type of network and identification plan share one octet, formed in oct1 and completed by
      // the next decision.
      XSYMBOL(504, DECISION)
      yDECIDE(yTNS(yF).typeOfNetwork, ySrtR_z_AppQ2931ss_1O_typeofnetwork);
      if (yIS(z_AppQ2931ss_1O0_userspecifiedtypeofnetwork)) {
        XSYMBOL(505, FIRSTSTATEMENT)
        yOCT1(yCP(cuserspecifiedtypeofnetwork));
      } else if (yIS(z_AppQ2931ss_1O1_nationalnetworkidentification)) {
        XSYMBOL(506, FIRSTSTATEMENT)
        yOCT1(yCP(cnationalnetworkidentification));
      } else if (yIS(z_AppQ2931ss_1O2_internationalnetworkidentification)) {
        XSYMBOL(507, FIRSTSTATEMENT)
        yOCT1(yCP(cinternationalnetworkidentification));
      } else {
        yNOANSWER(ySrtR_z_AppQ2931ss_1O_typeofnetwork);
      }
      XSYMBOL(508, DECISION)
      yDECIDE(yTNS(yF).networkIdentificationPlan, ySrtR_z_AppQ2931ss_1P_networkidentificationplan);
      if (yIS(z_AppQ2931ss_1P0_unknownnetworkidentificationplan)) {
        yAPPEND(509, yF->oct1 | yCP(cextbit) | yCP(cunknownnetworkidentificationplan));
      } else if (yIS(z_AppQ2931ss_1P1_carriernetworkcode)) {
        yAPPEND(510, yF->oct1 | yCP(cextbit) | yCP(ccarriernetworkcode));
      } else if (yIS(z_AppQ2931ss_1P2_datanetworkidentificationcode)) {
        yAPPEND(511, yF->oct1 | yCP(cextbit) | yCP(cdatanetworkidentificationcode));
      } else {
        yNOANSWER(ySrtR_z_AppQ2931ss_1P_networkidentificationplan);
      }
      // The identification is a character string, appended one octet per character after the plan
      // octet. With three characters the element gets length 4.
      yIA5(163, yTNS(yF).networkIdentification);
      yCLOSE(164);
      XSYMBOL(165, FIRSTSTATEMENT)
      yJ(yF->j + 1);
      goto yl_loop_tns;
    }
  }

  // Facilities, one element per item.
  XSYMBOL(512, DECISION)
  yIF(yIes(yF).facilitiesPresent) {
    XSYMBOL(513, FIRSTSTATEMENT)
    yJ(1);
  // A facility item is an octet string, so the body has no decisions and cannot end the run early.
  yl_loop_facilities:
    XLABEL(4, DECISION)
    XSYMBOL(514, DECISION)
    yIF(yF->j <= yLength_z_AppQ2931ss_1S_facilities(yFacilities(yF))) {
      yOPEN(515, cfacilityieid);
      XSYMBOL(166, FIRSTSTATEMENT)
      yPOS();
      // The protocol octet precedes the data of every item, so an item with no data still yields
      // an element of length 1.
      yAPPEND(516, yCP(cextbit) | yCP(cremoteoperationsprotocol));
      yCONCAT(167, yFacility(yF));
      yCLOSE(168);
      XSYMBOL(169, FIRSTSTATEMENT)
      yJ(yF->j + 1);
      goto yl_loop_facilities;
    }
  }

  // Notification indicator.
  XSYMBOL(517, DECISION)
  yIF(yIes(yF).notificationIndicatorPresent) {
    yOPEN(518, cnotificationindicatorieid);
    XSYMBOL(170, FIRSTSTATEMENT)
    yPOS();
    // The contents are taken over as they are, without code points or a test of the length.
    yCONCAT(519, yNotification(yF));
    yCLOSE(171);
  }

  // OAM traffic descriptor.
  XSYMBOL(172, DECISION)
  yIF(yIes(yF).oAMTrafficDescriptorPresent) {
    yOPEN(520, coamtrafficdescriptorieid);
    XSYMBOL(173, FIRSTSTATEMENT)
    yPOS();
    // Three fields make up the first octet: shaping, compliance and fault management. It is
    // gathered in oct1 over three decisions and appended by the last.
    XSYMBOL(521, DECISION)
    yDECIDE(yOAM(yF).shapingIndicator, ySrtR_z_AppQ2931ss_1I_shapingindicator);
    if (yIS(z_AppQ2931ss_1I0_norequirementonshaping)) {
      XSYMBOL(522, FIRSTSTATEMENT)
      yOCT1(yCP(cnorequirementonshaping));
    } else if (yIS(z_AppQ2931ss_1I1_aggregateshaping)) {
      XSYMBOL(523, FIRSTSTATEMENT)
      yOCT1(yCP(caggregateshaping));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_1I_shapingindicator);
    }
    // Mandatory flow adds its code to oct1; optional flow matches the second test and leaves oct1
    // as shaping set it. Other values end the run, so the optional case needs its own test
    // although it writes nothing.
    XSYMBOL(524, DECISION)
    yDECIDE(yOAM(yF).complianceIndicator, ySrtR_z_AppQ2931ss_1J_complianceindicator);
    if (yIS(z_AppQ2931ss_1J1_oamf5flowmandatory)) {
      XSYMBOL(525, FIRSTSTATEMENT)
      yOCT1(yF->oct1 | yCP(coamf5flowmandatory));
    } else if (!yIS(z_AppQ2931ss_1J0_oamf5flowoptional)) {
      yNOANSWER(ySrtR_z_AppQ2931ss_1J_complianceindicator);
    }
    // Appends the first octet with the extension bit, after which oct1 is free for the second.
    XSYMBOL(526, DECISION)
    yDECIDE(yOAM(yF).userNetworkFaultMgmtIndicator,
            ySrtR_z_AppQ2931ss_1K_usernetworkfaultmgmtindicator);
    if (yIS(z_AppQ2931ss_1K0_nouseroriginatedfaultmgmtindications)) {
      yAPPEND(527, yF->oct1 | yCP(cextbit) | yCP(cnouseroriginatedfaultmgmtindications));
    } else if (yIS(z_AppQ2931ss_1K1_useroriginatedfaultmgmtindications)) {
      yAPPEND(528, yF->oct1 | yCP(cextbit) | yCP(cuseroriginatedfaultmgmtindications));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_1K_usernetworkfaultmgmtindicator);
    }
    // Second octet: the forward share of OAM cells is held in oct1. Both directions use the same
    // sort, but their code points differ, because they stand in different bits of the octet.
    XSYMBOL(174, DECISION)
    yDECIDE(yOAM(yF).fwdOAMF5FlowIndicator, ySrtR_z_AppQ2931ss_1L_oamf5flowindicator);
    if (yIS(z_AppQ2931ss_1L0_percent0)) {
      XSYMBOL(529, FIRSTSTATEMENT)
      yOCT1(yCP(cfwdpercent0));
    } else if (yIS(z_AppQ2931ss_1L1_percent01)) {
      XSYMBOL(530, FIRSTSTATEMENT)
      yOCT1(yCP(cfwdpercent01));
    } else if (yIS(z_AppQ2931ss_1L2_percent1)) {
      XSYMBOL(531, FIRSTSTATEMENT)
      yOCT1(yCP(cfwdpercent1));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_1L_oamf5flowindicator);
    }
    // Joins the backward code to the forward one and closes the octet, which brings the contents
    // to two octets.
    XSYMBOL(532, DECISION)
    yDECIDE(yOAM(yF).bwdOAMF5FlowIndicator, ySrtR_z_AppQ2931ss_1L_oamf5flowindicator);
    if (yIS(z_AppQ2931ss_1L0_percent0)) {
      yAPPEND(533, yF->oct1 | yCP(cextbit) | yCP(cbwdpercent0));
    } else if (yIS(z_AppQ2931ss_1L1_percent01)) {
      yAPPEND(534, yF->oct1 | yCP(cextbit) | yCP(cbwdpercent01));
    } else if (yIS(z_AppQ2931ss_1L2_percent1)) {
      yAPPEND(535, yF->oct1 | yCP(cextbit) | yCP(cbwdpercent1));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_1L_oamf5flowindicator);
    }
    yCLOSE(175);
  }

  // Endpoint reference: its second octet depends on the message type.
  XSYMBOL(176, DECISION)
  yIF(yIes(yF).endpointReferencePresent) {
    // Uses osERAppend in place of yOPEN. It adds four octets like osIEAppend, so yPOS below
    // applies without a change.
    yCALL(536, yOsERAppend(&yF->data, yCP(cendpointreferenceieid), yF->msg.msgType));
    XSYMBOL(177, FIRSTSTATEMENT)
    yPOS();
    yAPPEND(537, yCP(cendpointreferencetype));
    // The reference value takes fifteen bits, seven of them in this octet, with the eighth left
    // for the flag. For 0x1234 the octets are 0x12 and 0x34 when the flag is not set.
    XSYMBOL(178, FIRSTSTATEMENT)
    yOCT1((yER(yF).eRValue / 256) % 128);
    XSYMBOL(538, DECISION)
    yIF(yER(yF).eRFlag) { yAPPEND(539, yF->oct1 | yCP(cendpointreferenceflagtrue)); }
    else {
      yAPPEND(540, yF->oct1);
    }
    // The low octet is taken from the message again; oct1 holds the high part and is not used any
    // further. With the type octet the contents come to three octets.
    yAPPEND(179, yER(yF).eRValue % 256);
    yCLOSE(180);
  }

  // Endpoint state.
  XSYMBOL(181, DECISION)
  yIF(yIes(yF).endpointStatePresent) {
    yOPEN(541, cendpointstateieid);
    XSYMBOL(182, FIRSTSTATEMENT)
    yPOS();
    // The branches compare against literals, so their order has no effect on the result; like the
    // call state, the code is written without the extension bit.
    XSYMBOL(542, DECISION)
    yDECIDE(yES(yF), ySrtR_z_AppQ2931ss_1G_endpointstate);
    if (yIS(z_AppQ2931ss_1G0_nullpartystate)) {
      yAPPEND(543, yCP(cnullpartystate));
    } else if (yIS(z_AppQ2931ss_1G1_addpartyinitiated)) {
      yAPPEND(544, yCP(caddpartyinitiated));
    } else if (yIS(z_AppQ2931ss_1G2_partyalertingdelivered)) {
      yAPPEND(545, yCP(cpartyalertingdelivered));
    } else if (yIS(z_AppQ2931ss_1G3_addpartyreceived)) {
      yAPPEND(546, yCP(caddpartyreceived));
    } else if (yIS(z_AppQ2931ss_1G4_partyalertingreceived)) {
      yAPPEND(547, yCP(cpartyalertingreceived));
    } else if (yIS(z_AppQ2931ss_1G6_droppartyinitiated)) {
      yAPPEND(548, yCP(cdroppartyinitiated));
    } else if (yIS(z_AppQ2931ss_1G7_droppartyreceived)) {
      yAPPEND(549, yCP(cdroppartyreceived));
    } else if (yIS(z_AppQ2931ss_1G5_activepartystate)) {
      yAPPEND(550, yCP(cactivepartystate));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_1G_endpointstate);
    }
    yCLOSE(183);
  }

  // The message length.
  XSYMBOL(184, FIRSTSTATEMENT)
  ySET(len, xLength_SDL_Bit_String(yF->data) - 9, "len := ", &xSrtR_SDL_Integer);
  // The message length counts what follows the nine header octets, the headers of the elements
  // included. With one element of five content octets the string has 9 + 4 + 5 = 18 octets: the
  // element says 5, the message says 9. It must be computed after the last element is closed.
  XSYMBOL(551, FIRSTSTATEMENT)
  yStoreOctet(&yF->data, 7, xQ2931Hi(yF->len));
  xAssigned("data... := ", &yF->data, yAALData);
  // Index 8 is the second placeholder of the header. The two stores use fixed indexes, so a header
  // of another size would need new values here, in the subtraction of 9 and in the elements'
  // expectations of nothing else, since pos is relative.
  XSYMBOL(552, FIRSTSTATEMENT)
  yStoreOctet(&yF->data, 8, xQ2931Lo(yF->len));
  xAssigned("data... := ", &yF->data, yAALData);
  XSYMBOL(553, RETURN)
  // The result takes the frame's octets over; the frame's copy of the
  // message goes with the frame.
  yF->data.IsAssigned = 0;
  // The one place where Result is written. A run that ended at a decision without an answer does
  // not come here, so the caller's string is then not assigned by this procedure.
  xAss_SDL_Bit_String(yF->Result, yF->data, 0);
  // Leaves the frame with an empty string. Otherwise data would still point to the octets that
  // Result now holds, and two owners would remain when the frame is given up.
  yF->data = SDL_Octet_String{0, 1, nullptr};
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// Descriptors.

YPROCEDURE(z_Q2931ssTypes_0042N14_q2931ssencode, "Q2931ssEncode",
           yPrsR_z_Q2931ssTypes_0042N_coord_pt, yEnc, z_Q2931ssTypes_0042N14_q2931ssencode, {})
#define YLOCAL(Stem, Text, Frame) \
  YPROCEDURE(Stem, Text, yPrdR_z_Q2931ssTypes_0042N14_q2931ssencode, Frame, Stem, {})
YLOCAL(z_Q2931ssTypes_0042N146_osia5append, "osIA5Append", yIA5Append)
YLOCAL(z_Q2931ssTypes_0042N147_erroroccured, "errorOccured", yErrorOccured)
YLOCAL(z_Q2931ssTypes_0042N148_osconcat, "osConcat", yConcat)
YLOCAL(z_Q2931ssTypes_0042N149_osappend, "osAppend", yAppend)
YLOCAL(z_Q2931ssTypes_0042N14A_osieappend, "osIEAppend", yIEAppend)
YLOCAL(z_Q2931ssTypes_0042N14B_oserappend, "osERAppend", yERAppend)
YLOCAL(z_Q2931ssTypes_0042N14C_osiewritelength, "osIEWriteLength", yWriteLength)

namespace {
// Short names for the procedure descriptors, used as the first argument in the tables below; a
// table entry and its procedure must name the same descriptor.
#define yP_ENC yPrdR_z_Q2931ssTypes_0042N14_q2931ssencode
// The parameters visible from outside. The result is listed as in/out because the frame holds a
// pointer to it, while msg lies in the frame itself.
xVarIdStruct yParR_Encode[] = {
    YPARAMETER(yP_ENC, "msg", yEnc, msg, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
    YINOUT(yP_ENC, "ProcedureResult!", yEnc, Result, ySrtR_z_Q2931ss_0_aaldata),
};
// The local variables are in a table of their own, since the node list places them after the local
// procedures and not next to the parameters. The names and sorts here are to agree with the texts
// and sorts that ySET traces.
xVarIdStruct yVarR_Encode[] = {
    YVARIABLE(yP_ENC, "data", yEnc, data, ySrtR_z_Q2931ss_0_aaldata),
    YVARIABLE(yP_ENC, "len", yEnc, len, xSrtR_SDL_Integer),
    YVARIABLE(yP_ENC, "pos", yEnc, pos, xSrtR_SDL_Integer),
    YVARIABLE(yP_ENC, "oct1", yEnc, oct1, xSrtR_SDL_Octet),
    YVARIABLE(yP_ENC, "i", yEnc, i, xSrtR_SDL_Integer),
    YVARIABLE(yP_ENC, "isHDLC", yEnc, isHDLC, xSrtR_SDL_Boolean),
    YVARIABLE(yP_ENC, "j", yEnc, j, xSrtR_SDL_Integer),
};
#define yP_IA5 yPrdR_z_Q2931ssTypes_0042N146_osia5append
#define yP_ERR yPrdR_z_Q2931ssTypes_0042N147_erroroccured
#define yP_CAT yPrdR_z_Q2931ssTypes_0042N148_osconcat
#define yP_APP yPrdR_z_Q2931ssTypes_0042N149_osappend
#define yP_IEA yPrdR_z_Q2931ssTypes_0042N14A_osieappend
#define yP_ERA yPrdR_z_Q2931ssTypes_0042N14B_oserappend
#define yP_WRL yPrdR_z_Q2931ssTypes_0042N14C_osiewritelength
// For the local procedures one table holds parameters and variables together, in the order of
// declaration. YINOUT marks the fields that are pointers, YPARAMETER the values and YVARIABLE what
// the procedure sets itself.
xVarIdStruct yVarR_IA5Append[] = {
    YINOUT(yP_IA5, "dat", yIA5Append, dat, ySrtR_z_Q2931ss_0_aaldata),
    YPARAMETER(yP_IA5, "str", yIA5Append, str, xSrtR_SDL_IA5String),
    YVARIABLE(yP_IA5, "i", yIA5Append, i, xSrtR_SDL_Integer),
};
xVarIdStruct yVarR_ErrorOccured[] = {
    YPARAMETER(yP_ERR, "str", yErrorOccured, str, xSrtR_SDL_IA5String),
};
xVarIdStruct yVarR_Concat[] = {
    YINOUT(yP_CAT, "dat", yConcat, dat, ySrtR_z_Q2931ss_0_aaldata),
    YPARAMETER(yP_CAT, "os", yConcat, os, ySrtR_z_Q2931ss_0_aaldata),
};
xVarIdStruct yVarR_Append[] = {
    YINOUT(yP_APP, "dat", yAppend, dat, ySrtR_z_Q2931ss_0_aaldata),
    YPARAMETER(yP_APP, "oct", yAppend, oct, xSrtR_SDL_Octet),
};
xVarIdStruct yVarR_IEAppend[] = {
    YINOUT(yP_IEA, "dat", yIEAppend, dat, ySrtR_z_Q2931ss_0_aaldata),
    YPARAMETER(yP_IEA, "oct", yIEAppend, oct, xSrtR_SDL_Octet),
};
xVarIdStruct yVarR_ERAppend[] = {
    YINOUT(yP_ERA, "dat", yERAppend, dat, ySrtR_z_Q2931ss_0_aaldata),
    YPARAMETER(yP_ERA, "oct", yERAppend, oct, xSrtR_SDL_Octet),
    YPARAMETER(yP_ERA, "msgtype", yERAppend, msgtype, ySrtR_z_AppQ2931ss_00_messagetype),
};
// data is the in/out string and pos the place of the length; len is the local variable in which
// the length is worked out.
xVarIdStruct yVarR_WriteLength[] = {
    YINOUT(yP_WRL, "data", yWriteLength, data, ySrtR_z_Q2931ss_0_aaldata),
    YPARAMETER(yP_WRL, "pos", yWriteLength, pos, xSrtR_SDL_Integer),
    YVARIABLE(yP_WRL, "len", yWriteLength, len, xSrtR_SDL_Integer),
};
} // namespace

// Takes the address of the identifier part of a descriptor, the common form in which procedures,
// parameters and variables enter the node list.
#define yNODE(D) &(D).Id
// The count is fixed in the macro and not derived from the array. A table that gains an entry
// needs the matching macro in the list below, or the new entry is left out without a compile
// error.
#define yNODES2(A) &A[0].Id, &A[1].Id
#define yNODES3(A) &A[0].Id, &A[1].Id, &A[2].Id
namespace {
// Order carries the structure: the encoder comes first, then its parameters, then each local
// procedure directly followed by its own entries, and at the end the encoder's seven variables. An
// entry moved behind another procedure would stand among the wrong names.
xIdNode yNodes_Encode[] = {
    yNODE(yPrdR_z_Q2931ssTypes_0042N14_q2931ssencode),
    yNODES2(yParR_Encode),
    yNODE(yPrdR_z_Q2931ssTypes_0042N146_osia5append),
    yNODES3(yVarR_IA5Append),
    yNODE(yPrdR_z_Q2931ssTypes_0042N147_erroroccured),
    &yVarR_ErrorOccured[0].Id,
    yNODE(yPrdR_z_Q2931ssTypes_0042N148_osconcat),
    yNODES2(yVarR_Concat),
    yNODE(yPrdR_z_Q2931ssTypes_0042N149_osappend),
    yNODES2(yVarR_Append),
    yNODE(yPrdR_z_Q2931ssTypes_0042N14A_osieappend),
    yNODES2(yVarR_IEAppend),
    yNODE(yPrdR_z_Q2931ssTypes_0042N14B_oserappend),
    yNODES3(yVarR_ERAppend),
    yNODE(yPrdR_z_Q2931ssTypes_0042N14C_osiewritelength),
    yNODES3(yVarR_WriteLength),
    &yVarR_Encode[0].Id,
    &yVarR_Encode[1].Id,
    &yVarR_Encode[2].Id,
    &yVarR_Encode[3].Id,
    &yVarR_Encode[4].Id,
    &yVarR_Encode[5].Id,
    &yVarR_Encode[6].Id,
};
} // namespace
// The number of nodes is taken from the array itself, so it follows when nodes are added or
// removed above.
const xNodeList yTree_z_Q2931ssTypes_0042N14_q2931ssencode = {yNodes_Encode,
                                                              std::size(yNodes_Encode)};

// Prepares a call of the encoder and returns its frame without running it. The message is assigned
// into the frame, so the run reads F->msg. Result is kept as a pointer and written only at the
// return symbol: the string it points to must exist until the procedure has finished.
xPrdNode yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(const z_AppQ2931ss_1V_q2931ssmessage &Msg,
                                                     z_Q2931ss_0_aaldata *Result) {
  auto *F = xGetPrdOf<yEnc>(&yPrdR_z_Q2931ssTypes_0042N14_q2931ssencode);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&F->msg, Msg, 0);
  F->Result = Result;
  return &F->Head;
}
