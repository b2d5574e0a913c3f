// The GFP request procedures of block type Q2931ssTypes_BT: each of
// processGFPInvoke, processGFPResult, processGFPReject and processGFPError
// puts its request's component into an APDU, has it encoded and wrapped
// into a FACILITY message by createFacility, copies the request's call
// reference and party numbers into that message and returns it.
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/packages/q2931sstypes.h"
#include "q2931/interfaces/gfpapdu.h"
#include "q2931/types/appq2931ss.h"

// The frame of a process procedure: the request, the address of the
// caller's result, the locals msg and apdu, and where the encoded APDU
// waits between the two nested calls.
template <class Request>
struct yVDef_yProcessGFP {
  xPrdStruct Head;
  Request P;
  z_AppQ2931ss_1V_q2931ssmessage *Result; // ProcedureResult!
  z_AppQ2931ss_1V_q2931ssmessage msg;
  z_GFPAPDU_0A_apdu apdu;
  z_AppQ2931ss_2T_gfpdata Encoded;
};
using yVDef_z_Q2931ssTypes_0I_processgfpresult = yVDef_yProcessGFP<z_GFPAPDU_0M_gfpresultmessage>;
using yVDef_z_Q2931ssTypes_0J_processgfpinvoke = yVDef_yProcessGFP<z_GFPAPDU_0L_gfpinvokemessage>;
using yVDef_z_Q2931ssTypes_0K_processgfpreject = yVDef_yProcessGFP<z_GFPAPDU_0O_gfprejectmessage>;
using yVDef_z_Q2931ssTypes_0L_processgfperror = yVDef_yProcessGFP<z_GFPAPDU_0N_gfperrormessage>;

struct yVDef_z_Q2931ssTypes_0N_createfacility {
  xPrdStruct Head;
  z_AppQ2931ss_2T_gfpdata fac;
  z_AppQ2931ss_1V_q2931ssmessage *msg; // the named result
  z_AppQ2931ss_1V_q2931ssmessage defQ2931ssMessage;
};

#define YGFP_DECL(Stem)                           \
  extern xPrdIdStruct yPrdR_##Stem;               \
  YPRD_FUNCTION(Stem);                            \
  const char *yRef_##Stem(int Symbol, int *Kind); \
  extern const xNodeList yTree_##Stem;
YGFP_DECL(z_Q2931ssTypes_0I_processgfpresult)
YGFP_DECL(z_Q2931ssTypes_0J_processgfpinvoke)
YGFP_DECL(z_Q2931ssTypes_0K_processgfpreject)
YGFP_DECL(z_Q2931ssTypes_0L_processgfperror)
YGFP_DECL(z_Q2931ssTypes_0N_createfacility)

// Frames for the nested calls that turn an APDU into a FACILITY message:
// APDUEncode of Apdu into *Encoded (the operand is lent: the operator only
// reads it), then createFacility of *Encoded (taken over) into *Msg.
xPrdNode yFrame_z_QRVCoding_06_apduencode(const z_GFPAPDU_0A_apdu &Apdu,
                                          z_AppQ2931ss_2T_gfpdata *Encoded);
xPrdNode yFrame_z_Q2931ssTypes_0N_createfacility(z_AppQ2931ss_2T_gfpdata *Encoded,
                                                 z_AppQ2931ss_1V_q2931ssmessage *Msg);

// Makes Tag the present alternative of *Apdu: when another one was present,
// what it held is released and the alternative starts from zero.
void yUseAPDUAlternative(z_GFPAPDU_0A_apdu *Apdu, SDL_Integer Tag);
