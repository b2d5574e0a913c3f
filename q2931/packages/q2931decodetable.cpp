// The decoder's constant data: the dispatch table of the element loop, the
// descriptors of the 27 procedures (their symbol tables come from their
// bodies), the two local sorts, and the parameter and variable descriptors that the monitor
// reads frames by.
#include <cstddef>
#include <iterator>
#include <vector>

#include "q2931/packages/q2931decodeframe.h"

namespace {
// The dispatch table takes the offsets of the working records from this type, and the variable
// descriptors name it too. A record renamed or moved in the frame therefore takes effect in both
// places.
typedef yVDef_z_Q2931ssTypes_0042N15_q2931ssdecode yDecodeFrame;
// The header decoder has a frame of its own, since it takes an index, an error structure and a
// length by address, which the element decoders do not have.
typedef yVDef_z_Q2931ssTypes_0042N151K_ieheaderdecode yHeaderFrame;
// The short name for the shared frame of decoders that need no local variables. It is the same
// template that the decoder bodies build their frame types from, so T here has to agree with the
// type used there.
template <class T>
using yPlain = yVDef_xdPlainDecoder<T>;
} // namespace

// The bare name of the outer procedure's descriptor. YDECODER hands it on as the parent of each
// local procedure.
#define yDECODE_PRD yPrdR_z_Q2931ssTypes_0042N15_q2931ssdecode
// The address of the identifier inside that descriptor. It is the parent of the two local sorts
// and the first node of the tree.
#define yDECODE (&yDECODE_PRD.Id)

// ---------------------------------------------------------------------------
// Descriptors of the procedures.

// A procedure local to Q2931ssDecode whose body is the function Stem.
#define YDECODER(Stem, Text, Frame) YPROCEDURE(Stem, Text, yDECODE_PRD, Frame, Stem, {})

// The outer procedure has the coordinator process as its parent, so it is written with YPROCEDURE
// directly. The 26 others go through YDECODER, which sets this procedure as the parent and uses
// the stem twice, for the descriptor yPrdR_Stem and for the body. The frame named in each entry
// must be the one that the body opens with.
YPROCEDURE(z_Q2931ssTypes_0042N15_q2931ssdecode, "Q2931ssDecode",
           yPrsR_z_Q2931ssTypes_0042N_coord_pt, yDecodeFrame, z_Q2931ssTypes_0042N15_q2931ssdecode,
           {})
YDECODER(z_Q2931ssTypes_0042N150V_atmadaptionlayerparametersiedecode,
         "aTMAdaptionLayerParametersIEDecode",
         yVDef_z_Q2931ssTypes_0042N150V_atmadaptionlayerparametersiedecode)
YDECODER(z_Q2931ssTypes_0042N150W_atmtrafficdescriptoriedecode, "aTMTrafficDescriptorIEDecode",
         yVDef_z_Q2931ssTypes_0042N150W_atmtrafficdescriptoriedecode)
YDECODER(z_Q2931ssTypes_0042N150X_broadbandbearercapabilityiedecode,
         "broadbandBearerCapabilityIEDecode", yPlain<z_AppQ2931ss_0I_broadbandbearercapability>)
YDECODER(z_Q2931ssTypes_0042N150Y_broadbandhighlayerinformationiedecode,
         "broadbandHighLayerInformationIEDecode",
         yPlain<z_AppQ2931ss_0K_broadbandhighlayerinformation>)
YDECODER(z_Q2931ssTypes_0042N150Z_broadbandlowlayerinformationiedecode,
         "broadbandLowLayerInformationIEDecode",
         yVDef_z_Q2931ssTypes_0042N150Z_broadbandlowlayerinformationiedecode)
YDECODER(z_Q2931ssTypes_0042N1510_broadbandsendingcompleteiedecode,
         "broadbandSendingCompleteIEDecode", yPlain<z_AppQ2931ss_2H_broadbandsendingcomplete>)
YDECODER(z_Q2931ssTypes_0042N1511_callstateiedecode, "callStateIEDecode",
         yPlain<z_AppQ2931ss_0Y_callstate>)
YDECODER(z_Q2931ssTypes_0042N1512_calledpartynumberiedecode, "calledPartyNumberIEDecode",
         yPlain<z_AppQ2931ss_12_calledpartynumber>)
YDECODER(z_Q2931ssTypes_0042N1513_calledpartysubaddressiedecode, "calledPartySubaddressIEDecode",
         yPlain<z_AppQ2931ss_14_calledpartysubaddress>)
YDECODER(z_Q2931ssTypes_0042N1514_callingpartynumberiedecode, "callingPartyNumberIEDecode",
         yPlain<z_AppQ2931ss_18_callingpartynumber>)
YDECODER(z_Q2931ssTypes_0042N1515_callingpartysubaddressiedecode, "callingPartySubaddressIEDecode",
         yPlain<z_AppQ2931ss_19_callingpartysubaddress>)
YDECODER(z_Q2931ssTypes_0042N1516_causeiedecode, "causeIEDecode", yPlain<z_AppQ2931ss_1A_cause>)
YDECODER(z_Q2931ssTypes_0042N1517_connectionidentifieriedecode, "connectionIdentifierIEDecode",
         yPlain<z_AppQ2931ss_1E_connectionidentifier>)
YDECODER(z_Q2931ssTypes_0042N1518_endpointreferenceiedecode, "endpointReferenceIEDecode",
         yPlain<z_AppQ2931ss_1F_endpointreference>)
YDECODER(z_Q2931ssTypes_0042N1519_endpointstateiedecode, "endpointStateIEDecode",
         yPlain<z_AppQ2931ss_1G_endpointstate>)
YDECODER(z_Q2931ssTypes_0042N151A_endtoendtransitdelayiedecode, "endToEndTransitDelayIEDecode",
         yPlain<z_AppQ2931ss_1H_endtoendtransitdelay>)
