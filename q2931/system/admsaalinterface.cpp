// Signal descriptors and initialiser of package AdmSAALInterface.
#include "q2931/system/admsaalinterface.h"

#include <iterator>

// Declares three signals with their parameter sorts, collects them in ySignals and has a run-once
// initialiser insert the package node first and the signals last.
xPackageIdStruct yPacR_AdmSAALInterface = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "AdmSAALInterface"}};
#define YPACKAGE yPacR_AdmSAALInterface

YSIGNAL2(z_AdmSAALInterface_0_init_saal_req, "init_SAAL_req", ySrtR_z_AdmQ2931ss_2_inittrunkconfig,
         xSrtR_SDL_PId)
YSIGNAL1(z_AdmSAALInterface_1_init_saal_cnf, "init_SAAL_cnf", xSrtR_SDL_PId)
YSIGNAL1(z_AdmSAALInterface_2_init_q2931ss_notify, "init_Q2931ss_notify", xSrtR_SDL_PId)

static const xSignalEntry ySignals[] = {
    {&ySigR_z_AdmSAALInterface_0_init_saal_req, yParR_z_AdmSAALInterface_0_init_saal_req, 2},
    {&ySigR_z_AdmSAALInterface_1_init_saal_cnf, yParR_z_AdmSAALInterface_1_init_saal_cnf, 1},
    {&ySigR_z_AdmSAALInterface_2_init_q2931ss_notify,
     yParR_z_AdmSAALInterface_2_init_q2931ss_notify, 1},
};

void yInit_admsaalinterface() {
  static int32_t Done = 0;
  if (Done)
    return;
  Done = 1;
  xInsertIdNode(&yPacR_AdmSAALInterface.Id);
  // Needed for the inittrunkconfig sort in the first parameter of init_SAAL_req; the other
  // parameters here are PIds, which use the kernel's own xSrtR_SDL_PId.
  yInit_admq2931ss();
  xInsertSignals(ySignals, std::size(ySignals));
}
