// The check engine: every message checker of the model (checkStatus,
// checkRelease, checkSetup, checkAddPartyER, ... about 27 procedures) is
// one table of rows that this engine walks. A checker decides what its
// process does with one received message: it visits the 23 information
// elements in the fixed examination order, calls the reactions of
// MsgHandler_PT (UnexpectedPara, MandatoryPara, AbsentMandPara,
// mandatoryParaER) for each element that is present, missing, faulty or out
// of place, merges their results with mergeCheckResult into its result
// res, and leaves in msg only the elements it accepted (msg!ies := ries).
//
// A checker is a procedure of the layer's step engine (kernel/layer/
// steps.h): it has a frame, a symbol table, coverage, and it can stop
// before every symbol and go on there; every reaction and merge is a real
// procedure call (the monitor can step into it). Its symbols are the steps
// of its rows, laid out in row order, so the table is also the symbol
// table; this file adds the rows of the frame's own symbols around the
// member's rows:
//
//   0        START (the locals get their entry values: i = 1, res1 = ok,
//            ries without elements)
//   1        TASK res := ok
//   ...      the rows, each a fixed run of symbols
//   n - 2    TASK msg!ies := ries
//   n - 1    RETURN
//
// Standard rows, by the element's role in the message and whether it is a
// list (the symbols each takes; "present" tests the element's error field
// in msge, "merge" is res := mergeCheckResult(res, ...)):
//
//   NotAllowed      single 5: present? UnexpectedPara(ED, false); merge
//                   list   9: present? each entry i: UnexpectedPara(EDs[i],
//                             false); merge; next
//   Allowed         single 8: present? res1 := UnexpectedPara(ED, true);
//                             merge res1; res1 = ok: keep
//                   list  12: each entry: as single; res1 = ok: keep, next;
//                             otherwise stop
//   AllowedER       single 11: as Allowed, then noER := false before the
//                             keep; noER := true when res1 is not ok and
//                             when the endpoint reference is absent
//   Mandatory       single 11: present? res1 := MandatoryPara(ED); merge
//                             res1; res1 = ok or causeSplitAndOk: keep;
//                             absent: merge AbsentMandPara
//                   list  15: each entry: as single, keep and next on ok
//                             or causeSplitAndOk, otherwise stop; absent:
//                             merge AbsentMandPara
//   MandatorySplit  list  16: as Mandatory, but causeSplitAndOk keeps the
//                             element of inmsg ("keep from inmsg")
//
// "keep" is ries!E := msg!ies!E (the whole list for a list element). The
// members known only by their symbol counts (STATUS 163, STATUS ENQUIRY
// 148, FACILITY 157, CONNECT ACKNOWLEDGE 145, RESTART 148, DROP PARTY 147)
// reach them because each row kind is a fixed run of steps, the same in
// every member.
//
// A special block (an endpoint-reference block, a usage decision, the
// connection-identifier block of CALL PROCEEDING, oldstatusMsg save and
// restore, the preres epilogue) is a row of its own: a list of steps, each
// one symbol, written with the step makers below. A step reaches the
// procedure's variables and the check variables through the context.
//
// Declaring a checker (the names are those of the package's scope ids):
//
//   // A frame with a local of its own after the family's (the layer's
//   // records: the engine's frame first, as Check).
//   struct yVDef_z_Q2931ssTypes_0042V16_checkaddpartyer {
//     xCheckFrame Check;
//     z_AppQ2931ss_1V_q2931ssmessage oldstatusMsg;
//   };
//   using yAPF = yVDef_z_Q2931ssTypes_0042V16_checkaddpartyer;
//
//   // A block: the endpoint reference of an ADD PARTY (a sketch).
//   enum { yErPresent, yErCheck, yErMerge, ... };
//   constexpr xCheckStep yAddPartyER[] = {
//       xDecide([](xCheckContext &C) { return C.Present() ? yErCheck : yErAbsent; }),
//       xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.MandatoryER(C.ED()); }),
//       xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.yR); }),
//       xTask([](xCheckContext &C) {
//         C.As<yAPF>().oldstatusMsg = ...;   // the member's own local
//         C.SetRes(C.F.yM);
//       }),
//       ...
//       xRemote([](xCheckContext &C) { return C.RemoteCall(...); },
//               ySigR_pREPLY_z_Q2931ssTypes_0V_whatpartystate),
//       xReply([](xCheckContext &C) { ... C.Reply<yPDef_...>()->Param1 ... }),
//       xJoin(xRowEnd)};
//
//   const xCheckRow yRows_checkAddPartyER[] = {
//       YCHECK(NotAllowed, aTMAdaptionLayerParameters),
//       ...
//       YCHECK(Mandatory, calledPartyNumber),
//       ...
//       YCHECK_BLOCK(endpointReference, yAddPartyER),
//       YCHECK_BLOCK(None, xPreresEpilogue)};
//   YCHECKER(z_Q2931ssTypes_0042V16_checkaddpartyer, "checkAddPartyER",
//            yPrsR_z_Q2931ssTypes_0042V_callcontrol_pt, xMsgHandlerFamily, yAPF,
//            yRows_checkAddPartyER)
//
// YCHECKER defines the procedure's descriptor yPrdR_<Stem>, its body, its
// member yCheck_<Stem> and its symbol table (made when the program starts);
// the member still declares its parameters and locals (res, preres, i,
// res1, ries and its own) on the xCheckFrame fields in the order of its
// symbol tree: YCHECK_LOCALS (res, i, res1, ries) or YCHECK_LOCALS_ER
// (preres first) give the usual ones and the node list yTree_<Stem> that
// the package initialiser registers after the process type's earlier
// procedures (a member whose locals are not registered leaks what its
// frame's ries holds when the frame is released). A header declares a checker of another file with
// YCHECKER_DECL(Stem). A caller fills a frame with
// xCheckFrameOf<Frame>(yPrdR_<Stem>, &res) (or (..., &res, &preres) for an
// endpoint-reference variant) and calls it (XCALL); the result is in res
// when the call returns, the kept elements in msg, the answers in the
// check variables of MsgHandler_PT (msghandler.h).
//
// What the engine gives a member, in short:
//   rows       YCHECK(Role, Element): NotAllowed, Allowed, AllowedER,
//              Mandatory, MandatorySplit (list: causeSplitAndOk keeps the
//              element of inmsg); YCHECK_BLOCK(Element or None, Steps)
//   steps      xTask, xDecide, xCall(xsk_VALUECALL or xsk_CALL), xRemote +
//              xReply, xJoin; targets: a step index, xStepNext, xRowEnd
//   context    Present, ED, Length, EDs (entry F.i), Keep, KeepFrom,
//              Unexpected, Mandatory, MandatoryER, Absent, Merge (frames
//              whose results land in F.yR / F.yM), SetRes, SetRes1, SetI,
//              SetNoER, If, Answer, RemoteCall, Reply, As<Frame>; V (the
//              check variables), VarP
//   epilogue   xPreresEpilogue, xPreresEpilogueMsg (below)
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "kernel/layer/layer.h"
#include "kernel/layer/steps.h"
#include "q2931/packages/msghandler.h"

