// Signal descriptors and initialiser of package AppQ2931ssInterface.
#include "q2931/system/appq2931ssinterface.h"

#include <iterator>

// Describes the 70 signals of one package and registers them with the kernel. Each signal passes
// through three places: a YSIGNALn line that creates its descriptor and parameter table, a row of
// ySignals that points to both, and the initialiser that hands the whole table over in one call.
// The initialiser runs its body once, inserts the package node first, then initialises the three
// packages the parameter sorts are named after, and inserts the signals last. No signal is sent or
// received here; the code only builds descriptions.
xPackageIdStruct yPacR_AppQ2931ssInterface = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "AppQ2931ssInterface"}};
// Has to stand above the first YSIGNALn line, because a macro is replaced with the definition in
// force where it is used. The other signal packages define the same macro name with their own
// package, and each also has a static array called ySignals. They must therefore stay separate
// translation units: pasted into one, the macro would be redefined with a different value and the
// arrays would clash.
#define YPACKAGE yPacR_AppQ2931ssInterface

// The two characters after the package name count in base 36, with digits 0 to 9 and then A to Z.
// 0A is index 10, 0Z is 35, 10 is 36 and the last, 1X, is 36 + 33 = 69, which gives 70 signals.
// The rows of ySignals follow the same order. Of the 70, 15 have no parameter, 34 have one and 21
// have two. The 19 message signals ending in _req carry just the message, while their _ind
// partners carry a location first and the message second; the gfp signals carry one parameter in
// both directions.
YSIGNAL0(z_AppQ2931ssInterface_00_setup_party1, "SETUP_PARTY1")
YSIGNAL0(z_AppQ2931ssInterface_01_setup_party1_eref0, "SETUP_PARTY1_EREF0")
YSIGNAL0(z_AppQ2931ssInterface_02_add_party2, "ADD_PARTY2")
YSIGNAL0(z_AppQ2931ssInterface_03_drop_last_party, "DROP_LAST_PARTY")
YSIGNAL0(z_AppQ2931ssInterface_04_drop_party1, "DROP_PARTY1")
YSIGNAL0(z_AppQ2931ssInterface_05_drop_party2, "DROP_PARTY2")
YSIGNAL0(z_AppQ2931ssInterface_06_connect_party1, "CONNECT_PARTY1")
YSIGNAL0(z_AppQ2931ssInterface_07_connect_party2, "CONNECT_PARTY2")
YSIGNAL0(z_AppQ2931ssInterface_08_accept_party2_request, "ACCEPT_PARTY2_REQUEST")
YSIGNAL0(z_AppQ2931ssInterface_09_reject_party2_request, "REJECT_PARTY2_REQUEST")
YSIGNAL0(z_AppQ2931ssInterface_0A_drop_all_parties, "DROP_ALL_PARTIES")
YSIGNAL0(z_AppQ2931ssInterface_0B_cause_notify, "CAUSE_NOTIFY")
YSIGNAL1(z_AppQ2931ssInterface_0C_display, "DISPLAY", xSrtR_SDL_Charstring)
YSIGNAL1(z_AppQ2931ssInterface_0D_create_apocc_req, "create_apocc_req",
         ySrtR_z_AppQ2931ss_01_callreference)
YSIGNAL1(z_AppQ2931ssInterface_0E_create_apocc_cnf, "create_apocc_cnf", xSrtR_SDL_PId)
YSIGNAL1(z_AppQ2931ssInterface_0F_create_icc_req, "create_icc_req",
         ySrtR_z_AppQ2931ss_01_callreference)
YSIGNAL1(z_AppQ2931ssInterface_0G_create_icc_cnf, "create_icc_cnf", xSrtR_SDL_PId)
YSIGNAL0(z_AppQ2931ssInterface_0H_create_icc_rej, "create_icc_rej")
YSIGNAL2(z_AppQ2931ssInterface_0I_delete_icc_req, "delete_icc_req",
         ySrtR_z_AppQ2931ss_01_callreference, ySrtR_z_AdmQ2931ss_3_trunknumber)
