// Process type MsgHandler_PT, the super type of every protocol process of
// Q2931ss_BT: the check state its subtypes inherit (the message under
// check, its error record, the answers a check prepares, the second cause,
// the endpoint-reference flags, the GFP messages), the merging of check
// results, the reactions to information-element errors and the checkers
// of STATUS, STATUS ENQUIRY and FACILITY (checkengine.h).
//
// What a subtype uses:
//   - its record begins with yVDef_z_Q2931ssTypes_0042R_msghandler_pt (as
//     Super, or the Super of its Super); its descriptor names
//     yPrsR_z_Q2931ssTypes_0042R_msghandler_pt as .Super (directly or
//     through CallControl_PT or PartyControl_PT);
//   - its start transition calls yPAD_z_Q2931ssTypes_0042R_msghandler_pt
//     before its first symbol, after its own variables have their values;
//   - its transitions put a received indication into msge and msg with
//     yTakeIndication, call a checker (XCALL of yFrame_checkStatus ... or of
//     its own checkers, checkengine.h) and decide on the result;
//   - xMsgHandlerVars(VarP) gives the check variables to the check engine
//     and to code that completes a prepared answer (the call state of a
//     STATUS) before sending it.
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/packages/q2931sstypes.h"
#include "q2931/interfaces/gfpapdu.h"
#include "q2931/interfaces/intq2931ss.h"
#include "q2931/types/appq2931ss.h"

// ---------------------------------------------------------------------------
// The record: the kernel's record, then the fifteen variables in
// declaration order.

struct yVDef_z_Q2931ssTypes_0042R_msghandler_pt {
  xPrsStruct Head;
  z_AppQ2931ss_1V_q2931ssmessage msg;
  z_AppQ2931ss_1V_q2931ssmessage outmsgStatus;
  z_AppQ2931ss_1V_q2931ssmessage outmsgClear;
  z_AppQ2931ss_1V_q2931ssmessage outmsgDropAck;
  z_AppQ2931ss_1V_q2931ssmessage inmsg;
  z_IntQ2931ss_6_msgerror msge;
  SDL_Boolean secondCauseSet;
  z_AppQ2931ss_2J_causevalue secondCause;
  SDL_Boolean noER;
  SDL_Boolean firstERMessage;
  SDL_Boolean firstMsgNoER;
  z_GFPAPDU_0L_gfpinvokemessage gfpinv;
  z_GFPAPDU_0O_gfprejectmessage gfprej;
  z_GFPAPDU_0N_gfperrormessage gfperr;
  z_GFPAPDU_0M_gfpresultmessage gfpres;
};
using yMsgHandler = yVDef_z_Q2931ssTypes_0042R_msghandler_pt;

extern xPrsIdStruct yPrsR_z_Q2931ssTypes_0042R_msghandler_pt;

// The start action: the fifteen variables get their initial values (the
// messages, msge and the GFP messages their defaults, secondCauseSet
// false, secondCause 0, noER true, firstERMessage true, firstMsgNoER
// false). No symbol of its own: each subtype's start transition runs it.
void yPAD_z_Q2931ssTypes_0042R_msghandler_pt(xPrsNode VarP);

// Puts the parameters of the message indication being consumed (MsgError,
// Q2931ssMessage) into msge and msg, traced as the input's assignments.
void yTakeIndication(xPrsNode VarP);

// ---------------------------------------------------------------------------
// The variables the checks work on, as addresses: those of MsgHandler_PT
// for its subtypes, those of a process type of their own (the GFP-only
// coordination) otherwise. An address a process type has no variable for
// is null; no procedure that such a type calls writes it.

struct xCheckVars {
  z_AppQ2931ss_1V_q2931ssmessage *msg;
  z_AppQ2931ss_1V_q2931ssmessage *outmsgStatus;
  z_AppQ2931ss_1V_q2931ssmessage *outmsgClear;
  z_AppQ2931ss_1V_q2931ssmessage *outmsgDropAck;
  z_AppQ2931ss_1V_q2931ssmessage *inmsg;
  z_IntQ2931ss_6_msgerror *msge;
  SDL_Boolean *secondCauseSet;
  z_AppQ2931ss_2J_causevalue *secondCause;
  SDL_Boolean *noER;
  SDL_Boolean *firstERMessage;
  SDL_Boolean *firstMsgNoER;
};
xCheckVars xMsgHandlerVars(xPrsNode VarP);

// The procedures a family of checkers calls (MsgHandler_PT's, or the
// GFP-only coordination's own copies) and where their variables are.
struct xCheckFamily {
  xCheckVars (*Vars)(xPrsNode VarP);
  xPrdIdStruct *UnexpectedPara;
  xPrdIdStruct *MandatoryPara;
  xPrdIdStruct *AbsentMandPara;
  xPrdIdStruct *MandatoryParaER;
  xPrdIdStruct *MergeCheckResult;
};
extern const xCheckFamily xMsgHandlerFamily;

