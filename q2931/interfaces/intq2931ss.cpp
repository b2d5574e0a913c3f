// Descriptor tables, operators and initialiser of package IntQ2931ss.
#include "q2931/interfaces/intq2931ss.h"

#include <iterator>

// Builds the run-time descriptors of the package's sorts and the functions that construct their
// values. Component tables link each struct to the descriptors of its members, some of which
// belong to AppQ2931ss. The array ySorts collects the finished descriptors, and yInit_intq2931ss
// hands them to the kernel after initialising AppQ2931ss. That initialiser has to run before code
// looks these sorts up in the symbol table.
xPackageIdStruct yPacR_IntQ2931ss = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "IntQ2931ss"},
    .ModuleName = nullptr};
// The sort macros below are not passed the package record as an argument, so this name has to be
// defined ahead of the first of them.
#define YPACKAGE yPacR_IntQ2931ss

// ---------------------------------------------------------------------------
// Sorts, in the order of registration: each enumeration with its literals and
// five operators, each struct and choice with its components.

YENUM(z_IntQ2931ss, z_IntQ2931ss_0_msgactionindicator, "MsgActionIndicator", 0H, 0I, 0J, 0K, 0L,
      {"msgAIClearCall", 0}, {"msgAIDiscardAndIgnore", 1}, {"msgAIDiscardAndReport", 2},
      {"msgAIReserved", 3}, {"msgAINotSignificant", 4})

YENUM(z_IntQ2931ss, z_IntQ2931ss_1_msgerrordescr, "MsgErrorDescr", 1G, 1H, 1I, 1J, 1K,
      {"noMsgError", 0}, {"protocolDiscriminatorError", 1}, {"messageTooShort", 2},
      {"invalidCallReference", 3})

YENUM(z_IntQ2931ss, z_IntQ2931ss_2_ieactionindicator, "IEActionIndicator", 2J, 2K, 2L, 2M, 2N,
      {"ieAIClearCall", 0}, {"ieAIDiscardAndProceed", 1}, {"ieAIDiscardProceedAndReport", 2},
      {"ieAIDiscardMsgAndIgnore", 3}, {"ieAIDiscardMsgAndReport", 4}, {"ieAIReserved", 5},
      {"ieAINotSignificant", 8})

YENUM(z_IntQ2931ss, z_IntQ2931ss_3_ieerrordescr, "IEErrorDescr", 3E, 3F, 3G, 3H, 3I,
      {"noIEError", 0}, {"ieContentError", 1})

#define YT z_IntQ2931ss_4_ieerrorstruct
static xVarIdStruct yComp_z_IntQ2931ss_4_ieerrorstruct[] = {
    YF(ieAI, ySrtR_z_IntQ2931ss_2_ieactionindicator),
    YF(ieErrorDescr, ySrtR_z_IntQ2931ss_3_ieerrordescr),
};
// YT names the struct for the component lines above and is undefined afterwards so that the next
// table can reuse it. The component table is not an argument here, so its name must stay yComp_
// plus the sort name. Literal values are not list positions: ieAINotSignificant is the seventh
// literal of ieAI but has the value 8.
YCOMPOSITE(z_IntQ2931ss_4_ieerrorstruct, "IEErrorStruct", xStruct, nullptr)
#undef YT

YSTRING(z_IntQ2931ss_5_ieerrorstructs, "IEErrorStructs", ySrtR_z_IntQ2931ss_4_ieerrorstruct)

