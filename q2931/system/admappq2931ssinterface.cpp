// Signal descriptors and initialiser of package AdmAppQ2931ssInterface.
#include "q2931/system/admappq2931ssinterface.h"

#include <iterator>

xPackageIdStruct yPacR_AdmAppQ2931ssInterface = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "AdmAppQ2931ssInterface"}};
#define YPACKAGE yPacR_AdmAppQ2931ssInterface

YSIGNAL2(z_AdmAppQ2931ssInterface_0_init_appq2931ss_req, "init_AppQ2931ss_req",
         ySrtR_z_AdmQ2931ss_2_inittrunkconfig, xSrtR_SDL_PId)
YSIGNAL1(z_AdmAppQ2931ssInterface_1_init_appq2931ss_cnf, "init_AppQ2931ss_cnf", xSrtR_SDL_PId)
YSIGNAL2(z_AdmAppQ2931ssInterface_2_add_party_to_trunk, "add_party_to_trunk",
         ySrtR_z_AppQ2931ss_12_calledpartynumber, ySrtR_z_AdmQ2931ss_3_trunknumber)
YSIGNAL1(z_AdmAppQ2931ssInterface_3_netapp_restart_req, "netapp_restart_req",
         ySrtR_z_AdmQ2931ss_3_trunknumber)
YSIGNAL0(z_AdmAppQ2931ssInterface_4_netapp_reset_calls, "netapp_reset_calls")
YSIGNAL0(z_AdmAppQ2931ssInterface_5_init_trunks_done, "init_trunks_done")

static const xSignalEntry ySignals[] = {
    {&ySigR_z_AdmAppQ2931ssInterface_0_init_appq2931ss_req,
     yParR_z_AdmAppQ2931ssInterface_0_init_appq2931ss_req, 2},
    {&ySigR_z_AdmAppQ2931ssInterface_1_init_appq2931ss_cnf,
     yParR_z_AdmAppQ2931ssInterface_1_init_appq2931ss_cnf, 1},
    {&ySigR_z_AdmAppQ2931ssInterface_2_add_party_to_trunk,
     yParR_z_AdmAppQ2931ssInterface_2_add_party_to_trunk, 2},
    {&ySigR_z_AdmAppQ2931ssInterface_3_netapp_restart_req,
     yParR_z_AdmAppQ2931ssInterface_3_netapp_restart_req, 1},
    {&ySigR_z_AdmAppQ2931ssInterface_4_netapp_reset_calls, nullptr, 0},
    {&ySigR_z_AdmAppQ2931ssInterface_5_init_trunks_done, nullptr, 0},
};

void yInit_admappq2931ssinterface() {
  static int32_t Done = 0;
  if (Done)
    return;
  Done = 1;
  xInsertIdNode(&yPacR_AdmAppQ2931ssInterface.Id);
  yInit_admq2931ss();
  yInit_appq2931ss();
  xInsertSignals(ySignals, std::size(ySignals));
}
