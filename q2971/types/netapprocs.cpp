// The helper procedures of NetAP_PT. Symbol numbers in brackets.
//
//   createICC(cr, trunk): PId := ttp(trunk) (2); output create_icc_req(cr)
//     to PId (3); nextstate AwaitICCCnf (4); AwaitICCCnf, saving every
//     other signal, input create_icc_cnf(PId) (1): return PId (5)
//   addACSEntry(loc, outpid, inpid, intrunk, outtrunk): ac!cr := loc!cr
//     (1), ac!er := loc!er (2), ac!outtrunk := outtrunk (3), ac!intrunk :=
//     intrunk (4); ac!outpid := outpid (5), ac!inpid := inpid (6),
//     ac!ptmpAllowed := ttr(intrunk) = tb_ref_point (7); acs := acs //
//     MkString(ac) (8); return (9)
//   changePTMPAllowedOfTrunk(trunknr): index <= Length(acs) (1)? false:
//     return (5); acs(index)!outtrunk = trunknr (2)? true:
//     acs(index)!ptmpAllowed := false (3); index := index + 1 (4), back to 1
//   gen2Loc(gen): loc!sigid := gen!sigid (1); loc!cr := gen!call_reference
//     (2); loc!er := gen!endpoint_reference (3); loc!locside :=
//     Network_Application (4); return loc (5)
#include "q2971/types/netapprocs.h"

#include <array>
#include <vector>

// Implements four helpers as procedures whose parameters and locals live in a frame. A caller
// obtains a filled frame from one of the Call functions; the procedure body then works on it and
// hands an answer back through the frame's Result pointer where it has one. createICC gives up
// control in the middle to wait for a signal, while the other three run through without a state.
// The instance's tables are shared: createICC reads ttp, addACSEntry reads ttr and extends acs,
// and changePTMPAllowedOfTrunk edits acs in place.
#define yAP yPrsR_z_Q2971Types_00005_netap_pt

using yCreateICCFrame = yVDef_z_Q2971Types_00005H_createicc;
using yAddFrame = yVDef_z_Q2971Types_00005I_addacsentry;
using yChangeFrame = yVDef_z_Q2971Types_00005R_changeptmpallowedoftrunk;
using yLocFrame = yVDef_z_Q2971Types_00005S_gen2loc;

namespace {
yNetAP *yVars(xPrsNode VarP) { return xVarsOf<yNetAP>(VarP); }
// Ties the input in the state's table to the XINPUT entry in createICC's body, so both must use
// the same number.
enum : int32_t { yE_ICCCnf = 1 };
xSortIdNode const yLocSort = &ySrtR_z_Q2971Interface_4H_location;
xSortIdNode const yACSort = &ySrtR_z_Q2971Types_000051B_activecall;
} // namespace

// ---------------------------------------------------------------------------
// createICC waits in a state of its own, in NetAP_PT's signal set.

enum { z_Q2971Types_00005H_createicc_AwaitICCCnf = 1 };
// The state handles create_icc_cnf and saves the rest, so calls and releases that arrive during
// the wait stay queued for NetAP_PT instead of being lost.
YUNIT_IN(z_Q2971Types_00005H_createicc, z_Q2971Types_00005_netap_pt)
YSTATE(z_Q2971Types_00005H_createicc, AwaitICCCnf,
       xInput(ySigR_z_Q2971Interface_30_create_icc_cnf, yE_ICCCnf), xSaveOthers())

static YPRD_FUNCTION(yPRD_CreateICC) {
  // The body is left at the nextstate and entered again at the input, so whatever is needed on
  // both sides of the wait belongs in the frame, not in C++ locals.
  YPRD_BEGIN(yCreateICCFrame)
  yPrdVarP->PId = xSysD.NullPId;
  // ttp gives the process that coordinates this trunk, and the request goes to it.
  XSYMBOL(2, TASK)
  yPrdVarP->PId = yVars(VarP)->ttp.A[yPrdVarP->trunk];
  xAssigned("PId := ", &yPrdVarP->PId, &xSrtR_SDL_PId);
  XSYMBOL(3, OUTPUT)
  {
    auto *S = xGetSignalOf<yPDef_z_Q2971Interface_2Z_create_icc_req>(
        &ySigR_z_Q2971Interface_2Z_create_icc_req, yPrdVarP->PId, VarP->Self);
    // The parameter has to be filled in before xOutput, which gives the signal away.
    S->Param1 = yPrdVarP->cr;
    xOutput(S);
  }
  XSYMBOL(4, NEXTSTATE)
  XNEXTSTATE(z_Q2971Types_00005H_createicc_AwaitICCCnf);

  // PId changes its meaning here: until now it held the trunk's coordination, from here on it
  // holds the process named in the confirmation, which is what the caller gets.
  XINPUT(yE_ICCCnf) // create_icc_cnf(PId)
  yPrdVarP->PId = xSignalParams<yPDef_z_Q2971Interface_30_create_icc_cnf>(VarP)->Param1;
  XSYMBOL(5, RETURN)
  *yPrdVarP->Result = yPrdVarP->PId;
  XRETURN;
  YPRD_END
}
YPROCEDURE_STATES(z_Q2971Types_00005H_createicc, "createICC", yAP, yCreateICCFrame, yPRD_CreateICC,
                  YSTATES(yStaR_z_Q2971Types_00005H_createicc_AwaitICCCnf), {})

