// The check engine: the elements' places, the standard rows as step lists,
// the layout of a member's symbols and the one body that runs every member.
#include "q2931/packages/checkengine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kernel/krnos.h"
#include "q2931/packages/callcontrolrecord.h"

// ---------------------------------------------------------------------------
// The elements.

namespace {
using yMsgError = z_IntQ2931ss_6_msgerror;
using yIEs = z_AppQ2931ss_1U_informationelements;
using yCR = z_IntQ2931ss_9_checkresulttype;

// Builds a table entry from a field name by token pasting, so one entry reaches an element in two
// structures: its error description in msgerror and its value in informationelements, each with
// its presence flag. For callState with suffix ED the entry holds the offsets of callStateED,
// callStateEDPresent, callState and callStatePresent. Only offsets are stored, so the same entry
// serves whichever message is at hand.
#define yELEMENT(Name, Text, Ed, Sort)                                                  \
  xCheckElement {                                                                       \
    Text, false, offsetof(yMsgError, Name##Ed), offsetof(yMsgError, Name##Ed##Present), \
        offsetof(yIEs, Name), offsetof(yIEs, Name##Present), &(Sort)                    \
  }
#define ySINGLE(Name, Text, Sort) yELEMENT(Name, Text, ED, Sort)
// With the suffix EDs the Error offset leads to a string of error structures instead of a single
// one. Such an entry must therefore be read through Length() and EDs(), and a single one through
// ED(), because nothing at the point of access tells the two apart.
#define yLIST(Name, Text, Sort)                                                        \
  xCheckElement {                                                                      \
    Text, true, offsetof(yMsgError, Name##EDs), offsetof(yMsgError, Name##EDsPresent), \
        offsetof(yIEs, Name), offsetof(yIEs, Name##Present), &(Sort)                   \
  }

// The order must be that of the enumerators of xIE, since xCheckElementOf uses the enumerator's
// value as the index. Add an element here and in the enumeration at the same position; the test in
// xCheckPrepare compares list kinds and does not notice two single elements that have changed
// places.
const xCheckElement yElements[xIECount] = {
    ySINGLE(aTMAdaptionLayerParameters, "atmadaptionlayerparameters",
            ySrtR_z_AppQ2931ss_0B_atmadaptionlayerparameters),
    ySINGLE(aTMTrafficDescriptor, "atmtrafficdescriptor",
            ySrtR_z_AppQ2931ss_0C_atmtrafficdescriptor),
    ySINGLE(broadbandBearerCapability, "broadbandbearercapability",
            ySrtR_z_AppQ2931ss_0I_broadbandbearercapability),
    ySINGLE(broadbandHighLayerInformation, "broadbandhighlayerinformation",
            ySrtR_z_AppQ2931ss_0K_broadbandhighlayerinformation),
    yLIST(broadbandLowLayerInformations, "broadbandlowlayerinformations",
          ySrtR_z_AppQ2931ss_0X_broadbandlowlayerinformations),
    ySINGLE(broadbandSendingComplete, "broadbandsendingcomplete",
            ySrtR_z_AppQ2931ss_2H_broadbandsendingcomplete),
    ySINGLE(callState, "callstate", ySrtR_z_AppQ2931ss_0Y_callstate),
    ySINGLE(callingPartyNumber, "callingpartynumber", ySrtR_z_AppQ2931ss_18_callingpartynumber),
    ySINGLE(callingPartySubaddress, "callingpartysubaddress",
            ySrtR_z_AppQ2931ss_19_callingpartysubaddress),
    ySINGLE(calledPartyNumber, "calledpartynumber", ySrtR_z_AppQ2931ss_12_calledpartynumber),
    ySINGLE(calledPartySubaddress, "calledpartysubaddress",
            ySrtR_z_AppQ2931ss_14_calledpartysubaddress),
    yLIST(causes, "causes", ySrtR_z_AppQ2931ss_1B_causes),
    ySINGLE(connectionIdentifier, "connectionidentifier",
            ySrtR_z_AppQ2931ss_1E_connectionidentifier),
    ySINGLE(endpointState, "endpointstate", ySrtR_z_AppQ2931ss_1G_endpointstate),
    ySINGLE(endToEndTransitDelay, "endtoendtransitdelay",
            ySrtR_z_AppQ2931ss_1H_endtoendtransitdelay),
    ySINGLE(notificationIndicator, "notificationindicator",
            ySrtR_z_AppQ2931ss_2Q_notificationindicator),
    ySINGLE(oAMTrafficDescriptor, "oamtrafficdescriptor",
            ySrtR_z_AppQ2931ss_1M_oamtrafficdescriptor),
    ySINGLE(qualityOfServiceParameter, "qualityofserviceparameter",
            ySrtR_z_AppQ2931ss_2R_qualityofserviceparameter),
    ySINGLE(restartIndicator, "restartindicator", ySrtR_z_AppQ2931ss_1N_restartindicator),
    yLIST(transitNetworkSelections, "transitnetworkselections",
          ySrtR_z_AppQ2931ss_1R_transitnetworkselections),
    yLIST(facilities, "facilities", ySrtR_z_AppQ2931ss_1S_facilities),
    yLIST(plainParameters, "plainparameters", ySrtR_z_AppQ2931ss_1T_plainparameters),
    ySINGLE(endpointReference, "endpointreference", ySrtR_z_AppQ2931ss_1F_endpointreference)};

// T must be the real type of the field at Offset: the cast carries no check, and the offsets in
// the table hold no type.
template <class T>
T &yAt(void *Base, size_t Offset) {
  return *reinterpret_cast<T *>(static_cast<char *>(Base) + Offset);
}
} // namespace

// There is no entry for xIE::None, so it must be ruled out before the call, as yWalk::At and
// xCheckPrepare do.
const xCheckElement &xCheckElementOf(xIE E) { return yElements[static_cast<int>(E)]; }

// ---------------------------------------------------------------------------
// The context.

bool xCheckContext::Present() const { return yAt<SDL_Boolean>(V.msge, E->ErrorPresent); }

// Does not look at the presence flag itself. The standard rows ask Present() in step 0 and branch
// away when it is false, so a new row has to do the same first.
z_IntQ2931ss_4_ieerrorstruct xCheckContext::ED() const {
  return yAt<z_IntQ2931ss_4_ieerrorstruct>(V.msge, E->Error);
}

SDL_Integer xCheckContext::Length() const {
  return yLength_z_IntQ2931ss_5_ieerrorstructs(
      yAt<z_IntQ2931ss_5_ieerrorstructs>(V.msge, E->Error));
}

// Takes the item at the frame's loop counter. Items count from 1, which is why the list rows set i
// to 1 and go on while i <= Length(); with two items the calls see i = 1 and i = 2, and i = 3
// leaves the loop.
z_IntQ2931ss_4_ieerrorstruct xCheckContext::EDs() const {
  return yExtr_z_IntQ2931ss_5_ieerrorstructs(yAt<z_IntQ2931ss_5_ieerrorstructs>(V.msge, E->Error),
                                             F.i);
}

namespace {
// Copies the current element from From to the frame's ries, which replaces the message's elements
// at the end of the member; what is not kept is gone from the message. The copy goes through the
// element's sort because its C++ type is unknown here. For a list element the value is the whole
// list and not item i, so keeping again in a later round writes the whole list again.
void yKeep(const xCheckContext &C, z_AppQ2931ss_1V_q2931ssmessage &From) {
  const xCheckElement &E = *C.E;
  // An error description can be present while the message has no value for the element; the two
  // flags are separate fields, so this one is tested before the value is read.
  if (!yAt<SDL_Boolean>(&From.ies, E.ValuePresent)) xOptionalError(E.Name);
  yAt<SDL_Boolean>(&C.F.ries, E.ValuePresent) = SDL_True;
  xAssValue(E.Sort, &yAt<char>(&C.F.ries, E.Value), &yAt<char>(&From.ies, E.Value), 0);
  xAssigned("ries... := ", &C.F.ries, &ySrtR_z_AppQ2931ss_1U_informationelements);
}
} // namespace

// Takes the value from msg, the message whose elements the tail later overwrites; KeepFrom lets a
// step name another source, such as inmsg.
void xCheckContext::Keep() const { yKeep(*this, *V.msg); }
void xCheckContext::KeepFrom(const z_AppQ2931ss_1V_q2931ssmessage &From) const {
  yKeep(*this, const_cast<z_AppQ2931ss_1V_q2931ssmessage &>(From));
}

// Like the other frame builders below, this prepares a call and hands back its frame for a call
// step to return. The answer lands in F.yR, so it may be read from the following step on, not
// within the same one.
xPrdNode xCheckContext::Unexpected(const z_IntQ2931ss_4_ieerrorstruct &Ies, bool Known) const {
  return yFrame_UnexpectedPara(*Family.UnexpectedPara, Ies, Known ? SDL_True : SDL_False, &F.yR);
}
xPrdNode xCheckContext::Mandatory(const z_IntQ2931ss_4_ieerrorstruct &Ies) const {
  return yFrame_reaction(*Family.MandatoryPara, Ies, &F.yR);
}
// Shares the result slot yR with Mandatory, so the steps that follow can treat both answers alike.
xPrdNode xCheckContext::MandatoryER(const z_IntQ2931ss_4_ieerrorstruct &Ies) const {
  return yFrame_reaction(*Family.MandatoryParaER, Ies, &F.yR);
}
// Takes no error description, because it serves the branch where the element has none.
xPrdNode xCheckContext::Absent() const {
  return yFrame_AbsentMandPara(*Family.AbsentMandPara, &F.yR);
}
// The result goes to yM and not to yR, so the answer being merged stays intact. Nothing reaches
// res until a later step copies yM there, so a merge step must be followed by such a copy.
xPrdNode xCheckContext::Merge(yCR A, yCR B) const {
  return yFrame_mergeCheckResult(*Family.MergeCheckResult, A, B, &F.yM);
}

// Writes through a pointer in the frame, unlike res1 and i, which are stored in the frame itself.
void xCheckContext::SetRes(yCR R) const {
  *F.res = R;
  // Comes after the store, since xAssigned is given the address of the variable and would
  // otherwise find the old value there. The other setters keep the same order.
  xAssigned("res := ", F.res, &ySrtR_z_IntQ2931ss_9_checkresulttype);
}
void xCheckContext::SetRes1(yCR R) const {
  F.res1 = R;
  xAssigned("res1 := ", &F.res1, &ySrtR_z_IntQ2931ss_9_checkresulttype);
}
void xCheckContext::SetI(SDL_Integer I) const {
  F.i = I;
  xAssigned("i := ", &F.i, &xSrtR_SDL_Integer);
}
// Reaches noER through V, the variables the family supplies for the instance, and not through the
// procedure's frame.
void xCheckContext::SetNoER(bool Value) const {
  *V.noER = Value ? SDL_True : SDL_False;
  xAssigned("noER := ", V.noER, &xSrtR_SDL_Boolean);
}

// ---------------------------------------------------------------------------
// The standard rows. Each step list is the run of symbols of one row kind;
// the comments number the steps.

namespace {
constexpr yCR yOk = z_IntQ2931ss_90_ok;
constexpr yCR ySplit = z_IntQ2931ss_93_causesplitandok;

// Steps every kind shares.
constexpr xCheckStep yMergeR =
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.yR); });
// Merges from res1 where yMergeR merges from yR. The rows that use it have just copied yR to res1,
// and they need res1 again afterwards to decide whether the element is kept.
constexpr xCheckStep yMergeRes1 =
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.res1); });
// Belongs directly after a merge step: it makes the merged value the running result, which the
// next merge reads through Res().
constexpr xCheckStep ySetResM = xTask([](xCheckContext &C) { C.SetRes(C.F.yM); });
// Saves the answer of this element on its own, apart from the running result, so that an earlier
// bad element does not stop a later good one from being kept.
constexpr xCheckStep ySetRes1R = xTask([](xCheckContext &C) { C.SetRes1(C.F.yR); });
constexpr xCheckStep yKeepStep = xTask([](xCheckContext &C) { C.Keep(); });
constexpr xCheckStep yIOne = xTask([](xCheckContext &C) { C.SetI(1); });
constexpr xCheckStep yINext = xTask([](xCheckContext &C) { C.SetI(C.F.i + 1); });
constexpr xCheckStep yAbsentCall =
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Absent(); });
// Joins to xRowEnd instead of a step number, so the same step can close rows of different lengths.
constexpr xCheckStep yEnd = xJoin(xRowEnd);

