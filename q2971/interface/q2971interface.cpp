// Descriptors, operators and initialiser of package Q2971Interface.
#include "q2971/interface/q2971interface.h"

#include <iterator>

// Describes the package Q2971Interface to the SDL run-time system: message and helper sorts, the
// signals that carry them, and procedures that translate between each specific message sort and
// one common record, GENmsg. The translations come in pairs, one filling a GENmsg and tagging it
// through sigid, the other picking a message's fields back out. They share no state: input,
// working copy and result pointer live in the variable record of the activation. Descriptors are
// static data that refer to one another by address, and yInit_q2971interface hands them over once
// and sets two default variables.
xPackageIdStruct yPacR_Q2971Interface = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "Q2971Interface"}};
// Passed as the enclosing package in the YSIGNAL and YPROCEDURE lines below, so a signal or
// converter added with this macro gets the same parent as its neighbours. The package node in turn
// hangs under the symbol table root through its Parent pointer.
#define YPACKAGE yPacR_Q2971Interface

// Receives discard_msg_and_report in yInit_q2971interface. Until then static storage leaves it at
// zero, which the ieai_ie literal table also lists as discard_msg_and_report, so a reader that
// comes before the initialiser sees the same literal.
z_Q2971Interface_4F_ieai_ie z_Q2971Interface_4R_ieai_ie_default;
// Set in the same place, to msg_discard_and_report. It needs its own variable because the two
// sorts number their literals separately: value 2 is discard_ie_proceed_and_report in ieai_ie but
// msg_clear_call in msgai_ie, so a number from one sort must not be used for the other.
z_Q2971Interface_4G_msgai_ie z_Q2971Interface_4S_msgai_ie_default;

// ---------------------------------------------------------------------------
// Sorts, in the order of registration. The enumerations have no operators of
// their own: literals only.

#define YT z_Q2971Interface_3N_genmsg
// One row per field, in the same order as the arguments of the GENmsg make function further down;
// keep the two in step when a field is added. The rows rely on YT naming this struct, and the
// #undef after each block is needed because C++ rejects a second definition of a macro with a
// different body.
static xVarIdStruct yComp_z_Q2971Interface_3N_genmsg[] = {
    YF(sigid, ySrtR_z_Q2971Interface_4E_signaltypeid),
    YF(call_reference, ySrtR_z_Q2971Interface_4L_cr_ie),
    YF(endpoint_reference, ySrtR_z_Q2971Interface_4M_er_ie),
    YF(cs, ySrtR_z_Q2971Interface_49_cs_ie),
    YF(es, ySrtR_z_Q2971Interface_4A_es_ie),
    YF(cdpn, ySrtR_z_Q2971Interface_4N_cdpn_ie),
    YF(cause, ySrtR_z_Q2971Interface_4O_cause_ie),
    YF(cause2, ySrtR_z_Q2971Interface_4O_cause_ie),
};
// The tag sigid decides which other fields mean anything. The converters fill cs and es for
// statusid alone, cdpn for setupid and addid, and cause for relid, relcid, statusid, addrejid,
// dropid and dropackid. They fill endpoint_reference for every literal but conackid, relcid,
// restid and restackid. What they do not fill stays at its default. None of them writes or reads
// cause2, so a value put there does not survive a trip to a message sort and back.
YCOMPOSITE(z_Q2971Interface_3N_genmsg, "GENmsg", xStruct, nullptr)
#undef YT

#define YT z_Q2971Interface_3O_connect_acknowledgemsg
static xVarIdStruct yComp_z_Q2971Interface_3O_connect_acknowledgemsg[] = {
    YF(call_reference, ySrtR_z_Q2971Interface_4L_cr_ie),
};
// Holds the call reference alone, so a GENmsg made from it has no endpoint reference of its own.
// RESTARTmsg and RESTART_ACKNOWLEDGEmsg have the same single field, yet each has a separate
// descriptor and separate converters, which is how the three stay distinguishable.
YCOMPOSITE(z_Q2971Interface_3O_connect_acknowledgemsg, "CONNECT_ACKNOWLEDGEmsg", xStruct, nullptr)
#undef YT

#define YT z_Q2971Interface_3P_releasemsg
static xVarIdStruct yComp_z_Q2971Interface_3P_releasemsg[] = {
    YF(call_reference, ySrtR_z_Q2971Interface_4L_cr_ie),
    YF(endpoint_reference, ySrtR_z_Q2971Interface_4M_er_ie),
    YF(cause, ySrtR_z_Q2971Interface_4O_cause_ie),
};
// Call reference, endpoint reference and cause, in that order. ADD_PARTY_REJECTmsg, DROP_PARTYmsg
// and DROP_PARTY_ACKNOWLEDGEmsg repeat this layout, so a change to the shared set of fields
// touches four tables, four make functions and eight converters.
YCOMPOSITE(z_Q2971Interface_3P_releasemsg, "RELEASEmsg", xStruct, nullptr)
#undef YT

#define YT z_Q2971Interface_3Q_release_completemsg
static xVarIdStruct yComp_z_Q2971Interface_3Q_release_completemsg[] = {
    YF(call_reference, ySrtR_z_Q2971Interface_4L_cr_ie),
    YF(cause, ySrtR_z_Q2971Interface_4O_cause_ie),
};
// Unlike RELEASEmsg this sort has no endpoint reference, which moves cause up to the second place.
// Code that goes by position therefore has to treat the two differently: argument two of the make
// function is a cause here and an endpoint reference there.
YCOMPOSITE(z_Q2971Interface_3Q_release_completemsg, "RELEASE_COMPLETEmsg", xStruct, nullptr)
#undef YT

#define YT z_Q2971Interface_3R_unknownmsg
static xVarIdStruct yComp_z_Q2971Interface_3R_unknownmsg[] = {
    YF(call_reference, ySrtR_z_Q2971Interface_4L_cr_ie),
    YF(endpoint_reference, ySrtR_z_Q2971Interface_4M_er_ie),
};
// Only the two references are kept, so nothing of the content of an unrecognised message travels
// in this sort beyond the call and the endpoint it belongs to.
YCOMPOSITE(z_Q2971Interface_3R_unknownmsg, "UNKNOWNmsg", xStruct, nullptr)
#undef YT

#define YT z_Q2971Interface_3S_notifymsg
static xVarIdStruct yComp_z_Q2971Interface_3S_notifymsg[] = {
    YF(call_reference, ySrtR_z_Q2971Interface_4L_cr_ie),
    YF(endpoint_reference, ySrtR_z_Q2971Interface_4M_er_ie),
};
// Same two fields as UNKNOWNmsg. Once either is turned into a GENmsg, sigid is what separates
// them: notfid is 18 and unknownid is 17.
YCOMPOSITE(z_Q2971Interface_3S_notifymsg, "NOTIFYmsg", xStruct, nullptr)
#undef YT

#define YT z_Q2971Interface_3T_setupmsg
static xVarIdStruct yComp_z_Q2971Interface_3T_setupmsg[] = {
    YF(call_reference, ySrtR_z_Q2971Interface_4L_cr_ie),
    YF(endpoint_reference, ySrtR_z_Q2971Interface_4M_er_ie),
    YF(cdpn, ySrtR_z_Q2971Interface_4N_cdpn_ie),
};
// The address field cdpn uses the syntype CDPN_IE, whose bounds 0 to 4 take in party0 to party4,
// the whole of AddressDigitsType. ADD_PARTYmsg has the same three fields in the same order.
YCOMPOSITE(z_Q2971Interface_3T_setupmsg, "SETUPmsg", xStruct, nullptr)
#undef YT

#define YT z_Q2971Interface_3U_statusmsg
static xVarIdStruct yComp_z_Q2971Interface_3U_statusmsg[] = {
    YF(call_reference, ySrtR_z_Q2971Interface_4L_cr_ie),
    YF(endpoint_reference, ySrtR_z_Q2971Interface_4M_er_ie),
    YF(cause, ySrtR_z_Q2971Interface_4O_cause_ie),
    YF(cs, ySrtR_z_Q2971Interface_49_cs_ie),
    YF(es, ySrtR_z_Q2971Interface_4A_es_ie),
};
// The one message sort that carries cs and es. Here cause stands before cs and es, while GENmsg
// lists cs and es first and cause after cdpn. The converters copy by field name and are not
// affected, but positional calls of the two make functions need their arguments in different
// orders.
YCOMPOSITE(z_Q2971Interface_3U_statusmsg, "STATUSmsg", xStruct, nullptr)
#undef YT

#define YT z_Q2971Interface_3V_call_proceedingmsg
static xVarIdStruct yComp_z_Q2971Interface_3V_call_proceedingmsg[] = {
    YF(call_reference, ySrtR_z_Q2971Interface_4L_cr_ie),
    YF(endpoint_reference, ySrtR_z_Q2971Interface_4M_er_ie),
};
// A pair of references with no further content. Eight message sorts have exactly this shape: this
// one, UNKNOWNmsg, NOTIFYmsg, ALERTINGmsg, STATUS_ENQUIRYmsg, CONNECTmsg, PARTY_ALERTINGmsg and
// ADD_PARTY_ACKNOWLEDGEmsg.
YCOMPOSITE(z_Q2971Interface_3V_call_proceedingmsg, "CALL_PROCEEDINGmsg", xStruct, nullptr)
#undef YT

#define YT z_Q2971Interface_3W_alertingmsg
static xVarIdStruct yComp_z_Q2971Interface_3W_alertingmsg[] = {
    YF(call_reference, ySrtR_z_Q2971Interface_4L_cr_ie),
    YF(endpoint_reference, ySrtR_z_Q2971Interface_4M_er_ie),
};
// Has a near namesake, PARTY_ALERTINGmsg, with the same fields. Their tags are alertid (2) and
// palertid (12), and the converters of both call their local variable alert, so check the sort and
// not the variable name when editing either.
YCOMPOSITE(z_Q2971Interface_3W_alertingmsg, "ALERTINGmsg", xStruct, nullptr)
#undef YT

#define YT z_Q2971Interface_3X_status_enquirymsg
static xVarIdStruct yComp_z_Q2971Interface_3X_status_enquirymsg[] = {
    YF(call_reference, ySrtR_z_Q2971Interface_4L_cr_ie),
    YF(endpoint_reference, ySrtR_z_Q2971Interface_4M_er_ie),
};
// Asks with two references only; the answer sort STATUSmsg adds cause, cs and es to the same two.
// That is why turning a status enquiry into a GENmsg leaves those three fields at their defaults.
YCOMPOSITE(z_Q2971Interface_3X_status_enquirymsg, "STATUS_ENQUIRYmsg", xStruct, nullptr)
#undef YT

#define YT z_Q2971Interface_3Y_connectmsg
static xVarIdStruct yComp_z_Q2971Interface_3Y_connectmsg[] = {
    YF(call_reference, ySrtR_z_Q2971Interface_4L_cr_ie),
    YF(endpoint_reference, ySrtR_z_Q2971Interface_4M_er_ie),
};
// The message that CONNECT_ACKNOWLEDGEmsg answers. The endpoint reference is present here and
// missing in the answer, so a process that needs it after the acknowledgement has to remember it
// from elsewhere.
YCOMPOSITE(z_Q2971Interface_3Y_connectmsg, "CONNECTmsg", xStruct, nullptr)
#undef YT

#define YT z_Q2971Interface_3Z_restartmsg
static xVarIdStruct yComp_z_Q2971Interface_3Z_restartmsg[] = {
    YF(call_reference, ySrtR_z_Q2971Interface_4L_cr_ie),
};
// With a call reference as its single field, a restart names no endpoint and no trunk. Where a
// trunk matters it travels outside this sort: restart_ind, for instance, adds a Location, which
// has a trunknr field.
YCOMPOSITE(z_Q2971Interface_3Z_restartmsg, "RESTARTmsg", xStruct, nullptr)
#undef YT

#define YT z_Q2971Interface_40_restart_acknowledgemsg
static xVarIdStruct yComp_z_Q2971Interface_40_restart_acknowledgemsg[] = {
    YF(call_reference, ySrtR_z_Q2971Interface_4L_cr_ie),
};
// Identical in content to RESTARTmsg. The direction of the exchange is therefore visible only in
// the sort, in the signal that carries it, or in the GENmsg tag: restid (9) against restackid
// (10).
YCOMPOSITE(z_Q2971Interface_40_restart_acknowledgemsg, "RESTART_ACKNOWLEDGEmsg", xStruct, nullptr)
#undef YT

#define YT z_Q2971Interface_41_add_partymsg
static xVarIdStruct yComp_z_Q2971Interface_41_add_partymsg[] = {
    YF(call_reference, ySrtR_z_Q2971Interface_4L_cr_ie),
    YF(endpoint_reference, ySrtR_z_Q2971Interface_4M_er_ie),
    YF(cdpn, ySrtR_z_Q2971Interface_4N_cdpn_ie),
};
// Mirrors SETUPmsg field for field. The signal add_party_to_trunk does not use this sort; it
// passes a CDPN_IE and a TrunkNumber directly, before any reference values are involved.
YCOMPOSITE(z_Q2971Interface_41_add_partymsg, "ADD_PARTYmsg", xStruct, nullptr)
#undef YT

#define YT z_Q2971Interface_42_party_alertingmsg
static xVarIdStruct yComp_z_Q2971Interface_42_party_alertingmsg[] = {
    YF(call_reference, ySrtR_z_Q2971Interface_4L_cr_ie),
    YF(endpoint_reference, ySrtR_z_Q2971Interface_4M_er_ie),
};
// Belongs to one party of a call, so the endpoint reference is what tells two such messages with
// the same call reference apart.
YCOMPOSITE(z_Q2971Interface_42_party_alertingmsg, "PARTY_ALERTINGmsg", xStruct, nullptr)
#undef YT

#define YT z_Q2971Interface_43_add_party_acknowledgemsg
static xVarIdStruct yComp_z_Q2971Interface_43_add_party_acknowledgemsg[] = {
    YF(call_reference, ySrtR_z_Q2971Interface_4L_cr_ie),
    YF(endpoint_reference, ySrtR_z_Q2971Interface_4M_er_ie),
};
// The positive answer to ADD_PARTYmsg. It returns the two references without the address, so cdpn
// is at its default in a GENmsg built from it, even though the request did carry one.
YCOMPOSITE(z_Q2971Interface_43_add_party_acknowledgemsg, "ADD_PARTY_ACKNOWLEDGEmsg", xStruct,
           nullptr)
#undef YT

#define YT z_Q2971Interface_44_add_party_rejectmsg
static xVarIdStruct yComp_z_Q2971Interface_44_add_party_rejectmsg[] = {
    YF(call_reference, ySrtR_z_Q2971Interface_4L_cr_ie),
    YF(endpoint_reference, ySrtR_z_Q2971Interface_4M_er_ie),
    YF(cause, ySrtR_z_Q2971Interface_4O_cause_ie),
};
// The negative answer to ADD_PARTYmsg: the same two references as the acknowledgement, plus the
// cause of the refusal.
YCOMPOSITE(z_Q2971Interface_44_add_party_rejectmsg, "ADD_PARTY_REJECTmsg", xStruct, nullptr)
#undef YT

#define YT z_Q2971Interface_45_drop_partymsg
static xVarIdStruct yComp_z_Q2971Interface_45_drop_partymsg[] = {
    YF(call_reference, ySrtR_z_Q2971Interface_4L_cr_ie),
    YF(endpoint_reference, ySrtR_z_Q2971Interface_4M_er_ie),
    YF(cause, ySrtR_z_Q2971Interface_4O_cause_ie),
};
// Carries a cause as well as the endpoint to remove, and its acknowledgement carries one too. In
// that it differs from the add-party exchange, where the positive answer has no cause.
YCOMPOSITE(z_Q2971Interface_45_drop_partymsg, "DROP_PARTYmsg", xStruct, nullptr)
#undef YT

#define YT z_Q2971Interface_46_drop_party_acknowledgemsg
static xVarIdStruct yComp_z_Q2971Interface_46_drop_party_acknowledgemsg[] = {
    YF(call_reference, ySrtR_z_Q2971Interface_4L_cr_ie),
    YF(endpoint_reference, ySrtR_z_Q2971Interface_4M_er_ie),
    YF(cause, ySrtR_z_Q2971Interface_4O_cause_ie),
};
// Same fields as DROP_PARTYmsg, and the converters of both hold it in a variable called drop. Tags
// dropid (15) and dropackid (16) separate the two once they are in GENmsg form.
YCOMPOSITE(z_Q2971Interface_46_drop_party_acknowledgemsg, "DROP_PARTY_ACKNOWLEDGEmsg", xStruct,
           nullptr)
#undef YT

YTAG(z_Q2971Interface_47_addressdigitstype, "AddressDigitsType", {"party0", 0}, {"party1", 1},
     {"party2", 2}, {"party3", 3}, {"party4", 4})

YTAG(z_Q2971Interface_48_cause_value, "CAUSE_Value", {"no1", 0}, {"no3", 1}, {"no13", 2},
     {"no18", 3}, {"no19", 4}, {"no22", 5}, {"no28", 6}, {"no30", 7}, {"no31", 8}, {"no35", 9},
     {"no36", 10}, {"no37", 11}, {"no41", 12}, {"no45", 13}, {"no47", 14}, {"no49", 15},
     {"no57", 16}, {"no58", 17}, {"no63", 18}, {"no65", 19}, {"no73", 20}, {"no81", 21},
     {"no89", 22}, {"no93", 23}, {"no96", 24}, {"no97", 25}, {"no98", 26}, {"no99", 27},
     {"no100", 28}, {"no101", 29}, {"no102", 30}, {"no111", 31})

YTAG(z_Q2971Interface_49_cs_ie, "CS_IE", {"UN0", 0}, {"UN1", 1}, {"UN2", 2}, {"UN3", 3}, {"UN4", 4},
     {"UN5", 5}, {"UN6", 6}, {"UN7", 7}, {"UN8", 8}, {"UN9", 9}, {"UN10", 10}, {"UN11", 11},
     {"UN12", 12}, {"UN25", 13}, {"REST0", 14}, {"REST1", 15}, {"REST2", 16})

YTAG(z_Q2971Interface_4A_es_ie, "ES_IE", {"P0", 0}, {"P1", 1}, {"P2", 2}, {"P3", 3}, {"P4", 4},
     {"P5", 5}, {"P6", 6}, {"P7", 7}, {"NoES", 8})

YTAG(z_Q2971Interface_4B_localtestpurpose, "LocalTestPurpose", {"LTP_Default", 0},
     {"Mandatory_IE_Content_Error_TP", 1}, {"IE_Instruction_Field_Significant_TP", 2},
     {"IE_Action_Indicator_TP", 3}, {"Protocol_Discriminator_Error_TP", 4},
     {"Message_Too_Short_TP", 5}, {"Invalid_Call_Reference_Format_TP", 6},
     {"Call_Reference_Flag_1_TP", 7}, {"Call_Reference_Flag_0_TP", 8},
     {"Is_Dummy_Call_Reference_TP", 9}, {"Unrecognized_IE_Present_TP", 10},
     {"Impl_Return_Status_On_Optional_Error_TP", 11}, {"Optional_IE_Content_Error_TP", 12},
     {"Endpoint_Reference_Missing_TP", 13}, {"Endpoint_Reference_Content_Error_TP", 14},
     {"Mandatory_IE_Missing_TP", 15}, {"Optional_Status_Enq_Non_Active_Parties_TP", 16},
     {"MSG_Instruction_Field_Significant_TP", 17}, {"Cause_97_Instead_Of_101_TP", 18},
     {"MSG_Action_Indicator_TP", 19}, {"Start_Timer_T301_In_Protocol_TP", 20},
     {"VPCIVCI_Assignment_Failure_TP", 21}, {"Ressources_Unavailable_TP", 22},
     {"Bearer_Service_Not_Implemented_TP", 23},
     {"Service_Or_Option_Not_Available_Unspecified_TP", 24},
     {"Bearer_Capability_Not_Presently_Available_TP", 25},
     {"VP_Associated_Signalling_Field_Not_Supported_TP", 26}, {"No_VPCIVCI_Available_TP", 27},
     {"Indicated_VPCIVCI_Not_Available_TP", 28}, {"Quality_Of_Service_Unavailable_TP", 29},
     {"User_Cell_Rate_Unavailable_TP", 30}, {"Unassigned_Number_TP", 31},
     {"No_Route_To_Destination_TP", 32}, {"Number_Changed_TP", 33},
     {"Invalid_Number_Format_TP", 34}, {"Bearer_Capability_Not_Authorized_TP", 35},
     {"Backward_Cell_Rate_Not_Zero_TP", 36})

