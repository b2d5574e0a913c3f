// The party bookkeeping of CallControl_PT and its status queue: the
// default bodies of destroySelf and resetTimers, the walks over the
// parties of the call (releasing them and waiting in AwaitReleaseCnf,
// passing a RELEASE on, the two clean-ups after a lost AAL connection), the
// three procedures other processes call remotely, and the two procedures
// that empty and fill the queue of parties to enquire.
#include <cstddef>
#include <vector>

#include "q2931/packages/callcontrol.h"
#include "q2931/packages/constructorcalls.h"

// Walks over the parties of one call, sending them signals, asking them for their states, and
// dropping them from the books. The process keeps partyKeys, the set of endpoint references, and
// partyDict, which maps a reference to a party's process; a null entry means no party is there.
// Each walk copies partyKeys into its own frame, takes one reference at a time and deletes it from
// the copy, so partyKeys can shrink meanwhile. A body that waits for a reply or a signal goes on
// at a numbered symbol, so what it needs afterwards sits in the frame. The yFrame_ functions at
// the end build those frames, and results go out through the Result pointer stored there.
#define yCC yPrsR_z_Q2931ssTypes_0042V_callcontrol_pt

namespace {
using yERSet = z_IntQ2931ss_8_erset;
using yState = z_AppQ2931ss_1G_endpointstate;
xSortIdNode const yERSort = &ySrtR_z_AppQ2931ss_1F_endpointreference;
xSortIdNode const yERSetSort = &ySrtR_z_IntQ2931ss_8_erset;
xSortIdNode const yStateSort = &ySrtR_z_AppQ2931ss_1G_endpointstate;
xSortIdNode const yBoolSort = &xSrtR_SDL_Boolean;

yCallControl *yCCOf(xPrsNode VarP) { return xVarsOf<yCallControl>(VarP); }
bool yNull(const SDL_PId &P) { return xEq_SDL_PId_NULL(&P) != SDL_False; }
// The trace call comes after the assignment and gets the target's address, so it reports the new
// set. Walk copies and partyKeys alike are changed through here.
void yAssSet(yERSet *Target, yERSet Source, const char *Text) {
  yAss_z_IntQ2931ss_8_erset(Target, Source, 0);
  xAssigned(Text, Target, yERSetSort);
}
// The set must not be empty, and the walks test its length just before. The element taken stays in
// the set: the caller has to delete it with yDel, or the walk would meet it again.
void yTakeFirst(yCCER *Index, const yERSet &Set) {
  *Index = yTake_z_IntQ2931ss_8_erset(Set);
  xAssigned("index := ", Index, yERSort);
}
// Writes the null PId into the dictionary slot and leaves the reference in partyKeys. The walks
// therefore test yCCPartyOf for null before they send to a party. Take the party's address before
// this call if a last signal must still reach it.
void yClearParty(xPrsNode VarP, const yCCER &Er) {
  yCallControl *V = yCCOf(VarP);
  *yAddr_z_Q2931ssTypes_0042A_ertopid(&V->partyDict, Er) = xSysD.NullPId;
  xAssigned("partyDict := ", &V->partyDict, &ySrtR_z_Q2931ssTypes_0042A_ertopid);
}
// Takes the reference out of partyKeys only; the partyDict entry is cleared separately by
// yClearParty. A walk in progress is not disturbed, since it runs on its own copy of the set.
void yRemoveKey(xPrsNode VarP, const yCCER &Er) {
  yCallControl *V = yCCOf(VarP);
  yAssSet(&V->partyKeys, yDel_z_IntQ2931ss_8_erset(Er, V->partyKeys), "partyKeys := ");
}
// pCALL_whatPartyState TO the party, its result slot unfilled.
void yAskParty(xPrsNode VarP, const SDL_PId &Party) {
  // The caller has to wait for the whatPartyState reply right after this and only then read the
  // answer with yPartyAnswer. One question is outstanding at a time in each walk, so the answer
  // belongs to the party at index.
  xOutput(xRemoteCallTo<yPDef_pCALL_z_Q2931ssTypes_0V_whatpartystate>(
      VarP, Party, ySigR_pCALL_z_Q2931ssTypes_0V_whatpartystate));
}
// Reads the parameter of the signal the process is handling now and takes it to be a
// whatPartyState reply without checking. Call it only directly after the XRPC_WAIT for that reply,
// before another signal becomes current.
yState yPartyAnswer(xPrsNode VarP) {
  return xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0V_whatpartystate>(VarP)->Param1;
}
void yOutputTo(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To) {
  xOutput(xGetSignalOf<xSignalRecord<>>(&Sig, To, VarP->Self));
}
} // namespace

