// Signal descriptors and initialiser of package Q2931ssInterface.
#include "q2931/interfaces/q2931ssinterface.h"

// Defines the signal descriptors for two layers of traffic and registers them with the kernel. The
// ten AAL signals come first: establish, release, data and unidata primitives, five of them
// without a parameter. The other 39 are the val signals, which share one parameter sort, the
// Q2931ss message, so the signal name and not the parameter type tells a SETUP from a RELEASE. The
// initialiser first brings in the two packages that supply the parameter sorts and then registers
// the signals, so the descriptors should not be relied on before it has run.
xPackageIdStruct yPacR_Q2931ssInterface = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "Q2931ssInterface"}};
// The macro is expanded where it is used, so it must stand before the first YSIGNAL. The package
// sources each define it with their own package and do not undefine it; joining two of them in one
// translation unit would give conflicting definitions.
#define YPACKAGE yPacR_Q2931ssInterface

// The arguments are the C++ name, the entity class, the SDL name as text, the owning package, the
// record type and then the sort of the parameter, if there is one. A signal without parameters
// uses the empty xSignalRecord and ends there. AAL_RELEASE_IND, for example, has its own record
// type and the sort AALRelease, an integer, whereas AAL_RELEASE_REQ carries nothing. Record type
// and sort must describe the same parameter, since the sort is what the kernel knows about the
// data. Most val signals come as a req and ind pair; UNKNOWN exists only as ind.
YSIGNAL(z_Q2931ssInterface_00_aal_establish_ind, xSignalEC, "AAL_ESTABLISH_IND", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_Q2931ssInterface_01_aal_establish_req, xSignalEC, "AAL_ESTABLISH_REQ", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_Q2931ssInterface_02_aal_establish_cnf, xSignalEC, "AAL_ESTABLISH_CNF", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_Q2931ssInterface_03_aal_release_ind, xSignalEC, "AAL_RELEASE_IND", YPACKAGE,
        yPDef_z_Q2931ssInterface_03_aal_release_ind, ySrtR_z_Q2931ss_2_aalrelease)
YSIGNAL(z_Q2931ssInterface_04_aal_release_req, xSignalEC, "AAL_RELEASE_REQ", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_Q2931ssInterface_05_aal_release_cnf, xSignalEC, "AAL_RELEASE_CNF", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_Q2931ssInterface_06_aal_data_ind, xSignalEC, "AAL_DATA_IND", YPACKAGE,
        yPDef_z_Q2931ssInterface_06_aal_data_ind, ySrtR_z_Q2931ss_0_aaldata)
YSIGNAL(z_Q2931ssInterface_07_aal_data_req, xSignalEC, "AAL_DATA_REQ", YPACKAGE,
        yPDef_z_Q2931ssInterface_07_aal_data_req, ySrtR_z_Q2931ss_0_aaldata)
YSIGNAL(z_Q2931ssInterface_08_aal_unidata_req, xSignalEC, "AAL_UNIDATA_REQ", YPACKAGE,
        yPDef_z_Q2931ssInterface_08_aal_unidata_req, ySrtR_z_Q2931ss_1_aalunitdata)
YSIGNAL(z_Q2931ssInterface_09_aal_unidata_ind, xSignalEC, "AAL_UNIDATA_IND", YPACKAGE,
        yPDef_z_Q2931ssInterface_09_aal_unidata_ind, ySrtR_z_Q2931ss_1_aalunitdata)
