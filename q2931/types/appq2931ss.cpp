// Descriptor tables, operators and initialiser of package AppQ2931ss.
#include "q2931/types/appq2931ss.h"

#include <iterator>

// Builds the run-time description of the Q.2931 message, from single values such as CauseValue up
// through InformationElements to Q2931ssMessage. Each struct or choice has a component table, a
// descriptor made from it and yMake functions tied to it; ySorts then lists the descriptors for
// registration. Sorts that hold a string, directly or through a component, carry a free function
// and use the owning macros, while flat ones do neither. Four package-level values are shared
// state that yInit_appq2931ss fills in, so it has to run before they are read.
xPackageIdStruct yPacR_AppQ2931ss = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "AppQ2931ss"},
    .ModuleName = "AppQ2931ss"};
#define YPACKAGE yPacR_AppQ2931ss

#include "kernel/krnstr.h"

// Zero-filled static storage until yInit_appq2931ss assigns it. A Cause can hold an octet string
// in diagnostics, so the initialiser goes through yAss here and not through a plain struct copy.
z_AppQ2931ss_1A_cause z_AppQ2931ss_2V_defcause;
// Shared beyond this package: the APDUEncode operator of QRVCoding assigns this value to its
// result on each call, so changing it changes every encoding that operator returns.
// yInit_qrvcoding runs this package's initialiser before it registers the operator.
z_AppQ2931ss_2T_gfpdata z_AppQ2931ss_2W_emptygfpdata;
// Ends up with cRFlag true and cRValue 0. With the next variable it covers both flag settings of
// value 0, which Q.2931 sets aside for the global call reference. Until the initialiser has run
// both variables are zero-filled and cannot be told apart.
z_AppQ2931ss_01_callreference z_AppQ2931ss_2X_globalcallreferenceinc;
z_AppQ2931ss_01_callreference z_AppQ2931ss_2Y_globalcallreferenceout;

// ---------------------------------------------------------------------------
// Sorts, in the order of registration: each enumeration with its literals and
// five operators, each struct and choice with its components.

YENUM(z_AppQ2931ss, z_AppQ2931ss_00_messagetype, "MessageType", 000W, 000X, 000Y, 000Z, 0010,
      {"alertingMsgId", 1}, {"callProceedingMsgId", 2}, {"setupMsgId", 5}, {"connectMsgId", 7},
      {"connectAcknowledgeMsgId", 15}, {"restartMsgId", 70}, {"releaseMsgId", 77},
      {"restartAcknowledgeMsgId", 78}, {"releaseCompleteMsgId", 90}, {"facilityMsgId", 98},
      {"notifyMsgId", 110}, {"statusEnquiryMsgId", 117}, {"statusMsgId", 125},
      {"addPartyMsgId", 128}, {"addPartyAcknowledgeMsgId", 129}, {"addPartyRejectMsgId", 130},
      {"dropPartyMsgId", 131}, {"dropPartyAcknowledgeMsgId", 132}, {"partyAlertingMsgId", 133},
      {"unknownMsgId", 255})

#define YT z_AppQ2931ss_01_callreference
static xVarIdStruct yComp_z_AppQ2931ss_01_callreference[] = {
    YF(cRFlag, ySrtR_z_AppQ2931ss_22_flag),
    YF(cRValue, ySrtR_z_AppQ2931ss_23_crvalue),
};
// A boolean and an integer, so there is no free function and a plain struct assignment copies the
// whole value; the initialiser relies on this for the two global call references. The table points
// at the Flag and CRValue descriptors, which are defined much further down. Only their addresses
// are taken, so the order within the file does not matter.
YCOMPOSITE(z_AppQ2931ss_01_callreference, "CallReference", xStruct, nullptr)
#undef YT

YENUM(z_AppQ2931ss, z_AppQ2931ss_02_aal1subtype, "AAL1Subtype", 02H, 02I, 02J, 02K, 02L,
      {"aAL1Subtype0", 0}, {"aAL1Subtype1", 1}, {"aAL1Subtype2", 2}, {"aAL1Subtype4", 4},
      {"aAL1Subtype5", 5})

YENUM(z_AppQ2931ss, z_AppQ2931ss_03_cbrrate, "CBRRate", 03O, 03P, 03Q, 03R, 03S, {"cBR64k", 1},
      {"cBR1544k", 4}, {"cBR6312k", 5}, {"cBR32064k", 6}, {"cBR44736k", 7}, {"cBR97728k", 8},
      {"cBR2048k", 16}, {"cBR8448k", 17}, {"cBR34368k", 18}, {"cBR139264k", 19}, {"cBRn64k", 128},
      {"cBRn8k", 129})

YENUM(z_AppQ2931ss, z_AppQ2931ss_04_scfrmethod, "SCFRMethod", 04F, 04G, 04H, 04I, 04J,
      {"nullSCFRMethod0", 0}, {"synchronousResidualTimeStamp", 1}, {"adaptiveClockMethod", 2})

YENUM(z_AppQ2931ss, z_AppQ2931ss_05_ecmethod, "ECMethod", 05F, 05G, 05H, 05I, 05J,
      {"nullECMethod", 0}, {"fwdCorrectionLossSensitive", 1}, {"fwdCorrectionDelaySensitive", 2})

#define YT z_AppQ2931ss_06_aaltype1parametervalues
static xVarIdStruct yComp_z_AppQ2931ss_06_aaltype1parametervalues[] = {
    YF(aAL1Subtype, ySrtR_z_AppQ2931ss_02_aal1subtype),
    YF(cBRRate, ySrtR_z_AppQ2931ss_03_cbrrate),
    YO(multiplier, ySrtR_z_AppQ2931ss_24_multiplier),
    YO(sCFRMethod, ySrtR_z_AppQ2931ss_04_scfrmethod),
    YO(eCMethod, ySrtR_z_AppQ2931ss_05_ecmethod),
    YO(sDTBSize, ySrtR_z_AppQ2931ss_25_sdtbsize),
    YO(pFCMethod, ySrtR_z_AppQ2931ss_26_pfcmethod),
};
// The first two of the seven components are listed with YF and the other five with YO. yMake takes
// just the YF ones, a split that holds for every struct in this package. Moving an entry from one
// kind to the other therefore also means changing the parameter list of its yMake function.
YCOMPOSITE(z_AppQ2931ss_06_aaltype1parametervalues, "AALType1ParameterValues", xStruct, nullptr)
#undef YT

#define YT z_AppQ2931ss_07_midrange
static xVarIdStruct yComp_z_AppQ2931ss_07_midrange[] = {
    YF(lowestMIDRange, ySrtR_z_AppQ2931ss_29_midrangevalue),
    YF(highestMIDRange, ySrtR_z_AppQ2931ss_29_midrangevalue),
};
// Both ends of the range use the one syntype MIDRangeValue. Neither this table nor yMake compares
// them, so a caller has to supply the lowest value first and keep it no greater than the highest.
YCOMPOSITE(z_AppQ2931ss_07_midrange, "MIDRange", xStruct, nullptr)
#undef YT

YENUM(z_AppQ2931ss, z_AppQ2931ss_08_sscstype, "SSCSType", 08G, 08H, 08I, 08J, 08K,
      {"nullSSCSType", 0}, {"assuredSSCSonSSCOP", 1}, {"nonAssuredSSCSonSSCOP", 2},
      {"frameRelaySSCS", 4})

#define YT z_AppQ2931ss_09_aaltype34parametervalues
static xVarIdStruct yComp_z_AppQ2931ss_09_aaltype34parametervalues[] = {
    YO(fwdMaxCPCSSDUSize, ySrtR_z_AppQ2931ss_27_fwdmaxcpcssdusize),
    YO(bwdMaxCPCSSDUSize, ySrtR_z_AppQ2931ss_28_bwdmaxcpcssdusize),
    YO(mIDRange, ySrtR_z_AppQ2931ss_07_midrange),
    YO(sSCSType, ySrtR_z_AppQ2931ss_08_sscstype),
};
// All four components are YO, so a value can exist with none of them given. mIDRange is itself a
// struct, but one of two integers, so nesting it brings in no storage to free and the descriptor
// still has nullptr here.
YCOMPOSITE(z_AppQ2931ss_09_aaltype34parametervalues, "AALType34ParameterValues", xStruct, nullptr)
#undef YT

#define YT z_AppQ2931ss_0A_aaltype5parametervalues
static xVarIdStruct yComp_z_AppQ2931ss_0A_aaltype5parametervalues[] = {
    YO(fwdMaxCPCSSDUSize, ySrtR_z_AppQ2931ss_27_fwdmaxcpcssdusize),
    YO(bwdMaxCPCSSDUSize, ySrtR_z_AppQ2931ss_28_bwdmaxcpcssdusize),
    YO(sSCSType, ySrtR_z_AppQ2931ss_08_sscstype),
};
// The same components as AALType34ParameterValues except mIDRange. Both structs refer to the one
// SSCSType enumeration, so a literal added there becomes usable in both, whereas a component added
// to one struct does not appear in the other.
YCOMPOSITE(z_AppQ2931ss_0A_aaltype5parametervalues, "AALType5ParameterValues", xStruct, nullptr)
#undef YT

#define YT z_AppQ2931ss_0B_atmadaptionlayerparameters
static xVarIdStruct yComp_z_AppQ2931ss_0B_atmadaptionlayerparameters[] = {
    YTAGF(ySrtR_z_AppQ2931ss_1Y_atmadaptionlayerparameterspresent),
    YA(aALTypeVoiceParameterValues, ySrtR_z_AppQ2931ss_2B_aaltypevoiceparametervalues),
    YA(aALType1ParameterValues, ySrtR_z_AppQ2931ss_06_aaltype1parametervalues),
    YA(aALType2ParameterValues, ySrtR_z_AppQ2931ss_2C_aaltype2parametervalues),
    YA(aALType34ParameterValues, ySrtR_z_AppQ2931ss_09_aaltype34parametervalues),
    YA(aALType5ParameterValues, ySrtR_z_AppQ2931ss_0A_aaltype5parametervalues),
    YA(aALTypeUserDefinedParameterValues, ySrtR_z_AppQ2931ss_2A_aaltypeuserdefinedparametervalues),
};
// The tag comes first, then one YA entry per alternative in tag order: voice is 0, type 1 is 1,
// type 2 is 2, type 3/4 is 3, type 5 is 4 and user-defined is 5. The tag sort below and the
// YCHOICE_MAKE lines follow the same order, so a new alternative must go in at the same position
// in all three. Only the user-defined alternative, an octet string, needs the free function; the
// other five are flat.
YCOMPOSITE(z_AppQ2931ss_0B_atmadaptionlayerparameters, "ATMAdaptionLayerParameters", xChoice,
           yFree_z_AppQ2931ss_0B_atmadaptionlayerparameters)
#undef YT

