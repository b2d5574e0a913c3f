// Package Q2971Interface: the abstract messages of the Q.2971 network-side
// model, the generic message GENmsg with its converters, the place of a
// check (Location), an entry of the test-purpose database (TPDBEntry), the
// enumerations and syntypes of their fields, and the signals that carry
// them between the environment, the coordinations, the call and party
// controls, the restart processes, the access point and the test-purpose
// manager. Every value is plain: assignment copies it whole.
#pragma once

#include "kernel/layer/layer.h"

// Declares the vocabulary that the parts of the signalling model share: integer-coded sorts, one
// struct per message, one general struct wide enough for all of them, and the handles by which the
// kernel knows each sort, signal and procedure. A message travels as the payload of a signal
// record. The converter frames further down let it be turned into the general form and back, so
// that common handling can work on one shape, with sigid telling which message it came from. The
// descriptors are extern objects, so every unit that includes this header refers to the same
// instances. They are filled in through yInit_q2971interface, declared at the end.
extern xPackageIdStruct yPacR_Q2971Interface;

// ---------------------------------------------------------------------------
// Sorts. An enumeration is its literal's position; a syntype is stored as its
// base sort.

typedef SDL_Integer z_Q2971Interface_47_addressdigitstype;
// These sort names are aliases of one integer type, not distinct C++ types. The compiler therefore
// accepts a cause where a signal type or a trunk is wanted, and functions cannot be overloaded on
// them. Only the position of an argument or the name of a field keeps the values apart.
typedef SDL_Integer z_Q2971Interface_48_cause_value;
typedef SDL_Integer z_Q2971Interface_49_cs_ie;
typedef SDL_Integer z_Q2971Interface_4A_es_ie;
typedef SDL_Integer z_Q2971Interface_4B_localtestpurpose;
typedef SDL_Integer z_Q2971Interface_4D_locationside;
typedef SDL_Integer z_Q2971Interface_4E_signaltypeid;
typedef SDL_Integer z_Q2971Interface_4F_ieai_ie;
typedef SDL_Integer z_Q2971Interface_4G_msgai_ie;
typedef SDL_Integer z_Q2971Interface_4I_trunknumber;
typedef SDL_Integer z_Q2971Interface_4J_checkresulttype;
typedef SDL_Integer z_Q2971Interface_4K_referencepointtype;
// The call reference and the endpoint reference are plain integers with no list of literals below.
// There is no named value here for an absent reference, so code that needs one has to agree on it
// separately.
typedef SDL_Integer z_Q2971Interface_4L_cr_ie;
typedef SDL_Integer z_Q2971Interface_4M_er_ie;
// Aliases of the address and cause sorts, so the party literals serve for cdpn and the CAUSE_Value
// literals for cause. They still have descriptors of their own further down, which keeps them
// separate for the kernel although C++ sees the same type.
typedef z_Q2971Interface_47_addressdigitstype z_Q2971Interface_4N_cdpn_ie;
typedef z_Q2971Interface_48_cause_value z_Q2971Interface_4O_cause_ie;