#define YT z_Q2971Interface_4C_tpdbentry
static xVarIdStruct yComp_z_Q2971Interface_4C_tpdbentry[] = {
    YF(ltp, ySrtR_z_Q2971Interface_4B_localtestpurpose),
    YF(loc, ySrtR_z_Q2971Interface_4H_location),
    YCOMPONENT(ySrtR_z_Q2971Interface_4C_tpdbentry, "bool", YT, bool_, xSrtR_SDL_Boolean),
    YF(ieai_ie, ySrtR_z_Q2971Interface_4F_ieai_ie),
    YF(msgai_ie, ySrtR_z_Q2971Interface_4G_msgai_ie),
};
// The third row is written with YCOMPONENT in full because the SDL field is called bool, a C++
// keyword. The C++ member is therefore bool_ while the descriptor keeps the name "bool"; the
// shorter YF takes a single name for both. The loc field nests a whole Location, whose table comes
// later, which works because the rows hold only the address of its descriptor.
YCOMPOSITE(z_Q2971Interface_4C_tpdbentry, "TPDBEntry", xStruct, nullptr)
#undef YT

YTAG(z_Q2971Interface_4D_locationside, "LocationSide", {"User_Protocol", 0},
     {"User_Protocol_Incoming", 1}, {"User_Protocol_Outgoing", 2}, {"User_Application", 3},
     {"Network_Protocol", 4}, {"Network_Protocol_Incoming", 5}, {"Network_Protocol_Outgoing", 6},
     {"Network_Application", 7}, {"noLocation", 8})

YTAG(z_Q2971Interface_4E_signaltypeid, "SignalTypeId", {"setupid", 0}, {"procid", 1},
     {"alertid", 2}, {"conid", 3}, {"conackid", 4}, {"relid", 5}, {"relcid", 6}, {"statusid", 7},
     {"statusenqid", 8}, {"restid", 9}, {"restackid", 10}, {"addid", 11}, {"palertid", 12},
     {"addackid", 13}, {"addrejid", 14}, {"dropid", 15}, {"dropackid", 16}, {"unknownid", 17},
     {"notfid", 18})

YTAG(z_Q2971Interface_4F_ieai_ie, "ieai_ie", {"discard_msg_and_report", 0}, {"discard_msg", 1},
     {"discard_ie_proceed_and_report", 2}, {"discard_ie_and_proceed", 3}, {"ie_clear_call", 4})

YTAG(z_Q2971Interface_4G_msgai_ie, "msgai_ie", {"msg_discard_and_report", 0}, {"msg_discard", 1},
     {"msg_clear_call", 2})

#define YT z_Q2971Interface_4H_location
static xVarIdStruct yComp_z_Q2971Interface_4H_location[] = {
    YF(cr, ySrtR_z_Q2971Interface_4L_cr_ie),
    YF(er, ySrtR_z_Q2971Interface_4M_er_ie),
    YF(locside, ySrtR_z_Q2971Interface_4D_locationside),
    YF(sigid, ySrtR_z_Q2971Interface_4E_signaltypeid),
    YF(trunknr, ySrtR_z_Q2971Interface_4I_trunknumber),
};
// Attached as a second parameter to the _ind signals that carry a message, to say where the
// message was seen. It repeats call reference, endpoint reference and tag next to side and trunk.
// The side and trunk sorts each have a literal for the absent case, noLocation (8) and noTrunk
// (4), so no separate flag is needed.
YCOMPOSITE(z_Q2971Interface_4H_location, "Location", xStruct, nullptr)
#undef YT

YTAG(z_Q2971Interface_4I_trunknumber, "TrunkNumber", {"trunkA", 0}, {"trunkB", 1}, {"trunkC", 2},
     {"trunkD", 3}, {"noTrunk", 4})

YTAG(z_Q2971Interface_4J_checkresulttype, "CheckResultType", {"OK", 0}, {"Ignore", 1},
     {"StatusAndIgnore", 2}, {"StatusAndOK", 3}, {"ClearCall", 4}, {"CauseSplitAndOK", 5},
     {"NoER", 6}, {"StatusAndNoER", 7}, {"ClearParty", 8})

YTAG(z_Q2971Interface_4K_referencepointtype, "ReferencePointType", {"tb_ref_point", 0},
     {"sb_ref_point", 1}, {"tb_ref_point_no_ptmp", 2}, {"sb_ref_point_no_ptmp", 3})

YSYNTYPE(z_Q2971Interface_4L_cr_ie, "CR_IE", xSrtR_SDL_Integer, xSrtR_SDL_Integer, nullptr, 0, 0)

YSYNTYPE(z_Q2971Interface_4M_er_ie, "ER_IE", xSrtR_SDL_Integer, xSrtR_SDL_Integer, nullptr, 0, 0)

YSYNTYPE(z_Q2971Interface_4N_cdpn_ie, "CDPN_IE", ySrtR_z_Q2971Interface_47_addressdigitstype,
         ySrtR_z_Q2971Interface_47_addressdigitstype, nullptr, 0, 4)

YSYNTYPE(z_Q2971Interface_4O_cause_ie, "CAUSE_IE", ySrtR_z_Q2971Interface_48_cause_value,
         ySrtR_z_Q2971Interface_48_cause_value, nullptr, 0, 31)

// Default, equality and make of each struct sort.
YSTRUCT_FUNCS(z_Q2971Interface_3N_genmsg)
z_Q2971Interface_3N_genmsg yMake_z_Q2971Interface_3N_genmsg(
    z_Q2971Interface_4E_signaltypeid sigid, z_Q2971Interface_4L_cr_ie call_reference,
    z_Q2971Interface_4M_er_ie endpoint_reference, z_Q2971Interface_49_cs_ie cs,
    z_Q2971Interface_4A_es_ie es, z_Q2971Interface_4N_cdpn_ie cdpn,
    z_Q2971Interface_4O_cause_ie cause, z_Q2971Interface_4O_cause_ie cause2) {
  // The arguments are handed on strictly by position after the descriptor. cause and cause2 have
  // the same type, so swapping them would compile and go unnoticed; the order has to match the
  // GENmsg component table.
  return xMakeStruct<z_Q2971Interface_3N_genmsg>(&ySrtR_z_Q2971Interface_3N_genmsg, sigid,
                                                 call_reference, endpoint_reference, cs, es, cdpn,
                                                 cause, cause2);
}
// Provides, among others, the yDef_ function with which gen2ConAck prepares its local record
// before copying the call reference into it.
YSTRUCT_FUNCS(z_Q2971Interface_3O_connect_acknowledgemsg)
z_Q2971Interface_3O_connect_acknowledgemsg yMake_z_Q2971Interface_3O_connect_acknowledgemsg(
    z_Q2971Interface_4L_cr_ie call_reference) {
  // The template argument and the descriptor address must name the same sort. The first fixes the
  // C++ type returned, the second the field table that goes with it.
  return xMakeStruct<z_Q2971Interface_3O_connect_acknowledgemsg>(
      &ySrtR_z_Q2971Interface_3O_connect_acknowledgemsg, call_reference);
}
YSTRUCT_FUNCS(z_Q2971Interface_3P_releasemsg)
z_Q2971Interface_3P_releasemsg yMake_z_Q2971Interface_3P_releasemsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference,
    z_Q2971Interface_4O_cause_ie cause) {
  // Takes the endpoint reference before the cause. Both references are syntypes of Integer, so
  // exchanging the first two arguments would not be caught by their base type.
  return xMakeStruct<z_Q2971Interface_3P_releasemsg>(&ySrtR_z_Q2971Interface_3P_releasemsg,
                                                     call_reference, endpoint_reference, cause);
}
YSTRUCT_FUNCS(z_Q2971Interface_3Q_release_completemsg)
z_Q2971Interface_3Q_release_completemsg yMake_z_Q2971Interface_3Q_release_completemsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4O_cause_ie cause) {
  // Two arguments only. For call reference 9 and cause no31 the call passes 9 and the literal
  // stored as 8, with no endpoint reference in between.
  return xMakeStruct<z_Q2971Interface_3Q_release_completemsg>(
      &ySrtR_z_Q2971Interface_3Q_release_completemsg, call_reference, cause);
}
YSTRUCT_FUNCS(z_Q2971Interface_3R_unknownmsg)
z_Q2971Interface_3R_unknownmsg yMake_z_Q2971Interface_3R_unknownmsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference) {
  // This make function yields a ready message in one expression, whereas gen2Unknown fills the
  // same fields one by one so that each assignment can be traced.
  return xMakeStruct<z_Q2971Interface_3R_unknownmsg>(&ySrtR_z_Q2971Interface_3R_unknownmsg,
                                                     call_reference, endpoint_reference);
}
// The default produced here is the starting point of gen2Notf, and it would also supply any field
// added to the sort for which that converter has no copy yet.
YSTRUCT_FUNCS(z_Q2971Interface_3S_notifymsg)
z_Q2971Interface_3S_notifymsg yMake_z_Q2971Interface_3S_notifymsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference) {
  return xMakeStruct<z_Q2971Interface_3S_notifymsg>(&ySrtR_z_Q2971Interface_3S_notifymsg,
                                                    call_reference, endpoint_reference);
}
YSTRUCT_FUNCS(z_Q2971Interface_3T_setupmsg)
z_Q2971Interface_3T_setupmsg yMake_z_Q2971Interface_3T_setupmsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference,
    z_Q2971Interface_4N_cdpn_ie cdpn) {
  // cdpn is the third argument, as in the make function of ADD_PARTYmsg. The two functions accept
  // the same argument list, and the name called is what decides the sort of the result.
  return xMakeStruct<z_Q2971Interface_3T_setupmsg>(&ySrtR_z_Q2971Interface_3T_setupmsg,
                                                   call_reference, endpoint_reference, cdpn);
}
YSTRUCT_FUNCS(z_Q2971Interface_3U_statusmsg)
z_Q2971Interface_3U_statusmsg yMake_z_Q2971Interface_3U_statusmsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference,
    z_Q2971Interface_4O_cause_ie cause, z_Q2971Interface_49_cs_ie cs,
    z_Q2971Interface_4A_es_ie es) {
  // Follows the STATUSmsg table: references, then cause, then cs and es. Someone copying the
  // argument list from the GENmsg make function would have cs and es ahead of the cause.
  return xMakeStruct<z_Q2971Interface_3U_statusmsg>(
      &ySrtR_z_Q2971Interface_3U_statusmsg, call_reference, endpoint_reference, cause, cs, es);
}
YSTRUCT_FUNCS(z_Q2971Interface_3V_call_proceedingmsg)
z_Q2971Interface_3V_call_proceedingmsg yMake_z_Q2971Interface_3V_call_proceedingmsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference) {
  // Arguments are passed unchanged; neither reference is compared with a limit in this function,
  // in keeping with the unbounded way CR_IE and ER_IE are declared over Integer.
  return xMakeStruct<z_Q2971Interface_3V_call_proceedingmsg>(
      &ySrtR_z_Q2971Interface_3V_call_proceedingmsg, call_reference, endpoint_reference);
}
YSTRUCT_FUNCS(z_Q2971Interface_3W_alertingmsg)
z_Q2971Interface_3W_alertingmsg yMake_z_Q2971Interface_3W_alertingmsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference) {
  // Differs from the PARTY_ALERTINGmsg make function in sort and descriptor alone, so both places
  // in the call have to be changed together if one is copied from the other.
  return xMakeStruct<z_Q2971Interface_3W_alertingmsg>(&ySrtR_z_Q2971Interface_3W_alertingmsg,
                                                      call_reference, endpoint_reference);
}
YSTRUCT_FUNCS(z_Q2971Interface_3X_status_enquirymsg)
z_Q2971Interface_3X_status_enquirymsg yMake_z_Q2971Interface_3X_status_enquirymsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference) {
  // The result holds the two references and nothing else, so an enquiry with call reference 4 and
  // endpoint reference 1 is fully described by those numbers.
  return xMakeStruct<z_Q2971Interface_3X_status_enquirymsg>(
      &ySrtR_z_Q2971Interface_3X_status_enquirymsg, call_reference, endpoint_reference);
}
YSTRUCT_FUNCS(z_Q2971Interface_3Y_connectmsg)
z_Q2971Interface_3Y_connectmsg yMake_z_Q2971Interface_3Y_connectmsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference) {
  // No tag is involved at this level. A CONNECTmsg gets its identity from its type; the value
  // conid (3) appears only when con2Gen translates it.
  return xMakeStruct<z_Q2971Interface_3Y_connectmsg>(&ySrtR_z_Q2971Interface_3Y_connectmsg,
                                                     call_reference, endpoint_reference);
}
YSTRUCT_FUNCS(z_Q2971Interface_3Z_restartmsg)
z_Q2971Interface_3Z_restartmsg yMake_z_Q2971Interface_3Z_restartmsg(
    z_Q2971Interface_4L_cr_ie call_reference) {
  // A single argument follows the descriptor, which matches the single row in the RESTARTmsg
  // table.
  return xMakeStruct<z_Q2971Interface_3Z_restartmsg>(&ySrtR_z_Q2971Interface_3Z_restartmsg,
                                                     call_reference);
}
YSTRUCT_FUNCS(z_Q2971Interface_40_restart_acknowledgemsg)
z_Q2971Interface_40_restart_acknowledgemsg yMake_z_Q2971Interface_40_restart_acknowledgemsg(
    z_Q2971Interface_4L_cr_ie call_reference) {
  // Kept apart from the RESTARTmsg version although the argument is the same, because the returned
  // type decides which signals can carry the value: restart_acknowledge and its _req and _ind
  // forms take this sort.
  return xMakeStruct<z_Q2971Interface_40_restart_acknowledgemsg>(
      &ySrtR_z_Q2971Interface_40_restart_acknowledgemsg, call_reference);
}
YSTRUCT_FUNCS(z_Q2971Interface_41_add_partymsg)
z_Q2971Interface_41_add_partymsg yMake_z_Q2971Interface_41_add_partymsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference,
    z_Q2971Interface_4N_cdpn_ie cdpn) {
  // With call reference 5, endpoint reference 2 and party1 this gives the same three field values
  // as a SETUPmsg built from the same arguments.
  return xMakeStruct<z_Q2971Interface_41_add_partymsg>(&ySrtR_z_Q2971Interface_41_add_partymsg,
                                                       call_reference, endpoint_reference, cdpn);
}
YSTRUCT_FUNCS(z_Q2971Interface_42_party_alertingmsg)
z_Q2971Interface_42_party_alertingmsg yMake_z_Q2971Interface_42_party_alertingmsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference) {
  // The endpoint reference is the argument that selects the party; the call reference is common to
  // the parties of the call.
  return xMakeStruct<z_Q2971Interface_42_party_alertingmsg>(
      &ySrtR_z_Q2971Interface_42_party_alertingmsg, call_reference, endpoint_reference);
}
YSTRUCT_FUNCS(z_Q2971Interface_43_add_party_acknowledgemsg)
z_Q2971Interface_43_add_party_acknowledgemsg yMake_z_Q2971Interface_43_add_party_acknowledgemsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference) {
  // No address argument, since the acknowledgement sort has no cdpn field.
  return xMakeStruct<z_Q2971Interface_43_add_party_acknowledgemsg>(
      &ySrtR_z_Q2971Interface_43_add_party_acknowledgemsg, call_reference, endpoint_reference);
}
YSTRUCT_FUNCS(z_Q2971Interface_44_add_party_rejectmsg)
z_Q2971Interface_44_add_party_rejectmsg yMake_z_Q2971Interface_44_add_party_rejectmsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference,
    z_Q2971Interface_4O_cause_ie cause) {
  // Ends with the cause, like the other three sorts of this shape, so these four make functions
  // can be called with one argument pattern.
  return xMakeStruct<z_Q2971Interface_44_add_party_rejectmsg>(
      &ySrtR_z_Q2971Interface_44_add_party_rejectmsg, call_reference, endpoint_reference, cause);
}
YSTRUCT_FUNCS(z_Q2971Interface_45_drop_partymsg)
z_Q2971Interface_45_drop_partymsg yMake_z_Q2971Interface_45_drop_partymsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference,
    z_Q2971Interface_4O_cause_ie cause) {
  // The cause is required as an argument even where the caller has nothing special to report;
  // there is no shorter form that leaves it at the default.
  return xMakeStruct<z_Q2971Interface_45_drop_partymsg>(&ySrtR_z_Q2971Interface_45_drop_partymsg,
                                                        call_reference, endpoint_reference, cause);
}
YSTRUCT_FUNCS(z_Q2971Interface_46_drop_party_acknowledgemsg)
z_Q2971Interface_46_drop_party_acknowledgemsg yMake_z_Q2971Interface_46_drop_party_acknowledgemsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference,
    z_Q2971Interface_4O_cause_ie cause) {
  // Same argument list as for DROP_PARTYmsg. An acknowledgement that should echo the request can
  // pass the three fields of that request straight through.
  return xMakeStruct<z_Q2971Interface_46_drop_party_acknowledgemsg>(
      &ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg, call_reference, endpoint_reference,
      cause);
}
// Location comes before TPDBEntry here, the reverse of their order in the sort tables, so the
// functions of the inner struct stand ahead of those of the struct that contains it.
YSTRUCT_FUNCS(z_Q2971Interface_4H_location)
z_Q2971Interface_4H_location yMake_z_Q2971Interface_4H_location(
    z_Q2971Interface_4L_cr_ie cr, z_Q2971Interface_4M_er_ie er,
    z_Q2971Interface_4D_locationside locside, z_Q2971Interface_4E_signaltypeid sigid,
    z_Q2971Interface_4I_trunknumber trunknr) {
  // sigid is the fourth argument here but the first one for GENmsg. The five parameters follow the
  // Location table: the two references, side, tag, trunk.
  return xMakeStruct<z_Q2971Interface_4H_location>(&ySrtR_z_Q2971Interface_4H_location, cr, er,
                                                   locside, sigid, trunknr);
}
YSTRUCT_FUNCS(z_Q2971Interface_4C_tpdbentry)
z_Q2971Interface_4C_tpdbentry yMake_z_Q2971Interface_4C_tpdbentry(
    z_Q2971Interface_4B_localtestpurpose ltp, z_Q2971Interface_4H_location loc, SDL_Boolean bool_,
    z_Q2971Interface_4F_ieai_ie ieai_ie, z_Q2971Interface_4G_msgai_ie msgai_ie) {
  // loc is passed as a complete Location, so a nested call to the Location make function can be
  // written in its place. bool_ is the C++ spelling of the field registered as bool.
  return xMakeStruct<z_Q2971Interface_4C_tpdbentry>(&ySrtR_z_Q2971Interface_4C_tpdbentry, ltp, loc,
                                                    bool_, ieai_ie, msgai_ie);
}

// The order of registration: first GENmsg and the message sorts, then enumerations with TPDBEntry
// and Location among them, last the four syntypes. There are 38 entries: 22 structs, 12
// enumerations and 4 syntypes. A sort that is declared but not listed here would not be registered
// by this package, even though other tables could still point to its descriptor.
static xSortIdNode const ySorts[] = {
    &ySrtR_z_Q2971Interface_3N_genmsg,
    &ySrtR_z_Q2971Interface_3O_connect_acknowledgemsg,
    &ySrtR_z_Q2971Interface_3P_releasemsg,
    &ySrtR_z_Q2971Interface_3Q_release_completemsg,
    &ySrtR_z_Q2971Interface_3R_unknownmsg,
    &ySrtR_z_Q2971Interface_3S_notifymsg,
    &ySrtR_z_Q2971Interface_3T_setupmsg,
    &ySrtR_z_Q2971Interface_3U_statusmsg,
    &ySrtR_z_Q2971Interface_3V_call_proceedingmsg,
    &ySrtR_z_Q2971Interface_3W_alertingmsg,
    &ySrtR_z_Q2971Interface_3X_status_enquirymsg,
    &ySrtR_z_Q2971Interface_3Y_connectmsg,
    &ySrtR_z_Q2971Interface_3Z_restartmsg,
    &ySrtR_z_Q2971Interface_40_restart_acknowledgemsg,
    &ySrtR_z_Q2971Interface_41_add_partymsg,
    &ySrtR_z_Q2971Interface_42_party_alertingmsg,
    &ySrtR_z_Q2971Interface_43_add_party_acknowledgemsg,
    &ySrtR_z_Q2971Interface_44_add_party_rejectmsg,
    &ySrtR_z_Q2971Interface_45_drop_partymsg,
    &ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg,
    &ySrtR_z_Q2971Interface_47_addressdigitstype,
    &ySrtR_z_Q2971Interface_48_cause_value,
    &ySrtR_z_Q2971Interface_49_cs_ie,
    &ySrtR_z_Q2971Interface_4A_es_ie,
    &ySrtR_z_Q2971Interface_4B_localtestpurpose,
    &ySrtR_z_Q2971Interface_4C_tpdbentry,
    &ySrtR_z_Q2971Interface_4D_locationside,
    &ySrtR_z_Q2971Interface_4E_signaltypeid,
    &ySrtR_z_Q2971Interface_4F_ieai_ie,
    &ySrtR_z_Q2971Interface_4G_msgai_ie,
    &ySrtR_z_Q2971Interface_4H_location,
    &ySrtR_z_Q2971Interface_4I_trunknumber,
    &ySrtR_z_Q2971Interface_4J_checkresulttype,
    &ySrtR_z_Q2971Interface_4K_referencepointtype,
    &ySrtR_z_Q2971Interface_4L_cr_ie,
    &ySrtR_z_Q2971Interface_4M_er_ie,
    &ySrtR_z_Q2971Interface_4N_cdpn_ie,
    &ySrtR_z_Q2971Interface_4O_cause_ie,
};

