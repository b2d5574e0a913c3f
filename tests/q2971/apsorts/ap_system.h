// The test system APSortsTest: one block with a stand-in of the network
// access point, the process NetAP, which owns the access point's sorts and
// holds a variable of each of them (named as the access point names them):
//
//   system APSortsTest
//     block APBlock
//       NetAP (1 instance): start 0: every variable its default;
//         nextstate Idle (1)
#pragma once

#include "kernel/layer/layer.h"
#include "q2971/types/apsorts.h"

struct yVDef_NetAP {
  xPrsStruct Head;
  z_Q2971Types_0000518_partytotrunk ptt;
  z_Q2971Types_0000519_trunktorpt ttr;
  z_Q2971Types_000051A_trunktopid ttp;
  z_Q2971Types_000051B_activecall call;
  z_Q2971Types_000051C_activecallstring acs;
  z_Q2971Types_000051G_trunkstring alltrunks;
  z_Q2971Types_000051E_pidstring pidstr;
  z_Q2971Types_000051D_erstring erstr;
  z_Q2971Types_000051F_crstring crstr;
};
extern xPrsIdStruct yPrsR_NetAP;

namespace aptest {
xPrsNode NetAP();
yVDef_NetAP *Record();
} // namespace aptest
