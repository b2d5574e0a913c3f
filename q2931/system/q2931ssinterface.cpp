// Signal descriptors and initialiser of package Q2931ssInterface.
#include "q2931/system/q2931ssinterface.h"

#include <iterator>

// Describes the 49 signals of one package and registers them with the kernel. Ten are AAL
// primitives for establishing, releasing and transferring data, and 39 carry a Q2931ss message
// under a name ending in _val_req or _val_ind. YSIGNALn lines create the descriptors and parameter
// tables, ySignals lists them in the same order, and the run-once initialiser inserts the package
// node, prepares the packages the parameter sorts are named after and finally inserts the list.
xPackageIdStruct yPacR_Q2931ssInterface = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "Q2931ssInterface"}};
// Names the package for the YSIGNALn lines that follow, so it must come before them and after the
// record it refers to. It is not undefined at the end, which works because the definition reaches
// no further than this translation unit.
#define YPACKAGE yPacR_Q2931ssInterface

// The index is base 36 here too: the last one, 1C, is 36 + 12 = 48, hence 49 signals. Five have no
// parameter: the three establish signals and the release request and confirm. Each of the others
// has exactly one. The order within a pair is not uniform: most message pairs list _req first, but
// facility and party_alerting list _ind first, and UNKNOWN_val_ind has no request at all. Look an
// index up instead of deriving it from its neighbour. The name string keeps upper case where the
// identifier is all lower case, as in SETUP_val_req and setup_val_req.
YSIGNAL0(z_Q2931ssInterface_00_aal_establish_ind, "AAL_ESTABLISH_IND")
YSIGNAL0(z_Q2931ssInterface_01_aal_establish_req, "AAL_ESTABLISH_REQ")
YSIGNAL0(z_Q2931ssInterface_02_aal_establish_cnf, "AAL_ESTABLISH_CNF")
YSIGNAL1(z_Q2931ssInterface_03_aal_release_ind, "AAL_RELEASE_IND", ySrtR_z_Q2931ss_2_aalrelease)
YSIGNAL0(z_Q2931ssInterface_04_aal_release_req, "AAL_RELEASE_REQ")
YSIGNAL0(z_Q2931ssInterface_05_aal_release_cnf, "AAL_RELEASE_CNF")
YSIGNAL1(z_Q2931ssInterface_06_aal_data_ind, "AAL_DATA_IND", ySrtR_z_Q2931ss_0_aaldata)
YSIGNAL1(z_Q2931ssInterface_07_aal_data_req, "AAL_DATA_REQ", ySrtR_z_Q2931ss_0_aaldata)
YSIGNAL1(z_Q2931ssInterface_08_aal_unidata_req, "AAL_UNIDATA_REQ", ySrtR_z_Q2931ss_1_aalunitdata)
YSIGNAL1(z_Q2931ssInterface_09_aal_unidata_ind, "AAL_UNIDATA_IND", ySrtR_z_Q2931ss_1_aalunitdata)
YSIGNAL1(z_Q2931ssInterface_0A_setup_val_req, "SETUP_val_req", ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0B_setup_val_ind, "SETUP_val_ind", ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0C_call_proceeding_val_req, "CALL_PROCEEDING_val_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0D_call_proceeding_val_ind, "CALL_PROCEEDING_val_ind",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0E_alerting_val_req, "ALERTING_val_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0F_alerting_val_ind, "ALERTING_val_ind",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0G_connect_val_req, "CONNECT_val_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0H_connect_val_ind, "CONNECT_val_ind",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0I_connect_acknowledge_val_req, "CONNECT_ACKNOWLEDGE_val_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0J_connect_acknowledge_val_ind, "CONNECT_ACKNOWLEDGE_val_ind",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0K_release_val_req, "RELEASE_val_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0L_release_val_ind, "RELEASE_val_ind",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0M_release_complete_val_req, "RELEASE_COMPLETE_val_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0N_release_complete_val_ind, "RELEASE_COMPLETE_val_ind",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0O_status_val_req, "STATUS_val_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0P_status_val_ind, "STATUS_val_ind",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0Q_status_enquiry_val_req, "STATUS_ENQUIRY_val_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0R_status_enquiry_val_ind, "STATUS_ENQUIRY_val_ind",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0S_restart_val_req, "RESTART_val_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0T_restart_val_ind, "RESTART_val_ind",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0U_restart_acknowledge_val_req, "RESTART_ACKNOWLEDGE_val_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0V_restart_acknowledge_val_ind, "RESTART_ACKNOWLEDGE_val_ind",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0W_notify_val_req, "NOTIFY_val_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0X_notify_val_ind, "NOTIFY_val_ind",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0Y_unknown_val_ind, "UNKNOWN_val_ind",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_0Z_facility_val_ind, "FACILITY_val_ind",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_10_facility_val_req, "FACILITY_val_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_11_party_alerting_val_ind, "PARTY_ALERTING_val_ind",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_12_party_alerting_val_req, "PARTY_ALERTING_val_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_13_add_party_val_req, "ADD_PARTY_val_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_14_add_party_val_ind, "ADD_PARTY_val_ind",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_15_add_party_acknowledge_val_req, "ADD_PARTY_ACKNOWLEDGE_val_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_16_add_party_acknowledge_val_ind, "ADD_PARTY_ACKNOWLEDGE_val_ind",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_17_add_party_reject_val_req, "ADD_PARTY_REJECT_val_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_18_add_party_reject_val_ind, "ADD_PARTY_REJECT_val_ind",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_19_drop_party_val_req, "DROP_PARTY_val_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_1A_drop_party_val_ind, "DROP_PARTY_val_ind",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_1B_drop_party_acknowledge_val_req, "DROP_PARTY_ACKNOWLEDGE_val_req",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL1(z_Q2931ssInterface_1C_drop_party_acknowledge_val_ind, "DROP_PARTY_ACKNOWLEDGE_val_ind",
         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)