// AddressDigitsType
enum : SDL_Integer {
  // Here the number in the name and the stored value agree, from 0 to 4. There is no literal for a
  // missing address, and a zeroed field reads as party0.
  z_Q2971Interface_470_party0 = 0,
  z_Q2971Interface_471_party1 = 1,
  z_Q2971Interface_472_party2 = 2,
  z_Q2971Interface_473_party3 = 3,
  z_Q2971Interface_474_party4 = 4,
};
// CAUSE_Value
enum : SDL_Integer {
  // The stored value is the position in this list, not the number in the literal's name. For
  // example, no1 is stored as 0, no3 as 1 and no31 as 8. Code that needs the number from the name
  // must map it explicitly, and inserting a literal in the middle shifts the value of each later
  // one.
  z_Q2971Interface_480_no1 = 0,
  z_Q2971Interface_481_no3 = 1,
  z_Q2971Interface_482_no13 = 2,
  z_Q2971Interface_483_no18 = 3,
  z_Q2971Interface_484_no19 = 4,
  z_Q2971Interface_485_no22 = 5,
  z_Q2971Interface_486_no28 = 6,
  z_Q2971Interface_487_no30 = 7,
  z_Q2971Interface_488_no31 = 8,
  z_Q2971Interface_489_no35 = 9,
  z_Q2971Interface_48A_no36 = 10,
  z_Q2971Interface_48B_no37 = 11,
  z_Q2971Interface_48C_no41 = 12,
  z_Q2971Interface_48D_no45 = 13,
  z_Q2971Interface_48E_no47 = 14,
  z_Q2971Interface_48F_no49 = 15,
  z_Q2971Interface_48G_no57 = 16,
  z_Q2971Interface_48H_no58 = 17,
  z_Q2971Interface_48I_no63 = 18,
  z_Q2971Interface_48J_no65 = 19,
  z_Q2971Interface_48K_no73 = 20,
  z_Q2971Interface_48L_no81 = 21,
  z_Q2971Interface_48M_no89 = 22,
  z_Q2971Interface_48N_no93 = 23,
  z_Q2971Interface_48O_no96 = 24,
  z_Q2971Interface_48P_no97 = 25,
  z_Q2971Interface_48Q_no98 = 26,
  z_Q2971Interface_48R_no99 = 27,
  z_Q2971Interface_48S_no100 = 28,
  z_Q2971Interface_48T_no101 = 29,
  z_Q2971Interface_48U_no102 = 30,
  // The last position is 31 while the name says 111. A table indexed by cause therefore needs 32
  // entries, not 112.
  z_Q2971Interface_48V_no111 = 31,
};
// CS_IE
enum : SDL_Integer {
  // From un0 to un12 the stored value equals the number in the name. That stops holding at un25,
  // so arithmetic on these values is only meaningful inside this first run.
  z_Q2971Interface_490_un0 = 0,
  z_Q2971Interface_491_un1 = 1,
  z_Q2971Interface_492_un2 = 2,
  z_Q2971Interface_493_un3 = 3,
  z_Q2971Interface_494_un4 = 4,
  z_Q2971Interface_495_un5 = 5,
  z_Q2971Interface_496_un6 = 6,
  z_Q2971Interface_497_un7 = 7,
  z_Q2971Interface_498_un8 = 8,
  z_Q2971Interface_499_un9 = 9,
  z_Q2971Interface_49A_un10 = 10,
  z_Q2971Interface_49B_un11 = 11,
  z_Q2971Interface_49C_un12 = 12,
  // The name jumps from 12 to 25 but the value goes on to 13. The three rest literals follow at 14
  // to 16, which puts both groups in one range: a comparison such as "greater than un12" also
  // catches rest0, rest1 and rest2.
  z_Q2971Interface_49D_un25 = 13,
  z_Q2971Interface_49E_rest0 = 14,
  z_Q2971Interface_49F_rest1 = 15,
  z_Q2971Interface_49G_rest2 = 16,
};
// ES_IE
enum : SDL_Integer {
  z_Q2971Interface_4A0_p0 = 0,
  z_Q2971Interface_4A1_p1 = 1,
  z_Q2971Interface_4A2_p2 = 2,
  z_Q2971Interface_4A3_p3 = 3,
  z_Q2971Interface_4A4_p4 = 4,
  z_Q2971Interface_4A5_p5 = 5,
  z_Q2971Interface_4A6_p6 = 6,
  z_Q2971Interface_4A7_p7 = 7,
  // A literal of its own for having no value, placed after p7. It is 8 and not 0, so a zeroed
  // field reads as p0 and not as noes; code that means noes has to store it.
  z_Q2971Interface_4A8_noes = 8,
};
// LocalTestPurpose
enum : SDL_Integer {
  // The neutral entry is at 0, so a zeroed LocalTestPurpose selects it. The other literals name
  // one behaviour each and are alternatives, not bit flags: they cannot be combined in one value.
  z_Q2971Interface_4B0_ltp_default = 0,
  z_Q2971Interface_4B1_mandatory_ie_content_error_tp = 1,
  z_Q2971Interface_4B2_ie_instruction_field_significant_tp = 2,
  z_Q2971Interface_4B3_ie_action_indicator_tp = 3,
  z_Q2971Interface_4B4_protocol_discriminator_error_tp = 4,
  z_Q2971Interface_4B5_message_too_short_tp = 5,
  z_Q2971Interface_4B6_invalid_call_reference_format_tp = 6,
  z_Q2971Interface_4B7_call_reference_flag_1_tp = 7,
  z_Q2971Interface_4B8_call_reference_flag_0_tp = 8,
  z_Q2971Interface_4B9_is_dummy_call_reference_tp = 9,
  z_Q2971Interface_4BA_unrecognized_ie_present_tp = 10,
  z_Q2971Interface_4BB_impl_return_status_on_optional_error_tp = 11,
  z_Q2971Interface_4BC_optional_ie_content_error_tp = 12,
  z_Q2971Interface_4BD_endpoint_reference_missing_tp = 13,
  z_Q2971Interface_4BE_endpoint_reference_content_error_tp = 14,
  z_Q2971Interface_4BF_mandatory_ie_missing_tp = 15,
  z_Q2971Interface_4BG_optional_status_enq_non_active_parties_tp = 16,
  z_Q2971Interface_4BH_msg_instruction_field_significant_tp = 17,
  z_Q2971Interface_4BI_cause_97_instead_of_101_tp = 18,
  z_Q2971Interface_4BJ_msg_action_indicator_tp = 19,
  z_Q2971Interface_4BK_start_timer_t301_in_protocol_tp = 20,
  z_Q2971Interface_4BL_vpcivci_assignment_failure_tp = 21,
  z_Q2971Interface_4BM_ressources_unavailable_tp = 22,
  z_Q2971Interface_4BN_bearer_service_not_implemented_tp = 23,
  z_Q2971Interface_4BO_service_or_option_not_available_unspecified_tp = 24,
  z_Q2971Interface_4BP_bearer_capability_not_presently_available_tp = 25,
  z_Q2971Interface_4BQ_vp_associated_signalling_field_not_supported_tp = 26,
  z_Q2971Interface_4BR_no_vpcivci_available_tp = 27,
  z_Q2971Interface_4BS_indicated_vpcivci_not_available_tp = 28,
  z_Q2971Interface_4BT_quality_of_service_unavailable_tp = 29,
  z_Q2971Interface_4BU_user_cell_rate_unavailable_tp = 30,
  z_Q2971Interface_4BV_unassigned_number_tp = 31,
  z_Q2971Interface_4BW_no_route_to_destination_tp = 32,
  z_Q2971Interface_4BX_number_changed_tp = 33,
  z_Q2971Interface_4BY_invalid_number_format_tp = 34,
  z_Q2971Interface_4BZ_bearer_capability_not_authorized_tp = 35,
  // The digits that follow the sort's prefix in a literal's name are its value in base 36: Z is 35
  // just above, and 10 here is 36. The same holds in the other lists, where 48K is 20. A new
  // literal at the end would continue both sequences together.
  z_Q2971Interface_4B10_backward_cell_rate_not_zero_tp = 36,
};
// LocationSide
enum : SDL_Integer {
  // The user side takes 0 to 3 and the network side 4 to 7 in the same inner order, so matching
  // literals differ by 4: user_protocol_incoming is 1 and network_protocol_incoming is 5. Code
  // that tests sides by range depends on this layout.
  z_Q2971Interface_4D0_user_protocol = 0,
  z_Q2971Interface_4D1_user_protocol_incoming = 1,
  z_Q2971Interface_4D2_user_protocol_outgoing = 2,
  z_Q2971Interface_4D3_user_application = 3,
  z_Q2971Interface_4D4_network_protocol = 4,
  z_Q2971Interface_4D5_network_protocol_incoming = 5,
  z_Q2971Interface_4D6_network_protocol_outgoing = 6,
  z_Q2971Interface_4D7_network_application = 7,
  // Stands outside both groups of four. A range test for the network side needs an upper bound of
  // 7, since "at least 4" would also accept this value.
  z_Q2971Interface_4D8_nolocation = 8,
};
// SignalTypeId
enum : SDL_Integer {
  // There is one literal for each of the 19 message structs below, from 0 to 18. The order is not
  // that of the structs: relid is 5 here, while the release struct is the second of the specific
  // messages. A value must therefore not be used as an index into something laid out in struct
  // order.
  z_Q2971Interface_4E0_setupid = 0,
  z_Q2971Interface_4E1_procid = 1,
  z_Q2971Interface_4E2_alertid = 2,
  z_Q2971Interface_4E3_conid = 3,
  z_Q2971Interface_4E4_conackid = 4,
  z_Q2971Interface_4E5_relid = 5,
  z_Q2971Interface_4E6_relcid = 6,
  z_Q2971Interface_4E7_statusid = 7,
  z_Q2971Interface_4E8_statusenqid = 8,
  z_Q2971Interface_4E9_restid = 9,
  z_Q2971Interface_4EA_restackid = 10,
  z_Q2971Interface_4EB_addid = 11,
  z_Q2971Interface_4EC_palertid = 12,
  z_Q2971Interface_4ED_addackid = 13,
  z_Q2971Interface_4EE_addrejid = 14,
  z_Q2971Interface_4EF_dropid = 15,
  z_Q2971Interface_4EG_dropackid = 16,
  z_Q2971Interface_4EH_unknownid = 17,
  z_Q2971Interface_4EI_notfid = 18,
};
// ieai_ie
enum : SDL_Integer {
  // Action for a faulty information element. The values do not line up with those of the
  // message-level list that follows: clearing the call is 4 here and 2 there, and 2 here means
  // discard the element, proceed and report. Since both sorts are integers, passing one for the
  // other compiles and selects a different action.
  z_Q2971Interface_4F0_discard_msg_and_report = 0,
  z_Q2971Interface_4F1_discard_msg = 1,
  z_Q2971Interface_4F2_discard_ie_proceed_and_report = 2,
  z_Q2971Interface_4F3_discard_ie_and_proceed = 3,
  z_Q2971Interface_4F4_ie_clear_call = 4,
};
// msgai_ie
enum : SDL_Integer {
  // Action for a message as a whole. It has three choices because the two "discard the element and
  // go on" actions of the previous list have no counterpart at this level.
  z_Q2971Interface_4G0_msg_discard_and_report = 0,
  z_Q2971Interface_4G1_msg_discard = 1,
  z_Q2971Interface_4G2_msg_clear_call = 2,
};
// TrunkNumber
enum : SDL_Integer {
  z_Q2971Interface_4I0_trunka = 0,
  z_Q2971Interface_4I1_trunkb = 1,
  z_Q2971Interface_4I2_trunkc = 2,
  z_Q2971Interface_4I3_trunkd = 3,
  // The value for having no trunk is 4, after the four real trunks. A zeroed trunk field means
  // trunka, so notrunk must be assigned explicitly where no trunk is meant.
  z_Q2971Interface_4I4_notrunk = 4,
};
// CheckResultType
enum : SDL_Integer {
  // Outcome of a check. Literals whose names contain ok are found at 0, 3 and 5, so a nonzero
  // result is not by itself a rejection: statusandok is 3. Compare with the literals instead of
  // testing for zero.
  z_Q2971Interface_4J0_ok = 0,
  z_Q2971Interface_4J1_ignore = 1,
  z_Q2971Interface_4J2_statusandignore = 2,
  z_Q2971Interface_4J3_statusandok = 3,
  z_Q2971Interface_4J4_clearcall = 4,
  z_Q2971Interface_4J5_causesplitandok = 5,
  z_Q2971Interface_4J6_noer = 6,
  z_Q2971Interface_4J7_statusandnoer = 7,
  z_Q2971Interface_4J8_clearparty = 8,
};
// ReferencePointType
enum : SDL_Integer {
  // Two reference points, each with a variant marked no_ptmp two positions later: tb goes from 0
  // to 2 and sb from 1 to 3. A test for one reference point has to accept both of its values
  // unless the variant matters.
  z_Q2971Interface_4K0_tb_ref_point = 0,
  z_Q2971Interface_4K1_sb_ref_point = 1,
  z_Q2971Interface_4K2_tb_ref_point_no_ptmp = 2,
  z_Q2971Interface_4K3_sb_ref_point_no_ptmp = 3,
};

