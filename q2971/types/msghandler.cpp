// Process type MsgHandler_PT: its descriptor, variables and start action,
// gen2Loc, and the twelve checks as tables of the check layer. In each
// table step i is symbol i + 1 (0 is START); a comment before each table
// gives the rows it is made of: the queries asked in order, the message
// kinds told apart, what outgen or relcvar gets and the result.
#include "q2971/types/msghandler.h"

#include <array>
#include <vector>

#include "q2971/types/q2971types.h"

#define yNET yBloR_z_Q2971Types_0002_q2971net_bt
#define yMH yPrsR_z_Q2971Types_00022G_msghandler_pt

// ---------------------------------------------------------------------------
// The process type.

YPROCESS(z_Q2971Types_00022G_msghandler_pt, "MsgHandler_PT", yNET, yQMsgHandler, nullptr, nullptr,
         {.IsType = true})
YSTARTUP(z_Q2971Types_00022G_msghandler_pt, "-", yNET, xSignalRecord<>)

void yPAD_z_Q2971Types_00022G_msghandler_pt(xPrsNode VarP) {
  auto *V = xVarsOf<yQMsgHandler>(VarP);
  yDef_z_Q2971Interface_3N_genmsg(&V->outgen);
  yDef_z_Q2971Interface_3Q_release_completemsg(&V->relcvar);
}

xQGen *yQMsgHandlerOutgen(xPrsNode VarP) { return &xVarsOf<yQMsgHandler>(VarP)->outgen; }

void yQStartRes(xQContext &C) { C.As<yQCheckWithRes>().res = z_Q2971Interface_4J0_ok; }

// ---------------------------------------------------------------------------
// gen2Loc: loc := the Location default (1), return loc (2). The body does
// not read gen.

#define yV yPrdVarP
static YPRD_FUNCTION(z_Q2971Types_00022G0_gen2loc) {
  YPRD_BEGIN(yVDef_z_Q2971Types_00022G0_gen2loc)
  XSYMBOL(1, TASK)
  yDef_z_Q2971Interface_4H_location(&yV->loc);
  xAssigned("loc := ", &yV->loc, &ySrtR_z_Q2971Interface_4H_location);
  XSYMBOL(2, RETURN)
  *yV->Result = yV->loc;
  XRETURN;
  YPRD_END
}
#undef yV
YPROCEDURE(z_Q2971Types_00022G0_gen2loc, "gen2Loc", yMH, yVDef_z_Q2971Types_00022G0_gen2loc,
           z_Q2971Types_00022G0_gen2loc, {})

xPrdNode yFrame_gen2Loc(xPrsNode VarP, const xQGen &Gen, xQLocation *Result) {
  auto *F = xGetVirtualPrdOf<xQLocFrame>(VarP, &yPrdR_z_Q2971Types_00022G0_gen2loc);
  F->gen = Gen;
  F->Result = Result;
  return &F->Head;
}

// ---------------------------------------------------------------------------
// The steps the tables share besides the layer's.

