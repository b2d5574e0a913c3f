// The network access point NetAP_PT: its states, its trunk, routing,
// restart and clean-up transitions, the switching of SETUP, ADD PARTY and
// NOTIFY and the answers of a party's leg, and its subtree. The
// transitions that wait for a call control's answer (whatLinkState,
// otherPartyActive, whatPartyStateOfLink) are not here yet. Symbol numbers in
// brackets; the numbers 1 to 18 are the inputs (18 the reply of a
// remote procedure).
//
//   start 0: every variable its start value; nextstate Idle (19)
//   1  Idle, create_apocc_req(cr): output create_apocc_cnf(self) to the
//      sender (20); nextstate Idle (21)
//   2  Idle, init_trunk_ind(trunknr, refp, PId): ttr(trunknr) := refp (22),
//      ttp(trunknr) := PId (23); alltrunks := alltrunks // MkString(
//      trunknr) (24); output init_trunk_rsp to PId (25); nextstate - (26)
//   3  Idle, add_party_to_trunk(party, trunknr): ptt(party) := trunknr
//      (27); nextstate Idle (28)
//   4  Idle, setup_ind(setupvar, gloc): lastSender := sender (66);
//      setup2Gen(setupvar) (67); checkMsg of it (68); the result (69)?
//        OK: intrunk := ptt(setupvar!cdpn) (70); ttp(intrunk) = NULL (71)?
//          true: the called party's trunk has no coordination, the call is
//          refused as one without route: outgen!cause := no3 (82),
//          outgen!call_reference := setupvar!call_reference (83),
//          outgen!endpoint_reference := setupvar!endpoint_reference (84);
//          join the clearing (85)
//          false: PId := createICC(setupvar!call_reference, intrunk) (72);
//          addACSEntry(gloc, lastSender, PId, intrunk, gloc!trunknr) (73);
//          procvar!call_reference := setupvar!call_reference (74),
//          procvar!endpoint_reference := setupvar!endpoint_reference (75);
//          output call_proceeding_req(procvar) to lastSender (76); output
//          setup_req(setupvar) to PId (77); nextstate Idle (78)
//        ClearCall: gen2Relc(outgen) (79); output release_complete_req of
//          it to lastSender (80); nextstate Idle (81)
//        any other: the decision error
//   5  Idle, netapp_restart_req(trunknr): ttp(trunknr) = NULL (29)? true:
//      the trunk was never announced, nothing is sent; nextstate Idle (30);
//      false: restvar!call_reference := 0 (31); output create_restart_req
//      to ttp(trunknr) (32); nextstate AwaitCreateRestartCnf (33)
//   6  Idle, restart_acknowledge_ind(restackvar, gloc): nextstate Idle (34)
//   7  AwaitCreateRestartCnf, create_restart_cnf(PId): output
//      restart_req(restvar) to PId (35); nextstate Idle (36)
//   8  Idle, restart_ind(restvar, gloc): lastSender := sender (37);
//      outgen!endpoint_reference := -1 (38); outgen!cause := no41 (39);
//      pidstr := allPIdOfNotTrunk(gloc!trunknr, crstr) (40);
//      deletePIdOfTrunk(gloc!trunknr) (41); output reset_calls to
//      ttp(gloc!trunknr) (42); index := 1 (43); index <= Length(pidstr)
//      (44)? true: outgen!call_reference := crstr(index) (45); pidstr(index)
//      = NULL (46)? false: gen2Rel(outgen) (47), output release_req to
//      pidstr(index) (48); index := index + 1 (49), back to 44; false:
//      rest2Gen(restvar) (50), restackvar := gen2RestAck of it (51); output
//      restart_acknowledge_req(restackvar) to lastSender (52); nextstate
//      Idle (53)
//   9  Idle, delete_icc_req(cr, atrunk): deleteInPIdOfCRTrunk(cr, atrunk)
//      (54); nextstate Idle (55)
//   10 Idle, delete_occ_req(cr): deleteOutPIdOfCR(cr) (56); nextstate Idle
//      (57)
//   11 Idle, trunk_understands_no_ptmp(trunknr): changePTMPAllowedOfTrunk(
//      trunknr) (58); nextstate Idle (59)
//   12 Idle, netapp_reset_calls: index := 1 (60); index <= Length(
//      alltrunks) (61)? true: output reset_calls to ttp(alltrunks(index))
//      (62); index := index + 1 (63), back to 61; false: acs := empty (64);
//      nextstate Idle (65)
//   13 Idle, add_party_ind(addvar, gloc): lastSender :=
//      firstOutPIdOfCR(addvar!call_reference) (86); add2Gen(addvar) (87);
//      checkMsg of it (88); the result (89)?
//        OK: intrunk := ptt(addvar!cdpn) (90); ttp(intrunk) = NULL (91)?
//          true: refused as a party without route: outgen!cause := no3
//          (108), outgen!call_reference (109), outgen!endpoint_reference
//          (110) from addvar; join the rejection (111)
//          false: PId := firstInPIdOfCRTrunk(addvar!call_reference,
//          intrunk) (92); PId = NULL (93)? true: PId := createICC(
//          addvar!call_reference, intrunk) (94), the party offered as a new
//          call (98); false: ttr(intrunk) = tb_ref_point (95)? true:
//          addACSEntry(gloc, lastSender, PId, intrunk, gloc!trunknr) (96),
//          output add_party_req(addvar) to PId (97), nextstate Idle (103);
//          false: the party offered as a new call to PId (98)
//        ClearCall: gen2AddRej(outgen) (104); output add_party_reject_req of
//          it to lastSender (105); nextstate Idle (106)
//        any other: the decision error
//      Offering the party as a new call: addACSEntry(gloc, lastSender, PId,
//      intrunk, gloc!trunknr) (98); outgen := add2Gen(addvar) (99);
//      gen2Setup(outgen) (100); output setup_req of it to PId (101);
//      nextstate Idle (102)
//   14 Idle, party_alerting_ind(palertvar, gloc): PId := firstOutPIdOfCRER(
//      call_reference, endpoint_reference of palertvar) (112); PId = NULL
//      (113)? false: output party_alerting_req(palertvar) to PId (114);
//      nextstate Idle (115)
//   15 Idle, add_party_acknowledge_ind(addackvar, gloc): the same with
//      addackvar and add_party_acknowledge_req (116 to 119)
//   16 Idle, connect_acknowledge_ind(conackvar, gloc): nextstate Idle (107)
//   17 Idle, notify_ind(notfvar, gloc): gloc!locside =
//      Network_Protocol_Outgoing (120)?
//        true: ask Endpoint_Reference_Missing(gloc) (121), its answer (18);
//          the answer (122)?
//          true: erstr := allEROfCR(gloc!cr) (123); index := 1 (124);
//            index <= Length(erstr) (125)? true: firstPTMPAllowedOfCRER(
//            gloc!cr, erstr(index)) (126)? (127) true: notfvar!
//            endpoint_reference := erstr(index) (128); false: := -1 (129);
//            PId := firstInPIdOfCRER(gloc!cr, erstr(index)) (130); PId = NULL
//            (131)? false: output notify_req(notfvar) to PId (132); index :=
//            index + 1 (133), back to 125; false: nextstate Idle (134)
//          false: PId := firstInPIdOfCRER(gloc!cr, gloc!er) (135); PId =
//            NULL (136)? false: output notify_req(notfvar) to PId (137);
//            nextstate Idle (138)
//        false: PId := firstOutPIdOfCR(gloc!cr) (139); PId = NULL (140)?
//          false: output notify_req(notfvar) to PId (141); nextstate Idle
//          (142)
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
// switching transitions that wait for a call control's answer are not
// here yet: until they are, the inputs are numbered densely.
enum : int32_t {
  yE_CreateAPOCC = 1,
  yE_InitTrunk = 2,
  yE_AddPartyToTrunk = 3,
  yE_Setup = 4,
  yE_AddParty = 13,
  yE_PartyAlerting = 14,
  yE_AddPartyAck = 15,
  yE_ConnectAck = 16,
  yE_Notify = 17,
  yE_NotifyReply = 18,
  yE_RestartReq = 5,
  yE_RestartAck = 6,
  yE_RestartCnf = 7,
  yE_Restart = 8,
  yE_DeleteICC = 9,
  yE_DeleteOCC = 10,
  yE_NoPTMP = 11,
  yE_ResetCalls = 12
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
  {&ySigR_z_Q2971Interface_27_setup_ind,                    {yE_Setup, 0}},
  {&ySigR_z_Q2971Interface_2B_connect_acknowledge_ind,      {yE_ConnectAck, 0}},
  {&ySigR_z_Q2971Interface_2I_add_party_ind,                {yE_AddParty, 0}},
  {&ySigR_z_Q2971Interface_2L_party_alerting_ind,           {yE_PartyAlerting, 0}},
  {&ySigR_z_Q2971Interface_2K_add_party_acknowledge_ind,    {yE_AddPartyAck, 0}},
  {&ySigR_z_Q2971Interface_2O_notify_ind,                   {yE_Notify, 0}},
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

yVDef_z_Q2971Interface_03_setup2gen *ySetup2Gen(const z_Q2971Interface_3T_setupmsg &Setup,
                                                z_Q2971Interface_3N_genmsg *Result) {
  auto *F = xGetPrdOf<yVDef_z_Q2971Interface_03_setup2gen>(&yPrdR_z_Q2971Interface_03_setup2gen);
  F->SETUP = Setup;
  F->Result = Result;
  return F;
}
yVDef_z_Q2971Interface_06_gen2relc *yGen2Relc(const z_Q2971Interface_3N_genmsg &Gen,
                                              z_Q2971Interface_3Q_release_completemsg *Result) {
  auto *F = xGetPrdOf<yVDef_z_Q2971Interface_06_gen2relc>(&yPrdR_z_Q2971Interface_06_gen2relc);
  F->gen = Gen;
  F->Result = Result;
  return F;
}
yVDef_z_Q2971Interface_00_add2gen *yAdd2Gen(const z_Q2971Interface_41_add_partymsg &Add,
                                            z_Q2971Interface_3N_genmsg *Result) {
  auto *F = xGetPrdOf<yVDef_z_Q2971Interface_00_add2gen>(&yPrdR_z_Q2971Interface_00_add2gen);
  F->add = Add;
  F->Result = Result;
  return F;
}
yVDef_z_Q2971Interface_02_gen2setup *yGen2Setup(const z_Q2971Interface_3N_genmsg &Gen,
                                                z_Q2971Interface_3T_setupmsg *Result) {
  auto *F = xGetPrdOf<yVDef_z_Q2971Interface_02_gen2setup>(&yPrdR_z_Q2971Interface_02_gen2setup);
  F->gen = Gen;
  F->Result = Result;
  return F;
}
yVDef_z_Q2971Interface_0N_gen2addrej *yGen2AddRej(const z_Q2971Interface_3N_genmsg &Gen,
                                                  z_Q2971Interface_44_add_party_rejectmsg *Result) {
  auto *F = xGetPrdOf<yVDef_z_Q2971Interface_0N_gen2addrej>(&yPrdR_z_Q2971Interface_0N_gen2addrej);
  F->gen = Gen;
  F->Result = Result;
  return F;
}
void ySetOutgen(yNetAP *V, SDL_Integer *Field, SDL_Integer Value) {
  *Field = Value;
  xAssigned("outgen := ", &V->outgen, &ySrtR_z_Q2971Interface_3N_genmsg);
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
  XSYMBOL(19, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_CreateAPOCC) // create_apocc_req(cr)
  yV->cr = yParams<yPDef_z_Q2971Interface_2X_create_apocc_req>(VarP)->Param1;
  XSYMBOL(20, OUTPUT)
  {
    auto *S = xGetSignalOf<yPDef_z_Q2971Interface_2Y_create_apocc_cnf>(
        &ySigR_z_Q2971Interface_2Y_create_apocc_cnf, VarP->Sender, VarP->Self);
    S->Param1 = VarP->Self;
    xOutput(S);
  }
  XSYMBOL(21, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_InitTrunk) // init_trunk_ind(trunknr, refp, PId)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_2Q_init_trunk_ind>(VarP);
    yV->trunknr = S->Param1;
    yV->refp = S->Param2;
    yV->PId = S->Param3;
  }
  XSYMBOL(22, TASK)
  yV->ttr.A[yV->trunknr] = yV->refp;
  xAssigned("ttr := ", &yV->ttr, &ySrtR_z_Q2971Types_0000519_trunktorpt);
  XSTATEMENT(23, TASK)
  yV->ttp.A[yV->trunknr] = yV->PId;
  xAssigned("ttp := ", &yV->ttp, &ySrtR_z_Q2971Types_000051A_trunktopid);
  XSYMBOL(24, TASK)
  yAss_z_Q2971Types_000051G_trunkstring(
      &yV->alltrunks,
      yConcat_z_Q2971Types_000051G_trunkstring(
          yV->alltrunks, yMkString_z_Q2971Types_000051G_trunkstring(yV->trunknr)),
      0);
  xAssigned("alltrunks := ", &yV->alltrunks, &ySrtR_z_Q2971Types_000051G_trunkstring);
  XSYMBOL(25, OUTPUT)
  yOutput(VarP, ySigR_z_Q2971Interface_2R_init_trunk_rsp, yV->PId);
  XSYMBOL(26, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(yE_AddPartyToTrunk) // add_party_to_trunk(party, trunknr)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_36_add_party_to_trunk>(VarP);
    yV->party = S->Param1;
    yV->trunknr = S->Param2;
  }
  XSYMBOL(27, TASK)
  yV->ptt.A[yV->party] = yV->trunknr;
  xAssigned("ptt := ", &yV->ptt, &ySrtR_z_Q2971Types_0000518_partytotrunk);
  XSYMBOL(28, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- A new call: the SETUP of the calling user, passed on by its
  // outgoing call control, goes to an incoming call control on the called
  // party's trunk. No incoming call control can come for a trunk without
  // coordination: such a call is refused at once, as one without route is.
  XINPUT(yE_Setup) // setup_ind(setupvar, gloc)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_27_setup_ind>(VarP);
    yV->setupvar = S->Param1;
    yV->gloc = S->Param2;
  }
  XSYMBOL(66, TASK)
  yV->lastSender = VarP->Sender;
  xAssigned("lastSender := ", &yV->lastSender, &xSrtR_SDL_PId);
  XSYMBOL(67, VALUECALL)
  XCALL(ySetup2Gen(yV->setupvar, &yV->yGen), -1, 67)
  XSYMBOL(68, VALUECALL)
  XCALL(yCheckMsgCall(yV->yGen, &yV->yRes), -1, 68)
  XSYMBOL(69, DECISION)
  switch (xDecisionOf(yV->yRes, &ySrtR_z_Q2971Interface_4J_checkresulttype)) {
    case z_Q2971Interface_4J0_ok:
      break;
    case z_Q2971Interface_4J4_clearcall:
      goto yl_setup_clear;
    default:
      xDecisionError(yV->yRes, &ySrtR_z_Q2971Interface_4J_checkresulttype);
      goto yl_suspend;
  }
  XSYMBOL(70, TASK)
  yV->intrunk = yV->ptt.A[yV->setupvar.cdpn];
  xAssigned("intrunk := ", &yV->intrunk, yTrunkSort);
  XSYMBOL(71, DECISION)
  if (xDecision(xEq_SDL_PId_NULL(&yV->ttp.A[yV->intrunk]))) {
    XSYMBOL(82, TASK)
    ySetOutgen(yV, &yV->outgen.cause, z_Q2971Interface_481_no3);
    XSTATEMENT(83, TASK)
    ySetOutgen(yV, &yV->outgen.call_reference, yV->setupvar.call_reference);
    XSTATEMENT(84, TASK)
    ySetOutgen(yV, &yV->outgen.endpoint_reference, yV->setupvar.endpoint_reference);
    XJOIN(85, yl_setup_clear)
  }
  XSYMBOL(72, VALUECALL)
  XCALL(yCreateICCCall(yV->setupvar.call_reference, yV->intrunk, &yV->PId), -1, 72)
  XSYMBOL(73, CALL)
  XCALL(yAddACSEntryCall(yV->gloc, yV->lastSender, yV->PId, yV->intrunk, yV->gloc.trunknr), -1, 73)
  XSYMBOL(74, TASK)
  yV->procvar.call_reference = yV->setupvar.call_reference;
  xAssigned("procvar := ", &yV->procvar, &ySrtR_z_Q2971Interface_3V_call_proceedingmsg);
  XSTATEMENT(75, TASK)
  yV->procvar.endpoint_reference = yV->setupvar.endpoint_reference;
  xAssigned("procvar := ", &yV->procvar, &ySrtR_z_Q2971Interface_3V_call_proceedingmsg);
  XSYMBOL(76, OUTPUT)
  yOutputMsg(VarP, ySigR_z_Q2971Interface_1Q_call_proceeding_req, yV->lastSender, yV->procvar);
  XSYMBOL(77, OUTPUT)
  yOutputMsg(VarP, ySigR_z_Q2971Interface_1P_setup_req, yV->PId, yV->setupvar);
  XSYMBOL(78, NEXTSTATE)
  XNEXTSTATE(yIdle);
yl_setup_clear:
  XSYMBOL(79, VALUECALL)
  XCALL(yGen2Relc(yV->outgen, &yV->yRelc), -1, 79)
  XSYMBOL(80, OUTPUT)
  yOutputMsg(VarP, ySigR_z_Q2971Interface_1V_release_complete_req, yV->lastSender, yV->yRelc);
  XSYMBOL(81, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- A party added by the calling side: it joins the call's leg on its
  // trunk when that trunk is a tb_ref_point trunk, and is offered as a new
  // call otherwise, to the existing leg or to a new one. A party whose
  // trunk has no coordination is rejected at once, as one without route.
  XINPUT(yE_AddParty) // add_party_ind(addvar, gloc)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_2I_add_party_ind>(VarP);
    yV->addvar = S->Param1;
    yV->gloc = S->Param2;
  }
  XSYMBOL(86, VALUECALL)
  XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005T_firstoutpidofcr, yV->addvar.call_reference, 0,
                         &yV->lastSender),
        -1, 86)
  XSYMBOL(87, VALUECALL)
  XCALL(yAdd2Gen(yV->addvar, &yV->yGen), -1, 87)
  XSYMBOL(88, VALUECALL)
  XCALL(yCheckMsgCall(yV->yGen, &yV->yRes), -1, 88)
  XSYMBOL(89, DECISION)
  switch (xDecisionOf(yV->yRes, &ySrtR_z_Q2971Interface_4J_checkresulttype)) {
    case z_Q2971Interface_4J0_ok:
      break;
    case z_Q2971Interface_4J4_clearcall:
      goto yl_add_reject;
    default:
      xDecisionError(yV->yRes, &ySrtR_z_Q2971Interface_4J_checkresulttype);
      goto yl_suspend;
  }
  XSYMBOL(90, TASK)
  yV->intrunk = yV->ptt.A[yV->addvar.cdpn];
  xAssigned("intrunk := ", &yV->intrunk, yTrunkSort);
  XSYMBOL(91, DECISION)
  if (xDecision(xEq_SDL_PId_NULL(&yV->ttp.A[yV->intrunk]))) {
    XSYMBOL(108, TASK)
    ySetOutgen(yV, &yV->outgen.cause, z_Q2971Interface_481_no3);
    XSTATEMENT(109, TASK)
    ySetOutgen(yV, &yV->outgen.call_reference, yV->addvar.call_reference);
    XSTATEMENT(110, TASK)
    ySetOutgen(yV, &yV->outgen.endpoint_reference, yV->addvar.endpoint_reference);
    XJOIN(111, yl_add_reject)
  }
  XSYMBOL(92, VALUECALL)
  XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005U_firstinpidofcrtrunk, yV->addvar.call_reference,
                         yV->intrunk, &yV->PId),
        -1, 92)
  XSYMBOL(93, DECISION)
  if (xDecision(xEq_SDL_PId_NULL(&yV->PId))) {
    XSYMBOL(94, VALUECALL)
    XCALL(yCreateICCCall(yV->addvar.call_reference, yV->intrunk, &yV->PId), -1, 94)
    goto yl_add_offer;
  }
  XSYMBOL(95, DECISION)
  if (xDecision(yV->ttr.A[yV->intrunk] == z_Q2971Interface_4K0_tb_ref_point)) {
    XSYMBOL(96, CALL)
    XCALL(yAddACSEntryCall(yV->gloc, yV->lastSender, yV->PId, yV->intrunk, yV->gloc.trunknr), -1,
          96)
    XSYMBOL(97, OUTPUT)
    yOutputMsg(VarP, ySigR_z_Q2971Interface_20_add_party_req, yV->PId, yV->addvar);
    XSYMBOL(103, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
yl_add_offer:
  XSYMBOL(98, CALL)
  XCALL(yAddACSEntryCall(yV->gloc, yV->lastSender, yV->PId, yV->intrunk, yV->gloc.trunknr), -1, 98)
  XSYMBOL(99, VALUECALL)
  XCALL(yAdd2Gen(yV->addvar, &yV->outgen), -1, 99)
  XSYMBOL(100, VALUECALL)
  XCALL(yGen2Setup(yV->outgen, &yV->ySetup), -1, 100)
  XSYMBOL(101, OUTPUT)
  yOutputMsg(VarP, ySigR_z_Q2971Interface_1P_setup_req, yV->PId, yV->ySetup);
  XSYMBOL(102, NEXTSTATE)
  XNEXTSTATE(yIdle);
yl_add_reject:
  XSYMBOL(104, VALUECALL)
  XCALL(yGen2AddRej(yV->outgen, &yV->yAddRej), -1, 104)
  XSYMBOL(105, OUTPUT)
  yOutputMsg(VarP, ySigR_z_Q2971Interface_21_add_party_reject_req, yV->lastSender, yV->yAddRej);
  XSYMBOL(106, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_ConnectAck) // connect_acknowledge_ind(conackvar, gloc): nothing is relayed
  {
    auto *S = yParams<yPDef_z_Q2971Interface_2B_connect_acknowledge_ind>(VarP);
    yV->conackvar = S->Param1;
    yV->gloc = S->Param2;
  }
  XSYMBOL(107, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- The answers of a party's leg go to the calling side unchanged.
  XINPUT(yE_PartyAlerting) // party_alerting_ind(palertvar, gloc)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_2L_party_alerting_ind>(VarP);
    yV->palertvar = S->Param1;
    yV->gloc = S->Param2;
  }
  XSYMBOL(112, VALUECALL)
  XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005Y_firstoutpidofcrer, yV->palertvar.call_reference,
                         yV->palertvar.endpoint_reference, &yV->PId),
        -1, 112)
  XSYMBOL(113, DECISION)
  if (!xDecision(xEq_SDL_PId_NULL(&yV->PId))) {
    XSYMBOL(114, OUTPUT)
    yOutputMsg(VarP, ySigR_z_Q2971Interface_23_party_alerting_req, yV->PId, yV->palertvar);
  }
  XSYMBOL(115, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_AddPartyAck) // add_party_acknowledge_ind(addackvar, gloc)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_2K_add_party_acknowledge_ind>(VarP);
    yV->addackvar = S->Param1;
    yV->gloc = S->Param2;
  }
  XSYMBOL(116, VALUECALL)
  XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005Y_firstoutpidofcrer, yV->addackvar.call_reference,
                         yV->addackvar.endpoint_reference, &yV->PId),
        -1, 116)
  XSYMBOL(117, DECISION)
  if (!xDecision(xEq_SDL_PId_NULL(&yV->PId))) {
    XSYMBOL(118, OUTPUT)
    yOutputMsg(VarP, ySigR_z_Q2971Interface_22_add_party_acknowledge_req, yV->PId, yV->addackvar);
  }
  XSYMBOL(119, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- A NOTIFY goes to the other side; from the calling side, with the
  // test purpose Endpoint_Reference_Missing on, to every party's leg.
  XINPUT(yE_Notify) // notify_ind(notfvar, gloc)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_2O_notify_ind>(VarP);
    yV->notfvar = S->Param1;
    yV->gloc = S->Param2;
  }
  XSYMBOL(120, DECISION)
  if (!xDecision(yV->gloc.locside == z_Q2971Interface_4D6_network_protocol_outgoing))
    goto yl_notify_in;
  XSYMBOL(121, RPC)
  {
    auto *C = xRemoteCall<yPDef_pCALL_z_Q2971Types_00F_endpoint_reference_missing>(
        VarP, yRPCR_z_Q2971Types_00F_endpoint_reference_missing,
        ySigR_pCALL_z_Q2971Types_00F_endpoint_reference_missing);
    C->Param1 = yV->gloc;
    xOutput(C);
  }
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_00F_endpoint_reference_missing, yE_NotifyReply)
  yV->yAnswer = yParams<yPDef_pREPLY_z_Q2971Types_00F_endpoint_reference_missing>(VarP)->Param1;
  XSYMBOL(122, DECISION)
  if (xDecision(yV->yAnswer)) {
    XSYMBOL(123, VALUECALL)
    XCALL(yACSAllERCall(yPrdR_z_Q2971Types_00005W_allerofcr, yV->gloc.cr, 0, &yV->erstr), -1, 123)
    XSYMBOL(124, TASK)
    ySetIndex(yV, 1);
  yl_notify_next:
    XSYMBOL(125, DECISION)
    if (xDecision(yV->index <= yLength_z_Q2971Types_000051D_erstring(yV->erstr))) {
      XSYMBOL(126, VALUECALL)
      XCALL(yACSFirstBoolCall(yPrdR_z_Q2971Types_00005X_firstptmpallowedofcrer, yV->gloc.cr,
                              yExtr_z_Q2971Types_000051D_erstring(yV->erstr, yV->index),
                              &yV->yAnswer),
            -1, 126)
      XSYMBOL(127, DECISION)
      if (xDecision(yV->yAnswer)) {
        XSYMBOL(128, TASK)
        yV->notfvar.endpoint_reference = yExtr_z_Q2971Types_000051D_erstring(yV->erstr, yV->index);
        xAssigned("notfvar := ", &yV->notfvar, &ySrtR_z_Q2971Interface_3S_notifymsg);
      } else {
        XSYMBOL(129, TASK)
        yV->notfvar.endpoint_reference = -1;
        xAssigned("notfvar := ", &yV->notfvar, &ySrtR_z_Q2971Interface_3S_notifymsg);
      }
      XSYMBOL(130, VALUECALL)
      XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005V_firstinpidofcrer, yV->gloc.cr,
                             yExtr_z_Q2971Types_000051D_erstring(yV->erstr, yV->index), &yV->PId),
            -1, 130)
      XSYMBOL(131, DECISION)
      if (!xDecision(xEq_SDL_PId_NULL(&yV->PId))) {
        XSYMBOL(132, OUTPUT)
        yOutputMsg(VarP, ySigR_z_Q2971Interface_26_notify_req, yV->PId, yV->notfvar);
      }
      XSYMBOL(133, TASK)
      ySetIndex(yV, yV->index + 1);
      goto yl_notify_next;
    }
    XSYMBOL(134, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  XSYMBOL(135, VALUECALL)
  XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005V_firstinpidofcrer, yV->gloc.cr, yV->gloc.er,
                         &yV->PId),
        -1, 135)
  XSYMBOL(136, DECISION)
  if (!xDecision(xEq_SDL_PId_NULL(&yV->PId))) {
    XSYMBOL(137, OUTPUT)
    yOutputMsg(VarP, ySigR_z_Q2971Interface_26_notify_req, yV->PId, yV->notfvar);
  }
  XSYMBOL(138, NEXTSTATE)
  XNEXTSTATE(yIdle);
