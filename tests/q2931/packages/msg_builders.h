// Message records for the coder's tests: a record that releases what it
// owns, builders of the elements, a family of records that between them
// take every path of the coder, and the octets of the plain coding.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "q2931/packages/q2931octets.h"
#include "tests/q2931/packages/pkg_fixture.h"

using Msg = z_AppQ2931ss_1V_q2931ssmessage;
using Ies = z_AppQ2931ss_1U_informationelements;

// A message record that owns its parts and releases them at the end.
struct Message {
  Msg M;
  Message() {
    // Zeroed before the defaults are set, so that no pointer or flag starts with a stray value
    // whichever fields the defaults leave alone.
    std::memset(static_cast<void *>(&M), 0, sizeof M);
    yDef_z_AppQ2931ss_1V_q2931ssmessage(&M);
  }
  explicit Message(z_AppQ2931ss_00_messagetype Type) : Message() { M.msgType = Type; }
  // Strings that the builders store in M are released here, so a test must not free them itself.
  ~Message() { yFree_z_AppQ2931ss_1V_q2931ssmessage(&M); }
  // A memberwise copy would share the strings, and both destructors would release them.
  Message(const Message &) = delete;
  Message &operator=(const Message &) = delete;
  Ies &E() { return M.ies; }
};

inline std::vector<int> Bytes(std::initializer_list<int> B) { return std::vector<int>(B); }
// The parentheses matter: braces would make a vector of the two numbers instead of Count copies.
inline std::vector<int> Repeat(int Octet, int Count) { return std::vector<int>(Count, Octet); }
inline std::vector<int> Join(std::vector<int> A, const std::vector<int> &B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

// The nine header octets of a message of the given type code and call
// reference octets, followed by Body, with the message length filled in.
inline std::vector<int> WithHeader(int TypeCode, const std::vector<int> &Body,
                                   std::vector<int> CallRef = {0, 0, 0}) {
  // CallRef is indexed without a check and needs three elements. The length counts Body alone, not
  // these nine octets: a body of 300 gives 1 and 44.
  std::vector<int> H = {0x09,
                        0x03,
                        CallRef[0],
                        CallRef[1],
                        CallRef[2],
                        TypeCode,
                        0x82,
                        static_cast<int>(Body.size() / 256),
                        static_cast<int>(Body.size() % 256)};
  return Join(H, Body);
}

// ---------------------------------------------------------------------------
// Element builders. Octet strings and texts are held by the record.

inline void SetAAL(Msg &M, SDL_Integer Tag) {
  M.ies.aTMAdaptionLayerParametersPresent = SDL_True;
  // The old value is released while Present still names the alternative it holds. Zeroing then
  // drops the stale pointers and turns all options off, and the tag is written last because the
  // zeroing would erase it.
  yFree_z_AppQ2931ss_0B_atmadaptionlayerparameters(&M.ies.aTMAdaptionLayerParameters);
  std::memset(static_cast<void *>(&M.ies.aTMAdaptionLayerParameters), 0,
              sizeof M.ies.aTMAdaptionLayerParameters);
  M.ies.aTMAdaptionLayerParameters.Present = Tag;
}
inline z_AppQ2931ss_06_aaltype1parametervalues &SetAAL1(Msg &M, SDL_Integer Subtype,
                                                        SDL_Integer Rate) {
  SetAAL(M, z_AppQ2931ss_1Y1_aaltype1parametervalues);
  // The reference points into the record's union. Callers set the optional sub-fields through it,
  // and it is stale after the next SetAAL.
  auto &A = M.ies.aTMAdaptionLayerParameters.U.aALType1ParameterValues;
  A.aAL1Subtype = Subtype;
  A.cBRRate = Rate;
  return A;
}
inline void SetAALUser(Msg &M, const std::vector<int> &Octs) {
  SetAAL(M, z_AppQ2931ss_1Y5_aaltypeuserdefinedparametervalues);
  // Stored after SetAAL, which would otherwise wipe the new string without releasing it.
  M.ies.aTMAdaptionLayerParameters.U.aALTypeUserDefinedParameterValues = Octets(Octs, true);
}
inline z_AppQ2931ss_0C_atmtrafficdescriptor &SetATD(Msg &M, int Fwd01, int Bwd01) {
  M.ies.aTMTrafficDescriptorPresent = SDL_True;
  // This replaces the whole descriptor, so optional CLP 0 rates must be set afterwards through the
  // returned reference. Rates are not limited here; the coding keeps 24 bits, so 16777216 comes
  // out as 00 00 00.
  M.ies.aTMTrafficDescriptor = yMake_z_AppQ2931ss_0C_atmtrafficdescriptor(Fwd01, Bwd01);
  return M.ies.aTMTrafficDescriptor;
}
inline z_AppQ2931ss_0I_broadbandbearercapability &SetBBC(Msg &M, SDL_Integer Class,
                                                         SDL_Integer Clipping, SDL_Integer Plane) {
  M.ies.broadbandBearerCapabilityPresent = SDL_True;
  M.ies.broadbandBearerCapability =
      yMake_z_AppQ2931ss_0I_broadbandbearercapability(Class, Clipping, Plane);
  return M.ies.broadbandBearerCapability;
}
inline void SetBHLI(Msg &M, SDL_Integer Type, const std::vector<int> *Info) {
  M.ies.broadbandHighLayerInformationPresent = SDL_True;
  auto &B = M.ies.broadbandHighLayerInformation;
  B.highLayerInformationType = Type;
  // A null Info leaves the information field as it was, while an empty vector makes it present
  // with no octets. Both are coded as the type octet alone.
  if (Info != nullptr) {
    xFreeValue_SDL_Bit_String(&B.highLayerInformation);
    B.highLayerInformation = Octets(*Info, true);
    B.highLayerInformationPresent = SDL_True;
  }
}

// A low layer information item: layer 2 and layer 3 absent.
inline z_AppQ2931ss_0W_broadbandlowlayerinformation BLLI() {
  // The caller owns the item and should pass it to AddBLLI, which also releases it.
  z_AppQ2931ss_0W_broadbandlowlayerinformation B;
  std::memset(static_cast<void *>(&B), 0, sizeof B);
  yDef_z_AppQ2931ss_0W_broadbandlowlayerinformation(&B);
  return B;
}
inline z_AppQ2931ss_0N_standardizeduil2p &L2Std(z_AppQ2931ss_0W_broadbandlowlayerinformation &B,
                                                SDL_Integer Protocol) {
  B.userInformationLayer2ProtocolPresent = SDL_True;
  B.userInformationLayer2Protocol.Present = z_AppQ2931ss_1Z0_standardizeduil2p;
  auto &S = B.userInformationLayer2Protocol.U.standardizedUIL2P;
  // Zeroing turns mode and window size off, so callers set only the options they want.
  std::memset(static_cast<void *>(&S), 0, sizeof S);
  S.uIL2ProtocolId = Protocol;
  return S;
}
inline void L2User(z_AppQ2931ss_0W_broadbandlowlayerinformation &B, const int *Value) {
  B.userInformationLayer2ProtocolPresent = SDL_True;
  B.userInformationLayer2Protocol.Present = z_AppQ2931ss_1Z1_userspecifieduil2p;
  auto &U = B.userInformationLayer2Protocol.U.userSpecifiedUIL2P;
  // Null means that the alternative is chosen but carries no value, which is coded differently
  // from the value 0.
  U.valuePresent = Value != nullptr;
  U.value = Value != nullptr ? *Value : 0;
}
inline z_AppQ2931ss_0T_standardizeduil3p &L3Std(z_AppQ2931ss_0W_broadbandlowlayerinformation &B,
                                                SDL_Integer Protocol) {
  B.userInformationLayer3ProtocolPresent = SDL_True;
  // A standardized layer 3 can own an octet string, so the old value is released before it is
  // zeroed. The tag follows the zeroing for the same reason as in SetAAL.
  yFree_z_AppQ2931ss_0V_userinformationlayer3protocol(&B.userInformationLayer3Protocol);
  std::memset(static_cast<void *>(&B.userInformationLayer3Protocol), 0,
              sizeof B.userInformationLayer3Protocol);
  B.userInformationLayer3Protocol.Present = z_AppQ2931ss_200_standardizeduil3p;
  auto &S = B.userInformationLayer3Protocol.U.standardizedUIL3P;
  S.uIL3ProtocolId = Protocol;
  return S;
}
inline void L3User(z_AppQ2931ss_0W_broadbandlowlayerinformation &B, const int *Value) {
  B.userInformationLayer3ProtocolPresent = SDL_True;
  yFree_z_AppQ2931ss_0V_userinformationlayer3protocol(&B.userInformationLayer3Protocol);
  std::memset(static_cast<void *>(&B.userInformationLayer3Protocol), 0,
              sizeof B.userInformationLayer3Protocol);
  B.userInformationLayer3Protocol.Present = z_AppQ2931ss_201_userspecifieduil3p;
  auto &U = B.userInformationLayer3Protocol.U.userSpecifiedUIL3P;
  U.valuePresent = Value != nullptr;
  U.value = Value != nullptr ? *Value : 0;
}
// Appends a copy of the item to the record's list and releases the item.
inline void AddBLLI(Msg &M, z_AppQ2931ss_0W_broadbandlowlayerinformation &B) {
  M.ies.broadbandLowLayerInformationsPresent = SDL_True;
  yAppend_z_AppQ2931ss_0X_broadbandlowlayerinformations(
      &M.ies.broadbandLowLayerInformations,
      yMkString_z_AppQ2931ss_0X_broadbandlowlayerinformations(B));
  yFree_z_AppQ2931ss_0W_broadbandlowlayerinformation(&B);
}

inline void SetCallState(Msg &M, SDL_Integer S) {
  M.ies.callStatePresent = SDL_True;
  M.ies.callState = S;
}
inline z_AppQ2931ss_11_partynumbercontents Digits(const char *D) {
  z_AppQ2931ss_11_partynumbercontents C{};
  C.Present = z_AppQ2931ss_210_numberdigits;
  C.U.numberDigits = Text(D, 'V');
  return C;
}
inline z_AppQ2931ss_11_partynumbercontents NSAP(const std::vector<int> &Octs) {
  z_AppQ2931ss_11_partynumbercontents C{};
  C.Present = z_AppQ2931ss_211_nsapaddressoctets;
  C.U.nSAPAddressOctets = Octets(Octs, true);
  return C;
}
inline void SetCalled(Msg &M, SDL_Integer Type, SDL_Integer Plan,
                      const z_AppQ2931ss_11_partynumbercontents &Contents) {
  M.ies.calledPartyNumberPresent = SDL_True;
  auto &N = M.ies.calledPartyNumber;
  yFree_z_AppQ2931ss_12_calledpartynumber(&N);
  N.typeOfNumber = Type;
  N.numberingPlanIdentification = Plan;
  // The contents pass to the record and are not released here, so one contents value must not be
  // given to two elements.
  N.contents = Contents;
}
inline void SetCalling(Msg &M, SDL_Integer Type, SDL_Integer Plan,
                       const z_AppQ2931ss_11_partynumbercontents &Contents, const int *Presentation,
                       int Screening = 0) {
  M.ies.callingPartyNumberPresent = SDL_True;
  auto &N = M.ies.callingPartyNumber;
  yFree_z_AppQ2931ss_18_callingpartynumber(&N);
  N.typeOfNumber = Type;
  N.numberingPlanIdentification = Plan;
  N.contents = Contents;
  N.presentationScreeningPresent = Presentation != nullptr;
  // Screening counts only when Presentation is given, since the two share one field.
  if (Presentation != nullptr)
    N.presentationScreening = yMake_z_AppQ2931ss_17_presentationscreening(*Presentation, Screening);
}
// Either subaddress element (they have the same fields).
template <class Subaddress>
void SetSubaddress(Subaddress &S, SDL_Boolean &Present, SDL_Integer Type, bool Odd,
                   const std::vector<int> &Info) {
  // The presence flag lies beside the subaddress in the record, not inside it, and so comes as its
  // own argument. Info of any length is stored, which lets a test exceed the limit of 20.
  Present = SDL_True;
  xFreeValue_SDL_Bit_String(&S.subAddressInformation);
  S.typeOfSubAddress = Type;
  S.oddEvenIndicator = Odd ? SDL_True : SDL_False;
  S.subAddressInformation = Octets(Info, true);
}
inline void SetCalledSub(Msg &M, SDL_Integer Type, bool Odd, const std::vector<int> &Info) {
  SetSubaddress(M.ies.calledPartySubaddress, M.ies.calledPartySubaddressPresent, Type, Odd, Info);
}
inline void SetCallingSub(Msg &M, SDL_Integer Type, bool Odd, const std::vector<int> &Info) {
  SetSubaddress(M.ies.callingPartySubaddress, M.ies.callingPartySubaddressPresent, Type, Odd, Info);
}
inline void AddCause(Msg &M, int Location, int Value,
                     const std::vector<int> *Diagnostics = nullptr) {
  M.ies.causesPresent = SDL_True;
  // Location and value are stored unchecked. Location 2 with value 16 is coded 82 90; value 200
  // comes out as C8, as its high bit is already set.
  z_AppQ2931ss_1A_cause C = Diagnostics != nullptr ? CauseWith(Location, Value, *Diagnostics)
                                                   : yMake_z_AppQ2931ss_1A_cause(Location, Value);
  yAppend_z_AppQ2931ss_1B_causes(&M.ies.causes, yMkString_z_AppQ2931ss_1B_causes(C));
  // C is released after the append, so the list relies on its own copy. AddTNS and AddFacility
  // follow the same pattern, and repeated calls add entries in call order.
  yFree_z_AppQ2931ss_1A_cause(&C);
}
inline void SetConnection(Msg &M, SDL_Integer Assoc, SDL_Integer Choice, int VPCI, int VCI) {
  M.ies.connectionIdentifierPresent = SDL_True;
  M.ies.connectionIdentifier = yMake_z_AppQ2931ss_1E_connectionidentifier(Assoc, Choice, VPCI, VCI);
}
inline void SetDelay(Msg &M, int Cumulative, const int *Maximum) {
  M.ies.endToEndTransitDelayPresent = SDL_True;
  M.ies.endToEndTransitDelay = yMake_z_AppQ2931ss_1H_endtoendtransitdelay(Cumulative);
  // Set after the assignment above, which replaces the whole element and would undo it.
  M.ies.endToEndTransitDelay.maximumEndToEndTransitDelayPresent = Maximum != nullptr;
  if (Maximum != nullptr) M.ies.endToEndTransitDelay.maximumEndToEndTransitDelay = *Maximum;
}
inline void SetRestart(Msg &M, SDL_Integer R) {
  M.ies.restartIndicatorPresent = SDL_True;
  M.ies.restartIndicator = R;
}
inline void AddTNS(Msg &M, SDL_Integer Type, SDL_Integer Plan, const char *Id) {
  M.ies.transitNetworkSelectionsPresent = SDL_True;
  z_AppQ2931ss_1Q_transitnetworkselection T{Type, Plan, Text(Id, 'V')};
  yAppend_z_AppQ2931ss_1R_transitnetworkselections(
      &M.ies.transitNetworkSelections, yMkString_z_AppQ2931ss_1R_transitnetworkselections(T));
  yFree_z_AppQ2931ss_1Q_transitnetworkselection(&T);
}
inline void AddFacility(Msg &M, const std::vector<int> &Apdu) {
  M.ies.facilitiesPresent = SDL_True;
  SDL_Octet_String O = Octets(Apdu, true);
  yAppend_z_AppQ2931ss_1S_facilities(&M.ies.facilities, yMkString_z_AppQ2931ss_1S_facilities(O));
  xFreeValue_SDL_Bit_String(&O);
}
inline void SetNotification(Msg &M, const std::vector<int> &Octs) {
  M.ies.notificationIndicatorPresent = SDL_True;
  xFreeValue_SDL_Bit_String(&M.ies.notificationIndicator);
  M.ies.notificationIndicator = Octets(Octs, true);
}
inline void SetOAM(Msg &M, int Shaping, int Compliance, int Fault, int Fwd, int Bwd) {
  M.ies.oAMTrafficDescriptorPresent = SDL_True;
  // All five arguments are integers passed by position, so a swapped pair compiles silently and
  // changes the octets.
  M.ies.oAMTrafficDescriptor =
      yMake_z_AppQ2931ss_1M_oamtrafficdescriptor(Shaping, Compliance, Fault, Fwd, Bwd);
}
inline void SetER(Msg &M, bool Flag, int Value) {
  M.ies.endpointReferencePresent = SDL_True;
  // The value is stored whole and cut to 15 bits by the coding: false with 0x8123 gives 00 01 23,
  // and true with 5 gives 00 80 05.
  M.ies.endpointReference = yMake_z_AppQ2931ss_1F_endpointreference(Flag, Value);
}
inline void SetES(Msg &M, SDL_Integer S) {
  M.ies.endpointStatePresent = SDL_True;
  M.ies.endpointState = S;
}

// ---------------------------------------------------------------------------
// The plain coding of a record: its octets and problem texts.

struct PlainCoding {
  std::vector<int> Octets;
  std::vector<std::string> Problems;
  bool Complete;
};
inline PlainCoding CodePlain(const Msg &M) {
  xQ2931Coding C;
  xQ2931EncodeMessage(C, M);
  // The octets are copied as ints, header included, so they compare directly with what WithHeader
  // returns. The braces fill the fields by position.
  return PlainCoding{std::vector<int>(C.Octets.begin(), C.Octets.end()), C.Problems, C.Complete};
}

// Record K of a family that between them pass every symbol of the coder:
// every element present, each enumerated field at literal K modulo its
// count (shifted per field), optional parts present by bits of K, values
// near their limits for some K. When WithMaximumDelay, every transit delay
// carries a maximum delay.
void FillVariant(Msg &M, unsigned K, bool WithMaximumDelay);
// K runs from 0 to 255, so octets made from K % 256 differ in each variant.
constexpr unsigned VariantCount = 256;
