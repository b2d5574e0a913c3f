// The fifteen queries of acs, one body per family. Symbol numbers in
// brackets.
//
//   first match (index := 1 at start): index <= Length(acs) (1)? false:
//     return the member's "none" (5); true: acs(index) matches (2)? true:
//     return the member's field of acs(index) (4); false: index := index +
//     1 (3), back to 1
//   allEROfCR, allEROfCRTrunk (mystr empty, index 1): index <= Length(acs)
//     (1)? false: return mystr (5); true: acs(index) matches (2)? true:
//     mystr := mystr // MkString(acs(index)!er) (3); index := index + 1 (4),
//     back to 1
//   allInPIdOfCR (mystr empty, index1 1): index1 <= Length(acs) (1)?
//     false: return mystr (2); acs(index1)!cr = cr (3)? false: on at 8;
//     index2 := 1 (4); index2 <= Length(mystr) (5)? false: mystr := mystr
//     // MkString(acs(index1)!inpid) (9), on at 8; mystr(index2) =
//     acs(index1)!inpid (6)? true: on at 8; index2 := index2 + 1 (7), back
//     to 5; 8: index1 := index1 + 1, back to 1
//   allPIdOfNotTrunk: crstr := empty (1); index1 := 1 (2); index1 <=
//     Length(acs) (3)? false: return pidstr (4); acs(index1)!intrunk =
//     trunk (5)? true: iopid := outpid (6), iocr := cr (7); false:
//     acs(index1)!outtrunk = trunk (15)? true: iopid := inpid (16), iocr :=
//     cr (17); false: on at 12; index2 := 1 (8); index2 <= Length(pidstr)
//     (9)? false: pidstr := pidstr // MkString(iopid) (13), crstr := crstr
//     // MkString(iocr) (14), on at 12; pidstr(index2) = iopid (10)? true:
//     on at 12; index2 := index2 + 1 (11), back to 9; 12: index1 := index1
//     + 1, back to 3
//   deletion (index 1, tmp1 and tmp2 empty): index <= Length(acs) (1)?
//     false: return (2); acs(index) matches (3)? true: the other leg (4)?
//     NULL: remove it (5); any other: the own leg := NULL (16), on at 17;
//     false (deletePIdOfTrunk only): acs(index)!outtrunk = trunknr (18)?
//     true: inpid (19)? NULL: remove it (5); any other: outpid := NULL (20);
//     17: index := index + 1, back to 1.
//     Removing: Length(acs) = 1 (5)? true: acs := empty (14); return (15);
//     index = 1 (6)? true: acs := SubString(acs, 2, Length(acs) - 1) (7),
//     back to 1; index = Length(acs) (8)? true: acs := SubString(acs, 1,
//     Length(acs) - 1) (9), return (10); tmp1 := SubString(acs, 1, index -
//     1) (11); tmp2 := SubString(acs, index + 1, Length(acs) - index) (12);
//     acs := tmp1 // tmp2 (13), back to 1
#include "q2971/types/activecalls.h"

#include <array>
#include <initializer_list>
#include <vector>

// Node that each YPROCEDURE in this file takes as its third argument, so the queries all hang on
// the same process type.
#define yAP yPrsR_z_Q2971Types_00005_netap_pt

