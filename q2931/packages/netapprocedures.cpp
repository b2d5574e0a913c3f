// The procedures of NetAP_PT. They run inside the calling transition on
// the access point's variables (xVarsOf the instance). The first-match
// queries and the deletions are tables walked by one body each; every
// other procedure has a body of its own.
#include "q2931/packages/netapprocedures.h"

#include <initializer_list>
#include <iterator>
#include <vector>

#include "kernel/krnstr.h"
#include "q2931/packages/constructorcalls.h"

namespace {

using yAP = yVDef_z_Q2931ssTypes_0017_netap_pt;
// Gives the variables of the access point instance rather than of a procedure frame. What a
// procedure changes through it, such as the call table acs or the reference counters, therefore
// outlasts the procedure's return and is seen by the next one called.
yAP *yVars(xPrsNode VarP) { return xVarsOf<yAP>(VarP); }

// These sort nodes go with each traced assignment: xAssigned receives a bare address, and the node
// tells it which sort the value there has. The node must therefore match the type of the variable
// passed beside it.
xSortIdNode const yCRSort = &ySrtR_z_AppQ2931ss_01_callreference;
xSortIdNode const yERSort = &ySrtR_z_AppQ2931ss_1F_endpointreference;
xSortIdNode const yTrunkSort = &ySrtR_z_AdmQ2931ss_3_trunknumber;
xSortIdNode const yACSSort = &ySrtR_z_Q2931ssTypes_00170W_activecallstring;
xSortIdNode const yPIdSSort = &ySrtR_z_Q2931ssTypes_00170Y_pidstring;
xSortIdNode const yCRSSort = &ySrtR_z_Q2931ssTypes_00170Z_crstring;
xSortIdNode const yERSSort = &ySrtR_z_Q2931ssTypes_00170X_erstring;

// The String operators of the call table and the result lists.
SDL_Integer yLength(const yACS &S) { return yLength_z_Q2931ssTypes_00170W_activecallstring(S); }
// Returns the entry by value, so a change to the result does not reach the table. Positions start
// at 1, and the walks compare the index with yLength before they read an entry.
yAC yEntry(const yACS &S, SDL_Integer I) {
  return yExtr_z_Q2931ssTypes_00170W_activecallstring(S, I);
}
// The writing counterpart of yEntry: it points at the entry inside the table, so an assignment
// through it changes the call table itself. Clearing a leg and withdrawing ptmpAllowed both depend
// on that.
yAC *yEntryAt(yACS *S, SDL_Integer I) { return yAddr_z_Q2931ssTypes_00170W_activecallstring(S, I); }
SDL_Boolean yEqCR(const yCR &A, const yCR &B) { return yEq_z_AppQ2931ss_01_callreference(A, B); }
SDL_Boolean yEqER(const yER &A, const yER &B) {
  return yEq_z_AppQ2931ss_1F_endpointreference(A, B);
}
// A null PId in an entry marks a leg that has been cleared. The deletions use this test to decide
// whether an entry still has a living leg, and createICC uses it to detect a trunk that has no
// coordination.
bool yIsNull(const SDL_PId &P) { return xEq_SDL_PId_NULL(&P); }
// L := L // MkString(E), for each list sort.
void yAppendPId(yPIdS *L, const SDL_PId &E) {
  // The element becomes a list of one, is joined behind the old list, and the joined value is
  // assigned back, so the order of the appends is the order of the list. Nothing here looks for
  // duplicates; a caller that wants distinct elements asks yHolds first.
  yAss_z_Q2931ssTypes_00170Y_pidstring(
      L, yConcat_z_Q2931ssTypes_00170Y_pidstring(*L, yMkString_z_Q2931ssTypes_00170Y_pidstring(E)),
      0);
}
// Call references are appended without a test for equal ones, because these lists run parallel to
// a PId list. Dropping a repeated reference would shift every later position against its PId.
void yAppendCR(yCRS *L, const yCR &E) {
  yAss_z_Q2931ssTypes_00170Z_crstring(
      L, yConcat_z_Q2931ssTypes_00170Z_crstring(*L, yMkString_z_Q2931ssTypes_00170Z_crstring(E)),
      0);
}
// Equal endpoint references are kept too, so a list built with this has one element for each
// append and its length counts the entries that were collected.
void yAppendER(yERS *L, const yER &E) {
  yAss_z_Q2931ssTypes_00170X_erstring(
      L, yConcat_z_Q2931ssTypes_00170X_erstring(*L, yMkString_z_Q2931ssTypes_00170X_erstring(E)),
      0);
}
// Whether P is one of the elements of L (PId equality, from position 1);
// Index ends at the position tested last.
bool yHolds(const yPIdS &L, const SDL_PId &P, SDL_Integer *Index) {
  // The position is the caller's variable, since the procedures keep it in their frame as index2
  // or index3. For an empty list the loop body does not run and Index is 1; for three elements
  // without a match it ends at 4.
  for (*Index = 1; *Index <= yLength_z_Q2931ssTypes_00170Y_pidstring(L); ++*Index) {
    SDL_PId E = yExtr_z_Q2931ssTypes_00170Y_pidstring(L, *Index);
    if (xEq_SDL_PId(&E, &P)) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// The fields of an entry that the walks compare and hand out.

enum class yF { inpid, outpid, incr, iner, outcr, outer, outtrunk, intrunk, msg, none };

// Any field other than incr yields outcr, so F has to be one of the two call references. A wrong
// field is not detected here; it would silently compare or hand out the outgoing reference.
const yCR &yCROf(const yAC &E, yF F) { return F == yF::incr ? E.incr : E.outcr; }
// As with the call references, whatever is not iner counts as outer. The value none must be ruled
// out before the call, which yMatches does.
const yER &yEROf(const yAC &E, yF F) { return F == yF::iner ? E.iner : E.outer; }
// Any field but intrunk gives outtrunk. The default branch of yHandOutField relies on this
// function too, so a field of another kind in a row's Out list would be copied as a trunk number.
yTrunk yTrunkOf(const yAC &E, yF F) { return F == yF::intrunk ? E.intrunk : E.outtrunk; }
// Gives a pointer into the entry so that one function serves both reading a leg's PId and setting
// it to null. It needs an entry that may be changed, hence the local copies in callers that only
// read.
SDL_PId *yPIdOf(yAC &E, yF F) { return F == yF::inpid ? &E.inpid : &E.outpid; }

// The keys of a walk: a call reference, an endpoint reference (none when
// the walk has no er) and a trunk, compared in this order.
struct yKeys {
  // Which side of an entry a walk looks at. For example {outcr, none, outtrunk} selects all
  // parties of one call on its outgoing leg, while {incr, iner, intrunk} selects a single party on
  // the incoming leg.
  yF CR, ER, Trunk;
};
// All the keys in use must agree. With keys {outcr, none, outtrunk}, cr 7 and trunk 2, an entry
// with outcr 7 and outtrunk 2 matches whatever its endpoint reference is, and one with outtrunk 3
// does not. The PIds are not looked at, so an entry with a cleared leg still matches.
bool yMatches(const yKeys &K, const yAC &E, const yCR &cr, const yER &er, yTrunk trunk) {
  if (!yEqCR(yCROf(E, K.CR), cr)) return false;
  // The test for none has to come first: without it yEROf would fall back to outer and compare it
  // with an er that the caller did not set.
  if (K.ER != yF::none && !yEqER(yEROf(E, K.ER), er)) return false;
  return yTrunkOf(E, K.Trunk) == trunk;
}

// Copies field F of E to Target (a variable of the field's sort), traced
// under Name.
void yHandOutField(const yAC &E, yF F, void *Target, const char *Name) {
  // Target is untyped, so the field decides how it is written. The pointer that a caller passes
  // for a slot must be of the sort of the field that the query row names for that slot.
  switch (F) {
    case yF::incr:
    case yF::outcr:
      *static_cast<yCR *>(Target) = yCROf(E, F);
      xAssigned(Name, Target, yCRSort);
      break;
    case yF::iner:
    case yF::outer:
      *static_cast<yER *>(Target) = yEROf(E, F);
      xAssigned(Name, Target, yERSort);
      break;
    // The remaining fields are handled as trunk numbers. A row may therefore list call references,
    // endpoint references and trunks as outputs, but neither a PId nor the message; those two are
    // delivered through the result.
    default:
      *static_cast<yTrunk *>(Target) = yTrunkOf(E, F);
      xAssigned(Name, Target, yTrunkSort);
      break;
  }
}

// Declared ahead of its definition because yDeleteBody, which comes first, calls it. It must not
// be called for the last remaining entry; the callers replace the table by the empty string in
// that case.
void yRemoveAt(yAP *N, SDL_Integer Index, yACS *Tmp1, yACS *Tmp2);

// The rounds of a walk over the call table at *Index that pass at once
// while nothing but the keyboard watches: those over entries on which none
// of the walk's decisions on an entry holds (lambdas of the walk's own, of
// its frame F and an entry, with which its body decides; see
// xStringPassRounds).
template <class Frame, class... Decision>
void yPassRounds(const xBodyUnit &U, const yAP *N, SDL_Integer *Index, const Frame *F,
                 const Decision &...Decides) {
  // Index goes in as a pointer because the call may move it forward, which is why the walks
  // compare it with the table length only afterwards. Every decision that makes the body act on an
  // entry has to be among Decides, or entries that need work could be passed over.
  xStringPassRounds(U, yACSSort, N->acs, Index, F, Decides...);
}

} // namespace

// ---------------------------------------------------------------------------
// Frames.

struct yVDef_z_Q2931ssTypes_001700_createicc {
  // The frame lasts while the procedure waits for the coordination's answer, so cr, trunk and pid
  // are kept here and not in C++ locals. Result points to the caller's variable and is written
  // just before each return.
  xPrdStruct Head;
  yCR cr;
  yTrunk trunk;
  SDL_PId *Result;
  SDL_PId pid;
};
// There is no parameter for the message: the procedure examines msg of the access point, so the
// transition must have stored the received message there before the call.
struct yVDef_z_Q2931ssTypes_001701_checkmsg {
  xPrdStruct Head;
  z_IntQ2931ss_9_checkresulttype *Result;
  z_AppQ2931ss_00_messagetype Type; // the decision's value
};
// cr is built up field by field and copied to Result at the end. The counter it is derived from
// belongs to the instance, not to this frame, so successive calls give successive values.
struct yVDef_z_Q2931ssTypes_001702_getnewcr {
  xPrdStruct Head;
  yCR *Result;
  yCR cr;
};
// The endpoint counterpart of the getNewCR frame; here too only the result under construction is
// local, while the counter outervalue stays with the access point.
struct yVDef_z_Q2931ssTypes_001703_getnewer {
  xPrdStruct Head;
  yER *Result;
  yER er;
};
// iner is an in/out parameter: the procedure writes the newly drawn endpoint reference through it,
// for the caller as well as for the entry. msg is the frame's own copy of the relayed message, and
// ac is the entry under construction.
struct yVDef_z_Q2931ssTypes_001704_addacsentrywithincr {
  xPrdStruct Head;
  yNetAPMsg msg;
  SDL_PId outpid;
  SDL_PId inpid;
  yTrunk intrunk;
  yTrunk outtrunk;
  yCR incr;
  yER *iner;
  yAC ac;
};
// Every first-match query: the keys, up to three in/out parameters, the
// result, the walk's index.
struct yQueryFrame {
  // Out1 to Out3 are untyped because their sorts differ from query to query; the query's row says
  // which field goes to which of them. er and the Out pointers that a query does not use are not
  // read.
  xPrdStruct Head;
  yCR cr;
  yER er;
  yTrunk trunk;
  void *Out1;
  void *Out2;
  void *Out3;
  void *Result;
  SDL_Integer index;
};
// Every deletion.
struct yDeleteFrame {
  // Also the frame of deletePIdOfTrunk, which uses trunk and leaves cr and er alone. tmp1 and tmp2
  // are filled only when an entry is taken from the middle of the table.
  xPrdStruct Head;
  yCR cr;
  yER er;
  yTrunk trunk;
  SDL_Integer index;
  yACS tmp1;
  yACS tmp2;
};
// takein selects the leg of entry index1 that is next: true for the incoming one, false for the
// outgoing one. index2 is the search position in the list gathered so far, and iopid and iocr hold
// the leg under examination.
struct yVDef_z_Q2931ssTypes_00170L_allpid {
  xPrdStruct Head;
  yCRS *crstr;
  yPIdS *Result;
  yPIdS pidstr;
  SDL_Integer index1;
  SDL_Integer index2;
  SDL_PId iopid;
  yCR iocr;
  SDL_Boolean takein;
};
// The list grows in mystr and reaches Result at the return, whereas crstr is written in the
// caller's variable during the walk. index1 runs over the call table and index2 over mystr.
struct yVDef_z_Q2931ssTypes_00170M_allinpidofcrtrunk {
  xPrdStruct Head;
  yCR cr;
  yTrunk trunk;
  yCRS *crstr;
  yPIdS *Result;
  yPIdS mystr;
  SDL_Integer index1;
  SDL_Integer index2;
};
// No search index is needed as in the PId collections, because the endpoint references are
// gathered without a test for duplicates.
struct yVDef_z_Q2931ssTypes_00170N_allerofoutcrtrunk {
  xPrdStruct Head;
  yCR cr;
  yTrunk trunknr;
  yERS *Result;
  yERS mystr;
  SDL_Integer index;
};
// outcr and outtrunk point to variables of the caller that are written once per matching entry.
// Without a match they keep the values they had before the call.
struct yVDef_z_Q2931ssTypes_00170O_allerofcrtrunk {
  xPrdStruct Head;
  yCR cr;
  yTrunk trunknr;
  yCR *outcr;
  yTrunk *outtrunk;
  yERS *Result;
  yERS mystr;
  SDL_Integer index;
};
// crstr and erstr are filled directly in the caller's variables while the PIds collect in pidstr;
// the three stay equally long because each match appends to all of them.
struct yVDef_z_Q2931ssTypes_00170P_allincrerpidofcrtrunk {
  xPrdStruct Head;
  yCR cr;
  yTrunk trunk;
  yCRS *crstr;
  yERS *erstr;
  yPIdS *Result;
  yPIdS pidstr;
  SDL_Integer index1;
};
// Three indices for three lists: index1 walks the call table, index2 searches pidstr and index3
// searches kstr. iopid is the far leg's PId, tpid that of the leg on the trunk, and iocr the far
// leg's call reference.
struct yVDef_z_Q2931ssTypes_00170Q_allpidofnottrunk {
  xPrdStruct Head;
  yTrunk trunk;
  yCRS *crstr;
  yPIdS *kstr;
  yPIdS *Result;
  yPIdS pidstr;
  SDL_Integer index1;
  SDL_Integer index2;
  SDL_Integer index3;
  SDL_PId iopid;
  SDL_PId tpid;
  yCR iocr;
};
// The frame has no result, since the procedure works by changing entries of the call table in
// place.
struct yVDef_z_Q2931ssTypes_00170R_changeptmpallowedoftrunk {
  xPrdStruct Head;
  yTrunk trunknr;
  SDL_Integer index;
};

// Short names for the frame and the access point's variables. They expand to yPrdVarP and VarP, so
// they work only inside procedure bodies, after YPRD_BEGIN has set up the frame.
#define yP yPrdVarP
#define yN yVars(VarP)

// ---------------------------------------------------------------------------
// createICC: the incoming call control that the trunk's coordination
// creates for cr. A trunk without a coordination, and a coordination that
// refuses (create_icc_rej), give the null PId at once: the caller answers
// the calling side as for a called number it cannot route, and the access
// point does not wait for an answer that cannot come.

enum { z_Q2931ssTypes_001700_createicc_AwaitICCCnf = 1 };
// The values are the symbol numbers of the two inputs: 6 stands before symbols 7 and 8 of the
// confirmation, 9 before symbol 10 of the rejection. The state table below and the XINPUT lines in
// the body must use the same names.
enum { z_Q2931ssTypes_001700_createicc_Cnf = 6, z_Q2931ssTypes_001700_createicc_Rej = 9 };
// While the procedure waits it consumes just the two answers. Every other signal is saved, so it
// stays in the input queue and is handled after the wait; consuming one here would run another
// transition in the middle of the calling one.
YUNIT_IN(z_Q2931ssTypes_001700_createicc, z_Q2931ssTypes_0017_netap_pt)
YSTATE(z_Q2931ssTypes_001700_createicc, AwaitICCCnf,
       xInput(ySigR_z_AppQ2931ssInterface_0G_create_icc_cnf, z_Q2931ssTypes_001700_createicc_Cnf),
       xInput(ySigR_z_AppQ2931ssInterface_0H_create_icc_rej, z_Q2931ssTypes_001700_createicc_Rej),
       xSaveOthers())

static YPRD_FUNCTION(z_Q2931ssTypes_001700_createicc) {
  // The path has two parts: up to NEXTSTATE the request goes out, and one of the two XINPUT parts
  // resumes when the answer arrives. The caller gets either the PId of the new call control or the
  // null PId, and has to test for the latter.
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_001700_createicc)
  yP->pid = xSysD.NullPId;
  // ttp maps a trunk number to the PId of its coordination. In this first part pid means that
  // coordination, not yet a call control.
  XSYMBOL(1, TASK)
  yP->pid = yExtr_z_Q2931ssTypes_00170U_trunktopid(yN->ttp, yP->trunk);
  xAssigned("pid := ", &yP->pid, &xSrtR_SDL_PId);
  XSYMBOL(2, DECISION)
  if (xDecision(yIsNull(yP->pid))) {
    // pid is null at this point, so returning it is the refusal. Leaving before the output also
    // avoids a wait for an answer that no receiver could give.
    XSYMBOL(3, RETURN)
    *yP->Result = yP->pid;
    XRETURN;
  }
  XSYMBOL(4, OUTPUT)
  {
    // The request carries the call reference that the new call control is to use. The sender is
    // the access point itself, so the answer comes back to the instance whose procedure is
    // waiting.
    auto *S = xGetSignalOf<yPDef_z_AppQ2931ssInterface_0F_create_icc_req>(
        &ySigR_z_AppQ2931ssInterface_0F_create_icc_req, yP->pid, VarP->Self);
    S->Param1 = yP->cr;
    xOutput(S);
  }
  // Suspends the procedure and with it the calling transition, which continues behind its call
  // once the answer has led to one of the returns below.
  XSYMBOL(5, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_001700_createicc_AwaitICCCnf);

  // The confirmation brings the PId of the created call control. It replaces the coordination's
  // PId in pid, so from here on pid has its second meaning and can be returned.
  XINPUT(z_Q2931ssTypes_001700_createicc_Cnf)
  XSYMBOL(7, TASK)
  yP->pid = xSignalParams<yPDef_z_AppQ2931ssInterface_0G_create_icc_cnf>(VarP)->Param1;
  xAssigned("pid := ", &yP->pid, &xSrtR_SDL_PId);
  XSYMBOL(8, RETURN)
  *yP->Result = yP->pid;
  XRETURN;

  // The null PId is returned explicitly because pid still holds the coordination's PId from the
  // request. Returning pid here would make the caller take the coordination for a call control.
  XINPUT(z_Q2931ssTypes_001700_createicc_Rej)
  XSYMBOL(10, RETURN)
  *yP->Result = xSysD.NullPId;
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// checkMsg: a SETUP or ADD PARTY whose called party number is the digit
// string "9" is refused with cause 3 (no route to destination).

namespace {
// Whether the called party number of msg holds exactly the digits "9"
// (read without its presence test, as the procedure's decisions do).
bool yNumberIsDigits(const yNetAPMsg &M) {
  // The number's contents are a choice, and U.numberDigits may be read only when Present selects
  // numberdigits. That is why the body asks this before yDigitsAreNine.
  return xOptional(M.ies.calledPartyNumber, M.ies.calledPartyNumberPresent, "calledpartynumber")
             .contents.Present == z_AppQ2931ss_210_numberdigits;
}
// Compares the whole string, so "9" matches but "99" and "19" do not. The leading L of the literal
// is the kernel's prefix of a Charstring and no part of the digits.
bool yDigitsAreNine(const yNetAPMsg &M) {
  static char Nine[] = "L9";
  return xEq_SDL_Charstring(M.ies.calledPartyNumber.contents.U.numberDigits, Nine);
}
// Used for each outcome in which the message may go on; the refusals set clearcall directly.
void yResultOk(z_IntQ2931ss_9_checkresulttype *R) { *R = z_IntQ2931ss_90_ok; }
} // namespace

static YPRD_FUNCTION(z_Q2931ssTypes_001701_checkmsg) {
  // Distinguishes three cases: a SETUP, an ADD PARTY, and any other type, which passes unexamined.
  // A refusal prepares the answer in the access point's variables and returns clearcall; sending
  // that answer is left to the caller.
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_001701_checkmsg)
  XSYMBOL(1, DECISION)
  yP->Type = xDecisionOf(yN->msg.msgType, &ySrtR_z_AppQ2931ss_00_messagetype);
  if (yP->Type == z_AppQ2931ss_0002_setupmsgid) {
    XSYMBOL(2, DECISION)
    if (!xDecision(yNumberIsDigits(yN->msg))) {
      // A number that is not given as digits is not compared at all and counts as ok. Routing it
      // is then up to the caller.
      XSYMBOL(3, RETURN)
      yResultOk(yP->Result);
      XRETURN;
    }
    XSYMBOL(4, DECISION)
    if (!xDecision(yDigitsAreNine(yN->msg))) {
      XSYMBOL(5, RETURN)
      yResultOk(yP->Result);
      XRETURN;
    }
    // The RELEASE COMPLETE is built in outmsgClear with the call reference of the SETUP, so it
    // refuses the whole call. It must be complete before clearcall is returned, since that result
    // tells the caller that the message is ready.
    XSYMBOL(6, CALL)
    XCALL(yCall_createReleaseComplete(yN->msg.callReference, yNoRouteCause, &yN->outmsgClear), -1,
          6)
    XSYMBOL(7, RETURN)
    *yP->Result = z_IntQ2931ss_91_clearcall;
    XRETURN;
  }
  // An ADD PARTY passes through the same two questions as a SETUP. The difference lies in the
  // answer: the refusal concerns one party, and the call it was to join is left alone.
  if (yP->Type == z_AppQ2931ss_000D_addpartymsgid) {
    XSYMBOL(8, DECISION)
    if (!xDecision(yNumberIsDigits(yN->msg))) {
      XSYMBOL(9, RETURN)
      yResultOk(yP->Result);
      XRETURN;
    }
    XSYMBOL(10, DECISION)
    if (!xDecision(yDigitsAreNine(yN->msg))) {
      XSYMBOL(11, RETURN)
      yResultOk(yP->Result);
      XRETURN;
    }
    // The endpoint reference goes into the reject along with the call reference, because the
    // calling side may have several parties in this call and must know which one was refused. The
    // answer is placed in outmsgDropAck, not in outmsgClear.
    XSYMBOL(12, CALL)
    XCALL(yCall_createAddPartyReject(yN->msg.callReference, yN->msg.ies.endpointReference,
                                     yNoRouteCause, &yN->outmsgDropAck),
          -1, 12)
    XSYMBOL(13, RETURN)
    *yP->Result = z_IntQ2931ss_91_clearcall;
    XRETURN;
  }
  // Reached by messages that are neither SETUP nor ADD PARTY. Their called party number is not
  // read.
  XSYMBOL(14, RETURN)
  yResultOk(yP->Result);
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// getNewCR and getNewER: the next reference of the incoming leg, from the
// access point's own counters (flag false, no wrap).

static YPRD_FUNCTION(z_Q2931ssTypes_001702_getnewcr) {
  // The counter is raised first and used afterwards: with outcrvalue at 41 the result is 42 and
  // the counter stays at 42. Each call uses up a value, even if the caller does not enter the
  // reference in the call table later.
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_001702_getnewcr)
  XSYMBOL(1, TASK)
  yN->outcrvalue = yN->outcrvalue + 1;
  xAssigned("outcrvalue := ", &yN->outcrvalue, &ySrtR_z_AppQ2931ss_23_crvalue);
  XSYMBOL(2, TASK)
  yP->cr.cRValue = yN->outcrvalue;
  xAssigned("cr... := ", &yP->cr, yCRSort);
  // The flag is set on every call, as cr is a fresh local whose fields must both be filled before
  // it is copied to the result.
  XSTATEMENT_NEXT(2, 1)
  yP->cr.cRFlag = SDL_False;
  xAssigned("cr... := ", &yP->cr, yCRSort);
  XSYMBOL(3, RETURN)
  *yP->Result = yP->cr;
  XRETURN;
  YPRD_END
}

// The same steps as getNewCR with a counter of its own, so call and endpoint references advance
// independently: adding a party to an existing call can draw a new er while the call reference
// stays as it is.
static YPRD_FUNCTION(z_Q2931ssTypes_001703_getnewer) {
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_001703_getnewer)
  XSYMBOL(1, TASK)
  yN->outervalue = yN->outervalue + 1;
  xAssigned("outervalue := ", &yN->outervalue, &ySrtR_z_AppQ2931ss_2N_ervalue);
  XSYMBOL(2, TASK)
  yP->er.eRValue = yN->outervalue;
  xAssigned("er... := ", &yP->er, yERSort);
  XSTATEMENT_NEXT(2, 1)
  yP->er.eRFlag = SDL_False;
  xAssigned("er... := ", &yP->er, yERSort);
  XSYMBOL(3, RETURN)
  *yP->Result = yP->er;
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// addACSEntryWithInCR: the entry of a relayed call or party, at the end of
// the call table, with a new endpoint reference for the incoming leg.

extern xPrdIdStruct yPrdR_z_Q2931ssTypes_001703_getnewer;
// Kept local, as addACSEntryWithInCR is the one caller. The declaration above it is needed because
// the procedure's descriptor is defined further down, behind the bodies.
static xPrdNode yCall_getNewER(yER *Result) {
  auto *F = xGetPrdOf<yVDef_z_Q2931ssTypes_001703_getnewer>(&yPrdR_z_Q2931ssTypes_001703_getnewer);
  F->Result = Result;
  return &F->Head;
}

static YPRD_FUNCTION(z_Q2931ssTypes_001704_addacsentrywithincr) {
  // In an entry, "out" is the leg on which the message arrived: outcr and outer are read from msg.
  // "In" is the leg towards the called side, with incr from the caller and iner drawn here. Mixing
  // up the two would send later messages back to their own side.
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_001704_addacsentrywithincr)
  yDef_z_Q2931ssTypes_00170V_activecall(&yP->ac);
  // The new endpoint reference is drawn first, because the entry copies it from *iner a few
  // statements later. The caller's variable has the value as soon as this call returns.
  XSYMBOL(1, CALL)
  XCALL(yCall_getNewER(yP->iner), -1, 1)
  XSYMBOL(2, TASK)
  yP->ac.outcr = yP->msg.callReference;
  xAssigned("ac... := ", &yP->ac, &ySrtR_z_Q2931ssTypes_00170V_activecall);
  // The endpoint reference is an optional element, hence the read through xOptional with the
  // presence flag beside the value.
  XSTATEMENT_NEXT(2, 1)
  yP->ac.outer = xOptional(yP->msg.ies.endpointReference, yP->msg.ies.endpointReferencePresent,
                           "endpointreference");
  // incr is given by the caller and not drawn here, so that several parties can share one call
  // reference on the incoming leg; the endpoint reference is what then tells their entries apart.
  XSTATEMENT_NEXT(2, 2)
  yP->ac.incr = yP->incr;
  XSTATEMENT_NEXT(2, 3)
  yP->ac.iner = *yP->iner;
  XSTATEMENT_NEXT(2, 4)
  yP->ac.outtrunk = yP->outtrunk;
  XSTATEMENT_NEXT(2, 5)
  yP->ac.intrunk = yP->intrunk;
  // The complete message is stored with the entry. This copy is what firstMsgOfCRTrunk later hands
  // out for the call.
  XSTATEMENT_NEXT(2, 6)
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&yP->ac.msg, yP->msg, 0);
  XSTATEMENT_NEXT(2, 7)
  yP->ac.outpid = yP->outpid;
  XSTATEMENT_NEXT(2, 8)
  yP->ac.inpid = yP->inpid;
  // The flag depends on the incoming trunk alone: it becomes true when ttr gives tbrefpoint for
  // intrunk and false for any other reference point. changePTMPAllowedOfTrunk can withdraw it
  // later.
  XSTATEMENT_NEXT(2, 9)
  yP->ac.ptmpAllowed =
      yExtr_z_Q2931ssTypes_00170T_trunktorpt(yN->ttr, yP->intrunk) == z_AdmQ2931ss_00_tbrefpoint;
  xAssigned("ac... := ", &yP->ac, &ySrtR_z_Q2931ssTypes_00170V_activecall);
  // Appending at the end keeps the table in the order in which calls and parties were entered. The
  // first-match queries depend on it: for a call with several parties they find the party entered
  // earliest among those still present.
  XSYMBOL(3, TASK)
  // acs := acs // MkString(ac), the entry appended to the table's nodes.
  yConcatInto_z_Q2931ssTypes_00170W_activecallstring(
      &yN->acs, yMkString_z_Q2931ssTypes_00170W_activecallstring(yP->ac));
  xAssigned("acs := ", &yN->acs, yACSSort);
  XSYMBOL(4, RETURN)
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// The first-match queries: one walk over the call table, by this table.

