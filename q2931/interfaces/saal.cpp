// Descriptor tables, operators and initialiser of package SAAL.
#include "q2931/interfaces/saal.h"

#include <iterator>

xPackageIdStruct yPacR_SAAL = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "SAAL"},
    .ModuleName = "SAAL"};
#define YPACKAGE yPacR_SAAL

// ---------------------------------------------------------------------------
// Sorts, in the order of registration: each enumeration with its literals and
// five operators, each struct and choice with its components.

#define YT z_SAAL_0_pcocont
static xVarIdStruct yComp_z_SAAL_0_pcocont[] = {
    YF(pco, ySrtR_z_SAAL_1_pconame),
    YF(cont, ySrtR_z_SAAL_2_pducontents),
};
YCOMPOSITE(z_SAAL_0_pcocont, "PCOCont", xStruct, yFree_z_SAAL_0_pcocont)
#undef YT

YSYNTYPE(z_SAAL_1_pconame, "PCOName", xSrtR_SDL_Charstring, xSrtR_SDL_Charstring,
         xFreeValue_SDL_Charstring, 0, 0)

YSYNTYPE(z_SAAL_2_pducontents, "PDUContents", xSrtR_SDL_Charstring, xSrtR_SDL_Charstring,
         xFreeValue_SDL_Charstring, 0, 0)

// ---------------------------------------------------------------------------
// Named operators.

YSTRUCT_OWNING_FUNCS(z_SAAL_0_pcocont)
z_SAAL_0_pcocont yMake_z_SAAL_0_pcocont(z_SAAL_1_pconame pco, z_SAAL_2_pducontents cont) {
  return xMakeStruct<z_SAAL_0_pcocont>(&ySrtR_z_SAAL_0_pcocont, pco, cont);
}

// ---------------------------------------------------------------------------
// Registration.

static const xSortIdNode ySorts[] = {
    &ySrtR_z_SAAL_0_pcocont,
    &ySrtR_z_SAAL_1_pconame,
    &ySrtR_z_SAAL_2_pducontents,
};

void yInit_saal() {
  static int32_t Done = 0;
  if (Done) return;
  Done = 1;
  xRegister(yPacR_SAAL);
  xInsertSortTrees(ySorts, std::size(ySorts));
}
