// The endpoint-reference checks of CallControl_PT as tables of the check
// layer, and the two small procedures they call.
#include "q2971/types/callcontrolchecks.h"

#include <array>
#include <vector>

#include "q2971/types/callcontrol.h"

// Judges the endpoint reference of a received message by running small step programs: an entry of
// a step table works on the frame of the running check and then falls through, jumps or returns.
// checkER hands over to pn_9_5_3_2, which asks its two questions first, keeps the answers in flags
// and then branches on the message kind, calling the helper procedures where that kind needs them.
// checkPC stands apart and looks the reference up among the call's parties. Results travel through
// pointers into the caller's storage, while er, res, firstMsgNoER and outgen belong to the process
// and outlive a check.
#define yCC yPrsR_z_Q2971Types_00022K_callcontrol_pt

namespace {
constexpr xQResult yOK = z_Q2971Interface_4J0_ok, yIgnore = z_Q2971Interface_4J1_ignore,
                   yStatusAndIgnore = z_Q2971Interface_4J2_statusandignore,
                   yStatusAndOK = z_Q2971Interface_4J3_statusandok,
                   yClearCall = z_Q2971Interface_4J4_clearcall, yNoER = z_Q2971Interface_4J6_noer,
                   yStatusAndNoER = z_Q2971Interface_4J7_statusandnoer,
                   yClearParty = z_Q2971Interface_4J8_clearparty;
// With SDL_Integer as its base type the enum gives constants that can be template arguments, as in
// yLocalCause<no96>, and that still convert to SDL_Integer without a cast.
enum : SDL_Integer {
  no89 = z_Q2971Interface_48M_no89,
  no96 = z_Q2971Interface_48O_no96,
  no100 = z_Q2971Interface_48S_no100
};
xSortIdNode const yResSort = &ySrtR_z_Q2971Interface_4J_checkresulttype;
xSortIdNode const yBoolSort = &xSrtR_SDL_Boolean;
xSortIdNode const yKindSort = &ySrtR_z_Q2971Interface_4E_signaltypeid;

using yQ = xQContext;
using yPnFrame = yVDef_z_Q2971Types_00022K17_pn_9_5_3_2;
using yPn1Frame = yVDef_z_Q2971Types_00022K18_pn_9_5_3_2_1;
using yERFrame = yVDef_z_Q2971Types_00022K19_checker;
using yFirstFrame = yVDef_z_Q2971Types_00022K0Y_firsttimeermissing;
using yConvFrame = yVDef_z_Q2971Types_00022K15_convertresulttoerresult;

bool yIsNull(const SDL_PId &P) { return xEq_SDL_PId_NULL(&P) != SDL_False; }

// A decision on the message kind: the step of each listed kind; a kind
// that the table does not list (xStopped) is the decision error.
template <size_t N>
int yOnKind(yQ &C, const std::array<int16_t, N> &Table) {
  const SDL_Integer K = xDecisionOf(C.F.gen.sigid, yKindSort);
  // The range tests must come before Table[K], or a kind below 0 or from N upwards would read
  // outside the array. Such a kind and a slot holding xStopped end in the same decision error, and
  // the check takes no further step.
  if (K < 0 || K >= static_cast<SDL_Integer>(N) || Table[K] == xStopped) {
    xDecisionError(K, yKindSort);
    return xStopped;
  }
  return Table[K];
}
// One slot for each number from 0 to notfid, so notfid has to stay the highest kind that a table
// sets. The tables are constexpr: setting a higher kind would index past the array and fail to
// compile.
constexpr int yKinds = z_Q2971Interface_4EI_notfid + 1;

// --- pn_9_5_3_2 --------------------------------------------------------------

void yTakeBool(SDL_Boolean *B, const yQ &C, const char *Text) {
  *B = C.Got() != 0 ? SDL_True : SDL_False;
  xAssigned(Text, B, yBoolSort);
}
// Has to follow the xQTake of its own question. Moving the answer from Got() to ermissing frees
// Got() for the next question, and the later rows branch on the local alone.
constexpr xQStep ySetMissing() {
  return xStepTask<yQ>([](yQ &C) { yTakeBool(&C.As<yPnFrame>().ermissing, C, "ermissing := "); });
}
constexpr xQStep ySetInvalid() {
  return xStepTask<yQ>([](yQ &C) { yTakeBool(&C.As<yPnFrame>().erinvalid, C, "erinvalid := "); });
}
// WhenTrue and WhenFalse are table indexes counted from 0, while the numbers in the margin of the
// tables count from 1. In yIfLocal<&yPnFrame::ermissing, 5, 6> the target 5 is therefore the row
// marked 6, and 6 is the row marked 7.
template <SDL_Boolean yPnFrame::*Var, int16_t WhenTrue, int16_t WhenFalse>
constexpr xQStep yIfLocal() {
  return xStepDecide<yQ>(
      [](yQ &C) { return C.If(C.As<yPnFrame>().*Var != SDL_False, WhenTrue, WhenFalse); });
}
template <int16_t WhenTrue, int16_t WhenFalse>
constexpr xQStep yIfEither() {
  return xStepDecide<yQ>([](yQ &C) {
    const yPnFrame &F = C.As<yPnFrame>();
    return C.If(F.ermissing != SDL_False || F.erinvalid != SDL_False, WhenTrue, WhenFalse);
  });
}
// Changes only the local cause; outgen keeps its value until yCauseOfLocal runs. When both flags
// are true, rows 6 and 12 both run and the later assignment wins, so no100 is sent and not no96.
template <SDL_Integer X>
constexpr xQStep yLocalCause() {
  return xStepTask<yQ>([](yQ &C) {
    yPnFrame &F = C.As<yPnFrame>();
    F.cause = X;
    xAssigned("cause := ", &F.cause, &ySrtR_z_Q2971Interface_4O_cause_ie);
  });
}
// Stands behind xQCopy on each path that uses it, because the cause has to be put into the message
// already copied to outgen.
constexpr xQStep yCauseOfLocal() {
  return xStepTask<yQ>([](yQ &C) { C.SetOutgenCause(C.As<yPnFrame>().cause); });
}
template <int16_t Setup, int16_t Notf, int16_t Pac, int16_t Add, int16_t Drops, int16_t Stat>
constexpr xQStep yKind() {
  return xQOn([](yQ &C) {
    static constexpr auto Table = [] {
      std::array<int16_t, yKinds> T{};
      // The fill is needed because T{} alone holds zeros, and 0 is a valid target: a kind not set
      // below would jump back to the first row instead of ending in a decision error.
      T.fill(xStopped);
      T[z_Q2971Interface_4E0_setupid] = Setup;
      T[z_Q2971Interface_4EI_notfid] = Notf;
      T[z_Q2971Interface_4E1_procid] = T[z_Q2971Interface_4E2_alertid] =
          T[z_Q2971Interface_4E3_conid] = Pac;
      T[z_Q2971Interface_4EB_addid] = T[z_Q2971Interface_4EC_palertid] =
          T[z_Q2971Interface_4ED_addackid] = Add;
      T[z_Q2971Interface_4EE_addrejid] = T[z_Q2971Interface_4EF_dropid] =
          T[z_Q2971Interface_4EG_dropackid] = Drops;
      T[z_Q2971Interface_4E8_statusenqid] = T[z_Q2971Interface_4E7_statusid] = Stat;
      return T;
    }();
    return yOnKind(C, Table);
  });
}
// res := n_5_7_2(true, gen); res := convertResultToERResult(res).
constexpr xQStep yActionIndicator() {
  return xStepCall<yQ>(xsk_VALUECALL, [](yQ &C) {
    return yFrame_n_5_7_2(SDL_True, C.F.gen, &C.As<yPnFrame>().res);
  });
}
constexpr xQStep yConvert() {
  return xStepCall<yQ>(xsk_VALUECALL, [](yQ &C) -> xPrdNode {
    // inres takes the value of res, so Result can point to that same res. The procedure reads
    // inres and then overwrites res in place: OK goes in and NoER comes out in the same variable.
    auto *F = xGetPrdOf<yConvFrame>(&yPrdR_z_Q2971Types_00022K15_convertresulttoerresult);
    F->inres = C.As<yPnFrame>().res;
    F->Result = &C.As<yPnFrame>().res;
    return &F->Head;
  });
}
constexpr xQStep yReturnRes() {
  return xStepReturn<yQ>([](yQ &C) { C.Return(C.As<yPnFrame>().res); });
}
// res := firstTimeERMissing(ermissing, erinvalid), and the decision on it.
constexpr xQStep yFirstTime() {
  return xStepCall<yQ>(xsk_VALUECALL, [](yQ &C) {
    yPnFrame &F = C.As<yPnFrame>();
    return yFrame_firstTimeERMissing(F.ermissing, F.erinvalid, &F.res);
  });
}
template <int16_t WhenStatusAndIgnore, int16_t WhenNoER, int16_t WhenOK>
constexpr xQStep yOnRes() {
  return xQOn([](yQ &C) {
    // Covers the three results that firstTimeERMissing can give; another value is a decision
    // error. The int{} around each target gives all returns one type, which a lambda with a
    // deduced return type requires.
    const xQResult R = xDecisionOf(C.As<yPnFrame>().res, yResSort);
    if (R == yStatusAndIgnore) return int{WhenStatusAndIgnore};
    if (R == yNoER) return int{WhenNoER};
    if (R == yOK) return int{WhenOK};
    xDecisionError(R, yResSort);
    return int{xStopped};
  });
}
// res := pn_9_5_3_2_1(erinvalid, gen); res is OK or StatusAndOK?
constexpr xQStep yIEChecks() {
  return xStepCall<yQ>(xsk_VALUECALL, [](yQ &C) -> xPrdNode {
    yPnFrame &P = C.As<yPnFrame>();
    // xQFrameOf is given only gen and the place for the result, so the extra parameter erinvalid
    // must be set here before the frame is handed on. The result lands in the caller's res, where
    // yResOKOrStatusAndOK and yReturnRes read it.
    auto *F = xQFrameOf<yPn1Frame>(yPrdR_z_Q2971Types_00022K18_pn_9_5_3_2_1, C.F.gen, &P.res);
    F->erinvalid = P.erinvalid;
    return &F->Super.Head;
  });
}
template <int16_t WhenTrue, int16_t WhenFalse>
constexpr xQStep yResOKOrStatusAndOK() {
  return xStepDecide<yQ>([](yQ &C) {
    const xQResult R = C.As<yPnFrame>().res;
    return C.If(R == yOK || R == yStatusAndOK, WhenTrue, WhenFalse);
  });
}
void yStartPn(yQ &C) {
  yPnFrame &F = C.As<yPnFrame>();
  // Both flags start false and res starts as OK. The start value no1 of cause is not sent:
  // yCauseOfLocal is reached only with a flag true, and then row 6 or 12 has already replaced it.
  F.ermissing = SDL_False;
  F.erinvalid = SDL_False;
  F.cause = z_Q2971Interface_480_no1;
  F.res = yOK;
}

// --- pn_9_5_3_2_1 ------------------------------------------------------------

template <bool Value>
constexpr xQStep yConterr(int16_t Next = xStepNext) {
  // Next is the following row unless a target is given. The two uses with true pass 17 and so jump
  // to the row marked 18, past the shared OK exit.
  return xStepTask<yQ>(
      [](yQ &C) {
        yPn1Frame &F = C.As<yPn1Frame>();
        F.conterr = Value ? SDL_True : SDL_False;
        xAssigned("conterr := ", &F.conterr, yBoolSort);
      },
      Next);
}
constexpr xQStep yConterrFromAnswer() {
  return xStepTask<yQ>([](yQ &C) { yTakeBool(&C.As<yPn1Frame>().conterr, C, "conterr := "); });
}
template <int16_t WhenTrue, int16_t WhenFalse>
constexpr xQStep yIfConterrOrAnswer() {
  // Two answers meet here: conterr keeps the one to Optional_IE_Content_Error, and Got() holds the
  // one to Unrecognized_IE_Present. The second is not stored, so an unrecognized element alone
  // goes on with conterr still false, and n_5_7_2 later receives that false.
  return xStepDecide<yQ>([](yQ &C) {
    return C.If(C.As<yPn1Frame>().conterr != SDL_False || C.Got() != 0, WhenTrue, WhenFalse);
  });
}
template <int16_t WhenTrue, int16_t WhenFalse>
constexpr xQStep yIfInvalid() {
  return xStepDecide<yQ>(
      [](yQ &C) { return C.If(C.As<yPn1Frame>().erinvalid != SDL_False, WhenTrue, WhenFalse); });
}
// The process variable res := n_5_7_2(conterr, gen); return it.
constexpr xQStep yProcessActionIndicator() {
  // The result goes to the process variable res and not to a local of the frame, so it stays
  // changed after the check ends. yReturnProcessRes reads it from there in the next row.
  return xStepCall<yQ>(xsk_VALUECALL, [](yQ &C) {
    return yFrame_n_5_7_2(C.As<yPn1Frame>().conterr, C.F.gen, &yQCC(C.VarP)->res);
  });
}
constexpr xQStep yReturnProcessRes() {
  return xStepReturn<yQ>([](yQ &C) { C.Return(yQCC(C.VarP)->res); });
}
// erinvalid must not be cleared along with conterr: it is a parameter that yIEChecks has filled in
// for this call.
void yStartPn1(yQ &C) { C.As<yPn1Frame>().conterr = SDL_False; }

// --- checkPC -------------------------------------------------------------------

constexpr xQStep yTakeER() {
  return xStepTask<yQ>([](yQ &C) {
    yQCallControl *V = yQCC(C.VarP);
    // Overwrites the process variable er, which keeps this reference after checkPC returns,
    // whatever the outcome. yIfRegistered looks the party up through er, so this row has to come
    // first.
    V->er = C.F.gen.endpoint_reference;
    xAssigned("er := ", &V->er, &ySrtR_z_Q2971Interface_4M_er_ie);
  });
}
template <int16_t WhenTrue, int16_t WhenFalse>
constexpr xQStep yIfRegistered() {
  return xStepDecide<yQ>([](yQ &C) {
    return C.If(!yIsNull(yCCPartyOf(C.VarP, yQCC(C.VarP)->er)), WhenTrue, WhenFalse);
  });
}
template <int16_t Ignore, int16_t ClearCall, int16_t ClearParty>
constexpr xQStep yPCKind() {
  return xQOn([](yQ &C) {
    static constexpr auto Table = [] {
      std::array<int16_t, yKinds> T{};
      // Unlike in yKind the fallback is a real target: a kind from 0 to notfid that is not set
      // below, such as setupid, leads to ClearParty. Only a number outside that range is a
      // decision error.
      T.fill(ClearParty);
      T[z_Q2971Interface_4EG_dropackid] = T[z_Q2971Interface_4EE_addrejid] = Ignore;
      T[z_Q2971Interface_4E1_procid] = T[z_Q2971Interface_4E2_alertid] =
          T[z_Q2971Interface_4E3_conid] = ClearCall;
      return T;
    }();
    return yOnKind(C, Table);
  });
}

// --- checkER -------------------------------------------------------------------

constexpr xQStep yPn() { return xQCheck<yPrdR_z_Q2971Types_00022K17_pn_9_5_3_2, &yERFrame::res>(); }
constexpr xQStep yReturnERRes() {
  return xStepReturn<yQ>([](yQ &C) { C.Return(C.As<yERFrame>().res); });
}
// A start value only; yPn passes res as the place for the result of pn_9_5_3_2, and yReturnERRes
// then returns what was written there.
void yStartER(yQ &C) { C.As<yERFrame>().res = yOK; }

// In the tables yLOC stands directly before each yASK, and the Reply of a yASK is the index of the
// xQTake row directly after it. Inserting or removing a row shifts the indexes of the rows behind
// it, so the replies and jump targets that point there have to be changed too.
#define yLOC xQLoc<yPrdR_z_Q2971Types_00022G0_gen2loc>()
#define yASK(Text, Reply) xQAsk<xTP_##Text>(Reply)

// Rows are shared between kinds. Traced for a notfid with erinvalid true and ermissing false: row
// 5 skips to 7, row 11 goes on to 12 (no100), 13 jumps to 20, then 21 and 22. If the instruction
// field is significant, 25 jumps to 34 and the converted action indicator is returned. If not, 26
// asks the second question, and its answer selects rows 30 to 32 (StatusAndNoER with a message in
// outgen) or row 33 (plain NoER).
constexpr xQStep ySteps_z_Q2971Types_00022K17_pn_9_5_3_2[] = {
    /*  1 */ yLOC,
    /*  2 */ yASK(Endpoint_Reference_Missing, 2),
    /*  3 */ xQTake(),
    /*  4 */ ySetMissing(),
    /*  5 */ yIfLocal<&yPnFrame::ermissing, 5, 6>(),
    /*  6 */ yLocalCause<no96>(),
    /*  7 */ yLOC,
    /*  8 */ yASK(Endpoint_Reference_Content_Error, 8),
    /*  9 */ xQTake(),
    /* 10 */ ySetInvalid(),
    /* 11 */ yIfLocal<&yPnFrame::erinvalid, 11, 12>(),
    /* 12 */ yLocalCause<no100>(),
    /* 13 */ yKind<13, 19, 36, 46, 18, 54>(),
    /* 14 */ yIfEither<14, 17>(),
    /* 15 */ xQCopy(),
    /* 16 */ yCauseOfLocal(),
    /* 17 */ xQReturn<yClearCall>(),
    /* 18 */ xQReturn<yOK>(),
    /* 19 */ yIfEither<14, 17>(),
    /* 20 */ yIfLocal<&yPnFrame::ermissing, 32, 20>(),
    /* 21 */ yIfLocal<&yPnFrame::erinvalid, 21, 17>(),
    /* 22 */ yLOC,
    /* 23 */ yASK(IE_Instruction_Field_Significant, 23),
    /* 24 */ xQTake(),
    /* 25 */ xQIf<33, 25>(),
    /* 26 */ yLOC,
    /* 27 */ yASK(Impl_Return_Status_On_Optional_Error, 27),
    /* 28 */ xQTake(),
    /* 29 */ xQIf<29, 32>(),
    /* 30 */ xQCopy(),
    /* 31 */ xQCause<no100>(),
    /* 32 */ xQReturn<yStatusAndNoER>(),
    /* 33 */ xQReturn<yNoER>(),
    /* 34 */ yActionIndicator(),
    /* 35 */ yConvert(),
    /* 36 */ yReturnRes(),
    /* 37 */ yFirstTime(),
    /* 38 */ yOnRes<38, 41, 17>(),
    /* 39 */ xQCopy(),
    /* 40 */ yCauseOfLocal(),
    /* 41 */ xQReturn<yStatusAndIgnore>(),
    /* 42 */ yIfLocal<&yPnFrame::erinvalid, 42, 32>(),
    /* 43 */ yLOC,
    /* 44 */ yASK(Impl_Return_Status_On_Optional_Error, 44),
    /* 45 */ xQTake(),
    /* 46 */ xQIf<29, 32>(),
    /* 47 */ yIfEither<47, 17>(),
    /* 48 */ xQCopy(),
    /* 49 */ yCauseOfLocal(),
    /* 50 */ yIEChecks(),
    /* 51 */ yResOKOrStatusAndOK<51, 53>(),
    /* 52 */ yCauseOfLocal(),
    /* 53 */ xQReturn<yStatusAndIgnore>(),
    /* 54 */ yReturnRes(),
    /* 55 */ yIfLocal<&yPnFrame::ermissing, 32, 55>(),
    /* 56 */ yIfLocal<&yPnFrame::erinvalid, 56, 17>(),
    /* 57 */ yLOC,
    /* 58 */ yASK(IE_Instruction_Field_Significant, 58),
    /* 59 */ xQTake(),
    /* 60 */ xQIf<33, 32>()};

// A mandatory content error skips the next two questions: row 5 goes on to 6, which jumps to 18.
// Row 17 is the common OK exit, taken from 15 when no error was found and erinvalid is false, and
// from 21 when the instruction field is not significant, even if conterr is true.
constexpr xQStep ySteps_z_Q2971Types_00022K18_pn_9_5_3_2_1[] = {
    /*  1 */ yConterr<false>(),
    /*  2 */ yLOC,
    /*  3 */ yASK(Mandatory_IE_Content_Error, 3),
    /*  4 */ xQTake(),
    /*  5 */ xQIf<5, 6>(),
    /*  6 */ yConterr<true>(17),
    /*  7 */ yLOC,
    /*  8 */ yASK(Optional_IE_Content_Error, 8),
    /*  9 */ xQTake(),
    /* 10 */ yConterrFromAnswer(),
    /* 11 */ yLOC,
    /* 12 */ yASK(Unrecognized_IE_Present, 12),
    /* 13 */ xQTake(),
    /* 14 */ yIfConterrOrAnswer<17, 14>(),
    /* 15 */ yIfInvalid<15, 16>(),
    /* 16 */ yConterr<true>(17),
    /* 17 */ xQReturn<yOK>(),
    /* 18 */ yLOC,
    /* 19 */ yASK(IE_Instruction_Field_Significant, 19),
    /* 20 */ xQTake(),
    /* 21 */ xQIf<21, 16>(),
    /* 22 */ yProcessActionIndicator(),
    /* 23 */ yReturnProcessRes()};

// A known party ends at row 3. For an unknown one, an addrejid takes rows 4 and 5 and leaves
// outgen alone, a conid takes 6 to 8, and a dropid takes 9 to 11; the last two prepare outgen with
// cause no89 before they return.
constexpr xQStep ySteps_z_Q2971Types_00022K13_checkpc[] = {
    /*  1 */ yTakeER(),
    /*  2 */ yIfRegistered<2, 3>(),
    /*  3 */ xQReturn<yOK>(),
    /*  4 */ yPCKind<4, 5, 8>(),
    /*  5 */ xQReturn<yIgnore>(),
    /*  6 */ xQCopy(),
    /*  7 */ xQCause<no89>(),
    /*  8 */ xQReturn<yClearCall>(),
    /*  9 */ xQCopy(),
    /* 10 */ xQCause<no89>(),
    /* 11 */ xQReturn<yClearParty>()};

constexpr xQStep ySteps_z_Q2971Types_00022K19_checker[] = {
    /*  1 */ yPn(),
    /*  2 */ yReturnERRes()};

} // namespace

