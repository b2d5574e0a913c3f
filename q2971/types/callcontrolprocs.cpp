// The procedures of CallControl_PT that walk the call's parties, keep the
// status queue and answer the exported queries. Every walk visits the
// endpoint references 0 to maxer in ascending order and skips those whose
// partyDict entry is NULL; it steps from entry to entry of partyDict, so
// its time is bounded by the parties, whatever maxer.
#include "q2971/types/callcontrolprocs.h"

#include <array>
#include <vector>

#include "q2971/types/callcontrol.h"
#include "q2971/types/callcontrolchecks.h"

// Does the call's work on its parties: it releases, kills and questions them and queues their
// references. The procedures are resumable functions that keep their loop state in a frame,
// because a wait for a party's reply or for a release_cnf leaves the function and enters it again
// later. A yFrame_ function fills the frame with parameters and result pointer, and the caller
// then runs it. They share the process variables, above all partyDict, whose entries some of them
// clear during the walk. The last part lists the procedures with their variables and the one state
// as nodes in a fixed order.
#define yCC yPrsR_z_Q2971Types_00022K_callcontrol_pt

namespace {
xSortIdNode const yERSort = &ySrtR_z_Q2971Interface_4M_er_ie;
xSortIdNode const yESSort = &ySrtR_z_Q2971Interface_4A_es_ie;
xSortIdNode const yBoolSort = &xSrtR_SDL_Boolean;

bool yIsNull(const SDL_PId &P) { return xEq_SDL_PId_NULL(&P) != SDL_False; }
// The walks over the parties (Frame's index, and yWalkEnded once the last
// party is visited): past maxer, or no party after the last one?
template <class F>
bool yPastMax(xPrsNode VarP, const F *Frame) {
  // Both tests are needed: yWalkEnded stops the walk when no party follows, and maxer stops it at
  // an entry beyond the limit. With parties 0, 3 and 9 and a maxer of 5, the walk handles 0 and 3,
  // steps to 9 and ends there.
  return Frame->yWalkEnded || Frame->index > yQCC(VarP)->maxer;
}
// The loops need this test although yNext looks for entries, because yFirst starts at 0 whether or
// not reference 0 has a party.
bool yNoParty(xPrsNode VarP, yQER Index) { return yIsNull(yCCPartyOf(VarP, Index)); }
// index := the next endpoint reference with an entry (yCCNextParty).
template <class F>
void yNext(xPrsNode VarP, F *Frame) {
  // index is both the start of the search and the place for its result. Some loops set the current
  // entry to NULL before they come here, so the step has to work from the number and not from a
  // live entry.
  if (yCCNextParty(VarP, Frame->index, &Frame->index))
    xAssigned("index := ", &Frame->index, yERSort);
  else
    Frame->yWalkEnded = true;
}
template <class F>
void yFirst(F *Frame) {
  // Has to run before the first yPastMax, since it sets both fields that yPastMax reads: a
  // yWalkEnded left true would end the walk before its first party.
  Frame->index = 0;
  Frame->yWalkEnded = false;
  xAssigned("index := ", &Frame->index, yERSort);
}
void yUnregister(xPrsNode VarP, yQER Er) {
  // The entry is set to NULL and not taken out, and the walks treat NULL as no party. yCCPartyOf
  // finds the party through this entry, so a signal to the party has to be sent before this call.
  yQCallControl *V = yQCC(VarP);
  *yAddr_z_Q2971Types_000220_ertopid(&V->partyDict, Er) = xSysD.NullPId;
  xAssigned("partyDict := ", &V->partyDict, &ySrtR_z_Q2971Types_000220_ertopid);
}
void ySignalTo(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To) {
  xOutput(xGetSignalOf<xSignalRecord<>>(&Sig, To, VarP->Self));
}
// RELEASEmsg Rel to a party as RELEASEind or release_req.
void yRelTo(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To,
            const z_Q2971Interface_3P_releasemsg &Rel) {
  auto *S = xGetSignalOf<xSignalRecord<z_Q2971Interface_3P_releasemsg>>(&Sig, To, VarP->Self);
  S->Param1 = Rel;
  xOutput(S);
}
// Asks the party control of Index its state (the call signal; the caller
// waits for the reply).
void yAskParty(xPrsNode VarP, yQER Index) {
  // Sends only the question. Each use is followed by an XRPC_WAIT for the reply signal, and
  // yPartyAnswer then reads the state from it.
  xOutput(xRemoteCallTo<yPDef_pCALL_z_Q2971Types_00022M_whatpartystate>(
      VarP, yCCPartyOf(VarP, Index), ySigR_pCALL_z_Q2971Types_00022M_whatpartystate));
}
yQES yPartyAnswer(xPrsNode VarP) {
  // Reads the parameter of the signal just received, so it has to be called after the wait and
  // before another signal is taken.
  return xSignalParams<yPDef_pREPLY_z_Q2971Types_00022M_whatpartystate>(VarP)->Param1;
}
bool yEstablishingOrActive(yQES Es) {
  return Es == z_Q2971Interface_4A7_p7 || Es == z_Q2971Interface_4A4_p4 ||
         Es == z_Q2971Interface_4A3_p3 || Es == z_Q2971Interface_4A2_p2 ||
         Es == z_Q2971Interface_4A1_p1;
}
// Not the exact opposite of yEstablishingOrActive: P0 is in neither group. A party that answers P0
// is queued by buildStatusQueue but does not count as active in otherPartyActive.
bool yDropping(yQES Es) { return Es == z_Q2971Interface_4A5_p5 || Es == z_Q2971Interface_4A6_p6; }
} // namespace

