// Package AppQ2931ss: the sorts of a Q.2931 message as the model handles it
// (message type, call reference and the 23 information elements) with their
// generated operators, and the package's synonyms.
#pragma once

#include "q2931/types/admq2931ss.h"
#include "kernel/layer/sortfamily.h"

extern xPackageIdStruct yPacR_AppQ2931ss;

// ---------------------------------------------------------------------------
// Value types: enumerations and tag sorts with their literals (positions),
// syntypes, structs, choices and list sorts.

typedef SDL_Integer z_AppQ2931ss_00_messagetype;
enum : SDL_Integer {
  z_AppQ2931ss_0000_alertingmsgid = 0,
  z_AppQ2931ss_0001_callproceedingmsgid = 1,
  z_AppQ2931ss_0002_setupmsgid = 2,
  z_AppQ2931ss_0003_connectmsgid = 3,
  z_AppQ2931ss_0004_connectacknowledgemsgid = 4,
  z_AppQ2931ss_0005_restartmsgid = 5,
  z_AppQ2931ss_0006_releasemsgid = 6,
  z_AppQ2931ss_0007_restartacknowledgemsgid = 7,
  z_AppQ2931ss_0008_releasecompletemsgid = 8,
  z_AppQ2931ss_0009_facilitymsgid = 9,
  z_AppQ2931ss_000A_notifymsgid = 10,
  z_AppQ2931ss_000B_statusenquirymsgid = 11,
  z_AppQ2931ss_000C_statusmsgid = 12,
  z_AppQ2931ss_000D_addpartymsgid = 13,
  z_AppQ2931ss_000E_addpartyacknowledgemsgid = 14,
  z_AppQ2931ss_000F_addpartyrejectmsgid = 15,
  z_AppQ2931ss_000G_droppartymsgid = 16,
  z_AppQ2931ss_000H_droppartyacknowledgemsgid = 17,
  z_AppQ2931ss_000I_partyalertingmsgid = 18,
  z_AppQ2931ss_000J_unknownmsgid = 19,
};
typedef SDL_Integer z_AppQ2931ss_02_aal1subtype;
enum : SDL_Integer {
  z_AppQ2931ss_020_aal1subtype0 = 0,
  z_AppQ2931ss_021_aal1subtype1 = 1,
  z_AppQ2931ss_022_aal1subtype2 = 2,
  z_AppQ2931ss_023_aal1subtype4 = 3,
  z_AppQ2931ss_024_aal1subtype5 = 4,
};
typedef SDL_Integer z_AppQ2931ss_03_cbrrate;
enum : SDL_Integer {
  z_AppQ2931ss_030_cbr64k = 0,
  z_AppQ2931ss_031_cbr1544k = 1,
  z_AppQ2931ss_032_cbr6312k = 2,
  z_AppQ2931ss_033_cbr32064k = 3,
  z_AppQ2931ss_034_cbr44736k = 4,
  z_AppQ2931ss_035_cbr97728k = 5,
  z_AppQ2931ss_036_cbr2048k = 6,
  z_AppQ2931ss_037_cbr8448k = 7,
  z_AppQ2931ss_038_cbr34368k = 8,
  z_AppQ2931ss_039_cbr139264k = 9,
  z_AppQ2931ss_03A_cbrn64k = 10,
  z_AppQ2931ss_03B_cbrn8k = 11,
};
typedef SDL_Integer z_AppQ2931ss_04_scfrmethod;
enum : SDL_Integer {
  z_AppQ2931ss_040_nullscfrmethod0 = 0,
  z_AppQ2931ss_041_synchronousresidualtimestamp = 1,
  z_AppQ2931ss_042_adaptiveclockmethod = 2,
};
typedef SDL_Integer z_AppQ2931ss_05_ecmethod;
enum : SDL_Integer {
  z_AppQ2931ss_050_nullecmethod = 0,
  z_AppQ2931ss_051_fwdcorrectionlosssensitive = 1,
  z_AppQ2931ss_052_fwdcorrectiondelaysensitive = 2,
};
typedef SDL_Integer z_AppQ2931ss_08_sscstype;
enum : SDL_Integer {
  z_AppQ2931ss_080_nullsscstype = 0,
  z_AppQ2931ss_081_assuredsscsonsscop = 1,
  z_AppQ2931ss_082_nonassuredsscsonsscop = 2,
  z_AppQ2931ss_083_framerelaysscs = 3,
};
typedef SDL_Integer z_AppQ2931ss_0D_bearerclass;
enum : SDL_Integer {
  z_AppQ2931ss_0D0_bcoba = 0,
  z_AppQ2931ss_0D1_bcobc = 1,
  z_AppQ2931ss_0D2_bcobx = 2,
};
typedef SDL_Integer z_AppQ2931ss_0E_traffictype;
enum : SDL_Integer {
  z_AppQ2931ss_0E0_nulltraffictype = 0,
  z_AppQ2931ss_0E1_constantbitrate = 1,
  z_AppQ2931ss_0E2_variablebitrate = 2,
};
typedef SDL_Integer z_AppQ2931ss_0F_timingrequirements;
enum : SDL_Integer {
  z_AppQ2931ss_0F0_notimingrequirements = 0,
  z_AppQ2931ss_0F1_endtoendtimingrequirements = 1,
  z_AppQ2931ss_0F2_noendtoendtimingrequirements = 2,
};
typedef SDL_Integer z_AppQ2931ss_0G_susceptibilitytoclipping;
enum : SDL_Integer {
  z_AppQ2931ss_0G0_issusceptibletoclipping = 0,
  z_AppQ2931ss_0G1_notsusceptibletoclipping = 1,
};
typedef SDL_Integer z_AppQ2931ss_0H_userplaneconnectionconfiguration;
enum : SDL_Integer {
  z_AppQ2931ss_0H0_pointtopoint = 0,
  z_AppQ2931ss_0H1_pointtomultipoint = 1,
};
typedef SDL_Integer z_AppQ2931ss_0J_highlayerinformationtype;
enum : SDL_Integer {
  z_AppQ2931ss_0J0_isoiechighlayerinformation = 0,
  z_AppQ2931ss_0J1_userspecifichighlayerinformation = 1,
  z_AppQ2931ss_0J2_vendorspecificapplicationidentifier = 2,
  z_AppQ2931ss_0J3_teleservicehighlayerinformation = 3,
};
typedef SDL_Integer z_AppQ2931ss_0L_uil2protocolid;
enum : SDL_Integer {
  z_AppQ2931ss_0L0_basicmodeiso1745 = 0,
  z_AppQ2931ss_0L1_itutq921 = 1,
  z_AppQ2931ss_0L2_itutx25linklayer = 2,
  z_AppQ2931ss_0L3_itutx25multilink = 3,
  z_AppQ2931ss_0L4_itutt71 = 4,
  z_AppQ2931ss_0L5_hdlcarm = 5,
  z_AppQ2931ss_0L6_hdlcnrm = 6,
  z_AppQ2931ss_0L7_hdlcabm = 7,
  z_AppQ2931ss_0L8_lanlogicallinkcontrol = 8,
  z_AppQ2931ss_0L9_itutx75slp = 9,
  z_AppQ2931ss_0LA_itutq922 = 10,
  z_AppQ2931ss_0LB_isoiec7776 = 11,
};
typedef SDL_Integer z_AppQ2931ss_0M_uil2pmode;
enum : SDL_Integer {
  z_AppQ2931ss_0M0_normaloperation = 0,
  z_AppQ2931ss_0M1_extendedoperation = 1,
};
typedef SDL_Integer z_AppQ2931ss_0Q_uil3protocolid;
enum : SDL_Integer {
  z_AppQ2931ss_0Q0_itutx25packetlayer = 0,
  z_AppQ2931ss_0Q1_isoiec8208 = 1,
  z_AppQ2931ss_0Q2_isoiec8878 = 2,
  z_AppQ2931ss_0Q3_isoiec8473 = 3,
  z_AppQ2931ss_0Q4_itutt70minimumnetworklayer = 4,
  z_AppQ2931ss_0Q5_isoiectr9577 = 5,
};
typedef SDL_Integer z_AppQ2931ss_0R_uil3pmode;
enum : SDL_Integer {
  z_AppQ2931ss_0R0_normalpacksequencenumbering = 0,
  z_AppQ2931ss_0R1_extendedpacksequencenumbering = 1,
};
typedef SDL_Integer z_AppQ2931ss_0S_uil3pdefaultpacketsize;
enum : SDL_Integer {
  z_AppQ2931ss_0S0_defaultpacketsize16 = 0,
  z_AppQ2931ss_0S1_defaultpacketsize32 = 1,
  z_AppQ2931ss_0S2_defaultpacketsize64 = 2,
  z_AppQ2931ss_0S3_defaultpacketsize128 = 3,
  z_AppQ2931ss_0S4_defaultpacketsize256 = 4,
  z_AppQ2931ss_0S5_defaultpacketsize512 = 5,
  z_AppQ2931ss_0S6_defaultpacketsize1024 = 6,
  z_AppQ2931ss_0S7_defaultpacketsize2048 = 7,
  z_AppQ2931ss_0S8_defaultpacketsize4096 = 8,
};
typedef SDL_Integer z_AppQ2931ss_0Y_callstate;
enum : SDL_Integer {
  z_AppQ2931ss_0Y0_nullstate = 0,
  z_AppQ2931ss_0Y1_callinitiated = 1,
  z_AppQ2931ss_0Y2_overlapsending = 2,
  z_AppQ2931ss_0Y3_outgoingcallproceeding = 3,
  z_AppQ2931ss_0Y4_calldelivered = 4,
  z_AppQ2931ss_0Y5_callpresent = 5,
  z_AppQ2931ss_0Y6_callreceived = 6,
  z_AppQ2931ss_0Y7_connectrequest = 7,
  z_AppQ2931ss_0Y8_incomingcallproceeding = 8,
  z_AppQ2931ss_0Y9_activestate = 9,
  z_AppQ2931ss_0YA_releaserequest = 10,
  z_AppQ2931ss_0YB_releaseindication = 11,
  z_AppQ2931ss_0YC_overlapreceiving = 12,
  z_AppQ2931ss_0YD_restartrequest = 13,
  z_AppQ2931ss_0YE_restartstate = 14,
};
typedef SDL_Integer z_AppQ2931ss_0Z_typeofnumber;
enum : SDL_Integer {
  z_AppQ2931ss_0Z0_unknowntypeofnumber = 0,
  z_AppQ2931ss_0Z1_internationalnumber = 1,
  z_AppQ2931ss_0Z2_nationalnumber = 2,
  z_AppQ2931ss_0Z3_networkspecificnumber = 3,
  z_AppQ2931ss_0Z4_subscribernumber = 4,
  z_AppQ2931ss_0Z5_abbreviatednumber = 5,
};
typedef SDL_Integer z_AppQ2931ss_10_numberingplanidentification;
enum : SDL_Integer {
  z_AppQ2931ss_100_unknownnumberingplan = 0,
  z_AppQ2931ss_101_isdnnumberingplane164 = 1,
  z_AppQ2931ss_102_privatenumberingplan = 2,
};
typedef SDL_Integer z_AppQ2931ss_13_typeofsubaddress;
enum : SDL_Integer {
  z_AppQ2931ss_130_nsapsubaddressing = 0,
  z_AppQ2931ss_131_userspecifiedatmendsystemaddress = 1,
  z_AppQ2931ss_132_userspecifiedsubaddressing = 2,
};
typedef SDL_Integer z_AppQ2931ss_15_presentationindicator;
enum : SDL_Integer {
  z_AppQ2931ss_150_presentationallowed = 0,
  z_AppQ2931ss_151_presentationrestricted = 1,
  z_AppQ2931ss_152_numbernotavailable = 2,
};
typedef SDL_Integer z_AppQ2931ss_16_screeningindicator;
enum : SDL_Integer {
  z_AppQ2931ss_160_userprovidednotscreened = 0,
  z_AppQ2931ss_161_userprovidedverifiedandpassed = 1,
  z_AppQ2931ss_162_userprovidedverifiedandfailed = 2,
  z_AppQ2931ss_163_networkprovided = 3,
};
typedef SDL_Integer z_AppQ2931ss_1C_vpassociatedsignalling;
enum : SDL_Integer {
  z_AppQ2931ss_1C0_vpassociated = 0,
  z_AppQ2931ss_1C1_explicitvpciindication = 1,
};
typedef SDL_Integer z_AppQ2931ss_1D_vcichoice;
enum : SDL_Integer {
  z_AppQ2931ss_1D0_exclusivevci = 0,
  z_AppQ2931ss_1D1_anyvci = 1,
};
typedef SDL_Integer z_AppQ2931ss_1G_endpointstate;
enum : SDL_Integer {
  z_AppQ2931ss_1G0_nullpartystate = 0,
  z_AppQ2931ss_1G1_addpartyinitiated = 1,
  z_AppQ2931ss_1G2_partyalertingdelivered = 2,
  z_AppQ2931ss_1G3_addpartyreceived = 3,
  z_AppQ2931ss_1G4_partyalertingreceived = 4,
  z_AppQ2931ss_1G5_activepartystate = 5,
  z_AppQ2931ss_1G6_droppartyinitiated = 6,
  z_AppQ2931ss_1G7_droppartyreceived = 7,
};
typedef SDL_Integer z_AppQ2931ss_1I_shapingindicator;
enum : SDL_Integer {
  z_AppQ2931ss_1I0_norequirementonshaping = 0,
  z_AppQ2931ss_1I1_aggregateshaping = 1,
};
typedef SDL_Integer z_AppQ2931ss_1J_complianceindicator;
enum : SDL_Integer {
  z_AppQ2931ss_1J0_oamf5flowoptional = 0,
  z_AppQ2931ss_1J1_oamf5flowmandatory = 1,
};
typedef SDL_Integer z_AppQ2931ss_1K_usernetworkfaultmgmtindicator;
enum : SDL_Integer {
  z_AppQ2931ss_1K0_nouseroriginatedfaultmgmtindications = 0,
  z_AppQ2931ss_1K1_useroriginatedfaultmgmtindications = 1,
};
typedef SDL_Integer z_AppQ2931ss_1L_oamf5flowindicator;
enum : SDL_Integer {
  z_AppQ2931ss_1L0_percent0 = 0,
  z_AppQ2931ss_1L1_percent01 = 1,
  z_AppQ2931ss_1L2_percent1 = 2,
};
typedef SDL_Integer z_AppQ2931ss_1N_restartindicator;
enum : SDL_Integer {
  z_AppQ2931ss_1N0_indicatedvc = 0,
  z_AppQ2931ss_1N1_allvccontrolledbysignallingchannel = 1,
  z_AppQ2931ss_1N2_allvc = 2,
};
typedef SDL_Integer z_AppQ2931ss_1O_typeofnetwork;
enum : SDL_Integer {
  z_AppQ2931ss_1O0_userspecifiedtypeofnetwork = 0,
  z_AppQ2931ss_1O1_nationalnetworkidentification = 1,
  z_AppQ2931ss_1O2_internationalnetworkidentification = 2,
};
typedef SDL_Integer z_AppQ2931ss_1P_networkidentificationplan;
enum : SDL_Integer {
  z_AppQ2931ss_1P0_unknownnetworkidentificationplan = 0,
  z_AppQ2931ss_1P1_carriernetworkcode = 1,
  z_AppQ2931ss_1P2_datanetworkidentificationcode = 2,
};
typedef SDL_Integer z_AppQ2931ss_1X_locationside;
enum : SDL_Integer {
  z_AppQ2931ss_1X0_userprotocolincoming = 0,
  z_AppQ2931ss_1X1_userprotocoloutgoing = 1,
  z_AppQ2931ss_1X2_userapplication = 2,
  z_AppQ2931ss_1X3_networkprotocolincoming = 3,
  z_AppQ2931ss_1X4_networkprotocoloutgoing = 4,
  z_AppQ2931ss_1X5_networkapplication = 5,
  z_AppQ2931ss_1X6_nolocation = 6,
};
typedef SDL_Integer z_AppQ2931ss_1Y_atmadaptionlayerparameterspresent;
enum : SDL_Integer {
  z_AppQ2931ss_1Y0_aaltypevoiceparametervalues = 0,
  z_AppQ2931ss_1Y1_aaltype1parametervalues = 1,
  z_AppQ2931ss_1Y2_aaltype2parametervalues = 2,
  z_AppQ2931ss_1Y3_aaltype34parametervalues = 3,
  z_AppQ2931ss_1Y4_aaltype5parametervalues = 4,
  z_AppQ2931ss_1Y5_aaltypeuserdefinedparametervalues = 5,
};
typedef SDL_Integer z_AppQ2931ss_1Z_userinformationlayer2protocolpresent;
enum : SDL_Integer {
  z_AppQ2931ss_1Z0_standardizeduil2p = 0,
  z_AppQ2931ss_1Z1_userspecifieduil2p = 1,
};
typedef SDL_Integer z_AppQ2931ss_20_userinformationlayer3protocolpresent;
enum : SDL_Integer {
  z_AppQ2931ss_200_standardizeduil3p = 0,
  z_AppQ2931ss_201_userspecifieduil3p = 1,
};
typedef SDL_Integer z_AppQ2931ss_21_partynumbercontentspresent;
enum : SDL_Integer {
  z_AppQ2931ss_210_numberdigits = 0,
  z_AppQ2931ss_211_nsapaddressoctets = 1,
};
typedef SDL_Boolean z_AppQ2931ss_22_flag;
typedef SDL_Integer z_AppQ2931ss_23_crvalue;
struct z_AppQ2931ss_01_callreference {
  z_AppQ2931ss_22_flag cRFlag;
  z_AppQ2931ss_23_crvalue cRValue;
};
typedef SDL_Integer z_AppQ2931ss_24_multiplier;
typedef SDL_Integer z_AppQ2931ss_25_sdtbsize;
typedef SDL_Integer z_AppQ2931ss_26_pfcmethod;
struct z_AppQ2931ss_06_aaltype1parametervalues {
  z_AppQ2931ss_02_aal1subtype aAL1Subtype;
  z_AppQ2931ss_03_cbrrate cBRRate;
  z_AppQ2931ss_24_multiplier multiplier;
  SDL_Boolean multiplierPresent;
  z_AppQ2931ss_04_scfrmethod sCFRMethod;
  SDL_Boolean sCFRMethodPresent;
  z_AppQ2931ss_05_ecmethod eCMethod;
  SDL_Boolean eCMethodPresent;
  z_AppQ2931ss_25_sdtbsize sDTBSize;
  SDL_Boolean sDTBSizePresent;
  z_AppQ2931ss_26_pfcmethod pFCMethod;
  SDL_Boolean pFCMethodPresent;
};
typedef SDL_Integer z_AppQ2931ss_29_midrangevalue;
struct z_AppQ2931ss_07_midrange {
  z_AppQ2931ss_29_midrangevalue lowestMIDRange;
  z_AppQ2931ss_29_midrangevalue highestMIDRange;
};
typedef SDL_Integer z_AppQ2931ss_27_fwdmaxcpcssdusize;
typedef SDL_Integer z_AppQ2931ss_28_bwdmaxcpcssdusize;
struct z_AppQ2931ss_09_aaltype34parametervalues {
  z_AppQ2931ss_27_fwdmaxcpcssdusize fwdMaxCPCSSDUSize;
  SDL_Boolean fwdMaxCPCSSDUSizePresent;
  z_AppQ2931ss_28_bwdmaxcpcssdusize bwdMaxCPCSSDUSize;
  SDL_Boolean bwdMaxCPCSSDUSizePresent;
  z_AppQ2931ss_07_midrange mIDRange;
  SDL_Boolean mIDRangePresent;
  z_AppQ2931ss_08_sscstype sSCSType;
  SDL_Boolean sSCSTypePresent;
};
struct z_AppQ2931ss_0A_aaltype5parametervalues {
  z_AppQ2931ss_27_fwdmaxcpcssdusize fwdMaxCPCSSDUSize;
  SDL_Boolean fwdMaxCPCSSDUSizePresent;
  z_AppQ2931ss_28_bwdmaxcpcssdusize bwdMaxCPCSSDUSize;
  SDL_Boolean bwdMaxCPCSSDUSizePresent;
  z_AppQ2931ss_08_sscstype sSCSType;
  SDL_Boolean sSCSTypePresent;
};
typedef SDL_Null z_AppQ2931ss_2B_aaltypevoiceparametervalues;
typedef SDL_Null z_AppQ2931ss_2C_aaltype2parametervalues;
typedef SDL_Octet_String z_AppQ2931ss_2A_aaltypeuserdefinedparametervalues;
struct z_AppQ2931ss_0B_atmadaptionlayerparameters {
  z_AppQ2931ss_1Y_atmadaptionlayerparameterspresent Present;
  union {
    z_AppQ2931ss_2B_aaltypevoiceparametervalues aALTypeVoiceParameterValues;
    z_AppQ2931ss_06_aaltype1parametervalues aALType1ParameterValues;
    z_AppQ2931ss_2C_aaltype2parametervalues aALType2ParameterValues;
    z_AppQ2931ss_09_aaltype34parametervalues aALType34ParameterValues;
    z_AppQ2931ss_0A_aaltype5parametervalues aALType5ParameterValues;
    z_AppQ2931ss_2A_aaltypeuserdefinedparametervalues aALTypeUserDefinedParameterValues;
  } U;
};
typedef SDL_Integer z_AppQ2931ss_2D_pcrvalue;
struct z_AppQ2931ss_0C_atmtrafficdescriptor {
  z_AppQ2931ss_2D_pcrvalue fwdPeakCellRateCLP0;
  SDL_Boolean fwdPeakCellRateCLP0Present;
  z_AppQ2931ss_2D_pcrvalue bwdPeakCellRateCLP0;
  SDL_Boolean bwdPeakCellRateCLP0Present;
  z_AppQ2931ss_2D_pcrvalue fwdPeakCellRateCLP01;
  z_AppQ2931ss_2D_pcrvalue bwdPeakCellRateCLP01;
};
struct z_AppQ2931ss_0I_broadbandbearercapability {
  z_AppQ2931ss_0D_bearerclass bearerClass;
  z_AppQ2931ss_0E_traffictype trafficType;
  SDL_Boolean trafficTypePresent;
  z_AppQ2931ss_0F_timingrequirements timingRequirements;
  SDL_Boolean timingRequirementsPresent;
  z_AppQ2931ss_0G_susceptibilitytoclipping susceptibilityToClipping;
  z_AppQ2931ss_0H_userplaneconnectionconfiguration userPlaneConnectionConfiguration;
};
typedef SDL_Octet_String z_AppQ2931ss_2E_highlayerinformation;
struct z_AppQ2931ss_0K_broadbandhighlayerinformation {
  z_AppQ2931ss_0J_highlayerinformationtype highLayerInformationType;
  z_AppQ2931ss_2E_highlayerinformation highLayerInformation;
  SDL_Boolean highLayerInformationPresent;
};
typedef SDL_Integer z_AppQ2931ss_2F_uil2pwindowsize;
struct z_AppQ2931ss_0N_standardizeduil2p {
  z_AppQ2931ss_0L_uil2protocolid uIL2ProtocolId;
  z_AppQ2931ss_0M_uil2pmode uIL2PMode;
  SDL_Boolean uIL2PModePresent;
  z_AppQ2931ss_2F_uil2pwindowsize uIL2PWindowSize;
  SDL_Boolean uIL2PWindowSizePresent;
};
struct z_AppQ2931ss_0O_userspecifieduil2p {
  SDL_Integer value;
  SDL_Boolean valuePresent;
};
struct z_AppQ2931ss_0P_userinformationlayer2protocol {
  z_AppQ2931ss_1Z_userinformationlayer2protocolpresent Present;
  union {
    z_AppQ2931ss_0N_standardizeduil2p standardizedUIL2P;
    z_AppQ2931ss_0O_userspecifieduil2p userSpecifiedUIL2P;
  } U;
};
typedef SDL_Integer z_AppQ2931ss_2G_uil3ppacketwindowsize;
struct z_AppQ2931ss_0T_standardizeduil3p {
  z_AppQ2931ss_0Q_uil3protocolid uIL3ProtocolId;
  z_AppQ2931ss_0R_uil3pmode uIL3PMode;
  SDL_Boolean uIL3PModePresent;
  z_AppQ2931ss_0S_uil3pdefaultpacketsize uIL3PDefaultPacketSize;
  SDL_Boolean uIL3PDefaultPacketSizePresent;
  z_AppQ2931ss_2G_uil3ppacketwindowsize uIL3PPacketWindowSize;
  SDL_Boolean uIL3PPacketWindowSizePresent;
  SDL_Octet_String additionalLayer3ProtocolInformation;
  SDL_Boolean additionalLayer3ProtocolInformationPresent;
};
struct z_AppQ2931ss_0U_userspecifieduil3p {
  SDL_Integer value;
  SDL_Boolean valuePresent;
};
struct z_AppQ2931ss_0V_userinformationlayer3protocol {
  z_AppQ2931ss_20_userinformationlayer3protocolpresent Present;
  union {
    z_AppQ2931ss_0T_standardizeduil3p standardizedUIL3P;
    z_AppQ2931ss_0U_userspecifieduil3p userSpecifiedUIL3P;
  } U;
};
struct z_AppQ2931ss_0W_broadbandlowlayerinformation {
  z_AppQ2931ss_0P_userinformationlayer2protocol userInformationLayer2Protocol;
  SDL_Boolean userInformationLayer2ProtocolPresent;
  z_AppQ2931ss_0V_userinformationlayer3protocol userInformationLayer3Protocol;
  SDL_Boolean userInformationLayer3ProtocolPresent;
};
YSTRING_TYPES(z_AppQ2931ss_0X_broadbandlowlayerinformations,
              z_AppQ2931ss_0W_broadbandlowlayerinformation)