// ---------------------------------------------------------------------------
// The information elements, in the fixed examination order.

enum class xIE : int8_t {
  aTMAdaptionLayerParameters,
  aTMTrafficDescriptor,
  broadbandBearerCapability,
  broadbandHighLayerInformation,
  broadbandLowLayerInformations,
  broadbandSendingComplete,
  callState,
  callingPartyNumber,
  callingPartySubaddress,
  calledPartyNumber,
  calledPartySubaddress,
  causes,
  connectionIdentifier,
  endpointState,
  endToEndTransitDelay,
  notificationIndicator,
  oAMTrafficDescriptor,
  qualityOfServiceParameter,
  restartIndicator,
  transitNetworkSelections,
  facilities,
  plainParameters,
  endpointReference,
  None // a block that belongs to no element
};
constexpr int xIECount = static_cast<int>(xIE::None);

// Where an element lives: its error field (and Present flag) in MsgError,
// its value (and Present flag) in InformationElements, its sort.
struct xCheckElement {
  const char *Name; // as the report of an absent component names it
  bool List;
  size_t Error, ErrorPresent;
  size_t Value, ValuePresent;
  xSortIdNode Sort;
};
const xCheckElement &xCheckElementOf(xIE E);
// True when E is one of the five list elements.
constexpr bool xIsList(xIE E) {
  return E == xIE::broadbandLowLayerInformations || E == xIE::causes ||
         E == xIE::transitNetworkSelections || E == xIE::facilities || E == xIE::plainParameters;
}

