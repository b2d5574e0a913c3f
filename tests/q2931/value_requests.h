// The 19 message requests that the validation coordination turns into value
// requests, in the order of its redefined transitions (and of the value
// requests of q2931/interfaces/valuesignals.h).
#pragma once

#include "q2931/packages/blocksignals.h"

inline xSignalIdStruct *const yValidationRequests[] = {
    &ySigR_z_Q2931ssTypes_00401_setupreq,
    &ySigR_z_Q2931ssTypes_0040U_add_partyreq,
    &ySigR_z_Q2931ssTypes_00410_drop_partyreq,
    &ySigR_z_Q2931ssTypes_00412_drop_party_acknowledgereq,
    &ySigR_z_Q2931ssTypes_00409_connect_acknowledgereq,
    &ySigR_z_Q2931ssTypes_0040B_releasereq,
    &ySigR_z_Q2931ssTypes_0040D_release_completereq,
    &ySigR_z_Q2931ssTypes_0040H_status_enquiryreq,
    &ySigR_z_Q2931ssTypes_0040F_statusreq,
    &ySigR_z_Q2931ssTypes_0040N_notifyreq,
    &ySigR_z_Q2931ssTypes_0040R_facilityreq,
    &ySigR_z_Q2931ssTypes_0040T_party_alertingreq,
    &ySigR_z_Q2931ssTypes_00403_call_proceedingreq,
    &ySigR_z_Q2931ssTypes_00405_alertingreq,
    &ySigR_z_Q2931ssTypes_0040W_add_party_acknowledgereq,
    &ySigR_z_Q2931ssTypes_0040Y_add_party_rejectreq,
    &ySigR_z_Q2931ssTypes_00407_connectreq,
    &ySigR_z_Q2931ssTypes_0040J_restartreq,
    &ySigR_z_Q2931ssTypes_0040L_restart_acknowledgereq};