YSIGNAL(z_Q2931ssInterface_0A_setup_val_req, xSignalEC, "SETUP_val_req", YPACKAGE,
        yPDef_z_Q2931ssInterface_0A_setup_val_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0B_setup_val_ind, xSignalEC, "SETUP_val_ind", YPACKAGE,
        yPDef_z_Q2931ssInterface_0B_setup_val_ind, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0C_call_proceeding_val_req, xSignalEC, "CALL_PROCEEDING_val_req",
        YPACKAGE, yPDef_z_Q2931ssInterface_0C_call_proceeding_val_req,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0D_call_proceeding_val_ind, xSignalEC, "CALL_PROCEEDING_val_ind",
        YPACKAGE, yPDef_z_Q2931ssInterface_0D_call_proceeding_val_ind,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0E_alerting_val_req, xSignalEC, "ALERTING_val_req", YPACKAGE,
        yPDef_z_Q2931ssInterface_0E_alerting_val_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0F_alerting_val_ind, xSignalEC, "ALERTING_val_ind", YPACKAGE,
        yPDef_z_Q2931ssInterface_0F_alerting_val_ind, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0G_connect_val_req, xSignalEC, "CONNECT_val_req", YPACKAGE,
        yPDef_z_Q2931ssInterface_0G_connect_val_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0H_connect_val_ind, xSignalEC, "CONNECT_val_ind", YPACKAGE,
        yPDef_z_Q2931ssInterface_0H_connect_val_ind, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0I_connect_acknowledge_val_req, xSignalEC, "CONNECT_ACKNOWLEDGE_val_req",
        YPACKAGE, yPDef_z_Q2931ssInterface_0I_connect_acknowledge_val_req,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0J_connect_acknowledge_val_ind, xSignalEC, "CONNECT_ACKNOWLEDGE_val_ind",
        YPACKAGE, yPDef_z_Q2931ssInterface_0J_connect_acknowledge_val_ind,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0K_release_val_req, xSignalEC, "RELEASE_val_req", YPACKAGE,
        yPDef_z_Q2931ssInterface_0K_release_val_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0L_release_val_ind, xSignalEC, "RELEASE_val_ind", YPACKAGE,
        yPDef_z_Q2931ssInterface_0L_release_val_ind, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0M_release_complete_val_req, xSignalEC, "RELEASE_COMPLETE_val_req",
        YPACKAGE, yPDef_z_Q2931ssInterface_0M_release_complete_val_req,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0N_release_complete_val_ind, xSignalEC, "RELEASE_COMPLETE_val_ind",
        YPACKAGE, yPDef_z_Q2931ssInterface_0N_release_complete_val_ind,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0O_status_val_req, xSignalEC, "STATUS_val_req", YPACKAGE,
        yPDef_z_Q2931ssInterface_0O_status_val_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0P_status_val_ind, xSignalEC, "STATUS_val_ind", YPACKAGE,
        yPDef_z_Q2931ssInterface_0P_status_val_ind, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0Q_status_enquiry_val_req, xSignalEC, "STATUS_ENQUIRY_val_req", YPACKAGE,
        yPDef_z_Q2931ssInterface_0Q_status_enquiry_val_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0R_status_enquiry_val_ind, xSignalEC, "STATUS_ENQUIRY_val_ind", YPACKAGE,
        yPDef_z_Q2931ssInterface_0R_status_enquiry_val_ind, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0S_restart_val_req, xSignalEC, "RESTART_val_req", YPACKAGE,
        yPDef_z_Q2931ssInterface_0S_restart_val_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0T_restart_val_ind, xSignalEC, "RESTART_val_ind", YPACKAGE,
        yPDef_z_Q2931ssInterface_0T_restart_val_ind, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0U_restart_acknowledge_val_req, xSignalEC, "RESTART_ACKNOWLEDGE_val_req",
        YPACKAGE, yPDef_z_Q2931ssInterface_0U_restart_acknowledge_val_req,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0V_restart_acknowledge_val_ind, xSignalEC, "RESTART_ACKNOWLEDGE_val_ind",
        YPACKAGE, yPDef_z_Q2931ssInterface_0V_restart_acknowledge_val_ind,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0W_notify_val_req, xSignalEC, "NOTIFY_val_req", YPACKAGE,
        yPDef_z_Q2931ssInterface_0W_notify_val_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0X_notify_val_ind, xSignalEC, "NOTIFY_val_ind", YPACKAGE,
        yPDef_z_Q2931ssInterface_0X_notify_val_ind, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0Y_unknown_val_ind, xSignalEC, "UNKNOWN_val_ind", YPACKAGE,
        yPDef_z_Q2931ssInterface_0Y_unknown_val_ind, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_0Z_facility_val_ind, xSignalEC, "FACILITY_val_ind", YPACKAGE,
        yPDef_z_Q2931ssInterface_0Z_facility_val_ind, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_10_facility_val_req, xSignalEC, "FACILITY_val_req", YPACKAGE,
        yPDef_z_Q2931ssInterface_10_facility_val_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_11_party_alerting_val_ind, xSignalEC, "PARTY_ALERTING_val_ind", YPACKAGE,
        yPDef_z_Q2931ssInterface_11_party_alerting_val_ind, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_12_party_alerting_val_req, xSignalEC, "PARTY_ALERTING_val_req", YPACKAGE,
        yPDef_z_Q2931ssInterface_12_party_alerting_val_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_13_add_party_val_req, xSignalEC, "ADD_PARTY_val_req", YPACKAGE,
        yPDef_z_Q2931ssInterface_13_add_party_val_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_14_add_party_val_ind, xSignalEC, "ADD_PARTY_val_ind", YPACKAGE,
        yPDef_z_Q2931ssInterface_14_add_party_val_ind, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_15_add_party_acknowledge_val_req, xSignalEC,
        "ADD_PARTY_ACKNOWLEDGE_val_req", YPACKAGE,
        yPDef_z_Q2931ssInterface_15_add_party_acknowledge_val_req,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_16_add_party_acknowledge_val_ind, xSignalEC,
        "ADD_PARTY_ACKNOWLEDGE_val_ind", YPACKAGE,
        yPDef_z_Q2931ssInterface_16_add_party_acknowledge_val_ind,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_17_add_party_reject_val_req, xSignalEC, "ADD_PARTY_REJECT_val_req",
        YPACKAGE, yPDef_z_Q2931ssInterface_17_add_party_reject_val_req,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_18_add_party_reject_val_ind, xSignalEC, "ADD_PARTY_REJECT_val_ind",
        YPACKAGE, yPDef_z_Q2931ssInterface_18_add_party_reject_val_ind,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_19_drop_party_val_req, xSignalEC, "DROP_PARTY_val_req", YPACKAGE,
        yPDef_z_Q2931ssInterface_19_drop_party_val_req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_1A_drop_party_val_ind, xSignalEC, "DROP_PARTY_val_ind", YPACKAGE,
        yPDef_z_Q2931ssInterface_1A_drop_party_val_ind, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_1B_drop_party_acknowledge_val_req, xSignalEC,
        "DROP_PARTY_ACKNOWLEDGE_val_req", YPACKAGE,
        yPDef_z_Q2931ssInterface_1B_drop_party_acknowledge_val_req,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssInterface_1C_drop_party_acknowledge_val_ind, xSignalEC,
        "DROP_PARTY_ACKNOWLEDGE_val_ind", YPACKAGE,
        yPDef_z_Q2931ssInterface_1C_drop_party_acknowledge_val_ind,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)

