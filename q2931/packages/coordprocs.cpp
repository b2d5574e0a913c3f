// The procedures of Coord_PT: the creation of the trunk's restart processes
// and outgoing call controls, the notification of the registered call
// controls, whatLoc, getMSGENoError, and the clause procedures that check a
// received message's call reference.
#include <iterator>
#include <vector>

#include "q2931/packages/constructorcalls.h"
#include "q2931/packages/coord.h"
#include "q2931/packages/remoteprocedures.h"

// Carries out the work that the coordination process delegates to procedures: creating child
// processes, notifying call controls, filling in result records and judging call references. A
// caller gets a frame from one of the yFrame_ functions, which store the arguments and the address
// for the result; the body then works on that frame and on the process's own variables, reached
// through yCoordOf. Several procedures share one body and tell themselves apart by the frame's
// NameNode. Descriptor tables and node lists at the end make the procedures, parameters and locals
// known by name, and their order must match the enums that index them.
#define yCOORD yPrsR_z_Q2931ssTypes_0042N_coord_pt

namespace {
using yCR = z_AppQ2931ss_01_callreference;
using yMsg = z_AppQ2931ss_1V_q2931ssmessage;
using yCheck = z_IntQ2931ss_9_checkresulttype;
// Sort descriptor used when the index taken in yPRD_sendAAL is traced.
xSortIdNode const yCRSort = &ySrtR_z_AppQ2931ss_01_callreference;
// Equals 2^23 - 1. yPRD_clauseGFP compares it with cRValue alone and tests the flag separately,
// because the flag decides whether the dummy reference is accepted.
constexpr z_AppQ2931ss_23_crvalue yDummyCRValue = 8388607;
// The cause put into the RELEASE COMPLETE of clause a and into the STATUS messages of clauses e
// and h.
constexpr z_AppQ2931ss_2J_causevalue yInvalidCR = 81;

// Gives the variables of the process that runs the procedure. Writes through it outlast the
// procedure, unlike writes to the frame.
yCoord *yCoordOf(xPrsNode VarP) { return xVarsOf<yCoord>(VarP); }
bool yEqCR(const yCR &A, const yCR &B) { return yEq_z_AppQ2931ss_01_callreference(A, B); }
} // namespace

// ---------------------------------------------------------------------------
// Frames.

struct yVDef_z_Q2931ssTypes_0042N0W_createrestartproc {
  // Head comes first in the frames, and its address is what the yFrame_ functions return for the
  // whole frame.
  xPrdStruct Head;
  // Points to the caller's variable, which must still exist when the procedure returns, since that
  // is when it is written.
  SDL_PId *Result;
};
struct yVDef_z_Q2931ssTypes_0042N0X_createocc {
  xPrdStruct Head;
  // Kept in the frame because it is needed twice, for the request before the wait and for the
  // registration after the confirmation.
  yCR cr;
  SDL_PId *Result;
  // The partner named by the confirmation, passed on as the first start-up parameter of the new
  // call control.
  SDL_PId pid;
};
// The four notification procedures.
struct yVDef_ySendAAL {
  xPrdStruct Head;
  // The key being served in the current round of the loop.
  yCR index;
  // The keys still to be served. It starts as the value of dispatchKeys and shrinks by one key a
  // round, so the process's own set is not written.
  z_IntQ2931ss_7_crset keys;
};
struct yVDef_z_Q2931ssTypes_0042N12_whatloc {
  xPrdStruct Head;
  // The caller's location record, filled in place; there is no separate result.
  z_AppQ2931ss_1W_location *loc;
};
struct yVDef_z_Q2931ssTypes_0042N13_getmsgenoerror {
  xPrdStruct Head;
  z_IntQ2931ss_6_msgerror *Result;
  // The record is built up here and reaches the caller's variable in one assignment at the end.
  z_IntQ2931ss_6_msgerror msge;
  // The "no error" element entry, filled once and then stored for every element that is present.
  z_IntQ2931ss_4_ieerrorstruct defie;
};
// ---------------------------------------------------------------------------
// createRestartProc: create IORestart(appPartner, SELF, config); return
// OFFSPRING.

namespace {
using yRestartFrame = yVDef_z_Q2931ssTypes_0042N0W_createrestartproc;
// Runs through without a wait: the start-up signal is filled, the process is created, and its
// identity is read from Offspring.
YPRD_FUNCTION(yPRD_createRestartProc) {
  YPRD_BEGIN(yRestartFrame)
  XSYMBOL(1, CREATE)
  {
    yCoord *V = yCoordOf(VarP);
    // The process set is found by its name, so the string must stay equal to the name the set is
    // declared with.
    xPrsIdNode Set = xProcessSetIn(VarP, "IORestart");
    auto *S = xStartUpOf<yPDef_z_Q2931ssTypes_IORestartStartUp>(VarP, Set);
    // Without a start-up signal the parameters are skipped, but xCreate is still called, with a
    // null S.
    if (S != nullptr) {
      S->Param1 = V->appPartner;
      // The new process learns its creator as a parameter, next to the partner and the
      // configuration.
      S->Param2 = VarP->Self;
      S->Param3 = V->config;
    }
    xCreate(VarP, Set, S);
  }
  // Offspring names the process created last, so it must be read before anything else is created.
  XSYMBOL(2, RETURN)
  *yPrdVarP->Result = VarP->Offspring;
  XRETURN;
  YPRD_END
}
} // namespace

// ---------------------------------------------------------------------------
// createOCC(cr): ask the access point for the call's partner, wait for it
// in CreateOCC (saving everything else), create OutgoingCallControl(pid,
// gfpPartner, config), register it under cr and return it.

enum { z_Q2931ssTypes_0042N0X_createocc_CreateOCC = 1 };
// The number links the state's input list to the XINPUT in the body. It is 3 because the output
// and the NEXTSTATE before the wait take symbols 1 and 2.
enum { yCreateOCC_Cnf = 3 };
YUNIT_IN(z_Q2931ssTypes_0042N0X_createocc, z_Q2931ssTypes_0042N_coord_pt)
YSTATE(z_Q2931ssTypes_0042N0X_createocc, CreateOCC,
       xInput(ySigR_z_AppQ2931ssInterface_0E_create_apocc_cnf, yCreateOCC_Cnf), xSaveOthers())

namespace {
using yOCCFrame = yVDef_z_Q2931ssTypes_0042N0X_createocc;
// Declared ahead because the descriptor below names the function before its body appears.
YPRD_FUNCTION(yPRD_createOCC);
} // namespace

YPROCEDURE_STATES(z_Q2931ssTypes_0042N0X_createocc, "createOCC", yCOORD, yOCCFrame, yPRD_createOCC,
                  YSTATES(yStaR_z_Q2931ssTypes_0042N0X_createocc_CreateOCC), {})