namespace {

// Links one output to one field of the entry. Text is the name that the trace shows, which is the
// procedure's parameter name and may differ from the field's name.
struct yQueryOut {
  int Slot; // 0 to 2: Out1 to Out3
  yF Field;
  const char *Text;
};
// Describes one query completely: how an entry is matched, what is copied out of it, and what the
// result is. Only the first OutCount elements of Out are meaningful.
struct yQueryRow {
  yKeys Keys;
  yQueryOut Out[3];
  int OutCount;
  yF Result; // inpid or outpid (a PId), msg (the stored message), none (found)
};

// The position of a row is its identity: the YQUERY_BODY lines and yQueryPrds use the same
// numbering, so a row may be inserted or moved only together with them. Within a row the outputs
// are written in the listed order, not in slot order. In row 4 slot 2 receives intrunk although
// the parameter is called outtrunk, since that query crosses from the outgoing leg to the incoming
// one.
constexpr yQueryRow yQueryRows[] = {
    // firstMsgOfCRTrunk(cr, trunk, incr)
    {{yF::outcr, yF::none, yF::outtrunk}, {{0, yF::incr, "incr := "}}, 1, yF::msg},
    // firstOutPIdOfOutCRERTrunk(cr, er, trunk)
    {{yF::outcr, yF::outer, yF::outtrunk}, {}, 0, yF::outpid},
    // firstOutPIdOfCRTrunk(cr, trunk, incr)
    {{yF::outcr, yF::none, yF::outtrunk}, {{0, yF::incr, "incr := "}}, 1, yF::outpid},
    // firstInPIdOfCRTrunk(cr, intrunk, incr)
    {{yF::incr, yF::none, yF::intrunk}, {{0, yF::incr, "incr := "}}, 1, yF::inpid},
    // firstInCREROfOutCRERTrunk(cr, er, trunk, incr, iner, outtrunk)
    {{yF::outcr, yF::outer, yF::outtrunk},
     {{1, yF::iner, "iner := "}, {0, yF::incr, "incr := "}, {2, yF::intrunk, "outtrunk := "}},
     3,
     yF::none},
    // firstInPIdOfCRERTrunk(cr, er, trunk, incr, iner)
    {{yF::outcr, yF::outer, yF::outtrunk},
     {{1, yF::iner, "iner := "}, {0, yF::incr, "incr := "}},
     2,
     yF::inpid},
    // firstOutCREROfInCRERTrunk(cr, er, trunk, outcr, outer, outtrunk)
    {{yF::incr, yF::iner, yF::intrunk},
     {{1, yF::outer, "outer := "}, {0, yF::outcr, "outcr := "}, {2, yF::outtrunk, "outtrunk := "}},
     3,
     yF::none},
    // firstInPIdOfInCRERTrunk(cr, er, trunk)
    {{yF::incr, yF::iner, yF::intrunk}, {}, 0, yF::inpid},
    // firstOutPIdOfCRERTrunk(cr, er, trunk, outcr, outer)
    {{yF::incr, yF::iner, yF::intrunk},
     {{0, yF::outcr, "outcr := "}, {1, yF::outer, "outer := "}},
     2,
     yF::outpid},
    // firstOutPIdOfInCRTrunk(cr, trunk, outcr)
    {{yF::incr, yF::none, yF::intrunk}, {{0, yF::outcr, "outcr := "}}, 1, yF::outpid},
    // firstInPIdOfOutCRInTrunk(cr, intrunk, incr)
    {{yF::outcr, yF::none, yF::intrunk}, {{0, yF::incr, "incr := "}}, 1, yF::inpid},
};

// Slot 0 is Out1, so the slot numbers of the rows are one lower than the parameter numbers. Any
// slot above 1 leads to Out3.
void *yOutSlot(yQueryFrame *F, int Slot) {
  return Slot == 0 ? F->Out1 : Slot == 1 ? F->Out2 : F->Out3;
}

// The result of a query: the field of the entry it found, or (E null) what
// it gives without a match: the null PId, false, or the default message.
void yQueryResult(const yQueryRow &R, const yAC *E, void *Result) {
  // Result is untyped; the row decides whether a Boolean, a message or a PId is written. The
  // variable that the caller passes to yCall_query must be of that sort.
  switch (R.Result) {
    case yF::none:
      *static_cast<SDL_Boolean *>(Result) = E != nullptr;
      break;
    case yF::msg: {
      // The default message is made up in each case but used only if no entry was found. Its
      // memory is cleared before yDef fills it in, so no bytes are left undefined.
      yNetAPMsg Def;
      std::memset(static_cast<void *>(&Def), 0, sizeof Def);
      yDef_z_AppQ2931ss_1V_q2931ssmessage(&Def);
      yAss_z_AppQ2931ss_1V_q2931ssmessage(static_cast<yNetAPMsg *>(Result),
                                          E != nullptr ? E->msg : Def, 0);
      break;
    }
    // The entry is copied because yPIdOf asks for one that can be changed. The PId found may
    // itself be null when that leg has been cleared, so a null result does not prove that no entry
    // matched.
    default: {
      yAC Copy = E != nullptr ? *E : yAC{};
      *static_cast<SDL_PId *>(Result) = E != nullptr ? *yPIdOf(Copy, R.Result) : xSysD.NullPId;
      break;
    }
  }
}

// The one body behind all the query procedures; the row passed in is the only difference between
// them. It reads the call table without changing it, and stops at the first match.
int yQueryBody(xPrsNode VarP, xPrdNode Frame, const yQueryRow &R) {
  // The walk's decision on an entry (symbol 5).
  const auto Asked = [&R](const yQueryFrame *P, const yAC &E) {
    // Kept as one function so that the fast pass over the table and the decision at symbol 5 ask
    // exactly the same question. If they differed, a matching entry could be skipped.
    return yMatches(R.Keys, E, P->cr, P->er, P->trunk);
  };
  YPRD_BEGIN(yQueryFrame)
  XSYMBOL(1, TASK)
  yP->index = 1;
  xAssigned("index := ", &yP->index, &xSrtR_SDL_Integer);
// Each round starts here again, including the test for the end of the table, so an empty table
// leads straight to the answer without a match.
yl_walk:
  XLABEL(2, DECISION)
  yPassRounds(yU_, yN, &yP->index, yP, Asked);
  // The index may be one past the end, either because the table is empty or because the last entry
  // did not match. Entries may be read only after this test.
  XSYMBOL(3, DECISION)
  if (!xDecision(yP->index <= yLength(yN->acs))) {
    // Without a match the in/out parameters are not touched. A caller must therefore look at the
    // result before it uses them; they may still hold values of an earlier query.
    XSYMBOL(4, RETURN)
    yQueryResult(R, nullptr, yP->Result);
    XRETURN;
  }
  XSYMBOL(5, DECISION)
  if (xDecision(Asked(yP, yEntry(yN->acs, yP->index)))) {
    // The outputs are copied one by one, each as a statement of symbol 6, before the result is
    // set. The index does not change in between, so they all come from the same entry.
    if (R.OutCount > 0) {
      XSYMBOL(6, TASK)
      yHandOutField(yEntry(yN->acs, yP->index), R.Out[0].Field, yOutSlot(yP, R.Out[0].Slot),
                    R.Out[0].Text);
      if (R.OutCount > 1) {
        XSTATEMENT_NEXT(6, 1)
        yHandOutField(yEntry(yN->acs, yP->index), R.Out[1].Field, yOutSlot(yP, R.Out[1].Slot),
                      R.Out[1].Text);
      }
      if (R.OutCount > 2) {
        XSTATEMENT_NEXT(6, 2)
        yHandOutField(yEntry(yN->acs, yP->index), R.Out[2].Field, yOutSlot(yP, R.Out[2].Slot),
                      R.Out[2].Text);
      }
    }
    XSYMBOL(7, RETURN)
    {
      // The copy lives until the result has been written; yQueryResult takes its address to
      // distinguish a found entry from none.
      const yAC E = yEntry(yN->acs, yP->index);
      yQueryResult(R, &E, yP->Result);
    }
    XRETURN;
  }
  // Reached only when the entry did not match; a match has already returned above.
  XSYMBOL(8, TASK)
  yP->index = yP->index + 1;
  xAssigned("index := ", &yP->index, &xSrtR_SDL_Integer);
  XJOIN(9, yl_walk)
  YPRD_END
}

} // namespace

