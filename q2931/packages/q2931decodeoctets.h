// The decoding of Q.2931 message octets as plain functions: the message
// header, the element header, one decoder per element the model
// understands, and the element loop over the dispatch table, each reading
// through the bounds-checked view (q2931decodeview.h) with the code points
// and field tables of q2931codes.h. No frame, no monitor: this is the
// decoding itself, tested on its own against every example, and the
// reference that the SDL procedures (q2931decode.h) are checked against.
// The procedures keep the symbol structure that the monitor shows; what
// both share is here (the code-point tests, the storing of an element's
// value and error record by its dispatch row) and in the dispatch table.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "q2931/packages/q2931codes.h"
#include "q2931/packages/q2931decode.h"
#include "q2931/packages/q2931decodeview.h"
#include "q2931/interfaces/intq2931ss.h"
#include "q2931/types/appq2931ss.h"

// ---------------------------------------------------------------------------
// The code points of the coordination that owns the decoder.

inline SDL_Octet yCode(xQ2931CodePoint Cp) { return xQ2931Code(yCodes_z_Q2931ssTypes_0042N, Cp); }
// The literal of Field whose code is Code, or -1.
inline SDL_Integer yLiteralOf(xQ2931Field Field, SDL_Octet Code) {
  return xQ2931LiteralOfCode(yCodes_z_Q2931ssTypes_0042N, Field, Code);
}
// True when the masked octet holds the code, (Octet and Mask) = Code.
inline bool yHas(SDL_Octet Octet, xQ2931CodePoint Mask, xQ2931CodePoint Code) {
  return (Octet & yCode(Mask)) == yCode(Code);
}
// True when bit 8 of the octet, the extension bit, is 1.
inline bool yExt(SDL_Octet Octet) { return (Octet & yCode(xQ2931CodePoint::cextbit)) != 0; }
// The position of the octet among the identifiers (compared whole), or -1.
inline SDL_Integer yIdentifierOf(SDL_Octet Octet,
                                 std::initializer_list<xQ2931CodePoint> Identifiers) {
  SDL_Integer K = 0;
  for (xQ2931CodePoint Cp : Identifiers) {
    if (yCode(Cp) == Octet) return K;
    ++K;
  }
  return -1;
}

// ---------------------------------------------------------------------------
// Headers. The element header moves Index and sets Len as ieHeaderDecode
// does and gives its result (IEHeaderDecodeResult).

struct xQ2931MessageHeader {
  z_IntQ2931ss_1_msgerrordescr ErrorDescr;
  z_IntQ2931ss_0_msgactionindicator MsgAI;
  z_AppQ2931ss_00_messagetype MsgType;
  z_AppQ2931ss_01_callreference CallReference;
};
xQ2931MessageHeader xQ2931DecodeHeader(const xOctetView &Data);
z_Q2931ssTypes_0042N151L_ieheaderdecoderesult xQ2931DecodeIEHeader(
    const xOctetView &Data, SDL_Integer &Index, z_IntQ2931ss_4_ieerrorstruct &Ies,
    SDL_Integer &Len);

// ---------------------------------------------------------------------------
// Element decoders: the contents at index I of Data with the announced
// Length; Par is cleared first and holds the value on true. Every read past
// the element's end makes the verdict false.

typedef bool (*xQ2931ElementDecoder)(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                                     void *Par);
// The decoder of each dispatch row but the last, in the table's order.
extern const xQ2931ElementDecoder xQ2931ElementDecoders[xdDispatchRowCount - 1];

