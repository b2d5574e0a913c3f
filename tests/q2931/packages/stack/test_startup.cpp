#include <gtest/gtest.h>
#include "tests/q2931/packages/stack/stack_system.h"
#include "tests/q2931/packages/stack/doubles.h"
#include "tests/support/kernel_run.h"
#include "q2931/system/saalinterface.h"
#include "q2931/system/q2931ssinterface.h"
#include "kernel/krnstr.h"
using namespace stacktest;
TEST(Probe, Trace) {
  for (auto &L : TakeLog()) printf("LOG %s\n", L.c_str());
  auto *S = xGetSignalOf<yPDef_z_SAALInterface_6_dss2_pdu>(&ySigR_z_SAALInterface_6_dss2_pdu, xSysD.NoReceiver, Instance(yPrsR_L0)->Self);
  static char P[] = "LL0", C[] = "L101";
  xAss_SDL_Charstring(&S->Param1.pco, P, 0);
  xAss_SDL_Charstring(&S->Param1.cont, C, 0);
  xOutput(S);
  RunReady();
  auto *D = xGetSignalOf<yPDef_z_Q2931ssInterface_07_aal_data_req>(&ySigR_z_Q2931ssInterface_07_aal_data_req, xSysD.NoReceiver, CoordOfTrunk(3)->Self);
  unsigned char B[1] = {9};
  xAss_SDL_Bit_String(&D->Param1, SDL_Octet_String{1, 1, B}, 0);
  xOutput(D);
  RunReady();
  for (auto &L : TakeLog()) printf("LOG %s\n", L.c_str());
  printf("%s\n", xWriteSort(&reinterpret_cast<yVDef_z_Q2931ssTypes_00CB_converter_bt*>(Instance(yPrsR_Converter))->pcoDict, &ySrtR_z_Q2931ssTypes_00CB2_pcotopiddict));
  printf("%s\n", xWriteSort(&reinterpret_cast<yVDef_z_Q2931ssTypes_00CB_converter_bt*>(Instance(yPrsR_Converter))->q2931ssDict, &ySrtR_z_Q2931ssTypes_00CB3_pidtopcodict));
  printf("max %d\n", yPrsR_Converter.MaxSymbolNumber);
}