// ---------------------------------------------------------------------------
// Signals.

YSIGNAL(z_Q2971Interface_12_aal_establish_ind, xSignalEC, "AAL_ESTABLISH_IND", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_Q2971Interface_13_aal_establish_req, xSignalEC, "AAL_ESTABLISH_REQ", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_Q2971Interface_14_aal_establish_cnf, xSignalEC, "AAL_ESTABLISH_CNF", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_Q2971Interface_15_aal_release_ind, xSignalEC, "AAL_RELEASE_IND", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_Q2971Interface_16_setup, xSignalEC, "SETUP", YPACKAGE, yPDef_z_Q2971Interface_16_setup,
        ySrtR_z_Q2971Interface_3T_setupmsg)
YSIGNAL(z_Q2971Interface_17_call_proceeding, xSignalEC, "CALL_PROCEEDING", YPACKAGE,
        yPDef_z_Q2971Interface_17_call_proceeding, ySrtR_z_Q2971Interface_3V_call_proceedingmsg)
YSIGNAL(z_Q2971Interface_18_alerting, xSignalEC, "ALERTING", YPACKAGE,
        yPDef_z_Q2971Interface_18_alerting, ySrtR_z_Q2971Interface_3W_alertingmsg)
YSIGNAL(z_Q2971Interface_19_connec, xSignalEC, "CONNEC", YPACKAGE, yPDef_z_Q2971Interface_19_connec,
        ySrtR_z_Q2971Interface_3Y_connectmsg)
YSIGNAL(z_Q2971Interface_1A_connect_acknowledge, xSignalEC, "CONNECT_ACKNOWLEDGE", YPACKAGE,
        yPDef_z_Q2971Interface_1A_connect_acknowledge,
        ySrtR_z_Q2971Interface_3O_connect_acknowledgemsg)
YSIGNAL(z_Q2971Interface_1B_release, xSignalEC, "RELEASE", YPACKAGE,
        yPDef_z_Q2971Interface_1B_release, ySrtR_z_Q2971Interface_3P_releasemsg)
YSIGNAL(z_Q2971Interface_1C_release_complete, xSignalEC, "RELEASE_COMPLETE", YPACKAGE,
        yPDef_z_Q2971Interface_1C_release_complete, ySrtR_z_Q2971Interface_3Q_release_completemsg)
YSIGNAL(z_Q2971Interface_1D_status_enquiry, xSignalEC, "STATUS_ENQUIRY", YPACKAGE,
        yPDef_z_Q2971Interface_1D_status_enquiry, ySrtR_z_Q2971Interface_3X_status_enquirymsg)
YSIGNAL(z_Q2971Interface_1E_status, xSignalEC, "STATUS", YPACKAGE, yPDef_z_Q2971Interface_1E_status,
        ySrtR_z_Q2971Interface_3U_statusmsg)
YSIGNAL(z_Q2971Interface_1F_restart, xSignalEC, "RESTART", YPACKAGE,
        yPDef_z_Q2971Interface_1F_restart, ySrtR_z_Q2971Interface_3Z_restartmsg)
YSIGNAL(z_Q2971Interface_1G_restart_acknowledge, xSignalEC, "RESTART_ACKNOWLEDGE", YPACKAGE,
        yPDef_z_Q2971Interface_1G_restart_acknowledge,
        ySrtR_z_Q2971Interface_40_restart_acknowledgemsg)
YSIGNAL(z_Q2971Interface_1H_unknown, xSignalEC, "UNKNOWN", YPACKAGE,
        yPDef_z_Q2971Interface_1H_unknown, ySrtR_z_Q2971Interface_3R_unknownmsg)
YSIGNAL(z_Q2971Interface_1I_add_party, xSignalEC, "ADD_PARTY", YPACKAGE,
        yPDef_z_Q2971Interface_1I_add_party, ySrtR_z_Q2971Interface_41_add_partymsg)
YSIGNAL(z_Q2971Interface_1J_add_party_reject, xSignalEC, "ADD_PARTY_REJECT", YPACKAGE,
        yPDef_z_Q2971Interface_1J_add_party_reject, ySrtR_z_Q2971Interface_44_add_party_rejectmsg)
YSIGNAL(z_Q2971Interface_1K_add_party_acknowledge, xSignalEC, "ADD_PARTY_ACKNOWLEDGE", YPACKAGE,
        yPDef_z_Q2971Interface_1K_add_party_acknowledge,
        ySrtR_z_Q2971Interface_43_add_party_acknowledgemsg)
YSIGNAL(z_Q2971Interface_1L_party_alerting, xSignalEC, "PARTY_ALERTING", YPACKAGE,
        yPDef_z_Q2971Interface_1L_party_alerting, ySrtR_z_Q2971Interface_42_party_alertingmsg)
YSIGNAL(z_Q2971Interface_1M_drop_party, xSignalEC, "DROP_PARTY", YPACKAGE,
        yPDef_z_Q2971Interface_1M_drop_party, ySrtR_z_Q2971Interface_45_drop_partymsg)
YSIGNAL(z_Q2971Interface_1N_drop_party_acknowledge, xSignalEC, "DROP_PARTY_ACKNOWLEDGE", YPACKAGE,
        yPDef_z_Q2971Interface_1N_drop_party_acknowledge,
        ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg)
YSIGNAL(z_Q2971Interface_1O_notify, xSignalEC, "NOTIFY", YPACKAGE, yPDef_z_Q2971Interface_1O_notify,
        ySrtR_z_Q2971Interface_3S_notifymsg)
YSIGNAL(z_Q2971Interface_1P_setup_req, xSignalEC, "setup_req", YPACKAGE,
        yPDef_z_Q2971Interface_1P_setup_req, ySrtR_z_Q2971Interface_3T_setupmsg)
YSIGNAL(z_Q2971Interface_1Q_call_proceeding_req, xSignalEC, "call_proceeding_req", YPACKAGE,
        yPDef_z_Q2971Interface_1Q_call_proceeding_req, ySrtR_z_Q2971Interface_3V_call_proceedingmsg)
YSIGNAL(z_Q2971Interface_1R_alerting_req, xSignalEC, "alerting_req", YPACKAGE,
        yPDef_z_Q2971Interface_1R_alerting_req, ySrtR_z_Q2971Interface_3W_alertingmsg)
YSIGNAL(z_Q2971Interface_1S_connect_req, xSignalEC, "connect_req", YPACKAGE,
        yPDef_z_Q2971Interface_1S_connect_req, ySrtR_z_Q2971Interface_3Y_connectmsg)
YSIGNAL(z_Q2971Interface_1T_connect_acknowledge_req, xSignalEC, "connect_acknowledge_req", YPACKAGE,
        yPDef_z_Q2971Interface_1T_connect_acknowledge_req,
        ySrtR_z_Q2971Interface_3O_connect_acknowledgemsg)
YSIGNAL(z_Q2971Interface_1U_release_req, xSignalEC, "release_req", YPACKAGE,
        yPDef_z_Q2971Interface_1U_release_req, ySrtR_z_Q2971Interface_3P_releasemsg)
YSIGNAL(z_Q2971Interface_1V_release_complete_req, xSignalEC, "release_complete_req", YPACKAGE,
        yPDef_z_Q2971Interface_1V_release_complete_req,
        ySrtR_z_Q2971Interface_3Q_release_completemsg)
YSIGNAL(z_Q2971Interface_1W_status_enquiry_req, xSignalEC, "status_enquiry_req", YPACKAGE,
        yPDef_z_Q2971Interface_1W_status_enquiry_req, ySrtR_z_Q2971Interface_3X_status_enquirymsg)
YSIGNAL(z_Q2971Interface_1X_status_req, xSignalEC, "status_req", YPACKAGE,
        yPDef_z_Q2971Interface_1X_status_req, ySrtR_z_Q2971Interface_3U_statusmsg)
YSIGNAL(z_Q2971Interface_1Y_restart_req, xSignalEC, "restart_req", YPACKAGE,
        yPDef_z_Q2971Interface_1Y_restart_req, ySrtR_z_Q2971Interface_3Z_restartmsg)
YSIGNAL(z_Q2971Interface_1Z_restart_acknowledge_req, xSignalEC, "restart_acknowledge_req", YPACKAGE,
        yPDef_z_Q2971Interface_1Z_restart_acknowledge_req,
        ySrtR_z_Q2971Interface_40_restart_acknowledgemsg)
YSIGNAL(z_Q2971Interface_20_add_party_req, xSignalEC, "add_party_req", YPACKAGE,
        yPDef_z_Q2971Interface_20_add_party_req, ySrtR_z_Q2971Interface_41_add_partymsg)
YSIGNAL(z_Q2971Interface_21_add_party_reject_req, xSignalEC, "add_party_reject_req", YPACKAGE,
        yPDef_z_Q2971Interface_21_add_party_reject_req,
        ySrtR_z_Q2971Interface_44_add_party_rejectmsg)
YSIGNAL(z_Q2971Interface_22_add_party_acknowledge_req, xSignalEC, "add_party_acknowledge_req",
        YPACKAGE, yPDef_z_Q2971Interface_22_add_party_acknowledge_req,
        ySrtR_z_Q2971Interface_43_add_party_acknowledgemsg)
YSIGNAL(z_Q2971Interface_23_party_alerting_req, xSignalEC, "party_alerting_req", YPACKAGE,
        yPDef_z_Q2971Interface_23_party_alerting_req, ySrtR_z_Q2971Interface_42_party_alertingmsg)
YSIGNAL(z_Q2971Interface_24_drop_party_req, xSignalEC, "drop_party_req", YPACKAGE,
        yPDef_z_Q2971Interface_24_drop_party_req, ySrtR_z_Q2971Interface_45_drop_partymsg)
YSIGNAL(z_Q2971Interface_25_drop_party_acknowledge_req, xSignalEC, "drop_party_acknowledge_req",
        YPACKAGE, yPDef_z_Q2971Interface_25_drop_party_acknowledge_req,
        ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg)
YSIGNAL(z_Q2971Interface_26_notify_req, xSignalEC, "notify_req", YPACKAGE,
        yPDef_z_Q2971Interface_26_notify_req, ySrtR_z_Q2971Interface_3S_notifymsg)
YSIGNAL(z_Q2971Interface_27_setup_ind, xSignalEC, "setup_ind", YPACKAGE,
        yPDef_z_Q2971Interface_27_setup_ind, ySrtR_z_Q2971Interface_3T_setupmsg,
        ySrtR_z_Q2971Interface_4H_location)
YSIGNAL(z_Q2971Interface_28_call_proceeding_ind, xSignalEC, "call_proceeding_ind", YPACKAGE,
        yPDef_z_Q2971Interface_28_call_proceeding_ind, ySrtR_z_Q2971Interface_3V_call_proceedingmsg,
        ySrtR_z_Q2971Interface_4H_location)
YSIGNAL(z_Q2971Interface_29_alerting_ind, xSignalEC, "alerting_ind", YPACKAGE,
        yPDef_z_Q2971Interface_29_alerting_ind, ySrtR_z_Q2971Interface_3W_alertingmsg,
        ySrtR_z_Q2971Interface_4H_location)
YSIGNAL(z_Q2971Interface_2A_connect_ind, xSignalEC, "connect_ind", YPACKAGE,
        yPDef_z_Q2971Interface_2A_connect_ind, ySrtR_z_Q2971Interface_3Y_connectmsg,
        ySrtR_z_Q2971Interface_4H_location)
YSIGNAL(z_Q2971Interface_2B_connect_acknowledge_ind, xSignalEC, "connect_acknowledge_ind", YPACKAGE,
        yPDef_z_Q2971Interface_2B_connect_acknowledge_ind,
        ySrtR_z_Q2971Interface_3O_connect_acknowledgemsg, ySrtR_z_Q2971Interface_4H_location)
YSIGNAL(z_Q2971Interface_2C_release_ind, xSignalEC, "release_ind", YPACKAGE,
        yPDef_z_Q2971Interface_2C_release_ind, ySrtR_z_Q2971Interface_3P_releasemsg,
        ySrtR_z_Q2971Interface_4H_location)
YSIGNAL(z_Q2971Interface_2D_release_complete_ind, xSignalEC, "release_complete_ind", YPACKAGE,
        yPDef_z_Q2971Interface_2D_release_complete_ind,
        ySrtR_z_Q2971Interface_3Q_release_completemsg, ySrtR_z_Q2971Interface_4H_location)
YSIGNAL(z_Q2971Interface_2E_status_enquiry_ind, xSignalEC, "status_enquiry_ind", YPACKAGE,
        yPDef_z_Q2971Interface_2E_status_enquiry_ind, ySrtR_z_Q2971Interface_3X_status_enquirymsg,
        ySrtR_z_Q2971Interface_4H_location)
YSIGNAL(z_Q2971Interface_2F_status_ind, xSignalEC, "status_ind", YPACKAGE,
        yPDef_z_Q2971Interface_2F_status_ind, ySrtR_z_Q2971Interface_3U_statusmsg,
        ySrtR_z_Q2971Interface_4H_location)
YSIGNAL(z_Q2971Interface_2G_restart_ind, xSignalEC, "restart_ind", YPACKAGE,
        yPDef_z_Q2971Interface_2G_restart_ind, ySrtR_z_Q2971Interface_3Z_restartmsg,
        ySrtR_z_Q2971Interface_4H_location)
YSIGNAL(z_Q2971Interface_2H_restart_acknowledge_ind, xSignalEC, "restart_acknowledge_ind", YPACKAGE,
        yPDef_z_Q2971Interface_2H_restart_acknowledge_ind,
        ySrtR_z_Q2971Interface_40_restart_acknowledgemsg, ySrtR_z_Q2971Interface_4H_location)
YSIGNAL(z_Q2971Interface_2I_add_party_ind, xSignalEC, "add_party_ind", YPACKAGE,
        yPDef_z_Q2971Interface_2I_add_party_ind, ySrtR_z_Q2971Interface_41_add_partymsg,
        ySrtR_z_Q2971Interface_4H_location)
YSIGNAL(z_Q2971Interface_2J_add_party_reject_ind, xSignalEC, "add_party_reject_ind", YPACKAGE,
        yPDef_z_Q2971Interface_2J_add_party_reject_ind,
        ySrtR_z_Q2971Interface_44_add_party_rejectmsg, ySrtR_z_Q2971Interface_4H_location)
YSIGNAL(z_Q2971Interface_2K_add_party_acknowledge_ind, xSignalEC, "add_party_acknowledge_ind",
        YPACKAGE, yPDef_z_Q2971Interface_2K_add_party_acknowledge_ind,
        ySrtR_z_Q2971Interface_43_add_party_acknowledgemsg, ySrtR_z_Q2971Interface_4H_location)
YSIGNAL(z_Q2971Interface_2L_party_alerting_ind, xSignalEC, "party_alerting_ind", YPACKAGE,
        yPDef_z_Q2971Interface_2L_party_alerting_ind, ySrtR_z_Q2971Interface_42_party_alertingmsg,
        ySrtR_z_Q2971Interface_4H_location)
YSIGNAL(z_Q2971Interface_2M_drop_party_ind, xSignalEC, "drop_party_ind", YPACKAGE,
        yPDef_z_Q2971Interface_2M_drop_party_ind, ySrtR_z_Q2971Interface_45_drop_partymsg,
        ySrtR_z_Q2971Interface_4H_location)
YSIGNAL(z_Q2971Interface_2N_drop_party_acknowledge_ind, xSignalEC, "drop_party_acknowledge_ind",
        YPACKAGE, yPDef_z_Q2971Interface_2N_drop_party_acknowledge_ind,
        ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg, ySrtR_z_Q2971Interface_4H_location)
YSIGNAL(z_Q2971Interface_2O_notify_ind, xSignalEC, "notify_ind", YPACKAGE,
        yPDef_z_Q2971Interface_2O_notify_ind, ySrtR_z_Q2971Interface_3S_notifymsg,
        ySrtR_z_Q2971Interface_4H_location)
YSIGNAL(z_Q2971Interface_2P_init_trunk_req, xSignalEC, "init_trunk_req", YPACKAGE,
        yPDef_z_Q2971Interface_2P_init_trunk_req, ySrtR_z_Q2971Interface_4I_trunknumber,
        ySrtR_z_Q2971Interface_4K_referencepointtype)
YSIGNAL(z_Q2971Interface_2Q_init_trunk_ind, xSignalEC, "init_trunk_ind", YPACKAGE,
        yPDef_z_Q2971Interface_2Q_init_trunk_ind, ySrtR_z_Q2971Interface_4I_trunknumber,
        ySrtR_z_Q2971Interface_4K_referencepointtype, xSrtR_SDL_PId)
YSIGNAL(z_Q2971Interface_2R_init_trunk_rsp, xSignalEC, "init_trunk_rsp", YPACKAGE, xSignalRecord<>)
YSIGNAL(z_Q2971Interface_2S_init_trunk_cnf, xSignalEC, "init_trunk_cnf", YPACKAGE, xSignalRecord<>)
YSIGNAL(z_Q2971Interface_2T_trunk_understands_no_ptmp, xSignalEC, "trunk_understands_no_ptmp",
        YPACKAGE, yPDef_z_Q2971Interface_2T_trunk_understands_no_ptmp,
        ySrtR_z_Q2971Interface_4I_trunknumber)
YSIGNAL(z_Q2971Interface_2U_reset_calls, xSignalEC, "reset_calls", YPACKAGE, xSignalRecord<>)
YSIGNAL(z_Q2971Interface_2V_tpm_add_tp, xSignalEC, "tpm_add_tp", YPACKAGE,
        yPDef_z_Q2971Interface_2V_tpm_add_tp, ySrtR_z_Q2971Interface_4C_tpdbentry)
YSIGNAL(z_Q2971Interface_2W_tpm_clear, xSignalEC, "tpm_clear", YPACKAGE, xSignalRecord<>)
YSIGNAL(z_Q2971Interface_2X_create_apocc_req, xSignalEC, "create_apocc_req", YPACKAGE,
        yPDef_z_Q2971Interface_2X_create_apocc_req, ySrtR_z_Q2971Interface_4L_cr_ie)
YSIGNAL(z_Q2971Interface_2Y_create_apocc_cnf, xSignalEC, "create_apocc_cnf", YPACKAGE,
        yPDef_z_Q2971Interface_2Y_create_apocc_cnf, xSrtR_SDL_PId)
YSIGNAL(z_Q2971Interface_2Z_create_icc_req, xSignalEC, "create_icc_req", YPACKAGE,
        yPDef_z_Q2971Interface_2Z_create_icc_req, ySrtR_z_Q2971Interface_4L_cr_ie)
YSIGNAL(z_Q2971Interface_30_create_icc_cnf, xSignalEC, "create_icc_cnf", YPACKAGE,
        yPDef_z_Q2971Interface_30_create_icc_cnf, xSrtR_SDL_PId)
YSIGNAL(z_Q2971Interface_31_delete_icc_req, xSignalEC, "delete_icc_req", YPACKAGE,
        yPDef_z_Q2971Interface_31_delete_icc_req, ySrtR_z_Q2971Interface_4L_cr_ie,
        ySrtR_z_Q2971Interface_4I_trunknumber)
YSIGNAL(z_Q2971Interface_32_delete_occ_req, xSignalEC, "delete_occ_req", YPACKAGE,
        yPDef_z_Q2971Interface_32_delete_occ_req, ySrtR_z_Q2971Interface_4L_cr_ie)
YSIGNAL(z_Q2971Interface_33_create_restart_req, xSignalEC, "create_restart_req", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_Q2971Interface_34_delete_restart_req, xSignalEC, "delete_restart_req", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_Q2971Interface_35_create_restart_cnf, xSignalEC, "create_restart_cnf", YPACKAGE,
        yPDef_z_Q2971Interface_35_create_restart_cnf, xSrtR_SDL_PId)
YSIGNAL(z_Q2971Interface_36_add_party_to_trunk, xSignalEC, "add_party_to_trunk", YPACKAGE,
        yPDef_z_Q2971Interface_36_add_party_to_trunk, ySrtR_z_Q2971Interface_4N_cdpn_ie,
        ySrtR_z_Q2971Interface_4I_trunknumber)
YSIGNAL(z_Q2971Interface_37_netapp_restart_req, xSignalEC, "netapp_restart_req", YPACKAGE,
        yPDef_z_Q2971Interface_37_netapp_restart_req, ySrtR_z_Q2971Interface_4I_trunknumber)
YSIGNAL(z_Q2971Interface_38_netapp_reset_calls, xSignalEC, "netapp_reset_calls", YPACKAGE,
        xSignalRecord<>)

// ---------------------------------------------------------------------------
// The converters. A converter to GENmsg starts from the GENmsg default, sets
// sigid to its message's literal and copies the message's fields; one from
// GENmsg starts from the message default and copies the fields of the
// message sort, ignoring the rest. Each assignment is one task symbol,
// traced with the field's value in its base sort; the return hands the local
// variable to the caller.