struct z_AppQ2931ss_11_partynumbercontents {
  z_AppQ2931ss_21_partynumbercontentspresent Present;
  union {
    SDL_IA5String numberDigits;
    SDL_Octet_String nSAPAddressOctets;
  } U;
};
struct z_AppQ2931ss_12_calledpartynumber {
  z_AppQ2931ss_0Z_typeofnumber typeOfNumber;
  z_AppQ2931ss_10_numberingplanidentification numberingPlanIdentification;
  z_AppQ2931ss_11_partynumbercontents contents;
};
typedef SDL_Boolean z_AppQ2931ss_2I_oddevenindicator;
struct z_AppQ2931ss_14_calledpartysubaddress {
  z_AppQ2931ss_13_typeofsubaddress typeOfSubAddress;
  z_AppQ2931ss_2I_oddevenindicator oddEvenIndicator;
  SDL_Octet_String subAddressInformation;
};
struct z_AppQ2931ss_17_presentationscreening {
  z_AppQ2931ss_15_presentationindicator presentationIndicator;
  z_AppQ2931ss_16_screeningindicator screeningIndicator;
};
struct z_AppQ2931ss_18_callingpartynumber {
  z_AppQ2931ss_0Z_typeofnumber typeOfNumber;
  z_AppQ2931ss_10_numberingplanidentification numberingPlanIdentification;
  z_AppQ2931ss_17_presentationscreening presentationScreening;
  SDL_Boolean presentationScreeningPresent;
  z_AppQ2931ss_11_partynumbercontents contents;
};
struct z_AppQ2931ss_19_callingpartysubaddress {
  z_AppQ2931ss_13_typeofsubaddress typeOfSubAddress;
  z_AppQ2931ss_2I_oddevenindicator oddEvenIndicator;
  SDL_Octet_String subAddressInformation;
};
typedef SDL_Integer z_AppQ2931ss_2K_causelocation;
typedef SDL_Integer z_AppQ2931ss_2J_causevalue;
struct z_AppQ2931ss_1A_cause {
  z_AppQ2931ss_2K_causelocation location;
  z_AppQ2931ss_2J_causevalue causeValue;
  SDL_Octet_String diagnostics;
  SDL_Boolean diagnosticsPresent;
};
YSTRING_TYPES(z_AppQ2931ss_1B_causes, z_AppQ2931ss_1A_cause)
typedef SDL_Integer z_AppQ2931ss_2L_vpcivalues;
typedef SDL_Integer z_AppQ2931ss_2M_vcivalues;
struct z_AppQ2931ss_1E_connectionidentifier {
  z_AppQ2931ss_1C_vpassociatedsignalling vPAssociatedSignalling;
  z_AppQ2931ss_1D_vcichoice vCIChoice;
  z_AppQ2931ss_2L_vpcivalues vPCI;
  z_AppQ2931ss_2M_vcivalues vCI;
};
typedef SDL_Integer z_AppQ2931ss_2N_ervalue;
struct z_AppQ2931ss_1F_endpointreference {
  z_AppQ2931ss_22_flag eRFlag;
  z_AppQ2931ss_2N_ervalue eRValue;
};
typedef SDL_Integer z_AppQ2931ss_2O_cumulativetransitdelay;
typedef SDL_Integer z_AppQ2931ss_2P_maximumendtoendtransitdelay;
struct z_AppQ2931ss_1H_endtoendtransitdelay {
  z_AppQ2931ss_2O_cumulativetransitdelay cumulativeTransitDelay;
  z_AppQ2931ss_2P_maximumendtoendtransitdelay maximumEndToEndTransitDelay;
  SDL_Boolean maximumEndToEndTransitDelayPresent;
};
struct z_AppQ2931ss_1M_oamtrafficdescriptor {
  z_AppQ2931ss_1I_shapingindicator shapingIndicator;
  z_AppQ2931ss_1J_complianceindicator complianceIndicator;
  z_AppQ2931ss_1K_usernetworkfaultmgmtindicator userNetworkFaultMgmtIndicator;
  z_AppQ2931ss_1L_oamf5flowindicator fwdOAMF5FlowIndicator;
  z_AppQ2931ss_1L_oamf5flowindicator bwdOAMF5FlowIndicator;
};
typedef SDL_IA5String z_AppQ2931ss_2S_networkidentification;
struct z_AppQ2931ss_1Q_transitnetworkselection {
  z_AppQ2931ss_1O_typeofnetwork typeOfNetwork;
  z_AppQ2931ss_1P_networkidentificationplan networkIdentificationPlan;
  z_AppQ2931ss_2S_networkidentification networkIdentification;
};
YSTRING_TYPES(z_AppQ2931ss_1R_transitnetworkselections, z_AppQ2931ss_1Q_transitnetworkselection)
typedef SDL_Octet_String z_AppQ2931ss_2T_gfpdata;
YSTRING_TYPES(z_AppQ2931ss_1S_facilities, z_AppQ2931ss_2T_gfpdata)
typedef SDL_Octet_String z_AppQ2931ss_2U_plainparameter;
YSTRING_TYPES(z_AppQ2931ss_1T_plainparameters, z_AppQ2931ss_2U_plainparameter)
typedef SDL_Null z_AppQ2931ss_2H_broadbandsendingcomplete;
typedef SDL_Octet_String z_AppQ2931ss_2Q_notificationindicator;
typedef SDL_Null z_AppQ2931ss_2R_qualityofserviceparameter;
struct z_AppQ2931ss_1U_informationelements {
  z_AppQ2931ss_0B_atmadaptionlayerparameters aTMAdaptionLayerParameters;
  SDL_Boolean aTMAdaptionLayerParametersPresent;
  z_AppQ2931ss_0C_atmtrafficdescriptor aTMTrafficDescriptor;
  SDL_Boolean aTMTrafficDescriptorPresent;
  z_AppQ2931ss_0I_broadbandbearercapability broadbandBearerCapability;
  SDL_Boolean broadbandBearerCapabilityPresent;
  z_AppQ2931ss_0K_broadbandhighlayerinformation broadbandHighLayerInformation;
  SDL_Boolean broadbandHighLayerInformationPresent;
  z_AppQ2931ss_0X_broadbandlowlayerinformations broadbandLowLayerInformations;
  SDL_Boolean broadbandLowLayerInformationsPresent;
  z_AppQ2931ss_2H_broadbandsendingcomplete broadbandSendingComplete;
  SDL_Boolean broadbandSendingCompletePresent;
  z_AppQ2931ss_0Y_callstate callState;
  SDL_Boolean callStatePresent;
  z_AppQ2931ss_12_calledpartynumber calledPartyNumber;
  SDL_Boolean calledPartyNumberPresent;
  z_AppQ2931ss_14_calledpartysubaddress calledPartySubaddress;
  SDL_Boolean calledPartySubaddressPresent;
  z_AppQ2931ss_18_callingpartynumber callingPartyNumber;
  SDL_Boolean callingPartyNumberPresent;
  z_AppQ2931ss_19_callingpartysubaddress callingPartySubaddress;
  SDL_Boolean callingPartySubaddressPresent;
  z_AppQ2931ss_1B_causes causes;
  SDL_Boolean causesPresent;
  z_AppQ2931ss_1E_connectionidentifier connectionIdentifier;
  SDL_Boolean connectionIdentifierPresent;
  z_AppQ2931ss_1F_endpointreference endpointReference;
  SDL_Boolean endpointReferencePresent;
  z_AppQ2931ss_1G_endpointstate endpointState;
  SDL_Boolean endpointStatePresent;
  z_AppQ2931ss_1H_endtoendtransitdelay endToEndTransitDelay;
  SDL_Boolean endToEndTransitDelayPresent;
  z_AppQ2931ss_2Q_notificationindicator notificationIndicator;
  SDL_Boolean notificationIndicatorPresent;
  z_AppQ2931ss_1M_oamtrafficdescriptor oAMTrafficDescriptor;
  SDL_Boolean oAMTrafficDescriptorPresent;
  z_AppQ2931ss_2R_qualityofserviceparameter qualityOfServiceParameter;
  SDL_Boolean qualityOfServiceParameterPresent;
  z_AppQ2931ss_1N_restartindicator restartIndicator;
  SDL_Boolean restartIndicatorPresent;
  z_AppQ2931ss_1R_transitnetworkselections transitNetworkSelections;
  SDL_Boolean transitNetworkSelectionsPresent;
  z_AppQ2931ss_1S_facilities facilities;
  SDL_Boolean facilitiesPresent;
  z_AppQ2931ss_1T_plainparameters plainParameters;
  SDL_Boolean plainParametersPresent;
};
struct z_AppQ2931ss_1V_q2931ssmessage {
  z_AppQ2931ss_00_messagetype msgType;
  z_AppQ2931ss_01_callreference callReference;
  z_AppQ2931ss_1U_informationelements ies;
};
struct z_AppQ2931ss_1W_location {
  z_AppQ2931ss_1X_locationside locside;
  z_AdmQ2931ss_3_trunknumber trunkNumber;
};