// Holds the union of the fields of the specific messages, plus sigid and cause2. Most messages
// fill only a part, so sigid has to be read first to know which fields carry meaning. No member
// has an initial value, and a struct cleared to zero is not neutral: it reads as setupid with un0,
// p0, party0 and cause no1, all of them genuine literals.
struct z_Q2971Interface_3N_genmsg {
  z_Q2971Interface_4E_signaltypeid sigid;
  z_Q2971Interface_4L_cr_ie call_reference;
  z_Q2971Interface_4M_er_ie endpoint_reference;
  // Of the specific messages, only status has fields for cs and es. In a general message that
  // stands for another kind, these two have no source in the message.
  z_Q2971Interface_49_cs_ie cs;
  z_Q2971Interface_4A_es_ie es;
  z_Q2971Interface_4N_cdpn_ie cdpn;
  z_Q2971Interface_4O_cause_ie cause;
  // No specific message has a second cause. A value placed here is therefore lost when the general
  // message is turned into a specific one, and does not come back on the return conversion.
  z_Q2971Interface_4O_cause_ie cause2;
};
// One of four messages without an endpoint reference, along with release complete, restart and
// restart acknowledge. They address the call reference as a whole and name no party.
struct z_Q2971Interface_3O_connect_acknowledgemsg {
  z_Q2971Interface_4L_cr_ie call_reference;
};
// Carries both references and one cause. Release complete keeps the cause but has no endpoint
// reference, so the two structs cannot stand in for each other although their names are close.
struct z_Q2971Interface_3P_releasemsg {
  z_Q2971Interface_4L_cr_ie call_reference;
  z_Q2971Interface_4M_er_ie endpoint_reference;
  z_Q2971Interface_4O_cause_ie cause;
};
// The cause is the second field here but the third in the release struct. Initialising by position
// with the release order would need a third value and would put the endpoint reference into the
// cause.
struct z_Q2971Interface_3Q_release_completemsg {
  z_Q2971Interface_4L_cr_ie call_reference;
  z_Q2971Interface_4O_cause_ie cause;
};
// Keeps only the references, so nothing in it tells what kind of message was received. The
// matching SignalTypeId literal is unknownid.
struct z_Q2971Interface_3R_unknownmsg {
  z_Q2971Interface_4L_cr_ie call_reference;
  z_Q2971Interface_4M_er_ie endpoint_reference;
};
struct z_Q2971Interface_3S_notifymsg {
  z_Q2971Interface_4L_cr_ie call_reference;
  z_Q2971Interface_4M_er_ie endpoint_reference;
};
// Setup and add party have the same three fields, and these two are the only specific messages
// with a called address. They remain separate C++ types, so one cannot be assigned to the other; a
// conversion goes field by field or by way of the general message.
struct z_Q2971Interface_3T_setupmsg {
  z_Q2971Interface_4L_cr_ie call_reference;
  z_Q2971Interface_4M_er_ie endpoint_reference;
  z_Q2971Interface_4N_cdpn_ie cdpn;
};
// The widest of the specific messages, with five fields. Its order differs from that of the
// general message: cause comes before cs and es here and after them there, with cdpn in between.
// Copy by field name, since copying by position would mix up values of the same integer type
// without a compiler error.
struct z_Q2971Interface_3U_statusmsg {
  z_Q2971Interface_4L_cr_ie call_reference;
  z_Q2971Interface_4M_er_ie endpoint_reference;
  z_Q2971Interface_4O_cause_ie cause;
  z_Q2971Interface_49_cs_ie cs;
  z_Q2971Interface_4A_es_ie es;
};
// Call proceeding, alerting, status enquiry, connect, party alerting, add party acknowledge,
// unknown and notify all have just these two references. Separate structs keep the compiler from
// accepting one message for another, a protection that their integer fields do not have.
struct z_Q2971Interface_3V_call_proceedingmsg {
  z_Q2971Interface_4L_cr_ie call_reference;
  z_Q2971Interface_4M_er_ie endpoint_reference;
};
struct z_Q2971Interface_3W_alertingmsg {
  z_Q2971Interface_4L_cr_ie call_reference;
  z_Q2971Interface_4M_er_ie endpoint_reference;
};
struct z_Q2971Interface_3X_status_enquirymsg {
  z_Q2971Interface_4L_cr_ie call_reference;
  z_Q2971Interface_4M_er_ie endpoint_reference;
};
struct z_Q2971Interface_3Y_connectmsg {
  z_Q2971Interface_4L_cr_ie call_reference;
  z_Q2971Interface_4M_er_ie endpoint_reference;
};
// Only a call reference: which trunk is concerned is not part of the message. In the indication
// form of the signal it comes with the Location that travels beside it.
struct z_Q2971Interface_3Z_restartmsg {
  z_Q2971Interface_4L_cr_ie call_reference;
};
struct z_Q2971Interface_40_restart_acknowledgemsg {
  z_Q2971Interface_4L_cr_ie call_reference;
};
struct z_Q2971Interface_41_add_partymsg {
  z_Q2971Interface_4L_cr_ie call_reference;
  z_Q2971Interface_4M_er_ie endpoint_reference;
  z_Q2971Interface_4N_cdpn_ie cdpn;
};
struct z_Q2971Interface_42_party_alertingmsg {
  z_Q2971Interface_4L_cr_ie call_reference;
  z_Q2971Interface_4M_er_ie endpoint_reference;
};
struct z_Q2971Interface_43_add_party_acknowledgemsg {
  z_Q2971Interface_4L_cr_ie call_reference;
  z_Q2971Interface_4M_er_ie endpoint_reference;
};
// Refusal, drop and drop acknowledge share the layout of release: both references and a cause. The
// positive answer, add party acknowledge, has no cause, so a conversion from it leaves the general
// message's cause without a source.
struct z_Q2971Interface_44_add_party_rejectmsg {
  z_Q2971Interface_4L_cr_ie call_reference;
  z_Q2971Interface_4M_er_ie endpoint_reference;
  z_Q2971Interface_4O_cause_ie cause;
};
struct z_Q2971Interface_45_drop_partymsg {
  z_Q2971Interface_4L_cr_ie call_reference;
  z_Q2971Interface_4M_er_ie endpoint_reference;
  z_Q2971Interface_4O_cause_ie cause;
};
struct z_Q2971Interface_46_drop_party_acknowledgemsg {
  z_Q2971Interface_4L_cr_ie call_reference;
  z_Q2971Interface_4M_er_ie endpoint_reference;
  z_Q2971Interface_4O_cause_ie cause;
};
// Identifies where a check takes place by call, party, side, message kind and trunk together. Two
// of the five have a literal for "none": nolocation for locside and notrunk for trunknr. The other
// three have none, and zero is an ordinary value for locside, sigid and trunknr, so a Location
// should be set completely before it is compared or sent.
struct z_Q2971Interface_4H_location {
  z_Q2971Interface_4L_cr_ie cr;
  z_Q2971Interface_4M_er_ie er;
  z_Q2971Interface_4D_locationside locside;
  z_Q2971Interface_4E_signaltypeid sigid;
  z_Q2971Interface_4I_trunknumber trunknr;
};
// Ties a test purpose to the place where it applies and to the values that go with it. The
// Location is embedded, not pointed to, so the entry owns its own copy and later changes to the
// original Location do not reach it.
struct z_Q2971Interface_4C_tpdbentry {
  z_Q2971Interface_4B_localtestpurpose ltp;
  z_Q2971Interface_4H_location loc;
  // The trailing underscore is needed because bool is a keyword in C++.
  SDL_Boolean bool_;
  // Both actions are present in each entry whatever its ltp is. An entry whose purpose concerns
  // neither still has to give them a value, for which the two default synonyms below are
  // available.
  z_Q2971Interface_4F_ieai_ie ieai_ie;
  z_Q2971Interface_4G_msgai_ie msgai_ie;
};