namespace {

// The walks fetch acs through here afresh at each step and keep no copy of it in their frames. A
// removal in the middle of a walk is therefore seen by the next length test and the next read.
yNetAP *yVars(xPrsNode VarP) { return xVarsOf<yNetAP>(VarP); }
// Evaluated again at every bound test, because the deletions shorten acs while they walk it.
SDL_Integer yLength(xPrsNode VarP) {
  return yLength_z_Q2971Types_000051C_activecallstring(yVars(VarP)->acs);
}
// Reads one entry by value, so changing the result leaves the table as it was. Index counts from 1
// and must not exceed the length; the walks make sure of this by passing the bound test of the
// same round first.
yActiveCall yAt(xPrsNode VarP, SDL_Integer Index) {
  return yExtr_z_Q2971Types_000051C_activecallstring(yVars(VarP)->acs, Index);
}
// Unlike yAt, gives the address of the entry inside the table, for changing it in place. The one
// user, yClearLeg, writes through it at once and does not keep it.
yActiveCall *yAddrAt(xPrsNode VarP, SDL_Integer Index) {
  return yAddr_z_Q2971Types_000051C_activecallstring(&yVars(VarP)->acs, Index);
}
// The parameter is a reference because the comparison takes an address; the int it yields is
// turned into a bool here.
bool yIsNull(const SDL_PId &P) { return xEq_SDL_PId_NULL(&P) != 0; }
// The rounds of a walk over acs at *Index that pass at once while nothing
// but the keyboard watches: those over entries on which none of the walk's
// decisions on an entry holds (lambdas of the walk's own, of its frame F
// and an entry, with which its body decides; see xStringPassRounds).
template <class Frame, class... Decision>
void yPassRounds(xPrsNode VarP, const xBodyUnit &U, SDL_Integer *Index, const Frame *F,
                 const Decision &...Decides) {
  // Decides must name each test by which the body can act on an entry. A test left out would let a
  // matching entry be passed over unseen. The walks call this before their bound test, not after
  // it, so wherever the index has been moved to, it is checked before an entry is read.
  xStringPassRounds(U, &ySrtR_z_Q2971Types_000051C_activecallstring, yVars(VarP)->acs, Index, F,
                    Decides...);
}
// Stores first and reports second, since xAssigned is handed the address of the variable and not
// the new value. Text is the left side of the assignment as the report words it.
void ySetIndex(SDL_Integer *Index, SDL_Integer Value, const char *Text) {
  *Index = Value;
  xAssigned(Text, Index, &xSrtR_SDL_Integer);
}
// Replaces the whole table. Indexes held by a running walk are not adjusted, so the caller has to
// know which entry its index means afterwards.
void ySetACS(xPrsNode VarP, yACS Value) {
  yNetAP *V = yVars(VarP);
  yAss_z_Q2971Types_000051C_activecallstring(&V->acs, Value, 0);
  xAssigned("acs := ", &V->acs, &ySrtR_z_Q2971Types_000051C_activecallstring);
}
// Yields a part of the table as a value and leaves acs itself alone, which lets a deletion take
// the parts on both sides of an entry before it overwrites acs. Count is a number of entries, not
// an end index.
yACS ySub(xPrsNode VarP, SDL_Integer Start, SDL_Integer Count) {
  return ySubString_z_Q2971Types_000051C_activecallstring(yVars(VarP)->acs, Start, Count);
}
// acs := SubString(acs, Start, Count), the table keeping its other nodes.
void ySetACSSub(xPrsNode VarP, SDL_Integer Start, SDL_Integer Count) {
  // Changes acs in place, so a caller computes Count from the old length; as an argument it is
  // evaluated before the change.
  yNetAP *V = yVars(VarP);
  ySubStringInto_z_Q2971Types_000051C_activecallstring(&V->acs, Start, Count);
  xAssigned("acs := ", &V->acs, &ySrtR_z_Q2971Types_000051C_activecallstring);
}

// ---------------------------------------------------------------------------
// First match.

template <class R>
struct yFirstMember {
  // Key is the trunk or the er, depending on the member. A member that looks at cr alone leaves
  // the parameter unnamed, and whatever the frame carries there has no effect.
  bool (*Match)(const yActiveCall &E, yCR cr, SDL_Integer Key);
  // Picks the result out of the matching entry. The field may itself be NULL or false, so a caller
  // cannot tell such an entry from the answer given by None.
  R (*Found)(const yActiveCall &E);
  // A function and not a stored value, because the NULL PId is read from xSysD at run time and
  // could not be part of a constexpr member.
  R (*None)();
};
SDL_PId yNullPId() { return xSysD.NullPId; }
SDL_Boolean yFalse() { return SDL_False; }

// The lambdas capture nothing, so they convert to the plain function pointers of the struct. The
// object has static storage, which a reference used as a template argument needs.
constexpr yFirstMember<SDL_PId> yFirstOutPIdOfCR{
    [](const yActiveCall &E, yCR cr, SDL_Integer) { return E.cr == cr; },
    [](const yActiveCall &E) { return E.outpid; }, yNullPId};
// Compares the key with intrunk only; an entry that has the trunk as its outtrunk does not match
// here.
constexpr yFirstMember<SDL_PId> yFirstInPIdOfCRTrunk{
    [](const yActiveCall &E, yCR cr, SDL_Integer T) { return E.cr == cr && E.intrunk == T; },
    [](const yActiveCall &E) { return E.inpid; }, yNullPId};
constexpr yFirstMember<SDL_PId> yFirstInPIdOfCRER{
    [](const yActiveCall &E, yCR cr, SDL_Integer er) { return E.cr == cr && E.er == er; },
    [](const yActiveCall &E) { return E.inpid; }, yNullPId};
constexpr yFirstMember<SDL_Boolean> yFirstPTMPAllowedOfCRER{
    [](const yActiveCall &E, yCR cr, SDL_Integer er) { return E.cr == cr && E.er == er; },
    [](const yActiveCall &E) { return E.ptmpAllowed; }, yFalse};
constexpr yFirstMember<SDL_PId> yFirstOutPIdOfCRER{
    [](const yActiveCall &E, yCR cr, SDL_Integer er) { return E.cr == cr && E.er == er; },
    [](const yActiveCall &E) { return E.outpid; }, yNullPId};

// Answers with the first match in table order. With entries of cr 4, 7, 7 and outpids A, B, C,
// firstOutPIdOfCR for 7 fails at index 1, matches at 2 and returns B; the third entry is not read.
// For cr 9 the index reaches 4, the test 4 <= 3 fails and the NULL PId is returned.
template <class R, const yFirstMember<R> &M>
int yFirstMatch(xPrsNode VarP, xPrdNode Frame) {
  // The walk's decision on an entry (symbol 2).
  const auto Matches = [](const yACSFirstFrame<R> *P, const yActiveCall &E) {
    return M.Match(E, P->cr, P->key);
  };
  // yPrdVarP and yU_ come from this macro and do not exist above it. That is why the decision
  // lambda takes the frame as its parameter P instead of capturing it.
  YPRD_BEGIN(yACSFirstFrame<R>)
  yPrdVarP->index = 1;
// Each round starts here, before the bound test. On an empty table 1 <= 0 is false at once, so
// None answers without an entry being read.
yl_test:
  yPassRounds(VarP, yU_, &yPrdVarP->index, yPrdVarP, Matches);
  XSYMBOL(1, DECISION)
  if (!xDecision(yPrdVarP->index <= yLength(VarP))) {
    XSYMBOL(5, RETURN)
    *yPrdVarP->Result = M.None();
    XRETURN;
  }
  XSYMBOL(2, DECISION)
  if (xDecision(Matches(yPrdVarP, yAt(VarP, yPrdVarP->index)))) {
    XSYMBOL(4, RETURN)
    *yPrdVarP->Result = M.Found(yAt(VarP, yPrdVarP->index));
    XRETURN;
  }
  XSYMBOL(3, TASK)
  ySetIndex(&yPrdVarP->index, yPrdVarP->index + 1, "index := ");
  goto yl_test;
  YPRD_END
}

// ---------------------------------------------------------------------------
// Collect all.

struct yAllERMember {
  // Takes the trunk as a parameter even where it is ignored, so that one frame type and one body
  // serve both members.
  bool (*Match)(const yActiveCall &E, yCR cr, yTrunk T);
};
constexpr yAllERMember yAllEROfCR{[](const yActiveCall &E, yCR cr, yTrunk) { return E.cr == cr; }};
constexpr yAllERMember yAllEROfCRTrunk{
    [](const yActiveCall &E, yCR cr, yTrunk T) { return E.cr == cr && E.intrunk == T; }};

// Gathers the er of every matching entry in table order and keeps repeats: matching entries with
// er 1, 2, 1 give a string of three. Without a match the result is the empty string.
template <const yAllERMember &M>
int yAllER(xPrsNode VarP, xPrdNode Frame) {
  // The walk's decision on an entry (symbol 2).
  const auto Matches = [](const yACSAllERFrame *P, const yActiveCall &E) {
    return M.Match(E, P->cr, P->trunknr);
  };
  // mystr has to be initialised before the first round, because the concatenation reads its old
  // value and a walk without a match returns it as it is.
  YPRD_BEGIN(yACSAllERFrame)
  yDef_z_Q2971Types_000051D_erstring(&yPrdVarP->mystr);
  yPrdVarP->index = 1;
yl_test:
  yPassRounds(VarP, yU_, &yPrdVarP->index, yPrdVarP, Matches);
  XSYMBOL(1, DECISION)
  if (!xDecision(yPrdVarP->index <= yLength(VarP))) {
    // The result is assigned before mystr is freed; the other way round the assignment would read
    // a string already given up. The caller's string is written at this point and not during the
    // walk.
    XSYMBOL(5, RETURN)
    yAss_z_Q2971Types_000051D_erstring(yPrdVarP->Result, yPrdVarP->mystr, 0);
    yFree_z_Q2971Types_000051D_erstring(&yPrdVarP->mystr);
    XRETURN;
  }
  XSYMBOL(2, DECISION)
  if (xDecision(Matches(yPrdVarP, yAt(VarP, yPrdVarP->index)))) {
    XSYMBOL(3, TASK)
    yAss_z_Q2971Types_000051D_erstring(&yPrdVarP->mystr,
                                       yConcat_z_Q2971Types_000051D_erstring(
                                           yPrdVarP->mystr, yMkString_z_Q2971Types_000051D_erstring(
                                                                yAt(VarP, yPrdVarP->index).er)),
                                       0);
    xAssigned("mystr := ", &yPrdVarP->mystr, &ySrtR_z_Q2971Types_000051D_erstring);
  }
  // Reached after a match as well as after a miss, as a match does not end this walk.
  XSYMBOL(4, TASK)
  ySetIndex(&yPrdVarP->index, yPrdVarP->index + 1, "index := ");
  goto yl_test;
  YPRD_END
}

// Appends at the end, so the string keeps the order in which the PIds were first met. It does not
// look for duplicates; the inner loops of the callers do that beforehand.
void yAppendPId(yPIdString *S, const SDL_PId &P, const char *Text) {
  yAss_z_Q2971Types_000051E_pidstring(
      S, yConcat_z_Q2971Types_000051E_pidstring(*S, yMkString_z_Q2971Types_000051E_pidstring(P)),
      0);
  xAssigned(Text, S, &ySrtR_z_Q2971Types_000051E_pidstring);
}
// Index must lie in 1 to the length of S, which the callers test just before. The element is
// copied into a local because the comparison needs an address.
bool yPIdAt(const yPIdString &S, SDL_Integer Index, const SDL_PId &P) {
  SDL_PId E = yExtr_z_Q2971Types_000051E_pidstring(S, Index);
  return xEq_SDL_PId(&E, &P) != 0;
}

// Collects the inpids of one call without repeats by two nested walks: index1 runs over acs,
// index2 over what has been gathered so far. Matching entries with inpids A, B, A give A, B; at
// the third, index2 = 1 finds A and the entry is dropped. A NULL inpid is treated like any other
// value, so it can appear once in the result.
int yAllInPIdOfCR(xPrsNode VarP, xPrdNode Frame) {
  // The walk's decision on an entry (symbol 3).
  const auto OfCall = [](const yACSAllInPIdFrame *P, const yActiveCall &E) {
    return E.cr == P->cr;
  };
  YPRD_BEGIN(yACSAllInPIdFrame)
  yDef_z_Q2971Types_000051E_pidstring(&yPrdVarP->mystr);
  yPrdVarP->index1 = 1;
  // Just a defined start value. The inner loop sets index2 to 1 for each matching entry before
  // reading it.
  yPrdVarP->index2 = 0;
yl_test:
  yPassRounds(VarP, yU_, &yPrdVarP->index1, yPrdVarP, OfCall);
  XSYMBOL(1, DECISION)
  if (!xDecision(yPrdVarP->index1 <= yLength(VarP))) {
    XSYMBOL(2, RETURN)
    yAss_z_Q2971Types_000051E_pidstring(yPrdVarP->Result, yPrdVarP->mystr, 0);
    yFree_z_Q2971Types_000051E_pidstring(&yPrdVarP->mystr);
    XRETURN;
  }
  XSYMBOL(3, DECISION)
  if (!xDecision(OfCall(yPrdVarP, yAt(VarP, yPrdVarP->index1)))) goto yl_next;
  XSYMBOL(4, TASK)
  ySetIndex(&yPrdVarP->index2, 1, "index2 := ");
// Searches mystr for the inpid of the current entry. While mystr is empty, 1 <= 0 fails at once
// and the first inpid is appended without a comparison.
yl_inner:
  XSYMBOL(5, DECISION)
  if (!xDecision(yPrdVarP->index2 <= yLength_z_Q2971Types_000051E_pidstring(yPrdVarP->mystr))) {
    // Reaching the end of mystr proves the inpid is new. The append makes mystr longer, so the
    // walk has to leave the inner loop here; another round would find the PId just added.
    XSYMBOL(9, TASK)
    yAppendPId(&yPrdVarP->mystr, yAt(VarP, yPrdVarP->index1).inpid, "mystr := ");
    goto yl_next;
  }
  XSYMBOL(6, DECISION)
  if (xDecision(yPIdAt(yPrdVarP->mystr, yPrdVarP->index2, yAt(VarP, yPrdVarP->index1).inpid)))
    goto yl_next;
  XSYMBOL(7, TASK)
  ySetIndex(&yPrdVarP->index2, yPrdVarP->index2 + 1, "index2 := ");
  goto yl_inner;
yl_next:
  XSYMBOL(8, TASK)
  ySetIndex(&yPrdVarP->index1, yPrdVarP->index1 + 1, "index1 := ");
  goto yl_test;
  YPRD_END
}

// For each entry that touches the trunk, takes the PId of the opposite leg and its cr. With trunk
// 2, an entry 2 to 3 with outpid P and cr 5 gives P and 5, and an entry 1 to 2 with inpid R and cr
// 6 gives R and 6. A later entry that yields P again with cr 8 adds nothing, so the results are P,
// R and 5, 6.
int yAllPIdOfNotTrunk(xPrsNode VarP, xPrdNode Frame) {
  // The walk's decisions on an entry: its incoming leg on the trunk (symbol
  // 5), else its outgoing one (15).
  const auto InOnTrunk = [](const yACSNotTrunkFrame *P, const yActiveCall &E) {
    return E.intrunk == P->trunk;
  };
  const auto OutOnTrunk = [](const yACSNotTrunkFrame *P, const yActiveCall &E) {
    return E.outtrunk == P->trunk;
  };
  YPRD_BEGIN(yACSNotTrunkFrame)
  yDef_z_Q2971Types_000051E_pidstring(&yPrdVarP->pidstr);
  // Starts at 0 here, unlike in the other walks, because setting it to 1 is a step of its own
  // (symbol 2) that is reported as an assignment.
  yPrdVarP->index1 = 0;
  yPrdVarP->index2 = 0;
  yPrdVarP->iopid = xSysD.NullPId;
  yPrdVarP->iocr = 0;
  // crstr points to the caller's string, which this walk fills directly. It is emptied first, so
  // earlier contents do not survive and its positions line up with those of pidstr.
  XSYMBOL(1, TASK)
  yAss_z_Q2971Types_000051F_crstring(yPrdVarP->crstr, yEmptystring_z_Q2971Types_000051F_crstring(),
                                     0);
  xAssigned("crstr := ", yPrdVarP->crstr, &ySrtR_z_Q2971Types_000051F_crstring);
  XSTATEMENT(2, TASK)
  ySetIndex(&yPrdVarP->index1, 1, "index1 := ");
yl_test:
  // Both decisions are passed, since an entry that fails the first can still be picked by the
  // second.
  yPassRounds(VarP, yU_, &yPrdVarP->index1, yPrdVarP, InOnTrunk, OutOnTrunk);
  XSYMBOL(3, DECISION)
  if (!xDecision(yPrdVarP->index1 <= yLength(VarP))) {
    // Only pidstr is handed over here; crstr already stands complete in the caller's variable.
    XSYMBOL(4, RETURN)
    yAss_z_Q2971Types_000051E_pidstring(yPrdVarP->Result, yPrdVarP->pidstr, 0);
    yFree_z_Q2971Types_000051E_pidstring(&yPrdVarP->pidstr);
    XRETURN;
  }
  // The incoming leg has precedence: when intrunk and outtrunk are both the trunk, the outpid is
  // taken and symbol 15 is not reached.
  XSYMBOL(5, DECISION)
  if (xDecision(InOnTrunk(yPrdVarP, yAt(VarP, yPrdVarP->index1)))) {
    XSYMBOL(6, TASK)
    yPrdVarP->iopid = yAt(VarP, yPrdVarP->index1).outpid;
    xAssigned("iopid := ", &yPrdVarP->iopid, &xSrtR_SDL_PId);
    XSTATEMENT(7, TASK)
    yPrdVarP->iocr = yAt(VarP, yPrdVarP->index1).cr;
    xAssigned("iocr := ", &yPrdVarP->iocr, &ySrtR_z_Q2971Interface_4L_cr_ie);
    goto yl_collect;
  }
  XSYMBOL(15, DECISION)
  if (!xDecision(OutOnTrunk(yPrdVarP, yAt(VarP, yPrdVarP->index1)))) goto yl_next;
  XSYMBOL(16, TASK)
  yPrdVarP->iopid = yAt(VarP, yPrdVarP->index1).inpid;
  xAssigned("iopid := ", &yPrdVarP->iopid, &xSrtR_SDL_PId);
  XSTATEMENT(17, TASK)
  yPrdVarP->iocr = yAt(VarP, yPrdVarP->index1).cr;
  xAssigned("iocr := ", &yPrdVarP->iocr, &ySrtR_z_Q2971Interface_4L_cr_ie);
// Both branches meet here with iopid and iocr set, so the search and the append need not know
// which leg they came from.
yl_collect:
  XSYMBOL(8, TASK)
  ySetIndex(&yPrdVarP->index2, 1, "index2 := ");
yl_inner:
  XSYMBOL(9, DECISION)
  if (!xDecision(yPrdVarP->index2 <= yLength_z_Q2971Types_000051E_pidstring(yPrdVarP->pidstr))) {
    // The PId and its cr are appended in the same branch, one each, which keeps both strings
    // equally long: position n of crstr belongs to position n of pidstr. A PId that serves several
    // calls is listed with the cr of the first entry that yielded it.
    XSYMBOL(13, TASK)
    yAppendPId(&yPrdVarP->pidstr, yPrdVarP->iopid, "pidstr := ");
    XSTATEMENT(14, TASK)
    yAss_z_Q2971Types_000051F_crstring(
        yPrdVarP->crstr,
        yConcat_z_Q2971Types_000051F_crstring(
            *yPrdVarP->crstr, yMkString_z_Q2971Types_000051F_crstring(yPrdVarP->iocr)),
        0);
    xAssigned("crstr := ", yPrdVarP->crstr, &ySrtR_z_Q2971Types_000051F_crstring);
    goto yl_next;
  }
  XSYMBOL(10, DECISION)
  if (xDecision(yPIdAt(yPrdVarP->pidstr, yPrdVarP->index2, yPrdVarP->iopid))) goto yl_next;
  XSYMBOL(11, TASK)
  ySetIndex(&yPrdVarP->index2, yPrdVarP->index2 + 1, "index2 := ");
  goto yl_inner;
yl_next:
  XSYMBOL(12, TASK)
  ySetIndex(&yPrdVarP->index1, yPrdVarP->index1 + 1, "index1 := ");
  goto yl_test;
  YPRD_END
}

// ---------------------------------------------------------------------------
// Deletions.

enum class yLeg { In, Out };
// Describes a deletion by the entries it concerns and the leg it gives up. Whether such an entry
// is changed or removed depends on the other leg, which the body tests.
struct yDeleteMember {
  bool (*Match)(const yActiveCall &E, yCR cr, SDL_Integer Key);
  yLeg Own; // the leg cleared; the other one is tested
};
constexpr yDeleteMember yDeleteInPIdOfCR{
    [](const yActiveCall &E, yCR cr, SDL_Integer) { return E.cr == cr; }, yLeg::In};
constexpr yDeleteMember yDeleteOutPIdOfCR{
    [](const yActiveCall &E, yCR cr, SDL_Integer) { return E.cr == cr; }, yLeg::Out};
constexpr yDeleteMember yDeleteInPIdOfCRTrunk{
    [](const yActiveCall &E, yCR cr, SDL_Integer T) { return E.cr == cr && E.intrunk == T; },
    yLeg::In};
// Holds just the incoming half of the match. yDeletePIdOfTrunkBody adds the test on outtrunk,
// where the roles of the legs are exchanged. The cr is not looked at.
constexpr yDeleteMember yDeletePIdOfTrunk{
    [](const yActiveCall &E, yCR, SDL_Integer T) { return E.intrunk == T; }, yLeg::In};
constexpr yDeleteMember yDeleteInPIdOfCRER{
    [](const yActiveCall &E, yCR cr, SDL_Integer er) { return E.cr == cr && E.er == er; },
    yLeg::In};
constexpr yDeleteMember yDeleteOutPIdOfCRER{
    [](const yActiveCall &E, yCR cr, SDL_Integer er) { return E.cr == cr && E.er == er; },
    yLeg::Out};

// Returns a copy of the PId; clearing a leg goes through yClearLeg instead.
SDL_PId yLegOf(const yActiveCall &E, yLeg L) { return L == yLeg::In ? E.inpid : E.outpid; }
yLeg yOther(yLeg L) { return L == yLeg::In ? yLeg::Out : yLeg::In; }
// The decision on a leg's PId: true when it is NULL.
bool yLegIsNull(xPrsNode VarP, SDL_Integer Index, yLeg L) {
  // xDecisionOf is given the PId with its sort, not a truth value, because the decision is on the
  // PId itself; its NULL answer is what the callers branch on.
  return yIsNull(xDecisionOf(yLegOf(yAt(VarP, Index), L), &xSrtR_SDL_PId));
}
// Edits the entry within acs, so neither the length nor the position of other entries changes and
// the walk can simply step on. The report names the whole of acs, as that is the variable assigned
// to.
void yClearLeg(xPrsNode VarP, SDL_Integer Index, yLeg L) {
  yActiveCall *E = yAddrAt(VarP, Index);
  (L == yLeg::In ? E->inpid : E->outpid) = xSysD.NullPId;
  xAssigned("acs := ", &yVars(VarP)->acs, &ySrtR_z_Q2971Types_000051C_activecallstring);
}

// Gives up one leg of every matching entry. If the other leg is already NULL the entry goes;
// otherwise its own leg becomes NULL. With deleteInPIdOfCR, an entry with inpid A and outpid B
// stays as NULL and B, while one with inpid A and outpid NULL is removed. So a deletion does not
// leave behind a matching entry with both legs NULL.
template <const yDeleteMember &M>
int yDeletion(xPrsNode VarP, xPrdNode Frame) {
  // The walk's decision on an entry (symbol 3).
  const auto Matches = [](const yACSDeleteFrame *P, const yActiveCall &E) {
    return M.Match(E, P->cr, P->key);
  };
  YPRD_BEGIN(yACSDeleteFrame)
  yPrdVarP->index = 1;
  yDef_z_Q2971Types_000051C_activecallstring(&yPrdVarP->tmp1);
  yDef_z_Q2971Types_000051C_activecallstring(&yPrdVarP->tmp2);
yl_test:
  yPassRounds(VarP, yU_, &yPrdVarP->index, yPrdVarP, Matches);
  XSYMBOL(1, DECISION)
  if (!xDecision(yPrdVarP->index <= yLength(VarP))) {
    // No result is assigned: what the deletion did shows in acs alone, and a walk without a match
    // leaves acs unchanged.
    XSYMBOL(2, RETURN)
    XRETURN;
  }
  XSYMBOL(3, DECISION)
  if (xDecision(Matches(yPrdVarP, yAt(VarP, yPrdVarP->index)))) {
    XSYMBOL(4, DECISION)
    if (yLegIsNull(VarP, yPrdVarP->index, yOther(M.Own))) goto yl_remove;
    XSYMBOL(16, TASK)
    yClearLeg(VarP, yPrdVarP->index, M.Own);
    goto yl_next;
  }
  goto yl_next;
// Four cases in a fixed order. The single entry comes first because it also satisfies index = 1,
// where SubString would be asked for zero entries from position 2 of a table of one.
yl_remove:
  XSYMBOL(5, DECISION)
  if (xDecision(yLength(VarP) == 1)) {
    XSYMBOL(14, TASK)
    ySetACS(VarP, yEmptystring_z_Q2971Types_000051C_activecallstring());
    XSYMBOL(15, RETURN)
    XRETURN;
  }
  // The index stays at 1 after the first entry is cut off, because the old second entry now stands
  // there. With cr 7, 7, 9 and the first entry removed, acs is 7, 9 and the next round examines
  // the second 7; stepping on would skip it.
  XSYMBOL(6, DECISION)
  if (xDecision(yPrdVarP->index == 1)) {
    XSYMBOL(7, TASK)
    ySetACSSub(VarP, 2, yLength(VarP) - 1);
    goto yl_test;
  }
  // No entry follows the last one, so the walk can end without another bound test. With four
  // entries and index 4, SubString(acs, 1, 3) remains.
  XSYMBOL(8, DECISION)
  if (xDecision(yPrdVarP->index == yLength(VarP))) {
    XSYMBOL(9, TASK)
    ySetACSSub(VarP, 1, yLength(VarP) - 1);
    XSYMBOL(10, RETURN)
    XRETURN;
  }
  // Here index lies between 2 and the length minus 1, so both parts hold at least one entry. With
  // five entries and index 3, tmp1 takes entries 1 and 2, and tmp2 takes SubString(acs, 4, 2), the
  // entries 4 and 5.
  XSYMBOL(11, TASK)
  yAss_z_Q2971Types_000051C_activecallstring(&yPrdVarP->tmp1, ySub(VarP, 1, yPrdVarP->index - 1),
                                             0);
  xAssigned("tmp1 := ", &yPrdVarP->tmp1, &ySrtR_z_Q2971Types_000051C_activecallstring);
  // Must be taken before symbol 13 overwrites acs, as both the start and the count refer to the
  // old table.
  XSYMBOL(12, TASK)
  yAss_z_Q2971Types_000051C_activecallstring(
      &yPrdVarP->tmp2, ySub(VarP, yPrdVarP->index + 1, yLength(VarP) - yPrdVarP->index), 0);
  xAssigned("tmp2 := ", &yPrdVarP->tmp2, &ySrtR_z_Q2971Types_000051C_activecallstring);
  // Joins the parts around the gap. In the example of five entries, four remain and index 3 now
  // means the old entry 4, so the walk returns to the test without stepping on.
  XSYMBOL(13, TASK)
  ySetACS(VarP, yConcat_z_Q2971Types_000051C_activecallstring(yPrdVarP->tmp1, yPrdVarP->tmp2));
  goto yl_test;
// Reached when the entry stayed in the table, whether it was changed or not. The removals bypass
// this step because they move the next entry to the current index.
yl_next:
  XSYMBOL(17, TASK)
  ySetIndex(&yPrdVarP->index, yPrdVarP->index + 1, "index := ");
  goto yl_test;
  YPRD_END
}

// deletePIdOfTrunk: the family's body with one more test, on outtrunk,
// for an entry whose intrunk is not the trunk.
int yDeletePIdOfTrunkBody(xPrsNode VarP, xPrdNode Frame) {
  // A local name in place of the template parameter of yDeletion, so that the body reads alike.
  // Being constexpr, it can be used in the lambda below without a capture.
  constexpr const yDeleteMember &M = yDeletePIdOfTrunk;
  // The walk's decisions on an entry: its incoming leg on the trunk (symbol
  // 3), else its outgoing one (18).
  const auto Matches = [](const yACSDeleteFrame *P, const yActiveCall &E) {
    return M.Match(E, P->cr, P->key);
  };
  const auto OutOnTrunk = [](const yACSDeleteFrame *P, const yActiveCall &E) {
    return E.outtrunk == P->key;
  };
  YPRD_BEGIN(yACSDeleteFrame)
  yPrdVarP->index = 1;
  yDef_z_Q2971Types_000051C_activecallstring(&yPrdVarP->tmp1);
  yDef_z_Q2971Types_000051C_activecallstring(&yPrdVarP->tmp2);
yl_test:
  // Needs both tests: with Matches alone, an entry that has the trunk just on its outgoing side
  // could be passed over and keep its outpid.
  yPassRounds(VarP, yU_, &yPrdVarP->index, yPrdVarP, Matches, OutOnTrunk);
  XSYMBOL(1, DECISION)
  if (!xDecision(yPrdVarP->index <= yLength(VarP))) {
    XSYMBOL(2, RETURN)
    XRETURN;
  }
  XSYMBOL(3, DECISION)
  if (xDecision(Matches(yPrdVarP, yAt(VarP, yPrdVarP->index)))) {
    XSYMBOL(4, DECISION)
    if (yLegIsNull(VarP, yPrdVarP->index, yOther(M.Own))) goto yl_remove;
    XSYMBOL(16, TASK)
    yClearLeg(VarP, yPrdVarP->index, M.Own);
    goto yl_next;
  }
  // Asked just when intrunk is another trunk. For trunk 3, an entry 3 to 4 with both legs set
  // loses its inpid at symbol 16, and an entry 1 to 3 with both legs set loses its outpid at
  // symbol 20.
  XSYMBOL(18, DECISION)
  if (xDecision(OutOnTrunk(yPrdVarP, yAt(VarP, yPrdVarP->index)))) {
    // The legs are exchanged against symbol 4: here the outgoing leg is given up, so the incoming
    // one decides whether the entry is removed.
    XSYMBOL(19, DECISION)
    if (yLegIsNull(VarP, yPrdVarP->index, yLeg::In)) goto yl_remove;
    XSYMBOL(20, TASK)
    yClearLeg(VarP, yPrdVarP->index, yLeg::Out);
  }
  goto yl_next;
// Shared by both sides of the match. The entry is taken out whole, so it no longer matters which
// of its legs was on the trunk.
yl_remove:
  XSYMBOL(5, DECISION)
  if (xDecision(yLength(VarP) == 1)) {
    XSYMBOL(14, TASK)
    ySetACS(VarP, yEmptystring_z_Q2971Types_000051C_activecallstring());
    XSYMBOL(15, RETURN)
    XRETURN;
  }
  // As in yDeletion, the index is kept after this removal and after the one in the middle, since
  // the next entry has moved up to it.
  XSYMBOL(6, DECISION)
  if (xDecision(yPrdVarP->index == 1)) {
    XSYMBOL(7, TASK)
    ySetACSSub(VarP, 2, yLength(VarP) - 1);
    goto yl_test;
  }
  XSYMBOL(8, DECISION)
  if (xDecision(yPrdVarP->index == yLength(VarP))) {
    XSYMBOL(9, TASK)
    ySetACSSub(VarP, 1, yLength(VarP) - 1);
    XSYMBOL(10, RETURN)
    XRETURN;
  }
  XSYMBOL(11, TASK)
  yAss_z_Q2971Types_000051C_activecallstring(&yPrdVarP->tmp1, ySub(VarP, 1, yPrdVarP->index - 1),
                                             0);
  xAssigned("tmp1 := ", &yPrdVarP->tmp1, &ySrtR_z_Q2971Types_000051C_activecallstring);
  XSYMBOL(12, TASK)
  yAss_z_Q2971Types_000051C_activecallstring(
      &yPrdVarP->tmp2, ySub(VarP, yPrdVarP->index + 1, yLength(VarP) - yPrdVarP->index), 0);
  xAssigned("tmp2 := ", &yPrdVarP->tmp2, &ySrtR_z_Q2971Types_000051C_activecallstring);
  XSYMBOL(13, TASK)
  ySetACS(VarP, yConcat_z_Q2971Types_000051C_activecallstring(yPrdVarP->tmp1, yPrdVarP->tmp2));
  goto yl_test;
yl_next:
  XSYMBOL(17, TASK)
  ySetIndex(&yPrdVarP->index, yPrdVarP->index + 1, "index := ");
  goto yl_test;
  YPRD_END
}

} // namespace