// Takes whole seconds; the second part of the duration is zero.
void yCCSetTimer(xPrsNode VarP, xSignalIdStruct &Timer, int32_t Seconds) {
  xSetTimer(xTimerOf<xTimerRecord<>>(VarP, Timer), SDL_Duration_Lit(Seconds, 0));
}
void yCCResetTimer(xPrsNode VarP, xSignalIdStruct &Timer) {
  xResetTimer(xTimerOf<xTimerRecord<>>(VarP, Timer));
}
// Gives the null PId for a reference whose party was cleared, so test the result with yNull before
// using it as a receiver. It reads the dictionary afresh on each call, which matters after a wait,
// when an entry may have been cleared.
SDL_PId yCCPartyOf(xPrsNode VarP, const yCCER &Er) {
  return yExtr_z_Q2931ssTypes_0042A_ertopid(yCCOf(VarP)->partyDict, Er);
}
// Must run while the whatPartyStateOfLink call is still the current signal, because the reply's
// result slot starts with the value the caller sent along as Param2. The procedure called next
// overwrites that slot through yCCOfLinkResult.
xSignalNode yCCReplyOfLink(xPrsNode VarP) {
  auto *R = xRemoteReply<yPDef_pREPLY_z_Q2931ssTypes_0W_whatpartystateoflink>(
      VarP, ySigR_pREPLY_z_Q2931ssTypes_0W_whatpartystateoflink);
  R->Param1 = xSignalParams<yPDef_pCALL_z_Q2931ssTypes_0W_whatpartystateoflink>(VarP)->Param2;
  return &R->Head;
}
yCCER yCCCalledER(xPrsNode VarP) {
  // The function reads any call as a whatPartyStateOfLink call. The assertion makes the same read
  // valid for an otherPartyActive call, whose reference lies at the same offset; if either layout
  // moves, the build stops here.
  static_assert(offsetof(yPDef_pCALL_z_Q2931ssTypes_0W_whatpartystateoflink, Param1) ==
                offsetof(yPDef_pCALL_z_Q2931ssTypes_0U_otherpartyactive, Param1));
  return xSignalParams<yPDef_pCALL_z_Q2931ssTypes_0W_whatpartystateoflink>(VarP)->Param1;
}
// This call carries no endpoint reference, so the initial result value is its Param1, where the
// whatPartyStateOfLink call has it in Param2.
xSignalNode yCCReplyLinkState(xPrsNode VarP) {
  auto *R = xRemoteReply<yPDef_pREPLY_z_Q2931ssTypes_0T_whatlinkstate>(
      VarP, ySigR_pREPLY_z_Q2931ssTypes_0T_whatlinkstate);
  R->Param1 = xSignalParams<yPDef_pCALL_z_Q2931ssTypes_0T_whatlinkstate>(VarP)->Param1;
  return &R->Head;
}
// Points into the reply itself, so the procedure that receives this pointer fills the signal
// directly. The reply must come from yCCReplyOfLink, and the pointer must not be used once the
// reply has been output.
z_AppQ2931ss_1G_endpointstate *yCCOfLinkResult(xSignalNode Reply) {
  return &reinterpret_cast<yPDef_pREPLY_z_Q2931ssTypes_0W_whatpartystateoflink *>(Reply)->Param1;
}
z_AppQ2931ss_0Y_callstate *yCCLinkStateResult(xSignalNode Reply) {
  return &reinterpret_cast<yPDef_pREPLY_z_Q2931ssTypes_0T_whatlinkstate *>(Reply)->Param1;
}
// 2000 seconds are 33 minutes and 20 seconds.
void ySetDelayDestroy(xPrsNode VarP) {
  yCCSetTimer(VarP, ySigR_z_Q2931ssTypes_0042V03_delaydestroyt, 2000);
}

// ---------------------------------------------------------------------------
// destroySelf and resetTimers, the default bodies.