// checkPC has no locals in its frame and so no start function; each of the other three names the
// one that sets its locals.
YQCHECK(z_Q2971Types_00022K13_checkpc, "checkPC", yCC, yVDef_z_Q2971Types_00022K13_checkpc,
        ySteps_z_Q2971Types_00022K13_checkpc, 0, nullptr, yQMsgHandlerOutgen)
YQCHECK(z_Q2971Types_00022K17_pn_9_5_3_2, "pn_9_5_3_2", yCC, yPnFrame,
        ySteps_z_Q2971Types_00022K17_pn_9_5_3_2, 0, yStartPn, yQMsgHandlerOutgen)
YQCHECK(z_Q2971Types_00022K18_pn_9_5_3_2_1, "pn_9_5_3_2_1", yCC, yPn1Frame,
        ySteps_z_Q2971Types_00022K18_pn_9_5_3_2_1, 0, yStartPn1, yQMsgHandlerOutgen)
YQCHECK(z_Q2971Types_00022K19_checker, "checkER", yCC, yERFrame,
        ySteps_z_Q2971Types_00022K19_checker, 0, yStartER, yQMsgHandlerOutgen)

// ---------------------------------------------------------------------------
// firstTimeERMissing(ermissing, erinvalid): the first answer to the SETUP
// without endpoint reference makes it and every later answer NoER.
//
//   firstERMessage firstMsgNoER ermissing erinvalid   result
//   true           any          true      any         NoER (firstMsgNoER := true)
//   true           any          false     true        StatusAndIgnore
//   true           any          false     false       OK
//   false          true         any       any         NoER
//   false          false        true      any         StatusAndIgnore
//   false          false        false     true        StatusAndIgnore
//   false          false        false     false       OK

