// Package SAALInterface: the tester's SAAL primitives and the DSS2 PDU on the points of control
// and observation.
#pragma once

#include "q2931/interfaces/q2931ssinterface.h"
#include "q2931/interfaces/saal.h"
#include "kernel/layer/layer.h"

extern xPackageIdStruct yPacR_SAALInterface;

// Signal records and descriptors, in declaration order.

typedef xSignalRecord<z_SAAL_1_pconame> yPDef_z_SAALInterface_0_aal_est_rq;
extern xSignalIdStruct ySigR_z_SAALInterface_0_aal_est_rq;
typedef xSignalRecord<z_SAAL_1_pconame> yPDef_z_SAALInterface_1_aal_est_in;
extern xSignalIdStruct ySigR_z_SAALInterface_1_aal_est_in;
typedef xSignalRecord<z_SAAL_1_pconame> yPDef_z_SAALInterface_2_aal_est_co;
extern xSignalIdStruct ySigR_z_SAALInterface_2_aal_est_co;
typedef xSignalRecord<z_SAAL_1_pconame> yPDef_z_SAALInterface_3_aal_rel_rq;
extern xSignalIdStruct ySigR_z_SAALInterface_3_aal_rel_rq;
typedef xSignalRecord<z_SAAL_1_pconame> yPDef_z_SAALInterface_4_aal_rel_in;
extern xSignalIdStruct ySigR_z_SAALInterface_4_aal_rel_in;
typedef xSignalRecord<z_SAAL_1_pconame> yPDef_z_SAALInterface_5_aal_rel_co;
extern xSignalIdStruct ySigR_z_SAALInterface_5_aal_rel_co;
typedef xSignalRecord<z_SAAL_0_pcocont> yPDef_z_SAALInterface_6_dss2_pdu;
extern xSignalIdStruct ySigR_z_SAALInterface_6_dss2_pdu;

void yInit_saalinterface();
