// The octet code points of Q.2931 messages as the model writes and reads
// them, and one two-way table per coded field between the literal of the
// field's enumerated sort and its code. Only the message encoder and
// decoder read them.
//
// API (stable):
//
//   xQ2931CodePoint        one enumerator per code point, named as the
//                          synonym (xQ2931CodePoint::csetupmsgid), in
//                          declaration order; xQ2931CodePointCount of them.
//   xQ2931CodePoints[cp]   {Name, Index, Bits, Value}: the synonym's name,
//                          its declaration position in the coordination
//                          (base 36), its octet as a bit literal (bit 8
//                          first) and the same octet as a number.
//   xQ2931CodeSet          the 252 octet synonyms of one coordination, set
//                          at start-up by xQ2931SetCodePoints (0 before):
//                          yCodes_z_Q2931ssTypes_0042N for the coordination
//                          of the Q.2931 protocol, yCodes_z_Q2931ssTypes_0059
//                          for the GFP-only coordination. Read them with
//                          xQ2931Code(set, cp).
//   xQ2931Field            one enumerator per coded field; xQ2931Fields[f]
//                          gives its name, its sort descriptor and, per
//                          literal position, the code point of the literal
//                          (xQ2931CodePoint::none where a literal has no
//                          code: unknownMsgId, msgAINotSignificant, the
//                          reserved and not-significant IE action codes).
//   xQ2931CodeOfLiteral    literal position -> octet, or -1 for a position
//                          outside the sort or a literal without a code.
//   xQ2931LiteralOfCode    octet -> the first literal (in position order)
//                          whose code it is, or -1. A field code is stored
//                          in its bit position: mask the received octet
//                          first (with the cm.. masks).
//   xQ2931UIL2IsHDLC[l]    whether layer 2 protocol literal l is of the HDLC
//                          family that carries a mode and a window size.
#pragma once

#include <cstdint>

#include "kernel/krnsdl.h"