namespace {
using yDestroyFrame = yVDef_z_Q2931ssTypes_0042V0N_destroyself;
using yResetFrame = yVDef_z_Q2931ssTypes_0042V0X_resettimers;

// Does not end the process here; it starts the delay timer and returns. The frame is looked up as
// a virtual procedure, so a redefinition in a derived process type takes the place of this body.
YPRD_FUNCTION(yPRD_destroySelf) {
  YPRD_BEGIN(yDestroyFrame)
  XSYMBOL(1, SET)
  ySetDelayDestroy(VarP);
  XSYMBOL(2, RETURN)
  XRETURN;
  YPRD_END
}

// Stops t308 and no other timer. Being looked up as virtual too, it can be replaced by a process
// type that has more timers to stop.
YPRD_FUNCTION(yPRD_resetTimers) {
  YPRD_BEGIN(yResetFrame)
  XSYMBOL(1, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2931ssTypes_0042V01_t308);
  XSYMBOL(2, RETURN)
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// whatPartyStateOfLink(er): the state of the party of er, nullPartyState
// without asking when the call has none.

using yOfLinkFrame = yVDef_z_Q2931ssTypes_0042V0P_whatpartystateoflink;
// The symbol number at which the body goes on when the reply arrives; it fills the gap between RPC
// symbol 4 and RETURN symbol 6. The reply enums of the other walks follow the same scheme, so
// renumbering the symbols means changing them as well.
enum { yOfLink_Reply = 5 };

// The PId is looked up once and kept in the frame, so the null test and the question use the same
// value. Result must stay valid across the wait, because on the asking path it is written only
// after the party has answered.
YPRD_FUNCTION(yPRD_whatPartyStateOfLink) {
  YPRD_BEGIN(yOfLinkFrame)
  XSYMBOL(1, TASK)
  yPrdVarP->pid = yCCPartyOf(VarP, yPrdVarP->er);
  xAssigned("pid := ", &yPrdVarP->pid, &xSrtR_SDL_PId);
  XSYMBOL(2, DECISION)
  if (xDecision(yNull(yPrdVarP->pid))) {
    XSYMBOL(3, RETURN)
    *yPrdVarP->Result = z_AppQ2931ss_1G0_nullpartystate;
    XRETURN;
  }
  XSYMBOL(4, RPC)
  yAskParty(VarP, yPrdVarP->pid);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0V_whatpartystate, yOfLink_Reply)
  *yPrdVarP->Result = yPartyAnswer(VarP);
  XSYMBOL(6, RETURN)
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// whatLinkState: CS.

using yLinkFrame = yVDef_z_Q2931ssTypes_0042V0R_whatlinkstate;

// Answers at once from the process variable, with no wait, so it can be called from any state
// without letting other signals in between.
YPRD_FUNCTION(yPRD_whatLinkState) {
  YPRD_BEGIN(yLinkFrame)
  XSYMBOL(1, RETURN)
  *yPrdVarP->Result = yCCOf(VarP)->CS;
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// sendPartiesReleaseReq(msg): release_req to each party in turn, waiting
// in AwaitReleaseCnf for its release_cnf; meanwhile delete_pc_req and the
// remote calls whatPartyStateOfLink and whatLinkState are served, every
// other signal is saved.

using yReqFrame = yVDef_z_Q2931ssTypes_0042V0O_sendpartiesreleasereq;
// Entry points for the inputs of AwaitReleaseCnf. They fit between the symbols of the body, as 10
// does between NEXTSTATE 9 and the join 11, and the state table near the end of the file pairs
// each one with its signal.
enum {
  yReq_release_cnf = 10,
  yReq_delete_pc_req = 12,
  yReq_whatPartyStateOfLink = 17,
  yReq_whatLinkState = 22
};
#define yAWAIT z_Q2931ssTypes_0042V0O_sendpartiesreleasereq_AwaitReleaseCnf

// Suppose the keys are 1, 2 and 3 and 1 is taken first: terset becomes {2, 3} and party 1 gets
// release_req. If party 2 sends delete_pc_req during the wait, its entry becomes null. The
// release_cnf then leads back to the loop, 2 is taken and skipped as null, and 3 is asked next.
// The procedure returns when terset is empty, at once if there were no keys.
YPRD_FUNCTION(yPRD_sendPartiesReleaseReq) {
  YPRD_BEGIN(yReqFrame)
  XSYMBOL(1, TASK)
  yAssSet(&yPrdVarP->terset, yCCOf(VarP)->partyKeys, "terset := ");
yl_loop:
  XSYMBOL(2, DECISION)
  if (xDecision(yLength_z_IntQ2931ss_8_erset(yPrdVarP->terset) == 0)) {
    XSYMBOL(3, RETURN)
    XRETURN;
  }
  XSYMBOL(4, TASK)
  yTakeFirst(&yPrdVarP->index, yPrdVarP->terset);
  // The reference is deleted before the party is looked at, unlike in the other walks. Both ways
  // back to the loop, the skip of a null entry and the later release_cnf, can then join it
  // directly without taking the same reference again.
  XSYMBOL(5, TASK)
  yAssSet(&yPrdVarP->terset, yDel_z_IntQ2931ss_8_erset(yPrdVarP->index, yPrdVarP->terset),
          "terset := ");
  // Tested in each round and not once at the start, since a delete_pc_req served during an earlier
  // wait may have cleared this entry.
  XSYMBOL(6, DECISION)
  if (xDecision(yNull(yCCPartyOf(VarP, yPrdVarP->index)))) {
    XJOIN(7, yl_loop)
  }
  XSYMBOL(8, OUTPUT)
  {
    // Each party gets a signal of its own, filled from msg in the frame; msg has to last until the
    // final round.
    auto *S = xGetSignalOf<yPDef_z_AppQ2931ssInterface_0T_release_req>(
        &ySigR_z_AppQ2931ssInterface_0T_release_req, yCCPartyOf(VarP, yPrdVarP->index), VarP->Self);
    yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param1, yPrdVarP->msg, 0);
    xOutput(S);
  }
  XSYMBOL(9, NEXTSTATE)
  XNEXTSTATE(yAWAIT);

  XINPUT(yReq_release_cnf)
  XJOIN(11, yl_loop)

  XINPUT(yReq_delete_pc_req)
  XSYMBOL(13, TASK)
  {
    // The process variable er is overwritten here, not a field of the frame, so its former value
    // is lost to whoever called this procedure.
    yCallControl *V = yCCOf(VarP);
    V->er = xSignalParams<yPDef_z_Q2931ssTypes_Er>(VarP)->Param1;
    xAssigned("er := ", &V->er, yERSort);
  }
  XSYMBOL(14, TASK)
  yClearParty(VarP, yCCOf(VarP)->er);
  // The confirm goes to Sender, which still names the process that sent delete_pc_req because no
  // other signal has been taken since. The state is then entered again, as the walk still waits
  // for a release_cnf.
  XSYMBOL(15, OUTPUT)
  yOutputTo(VarP, ySigR_z_Q2931ssTypes_0041I_delete_pc_cnf, VarP->Sender);
  XSYMBOL(16, NEXTSTATE)
  XNEXTSTATE(yAWAIT);

  // The reply is built first, while the call is the current signal, then filled by the called
  // procedure and sent last. It is kept in yReply because that procedure may itself wait for a
  // party's answer, and nothing held in a C++ local would be there afterwards.
  XINPUT(yReq_whatPartyStateOfLink)
  XSYMBOL(18, TASK)
  yPrdVarP->yReply = yCCReplyOfLink(VarP);
  XSYMBOL(19, CALL)
  XCALL(yFrame_whatPartyStateOfLink(yCCCalledER(VarP), yCCOfLinkResult(yPrdVarP->yReply)), -1, 19)
  XSYMBOL(20, PREPLY_OUTPUT)
  SDL_Output(yPrdVarP->yReply, nullptr);
  // After the output the reply is no longer this procedure's to touch, so the frame gives up its
  // pointer.
  yPrdVarP->yReply = nullptr;
  XSYMBOL(21, NEXTSTATE)
  XNEXTSTATE(yAWAIT);

  // Same order as for whatPartyStateOfLink: build the reply, let the procedure fill it, send it,
  // forget it. The caller sees the value CS has during the release.
  XINPUT(yReq_whatLinkState)
  XSYMBOL(23, TASK)
  yPrdVarP->yReply = yCCReplyLinkState(VarP);
  XSYMBOL(24, CALL)
  XCALL(yFrame_whatLinkState(yCCLinkStateResult(yPrdVarP->yReply)), -1, 24)
  XSYMBOL(25, PREPLY_OUTPUT)
  SDL_Output(yPrdVarP->yReply, nullptr);
  yPrdVarP->yReply = nullptr;
  XSYMBOL(26, NEXTSTATE)
  XNEXTSTATE(yAWAIT);
  YPRD_END
}
#undef yAWAIT

// ---------------------------------------------------------------------------
// sendPartiesReleaseInd(msge, msg): RELEASEind to every present party.

using yIndFrame = yVDef_z_Q2931ssTypes_0042V0Q_sendpartiesreleaseind;

// Sends without waiting for answers, so the books cannot change in the middle of the walk. It
// leaves partyDict and partyKeys as they are; a party that gets the RELEASE stays entered.
YPRD_FUNCTION(yPRD_sendPartiesReleaseInd) {
  YPRD_BEGIN(yIndFrame)
  XSYMBOL(1, TASK)
  yAssSet(&yPrdVarP->erset, yCCOf(VarP)->partyKeys, "erset := ");
yl_loop:
  XSYMBOL(2, DECISION)
  if (!xDecision(yLength_z_IntQ2931ss_8_erset(yPrdVarP->erset) > 0)) {
    XSYMBOL(8, RETURN)
    XRETURN;
  }
  XSYMBOL(3, TASK)
  yTakeFirst(&yPrdVarP->index, yPrdVarP->erset);
  XSYMBOL(4, DECISION)
  if (xDecision(!yNull(yCCPartyOf(VarP, yPrdVarP->index)))) {
    XSYMBOL(5, OUTPUT)
    {
      // The error description travels as the first parameter and the message as the second; both
      // are taken from the frame again for each party.
      auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_Ind>(
          &ySigR_z_Q2931ssTypes_0040C_releaseind, yCCPartyOf(VarP, yPrdVarP->index), VarP->Self);
      yAss_z_IntQ2931ss_6_msgerror(&S->Param1, yPrdVarP->msge, 0);
      yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param2, yPrdVarP->msg, 0);
      xOutput(S);
    }
  }
  XSYMBOL(6, TASK)
  yAssSet(&yPrdVarP->erset, yDel_z_IntQ2931ss_8_erset(yPrdVarP->index, yPrdVarP->erset),
          "erset := ");
  XJOIN(7, yl_loop)
  YPRD_END
}

// ---------------------------------------------------------------------------
// otherPartyActive(er): whether a present party other than er is being
// added, alerting or active; every other party is asked, one at a time.

using yOtherFrame = yVDef_z_Q2931ssTypes_0042V0S_otherpartyactive;
enum { yOther_Reply = 7 };
// The null state and the two drop-party states are the ones left out, so a party that is already
// on its way out does not count as active.
bool yCounts(yState S) {
  return S == z_AppQ2931ss_1G1_addpartyinitiated || S == z_AppQ2931ss_1G4_partyalertingreceived ||
         S == z_AppQ2931ss_1G3_addpartyreceived || S == z_AppQ2931ss_1G2_partyalertingdelivered ||
         S == z_AppQ2931ss_1G5_activepartystate;
}
// Flag and value must both agree. Two references with the same value but different flags are
// different parties.
bool ySameER(const yCCER &A, const yCCER &B) {
  return A.eRFlag == B.eRFlag && A.eRValue == B.eRValue;
}

// Parties are asked to the end even when one active party has been found. With parties 1, 2 and 3
// and er = 1, party 1 is not asked; if 2 is active and 3 is being dropped, isActive turns true at
// 2 and stays true at 3. With no other party present the result is false.
YPRD_FUNCTION(yPRD_otherPartyActive) {
  YPRD_BEGIN(yOtherFrame)
  XSYMBOL(1, TASK)
  yAssSet(&yPrdVarP->erset, yCCOf(VarP)->partyKeys, "erset := ");
  yPrdVarP->isActive = SDL_False;
  xAssigned("isActive := ", &yPrdVarP->isActive, yBoolSort);
yl_loop:
  XSYMBOL(2, DECISION)
  if (!xDecision(yLength_z_IntQ2931ss_8_erset(yPrdVarP->erset) > 0)) {
    XSYMBOL(13, RETURN)
    *yPrdVarP->Result = yPrdVarP->isActive;
    XRETURN;
  }
  XSYMBOL(3, TASK)
  yTakeFirst(&yPrdVarP->index, yPrdVarP->erset);
  XSYMBOL(4, DECISION)
  if (!xDecision(!yNull(yCCPartyOf(VarP, yPrdVarP->index)))) goto yl_next;
  XSYMBOL(5, DECISION)
  if (!xDecision(!ySameER(yPrdVarP->index, yPrdVarP->er))) goto yl_next;
  XSYMBOL(6, RPC)
  yAskParty(VarP, yCCPartyOf(VarP, yPrdVarP->index));
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0V_whatpartystate, yOther_Reply)
  yPrdVarP->es = yPartyAnswer(VarP);
  xAssigned("es := ", &yPrdVarP->es, yStateSort);
  // The old value comes first in the test, so a later party that does not count cannot turn a true
  // result back to false.
  XSYMBOL(8, DECISION)
  if (xDecision(yPrdVarP->isActive || yCounts(yPrdVarP->es))) {
    XSYMBOL(9, TASK)
    yPrdVarP->isActive = SDL_True;
    xAssigned("isActive := ", &yPrdVarP->isActive, yBoolSort);
  }
// Both skips come here instead of going to the loop head. The reference must leave erset in every
// round, or the walk would never end.
yl_next:
  XLABEL(10, TASK)
  XSYMBOL(11, TASK)
  yAssSet(&yPrdVarP->erset, yDel_z_IntQ2931ss_8_erset(yPrdVarP->index, yPrdVarP->erset),
          "erset := ");
  XJOIN(12, yl_loop)
  YPRD_END
}