// ---------------------------------------------------------------------------

static YPRD_FUNCTION(yPRD_AddACSEntry) {
  // The entry starts from its sort's default, then the steps below fill it field by field.
  YPRD_BEGIN(yAddFrame)
  yDef_z_Q2971Types_000051B_activecall(&yPrdVarP->ac);
  // Each step sets one field but reports the whole of ac, because in the model a field assignment
  // changes the variable as a whole.
  XSYMBOL(1, TASK)
  yPrdVarP->ac.cr = yPrdVarP->loc.cr;
  xAssigned("ac := ", &yPrdVarP->ac, yACSort);
  XSTATEMENT(2, TASK)
  yPrdVarP->ac.er = yPrdVarP->loc.er;
  xAssigned("ac := ", &yPrdVarP->ac, yACSort);
  XSTATEMENT(3, TASK)
  yPrdVarP->ac.outtrunk = yPrdVarP->outtrunk;
  xAssigned("ac := ", &yPrdVarP->ac, yACSort);
  XSTATEMENT(4, TASK)
  yPrdVarP->ac.intrunk = yPrdVarP->intrunk;
  xAssigned("ac := ", &yPrdVarP->ac, yACSort);
  XSYMBOL(5, TASK)
  yPrdVarP->ac.outpid = yPrdVarP->outpid;
  xAssigned("ac := ", &yPrdVarP->ac, yACSort);
  XSTATEMENT(6, TASK)
  yPrdVarP->ac.inpid = yPrdVarP->inpid;
  xAssigned("ac := ", &yPrdVarP->ac, yACSort);
  // The permission comes from the incoming trunk: true if ttr(intrunk) is tb_ref_point, false for
  // any other type. changePTMPAllowedOfTrunk later withdraws it by the outgoing trunk.
  XSTATEMENT(7, TASK)
  yPrdVarP->ac.ptmpAllowed =
      yVars(VarP)->ttr.A[yPrdVarP->intrunk] == z_Q2971Interface_4K0_tb_ref_point;
  xAssigned("ac := ", &yPrdVarP->ac, yACSort);
  // The new entry goes to the end, so entries already in the table keep their index. Nothing here
  // looks for an existing entry with the same references.
  XSYMBOL(8, TASK)
  {
    // acs := acs // MkString(ac), the entry appended to the table's nodes.
    yNetAP *V = yVars(VarP);
    yConcatInto_z_Q2971Types_000051C_activecallstring(
        &V->acs, yMkString_z_Q2971Types_000051C_activecallstring(yPrdVarP->ac));
    xAssigned("acs := ", &V->acs, &ySrtR_z_Q2971Types_000051C_activecallstring);
  }
  XSYMBOL(9, RETURN)
  XRETURN;
  YPRD_END
}
YPROCEDURE(z_Q2971Types_00005I_addacsentry, "addACSEntry", yAP, yAddFrame, yPRD_AddACSEntry, {})

// ---------------------------------------------------------------------------