// NotAllowed, single: 0 present?; 1 UnexpectedPara(ED, false); 2 merge;
// 3 res := ; 4 join.
constexpr xCheckStep yNotAllowed[] = {
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 1, xRowEnd); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Unexpected(C.ED(), false); }), yMergeR,
    ySetResM, yEnd};

// NotAllowed, list: 0 present?; 1 i := 1; 2 i <= length?; 3
// UnexpectedPara(EDs[i], false); 4 merge; 5 res := ; 6 i := i + 1; 7 join
// 2; 8 join.
constexpr xCheckStep yNotAllowedList[] = {
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 1, xRowEnd); }),
    yIOne,
    xDecide([](xCheckContext &C) { return C.If(C.F.i <= C.Length(), 3, 8); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Unexpected(C.EDs(), false); }),
    yMergeR,
    ySetResM,
    yINext,
    xJoin(2),
    yEnd};

// Allowed, single: 0 present?; 1 UnexpectedPara(ED, true); 2 res1 := ;
// 3 merge; 4 res := ; 5 res1 = ok?; 6 keep; 7 join.
constexpr xCheckStep yAllowed[] = {
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 1, xRowEnd); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Unexpected(C.ED(), true); }),
    ySetRes1R,
    yMergeRes1,
    ySetResM,
    xDecide([](xCheckContext &C) { return C.If(C.F.res1 == yOk, 6, 7); }),
    yKeepStep,
    yEnd};

