// The message encoder Q2931ssEncode of the coordination Coord_PT and its
// seven local procedures, as generated SDL procedures: every symbol of the
// diagram is a restart point with the monitor hook before it, numbered by
// the rule of the generated units (start 0; the re-entry points of the four
// loops 1 to 4; the symbols where execution continues after a call, 5 to
// 184, in the order of the calls; the other symbols, 185 to 553, in order of
// appearance), each local procedure call a real call with its own frame. A
// call resumes right behind itself (at xReturnPoint of its symbol), so that
// the monitor hook of the symbol after it, the one that carries the call's
// resume number, runs after a suspended callee as after any other call.
//
// Design. The coding itself lives in plain functions (q2931octets.h) that
// append to a byte vector and are tested on their own against every octet
// example. This procedure cannot simply call them per element: the monitor
// must be able to stop before any of its 554 symbols, show and change the
// frame's variables there, and resume at that symbol, and every octet goes
// through a call of osAppend with its own frame, as the diagram has it. So
// the body is the diagram, one symbol per line of a resumable switch on the
// shared layer, and it takes from the coding layer everything that is not
// symbol structure: the code points and field tables (q2931codes.h), the
// octet arithmetic (xQ2931Hi, xQ2931Lo) and the problem texts. A test runs
// both over the octet examples and a large set of generated records and
// requires identical octets and problem texts; another steps the procedure
// symbol by symbol over records that pass every symbol and derives the
// numbering from what it observes, by the rule, against the body's numbers.
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/packages/q2931sstypes.h"
#include "q2931/interfaces/q2931ss.h"
#include "q2931/types/appq2931ss.h"

// Frames. In parameters are copies owned by the frame; an in/out parameter
// (dat, data) is the address of the caller's octet string.
struct yVDef_z_Q2931ssTypes_0042N14_q2931ssencode {
  xPrdStruct Head;
  z_AppQ2931ss_1V_q2931ssmessage msg;
  z_Q2931ss_0_aaldata *Result; // ProcedureResult!
  z_Q2931ss_0_aaldata data;
  SDL_Integer len;
  SDL_Integer pos;
  SDL_Octet oct1;
  SDL_Integer i;
  SDL_Boolean isHDLC;
  SDL_Integer j;
  SDL_Integer Decided; // the value of the decision being answered
};
struct yVDef_z_Q2931ssTypes_0042N146_osia5append {
  xPrdStruct Head;
  z_Q2931ss_0_aaldata *dat;
  SDL_IA5String str;
  SDL_Integer i;
};
struct yVDef_z_Q2931ssTypes_0042N147_erroroccured {
  xPrdStruct Head;
  SDL_IA5String str;
};
struct yVDef_z_Q2931ssTypes_0042N148_osconcat {
  xPrdStruct Head;
  z_Q2931ss_0_aaldata *dat;
  z_Q2931ss_0_aaldata os;
};
struct yVDef_z_Q2931ssTypes_0042N149_osappend {
  xPrdStruct Head;
  z_Q2931ss_0_aaldata *dat;
  SDL_Octet oct;
};
struct yVDef_z_Q2931ssTypes_0042N14A_osieappend {
  xPrdStruct Head;
  z_Q2931ss_0_aaldata *dat;
  SDL_Octet oct;
};
struct yVDef_z_Q2931ssTypes_0042N14B_oserappend {
  xPrdStruct Head;
  z_Q2931ss_0_aaldata *dat;
  SDL_Octet oct;
  z_AppQ2931ss_00_messagetype msgtype;
};
struct yVDef_z_Q2931ssTypes_0042N14C_osiewritelength {
  xPrdStruct Head;
  z_Q2931ss_0_aaldata *data;
  SDL_Integer pos;
  SDL_Integer len;
};

extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042N14_q2931ssencode;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042N146_osia5append;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042N147_erroroccured;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042N148_osconcat;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042N149_osappend;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042N14A_osieappend;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042N14B_oserappend;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042N14C_osiewritelength;

YPRD_FUNCTION(z_Q2931ssTypes_0042N14_q2931ssencode);
YPRD_FUNCTION(z_Q2931ssTypes_0042N146_osia5append);
YPRD_FUNCTION(z_Q2931ssTypes_0042N147_erroroccured);
YPRD_FUNCTION(z_Q2931ssTypes_0042N148_osconcat);
YPRD_FUNCTION(z_Q2931ssTypes_0042N149_osappend);
YPRD_FUNCTION(z_Q2931ssTypes_0042N14A_osieappend);
YPRD_FUNCTION(z_Q2931ssTypes_0042N14B_oserappend);
YPRD_FUNCTION(z_Q2931ssTypes_0042N14C_osiewritelength);
const char *yRef_z_Q2931ssTypes_0042N14_q2931ssencode(int Symbol, int *Kind);
const char *yRef_z_Q2931ssTypes_0042N146_osia5append(int Symbol, int *Kind);
const char *yRef_z_Q2931ssTypes_0042N147_erroroccured(int Symbol, int *Kind);
const char *yRef_z_Q2931ssTypes_0042N148_osconcat(int Symbol, int *Kind);
const char *yRef_z_Q2931ssTypes_0042N149_osappend(int Symbol, int *Kind);
const char *yRef_z_Q2931ssTypes_0042N14A_osieappend(int Symbol, int *Kind);
const char *yRef_z_Q2931ssTypes_0042N14B_oserappend(int Symbol, int *Kind);
const char *yRef_z_Q2931ssTypes_0042N14C_osiewritelength(int Symbol, int *Kind);

// A frame of Q2931ssEncode for a call: a copy of Msg, the result to go to
// *Result (which must hold a valid octet string; its old octets are
// released when the result is stored). The caller links it with
// xAddPrdCall and runs it (XCALL).
xPrdNode yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(const z_AppQ2931ss_1V_q2931ssmessage &Msg,
                                                     z_Q2931ss_0_aaldata *Result);

// The encoder's descriptors (procedure, its parameter and result, the seven
// local procedures each followed by their parameters and locals, then its
// variables), in the order of the symbol tree, for the package initialiser.
extern const xNodeList yTree_z_Q2931ssTypes_0042N14_q2931ssencode;
