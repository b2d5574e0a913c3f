// The network access point NetAP_PT: its states, its trunk, routing,
// restart and clean-up transitions, and its subtree. Symbol numbers in
// brackets; the numbers 1 to 11 are the inputs.
//
//   start 0: every variable its start value; nextstate Idle (12)
//   1  Idle, create_apocc_req(cr): output create_apocc_cnf(self) to the
//      sender (13); nextstate Idle (14)
//   2  Idle, init_trunk_ind(trunknr, refp, PId): ttr(trunknr) := refp (15),
//      ttp(trunknr) := PId (16); alltrunks := alltrunks // MkString(
//      trunknr) (17); output init_trunk_rsp to PId (18); nextstate - (19)
//   3  Idle, add_party_to_trunk(party, trunknr): ptt(party) := trunknr
//      (20); nextstate Idle (21)
//   4  Idle, netapp_restart_req(trunknr): ttp(trunknr) = NULL (22)? true:
//      the trunk was never announced, nothing is sent; nextstate Idle (23);
//      false: restvar!call_reference := 0 (24); output create_restart_req
//      to ttp(trunknr) (25); nextstate AwaitCreateRestartCnf (26)
//   5  Idle, restart_acknowledge_ind(restackvar, gloc): nextstate Idle (27)
//   6  AwaitCreateRestartCnf, create_restart_cnf(PId): output
//      restart_req(restvar) to PId (28); nextstate Idle (29)
//   7  Idle, restart_ind(restvar, gloc): lastSender := sender (30);
//      outgen!endpoint_reference := -1 (31); outgen!cause := no41 (32);
//      pidstr := allPIdOfNotTrunk(gloc!trunknr, crstr) (33);
//      deletePIdOfTrunk(gloc!trunknr) (34); output reset_calls to
//      ttp(gloc!trunknr) (35); index := 1 (36); index <= Length(pidstr)
//      (37)? true: outgen!call_reference := crstr(index) (38); pidstr(index)
//      = NULL (39)? false: gen2Rel(outgen) (40), output release_req to
//      pidstr(index) (41); index := index + 1 (42), back to 37; false:
//      rest2Gen(restvar) (43), restackvar := gen2RestAck of it (44); output
//      restart_acknowledge_req(restackvar) to lastSender (45); nextstate
//      Idle (46)
//   8  Idle, delete_icc_req(cr, atrunk): deleteInPIdOfCRTrunk(cr, atrunk)
//      (47); nextstate Idle (48)
//   9  Idle, delete_occ_req(cr): deleteOutPIdOfCR(cr) (49); nextstate Idle
//      (50)
//   10 Idle, trunk_understands_no_ptmp(trunknr): changePTMPAllowedOfTrunk(
//      trunknr) (51); nextstate Idle (52)
//   11 Idle, netapp_reset_calls: index := 1 (53); index <= Length(
//      alltrunks) (54)? true: output reset_calls to ttp(alltrunks(index))
//      (55); index := index + 1 (56), back to 54; false: acs := empty (57);
//      nextstate Idle (58)
//   create_icc_cnf and create_restart_cnf in Idle are consumed without a
//   transition; in AwaitCreateRestartCnf every signal but
//   create_restart_cnf is saved.
#include "q2971/types/netap.h"

#include <array>
#include <vector>

#include "q2971/types/activecalls.h"
#include "q2971/types/netapchecks.h"
#include "q2971/types/netapprocs.h"
#include "q2971/types/q2971types.h"

#define yAP yPrsR_z_Q2971Types_00005_netap_pt

YSTARTUP(z_Q2971Types_00005_netap_pt, "-", yBloR_z_Q2971Types_0000_netap_bt, xSignalRecord<>)

