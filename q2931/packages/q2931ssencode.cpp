// The message encoder Q2931ssEncode and its local procedures.
#include "q2931/packages/q2931ssencode.h"

#include <iterator>

#include "kernel/krnstr.h"
#include "q2931/packages/prdsupport.h"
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

xSortIdNode const yAALData = &ySrtR_z_Q2931ss_0_aaldata;

SDL_Octet yCp(xQ2931CodePoint P) { return xQ2931Code(yCodes_z_Q2931ssTypes_0042N, P); }

// data(Index) := Octet. An index outside the octets is reported by the
// kernel's element address, and nothing is written there (the kernel hands
// out the address of octet 0 for a bad index).
void yStoreOctet(SDL_Octet_String *Data, SDL_Integer Index, SDL_Octet Octet) {
  SDL_Octet *At = yAddr_SDL_Octet_String(Data, Index);
  if (Index >= 0 && Index < Data->Length)
    *At = Octet;
}

// Frames of the local procedures, their in parameters set.
xPrdNode yOsAppend(z_Q2931ss_0_aaldata *Dat, SDL_Octet Oct) {
  auto *F = yNewFrame<yAppend>(yPrdR_z_Q2931ssTypes_0042N149_osappend);
  F->dat = Dat;
  F->oct = Oct;
  return &F->Head;
}
xPrdNode yOsConcat(z_Q2931ss_0_aaldata *Dat, const SDL_Octet_String &Os) {
  auto *F = yNewFrame<yConcat>(yPrdR_z_Q2931ssTypes_0042N148_osconcat);
  F->dat = Dat;
  xAss_SDL_Bit_String(&F->os, Os, 2);
  return &F->Head;
}
xPrdNode yOsIA5Append(z_Q2931ss_0_aaldata *Dat, SDL_IA5String Str) {
  auto *F = yNewFrame<yIA5Append>(yPrdR_z_Q2931ssTypes_0042N146_osia5append);
  F->dat = Dat;
  xAss_SDL_Charstring(&F->str, Str, 0);
  return &F->Head;
}
xPrdNode yErrorOccuredFrame(xQ2931Problem P) {
  auto *F = yNewFrame<yErrorOccured>(yPrdR_z_Q2931ssTypes_0042N147_erroroccured);
  xAss_SDL_Charstring(&F->str, const_cast<char *>(xQ2931ProblemText[static_cast<int>(P)]), 0);
  return &F->Head;
}
xPrdNode yOsIEAppend(z_Q2931ss_0_aaldata *Dat, SDL_Octet Oct) {
  auto *F = yNewFrame<yIEAppend>(yPrdR_z_Q2931ssTypes_0042N14A_osieappend);
  F->dat = Dat;
  F->oct = Oct;
  return &F->Head;
}
xPrdNode yOsERAppend(z_Q2931ss_0_aaldata *Dat, SDL_Octet Oct, z_AppQ2931ss_00_messagetype T) {
  auto *F = yNewFrame<yERAppend>(yPrdR_z_Q2931ssTypes_0042N14B_oserappend);
  F->dat = Dat;
  F->oct = Oct;
  F->msgtype = T;
  return &F->Head;
}
xPrdNode yOsIEWriteLength(z_Q2931ss_0_aaldata *Data, SDL_Integer Pos) {
  auto *F = yNewFrame<yWriteLength>(yPrdR_z_Q2931ssTypes_0042N14C_osiewritelength);
  F->data = Data;
  F->pos = Pos;
  return &F->Head;
}

} // namespace

// ---------------------------------------------------------------------------
// The local procedures.

YPRD_FUNCTION(z_Q2931ssTypes_0042N149_osappend) {
  YPRD_BEGIN(yAppend)
  XSYMBOL(1)
  xAss_SDL_Bit_String(
      yPrdVarP->dat,
      xConcat_SDL_Bit_String(*yPrdVarP->dat, xMkString_SDL_Bit_String(yPrdVarP->oct)), 0);
  yAssigned("dat := ", yPrdVarP->dat, yAALData);
  XSYMBOL(2)
  XRETURN;
  YPRD_END
}

YPRD_FUNCTION(z_Q2931ssTypes_0042N148_osconcat) {
  YPRD_BEGIN(yConcat)
  XSYMBOL(1)
  xAss_SDL_Bit_String(yPrdVarP->dat, xConcat_SDL_Bit_String(*yPrdVarP->dat, yPrdVarP->os), 0);
  yAssigned("dat := ", yPrdVarP->dat, yAALData);
  XSYMBOL(2)
  xFreeValue_SDL_Bit_String(&yPrdVarP->os);
  XRETURN;
  YPRD_END
}

YPRD_FUNCTION(z_Q2931ssTypes_0042N146_osia5append) {
  YPRD_BEGIN(yIA5Append)
  yPrdVarP->i = 1;
yl_loop:
  XSYMBOL(3)
  if (yDecision(yPrdVarP->i <= xLength_SDL_Charstring(yPrdVarP->str))) {
    XSYMBOL(4)
    YCALL_AT(yOsAppend(yPrdVarP->dat,
                       static_cast<SDL_Octet>(xExtr_SDL_Charstring(yPrdVarP->str, yPrdVarP->i))),
             1, 4);
    XSYMBOL(2)
    yPrdVarP->i = yPrdVarP->i + 1;
    yAssigned("i := ", &yPrdVarP->i, &xSrtR_SDL_Integer);
    goto yl_loop;
  }
  XSYMBOL(5)
  xFreeValue_SDL_Charstring(&yPrdVarP->str);
  XRETURN;
  YPRD_END
}

YPRD_FUNCTION(z_Q2931ssTypes_0042N147_erroroccured) {
  YPRD_BEGIN(yErrorOccured)
  XSYMBOL(1)
  xAss_SDL_Charstring(&yPrdVarP->str, yPrdVarP->str, 0);
  yAssigned("str := ", &yPrdVarP->str, &xSrtR_SDL_IA5String);
  XSYMBOL(2)
  xFreeValue_SDL_Charstring(&yPrdVarP->str);
  XRETURN;
  YPRD_END
}

YPRD_FUNCTION(z_Q2931ssTypes_0042N14A_osieappend) {
  YPRD_BEGIN(yIEAppend)
  XSYMBOL(5)
  YCALL_AT(yOsAppend(yPrdVarP->dat, yPrdVarP->oct), 1, 5);
  XSYMBOL(1)
  YCALL_AT(yOsAppend(yPrdVarP->dat, yCp(xQ2931CodePoint::cienotsignificant)), 1, 1);
  XSYMBOL(2)
  YCALL_AT(yOsAppend(yPrdVarP->dat, yCp(xQ2931CodePoint::cemptyoctet)), 1, 2);
  XSYMBOL(3)
  YCALL_AT(yOsAppend(yPrdVarP->dat, yCp(xQ2931CodePoint::cemptyoctet)), 1, 3);
  XSYMBOL(4)
  XRETURN;
  YPRD_END
}

YPRD_FUNCTION(z_Q2931ssTypes_0042N14B_oserappend) {
  YPRD_BEGIN(yERAppend)
  XSYMBOL(5)
  if (yDecision(yPrdVarP->msgtype == z_AppQ2931ss_0002_setupmsgid)) {
    XSYMBOL(6)
    YCALL_AT(yOsAppend(yPrdVarP->dat, yPrdVarP->oct), 1, 6);
    XSYMBOL(1)
    YCALL_AT(yOsAppend(yPrdVarP->dat, yCp(xQ2931CodePoint::ciesignificantdiscardproceed)), 1, 1);
    XSYMBOL(2)
    YCALL_AT(yOsAppend(yPrdVarP->dat, yCp(xQ2931CodePoint::cemptyoctet)), 1, 2);
    XSYMBOL(3)
    YCALL_AT(yOsAppend(yPrdVarP->dat, yCp(xQ2931CodePoint::cemptyoctet)), 1, 3);
  } else {
    XSYMBOL(7)
    YCALL_AT(yOsIEAppend(yPrdVarP->dat, yPrdVarP->oct), 1, 7);
  }
  XSYMBOL(4)
  XRETURN;
  YPRD_END
}