// ---------------------------------------------------------------------------
// The procedures in declaration order.

YPROCEDURE(z_Q2971Types_00005T_firstoutpidofcr, "firstOutPIdOfCR", yAP, yACSFirstPId,
           (yFirstMatch<SDL_PId, yFirstOutPIdOfCR>), {})
YPROCEDURE(z_Q2971Types_00005U_firstinpidofcrtrunk, "firstInPIdOfCRTrunk", yAP, yACSFirstPId,
           (yFirstMatch<SDL_PId, yFirstInPIdOfCRTrunk>), {})
YPROCEDURE(z_Q2971Types_00005V_firstinpidofcrer, "firstInPIdOfCRER", yAP, yACSFirstPId,
           (yFirstMatch<SDL_PId, yFirstInPIdOfCRER>), {})
YPROCEDURE(z_Q2971Types_00005W_allerofcr, "allEROfCR", yAP, yACSAllERFrame, yAllER<yAllEROfCR>, {})
YPROCEDURE(z_Q2971Types_00005X_firstptmpallowedofcrer, "firstPTMPAllowedOfCRER", yAP, yACSFirstBool,
           (yFirstMatch<SDL_Boolean, yFirstPTMPAllowedOfCRER>), {})
YPROCEDURE(z_Q2971Types_00005Y_firstoutpidofcrer, "firstOutPIdOfCRER", yAP, yACSFirstPId,
           (yFirstMatch<SDL_PId, yFirstOutPIdOfCRER>), {})