static const xSignalEntry ySignals[] = {
    {&ySigR_z_Q2931ssInterface_00_aal_establish_ind, nullptr, 0},
    {&ySigR_z_Q2931ssInterface_01_aal_establish_req, nullptr, 0},
    {&ySigR_z_Q2931ssInterface_02_aal_establish_cnf, nullptr, 0},
    {&ySigR_z_Q2931ssInterface_03_aal_release_ind, yParR_z_Q2931ssInterface_03_aal_release_ind, 1},
    {&ySigR_z_Q2931ssInterface_04_aal_release_req, nullptr, 0},
    {&ySigR_z_Q2931ssInterface_05_aal_release_cnf, nullptr, 0},
    {&ySigR_z_Q2931ssInterface_06_aal_data_ind, yParR_z_Q2931ssInterface_06_aal_data_ind, 1},
    {&ySigR_z_Q2931ssInterface_07_aal_data_req, yParR_z_Q2931ssInterface_07_aal_data_req, 1},
    {&ySigR_z_Q2931ssInterface_08_aal_unidata_req, yParR_z_Q2931ssInterface_08_aal_unidata_req, 1},
    {&ySigR_z_Q2931ssInterface_09_aal_unidata_ind, yParR_z_Q2931ssInterface_09_aal_unidata_ind, 1},
    {&ySigR_z_Q2931ssInterface_0A_setup_val_req, yParR_z_Q2931ssInterface_0A_setup_val_req, 1},
    {&ySigR_z_Q2931ssInterface_0B_setup_val_ind, yParR_z_Q2931ssInterface_0B_setup_val_ind, 1},
    {&ySigR_z_Q2931ssInterface_0C_call_proceeding_val_req,
     yParR_z_Q2931ssInterface_0C_call_proceeding_val_req, 1},
    {&ySigR_z_Q2931ssInterface_0D_call_proceeding_val_ind,
     yParR_z_Q2931ssInterface_0D_call_proceeding_val_ind, 1},
    {&ySigR_z_Q2931ssInterface_0E_alerting_val_req, yParR_z_Q2931ssInterface_0E_alerting_val_req,
     1},
    {&ySigR_z_Q2931ssInterface_0F_alerting_val_ind, yParR_z_Q2931ssInterface_0F_alerting_val_ind,
     1},
    {&ySigR_z_Q2931ssInterface_0G_connect_val_req, yParR_z_Q2931ssInterface_0G_connect_val_req, 1},
    {&ySigR_z_Q2931ssInterface_0H_connect_val_ind, yParR_z_Q2931ssInterface_0H_connect_val_ind, 1},
    {&ySigR_z_Q2931ssInterface_0I_connect_acknowledge_val_req,
     yParR_z_Q2931ssInterface_0I_connect_acknowledge_val_req, 1},
    {&ySigR_z_Q2931ssInterface_0J_connect_acknowledge_val_ind,
     yParR_z_Q2931ssInterface_0J_connect_acknowledge_val_ind, 1},
    {&ySigR_z_Q2931ssInterface_0K_release_val_req, yParR_z_Q2931ssInterface_0K_release_val_req, 1},
    {&ySigR_z_Q2931ssInterface_0L_release_val_ind, yParR_z_Q2931ssInterface_0L_release_val_ind, 1},
    {&ySigR_z_Q2931ssInterface_0M_release_complete_val_req,
     yParR_z_Q2931ssInterface_0M_release_complete_val_req, 1},
    {&ySigR_z_Q2931ssInterface_0N_release_complete_val_ind,
     yParR_z_Q2931ssInterface_0N_release_complete_val_ind, 1},
    {&ySigR_z_Q2931ssInterface_0O_status_val_req, yParR_z_Q2931ssInterface_0O_status_val_req, 1},
    {&ySigR_z_Q2931ssInterface_0P_status_val_ind, yParR_z_Q2931ssInterface_0P_status_val_ind, 1},
    {&ySigR_z_Q2931ssInterface_0Q_status_enquiry_val_req,
     yParR_z_Q2931ssInterface_0Q_status_enquiry_val_req, 1},
    {&ySigR_z_Q2931ssInterface_0R_status_enquiry_val_ind,
     yParR_z_Q2931ssInterface_0R_status_enquiry_val_ind, 1},
    {&ySigR_z_Q2931ssInterface_0S_restart_val_req, yParR_z_Q2931ssInterface_0S_restart_val_req, 1},
    {&ySigR_z_Q2931ssInterface_0T_restart_val_ind, yParR_z_Q2931ssInterface_0T_restart_val_ind, 1},
    {&ySigR_z_Q2931ssInterface_0U_restart_acknowledge_val_req,
     yParR_z_Q2931ssInterface_0U_restart_acknowledge_val_req, 1},
    {&ySigR_z_Q2931ssInterface_0V_restart_acknowledge_val_ind,
     yParR_z_Q2931ssInterface_0V_restart_acknowledge_val_ind, 1},
    {&ySigR_z_Q2931ssInterface_0W_notify_val_req, yParR_z_Q2931ssInterface_0W_notify_val_req, 1},
    {&ySigR_z_Q2931ssInterface_0X_notify_val_ind, yParR_z_Q2931ssInterface_0X_notify_val_ind, 1},
    {&ySigR_z_Q2931ssInterface_0Y_unknown_val_ind, yParR_z_Q2931ssInterface_0Y_unknown_val_ind, 1},
    {&ySigR_z_Q2931ssInterface_0Z_facility_val_ind, yParR_z_Q2931ssInterface_0Z_facility_val_ind,
     1},
    {&ySigR_z_Q2931ssInterface_10_facility_val_req, yParR_z_Q2931ssInterface_10_facility_val_req,
     1},
    {&ySigR_z_Q2931ssInterface_11_party_alerting_val_ind,
     yParR_z_Q2931ssInterface_11_party_alerting_val_ind, 1},
    {&ySigR_z_Q2931ssInterface_12_party_alerting_val_req,
     yParR_z_Q2931ssInterface_12_party_alerting_val_req, 1},
    {&ySigR_z_Q2931ssInterface_13_add_party_val_req, yParR_z_Q2931ssInterface_13_add_party_val_req,
     1},
    {&ySigR_z_Q2931ssInterface_14_add_party_val_ind, yParR_z_Q2931ssInterface_14_add_party_val_ind,
     1},
    {&ySigR_z_Q2931ssInterface_15_add_party_acknowledge_val_req,
     yParR_z_Q2931ssInterface_15_add_party_acknowledge_val_req, 1},
    {&ySigR_z_Q2931ssInterface_16_add_party_acknowledge_val_ind,
     yParR_z_Q2931ssInterface_16_add_party_acknowledge_val_ind, 1},
    {&ySigR_z_Q2931ssInterface_17_add_party_reject_val_req,
     yParR_z_Q2931ssInterface_17_add_party_reject_val_req, 1},
    {&ySigR_z_Q2931ssInterface_18_add_party_reject_val_ind,
     yParR_z_Q2931ssInterface_18_add_party_reject_val_ind, 1},
    {&ySigR_z_Q2931ssInterface_19_drop_party_val_req,
     yParR_z_Q2931ssInterface_19_drop_party_val_req, 1},
    {&ySigR_z_Q2931ssInterface_1A_drop_party_val_ind,
     yParR_z_Q2931ssInterface_1A_drop_party_val_ind, 1},
    {&ySigR_z_Q2931ssInterface_1B_drop_party_acknowledge_val_req,
     yParR_z_Q2931ssInterface_1B_drop_party_acknowledge_val_req, 1},
    {&ySigR_z_Q2931ssInterface_1C_drop_party_acknowledge_val_ind,
     yParR_z_Q2931ssInterface_1C_drop_party_acknowledge_val_ind, 1},
};

