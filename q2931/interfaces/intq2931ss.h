// Package IntQ2931ss: what the protocol processes pass among themselves
// about received messages: error records, check results, the call- and
// endpoint-reference bags, the usage type and the SAAL bit data.
#pragma once

#include "q2931/types/appq2931ss.h"
#include "kernel/layer/sortfamily.h"

// Sorts that carry the outcome of checking a received message. Errors are kept on two levels: one
// action and one description for the message as a whole, and the same pair for single information
// elements, gathered in one message error record. A check result is reported separately, as a
// result code with up to two cause values. The bags hold call and endpoint references, and the
// remaining sorts give the usage and the SAAL bits. The value types come first because the
// descriptor and operator declarations below name them.
extern xPackageIdStruct yPacR_IntQ2931ss;

// ---------------------------------------------------------------------------
// Value types: enumerations and tag sorts with their literals (positions),
// syntypes, structs, choices and list sorts.

typedef SDL_Integer z_IntQ2931ss_0_msgactionindicator;
// The constants belong to an unnamed enum while variables are plain SDL_Integer, so the compiler
// accepts a literal of another enumeration here without complaint.
enum : SDL_Integer {
  z_IntQ2931ss_00_msgaiclearcall = 0,
  z_IntQ2931ss_01_msgaidiscardandignore = 1,
  z_IntQ2931ss_02_msgaidiscardandreport = 2,
  z_IntQ2931ss_03_msgaireserved = 3,
  z_IntQ2931ss_04_msgainotsignificant = 4,
};
typedef SDL_Integer z_IntQ2931ss_1_msgerrordescr;
enum : SDL_Integer {
  z_IntQ2931ss_10_nomsgerror = 0,
  z_IntQ2931ss_11_protocoldiscriminatorerror = 1,
  z_IntQ2931ss_12_messagetooshort = 2,
  z_IntQ2931ss_13_invalidcallreference = 3,
};
// The numbers do not line up with the message-level actions. Value 1 here discards and proceeds,
// while message value 1 discards and ignores; its counterpart here is 3, and message value 2
// matches 4. Copying the number across would change the action.
typedef SDL_Integer z_IntQ2931ss_2_ieactionindicator;
enum : SDL_Integer {
  z_IntQ2931ss_20_ieaiclearcall = 0,
  z_IntQ2931ss_21_ieaidiscardandproceed = 1,
  z_IntQ2931ss_22_ieaidiscardproceedandreport = 2,
  z_IntQ2931ss_23_ieaidiscardmsgandignore = 3,
  z_IntQ2931ss_24_ieaidiscardmsgandreport = 4,
  z_IntQ2931ss_25_ieaireserved = 5,
  z_IntQ2931ss_26_ieainotsignificant = 6,
};
typedef SDL_Integer z_IntQ2931ss_3_ieerrordescr;
enum : SDL_Integer {
  z_IntQ2931ss_30_noieerror = 0,
  z_IntQ2931ss_31_iecontenterror = 1,
};
// Zero is the plain ok, but 3 and 7 are also ok outcomes with extra work attached, so a test for
// zero alone does not cover every ok result.
typedef SDL_Integer z_IntQ2931ss_9_checkresulttype;
enum : SDL_Integer {
  z_IntQ2931ss_90_ok = 0,
  z_IntQ2931ss_91_clearcall = 1,
  z_IntQ2931ss_92_statusandignore = 2,
  z_IntQ2931ss_93_causesplitandok = 3,
  z_IntQ2931ss_94_ignore = 4,
  z_IntQ2931ss_95_dropack = 5,
  z_IntQ2931ss_96_clearparty = 6,
  z_IntQ2931ss_97_statusandok = 7,
  z_IntQ2931ss_98_discardie = 8,
};
// The simulated usages are the real ones plus 2: net 0 becomes 2, user 1 becomes 3.
typedef SDL_Integer z_IntQ2931ss_B_usagetype;
enum : SDL_Integer {
  z_IntQ2931ss_B0_netusage = 0,
  z_IntQ2931ss_B1_userusage = 1,
  z_IntQ2931ss_B2_netsimusage = 2,
  z_IntQ2931ss_B3_usersimusage = 3,
};
struct z_IntQ2931ss_4_ieerrorstruct {
  z_IntQ2931ss_2_ieactionindicator ieAI;
  z_IntQ2931ss_3_ieerrordescr ieErrorDescr;
};
// List form for elements that may occur more than once in a message, with one error pair per
// entry.
YSTRING_TYPES(z_IntQ2931ss_5_ieerrorstructs, z_IntQ2931ss_4_ieerrorstruct)
struct z_IntQ2931ss_6_msgerror {
  // These two fields have no presence flag, and they are the only parameters of the make operator;
  // the element errors are filled in afterwards.
  z_IntQ2931ss_0_msgactionindicator msgAI;
  z_IntQ2931ss_1_msgerrordescr msgErrorDescr;
  // From here on each error field is followed by its own presence flag. The value has meaning only
  // while the flag is true, so code that sets one must set the other.
  z_IntQ2931ss_4_ieerrorstruct aTMAdaptionLayerParametersED;
  SDL_Boolean aTMAdaptionLayerParametersEDPresent;
  z_IntQ2931ss_4_ieerrorstruct aTMTrafficDescriptorED;
  SDL_Boolean aTMTrafficDescriptorEDPresent;
  z_IntQ2931ss_4_ieerrorstruct broadbandBearerCapabilityED;
  SDL_Boolean broadbandBearerCapabilityEDPresent;
  z_IntQ2931ss_4_ieerrorstruct broadbandHighLayerInformationED;
  SDL_Boolean broadbandHighLayerInformationEDPresent;
  // One flag covers the whole list, so an absent list and a present but empty one are different
  // states.
  z_IntQ2931ss_5_ieerrorstructs broadbandLowLayerInformationsEDs;
  SDL_Boolean broadbandLowLayerInformationsEDsPresent;
  z_IntQ2931ss_4_ieerrorstruct broadbandSendingCompleteED;
  SDL_Boolean broadbandSendingCompleteEDPresent;
  z_IntQ2931ss_4_ieerrorstruct callStateED;
  SDL_Boolean callStateEDPresent;
  z_IntQ2931ss_4_ieerrorstruct calledPartyNumberED;
  SDL_Boolean calledPartyNumberEDPresent;
  z_IntQ2931ss_4_ieerrorstruct calledPartySubaddressED;
  SDL_Boolean calledPartySubaddressEDPresent;
  z_IntQ2931ss_4_ieerrorstruct callingPartyNumberED;
  SDL_Boolean callingPartyNumberEDPresent;
  z_IntQ2931ss_4_ieerrorstruct callingPartySubaddressED;
  SDL_Boolean callingPartySubaddressEDPresent;
  z_IntQ2931ss_5_ieerrorstructs causesEDs;
  SDL_Boolean causesEDsPresent;
  z_IntQ2931ss_4_ieerrorstruct connectionIdentifierED;
  SDL_Boolean connectionIdentifierEDPresent;
  z_IntQ2931ss_4_ieerrorstruct endpointReferenceED;
  SDL_Boolean endpointReferenceEDPresent;
  z_IntQ2931ss_4_ieerrorstruct endpointStateED;
  SDL_Boolean endpointStateEDPresent;
  z_IntQ2931ss_4_ieerrorstruct endToEndTransitDelayED;
  SDL_Boolean endToEndTransitDelayEDPresent;
  z_IntQ2931ss_4_ieerrorstruct notificationIndicatorED;
  SDL_Boolean notificationIndicatorEDPresent;
  z_IntQ2931ss_4_ieerrorstruct oAMTrafficDescriptorED;
  SDL_Boolean oAMTrafficDescriptorEDPresent;
  z_IntQ2931ss_4_ieerrorstruct qualityOfServiceParameterED;
  SDL_Boolean qualityOfServiceParameterEDPresent;
  z_IntQ2931ss_4_ieerrorstruct restartIndicatorED;
  SDL_Boolean restartIndicatorEDPresent;
  z_IntQ2931ss_5_ieerrorstructs transitNetworkSelectionsEDs;
  SDL_Boolean transitNetworkSelectionsEDsPresent;
  z_IntQ2931ss_5_ieerrorstructs facilitiesEDs;
  SDL_Boolean facilitiesEDsPresent;
  z_IntQ2931ss_5_ieerrorstructs plainParametersEDs;
  SDL_Boolean plainParametersEDsPresent;
};
// A bag counts its members: a reference put in twice needs two removals before it is gone.
YBAG_TYPES(z_IntQ2931ss_7_crset, z_AppQ2931ss_01_callreference)
YBAG_TYPES(z_IntQ2931ss_8_erset, z_AppQ2931ss_1F_endpointreference)
struct z_IntQ2931ss_A_checkresulttypestatus {
  z_IntQ2931ss_9_checkresulttype res;
  // The causes are optional and are not parameters of the make operator. Each has its own flag, to
  // be tested before its value is read.
  z_AppQ2931ss_2J_causevalue cv1;
  SDL_Boolean cv1Present;
  z_AppQ2931ss_2J_causevalue cv2;
  SDL_Boolean cv2Present;
};
// The same C++ type as SDL_Bit_String; only the separate sort descriptor tells the two apart.
typedef SDL_Bit_String z_IntQ2931ss_C_aalbitdata;