YPROCEDURE(z_Q2971Types_00005Z_allinpidofcr, "allInPIdOfCR", yAP, yACSAllInPIdFrame, yAllInPIdOfCR,
           {})
YPROCEDURE(z_Q2971Types_000510_allerofcrtrunk, "allEROfCRTrunk", yAP, yACSAllERFrame,
           yAllER<yAllEROfCRTrunk>, {})
YPROCEDURE(z_Q2971Types_000511_deleteinpidofcr, "deleteInPIdOfCR", yAP, yACSDeleteFrame,
           yDeletion<yDeleteInPIdOfCR>, {})
YPROCEDURE(z_Q2971Types_000512_deleteoutpidofcr, "deleteOutPIdOfCR", yAP, yACSDeleteFrame,
           yDeletion<yDeleteOutPIdOfCR>, {})
YPROCEDURE(z_Q2971Types_000513_allpidofnottrunk, "allPIdOfNotTrunk", yAP, yACSNotTrunkFrame,
           yAllPIdOfNotTrunk, {})
YPROCEDURE(z_Q2971Types_000514_deleteinpidofcrtrunk, "deleteInPIdOfCRTrunk", yAP, yACSDeleteFrame,
           yDeletion<yDeleteInPIdOfCRTrunk>, {})
YPROCEDURE(z_Q2971Types_000515_deletepidoftrunk, "deletePIdOfTrunk", yAP, yACSDeleteFrame,
           yDeletePIdOfTrunkBody, {})