namespace {

using yCR = xQResult;
constexpr yCR yOK = z_Q2971Interface_4J0_ok, yIgnore = z_Q2971Interface_4J1_ignore,
              yStatusAndIgnore = z_Q2971Interface_4J2_statusandignore,
              yStatusAndOK = z_Q2971Interface_4J3_statusandok,
              yClearCall = z_Q2971Interface_4J4_clearcall,
              yCauseSplitAndOK = z_Q2971Interface_4J5_causesplitandok;
enum : SDL_Integer {
  no31 = z_Q2971Interface_488_no31,
  no96 = z_Q2971Interface_48O_no96,
  no97 = z_Q2971Interface_48P_no97,
  no99 = z_Q2971Interface_48R_no99,
  no100 = z_Q2971Interface_48S_no100,
  no101 = z_Q2971Interface_48T_no101
};
constexpr int ySignalTypes = z_Q2971Interface_4EI_notfid + 1;

using yQ = xQContext;
using yWithRes = yQCheckWithRes;

// The decision on the message kind (the sigid of gen): the step for a
// SETUP, a RELEASE, a RELEASE COMPLETE and any other kind. A value outside
// the sort is the decision error.
template <int16_t Setup, int16_t Rel, int16_t Relc, int16_t Other>
constexpr xQStep ySigid() {
  return xQOn([](yQ &C) {
    static constexpr auto Table = [] {
      std::array<int16_t, ySignalTypes> T{};
      T.fill(Other);
      T[z_Q2971Interface_4E0_setupid] = Setup;
      T[z_Q2971Interface_4E5_relid] = Rel;
      T[z_Q2971Interface_4E6_relcid] = Relc;
      return T;
    }();
    return C.Answer(C.F.gen.sigid, &ySrtR_z_Q2971Interface_4E_signaltypeid, Table);
  });
}
// The decision on a literal answer of Sort, by the literal's position.
template <xSortIdStruct &Sort, int16_t... To>
constexpr xQStep yOnAnswer() {
  return xQOn([](yQ &C) {
    static constexpr std::array<int16_t, sizeof...(To)> Table = {To...};
    return C.Answer(C.Got(), &Sort, Table);
  });
}
// relcvar!cause := X.
template <SDL_Integer X>
constexpr xQStep yRelcCause() {
  return xStepTask<yQ>([](yQ &C) {
    auto &Relc = xVarsOf<yQMsgHandler>(C.VarP)->relcvar;
    Relc.cause = X;
    xAssigned("relcvar!cause := ", &Relc.cause, &ySrtR_z_Q2971Interface_4O_cause_ie);
  });
}
// The cause of the error n_5_7_2 is consulted for: no100 for a content
// error (conterr true), no99 for an unrecognised element.
SDL_Integer yErrorCause(const yQ &C) {
  return C.As<yVDef_z_Q2971Types_00022G5_n_5_7_2>().conterr ? no100 : no99;
}
constexpr xQStep yCauseE() {
  return xStepTask<yQ>([](yQ &C) { C.SetOutgenCause(yErrorCause(C)); });
}
constexpr xQStep yCause2E() {
  return xStepTask<yQ>([](yQ &C) { C.SetOutgenCause2(yErrorCause(C)); });
}
// res := Prd(gen), a check of the same family; RETURN res; the decision
// res = OK.
template <xPrdIdStruct &Prd>
constexpr xQStep yRes(int16_t Next = xStepNext) {
  return xQCheck<Prd, &yWithRes::res>(Next);
}
constexpr xQStep yReturnRes() {
  return xStepReturn<yQ>([](yQ &C) { C.Return(C.As<yWithRes>().res); });
}
template <int16_t WhenOK, int16_t Otherwise>
constexpr xQStep yResIsOK() {
  return xStepDecide<yQ>(
      [](yQ &C) { return C.If(C.As<yWithRes>().res == yOK, WhenOK, Otherwise); });
}
// res := n_5_7_2(Conterr, gen).
template <bool Conterr>
constexpr xQStep yActionIndicator() {
  return xStepCall<yQ>(xsk_VALUECALL, [](yQ &C) {
    return yFrame_n_5_7_2(Conterr ? SDL_True : SDL_False, C.F.gen, &C.As<yWithRes>().res);
  });
}

#define yLOC xQLoc<yPrdR_z_Q2971Types_00022G0_gen2loc>()
#define yASK(Text, Reply) xQAsk<xTP_##Text>(Reply)

} // namespace

// ---------------------------------------------------------------------------
// The checks, in the order of declaration.