#define YT z_IntQ2931ss_6_msgerror
static xVarIdStruct yComp_z_IntQ2931ss_6_msgerror[] = {
    YF(msgAI, ySrtR_z_IntQ2931ss_0_msgactionindicator),
    YF(msgErrorDescr, ySrtR_z_IntQ2931ss_1_msgerrordescr),
    YO(aTMAdaptionLayerParametersED, ySrtR_z_IntQ2931ss_4_ieerrorstruct),
    YO(aTMTrafficDescriptorED, ySrtR_z_IntQ2931ss_4_ieerrorstruct),
    YO(broadbandBearerCapabilityED, ySrtR_z_IntQ2931ss_4_ieerrorstruct),
    YO(broadbandHighLayerInformationED, ySrtR_z_IntQ2931ss_4_ieerrorstruct),
    YO(broadbandLowLayerInformationsEDs, ySrtR_z_IntQ2931ss_5_ieerrorstructs),
    YO(broadbandSendingCompleteED, ySrtR_z_IntQ2931ss_4_ieerrorstruct),
    YO(callStateED, ySrtR_z_IntQ2931ss_4_ieerrorstruct),
    YO(calledPartyNumberED, ySrtR_z_IntQ2931ss_4_ieerrorstruct),
    YO(calledPartySubaddressED, ySrtR_z_IntQ2931ss_4_ieerrorstruct),
    YO(callingPartyNumberED, ySrtR_z_IntQ2931ss_4_ieerrorstruct),
    YO(callingPartySubaddressED, ySrtR_z_IntQ2931ss_4_ieerrorstruct),
    YO(causesEDs, ySrtR_z_IntQ2931ss_5_ieerrorstructs),
    YO(connectionIdentifierED, ySrtR_z_IntQ2931ss_4_ieerrorstruct),
    YO(endpointReferenceED, ySrtR_z_IntQ2931ss_4_ieerrorstruct),
    YO(endpointStateED, ySrtR_z_IntQ2931ss_4_ieerrorstruct),
    YO(endToEndTransitDelayED, ySrtR_z_IntQ2931ss_4_ieerrorstruct),
    YO(notificationIndicatorED, ySrtR_z_IntQ2931ss_4_ieerrorstruct),
    YO(oAMTrafficDescriptorED, ySrtR_z_IntQ2931ss_4_ieerrorstruct),
    YO(qualityOfServiceParameterED, ySrtR_z_IntQ2931ss_4_ieerrorstruct),
    YO(restartIndicatorED, ySrtR_z_IntQ2931ss_4_ieerrorstruct),
    YO(transitNetworkSelectionsEDs, ySrtR_z_IntQ2931ss_5_ieerrorstructs),
    YO(facilitiesEDs, ySrtR_z_IntQ2931ss_5_ieerrorstructs),
    YO(plainParametersEDs, ySrtR_z_IntQ2931ss_5_ieerrorstructs),
};
// A release function is needed because five optional members are lists of IE errors; the other
// optional ones are single structs, whose own sort passes nullptr. A new list member must be
// covered by that release function too.
YCOMPOSITE(z_IntQ2931ss_6_msgerror, "MsgError", xStruct, yFree_z_IntQ2931ss_6_msgerror)
#undef YT

YBAG(z_IntQ2931ss_7_crset, "CRSet", ySrtR_z_AppQ2931ss_01_callreference)

YBAG(z_IntQ2931ss_8_erset, "ERSet", ySrtR_z_AppQ2931ss_1F_endpointreference)

YENUM(z_IntQ2931ss, z_IntQ2931ss_9_checkresulttype, "CheckResultType", 9L, 9M, 9N, 9O, 9P,
      {"ok", 0}, {"clearCall", 1}, {"statusAndIgnore", 2}, {"causeSplitAndOk", 3}, {"ignore", 4},
      {"dropAck", 5}, {"clearParty", 6}, {"statusAndOk", 7}, {"discardIE", 8})

#define YT z_IntQ2931ss_A_checkresulttypestatus
static xVarIdStruct yComp_z_IntQ2931ss_A_checkresulttypestatus[] = {
    YF(res, ySrtR_z_IntQ2931ss_9_checkresulttype),
    YO(cv1, ySrtR_z_AppQ2931ss_2J_causevalue),
    YO(cv2, ySrtR_z_AppQ2931ss_2J_causevalue),
};
// With nullptr as the release function, members added here must not hold storage that needs
// freeing.
YCOMPOSITE(z_IntQ2931ss_A_checkresulttypestatus, "CheckResultTypeStatus", xStruct, nullptr)
#undef YT

YENUM(z_IntQ2931ss, z_IntQ2931ss_B_usagetype, "UsageType", BG, BH, BI, BJ, BK, {"netUsage", 0},
      {"userUsage", 1}, {"netSimUsage", 2}, {"userSimUsage", 3})

YSYNTYPE(z_IntQ2931ss_C_aalbitdata, "AALBitData", xSrtR_SDL_Bit_String, xSrtR_SDL_Bit_String,
         xFreeValue_SDL_Bit_String, 0, 0)

// ---------------------------------------------------------------------------
// Named operators.