// Allowed with noER: 0 present?; 1 UnexpectedPara(ED, true); 2 res1 := ;
// 3 merge; 4 res := ; 5 res1 = ok?; 6 noER := false; 7 keep; 8 noER :=
// true; 9 join; 10 noER := true (absent).
constexpr xCheckStep yAllowedER[] = {
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 1, 10); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Unexpected(C.ED(), true); }),
    ySetRes1R,
    yMergeRes1,
    ySetResM,
    xDecide([](xCheckContext &C) { return C.If(C.F.res1 == yOk, 6, 8); }),
    xTask([](xCheckContext &C) { C.SetNoER(false); }),
    xTask([](xCheckContext &C) { C.Keep(); }, 9),
    xTask([](xCheckContext &C) { C.SetNoER(true); }),
    yEnd,
    xTask([](xCheckContext &C) { C.SetNoER(true); }, xRowEnd)};

// Allowed, list: 0 present?; 1 i := 1; 2 i <= length?; 3
// UnexpectedPara(EDs[i], true); 4 res1 := ; 5 merge; 6 res := ; 7 res1 =
// ok?; 8 keep; 9 i := i + 1; 10 join 2; 11 join.
constexpr xCheckStep yAllowedList[] = {
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 1, xRowEnd); }),
    yIOne,
    xDecide([](xCheckContext &C) { return C.If(C.F.i <= C.Length(), 3, 11); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Unexpected(C.EDs(), true); }),
    ySetRes1R,
    yMergeRes1,
    ySetResM,
    xDecide([](xCheckContext &C) { return C.If(C.F.res1 == yOk, 8, 11); }),
    yKeepStep,
    yINext,
    xJoin(2),
    yEnd};