// ---------------------------------------------------------------------------
// sendPartiesReleaseInd(gen): RELEASEind with gen2Rel(gen) to every party.

using yIndFrame = yVDef_z_Q2971Types_00022K0T_sendpartiesreleaseind;
static YPRD_FUNCTION(yPRD_sendPartiesReleaseInd) {
  // gen is converted once before the loop, and the same rel goes to every party visited. The loop
  // contains no wait, and the parties stay registered.
  YPRD_BEGIN(yIndFrame)
  XSYMBOL(1, VALUECALL)
  XCALL(yConvert(yPrdVarP->gen, &yPrdVarP->rel), -1, 1)
  XSYMBOL(2, TASK)
  yFirst(yPrdVarP);
yl_loop:
  XLABEL(3, DECISION)
  XSYMBOL(4, DECISION)
  if (xDecision(yPastMax(VarP, yPrdVarP))) {
    XSYMBOL(5, RETURN)
    XRETURN;
  }
  XSYMBOL(6, DECISION)
  if (!xDecision(yNoParty(VarP, yPrdVarP->index))) {
    XSYMBOL(7, OUTPUT)
    yRelTo(VarP, ySigR_z_Q2971Types_00020B_releaseind, yCCPartyOf(VarP, yPrdVarP->index),
           yPrdVarP->rel);
  }
  XSYMBOL(8, TASK)
  yNext(VarP, yPrdVarP);
  // The jump returns to the test of yPastMax and not to the output, so the limit is checked again
  // for each new index.
  XJOIN(9, yl_loop)
  YPRD_END
}

// ---------------------------------------------------------------------------
// sendPartiesReleaseReq(gen): release_req to each party in turn, waiting in
// AwaitReleaseCnf for its release_cnf; meanwhile party_killed and the
// remote calls whatLinkState and whatPartyStateOfLink are served, every
// other signal is saved (the subtypes' timers too: a T303 that expires
// meanwhile is taken after the release, not lost).

using yReqFrame = yVDef_z_Q2971Types_00022K0X_sendpartiesreleasereq;
#define yAWAIT z_Q2971Types_00022K0X_sendpartiesreleasereq_AwaitReleaseCnf