bool xQ2931DecodeAAL(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                     z_AppQ2931ss_0B_atmadaptionlayerparameters &Par);
bool xQ2931DecodeATD(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                     z_AppQ2931ss_0C_atmtrafficdescriptor &Par);
bool xQ2931DecodeBBC(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                     z_AppQ2931ss_0I_broadbandbearercapability &Par);
bool xQ2931DecodeBHLI(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                      z_AppQ2931ss_0K_broadbandhighlayerinformation &Par);
bool xQ2931DecodeBLLI(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                      z_AppQ2931ss_0W_broadbandlowlayerinformation &Par);
bool xQ2931DecodeSendingComplete(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                                 z_AppQ2931ss_2H_broadbandsendingcomplete &Par);
bool xQ2931DecodeCallState(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                           z_AppQ2931ss_0Y_callstate &Par);
bool xQ2931DecodeCalledNumber(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                              z_AppQ2931ss_12_calledpartynumber &Par);
bool xQ2931DecodeCalledSubaddress(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                                  z_AppQ2931ss_14_calledpartysubaddress &Par);
bool xQ2931DecodeCallingNumber(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                               z_AppQ2931ss_18_callingpartynumber &Par);
bool xQ2931DecodeCallingSubaddress(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                                   z_AppQ2931ss_19_callingpartysubaddress &Par);
bool xQ2931DecodeCause(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                       z_AppQ2931ss_1A_cause &Par);
bool xQ2931DecodeConnectionId(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                              z_AppQ2931ss_1E_connectionidentifier &Par);
bool xQ2931DecodeEndpointReference(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                                   z_AppQ2931ss_1F_endpointreference &Par);
bool xQ2931DecodeEndpointState(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                               z_AppQ2931ss_1G_endpointstate &Par);
bool xQ2931DecodeTransitDelay(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                              z_AppQ2931ss_1H_endtoendtransitdelay &Par);
bool xQ2931DecodeNotification(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                              z_AppQ2931ss_2Q_notificationindicator &Par);
bool xQ2931DecodeOAM(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                     z_AppQ2931ss_1M_oamtrafficdescriptor &Par);
bool xQ2931DecodeQoS(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                     z_AppQ2931ss_2R_qualityofserviceparameter &Par);
bool xQ2931DecodeRestart(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                         z_AppQ2931ss_1N_restartindicator &Par);
bool xQ2931DecodeTransitNetwork(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                                z_AppQ2931ss_1Q_transitnetworkselection &Par);
bool xQ2931DecodeRepeatIndicator(const xOctetView &Data, SDL_Integer I, SDL_Integer Length);
bool xQ2931DecodeShift(const xOctetView &Data, SDL_Integer I, SDL_Integer Length);
bool xQ2931DecodeFacility(const xOctetView &Data, SDL_Integer I, SDL_Integer Length,
                          z_AppQ2931ss_2T_gfpdata &Par);

// ---------------------------------------------------------------------------
// What the loop stores for an element, by its dispatch row: the value and
// the error record of an element that may occur once, or the next entries
// of a list and of its error list; whether a later occurrence of a
// repeatable element is dropped (LastIEId: the identifier the loop handled
// before it).

SDL_Boolean &xdValuePresent(const xdDispatchRow &Row, z_AppQ2931ss_1V_q2931ssmessage &Msg);
SDL_Boolean &xdErrorPresent(const xdDispatchRow &Row, z_IntQ2931ss_6_msgerror &Msge);
void xdStoreValue(const xdDispatchRow &Row, z_AppQ2931ss_1V_q2931ssmessage &Msg, const void *Value);
void xdStoreError(const xdDispatchRow &Row, z_IntQ2931ss_6_msgerror &Msge,
                  const z_IntQ2931ss_4_ieerrorstruct &Ies);
// L := MkString(V) (Start) or L // MkString(V) in the message.
void xdListValue(const xdDispatchRow &Row, z_AppQ2931ss_1V_q2931ssmessage &Msg, const void *Value,
                 bool Start);
// ES := MkString(ies) or ES // MkString(ies) in the error record.
void xdListError(const xdDispatchRow &Row, z_IntQ2931ss_6_msgerror &Msge,
                 const z_IntQ2931ss_4_ieerrorstruct &Ies, bool Start);
bool xdDropped(const xdDispatchRow &Row, const z_IntQ2931ss_6_msgerror &Msge, xdRepetitionTest Test,
               SDL_Octet LastIEId);

// ---------------------------------------------------------------------------
// The whole message into the two records (which must hold valid values:
// their old contents are released), as Q2931ssDecode leaves them.

void xQ2931DecodeMessage(const xOctetView &Data, z_IntQ2931ss_6_msgerror &Msge,
                         z_AppQ2931ss_1V_q2931ssmessage &Msg);

// Releases what Value owns and gives it its sort's default.
void yClearValue(xSortIdNode Sort, void *Value);