// ---------------------------------------------------------------------------
// The frame every checker begins with: its parameters (held by address),
// its three locals and the values its value calls return between symbols.

struct xCheckFrame {
  xPrdStruct Head;
  z_IntQ2931ss_A_checkresulttypestatus *preres; // the endpoint-reference variants only
  z_IntQ2931ss_9_checkresulttype *res;          // the result, the caller's variable
  SDL_Integer i;
  z_IntQ2931ss_9_checkresulttype res1;
  z_AppQ2931ss_1U_informationelements ries;
  // What value calls return (no SDL variables): a reaction's result (yR),
  // a merge's (yM), and one value of another sort for a member's block.
  z_IntQ2931ss_9_checkresulttype yR;
  z_IntQ2931ss_9_checkresulttype yM;
  SDL_Integer yValue;
};

// A frame of checker Prd (frame type Frame) whose result goes to *Res (and,
// for an endpoint-reference variant, preres to *Preres).
template <class Frame>
inline xPrdNode xCheckFrameOf(xPrdIdStruct &Prd, z_IntQ2931ss_9_checkresulttype *Res,
                              z_IntQ2931ss_A_checkresulttypestatus *Preres = nullptr) {
  auto *F = xGetPrdOf<Frame>(&Prd);
  xCheckFrame *C = reinterpret_cast<xCheckFrame *>(F);
  C->res = Res;
  C->preres = Preres;
  return &C->Head;
}

// ---------------------------------------------------------------------------
// Steps: the step engine's, with the checkers' context (the targets
// xStepNext, xRowEnd and xStopped are the engine's too).

struct xCheckContext;
using xCheckStep = xStep<xCheckContext>;

constexpr xCheckStep xTask(void (*Task)(xCheckContext &), int16_t Next = xStepNext) {
  return xStepTask(Task, Next);
}
constexpr xCheckStep xDecide(int (*Decide)(xCheckContext &)) { return xStepDecide(Decide); }
// A call: Kind xsk_VALUECALL for a value-returning procedure inside an
// expression, xsk_CALL for a procedure call symbol.
constexpr xCheckStep xCall(int32_t Kind, xPrdNode (*Call)(xCheckContext &),
                           int16_t Next = xStepNext) {
  return xStepCall(Kind, Call, Next);
}
// A remote procedure call: the call signal is output and the check waits
// for Reply; the next step must be an xReply, which runs with the reply as
// the signal being consumed.
constexpr xCheckStep xRemote(xSignalNode (*Remote)(xCheckContext &), xSignalIdStruct &Reply) {
  return xStepRemote(Remote, Reply);
}
constexpr xCheckStep xReply(void (*Task)(xCheckContext &), int16_t Next = xStepNext) {
  return xStepReply(Task, Next);
}
constexpr xCheckStep xJoin(int16_t Next) { return xStepJoin<xCheckContext>(Next); }

// ---------------------------------------------------------------------------
// The context of a step: the instance (the engine's part: VarP, If,
// Answer, RemoteCall, Reply), the frame, the check variables, the family's
// procedures and the row's element.

struct xCheckContext : xStepContext {
  xCheckFrame &F;
  xCheckVars V;
  const xCheckFamily &Family;
  const xCheckElement *E; // null for a row of no element

  // The member's own frame record (it begins with the xCheckFrame).
  template <class Frame>
  Frame &As() const {
    return *reinterpret_cast<Frame *>(&F);
  }
  z_IntQ2931ss_9_checkresulttype Res() const { return *F.res; }