namespace {
enum : int32_t {
  yIdle = z_Q2971Types_00005_netap_pt_Idle,
  yAwaitRestart = z_Q2971Types_00005_netap_pt_AwaitCreateRestartCnf
};
// Entries: transition t is entered at symbol t. The call and party
// switching transitions are not here yet: until they are, the trunk and
// restart transitions are numbered on from 4.
enum : int32_t {
  yE_CreateAPOCC = 1,
  yE_InitTrunk = 2,
  yE_AddPartyToTrunk = 3,
  yE_RestartReq = 4,
  yE_RestartAck = 5,
  yE_RestartCnf = 6,
  yE_Restart = 7,
  yE_DeleteICC = 8,
  yE_DeleteOCC = 9,
  yE_NoPTMP = 10,
  yE_ResetCalls = 11
};
} // namespace

YSTATE_COLUMNS(z_Q2971Types_00005_netap_pt, Idle, AwaitCreateRestartCnf)
namespace {
// clang-format off
constexpr yStateRow_z_Q2971Types_00005_netap_pt yStateTable[] = {
  //                                                        Idle  AwaitCreateRestartCnf
  {&ySigR_z_Q2971Interface_36_add_party_to_trunk,           {yE_AddPartyToTrunk, 0}},
  {&ySigR_z_Q2971Interface_37_netapp_restart_req,           {yE_RestartReq, 0}},
  {&ySigR_z_Q2971Interface_38_netapp_reset_calls,           {yE_ResetCalls, 0}},
  {&ySigR_z_Q2971Interface_2X_create_apocc_req,             {yE_CreateAPOCC, 0}},
  {&ySigR_z_Q2971Interface_35_create_restart_cnf,           {0, yE_RestartCnf}},
  {&ySigR_z_Q2971Interface_31_delete_icc_req,               {yE_DeleteICC, 0}},
  {&ySigR_z_Q2971Interface_32_delete_occ_req,               {yE_DeleteOCC, 0}},
  {&ySigR_z_Q2971Interface_2T_trunk_understands_no_ptmp,    {yE_NoPTMP, 0}},
  {&ySigR_z_Q2971Interface_2G_restart_ind,                  {yE_Restart, 0}},
  {&ySigR_z_Q2971Interface_2H_restart_acknowledge_ind,      {yE_RestartAck, 0}},
  {&ySigR_z_Q2971Interface_2Q_init_trunk_ind,               {yE_InitTrunk, 0}},
};
// clang-format on
} // namespace
YSTATE(z_Q2971Types_00005_netap_pt, Idle, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00005_netap_pt, AwaitCreateRestartCnf, xInputsFrom<yStateTable>, xSaveOthers())

YPROCESS(z_Q2971Types_00005_netap_pt, "NetAP_PT", yBloR_z_Q2971Types_0000_netap_bt, yNetAP,
         yPAD_z_Q2971Types_00005_netap_pt,
         YSTATES(yStaR_z_Q2971Types_00005_netap_pt_Idle,
                 yStaR_z_Q2971Types_00005_netap_pt_AwaitCreateRestartCnf),
         {.IsType = true})