static YPRD_FUNCTION(z_Q2971Interface_00_add2gen) {
  // Fills four of the eight GENmsg fields and leaves cs, es, cause and cause2 at the default. An
  // ADD_PARTYmsg with call reference 5, endpoint reference 2 and party1 becomes sigid addid (11),
  // 5, 2 and party1 (1). The default call has to stay in front of the tasks, because it sets the
  // record as a whole and would wipe out fields assigned earlier.
  YPRD_BEGIN(yVDef_z_Q2971Interface_00_add2gen)
  yDef_z_Q2971Interface_3N_genmsg(&yPrdVarP->gen);
  // Symbols are numbered from 1 in statement order and the return takes the last number, here 5.
  // Adding a field copy shifts the numbers of what follows if the sequence is to stay unbroken.
  XSYMBOL(1, TASK)
  yPrdVarP->gen.sigid = z_Q2971Interface_4EB_addid;
  // The report gets the address of the field, not a value, so it has to come after the assignment
  // to show the new content. sigid is declared directly with SignalTypeId, so that sort is also
  // the one used for the trace.
  xAssigned("gen... := ", &yPrdVarP->gen.sigid, &ySrtR_z_Q2971Interface_4E_signaltypeid);
  XSYMBOL(2, TASK)
  yPrdVarP->gen.call_reference = yPrdVarP->add.call_reference;
  // The component table lists this field as CR_IE, a syntype of Integer. The trace names Integer
  // itself, the base sort, and both descriptions fit the same stored value.
  xAssigned("gen... := ", &yPrdVarP->gen.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, TASK)
  yPrdVarP->gen.endpoint_reference = yPrdVarP->add.endpoint_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.endpoint_reference, &xSrtR_SDL_Integer);
  XSYMBOL(4, TASK)
  yPrdVarP->gen.cdpn = yPrdVarP->add.cdpn;
  // CDPN_IE is traced as AddressDigitsType. Because the syntype spans 0 to 4 and the enumeration
  // has exactly the literals 0 to 4, each value that is allowed in the field has a literal to
  // show.
  xAssigned("gen... := ", &yPrdVarP->gen.cdpn, &ySrtR_z_Q2971Interface_47_addressdigitstype);
  // Result is a pointer supplied with the call and is dereferenced without a test, so it has to
  // point to a GENmsg. Building the record in the local gen first means the caller's variable
  // keeps its old content until this one assignment replaces it completely.
  XSYMBOL(5, RETURN)
  *yPrdVarP->Result = yPrdVarP->gen;
  // Has to follow the copy to Result: gen lives in the variable record of this activation, which
  // the return brings to an end.
  XRETURN;
  YPRD_END
}
// Ties the mixed-case name add2Gen to the lower-case C++ function and to the variable record type.
// The same record type is named in YPRD_BEGIN and in the three variable rows; using another one
// there would describe fields that the function does not use.
YPROCEDURE(z_Q2971Interface_00_add2gen, "add2Gen", YPACKAGE, yVDef_z_Q2971Interface_00_add2gen,
           z_Q2971Interface_00_add2gen, {})
static std::array yVars_z_Q2971Interface_00_add2gen = {
    YPARAMETER(yPrdR_z_Q2971Interface_00_add2gen, "add", yVDef_z_Q2971Interface_00_add2gen, add,
               ySrtR_z_Q2971Interface_41_add_partymsg),
    YINOUT(yPrdR_z_Q2971Interface_00_add2gen, "ProcedureResult!", yVDef_z_Q2971Interface_00_add2gen,
           Result, ySrtR_z_Q2971Interface_3N_genmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_00_add2gen, "gen", yVDef_z_Q2971Interface_00_add2gen, gen,
              ySrtR_z_Q2971Interface_3N_genmsg)};
// Joins the procedure descriptor and its variable rows into the tree object that the initialiser
// registers. The rows sit in a static std::array whose length is deduced from the initialiser, so
// a further local variable needs a new row but no count to adjust.
YNODES(yTree_z_Q2971Interface_00_add2gen, yPrdR_z_Q2971Interface_00_add2gen,
       yVars_z_Q2971Interface_00_add2gen)

static YPRD_FUNCTION(z_Q2971Interface_01_gen2add) {
  // Does not look at gen.sigid: the caller has to choose the converter that suits the tag. Given a
  // record tagged setupid it would still deliver an ADD_PARTYmsg, and a plausible one, because
  // SETUPmsg uses the same three fields. A record tagged relid would give an ADD_PARTYmsg with a
  // default address.
  YPRD_BEGIN(yVDef_z_Q2971Interface_01_gen2add)
  yDef_z_Q2971Interface_41_add_partymsg(&yPrdVarP->add);
  // The first symbol is already a field copy, as there is no tag to write in this direction. That
  // is why the return is number 4 here and number 5 in add2Gen.
  XSYMBOL(1, TASK)
  yPrdVarP->add.call_reference = yPrdVarP->gen.call_reference;
  xAssigned("add... := ", &yPrdVarP->add.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(2, TASK)
  yPrdVarP->add.endpoint_reference = yPrdVarP->gen.endpoint_reference;
  xAssigned("add... := ", &yPrdVarP->add.endpoint_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, TASK)
  yPrdVarP->add.cdpn = yPrdVarP->gen.cdpn;
  // With this copy the message is complete. Whatever the GENmsg holds in cs, es, cause or cause2
  // has no place in ADD_PARTYmsg and ends here without a trace entry.
  xAssigned("add... := ", &yPrdVarP->add.cdpn, &ySrtR_z_Q2971Interface_47_addressdigitstype);
  XSYMBOL(4, RETURN)
  *yPrdVarP->Result = yPrdVarP->add;
  XRETURN;
  YPRD_END
}
// In the rows below, gen is a parameter with storage of its own in the variable record, whereas
// ProcedureResult! is an in/out entry, since Result holds a pointer to the caller's variable. The
// difference shows in the body: gen is read with a dot, Result is written through a star.
YPROCEDURE(z_Q2971Interface_01_gen2add, "gen2Add", YPACKAGE, yVDef_z_Q2971Interface_01_gen2add,
           z_Q2971Interface_01_gen2add, {})
static std::array yVars_z_Q2971Interface_01_gen2add = {
    YPARAMETER(yPrdR_z_Q2971Interface_01_gen2add, "gen", yVDef_z_Q2971Interface_01_gen2add, gen,
               ySrtR_z_Q2971Interface_3N_genmsg),
    YINOUT(yPrdR_z_Q2971Interface_01_gen2add, "ProcedureResult!", yVDef_z_Q2971Interface_01_gen2add,
           Result, ySrtR_z_Q2971Interface_41_add_partymsg),
    YVARIABLE(yPrdR_z_Q2971Interface_01_gen2add, "add", yVDef_z_Q2971Interface_01_gen2add, add,
              ySrtR_z_Q2971Interface_41_add_partymsg)};
YNODES(yTree_z_Q2971Interface_01_gen2add, yPrdR_z_Q2971Interface_01_gen2add,
       yVars_z_Q2971Interface_01_gen2add)

static YPRD_FUNCTION(z_Q2971Interface_02_gen2setup) {
  // Reverses setup2Gen. A SETUPmsg with call reference 7, endpoint reference 0 and party3 that
  // goes through setup2Gen and then through here comes out with 7, 0 and party3 again, since each
  // of its fields has a counterpart in GENmsg.
  YPRD_BEGIN(yVDef_z_Q2971Interface_02_gen2setup)
  yDef_z_Q2971Interface_3T_setupmsg(&yPrdVarP->SETUP);
  XSYMBOL(1, TASK)
  yPrdVarP->SETUP.call_reference = yPrdVarP->gen.call_reference;
  xAssigned("SETUP... := ", &yPrdVarP->SETUP.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(2, TASK)
  yPrdVarP->SETUP.endpoint_reference = yPrdVarP->gen.endpoint_reference;
  // Zero is copied like any other number. There is no special value of the endpoint reference that
  // this step treats as missing.
  xAssigned("SETUP... := ", &yPrdVarP->SETUP.endpoint_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, TASK)
  yPrdVarP->SETUP.cdpn = yPrdVarP->gen.cdpn;
  xAssigned("SETUP... := ", &yPrdVarP->SETUP.cdpn, &ySrtR_z_Q2971Interface_47_addressdigitstype);
  // The local is written out as a whole, so the caller receives a SETUPmsg in which no field is
  // left over from an earlier message.
  XSYMBOL(4, RETURN)
  *yPrdVarP->Result = yPrdVarP->SETUP;
  XRETURN;
  YPRD_END
}
// The local variable is called SETUP in capitals, the same word as the signal's SDL name. They do
// not clash because the signal's C++ identifier carries the package prefix and number.
YPROCEDURE(z_Q2971Interface_02_gen2setup, "gen2Setup", YPACKAGE,
           yVDef_z_Q2971Interface_02_gen2setup, z_Q2971Interface_02_gen2setup, {})
static std::array yVars_z_Q2971Interface_02_gen2setup = {
    YPARAMETER(yPrdR_z_Q2971Interface_02_gen2setup, "gen", yVDef_z_Q2971Interface_02_gen2setup, gen,
               ySrtR_z_Q2971Interface_3N_genmsg),
    YINOUT(yPrdR_z_Q2971Interface_02_gen2setup, "ProcedureResult!",
           yVDef_z_Q2971Interface_02_gen2setup, Result, ySrtR_z_Q2971Interface_3T_setupmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_02_gen2setup, "SETUP", yVDef_z_Q2971Interface_02_gen2setup,
              SETUP, ySrtR_z_Q2971Interface_3T_setupmsg)};
YNODES(yTree_z_Q2971Interface_02_gen2setup, yPrdR_z_Q2971Interface_02_gen2setup,
       yVars_z_Q2971Interface_02_gen2setup)

static YPRD_FUNCTION(z_Q2971Interface_03_setup2gen) {
  // The body matches add2Gen except for the source and the tag. When a SETUPmsg and an
  // ADD_PARTYmsg hold equal values, the two GENmsg results differ in sigid alone, so a reader has
  // to test the tag and cannot tell from the filled fields which message it was.
  YPRD_BEGIN(yVDef_z_Q2971Interface_03_setup2gen)
  yDef_z_Q2971Interface_3N_genmsg(&yPrdVarP->gen);
  XSYMBOL(1, TASK)
  yPrdVarP->gen.sigid = z_Q2971Interface_4E0_setupid;
  // setupid is literal 0. It is nevertheless written and traced, so the tag does not depend on
  // which literal the GENmsg default happens to carry.
  xAssigned("gen... := ", &yPrdVarP->gen.sigid, &ySrtR_z_Q2971Interface_4E_signaltypeid);
  XSYMBOL(2, TASK)
  yPrdVarP->gen.call_reference = yPrdVarP->SETUP.call_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, TASK)
  yPrdVarP->gen.endpoint_reference = yPrdVarP->SETUP.endpoint_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.endpoint_reference, &xSrtR_SDL_Integer);
  XSYMBOL(4, TASK)
  yPrdVarP->gen.cdpn = yPrdVarP->SETUP.cdpn;
  // The address goes in with the value it had in the message; party4, stored as 4, is the highest
  // literal of the sort.
  xAssigned("gen... := ", &yPrdVarP->gen.cdpn, &ySrtR_z_Q2971Interface_47_addressdigitstype);
  XSYMBOL(5, RETURN)
  *yPrdVarP->Result = yPrdVarP->gen;
  XRETURN;
  YPRD_END
}
// Each direction of the pair is a procedure in its own right with its own variable record. The
// roles swap: SETUP is the parameter here and the local variable in gen2Setup.
YPROCEDURE(z_Q2971Interface_03_setup2gen, "setup2Gen", YPACKAGE,
           yVDef_z_Q2971Interface_03_setup2gen, z_Q2971Interface_03_setup2gen, {})
static std::array yVars_z_Q2971Interface_03_setup2gen = {
    YPARAMETER(yPrdR_z_Q2971Interface_03_setup2gen, "SETUP", yVDef_z_Q2971Interface_03_setup2gen,
               SETUP, ySrtR_z_Q2971Interface_3T_setupmsg),
    YINOUT(yPrdR_z_Q2971Interface_03_setup2gen, "ProcedureResult!",
           yVDef_z_Q2971Interface_03_setup2gen, Result, ySrtR_z_Q2971Interface_3N_genmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_03_setup2gen, "gen", yVDef_z_Q2971Interface_03_setup2gen, gen,
              ySrtR_z_Q2971Interface_3N_genmsg)};
YNODES(yTree_z_Q2971Interface_03_setup2gen, yPrdR_z_Q2971Interface_03_setup2gen,
       yVars_z_Q2971Interface_03_setup2gen)

static YPRD_FUNCTION(z_Q2971Interface_04_gen2rel) {
  // Takes three fields from the common record. Since cs, es and cdpn are not part of RELEASEmsg, a
  // GENmsg that came from a STATUSmsg can be converted too, and then hands its cause on to the
  // release while the state fields are dropped.
  YPRD_BEGIN(yVDef_z_Q2971Interface_04_gen2rel)
  yDef_z_Q2971Interface_3P_releasemsg(&yPrdVarP->RELEASE);
  XSYMBOL(1, TASK)
  yPrdVarP->RELEASE.call_reference = yPrdVarP->gen.call_reference;
  xAssigned("RELEASE... := ", &yPrdVarP->RELEASE.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(2, TASK)
  yPrdVarP->RELEASE.endpoint_reference = yPrdVarP->gen.endpoint_reference;
  xAssigned("RELEASE... := ", &yPrdVarP->RELEASE.endpoint_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, TASK)
  yPrdVarP->RELEASE.cause = yPrdVarP->gen.cause;
  // A cause is stored as the position of its literal, not as the number in the literal's name.
  // no22 has the value 5 and no111 the value 31, so code that needs the number itself cannot read
  // it from this field directly.
  xAssigned("RELEASE... := ", &yPrdVarP->RELEASE.cause, &ySrtR_z_Q2971Interface_48_cause_value);
  XSYMBOL(4, RETURN)
  *yPrdVarP->Result = yPrdVarP->RELEASE;
  XRETURN;
  YPRD_END
}
// The descriptor keeps the short name gen2Rel. gen2Relc is the converter for the release complete
// message, one letter away, and it returns a different sort.
YPROCEDURE(z_Q2971Interface_04_gen2rel, "gen2Rel", YPACKAGE, yVDef_z_Q2971Interface_04_gen2rel,
           z_Q2971Interface_04_gen2rel, {})
static std::array yVars_z_Q2971Interface_04_gen2rel = {
    YPARAMETER(yPrdR_z_Q2971Interface_04_gen2rel, "gen", yVDef_z_Q2971Interface_04_gen2rel, gen,
               ySrtR_z_Q2971Interface_3N_genmsg),
    YINOUT(yPrdR_z_Q2971Interface_04_gen2rel, "ProcedureResult!", yVDef_z_Q2971Interface_04_gen2rel,
           Result, ySrtR_z_Q2971Interface_3P_releasemsg),
    YVARIABLE(yPrdR_z_Q2971Interface_04_gen2rel, "RELEASE", yVDef_z_Q2971Interface_04_gen2rel,
              RELEASE, ySrtR_z_Q2971Interface_3P_releasemsg)};
YNODES(yTree_z_Q2971Interface_04_gen2rel, yPrdR_z_Q2971Interface_04_gen2rel,
       yVars_z_Q2971Interface_04_gen2rel)

static YPRD_FUNCTION(z_Q2971Interface_05_rel2gen) {
  // Produces a GENmsg tagged relid (5) with both references and the cause. For call reference 3,
  // endpoint reference 1 and cause no31 the stored numbers are 5, 3, 1 and 8. The cause goes to
  // cause and not to cause2, which keeps its default.
  YPRD_BEGIN(yVDef_z_Q2971Interface_05_rel2gen)
  yDef_z_Q2971Interface_3N_genmsg(&yPrdVarP->gen);
  XSYMBOL(1, TASK)
  yPrdVarP->gen.sigid = z_Q2971Interface_4E5_relid;
  xAssigned("gen... := ", &yPrdVarP->gen.sigid, &ySrtR_z_Q2971Interface_4E_signaltypeid);
  XSYMBOL(2, TASK)
  yPrdVarP->gen.call_reference = yPrdVarP->RELEASE.call_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, TASK)
  yPrdVarP->gen.endpoint_reference = yPrdVarP->RELEASE.endpoint_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.endpoint_reference, &xSrtR_SDL_Integer);
  XSYMBOL(4, TASK)
  yPrdVarP->gen.cause = yPrdVarP->RELEASE.cause;
  // CAUSE_IE covers 0 to 31 and CAUSE_Value has the literals 0 to 31, so the base sort can name
  // each cause that the field may hold.
  xAssigned("gen... := ", &yPrdVarP->gen.cause, &ySrtR_z_Q2971Interface_48_cause_value);
  XSYMBOL(5, RETURN)
  *yPrdVarP->Result = yPrdVarP->gen;
  XRETURN;
  YPRD_END
}
// The order of the rows below is parameter, result, local variable, the same as for the other
// converters, which is also the order described at the registration function.
YPROCEDURE(z_Q2971Interface_05_rel2gen, "rel2Gen", YPACKAGE, yVDef_z_Q2971Interface_05_rel2gen,
           z_Q2971Interface_05_rel2gen, {})
static std::array yVars_z_Q2971Interface_05_rel2gen = {
    YPARAMETER(yPrdR_z_Q2971Interface_05_rel2gen, "RELEASE", yVDef_z_Q2971Interface_05_rel2gen,
               RELEASE, ySrtR_z_Q2971Interface_3P_releasemsg),
    YINOUT(yPrdR_z_Q2971Interface_05_rel2gen, "ProcedureResult!", yVDef_z_Q2971Interface_05_rel2gen,
           Result, ySrtR_z_Q2971Interface_3N_genmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_05_rel2gen, "gen", yVDef_z_Q2971Interface_05_rel2gen, gen,
              ySrtR_z_Q2971Interface_3N_genmsg)};
YNODES(yTree_z_Q2971Interface_05_rel2gen, yPrdR_z_Q2971Interface_05_rel2gen,
       yVars_z_Q2971Interface_05_rel2gen)

static YPRD_FUNCTION(z_Q2971Interface_06_gen2relc) {
  // The local is called RELEASE but is a RELEASE_COMPLETEmsg, as the default call and the result
  // row show. The endpoint reference of the GENmsg is lost here, because the target has no such
  // field; a caller that still needs it must take it from the GENmsg before letting go of it.
  YPRD_BEGIN(yVDef_z_Q2971Interface_06_gen2relc)
  yDef_z_Q2971Interface_3Q_release_completemsg(&yPrdVarP->RELEASE);
  XSYMBOL(1, TASK)
  yPrdVarP->RELEASE.call_reference = yPrdVarP->gen.call_reference;
  xAssigned("RELEASE... := ", &yPrdVarP->RELEASE.call_reference, &xSrtR_SDL_Integer);
  // Symbol 2 is the cause, where gen2Rel has the endpoint reference. A trace of this procedure
  // therefore shows two assignments and then the return as number 3.
  XSYMBOL(2, TASK)
  yPrdVarP->RELEASE.cause = yPrdVarP->gen.cause;
  xAssigned("RELEASE... := ", &yPrdVarP->RELEASE.cause, &ySrtR_z_Q2971Interface_48_cause_value);
  XSYMBOL(3, RETURN)
  *yPrdVarP->Result = yPrdVarP->RELEASE;
  XRETURN;
  YPRD_END
}
// The result row names the release complete sort as well. Descriptor, default function and result
// sort have to agree, since the last assignment copies the whole struct into the caller's
// variable.
YPROCEDURE(z_Q2971Interface_06_gen2relc, "gen2Relc", YPACKAGE, yVDef_z_Q2971Interface_06_gen2relc,
           z_Q2971Interface_06_gen2relc, {})
static std::array yVars_z_Q2971Interface_06_gen2relc = {
    YPARAMETER(yPrdR_z_Q2971Interface_06_gen2relc, "gen", yVDef_z_Q2971Interface_06_gen2relc, gen,
               ySrtR_z_Q2971Interface_3N_genmsg),
    YINOUT(yPrdR_z_Q2971Interface_06_gen2relc, "ProcedureResult!",
           yVDef_z_Q2971Interface_06_gen2relc, Result,
           ySrtR_z_Q2971Interface_3Q_release_completemsg),
    YVARIABLE(yPrdR_z_Q2971Interface_06_gen2relc, "RELEASE", yVDef_z_Q2971Interface_06_gen2relc,
              RELEASE, ySrtR_z_Q2971Interface_3Q_release_completemsg)};
YNODES(yTree_z_Q2971Interface_06_gen2relc, yPrdR_z_Q2971Interface_06_gen2relc,
       yVars_z_Q2971Interface_06_gen2relc)