// ---------------------------------------------------------------------------
// Descriptors and operators, in the order of registration.

YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_00_messagetype, 000W, 000X, 000Y, 000Z, 0010)
YSTRUCT_DECL(z_AppQ2931ss_01_callreference)
z_AppQ2931ss_01_callreference yMake_z_AppQ2931ss_01_callreference(z_AppQ2931ss_22_flag cRFlag,
                                                                  z_AppQ2931ss_23_crvalue cRValue);
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_02_aal1subtype, 02H, 02I, 02J, 02K, 02L)
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_03_cbrrate, 03O, 03P, 03Q, 03R, 03S)
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_04_scfrmethod, 04F, 04G, 04H, 04I, 04J)
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_05_ecmethod, 05F, 05G, 05H, 05I, 05J)
YSTRUCT_DECL(z_AppQ2931ss_06_aaltype1parametervalues)
z_AppQ2931ss_06_aaltype1parametervalues yMake_z_AppQ2931ss_06_aaltype1parametervalues(
    z_AppQ2931ss_02_aal1subtype aAL1Subtype, z_AppQ2931ss_03_cbrrate cBRRate);
YSTRUCT_DECL(z_AppQ2931ss_07_midrange)
z_AppQ2931ss_07_midrange yMake_z_AppQ2931ss_07_midrange(
    z_AppQ2931ss_29_midrangevalue lowestMIDRange, z_AppQ2931ss_29_midrangevalue highestMIDRange);
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_08_sscstype, 08G, 08H, 08I, 08J, 08K)
YSTRUCT_DECL(z_AppQ2931ss_09_aaltype34parametervalues)
z_AppQ2931ss_09_aaltype34parametervalues yMake_z_AppQ2931ss_09_aaltype34parametervalues();
YSTRUCT_DECL(z_AppQ2931ss_0A_aaltype5parametervalues)
z_AppQ2931ss_0A_aaltype5parametervalues yMake_z_AppQ2931ss_0A_aaltype5parametervalues();
YCHOICE_OWNING_DECL(z_AppQ2931ss_0B_atmadaptionlayerparameters)
YCHOICE_MAKE_DECL(z_AppQ2931ss_0B_atmadaptionlayerparameters, aaltypevoiceparametervalues,
                  z_AppQ2931ss_2B_aaltypevoiceparametervalues)