YSTRUCT_FUNCS(z_IntQ2931ss_4_ieerrorstruct)
z_IntQ2931ss_4_ieerrorstruct yMake_z_IntQ2931ss_4_ieerrorstruct(
    z_IntQ2931ss_2_ieactionindicator ieAI, z_IntQ2931ss_3_ieerrordescr ieErrorDescr) {
  // The values are passed in the order of the component table, ieAI first. Both are integers in
  // kind, so a swap may go unnoticed by the compiler.
  return xMakeStruct<z_IntQ2931ss_4_ieerrorstruct>(&ySrtR_z_IntQ2931ss_4_ieerrorstruct, ieAI,
                                                   ieErrorDescr);
}
// The element type is named here and its descriptor in YSTRING above; the two must describe the
// same sort.
YSTRING_FUNCS(z_IntQ2931ss_5_ieerrorstructs, z_IntQ2931ss_4_ieerrorstruct)
YSTRUCT_OWNING_FUNCS(z_IntQ2931ss_6_msgerror)
z_IntQ2931ss_6_msgerror yMake_z_IntQ2931ss_6_msgerror(z_IntQ2931ss_0_msgactionindicator msgAI,
                                                      z_IntQ2931ss_1_msgerrordescr msgErrorDescr) {
  // Passes the two mandatory components and none of the optional ones. With msgAI 2 and
  // msgErrorDescr 0 the result says msgAIDiscardAndReport and noMsgError; IE errors have to be
  // added to it afterwards.
  return xMakeStruct<z_IntQ2931ss_6_msgerror>(&ySrtR_z_IntQ2931ss_6_msgerror, msgAI, msgErrorDescr);
}
YBAG_FUNCS(z_IntQ2931ss_7_crset, z_AppQ2931ss_01_callreference)
YBAG_FUNCS(z_IntQ2931ss_8_erset, z_AppQ2931ss_1F_endpointreference)
YSTRUCT_FUNCS(z_IntQ2931ss_A_checkresulttypestatus)
z_IntQ2931ss_A_checkresulttypestatus yMake_z_IntQ2931ss_A_checkresulttypestatus(
    z_IntQ2931ss_9_checkresulttype res) {
  // Supplies res alone, so a result such as causeSplitAndOk, 3, starts without cv1 and cv2 and the
  // caller adds the cause values.
  return xMakeStruct<z_IntQ2931ss_A_checkresulttypestatus>(
      &ySrtR_z_IntQ2931ss_A_checkresulttypestatus, res);
}

// ---------------------------------------------------------------------------
// Registration.

static const xSortIdNode ySorts[] = {
    &ySrtR_z_IntQ2931ss_0_msgactionindicator,
    &ySrtR_z_IntQ2931ss_1_msgerrordescr,
    &ySrtR_z_IntQ2931ss_2_ieactionindicator,
    &ySrtR_z_IntQ2931ss_3_ieerrordescr,
    &ySrtR_z_IntQ2931ss_4_ieerrorstruct,
    &ySrtR_z_IntQ2931ss_5_ieerrorstructs,
    &ySrtR_z_IntQ2931ss_6_msgerror,
    &ySrtR_z_IntQ2931ss_7_crset,
    &ySrtR_z_IntQ2931ss_8_erset,
    &ySrtR_z_IntQ2931ss_9_checkresulttype,
    &ySrtR_z_IntQ2931ss_A_checkresulttypestatus,
    &ySrtR_z_IntQ2931ss_B_usagetype,
    &ySrtR_z_IntQ2931ss_C_aalbitdata,
};

void yInit_intq2931ss() {
  // Lets several dependent packages call this function: the first call does the work and later
  // ones return at once.
  static int32_t Done = 0;
  if (Done) return;
  // Set before the nested initialiser is called, so a call that came back here from there would
  // return and not recurse.
  Done = 1;
  xRegister(yPacR_IntQ2931ss);
  // Has to precede the insertion below, because the call reference, endpoint reference and cause
  // value descriptors used in this package come from AppQ2931ss.
  yInit_appq2931ss();
  // The count comes from the array itself, so a new sort needs just an entry in ySorts. Keep it
  // after the sorts it is built from, as IEErrorStructs follows IEErrorStruct.
  xInsertSortTrees(ySorts, std::size(ySorts));
}