  // The row's element: whether its error field is present in msge, its
  // error record, the length of its list of records and entry i of it.
  bool Present() const;
  z_IntQ2931ss_4_ieerrorstruct ED() const;
  SDL_Integer Length() const;
  z_IntQ2931ss_4_ieerrorstruct EDs() const;
  // ries!E := msg!ies!E, or := From!ies!E (the substitute message); an
  // absent source is reported and copied as it stands.
  void Keep() const;
  void KeepFrom(const z_AppQ2931ss_1V_q2931ssmessage &From) const;

  // Frames of the family's procedures: the reactions' results go to F.yR,
  // a merge's to F.yM.
  xPrdNode Unexpected(const z_IntQ2931ss_4_ieerrorstruct &Ies, bool Known) const;
  xPrdNode Mandatory(const z_IntQ2931ss_4_ieerrorstruct &Ies) const;
  xPrdNode MandatoryER(const z_IntQ2931ss_4_ieerrorstruct &Ies) const;
  xPrdNode Absent() const;
  xPrdNode Merge(z_IntQ2931ss_9_checkresulttype A, z_IntQ2931ss_9_checkresulttype B) const;

  // Traced assignments of the frame's and the check variables.
  void SetRes(z_IntQ2931ss_9_checkresulttype R) const;
  void SetRes1(z_IntQ2931ss_9_checkresulttype R) const;
  void SetI(SDL_Integer I) const;
  void SetNoER(bool Value) const;
};

// ---------------------------------------------------------------------------
// The epilogue of the endpoint-reference variants, a block of no element
// before the tail (YCHECK_BLOCK(None, xPreresEpilogue)): preres :=
// genpreres (of CallControl_PT); then by res: ok gives preres!res := ok;
// causeSplitAndOk gives res := ok, preres!res := causeSplitAndOk,
// preres!cv1 := the first cause value of the substitute message (inmsg, or
// msg in xPreresEpilogueMsg) and, when secondCauseSet, preres!cv2 :=
// secondCause; statusAndOk gives res := ok, preres!res := statusAndOk,
// preres!cv1 := the first cause value of outmsgStatus; any other res
// leaves both. Eleven symbols:
//   0 preres := genpreres   1 res?   2 preres!res := ok
//   3 res := ok   4 preres!res := causeSplitAndOk   5 preres!cv1 :=
//   6 secondCauseSet?   7 preres!cv2 := secondCause
//   8 res := ok   9 preres!res := statusAndOk   10 preres!cv1 :=
// A member that adds a step of its own at ok writes its own block with
// the same steps.
constexpr int xPreresEpilogueSteps = 11;
extern const xCheckStep xPreresEpilogue[xPreresEpilogueSteps];
extern const xCheckStep xPreresEpilogueMsg[xPreresEpilogueSteps];

// ---------------------------------------------------------------------------
// Rows and members.

struct xCheckRow {
  const xCheckStep *Steps;
  int16_t Count;
  xIE Element;
  int32_t Line;
};

enum class xRole : int8_t { NotAllowed, Allowed, AllowedER, Mandatory, MandatorySplit };
// The standard row of Role for Element, at source line Line.
xCheckRow xCheckRowOf(xRole Role, xIE Element, int32_t Line);
// The steps of the standard row of Role for a single or a list element.
struct xCheckSteps {
  const xCheckStep *Steps;
  int16_t Count;
};
xCheckSteps xStandardSteps(xRole Role, bool List);

#define YCHECK(Role, Element) xCheckRowOf(xRole::Role, xIE::Element, __LINE__)
#define YCHECK_BLOCK(Element, Steps) \
  xCheckRow { (Steps), static_cast<int16_t>(std::size(Steps)), xIE::Element, __LINE__ }

struct xCheckMember {
  xPrdIdStruct *Procedure;
  const xCheckFamily *Family;
  const xCheckRow *Rows;
  int32_t RowCount;
  const char *File;
  int32_t Line;
  xStepLayout *Layout; // made by xCheckPrepare
};

