// The endpoint-reference checks of CallControl_PT: checkER (with the
// clause procedures pn_9_5_3_2 and pn_9_5_3_2_1 and their helpers
// firstTimeERMissing and convertResultToERResult) asks the test-purpose
// manager whether the endpoint reference of a received message is missing
// or has a content error at the message's Location; checkPC asks whether
// the message names a party that the call knows. Each returns a
// CheckResultType and leaves in outgen, where the answer needs one, a copy
// of the message with the cause to send.
#pragma once

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/q2971checks.h"

// firstTimeERMissing(ermissing, erinvalid): the rule for the answers to
// the call's SETUP.
struct yVDef_z_Q2971Types_00022K0Y_firsttimeermissing {
  xPrdStruct Head;
  SDL_Boolean ermissing;
  SDL_Boolean erinvalid;
  xQResult *Result;
};
// convertResultToERResult(inres): OK becomes NoER, StatusAndOK
// StatusAndNoER.
struct yVDef_z_Q2971Types_00022K15_convertresulttoerresult {
  xPrdStruct Head;
  xQResult inres;
  xQResult *Result;
};
// checkPC(gen).
struct yVDef_z_Q2971Types_00022K13_checkpc {
  xQCheckFrame Super;
};
// pn_9_5_3_2(gen), with its locals.
struct yVDef_z_Q2971Types_00022K17_pn_9_5_3_2 {
  xQCheckFrame Super;
  SDL_Boolean ermissing;
  SDL_Boolean erinvalid;
  z_Q2971Interface_4O_cause_ie cause;
  xQResult res;
};
// pn_9_5_3_2_1(erinvalid, gen), with its local conterr.
struct yVDef_z_Q2971Types_00022K18_pn_9_5_3_2_1 {
  xQCheckFrame Super;
  SDL_Boolean erinvalid;
  SDL_Boolean conterr;
};
// checkER(gen), with its local res.
struct yVDef_z_Q2971Types_00022K19_checker {
  xQCheckFrame Super;
  xQResult res;
};

extern xPrdIdStruct yPrdR_z_Q2971Types_00022K0Y_firsttimeermissing;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022K13_checkpc;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022K15_convertresulttoerresult;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022K17_pn_9_5_3_2;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022K18_pn_9_5_3_2_1;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022K19_checker;

// Frames for a call from a transition (XCALL); the result goes to *Result.
xPrdNode yFrame_checkER(const xQGen &Gen, xQResult *Result);
xPrdNode yFrame_checkPC(const xQGen &Gen, xQResult *Result);
xPrdNode yFrame_firstTimeERMissing(SDL_Boolean Ermissing, SDL_Boolean Erinvalid, xQResult *Result);

// Each procedure with its parameters, result and locals.
extern const xNodeList yTree_z_Q2971Types_00022K0Y_firsttimeermissing;
extern const xNodeList yTree_z_Q2971Types_00022K13_checkpc;
extern const xNodeList yTree_z_Q2971Types_00022K15_convertresulttoerresult;
extern const xNodeList yTree_z_Q2971Types_00022K17_pn_9_5_3_2;
extern const xNodeList yTree_z_Q2971Types_00022K18_pn_9_5_3_2_1;
extern const xNodeList yTree_z_Q2971Types_00022K19_checker;