static YPRD_FUNCTION(yPRD_sendPartiesReleaseReq) {
  // Handles one party at a time: index stays on the party just addressed until its release_cnf has
  // come in. Both index and rel live in the frame, because the function is left at each
  // XNEXTSTATE.
  YPRD_BEGIN(yReqFrame)
  XSYMBOL(1, VALUECALL)
  XCALL(yConvert(yPrdVarP->gen, &yPrdVarP->rel), -1, 1)
  XSYMBOL(2, TASK)
  yFirst(yPrdVarP);
yl_loop:
  XLABEL(3, DECISION)
  XSYMBOL(4, DECISION)
  if (xDecision(yPastMax(VarP, yPrdVarP))) {
    XSYMBOL(5, RETURN)
    XRETURN;
  }
  // A reference without party is passed over without entering the state; no release_cnf would come
  // for it, and the walk would wait in vain.
  XSYMBOL(6, DECISION)
  if (xDecision(yNoParty(VarP, yPrdVarP->index))) {
    XSYMBOL(7, TASK)
    yNext(VarP, yPrdVarP);
    XJOIN(8, yl_loop)
  }
  XSYMBOL(9, OUTPUT)
  yRelTo(VarP, ySigR_z_Q2971Interface_1U_release_req, yCCPartyOf(VarP, yPrdVarP->index),
         yPrdVarP->rel);
  // Leaves the function. It goes on at the entry whose number the state table below gives for the
  // signal that arrives: 11, 14, 18 or 23.
  XSYMBOL(10, NEXTSTATE)
  XNEXTSTATE(yAWAIT);

  // Entry for release_cnf: one confirmation moves the walk on by one party. The entry in partyDict
  // is left as it is; in this procedure only party_killed clears one.
  XINPUT(11)
  XSYMBOL(12, TASK)
  yNext(VarP, yPrdVarP);
  XJOIN(13, yl_loop)

  XINPUT(14)
  XSYMBOL(15, TASK)
  {
    // Entry for party_killed. The killed party's reference overwrites the process variable er, and
    // its entry is cleared, but index does not move. If party 5 is killed while the walk waits at
    // 2, the walk later passes over 5.
    yQCallControl *V = yQCC(VarP);
    V->er = xSignalParams<yPDef_z_Q2971Types_000218_party_killed>(VarP)->Param1;
    xAssigned("er := ", &V->er, yERSort);
  }
  XSYMBOL(16, TASK)
  yUnregister(VarP, yQCC(VarP)->er);
  XSYMBOL(17, NEXTSTATE)
  XNEXTSTATE(yAWAIT);

  // Serves whatLinkState in the middle of the release. The reply signal is made first, and the
  // called procedure writes its result straight into Param1 of that signal, so no copy is needed
  // afterwards.
  XENTRY(18, PCALL_INPUT)
  XSYMBOL(19, TASK)
  yPrdVarP->yReply = &xRemoteReply<yPDef_pREPLY_z_Q2971Types_013_whatlinkstate>(
                          VarP, ySigR_pREPLY_z_Q2971Types_013_whatlinkstate)
                          ->Head;
  // The last argument of XCALL repeats the number of the XSYMBOL above it, here as in the other
  // calls; the two have to be changed together. The cast relies on yReply pointing to the Head of
  // the reply made in the step before.
  XSYMBOL(20, PCALL_CALL)
  XCALL(yFrame_whatLinkState(
            &reinterpret_cast<yPDef_pREPLY_z_Q2971Types_013_whatlinkstate *>(yPrdVarP->yReply)
                 ->Param1),
        -1, 20)
  XSYMBOL(21, PREPLY_OUTPUT)
  SDL_Output(yPrdVarP->yReply, nullptr);
  // After the output the reply is no longer this procedure's to use, so the frame must not keep
  // the pointer.
  yPrdVarP->yReply = nullptr;
  XSYMBOL(22, PCALL_NEXTSTATE)
  XNEXTSTATE(yAWAIT);

  // Same pattern as for whatLinkState, but the called procedure may itself wait for a party's
  // answer. The reply must therefore be held in the frame and not in a local variable, which would
  // not survive the wait.
  XENTRY(23, PCALL_INPUT)
  XSYMBOL(24, TASK)
  yPrdVarP->yReply = &xRemoteReply<yPDef_pREPLY_z_Q2971Types_016_whatpartystateoflink>(
                          VarP, ySigR_pREPLY_z_Q2971Types_016_whatpartystateoflink)
                          ->Head;
  XSYMBOL(25, PCALL_CALL)
  XCALL(
      yFrame_whatPartyStateOfLink(
          xSignalParams<yPDef_pCALL_z_Q2971Types_016_whatpartystateoflink>(VarP)->Param1,
          &reinterpret_cast<yPDef_pREPLY_z_Q2971Types_016_whatpartystateoflink *>(yPrdVarP->yReply)
               ->Param1),
      -1, 25)
  XSYMBOL(26, PREPLY_OUTPUT)
  SDL_Output(yPrdVarP->yReply, nullptr);
  yPrdVarP->yReply = nullptr;
  XSYMBOL(27, PCALL_NEXTSTATE)
  XNEXTSTATE(yAWAIT);
  YPRD_END
}

// ---------------------------------------------------------------------------
// otherPartyActive(er): does a registered party other than er answer
// whatPartyState with P1, P2, P3, P4 or P7? Every other party is asked.

using yOtherFrame = yVDef_z_Q2971Types_00022K0U_otherpartyactive;
static YPRD_FUNCTION(yPRD_otherPartyActive) {
  // Traced for er 1 with party 0 in P5 and party 2 in P7: party 0 is asked and isActive stays
  // false, 1 is passed over, 2 is asked and isActive becomes true. Without other parties the
  // result is false.
  YPRD_BEGIN(yOtherFrame)
  XSYMBOL(1, TASK)
  yPrdVarP->isActive = SDL_False;
  xAssigned("isActive := ", &yPrdVarP->isActive, yBoolSort);
  XSTATEMENT(2, TASK)
  yFirst(yPrdVarP);
yl_loop:
  XLABEL(3, DECISION)
  XSYMBOL(4, DECISION)
  if (xDecision(yPastMax(VarP, yPrdVarP))) {
    XSYMBOL(5, RETURN)
    *yPrdVarP->Result = yPrdVarP->isActive;
    XRETURN;
  }
  // The comparison with er stands in the same test as the missing party, so er gets no question
  // and its own state cannot influence the result.
  XSYMBOL(6, DECISION)
  if (!xDecision(yNoParty(VarP, yPrdVarP->index) || yPrdVarP->index == yPrdVarP->er)) {
    XSYMBOL(7, RPC)
    yAskParty(VarP, yPrdVarP->index);
    // The function is left here until the reply arrives, which is why isActive and index are frame
    // fields. The answer has to be fetched directly after this line.
    XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_00022M_whatpartystate, 8)
    yPrdVarP->es = yPartyAnswer(VarP);
    xAssigned("es := ", &yPrdVarP->es, yESSort);
    // The old value is part of the expression, so a later party in P5 or P6 cannot turn a true
    // back into false.
    XSYMBOL(9, TASK)
    yPrdVarP->isActive =
        (yPrdVarP->isActive || yEstablishingOrActive(yPrdVarP->es)) ? SDL_True : SDL_False;
    xAssigned("isActive := ", &yPrdVarP->isActive, yBoolSort);
  }
  XSYMBOL(10, TASK)
  yNext(VarP, yPrdVarP);
  XJOIN(11, yl_loop)
  YPRD_END
}