YDECODER(z_Q2931ssTypes_0042N151B_notificationindicatoriedecode, "notificationIndicatorIEDecode",
         yPlain<z_AppQ2931ss_2Q_notificationindicator>)
YDECODER(z_Q2931ssTypes_0042N151C_oamtrafficdescriptoriedecode, "oAMTrafficDescriptorIEDecode",
         yPlain<z_AppQ2931ss_1M_oamtrafficdescriptor>)
YDECODER(z_Q2931ssTypes_0042N151D_qualityofserviceparameteriedecode,
         "qualityOfServiceParameterIEDecode", yPlain<z_AppQ2931ss_2R_qualityofserviceparameter>)
YDECODER(z_Q2931ssTypes_0042N151E_restartindicatoriedecode, "restartIndicatorIEDecode",
         yPlain<z_AppQ2931ss_1N_restartindicator>)
YDECODER(z_Q2931ssTypes_0042N151F_transitnetworkselectioniedecode,
         "transitNetworkSelectionIEDecode", yPlain<z_AppQ2931ss_1Q_transitnetworkselection>)
YDECODER(z_Q2931ssTypes_0042N151G_broadbandrepeatindicatoriedecode,
         "broadbandRepeatIndicatorIEDecode", yPlain<void>)
YDECODER(z_Q2931ssTypes_0042N151H_broadbandnonlockingshiftiedecode,
         "broadbandNonLockingShiftIEDecode", yPlain<void>)
YDECODER(z_Q2931ssTypes_0042N151I_broadbandlockingshiftiedecode, "broadbandLockingShiftIEDecode",
         yPlain<void>)
YDECODER(z_Q2931ssTypes_0042N151J_facilityiedecode, "facilityIEDecode",
         yPlain<z_AppQ2931ss_2T_gfpdata>)
YDECODER(z_Q2931ssTypes_0042N151K_ieheaderdecode, "ieHeaderDecode", yHeaderFrame)

// ---------------------------------------------------------------------------
// The sorts local to Q2931ssDecode.

