// Package SAAL: the tester's points of control and observation and the DSS2
// PDU as a point's name with the message's bit text.
#pragma once

#include "kernel/layer/sortfamily.h"

extern xPackageIdStruct yPacR_SAAL;

// ---------------------------------------------------------------------------
// Value types: enumerations and tag sorts with their literals (positions),
// syntypes, structs, choices and list sorts.

typedef SDL_Charstring z_SAAL_1_pconame;
typedef SDL_Charstring z_SAAL_2_pducontents;
struct z_SAAL_0_pcocont {
  z_SAAL_1_pconame pco;
  z_SAAL_2_pducontents cont;
};

// ---------------------------------------------------------------------------
// Descriptors and operators, in the order of registration.

YSTRUCT_OWNING_DECL(z_SAAL_0_pcocont)
z_SAAL_0_pcocont yMake_z_SAAL_0_pcocont(z_SAAL_1_pconame pco, z_SAAL_2_pducontents cont);
extern xSortIdStruct ySrtR_z_SAAL_1_pconame;
extern xSortIdStruct ySrtR_z_SAAL_2_pducontents;

void yInit_saal();
