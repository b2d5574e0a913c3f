// The outputs that the access points share: a request primitive carrying a
// message, and a confirmation carrying the access point's own PId.
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/types/appq2931ss.h"

// Sig(M) to To. The signal holds a copy of M of its own.
inline void yRequest(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To,
                     const z_AppQ2931ss_1V_q2931ssmessage &M) {
  auto *S = xGetSignalOf<xSignalRecord<z_AppQ2931ss_1V_q2931ssmessage>>(&Sig, To, VarP->Self);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param1, M, 0);
  xOutput(S);
}

// Sig(Self) to To: the sender of the request being answered, or no named
// receiver (xSysD.NoReceiver) for the kernel's routing.
inline void yOutputSelf(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To) {
  auto *S = xGetSignalOf<xSignalRecord<SDL_PId>>(&Sig, To, VarP->Self);
  S->Param1 = VarP->Self;
  xOutput(S);
}
