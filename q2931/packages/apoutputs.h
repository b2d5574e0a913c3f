// The outputs that the access points share: a request primitive carrying a
// message, and a confirmation carrying the access point's own PId; and the
// parts of a RESTART that its acknowledgement repeats.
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

// The RESTART ACKNOWLEDGE Out repeats the restart indicator of the RESTART
// (reported as an absent field when the RESTART has none) ...
inline void yRepeatRestartIndicator(z_AppQ2931ss_1V_q2931ssmessage *Out,
                                    const z_AppQ2931ss_1V_q2931ssmessage &Restart) {
  Out->ies.restartIndicatorPresent = SDL_True;
  Out->ies.restartIndicator = xOptional(Restart.ies.restartIndicator,
                                        Restart.ies.restartIndicatorPresent, "restartindicator");
  xAssigned("outmsg... := ", Out, &ySrtR_z_AppQ2931ss_1V_q2931ssmessage);
}
// ... and, where the RESTART has one, its connection identifier.
inline void yRepeatConnectionIdentifier(z_AppQ2931ss_1V_q2931ssmessage *Out,
                                        const z_AppQ2931ss_1V_q2931ssmessage &Restart) {
  Out->ies.connectionIdentifierPresent = SDL_True;
  Out->ies.connectionIdentifier = Restart.ies.connectionIdentifier;
  xAssigned("outmsg... := ", Out, &ySrtR_z_AppQ2931ss_1V_q2931ssmessage);
}