// ---------------------------------------------------------------------------
// anyPartyActiveAfterAALRelease: the parties in P7 stay, the others are
// killed and unregistered; true when one stays.

using yAnyFrame = yVDef_z_Q2971Types_00022K0V_anypartyactiveafteraalrelease;
static YPRD_FUNCTION(yPRD_anyPartyActiveAfterAALRelease) {
  // Stricter than otherPartyActive: only P7 counts here, and a party still in P1 to P4 is killed
  // like one in P5 or P6.
  YPRD_BEGIN(yAnyFrame)
  XSYMBOL(1, TASK)
  yPrdVarP->res = SDL_False;
  xAssigned("res := ", &yPrdVarP->res, yBoolSort);
  XSTATEMENT(2, TASK)
  yFirst(yPrdVarP);
yl_loop:
  XLABEL(3, DECISION)
  XSYMBOL(4, DECISION)
  if (xDecision(yPastMax(VarP, yPrdVarP))) {
    XSYMBOL(5, RETURN)
    *yPrdVarP->Result = yPrdVarP->res;
    XRETURN;
  }
  XSYMBOL(6, DECISION)
  if (!xDecision(yNoParty(VarP, yPrdVarP->index))) {
    XSYMBOL(7, RPC)
    yAskParty(VarP, yPrdVarP->index);
    XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_00022M_whatpartystate, 8)
    XSYMBOL(9, DECISION)
    if (xDecision(yPartyAnswer(VarP) == z_Q2971Interface_4A7_p7)) {
      XSYMBOL(10, TASK)
      yPrdVarP->res = SDL_True;
      // res is only ever set to true inside the loop, so one party in P7 is enough, whatever the
      // parties after it answer.
      xAssigned("res := ", &yPrdVarP->res, yBoolSort);
    } else {
      // The order matters: yCCPartyOf reads the party's PId from partyDict, and after yUnregister
      // it would find NULL, so that kill_party would have no receiver.
      XSYMBOL(11, OUTPUT)
      ySignalTo(VarP, ySigR_z_Q2971Types_000219_kill_party, yCCPartyOf(VarP, yPrdVarP->index));
      XSYMBOL(12, TASK)
      yUnregister(VarP, yPrdVarP->index);
    }
  }
  XSYMBOL(13, TASK)
  yNext(VarP, yPrdVarP);
  XJOIN(14, yl_loop)
  YPRD_END
}

// ---------------------------------------------------------------------------
// destroySelf, virtual: empty here; each subtype reports the end of the
// call to Coord and kills its parties.

using yDestroyFrame = yVDef_z_Q2971Types_00022K0W_destroyself;
static YPRD_FUNCTION(yPRD_destroySelf) {
  // Runs only when the subtype has no version of its own, since yFrame_destroySelf looks the
  // procedure up through the process instance.
  YPRD_BEGIN(yDestroyFrame)
  XSYMBOL(1, RETURN)
  XRETURN;
  YPRD_END
}

// whatLinkState: the call state cs.
using yLinkFrame = yVDef_z_Q2971Types_00022K0Z_whatlinkstate;
static YPRD_FUNCTION(yPRD_whatLinkState) {
  // Returns without waiting, so a caller that serves this query gets the state cs has at that
  // moment.
  YPRD_BEGIN(yLinkFrame)
  XSYMBOL(1, RETURN)
  *yPrdVarP->Result = yQCC(VarP)->cs;
  XRETURN;
  YPRD_END
}

// resetStatusQueue: the queue empty, its index 0, both flags false.
using yResetQFrame = yVDef_z_Q2971Types_00022K10_resetstatusqueue;
static YPRD_FUNCTION(yPRD_resetStatusQueue) {
  YPRD_BEGIN(yResetQFrame)
  XSYMBOL(1, TASK)
  {
    // The index and the flags are reset along with the queue because they describe progress
    // through its old content; an index kept from before would point into a queue that no longer
    // exists.
    yQCallControl *V = yQCC(VarP);
    yAss_z_Q2971Types_000221_erstring(&V->statusQueue, yEmptystring_z_Q2971Types_000221_erstring(),
                                      0);
    xAssigned("statusQueue := ", &V->statusQueue, &ySrtR_z_Q2971Types_000221_erstring);
    V->statusQueueIndex = 0;
    xAssigned("statusQueueIndex := ", &V->statusQueueIndex, &xSrtR_SDL_Integer);
    V->statusEnqSended = SDL_False;
    xAssigned("statusEnqSended := ", &V->statusEnqSended, yBoolSort);
    V->apRequestedStatusEnq = SDL_False;
    xAssigned("apRequestedStatusEnq := ", &V->apRequestedStatusEnq, yBoolSort);
  }
  XSYMBOL(2, RETURN)
  XRETURN;
  YPRD_END
}