// Makes one function per procedure, because each descriptor needs a body with its own name. The
// macro adds nothing but the choice of the row.
#define YQUERY_BODY(Stem, Row) \
  static YPRD_FUNCTION(Stem) { return yQueryBody(VarP, Frame, yQueryRows[Row]); }
// The second argument is the row's position in yQueryRows, counted from 0 in the order of the
// procedure names. For instance 4 stands for the query that returns incr, iner and the trunk
// together with a Boolean.
YQUERY_BODY(z_Q2931ssTypes_001705_firstmsgofcrtrunk, 0)
YQUERY_BODY(z_Q2931ssTypes_001706_firstoutpidofoutcrertrunk, 1)
YQUERY_BODY(z_Q2931ssTypes_001707_firstoutpidofcrtrunk, 2)
YQUERY_BODY(z_Q2931ssTypes_001708_firstinpidofcrtrunk, 3)
YQUERY_BODY(z_Q2931ssTypes_001709_firstincrerofoutcrertrunk, 4)
YQUERY_BODY(z_Q2931ssTypes_00170A_firstinpidofcrertrunk, 5)
YQUERY_BODY(z_Q2931ssTypes_00170B_firstoutcrerofincrertrunk, 6)
YQUERY_BODY(z_Q2931ssTypes_00170C_firstinpidofincrertrunk, 7)
YQUERY_BODY(z_Q2931ssTypes_00170D_firstoutpidofcrertrunk, 8)
YQUERY_BODY(z_Q2931ssTypes_00170E_firstoutpidofincrtrunk, 9)
YQUERY_BODY(z_Q2931ssTypes_00170F_firstinpidofoutcrintrunk, 10)
#undef YQUERY_BODY

// ---------------------------------------------------------------------------
// The deletions of one leg: every matching entry loses that leg, or leaves
// the table when its other leg has gone already.

namespace {

// Own and Other must be the two different legs of an entry, and the keys must be those of the own
// leg, so that a deletion clears the side by which it found the entry.
struct yDeleteRow {
  yKeys Keys;
  yF Own;   // the leg's PId, set to null
  yF Other; // the other leg's PId, tested
};
// The order is that of the YDELETE_BODY lines and of yDeletePrds. The rows with an endpoint
// reference affect one party; the two without it affect all parties of the call on that leg.
constexpr yDeleteRow yDeleteRows[] = {
    {{yF::outcr, yF::none, yF::outtrunk}, yF::outpid, yF::inpid},  // deleteOutPIdOfCRTrunk
    {{yF::incr, yF::none, yF::intrunk}, yF::inpid, yF::outpid},    // deleteInPIdOfCRTrunk
    {{yF::incr, yF::iner, yF::intrunk}, yF::inpid, yF::outpid},    // deleteInPIdOfCRERTrunk
    {{yF::outcr, yF::outer, yF::outtrunk}, yF::outpid, yF::inpid}, // deleteOutPIdOfCRERTrunk
};

// Works on a copy, since yPIdOf wants an entry that may be changed and the table is only read
// here.
bool yOtherGone(const yACS &Acs, SDL_Integer Index, yF Other) {
  yAC E = yEntry(Acs, Index);
  return yIsNull(*yPIdOf(E, Other));
}
// Sets the PId to null and leaves the references, the trunks and the message of the entry in
// place. The other leg can thus still be found by its own keys until it is deleted as well.
void yClearLeg(yAP *N, SDL_Integer Index, yF Own) {
  *yPIdOf(*yEntryAt(&N->acs, Index), Own) = xSysD.NullPId;
  xAssigned("acs... := ", &N->acs, yACSSort);
}

// A call is taken apart in two steps. Deleting the first leg sets its PId to null; deleting the
// second finds the first one gone and removes the entry. Unlike a query the walk goes on after a
// match, because one call may have an entry for each party.
int yDeleteBody(xPrsNode VarP, xPrdNode Frame, const yDeleteRow &R) {
  // The walk's decision on an entry (symbol 5).
  const auto Asked = [&R](const yDeleteFrame *P, const yAC &E) {
    return yMatches(R.Keys, E, P->cr, P->er, P->trunk);
  };
  YPRD_BEGIN(yDeleteFrame)
  XSYMBOL(1, TASK)
  yP->index = 1;
  xAssigned("index := ", &yP->index, &xSrtR_SDL_Integer);
yl_walk:
  XLABEL(2, DECISION)
  yPassRounds(yU_, yN, &yP->index, yP, Asked);
  XSYMBOL(3, DECISION)
  if (!xDecision(yP->index <= yLength(yN->acs))) {
    XSYMBOL(4, RETURN)
    XRETURN;
  }
  XSYMBOL(5, DECISION)
  if (xDecision(Asked(yP, yEntry(yN->acs, yP->index)))) {
    // The other leg decides, not the own one. As long as it has a PId, the entry is needed to
    // relay or release that side and must stay.
    XSYMBOL(6, DECISION)
    if (!xDecision(yOtherGone(yN->acs, yP->index, R.Other))) {
      XSYMBOL(7, TASK)
      yClearLeg(yN, yP->index, R.Own);
    } else {
      // The last entry is handled apart, because yRemoveAt forms substrings of what remains and
      // needs at least one other entry. With the table empty there is nothing left to walk.
      XSYMBOL(8, DECISION)
      if (xDecision(yLength(yN->acs) == 1)) {
        XSYMBOL(9, TASK)
        yAss_z_Q2931ssTypes_00170W_activecallstring(
            &yN->acs, yEmptystring_z_Q2931ssTypes_00170W_activecallstring(), 0);
        xAssigned("acs := ", &yN->acs, yACSSort);
        XSYMBOL(10, RETURN)
        XRETURN;
      }
      // After the removal the former second entry has moved to position 1, so the walk continues
      // without raising the index. With entries A, B, C and A removed, the next round examines B
      // at index 1.
      XSYMBOL(11, DECISION)
      if (xDecision(yP->index == 1)) {
        XSYMBOL(12, TASK)
        yRemoveAt(yN, yP->index, &yP->tmp1, &yP->tmp2);
        XJOIN(13, yl_walk)
      }
      // The entry removed was the last, so none is left unexamined and the procedure can return.
      XSYMBOL(14, DECISION)
      if (xDecision(yP->index == yLength(yN->acs))) {
        XSYMBOL(15, TASK)
        yRemoveAt(yN, yP->index, &yP->tmp1, &yP->tmp2);
        XSYMBOL(16, RETURN)
        XRETURN;
      }
      // An entry in the middle: its successor moves up to the same index, which is why this jumps
      // back to the walk and bypasses the increment below. Raising the index here would skip that
      // successor.
      XSYMBOL(17, TASK)
      yRemoveAt(yN, yP->index, &yP->tmp1, &yP->tmp2);
      XJOIN(18, yl_walk)
    }
  }
  // For entries that did not match and for those that only lost a leg; in both cases the table
  // kept its length and the next position is due.
  XSYMBOL(19, TASK)
  yP->index = yP->index + 1;
  xAssigned("index := ", &yP->index, &xSrtR_SDL_Integer);
  XJOIN(20, yl_walk)
  YPRD_END
}

// acs without its entry Index (of more than one), in place: the tail, the
// head, or tmp1 // tmp2 of the two parts, which the procedure's locals
// hold.
void yRemoveAt(yAP *N, SDL_Integer Index, yACS *Tmp1, yACS *Tmp2) {
  // The length is taken before any change, as the sizes of the parts follow from it. For L = 4 and
  // Index = 3 the head has 2 entries from position 1, and the tail has 4 - 3 = 1 entry from
  // position 4.
  const SDL_Integer L = yLength(N->acs);
  if (Index == 1) {
    // The substring arguments are start and length: for L = 4 this keeps the 3 entries from
    // position 2.
    ySubStringInto_z_Q2931ssTypes_00170W_activecallstring(&N->acs, 2, L - 1);
  } else if (Index == L) {
    // Keeps the first L - 1 entries. The branch for Index 1 comes first, so L is at least 2 here
    // as long as the caller observes the rule for the last remaining entry.
    ySubStringInto_z_Q2931ssTypes_00170W_activecallstring(&N->acs, 1, L - 1);
  } else {
    // The two parts are still formed and traced because tmp1 and tmp2 are variables of the
    // procedure that can be watched. The table itself is not put together from them.
    yAss_z_Q2931ssTypes_00170W_activecallstring(
        Tmp1, ySubString_z_Q2931ssTypes_00170W_activecallstring(N->acs, 1, Index - 1), 0);
    xAssigned("tmp1 := ", Tmp1, yACSSort);
    yAss_z_Q2931ssTypes_00170W_activecallstring(
        Tmp2, ySubString_z_Q2931ssTypes_00170W_activecallstring(N->acs, Index + 1, L - Index), 0);
    xAssigned("tmp2 := ", Tmp2, yACSSort);
    // acs := tmp1 // tmp2: nothing comes between the three statements of
    // the symbol, so that is acs without the entry, which goes in place.
    yRemoveInto_z_Q2931ssTypes_00170W_activecallstring(&N->acs, Index);
  }
  // One trace for the three ways of removal, after the table has its final content.
  xAssigned("acs := ", &N->acs, yACSSort);
}

} // namespace

