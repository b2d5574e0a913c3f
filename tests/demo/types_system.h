// The second demonstration system: process-type inheritance and services,
// written on the unit layer the way the call controls of the Q.2931 model
// are (a super type whose transitions its subtypes inherit or redefine,
// virtual procedures that the subtypes redefine, a remote call answered
// inside a procedure). The kernel's tests drive it through the kernel's
// functions (tests/kernel/types); types_sim runs it under the monitor.
//
//   system Types
//     channel C: env <-> block B   (Call, Clear, Poll, Reset, Query, Bump |
//                                   Answer, Cleared, Count)
//     block B
//       process type Base_PT        no states and no transitions: a variable
//         Notes and a procedure Note that every handler inherits
//       process type Handler_PT     inherits Base_PT; formal parameter Id;
//         variable Calls; states Idle, Active; virtual procedures Greet(n)
//         and Release
//       process type Counting_PT    inherits Handler_PT; variables Total and
//         Level, signal Reset of its own; redefines the state Idle (its own
//         transition for Call, an input Reset), inherits Active unchanged;
//         redefines Greet, and Release, which calls Desk's remote procedure
//         getLevel and waits for the reply inside the procedure
//       process Plain   (1 instance)   of Handler_PT
//       process Counter (1 instance)   of Counting_PT
//       process Desk    (1 instance)   made of the services Front (Query) and
//         Back (Bump; exports getLevel), which share Desk's variable Level
#pragma once

#include "kernel/layer/layer.h"

// ---------------------------------------------------------------------------
// Records. A subtype's instance record begins with its super type's as
// Super; the services' records begin with the kernel's service record.

struct yVDef_Base_PT {
  xPrsStruct Head;
  SDL_Integer Notes;
};
struct yVDef_Handler_PT {
  yVDef_Base_PT Super;
  SDL_Integer Id;
  SDL_Integer Calls;
};
struct yVDef_Counting_PT {
  yVDef_Handler_PT Super;
  SDL_Integer Total;
  SDL_Integer Level;
};
struct yVDef_Desk {
  xPrsStruct Head;
  SDL_Integer Level;
};
struct yVDef_Front {
  xSrvStruct Head;
  SDL_Integer Served;
};
struct yVDef_Back {
  xSrvStruct Head;
};
// Greet(n), its redefinition and Release with its redefinition: a
// redefinition has the frame of the procedure it redefines.
struct yVDef_Greet {
  xPrdStruct Head;
  SDL_Integer n;
};
struct yVDef_Release {
  xPrdStruct Head;
};
struct yVDef_Note {
  xPrdStruct Head;
};

// Signal records with parameters.
using yPDef_Int = xSignalRecord<SDL_Integer>;

extern xSystemIdStruct ySysR_Types;
extern xBlockIdStruct yBlkR_TB;
extern xPrsIdStruct yPrsR_Base_PT, yPrsR_Handler_PT, yPrsR_Counting_PT, yPrsR_Plain, yPrsR_Counter,
    yPrsR_Desk;
extern xPrdIdStruct yPrdR_Note, yPrdR_Greet, yPrdR_Release, yPrdR_Counting_Greet,
    yPrdR_Counting_Release;
extern xSrvIdStruct ySrvR_Front, ySrvR_Back;
extern xSignalIdStruct ySigR_Call, ySigR_Clear, ySigR_Poll, ySigR_Reset, ySigR_Query, ySigR_Bump,
    ySigR_Answer, ySigR_Cleared, ySigR_Count, ySigR_pCALL_getLevel, ySigR_pREPLY_getLevel;
extern xRemotePrdIdStruct yRPCR_getLevel;

// ---------------------------------------------------------------------------
// States, numbered in the order of their state lists. A redefined state has
// the number of the state it redefines.

enum { Handler_PT_Idle = 1, Handler_PT_Active = 2 };
enum { Counting_PT_Idle = Handler_PT_Idle };
enum { Front_Open = 1, Back_Open = 1 };

// Entries: the symbols where the state tables enter the transitions.
enum { Handler_PT_Call = 3, Handler_PT_Clear = 7, Handler_PT_Poll = 11 };
enum { Counting_PT_Call = 2, Counting_PT_Reset = 6 };
enum { Front_Query = 2 };
enum { Back_Bump = 2, Back_getLevel = 5 };
// Where Counting_PT's Release goes on when the reply of getLevel arrives.
enum { Counting_Release_Reply = 2 };