// ---------------------------------------------------------------------------
// anyPartyActiveAfterAALRelease: the active parties stay, every other one
// is killed and removed; whether any stayed.

using yAnyFrame = yVDef_z_Q2931ssTypes_0042V0V_anypartyactiveafteraalrelease;
enum { yAny_Reply = 6 };

// Suppose party 1 is active and party 2 is still being added. Party 1 sets res and keeps its
// entries; party 2 gets kill_party, its dictionary entry becomes null and its key goes, which
// leaves partyKeys as {1} and the result true. A key whose entry was null already is passed over
// and stays in partyKeys.
YPRD_FUNCTION(yPRD_anyPartyActiveAfterAALRelease) {
  YPRD_BEGIN(yAnyFrame)
  XSYMBOL(1, TASK)
  yAssSet(&yPrdVarP->erset, yCCOf(VarP)->partyKeys, "erset := ");
yl_loop:
  XSYMBOL(2, DECISION)
  if (!xDecision(yLength_z_IntQ2931ss_8_erset(yPrdVarP->erset) > 0)) {
    // res is false unless some party answered active. The body never sets it to false; that is
    // done when the frame is built.
    XSYMBOL(14, RETURN)
    *yPrdVarP->Result = yPrdVarP->res;
    XRETURN;
  }
  XSYMBOL(3, TASK)
  yTakeFirst(&yPrdVarP->index, yPrdVarP->erset);
  XSYMBOL(4, DECISION)
  if (!xDecision(!yNull(yCCPartyOf(VarP, yPrdVarP->index)))) goto yl_next;
  XSYMBOL(5, RPC)
  yAskParty(VarP, yCCPartyOf(VarP, yPrdVarP->index));
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0V_whatpartystate, yAny_Reply)
  XSYMBOL(7, DECISION)
  if (xDecisionOf(yPartyAnswer(VarP), yStateSort) == z_AppQ2931ss_1G5_activepartystate) {
    XSYMBOL(8, TASK)
    yPrdVarP->res = SDL_True;
    xAssigned("res := ", &yPrdVarP->res, yBoolSort);
  } else {
    // The order counts: kill_party takes its receiver from partyDict, so it must go out before
    // yClearParty makes that entry null.
    XSYMBOL(9, OUTPUT)
    yOutputTo(VarP, ySigR_z_Q2931ssTypes_0041J_kill_party, yCCPartyOf(VarP, yPrdVarP->index));
    XSYMBOL(10, TASK)
    yClearParty(VarP, yPrdVarP->index);
    XSYMBOL(11, TASK)
    yRemoveKey(VarP, yPrdVarP->index);
  }