// As for the queries, one named function per descriptor, each passing its row to the common body.
#define YDELETE_BODY(Stem, Row) \
  static YPRD_FUNCTION(Stem) { return yDeleteBody(VarP, Frame, yDeleteRows[Row]); }
// The numbers are positions in yDeleteRows and must stay in step with it and with yDeletePrds.
YDELETE_BODY(z_Q2931ssTypes_00170G_deleteoutpidofcrtrunk, 0)
YDELETE_BODY(z_Q2931ssTypes_00170H_deleteinpidofcrtrunk, 1)
YDELETE_BODY(z_Q2931ssTypes_00170I_deleteinpidofcrertrunk, 2)
YDELETE_BODY(z_Q2931ssTypes_00170J_deleteoutpidofcrertrunk, 3)
#undef YDELETE_BODY

// deletePIdOfTrunk: both legs on one trunk, the incoming one first.
static YPRD_FUNCTION(z_Q2931ssTypes_00170K_deletepidoftrunk) {
  // The walk's decisions on an entry: its incoming leg on the trunk (symbol
  // 5), else its outgoing one (10).
  const auto InOnTrunk = [](const yDeleteFrame *P, const yAC &E) { return E.intrunk == P->trunk; };
  // Asked only if the incoming leg is not on the trunk, so an entry takes one of the two branches
  // in a round, not both.
  const auto OutOnTrunk = [](const yDeleteFrame *P, const yAC &E) {
    return E.outtrunk == P->trunk;
  };
  // Matches by trunk alone, whatever the call. It has a body of its own because the leg to clear
  // depends on the entry, whereas a row of yDeleteRows fixes the leg for the whole walk.
  YPRD_BEGIN(yDeleteFrame)
  XSYMBOL(1, TASK)
  yP->index = 1;
  xAssigned("index := ", &yP->index, &xSrtR_SDL_Integer);
yl_walk:
  // Both decisions are handed over, since an entry may be passed over only if neither leg is on
  // the trunk.
  XLABEL(2, DECISION)
  yPassRounds(yU_, yN, &yP->index, yP, InOnTrunk, OutOnTrunk);
  XSYMBOL(3, DECISION)
  if (!xDecision(yP->index <= yLength(yN->acs))) {
    XSYMBOL(4, RETURN)
    XRETURN;
  }
  XSYMBOL(5, DECISION)
  if (xDecision(InOnTrunk(yP, yEntry(yN->acs, yP->index)))) {
    // The leg on the trunk is the incoming one, so the outgoing PId decides: if it is still there,
    // only inpid is cleared and the entry stays for the far side; if it is null, the whole entry
    // goes.
    XSYMBOL(6, DECISION)
    if (!xDecision(yOtherGone(yN->acs, yP->index, yF::outpid))) {
      XSYMBOL(7, TASK)
      yClearLeg(yN, yP->index, yF::inpid);
      XJOIN(8, yl_next)
    }
    XJOIN(9, yl_remove)
  }
  XSYMBOL(10, DECISION)
  if (xDecision(OutOnTrunk(yP, yEntry(yN->acs, yP->index)))) {
    // The mirror image for the outgoing leg: the incoming PId decides whether outpid is cleared or
    // the entry removed.
    XSYMBOL(11, DECISION)
    if (!xDecision(yOtherGone(yN->acs, yP->index, yF::inpid))) {
      XSYMBOL(12, TASK)
      yClearLeg(yN, yP->index, yF::outpid);
      XJOIN(13, yl_next)
    }
    XJOIN(14, yl_remove)
  }
  // Neither leg is on the trunk, so the entry is left as it is.
  XJOIN(15, yl_next)
yl_remove:
  // Both branches meet here to remove entry index. The order of the tests is the same as in
  // yDeleteBody: the sole entry, then the first, then the last, then one in the middle.
  XLABEL(16, DECISION)
  XSYMBOL(17, DECISION)
  if (xDecision(yLength(yN->acs) == 1)) {
    XSYMBOL(18, TASK)
    yAss_z_Q2931ssTypes_00170W_activecallstring(
        &yN->acs, yEmptystring_z_Q2931ssTypes_00170W_activecallstring(), 0);
    xAssigned("acs := ", &yN->acs, yACSSort);
    XSYMBOL(19, RETURN)
    XRETURN;
  }
  // The index stays at 1, which is now the position of the next entry to examine.
  XSYMBOL(20, DECISION)
  if (xDecision(yP->index == 1)) {
    XSYMBOL(21, TASK)
    yRemoveAt(yN, yP->index, &yP->tmp1, &yP->tmp2);
    XJOIN(22, yl_walk)
  }
  // With the last entry gone every remaining one has been examined already, so the walk ends here.
  XSYMBOL(23, DECISION)
  if (xDecision(yP->index == yLength(yN->acs))) {
    XSYMBOL(24, TASK)
    yRemoveAt(yN, yP->index, &yP->tmp1, &yP->tmp2);
    XSYMBOL(25, RETURN)
    XRETURN;
  }
  // The successor has taken over the index, so this goes to the walk and not to yl_next.
  XSYMBOL(26, TASK)
  yRemoveAt(yN, yP->index, &yP->tmp1, &yP->tmp2);
  XJOIN(27, yl_walk)
yl_next:
  // The way on for an entry that stays in the table, with or without one leg cleared.
  XLABEL(28, TASK)
  XSYMBOL(29, TASK)
  yP->index = yP->index + 1;
  xAssigned("index := ", &yP->index, &xSrtR_SDL_Integer);
  XJOIN(30, yl_walk)
  YPRD_END
}

// ---------------------------------------------------------------------------
// The collections.

// allPId: every distinct PId of the table, each entry's incoming leg before
// its outgoing one, with the call reference of the leg where it first
// occurs.
static YPRD_FUNCTION(z_Q2931ssTypes_00170L_allpid) {
  // Each entry takes two rounds, one per leg. With entry 1 holding P1 in and P2 out, and entry 2
  // holding P3 in and P2 out, the result is P1, P2, P3, and crstr holds incr of 1, outcr of 1 and
  // incr of 2. yPassRounds is not used, because each round has a leg to examine.
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_00170L_allpid)
  yDef_z_Q2931ssTypes_00170Y_pidstring(&yP->pidstr);
  yP->iopid = xSysD.NullPId;
  // crstr is the caller's variable and may hold an earlier list. It is emptied first, so that its
  // positions agree with those of the new PId list.
  XSYMBOL(1, TASK)
  yAss_z_Q2931ssTypes_00170Z_crstring(yP->crstr, yEmptystring_z_Q2931ssTypes_00170Z_crstring(), 0);
  xAssigned("crstr := ", yP->crstr, yCRSSort);
  XSTATEMENT_NEXT(1, 1)
  yP->index1 = 1;
  xAssigned("index1 := ", &yP->index1, &xSrtR_SDL_Integer);
  // Starts with the incoming leg of entry 1; the toggle at the end of each round depends on this
  // initial value.
  XSTATEMENT_NEXT(1, 2)
  yP->takein = SDL_True;
  xAssigned("takein := ", &yP->takein, &xSrtR_SDL_Boolean);
yl_walk:
  XLABEL(2, DECISION)
  XSYMBOL(3, DECISION)
  if (!xDecision(yP->index1 <= yLength(yN->acs))) {
    XSYMBOL(4, RETURN)
    yAss_z_Q2931ssTypes_00170Y_pidstring(yP->Result, yP->pidstr, 0);
    XRETURN;
  }
  // PId and call reference are taken from the same leg. Crossing them would give a call control
  // the reference that belongs to the other side.
  XSYMBOL(5, DECISION)
  if (xDecision(yP->takein)) {
    XSYMBOL(6, TASK)
    {
      const yAC E = yEntry(yN->acs, yP->index1);
      yP->iopid = E.inpid;
      yP->iocr = E.incr;
    }
    xAssigned("iopid := ", &yP->iopid, &xSrtR_SDL_PId);
  } else {
    XSYMBOL(7, TASK)
    {
      const yAC E = yEntry(yN->acs, yP->index1);
      yP->iopid = E.outpid;
      yP->iocr = E.outcr;
    }
    xAssigned("iopid := ", &yP->iopid, &xSrtR_SDL_PId);
  }
  // A PId that is already in the list is skipped together with its call reference. The null PId of
  // a cleared leg is compared like any other, so it can stand in the list, at most once.
  XSYMBOL(8, DECISION)
  if (xDecision(!yHolds(yP->pidstr, yP->iopid, &yP->index2))) {
    // The two appends belong together: position i of crstr is the call reference for position i of
    // the PId list.
    XSYMBOL(9, TASK)
    yAppendPId(&yP->pidstr, yP->iopid);
    xAssigned("pidstr := ", &yP->pidstr, yPIdSSort);
    XSTATEMENT_NEXT(9, 1)
    yAppendCR(yP->crstr, yP->iocr);
    xAssigned("crstr := ", yP->crstr, yCRSSort);
  }
  // Moves to the next leg. The index is raised only after the outgoing leg, so both legs of an
  // entry are examined before the next entry.
  XSYMBOL(10, DECISION)
  if (xDecision(yP->takein)) {
    XSYMBOL(11, TASK)
    yP->takein = SDL_False;
    xAssigned("takein := ", &yP->takein, &xSrtR_SDL_Boolean);
  } else {
    XSYMBOL(12, TASK)
    yP->takein = SDL_True;
    xAssigned("takein := ", &yP->takein, &xSrtR_SDL_Boolean);
    XSTATEMENT_NEXT(12, 1)
    yP->index1 = yP->index1 + 1;
    xAssigned("index1 := ", &yP->index1, &xSrtR_SDL_Integer);
  }
  XJOIN(13, yl_walk)
  YPRD_END
}

// allInPIdOfCRTrunk: the distinct incoming call controls of one outgoing
// call, with the incoming call reference of the first entry of each.
static YPRD_FUNCTION(z_Q2931ssTypes_00170M_allinpidofcrtrunk) {
  // The walk's decision on an entry (symbol 5).
  const auto Asked = [](const yVDef_z_Q2931ssTypes_00170M_allinpidofcrtrunk *P, const yAC &E) {
    // The empty endpoint reference is a mere filler: the keys name none for it, so yMatches does
    // not read it.
    return yMatches({yF::outcr, yF::none, yF::outtrunk}, E, P->cr, yER{}, P->trunk);
  };
  // Parties of a call can share one incoming call control. If three entries match with the PIds
  // P1, P1, P2, the result is P1, P2 and crstr holds incr of the first and of the third entry.
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_00170M_allinpidofcrtrunk)
  yDef_z_Q2931ssTypes_00170Y_pidstring(&yP->mystr);
  // The starting position is set as the variable's initial value and not as a statement of symbol
  // 1, hence no trace for it.
  yP->index1 = 1;
  XSYMBOL(1, TASK)
  yAss_z_Q2931ssTypes_00170Z_crstring(yP->crstr, yEmptystring_z_Q2931ssTypes_00170Z_crstring(), 0);
  xAssigned("crstr := ", yP->crstr, yCRSSort);