// buildStatusQueue: the parties not being dropped (not in P5 or P6), in
// ascending order.
using yBuildFrame = yVDef_z_Q2971Types_00022K11_buildstatusqueue;
static YPRD_FUNCTION(yPRD_buildStatusQueue) {
  // The reset comes first, so the queue holds only what this walk appends, and both status flags
  // are false as well. With party 0 in P7, 1 in P5 and 4 in P2, the queue becomes 0, 4.
  YPRD_BEGIN(yBuildFrame)
  XSYMBOL(1, CALL)
  XCALL(yFrame_resetStatusQueue(), -1, 1)
  XSYMBOL(2, TASK)
  yFirst(yPrdVarP);
yl_loop:
  XLABEL(3, DECISION)
  XSYMBOL(4, DECISION)
  if (xDecision(yPastMax(VarP, yPrdVarP))) {
    XSYMBOL(5, RETURN)
    XRETURN;
  }
  XSYMBOL(6, DECISION)
  if (!xDecision(yNoParty(VarP, yPrdVarP->index))) {
    XSYMBOL(7, RPC)
    yAskParty(VarP, yPrdVarP->index);
    XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_00022M_whatpartystate, 8)
    XSYMBOL(9, DECISION)
    if (!xDecision(yDropping(yPartyAnswer(VarP)))) {
      XSYMBOL(10, TASK)
      {
        // Appends a string of one element. As the walk ascends and visits a reference once, the
        // queue is sorted and has no duplicates. It stays empty if there is no party or if all are
        // in P5 or P6.
        yQCallControl *V = yQCC(VarP);
        yAppend_z_Q2971Types_000221_erstring(
            &V->statusQueue, yMkString_z_Q2971Types_000221_erstring(yPrdVarP->index));
        xAssigned("statusQueue := ", &V->statusQueue, &ySrtR_z_Q2971Types_000221_erstring);
      }
    }
  }
  XSYMBOL(11, TASK)
  yNext(VarP, yPrdVarP);
  XJOIN(12, yl_loop)
  YPRD_END
}

// secondAALRelease: each party dropped towards partner with cause no41
// and killed.
using ySecondFrame = yVDef_z_Q2971Types_00022K12_secondaalrelease;
static YPRD_FUNCTION(yPRD_secondAALRelease) {
  // For each party the steps are: fill outgen, derive the signal's two parameters from it, send
  // drop_party_ind to partner, kill the party and clear its entry. No party is asked for its state
  // first.
  YPRD_BEGIN(ySecondFrame)
  XSYMBOL(1, TASK)
  yFirst(yPrdVarP);
yl_loop:
  XLABEL(2, DECISION)
  XSYMBOL(3, DECISION)
  if (xDecision(yPastMax(VarP, yPrdVarP))) {
    XSYMBOL(4, RETURN)
    XRETURN;
  }
  XSYMBOL(5, DECISION)
  if (!xDecision(yNoParty(VarP, yPrdVarP->index))) {
    XSYMBOL(6, TASK)
    {
      // Only these three fields are set; the others keep what outgen held before. outgen belongs
      // to the process, so afterwards it still carries the values of the last party handled. With
      // no party it is not touched.
      xQGen *G = yQMsgHandlerOutgen(VarP);
      G->cause = z_Q2971Interface_48C_no41;
      G->endpoint_reference = yPrdVarP->index;
      G->call_reference = yQCC(VarP)->callcr;
      xAssigned("outgen := ", G, &ySrtR_z_Q2971Interface_3N_genmsg);
    }
    // Both calls read outgen, so they have to come after the assignments above. Their results go
    // to yDrop and yLoc in the frame, where they are still at hand when the signal is built.
    XSYMBOL(7, VALUECALL)
    XCALL(yConvert(*yQMsgHandlerOutgen(VarP), &yPrdVarP->yDrop), -1, 7)
    XSYMBOL(8, CALL)
    XCALL(yFrame_gen2Loc(VarP, *yQMsgHandlerOutgen(VarP), &yPrdVarP->yLoc), -1, 8)
    XSYMBOL(9, OUTPUT)
    {
      auto *S = xGetSignalOf<yPDef_z_Q2971Interface_2M_drop_party_ind>(
          &ySigR_z_Q2971Interface_2M_drop_party_ind, yQCC(VarP)->partner, VarP->Self);
      S->Param1 = yPrdVarP->yDrop;
      S->Param2 = yPrdVarP->yLoc;
      xOutput(S);
    }
    // Sent while the entry is still in partyDict, because the receiver is looked up there; the
    // next step clears it.
    XSYMBOL(10, OUTPUT)
    ySignalTo(VarP, ySigR_z_Q2971Types_000219_kill_party, yCCPartyOf(VarP, yPrdVarP->index));
    XSYMBOL(11, TASK)
    yUnregister(VarP, yPrdVarP->index);
  }
  XSYMBOL(12, TASK)
  yNext(VarP, yPrdVarP);
  XJOIN(13, yl_loop)
  YPRD_END
}

// resetTimers, virtual: T308 here; the subtypes reset their own timers.
using yResetFrame = yVDef_z_Q2971Types_00022K14_resettimers;
static YPRD_FUNCTION(yPRD_resetTimers) {
  // Stops only T308. yFrame_resetTimers picks the procedure through the process instance, so a
  // subtype's version runs in its place where there is one.
  YPRD_BEGIN(yResetFrame)
  XSYMBOL(1, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2971Types_00022K1_t308);
  XSYMBOL(2, RETURN)
  XRETURN;
  YPRD_END
}