YPROCEDURE(z_Q2971Types_000516_deleteinpidofcrer, "deleteInPIdOfCRER", yAP, yACSDeleteFrame,
           yDeletion<yDeleteInPIdOfCRER>, {})
YPROCEDURE(z_Q2971Types_000517_deleteoutpidofcrer, "deleteOutPIdOfCRER", yAP, yACSDeleteFrame,
           yDeletion<yDeleteOutPIdOfCRER>, {})

// ---------------------------------------------------------------------------
// The frames of the calls.

yACSFirstPId *yACSFirstPIdCall(xPrdIdStruct &Member, yCR cr, SDL_Integer Key, SDL_PId *Result) {
  // Prepares the frame and returns it; the procedure does not run here. index is left out because
  // the body sets it. Result is kept as a pointer and written at the return symbol, so the
  // variable behind it must live until the procedure has returned.
  auto *F = xGetPrdOf<yACSFirstPId>(&Member);
  F->cr = cr;
  F->key = Key;
  F->Result = Result;
  return F;
}
// Separate from yACSFirstPIdCall because the frame type follows the result type. Member must be a
// procedure declared with yACSFirstBool, as the frame is obtained under that type.
yACSFirstBool *yACSFirstBoolCall(xPrdIdStruct &Member, yCR cr, SDL_Integer Key,
                                 SDL_Boolean *Result) {
  auto *F = xGetPrdOf<yACSFirstBool>(&Member);
  F->cr = cr;
  F->key = Key;
  F->Result = Result;
  return F;
}
// For allEROfCR the trunknr is stored but has no influence on the match.
yACSAllERFrame *yACSAllERCall(xPrdIdStruct &Member, yCR cr, yTrunk trunknr, yERString *Result) {
  auto *F = xGetPrdOf<yACSAllERFrame>(&Member);
  F->cr = cr;
  F->trunknr = trunknr;
  F->Result = Result;
  return F;
}
// Names its procedure itself instead of taking a Member, because this frame type belongs to a
// single procedure.
yACSAllInPIdFrame *yACSAllInPIdCall(yCR cr, yPIdString *Result) {
  auto *F = xGetPrdOf<yACSAllInPIdFrame>(&yPrdR_z_Q2971Types_00005Z_allinpidofcr);
  F->cr = cr;
  F->Result = Result;
  return F;
}
// Takes two places for output: crstr is emptied and filled while the walk runs, Result is assigned
// at its end. Both must stay valid until then.
yACSNotTrunkFrame *yACSNotTrunkCall(yTrunk trunk, yCRString *crstr, yPIdString *Result) {
  auto *F = xGetPrdOf<yACSNotTrunkFrame>(&yPrdR_z_Q2971Types_000513_allpidofnottrunk);
  F->trunk = trunk;
  F->crstr = crstr;
  F->Result = Result;
  return F;
}
// Key is the trunk or the er, as the Member requires. deletePIdOfTrunk ignores cr, and the two
// deletions by cr alone ignore Key.
yACSDeleteFrame *yACSDeleteCall(xPrdIdStruct &Member, yCR cr, SDL_Integer Key) {
  auto *F = xGetPrdOf<yACSDeleteFrame>(&Member);
  F->cr = cr;
  F->key = Key;
  return F;
}

