// The remote procedures of block type Q2931ssTypes_BT that the call and
// party controls export and the access points and party controls call:
// each with its call signal (the in parameters, then the result's slot) and
// its reply signal (the result). The exporters register themselves with
// xInsertExportedPrd; a caller that knows the instance it asks addresses
// the call signal to it.
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/packages/q2931sstypes.h"
#include "q2931/types/appq2931ss.h"

// whatRestartState: the state of a restart process.
extern xRemotePrdIdStruct yRPCR_z_Q2931ssTypes_0S_whatrestartstate;
typedef xSignalRecord<z_AppQ2931ss_0Y_callstate> yPDef_pCALL_z_Q2931ssTypes_0S_whatrestartstate;
typedef xSignalRecord<z_AppQ2931ss_0Y_callstate> yPDef_pREPLY_z_Q2931ssTypes_0S_whatrestartstate;
extern xSignalIdStruct ySigR_pCALL_z_Q2931ssTypes_0S_whatrestartstate;
extern xSignalIdStruct ySigR_pREPLY_z_Q2931ssTypes_0S_whatrestartstate;

// whatLinkState: the call state of a call control.
extern xRemotePrdIdStruct yRPCR_z_Q2931ssTypes_0T_whatlinkstate;
typedef xSignalRecord<z_AppQ2931ss_0Y_callstate> yPDef_pCALL_z_Q2931ssTypes_0T_whatlinkstate;
typedef xSignalRecord<z_AppQ2931ss_0Y_callstate> yPDef_pREPLY_z_Q2931ssTypes_0T_whatlinkstate;
extern xSignalIdStruct ySigR_pCALL_z_Q2931ssTypes_0T_whatlinkstate;
extern xSignalIdStruct ySigR_pREPLY_z_Q2931ssTypes_0T_whatlinkstate;

// otherPartyActive(er): whether a party of the call other than er is
// active or being added.
extern xRemotePrdIdStruct yRPCR_z_Q2931ssTypes_0U_otherpartyactive;
typedef xSignalRecord<z_AppQ2931ss_1F_endpointreference, SDL_Boolean>
    yPDef_pCALL_z_Q2931ssTypes_0U_otherpartyactive;
typedef xSignalRecord<SDL_Boolean> yPDef_pREPLY_z_Q2931ssTypes_0U_otherpartyactive;
extern xSignalIdStruct ySigR_pCALL_z_Q2931ssTypes_0U_otherpartyactive;
extern xSignalIdStruct ySigR_pREPLY_z_Q2931ssTypes_0U_otherpartyactive;

// whatPartyState: the endpoint state of a party control.
extern xRemotePrdIdStruct yRPCR_z_Q2931ssTypes_0V_whatpartystate;
typedef xSignalRecord<z_AppQ2931ss_1G_endpointstate> yPDef_pCALL_z_Q2931ssTypes_0V_whatpartystate;
typedef xSignalRecord<z_AppQ2931ss_1G_endpointstate> yPDef_pREPLY_z_Q2931ssTypes_0V_whatpartystate;
extern xSignalIdStruct ySigR_pCALL_z_Q2931ssTypes_0V_whatpartystate;
extern xSignalIdStruct ySigR_pREPLY_z_Q2931ssTypes_0V_whatpartystate;

// whatPartyStateOfLink(er): the endpoint state of party er of a call.
extern xRemotePrdIdStruct yRPCR_z_Q2931ssTypes_0W_whatpartystateoflink;
typedef xSignalRecord<z_AppQ2931ss_1F_endpointreference, z_AppQ2931ss_1G_endpointstate>
    yPDef_pCALL_z_Q2931ssTypes_0W_whatpartystateoflink;
typedef xSignalRecord<z_AppQ2931ss_1G_endpointstate>
    yPDef_pREPLY_z_Q2931ssTypes_0W_whatpartystateoflink;
extern xSignalIdStruct ySigR_pCALL_z_Q2931ssTypes_0W_whatpartystateoflink;
extern xSignalIdStruct ySigR_pREPLY_z_Q2931ssTypes_0W_whatpartystateoflink;

// The five in the order of the package tree: each remote procedure, its
// call and reply signals, then the call signal's parameters and the reply
// signal's.
extern const xNodeList yTree_z_Q2931ssTypes_0S_remoteprocedures;