YTAG(z_AppQ2931ss_1Y_atmadaptionlayerparameterspresent, "aTMAdaptionLayerParametersPresent",
     {"AALTypeVoiceParameterValues", 0}, {"AALType1ParameterValues", 0},
     {"AALType2ParameterValues", 0}, {"AALType34ParameterValues", 0},
     {"AALType5ParameterValues", 0}, {"AALTypeUserDefinedParameterValues", 0})

#define YT z_AppQ2931ss_0C_atmtrafficdescriptor
static xVarIdStruct yComp_z_AppQ2931ss_0C_atmtrafficdescriptor[] = {
    YO(fwdPeakCellRateCLP0, ySrtR_z_AppQ2931ss_2D_pcrvalue),
    YO(bwdPeakCellRateCLP0, ySrtR_z_AppQ2931ss_2D_pcrvalue),
    YF(fwdPeakCellRateCLP01, ySrtR_z_AppQ2931ss_2D_pcrvalue),
    YF(bwdPeakCellRateCLP01, ySrtR_z_AppQ2931ss_2D_pcrvalue),
};
// The two CLP0 rates are YO and stand before the two CLP01 rates, which are YF. The positions in
// this table and in yMake's parameter list therefore differ: yMake's first argument belongs to the
// third component and its second to the fourth. All four components share the integer syntype
// PCRValue.
YCOMPOSITE(z_AppQ2931ss_0C_atmtrafficdescriptor, "ATMTrafficDescriptor", xStruct, nullptr)
#undef YT

YENUM(z_AppQ2931ss, z_AppQ2931ss_0D_bearerclass, "BearerClass", 0DF, 0DG, 0DH, 0DI, 0DJ,
      {"bCOBA", 1}, {"bCOBC", 3}, {"bCOBX", 16})

YENUM(z_AppQ2931ss, z_AppQ2931ss_0E_traffictype, "TrafficType", 0EF, 0EG, 0EH, 0EI, 0EJ,
      {"nullTrafficType", 0}, {"constantBitRate", 1}, {"variableBitRate", 2})

YENUM(z_AppQ2931ss, z_AppQ2931ss_0F_timingrequirements, "TimingRequirements", 0FF, 0FG, 0FH, 0FI,
      0FJ, {"noTimingRequirements", 0}, {"endToEndTimingRequirements", 1},
      {"noEndToEndTimingRequirements", 2})

YENUM(z_AppQ2931ss, z_AppQ2931ss_0G_susceptibilitytoclipping, "SusceptibilityToClipping", 0GE, 0GF,
      0GG, 0GH, 0GI, {"isSusceptibleToClipping", 0}, {"notSusceptibleToClipping", 1})

YENUM(z_AppQ2931ss, z_AppQ2931ss_0H_userplaneconnectionconfiguration,
      "UserPlaneConnectionConfiguration", 0HE, 0HF, 0HG, 0HH, 0HI, {"pointToPoint", 0},
      {"pointToMultiPoint", 1})

#define YT z_AppQ2931ss_0I_broadbandbearercapability
static xVarIdStruct yComp_z_AppQ2931ss_0I_broadbandbearercapability[] = {
    YF(bearerClass, ySrtR_z_AppQ2931ss_0D_bearerclass),
    YO(trafficType, ySrtR_z_AppQ2931ss_0E_traffictype),
    YO(timingRequirements, ySrtR_z_AppQ2931ss_0F_timingrequirements),
    YF(susceptibilityToClipping, ySrtR_z_AppQ2931ss_0G_susceptibilitytoclipping),
    YF(userPlaneConnectionConfiguration, ySrtR_z_AppQ2931ss_0H_userplaneconnectionconfiguration),
};
// The two YO components sit between YF ones, so yMake's three parameters match the first, fourth
// and fifth entries. The bearerClass numbers have gaps: the third literal, bCOBX, is 16, so code
// must not treat a literal's number as its position in the list.
YCOMPOSITE(z_AppQ2931ss_0I_broadbandbearercapability, "BroadbandBearerCapability", xStruct, nullptr)
#undef YT

YENUM(z_AppQ2931ss, z_AppQ2931ss_0J_highlayerinformationtype, "HighLayerInformationType", 0JG, 0JH,
      0JI, 0JJ, 0JK, {"isoIecHighLayerInformation", 0}, {"userSpecificHighLayerInformation", 1},
      {"vendorSpecificApplicationIdentifier", 3}, {"teleserviceHighLayerInformation", 4})

#define YT z_AppQ2931ss_0K_broadbandhighlayerinformation
static xVarIdStruct yComp_z_AppQ2931ss_0K_broadbandhighlayerinformation[] = {
    YF(highLayerInformationType, ySrtR_z_AppQ2931ss_0J_highlayerinformationtype),
    YO(highLayerInformation, ySrtR_z_AppQ2931ss_2E_highlayerinformation),
};
// HighLayerInformation is a syntype of the octet string, and this one component is why the struct
// has a free function. It is YO: a value made from the type alone has no octets supplied,
// whichever of the four information types was chosen.
YCOMPOSITE(z_AppQ2931ss_0K_broadbandhighlayerinformation, "BroadbandHighLayerInformation", xStruct,
           yFree_z_AppQ2931ss_0K_broadbandhighlayerinformation)
#undef YT

YENUM(z_AppQ2931ss, z_AppQ2931ss_0L_uil2protocolid, "UIL2ProtocolId", 0LO, 0LP, 0LQ, 0LR, 0LS,
      {"basicModeISO1745", 1}, {"iTUTQ921", 2}, {"iTUTX25LinkLayer", 6}, {"iTUTX25MultiLink", 7},
      {"iTUTT71", 8}, {"hDLCARM", 9}, {"hDLCNRM", 10}, {"hDLCABM", 11},
      {"lANLogicalLinkControl", 12}, {"iTUTX75SLP", 13}, {"iTUTQ922", 14}, {"iSOIEC7776", 17})

YENUM(z_AppQ2931ss, z_AppQ2931ss_0M_uil2pmode, "UIL2PMode", 0ME, 0MF, 0MG, 0MH, 0MI,
      {"normalOperation", 1}, {"extendedOperation", 2})

#define YT z_AppQ2931ss_0N_standardizeduil2p
static xVarIdStruct yComp_z_AppQ2931ss_0N_standardizeduil2p[] = {
    YF(uIL2ProtocolId, ySrtR_z_AppQ2931ss_0L_uil2protocolid),
    YO(uIL2PMode, ySrtR_z_AppQ2931ss_0M_uil2pmode),
    YO(uIL2PWindowSize, ySrtR_z_AppQ2931ss_2F_uil2pwindowsize),
};
// Only the protocol identifier is required; mode and window size are YO. The identifier's numbers
// are not positions: hDLCARM is the sixth literal in the list but has the number 9. Every
// component is an enumeration or an integer, so nothing needs freeing.
YCOMPOSITE(z_AppQ2931ss_0N_standardizeduil2p, "StandardizedUIL2P", xStruct, nullptr)
#undef YT

#define YT z_AppQ2931ss_0O_userspecifieduil2p
static xVarIdStruct yComp_z_AppQ2931ss_0O_userspecifieduil2p[] = {
    YO(value, xSrtR_SDL_Integer),
};
// The single component is YO, so choosing the user-specified alternative does not by itself mean
// that an integer is present. A reader has to check both the tag of the enclosing choice and the
// presence of value.
YCOMPOSITE(z_AppQ2931ss_0O_userspecifieduil2p, "UserSpecifiedUIL2P", xStruct, nullptr)
#undef YT

#define YT z_AppQ2931ss_0P_userinformationlayer2protocol
static xVarIdStruct yComp_z_AppQ2931ss_0P_userinformationlayer2protocol[] = {
    YTAGF(ySrtR_z_AppQ2931ss_1Z_userinformationlayer2protocolpresent),
    YA(standardizedUIL2P, ySrtR_z_AppQ2931ss_0N_standardizeduil2p),
    YA(userSpecifiedUIL2P, ySrtR_z_AppQ2931ss_0O_userspecifieduil2p),
};
// Both alternatives are flat, so the free function is nullptr and the operators below come from
// YCHOICE_FUNCS. Giving either alternative a string component would mean switching this argument
// and that macro to the owning form together, and doing the same in each sort that contains the
// choice and is still flat.
YCOMPOSITE(z_AppQ2931ss_0P_userinformationlayer2protocol, "UserInformationLayer2Protocol", xChoice,
           nullptr)
#undef YT

YTAG(z_AppQ2931ss_1Z_userinformationlayer2protocolpresent, "userInformationLayer2ProtocolPresent",
     {"StandardizedUIL2P", 0}, {"UserSpecifiedUIL2P", 0})

YENUM(z_AppQ2931ss, z_AppQ2931ss_0Q_uil3protocolid, "UIL3ProtocolId", 0QI, 0QJ, 0QK, 0QL, 0QM,
      {"iTUTX25PacketLayer", 6}, {"iSOIEC8208", 7}, {"iSOIEC8878", 8}, {"iSOIEC8473", 9},
      {"iTUTT70MinimumNetworkLayer", 10}, {"iSOIECTR9577", 16})

YENUM(z_AppQ2931ss, z_AppQ2931ss_0R_uil3pmode, "UIL3PMode", 0RE, 0RF, 0RG, 0RH, 0RI,
      {"normalPackSequenceNumbering", 1}, {"extendedPackSequenceNumbering", 2})

YENUM(z_AppQ2931ss, z_AppQ2931ss_0S_uil3pdefaultpacketsize, "UIL3PDefaultPacketSize", 0SL, 0SM, 0SN,
      0SO, 0SP, {"defaultPacketSize16", 4}, {"defaultPacketSize32", 5}, {"defaultPacketSize64", 6},
      {"defaultPacketSize128", 7}, {"defaultPacketSize256", 8}, {"defaultPacketSize512", 9},
      {"defaultPacketSize1024", 10}, {"defaultPacketSize2048", 11}, {"defaultPacketSize4096", 12})

#define YT z_AppQ2931ss_0T_standardizeduil3p
static xVarIdStruct yComp_z_AppQ2931ss_0T_standardizeduil3p[] = {
    YF(uIL3ProtocolId, ySrtR_z_AppQ2931ss_0Q_uil3protocolid),
    YO(uIL3PMode, ySrtR_z_AppQ2931ss_0R_uil3pmode),
    YO(uIL3PDefaultPacketSize, ySrtR_z_AppQ2931ss_0S_uil3pdefaultpacketsize),
    YO(uIL3PPacketWindowSize, ySrtR_z_AppQ2931ss_2G_uil3ppacketwindowsize),
    YO(additionalLayer3ProtocolInformation, xSrtR_SDL_Octet_String),
};
// The octet string additionalLayer3ProtocolInformation makes this struct an owning one, and that
// carries up through the layer 3 choice, BroadbandLowLayerInformation, InformationElements and the
// message. The numbers of uIL3PDefaultPacketSize are powers of two: literal 4 stands for 16
// octets, 7 for 128 and 12 for 4096, so the size is 1 shifted left by the number.
YCOMPOSITE(z_AppQ2931ss_0T_standardizeduil3p, "StandardizedUIL3P", xStruct,
           yFree_z_AppQ2931ss_0T_standardizeduil3p)