// ---------------------------------------------------------------------------
// The nine procedures: descriptors, frames and frames for a call.

struct yVDef_z_Q2931ssTypes_0042R0_mergeieai {
  xPrdStruct Head;
  z_IntQ2931ss_2_ieactionindicator ai1;
  z_IntQ2931ss_2_ieactionindicator ai2;
  z_IntQ2931ss_2_ieactionindicator *Result;
};
struct yVDef_z_Q2931ssTypes_0042R1_mergecheckresult {
  xPrdStruct Head;
  z_IntQ2931ss_9_checkresulttype check1;
  z_IntQ2931ss_9_checkresulttype check2;
  z_IntQ2931ss_9_checkresulttype *Result;
};
struct yVDef_z_Q2931ssTypes_0042R2_absentmandpara {
  xPrdStruct Head;
  z_IntQ2931ss_9_checkresulttype *Result;
  z_AppQ2931ss_01_callreference cr;
};
struct yVDef_z_Q2931ssTypes_0042R3_unexpectedpara {
  xPrdStruct Head;
  z_IntQ2931ss_4_ieerrorstruct ies;
  SDL_Boolean known;
  z_IntQ2931ss_9_checkresulttype *Result;
  z_AppQ2931ss_2J_causevalue cv;
};
// MandatoryPara and mandatoryParaER.
struct yVDef_z_Q2931ssTypes_0042R4_mandatorypara {
  xPrdStruct Head;
  z_IntQ2931ss_4_ieerrorstruct ies;
  z_IntQ2931ss_9_checkresulttype *Result;
};

extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042R0_mergeieai;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042R1_mergecheckresult;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042R2_absentmandpara;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042R3_unexpectedpara;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042R4_mandatorypara;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042R5_checkstatus;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042R6_checkstatusenquiry;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042R7_checkfacility;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042R8_mandatoryparaer;

// The bodies of the reactions and merges, shared by the GFP-only
// coordination's copies (the family gives the variables).
int yBody_UnexpectedPara(xPrsNode VarP, xPrdNode Frame, const xCheckFamily &Family);
int yBody_MergeCheckResult(xPrsNode VarP, xPrdNode Frame, bool WithDropAck);

// Frames for a call (XCALL) whose result goes to *Result.
xPrdNode yFrame_mergeIEAI(z_IntQ2931ss_2_ieactionindicator Ai1,
                          z_IntQ2931ss_2_ieactionindicator Ai2,
                          z_IntQ2931ss_2_ieactionindicator *Result);
xPrdNode yFrame_mergeCheckResult(xPrdIdStruct &Prd, z_IntQ2931ss_9_checkresulttype Check1,
                                 z_IntQ2931ss_9_checkresulttype Check2,
                                 z_IntQ2931ss_9_checkresulttype *Result);
xPrdNode yFrame_reaction(xPrdIdStruct &Prd, const z_IntQ2931ss_4_ieerrorstruct &Ies,
                         z_IntQ2931ss_9_checkresulttype *Result);
xPrdNode yFrame_UnexpectedPara(xPrdIdStruct &Prd, const z_IntQ2931ss_4_ieerrorstruct &Ies,
                               SDL_Boolean Known, z_IntQ2931ss_9_checkresulttype *Result);
xPrdNode yFrame_AbsentMandPara(xPrdIdStruct &Prd, z_IntQ2931ss_9_checkresulttype *Result);
// The three checkers of MsgHandler_PT (no parameters, the result to *Result).
xPrdNode yFrame_checkStatus(z_IntQ2931ss_9_checkresulttype *Result);
xPrdNode yFrame_checkStatusEnquiry(z_IntQ2931ss_9_checkresulttype *Result);
xPrdNode yFrame_checkFacility(z_IntQ2931ss_9_checkresulttype *Result);

// The result of mergeCheckResult as the procedure gives it (with or
// without dropAck in its list), for code that needs the order without a
// call.
z_IntQ2931ss_9_checkresulttype xMergeCheckResult(z_IntQ2931ss_9_checkresulttype A,
                                                 z_IntQ2931ss_9_checkresulttype B,
                                                 bool WithDropAck = true);

// The process type and its subtree, in the order of the symbol tree: the
// process type, its start-up signal and its first five procedures with
// their parameters; the three checkers (checkengine.h) come between it and
// the tail, the last procedure and the fifteen variables.
extern const xNodeList yTree_z_Q2931ssTypes_0042R_msghandler_pt;
extern const xNodeList yTree_z_Q2931ssTypes_0042R_msghandler_pt_tail;