// whatPartyStateOfLink(er): P0 for an endpoint reference without party,
// else the party's own answer.
using yOfLinkFrame = yVDef_z_Q2971Types_00022K16_whatpartystateoflink;
static YPRD_FUNCTION(yPRD_whatPartyStateOfLink) {
  YPRD_BEGIN(yOfLinkFrame)
  XSYMBOL(1, TASK)
  yPrdVarP->PId = yCCPartyOf(VarP, yPrdVarP->er);
  xAssigned("PId := ", &yPrdVarP->PId, &xSrtR_SDL_PId);
  // The test has to come before the remote call: without a party there is no receiver, and the
  // wait for a reply would not end. P0 is returned at once instead.
  XSYMBOL(2, DECISION)
  if (xDecision(yIsNull(yPrdVarP->PId))) {
    XSYMBOL(3, RETURN)
    *yPrdVarP->Result = z_Q2971Interface_4A0_p0;
    XRETURN;
  }
  XSYMBOL(4, RPC)
  xOutput(xRemoteCallTo<yPDef_pCALL_z_Q2971Types_00022M_whatpartystate>(
      VarP, yPrdVarP->PId, ySigR_pCALL_z_Q2971Types_00022M_whatpartystate));
  // A procedure that calls this one is held up until the party has answered. sendPartiesReleaseReq
  // does so while it serves the same query from outside.
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_00022M_whatpartystate, 5)
  XSYMBOL(6, RETURN)
  *yPrdVarP->Result = yPartyAnswer(VarP);
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// Descriptors.

YPROCEDURE(z_Q2971Types_00022K0T_sendpartiesreleaseind, "sendPartiesReleaseInd", yCC, yIndFrame,
           yPRD_sendPartiesReleaseInd, {})
YPROCEDURE(z_Q2971Types_00022K0U_otherpartyactive, "otherPartyActive", yCC, yOtherFrame,
           yPRD_otherPartyActive, {})
YPROCEDURE(z_Q2971Types_00022K0V_anypartyactiveafteraalrelease, "anyPartyActiveAfterAALRelease",
           yCC, yAnyFrame, yPRD_anyPartyActiveAfterAALRelease, {})
YPROCEDURE(z_Q2971Types_00022K0W_destroyself, "destroySelf", yCC, yDestroyFrame, yPRD_destroySelf,
           {})
YUNIT_IN(z_Q2971Types_00022K0X_sendpartiesreleasereq, z_Q2971Types_00022K_callcontrol_pt)
YSTATE(z_Q2971Types_00022K0X_sendpartiesreleasereq, AwaitReleaseCnf,
       xInput(ySigR_z_Q2971Types_000217_release_cnf, 11),
       xInput(ySigR_z_Q2971Types_000218_party_killed, 14),
       xInput(ySigR_pCALL_z_Q2971Types_013_whatlinkstate, 18),
       xInput(ySigR_pCALL_z_Q2971Types_016_whatpartystateoflink, 23), xSaveOthers())
YPROCEDURE_STATES(z_Q2971Types_00022K0X_sendpartiesreleasereq, "sendPartiesReleaseReq", yCC,
                  yReqFrame, yPRD_sendPartiesReleaseReq,
                  YSTATES(yStaR_z_Q2971Types_00022K0X_sendpartiesreleasereq_AwaitReleaseCnf), {})
YPROCEDURE(z_Q2971Types_00022K0Z_whatlinkstate, "whatLinkState", yCC, yLinkFrame,
           yPRD_whatLinkState, {})
YPROCEDURE(z_Q2971Types_00022K10_resetstatusqueue, "resetStatusQueue", yCC, yResetQFrame,
           yPRD_resetStatusQueue, {})
YPROCEDURE(z_Q2971Types_00022K11_buildstatusqueue, "buildStatusQueue", yCC, yBuildFrame,
           yPRD_buildStatusQueue, {})
YPROCEDURE(z_Q2971Types_00022K12_secondaalrelease, "secondAALRelease", yCC, ySecondFrame,
           yPRD_secondAALRelease, {})
YPROCEDURE(z_Q2971Types_00022K14_resettimers, "resetTimers", yCC, yResetFrame, yPRD_resetTimers, {})
YPROCEDURE(z_Q2971Types_00022K16_whatpartystateoflink, "whatPartyStateOfLink", yCC, yOfLinkFrame,
           yPRD_whatPartyStateOfLink, {})