// Mandatory, single: 0 present?; 1 MandatoryPara(ED); 2 res1 := ; 3
// merge; 4 res := ; 5 res1 = ok or causeSplitAndOk?; 6 keep; 7 join; 8
// AbsentMandPara (absent); 9 merge; 10 res := .
constexpr xCheckStep yMandatory[] = {
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 1, 8); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Mandatory(C.ED()); }),
    ySetRes1R,
    yMergeRes1,
    ySetResM,
    xDecide([](xCheckContext &C) { return C.If(C.F.res1 == yOk || C.F.res1 == ySplit, 6, 7); }),
    yKeepStep,
    yEnd,
    yAbsentCall,
    yMergeR,
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }, xRowEnd)};

// Mandatory, list: 0 present?; 1 i := 1; 2 i <= length?; 3
// MandatoryPara(EDs[i]); 4 res1 := ; 5 merge; 6 res := ; 7 res1 = ok or
// causeSplitAndOk?; 8 keep; 9 i := i + 1; 10 join 2; 11 join; 12
// AbsentMandPara (absent); 13 merge; 14 res := .
constexpr xCheckStep yMandatoryList[] = {
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 1, 12); }),
    yIOne,
    xDecide([](xCheckContext &C) { return C.If(C.F.i <= C.Length(), 3, 11); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Mandatory(C.EDs()); }),
    ySetRes1R,
    yMergeRes1,
    ySetResM,
    xDecide([](xCheckContext &C) { return C.If(C.F.res1 == yOk || C.F.res1 == ySplit, 8, 11); }),
    yKeepStep,
    yINext,
    xJoin(2),
    yEnd,
    yAbsentCall,
    yMergeR,
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }, xRowEnd)};

