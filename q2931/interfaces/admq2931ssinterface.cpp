// Signal descriptors and initialiser of package AdmQ2931ssInterface.
#include "q2931/interfaces/admq2931ssinterface.h"

// Describes the package AdmQ2931ssInterface and its nine signals to the run-time symbol table.
// Each YSIGNAL entry ties a signal's printed name to the package, the C++ record type and the
// sorts of its parameters. The initialiser at the end registers the package, runs the initialisers
// of the packages that supply those sorts, and registers the signals last.
xPackageIdStruct yPacR_AdmQ2931ssInterface = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "AdmQ2931ssInterface"}};
#define YPACKAGE yPacR_AdmQ2931ssInterface

// Parameterless signals such as reset_Q2931ss_req use xSignalRecord<> and list no sorts.
YSIGNAL(z_AdmQ2931ssInterface_0_init_q2931ss_req, xSignalEC, "init_Q2931ss_req", YPACKAGE,
        yPDef_z_AdmQ2931ssInterface_0_init_q2931ss_req, ySrtR_z_AdmQ2931ss_2_inittrunkconfig,
        xSrtR_SDL_PId)
YSIGNAL(z_AdmQ2931ssInterface_1_init_q2931ss_cnf, xSignalEC, "init_Q2931ss_cnf", YPACKAGE,
        yPDef_z_AdmQ2931ssInterface_1_init_q2931ss_cnf, xSrtR_SDL_PId)
YSIGNAL(z_AdmQ2931ssInterface_2_init_appq2931ss_notify, xSignalEC, "init_AppQ2931ss_notify",
        YPACKAGE, yPDef_z_AdmQ2931ssInterface_2_init_appq2931ss_notify, xSrtR_SDL_PId,
        xSrtR_SDL_PId)
YSIGNAL(z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp, xSignalEC, "trunk_understands_no_ptmp",
        YPACKAGE, yPDef_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp,
        ySrtR_z_AdmQ2931ss_3_trunknumber)
YSIGNAL(z_AdmQ2931ssInterface_4_reset_q2931ss_req, xSignalEC, "reset_Q2931ss_req", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_AdmQ2931ssInterface_5_reset_q2931ss_cnf, xSignalEC, "reset_Q2931ss_cnf", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_AdmQ2931ssInterface_6_reset_call_req, xSignalEC, "reset_call_req", YPACKAGE,
        yPDef_z_AdmQ2931ssInterface_6_reset_call_req, ySrtR_z_AppQ2931ss_01_callreference)
YSIGNAL(z_AdmQ2931ssInterface_7_reset_call_cnf, xSignalEC, "reset_call_cnf", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_AdmQ2931ssInterface_8_no_aal_connection, xSignalEC, "no_aal_connection", YPACKAGE,
        yPDef_z_AdmQ2931ssInterface_8_no_aal_connection, ySrtR_z_AdmQ2931ss_3_trunknumber)

void yInit_admq2931ssinterface() {
  static int32_t Done = 0;
  if (Done) return;
  // Set before the nested initialisers run, so that a call leading back here returns at once and
  // registers nothing twice.
  Done = 1;
  xRegister(yPacR_AdmQ2931ssInterface);
  // reset_call_req needs the call reference sort of AppQ2931ss; the trunk configuration and trunk
  // number sorts come from AdmQ2931ss.
  yInit_appq2931ss();
  yInit_admq2931ss();
  xRegister(ySignal_z_AdmQ2931ssInterface_0_init_q2931ss_req,
            ySignal_z_AdmQ2931ssInterface_1_init_q2931ss_cnf,
            ySignal_z_AdmQ2931ssInterface_2_init_appq2931ss_notify,
            ySignal_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp,
            ySignal_z_AdmQ2931ssInterface_4_reset_q2931ss_req,
            ySignal_z_AdmQ2931ssInterface_5_reset_q2931ss_cnf,
            ySignal_z_AdmQ2931ssInterface_6_reset_call_req,
            ySignal_z_AdmQ2931ssInterface_7_reset_call_cnf,
            ySignal_z_AdmQ2931ssInterface_8_no_aal_connection);
}