// ---------------------------------------------------------------------------
// Parameters, results and locals.

namespace {
xSortIdStruct &yCRSort = ySrtR_z_Q2971Interface_4L_cr_ie;
xSortIdStruct &yERSort = ySrtR_z_Q2971Interface_4M_er_ie;
xSortIdStruct &yTrunkSort = ySrtR_z_Q2971Interface_4I_trunknumber;
xSortIdStruct &yACSSort = ySrtR_z_Q2971Types_000051C_activecallstring;

// Nodes of a first-match procedure with a key, in the order parameters, result, local. KeyName and
// KeySort describe the one integer field key as what it means for the procedure, a trunk or an er.
#define yFIRST_PARS(Prd, Frame, KeyName, KeySort, ResultSort)    \
  std::array {                                                   \
    YPARAMETER(Prd, "cr", Frame, cr, yCRSort)                    \
    , YPARAMETER(Prd, KeyName, Frame, key, KeySort)              \
    , YINOUT(Prd, "ProcedureResult!", Frame, Result, ResultSort) \
    , YVARIABLE(Prd, "index", Frame, index, xSrtR_SDL_Integer)   \
  }
// Written out because the macro would add a key parameter, which this procedure does not have,
// although its frame has the field.
std::array yPars_FirstOutPIdOfCR = {
    YPARAMETER(yPrdR_z_Q2971Types_00005T_firstoutpidofcr, "cr", yACSFirstPId, cr, yCRSort),
    YINOUT(yPrdR_z_Q2971Types_00005T_firstoutpidofcr, "ProcedureResult!", yACSFirstPId, Result,
           xSrtR_SDL_PId),
    YVARIABLE(yPrdR_z_Q2971Types_00005T_firstoutpidofcr, "index", yACSFirstPId, index,
              xSrtR_SDL_Integer)};
auto yPars_FirstInPIdOfCRTrunk = yFIRST_PARS(yPrdR_z_Q2971Types_00005U_firstinpidofcrtrunk,
                                             yACSFirstPId, "intrunk", yTrunkSort, xSrtR_SDL_PId);
auto yPars_FirstInPIdOfCRER = yFIRST_PARS(yPrdR_z_Q2971Types_00005V_firstinpidofcrer, yACSFirstPId,
                                          "er", yERSort, xSrtR_SDL_PId);
auto yPars_FirstPTMPAllowedOfCRER = yFIRST_PARS(yPrdR_z_Q2971Types_00005X_firstptmpallowedofcrer,
                                                yACSFirstBool, "er", yERSort, xSrtR_SDL_Boolean);
auto yPars_FirstOutPIdOfCRER = yFIRST_PARS(yPrdR_z_Q2971Types_00005Y_firstoutpidofcrer,
                                           yACSFirstPId, "er", yERSort, xSrtR_SDL_PId);
#undef yFIRST_PARS

std::array yPars_AllEROfCR = {
    YPARAMETER(yPrdR_z_Q2971Types_00005W_allerofcr, "cr", yACSAllERFrame, cr, yCRSort),
    YINOUT(yPrdR_z_Q2971Types_00005W_allerofcr, "ProcedureResult!", yACSAllERFrame, Result,
           ySrtR_z_Q2971Types_000051D_erstring),
    YVARIABLE(yPrdR_z_Q2971Types_00005W_allerofcr, "mystr", yACSAllERFrame, mystr,
              ySrtR_z_Q2971Types_000051D_erstring),
    YVARIABLE(yPrdR_z_Q2971Types_00005W_allerofcr, "index", yACSAllERFrame, index,
              xSrtR_SDL_Integer)};
std::array yPars_AllInPIdOfCR = {
    YPARAMETER(yPrdR_z_Q2971Types_00005Z_allinpidofcr, "cr", yACSAllInPIdFrame, cr, yCRSort),
    YINOUT(yPrdR_z_Q2971Types_00005Z_allinpidofcr, "ProcedureResult!", yACSAllInPIdFrame, Result,
           ySrtR_z_Q2971Types_000051E_pidstring),
    YVARIABLE(yPrdR_z_Q2971Types_00005Z_allinpidofcr, "mystr", yACSAllInPIdFrame, mystr,
              ySrtR_z_Q2971Types_000051E_pidstring),
    YVARIABLE(yPrdR_z_Q2971Types_00005Z_allinpidofcr, "index1", yACSAllInPIdFrame, index1,
              xSrtR_SDL_Integer),
    YVARIABLE(yPrdR_z_Q2971Types_00005Z_allinpidofcr, "index2", yACSAllInPIdFrame, index2,
              xSrtR_SDL_Integer)};
// Differs from yPars_AllEROfCR by the trunknr node, even though both procedures use the same frame
// type.
std::array yPars_AllEROfCRTrunk = {
    YPARAMETER(yPrdR_z_Q2971Types_000510_allerofcrtrunk, "cr", yACSAllERFrame, cr, yCRSort),
    YPARAMETER(yPrdR_z_Q2971Types_000510_allerofcrtrunk, "trunknr", yACSAllERFrame, trunknr,
               yTrunkSort),
    YINOUT(yPrdR_z_Q2971Types_000510_allerofcrtrunk, "ProcedureResult!", yACSAllERFrame, Result,
           ySrtR_z_Q2971Types_000051D_erstring),
    YVARIABLE(yPrdR_z_Q2971Types_000510_allerofcrtrunk, "mystr", yACSAllERFrame, mystr,
              ySrtR_z_Q2971Types_000051D_erstring),
    YVARIABLE(yPrdR_z_Q2971Types_000510_allerofcrtrunk, "index", yACSAllERFrame, index,
              xSrtR_SDL_Integer)};
#define yNT yPrdR_z_Q2971Types_000513_allpidofnottrunk
// crstr is listed as an in/out parameter ahead of the result, matching the pointer through which
// the body fills the caller's string.
std::array yPars_AllPIdOfNotTrunk = {
    YPARAMETER(yNT, "trunk", yACSNotTrunkFrame, trunk, yTrunkSort),
    YINOUT(yNT, "crstr", yACSNotTrunkFrame, crstr, ySrtR_z_Q2971Types_000051F_crstring),
    YINOUT(yNT, "ProcedureResult!", yACSNotTrunkFrame, Result,
           ySrtR_z_Q2971Types_000051E_pidstring),
    YVARIABLE(yNT, "pidstr", yACSNotTrunkFrame, pidstr, ySrtR_z_Q2971Types_000051E_pidstring),
    YVARIABLE(yNT, "index1", yACSNotTrunkFrame, index1, xSrtR_SDL_Integer),
    YVARIABLE(yNT, "index2", yACSNotTrunkFrame, index2, xSrtR_SDL_Integer),
    YVARIABLE(yNT, "iopid", yACSNotTrunkFrame, iopid, xSrtR_SDL_PId),
    YVARIABLE(yNT, "iocr", yACSNotTrunkFrame, iocr, yCRSort)};
#undef yNT

// A deletion's locals after its parameters.
#define yDELETE_LOCALS(Prd)                                          \
  YVARIABLE(Prd, "index", yACSDeleteFrame, index, xSrtR_SDL_Integer) \
  , YVARIABLE(Prd, "tmp1", yACSDeleteFrame, tmp1, yACSSort)          \
  , YVARIABLE(Prd, "tmp2", yACSDeleteFrame, tmp2, yACSSort)
// For the deletions by cr alone. There is no node for a result, because a deletion returns none.
#define yDELETE_CR(Prd)                                 \
  std::array {                                          \
    YPARAMETER(Prd, "cr", yACSDeleteFrame, cr, yCRSort) \
    , yDELETE_LOCALS(Prd)                               \
  }
#define yDELETE_CR_KEY(Prd, KeyName, KeySort)                 \
  std::array {                                                \
    YPARAMETER(Prd, "cr", yACSDeleteFrame, cr, yCRSort)       \
    , YPARAMETER(Prd, KeyName, yACSDeleteFrame, key, KeySort) \
    , yDELETE_LOCALS(Prd)                                     \
  }
auto yPars_DeleteInPIdOfCR = yDELETE_CR(yPrdR_z_Q2971Types_000511_deleteinpidofcr);
auto yPars_DeleteOutPIdOfCR = yDELETE_CR(yPrdR_z_Q2971Types_000512_deleteoutpidofcr);
auto yPars_DeleteInPIdOfCRTrunk =
    yDELETE_CR_KEY(yPrdR_z_Q2971Types_000514_deleteinpidofcrtrunk, "trunknr", yTrunkSort);
// Spelt out since neither macro fits: the trunk is the sole parameter, and the cr field of the
// frame gets no node because the body does not use it.
auto yPars_DeletePIdOfTrunk = std::array {
  YPARAMETER(yPrdR_z_Q2971Types_000515_deletepidoftrunk, "trunknr", yACSDeleteFrame, key,
             yTrunkSort)
  , yDELETE_LOCALS(yPrdR_z_Q2971Types_000515_deletepidoftrunk)
};
auto yPars_DeleteInPIdOfCRER =
    yDELETE_CR_KEY(yPrdR_z_Q2971Types_000516_deleteinpidofcrer, "er", yERSort);
auto yPars_DeleteOutPIdOfCRER =
    yDELETE_CR_KEY(yPrdR_z_Q2971Types_000517_deleteoutpidofcrer, "er", yERSort);
#undef yDELETE_CR_KEY
#undef yDELETE_CR
#undef yDELETE_LOCALS

// Puts the procedure's own node before those of its parameters and locals. Nodes is taken by
// reference because the list receives the addresses of its elements; a copy would leave them
// dangling after the return. The arrays therefore stand at namespace scope.
template <class A>
void yPush(std::vector<xIdNode> &L, xPrdIdStruct &Prd, A &Nodes) {
  L.push_back(&Prd.Id);
  for (auto &N : Nodes) L.push_back(&N.Id);
}
} // namespace

