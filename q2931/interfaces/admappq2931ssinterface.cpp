// Signal descriptors and initialiser of package AdmAppQ2931ssInterface.
#include "q2931/interfaces/admappq2931ssinterface.h"

xPackageIdStruct yPacR_AdmAppQ2931ssInterface = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "AdmAppQ2931ssInterface"}};
#define YPACKAGE yPacR_AdmAppQ2931ssInterface

YSIGNAL(z_AdmAppQ2931ssInterface_0_init_appq2931ss_req, xSignalEC, "init_AppQ2931ss_req", YPACKAGE,
        yPDef_z_AdmAppQ2931ssInterface_0_init_appq2931ss_req, ySrtR_z_AdmQ2931ss_2_inittrunkconfig,
        xSrtR_SDL_PId)
YSIGNAL(z_AdmAppQ2931ssInterface_1_init_appq2931ss_cnf, xSignalEC, "init_AppQ2931ss_cnf", YPACKAGE,
        yPDef_z_AdmAppQ2931ssInterface_1_init_appq2931ss_cnf, xSrtR_SDL_PId)
YSIGNAL(z_AdmAppQ2931ssInterface_2_add_party_to_trunk, xSignalEC, "add_party_to_trunk", YPACKAGE,
        yPDef_z_AdmAppQ2931ssInterface_2_add_party_to_trunk,
        ySrtR_z_AppQ2931ss_12_calledpartynumber, ySrtR_z_AdmQ2931ss_3_trunknumber)
YSIGNAL(z_AdmAppQ2931ssInterface_3_netapp_restart_req, xSignalEC, "netapp_restart_req", YPACKAGE,
        yPDef_z_AdmAppQ2931ssInterface_3_netapp_restart_req, ySrtR_z_AdmQ2931ss_3_trunknumber)
YSIGNAL(z_AdmAppQ2931ssInterface_4_netapp_reset_calls, xSignalEC, "netapp_reset_calls", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_AdmAppQ2931ssInterface_5_init_trunks_done, xSignalEC, "init_trunks_done", YPACKAGE,
        xSignalRecord<>)

void yInit_admappq2931ssinterface() {
  static int32_t Done = 0;
  if (Done) return;
  Done = 1;
  xRegister(yPacR_AdmAppQ2931ssInterface);
  yInit_admq2931ss();
  yInit_appq2931ss();
  xRegister(ySignal_z_AdmAppQ2931ssInterface_0_init_appq2931ss_req,
            ySignal_z_AdmAppQ2931ssInterface_1_init_appq2931ss_cnf,
            ySignal_z_AdmAppQ2931ssInterface_2_add_party_to_trunk,
            ySignal_z_AdmAppQ2931ssInterface_3_netapp_restart_req,
            ySignal_z_AdmAppQ2931ssInterface_4_netapp_reset_calls,
            ySignal_z_AdmAppQ2931ssInterface_5_init_trunks_done);
}