static YPRD_FUNCTION(z_Q2971Interface_07_relc2gen) {
  // There is no endpoint reference to copy, so that field stays at the GENmsg default. A
  // RELEASE_COMPLETEmsg with call reference 9 and cause no36 gives sigid relcid (6), 9 and cause
  // 10. Code that handles the result must not read the default as the endpoint of a party.
  YPRD_BEGIN(yVDef_z_Q2971Interface_07_relc2gen)
  yDef_z_Q2971Interface_3N_genmsg(&yPrdVarP->gen);
  // The tag matters more here than for most messages, because it is the only sign that
  // endpoint_reference was never supplied.
  XSYMBOL(1, TASK)
  yPrdVarP->gen.sigid = z_Q2971Interface_4E6_relcid;
  xAssigned("gen... := ", &yPrdVarP->gen.sigid, &ySrtR_z_Q2971Interface_4E_signaltypeid);
  XSYMBOL(2, TASK)
  yPrdVarP->gen.call_reference = yPrdVarP->relcvar.call_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, TASK)
  yPrdVarP->gen.cause = yPrdVarP->relcvar.cause;
  xAssigned("gen... := ", &yPrdVarP->gen.cause, &ySrtR_z_Q2971Interface_48_cause_value);
  // The trip back through gen2Relc restores an equal message: the field that stayed at its default
  // is one that the release complete sort does not have.
  XSYMBOL(4, RETURN)
  *yPrdVarP->Result = yPrdVarP->gen;
  XRETURN;
  YPRD_END
}
YPROCEDURE(z_Q2971Interface_07_relc2gen, "relc2Gen", YPACKAGE, yVDef_z_Q2971Interface_07_relc2gen,
           z_Q2971Interface_07_relc2gen, {})
static std::array yVars_z_Q2971Interface_07_relc2gen = {
    YPARAMETER(yPrdR_z_Q2971Interface_07_relc2gen, "relcvar", yVDef_z_Q2971Interface_07_relc2gen,
               relcvar, ySrtR_z_Q2971Interface_3Q_release_completemsg),
    YINOUT(yPrdR_z_Q2971Interface_07_relc2gen, "ProcedureResult!",
           yVDef_z_Q2971Interface_07_relc2gen, Result, ySrtR_z_Q2971Interface_3N_genmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_07_relc2gen, "gen", yVDef_z_Q2971Interface_07_relc2gen, gen,
              ySrtR_z_Q2971Interface_3N_genmsg)};
YNODES(yTree_z_Q2971Interface_07_relc2gen, yPrdR_z_Q2971Interface_07_relc2gen,
       yVars_z_Q2971Interface_07_relc2gen)

static YPRD_FUNCTION(z_Q2971Interface_08_gen2status) {
  // Copies more than any other converter that reads a GENmsg: both references, cause, cs and es.
  // Only the tag, cdpn and cause2 are left behind. The record should come from status2Gen or have
  // cs and es set by other code, because the remaining converters never fill these two and the
  // message would then report default states.
  YPRD_BEGIN(yVDef_z_Q2971Interface_08_gen2status)
  yDef_z_Q2971Interface_3U_statusmsg(&yPrdVarP->STATUS);
  XSYMBOL(1, TASK)
  yPrdVarP->STATUS.call_reference = yPrdVarP->gen.call_reference;
  xAssigned("STATUS... := ", &yPrdVarP->STATUS.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(2, TASK)
  yPrdVarP->STATUS.endpoint_reference = yPrdVarP->gen.endpoint_reference;
  xAssigned("STATUS... := ", &yPrdVarP->STATUS.endpoint_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, TASK)
  yPrdVarP->STATUS.cause = yPrdVarP->gen.cause;
  xAssigned("STATUS... := ", &yPrdVarP->STATUS.cause, &ySrtR_z_Q2971Interface_48_cause_value);
  // cs and es belong together and are copied one after the other, after the cause, in the order of
  // the STATUSmsg fields. In GENmsg they stand ahead of the cause, which makes no difference to a
  // copy by name.
  XSYMBOL(4, TASK)
  yPrdVarP->STATUS.cs = yPrdVarP->gen.cs;
  xAssigned("STATUS... := ", &yPrdVarP->STATUS.cs, &ySrtR_z_Q2971Interface_49_cs_ie);
  XSYMBOL(5, TASK)
  yPrdVarP->STATUS.es = yPrdVarP->gen.es;
  // CS_IE and ES_IE are enumerations and not syntypes, so the trace can use the same descriptor
  // that the component table names.
  xAssigned("STATUS... := ", &yPrdVarP->STATUS.es, &ySrtR_z_Q2971Interface_4A_es_ie);
  XSYMBOL(6, RETURN)
  *yPrdVarP->Result = yPrdVarP->STATUS;
  XRETURN;
  YPRD_END
}
// With five field copies and the return this procedure has six symbols; status2Gen adds the tag
// and reaches seven.
YPROCEDURE(z_Q2971Interface_08_gen2status, "gen2Status", YPACKAGE,
           yVDef_z_Q2971Interface_08_gen2status, z_Q2971Interface_08_gen2status, {})
static std::array yVars_z_Q2971Interface_08_gen2status = {
    YPARAMETER(yPrdR_z_Q2971Interface_08_gen2status, "gen", yVDef_z_Q2971Interface_08_gen2status,
               gen, ySrtR_z_Q2971Interface_3N_genmsg),
    YINOUT(yPrdR_z_Q2971Interface_08_gen2status, "ProcedureResult!",
           yVDef_z_Q2971Interface_08_gen2status, Result, ySrtR_z_Q2971Interface_3U_statusmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_08_gen2status, "STATUS", yVDef_z_Q2971Interface_08_gen2status,
              STATUS, ySrtR_z_Q2971Interface_3U_statusmsg)};
YNODES(yTree_z_Q2971Interface_08_gen2status, yPrdR_z_Q2971Interface_08_gen2status,
       yVars_z_Q2971Interface_08_gen2status)

static YPRD_FUNCTION(z_Q2971Interface_09_status2gen) {
  // Leaves only cdpn and cause2 at the default. A STATUSmsg with references 5 and 2, cause no97,
  // state UN10 and endpoint state P7 becomes sigid statusid (7), 5, 2, cause 25, cs 10 and es 7.
  // Going back through gen2Status gives the same message again.
  YPRD_BEGIN(yVDef_z_Q2971Interface_09_status2gen)
  yDef_z_Q2971Interface_3N_genmsg(&yPrdVarP->gen);
  XSYMBOL(1, TASK)
  yPrdVarP->gen.sigid = z_Q2971Interface_4E7_statusid;
  xAssigned("gen... := ", &yPrdVarP->gen.sigid, &ySrtR_z_Q2971Interface_4E_signaltypeid);
  XSYMBOL(2, TASK)
  yPrdVarP->gen.call_reference = yPrdVarP->STATUS.call_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, TASK)
  yPrdVarP->gen.endpoint_reference = yPrdVarP->STATUS.endpoint_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.endpoint_reference, &xSrtR_SDL_Integer);
  XSYMBOL(4, TASK)
  yPrdVarP->gen.cause = yPrdVarP->STATUS.cause;
  xAssigned("gen... := ", &yPrdVarP->gen.cause, &ySrtR_z_Q2971Interface_48_cause_value);
  XSYMBOL(5, TASK)
  yPrdVarP->gen.cs = yPrdVarP->STATUS.cs;
  // The stored value follows the list position. UN0 to UN12 happen to equal the number in their
  // names, but UN25 is 13 and REST0 is 14, so arithmetic on the number must not assume that the
  // two agree.
  xAssigned("gen... := ", &yPrdVarP->gen.cs, &ySrtR_z_Q2971Interface_49_cs_ie);
  XSYMBOL(6, TASK)
  yPrdVarP->gen.es = yPrdVarP->STATUS.es;
  // NoES (8) is an ordinary literal for this copy. It lets a STATUSmsg say that no endpoint state
  // applies without a separate flag, and it arrives in the GENmsg unchanged.
  xAssigned("gen... := ", &yPrdVarP->gen.es, &ySrtR_z_Q2971Interface_4A_es_ie);
  XSYMBOL(7, RETURN)
  *yPrdVarP->Result = yPrdVarP->gen;
  XRETURN;
  YPRD_END
}
YPROCEDURE(z_Q2971Interface_09_status2gen, "status2Gen", YPACKAGE,
           yVDef_z_Q2971Interface_09_status2gen, z_Q2971Interface_09_status2gen, {})
static std::array yVars_z_Q2971Interface_09_status2gen = {
    YPARAMETER(yPrdR_z_Q2971Interface_09_status2gen, "STATUS", yVDef_z_Q2971Interface_09_status2gen,
               STATUS, ySrtR_z_Q2971Interface_3U_statusmsg),
    YINOUT(yPrdR_z_Q2971Interface_09_status2gen, "ProcedureResult!",
           yVDef_z_Q2971Interface_09_status2gen, Result, ySrtR_z_Q2971Interface_3N_genmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_09_status2gen, "gen", yVDef_z_Q2971Interface_09_status2gen,
              gen, ySrtR_z_Q2971Interface_3N_genmsg)};
// This tree carries three variable rows like the others, although the message is the largest:
// fields are described by the sorts, not by the procedure.
YNODES(yTree_z_Q2971Interface_09_status2gen, yPrdR_z_Q2971Interface_09_status2gen,
       yVars_z_Q2971Interface_09_status2gen)

static YPRD_FUNCTION(z_Q2971Interface_0A_addack2gen) {
  // Only the tag and the two references are set. The result differs in its tag alone from what
  // alert2Gen, con2Gen or proc2Gen would give for the same two numbers, here addackid (13). The
  // address of the party that was added is not known to this message, so cdpn is at its default.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0A_addack2gen)
  yDef_z_Q2971Interface_3N_genmsg(&yPrdVarP->gen);
  XSYMBOL(1, TASK)
  yPrdVarP->gen.sigid = z_Q2971Interface_4ED_addackid;
  xAssigned("gen... := ", &yPrdVarP->gen.sigid, &ySrtR_z_Q2971Interface_4E_signaltypeid);
  XSYMBOL(2, TASK)
  yPrdVarP->gen.call_reference = yPrdVarP->addack.call_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, TASK)
  yPrdVarP->gen.endpoint_reference = yPrdVarP->addack.endpoint_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.endpoint_reference, &xSrtR_SDL_Integer);
  // For call reference 5 and endpoint reference 2 the caller receives 13, 5, 2 and five default
  // fields. The assignment replaces the whole record, so a tag or cause from an earlier use of the
  // caller's variable cannot linger.
  XSYMBOL(4, RETURN)
  *yPrdVarP->Result = yPrdVarP->gen;
  XRETURN;
  YPRD_END
}
YPROCEDURE(z_Q2971Interface_0A_addack2gen, "addAck2Gen", YPACKAGE,
           yVDef_z_Q2971Interface_0A_addack2gen, z_Q2971Interface_0A_addack2gen, {})
static std::array yVars_z_Q2971Interface_0A_addack2gen = {
    YPARAMETER(yPrdR_z_Q2971Interface_0A_addack2gen, "addack", yVDef_z_Q2971Interface_0A_addack2gen,
               addack, ySrtR_z_Q2971Interface_43_add_party_acknowledgemsg),
    YINOUT(yPrdR_z_Q2971Interface_0A_addack2gen, "ProcedureResult!",
           yVDef_z_Q2971Interface_0A_addack2gen, Result, ySrtR_z_Q2971Interface_3N_genmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0A_addack2gen, "gen", yVDef_z_Q2971Interface_0A_addack2gen,
              gen, ySrtR_z_Q2971Interface_3N_genmsg)};
YNODES(yTree_z_Q2971Interface_0A_addack2gen, yPrdR_z_Q2971Interface_0A_addack2gen,
       yVars_z_Q2971Interface_0A_addack2gen)

static YPRD_FUNCTION(z_Q2971Interface_0B_gen2addack) {
  // Drops everything but the references. Because the tag is not tested, the GENmsg made from an
  // ADD_PARTYmsg can be passed in directly to form the matching acknowledgement: call reference 5
  // and endpoint reference 2 are kept and the address falls away.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0B_gen2addack)
  yDef_z_Q2971Interface_43_add_party_acknowledgemsg(&yPrdVarP->addack);
  XSYMBOL(1, TASK)
  yPrdVarP->addack.call_reference = yPrdVarP->gen.call_reference;
  xAssigned("addack... := ", &yPrdVarP->addack.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(2, TASK)
  yPrdVarP->addack.endpoint_reference = yPrdVarP->gen.endpoint_reference;
  xAssigned("addack... := ", &yPrdVarP->addack.endpoint_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, RETURN)
  *yPrdVarP->Result = yPrdVarP->addack;
  XRETURN;
  YPRD_END
}
// The message variable is written addack in lower case in the table and in the trace text, while
// the procedure name gen2AddAck keeps its capitals. The strings are what a trace shows, so the two
// spellings can appear side by side.
YPROCEDURE(z_Q2971Interface_0B_gen2addack, "gen2AddAck", YPACKAGE,
           yVDef_z_Q2971Interface_0B_gen2addack, z_Q2971Interface_0B_gen2addack, {})
static std::array yVars_z_Q2971Interface_0B_gen2addack = {
    YPARAMETER(yPrdR_z_Q2971Interface_0B_gen2addack, "gen", yVDef_z_Q2971Interface_0B_gen2addack,
               gen, ySrtR_z_Q2971Interface_3N_genmsg),
    YINOUT(yPrdR_z_Q2971Interface_0B_gen2addack, "ProcedureResult!",
           yVDef_z_Q2971Interface_0B_gen2addack, Result,
           ySrtR_z_Q2971Interface_43_add_party_acknowledgemsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0B_gen2addack, "addack", yVDef_z_Q2971Interface_0B_gen2addack,
              addack, ySrtR_z_Q2971Interface_43_add_party_acknowledgemsg)};
YNODES(yTree_z_Q2971Interface_0B_gen2addack, yPrdR_z_Q2971Interface_0B_gen2addack,
       yVars_z_Q2971Interface_0B_gen2addack)

static YPRD_FUNCTION(z_Q2971Interface_0C_gen2drop) {
  // Builds a DROP_PARTYmsg from any GENmsg that has both references and a cause. If the record
  // came from a message without a cause, such as an ALERTINGmsg, the drop goes out with the
  // default cause; a caller that wants a specific one has to set gen.cause before the call.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0C_gen2drop)
  yDef_z_Q2971Interface_45_drop_partymsg(&yPrdVarP->drop);
  XSYMBOL(1, TASK)
  yPrdVarP->drop.call_reference = yPrdVarP->gen.call_reference;
  xAssigned("drop... := ", &yPrdVarP->drop.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(2, TASK)
  yPrdVarP->drop.endpoint_reference = yPrdVarP->gen.endpoint_reference;
  xAssigned("drop... := ", &yPrdVarP->drop.endpoint_reference, &xSrtR_SDL_Integer);
  // The cause is taken from cause and never from cause2, even when the record holds two of them.
  XSYMBOL(3, TASK)
  yPrdVarP->drop.cause = yPrdVarP->gen.cause;
  xAssigned("drop... := ", &yPrdVarP->drop.cause, &ySrtR_z_Q2971Interface_48_cause_value);
  XSYMBOL(4, RETURN)
  *yPrdVarP->Result = yPrdVarP->drop;
  XRETURN;
  YPRD_END
}
// The result row below names DROP_PARTYmsg. gen2DropAck has the same names for its parameter and
// its local, so the sorts in the rows are the visible difference between the two procedures.
YPROCEDURE(z_Q2971Interface_0C_gen2drop, "gen2Drop", YPACKAGE, yVDef_z_Q2971Interface_0C_gen2drop,
           z_Q2971Interface_0C_gen2drop, {})
static std::array yVars_z_Q2971Interface_0C_gen2drop = {
    YPARAMETER(yPrdR_z_Q2971Interface_0C_gen2drop, "gen", yVDef_z_Q2971Interface_0C_gen2drop, gen,
               ySrtR_z_Q2971Interface_3N_genmsg),
    YINOUT(yPrdR_z_Q2971Interface_0C_gen2drop, "ProcedureResult!",
           yVDef_z_Q2971Interface_0C_gen2drop, Result, ySrtR_z_Q2971Interface_45_drop_partymsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0C_gen2drop, "drop", yVDef_z_Q2971Interface_0C_gen2drop, drop,
              ySrtR_z_Q2971Interface_45_drop_partymsg)};
YNODES(yTree_z_Q2971Interface_0C_gen2drop, yPrdR_z_Q2971Interface_0C_gen2drop,
       yVars_z_Q2971Interface_0C_gen2drop)

static YPRD_FUNCTION(z_Q2971Interface_0D_drop2gen) {
  // Tags the record with dropid (15). For call reference 5, endpoint reference 3 and cause no31 it
  // gives 15, 5, 3 and 8. dropAck2Gen would give the same numbers with 16 in front, which makes
  // the tag essential for telling a request from its answer.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0D_drop2gen)
  yDef_z_Q2971Interface_3N_genmsg(&yPrdVarP->gen);
  XSYMBOL(1, TASK)
  yPrdVarP->gen.sigid = z_Q2971Interface_4EF_dropid;
  xAssigned("gen... := ", &yPrdVarP->gen.sigid, &ySrtR_z_Q2971Interface_4E_signaltypeid);
  XSYMBOL(2, TASK)
  yPrdVarP->gen.call_reference = yPrdVarP->drop.call_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, TASK)
  yPrdVarP->gen.endpoint_reference = yPrdVarP->drop.endpoint_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.endpoint_reference, &xSrtR_SDL_Integer);
  XSYMBOL(4, TASK)
  yPrdVarP->gen.cause = yPrdVarP->drop.cause;
  xAssigned("gen... := ", &yPrdVarP->gen.cause, &ySrtR_z_Q2971Interface_48_cause_value);
  // Number 5 again: one tag and three copies come before the return, the same count as for
  // setup2Gen, rel2Gen and the other converters that fill three message fields.
  XSYMBOL(5, RETURN)
  *yPrdVarP->Result = yPrdVarP->gen;
  XRETURN;
  YPRD_END
}
YPROCEDURE(z_Q2971Interface_0D_drop2gen, "drop2Gen", YPACKAGE, yVDef_z_Q2971Interface_0D_drop2gen,
           z_Q2971Interface_0D_drop2gen, {})
static std::array yVars_z_Q2971Interface_0D_drop2gen = {
    YPARAMETER(yPrdR_z_Q2971Interface_0D_drop2gen, "drop", yVDef_z_Q2971Interface_0D_drop2gen, drop,
               ySrtR_z_Q2971Interface_45_drop_partymsg),
    YINOUT(yPrdR_z_Q2971Interface_0D_drop2gen, "ProcedureResult!",
           yVDef_z_Q2971Interface_0D_drop2gen, Result, ySrtR_z_Q2971Interface_3N_genmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0D_drop2gen, "gen", yVDef_z_Q2971Interface_0D_drop2gen, gen,
              ySrtR_z_Q2971Interface_3N_genmsg)};
YNODES(yTree_z_Q2971Interface_0D_drop2gen, yPrdR_z_Q2971Interface_0D_drop2gen,
       yVars_z_Q2971Interface_0D_drop2gen)

