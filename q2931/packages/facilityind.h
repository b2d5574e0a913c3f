// Facility indication processing: processFacilityInd takes a received
// FACILITY message apart, delivers each component it accepts to the GFP
// partner as a GFP indication built by createGFPInvoke, createGFPResult,
// createGFPError or createGFPReject, and answers each one it refuses with a
// reject in a FACILITY request to the coordination.
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/packages/q2931sstypes.h"
#include "q2931/interfaces/gfpapdu.h"
#include "q2931/types/appq2931ss.h"

struct yVDef_z_Q2931ssTypes_0M_processfacilityind {
  xPrdStruct Head;
  z_AppQ2931ss_1V_q2931ssmessage msg;
  SDL_PId gfppartner;
  SDL_PId coord;
  SDL_Integer i;
  z_GFPAPDU_0K_partialapdu parapdu;
  z_GFPAPDU_0A_apdu apdu;
  z_GFPAPDU_08_operationop gFPIOPOperation;
  z_GFPAPDU_09_errorop gFPIOPError;
  z_AppQ2931ss_1V_q2931ssmessage outmsg;
  // Where the nested calls leave their results until they are used.
  z_AppQ2931ss_2T_gfpdata Encoded;
  z_GFPAPDU_0L_gfpinvokemessage Invoke;
  z_GFPAPDU_0M_gfpresultmessage Result;
  z_GFPAPDU_0N_gfperrormessage Error;
  z_GFPAPDU_0O_gfprejectmessage Reject;
};

// The frame of a GFP message constructor: the received message, the
// component, the address of the caller's result and the local gfp.
template <class Component, class Message>
struct yVDef_yCreateGFP {
  xPrdStruct Head;
  z_AppQ2931ss_1V_q2931ssmessage msg;
  Component apdu;
  Message *Result; // ProcedureResult!
  Message gfp;
};
using yVDef_z_Q2931ssTypes_0O_creategfpinvoke =
    yVDef_yCreateGFP<z_GFPAPDU_0B_invokeapdu, z_GFPAPDU_0L_gfpinvokemessage>;
using yVDef_z_Q2931ssTypes_0P_creategfpresult =
    yVDef_yCreateGFP<z_GFPAPDU_0D_returnresultapdu, z_GFPAPDU_0M_gfpresultmessage>;
using yVDef_z_Q2931ssTypes_0Q_creategfpreject =
    yVDef_yCreateGFP<z_GFPAPDU_0H_rejectapdu, z_GFPAPDU_0O_gfprejectmessage>;
using yVDef_z_Q2931ssTypes_0R_creategfperror =
    yVDef_yCreateGFP<z_GFPAPDU_0E_returnerrorapdu, z_GFPAPDU_0N_gfperrormessage>;

#define YFACILITY_DECL(Stem)                      \
  extern xPrdIdStruct yPrdR_##Stem;               \
  YPRD_FUNCTION(Stem);                            \
  const char *yRef_##Stem(int Symbol, int *Kind); \
  extern const xNodeList yTree_##Stem;
YFACILITY_DECL(z_Q2931ssTypes_0M_processfacilityind)
YFACILITY_DECL(z_Q2931ssTypes_0O_creategfpinvoke)
YFACILITY_DECL(z_Q2931ssTypes_0P_creategfpresult)
YFACILITY_DECL(z_Q2931ssTypes_0Q_creategfpreject)
YFACILITY_DECL(z_Q2931ssTypes_0R_creategfperror)

// A frame of processFacilityInd for a call: a copy of Msg and the two PIds.
xPrdNode yFrame_z_Q2931ssTypes_0M_processfacilityind(const z_AppQ2931ss_1V_q2931ssmessage &Msg,
                                                     SDL_PId GfpPartner, SDL_PId Coord);
