// Descriptor tables, operators and initialiser of package AdmQ2931ss.
#include "q2931/types/admq2931ss.h"

#include <iterator>

// Describes two enumerations, the integer syntype TrunkNumber and the struct InitTrunkConfig that
// combines all three. The component table, yMake and ySorts point at the same static descriptors,
// and the initialiser registers the package before its sorts. AppQ2931ss runs this initialiser
// from its own, since its Location struct also has a TrunkNumber component.
xPackageIdStruct yPacR_AdmQ2931ss = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "AdmQ2931ss"},
    .ModuleName = "AdmQ2931ss"};
#define YPACKAGE yPacR_AdmQ2931ss

// ---------------------------------------------------------------------------
// Sorts, in the order of registration: each enumeration with its literals and
// five operators, each struct and choice with its components.

YENUM(z_AdmQ2931ss, z_AdmQ2931ss_0_typeofreferencepoint, "TypeOfReferencePoint", 0E, 0F, 0G, 0H, 0I,
      {"tbRefPoint", 0}, {"sbRefPoint", 1})

YENUM(z_AdmQ2931ss, z_AdmQ2931ss_1_supportedprotocol, "SupportedProtocol", 1E, 1F, 1G, 1H, 1I,
      {"q2931Supported", 0}, {"q2971Supported", 1})

#define YT z_AdmQ2931ss_2_inittrunkconfig
static xVarIdStruct yComp_z_AdmQ2931ss_2_inittrunkconfig[] = {
    YF(trunkNumber, ySrtR_z_AdmQ2931ss_3_trunknumber),
    YF(typeOfRP, ySrtR_z_AdmQ2931ss_0_typeofreferencepoint),
    YF(supportedProtocol, ySrtR_z_AdmQ2931ss_1_supportedprotocol),
};
// All three components are integers, so no free function is given. The table takes the address of
// the TrunkNumber descriptor defined below it, which the header's extern declaration allows.
YCOMPOSITE(z_AdmQ2931ss_2_inittrunkconfig, "InitTrunkConfig", xStruct, nullptr)
#undef YT

YSYNTYPE(z_AdmQ2931ss_3_trunknumber, "TrunkNumber", xSrtR_SDL_Integer, xSrtR_SDL_Integer, nullptr,
         0, 0)

// ---------------------------------------------------------------------------
// Named operators.

YSTRUCT_FUNCS(z_AdmQ2931ss_2_inittrunkconfig)
z_AdmQ2931ss_2_inittrunkconfig yMake_z_AdmQ2931ss_2_inittrunkconfig(
    z_AdmQ2931ss_3_trunknumber trunkNumber, z_AdmQ2931ss_0_typeofreferencepoint typeOfRP,
    z_AdmQ2931ss_1_supportedprotocol supportedProtocol) {
  // Arguments follow the order of the component table. All three are SDL_Integer underneath, so a
  // swapped pair would still compile.
  return xMakeStruct<z_AdmQ2931ss_2_inittrunkconfig>(&ySrtR_z_AdmQ2931ss_2_inittrunkconfig,
                                                     trunkNumber, typeOfRP, supportedProtocol);
}

// ---------------------------------------------------------------------------
// Registration.

static const xSortIdNode ySorts[] = {
    &ySrtR_z_AdmQ2931ss_0_typeofreferencepoint,
    &ySrtR_z_AdmQ2931ss_1_supportedprotocol,
    &ySrtR_z_AdmQ2931ss_2_inittrunkconfig,
    &ySrtR_z_AdmQ2931ss_3_trunknumber,
};

void yInit_admq2931ss() {
  static int32_t Done = 0;
  if (Done) return;
  // Marked before the work starts, so a repeated or nested call does nothing.
  Done = 1;
  xRegister(yPacR_AdmQ2931ss);
  xInsertSortTrees(ySorts, std::size(ySorts));
}
