// Descriptor tables, operators and initialiser of package Q2931ss.
#include "q2931/interfaces/q2931ss.h"

#include <iterator>

xPackageIdStruct yPacR_Q2931ss = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "Q2931ss"},
    .ModuleName = "Q2931ss"};
#define YPACKAGE yPacR_Q2931ss

// ---------------------------------------------------------------------------
// Sorts, in the order of registration: each enumeration with its literals and
// five operators, each struct and choice with its components.

YSYNTYPE(z_Q2931ss_0_aaldata, "AALData", xSrtR_SDL_Octet_String, xSrtR_SDL_Octet_String,
         xFreeValue_SDL_Bit_String, 0, 0)

YSYNTYPE(z_Q2931ss_1_aalunitdata, "AALUnitdata", xSrtR_SDL_Octet_String, xSrtR_SDL_Octet_String,
         xFreeValue_SDL_Bit_String, 0, 0)

YSYNTYPE(z_Q2931ss_2_aalrelease, "AALRelease", xSrtR_SDL_Integer, xSrtR_SDL_Integer, nullptr, 0, 0)

// ---------------------------------------------------------------------------
// Named operators.

// ---------------------------------------------------------------------------
// Registration.

static const xSortIdNode ySorts[] = {
    &ySrtR_z_Q2931ss_0_aaldata,
    &ySrtR_z_Q2931ss_1_aalunitdata,
    &ySrtR_z_Q2931ss_2_aalrelease,
};

void yInit_q2931ss() {
  static int32_t Done = 0;
  if (Done) return;
  Done = 1;
  xRegister(yPacR_Q2931ss);
  xInsertSortTrees(ySorts, std::size(ySorts));
}
