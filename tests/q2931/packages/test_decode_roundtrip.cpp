// The round trip: every record of the encoder's tests (its octet examples
// and its family of records) is encoded, decoded by the procedure and by
// the plain decoding, and must give back the record it was, but for the
// named differences below. Each difference is computed from the sent
// record as its own rule, with the octets the encoder writes for it; every
// one of them must be met by some record, so that the list stays true.
#include <cstring>
#include <map>

#include "kernel/layer/sortfamily.h"
#include "tests/q2931/packages/encoder_fixture.h"
#include "tests/q2931/packages/test_decode.h"

namespace {

using enum xQ2931Field;
using Ie = z_IntQ2931ss_4_ieerrorstruct;
using Item2 = z_AppQ2931ss_0P_userinformationlayer2protocol;
using Item3 = z_AppQ2931ss_0V_userinformationlayer3protocol;
using Low = z_AppQ2931ss_0W_broadbandlowlayerinformation;

// The differences between a record and its decoding after its encoding.
struct Difference {
  // The key of the difference. Note looks it up with strcmp and Met counts under it, so a string
  // passed to Note has to match this one letter for letter.
  const char *Name;
  // Explanation for the reader of a failing run. It is printed only when the difference was met by
  // no record.
  const char *What;
};
// The table and the Note calls in Expectation check one another. A name noted but not listed here
// fails at once, and a name listed here but not noted by any record fails at the end of the main
// test. Adding or renaming a difference therefore means changing both places.
const Difference Differences[] = {
    // Both sides on purpose.
    {"flags from the receiving side",
     "the call reference and endpoint reference flags are read as the receiver sees them: the "
     "sent flag inverted"},
    {"empty list", "a list that is present but empty writes no element: it reads as absent"},
    {"empty element",
     "a BLLI item with neither layer and an empty notification indicator are written as elements "
     "of no contents, which are passed over: neither value nor error entry"},
    {"plain parameters", "the plain parameters are never written"},
    // What the encoder writes of values outside the fields (it reports most).
    {"call reference of 2^23", "the call reference value is written in 23 bits"},
    {"endpoint reference of 2^15", "the endpoint reference value is written in 15 bits"},
    {"AAL 1 multiplier",
     "the multiplier is written modulo 2^16 (n x 64 kbit/s, raised to 2) or "
     "modulo 8 (n x 8 kbit/s, raised to 1)"},
    {"AAL 1 multiplier without n x rate",
     "the multiplier is written only with the n x 64 and n x 8 kbit/s rates"},
    {"AAL 1 SDTB size", "the SDTB size is written modulo 2^16, raised to 1"},
    {"AAL 1 PFC method", "the partially filled cells method is written modulo 48, raised to 1"},
    {"AAL sizes", "the CPCS-SDU sizes are written modulo 2^16, the MID range values modulo 1024"},
    {"ATD rates", "the cell rates are written modulo 2^24"},
    {"BBC options",
     "traffic type and timing requirements are written only for bearer class X "
     "with both"},
    {"BHLI without information",
     "high layer information written without its information reads "
     "as present and empty"},
    {"BLLI layer 2 options",
     "the layer 2 mode and window size are written only for an HDLC protocol with a mode"},
    {"BLLI window sizes", "the window sizes are written modulo 128, raised to 1"},
    {"BLLI user-specified values", "the user-specified layer 2 and 3 values are written in 7 bits"},
    {"BLLI additional layer 3 information",
     "additional layer 3 information is written only for ISO/IEC TR 9577"},
    {"private numbering plan",
     "the private numbering plan's code 0x21 sets bit 6 of the type of number: the number reads "
     "as E.164 with that type"},
    {"subaddress over 20 octets", "subaddress information over 20 octets is not written"},
    {"cause location", "the cause location is written whole, read in 4 bits"},
    {"cause value", "the cause value is written modulo 128"},
    {"cause without diagnostics", "diagnostics present but empty read as absent"},
    {"VCI below 32", "a VCI below 32 is written as 32, any VCI modulo 2^16"},
    {"VPCI modulo", "the VPCI is written modulo 2^16"},
    {"transit delays", "the transit delays are written modulo 2^16"},
    // What the decoder refuses or reads otherwise.
    {"AAL 1 n x 8 multiplier refused",
     "a negative n x 8 multiplier is written as a value above 7, which the decoder refuses"},
    {"AAL 1 PFC method refused",
     "the decoder takes a partially filled cells method of 1 to 7, the encoder writes 1 to 47"},
    {"AAL user-defined refused",
     "the decoder takes user-defined AAL parameters of four octets, the encoder writes any"},
    {"ATD CLP=0 above CLP=0+1 refused",
     "the decoder refuses a CLP=0 peak cell rate above the CLP=0+1 one, the encoder writes it"},
    {"BHLI over 6 octets refused",
     "the decoder takes at most six octets of high layer information, the encoder writes any"},
    {"BLLI layer 3 options by position",
     "the decoder reads the layer 3 options by position (mode, packet size, window): one written "
     "without those before it is read as an earlier one, or refused"},
    {"BLLI ISO/IEC 8473 and T.70 options refused",
     "the decoder refuses options of ISO/IEC 8473 and T.70, the encoder writes them"},
    {"BLLI TR 9577 as user-specified",
     "ISO/IEC TR 9577 has the user-specified layer 3 code: it reads as user-specified, with the "
     "value of a single option, refused with more octets"},
    {"NSAP octets as digits",
     "NSAP address octets under the unknown and E.164 plans read as digits: NUL octets add none, "
     "an octet with bit 8 set is refused"},
    {"VPCI below 32 refused", "the decoder refuses a VPCI below 32, the encoder writes any"},
    {"notification over 2 octets refused",
     "the decoder takes a notification indicator of at most two octets, the encoder writes any"},
};

const xQ2931CodeSet &Codes() { return yCodes_z_Q2931ssTypes_0042N; }
// Negative when no literal of the field has this code. Layer3 and Number test for that and treat
// the element as refused.
SDL_Integer LiteralOf(xQ2931Field F, int Code) {
  return xQ2931LiteralOfCode(Codes(), F, static_cast<SDL_Octet>(Code));
}
int CodeOf(xQ2931Field F, SDL_Integer Literal) { return xQ2931CodeOfLiteral(Codes(), F, Literal); }
// What the encoder writes for a value: its octet.
int OctetOf(SDL_Integer V) { return xQ2931Octet(V); }

// Rebuilds list L from the items Keep leaves (as Keep left them).
template <class List, class Item, class Keeping>
void Filter(List &L, List (*Mk)(Item), List *(*Append)(List *, List), List *(*Def)(List *),
            void (*Free)(void *), Keeping Keep) {
  // The new list is built in full before L is freed, because the loop still walks L's nodes. At
  // the end L takes over R by plain assignment, so R must not be freed as well.
  List R;
  Def(&R);
  // Keep runs once per item, in list order, and may rewrite the item before it is copied. It may
  // also have side effects: LowLayers and Causes append their error entries from inside it, so
  // those come out in the order of the sent items.
  for (auto *N = L.First; N != nullptr; N = N->Suc)
    if (Keep(N->Data)) Append(&R, Mk(N->Data));
  Free(&L);
  L = R;
}
// Stem is pasted into the names of the four list helpers, and the item type is deduced from
// yMkString. The preprocessor splits arguments at commas outside round brackets, so a lambda
// passed as Keep must not contain one, for example in a capture list or a braced initialiser.
#define YFILTER(Stem, L, Keep) \
  Filter<Stem>(L, yMkString_##Stem, yAppend_##Stem, yDef_##Stem, yFree_##Stem, Keep)

// Fills one error entry and marks it present. An accepted element gets an entry too, with the "no
// error" code, so a present entry alone does not mean a fault.
void Entry(Ie &ED, SDL_Boolean &Present, bool Accepted,
           SDL_Integer AI = z_IntQ2931ss_26_ieainotsignificant) {
  ED = {AI, Accepted ? z_IntQ2931ss_30_noieerror : z_IntQ2931ss_31_iecontenterror};
  Present = SDL_True;
}
// Appends an entry for accepted and refused items alike, so the error list can be longer than the
// value list. Of three items with the second refused, two values remain but three entries, the
// middle one a content error.
void ListEntry(z_IntQ2931ss_5_ieerrorstructs &EDs, SDL_Boolean &Present, bool Accepted) {
  Ie ED;
  Entry(ED, Present, Accepted);
  yAppend_z_IntQ2931ss_5_ieerrorstructs(&EDs, yMkString_z_IntQ2931ss_5_ieerrorstructs(ED));
}

// The record and error record the decoder must give for the encoding of
// the sent record, and the differences met on the way.
class Expectation {
 public:
  // E starts as the sent message and is edited in place by the steps below, which fill Err along
  // the way. Met belongs to the caller and gathers counts across many expectations.
  Expectation(const Msg &Sent, std::map<std::string, int> &Met) : Met(Met) {
    // Later steps free and replace strings and lists inside E.M, so it has to own its storage and
    // not share that of Sent.
    xAssValue(&ySrtR_z_AppQ2931ss_1V_q2931ssmessage, &E.M, &Sent, 0);
    yDef_z_IntQ2931ss_6_msgerror(&Err);
    Err.msgAI = z_IntQ2931ss_04_msgainotsignificant;
    Header();
    Singles();
    LowLayers();
    Numbers();
    Causes();
    Others();
  }
  ~Expectation() { yFree_z_IntQ2931ss_6_msgerror(&Err); }
  Message E;
  z_IntQ2931ss_6_msgerror Err;

 private:
  std::map<std::string, int> &Met;
  Ies &I() { return E.M.ies; }

  // Counts one meeting of a named difference. A name missing from the table is reported as a test
  // failure instead of being counted, which catches misspelt names.
  void Note(const char *Name) {
    for (const Difference &D : Differences)
      if (std::strcmp(D.Name, Name) == 0) {
        ++Met[Name];
        return;
      }
    ADD_FAILURE() << "unnamed difference " << Name;
  }
  // Value V becomes W, noted as Name when they differ.
  template <class T>
  void Becomes(T &V, T W, const char *Name) {
    // The assignment happens either way, but only a real change counts as a difference. T is
    // deduced from both V and W, so the two must have exactly the same type for the call to
    // compile.
    if (V != W) Note(Name);
    V = W;
  }
  // A single element: refused ones read as absent with a content error.
  template <class T>
  void Single(T &Value, SDL_Boolean &Present, Ie &ED, SDL_Boolean &EDPresent, xSortIdNode Sort,
              bool Accepted, SDL_Integer AI = z_IntQ2931ss_26_ieainotsignificant) {
    // An absent element leaves no trace, neither value nor error entry. A present one gets its
    // entry first, whatever the outcome, and only then does a refused one lose its value. Accepted
    // is computed by the caller before this body runs, so checks that rewrite the value have
    // already done so.
    if (!Present) return;
    Entry(ED, EDPresent, Accepted, AI);
    if (Accepted) return;
    Present = SDL_False;
    yClearValue(Sort, &Value);
  }
  // Returns false so that a check can be written as "condition || Refused(name)": the difference
  // is noted only when the condition fails, and the whole expression becomes the verdict.
  bool Refused(const char *Name) {
    Note(Name);
    return false;
  }
  // Has to run before the code that looks at Present, which then treats an empty list just like a
  // missing one and makes no error entries for it.
  template <class List>
  void EmptyList(const List &L, SDL_Boolean &Present) {
    if (Present && L.Length == 0) {
      Note("empty list");
      Present = SDL_False;
    }
  }

  void Header() {
    z_AppQ2931ss_01_callreference &R = E.M.callReference;
    // The flag is turned round whatever its value, so this difference is noted for each record
    // without a comparison.
    R.cRFlag = R.cRFlag ? SDL_False : SDL_True;
    Note("flags from the receiving side");
    // 8388608 is 2^23, so a value of 8388609 is expected back as 1.
    Becomes(R.cRValue, R.cRValue % 8388608, "call reference of 2^23");
  }

  // Rewrites the parameters to what the octets can carry and then judges the rewritten values,
  // since those are what the decoder sees. Returns false when the decoder refuses the element; all
  // the reductions are still applied and noted in that case.
  bool AAL1(z_AppQ2931ss_06_aaltype1parametervalues &A) {
    bool Accepted = true;
    if (A.multiplierPresent) {
      if (A.cBRRate == z_AppQ2931ss_03B_cbrn8k) {
        // The remainder keeps the sign in C++: 8 gives 0 and is raised to 1, 9 gives 1, but -3
        // stays -3 and its octet is above 7, which the test below turns into a refusal.
        const int O = OctetOf(A.multiplier % 8);
        Becomes(A.multiplier, O > 0 ? O : 1, "AAL 1 multiplier");
        if (A.multiplier > 7) Accepted = Refused("AAL 1 n x 8 multiplier refused");
      } else if (A.cBRRate == z_AppQ2931ss_03A_cbrn64k) {
        // 65537 gives 1 and is raised to 2, as are 65536 (remainder 0) and negative values.
        Becomes(A.multiplier, std::max(A.multiplier % 65536, 2), "AAL 1 multiplier");
      } else {
        Note("AAL 1 multiplier without n x rate");
        // Without one of the two n x rates the encoder leaves the multiplier out, so both the flag
        // and the value go and nothing of the sent number remains.
        A.multiplierPresent = SDL_False;
        A.multiplier = 0;
      }
    }
    if (A.sDTBSizePresent) Becomes(A.sDTBSize, std::max(A.sDTBSize % 65536, 1), "AAL 1 SDTB size");
    if (A.pFCMethodPresent) {
      // The limit of 7 applies to the reduced method: 48 becomes 0, then 1, and is accepted; 55
      // becomes 7 and is accepted; 56 becomes 8 and is refused.
      Becomes(A.pFCMethod, std::max(A.pFCMethod % 48, 1), "AAL 1 PFC method");
      if (A.pFCMethod > 7) Accepted = Refused("AAL 1 PFC method refused");
    }
    return Accepted;
  }
  template <class A>
  void Sizes(A &V) {
    // A template because the type 3/4 and type 5 parameters are separate structs that share these
    // field names. A size of 65536 comes back as 0 and stays present.
    if (V.fwdMaxCPCSSDUSizePresent)
      Becomes(V.fwdMaxCPCSSDUSize, V.fwdMaxCPCSSDUSize % 65536, "AAL sizes");
    if (V.bwdMaxCPCSSDUSizePresent)
      Becomes(V.bwdMaxCPCSSDUSize, V.bwdMaxCPCSSDUSize % 65536, "AAL sizes");
  }
  // Present selects the member of the union U, so only the member of the matching case may be
  // touched. Variants without a case are expected back unchanged.
  bool AAL(z_AppQ2931ss_0B_atmadaptionlayerparameters &V) {
    switch (V.Present) {
      case z_AppQ2931ss_1Y1_aaltype1parametervalues:
        return AAL1(V.U.aALType1ParameterValues);
      case z_AppQ2931ss_1Y3_aaltype34parametervalues: {
        auto &A = V.U.aALType34ParameterValues;
        Sizes(A);
        if (A.mIDRangePresent) {
          Becomes(A.mIDRange.lowestMIDRange, A.mIDRange.lowestMIDRange % 1024, "AAL sizes");
          Becomes(A.mIDRange.highestMIDRange, A.mIDRange.highestMIDRange % 1024, "AAL sizes");
        }
        return true;
      }
      case z_AppQ2931ss_1Y4_aaltype5parametervalues:
        Sizes(V.U.aALType5ParameterValues);
        return true;
      case z_AppQ2931ss_1Y5_aaltypeuserdefinedparametervalues:
        return V.U.aALTypeUserDefinedParameterValues.Length == 4 ||
               Refused("AAL user-defined refused");
      default:
        return true;
    }
  }
  bool ATD(z_AppQ2931ss_0C_atmtrafficdescriptor &T) {
    // 2^24, the first value that three octets cannot hold.
    const SDL_Integer M = 16777216;
    Becomes(T.fwdPeakCellRateCLP01, T.fwdPeakCellRateCLP01 % M, "ATD rates");
    Becomes(T.bwdPeakCellRateCLP01, T.bwdPeakCellRateCLP01 % M, "ATD rates");
    // Both directions are reduced and checked before the verdict, so an element that fails in both
    // is still noted as refused only once.
    bool Accepted = true;
    if (T.fwdPeakCellRateCLP0Present) {
      Becomes(T.fwdPeakCellRateCLP0, T.fwdPeakCellRateCLP0 % M, "ATD rates");
      // Compares the reduced rates. A CLP=0+1 rate of 16777217 has become 1, so a CLP=0 rate of 5
      // is refused here although it was far below the rate that was sent.
      if (T.fwdPeakCellRateCLP0 > T.fwdPeakCellRateCLP01) Accepted = false;
    }
    if (T.bwdPeakCellRateCLP0Present) {
      Becomes(T.bwdPeakCellRateCLP0, T.bwdPeakCellRateCLP0 % M, "ATD rates");
      if (T.bwdPeakCellRateCLP0 > T.bwdPeakCellRateCLP01) Accepted = false;
    }
    return Accepted || Refused("ATD CLP=0 above CLP=0+1 refused");
  }
  void BBC(z_AppQ2931ss_0I_broadbandbearercapability &B) {
    // The options survive only when class X, traffic type and timing requirements come together.
    // Class X with a traffic type alone loses it, and that counts as a difference; a bearer
    // without either option passes through here without a note.
    if (B.bearerClass == z_AppQ2931ss_0D2_bcobx && B.trafficTypePresent &&
        B.timingRequirementsPresent)
      return;
    if (B.trafficTypePresent || B.timingRequirementsPresent) Note("BBC options");
    B.trafficTypePresent = B.timingRequirementsPresent = SDL_False;
    B.trafficType = B.timingRequirements = 0;
  }
  bool BHLI(z_AppQ2931ss_0K_broadbandhighlayerinformation &B) {
    // The element is still written, only without contents, so the decoder reports the information
    // as present and empty.
    if (!B.highLayerInformationPresent) {
      Note("BHLI without information");
      B.highLayerInformationPresent = SDL_True;
    }
    return B.highLayerInformation.Length <= 6 || Refused("BHLI over 6 octets refused");
  }

  // The checks that can refuse an element are guarded by "not present ||". Without that guard they
  // would rewrite the leftover value of an absent element and note differences that no octet
  // shows.
  void Singles() {
    Single(I().aTMAdaptionLayerParameters, I().aTMAdaptionLayerParametersPresent,
           Err.aTMAdaptionLayerParametersED, Err.aTMAdaptionLayerParametersEDPresent,
           &ySrtR_z_AppQ2931ss_0B_atmadaptionlayerparameters,
           !I().aTMAdaptionLayerParametersPresent || AAL(I().aTMAdaptionLayerParameters));
    Single(I().aTMTrafficDescriptor, I().aTMTrafficDescriptorPresent, Err.aTMTrafficDescriptorED,
           Err.aTMTrafficDescriptorEDPresent, &ySrtR_z_AppQ2931ss_0C_atmtrafficdescriptor,
           !I().aTMTrafficDescriptorPresent || ATD(I().aTMTrafficDescriptor));
    // BBC only drops options and cannot refuse, so it runs on its own beforehand and Single is
    // told the element is accepted.
    if (I().broadbandBearerCapabilityPresent) BBC(I().broadbandBearerCapability);
    Single(I().broadbandBearerCapability, I().broadbandBearerCapabilityPresent,
           Err.broadbandBearerCapabilityED, Err.broadbandBearerCapabilityEDPresent,
           &ySrtR_z_AppQ2931ss_0I_broadbandbearercapability, true);
    Single(I().broadbandHighLayerInformation, I().broadbandHighLayerInformationPresent,
           Err.broadbandHighLayerInformationED, Err.broadbandHighLayerInformationEDPresent,
           &ySrtR_z_AppQ2931ss_0K_broadbandhighlayerinformation,
           !I().broadbandHighLayerInformationPresent || BHLI(I().broadbandHighLayerInformation));
  }

  // ---- Broadband low layer information.

  // A window size as written: modulo 128, raised to 1.
  SDL_Integer Window(SDL_Integer W) {
    // 200 becomes 72. 128 becomes 0 and is raised to 1, and so is a negative size, whose remainder
    // is zero or negative.
    const SDL_Integer V = W % 128;
    return V < 1 ? 1 : V;
  }
  // A user-specified value as written and read: its octet in 7 bits.
  template <class U>
  void UserValue(U &V) {
    // The remainder of a negative value is zero or negative, so the octet is masked once more to
    // land in 0 to 127. A value of 130 becomes 2.
    if (V.valuePresent)
      Becomes(V.value, OctetOf(V.value % 128) & 0x7F, "BLLI user-specified values");
  }
  // Reduces layer 2 in place and has no verdict: only layer 3 can get an item refused.
  void Layer2(Item2 &L2) {
    if (L2.Present == z_AppQ2931ss_1Z1_userspecifieduil2p) {
      UserValue(L2.U.userSpecifiedUIL2P);
      return;
    }
    z_AppQ2931ss_0N_standardizeduil2p &S = L2.U.standardizedUIL2P;
    // The protocol literal is used directly as an index into the table. A window size is kept only
    // if the mode is there too; an HDLC protocol with a window but no mode falls through to the
    // code below and loses the window.
    if (S.uIL2PModePresent && xQ2931UIL2IsHDLC[S.uIL2ProtocolId]) {
      if (S.uIL2PWindowSizePresent)
        Becomes(S.uIL2PWindowSize, Window(S.uIL2PWindowSize), "BLLI window sizes");
      return;
    }
    if (S.uIL2PModePresent || S.uIL2PWindowSizePresent) Note("BLLI layer 2 options");
    S.uIL2PModePresent = S.uIL2PWindowSizePresent = SDL_False;
    S.uIL2PMode = S.uIL2PWindowSize = 0;
  }
  // Layer 3: false when the decoder refuses the item.
  bool Layer3(Item3 &L3) {
    if (L3.Present == z_AppQ2931ss_201_userspecifieduil3p) {
      UserValue(L3.U.userSpecifiedUIL3P);
      return true;
    }
    z_AppQ2931ss_0T_standardizeduil3p &S = L3.U.standardizedUIL3P;
    // The option octets as written, in their order.
    std::vector<int> Options;
    // The octets are collected before any field is changed, because the fields are cleared and
    // read again from this vector further down. The order of the three pushes is the order in
    // which the decoder meets the octets.
    if (S.uIL3PModePresent) Options.push_back(CodeOf(UIL3PMode, S.uIL3PMode));
    if (S.uIL3PDefaultPacketSizePresent)
      Options.push_back(CodeOf(UIL3PDefaultPacketSize, S.uIL3PDefaultPacketSize));
    if (S.uIL3PPacketWindowSizePresent) {
      // The window is reduced first, so that the octet pushed next is the one actually written.
      Becomes(S.uIL3PPacketWindowSize, Window(S.uIL3PPacketWindowSize), "BLLI window sizes");
      Options.push_back(S.uIL3PPacketWindowSize);
    }
    // Settled before the general reading by position, since this item changes its kind: the
    // decoder takes it for a user-specified protocol, which has room for one value octet at most.
    if (S.uIL3ProtocolId == z_AppQ2931ss_0Q5_isoiectr9577) {
      Note("BLLI TR 9577 as user-specified");
      const bool Information = S.additionalLayer3ProtocolInformationPresent &&
                               S.additionalLayer3ProtocolInformation.Length > 0;
      // Refused, but the difference is already noted above, so a plain false is enough. The item
      // may stay as it is, because the filter drops it.
      if (Options.size() > 1 || Information) return false;
      // S refers into L3 and must not be read after this line. The options outlive it in their own
      // vector. The old variant is freed before the union is zeroed, or its storage would be lost.
      yFree_z_AppQ2931ss_0V_userinformationlayer3protocol(&L3);
      std::memset(static_cast<void *>(&L3), 0, sizeof L3);
      L3.Present = z_AppQ2931ss_201_userspecifieduil3p;
      L3.U.userSpecifiedUIL3P.valuePresent = !Options.empty();
      L3.U.userSpecifiedUIL3P.value = Options.empty() ? 0 : Options[0] & 0x7F;
      return true;
    }
    // For the remaining protocols the information is not written, so its octets are released along
    // with the flag.
    if (S.additionalLayer3ProtocolInformationPresent) {
      Note("BLLI additional layer 3 information");
      S.additionalLayer3ProtocolInformationPresent = SDL_False;
      xFreeValue_SDL_Bit_String(&S.additionalLayer3ProtocolInformation);
    }
    // Read by position.
    const bool InOrder =
        S.uIL3PModePresent && (S.uIL3PDefaultPacketSizePresent || !S.uIL3PPacketWindowSizePresent);
    // Modes alone, mode with packet size, and all three are in order. A window without a packet
    // size, or anything without a mode, slides forward to an earlier position.
    if (!Options.empty() && !InOrder) Note("BLLI layer 3 options by position");
    // Start from nothing and fill the fields again from the octets as the decoder does: the first
    // octet is a mode, the second a packet size, the third a window, whatever each was sent as.
    S.uIL3PModePresent = S.uIL3PDefaultPacketSizePresent = S.uIL3PPacketWindowSizePresent =
        SDL_False;
    S.uIL3PMode = S.uIL3PDefaultPacketSize = S.uIL3PPacketWindowSize = 0;
    if (Options.size() > 0) {
      S.uIL3PMode = LiteralOf(UIL3PMode, Options[0] & 0x60);
      S.uIL3PModePresent = SDL_True;
      // A window or packet size read as a mode may match no mode code. The item is then refused,
      // under the difference noted for the position.
      if (S.uIL3PMode < 0) return false;
    }
    if (Options.size() > 1) {
      // With mode and window 7 sent, the 7 arrives here as the second octet and is looked up as a
      // packet size code.
      S.uIL3PDefaultPacketSize = LiteralOf(UIL3PDefaultPacketSize, Options[1] & 0x0F);
      S.uIL3PDefaultPacketSizePresent = SDL_True;
      if (S.uIL3PDefaultPacketSize < 0) return false;
    }
    if (Options.size() > 2) {
      S.uIL3PPacketWindowSize = Options[2] & 0x7F;
      S.uIL3PPacketWindowSizePresent = SDL_True;
    }
    // Reached only by items that could be read by position. One refused earlier for its codes has
    // returned and does not count for this difference.
    if ((S.uIL3ProtocolId == z_AppQ2931ss_0Q3_isoiec8473 ||
         S.uIL3ProtocolId == z_AppQ2931ss_0Q4_itutt70minimumnetworklayer) &&
        !Options.empty())
      return Refused("BLLI ISO/IEC 8473 and T.70 options refused");
    return true;
  }
  void LowLayers() {
    // Has to come first: a present but empty list turns absent here and leaves at the next line.
    EmptyList(I().broadbandLowLayerInformations, I().broadbandLowLayerInformationsPresent);
    if (!I().broadbandLowLayerInformationsPresent) return;
    YFILTER(
        z_AppQ2931ss_0X_broadbandlowlayerinformations, I().broadbandLowLayerInformations,
        [&](Low &B) {
          // An item without layers is dropped before ListEntry, so it leaves no error entry. That
          // sets it apart from a refused item, which is dropped as well but keeps its entry.
          if (!B.userInformationLayer2ProtocolPresent && !B.userInformationLayer3ProtocolPresent) {
            Note("empty element");
            return false;
          }
          // Layer 2 is reduced before layer 3 is judged, but a refusal in layer 3 removes the
          // whole item, layer 2 included.
          if (B.userInformationLayer2ProtocolPresent) Layer2(B.userInformationLayer2Protocol);
          const bool Accepted =
              !B.userInformationLayer3ProtocolPresent || Layer3(B.userInformationLayer3Protocol);
          ListEntry(Err.broadbandLowLayerInformationsEDs,
                    Err.broadbandLowLayerInformationsEDsPresent, Accepted);
          return Accepted;
        });
    // The filter may have removed every item. The value list then reads as absent while the error
    // list can still be present with the entries of the refused ones.
    I().broadbandLowLayerInformationsPresent =
        I().broadbandLowLayerInformations.Length > 0 ? SDL_True : SDL_False;
  }

  // ---- Party numbers and subaddresses.

  template <class N>
  bool Number(N &V) {
    // The type is computed in code form, not as a literal: a type with code 0x10 becomes 0x30 once
    // bit 6 is set. What is left of the plan's code in the low four bits is 1, read as E.164.
    if (V.numberingPlanIdentification == z_AppQ2931ss_102_privatenumberingplan) {
      Note("private numbering plan");
      V.typeOfNumber =
          LiteralOf(TypeOfNumber, (CodeOf(TypeOfNumber, V.typeOfNumber) | 0x20) & 0x70);
      V.numberingPlanIdentification = z_AppQ2931ss_101_isdnnumberingplane164;
      // No literal has the combined code, so the number is refused. The contents need no
      // conversion then, because Single clears the value.
      if (V.typeOfNumber < 0) return false;
    }
    if (V.contents.Present != z_AppQ2931ss_211_nsapaddressoctets) return true;
    Note("NSAP octets as digits");
    // Copies only the length and the pointer, so the octets still belong to V.contents and must be
    // read before the contents are freed below.
    const SDL_Octet_String O = V.contents.U.nSAPAddressOctets;
    std::string Digits;
    bool Accepted = true;
    for (int32_t K = 0; K < O.Length; ++K) {
      // One octet from 0x80 up refuses the whole number, and the digits gathered so far no longer
      // matter. Octets 0x31, 0, 0x32 give "12".
      if (O.Bits[K] >= 0x80) Accepted = false;
      if (O.Bits[K] != 0 && Accepted) Digits += static_cast<char>(O.Bits[K]);
    }
    yFree_z_AppQ2931ss_11_partynumbercontents(&V.contents);
    // The global Digits function needs its qualifier here, because the local string of the same
    // name hides it.
    V.contents = ::Digits(Digits.c_str());
    return Accepted;
  }
  template <class S>
  void Subaddress(S &V) {
    // Exactly 20 octets still pass. A longer value is swapped for an empty one, while the
    // subaddress itself stays present and accepted.
    if (V.subAddressInformation.Length <= 20) return;
    Note("subaddress over 20 octets");
    xFreeValue_SDL_Bit_String(&V.subAddressInformation);
    V.subAddressInformation = Octets({}, true);
  }
  void Numbers() {
    Single(I().calledPartyNumber, I().calledPartyNumberPresent, Err.calledPartyNumberED,
           Err.calledPartyNumberEDPresent, &ySrtR_z_AppQ2931ss_12_calledpartynumber,
           !I().calledPartyNumberPresent || Number(I().calledPartyNumber));
    Single(I().callingPartyNumber, I().callingPartyNumberPresent, Err.callingPartyNumberED,
           Err.callingPartyNumberEDPresent, &ySrtR_z_AppQ2931ss_18_callingpartynumber,
           !I().callingPartyNumberPresent || Number(I().callingPartyNumber));
    // Shortening comes before Single, which is then told the subaddress is accepted.
    if (I().calledPartySubaddressPresent) Subaddress(I().calledPartySubaddress);
    Single(I().calledPartySubaddress, I().calledPartySubaddressPresent, Err.calledPartySubaddressED,
           Err.calledPartySubaddressEDPresent, &ySrtR_z_AppQ2931ss_14_calledpartysubaddress, true);
    if (I().callingPartySubaddressPresent) Subaddress(I().callingPartySubaddress);
    Single(I().callingPartySubaddress, I().callingPartySubaddressPresent,
           Err.callingPartySubaddressED, Err.callingPartySubaddressEDPresent,
           &ySrtR_z_AppQ2931ss_19_callingpartysubaddress, true);
  }

  void Causes() {
    EmptyList(I().causes, I().causesPresent);
    if (!I().causesPresent) return;
    // The filter is used here to rewrite the items, not to drop them: the lambda returns true
    // throughout, so the list keeps its length and the presence flag needs no second look.
    YFILTER(z_AppQ2931ss_1B_causes, I().causes, [&](z_AppQ2931ss_1A_cause &C) {
      // Only four bits are read back, so location 17 comes back as 1. The cause value is reduced
      // modulo 128 in the same way: 144 becomes 16.
      Becomes(C.location, OctetOf(C.location) & 0x0F, "cause location");
      Becomes(C.causeValue, C.causeValue % 128, "cause value");
      if (C.diagnosticsPresent && C.diagnostics.Length == 0) {
        Note("cause without diagnostics");
        C.diagnosticsPresent = SDL_False;
      }
      ListEntry(Err.causesEDs, Err.causesEDsPresent, true);
      return true;
    });
  }

  bool Connection(z_AppQ2931ss_1E_connectionidentifier &C) {
    Becomes(C.vPCI, C.vPCI % 65536, "VPCI modulo");
    // The VCI is raised to 32 before the reduction, not after it: 5 becomes 32, but 65541 becomes
    // 5 and is expected back as 5.
    Becomes(C.vCI, std::max(C.vCI, 32) % 65536, "VCI below 32");
    // Tests the reduced VPCI, so 65540, which has become 4, is refused too.
    return C.vPCI >= 32 || Refused("VPCI below 32 refused");
  }
  template <class List, class EDs>
  void Listed(const List &L, SDL_Boolean &Present, EDs &ED, SDL_Boolean &EDPresent) {
    // For lists whose items are neither rewritten nor refused: the values stay as sent and one
    // accepted entry per item is added.
    EmptyList(L, Present);
    if (Present)
      for (int32_t K = 0; K < L.Length; ++K) ListEntry(ED, EDPresent, true);
  }
  void Others() {
    Single(I().connectionIdentifier, I().connectionIdentifierPresent, Err.connectionIdentifierED,
           Err.connectionIdentifierEDPresent, &ySrtR_z_AppQ2931ss_1E_connectionidentifier,
           !I().connectionIdentifierPresent || Connection(I().connectionIdentifier));
    z_AppQ2931ss_1H_endtoendtransitdelay &D = I().endToEndTransitDelay;
    Becomes(D.cumulativeTransitDelay, D.cumulativeTransitDelay % 65536, "transit delays");
    // 65536 becomes 0 and the maximum stays present, so a sent maximum can come back as zero
    // without being lost.
    if (D.maximumEndToEndTransitDelayPresent)
      Becomes(D.maximumEndToEndTransitDelay, D.maximumEndToEndTransitDelay % 65536,
              "transit delays");
    Single(D, I().endToEndTransitDelayPresent, Err.endToEndTransitDelayED,
           Err.endToEndTransitDelayEDPresent, &ySrtR_z_AppQ2931ss_1H_endtoendtransitdelay, true);
    Single(I().qualityOfServiceParameter, I().qualityOfServiceParameterPresent,
           Err.qualityOfServiceParameterED, Err.qualityOfServiceParameterEDPresent,
           &ySrtR_z_AppQ2931ss_2R_qualityofserviceparameter, true);
    Single(I().restartIndicator, I().restartIndicatorPresent, Err.restartIndicatorED,
           Err.restartIndicatorEDPresent, &ySrtR_z_AppQ2931ss_1N_restartindicator, true);
    Single(I().broadbandSendingComplete, I().broadbandSendingCompletePresent,
           Err.broadbandSendingCompleteED, Err.broadbandSendingCompleteEDPresent,
           &ySrtR_z_AppQ2931ss_2H_broadbandsendingcomplete, true);
    Single(I().callState, I().callStatePresent, Err.callStateED, Err.callStateEDPresent,
           &ySrtR_z_AppQ2931ss_0Y_callstate, true);
    Listed(I().transitNetworkSelections, I().transitNetworkSelectionsPresent,
           Err.transitNetworkSelectionsEDs, Err.transitNetworkSelectionsEDsPresent);
    Listed(I().facilities, I().facilitiesPresent, Err.facilitiesEDs, Err.facilitiesEDsPresent);
    // The flag is cleared before Single is called, so that Single passes the element over and
    // makes no error entry for it.
    if (I().notificationIndicatorPresent && I().notificationIndicator.Length == 0) {
      Note("empty element");
      I().notificationIndicatorPresent = SDL_False;
    }
    Single(I().notificationIndicator, I().notificationIndicatorPresent, Err.notificationIndicatorED,
           Err.notificationIndicatorEDPresent, &ySrtR_z_AppQ2931ss_2Q_notificationindicator,
           I().notificationIndicator.Length <= 2 || Refused("notification over 2 octets refused"));
    Single(I().oAMTrafficDescriptor, I().oAMTrafficDescriptorPresent, Err.oAMTrafficDescriptorED,
           Err.oAMTrafficDescriptorEDPresent, &ySrtR_z_AppQ2931ss_1M_oamtrafficdescriptor, true);
    z_AppQ2931ss_1F_endpointreference &R = I().endpointReference;
    // The flag is inverted for the same reason as that of the call reference, but only if the
    // element was sent. A record with both references therefore notes this difference twice.
    if (I().endpointReferencePresent) {
      R.eRFlag = R.eRFlag ? SDL_False : SDL_True;
      Note("flags from the receiving side");
      Becomes(R.eRValue, R.eRValue % 32768, "endpoint reference of 2^15");
    }
    // The encoder marks the endpoint reference of a SETUP "discard and proceed".
    Single(R, I().endpointReferencePresent, Err.endpointReferenceED, Err.endpointReferenceEDPresent,
           &ySrtR_z_AppQ2931ss_1F_endpointreference, true,
           E.M.msgType == z_AppQ2931ss_0002_setupmsgid ? z_IntQ2931ss_21_ieaidiscardandproceed
                                                       : z_IntQ2931ss_26_ieainotsignificant);
    Single(I().endpointState, I().endpointStatePresent, Err.endpointStateED,
           Err.endpointStateEDPresent, &ySrtR_z_AppQ2931ss_1G_endpointstate, true);
    // Only the value is cleared. There is no error entry, because no element was written that the
    // decoder could judge.
    if (I().plainParametersPresent) {
      Note("plain parameters");
      I().plainParametersPresent = SDL_False;
      yClearValue(&ySrtR_z_AppQ2931ss_1T_plainparameters, &I().plainParameters);
    }
  }
};

// The components of two values of a struct sort whose texts differ, with
// both texts (those of the information elements one by one when Elements).
// An optional component absent from both is passed over, whatever it holds.
std::string Differing(void *A, void *B, xSortIdNode Sort, bool Elements) {
  // Walks the component table of the sort and reaches each field through its offset, so A and B
  // must both point to values of exactly this sort. An empty result means no difference.
  const xSortFamily *F = Sort->Family;
  auto At = [](void *Value, const xVarIdStruct &V) {
    return static_cast<char *>(Value) + V.Offset;
  };
  auto AbsentFromBoth = [&](int32_t C) {
    // The last component has no successor that could be its presence flag.
    if (C + 1 >= F->ComponentCount) return false;
    const xVarIdStruct &P = F->Components[C + 1];
    // An optional component is recognised by the one right after it, which bears the same name
    // with "Present" added. The flag is also a component of its own in the loop below, so an
    // element present on one side only does show up.
    return P.Id.Name == std::string(F->Components[C].Id.Name) + "Present" &&
           !*reinterpret_cast<SDL_Boolean *>(At(A, P)) &&
           !*reinterpret_cast<SDL_Boolean *>(At(B, P));
  };
  std::string R;
  for (int32_t C = 0; C < F->ComponentCount; ++C) {
    const xVarIdStruct &V = F->Components[C];
    if (AbsentFromBoth(C)) continue;
    if (Elements && V.TypeNode == &ySrtR_z_AppQ2931ss_1U_informationelements) {
      // Goes down one level only, with Elements off, so that a failure names the element concerned
      // and does not print all of them.
      R += Differing(At(A, V), At(B, V), V.TypeNode, false);
      continue;
    }
    const std::string TA = Asn1(At(A, V), V.TypeNode), TB = Asn1(At(B, V), V.TypeNode);
    if (TA != TB) R += std::string(V.Id.Name) + ":\n  expected " + TA + "\n  decoded  " + TB + "\n";
  }
  return R;
}

class DecodeRoundTrip : public DecodeTest {
 protected:
  // Encodes one record, decodes the octets and compares both results with the computed
  // expectation. The assertion leaves only this function when encoding was incomplete, so the
  // calling loop goes on with the next record.
  void Check(const z_AppQ2931ss_1V_q2931ssmessage &Sent) {
    const PlainCoding P = CodePlain(Sent);
    ASSERT_TRUE(P.Complete);
    // Msg and Msge still hold the result of the previous record, which has to be gone before the
    // next one is decoded into them.
    Reset();
    Decode(P.Octets);
    Expectation X(Sent, Met);
    // The differing components only: the whole texts are long.
    EXPECT_EQ(Differing(&X.E.M, &Msg, &ySrtR_z_AppQ2931ss_1V_q2931ssmessage, true), "");
    EXPECT_EQ(Differing(&X.Err, &Msge, &ySrtR_z_IntQ2931ss_6_msgerror, false), "");
  }
  void Reset() {
    // Both records are freed before they are set to defaults. The yDef functions are also used on
    // uninitialised records, as in the constructor of Expectation, so they cannot be relied on to
    // release old contents.
    yFree_z_IntQ2931ss_6_msgerror(&Msge);
    yFree_z_AppQ2931ss_1V_q2931ssmessage(&Msg);
    yDef_z_IntQ2931ss_6_msgerror(&Msge);
    yDef_z_AppQ2931ss_1V_q2931ssmessage(&Msg);
  }
  // GoogleTest builds a new fixture for each test, so the counts add up over the records of one
  // test and do not carry over to the next.
  std::map<std::string, int> Met;
};

TEST_F(DecodeRoundTrip, EncodedRecordsDecodeBackButForTheNamedDifferences) {
  for (const OctetExample &X : OctetExamples()) {
    SCOPED_TRACE(X.Name);
    Message M;
    X.Fill(M.M);
    Check(M.M);
  }
  // Records with an odd number are filled with the last argument true, those with an even number
  // with false.
  for (unsigned K = 0; K < VariantCount; ++K) {
    SCOPED_TRACE("record " + std::to_string(K));
    Message M;
    FillVariant(M.M, K, K % 2 == 1);
    Check(M.M);
  }
  // Differences that none of the encoder's records show.
  const struct {
    const char *Name;
    // The type is written with its qualifier because the fixture has a member named Msg that hides
    // it. The lambdas below capture nothing and can therefore be stored as plain function
    // pointers.
    void (*Fill)(::Msg &);
  } Beyond[] = {
      {"cause location 17, empty diagnostics",
       [](::Msg &X) {
         // A pointer to an empty vector, to ask for diagnostics that are present but hold nothing.
         // Location 17 is one above what four bits can carry.
         const std::vector<int> None;
         AddCause(X, 17, 16, &None);
       }},
      {"transit delays 70000 and 65536",
       [](::Msg &X) {
         // Both delays lie beyond two octets: 70000 comes back as 4464 and the maximum of 65536 as
         // 0.
         const int Maximum = 65536;
         SetDelay(X, 70000, &Maximum);
       }},
      {"n x 8 multiplier -3",
       [](::Msg &X) {
         auto &A = SetAAL1(X, z_AppQ2931ss_020_aal1subtype0, z_AppQ2931ss_03B_cbrn8k);
         // The negative remainder turns into an octet above 7, which AAL1 expects the decoder to
         // refuse.
         A.multiplier = -3;
         A.multiplierPresent = SDL_True;
       }},
  };
  for (const auto &X : Beyond) {
    SCOPED_TRACE(X.Name);
    Message M;
    X.Fill(M.M);
    Check(M.M);
  }
  // Looking up a name that was not counted inserts it with 0, which then fails the comparison.
  for (const Difference &D : Differences)
    EXPECT_GT(Met[D.Name], 0) << "no record shows the difference \"" << D.Name << "\": " << D.What;
}

// A typical SETUP, all of whose fields are in range, comes back whole: the
// only difference is the flags' point of view.
TEST_F(DecodeRoundTrip, TypicalSetupComesBackWhole) {
  Message M(z_AppQ2931ss_0002_setupmsgid);
  M.M.callReference = yMake_z_AppQ2931ss_01_callreference(SDL_False, 0x1234);
  SetAAL(M.M, z_AppQ2931ss_1Y4_aaltype5parametervalues);
  auto &A = M.M.ies.aTMAdaptionLayerParameters.U.aALType5ParameterValues;
  // Well below 65536, so the sizes come back unreduced.
  A.fwdMaxCPCSSDUSize = A.bwdMaxCPCSSDUSize = 9188;
  A.fwdMaxCPCSSDUSizePresent = A.bwdMaxCPCSSDUSizePresent = SDL_True;
  SetATD(M.M, 100000, 100000);
  SetBBC(M.M, z_AppQ2931ss_0D0_bcoba, z_AppQ2931ss_0G0_issusceptibletoclipping,
         z_AppQ2931ss_0H0_pointtopoint);
  SetCalled(M.M, z_AppQ2931ss_0Z1_internationalnumber, z_AppQ2931ss_101_isdnnumberingplane164,
            Digits("4930123"));
  const int P = z_AppQ2931ss_150_presentationallowed;
  SetCalling(M.M, z_AppQ2931ss_0Z2_nationalnumber, z_AppQ2931ss_101_isdnnumberingplane164,
             Digits("30456"), &P, z_AppQ2931ss_163_networkprovided);
  // 32 is the lowest VPCI the decoder accepts, and 100 is above the VCI minimum of 32, so neither
  // is changed or refused.
  SetConnection(M.M, z_AppQ2931ss_1C1_explicitvpciindication, z_AppQ2931ss_1D0_exclusivevci, 32,
                100);
  M.M.ies.qualityOfServiceParameterPresent = SDL_True;
  M.M.ies.broadbandSendingCompletePresent = SDL_True;
  SetER(M.M, false, 1);
  Check(M.M);
  // Met has one key per difference noted, so a single key proves that no other rule changed
  // anything. It is read before the lookup below, which could itself add a key.
  EXPECT_EQ(Met.size(), 1u);
  // One for the flag of the call reference and one for that of the endpoint reference.
  EXPECT_EQ(Met["flags from the receiving side"], 2);
}

} // namespace
