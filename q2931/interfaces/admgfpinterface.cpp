// Signal descriptors and initialiser of package AdmGFPInterface.
#include "q2931/interfaces/admgfpinterface.h"

xPackageIdStruct yPacR_AdmGFPInterface = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "AdmGFPInterface"}};
#define YPACKAGE yPacR_AdmGFPInterface

YSIGNAL(z_AdmGFPInterface_0_init_gfpiop_req, xSignalEC, "init_gfpiop_req", YPACKAGE,
        yPDef_z_AdmGFPInterface_0_init_gfpiop_req, ySrtR_z_AdmQ2931ss_2_inittrunkconfig,
        xSrtR_SDL_PId)
YSIGNAL(z_AdmGFPInterface_1_init_gfpiop_cnf, xSignalEC, "init_gfpiop_cnf", YPACKAGE,
        yPDef_z_AdmGFPInterface_1_init_gfpiop_cnf, xSrtR_SDL_PId)

void yInit_admgfpinterface() {
  static int32_t Done = 0;
  if (Done) return;
  Done = 1;
  xRegister(yPacR_AdmGFPInterface);
  yInit_admappq2931ssinterface();
  yInit_admq2931ss();
  xRegister(ySignal_z_AdmGFPInterface_0_init_gfpiop_req,
            ySignal_z_AdmGFPInterface_1_init_gfpiop_cnf);
}