YCHOICE_MAKE_DECL(z_AppQ2931ss_0B_atmadaptionlayerparameters, aaltype1parametervalues,
                  z_AppQ2931ss_06_aaltype1parametervalues)
YCHOICE_MAKE_DECL(z_AppQ2931ss_0B_atmadaptionlayerparameters, aaltype2parametervalues,
                  z_AppQ2931ss_2C_aaltype2parametervalues)
YCHOICE_MAKE_DECL(z_AppQ2931ss_0B_atmadaptionlayerparameters, aaltype34parametervalues,
                  z_AppQ2931ss_09_aaltype34parametervalues)
YCHOICE_MAKE_DECL(z_AppQ2931ss_0B_atmadaptionlayerparameters, aaltype5parametervalues,
                  z_AppQ2931ss_0A_aaltype5parametervalues)
YCHOICE_MAKE_DECL(z_AppQ2931ss_0B_atmadaptionlayerparameters, aaltypeuserdefinedparametervalues,
                  z_AppQ2931ss_2A_aaltypeuserdefinedparametervalues)
YENUM_DECL(z_AppQ2931ss_1Y_atmadaptionlayerparameterspresent)
YSTRUCT_DECL(z_AppQ2931ss_0C_atmtrafficdescriptor)
z_AppQ2931ss_0C_atmtrafficdescriptor yMake_z_AppQ2931ss_0C_atmtrafficdescriptor(
    z_AppQ2931ss_2D_pcrvalue fwdPeakCellRateCLP01, z_AppQ2931ss_2D_pcrvalue bwdPeakCellRateCLP01);
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_0D_bearerclass, 0DF, 0DG, 0DH, 0DI, 0DJ)
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_0E_traffictype, 0EF, 0EG, 0EH, 0EI, 0EJ)
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_0F_timingrequirements, 0FF, 0FG, 0FH, 0FI, 0FJ)
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_0G_susceptibilitytoclipping, 0GE, 0GF, 0GG, 0GH, 0GI)
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_0H_userplaneconnectionconfiguration, 0HE, 0HF, 0HG, 0HH,
               0HI)