namespace {
#define yVAR(Name, Sort) YVARIABLE(yAP, #Name, yNetAP, Name, Sort)
std::array yVars_NetAP = {yVAR(ptt, ySrtR_z_Q2971Types_0000518_partytotrunk),
                          yVAR(ttr, ySrtR_z_Q2971Types_0000519_trunktorpt),
                          yVAR(ttp, ySrtR_z_Q2971Types_000051A_trunktopid),
                          yVAR(acs, ySrtR_z_Q2971Types_000051C_activecallstring),
                          yVAR(alltrunks, ySrtR_z_Q2971Types_000051G_trunkstring),
                          yVAR(setupvar, ySrtR_z_Q2971Interface_3T_setupmsg),
                          yVAR(procvar, ySrtR_z_Q2971Interface_3V_call_proceedingmsg),
                          yVAR(alertvar, ySrtR_z_Q2971Interface_3W_alertingmsg),
                          yVAR(relvar, ySrtR_z_Q2971Interface_3P_releasemsg),
                          yVAR(relcvar, ySrtR_z_Q2971Interface_3Q_release_completemsg),
                          yVAR(convar, ySrtR_z_Q2971Interface_3Y_connectmsg),
                          yVAR(conackvar, ySrtR_z_Q2971Interface_3O_connect_acknowledgemsg),
                          yVAR(addvar, ySrtR_z_Q2971Interface_41_add_partymsg),
                          yVAR(dropvar, ySrtR_z_Q2971Interface_45_drop_partymsg),
                          yVAR(palertvar, ySrtR_z_Q2971Interface_42_party_alertingmsg),
                          yVAR(addackvar, ySrtR_z_Q2971Interface_43_add_party_acknowledgemsg),
                          yVAR(addrejvar, ySrtR_z_Q2971Interface_44_add_party_rejectmsg),
                          yVAR(dropackvar, ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg),
                          yVAR(restvar, ySrtR_z_Q2971Interface_3Z_restartmsg),
                          yVAR(restackvar, ySrtR_z_Q2971Interface_40_restart_acknowledgemsg),
                          yVAR(notfvar, ySrtR_z_Q2971Interface_3S_notifymsg),
                          yVAR(outgen, ySrtR_z_Q2971Interface_3N_genmsg),
                          yVAR(cr, ySrtR_z_Q2971Interface_4L_cr_ie),
                          yVAR(PId, xSrtR_SDL_PId),
                          yVAR(gloc, ySrtR_z_Q2971Interface_4H_location),
                          yVAR(lastSender, xSrtR_SDL_PId),
                          yVAR(intrunk, ySrtR_z_Q2971Interface_4I_trunknumber),
                          yVAR(trunknr, ySrtR_z_Q2971Interface_4I_trunknumber),
                          yVAR(atrunk, ySrtR_z_Q2971Interface_4I_trunknumber),
                          yVAR(refp, ySrtR_z_Q2971Interface_4K_referencepointtype),
                          yVAR(party, ySrtR_z_Q2971Interface_4N_cdpn_ie),
                          yVAR(pidstr, ySrtR_z_Q2971Types_000051E_pidstring),
                          yVAR(erstr, ySrtR_z_Q2971Types_000051D_erstring),
                          yVAR(crstr, ySrtR_z_Q2971Types_000051F_crstring),
                          yVAR(index, xSrtR_SDL_Integer),
                          yVAR(allnum, xSrtR_SDL_Integer)};
#undef yVAR

xSortIdNode const yGenSort = &ySrtR_z_Q2971Interface_3N_genmsg;
xSortIdNode const yTrunkSort = &ySrtR_z_Q2971Interface_4I_trunknumber;

// The start values (every variable is set, also those a sort's default
// would give).
void yStart(yNetAP *V) {
  V->ptt = yMake_z_Q2971Types_0000518_partytotrunk(z_Q2971Interface_4I4_notrunk);
  V->ttr = yMake_z_Q2971Types_0000519_trunktorpt(z_Q2971Interface_4K0_tb_ref_point);
  V->ttp = yMake_z_Q2971Types_000051A_trunktopid(xSysD.NullPId);
  yDef_z_Q2971Types_000051C_activecallstring(&V->acs);
  yDef_z_Q2971Types_000051G_trunkstring(&V->alltrunks);
  yDef_z_Q2971Interface_3T_setupmsg(&V->setupvar);
  yDef_z_Q2971Interface_3V_call_proceedingmsg(&V->procvar);
  yDef_z_Q2971Interface_3W_alertingmsg(&V->alertvar);
  yDef_z_Q2971Interface_3P_releasemsg(&V->relvar);
  yDef_z_Q2971Interface_3Q_release_completemsg(&V->relcvar);
  yDef_z_Q2971Interface_3Y_connectmsg(&V->convar);
  yDef_z_Q2971Interface_3O_connect_acknowledgemsg(&V->conackvar);
  yDef_z_Q2971Interface_41_add_partymsg(&V->addvar);
  yDef_z_Q2971Interface_45_drop_partymsg(&V->dropvar);
  yDef_z_Q2971Interface_42_party_alertingmsg(&V->palertvar);
  yDef_z_Q2971Interface_43_add_party_acknowledgemsg(&V->addackvar);
  yDef_z_Q2971Interface_44_add_party_rejectmsg(&V->addrejvar);
  yDef_z_Q2971Interface_46_drop_party_acknowledgemsg(&V->dropackvar);
  yDef_z_Q2971Interface_3Z_restartmsg(&V->restvar);
  yDef_z_Q2971Interface_40_restart_acknowledgemsg(&V->restackvar);
  yDef_z_Q2971Interface_3S_notifymsg(&V->notfvar);
  yDef_z_Q2971Interface_3N_genmsg(&V->outgen);
  V->cr = 0;
  V->PId = xSysD.NullPId;
  yDef_z_Q2971Interface_4H_location(&V->gloc);
  V->lastSender = xSysD.NullPId;
  V->intrunk = z_Q2971Interface_4I0_trunka;
  V->trunknr = z_Q2971Interface_4I0_trunka;
  V->atrunk = z_Q2971Interface_4I0_trunka;
  V->refp = z_Q2971Interface_4K0_tb_ref_point;
  V->party = 0;
  yDef_z_Q2971Types_000051E_pidstring(&V->pidstr);
  yDef_z_Q2971Types_000051D_erstring(&V->erstr);
  yDef_z_Q2971Types_000051F_crstring(&V->crstr);
  V->index = 0;
  V->allnum = 0;
}

template <class Record>
Record *yParams(xPrsNode VarP) {
  return xSignalParams<Record>(VarP);
}
// An output without parameters to Receiver.
void yOutput(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &Receiver) {
  xOutput(xGetSignalOf<xSignalRecord<>>(&Sig, Receiver, VarP->Self));
}
// An output of one message record to Receiver.
template <class Msg>
void yOutputMsg(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &Receiver, const Msg &M) {
  auto *S = xGetSignalOf<xSignalRecord<Msg>>(&Sig, Receiver, VarP->Self);
  S->Param1 = M;
  xOutput(S);
}
void ySetIndex(yNetAP *V, SDL_Integer Value) {
  V->index = Value;
  xAssigned("index := ", &V->index, &xSrtR_SDL_Integer);
}

// The converters' frames; the result goes to Result.
yVDef_z_Q2971Interface_04_gen2rel *yGen2Rel(const z_Q2971Interface_3N_genmsg &Gen,
                                            z_Q2971Interface_3P_releasemsg *Result) {
  auto *F = xGetPrdOf<yVDef_z_Q2971Interface_04_gen2rel>(&yPrdR_z_Q2971Interface_04_gen2rel);
  F->gen = Gen;
  F->Result = Result;
  return F;
}
yVDef_z_Q2971Interface_0U_rest2gen *yRest2Gen(const z_Q2971Interface_3Z_restartmsg &Rest,
                                              z_Q2971Interface_3N_genmsg *Result) {
  auto *F = xGetPrdOf<yVDef_z_Q2971Interface_0U_rest2gen>(&yPrdR_z_Q2971Interface_0U_rest2gen);
  F->rest = Rest;
  F->Result = Result;
  return F;
}
yVDef_z_Q2971Interface_0V_gen2restack *yGen2RestAck(
    const z_Q2971Interface_3N_genmsg &Gen, z_Q2971Interface_40_restart_acknowledgemsg *Result) {
  auto *F =
      xGetPrdOf<yVDef_z_Q2971Interface_0V_gen2restack>(&yPrdR_z_Q2971Interface_0V_gen2restack);
  F->gen = Gen;
  F->Result = Result;
  return F;
}

SDL_PId yPIdAt(const yNetAP *V, SDL_Integer Index) {
  return yExtr_z_Q2971Types_000051E_pidstring(V->pidstr, Index);
}
SDL_Boolean yNullAt(const yNetAP *V, SDL_Integer Index) {
  SDL_PId P = yPIdAt(V, Index);
  return xEq_SDL_PId_NULL(&P);
}
} // namespace