static YPRD_FUNCTION(yPRD_firstTimeERMissing) {
  YPRD_BEGIN(yFirstFrame)
  XSYMBOL(1, DECISION)
  if (xDecision(yQCC(VarP)->firstERMessage)) {
    XSYMBOL(2, DECISION)
    if (xDecision(yPrdVarP->ermissing)) {
      // The flag belongs to the process, so it also decides the later calls of this procedure,
      // once firstERMessage is false.
      XSYMBOL(3, TASK)
      yQCC(VarP)->firstMsgNoER = SDL_True;
      xAssigned("firstMsgNoER := ", &yQCC(VarP)->firstMsgNoER, yBoolSort);
      XSYMBOL(4, RETURN)
      *yPrdVarP->Result = yNoER;
      XRETURN;
    }
    // Jumps over the test of firstMsgNoER, which counts only for later messages. With ermissing
    // false, just erinvalid is left to decide.
    XJOIN(5, yl_invalid)
  }
  // Reached only when firstERMessage is false. The test has to stand before the two on the flags:
  // once the first answer was NoER, a later one is NoER too, even with a missing or invalid
  // reference.
  XSYMBOL(6, DECISION)
  if (xDecision(yQCC(VarP)->firstMsgNoER)) {
    XSYMBOL(7, RETURN)
    *yPrdVarP->Result = yNoER;
    XRETURN;
  }
  XSYMBOL(8, DECISION)
  if (xDecision(yPrdVarP->ermissing)) {
    XSYMBOL(9, RETURN)
    *yPrdVarP->Result = yStatusAndIgnore;
    XRETURN;
  }
// Both ways to this point have ermissing false, so a result of OK below means that neither flag
// was set.
yl_invalid:
  XLABEL(10, DECISION)
  XSYMBOL(11, DECISION)
  if (xDecision(yPrdVarP->erinvalid)) {
    XSYMBOL(12, RETURN)
    *yPrdVarP->Result = yStatusAndIgnore;
    XRETURN;
  }
  XSYMBOL(13, RETURN)
  *yPrdVarP->Result = yOK;
  XRETURN;
  YPRD_END
}
YPROCEDURE(z_Q2971Types_00022K0Y_firsttimeermissing, "firstTimeERMissing", yCC, yFirstFrame,
           yPRD_firstTimeERMissing, {})

