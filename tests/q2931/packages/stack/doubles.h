// Test doubles of the process types that the stack's units talk to, each
// declared on the unit layer as the real one will be, speaking the signals
// that the real one speaks to them, and each logging what it receives:
//
//   CoordControl (for CoordControl_PT): on init_Q2931ss_req(config, p) it
//     creates a Coord with uniPartner p and the configuration and answers
//     its sender init_Q2931ss_cnf(the new Coord).
//   Coord (for Coord_PT): formal parameters uniPartner, config (in this
//     order); Idle saves everything until init_AppQ2931ss_notify(a, g),
//     which leads to Established; there it takes the AAL primitives from
//     the converter and the 19 value indications and logs them. The tests
//     send its outputs (AAL_DATA_REQ, AAL_ESTABLISH_REQ, the value requests)
//     with a Coord instance as sender.
//   NetAP (for NetAP_PT): PreIdle saves everything but init_AppQ2931ss_req
//     (answered init_AppQ2931ss_cnf(Self) with no explicit receiver) and
//     init_trunks_done (leads to Idle).
//   L0, L1, L2, V (the tester's PCOs): take what the system sends the
//     tester and log it.
//   Manager: takes init_SAAL_cnf (the validation coordinator's answer).
#pragma once

#include "q2931/types/admq2931ss.h"
#include "tests/q2931/packages/stack/stack_system.h"

// The start-up signals of the doubles' instance sets.
extern xSignalIdStruct ySigR_NetAP, ySigR_CoordControl, ySigR_Coord, ySigR_L0, ySigR_L1, ySigR_L2,
    ySigR_V, ySigR_Manager;
using yPDef_CoordStartUp = xSignalRecord<SDL_PId, z_AdmQ2931ss_2_inittrunkconfig>;

struct yVDef_Coord {
  xPrsStruct Head;
  SDL_PId uniPartner;
  z_AdmQ2931ss_2_inittrunkconfig config;
  SDL_PId appPartner;
  SDL_PId gfpPartner;
};
struct yVDef_Double {
  xPrsStruct Head;
};

enum { Coord_Idle = 1, Coord_Established = 2 };
enum { NetAP_PreIdle = 1, NetAP_Idle = 2 };

namespace stacktest {
// Registers the doubles (their descriptors, variables, start-up signals).
void RegisterDoubles();
// The coordination of a trunk (the Coord created for it), or null.
xPrsNode CoordOfTrunk(int Trunk);
} // namespace stacktest
