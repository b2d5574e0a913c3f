// Signal descriptors and initialiser of package AdmGFPInterface.
#include "q2931/system/admgfpinterface.h"

#include <iterator>

xPackageIdStruct yPacR_AdmGFPInterface = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "AdmGFPInterface"}};
#define YPACKAGE yPacR_AdmGFPInterface

YSIGNAL2(z_AdmGFPInterface_0_init_gfpiop_req, "init_gfpiop_req",
         ySrtR_z_AdmQ2931ss_2_inittrunkconfig, xSrtR_SDL_PId)
YSIGNAL1(z_AdmGFPInterface_1_init_gfpiop_cnf, "init_gfpiop_cnf", xSrtR_SDL_PId)

static const xSignalEntry ySignals[] = {
    {&ySigR_z_AdmGFPInterface_0_init_gfpiop_req, yParR_z_AdmGFPInterface_0_init_gfpiop_req, 2},
    {&ySigR_z_AdmGFPInterface_1_init_gfpiop_cnf, yParR_z_AdmGFPInterface_1_init_gfpiop_cnf, 1},
};

void yInit_admgfpinterface() {
  static int32_t Done = 0;
  if (Done)
    return;
  Done = 1;
  xInsertIdNode(&yPacR_AdmGFPInterface.Id);
  yInit_admappq2931ssinterface();
  yInit_admq2931ss();
  xInsertSignals(ySignals, std::size(ySignals));
}
