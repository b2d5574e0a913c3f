// A small SDL system for the tests of the kernel's broker link, whose
// environment signals carry parameters of several sorts (the parameters are
// signal-parameter descriptors, so the broker texts show them):
//
//   system Relay
//     channel L0: env <-> block B  (Ping(Integer), Text(Charstring), Who(PId), Arm(Integer)
//                                   | Pong(Integer), Echo(Charstring), Seen(PId))
//     channel O:  env  -> block B  (Arm(Integer))
//     block B
//       Echoer (1 instance): Idle
//         Ping(n) -> Pong(n + 1) to the sender;  Text(s) -> Echo(s);  Who(p) -> Seen(p);
//         Arm(n)  -> timer T in n seconds;       T -> Pong(0)
//     signal Inner (carried by no channel)
#pragma once

#include "kernel/sdlgen.h"

struct yPDef_RInt {
  xSignalStruct Head;
  SDL_Integer Param1;
};
struct yPDef_RStr {
  xSignalStruct Head;
  SDL_Charstring Param1;
};
struct yPDef_RPId {
  xSignalStruct Head;
  SDL_PId Param1;
};

extern xPrsIdStruct yPrsR_Echo;
extern xSignalIdStruct ySigR_RPing, ySigR_RPong, ySigR_RText, ySigR_REcho, ySigR_RWho, ySigR_RSeen,
    ySigR_RArm, ySigR_RT, ySigR_RInner;
extern xChannelIdStruct yChaR_L0_toB, yChaR_L0_toEnv, yChaR_O_toB, yChaR_O_toEnv;

inline xPrsNode EchoInstance() { return *yPrsR_Echo.ActivePrsList; }