// convertResultToERResult(inres).
static YPRD_FUNCTION(yPRD_convertResultToERResult) {
  YPRD_BEGIN(yConvFrame)
  XSYMBOL(1, DECISION)
  xDecisionOf(yPrdVarP->inres, yResSort);
  if (yPrdVarP->inres == yOK) {
    XSYMBOL(2, RETURN)
    *yPrdVarP->Result = yNoER;
    XRETURN;
  }
  if (yPrdVarP->inres == yStatusAndOK) {
    XSYMBOL(3, RETURN)
    *yPrdVarP->Result = yStatusAndNoER;
    XRETURN;
  }
  // The remaining results pass through unchanged, so StatusAndIgnore comes out as StatusAndIgnore.
  XSYMBOL(4, RETURN)
  *yPrdVarP->Result = yPrdVarP->inres;
  XRETURN;
  YPRD_END
}
YPROCEDURE(z_Q2971Types_00022K15_convertresulttoerresult, "convertResultToERResult", yCC,
           yConvFrame, yPRD_convertResultToERResult, {})

xPrdNode yFrame_checkER(const xQGen &Gen, xQResult *Result) {
  // The caller gets the head of the frame to run. Result is written when the check returns, so the
  // variable it points to has to live until then.
  return &xQFrameOf<yERFrame>(yPrdR_z_Q2971Types_00022K19_checker, Gen, Result)->Super.Head;
}
xPrdNode yFrame_checkPC(const xQGen &Gen, xQResult *Result) {
  return &xQFrameOf<yVDef_z_Q2971Types_00022K13_checkpc>(yPrdR_z_Q2971Types_00022K13_checkpc, Gen,
                                                         Result)
              ->Super.Head;
}
xPrdNode yFrame_firstTimeERMissing(SDL_Boolean Ermissing, SDL_Boolean Erinvalid, xQResult *Result) {
  auto *F = xGetPrdOf<yFirstFrame>(&yPrdR_z_Q2971Types_00022K0Y_firsttimeermissing);
  // This frame has no Super part, so both flags and the result pointer are set one by one; a field
  // left out would reach the procedure unset by its caller.
  F->ermissing = Ermissing;
  F->erinvalid = Erinvalid;
  F->Result = Result;
  return &F->Head;
}

