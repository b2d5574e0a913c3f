// TEMPORARY STAND-IN for process type MsgHandler_PT of block type
// Q2971Net_BT, until its own unit (q2971/types/msghandler.h) is on main:
// the part of it that IORestart_PT uses, under the names the real unit
// gives them. Its record (outgen, relcvar), the virtual gen2Loc, and
// checkMsg and checkUnknownMsg, which ask the test-purpose manager by
// remote procedure call and answer as the real checks do for the test
// purposes they ask (checkMsg: Mandatory_IE_Missing, Mandatory_IE_Content_Error
// with IE_Instruction_Field_Significant and IE_Action_Indicator,
// Unrecognized_IE_Present with Impl_Return_Status_On_Optional_Error;
// checkUnknownMsg: MSG_Instruction_Field_Significant, MSG_Action_Indicator,
// Cause_97_Instead_Of_101). When the real unit lands, this file and its
// .cpp go, and iorestart.h includes msghandler.h instead.
#pragma once

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/q2971checks.h"

struct yVDef_z_Q2971Types_00022G_msghandler_pt {
  xPrsStruct Head;
  z_Q2971Interface_3N_genmsg outgen;
  z_Q2971Interface_3Q_release_completemsg relcvar;
};
YUNIT(Prs, z_Q2971Types_00022G_msghandler_pt)
extern xSignalIdStruct ySigR_z_Q2971Types_00022G_msghandler_pt;
// The start action of a subtype: outgen and relcvar get their defaults.
void yPAD_z_Q2971Types_00022G_msghandler_pt(xPrsNode VarP);

// gen2Loc(gen) returning Location (virtual), local loc.
using yVDef_z_Q2971Types_00022G0_gen2loc = xQLocFrame;
// checkMsg(gen) and checkUnknownMsg(gen) returning CheckResultType.
struct yVDef_z_Q2971Types_00022GB_checkmsg {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  z_Q2971Interface_4J_checkresulttype *Result;
  z_Q2971Interface_4J_checkresulttype res;
  SDL_Integer Answer; // the last query's answer (no SDL variable)
};
using yVDef_z_Q2971Types_00022GC_checkunknownmsg = yVDef_z_Q2971Types_00022GB_checkmsg;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022G0_gen2loc;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022GB_checkmsg;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022GC_checkunknownmsg;

// Frames for a call from a subtype's transition; the result goes to
// *Result. gen2Loc's is the version of the instance's type.
xPrdNode yFrame_checkMsg(const xQGen &Gen, xQResult *Result);
xPrdNode yFrame_checkUnknownMsg(const xQGen &Gen, xQResult *Result);
xPrdNode yFrame_gen2Loc(xPrsNode VarP, const xQGen &Gen, xQLocation *Result);

// The process type with its start-up signal and procedures.
extern const xNodeList yTree_z_Q2971Types_00022G_msghandler_pt;