yl_walk:
  XLABEL(2, DECISION)
  yPassRounds(yU_, yN, &yP->index1, yP, Asked);
  XSYMBOL(3, DECISION)
  if (!xDecision(yP->index1 <= yLength(yN->acs))) {
    // The result is handed over only at the end of the table; if nothing matched, the caller gets
    // an empty list and an empty crstr.
    XSYMBOL(4, RETURN)
    yAss_z_Q2931ssTypes_00170Y_pidstring(yP->Result, yP->mystr, 0);
    XRETURN;
  }
  XSYMBOL(5, DECISION)
  if (xDecision(Asked(yP, yEntry(yN->acs, yP->index1)))) {
    // The distinctness refers to the PId alone. A second entry with the same call control is
    // dropped even if its incoming call reference differs.
    XSYMBOL(6, DECISION)
    if (xDecision(!yHolds(yP->mystr, yEntry(yN->acs, yP->index1).inpid, &yP->index2))) {
      // Both lists grow in the same step, which keeps them parallel for the caller.
      XSYMBOL(7, TASK)
      yAppendPId(&yP->mystr, yEntry(yN->acs, yP->index1).inpid);
      xAssigned("mystr := ", &yP->mystr, yPIdSSort);
      XSTATEMENT_NEXT(7, 1)
      yAppendCR(yP->crstr, yEntry(yN->acs, yP->index1).incr);
      xAssigned("crstr := ", yP->crstr, yCRSSort);
    }
  }
  XSYMBOL(8, TASK)
  yP->index1 = yP->index1 + 1;
  xAssigned("index1 := ", &yP->index1, &xSrtR_SDL_Integer);
  XJOIN(9, yl_walk)
  YPRD_END
}

// allEROfOutCRTrunk: the endpoint references of every party of one
// outgoing call, duplicates kept.
static YPRD_FUNCTION(z_Q2931ssTypes_00170N_allerofoutcrtrunk) {
  // The walk's decision on an entry (symbol 5).
  const auto Asked = [](const yVDef_z_Q2931ssTypes_00170N_allerofoutcrtrunk *P, const yAC &E) {
    // Matches by the outgoing call reference and trunk only, so each party of the call contributes
    // its entry.
    return yMatches({yF::outcr, yF::none, yF::outtrunk}, E, P->cr, yER{}, P->trunknr);
  };
  // Collects outer, the endpoint reference of the same leg that the keys describe. One element is
  // appended per entry, so the length of the result is the number of parties found, also counting
  // entries in which a leg is null already.
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_00170N_allerofoutcrtrunk)
  yDef_z_Q2931ssTypes_00170X_erstring(&yP->mystr);
  XSYMBOL(1, TASK)
  yP->index = 1;
  xAssigned("index := ", &yP->index, &xSrtR_SDL_Integer);
yl_walk:
  XLABEL(2, DECISION)
  yPassRounds(yU_, yN, &yP->index, yP, Asked);
  XSYMBOL(3, DECISION)
  if (!xDecision(yP->index <= yLength(yN->acs))) {
    XSYMBOL(4, RETURN)
    yAss_z_Q2931ssTypes_00170X_erstring(yP->Result, yP->mystr, 0);
    XRETURN;
  }
  XSYMBOL(5, DECISION)
  if (xDecision(Asked(yP, yEntry(yN->acs, yP->index)))) {
    XSYMBOL(6, TASK)
    yAppendER(&yP->mystr, yEntry(yN->acs, yP->index).outer);
    xAssigned("mystr := ", &yP->mystr, yERSSort);
  }
  XSYMBOL(7, TASK)
  yP->index = yP->index + 1;
  xAssigned("index := ", &yP->index, &xSrtR_SDL_Integer);
  XJOIN(8, yl_walk)
  YPRD_END
}

// allEROfCRTrunk: the outgoing endpoint references of the parties that one
// incoming call carries; outcr and outtrunk keep the last match's.
static YPRD_FUNCTION(z_Q2931ssTypes_00170O_allerofcrtrunk) {
  // The walk's decision on an entry (symbol 5).
  const auto Asked = [](const yVDef_z_Q2931ssTypes_00170O_allerofcrtrunk *P, const yAC &E) {
    // The keys are those of the incoming leg, while the body collects values of the outgoing one:
    // the procedure translates a call from one side to the other.
    return yMatches({yF::incr, yF::none, yF::intrunk}, E, P->cr, yER{}, P->trunknr);
  };
  // Gives the caller what it needs to address the other side: the list of outer references, plus
  // one call reference and one trunk. The single outcr and outtrunk stand for the whole list only
  // if the matching entries agree in them.
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_00170O_allerofcrtrunk)
  yDef_z_Q2931ssTypes_00170X_erstring(&yP->mystr);
  XSYMBOL(1, TASK)
  yP->index = 1;
  xAssigned("index := ", &yP->index, &xSrtR_SDL_Integer);
yl_walk:
  XLABEL(2, DECISION)
  yPassRounds(yU_, yN, &yP->index, yP, Asked);
  XSYMBOL(3, DECISION)
  if (!xDecision(yP->index <= yLength(yN->acs))) {
    XSYMBOL(4, RETURN)
    yAss_z_Q2931ssTypes_00170X_erstring(yP->Result, yP->mystr, 0);
    XRETURN;
  }
  XSYMBOL(5, DECISION)
  if (xDecision(Asked(yP, yEntry(yN->acs, yP->index)))) {
    XSYMBOL(6, TASK)
    yAppendER(&yP->mystr, yEntry(yN->acs, yP->index).outer);
    xAssigned("mystr := ", &yP->mystr, yERSSort);
    // Overwritten at each match, so with matches at positions 2 and 5 the values of entry 5
    // remain. If the list comes back empty, neither variable has been written.
    XSTATEMENT_NEXT(6, 1)
    *yP->outcr = yEntry(yN->acs, yP->index).outcr;
    xAssigned("outcr := ", yP->outcr, yCRSort);
    XSTATEMENT_NEXT(6, 2)
    *yP->outtrunk = yEntry(yN->acs, yP->index).outtrunk;
    xAssigned("outtrunk := ", yP->outtrunk, yTrunkSort);
  }
  XSYMBOL(7, TASK)
  yP->index = yP->index + 1;
  xAssigned("index := ", &yP->index, &xSrtR_SDL_Integer);
  XJOIN(8, yl_walk)
  YPRD_END
}

// allInCRERPIdOfCRTrunk: every party entry of one outgoing call, as three
// parallel lists (incoming call control, call reference, endpoint
// reference), duplicates kept.
static YPRD_FUNCTION(z_Q2931ssTypes_00170P_allincrerpidofcrtrunk) {
  // The walk's decision on an entry (symbol 5).
  const auto Asked = [](const yVDef_z_Q2931ssTypes_00170P_allincrerpidofcrtrunk *P, const yAC &E) {
    // The search is by the outgoing leg and the collected values are those of the incoming one,
    // the reverse direction of allEROfCRTrunk.
    return yMatches({yF::outcr, yF::none, yF::outtrunk}, E, P->cr, yER{}, P->trunk);
  };
  // In contrast to allInPIdOfCRTrunk repeated call controls are kept, since a message for each
  // party needs its own endpoint reference. Parties P1/er 1 and P1/er 2 give the PId P1 twice,
  // next to the references 1 and 2.
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_00170P_allincrerpidofcrtrunk)
  yDef_z_Q2931ssTypes_00170Y_pidstring(&yP->pidstr);
  XSYMBOL(1, TASK)
  yAss_z_Q2931ssTypes_00170Z_crstring(yP->crstr, yEmptystring_z_Q2931ssTypes_00170Z_crstring(), 0);
  xAssigned("crstr := ", yP->crstr, yCRSSort);
  // Both lists of the caller have to be emptied before the walk; leftovers in one of them would
  // shift it against the other two.
  XSTATEMENT_NEXT(1, 1)
  yAss_z_Q2931ssTypes_00170X_erstring(yP->erstr, yEmptystring_z_Q2931ssTypes_00170X_erstring(), 0);
  xAssigned("erstr := ", yP->erstr, yERSSort);
  XSTATEMENT_NEXT(1, 2)
  yAss_z_Q2931ssTypes_00170Y_pidstring(&yP->pidstr, yEmptystring_z_Q2931ssTypes_00170Y_pidstring(),
                                       0);
  xAssigned("pidstr := ", &yP->pidstr, yPIdSSort);
  XSTATEMENT_NEXT(1, 3)
  yP->index1 = 1;
  xAssigned("index1 := ", &yP->index1, &xSrtR_SDL_Integer);
yl_walk:
  XLABEL(2, DECISION)
  yPassRounds(yU_, yN, &yP->index1, yP, Asked);
  XSYMBOL(3, DECISION)
  if (!xDecision(yP->index1 <= yLength(yN->acs))) {
    XSYMBOL(4, RETURN)
    yAss_z_Q2931ssTypes_00170Y_pidstring(yP->Result, yP->pidstr, 0);
    XRETURN;
  }
  XSYMBOL(5, DECISION)
  if (xDecision(Asked(yP, yEntry(yN->acs, yP->index1)))) {
    // Three appends per match, all from entry index1. Position i of the three lists describes the
    // same party, and a change here must keep that.
    XSYMBOL(6, TASK)
    yAppendPId(&yP->pidstr, yEntry(yN->acs, yP->index1).inpid);
    xAssigned("pidstr := ", &yP->pidstr, yPIdSSort);
    XSTATEMENT_NEXT(6, 1)
    yAppendCR(yP->crstr, yEntry(yN->acs, yP->index1).incr);
    xAssigned("crstr := ", yP->crstr, yCRSSort);
    XSTATEMENT_NEXT(6, 2)
    yAppendER(yP->erstr, yEntry(yN->acs, yP->index1).iner);
    xAssigned("erstr := ", yP->erstr, yERSSort);
  }
  XSYMBOL(7, TASK)
  yP->index1 = yP->index1 + 1;
  xAssigned("index1 := ", &yP->index1, &xSrtR_SDL_Integer);
  XJOIN(8, yl_walk)
  YPRD_END
}

// allPIdOfNotTrunk: for every call with a leg on trunk, the distinct call
// controls of the far leg (with its call reference) and, in kstr, those of
// the leg on trunk, whose PIds the table forgets.
static YPRD_FUNCTION(z_Q2931ssTypes_00170Q_allpidofnottrunk) {
  using yFrame = yVDef_z_Q2931ssTypes_00170Q_allpidofnottrunk;
  // The walk's decisions on an entry: its incoming leg on the trunk (symbol
  // 5), else its outgoing one (8).
  const auto InOnTrunk = [](const yFrame *P, const yAC &E) { return E.intrunk == P->trunk; };
  // Applies when the incoming leg lies elsewhere; the body asks the two questions in this order.
  const auto OutOnTrunk = [](const yFrame *P, const yAC &E) { return E.outtrunk == P->trunk; };
  // With the trunk carrying the incoming legs of two entries, P1/P2 and P1/P3 (in/out), the result
  // is P2, P3 with their outgoing call references, and kstr is P1. The call table changes as well:
  // inpid becomes null in both entries, but no entry is removed.
  YPRD_BEGIN(yFrame)
  yDef_z_Q2931ssTypes_00170Y_pidstring(&yP->pidstr);
  // PId variables begin as the null PId, so that they hold a defined value before the first match.
  yP->iopid = xSysD.NullPId;
  yP->tpid = xSysD.NullPId;
  XSYMBOL(1, TASK)
  yAss_z_Q2931ssTypes_00170Z_crstring(yP->crstr, yEmptystring_z_Q2931ssTypes_00170Z_crstring(), 0);
  xAssigned("crstr := ", yP->crstr, yCRSSort);
  XSTATEMENT_NEXT(1, 1)
  yAss_z_Q2931ssTypes_00170Y_pidstring(yP->kstr, yEmptystring_z_Q2931ssTypes_00170Y_pidstring(), 0);
  xAssigned("kstr := ", yP->kstr, yPIdSSort);
  XSTATEMENT_NEXT(1, 2)
  yP->index1 = 1;
  xAssigned("index1 := ", &yP->index1, &xSrtR_SDL_Integer);
yl_walk:
  XLABEL(2, DECISION)
  yPassRounds(yU_, yN, &yP->index1, yP, InOnTrunk, OutOnTrunk);
  XSYMBOL(3, DECISION)
  if (!xDecision(yP->index1 <= yLength(yN->acs))) {
    XSYMBOL(4, RETURN)
    yAss_z_Q2931ssTypes_00170Y_pidstring(yP->Result, yP->pidstr, 0);
    XRETURN;
  }
  // The incoming leg is on the trunk, so the outgoing one is the far leg, and its PId and call
  // reference are the ones to collect.
  XSYMBOL(5, DECISION)
  if (xDecision(InOnTrunk(yP, yEntry(yN->acs, yP->index1)))) {
    XSYMBOL(6, TASK)
    {
      // The entry is copied and both PIds are taken out before yClearLeg sets inpid to null. In
      // the opposite order tpid would be null and the call control on the trunk would be lost.
      const yAC E = yEntry(yN->acs, yP->index1);
      yP->iopid = E.outpid;
      yP->tpid = E.inpid;
      yP->iocr = E.outcr;
    }
    xAssigned("iopid := ", &yP->iopid, &xSrtR_SDL_PId);
    XSTATEMENT_NEXT(6, 1)
    yClearLeg(yN, yP->index1, yF::inpid);
    XJOIN(7, yl_collect)
  }
  XSYMBOL(8, DECISION)
  if (xDecision(OutOnTrunk(yP, yEntry(yN->acs, yP->index1)))) {
    // The mirror image: the far leg is the incoming one, with incr as its call reference, and
    // outpid is saved in tpid before it is cleared.
    XSYMBOL(9, TASK)
    {
      const yAC E = yEntry(yN->acs, yP->index1);
      yP->iopid = E.inpid;
      yP->tpid = E.outpid;
      yP->iocr = E.incr;
    }
    xAssigned("iopid := ", &yP->iopid, &xSrtR_SDL_PId);
    XSTATEMENT_NEXT(9, 1)
    yClearLeg(yN, yP->index1, yF::outpid);
    XJOIN(10, yl_collect)
  }
  // An entry without a leg on the trunk contributes nothing and is not changed.
  XJOIN(11, yl_next)
yl_collect:
  // Common to both branches, which have set iopid, tpid and iocr. The two lists are tested
  // separately, so they may differ in length, and a position in kstr says nothing about the same
  // position in the result.
  XLABEL(12, DECISION)
  XSYMBOL(13, DECISION)
  if (xDecision(!yHolds(*yP->kstr, yP->tpid, &yP->index3))) {
    XSYMBOL(14, TASK)
    yAppendPId(yP->kstr, yP->tpid);
    xAssigned("kstr := ", yP->kstr, yPIdSSort);
  }
  // crstr grows together with the result and not with kstr, so its references belong to the far
  // legs. Of several calls with the same far call control only the first one's reference is
  // recorded.
  XSYMBOL(15, DECISION)
  if (xDecision(!yHolds(yP->pidstr, yP->iopid, &yP->index2))) {
    XSYMBOL(16, TASK)
    yAppendPId(&yP->pidstr, yP->iopid);
    xAssigned("pidstr := ", &yP->pidstr, yPIdSSort);
    XSTATEMENT_NEXT(16, 1)
    yAppendCR(yP->crstr, yP->iocr);
    xAssigned("crstr := ", yP->crstr, yCRSSort);
  }
yl_next:
  // Entries are cleared but not removed, so the index can be raised after every round, unlike in
  // the deletions.
  XLABEL(17, TASK)
  XSYMBOL(18, TASK)
  yP->index1 = yP->index1 + 1;
  xAssigned("index1 := ", &yP->index1, &xSrtR_SDL_Integer);
  XJOIN(19, yl_walk)
  YPRD_END
}

