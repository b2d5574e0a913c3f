// Signal descriptors and initialiser of package SAALInterface.
#include "q2931/system/saalinterface.h"

#include <iterator>

// Describes the package's seven signals: six AAL establish and release signals, each carrying one
// pconame value, and DSS2_PDU, which carries one pcocont value. YSIGNAL1 makes a descriptor and a
// one-element parameter array for each, and ySignals pairs the two. The initialiser passes that
// table on once the package node and the two packages it builds on are in.
xPackageIdStruct yPacR_SAALInterface = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "SAALInterface"}};
// YSIGNAL1 expands to this name for each signal's Parent, so it must be defined before the first
// use.
#define YPACKAGE yPacR_SAALInterface

YSIGNAL1(z_SAALInterface_0_aal_est_rq, "AAL_EST_RQ", ySrtR_z_SAAL_1_pconame)
YSIGNAL1(z_SAALInterface_1_aal_est_in, "AAL_EST_IN", ySrtR_z_SAAL_1_pconame)
YSIGNAL1(z_SAALInterface_2_aal_est_co, "AAL_EST_CO", ySrtR_z_SAAL_1_pconame)
YSIGNAL1(z_SAALInterface_3_aal_rel_rq, "AAL_REL_RQ", ySrtR_z_SAAL_1_pconame)
YSIGNAL1(z_SAALInterface_4_aal_rel_in, "AAL_REL_IN", ySrtR_z_SAAL_1_pconame)
YSIGNAL1(z_SAALInterface_5_aal_rel_co, "AAL_REL_CO", ySrtR_z_SAAL_1_pconame)
YSIGNAL1(z_SAALInterface_6_dss2_pdu, "DSS2_PDU", ySrtR_z_SAAL_0_pcocont)

static const xSignalEntry ySignals[] = {
    {&ySigR_z_SAALInterface_0_aal_est_rq, yParR_z_SAALInterface_0_aal_est_rq, 1},
    {&ySigR_z_SAALInterface_1_aal_est_in, yParR_z_SAALInterface_1_aal_est_in, 1},
    {&ySigR_z_SAALInterface_2_aal_est_co, yParR_z_SAALInterface_2_aal_est_co, 1},
    {&ySigR_z_SAALInterface_3_aal_rel_rq, yParR_z_SAALInterface_3_aal_rel_rq, 1},
    {&ySigR_z_SAALInterface_4_aal_rel_in, yParR_z_SAALInterface_4_aal_rel_in, 1},
    {&ySigR_z_SAALInterface_5_aal_rel_co, yParR_z_SAALInterface_5_aal_rel_co, 1},
    {&ySigR_z_SAALInterface_6_dss2_pdu, yParR_z_SAALInterface_6_dss2_pdu, 1},
};

void yInit_saalinterface() {
  static int32_t Done = 0;
  if (Done)
    return;
  // Set before the nested initialisers run, so a call that comes back here returns at once.
  Done = 1;
  xInsertIdNode(&yPacR_SAALInterface.Id);
  yInit_q2931ssinterface();
  yInit_saal();
  xInsertSignals(ySignals, std::size(ySignals));
}
