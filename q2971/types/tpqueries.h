// The 36 test-purpose queries of block type Q2971Types_BT: remote procedures
// that the protocol processes call to learn whether a test purpose is
// switched on for the Location of a check, and that TPManager_PT exports.
// Each has a call signal pCALL_<query> (the Location, then the result's
// slot) and a reply signal pREPLY_<query> (the result).
//
// What others use:
//   - a call: xOutput(xRemoteCall<yPDef_pCALL_z_Q2971Types_006_message_too_short>(VarP,
//     yRPCR_z_Q2971Types_006_message_too_short, ySigR_pCALL_...)) with the
//     Location in Param1, then XRPC_WAIT on the reply, whose Param1 is the
//     answer;
//   - the exporter: xInsertExportedPrd of each query for the set that
//     serves them (the system's TPManager);
//   - the two tables below, which every list of the queries is made from.
#pragma once

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"

// The queries in the order of their declaration in Q2971Types_BT: the
// remote procedure's scope id, its name in lower case and as declared, and
// the sort of its result.
// clang-format off
#define YTP_REMOTES(X) \
  X(002, mandatory_ie_content_error, Mandatory_IE_Content_Error, xSrtR_SDL_Boolean) \
  X(003, ie_action_indicator, IE_Action_Indicator, ySrtR_z_Q2971Interface_4F_ieai_ie) \
  X(004, ie_instruction_field_significant, IE_Instruction_Field_Significant, xSrtR_SDL_Boolean) \
  X(005, protocol_discriminator_error, Protocol_Discriminator_Error, xSrtR_SDL_Boolean) \
  X(006, message_too_short, Message_Too_Short, xSrtR_SDL_Boolean) \
  X(007, invalid_call_reference_format, Invalid_Call_Reference_Format, xSrtR_SDL_Boolean) \
  X(008, call_reference_flag_1, Call_Reference_Flag_1, xSrtR_SDL_Boolean) \
  X(009, call_reference_flag_0, Call_Reference_Flag_0, xSrtR_SDL_Boolean) \
  X(00A, is_dummy_call_reference, Is_Dummy_Call_Reference, xSrtR_SDL_Boolean) \
  X(00B, start_timer_t301_in_protocol, Start_Timer_T301_In_Protocol, xSrtR_SDL_Boolean) \
  X(00C, unrecognized_ie_present, Unrecognized_IE_Present, xSrtR_SDL_Boolean) \
  X(00D, impl_return_status_on_optional_error, Impl_Return_Status_On_Optional_Error, xSrtR_SDL_Boolean) \
  X(00E, optional_ie_content_error, Optional_IE_Content_Error, xSrtR_SDL_Boolean) \
  X(00F, endpoint_reference_missing, Endpoint_Reference_Missing, xSrtR_SDL_Boolean) \
  X(00G, endpoint_reference_content_error, Endpoint_Reference_Content_Error, xSrtR_SDL_Boolean) \
  X(00H, mandatory_ie_missing, Mandatory_IE_Missing, xSrtR_SDL_Boolean) \
  X(00I, optional_status_enq_non_active_parties, Optional_Status_Enq_Non_Active_Parties, xSrtR_SDL_Boolean) \
  X(00J, msg_instruction_field_significant, MSG_Instruction_Field_Significant, xSrtR_SDL_Boolean) \
  X(00K, cause_97_instead_of_101, Cause_97_Instead_Of_101, xSrtR_SDL_Boolean) \
  X(00L, msg_action_indicator, MSG_Action_Indicator, ySrtR_z_Q2971Interface_4G_msgai_ie) \
  X(00M, vp_associated_signalling_field_not_supported, VP_Associated_Signalling_Field_Not_Supported, xSrtR_SDL_Boolean) \
  X(00N, no_vpcivci_available, No_VPCIVCI_Available, xSrtR_SDL_Boolean) \
  X(00O, indicated_vpcivci_not_available, Indicated_VPCIVCI_Not_Available, xSrtR_SDL_Boolean) \
  X(00P, quality_of_service_unavailable, Quality_Of_Service_Unavailable, xSrtR_SDL_Boolean) \
  X(00Q, user_cell_rate_unavailable, User_Cell_Rate_Unavailable, xSrtR_SDL_Boolean) \
  X(00R, unassigned_number, Unassigned_Number, xSrtR_SDL_Boolean) \
  X(00S, no_route_to_destination, No_Route_To_Destination, xSrtR_SDL_Boolean) \
  X(00T, number_changed, Number_Changed, xSrtR_SDL_Boolean) \
  X(00U, invalid_number_format, Invalid_Number_Format, xSrtR_SDL_Boolean) \
  X(00V, bearer_capability_not_authorized, Bearer_Capability_Not_Authorized, xSrtR_SDL_Boolean) \
  X(00W, bearer_capability_not_presently_available, Bearer_Capability_Not_Presently_Available, xSrtR_SDL_Boolean) \
  X(00X, service_or_option_not_available_unspecified, Service_Or_Option_Not_Available_Unspecified, xSrtR_SDL_Boolean) \
  X(00Y, bearer_service_not_implemented, Bearer_Service_Not_Implemented, xSrtR_SDL_Boolean) \
  X(00Z, ressources_unavailable, Ressources_Unavailable, xSrtR_SDL_Boolean) \
  X(010, vpcivci_assignment_failure, VPCIVCI_Assignment_Failure, xSrtR_SDL_Boolean) \
  X(011, backward_cell_rate_not_zero, Backward_Cell_Rate_Not_Zero, xSrtR_SDL_Boolean)

