// Signal descriptors and initialiser of package SAALInterface.
#include "q2931/interfaces/saalinterface.h"

// Defines and registers the seven signals exchanged at the tester's points of control and
// observation, after initialising the packages they build on.
xPackageIdStruct yPacR_SAALInterface = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "SAALInterface"}};
#define YPACKAGE yPacR_SAALInterface

// The six establish and release signals carry only the name of the point they concern; DSS2_PDU
// carries that name together with the message contents.
YSIGNAL(z_SAALInterface_0_aal_est_rq, xSignalEC, "AAL_EST_RQ", YPACKAGE,
        yPDef_z_SAALInterface_0_aal_est_rq, ySrtR_z_SAAL_1_pconame)
YSIGNAL(z_SAALInterface_1_aal_est_in, xSignalEC, "AAL_EST_IN", YPACKAGE,
        yPDef_z_SAALInterface_1_aal_est_in, ySrtR_z_SAAL_1_pconame)
YSIGNAL(z_SAALInterface_2_aal_est_co, xSignalEC, "AAL_EST_CO", YPACKAGE,
        yPDef_z_SAALInterface_2_aal_est_co, ySrtR_z_SAAL_1_pconame)
YSIGNAL(z_SAALInterface_3_aal_rel_rq, xSignalEC, "AAL_REL_RQ", YPACKAGE,
        yPDef_z_SAALInterface_3_aal_rel_rq, ySrtR_z_SAAL_1_pconame)
YSIGNAL(z_SAALInterface_4_aal_rel_in, xSignalEC, "AAL_REL_IN", YPACKAGE,
        yPDef_z_SAALInterface_4_aal_rel_in, ySrtR_z_SAAL_1_pconame)
YSIGNAL(z_SAALInterface_5_aal_rel_co, xSignalEC, "AAL_REL_CO", YPACKAGE,
        yPDef_z_SAALInterface_5_aal_rel_co, ySrtR_z_SAAL_1_pconame)
YSIGNAL(z_SAALInterface_6_dss2_pdu, xSignalEC, "DSS2_PDU", YPACKAGE,
        yPDef_z_SAALInterface_6_dss2_pdu, ySrtR_z_SAAL_0_pcocont)

void yInit_saalinterface() {
  static int32_t Done = 0;
  if (Done) return;
  Done = 1;
  xRegister(yPacR_SAALInterface);
  // Brings in the AAL and val signals, and through them their sorts, before this package adds its
  // own.
  yInit_q2931ssinterface();
  yInit_saal();
  // A signal defined above but left out here would compile and yet stay unregistered.
  xRegister(ySignal_z_SAALInterface_0_aal_est_rq, ySignal_z_SAALInterface_1_aal_est_in,
            ySignal_z_SAALInterface_2_aal_est_co, ySignal_z_SAALInterface_3_aal_rel_rq,
            ySignal_z_SAALInterface_4_aal_rel_in, ySignal_z_SAALInterface_5_aal_rel_co,
            ySignal_z_SAALInterface_6_dss2_pdu);
}
