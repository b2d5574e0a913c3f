// Package AdmAppQ2931ssInterface: management of the network access point.
#pragma once

#include "q2931/types/admq2931ss.h"
#include "kernel/layer/layer.h"
#include "q2931/types/appq2931ss.h"

extern xPackageIdStruct yPacR_AdmAppQ2931ssInterface;

// Signal records and descriptors, in declaration order.

typedef xSignalRecord<z_AdmQ2931ss_2_inittrunkconfig, SDL_PId>
    yPDef_z_AdmAppQ2931ssInterface_0_init_appq2931ss_req;
extern xSignalIdStruct ySigR_z_AdmAppQ2931ssInterface_0_init_appq2931ss_req;
typedef xSignalRecord<SDL_PId> yPDef_z_AdmAppQ2931ssInterface_1_init_appq2931ss_cnf;
extern xSignalIdStruct ySigR_z_AdmAppQ2931ssInterface_1_init_appq2931ss_cnf;
typedef xSignalRecord<z_AppQ2931ss_12_calledpartynumber, z_AdmQ2931ss_3_trunknumber>
    yPDef_z_AdmAppQ2931ssInterface_2_add_party_to_trunk;
extern xSignalIdStruct ySigR_z_AdmAppQ2931ssInterface_2_add_party_to_trunk;
typedef xSignalRecord<z_AdmQ2931ss_3_trunknumber>
    yPDef_z_AdmAppQ2931ssInterface_3_netapp_restart_req;
extern xSignalIdStruct ySigR_z_AdmAppQ2931ssInterface_3_netapp_restart_req;
extern xSignalIdStruct ySigR_z_AdmAppQ2931ssInterface_4_netapp_reset_calls;
extern xSignalIdStruct ySigR_z_AdmAppQ2931ssInterface_5_init_trunks_done;

void yInit_admappq2931ssinterface();
