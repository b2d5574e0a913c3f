// The Q.2931 octet coding of a message record, as plain functions: the
// header, then one writer per information element in the coder's fixed
// element order, each appending to a byte vector with the code points of a
// code set. No frame, no monitor: this is the coding itself, tested on its
// own against every octet example, and the reference that the SDL encoder
// procedure (q2931ssencode.h) is checked against. The procedure keeps the
// symbol structure that the monitor shows; the octet arithmetic both share
// is here (xQ2931Hi, xQ2931Lo, the problem texts, the code tables of
// q2931codes.h).
#pragma once

#include <string>
#include <vector>

#include "q2931/packages/q2931codes.h"
#include "q2931/types/appq2931ss.h"

// The texts the coding reports when it replaces a value that Q.2931 does not
// allow, in the kernel's literal form (a marker 'L', then the text).
enum class xQ2931Problem : int {
  AAL1Multiplier,
  AAL1SDTBSize,
  BLLILayer2WindowSize,
  BLLILayer3WindowSize,
  CalledPartyNumberE164,
  CallingPartyNumberE164,
  CalledPartySubaddressLength,
  CallingPartySubaddressLength,
  VCIBelow32,
};
extern const char *const xQ2931ProblemText[9];

// The coding of one message: the octets, the problem texts in the order in
// which they arose (without the marker), and whether the coding finished
// (false when a field held a value outside its sort: the coding stops
// there, as the procedure's decision error does).
struct xQ2931Coding {
  const xQ2931CodeSet *Codes = &yCodes_z_Q2931ssTypes_0042N;
  std::vector<SDL_Octet> Octets;
  std::vector<std::string> Problems;
  bool Complete = true;
};

// The octets of a value, as the SDL operators give them: an octet takes the
// low eight bits of its integer; / truncates toward zero and rem keeps the
// sign of the dividend, as C++'s / and %.
constexpr SDL_Octet xQ2931Octet(SDL_Integer V) { return static_cast<SDL_Octet>(V); }
constexpr SDL_Octet xQ2931Hi(SDL_Integer V) { return static_cast<SDL_Octet>((V / 256) % 256); }
constexpr SDL_Octet xQ2931Lo(SDL_Integer V) { return static_cast<SDL_Octet>(V % 256); }

// The whole message: header, the present elements, the message length.
void xQ2931EncodeMessage(xQ2931Coding &C, const z_AppQ2931ss_1V_q2931ssmessage &Msg);
std::vector<SDL_Octet> xQ2931OctetsOf(const z_AppQ2931ss_1V_q2931ssmessage &Msg);

// The nine header octets (length 0).
void xQ2931EncodeHeader(xQ2931Coding &C, const z_AppQ2931ss_1V_q2931ssmessage &Msg);

// One element each (header, contents, length), whatever its presence flag;
// the list elements write one element per item.
void xQ2931EncodeAAL(xQ2931Coding &C, const z_AppQ2931ss_0B_atmadaptionlayerparameters &V);
void xQ2931EncodeATD(xQ2931Coding &C, const z_AppQ2931ss_0C_atmtrafficdescriptor &V);
void xQ2931EncodeBBC(xQ2931Coding &C, const z_AppQ2931ss_0I_broadbandbearercapability &V);
void xQ2931EncodeBHLI(xQ2931Coding &C, const z_AppQ2931ss_0K_broadbandhighlayerinformation &V);
void xQ2931EncodeBLLI(xQ2931Coding &C, const z_AppQ2931ss_0W_broadbandlowlayerinformation &V);
void xQ2931EncodeCallState(xQ2931Coding &C, z_AppQ2931ss_0Y_callstate V);
void xQ2931EncodeCalledNumber(xQ2931Coding &C, const z_AppQ2931ss_12_calledpartynumber &V);
void xQ2931EncodeCalledSubaddress(xQ2931Coding &C, const z_AppQ2931ss_14_calledpartysubaddress &V);
void xQ2931EncodeCallingNumber(xQ2931Coding &C, const z_AppQ2931ss_18_callingpartynumber &V);
void xQ2931EncodeCallingSubaddress(xQ2931Coding &C,
                                   const z_AppQ2931ss_19_callingpartysubaddress &V);
void xQ2931EncodeCause(xQ2931Coding &C, const z_AppQ2931ss_1A_cause &V);
void xQ2931EncodeConnectionId(xQ2931Coding &C, const z_AppQ2931ss_1E_connectionidentifier &V);
void xQ2931EncodeTransitDelay(xQ2931Coding &C, const z_AppQ2931ss_1H_endtoendtransitdelay &V);
void xQ2931EncodeQoS(xQ2931Coding &C);
void xQ2931EncodeRestart(xQ2931Coding &C, z_AppQ2931ss_1N_restartindicator V);
void xQ2931EncodeSendingComplete(xQ2931Coding &C);
void xQ2931EncodeTransitNetwork(xQ2931Coding &C, const z_AppQ2931ss_1Q_transitnetworkselection &V);
void xQ2931EncodeFacility(xQ2931Coding &C, const z_AppQ2931ss_2T_gfpdata &V);
void xQ2931EncodeNotification(xQ2931Coding &C, const z_AppQ2931ss_2Q_notificationindicator &V);
void xQ2931EncodeOAM(xQ2931Coding &C, const z_AppQ2931ss_1M_oamtrafficdescriptor &V);
void xQ2931EncodeEndpointReference(xQ2931Coding &C, const z_AppQ2931ss_1F_endpointreference &V,
                                   z_AppQ2931ss_00_messagetype MsgType);
void xQ2931EncodeEndpointState(xQ2931Coding &C, z_AppQ2931ss_1G_endpointstate V);