xPrdNode yFrame_sendPartiesReleaseInd(const z_Q2971Interface_3N_genmsg &Gen) {
  // Only gen is set here; index and yWalkEnded get their values from yFirst when the procedure
  // runs.
  auto *F = xGetPrdOf<yIndFrame>(&yPrdR_z_Q2971Types_00022K0T_sendpartiesreleaseind);
  F->gen = Gen;
  return &F->Head;
}
xPrdNode yFrame_sendPartiesReleaseReq(const z_Q2971Interface_3N_genmsg &Gen) {
  auto *F = xGetPrdOf<yReqFrame>(&yPrdR_z_Q2971Types_00022K0X_sendpartiesreleasereq);
  F->gen = Gen;
  return &F->Head;
}
xPrdNode yFrame_otherPartyActive(yQER Er, SDL_Boolean *Result) {
  auto *F = xGetPrdOf<yOtherFrame>(&yPrdR_z_Q2971Types_00022K0U_otherpartyactive);
  // er is the party to leave out of the question, not the one to ask. Result is written only at
  // the end of the walk, so its target has to outlive the waits in between.
  F->er = Er;
  F->Result = Result;
  return &F->Head;
}
xPrdNode yFrame_anyPartyActiveAfterAALRelease(SDL_Boolean *Result) {
  auto *F = xGetPrdOf<yAnyFrame>(&yPrdR_z_Q2971Types_00022K0V_anypartyactiveafteraalrelease);
  F->Result = Result;
  return &F->Head;
}
xPrdNode yFrame_destroySelf(xPrsNode VarP) {
  // Needs VarP, unlike the frames of the procedures that are not virtual: the instance decides
  // which subtype's version is taken. yFrame_resetTimers works the same way.
  return &xGetVirtualPrdOf<yDestroyFrame>(VarP, &yPrdR_z_Q2971Types_00022K0W_destroyself)->Head;
}
xPrdNode yFrame_resetTimers(xPrsNode VarP) {
  return &xGetVirtualPrdOf<yResetFrame>(VarP, &yPrdR_z_Q2971Types_00022K14_resettimers)->Head;
}
xPrdNode yFrame_whatLinkState(yQCS *Result) {
  auto *F = xGetPrdOf<yLinkFrame>(&yPrdR_z_Q2971Types_00022K0Z_whatlinkstate);
  F->Result = Result;
  return &F->Head;
}
xPrdNode yFrame_resetStatusQueue() {
  return &xGetPrdOf<yResetQFrame>(&yPrdR_z_Q2971Types_00022K10_resetstatusqueue)->Head;
}
xPrdNode yFrame_buildStatusQueue() {
  return &xGetPrdOf<yBuildFrame>(&yPrdR_z_Q2971Types_00022K11_buildstatusqueue)->Head;
}
xPrdNode yFrame_secondAALRelease() {
  return &xGetPrdOf<ySecondFrame>(&yPrdR_z_Q2971Types_00022K12_secondaalrelease)->Head;
}
xPrdNode yFrame_whatPartyStateOfLink(yQER Er, yQES *Result) {
  auto *F = xGetPrdOf<yOfLinkFrame>(&yPrdR_z_Q2971Types_00022K16_whatpartystateoflink);
  // er is taken as it is, with no check that a party exists; the procedure itself answers P0 for
  // an unknown one.
  F->er = Er;
  F->Result = Result;
  return &F->Head;
}

// ---------------------------------------------------------------------------
// The subtree: each procedure with its parameters, result, states and
// locals, in the order of declaration.