// Descriptors and operators (default, equality, make) of the sorts.
extern xSortIdStruct ySrtR_z_Q2971Interface_3N_genmsg;
extern xSortIdStruct ySrtR_z_Q2971Interface_3O_connect_acknowledgemsg;
extern xSortIdStruct ySrtR_z_Q2971Interface_3P_releasemsg;
extern xSortIdStruct ySrtR_z_Q2971Interface_3Q_release_completemsg;
extern xSortIdStruct ySrtR_z_Q2971Interface_3R_unknownmsg;
extern xSortIdStruct ySrtR_z_Q2971Interface_3S_notifymsg;
extern xSortIdStruct ySrtR_z_Q2971Interface_3T_setupmsg;
extern xSortIdStruct ySrtR_z_Q2971Interface_3U_statusmsg;
extern xSortIdStruct ySrtR_z_Q2971Interface_3V_call_proceedingmsg;
extern xSortIdStruct ySrtR_z_Q2971Interface_3W_alertingmsg;
extern xSortIdStruct ySrtR_z_Q2971Interface_3X_status_enquirymsg;
extern xSortIdStruct ySrtR_z_Q2971Interface_3Y_connectmsg;
extern xSortIdStruct ySrtR_z_Q2971Interface_3Z_restartmsg;
extern xSortIdStruct ySrtR_z_Q2971Interface_40_restart_acknowledgemsg;
extern xSortIdStruct ySrtR_z_Q2971Interface_41_add_partymsg;
extern xSortIdStruct ySrtR_z_Q2971Interface_42_party_alertingmsg;
extern xSortIdStruct ySrtR_z_Q2971Interface_43_add_party_acknowledgemsg;
extern xSortIdStruct ySrtR_z_Q2971Interface_44_add_party_rejectmsg;
extern xSortIdStruct ySrtR_z_Q2971Interface_45_drop_partymsg;
extern xSortIdStruct ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg;
// Enumerations and syntypes have descriptors as well, not only structs. In C++ they are bare
// integers, so the descriptor is what still tells a cause from a trunk number when the kernel
// handles a value by its sort.
extern xSortIdStruct ySrtR_z_Q2971Interface_47_addressdigitstype;
extern xSortIdStruct ySrtR_z_Q2971Interface_48_cause_value;
extern xSortIdStruct ySrtR_z_Q2971Interface_49_cs_ie;
extern xSortIdStruct ySrtR_z_Q2971Interface_4A_es_ie;
extern xSortIdStruct ySrtR_z_Q2971Interface_4B_localtestpurpose;
extern xSortIdStruct ySrtR_z_Q2971Interface_4C_tpdbentry;
extern xSortIdStruct ySrtR_z_Q2971Interface_4D_locationside;
extern xSortIdStruct ySrtR_z_Q2971Interface_4E_signaltypeid;
extern xSortIdStruct ySrtR_z_Q2971Interface_4F_ieai_ie;
extern xSortIdStruct ySrtR_z_Q2971Interface_4G_msgai_ie;
extern xSortIdStruct ySrtR_z_Q2971Interface_4H_location;
extern xSortIdStruct ySrtR_z_Q2971Interface_4I_trunknumber;
extern xSortIdStruct ySrtR_z_Q2971Interface_4J_checkresulttype;
extern xSortIdStruct ySrtR_z_Q2971Interface_4K_referencepointtype;
extern xSortIdStruct ySrtR_z_Q2971Interface_4L_cr_ie;
extern xSortIdStruct ySrtR_z_Q2971Interface_4M_er_ie;
extern xSortIdStruct ySrtR_z_Q2971Interface_4N_cdpn_ie;
extern xSortIdStruct ySrtR_z_Q2971Interface_4O_cause_ie;
// The macro receives only the name of the sort. The make operator is declared separately after it
// because its parameter list depends on the fields. A field added to a struct therefore has to be
// added to its make as well, and to each caller.
YSTRUCT_DECL(z_Q2971Interface_3N_genmsg)
z_Q2971Interface_3N_genmsg yMake_z_Q2971Interface_3N_genmsg(
    z_Q2971Interface_4E_signaltypeid sigid, z_Q2971Interface_4L_cr_ie call_reference,
    z_Q2971Interface_4M_er_ie endpoint_reference, z_Q2971Interface_49_cs_ie cs,
    z_Q2971Interface_4A_es_ie es, z_Q2971Interface_4N_cdpn_ie cdpn,
    z_Q2971Interface_4O_cause_ie cause, z_Q2971Interface_4O_cause_ie cause2);
// The make operators take their arguments in field order. With a single field there is nothing to
// confuse, but in the longer ones the arguments are integers of the same C++ type, and exchanging
// two of them compiles silently.
YSTRUCT_DECL(z_Q2971Interface_3O_connect_acknowledgemsg)
z_Q2971Interface_3O_connect_acknowledgemsg yMake_z_Q2971Interface_3O_connect_acknowledgemsg(
    z_Q2971Interface_4L_cr_ie call_reference);
YSTRUCT_DECL(z_Q2971Interface_3P_releasemsg)
z_Q2971Interface_3P_releasemsg yMake_z_Q2971Interface_3P_releasemsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference,
    z_Q2971Interface_4O_cause_ie cause);
YSTRUCT_DECL(z_Q2971Interface_3Q_release_completemsg)
z_Q2971Interface_3Q_release_completemsg yMake_z_Q2971Interface_3Q_release_completemsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4O_cause_ie cause);
YSTRUCT_DECL(z_Q2971Interface_3R_unknownmsg)
z_Q2971Interface_3R_unknownmsg yMake_z_Q2971Interface_3R_unknownmsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference);
YSTRUCT_DECL(z_Q2971Interface_3S_notifymsg)
z_Q2971Interface_3S_notifymsg yMake_z_Q2971Interface_3S_notifymsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference);
YSTRUCT_DECL(z_Q2971Interface_3T_setupmsg)
z_Q2971Interface_3T_setupmsg yMake_z_Q2971Interface_3T_setupmsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference,
    z_Q2971Interface_4N_cdpn_ie cdpn);
// The cause is the third argument here, whereas the general message's make takes cs third and the
// cause seventh. An argument list carried over from one to the other needs reordering.
YSTRUCT_DECL(z_Q2971Interface_3U_statusmsg)
z_Q2971Interface_3U_statusmsg yMake_z_Q2971Interface_3U_statusmsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference,
    z_Q2971Interface_4O_cause_ie cause, z_Q2971Interface_49_cs_ie cs, z_Q2971Interface_4A_es_ie es);
YSTRUCT_DECL(z_Q2971Interface_3V_call_proceedingmsg)
z_Q2971Interface_3V_call_proceedingmsg yMake_z_Q2971Interface_3V_call_proceedingmsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference);
YSTRUCT_DECL(z_Q2971Interface_3W_alertingmsg)
z_Q2971Interface_3W_alertingmsg yMake_z_Q2971Interface_3W_alertingmsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference);
YSTRUCT_DECL(z_Q2971Interface_3X_status_enquirymsg)
z_Q2971Interface_3X_status_enquirymsg yMake_z_Q2971Interface_3X_status_enquirymsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference);
YSTRUCT_DECL(z_Q2971Interface_3Y_connectmsg)
z_Q2971Interface_3Y_connectmsg yMake_z_Q2971Interface_3Y_connectmsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference);
YSTRUCT_DECL(z_Q2971Interface_3Z_restartmsg)
z_Q2971Interface_3Z_restartmsg yMake_z_Q2971Interface_3Z_restartmsg(
    z_Q2971Interface_4L_cr_ie call_reference);
YSTRUCT_DECL(z_Q2971Interface_40_restart_acknowledgemsg)
z_Q2971Interface_40_restart_acknowledgemsg yMake_z_Q2971Interface_40_restart_acknowledgemsg(
    z_Q2971Interface_4L_cr_ie call_reference);
YSTRUCT_DECL(z_Q2971Interface_41_add_partymsg)
z_Q2971Interface_41_add_partymsg yMake_z_Q2971Interface_41_add_partymsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference,
    z_Q2971Interface_4N_cdpn_ie cdpn);
YSTRUCT_DECL(z_Q2971Interface_42_party_alertingmsg)
z_Q2971Interface_42_party_alertingmsg yMake_z_Q2971Interface_42_party_alertingmsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference);
YSTRUCT_DECL(z_Q2971Interface_43_add_party_acknowledgemsg)
z_Q2971Interface_43_add_party_acknowledgemsg yMake_z_Q2971Interface_43_add_party_acknowledgemsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference);
YSTRUCT_DECL(z_Q2971Interface_44_add_party_rejectmsg)
z_Q2971Interface_44_add_party_rejectmsg yMake_z_Q2971Interface_44_add_party_rejectmsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference,
    z_Q2971Interface_4O_cause_ie cause);
YSTRUCT_DECL(z_Q2971Interface_45_drop_partymsg)
z_Q2971Interface_45_drop_partymsg yMake_z_Q2971Interface_45_drop_partymsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference,
    z_Q2971Interface_4O_cause_ie cause);
YSTRUCT_DECL(z_Q2971Interface_46_drop_party_acknowledgemsg)
z_Q2971Interface_46_drop_party_acknowledgemsg yMake_z_Q2971Interface_46_drop_party_acknowledgemsg(
    z_Q2971Interface_4L_cr_ie call_reference, z_Q2971Interface_4M_er_ie endpoint_reference,
    z_Q2971Interface_4O_cause_ie cause);
