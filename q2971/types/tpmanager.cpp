// The test-purpose manager TPManager_PT, its procedures TPDBEntryFind,
// TPDBEntryAdd, LocEqual and the 36 queries, and its sort TPDBString.
//
//   start 0: tpdb := empty; entry := default; nextstate Idle (75)
//   Idle, input tpm_add_tp(entry) (1): tpdb := tpdb // MkString(entry)
//     (76); nextstate Idle (77)
//   Idle, input tpm_clear (2): tpdb := empty (78); nextstate Idle (79)
//   Idle, input of the call of the query served by transition t (t, 3 to
//     38): the reply takes the call's result slot; call the query with the
//     call's Location, its answer going into the reply (2t + 74); output
//     the reply to the caller (t + 36, also where the transition resumes
//     after the query was suspended); nextstate - (2t + 75)
//
//   TPDBEntryFind(ltp, loc, in/out entry): index := 1 (2); index <=
//     Length(tpdb) (3)? false: return false (4); true: call LocEqual(
//     tpdb(index)!loc, loc) (5); tpdb(index)!ltp = ltp and the answer (1)?
//     true: entry := tpdb(index) (6); return true (7); false: index :=
//     index + 1 (8), back to the test (3)
//   TPDBEntryAdd(entry): tpdb := tpdb // MkString(entry) (1); return (2)
//   LocEqual(loc1, loc2): loc1 = loc2 (1)? return true (2); equal up to
//     the wildcards (3)? return true (4); return false (5)
//   a query(loc): call TPDBEntryFind(its literal, loc, entry) (2); the
//     answer (1)? true: return the found answer (3); false: return the
//     not-found answer (4)
#include "q2971/types/tpmanager.h"

#include <array>
#include <vector>

#include "q2971/types/q2971types.h"

// Short name for the process's node, given below as the scope of the sort, the variables and the
// procedures.
#define yTPM yPrsR_z_Q2971Types_00013_tpmanager_pt

using yEntry = z_Q2971Interface_4C_tpdbentry;
using yLoc = z_Q2971Interface_4H_location;
using yFindFrame = yVDef_z_Q2971Types_0001300_tpdbentryfind;
using yAddFrame = yVDef_z_Q2971Types_0001301_tpdbentryadd;
using yLocEqualFrame = yVDef_z_Q2971Types_0001302_locequal;
using yQueryFrame = yVDef_z_Q2971Types_00013_tpquery;
// Every call signal of a query is {Location, result}, every reply {result}.
using yCallRecord = xSignalRecord<yLoc, SDL_Integer>;
using yReplyRecord = xSignalRecord<SDL_Integer>;

// ---------------------------------------------------------------------------
// The sort TPDBString.

#define YPACKAGE yTPM
// YPACKAGE is defined only around these two macros, so that the sort gets the process as its
// scope; a sort added after the #undef would not.
YSTRING_SDL(z_Q2971Types_0001313_tpdbstring, "TPDBString", ySrtR_z_Q2971Interface_4C_tpdbentry)
YSTRING_FUNCS(z_Q2971Types_0001313_tpdbstring, z_Q2971Interface_4C_tpdbentry)
#undef YPACKAGE

// ---------------------------------------------------------------------------
// The process type.

YSTARTUP(z_Q2971Types_00013_tpmanager_pt, "-", yBloR_z_Q2971Types_0001_tpmanager_bt,
         xSignalRecord<>)

namespace {
enum : int32_t { yIdle = z_Q2971Types_00013_tpmanager_pt_Idle };
// Entries: the inputs of the environment's two signals; the call of a query
// enters at the number of the transition that serves it.
enum : int32_t { yE_AddTP = 1, yE_Clear = 2 };
} // namespace

