// Process type MsgHandler_PT: its descriptor and variables, the start
// action, mergeIEAI and mergeCheckResult, and the four reactions to
// information-element errors (AbsentMandPara, UnexpectedPara,
// MandatoryPara, mandatoryParaER). The reactions' decision tables are the
// constant tables below: each decision looks its answer up, and the body
// holds one block of symbols per answer. A reaction that builds a message
// calls the constructor with the process variable as its target (the call
// symbol), then the assignment symbol traces it.
#include "q2931/packages/msghandler.h"

#include "q2931/packages/blocksignals.h"

#include "q2931/packages/constructorcalls.h"

#include <vector>

// Parent of both the process type and its start-up signal below.
#define yQ2931SS yBloR_z_Q2931ssTypes_004_q2931ss_bt

// ---------------------------------------------------------------------------
// The process type.

YUNIT(Prs, z_Q2931ssTypes_0042R_msghandler_pt)
YPROCESS(z_Q2931ssTypes_0042R_msghandler_pt, "MsgHandler_PT", yQ2931SS, yMsgHandler, nullptr,
         nullptr, {.IsType = true})
YSTARTUP(z_Q2931ssTypes_0042R_msghandler_pt_startup, "-", yQ2931SS, xSignalRecord<>)

namespace {
#define yMH yPrsR_z_Q2931ssTypes_0042R_msghandler_pt
#define yMSG_SORT ySrtR_z_AppQ2931ss_1V_q2931ssmessage
// Each row ties an SDL name to its field in yMsgHandler and to its sort. yTail appends the rows in
// this order, so moving a row moves the variable in the tree as well. The last four, gfpinv to
// gfpres, are not handed out by xMsgHandlerVars, so the reactions do not see them.
std::array yVars_MsgHandler = {
    YVARIABLE(yMH, "msg", yMsgHandler, msg, yMSG_SORT),
    YVARIABLE(yMH, "outmsgStatus", yMsgHandler, outmsgStatus, yMSG_SORT),
    YVARIABLE(yMH, "outmsgClear", yMsgHandler, outmsgClear, yMSG_SORT),
    YVARIABLE(yMH, "outmsgDropAck", yMsgHandler, outmsgDropAck, yMSG_SORT),
    YVARIABLE(yMH, "inmsg", yMsgHandler, inmsg, yMSG_SORT),
    YVARIABLE(yMH, "msge", yMsgHandler, msge, ySrtR_z_IntQ2931ss_6_msgerror),
    YVARIABLE(yMH, "secondCauseSet", yMsgHandler, secondCauseSet, xSrtR_SDL_Boolean),
    YVARIABLE(yMH, "secondCause", yMsgHandler, secondCause, ySrtR_z_AppQ2931ss_2J_causevalue),
    YVARIABLE(yMH, "noER", yMsgHandler, noER, xSrtR_SDL_Boolean),
    YVARIABLE(yMH, "firstERMessage", yMsgHandler, firstERMessage, xSrtR_SDL_Boolean),
    YVARIABLE(yMH, "firstMsgNoER", yMsgHandler, firstMsgNoER, xSrtR_SDL_Boolean),
    YVARIABLE(yMH, "gfpinv", yMsgHandler, gfpinv, ySrtR_z_GFPAPDU_0L_gfpinvokemessage),
    YVARIABLE(yMH, "gfprej", yMsgHandler, gfprej, ySrtR_z_GFPAPDU_0O_gfprejectmessage),
    YVARIABLE(yMH, "gfperr", yMsgHandler, gfperr, ySrtR_z_GFPAPDU_0N_gfperrormessage),
    YVARIABLE(yMH, "gfpres", yMsgHandler, gfpres, ySrtR_z_GFPAPDU_0M_gfpresultmessage)};
} // namespace

// Gives every variable listed above a defined start value. Structured values go through the
// default function of their sort, while flags and the cause are set directly. A field added to the
// record needs its default added here.
void yPAD_z_Q2931ssTypes_0042R_msghandler_pt(xPrsNode VarP) {
  auto *V = xVarsOf<yMsgHandler>(VarP);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&V->msg);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&V->outmsgStatus);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&V->outmsgClear);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&V->outmsgDropAck);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&V->inmsg);
  yDef_z_IntQ2931ss_6_msgerror(&V->msge);
  // The reactions write the flag and the cause as a pair, so a false flag with 0 stands for no
  // second cause recorded yet.
  V->secondCauseSet = SDL_False;
  V->secondCause = 0;
  V->noER = SDL_True;
  V->firstERMessage = SDL_True;
  V->firstMsgNoER = SDL_False;
  yDef_z_GFPAPDU_0L_gfpinvokemessage(&V->gfpinv);
  yDef_z_GFPAPDU_0O_gfprejectmessage(&V->gfprej);
  yDef_z_GFPAPDU_0N_gfperrormessage(&V->gfperr);
  yDef_z_GFPAPDU_0M_gfpresultmessage(&V->gfpres);
}

// Must run before a message is checked: the reactions get their input from these two variables,
// the message type, call reference and endpoint reference from msg and the message action
// indicator from msge. The current signal must carry the yPDef_z_Q2931ssTypes_Ind record, with the
// error description first and the message second.
void yTakeIndication(xPrsNode VarP) {
  auto *V = xVarsOf<yMsgHandler>(VarP);
  auto *S = xSignalParams<yPDef_z_Q2931ssTypes_Ind>(VarP);
  yAss_z_IntQ2931ss_6_msgerror(&V->msge, S->Param1, 0);
  xAssigned("msge := ", &V->msge, &ySrtR_z_IntQ2931ss_6_msgerror);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&V->msg, S->Param2, 0);
  xAssigned("msg := ", &V->msg, &yMSG_SORT);
}

// Hands out pointers, not copies, so whatever a reaction writes through them stays in the process
// instance after the procedure has returned. The initializer is positional and must follow the
// field order of xCheckVars. Several fields share a type, so a swap of two of them would still
// compile.
xCheckVars xMsgHandlerVars(xPrsNode VarP) {
  auto *V = xVarsOf<yMsgHandler>(VarP);
  return xCheckVars{&V->msg,   &V->outmsgStatus,   &V->outmsgClear,    &V->outmsgDropAck,
                    &V->inmsg, &V->msge,           &V->secondCauseSet, &V->secondCause,
                    &V->noER,  &V->firstERMessage, &V->firstMsgNoER};
}

// The entries are positional and do not follow the numbering of the procedures: unexpected,
// mandatory, absent, endpoint reference, merge. The checkers reach the reactions through this
// record, so two swapped entries would compile and call the wrong reaction.
const xCheckFamily xMsgHandlerFamily = {xMsgHandlerVars,
                                        &yPrdR_z_Q2931ssTypes_0042R3_unexpectedpara,
                                        &yPrdR_z_Q2931ssTypes_0042R4_mandatorypara,
                                        &yPrdR_z_Q2931ssTypes_0042R2_absentmandpara,
                                        &yPrdR_z_Q2931ssTypes_0042R8_mandatoryparaer,
                                        &yPrdR_z_Q2931ssTypes_0042R1_mergecheckresult};

// ---------------------------------------------------------------------------
// Literals, sorts and the small pieces every reaction shares.

