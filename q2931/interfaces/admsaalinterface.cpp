// Signal descriptors and initialiser of package AdmSAALInterface.
#include "q2931/interfaces/admsaalinterface.h"

// Defines the package AdmSAALInterface with its three signals, and registers them once, after the
// package and the sorts they use.
xPackageIdStruct yPacR_AdmSAALInterface = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "AdmSAALInterface"}};
#define YPACKAGE yPacR_AdmSAALInterface

// The sorts follow the field order of the record type: trunk configuration first, then SDL_PId.
YSIGNAL(z_AdmSAALInterface_0_init_saal_req, xSignalEC, "init_SAAL_req", YPACKAGE,
        yPDef_z_AdmSAALInterface_0_init_saal_req, ySrtR_z_AdmQ2931ss_2_inittrunkconfig,
        xSrtR_SDL_PId)
YSIGNAL(z_AdmSAALInterface_1_init_saal_cnf, xSignalEC, "init_SAAL_cnf", YPACKAGE,
        yPDef_z_AdmSAALInterface_1_init_saal_cnf, xSrtR_SDL_PId)
YSIGNAL(z_AdmSAALInterface_2_init_q2931ss_notify, xSignalEC, "init_Q2931ss_notify", YPACKAGE,
        yPDef_z_AdmSAALInterface_2_init_q2931ss_notify, xSrtR_SDL_PId)

void yInit_admsaalinterface() {
  static int32_t Done = 0;
  if (Done) return;
  Done = 1;
  xRegister(yPacR_AdmSAALInterface);
  // Supplies the trunk configuration sort that init_SAAL_req carries, ahead of the signals.
  yInit_admq2931ss();
  xRegister(ySignal_z_AdmSAALInterface_0_init_saal_req, ySignal_z_AdmSAALInterface_1_init_saal_cnf,
            ySignal_z_AdmSAALInterface_2_init_q2931ss_notify);
}
