// A small SDL system for the tests of the kernel's broker link, whose
// environment signals carry parameters of several sorts (the parameters are
// signal-parameter descriptors, so the broker texts show them):
//
//   system Relay
//     newtype Point struct x, y Integer; z Integer optional
//     channel L0: env <-> block B  (Ping(Integer), Text(Charstring), Who(PId), Arm(Integer),
//                                   Place(Point)
//                                   | Pong(Integer), Echo(Charstring), Seen(PId), Placed(Point))
//     channel O:  env  -> block B  (Arm(Integer))
//     block B
//       Echoer (1 instance): Idle
//         Ping(n) -> Pong(n + 1) to the sender;  Text(s) -> Echo(s);  Who(p) -> Seen(p);
//         Arm(n)  -> timer T in n seconds;       T -> Pong(0);         Place(p) -> Placed(p)
//     signal Inner (carried by no channel)
#pragma once

#include "kernel/layer/layer.h"

// A struct that owns no storage: its signal records are recycled with the
// values of their last use.
struct yRPoint {
  SDL_Integer x;
  SDL_Integer y;
  SDL_Integer z;
  SDL_Boolean zPresent;
};

using yPDef_RInt = xSignalRecord<SDL_Integer>;
using yPDef_RStr = xSignalRecord<SDL_Charstring>;
using yPDef_RPId = xSignalRecord<SDL_PId>;
using yPDef_RPoint = xSignalRecord<yRPoint>;

// The entries of Echoer's body.
enum { Echo_Idle = 1 };
enum { Echo_Ping = 2, Echo_Text = 5, Echo_Who = 8, Echo_Arm = 11, Echo_T = 14, Echo_Place = 17 };

extern xPrsIdStruct yPrsR_Echo;
extern xSignalIdStruct ySigR_RPing, ySigR_RPong, ySigR_RText, ySigR_REcho, ySigR_RWho, ySigR_RSeen,
    ySigR_RArm, ySigR_RPlace, ySigR_RPlaced, ySigR_RT, ySigR_RInner, ySigR_REchoStart;
extern xChannelIdStruct yChaR_L0_toB, yChaR_L0_toEnv, yChaR_O_toB, yChaR_O_toEnv;

inline xPrsNode EchoInstance() { return *yPrsR_Echo.ActivePrsList; }