namespace {

using yCR = z_IntQ2931ss_9_checkresulttype;
using yMsg = z_AppQ2931ss_1V_q2931ssmessage;
constexpr yCR yOk = z_IntQ2931ss_90_ok, yClearCall = z_IntQ2931ss_91_clearcall,
              yStatusAndIgnore = z_IntQ2931ss_92_statusandignore,
              yCauseSplitAndOk = z_IntQ2931ss_93_causesplitandok, yIgnore = z_IntQ2931ss_94_ignore,
              yDropAck = z_IntQ2931ss_95_dropack, yClearParty = z_IntQ2931ss_96_clearparty,
              yStatusAndOk = z_IntQ2931ss_97_statusandok, yDiscardIE = z_IntQ2931ss_98_discardie;
xSortIdNode const yMsgTypeSort = &ySrtR_z_AppQ2931ss_00_messagetype;
xSortIdNode const yIEAISort = &ySrtR_z_IntQ2931ss_2_ieactionindicator;
xSortIdNode const yMsgAISort = &ySrtR_z_IntQ2931ss_0_msgactionindicator;
xSortIdNode const yIEDescrSort = &ySrtR_z_IntQ2931ss_3_ieerrordescr;
xSortIdNode const yCauseValueSort = &ySrtR_z_AppQ2931ss_2J_causevalue;
// None of the process variables listed above is a call state, so the reactions pass this literal
// for every STATUS they build.
constexpr z_AppQ2931ss_0Y_callstate yNullState = z_AppQ2931ss_0Y0_nullstate;

// The message types the reactions name.
enum : SDL_Integer {
  ySetup = z_AppQ2931ss_0002_setupmsgid,
  yRelease = z_AppQ2931ss_0006_releasemsgid,
  yReleaseComplete = z_AppQ2931ss_0008_releasecompletemsgid,
  yAddParty = z_AppQ2931ss_000D_addpartymsgid,
  yAddPartyAck = z_AppQ2931ss_000E_addpartyacknowledgemsgid,
  yAddPartyReject = z_AppQ2931ss_000F_addpartyrejectmsgid,
  yDropParty = z_AppQ2931ss_000G_droppartymsgid,
  yDropPartyAck = z_AppQ2931ss_000H_droppartyacknowledgemsgid,
  yPartyAlerting = z_AppQ2931ss_000I_partyalertingmsgid,
  // The size of the tables indexed by message type. It is one past unknownmsgid, so that an
  // unknown message still finds an entry.
  yMessageTypes = z_AppQ2931ss_000J_unknownmsgid + 1
};
// ieainotsignificant is the highest literal the tables must cover, hence one more for the size;
// the message action indicator follows the same rule.
constexpr int yIEAICount = z_IntQ2931ss_26_ieainotsignificant + 1;
constexpr int yMsgAICount = z_IntQ2931ss_04_msgainotsignificant + 1;

// A decision on an enumeration value: traced, then its answer from Table;
// -1 for a value outside the sort (the decision error).
template <size_t N>
int yAnswerOf(SDL_Integer Value, xSortIdNode Sort, const std::array<signed char, N> &Table) {
  // Traced before the range test, so that a value outside the sort shows up in the trace too.
  xDecisionOf(Value, Sort);
  // SDL_Integer is signed, so both ends are tested before the value is used as an index. With
  // yIEAICount entries, ieainotsignificant is the last value accepted.
  if (Value < 0 || Value >= static_cast<SDL_Integer>(N)) {
    xDecisionError(Value, Sort);
    // The answer enumerations start at 0, so -1 cannot be mistaken for an answer; it lands in the
    // default branch of the switches that call this.
    return -1;
  }
  return Table[Value];
}

// Traced assignments of the reactions.
void yTraceMessage(const char *Text, yMsg *Msg) { xAssigned(Text, Msg, &yMSG_SORT); }
// The flag and the cause are traced under separate TASK symbols, hence two helpers. Their order
// differs by caller: UnexpectedPara stores the cause first, the other reactions set the flag
// first.
void ySecondCauseSet(const xCheckVars &V) {
  *V.secondCauseSet = SDL_True;
  xAssigned("secondCauseSet := ", V.secondCauseSet, &xSrtR_SDL_Boolean);
}
void ySecondCause(const xCheckVars &V, z_AppQ2931ss_2J_causevalue Cv) {
  *V.secondCause = Cv;
  xAssigned("secondCause := ", V.secondCause, yCauseValueSort);
}
// The endpoint reference of the message under check, whatever its flag.
const z_AppQ2931ss_1F_endpointreference &yER(const xCheckVars &V) {
  // A reference into msg, not a copy. The constructors that take it write to inmsg or
  // outmsgDropAck, so building the new message does not overwrite the reference they are reading.
  return V.msg->ies.endpointReference;
}

// Stores the result through the pointer that the frame functions at the end have put into Result,
// then leaves the procedure. It relies on the name yPrdVarP being in scope, and the loop wrapper
// makes it a single statement.
#define yRETURN(Value)           \
  do {                           \
    *yPrdVarP->Result = (Value); \
    XRETURN;                     \
  } while (0)
// Leaves the body after a decision error. Nothing is stored in *Result on this way out.
#define yNOANSWER()  \
  do {               \
    goto yl_suspend; \
  } while (0)

} // namespace

// ---------------------------------------------------------------------------
// mergeIEAI: the first test that either argument passes gives the result.

namespace {
// One test of mergeIEAI: the row applies when either argument equals A or B.
struct yIEAIRow {
  z_IntQ2931ss_2_ieactionindicator A, B; // the values tested (B may repeat A)
  z_IntQ2931ss_2_ieactionindicator Result;
};
// The order is the priority, strongest action first. Example: ieaidiscardmsgandignore merged with
// ieaidiscardmsgandreport fails row 0 and matches row 1, so the report wins. In the last row
// ieaireserved counts as ieaidiscardproceedandreport.
constexpr yIEAIRow yMergeIEAIList[4] = {
    {z_IntQ2931ss_20_ieaiclearcall, z_IntQ2931ss_20_ieaiclearcall, z_IntQ2931ss_20_ieaiclearcall},
    {z_IntQ2931ss_24_ieaidiscardmsgandreport, z_IntQ2931ss_24_ieaidiscardmsgandreport,
     z_IntQ2931ss_24_ieaidiscardmsgandreport},
    {z_IntQ2931ss_23_ieaidiscardmsgandignore, z_IntQ2931ss_23_ieaidiscardmsgandignore,
     z_IntQ2931ss_23_ieaidiscardmsgandignore},
    {z_IntQ2931ss_22_ieaidiscardproceedandreport, z_IntQ2931ss_25_ieaireserved,
     z_IntQ2931ss_22_ieaidiscardproceedandreport}};
// Reached only when both arguments are ieaidiscardandproceed or ieainotsignificant. Two indicators
// that are not significant therefore merge into ieaidiscardandproceed, not into
// ieainotsignificant.
constexpr z_IntQ2931ss_2_ieactionindicator yMergeIEAIOtherwise =
    z_IntQ2931ss_21_ieaidiscardandproceed;

using yIEAIFrame = yVDef_z_Q2931ssTypes_0042R0_mergeieai;
bool yEither(const yIEAIFrame *F, const yIEAIRow &R) {
  // The comparison is symmetric in the two arguments, so the order in which a caller passes them
  // does not change the result.
  return xDecision(F->ai1 == R.A || F->ai2 == R.A || F->ai1 == R.B || F->ai2 == R.B);
}

// Each row of the list takes two symbols, a decision with an odd number and its return with the
// next even one; symbol 9 is the fallback. A new row needs a new pair here and a higher number for
// the fallback.
YPRD_FUNCTION(yPRD_mergeIEAI) {
  YPRD_BEGIN(yIEAIFrame)
  XSYMBOL(1, DECISION)
  if (yEither(yPrdVarP, yMergeIEAIList[0])) {
    XSYMBOL(2, RETURN)
    yRETURN(yMergeIEAIList[0].Result);
  }
  XSYMBOL(3, DECISION)
  if (yEither(yPrdVarP, yMergeIEAIList[1])) {
    XSYMBOL(4, RETURN)
    yRETURN(yMergeIEAIList[1].Result);
  }
  XSYMBOL(5, DECISION)
  if (yEither(yPrdVarP, yMergeIEAIList[2])) {
    XSYMBOL(6, RETURN)
    yRETURN(yMergeIEAIList[2].Result);
  }
  XSYMBOL(7, DECISION)
  if (yEither(yPrdVarP, yMergeIEAIList[3])) {
    XSYMBOL(8, RETURN)
    yRETURN(yMergeIEAIList[3].Result);
  }
  XSYMBOL(9, RETURN)
  yRETURN(yMergeIEAIOtherwise);
  YPRD_END
}
} // namespace

// ---------------------------------------------------------------------------
// mergeCheckResult: the first literal of the list that either argument
// holds; ok when neither holds one. The GFP-only coordination's copy has
// the list without dropAck.