// Mandatory, list, causeSplitAndOk keeping inmsg's element: 0 present?; 1
// i := 1; 2 i <= length?; 3 MandatoryPara(EDs[i]); 4 res1 := ; 5 merge; 6
// res := ; 7 res1?; 8 keep (ok); 9 keep from inmsg (causeSplitAndOk); 10 i
// := i + 1; 11 join 2; 12 join; 13 AbsentMandPara (absent); 14 merge; 15
// res := .
constexpr std::array<int16_t, 9> yRes1Split = {8, 12, 12, 9, 12, 12, 12, 12, 12};
// Example with two items answered ok and then causeSplitAndOk: in round one step 8 copies the list
// from msg and goes on to 10; i becomes 2; in round two step 9 copies the list from inmsg over it
// and falls through to 10; i becomes 3, which exceeds the length, and step 12 ends the row. Step 8
// needs its explicit target 10, or it would run into step 9 and replace msg's value at once.
constexpr xCheckStep yMandatorySplitList[] = {
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 1, 13); }),
    yIOne,
    xDecide([](xCheckContext &C) { return C.If(C.F.i <= C.Length(), 3, 12); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Mandatory(C.EDs()); }),
    ySetRes1R,
    yMergeRes1,
    ySetResM,
    xDecide([](xCheckContext &C) {
      // The table is indexed by the answer: entry 0 sends ok to step 8, entry 3 sends
      // causeSplitAndOk to step 9, and the remaining entries lead to 12, out of the loop. Its
      // targets are step numbers of this row and must be adjusted when steps are inserted or
      // removed.
      return C.Answer(C.F.res1, &ySrtR_z_IntQ2931ss_9_checkresulttype, yRes1Split);
    }),
    xTask([](xCheckContext &C) { C.Keep(); }, 10),
    xTask([](xCheckContext &C) { C.KeepFrom(*C.V.inmsg); }),
    yINext,
    xJoin(2),
    yEnd,
    yAbsentCall,
    yMergeR,
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }, xRowEnd)};

// The epilogue of the endpoint-reference variants.
const z_IntQ2931ss_9_checkresulttype yStatusAndOk = z_IntQ2931ss_97_statusandok;
// Indexed by the final res: entry 0 (ok) goes to step 2, entry 3 (causeSplitAndOk) to step 3 and
// entry 7 (statusAndOk) to step 8. For the other results the row ends, leaving preres as the copy
// of genpreres and res unchanged.
constexpr std::array<int16_t, 9> yEpilogueAnswer = {2,       xRowEnd, xRowEnd, 3,      xRowEnd,
                                                    xRowEnd, xRowEnd, 8,       xRowEnd};
void yPreresAssigned(const xCheckContext &C) {
  xAssigned("preres := ", C.F.preres, &ySrtR_z_IntQ2931ss_A_checkresulttypestatus);
}
// Uses the first cause, at index 1. The message must already hold at least one cause when this
// runs, because neither the presence flag nor the length is consulted here.
void yPreresCv1(const xCheckContext &C, const z_AppQ2931ss_1V_q2931ssmessage &From) {
  C.F.preres->cv1 = yExtr_z_AppQ2931ss_1B_causes(From.ies.causes, 1).causeValue;
  C.F.preres->cv1Present = SDL_True;
  yPreresAssigned(C);
}
// Changes the res field alone; the cause values and their flags stay as copied from genpreres.
void yPreresRes(const xCheckContext &C, z_IntQ2931ss_9_checkresulttype R) {
  C.F.preres->res = R;
  yPreresAssigned(C);
}
// Steps: 0 copies genpreres to preres; 1 branches on res; 2 handles ok; 3 to 7 handle
// causeSplitAndOk; 8 to 10 handle statusAndOk. In the last two cases res becomes ok while the real
// outcome moves to preres with its cause, so a caller has to look at preres as well. Branching
// comes before res is overwritten, and preres is filled from genpreres before single fields are
// changed; reversing either would lose the outcome. A second cause is added in step 7 if
// secondCauseSet is true. The argument names the member of V whose first cause becomes cv1.
#define yEPILOGUE(SubstituteOf)                                                                   \
  {                                                                                               \
    xTask([](xCheckContext &C) {                                                                  \
      *C.F.preres = xVarsOf<yCallControl>(C.VarP)->genpreres;                                     \
      yPreresAssigned(C);                                                                         \
    }),                                                                                           \
        xDecide([](xCheckContext &C) {                                                            \
          return C.Answer(C.Res(), &ySrtR_z_IntQ2931ss_9_checkresulttype, yEpilogueAnswer);       \
        }),                                                                                       \
        xTask([](xCheckContext &C) { yPreresRes(C, yOk); }, xRowEnd),                             \
        xTask([](xCheckContext &C) { C.SetRes(yOk); }),                                           \
        xTask([](xCheckContext &C) { yPreresRes(C, ySplit); }),                                   \
        xTask([](xCheckContext &C) { yPreresCv1(C, *C.V.SubstituteOf); }),                        \
        xDecide(                                                                                  \
            [](xCheckContext &C) { return C.If(*C.V.secondCauseSet != SDL_False, 7, xRowEnd); }), \
        xTask(                                                                                    \
            [](xCheckContext &C) {                                                                \
              C.F.preres->cv2 = *C.V.secondCause;                                                 \
              C.F.preres->cv2Present = SDL_True;                                                  \
              yPreresAssigned(C);                                                                 \
            },                                                                                    \
            xRowEnd),                                                                             \
        xTask([](xCheckContext &C) { C.SetRes(yOk); }),                                           \
        xTask([](xCheckContext &C) { yPreresRes(C, yStatusAndOk); }),                             \
        xTask([](xCheckContext &C) { yPreresCv1(C, *C.V.outmsgStatus); }, xRowEnd)                \
  }

