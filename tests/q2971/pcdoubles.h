// The bodies of the doubles of the call control (CC), the coordination
// (Coord) and the access point (AP), shared by the test systems of the
// party control and of its two subtypes. Each system declares the three
// units (their signals and block are its own) with the records and the
// numbers below, and defines the hooks in pcdoubles that say what its CC
// creates and answers.
#pragma once

#include <string>
#include <vector>

#include "kernel/layer/layer.h"

struct yVDef_CC {
  xPrsStruct Head;
  SDL_PId Party; // the last party created
};
struct yVDef_Double {
  xPrsStruct Head;
};
enum { CC_Idle = 1, Coord_Idle = 1, AP_Idle = 1 };
enum {
  CC_Make = 2,
  CC_Ask = 5,
  CC_Reply = 7,
  CC_Kept = 9,
  CC_LinkState = 11,
  CC_OtherParty = 14,
  Coord_Req = 2,
  AP_Ind = 2
};

YPAD_FUNCTION(yPAD_CC);
YPAD_FUNCTION(yPAD_Coord);
YPAD_FUNCTION(yPAD_AP);

namespace pcdoubles {

// What the doubles received, in the order they arrived: Keep writes down
// the signal S as "<Who>: name(param, ...)" in value notation.
std::vector<std::string> &Log();
void Keep(const char *Who, xSignalNode S);
// What the reply to CC's last whatPartyState carried.
SDL_Integer &LastState();

// The system's hooks: CC (VarP) creates a party on the MakeParty it
// consumes and keeps its PId in Party; CC's answers to whatLinkState and
// otherPartyActive.
void CreateParty(xPrsNode VarP);
SDL_Integer LinkState();
bool OtherPartyActive();

} // namespace pcdoubles