// ---------------------------------------------------------------------------
// The nodes of each procedure.

namespace {
#define yGEN_SORT ySrtR_z_Q2971Interface_3N_genmsg
#define yRES_SORT ySrtR_z_Q2971Interface_4J_checkresulttype
using yPCFrame = yVDef_z_Q2971Types_00022K13_checkpc;
std::array yVars_First = {YPARAMETER(yPrdR_z_Q2971Types_00022K0Y_firsttimeermissing, "ermissing",
                                     yFirstFrame, ermissing, xSrtR_SDL_Boolean),
                          YPARAMETER(yPrdR_z_Q2971Types_00022K0Y_firsttimeermissing, "erinvalid",
                                     yFirstFrame, erinvalid, xSrtR_SDL_Boolean),
                          YINOUT(yPrdR_z_Q2971Types_00022K0Y_firsttimeermissing, "ProcedureResult!",
                                 yFirstFrame, Result, yRES_SORT)};
std::array yVars_PC = {
    YPARAMETER(yPrdR_z_Q2971Types_00022K13_checkpc, "gen", yPCFrame, Super.gen, yGEN_SORT),
    YINOUT(yPrdR_z_Q2971Types_00022K13_checkpc, "ProcedureResult!", yPCFrame, Super.Result,
           yRES_SORT)};
std::array yVars_Conv = {YPARAMETER(yPrdR_z_Q2971Types_00022K15_convertresulttoerresult, "inres",
                                    yConvFrame, inres, yRES_SORT),
                         YINOUT(yPrdR_z_Q2971Types_00022K15_convertresulttoerresult,
                                "ProcedureResult!", yConvFrame, Result, yRES_SORT)};
std::array yVars_Pn = {
    YPARAMETER(yPrdR_z_Q2971Types_00022K17_pn_9_5_3_2, "gen", yPnFrame, Super.gen, yGEN_SORT),
    YINOUT(yPrdR_z_Q2971Types_00022K17_pn_9_5_3_2, "ProcedureResult!", yPnFrame, Super.Result,
           yRES_SORT),
    YVARIABLE(yPrdR_z_Q2971Types_00022K17_pn_9_5_3_2, "ermissing", yPnFrame, ermissing,
              xSrtR_SDL_Boolean),
    YVARIABLE(yPrdR_z_Q2971Types_00022K17_pn_9_5_3_2, "erinvalid", yPnFrame, erinvalid,
              xSrtR_SDL_Boolean),
    YVARIABLE(yPrdR_z_Q2971Types_00022K17_pn_9_5_3_2, "cause", yPnFrame, cause,
              ySrtR_z_Q2971Interface_4O_cause_ie),
    YVARIABLE(yPrdR_z_Q2971Types_00022K17_pn_9_5_3_2, "res", yPnFrame, res, yRES_SORT)};
// erinvalid is listed before gen to follow the parameter order of pn_9_5_3_2_1(erinvalid, gen),
// although gen lies first in the frame as part of Super.
std::array yVars_Pn1 = {
    YPARAMETER(yPrdR_z_Q2971Types_00022K18_pn_9_5_3_2_1, "erinvalid", yPn1Frame, erinvalid,
               xSrtR_SDL_Boolean),
    YPARAMETER(yPrdR_z_Q2971Types_00022K18_pn_9_5_3_2_1, "gen", yPn1Frame, Super.gen, yGEN_SORT),
    YINOUT(yPrdR_z_Q2971Types_00022K18_pn_9_5_3_2_1, "ProcedureResult!", yPn1Frame, Super.Result,
           yRES_SORT),
    YVARIABLE(yPrdR_z_Q2971Types_00022K18_pn_9_5_3_2_1, "conterr", yPn1Frame, conterr,
              xSrtR_SDL_Boolean)};
std::array yVars_ER = {
    YPARAMETER(yPrdR_z_Q2971Types_00022K19_checker, "gen", yERFrame, Super.gen, yGEN_SORT),
    YINOUT(yPrdR_z_Q2971Types_00022K19_checker, "ProcedureResult!", yERFrame, Super.Result,
           yRES_SORT),
    YVARIABLE(yPrdR_z_Q2971Types_00022K19_checker, "res", yERFrame, res, yRES_SORT)};
} // namespace

// Each list joins a procedure with its array under a yTree_ name. yCallControlProcedureNodes picks
// the lists up by these names and puts them among the other procedures of the process type.
YNODES(yTree_z_Q2971Types_00022K0Y_firsttimeermissing,
       yPrdR_z_Q2971Types_00022K0Y_firsttimeermissing, yVars_First)
YNODES(yTree_z_Q2971Types_00022K13_checkpc, yPrdR_z_Q2971Types_00022K13_checkpc, yVars_PC)
YNODES(yTree_z_Q2971Types_00022K15_convertresulttoerresult,
       yPrdR_z_Q2971Types_00022K15_convertresulttoerresult, yVars_Conv)
YNODES(yTree_z_Q2971Types_00022K17_pn_9_5_3_2, yPrdR_z_Q2971Types_00022K17_pn_9_5_3_2, yVars_Pn)
YNODES(yTree_z_Q2971Types_00022K18_pn_9_5_3_2_1, yPrdR_z_Q2971Types_00022K18_pn_9_5_3_2_1,
       yVars_Pn1)
YNODES(yTree_z_Q2971Types_00022K19_checker, yPrdR_z_Q2971Types_00022K19_checker, yVars_ER)