yl_next:
  XSYMBOL(12, TASK)
  yAssSet(&yPrdVarP->erset, yDel_z_IntQ2931ss_8_erset(yPrdVarP->index, yPrdVarP->erset),
          "erset := ");
  XJOIN(13, yl_loop)
  YPRD_END
}

// ---------------------------------------------------------------------------
// secondAALRelease: every present party is dropped towards the access
// point (DROP PARTY with cause 27), killed and removed.

using ySecondFrame = yVDef_z_Q2931ssTypes_0042V0W_secondaalrelease;

// No party is asked for its state, so active ones go as well. For each present party the access
// point is told first, then the party is killed and its entry and key are removed.
YPRD_FUNCTION(yPRD_secondAALRelease) {
  YPRD_BEGIN(ySecondFrame)
  XSYMBOL(1, TASK)
  yAssSet(&yPrdVarP->erset, yCCOf(VarP)->partyKeys, "erset := ");
yl_loop:
  XSYMBOL(2, DECISION)
  if (!xDecision(yLength_z_IntQ2931ss_8_erset(yPrdVarP->erset) > 0)) {
    XSYMBOL(14, RETURN)
    XRETURN;
  }
  XSYMBOL(3, TASK)
  yTakeFirst(&yPrdVarP->index, yPrdVarP->erset);
  XSYMBOL(4, DECISION)
  if (xDecision(!yNull(yCCPartyOf(VarP, yPrdVarP->index)))) {
    // outmsgClear := createDropParty(...): the value call, then the task
    // that assigns its result; whatLoc is a value call in the output.
    XSYMBOL(5, VALUECALL)
    XCALL(yCall_createCauseER(yPrdR_z_Q2931ssTypes_0A_createdropparty, yCCOf(VarP)->callcr, 27,
                              yPrdVarP->index, &yCCOf(VarP)->Super.outmsgClear),
          -1, 5)
    XSYMBOL(6, TASK)
    xAssigned("outmsgClear := ", &yCCOf(VarP)->Super.outmsgClear,
              &ySrtR_z_AppQ2931ss_1V_q2931ssmessage);
    // whatLoc writes into yLoc of the frame, so the location has to be fetched before the
    // indication that carries it. The indication also needs outmsgClear, which the DROP PARTY call
    // above has just filled for this index.
    XSYMBOL(7, VALUECALL)
    XCALL(yFrame_whatLoc(VarP, &yPrdVarP->yLoc), -1, 7)
    XSYMBOL(8, OUTPUT)
    yCCIndication(VarP, ySigR_z_AppQ2931ssInterface_1Q_drop_party_ind, yPrdVarP->yLoc,
                  yCCOf(VarP)->Super.outmsgClear);
    // As in the walk above, the signal has to precede the clearing, because the address comes from
    // the dictionary.
    XSYMBOL(9, OUTPUT)
    yOutputTo(VarP, ySigR_z_Q2931ssTypes_0041J_kill_party, yCCPartyOf(VarP, yPrdVarP->index));
    XSYMBOL(10, TASK)
    yClearParty(VarP, yPrdVarP->index);
    XSYMBOL(11, TASK)
    yRemoveKey(VarP, yPrdVarP->index);
  }
  XSYMBOL(12, TASK)
  yAssSet(&yPrdVarP->erset, yDel_z_IntQ2931ss_8_erset(yPrdVarP->index, yPrdVarP->erset),
          "erset := ");
  XJOIN(13, yl_loop)
  YPRD_END
}

// ---------------------------------------------------------------------------
// resetStatusQueue and buildStatusQueue.

using yResetQFrame = yVDef_z_Q2931ssTypes_0042V0T_resetstatusqueue;
using yBuildFrame = yVDef_z_Q2931ssTypes_0042V0U_buildstatusqueue;
enum { yBuild_Reply = 7 };

// Queue, position and both flags are reset together, so that no position or flag from an earlier
// enquiry survives beside an empty queue.
YPRD_FUNCTION(yPRD_resetStatusQueue) {
  YPRD_BEGIN(yResetQFrame)
  XSYMBOL(1, TASK)
  yAss_z_Q2931ssTypes_0042B_erstring(&yCCOf(VarP)->statusQueue,
                                     yEmptystring_z_Q2931ssTypes_0042B_erstring(), 0);
  xAssigned("statusQueue := ", &yCCOf(VarP)->statusQueue, &ySrtR_z_Q2931ssTypes_0042B_erstring);
  XSYMBOL(2, TASK)
  yCCOf(VarP)->statusQueueIndex = 0;
  xAssigned("statusQueueIndex := ", &yCCOf(VarP)->statusQueueIndex, &xSrtR_SDL_Integer);
  XSYMBOL(3, TASK)
  yCCOf(VarP)->statusEnqSended = SDL_False;
  xAssigned("statusEnqSended := ", &yCCOf(VarP)->statusEnqSended, yBoolSort);
  XSYMBOL(4, TASK)
  yCCOf(VarP)->apRequestedStatusEnq = SDL_False;
  xAssigned("apRequestedStatusEnq := ", &yCCOf(VarP)->apRequestedStatusEnq, yBoolSort);
  XSYMBOL(5, RETURN)
  XRETURN;
  YPRD_END
}