// name, declaration position (base 36), bits (bit 8 first), value
// clang-format off
#define Q2931_CODE_POINTS(X) \
  /* message header */ \
  X(cq2931protocoldiscriminator, "1L", "00001001", 0x09) \
  X(ccallreferencelength, "1M", "00000011", 0x03) \
  X(ccallreferenceflagtrue, "1N", "10000000", 0x80) \
  X(ccallreferenceflagfalse, "1O", "00000000", 0x00) \
  /* message types */ \
  X(calertingmsgid, "1P", "00000001", 0x01) \
  X(ccallproceedingmsgid, "1Q", "00000010", 0x02) \
  X(cconnectmsgid, "1R", "00000111", 0x07) \
  X(cconnectacknowledgemsgid, "1S", "00001111", 0x0F) \
  X(cnotifymsgid, "1T", "01101110", 0x6E) \
  X(creleasemsgid, "1U", "01001101", 0x4D) \
  X(creleasecompletemsgid, "1V", "01011010", 0x5A) \
  X(crestartmsgid, "1W", "01000110", 0x46) \
  X(crestartacknowledgemsgid, "1X", "01001110", 0x4E) \
  X(csetupmsgid, "1Y", "00000101", 0x05) \
  X(cstatusmsgid, "1Z", "01111101", 0x7D) \
  X(cstatusenquirymsgid, "20", "01110101", 0x75) \
  X(caddpartymsgid, "21", "10000000", 0x80) \
  X(caddpartyacknowledgemsgid, "22", "10000001", 0x81) \
  X(cpartyalertingmsgid, "23", "10000101", 0x85) \
  X(caddpartyrejectmsgid, "24", "10000010", 0x82) \
  X(cdroppartymsgid, "25", "10000011", 0x83) \
  X(cdroppartyacknowledgemsgid, "26", "10000100", 0x84) \
  X(cfacilitymsgid, "27", "01100010", 0x62) \
  /* message compatibility octet, general octets */ \
  X(cmessageactionindicator, "28", "10000010", 0x82) \
  X(cemptyoctet, "29", "00000000", 0x00) \
  X(cextbit, "2A", "10000000", 0x80) \
  /* bit masks: cmHL has bits H down to L set */ \
  X(cm44, "2B", "00001000", 0x08) \
  X(cm55, "2C", "00010000", 0x10) \
  X(cm51, "2D", "00011111", 0x1F) \
  X(cm53, "2E", "00011100", 0x1C) \
  X(cm31, "2F", "00000111", 0x07) \
  X(cm76, "2G", "01100000", 0x60) \
  X(cm21, "2H", "00000011", 0x03) \
  X(cm71, "2I", "01111111", 0x7F) \
  X(cm75, "2J", "01110000", 0x70) \
  X(cm41, "2K", "00001111", 0x0F) \
  X(cm54, "2L", "00011000", 0x18) \
  /* message action indicator */ \
  X(cmsgaiclearcall, "2M", "00000000", 0x00) \
  X(cmsgaidiscardandignore, "2N", "00000001", 0x01) \
  X(cmsgaidiscardandreport, "2O", "00000010", 0x02) \
  X(cmsgaireserved, "2P", "00000011", 0x03) \
  /* information element instruction octets */ \
  X(cienotsignificant, "2Q", "10000110", 0x86) \
  X(ciesignificantdiscardproceed, "2R", "10010001", 0x91) \
  /* information element action indicator */ \
  X(cieaiclearcall, "2S", "00000000", 0x00) \
  X(cieaidiscardandproceed, "2T", "00000001", 0x01) \
  X(cieaidiscardproceedandreport, "2U", "00000010", 0x02) \
  X(cieaidiscardmsgandignore, "2V", "00000101", 0x05) \
  X(cieaidiscardmsgandreport, "2W", "00000110", 0x06) \
  /* escape and shift identifiers */ \
  X(cescapeforextensionieid, "2X", "11111111", 0xFF) \
  X(cbroadbandnonlockingshiftieid, "2Y", "01100001", 0x61) \
  X(cbroadbandlockingshiftieid, "2Z", "01100000", 0x60) \
  /* AAL parameters */ \
  X(caalparametersieid, "30", "01011000", 0x58) \
  /* AAL parameters: sub-field identifiers */ \
  X(caal1subtypeid, "31", "10000101", 0x85) \
  X(ccbrrateid, "32", "10000110", 0x86) \
  X(cmultiplierid, "33", "10000111", 0x87) \
  X(cscfrmethodid, "34", "10001000", 0x88) \
  X(cecmethodid, "35", "10001001", 0x89) \
  X(csdtbsizeid, "36", "10001010", 0x8A) \
  X(cpfcmethodid, "37", "10001011", 0x8B) \
  X(cfwdmaxcpcssdusizeid, "38", "10001100", 0x8C) \
  X(cbwdmaxcpcssdusizeid, "39", "10000001", 0x81) \
  X(cmidrangeid, "3A", "10000010", 0x82) \
  X(csscstypeid, "3B", "10000100", 0x84) \
  /* AAL type */ \
  X(caaltypevoice, "3C", "00000000", 0x00) \
  X(caaltype1, "3D", "00000001", 0x01) \
  X(caaltype2, "3E", "00000010", 0x02) \
  X(caaltype34, "3F", "00000011", 0x03) \
  X(caaltype5, "3G", "00000101", 0x05) \
  X(caaltypeuserdefined, "3H", "00010000", 0x10) \
  /* AAL1 subtype */ \
  X(caal1subtype0, "3I", "00000000", 0x00) \
  X(caal1subtype1, "3J", "00000001", 0x01) \
  X(caal1subtype2, "3K", "00000010", 0x02) \
  X(caal1subtype4, "3L", "00000100", 0x04) \
  X(caal1subtype5, "3M", "00000101", 0x05) \
  /* CBR rate (n x 64 and n x 8 kbit/s are 0x80 and 0x81) */ \
  X(ccbr64k, "3N", "00000001", 0x01) \
  X(ccbr1544k, "3O", "00000100", 0x04) \
  X(ccbr6312k, "3P", "00000101", 0x05) \
  X(ccbr32064k, "3Q", "00000110", 0x06) \
  X(ccbr44736k, "3R", "00000111", 0x07) \
  X(ccbr97728k, "3S", "00001000", 0x08) \
  X(ccbr2048k, "3T", "00010000", 0x10) \
  X(ccbr8448k, "3U", "00010001", 0x11) \
  X(ccbr34368k, "3V", "00010010", 0x12) \
  X(ccbr139264k, "3W", "00010011", 0x13) \
  X(ccbrn64k, "3X", "10000000", 0x80) \
  X(ccbrn8k, "3Y", "10000001", 0x81) \
  /* source clock frequency recovery method */ \
  X(cnullscfrmethod0, "3Z", "00000000", 0x00) \
  X(csynchronousresidualtimestamp, "40", "00000001", 0x01) \
  X(cadaptiveclockmethod, "41", "00000010", 0x02) \
  /* error correction method */ \
  X(cnullecmethod, "42", "00000000", 0x00) \
  X(cfwdcorrectionlosssensitive, "43", "00000001", 0x01) \
  X(cfwdcorrectiondelaysensitive, "44", "00000010", 0x02) \
  /* SSCS type */ \
  X(cnullsscstype, "45", "00000000", 0x00) \
  X(cassuredsscsonsscop, "46", "00000001", 0x01) \
  X(cnonassuredsscsonsscop, "47", "00000010", 0x02) \
  X(cframerelaysscs, "48", "00000100", 0x04) \
  /* ATM traffic descriptor */ \
  X(catmtrafficdescriptorieid, "49", "01011001", 0x59) \
  X(cfwdpeakcellrateclp0id, "4A", "10000010", 0x82) \
  X(cbwdpeakcellrateclp0id, "4B", "10000011", 0x83) \
  X(cfwdpeakcellrateclp01id, "4C", "10000100", 0x84) \
  X(cbwdpeakcellrateclp01id, "4D", "10000101", 0x85) \
  /* broadband bearer capability (susceptible to clipping is 00) */ \
  X(cbroadbandbearercapabiltiyieid, "4E", "01011110", 0x5E) \
  X(cbcoba, "4F", "00000001", 0x01) \
  X(cbcobc, "4G", "00000011", 0x03) \
  X(cbcobx, "4H", "00010000", 0x10) \
  X(cnulltraffictype, "4I", "00000000", 0x00) \
  X(cconstantbitrate, "4J", "00000100", 0x04) \
  X(cvariablebitrate, "4K", "00001000", 0x08) \
  X(cnotimingrequirements, "4L", "00000000", 0x00) \
  X(cendtoendtimingrequirements, "4M", "00000001", 0x01) \
  X(cnoendtoendtimingrequirements, "4N", "00000010", 0x02) \
  X(cissusceptibletoclipping, "4O", "00000000", 0x00) \
  X(cnotsusceptibletoclipping, "4P", "00100000", 0x20) \
  X(cpointtopoint, "4Q", "00000000", 0x00) \
  X(cpointtomultipoint, "4R", "00000001", 0x01) \
  /* broadband high layer information */ \
  X(cbroadbandhighlayerinformationieid, "4S", "01011101", 0x5D) \
  X(cisoiechighlayerinformation, "4T", "00000000", 0x00) \
  X(cuserspecifichighlayerinformation, "4U", "00000001", 0x01) \
  X(cvendorspecificapplicationidentifier, "4V", "00000011", 0x03) \
  X(cteleservicehighlayerinformation, "4W", "00000100", 0x04) \
  /* broadband low layer information (TR 9577 and user specified layer 3 share 0x10) */ \
  X(cbroadbandlowlayerinformationieid, "4X", "01011111", 0x5F) \
  X(clayer1id, "4Z", "00100000", 0x20) \
  X(clayer2id, "50", "01000000", 0x40) \
  X(clayer3id, "51", "01100000", 0x60) \
  X(cbasicmodeiso1745, "52", "00000001", 0x01) \
  X(citutq921, "53", "00000010", 0x02) \
  X(citutx25linklayer, "54", "00000110", 0x06) \
  X(citutx25multilink, "55", "00000111", 0x07) \
  X(citutt71, "56", "00001000", 0x08) \
  X(chdlcarm, "57", "00001001", 0x09) \
  X(chdlcnrm, "58", "00001010", 0x0A) \
  X(chdlcabm, "59", "00001011", 0x0B) \
  X(clanlogicallinkcontrol, "5A", "00001100", 0x0C) \
  X(citutx75slp, "5B", "00001101", 0x0D) \
  X(citutq922, "5C", "00001110", 0x0E) \
  X(cisoiec7776, "5D", "00010001", 0x11) \
  X(cuserspecifieduil2pid, "5E", "00010000", 0x10) \
  X(cnormaloperation, "5F", "00100000", 0x20) \
  X(cextendedoperation, "5G", "01000000", 0x40) \
  X(citutx25packetlayer, "5H", "00000110", 0x06) \
  X(cisoiec8208, "5I", "00000111", 0x07) \
  X(cisoiec8878, "5J", "00001000", 0x08) \
  X(cisoiec8473, "5K", "00001001", 0x09) \
  X(citutt70minimumnetworklayer, "5L", "00001010", 0x0A) \
  X(cisoiectr9577, "5M", "00010000", 0x10) \
  X(cuserspecifieduil3pid, "5N", "00010000", 0x10) \
  X(cnormalpacksequencenumbering, "5O", "00100000", 0x20) \
  X(cextendedpacksequencenumbering, "5P", "01000000", 0x40) \
  X(cdefaultpacketsize16, "5Q", "00000100", 0x04) \
  X(cdefaultpacketsize32, "5R", "00000101", 0x05) \
  X(cdefaultpacketsize64, "5S", "00000110", 0x06) \
  X(cdefaultpacketsize128, "5T", "00000111", 0x07) \
  X(cdefaultpacketsize256, "5U", "00001000", 0x08) \
  X(cdefaultpacketsize512, "5V", "00001001", 0x09) \
  X(cdefaultpacketsize1024, "5W", "00001010", 0x0A) \
  X(cdefaultpacketsize2048, "5X", "00001011", 0x0B) \
  X(cdefaultpacketsize4096, "5Y", "00001100", 0x0C) \
  /* broadband sending complete */ \
  X(cbroadbandsendingcompleteieid, "5Z", "01100010", 0x62) \
  X(cbroadbandsendingcompleteindication, "60", "00100001", 0x21) \
  /* call state */ \
  X(ccallstateieid, "61", "00010100", 0x14) \
  X(cnullstate, "62", "00000000", 0x00) \
  X(ccallinitiated, "63", "00000001", 0x01) \
  X(coverlapsending, "64", "00000010", 0x02) \
  X(coutgoingcallproceeding, "65", "00000011", 0x03) \
  X(ccalldelivered, "66", "00000100", 0x04) \
  X(ccallpresent, "67", "00000110", 0x06) \
  X(ccallreceived, "68", "00000111", 0x07) \
  X(cconnectrequest, "69", "00001000", 0x08) \
  X(cincomingcallproceeding, "6A", "00001001", 0x09) \
  X(cactivestate, "6B", "00001010", 0x0A) \
  X(creleaserequest, "6C", "00001011", 0x0B) \
  X(creleaseindication, "6D", "00001100", 0x0C) \
  X(coverlapreceiving, "6E", "00011001", 0x19) \
  X(crestartrequest, "6F", "00111101", 0x3D) \
  X(crestartstate, "6G", "00111110", 0x3E) \
  /* called party number (the private plan is 0x21) */ \
  X(ccalledpartynumberieid, "6H", "01110000", 0x70) \
  X(cunknowntypeofnumber, "6I", "00000000", 0x00) \
  X(cinternationalnumber, "6J", "00010000", 0x10) \
  X(cnationalnumber, "6K", "00100000", 0x20) \
  X(cnetworkspecificnumber, "6L", "00110000", 0x30) \
  X(csubscribernumber, "6M", "01000000", 0x40) \
  X(cabbreviatednumber, "6N", "01100000", 0x60) \
  X(cunknownnumberingplan, "6O", "00000000", 0x00) \
  X(cisdnnumberingplane164, "6P", "00000001", 0x01) \
  X(cprivatenumberingplan, "6Q", "00100001", 0x21) \
  /* called party subaddress */ \
  X(ccalledpartysubaddressieid, "6R", "01110001", 0x71) \
  X(cnsapsubaddressing, "6S", "00000000", 0x00) \
  X(cuserspecifiedatmendsystemaddress, "6T", "00010000", 0x10) \
  X(cuserspecifiedsubaddressing, "6U", "00100000", 0x20) \
  X(coddnumberofaddresssignals, "6V", "00001000", 0x08) \
  X(cevennumberofaddresssignals, "6W", "00000000", 0x00) \
  /* calling party number */ \
  X(ccallingpartynumberieid, "6X", "01101100", 0x6C) \
  X(cpresentationallowed, "6Y", "00000000", 0x00) \
  X(cpresentationrestricted, "6Z", "00100000", 0x20) \
  X(cnumbernotavailable, "70", "01000000", 0x40) \
  X(cuserprovidednotscreened, "71", "00000000", 0x00) \
  X(cuserprovidedverifiedandpassed, "72", "00000001", 0x01) \
  X(cuserprovidedverifiedandfailed, "73", "00000010", 0x02) \
  X(cnetworkprovided, "74", "00000011", 0x03) \
  /* calling party subaddress */ \
  X(ccallingpartysubaddressieid, "75", "01101101", 0x6D) \
  /* cause */ \
  X(ccauseieid, "76", "00001000", 0x08) \
  /* connection identifier */ \
  X(cconnectionidentifierieid, "78", "01011010", 0x5A) \
  X(cvpassociated, "79", "00000000", 0x00) \
  X(cexplicitvpciindication, "7A", "00001000", 0x08) \
  X(cexclusivevci, "7B", "00000000", 0x00) \
  X(canyvci, "7C", "00000001", 0x01) \
  /* endpoint reference */ \
  X(cendpointreferenceieid, "7D", "01010100", 0x54) \
  X(cendpointreferenceflagtrue, "7E", "10000000", 0x80) \
  X(cendpointreferencetype, "7F", "00000000", 0x00) \
  /* endpoint state */ \
  X(cendpointstateieid, "7G", "01010101", 0x55) \
  X(cnullpartystate, "7H", "00000000", 0x00) \
  X(caddpartyinitiated, "7I", "00000001", 0x01) \
  X(cpartyalertingdelivered, "7J", "00000100", 0x04) \
  X(caddpartyreceived, "7K", "00000110", 0x06) \
  X(cpartyalertingreceived, "7L", "00000111", 0x07) \
  X(cdroppartyinitiated, "7M", "00001011", 0x0B) \
  X(cdroppartyreceived, "7N", "00001100", 0x0C) \
  X(cactivepartystate, "7O", "00001010", 0x0A) \
  /* end-to-end transit delay */ \
  X(cendtoendtransitdelayieid, "7P", "01000010", 0x42) \
  X(ccumulativetransitdelayid, "7Q", "00000001", 0x01) \
  X(cmaximumendtoendtransitdelayid, "7R", "00000011", 0x03) \
  /* notification indicator */ \
  X(cnotificationindicatorieid, "7S", "00100111", 0x27) \
  /* quality of service parameter */ \
  X(cqualityofserviceparameterieid, "7T", "01011100", 0x5C) \
  X(cunspecifiedqos, "7U", "00000000", 0x00) \
  /* broadband repeat indicator */ \
  X(cbroadbandrepeatindicatorieid, "7V", "01100011", 0x63) \
  X(cprioritizedlist, "7W", "00000010", 0x02) \
  /* transit network selection */ \
  X(ctransitnetworkselectionieid, "7X", "01111000", 0x78) \
  X(cuserspecifiedtypeofnetwork, "7Z", "00000000", 0x00) \
  X(cnationalnetworkidentification, "80", "00100000", 0x20) \
  X(cinternationalnetworkidentification, "81", "00110000", 0x30) \
  X(cunknownnetworkidentificationplan, "82", "00000000", 0x00) \
  X(ccarriernetworkcode, "83", "00000001", 0x01) \
  X(cdatanetworkidentificationcode, "84", "00000011", 0x03) \
  /* restart indicator */ \
  X(crestartindicatorieid, "85", "01111001", 0x79) \
  X(cindicatedvc, "86", "00000000", 0x00) \
  X(callvccontrolledbysignallingchannel, "87", "00000001", 0x01) \
  X(callvc, "88", "00000010", 0x02) \
  /* OAM traffic descriptor */ \
  X(coamtrafficdescriptorieid, "89", "01011011", 0x5B) \
  X(cnorequirementonshaping, "8A", "00000000", 0x00) \
  X(caggregateshaping, "8B", "00100000", 0x20) \
  X(coamf5flowoptional, "8C", "00000000", 0x00) \
  X(coamf5flowmandatory, "8D", "00010000", 0x10) \
  X(cnouseroriginatedfaultmgmtindications, "8E", "00000000", 0x00) \
  X(cuseroriginatedfaultmgmtindications, "8F", "00000001", 0x01) \
  X(cfwdpercent0, "8G", "00000000", 0x00) \
  X(cfwdpercent01, "8H", "00010000", 0x10) \
  X(cfwdpercent1, "8I", "01000000", 0x40) \
  X(cbwdpercent0, "8J", "00000000", 0x00) \
  X(cbwdpercent01, "8K", "00000001", 0x01) \
  X(cbwdpercent1, "8L", "00000100", 0x04) \
  /* facility */ \
  X(cfacilityieid, "8M", "00011100", 0x1C) \
  X(cremoteoperationsprotocol, "8N", "00010001", 0x11)