// ---------------------------------------------------------------------------
// The body.

#define yV yVarP

YPAD_FUNCTION(yPAD_z_Q2971Types_00005_netap_pt) {
  YPAD_BEGIN(yNetAP)
  yStart(yV);
  XSYMBOL(12, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_CreateAPOCC) // create_apocc_req(cr)
  yV->cr = yParams<yPDef_z_Q2971Interface_2X_create_apocc_req>(VarP)->Param1;
  XSYMBOL(13, OUTPUT)
  {
    auto *S = xGetSignalOf<yPDef_z_Q2971Interface_2Y_create_apocc_cnf>(
        &ySigR_z_Q2971Interface_2Y_create_apocc_cnf, VarP->Sender, VarP->Self);
    S->Param1 = VarP->Self;
    xOutput(S);
  }
  XSYMBOL(14, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_InitTrunk) // init_trunk_ind(trunknr, refp, PId)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_2Q_init_trunk_ind>(VarP);
    yV->trunknr = S->Param1;
    yV->refp = S->Param2;
    yV->PId = S->Param3;
  }
  XSYMBOL(15, TASK)
  yV->ttr.A[yV->trunknr] = yV->refp;
  xAssigned("ttr := ", &yV->ttr, &ySrtR_z_Q2971Types_0000519_trunktorpt);
  XSTATEMENT(16, TASK)
  yV->ttp.A[yV->trunknr] = yV->PId;
  xAssigned("ttp := ", &yV->ttp, &ySrtR_z_Q2971Types_000051A_trunktopid);
  XSYMBOL(17, TASK)
  yAss_z_Q2971Types_000051G_trunkstring(
      &yV->alltrunks,
      yConcat_z_Q2971Types_000051G_trunkstring(
          yV->alltrunks, yMkString_z_Q2971Types_000051G_trunkstring(yV->trunknr)),
      0);
  xAssigned("alltrunks := ", &yV->alltrunks, &ySrtR_z_Q2971Types_000051G_trunkstring);
  XSYMBOL(18, OUTPUT)
  yOutput(VarP, ySigR_z_Q2971Interface_2R_init_trunk_rsp, yV->PId);
  XSYMBOL(19, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(yE_AddPartyToTrunk) // add_party_to_trunk(party, trunknr)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_36_add_party_to_trunk>(VarP);
    yV->party = S->Param1;
    yV->trunknr = S->Param2;
  }
  XSYMBOL(20, TASK)
  yV->ptt.A[yV->party] = yV->trunknr;
  xAssigned("ptt := ", &yV->ptt, &ySrtR_z_Q2971Types_0000518_partytotrunk);
  XSYMBOL(21, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- Restart of a trunk asked by the environment. A trunk that was never
  // announced has no coordination to create a restart process: the request
  // is refused here, since no create_restart_cnf could end the wait.
  XINPUT(yE_RestartReq) // netapp_restart_req(trunknr)
  yV->trunknr = yParams<yPDef_z_Q2971Interface_37_netapp_restart_req>(VarP)->Param1;
  XSYMBOL(22, DECISION)
  if (xDecision(xEq_SDL_PId_NULL(&yV->ttp.A[yV->trunknr]))) {
    XSYMBOL(23, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  XSYMBOL(24, TASK)
  yV->restvar.call_reference = 0;
  xAssigned("restvar := ", &yV->restvar, &ySrtR_z_Q2971Interface_3Z_restartmsg);
  XSYMBOL(25, OUTPUT)
  yOutput(VarP, ySigR_z_Q2971Interface_33_create_restart_req, yV->ttp.A[yV->trunknr]);
  XSYMBOL(26, NEXTSTATE)
  XNEXTSTATE(yAwaitRestart);

  XINPUT(yE_RestartAck) // restart_acknowledge_ind(restackvar, gloc)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_2H_restart_acknowledge_ind>(VarP);
    yV->restackvar = S->Param1;
    yV->gloc = S->Param2;
  }
  XSYMBOL(27, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_RestartCnf) // create_restart_cnf(PId)
  yV->PId = yParams<yPDef_z_Q2971Interface_35_create_restart_cnf>(VarP)->Param1;
  XSYMBOL(28, OUTPUT)
  yOutputMsg(VarP, ySigR_z_Q2971Interface_1Y_restart_req, yV->PId, yV->restvar);
  XSYMBOL(29, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- A trunk restarted from the user side: the other legs of its calls
  // are released with cause no41, the trunk's coordination resets its
  // calls, and the restart process gets its acknowledgement last.
  XINPUT(yE_Restart) // restart_ind(restvar, gloc)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_2G_restart_ind>(VarP);
    yV->restvar = S->Param1;
    yV->gloc = S->Param2;
  }
  XSYMBOL(30, TASK)
  yV->lastSender = VarP->Sender;
  xAssigned("lastSender := ", &yV->lastSender, &xSrtR_SDL_PId);
  XSYMBOL(31, TASK)
  yV->outgen.endpoint_reference = -1;
  xAssigned("outgen := ", &yV->outgen, yGenSort);
  XSYMBOL(32, TASK)
  yV->outgen.cause = z_Q2971Interface_48C_no41;
  xAssigned("outgen := ", &yV->outgen, yGenSort);
  XSYMBOL(33, VALUECALL)
  XCALL(yACSNotTrunkCall(yV->gloc.trunknr, &yV->crstr, &yV->pidstr), -1, 33)
  XSYMBOL(34, CALL)
  XCALL(yACSDeleteCall(yPrdR_z_Q2971Types_000515_deletepidoftrunk, 0, yV->gloc.trunknr), -1, 34)
  XSYMBOL(35, OUTPUT)
  yOutput(VarP, ySigR_z_Q2971Interface_2U_reset_calls, yV->ttp.A[yV->gloc.trunknr]);
  XSYMBOL(36, TASK)
  ySetIndex(yV, 1);
yl_release_next:
  XSYMBOL(37, DECISION)
  if (xDecision(yV->index <= yLength_z_Q2971Types_000051E_pidstring(yV->pidstr))) {
    XSYMBOL(38, TASK)
    yV->outgen.call_reference = yExtr_z_Q2971Types_000051F_crstring(yV->crstr, yV->index);
    xAssigned("outgen := ", &yV->outgen, yGenSort);
    XSYMBOL(39, DECISION)
    if (!xDecision(yNullAt(yV, yV->index))) {
      XSYMBOL(40, VALUECALL)
      XCALL(yGen2Rel(yV->outgen, &yV->relvar), -1, 40)
      XSYMBOL(41, OUTPUT)
      yOutputMsg(VarP, ySigR_z_Q2971Interface_1U_release_req, yPIdAt(yV, yV->index), yV->relvar);
    }
    XSYMBOL(42, TASK)
    ySetIndex(yV, yV->index + 1);
    goto yl_release_next;
  }
  XSYMBOL(43, VALUECALL)
  XCALL(yRest2Gen(yV->restvar, &yV->yGen), -1, 43)
  XSYMBOL(44, VALUECALL)
  XCALL(yGen2RestAck(yV->yGen, &yV->restackvar), -1, 44)
  XSYMBOL(45, OUTPUT)
  yOutputMsg(VarP, ySigR_z_Q2971Interface_1Z_restart_acknowledge_req, yV->lastSender,
             yV->restackvar);
  XSYMBOL(46, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_DeleteICC) // delete_icc_req(cr, atrunk)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_31_delete_icc_req>(VarP);
    yV->cr = S->Param1;
    yV->atrunk = S->Param2;
  }
  XSYMBOL(47, CALL)
  XCALL(yACSDeleteCall(yPrdR_z_Q2971Types_000514_deleteinpidofcrtrunk, yV->cr, yV->atrunk), -1, 47)
  XSYMBOL(48, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_DeleteOCC) // delete_occ_req(cr)
  yV->cr = yParams<yPDef_z_Q2971Interface_32_delete_occ_req>(VarP)->Param1;
  XSYMBOL(49, CALL)
  XCALL(yACSDeleteCall(yPrdR_z_Q2971Types_000512_deleteoutpidofcr, yV->cr, 0), -1, 49)
  XSYMBOL(50, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // ttr stays: a new leg toward that trunk still takes its ptmpAllowed
  // from ttr.
  XINPUT(yE_NoPTMP) // trunk_understands_no_ptmp(trunknr)
  yV->trunknr = yParams<yPDef_z_Q2971Interface_2T_trunk_understands_no_ptmp>(VarP)->Param1;
  XSYMBOL(51, CALL)
  XCALL(yChangePTMPAllowedCall(yV->trunknr), -1, 51)
  XSYMBOL(52, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // The trunks in the order of their announcement; one announced twice
  // hears it twice.
  XINPUT(yE_ResetCalls) // netapp_reset_calls
  XSYMBOL(53, TASK)
  ySetIndex(yV, 1);
yl_reset_next:
  XSYMBOL(54, DECISION)
  if (xDecision(yV->index <= yLength_z_Q2971Types_000051G_trunkstring(yV->alltrunks))) {
    XSYMBOL(55, OUTPUT)
    yOutput(VarP, ySigR_z_Q2971Interface_2U_reset_calls,
            yV->ttp.A[yExtr_z_Q2971Types_000051G_trunkstring(yV->alltrunks, yV->index)]);
    XSYMBOL(56, TASK)
    ySetIndex(yV, yV->index + 1);
    goto yl_reset_next;
  }
  XSYMBOL(57, TASK)
  yAss_z_Q2971Types_000051C_activecallstring(
      &yV->acs, yEmptystring_z_Q2971Types_000051C_activecallstring(), 0);
  xAssigned("acs := ", &yV->acs, &ySrtR_z_Q2971Types_000051C_activecallstring);
  XSYMBOL(58, NEXTSTATE)
  XNEXTSTATE(yIdle);
  YPAD_END
}

// ---------------------------------------------------------------------------
// The subtree: the procedures in declaration order, each with its
// parameters, result, state and locals; the sorts; the states; the
// variables.

namespace {
std::vector<xIdNode> yNetAPNodes() {
  std::vector<xIdNode> L = {&yAP.Id, &ySigR_z_Q2971Types_00005_netap_pt.Id};
  yNAPCheckNodes(L, yPrdR_z_Q2971Types_00005F_pn_9_1_3);
  yNAPCheckNodes(L, yPrdR_z_Q2971Types_00005G_pn_9_1_1);
  yCreateICCNodes(L);
  yAddACSEntryNodes(L);
  for (xPrdIdStruct *Check :
       {&yPrdR_z_Q2971Types_00005J_n_5_1, &yPrdR_z_Q2971Types_00005K_n_5_1_2,
        &yPrdR_z_Q2971Types_00005L_n_5_1_3, &yPrdR_z_Q2971Types_00005M_n_5_1_4,
        &yPrdR_z_Q2971Types_00005N_n_5_1_5, &yPrdR_z_Q2971Types_00005O_n_5_2_3_2,
        &yPrdR_z_Q2971Types_00005P_checkmsg, &yPrdR_z_Q2971Types_00005Q_n_5_2_1})
    yNAPCheckNodes(L, *Check);
  yChangePTMPNodes(L);
  yGen2LocNodes(L);
  yACSNodes(L);
  const xNodeList &Sorts = yAPSorts(&yAP.Id);
  for (size_t I = 0; I < Sorts.Count; ++I) L.push_back(Sorts.Nodes[I]);
  L.push_back(&yStaR_z_Q2971Types_00005_netap_pt_Idle.Id);
  L.push_back(&yStaR_z_Q2971Types_00005_netap_pt_AwaitCreateRestartCnf.Id);
  for (xVarIdStruct &V : yVars_NetAP) L.push_back(&V.Id);
  return L;
}
} // namespace

const xNodeList yTree_z_Q2971Types_00005_netap_pt = [] {
  static const std::vector<xIdNode> Nodes = yNetAPNodes();
  return xNodeList{Nodes.data(), Nodes.size()};
}();
