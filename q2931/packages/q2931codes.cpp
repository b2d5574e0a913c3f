// The code-point table, the two sets of synonyms and the field tables.
#include "q2931/packages/q2931codes.h"

#include <iterator>

#include "kernel/krnstr.h"
#include "q2931/interfaces/intq2931ss.h"
#include "q2931/types/appq2931ss.h"

// Translates between the position of a literal in a coded message field and the octet that stands
// for it, in both directions. The link has two steps: a field's array turns the literal position
// into a code point, and a code set turns the code point into an octet. The table here and the
// enumeration expand the same macro list, so row K belongs to enumerator K. The code sets are
// shared state that xQ2931SetCodePoints must fill before either lookup gives useful answers. The
// reverse lookup has no table of its own; it scans the same array and compares octets.
const xQ2931CodePointEntry xQ2931CodePoints[xQ2931CodePointCount] = {
#define Q2931_CP_ENTRY(Name, Index, Bits, Value) {#Name, Index, "L" Bits, Value},
    Q2931_CODE_POINTS(Q2931_CP_ENTRY)
#undef Q2931_CP_ENTRY
};

// Every bit literal spells its value, and the table has one row per enumerator.
namespace {
// Folds the digits from the left, doubling before each one is added, so the first character weighs
// 128. "01101110" runs through 0, 1, 3, 6, 13, 27, 55 to 110, which is 0x6E. It takes the digits
// without the leading 'L' that the table rows carry, and a character other than '1' counts as 0.
constexpr int BitsValue(const char *Bits) {
  int V = 0;
  // Reads exactly eight characters, so a literal must have all eight digits, leading zeros
  // included.
  for (int K = 0; K < 8; ++K) V = 2 * V + (Bits[K] == '1' ? 1 : 0);
  return V;
}
// Expands to one assertion per row, and the stringized name in the message tells which row is
// wrong. This matters because the run-time octets come from the bits, not from the value column.
#define Q2931_CP_CHECK(Name, Index, Bits, Value) \
  static_assert(BitsValue(Bits) == (Value), #Name ": bits and value differ");
// The count check that follows turns each row into +1. It is needed because a table with too few
// rows would still compile, with null Bits pointers at its end for xQ2931SetCodePoints to convert.
// Adding a code point therefore means raising xQ2931CodePointCount too.
Q2931_CODE_POINTS(Q2931_CP_CHECK)
#undef Q2931_CP_CHECK
#define Q2931_CP_ONE(Name, Index, Bits, Value) +1
static_assert(0 Q2931_CODE_POINTS(Q2931_CP_ONE) == xQ2931CodePointCount);
#undef Q2931_CP_ONE
} // namespace

// A set that is still zero does not make lookups fail: each literal with a code gives 0, and octet
// 0 gives literal 0 in each field while other octets give -1.
xQ2931CodeSet yCodes_z_Q2931ssTypes_0042N = {};
xQ2931CodeSet yCodes_z_Q2931ssTypes_0059 = {};

// Fills one set per call, so each coordination's set needs its own call. Running it again on the
// same set writes the same table over it.
void xQ2931SetCodePoints(xQ2931CodeSet &Set) {
  // K serves as row number and as enumerator value, which is what lets xQ2931Code index the set by
  // code point. The cast only removes const for the converter's parameter; the text is a string
  // literal and must not be written to.
  for (int K = 0; K < xQ2931CodePointCount; ++K)
    Set.Octet[K] = xBitStr_SDL_Octet(const_cast<char *>(xQ2931CodePoints[K].Bits));
}

// ---------------------------------------------------------------------------
// Field tables: the code point of each literal, in literal position order.

namespace {
using enum xQ2931CodePoint;

// The order is that of the sort's literals, not of the code point list or the codes: setup stands
// at position 2 and has code 0x05. Moving an entry changes the meaning of a literal in both
// directions without a compile error. The last entry keeps position 19 inside the sort while
// giving it no octet.
constexpr xQ2931CodePoint yMessageType[] = {calertingmsgid,
                                            ccallproceedingmsgid,
                                            csetupmsgid,
                                            cconnectmsgid,
                                            cconnectacknowledgemsgid,
                                            crestartmsgid,
                                            creleasemsgid,
                                            crestartacknowledgemsgid,
                                            creleasecompletemsgid,
                                            cfacilitymsgid,
                                            cnotifymsgid,
                                            cstatusenquirymsgid,
                                            cstatusmsgid,
                                            caddpartymsgid,
                                            caddpartyacknowledgemsgid,
                                            caddpartyrejectmsgid,
                                            cdroppartymsgid,
                                            cdroppartyacknowledgemsgid,
                                            cpartyalertingmsgid,
                                            none /* unknownMsgId */};
// Positions and codes part at the end: position 4 is 0x05 and position 5 is 0x10, so code 0x04
// finds no literal.
constexpr xQ2931CodePoint yAALType[] = {caaltypevoice, caaltype1, caaltype2,
                                        caaltype34,    caaltype5, caaltypeuserdefined};
constexpr xQ2931CodePoint yAAL1Subtype[] = {caal1subtype0, caal1subtype1, caal1subtype2,
                                            caal1subtype4, caal1subtype5};
constexpr xQ2931CodePoint yCBRRate[] = {ccbr64k,    ccbr1544k,   ccbr6312k, ccbr32064k,
                                        ccbr44736k, ccbr97728k,  ccbr2048k, ccbr8448k,
                                        ccbr34368k, ccbr139264k, ccbrn64k,  ccbrn8k};
constexpr xQ2931CodePoint ySCFRMethod[] = {cnullscfrmethod0, csynchronousresidualtimestamp,
                                           cadaptiveclockmethod};
constexpr xQ2931CodePoint yECMethod[] = {cnullecmethod, cfwdcorrectionlosssensitive,
                                         cfwdcorrectiondelaysensitive};
constexpr xQ2931CodePoint ySSCSType[] = {cnullsscstype, cassuredsscsonsscop, cnonassuredsscsonsscop,
                                         cframerelaysscs};
// No entry has code 0, so a zero octet gives -1 here, unlike in the fields whose first literal is
// coded 0.
constexpr xQ2931CodePoint yBearerClass[] = {cbcoba, cbcobc, cbcobx};
// The codes 0x00, 0x04 and 0x08 are compared unshifted. An octet of 0x05, with a timing bit still
// in it, matches nothing until it is masked.
constexpr xQ2931CodePoint yTrafficType[] = {cnulltraffictype, cconstantbitrate, cvariablebitrate};
constexpr xQ2931CodePoint yTimingRequirements[] = {
    cnotimingrequirements, cendtoendtimingrequirements, cnoendtoendtimingrequirements};
constexpr xQ2931CodePoint ySusceptibility[] = {cissusceptibletoclipping, cnotsusceptibletoclipping};
constexpr xQ2931CodePoint yUserPlane[] = {cpointtopoint, cpointtomultipoint};
constexpr xQ2931CodePoint yHighLayerType[] = {
    cisoiechighlayerinformation, cuserspecifichighlayerinformation,
    cvendorspecificapplicationidentifier, cteleservicehighlayerinformation};
// xQ2931UIL2IsHDLC is indexed by the same positions, so a change of order or length here must be
// made there as well. The user-specified code 0x10 has no entry and gives -1.
constexpr xQ2931CodePoint yUIL2ProtocolId[] = {cbasicmodeiso1745, citutq921, citutx25linklayer,
                                               citutx25multilink, citutt71,  chdlcarm,
                                               chdlcnrm,          chdlcabm,  clanlogicallinkcontrol,
                                               citutx75slp,       citutq922, cisoiec7776};
constexpr xQ2931CodePoint yUIL2PMode[] = {cnormaloperation, cextendedoperation};
// Code 0x10 is shared by two code points, but only cisoiectr9577 is listed, so that octet is read
// as position 5.
constexpr xQ2931CodePoint yUIL3ProtocolId[] = {
    citutx25packetlayer,         cisoiec8208,  cisoiec8878, cisoiec8473,
    citutt70minimumnetworklayer, cisoiectr9577};
constexpr xQ2931CodePoint yUIL3PMode[] = {cnormalpacksequencenumbering,
                                          cextendedpacksequencenumbering};
// The code is the base-2 logarithm of the size, and the position plus 4: position 3 is 128 octets,
// code 0x07.
constexpr xQ2931CodePoint yPacketSize[] = {
    cdefaultpacketsize16,   cdefaultpacketsize32,   cdefaultpacketsize64,
    cdefaultpacketsize128,  cdefaultpacketsize256,  cdefaultpacketsize512,
    cdefaultpacketsize1024, cdefaultpacketsize2048, cdefaultpacketsize4096};
// The codes have gaps: position 5 is 0x06, and the last three positions are 0x19, 0x3D and 0x3E. A
// state octet can therefore not be used as a literal directly.
constexpr xQ2931CodePoint yCallState[] = {
    cnullstate,      ccallinitiated,     coverlapsending,   coutgoingcallproceeding, ccalldelivered,
    ccallpresent,    ccallreceived,      cconnectrequest,   cincomingcallproceeding, cactivestate,
    creleaserequest, creleaseindication, coverlapreceiving, crestartrequest,         crestartstate};
// The codes step by 0x10 up to 0x40 at position 4, then skip to 0x60 at position 5; 0x50 gives -1.
constexpr xQ2931CodePoint yTypeOfNumber[] = {cunknowntypeofnumber, cinternationalnumber,
                                             cnationalnumber,      cnetworkspecificnumber,
                                             csubscribernumber,    cabbreviatednumber};
constexpr xQ2931CodePoint yNumberingPlan[] = {cunknownnumberingplan, cisdnnumberingplane164,
                                              cprivatenumberingplan};
constexpr xQ2931CodePoint yPresentation[] = {cpresentationallowed, cpresentationrestricted,
                                             cnumbernotavailable};
constexpr xQ2931CodePoint yScreening[] = {cuserprovidednotscreened, cuserprovidedverifiedandpassed,
                                          cuserprovidedverifiedandfailed, cnetworkprovided};
constexpr xQ2931CodePoint yTypeOfSubaddress[] = {
    cnsapsubaddressing, cuserspecifiedatmendsystemaddress, cuserspecifiedsubaddressing};
// Even comes first as literal 0, although the code point list declares odd before even.
constexpr xQ2931CodePoint yOddEven[] = {cevennumberofaddresssignals, coddnumberofaddresssignals};
constexpr xQ2931CodePoint yVPAssociated[] = {cvpassociated, cexplicitvpciindication};
constexpr xQ2931CodePoint yVCIChoice[] = {cexclusivevci, canyvci};
// Follows ascending codes, so the active state is at position 5 with 0x0A, although its code point
// is declared last in its group.
constexpr xQ2931CodePoint yEndpointState[] = {
    cnullpartystate,        caddpartyinitiated, cpartyalertingdelivered, caddpartyreceived,
    cpartyalertingreceived, cactivepartystate,  cdroppartyinitiated,     cdroppartyreceived};
constexpr xQ2931CodePoint yShaping[] = {cnorequirementonshaping, caggregateshaping};
constexpr xQ2931CodePoint yCompliance[] = {coamf5flowoptional, coamf5flowmandatory};
constexpr xQ2931CodePoint yFaultMgmt[] = {cnouseroriginatedfaultmgmtindications,
                                          cuseroriginatedfaultmgmtindications};
// Forward and backward share one sort but use different bits, hence two arrays and two fields:
// literal 2 is 0x40 forward and 0x04 backward.
constexpr xQ2931CodePoint yFwdF5[] = {cfwdpercent0, cfwdpercent01, cfwdpercent1};
constexpr xQ2931CodePoint yBwdF5[] = {cbwdpercent0, cbwdpercent01, cbwdpercent1};
constexpr xQ2931CodePoint yRestart[] = {cindicatedvc, callvccontrolledbysignallingchannel, callvc};
constexpr xQ2931CodePoint yTypeOfNetwork[] = {cuserspecifiedtypeofnetwork,
                                              cnationalnetworkidentification,
                                              cinternationalnetworkidentification};
constexpr xQ2931CodePoint yNetworkPlan[] = {cunknownnetworkidentificationplan, ccarriernetworkcode,
                                            cdatanetworkidentificationcode};
// The reserved literal has a code here, 0x03, whereas the reserved literal of the information
// element indicator has none.
constexpr xQ2931CodePoint yMsgAI[] = {cmsgaiclearcall, cmsgaidiscardandignore,
                                      cmsgaidiscardandreport, cmsgaireserved,
                                      none /* msgAINotSignificant */};
// Position 3 is 0x05 and position 4 is 0x06. Octets 0x03, 0x04 and 0x07 give -1 rather than the
// reserved literal at position 5.
constexpr xQ2931CodePoint yIEAI[] = {cieaiclearcall,
                                     cieaidiscardandproceed,
                                     cieaidiscardproceedandreport,
                                     cieaidiscardmsgandignore,
                                     cieaidiscardmsgandreport,
                                     none /* reserved */,
                                     none /* not significant */};

// Codes must be an array, not a pointer, because std::size takes the count from its type; the
// count thus follows when a literal is added. Only the address of the sort descriptor is stored.
#define YFIELD(Text, Sort, Codes) \
  { Text, &(Sort), Codes, static_cast<int32_t>(std::size(Codes)) }
} // namespace

// Rows must stand in the order of xQ2931Field, since xQ2931FieldOf indexes by enumerator. Two
// swapped rows would compile and translate with the wrong arrays, and a left-out row would shift
// the later ones and leave a zeroed entry at the end.
const xQ2931FieldTable xQ2931Fields[xQ2931FieldCount] = {
    YFIELD("MessageType", ySrtR_z_AppQ2931ss_00_messagetype, yMessageType),
    YFIELD("aTMAdaptionLayerParametersPresent",
           ySrtR_z_AppQ2931ss_1Y_atmadaptionlayerparameterspresent, yAALType),
    YFIELD("AAL1Subtype", ySrtR_z_AppQ2931ss_02_aal1subtype, yAAL1Subtype),
    YFIELD("CBRRate", ySrtR_z_AppQ2931ss_03_cbrrate, yCBRRate),
    YFIELD("SCFRMethod", ySrtR_z_AppQ2931ss_04_scfrmethod, ySCFRMethod),
    YFIELD("ECMethod", ySrtR_z_AppQ2931ss_05_ecmethod, yECMethod),
    YFIELD("SSCSType", ySrtR_z_AppQ2931ss_08_sscstype, ySSCSType),
    YFIELD("BearerClass", ySrtR_z_AppQ2931ss_0D_bearerclass, yBearerClass),
    YFIELD("TrafficType", ySrtR_z_AppQ2931ss_0E_traffictype, yTrafficType),
    YFIELD("TimingRequirements", ySrtR_z_AppQ2931ss_0F_timingrequirements, yTimingRequirements),
    YFIELD("SusceptibilityToClipping", ySrtR_z_AppQ2931ss_0G_susceptibilitytoclipping,
           ySusceptibility),
    YFIELD("UserPlaneConnectionConfiguration",
           ySrtR_z_AppQ2931ss_0H_userplaneconnectionconfiguration, yUserPlane),
    YFIELD("HighLayerInformationType", ySrtR_z_AppQ2931ss_0J_highlayerinformationtype,
           yHighLayerType),
    YFIELD("UIL2ProtocolId", ySrtR_z_AppQ2931ss_0L_uil2protocolid, yUIL2ProtocolId),
    YFIELD("UIL2PMode", ySrtR_z_AppQ2931ss_0M_uil2pmode, yUIL2PMode),
    YFIELD("UIL3ProtocolId", ySrtR_z_AppQ2931ss_0Q_uil3protocolid, yUIL3ProtocolId),
    YFIELD("UIL3PMode", ySrtR_z_AppQ2931ss_0R_uil3pmode, yUIL3PMode),
    YFIELD("UIL3PDefaultPacketSize", ySrtR_z_AppQ2931ss_0S_uil3pdefaultpacketsize, yPacketSize),
    YFIELD("CallState", ySrtR_z_AppQ2931ss_0Y_callstate, yCallState),
    YFIELD("TypeOfNumber", ySrtR_z_AppQ2931ss_0Z_typeofnumber, yTypeOfNumber),
    YFIELD("NumberingPlanIdentification", ySrtR_z_AppQ2931ss_10_numberingplanidentification,
           yNumberingPlan),
    YFIELD("PresentationIndicator", ySrtR_z_AppQ2931ss_15_presentationindicator, yPresentation),
    YFIELD("ScreeningIndicator", ySrtR_z_AppQ2931ss_16_screeningindicator, yScreening),
    YFIELD("TypeOfSubaddress", ySrtR_z_AppQ2931ss_13_typeofsubaddress, yTypeOfSubaddress),
    YFIELD("OddEvenIndicator", ySrtR_z_AppQ2931ss_2I_oddevenindicator, yOddEven),
    YFIELD("VPAssociatedSignalling", ySrtR_z_AppQ2931ss_1C_vpassociatedsignalling, yVPAssociated),
    YFIELD("VCIChoice", ySrtR_z_AppQ2931ss_1D_vcichoice, yVCIChoice),
    YFIELD("EndpointState", ySrtR_z_AppQ2931ss_1G_endpointstate, yEndpointState),
    YFIELD("ShapingIndicator", ySrtR_z_AppQ2931ss_1I_shapingindicator, yShaping),
    YFIELD("ComplianceIndicator", ySrtR_z_AppQ2931ss_1J_complianceindicator, yCompliance),
    YFIELD("UserNetworkFaultMgmtIndicator", ySrtR_z_AppQ2931ss_1K_usernetworkfaultmgmtindicator,
           yFaultMgmt),
    YFIELD("fwdOAMF5FlowIndicator", ySrtR_z_AppQ2931ss_1L_oamf5flowindicator, yFwdF5),
    YFIELD("bwdOAMF5FlowIndicator", ySrtR_z_AppQ2931ss_1L_oamf5flowindicator, yBwdF5),
    YFIELD("RestartIndicator", ySrtR_z_AppQ2931ss_1N_restartindicator, yRestart),
    YFIELD("TypeOfNetwork", ySrtR_z_AppQ2931ss_1O_typeofnetwork, yTypeOfNetwork),
    YFIELD("NetworkIdentificationPlan", ySrtR_z_AppQ2931ss_1P_networkidentificationplan,
           yNetworkPlan),
    YFIELD("MsgActionIndicator", ySrtR_z_IntQ2931ss_0_msgactionindicator, yMsgAI),
    YFIELD("IEActionIndicator", ySrtR_z_IntQ2931ss_2_ieactionindicator, yIEAI),
};

// Returns int so that -1 stays distinct from all octets, including a valid 0. F must be a real
// field, not Count, as it is used as an index unchecked.
int xQ2931CodeOfLiteral(const xQ2931CodeSet &Set, xQ2931Field F, SDL_Integer Literal) {
  const xQ2931FieldTable &T = xQ2931FieldOf(F);
  // The range test must come before the array is read, and none must be stopped here because its
  // value -1 would index in front of the set. For MessageType, literal 2 gives 5, while 19 (no
  // code) and 20 (past the end) give -1.
  if (Literal < 0 || Literal >= T.Count || T.Codes[Literal] == xQ2931CodePoint::none) return -1;
  return xQ2931Code(Set, T.Codes[Literal]);
}

// Within each field the listed codes are distinct, so with a filled set this exactly undoes
// xQ2931CodeOfLiteral for literals that have a code.
SDL_Integer xQ2931LiteralOfCode(const xQ2931CodeSet &Set, xQ2931Field F, SDL_Octet Code) {
  const xQ2931FieldTable &T = xQ2931FieldOf(F);
  // Entries without a code are skipped before xQ2931Code is called, for the same indexing reason.
  // For IEActionIndicator, 0x05 passes 0x00, 0x01 and 0x02 and returns 3.
  for (SDL_Integer L = 0; L < T.Count; ++L)
    if (T.Codes[L] != xQ2931CodePoint::none && xQ2931Code(Set, T.Codes[L]) == Code) return L;
  // An unlisted octet is not mapped to a catch-all literal: an unknown message type gives -1, not
  // position 19. Callers have to test for it before using the result as a literal.
  return -1;
}

// x.25 link layer and multilink, HDLC ARM, NRM and ABM, X.75 SLP, Q.922 and
// ISO/IEC 7776.
const bool xQ2931UIL2IsHDLC[12] = {false, false, true,  true, false, true,
                                   true,  true,  false, true, true,  true};