YSTRUCT_DECL(z_AppQ2931ss_0I_broadbandbearercapability)
z_AppQ2931ss_0I_broadbandbearercapability yMake_z_AppQ2931ss_0I_broadbandbearercapability(
    z_AppQ2931ss_0D_bearerclass bearerClass,
    z_AppQ2931ss_0G_susceptibilitytoclipping susceptibilityToClipping,
    z_AppQ2931ss_0H_userplaneconnectionconfiguration userPlaneConnectionConfiguration);
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_0J_highlayerinformationtype, 0JG, 0JH, 0JI, 0JJ, 0JK)
YSTRUCT_OWNING_DECL(z_AppQ2931ss_0K_broadbandhighlayerinformation)
z_AppQ2931ss_0K_broadbandhighlayerinformation yMake_z_AppQ2931ss_0K_broadbandhighlayerinformation(
    z_AppQ2931ss_0J_highlayerinformationtype highLayerInformationType);
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_0L_uil2protocolid, 0LO, 0LP, 0LQ, 0LR, 0LS)
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_0M_uil2pmode, 0ME, 0MF, 0MG, 0MH, 0MI)
YSTRUCT_DECL(z_AppQ2931ss_0N_standardizeduil2p)
z_AppQ2931ss_0N_standardizeduil2p yMake_z_AppQ2931ss_0N_standardizeduil2p(
    z_AppQ2931ss_0L_uil2protocolid uIL2ProtocolId);