// The call reference comes first here, as in the specific messages, while the general message's
// make starts with sigid. In this one sigid is the fourth argument, after locside.
YSTRUCT_DECL(z_Q2971Interface_4H_location)
z_Q2971Interface_4H_location yMake_z_Q2971Interface_4H_location(
    z_Q2971Interface_4L_cr_ie cr, z_Q2971Interface_4M_er_ie er,
    z_Q2971Interface_4D_locationside locside, z_Q2971Interface_4E_signaltypeid sigid,
    z_Q2971Interface_4I_trunknumber trunknr);
// The second argument is a complete Location, so one has to be built first, usually by the make
// just above, and is then copied into the entry.
YSTRUCT_DECL(z_Q2971Interface_4C_tpdbentry)
z_Q2971Interface_4C_tpdbentry yMake_z_Q2971Interface_4C_tpdbentry(
    z_Q2971Interface_4B_localtestpurpose ltp, z_Q2971Interface_4H_location loc, SDL_Boolean bool_,
    z_Q2971Interface_4F_ieai_ie ieai_ie, z_Q2971Interface_4G_msgai_ie msgai_ie);

// The synonyms ieai_ie_default and msgai_ie_default.
extern z_Q2971Interface_4F_ieai_ie z_Q2971Interface_4R_ieai_ie_default;
// Both synonyms are variables and not compile-time constants, so they cannot be used as case
// labels or array bounds. Their values have to be read at run time.
extern z_Q2971Interface_4G_msgai_ie z_Q2971Interface_4S_msgai_ie_default;

// ---------------------------------------------------------------------------
// Signals, in the order of declaration.

extern xSignalIdStruct ySigR_z_Q2971Interface_12_aal_establish_ind;
// Signals without parameters have a descriptor but no record typedef, because there is no payload
// to describe. The four aal signals here are of this kind.
extern xSignalIdStruct ySigR_z_Q2971Interface_13_aal_establish_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_14_aal_establish_cnf;
extern xSignalIdStruct ySigR_z_Q2971Interface_15_aal_release_ind;
// The record type fixes what a signal carries, and the descriptor says which signal it is. Both
// are needed: several signals share one payload, and their typedefs then name the very same C++
// type.
typedef xSignalRecord<z_Q2971Interface_3T_setupmsg> yPDef_z_Q2971Interface_16_setup;
extern xSignalIdStruct ySigR_z_Q2971Interface_16_setup;
typedef xSignalRecord<z_Q2971Interface_3V_call_proceedingmsg>
    yPDef_z_Q2971Interface_17_call_proceeding;
extern xSignalIdStruct ySigR_z_Q2971Interface_17_call_proceeding;
typedef xSignalRecord<z_Q2971Interface_3W_alertingmsg> yPDef_z_Q2971Interface_18_alerting;
extern xSignalIdStruct ySigR_z_Q2971Interface_18_alerting;
// The signal is spelled connec, without the final t, while its request and indication forms
// further down are spelled connect. A search for the full word misses this one.
typedef xSignalRecord<z_Q2971Interface_3Y_connectmsg> yPDef_z_Q2971Interface_19_connec;
extern xSignalIdStruct ySigR_z_Q2971Interface_19_connec;
typedef xSignalRecord<z_Q2971Interface_3O_connect_acknowledgemsg>
    yPDef_z_Q2971Interface_1A_connect_acknowledge;
extern xSignalIdStruct ySigR_z_Q2971Interface_1A_connect_acknowledge;
typedef xSignalRecord<z_Q2971Interface_3P_releasemsg> yPDef_z_Q2971Interface_1B_release;
extern xSignalIdStruct ySigR_z_Q2971Interface_1B_release;
typedef xSignalRecord<z_Q2971Interface_3Q_release_completemsg>
    yPDef_z_Q2971Interface_1C_release_complete;
extern xSignalIdStruct ySigR_z_Q2971Interface_1C_release_complete;
typedef xSignalRecord<z_Q2971Interface_3X_status_enquirymsg>
    yPDef_z_Q2971Interface_1D_status_enquiry;
extern xSignalIdStruct ySigR_z_Q2971Interface_1D_status_enquiry;
typedef xSignalRecord<z_Q2971Interface_3U_statusmsg> yPDef_z_Q2971Interface_1E_status;
extern xSignalIdStruct ySigR_z_Q2971Interface_1E_status;
typedef xSignalRecord<z_Q2971Interface_3Z_restartmsg> yPDef_z_Q2971Interface_1F_restart;
extern xSignalIdStruct ySigR_z_Q2971Interface_1F_restart;
typedef xSignalRecord<z_Q2971Interface_40_restart_acknowledgemsg>
    yPDef_z_Q2971Interface_1G_restart_acknowledge;
extern xSignalIdStruct ySigR_z_Q2971Interface_1G_restart_acknowledge;
// Unknown exists only in this plain form. The other 18 messages also have a request and an
// indication signal, so a table that pairs the three forms must leave a gap here.
typedef xSignalRecord<z_Q2971Interface_3R_unknownmsg> yPDef_z_Q2971Interface_1H_unknown;
extern xSignalIdStruct ySigR_z_Q2971Interface_1H_unknown;
typedef xSignalRecord<z_Q2971Interface_41_add_partymsg> yPDef_z_Q2971Interface_1I_add_party;
extern xSignalIdStruct ySigR_z_Q2971Interface_1I_add_party;
typedef xSignalRecord<z_Q2971Interface_44_add_party_rejectmsg>
    yPDef_z_Q2971Interface_1J_add_party_reject;
extern xSignalIdStruct ySigR_z_Q2971Interface_1J_add_party_reject;
typedef xSignalRecord<z_Q2971Interface_43_add_party_acknowledgemsg>
    yPDef_z_Q2971Interface_1K_add_party_acknowledge;
extern xSignalIdStruct ySigR_z_Q2971Interface_1K_add_party_acknowledge;
typedef xSignalRecord<z_Q2971Interface_42_party_alertingmsg>
    yPDef_z_Q2971Interface_1L_party_alerting;
extern xSignalIdStruct ySigR_z_Q2971Interface_1L_party_alerting;
typedef xSignalRecord<z_Q2971Interface_45_drop_partymsg> yPDef_z_Q2971Interface_1M_drop_party;
extern xSignalIdStruct ySigR_z_Q2971Interface_1M_drop_party;
typedef xSignalRecord<z_Q2971Interface_46_drop_party_acknowledgemsg>
    yPDef_z_Q2971Interface_1N_drop_party_acknowledge;
extern xSignalIdStruct ySigR_z_Q2971Interface_1N_drop_party_acknowledge;
typedef xSignalRecord<z_Q2971Interface_3S_notifymsg> yPDef_z_Q2971Interface_1O_notify;
extern xSignalIdStruct ySigR_z_Q2971Interface_1O_notify;
// The request signals start here and carry the same struct as the plain ones. As a result
// yPDef_z_Q2971Interface_1P_setup_req and yPDef_z_Q2971Interface_16_setup are one C++ type. A
// receiver has to tell them apart by the signal's descriptor, not by the type of the record.
typedef xSignalRecord<z_Q2971Interface_3T_setupmsg> yPDef_z_Q2971Interface_1P_setup_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_1P_setup_req;
typedef xSignalRecord<z_Q2971Interface_3V_call_proceedingmsg>
    yPDef_z_Q2971Interface_1Q_call_proceeding_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_1Q_call_proceeding_req;
typedef xSignalRecord<z_Q2971Interface_3W_alertingmsg> yPDef_z_Q2971Interface_1R_alerting_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_1R_alerting_req;
typedef xSignalRecord<z_Q2971Interface_3Y_connectmsg> yPDef_z_Q2971Interface_1S_connect_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_1S_connect_req;
typedef xSignalRecord<z_Q2971Interface_3O_connect_acknowledgemsg>
    yPDef_z_Q2971Interface_1T_connect_acknowledge_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_1T_connect_acknowledge_req;
typedef xSignalRecord<z_Q2971Interface_3P_releasemsg> yPDef_z_Q2971Interface_1U_release_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_1U_release_req;
typedef xSignalRecord<z_Q2971Interface_3Q_release_completemsg>
    yPDef_z_Q2971Interface_1V_release_complete_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_1V_release_complete_req;
typedef xSignalRecord<z_Q2971Interface_3X_status_enquirymsg>
    yPDef_z_Q2971Interface_1W_status_enquiry_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_1W_status_enquiry_req;