static YPRD_FUNCTION(z_Q2971Interface_0E_gen2proc) {
  // Reduces the record to its two references. The tag procid is not needed for this, and a GENmsg
  // tagged setupid can be turned straight into the call proceeding for that setup, with the
  // address left out.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0E_gen2proc)
  yDef_z_Q2971Interface_3V_call_proceedingmsg(&yPrdVarP->proc);
  XSYMBOL(1, TASK)
  yPrdVarP->proc.call_reference = yPrdVarP->gen.call_reference;
  xAssigned("proc... := ", &yPrdVarP->proc.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(2, TASK)
  yPrdVarP->proc.endpoint_reference = yPrdVarP->gen.endpoint_reference;
  xAssigned("proc... := ", &yPrdVarP->proc.endpoint_reference, &xSrtR_SDL_Integer);
  // The result is a CALL_PROCEEDINGmsg by sort only; nothing in its fields says so. Whoever
  // receives it depends on the variable's type or on the signal it is sent with.
  XSYMBOL(3, RETURN)
  *yPrdVarP->Result = yPrdVarP->proc;
  XRETURN;
  YPRD_END
}
YPROCEDURE(z_Q2971Interface_0E_gen2proc, "gen2Proc", YPACKAGE, yVDef_z_Q2971Interface_0E_gen2proc,
           z_Q2971Interface_0E_gen2proc, {})
static std::array yVars_z_Q2971Interface_0E_gen2proc = {
    YPARAMETER(yPrdR_z_Q2971Interface_0E_gen2proc, "gen", yVDef_z_Q2971Interface_0E_gen2proc, gen,
               ySrtR_z_Q2971Interface_3N_genmsg),
    YINOUT(yPrdR_z_Q2971Interface_0E_gen2proc, "ProcedureResult!",
           yVDef_z_Q2971Interface_0E_gen2proc, Result,
           ySrtR_z_Q2971Interface_3V_call_proceedingmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0E_gen2proc, "proc", yVDef_z_Q2971Interface_0E_gen2proc, proc,
              ySrtR_z_Q2971Interface_3V_call_proceedingmsg)};
YNODES(yTree_z_Q2971Interface_0E_gen2proc, yPrdR_z_Q2971Interface_0E_gen2proc,
       yVars_z_Q2971Interface_0E_gen2proc)

static YPRD_FUNCTION(z_Q2971Interface_0F_gen2statusenq) {
  // Keeps the references and ignores the states and cause, which belong to the answer. With call
  // reference 4 and endpoint reference 1 the enquiry holds exactly these two numbers. The local is
  // called se, and that is the name shown in the trace text.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0F_gen2statusenq)
  yDef_z_Q2971Interface_3X_status_enquirymsg(&yPrdVarP->se);
  XSYMBOL(1, TASK)
  yPrdVarP->se.call_reference = yPrdVarP->gen.call_reference;
  xAssigned("se... := ", &yPrdVarP->se.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(2, TASK)
  yPrdVarP->se.endpoint_reference = yPrdVarP->gen.endpoint_reference;
  xAssigned("se... := ", &yPrdVarP->se.endpoint_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, RETURN)
  *yPrdVarP->Result = yPrdVarP->se;
  XRETURN;
  YPRD_END
}
// Full names differ in form from the sort: gen2StatusEnq returns a STATUS_ENQUIRYmsg. gen2Status,
// which is close in name, returns the larger STATUSmsg.
YPROCEDURE(z_Q2971Interface_0F_gen2statusenq, "gen2StatusEnq", YPACKAGE,
           yVDef_z_Q2971Interface_0F_gen2statusenq, z_Q2971Interface_0F_gen2statusenq, {})
static std::array yVars_z_Q2971Interface_0F_gen2statusenq = {
    YPARAMETER(yPrdR_z_Q2971Interface_0F_gen2statusenq, "gen",
               yVDef_z_Q2971Interface_0F_gen2statusenq, gen, ySrtR_z_Q2971Interface_3N_genmsg),
    YINOUT(yPrdR_z_Q2971Interface_0F_gen2statusenq, "ProcedureResult!",
           yVDef_z_Q2971Interface_0F_gen2statusenq, Result,
           ySrtR_z_Q2971Interface_3X_status_enquirymsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0F_gen2statusenq, "se",
              yVDef_z_Q2971Interface_0F_gen2statusenq, se,
              ySrtR_z_Q2971Interface_3X_status_enquirymsg)};
YNODES(yTree_z_Q2971Interface_0F_gen2statusenq, yPrdR_z_Q2971Interface_0F_gen2statusenq,
       yVars_z_Q2971Interface_0F_gen2statusenq)

static YPRD_FUNCTION(z_Q2971Interface_0G_gen2alert) {
  // Yields an ALERTINGmsg, the variant for the whole call. gen2PAlert has the same statements and
  // the same local name alert but returns a PARTY_ALERTINGmsg, so the caller has to pick between
  // them from the tag: alertid (2) or palertid (12).
  YPRD_BEGIN(yVDef_z_Q2971Interface_0G_gen2alert)
  yDef_z_Q2971Interface_3W_alertingmsg(&yPrdVarP->alert);
  XSYMBOL(1, TASK)
  yPrdVarP->alert.call_reference = yPrdVarP->gen.call_reference;
  xAssigned("alert... := ", &yPrdVarP->alert.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(2, TASK)
  yPrdVarP->alert.endpoint_reference = yPrdVarP->gen.endpoint_reference;
  xAssigned("alert... := ", &yPrdVarP->alert.endpoint_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, RETURN)
  *yPrdVarP->Result = yPrdVarP->alert;
  XRETURN;
  YPRD_END
}
// A caller gets a copy of the local record through Result and keeps no link to it afterwards; a
// later change to the GENmsg has no effect on the message already returned.
YPROCEDURE(z_Q2971Interface_0G_gen2alert, "gen2Alert", YPACKAGE,
           yVDef_z_Q2971Interface_0G_gen2alert, z_Q2971Interface_0G_gen2alert, {})
static std::array yVars_z_Q2971Interface_0G_gen2alert = {
    YPARAMETER(yPrdR_z_Q2971Interface_0G_gen2alert, "gen", yVDef_z_Q2971Interface_0G_gen2alert, gen,
               ySrtR_z_Q2971Interface_3N_genmsg),
    YINOUT(yPrdR_z_Q2971Interface_0G_gen2alert, "ProcedureResult!",
           yVDef_z_Q2971Interface_0G_gen2alert, Result, ySrtR_z_Q2971Interface_3W_alertingmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0G_gen2alert, "alert", yVDef_z_Q2971Interface_0G_gen2alert,
              alert, ySrtR_z_Q2971Interface_3W_alertingmsg)};
YNODES(yTree_z_Q2971Interface_0G_gen2alert, yPrdR_z_Q2971Interface_0G_gen2alert,
       yVars_z_Q2971Interface_0G_gen2alert)

static YPRD_FUNCTION(z_Q2971Interface_0H_alert2gen) {
  // Sets alertid (2) and the two references. Address, cause and both state fields remain at the
  // default, so a later step that turns this record into a release has to supply a cause of its
  // own.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0H_alert2gen)
  yDef_z_Q2971Interface_3N_genmsg(&yPrdVarP->gen);
  XSYMBOL(1, TASK)
  yPrdVarP->gen.sigid = z_Q2971Interface_4E2_alertid;
  // This assignment is what keeps the record from being mistaken for a party alerting, for which
  // palert2Gen writes the value 12 in the same field.
  xAssigned("gen... := ", &yPrdVarP->gen.sigid, &ySrtR_z_Q2971Interface_4E_signaltypeid);
  XSYMBOL(2, TASK)
  yPrdVarP->gen.call_reference = yPrdVarP->alert.call_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, TASK)
  yPrdVarP->gen.endpoint_reference = yPrdVarP->alert.endpoint_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.endpoint_reference, &xSrtR_SDL_Integer);
  XSYMBOL(4, RETURN)
  *yPrdVarP->Result = yPrdVarP->gen;
  XRETURN;
  YPRD_END
}
YPROCEDURE(z_Q2971Interface_0H_alert2gen, "alert2Gen", YPACKAGE,
           yVDef_z_Q2971Interface_0H_alert2gen, z_Q2971Interface_0H_alert2gen, {})
static std::array yVars_z_Q2971Interface_0H_alert2gen = {
    YPARAMETER(yPrdR_z_Q2971Interface_0H_alert2gen, "alert", yVDef_z_Q2971Interface_0H_alert2gen,
               alert, ySrtR_z_Q2971Interface_3W_alertingmsg),
    YINOUT(yPrdR_z_Q2971Interface_0H_alert2gen, "ProcedureResult!",
           yVDef_z_Q2971Interface_0H_alert2gen, Result, ySrtR_z_Q2971Interface_3N_genmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0H_alert2gen, "gen", yVDef_z_Q2971Interface_0H_alert2gen, gen,
              ySrtR_z_Q2971Interface_3N_genmsg)};
YNODES(yTree_z_Q2971Interface_0H_alert2gen, yPrdR_z_Q2971Interface_0H_alert2gen,
       yVars_z_Q2971Interface_0H_alert2gen)

static YPRD_FUNCTION(z_Q2971Interface_0I_proc2gen) {
  // With call reference 6 and endpoint reference 0 the record becomes procid (1), 6 and 0. As tag
  // 1 is followed by conid at 3 and conackid at 4, the literals are not laid out in request and
  // answer pairs, so they have to be compared by name and not by offset.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0I_proc2gen)
  yDef_z_Q2971Interface_3N_genmsg(&yPrdVarP->gen);
  XSYMBOL(1, TASK)
  yPrdVarP->gen.sigid = z_Q2971Interface_4E1_procid;
  xAssigned("gen... := ", &yPrdVarP->gen.sigid, &ySrtR_z_Q2971Interface_4E_signaltypeid);
  XSYMBOL(2, TASK)
  yPrdVarP->gen.call_reference = yPrdVarP->proc.call_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, TASK)
  yPrdVarP->gen.endpoint_reference = yPrdVarP->proc.endpoint_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.endpoint_reference, &xSrtR_SDL_Integer);
  XSYMBOL(4, RETURN)
  *yPrdVarP->Result = yPrdVarP->gen;
  XRETURN;
  YPRD_END
}
// proc is the parameter and gen the local here; in gen2Proc it is the other way round. Copying
// rows from one to the other therefore means changing both the kind of row and the sort.
YPROCEDURE(z_Q2971Interface_0I_proc2gen, "proc2Gen", YPACKAGE, yVDef_z_Q2971Interface_0I_proc2gen,
           z_Q2971Interface_0I_proc2gen, {})
static std::array yVars_z_Q2971Interface_0I_proc2gen = {
    YPARAMETER(yPrdR_z_Q2971Interface_0I_proc2gen, "proc", yVDef_z_Q2971Interface_0I_proc2gen, proc,
               ySrtR_z_Q2971Interface_3V_call_proceedingmsg),
    YINOUT(yPrdR_z_Q2971Interface_0I_proc2gen, "ProcedureResult!",
           yVDef_z_Q2971Interface_0I_proc2gen, Result, ySrtR_z_Q2971Interface_3N_genmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0I_proc2gen, "gen", yVDef_z_Q2971Interface_0I_proc2gen, gen,
              ySrtR_z_Q2971Interface_3N_genmsg)};
YNODES(yTree_z_Q2971Interface_0I_proc2gen, yPrdR_z_Q2971Interface_0I_proc2gen,
       yVars_z_Q2971Interface_0I_proc2gen)

static YPRD_FUNCTION(z_Q2971Interface_0J_statusenq2gen) {
  // Tags the record statusenqid (8). cs and es stay at the default and are not the state of any
  // call: an enquiry asks for them, and code that answers has to fill in real values before it
  // calls gen2Status.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0J_statusenq2gen)
  yDef_z_Q2971Interface_3N_genmsg(&yPrdVarP->gen);
  XSYMBOL(1, TASK)
  yPrdVarP->gen.sigid = z_Q2971Interface_4E8_statusenqid;
  xAssigned("gen... := ", &yPrdVarP->gen.sigid, &ySrtR_z_Q2971Interface_4E_signaltypeid);
  XSYMBOL(2, TASK)
  yPrdVarP->gen.call_reference = yPrdVarP->se.call_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, TASK)
  yPrdVarP->gen.endpoint_reference = yPrdVarP->se.endpoint_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.endpoint_reference, &xSrtR_SDL_Integer);
  // After this the record can serve as the base of the answer. Setting cause, cs and es in it is
  // enough, since gen2Status takes the two references from the same fields that were filled here
  // and does not check the tag.
  XSYMBOL(4, RETURN)
  *yPrdVarP->Result = yPrdVarP->gen;
  XRETURN;
  YPRD_END
}
YPROCEDURE(z_Q2971Interface_0J_statusenq2gen, "statusEnq2Gen", YPACKAGE,
           yVDef_z_Q2971Interface_0J_statusenq2gen, z_Q2971Interface_0J_statusenq2gen, {})
static std::array yVars_z_Q2971Interface_0J_statusenq2gen = {
    YPARAMETER(yPrdR_z_Q2971Interface_0J_statusenq2gen, "se",
               yVDef_z_Q2971Interface_0J_statusenq2gen, se,
               ySrtR_z_Q2971Interface_3X_status_enquirymsg),
    YINOUT(yPrdR_z_Q2971Interface_0J_statusenq2gen, "ProcedureResult!",
           yVDef_z_Q2971Interface_0J_statusenq2gen, Result, ySrtR_z_Q2971Interface_3N_genmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0J_statusenq2gen, "gen",
              yVDef_z_Q2971Interface_0J_statusenq2gen, gen, ySrtR_z_Q2971Interface_3N_genmsg)};
YNODES(yTree_z_Q2971Interface_0J_statusenq2gen, yPrdR_z_Q2971Interface_0J_statusenq2gen,
       yVars_z_Q2971Interface_0J_statusenq2gen)

static YPRD_FUNCTION(z_Q2971Interface_0K_gen2con) {
  // Delivers a CONNECTmsg with the two references. The converter runs the same way for a first
  // party and for a later one, as nothing in it depends on the value of the endpoint reference.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0K_gen2con)
  yDef_z_Q2971Interface_3Y_connectmsg(&yPrdVarP->con);
  XSYMBOL(1, TASK)
  yPrdVarP->con.call_reference = yPrdVarP->gen.call_reference;
  xAssigned("con... := ", &yPrdVarP->con.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(2, TASK)
  yPrdVarP->con.endpoint_reference = yPrdVarP->gen.endpoint_reference;
  xAssigned("con... := ", &yPrdVarP->con.endpoint_reference, &xSrtR_SDL_Integer);
  // Three symbols are the whole of the procedure: two copies and the return.
  XSYMBOL(3, RETURN)
  *yPrdVarP->Result = yPrdVarP->con;
  XRETURN;
  YPRD_END
}
YPROCEDURE(z_Q2971Interface_0K_gen2con, "gen2Con", YPACKAGE, yVDef_z_Q2971Interface_0K_gen2con,
           z_Q2971Interface_0K_gen2con, {})
static std::array yVars_z_Q2971Interface_0K_gen2con = {
    YPARAMETER(yPrdR_z_Q2971Interface_0K_gen2con, "gen", yVDef_z_Q2971Interface_0K_gen2con, gen,
               ySrtR_z_Q2971Interface_3N_genmsg),
    YINOUT(yPrdR_z_Q2971Interface_0K_gen2con, "ProcedureResult!", yVDef_z_Q2971Interface_0K_gen2con,
           Result, ySrtR_z_Q2971Interface_3Y_connectmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0K_gen2con, "con", yVDef_z_Q2971Interface_0K_gen2con, con,
              ySrtR_z_Q2971Interface_3Y_connectmsg)};
YNODES(yTree_z_Q2971Interface_0K_gen2con, yPrdR_z_Q2971Interface_0K_gen2con,
       yVars_z_Q2971Interface_0K_gen2con)

static YPRD_FUNCTION(z_Q2971Interface_0L_con2gen) {
  // Sets conid (3) together with the references. Turning this record into a CONNECT_ACKNOWLEDGEmsg
  // with gen2ConAck keeps the call reference and loses the endpoint reference, so the step cannot
  // be undone from the acknowledgement alone.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0L_con2gen)
  yDef_z_Q2971Interface_3N_genmsg(&yPrdVarP->gen);
  XSYMBOL(1, TASK)
  yPrdVarP->gen.sigid = z_Q2971Interface_4E3_conid;
  xAssigned("gen... := ", &yPrdVarP->gen.sigid, &ySrtR_z_Q2971Interface_4E_signaltypeid);
  XSYMBOL(2, TASK)
  yPrdVarP->gen.call_reference = yPrdVarP->con.call_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, TASK)
  yPrdVarP->gen.endpoint_reference = yPrdVarP->con.endpoint_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.endpoint_reference, &xSrtR_SDL_Integer);
  // For call reference 5 and endpoint reference 2 the record handed back holds 3, 5 and 2, and the
  // fields that were not named keep their defaults.
  XSYMBOL(4, RETURN)
  *yPrdVarP->Result = yPrdVarP->gen;
  XRETURN;
  YPRD_END
}
YPROCEDURE(z_Q2971Interface_0L_con2gen, "con2Gen", YPACKAGE, yVDef_z_Q2971Interface_0L_con2gen,
           z_Q2971Interface_0L_con2gen, {})
static std::array yVars_z_Q2971Interface_0L_con2gen = {
    YPARAMETER(yPrdR_z_Q2971Interface_0L_con2gen, "con", yVDef_z_Q2971Interface_0L_con2gen, con,
               ySrtR_z_Q2971Interface_3Y_connectmsg),
    YINOUT(yPrdR_z_Q2971Interface_0L_con2gen, "ProcedureResult!", yVDef_z_Q2971Interface_0L_con2gen,
           Result, ySrtR_z_Q2971Interface_3N_genmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0L_con2gen, "gen", yVDef_z_Q2971Interface_0L_con2gen, gen,
              ySrtR_z_Q2971Interface_3N_genmsg)};
YNODES(yTree_z_Q2971Interface_0L_con2gen, yPrdR_z_Q2971Interface_0L_con2gen,
       yVars_z_Q2971Interface_0L_con2gen)

static YPRD_FUNCTION(z_Q2971Interface_0M_addrej2gen) {
  // Records the refusal of a party: addrejid (14), both references and the cause. With call
  // reference 5, endpoint reference 4 and cause no41 the numbers are 14, 5, 4 and 12. addAck2Gen,
  // for the positive answer, stores no cause, so a reader should look at cause only after it has
  // seen this tag.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0M_addrej2gen)
  yDef_z_Q2971Interface_3N_genmsg(&yPrdVarP->gen);
  XSYMBOL(1, TASK)
  yPrdVarP->gen.sigid = z_Q2971Interface_4EE_addrejid;
  xAssigned("gen... := ", &yPrdVarP->gen.sigid, &ySrtR_z_Q2971Interface_4E_signaltypeid);
  XSYMBOL(2, TASK)
  yPrdVarP->gen.call_reference = yPrdVarP->addrej.call_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, TASK)
  yPrdVarP->gen.endpoint_reference = yPrdVarP->addrej.endpoint_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.endpoint_reference, &xSrtR_SDL_Integer);
  XSYMBOL(4, TASK)
  yPrdVarP->gen.cause = yPrdVarP->addrej.cause;
  // The value reported is the position in the cause list, for example 12 for no41. The trace gets
  // CAUSE_Value so that it can relate the position to its literal.
  xAssigned("gen... := ", &yPrdVarP->gen.cause, &ySrtR_z_Q2971Interface_48_cause_value);
  XSYMBOL(5, RETURN)
  *yPrdVarP->Result = yPrdVarP->gen;
  XRETURN;
  YPRD_END
}
YPROCEDURE(z_Q2971Interface_0M_addrej2gen, "addRej2Gen", YPACKAGE,
           yVDef_z_Q2971Interface_0M_addrej2gen, z_Q2971Interface_0M_addrej2gen, {})
static std::array yVars_z_Q2971Interface_0M_addrej2gen = {
    YPARAMETER(yPrdR_z_Q2971Interface_0M_addrej2gen, "addrej", yVDef_z_Q2971Interface_0M_addrej2gen,
               addrej, ySrtR_z_Q2971Interface_44_add_party_rejectmsg),
    YINOUT(yPrdR_z_Q2971Interface_0M_addrej2gen, "ProcedureResult!",
           yVDef_z_Q2971Interface_0M_addrej2gen, Result, ySrtR_z_Q2971Interface_3N_genmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0M_addrej2gen, "gen", yVDef_z_Q2971Interface_0M_addrej2gen,
              gen, ySrtR_z_Q2971Interface_3N_genmsg)};
YNODES(yTree_z_Q2971Interface_0M_addrej2gen, yPrdR_z_Q2971Interface_0M_addrej2gen,
       yVars_z_Q2971Interface_0M_addrej2gen)