// changePTMPAllowedOfTrunk: no point-to-multipoint for the calls whose
// incoming leg is on trunknr.
static YPRD_FUNCTION(z_Q2931ssTypes_00170R_changeptmpallowedoftrunk) {
  using yFrame = yVDef_z_Q2931ssTypes_00170R_changeptmpallowedoftrunk;
  // The walk's decision on an entry (symbol 5): its incoming leg on trunknr.
  const auto OnTrunk = [](const yFrame *P, const yAC &E) { return E.intrunk == P->trunknr; };
  // Affects entries that exist at the time of the call. An entry added afterwards gets its flag
  // from the reference point in ttr again, so ttr must be up to date as well if new calls are to
  // follow the change.
  YPRD_BEGIN(yFrame)
  XSYMBOL(1, TASK)
  yP->index = 1;
  xAssigned("index := ", &yP->index, &xSrtR_SDL_Integer);
yl_walk:
  XLABEL(2, DECISION)
  yPassRounds(yU_, yN, &yP->index, yP, OnTrunk);
  XSYMBOL(3, DECISION)
  if (!xDecision(yP->index <= yLength(yN->acs))) {
    XSYMBOL(4, RETURN)
    XRETURN;
  }
  XSYMBOL(5, DECISION)
  if (xDecision(OnTrunk(yP, yEntry(yN->acs, yP->index)))) {
    // Written through yEntryAt because yEntry would change a mere copy. The flag is only ever set
    // to false here, so repeating the call has no further effect.
    XSYMBOL(6, TASK)
    yEntryAt(&yN->acs, yP->index)->ptmpAllowed = SDL_False;
    xAssigned("acs... := ", &yN->acs, yACSSort);
  }
  XSYMBOL(7, TASK)
  yP->index = yP->index + 1;
  xAssigned("index := ", &yP->index, &xSrtR_SDL_Integer);
  XJOIN(8, yl_walk)
  YPRD_END
}

// ---------------------------------------------------------------------------
// Descriptors: each procedure, its formal parameters, its result, its
// state, its variables, in the order of the package tree.

#define yNETAP yPrsR_z_Q2931ssTypes_0017_netap_pt
// For the procedures without a state of their own: they run to their return within the calling
// transition, and the state list is empty. The stem serves both as the descriptor's name and as
// the name of the body.
#define YPRD(Stem, Name, Frame) YPROCEDURE(Stem, Name, yNETAP, Frame, Stem, {})
// The detour through a second macro is needed because the stem is often given as S, S0 or S4. An
// operand of ## is not expanded, so pasting directly would yield yPrdR_S; the extra step replaces
// S by the procedure's name first.
#define yPAR(Stem, ...) yPAR_(Stem, __VA_ARGS__)
#define yIO(Stem, ...) yIO_(Stem, __VA_ARGS__)
#define yRES(Stem, ...) yRES_(Stem, __VA_ARGS__)
#define yVAR(Stem, ...) yVAR_(Stem, __VA_ARGS__)
// An ordinary parameter is a value held in the frame itself, so Field must be a member of the
// parameter's sort and not a pointer.
#define yPAR_(Stem, Name, Frame, Field, Sort) YPARAMETER(yPrdR_##Stem, Name, Frame, Field, Sort)
// For in/out parameters the frame member is a pointer to the caller's variable. Declaring such a
// member with yPAR, or a value with yIO, would make the description disagree with the frame.
#define yIO_(Stem, Name, Frame, Field, Sort) YINOUT(yPrdR_##Stem, Name, Frame, Field, Sort)
// The result is described like an in/out parameter because every frame holds it as a pointer. The
// member must be called Result in each frame that is used with this macro.
#define yRES_(Stem, Frame, Sort) YINOUT(yPrdR_##Stem, "ProcedureResult!", Frame, Result, Sort)
#define yVAR_(Stem, Name, Frame, Field, Sort) YVARIABLE(yPrdR_##Stem, Name, Frame, Field, Sort)

// createICC is the one procedure here that waits, so its descriptor lists a state. All the others
// are declared with YPRD.
YPROCEDURE_STATES(z_Q2931ssTypes_001700_createicc, "createICC", yNETAP,
                  yVDef_z_Q2931ssTypes_001700_createicc, z_Q2931ssTypes_001700_createicc,
                  YSTATES(yStaR_z_Q2931ssTypes_001700_createicc_AwaitICCCnf), {})
YPRD(z_Q2931ssTypes_001701_checkmsg, "checkMsg", yVDef_z_Q2931ssTypes_001701_checkmsg)
YPRD(z_Q2931ssTypes_001702_getnewcr, "getNewCR", yVDef_z_Q2931ssTypes_001702_getnewcr)
YPRD(z_Q2931ssTypes_001703_getnewer, "getNewER", yVDef_z_Q2931ssTypes_001703_getnewer)
YPRD(z_Q2931ssTypes_001704_addacsentrywithincr, "addACSEntryWithInCR",
     yVDef_z_Q2931ssTypes_001704_addacsentrywithincr)
YPRD(z_Q2931ssTypes_001705_firstmsgofcrtrunk, "firstMsgOfCRTrunk", yQueryFrame)
YPRD(z_Q2931ssTypes_001706_firstoutpidofoutcrertrunk, "firstOutPIdOfOutCRERTrunk", yQueryFrame)
YPRD(z_Q2931ssTypes_001707_firstoutpidofcrtrunk, "firstOutPIdOfCRTrunk", yQueryFrame)
YPRD(z_Q2931ssTypes_001708_firstinpidofcrtrunk, "firstInPIdOfCRTrunk", yQueryFrame)
YPRD(z_Q2931ssTypes_001709_firstincrerofoutcrertrunk, "firstInCREROfOutCRERTrunk", yQueryFrame)
YPRD(z_Q2931ssTypes_00170A_firstinpidofcrertrunk, "firstInPIdOfCRERTrunk", yQueryFrame)
YPRD(z_Q2931ssTypes_00170B_firstoutcrerofincrertrunk, "firstOutCREROfInCRERTrunk", yQueryFrame)
YPRD(z_Q2931ssTypes_00170C_firstinpidofincrertrunk, "firstInPIdOfInCRERTrunk", yQueryFrame)
YPRD(z_Q2931ssTypes_00170D_firstoutpidofcrertrunk, "firstOutPIdOfCRERTrunk", yQueryFrame)
YPRD(z_Q2931ssTypes_00170E_firstoutpidofincrtrunk, "firstOutPIdOfInCRTrunk", yQueryFrame)
YPRD(z_Q2931ssTypes_00170F_firstinpidofoutcrintrunk, "firstInPIdOfOutCRInTrunk", yQueryFrame)
YPRD(z_Q2931ssTypes_00170G_deleteoutpidofcrtrunk, "deleteOutPIdOfCRTrunk", yDeleteFrame)
YPRD(z_Q2931ssTypes_00170H_deleteinpidofcrtrunk, "deleteInPIdOfCRTrunk", yDeleteFrame)
YPRD(z_Q2931ssTypes_00170I_deleteinpidofcrertrunk, "deleteInPIdOfCRERTrunk", yDeleteFrame)
YPRD(z_Q2931ssTypes_00170J_deleteoutpidofcrertrunk, "deleteOutPIdOfCRERTrunk", yDeleteFrame)
YPRD(z_Q2931ssTypes_00170K_deletepidoftrunk, "deletePIdOfTrunk", yDeleteFrame)
YPRD(z_Q2931ssTypes_00170L_allpid, "allPId", yVDef_z_Q2931ssTypes_00170L_allpid)
YPRD(z_Q2931ssTypes_00170M_allinpidofcrtrunk, "allInPIdOfCRTrunk",
     yVDef_z_Q2931ssTypes_00170M_allinpidofcrtrunk)
YPRD(z_Q2931ssTypes_00170N_allerofoutcrtrunk, "allEROfOutCRTrunk",
     yVDef_z_Q2931ssTypes_00170N_allerofoutcrtrunk)
YPRD(z_Q2931ssTypes_00170O_allerofcrtrunk, "allEROfCRTrunk",
     yVDef_z_Q2931ssTypes_00170O_allerofcrtrunk)
YPRD(z_Q2931ssTypes_00170P_allincrerpidofcrtrunk, "allInCRERPIdOfCRTrunk",
     yVDef_z_Q2931ssTypes_00170P_allincrerpidofcrtrunk)
YPRD(z_Q2931ssTypes_00170Q_allpidofnottrunk, "allPIdOfNotTrunk",
     yVDef_z_Q2931ssTypes_00170Q_allpidofnottrunk)
YPRD(z_Q2931ssTypes_00170R_changeptmpallowedoftrunk, "changePTMPAllowedOfTrunk",
     yVDef_z_Q2931ssTypes_00170R_changeptmpallowedoftrunk)