#define YLOCAL_SORT(Stem, Text, ...)                                                              \
  static constexpr xLiteralSpec ySpec_##Stem[] = {__VA_ARGS__};                                   \
  constinit xLiteralTable<std::size(ySpec_##Stem)> yLitR_##Stem =                                 \
      xLiteralsOf(&ySrtR_##Stem, ySpec_##Stem);                                                   \
  static xSortFamily yFam_##Stem = {                                                              \
      .Literals = yLitR_##Stem.Literal.data(),                                                    \
      .LiteralCount = static_cast<int32_t>(yLitR_##Stem.Literal.size()),                          \
      .File = __FILE__,                                                                           \
      .Line = __LINE__};                                                                          \
  constinit xSortIdStruct ySrtR_##Stem = {.Id = {.EC = xSortEC, .Parent = yDECODE, .Name = Text}, \
                                          .SortSize = sizeof(SDL_Integer),                        \
                                          .SortType = xEnum,                                      \
                                          .Family = &yFam_##Stem};

extern xSortIdStruct ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult;
// Both sorts are declared before they are defined because the parts refer to each other in a ring:
// the literals point to their sort, the sort to its family, and the family to the literals. The
// macro takes the address of the sort before it reaches its definition.
extern xSortIdStruct ySrtR_z_Q2931ssTypes_0042N151M_shiftcode;
// Each use builds four objects: the list of names and numbers, the literal table, the family and
// the sort. The family's literal count comes from the list, so a new literal is counted by itself
// and also gets its node in the tree. The numbers are the values kept in the variables; the shift
// codes 0 and 1 are also those named by the two shift rows of the dispatch table.
YLOCAL_SORT(z_Q2931ssTypes_0042N151L_ieheaderdecoderesult, "IEHeaderDecodeResult", {"codingOk", 0},
            {"codingWrong", 1}, {"codingUnknown", 2}, {"emptyIE", 3})
YLOCAL_SORT(z_Q2931ssTypes_0042N151M_shiftcode, "ShiftCode", {"nonLockingNonZeroCode", 0},
            {"lockingNonZeroCode", 1}, {"zeroCode", 2})
#undef YLOCAL_SORT

// ---------------------------------------------------------------------------
// The dispatch table, in the order of the comparisons.

#define YIE(Field) offsetof(z_AppQ2931ss_1U_informationelements, Field)
#define YME(Field) offsetof(z_IntQ2931ss_6_msgerror, Field)
#define YVAR(Var) offsetof(yDecodeFrame, Var)

// An element that may occur once: identifier, decoder, working record and
// its sort, the field of InformationElements and of MsgError.
#define YSINGLE(Name, Cp, Decoder, Var, Sort, Field)                                            \
  {                                                                                             \
    Name, xQ2931CodePoint::Cp, xdSingle, &yPrdR_##Decoder, &(Sort), YVAR(Var), nullptr,         \
        YIE(Field), YIE(Field##Present), YME(Field##ED), YME(Field##EDPresent), 0, xdLimitOnly, \
        xdLimitOnly, 0                                                                          \
  }
// A repeatable element: its list sort, the limit of its error list and the
// tests that drop a good and a bad later occurrence.
#define YREPEATABLE(Name, Cp, Decoder, Var, Sort, ListSort, Field, Limit, Success, Error)         \
  {                                                                                               \
    Name, xQ2931CodePoint::Cp, xdRepeatable, &yPrdR_##Decoder, &(Sort), YVAR(Var), &(ListSort),   \
        YIE(Field), YIE(Field##Present), YME(Field##EDs), YME(Field##EDsPresent), Limit, Success, \
        Error, 0                                                                                  \
  }
// The repeat indicator and the shifts: a decoder without working record,
// failures recorded among the plain parameters.
#define YPLAIN(Name, Cp, Kind, Decoder, Shift)                                                \
  {                                                                                           \
    Name, xQ2931CodePoint::Cp, Kind, &yPrdR_##Decoder, nullptr, 0, nullptr, 0, 0,             \
        YME(plainParametersEDs), YME(plainParametersEDsPresent), 0, xdLimitOnly, xdLimitOnly, \
        Shift                                                                                 \
  }

const xdDispatchRow xdDispatch[xdDispatchRowCount] = {
    YSINGLE("aTMAdaptionLayerParameters", caalparametersieid,
            z_Q2931ssTypes_0042N150V_atmadaptionlayerparametersiedecode,
            aTMAdaptionLayerParametersVar, ySrtR_z_AppQ2931ss_0B_atmadaptionlayerparameters,
            aTMAdaptionLayerParameters),
    YSINGLE("aTMTrafficDescriptor", catmtrafficdescriptorieid,
            z_Q2931ssTypes_0042N150W_atmtrafficdescriptoriedecode, aTMTrafficDescriptorVar,
            ySrtR_z_AppQ2931ss_0C_atmtrafficdescriptor, aTMTrafficDescriptor),
    YSINGLE("broadbandBearerCapability", cbroadbandbearercapabiltiyieid,
            z_Q2931ssTypes_0042N150X_broadbandbearercapabilityiedecode,
            broadbandBearerCapabilityVar, ySrtR_z_AppQ2931ss_0I_broadbandbearercapability,
            broadbandBearerCapability),
    YSINGLE("broadbandHighLayerInformation", cbroadbandhighlayerinformationieid,
            z_Q2931ssTypes_0042N150Y_broadbandhighlayerinformationiedecode,
            broadbandHighLayerInformationVar, ySrtR_z_AppQ2931ss_0K_broadbandhighlayerinformation,
            broadbandHighLayerInformation),
    YSINGLE("broadbandSendingComplete", cbroadbandsendingcompleteieid,
            z_Q2931ssTypes_0042N1510_broadbandsendingcompleteiedecode, broadbandSendingCompleteVar,
            ySrtR_z_AppQ2931ss_2H_broadbandsendingcomplete, broadbandSendingComplete),
    YSINGLE("callState", ccallstateieid, z_Q2931ssTypes_0042N1511_callstateiedecode, callStateVar,
            ySrtR_z_AppQ2931ss_0Y_callstate, callState),
    YSINGLE("calledPartyNumber", ccalledpartynumberieid,
            z_Q2931ssTypes_0042N1512_calledpartynumberiedecode, calledPartyNumberVar,
            ySrtR_z_AppQ2931ss_12_calledpartynumber, calledPartyNumber),
    YSINGLE("calledPartySubaddress", ccalledpartysubaddressieid,
            z_Q2931ssTypes_0042N1513_calledpartysubaddressiedecode, calledPartySubaddressVar,
            ySrtR_z_AppQ2931ss_14_calledpartysubaddress, calledPartySubaddress),
    YSINGLE("callingPartyNumber", ccallingpartynumberieid,
            z_Q2931ssTypes_0042N1514_callingpartynumberiedecode, callingPartyNumberVar,
            ySrtR_z_AppQ2931ss_18_callingpartynumber, callingPartyNumber),
    YSINGLE("callingPartySubaddress", ccallingpartysubaddressieid,
            z_Q2931ssTypes_0042N1515_callingpartysubaddressiedecode, callingPartySubaddressVar,
            ySrtR_z_AppQ2931ss_19_callingpartysubaddress, callingPartySubaddress),
    YSINGLE("connectionIdentifier", cconnectionidentifierieid,
            z_Q2931ssTypes_0042N1517_connectionidentifieriedecode, connectionIdentifierVar,
            ySrtR_z_AppQ2931ss_1E_connectionidentifier, connectionIdentifier),
    YSINGLE("endpointReference", cendpointreferenceieid,
            z_Q2931ssTypes_0042N1518_endpointreferenceiedecode, endpointReferenceVar,
            ySrtR_z_AppQ2931ss_1F_endpointreference, endpointReference),
    YSINGLE("endpointState", cendpointstateieid, z_Q2931ssTypes_0042N1519_endpointstateiedecode,
            endpointStateVar, ySrtR_z_AppQ2931ss_1G_endpointstate, endpointState),
    YSINGLE("endToEndTransitDelay", cendtoendtransitdelayieid,
            z_Q2931ssTypes_0042N151A_endtoendtransitdelayiedecode, endToEndTransitDelayVar,
            ySrtR_z_AppQ2931ss_1H_endtoendtransitdelay, endToEndTransitDelay),
    YSINGLE("notificationIndicator", cnotificationindicatorieid,
            z_Q2931ssTypes_0042N151B_notificationindicatoriedecode, notificationIndicatorVar,
            ySrtR_z_AppQ2931ss_2Q_notificationindicator, notificationIndicator),
    YSINGLE("oAMTrafficDescriptor", coamtrafficdescriptorieid,
            z_Q2931ssTypes_0042N151C_oamtrafficdescriptoriedecode, oAMTrafficDescriptorVar,
            ySrtR_z_AppQ2931ss_1M_oamtrafficdescriptor, oAMTrafficDescriptor),
    YSINGLE("qualityOfServiceParameter", cqualityofserviceparameterieid,
            z_Q2931ssTypes_0042N151D_qualityofserviceparameteriedecode,
            qualityOfServiceParameterVar, ySrtR_z_AppQ2931ss_2R_qualityofserviceparameter,
            qualityOfServiceParameter),
    YSINGLE("restartIndicator", crestartindicatorieid,
            z_Q2931ssTypes_0042N151E_restartindicatoriedecode, restartIndicatorVar,
            ySrtR_z_AppQ2931ss_1N_restartindicator, restartIndicator),
    YREPEATABLE("broadbandLowLayerInformation", cbroadbandlowlayerinformationieid,
                z_Q2931ssTypes_0042N150Z_broadbandlowlayerinformationiedecode,
                broadbandLowLayerInformationVar, ySrtR_z_AppQ2931ss_0W_broadbandlowlayerinformation,
                ySrtR_z_AppQ2931ss_0X_broadbandlowlayerinformations, broadbandLowLayerInformations,
                3, xdLimitOnly, xdLimitOrApart),
    YREPEATABLE("cause", ccauseieid, z_Q2931ssTypes_0042N1516_causeiedecode, causeVar,
                ySrtR_z_AppQ2931ss_1A_cause, ySrtR_z_AppQ2931ss_1B_causes, causes, 2,
                xdLimitOrApart, xdLimitOnly),
    YREPEATABLE("transitNetworkSelection", ctransitnetworkselectionieid,
                z_Q2931ssTypes_0042N151F_transitnetworkselectioniedecode,
                transitNetworkSelectionVar, ySrtR_z_AppQ2931ss_1Q_transitnetworkselection,
                ySrtR_z_AppQ2931ss_1R_transitnetworkselections, transitNetworkSelections, 4,
                xdLimitOrApart, xdLimitOnly),
    YREPEATABLE("facility", cfacilityieid, z_Q2931ssTypes_0042N151J_facilityiedecode, facilityVar,
                ySrtR_z_AppQ2931ss_2T_gfpdata, ySrtR_z_AppQ2931ss_1S_facilities, facilities, 4,
                xdLimitOrApart, xdLimitOnly),
    YPLAIN("broadbandRepeatIndicator", cbroadbandrepeatindicatorieid, xdRepeat,
           z_Q2931ssTypes_0042N151G_broadbandrepeatindicatoriedecode, 0),
    YPLAIN("broadbandNonLockingShift", cbroadbandnonlockingshiftieid, xdShift,
           z_Q2931ssTypes_0042N151H_broadbandnonlockingshiftiedecode,
           z_Q2931ssTypes_0042N151M0_nonlockingnonzerocode),
    YPLAIN("broadbandLockingShift", cbroadbandlockingshiftieid, xdShift,
           z_Q2931ssTypes_0042N151I_broadbandlockingshiftiedecode,
           z_Q2931ssTypes_0042N151M1_lockingnonzerocode),
    {"others", xQ2931CodePoint::none, xdNotDecoded, nullptr, nullptr, 0, nullptr, 0, 0,
     YME(plainParametersEDs), YME(plainParametersEDsPresent), 0, xdLimitOnly, xdLimitOnly, 0},
};
#undef YSINGLE
#undef YREPEATABLE
#undef YPLAIN

// Gives the index of the row for an element identifier by comparing from the front, so the first
// match wins and the order of the rows counts. The result is an index into the table for any
// octet; there is no value for "not found" that a caller would have to test. As an example, the
// cause row has index 19, behind the 18 single elements and the low layer information.
int xdDispatchRowOf(SDL_Octet Ieid) {
  // The condition R + 1 < xdDispatchRowCount leaves out the last row. Its identifier is the
  // placeholder none, which must not be compared with an octet from a message.
  for (int R = 0; R + 1 < xdDispatchRowCount; ++R)
    if (yCode(xdDispatch[R].Identifier) == Ieid) return R;
  // The fallback relies on "others" staying the last row, so new elements belong in front of it.
  // That row has no decoder and no sort; its pointers are null, and its kind xdNotDecoded has to
  // be looked at before a decoder is called. Its error fields are those of the plain parameters,
  // shared with the repeat indicator and the shifts.
  return xdDispatchRowCount - 1;
}

// ---------------------------------------------------------------------------
// Parameters and variables, as the monitor finds them in a frame: each
// procedure's formal parameters (an in/out one and the result held by
// address), then its local variables, in declaration order.

#define YPRDR(Prd) YPRDR_(Prd)
// The paste operator takes its operand as written. The step through YPRDR lets an alias such as
// yAAL be replaced by the full procedure name first; calling this macro directly with the alias
// would give the name yPrdR_yAAL, which does not exist.
#define YPRDR_(Prd) yPrdR_##Prd
// For a parameter whose value lies in the frame itself. The three macros from here on take
// procedure, frame, text, sort and field in one common order and rearrange them for the descriptor
// macros, which expect the text before the frame and the field before the sort.
#define YBYVALUE(Prd, Frame, Text, Sort, Field) YPARAMETER(YPRDR(Prd), Text, Frame, Field, Sort)
// For a field that holds an address. The monitor has to follow it to reach the value, so using
// this macro for a value field, or the one above for an address, would make it read the wrong
// memory.
#define YBYADDRESS(Prd, Frame, Text, Sort, Field) YINOUT(YPRDR(Prd), Text, Frame, Field, Sort)
// For a local variable, which lies in the frame by value but is no parameter of the procedure.
#define YLOCAL(Prd, Frame, Text, Sort, Field) YVARIABLE(YPRDR(Prd), Text, Frame, Field, Sort)
// The outer procedure has over thirty entries, and this fixes the procedure and the frame for its
// local variables. The parameters below do not use it, since they need the by-value or by-address
// form.
#define YDECODE_VAR(Text, Sort, Field) \
  YLOCAL(z_Q2931ssTypes_0042N15_q2931ssdecode, yDecodeFrame, Text, Sort, Field)

// The first three entries are the formal parameters and the rest are local variables. yMakeTree
// relies on this split and places the two groups at different points of the tree, so a new
// parameter must stand among the first entries and yDecodeParameters must grow with it. Of the 31
// locals, the last 22 are the working records, one for each single or repeatable row of the
// dispatch table.
static xVarIdStruct yVars_q2931ssdecode[] = {
    YBYVALUE(z_Q2931ssTypes_0042N15_q2931ssdecode, yDecodeFrame, "data", ySrtR_z_Q2931ss_0_aaldata,
             data),
    YBYADDRESS(z_Q2931ssTypes_0042N15_q2931ssdecode, yDecodeFrame, "msge",
               ySrtR_z_IntQ2931ss_6_msgerror, msge),
    YBYADDRESS(z_Q2931ssTypes_0042N15_q2931ssdecode, yDecodeFrame, "msg",
               ySrtR_z_AppQ2931ss_1V_q2931ssmessage, msg),
    YDECODE_VAR("lastIEId", xSrtR_SDL_Octet, lastIEId),
    YDECODE_VAR("defmsge", ySrtR_z_IntQ2931ss_6_msgerror, defmsge),
    YDECODE_VAR("defies", ySrtR_z_IntQ2931ss_4_ieerrorstruct, defies),
    YDECODE_VAR("defmsg", ySrtR_z_AppQ2931ss_1V_q2931ssmessage, defmsg),
    YDECODE_VAR("ies", ySrtR_z_IntQ2931ss_4_ieerrorstruct, ies),
    YDECODE_VAR("i", xSrtR_SDL_Integer, i),
    YDECODE_VAR("length", xSrtR_SDL_Integer, length),
    YDECODE_VAR("ieid", xSrtR_SDL_Octet, ieid),
    YDECODE_VAR("whatCode", ySrtR_z_Q2931ssTypes_0042N151M_shiftcode, whatCode),
    YDECODE_VAR("aTMAdaptionLayerParametersVar", ySrtR_z_AppQ2931ss_0B_atmadaptionlayerparameters,
                aTMAdaptionLayerParametersVar),
    YDECODE_VAR("aTMTrafficDescriptorVar", ySrtR_z_AppQ2931ss_0C_atmtrafficdescriptor,
                aTMTrafficDescriptorVar),
    YDECODE_VAR("broadbandBearerCapabilityVar", ySrtR_z_AppQ2931ss_0I_broadbandbearercapability,
                broadbandBearerCapabilityVar),
    YDECODE_VAR("broadbandHighLayerInformationVar",
                ySrtR_z_AppQ2931ss_0K_broadbandhighlayerinformation,
                broadbandHighLayerInformationVar),
    YDECODE_VAR("broadbandLowLayerInformationVar",
                ySrtR_z_AppQ2931ss_0W_broadbandlowlayerinformation,
                broadbandLowLayerInformationVar),
    YDECODE_VAR("broadbandSendingCompleteVar", ySrtR_z_AppQ2931ss_2H_broadbandsendingcomplete,
                broadbandSendingCompleteVar),
    YDECODE_VAR("callStateVar", ySrtR_z_AppQ2931ss_0Y_callstate, callStateVar),
    YDECODE_VAR("calledPartyNumberVar", ySrtR_z_AppQ2931ss_12_calledpartynumber,
                calledPartyNumberVar),
    YDECODE_VAR("calledPartySubaddressVar", ySrtR_z_AppQ2931ss_14_calledpartysubaddress,
                calledPartySubaddressVar),
    YDECODE_VAR("callingPartyNumberVar", ySrtR_z_AppQ2931ss_18_callingpartynumber,
                callingPartyNumberVar),
    YDECODE_VAR("callingPartySubaddressVar", ySrtR_z_AppQ2931ss_19_callingpartysubaddress,
                callingPartySubaddressVar),
    YDECODE_VAR("causeVar", ySrtR_z_AppQ2931ss_1A_cause, causeVar),
    YDECODE_VAR("connectionIdentifierVar", ySrtR_z_AppQ2931ss_1E_connectionidentifier,
                connectionIdentifierVar),
    YDECODE_VAR("endpointReferenceVar", ySrtR_z_AppQ2931ss_1F_endpointreference,
                endpointReferenceVar),
    YDECODE_VAR("endpointStateVar", ySrtR_z_AppQ2931ss_1G_endpointstate, endpointStateVar),
    YDECODE_VAR("endToEndTransitDelayVar", ySrtR_z_AppQ2931ss_1H_endtoendtransitdelay,
                endToEndTransitDelayVar),
    YDECODE_VAR("notificationIndicatorVar", ySrtR_z_AppQ2931ss_2Q_notificationindicator,
                notificationIndicatorVar),
    YDECODE_VAR("oAMTrafficDescriptorVar", ySrtR_z_AppQ2931ss_1M_oamtrafficdescriptor,
                oAMTrafficDescriptorVar),
    YDECODE_VAR("qualityOfServiceParameterVar", ySrtR_z_AppQ2931ss_2R_qualityofserviceparameter,
                qualityOfServiceParameterVar),
    YDECODE_VAR("restartIndicatorVar", ySrtR_z_AppQ2931ss_1N_restartindicator, restartIndicatorVar),
    YDECODE_VAR("transitNetworkSelectionVar", ySrtR_z_AppQ2931ss_1Q_transitnetworkselection,
                transitNetworkSelectionVar),
    YDECODE_VAR("facilityVar", ySrtR_z_AppQ2931ss_2T_gfpdata, facilityVar),
};
#undef YDECODE_VAR

// All five entries are held by address, the data too, which the element decoders describe by
// value. The result has the sort of the header verdicts, with four literals, where the element
// decoders return a Boolean. It is listed last under the name "ProcedureResult!", as in the other
// tables.
static xVarIdStruct yVars_ieheaderdecode[] = {
    YBYADDRESS(z_Q2931ssTypes_0042N151K_ieheaderdecode, yHeaderFrame, "data",
               ySrtR_z_Q2931ss_0_aaldata, data),
    YBYADDRESS(z_Q2931ssTypes_0042N151K_ieheaderdecode, yHeaderFrame, "index", xSrtR_SDL_Integer,
               index),
    YBYADDRESS(z_Q2931ssTypes_0042N151K_ieheaderdecode, yHeaderFrame, "ies",
               ySrtR_z_IntQ2931ss_4_ieerrorstruct, ies),
    YBYADDRESS(z_Q2931ssTypes_0042N151K_ieheaderdecode, yHeaderFrame, "len", xSrtR_SDL_Integer,
               len),
    YBYADDRESS(z_Q2931ssTypes_0042N151K_ieheaderdecode, yHeaderFrame, "ProcedureResult!",
               ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult, Result),
};

// The parameters every element decoder has; Par (the working record) for
// the decoders that have one.
#define YDECODER_PARAMS(Prd, Frame)                             \
  YBYVALUE(Prd, Frame, "data", ySrtR_z_Q2931ss_0_aaldata, data) \
  , YBYVALUE(Prd, Frame, "i", xSrtR_SDL_Integer, i)             \
  , YBYVALUE(Prd, Frame, "length", xSrtR_SDL_Integer, length)
#define YDECODER_PAR(Prd, Frame, Sort) YBYADDRESS(Prd, Frame, "par", Sort, par)
// The verdict of a decoder, true for an accepted element. It is held by address like an in/out
// parameter and comes after par where there is one.
#define YDECODER_RESULT(Prd, Frame) \
  YBYADDRESS(Prd, Frame, "ProcedureResult!", xSrtR_SDL_Boolean, Result)
// Builds the table of a decoder with a working record and no locals: data, i, length, par and the
// result, five entries. Sort is pasted behind a prefix to give both the record type and its sort
// descriptor, so the two cannot differ. An argument such as 0I_broadbandbearercapability is no
// identifier, since it starts with a digit, but it is a valid token for pasting and becomes one
// behind the prefix.
#define YPLAIN_DECODER_VARS(Name, Prd, Sort)                                     \
  static xVarIdStruct yVars_##Name[] = {                                         \
      YDECODER_PARAMS(Prd, yPlain<z_AppQ2931ss_##Sort>),                         \
      YDECODER_PAR(Prd, yPlain<z_AppQ2931ss_##Sort>, ySrtR_z_AppQ2931ss_##Sort), \
      YDECODER_RESULT(Prd, yPlain<z_AppQ2931ss_##Sort>)};
// The same without par, which leaves four entries. It serves the decoders with a void frame, where
// an entry for par would have no sort to name.
#define YNOPAR_DECODER_VARS(Name, Prd)                                      \
  static xVarIdStruct yVars_##Name[] = {YDECODER_PARAMS(Prd, yPlain<void>), \
                                        YDECODER_RESULT(Prd, yPlain<void>)};

// The alias exists for this one table and is removed right after it. The frame type is still
// written out in full, because it is a different name with its own prefix.
#define yAAL z_Q2931ssTypes_0042N150V_atmadaptionlayerparametersiedecode
// Written by hand because this decoder has its own frame with three locals, which the macros for
// the plain decoders do not provide for. The parameters and the result come first and the locals
// after them, eight entries together.
static xVarIdStruct yVars_aal[] = {
    YDECODER_PARAMS(yAAL, yVDef_z_Q2931ssTypes_0042N150V_atmadaptionlayerparametersiedecode),
    YDECODER_PAR(yAAL, yVDef_z_Q2931ssTypes_0042N150V_atmadaptionlayerparametersiedecode,
                 ySrtR_z_AppQ2931ss_0B_atmadaptionlayerparameters),
    YDECODER_RESULT(yAAL, yVDef_z_Q2931ssTypes_0042N150V_atmadaptionlayerparametersiedecode),
    YLOCAL(yAAL, yVDef_z_Q2931ssTypes_0042N150V_atmadaptionlayerparametersiedecode,
           "subtypePresent", xSrtR_SDL_Boolean, subtypePresent),
    YLOCAL(yAAL, yVDef_z_Q2931ssTypes_0042N150V_atmadaptionlayerparametersiedecode,
           "cbrratePresent", xSrtR_SDL_Boolean, cbrratePresent),
    YLOCAL(yAAL, yVDef_z_Q2931ssTypes_0042N150V_atmadaptionlayerparametersiedecode, "i1",
           xSrtR_SDL_Integer, i1),
};
#undef yAAL
// As above, an alias for the procedure name, which the macros expand before they paste it to the
// descriptor's prefix.
#define yATD z_Q2931ssTypes_0042N150W_atmtrafficdescriptoriedecode
// Here the frame type has an alias as well, since it is repeated in each of the entries.
#define yATDFrame yVDef_z_Q2931ssTypes_0042N150W_atmtrafficdescriptoriedecode
// The locals are four flags, one for each pairing of forward or backward with CLP0 or CLP01. With
// the parameters, the record and the result the table has nine entries.
static xVarIdStruct yVars_atd[] = {
    YDECODER_PARAMS(yATD, yATDFrame),
    YDECODER_PAR(yATD, yATDFrame, ySrtR_z_AppQ2931ss_0C_atmtrafficdescriptor),
    YDECODER_RESULT(yATD, yATDFrame),
    YLOCAL(yATD, yATDFrame, "fwdPeakCellRateCLP0Set", xSrtR_SDL_Boolean, fwdPeakCellRateCLP0Set),
    YLOCAL(yATD, yATDFrame, "bwdPeakCellRateCLP0Set", xSrtR_SDL_Boolean, bwdPeakCellRateCLP0Set),
    YLOCAL(yATD, yATDFrame, "fwdPeakCellRateCLP01Set", xSrtR_SDL_Boolean, fwdPeakCellRateCLP01Set),
    YLOCAL(yATD, yATDFrame, "bwdPeakCellRateCLP01Set", xSrtR_SDL_Boolean, bwdPeakCellRateCLP01Set),
};
#undef yATD
#undef yATDFrame
// The alias again stands for the procedure alone. Both names are undefined after the table, so
// they cannot reach the macro uses that follow.
#define yBLLI z_Q2931ssTypes_0042N150Z_broadbandlowlayerinformationiedecode
// The frame of this decoder, which differs from the shared one by the locals listed at the end of
// the table.
#define yBLLIFrame yVDef_z_Q2931ssTypes_0042N150Z_broadbandlowlayerinformationiedecode
// Two of the three locals are whole records with sorts of their own, not flags or counters, so the
// monitor needs their sorts to show the fields inside them.
static xVarIdStruct yVars_lowlayer[] = {
    YDECODER_PARAMS(yBLLI, yBLLIFrame),
    YDECODER_PAR(yBLLI, yBLLIFrame, ySrtR_z_AppQ2931ss_0W_broadbandlowlayerinformation),
    YDECODER_RESULT(yBLLI, yBLLIFrame),
    YLOCAL(yBLLI, yBLLIFrame, "defUserSpecifiedUIL2P", ySrtR_z_AppQ2931ss_0O_userspecifieduil2p,
           defUserSpecifiedUIL2P),
    YLOCAL(yBLLI, yBLLIFrame, "defUserSpecifiedUIL3P", ySrtR_z_AppQ2931ss_0U_userspecifieduil3p,
           defUserSpecifiedUIL3P),
    YLOCAL(yBLLI, yBLLIFrame, "i1", xSrtR_SDL_Integer, i1),
};
#undef yBLLI
#undef yBLLIFrame

// The first argument forms the name of the table, yVars_bearer here, which yLocals uses further
// down. The procedure and the sort have to belong together: the sort decides how the monitor reads
// the record behind par. There are 19 uses with a record and 3 without, which together with the
// four tables written by hand cover the 26 local procedures.
YPLAIN_DECODER_VARS(bearer, z_Q2931ssTypes_0042N150X_broadbandbearercapabilityiedecode,
                    0I_broadbandbearercapability)
YPLAIN_DECODER_VARS(highlayer, z_Q2931ssTypes_0042N150Y_broadbandhighlayerinformationiedecode,
                    0K_broadbandhighlayerinformation)
YPLAIN_DECODER_VARS(sendingcomplete, z_Q2931ssTypes_0042N1510_broadbandsendingcompleteiedecode,
                    2H_broadbandsendingcomplete)
YPLAIN_DECODER_VARS(callstate, z_Q2931ssTypes_0042N1511_callstateiedecode, 0Y_callstate)
YPLAIN_DECODER_VARS(called, z_Q2931ssTypes_0042N1512_calledpartynumberiedecode,
                    12_calledpartynumber)
YPLAIN_DECODER_VARS(calledsub, z_Q2931ssTypes_0042N1513_calledpartysubaddressiedecode,
                    14_calledpartysubaddress)
YPLAIN_DECODER_VARS(calling, z_Q2931ssTypes_0042N1514_callingpartynumberiedecode,
                    18_callingpartynumber)
YPLAIN_DECODER_VARS(callingsub, z_Q2931ssTypes_0042N1515_callingpartysubaddressiedecode,
                    19_callingpartysubaddress)
YPLAIN_DECODER_VARS(cause, z_Q2931ssTypes_0042N1516_causeiedecode, 1A_cause)
YPLAIN_DECODER_VARS(connection, z_Q2931ssTypes_0042N1517_connectionidentifieriedecode,
                    1E_connectionidentifier)
YPLAIN_DECODER_VARS(endpointref, z_Q2931ssTypes_0042N1518_endpointreferenceiedecode,
                    1F_endpointreference)
YPLAIN_DECODER_VARS(endpointstate, z_Q2931ssTypes_0042N1519_endpointstateiedecode, 1G_endpointstate)
YPLAIN_DECODER_VARS(e2e, z_Q2931ssTypes_0042N151A_endtoendtransitdelayiedecode,
                    1H_endtoendtransitdelay)
YPLAIN_DECODER_VARS(notification, z_Q2931ssTypes_0042N151B_notificationindicatoriedecode,
                    2Q_notificationindicator)
YPLAIN_DECODER_VARS(oam, z_Q2931ssTypes_0042N151C_oamtrafficdescriptoriedecode,
                    1M_oamtrafficdescriptor)
YPLAIN_DECODER_VARS(qos, z_Q2931ssTypes_0042N151D_qualityofserviceparameteriedecode,
                    2R_qualityofserviceparameter)
YPLAIN_DECODER_VARS(restart, z_Q2931ssTypes_0042N151E_restartindicatoriedecode, 1N_restartindicator)
YPLAIN_DECODER_VARS(transit, z_Q2931ssTypes_0042N151F_transitnetworkselectioniedecode,
                    1Q_transitnetworkselection)
YNOPAR_DECODER_VARS(repeat, z_Q2931ssTypes_0042N151G_broadbandrepeatindicatoriedecode)
YNOPAR_DECODER_VARS(nonlocking, z_Q2931ssTypes_0042N151H_broadbandnonlockingshiftiedecode)
YNOPAR_DECODER_VARS(locking, z_Q2931ssTypes_0042N151I_broadbandlockingshiftiedecode)
YPLAIN_DECODER_VARS(facility, z_Q2931ssTypes_0042N151J_facilityiedecode, 2T_gfpdata)

// ---------------------------------------------------------------------------
// The unit in the order of the symbol tree: the procedure, its formal
// parameters, its local procedures (each with its parameters and locals),
// its sorts (each with its literals) and its variables.

namespace {
// The number of entries at the front of yVars_q2931ssdecode that are parameters: data, msge and
// msg. yMakeTree uses it twice, as the end of the first loop and as the start of the last one, so
// a wrong number would put a variable among the parameters or the reverse.
constexpr size_t yDecodeParameters = 3;

// Ties a local procedure to its table of variables, so that one loop can place both in the tree
// although the tables differ in length.
struct yLocalProcedure {
  // The descriptor itself, not a copy, because the tree has to hold the address of its identifier.
  xPrdIdStruct *Prd;
  // The first entry of the table. Parameters, result and locals follow one another in it, and
  // yMakeTree takes them over without telling them apart.
  xVarIdStruct *Vars;
  // Has to be stored next to the pointer, because the length of an array is lost once it is held
  // as a pointer to its first entry.
  size_t Count;
};
// Vars must be the name of the array. std::size reads the number of entries from its type and
// would not compile with a pointer, so a wrong count cannot slip in here.
#define YLOCAL_PROCEDURE(Stem, Vars) \
  { &yPrdR_##Stem, Vars, std::size(Vars) }
// The order of the entries is the order of the procedures in the tree, and it follows the stems
// from 0V to 1K. The tree takes its local procedures from this list alone: a procedure with a
// descriptor but no entry here would not appear in it, nor would its variables.
const yLocalProcedure yLocals[] = {
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N150V_atmadaptionlayerparametersiedecode, yVars_aal),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N150W_atmtrafficdescriptoriedecode, yVars_atd),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N150X_broadbandbearercapabilityiedecode, yVars_bearer),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N150Y_broadbandhighlayerinformationiedecode,
                     yVars_highlayer),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N150Z_broadbandlowlayerinformationiedecode, yVars_lowlayer),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N1510_broadbandsendingcompleteiedecode,
                     yVars_sendingcomplete),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N1511_callstateiedecode, yVars_callstate),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N1512_calledpartynumberiedecode, yVars_called),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N1513_calledpartysubaddressiedecode, yVars_calledsub),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N1514_callingpartynumberiedecode, yVars_calling),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N1515_callingpartysubaddressiedecode, yVars_callingsub),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N1516_causeiedecode, yVars_cause),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N1517_connectionidentifieriedecode, yVars_connection),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N1518_endpointreferenceiedecode, yVars_endpointref),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N1519_endpointstateiedecode, yVars_endpointstate),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N151A_endtoendtransitdelayiedecode, yVars_e2e),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N151B_notificationindicatoriedecode, yVars_notification),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N151C_oamtrafficdescriptoriedecode, yVars_oam),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N151D_qualityofserviceparameteriedecode, yVars_qos),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N151E_restartindicatoriedecode, yVars_restart),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N151F_transitnetworkselectioniedecode, yVars_transit),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N151G_broadbandrepeatindicatoriedecode, yVars_repeat),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N151H_broadbandnonlockingshiftiedecode, yVars_nonlocking),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N151I_broadbandlockingshiftiedecode, yVars_locking),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N151J_facilityiedecode, yVars_facility),
    YLOCAL_PROCEDURE(z_Q2931ssTypes_0042N151K_ieheaderdecode, yVars_ieheaderdecode),
};
#undef YLOCAL_PROCEDURE