static YPRD_FUNCTION(z_Q2971Interface_0N_gen2addrej) {
  // Adds the cause to what gen2AddAck would copy. A record that still holds the add-party request
  // can be turned into a refusal by setting its cause first; without that the ADD_PARTY_REJECTmsg
  // carries the default cause, and nothing here points that out.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0N_gen2addrej)
  yDef_z_Q2971Interface_44_add_party_rejectmsg(&yPrdVarP->addrej);
  XSYMBOL(1, TASK)
  yPrdVarP->addrej.call_reference = yPrdVarP->gen.call_reference;
  xAssigned("addrej... := ", &yPrdVarP->addrej.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(2, TASK)
  yPrdVarP->addrej.endpoint_reference = yPrdVarP->gen.endpoint_reference;
  xAssigned("addrej... := ", &yPrdVarP->addrej.endpoint_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, TASK)
  yPrdVarP->addrej.cause = yPrdVarP->gen.cause;
  xAssigned("addrej... := ", &yPrdVarP->addrej.cause, &ySrtR_z_Q2971Interface_48_cause_value);
  XSYMBOL(4, RETURN)
  *yPrdVarP->Result = yPrdVarP->addrej;
  XRETURN;
  YPRD_END
}
// The rows that follow name the sort of the reject message twice, for the result and for the
// local. The two have to be the same, since one is assigned to the other as a whole.
YPROCEDURE(z_Q2971Interface_0N_gen2addrej, "gen2AddRej", YPACKAGE,
           yVDef_z_Q2971Interface_0N_gen2addrej, z_Q2971Interface_0N_gen2addrej, {})
static std::array yVars_z_Q2971Interface_0N_gen2addrej = {
    YPARAMETER(yPrdR_z_Q2971Interface_0N_gen2addrej, "gen", yVDef_z_Q2971Interface_0N_gen2addrej,
               gen, ySrtR_z_Q2971Interface_3N_genmsg),
    YINOUT(yPrdR_z_Q2971Interface_0N_gen2addrej, "ProcedureResult!",
           yVDef_z_Q2971Interface_0N_gen2addrej, Result,
           ySrtR_z_Q2971Interface_44_add_party_rejectmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0N_gen2addrej, "addrej", yVDef_z_Q2971Interface_0N_gen2addrej,
              addrej, ySrtR_z_Q2971Interface_44_add_party_rejectmsg)};
YNODES(yTree_z_Q2971Interface_0N_gen2addrej, yPrdR_z_Q2971Interface_0N_gen2addrej,
       yVars_z_Q2971Interface_0N_gen2addrej)

static YPRD_FUNCTION(z_Q2971Interface_0O_dropack2gen) {
  // The parameter is called drop although its sort is DROP_PARTY_ACKNOWLEDGEmsg. The tag written
  // is dropackid (16), not dropid (15), and this is the one statement whose value differs from
  // drop2Gen; the copies that follow are the same.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0O_dropack2gen)
  yDef_z_Q2971Interface_3N_genmsg(&yPrdVarP->gen);
  XSYMBOL(1, TASK)
  yPrdVarP->gen.sigid = z_Q2971Interface_4EG_dropackid;
  xAssigned("gen... := ", &yPrdVarP->gen.sigid, &ySrtR_z_Q2971Interface_4E_signaltypeid);
  XSYMBOL(2, TASK)
  yPrdVarP->gen.call_reference = yPrdVarP->drop.call_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, TASK)
  yPrdVarP->gen.endpoint_reference = yPrdVarP->drop.endpoint_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.endpoint_reference, &xSrtR_SDL_Integer);
  XSYMBOL(4, TASK)
  yPrdVarP->gen.cause = yPrdVarP->drop.cause;
  // An acknowledgement has a cause of its own and it is kept. It need not equal the cause in the
  // request, so the two records should not be treated as interchangeable.
  xAssigned("gen... := ", &yPrdVarP->gen.cause, &ySrtR_z_Q2971Interface_48_cause_value);
  XSYMBOL(5, RETURN)
  *yPrdVarP->Result = yPrdVarP->gen;
  XRETURN;
  YPRD_END
}
YPROCEDURE(z_Q2971Interface_0O_dropack2gen, "dropAck2Gen", YPACKAGE,
           yVDef_z_Q2971Interface_0O_dropack2gen, z_Q2971Interface_0O_dropack2gen, {})
static std::array yVars_z_Q2971Interface_0O_dropack2gen = {
    YPARAMETER(yPrdR_z_Q2971Interface_0O_dropack2gen, "drop", yVDef_z_Q2971Interface_0O_dropack2gen,
               drop, ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg),
    YINOUT(yPrdR_z_Q2971Interface_0O_dropack2gen, "ProcedureResult!",
           yVDef_z_Q2971Interface_0O_dropack2gen, Result, ySrtR_z_Q2971Interface_3N_genmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0O_dropack2gen, "gen", yVDef_z_Q2971Interface_0O_dropack2gen,
              gen, ySrtR_z_Q2971Interface_3N_genmsg)};
YNODES(yTree_z_Q2971Interface_0O_dropack2gen, yPrdR_z_Q2971Interface_0O_dropack2gen,
       yVars_z_Q2971Interface_0O_dropack2gen)

static YPRD_FUNCTION(z_Q2971Interface_0P_gen2dropack) {
  // Copies the same fields as gen2Drop into the acknowledgement sort. A record made by drop2Gen
  // can be passed in unchanged, and the acknowledgement then repeats the references and the cause
  // of the request: 5, 3 and no31 come back as 5, 3 and no31.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0P_gen2dropack)
  yDef_z_Q2971Interface_46_drop_party_acknowledgemsg(&yPrdVarP->drop);
  XSYMBOL(1, TASK)
  yPrdVarP->drop.call_reference = yPrdVarP->gen.call_reference;
  xAssigned("drop... := ", &yPrdVarP->drop.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(2, TASK)
  yPrdVarP->drop.endpoint_reference = yPrdVarP->gen.endpoint_reference;
  xAssigned("drop... := ", &yPrdVarP->drop.endpoint_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, TASK)
  yPrdVarP->drop.cause = yPrdVarP->gen.cause;
  xAssigned("drop... := ", &yPrdVarP->drop.cause, &ySrtR_z_Q2971Interface_48_cause_value);
  // If the answer is to give another cause than the request, the caller has to change gen.cause
  // before the call or the field of the returned message afterwards; the converter has no
  // parameter for it.
  XSYMBOL(4, RETURN)
  *yPrdVarP->Result = yPrdVarP->drop;
  XRETURN;
  YPRD_END
}
YPROCEDURE(z_Q2971Interface_0P_gen2dropack, "gen2DropAck", YPACKAGE,
           yVDef_z_Q2971Interface_0P_gen2dropack, z_Q2971Interface_0P_gen2dropack, {})
static std::array yVars_z_Q2971Interface_0P_gen2dropack = {
    YPARAMETER(yPrdR_z_Q2971Interface_0P_gen2dropack, "gen", yVDef_z_Q2971Interface_0P_gen2dropack,
               gen, ySrtR_z_Q2971Interface_3N_genmsg),
    YINOUT(yPrdR_z_Q2971Interface_0P_gen2dropack, "ProcedureResult!",
           yVDef_z_Q2971Interface_0P_gen2dropack, Result,
           ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0P_gen2dropack, "drop", yVDef_z_Q2971Interface_0P_gen2dropack,
              drop, ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg)};
YNODES(yTree_z_Q2971Interface_0P_gen2dropack, yPrdR_z_Q2971Interface_0P_gen2dropack,
       yVars_z_Q2971Interface_0P_gen2dropack)

static YPRD_FUNCTION(z_Q2971Interface_0Q_gen2palert) {
  // Gives the per-party form of alerting. In this sort the endpoint reference identifies the
  // party, so a GENmsg whose endpoint reference is only a default, for instance one built from a
  // RELEASE_COMPLETEmsg, is no useful input.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0Q_gen2palert)
  yDef_z_Q2971Interface_42_party_alertingmsg(&yPrdVarP->alert);
  XSYMBOL(1, TASK)
  yPrdVarP->alert.call_reference = yPrdVarP->gen.call_reference;
  xAssigned("alert... := ", &yPrdVarP->alert.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(2, TASK)
  yPrdVarP->alert.endpoint_reference = yPrdVarP->gen.endpoint_reference;
  xAssigned("alert... := ", &yPrdVarP->alert.endpoint_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, RETURN)
  *yPrdVarP->Result = yPrdVarP->alert;
  XRETURN;
  YPRD_END
}
// The local row names PARTY_ALERTINGmsg under the name alert. In a trace the line text is the same
// as for gen2Alert, and only the procedure name tells which one ran.
YPROCEDURE(z_Q2971Interface_0Q_gen2palert, "gen2PAlert", YPACKAGE,
           yVDef_z_Q2971Interface_0Q_gen2palert, z_Q2971Interface_0Q_gen2palert, {})
static std::array yVars_z_Q2971Interface_0Q_gen2palert = {
    YPARAMETER(yPrdR_z_Q2971Interface_0Q_gen2palert, "gen", yVDef_z_Q2971Interface_0Q_gen2palert,
               gen, ySrtR_z_Q2971Interface_3N_genmsg),
    YINOUT(yPrdR_z_Q2971Interface_0Q_gen2palert, "ProcedureResult!",
           yVDef_z_Q2971Interface_0Q_gen2palert, Result,
           ySrtR_z_Q2971Interface_42_party_alertingmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0Q_gen2palert, "alert", yVDef_z_Q2971Interface_0Q_gen2palert,
              alert, ySrtR_z_Q2971Interface_42_party_alertingmsg)};
YNODES(yTree_z_Q2971Interface_0Q_gen2palert, yPrdR_z_Q2971Interface_0Q_gen2palert,
       yVars_z_Q2971Interface_0Q_gen2palert)

static YPRD_FUNCTION(z_Q2971Interface_0R_gen2conack) {
  // One copy is all there is to do, as the acknowledgement consists of the call reference.
  // Endpoint reference, address, cause and states are left out whatever the tag says, so records
  // of different origin with the same call reference give equal results.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0R_gen2conack)
  yDef_z_Q2971Interface_3O_connect_acknowledgemsg(&yPrdVarP->ca);
  XSYMBOL(1, TASK)
  yPrdVarP->ca.call_reference = yPrdVarP->gen.call_reference;
  xAssigned("ca... := ", &yPrdVarP->ca.call_reference, &xSrtR_SDL_Integer);
  // The return is symbol 2, the lowest number for a return among the converters; gen2Rest and
  // gen2RestAck share it.
  XSYMBOL(2, RETURN)
  *yPrdVarP->Result = yPrdVarP->ca;
  XRETURN;
  YPRD_END
}
YPROCEDURE(z_Q2971Interface_0R_gen2conack, "gen2ConAck", YPACKAGE,
           yVDef_z_Q2971Interface_0R_gen2conack, z_Q2971Interface_0R_gen2conack, {})
static std::array yVars_z_Q2971Interface_0R_gen2conack = {
    YPARAMETER(yPrdR_z_Q2971Interface_0R_gen2conack, "gen", yVDef_z_Q2971Interface_0R_gen2conack,
               gen, ySrtR_z_Q2971Interface_3N_genmsg),
    YINOUT(yPrdR_z_Q2971Interface_0R_gen2conack, "ProcedureResult!",
           yVDef_z_Q2971Interface_0R_gen2conack, Result,
           ySrtR_z_Q2971Interface_3O_connect_acknowledgemsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0R_gen2conack, "ca", yVDef_z_Q2971Interface_0R_gen2conack, ca,
              ySrtR_z_Q2971Interface_3O_connect_acknowledgemsg)};
YNODES(yTree_z_Q2971Interface_0R_gen2conack, yPrdR_z_Q2971Interface_0R_gen2conack,
       yVars_z_Q2971Interface_0R_gen2conack)

static YPRD_FUNCTION(z_Q2971Interface_0S_conack2gen) {
  // Produces conackid (4) and a call reference. Six of the eight fields stay at their defaults,
  // endpoint_reference among them. It must not be used to look up a party, even if the default
  // should equal a reference that is in use.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0S_conack2gen)
  yDef_z_Q2971Interface_3N_genmsg(&yPrdVarP->gen);
  XSYMBOL(1, TASK)
  yPrdVarP->gen.sigid = z_Q2971Interface_4E4_conackid;
  xAssigned("gen... := ", &yPrdVarP->gen.sigid, &ySrtR_z_Q2971Interface_4E_signaltypeid);
  XSYMBOL(2, TASK)
  yPrdVarP->gen.call_reference = yPrdVarP->ca.call_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, RETURN)
  *yPrdVarP->Result = yPrdVarP->gen;
  XRETURN;
  YPRD_END
}
// Parameter ca and local gen have swapped places compared with gen2ConAck, and the result row now
// names GENmsg.
YPROCEDURE(z_Q2971Interface_0S_conack2gen, "conAck2Gen", YPACKAGE,
           yVDef_z_Q2971Interface_0S_conack2gen, z_Q2971Interface_0S_conack2gen, {})
static std::array yVars_z_Q2971Interface_0S_conack2gen = {
    YPARAMETER(yPrdR_z_Q2971Interface_0S_conack2gen, "ca", yVDef_z_Q2971Interface_0S_conack2gen, ca,
               ySrtR_z_Q2971Interface_3O_connect_acknowledgemsg),
    YINOUT(yPrdR_z_Q2971Interface_0S_conack2gen, "ProcedureResult!",
           yVDef_z_Q2971Interface_0S_conack2gen, Result, ySrtR_z_Q2971Interface_3N_genmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0S_conack2gen, "gen", yVDef_z_Q2971Interface_0S_conack2gen,
              gen, ySrtR_z_Q2971Interface_3N_genmsg)};
YNODES(yTree_z_Q2971Interface_0S_conack2gen, yPrdR_z_Q2971Interface_0S_conack2gen,
       yVars_z_Q2971Interface_0S_conack2gen)

static YPRD_FUNCTION(z_Q2971Interface_0T_gen2rest) {
  // Takes the call reference from the record and nothing more. The trunk to restart is not part of
  // GENmsg or of RESTARTmsg, so a process that serves several trunks has to get it from another
  // source, such as the Location that comes with an _ind signal.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0T_gen2rest)
  yDef_z_Q2971Interface_3Z_restartmsg(&yPrdVarP->rest);
  XSYMBOL(1, TASK)
  yPrdVarP->rest.call_reference = yPrdVarP->gen.call_reference;
  xAssigned("rest... := ", &yPrdVarP->rest.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(2, RETURN)
  *yPrdVarP->Result = yPrdVarP->rest;
  XRETURN;
  YPRD_END
}
// rest is also the variable name in the two restart acknowledge converters, with another sort. The
// sort in the rows is therefore the thing to check when these blocks are compared.
YPROCEDURE(z_Q2971Interface_0T_gen2rest, "gen2Rest", YPACKAGE, yVDef_z_Q2971Interface_0T_gen2rest,
           z_Q2971Interface_0T_gen2rest, {})
static std::array yVars_z_Q2971Interface_0T_gen2rest = {
    YPARAMETER(yPrdR_z_Q2971Interface_0T_gen2rest, "gen", yVDef_z_Q2971Interface_0T_gen2rest, gen,
               ySrtR_z_Q2971Interface_3N_genmsg),
    YINOUT(yPrdR_z_Q2971Interface_0T_gen2rest, "ProcedureResult!",
           yVDef_z_Q2971Interface_0T_gen2rest, Result, ySrtR_z_Q2971Interface_3Z_restartmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0T_gen2rest, "rest", yVDef_z_Q2971Interface_0T_gen2rest, rest,
              ySrtR_z_Q2971Interface_3Z_restartmsg)};
YNODES(yTree_z_Q2971Interface_0T_gen2rest, yPrdR_z_Q2971Interface_0T_gen2rest,
       yVars_z_Q2971Interface_0T_gen2rest)

static YPRD_FUNCTION(z_Q2971Interface_0U_rest2gen) {
  // Marks the record with restid (9) and copies the call reference. A RESTARTmsg with call
  // reference 0 gives 9 and 0; the zero is passed on as it is, with no meaning attached to it
  // here.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0U_rest2gen)
  yDef_z_Q2971Interface_3N_genmsg(&yPrdVarP->gen);
  XSYMBOL(1, TASK)
  yPrdVarP->gen.sigid = z_Q2971Interface_4E9_restid;
  xAssigned("gen... := ", &yPrdVarP->gen.sigid, &ySrtR_z_Q2971Interface_4E_signaltypeid);
  XSYMBOL(2, TASK)
  yPrdVarP->gen.call_reference = yPrdVarP->rest.call_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.call_reference, &xSrtR_SDL_Integer);
  // Going on to gen2RestAck from here is enough to form the answer, since both restart sorts have
  // only the call reference and the tag is not examined on the way out.
  XSYMBOL(3, RETURN)
  *yPrdVarP->Result = yPrdVarP->gen;
  XRETURN;
  YPRD_END
}
YPROCEDURE(z_Q2971Interface_0U_rest2gen, "rest2Gen", YPACKAGE, yVDef_z_Q2971Interface_0U_rest2gen,
           z_Q2971Interface_0U_rest2gen, {})
static std::array yVars_z_Q2971Interface_0U_rest2gen = {
    YPARAMETER(yPrdR_z_Q2971Interface_0U_rest2gen, "rest", yVDef_z_Q2971Interface_0U_rest2gen, rest,
               ySrtR_z_Q2971Interface_3Z_restartmsg),
    YINOUT(yPrdR_z_Q2971Interface_0U_rest2gen, "ProcedureResult!",
           yVDef_z_Q2971Interface_0U_rest2gen, Result, ySrtR_z_Q2971Interface_3N_genmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0U_rest2gen, "gen", yVDef_z_Q2971Interface_0U_rest2gen, gen,
              ySrtR_z_Q2971Interface_3N_genmsg)};
YNODES(yTree_z_Q2971Interface_0U_rest2gen, yPrdR_z_Q2971Interface_0U_rest2gen,
       yVars_z_Q2971Interface_0U_rest2gen)

static YPRD_FUNCTION(z_Q2971Interface_0V_gen2restack) {
  // Differs from gen2Rest in the sort of the local and of the result. The returned value fits
  // restart_acknowledge, restart_acknowledge_req and restart_acknowledge_ind, while that of
  // gen2Rest fits the three restart signals.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0V_gen2restack)
  yDef_z_Q2971Interface_40_restart_acknowledgemsg(&yPrdVarP->rest);
  XSYMBOL(1, TASK)
  yPrdVarP->rest.call_reference = yPrdVarP->gen.call_reference;
  xAssigned("rest... := ", &yPrdVarP->rest.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(2, RETURN)
  *yPrdVarP->Result = yPrdVarP->rest;
  XRETURN;
  YPRD_END
}
// Both the name string and the variable record type are particular to this procedure. They stay
// separate from gen2Rest, so either sort can gain a field later without touching the other
// converter.
YPROCEDURE(z_Q2971Interface_0V_gen2restack, "gen2RestAck", YPACKAGE,
           yVDef_z_Q2971Interface_0V_gen2restack, z_Q2971Interface_0V_gen2restack, {})
static std::array yVars_z_Q2971Interface_0V_gen2restack = {
    YPARAMETER(yPrdR_z_Q2971Interface_0V_gen2restack, "gen", yVDef_z_Q2971Interface_0V_gen2restack,
               gen, ySrtR_z_Q2971Interface_3N_genmsg),
    YINOUT(yPrdR_z_Q2971Interface_0V_gen2restack, "ProcedureResult!",
           yVDef_z_Q2971Interface_0V_gen2restack, Result,
           ySrtR_z_Q2971Interface_40_restart_acknowledgemsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0V_gen2restack, "rest", yVDef_z_Q2971Interface_0V_gen2restack,
              rest, ySrtR_z_Q2971Interface_40_restart_acknowledgemsg)};
YNODES(yTree_z_Q2971Interface_0V_gen2restack, yPrdR_z_Q2971Interface_0V_gen2restack,
       yVars_z_Q2971Interface_0V_gen2restack)

static YPRD_FUNCTION(z_Q2971Interface_0W_restack2gen) {
  // Writes restackid (10), which is the single difference between this result and that of rest2Gen
  // for an equal call reference: 10 and 0 against 9 and 0. A process that waits for the
  // acknowledgement has to compare the tag, not the fields.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0W_restack2gen)
  yDef_z_Q2971Interface_3N_genmsg(&yPrdVarP->gen);
  XSYMBOL(1, TASK)
  yPrdVarP->gen.sigid = z_Q2971Interface_4EA_restackid;
  // SignalTypeId counts on through both restart literals without a gap, 9 and then 10, and
  // add-party follows at 11.
  xAssigned("gen... := ", &yPrdVarP->gen.sigid, &ySrtR_z_Q2971Interface_4E_signaltypeid);
  XSYMBOL(2, TASK)
  yPrdVarP->gen.call_reference = yPrdVarP->rest.call_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, RETURN)
  *yPrdVarP->Result = yPrdVarP->gen;
  XRETURN;
  YPRD_END
}
YPROCEDURE(z_Q2971Interface_0W_restack2gen, "restAck2Gen", YPACKAGE,
           yVDef_z_Q2971Interface_0W_restack2gen, z_Q2971Interface_0W_restack2gen, {})
static std::array yVars_z_Q2971Interface_0W_restack2gen = {
    YPARAMETER(yPrdR_z_Q2971Interface_0W_restack2gen, "rest", yVDef_z_Q2971Interface_0W_restack2gen,
               rest, ySrtR_z_Q2971Interface_40_restart_acknowledgemsg),
    YINOUT(yPrdR_z_Q2971Interface_0W_restack2gen, "ProcedureResult!",
           yVDef_z_Q2971Interface_0W_restack2gen, Result, ySrtR_z_Q2971Interface_3N_genmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0W_restack2gen, "gen", yVDef_z_Q2971Interface_0W_restack2gen,
              gen, ySrtR_z_Q2971Interface_3N_genmsg)};
YNODES(yTree_z_Q2971Interface_0W_restack2gen, yPrdR_z_Q2971Interface_0W_restack2gen,
       yVars_z_Q2971Interface_0W_restack2gen)

static YPRD_FUNCTION(z_Q2971Interface_0X_palert2gen) {
  // Tags the record palertid (12). The name differs from alert2Gen by its first letter, and the
  // parameter has the same name but the sort PARTY_ALERTINGmsg. For call reference 5 and endpoint
  // reference 2 the result is 12, 5 and 2.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0X_palert2gen)
  yDef_z_Q2971Interface_3N_genmsg(&yPrdVarP->gen);
  XSYMBOL(1, TASK)
  yPrdVarP->gen.sigid = z_Q2971Interface_4EC_palertid;
  xAssigned("gen... := ", &yPrdVarP->gen.sigid, &ySrtR_z_Q2971Interface_4E_signaltypeid);
  XSYMBOL(2, TASK)
  yPrdVarP->gen.call_reference = yPrdVarP->alert.call_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, TASK)
  yPrdVarP->gen.endpoint_reference = yPrdVarP->alert.endpoint_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.endpoint_reference, &xSrtR_SDL_Integer);
  // Nothing beyond tag and references is set, so the record gives no address for the party that is
  // alerting; that has to be found through the endpoint reference.
  XSYMBOL(4, RETURN)
  *yPrdVarP->Result = yPrdVarP->gen;
  XRETURN;
  YPRD_END
}
// The name string is palert2Gen with a small p and a small a, while the opposite direction is
// registered as gen2PAlert. A search by name has to allow for the difference.
YPROCEDURE(z_Q2971Interface_0X_palert2gen, "palert2Gen", YPACKAGE,
           yVDef_z_Q2971Interface_0X_palert2gen, z_Q2971Interface_0X_palert2gen, {})