YSTRUCT_DECL(z_AppQ2931ss_0O_userspecifieduil2p)
z_AppQ2931ss_0O_userspecifieduil2p yMake_z_AppQ2931ss_0O_userspecifieduil2p();
YCHOICE_DECL(z_AppQ2931ss_0P_userinformationlayer2protocol)
YCHOICE_MAKE_DECL(z_AppQ2931ss_0P_userinformationlayer2protocol, standardizeduil2p,
                  z_AppQ2931ss_0N_standardizeduil2p)
YCHOICE_MAKE_DECL(z_AppQ2931ss_0P_userinformationlayer2protocol, userspecifieduil2p,
                  z_AppQ2931ss_0O_userspecifieduil2p)
YENUM_DECL(z_AppQ2931ss_1Z_userinformationlayer2protocolpresent)
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_0Q_uil3protocolid, 0QI, 0QJ, 0QK, 0QL, 0QM)
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_0R_uil3pmode, 0RE, 0RF, 0RG, 0RH, 0RI)
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_0S_uil3pdefaultpacketsize, 0SL, 0SM, 0SN, 0SO, 0SP)
YSTRUCT_OWNING_DECL(z_AppQ2931ss_0T_standardizeduil3p)
z_AppQ2931ss_0T_standardizeduil3p yMake_z_AppQ2931ss_0T_standardizeduil3p(
    z_AppQ2931ss_0Q_uil3protocolid uIL3ProtocolId);