namespace {
// Again the order is the priority. statusAndOk and discardIE are not listed, so they merge like
// ok: statusAndOk with ignore gives ignore, and statusAndOk with discardIE gives ok.
constexpr yCR yMergeList[6] = {yClearCall,       yClearParty,      yDropAck,
                               yCauseSplitAndOk, yStatusAndIgnore, yIgnore};
// Must stay equal to yMergeList without yDropAck, because xMergeCheckResult derives this variant
// from the longer list by skipping that one entry.
constexpr yCR yMergeListGFP[5] = {yClearCall, yClearParty, yCauseSplitAndOk, yStatusAndIgnore,
                                  yIgnore};
using yMergeFrame = yVDef_z_Q2931ssTypes_0042R1_mergecheckresult;
bool yHolds(const yMergeFrame *F, yCR L) { return xDecision(F->check1 == L || F->check2 == L); }

// Walks yMergeList from the strongest result down, with a decision symbol and a return symbol for
// each entry. Example: statusAndIgnore with clearParty passes symbol 1, matches at symbol 3 and
// returns clearParty at symbol 4.
int yMergeBody(xPrsNode VarP, xPrdNode Frame) {
  YPRD_BEGIN(yMergeFrame)
  XSYMBOL(1, DECISION)
  if (yHolds(yPrdVarP, yMergeList[0])) {
    XSYMBOL(2, RETURN)
    yRETURN(yMergeList[0]);
  }
  XSYMBOL(3, DECISION)
  if (yHolds(yPrdVarP, yMergeList[1])) {
    XSYMBOL(4, RETURN)
    yRETURN(yMergeList[1]);
  }
  XSYMBOL(5, DECISION)
  if (yHolds(yPrdVarP, yMergeList[2])) {
    XSYMBOL(6, RETURN)
    yRETURN(yMergeList[2]);
  }
  XSYMBOL(7, DECISION)
  if (yHolds(yPrdVarP, yMergeList[3])) {
    XSYMBOL(8, RETURN)
    yRETURN(yMergeList[3]);
  }
  XSYMBOL(9, DECISION)
  if (yHolds(yPrdVarP, yMergeList[4])) {
    XSYMBOL(10, RETURN)
    yRETURN(yMergeList[4]);
  }
  XSYMBOL(11, DECISION)
  if (yHolds(yPrdVarP, yMergeList[5])) {
    XSYMBOL(12, RETURN)
    yRETURN(yMergeList[5]);
  }
  // Neither argument is in the list: each is ok, statusAndOk or discardIE.
  XSYMBOL(13, RETURN)
  yRETURN(yOk);
  YPRD_END
}

// A separate body, since its symbols are numbered differently: without the dropAck pair the
// fallback is symbol 11 instead of 13. A dropAck argument matches no entry here, so dropAck with
// ignore gives ignore and dropAck twice gives ok.
int yMergeBodyGFP(xPrsNode VarP, xPrdNode Frame) {
  YPRD_BEGIN(yMergeFrame)
  XSYMBOL(1, DECISION)
  if (yHolds(yPrdVarP, yMergeListGFP[0])) {
    XSYMBOL(2, RETURN)
    yRETURN(yMergeListGFP[0]);
  }
  XSYMBOL(3, DECISION)
  if (yHolds(yPrdVarP, yMergeListGFP[1])) {
    XSYMBOL(4, RETURN)
    yRETURN(yMergeListGFP[1]);
  }
  XSYMBOL(5, DECISION)
  if (yHolds(yPrdVarP, yMergeListGFP[2])) {
    XSYMBOL(6, RETURN)
    yRETURN(yMergeListGFP[2]);
  }
  XSYMBOL(7, DECISION)
  if (yHolds(yPrdVarP, yMergeListGFP[3])) {
    XSYMBOL(8, RETURN)
    yRETURN(yMergeListGFP[3]);
  }
  XSYMBOL(9, DECISION)
  if (yHolds(yPrdVarP, yMergeListGFP[4])) {
    XSYMBOL(10, RETURN)
    yRETURN(yMergeListGFP[4]);
  }
  XSYMBOL(11, RETURN)
  yRETURN(yOk);
  YPRD_END
}

// The merge of MsgHandler_PT itself uses the full list.
YPRD_FUNCTION(yPRD_mergeCheckResult) { return yMergeBody(VarP, Frame); }
} // namespace

// Lets another process type run the same merge under its own procedure descriptor. The frame must
// be a yMergeFrame, since both bodies read check1, check2 and Result from it.
int yBody_MergeCheckResult(xPrsNode VarP, xPrdNode Frame, bool WithDropAck) {
  return WithDropAck ? yMergeBody(VarP, Frame) : yMergeBodyGFP(VarP, Frame);
}

// The same merge as a plain function, without a procedure frame, symbols or trace. It must give
// the same answer as the two bodies above, so a change of priority has to reach this loop and both
// lists.
z_IntQ2931ss_9_checkresulttype xMergeCheckResult(z_IntQ2931ss_9_checkresulttype A,
                                                 z_IntQ2931ss_9_checkresulttype B,
                                                 bool WithDropAck) {
  // The first listed value that either argument holds wins. With WithDropAck false the entry
  // yDropAck is passed over, which leaves exactly the entries of yMergeListGFP.
  for (yCR L : yMergeList)
    if ((WithDropAck || L != yDropAck) && (A == L || B == L)) return L;
  // As in the bodies, ok also stands for statusAndOk and discardIE.
  return yOk;
}

// ---------------------------------------------------------------------------
// AbsentMandPara: a mandatory element is missing. One decision on the
// message type; the party messages then decide on the endpoint reference.