// ---------------------------------------------------------------------------
// Descriptors and operators, in the order of registration.

YENUM_OPS_DECL(z_IntQ2931ss, z_IntQ2931ss_0_msgactionindicator, 0H, 0I, 0J, 0K, 0L)
YENUM_OPS_DECL(z_IntQ2931ss, z_IntQ2931ss_1_msgerrordescr, 1G, 1H, 1I, 1J, 1K)
YENUM_OPS_DECL(z_IntQ2931ss, z_IntQ2931ss_2_ieactionindicator, 2J, 2K, 2L, 2M, 2N)
YENUM_OPS_DECL(z_IntQ2931ss, z_IntQ2931ss_3_ieerrordescr, 3E, 3F, 3G, 3H, 3I)
YSTRUCT_DECL(z_IntQ2931ss_4_ieerrorstruct)
z_IntQ2931ss_4_ieerrorstruct yMake_z_IntQ2931ss_4_ieerrorstruct(
    z_IntQ2931ss_2_ieactionindicator ieAI, z_IntQ2931ss_3_ieerrordescr ieErrorDescr);
YSTRING_DECL(z_IntQ2931ss_5_ieerrorstructs, z_IntQ2931ss_4_ieerrorstruct)
YSTRUCT_OWNING_DECL(z_IntQ2931ss_6_msgerror)
z_IntQ2931ss_6_msgerror yMake_z_IntQ2931ss_6_msgerror(z_IntQ2931ss_0_msgactionindicator msgAI,
                                                      z_IntQ2931ss_1_msgerrordescr msgErrorDescr);
YBAG_DECL(z_IntQ2931ss_7_crset, z_AppQ2931ss_01_callreference)
YBAG_DECL(z_IntQ2931ss_8_erset, z_AppQ2931ss_1F_endpointreference)
YENUM_OPS_DECL(z_IntQ2931ss, z_IntQ2931ss_9_checkresulttype, 9L, 9M, 9N, 9O, 9P)
YSTRUCT_DECL(z_IntQ2931ss_A_checkresulttypestatus)
z_IntQ2931ss_A_checkresulttypestatus yMake_z_IntQ2931ss_A_checkresulttypestatus(
    z_IntQ2931ss_9_checkresulttype res);
YENUM_OPS_DECL(z_IntQ2931ss, z_IntQ2931ss_B_usagetype, BG, BH, BI, BJ, BK)
extern xSortIdStruct ySrtR_z_IntQ2931ss_C_aalbitdata;

void yInit_intq2931ss();