namespace {

using yICC = yVDef_z_Q2931ssTypes_001700_createicc;
using yACE = yVDef_z_Q2931ssTypes_001704_addacsentrywithincr;
using yAllPId = yVDef_z_Q2931ssTypes_00170L_allpid;
using yAllIn = yVDef_z_Q2931ssTypes_00170M_allinpidofcrtrunk;
using yAllEROut = yVDef_z_Q2931ssTypes_00170N_allerofoutcrtrunk;
using yAllER = yVDef_z_Q2931ssTypes_00170O_allerofcrtrunk;
using yAllInCRER = yVDef_z_Q2931ssTypes_00170P_allincrerpidofcrtrunk;
using yAllNot = yVDef_z_Q2931ssTypes_00170Q_allpidofnottrunk;
using yPTMP = yVDef_z_Q2931ssTypes_00170R_changeptmpallowedoftrunk;

#define S0 z_Q2931ssTypes_001700_createicc
// Parameters and result stand apart from the local variable, because the state's node goes between
// the two groups in the subtree.
std::array yF_createICC = {yPAR(S0, "cr", yICC, cr, ySrtR_z_AppQ2931ss_01_callreference),
                           yPAR(S0, "trunk", yICC, trunk, ySrtR_z_AdmQ2931ss_3_trunknumber),
                           yRES(S0, yICC, xSrtR_SDL_PId)};
// The variable pid, placed after the state by yProcedureNodes.
std::array yV_createICC = {yVAR(S0, "pid", yICC, pid, xSrtR_SDL_PId)};
#undef S0
// Only the result is described: the procedure has no formal parameter, and the member Type is an
// aid of the body and no variable of the procedure.
std::array yF_checkMsg = {yRES(z_Q2931ssTypes_001701_checkmsg, yVDef_z_Q2931ssTypes_001701_checkmsg,
                               ySrtR_z_IntQ2931ss_9_checkresulttype)};
// Result and variable can share one array here, since there is no state whose node would have to
// come between them.
std::array yF_getNewCR = {
    yRES(z_Q2931ssTypes_001702_getnewcr, yVDef_z_Q2931ssTypes_001702_getnewcr,
         ySrtR_z_AppQ2931ss_01_callreference),
    yVAR(z_Q2931ssTypes_001702_getnewcr, "cr", yVDef_z_Q2931ssTypes_001702_getnewcr, cr,
         ySrtR_z_AppQ2931ss_01_callreference)};
std::array yF_getNewER = {
    yRES(z_Q2931ssTypes_001703_getnewer, yVDef_z_Q2931ssTypes_001703_getnewer,
         ySrtR_z_AppQ2931ss_1F_endpointreference),
    yVAR(z_Q2931ssTypes_001703_getnewer, "er", yVDef_z_Q2931ssTypes_001703_getnewer, er,
         ySrtR_z_AppQ2931ss_1F_endpointreference)};
#define S4 z_Q2931ssTypes_001704_addacsentrywithincr
// Listed in the order of the formal parameters, followed by the local entry. iner is the single
// in/out parameter, matching the pointer in the frame.
std::array yF_addACS = {yPAR(S4, "msg", yACE, msg, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
                        yPAR(S4, "outpid", yACE, outpid, xSrtR_SDL_PId),
                        yPAR(S4, "inpid", yACE, inpid, xSrtR_SDL_PId),
                        yPAR(S4, "intrunk", yACE, intrunk, ySrtR_z_AdmQ2931ss_3_trunknumber),
                        yPAR(S4, "outtrunk", yACE, outtrunk, ySrtR_z_AdmQ2931ss_3_trunknumber),
                        yPAR(S4, "incr", yACE, incr, ySrtR_z_AppQ2931ss_01_callreference),
                        yIO(S4, "iner", yACE, iner, ySrtR_z_AppQ2931ss_1F_endpointreference),
                        yVAR(S4, "ac", yACE, ac, ySrtR_z_Q2931ssTypes_00170V_activecall)};
#undef S4

// A query's parameters: cr, er when it has one, the trunk under its name,
// the in/out parameters in order, the result, the index.
#define yQCR(S) yPAR(S, "cr", yQueryFrame, cr, ySrtR_z_AppQ2931ss_01_callreference)
// For the queries whose row names an endpoint reference as a key. Where the row has none, the
// parameter is left out, although the frame has the member.
#define yQER(S) yPAR(S, "er", yQueryFrame, er, ySrtR_z_AppQ2931ss_1F_endpointreference)
// The name is an argument because the procedures call this parameter trunk or intrunk, while the
// common frame has a single member for it.
#define yQTR(S, N) yPAR(S, N, yQueryFrame, trunk, ySrtR_z_AdmQ2931ss_3_trunknumber)
// K is pasted to Out, so 1 means Out1. It is one higher than the slot in the query's row: the
// element {1, iner} of a row corresponds to yQERO(S, "iner", 2).
#define yQCRO(S, N, K) yIO(S, N, yQueryFrame, Out##K, ySrtR_z_AppQ2931ss_01_callreference)
#define yQERO(S, N, K) yIO(S, N, yQueryFrame, Out##K, ySrtR_z_AppQ2931ss_1F_endpointreference)
// The three output macros differ only in the sort. It has to be the sort of the field that the row
// puts into that slot, because the frame's untyped pointer does not reveal a mistake.
#define yQTRO(S, N, K) yIO(S, N, yQueryFrame, Out##K, ySrtR_z_AdmQ2931ss_3_trunknumber)
#define yQRES(S, Sort) yRES(S, yQueryFrame, Sort)
// The walk's position, described last for each query as its one local variable.
#define yQIDX(S) yVAR(S, "index", yQueryFrame, index, xSrtR_SDL_Integer)

// S is defined anew for each procedure and removed after its array, so the short lines below refer
// to the right descriptor. Forgetting the #undef would clash with the next definition.
#define S z_Q2931ssTypes_001705_firstmsgofcrtrunk
std::array yF_q5 = {yQCR(S), yQTR(S, "trunk"), yQCRO(S, "incr", 1),
                    yQRES(S, ySrtR_z_AppQ2931ss_1V_q2931ssmessage), yQIDX(S)};
#undef S
#define S z_Q2931ssTypes_001706_firstoutpidofoutcrertrunk
std::array yF_q6 = {yQCR(S), yQER(S), yQTR(S, "trunk"), yQRES(S, xSrtR_SDL_PId), yQIDX(S)};
#undef S
#define S z_Q2931ssTypes_001707_firstoutpidofcrtrunk
std::array yF_q7 = {yQCR(S), yQTR(S, "trunk"), yQCRO(S, "incr", 1), yQRES(S, xSrtR_SDL_PId),
                    yQIDX(S)};
#undef S
#define S z_Q2931ssTypes_001708_firstinpidofcrtrunk
// Declares the trunk as intrunk, in line with row 3, which compares it with the incoming leg.
std::array yF_q8 = {yQCR(S), yQTR(S, "intrunk"), yQCRO(S, "incr", 1), yQRES(S, xSrtR_SDL_PId),
                    yQIDX(S)};
#undef S
#define S z_Q2931ssTypes_001709_firstincrerofoutcrertrunk
// The outputs are listed here by parameter order, Out1 to Out3, whereas row 4 writes iner before
// incr. The slot numbers connect the two, so either order may stand.
std::array yF_q9 = {yQCR(S),
                    yQER(S),
                    yQTR(S, "trunk"),
                    yQCRO(S, "incr", 1),
                    yQERO(S, "iner", 2),
                    yQTRO(S, "outtrunk", 3),
                    yQRES(S, xSrtR_SDL_Boolean),
                    yQIDX(S)};
#undef S
#define S z_Q2931ssTypes_00170A_firstinpidofcrertrunk
// Two outputs and a PId, as in row 5; with OutCount 2 the pointer Out3 is not used.
std::array yF_qA = {yQCR(S),
                    yQER(S),
                    yQTR(S, "trunk"),
                    yQCRO(S, "incr", 1),
                    yQERO(S, "iner", 2),
                    yQRES(S, xSrtR_SDL_PId),
                    yQIDX(S)};
#undef S
#define S z_Q2931ssTypes_00170B_firstoutcrerofincrertrunk
// The opposite direction of firstInCREROfOutCRERTrunk: the names outcr, outer and outtrunk here
// agree with the fields that row 6 copies.
std::array yF_qB = {yQCR(S),
                    yQER(S),
                    yQTR(S, "trunk"),
                    yQCRO(S, "outcr", 1),
                    yQERO(S, "outer", 2),
                    yQTRO(S, "outtrunk", 3),
                    yQRES(S, xSrtR_SDL_Boolean),
                    yQIDX(S)};
#undef S
#define S z_Q2931ssTypes_00170C_firstinpidofincrertrunk
std::array yF_qC = {yQCR(S), yQER(S), yQTR(S, "trunk"), yQRES(S, xSrtR_SDL_PId), yQIDX(S)};
#undef S
#define S z_Q2931ssTypes_00170D_firstoutpidofcrertrunk
std::array yF_qD = {yQCR(S),
                    yQER(S),
                    yQTR(S, "trunk"),
                    yQCRO(S, "outcr", 1),
                    yQERO(S, "outer", 2),
                    yQRES(S, xSrtR_SDL_PId),
                    yQIDX(S)};
#undef S
#define S z_Q2931ssTypes_00170E_firstoutpidofincrtrunk
std::array yF_qE = {yQCR(S), yQTR(S, "trunk"), yQCRO(S, "outcr", 1), yQRES(S, xSrtR_SDL_PId),
                    yQIDX(S)};
#undef S
#define S z_Q2931ssTypes_00170F_firstinpidofoutcrintrunk
// The trunk is called intrunk although cr is the outgoing call reference: row 10 combines a key of
// one leg with the trunk of the other.
std::array yF_qF = {yQCR(S), yQTR(S, "intrunk"), yQCRO(S, "incr", 1), yQRES(S, xSrtR_SDL_PId),
                    yQIDX(S)};
#undef S

// A deletion's parameters and variables.
#define yDCR(S) yPAR(S, "cr", yDeleteFrame, cr, ySrtR_z_AppQ2931ss_01_callreference)
#define yDER(S) yPAR(S, "er", yDeleteFrame, er, ySrtR_z_AppQ2931ss_1F_endpointreference)
#define yDTR(S, N) yPAR(S, N, yDeleteFrame, trunk, ySrtR_z_AdmQ2931ss_3_trunknumber)
// Expands to three array elements separated by commas, so it can close an initializer list. Every
// deletion has these variables, whether or not its walk comes to use tmp1 and tmp2.
#define yDVARS(S)                                                                     \
  yVAR(S, "index", yDeleteFrame, index, xSrtR_SDL_Integer)                            \
  , yVAR(S, "tmp1", yDeleteFrame, tmp1, ySrtR_z_Q2931ssTypes_00170W_activecallstring) \
  , yVAR(S, "tmp2", yDeleteFrame, tmp2, ySrtR_z_Q2931ssTypes_00170W_activecallstring)
#define S z_Q2931ssTypes_00170G_deleteoutpidofcrtrunk
// The deletions without an endpoint reference name their trunk trunknr, the two with one name it
// trunk; both are the frame's member trunk.
std::array yF_dG = {yDCR(S), yDTR(S, "trunknr"), yDVARS(S)};
#undef S
#define S z_Q2931ssTypes_00170H_deleteinpidofcrtrunk
std::array yF_dH = {yDCR(S), yDTR(S, "trunknr"), yDVARS(S)};
#undef S
#define S z_Q2931ssTypes_00170I_deleteinpidofcrertrunk
std::array yF_dI = {yDCR(S), yDER(S), yDTR(S, "trunk"), yDVARS(S)};
#undef S
#define S z_Q2931ssTypes_00170J_deleteoutpidofcrertrunk
std::array yF_dJ = {yDCR(S), yDER(S), yDTR(S, "trunk"), yDVARS(S)};
#undef S
#define S z_Q2931ssTypes_00170K_deletepidoftrunk
// No cr or er is described: the shared frame has the members, but this procedure neither takes nor
// reads them.
std::array yF_dK = {yDTR(S, "trunknr"), yDVARS(S)};
#undef S

#define S z_Q2931ssTypes_00170L_allpid
// takein and the two indices are described like real variables, so a watcher of the procedure can
// follow which leg of which entry is being examined.
std::array yF_cL = {yIO(S, "crstr", yAllPId, crstr, ySrtR_z_Q2931ssTypes_00170Z_crstring),
                    yRES(S, yAllPId, ySrtR_z_Q2931ssTypes_00170Y_pidstring),
                    yVAR(S, "pidstr", yAllPId, pidstr, ySrtR_z_Q2931ssTypes_00170Y_pidstring),
                    yVAR(S, "index1", yAllPId, index1, xSrtR_SDL_Integer),
                    yVAR(S, "index2", yAllPId, index2, xSrtR_SDL_Integer),
                    yVAR(S, "iopid", yAllPId, iopid, xSrtR_SDL_PId),
                    yVAR(S, "iocr", yAllPId, iocr, ySrtR_z_AppQ2931ss_01_callreference),
                    yVAR(S, "takein", yAllPId, takein, xSrtR_SDL_Boolean)};
#undef S
#define S z_Q2931ssTypes_00170M_allinpidofcrtrunk
std::array yF_cM = {yPAR(S, "cr", yAllIn, cr, ySrtR_z_AppQ2931ss_01_callreference),
                    yPAR(S, "trunk", yAllIn, trunk, ySrtR_z_AdmQ2931ss_3_trunknumber),
                    yIO(S, "crstr", yAllIn, crstr, ySrtR_z_Q2931ssTypes_00170Z_crstring),
                    yRES(S, yAllIn, ySrtR_z_Q2931ssTypes_00170Y_pidstring),
                    yVAR(S, "mystr", yAllIn, mystr, ySrtR_z_Q2931ssTypes_00170Y_pidstring),
                    yVAR(S, "index1", yAllIn, index1, xSrtR_SDL_Integer),
                    yVAR(S, "index2", yAllIn, index2, xSrtR_SDL_Integer)};
#undef S
#define S z_Q2931ssTypes_00170N_allerofoutcrtrunk
std::array yF_cN = {yPAR(S, "cr", yAllEROut, cr, ySrtR_z_AppQ2931ss_01_callreference),
                    yPAR(S, "trunknr", yAllEROut, trunknr, ySrtR_z_AdmQ2931ss_3_trunknumber),
                    yRES(S, yAllEROut, ySrtR_z_Q2931ssTypes_00170X_erstring),
                    yVAR(S, "mystr", yAllEROut, mystr, ySrtR_z_Q2931ssTypes_00170X_erstring),
                    yVAR(S, "index", yAllEROut, index, xSrtR_SDL_Integer)};
#undef S
#define S z_Q2931ssTypes_00170O_allerofcrtrunk
// outcr and outtrunk are in/out parameters and match the pointers in the frame; the list itself
// comes back as the result.
std::array yF_cO = {yPAR(S, "cr", yAllER, cr, ySrtR_z_AppQ2931ss_01_callreference),
                    yPAR(S, "trunknr", yAllER, trunknr, ySrtR_z_AdmQ2931ss_3_trunknumber),
                    yIO(S, "outcr", yAllER, outcr, ySrtR_z_AppQ2931ss_01_callreference),
                    yIO(S, "outtrunk", yAllER, outtrunk, ySrtR_z_AdmQ2931ss_3_trunknumber),
                    yRES(S, yAllER, ySrtR_z_Q2931ssTypes_00170X_erstring),
                    yVAR(S, "mystr", yAllER, mystr, ySrtR_z_Q2931ssTypes_00170X_erstring),
                    yVAR(S, "index", yAllER, index, xSrtR_SDL_Integer)};
#undef S
#define S z_Q2931ssTypes_00170P_allincrerpidofcrtrunk
std::array yF_cP = {yPAR(S, "cr", yAllInCRER, cr, ySrtR_z_AppQ2931ss_01_callreference),
                    yPAR(S, "trunk", yAllInCRER, trunk, ySrtR_z_AdmQ2931ss_3_trunknumber),
                    yIO(S, "crstr", yAllInCRER, crstr, ySrtR_z_Q2931ssTypes_00170Z_crstring),
                    yIO(S, "erstr", yAllInCRER, erstr, ySrtR_z_Q2931ssTypes_00170X_erstring),
                    yRES(S, yAllInCRER, ySrtR_z_Q2931ssTypes_00170Y_pidstring),
                    yVAR(S, "pidstr", yAllInCRER, pidstr, ySrtR_z_Q2931ssTypes_00170Y_pidstring),
                    yVAR(S, "index1", yAllInCRER, index1, xSrtR_SDL_Integer)};
#undef S
#define S z_Q2931ssTypes_00170Q_allpidofnottrunk
// Two lists go back through in/out parameters and the third as the result; the order trunk, crstr,
// kstr is also that of the arguments of yCall_allPIdOfNotTrunk.
std::array yF_cQ = {yPAR(S, "trunk", yAllNot, trunk, ySrtR_z_AdmQ2931ss_3_trunknumber),
                    yIO(S, "crstr", yAllNot, crstr, ySrtR_z_Q2931ssTypes_00170Z_crstring),
                    yIO(S, "kstr", yAllNot, kstr, ySrtR_z_Q2931ssTypes_00170Y_pidstring),
                    yRES(S, yAllNot, ySrtR_z_Q2931ssTypes_00170Y_pidstring),
                    yVAR(S, "pidstr", yAllNot, pidstr, ySrtR_z_Q2931ssTypes_00170Y_pidstring),
                    yVAR(S, "index1", yAllNot, index1, xSrtR_SDL_Integer),
                    yVAR(S, "index2", yAllNot, index2, xSrtR_SDL_Integer),
                    yVAR(S, "index3", yAllNot, index3, xSrtR_SDL_Integer),
                    yVAR(S, "iopid", yAllNot, iopid, xSrtR_SDL_PId),
                    yVAR(S, "tpid", yAllNot, tpid, xSrtR_SDL_PId),
                    yVAR(S, "iocr", yAllNot, iocr, ySrtR_z_AppQ2931ss_01_callreference)};
#undef S
#define S z_Q2931ssTypes_00170R_changeptmpallowedoftrunk
std::array yF_cR = {yPAR(S, "trunknr", yPTMP, trunknr, ySrtR_z_AdmQ2931ss_3_trunknumber),
                    yVAR(S, "index", yPTMP, index, xSrtR_SDL_Integer)};
#undef S

} // namespace

// The subtree, made when the program starts: each procedure's node, then
// its parameters, result, state and variables.
namespace {
// Stores the address of each element's Id, so the arrays must outlive the list and must not be
// moved. They are objects of namespace scope, which satisfies both.
template <size_t N>
void yAdd(std::vector<xIdNode> &L, std::array<xVarIdStruct, N> &A) {
  for (xVarIdStruct &V : A) L.push_back(&V.Id);
}
// Puts the nodes into one flat list in which each procedure is followed by what belongs to it. The
// first five are added by hand, createICC because its state comes between its two arrays; the rest
// follow one pattern and are taken from a table.
std::vector<xIdNode> yProcedureNodes() {
  std::vector<xIdNode> L;
  L.push_back(&yPrdR_z_Q2931ssTypes_001700_createicc.Id);
  yAdd(L, yF_createICC);
  L.push_back(&yStaR_z_Q2931ssTypes_001700_createicc_AwaitICCCnf.Id);
  yAdd(L, yV_createICC);
  L.push_back(&yPrdR_z_Q2931ssTypes_001701_checkmsg.Id);
  yAdd(L, yF_checkMsg);
  L.push_back(&yPrdR_z_Q2931ssTypes_001702_getnewcr.Id);
  yAdd(L, yF_getNewCR);
  L.push_back(&yPrdR_z_Q2931ssTypes_001703_getnewer.Id);
  yAdd(L, yF_getNewER);
  L.push_back(&yPrdR_z_Q2931ssTypes_001704_addacsentrywithincr.Id);
  yAdd(L, yF_addACS);
  // The arrays have different lengths and hence different types, so the table keeps a pointer and
  // a count for each. This lets one loop serve them all.
  struct {
    xPrdIdStruct *Prd;
    xVarIdStruct *Vars;
    size_t Count;
  } const Rest[] = {
#define yE(Stem, Arr) {&yPrdR_##Stem, Arr.data(), Arr.size()}
      yE(z_Q2931ssTypes_001705_firstmsgofcrtrunk, yF_q5),
      yE(z_Q2931ssTypes_001706_firstoutpidofoutcrertrunk, yF_q6),
      yE(z_Q2931ssTypes_001707_firstoutpidofcrtrunk, yF_q7),
      yE(z_Q2931ssTypes_001708_firstinpidofcrtrunk, yF_q8),
      yE(z_Q2931ssTypes_001709_firstincrerofoutcrertrunk, yF_q9),
      yE(z_Q2931ssTypes_00170A_firstinpidofcrertrunk, yF_qA),
      yE(z_Q2931ssTypes_00170B_firstoutcrerofincrertrunk, yF_qB),
      yE(z_Q2931ssTypes_00170C_firstinpidofincrertrunk, yF_qC),
      yE(z_Q2931ssTypes_00170D_firstoutpidofcrertrunk, yF_qD),
      yE(z_Q2931ssTypes_00170E_firstoutpidofincrtrunk, yF_qE),
      yE(z_Q2931ssTypes_00170F_firstinpidofoutcrintrunk, yF_qF),
      yE(z_Q2931ssTypes_00170G_deleteoutpidofcrtrunk, yF_dG),
      yE(z_Q2931ssTypes_00170H_deleteinpidofcrtrunk, yF_dH),
      yE(z_Q2931ssTypes_00170I_deleteinpidofcrertrunk, yF_dI),
      yE(z_Q2931ssTypes_00170J_deleteoutpidofcrertrunk, yF_dJ),
      yE(z_Q2931ssTypes_00170K_deletepidoftrunk, yF_dK),
      yE(z_Q2931ssTypes_00170L_allpid, yF_cL),
      yE(z_Q2931ssTypes_00170M_allinpidofcrtrunk, yF_cM),
      yE(z_Q2931ssTypes_00170N_allerofoutcrtrunk, yF_cN),
      yE(z_Q2931ssTypes_00170O_allerofcrtrunk, yF_cO),
      yE(z_Q2931ssTypes_00170P_allincrerpidofcrtrunk, yF_cP),
      yE(z_Q2931ssTypes_00170Q_allpidofnottrunk, yF_cQ),
      yE(z_Q2931ssTypes_00170R_changeptmpallowedoftrunk, yF_cR),
#undef yE
  };
  // The procedure's node goes in ahead of its variables. The order of the rows in Rest is
  // therefore the order of the subtree.
  for (const auto &R : Rest) {
    L.push_back(&R.Prd->Id);
    for (size_t I = 0; I < R.Count; ++I) L.push_back(&R.Vars[I].Id);
  }
  return L;
}
// Built during the program's dynamic initialization. It stands after the arrays because objects of
// one source file are initialized in the order of their definitions. The vector must stay alive
// and unchanged, as the tree below points into its storage.
const std::vector<xIdNode> yNodes_Procedures = yProcedureNodes();
} // namespace
// Refers to the vector's storage without owning it. It must come after the vector, and
// initializers in other source files cannot count on it being filled, since C++ leaves the order
// between source files open.
const xNodeList yTree_z_Q2931ssTypes_0017_procedures = {yNodes_Procedures.data(),
                                                        yNodes_Procedures.size()};

// ---------------------------------------------------------------------------
// The frames for the transitions' calls.

xPrdNode yCall_createICC(const yCR &cr, yTrunk trunk, SDL_PId *Result) {
  // Prepares a frame for XCALL; the procedure does not run yet. Because createICC waits for a
  // signal, Result must point to something that outlives the current part of the transition, such
  // as a variable of the instance, and not to a C++ local.
  auto *F = xGetPrdOf<yICC>(&yPrdR_z_Q2931ssTypes_001700_createicc);
  F->cr = cr;
  F->trunk = trunk;
  F->Result = Result;
  return &F->Head;
}
// Takes no message, so msg of the access point must already hold the one to be checked when the
// call runs.
xPrdNode yCall_checkMsg(z_IntQ2931ss_9_checkresulttype *Result) {
  auto *F = xGetPrdOf<yVDef_z_Q2931ssTypes_001701_checkmsg>(&yPrdR_z_Q2931ssTypes_001701_checkmsg);
  F->Result = Result;
  return &F->Head;
}
// Besides filling Result the call advances the access point's counter, so it should be made once
// per new call on the incoming leg and not repeated to read the value again.
xPrdNode yCall_getNewCR(yCR *Result) {
  auto *F = xGetPrdOf<yVDef_z_Q2931ssTypes_001702_getnewcr>(&yPrdR_z_Q2931ssTypes_001702_getnewcr);
  F->Result = Result;
  return &F->Head;
}
xPrdNode yCall_addACSEntryWithInCR(const yNetAPMsg &msg, const SDL_PId &outpid,
                                   const SDL_PId &inpid, yTrunk intrunk, yTrunk outtrunk,
                                   const yCR &incr, yER *iner) {
  // The arguments are copied into the frame except iner, which stays a pointer because the
  // procedure returns the new endpoint reference through it. outpid and inpid have the same type,
  // as have the two trunks, so the compiler does not notice swapped arguments.
  auto *F = xGetPrdOf<yACE>(&yPrdR_z_Q2931ssTypes_001704_addacsentrywithincr);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&F->msg, msg, 0);
  F->outpid = outpid;
  F->inpid = inpid;
  F->intrunk = intrunk;
  F->outtrunk = outtrunk;
  F->incr = incr;
  F->iner = iner;
  return &F->Head;
}