namespace {
enum yAbsentAnswer : signed char {
  yAbsReleaseComplete,
  yAbsRelease,
  yAbsSetup,
  yAbsAddParty,
  yAbsDropPartyAck,
  yAbsAddPartyReject,
  yAbsDropParty,
  yAbsOther
};
// The fill has to come first. T{} sets the entries to 0, which is yAbsReleaseComplete, so without
// the fill each message type not named below would be treated as a RELEASE COMPLETE.
constexpr std::array<signed char, yMessageTypes> yAbsentTable = [] {
  std::array<signed char, yMessageTypes> T{};
  T.fill(yAbsOther);
  T[yReleaseComplete] = yAbsReleaseComplete;
  T[yRelease] = yAbsRelease;
  T[ySetup] = yAbsSetup;
  T[yAddParty] = yAbsAddParty;
  T[yDropPartyAck] = yAbsDropPartyAck;
  T[yAddPartyReject] = yAbsAddPartyReject;
  T[yDropParty] = yAbsDropParty;
  return T;
}();

using yAbsentFrame = yVDef_z_Q2931ssTypes_0042R2_absentmandpara;
// Fetches the variable pointers anew at each use and needs VarP in scope. It is undefined after
// this reaction because UnexpectedPara defines it differently.
#define yVS xMsgHandlerVars(VarP)

// The result tells the caller which variable holds the message that was built: causeSplitAndOk
// goes with inmsg, clearCall with outmsgClear, clearParty with outmsgDropAck and statusAndIgnore
// with outmsgStatus. The last argument of each XCALL repeats the number of its own symbol, so the
// two must be renumbered together.
YPRD_FUNCTION(yPRD_AbsentMandPara) {
  YPRD_BEGIN(yAbsentFrame)
  // The start symbol takes the call reference into cr.
  yPrdVarP->cr = yVS.msg->callReference;
  XSYMBOL(1, DECISION)
  switch (yAnswerOf(yVS.msg->msgType, yMsgTypeSort, yAbsentTable)) {
    case yAbsReleaseComplete:
      goto yl_rc;
    case yAbsRelease:
      goto yl_release;
    case yAbsSetup:
      goto yl_setup;
    case yAbsAddParty:
      goto yl_addparty;
    case yAbsDropPartyAck:
      goto yl_droppartyack;
    case yAbsAddPartyReject:
      goto yl_addpartyreject;
    case yAbsDropParty:
      goto yl_dropparty;
    case yAbsOther:
      goto yl_other;
    default:
      yNOANSWER();
  }
// The clearing message is not rejected: a complete one with the same call reference and cause 31
// is built in inmsg, and causeSplitAndOk lets the check go on.
yl_rc:
  XSYMBOL(2, VALUECALL)
  XCALL(yCall_createReleaseComplete(yPrdVarP->cr, 31, yVS.inmsg), -1, 2)
  XSYMBOL(3, TASK)
  yTraceMessage("inmsg := ", yVS.inmsg);
  XSYMBOL(4, RETURN)
  yRETURN(yCauseSplitAndOk);
// As for RELEASE COMPLETE, but the error itself is also kept: cause 31 goes into the substitute in
// inmsg, while 96 is stored as the second cause.
yl_release:
  XSYMBOL(5, VALUECALL)
  XCALL(yCall_createRelease(yPrdVarP->cr, 31, yVS.inmsg), -1, 5)
  XSYMBOL(6, TASK)
  yTraceMessage("inmsg := ", yVS.inmsg);
  XSYMBOL(7, TASK)
  ySecondCauseSet(yVS);
  XSYMBOL(8, TASK)
  ySecondCause(yVS, 96);
  XSYMBOL(9, RETURN)
  yRETURN(yCauseSplitAndOk);
// A SETUP is answered, not replaced, so the new message goes to outmsgClear and carries 96
// directly.
yl_setup:
  XSYMBOL(10, VALUECALL)
  XCALL(yCall_createReleaseComplete(yPrdVarP->cr, 96, yVS.outmsgClear), -1, 10)
  XSYMBOL(11, TASK)
  yTraceMessage("outmsgClear := ", yVS.outmsgClear);
  XSYMBOL(12, RETURN)
  yRETURN(yClearCall);
// The endpoint reference may itself be the missing element, so its presence flag is tested before
// it is copied into the ADD PARTY REJECT.
yl_addparty:
  XSYMBOL(13, DECISION)
  if (xDecision(yVS.msg->ies.endpointReferencePresent)) {
    XSYMBOL(14, VALUECALL)
    XCALL(yCall_createAddPartyReject(yPrdVarP->cr, yER(yVS), 96, yVS.outmsgDropAck), -1, 14)
    XSYMBOL(15, TASK)
    yTraceMessage("outmsgDropAck := ", yVS.outmsgDropAck);
    XSYMBOL(16, RETURN)
    yRETURN(yClearParty);
  }
  XSYMBOL(17, RETURN)
  yRETURN(yStatusAndIgnore);
// With an endpoint reference this follows the RELEASE pattern: a substitute with cause 31 in inmsg
// and 96 as second cause. yCall_createCauseER serves several party messages, and the descriptor
// passed to it chooses which one is built.
yl_droppartyack:
  XSYMBOL(18, DECISION)
  if (xDecision(yVS.msg->ies.endpointReferencePresent)) {
    XSYMBOL(19, VALUECALL)
    XCALL(yCall_createCauseER(yPrdR_z_Q2931ssTypes_08_createdroppartyacknowledge, yPrdVarP->cr, 31,
                              yER(yVS), yVS.inmsg),
          -1, 19)
    XSYMBOL(20, TASK)
    yTraceMessage("inmsg := ", yVS.inmsg);
    XSYMBOL(21, TASK)
    ySecondCauseSet(yVS);
    XSYMBOL(22, TASK)
    ySecondCause(yVS, 96);
    XSYMBOL(23, RETURN)
    yRETURN(yCauseSplitAndOk);
  }
  XSYMBOL(24, RETURN)
  yRETURN(yClearCall);
// The substitute again carries cause 31, but unlike the two DROP PARTY messages no second cause is
// recorded.
yl_addpartyreject:
  XSYMBOL(25, DECISION)
  if (xDecision(yVS.msg->ies.endpointReferencePresent)) {
    XSYMBOL(26, VALUECALL)
    XCALL(yCall_createAddPartyReject(yPrdVarP->cr, yER(yVS), 31, yVS.inmsg), -1, 26)
    XSYMBOL(27, TASK)
    yTraceMessage("inmsg := ", yVS.inmsg);
    XSYMBOL(28, RETURN)
    yRETURN(yCauseSplitAndOk);
  }
  XSYMBOL(29, RETURN)
  yRETURN(yClearCall);
yl_dropparty:
  XSYMBOL(30, DECISION)
  if (xDecision(yVS.msg->ies.endpointReferencePresent)) {
    XSYMBOL(31, VALUECALL)
    XCALL(yCall_createCauseER(yPrdR_z_Q2931ssTypes_0A_createdropparty, yPrdVarP->cr, 31, yER(yVS),
                              yVS.inmsg),
          -1, 31)
    XSYMBOL(32, TASK)
    yTraceMessage("inmsg := ", yVS.inmsg);
    XSYMBOL(33, TASK)
    ySecondCauseSet(yVS);
    XSYMBOL(34, TASK)
    ySecondCause(yVS, 96);
    XSYMBOL(35, RETURN)
    yRETURN(yCauseSplitAndOk);
  }
  XSYMBOL(36, RETURN)
  yRETURN(yClearCall);
// All message types without a row of their own end here, among them CONNECT-like or restart
// messages: the call is kept, the message is dropped and a STATUS with cause 96 reports why.
yl_other:
  XSYMBOL(37, VALUECALL)
  XCALL(yCall_createStatus(yPrdVarP->cr, yNullState, 96, yVS.outmsgStatus), -1, 37)
  XSYMBOL(38, TASK)
  yTraceMessage("outmsgStatus := ", yVS.outmsgStatus);
  XSYMBOL(39, RETURN)
  yRETURN(yStatusAndIgnore);
  YPRD_END
}
} // namespace
#undef yVS

// ---------------------------------------------------------------------------
// UnexpectedPara: an element the message does not allow (known false) or a
// content error in an optional one. Step 1 chooses the cause, step 2
// decides by the message type, step 3 by the element's action indicator.

namespace {
enum yUnexpType : signed char {
  yUxRelease,
  yUxReleaseComplete,
  yUxDropParty,
  yUxPartyAck,
  yUxOther
};
// As in yAbsentTable, the fill must precede the rows, because 0 would mean yUxRelease. DROP PARTY
// ACKNOWLEDGE and ADD PARTY REJECT share one answer.
constexpr std::array<signed char, yMessageTypes> yUnexpectedTypes = [] {
  std::array<signed char, yMessageTypes> T{};
  T.fill(yUxOther);
  T[yRelease] = yUxRelease;
  T[yReleaseComplete] = yUxReleaseComplete;
  T[yDropParty] = yUxDropParty;
  T[yDropPartyAck] = yUxPartyAck;
  T[yAddPartyReject] = yUxPartyAck;
  return T;
}();
// The party messages: the action indicators that go on to step 3 (0) and
// those that drop the element (1).
constexpr std::array<signed char, yIEAICount> yUnexpectedPartyAI = {0, 1, 1, 0, 0, 1, 1};
enum yUnexpAI : signed char {
  yUaClear,
  yUaProceed,
  yUaReport,
  yUaIgnore,
  yUaReportIgnore,
  yUaNotSig
};
// Indexed by the value of the action indicator, so the answers must keep the order of the sort's
// literals. The reserved value is treated like ieaidiscardproceedandreport, the same choice that
// mergeIEAI makes.
constexpr std::array<signed char, yIEAICount> yUnexpectedAI = {
    yUaClear, yUaProceed, yUaReport, yUaIgnore, yUaReportIgnore, yUaReport, yUaNotSig};

using yUnexpFrame = yVDef_z_Q2931ssTypes_0042R3_unexpectedpara;
} // namespace