YPRD_FUNCTION(z_Q2931ssTypes_0042N14C_osiewritelength) {
  YPRD_BEGIN(yWriteLength)
  yPrdVarP->len = 0;
  XSYMBOL(1)
  yPrdVarP->len = xLength_SDL_Bit_String(*yPrdVarP->data) - yPrdVarP->pos - 2;
  yAssigned("len := ", &yPrdVarP->len, &xSrtR_SDL_Integer);
  XSYMBOL(2)
  yStoreOctet(yPrdVarP->data, yPrdVarP->pos, xQ2931Hi(yPrdVarP->len));
  yAssigned("data... := ", yPrdVarP->data, yAALData);
  XSYMBOL(3)
  yStoreOctet(yPrdVarP->data, yPrdVarP->pos + 1, xQ2931Lo(yPrdVarP->len));
  yAssigned("data... := ", yPrdVarP->data, yAALData);
  XSYMBOL(4)
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// Reads of msg!ies: each repeats the test of the presence flags and choice
// tags on its way, as the generated reads do.

namespace {

#define yOPT(Rec, Field, Name) yOptional((Rec).Field, (Rec).Field##Present, Name)

const z_AppQ2931ss_1U_informationelements &yIes(const yEnc *F) { return F->msg.ies; }

const z_AppQ2931ss_0B_atmadaptionlayerparameters &yAAL(const yEnc *F) {
  return yOPT(yIes(F), aTMAdaptionLayerParameters, "atmadaptionlayerparameters");
}
template <class T>
const T &yAALAlternative(const T &Value, SDL_Integer Present, SDL_Integer Tag, const char *Name) {
  return yAlternative(Value, Present, Tag, Name,
                      &ySrtR_z_AppQ2931ss_1Y_atmadaptionlayerparameterspresent);
}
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
z_AppQ2931ss_0W_broadbandlowlayerinformation yBLLI(const yEnc *F) {
  return yExtr_z_AppQ2931ss_0X_broadbandlowlayerinformations(yBLLIs(F), F->j);
}
z_AppQ2931ss_0P_userinformationlayer2protocol yL2(const yEnc *F) {
  const z_AppQ2931ss_0W_broadbandlowlayerinformation B = yBLLI(F);
  return yOPT(B, userInformationLayer2Protocol, "userinformationlayer2protocol");
}
z_AppQ2931ss_0N_standardizeduil2p yL2Std(const yEnc *F) {
  const z_AppQ2931ss_0P_userinformationlayer2protocol P = yL2(F);
  return yAlternative(P.U.standardizedUIL2P, P.Present, z_AppQ2931ss_1Z0_standardizeduil2p,
                      "standardizeduil2p",
                      &ySrtR_z_AppQ2931ss_1Z_userinformationlayer2protocolpresent);
}
z_AppQ2931ss_0O_userspecifieduil2p yL2User(const yEnc *F) {
  const z_AppQ2931ss_0P_userinformationlayer2protocol P = yL2(F);
  return yAlternative(P.U.userSpecifiedUIL2P, P.Present, z_AppQ2931ss_1Z1_userspecifieduil2p,
                      "userspecifieduil2p",
                      &ySrtR_z_AppQ2931ss_1Z_userinformationlayer2protocolpresent);
}
z_AppQ2931ss_0V_userinformationlayer3protocol yL3(const yEnc *F) {
  const z_AppQ2931ss_0W_broadbandlowlayerinformation B = yBLLI(F);
  return yOPT(B, userInformationLayer3Protocol, "userinformationlayer3protocol");
}
z_AppQ2931ss_0T_standardizeduil3p yL3Std(const yEnc *F) {
  const z_AppQ2931ss_0V_userinformationlayer3protocol P = yL3(F);
  return yAlternative(P.U.standardizedUIL3P, P.Present, z_AppQ2931ss_200_standardizeduil3p,
                      "standardizeduil3p",
                      &ySrtR_z_AppQ2931ss_20_userinformationlayer3protocolpresent);
}
z_AppQ2931ss_0U_userspecifieduil3p yL3User(const yEnc *F) {
  const z_AppQ2931ss_0V_userinformationlayer3protocol P = yL3(F);
  return yAlternative(P.U.userSpecifiedUIL3P, P.Present, z_AppQ2931ss_201_userspecifieduil3p,
                      "userspecifieduil3p",
                      &ySrtR_z_AppQ2931ss_20_userinformationlayer3protocolpresent);
}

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
template <class T> SDL_IA5String yDigits(const T &Number) {
  return yAlternative(Number.contents.U.numberDigits, Number.contents.Present,
                      z_AppQ2931ss_210_numberdigits, "numberdigits",
                      &ySrtR_z_AppQ2931ss_21_partynumbercontentspresent);
}
template <class T> const SDL_Octet_String &yNSAP(const T &Number) {
  return yAlternative(Number.contents.U.nSAPAddressOctets, Number.contents.Present,
                      z_AppQ2931ss_211_nsapaddressoctets, "nsapaddressoctets",
                      &ySrtR_z_AppQ2931ss_21_partynumbercontentspresent);
}

const z_AppQ2931ss_1B_causes &yCauses(const yEnc *F) { return yOPT(yIes(F), causes, "causes"); }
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
#define yCP(Name) yCp(xQ2931CodePoint::Name)
#define yCALL(Symbol, FrameExpr) XSYMBOL(Symbol) YCALL_AT(FrameExpr, 0, Symbol)
#define yAPPEND(Symbol, Octet) yCALL(Symbol, yOsAppend(&yF->data, static_cast<SDL_Octet>(Octet)))
#define yCONCAT(Symbol, Octets) yCALL(Symbol, yOsConcat(&yF->data, (Octets)))
#define yIA5(Symbol, Text) yCALL(Symbol, yOsIA5Append(&yF->data, (Text)))
#define yOPEN(Symbol, Id) yCALL(Symbol, yOsIEAppend(&yF->data, yCP(Id)))
#define yCLOSE(Symbol) yCALL(Symbol, yOsIEWriteLength(&yF->data, yF->pos))
#define yERROR(Symbol, Problem) yCALL(Symbol, yErrorOccuredFrame(xQ2931Problem::Problem))
#define ySET(Var, Expr, Text, Sort)                                                                \
  do {                                                                                             \
    yF->Var = (Expr);                                                                              \
    yAssigned(Text, &yF->Var, Sort);                                                               \
  } while (0)
#define yOCT1(Expr) ySET(oct1, static_cast<SDL_Octet>(Expr), "oct1 := ", &xSrtR_SDL_Octet)
#define yI(Expr) ySET(i, (Expr), "i := ", &xSrtR_SDL_Integer)
#define yJ(Expr) ySET(j, (Expr), "j := ", &xSrtR_SDL_Integer)
#define yPOS() ySET(pos, xLength_SDL_Bit_String(yF->data) - 2, "pos := ", &xSrtR_SDL_Integer)
#define yIF(Cond) if (yDecision((Cond) ? SDL_True : SDL_False))
#define yIFNOT(Cond) if (!yDecision((Cond) ? SDL_True : SDL_False))
#define yDECIDE(Expr, Sort) yF->Decided = yDecisionOf((Expr), &(Sort))
#define yIS(Literal) (yF->Decided == (Literal))
#define yNOANSWER(Sort)                                                                            \
  do {                                                                                             \
    yDecisionError(yF->Decided, &(Sort));                                                          \
    goto yl_suspend;                                                                               \
  } while (0)

YPRD_FUNCTION(z_Q2931ssTypes_0042N14_q2931ssencode) {
  YPRD_BEGIN(yEnc)
  yF->data = SDL_Octet_String{0, 1, nullptr};
  yF->len = 0;
  yF->pos = 0;
  yF->oct1 = 0;
  yF->i = 0;
  yF->isHDLC = SDL_False;
  yF->j = 0;

  // Header.
  XSYMBOL(185)
  xAss_SDL_Bit_String(&yF->data, xMkString_SDL_Bit_String(yCP(cq2931protocoldiscriminator)), 0);
  yAssigned("data := ", &yF->data, yAALData);
  yAPPEND(186, yCP(ccallreferencelength));
  XSYMBOL(5)
  yOCT1((yF->msg.callReference.cRValue / 65536) % 128);
  XSYMBOL(187)
  yIF(yF->msg.callReference.cRFlag) {
    XSYMBOL(188)
    yOCT1(yF->oct1 | yCP(ccallreferenceflagtrue));
  }
  yAPPEND(189, yF->oct1);
  XSYMBOL(6)
  yOCT1((yF->msg.callReference.cRValue / 256) % 256);
  yAPPEND(190, yF->oct1);
  XSYMBOL(7)
  yOCT1(yF->msg.callReference.cRValue % 256);
  yAPPEND(191, yF->oct1);
  XSYMBOL(8)
  yDECIDE(yF->msg.msgType, ySrtR_z_AppQ2931ss_00_messagetype);
  if (yIS(z_AppQ2931ss_0000_alertingmsgid)) {
    XSYMBOL(192)
    yOCT1(yCP(calertingmsgid));
  } else if (yIS(z_AppQ2931ss_0001_callproceedingmsgid)) {
    XSYMBOL(193)
    yOCT1(yCP(ccallproceedingmsgid));
  } else if (yIS(z_AppQ2931ss_0003_connectmsgid)) {
    XSYMBOL(194)
    yOCT1(yCP(cconnectmsgid));
  } else if (yIS(z_AppQ2931ss_0004_connectacknowledgemsgid)) {
    XSYMBOL(195)
    yOCT1(yCP(cconnectacknowledgemsgid));
  } else if (yIS(z_AppQ2931ss_000A_notifymsgid)) {
    XSYMBOL(196)
    yOCT1(yCP(cnotifymsgid));
  } else if (yIS(z_AppQ2931ss_0006_releasemsgid)) {
    XSYMBOL(197)
    yOCT1(yCP(creleasemsgid));
  } else if (yIS(z_AppQ2931ss_0008_releasecompletemsgid)) {
    XSYMBOL(198)
    yOCT1(yCP(creleasecompletemsgid));
  } else if (yIS(z_AppQ2931ss_0005_restartmsgid)) {
    XSYMBOL(199)
    yOCT1(yCP(crestartmsgid));
  } else if (yIS(z_AppQ2931ss_0007_restartacknowledgemsgid)) {
    XSYMBOL(200)
    yOCT1(yCP(crestartacknowledgemsgid));
  } else if (yIS(z_AppQ2931ss_0002_setupmsgid)) {
    XSYMBOL(201)
    yOCT1(yCP(csetupmsgid));
  } else if (yIS(z_AppQ2931ss_000C_statusmsgid)) {
    XSYMBOL(202)
    yOCT1(yCP(cstatusmsgid));
  } else if (yIS(z_AppQ2931ss_000B_statusenquirymsgid)) {
    XSYMBOL(203)
    yOCT1(yCP(cstatusenquirymsgid));
  } else if (yIS(z_AppQ2931ss_000D_addpartymsgid)) {
    XSYMBOL(204)
    yOCT1(yCP(caddpartymsgid));
  } else if (yIS(z_AppQ2931ss_000E_addpartyacknowledgemsgid)) {
    XSYMBOL(205)
    yOCT1(yCP(caddpartyacknowledgemsgid));
  } else if (yIS(z_AppQ2931ss_000I_partyalertingmsgid)) {
    XSYMBOL(206)
    yOCT1(yCP(cpartyalertingmsgid));
  } else if (yIS(z_AppQ2931ss_000F_addpartyrejectmsgid)) {
    XSYMBOL(207)
    yOCT1(yCP(caddpartyrejectmsgid));
  } else if (yIS(z_AppQ2931ss_000G_droppartymsgid)) {
    XSYMBOL(208)
    yOCT1(yCP(cdroppartymsgid));
  } else if (yIS(z_AppQ2931ss_000H_droppartyacknowledgemsgid)) {
    XSYMBOL(209)
    yOCT1(yCP(cdroppartyacknowledgemsgid));
  } else if (yIS(z_AppQ2931ss_0009_facilitymsgid)) {
    XSYMBOL(210)
    yOCT1(yCP(cfacilitymsgid));
  } else {
    XSYMBOL(211)
    yOCT1(xBitStr_SDL_Octet(const_cast<char *>("L00000000")));
  }
  yAPPEND(212, yF->oct1);
  yAPPEND(9, yCP(cmessageactionindicator));
  yAPPEND(10, yCP(cemptyoctet));
  yAPPEND(11, yCP(cemptyoctet));

  // ATM adaptation layer parameters.
  XSYMBOL(12)
  yIF(yIes(yF).aTMAdaptionLayerParametersPresent) {
    yOPEN(213, caalparametersieid);
    XSYMBOL(13)
    yPOS();
    XSYMBOL(214)
    yIF(yAAL(yF).Present == z_AppQ2931ss_1Y0_aaltypevoiceparametervalues) {
      yAPPEND(215, yCP(caaltypevoice));
    }
    XSYMBOL(14)
    yIF(yAAL(yF).Present == z_AppQ2931ss_1Y1_aaltype1parametervalues) {
      yAPPEND(216, yCP(caaltype1));
      yAPPEND(15, yCP(caal1subtypeid));
      XSYMBOL(16)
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
      XSYMBOL(18)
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
      XSYMBOL(19)
      yIF(yAAL1(yF).cBRRate == z_AppQ2931ss_03B_cbrn8k && yAAL1(yF).multiplierPresent) {
        XSYMBOL(234)
        yOCT1(yOPT(yAAL1(yF), multiplier, "multiplier") % 8);
        XSYMBOL(235)
        yIFNOT(yF->oct1 > 0) {
          XSYMBOL(236)
          yOCT1(1);
        }
        yAPPEND(237, yCP(cmultiplierid));
        yAPPEND(20, yCP(cemptyoctet));
        yAPPEND(21, yF->oct1);
      }
      XSYMBOL(22)
      yIF(yAAL1(yF).cBRRate == z_AppQ2931ss_03A_cbrn64k && yAAL1(yF).multiplierPresent) {
        XSYMBOL(238)
        yI(yOPT(yAAL1(yF), multiplier, "multiplier") % 65536);
        XSYMBOL(239)
        yIF(yF->i < 2) {
          yERROR(240, AAL1Multiplier);
          XSYMBOL(23)
          yI(2);
        }
        yAPPEND(241, yCP(cmultiplierid));
        yAPPEND(24, xQ2931Hi(yF->i));
        yAPPEND(25, xQ2931Lo(yF->i));
      }
      XSYMBOL(26)
      yIF(yAAL1(yF).sCFRMethodPresent) {
        yAPPEND(242, yCP(cscfrmethodid));
        XSYMBOL(27)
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
      XSYMBOL(28)
      yIF(yAAL1(yF).eCMethodPresent) {
        yAPPEND(246, yCP(cecmethodid));
        XSYMBOL(29)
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
      XSYMBOL(30)
      yIF(yAAL1(yF).sDTBSizePresent) {
        XSYMBOL(250)
        yI(yOPT(yAAL1(yF), sDTBSize, "sdtbsize") % 65536);
        XSYMBOL(251)
        yIF(yF->i < 1) {
          yERROR(252, AAL1SDTBSize);
          XSYMBOL(31)
          yI(1);
        }
        yAPPEND(253, yCP(csdtbsizeid));
        yAPPEND(32, xQ2931Hi(yF->i));
        yAPPEND(33, xQ2931Lo(yF->i));
      }
      XSYMBOL(34)
      yIF(yAAL1(yF).pFCMethodPresent) {
        XSYMBOL(254)
        yI(yOPT(yAAL1(yF), pFCMethod, "pfcmethod") % 48);
        XSYMBOL(255)
        yIFNOT(yF->i > 0) {
          XSYMBOL(256)
          yI(1);
        }
        yAPPEND(257, yCP(cpfcmethodid));
        yAPPEND(35, yF->i);
      }
    }
    XSYMBOL(36)
    yIF(yAAL(yF).Present == z_AppQ2931ss_1Y2_aaltype2parametervalues) {
      yAPPEND(258, yCP(caaltype2));
    }
    XSYMBOL(37)
    yIF(yAAL(yF).Present == z_AppQ2931ss_1Y3_aaltype34parametervalues) {
      yAPPEND(259, yCP(caaltype34));
      XSYMBOL(38)
      yIF(yAAL34(yF).fwdMaxCPCSSDUSizePresent) {
        XSYMBOL(260)
        yI(yOPT(yAAL34(yF), fwdMaxCPCSSDUSize, "fwdmaxcpcssdusize") % 65536);
        yAPPEND(261, yCP(cfwdmaxcpcssdusizeid));
        yAPPEND(39, xQ2931Hi(yF->i));
        yAPPEND(40, xQ2931Lo(yF->i));
      }
      XSYMBOL(41)
      yIF(yAAL34(yF).bwdMaxCPCSSDUSizePresent) {
        XSYMBOL(262)
        yI(yOPT(yAAL34(yF), bwdMaxCPCSSDUSize, "bwdmaxcpcssdusize") % 65536);
        yAPPEND(263, yCP(cbwdmaxcpcssdusizeid));
        yAPPEND(42, xQ2931Hi(yF->i));
        yAPPEND(43, xQ2931Lo(yF->i));
      }
      XSYMBOL(44)
      yIF(yAAL34(yF).mIDRangePresent) {
        yAPPEND(264, yCP(cmidrangeid));
        XSYMBOL(45)
        yI(yOPT(yAAL34(yF), mIDRange, "midrange").lowestMIDRange % 1024);
        yAPPEND(265, xQ2931Hi(yF->i));
        yAPPEND(46, xQ2931Lo(yF->i));
        XSYMBOL(47)
        yI(yOPT(yAAL34(yF), mIDRange, "midrange").highestMIDRange % 1024);
        yAPPEND(266, xQ2931Hi(yF->i));
        yAPPEND(48, xQ2931Lo(yF->i));
      }
      XSYMBOL(49)
      yIF(yAAL34(yF).sSCSTypePresent) {
        yAPPEND(267, yCP(csscstypeid));
        XSYMBOL(50)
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
    XSYMBOL(51)
    yIF(yAAL(yF).Present == z_AppQ2931ss_1Y4_aaltype5parametervalues) {
      yAPPEND(272, yCP(caaltype5));
      XSYMBOL(52)
      yIF(yAAL5(yF).fwdMaxCPCSSDUSizePresent) {
        XSYMBOL(273)
        yI(yOPT(yAAL5(yF), fwdMaxCPCSSDUSize, "fwdmaxcpcssdusize") % 65536);
        yAPPEND(274, yCP(cfwdmaxcpcssdusizeid));
        yAPPEND(53, xQ2931Hi(yF->i));
        yAPPEND(54, xQ2931Lo(yF->i));
      }
      XSYMBOL(55)
      yIF(yAAL5(yF).bwdMaxCPCSSDUSizePresent) {
        XSYMBOL(275)
        yI(yOPT(yAAL5(yF), bwdMaxCPCSSDUSize, "bwdmaxcpcssdusize") % 65536);
        yAPPEND(276, yCP(cbwdmaxcpcssdusizeid));
        yAPPEND(56, xQ2931Hi(yF->i));
        yAPPEND(57, xQ2931Lo(yF->i));
      }
      XSYMBOL(58)
      yIF(yAAL5(yF).sSCSTypePresent) {
        yAPPEND(277, yCP(csscstypeid));
        XSYMBOL(59)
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
    XSYMBOL(60)
    yIF(yAAL(yF).Present == z_AppQ2931ss_1Y5_aaltypeuserdefinedparametervalues) {
      yAPPEND(282, yCP(caaltypeuserdefined));
      yCONCAT(61, yAALUser(yF));
    }
    yCLOSE(62);
  }

  // ATM traffic descriptor.
  XSYMBOL(63)
  yIF(yIes(yF).aTMTrafficDescriptorPresent) {
    yOPEN(283, catmtrafficdescriptorieid);
    XSYMBOL(64)
    yPOS();
    XSYMBOL(284)
    yIF(yATD(yF).fwdPeakCellRateCLP0Present) {
      yAPPEND(285, yCP(cfwdpeakcellrateclp0id));
      XSYMBOL(65)
      yI(yOPT(yATD(yF), fwdPeakCellRateCLP0, "fwdpeakcellrateclp0") % 16777216);
      yAPPEND(286, yF->i / 65536);
      yAPPEND(66, (yF->i % 65536) / 256);
      yAPPEND(67, yF->i % 256);
    }
    XSYMBOL(68)
    yIF(yATD(yF).bwdPeakCellRateCLP0Present) {
      yAPPEND(287, yCP(cbwdpeakcellrateclp0id));
      XSYMBOL(69)
      yI(yOPT(yATD(yF), bwdPeakCellRateCLP0, "bwdpeakcellrateclp0") % 16777216);
      yAPPEND(288, yF->i / 65536);
      yAPPEND(70, (yF->i % 65536) / 256);
      yAPPEND(71, yF->i % 256);
    }
    yAPPEND(72, yCP(cfwdpeakcellrateclp01id));
    XSYMBOL(73)
    yI(yATD(yF).fwdPeakCellRateCLP01 % 16777216);
    yAPPEND(289, yF->i / 65536);
    yAPPEND(74, (yF->i % 65536) / 256);
    yAPPEND(75, yF->i % 256);
    yAPPEND(76, yCP(cbwdpeakcellrateclp01id));
    XSYMBOL(77)
    yI(yATD(yF).bwdPeakCellRateCLP01 % 16777216);
    yAPPEND(290, yF->i / 65536);
    yAPPEND(78, (yF->i % 65536) / 256);
    yAPPEND(79, yF->i % 256);
    yCLOSE(80);
  }

  // Broadband bearer capability.
  XSYMBOL(81)
  yIF(yIes(yF).broadbandBearerCapabilityPresent) {
    yOPEN(291, cbroadbandbearercapabiltiyieid);
    XSYMBOL(82)
    yPOS();
    XSYMBOL(292)
    yIF(yBBC(yF).bearerClass == z_AppQ2931ss_0D2_bcobx && yBBC(yF).trafficTypePresent &&
        yBBC(yF).timingRequirementsPresent) {
      yAPPEND(293, yCP(cbcobx));
      XSYMBOL(83)
      yDECIDE(yOPT(yBBC(yF), trafficType, "traffictype"), ySrtR_z_AppQ2931ss_0E_traffictype);
      if (yIS(z_AppQ2931ss_0E0_nulltraffictype)) {
        XSYMBOL(294)
        yOCT1(yCP(cnulltraffictype));
      } else if (yIS(z_AppQ2931ss_0E1_constantbitrate)) {
        XSYMBOL(295)
        yOCT1(yCP(cconstantbitrate));
      } else if (yIS(z_AppQ2931ss_0E2_variablebitrate)) {
        XSYMBOL(296)
        yOCT1(yCP(cvariablebitrate));
      } else {
        yNOANSWER(ySrtR_z_AppQ2931ss_0E_traffictype);
      }
      XSYMBOL(297)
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
      XSYMBOL(301)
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
    XSYMBOL(84)
    yDECIDE(yBBC(yF).susceptibilityToClipping, ySrtR_z_AppQ2931ss_0G_susceptibilitytoclipping);
    if (yIS(z_AppQ2931ss_0G0_issusceptibletoclipping)) {
      XSYMBOL(305)
      yOCT1(yCP(cissusceptibletoclipping));
    } else if (yIS(z_AppQ2931ss_0G1_notsusceptibletoclipping)) {
      XSYMBOL(306)
      yOCT1(yCP(cnotsusceptibletoclipping));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_0G_susceptibilitytoclipping);
    }
    XSYMBOL(307)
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
  XSYMBOL(86)
  yIF(yIes(yF).broadbandHighLayerInformationPresent) {
    yOPEN(310, cbroadbandhighlayerinformationieid);
    XSYMBOL(87)
    yPOS();
    XSYMBOL(311)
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
    XSYMBOL(88)
    yIF(yBHLI(yF).highLayerInformationPresent) {
      yCONCAT(316, yOPT(yBHLI(yF), highLayerInformation, "highlayerinformation"));
    }
    yCLOSE(89);
  }

  // Broadband low layer information, one element per item.
  XSYMBOL(90)
  yIF(yIes(yF).broadbandLowLayerInformationsPresent) {
    XSYMBOL(317)
    yJ(1);
  yl_loop_blli:
    XSYMBOL(318)
    yIF(yF->j <= yLength_z_AppQ2931ss_0X_broadbandlowlayerinformations(yBLLIs(yF))) {
      yOPEN(319, cbroadbandlowlayerinformationieid);
      XSYMBOL(91)
      yPOS();
      XSYMBOL(320)
      yIF(yBLLI(yF).userInformationLayer2ProtocolPresent) {
        XSYMBOL(321)
        yIF(yL2(yF).Present == z_AppQ2931ss_1Z0_standardizeduil2p) {
          XSYMBOL(322)
          ySET(isHDLC, SDL_False, "isHDLC := ", &xSrtR_SDL_Boolean);
          XSYMBOL(323)
          yDECIDE(yL2Std(yF).uIL2ProtocolId, ySrtR_z_AppQ2931ss_0L_uil2protocolid);
          if (yIS(z_AppQ2931ss_0L0_basicmodeiso1745)) {
            XSYMBOL(324)
            yOCT1(yCP(cbasicmodeiso1745));
          } else if (yIS(z_AppQ2931ss_0L1_itutq921)) {
            XSYMBOL(325)
            yOCT1(yCP(citutq921));
          } else if (yIS(z_AppQ2931ss_0L2_itutx25linklayer)) {
            XSYMBOL(326)
            yOCT1(yCP(citutx25linklayer));
            XSYMBOL(327)
            ySET(isHDLC, SDL_True, "isHDLC := ", &xSrtR_SDL_Boolean);
          } else if (yIS(z_AppQ2931ss_0L3_itutx25multilink)) {
            XSYMBOL(328)
            yOCT1(yCP(citutx25multilink));
            XSYMBOL(329)
            ySET(isHDLC, SDL_True, "isHDLC := ", &xSrtR_SDL_Boolean);
          } else if (yIS(z_AppQ2931ss_0L4_itutt71)) {
            XSYMBOL(330)
            yOCT1(yCP(citutt71));
          } else if (yIS(z_AppQ2931ss_0L5_hdlcarm)) {
            XSYMBOL(331)
            yOCT1(yCP(chdlcarm));
            XSYMBOL(332)
            ySET(isHDLC, SDL_True, "isHDLC := ", &xSrtR_SDL_Boolean);
          } else if (yIS(z_AppQ2931ss_0L6_hdlcnrm)) {
            XSYMBOL(333)
            yOCT1(yCP(chdlcnrm));
            XSYMBOL(334)
            ySET(isHDLC, SDL_True, "isHDLC := ", &xSrtR_SDL_Boolean);
          } else if (yIS(z_AppQ2931ss_0L7_hdlcabm)) {
            XSYMBOL(335)
            yOCT1(yCP(chdlcabm));
            XSYMBOL(336)
            ySET(isHDLC, SDL_True, "isHDLC := ", &xSrtR_SDL_Boolean);
          } else if (yIS(z_AppQ2931ss_0L8_lanlogicallinkcontrol)) {
            XSYMBOL(337)
            yOCT1(yCP(clanlogicallinkcontrol));
          } else if (yIS(z_AppQ2931ss_0L9_itutx75slp)) {
            XSYMBOL(338)
            yOCT1(yCP(citutx75slp));
            XSYMBOL(339)
            ySET(isHDLC, SDL_True, "isHDLC := ", &xSrtR_SDL_Boolean);
          } else if (yIS(z_AppQ2931ss_0LA_itutq922)) {
            XSYMBOL(340)
            yOCT1(yCP(citutq922));
            XSYMBOL(341)
            ySET(isHDLC, SDL_True, "isHDLC := ", &xSrtR_SDL_Boolean);
          } else if (yIS(z_AppQ2931ss_0LB_isoiec7776)) {
            XSYMBOL(342)
            yOCT1(yCP(cisoiec7776));
            XSYMBOL(343)
            ySET(isHDLC, SDL_True, "isHDLC := ", &xSrtR_SDL_Boolean);
          } else {
            yNOANSWER(ySrtR_z_AppQ2931ss_0L_uil2protocolid);
          }
          XSYMBOL(344)
          yIF(yL2Std(yF).uIL2PModePresent && yF->isHDLC) {
            yAPPEND(345, yF->oct1 | yCP(clayer2id));
          }
          else {
            yAPPEND(346, yCP(cextbit) | yF->oct1 | yCP(clayer2id));
            goto yl_layer2_user;
          }
          XSYMBOL(92)
          yIF(yL2Std(yF).uIL2PWindowSizePresent) {
            XSYMBOL(347)
            yOCT1(yCP(cemptyoctet));
          }
          else {
            XSYMBOL(348)
            yOCT1(yCP(cextbit));
          }
          XSYMBOL(349)
          yDECIDE(yOPT(yL2Std(yF), uIL2PMode, "uil2pmode"), ySrtR_z_AppQ2931ss_0M_uil2pmode);
          if (yIS(z_AppQ2931ss_0M0_normaloperation)) {
            yAPPEND(350, yF->oct1 | yCP(cnormaloperation));
          } else if (yIS(z_AppQ2931ss_0M1_extendedoperation)) {
            yAPPEND(351, yF->oct1 | yCP(cextendedoperation));
          } else {
            yNOANSWER(ySrtR_z_AppQ2931ss_0M_uil2pmode);
          }
          XSYMBOL(94)
          yIF(yF->oct1 == yCP(cemptyoctet)) {
            XSYMBOL(352)
            yI(yOPT(yL2Std(yF), uIL2PWindowSize, "uil2pwindowsize") % 128);
            XSYMBOL(353)
            yIF(yF->i < 1) {
              yERROR(354, BLLILayer2WindowSize);
              XSYMBOL(95)
              yI(1);
            }
            yAPPEND(355, yCP(cextbit) | yF->i);
          }
        }
      yl_layer2_user:
        XSYMBOL(93)
        yIF(yL2(yF).Present == z_AppQ2931ss_1Z1_userspecifieduil2p) {
          XSYMBOL(356)
          yIF(yL2User(yF).valuePresent) {
            yAPPEND(357, yCP(cuserspecifieduil2pid) | yCP(clayer2id));
            yAPPEND(96, yCP(cextbit) | (yOPT(yL2User(yF), value, "value") % 128));
          }
          else {
            yAPPEND(358, yCP(cextbit) | yCP(cuserspecifieduil2pid) | yCP(clayer2id));
          }
        }
      }
      XSYMBOL(97)
      yIF(yBLLI(yF).userInformationLayer3ProtocolPresent) {
        XSYMBOL(359)
        yIF(yL3(yF).Present == z_AppQ2931ss_200_standardizeduil3p) {
          XSYMBOL(360)
          yDECIDE(yL3Std(yF).uIL3ProtocolId, ySrtR_z_AppQ2931ss_0Q_uil3protocolid);
          if (yIS(z_AppQ2931ss_0Q0_itutx25packetlayer)) {
            XSYMBOL(361)
            yOCT1(yCP(citutx25packetlayer) | yCP(clayer3id));
          } else if (yIS(z_AppQ2931ss_0Q1_isoiec8208)) {
            XSYMBOL(362)
            yOCT1(yCP(cisoiec8208) | yCP(clayer3id));
          } else if (yIS(z_AppQ2931ss_0Q2_isoiec8878)) {
            XSYMBOL(363)
            yOCT1(yCP(cisoiec8878) | yCP(clayer3id));
          } else if (yIS(z_AppQ2931ss_0Q3_isoiec8473)) {
            XSYMBOL(364)
            yOCT1(yCP(cisoiec8473) | yCP(clayer3id));
          } else if (yIS(z_AppQ2931ss_0Q4_itutt70minimumnetworklayer)) {
            XSYMBOL(365)
            yOCT1(yCP(citutt70minimumnetworklayer) | yCP(clayer3id));
          } else if (yIS(z_AppQ2931ss_0Q5_isoiectr9577)) {
            XSYMBOL(366)
            yOCT1(yCP(cisoiectr9577) | yCP(clayer3id));
          } else {
            yNOANSWER(ySrtR_z_AppQ2931ss_0Q_uil3protocolid);
          }
          XSYMBOL(367)
          yIF(yL3Std(yF).uIL3PModePresent) {
            yAPPEND(368, yF->oct1);
            XSYMBOL(98)
            yDECIDE(yOPT(yL3Std(yF), uIL3PMode, "uil3pmode"), ySrtR_z_AppQ2931ss_0R_uil3pmode);
            if (yIS(z_AppQ2931ss_0R0_normalpacksequencenumbering)) {
              XSYMBOL(369)
              yOCT1(yCP(cnormalpacksequencenumbering));
            } else if (yIS(z_AppQ2931ss_0R1_extendedpacksequencenumbering)) {
              XSYMBOL(370)
              yOCT1(yCP(cextendedpacksequencenumbering));
            } else {
              yNOANSWER(ySrtR_z_AppQ2931ss_0R_uil3pmode);
            }
          }
          XSYMBOL(371)
          yIF(yL3Std(yF).uIL3PDefaultPacketSizePresent) {
            yAPPEND(372, yF->oct1);
            XSYMBOL(99)
            yDECIDE(yOPT(yL3Std(yF), uIL3PDefaultPacketSize, "uil3pdefaultpacketsize"),
                    ySrtR_z_AppQ2931ss_0S_uil3pdefaultpacketsize);
            if (yIS(z_AppQ2931ss_0S0_defaultpacketsize16)) {
              XSYMBOL(373)
              yOCT1(yCP(cdefaultpacketsize16));
            } else if (yIS(z_AppQ2931ss_0S1_defaultpacketsize32)) {
              XSYMBOL(374)
              yOCT1(yCP(cdefaultpacketsize32));
            } else if (yIS(z_AppQ2931ss_0S2_defaultpacketsize64)) {
              XSYMBOL(375)
              yOCT1(yCP(cdefaultpacketsize64));
            } else if (yIS(z_AppQ2931ss_0S3_defaultpacketsize128)) {
              XSYMBOL(376)
              yOCT1(yCP(cdefaultpacketsize128));
            } else if (yIS(z_AppQ2931ss_0S4_defaultpacketsize256)) {
              XSYMBOL(377)
              yOCT1(yCP(cdefaultpacketsize256));
            } else if (yIS(z_AppQ2931ss_0S5_defaultpacketsize512)) {
              XSYMBOL(378)
              yOCT1(yCP(cdefaultpacketsize512));
            } else if (yIS(z_AppQ2931ss_0S6_defaultpacketsize1024)) {
              XSYMBOL(379)
              yOCT1(yCP(cdefaultpacketsize1024));
            } else if (yIS(z_AppQ2931ss_0S7_defaultpacketsize2048)) {
              XSYMBOL(380)
              yOCT1(yCP(cdefaultpacketsize2048));
            } else if (yIS(z_AppQ2931ss_0S8_defaultpacketsize4096)) {
              XSYMBOL(381)
              yOCT1(yCP(cdefaultpacketsize4096));
            } else {
              yNOANSWER(ySrtR_z_AppQ2931ss_0S_uil3pdefaultpacketsize);
            }
          }
          XSYMBOL(382)
          yIF(yL3Std(yF).uIL3PPacketWindowSizePresent) {
            yAPPEND(383, yF->oct1);
            XSYMBOL(100)
            yI(yOPT(yL3Std(yF), uIL3PPacketWindowSize, "uil3ppacketwindowsize") % 128);
            XSYMBOL(384)
            yIF(yF->i < 1) {
              yERROR(385, BLLILayer3WindowSize);
              XSYMBOL(101)
              yI(1);
            }
            XSYMBOL(386)
            yOCT1(yF->i);
          }
          yAPPEND(387, yF->oct1 | yCP(cextbit));
          XSYMBOL(102)
          yIF(yL3Std(yF).uIL3ProtocolId == z_AppQ2931ss_0Q5_isoiectr9577 &&
              yL3Std(yF).additionalLayer3ProtocolInformationPresent) {
            yCONCAT(388, yOPT(yL3Std(yF), additionalLayer3ProtocolInformation,
                              "additionallayer3protocolinformation"));
          }
        }
        XSYMBOL(103)
        yIF(yL3(yF).Present == z_AppQ2931ss_201_userspecifieduil3p) {
          XSYMBOL(389)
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
      XSYMBOL(106)
      yJ(yF->j + 1);
      goto yl_loop_blli;
    }
  }

  // Call state.
  XSYMBOL(392)
  yIF(yIes(yF).callStatePresent) {
    yOPEN(393, ccallstateieid);
    XSYMBOL(107)
    yPOS();
    XSYMBOL(394)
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
  XSYMBOL(109)
  yIF(yIes(yF).calledPartyNumberPresent) {
    yOPEN(410, ccalledpartynumberieid);
    XSYMBOL(110)
    yPOS();
    XSYMBOL(411)
    yDECIDE(yCalled(yF).typeOfNumber, ySrtR_z_AppQ2931ss_0Z_typeofnumber);
    if (yIS(z_AppQ2931ss_0Z0_unknowntypeofnumber)) {
      XSYMBOL(412)
      yOCT1(yCP(cunknowntypeofnumber));
    } else if (yIS(z_AppQ2931ss_0Z1_internationalnumber)) {
      XSYMBOL(413)
      yOCT1(yCP(cinternationalnumber));
    } else if (yIS(z_AppQ2931ss_0Z2_nationalnumber)) {
      XSYMBOL(414)
      yOCT1(yCP(cnationalnumber));
    } else if (yIS(z_AppQ2931ss_0Z3_networkspecificnumber)) {
      XSYMBOL(415)
      yOCT1(yCP(cnetworkspecificnumber));
    } else if (yIS(z_AppQ2931ss_0Z4_subscribernumber)) {
      XSYMBOL(416)
      yOCT1(yCP(csubscribernumber));
    } else if (yIS(z_AppQ2931ss_0Z5_abbreviatednumber)) {
      XSYMBOL(417)
      yOCT1(yCP(cabbreviatednumber));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_0Z_typeofnumber);
    }
    XSYMBOL(418)
    yDECIDE(yCalled(yF).numberingPlanIdentification,
            ySrtR_z_AppQ2931ss_10_numberingplanidentification);
    if (yIS(z_AppQ2931ss_100_unknownnumberingplan)) {
      yAPPEND(419, yF->oct1 | yCP(cextbit) | yCP(cunknownnumberingplan));
    } else if (yIS(z_AppQ2931ss_101_isdnnumberingplane164)) {
      yAPPEND(420, yF->oct1 | yCP(cextbit) | yCP(cisdnnumberingplane164));
      XSYMBOL(112)
      yIFNOT(yCalled(yF).contents.Present == z_AppQ2931ss_210_numberdigits) {
        yERROR(421, CalledPartyNumberE164);
      }
    } else if (yIS(z_AppQ2931ss_102_privatenumberingplan)) {
      yAPPEND(422, yF->oct1 | yCP(cextbit) | yCP(cprivatenumberingplan));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_10_numberingplanidentification);
    }
    XSYMBOL(111)
    yIF(yCalled(yF).contents.Present == z_AppQ2931ss_210_numberdigits) {
      yIA5(423, yDigits(yCalled(yF)));
    }
    XSYMBOL(113)
    yIF(yCalled(yF).contents.Present == z_AppQ2931ss_211_nsapaddressoctets) {
      yCONCAT(424, yNSAP(yCalled(yF)));
    }
    yCLOSE(114);
  }

  // Called party subaddress.
  XSYMBOL(115)
  yIF(yIes(yF).calledPartySubaddressPresent) {
    yOPEN(425, ccalledpartysubaddressieid);
    XSYMBOL(116)
    yPOS();
    XSYMBOL(426)
    yDECIDE(yCalledSub(yF).typeOfSubAddress, ySrtR_z_AppQ2931ss_13_typeofsubaddress);
    if (yIS(z_AppQ2931ss_130_nsapsubaddressing)) {
      XSYMBOL(427)
      yOCT1(yCP(cnsapsubaddressing));
    } else if (yIS(z_AppQ2931ss_131_userspecifiedatmendsystemaddress)) {
      XSYMBOL(428)
      yOCT1(yCP(cuserspecifiedatmendsystemaddress));
    } else if (yIS(z_AppQ2931ss_132_userspecifiedsubaddressing)) {
      XSYMBOL(429)
      yOCT1(yCP(cuserspecifiedsubaddressing));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_13_typeofsubaddress);
    }
    XSYMBOL(430)
    yIF(yCalledSub(yF).oddEvenIndicator) {
      yAPPEND(431, yF->oct1 | yCP(cextbit) | yCP(coddnumberofaddresssignals));
    }
    else {
      yAPPEND(432, yF->oct1 | yCP(cextbit));
    }
    XSYMBOL(117)
    yIF(xLength_SDL_Bit_String(yCalledSub(yF).subAddressInformation) <= 20) {
      yCONCAT(433, yCalledSub(yF).subAddressInformation);
    }
    else {
      yERROR(434, CalledPartySubaddressLength);
    }
    yCLOSE(118);
  }

  // Calling party number.
  XSYMBOL(119)
  yIF(yIes(yF).callingPartyNumberPresent) {
    yOPEN(435, ccallingpartynumberieid);
    XSYMBOL(120)
    yPOS();
    XSYMBOL(436)
    yDECIDE(yCalling(yF).typeOfNumber, ySrtR_z_AppQ2931ss_0Z_typeofnumber);
    if (yIS(z_AppQ2931ss_0Z0_unknowntypeofnumber)) {
      XSYMBOL(437)
      yOCT1(yCP(cunknowntypeofnumber));
    } else if (yIS(z_AppQ2931ss_0Z1_internationalnumber)) {
      XSYMBOL(438)
      yOCT1(yCP(cinternationalnumber));
    } else if (yIS(z_AppQ2931ss_0Z2_nationalnumber)) {
      XSYMBOL(439)
      yOCT1(yCP(cnationalnumber));
    } else if (yIS(z_AppQ2931ss_0Z3_networkspecificnumber)) {
      XSYMBOL(440)
      yOCT1(yCP(cnetworkspecificnumber));
    } else if (yIS(z_AppQ2931ss_0Z4_subscribernumber)) {
      XSYMBOL(441)
      yOCT1(yCP(csubscribernumber));
    } else if (yIS(z_AppQ2931ss_0Z5_abbreviatednumber)) {
      XSYMBOL(442)
      yOCT1(yCP(cabbreviatednumber));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_0Z_typeofnumber);
    }
    XSYMBOL(443)
    yDECIDE(yCalling(yF).numberingPlanIdentification,
            ySrtR_z_AppQ2931ss_10_numberingplanidentification);
    if (yIS(z_AppQ2931ss_100_unknownnumberingplan)) {
      XSYMBOL(444)
      yOCT1(yF->oct1 | yCP(cunknownnumberingplan));
    } else if (yIS(z_AppQ2931ss_101_isdnnumberingplane164)) {
      XSYMBOL(445)
      yOCT1(yF->oct1 | yCP(cisdnnumberingplane164));
      XSYMBOL(446)
      yIFNOT(yCalling(yF).contents.Present == z_AppQ2931ss_210_numberdigits) {
        yERROR(447, CallingPartyNumberE164);
      }
    } else if (yIS(z_AppQ2931ss_102_privatenumberingplan)) {
      XSYMBOL(448)
      yOCT1(yF->oct1 | yCP(cprivatenumberingplan));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_10_numberingplanidentification);
    }
    XSYMBOL(121)
    yIF(yCalling(yF).presentationScreeningPresent) {
      yAPPEND(449, yF->oct1);
      XSYMBOL(122)
      yDECIDE(
          yOPT(yCalling(yF), presentationScreening, "presentationscreening").presentationIndicator,
          ySrtR_z_AppQ2931ss_15_presentationindicator);
      if (yIS(z_AppQ2931ss_150_presentationallowed)) {
        XSYMBOL(450)
        yOCT1(yCP(cpresentationallowed));
      } else if (yIS(z_AppQ2931ss_151_presentationrestricted)) {
        XSYMBOL(451)
        yOCT1(yCP(cpresentationrestricted));
      } else if (yIS(z_AppQ2931ss_152_numbernotavailable)) {
        XSYMBOL(452)
        yOCT1(yCP(cnumbernotavailable));
      } else {
        yNOANSWER(ySrtR_z_AppQ2931ss_15_presentationindicator);
      }
      XSYMBOL(453)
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
      yAPPEND(458, yCP(cextbit) | yF->oct1);
    }
    XSYMBOL(123)
    yIF(yCalling(yF).contents.Present == z_AppQ2931ss_210_numberdigits) {
      yIA5(459, yDigits(yCalling(yF)));
    }
    XSYMBOL(124)
    yIF(yCalling(yF).contents.Present == z_AppQ2931ss_211_nsapaddressoctets) {
      yCONCAT(460, yNSAP(yCalling(yF)));
    }
    yCLOSE(125);
  }

  // Calling party subaddress.
  XSYMBOL(126)
  yIF(yIes(yF).callingPartySubaddressPresent) {
    yOPEN(461, ccallingpartysubaddressieid);
    XSYMBOL(127)
    yPOS();
    XSYMBOL(462)
    yDECIDE(yCallingSub(yF).typeOfSubAddress, ySrtR_z_AppQ2931ss_13_typeofsubaddress);
    if (yIS(z_AppQ2931ss_130_nsapsubaddressing)) {
      XSYMBOL(463)
      yOCT1(yCP(cnsapsubaddressing));
    } else if (yIS(z_AppQ2931ss_131_userspecifiedatmendsystemaddress)) {
      XSYMBOL(464)
      yOCT1(yCP(cuserspecifiedatmendsystemaddress));
    } else if (yIS(z_AppQ2931ss_132_userspecifiedsubaddressing)) {
      XSYMBOL(465)
      yOCT1(yCP(cuserspecifiedsubaddressing));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_13_typeofsubaddress);
    }
    XSYMBOL(466)
    yIF(yCallingSub(yF).oddEvenIndicator) {
      yAPPEND(467, yF->oct1 | yCP(cextbit) | yCP(coddnumberofaddresssignals));
    }
    else {
      yAPPEND(468, yF->oct1 | yCP(cextbit));
    }
    XSYMBOL(128)
    yIF(xLength_SDL_Bit_String(yCallingSub(yF).subAddressInformation) <= 20) {
      yCONCAT(469, yCallingSub(yF).subAddressInformation);
    }
    else {
      yERROR(470, CallingPartySubaddressLength);
    }
    yCLOSE(129);
  }

  // Causes, one element per item.
  XSYMBOL(130)
  yIF(yIes(yF).causesPresent) {
    XSYMBOL(471)
    yJ(1);
  yl_loop_causes:
    XSYMBOL(472)
    yIF(yF->j <= yLength_z_AppQ2931ss_1B_causes(yCauses(yF))) {
      yOPEN(473, ccauseieid);
      XSYMBOL(131)
      yPOS();
      yAPPEND(474, yCP(cextbit) | yCause(yF).location);
      yAPPEND(132, yCP(cextbit) | (yCause(yF).causeValue % 128));
      XSYMBOL(133)
      yIF(yCause(yF).diagnosticsPresent) {
        yCONCAT(475, yOPT(yCause(yF), diagnostics, "diagnostics"));
      }
      yCLOSE(134);
      XSYMBOL(135)
      yJ(yF->j + 1);
      goto yl_loop_causes;
    }
  }

  // Connection identifier.
  XSYMBOL(476)
  yIF(yIes(yF).connectionIdentifierPresent) {
    yOPEN(477, cconnectionidentifierieid);
    XSYMBOL(136)
    yPOS();
    XSYMBOL(478)
    yDECIDE(yConnection(yF).vPAssociatedSignalling, ySrtR_z_AppQ2931ss_1C_vpassociatedsignalling);
    if (yIS(z_AppQ2931ss_1C0_vpassociated)) {
      XSYMBOL(479)
      yOCT1(yCP(cvpassociated));
    } else if (yIS(z_AppQ2931ss_1C1_explicitvpciindication)) {
      XSYMBOL(480)
      yOCT1(yCP(cexplicitvpciindication));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_1C_vpassociatedsignalling);
    }
    XSYMBOL(481)
    yDECIDE(yConnection(yF).vCIChoice, ySrtR_z_AppQ2931ss_1D_vcichoice);
    if (yIS(z_AppQ2931ss_1D0_exclusivevci)) {
      yAPPEND(482, yF->oct1 | yCP(cextbit) | yCP(cexclusivevci));
    } else if (yIS(z_AppQ2931ss_1D1_anyvci)) {
      yAPPEND(483, yF->oct1 | yCP(cextbit) | yCP(canyvci));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_1D_vcichoice);
    }
    XSYMBOL(137)
    yI(yConnection(yF).vPCI);
    yAPPEND(484, (yF->i % 65536) / 256);
    yAPPEND(138, yF->i % 256);
    XSYMBOL(139)
    yI(yConnection(yF).vCI);
    XSYMBOL(485)
    yIF(yF->i < 32) {
      yERROR(486, VCIBelow32);
      XSYMBOL(140)
      yI(32);
    }
    yAPPEND(487, (yF->i % 65536) / 256);
    yAPPEND(141, yF->i % 256);
    yCLOSE(142);
  }

  // End-to-end transit delay. The maximum delay is written only when it is
  // present; that test is no symbol of its own.
  XSYMBOL(143)
  yIF(yIes(yF).endToEndTransitDelayPresent) {
    yOPEN(488, cendtoendtransitdelayieid);
    XSYMBOL(144)
    yPOS();
    yAPPEND(489, yCP(ccumulativetransitdelayid));
    XSYMBOL(145)
    yI(yDelay(yF).cumulativeTransitDelay);
    yAPPEND(490, (yF->i % 65536) / 256);
    yAPPEND(146, yF->i % 256); // then the test of the maximum delay, which has no symbol
    if (yDecision(yDelay(yF).maximumEndToEndTransitDelayPresent)) {
      yAPPEND(147, yCP(cmaximumendtoendtransitdelayid));
      XSYMBOL(148)
      yI(yOPT(yDelay(yF), maximumEndToEndTransitDelay, "maximumendtoendtransitdelay"));
      yAPPEND(491, (yF->i % 65536) / 256);
      yAPPEND(149, yF->i % 256);
    }
    yCLOSE(150);
  }

  // Quality of service parameter.
  XSYMBOL(151)
  yIF(yIes(yF).qualityOfServiceParameterPresent) {
    yOPEN(492, cqualityofserviceparameterieid);
    XSYMBOL(152)
    yPOS();
    yAPPEND(493, yCP(cunspecifiedqos));
    yAPPEND(153, yCP(cunspecifiedqos));
    yCLOSE(154);
  }

  // Restart indicator.
  XSYMBOL(155)
  yIF(yIes(yF).restartIndicatorPresent) {
    yOPEN(494, crestartindicatorieid);
    XSYMBOL(156)
    yPOS();
    XSYMBOL(495)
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
  XSYMBOL(158)
  yIF(yIes(yF).broadbandSendingCompletePresent) {
    yOPEN(499, cbroadbandsendingcompleteieid);
    XSYMBOL(159)
    yPOS();
    yAPPEND(500, yCP(cbroadbandsendingcompleteindication) | yCP(cextbit));
    yCLOSE(160);
  }

  // Transit network selections, one element per item.
  XSYMBOL(161)
  yIF(yIes(yF).transitNetworkSelectionsPresent) {
    XSYMBOL(501)
    yJ(1);
  yl_loop_tns:
    XSYMBOL(502)
    yIF(yF->j <= yLength_z_AppQ2931ss_1R_transitnetworkselections(yTNSs(yF))) {
      yOPEN(503, ctransitnetworkselectionieid);
      XSYMBOL(162)
      yPOS();
      XSYMBOL(504)
      yDECIDE(yTNS(yF).typeOfNetwork, ySrtR_z_AppQ2931ss_1O_typeofnetwork);
      if (yIS(z_AppQ2931ss_1O0_userspecifiedtypeofnetwork)) {
        XSYMBOL(505)
        yOCT1(yCP(cuserspecifiedtypeofnetwork));
      } else if (yIS(z_AppQ2931ss_1O1_nationalnetworkidentification)) {
        XSYMBOL(506)
        yOCT1(yCP(cnationalnetworkidentification));
      } else if (yIS(z_AppQ2931ss_1O2_internationalnetworkidentification)) {
        XSYMBOL(507)
        yOCT1(yCP(cinternationalnetworkidentification));
      } else {
        yNOANSWER(ySrtR_z_AppQ2931ss_1O_typeofnetwork);
      }
      XSYMBOL(508)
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
      yIA5(163, yTNS(yF).networkIdentification);
      yCLOSE(164);
      XSYMBOL(165)
      yJ(yF->j + 1);
      goto yl_loop_tns;
    }
  }

  // Facilities, one element per item.
  XSYMBOL(512)
  yIF(yIes(yF).facilitiesPresent) {
    XSYMBOL(513)
    yJ(1);
  yl_loop_facilities:
    XSYMBOL(514)
    yIF(yF->j <= yLength_z_AppQ2931ss_1S_facilities(yFacilities(yF))) {
      yOPEN(515, cfacilityieid);
      XSYMBOL(166)
      yPOS();
      yAPPEND(516, yCP(cextbit) | yCP(cremoteoperationsprotocol));
      yCONCAT(167, yFacility(yF));
      yCLOSE(168);
      XSYMBOL(169)
      yJ(yF->j + 1);
      goto yl_loop_facilities;
    }
  }

  // Notification indicator.
  XSYMBOL(517)
  yIF(yIes(yF).notificationIndicatorPresent) {
    yOPEN(518, cnotificationindicatorieid);
    XSYMBOL(170)
    yPOS();
    yCONCAT(519, yNotification(yF));
    yCLOSE(171);
  }

  // OAM traffic descriptor.
  XSYMBOL(172)
  yIF(yIes(yF).oAMTrafficDescriptorPresent) {
    yOPEN(520, coamtrafficdescriptorieid);
    XSYMBOL(173)
    yPOS();
    XSYMBOL(521)
    yDECIDE(yOAM(yF).shapingIndicator, ySrtR_z_AppQ2931ss_1I_shapingindicator);
    if (yIS(z_AppQ2931ss_1I0_norequirementonshaping)) {
      XSYMBOL(522)
      yOCT1(yCP(cnorequirementonshaping));
    } else if (yIS(z_AppQ2931ss_1I1_aggregateshaping)) {
      XSYMBOL(523)
      yOCT1(yCP(caggregateshaping));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_1I_shapingindicator);
    }
    XSYMBOL(524)
    yDECIDE(yOAM(yF).complianceIndicator, ySrtR_z_AppQ2931ss_1J_complianceindicator);
    if (yIS(z_AppQ2931ss_1J1_oamf5flowmandatory)) {
      XSYMBOL(525)
      yOCT1(yF->oct1 | yCP(coamf5flowmandatory));
    } else if (!yIS(z_AppQ2931ss_1J0_oamf5flowoptional)) {
      yNOANSWER(ySrtR_z_AppQ2931ss_1J_complianceindicator);
    }
    XSYMBOL(526)
    yDECIDE(yOAM(yF).userNetworkFaultMgmtIndicator,
            ySrtR_z_AppQ2931ss_1K_usernetworkfaultmgmtindicator);
    if (yIS(z_AppQ2931ss_1K0_nouseroriginatedfaultmgmtindications)) {
      yAPPEND(527, yF->oct1 | yCP(cextbit) | yCP(cnouseroriginatedfaultmgmtindications));
    } else if (yIS(z_AppQ2931ss_1K1_useroriginatedfaultmgmtindications)) {
      yAPPEND(528, yF->oct1 | yCP(cextbit) | yCP(cuseroriginatedfaultmgmtindications));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_1K_usernetworkfaultmgmtindicator);
    }
    XSYMBOL(174)
    yDECIDE(yOAM(yF).fwdOAMF5FlowIndicator, ySrtR_z_AppQ2931ss_1L_oamf5flowindicator);
    if (yIS(z_AppQ2931ss_1L0_percent0)) {
      XSYMBOL(529)
      yOCT1(yCP(cfwdpercent0));
    } else if (yIS(z_AppQ2931ss_1L1_percent01)) {
      XSYMBOL(530)
      yOCT1(yCP(cfwdpercent01));
    } else if (yIS(z_AppQ2931ss_1L2_percent1)) {
      XSYMBOL(531)
      yOCT1(yCP(cfwdpercent1));
    } else {
      yNOANSWER(ySrtR_z_AppQ2931ss_1L_oamf5flowindicator);
    }
    XSYMBOL(532)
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
  XSYMBOL(176)
  yIF(yIes(yF).endpointReferencePresent) {
    yCALL(536, yOsERAppend(&yF->data, yCP(cendpointreferenceieid), yF->msg.msgType));
    XSYMBOL(177)
    yPOS();
    yAPPEND(537, yCP(cendpointreferencetype));
    XSYMBOL(178)
    yOCT1((yER(yF).eRValue / 256) % 128);
    XSYMBOL(538)
    yIF(yER(yF).eRFlag) { yAPPEND(539, yF->oct1 | yCP(cendpointreferenceflagtrue)); }
    else {
      yAPPEND(540, yF->oct1);
    }
    yAPPEND(179, yER(yF).eRValue % 256);
    yCLOSE(180);
  }

  // Endpoint state.
  XSYMBOL(181)
  yIF(yIes(yF).endpointStatePresent) {
    yOPEN(541, cendpointstateieid);
    XSYMBOL(182)
    yPOS();
    XSYMBOL(542)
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
  XSYMBOL(184)
  ySET(len, xLength_SDL_Bit_String(yF->data) - 9, "len := ", &xSrtR_SDL_Integer);
  XSYMBOL(551)
  yStoreOctet(&yF->data, 7, xQ2931Hi(yF->len));
  yAssigned("data... := ", &yF->data, yAALData);
  XSYMBOL(552)
  yStoreOctet(&yF->data, 8, xQ2931Lo(yF->len));
  yAssigned("data... := ", &yF->data, yAALData);
  XSYMBOL(553)
  // The result takes the frame's octets over; the frame's copy of the
  // message goes with the frame.
  yF->data.IsAssigned = 0;
  xAss_SDL_Bit_String(yF->Result, yF->data, 0);
  yF->data = SDL_Octet_String{0, 1, nullptr};
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&yF->msg);
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// Symbol tables: kind and source line of every symbol number. The lines of
// the encoder's table are the lines of this table, which names each symbol.

namespace {

const xSymbolRefEntry yRefEncode[] = {
    {0, __LINE__},  // 0 start: start
    {9, __LINE__},  // 1 join: loop: low layer informations
    {9, __LINE__},  // 2 join: loop: causes
    {9, __LINE__},  // 3 join: loop: transit network selections
    {9, __LINE__},  // 4 join: loop: facilities
    {5, __LINE__},  // 5 task: oct1 := (cRValue / 65536) rem 128
    {5, __LINE__},  // 6 task: oct1 := (cRValue / 256) rem 256
    {5, __LINE__},  // 7 task: oct1 := cRValue rem 256
    {9, __LINE__},  // 8 decision: msgType
    {16, __LINE__}, // 9 call: osAppend(data, cmessageactionindicator)
    {16, __LINE__}, // 10 call: osAppend(data, cemptyoctet)
    {16, __LINE__}, // 11 call: osAppend(data, cemptyoctet)
    {9, __LINE__},  // 12 decision: aTMAdaptionLayerParametersPresent
    {5, __LINE__},  // 13 task: pos := Length(data) - 2
    {9, __LINE__},  // 14 decision: Present = AALType1ParameterValues
    {16, __LINE__}, // 15 call: osAppend(data, caal1subtypeid)
    {9, __LINE__},  // 16 decision: aAL1Subtype
    {16, __LINE__}, // 17 call: osAppend(data, ccbrrateid)
    {9, __LINE__},  // 18 decision: cBRRate
    {9, __LINE__},  // 19 decision: cBRRate = cBRn8k and multiplierPresent
    {16, __LINE__}, // 20 call: osAppend(data, cemptyoctet)
    {16, __LINE__}, // 21 call: osAppend(data, oct1)
    {9, __LINE__},  // 22 decision: cBRRate = cBRn64k and multiplierPresent
    {5, __LINE__},  // 23 task: i := 2
    {16, __LINE__}, // 24 call: osAppend(data, (i / 256) rem 256)
    {16, __LINE__}, // 25 call: osAppend(data, i rem 256)
    {9, __LINE__},  // 26 decision: sCFRMethodPresent
    {9, __LINE__},  // 27 decision: sCFRMethod
    {9, __LINE__},  // 28 decision: eCMethodPresent
    {9, __LINE__},  // 29 decision: eCMethod
    {9, __LINE__},  // 30 decision: sDTBSizePresent
    {5, __LINE__},  // 31 task: i := 1
    {16, __LINE__}, // 32 call: osAppend(data, (i / 256) rem 256)
    {16, __LINE__}, // 33 call: osAppend(data, i rem 256)
    {9, __LINE__},  // 34 decision: pFCMethodPresent
    {16, __LINE__}, // 35 call: osAppend(data, i)
    {9, __LINE__},  // 36 decision: Present = AALType2ParameterValues
    {9, __LINE__},  // 37 decision: Present = AALType34ParameterValues
    {9, __LINE__},  // 38 decision: fwdMaxCPCSSDUSizePresent
    {16, __LINE__}, // 39 call: osAppend(data, (i / 256) rem 256)
    {16, __LINE__}, // 40 call: osAppend(data, i rem 256)
    {9, __LINE__},  // 41 decision: bwdMaxCPCSSDUSizePresent
    {16, __LINE__}, // 42 call: osAppend(data, (i / 256) rem 256)
    {16, __LINE__}, // 43 call: osAppend(data, i rem 256)
    {9, __LINE__},  // 44 decision: mIDRangePresent
    {5, __LINE__},  // 45 task: i := lowestMIDRange rem 1024
    {16, __LINE__}, // 46 call: osAppend(data, i rem 256)
    {5, __LINE__},  // 47 task: i := highestMIDRange rem 1024
    {16, __LINE__}, // 48 call: osAppend(data, i rem 256)
    {9, __LINE__},  // 49 decision: sSCSTypePresent
    {9, __LINE__},  // 50 decision: sSCSType
    {9, __LINE__},  // 51 decision: Present = AALType5ParameterValues
    {9, __LINE__},  // 52 decision: fwdMaxCPCSSDUSizePresent
    {16, __LINE__}, // 53 call: osAppend(data, (i / 256) rem 256)
    {16, __LINE__}, // 54 call: osAppend(data, i rem 256)
    {9, __LINE__},  // 55 decision: bwdMaxCPCSSDUSizePresent
    {16, __LINE__}, // 56 call: osAppend(data, (i / 256) rem 256)
    {16, __LINE__}, // 57 call: osAppend(data, i rem 256)
    {9, __LINE__},  // 58 decision: sSCSTypePresent
    {9, __LINE__},  // 59 decision: sSCSType
    {9, __LINE__},  // 60 decision: Present = AALTypeUserDefinedParameterValues
    {16, __LINE__}, // 61 call: osConcat(data, aALTypeUserDefinedParameterValues)
    {16, __LINE__}, // 62 call: osIEWriteLength(data, pos)
    {9, __LINE__},  // 63 decision: aTMTrafficDescriptorPresent
    {5, __LINE__},  // 64 task: pos := Length(data) - 2
    {5, __LINE__},  // 65 task: i := fwdPeakCellRateCLP0 rem 16777216
    {16, __LINE__}, // 66 call: osAppend(data, (i rem 65536) / 256)
    {16, __LINE__}, // 67 call: osAppend(data, i rem 256)
    {9, __LINE__},  // 68 decision: bwdPeakCellRateCLP0Present
    {5, __LINE__},  // 69 task: i := bwdPeakCellRateCLP0 rem 16777216
    {16, __LINE__}, // 70 call: osAppend(data, (i rem 65536) / 256)
    {16, __LINE__}, // 71 call: osAppend(data, i rem 256)
    {16, __LINE__}, // 72 call: osAppend(data, cfwdpeakcellrateclp01id)
    {5, __LINE__},  // 73 task: i := fwdPeakCellRateCLP01 rem 16777216
    {16, __LINE__}, // 74 call: osAppend(data, (i rem 65536) / 256)
    {16, __LINE__}, // 75 call: osAppend(data, i rem 256)
    {16, __LINE__}, // 76 call: osAppend(data, cbwdpeakcellrateclp01id)
    {5, __LINE__},  // 77 task: i := bwdPeakCellRateCLP01 rem 16777216
    {16, __LINE__}, // 78 call: osAppend(data, (i rem 65536) / 256)
    {16, __LINE__}, // 79 call: osAppend(data, i rem 256)
    {16, __LINE__}, // 80 call: osIEWriteLength(data, pos)
    {9, __LINE__},  // 81 decision: broadbandBearerCapabilityPresent
    {5, __LINE__},  // 82 task: pos := Length(data) - 2
    {9, __LINE__},  // 83 decision: trafficType
    {9, __LINE__},  // 84 decision: susceptibilityToClipping
    {16, __LINE__}, // 85 call: osIEWriteLength(data, pos)
    {9, __LINE__},  // 86 decision: broadbandHighLayerInformationPresent
    {5, __LINE__},  // 87 task: pos := Length(data) - 2
    {9, __LINE__},  // 88 decision: highLayerInformationPresent
    {16, __LINE__}, // 89 call: osIEWriteLength(data, pos)
    {9, __LINE__},  // 90 decision: broadbandLowLayerInformationsPresent
    {5, __LINE__},  // 91 task: pos := Length(data) - 2
    {9, __LINE__},  // 92 decision: uIL2PWindowSizePresent
    {9, __LINE__},  // 93 decision: userInformationLayer2Protocol!Present = UserSpecifiedUIL2P
    {9, __LINE__},  // 94 decision: oct1 = cemptyoctet
    {5, __LINE__},  // 95 task: i := 1
    {16, __LINE__}, // 96 call: osAppend(data, cextbit or (value rem 128))
    {9, __LINE__},  // 97 decision: userInformationLayer3ProtocolPresent
    {9, __LINE__},  // 98 decision: uIL3PMode
    {9, __LINE__},  // 99 decision: uIL3PDefaultPacketSize
    {5, __LINE__},  // 100 task: i := uIL3PPacketWindowSize rem 128
    {5, __LINE__},  // 101 task: i := 1
    {9, __LINE__}, // 102 decision: uIL3ProtocolId = iSOIECTR9577 and additionalLayer3ProtocolInf...
    {9, __LINE__}, // 103 decision: userInformationLayer3Protocol!Present = UserSpecifiedUIL3P
    {16, __LINE__}, // 104 call: osAppend(data, cextbit or (value rem 128))
    {16, __LINE__}, // 105 call: osIEWriteLength(data, pos)
    {5, __LINE__},  // 106 task: j := j + 1
    {5, __LINE__},  // 107 task: pos := Length(data) - 2
    {16, __LINE__}, // 108 call: osIEWriteLength(data, pos)
    {9, __LINE__},  // 109 decision: calledPartyNumberPresent
    {5, __LINE__},  // 110 task: pos := Length(data) - 2
    {9, __LINE__},  // 111 decision: contents!Present = numberDigits
    {9, __LINE__},  // 112 decision: contents!Present = numberDigits
    {9, __LINE__},  // 113 decision: contents!Present = nSAPAddressOctets
    {16, __LINE__}, // 114 call: osIEWriteLength(data, pos)
    {9, __LINE__},  // 115 decision: calledPartySubaddressPresent
    {5, __LINE__},  // 116 task: pos := Length(data) - 2
    {9, __LINE__},  // 117 decision: Length(subAddressInformation) <= 20
    {16, __LINE__}, // 118 call: osIEWriteLength(data, pos)
    {9, __LINE__},  // 119 decision: callingPartyNumberPresent
    {5, __LINE__},  // 120 task: pos := Length(data) - 2
    {9, __LINE__},  // 121 decision: presentationScreeningPresent
    {9, __LINE__},  // 122 decision: presentationIndicator
    {9, __LINE__},  // 123 decision: contents!Present = numberDigits
    {9, __LINE__},  // 124 decision: contents!Present = nSAPAddressOctets
    {16, __LINE__}, // 125 call: osIEWriteLength(data, pos)
    {9, __LINE__},  // 126 decision: callingPartySubaddressPresent
    {5, __LINE__},  // 127 task: pos := Length(data) - 2
    {9, __LINE__},  // 128 decision: Length(subAddressInformation) <= 20
    {16, __LINE__}, // 129 call: osIEWriteLength(data, pos)
    {9, __LINE__},  // 130 decision: causesPresent
    {5, __LINE__},  // 131 task: pos := Length(data) - 2
    {16, __LINE__}, // 132 call: osAppend(data, cextbit or (causeValue rem 128))
    {9, __LINE__},  // 133 decision: diagnosticsPresent
    {16, __LINE__}, // 134 call: osIEWriteLength(data, pos)
    {5, __LINE__},  // 135 task: j := j + 1
    {5, __LINE__},  // 136 task: pos := Length(data) - 2
    {5, __LINE__},  // 137 task: i := vPCI
    {16, __LINE__}, // 138 call: osAppend(data, i rem 256)
    {5, __LINE__},  // 139 task: i := vCI
    {5, __LINE__},  // 140 task: i := 32
    {16, __LINE__}, // 141 call: osAppend(data, i rem 256)
    {16, __LINE__}, // 142 call: osIEWriteLength(data, pos)
    {9, __LINE__},  // 143 decision: endToEndTransitDelayPresent
    {5, __LINE__},  // 144 task: pos := Length(data) - 2
    {5, __LINE__},  // 145 task: i := cumulativeTransitDelay
    {16, __LINE__}, // 146 call: osAppend(data, i rem 256)
    {16, __LINE__}, // 147 call: osAppend(data, cmaximumendtoendtransitdelayid)
    {5, __LINE__},  // 148 task: i := maximumEndToEndTransitDelay
    {16, __LINE__}, // 149 call: osAppend(data, i rem 256)
    {16, __LINE__}, // 150 call: osIEWriteLength(data, pos)
    {9, __LINE__},  // 151 decision: qualityOfServiceParameterPresent
    {5, __LINE__},  // 152 task: pos := Length(data) - 2
    {16, __LINE__}, // 153 call: osAppend(data, cunspecifiedqos)
    {16, __LINE__}, // 154 call: osIEWriteLength(data, pos)
    {9, __LINE__},  // 155 decision: restartIndicatorPresent
    {5, __LINE__},  // 156 task: pos := Length(data) - 2
    {16, __LINE__}, // 157 call: osIEWriteLength(data, pos)
    {9, __LINE__},  // 158 decision: broadbandSendingCompletePresent
    {5, __LINE__},  // 159 task: pos := Length(data) - 2
    {16, __LINE__}, // 160 call: osIEWriteLength(data, pos)
    {9, __LINE__},  // 161 decision: transitNetworkSelectionsPresent
    {5, __LINE__},  // 162 task: pos := Length(data) - 2
    {16, __LINE__}, // 163 call: osIA5Append(data, networkIdentification)
    {16, __LINE__}, // 164 call: osIEWriteLength(data, pos)
    {5, __LINE__},  // 165 task: j := j + 1
    {5, __LINE__},  // 166 task: pos := Length(data) - 2
    {16, __LINE__}, // 167 call: osConcat(data, facilities(j))
    {16, __LINE__}, // 168 call: osIEWriteLength(data, pos)
    {5, __LINE__},  // 169 task: j := j + 1
    {5, __LINE__},  // 170 task: pos := Length(data) - 2
    {16, __LINE__}, // 171 call: osIEWriteLength(data, pos)
    {9, __LINE__},  // 172 decision: oAMTrafficDescriptorPresent
    {5, __LINE__},  // 173 task: pos := Length(data) - 2
    {9, __LINE__},  // 174 decision: fwdOAMF5FlowIndicator
    {16, __LINE__}, // 175 call: osIEWriteLength(data, pos)
    {9, __LINE__},  // 176 decision: endpointReferencePresent
    {5, __LINE__},  // 177 task: pos := Length(data) - 2
    {5, __LINE__},  // 178 task: oct1 := (eRValue / 256) rem 128
    {16, __LINE__}, // 179 call: osAppend(data, eRValue rem 256)
    {16, __LINE__}, // 180 call: osIEWriteLength(data, pos)
    {9, __LINE__},  // 181 decision: endpointStatePresent
    {5, __LINE__},  // 182 task: pos := Length(data) - 2
    {16, __LINE__}, // 183 call: osIEWriteLength(data, pos)
    {5, __LINE__},  // 184 task: len := Length(data) - 9
    {5, __LINE__},  // 185 task: data := MkString(cq2931protocoldiscriminator)
    {16, __LINE__}, // 186 call: osAppend(data, ccallreferencelength)
    {9, __LINE__},  // 187 decision: cRFlag
    {5, __LINE__},  // 188 task: oct1 := oct1 or ccallreferenceflagtrue
    {16, __LINE__}, // 189 call: osAppend(data, oct1)
    {16, __LINE__}, // 190 call: osAppend(data, oct1)
    {16, __LINE__}, // 191 call: osAppend(data, oct1)
    {5, __LINE__},  // 192 task: alertingMsgId: oct1 := calertingmsgid
    {5, __LINE__},  // 193 task: callProceedingMsgId: oct1 := ccallproceedingmsgid
    {5, __LINE__},  // 194 task: connectMsgId: oct1 := cconnectmsgid
    {5, __LINE__},  // 195 task: connectAcknowledgeMsgId: oct1 := cconnectacknowledgemsgid
    {5, __LINE__},  // 196 task: notifyMsgId: oct1 := cnotifymsgid
    {5, __LINE__},  // 197 task: releaseMsgId: oct1 := creleasemsgid
    {5, __LINE__},  // 198 task: releaseCompleteMsgId: oct1 := creleasecompletemsgid
    {5, __LINE__},  // 199 task: restartMsgId: oct1 := crestartmsgid
    {5, __LINE__},  // 200 task: restartAcknowledgeMsgId: oct1 := crestartacknowledgemsgid
    {5, __LINE__},  // 201 task: setupMsgId: oct1 := csetupmsgid
    {5, __LINE__},  // 202 task: statusMsgId: oct1 := cstatusmsgid
    {5, __LINE__},  // 203 task: statusEnquiryMsgId: oct1 := cstatusenquirymsgid
    {5, __LINE__},  // 204 task: addPartyMsgId: oct1 := caddpartymsgid
    {5, __LINE__},  // 205 task: addPartyAcknowledgeMsgId: oct1 := caddpartyacknowledgemsgid
    {5, __LINE__},  // 206 task: partyAlertingMsgId: oct1 := cpartyalertingmsgid
    {5, __LINE__},  // 207 task: addPartyRejectMsgId: oct1 := caddpartyrejectmsgid
    {5, __LINE__},  // 208 task: dropPartyMsgId: oct1 := cdroppartymsgid
    {5, __LINE__},  // 209 task: dropPartyAcknowledgeMsgId: oct1 := cdroppartyacknowledgemsgid
    {5, __LINE__},  // 210 task: facilityMsgId: oct1 := cfacilitymsgid
    {5, __LINE__},  // 211 task: else: oct1 := '00000000'B
    {16, __LINE__}, // 212 call: osAppend(data, oct1)
    {16, __LINE__}, // 213 call: osIEAppend(data, caalparametersieid)
    {9, __LINE__},  // 214 decision: Present = AALTypeVoiceParameterValues
    {16, __LINE__}, // 215 call: osAppend(data, caaltypevoice)
    {16, __LINE__}, // 216 call: osAppend(data, caaltype1)
    {16, __LINE__}, // 217 call: aAL1Subtype0: osAppend(data, caal1subtype0)
    {16, __LINE__}, // 218 call: aAL1Subtype1: osAppend(data, caal1subtype1)
    {16, __LINE__}, // 219 call: aAL1Subtype2: osAppend(data, caal1subtype2)
    {16, __LINE__}, // 220 call: aAL1Subtype4: osAppend(data, caal1subtype4)
    {16, __LINE__}, // 221 call: aAL1Subtype5: osAppend(data, caal1subtype5)
    {16, __LINE__}, // 222 call: cBR64k: osAppend(data, ccbr64k)
    {16, __LINE__}, // 223 call: cBR1544k: osAppend(data, ccbr1544k)
    {16, __LINE__}, // 224 call: cBR6312k: osAppend(data, ccbr6312k)
    {16, __LINE__}, // 225 call: cBR32064k: osAppend(data, ccbr32064k)
    {16, __LINE__}, // 226 call: cBR44736k: osAppend(data, ccbr44736k)
    {16, __LINE__}, // 227 call: cBR97728k: osAppend(data, ccbr97728k)
    {16, __LINE__}, // 228 call: cBR2048k: osAppend(data, ccbr2048k)
    {16, __LINE__}, // 229 call: cBR8448k: osAppend(data, ccbr8448k)
    {16, __LINE__}, // 230 call: cBR34368k: osAppend(data, ccbr34368k)
    {16, __LINE__}, // 231 call: cBR139264k: osAppend(data, ccbr139264k)
    {16, __LINE__}, // 232 call: cBRn64k: osAppend(data, ccbrn64k)
    {16, __LINE__}, // 233 call: cBRn8k: osAppend(data, ccbrn8k)
    {5, __LINE__},  // 234 task: oct1 := multiplier rem 8
    {9, __LINE__},  // 235 decision: oct1 > 0
    {5, __LINE__},  // 236 task: oct1 := 1
    {16, __LINE__}, // 237 call: osAppend(data, cmultiplierid)
    {5, __LINE__},  // 238 task: i := multiplier rem 65536
    {9, __LINE__},  // 239 decision: i < 2
    {16, __LINE__}, // 240 call: errorOccured('sg!ies!...multiplier should be greater than 1.')
    {16, __LINE__}, // 241 call: osAppend(data, cmultiplierid)
    {16, __LINE__}, // 242 call: osAppend(data, cscfrmethodid)
    {16, __LINE__}, // 243 call: nullSCFRMethod0: osAppend(data, cnullscfrmethod0)
    {16, __LINE__}, // 244 call: synchronousResidualTimeStamp: osAppend(data, csynchronousresidua...
    {16, __LINE__}, // 245 call: adaptiveClockMethod: osAppend(data, cadaptiveclockmethod)
    {16, __LINE__}, // 246 call: osAppend(data, cecmethodid)
    {16, __LINE__}, // 247 call: nullECMethod: osAppend(data, cnullecmethod)
    {16, __LINE__}, // 248 call: fwdCorrectionLossSensitive: osAppend(data, cfwdcorrectionlosssen...
    {16, __LINE__}, // 249 call: fwdCorrectionDelaySensitive: osAppend(data, cfwdcorrectiondelays...
    {5, __LINE__},  // 250 task: i := sDTBSize rem 65536
    {9, __LINE__},  // 251 decision: i < 1
    {16, __LINE__}, // 252 call: errorOccured('msg!ies!...sDTBSize should be not 0')
    {16, __LINE__}, // 253 call: osAppend(data, csdtbsizeid)
    {5, __LINE__},  // 254 task: i := pFCMethod rem 48
    {9, __LINE__},  // 255 decision: i > 0
    {5, __LINE__},  // 256 task: i := 1
    {16, __LINE__}, // 257 call: osAppend(data, cpfcmethodid)
    {16, __LINE__}, // 258 call: osAppend(data, caaltype2)
    {16, __LINE__}, // 259 call: osAppend(data, caaltype34)
    {5, __LINE__},  // 260 task: i := fwdMaxCPCSSDUSize rem 65536
    {16, __LINE__}, // 261 call: osAppend(data, cfwdmaxcpcssdusizeid)
    {5, __LINE__},  // 262 task: i := bwdMaxCPCSSDUSize rem 65536
    {16, __LINE__}, // 263 call: osAppend(data, cbwdmaxcpcssdusizeid)
    {16, __LINE__}, // 264 call: osAppend(data, cmidrangeid)
    {16, __LINE__}, // 265 call: osAppend(data, (i / 256) rem 256)
    {16, __LINE__}, // 266 call: osAppend(data, (i / 256) rem 256)
    {16, __LINE__}, // 267 call: osAppend(data, csscstypeid)
    {16, __LINE__}, // 268 call: nullSSCSType: osAppend(data, cnullsscstype)
    {16, __LINE__}, // 269 call: assuredSSCSonSSCOP: osAppend(data, cassuredsscsonsscop)
    {16, __LINE__}, // 270 call: nonAssuredSSCSonSSCOP: osAppend(data, cnonassuredsscsonsscop)
    {16, __LINE__}, // 271 call: frameRelaySSCS: osAppend(data, cframerelaysscs)
    {16, __LINE__}, // 272 call: osAppend(data, caaltype5)
    {5, __LINE__},  // 273 task: i := fwdMaxCPCSSDUSize rem 65536
    {16, __LINE__}, // 274 call: osAppend(data, cfwdmaxcpcssdusizeid)
    {5, __LINE__},  // 275 task: i := bwdMaxCPCSSDUSize rem 65536
    {16, __LINE__}, // 276 call: osAppend(data, cbwdmaxcpcssdusizeid)
    {16, __LINE__}, // 277 call: osAppend(data, csscstypeid)
    {16, __LINE__}, // 278 call: nullSSCSType: osAppend(data, cnullsscstype)
    {16, __LINE__}, // 279 call: assuredSSCSonSSCOP: osAppend(data, cassuredsscsonsscop)
    {16, __LINE__}, // 280 call: nonAssuredSSCSonSSCOP: osAppend(data, cnonassuredsscsonsscop)
    {16, __LINE__}, // 281 call: frameRelaySSCS: osAppend(data, cframerelaysscs)
    {16, __LINE__}, // 282 call: osAppend(data, caaltypeuserdefined)
    {16, __LINE__}, // 283 call: osIEAppend(data, catmtrafficdescriptorieid)
    {9, __LINE__},  // 284 decision: fwdPeakCellRateCLP0Present
    {16, __LINE__}, // 285 call: osAppend(data, cfwdpeakcellrateclp0id)
    {16, __LINE__}, // 286 call: osAppend(data, i / 65536)
    {16, __LINE__}, // 287 call: osAppend(data, cbwdpeakcellrateclp0id)
    {16, __LINE__}, // 288 call: osAppend(data, i / 65536)
    {16, __LINE__}, // 289 call: osAppend(data, i / 65536)
    {16, __LINE__}, // 290 call: osAppend(data, i / 65536)
    {16, __LINE__}, // 291 call: osIEAppend(data, cbroadbandbearercapabiltiyieid)
    {9, __LINE__}, // 292 decision: bearerClass = bCOBX and trafficTypePresent and timingRequirem...
    {16, __LINE__}, // 293 call: osAppend(data, cbcobx)
    {5, __LINE__},  // 294 task: nullTrafficType: oct1 := cnulltraffictype
    {5, __LINE__},  // 295 task: constantBitRate: oct1 := cconstantbitrate
    {5, __LINE__},  // 296 task: variableBitRate: oct1 := cvariablebitrate
    {9, __LINE__},  // 297 decision: timingRequirements
    {16, __LINE__}, // 298 call: noTimingRequirements: osAppend(data, cextbit or oct1 or cnotimin...
    {16, __LINE__}, // 299 call: endToEndTimingRequirements: osAppend(data, cextbit or oct1 or ce...
    {16, __LINE__}, // 300 call: noEndToEndTimingRequirements: osAppend(data, cextbit or oct1 or ...
    {9, __LINE__},  // 301 decision: bearerClass
    {16, __LINE__}, // 302 call: bCOBA: osAppend(data, cextbit or cbcoba)
    {16, __LINE__}, // 303 call: bCOBC: osAppend(data, cextbit or cbcobc)
    {16, __LINE__}, // 304 call: bCOBX: osAppend(data, cextbit or cbcobx)
    {5, __LINE__},  // 305 task: isSusceptibleToClipping: oct1 := cissusceptibletoclipping
    {5, __LINE__},  // 306 task: notSusceptibleToClipping: oct1 := cnotsusceptibletoclipping
    {9, __LINE__},  // 307 decision: userPlaneConnectionConfiguration
    {16, __LINE__}, // 308 call: pointToPoint: osAppend(data, cextbit or oct1 or cpointtopoint)
    {16, __LINE__}, // 309 call: pointToMultiPoint: osAppend(data, cextbit or oct1 or cpointtomul...
    {16, __LINE__}, // 310 call: osIEAppend(data, cbroadbandhighlayerinformationieid)
    {9, __LINE__},  // 311 decision: highLayerInformationType
    {16, __LINE__}, // 312 call: isoIecHighLayerInformation: osAppend(data, cextbit or cisoiechig...
    {16, __LINE__}, // 313 call: userSpecificHighLayerInformation: osAppend(data, cextbit or cuse...
    {16, __LINE__}, // 314 call: vendorSpecificApplicationIdentifier: osAppend(data, cextbit or c...
    {16, __LINE__}, // 315 call: teleserviceHighLayerInformation: osAppend(data, cextbit or ctele...
    {16, __LINE__}, // 316 call: osConcat(data, highLayerInformation)
    {5, __LINE__},  // 317 task: j := 1
    {9, __LINE__},  // 318 decision: j <= Length(broadbandLowLayerInformations)
    {16, __LINE__}, // 319 call: osIEAppend(data, cbroadbandlowlayerinformationieid)
    {9, __LINE__},  // 320 decision: userInformationLayer2ProtocolPresent
    {9, __LINE__},  // 321 decision: userInformationLayer2Protocol!Present = StandardizedUIL2P
    {5, __LINE__},  // 322 task: isHDLC := false
    {9, __LINE__},  // 323 decision: uIL2ProtocolId
    {5, __LINE__},  // 324 task: basicModeISO1745: oct1 := cbasicmodeiso1745
    {5, __LINE__},  // 325 task: iTUTQ921: oct1 := citutq921
    {5, __LINE__},  // 326 task: iTUTX25LinkLayer: oct1 := citutx25linklayer
    {5, __LINE__},  // 327 task: iTUTX25LinkLayer: isHDLC := true
    {5, __LINE__},  // 328 task: iTUTX25MultiLink: oct1 := citutx25multilink
    {5, __LINE__},  // 329 task: iTUTX25MultiLink: isHDLC := true
    {5, __LINE__},  // 330 task: iTUTT71: oct1 := citutt71
    {5, __LINE__},  // 331 task: hDLCARM: oct1 := chdlcarm
    {5, __LINE__},  // 332 task: hDLCARM: isHDLC := true
    {5, __LINE__},  // 333 task: hDLCNRM: oct1 := chdlcnrm
    {5, __LINE__},  // 334 task: hDLCNRM: isHDLC := true
    {5, __LINE__},  // 335 task: hDLCABM: oct1 := chdlcabm
    {5, __LINE__},  // 336 task: hDLCABM: isHDLC := true
    {5, __LINE__},  // 337 task: lANLogicalLinkControl: oct1 := clanlogicallinkcontrol
    {5, __LINE__},  // 338 task: iTUTX75SLP: oct1 := citutx75slp
    {5, __LINE__},  // 339 task: iTUTX75SLP: isHDLC := true
    {5, __LINE__},  // 340 task: iTUTQ922: oct1 := citutq922
    {5, __LINE__},  // 341 task: iTUTQ922: isHDLC := true
    {5, __LINE__},  // 342 task: iSOIEC7776: oct1 := cisoiec7776
    {5, __LINE__},  // 343 task: iSOIEC7776: isHDLC := true
    {9, __LINE__},  // 344 decision: uIL2PModePresent and isHDLC
    {16, __LINE__}, // 345 call: osAppend(data, oct1 or clayer2id)
    {16, __LINE__}, // 346 call: osAppend(data, cextbit or oct1 or clayer2id)
    {5, __LINE__},  // 347 task: oct1 := cemptyoctet
    {5, __LINE__},  // 348 task: oct1 := cextbit
    {9, __LINE__},  // 349 decision: uIL2PMode
    {16, __LINE__}, // 350 call: normalOperation: osAppend(data, oct1 or cnormaloperation)
    {16, __LINE__}, // 351 call: extendedOperation: osAppend(data, oct1 or cextendedoperation)
    {5, __LINE__},  // 352 task: i := uIL2PWindowSize rem 128
    {9, __LINE__},  // 353 decision: i < 1
    {16, __LINE__}, // 354 call: errorOccured('msg!ies!...uIL2PWindowSize should be not 0')
    {16, __LINE__}, // 355 call: osAppend(data, cextbit or i)
    {9, __LINE__},  // 356 decision: userSpecifiedUIL2P!valuePresent
    {16, __LINE__}, // 357 call: osAppend(data, cuserspecifieduil2pid or clayer2id)
    {16, __LINE__}, // 358 call: osAppend(data, cextbit or cuserspecifieduil2pid or clayer2id)
    {9, __LINE__},  // 359 decision: userInformationLayer3Protocol!Present = StandardizedUIL3P
    {9, __LINE__},  // 360 decision: uIL3ProtocolId
    {5, __LINE__},  // 361 task: iTUTX25PacketLayer: oct1 := citutx25packetlayer or clayer3id
    {5, __LINE__},  // 362 task: iSOIEC8208: oct1 := cisoiec8208 or clayer3id
    {5, __LINE__},  // 363 task: iSOIEC8878: oct1 := cisoiec8878 or clayer3id
    {5, __LINE__},  // 364 task: iSOIEC8473: oct1 := cisoiec8473 or clayer3id
    {5, __LINE__}, // 365 task: iTUTT70MinimumNetworkLayer: oct1 := citutt70minimumnetworklayer o...
    {5, __LINE__}, // 366 task: iSOIECTR9577: oct1 := cisoiectr9577 or clayer3id
    {9, __LINE__}, // 367 decision: uIL3PModePresent
    {16, __LINE__}, // 368 call: osAppend(data, oct1)
    {5, __LINE__},  // 369 task: normalPackSequenceNumbering: oct1 := cnormalpacksequencenumbering
    {5, __LINE__}, // 370 task: extendedPackSequenceNumbering: oct1 := cextendedpacksequencenumbe...
    {9, __LINE__}, // 371 decision: uIL3PDefaultPacketSizePresent
    {16, __LINE__}, // 372 call: osAppend(data, oct1)
    {5, __LINE__},  // 373 task: defaultPacketSize16: oct1 := cdefaultpacketsize16
    {5, __LINE__},  // 374 task: defaultPacketSize32: oct1 := cdefaultpacketsize32
    {5, __LINE__},  // 375 task: defaultPacketSize64: oct1 := cdefaultpacketsize64
    {5, __LINE__},  // 376 task: defaultPacketSize128: oct1 := cdefaultpacketsize128
    {5, __LINE__},  // 377 task: defaultPacketSize256: oct1 := cdefaultpacketsize256
    {5, __LINE__},  // 378 task: defaultPacketSize512: oct1 := cdefaultpacketsize512
    {5, __LINE__},  // 379 task: defaultPacketSize1024: oct1 := cdefaultpacketsize1024
    {5, __LINE__},  // 380 task: defaultPacketSize2048: oct1 := cdefaultpacketsize2048
    {5, __LINE__},  // 381 task: defaultPacketSize4096: oct1 := cdefaultpacketsize4096
    {9, __LINE__},  // 382 decision: uIL3PPacketWindowSizePresent
    {16, __LINE__}, // 383 call: osAppend(data, oct1)
    {9, __LINE__},  // 384 decision: i < 1
    {16, __LINE__}, // 385 call: errorOccured('msg!ies!...uIL3PPacketWindowSize should be not 0')
    {5, __LINE__},  // 386 task: oct1 := i
    {16, __LINE__}, // 387 call: osAppend(data, oct1 or cextbit)
    {16, __LINE__}, // 388 call: osConcat(data, additionalLayer3ProtocolInformation)
    {9, __LINE__},  // 389 decision: userSpecifiedUIL3P!valuePresent
    {16, __LINE__}, // 390 call: osAppend(data, cuserspecifieduil3pid or clayer3id)
    {16, __LINE__}, // 391 call: osAppend(data, cextbit or cuserspecifieduil3pid or clayer3id)
    {9, __LINE__},  // 392 decision: callStatePresent
    {16, __LINE__}, // 393 call: osIEAppend(data, ccallstateieid)
    {9, __LINE__},  // 394 decision: callState
    {16, __LINE__}, // 395 call: nullState: osAppend(data, cnullstate)
    {16, __LINE__}, // 396 call: callInitiated: osAppend(data, ccallinitiated)
    {16, __LINE__}, // 397 call: overlapSending: osAppend(data, coverlapsending)
    {16, __LINE__}, // 398 call: outgoingCallProceeding: osAppend(data, coutgoingcallproceeding)
    {16, __LINE__}, // 399 call: callDelivered: osAppend(data, ccalldelivered)
    {16, __LINE__}, // 400 call: callPresent: osAppend(data, ccallpresent)
    {16, __LINE__}, // 401 call: callReceived: osAppend(data, ccallreceived)
    {16, __LINE__}, // 402 call: connectRequest: osAppend(data, cconnectrequest)
    {16, __LINE__}, // 403 call: incomingCallProceeding: osAppend(data, cincomingcallproceeding)
    {16, __LINE__}, // 404 call: activeState: osAppend(data, cactivestate)
    {16, __LINE__}, // 405 call: releaseRequest: osAppend(data, creleaserequest)
    {16, __LINE__}, // 406 call: releaseIndication: osAppend(data, creleaseindication)
    {16, __LINE__}, // 407 call: overlapReceiving: osAppend(data, coverlapreceiving)
    {16, __LINE__}, // 408 call: restartRequest: osAppend(data, crestartrequest)
    {16, __LINE__}, // 409 call: restartState: osAppend(data, crestartstate)
    {16, __LINE__}, // 410 call: osIEAppend(data, ccalledpartynumberieid)
    {9, __LINE__},  // 411 decision: typeOfNumber
    {5, __LINE__},  // 412 task: unknownTypeOfNumber: oct1 := cunknowntypeofnumber
    {5, __LINE__},  // 413 task: internationalNumber: oct1 := cinternationalnumber
    {5, __LINE__},  // 414 task: nationalNumber: oct1 := cnationalnumber
    {5, __LINE__},  // 415 task: networkSpecificNumber: oct1 := cnetworkspecificnumber
    {5, __LINE__},  // 416 task: subscriberNumber: oct1 := csubscribernumber
    {5, __LINE__},  // 417 task: abbreviatedNumber: oct1 := cabbreviatednumber
    {9, __LINE__},  // 418 decision: numberingPlanIdentification
    {16, __LINE__}, // 419 call: unknownNumberingPlan: osAppend(data, oct1 or cextbit or cunknown...
    {16, __LINE__}, // 420 call: iSDNNumberingPlanE164: osAppend(data, oct1 or cextbit or cisdnnu...
    {16, __LINE__}, // 421 call: errorOccured('iSDNNumberingPlanE164 needs msg!ies!calledPartyNum...
    {16, __LINE__}, // 422 call: privateNumberingPlan: osAppend(data, oct1 or cextbit or cprivate...
    {16, __LINE__}, // 423 call: osIA5Append(data, numberDigits)
    {16, __LINE__}, // 424 call: osConcat(data, nSAPAddressOctets)
    {16, __LINE__}, // 425 call: osIEAppend(data, ccalledpartysubaddressieid)
    {9, __LINE__},  // 426 decision: typeOfSubAddress
    {5, __LINE__},  // 427 task: nSAPSubAddressing: oct1 := cnsapsubaddressing
    {5, __LINE__}, // 428 task: userSpecifiedATMEndsystemAddress: oct1 := cuserspecifiedatmendsys...
    {5, __LINE__}, // 429 task: userSpecifiedSubAddressing: oct1 := cuserspecifiedsubaddressing
    {9, __LINE__}, // 430 decision: oddEvenIndicator
    {16, __LINE__}, // 431 call: true: osAppend(data, oct1 or cextbit or coddnumberofaddresssignals)
    {16, __LINE__}, // 432 call: false: osAppend(data, oct1 or cextbit)
    {16, __LINE__}, // 433 call: osConcat(data, subAddressInformation)
    {16, __LINE__}, // 434 call: errorOccured('msg!ies!calledPartySubaddress!subAddressInformatio...
    {16, __LINE__}, // 435 call: osIEAppend(data, ccallingpartynumberieid)
    {9, __LINE__},  // 436 decision: typeOfNumber
    {5, __LINE__},  // 437 task: unknownTypeOfNumber: oct1 := cunknowntypeofnumber
    {5, __LINE__},  // 438 task: internationalNumber: oct1 := cinternationalnumber
    {5, __LINE__},  // 439 task: nationalNumber: oct1 := cnationalnumber
    {5, __LINE__},  // 440 task: networkSpecificNumber: oct1 := cnetworkspecificnumber
    {5, __LINE__},  // 441 task: subscriberNumber: oct1 := csubscribernumber
    {5, __LINE__},  // 442 task: abbreviatedNumber: oct1 := cabbreviatednumber
    {9, __LINE__},  // 443 decision: numberingPlanIdentification
    {5, __LINE__},  // 444 task: unknownNumberingPlan: oct1 := oct1 or cunknownnumberingplan
    {5, __LINE__},  // 445 task: iSDNNumberingPlanE164: oct1 := oct1 or cisdnnumberingplane164
    {9, __LINE__},  // 446 decision: contents!Present = numberDigits
    {16, __LINE__}, // 447 call: errorOccured('iSDNNumberingPlanE164 needs msg!ies!callingPartyNu...
    {5, __LINE__},  // 448 task: privateNumberingPlan: oct1 := oct1 or cprivatenumberingplan
    {16, __LINE__}, // 449 call: osAppend(data, oct1)
    {5, __LINE__},  // 450 task: presentationAllowed: oct1 := cpresentationallowed
    {5, __LINE__},  // 451 task: presentationRestricted: oct1 := cpresentationrestricted
    {5, __LINE__},  // 452 task: numberNotAvailable: oct1 := cnumbernotavailable
    {9, __LINE__},  // 453 decision: screeningIndicator
    {16, __LINE__}, // 454 call: userProvidedNotScreened: osAppend(data, oct1 or cextbit or cuser...
    {16, __LINE__}, // 455 call: userProvidedVerifiedAndPassed: osAppend(data, oct1 or cextbit or...
    {16, __LINE__}, // 456 call: userProvidedVerifiedAndFailed: osAppend(data, oct1 or cextbit or...
    {16, __LINE__}, // 457 call: networkProvided: osAppend(data, oct1 or cextbit or cnetworkprovi...
    {16, __LINE__}, // 458 call: false: osAppend(data, cextbit or oct1)
    {16, __LINE__}, // 459 call: osIA5Append(data, numberDigits)
    {16, __LINE__}, // 460 call: osConcat(data, nSAPAddressOctets)
    {16, __LINE__}, // 461 call: osIEAppend(data, ccallingpartysubaddressieid)
    {9, __LINE__},  // 462 decision: typeOfSubAddress
    {5, __LINE__},  // 463 task: nSAPSubAddressing: oct1 := cnsapsubaddressing
    {5, __LINE__}, // 464 task: userSpecifiedATMEndsystemAddress: oct1 := cuserspecifiedatmendsys...
    {5, __LINE__}, // 465 task: userSpecifiedSubAddressing: oct1 := cuserspecifiedsubaddressing
    {9, __LINE__}, // 466 decision: oddEvenIndicator
    {16, __LINE__}, // 467 call: true: osAppend(data, oct1 or cextbit or coddnumberofaddresssignals)
    {16, __LINE__}, // 468 call: false: osAppend(data, oct1 or cextbit)
    {16, __LINE__}, // 469 call: osConcat(data, subAddressInformation)
    {16, __LINE__}, // 470 call: errorOccured('msg!ies!callingPartySubaddress!subAddressInformati...
    {5, __LINE__},  // 471 task: j := 1
    {9, __LINE__},  // 472 decision: j <= Length(causes)
    {16, __LINE__}, // 473 call: osIEAppend(data, ccauseieid)
    {16, __LINE__}, // 474 call: osAppend(data, cextbit or location)
    {16, __LINE__}, // 475 call: osConcat(data, diagnostics)
    {9, __LINE__},  // 476 decision: connectionIdentifierPresent
    {16, __LINE__}, // 477 call: osIEAppend(data, cconnectionidentifierieid)
    {9, __LINE__},  // 478 decision: vPAssociatedSignalling
    {5, __LINE__},  // 479 task: vPAssociated: oct1 := cvpassociated
    {5, __LINE__},  // 480 task: explicitVPCIIndication: oct1 := cexplicitvpciindication
    {9, __LINE__},  // 481 decision: vCIChoice
    {16, __LINE__}, // 482 call: exclusiveVCI: osAppend(data, oct1 or cextbit or cexclusivevci)
    {16, __LINE__}, // 483 call: anyVCI: osAppend(data, oct1 or cextbit or canyvci)
    {16, __LINE__}, // 484 call: osAppend(data, (i rem 65536) / 256)
    {9, __LINE__},  // 485 decision: i < 32
    {16, __LINE__}, // 486 call: errorOccured('VCI should be greater than 31.')
    {16, __LINE__}, // 487 call: osAppend(data, (i rem 65536) / 256)
    {16, __LINE__}, // 488 call: osIEAppend(data, cendtoendtransitdelayieid)
    {16, __LINE__}, // 489 call: osAppend(data, ccumulativetransitdelayid)
    {16, __LINE__}, // 490 call: osAppend(data, (i rem 65536) / 256)
    {16, __LINE__}, // 491 call: osAppend(data, (i rem 65536) / 256)
    {16, __LINE__}, // 492 call: osIEAppend(data, cqualityofserviceparameterieid)
    {16, __LINE__}, // 493 call: osAppend(data, cunspecifiedqos)
    {16, __LINE__}, // 494 call: osIEAppend(data, crestartindicatorieid)
    {9, __LINE__},  // 495 decision: restartIndicator
    {16, __LINE__}, // 496 call: indicatedVC: osAppend(data, cextbit or cindicatedvc)
    {16, __LINE__}, // 497 call: allVCControlledBySignallingChannel: osAppend(data, cextbit or ca...
    {16, __LINE__}, // 498 call: allVC: osAppend(data, cextbit or callvc)
    {16, __LINE__}, // 499 call: osIEAppend(data, cbroadbandsendingcompleteieid)
    {16, __LINE__}, // 500 call: osAppend(data, cbroadbandsendingcompleteindication or cextbit)
    {5, __LINE__},  // 501 task: j := 1
    {9, __LINE__},  // 502 decision: j <= Length(transitNetworkSelections)
    {16, __LINE__}, // 503 call: osIEAppend(data, ctransitnetworkselectionieid)
    {9, __LINE__},  // 504 decision: typeOfNetwork
    {5, __LINE__},  // 505 task: userSpecifiedTypeOfNetwork: oct1 := cuserspecifiedtypeofnetwork
    {5, __LINE__}, // 506 task: nationalNetworkIdentification: oct1 := cnationalnetworkidentifica...
    {5, __LINE__}, // 507 task: internationalNetworkIdentification: oct1 := cinternationalnetwork...
    {9, __LINE__}, // 508 decision: networkIdentificationPlan
    {16, __LINE__}, // 509 call: unknownNetworkIdentificationPlan: osAppend(data, oct1 or cextbit...
    {16, __LINE__}, // 510 call: carrierNetworkCode: osAppend(data, oct1 or cextbit or ccarrierne...
    {16, __LINE__}, // 511 call: dataNetworkIdentificationCode: osAppend(data, oct1 or cextbit or...
    {9, __LINE__},  // 512 decision: facilitiesPresent
    {5, __LINE__},  // 513 task: j := 1
    {9, __LINE__},  // 514 decision: j <= Length(facilities)
    {16, __LINE__}, // 515 call: osIEAppend(data, cfacilityieid)
    {16, __LINE__}, // 516 call: osAppend(data, cextbit or cremoteoperationsprotocol)
    {9, __LINE__},  // 517 decision: notificationIndicatorPresent
    {16, __LINE__}, // 518 call: osIEAppend(data, cnotificationindicatorieid)
    {16, __LINE__}, // 519 call: osConcat(data, notificationIndicator)
    {16, __LINE__}, // 520 call: osIEAppend(data, coamtrafficdescriptorieid)
    {9, __LINE__},  // 521 decision: shapingIndicator
    {5, __LINE__},  // 522 task: noRequirementOnShaping: oct1 := cnorequirementonshaping
    {5, __LINE__},  // 523 task: aggregateShaping: oct1 := caggregateshaping
    {9, __LINE__},  // 524 decision: complianceIndicator
    {5, __LINE__},  // 525 task: oAMF5FlowMandatory: oct1 := oct1 or coamf5flowmandatory
    {9, __LINE__},  // 526 decision: userNetworkFaultMgmtIndicator
    {16, __LINE__}, // 527 call: noUserOriginatedFaultMgmtIndications: osAppend(data, oct1 or cex...
    {16, __LINE__}, // 528 call: userOriginatedFaultMgmtIndications: osAppend(data, oct1 or cextb...
    {5, __LINE__},  // 529 task: percent0: oct1 := cfwdpercent0
    {5, __LINE__},  // 530 task: percent01: oct1 := cfwdpercent01
    {5, __LINE__},  // 531 task: percent1: oct1 := cfwdpercent1
    {9, __LINE__},  // 532 decision: bwdOAMF5FlowIndicator
    {16, __LINE__}, // 533 call: percent0: osAppend(data, oct1 or cextbit or cbwdpercent0)
    {16, __LINE__}, // 534 call: percent01: osAppend(data, oct1 or cextbit or cbwdpercent01)
    {16, __LINE__}, // 535 call: percent1: osAppend(data, oct1 or cextbit or cbwdpercent1)
    {16, __LINE__}, // 536 call: osERAppend(data, cendpointreferenceieid, msg!msgType)
    {16, __LINE__}, // 537 call: osAppend(data, cendpointreferencetype)
    {9, __LINE__},  // 538 decision: eRFlag
    {16, __LINE__}, // 539 call: true: osAppend(data, oct1 or cendpointreferenceflagtrue)
    {16, __LINE__}, // 540 call: false: osAppend(data, oct1)
    {16, __LINE__}, // 541 call: osIEAppend(data, cendpointstateieid)
    {9, __LINE__},  // 542 decision: endpointState
    {16, __LINE__}, // 543 call: nullPartyState: osAppend(data, cnullpartystate)
    {16, __LINE__}, // 544 call: addPartyInitiated: osAppend(data, caddpartyinitiated)
    {16, __LINE__}, // 545 call: partyAlertingDelivered: osAppend(data, cpartyalertingdelivered)
    {16, __LINE__}, // 546 call: addPartyReceived: osAppend(data, caddpartyreceived)
    {16, __LINE__}, // 547 call: partyAlertingReceived: osAppend(data, cpartyalertingreceived)
    {16, __LINE__}, // 548 call: dropPartyInitiated: osAppend(data, cdroppartyinitiated)
    {16, __LINE__}, // 549 call: dropPartyReceived: osAppend(data, cdroppartyreceived)
    {16, __LINE__}, // 550 call: activePartyState: osAppend(data, cactivepartystate)
    {5, __LINE__},  // 551 task: data(7) := (len / 256) rem 256
    {5, __LINE__},  // 552 task: data(8) := len rem 256
    {23, __LINE__}, // 553 return: return
};
static_assert(std::size(yRefEncode) == 554);

const xSymbolRefEntry yRefAppend[] = {{0, __LINE__}, {5, __LINE__}, {23, __LINE__}};
const xSymbolRefEntry yRefConcat[] = {{0, __LINE__}, {5, __LINE__}, {23, __LINE__}};
const xSymbolRefEntry yRefErrorOccured[] = {{0, __LINE__}, {5, __LINE__}, {23, __LINE__}};
const xSymbolRefEntry yRefIA5Append[] = {{0, __LINE__}, {9, __LINE__},  {5, __LINE__},
                                         {9, __LINE__}, {16, __LINE__}, {23, __LINE__}};
const xSymbolRefEntry yRefIEAppend[] = {{0, __LINE__},  {16, __LINE__}, {16, __LINE__},
                                        {16, __LINE__}, {23, __LINE__}, {16, __LINE__}};
const xSymbolRefEntry yRefERAppend[] = {{0, __LINE__},  {16, __LINE__}, {16, __LINE__},
                                        {16, __LINE__}, {23, __LINE__}, {9, __LINE__},
                                        {16, __LINE__}, {16, __LINE__}};
const xSymbolRefEntry yRefWriteLength[] = {
    {0, __LINE__}, {5, __LINE__}, {5, __LINE__}, {5, __LINE__}, {23, __LINE__}};

} // namespace

const char *yRef_z_Q2931ssTypes_0042N14_q2931ssencode(int Symbol, int *Kind) {
  return yRefOfTable(__FILE__, yRefEncode, Symbol, Kind);
}
const char *yRef_z_Q2931ssTypes_0042N146_osia5append(int Symbol, int *Kind) {
  return yRefOfTable(__FILE__, yRefIA5Append, Symbol, Kind);
}
const char *yRef_z_Q2931ssTypes_0042N147_erroroccured(int Symbol, int *Kind) {
  return yRefOfTable(__FILE__, yRefErrorOccured, Symbol, Kind);
}
const char *yRef_z_Q2931ssTypes_0042N148_osconcat(int Symbol, int *Kind) {
  return yRefOfTable(__FILE__, yRefConcat, Symbol, Kind);
}
const char *yRef_z_Q2931ssTypes_0042N149_osappend(int Symbol, int *Kind) {
  return yRefOfTable(__FILE__, yRefAppend, Symbol, Kind);
}
const char *yRef_z_Q2931ssTypes_0042N14A_osieappend(int Symbol, int *Kind) {
  return yRefOfTable(__FILE__, yRefIEAppend, Symbol, Kind);
}
const char *yRef_z_Q2931ssTypes_0042N14B_oserappend(int Symbol, int *Kind) {
  return yRefOfTable(__FILE__, yRefERAppend, Symbol, Kind);
}
const char *yRef_z_Q2931ssTypes_0042N14C_osiewritelength(int Symbol, int *Kind) {
  return yRefOfTable(__FILE__, yRefWriteLength, Symbol, Kind);
}

// ---------------------------------------------------------------------------
// Descriptors.

YPRD_DESCRIPTOR(z_Q2931ssTypes_0042N14_q2931ssencode, "Q2931ssEncode",
                &yPrsR_z_Q2931ssTypes_0042N_coord_pt.Id, yEnc, yRefEncode)
#define YLOCAL(Stem, Text, Frame, Table)                                                           \
  YPRD_DESCRIPTOR(Stem, Text, &yPrdR_z_Q2931ssTypes_0042N14_q2931ssencode.Id, Frame, Table)
YLOCAL(z_Q2931ssTypes_0042N146_osia5append, "osIA5Append", yIA5Append, yRefIA5Append)
YLOCAL(z_Q2931ssTypes_0042N147_erroroccured, "errorOccured", yErrorOccured, yRefErrorOccured)
YLOCAL(z_Q2931ssTypes_0042N148_osconcat, "osConcat", yConcat, yRefConcat)
YLOCAL(z_Q2931ssTypes_0042N149_osappend, "osAppend", yAppend, yRefAppend)
YLOCAL(z_Q2931ssTypes_0042N14A_osieappend, "osIEAppend", yIEAppend, yRefIEAppend)
YLOCAL(z_Q2931ssTypes_0042N14B_oserappend, "osERAppend", yERAppend, yRefERAppend)
YLOCAL(z_Q2931ssTypes_0042N14C_osiewritelength, "osIEWriteLength", yWriteLength, yRefWriteLength)

namespace {
#define yP_ENC yPrdR_z_Q2931ssTypes_0042N14_q2931ssencode
xVarIdStruct yParR_Encode[] = {
    YPRD_PARAM(yP_ENC, "msg", ySrtR_z_AppQ2931ss_1V_q2931ssmessage, yEnc, msg, 0),
    YPRD_PARAM(yP_ENC, "ProcedureResult!", ySrtR_z_Q2931ss_0_aaldata, yEnc, Result, 1),
};
xVarIdStruct yVarR_Encode[] = {
    YPRD_VAR(yP_ENC, "data", ySrtR_z_Q2931ss_0_aaldata, yEnc, data),
    YPRD_VAR(yP_ENC, "len", xSrtR_SDL_Integer, yEnc, len),
    YPRD_VAR(yP_ENC, "pos", xSrtR_SDL_Integer, yEnc, pos),
    YPRD_VAR(yP_ENC, "oct1", xSrtR_SDL_Octet, yEnc, oct1),
    YPRD_VAR(yP_ENC, "i", xSrtR_SDL_Integer, yEnc, i),
    YPRD_VAR(yP_ENC, "isHDLC", xSrtR_SDL_Boolean, yEnc, isHDLC),
    YPRD_VAR(yP_ENC, "j", xSrtR_SDL_Integer, yEnc, j),
};
#define yP_IA5 yPrdR_z_Q2931ssTypes_0042N146_osia5append
#define yP_ERR yPrdR_z_Q2931ssTypes_0042N147_erroroccured
#define yP_CAT yPrdR_z_Q2931ssTypes_0042N148_osconcat
#define yP_APP yPrdR_z_Q2931ssTypes_0042N149_osappend
#define yP_IEA yPrdR_z_Q2931ssTypes_0042N14A_osieappend
#define yP_ERA yPrdR_z_Q2931ssTypes_0042N14B_oserappend
#define yP_WRL yPrdR_z_Q2931ssTypes_0042N14C_osiewritelength
xVarIdStruct yVarR_IA5Append[] = {
    YPRD_PARAM(yP_IA5, "dat", ySrtR_z_Q2931ss_0_aaldata, yIA5Append, dat, 1),
    YPRD_PARAM(yP_IA5, "str", xSrtR_SDL_IA5String, yIA5Append, str, 0),
    YPRD_VAR(yP_IA5, "i", xSrtR_SDL_Integer, yIA5Append, i),
};
xVarIdStruct yVarR_ErrorOccured[] = {
    YPRD_PARAM(yP_ERR, "str", xSrtR_SDL_IA5String, yErrorOccured, str, 0),
};
xVarIdStruct yVarR_Concat[] = {
    YPRD_PARAM(yP_CAT, "dat", ySrtR_z_Q2931ss_0_aaldata, yConcat, dat, 1),
    YPRD_PARAM(yP_CAT, "os", ySrtR_z_Q2931ss_0_aaldata, yConcat, os, 0),
};
xVarIdStruct yVarR_Append[] = {
    YPRD_PARAM(yP_APP, "dat", ySrtR_z_Q2931ss_0_aaldata, yAppend, dat, 1),
    YPRD_PARAM(yP_APP, "oct", xSrtR_SDL_Octet, yAppend, oct, 0),
};
xVarIdStruct yVarR_IEAppend[] = {
    YPRD_PARAM(yP_IEA, "dat", ySrtR_z_Q2931ss_0_aaldata, yIEAppend, dat, 1),
    YPRD_PARAM(yP_IEA, "oct", xSrtR_SDL_Octet, yIEAppend, oct, 0),
};
xVarIdStruct yVarR_ERAppend[] = {
    YPRD_PARAM(yP_ERA, "dat", ySrtR_z_Q2931ss_0_aaldata, yERAppend, dat, 1),
    YPRD_PARAM(yP_ERA, "oct", xSrtR_SDL_Octet, yERAppend, oct, 0),
    YPRD_PARAM(yP_ERA, "msgtype", ySrtR_z_AppQ2931ss_00_messagetype, yERAppend, msgtype, 0),
};
xVarIdStruct yVarR_WriteLength[] = {
    YPRD_PARAM(yP_WRL, "data", ySrtR_z_Q2931ss_0_aaldata, yWriteLength, data, 1),
    YPRD_PARAM(yP_WRL, "pos", xSrtR_SDL_Integer, yWriteLength, pos, 0),
    YPRD_VAR(yP_WRL, "len", xSrtR_SDL_Integer, yWriteLength, len),
};
} // namespace

#define yNODE(D) &(D).Id
#define yNODES2(A) &A[0].Id, &A[1].Id
#define yNODES3(A) &A[0].Id, &A[1].Id, &A[2].Id
namespace {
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
const yNodeList yTree_z_Q2931ssTypes_0042N14_q2931ssencode = {yNodes_Encode,
                                                              std::size(yNodes_Encode)};

xPrdNode yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(const z_AppQ2931ss_1V_q2931ssmessage &Msg,
                                                     z_Q2931ss_0_aaldata *Result) {
  auto *F = yNewFrame<yEnc>(yPrdR_z_Q2931ssTypes_0042N14_q2931ssencode);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&F->msg, Msg, 0);
  F->Result = Result;
  return &F->Head;
}