void yInit_q2931ssinterface() {
  // One flag for the whole program run, zero before the first call. It is a plain integer, tested
  // and set in separate steps, so the initialisers have to be called one after another and not
  // from several threads at once.
  static int32_t Done = 0;
  // Packages pull in the packages they depend on, so the same initialiser can be reached by
  // several routes; yInit_saalinterface calls this one, for instance. A repeated call leaves here
  // at once; without this test the package and its signals would be registered a second time.
  if (Done) return;
  // The flag is set before the work and not after it, so a call that came back here through the
  // nested initialisers would return instead of recursing. Such an inner call would find the
  // registration still in progress, so a return from this function means finished only for the
  // outermost call.
  Done = 1;
  // The package goes in before its contents, because the signal descriptors below name it as their
  // owner. The other initialisers keep the same order.
  xRegister(yPacR_Q2931ssInterface);
  // Supplies AALData, AALUnitdata and AALRelease, the parameter sorts of the five AAL signals that
  // carry data. The call has its own guard, so it does no harm if that package is already
  // registered. It stands before the signal registration so that the sorts are known when the
  // signals that refer to them arrive.
  yInit_q2931ss();
  // Supplies the message sort that the 39 val signals carry. The QRVCoding initialiser calls it
  // too, so whichever runs first does the work.
  yInit_appq2931ss();
  // The list is kept by hand and repeats the definitions above in the same order: 49 entries, ten
  // AAL and 39 val. A new signal needs both a YSIGNAL and an entry here; with the definition alone
  // the code still compiles, but the signal is not registered. The two characters after the
  // package name count in digits and then capital letters, so 09 is followed by 0A, 0Z by 10 and
  // 19 by 1A, which makes a gap in the list easy to spot.
  xRegister(
      ySignal_z_Q2931ssInterface_00_aal_establish_ind,
      ySignal_z_Q2931ssInterface_01_aal_establish_req,
      ySignal_z_Q2931ssInterface_02_aal_establish_cnf,
      ySignal_z_Q2931ssInterface_03_aal_release_ind, ySignal_z_Q2931ssInterface_04_aal_release_req,
      ySignal_z_Q2931ssInterface_05_aal_release_cnf, ySignal_z_Q2931ssInterface_06_aal_data_ind,
      ySignal_z_Q2931ssInterface_07_aal_data_req, ySignal_z_Q2931ssInterface_08_aal_unidata_req,
      ySignal_z_Q2931ssInterface_09_aal_unidata_ind, ySignal_z_Q2931ssInterface_0A_setup_val_req,
      ySignal_z_Q2931ssInterface_0B_setup_val_ind,
      ySignal_z_Q2931ssInterface_0C_call_proceeding_val_req,
      ySignal_z_Q2931ssInterface_0D_call_proceeding_val_ind,
      ySignal_z_Q2931ssInterface_0E_alerting_val_req,
      ySignal_z_Q2931ssInterface_0F_alerting_val_ind, ySignal_z_Q2931ssInterface_0G_connect_val_req,
      ySignal_z_Q2931ssInterface_0H_connect_val_ind,
      ySignal_z_Q2931ssInterface_0I_connect_acknowledge_val_req,
      ySignal_z_Q2931ssInterface_0J_connect_acknowledge_val_ind,
      ySignal_z_Q2931ssInterface_0K_release_val_req, ySignal_z_Q2931ssInterface_0L_release_val_ind,
      ySignal_z_Q2931ssInterface_0M_release_complete_val_req,
      ySignal_z_Q2931ssInterface_0N_release_complete_val_ind,
      ySignal_z_Q2931ssInterface_0O_status_val_req, ySignal_z_Q2931ssInterface_0P_status_val_ind,
      ySignal_z_Q2931ssInterface_0Q_status_enquiry_val_req,
      ySignal_z_Q2931ssInterface_0R_status_enquiry_val_ind,
      ySignal_z_Q2931ssInterface_0S_restart_val_req, ySignal_z_Q2931ssInterface_0T_restart_val_ind,
      ySignal_z_Q2931ssInterface_0U_restart_acknowledge_val_req,
      ySignal_z_Q2931ssInterface_0V_restart_acknowledge_val_ind,
      ySignal_z_Q2931ssInterface_0W_notify_val_req, ySignal_z_Q2931ssInterface_0X_notify_val_ind,
      ySignal_z_Q2931ssInterface_0Y_unknown_val_ind, ySignal_z_Q2931ssInterface_0Z_facility_val_ind,
      ySignal_z_Q2931ssInterface_10_facility_val_req,
      ySignal_z_Q2931ssInterface_11_party_alerting_val_ind,
      ySignal_z_Q2931ssInterface_12_party_alerting_val_req,
      ySignal_z_Q2931ssInterface_13_add_party_val_req,
      ySignal_z_Q2931ssInterface_14_add_party_val_ind,
      ySignal_z_Q2931ssInterface_15_add_party_acknowledge_val_req,
      ySignal_z_Q2931ssInterface_16_add_party_acknowledge_val_ind,
      ySignal_z_Q2931ssInterface_17_add_party_reject_val_req,
      ySignal_z_Q2931ssInterface_18_add_party_reject_val_ind,
      ySignal_z_Q2931ssInterface_19_drop_party_val_req,
      ySignal_z_Q2931ssInterface_1A_drop_party_val_ind,
      ySignal_z_Q2931ssInterface_1B_drop_party_acknowledge_val_req,
      ySignal_z_Q2931ssInterface_1C_drop_party_acknowledge_val_ind);
}