// Parties in either drop-party state are kept out of the queue. Every other state passes, the null
// party state included.
bool yQueued(yState S) {
  return S != z_AppQ2931ss_1G6_droppartyinitiated && S != z_AppQ2931ss_1G7_droppartyreceived;
}

// The old queue is emptied before the walk, since the body only appends. If parties 1, 2 and 3 are
// taken in that order and 2 is being dropped, the queue ends as 1, 3. With no present party it
// stays empty.
YPRD_FUNCTION(yPRD_buildStatusQueue) {
  YPRD_BEGIN(yBuildFrame)
  XSYMBOL(1, TASK)
  yAssSet(&yPrdVarP->erset, yCCOf(VarP)->partyKeys, "erset := ");
  XSYMBOL(2, CALL)
  XCALL(yFrame_resetStatusQueue(), -1, 2)
yl_loop:
  XSYMBOL(3, DECISION)
  if (!xDecision(yLength_z_IntQ2931ss_8_erset(yPrdVarP->erset) > 0)) {
    XSYMBOL(12, RETURN)
    XRETURN;
  }
  XSYMBOL(4, TASK)
  yTakeFirst(&yPrdVarP->index, yPrdVarP->erset);
  XSYMBOL(5, DECISION)
  if (xDecision(!yNull(yCCPartyOf(VarP, yPrdVarP->index)))) {
    XSYMBOL(6, RPC)
    yAskParty(VarP, yCCPartyOf(VarP, yPrdVarP->index));
    XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0V_whatpartystate, yBuild_Reply)
    XSYMBOL(8, DECISION)
    if (yQueued(xDecisionOf(yPartyAnswer(VarP), yStateSort))) {
      XSYMBOL(9, TASK)
      {
        // The process variables are fetched again after the wait. The reference is made into a
        // string of one element and joined at the end, so the queue keeps the order in which the
        // parties were taken.
        yCallControl *V = yCCOf(VarP);
        yAss_z_Q2931ssTypes_0042B_erstring(
            &V->statusQueue,
            yConcat_z_Q2931ssTypes_0042B_erstring(
                V->statusQueue, yMkString_z_Q2931ssTypes_0042B_erstring(yPrdVarP->index)),
            0);
        xAssigned("statusQueue := ", &V->statusQueue, &ySrtR_z_Q2931ssTypes_0042B_erstring);
      }
    }
  }
  XSYMBOL(10, TASK)
  yAssSet(&yPrdVarP->erset, yDel_z_IntQ2931ss_8_erset(yPrdVarP->index, yPrdVarP->erset),
          "erset := ");
  XJOIN(11, yl_loop)
  YPRD_END
}
} // namespace

// ---------------------------------------------------------------------------
// Descriptors, parameters and locals.

YPROCEDURE(z_Q2931ssTypes_0042V0N_destroyself, "destroySelf", yCC, yDestroyFrame, yPRD_destroySelf,
           {})
YPROCEDURE(z_Q2931ssTypes_0042V0X_resettimers, "resetTimers", yCC, yResetFrame, yPRD_resetTimers,
           {})
YPROCEDURE(z_Q2931ssTypes_0042V0P_whatpartystateoflink, "whatPartyStateOfLink", yCC, yOfLinkFrame,
           yPRD_whatPartyStateOfLink, {})
YPROCEDURE(z_Q2931ssTypes_0042V0R_whatlinkstate, "whatLinkState", yCC, yLinkFrame,
           yPRD_whatLinkState, {})
YUNIT_IN(z_Q2931ssTypes_0042V0O_sendpartiesreleasereq, z_Q2931ssTypes_0042V_callcontrol_pt)
YSTATE(z_Q2931ssTypes_0042V0O_sendpartiesreleasereq, AwaitReleaseCnf,
       xInput(ySigR_z_Q2931ssTypes_0041G_release_cnf, yReq_release_cnf),
       xInput(ySigR_z_Q2931ssTypes_0041H_delete_pc_req, yReq_delete_pc_req),
       xInput(ySigR_pCALL_z_Q2931ssTypes_0W_whatpartystateoflink, yReq_whatPartyStateOfLink),
       xInput(ySigR_pCALL_z_Q2931ssTypes_0T_whatlinkstate, yReq_whatLinkState), xSaveOthers())
YPROCEDURE_STATES(z_Q2931ssTypes_0042V0O_sendpartiesreleasereq, "sendPartiesReleaseReq", yCC,
                  yReqFrame, yPRD_sendPartiesReleaseReq,
                  YSTATES(yStaR_z_Q2931ssTypes_0042V0O_sendpartiesreleasereq_AwaitReleaseCnf), {})
YPROCEDURE(z_Q2931ssTypes_0042V0Q_sendpartiesreleaseind, "sendPartiesReleaseInd", yCC, yIndFrame,
           yPRD_sendPartiesReleaseInd, {})
YPROCEDURE(z_Q2931ssTypes_0042V0S_otherpartyactive, "otherPartyActive", yCC, yOtherFrame,
           yPRD_otherPartyActive, {})
YPROCEDURE(z_Q2931ssTypes_0042V0T_resetstatusqueue, "resetStatusQueue", yCC, yResetQFrame,
           yPRD_resetStatusQueue, {})
YPROCEDURE(z_Q2931ssTypes_0042V0U_buildstatusqueue, "buildStatusQueue", yCC, yBuildFrame,
           yPRD_buildStatusQueue, {})