#undef YT

#define YT z_AppQ2931ss_0U_userspecifieduil3p
static xVarIdStruct yComp_z_AppQ2931ss_0U_userspecifieduil3p[] = {
    YO(value, xSrtR_SDL_Integer),
};
// Has the same shape as UserSpecifiedUIL2P but is a separate sort with its own C++ type, so a
// layer 2 value cannot be passed where the layer 3 one is expected.
YCOMPOSITE(z_AppQ2931ss_0U_userspecifieduil3p, "UserSpecifiedUIL3P", xStruct, nullptr)
#undef YT

#define YT z_AppQ2931ss_0V_userinformationlayer3protocol
static xVarIdStruct yComp_z_AppQ2931ss_0V_userinformationlayer3protocol[] = {
    YTAGF(ySrtR_z_AppQ2931ss_20_userinformationlayer3protocolpresent),
    YA(standardizedUIL3P, ySrtR_z_AppQ2931ss_0T_standardizeduil3p),
    YA(userSpecifiedUIL3P, ySrtR_z_AppQ2931ss_0U_userspecifieduil3p),
};
// Unlike the layer 2 choice, this one has a free function, because alternative 0, the standardized
// protocol, can hold an octet string. Alternative 1 holds at most an integer. What there is to
// free therefore depends on the tag, and the tag must agree with the alternative that was stored.
YCOMPOSITE(z_AppQ2931ss_0V_userinformationlayer3protocol, "UserInformationLayer3Protocol", xChoice,
           yFree_z_AppQ2931ss_0V_userinformationlayer3protocol)
#undef YT

YTAG(z_AppQ2931ss_20_userinformationlayer3protocolpresent, "userInformationLayer3ProtocolPresent",
     {"StandardizedUIL3P", 0}, {"UserSpecifiedUIL3P", 0})

#define YT z_AppQ2931ss_0W_broadbandlowlayerinformation
static xVarIdStruct yComp_z_AppQ2931ss_0W_broadbandlowlayerinformation[] = {
    YO(userInformationLayer2Protocol, ySrtR_z_AppQ2931ss_0P_userinformationlayer2protocol),
    YO(userInformationLayer3Protocol, ySrtR_z_AppQ2931ss_0V_userinformationlayer3protocol),
};
// Either layer may be left out, or both. The free function is needed for the layer 3 part only.
// This struct is the element sort of the string BroadbandLowLayerInformations that follows, which
// is how one message can carry several of them.
YCOMPOSITE(z_AppQ2931ss_0W_broadbandlowlayerinformation, "BroadbandLowLayerInformation", xStruct,
           yFree_z_AppQ2931ss_0W_broadbandlowlayerinformation)
#undef YT

YSTRING(z_AppQ2931ss_0X_broadbandlowlayerinformations, "BroadbandLowLayerInformations",
        ySrtR_z_AppQ2931ss_0W_broadbandlowlayerinformation)

YENUM(z_AppQ2931ss, z_AppQ2931ss_0Y_callstate, "CallState", 0YR, 0YS, 0YT, 0YU, 0YV,
      {"nullState", 0}, {"callInitiated", 1}, {"overlapSending", 2}, {"outgoingCallProceeding", 3},
      {"callDelivered", 4}, {"callPresent", 6}, {"callReceived", 7}, {"connectRequest", 8},
      {"incomingCallProceeding", 9}, {"activeState", 10}, {"releaseRequest", 11},
      {"releaseIndication", 12}, {"overlapReceiving", 25}, {"restartRequest", 61},
      {"restartState", 62})

YENUM(z_AppQ2931ss, z_AppQ2931ss_0Z_typeofnumber, "TypeOfNumber", 0ZI, 0ZJ, 0ZK, 0ZL, 0ZM,
      {"unknownTypeOfNumber", 0}, {"internationalNumber", 1}, {"nationalNumber", 2},
      {"networkSpecificNumber", 3}, {"subscriberNumber", 4}, {"abbreviatedNumber", 6})

YENUM(z_AppQ2931ss, z_AppQ2931ss_10_numberingplanidentification, "NumberingPlanIdentification", 10F,
      10G, 10H, 10I, 10J, {"unknownNumberingPlan", 0}, {"iSDNNumberingPlanE164", 1},
      {"privateNumberingPlan", 33})

#define YT z_AppQ2931ss_11_partynumbercontents
static xVarIdStruct yComp_z_AppQ2931ss_11_partynumbercontents[] = {
    YTAGF(ySrtR_z_AppQ2931ss_21_partynumbercontentspresent),
    YA(numberDigits, xSrtR_SDL_IA5String),
    YA(nSAPAddressOctets, xSrtR_SDL_Octet_String),
};
// Both alternatives are strings: position 0 holds digits as an IA5String, position 1 holds an
// address as octets. The called and the calling party number both contain this choice, so a change
// of its tag order affects both.
YCOMPOSITE(z_AppQ2931ss_11_partynumbercontents, "PartyNumberContents", xChoice,
           yFree_z_AppQ2931ss_11_partynumbercontents)
#undef YT

YTAG(z_AppQ2931ss_21_partynumbercontentspresent, "PartyNumberContentsPresent", {"numberDigits", 0},
     {"nSAPAddressOctets", 0})

#define YT z_AppQ2931ss_12_calledpartynumber
static xVarIdStruct yComp_z_AppQ2931ss_12_calledpartynumber[] = {
    YF(typeOfNumber, ySrtR_z_AppQ2931ss_0Z_typeofnumber),
    YF(numberingPlanIdentification, ySrtR_z_AppQ2931ss_10_numberingplanidentification),
    YF(contents, ySrtR_z_AppQ2931ss_11_partynumbercontents),
};
// All three components are YF, so yMake needs a finished contents choice, made beforehand with one
// of the two YCHOICE_MAKE functions for PartyNumberContents. The free function is there because
// that choice holds a string whichever alternative is picked.
YCOMPOSITE(z_AppQ2931ss_12_calledpartynumber, "CalledPartyNumber", xStruct,
           yFree_z_AppQ2931ss_12_calledpartynumber)
#undef YT

YENUM(z_AppQ2931ss, z_AppQ2931ss_13_typeofsubaddress, "TypeOfSubaddress", 13F, 13G, 13H, 13I, 13J,
      {"nSAPSubAddressing", 0}, {"userSpecifiedATMEndsystemAddress", 1},
      {"userSpecifiedSubAddressing", 2})

#define YT z_AppQ2931ss_14_calledpartysubaddress
static xVarIdStruct yComp_z_AppQ2931ss_14_calledpartysubaddress[] = {
    YF(typeOfSubAddress, ySrtR_z_AppQ2931ss_13_typeofsubaddress),
    YF(oddEvenIndicator, ySrtR_z_AppQ2931ss_2I_oddevenindicator),
    YF(subAddressInformation, xSrtR_SDL_Octet_String),
};
// subAddressInformation is YF, unlike the YO octet strings elsewhere, so a caller of yMake has to
// hand over an octet string. oddEvenIndicator is a boolean syntype and typeOfSubAddress an
// enumeration; neither owns storage.
YCOMPOSITE(z_AppQ2931ss_14_calledpartysubaddress, "CalledPartySubaddress", xStruct,
           yFree_z_AppQ2931ss_14_calledpartysubaddress)
#undef YT

YENUM(z_AppQ2931ss, z_AppQ2931ss_15_presentationindicator, "PresentationIndicator", 15F, 15G, 15H,
      15I, 15J, {"presentationAllowed", 0}, {"presentationRestricted", 1},
      {"numberNotAvailable", 2})

YENUM(z_AppQ2931ss, z_AppQ2931ss_16_screeningindicator, "ScreeningIndicator", 16G, 16H, 16I, 16J,
      16K, {"userProvidedNotScreened", 0}, {"userProvidedVerifiedAndPassed", 1},
      {"userProvidedVerifiedAndFailed", 2}, {"networkProvided", 3})

#define YT z_AppQ2931ss_17_presentationscreening
static xVarIdStruct yComp_z_AppQ2931ss_17_presentationscreening[] = {
    YF(presentationIndicator, ySrtR_z_AppQ2931ss_15_presentationindicator),
    YF(screeningIndicator, ySrtR_z_AppQ2931ss_16_screeningindicator),
};
// Groups two enumerations so that they are present or absent together: CallingPartyNumber lists
// this struct as one YO component, and there is no way there to give a screening indicator without
// a presentation indicator.
YCOMPOSITE(z_AppQ2931ss_17_presentationscreening, "PresentationScreening", xStruct, nullptr)
#undef YT

#define YT z_AppQ2931ss_18_callingpartynumber
static xVarIdStruct yComp_z_AppQ2931ss_18_callingpartynumber[] = {
    YF(typeOfNumber, ySrtR_z_AppQ2931ss_0Z_typeofnumber),
    YF(numberingPlanIdentification, ySrtR_z_AppQ2931ss_10_numberingplanidentification),
    YO(presentationScreening, ySrtR_z_AppQ2931ss_17_presentationscreening),
    YF(contents, ySrtR_z_AppQ2931ss_11_partynumbercontents),
};
// Like CalledPartyNumber with presentationScreening added as a YO component in third place.
// Because of it, yMake's third argument, contents, belongs to the fourth component of this table.
YCOMPOSITE(z_AppQ2931ss_18_callingpartynumber, "CallingPartyNumber", xStruct,
           yFree_z_AppQ2931ss_18_callingpartynumber)
#undef YT

#define YT z_AppQ2931ss_19_callingpartysubaddress
static xVarIdStruct yComp_z_AppQ2931ss_19_callingpartysubaddress[] = {
    YF(typeOfSubAddress, ySrtR_z_AppQ2931ss_13_typeofsubaddress),
    YF(oddEvenIndicator, ySrtR_z_AppQ2931ss_2I_oddevenindicator),
    YF(subAddressInformation, xSrtR_SDL_Octet_String),
};
// Component for component the same as CalledPartySubaddress, yet a separate sort with its own
// table, free function and yMake. A component added to one of them has to be added to the other by
// hand if the two are to stay alike.
YCOMPOSITE(z_AppQ2931ss_19_callingpartysubaddress, "CallingPartySubaddress", xStruct,
           yFree_z_AppQ2931ss_19_callingpartysubaddress)
#undef YT

#define YT z_AppQ2931ss_1A_cause
static xVarIdStruct yComp_z_AppQ2931ss_1A_cause[] = {
    YF(location, ySrtR_z_AppQ2931ss_2K_causelocation),
    YF(causeValue, ySrtR_z_AppQ2931ss_2J_causevalue),
    YO(diagnostics, xSrtR_SDL_Octet_String),
};
// Location and cause value are integers and required; diagnostics is a YO octet string and the
// reason for the free function. Cause is also the element sort of the string Causes, so one causes
// element in a message can hold several of these.
YCOMPOSITE(z_AppQ2931ss_1A_cause, "Cause", xStruct, yFree_z_AppQ2931ss_1A_cause)
#undef YT