static YPRD_FUNCTION(yPRD_ChangePTMP) {
  // The walk's decision on an entry (symbol 2): its outgoing leg on trunknr.
  const auto OnTrunk = [](const yChangeFrame *P, const yActiveCall &E) {
    // Shared by the quick pass and by decision 2, so both agree on which entries count.
    return E.outtrunk == P->trunknr;
  };
  // Indices into acs start at 1. With outgoing trunks 1, 2, 2 and trunknr 2, entry 1 is passed
  // over, entries 2 and 3 are changed, and index 4 ends the walk. An empty table ends at the first
  // test, as 1 <= 0 is false.
  YPRD_BEGIN(yChangeFrame)
  yPrdVarP->index = 1;
yl_test:
  // The rounds over entries of other trunks, at once while nothing but the
  // keyboard watches.
  xStringPassRounds(yU_, &ySrtR_z_Q2971Types_000051C_activecallstring, yVars(VarP)->acs,
                    &yPrdVarP->index, yPrdVarP, OnTrunk);
  // Tested again after the quick pass, which gets index by address and may have moved it, even
  // beyond the last entry.
  XSYMBOL(1, DECISION)
  if (!xDecision(yPrdVarP->index <=
                 yLength_z_Q2971Types_000051C_activecallstring(yVars(VarP)->acs))) {
    XSYMBOL(5, RETURN)
    XRETURN;
  }
  XSYMBOL(2, DECISION)
  if (xDecision(OnTrunk(yPrdVarP, yExtr_z_Q2971Types_000051C_activecallstring(yVars(VarP)->acs,
                                                                              yPrdVarP->index)))) {
    // yAddr gives access to the entry inside acs, so the table itself changes. The flag is only
    // ever cleared here, so a second run for the same trunk makes no difference.
    XSYMBOL(3, TASK)
    yAddr_z_Q2971Types_000051C_activecallstring(&yVars(VarP)->acs, yPrdVarP->index)->ptmpAllowed =
        SDL_False;
    xAssigned("acs := ", &yVars(VarP)->acs, &ySrtR_z_Q2971Types_000051C_activecallstring);
  }
  // Reached from both branches. The walk goes on after a hit because several calls can leave on
  // the same trunk.
  XSYMBOL(4, TASK)
  yPrdVarP->index += 1;
  xAssigned("index := ", &yPrdVarP->index, &xSrtR_SDL_Integer);
  goto yl_test;
  YPRD_END
}
YPROCEDURE(z_Q2971Types_00005R_changeptmpallowedoftrunk, "changePTMPAllowedOfTrunk", yAP,
           yChangeFrame, yPRD_ChangePTMP, {})

// ---------------------------------------------------------------------------

static YPRD_FUNCTION(yPRD_Gen2Loc) {
  // loc begins with its sort's default; the four steps then set the message kind, both references
  // and the side.
  YPRD_BEGIN(yLocFrame)
  yDef_z_Q2971Interface_4H_location(&yPrdVarP->loc);
  XSYMBOL(1, TASK)
  yPrdVarP->loc.sigid = yPrdVarP->gen.sigid;
  xAssigned("loc := ", &yPrdVarP->loc, yLocSort);
  XSYMBOL(2, TASK)
  yPrdVarP->loc.cr = yPrdVarP->gen.call_reference;
  xAssigned("loc := ", &yPrdVarP->loc, yLocSort);
  XSYMBOL(3, TASK)
  yPrdVarP->loc.er = yPrdVarP->gen.endpoint_reference;
  xAssigned("loc := ", &yPrdVarP->loc, yLocSort);
  // The side is fixed and does not come from gen: a Location built here names the network
  // application, whichever message it was made from.
  XSYMBOL(4, TASK)
  yPrdVarP->loc.locside = z_Q2971Interface_4D7_network_application;
  xAssigned("loc := ", &yPrdVarP->loc, yLocSort);
  // The result is written just before the return, when loc is complete.
  XSYMBOL(5, RETURN)
  *yPrdVarP->Result = yPrdVarP->loc;
  XRETURN;
  YPRD_END
}
YPROCEDURE(z_Q2971Types_00005S_gen2loc, "gen2Loc", yAP, yLocFrame, yPRD_Gen2Loc, {})

// ---------------------------------------------------------------------------
// The frames of the calls.

yCreateICCFrame *yCreateICCCall(yCR cr, yTrunk trunk, SDL_PId *Result) {
  auto *F = xGetPrdOf<yCreateICCFrame>(&yPrdR_z_Q2971Types_00005H_createicc);
  F->cr = cr;
  F->trunk = trunk;
  // Written after the wait for the confirmation, so it must point to something that lives beyond
  // the calling transition, such as a variable of the instance.
  F->Result = Result;
  return F;
}
// The order of the pairs differs: outpid comes before inpid, but intrunk before outtrunk. Both
// members of a pair have the same type, so the compiler does not notice a swap.
yAddFrame *yAddACSEntryCall(const z_Q2971Interface_4H_location &loc, const SDL_PId &outpid,
                            const SDL_PId &inpid, yTrunk intrunk, yTrunk outtrunk) {
  auto *F = xGetPrdOf<yAddFrame>(&yPrdR_z_Q2971Types_00005I_addacsentry);
  F->loc = loc;
  F->outpid = outpid;
  F->inpid = inpid;
  F->intrunk = intrunk;
  F->outtrunk = outtrunk;
  return F;
}
// index is left alone here, since the procedure sets it to 1 itself.
yChangeFrame *yChangePTMPAllowedCall(yTrunk trunknr) {
  auto *F = xGetPrdOf<yChangeFrame>(&yPrdR_z_Q2971Types_00005R_changeptmpallowedoftrunk);
  F->trunknr = trunknr;
  return F;
}
yLocFrame *yGen2LocCall(const z_Q2971Interface_3N_genmsg &gen,
                        z_Q2971Interface_4H_location *Result) {
  auto *F = xGetPrdOf<yLocFrame>(&yPrdR_z_Q2971Types_00005S_gen2loc);
  F->gen = gen;
  // gen2Loc writes through this pointer when it returns, so it has to be valid until then.
  F->Result = Result;
  return F;
}