// Appends to L without clearing it. The order is that of the YPROCEDURE declarations above, and
// each procedure is paired by hand with its own array, so a new query needs a line here as well as
// its declaration and its node array.
void yACSNodes(std::vector<xIdNode> &L) {
  yPush(L, yPrdR_z_Q2971Types_00005T_firstoutpidofcr, yPars_FirstOutPIdOfCR);
  yPush(L, yPrdR_z_Q2971Types_00005U_firstinpidofcrtrunk, yPars_FirstInPIdOfCRTrunk);
  yPush(L, yPrdR_z_Q2971Types_00005V_firstinpidofcrer, yPars_FirstInPIdOfCRER);
  yPush(L, yPrdR_z_Q2971Types_00005W_allerofcr, yPars_AllEROfCR);
  yPush(L, yPrdR_z_Q2971Types_00005X_firstptmpallowedofcrer, yPars_FirstPTMPAllowedOfCRER);
  yPush(L, yPrdR_z_Q2971Types_00005Y_firstoutpidofcrer, yPars_FirstOutPIdOfCRER);
  yPush(L, yPrdR_z_Q2971Types_00005Z_allinpidofcr, yPars_AllInPIdOfCR);
  yPush(L, yPrdR_z_Q2971Types_000510_allerofcrtrunk, yPars_AllEROfCRTrunk);
  yPush(L, yPrdR_z_Q2971Types_000511_deleteinpidofcr, yPars_DeleteInPIdOfCR);
  yPush(L, yPrdR_z_Q2971Types_000512_deleteoutpidofcr, yPars_DeleteOutPIdOfCR);
  yPush(L, yPrdR_z_Q2971Types_000513_allpidofnottrunk, yPars_AllPIdOfNotTrunk);
  yPush(L, yPrdR_z_Q2971Types_000514_deleteinpidofcrtrunk, yPars_DeleteInPIdOfCRTrunk);
  yPush(L, yPrdR_z_Q2971Types_000515_deletepidoftrunk, yPars_DeletePIdOfTrunk);
  yPush(L, yPrdR_z_Q2971Types_000516_deleteinpidofcrer, yPars_DeleteInPIdOfCRER);
  yPush(L, yPrdR_z_Q2971Types_000517_deleteoutpidofcrer, yPars_DeleteOutPIdOfCRER);
}