// Takes the count from the array type, so a list that gains or loses a step cannot disagree with
// its count. The result points to the array, which must outlive it, as the namespace-scope arrays
// here do.
template <size_t N>
constexpr xCheckSteps ySteps(const xCheckStep (&S)[N]) {
  return {S, static_cast<int16_t>(N)};
}
} // namespace

// Takes cv1 for causeSplitAndOk from inmsg, whereas the variant below takes it from msg. The
// statusAndOk branch reads outmsgStatus in both. The declared size has to match the number of
// steps in the macro.
const xCheckStep xPreresEpilogue[xPreresEpilogueSteps] = yEPILOGUE(inmsg);
const xCheckStep xPreresEpilogueMsg[xPreresEpilogueSteps] = yEPILOGUE(msg);

xCheckSteps xStandardSteps(xRole Role, bool List) {
  switch (Role) {
    case xRole::NotAllowed:
      return List ? ySteps(yNotAllowedList) : ySteps(yNotAllowed);
    case xRole::Allowed:
      return List ? ySteps(yAllowedList) : ySteps(yAllowed);
    // List is not consulted for this role: its steps read one error description through ED(), so
    // it is meant for single elements.
    case xRole::AllowedER:
      return ySteps(yAllowedER);
    case xRole::Mandatory:
      return List ? ySteps(yMandatoryList) : ySteps(yMandatory);
    // The list form differs from Mandatory in taking the value from inmsg on causeSplitAndOk. A
    // single element uses the plain Mandatory steps, which keep msg's value for that answer too.
    case xRole::MandatorySplit:
      return List ? ySteps(yMandatorySplitList) : ySteps(yMandatory);
  }
  // A role without a case above gets the steps of a single element that is not allowed.
  return ySteps(yNotAllowed);
}

// Derives the list form from the element, so whoever writes a member's table states the role and
// the element but not the kind of loop.
xCheckRow xCheckRowOf(xRole Role, xIE Element, int32_t Line) {
  const xCheckSteps S = xStandardSteps(Role, xIsList(Element));
  return xCheckRow{S.Steps, S.Count, Element, Line};
}

// ---------------------------------------------------------------------------
// A member on the step engine: its rows are the frame's own first (res :=
// ok), the member's, and the frame's own last (msg!ies := ries, RETURN),
// so its symbols are 0 START, 1 res := ok, the rows' steps, msg!ies :=
// ries, RETURN.