YSTRUCT_DECL(z_AppQ2931ss_0U_userspecifieduil3p)
z_AppQ2931ss_0U_userspecifieduil3p yMake_z_AppQ2931ss_0U_userspecifieduil3p();
YCHOICE_OWNING_DECL(z_AppQ2931ss_0V_userinformationlayer3protocol)
YCHOICE_MAKE_DECL(z_AppQ2931ss_0V_userinformationlayer3protocol, standardizeduil3p,
                  z_AppQ2931ss_0T_standardizeduil3p)
YCHOICE_MAKE_DECL(z_AppQ2931ss_0V_userinformationlayer3protocol, userspecifieduil3p,
                  z_AppQ2931ss_0U_userspecifieduil3p)
YENUM_DECL(z_AppQ2931ss_20_userinformationlayer3protocolpresent)
YSTRUCT_OWNING_DECL(z_AppQ2931ss_0W_broadbandlowlayerinformation)
z_AppQ2931ss_0W_broadbandlowlayerinformation yMake_z_AppQ2931ss_0W_broadbandlowlayerinformation();
YSTRING_DECL(z_AppQ2931ss_0X_broadbandlowlayerinformations,
             z_AppQ2931ss_0W_broadbandlowlayerinformation)
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_0Y_callstate, 0YR, 0YS, 0YT, 0YU, 0YV)
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_0Z_typeofnumber, 0ZI, 0ZJ, 0ZK, 0ZL, 0ZM)
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_10_numberingplanidentification, 10F, 10G, 10H, 10I, 10J)
YCHOICE_OWNING_DECL(z_AppQ2931ss_11_partynumbercontents)
YCHOICE_MAKE_DECL(z_AppQ2931ss_11_partynumbercontents, numberdigits, SDL_IA5String)
YCHOICE_MAKE_DECL(z_AppQ2931ss_11_partynumbercontents, nsapaddressoctets, SDL_Octet_String)
YENUM_DECL(z_AppQ2931ss_21_partynumbercontentspresent)
YSTRUCT_OWNING_DECL(z_AppQ2931ss_12_calledpartynumber)
z_AppQ2931ss_12_calledpartynumber yMake_z_AppQ2931ss_12_calledpartynumber(
    z_AppQ2931ss_0Z_typeofnumber typeOfNumber,
    z_AppQ2931ss_10_numberingplanidentification numberingPlanIdentification,
    z_AppQ2931ss_11_partynumbercontents contents);
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_13_typeofsubaddress, 13F, 13G, 13H, 13I, 13J)
YSTRUCT_OWNING_DECL(z_AppQ2931ss_14_calledpartysubaddress)
z_AppQ2931ss_14_calledpartysubaddress yMake_z_AppQ2931ss_14_calledpartysubaddress(
    z_AppQ2931ss_13_typeofsubaddress typeOfSubAddress,
    z_AppQ2931ss_2I_oddevenindicator oddEvenIndicator, SDL_Octet_String subAddressInformation);
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_15_presentationindicator, 15F, 15G, 15H, 15I, 15J)
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_16_screeningindicator, 16G, 16H, 16I, 16J, 16K)
YSTRUCT_DECL(z_AppQ2931ss_17_presentationscreening)
z_AppQ2931ss_17_presentationscreening yMake_z_AppQ2931ss_17_presentationscreening(
    z_AppQ2931ss_15_presentationindicator presentationIndicator,
    z_AppQ2931ss_16_screeningindicator screeningIndicator);
YSTRUCT_OWNING_DECL(z_AppQ2931ss_18_callingpartynumber)
z_AppQ2931ss_18_callingpartynumber yMake_z_AppQ2931ss_18_callingpartynumber(
    z_AppQ2931ss_0Z_typeofnumber typeOfNumber,
    z_AppQ2931ss_10_numberingplanidentification numberingPlanIdentification,
    z_AppQ2931ss_11_partynumbercontents contents);
YSTRUCT_OWNING_DECL(z_AppQ2931ss_19_callingpartysubaddress)
z_AppQ2931ss_19_callingpartysubaddress yMake_z_AppQ2931ss_19_callingpartysubaddress(
    z_AppQ2931ss_13_typeofsubaddress typeOfSubAddress,
    z_AppQ2931ss_2I_oddevenindicator oddEvenIndicator, SDL_Octet_String subAddressInformation);
YSTRUCT_OWNING_DECL(z_AppQ2931ss_1A_cause)
z_AppQ2931ss_1A_cause yMake_z_AppQ2931ss_1A_cause(z_AppQ2931ss_2K_causelocation location,
                                                  z_AppQ2931ss_2J_causevalue causeValue);
YSTRING_DECL(z_AppQ2931ss_1B_causes, z_AppQ2931ss_1A_cause)
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_1C_vpassociatedsignalling, 1CE, 1CF, 1CG, 1CH, 1CI)
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_1D_vcichoice, 1DE, 1DF, 1DG, 1DH, 1DI)
YSTRUCT_DECL(z_AppQ2931ss_1E_connectionidentifier)
z_AppQ2931ss_1E_connectionidentifier yMake_z_AppQ2931ss_1E_connectionidentifier(
    z_AppQ2931ss_1C_vpassociatedsignalling vPAssociatedSignalling,
    z_AppQ2931ss_1D_vcichoice vCIChoice, z_AppQ2931ss_2L_vpcivalues vPCI,
    z_AppQ2931ss_2M_vcivalues vCI);