// The variables come from Family instead of from MsgHandler_PT, so that another process type with
// its own record can share this body. Example: a SETUP with a content error in an optional element
// whose indicator is ieaidiscardproceedandreport gets cv 100, goes through yUxOther to step 3, and
// returns statusAndOk with a STATUS in outmsgStatus.
int yBody_UnexpectedPara(xPrsNode VarP, xPrdNode Frame, const xCheckFamily &Family) {
#define yVS Family.Vars(VarP)
  YPRD_BEGIN(yUnexpFrame)
  XSYMBOL(1, DECISION)
  if (!xDecision(yPrdVarP->known)) {
    // An element that is not allowed is an error whatever its content, so this path skips the test
    // of ieErrorDescr.
    XSYMBOL(2, TASK)
    yPrdVarP->cv = 99;
    xAssigned("cv := ", &yPrdVarP->cv, yCauseValueSort);
    goto yl_step2;
  }
  // Only an allowed element gets here. Without a content error there is nothing to react to, and
  // cv is neither set nor needed.
  XSYMBOL(3, DECISION)
  if (xDecisionOf(yPrdVarP->ies.ieErrorDescr, yIEDescrSort) == z_IntQ2931ss_30_noieerror) {
    XSYMBOL(4, RETURN)
    yRETURN(yOk);
  }
  XSYMBOL(5, TASK)
  yPrdVarP->cv = 100;
  xAssigned("cv := ", &yPrdVarP->cv, yCauseValueSort);
// From here on cv is 99 or 100, whichever way was taken.
yl_step2:
  XSYMBOL(6, DECISION)
  switch (yAnswerOf(yVS.msg->msgType, yMsgTypeSort, yUnexpectedTypes)) {
    case yUxRelease:
      goto yl_release;
    case yUxReleaseComplete:
      goto yl_releasecomplete;
    case yUxDropParty:
      goto yl_dropparty;
    case yUxPartyAck:
      goto yl_partyack;
    case yUxOther:
      goto yl_step3;
    default:
      yNOANSWER();
  }
// A RELEASE is never refused for such an element: whatever the action indicator says, the element
// is dropped and cv is kept as the second cause.
yl_release:
  XSYMBOL(7, TASK)
  ySecondCause(yVS, yPrdVarP->cv);
  XSYMBOL(8, TASK)
  ySecondCauseSet(yVS);
  XSYMBOL(9, RETURN)
  yRETURN(yDiscardIE);
// Here the element is dropped without recording a cause.
yl_releasecomplete:
  XSYMBOL(10, RETURN)
  yRETURN(yDiscardIE);
// The action indicator decides between the treatment of RELEASE and step 3. Example:
// ieaidiscardproceedandreport is 1 in the table, so cv becomes the second cause and the element is
// dropped; ieaiclearcall is 0 and goes on to step 3.
yl_dropparty:
  XSYMBOL(11, DECISION)
  switch (yAnswerOf(yPrdVarP->ies.ieAI, yIEAISort, yUnexpectedPartyAI)) {
    case 1:
      break;
    case 0:
      goto yl_dropparty_step3;
    default:
      yNOANSWER();
  }
  XSYMBOL(12, TASK)
  ySecondCause(yVS, yPrdVarP->cv);
  XSYMBOL(13, TASK)
  ySecondCauseSet(yVS);
  XSYMBOL(14, RETURN)
  yRETURN(yDiscardIE);
yl_dropparty_step3:
  XJOIN(15, yl_step3);
// The same split by action indicator as for DROP PARTY, but the dropped element leaves no second
// cause behind.
yl_partyack:
  XSYMBOL(16, DECISION)
  switch (yAnswerOf(yPrdVarP->ies.ieAI, yIEAISort, yUnexpectedPartyAI)) {
    case 1:
      break;
    case 0:
      goto yl_partyack_step3;
    default:
      yNOANSWER();
  }
  XSYMBOL(17, RETURN)
  yRETURN(yDiscardIE);
yl_partyack_step3:
  XJOIN(18, yl_step3);
// The party messages arrive here only with the indicators marked 0 above, so for them the outcome
// is to clear, to ignore or to report and ignore.
yl_step3:
  XSYMBOL(19, DECISION)
  switch (yAnswerOf(yPrdVarP->ies.ieAI, yIEAISort, yUnexpectedAI)) {
    case yUaClear:
      goto yl_clear;
    case yUaProceed:
      goto yl_proceed;
    case yUaReport:
      goto yl_report;
    case yUaIgnore:
      goto yl_ignore;
    case yUaReportIgnore:
      goto yl_reportignore;
    case yUaNotSig:
      goto yl_notsig;
    default:
      yNOANSWER();
  }
// The whole call is cleared because of one element: the RELEASE in outmsgClear carries cv as its
// cause.
yl_clear:
  XSYMBOL(20, VALUECALL)
  XCALL(yCall_createRelease(yVS.msg->callReference, yPrdVarP->cv, yVS.outmsgClear), -1, 20)
  XSYMBOL(21, TASK)
  yTraceMessage("outmsgClear := ", yVS.outmsgClear);
  XSYMBOL(22, RETURN)
  yRETURN(yClearCall);
yl_proceed:
  XSYMBOL(23, RETURN)
  yRETURN(yDiscardIE);
// The only way out with statusAndOk: the STATUS is built, yet the message itself is still
// accepted.
yl_report:
  XSYMBOL(24, VALUECALL)
  XCALL(yCall_createStatus(yVS.msg->callReference, yNullState, yPrdVarP->cv, yVS.outmsgStatus), -1,
        24)
  XSYMBOL(25, TASK)
  yTraceMessage("outmsgStatus := ", yVS.outmsgStatus);
  XSYMBOL(26, RETURN)
  yRETURN(yStatusAndOk);
yl_ignore:
  XSYMBOL(27, RETURN)
  yRETURN(yIgnore);
// The same STATUS as under yl_report; the different result is what makes the caller drop the
// message.
yl_reportignore:
  XSYMBOL(28, VALUECALL)
  XCALL(yCall_createStatus(yVS.msg->callReference, yNullState, yPrdVarP->cv, yVS.outmsgStatus), -1,
        28)
  XSYMBOL(29, TASK)
  yTraceMessage("outmsgStatus := ", yVS.outmsgStatus);
  XSYMBOL(30, RETURN)
  yRETURN(yStatusAndIgnore);
// Same result as yl_proceed, kept as a separate branch with its own symbol number.
yl_notsig:
  XSYMBOL(31, RETURN)
  yRETURN(yDiscardIE);
  YPRD_END
#undef yVS
}

namespace {
YPRD_FUNCTION(yPRD_UnexpectedPara) { return yBody_UnexpectedPara(VarP, Frame, xMsgHandlerFamily); }
} // namespace

// ---------------------------------------------------------------------------
// MandatoryPara: a received mandatory element. A content error is decided
// by the message type (the full table when the element's action indicator
// is not significant, else its first three rows), then by the element's
// action indicator, then by the message action indicator.