// The queries in the order of their declaration in TPManager_PT: the
// transition that serves the call, the procedure's scope id within
// TPManager_PT, the remote procedure's scope id, the name in lower case and
// as declared, the LocalTestPurpose literal asked for, and the answer when
// an entry is found: Bool (its bool), True (true whatever its bool), IE (its
// ieai_ie) or MSG (its msgai_ie).
#define YTP_QUERIES(X) \
  X(3, 03, 00W, bearer_capability_not_presently_available, Bearer_Capability_Not_Presently_Available, 4BP_bearer_capability_not_presently_available_tp, Bool) \
  X(4, 04, 002, mandatory_ie_content_error, Mandatory_IE_Content_Error, 4B1_mandatory_ie_content_error_tp, Bool) \
  X(5, 05, 004, ie_instruction_field_significant, IE_Instruction_Field_Significant, 4B2_ie_instruction_field_significant_tp, Bool) \
  X(6, 06, 003, ie_action_indicator, IE_Action_Indicator, 4B3_ie_action_indicator_tp, IE) \
  X(7, 07, 005, protocol_discriminator_error, Protocol_Discriminator_Error, 4B4_protocol_discriminator_error_tp, Bool) \
  X(8, 08, 006, message_too_short, Message_Too_Short, 4B5_message_too_short_tp, Bool) \
  X(9, 09, 007, invalid_call_reference_format, Invalid_Call_Reference_Format, 4B6_invalid_call_reference_format_tp, Bool) \
  X(10, 0A, 008, call_reference_flag_1, Call_Reference_Flag_1, 4B7_call_reference_flag_1_tp, Bool) \
  X(11, 0B, 009, call_reference_flag_0, Call_Reference_Flag_0, 4B8_call_reference_flag_0_tp, Bool) \
  X(12, 0C, 00A, is_dummy_call_reference, Is_Dummy_Call_Reference, 4B9_is_dummy_call_reference_tp, Bool) \
  X(13, 0D, 00J, msg_instruction_field_significant, MSG_Instruction_Field_Significant, 4BH_msg_instruction_field_significant_tp, Bool) \
  X(14, 0E, 00K, cause_97_instead_of_101, Cause_97_Instead_Of_101, 4BI_cause_97_instead_of_101_tp, Bool) \
  X(15, 0F, 00L, msg_action_indicator, MSG_Action_Indicator, 4BJ_msg_action_indicator_tp, MSG) \
  X(16, 0G, 00C, unrecognized_ie_present, Unrecognized_IE_Present, 4BA_unrecognized_ie_present_tp, Bool) \
  X(17, 0H, 00E, optional_ie_content_error, Optional_IE_Content_Error, 4BC_optional_ie_content_error_tp, Bool) \
  X(18, 0I, 00F, endpoint_reference_missing, Endpoint_Reference_Missing, 4BD_endpoint_reference_missing_tp, Bool) \
  X(19, 0J, 00G, endpoint_reference_content_error, Endpoint_Reference_Content_Error, 4BE_endpoint_reference_content_error_tp, Bool) \
  X(20, 0K, 00H, mandatory_ie_missing, Mandatory_IE_Missing, 4BF_mandatory_ie_missing_tp, Bool) \
  X(21, 0L, 00D, impl_return_status_on_optional_error, Impl_Return_Status_On_Optional_Error, 4BB_impl_return_status_on_optional_error_tp, Bool) \
  X(22, 0M, 00B, start_timer_t301_in_protocol, Start_Timer_T301_In_Protocol, 4BK_start_timer_t301_in_protocol_tp, True) \
  X(23, 0N, 00I, optional_status_enq_non_active_parties, Optional_Status_Enq_Non_Active_Parties, 4BG_optional_status_enq_non_active_parties_tp, Bool) \
  X(24, 0O, 010, vpcivci_assignment_failure, VPCIVCI_Assignment_Failure, 4BL_vpcivci_assignment_failure_tp, Bool) \
  X(25, 0P, 00Z, ressources_unavailable, Ressources_Unavailable, 4BM_ressources_unavailable_tp, Bool) \
  X(26, 0Q, 00Y, bearer_service_not_implemented, Bearer_Service_Not_Implemented, 4BN_bearer_service_not_implemented_tp, Bool) \
  X(27, 0R, 00N, no_vpcivci_available, No_VPCIVCI_Available, 4BR_no_vpcivci_available_tp, Bool) \
  X(28, 0S, 00O, indicated_vpcivci_not_available, Indicated_VPCIVCI_Not_Available, 4BS_indicated_vpcivci_not_available_tp, Bool) \
  X(29, 0T, 00P, quality_of_service_unavailable, Quality_Of_Service_Unavailable, 4BT_quality_of_service_unavailable_tp, Bool) \
  X(30, 0U, 00Q, user_cell_rate_unavailable, User_Cell_Rate_Unavailable, 4BU_user_cell_rate_unavailable_tp, Bool) \
  X(31, 0V, 00R, unassigned_number, Unassigned_Number, 4BV_unassigned_number_tp, Bool) \
  X(32, 0W, 00S, no_route_to_destination, No_Route_To_Destination, 4BW_no_route_to_destination_tp, Bool) \
  X(33, 0X, 00T, number_changed, Number_Changed, 4BX_number_changed_tp, Bool) \
  X(34, 0Y, 00U, invalid_number_format, Invalid_Number_Format, 4BY_invalid_number_format_tp, Bool) \
  X(35, 0Z, 00X, service_or_option_not_available_unspecified, Service_Or_Option_Not_Available_Unspecified, 4BO_service_or_option_not_available_unspecified_tp, Bool) \
  X(36, 10, 00M, vp_associated_signalling_field_not_supported, VP_Associated_Signalling_Field_Not_Supported, 4BQ_vp_associated_signalling_field_not_supported_tp, Bool) \
  X(37, 11, 00V, bearer_capability_not_authorized, Bearer_Capability_Not_Authorized, 4BZ_bearer_capability_not_authorized_tp, Bool) \
  X(38, 12, 011, backward_cell_rate_not_zero, Backward_Cell_Rate_Not_Zero, 4B10_backward_cell_rate_not_zero_tp, Bool)
// clang-format on

// Descriptors of each remote procedure and its two signals. Every call
// record is {Location, result} and every reply {result}; the results are
// 32-bit words (Boolean or a literal's position).
#define YTP_REMOTE_DECL_(Sid, lower, Text, ResultSort)                          \
  extern xRemotePrdIdStruct yRPCR_z_Q2971Types_##Sid##_##lower;                 \
  typedef xSignalRecord<z_Q2971Interface_4H_location, SDL_Integer>              \
      yPDef_pCALL_z_Q2971Types_##Sid##_##lower;                                 \
  typedef xSignalRecord<SDL_Integer> yPDef_pREPLY_z_Q2971Types_##Sid##_##lower; \
  extern xSignalIdStruct ySigR_pCALL_z_Q2971Types_##Sid##_##lower;              \
  extern xSignalIdStruct ySigR_pREPLY_z_Q2971Types_##Sid##_##lower;
YTP_REMOTES(YTP_REMOTE_DECL_)
#undef YTP_REMOTE_DECL_

// The 36 in the order of the package tree: each remote procedure, its call
// signal with its two parameters, its reply signal with its parameter.
extern const xNodeList yTree_z_Q2971Types_002_tpqueries;
