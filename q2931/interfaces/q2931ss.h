// Package Q2931ss: the parameter sorts of the AAL primitives between a
// coordination and the SAAL converter.
#pragma once

#include "kernel/layer/sortfamily.h"

extern xPackageIdStruct yPacR_Q2931ss;

// ---------------------------------------------------------------------------
// Value types: enumerations and tag sorts with their literals (positions),
// syntypes, structs, choices and list sorts.

typedef SDL_Octet_String z_Q2931ss_0_aaldata;
typedef SDL_Octet_String z_Q2931ss_1_aalunitdata;
typedef SDL_Integer z_Q2931ss_2_aalrelease;

// ---------------------------------------------------------------------------
// Descriptors and operators, in the order of registration.

extern xSortIdStruct ySrtR_z_Q2931ss_0_aaldata;
extern xSortIdStruct ySrtR_z_Q2931ss_1_aalunitdata;
extern xSortIdStruct ySrtR_z_Q2931ss_2_aalrelease;

void yInit_q2931ss();