YSTRING(z_AppQ2931ss_1B_causes, "Causes", ySrtR_z_AppQ2931ss_1A_cause)

YENUM(z_AppQ2931ss, z_AppQ2931ss_1C_vpassociatedsignalling, "VPAssociatedSignalling", 1CE, 1CF, 1CG,
      1CH, 1CI, {"vPAssociated", 0}, {"explicitVPCIIndication", 1})

YENUM(z_AppQ2931ss, z_AppQ2931ss_1D_vcichoice, "VCIChoice", 1DE, 1DF, 1DG, 1DH, 1DI,
      {"exclusiveVCI", 0}, {"anyVCI", 1})

#define YT z_AppQ2931ss_1E_connectionidentifier
static xVarIdStruct yComp_z_AppQ2931ss_1E_connectionidentifier[] = {
    YF(vPAssociatedSignalling, ySrtR_z_AppQ2931ss_1C_vpassociatedsignalling),
    YF(vCIChoice, ySrtR_z_AppQ2931ss_1D_vcichoice),
    YF(vPCI, ySrtR_z_AppQ2931ss_2L_vpcivalues),
    YF(vCI, ySrtR_z_AppQ2931ss_2M_vcivalues),
};
// All four components are YF, so yMake asks for a vCI even when vCIChoice is anyVCI (1), and for a
// vPCI even when vPAssociatedSignalling is vPAssociated (0). Whether those numbers mean anything
// has to be read from the two enumerations.
YCOMPOSITE(z_AppQ2931ss_1E_connectionidentifier, "ConnectionIdentifier", xStruct, nullptr)
#undef YT

#define YT z_AppQ2931ss_1F_endpointreference
static xVarIdStruct yComp_z_AppQ2931ss_1F_endpointreference[] = {
    YF(eRFlag, ySrtR_z_AppQ2931ss_22_flag),
    YF(eRValue, ySrtR_z_AppQ2931ss_2N_ervalue),
};
// Built like CallReference: the flag uses the same Flag syntype, while the value has a syntype of
// its own, ERValue. A change to Flag therefore reaches both kinds of reference.
YCOMPOSITE(z_AppQ2931ss_1F_endpointreference, "EndpointReference", xStruct, nullptr)
#undef YT

YENUM(z_AppQ2931ss, z_AppQ2931ss_1G_endpointstate, "EndpointState", 1GK, 1GL, 1GM, 1GN, 1GO,
      {"nullPartyState", 0}, {"addPartyInitiated", 1}, {"partyAlertingDelivered", 4},
      {"addPartyReceived", 6}, {"partyAlertingReceived", 7}, {"activePartyState", 10},
      {"dropPartyInitiated", 11}, {"dropPartyReceived", 12})

#define YT z_AppQ2931ss_1H_endtoendtransitdelay
static xVarIdStruct yComp_z_AppQ2931ss_1H_endtoendtransitdelay[] = {
    YF(cumulativeTransitDelay, ySrtR_z_AppQ2931ss_2O_cumulativetransitdelay),
    YO(maximumEndToEndTransitDelay, ySrtR_z_AppQ2931ss_2P_maximumendtoendtransitdelay),
};
// Only the cumulative delay is required. The two delays have separate syntypes, but both are based
// on the integer sort, so the C++ compiler gives no help if one is used for the other.
YCOMPOSITE(z_AppQ2931ss_1H_endtoendtransitdelay, "EndToEndTransitDelay", xStruct, nullptr)
#undef YT

YENUM(z_AppQ2931ss, z_AppQ2931ss_1I_shapingindicator, "ShapingIndicator", 1IE, 1IF, 1IG, 1IH, 1II,
      {"noRequirementOnShaping", 0}, {"aggregateShaping", 1})

YENUM(z_AppQ2931ss, z_AppQ2931ss_1J_complianceindicator, "ComplianceIndicator", 1JE, 1JF, 1JG, 1JH,
      1JI, {"oAMF5FlowOptional", 0}, {"oAMF5FlowMandatory", 1})

YENUM(z_AppQ2931ss, z_AppQ2931ss_1K_usernetworkfaultmgmtindicator, "UserNetworkFaultMgmtIndicator",
      1KE, 1KF, 1KG, 1KH, 1KI, {"noUserOriginatedFaultMgmtIndications", 0},
      {"userOriginatedFaultMgmtIndications", 1})

YENUM(z_AppQ2931ss, z_AppQ2931ss_1L_oamf5flowindicator, "OAMF5FlowIndicator", 1LF, 1LG, 1LH, 1LI,
      1LJ, {"percent0", 0}, {"percent01", 1}, {"percent1", 4})

#define YT z_AppQ2931ss_1M_oamtrafficdescriptor
static xVarIdStruct yComp_z_AppQ2931ss_1M_oamtrafficdescriptor[] = {
    YF(shapingIndicator, ySrtR_z_AppQ2931ss_1I_shapingindicator),
    YF(complianceIndicator, ySrtR_z_AppQ2931ss_1J_complianceindicator),
    YF(userNetworkFaultMgmtIndicator, ySrtR_z_AppQ2931ss_1K_usernetworkfaultmgmtindicator),
    YF(fwdOAMF5FlowIndicator, ySrtR_z_AppQ2931ss_1L_oamf5flowindicator),
    YF(bwdOAMF5FlowIndicator, ySrtR_z_AppQ2931ss_1L_oamf5flowindicator),
};
// Five required enumerations and nothing to free. The forward and backward flow indicators share
// one sort whose numbers are 0, 1 and 4, so the number is a code and not a percentage: percent01
// is 1 while percent1 is 4.
YCOMPOSITE(z_AppQ2931ss_1M_oamtrafficdescriptor, "OAMTrafficDescriptor", xStruct, nullptr)
#undef YT

YENUM(z_AppQ2931ss, z_AppQ2931ss_1N_restartindicator, "RestartIndicator", 1NF, 1NG, 1NH, 1NI, 1NJ,
      {"indicatedVC", 0}, {"allVCControlledBySignallingChannel", 1}, {"allVC", 2})

YENUM(z_AppQ2931ss, z_AppQ2931ss_1O_typeofnetwork, "TypeOfNetwork", 1OF, 1OG, 1OH, 1OI, 1OJ,
      {"userSpecifiedTypeOfNetwork", 0}, {"nationalNetworkIdentification", 2},
      {"internationalNetworkIdentification", 3})

YENUM(z_AppQ2931ss, z_AppQ2931ss_1P_networkidentificationplan, "NetworkIdentificationPlan", 1PF,
      1PG, 1PH, 1PI, 1PJ, {"unknownNetworkIdentificationPlan", 0}, {"carrierNetworkCode", 1},
      {"dataNetworkIdentificationCode", 3})

#define YT z_AppQ2931ss_1Q_transitnetworkselection
static xVarIdStruct yComp_z_AppQ2931ss_1Q_transitnetworkselection[] = {
    YF(typeOfNetwork, ySrtR_z_AppQ2931ss_1O_typeofnetwork),
    YF(networkIdentificationPlan, ySrtR_z_AppQ2931ss_1P_networkidentificationplan),
    YF(networkIdentification, ySrtR_z_AppQ2931ss_2S_networkidentification),
};
// NetworkIdentification is a character string syntype, freed with xFreeValue_SDL_Charstring,
// whereas the package's other string syntypes are octet strings freed with
// xFreeValue_SDL_Bit_String. The whole struct is the element sort of TransitNetworkSelections.
YCOMPOSITE(z_AppQ2931ss_1Q_transitnetworkselection, "TransitNetworkSelection", xStruct,
           yFree_z_AppQ2931ss_1Q_transitnetworkselection)
#undef YT

YSTRING(z_AppQ2931ss_1R_transitnetworkselections, "TransitNetworkSelections",
        ySrtR_z_AppQ2931ss_1Q_transitnetworkselection)

YSTRING(z_AppQ2931ss_1S_facilities, "Facilities", ySrtR_z_AppQ2931ss_2T_gfpdata)

YSTRING(z_AppQ2931ss_1T_plainparameters, "PlainParameters", ySrtR_z_AppQ2931ss_2U_plainparameter)

#define YT z_AppQ2931ss_1U_informationelements
static xVarIdStruct yComp_z_AppQ2931ss_1U_informationelements[] = {
    YO(aTMAdaptionLayerParameters, ySrtR_z_AppQ2931ss_0B_atmadaptionlayerparameters),
    YO(aTMTrafficDescriptor, ySrtR_z_AppQ2931ss_0C_atmtrafficdescriptor),
    YO(broadbandBearerCapability, ySrtR_z_AppQ2931ss_0I_broadbandbearercapability),
    YO(broadbandHighLayerInformation, ySrtR_z_AppQ2931ss_0K_broadbandhighlayerinformation),
    YO(broadbandLowLayerInformations, ySrtR_z_AppQ2931ss_0X_broadbandlowlayerinformations),
    YO(broadbandSendingComplete, ySrtR_z_AppQ2931ss_2H_broadbandsendingcomplete),
    YO(callState, ySrtR_z_AppQ2931ss_0Y_callstate),
    YO(calledPartyNumber, ySrtR_z_AppQ2931ss_12_calledpartynumber),
    YO(calledPartySubaddress, ySrtR_z_AppQ2931ss_14_calledpartysubaddress),
    YO(callingPartyNumber, ySrtR_z_AppQ2931ss_18_callingpartynumber),
    YO(callingPartySubaddress, ySrtR_z_AppQ2931ss_19_callingpartysubaddress),
    YO(causes, ySrtR_z_AppQ2931ss_1B_causes),
    YO(connectionIdentifier, ySrtR_z_AppQ2931ss_1E_connectionidentifier),
    YO(endpointReference, ySrtR_z_AppQ2931ss_1F_endpointreference),
    YO(endpointState, ySrtR_z_AppQ2931ss_1G_endpointstate),
    YO(endToEndTransitDelay, ySrtR_z_AppQ2931ss_1H_endtoendtransitdelay),
    YO(notificationIndicator, ySrtR_z_AppQ2931ss_2Q_notificationindicator),
    YO(oAMTrafficDescriptor, ySrtR_z_AppQ2931ss_1M_oamtrafficdescriptor),
    YO(qualityOfServiceParameter, ySrtR_z_AppQ2931ss_2R_qualityofserviceparameter),
    YO(restartIndicator, ySrtR_z_AppQ2931ss_1N_restartindicator),
    YO(transitNetworkSelections, ySrtR_z_AppQ2931ss_1R_transitnetworkselections),
    YO(facilities, ySrtR_z_AppQ2931ss_1S_facilities),
    YO(plainParameters, ySrtR_z_AppQ2931ss_1T_plainparameters),
};
// All 23 components are YO, so any combination of elements can be described, the empty one
// included. Five of them, broadbandLowLayerInformations, causes, transitNetworkSelections,
// facilities and plainParameters, are strings and can repeat their element.
// broadbandSendingComplete and qualityOfServiceParameter are syntypes of Null, so their presence
// is all the information they carry.
YCOMPOSITE(z_AppQ2931ss_1U_informationelements, "InformationElements", xStruct,
           yFree_z_AppQ2931ss_1U_informationelements)