namespace {
// Runs in two parts with the state CreateOCC between them. The first part sends the request; the
// second starts at the confirmation, creates the process and registers it. What the second part
// needs from the first has to be in the frame.
YPRD_FUNCTION(yPRD_createOCC) {
  YPRD_BEGIN(yOCCFrame)
  XSYMBOL(1, OUTPUT)
  {
    auto *S = xGetSignalOf<yPDef_z_AppQ2931ssInterface_0D_create_apocc_req>(
        &ySigR_z_AppQ2931ssInterface_0D_create_apocc_req, yCoordOf(VarP)->appPartner, VarP->Self);
    // The request carries the call reference, while the reply is recognised by its signal type
    // alone: its reference is not compared here.
    S->Param1 = yPrdVarP->cr;
    xOutput(S);
  }
  // Other signals are saved while waiting here, so messages for the coordination are kept back
  // until the confirmation arrives.
  XSYMBOL(2, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_0042N0X_createocc_CreateOCC);

  // Execution resumes here when the confirmation is consumed; its parameter must be read while it
  // is the current signal.
  XINPUT(yCreateOCC_Cnf)
  XSYMBOL(4, TASK)
  yPrdVarP->pid = xSignalParams<yPDef_z_AppQ2931ssInterface_0E_create_apocc_cnf>(VarP)->Param1;
  xAssigned("pid := ", &yPrdVarP->pid, &xSrtR_SDL_PId);
  XSYMBOL(5, CREATE)
  {
    yCoord *V = yCoordOf(VarP);
    xPrsIdNode Set = xProcessSetIn(VarP, "OutgoingCallControl");
    auto *S = xStartUpOf<yPDef_z_Q2931ssTypes_CallControlStartUp>(VarP, Set);
    // As in createRestartProc, a null start-up signal skips the parameters and not the creation.
    if (S != nullptr) {
      S->Param1 = yPrdVarP->pid;
      S->Param2 = V->gfpPartner;
      S->Param3 = V->config;
    }
    xCreate(VarP, Set, S);
  }
  // The process must exist before it can be registered, as Offspring is the value entered under
  // cr.
  XSYMBOL(6, TASK)
  xSetDispatch(yCoordOf(VarP), yPrdVarP->cr, VarP->Offspring);
  // The entry and the key belong together: yPRD_sendAAL walks the keys and then looks up the entry
  // of each, so a call control with an entry but no key would get no notice.
  xAddKey(yCoordOf(VarP), yPrdVarP->cr);
  XSYMBOL(7, RETURN)
  *yPrdVarP->Result = VarP->Offspring;
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// sendAALReleaseInd, sendAALEstablishInd, sendAALEstablishCnf,
// sendAALEstablishError: the signal to the call control of every key of
// dispatchKeys whose entry is not null, in the order of the keys.

YPRD_FUNCTION(yPRD_sendAAL);
} // namespace

// The four descriptors share one frame type and one body. What differs is the descriptor's own
// address, which yNoticeOf uses to choose the signal.
YPROCEDURE(z_Q2931ssTypes_0042N0Y_sendaalreleaseind, "sendAALReleaseInd", yCOORD, yVDef_ySendAAL,
           yPRD_sendAAL, {})
YPROCEDURE(z_Q2931ssTypes_0042N0Z_sendaalestablishind, "sendAALEstablishInd", yCOORD,
           yVDef_ySendAAL, yPRD_sendAAL, {})
YPROCEDURE(z_Q2931ssTypes_0042N10_sendaalestablishcnf, "sendAALEstablishCnf", yCOORD,
           yVDef_ySendAAL, yPRD_sendAAL, {})
YPROCEDURE(z_Q2931ssTypes_0042N11_sendaalestablisherror, "sendAALEstablishError", yCOORD,
           yVDef_ySendAAL, yPRD_sendAAL, {})

namespace {
// Ties a notification procedure to the signal it sends.
struct yNotice {
  xPrdIdStruct *Procedure;
  xSignalIdStruct *Signal;
};
// The row position counts as well as the content: yFrame_sendAAL uses the xAALNotice value as an
// index, so the rows must follow that enum.
const yNotice yNotices[] = {
    {&yPrdR_z_Q2931ssTypes_0042N0Y_sendaalreleaseind, &ySigR_z_Q2931ssTypes_0041B_aal_releaseind},
    {&yPrdR_z_Q2931ssTypes_0042N0Z_sendaalestablishind,
     &ySigR_z_Q2931ssTypes_0041D_aal_establishind},
    {&yPrdR_z_Q2931ssTypes_0042N10_sendaalestablishcnf,
     &ySigR_z_Q2931ssTypes_0041C_aal_establishcnf},
    {&yPrdR_z_Q2931ssTypes_0042N11_sendaalestablisherror,
     &ySigR_z_Q2931ssTypes_0041E_aal_establish_error}};

// Searches by the procedure the frame was made for. A frame made by yFrame_sendAAL has its
// procedure in the table; for another one the first row's signal is returned.
xSignalIdStruct &yNoticeOf(xPrdNode Frame) {
  for (const yNotice &N : yNotices)
    if (Frame->NameNode == N.Procedure) return *N.Signal;
  return *yNotices[0].Signal;
}

// Takes keys out of a working set until it is empty. With the keys A and B, where B has a null
// entry, the first round leaves B in the set and signals A, the second empties the set and sends
// nothing, and the third test returns.
YPRD_FUNCTION(yPRD_sendAAL) {
  YPRD_BEGIN(yVDef_ySendAAL)
  XSYMBOL(1, TASK)
  yAss_z_IntQ2931ss_7_crset(&yPrdVarP->keys, yCoordOf(VarP)->dispatchKeys, 0);
  xAssigned("keys := ", &yPrdVarP->keys, &ySrtR_z_IntQ2931ss_7_crset);
// Start of the loop. Testing the length first makes an empty set return at once, and yTake is not
// called on an empty set.
yl_next:
  XSYMBOL(2, DECISION)
  if (xDecision(yLength_z_IntQ2931ss_7_crset(yPrdVarP->keys) == 0)) {
    XSYMBOL(3, RETURN)
    XRETURN;
  }
  // The key is taken here but removed by the separate assignment below. Without that removal the
  // length would not fall and the loop would not end.
  XSYMBOL(4, TASK)
  yPrdVarP->index = yTake_z_IntQ2931ss_7_crset(yPrdVarP->keys);
  xAssigned("index := ", &yPrdVarP->index, yCRSort);
  XSYMBOL(5, TASK)
  yAss_z_IntQ2931ss_7_crset(&yPrdVarP->keys,
                            yDel_z_IntQ2931ss_7_crset(yPrdVarP->index, yPrdVarP->keys), 0);
  xAssigned("keys := ", &yPrdVarP->keys, &ySrtR_z_IntQ2931ss_7_crset);
  // A key may be present while its entry is null; it is skipped, so no signal goes to a null
  // receiver.
  XSYMBOL(6, DECISION)
  if (xDecision(!xIsNull(xDispatchOf(yCoordOf(VarP), yPrdVarP->index)))) {
    // The signal has no parameters. Its type comes from the frame's procedure and its receiver
    // from the dispatch entry.
    XSYMBOL(7, OUTPUT)
    xOutput(xGetSignalOf<xSignalRecord<>>(
        &yNoticeOf(Frame), xDispatchOf(yCoordOf(VarP), yPrdVarP->index), VarP->Self));
  }
  XJOIN(8, yl_next);
  YPRD_END
}

// ---------------------------------------------------------------------------
// whatLoc(loc): {noLocation, the trunk of config}.

using yLocFrame = yVDef_z_Q2931ssTypes_0042N12_whatloc;
// Sets two fields of the caller's record one at a time, with a trace after each, so the first
// trace still shows the old trunk number.
YPRD_FUNCTION(yPRD_whatLoc) {
  YPRD_BEGIN(yLocFrame)
  XSYMBOL(1, TASK)
  yPrdVarP->loc->locside = z_AppQ2931ss_1X6_nolocation;
  xAssigned("loc := ", yPrdVarP->loc, &ySrtR_z_AppQ2931ss_1W_location);
  XSYMBOL(2, TASK)
  yPrdVarP->loc->trunkNumber = yCoordOf(VarP)->config.trunkNumber;
  xAssigned("loc := ", yPrdVarP->loc, &ySrtR_z_AppQ2931ss_1W_location);
  XSYMBOL(3, RETURN)
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// getMSGENoError: an error record without errors that has the error field of
// each single element present in msg (the lists are not looked at).

using yNoErrorFrame = yVDef_z_Q2931ssTypes_0042N13_getmsgenoerror;
// The single elements in the procedure's order: their Present flag in
// InformationElements and their error field and its flag in MsgError.
struct yNoErrorRow {
  // Byte offset of the flag within the received message's information elements, read by
  // yHasElement.
  size_t Present;
  // Byte offsets of the error field and of its flag within the error record. Both are written by
  // yMarkElement.
  size_t Error;
  size_t ErrorPresent;
};
// Builds the member names from the element's name: yROW(callState) gives the offsets of
// callStatePresent, callStateED and callStateEDPresent. A misspelt or renamed member therefore
// fails to compile.
#define yROW(E)                                                                                   \
  yNoErrorRow {                                                                                   \
    offsetof(z_AppQ2931ss_1U_informationelements, E##Present),                                    \
        offsetof(z_IntQ2931ss_6_msgerror, E##ED), offsetof(z_IntQ2931ss_6_msgerror, E##EDPresent) \
  }
// The body of getMSGENoError uses literal row numbers, so the order fixes which symbols belong to
// which element: row K has its decision at 5 + 2K and its task at 6 + 2K.
const yNoErrorRow yNoErrorRows[] = {yROW(aTMAdaptionLayerParameters),
                                    yROW(aTMTrafficDescriptor),
                                    yROW(broadbandBearerCapability),
                                    yROW(broadbandHighLayerInformation),
                                    yROW(broadbandSendingComplete),
                                    yROW(callState),
                                    yROW(calledPartyNumber),
                                    yROW(calledPartySubaddress),
                                    yROW(callingPartyNumber),
                                    yROW(callingPartySubaddress),
                                    yROW(connectionIdentifier),
                                    yROW(endpointReference),
                                    yROW(endpointState),
                                    yROW(endToEndTransitDelay),
                                    yROW(notificationIndicator),
                                    yROW(oAMTrafficDescriptor),
                                    yROW(qualityOfServiceParameter),
                                    yROW(restartIndicator)};
#undef yROW
// Guards the literal numbers 0 to 17 below: a row added or dropped stops the build until the body
// is adapted.
static_assert(std::size(yNoErrorRows) == 18);

// Reads the flag through its offset in the process's msg, so the message has to be in msg before
// the procedure is called. The value goes through xDecision like any other decision.
bool yHasElement(xPrsNode VarP, int K) {
  const char *Ies = reinterpret_cast<const char *>(&yCoordOf(VarP)->Super.msg.ies);
  return xDecision(*reinterpret_cast<const SDL_Boolean *>(Ies + yNoErrorRows[K].Present)) !=
         SDL_False;
}
// Stores the template and sets the flag that marks the field as present. Both writes are needed,
// since the error field is optional in the record.
void yMarkElement(yNoErrorFrame *F, int K) {
  char *E = reinterpret_cast<char *>(&F->msge);
  *reinterpret_cast<z_IntQ2931ss_4_ieerrorstruct *>(E + yNoErrorRows[K].Error) = F->defie;
  *reinterpret_cast<SDL_Boolean *>(E + yNoErrorRows[K].ErrorPresent) = SDL_True;
  xAssigned("msge := ", &F->msge, &ySrtR_z_IntQ2931ss_6_msgerror);
}
// The message-level fields and the template are set first, because yMarkElement copies defie and
// would otherwise store unset values. Then come 18 decisions, one for each row of the table.
YPRD_FUNCTION(yPRD_getMSGENoError) {
  YPRD_BEGIN(yNoErrorFrame)
  XSYMBOL(1, TASK)
  yPrdVarP->msge.msgAI = z_IntQ2931ss_04_msgainotsignificant;
  xAssigned("msge := ", &yPrdVarP->msge, &ySrtR_z_IntQ2931ss_6_msgerror);
  XSYMBOL(2, TASK)
  yPrdVarP->msge.msgErrorDescr = z_IntQ2931ss_10_nomsgerror;
  xAssigned("msge := ", &yPrdVarP->msge, &ySrtR_z_IntQ2931ss_6_msgerror);
  XSYMBOL(3, TASK)
  yPrdVarP->defie.ieAI = z_IntQ2931ss_26_ieainotsignificant;
  xAssigned("defie := ", &yPrdVarP->defie, &ySrtR_z_IntQ2931ss_4_ieerrorstruct);
  XSYMBOL(4, TASK)
  yPrdVarP->defie.ieErrorDescr = z_IntQ2931ss_30_noieerror;
  xAssigned("defie := ", &yPrdVarP->defie, &ySrtR_z_IntQ2931ss_4_ieerrorstruct);
  // Row 0: decision 5, task 6. An absent element leaves its error field and flag as they were in
  // the new frame.
  XSYMBOL(5, DECISION)
  if (yHasElement(VarP, 0)) {
    XSYMBOL(6, TASK)
    yMarkElement(yPrdVarP, 0);
  }
  XSYMBOL(7, DECISION)
  if (yHasElement(VarP, 1)) {
    XSYMBOL(8, TASK)
    yMarkElement(yPrdVarP, 1);
  }
  XSYMBOL(9, DECISION)
  if (yHasElement(VarP, 2)) {
    XSYMBOL(10, TASK)
    yMarkElement(yPrdVarP, 2);
  }
  XSYMBOL(11, DECISION)
  if (yHasElement(VarP, 3)) {
    XSYMBOL(12, TASK)
    yMarkElement(yPrdVarP, 3);
  }
  XSYMBOL(13, DECISION)
  if (yHasElement(VarP, 4)) {
    XSYMBOL(14, TASK)
    yMarkElement(yPrdVarP, 4);
  }
  XSYMBOL(15, DECISION)
  if (yHasElement(VarP, 5)) {
    XSYMBOL(16, TASK)
    yMarkElement(yPrdVarP, 5);
  }
  XSYMBOL(17, DECISION)
  if (yHasElement(VarP, 6)) {
    XSYMBOL(18, TASK)
    yMarkElement(yPrdVarP, 6);
  }
  XSYMBOL(19, DECISION)
  if (yHasElement(VarP, 7)) {
    XSYMBOL(20, TASK)
    yMarkElement(yPrdVarP, 7);
  }
  XSYMBOL(21, DECISION)
  if (yHasElement(VarP, 8)) {
    XSYMBOL(22, TASK)
    yMarkElement(yPrdVarP, 8);
  }
  XSYMBOL(23, DECISION)
  if (yHasElement(VarP, 9)) {
    XSYMBOL(24, TASK)
    yMarkElement(yPrdVarP, 9);
  }
  // Row 10, the connection identifier: 5 + 2 * 10 = 25 for the decision and 26 for the task.
  XSYMBOL(25, DECISION)
  if (yHasElement(VarP, 10)) {
    XSYMBOL(26, TASK)
    yMarkElement(yPrdVarP, 10);
  }
  XSYMBOL(27, DECISION)
  if (yHasElement(VarP, 11)) {
    XSYMBOL(28, TASK)
    yMarkElement(yPrdVarP, 11);
  }
  XSYMBOL(29, DECISION)
  if (yHasElement(VarP, 12)) {
    XSYMBOL(30, TASK)
    yMarkElement(yPrdVarP, 12);
  }
  XSYMBOL(31, DECISION)
  if (yHasElement(VarP, 13)) {
    XSYMBOL(32, TASK)
    yMarkElement(yPrdVarP, 13);
  }
  XSYMBOL(33, DECISION)
  if (yHasElement(VarP, 14)) {
    XSYMBOL(34, TASK)
    yMarkElement(yPrdVarP, 14);
  }
  XSYMBOL(35, DECISION)
  if (yHasElement(VarP, 15)) {
    XSYMBOL(36, TASK)
    yMarkElement(yPrdVarP, 15);
  }
  XSYMBOL(37, DECISION)
  if (yHasElement(VarP, 16)) {
    XSYMBOL(38, TASK)
    yMarkElement(yPrdVarP, 16);
  }
  // Last row, 17, with symbols 39 and 40; the return follows as 41.
  XSYMBOL(39, DECISION)
  if (yHasElement(VarP, 17)) {
    XSYMBOL(40, TASK)
    yMarkElement(yPrdVarP, 17);
  }
  // The finished record is assigned as a whole, so the caller's variable is not changed before
  // this point.
  XSYMBOL(41, RETURN)
  yAss_z_IntQ2931ss_6_msgerror(yPrdVarP->Result, yPrdVarP->msge, 0);
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// The clause procedures.

using yClauseFrame = yVDef_yClause;
// Expands to two statements and brings its own semicolons. It must stand inside braces when it
// depends on a condition, or XRETURN would run regardless.
#define yRETURN(R)         \
  *yPrdVarP->Result = (R); \
  XRETURN;

// n_5_6_3_2_a and pn_9_5_3_1: nobody owns cr: RELEASE COMPLETE, cause 81.
YPRD_FUNCTION(yPRD_clauseA) {
  // Serves two descriptors without asking which one is running, since both use the same
  // parameters, cr and pid.
  YPRD_BEGIN(yClauseFrame)
  XSYMBOL(1, DECISION)
  if (xDecision(xIsNull(yPrdVarP->pid))) {
    // The message is built straight into the process's outmsgClear and is not sent here. The
    // result clearcall tells the caller that it is there.
    XSYMBOL(2, VALUECALL)
    XCALL(yCall_createReleaseComplete(yPrdVarP->cr, yInvalidCR, &yCoordOf(VarP)->Super.outmsgClear),
          -1, 2)
    XSYMBOL(3, TASK)
    xAssigned("outmsgClear := ", &yCoordOf(VarP)->Super.outmsgClear,
              &ySrtR_z_AppQ2931ss_1V_q2931ssmessage);
    XSYMBOL(4, RETURN)
    yRETURN(z_IntQ2931ss_91_clearcall)
  }
  // A reference with an owner passes, and outmsgClear is left as it was.
  XSYMBOL(5, RETURN)
  yRETURN(z_IntQ2931ss_90_ok)
  YPRD_END
}
// n_5_6_3_2_b: RELEASE COMPLETE that nobody owns is ignored.
YPRD_FUNCTION(yPRD_clauseB) {
  // Same test as clause a but without an answer: a null pid gives ignore, and no message is built.
  YPRD_BEGIN(yClauseFrame)
  XSYMBOL(1, DECISION)
  if (xDecision(xIsNull(yPrdVarP->pid))) {
    XSYMBOL(2, RETURN)
    yRETURN(z_IntQ2931ss_94_ignore)
  }
  XSYMBOL(3, RETURN)
  yRETURN(z_IntQ2931ss_90_ok)
  YPRD_END
}
// n_5_6_3_2_c: a SETUP needs its decoded flag true.
YPRD_FUNCTION(yPRD_clauseC) {
  // The flag is the cRFlag of the received call reference, put into the frame by yFrame_clause.
  YPRD_BEGIN(yClauseFrame)
  XSYMBOL(1, DECISION)
  if (xDecision(yPrdVarP->flag)) {
    XSYMBOL(2, RETURN)
    yRETURN(z_IntQ2931ss_90_ok)
  }
  XSYMBOL(3, RETURN)
  yRETURN(z_IntQ2931ss_94_ignore)
  YPRD_END
}
// n_5_6_3_2_d: a SETUP needs a free call reference.
YPRD_FUNCTION(yPRD_clauseD) {
  // The reverse of clause b: here a null pid is the good case, and a reference already in use
  // leads to ignore.
  YPRD_BEGIN(yClauseFrame)
  XSYMBOL(1, DECISION)
  if (xDecision(xIsNull(yPrdVarP->pid))) {
    XSYMBOL(2, RETURN)
    yRETURN(z_IntQ2931ss_90_ok)
  }
  XSYMBOL(3, RETURN)
  yRETURN(z_IntQ2931ss_94_ignore)
  YPRD_END
}

// The call signal of whatRestartState to the restart process To.
void yAskRestartState(xPrsNode VarP, const SDL_PId &To) {
  // Sends the call half of a remote procedure call. The caller must follow it with XRPC_WAIT for
  // the reply signal before it reads the state.
  xOutput(xGetSignalOf<yPDef_pCALL_z_Q2931ssTypes_0S_whatrestartstate>(
      &ySigR_pCALL_z_Q2931ssTypes_0S_whatrestartstate, To, VarP->Self));
}
// Reads the current signal as the reply, so it is valid only straight after the wait for that
// reply.
z_AppQ2931ss_0Y_callstate yRestartState(xPrsNode VarP) {
  return xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0S_whatrestartstate>(VarP)->Param1;
}

// n_5_6_3_2_e: a message on a global call reference: STATUS with cause 81
// and the state of the restart process that handles it. For
// globalcallreferenceinc that is restartInPId, the process entered under
// it.
YPRD_FUNCTION(yPRD_clauseE) {
  // Picks a restart process by the global reference, asks for its state and builds a STATUS from
  // the answer. Other references pass with ok and cause no remote call.
  YPRD_BEGIN(yClauseFrame)
  XSYMBOL(1, DECISION)
  if (xDecision(yEqCR(yPrdVarP->cr, z_AppQ2931ss_2X_globalcallreferenceinc))) {
    // Writes the process's variable pid and not the frame's parameter of the same name, so the
    // choice remains visible to the caller afterwards.
    XSYMBOL(2, TASK)
    yCoordOf(VarP)->pid = yCoordOf(VarP)->restartInPId;
    xAssigned("pid := ", &yCoordOf(VarP)->pid, &xSrtR_SDL_PId);
    goto yl_ask;
  }
  XSYMBOL(3, DECISION)
  if (xDecision(yEqCR(yPrdVarP->cr, z_AppQ2931ss_2Y_globalcallreferenceout))) {
    // The outgoing counterpart: for globalcallreferenceout the process asked is restartOutPId.
    XSYMBOL(4, TASK)
    yCoordOf(VarP)->pid = yCoordOf(VarP)->restartOutPId;
    xAssigned("pid := ", &yCoordOf(VarP)->pid, &xSrtR_SDL_PId);
    goto yl_ask;
  }
  XSYMBOL(5, RETURN)
  yRETURN(z_IntQ2931ss_90_ok)
yl_ask:
  // Both branches meet here, with the process to ask already in the variable pid.
  XSYMBOL(6, RPC)
  yAskRestartState(VarP, yCoordOf(VarP)->pid);
  // The procedure waits here and goes on when the reply arrives. The state is put into the frame
  // so that the next call can use it.
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0S_whatrestartstate, 7)
  yPrdVarP->yState = yRestartState(VarP);
  // Builds the STATUS in the process's outmsgStatus; statusandignore then reports it to the
  // caller, which is left to send it.
  XSYMBOL(8, VALUECALL)
  XCALL(yCall_createStatus(yPrdVarP->cr, yPrdVarP->yState, yInvalidCR,
                           &yCoordOf(VarP)->Super.outmsgStatus),
        -1, 8)
  XSYMBOL(9, TASK)
  xAssigned("outmsgStatus := ", &yCoordOf(VarP)->Super.outmsgStatus,
            &ySrtR_z_AppQ2931ss_1V_q2931ssmessage);
  XSYMBOL(10, RETURN)
  yRETURN(z_IntQ2931ss_92_statusandignore)
  YPRD_END
}

// n_5_6_3_2_h and n_5_6_3_2_h_ack: a RESTART on globalcallreferenceout, a
// RESTART ACKNOWLEDGE on globalcallreferenceinc: STATUS with cause 81 and
// the state of the restart process that handles the message type.
struct yRestartClause {
  // The global reference on which the message type below is not accepted.
  const yCR *Wrong;
  // Both the reference and the type have to match before the clause objects.
  z_AppQ2931ss_00_messagetype Type;
  // Chooses which restart process is asked, by the kind of message and not by the reference it
  // came on.
  bool AskIn; // restartInPId, or restartOutPId
};
// Declared ahead because its body compares addresses of descriptors that are defined further down,
// after the functions they name.
const yRestartClause &yRestartClauseOf(xPrdNode Frame);
YPRD_FUNCTION(yPRD_clauseH) {
  // One body for both clauses, with the row of yRestartClauses supplying the differences. A
  // RESTART on globalcallreferenceout matches row 0, so restartInPId is asked; a RESTART on
  // globalcallreferenceinc matches neither part of the check's other row and returns ok.
  YPRD_BEGIN(yClauseFrame)
  XSYMBOL(1, DECISION)
  if (xDecision(yEqCR(yPrdVarP->msg.callReference, *yRestartClauseOf(Frame).Wrong) &&
                yPrdVarP->msg.msgType == yRestartClauseOf(Frame).Type)) {
    // Unlike clause e, the process asked is passed on directly and the variable pid is left alone.
    XSYMBOL(2, RPC)
    yAskRestartState(VarP, yRestartClauseOf(Frame).AskIn ? yCoordOf(VarP)->restartInPId
                                                         : yCoordOf(VarP)->restartOutPId);
    // The row is looked up again from Frame after the wait, so nothing about it has to be kept
    // across it.
    XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0S_whatrestartstate, 3)
    yPrdVarP->yState = yRestartState(VarP);
    XSYMBOL(4, VALUECALL)
    XCALL(yCall_createStatus(*yRestartClauseOf(Frame).Wrong, yPrdVarP->yState, yInvalidCR,
                             &yCoordOf(VarP)->Super.outmsgStatus),
          -1, 4)
    XSYMBOL(5, TASK)
    xAssigned("outmsgStatus := ", &yCoordOf(VarP)->Super.outmsgStatus,
              &ySrtR_z_AppQ2931ss_1V_q2931ssmessage);
    XSYMBOL(6, RETURN)
    yRETURN(z_IntQ2931ss_92_statusandignore)
  }
  XSYMBOL(7, RETURN)
  yRETURN(z_IntQ2931ss_90_ok)
  YPRD_END
}

// gfp_1_9_1_4: a FACILITY is taken on the dummy call reference (flag true,
// pid := null) or on a call reference that a process owns.
YPRD_FUNCTION(yPRD_clauseGFP) {
  // The tests depend on their order. The global references are refused first, then the dummy value
  // is judged by its flag, and the owner matters only for what remains.
  YPRD_BEGIN(yClauseFrame)
  XSYMBOL(1, DECISION)
  if (xDecision(yEqCR(yPrdVarP->cr, z_AppQ2931ss_2X_globalcallreferenceinc))) {
    XSYMBOL(2, RETURN)
    yRETURN(z_IntQ2931ss_94_ignore)
  }
  XSYMBOL(3, DECISION)
  if (xDecision(yEqCR(yPrdVarP->cr, z_AppQ2931ss_2Y_globalcallreferenceout))) {
    XSYMBOL(4, RETURN)
    yRETURN(z_IntQ2931ss_94_ignore)
  }
  XSYMBOL(5, DECISION)
  if (xDecision(yPrdVarP->cr.cRValue == yDummyCRValue)) {
    XSYMBOL(6, DECISION)
    if (xDecision(yPrdVarP->cr.cRFlag)) {
      // Clears the pid through the pointer, which yFrame_clause aims at the process's own
      // variable, so a stale owner is removed there too.
      XSYMBOL(7, TASK)
      *yPrdVarP->pidInOut = xSysD.NullPId;
      xAssigned("pid := ", yPrdVarP->pidInOut, &xSrtR_SDL_PId);
      // Jumps past the owner test, which would turn the pid just cleared into ignore.
      goto yl_ok;
    }
    // The dummy value with a false flag is refused, even if pid is not null.
    goto yl_ignore;
  }
  // For an ordinary reference the owner decides: null gives ignore, anything else falls through to
  // ok.
  XSYMBOL(10, DECISION)
  if (xDecision(xIsNull(*yPrdVarP->pidInOut))) goto yl_ignore;
yl_ok:
  XSYMBOL(8, RETURN)
  yRETURN(z_IntQ2931ss_90_ok)
yl_ignore:
  XSYMBOL(9, RETURN)
  yRETURN(z_IntQ2931ss_94_ignore)
  YPRD_END
}
#undef yRETURN
} // namespace

// Gives the body a name outside the unnamed namespace, where yPRD_clauseGFP itself cannot be
// reached.
YPRD_FUNCTION(xBody_gfp_1_9_1_4) { return yPRD_clauseGFP(VarP, Frame); }

// ---------------------------------------------------------------------------
// Descriptors.

YPROCEDURE(z_Q2931ssTypes_0042N0W_createrestartproc, "createRestartProc", yCOORD, yRestartFrame,
           yPRD_createRestartProc, {})
YPROCEDURE(z_Q2931ssTypes_0042N12_whatloc, "whatLoc", yCOORD, yLocFrame, yPRD_whatLoc, {})
YPROCEDURE(z_Q2931ssTypes_0042N13_getmsgenoerror, "getMSGENoError", yCOORD, yNoErrorFrame,
           yPRD_getMSGENoError, {})
YPROCEDURE(z_Q2931ssTypes_0042N16_n_5_6_3_2_a, "n_5_6_3_2_a", yCOORD, yClauseFrame, yPRD_clauseA,
           {})
YPROCEDURE(z_Q2931ssTypes_0042N17_n_5_6_3_2_b, "n_5_6_3_2_b", yCOORD, yClauseFrame, yPRD_clauseB,
           {})
YPROCEDURE(z_Q2931ssTypes_0042N18_n_5_6_3_2_c, "n_5_6_3_2_c", yCOORD, yClauseFrame, yPRD_clauseC,
           {})
YPROCEDURE(z_Q2931ssTypes_0042N19_n_5_6_3_2_d, "n_5_6_3_2_d", yCOORD, yClauseFrame, yPRD_clauseD,
           {})
YPROCEDURE(z_Q2931ssTypes_0042N1A_n_5_6_3_2_e, "n_5_6_3_2_e", yCOORD, yClauseFrame, yPRD_clauseE,
           {})
YPROCEDURE(z_Q2931ssTypes_0042N1B_n_5_6_3_2_h, "n_5_6_3_2_h", yCOORD, yClauseFrame, yPRD_clauseH,
           {})
YPROCEDURE(z_Q2931ssTypes_0042N1C_n_5_6_3_2_h_ack, "n_5_6_3_2_h_ack", yCOORD, yClauseFrame,
           yPRD_clauseH, {})
YPROCEDURE(z_Q2931ssTypes_0042N1D_pn_9_5_3_1, "pn_9_5_3_1", yCOORD, yClauseFrame, yPRD_clauseA, {})
YPROCEDURE(z_Q2931ssTypes_0042N1E_gfp_1_9_1_4, "gfp_1_9_1_4", yCOORD, yClauseFrame, yPRD_clauseGFP,
           {})

namespace {
// Row 0 is for the RESTART clause and row 1 for the RESTART ACKNOWLEDGE clause; yRestartClauseOf
// depends on this order.
const yRestartClause yRestartClauses[] = {
    {&z_AppQ2931ss_2Y_globalcallreferenceout, z_AppQ2931ss_0005_restartmsgid, true},
    {&z_AppQ2931ss_2X_globalcallreferenceinc, z_AppQ2931ss_0007_restartacknowledgemsgid, false}};
// Tests for the acknowledge clause alone, so a frame of any other procedure gets the RESTART row.
const yRestartClause &yRestartClauseOf(xPrdNode Frame) {
  return Frame->NameNode == &yPrdR_z_Q2931ssTypes_0042N1C_n_5_6_3_2_h_ack ? yRestartClauses[1]
                                                                          : yRestartClauses[0];
}

// The clause procedures by kind, in the order of xClause.
xPrdIdStruct *const yClauses[] = {
    &yPrdR_z_Q2931ssTypes_0042N16_n_5_6_3_2_a,     &yPrdR_z_Q2931ssTypes_0042N17_n_5_6_3_2_b,
    &yPrdR_z_Q2931ssTypes_0042N18_n_5_6_3_2_c,     &yPrdR_z_Q2931ssTypes_0042N19_n_5_6_3_2_d,
    &yPrdR_z_Q2931ssTypes_0042N1A_n_5_6_3_2_e,     &yPrdR_z_Q2931ssTypes_0042N1B_n_5_6_3_2_h,
    &yPrdR_z_Q2931ssTypes_0042N1C_n_5_6_3_2_h_ack, &yPrdR_z_Q2931ssTypes_0042N1D_pn_9_5_3_1,
    &yPrdR_z_Q2931ssTypes_0042N1E_gfp_1_9_1_4};

// Parameters and locals, in the order of the symbol tree.
#define yPRD(P) yPrdR_z_Q2931ssTypes_##P
// Describes a field of the shared clause frame as a parameter of procedure P, under the name given
// in Text.
#define yPAR(P, Text, Field, Sort) YPARAMETER(yPRD(P), Text, yClauseFrame, Field, Sort)
// The result is described as an in/out parameter, because the frame holds a pointer to it and not
// the value.
#define yRES(P) \
  YINOUT(yPRD(P), "ProcedureResult!", yClauseFrame, Result, ySrtR_z_IntQ2931ss_9_checkresulttype)
// The frame has fields for all the clauses, so each array lists just those its own procedure
// takes, with the result last.
std::array yPars_a = {yPAR(0042N16_n_5_6_3_2_a, "cr", cr, ySrtR_z_AppQ2931ss_01_callreference),
                      yPAR(0042N16_n_5_6_3_2_a, "pid", pid, xSrtR_SDL_PId),
                      yRES(0042N16_n_5_6_3_2_a)};
std::array yPars_b = {yPAR(0042N17_n_5_6_3_2_b, "pid", pid, xSrtR_SDL_PId),
                      yRES(0042N17_n_5_6_3_2_b)};
std::array yPars_c = {yPAR(0042N18_n_5_6_3_2_c, "flag", flag, xSrtR_SDL_Boolean),
                      yRES(0042N18_n_5_6_3_2_c)};
std::array yPars_d = {yPAR(0042N19_n_5_6_3_2_d, "pid", pid, xSrtR_SDL_PId),
                      yRES(0042N19_n_5_6_3_2_d)};
std::array yPars_e = {yPAR(0042N1A_n_5_6_3_2_e, "cr", cr, ySrtR_z_AppQ2931ss_01_callreference),
                      yRES(0042N1A_n_5_6_3_2_e)};
std::array yPars_h = {yPAR(0042N1B_n_5_6_3_2_h, "msg", msg, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
                      yRES(0042N1B_n_5_6_3_2_h)};
// Repeats the entries of clause h because a parameter's descriptor names the procedure it belongs
// to, so the two cannot share an array.
std::array yPars_hack = {
    yPAR(0042N1C_n_5_6_3_2_h_ack, "msg", msg, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
    yRES(0042N1C_n_5_6_3_2_h_ack)};
std::array yPars_pn = {yPAR(0042N1D_pn_9_5_3_1, "cr", cr, ySrtR_z_AppQ2931ss_01_callreference),
                       yPAR(0042N1D_pn_9_5_3_1, "pid", pid, xSrtR_SDL_PId),
                       yRES(0042N1D_pn_9_5_3_1)};
// Here pid is the pointer pidInOut and not the value pid used by clauses a, b and d, since this
// clause may change it.
std::array yPars_gfp = {
    yPAR(0042N1E_gfp_1_9_1_4, "cr", cr, ySrtR_z_AppQ2931ss_01_callreference),
    YINOUT(yPRD(0042N1E_gfp_1_9_1_4), "pid", yClauseFrame, pidInOut, xSrtR_SDL_PId),
    yRES(0042N1E_gfp_1_9_1_4)};
#undef yPAR
#undef yRES
std::array yPars_restart = {YINOUT(yPRD(0042N0W_createrestartproc), "ProcedureResult!",
                                   yRestartFrame, Result, xSrtR_SDL_PId)};
// The local pid follows the parameter and the result. It is described as a variable because
// callers do not supply it.
std::array yPars_occ = {
    YPARAMETER(yPRD(0042N0X_createocc), "cr", yOCCFrame, cr, ySrtR_z_AppQ2931ss_01_callreference),
    YINOUT(yPRD(0042N0X_createocc), "ProcedureResult!", yOCCFrame, Result, xSrtR_SDL_PId),
    YVARIABLE(yPRD(0042N0X_createocc), "pid", yOCCFrame, pid, xSrtR_SDL_PId)};
// Generates one array per procedure, with the procedure's suffix in its name; yProcedureNodes
// refers to the arrays by those names.
#define yNOTICE_LOCALS(P)                                                                      \
  std::array yLocals_##P = {                                                                   \
      YVARIABLE(yPRD(P), "index", yVDef_ySendAAL, index, ySrtR_z_AppQ2931ss_01_callreference), \
      YVARIABLE(yPRD(P), "keys", yVDef_ySendAAL, keys, ySrtR_z_IntQ2931ss_7_crset)};
yNOTICE_LOCALS(0042N0Y_sendaalreleaseind)
yNOTICE_LOCALS(0042N0Z_sendaalestablishind)
yNOTICE_LOCALS(0042N10_sendaalestablishcnf)
yNOTICE_LOCALS(0042N11_sendaalestablisherror)
#undef yNOTICE_LOCALS
std::array yPars_loc = {
    YINOUT(yPRD(0042N12_whatloc), "loc", yLocFrame, loc, ySrtR_z_AppQ2931ss_1W_location)};
// The two working records are listed as locals after the result, although they have the same sorts
// as the data they produce.
std::array yPars_noerror = {YINOUT(yPRD(0042N13_getmsgenoerror), "ProcedureResult!", yNoErrorFrame,
                                   Result, ySrtR_z_IntQ2931ss_6_msgerror),
                            YVARIABLE(yPRD(0042N13_getmsgenoerror), "msge", yNoErrorFrame, msge,
                                      ySrtR_z_IntQ2931ss_6_msgerror),
                            YVARIABLE(yPRD(0042N13_getmsgenoerror), "defie", yNoErrorFrame, defie,
                                      ySrtR_z_IntQ2931ss_4_ieerrorstruct)};

template <size_t N>
void yAppend(std::vector<xIdNode> &L, std::array<xVarIdStruct, N> &Vars) {
  // Stores addresses of the array's elements, so the arrays must outlive the list. They are
  // namespace-scope objects and are passed by reference.
  for (xVarIdStruct &V : Vars) L.push_back(&V.Id);
}
} // namespace

// ---------------------------------------------------------------------------
// Frames for a call.

xPrdNode yFrame_createRestartProc(SDL_PId *Result) {
  // The frame is tied to its procedure by the descriptor passed here, which is also what NameNode
  // is compared with in the shared bodies.
  auto *F = xGetPrdOf<yRestartFrame>(&yPrdR_z_Q2931ssTypes_0042N0W_createrestartproc);
  F->Result = Result;
  return &F->Head;
}
xPrdNode yFrame_createOCC(const z_AppQ2931ss_01_callreference &Cr, SDL_PId *Result) {
  auto *F = xGetPrdOf<yOCCFrame>(&yPrdR_z_Q2931ssTypes_0042N0X_createocc);
  F->cr = Cr;
  F->Result = Result;
  // Starts as the null process identity; the confirmation supplies the real one.
  F->pid = xSysD.NullPId;
  return &F->Head;
}
xPrdNode yFrame_sendAAL(xAALNotice Notice) {
  // No argument is stored, because the body takes the keys from the process and the signal from
  // the descriptor.
  auto *F = xGetPrdOf<yVDef_ySendAAL>(yNotices[static_cast<int>(Notice)].Procedure);
  return &F->Head;
}
xPrdNode yFrame_coordWhatLoc(z_AppQ2931ss_1W_location *Loc) {
  auto *F = xGetPrdOf<yLocFrame>(&yPrdR_z_Q2931ssTypes_0042N12_whatloc);
  F->loc = Loc;
  return &F->Head;
}
xPrdNode yFrame_getMSGENoError(z_IntQ2931ss_6_msgerror *Result) {
  // msge and defie are not set here: the body fills their message-level and template fields
  // itself.
  auto *F = xGetPrdOf<yNoErrorFrame>(&yPrdR_z_Q2931ssTypes_0042N13_getmsgenoerror);
  F->Result = Result;
  return &F->Head;
}
// Fills one frame layout for any clause from the process's current message and pid, so both must
// be up to date before the call.
xPrdNode yFrame_clause(xPrsNode VarP, xClause Clause, z_IntQ2931ss_9_checkresulttype *Result) {
  yCoord *V = yCoordOf(VarP);
  // The enum value is the index into yClauses, so a clause added to xClause needs its descriptor
  // at the same position.
  auto *F = xGetPrdOf<yClauseFrame>(yClauses[static_cast<int>(Clause)]);
  const yMsg &M = V->Super.msg;
  F->cr = M.callReference;
  F->pid = V->pid;
  F->flag = M.callReference.cRFlag;
  // The whole message is assigned just for the two clauses whose body reads it; the others manage
  // with the reference, the flag and the pid.
  if (Clause == xClause::n_5_6_3_2_h || Clause == xClause::n_5_6_3_2_h_ack)
    yAss_z_AppQ2931ss_1V_q2931ssmessage(&F->msg, M, 0);
  // F->pid holds the value at the time of the call, while pidInOut leads to the live variable.
  // Only clause gfp_1_9_1_4 writes through it.
  F->pidInOut = &V->pid;
  F->Result = Result;
  return &F->Head;
}

// ---------------------------------------------------------------------------
// The procedures' nodes, in the order of the symbol tree.

namespace {
// Built on the first call and kept in a function-local static, so the two uses in the node list
// below see the same vector.
std::vector<xIdNode> &yProcedureNodes() {
  static std::vector<xIdNode> L = [] {
    std::vector<xIdNode> R;
    R.push_back(&yPrdR_z_Q2931ssTypes_0042N0W_createrestartproc.Id);
    yAppend(R, yPars_restart);
    R.push_back(&yPrdR_z_Q2931ssTypes_0042N0X_createocc.Id);
    yAppend(R, yPars_occ);
    // The state belongs to createOCC and follows that procedure's parameters, before the next
    // procedure starts.
    R.push_back(&yStaR_z_Q2931ssTypes_0042N0X_createocc_CreateOCC.Id);
    R.push_back(&yPrdR_z_Q2931ssTypes_0042N0Y_sendaalreleaseind.Id);
    yAppend(R, yLocals_0042N0Y_sendaalreleaseind);
    R.push_back(&yPrdR_z_Q2931ssTypes_0042N0Z_sendaalestablishind.Id);
    yAppend(R, yLocals_0042N0Z_sendaalestablishind);
    R.push_back(&yPrdR_z_Q2931ssTypes_0042N10_sendaalestablishcnf.Id);
    yAppend(R, yLocals_0042N10_sendaalestablishcnf);
    R.push_back(&yPrdR_z_Q2931ssTypes_0042N11_sendaalestablisherror.Id);
    yAppend(R, yLocals_0042N11_sendaalestablisherror);
    R.push_back(&yPrdR_z_Q2931ssTypes_0042N12_whatloc.Id);
    yAppend(R, yPars_loc);
    R.push_back(&yPrdR_z_Q2931ssTypes_0042N13_getmsgenoerror.Id);
    yAppend(R, yPars_noerror);
    return R;
  }();
  return L;
}
// Built the same way as yProcedureNodes, in the order of the clause numbers.
std::vector<xIdNode> &yClauseNodes() {
  static std::vector<xIdNode> L = [] {
    std::vector<xIdNode> R;
    // Puts a procedure directly before its own parameters. It is a generic lambda because the
    // arrays differ in length.
    auto Add = [&](xPrdIdStruct &P, auto &Pars) {
      R.push_back(&P.Id);
      yAppend(R, Pars);
    };
    Add(yPrdR_z_Q2931ssTypes_0042N16_n_5_6_3_2_a, yPars_a);
    Add(yPrdR_z_Q2931ssTypes_0042N17_n_5_6_3_2_b, yPars_b);
    Add(yPrdR_z_Q2931ssTypes_0042N18_n_5_6_3_2_c, yPars_c);
    Add(yPrdR_z_Q2931ssTypes_0042N19_n_5_6_3_2_d, yPars_d);
    Add(yPrdR_z_Q2931ssTypes_0042N1A_n_5_6_3_2_e, yPars_e);
    Add(yPrdR_z_Q2931ssTypes_0042N1B_n_5_6_3_2_h, yPars_h);
    Add(yPrdR_z_Q2931ssTypes_0042N1C_n_5_6_3_2_h_ack, yPars_hack);
    Add(yPrdR_z_Q2931ssTypes_0042N1D_pn_9_5_3_1, yPars_pn);
    Add(yPrdR_z_Q2931ssTypes_0042N1E_gfp_1_9_1_4, yPars_gfp);
    return R;
  }();
  return L;
}
} // namespace

// Keeps the vector's data pointer and its size. Nodes added to the vector later would not be
// counted and could move the data, so the list must be complete once its builder returns.
const xNodeList yTree_z_Q2931ssTypes_0042N_coord_pt_procedures = {yProcedureNodes().data(),
                                                                  yProcedureNodes().size()};
const xNodeList yTree_z_Q2931ssTypes_0042N_coord_pt_clauses = {yClauseNodes().data(),
                                                               yClauseNodes().size()};
