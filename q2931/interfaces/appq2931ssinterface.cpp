// Signal descriptors and initialiser of package AppQ2931ssInterface.
#include "q2931/interfaces/appq2931ssinterface.h"

// Describes the 70 signals of package AppQ2931ssInterface and registers them with the run-time
// symbol table. The first 24 cover party commands, display text and the creation or deletion of
// call handlers; the other 46 are 23 requests followed by 23 indications for the same messages.
// Each YSIGNAL entry links a printed name to a record type and to the sorts of its parameters,
// which come from three other packages or are built in. yInit_appq2931ssinterface therefore
// registers the package, brings up those three packages and only then registers the signals.
xPackageIdStruct yPacR_AppQ2931ssInterface = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "AppQ2931ssInterface"}};
// The YSIGNAL entries below take their package from this macro, so they all hang under the one
// descriptor defined above. The interface files define the same macro name, each with its own
// package, and do not undefine it afterwards. Two of them can therefore not be joined into one
// source file without an #undef in between, because a macro may not be redefined with a different
// body.
#define YPACKAGE yPacR_AppQ2931ssInterface

// The two characters after the package name are a position counted in base 36, with digits first
// and then letters: 0A is 10, 0Z is 35, 10 is 36 and 1X is 69. From 0O to 1A come the requests,
// and each has its indication 23 places later: setup_req is 0O, or 24, and setup_ind is 1B, or 47;
// facility_req is 1A, or 46, and facility_ind is 1X, or 69. A signal put in the middle would shift
// the numbers behind it and, with them, the C++ names used elsewhere.
YSIGNAL(z_AppQ2931ssInterface_00_setup_party1, xSignalEC, "SETUP_PARTY1", YPACKAGE, xSignalRecord<>)
YSIGNAL(z_AppQ2931ssInterface_01_setup_party1_eref0, xSignalEC, "SETUP_PARTY1_EREF0", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_AppQ2931ssInterface_02_add_party2, xSignalEC, "ADD_PARTY2", YPACKAGE, xSignalRecord<>)
YSIGNAL(z_AppQ2931ssInterface_03_drop_last_party, xSignalEC, "DROP_LAST_PARTY", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_AppQ2931ssInterface_04_drop_party1, xSignalEC, "DROP_PARTY1", YPACKAGE, xSignalRecord<>)
YSIGNAL(z_AppQ2931ssInterface_05_drop_party2, xSignalEC, "DROP_PARTY2", YPACKAGE, xSignalRecord<>)
YSIGNAL(z_AppQ2931ssInterface_06_connect_party1, xSignalEC, "CONNECT_PARTY1", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_AppQ2931ssInterface_07_connect_party2, xSignalEC, "CONNECT_PARTY2", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_AppQ2931ssInterface_08_accept_party2_request, xSignalEC, "ACCEPT_PARTY2_REQUEST",
        YPACKAGE, xSignalRecord<>)
YSIGNAL(z_AppQ2931ssInterface_09_reject_party2_request, xSignalEC, "REJECT_PARTY2_REQUEST",
        YPACKAGE, xSignalRecord<>)
