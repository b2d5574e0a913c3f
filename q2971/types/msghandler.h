// Process type MsgHandler_PT of block type Q2971Net_BT: the message checks
// that the call controls and the restart process inherit. It has no
// states, no inputs and no instances; its thirteen procedures run inside
// the transitions of its subtypes. Every check asks the test-purpose
// manager whether an error is switched on at the Location of the message
// (gen2Loc, which each subtype redefines) and answers with a
// CheckResultType; the answer's causes are left in outgen (or, for a
// RELEASE COMPLETE, in the cause of relcvar).
//
// What a subtype uses:
//   - its record begins with yVDef_z_Q2971Types_00022G_msghandler_pt (as
//     Super, or the Super of its Super); its descriptor names
//     yPrsR_z_Q2971Types_00022G_msghandler_pt as .Super (directly or
//     through CallControl_PT);
//   - its start transition calls yPAD_z_Q2971Types_00022G_msghandler_pt
//     (outgen and relcvar get their defaults) before its first symbol;
//   - its transitions call the checks with a frame for a call and decide on
//     the result:
//       XSYMBOL(12, CALL)
//       XCALL(yFrame_checkMsg(yVarP->gen, &yVarP->res), -1, 12)
//     (yFrame_checkUnknownMsg for an UNKNOWN, yFrame_n_5_7_2 from the
//     endpoint-reference checks); a transition that checks a RELEASE
//     COMPLETE first stores it in relcvar;
//   - its redefinition of gen2Loc: a procedure with the frame xQLocFrame
//     (q2971checks.h), declared with .Super =
//     &yPrdR_z_Q2971Types_00022G0_gen2loc and listed in the subtype's
//     .Virtuals (it registers no parameters of its own: it takes those of
//     the procedure it redefines); every query of these checks then builds
//     its Location with it.
#pragma once

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/q2971checks.h"

// ---------------------------------------------------------------------------
// The record: the kernel's record, then the two variables.

struct yVDef_z_Q2971Types_00022G_msghandler_pt {
  xPrsStruct Head;
  z_Q2971Interface_3N_genmsg outgen;
  z_Q2971Interface_3Q_release_completemsg relcvar;
};
using yQMsgHandler = yVDef_z_Q2971Types_00022G_msghandler_pt;

// No signals of its own: a subtype declares its unit with YUNIT or
// YUNIT_EXTENDS of it.
YUNIT(Prs, z_Q2971Types_00022G_msghandler_pt)
// The type's start-up signal (a child of Q2971Net_BT, after the type).
extern xSignalIdStruct ySigR_z_Q2971Types_00022G_msghandler_pt;

// The start action: outgen and relcvar get their sort defaults. No symbol
// of its own: each subtype's start transition runs it.
void yPAD_z_Q2971Types_00022G_msghandler_pt(xPrsNode VarP);

// The address of outgen in an instance of a subtype.
xQGen *yQMsgHandlerOutgen(xPrsNode VarP);

// ---------------------------------------------------------------------------
// The thirteen procedures, in the order of declaration, and their frames.
// Each check's frame begins with the layer's (gen, where the result goes);
// res is the local of those that have one.

// gen2Loc(gen) returning Location, virtual: the Location default.
using yVDef_z_Q2971Types_00022G0_gen2loc = xQLocFrame;
struct yQCheckWithRes {
  xQCheckFrame Super;
  xQResult res;
};
struct yQCheckPlain {
  xQCheckFrame Super;
};
using yVDef_z_Q2971Types_00022G1_n_5_6 = yQCheckWithRes;
using yVDef_z_Q2971Types_00022G2_n_5_6_7 = yQCheckWithRes;
using yVDef_z_Q2971Types_00022G3_n_5_6_7_1 = yQCheckPlain;
using yVDef_z_Q2971Types_00022G4_n_5_6_7_2 = yQCheckWithRes;
// n_5_7_2(conterr, gen): the action indicator, for a content error when
// conterr is true, for an unrecognised element when false.
struct yVDef_z_Q2971Types_00022G5_n_5_7_2 {
  xQCheckFrame Super;
  SDL_Boolean conterr;
};
using yVDef_z_Q2971Types_00022G6_n_5_6_8 = yQCheckWithRes;
using yVDef_z_Q2971Types_00022G7_n_5_6_8_1 = yQCheckWithRes;
using yVDef_z_Q2971Types_00022G8_n_5_6_8_2 = yQCheckWithRes;
using yVDef_z_Q2971Types_00022G9_n_5_6_4 = yQCheckPlain;
using yVDef_z_Q2971Types_00022GA_n_5_7_1 = yQCheckPlain;
using yVDef_z_Q2971Types_00022GB_checkmsg = yQCheckWithRes;
using yVDef_z_Q2971Types_00022GC_checkunknownmsg = yQCheckWithRes;