typedef xSignalRecord<z_Q2971Interface_3U_statusmsg> yPDef_z_Q2971Interface_1X_status_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_1X_status_req;
typedef xSignalRecord<z_Q2971Interface_3Z_restartmsg> yPDef_z_Q2971Interface_1Y_restart_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_1Y_restart_req;
typedef xSignalRecord<z_Q2971Interface_40_restart_acknowledgemsg>
    yPDef_z_Q2971Interface_1Z_restart_acknowledge_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_1Z_restart_acknowledge_req;
typedef xSignalRecord<z_Q2971Interface_41_add_partymsg> yPDef_z_Q2971Interface_20_add_party_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_20_add_party_req;
typedef xSignalRecord<z_Q2971Interface_44_add_party_rejectmsg>
    yPDef_z_Q2971Interface_21_add_party_reject_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_21_add_party_reject_req;
typedef xSignalRecord<z_Q2971Interface_43_add_party_acknowledgemsg>
    yPDef_z_Q2971Interface_22_add_party_acknowledge_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_22_add_party_acknowledge_req;
typedef xSignalRecord<z_Q2971Interface_42_party_alertingmsg>
    yPDef_z_Q2971Interface_23_party_alerting_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_23_party_alerting_req;
typedef xSignalRecord<z_Q2971Interface_45_drop_partymsg> yPDef_z_Q2971Interface_24_drop_party_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_24_drop_party_req;
typedef xSignalRecord<z_Q2971Interface_46_drop_party_acknowledgemsg>
    yPDef_z_Q2971Interface_25_drop_party_acknowledge_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_25_drop_party_acknowledge_req;
typedef xSignalRecord<z_Q2971Interface_3S_notifymsg> yPDef_z_Q2971Interface_26_notify_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_26_notify_req;
// From here on the indications carry a Location as second parameter, after the message. This makes
// their records different types from the plain and request forms, so a record cannot be reused by
// changing only its descriptor. The Location has its own call and endpoint reference, and nothing
// in the types keeps them equal to those of the message; the sender has to fill both consistently.
typedef xSignalRecord<z_Q2971Interface_3T_setupmsg, z_Q2971Interface_4H_location>
    yPDef_z_Q2971Interface_27_setup_ind;
extern xSignalIdStruct ySigR_z_Q2971Interface_27_setup_ind;
typedef xSignalRecord<z_Q2971Interface_3V_call_proceedingmsg, z_Q2971Interface_4H_location>
    yPDef_z_Q2971Interface_28_call_proceeding_ind;
extern xSignalIdStruct ySigR_z_Q2971Interface_28_call_proceeding_ind;
typedef xSignalRecord<z_Q2971Interface_3W_alertingmsg, z_Q2971Interface_4H_location>
    yPDef_z_Q2971Interface_29_alerting_ind;
extern xSignalIdStruct ySigR_z_Q2971Interface_29_alerting_ind;
typedef xSignalRecord<z_Q2971Interface_3Y_connectmsg, z_Q2971Interface_4H_location>
    yPDef_z_Q2971Interface_2A_connect_ind;
extern xSignalIdStruct ySigR_z_Q2971Interface_2A_connect_ind;
// The message has no endpoint reference, but the Location beside it does have an er field. It
// still needs a definite value here, although the message offers none to copy.
typedef xSignalRecord<z_Q2971Interface_3O_connect_acknowledgemsg, z_Q2971Interface_4H_location>
    yPDef_z_Q2971Interface_2B_connect_acknowledge_ind;
extern xSignalIdStruct ySigR_z_Q2971Interface_2B_connect_acknowledge_ind;
typedef xSignalRecord<z_Q2971Interface_3P_releasemsg, z_Q2971Interface_4H_location>
    yPDef_z_Q2971Interface_2C_release_ind;
extern xSignalIdStruct ySigR_z_Q2971Interface_2C_release_ind;
typedef xSignalRecord<z_Q2971Interface_3Q_release_completemsg, z_Q2971Interface_4H_location>
    yPDef_z_Q2971Interface_2D_release_complete_ind;
extern xSignalIdStruct ySigR_z_Q2971Interface_2D_release_complete_ind;
typedef xSignalRecord<z_Q2971Interface_3X_status_enquirymsg, z_Q2971Interface_4H_location>
    yPDef_z_Q2971Interface_2E_status_enquiry_ind;
extern xSignalIdStruct ySigR_z_Q2971Interface_2E_status_enquiry_ind;
typedef xSignalRecord<z_Q2971Interface_3U_statusmsg, z_Q2971Interface_4H_location>
    yPDef_z_Q2971Interface_2F_status_ind;
extern xSignalIdStruct ySigR_z_Q2971Interface_2F_status_ind;
typedef xSignalRecord<z_Q2971Interface_3Z_restartmsg, z_Q2971Interface_4H_location>
    yPDef_z_Q2971Interface_2G_restart_ind;
extern xSignalIdStruct ySigR_z_Q2971Interface_2G_restart_ind;
typedef xSignalRecord<z_Q2971Interface_40_restart_acknowledgemsg, z_Q2971Interface_4H_location>
    yPDef_z_Q2971Interface_2H_restart_acknowledge_ind;
extern xSignalIdStruct ySigR_z_Q2971Interface_2H_restart_acknowledge_ind;
typedef xSignalRecord<z_Q2971Interface_41_add_partymsg, z_Q2971Interface_4H_location>
    yPDef_z_Q2971Interface_2I_add_party_ind;
extern xSignalIdStruct ySigR_z_Q2971Interface_2I_add_party_ind;
typedef xSignalRecord<z_Q2971Interface_44_add_party_rejectmsg, z_Q2971Interface_4H_location>
    yPDef_z_Q2971Interface_2J_add_party_reject_ind;
extern xSignalIdStruct ySigR_z_Q2971Interface_2J_add_party_reject_ind;
typedef xSignalRecord<z_Q2971Interface_43_add_party_acknowledgemsg, z_Q2971Interface_4H_location>
    yPDef_z_Q2971Interface_2K_add_party_acknowledge_ind;
extern xSignalIdStruct ySigR_z_Q2971Interface_2K_add_party_acknowledge_ind;
typedef xSignalRecord<z_Q2971Interface_42_party_alertingmsg, z_Q2971Interface_4H_location>
    yPDef_z_Q2971Interface_2L_party_alerting_ind;
extern xSignalIdStruct ySigR_z_Q2971Interface_2L_party_alerting_ind;
typedef xSignalRecord<z_Q2971Interface_45_drop_partymsg, z_Q2971Interface_4H_location>
    yPDef_z_Q2971Interface_2M_drop_party_ind;
extern xSignalIdStruct ySigR_z_Q2971Interface_2M_drop_party_ind;
typedef xSignalRecord<z_Q2971Interface_46_drop_party_acknowledgemsg, z_Q2971Interface_4H_location>
    yPDef_z_Q2971Interface_2N_drop_party_acknowledge_ind;
extern xSignalIdStruct ySigR_z_Q2971Interface_2N_drop_party_acknowledge_ind;
typedef xSignalRecord<z_Q2971Interface_3S_notifymsg, z_Q2971Interface_4H_location>
    yPDef_z_Q2971Interface_2O_notify_ind;
extern xSignalIdStruct ySigR_z_Q2971Interface_2O_notify_ind;
// Here the trunk number comes first and the reference point second. Both are integers, so
// exchanging them compiles: trunkb with tb_ref_point is (1, 0), and reversed it would read as
// trunka with sb_ref_point.
typedef xSignalRecord<z_Q2971Interface_4I_trunknumber, z_Q2971Interface_4K_referencepointtype>
    yPDef_z_Q2971Interface_2P_init_trunk_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_2P_init_trunk_req;
// Same two values as in the request, followed by a process identity. Adding it at the end keeps
// the first two positions the same in both records.
typedef xSignalRecord<z_Q2971Interface_4I_trunknumber, z_Q2971Interface_4K_referencepointtype,
                      SDL_PId>
    yPDef_z_Q2971Interface_2Q_init_trunk_ind;
