// Package AdmGFPInterface: management of a GFP access point.
#pragma once

#include "q2931/interfaces/admappq2931ssinterface.h"
#include "q2931/types/admq2931ss.h"
#include "kernel/layer/layer.h"

extern xPackageIdStruct yPacR_AdmGFPInterface;

// Signal records and descriptors, in declaration order.

typedef xSignalRecord<z_AdmQ2931ss_2_inittrunkconfig, SDL_PId>
    yPDef_z_AdmGFPInterface_0_init_gfpiop_req;
extern xSignalIdStruct ySigR_z_AdmGFPInterface_0_init_gfpiop_req;
typedef xSignalRecord<SDL_PId> yPDef_z_AdmGFPInterface_1_init_gfpiop_cnf;
extern xSignalIdStruct ySigR_z_AdmGFPInterface_1_init_gfpiop_cnf;

void yInit_admgfpinterface();