// Lays the member's symbols out and gives its procedure that symbol table
// (and its coverage counters); called once, when the program starts.
bool xCheckPrepare(xCheckMember &M);
// The body of every checker: runs the member's frame from its restart
// address.
int xCheckRun(xPrsNode VarP, xPrdNode Frame, xCheckMember &M);
// The number of symbols of a member, START and RETURN included.
int xCheckSymbolCount(const xCheckMember &M);

// A checker: its descriptor yPrdR_<Stem> (child of Parent), its body and
// its member, laid out when the program starts. Rows is an array of
// xCheckRow (YCHECK, YCHECK_BLOCK) declared before it; FrameType the
// member's frame record.
#define YCHECKER(Stem, Text, Parent, Family, FrameType, Rows)                  \
  extern xCheckMember yCheck_##Stem;                                           \
  YPRD_FUNCTION(Stem) { return xCheckRun(VarP, Frame, yCheck_##Stem); }        \
  YPROCEDURE(Stem, Text, Parent, FrameType, Stem, {})                          \
  xCheckMember yCheck_##Stem = {                                               \
      &yPrdR_##Stem, &(Family), (Rows), static_cast<int32_t>(std::size(Rows)), \
      __FILE__,      __LINE__,  nullptr};                                      \
  [[maybe_unused]] static const bool yCheckReady_##Stem = xCheckPrepare(yCheck_##Stem);

// The parameters and locals of a checker whose frame begins with the
// engine's, in the order of the symbol tree: res (held by address), i,
// res1, ries; and yTree_<Stem>, its descriptor followed by them. Path is
// empty for a frame that is an xCheckFrame, "Check." for one that begins
// with it as Check. A member with more (preres first, a local of its own)
// writes its own list the same way.
#define YCHECK_FIELDS_(Stem, FrameType, Path)                                                   \
  YINOUT(yPrdR_##Stem, "res", FrameType, Path res, ySrtR_z_IntQ2931ss_9_checkresulttype)        \
  , YVARIABLE(yPrdR_##Stem, "i", FrameType, Path i, xSrtR_SDL_Integer)                          \
  , YVARIABLE(yPrdR_##Stem, "res1", FrameType, Path res1, ySrtR_z_IntQ2931ss_9_checkresulttype) \
  , YVARIABLE(yPrdR_##Stem, "ries", FrameType, Path ries, ySrtR_z_AppQ2931ss_1U_informationelements)
#define YCHECK_LOCALS(Stem, FrameType, Path)                                  \
  static std::array yLocals_##Stem = {YCHECK_FIELDS_(Stem, FrameType, Path)}; \
  YNODES(yTree_##Stem, yPrdR_##Stem, yLocals_##Stem)
// The same with preres, an in/out parameter before res.
#define YCHECK_LOCALS_ER(Stem, FrameType, Path)                                              \
  static std::array yLocals_##Stem = {YINOUT(yPrdR_##Stem, "preres", FrameType, Path preres, \
                                             ySrtR_z_IntQ2931ss_A_checkresulttypestatus),    \
                                      YCHECK_FIELDS_(Stem, FrameType, Path)};                \
  YNODES(yTree_##Stem, yPrdR_##Stem, yLocals_##Stem)

// The descriptor and member of a checker declared in another file.
#define YCHECKER_DECL(Stem)          \
  extern xPrdIdStruct yPrdR_##Stem;  \
  extern xCheckMember yCheck_##Stem; \
  extern const xNodeList yTree_##Stem;

// The role table of checkFacility (MsgHandler_PT's and the GFP-only
// coordination's).
extern const xCheckRow yRows_checkFacility[xIECount];

// The three checkers of MsgHandler_PT, with their nodes.
YCHECKER_DECL(z_Q2931ssTypes_0042R5_checkstatus)
YCHECKER_DECL(z_Q2931ssTypes_0042R6_checkstatusenquiry)
YCHECKER_DECL(z_Q2931ssTypes_0042R7_checkfacility)