extern xSignalIdStruct ySigR_z_Q2971Interface_2Q_init_trunk_ind;
// The response and the confirmation have no parameters, so they do not say which trunk they belong
// to. A receiver that handles several trunks has to know it from the sender or from its own state.
extern xSignalIdStruct ySigR_z_Q2971Interface_2R_init_trunk_rsp;
extern xSignalIdStruct ySigR_z_Q2971Interface_2S_init_trunk_cnf;
// Carries the trunk alone. The record has the same C++ type as that of netapp_restart_req further
// down, so the descriptor has to decide between them.
typedef xSignalRecord<z_Q2971Interface_4I_trunknumber>
    yPDef_z_Q2971Interface_2T_trunk_understands_no_ptmp;
extern xSignalIdStruct ySigR_z_Q2971Interface_2T_trunk_understands_no_ptmp;
extern xSignalIdStruct ySigR_z_Q2971Interface_2U_reset_calls;
// The whole entry travels by value, including its Location, so the sender may reuse or change its
// own copy afterwards. The clear signal that follows has no parameter and therefore cannot name a
// single entry to remove.
typedef xSignalRecord<z_Q2971Interface_4C_tpdbentry> yPDef_z_Q2971Interface_2V_tpm_add_tp;
extern xSignalIdStruct ySigR_z_Q2971Interface_2V_tpm_add_tp;
extern xSignalIdStruct ySigR_z_Q2971Interface_2W_tpm_clear;
// The request names the call reference, and the confirmation returns only a process identity. With
// several requests outstanding the confirmation alone does not show which call it answers, so the
// requester has to keep track of that itself.
typedef xSignalRecord<z_Q2971Interface_4L_cr_ie> yPDef_z_Q2971Interface_2X_create_apocc_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_2X_create_apocc_req;
typedef xSignalRecord<SDL_PId> yPDef_z_Q2971Interface_2Y_create_apocc_cnf;
extern xSignalIdStruct ySigR_z_Q2971Interface_2Y_create_apocc_cnf;
// Same pattern as the pair before it, and the same record types: the two requests differ only in
// their descriptors, as do the two confirmations.
typedef xSignalRecord<z_Q2971Interface_4L_cr_ie> yPDef_z_Q2971Interface_2Z_create_icc_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_2Z_create_icc_req;
typedef xSignalRecord<SDL_PId> yPDef_z_Q2971Interface_30_create_icc_cnf;
extern xSignalIdStruct ySigR_z_Q2971Interface_30_create_icc_cnf;
// Deleting this kind takes a trunk besides the call reference, while the delete_occ_req that
// follows takes the call reference alone. The two records are therefore different types and cannot
// be filled by common code without distinguishing the cases.
typedef xSignalRecord<z_Q2971Interface_4L_cr_ie, z_Q2971Interface_4I_trunknumber>
    yPDef_z_Q2971Interface_31_delete_icc_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_31_delete_icc_req;
typedef xSignalRecord<z_Q2971Interface_4L_cr_ie> yPDef_z_Q2971Interface_32_delete_occ_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_32_delete_occ_req;
// Creation and deletion of a restart process take no parameters, unlike the call control requests,
// which give a call reference. Only the confirmation carries something: the process identity.
extern xSignalIdStruct ySigR_z_Q2971Interface_33_create_restart_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_34_delete_restart_req;
typedef xSignalRecord<SDL_PId> yPDef_z_Q2971Interface_35_create_restart_cnf;
extern xSignalIdStruct ySigR_z_Q2971Interface_35_create_restart_cnf;
// The address comes first and the trunk second, for example party2 for trunkb as (2, 1). Both are
// integers, so the reversed pair would compile and mean party1 for trunkc.
typedef xSignalRecord<z_Q2971Interface_4N_cdpn_ie, z_Q2971Interface_4I_trunknumber>
    yPDef_z_Q2971Interface_36_add_party_to_trunk;
extern xSignalIdStruct ySigR_z_Q2971Interface_36_add_party_to_trunk;
// The restart request names one trunk. The reset that follows has no parameter and so cannot be
// limited to a trunk or a call.
typedef xSignalRecord<z_Q2971Interface_4I_trunknumber> yPDef_z_Q2971Interface_37_netapp_restart_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_37_netapp_restart_req;
extern xSignalIdStruct ySigR_z_Q2971Interface_38_netapp_reset_calls;

// ---------------------------------------------------------------------------
// The converters between each message sort and GENmsg. A frame holds the
// parameter, the address of the caller's result and the local variable in
// which the result is built.