// ---------------------------------------------------------------------------
// Parameters, results, states and locals.

namespace {
#define yICC yPrdR_z_Q2971Types_00005H_createicc
#define yADD yPrdR_z_Q2971Types_00005I_addacsentry
#define yCHG yPrdR_z_Q2971Types_00005R_changeptmpallowedoftrunk
#define yLOC yPrdR_z_Q2971Types_00005S_gen2loc
// The local PId is kept in an array of its own because the state's node has to stand between the
// parameters and the locals.
std::array yPars_CreateICC = {
    YPARAMETER(yICC, "cr", yCreateICCFrame, cr, ySrtR_z_Q2971Interface_4L_cr_ie),
    YPARAMETER(yICC, "trunk", yCreateICCFrame, trunk, ySrtR_z_Q2971Interface_4I_trunknumber),
    YINOUT(yICC, "ProcedureResult!", yCreateICCFrame, Result, xSrtR_SDL_PId)};
std::array yLocals_CreateICC = {YVARIABLE(yICC, "PId", yCreateICCFrame, PId, xSrtR_SDL_PId)};
// With no state to place in between, the local ac can follow the parameters directly; the next two
// arrays do the same.
std::array yPars_AddACSEntry = {
    YPARAMETER(yADD, "loc", yAddFrame, loc, ySrtR_z_Q2971Interface_4H_location),
    YPARAMETER(yADD, "outpid", yAddFrame, outpid, xSrtR_SDL_PId),
    YPARAMETER(yADD, "inpid", yAddFrame, inpid, xSrtR_SDL_PId),
    YPARAMETER(yADD, "intrunk", yAddFrame, intrunk, ySrtR_z_Q2971Interface_4I_trunknumber),
    YPARAMETER(yADD, "outtrunk", yAddFrame, outtrunk, ySrtR_z_Q2971Interface_4I_trunknumber),
    YVARIABLE(yADD, "ac", yAddFrame, ac, ySrtR_z_Q2971Types_000051B_activecall)};
std::array yPars_ChangePTMP = {
    YPARAMETER(yCHG, "trunknr", yChangeFrame, trunknr, ySrtR_z_Q2971Interface_4I_trunknumber),
    YVARIABLE(yCHG, "index", yChangeFrame, index, xSrtR_SDL_Integer)};
std::array yPars_Gen2Loc = {
    YPARAMETER(yLOC, "gen", yLocFrame, gen, ySrtR_z_Q2971Interface_3N_genmsg),
    YINOUT(yLOC, "ProcedureResult!", yLocFrame, Result, ySrtR_z_Q2971Interface_4H_location),
    YVARIABLE(yLOC, "loc", yLocFrame, loc, ySrtR_z_Q2971Interface_4H_location)};
#undef yICC
#undef yADD
#undef yCHG
#undef yLOC

template <class A>
void yPush(std::vector<xIdNode> &L, A &Nodes) {
  // The reference matters: L stores addresses, which must lead to the nodes in the static arrays
  // and not to loop copies.
  for (auto &N : Nodes) L.push_back(&N.Id);
}
} // namespace

// Adds the procedure, its parameters with the result, its state and its local in the order the
// tree expects, so these four steps must not be swapped.
void yCreateICCNodes(std::vector<xIdNode> &L) {
  L.push_back(&yPrdR_z_Q2971Types_00005H_createicc.Id);
  yPush(L, yPars_CreateICC);
  L.push_back(&yStaR_z_Q2971Types_00005H_createicc_AwaitICCCnf.Id);
  yPush(L, yLocals_CreateICC);
}
// For a procedure without states, the node followed by one array is the whole subtree.
void yAddACSEntryNodes(std::vector<xIdNode> &L) {
  L.push_back(&yPrdR_z_Q2971Types_00005I_addacsentry.Id);
  yPush(L, yPars_AddACSEntry);
}
void yChangePTMPNodes(std::vector<xIdNode> &L) {
  L.push_back(&yPrdR_z_Q2971Types_00005R_changeptmpallowedoftrunk.Id);
  yPush(L, yPars_ChangePTMP);
}
void yGen2LocNodes(std::vector<xIdNode> &L) {
  L.push_back(&yPrdR_z_Q2971Types_00005S_gen2loc.Id);
  yPush(L, yPars_Gen2Loc);
}