#undef YT

#define YT z_AppQ2931ss_1V_q2931ssmessage
static xVarIdStruct yComp_z_AppQ2931ss_1V_q2931ssmessage[] = {
    YF(msgType, ySrtR_z_AppQ2931ss_00_messagetype),
    YF(callReference, ySrtR_z_AppQ2931ss_01_callreference),
    YF(ies, ySrtR_z_AppQ2931ss_1U_informationelements),
};
// The three parts are required, but ies may be a value in which no element is present. Nothing
// here ties a message type to the elements it should carry; code that uses the message has to
// check that. msgType holds the literal's own number, for example 5 for setupMsgId and 255 for
// unknownMsgId.
YCOMPOSITE(z_AppQ2931ss_1V_q2931ssmessage, "Q2931ssMessage", xStruct,
           yFree_z_AppQ2931ss_1V_q2931ssmessage)
#undef YT

#define YT z_AppQ2931ss_1W_location
static xVarIdStruct yComp_z_AppQ2931ss_1W_location[] = {
    YF(locside, ySrtR_z_AppQ2931ss_1X_locationside),
    YF(trunkNumber, ySrtR_z_AdmQ2931ss_3_trunknumber),
};
// trunkNumber uses a sort of package AdmQ2931ss, the only component in this package taken from
// there. That is why the initialiser below runs yInit_admq2931ss ahead of its own sorts.
YCOMPOSITE(z_AppQ2931ss_1W_location, "Location", xStruct, nullptr)
#undef YT

YENUM(z_AppQ2931ss, z_AppQ2931ss_1X_locationside, "LocationSide", 1XJ, 1XK, 1XL, 1XM, 1XN,
      {"userProtocolIncoming", 0}, {"userProtocolOutgoing", 1}, {"userApplication", 2},
      {"networkProtocolIncoming", 3}, {"networkProtocolOutgoing", 4}, {"networkApplication", 5},
      {"noLocation", 6})

YSYNTYPE(z_AppQ2931ss_22_flag, "Flag", xSrtR_SDL_Boolean, xSrtR_SDL_Boolean, nullptr, 0, 1)

YSYNTYPE(z_AppQ2931ss_23_crvalue, "CRValue", xSrtR_SDL_Integer, xSrtR_SDL_Integer, nullptr, 0, 0)

YSYNTYPE(z_AppQ2931ss_24_multiplier, "Multiplier", xSrtR_SDL_Integer, xSrtR_SDL_Integer, nullptr, 0,
         0)

YSYNTYPE(z_AppQ2931ss_25_sdtbsize, "SDTBSize", xSrtR_SDL_Integer, xSrtR_SDL_Integer, nullptr, 0, 0)

YSYNTYPE(z_AppQ2931ss_26_pfcmethod, "PFCMethod", xSrtR_SDL_Integer, xSrtR_SDL_Integer, nullptr, 0,
         0)

YSYNTYPE(z_AppQ2931ss_27_fwdmaxcpcssdusize, "FwdMaxCPCSSDUSize", xSrtR_SDL_Integer,
         xSrtR_SDL_Integer, nullptr, 0, 0)

YSYNTYPE(z_AppQ2931ss_28_bwdmaxcpcssdusize, "BwdMaxCPCSSDUSize", xSrtR_SDL_Integer,
         xSrtR_SDL_Integer, nullptr, 0, 0)

YSYNTYPE(z_AppQ2931ss_29_midrangevalue, "MIDRangeValue", xSrtR_SDL_Integer, xSrtR_SDL_Integer,
         nullptr, 0, 0)

YSYNTYPE(z_AppQ2931ss_2A_aaltypeuserdefinedparametervalues, "AALTypeUserDefinedParameterValues",
         xSrtR_SDL_Octet_String, xSrtR_SDL_Octet_String, xFreeValue_SDL_Bit_String, 0, 0)

YSYNTYPE(z_AppQ2931ss_2B_aaltypevoiceparametervalues, "AALTypeVoiceParameterValues", xSrtR_SDL_Null,
         xSrtR_SDL_Null, nullptr, 0, 0)

YSYNTYPE(z_AppQ2931ss_2C_aaltype2parametervalues, "AALType2ParameterValues", xSrtR_SDL_Null,
         xSrtR_SDL_Null, nullptr, 0, 0)

YSYNTYPE(z_AppQ2931ss_2D_pcrvalue, "PCRValue", xSrtR_SDL_Integer, xSrtR_SDL_Integer, nullptr, 0, 0)

YSYNTYPE(z_AppQ2931ss_2E_highlayerinformation, "HighLayerInformation", xSrtR_SDL_Octet_String,
         xSrtR_SDL_Octet_String, xFreeValue_SDL_Bit_String, 0, 0)

YSYNTYPE(z_AppQ2931ss_2F_uil2pwindowsize, "UIL2PWindowSize", xSrtR_SDL_Integer, xSrtR_SDL_Integer,
         nullptr, 0, 0)

YSYNTYPE(z_AppQ2931ss_2G_uil3ppacketwindowsize, "UIL3PPacketWindowSize", xSrtR_SDL_Integer,
         xSrtR_SDL_Integer, nullptr, 0, 0)

YSYNTYPE(z_AppQ2931ss_2H_broadbandsendingcomplete, "BroadbandSendingComplete", xSrtR_SDL_Null,
         xSrtR_SDL_Null, nullptr, 0, 0)

YSYNTYPE(z_AppQ2931ss_2I_oddevenindicator, "OddEvenIndicator", xSrtR_SDL_Boolean, xSrtR_SDL_Boolean,
         nullptr, 0, 1)

YSYNTYPE(z_AppQ2931ss_2J_causevalue, "CauseValue", xSrtR_SDL_Integer, xSrtR_SDL_Integer, nullptr, 0,
         0)

YSYNTYPE(z_AppQ2931ss_2K_causelocation, "CauseLocation", xSrtR_SDL_Integer, xSrtR_SDL_Integer,
         nullptr, 0, 0)

YSYNTYPE(z_AppQ2931ss_2L_vpcivalues, "VPCIValues", xSrtR_SDL_Integer, xSrtR_SDL_Integer, nullptr, 0,
         0)

YSYNTYPE(z_AppQ2931ss_2M_vcivalues, "VCIValues", xSrtR_SDL_Integer, xSrtR_SDL_Integer, nullptr, 0,
         0)

YSYNTYPE(z_AppQ2931ss_2N_ervalue, "ERValue", xSrtR_SDL_Integer, xSrtR_SDL_Integer, nullptr, 0, 0)

YSYNTYPE(z_AppQ2931ss_2O_cumulativetransitdelay, "CumulativeTransitDelay", xSrtR_SDL_Integer,
         xSrtR_SDL_Integer, nullptr, 0, 0)

YSYNTYPE(z_AppQ2931ss_2P_maximumendtoendtransitdelay, "MaximumEndToEndTransitDelay",
         xSrtR_SDL_Integer, xSrtR_SDL_Integer, nullptr, 0, 0)

YSYNTYPE(z_AppQ2931ss_2Q_notificationindicator, "NotificationIndicator", xSrtR_SDL_Octet_String,
         xSrtR_SDL_Octet_String, xFreeValue_SDL_Bit_String, 0, 0)

YSYNTYPE(z_AppQ2931ss_2R_qualityofserviceparameter, "QualityOfServiceParameter", xSrtR_SDL_Null,
         xSrtR_SDL_Null, nullptr, 0, 0)

YSYNTYPE(z_AppQ2931ss_2S_networkidentification, "NetworkIdentification", xSrtR_SDL_Charstring,
         xSrtR_SDL_IA5String, xFreeValue_SDL_Charstring, 0, 0)

YSYNTYPE(z_AppQ2931ss_2T_gfpdata, "GFPData", xSrtR_SDL_Octet_String, xSrtR_SDL_Octet_String,
         xFreeValue_SDL_Bit_String, 0, 0)

YSYNTYPE(z_AppQ2931ss_2U_plainparameter, "PlainParameter", xSrtR_SDL_Octet_String,
         xSrtR_SDL_Octet_String, xFreeValue_SDL_Bit_String, 0, 0)

// ---------------------------------------------------------------------------
// Named operators.

YSTRUCT_FUNCS(z_AppQ2931ss_01_callreference)
z_AppQ2931ss_01_callreference yMake_z_AppQ2931ss_01_callreference(z_AppQ2931ss_22_flag cRFlag,
                                                                  z_AppQ2931ss_23_crvalue cRValue) {
  // The descriptor goes first, then the values in table order, the pattern that each struct's
  // yMake function follows. With SDL_True and 0 this gives the first of the two global call
  // references, with SDL_False and 0 the second.
  return xMakeStruct<z_AppQ2931ss_01_callreference>(&ySrtR_z_AppQ2931ss_01_callreference, cRFlag,
                                                    cRValue);
}
// The non-owning macro goes with the nullptr in this struct's YCOMPOSITE entry: no component,
// required or optional, holds a string.
YSTRUCT_FUNCS(z_AppQ2931ss_06_aaltype1parametervalues)
z_AppQ2931ss_06_aaltype1parametervalues yMake_z_AppQ2931ss_06_aaltype1parametervalues(
    z_AppQ2931ss_02_aal1subtype aAL1Subtype, z_AppQ2931ss_03_cbrrate cBRRate) {
  // Only the subtype and the rate are passed. A caller that wants the multiplier, clock recovery
  // method, error correction method, block size or fill method has to supply it after this call.
  return xMakeStruct<z_AppQ2931ss_06_aaltype1parametervalues>(
      &ySrtR_z_AppQ2931ss_06_aaltype1parametervalues, aAL1Subtype, cBRRate);
}
YSTRUCT_FUNCS(z_AppQ2931ss_07_midrange)
z_AppQ2931ss_07_midrange yMake_z_AppQ2931ss_07_midrange(
    z_AppQ2931ss_29_midrangevalue lowestMIDRange, z_AppQ2931ss_29_midrangevalue highestMIDRange) {
  // Lowest comes before highest. Both parameters have the same type, so a call with the two
  // swapped still compiles and produces a reversed range.
  return xMakeStruct<z_AppQ2931ss_07_midrange>(&ySrtR_z_AppQ2931ss_07_midrange, lowestMIDRange,
                                               highestMIDRange);
}
YSTRUCT_FUNCS(z_AppQ2931ss_09_aaltype34parametervalues)
z_AppQ2931ss_09_aaltype34parametervalues yMake_z_AppQ2931ss_09_aaltype34parametervalues() {
  // No component is required, so the descriptor is the only argument. Each of the four values,
  // mIDRange among them, is added by the caller afterwards.
  return xMakeStruct<z_AppQ2931ss_09_aaltype34parametervalues>(
      &ySrtR_z_AppQ2931ss_09_aaltype34parametervalues);
}
YSTRUCT_FUNCS(z_AppQ2931ss_0A_aaltype5parametervalues)
z_AppQ2931ss_0A_aaltype5parametervalues yMake_z_AppQ2931ss_0A_aaltype5parametervalues() {
  // Called without values for the same reason as the type 3/4 version. The result has a different
  // C++ type, so it can only go into the type 5 alternative of the choice below.
  return xMakeStruct<z_AppQ2931ss_0A_aaltype5parametervalues>(
      &ySrtR_z_AppQ2931ss_0A_aaltype5parametervalues);
}
// Each YCHOICE_MAKE line ties an alternative's name and value sort to its tag position. The
// position is not the AAL type number throughout: type 3/4 shares one alternative at 3, so type 5
// is made with 4. A wrong number here would label a value as another alternative, and the free
// function would then treat its contents as the wrong sort.
YCHOICE_OWNING_FUNCS(z_AppQ2931ss_0B_atmadaptionlayerparameters)
YCHOICE_MAKE(z_AppQ2931ss_0B_atmadaptionlayerparameters, aaltypevoiceparametervalues,
             z_AppQ2931ss_2B_aaltypevoiceparametervalues, 0)