// The first call does all the work and later calls return immediately, so each user of the package
// can call it without knowing who came before. The order of the steps is part of its job: the
// package node goes in ahead of the signals declared under it, and the sort packages are ready
// before the parameter tables that refer to them are handed over.
void yInit_q2931ssinterface() {
  // Keeps its value between calls and is local to this function; the other initialisers each have
  // a Done of their own, so one package being registered says nothing about another.
  static int32_t Done = 0;
  // Stops a repeated call before it reaches the kernel, which would otherwise be given the same
  // node and the same 49 rows a second time.
  if (Done)
    return;
  // Has to precede the nested calls: should one of them lead back here, the inner call finds 1 and
  // returns instead of starting the sequence again. At that moment the signals are not yet
  // inserted, so the inner caller cannot count on them.
  Done = 1;
  // Hands over the Id inside the static package record. The kernel gets a pointer to it, so the
  // record must remain at file scope and not become a local variable.
  xInsertIdNode(&yPacR_Q2931ssInterface.Id);
  // Supplies the sorts of the five AAL signals that carry data: aalrelease for AAL_RELEASE_IND,
  // aaldata for the two AAL_DATA signals and aalunitdata for the two AAL_UNIDATA signals. The
  // other five AAL signals have no parameter and do not depend on it.
  yInit_q2931ss();
  // Supplies q2931ssmessage, the one parameter sort of all 39 _val_ signals. AppQ2931ssInterface
  // uses the same sort for its own message signals and makes the same call, so whichever of the
  // two initialisers runs first reaches this package first.
  yInit_appq2931ss();
  // Follows both sort packages because the parameter tables refer to their sorts. std::size needs
  // the real array, so ySignals cannot be turned into a pointer; it yields 49 now and follows the
  // table when a row is added or removed.
  xInsertSignals(ySignals, std::size(ySignals));
}