YSIGNAL(z_AppQ2931ssInterface_0A_drop_all_parties, xSignalEC, "DROP_ALL_PARTIES", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_AppQ2931ssInterface_0B_cause_notify, xSignalEC, "CAUSE_NOTIFY", YPACKAGE, xSignalRecord<>)
YSIGNAL(z_AppQ2931ssInterface_0C_display, xSignalEC, "DISPLAY", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_0C_display, xSrtR_SDL_Charstring)
YSIGNAL(z_AppQ2931ssInterface_0D_create_apocc_req, xSignalEC, "create_apocc_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_0D_create_apocc_req, ySrtR_z_AppQ2931ss_01_callreference)
YSIGNAL(z_AppQ2931ssInterface_0E_create_apocc_cnf, xSignalEC, "create_apocc_cnf", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_0E_create_apocc_cnf, xSrtR_SDL_PId)
YSIGNAL(z_AppQ2931ssInterface_0F_create_icc_req, xSignalEC, "create_icc_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_0F_create_icc_req, ySrtR_z_AppQ2931ss_01_callreference)
YSIGNAL(z_AppQ2931ssInterface_0G_create_icc_cnf, xSignalEC, "create_icc_cnf", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_0G_create_icc_cnf, xSrtR_SDL_PId)
YSIGNAL(z_AppQ2931ssInterface_0H_create_icc_rej, xSignalEC, "create_icc_rej", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_AppQ2931ssInterface_0I_delete_icc_req, xSignalEC, "delete_icc_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_0I_delete_icc_req, ySrtR_z_AppQ2931ss_01_callreference,
        ySrtR_z_AdmQ2931ss_3_trunknumber)
YSIGNAL(z_AppQ2931ssInterface_0J_delete_occ_req, xSignalEC, "delete_occ_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_0J_delete_occ_req, ySrtR_z_AppQ2931ss_01_callreference,
        ySrtR_z_AdmQ2931ss_3_trunknumber)
YSIGNAL(z_AppQ2931ssInterface_0K_create_restart_req, xSignalEC, "create_restart_req", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_AppQ2931ssInterface_0L_create_restart_cnf, xSignalEC, "create_restart_cnf", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_0L_create_restart_cnf, xSrtR_SDL_PId)
YSIGNAL(z_AppQ2931ssInterface_0M_first_msg_no_er, xSignalEC, "first_msg_no_er", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_0M_first_msg_no_er, ySrtR_z_AdmQ2931ss_3_trunknumber)
YSIGNAL(z_AppQ2931ssInterface_0N_kill_call, xSignalEC, "kill_call", YPACKAGE, xSignalRecord<>)
YSIGNAL(z_AppQ2931ssInterface_0O_setup_req, xSignalEC, "setup_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_0O_setup_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_0P_call_proceeding_req, xSignalEC, "call_proceeding_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_0P_call_proceeding_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_0Q_alerting_req, xSignalEC, "alerting_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_0Q_alerting_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_0R_connect_req, xSignalEC, "connect_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_0R_connect_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_0S_connect_acknowledge_req, xSignalEC, "connect_acknowledge_req",
        YPACKAGE, yPDef_z_AppQ2931ssInterface_0S_connect_acknowledge_req,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_0T_release_req, xSignalEC, "release_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_0T_release_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_0U_release_complete_req, xSignalEC, "release_complete_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_0U_release_complete_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_0V_status_enquiry_req, xSignalEC, "status_enquiry_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_0V_status_enquiry_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_0W_status_req, xSignalEC, "status_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_0W_status_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_0X_restart_req, xSignalEC, "restart_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_0X_restart_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_0Y_restart_acknowledge_req, xSignalEC, "restart_acknowledge_req",
        YPACKAGE, yPDef_z_AppQ2931ssInterface_0Y_restart_acknowledge_req,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_0Z_add_party_req, xSignalEC, "add_party_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_0Z_add_party_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_10_add_party_reject_req, xSignalEC, "add_party_reject_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_10_add_party_reject_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_11_add_party_acknowledge_req, xSignalEC, "add_party_acknowledge_req",
        YPACKAGE, yPDef_z_AppQ2931ssInterface_11_add_party_acknowledge_req,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_12_party_alerting_req, xSignalEC, "party_alerting_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_12_party_alerting_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_13_drop_party_req, xSignalEC, "drop_party_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_13_drop_party_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_14_drop_party_acknowledge_req, xSignalEC,
        "drop_party_acknowledge_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_14_drop_party_acknowledge_req,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_15_notify_req, xSignalEC, "notify_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_15_notify_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_16_gfp_invoke_req, xSignalEC, "gfp_invoke_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_16_gfp_invoke_req, ySrtR_z_GFPAPDU_0L_gfpinvokemessage)
YSIGNAL(z_AppQ2931ssInterface_17_gfp_result_req, xSignalEC, "gfp_result_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_17_gfp_result_req, ySrtR_z_GFPAPDU_0M_gfpresultmessage)
YSIGNAL(z_AppQ2931ssInterface_18_gfp_error_req, xSignalEC, "gfp_error_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_18_gfp_error_req, ySrtR_z_GFPAPDU_0N_gfperrormessage)
YSIGNAL(z_AppQ2931ssInterface_19_gfp_reject_req, xSignalEC, "gfp_reject_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_19_gfp_reject_req, ySrtR_z_GFPAPDU_0O_gfprejectmessage)
YSIGNAL(z_AppQ2931ssInterface_1A_facility_req, xSignalEC, "facility_req", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_1A_facility_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_1B_setup_ind, xSignalEC, "setup_ind", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_1B_setup_ind, ySrtR_z_AppQ2931ss_1W_location,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_1C_call_proceeding_ind, xSignalEC, "call_proceeding_ind", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_1C_call_proceeding_ind, ySrtR_z_AppQ2931ss_1W_location,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_1D_alerting_ind, xSignalEC, "alerting_ind", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_1D_alerting_ind, ySrtR_z_AppQ2931ss_1W_location,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_1E_connect_ind, xSignalEC, "connect_ind", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_1E_connect_ind, ySrtR_z_AppQ2931ss_1W_location,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_1F_connect_acknowledge_ind, xSignalEC, "connect_acknowledge_ind",
        YPACKAGE, yPDef_z_AppQ2931ssInterface_1F_connect_acknowledge_ind,
        ySrtR_z_AppQ2931ss_1W_location, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_1G_release_ind, xSignalEC, "release_ind", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_1G_release_ind, ySrtR_z_AppQ2931ss_1W_location,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_1H_release_complete_ind, xSignalEC, "release_complete_ind", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_1H_release_complete_ind, ySrtR_z_AppQ2931ss_1W_location,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_1I_status_enquiry_ind, xSignalEC, "status_enquiry_ind", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_1I_status_enquiry_ind, ySrtR_z_AppQ2931ss_1W_location,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_1J_status_ind, xSignalEC, "status_ind", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_1J_status_ind, ySrtR_z_AppQ2931ss_1W_location,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_1K_restart_ind, xSignalEC, "restart_ind", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_1K_restart_ind, ySrtR_z_AppQ2931ss_1W_location,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_1L_restart_acknowledge_ind, xSignalEC, "restart_acknowledge_ind",
        YPACKAGE, yPDef_z_AppQ2931ssInterface_1L_restart_acknowledge_ind,
        ySrtR_z_AppQ2931ss_1W_location, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_1M_add_party_ind, xSignalEC, "add_party_ind", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_1M_add_party_ind, ySrtR_z_AppQ2931ss_1W_location,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_1N_add_party_reject_ind, xSignalEC, "add_party_reject_ind", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_1N_add_party_reject_ind, ySrtR_z_AppQ2931ss_1W_location,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_1O_add_party_acknowledge_ind, xSignalEC, "add_party_acknowledge_ind",
        YPACKAGE, yPDef_z_AppQ2931ssInterface_1O_add_party_acknowledge_ind,
        ySrtR_z_AppQ2931ss_1W_location, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_1P_party_alerting_ind, xSignalEC, "party_alerting_ind", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_1P_party_alerting_ind, ySrtR_z_AppQ2931ss_1W_location,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_1Q_drop_party_ind, xSignalEC, "drop_party_ind", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_1Q_drop_party_ind, ySrtR_z_AppQ2931ss_1W_location,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_1R_drop_party_acknowledge_ind, xSignalEC,
        "drop_party_acknowledge_ind", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_1R_drop_party_acknowledge_ind, ySrtR_z_AppQ2931ss_1W_location,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_1S_notify_ind, xSignalEC, "notify_ind", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_1S_notify_ind, ySrtR_z_AppQ2931ss_1W_location,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_AppQ2931ssInterface_1T_gfp_invoke_ind, xSignalEC, "gfp_invoke_ind", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_1T_gfp_invoke_ind, ySrtR_z_GFPAPDU_0L_gfpinvokemessage)
YSIGNAL(z_AppQ2931ssInterface_1U_gfp_result_ind, xSignalEC, "gfp_result_ind", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_1U_gfp_result_ind, ySrtR_z_GFPAPDU_0M_gfpresultmessage)
YSIGNAL(z_AppQ2931ssInterface_1V_gfp_error_ind, xSignalEC, "gfp_error_ind", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_1V_gfp_error_ind, ySrtR_z_GFPAPDU_0N_gfperrormessage)
YSIGNAL(z_AppQ2931ssInterface_1W_gfp_reject_ind, xSignalEC, "gfp_reject_ind", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_1W_gfp_reject_ind, ySrtR_z_GFPAPDU_0O_gfprejectmessage)
YSIGNAL(z_AppQ2931ssInterface_1X_facility_ind, xSignalEC, "facility_ind", YPACKAGE,
        yPDef_z_AppQ2931ssInterface_1X_facility_ind, ySrtR_z_AppQ2931ss_1W_location,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)

void yInit_appq2931ssinterface() {
  // The flag lives as long as the program and starts at 0, so this function remembers across calls
  // whether it has run. It belongs to this initialiser alone; the packages called below are not
  // covered by it, and GFPAPDU for one keeps a flag of its own.
  static int32_t Done = 0;
  // Other packages may call this initialiser as a dependency, in the way this one calls three
  // others, so repeated calls are normal. A later call leaves here before it touches the symbol
  // table, and the caller needs no check of its own.
  if (Done) return;
  // The flag goes up before the work is done, not after it. If one of the initialisers below led
  // back to this function, the inner call would return at the test above; with the flag set at the
  // end, it would start the registration again and the calls could recurse without limit. The
  // price is that an inner caller can find the package registered but its signals not yet.
  Done = 1;
  // The package goes in ahead of everything that refers to it, since the signal descriptors
  // registered at the end name it as their package. Its own parent is the root record of the
  // symbol table, so it does not depend on the three packages initialised next.
  xRegister(yPacR_AppQ2931ssInterface);
  // GFPAPDU supplies the sorts for the eight gfp_ signals: invoke, result, error and reject, each
  // as a request and as an indication. These signals carry just the one GFP message. Unlike the
  // other indications, the gfp_ ones have no location in front of the message, so code that
  // handles indications in a uniform way has to treat them apart.
  yInit_gfpapdu();
  // AdmQ2931ss supplies the trunk number sort. Three signals use it: delete_icc_req and
  // delete_occ_req give it as their second parameter, after the call reference, while
  // first_msg_no_er carries it alone.
  yInit_admq2931ss();
  // AppQ2931ss supplies the call reference, location and message sorts. A request such as
  // setup_req carries the message only; setup_ind carries the location first and the message
  // second, and the sort list must keep that order. yInit_gfpapdu calls this same initialiser for
  // its own needs, but the direct call stays correct even if GFPAPDU should one day stop depending
  // on AppQ2931ss.
  yInit_appq2931ss();
  // One call registers the 70 descriptors, in the same order as the YSIGNAL entries above, from 00
  // to 1X. The two lists are kept in step by hand: a signal defined above but left out here would
  // still compile, yet this initialiser would not register it. A new signal thus needs an entry in
  // both places, and if its parameters use a sort from a further package, that package's
  // initialiser has to be called before this point.
  xRegister(
      ySignal_z_AppQ2931ssInterface_00_setup_party1,
      ySignal_z_AppQ2931ssInterface_01_setup_party1_eref0,
      ySignal_z_AppQ2931ssInterface_02_add_party2, ySignal_z_AppQ2931ssInterface_03_drop_last_party,
      ySignal_z_AppQ2931ssInterface_04_drop_party1, ySignal_z_AppQ2931ssInterface_05_drop_party2,
      ySignal_z_AppQ2931ssInterface_06_connect_party1,
      ySignal_z_AppQ2931ssInterface_07_connect_party2,
      ySignal_z_AppQ2931ssInterface_08_accept_party2_request,
      ySignal_z_AppQ2931ssInterface_09_reject_party2_request,
      ySignal_z_AppQ2931ssInterface_0A_drop_all_parties,
      ySignal_z_AppQ2931ssInterface_0B_cause_notify, ySignal_z_AppQ2931ssInterface_0C_display,
      ySignal_z_AppQ2931ssInterface_0D_create_apocc_req,
      ySignal_z_AppQ2931ssInterface_0E_create_apocc_cnf,
      ySignal_z_AppQ2931ssInterface_0F_create_icc_req,
      ySignal_z_AppQ2931ssInterface_0G_create_icc_cnf,
      ySignal_z_AppQ2931ssInterface_0H_create_icc_rej,
      ySignal_z_AppQ2931ssInterface_0I_delete_icc_req,
      ySignal_z_AppQ2931ssInterface_0J_delete_occ_req,
      ySignal_z_AppQ2931ssInterface_0K_create_restart_req,
      ySignal_z_AppQ2931ssInterface_0L_create_restart_cnf,
      ySignal_z_AppQ2931ssInterface_0M_first_msg_no_er, ySignal_z_AppQ2931ssInterface_0N_kill_call,
      ySignal_z_AppQ2931ssInterface_0O_setup_req,
      ySignal_z_AppQ2931ssInterface_0P_call_proceeding_req,
      ySignal_z_AppQ2931ssInterface_0Q_alerting_req, ySignal_z_AppQ2931ssInterface_0R_connect_req,
      ySignal_z_AppQ2931ssInterface_0S_connect_acknowledge_req,
      ySignal_z_AppQ2931ssInterface_0T_release_req,
      ySignal_z_AppQ2931ssInterface_0U_release_complete_req,
      ySignal_z_AppQ2931ssInterface_0V_status_enquiry_req,
      ySignal_z_AppQ2931ssInterface_0W_status_req, ySignal_z_AppQ2931ssInterface_0X_restart_req,
      ySignal_z_AppQ2931ssInterface_0Y_restart_acknowledge_req,
      ySignal_z_AppQ2931ssInterface_0Z_add_party_req,
      ySignal_z_AppQ2931ssInterface_10_add_party_reject_req,
      ySignal_z_AppQ2931ssInterface_11_add_party_acknowledge_req,
      ySignal_z_AppQ2931ssInterface_12_party_alerting_req,
      ySignal_z_AppQ2931ssInterface_13_drop_party_req,
      ySignal_z_AppQ2931ssInterface_14_drop_party_acknowledge_req,
      ySignal_z_AppQ2931ssInterface_15_notify_req, ySignal_z_AppQ2931ssInterface_16_gfp_invoke_req,
      ySignal_z_AppQ2931ssInterface_17_gfp_result_req,
      ySignal_z_AppQ2931ssInterface_18_gfp_error_req,
      ySignal_z_AppQ2931ssInterface_19_gfp_reject_req,
      ySignal_z_AppQ2931ssInterface_1A_facility_req, ySignal_z_AppQ2931ssInterface_1B_setup_ind,
      ySignal_z_AppQ2931ssInterface_1C_call_proceeding_ind,
      ySignal_z_AppQ2931ssInterface_1D_alerting_ind, ySignal_z_AppQ2931ssInterface_1E_connect_ind,
      ySignal_z_AppQ2931ssInterface_1F_connect_acknowledge_ind,
      ySignal_z_AppQ2931ssInterface_1G_release_ind,
      ySignal_z_AppQ2931ssInterface_1H_release_complete_ind,
      ySignal_z_AppQ2931ssInterface_1I_status_enquiry_ind,
      ySignal_z_AppQ2931ssInterface_1J_status_ind, ySignal_z_AppQ2931ssInterface_1K_restart_ind,
      ySignal_z_AppQ2931ssInterface_1L_restart_acknowledge_ind,
      ySignal_z_AppQ2931ssInterface_1M_add_party_ind,
      ySignal_z_AppQ2931ssInterface_1N_add_party_reject_ind,
      ySignal_z_AppQ2931ssInterface_1O_add_party_acknowledge_ind,
      ySignal_z_AppQ2931ssInterface_1P_party_alerting_ind,
      ySignal_z_AppQ2931ssInterface_1Q_drop_party_ind,
      ySignal_z_AppQ2931ssInterface_1R_drop_party_acknowledge_ind,
      ySignal_z_AppQ2931ssInterface_1S_notify_ind, ySignal_z_AppQ2931ssInterface_1T_gfp_invoke_ind,
      ySignal_z_AppQ2931ssInterface_1U_gfp_result_ind,
      ySignal_z_AppQ2931ssInterface_1V_gfp_error_ind,
      ySignal_z_AppQ2931ssInterface_1W_gfp_reject_ind,
      ySignal_z_AppQ2931ssInterface_1X_facility_ind);
}