// Collects the addresses of the identifiers in the order described above and returns them as a
// pointer and a count. The result is 1 node for the procedure, 3 for its parameters, 163 for the
// 26 local procedures with their 137 variables, 9 for the two sorts with their 4 and 3 literals,
// and 31 for the local variables, which makes 207.
const xNodeList yMakeTree() {
  // The vector is static because the returned list points into its memory, which must outlast the
  // call. It is not cleared at the start, so a second call would append all nodes again; the
  // function is meant for the single call below.
  static std::vector<xIdNode> Nodes;
  // The unit's own node comes first, ahead of everything that belongs to it.
  Nodes.push_back(yDECODE);
  // Only the formal parameters are taken here. The variables of the same table wait until the
  // procedures and sorts are in place.
  for (size_t P = 0; P < yDecodeParameters; ++P) Nodes.push_back(&yVars_q2931ssdecode[P].Id);
  // Each procedure is followed at once by its own entries, so a node's owner is the procedure
  // placed before it. The entry is taken by reference; the addresses pushed are those of the
  // descriptors it points to.
  for (const yLocalProcedure &L : yLocals) {
    Nodes.push_back(&L.Prd->Id);
    for (size_t V = 0; V < L.Count; ++V) Nodes.push_back(&L.Vars[V].Id);
  }
  // The two sorts stand in the order of their stems, 1L before 1M. They are listed by hand, so a
  // further local sort has to be added here as well as defined above.
  for (xSortIdNode S : {&ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult,
                        &ySrtR_z_Q2931ssTypes_0042N151M_shiftcode}) {
    Nodes.push_back(&S->Id);
    // The count comes from the family that YLOCAL_SORT filled in: four rounds for the header
    // results and three for the shift codes.
    for (int32_t L = 0; L < S->Family->LiteralCount; ++L)
      Nodes.push_back(&S->Family->Literals[L].Id);
  }
  // Takes up the outer procedure's table where the first loop stopped, from index 3 to 33. The
  // loops together use each entry once.
  for (size_t V = yDecodeParameters; V < std::size(yVars_q2931ssdecode); ++V)
    Nodes.push_back(&yVars_q2931ssdecode[V].Id);
  // The pointer is read after the last push_back, because a growing vector can move its contents
  // and would leave an earlier pointer behind. For the same reason nothing may be added to the
  // vector afterwards.
  return xNodeList{Nodes.data(), Nodes.size()};
}
} // namespace

// The function runs once, while the static objects of the program are being set up. The list is
// filled from then on; static initialization elsewhere that reads it earlier would find it empty,
// as the order between source files is not fixed. The definition stands last because the tables it
// reads have to be known by then.
const xNodeList yTree_z_Q2931ssTypes_0042N15_q2931ssdecode = yMakeTree();