yl_notify_in:
  XSYMBOL(139, VALUECALL)
  XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005T_firstoutpidofcr, yV->gloc.cr, 0, &yV->PId), -1,
        139)
  XSYMBOL(140, DECISION)
  if (!xDecision(xEq_SDL_PId_NULL(&yV->PId))) {
    XSYMBOL(141, OUTPUT)
    yOutputMsg(VarP, ySigR_z_Q2971Interface_26_notify_req, yV->PId, yV->notfvar);
  }
  XSYMBOL(142, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- Restart of a trunk asked by the environment. A trunk that was never
  // announced has no coordination to create a restart process: the request
  // is refused here, since no create_restart_cnf could end the wait.
  XINPUT(yE_RestartReq) // netapp_restart_req(trunknr)
  yV->trunknr = yParams<yPDef_z_Q2971Interface_37_netapp_restart_req>(VarP)->Param1;
  XSYMBOL(29, DECISION)
  if (xDecision(xEq_SDL_PId_NULL(&yV->ttp.A[yV->trunknr]))) {
    XSYMBOL(30, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  XSYMBOL(31, TASK)
  yV->restvar.call_reference = 0;
  xAssigned("restvar := ", &yV->restvar, &ySrtR_z_Q2971Interface_3Z_restartmsg);
  XSYMBOL(32, OUTPUT)
  yOutput(VarP, ySigR_z_Q2971Interface_33_create_restart_req, yV->ttp.A[yV->trunknr]);
  XSYMBOL(33, NEXTSTATE)
  XNEXTSTATE(yAwaitRestart);

  XINPUT(yE_RestartAck) // restart_acknowledge_ind(restackvar, gloc)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_2H_restart_acknowledge_ind>(VarP);
    yV->restackvar = S->Param1;
    yV->gloc = S->Param2;
  }
  XSYMBOL(34, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_RestartCnf) // create_restart_cnf(PId)
  yV->PId = yParams<yPDef_z_Q2971Interface_35_create_restart_cnf>(VarP)->Param1;
  XSYMBOL(35, OUTPUT)
  yOutputMsg(VarP, ySigR_z_Q2971Interface_1Y_restart_req, yV->PId, yV->restvar);
  XSYMBOL(36, NEXTSTATE)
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
  XSYMBOL(37, TASK)
  yV->lastSender = VarP->Sender;
  xAssigned("lastSender := ", &yV->lastSender, &xSrtR_SDL_PId);
  XSYMBOL(38, TASK)
  yV->outgen.endpoint_reference = -1;
  xAssigned("outgen := ", &yV->outgen, yGenSort);
  XSYMBOL(39, TASK)
  yV->outgen.cause = z_Q2971Interface_48C_no41;
  xAssigned("outgen := ", &yV->outgen, yGenSort);
  XSYMBOL(40, VALUECALL)
  XCALL(yACSNotTrunkCall(yV->gloc.trunknr, &yV->crstr, &yV->pidstr), -1, 40)
  XSYMBOL(41, CALL)
  XCALL(yACSDeleteCall(yPrdR_z_Q2971Types_000515_deletepidoftrunk, 0, yV->gloc.trunknr), -1, 41)
  XSYMBOL(42, OUTPUT)
  yOutput(VarP, ySigR_z_Q2971Interface_2U_reset_calls, yV->ttp.A[yV->gloc.trunknr]);
  XSYMBOL(43, TASK)
  ySetIndex(yV, 1);
yl_release_next:
  XSYMBOL(44, DECISION)
  if (xDecision(yV->index <= yLength_z_Q2971Types_000051E_pidstring(yV->pidstr))) {
    XSYMBOL(45, TASK)
    yV->outgen.call_reference = yExtr_z_Q2971Types_000051F_crstring(yV->crstr, yV->index);
    xAssigned("outgen := ", &yV->outgen, yGenSort);
    XSYMBOL(46, DECISION)
    if (!xDecision(yNullAt(yV, yV->index))) {
      XSYMBOL(47, VALUECALL)
      XCALL(yGen2Rel(yV->outgen, &yV->relvar), -1, 47)
      XSYMBOL(48, OUTPUT)
      yOutputMsg(VarP, ySigR_z_Q2971Interface_1U_release_req, yPIdAt(yV, yV->index), yV->relvar);
    }
    XSYMBOL(49, TASK)
    ySetIndex(yV, yV->index + 1);
    goto yl_release_next;
  }
  XSYMBOL(50, VALUECALL)
  XCALL(yRest2Gen(yV->restvar, &yV->yGen), -1, 50)
  XSYMBOL(51, VALUECALL)
  XCALL(yGen2RestAck(yV->yGen, &yV->restackvar), -1, 51)
  XSYMBOL(52, OUTPUT)
  yOutputMsg(VarP, ySigR_z_Q2971Interface_1Z_restart_acknowledge_req, yV->lastSender,
             yV->restackvar);
  XSYMBOL(53, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_DeleteICC) // delete_icc_req(cr, atrunk)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_31_delete_icc_req>(VarP);
    yV->cr = S->Param1;
    yV->atrunk = S->Param2;
  }
  XSYMBOL(54, CALL)
  XCALL(yACSDeleteCall(yPrdR_z_Q2971Types_000514_deleteinpidofcrtrunk, yV->cr, yV->atrunk), -1, 54)
  XSYMBOL(55, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_DeleteOCC) // delete_occ_req(cr)
  yV->cr = yParams<yPDef_z_Q2971Interface_32_delete_occ_req>(VarP)->Param1;
  XSYMBOL(56, CALL)
  XCALL(yACSDeleteCall(yPrdR_z_Q2971Types_000512_deleteoutpidofcr, yV->cr, 0), -1, 56)
  XSYMBOL(57, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // ttr stays: a new leg toward that trunk still takes its ptmpAllowed
  // from ttr.
  XINPUT(yE_NoPTMP) // trunk_understands_no_ptmp(trunknr)
  yV->trunknr = yParams<yPDef_z_Q2971Interface_2T_trunk_understands_no_ptmp>(VarP)->Param1;
  XSYMBOL(58, CALL)
  XCALL(yChangePTMPAllowedCall(yV->trunknr), -1, 58)
  XSYMBOL(59, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // The trunks in the order of their announcement; one announced twice
  // hears it twice.
  XINPUT(yE_ResetCalls) // netapp_reset_calls
  XSYMBOL(60, TASK)
  ySetIndex(yV, 1);
yl_reset_next:
  XSYMBOL(61, DECISION)
  if (xDecision(yV->index <= yLength_z_Q2971Types_000051G_trunkstring(yV->alltrunks))) {
    XSYMBOL(62, OUTPUT)
    yOutput(VarP, ySigR_z_Q2971Interface_2U_reset_calls,
            yV->ttp.A[yExtr_z_Q2971Types_000051G_trunkstring(yV->alltrunks, yV->index)]);
    XSYMBOL(63, TASK)
    ySetIndex(yV, yV->index + 1);
    goto yl_reset_next;
  }
  XSYMBOL(64, TASK)
  yAss_z_Q2971Types_000051C_activecallstring(
      &yV->acs, yEmptystring_z_Q2971Types_000051C_activecallstring(), 0);
  xAssigned("acs := ", &yV->acs, &ySrtR_z_Q2971Types_000051C_activecallstring);
  XSYMBOL(65, NEXTSTATE)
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