static std::array yVars_z_Q2971Interface_0X_palert2gen = {
    YPARAMETER(yPrdR_z_Q2971Interface_0X_palert2gen, "alert", yVDef_z_Q2971Interface_0X_palert2gen,
               alert, ySrtR_z_Q2971Interface_42_party_alertingmsg),
    YINOUT(yPrdR_z_Q2971Interface_0X_palert2gen, "ProcedureResult!",
           yVDef_z_Q2971Interface_0X_palert2gen, Result, ySrtR_z_Q2971Interface_3N_genmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0X_palert2gen, "gen", yVDef_z_Q2971Interface_0X_palert2gen,
              gen, ySrtR_z_Q2971Interface_3N_genmsg)};
YNODES(yTree_z_Q2971Interface_0X_palert2gen, yPrdR_z_Q2971Interface_0X_palert2gen,
       yVars_z_Q2971Interface_0X_palert2gen)

static YPRD_FUNCTION(z_Q2971Interface_0Y_gen2unknown) {
  // Keeps just enough to answer or log an unrecognised message: the call and the endpoint. Since
  // the tag is ignored, any GENmsg can be turned into an UNKNOWNmsg, and what it was before can no
  // longer be told from the result.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0Y_gen2unknown)
  yDef_z_Q2971Interface_3R_unknownmsg(&yPrdVarP->UNKNOWN);
  XSYMBOL(1, TASK)
  yPrdVarP->UNKNOWN.call_reference = yPrdVarP->gen.call_reference;
  xAssigned("UNKNOWN... := ", &yPrdVarP->UNKNOWN.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(2, TASK)
  yPrdVarP->UNKNOWN.endpoint_reference = yPrdVarP->gen.endpoint_reference;
  xAssigned("UNKNOWN... := ", &yPrdVarP->UNKNOWN.endpoint_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, RETURN)
  *yPrdVarP->Result = yPrdVarP->UNKNOWN;
  XRETURN;
  YPRD_END
}
// The UNKNOWN signal takes this sort. It has no _req or _ind counterpart in the package, unlike
// the other messages, so a converted value has fewer places to go.
YPROCEDURE(z_Q2971Interface_0Y_gen2unknown, "gen2Unknown", YPACKAGE,
           yVDef_z_Q2971Interface_0Y_gen2unknown, z_Q2971Interface_0Y_gen2unknown, {})
static std::array yVars_z_Q2971Interface_0Y_gen2unknown = {
    YPARAMETER(yPrdR_z_Q2971Interface_0Y_gen2unknown, "gen", yVDef_z_Q2971Interface_0Y_gen2unknown,
               gen, ySrtR_z_Q2971Interface_3N_genmsg),
    YINOUT(yPrdR_z_Q2971Interface_0Y_gen2unknown, "ProcedureResult!",
           yVDef_z_Q2971Interface_0Y_gen2unknown, Result, ySrtR_z_Q2971Interface_3R_unknownmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0Y_gen2unknown, "UNKNOWN",
              yVDef_z_Q2971Interface_0Y_gen2unknown, UNKNOWN,
              ySrtR_z_Q2971Interface_3R_unknownmsg)};
YNODES(yTree_z_Q2971Interface_0Y_gen2unknown, yPrdR_z_Q2971Interface_0Y_gen2unknown,
       yVars_z_Q2971Interface_0Y_gen2unknown)

static YPRD_FUNCTION(z_Q2971Interface_0Z_unknown2gen) {
  // Tags the record unknownid (17), which says that the remaining fields cannot be trusted to mean
  // anything: only the two references were copied. With call reference 8 and endpoint reference 1
  // the result is 17, 8 and 1.
  YPRD_BEGIN(yVDef_z_Q2971Interface_0Z_unknown2gen)
  yDef_z_Q2971Interface_3N_genmsg(&yPrdVarP->gen);
  XSYMBOL(1, TASK)
  yPrdVarP->gen.sigid = z_Q2971Interface_4EH_unknownid;
  xAssigned("gen... := ", &yPrdVarP->gen.sigid, &ySrtR_z_Q2971Interface_4E_signaltypeid);
  XSYMBOL(2, TASK)
  yPrdVarP->gen.call_reference = yPrdVarP->UNKNOWN.call_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, TASK)
  yPrdVarP->gen.endpoint_reference = yPrdVarP->UNKNOWN.endpoint_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.endpoint_reference, &xSrtR_SDL_Integer);
  // A loop that sorts incoming GENmsg records by tag can treat 17 like any other literal, because
  // the tag is an ordinary enumeration value and not an error code.
  XSYMBOL(4, RETURN)
  *yPrdVarP->Result = yPrdVarP->gen;
  XRETURN;
  YPRD_END
}
YPROCEDURE(z_Q2971Interface_0Z_unknown2gen, "unknown2Gen", YPACKAGE,
           yVDef_z_Q2971Interface_0Z_unknown2gen, z_Q2971Interface_0Z_unknown2gen, {})
static std::array yVars_z_Q2971Interface_0Z_unknown2gen = {
    YPARAMETER(yPrdR_z_Q2971Interface_0Z_unknown2gen, "UNKNOWN",
               yVDef_z_Q2971Interface_0Z_unknown2gen, UNKNOWN,
               ySrtR_z_Q2971Interface_3R_unknownmsg),
    YINOUT(yPrdR_z_Q2971Interface_0Z_unknown2gen, "ProcedureResult!",
           yVDef_z_Q2971Interface_0Z_unknown2gen, Result, ySrtR_z_Q2971Interface_3N_genmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_0Z_unknown2gen, "gen", yVDef_z_Q2971Interface_0Z_unknown2gen,
              gen, ySrtR_z_Q2971Interface_3N_genmsg)};
YNODES(yTree_z_Q2971Interface_0Z_unknown2gen, yPrdR_z_Q2971Interface_0Z_unknown2gen,
       yVars_z_Q2971Interface_0Z_unknown2gen)

static YPRD_FUNCTION(z_Q2971Interface_10_gen2notf) {
  // Copies the references into a NOTIFYmsg. There is no field for the content of the notification,
  // so the message tells which call and endpoint are concerned and no more.
  YPRD_BEGIN(yVDef_z_Q2971Interface_10_gen2notf)
  yDef_z_Q2971Interface_3S_notifymsg(&yPrdVarP->notfvar);
  XSYMBOL(1, TASK)
  yPrdVarP->notfvar.call_reference = yPrdVarP->gen.call_reference;
  xAssigned("notfvar... := ", &yPrdVarP->notfvar.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(2, TASK)
  yPrdVarP->notfvar.endpoint_reference = yPrdVarP->gen.endpoint_reference;
  xAssigned("notfvar... := ", &yPrdVarP->notfvar.endpoint_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, RETURN)
  *yPrdVarP->Result = yPrdVarP->notfvar;
  XRETURN;
  YPRD_END
}
// The variable is called notfvar and not notify, in line with relcvar in relc2Gen; the text in the
// trace calls uses the same name.
YPROCEDURE(z_Q2971Interface_10_gen2notf, "gen2Notf", YPACKAGE, yVDef_z_Q2971Interface_10_gen2notf,
           z_Q2971Interface_10_gen2notf, {})
static std::array yVars_z_Q2971Interface_10_gen2notf = {
    YPARAMETER(yPrdR_z_Q2971Interface_10_gen2notf, "gen", yVDef_z_Q2971Interface_10_gen2notf, gen,
               ySrtR_z_Q2971Interface_3N_genmsg),
    YINOUT(yPrdR_z_Q2971Interface_10_gen2notf, "ProcedureResult!",
           yVDef_z_Q2971Interface_10_gen2notf, Result, ySrtR_z_Q2971Interface_3S_notifymsg),
    YVARIABLE(yPrdR_z_Q2971Interface_10_gen2notf, "notfvar", yVDef_z_Q2971Interface_10_gen2notf,
              notfvar, ySrtR_z_Q2971Interface_3S_notifymsg)};
YNODES(yTree_z_Q2971Interface_10_gen2notf, yPrdR_z_Q2971Interface_10_gen2notf,
       yVars_z_Q2971Interface_10_gen2notf)

static YPRD_FUNCTION(z_Q2971Interface_11_notf2gen) {
  // The last tag, notfid (18), goes with this converter. A NOTIFYmsg with call reference 2 and
  // endpoint reference 6 becomes 18, 2 and 6. A new message sort would need a further literal
  // after it, a converter pair like this one, and entries in the registration lists below.
  YPRD_BEGIN(yVDef_z_Q2971Interface_11_notf2gen)
  yDef_z_Q2971Interface_3N_genmsg(&yPrdVarP->gen);
  XSYMBOL(1, TASK)
  yPrdVarP->gen.sigid = z_Q2971Interface_4EI_notfid;
  xAssigned("gen... := ", &yPrdVarP->gen.sigid, &ySrtR_z_Q2971Interface_4E_signaltypeid);
  XSYMBOL(2, TASK)
  yPrdVarP->gen.call_reference = yPrdVarP->notfvar.call_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.call_reference, &xSrtR_SDL_Integer);
  XSYMBOL(3, TASK)
  yPrdVarP->gen.endpoint_reference = yPrdVarP->notfvar.endpoint_reference;
  xAssigned("gen... := ", &yPrdVarP->gen.endpoint_reference, &xSrtR_SDL_Integer);
  // The result is complete once tag and references are in place, and gen2Notf can turn it back
  // into an equal message.
  XSYMBOL(4, RETURN)
  *yPrdVarP->Result = yPrdVarP->gen;
  XRETURN;
  YPRD_END
}
YPROCEDURE(z_Q2971Interface_11_notf2gen, "notf2Gen", YPACKAGE, yVDef_z_Q2971Interface_11_notf2gen,
           z_Q2971Interface_11_notf2gen, {})
static std::array yVars_z_Q2971Interface_11_notf2gen = {
    YPARAMETER(yPrdR_z_Q2971Interface_11_notf2gen, "notfvar", yVDef_z_Q2971Interface_11_notf2gen,
               notfvar, ySrtR_z_Q2971Interface_3S_notifymsg),
    YINOUT(yPrdR_z_Q2971Interface_11_notf2gen, "ProcedureResult!",
           yVDef_z_Q2971Interface_11_notf2gen, Result, ySrtR_z_Q2971Interface_3N_genmsg),
    YVARIABLE(yPrdR_z_Q2971Interface_11_notf2gen, "gen", yVDef_z_Q2971Interface_11_notf2gen, gen,
              ySrtR_z_Q2971Interface_3N_genmsg)};
// The tree object is the only thing the initialiser needs to name for this converter; descriptor
// and rows are reached through it.
YNODES(yTree_z_Q2971Interface_11_notf2gen, yPrdR_z_Q2971Interface_11_notf2gen,
       yVars_z_Q2971Interface_11_notf2gen)

// ---------------------------------------------------------------------------
// Registration: the package, the converters with their parameter, result and
// local variable, the signals with their parameters, the sorts with their
// fields or literals; then the synonyms.

void yInit_q2971interface() {
  // Kept between calls because it is a static local, and constant initialised, so it is false at
  // the first call no matter when during start-up that call comes.
  static bool Done = false;
  // Several users of the package may call the initialiser; the first one does the work. On a later
  // call the two default variables are skipped as well, so a value that other code has given them
  // in the meantime stays.
  if (Done) return;
  // Set before the registration and not after it, so a call that comes back here while the work is
  // in progress returns at once and nothing is registered twice.
  Done = true;
  // The package goes first because the signals and procedures that follow name it as their parent
  // through YPACKAGE.
  xRegister(yPacR_Q2971Interface);
  // The converters are passed as trees, so that parameter, result and local variable are
  // registered along with each one. The list follows the numbers in the identifiers, 00 to 0Z and
  // then 10 and 11, which makes 38 converters, two for each of the 19 message sorts. A converter
  // that is missing here would still compile but would not be known to the run-time system.
  xRegister(yTree_z_Q2971Interface_00_add2gen, yTree_z_Q2971Interface_01_gen2add,
            yTree_z_Q2971Interface_02_gen2setup, yTree_z_Q2971Interface_03_setup2gen,
            yTree_z_Q2971Interface_04_gen2rel, yTree_z_Q2971Interface_05_rel2gen,
            yTree_z_Q2971Interface_06_gen2relc, yTree_z_Q2971Interface_07_relc2gen,
            yTree_z_Q2971Interface_08_gen2status, yTree_z_Q2971Interface_09_status2gen,
            yTree_z_Q2971Interface_0A_addack2gen, yTree_z_Q2971Interface_0B_gen2addack,
            yTree_z_Q2971Interface_0C_gen2drop, yTree_z_Q2971Interface_0D_drop2gen,
            yTree_z_Q2971Interface_0E_gen2proc, yTree_z_Q2971Interface_0F_gen2statusenq,
            yTree_z_Q2971Interface_0G_gen2alert, yTree_z_Q2971Interface_0H_alert2gen,
            yTree_z_Q2971Interface_0I_proc2gen, yTree_z_Q2971Interface_0J_statusenq2gen,
            yTree_z_Q2971Interface_0K_gen2con, yTree_z_Q2971Interface_0L_con2gen,
            yTree_z_Q2971Interface_0M_addrej2gen, yTree_z_Q2971Interface_0N_gen2addrej,
            yTree_z_Q2971Interface_0O_dropack2gen, yTree_z_Q2971Interface_0P_gen2dropack,
            yTree_z_Q2971Interface_0Q_gen2palert, yTree_z_Q2971Interface_0R_gen2conack,
            yTree_z_Q2971Interface_0S_conack2gen, yTree_z_Q2971Interface_0T_gen2rest,
            yTree_z_Q2971Interface_0U_rest2gen, yTree_z_Q2971Interface_0V_gen2restack,
            yTree_z_Q2971Interface_0W_restack2gen, yTree_z_Q2971Interface_0X_palert2gen,
            yTree_z_Q2971Interface_0Y_gen2unknown, yTree_z_Q2971Interface_0Z_unknown2gen,
            yTree_z_Q2971Interface_10_gen2notf, yTree_z_Q2971Interface_11_notf2gen);
  // Each message has a plain signal with the message as its parameter. All but UNKNOWN also have a
  // _req form with the same parameter and an _ind form that adds a Location. Around these stand
  // the AAL signals, which have no parameters, and the signals for trunks, test purposes and the
  // creation or removal of processes. The create_..._cnf signals carry a PId, which is how the
  // requester learns whom to address.
  xRegister(
      ySignal_z_Q2971Interface_12_aal_establish_ind, ySignal_z_Q2971Interface_13_aal_establish_req,
      ySignal_z_Q2971Interface_14_aal_establish_cnf, ySignal_z_Q2971Interface_15_aal_release_ind,
      ySignal_z_Q2971Interface_16_setup, ySignal_z_Q2971Interface_17_call_proceeding,
      ySignal_z_Q2971Interface_18_alerting, ySignal_z_Q2971Interface_19_connec,
      ySignal_z_Q2971Interface_1A_connect_acknowledge, ySignal_z_Q2971Interface_1B_release,
      ySignal_z_Q2971Interface_1C_release_complete, ySignal_z_Q2971Interface_1D_status_enquiry,
      ySignal_z_Q2971Interface_1E_status, ySignal_z_Q2971Interface_1F_restart,
      ySignal_z_Q2971Interface_1G_restart_acknowledge, ySignal_z_Q2971Interface_1H_unknown,
      ySignal_z_Q2971Interface_1I_add_party, ySignal_z_Q2971Interface_1J_add_party_reject,
      ySignal_z_Q2971Interface_1K_add_party_acknowledge, ySignal_z_Q2971Interface_1L_party_alerting,
      ySignal_z_Q2971Interface_1M_drop_party, ySignal_z_Q2971Interface_1N_drop_party_acknowledge,
      ySignal_z_Q2971Interface_1O_notify, ySignal_z_Q2971Interface_1P_setup_req,
      ySignal_z_Q2971Interface_1Q_call_proceeding_req, ySignal_z_Q2971Interface_1R_alerting_req,
      ySignal_z_Q2971Interface_1S_connect_req, ySignal_z_Q2971Interface_1T_connect_acknowledge_req,
      ySignal_z_Q2971Interface_1U_release_req, ySignal_z_Q2971Interface_1V_release_complete_req,
      ySignal_z_Q2971Interface_1W_status_enquiry_req, ySignal_z_Q2971Interface_1X_status_req,
      ySignal_z_Q2971Interface_1Y_restart_req, ySignal_z_Q2971Interface_1Z_restart_acknowledge_req,
      ySignal_z_Q2971Interface_20_add_party_req, ySignal_z_Q2971Interface_21_add_party_reject_req,
      ySignal_z_Q2971Interface_22_add_party_acknowledge_req,
      ySignal_z_Q2971Interface_23_party_alerting_req, ySignal_z_Q2971Interface_24_drop_party_req,
      ySignal_z_Q2971Interface_25_drop_party_acknowledge_req,
      ySignal_z_Q2971Interface_26_notify_req, ySignal_z_Q2971Interface_27_setup_ind,
      ySignal_z_Q2971Interface_28_call_proceeding_ind, ySignal_z_Q2971Interface_29_alerting_ind,
      ySignal_z_Q2971Interface_2A_connect_ind, ySignal_z_Q2971Interface_2B_connect_acknowledge_ind,
      ySignal_z_Q2971Interface_2C_release_ind, ySignal_z_Q2971Interface_2D_release_complete_ind,
      ySignal_z_Q2971Interface_2E_status_enquiry_ind, ySignal_z_Q2971Interface_2F_status_ind,
      ySignal_z_Q2971Interface_2G_restart_ind, ySignal_z_Q2971Interface_2H_restart_acknowledge_ind,
      ySignal_z_Q2971Interface_2I_add_party_ind, ySignal_z_Q2971Interface_2J_add_party_reject_ind,
      ySignal_z_Q2971Interface_2K_add_party_acknowledge_ind,
      ySignal_z_Q2971Interface_2L_party_alerting_ind, ySignal_z_Q2971Interface_2M_drop_party_ind,
      ySignal_z_Q2971Interface_2N_drop_party_acknowledge_ind,
      ySignal_z_Q2971Interface_2O_notify_ind, ySignal_z_Q2971Interface_2P_init_trunk_req,
      ySignal_z_Q2971Interface_2Q_init_trunk_ind, ySignal_z_Q2971Interface_2R_init_trunk_rsp,
      ySignal_z_Q2971Interface_2S_init_trunk_cnf,
      ySignal_z_Q2971Interface_2T_trunk_understands_no_ptmp,
      ySignal_z_Q2971Interface_2U_reset_calls, ySignal_z_Q2971Interface_2V_tpm_add_tp,
      ySignal_z_Q2971Interface_2W_tpm_clear, ySignal_z_Q2971Interface_2X_create_apocc_req,
      ySignal_z_Q2971Interface_2Y_create_apocc_cnf, ySignal_z_Q2971Interface_2Z_create_icc_req,
      ySignal_z_Q2971Interface_30_create_icc_cnf, ySignal_z_Q2971Interface_31_delete_icc_req,
      ySignal_z_Q2971Interface_32_delete_occ_req, ySignal_z_Q2971Interface_33_create_restart_req,
      ySignal_z_Q2971Interface_34_delete_restart_req,
      ySignal_z_Q2971Interface_35_create_restart_cnf,
      ySignal_z_Q2971Interface_36_add_party_to_trunk,
      ySignal_z_Q2971Interface_37_netapp_restart_req,
      ySignal_z_Q2971Interface_38_netapp_reset_calls);
  // The length is taken from the array itself, so an entry added to or removed from ySorts is
  // picked up without a change here. std::size accepts a real array only; with a pointer the call
  // would not compile.
  xInsertSortTrees(ySorts, std::size(ySorts));
  // Makes discard_msg_and_report the default for ieai_ie, the literal with the value 0. It is
  // assigned at run time, so the variable can be changed later without affecting the literal
  // table.
  z_Q2971Interface_4R_ieai_ie_default = z_Q2971Interface_4F0_discard_msg_and_report;
  // The matching choice for whole messages. Both defaults thus discard the message and report it,
  // and a TPDBEntry that should act otherwise has to be given its ieai_ie and msgai_ie values
  // explicitly.
  z_Q2971Interface_4S_msgai_ie_default = z_Q2971Interface_4G0_msg_discard_and_report;
}