namespace {
// Indexed by the numeric value of yQuery, so the enumeration, this list and yQueryRows must have
// the same order. A shift would run a different query with the caller's pointers, which are
// untyped.
xPrdIdStruct *const yQueryPrds[] = {&yPrdR_z_Q2931ssTypes_001705_firstmsgofcrtrunk,
                                    &yPrdR_z_Q2931ssTypes_001706_firstoutpidofoutcrertrunk,
                                    &yPrdR_z_Q2931ssTypes_001707_firstoutpidofcrtrunk,
                                    &yPrdR_z_Q2931ssTypes_001708_firstinpidofcrtrunk,
                                    &yPrdR_z_Q2931ssTypes_001709_firstincrerofoutcrertrunk,
                                    &yPrdR_z_Q2931ssTypes_00170A_firstinpidofcrertrunk,
                                    &yPrdR_z_Q2931ssTypes_00170B_firstoutcrerofincrertrunk,
                                    &yPrdR_z_Q2931ssTypes_00170C_firstinpidofincrertrunk,
                                    &yPrdR_z_Q2931ssTypes_00170D_firstoutpidofcrertrunk,
                                    &yPrdR_z_Q2931ssTypes_00170E_firstoutpidofincrtrunk,
                                    &yPrdR_z_Q2931ssTypes_00170F_firstinpidofoutcrintrunk};
// Indexed by yDelete in the same way, in step with yDeleteRows.
xPrdIdStruct *const yDeletePrds[] = {&yPrdR_z_Q2931ssTypes_00170G_deleteoutpidofcrtrunk,
                                     &yPrdR_z_Q2931ssTypes_00170H_deleteinpidofcrtrunk,
                                     &yPrdR_z_Q2931ssTypes_00170I_deleteinpidofcrertrunk,
                                     &yPrdR_z_Q2931ssTypes_00170J_deleteoutpidofcrertrunk};
} // namespace

// Which pointers are needed depends on the query. For firstOutPIdOfOutCRERTrunk no output is used
// and Result is an SDL_PId; for firstInCREROfOutCRERTrunk all three are used and Result is an
// SDL_Boolean.
xPrdNode yCall_query(yQuery Q, const yCR &cr, const yER *er, yTrunk trunk, void *Out1, void *Out2,
                     void *Out3, void *Result) {
  auto *F = xGetPrdOf<yQueryFrame>(yQueryPrds[static_cast<int>(Q)]);
  // The keys are copied, so an output may point to the very variable that supplied cr or er: the
  // walk goes on comparing with the copy in the frame.
  F->cr = cr;
  // A null er is meant for queries whose keys have none. For a query with an endpoint key it would
  // leave the comparison with a value that the caller did not choose.
  if (er != nullptr) F->er = *er;
  F->trunk = trunk;
  F->Out1 = Out1;
  F->Out2 = Out2;
  F->Out3 = Out3;
  F->Result = Result;
  return &F->Head;
}
// There is no result: whether an entry lost a leg, disappeared or was not found cannot be told
// from the call, only from the table.
xPrdNode yCall_delete(yDelete D, const yCR &cr, const yER *er, yTrunk trunk) {
  auto *F = xGetPrdOf<yDeleteFrame>(yDeletePrds[static_cast<int>(D)]);
  F->cr = cr;
  // As for the queries, er may be null only for the two deletions that act on the whole call.
  if (er != nullptr) F->er = *er;
  F->trunk = trunk;
  return &F->Head;
}
// Separate from yCall_delete because the trunk is the only key; cr and er of the shared frame stay
// unset and are not read by the body.
xPrdNode yCall_deletePIdOfTrunk(yTrunk trunknr) {
  auto *F = xGetPrdOf<yDeleteFrame>(&yPrdR_z_Q2931ssTypes_00170K_deletepidoftrunk);
  F->trunk = trunknr;
  return &F->Head;
}
// Both arguments are outputs: the old content of crstr is discarded, and Result is assigned at the
// end of the walk. The two lists must be different variables that the caller reads together,
// position by position.
xPrdNode yCall_allPId(yCRS *crstr, yPIdS *Result) {
  auto *F = xGetPrdOf<yAllPId>(&yPrdR_z_Q2931ssTypes_00170L_allpid);
  F->crstr = crstr;
  F->Result = Result;
  return &F->Head;
}
// crstr receives the call references for the PIds in Result. Both are to be read after the
// procedure has returned, as Result is assigned only then.
xPrdNode yCall_allInPIdOfCRTrunk(const yCR &cr, yTrunk trunk, yCRS *crstr, yPIdS *Result) {
  auto *F = xGetPrdOf<yAllIn>(&yPrdR_z_Q2931ssTypes_00170M_allinpidofcrtrunk);
  F->cr = cr;
  F->trunk = trunk;
  F->crstr = crstr;
  F->Result = Result;
  return &F->Head;
}
// Returns just the endpoint references. The caller already has the matching call reference and
// trunk, as they are the keys.
xPrdNode yCall_allEROfOutCRTrunk(const yCR &cr, yTrunk trunknr, yERS *Result) {
  auto *F = xGetPrdOf<yAllEROut>(&yPrdR_z_Q2931ssTypes_00170N_allerofoutcrtrunk);
  F->cr = cr;
  F->trunknr = trunknr;
  F->Result = Result;
  return &F->Head;
}
// outcr and outtrunk should be used only if the returned list is not empty, because the procedure
// does not write them without a match.
xPrdNode yCall_allEROfCRTrunk(const yCR &cr, yTrunk trunknr, yCR *outcr, yTrunk *outtrunk,
                              yERS *Result) {
  auto *F = xGetPrdOf<yAllER>(&yPrdR_z_Q2931ssTypes_00170O_allerofcrtrunk);
  F->cr = cr;
  F->trunknr = trunknr;
  F->outcr = outcr;
  F->outtrunk = outtrunk;
  F->Result = Result;
  return &F->Head;
}
// The caller gets three lists of equal length and can walk them with one index, taking the PId,
// the call reference and the endpoint reference of a party at each position.
xPrdNode yCall_allInCRERPIdOfCRTrunk(const yCR &cr, yTrunk trunk, yCRS *crstr, yERS *erstr,
                                     yPIdS *Result) {
  auto *F = xGetPrdOf<yAllInCRER>(&yPrdR_z_Q2931ssTypes_00170P_allincrerpidofcrtrunk);
  F->cr = cr;
  F->trunk = trunk;
  F->crstr = crstr;
  F->erstr = erstr;
  F->Result = Result;
  return &F->Head;
}
// The call has a lasting effect on the call table: the legs on the trunk become null. Their PIds
// are afterwards available in kstr alone, so the caller has to act on that list. A second call for
// the same trunk would find null PIds in their place.
xPrdNode yCall_allPIdOfNotTrunk(yTrunk trunk, yCRS *crstr, yPIdS *kstr, yPIdS *Result) {
  auto *F = xGetPrdOf<yAllNot>(&yPrdR_z_Q2931ssTypes_00170Q_allpidofnottrunk);
  F->trunk = trunk;
  F->crstr = crstr;
  F->kstr = kstr;
  F->Result = Result;
  return &F->Head;
}
// Changes flags in the call table and returns nothing; for a trunk without incoming legs in the
// table the call has no effect.
xPrdNode yCall_changePTMPAllowedOfTrunk(yTrunk trunknr) {
  auto *F = xGetPrdOf<yPTMP>(&yPrdR_z_Q2931ssTypes_00170R_changeptmpallowedoftrunk);
  F->trunknr = trunknr;
  return &F->Head;
}