YSIGNAL2(z_AppQ2931ssInterface_0J_delete_occ_req, "delete_occ_req",
         ySrtR_z_AppQ2931ss_01_callreference, ySrtR_z_AdmQ2931ss_3_trunknumber)
YSIGNAL0(z_AppQ2931ssInterface_0K_create_restart_req, "create_restart_req")
YSIGNAL1(z_AppQ2931ssInterface_0L_create_restart_cnf, "create_restart_cnf", xSrtR_SDL_PId)
YSIGNAL1(z_AppQ2931ssInterface_0M_first_msg_no_er, "first_msg_no_er",
         ySrtR_z_AdmQ2931ss_3_trunknumber)
YSIGNAL0(z_AppQ2931ssInterface_0N_kill_call, "kill_call")
YSIGNAL1(z_AppQ2931ssInterface_0O_setup_req, "setup_req", ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_AppQ2931ssInterface_0P_call_proceeding_req, "call_proceeding_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_AppQ2931ssInterface_0Q_alerting_req, "alerting_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_AppQ2931ssInterface_0R_connect_req, "connect_req", ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_AppQ2931ssInterface_0S_connect_acknowledge_req, "connect_acknowledge_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_AppQ2931ssInterface_0T_release_req, "release_req", ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_AppQ2931ssInterface_0U_release_complete_req, "release_complete_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_AppQ2931ssInterface_0V_status_enquiry_req, "status_enquiry_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_AppQ2931ssInterface_0W_status_req, "status_req", ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_AppQ2931ssInterface_0X_restart_req, "restart_req", ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_AppQ2931ssInterface_0Y_restart_acknowledge_req, "restart_acknowledge_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_AppQ2931ssInterface_0Z_add_party_req, "add_party_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_AppQ2931ssInterface_10_add_party_reject_req, "add_party_reject_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_AppQ2931ssInterface_11_add_party_acknowledge_req, "add_party_acknowledge_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_AppQ2931ssInterface_12_party_alerting_req, "party_alerting_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_AppQ2931ssInterface_13_drop_party_req, "drop_party_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_AppQ2931ssInterface_14_drop_party_acknowledge_req, "drop_party_acknowledge_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_AppQ2931ssInterface_15_notify_req, "notify_req", ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_AppQ2931ssInterface_16_gfp_invoke_req, "gfp_invoke_req",
         ySrtR_z_GFPAPDU_0L_gfpinvokemessage)
YSIGNAL1(z_AppQ2931ssInterface_17_gfp_result_req, "gfp_result_req",
         ySrtR_z_GFPAPDU_0M_gfpresultmessage)
YSIGNAL1(z_AppQ2931ssInterface_18_gfp_error_req, "gfp_error_req",
         ySrtR_z_GFPAPDU_0N_gfperrormessage)
YSIGNAL1(z_AppQ2931ssInterface_19_gfp_reject_req, "gfp_reject_req",
         ySrtR_z_GFPAPDU_0O_gfprejectmessage)
