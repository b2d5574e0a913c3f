// Package AdmSAALInterface: management of the SAAL converter.
#pragma once

#include "q2931/types/admq2931ss.h"
#include "kernel/layer/layer.h"

extern xPackageIdStruct yPacR_AdmSAALInterface;

// Signal records and descriptors, in declaration order.

typedef xSignalRecord<z_AdmQ2931ss_2_inittrunkconfig, SDL_PId>
    yPDef_z_AdmSAALInterface_0_init_saal_req;
extern xSignalIdStruct ySigR_z_AdmSAALInterface_0_init_saal_req;
typedef xSignalRecord<SDL_PId> yPDef_z_AdmSAALInterface_1_init_saal_cnf;
extern xSignalIdStruct ySigR_z_AdmSAALInterface_1_init_saal_cnf;
typedef xSignalRecord<SDL_PId> yPDef_z_AdmSAALInterface_2_init_q2931ss_notify;
extern xSignalIdStruct ySigR_z_AdmSAALInterface_2_init_q2931ss_notify;

void yInit_admsaalinterface();