YCHOICE_MAKE(z_AppQ2931ss_0B_atmadaptionlayerparameters, aaltype1parametervalues,
             z_AppQ2931ss_06_aaltype1parametervalues, 1)
YCHOICE_MAKE(z_AppQ2931ss_0B_atmadaptionlayerparameters, aaltype2parametervalues,
             z_AppQ2931ss_2C_aaltype2parametervalues, 2)
YCHOICE_MAKE(z_AppQ2931ss_0B_atmadaptionlayerparameters, aaltype34parametervalues,
             z_AppQ2931ss_09_aaltype34parametervalues, 3)
YCHOICE_MAKE(z_AppQ2931ss_0B_atmadaptionlayerparameters, aaltype5parametervalues,
             z_AppQ2931ss_0A_aaltype5parametervalues, 4)
YCHOICE_MAKE(z_AppQ2931ss_0B_atmadaptionlayerparameters, aaltypeuserdefinedparametervalues,
             z_AppQ2931ss_2A_aaltypeuserdefinedparametervalues, 5)
YSTRUCT_FUNCS(z_AppQ2931ss_0C_atmtrafficdescriptor)
z_AppQ2931ss_0C_atmtrafficdescriptor yMake_z_AppQ2931ss_0C_atmtrafficdescriptor(
    z_AppQ2931ss_2D_pcrvalue fwdPeakCellRateCLP01, z_AppQ2931ss_2D_pcrvalue bwdPeakCellRateCLP01) {
  // The forward rate comes before the backward one, and both are for CLP01. They share one type,
  // so a swap goes unnoticed by the compiler. The CLP0 rates are not passed and have to be added
  // afterwards where they apply.
  return xMakeStruct<z_AppQ2931ss_0C_atmtrafficdescriptor>(
      &ySrtR_z_AppQ2931ss_0C_atmtrafficdescriptor, fwdPeakCellRateCLP01, bwdPeakCellRateCLP01);
}
// Flat in spite of its five components, since all of them are enumerations; copying one needs no
// string handling.
YSTRUCT_FUNCS(z_AppQ2931ss_0I_broadbandbearercapability)
z_AppQ2931ss_0I_broadbandbearercapability yMake_z_AppQ2931ss_0I_broadbandbearercapability(
    z_AppQ2931ss_0D_bearerclass bearerClass,
    z_AppQ2931ss_0G_susceptibilitytoclipping susceptibilityToClipping,
    z_AppQ2931ss_0H_userplaneconnectionconfiguration userPlaneConnectionConfiguration) {
  // trafficType and timingRequirements stand between bearerClass and susceptibilityToClipping in
  // the table but are not passed. The values given are matched to the required components only, so
  // a new YF entry between them would shift the later arguments.
  return xMakeStruct<z_AppQ2931ss_0I_broadbandbearercapability>(
      &ySrtR_z_AppQ2931ss_0I_broadbandbearercapability, bearerClass, susceptibilityToClipping,
      userPlaneConnectionConfiguration);
}
// First use of the owning macro for a struct. It has to agree with the yFree function named in the
// struct's YCOMPOSITE entry: sorts with a free function there use the OWNING form here, sorts with
// nullptr use the plain one. Change the two together.
YSTRUCT_OWNING_FUNCS(z_AppQ2931ss_0K_broadbandhighlayerinformation)
z_AppQ2931ss_0K_broadbandhighlayerinformation yMake_z_AppQ2931ss_0K_broadbandhighlayerinformation(
    z_AppQ2931ss_0J_highlayerinformationtype highLayerInformationType) {
  // Takes the information type only. The octets are a YO component, so the caller supplies them
  // separately, and until then the value says what kind of information it is without containing
  // any.
  return xMakeStruct<z_AppQ2931ss_0K_broadbandhighlayerinformation>(
      &ySrtR_z_AppQ2931ss_0K_broadbandhighlayerinformation, highLayerInformationType);
}
YSTRUCT_FUNCS(z_AppQ2931ss_0N_standardizeduil2p)
z_AppQ2931ss_0N_standardizeduil2p yMake_z_AppQ2931ss_0N_standardizeduil2p(
    z_AppQ2931ss_0L_uil2protocolid uIL2ProtocolId) {
  // One required value, the protocol identifier. Pass the literal's number, for example 2 for
  // iTUTQ921 or 17 for iSOIEC7776, not its place in the list.
  return xMakeStruct<z_AppQ2931ss_0N_standardizeduil2p>(&ySrtR_z_AppQ2931ss_0N_standardizeduil2p,
                                                        uIL2ProtocolId);
}
YSTRUCT_FUNCS(z_AppQ2931ss_0O_userspecifieduil2p)
z_AppQ2931ss_0O_userspecifieduil2p yMake_z_AppQ2931ss_0O_userspecifieduil2p() {
  // Returns a value for which no integer has been supplied, since the only component is YO.
  return xMakeStruct<z_AppQ2931ss_0O_userspecifieduil2p>(&ySrtR_z_AppQ2931ss_0O_userspecifieduil2p);
}
// Position 0 is the standardized protocol and position 1 the user-specified one, as in the tag
// sort. The layer 3 choice numbers its alternatives the same way, but each choice has a tag sort
// of its own.
YCHOICE_FUNCS(z_AppQ2931ss_0P_userinformationlayer2protocol)
YCHOICE_MAKE(z_AppQ2931ss_0P_userinformationlayer2protocol, standardizeduil2p,
             z_AppQ2931ss_0N_standardizeduil2p, 0)
YCHOICE_MAKE(z_AppQ2931ss_0P_userinformationlayer2protocol, userspecifieduil2p,
             z_AppQ2931ss_0O_userspecifieduil2p, 1)
YSTRUCT_OWNING_FUNCS(z_AppQ2931ss_0T_standardizeduil3p)
z_AppQ2931ss_0T_standardizeduil3p yMake_z_AppQ2931ss_0T_standardizeduil3p(
    z_AppQ2931ss_0Q_uil3protocolid uIL3ProtocolId) {
  // Takes the protocol identifier alone; mode, default packet size, window size and additional
  // octets are YO. When a default packet size is added later it is the literal's number that
  // counts, 8 for a packet of 256 octets.
  return xMakeStruct<z_AppQ2931ss_0T_standardizeduil3p>(&ySrtR_z_AppQ2931ss_0T_standardizeduil3p,
                                                        uIL3ProtocolId);
}
YSTRUCT_FUNCS(z_AppQ2931ss_0U_userspecifieduil3p)
z_AppQ2931ss_0U_userspecifieduil3p yMake_z_AppQ2931ss_0U_userspecifieduil3p() {
  // The layer 3 twin of the layer 2 function above, again with no value passed. The integer has to
  // be supplied by the caller if it is wanted.
  return xMakeStruct<z_AppQ2931ss_0U_userspecifieduil3p>(&ySrtR_z_AppQ2931ss_0U_userspecifieduil3p);
}
// Owning, in contrast to the layer 2 choice, because of the standardized alternative at position
// 0. The user-specified alternative at position 1 adds nothing that needs freeing.
YCHOICE_OWNING_FUNCS(z_AppQ2931ss_0V_userinformationlayer3protocol)
YCHOICE_MAKE(z_AppQ2931ss_0V_userinformationlayer3protocol, standardizeduil3p,
             z_AppQ2931ss_0T_standardizeduil3p, 0)
YCHOICE_MAKE(z_AppQ2931ss_0V_userinformationlayer3protocol, userspecifieduil3p,
             z_AppQ2931ss_0U_userspecifieduil3p, 1)
YSTRUCT_OWNING_FUNCS(z_AppQ2931ss_0W_broadbandlowlayerinformation)
z_AppQ2931ss_0W_broadbandlowlayerinformation yMake_z_AppQ2931ss_0W_broadbandlowlayerinformation() {
  // Starts with neither layer supplied. A caller builds a layer's choice with the YCHOICE_MAKE
  // functions above and then adds it, so a value may describe layer 2, layer 3, both or neither.
  return xMakeStruct<z_AppQ2931ss_0W_broadbandlowlayerinformation>(
      &ySrtR_z_AppQ2931ss_0W_broadbandlowlayerinformation);
}
// Names the string sort and the C++ type of its elements. The element must be the one whose
// descriptor the matching YSTRING line names, here BroadbandLowLayerInformation, or descriptor and
// operators would disagree about what the string holds.
YSTRING_FUNCS(z_AppQ2931ss_0X_broadbandlowlayerinformations,
              z_AppQ2931ss_0W_broadbandlowlayerinformation)
