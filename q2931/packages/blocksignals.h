// The signals of block type Q2931ss_BT between the coordination of a trunk
// and the call, party and restart processes (the message requests and
// indications, the AAL link notifications, the party bookkeeping), and the
// start-up records with which the protocol processes are created.
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/packages/q2931sstypes.h"
#include "q2931/types/admq2931ss.h"
#include "q2931/interfaces/intq2931ss.h"
#include "q2931/types/appq2931ss.h"

// ---------------------------------------------------------------------------
// Records of the signals, by their parameters.

// A message request to the coordination: the message to encode and send.
typedef xSignalRecord<z_AppQ2931ss_1V_q2931ssmessage> yPDef_z_Q2931ssTypes_Req;
// A message indication from the coordination: the decoder's error record
// and the decoded message.
using yPDef_z_Q2931ssTypes_Ind =
    xSignalRecord<z_IntQ2931ss_6_msgerror, z_AppQ2931ss_1V_q2931ssmessage>;
// A party message relayed to a party control with the call control's check
// result.
using yPDef_z_Q2931ssTypes_ExtInd =
    xSignalRecord<z_IntQ2931ss_6_msgerror, z_AppQ2931ss_1V_q2931ssmessage,
                  z_IntQ2931ss_A_checkresulttypestatus>;
typedef xSignalRecord<z_AppQ2931ss_1F_endpointreference> yPDef_z_Q2931ssTypes_Er;

// The 55 signals, in declaration order.
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00401_setupreq;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00402_setupind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00403_call_proceedingreq;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00404_call_proceedingind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00405_alertingreq;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00406_alertingind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00407_connectreq;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00408_connectind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00409_connect_acknowledgereq;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040A_connect_acknowledgeind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040B_releasereq;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040C_releaseind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040D_release_completereq;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040E_release_completeind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040F_statusreq;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040G_statusind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040H_status_enquiryreq;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040I_status_enquiryind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040J_restartreq;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040K_restartind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040L_restart_acknowledgereq;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040M_restart_acknowledgeind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040N_notifyreq;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040O_notifyind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040P_unknownind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040Q_facilityind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040R_facilityreq;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040S_party_alertingind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040T_party_alertingreq;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040U_add_partyreq;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040V_add_partyind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040W_add_party_acknowledgereq;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040X_add_party_acknowledgeind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040Y_add_party_rejectreq;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0040Z_add_party_rejectind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00410_drop_partyreq;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00411_drop_partyind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00412_drop_party_acknowledgereq;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00413_drop_party_acknowledgeind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00414_party_alertingextind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00415_add_partyextind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00416_add_party_acknowledgeextind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00417_add_party_rejectextind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00418_drop_partyextind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00419_drop_party_acknowledgeextind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0041A_aal_establishreq;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0041B_aal_releaseind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0041C_aal_establishcnf;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0041D_aal_establishind;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0041E_aal_establish_error;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0041F_party_understands_no_ptmp;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0041G_release_cnf;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0041H_delete_pc_req;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0041I_delete_pc_cnf;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0041J_kill_party;
// ---------------------------------------------------------------------------
// Start-up records of the process types of Q2931ss_BT that a coordination
// or its controller creates, the formal parameters in declaration order.
// The process types declare their formal parameters (YFORMAL) against
// these records, and their instance sets their start-up signals with them.

// Coord_PT (uniPartner, config).
typedef xSignalRecord<SDL_PId, z_AdmQ2931ss_2_inittrunkconfig> yPDef_z_Q2931ssTypes_CoordStartUp;
// IORestart_PT (partner, coord, config).
typedef xSignalRecord<SDL_PId, SDL_PId, z_AdmQ2931ss_2_inittrunkconfig>
    yPDef_z_Q2931ssTypes_IORestartStartUp;
// CallControl_PT and its subtypes (partner, gfppartner, config).
typedef xSignalRecord<SDL_PId, SDL_PId, z_AdmQ2931ss_2_inittrunkconfig>
    yPDef_z_Q2931ssTypes_CallControlStartUp;

// The signals of Q2931ss_BT as the package initialiser inserts them, each
// followed by its parameters.
extern const xNodeList yTree_z_Q2931ssTypes_004_signals;