// Idle is the one state, so each row of the table below carries a single entry number in its
// braces.
YSTATE_COLUMNS(z_Q2971Types_00013_tpmanager_pt, Idle)
namespace {
// Makes one row per query out of t, Rpc and lower and ignores the other arguments. The t put into
// the row must be the number of the XENTRY that serves that call: the call that transition 3
// answers needs {3}, or another query's transition would take it.
#define YTP_ROW_(t, Prd, Rpc, lower, Text, Ltp, Kind) \
  {&ySigR_pCALL_z_Q2971Types_##Rpc##_##lower, {t}},
// clang-format off
constexpr yStateRow_z_Q2971Types_00013_tpmanager_pt yStateTable[] = {
  //                                                   Idle
  {&ySigR_z_Q2971Interface_2V_tpm_add_tp,            {yE_AddTP}},
  {&ySigR_z_Q2971Interface_2W_tpm_clear,             {yE_Clear}},
  YTP_QUERIES(YTP_ROW_)
};
// clang-format on
#undef YTP_ROW_
} // namespace
// The table is handed over as a template argument, which is why it has to be constexpr and stand
// before this line.
YSTATE(z_Q2971Types_00013_tpmanager_pt, Idle, xInputsFrom<yStateTable>)

YPROCESS(z_Q2971Types_00013_tpmanager_pt, "TPManager_PT", yBloR_z_Q2971Types_0001_tpmanager_bt,
         yTPManager, yPAD_z_Q2971Types_00013_tpmanager_pt,
         YSTATES(yStaR_z_Q2971Types_00013_tpmanager_pt_Idle), {.IsType = true})

namespace {
// Each element ties an SDL name to a field of the process record and to the sort of that field;
// the three must agree. yTPManagerNodes lists them in this order.
std::array yVars_TPManager = {
    YVARIABLE(yTPM, "tpdb", yTPManager, tpdb, ySrtR_z_Q2971Types_0001313_tpdbstring),
    YVARIABLE(yTPM, "entry", yTPManager, entry, ySrtR_z_Q2971Interface_4C_tpdbentry)};

// The sorts handed to xAssigned along with the address of a value; each must be the sort of the
// variable at that address.
xSortIdNode const yStringSort = &ySrtR_z_Q2971Types_0001313_tpdbstring;
xSortIdNode const yEntrySort = &ySrtR_z_Q2971Interface_4C_tpdbentry;

// tpdb := tpdb // MkString(e): the concatenation copies the held database
// and takes the new node over; the assignment releases the old nodes and
// takes the result's.
void yAppend(yTPManager *V, const yEntry &E) {
  // The new element goes to the end and is not compared with those already held, so duplicates
  // stay. As TPDBEntryFind searches from index 1 upwards, the earlier of two matching entries is
  // the one it finds.
  yAss_z_Q2971Types_0001313_tpdbstring(&V->tpdb,
                                       yConcat_z_Q2971Types_0001313_tpdbstring(
                                           V->tpdb, yMkString_z_Q2971Types_0001313_tpdbstring(E)),
                                       0);
  // Comes after the assignment, because it is given the address of tpdb and not a copy of the new
  // value.
  xAssigned("tpdb := ", &V->tpdb, yStringSort);
}
// Empties the database only: the variable entry keeps what the last add or the last successful
// search left in it.
void yClear(yTPManager *V) {
  yAss_z_Q2971Types_0001313_tpdbstring(&V->tpdb, yEmptystring_z_Q2971Types_0001313_tpdbstring(), 0);
  xAssigned("tpdb := ", &V->tpdb, yStringSort);
}

// The call being served: its reply, addressed to the caller, takes the
// call's result slot and is held in the record until it is output.
void yTakeCall(xPrsNode VarP, yTPManager *V, xSignalIdStruct &Reply) {
  // Has to run before yQueryCall, which points the query's result into this reply. The call's
  // Param2, its result slot, becomes the reply's Param1, as the reply has no Location in front.
  // The pointer is kept in the process record and not in a local variable, since a local would be
  // lost if the query is suspended and the transition is entered again later.
  auto *R = xRemoteReply<yReplyRecord>(VarP, Reply);
  R->Param1 = xSignalParams<yCallRecord>(VarP)->Param2;
  V->yReply = &R->Head;
}
// The query's frame: loc from the call, its result written into the reply.
yQueryFrame *yQueryCall(xPrsNode VarP, yTPManager *V, xPrdIdStruct &Prd) {
  // Reads the call's parameters from the signal now being served, so it belongs to the same
  // transition as yTakeCall.
  auto *F = xGetPrdOf<yQueryFrame>(&Prd);
  F->loc = xSignalParams<yCallRecord>(VarP)->Param1;
  // The query writes its answer straight into the reply signal, so nothing is copied after it
  // returns. yReply was set from the Head of a yReplyRecord; the cast back to the full record
  // relies on Head being its first member. The reply must not be output before the query has
  // returned.
  F->Result = &reinterpret_cast<yReplyRecord *>(V->yReply)->Param1;
  return F;
}
// Clearing the pointer keeps the record from referring to a signal that has been sent. The next
// yTakeCall sets it again.
void yOutputReply(yTPManager *V) {
  SDL_Output(V->yReply, nullptr);
  V->yReply = nullptr;
}
} // namespace

// The transitions of the query calls, one family: the input (t), the call
// (2t + 74), the reply's output where the call resumes (t + 36) and the
// nextstate (2t + 75).
#define yTAKE(Rpc) yTakeCall(VarP, yVarP, ySigR_pREPLY_z_Q2971Types_##Rpc)
// Calls the query and then sends the reply. If the query ends at once, control runs on into
// yOutputReply; if it is suspended, the transition is entered again at Resume and reaches the same
// output, so the reply goes out once either way. The macro ends without a semicolon, which the
// place of use supplies.
#define yASK(Prd, Resume)                                                                     \
  XCALL_TO(yQueryCall(VarP, yVarP, yPrdR_z_Q2971Types_00013##Prd), -1, Resume, PREPLY_OUTPUT) \
  yOutputReply(yVarP)

// Entry numbers and symbol numbers share one scheme without overlap: 0 to 2 for the start and the
// two signals, 3 to 38 for the calls, 39 to 74 for their resumptions, 75 to 151 for the symbols.
// One more query cannot simply be added at the end: its t of 39 is already the resume number of
// transition 3, so the offsets 36, 74 and 75 would all have to move.
YPAD_FUNCTION(yPAD_z_Q2971Types_00013_tpmanager_pt) {
  // The start transition gives both variables a defined value before the first input is taken, so
  // that a query arriving before any tpm_add_tp searches an empty string and not an unset one.
  YPAD_BEGIN(yTPManager)
  yAss_z_Q2971Types_0001313_tpdbstring(&yVarP->tpdb, yEmptystring_z_Q2971Types_0001313_tpdbstring(),
                                       0);
  yDef_z_Q2971Interface_4C_tpdbentry(&yVarP->entry);
  XSYMBOL(75, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // The parameter goes into the process variable entry first, the same variable in which a
  // successful search leaves its find. Its content therefore lasts only until the next add or hit,
  // and no transition may count on an older value.
  XINPUT(yE_AddTP) // tpm_add_tp(entry)
  yVarP->entry = xSignalParams<yPDef_z_Q2971Interface_2V_tpm_add_tp>(VarP)->Param1;
  // Appends through the same helper as the procedure TPDBEntryAdd, so both ways of adding treat
  // the database alike.
  XSYMBOL(76, TASK)
  yAppend(yVarP, yVarP->entry);
  XSYMBOL(77, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_Clear) // tpm_clear
  XSYMBOL(78, TASK)
  yClear(yVarP);
  XSYMBOL(79, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // Pattern of the query transitions, here with t = 3: the reply is prepared, symbol 80 (2 * 3 +
  // 74) calls the query, entry 39 (3 + 36) is where it resumes, and symbol 81 (2 * 3 + 75) ends
  // it. The remaining ones differ only in these numbers and in the two names.
  XENTRY(3, PCALL_INPUT) // Bearer_Capability_Not_Presently_Available
  yTAKE(00W_bearer_capability_not_presently_available);
  XSYMBOL(80, PCALL_CALL)
  yASK(03_bearer_capability_not_presently_available, 39);
  // The next state is the current one, the "nextstate -" of SDL, so serving a query does not
  // depend on which state the process is in.
  XSYMBOL(81, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(4, PCALL_INPUT) // Mandatory_IE_Content_Error
  yTAKE(002_mandatory_ie_content_error);
  XSYMBOL(82, PCALL_CALL)
  yASK(04_mandatory_ie_content_error, 40);
  XSYMBOL(83, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(5, PCALL_INPUT) // IE_Instruction_Field_Significant
  yTAKE(004_ie_instruction_field_significant);
  XSYMBOL(84, PCALL_CALL)
  yASK(05_ie_instruction_field_significant, 41);
  XSYMBOL(85, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // The code given to yTAKE is that of the remote procedure and does not follow t: transition 5
  // takes 004 and transition 6 takes 003. The code given to yASK does follow t. Both names must
  // belong to the same query, or the caller gets the answer to another question.
  XENTRY(6, PCALL_INPUT) // IE_Action_Indicator
  yTAKE(003_ie_action_indicator);
  XSYMBOL(86, PCALL_CALL)
  yASK(06_ie_action_indicator, 42);
  XSYMBOL(87, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(7, PCALL_INPUT) // Protocol_Discriminator_Error
  yTAKE(005_protocol_discriminator_error);
  XSYMBOL(88, PCALL_CALL)
  yASK(07_protocol_discriminator_error, 43);
  XSYMBOL(89, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(8, PCALL_INPUT) // Message_Too_Short
  yTAKE(006_message_too_short);
  XSYMBOL(90, PCALL_CALL)
  yASK(08_message_too_short, 44);
  XSYMBOL(91, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(9, PCALL_INPUT) // Invalid_Call_Reference_Format
  yTAKE(007_invalid_call_reference_format);
  XSYMBOL(92, PCALL_CALL)
  yASK(09_invalid_call_reference_format, 45);
  XSYMBOL(93, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // From here the two characters given to yASK show their counting: digits and then letters, in
  // base 36, so t = 10 is 0A, and t = 35 will be 0Z.
  XENTRY(10, PCALL_INPUT) // Call_Reference_Flag_1
  yTAKE(008_call_reference_flag_1);
  XSYMBOL(94, PCALL_CALL)
  yASK(0A_call_reference_flag_1, 46);
  XSYMBOL(95, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(11, PCALL_INPUT) // Call_Reference_Flag_0
  yTAKE(009_call_reference_flag_0);
  XSYMBOL(96, PCALL_CALL)
  yASK(0B_call_reference_flag_0, 47);
  XSYMBOL(97, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(12, PCALL_INPUT) // Is_Dummy_Call_Reference
  yTAKE(00A_is_dummy_call_reference);
  XSYMBOL(98, PCALL_CALL)
  yASK(0C_is_dummy_call_reference, 48);
  XSYMBOL(99, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(13, PCALL_INPUT) // MSG_Instruction_Field_Significant
  yTAKE(00J_msg_instruction_field_significant);
  XSYMBOL(100, PCALL_CALL)
  yASK(0D_msg_instruction_field_significant, 49);
  XSYMBOL(101, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(14, PCALL_INPUT) // Cause_97_Instead_Of_101
  yTAKE(00K_cause_97_instead_of_101);
  XSYMBOL(102, PCALL_CALL)
  yASK(0E_cause_97_instead_of_101, 50);
  XSYMBOL(103, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(15, PCALL_INPUT) // MSG_Action_Indicator
  yTAKE(00L_msg_action_indicator);
  XSYMBOL(104, PCALL_CALL)
  yASK(0F_msg_action_indicator, 51);
  XSYMBOL(105, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(16, PCALL_INPUT) // Unrecognized_IE_Present
  yTAKE(00C_unrecognized_ie_present);
  XSYMBOL(106, PCALL_CALL)
  yASK(0G_unrecognized_ie_present, 52);
  XSYMBOL(107, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(17, PCALL_INPUT) // Optional_IE_Content_Error
  yTAKE(00E_optional_ie_content_error);
  XSYMBOL(108, PCALL_CALL)
  yASK(0H_optional_ie_content_error, 53);
  XSYMBOL(109, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(18, PCALL_INPUT) // Endpoint_Reference_Missing
  yTAKE(00F_endpoint_reference_missing);
  XSYMBOL(110, PCALL_CALL)
  yASK(0I_endpoint_reference_missing, 54);
  XSYMBOL(111, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(19, PCALL_INPUT) // Endpoint_Reference_Content_Error
  yTAKE(00G_endpoint_reference_content_error);
  XSYMBOL(112, PCALL_CALL)
  yASK(0J_endpoint_reference_content_error, 55);
  XSYMBOL(113, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(20, PCALL_INPUT) // Mandatory_IE_Missing
  yTAKE(00H_mandatory_ie_missing);
  XSYMBOL(114, PCALL_CALL)
  yASK(0K_mandatory_ie_missing, 56);
  XSYMBOL(115, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(21, PCALL_INPUT) // Impl_Return_Status_On_Optional_Error
  yTAKE(00D_impl_return_status_on_optional_error);
  XSYMBOL(116, PCALL_CALL)
  yASK(0L_impl_return_status_on_optional_error, 57);
  XSYMBOL(117, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(22, PCALL_INPUT) // Start_Timer_T301_In_Protocol
  yTAKE(00B_start_timer_t301_in_protocol);
  XSYMBOL(118, PCALL_CALL)
  yASK(0M_start_timer_t301_in_protocol, 58);
  XSYMBOL(119, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(23, PCALL_INPUT) // Optional_Status_Enq_Non_Active_Parties
  yTAKE(00I_optional_status_enq_non_active_parties);
  XSYMBOL(120, PCALL_CALL)
  yASK(0N_optional_status_enq_non_active_parties, 59);
  XSYMBOL(121, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(24, PCALL_INPUT) // VPCIVCI_Assignment_Failure
  yTAKE(010_vpcivci_assignment_failure);
  XSYMBOL(122, PCALL_CALL)
  yASK(0O_vpcivci_assignment_failure, 60);
  XSYMBOL(123, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(25, PCALL_INPUT) // Ressources_Unavailable
  yTAKE(00Z_ressources_unavailable);
  XSYMBOL(124, PCALL_CALL)
  yASK(0P_ressources_unavailable, 61);
  XSYMBOL(125, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(26, PCALL_INPUT) // Bearer_Service_Not_Implemented
  yTAKE(00Y_bearer_service_not_implemented);
  XSYMBOL(126, PCALL_CALL)
  yASK(0Q_bearer_service_not_implemented, 62);
  XSYMBOL(127, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(27, PCALL_INPUT) // No_VPCIVCI_Available
  yTAKE(00N_no_vpcivci_available);
  XSYMBOL(128, PCALL_CALL)
  yASK(0R_no_vpcivci_available, 63);
  XSYMBOL(129, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(28, PCALL_INPUT) // Indicated_VPCIVCI_Not_Available
  yTAKE(00O_indicated_vpcivci_not_available);
  XSYMBOL(130, PCALL_CALL)
  yASK(0S_indicated_vpcivci_not_available, 64);
  XSYMBOL(131, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(29, PCALL_INPUT) // Quality_Of_Service_Unavailable
  yTAKE(00P_quality_of_service_unavailable);
  XSYMBOL(132, PCALL_CALL)
  yASK(0T_quality_of_service_unavailable, 65);
  XSYMBOL(133, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(30, PCALL_INPUT) // User_Cell_Rate_Unavailable
  yTAKE(00Q_user_cell_rate_unavailable);
  XSYMBOL(134, PCALL_CALL)
  yASK(0U_user_cell_rate_unavailable, 66);
  XSYMBOL(135, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(31, PCALL_INPUT) // Unassigned_Number
  yTAKE(00R_unassigned_number);
  XSYMBOL(136, PCALL_CALL)
  yASK(0V_unassigned_number, 67);
  XSYMBOL(137, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(32, PCALL_INPUT) // No_Route_To_Destination
  yTAKE(00S_no_route_to_destination);
  XSYMBOL(138, PCALL_CALL)
  yASK(0W_no_route_to_destination, 68);
  XSYMBOL(139, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(33, PCALL_INPUT) // Number_Changed
  yTAKE(00T_number_changed);
  XSYMBOL(140, PCALL_CALL)
  yASK(0X_number_changed, 69);
  XSYMBOL(141, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(34, PCALL_INPUT) // Invalid_Number_Format
  yTAKE(00U_invalid_number_format);
  XSYMBOL(142, PCALL_CALL)
  yASK(0Y_invalid_number_format, 70);
  XSYMBOL(143, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(35, PCALL_INPUT) // Service_Or_Option_Not_Available_Unspecified
  yTAKE(00X_service_or_option_not_available_unspecified);
  XSYMBOL(144, PCALL_CALL)
  yASK(0Z_service_or_option_not_available_unspecified, 71);
  XSYMBOL(145, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // The procedure code carries over here: t = 36 is 10 in base 36, not decimal ten. The symbols go
  // on in decimal, 2 * 36 + 74 = 146, and the resume entry is 36 + 36 = 72.
  XENTRY(36, PCALL_INPUT) // VP_Associated_Signalling_Field_Not_Supported
  yTAKE(00M_vp_associated_signalling_field_not_supported);
  XSYMBOL(146, PCALL_CALL)
  yASK(10_vp_associated_signalling_field_not_supported, 72);
  XSYMBOL(147, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(37, PCALL_INPUT) // Bearer_Capability_Not_Authorized
  yTAKE(00V_bearer_capability_not_authorized);
  XSYMBOL(148, PCALL_CALL)
  yASK(11_bearer_capability_not_authorized, 73);
  XSYMBOL(149, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // The last query, with resume entry 38 + 36 = 74, directly below the first symbol number, 75.
  XENTRY(38, PCALL_INPUT) // Backward_Cell_Rate_Not_Zero
  yTAKE(011_backward_cell_rate_not_zero);
  XSYMBOL(150, PCALL_CALL)
  yASK(12_backward_cell_rate_not_zero, 74);
  XSYMBOL(151, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  YPAD_END
}
#undef yTAKE
#undef yASK

// ---------------------------------------------------------------------------
// TPDBEntryFind, TPDBEntryAdd, LocEqual.

namespace {
// Fills a frame for LocEqual. The locations are assigned into the frame, but the answer goes
// through Result, which must point to something that outlives a suspension; TPDBEntryFind passes a
// field of its own frame.
yLocEqualFrame *yLocEqualCall(const yLoc &Loc1, const yLoc &Loc2, SDL_Boolean *Result) {
  auto *F = xGetPrdOf<yLocEqualFrame>(&yPrdR_z_Q2971Types_0001302_locequal);
  F->loc1 = Loc1;
  F->loc2 = Loc2;
  F->Result = Result;
  return F;
}
// The in/out parameter entry is bound to the process variable of that name. A hit is thus left in
// the process record, from where the query reads its answer after the return.
yFindFrame *yFindCall(xPrsNode VarP, SDL_Integer Ltp, const yLoc &Loc, SDL_Boolean *Result) {
  auto *F = xGetPrdOf<yFindFrame>(&yPrdR_z_Q2971Types_0001300_tpdbentryfind);
  F->ltp = Ltp;
  F->loc = Loc;
  F->entry = &xVarsOf<yTPManager>(VarP)->entry;
  F->Result = Result;
  return F;
}
// Index counts from 1 and must not exceed the length of tpdb; TPDBEntryFind tests this before it
// calls. The element is returned by value.
yEntry yElement(xPrsNode VarP, SDL_Integer Index) {
  return yExtr_z_Q2971Types_0001313_tpdbstring(xVarsOf<yTPManager>(VarP)->tpdb, Index);
}
// Equal up to the wildcards: -1 for cr and er, noLocation, unknownid; the
// trunk takes no part.
bool yMatchesUpToWildcards(const yLoc &A, const yLoc &B) {
  // A wildcard counts on either side, in the stored location as well as in the one asked for. With
  // cr 5 and er -1 against cr 5 and er 2, both parts match; cr 5 against cr 7 fails whatever the
  // rest holds. The relation is not transitive: 5 matches -1 and -1 matches 7, but 5 does not
  // match 7. Locations can therefore not be grouped or sorted by it, and the search has to compare
  // them one by one.
  return (A.cr == B.cr || A.cr == -1 || B.cr == -1) &&
         (A.sigid == B.sigid || A.sigid == z_Q2971Interface_4EH_unknownid ||
          B.sigid == z_Q2971Interface_4EH_unknownid) &&
         (A.locside == B.locside || A.locside == z_Q2971Interface_4D8_nolocation ||
          B.locside == z_Q2971Interface_4D8_nolocation) &&
         (A.er == -1 || B.er == -1 || A.er == B.er);
}

// Linear search in the order of adding; the first match wins, so a specific entry added after a
// matching wildcard entry is not reached. Symbols start at 2 because 1 is the number at which the
// procedure resumes after its call of LocEqual.
YPRD_FUNCTION(yPRD_TPDBEntryFind) {
  YPRD_BEGIN(yFindFrame)
  XSYMBOL(2, TASK)
  yPrdVarP->index = 1;
  xAssigned("index := ", &yPrdVarP->index, &xSrtR_SDL_Integer);
// With an empty database the length is 0, and 1 <= 0 fails at once. With two entries the body runs
// for index 1 and 2, and index 3 ends the search.
yl_test:
  XSYMBOL(3, DECISION)
  if (!xDecision(yPrdVarP->index <=
                 yLength_z_Q2971Types_0001313_tpdbstring(xVarsOf<yTPManager>(VarP)->tpdb))) {
    // The in/out entry is left as it was, so its content means nothing after a false answer.
    XSYMBOL(4, RETURN)
    *yPrdVarP->Result = SDL_False;
    XRETURN;
  }
  // The element is held in the frame and not in a local variable, because the decision after the
  // call still needs it and a resumption at 1 would not pass this assignment again.
  XSYMBOL(5, VALUECALL)
  yPrdVarP->Element = yElement(VarP, yPrdVarP->index);
  // LocEqual is called for each element visited, also when its ltp differs; the decision joins
  // both conditions only afterwards. Testing ltp first would change the sequence of symbols
  // passed, though not the answer.
  XCALL_TO(yLocEqualCall(yPrdVarP->Element.loc, yPrdVarP->loc, &yPrdVarP->Matches), 1, 1, DECISION)
  if (xDecision(yPrdVarP->Element.ltp == yPrdVarP->ltp && yPrdVarP->Matches)) {
    // The whole element is copied out, so the caller can read whichever answer field it needs
    // without knowing the index.
    XSYMBOL(6, TASK)
    *yPrdVarP->entry = yPrdVarP->Element;
    xAssigned("entry := ", yPrdVarP->entry, yEntrySort);
    XSYMBOL(7, RETURN)
    *yPrdVarP->Result = SDL_True;
    XRETURN;
  }
  XSYMBOL(8, TASK)
  yPrdVarP->index += 1;
  xAssigned("index := ", &yPrdVarP->index, &xSrtR_SDL_Integer);
  // Nothing in the loop changes tpdb, and index grows by one in each round, so the test ends the
  // search after at most Length rounds.
  goto yl_test;
  YPRD_END
}

// The entry appended is the procedure's own parameter, not the process variable of the same name,
// which stays untouched. There is no call inside and so no resume number; the symbols start at 1.
YPRD_FUNCTION(yPRD_TPDBEntryAdd) {
  YPRD_BEGIN(yAddFrame)
  XSYMBOL(1, TASK)
  yAppend(xVarsOf<yTPManager>(VarP), yPrdVarP->entry);
  XSYMBOL(2, RETURN)
  XRETURN;
  YPRD_END
}

// Exact equality is asked first, then the looser comparison. Two equal locations would pass the
// second test too, so the first decides which return symbol is passed and not what the answer is.
YPRD_FUNCTION(yPRD_LocEqual) {
  YPRD_BEGIN(yLocEqualFrame)
  XSYMBOL(1, DECISION)
  if (xDecision(yEq_z_Q2971Interface_4H_location(yPrdVarP->loc1, yPrdVarP->loc2))) {
    XSYMBOL(2, RETURN)
    *yPrdVarP->Result = SDL_True;
    XRETURN;
  }
  XSYMBOL(3, DECISION)
  if (xDecision(yMatchesUpToWildcards(yPrdVarP->loc1, yPrdVarP->loc2))) {
    XSYMBOL(4, RETURN)
    *yPrdVarP->Result = SDL_True;
    XRETURN;
  }
  XSYMBOL(5, RETURN)
  *yPrdVarP->Result = SDL_False;
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// The queries: one body, told by the literal asked for and the kind of the
// answer.

enum yAnswer { yAnswerBool, yAnswerTrue, yAnswerIE, yAnswerMSG };

// For yAnswerTrue the mere presence of a matching entry is the answer, and no field is read. The
// last return serves yAnswerMSG and would also catch a kind added to yAnswer without a branch of
// its own.
template <yAnswer A>
SDL_Integer yFoundAnswer(const yEntry &E) {
  if constexpr (A == yAnswerBool) return E.bool_;
  if constexpr (A == yAnswerTrue) return SDL_True;
  if constexpr (A == yAnswerIE) return E.ieai_ie;
  return E.msgai_ie;
}
// Both yAnswerBool and yAnswerTrue fall through to SDL_False. For yAnswerBool, a false result
// therefore does not tell a missing entry from one whose bool_ is false.
template <yAnswer A>
constexpr SDL_Integer yNotFoundAnswer = A == yAnswerIE ? z_Q2971Interface_4F3_discard_ie_and_proceed
                                        : A == yAnswerMSG ? z_Q2971Interface_4G1_msg_discard
                                                          : SDL_False;

// Each pair of literal and kind gives a function of its own, so the literal needs no field in the
// frame. Found does lie in the frame, since TPDBEntryFind writes it through a pointer and it is
// read after a possible resumption at 1.
template <SDL_Integer Ltp, yAnswer A>
int yPRD_Query(xPrsNode VarP, xPrdNode Frame) {
  YPRD_BEGIN(yQueryFrame)
  XSYMBOL(2, VALUECALL)
  XCALL_TO(yFindCall(VarP, Ltp, yPrdVarP->loc, &yPrdVarP->Found), 1, 1, DECISION)
  if (xDecision(yPrdVarP->Found)) {
    // Reads the process variable entry, which the search has just filled; no other step may come
    // between the two, or the answer could come from another entry.
    XSYMBOL(3, RETURN)
    *yPrdVarP->Result = yFoundAnswer<A>(xVarsOf<yTPManager>(VarP)->entry);
    XRETURN;
  }
  XSYMBOL(4, RETURN)
  *yPrdVarP->Result = yNotFoundAnswer<A>;
  XRETURN;
  YPRD_END
}

// The Kind of a query is pasted both onto yAnswer and onto yResultSort_, so a new kind needs an
// enumerator and a line here.
#define yResultSort_Bool xSrtR_SDL_Boolean
#define yResultSort_True xSrtR_SDL_Boolean
#define yResultSort_IE ySrtR_z_Q2971Interface_4F_ieai_ie
#define yResultSort_MSG ySrtR_z_Q2971Interface_4G_msgai_ie
// Gives each instantiation a plain name. Written directly as an argument of YPROCEDURE, the comma
// between the template arguments would split it into two macro arguments.
#define YTP_BODY_(t, Prd, Rpc, lower, Text, Ltp, Kind) \
  constexpr xPRD yBody_##lower = yPRD_Query<z_Q2971Interface_##Ltp, yAnswer##Kind>;
YTP_QUERIES(YTP_BODY_)
#undef YTP_BODY_
} // namespace

// The frame type must be the same in three places: here, in YPRD_BEGIN of the body, and in the
// xGetPrdOf of the function that prepares the call.
YPROCEDURE(z_Q2971Types_0001300_tpdbentryfind, "TPDBEntryFind", yTPM, yFindFrame,
           yPRD_TPDBEntryFind, {})
YPROCEDURE(z_Q2971Types_0001301_tpdbentryadd, "TPDBEntryAdd", yTPM, yAddFrame, yPRD_TPDBEntryAdd,
           {})
YPROCEDURE(z_Q2971Types_0001302_locequal, "LocEqual", yTPM, yLocEqualFrame, yPRD_LocEqual, {})
#define YTP_PROCEDURE_(t, Prd, Rpc, lower, Text, Ltp, Kind) \
  YPROCEDURE(z_Q2971Types_00013##Prd##_##lower, #Text, yTPM, yQueryFrame, yBody_##lower, {})
YTP_QUERIES(YTP_PROCEDURE_)
#undef YTP_PROCEDURE_

namespace {
#define yFIND yPrdR_z_Q2971Types_0001300_tpdbentryfind
#define yLOCEQ yPrdR_z_Q2971Types_0001302_locequal
// The fields ltp and loc are held by value, while entry and Result are pointers into the caller's
// data and so are listed with YINOUT. Element and Matches are working fields of the frame and get
// no node.
std::array yPars_TPDBEntryFind = {
    YPARAMETER(yFIND, "ltp", yFindFrame, ltp, ySrtR_z_Q2971Interface_4B_localtestpurpose),
    YPARAMETER(yFIND, "loc", yFindFrame, loc, ySrtR_z_Q2971Interface_4H_location),
    YINOUT(yFIND, "entry", yFindFrame, entry, ySrtR_z_Q2971Interface_4C_tpdbentry),
    YINOUT(yFIND, "ProcedureResult!", yFindFrame, Result, xSrtR_SDL_Boolean),
    YVARIABLE(yFIND, "index", yFindFrame, index, xSrtR_SDL_Integer)};
std::array yPars_TPDBEntryAdd = {YPARAMETER(yPrdR_z_Q2971Types_0001301_tpdbentryadd, "entry",
                                            yAddFrame, entry, ySrtR_z_Q2971Interface_4C_tpdbentry)};
std::array yPars_LocEqual = {
    YPARAMETER(yLOCEQ, "loc1", yLocEqualFrame, loc1, ySrtR_z_Q2971Interface_4H_location),
    YPARAMETER(yLOCEQ, "loc2", yLocEqualFrame, loc2, ySrtR_z_Q2971Interface_4H_location),
    YINOUT(yLOCEQ, "ProcedureResult!", yLocEqualFrame, Result, xSrtR_SDL_Boolean)};
#undef yFIND
#undef yLOCEQ
// One array per query, named by its lower argument, which yTPManagerNodes uses again. The result's
// sort follows from Kind, although the frame holds each result as the same integer type.
#define YTP_PARS_(t, Prd, Rpc, lower, Text, Ltp, Kind)                                            \
  std::array yPars_##lower = {YPARAMETER(yPrdR_z_Q2971Types_00013##Prd##_##lower, "loc",          \
                                         yQueryFrame, loc, ySrtR_z_Q2971Interface_4H_location),   \
                              YINOUT(yPrdR_z_Q2971Types_00013##Prd##_##lower, "ProcedureResult!", \
                                     yQueryFrame, Result, yResultSort_##Kind)};
YTP_QUERIES(YTP_PARS_)
#undef YTP_PARS_

template <class A>
void yPush(std::vector<xIdNode> &L, A &Nodes) {
  // Stores addresses into the array itself, hence the reference parameter; the arrays must live as
  // long as the list, which they do at namespace scope.
  for (auto &N : Nodes) L.push_back(&N.Id);
}

// The subtree in the package's order.
std::vector<xIdNode> yTPManagerNodes() {
  // The process and its start signal come first, then each procedure directly followed by its own
  // parameters, then the sort, the state and the process variables. A new node has to be entered
  // at its place here to be part of the tree.
  std::vector<xIdNode> L = {&yTPM.Id, &ySigR_z_Q2971Types_00013_tpmanager_pt.Id};
  L.push_back(&yPrdR_z_Q2971Types_0001300_tpdbentryfind.Id);
  yPush(L, yPars_TPDBEntryFind);
  L.push_back(&yPrdR_z_Q2971Types_0001301_tpdbentryadd.Id);
  yPush(L, yPars_TPDBEntryAdd);
  L.push_back(&yPrdR_z_Q2971Types_0001302_locequal.Id);
  yPush(L, yPars_LocEqual);
// Follows the order of YTP_QUERIES, so the list needs no change when that table gains a query.
#define YTP_NODES_(t, Prd, Rpc, lower, Text, Ltp, Kind)     \
  L.push_back(&yPrdR_z_Q2971Types_00013##Prd##_##lower.Id); \
  yPush(L, yPars_##lower);
  YTP_QUERIES(YTP_NODES_)
#undef YTP_NODES_
  L.push_back(&ySrtR_z_Q2971Types_0001313_tpdbstring.Id);
  L.push_back(&yStaR_z_Q2971Types_00013_tpmanager_pt_Idle.Id);
  yPush(L, yVars_TPManager);
  return L;
}
} // namespace

// The node list holds only a pointer and a size, so the vector is static to outlive the lambda. It
// must not grow after this point, as that could move its elements and leave the pointer dangling.
// Only addresses of nodes are gathered; their contents are not read here.
const xNodeList yTree_z_Q2971Types_00013_tpmanager_pt = [] {
  static const std::vector<xIdNode> Nodes = yTPManagerNodes();
  return xNodeList{Nodes.data(), Nodes.size()};
}();