YPROCEDURE(z_Q2931ssTypes_0042V0V_anypartyactiveafteraalrelease, "anyPartyActiveAfterAALRelease",
           yCC, yAnyFrame, yPRD_anyPartyActiveAfterAALRelease, {})
YPROCEDURE(z_Q2931ssTypes_0042V0W_secondaalrelease, "secondAALRelease", yCC, ySecondFrame,
           yPRD_secondAALRelease, {})

namespace {
// The three macros paste the procedure's suffix onto yPrdR_z_Q2931ssTypes_, so the first argument
// must be the exact tail of a descriptor name. They are undefined again after the tables.
#define yPAR_(Prd, Name, Frame, Field, Sort) \
  YPARAMETER(yPrdR_z_Q2931ssTypes_##Prd, Name, Frame, Field, Sort)
#define yLOC_(Prd, Name, Frame, Field, Sort) \
  YVARIABLE(yPrdR_z_Q2931ssTypes_##Prd, Name, Frame, Field, Sort)
#define yRES_(Prd, Frame, Field, Sort) \
  YINOUT(yPrdR_z_Q2931ssTypes_##Prd, "ProcedureResult!", Frame, Field, Sort)

// Describes the frame fields by name and sort, parameters before locals. The yReply field has no
// row here, nor has yLoc in the table of secondAALRelease. A row must name a field of the frame
// given beside it.
std::array yVars_sendPartiesReleaseReq = {
    yPAR_(0042V0O_sendpartiesreleasereq, "msg", yReqFrame, msg,
          ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
    yLOC_(0042V0O_sendpartiesreleasereq, "index", yReqFrame, index,
          ySrtR_z_AppQ2931ss_1F_endpointreference),
    yLOC_(0042V0O_sendpartiesreleasereq, "terset", yReqFrame, terset, ySrtR_z_IntQ2931ss_8_erset)};
std::array yVars_whatPartyStateOfLink = {
    yPAR_(0042V0P_whatpartystateoflink, "er", yOfLinkFrame, er,
          ySrtR_z_AppQ2931ss_1F_endpointreference),
    yRES_(0042V0P_whatpartystateoflink, yOfLinkFrame, Result, ySrtR_z_AppQ2931ss_1G_endpointstate),
    yLOC_(0042V0P_whatpartystateoflink, "pid", yOfLinkFrame, pid, xSrtR_SDL_PId)};
std::array yVars_sendPartiesReleaseInd = {
    yPAR_(0042V0Q_sendpartiesreleaseind, "msge", yIndFrame, msge, ySrtR_z_IntQ2931ss_6_msgerror),
    yPAR_(0042V0Q_sendpartiesreleaseind, "msg", yIndFrame, msg,
          ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
    yLOC_(0042V0Q_sendpartiesreleaseind, "index", yIndFrame, index,
          ySrtR_z_AppQ2931ss_1F_endpointreference),
    yLOC_(0042V0Q_sendpartiesreleaseind, "erset", yIndFrame, erset, ySrtR_z_IntQ2931ss_8_erset)};
std::array yVars_whatLinkState = {
    yRES_(0042V0R_whatlinkstate, yLinkFrame, Result, ySrtR_z_AppQ2931ss_0Y_callstate)};
std::array yVars_otherPartyActive = {
    yPAR_(0042V0S_otherpartyactive, "er", yOtherFrame, er, ySrtR_z_AppQ2931ss_1F_endpointreference),
    yRES_(0042V0S_otherpartyactive, yOtherFrame, Result, xSrtR_SDL_Boolean),
    yLOC_(0042V0S_otherpartyactive, "isActive", yOtherFrame, isActive, xSrtR_SDL_Boolean),
    yLOC_(0042V0S_otherpartyactive, "index", yOtherFrame, index,
          ySrtR_z_AppQ2931ss_1F_endpointreference),
    yLOC_(0042V0S_otherpartyactive, "es", yOtherFrame, es, ySrtR_z_AppQ2931ss_1G_endpointstate),
    yLOC_(0042V0S_otherpartyactive, "erset", yOtherFrame, erset, ySrtR_z_IntQ2931ss_8_erset)};
std::array yVars_buildStatusQueue = {
    yLOC_(0042V0U_buildstatusqueue, "index", yBuildFrame, index,
          ySrtR_z_AppQ2931ss_1F_endpointreference),
    yLOC_(0042V0U_buildstatusqueue, "erset", yBuildFrame, erset, ySrtR_z_IntQ2931ss_8_erset)};
std::array yVars_anyParty = {
    yRES_(0042V0V_anypartyactiveafteraalrelease, yAnyFrame, Result, xSrtR_SDL_Boolean),
    yLOC_(0042V0V_anypartyactiveafteraalrelease, "index", yAnyFrame, index,
          ySrtR_z_AppQ2931ss_1F_endpointreference),
    yLOC_(0042V0V_anypartyactiveafteraalrelease, "erset", yAnyFrame, erset,
          ySrtR_z_IntQ2931ss_8_erset),
    yLOC_(0042V0V_anypartyactiveafteraalrelease, "res", yAnyFrame, res, xSrtR_SDL_Boolean)};
std::array yVars_secondAALRelease = {
    yLOC_(0042V0W_secondaalrelease, "index", ySecondFrame, index,
          ySrtR_z_AppQ2931ss_1F_endpointreference),
    yLOC_(0042V0W_secondaalrelease, "erset", ySecondFrame, erset, ySrtR_z_IntQ2931ss_8_erset)};
#undef yPAR_
#undef yLOC_
#undef yRES_

// The array has to come by reference: the list keeps the addresses of its elements, and a copy
// would be gone after the return. The procedure's own node goes in ahead of its variables.
template <size_t N>
void yAdd(std::vector<xIdNode> &L, xPrdIdStruct &Prd, std::array<xVarIdStruct, N> &Vars) {
  L.push_back(&Prd.Id);
  for (xVarIdStruct &V : Vars) L.push_back(&V.Id);
}
std::vector<xIdNode> yProcedures() {
  std::vector<xIdNode> L;
  // Stands in for procedures without parameters or locals. Having no elements, it puts no address
  // of this local array into the list.
  std::array<xVarIdStruct, 0> None{};
  yAdd(L, yPrdR_z_Q2931ssTypes_0042V0N_destroyself, None);
  yAdd(L, yPrdR_z_Q2931ssTypes_0042V0O_sendpartiesreleasereq, yVars_sendPartiesReleaseReq);
  // The state node follows the variables of the procedure it belongs to and comes before the next
  // procedure's node. The calls keep the rising order of the name suffixes, 0N to 0X.
  L.push_back(&yStaR_z_Q2931ssTypes_0042V0O_sendpartiesreleasereq_AwaitReleaseCnf.Id);
  yAdd(L, yPrdR_z_Q2931ssTypes_0042V0P_whatpartystateoflink, yVars_whatPartyStateOfLink);
  yAdd(L, yPrdR_z_Q2931ssTypes_0042V0Q_sendpartiesreleaseind, yVars_sendPartiesReleaseInd);
  yAdd(L, yPrdR_z_Q2931ssTypes_0042V0R_whatlinkstate, yVars_whatLinkState);
  yAdd(L, yPrdR_z_Q2931ssTypes_0042V0S_otherpartyactive, yVars_otherPartyActive);
  yAdd(L, yPrdR_z_Q2931ssTypes_0042V0T_resetstatusqueue, None);
  yAdd(L, yPrdR_z_Q2931ssTypes_0042V0U_buildstatusqueue, yVars_buildStatusQueue);
  yAdd(L, yPrdR_z_Q2931ssTypes_0042V0V_anypartyactiveafteraalrelease, yVars_anyParty);
  yAdd(L, yPrdR_z_Q2931ssTypes_0042V0W_secondaalrelease, yVars_secondAALRelease);
  yAdd(L, yPrdR_z_Q2931ssTypes_0042V0X_resettimers, None);
  return L;
}
} // namespace

// The procedures of lower scope ids than the checkers; the checkers of
// this file's neighbour (callcontrolcheckers.cpp) add themselves.
std::vector<xIdNode> yCallControlProcedureNodes() { return yProcedures(); }

// ---------------------------------------------------------------------------
// Frames for a call.

xPrdNode yFrame_destroySelf(xPrsNode VarP) {
  // Looks the procedure up from the process instance, so the frame may be for a redefinition. Most
  // builders below name their descriptor directly and ignore the instance.
  return &xGetVirtualPrdOf<yDestroyFrame>(VarP, &yPrdR_z_Q2931ssTypes_0042V0N_destroyself)->Head;
}
xPrdNode yFrame_resetTimers(xPrsNode VarP) {
  return &xGetVirtualPrdOf<yResetFrame>(VarP, &yPrdR_z_Q2931ssTypes_0042V0X_resettimers)->Head;
}
xPrdNode yFrame_sendPartiesReleaseReq(const yCCMsg &Msg) {
  auto *F = xGetPrdOf<yReqFrame>(&yPrdR_z_Q2931ssTypes_0042V0O_sendpartiesreleasereq);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&F->msg, Msg, 1);
  return &F->Head;
}
// Result is kept as a pointer and written when the procedure returns, perhaps after a wait. It
// must therefore point to something that outlives the calling C++ function, such as a frame field
// or a reply signal.
xPrdNode yFrame_whatPartyStateOfLink(const yCCER &Er, z_AppQ2931ss_1G_endpointstate *Result) {
  auto *F = xGetPrdOf<yOfLinkFrame>(&yPrdR_z_Q2931ssTypes_0042V0P_whatpartystateoflink);
  F->er = Er;
  F->Result = Result;
  F->pid = xSysD.NullPId;
  return &F->Head;
}
xPrdNode yFrame_sendPartiesReleaseInd(const z_IntQ2931ss_6_msgerror &Msge, const yCCMsg &Msg) {
  auto *F = xGetPrdOf<yIndFrame>(&yPrdR_z_Q2931ssTypes_0042V0Q_sendpartiesreleaseind);
  yAss_z_IntQ2931ss_6_msgerror(&F->msge, Msge, 1);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&F->msg, Msg, 1);
  return &F->Head;
}
xPrdNode yFrame_whatLinkState(z_AppQ2931ss_0Y_callstate *Result) {
  auto *F = xGetPrdOf<yLinkFrame>(&yPrdR_z_Q2931ssTypes_0042V0R_whatlinkstate);
  F->Result = Result;
  return &F->Head;
}
// The reference is stored by value, so the caller's variable may change during the walk without
// altering which party is left out.
xPrdNode yFrame_otherPartyActive(const yCCER &Er, SDL_Boolean *Result) {
  auto *F = xGetPrdOf<yOtherFrame>(&yPrdR_z_Q2931ssTypes_0042V0S_otherpartyactive);
  F->er = Er;
  F->Result = Result;
  F->isActive = SDL_False;
  F->es = z_AppQ2931ss_1G0_nullpartystate;
  return &F->Head;
}
xPrdNode yFrame_resetStatusQueue() {
  return &xGetPrdOf<yResetQFrame>(&yPrdR_z_Q2931ssTypes_0042V0T_resetstatusqueue)->Head;
}
xPrdNode yFrame_buildStatusQueue() {
  return &xGetPrdOf<yBuildFrame>(&yPrdR_z_Q2931ssTypes_0042V0U_buildstatusqueue)->Head;
}
xPrdNode yFrame_anyPartyActiveAfterAALRelease(SDL_Boolean *Result) {
  auto *F = xGetPrdOf<yAnyFrame>(&yPrdR_z_Q2931ssTypes_0042V0V_anypartyactiveafteraalrelease);
  F->Result = Result;
  // The only place where res gets its starting value; without it the walk could report an active
  // party when none was found.
  F->res = SDL_False;
  return &F->Head;
}
xPrdNode yFrame_secondAALRelease() {
  return &xGetPrdOf<ySecondFrame>(&yPrdR_z_Q2931ssTypes_0042V0W_secondaalrelease)->Head;
}