namespace {
// Prd is pasted behind yPrdR_z_Q2971Types_, so the macros take only the rest of a procedure's
// name. They are undefined again after the last array.
#define yPAR_(Prd, Text, Frame, Field, Sort) \
  YPARAMETER(yPrdR_z_Q2971Types_##Prd, Text, Frame, Field, Sort)
#define yRES_(Prd, Frame, Field, Sort) \
  YINOUT(yPrdR_z_Q2971Types_##Prd, "ProcedureResult!", Frame, Field, Sort)
#define yLOC_(Prd, Text, Frame, Field, Sort) \
  YVARIABLE(yPrdR_z_Q2971Types_##Prd, Text, Frame, Field, Sort)
// The arrays list parameters, results and named locals. Helper fields of the frames, such as
// yWalkEnded, yReply, yDrop and yLoc, are left out and so do not appear as nodes.
std::array yVars_Ind = {
    yPAR_(00022K0T_sendpartiesreleaseind, "gen", yIndFrame, gen, ySrtR_z_Q2971Interface_3N_genmsg),
    yLOC_(00022K0T_sendpartiesreleaseind, "index", yIndFrame, index,
          ySrtR_z_Q2971Interface_4M_er_ie),
    yLOC_(00022K0T_sendpartiesreleaseind, "rel", yIndFrame, rel,
          ySrtR_z_Q2971Interface_3P_releasemsg)};
std::array yVars_Other = {
    yPAR_(00022K0U_otherpartyactive, "er", yOtherFrame, er, ySrtR_z_Q2971Interface_4M_er_ie),
    yRES_(00022K0U_otherpartyactive, yOtherFrame, Result, xSrtR_SDL_Boolean),
    yLOC_(00022K0U_otherpartyactive, "isActive", yOtherFrame, isActive, xSrtR_SDL_Boolean),
    yLOC_(00022K0U_otherpartyactive, "index", yOtherFrame, index, ySrtR_z_Q2971Interface_4M_er_ie),
    yLOC_(00022K0U_otherpartyactive, "es", yOtherFrame, es, ySrtR_z_Q2971Interface_4A_es_ie)};
std::array yVars_Any = {
    yRES_(00022K0V_anypartyactiveafteraalrelease, yAnyFrame, Result, xSrtR_SDL_Boolean),
    yLOC_(00022K0V_anypartyactiveafteraalrelease, "index", yAnyFrame, index,
          ySrtR_z_Q2971Interface_4M_er_ie),
    yLOC_(00022K0V_anypartyactiveafteraalrelease, "res", yAnyFrame, res, xSrtR_SDL_Boolean)};
// The order of the elements counts: yCallControlProcedureNodes takes them by position, 0 as gen, 1
// as index and 2 as rel, and puts the state between 0 and 1.
std::array yVars_Req = {
    yPAR_(00022K0X_sendpartiesreleasereq, "gen", yReqFrame, gen, ySrtR_z_Q2971Interface_3N_genmsg),
    yLOC_(00022K0X_sendpartiesreleasereq, "index", yReqFrame, index,
          ySrtR_z_Q2971Interface_4M_er_ie),
    yLOC_(00022K0X_sendpartiesreleasereq, "rel", yReqFrame, rel,
          ySrtR_z_Q2971Interface_3P_releasemsg)};
std::array yVars_Link = {
    yRES_(00022K0Z_whatlinkstate, yLinkFrame, Result, ySrtR_z_Q2971Interface_49_cs_ie)};
std::array yVars_Build = {
    yLOC_(00022K11_buildstatusqueue, "index", yBuildFrame, index, ySrtR_z_Q2971Interface_4M_er_ie)};
std::array yVars_Second = {yLOC_(00022K12_secondaalrelease, "index", ySecondFrame, index,
                                 ySrtR_z_Q2971Interface_4M_er_ie)};
std::array yVars_OfLink = {
    yPAR_(00022K16_whatpartystateoflink, "er", yOfLinkFrame, er, ySrtR_z_Q2971Interface_4M_er_ie),
    yRES_(00022K16_whatpartystateoflink, yOfLinkFrame, Result, ySrtR_z_Q2971Interface_4A_es_ie),
    yLOC_(00022K16_whatpartystateoflink, "PId", yOfLinkFrame, PId, xSrtR_SDL_PId)};
#undef yPAR_
#undef yRES_
#undef yLOC_

template <class Vars>
void yAdd(std::vector<xIdNode> &L, xPrdIdStruct &Prd, Vars &V) {
  L.push_back(&Prd.Id);
  // The list stores the addresses of the array elements, so the arrays must have static storage,
  // as those above do; a temporary array would leave dangling pointers.
  for (xVarIdStruct &X : V) L.push_back(&X.Id);
}
void yAdd(std::vector<xIdNode> &L, xPrdIdStruct &Prd) { L.push_back(&Prd.Id); }
// Takes over a ready list in its own order. This serves the procedures defined with the checks,
// whose variable arrays are not visible here.
void yAdd(std::vector<xIdNode> &L, const xNodeList &T) {
  for (size_t I = 0; I < T.Count; ++I) L.push_back(T.Nodes[I]);
}

} // namespace

// Returns pointers to static objects, so the vector owns none of the nodes. A new procedure has to
// be added at its place in the order of declaration, which the calls below follow.
std::vector<xIdNode> yCallControlProcedureNodes() {
  std::vector<xIdNode> L;
  yAdd(L, yPrdR_z_Q2971Types_00022K0T_sendpartiesreleaseind, yVars_Ind);
  yAdd(L, yPrdR_z_Q2971Types_00022K0U_otherpartyactive, yVars_Other);
  yAdd(L, yPrdR_z_Q2971Types_00022K0V_anypartyactiveafteraalrelease, yVars_Any);
  yAdd(L, yPrdR_z_Q2971Types_00022K0W_destroyself);
  // Added by hand because this procedure alone has a state, whose node belongs after the parameter
  // and before the locals; yAdd would put all three variables directly behind the procedure.
  L.push_back(&yPrdR_z_Q2971Types_00022K0X_sendpartiesreleasereq.Id);
  L.push_back(&yVars_Req[0].Id);
  L.push_back(&yStaR_z_Q2971Types_00022K0X_sendpartiesreleasereq_AwaitReleaseCnf.Id);
  L.push_back(&yVars_Req[1].Id);
  L.push_back(&yVars_Req[2].Id);
  yAdd(L, yTree_z_Q2971Types_00022K0Y_firsttimeermissing);
  yAdd(L, yPrdR_z_Q2971Types_00022K0Z_whatlinkstate, yVars_Link);
  yAdd(L, yPrdR_z_Q2971Types_00022K10_resetstatusqueue);
  yAdd(L, yPrdR_z_Q2971Types_00022K11_buildstatusqueue, yVars_Build);
  yAdd(L, yPrdR_z_Q2971Types_00022K12_secondaalrelease, yVars_Second);
  yAdd(L, yTree_z_Q2971Types_00022K13_checkpc);
  yAdd(L, yPrdR_z_Q2971Types_00022K14_resettimers);
  yAdd(L, yTree_z_Q2971Types_00022K15_convertresulttoerresult);
  yAdd(L, yPrdR_z_Q2971Types_00022K16_whatpartystateoflink, yVars_OfLink);
  yAdd(L, yTree_z_Q2971Types_00022K17_pn_9_5_3_2);
  yAdd(L, yTree_z_Q2971Types_00022K18_pn_9_5_3_2_1);
  yAdd(L, yTree_z_Q2971Types_00022K19_checker);
  return L;
}