YSTRUCT_DECL(z_AppQ2931ss_1F_endpointreference)
z_AppQ2931ss_1F_endpointreference yMake_z_AppQ2931ss_1F_endpointreference(
    z_AppQ2931ss_22_flag eRFlag, z_AppQ2931ss_2N_ervalue eRValue);
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_1G_endpointstate, 1GK, 1GL, 1GM, 1GN, 1GO)
YSTRUCT_DECL(z_AppQ2931ss_1H_endtoendtransitdelay)
z_AppQ2931ss_1H_endtoendtransitdelay yMake_z_AppQ2931ss_1H_endtoendtransitdelay(
    z_AppQ2931ss_2O_cumulativetransitdelay cumulativeTransitDelay);
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_1I_shapingindicator, 1IE, 1IF, 1IG, 1IH, 1II)
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_1J_complianceindicator, 1JE, 1JF, 1JG, 1JH, 1JI)
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_1K_usernetworkfaultmgmtindicator, 1KE, 1KF, 1KG, 1KH, 1KI)
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_1L_oamf5flowindicator, 1LF, 1LG, 1LH, 1LI, 1LJ)
YSTRUCT_DECL(z_AppQ2931ss_1M_oamtrafficdescriptor)
z_AppQ2931ss_1M_oamtrafficdescriptor yMake_z_AppQ2931ss_1M_oamtrafficdescriptor(
    z_AppQ2931ss_1I_shapingindicator shapingIndicator,
    z_AppQ2931ss_1J_complianceindicator complianceIndicator,
    z_AppQ2931ss_1K_usernetworkfaultmgmtindicator userNetworkFaultMgmtIndicator,
    z_AppQ2931ss_1L_oamf5flowindicator fwdOAMF5FlowIndicator,
    z_AppQ2931ss_1L_oamf5flowindicator bwdOAMF5FlowIndicator);
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_1N_restartindicator, 1NF, 1NG, 1NH, 1NI, 1NJ)
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_1O_typeofnetwork, 1OF, 1OG, 1OH, 1OI, 1OJ)
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_1P_networkidentificationplan, 1PF, 1PG, 1PH, 1PI, 1PJ)
YSTRUCT_OWNING_DECL(z_AppQ2931ss_1Q_transitnetworkselection)
z_AppQ2931ss_1Q_transitnetworkselection yMake_z_AppQ2931ss_1Q_transitnetworkselection(
    z_AppQ2931ss_1O_typeofnetwork typeOfNetwork,
    z_AppQ2931ss_1P_networkidentificationplan networkIdentificationPlan,
    z_AppQ2931ss_2S_networkidentification networkIdentification);
YSTRING_DECL(z_AppQ2931ss_1R_transitnetworkselections, z_AppQ2931ss_1Q_transitnetworkselection)
YSTRING_DECL(z_AppQ2931ss_1S_facilities, z_AppQ2931ss_2T_gfpdata)
YSTRING_DECL(z_AppQ2931ss_1T_plainparameters, z_AppQ2931ss_2U_plainparameter)
YSTRUCT_OWNING_DECL(z_AppQ2931ss_1U_informationelements)
z_AppQ2931ss_1U_informationelements yMake_z_AppQ2931ss_1U_informationelements();
YSTRUCT_OWNING_DECL(z_AppQ2931ss_1V_q2931ssmessage)
z_AppQ2931ss_1V_q2931ssmessage yMake_z_AppQ2931ss_1V_q2931ssmessage(
    z_AppQ2931ss_00_messagetype msgType, z_AppQ2931ss_01_callreference callReference,
    z_AppQ2931ss_1U_informationelements ies);
YSTRUCT_DECL(z_AppQ2931ss_1W_location)
z_AppQ2931ss_1W_location yMake_z_AppQ2931ss_1W_location(z_AppQ2931ss_1X_locationside locside,
                                                        z_AdmQ2931ss_3_trunknumber trunkNumber);
YENUM_OPS_DECL(z_AppQ2931ss, z_AppQ2931ss_1X_locationside, 1XJ, 1XK, 1XL, 1XM, 1XN)
extern xSortIdStruct ySrtR_z_AppQ2931ss_22_flag;
extern xSortIdStruct ySrtR_z_AppQ2931ss_23_crvalue;
extern xSortIdStruct ySrtR_z_AppQ2931ss_24_multiplier;
extern xSortIdStruct ySrtR_z_AppQ2931ss_25_sdtbsize;
extern xSortIdStruct ySrtR_z_AppQ2931ss_26_pfcmethod;
extern xSortIdStruct ySrtR_z_AppQ2931ss_27_fwdmaxcpcssdusize;
extern xSortIdStruct ySrtR_z_AppQ2931ss_28_bwdmaxcpcssdusize;
extern xSortIdStruct ySrtR_z_AppQ2931ss_29_midrangevalue;
extern xSortIdStruct ySrtR_z_AppQ2931ss_2A_aaltypeuserdefinedparametervalues;
extern xSortIdStruct ySrtR_z_AppQ2931ss_2B_aaltypevoiceparametervalues;
extern xSortIdStruct ySrtR_z_AppQ2931ss_2C_aaltype2parametervalues;
extern xSortIdStruct ySrtR_z_AppQ2931ss_2D_pcrvalue;
extern xSortIdStruct ySrtR_z_AppQ2931ss_2E_highlayerinformation;
extern xSortIdStruct ySrtR_z_AppQ2931ss_2F_uil2pwindowsize;
extern xSortIdStruct ySrtR_z_AppQ2931ss_2G_uil3ppacketwindowsize;
extern xSortIdStruct ySrtR_z_AppQ2931ss_2H_broadbandsendingcomplete;
extern xSortIdStruct ySrtR_z_AppQ2931ss_2I_oddevenindicator;
extern xSortIdStruct ySrtR_z_AppQ2931ss_2J_causevalue;
extern xSortIdStruct ySrtR_z_AppQ2931ss_2K_causelocation;
extern xSortIdStruct ySrtR_z_AppQ2931ss_2L_vpcivalues;
extern xSortIdStruct ySrtR_z_AppQ2931ss_2M_vcivalues;
extern xSortIdStruct ySrtR_z_AppQ2931ss_2N_ervalue;
extern xSortIdStruct ySrtR_z_AppQ2931ss_2O_cumulativetransitdelay;
extern xSortIdStruct ySrtR_z_AppQ2931ss_2P_maximumendtoendtransitdelay;
extern xSortIdStruct ySrtR_z_AppQ2931ss_2Q_notificationindicator;
extern xSortIdStruct ySrtR_z_AppQ2931ss_2R_qualityofserviceparameter;
extern xSortIdStruct ySrtR_z_AppQ2931ss_2S_networkidentification;
extern xSortIdStruct ySrtR_z_AppQ2931ss_2T_gfpdata;
extern xSortIdStruct ySrtR_z_AppQ2931ss_2U_plainparameter;

// Synonyms, set by yInit_appq2931ss.
extern z_AppQ2931ss_1A_cause z_AppQ2931ss_2V_defcause;
extern z_AppQ2931ss_2T_gfpdata z_AppQ2931ss_2W_emptygfpdata;
extern z_AppQ2931ss_01_callreference z_AppQ2931ss_2X_globalcallreferenceinc;
extern z_AppQ2931ss_01_callreference z_AppQ2931ss_2Y_globalcallreferenceout;

void yInit_appq2931ss();