namespace {
// Must run before the member's rows, since their merges start from the current res.
constexpr xCheckStep yHead[] = {xTask([](xCheckContext &C) { C.SetRes(yOk); })};
constexpr xCheckStep yTail[] = {
    xTask([](xCheckContext &C) {
      // Replaces the whole set of elements instead of removing the refused ones. If the rows kept
      // callState and causes, msg leaves the member with these two, whatever else it carried on
      // entry.
      yAss_z_AppQ2931ss_1U_informationelements(&C.V.msg->ies, C.F.ries, 0);
      xAssigned("msg... := ", C.V.msg, &ySrtR_z_AppQ2931ss_1V_q2931ssmessage);
    }),
    xStepReturn<xCheckContext>()};

// The rows of a member as the engine sees them: the head, the member's
// rows, the tail.
struct yRows {
  const xCheckMember &M;
  // Two more than the member has: with 3 rows of its own there are 5, where row 0 is the head,
  // rows 1 to 3 are M.Rows[0] to M.Rows[2], and row 4 is the tail. yWalk::At relies on the same
  // numbering.
  int32_t Rows() const { return M.RowCount + 2; }
  xStepRow<xCheckContext> Row(int32_t R) const {
    if (R == 0) return {yHead, static_cast<int16_t>(std::size(yHead)), M.Line};
    if (R > M.RowCount) return {yTail, static_cast<int16_t>(std::size(yTail)), M.Line};
    const xCheckRow &Row = M.Rows[R - 1];
    return {Row.Steps, Row.Count, Row.Line};
  }
};

// What the walk asks of a member: the context of a row's steps, the
// locals' entry values (i = 1, res1 = ok, ries without elements).
struct yWalk {
  using Context = xCheckContext;
  const xCheckMember &M;
  xPrsNode VarP;
  xCheckFrame &F;
  xCheckVars V{};

  // Resets the locals, ries included, so it belongs to the start of a call; run again in the
  // middle, it would discard the elements kept so far.
  void Start() {
    F.i = 1;
    F.res1 = yOk;
    yDef_z_AppQ2931ss_1U_informationelements(&F.ries);
  }
  // V lives in the walk, which xCheckRun builds anew, and not in the frame. It is empty until this
  // has run, so the pointers must be fetched here before a step uses them.
  void Begin() { V = M.Family->Vars(VarP); }
  // Finds the element for a row in the numbering of yRows. The head, the tail and rows declared
  // with xIE::None get a null element, so their steps must not call Present, ED, Length, EDs or
  // Keep, which go through it.
  xCheckContext At(int32_t Row) const {
    const xIE E = Row >= 1 && Row <= M.RowCount ? M.Rows[Row - 1].Element : xIE::None;
    return xCheckContext{{VarP}, F, V, *M.Family, E == xIE::None ? nullptr : &xCheckElementOf(E)};
  }
};

// Ends the program with status 1 and does not return, so code after a call may rely on the
// condition that was checked.
[[noreturn]] void yFault(const xCheckMember &M, const char *What) {
  fprintf(stderr, "Error in the declaration of Procedure %s:\n%s\n", M.Procedure->Id.Name, What);
  fflush(stdout);
  exit(1);
}
} // namespace

bool xCheckPrepare(xCheckMember &M) {
  // A layout that is already set marks the member as prepared, so the checks and the layout are
  // done once and later calls return here.
  if (M.Layout != nullptr) return true;
  for (int32_t R = 0; R < M.RowCount; ++R) {
    const xCheckRow &Row = M.Rows[R];
    // xIsList chooses the step list, while the table's flag says how the error offset is to be
    // read. Were the two to differ, a loop row would treat a single error description as a string,
    // or the reverse.
    if (Row.Element != xIE::None && xCheckElementOf(Row.Element).List != xIsList(Row.Element))
      yFault(M, "an element's list kind disagrees with its table");
  }
  M.Layout = xStepPrepare(*M.Procedure, M.File, M.Line, yRows{M});
  return true;
}

// Gives 0 until the member has been prepared; asking for the count does not prepare it.
int xCheckSymbolCount(const xCheckMember &M) { return M.Layout != nullptr ? M.Layout->Count : 0; }

// Prepares the member on first use, so a caller need not have called xCheckPrepare. The step
// engine then does the walking, with yWalk supplying the context of each row.
int xCheckRun(xPrsNode VarP, xPrdNode Frame, xCheckMember &M) {
  xCheckPrepare(M);
  // The frame must be one of a checker whose data is laid out as xCheckFrame; the cast does not
  // verify it. Since W refers to that frame, i, res1 and ries are kept there and outlast this
  // call, while W itself does not.
  yWalk W{M, VarP, *reinterpret_cast<xCheckFrame *>(Frame)};
  return xStepRun(VarP, Frame, *M.Procedure, *M.Layout, W);
}