YCHOICE_OWNING_FUNCS(z_AppQ2931ss_11_partynumbercontents)
YCHOICE_MAKE(z_AppQ2931ss_11_partynumbercontents, numberdigits, SDL_IA5String, 0)
YCHOICE_MAKE(z_AppQ2931ss_11_partynumbercontents, nsapaddressoctets, SDL_Octet_String, 1)
YSTRUCT_OWNING_FUNCS(z_AppQ2931ss_12_calledpartynumber)
z_AppQ2931ss_12_calledpartynumber yMake_z_AppQ2931ss_12_calledpartynumber(
    z_AppQ2931ss_0Z_typeofnumber typeOfNumber,
    z_AppQ2931ss_10_numberingplanidentification numberingPlanIdentification,
    z_AppQ2931ss_11_partynumbercontents contents) {
  // All three components are passed, in table order. contents comes ready made: digits are built
  // with tag 0, an NSAP address with tag 1, and this function does not check that the tag suits
  // typeOfNumber or the numbering plan.
  return xMakeStruct<z_AppQ2931ss_12_calledpartynumber>(&ySrtR_z_AppQ2931ss_12_calledpartynumber,
                                                        typeOfNumber, numberingPlanIdentification,
                                                        contents);
}
// Owning because of the octet string subAddressInformation, the only component here that is not a
// plain number or boolean.
YSTRUCT_OWNING_FUNCS(z_AppQ2931ss_14_calledpartysubaddress)
z_AppQ2931ss_14_calledpartysubaddress yMake_z_AppQ2931ss_14_calledpartysubaddress(
    z_AppQ2931ss_13_typeofsubaddress typeOfSubAddress,
    z_AppQ2931ss_2I_oddevenindicator oddEvenIndicator, SDL_Octet_String subAddressInformation) {
  // Passes the type, the odd/even flag and the octets unchanged. The flag is not worked out from
  // the octets, so the caller has to supply one that agrees with them.
  return xMakeStruct<z_AppQ2931ss_14_calledpartysubaddress>(
      &ySrtR_z_AppQ2931ss_14_calledpartysubaddress, typeOfSubAddress, oddEvenIndicator,
      subAddressInformation);
}
// Two enumerations and no string, so this part of an otherwise owning CallingPartyNumber is itself
// flat.
YSTRUCT_FUNCS(z_AppQ2931ss_17_presentationscreening)
z_AppQ2931ss_17_presentationscreening yMake_z_AppQ2931ss_17_presentationscreening(
    z_AppQ2931ss_15_presentationindicator presentationIndicator,
    z_AppQ2931ss_16_screeningindicator screeningIndicator) {
  // Presentation comes first, screening second. The arguments are numbers of two different
  // enumerations that overlap from 0 to 2, so a swapped pair can look valid: 1 means
  // presentationRestricted in the first place and userProvidedVerifiedAndPassed in the second.
  return xMakeStruct<z_AppQ2931ss_17_presentationscreening>(
      &ySrtR_z_AppQ2931ss_17_presentationscreening, presentationIndicator, screeningIndicator);
}
YSTRUCT_OWNING_FUNCS(z_AppQ2931ss_18_callingpartynumber)
z_AppQ2931ss_18_callingpartynumber yMake_z_AppQ2931ss_18_callingpartynumber(
    z_AppQ2931ss_0Z_typeofnumber typeOfNumber,
    z_AppQ2931ss_10_numberingplanidentification numberingPlanIdentification,
    z_AppQ2931ss_11_partynumbercontents contents) {
  // Takes the same three values as the called party version. presentationScreening is left out,
  // although it stands before contents in the table, and has to be added by the caller when the
  // indicators are known.
  return xMakeStruct<z_AppQ2931ss_18_callingpartynumber>(&ySrtR_z_AppQ2931ss_18_callingpartynumber,
                                                         typeOfNumber, numberingPlanIdentification,
                                                         contents);
}
// Has its own set of operators, although the components match those of the called party's
// subaddress. The two C++ types differ, so each needs its own assignment and free function.
YSTRUCT_OWNING_FUNCS(z_AppQ2931ss_19_callingpartysubaddress)
z_AppQ2931ss_19_callingpartysubaddress yMake_z_AppQ2931ss_19_callingpartysubaddress(
    z_AppQ2931ss_13_typeofsubaddress typeOfSubAddress,
    z_AppQ2931ss_2I_oddevenindicator oddEvenIndicator, SDL_Octet_String subAddressInformation) {
  // Same argument order as the called party version: type, odd/even flag, octets. Only the
  // descriptor and the result type are different, and the two must belong together.
  return xMakeStruct<z_AppQ2931ss_19_callingpartysubaddress>(
      &ySrtR_z_AppQ2931ss_19_callingpartysubaddress, typeOfSubAddress, oddEvenIndicator,
      subAddressInformation);
}
YSTRUCT_OWNING_FUNCS(z_AppQ2931ss_1A_cause)
z_AppQ2931ss_1A_cause yMake_z_AppQ2931ss_1A_cause(z_AppQ2931ss_2K_causelocation location,
                                                  z_AppQ2931ss_2J_causevalue causeValue) {
  // The initialiser calls this with 0 and 0 for the package's default cause. Location comes before
  // value here; both are integer syntypes, so a call with the cause value first would compile and
  // give a wrong cause. Diagnostics is left for the caller.
  return xMakeStruct<z_AppQ2931ss_1A_cause>(&ySrtR_z_AppQ2931ss_1A_cause, location, causeValue);
}
// The elements are Cause values, which can hold diagnostics octets, so freeing the string has to
// reach into each element as well.
YSTRING_FUNCS(z_AppQ2931ss_1B_causes, z_AppQ2931ss_1A_cause)
YSTRUCT_FUNCS(z_AppQ2931ss_1E_connectionidentifier)
z_AppQ2931ss_1E_connectionidentifier yMake_z_AppQ2931ss_1E_connectionidentifier(
    z_AppQ2931ss_1C_vpassociatedsignalling vPAssociatedSignalling,
    z_AppQ2931ss_1D_vcichoice vCIChoice, z_AppQ2931ss_2L_vpcivalues vPCI,
    z_AppQ2931ss_2M_vcivalues vCI) {
  // Passes all four components in table order, the two enumerations before the two numbers. vPCI
  // comes before vCI, and both are integer syntypes, so the order has to be watched at each call.
  return xMakeStruct<z_AppQ2931ss_1E_connectionidentifier>(
      &ySrtR_z_AppQ2931ss_1E_connectionidentifier, vPAssociatedSignalling, vCIChoice, vPCI, vCI);
}
// Flat, like CallReference: a flag and an integer, with no yFree function in its YCOMPOSITE entry.
YSTRUCT_FUNCS(z_AppQ2931ss_1F_endpointreference)
z_AppQ2931ss_1F_endpointreference yMake_z_AppQ2931ss_1F_endpointreference(
    z_AppQ2931ss_22_flag eRFlag, z_AppQ2931ss_2N_ervalue eRValue) {
  // The flag goes before the value, as for a call reference. The result is a type of its own, so
  // an endpoint reference cannot be stored as a call reference by mistake, although both hold the
  // same kinds of values.
  return xMakeStruct<z_AppQ2931ss_1F_endpointreference>(&ySrtR_z_AppQ2931ss_1F_endpointreference,
                                                        eRFlag, eRValue);
}
YSTRUCT_FUNCS(z_AppQ2931ss_1H_endtoendtransitdelay)
z_AppQ2931ss_1H_endtoendtransitdelay yMake_z_AppQ2931ss_1H_endtoendtransitdelay(
    z_AppQ2931ss_2O_cumulativetransitdelay cumulativeTransitDelay) {
  // The single argument is the cumulative delay. The maximum is YO and is not passed, so a value
  // straight from here states no limit.
  return xMakeStruct<z_AppQ2931ss_1H_endtoendtransitdelay>(
      &ySrtR_z_AppQ2931ss_1H_endtoendtransitdelay, cumulativeTransitDelay);
}
YSTRUCT_FUNCS(z_AppQ2931ss_1M_oamtrafficdescriptor)
z_AppQ2931ss_1M_oamtrafficdescriptor yMake_z_AppQ2931ss_1M_oamtrafficdescriptor(
    z_AppQ2931ss_1I_shapingindicator shapingIndicator,
    z_AppQ2931ss_1J_complianceindicator complianceIndicator,
    z_AppQ2931ss_1K_usernetworkfaultmgmtindicator userNetworkFaultMgmtIndicator,
    z_AppQ2931ss_1L_oamf5flowindicator fwdOAMF5FlowIndicator,
    z_AppQ2931ss_1L_oamf5flowindicator bwdOAMF5FlowIndicator) {
  // The five enumerations are passed in table order. The last two have the same type, forward
  // before backward; a swap there compiles and exchanges the two flow rates.
  return xMakeStruct<z_AppQ2931ss_1M_oamtrafficdescriptor>(
      &ySrtR_z_AppQ2931ss_1M_oamtrafficdescriptor, shapingIndicator, complianceIndicator,
      userNetworkFaultMgmtIndicator, fwdOAMF5FlowIndicator, bwdOAMF5FlowIndicator);
}
// Owning because of the character string in networkIdentification; the other two components are
// enumerations.
YSTRUCT_OWNING_FUNCS(z_AppQ2931ss_1Q_transitnetworkselection)
z_AppQ2931ss_1Q_transitnetworkselection yMake_z_AppQ2931ss_1Q_transitnetworkselection(
    z_AppQ2931ss_1O_typeofnetwork typeOfNetwork,
    z_AppQ2931ss_1P_networkidentificationplan networkIdentificationPlan,
    z_AppQ2931ss_2S_networkidentification networkIdentification) {
  // All components are required, so the network's identification string must be ready before the
  // call. The type of network and the plan are passed as literal numbers, for example 2 for
  // nationalNetworkIdentification and 3 for dataNetworkIdentificationCode.
  return xMakeStruct<z_AppQ2931ss_1Q_transitnetworkselection>(
      &ySrtR_z_AppQ2931ss_1Q_transitnetworkselection, typeOfNetwork, networkIdentificationPlan,
      networkIdentification);
}
// These three strings differ in their elements: TransitNetworkSelections holds structs, while
// Facilities and PlainParameters hold octet string syntypes directly. In each case the elements
// own storage of their own, besides the string that links them.
YSTRING_FUNCS(z_AppQ2931ss_1R_transitnetworkselections, z_AppQ2931ss_1Q_transitnetworkselection)
YSTRING_FUNCS(z_AppQ2931ss_1S_facilities, z_AppQ2931ss_2T_gfpdata)
YSTRING_FUNCS(z_AppQ2931ss_1T_plainparameters, z_AppQ2931ss_2U_plainparameter)
YSTRUCT_OWNING_FUNCS(z_AppQ2931ss_1U_informationelements)
z_AppQ2931ss_1U_informationelements yMake_z_AppQ2931ss_1U_informationelements() {
  // The usual starting point for a message body: no element is supplied. The caller then adds the
  // ones its message type needs, and a body left as it is can still be passed to the message's
  // yMake function.
  return xMakeStruct<z_AppQ2931ss_1U_informationelements>(
      &ySrtR_z_AppQ2931ss_1U_informationelements);
}
// Owning through ies alone: the message type is a number and the call reference is flat. Freeing a
// message therefore comes down to freeing the elements it contains.
YSTRUCT_OWNING_FUNCS(z_AppQ2931ss_1V_q2931ssmessage)
z_AppQ2931ss_1V_q2931ssmessage yMake_z_AppQ2931ss_1V_q2931ssmessage(
    z_AppQ2931ss_00_messagetype msgType, z_AppQ2931ss_01_callreference callReference,
    z_AppQ2931ss_1U_informationelements ies) {
  // Joins a message type, a call reference and a body that have each been made before. No check is
  // made that they fit together, so a setupMsgId with an empty body is accepted in the same way as
  // a complete one.
  return xMakeStruct<z_AppQ2931ss_1V_q2931ssmessage>(&ySrtR_z_AppQ2931ss_1V_q2931ssmessage, msgType,
                                                     callReference, ies);
}
// Flat, as both components are integers underneath, so a Location can be copied with a plain
// assignment.
YSTRUCT_FUNCS(z_AppQ2931ss_1W_location)
z_AppQ2931ss_1W_location yMake_z_AppQ2931ss_1W_location(z_AppQ2931ss_1X_locationside locside,
                                                        z_AdmQ2931ss_3_trunknumber trunkNumber) {
  // The side comes before the trunk number. With side 0 (userProtocolIncoming) and trunk 3 the
  // arguments are 0, 3; reversed they would also be accepted and read as networkProtocolIncoming
  // on trunk 0.
  return xMakeStruct<z_AppQ2931ss_1W_location>(&ySrtR_z_AppQ2931ss_1W_location, locside,
                                               trunkNumber);
}

