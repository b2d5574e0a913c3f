// A small SDL system, written on the unit layer the way every generated
// unit is: it exercises states, save, priority input, an enabling
// condition, a continuous signal, a timer with a parameter, create and stop,
// a procedure with a state, a remote procedure, signal routes and a channel
// to the environment. The kernel's tests drive it through the kernel's
// functions; the demonstration simulator runs it under the monitor.
//
//   system Demo
//     channel C: env <-> block B   (Ping, Go, Urgent, Serve | Pong, Report)
//     block B
//       Game   (1 instance, max 1): Idle, Busy, Armed; exports getCount
//       Worker (0 instances, max 2, parameter N): Working; procedure AwaitAck
//       Left, Right (1 each): a ping-pong pair exchanging Ball
#pragma once

#include "kernel/layer/layer.h"

// Instance records.
struct yVDef_Game {
  xPrsStruct Head;
  SDL_Integer Count;
  SDL_Boolean Enabled;
  SDL_PId Helper;
};
struct yVDef_Worker {
  xPrsStruct Head;
  SDL_Integer N;
  SDL_Integer Count;
};
struct yVDef_Left {
  xPrsStruct Head;
  SDL_Integer Rallies;
};
// A struct with an optional component, as the value notation lays it out.
struct yStats {
  SDL_Integer Hits;
  SDL_Integer Last;
  SDL_Boolean LastPresent;
};
struct yVDef_Right {
  xPrsStruct Head;
  yStats St;
  SDL_Integer H[3];
  SDL_Object_Identifier Path;
};
struct yVDef_AwaitAck {
  xPrdStruct Head;
};

// Signal records with parameters.
using yPDef_Int = xSignalRecord<SDL_Integer>;
using yPDef_T = xTimerRecord<SDL_Integer>;

extern xSystemIdStruct ySysR_Demo;
extern xBlockIdStruct yBlkR_B;
extern xPrsIdStruct yPrsR_Game, yPrsR_Worker, yPrsR_Left, yPrsR_Right;
extern xPrdIdStruct yPrdR_AwaitAck;
extern xSignalIdStruct ySigR_Ping, ySigR_Pong, ySigR_Go, ySigR_Urgent, ySigR_Serve, ySigR_Report,
    ySigR_Job, ySigR_Ack, ySigR_Done, ySigR_Ball, ySigR_T, ySigR_pCALL_getCount,
    ySigR_pREPLY_getCount, ySigR_Worker;
extern xRemotePrdIdStruct yRPCR_getCount;
extern xSortIdStruct ySrtR_Stats, ySrtR_Hist;
extern xChannelIdStruct yChaR_C_toB, yChaR_C_toEnv;

// States of the units, numbered in the order their state lists give.
enum { Game_Idle = 1, Game_Busy = 2, Game_Armed = 3 };
enum { Worker_Working = 1 };
enum { AwaitAck_WaitAck = 1 };
enum { Left_Ready = 1, Right_Ready = 1 };

// Entries of the bodies: the numbers of the symbols that the state tables
// enter the transitions at.
enum {
  Game_Ping = 3,
  Game_Urgent = 9,
  Game_Go = 12,
  Game_Done = 17,
  Game_WhileEnabled = 21,
  Game_getCount = 25
};
enum { Worker_Job = 4, Worker_T = 9, Worker_Reply = 12 };
enum { AwaitAck_Ack = 2 };
enum { Left_Serve = 3, Left_Ball = 6 };
enum { Right_Ball = 2 };