#define yCHECK(Stem, Text, Frame, First, Start) \
  YQCHECK(Stem, Text, yMH, Frame, ySteps_##Stem, First, Start, yQMsgHandlerOutgen)

// n_5_6: res := n_5_6_7(gen) (1); res = OK (2)? res := n_5_6_8(gen) (3);
// return res (4).
constexpr auto &ySteps_z_Q2971Types_00022G1_n_5_6 =
    yQCombineRows<yPrdR_z_Q2971Types_00022G2_n_5_6_7, yPrdR_z_Q2971Types_00022G6_n_5_6_8>;
yCHECK(z_Q2971Types_00022G1_n_5_6, "n_5_6", yVDef_z_Q2971Types_00022G1_n_5_6, 0, yQStartRes)

    // n_5_6_7: the same over n_5_6_7_1 and n_5_6_7_2.
    constexpr auto &ySteps_z_Q2971Types_00022G2_n_5_6_7 =
        yQCombineRows<yPrdR_z_Q2971Types_00022G3_n_5_6_7_1, yPrdR_z_Q2971Types_00022G4_n_5_6_7_2>;
yCHECK(z_Q2971Types_00022G2_n_5_6_7, "n_5_6_7", yVDef_z_Q2971Types_00022G2_n_5_6_7, 0, yQStartRes)

    // n_5_6_7_1, mandatory element missing:
    //   Mandatory_IE_Missing false                -> OK
    //   true, RELEASE COMPLETE  relcvar cause no31 -> OK
    //   true, SETUP             copy, cause no96   -> ClearCall
    //   true, RELEASE           copy, cause no31, cause2 no96 -> CauseSplitAndOK
    //   true, any other         copy, cause no96   -> StatusAndIgnore
    constexpr xQStep ySteps_z_Q2971Types_00022G3_n_5_6_7_1[] = {
        /*  1 */ yLOC,
        /*  2 */ yASK(Mandatory_IE_Missing, 2),
        /*  3 */ xQTake(),
        /*  4 */ xQIf<4, 5>(),
        /*  5 */ ySigid<8, 11, 6, 15>(),
        /*  6 */ xQReturn<yOK>(),
        /*  7 */ yRelcCause<no31>(),
        /*  8 */ xQReturn<yOK>(),
        /*  9 */ xQCopy(),
        /* 10 */ xQCause<no96>(),
        /* 11 */ xQReturn<yClearCall>(),
        /* 12 */ xQCopy(),
        /* 13 */ xQCause<no31>(),
        /* 14 */ xQCause2<no96>(),
        /* 15 */ xQReturn<yCauseSplitAndOK>(),
        /* 16 */ xQCopy(),
        /* 17 */ xQCause<no96>(),
        /* 18 */ xQReturn<yStatusAndIgnore>()};
yCHECK(z_Q2971Types_00022G3_n_5_6_7_1, "n_5_6_7_1", yVDef_z_Q2971Types_00022G3_n_5_6_7_1, 0,
       nullptr)

    // n_5_6_7_2, mandatory element content error:
    //   Mandatory_IE_Content_Error false           -> OK
    //   true, IE_Instruction_Field_Significant true -> res := n_5_7_2(true, gen)
    //   true, false, RELEASE COMPLETE  relcvar cause no31 -> OK
    //   true, false, RELEASE    copy, cause no31, cause2 no100 -> CauseSplitAndOK
    //   true, false, SETUP      copy, cause no100  -> ClearCall
    //   true, false, any other  copy, cause no100  -> StatusAndIgnore
    constexpr xQStep ySteps_z_Q2971Types_00022G4_n_5_6_7_2[] = {
        /*  1 */ yLOC,
        /*  2 */ yASK(Mandatory_IE_Content_Error, 2),
        /*  3 */ xQTake(),
        /*  4 */ xQIf<5, 4>(),
        /*  5 */ xQReturn<yOK>(),
        /*  6 */ yLOC,
        /*  7 */ yASK(IE_Instruction_Field_Significant, 7),
        /*  8 */ xQTake(),
        /*  9 */ xQIf<9, 11>(),
        /* 10 */ yActionIndicator<true>(),
        /* 11 */ yReturnRes(),
        /* 12 */ ySigid<18, 14, 12, 21>(),
        /* 13 */ yRelcCause<no31>(),
        /* 14 */ xQReturn<yOK>(),
        /* 15 */ xQCopy(),
        /* 16 */ xQCause<no31>(),
        /* 17 */ xQCause2<no100>(),
        /* 18 */ xQReturn<yCauseSplitAndOK>(),
        /* 19 */ xQCopy(),
        /* 20 */ xQCause<no100>(),
        /* 21 */ xQReturn<yClearCall>(),
        /* 22 */ xQCopy(),
        /* 23 */ xQCause<no100>(),
        /* 24 */ xQReturn<yStatusAndIgnore>()};
yCHECK(z_Q2971Types_00022G4_n_5_6_7_2, "n_5_6_7_2", yVDef_z_Q2971Types_00022G4_n_5_6_7_2, 0,
       yQStartRes)

    // n_5_7_2(conterr, gen), the action indicator; E is no100 for a content
    // error, no99 for an unrecognised element. Before any query:
    //   RELEASE COMPLETE  relcvar cause no31        -> OK
    //   RELEASE           copy, cause no31, cause2 E -> CauseSplitAndOK
    // then IE_Action_Indicator:
    //   discard_msg_and_report         copy, cause E -> StatusAndIgnore
    //   discard_msg                                  -> Ignore
    //   ie_clear_call                  copy, cause E -> ClearCall
    //   discard_ie_and_proceed         Mandatory_IE_Content_Error true:
    //                                  SETUP copy, cause no100, other copy,
    //                                  cause no96 -> ClearCall; false -> OK
    //   discard_ie_proceed_and_report  the same when true; false: copy,
    //                                  cause E -> StatusAndOK
    constexpr xQStep ySteps_z_Q2971Types_00022G5_n_5_7_2[] = {
        /*  1 */ ySigid<7, 3, 1, 7>(),
        /*  2 */ yRelcCause<no31>(),
        /*  3 */ xQReturn<yOK>(),
        /*  4 */ xQCopy(),
        /*  5 */ xQCause<no31>(),
        /*  6 */ yCause2E(),
        /*  7 */ xQReturn<yCauseSplitAndOK>(),
        /*  8 */ yLOC,
        /*  9 */ yASK(IE_Action_Indicator, 9),
        /* 10 */ xQTake(),
        /* 11 */ yOnAnswer<ySrtR_z_Q2971Interface_4F_ieai_ie, 11, 14, 24, 15, 21>(),
        /* 12 */ xQCopy(),
        /* 13 */ yCauseE(),
        /* 14 */ xQReturn<yStatusAndIgnore>(),
        /* 15 */ xQReturn<yIgnore>(),
        /* 16 */ yLOC,
        /* 17 */ yASK(Mandatory_IE_Content_Error, 17),
        /* 18 */ xQTake(),
        /* 19 */ xQIf<19, 20>(),
        /* 20 */ ySigid<32, 35, 35, 35>(),
        /* 21 */ xQReturn<yOK>(),
        /* 22 */ xQCopy(),
        /* 23 */ yCauseE(),
        /* 24 */ xQReturn<yClearCall>(),
        /* 25 */ yLOC,
        /* 26 */ yASK(Mandatory_IE_Content_Error, 26),
        /* 27 */ xQTake(),
        /* 28 */ xQIf<28, 29>(),
        /* 29 */ ySigid<32, 35, 35, 35>(),
        /* 30 */ xQCopy(),
        /* 31 */ yCauseE(),
        /* 32 */ xQReturn<yStatusAndOK>(),
        /* 33 */ xQCopy(),
        /* 34 */ xQCause<no100>(),
        /* 35 */ xQReturn<yClearCall>(),
        /* 36 */ xQCopy(),
        /* 37 */ xQCause<no96>(),
        /* 38 */ xQReturn<yClearCall>()};
yCHECK(z_Q2971Types_00022G5_n_5_7_2, "n_5_7_2", yVDef_z_Q2971Types_00022G5_n_5_7_2, 0, nullptr)

    // n_5_6_8: res := n_5_6_8_1(gen); res = OK? res := n_5_6_8_2(gen); return
    // res.
    constexpr auto &ySteps_z_Q2971Types_00022G6_n_5_6_8 =
        yQCombineRows<yPrdR_z_Q2971Types_00022G7_n_5_6_8_1, yPrdR_z_Q2971Types_00022G8_n_5_6_8_2>;
yCHECK(z_Q2971Types_00022G6_n_5_6_8, "n_5_6_8", yVDef_z_Q2971Types_00022G6_n_5_6_8, 0, yQStartRes)

    // n_5_6_8_1, unrecognised element:
    //   Unrecognized_IE_Present false             -> OK
    //   true, IE_Instruction_Field_Significant true -> res := n_5_7_2(false, gen)
    //   true, false, RELEASE    copy, cause2 no99  -> CauseSplitAndOK
    //   true, false, RELEASE COMPLETE              -> OK
    //   true, false, any other, Impl_Return_Status_On_Optional_Error true:
    //                           copy, cause no99   -> StatusAndOK; false -> OK
    constexpr xQStep ySteps_z_Q2971Types_00022G7_n_5_6_8_1[] = {
        /*  1 */ yLOC,
        /*  2 */ yASK(Unrecognized_IE_Present, 2),
        /*  3 */ xQTake(),
        /*  4 */ xQIf<5, 4>(),
        /*  5 */ xQReturn<yOK>(),
        /*  6 */ yLOC,
        /*  7 */ yASK(IE_Instruction_Field_Significant, 7),
        /*  8 */ xQTake(),
        /*  9 */ xQIf<9, 11>(),
        /* 10 */ yActionIndicator<false>(),
        /* 11 */ yReturnRes(),
        /* 12 */ ySigid<15, 12, 4, 15>(),
        /* 13 */ xQCopy(),
        /* 14 */ xQCause2<no99>(),
        /* 15 */ xQReturn<yCauseSplitAndOK>(),
        /* 16 */ yLOC,
        /* 17 */ yASK(Impl_Return_Status_On_Optional_Error, 17),
        /* 18 */ xQTake(),
        /* 19 */ xQIf<19, 4>(),
        /* 20 */ xQCopy(),
        /* 21 */ xQCause<no99>(),
        /* 22 */ xQReturn<yStatusAndOK>()};
yCHECK(z_Q2971Types_00022G7_n_5_6_8_1, "n_5_6_8_1", yVDef_z_Q2971Types_00022G7_n_5_6_8_1, 0,
       yQStartRes)

    // n_5_6_8_2, non-mandatory element content error (the message kind is not
    // looked at):
    //   Optional_IE_Content_Error false           -> OK
    //   true, IE_Instruction_Field_Significant true -> res := n_5_7_2(true, gen)
    //   true, false, Impl_Return_Status_On_Optional_Error true: copy, cause
    //                                 no100 -> StatusAndOK; false -> OK
    constexpr auto &ySteps_z_Q2971Types_00022G8_n_5_6_8_2 =
        yQOptionalContentErrorRows<yPrdR_z_Q2971Types_00022G0_gen2loc, yFrame_n_5_7_2>;
yCHECK(z_Q2971Types_00022G8_n_5_6_8_2, "n_5_6_8_2", yVDef_z_Q2971Types_00022G8_n_5_6_8_2, 0,
       yQStartRes)

    // n_5_6_4, unknown message type, action indicator not significant:
    //   Cause_97_Instead_Of_101 true   copy, cause no97  -> StatusAndIgnore
    //   false                          copy, cause no101 -> StatusAndIgnore
    constexpr xQStep ySteps_z_Q2971Types_00022G9_n_5_6_4[] = {
        /*  1 */ yLOC,
        /*  2 */ yASK(Cause_97_Instead_Of_101, 2),
        /*  3 */ xQTake(),
        /*  4 */ xQIf<4, 7>(),
        /*  5 */ xQCopy(),
        /*  6 */ xQCause<no97>(),
        /*  7 */ xQReturn<yStatusAndIgnore>(),
        /*  8 */ xQCopy(),
        /*  9 */ xQCause<no101>(),
        /* 10 */ xQReturn<yStatusAndIgnore>()};
yCHECK(z_Q2971Types_00022G9_n_5_6_4, "n_5_6_4", yVDef_z_Q2971Types_00022G9_n_5_6_4, 0, nullptr)

    // n_5_7_1, message action indicator (Cause_97_Instead_Of_101 asked only
    // for the two answers that report):
    //   msg_discard                                          -> Ignore
    //   msg_clear_call          true: copy, cause no97; false: copy, cause
    //                           no101                        -> ClearCall
    //   msg_discard_and_report  the same causes              -> StatusAndIgnore
    constexpr xQStep ySteps_z_Q2971Types_00022GA_n_5_7_1[] = {
        /*  1 */ yLOC,
        /*  2 */ yASK(MSG_Action_Indicator, 2),
        /*  3 */ xQTake(),
        /*  4 */ yOnAnswer<ySrtR_z_Q2971Interface_4G_msgai_ie, 15, 4, 5>(),
        /*  5 */ xQReturn<yIgnore>(),
        /*  6 */ yLOC,
        /*  7 */ yASK(Cause_97_Instead_Of_101, 7),
        /*  8 */ xQTake(),
        /*  9 */ xQIf<9, 12>(),
        /* 10 */ xQCopy(),
        /* 11 */ xQCause<no97>(),
        /* 12 */ xQReturn<yClearCall>(),
        /* 13 */ xQCopy(),
        /* 14 */ xQCause<no101>(),
        /* 15 */ xQReturn<yClearCall>(),
        /* 16 */ yLOC,
        /* 17 */ yASK(Cause_97_Instead_Of_101, 17),
        /* 18 */ xQTake(),
        /* 19 */ xQIf<19, 22>(),
        /* 20 */ xQCopy(),
        /* 21 */ xQCause<no97>(),
        /* 22 */ xQReturn<yStatusAndIgnore>(),
        /* 23 */ xQCopy(),
        /* 24 */ xQCause<no101>(),
        /* 25 */ xQReturn<yStatusAndIgnore>()};
yCHECK(z_Q2971Types_00022GA_n_5_7_1, "n_5_7_1", yVDef_z_Q2971Types_00022GA_n_5_7_1, 0, nullptr)

    // checkMsg: res := n_5_6(gen) (1); return res (2).
    constexpr xQStep ySteps_z_Q2971Types_00022GB_checkmsg[] = {
        yRes<yPrdR_z_Q2971Types_00022G1_n_5_6>(), yReturnRes()};
yCHECK(z_Q2971Types_00022GB_checkmsg, "checkMsg", yVDef_z_Q2971Types_00022GB_checkmsg, 0,
       yQStartRes)

    // checkUnknownMsg: MSG_Instruction_Field_Significant (1 to 4)? res :=
    // n_5_7_1(gen) (5), else res := n_5_6_4(gen) (6); return res (7).
    constexpr xQStep ySteps_z_Q2971Types_00022GC_checkunknownmsg[] = {
        /* 1 */ yLOC,
        /* 2 */ yASK(MSG_Instruction_Field_Significant, 2),
        /* 3 */ xQTake(),
        /* 4 */ xQIf<4, 5>(),
        /* 5 */ yRes<yPrdR_z_Q2971Types_00022GA_n_5_7_1>(6),
        /* 6 */ yRes<yPrdR_z_Q2971Types_00022G9_n_5_6_4>(6),
        /* 7 */ yReturnRes()};
yCHECK(z_Q2971Types_00022GC_checkunknownmsg, "checkUnknownMsg",
       yVDef_z_Q2971Types_00022GC_checkunknownmsg, 0, yQStartRes)

    // ---------------------------------------------------------------------------
    // Frames for a call.

    xPrdNode yFrame_checkMsg(const xQGen &Gen, xQResult *Result) {
  return &xQFrameOf<yVDef_z_Q2971Types_00022GB_checkmsg>(yPrdR_z_Q2971Types_00022GB_checkmsg, Gen,
                                                         Result)
              ->Super.Head;
}
xPrdNode yFrame_checkUnknownMsg(const xQGen &Gen, xQResult *Result) {
  return &xQFrameOf<yVDef_z_Q2971Types_00022GC_checkunknownmsg>(
              yPrdR_z_Q2971Types_00022GC_checkunknownmsg, Gen, Result)
              ->Super.Head;
}
xPrdNode yFrame_n_5_7_2(SDL_Boolean Conterr, const xQGen &Gen, xQResult *Result) {
  auto *F = xQFrameOf<yVDef_z_Q2971Types_00022G5_n_5_7_2>(yPrdR_z_Q2971Types_00022G5_n_5_7_2, Gen,
                                                          Result);
  F->conterr = Conterr;
  return &F->Super.Head;
}

// ---------------------------------------------------------------------------
// The nodes: the process type and its start-up signal, each procedure with
// its parameters, result and locals, the two variables.

namespace {
#define yGEN_SORT ySrtR_z_Q2971Interface_3N_genmsg
#define yRES_SORT ySrtR_z_Q2971Interface_4J_checkresulttype
std::array yVars_MsgHandler = {YVARIABLE(yMH, "outgen", yQMsgHandler, outgen, yGEN_SORT),
                               YVARIABLE(yMH, "relcvar", yQMsgHandler, relcvar,
                                         ySrtR_z_Q2971Interface_3Q_release_completemsg)};
std::array yPars_gen2Loc = {
    YPARAMETER(yPrdR_z_Q2971Types_00022G0_gen2loc, "gen", xQLocFrame, gen, yGEN_SORT),
    YINOUT(yPrdR_z_Q2971Types_00022G0_gen2loc, "ProcedureResult!", xQLocFrame, Result,
           ySrtR_z_Q2971Interface_4H_location),
    YVARIABLE(yPrdR_z_Q2971Types_00022G0_gen2loc, "loc", xQLocFrame, loc,
              ySrtR_z_Q2971Interface_4H_location)};
// gen, the result and res of a check with res; gen and the result of one
// without.
#define yWITH_RES(Stem)                                                            \
  std::array yPars_##Stem = {                                                      \
      YPARAMETER(yPrdR_##Stem, "gen", yWithRes, Super.gen, yGEN_SORT),             \
      YINOUT(yPrdR_##Stem, "ProcedureResult!", yWithRes, Super.Result, yRES_SORT), \
      YVARIABLE(yPrdR_##Stem, "res", yWithRes, res, yRES_SORT)};
#define yPLAIN(Stem)                                                       \
  std::array yPars_##Stem = {                                              \
      YPARAMETER(yPrdR_##Stem, "gen", yQCheckPlain, Super.gen, yGEN_SORT), \
      YINOUT(yPrdR_##Stem, "ProcedureResult!", yQCheckPlain, Super.Result, yRES_SORT)};
yWITH_RES(z_Q2971Types_00022G1_n_5_6) yWITH_RES(z_Q2971Types_00022G2_n_5_6_7)
    yPLAIN(z_Q2971Types_00022G3_n_5_6_7_1)
        yWITH_RES(z_Q2971Types_00022G4_n_5_6_7_2) using yF572 = yVDef_z_Q2971Types_00022G5_n_5_7_2;
std::array yPars_z_Q2971Types_00022G5_n_5_7_2 = {
    YPARAMETER(yPrdR_z_Q2971Types_00022G5_n_5_7_2, "conterr", yF572, conterr, xSrtR_SDL_Boolean),
    YPARAMETER(yPrdR_z_Q2971Types_00022G5_n_5_7_2, "gen", yF572, Super.gen, yGEN_SORT),
    YINOUT(yPrdR_z_Q2971Types_00022G5_n_5_7_2, "ProcedureResult!", yF572, Super.Result, yRES_SORT)};
yWITH_RES(z_Q2971Types_00022G6_n_5_6_8) yWITH_RES(z_Q2971Types_00022G7_n_5_6_8_1)
    yWITH_RES(z_Q2971Types_00022G8_n_5_6_8_2) yPLAIN(z_Q2971Types_00022G9_n_5_6_4)
        yPLAIN(z_Q2971Types_00022GA_n_5_7_1) yWITH_RES(z_Q2971Types_00022GB_checkmsg)
            yWITH_RES(z_Q2971Types_00022GC_checkunknownmsg)

                template <size_t N>
                void yPush(std::vector<xIdNode> &L, std::array<xVarIdStruct, N> &Vars) {
  for (auto &V : Vars) L.push_back(&V.Id);
}

std::vector<xIdNode> yMsgHandlerNodes() {
  std::vector<xIdNode> L = {&yMH.Id, &ySigR_z_Q2971Types_00022G_msghandler_pt.Id};
#define yPROC(Stem)              \
  L.push_back(&yPrdR_##Stem.Id); \
  yPush(L, yPars_##Stem);
  L.push_back(&yPrdR_z_Q2971Types_00022G0_gen2loc.Id);
  yPush(L, yPars_gen2Loc);
  yPROC(z_Q2971Types_00022G1_n_5_6) yPROC(z_Q2971Types_00022G2_n_5_6_7)
      yPROC(z_Q2971Types_00022G3_n_5_6_7_1) yPROC(z_Q2971Types_00022G4_n_5_6_7_2)
          yPROC(z_Q2971Types_00022G5_n_5_7_2) yPROC(z_Q2971Types_00022G6_n_5_6_8)
              yPROC(z_Q2971Types_00022G7_n_5_6_8_1) yPROC(z_Q2971Types_00022G8_n_5_6_8_2)
                  yPROC(z_Q2971Types_00022G9_n_5_6_4) yPROC(z_Q2971Types_00022GA_n_5_7_1)
                      yPROC(z_Q2971Types_00022GB_checkmsg)
                          yPROC(z_Q2971Types_00022GC_checkunknownmsg)
#undef yPROC
                              yPush(L, yVars_MsgHandler);
  return L;
}
} // namespace

const xNodeList yTree_z_Q2971Types_00022G_msghandler_pt = [] {
  static const std::vector<xIdNode> Nodes = yMsgHandlerNodes();
  return xNodeList{Nodes.data(), Nodes.size()};
}();