namespace {
enum yMandType : signed char {
  yMnReleaseComplete,
  yMnSetup,
  yMnRelease,
  yMnDropParty,
  yMnDropPartyAck,
  yMnAddParty,
  yMnAddPartyReject,
  yMnOther
};
// The fill comes first here too, since 0 is yMnReleaseComplete. How much of this table applies
// depends on the action indicator, see yMandatoryAlways.
constexpr std::array<signed char, yMessageTypes> yMandatoryTypes = [] {
  std::array<signed char, yMessageTypes> T{};
  T.fill(yMnOther);
  T[yReleaseComplete] = yMnReleaseComplete;
  T[ySetup] = yMnSetup;
  T[yRelease] = yMnRelease;
  T[yDropParty] = yMnDropParty;
  T[yDropPartyAck] = yMnDropPartyAck;
  T[yAddParty] = yMnAddParty;
  T[yAddPartyReject] = yMnAddPartyReject;
  return T;
}();
// The rows that apply whatever the action indicator.
constexpr bool yMandatoryAlways(int Answer) {
  // For these three messages the action indicator of the element is never consulted. The four
  // party messages use their rows only when it is not significant, and go to step 3 otherwise.
  return Answer == yMnReleaseComplete || Answer == yMnSetup || Answer == yMnRelease;
}
enum yMandAI : signed char { yMaClear, yMaReport, yMaIgnore, yMaStep4 };
// yMaStep4 stands at the indicators that would drop only the element. A mandatory element cannot
// simply be dropped, so the decision passes to the message action indicator.
constexpr std::array<signed char, yIEAICount> yMandatoryAI = {
    yMaClear, yMaStep4, yMaStep4, yMaIgnore, yMaReport, yMaStep4, yMaReport};
enum yMandMsgAI : signed char { yMmClear, yMmReport, yMmIgnore };
// Indexed by the message action indicator. The last entry belongs to msgainotsignificant and
// clears the call.
constexpr std::array<signed char, yMsgAICount> yMandatoryMsgAI = {yMmClear, yMmIgnore, yMmReport,
                                                                  yMmReport, yMmClear};

using yMandFrame = yVDef_z_Q2931ssTypes_0042R4_mandatorypara;
#define yVS xMsgHandlerVars(VarP)
#define yCRV yVS.msg->callReference

// Example: a DROP PARTY whose element has a content error and the indicator
// ieaidiscardmsgandignore takes yl_some_types, is not one of the three fixed types, and returns
// ignore from step 3. With ieainotsignificant the same message gets its own row: a substitute DROP
// PARTY in inmsg and 100 as second cause.
YPRD_FUNCTION(yPRD_MandatoryPara) {
  YPRD_BEGIN(yMandFrame)
  XSYMBOL(1, DECISION)
  if (xDecisionOf(yPrdVarP->ies.ieErrorDescr, yIEDescrSort) == z_IntQ2931ss_30_noieerror) {
    XSYMBOL(2, RETURN)
    yRETURN(yOk);
  }
  XSYMBOL(3, DECISION)
  if (!xDecision(yPrdVarP->ies.ieAI == z_IntQ2931ss_26_ieainotsignificant)) goto yl_some_types;
  XSYMBOL(4, DECISION)
  switch (yAnswerOf(yVS.msg->msgType, yMsgTypeSort, yMandatoryTypes)) {
    case yMnReleaseComplete:
      goto yl_rc;
    case yMnSetup:
      goto yl_setup;
    case yMnRelease:
      goto yl_release;
    case yMnDropParty:
      goto yl_dropparty;
    case yMnDropPartyAck:
      goto yl_droppartyack;
    case yMnAddParty:
      goto yl_addparty;
    case yMnAddPartyReject:
      goto yl_addpartyreject;
    case yMnOther:
      goto yl_other;
    default:
      yNOANSWER();
  }
// From here to yl_addpartyreject the blocks mirror AbsentMandPara, with 100 in place of 96 as the
// cause of the error. The substitutes in inmsg still carry cause 31.
yl_rc:
  XSYMBOL(5, VALUECALL)
  XCALL(yCall_createReleaseComplete(yCRV, 31, yVS.inmsg), -1, 5)
  XSYMBOL(6, TASK)
  yTraceMessage("inmsg := ", yVS.inmsg);
  XSYMBOL(7, RETURN)
  yRETURN(yCauseSplitAndOk);
yl_setup:
  XSYMBOL(8, VALUECALL)
  XCALL(yCall_createReleaseComplete(yCRV, 100, yVS.outmsgClear), -1, 8)
  XSYMBOL(9, TASK)
  yTraceMessage("outmsgClear := ", yVS.outmsgClear);
  XSYMBOL(10, RETURN)
  yRETURN(yClearCall);
yl_release:
  XSYMBOL(11, VALUECALL)
  XCALL(yCall_createRelease(yCRV, 31, yVS.inmsg), -1, 11)
  XSYMBOL(12, TASK)
  yTraceMessage("inmsg := ", yVS.inmsg);
  XSYMBOL(13, TASK)
  ySecondCauseSet(yVS);
  XSYMBOL(14, TASK)
  ySecondCause(yVS, 100);
  XSYMBOL(15, RETURN)
  yRETURN(yCauseSplitAndOk);
// The error cause 100 cannot be seen in the substitute, which carries 31, so it is kept as the
// second cause.
yl_dropparty:
  XSYMBOL(16, VALUECALL)
  XCALL(yCall_createCauseER(yPrdR_z_Q2931ssTypes_0A_createdropparty, yCRV, 31, yER(yVS), yVS.inmsg),
        -1, 16)
  XSYMBOL(17, TASK)
  yTraceMessage("inmsg := ", yVS.inmsg);
  XSYMBOL(18, TASK)
  ySecondCauseSet(yVS);
  XSYMBOL(19, TASK)
  ySecondCause(yVS, 100);
  XSYMBOL(20, RETURN)
  yRETURN(yCauseSplitAndOk);
yl_droppartyack:
  XSYMBOL(21, VALUECALL)
  XCALL(yCall_createCauseER(yPrdR_z_Q2931ssTypes_08_createdroppartyacknowledge, yCRV, 31, yER(yVS),
                            yVS.inmsg),
        -1, 21)
  XSYMBOL(22, TASK)
  yTraceMessage("inmsg := ", yVS.inmsg);
  XSYMBOL(23, TASK)
  ySecondCauseSet(yVS);
  XSYMBOL(24, TASK)
  ySecondCause(yVS, 100);
  XSYMBOL(25, RETURN)
  yRETURN(yCauseSplitAndOk);
// This one is an answer to the sender, not a substitute, so 100 goes into the message itself and
// no second cause is needed.
yl_addparty:
  XSYMBOL(26, VALUECALL)
  XCALL(yCall_createAddPartyReject(yCRV, yER(yVS), 100, yVS.outmsgDropAck), -1, 26)
  XSYMBOL(27, TASK)
  yTraceMessage("outmsgDropAck := ", yVS.outmsgDropAck);
  XSYMBOL(28, RETURN)
  yRETURN(yClearParty);
yl_addpartyreject:
  XSYMBOL(29, VALUECALL)
  XCALL(yCall_createAddPartyReject(yCRV, yER(yVS), 31, yVS.inmsg), -1, 29)
  XSYMBOL(30, TASK)
  yTraceMessage("inmsg := ", yVS.inmsg);
  XSYMBOL(31, RETURN)
  yRETURN(yCauseSplitAndOk);
// The indicator is known to be ieainotsignificant on this path, so step 3 always answers
// yMaReport: a STATUS with cause 100 and statusAndIgnore.
yl_other:
  XJOIN(32, yl_step3);
// The same table is read again under another symbol, but only the rows accepted by
// yMandatoryAlways count.
yl_some_types:
  XSYMBOL(33, DECISION)
  {
    // The braces end the scope of Answer before yl_step3: a goto from above, such as the join at
    // yl_other, may not jump past an initialized variable into its scope.
    const int Answer = yAnswerOf(yVS.msg->msgType, yMsgTypeSort, yMandatoryTypes);
    // The error value has to be sorted out before yMandatoryAlways, which would return false for
    // -1 and send it to step 3.
    if (Answer < 0) yNOANSWER();
    if (!yMandatoryAlways(Answer)) goto yl_step3;
    if (Answer == yMnSetup) goto yl_join_setup;
    if (Answer == yMnRelease) goto yl_join_release;
  }
  // SETUP and RELEASE have left and the other types went to step 3, so only RELEASE COMPLETE falls
  // through to this join.
  XJOIN(34, yl_rc);
yl_join_setup:
  XJOIN(35, yl_setup);
yl_join_release:
  XJOIN(36, yl_release);
// Reached by party messages with a significant indicator and by all message types without a row of
// their own.
yl_step3:
  XSYMBOL(37, DECISION)
  switch (yAnswerOf(yPrdVarP->ies.ieAI, yIEAISort, yMandatoryAI)) {
    case yMaClear:
      goto yl_clear;
    case yMaReport:
      goto yl_report;
    case yMaIgnore:
      goto yl_ignore;
    case yMaStep4:
      goto yl_step4;
    default:
      yNOANSWER();
  }
// Clears with a RELEASE, while yl_msgclear below uses a RELEASE COMPLETE.
yl_clear:
  XSYMBOL(38, VALUECALL)
  XCALL(yCall_createRelease(yCRV, 100, yVS.outmsgClear), -1, 38)
  XSYMBOL(39, TASK)
  yTraceMessage("outmsgClear := ", yVS.outmsgClear);
  XSYMBOL(40, RETURN)
  yRETURN(yClearCall);
yl_report:
  XSYMBOL(41, VALUECALL)
  XCALL(yCall_createStatus(yCRV, yNullState, 100, yVS.outmsgStatus), -1, 41)
  XSYMBOL(42, TASK)
  yTraceMessage("outmsgStatus := ", yVS.outmsgStatus);
  XSYMBOL(43, RETURN)
  yRETURN(yStatusAndIgnore);
yl_ignore:
  XSYMBOL(44, RETURN)
  yRETURN(yIgnore);
// The messages built in this step carry cause 96, the value AbsentMandPara uses, and not the 100
// of the steps before. Example: the indicator ieaireserved leads here, and if msgAI has the value
// 1 the table answers yMmIgnore, so the message is ignored and nothing is built.
yl_step4:
  XSYMBOL(45, DECISION)
  switch (yAnswerOf(yVS.msge->msgAI, yMsgAISort, yMandatoryMsgAI)) {
    case yMmClear:
      goto yl_msgclear;
    case yMmReport:
      goto yl_msgreport;
    case yMmIgnore:
      goto yl_msgignore;
    default:
      yNOANSWER();
  }
yl_msgclear:
  XSYMBOL(46, VALUECALL)
  XCALL(yCall_createReleaseComplete(yCRV, 96, yVS.outmsgClear), -1, 46)
  XSYMBOL(47, TASK)
  yTraceMessage("outmsgClear := ", yVS.outmsgClear);
  XSYMBOL(48, RETURN)
  yRETURN(yClearCall);
yl_msgreport:
  XSYMBOL(49, VALUECALL)
  XCALL(yCall_createStatus(yCRV, yNullState, 96, yVS.outmsgStatus), -1, 49)
  XSYMBOL(50, TASK)
  yTraceMessage("outmsgStatus := ", yVS.outmsgStatus);
  XSYMBOL(51, RETURN)
  yRETURN(yStatusAndIgnore);
yl_msgignore:
  XSYMBOL(52, RETURN)
  yRETURN(yIgnore);
  YPRD_END
}

// ---------------------------------------------------------------------------
// mandatoryParaER: a content error in the endpoint reference of a party
// message.

enum yMandERType : signed char { yMeClear, yMeByAI, yMeOther };
// Here the fill decides which messages matter at all: each type that is not listed becomes
// yMeOther and yields ok.
constexpr std::array<signed char, yMessageTypes> yMandatoryERTypes = [] {
  std::array<signed char, yMessageTypes> T{};
  T.fill(yMeOther);
  T[yDropParty] = yMeClear;
  T[yDropPartyAck] = yMeClear;
  T[yAddPartyReject] = yMeClear;
  T[yAddParty] = yMeByAI;
  T[yPartyAlerting] = yMeByAI;
  T[yAddPartyAck] = yMeByAI;
  return T;
}();
enum yMandERAI : signed char { yMaeReport, yMaeClear, yMaeIgnore, yMaeOther };
// yMaeOther covers the indicators that would keep the message. They end with the same STATUS and
// result as yMaeReport, so for these messages a bad endpoint reference never passes.
constexpr std::array<signed char, yIEAICount> yMandatoryERAI = {
    yMaeClear, yMaeOther, yMaeOther, yMaeIgnore, yMaeReport, yMaeOther, yMaeOther};

// Shares the frame type yMandFrame with MandatoryPara, so yFrame_reaction can prepare a call of
// either. Example: an ADD PARTY with ieaidiscardmsgandignore returns ignore, whereas a DROP PARTY
// with the same indicator clears the call.
YPRD_FUNCTION(yPRD_mandatoryParaER) {
  YPRD_BEGIN(yMandFrame)
  XSYMBOL(1, DECISION)
  if (xDecisionOf(yPrdVarP->ies.ieErrorDescr, yIEDescrSort) == z_IntQ2931ss_30_noieerror) {
    XSYMBOL(2, RETURN)
    yRETURN(yOk);
  }
  XSYMBOL(3, DECISION)
  switch (yAnswerOf(yVS.msg->msgType, yMsgTypeSort, yMandatoryERTypes)) {
    case yMeClear:
      break;
    case yMeOther:
      goto yl_other;
    case yMeByAI:
      goto yl_byai;
    default:
      yNOANSWER();
  }
  // For the three yMeClear messages the action indicator is not consulted; the whole call is
  // released, not just the party.
  XSYMBOL(4, VALUECALL)
  XCALL(yCall_createRelease(yCRV, 100, yVS.outmsgClear), -1, 4)
  XSYMBOL(5, TASK)
  yTraceMessage("outmsgClear := ", yVS.outmsgClear);
  XSYMBOL(6, RETURN)
  yRETURN(yClearCall);
// The content error is passed over for message types outside the table.
yl_other:
  XSYMBOL(7, RETURN)
  yRETURN(yOk);
yl_byai:
  XSYMBOL(8, DECISION)
  switch (yAnswerOf(yPrdVarP->ies.ieAI, yIEAISort, yMandatoryERAI)) {
    case yMaeReport:
      goto yl_report;
    case yMaeClear:
      goto yl_clear;
    case yMaeIgnore:
      goto yl_ignore;
    case yMaeOther:
      goto yl_otherai;
    default:
      yNOANSWER();
  }
yl_report:
  XSYMBOL(9, VALUECALL)
  XCALL(yCall_createStatus(yCRV, yNullState, 100, yVS.outmsgStatus), -1, 9)
  XSYMBOL(10, TASK)
  yTraceMessage("outmsgStatus := ", yVS.outmsgStatus);
  XSYMBOL(11, RETURN)
  yRETURN(yStatusAndIgnore);
yl_clear:
  XSYMBOL(12, VALUECALL)
  XCALL(yCall_createRelease(yCRV, 100, yVS.outmsgClear), -1, 12)
  XSYMBOL(13, TASK)
  yTraceMessage("outmsgClear := ", yVS.outmsgClear);
  XSYMBOL(14, RETURN)
  yRETURN(yClearCall);
yl_ignore:
  XSYMBOL(15, RETURN)
  yRETURN(yIgnore);
// Builds the same STATUS as yl_report, under symbol numbers of its own.
yl_otherai:
  XSYMBOL(16, VALUECALL)
  XCALL(yCall_createStatus(yCRV, yNullState, 100, yVS.outmsgStatus), -1, 16)
  XSYMBOL(17, TASK)
  yTraceMessage("outmsgStatus := ", yVS.outmsgStatus);
  XSYMBOL(18, RETURN)
  yRETURN(yStatusAndIgnore);
  YPRD_END
}
#undef yCRV
#undef yVS
} // namespace

