// Signal descriptors and initialiser of package AdmQ2931ssInterface.
#include "q2931/system/admq2931ssinterface.h"

#include <iterator>

// Describes nine signals to the kernel and registers them under one package node. A YSIGNALn line
// yields a signal descriptor and, for n above zero, a parameter table. ySignals pairs the two with
// the parameter count, and the initialiser passes ySignals on after it has initialised the
// packages the parameter sorts are named after. Declaration, row and count therefore have to
// change together.
xPackageIdStruct yPacR_AdmQ2931ssInterface = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "AdmQ2931ssInterface"}};
#define YPACKAGE yPacR_AdmQ2931ssInterface

// The n of YSIGNALn is the number of sorts after the name string, and the row in ySignals repeats
// it by hand: init_Q2931ss_req lists two sorts, so its row ends in 2.
YSIGNAL2(z_AdmQ2931ssInterface_0_init_q2931ss_req, "init_Q2931ss_req",
         ySrtR_z_AdmQ2931ss_2_inittrunkconfig, xSrtR_SDL_PId)
YSIGNAL1(z_AdmQ2931ssInterface_1_init_q2931ss_cnf, "init_Q2931ss_cnf", xSrtR_SDL_PId)
YSIGNAL2(z_AdmQ2931ssInterface_2_init_appq2931ss_notify, "init_AppQ2931ss_notify", xSrtR_SDL_PId,
         xSrtR_SDL_PId)
YSIGNAL1(z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp, "trunk_understands_no_ptmp",
         ySrtR_z_AdmQ2931ss_3_trunknumber)
YSIGNAL0(z_AdmQ2931ssInterface_4_reset_q2931ss_req, "reset_Q2931ss_req")
YSIGNAL0(z_AdmQ2931ssInterface_5_reset_q2931ss_cnf, "reset_Q2931ss_cnf")
YSIGNAL1(z_AdmQ2931ssInterface_6_reset_call_req, "reset_call_req",
         ySrtR_z_AppQ2931ss_01_callreference)
YSIGNAL0(z_AdmQ2931ssInterface_7_reset_call_cnf, "reset_call_cnf")
YSIGNAL1(z_AdmQ2931ssInterface_8_no_aal_connection, "no_aal_connection",
         ySrtR_z_AdmQ2931ss_3_trunknumber)

static const xSignalEntry ySignals[] = {
    {&ySigR_z_AdmQ2931ssInterface_0_init_q2931ss_req,
     yParR_z_AdmQ2931ssInterface_0_init_q2931ss_req, 2},
    {&ySigR_z_AdmQ2931ssInterface_1_init_q2931ss_cnf,
     yParR_z_AdmQ2931ssInterface_1_init_q2931ss_cnf, 1},
    {&ySigR_z_AdmQ2931ssInterface_2_init_appq2931ss_notify,
     yParR_z_AdmQ2931ssInterface_2_init_appq2931ss_notify, 2},
    {&ySigR_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp,
     yParR_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp, 1},
    {&ySigR_z_AdmQ2931ssInterface_4_reset_q2931ss_req, nullptr, 0},
    {&ySigR_z_AdmQ2931ssInterface_5_reset_q2931ss_cnf, nullptr, 0},
    {&ySigR_z_AdmQ2931ssInterface_6_reset_call_req, yParR_z_AdmQ2931ssInterface_6_reset_call_req,
     1},
    {&ySigR_z_AdmQ2931ssInterface_7_reset_call_cnf, nullptr, 0},
    {&ySigR_z_AdmQ2931ssInterface_8_no_aal_connection,
     yParR_z_AdmQ2931ssInterface_8_no_aal_connection, 1},
};

void yInit_admq2931ssinterface() {
  static int32_t Done = 0;
  if (Done)
    return;
  // Set before the nested initialisers run, so a call that came back here through them would
  // return at once.
  Done = 1;
  xInsertIdNode(&yPacR_AdmQ2931ssInterface.Id);
  yInit_appq2931ss();
  yInit_admq2931ss();
  xInsertSignals(ySignals, std::size(ySignals));
}