struct yVDef_z_Q2971Interface_00_add2gen {
  // Head comes first in each of these frames. In a standard-layout struct the first member has the
  // address of the struct itself, so a pointer to the frame and a pointer to its Head can be
  // converted into each other. A member placed before it would break that.
  xPrdStruct Head;
  // The parameter is held by value, so work on it inside the procedure does not touch the caller's
  // message.
  z_Q2971Interface_41_add_partymsg add;
  // Points at storage of the caller, which must stay valid until the procedure has delivered its
  // result. Building the result in the separate local means the caller's variable is not seen half
  // filled.
  z_Q2971Interface_3N_genmsg *Result;
  z_Q2971Interface_3N_genmsg gen;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_00_add2gen;
// The reverse direction has the same layout with the sorts exchanged. Add party has room for the
// two references and the address; sigid, cs, es and both causes of gen have no place in it.
struct yVDef_z_Q2971Interface_01_gen2add {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  z_Q2971Interface_41_add_partymsg *Result;
  z_Q2971Interface_41_add_partymsg add;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_01_gen2add;
// The target has the same fields as the one of gen2add but is another sort. The converter is
// chosen by the caller, and gen has its own sigid, so the two have to be matched: the frame's
// types do not prevent converting a general message of another kind.
struct yVDef_z_Q2971Interface_02_gen2setup {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  z_Q2971Interface_3T_setupmsg *Result;
  z_Q2971Interface_3T_setupmsg SETUP;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_02_gen2setup;
// Three of gen's eight fields have a source in the parameter. The others, sigid among them, have
// to come from somewhere other than the message.
struct yVDef_z_Q2971Interface_03_setup2gen {
  xPrdStruct Head;
  z_Q2971Interface_3T_setupmsg SETUP;
  z_Q2971Interface_3N_genmsg *Result;
  z_Q2971Interface_3N_genmsg gen;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_03_setup2gen;
// The release has one cause, whereas gen has cause and cause2. At most one of them can survive
// this step.
struct yVDef_z_Q2971Interface_04_gen2rel {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  z_Q2971Interface_3P_releasemsg *Result;
  z_Q2971Interface_3P_releasemsg RELEASE;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_04_gen2rel;
struct yVDef_z_Q2971Interface_05_rel2gen {
  xPrdStruct Head;
  z_Q2971Interface_3P_releasemsg RELEASE;
  z_Q2971Interface_3N_genmsg *Result;
  z_Q2971Interface_3N_genmsg gen;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_05_rel2gen;
// The local variable is called RELEASE here too, but its sort is release complete, without an
// endpoint reference. Go by the type when copying code from gen2rel, because an assignment to that
// field would not compile.
struct yVDef_z_Q2971Interface_06_gen2relc {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  z_Q2971Interface_3Q_release_completemsg *Result;
  z_Q2971Interface_3Q_release_completemsg RELEASE;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_06_gen2relc;
struct yVDef_z_Q2971Interface_07_relc2gen {
  xPrdStruct Head;
  z_Q2971Interface_3Q_release_completemsg relcvar;
  z_Q2971Interface_3N_genmsg *Result;
  z_Q2971Interface_3N_genmsg gen;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_07_relc2gen;
// The target has room for five of the eight fields of gen, more than any other message. Only
// sigid, cdpn and cause2 are left behind.
struct yVDef_z_Q2971Interface_08_gen2status {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  z_Q2971Interface_3U_statusmsg *Result;
  z_Q2971Interface_3U_statusmsg STATUS;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_08_gen2status;
// This is the only converter to gen whose parameter can supply cs and es. For other messages these
// fields have no source.
struct yVDef_z_Q2971Interface_09_status2gen {
  xPrdStruct Head;
  z_Q2971Interface_3U_statusmsg STATUS;
  z_Q2971Interface_3N_genmsg *Result;
  z_Q2971Interface_3N_genmsg gen;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_09_status2gen;
struct yVDef_z_Q2971Interface_0A_addack2gen {
  xPrdStruct Head;
  z_Q2971Interface_43_add_party_acknowledgemsg addack;
  z_Q2971Interface_3N_genmsg *Result;
  z_Q2971Interface_3N_genmsg gen;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0A_addack2gen;
struct yVDef_z_Q2971Interface_0B_gen2addack {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  z_Q2971Interface_43_add_party_acknowledgemsg *Result;
  z_Q2971Interface_43_add_party_acknowledgemsg addack;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0B_gen2addack;
// The layout of the target matches release and add party reject, but the sort is its own, so the
// local and the result pointer must both be of the drop party sort.
struct yVDef_z_Q2971Interface_0C_gen2drop {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  z_Q2971Interface_45_drop_partymsg *Result;
  z_Q2971Interface_45_drop_partymsg drop;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0C_gen2drop;
struct yVDef_z_Q2971Interface_0D_drop2gen {
  xPrdStruct Head;
  z_Q2971Interface_45_drop_partymsg drop;
  z_Q2971Interface_3N_genmsg *Result;
  z_Q2971Interface_3N_genmsg gen;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0D_drop2gen;
struct yVDef_z_Q2971Interface_0E_gen2proc {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  z_Q2971Interface_3V_call_proceedingmsg *Result;
  z_Q2971Interface_3V_call_proceedingmsg proc;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0E_gen2proc;
// Nothing beyond the two references passes through. Converting a general message to a status
// enquiry and back therefore loses the cause, the address, cs and es.
struct yVDef_z_Q2971Interface_0F_gen2statusenq {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  z_Q2971Interface_3X_status_enquirymsg *Result;
  z_Q2971Interface_3X_status_enquirymsg se;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0F_gen2statusenq;
struct yVDef_z_Q2971Interface_0G_gen2alert {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  z_Q2971Interface_3W_alertingmsg *Result;
  z_Q2971Interface_3W_alertingmsg alert;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0G_gen2alert;
struct yVDef_z_Q2971Interface_0H_alert2gen {
  xPrdStruct Head;
  z_Q2971Interface_3W_alertingmsg alert;
  z_Q2971Interface_3N_genmsg *Result;
  z_Q2971Interface_3N_genmsg gen;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0H_alert2gen;
struct yVDef_z_Q2971Interface_0I_proc2gen {
  xPrdStruct Head;
  z_Q2971Interface_3V_call_proceedingmsg proc;
  z_Q2971Interface_3N_genmsg *Result;
  z_Q2971Interface_3N_genmsg gen;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0I_proc2gen;
struct yVDef_z_Q2971Interface_0J_statusenq2gen {
  xPrdStruct Head;
  z_Q2971Interface_3X_status_enquirymsg se;
  z_Q2971Interface_3N_genmsg *Result;
  z_Q2971Interface_3N_genmsg gen;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0J_statusenq2gen;
struct yVDef_z_Q2971Interface_0K_gen2con {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  z_Q2971Interface_3Y_connectmsg *Result;
  z_Q2971Interface_3Y_connectmsg con;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0K_gen2con;
struct yVDef_z_Q2971Interface_0L_con2gen {
  xPrdStruct Head;
  z_Q2971Interface_3Y_connectmsg con;
  z_Q2971Interface_3N_genmsg *Result;
  z_Q2971Interface_3N_genmsg gen;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0L_con2gen;
struct yVDef_z_Q2971Interface_0M_addrej2gen {
  xPrdStruct Head;
  z_Q2971Interface_44_add_party_rejectmsg addrej;
  z_Q2971Interface_3N_genmsg *Result;
  z_Q2971Interface_3N_genmsg gen;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0M_addrej2gen;
// The cause is kept here, in contrast to gen2addack, whose target has no field for it. A cause
// present in gen is lost if the positive answer is chosen.
struct yVDef_z_Q2971Interface_0N_gen2addrej {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  z_Q2971Interface_44_add_party_rejectmsg *Result;
  z_Q2971Interface_44_add_party_rejectmsg addrej;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0N_gen2addrej;
// The parameter is named drop as in drop2gen, but it is of the acknowledge sort. Both have the
// same fields, so only the type and the sigid show which message is meant.
struct yVDef_z_Q2971Interface_0O_dropack2gen {
  xPrdStruct Head;
  z_Q2971Interface_46_drop_party_acknowledgemsg drop;
  z_Q2971Interface_3N_genmsg *Result;
  z_Q2971Interface_3N_genmsg gen;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0O_dropack2gen;
struct yVDef_z_Q2971Interface_0P_gen2dropack {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  z_Q2971Interface_46_drop_party_acknowledgemsg *Result;
  z_Q2971Interface_46_drop_party_acknowledgemsg drop;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0P_gen2dropack;
// The local is named alert, as in gen2alert, while its sort is party alerting. The two frames look
// alike and differ only in the type of the result and of the local.
struct yVDef_z_Q2971Interface_0Q_gen2palert {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  z_Q2971Interface_42_party_alertingmsg *Result;
  z_Q2971Interface_42_party_alertingmsg alert;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0Q_gen2palert;
// The endpoint reference of gen has no place in the target. After a conversion to this sort and
// back, the party it named can no longer be recovered from the message.
struct yVDef_z_Q2971Interface_0R_gen2conack {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  z_Q2971Interface_3O_connect_acknowledgemsg *Result;
  z_Q2971Interface_3O_connect_acknowledgemsg ca;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0R_gen2conack;
struct yVDef_z_Q2971Interface_0S_conack2gen {
  xPrdStruct Head;
  z_Q2971Interface_3O_connect_acknowledgemsg ca;
  z_Q2971Interface_3N_genmsg *Result;
  z_Q2971Interface_3N_genmsg gen;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0S_conack2gen;
// Only the call reference passes. The trunk is not part of gen either, so a caller that needs it
// must carry it alongside, for instance in a Location.
struct yVDef_z_Q2971Interface_0T_gen2rest {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  z_Q2971Interface_3Z_restartmsg *Result;
  z_Q2971Interface_3Z_restartmsg rest;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0T_gen2rest;
struct yVDef_z_Q2971Interface_0U_rest2gen {
  xPrdStruct Head;
  z_Q2971Interface_3Z_restartmsg rest;
  z_Q2971Interface_3N_genmsg *Result;
  z_Q2971Interface_3N_genmsg gen;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0U_rest2gen;
// The local is called rest in this frame as well, but it is a restart acknowledge. Its single
// field is the same, so a mix-up with gen2rest shows in the types and not in the values.
struct yVDef_z_Q2971Interface_0V_gen2restack {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  z_Q2971Interface_40_restart_acknowledgemsg *Result;
  z_Q2971Interface_40_restart_acknowledgemsg rest;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0V_gen2restack;
struct yVDef_z_Q2971Interface_0W_restack2gen {
  xPrdStruct Head;
  z_Q2971Interface_40_restart_acknowledgemsg rest;
  z_Q2971Interface_3N_genmsg *Result;
  z_Q2971Interface_3N_genmsg gen;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0W_restack2gen;
struct yVDef_z_Q2971Interface_0X_palert2gen {
  xPrdStruct Head;
  z_Q2971Interface_42_party_alertingmsg alert;
  z_Q2971Interface_3N_genmsg *Result;
  z_Q2971Interface_3N_genmsg gen;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0X_palert2gen;
// What remains is the pair of references. Going through this sort discards the original kind of
// the message, since gen's sigid is not carried over.
struct yVDef_z_Q2971Interface_0Y_gen2unknown {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  z_Q2971Interface_3R_unknownmsg *Result;
  z_Q2971Interface_3R_unknownmsg UNKNOWN;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0Y_gen2unknown;
struct yVDef_z_Q2971Interface_0Z_unknown2gen {
  xPrdStruct Head;
  z_Q2971Interface_3R_unknownmsg UNKNOWN;
  z_Q2971Interface_3N_genmsg *Result;
  z_Q2971Interface_3N_genmsg gen;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_0Z_unknown2gen;
struct yVDef_z_Q2971Interface_10_gen2notf {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  z_Q2971Interface_3S_notifymsg *Result;
  z_Q2971Interface_3S_notifymsg notfvar;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_10_gen2notf;
// The last of 38 converter frames, two for each of the 19 messages. A new message needs its
// struct, descriptor and make, a SignalTypeId literal, its signals and a pair of frames like these
// to fit in with the rest.
struct yVDef_z_Q2971Interface_11_notf2gen {
  xPrdStruct Head;
  z_Q2971Interface_3S_notifymsg notfvar;
  z_Q2971Interface_3N_genmsg *Result;
  z_Q2971Interface_3N_genmsg gen;
};
extern xPrdIdStruct yPrdR_z_Q2971Interface_11_notf2gen;

// Registers the package once; a second call does nothing.
void yInit_q2971interface();