// ---------------------------------------------------------------------------
// Registration.

static const xSortIdNode ySorts[] = {
    &ySrtR_z_AppQ2931ss_00_messagetype,
    &ySrtR_z_AppQ2931ss_01_callreference,
    &ySrtR_z_AppQ2931ss_02_aal1subtype,
    &ySrtR_z_AppQ2931ss_03_cbrrate,
    &ySrtR_z_AppQ2931ss_04_scfrmethod,
    &ySrtR_z_AppQ2931ss_05_ecmethod,
    &ySrtR_z_AppQ2931ss_06_aaltype1parametervalues,
    &ySrtR_z_AppQ2931ss_07_midrange,
    &ySrtR_z_AppQ2931ss_08_sscstype,
    &ySrtR_z_AppQ2931ss_09_aaltype34parametervalues,
    &ySrtR_z_AppQ2931ss_0A_aaltype5parametervalues,
    &ySrtR_z_AppQ2931ss_0B_atmadaptionlayerparameters,
    &ySrtR_z_AppQ2931ss_1Y_atmadaptionlayerparameterspresent,
    &ySrtR_z_AppQ2931ss_0C_atmtrafficdescriptor,
    &ySrtR_z_AppQ2931ss_0D_bearerclass,
    &ySrtR_z_AppQ2931ss_0E_traffictype,
    &ySrtR_z_AppQ2931ss_0F_timingrequirements,
    &ySrtR_z_AppQ2931ss_0G_susceptibilitytoclipping,
    &ySrtR_z_AppQ2931ss_0H_userplaneconnectionconfiguration,
    &ySrtR_z_AppQ2931ss_0I_broadbandbearercapability,
    &ySrtR_z_AppQ2931ss_0J_highlayerinformationtype,
    &ySrtR_z_AppQ2931ss_0K_broadbandhighlayerinformation,
    &ySrtR_z_AppQ2931ss_0L_uil2protocolid,
    &ySrtR_z_AppQ2931ss_0M_uil2pmode,
    &ySrtR_z_AppQ2931ss_0N_standardizeduil2p,
    &ySrtR_z_AppQ2931ss_0O_userspecifieduil2p,
    &ySrtR_z_AppQ2931ss_0P_userinformationlayer2protocol,
    &ySrtR_z_AppQ2931ss_1Z_userinformationlayer2protocolpresent,
    &ySrtR_z_AppQ2931ss_0Q_uil3protocolid,
    &ySrtR_z_AppQ2931ss_0R_uil3pmode,
    &ySrtR_z_AppQ2931ss_0S_uil3pdefaultpacketsize,
    &ySrtR_z_AppQ2931ss_0T_standardizeduil3p,
    &ySrtR_z_AppQ2931ss_0U_userspecifieduil3p,
    &ySrtR_z_AppQ2931ss_0V_userinformationlayer3protocol,
    &ySrtR_z_AppQ2931ss_20_userinformationlayer3protocolpresent,
    &ySrtR_z_AppQ2931ss_0W_broadbandlowlayerinformation,
    &ySrtR_z_AppQ2931ss_0X_broadbandlowlayerinformations,
    &ySrtR_z_AppQ2931ss_0Y_callstate,
    &ySrtR_z_AppQ2931ss_0Z_typeofnumber,
    &ySrtR_z_AppQ2931ss_10_numberingplanidentification,
    &ySrtR_z_AppQ2931ss_11_partynumbercontents,
    &ySrtR_z_AppQ2931ss_21_partynumbercontentspresent,
    &ySrtR_z_AppQ2931ss_12_calledpartynumber,
    &ySrtR_z_AppQ2931ss_13_typeofsubaddress,
    &ySrtR_z_AppQ2931ss_14_calledpartysubaddress,
    &ySrtR_z_AppQ2931ss_15_presentationindicator,
    &ySrtR_z_AppQ2931ss_16_screeningindicator,
    &ySrtR_z_AppQ2931ss_17_presentationscreening,
    &ySrtR_z_AppQ2931ss_18_callingpartynumber,
    &ySrtR_z_AppQ2931ss_19_callingpartysubaddress,
    &ySrtR_z_AppQ2931ss_1A_cause,
    &ySrtR_z_AppQ2931ss_1B_causes,
    &ySrtR_z_AppQ2931ss_1C_vpassociatedsignalling,
    &ySrtR_z_AppQ2931ss_1D_vcichoice,
    &ySrtR_z_AppQ2931ss_1E_connectionidentifier,
    &ySrtR_z_AppQ2931ss_1F_endpointreference,
    &ySrtR_z_AppQ2931ss_1G_endpointstate,
    &ySrtR_z_AppQ2931ss_1H_endtoendtransitdelay,
    &ySrtR_z_AppQ2931ss_1I_shapingindicator,
    &ySrtR_z_AppQ2931ss_1J_complianceindicator,
    &ySrtR_z_AppQ2931ss_1K_usernetworkfaultmgmtindicator,
    &ySrtR_z_AppQ2931ss_1L_oamf5flowindicator,
    &ySrtR_z_AppQ2931ss_1M_oamtrafficdescriptor,
    &ySrtR_z_AppQ2931ss_1N_restartindicator,
    &ySrtR_z_AppQ2931ss_1O_typeofnetwork,
    &ySrtR_z_AppQ2931ss_1P_networkidentificationplan,
    &ySrtR_z_AppQ2931ss_1Q_transitnetworkselection,
    &ySrtR_z_AppQ2931ss_1R_transitnetworkselections,
    &ySrtR_z_AppQ2931ss_1S_facilities,
    &ySrtR_z_AppQ2931ss_1T_plainparameters,
    &ySrtR_z_AppQ2931ss_1U_informationelements,
    &ySrtR_z_AppQ2931ss_1V_q2931ssmessage,
    &ySrtR_z_AppQ2931ss_1W_location,
    &ySrtR_z_AppQ2931ss_1X_locationside,
    &ySrtR_z_AppQ2931ss_22_flag,
    &ySrtR_z_AppQ2931ss_23_crvalue,
    &ySrtR_z_AppQ2931ss_24_multiplier,
    &ySrtR_z_AppQ2931ss_25_sdtbsize,
    &ySrtR_z_AppQ2931ss_26_pfcmethod,
    &ySrtR_z_AppQ2931ss_27_fwdmaxcpcssdusize,
    &ySrtR_z_AppQ2931ss_28_bwdmaxcpcssdusize,
    &ySrtR_z_AppQ2931ss_29_midrangevalue,
    &ySrtR_z_AppQ2931ss_2A_aaltypeuserdefinedparametervalues,
    &ySrtR_z_AppQ2931ss_2B_aaltypevoiceparametervalues,
    &ySrtR_z_AppQ2931ss_2C_aaltype2parametervalues,
    &ySrtR_z_AppQ2931ss_2D_pcrvalue,
    &ySrtR_z_AppQ2931ss_2E_highlayerinformation,
    &ySrtR_z_AppQ2931ss_2F_uil2pwindowsize,
    &ySrtR_z_AppQ2931ss_2G_uil3ppacketwindowsize,
    &ySrtR_z_AppQ2931ss_2H_broadbandsendingcomplete,
    &ySrtR_z_AppQ2931ss_2I_oddevenindicator,
    &ySrtR_z_AppQ2931ss_2J_causevalue,
    &ySrtR_z_AppQ2931ss_2K_causelocation,
    &ySrtR_z_AppQ2931ss_2L_vpcivalues,
    &ySrtR_z_AppQ2931ss_2M_vcivalues,
    &ySrtR_z_AppQ2931ss_2N_ervalue,
    &ySrtR_z_AppQ2931ss_2O_cumulativetransitdelay,
    &ySrtR_z_AppQ2931ss_2P_maximumendtoendtransitdelay,
    &ySrtR_z_AppQ2931ss_2Q_notificationindicator,
    &ySrtR_z_AppQ2931ss_2R_qualityofserviceparameter,
    &ySrtR_z_AppQ2931ss_2S_networkidentification,
    &ySrtR_z_AppQ2931ss_2T_gfpdata,
    &ySrtR_z_AppQ2931ss_2U_plainparameter,
};

// Runs in a set order: the package node, the package this one depends on, the four shared values,
// then the sorts. The shared values are made from the static descriptors above, so they do not
// wait for those sorts to be registered.
void yInit_appq2931ss() {
  static int32_t Done = 0;
  // Other packages' initialisers call this too, yInit_qrvcoding for one. Returning here keeps a
  // second call from registering nodes twice and from resetting the shared values.
  if (Done) return;
  // Set ahead of the work, not after it, so that a call arriving while the nested initialiser runs
  // also returns at once.
  Done = 1;
  xRegister(yPacR_AppQ2931ss);
  // Location refers to the TrunkNumber sort of this package, so its sorts are registered before
  // those listed in ySorts. The call costs nothing if that package has already been initialised.
  yInit_admq2931ss();
  // Location 0 and cause value 0, with no diagnostics supplied. yAss is used because Cause is an
  // owning sort; its target is still zero-filled static storage at this point, so there is no
  // earlier string in it.
  yAss_z_AppQ2931ss_1A_cause(&z_AppQ2931ss_2V_defcause, yMake_z_AppQ2931ss_1A_cause(0, 0), 0);
  // GFPData is a syntype of the octet string, whose values this package frees with
  // xFreeValue_SDL_Bit_String; the matching bit string assignment is therefore the one to use for
  // it.
  xAss_SDL_Bit_String(&z_AppQ2931ss_2W_emptygfpdata, xHexStr_SDL_Octet_String(nullptr), 0);
  // A plain assignment is enough here, since CallReference holds no string. The two references
  // differ in cRFlag only; both have cRValue 0.
  z_AppQ2931ss_2X_globalcallreferenceinc = yMake_z_AppQ2931ss_01_callreference(SDL_True, 0);
  z_AppQ2931ss_2Y_globalcallreferenceout = yMake_z_AppQ2931ss_01_callreference(SDL_False, 0);
  // Follows the order of the definitions, not the numbering in the names: each tag sort comes
  // directly after its choice, for example 1Y after 0B and 21 after 11. A new sort must be added
  // to ySorts by hand to be registered here; std::size then adjusts the count.
  xInsertSortTrees(ySorts, std::size(ySorts));
}
