// The party control's checks as tables of the check layer. In each table
// step i is symbol i + 1 (0 is START); a comment before each table gives
// its rows: the queries asked in order, the message kinds told apart, what
// outgen or the message variable gets and the result. The combining rules
// and the non-mandatory content error are the message handler's tables,
// here over the party's own procedures.
#include "q2971/types/partycontrolchecks.h"

#include <array>
#include <utility>

#include "q2971/types/partycontrol.h"

#define yPC yPrsR_z_Q2971Types_00022I_partycontrol_pt

namespace {

using yCR = xQResult;
constexpr yCR yOK = z_Q2971Interface_4J0_ok, yIgnore = z_Q2971Interface_4J1_ignore,
              yStatusAndIgnore = z_Q2971Interface_4J2_statusandignore,
              yStatusAndOK = z_Q2971Interface_4J3_statusandok,
              yClearCall = z_Q2971Interface_4J4_clearcall,
              yCauseSplitAndOK = z_Q2971Interface_4J5_causesplitandok,
              yClearParty = z_Q2971Interface_4J8_clearparty;
enum : SDL_Integer {
  no31 = z_Q2971Interface_488_no31,
  no96 = z_Q2971Interface_48O_no96,
  no99 = z_Q2971Interface_48R_no99,
  no100 = z_Q2971Interface_48S_no100
};
enum : int16_t {
  ySetup = z_Q2971Interface_4E0_setupid,
  yAdd = z_Q2971Interface_4EB_addid,
  yAddRej = z_Q2971Interface_4EE_addrejid,
  yDrop = z_Q2971Interface_4EF_dropid,
  yDropAck = z_Q2971Interface_4EG_dropackid
};
constexpr int ySignalTypes = z_Q2971Interface_4EI_notfid + 1;

using yQ = xQContext;

// The decision on the message kind (the sigid of gen): the step for each
// kind named in the pairs (kind, step), Other for the rest.
template <int16_t Other, int16_t... KindStep>
constexpr xQStep ySigid() {
  return xQOn([](yQ &C) {
    static constexpr auto Table = [] {
      std::array<int16_t, ySignalTypes> T{};
      T.fill(Other);
      constexpr int16_t KV[] = {KindStep...};
      for (size_t I = 0; I + 1 < std::size(KV); I += 2) T[KV[I]] = KV[I + 1];
      return T;
    }();
    return C.Answer(C.F.gen.sigid, &ySrtR_z_Q2971Interface_4E_signaltypeid, Table);
  });
}
template <int16_t... To>
constexpr xQStep yOnAction() {
  return xQOn([](yQ &C) {
    static constexpr std::array<int16_t, sizeof...(To)> Table = {To...};
    return C.Answer(C.Got(), &ySrtR_z_Q2971Interface_4F_ieai_ie, Table);
  });
}
// The cause of a message variable of the party := X.
template <SDL_Integer X>
constexpr xQStep yDropackCause() {
  return xStepTask<yQ>([](yQ &C) {
    auto &M = xVarsOf<yPartyControl>(C.VarP)->dropackvar;
    M.cause = X;
    xAssigned("dropackvar!cause := ", &M.cause, &ySrtR_z_Q2971Interface_4O_cause_ie);
  });
}
template <SDL_Integer X>
constexpr xQStep yAddrejCause() {
  return xStepTask<yQ>([](yQ &C) {
    auto &M = xVarsOf<yPartyControl>(C.VarP)->addrejvar;
    M.cause = X;
    xAssigned("addrejvar!cause := ", &M.cause, &ySrtR_z_Q2971Interface_4O_cause_ie);
  });
}
template <SDL_Integer X>
constexpr xQStep yDropCause() {
  return xStepTask<yQ>([](yQ &C) {
    auto &M = xVarsOf<yPartyControl>(C.VarP)->dropvar;
    M.cause = X;
    xAssigned("dropvar!cause := ", &M.cause, &ySrtR_z_Q2971Interface_4O_cause_ie);
  });
}
// The cause of the error n_5_7_2 is consulted for: no100 for a content
// error (conterr true), no99 for an unrecognised element.
constexpr xQStep yCauseE() {
  return xStepTask<yQ>([](yQ &C) {
    C.SetOutgenCause(C.As<yVDef_z_Q2971Types_00022I0N_n_5_7_2>().conterr ? no100 : no99);
  });
}
template <bool Conterr>
constexpr xQStep yActionIndicator() {
  return xStepCall<yQ>(xsk_VALUECALL, [](yQ &C) {
    return yPartyFrame_n_5_7_2(Conterr ? SDL_True : SDL_False, C.F.gen,
                               &C.As<yQCheckWithRes>().res);
  });
}
constexpr xQStep yReturnRes() {
  return xStepReturn<yQ>([](yQ &C) { C.Return(C.As<yQCheckWithRes>().res); });
}

xQGen *yPartyOutgen(xPrsNode VarP) { return &xVarsOf<yPartyControl>(VarP)->outgen; }

#define yLOC xQLoc<yPrdR_z_Q2971Types_00022I0R_gen2loc>()
#define yASK(Text, Reply) xQAsk<xTP_##Text>(Reply)

} // namespace