// ---------------------------------------------------------------------------
// Descriptors, parameters and locals.

YPROCEDURE(z_Q2931ssTypes_0042R0_mergeieai, "mergeIEAI", yMH, yIEAIFrame, yPRD_mergeIEAI, {})
YPROCEDURE(z_Q2931ssTypes_0042R1_mergecheckresult, "mergeCheckResult", yMH, yMergeFrame,
           yPRD_mergeCheckResult, {})
YPROCEDURE(z_Q2931ssTypes_0042R2_absentmandpara, "AbsentMandPara", yMH, yAbsentFrame,
           yPRD_AbsentMandPara, {})
YPROCEDURE(z_Q2931ssTypes_0042R3_unexpectedpara, "UnexpectedPara", yMH, yUnexpFrame,
           yPRD_UnexpectedPara, {})
YPROCEDURE(z_Q2931ssTypes_0042R4_mandatorypara, "MandatoryPara", yMH, yMandFrame,
           yPRD_MandatoryPara, {})
YPROCEDURE(z_Q2931ssTypes_0042R8_mandatoryparaer, "mandatoryParaER", yMH, yMandFrame,
           yPRD_mandatoryParaER, {})

namespace {
// The result pointer is registered as an in/out parameter, after the value parameters of its
// procedure and before any local variable.
#define yRESULT(Stem, Frame, Sort) YINOUT(yPrdR_##Stem, "ProcedureResult!", Frame, Result, Sort)
#define yIEAI_SORT ySrtR_z_IntQ2931ss_2_ieactionindicator
#define yCR_SORT ySrtR_z_IntQ2931ss_9_checkresulttype
#define yIES_SORT ySrtR_z_IntQ2931ss_4_ieerrorstruct
std::array yPars_R0 = {
    YPARAMETER(yPrdR_z_Q2931ssTypes_0042R0_mergeieai, "ai1", yIEAIFrame, ai1, yIEAI_SORT),
    YPARAMETER(yPrdR_z_Q2931ssTypes_0042R0_mergeieai, "ai2", yIEAIFrame, ai2, yIEAI_SORT),
    yRESULT(z_Q2931ssTypes_0042R0_mergeieai, yIEAIFrame, yIEAI_SORT)};
std::array yPars_R1 = {YPARAMETER(yPrdR_z_Q2931ssTypes_0042R1_mergecheckresult, "check1",
                                  yMergeFrame, check1, yCR_SORT),
                       YPARAMETER(yPrdR_z_Q2931ssTypes_0042R1_mergecheckresult, "check2",
                                  yMergeFrame, check2, yCR_SORT),
                       yRESULT(z_Q2931ssTypes_0042R1_mergecheckresult, yMergeFrame, yCR_SORT)};
// This procedure has no value parameters: it works on msg alone, and cr is a local that its body
// fills at the start.
std::array yPars_R2 = {yRESULT(z_Q2931ssTypes_0042R2_absentmandpara, yAbsentFrame, yCR_SORT),
                       YVARIABLE(yPrdR_z_Q2931ssTypes_0042R2_absentmandpara, "cr", yAbsentFrame, cr,
                                 ySrtR_z_AppQ2931ss_01_callreference)};
std::array yPars_R3 = {
    YPARAMETER(yPrdR_z_Q2931ssTypes_0042R3_unexpectedpara, "ies", yUnexpFrame, ies, yIES_SORT),
    YPARAMETER(yPrdR_z_Q2931ssTypes_0042R3_unexpectedpara, "known", yUnexpFrame, known,
               xSrtR_SDL_Boolean),
    yRESULT(z_Q2931ssTypes_0042R3_unexpectedpara, yUnexpFrame, yCR_SORT),
    YVARIABLE(yPrdR_z_Q2931ssTypes_0042R3_unexpectedpara, "cv", yUnexpFrame, cv,
              ySrtR_z_AppQ2931ss_2J_causevalue)};
std::array yPars_R4 = {
    YPARAMETER(yPrdR_z_Q2931ssTypes_0042R4_mandatorypara, "ies", yMandFrame, ies, yIES_SORT),
    yRESULT(z_Q2931ssTypes_0042R4_mandatorypara, yMandFrame, yCR_SORT)};
std::array yPars_R8 = {
    YPARAMETER(yPrdR_z_Q2931ssTypes_0042R8_mandatoryparaer, "ies", yMandFrame, ies, yIES_SORT),
    yRESULT(z_Q2931ssTypes_0042R8_mandatoryparaer, yMandFrame, yCR_SORT)};

// Node lists of the parts of the subtree: the process type, its start-up
// signal and its first five procedures; after the three checkers
// (msghandlercheckers.cpp) the last procedure and the variables.
template <size_t N>
void yAppend(std::vector<xIdNode> &L, std::array<xVarIdStruct, N> &Vars) {
  // The loop variable must be a reference: the list keeps the address of each Id, and a copy would
  // be gone after the iteration. The arrays have static storage, so the addresses stay valid.
  for (xVarIdStruct &V : Vars) L.push_back(&V.Id);
}
// Built on the first call and kept for the whole run. The order of the pushes is the order of the
// tree, with each procedure followed directly by its own parameters and locals.
std::vector<xIdNode> &yHead() {
  static std::vector<xIdNode> L = [] {
    std::vector<xIdNode> R = {&yMH.Id, &ySigR_z_Q2931ssTypes_0042R_msghandler_pt_startup.Id,
                              &yPrdR_z_Q2931ssTypes_0042R0_mergeieai.Id};
    yAppend(R, yPars_R0);
    R.push_back(&yPrdR_z_Q2931ssTypes_0042R1_mergecheckresult.Id);
    yAppend(R, yPars_R1);
    R.push_back(&yPrdR_z_Q2931ssTypes_0042R2_absentmandpara.Id);
    yAppend(R, yPars_R2);
    R.push_back(&yPrdR_z_Q2931ssTypes_0042R3_unexpectedpara.Id);
    yAppend(R, yPars_R3);
    R.push_back(&yPrdR_z_Q2931ssTypes_0042R4_mandatorypara.Id);
    yAppend(R, yPars_R4);
    return R;
  }();
  return L;
}
// Kept apart from the head so that the nodes of the three checkers can be placed between the two
// lists.
std::vector<xIdNode> &yTail() {
  static std::vector<xIdNode> L = [] {
    std::vector<xIdNode> R = {&yPrdR_z_Q2931ssTypes_0042R8_mandatoryparaer.Id};
    yAppend(R, yPars_R8);
    yAppend(R, yVars_MsgHandler);
    return R;
  }();
  return L;
}
} // namespace