// clang-format on

enum class xQ2931CodePoint : int16_t {
#define Q2931_CP_ENUM(Name, Index, Bits, Value) Name,
  Q2931_CODE_POINTS(Q2931_CP_ENUM)
#undef Q2931_CP_ENUM
      none = -1
};
constexpr int xQ2931CodePointCount = 252;

struct xQ2931CodePointEntry {
  const char *Name;
  const char *Index;
  const char *Bits; // in the kernel's literal form: 'L' and eight digits
  SDL_Octet Value;
};
extern const xQ2931CodePointEntry xQ2931CodePoints[xQ2931CodePointCount];

struct xQ2931CodeSet {
  SDL_Octet Octet[xQ2931CodePointCount];
};
extern xQ2931CodeSet yCodes_z_Q2931ssTypes_0042N;
extern xQ2931CodeSet yCodes_z_Q2931ssTypes_0059;

inline SDL_Octet xQ2931Code(const xQ2931CodeSet &Set, xQ2931CodePoint Cp) {
  return Set.Octet[static_cast<int>(Cp)];
}
// Gives every synonym of the set its octet, in declaration order, by
// converting its bit literal.
void xQ2931SetCodePoints(xQ2931CodeSet &Set);

enum class xQ2931Field : int {
  MessageType,
  AALType,
  AAL1Subtype,
  CBRRate,
  SCFRMethod,
  ECMethod,
  SSCSType,
  BearerClass,
  TrafficType,
  TimingRequirements,
  SusceptibilityToClipping,
  UserPlaneConnectionConfiguration,
  HighLayerInformationType,
  UIL2ProtocolId,
  UIL2PMode,
  UIL3ProtocolId,
  UIL3PMode,
  UIL3PDefaultPacketSize,
  CallState,
  TypeOfNumber,
  NumberingPlanIdentification,
  PresentationIndicator,
  ScreeningIndicator,
  TypeOfSubaddress,
  OddEvenIndicator,
  VPAssociatedSignalling,
  VCIChoice,
  EndpointState,
  ShapingIndicator,
  ComplianceIndicator,
  UserNetworkFaultMgmtIndicator,
  FwdOAMF5FlowIndicator,
  BwdOAMF5FlowIndicator,
  RestartIndicator,
  TypeOfNetwork,
  NetworkIdentificationPlan,
  MsgActionIndicator,
  IEActionIndicator,
  Count
};
constexpr int xQ2931FieldCount = static_cast<int>(xQ2931Field::Count);

struct xQ2931FieldTable {
  const char *Name;
  xSortIdNode Sort;
  const xQ2931CodePoint *Codes; // per literal position
  int32_t Count;
};
extern const xQ2931FieldTable xQ2931Fields[xQ2931FieldCount];

inline const xQ2931FieldTable &xQ2931FieldOf(xQ2931Field F) {
  return xQ2931Fields[static_cast<int>(F)];
}
int xQ2931CodeOfLiteral(const xQ2931CodeSet &Set, xQ2931Field F, SDL_Integer Literal);
SDL_Integer xQ2931LiteralOfCode(const xQ2931CodeSet &Set, xQ2931Field F, SDL_Octet Code);

extern const bool xQ2931UIL2IsHDLC[12];