#define yCHECK(Stem, Text, Frame, Start) \
  YQCHECK(Stem, Text, yPC, Frame, ySteps_##Stem, 0, Start, yPartyOutgen)

// checkMsg: res := pn_9_5(gen) (1); return res (2).
constexpr xQStep ySteps_z_Q2971Types_00022I0G_checkmsg[] = {
    xQCheck<yPrdR_z_Q2971Types_00022I0P_pn_9_5, &yQCheckWithRes::res>(), yReturnRes()};
yCHECK(z_Q2971Types_00022I0G_checkmsg, "checkMsg", yVDef_z_Q2971Types_00022I0G_checkmsg, yQStartRes)

    // pn_9_5_7: the combining rule over pn_9_5_7_1 and pn_9_5_7_2.
    constexpr auto &ySteps_z_Q2971Types_00022I0H_pn_9_5_7 = yQCombineRows<
        yPrdR_z_Q2971Types_00022I0I_pn_9_5_7_1, yPrdR_z_Q2971Types_00022I0J_pn_9_5_7_2>;
yCHECK(z_Q2971Types_00022I0H_pn_9_5_7, "pn_9_5_7", yVDef_z_Q2971Types_00022I0H_pn_9_5_7, yQStartRes)

    // pn_9_5_7_1, mandatory element missing:
    //   Mandatory_IE_Missing false                           -> OK
    //   true, DROP PARTY ACKNOWLEDGE  dropackvar cause no31  -> OK
    //   true, ADD PARTY               copy, cause no96       -> ClearParty
    //   true, ADD PARTY REJECT        addrejvar cause no31   -> OK
    //   true, DROP PARTY              copy, cause no31, cause2 no96, dropvar
    //                                 cause no31             -> CauseSplitAndOK
    //   true, any other               copy, cause no96       -> StatusAndIgnore
    constexpr xQStep ySteps_z_Q2971Types_00022I0I_pn_9_5_7_1[] = {
        /*  1 */ yLOC,
        /*  2 */ yASK(Mandatory_IE_Missing, 2),
        /*  3 */ xQTake(),
        /*  4 */ xQIf<4, 5>(),
        /*  5 */ ySigid<18, yDropAck, 6, yAdd, 8, yAddRej, 11, yDrop, 13>(),
        /*  6 */ xQReturn<yOK>(),
        /*  7 */ yDropackCause<no31>(),
        /*  8 */ xQReturn<yOK>(),
        /*  9 */ xQCopy(),
        /* 10 */ xQCause<no96>(),
        /* 11 */ xQReturn<yClearParty>(),
        /* 12 */ yAddrejCause<no31>(),
        /* 13 */ xQReturn<yOK>(),
        /* 14 */ xQCopy(),
        /* 15 */ xQCause<no31>(),
        /* 16 */ xQCause2<no96>(),
        /* 17 */ yDropCause<no31>(),
        /* 18 */ xQReturn<yCauseSplitAndOK>(),
        /* 19 */ xQCopy(),
        /* 20 */ xQCause<no96>(),
        /* 21 */ xQReturn<yStatusAndIgnore>()};
yCHECK(z_Q2971Types_00022I0I_pn_9_5_7_1, "pn_9_5_7_1", yVDef_z_Q2971Types_00022I0I_pn_9_5_7_1,
       nullptr)

    // pn_9_5_7_2, mandatory element content error:
    //   Mandatory_IE_Content_Error false                  -> OK
    //   true, IE_Instruction_Field_Significant true       -> res := n_5_7_2(true, gen)
    //   true, false, DROP PARTY ACKNOWLEDGE  dropackvar cause no31 -> OK
    //   true, false, DROP PARTY   copy, cause no31, cause2 no100, dropvar cause
    //                             no31                    -> CauseSplitAndOK
    //   true, false, ADD PARTY    copy, cause no100       -> ClearParty
    //   true, false, ADD PARTY REJECT  addrejvar cause no31 -> OK
    //   true, false, any other    copy, cause no100       -> StatusAndIgnore
    constexpr xQStep ySteps_z_Q2971Types_00022I0J_pn_9_5_7_2[] = {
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
        /* 12 */ ySigid<24, yDropAck, 12, yDrop, 14, yAdd, 19, yAddRej, 22>(),
        /* 13 */ yDropackCause<no31>(),
        /* 14 */ xQReturn<yOK>(),
        /* 15 */ xQCopy(),
        /* 16 */ xQCause<no31>(),
        /* 17 */ xQCause2<no100>(),
        /* 18 */ yDropCause<no31>(),
        /* 19 */ xQReturn<yCauseSplitAndOK>(),
        /* 20 */ xQCopy(),
        /* 21 */ xQCause<no100>(),
        /* 22 */ xQReturn<yClearParty>(),
        /* 23 */ yAddrejCause<no31>(),
        /* 24 */ xQReturn<yOK>(),
        /* 25 */ xQCopy(),
        /* 26 */ xQCause<no100>(),
        /* 27 */ xQReturn<yStatusAndIgnore>()};
yCHECK(z_Q2971Types_00022I0J_pn_9_5_7_2, "pn_9_5_7_2", yVDef_z_Q2971Types_00022I0J_pn_9_5_7_2,
       yQStartRes)

    // pn_9_5_8: the combining rule over pn_9_5_8_1 and pn_9_5_8_2.
    constexpr auto &ySteps_z_Q2971Types_00022I0K_pn_9_5_8 = yQCombineRows<
        yPrdR_z_Q2971Types_00022I0L_pn_9_5_8_1, yPrdR_z_Q2971Types_00022I0M_pn_9_5_8_2>;
yCHECK(z_Q2971Types_00022I0K_pn_9_5_8, "pn_9_5_8", yVDef_z_Q2971Types_00022I0K_pn_9_5_8, yQStartRes)

    // pn_9_5_8_1, unrecognised element:
    //   Unrecognized_IE_Present false                   -> OK
    //   true, IE_Instruction_Field_Significant true     -> res := n_5_7_2(false, gen)
    //   true, false, DROP PARTY  copy, cause2 no99      -> CauseSplitAndOK
    //   true, false, DROP PARTY ACKNOWLEDGE or ADD PARTY REJECT -> OK
    //   true, false, any other, Impl_Return_Status_On_Optional_Error true:
    //                            copy, cause no99       -> StatusAndOK; false -> OK
    constexpr xQStep ySteps_z_Q2971Types_00022I0L_pn_9_5_8_1[] = {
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
        /* 12 */ ySigid<15, yDrop, 12, yDropAck, 4, yAddRej, 4>(),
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
yCHECK(z_Q2971Types_00022I0L_pn_9_5_8_1, "pn_9_5_8_1", yVDef_z_Q2971Types_00022I0L_pn_9_5_8_1,
       yQStartRes)

    // pn_9_5_8_2: the message handler's rule of a non-mandatory element's
    // content error, with the party's gen2Loc and n_5_7_2.
    constexpr auto &ySteps_z_Q2971Types_00022I0M_pn_9_5_8_2 =
        yQOptionalContentErrorRows<yPrdR_z_Q2971Types_00022I0R_gen2loc, yPartyFrame_n_5_7_2>;
yCHECK(z_Q2971Types_00022I0M_pn_9_5_8_2, "pn_9_5_8_2", yVDef_z_Q2971Types_00022I0M_pn_9_5_8_2,
       yQStartRes)

    // n_5_7_2(conterr, gen), the action indicator, asked at once; E is no100
    // for a content error, no99 for an unrecognised element:
    //   discard_msg_and_report         copy, cause E -> StatusAndIgnore
    //   discard_msg                                  -> Ignore
    //   discard_ie_proceed_and_report  Mandatory_IE_Content_Error true: Clear;
    //                                  false: DROP PARTY ACKNOWLEDGE or ADD
    //                                  PARTY REJECT -> OK; DROP PARTY cause2
    //                                  no99 (no copy) -> CauseSplitAndOK; any
    //                                  other copy, cause E -> StatusAndOK
    //   discard_ie_and_proceed         Mandatory_IE_Content_Error true: Clear;
    //                                  false -> OK
    //   ie_clear_call                  copy, cause E -> ClearCall
    //   Clear: SETUP copy, cause no100; any other copy, cause no96 -> ClearCall
    constexpr xQStep ySteps_z_Q2971Types_00022I0N_n_5_7_2[] = {
        /*  1 */ yLOC,
        /*  2 */ yASK(IE_Action_Indicator, 2),
        /*  3 */ xQTake(),
        /*  4 */ yOnAction<4, 7, 8, 19, 24>(),
        /*  5 */ xQCopy(),
        /*  6 */ yCauseE(),
        /*  7 */ xQReturn<yStatusAndIgnore>(),
        /*  8 */ xQReturn<yIgnore>(),
        /*  9 */ yLOC,
        /* 10 */ yASK(Mandatory_IE_Content_Error, 10),
        /* 11 */ xQTake(),
        /* 12 */ xQIf<27, 12>(),
        /* 13 */ ySigid<16, yDropAck, 13, yAddRej, 13, yDrop, 14>(),
        /* 14 */ xQReturn<yOK>(),
        /* 15 */ xQCause2<no99>(),
        /* 16 */ xQReturn<yCauseSplitAndOK>(),
        /* 17 */ xQCopy(),
        /* 18 */ yCauseE(),
        /* 19 */ xQReturn<yStatusAndOK>(),
        /* 20 */ yLOC,
        /* 21 */ yASK(Mandatory_IE_Content_Error, 21),
        /* 22 */ xQTake(),
        /* 23 */ xQIf<27, 23>(),
        /* 24 */ xQReturn<yOK>(),
        /* 25 */ xQCopy(),
        /* 26 */ yCauseE(),
        /* 27 */ xQReturn<yClearCall>(),
        /* 28 */ ySigid<31, ySetup, 28>(),
        /* 29 */ xQCopy(),
        /* 30 */ xQCause<no100>(),
        /* 31 */ xQReturn<yClearCall>(),
        /* 32 */ xQCopy(),
        /* 33 */ xQCause<no96>(),
        /* 34 */ xQReturn<yClearCall>()};
yCHECK(z_Q2971Types_00022I0N_n_5_7_2, "n_5_7_2", yVDef_z_Q2971Types_00022I0N_n_5_7_2, nullptr)

    // pn_9_5: the combining rule over pn_9_5_7 and pn_9_5_8.
    constexpr auto &ySteps_z_Q2971Types_00022I0P_pn_9_5 =
        yQCombineRows<yPrdR_z_Q2971Types_00022I0H_pn_9_5_7, yPrdR_z_Q2971Types_00022I0K_pn_9_5_8>;
yCHECK(z_Q2971Types_00022I0P_pn_9_5, "pn_9_5", yVDef_z_Q2971Types_00022I0P_pn_9_5, yQStartRes)

    // ---------------------------------------------------------------------------
    // Frames for a call.

    xPrdNode yPartyCheckMsg(const xQGen &Gen, xQResult *Result) {
  return &xQFrameOf<yQCheckWithRes>(yPrdR_z_Q2971Types_00022I0G_checkmsg, Gen, Result)->Super.Head;
}
xPrdNode yPartyFrame_n_5_7_2(SDL_Boolean Conterr, const xQGen &Gen, xQResult *Result) {
  auto *F = xQFrameOf<yVDef_z_Q2971Types_00022I0N_n_5_7_2>(yPrdR_z_Q2971Types_00022I0N_n_5_7_2, Gen,
                                                           Result);
  F->conterr = Conterr;
  return &F->Super.Head;
}

// ---------------------------------------------------------------------------
// The nodes: each procedure with its parameters, result and locals.

namespace {
#define yGEN_SORT ySrtR_z_Q2971Interface_3N_genmsg
#define yRES_SORT ySrtR_z_Q2971Interface_4J_checkresulttype
#define yWITH_RES(Stem)                                                                  \
  std::array yPars_##Stem = {                                                            \
      YPARAMETER(yPrdR_##Stem, "gen", yQCheckWithRes, Super.gen, yGEN_SORT),             \
      YINOUT(yPrdR_##Stem, "ProcedureResult!", yQCheckWithRes, Super.Result, yRES_SORT), \
      YVARIABLE(yPrdR_##Stem, "res", yQCheckWithRes, res, yRES_SORT)};
yWITH_RES(z_Q2971Types_00022I0G_checkmsg);
yWITH_RES(z_Q2971Types_00022I0H_pn_9_5_7);
std::array yPars_z_Q2971Types_00022I0I_pn_9_5_7_1 = {
    YPARAMETER(yPrdR_z_Q2971Types_00022I0I_pn_9_5_7_1, "gen", yQCheckPlain, Super.gen, yGEN_SORT),
    YINOUT(yPrdR_z_Q2971Types_00022I0I_pn_9_5_7_1, "ProcedureResult!", yQCheckPlain, Super.Result,
           yRES_SORT)};
yWITH_RES(z_Q2971Types_00022I0J_pn_9_5_7_2);
yWITH_RES(z_Q2971Types_00022I0K_pn_9_5_8);
yWITH_RES(z_Q2971Types_00022I0L_pn_9_5_8_1);
yWITH_RES(z_Q2971Types_00022I0M_pn_9_5_8_2);
using yF572 = yVDef_z_Q2971Types_00022I0N_n_5_7_2;
std::array yPars_z_Q2971Types_00022I0N_n_5_7_2 = {
    YPARAMETER(yPrdR_z_Q2971Types_00022I0N_n_5_7_2, "conterr", yF572, conterr, xSrtR_SDL_Boolean),
    YPARAMETER(yPrdR_z_Q2971Types_00022I0N_n_5_7_2, "gen", yF572, Super.gen, yGEN_SORT),
    YINOUT(yPrdR_z_Q2971Types_00022I0N_n_5_7_2, "ProcedureResult!", yF572, Super.Result,
           yRES_SORT)};
yWITH_RES(z_Q2971Types_00022I0P_pn_9_5);
#undef yWITH_RES

template <size_t N>
void yPush(std::vector<xIdNode> &L, xPrdIdStruct &Prd, std::array<xVarIdStruct, N> &Vars) {
  L.push_back(&Prd.Id);
  for (auto &V : Vars) L.push_back(&V.Id);
}
} // namespace

void yPartyCheckNodes(std::vector<xIdNode> &L, xPrdIdStruct &Prd) {
#define yIF(Stem) \
  if (&Prd == &yPrdR_##Stem) return yPush(L, Prd, yPars_##Stem);
  yIF(z_Q2971Types_00022I0G_checkmsg);
  yIF(z_Q2971Types_00022I0H_pn_9_5_7);
  yIF(z_Q2971Types_00022I0I_pn_9_5_7_1);
  yIF(z_Q2971Types_00022I0J_pn_9_5_7_2);
  yIF(z_Q2971Types_00022I0K_pn_9_5_8);
  yIF(z_Q2971Types_00022I0L_pn_9_5_8_1);
  yIF(z_Q2971Types_00022I0M_pn_9_5_8_2);
  yIF(z_Q2971Types_00022I0N_n_5_7_2);
  yIF(z_Q2971Types_00022I0P_pn_9_5);
#undef yIF
}