// These hold a raw pointer and a size taken once, so neither vector may grow afterwards. They are
// filled during dynamic initialization, so a static initializer in another source file must not
// count on them being ready.
const xNodeList yTree_z_Q2931ssTypes_0042R_msghandler_pt = {yHead().data(), yHead().size()};
const xNodeList yTree_z_Q2931ssTypes_0042R_msghandler_pt_tail = {yTail().data(), yTail().size()};

// ---------------------------------------------------------------------------
// Frames for a call.

xPrdNode yFrame_mergeIEAI(z_IntQ2931ss_2_ieactionindicator Ai1,
                          z_IntQ2931ss_2_ieactionindicator Ai2,
                          z_IntQ2931ss_2_ieactionindicator *Result) {
  // Always takes the procedure of MsgHandler_PT; the frame functions below get the descriptor as
  // an argument, so another process type can pass its own.
  auto *F = xGetPrdOf<yIEAIFrame>(&yPrdR_z_Q2931ssTypes_0042R0_mergeieai);
  F->ai1 = Ai1;
  F->ai2 = Ai2;
  F->Result = Result;
  return &F->Head;
}

xPrdNode yFrame_mergeCheckResult(xPrdIdStruct &Prd, z_IntQ2931ss_9_checkresulttype Check1,
                                 z_IntQ2931ss_9_checkresulttype Check2,
                                 z_IntQ2931ss_9_checkresulttype *Result) {
  // Prd must describe a procedure that uses yMergeFrame, because its frame is filled through that
  // type without a check here.
  auto *F = xGetPrdOf<yMergeFrame>(&Prd);
  F->check1 = Check1;
  F->check2 = Check2;
  F->Result = Result;
  return &F->Head;
}

xPrdNode yFrame_reaction(xPrdIdStruct &Prd, const z_IntQ2931ss_4_ieerrorstruct &Ies,
                         z_IntQ2931ss_9_checkresulttype *Result) {
  // Meant for MandatoryPara and mandatoryParaER, the two reactions here with this frame.
  // UnexpectedPara needs the additional known flag and has its own function.
  auto *F = xGetPrdOf<yMandFrame>(&Prd);
  F->ies = Ies;
  F->Result = Result;
  return &F->Head;
}

xPrdNode yFrame_UnexpectedPara(xPrdIdStruct &Prd, const z_IntQ2931ss_4_ieerrorstruct &Ies,
                               SDL_Boolean Known, z_IntQ2931ss_9_checkresulttype *Result) {
  auto *F = xGetPrdOf<yUnexpFrame>(&Prd);
  F->ies = Ies;
  // False means that the message does not allow the element, which leads to cause 99. The local cv
  // is left unset here, since the body assigns it before each use.
  F->known = Known;
  F->Result = Result;
  return &F->Head;
}

xPrdNode yFrame_AbsentMandPara(xPrdIdStruct &Prd, z_IntQ2931ss_9_checkresulttype *Result) {
  auto *F = xGetPrdOf<yAbsentFrame>(&Prd);
  // Only the result pointer is needed. The reaction reads its input from the process variables, so
  // msg must be in place before the call.
  F->Result = Result;
  return &F->Head;
}