YSIGNAL1(z_AppQ2931ssInterface_1A_facility_req, "facility_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL2(z_AppQ2931ssInterface_1B_setup_ind, "setup_ind", ySrtR_z_AppQ2931ss_1W_location,
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL2(z_AppQ2931ssInterface_1C_call_proceeding_ind, "call_proceeding_ind",
         ySrtR_z_AppQ2931ss_1W_location, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL2(z_AppQ2931ssInterface_1D_alerting_ind, "alerting_ind", ySrtR_z_AppQ2931ss_1W_location,
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL2(z_AppQ2931ssInterface_1E_connect_ind, "connect_ind", ySrtR_z_AppQ2931ss_1W_location,
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL2(z_AppQ2931ssInterface_1F_connect_acknowledge_ind, "connect_acknowledge_ind",
         ySrtR_z_AppQ2931ss_1W_location, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL2(z_AppQ2931ssInterface_1G_release_ind, "release_ind", ySrtR_z_AppQ2931ss_1W_location,
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL2(z_AppQ2931ssInterface_1H_release_complete_ind, "release_complete_ind",
         ySrtR_z_AppQ2931ss_1W_location, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL2(z_AppQ2931ssInterface_1I_status_enquiry_ind, "status_enquiry_ind",
         ySrtR_z_AppQ2931ss_1W_location, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL2(z_AppQ2931ssInterface_1J_status_ind, "status_ind", ySrtR_z_AppQ2931ss_1W_location,
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL2(z_AppQ2931ssInterface_1K_restart_ind, "restart_ind", ySrtR_z_AppQ2931ss_1W_location,
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL2(z_AppQ2931ssInterface_1L_restart_acknowledge_ind, "restart_acknowledge_ind",
         ySrtR_z_AppQ2931ss_1W_location, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL2(z_AppQ2931ssInterface_1M_add_party_ind, "add_party_ind", ySrtR_z_AppQ2931ss_1W_location,
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL2(z_AppQ2931ssInterface_1N_add_party_reject_ind, "add_party_reject_ind",
         ySrtR_z_AppQ2931ss_1W_location, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL2(z_AppQ2931ssInterface_1O_add_party_acknowledge_ind, "add_party_acknowledge_ind",
         ySrtR_z_AppQ2931ss_1W_location, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL2(z_AppQ2931ssInterface_1P_party_alerting_ind, "party_alerting_ind",
         ySrtR_z_AppQ2931ss_1W_location, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL2(z_AppQ2931ssInterface_1Q_drop_party_ind, "drop_party_ind", ySrtR_z_AppQ2931ss_1W_location,
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL2(z_AppQ2931ssInterface_1R_drop_party_acknowledge_ind, "drop_party_acknowledge_ind",
         ySrtR_z_AppQ2931ss_1W_location, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL2(z_AppQ2931ssInterface_1S_notify_ind, "notify_ind", ySrtR_z_AppQ2931ss_1W_location,
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_AppQ2931ssInterface_1T_gfp_invoke_ind, "gfp_invoke_ind",
         ySrtR_z_GFPAPDU_0L_gfpinvokemessage)
YSIGNAL1(z_AppQ2931ssInterface_1U_gfp_result_ind, "gfp_result_ind",
         ySrtR_z_GFPAPDU_0M_gfpresultmessage)
YSIGNAL1(z_AppQ2931ssInterface_1V_gfp_error_ind, "gfp_error_ind",
         ySrtR_z_GFPAPDU_0N_gfperrormessage)
YSIGNAL1(z_AppQ2931ssInterface_1W_gfp_reject_ind, "gfp_reject_ind",
         ySrtR_z_GFPAPDU_0O_gfprejectmessage)
YSIGNAL2(z_AppQ2931ssInterface_1X_facility_ind, "facility_ind", ySrtR_z_AppQ2931ss_1W_location,
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)

static const xSignalEntry ySignals[] = {
    {&ySigR_z_AppQ2931ssInterface_00_setup_party1, nullptr, 0},
    {&ySigR_z_AppQ2931ssInterface_01_setup_party1_eref0, nullptr, 0},
    {&ySigR_z_AppQ2931ssInterface_02_add_party2, nullptr, 0},
    {&ySigR_z_AppQ2931ssInterface_03_drop_last_party, nullptr, 0},
    {&ySigR_z_AppQ2931ssInterface_04_drop_party1, nullptr, 0},
    {&ySigR_z_AppQ2931ssInterface_05_drop_party2, nullptr, 0},
    {&ySigR_z_AppQ2931ssInterface_06_connect_party1, nullptr, 0},
    {&ySigR_z_AppQ2931ssInterface_07_connect_party2, nullptr, 0},
    {&ySigR_z_AppQ2931ssInterface_08_accept_party2_request, nullptr, 0},
    {&ySigR_z_AppQ2931ssInterface_09_reject_party2_request, nullptr, 0},
    {&ySigR_z_AppQ2931ssInterface_0A_drop_all_parties, nullptr, 0},
    {&ySigR_z_AppQ2931ssInterface_0B_cause_notify, nullptr, 0},
    {&ySigR_z_AppQ2931ssInterface_0C_display, yParR_z_AppQ2931ssInterface_0C_display, 1},
    {&ySigR_z_AppQ2931ssInterface_0D_create_apocc_req,
     yParR_z_AppQ2931ssInterface_0D_create_apocc_req, 1},
    {&ySigR_z_AppQ2931ssInterface_0E_create_apocc_cnf,
     yParR_z_AppQ2931ssInterface_0E_create_apocc_cnf, 1},
    {&ySigR_z_AppQ2931ssInterface_0F_create_icc_req, yParR_z_AppQ2931ssInterface_0F_create_icc_req,
     1},
    {&ySigR_z_AppQ2931ssInterface_0G_create_icc_cnf, yParR_z_AppQ2931ssInterface_0G_create_icc_cnf,
     1},
    {&ySigR_z_AppQ2931ssInterface_0H_create_icc_rej, nullptr, 0},
    {&ySigR_z_AppQ2931ssInterface_0I_delete_icc_req, yParR_z_AppQ2931ssInterface_0I_delete_icc_req,
     2},
    {&ySigR_z_AppQ2931ssInterface_0J_delete_occ_req, yParR_z_AppQ2931ssInterface_0J_delete_occ_req,
     2},
    {&ySigR_z_AppQ2931ssInterface_0K_create_restart_req, nullptr, 0},
    {&ySigR_z_AppQ2931ssInterface_0L_create_restart_cnf,
     yParR_z_AppQ2931ssInterface_0L_create_restart_cnf, 1},
    {&ySigR_z_AppQ2931ssInterface_0M_first_msg_no_er,
     yParR_z_AppQ2931ssInterface_0M_first_msg_no_er, 1},
    {&ySigR_z_AppQ2931ssInterface_0N_kill_call, nullptr, 0},
    {&ySigR_z_AppQ2931ssInterface_0O_setup_req, yParR_z_AppQ2931ssInterface_0O_setup_req, 1},
    {&ySigR_z_AppQ2931ssInterface_0P_call_proceeding_req,
     yParR_z_AppQ2931ssInterface_0P_call_proceeding_req, 1},
    {&ySigR_z_AppQ2931ssInterface_0Q_alerting_req, yParR_z_AppQ2931ssInterface_0Q_alerting_req, 1},
    {&ySigR_z_AppQ2931ssInterface_0R_connect_req, yParR_z_AppQ2931ssInterface_0R_connect_req, 1},
    {&ySigR_z_AppQ2931ssInterface_0S_connect_acknowledge_req,
     yParR_z_AppQ2931ssInterface_0S_connect_acknowledge_req, 1},
    {&ySigR_z_AppQ2931ssInterface_0T_release_req, yParR_z_AppQ2931ssInterface_0T_release_req, 1},
    {&ySigR_z_AppQ2931ssInterface_0U_release_complete_req,
     yParR_z_AppQ2931ssInterface_0U_release_complete_req, 1},
    {&ySigR_z_AppQ2931ssInterface_0V_status_enquiry_req,
     yParR_z_AppQ2931ssInterface_0V_status_enquiry_req, 1},
    {&ySigR_z_AppQ2931ssInterface_0W_status_req, yParR_z_AppQ2931ssInterface_0W_status_req, 1},
    {&ySigR_z_AppQ2931ssInterface_0X_restart_req, yParR_z_AppQ2931ssInterface_0X_restart_req, 1},
    {&ySigR_z_AppQ2931ssInterface_0Y_restart_acknowledge_req,
     yParR_z_AppQ2931ssInterface_0Y_restart_acknowledge_req, 1},
    {&ySigR_z_AppQ2931ssInterface_0Z_add_party_req, yParR_z_AppQ2931ssInterface_0Z_add_party_req,
     1},
    {&ySigR_z_AppQ2931ssInterface_10_add_party_reject_req,
     yParR_z_AppQ2931ssInterface_10_add_party_reject_req, 1},
    {&ySigR_z_AppQ2931ssInterface_11_add_party_acknowledge_req,
     yParR_z_AppQ2931ssInterface_11_add_party_acknowledge_req, 1},
    {&ySigR_z_AppQ2931ssInterface_12_party_alerting_req,
     yParR_z_AppQ2931ssInterface_12_party_alerting_req, 1},
    {&ySigR_z_AppQ2931ssInterface_13_drop_party_req, yParR_z_AppQ2931ssInterface_13_drop_party_req,
     1},
    {&ySigR_z_AppQ2931ssInterface_14_drop_party_acknowledge_req,
     yParR_z_AppQ2931ssInterface_14_drop_party_acknowledge_req, 1},
    {&ySigR_z_AppQ2931ssInterface_15_notify_req, yParR_z_AppQ2931ssInterface_15_notify_req, 1},
    {&ySigR_z_AppQ2931ssInterface_16_gfp_invoke_req, yParR_z_AppQ2931ssInterface_16_gfp_invoke_req,
     1},
    {&ySigR_z_AppQ2931ssInterface_17_gfp_result_req, yParR_z_AppQ2931ssInterface_17_gfp_result_req,
     1},
    {&ySigR_z_AppQ2931ssInterface_18_gfp_error_req, yParR_z_AppQ2931ssInterface_18_gfp_error_req,
     1},
    {&ySigR_z_AppQ2931ssInterface_19_gfp_reject_req, yParR_z_AppQ2931ssInterface_19_gfp_reject_req,
     1},
    {&ySigR_z_AppQ2931ssInterface_1A_facility_req, yParR_z_AppQ2931ssInterface_1A_facility_req, 1},
    {&ySigR_z_AppQ2931ssInterface_1B_setup_ind, yParR_z_AppQ2931ssInterface_1B_setup_ind, 2},
    {&ySigR_z_AppQ2931ssInterface_1C_call_proceeding_ind,
     yParR_z_AppQ2931ssInterface_1C_call_proceeding_ind, 2},
    {&ySigR_z_AppQ2931ssInterface_1D_alerting_ind, yParR_z_AppQ2931ssInterface_1D_alerting_ind, 2},
    {&ySigR_z_AppQ2931ssInterface_1E_connect_ind, yParR_z_AppQ2931ssInterface_1E_connect_ind, 2},
    {&ySigR_z_AppQ2931ssInterface_1F_connect_acknowledge_ind,
     yParR_z_AppQ2931ssInterface_1F_connect_acknowledge_ind, 2},
    {&ySigR_z_AppQ2931ssInterface_1G_release_ind, yParR_z_AppQ2931ssInterface_1G_release_ind, 2},
    {&ySigR_z_AppQ2931ssInterface_1H_release_complete_ind,
     yParR_z_AppQ2931ssInterface_1H_release_complete_ind, 2},
    {&ySigR_z_AppQ2931ssInterface_1I_status_enquiry_ind,
     yParR_z_AppQ2931ssInterface_1I_status_enquiry_ind, 2},
    {&ySigR_z_AppQ2931ssInterface_1J_status_ind, yParR_z_AppQ2931ssInterface_1J_status_ind, 2},
    {&ySigR_z_AppQ2931ssInterface_1K_restart_ind, yParR_z_AppQ2931ssInterface_1K_restart_ind, 2},
    {&ySigR_z_AppQ2931ssInterface_1L_restart_acknowledge_ind,
     yParR_z_AppQ2931ssInterface_1L_restart_acknowledge_ind, 2},
    {&ySigR_z_AppQ2931ssInterface_1M_add_party_ind, yParR_z_AppQ2931ssInterface_1M_add_party_ind,
     2},
    {&ySigR_z_AppQ2931ssInterface_1N_add_party_reject_ind,
     yParR_z_AppQ2931ssInterface_1N_add_party_reject_ind, 2},
    {&ySigR_z_AppQ2931ssInterface_1O_add_party_acknowledge_ind,
     yParR_z_AppQ2931ssInterface_1O_add_party_acknowledge_ind, 2},
    {&ySigR_z_AppQ2931ssInterface_1P_party_alerting_ind,
     yParR_z_AppQ2931ssInterface_1P_party_alerting_ind, 2},
    {&ySigR_z_AppQ2931ssInterface_1Q_drop_party_ind, yParR_z_AppQ2931ssInterface_1Q_drop_party_ind,
     2},
    {&ySigR_z_AppQ2931ssInterface_1R_drop_party_acknowledge_ind,
     yParR_z_AppQ2931ssInterface_1R_drop_party_acknowledge_ind, 2},
    {&ySigR_z_AppQ2931ssInterface_1S_notify_ind, yParR_z_AppQ2931ssInterface_1S_notify_ind, 2},
    {&ySigR_z_AppQ2931ssInterface_1T_gfp_invoke_ind, yParR_z_AppQ2931ssInterface_1T_gfp_invoke_ind,
     1},
    {&ySigR_z_AppQ2931ssInterface_1U_gfp_result_ind, yParR_z_AppQ2931ssInterface_1U_gfp_result_ind,
     1},
    {&ySigR_z_AppQ2931ssInterface_1V_gfp_error_ind, yParR_z_AppQ2931ssInterface_1V_gfp_error_ind,
     1},
    {&ySigR_z_AppQ2931ssInterface_1W_gfp_reject_ind, yParR_z_AppQ2931ssInterface_1W_gfp_reject_ind,
     1},
    {&ySigR_z_AppQ2931ssInterface_1X_facility_ind, yParR_z_AppQ2931ssInterface_1X_facility_ind, 2},
};

// Can be called by any number of users of the package, since calls after the first have no effect.
// The first call works from the outside in: node, sort packages, signals. A signal that gains a
// parameter from a further package needs that package's initialiser added here, ahead of the
// xInsertSignals call, as well as a new YSIGNALn suffix and a new count in its row.
void yInit_appq2931ssinterface() {
  // Lives as long as the program and starts at zero before any code runs, so the first call can
  // rely on it even during start-up. Nothing resets it, so the package is registered at most once
  // per run.
  static int32_t Done = 0;
  // Without this test a second call would insert the same package node and the same 70 rows again.
  // The early return also skips the three nested initialisers, so a repeated call costs one
  // comparison and does not walk through the dependent packages.
  if (Done)
    return;
  // Marks the work as begun, not as finished. If one of the initialisers below led back to this
  // function, the inner call would see 1 and return, and the outer call would carry on. Setting
  // the flag at the end would let such a cycle recurse without limit. The inner caller would,
  // however, return before the signals of this package were inserted.
  Done = 1;
  // Passes the address of the embedded Id, not of the package record. Its Parent already points at
  // the symbol table's own Id, so the package sits directly below the root. The node goes in
  // before the signals, which are declared while YPACKAGE names this package. The record has
  // static storage, so the address stays valid for the rest of the run.
  xInsertIdNode(&yPacR_AppQ2931ssInterface.Id);
  // Brings in the GFPAPDU sorts used by eight signals: invoke, result, error and reject, each once
  // as _req and once as _ind. Each of the four message kinds has its own sort, shared by its two
  // directions; gfp_invoke_req and gfp_invoke_ind, for example, both use 0L. The facility signals
  // are not among them, as they carry the general Q2931ss message.
  yInit_gfpapdu();
  // Needed for a single sort, trunknumber, which three signals use. In delete_icc_req and
  // delete_occ_req it is the second parameter, after the call reference; in first_msg_no_er it is
  // the only one. The AdmQ2931ssInterface and AdmSAALInterface initialisers make this call too, so
  // it can be reached several times in one start-up.
  yInit_admq2931ss();
  // Covers the largest share of the table: 42 of the 70 signals use a sort from AppQ2931ss. Four
  // take a callreference, namely the create requests for apocc and icc and the delete requests for
  // icc and occ. The other 38 take a q2931ssmessage, and 19 of those have a location in front of
  // it. The Charstring of DISPLAY and the PId of the three _cnf signals come from the kernel and
  // need no call here.
  yInit_appq2931ss();
  // Comes last because the parameter tables behind these rows refer to sorts of the packages
  // initialised above. The element count is taken from the array itself, 70 at present, so a new
  // row is picked up without a change here. The count inside each row is not derived: it has to
  // match the YSIGNALn suffix, with nullptr and 0 for a signal without parameters. A signal that
  // is declared but has no row is not passed to the kernel by this call.
  xInsertSignals(ySignals, std::size(ySignals));
}