extern xPrdIdStruct yPrdR_z_Q2971Types_00022G0_gen2loc;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022G1_n_5_6;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022G2_n_5_6_7;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022G3_n_5_6_7_1;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022G4_n_5_6_7_2;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022G5_n_5_7_2;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022G6_n_5_6_8;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022G7_n_5_6_8_1;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022G8_n_5_6_8_2;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022G9_n_5_6_4;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022GA_n_5_7_1;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022GB_checkmsg;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022GC_checkunknownmsg;

// Frames for a call (XCALL) from a subtype's transition or procedure; the
// result goes to *Result.
xPrdNode yFrame_checkMsg(const xQGen &Gen, xQResult *Result);
xPrdNode yFrame_checkUnknownMsg(const xQGen &Gen, xQResult *Result);
xPrdNode yFrame_n_5_7_2(SDL_Boolean Conterr, const xQGen &Gen, xQResult *Result);
// A frame of gen2Loc, the version of the instance's type; the Location
// goes to *Result.
xPrdNode yFrame_gen2Loc(xPrsNode VarP, const xQGen &Gen, xQLocation *Result);

// ---------------------------------------------------------------------------
// Rules that the party control's checks follow unchanged: the tables are
// written once here and used by both.

// res := OK at START (the entry value of every check with res).
void yQStartRes(xQContext &C);

// The combining rule: res := First(gen) (1); res = OK (2)? res :=
// Second(gen) (3); return res (4).
template <xPrdIdStruct &First, xPrdIdStruct &Second>
inline constexpr xQStep yQCombineRows[] = {
    xQCheck<First, &yQCheckWithRes::res>(), xStepDecide<xQContext>([](xQContext &C) {
      return C.If(C.As<yQCheckWithRes>().res == z_Q2971Interface_4J0_ok, 2, 3);
    }),
    xQCheck<Second, &yQCheckWithRes::res>(),
    xStepReturn<xQContext>([](xQContext &C) { C.Return(C.As<yQCheckWithRes>().res); })};

// The frame maker of an action-indicator check: n_5_7_2(conterr, gen).
using yQIndicatorFrame = xPrdNode (*)(SDL_Boolean Conterr, const xQGen &Gen, xQResult *Result);

// The rule of a non-mandatory element's content error (the message kind is
// not looked at), with the Location of Gen2Loc and the action indicator
// of Indicator:
//   Optional_IE_Content_Error false           -> OK
//   true, IE_Instruction_Field_Significant true -> res := Indicator(true, gen)
//   true, false, Impl_Return_Status_On_Optional_Error true: copy, cause
//                                 no100 -> StatusAndOK; false -> OK
template <xPrdIdStruct &Gen2Loc, yQIndicatorFrame Indicator>
inline constexpr xQStep yQOptionalContentErrorRows[] = {
    /*  1 */ xQLoc<Gen2Loc>(),
    /*  2 */ xQAsk<xTP_Optional_IE_Content_Error>(2),
    /*  3 */ xQTake(),
    /*  4 */ xQIf<5, 4>(),
    /*  5 */ xQReturn<z_Q2971Interface_4J0_ok>(),
    /*  6 */ xQLoc<Gen2Loc>(),
    /*  7 */ xQAsk<xTP_IE_Instruction_Field_Significant>(7),
    /*  8 */ xQTake(),
    /*  9 */ xQIf<9, 11>(),
    /* 10 */
    xStepCall<xQContext>(
        xsk_VALUECALL,
        [](xQContext &C) { return Indicator(SDL_True, C.F.gen, &C.As<yQCheckWithRes>().res); }),
    /* 11 */ xStepReturn<xQContext>([](xQContext &C) { C.Return(C.As<yQCheckWithRes>().res); }),
    /* 12 */ xQLoc<Gen2Loc>(),
    /* 13 */ xQAsk<xTP_Impl_Return_Status_On_Optional_Error>(13),
    /* 14 */ xQTake(),
    /* 15 */ xQIf<15, 4>(),
    /* 16 */ xQCopy(),
    /* 17 */ xQCause<z_Q2971Interface_48S_no100>(),
    /* 18 */ xQReturn<z_Q2971Interface_4J3_statusandok>()};

// The process type and its subtree in the order of the symbol tree: the
// process type, its start-up signal, the procedures (each with its
// parameters, result and locals), the two variables.
extern const xNodeList yTree_z_Q2971Types_00022G_msghandler_pt;
