// The network access point NetAP_PT: its states, its transitions (trunks,
// routing, restart and clean-up; the switching of calls and parties and
// the clearing of their other sides) and its subtree. Symbol numbers in
// brackets; the numbers 1 to 33 are the inputs, 25 signals and the 8
// replies of remote procedures, each entering the transition of its
// number.
//
//   start 0: every variable its start value; nextstate Idle (34)
//   1  Idle, create_apocc_req(cr): output create_apocc_cnf(self) to the
//      sender (35); nextstate Idle (36)
//   2  Idle, init_trunk_ind(trunknr, refp, PId): ttr(trunknr) := refp (37),
//      ttp(trunknr) := PId (38); alltrunks := alltrunks // MkString(
//      trunknr) (39); output init_trunk_rsp to PId (40); nextstate - (41)
//   3  Idle, add_party_to_trunk(party, trunknr): ptt(party) := trunknr
//      (42); nextstate Idle (43)
//   4  Idle, setup_ind(setupvar, gloc): lastSender := sender (81);
//      setup2Gen(setupvar) (82); checkMsg of it (83); the result (84)?
//        OK: intrunk := ptt(setupvar!cdpn) (85); ttp(intrunk) = NULL (86)?
//          true: the called party's trunk has no coordination, the call is
//          refused as one without route: outgen!cause := no3 (97),
//          outgen!call_reference := setupvar!call_reference (98),
//          outgen!endpoint_reference := setupvar!endpoint_reference (99);
//          join the clearing (100)
//          false: PId := createICC(setupvar!call_reference, intrunk) (87);
//          addACSEntry(gloc, lastSender, PId, intrunk, gloc!trunknr) (88);
//          procvar!call_reference := setupvar!call_reference (89),
//          procvar!endpoint_reference := setupvar!endpoint_reference (90);
//          output call_proceeding_req(procvar) to lastSender (91); output
//          setup_req(setupvar) to PId (92); nextstate Idle (93)
//        ClearCall: gen2Relc(outgen) (94); output release_complete_req of
//          it to lastSender (95); nextstate Idle (96)
//        any other: the decision error
//   5  Idle, call_proceeding_ind(procvar, gloc): lastSender := sender
//      (158); proc2Gen(procvar) (159); checkMsg of it (160); the result
//      (161)? OK: nextstate Idle (162); ClearCall: the clearing of a failed
//      check
//      The clearing of a failed check (5, 8, 10): relvar := gen2Rel(outgen)
//      (163); output release_req(relvar) to lastSender (164); join
//      clearOtherSide (165)
//   8  Idle, alerting_ind(alertvar, gloc): lastSender := sender (166);
//      alert2Gen(alertvar) (167); checkMsg of it (168); the result (169)?
//      ClearCall: the clearing of a failed check; OK: PId :=
//      firstOutPIdOfCR(alertvar!call_reference) (170); PId = NULL (171)?
//      true: nextstate Idle (172); false: ask whatLinkState at PId (173),
//      its answer (9); the call state (174)? UN3: output alerting_req(
//      alertvar) to PId (175); UN4, UN10: outgen := alert2Gen(alertvar)
//      (176), gen2PAlert(outgen) (177), output party_alerting_req of it to
//      PId (178); nextstate Idle (179)
//   10 Idle, connect_ind(convar, gloc): lastSender := sender (180);
//      con2Gen(convar) (181); checkMsg of it (182); the result (183)?
//      ClearCall: the clearing of a failed check; OK: PId :=
//      firstOutPIdOfCR(convar!call_reference) (184); con2Gen(convar)
//      (185), gen2ConAck of it (186), output connect_acknowledge_req of it
//      to lastSender (187); PId = NULL (188)? true: nextstate Idle (189);
//      false: ask whatLinkState at PId (190), its answer (11); the call
//      state (191)? UN3, UN4: output connect_req(convar) to PId (192);
//      UN10: outgen := con2Gen(convar) (193), gen2AddAck(outgen) (194),
//      output add_party_acknowledge_req of it to PId (195); nextstate Idle
//      (196)
//   12 Idle, connect_acknowledge_ind(conackvar, gloc): nextstate Idle (122)
//   13 Idle, add_party_ind(addvar, gloc): lastSender :=
//      firstOutPIdOfCR(addvar!call_reference) (101); add2Gen(addvar) (102);
//      checkMsg of it (103); the result (104)?
//        OK: intrunk := ptt(addvar!cdpn) (105); ttp(intrunk) = NULL (106)?
//          true: refused as a party without route: outgen!cause := no3
//          (123), outgen!call_reference (124), outgen!endpoint_reference
//          (125) from addvar; join the rejection (126)
//          false: PId := firstInPIdOfCRTrunk(addvar!call_reference,
//          intrunk) (107); PId = NULL (108)? true: PId := createICC(
//          addvar!call_reference, intrunk) (109), the party offered as a new
//          call (113); false: ttr(intrunk) = tb_ref_point (110)? true:
//          addACSEntry(gloc, lastSender, PId, intrunk, gloc!trunknr) (111),
//          output add_party_req(addvar) to PId (112), nextstate Idle (118);
//          false: the party offered as a new call to PId (113)
//        ClearCall: gen2AddRej(outgen) (119); output add_party_reject_req of
//          it to lastSender (120); nextstate Idle (121)
//        any other: the decision error
//      Offering the party as a new call: addACSEntry(gloc, lastSender, PId,
//      intrunk, gloc!trunknr) (113); outgen := add2Gen(addvar) (114);
//      gen2Setup(outgen) (115); output setup_req of it to PId (116);
//      nextstate Idle (117)
//   14 Idle, party_alerting_ind(palertvar, gloc): PId := firstOutPIdOfCRER(
//      call_reference, endpoint_reference of palertvar) (127); PId = NULL
//      (128)? false: output party_alerting_req(palertvar) to PId (129);
//      nextstate Idle (130)
//   15 Idle, add_party_acknowledge_ind(addackvar, gloc): the same with
//      addackvar and add_party_acknowledge_req (131 to 134)
//   16 Idle, add_party_reject_ind(addrejvar, gloc): PId := firstOutPIdOfCR(
//      addrejvar!call_reference) (197); PId = NULL (198)? true: nextstate
//      Idle (199); false: ask otherPartyActive(addrejvar!
//      endpoint_reference) at PId (200), its answer (17); the answer (201)?
//      true: output add_party_reject_req(addrejvar) to PId (202); false:
//      outgen := addRej2Gen(addrejvar) (203), gen2Rel(outgen) (204), output
//      release_req of it to PId (205); nextstate Idle (206)
//   18 Idle, notify_ind(notfvar, gloc): gloc!locside =
//      Network_Protocol_Outgoing (135)?
//        true: ask Endpoint_Reference_Missing(gloc) (136), its answer (19);
//          the answer (137)?
//          true: erstr := allEROfCR(gloc!cr) (138); index := 1 (139);
//            index <= Length(erstr) (140)? true: firstPTMPAllowedOfCRER(
//            gloc!cr, erstr(index)) (141)? (142) true: notfvar!
//            endpoint_reference := erstr(index) (143); false: := -1 (144);
//            PId := firstInPIdOfCRER(gloc!cr, erstr(index)) (145); PId = NULL
//            (146)? false: output notify_req(notfvar) to PId (147); index :=
//            index + 1 (148), back to 140; false: nextstate Idle (149)
//          false: PId := firstInPIdOfCRER(gloc!cr, gloc!er) (150); PId =
//            NULL (151)? false: output notify_req(notfvar) to PId (152);
//            nextstate Idle (153)
//        false: PId := firstOutPIdOfCR(gloc!cr) (154); PId = NULL (155)?
//          false: output notify_req(notfvar) to PId (156); nextstate Idle
//          (157)
//   20 Idle, release_ind(relvar, gloc): lastSender := sender (207); outgen
//      := rel2Gen(relvar) (208); gloc!er = -1 (209)? true: PId :=
//      lastSender (210); false: from the calling side (211)? PId :=
//      firstOutPIdOfCRER(gloc!cr, gloc!er) (212), otherwise
//      firstInPIdOfCRER (213); PId = NULL (214)? false: gen2Relc(outgen)
//      (215), output release_complete_req of it to PId (216); from the
//      calling side (217)? deleteOutPIdOfCR(gloc!cr) (218), otherwise
//      deleteInPIdOfCRTrunk(gloc!cr, gloc!trunknr) (219); join
//      clearOtherSide (220)
//   21 Idle, release_complete_ind(relcvar, gloc): from the calling side
//      (221)? deleteOutPIdOfCR(gloc!cr) (222), otherwise
//      deleteInPIdOfCRTrunk(gloc!cr, gloc!trunknr) (223); relc2Gen(relcvar)
//      (224), relvar := gen2Rel of it (225); relvar!endpoint_reference := -1
//      (226); join clearOtherSide (227)
//      clearOtherSide: from the calling side (228)?
//        true: pidstr := allInPIdOfCR(gloc!cr) (229); index := 1 (230);
//          index <= Length(pidstr) (231)? true: pidstr(index) = NULL (232)?
//          false: output release_req(relvar) to it (233); index := index +
//          1 (234), back to 231; false: nextstate Idle (235)
//        false: erstr := allEROfCRTrunk(gloc!cr, gloc!trunknr) (236);
//          allEROfCR(gloc!cr) (237), allnum := its length (238); outgen :=
//          rel2Gen(relvar) (239); index := 1 (240); allnum = Length(erstr)
//          (241)? true: Length(erstr) = 0 (242)? true: nextstate Idle
//          (243); false: PId := firstOutPIdOfCRER(gloc!cr, erstr(1)) (244);
//          PId = NULL (245)? true: nextstate Idle (246); false: join the
//          release of the calling side (247)
//          false: index <= Length(erstr) (248)? false: nextstate Idle (249);
//          true: PId := firstOutPIdOfCRER(gloc!cr, erstr(index)) (250); PId
//          = NULL (251)? false: ask otherPartyActive(erstr(index)) at PId
//          (252), its answer (6); the answer (253)? false: the release of
//          the calling side; true: outgen!endpoint_reference :=
//          erstr(index) (254); ask whatPartyStateOfLink(erstr(index)) at
//          PId (255), its answer (7); P2 (256)? true: gen2AddRej(outgen)
//          (257), output add_party_reject_req of it to PId (258); false:
//          gen2Drop(outgen) (259), output drop_party_req of it to PId
//          (260); index := index + 1 (261), back to 248
//        The release of the calling side: outgen!endpoint_reference :=
//          erstr(index) (262); gen2Rel(outgen) (263); output release_req of
//          it to PId (264); nextstate Idle (265)
//   22 Idle, drop_party_ind(dropvar, gloc): outgen := drop2Gen(dropvar)
//      (266); from the calling side (267)? PId := firstOutPIdOfCRER(gloc!cr,
//      gloc!er) (268), deleteOutPIdOfCRER (269); otherwise PId :=
//      firstInPIdOfCRER (270), deleteInPIdOfCRER (271); PId = NULL (272)?
//      false: gen2DropAck(outgen) (273), output drop_party_acknowledge_req
//      of it to PId (274)
//      The other side: from the calling side (275)? PId := firstInPIdOfCRER(
//      gloc!cr, gloc!er) (276), otherwise firstOutPIdOfCRER (277); PId =
//      NULL (278)? true: nextstate Idle (279); false: ask otherPartyActive(
//      gloc!er) at PId (280), its answer (23); the answer (281)? true: ask
//      whatPartyStateOfLink(gloc!er) at PId (282), its answer (24); P2
//      (283)? true: drop2Gen(dropvar) (284), gen2AddRej of it (285), output
//      add_party_reject_req of it to PId (286); false: output
//      drop_party_req(dropvar) to PId (287); false: outgen :=
//      drop2Gen(dropvar) (288), gen2Rel(outgen) (289), output release_req of
//      it to PId (290); nextstate Idle (291)
//   25 Idle, drop_party_acknowledge_ind(dropackvar, gloc): from the calling
//      side (292)? deleteOutPIdOfCRER(gloc!cr, gloc!er) (293), otherwise
//      deleteInPIdOfCRER (294); dropAck2Gen(dropackvar) (295), dropvar :=
//      gen2Drop of it (296); join the other side (297)
//   26 Idle, netapp_restart_req(trunknr): ttp(trunknr) = NULL (44)? true:
//      the trunk was never announced, nothing is sent; nextstate Idle (45);
//      false: restvar!call_reference := 0 (46); output create_restart_req
//      to ttp(trunknr) (47); nextstate AwaitCreateRestartCnf (48)
//   27 Idle, restart_acknowledge_ind(restackvar, gloc): nextstate Idle (49)
//   28 AwaitCreateRestartCnf, create_restart_cnf(PId): output
//      restart_req(restvar) to PId (50); nextstate Idle (51)
//   29 Idle, restart_ind(restvar, gloc): lastSender := sender (52);
//      outgen!endpoint_reference := -1 (53); outgen!cause := no41 (54);
//      pidstr := allPIdOfNotTrunk(gloc!trunknr, crstr) (55);
//      deletePIdOfTrunk(gloc!trunknr) (56); output reset_calls to
//      ttp(gloc!trunknr) (57); index := 1 (58); index <= Length(pidstr)
//      (59)? true: outgen!call_reference := crstr(index) (60); pidstr(index)
//      = NULL (61)? false: gen2Rel(outgen) (62), output release_req to
//      pidstr(index) (63); index := index + 1 (64), back to 59; false:
//      rest2Gen(restvar) (65), restackvar := gen2RestAck of it (66); output
//      restart_acknowledge_req(restackvar) to lastSender (67); nextstate
//      Idle (68)
//   30 Idle, delete_icc_req(cr, atrunk): deleteInPIdOfCRTrunk(cr, atrunk)
//      (69); nextstate Idle (70)
//   31 Idle, delete_occ_req(cr): deleteOutPIdOfCR(cr) (71); nextstate Idle
//      (72)
//   32 Idle, trunk_understands_no_ptmp(trunknr): changePTMPAllowedOfTrunk(
//      trunknr) (73); nextstate Idle (74)
//   33 Idle, netapp_reset_calls: index := 1 (75); index <= Length(
//      alltrunks) (76)? true: output reset_calls to ttp(alltrunks(index))
//      (77); index := index + 1 (78), back to 76; false: acs := empty (79);
//      nextstate Idle (80)
//   create_icc_cnf and create_restart_cnf in Idle are consumed without a
//   transition; in AwaitCreateRestartCnf every signal but
//   create_restart_cnf is saved.
#include "q2971/types/netap.h"

#include <array>
#include <vector>

#include "q2971/types/activecalls.h"
#include "q2971/types/converterframes.h"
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
  yE_CallProceeding = 5,
  yE_ClearOtherActive = 6,
  yE_ClearOtherState = 7,
  yE_Alerting = 8,
  yE_AlertingLinkState = 9,
  yE_Connect = 10,
  yE_ConnectLinkState = 11,
  yE_AddPartyReject = 16,
  yE_AddPartyRejectActive = 17,
  yE_Release = 20,
  yE_ReleaseComplete = 21,
  yE_DropParty = 22,
  yE_DropOtherActive = 23,
  yE_DropOtherState = 24,
  yE_DropPartyAck = 25,
  yE_AddParty = 13,
  yE_PartyAlerting = 14,
  yE_AddPartyAck = 15,
  yE_ConnectAck = 12,
  yE_Notify = 18,
  yE_NotifyReply = 19,
  yE_RestartReq = 26,
  yE_RestartAck = 27,
  yE_RestartCnf = 28,
  yE_Restart = 29,
  yE_DeleteICC = 30,
  yE_DeleteOCC = 31,
  yE_NoPTMP = 32,
  yE_ResetCalls = 33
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
  {&ySigR_z_Q2971Interface_28_call_proceeding_ind,          {yE_CallProceeding, 0}},
  {&ySigR_z_Q2971Interface_29_alerting_ind,                 {yE_Alerting, 0}},
  {&ySigR_z_Q2971Interface_2A_connect_ind,                  {yE_Connect, 0}},
  {&ySigR_z_Q2971Interface_2J_add_party_reject_ind,         {yE_AddPartyReject, 0}},
  {&ySigR_z_Q2971Interface_2C_release_ind,                  {yE_Release, 0}},
  {&ySigR_z_Q2971Interface_2D_release_complete_ind,         {yE_ReleaseComplete, 0}},
  {&ySigR_z_Q2971Interface_2M_drop_party_ind,               {yE_DropParty, 0}},
  {&ySigR_z_Q2971Interface_2N_drop_party_acknowledge_ind,   {yE_DropPartyAck, 0}},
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
  yDef_z_Q2971Types_000051D_erstring(&V->yAllER);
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

void ySetOutgen(yNetAP *V, SDL_Integer *Field, SDL_Integer Value) {
  *Field = Value;
  xAssigned("outgen := ", &V->outgen, &ySrtR_z_Q2971Interface_3N_genmsg);
}

// The answers of a decision on a check's result; any other value is the
// decision error (the transition ends there).
enum class yResult { OK, ClearCall, Other };
yResult yOnResult(yNetAP *V) {
  switch (xDecisionOf(V->yRes, &ySrtR_z_Q2971Interface_4J_checkresulttype)) {
    case z_Q2971Interface_4J0_ok:
      return yResult::OK;
    case z_Q2971Interface_4J4_clearcall:
      return yResult::ClearCall;
    default:
      xDecisionError(V->yRes, &ySrtR_z_Q2971Interface_4J_checkresulttype);
      return yResult::Other;
  }
}
// An indication from the calling side (its call and party controls send
// Network_Protocol_Outgoing).
bool yFromOutgoing(const yNetAP *V) {
  return V->gloc.locside == z_Q2971Interface_4D6_network_protocol_outgoing;
}
// The remote calls at the call control PId.
void yAskLinkState(xPrsNode VarP, yNetAP *V) {
  auto *C = xRemoteCallTo<yPDef_pCALL_z_Q2971Types_013_whatlinkstate>(
      VarP, V->PId, ySigR_pCALL_z_Q2971Types_013_whatlinkstate);
  xOutput(C);
}
void yAskOtherPartyActive(xPrsNode VarP, yNetAP *V, z_Q2971Interface_4M_er_ie Er) {
  auto *C = xRemoteCallTo<yPDef_pCALL_z_Q2971Types_014_otherpartyactive>(
      VarP, V->PId, ySigR_pCALL_z_Q2971Types_014_otherpartyactive);
  C->Param1 = Er;
  xOutput(C);
}
void yAskPartyState(xPrsNode VarP, yNetAP *V, z_Q2971Interface_4M_er_ie Er) {
  auto *C = xRemoteCallTo<yPDef_pCALL_z_Q2971Types_016_whatpartystateoflink>(
      VarP, V->PId, ySigR_pCALL_z_Q2971Types_016_whatpartystateoflink);
  C->Param1 = Er;
  xOutput(C);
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
  XSYMBOL(34, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_CreateAPOCC) // create_apocc_req(cr)
  yV->cr = yParams<yPDef_z_Q2971Interface_2X_create_apocc_req>(VarP)->Param1;
  XSYMBOL(35, OUTPUT)
  {
    auto *S = xGetSignalOf<yPDef_z_Q2971Interface_2Y_create_apocc_cnf>(
        &ySigR_z_Q2971Interface_2Y_create_apocc_cnf, VarP->Sender, VarP->Self);
    S->Param1 = VarP->Self;
    xOutput(S);
  }
  XSYMBOL(36, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_InitTrunk) // init_trunk_ind(trunknr, refp, PId)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_2Q_init_trunk_ind>(VarP);
    yV->trunknr = S->Param1;
    yV->refp = S->Param2;
    yV->PId = S->Param3;
  }
  XSYMBOL(37, TASK)
  yV->ttr.A[yV->trunknr] = yV->refp;
  xAssigned("ttr := ", &yV->ttr, &ySrtR_z_Q2971Types_0000519_trunktorpt);
  XSTATEMENT(38, TASK)
  yV->ttp.A[yV->trunknr] = yV->PId;
  xAssigned("ttp := ", &yV->ttp, &ySrtR_z_Q2971Types_000051A_trunktopid);
  XSYMBOL(39, TASK)
  yAss_z_Q2971Types_000051G_trunkstring(
      &yV->alltrunks,
      yConcat_z_Q2971Types_000051G_trunkstring(
          yV->alltrunks, yMkString_z_Q2971Types_000051G_trunkstring(yV->trunknr)),
      0);
  xAssigned("alltrunks := ", &yV->alltrunks, &ySrtR_z_Q2971Types_000051G_trunkstring);
  XSYMBOL(40, OUTPUT)
  yOutput(VarP, ySigR_z_Q2971Interface_2R_init_trunk_rsp, yV->PId);
  XSYMBOL(41, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(yE_AddPartyToTrunk) // add_party_to_trunk(party, trunknr)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_36_add_party_to_trunk>(VarP);
    yV->party = S->Param1;
    yV->trunknr = S->Param2;
  }
  XSYMBOL(42, TASK)
  yV->ptt.A[yV->party] = yV->trunknr;
  xAssigned("ptt := ", &yV->ptt, &ySrtR_z_Q2971Types_0000518_partytotrunk);
  XSYMBOL(43, NEXTSTATE)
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
  XSYMBOL(81, TASK)
  yV->lastSender = VarP->Sender;
  xAssigned("lastSender := ", &yV->lastSender, &xSrtR_SDL_PId);
  XSYMBOL(82, VALUECALL)
  XCALL(yConvert(yV->setupvar, &yV->yGen), -1, 82)
  XSYMBOL(83, VALUECALL)
  XCALL(yCheckMsgCall(yV->yGen, &yV->yRes), -1, 83)
  XSYMBOL(84, DECISION)
  switch (xDecisionOf(yV->yRes, &ySrtR_z_Q2971Interface_4J_checkresulttype)) {
    case z_Q2971Interface_4J0_ok:
      break;
    case z_Q2971Interface_4J4_clearcall:
      goto yl_setup_clear;
    default:
      xDecisionError(yV->yRes, &ySrtR_z_Q2971Interface_4J_checkresulttype);
      goto yl_suspend;
  }
  XSYMBOL(85, TASK)
  yV->intrunk = yV->ptt.A[yV->setupvar.cdpn];
  xAssigned("intrunk := ", &yV->intrunk, yTrunkSort);
  XSYMBOL(86, DECISION)
  if (xDecision(xEq_SDL_PId_NULL(&yV->ttp.A[yV->intrunk]))) {
    XSYMBOL(97, TASK)
    ySetOutgen(yV, &yV->outgen.cause, z_Q2971Interface_481_no3);
    XSTATEMENT(98, TASK)
    ySetOutgen(yV, &yV->outgen.call_reference, yV->setupvar.call_reference);
    XSTATEMENT(99, TASK)
    ySetOutgen(yV, &yV->outgen.endpoint_reference, yV->setupvar.endpoint_reference);
    XJOIN(100, yl_setup_clear)
  }
  XSYMBOL(87, VALUECALL)
  XCALL(yCreateICCCall(yV->setupvar.call_reference, yV->intrunk, &yV->PId), -1, 87)
  XSYMBOL(88, CALL)
  XCALL(yAddACSEntryCall(yV->gloc, yV->lastSender, yV->PId, yV->intrunk, yV->gloc.trunknr), -1, 88)
  XSYMBOL(89, TASK)
  yV->procvar.call_reference = yV->setupvar.call_reference;
  xAssigned("procvar := ", &yV->procvar, &ySrtR_z_Q2971Interface_3V_call_proceedingmsg);
  XSTATEMENT(90, TASK)
  yV->procvar.endpoint_reference = yV->setupvar.endpoint_reference;
  xAssigned("procvar := ", &yV->procvar, &ySrtR_z_Q2971Interface_3V_call_proceedingmsg);
  XSYMBOL(91, OUTPUT)
  yOutputMsg(VarP, ySigR_z_Q2971Interface_1Q_call_proceeding_req, yV->lastSender, yV->procvar);
  XSYMBOL(92, OUTPUT)
  yOutputMsg(VarP, ySigR_z_Q2971Interface_1P_setup_req, yV->PId, yV->setupvar);
  XSYMBOL(93, NEXTSTATE)
  XNEXTSTATE(yIdle);
yl_setup_clear:
  XSYMBOL(94, VALUECALL)
  XCALL(yConvert(yV->outgen, &yV->yRelc), -1, 94)
  XSYMBOL(95, OUTPUT)
  yOutputMsg(VarP, ySigR_z_Q2971Interface_1V_release_complete_req, yV->lastSender, yV->yRelc);
  XSYMBOL(96, NEXTSTATE)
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
  XSYMBOL(101, VALUECALL)
  XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005T_firstoutpidofcr, yV->addvar.call_reference, 0,
                         &yV->lastSender),
        -1, 101)
  XSYMBOL(102, VALUECALL)
  XCALL(yConvert(yV->addvar, &yV->yGen), -1, 102)
  XSYMBOL(103, VALUECALL)
  XCALL(yCheckMsgCall(yV->yGen, &yV->yRes), -1, 103)
  XSYMBOL(104, DECISION)
  switch (xDecisionOf(yV->yRes, &ySrtR_z_Q2971Interface_4J_checkresulttype)) {
    case z_Q2971Interface_4J0_ok:
      break;
    case z_Q2971Interface_4J4_clearcall:
      goto yl_add_reject;
    default:
      xDecisionError(yV->yRes, &ySrtR_z_Q2971Interface_4J_checkresulttype);
      goto yl_suspend;
  }
  XSYMBOL(105, TASK)
  yV->intrunk = yV->ptt.A[yV->addvar.cdpn];
  xAssigned("intrunk := ", &yV->intrunk, yTrunkSort);
  XSYMBOL(106, DECISION)
  if (xDecision(xEq_SDL_PId_NULL(&yV->ttp.A[yV->intrunk]))) {
    XSYMBOL(123, TASK)
    ySetOutgen(yV, &yV->outgen.cause, z_Q2971Interface_481_no3);
    XSTATEMENT(124, TASK)
    ySetOutgen(yV, &yV->outgen.call_reference, yV->addvar.call_reference);
    XSTATEMENT(125, TASK)
    ySetOutgen(yV, &yV->outgen.endpoint_reference, yV->addvar.endpoint_reference);
    XJOIN(126, yl_add_reject)
  }
  XSYMBOL(107, VALUECALL)
  XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005U_firstinpidofcrtrunk, yV->addvar.call_reference,
                         yV->intrunk, &yV->PId),
        -1, 107)
  XSYMBOL(108, DECISION)
  if (xDecision(xEq_SDL_PId_NULL(&yV->PId))) {
    XSYMBOL(109, VALUECALL)
    XCALL(yCreateICCCall(yV->addvar.call_reference, yV->intrunk, &yV->PId), -1, 109)
    goto yl_add_offer;
  }
  XSYMBOL(110, DECISION)
  if (xDecision(yV->ttr.A[yV->intrunk] == z_Q2971Interface_4K0_tb_ref_point)) {
    XSYMBOL(111, CALL)
    XCALL(yAddACSEntryCall(yV->gloc, yV->lastSender, yV->PId, yV->intrunk, yV->gloc.trunknr), -1,
          111)
    XSYMBOL(112, OUTPUT)
    yOutputMsg(VarP, ySigR_z_Q2971Interface_20_add_party_req, yV->PId, yV->addvar);
    XSYMBOL(118, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
yl_add_offer:
  XSYMBOL(113, CALL)
  XCALL(yAddACSEntryCall(yV->gloc, yV->lastSender, yV->PId, yV->intrunk, yV->gloc.trunknr), -1, 113)
  XSYMBOL(114, VALUECALL)
  XCALL(yConvert(yV->addvar, &yV->outgen), -1, 114)
  XSYMBOL(115, VALUECALL)
  XCALL(yConvert(yV->outgen, &yV->ySetup), -1, 115)
  XSYMBOL(116, OUTPUT)
  yOutputMsg(VarP, ySigR_z_Q2971Interface_1P_setup_req, yV->PId, yV->ySetup);
  XSYMBOL(117, NEXTSTATE)
  XNEXTSTATE(yIdle);
yl_add_reject:
  XSYMBOL(119, VALUECALL)
  XCALL(yConvert(yV->outgen, &yV->yAddRej), -1, 119)
  XSYMBOL(120, OUTPUT)
  yOutputMsg(VarP, ySigR_z_Q2971Interface_21_add_party_reject_req, yV->lastSender, yV->yAddRej);
  XSYMBOL(121, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_ConnectAck) // connect_acknowledge_ind(conackvar, gloc): nothing is relayed
  {
    auto *S = yParams<yPDef_z_Q2971Interface_2B_connect_acknowledge_ind>(VarP);
    yV->conackvar = S->Param1;
    yV->gloc = S->Param2;
  }
  XSYMBOL(122, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- The answers of a party's leg go to the calling side unchanged.
  XINPUT(yE_PartyAlerting) // party_alerting_ind(palertvar, gloc)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_2L_party_alerting_ind>(VarP);
    yV->palertvar = S->Param1;
    yV->gloc = S->Param2;
  }
  XSYMBOL(127, VALUECALL)
  XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005Y_firstoutpidofcrer, yV->palertvar.call_reference,
                         yV->palertvar.endpoint_reference, &yV->PId),
        -1, 127)
  XSYMBOL(128, DECISION)
  if (!xDecision(xEq_SDL_PId_NULL(&yV->PId))) {
    XSYMBOL(129, OUTPUT)
    yOutputMsg(VarP, ySigR_z_Q2971Interface_23_party_alerting_req, yV->PId, yV->palertvar);
  }
  XSYMBOL(130, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_AddPartyAck) // add_party_acknowledge_ind(addackvar, gloc)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_2K_add_party_acknowledge_ind>(VarP);
    yV->addackvar = S->Param1;
    yV->gloc = S->Param2;
  }
  XSYMBOL(131, VALUECALL)
  XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005Y_firstoutpidofcrer, yV->addackvar.call_reference,
                         yV->addackvar.endpoint_reference, &yV->PId),
        -1, 131)
  XSYMBOL(132, DECISION)
  if (!xDecision(xEq_SDL_PId_NULL(&yV->PId))) {
    XSYMBOL(133, OUTPUT)
    yOutputMsg(VarP, ySigR_z_Q2971Interface_22_add_party_acknowledge_req, yV->PId, yV->addackvar);
  }
  XSYMBOL(134, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- A NOTIFY goes to the other side; from the calling side, with the
  // test purpose Endpoint_Reference_Missing on, to every party's leg.
  XINPUT(yE_Notify) // notify_ind(notfvar, gloc)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_2O_notify_ind>(VarP);
    yV->notfvar = S->Param1;
    yV->gloc = S->Param2;
  }
  XSYMBOL(135, DECISION)
  if (!xDecision(yV->gloc.locside == z_Q2971Interface_4D6_network_protocol_outgoing))
    goto yl_notify_in;
  XSYMBOL(136, RPC)
  {
    auto *C = xRemoteCall<yPDef_pCALL_z_Q2971Types_00F_endpoint_reference_missing>(
        VarP, yRPCR_z_Q2971Types_00F_endpoint_reference_missing,
        ySigR_pCALL_z_Q2971Types_00F_endpoint_reference_missing);
    C->Param1 = yV->gloc;
    xOutput(C);
  }
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_00F_endpoint_reference_missing, yE_NotifyReply)
  yV->yAnswer = yParams<yPDef_pREPLY_z_Q2971Types_00F_endpoint_reference_missing>(VarP)->Param1;
  XSYMBOL(137, DECISION)
  if (xDecision(yV->yAnswer)) {
    XSYMBOL(138, VALUECALL)
    XCALL(yACSAllERCall(yPrdR_z_Q2971Types_00005W_allerofcr, yV->gloc.cr, 0, &yV->erstr), -1, 138)
    XSYMBOL(139, TASK)
    ySetIndex(yV, 1);
  yl_notify_next:
    XSYMBOL(140, DECISION)
    if (xDecision(yV->index <= yLength_z_Q2971Types_000051D_erstring(yV->erstr))) {
      XSYMBOL(141, VALUECALL)
      XCALL(yACSFirstBoolCall(yPrdR_z_Q2971Types_00005X_firstptmpallowedofcrer, yV->gloc.cr,
                              yExtr_z_Q2971Types_000051D_erstring(yV->erstr, yV->index),
                              &yV->yAnswer),
            -1, 141)
      XSYMBOL(142, DECISION)
      if (xDecision(yV->yAnswer)) {
        XSYMBOL(143, TASK)
        yV->notfvar.endpoint_reference = yExtr_z_Q2971Types_000051D_erstring(yV->erstr, yV->index);
        xAssigned("notfvar := ", &yV->notfvar, &ySrtR_z_Q2971Interface_3S_notifymsg);
      } else {
        XSYMBOL(144, TASK)
        yV->notfvar.endpoint_reference = -1;
        xAssigned("notfvar := ", &yV->notfvar, &ySrtR_z_Q2971Interface_3S_notifymsg);
      }
      XSYMBOL(145, VALUECALL)
      XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005V_firstinpidofcrer, yV->gloc.cr,
                             yExtr_z_Q2971Types_000051D_erstring(yV->erstr, yV->index), &yV->PId),
            -1, 145)
      XSYMBOL(146, DECISION)
      if (!xDecision(xEq_SDL_PId_NULL(&yV->PId))) {
        XSYMBOL(147, OUTPUT)
        yOutputMsg(VarP, ySigR_z_Q2971Interface_26_notify_req, yV->PId, yV->notfvar);
      }
      XSYMBOL(148, TASK)
      ySetIndex(yV, yV->index + 1);
      goto yl_notify_next;
    }
    XSYMBOL(149, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  XSYMBOL(150, VALUECALL)
  XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005V_firstinpidofcrer, yV->gloc.cr, yV->gloc.er,
                         &yV->PId),
        -1, 150)
  XSYMBOL(151, DECISION)
  if (!xDecision(xEq_SDL_PId_NULL(&yV->PId))) {
    XSYMBOL(152, OUTPUT)
    yOutputMsg(VarP, ySigR_z_Q2971Interface_26_notify_req, yV->PId, yV->notfvar);
  }
  XSYMBOL(153, NEXTSTATE)
  XNEXTSTATE(yIdle);
yl_notify_in:
  XSYMBOL(154, VALUECALL)
  XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005T_firstoutpidofcr, yV->gloc.cr, 0, &yV->PId), -1,
        154)
  XSYMBOL(155, DECISION)
  if (!xDecision(xEq_SDL_PId_NULL(&yV->PId))) {
    XSYMBOL(156, OUTPUT)
    yOutputMsg(VarP, ySigR_z_Q2971Interface_26_notify_req, yV->PId, yV->notfvar);
  }
  XSYMBOL(157, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- Indications of an incoming side that the checks pass: CALL
  // PROCEEDING stays, ALERTING and CONNECT reach the calling side in the
  // form its call state takes. A failed check releases the leg and clears
  // the other side.
  XINPUT(yE_CallProceeding) // call_proceeding_ind(procvar, gloc)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_28_call_proceeding_ind>(VarP);
    yV->procvar = S->Param1;
    yV->gloc = S->Param2;
  }
  XSYMBOL(158, TASK)
  yV->lastSender = VarP->Sender;
  xAssigned("lastSender := ", &yV->lastSender, &xSrtR_SDL_PId);
  XSYMBOL(159, VALUECALL)
  XCALL(yConvert(yV->procvar, &yV->yGen), -1, 159)
  XSYMBOL(160, VALUECALL)
  XCALL(yCheckMsgCall(yV->yGen, &yV->yRes), -1, 160)
  XSYMBOL(161, DECISION)
  switch (yOnResult(yV)) {
    case yResult::OK:
      break;
    case yResult::ClearCall:
      goto yl_failed;
    case yResult::Other:
      goto yl_suspend;
  }
  XSYMBOL(162, NEXTSTATE)
  XNEXTSTATE(yIdle);
yl_failed:
  XSYMBOL(163, VALUECALL)
  XCALL(yConvert(yV->outgen, &yV->relvar), -1, 163)
  XSYMBOL(164, OUTPUT)
  yOutputMsg(VarP, ySigR_z_Q2971Interface_1U_release_req, yV->lastSender, yV->relvar);
  XJOIN(165, yl_clear_other)

  XINPUT(yE_Alerting) // alerting_ind(alertvar, gloc)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_29_alerting_ind>(VarP);
    yV->alertvar = S->Param1;
    yV->gloc = S->Param2;
  }
  XSYMBOL(166, TASK)
  yV->lastSender = VarP->Sender;
  xAssigned("lastSender := ", &yV->lastSender, &xSrtR_SDL_PId);
  XSYMBOL(167, VALUECALL)
  XCALL(yConvert(yV->alertvar, &yV->yGen), -1, 167)
  XSYMBOL(168, VALUECALL)
  XCALL(yCheckMsgCall(yV->yGen, &yV->yRes), -1, 168)
  XSYMBOL(169, DECISION)
  switch (yOnResult(yV)) {
    case yResult::OK:
      break;
    case yResult::ClearCall:
      goto yl_failed;
    case yResult::Other:
      goto yl_suspend;
  }
  XSYMBOL(170, VALUECALL)
  XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005T_firstoutpidofcr, yV->alertvar.call_reference, 0,
                         &yV->PId),
        -1, 170)
  XSYMBOL(171, DECISION)
  if (xDecision(xEq_SDL_PId_NULL(&yV->PId))) {
    XSYMBOL(172, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  XSYMBOL(173, RPC)
  yAskLinkState(VarP, yV);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_013_whatlinkstate, yE_AlertingLinkState)
  yV->yCS = yParams<yPDef_pREPLY_z_Q2971Types_013_whatlinkstate>(VarP)->Param1;
  XSYMBOL(174, DECISION)
  xDecisionOf(yV->yCS, &ySrtR_z_Q2971Interface_49_cs_ie);
  if (yV->yCS == z_Q2971Interface_493_un3) {
    XSYMBOL(175, OUTPUT)
    yOutputMsg(VarP, ySigR_z_Q2971Interface_1R_alerting_req, yV->PId, yV->alertvar);
  } else if (yV->yCS == z_Q2971Interface_494_un4 || yV->yCS == z_Q2971Interface_49A_un10) {
    XSYMBOL(176, VALUECALL)
    XCALL(yConvert(yV->alertvar, &yV->outgen), -1, 176)
    XSYMBOL(177, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yPAlert), -1, 177)
    XSYMBOL(178, OUTPUT)
    yOutputMsg(VarP, ySigR_z_Q2971Interface_23_party_alerting_req, yV->PId, yV->yPAlert);
  }
  XSYMBOL(179, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_Connect) // connect_ind(convar, gloc)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_2A_connect_ind>(VarP);
    yV->convar = S->Param1;
    yV->gloc = S->Param2;
  }
  XSYMBOL(180, TASK)
  yV->lastSender = VarP->Sender;
  xAssigned("lastSender := ", &yV->lastSender, &xSrtR_SDL_PId);
  XSYMBOL(181, VALUECALL)
  XCALL(yConvert(yV->convar, &yV->yGen), -1, 181)
  XSYMBOL(182, VALUECALL)
  XCALL(yCheckMsgCall(yV->yGen, &yV->yRes), -1, 182)
  XSYMBOL(183, DECISION)
  switch (yOnResult(yV)) {
    case yResult::OK:
      break;
    case yResult::ClearCall:
      goto yl_failed;
    case yResult::Other:
      goto yl_suspend;
  }
  XSYMBOL(184, VALUECALL)
  XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005T_firstoutpidofcr, yV->convar.call_reference, 0,
                         &yV->PId),
        -1, 184)
  // The leg is acknowledged first, whatever the calling side is in.
  XSYMBOL(185, VALUECALL)
  XCALL(yConvert(yV->convar, &yV->yGen), -1, 185)
  XSYMBOL(186, VALUECALL)
  XCALL(yConvert(yV->yGen, &yV->yConAck), -1, 186)
  XSYMBOL(187, OUTPUT)
  yOutputMsg(VarP, ySigR_z_Q2971Interface_1T_connect_acknowledge_req, yV->lastSender, yV->yConAck);
  XSYMBOL(188, DECISION)
  if (xDecision(xEq_SDL_PId_NULL(&yV->PId))) {
    XSYMBOL(189, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  XSYMBOL(190, RPC)
  yAskLinkState(VarP, yV);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_013_whatlinkstate, yE_ConnectLinkState)
  yV->yCS = yParams<yPDef_pREPLY_z_Q2971Types_013_whatlinkstate>(VarP)->Param1;
  XSYMBOL(191, DECISION)
  xDecisionOf(yV->yCS, &ySrtR_z_Q2971Interface_49_cs_ie);
  if (yV->yCS == z_Q2971Interface_493_un3 || yV->yCS == z_Q2971Interface_494_un4) {
    XSYMBOL(192, OUTPUT)
    yOutputMsg(VarP, ySigR_z_Q2971Interface_1S_connect_req, yV->PId, yV->convar);
  } else if (yV->yCS == z_Q2971Interface_49A_un10) {
    XSYMBOL(193, VALUECALL)
    XCALL(yConvert(yV->convar, &yV->outgen), -1, 193)
    XSYMBOL(194, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yAddAck), -1, 194)
    XSYMBOL(195, OUTPUT)
    yOutputMsg(VarP, ySigR_z_Q2971Interface_22_add_party_acknowledge_req, yV->PId, yV->yAddAck);
  }
  XSYMBOL(196, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- A party's leg rejects the party: the calling side hears the reject
  // while it has another party, and is released otherwise.
  XINPUT(yE_AddPartyReject) // add_party_reject_ind(addrejvar, gloc)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_2J_add_party_reject_ind>(VarP);
    yV->addrejvar = S->Param1;
    yV->gloc = S->Param2;
  }
  XSYMBOL(197, VALUECALL)
  XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005T_firstoutpidofcr, yV->addrejvar.call_reference, 0,
                         &yV->PId),
        -1, 197)
  XSYMBOL(198, DECISION)
  if (xDecision(xEq_SDL_PId_NULL(&yV->PId))) {
    XSYMBOL(199, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  XSYMBOL(200, RPC)
  yAskOtherPartyActive(VarP, yV, yV->addrejvar.endpoint_reference);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_014_otherpartyactive, yE_AddPartyRejectActive)
  yV->yAnswer = yParams<yPDef_pREPLY_z_Q2971Types_014_otherpartyactive>(VarP)->Param1;
  XSYMBOL(201, DECISION)
  if (xDecision(yV->yAnswer)) {
    XSYMBOL(202, OUTPUT)
    yOutputMsg(VarP, ySigR_z_Q2971Interface_21_add_party_reject_req, yV->PId, yV->addrejvar);
  } else {
    XSYMBOL(203, VALUECALL)
    XCALL(yConvert(yV->addrejvar, &yV->outgen), -1, 203)
    XSYMBOL(204, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yRel), -1, 204)
    XSYMBOL(205, OUTPUT)
    yOutputMsg(VarP, ySigR_z_Q2971Interface_1U_release_req, yV->PId, yV->yRel);
  }
  XSYMBOL(206, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- Clearing from one side: the clearing side is answered and taken out
  // of the table, the other side is released (clearOtherSide).
  XINPUT(yE_Release) // release_ind(relvar, gloc)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_2C_release_ind>(VarP);
    yV->relvar = S->Param1;
    yV->gloc = S->Param2;
  }
  XSYMBOL(207, TASK)
  yV->lastSender = VarP->Sender;
  xAssigned("lastSender := ", &yV->lastSender, &xSrtR_SDL_PId);
  XSYMBOL(208, VALUECALL)
  XCALL(yConvert(yV->relvar, &yV->outgen), -1, 208)
  XSYMBOL(209, DECISION)
  if (xDecision(yV->gloc.er == -1)) {
    XSYMBOL(210, TASK)
    yV->PId = yV->lastSender;
    xAssigned("PId := ", &yV->PId, &xSrtR_SDL_PId);
  } else {
    XSYMBOL(211, DECISION)
    if (xDecision(yFromOutgoing(yV))) {
      XSYMBOL(212, VALUECALL)
      XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005Y_firstoutpidofcrer, yV->gloc.cr, yV->gloc.er,
                             &yV->PId),
            -1, 212)
    } else {
      XSYMBOL(213, VALUECALL)
      XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005V_firstinpidofcrer, yV->gloc.cr, yV->gloc.er,
                             &yV->PId),
            -1, 213)
    }
  }
  XSYMBOL(214, DECISION)
  if (!xDecision(xEq_SDL_PId_NULL(&yV->PId))) {
    XSYMBOL(215, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yRelc), -1, 215)
    XSYMBOL(216, OUTPUT)
    yOutputMsg(VarP, ySigR_z_Q2971Interface_1V_release_complete_req, yV->PId, yV->yRelc);
  }
  XSYMBOL(217, DECISION)
  if (xDecision(yFromOutgoing(yV))) {
    XSYMBOL(218, CALL)
    XCALL(yACSDeleteCall(yPrdR_z_Q2971Types_000512_deleteoutpidofcr, yV->gloc.cr, 0), -1, 218)
  } else {
    XSYMBOL(219, CALL)
    XCALL(yACSDeleteCall(yPrdR_z_Q2971Types_000514_deleteinpidofcrtrunk, yV->gloc.cr,
                         yV->gloc.trunknr),
          -1, 219)
  }
  XJOIN(220, yl_clear_other)

  XINPUT(yE_ReleaseComplete) // release_complete_ind(relcvar, gloc)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_2D_release_complete_ind>(VarP);
    yV->relcvar = S->Param1;
    yV->gloc = S->Param2;
  }
  XSYMBOL(221, DECISION)
  if (xDecision(yFromOutgoing(yV))) {
    XSYMBOL(222, CALL)
    XCALL(yACSDeleteCall(yPrdR_z_Q2971Types_000512_deleteoutpidofcr, yV->gloc.cr, 0), -1, 222)
  } else {
    // Only this trunk's legs go: the call's legs on other trunks are still
    // up, and the calling side's release must still reach them.
    XSYMBOL(223, CALL)
    XCALL(yACSDeleteCall(yPrdR_z_Q2971Types_000514_deleteinpidofcrtrunk, yV->gloc.cr,
                         yV->gloc.trunknr),
          -1, 223)
  }
  XSYMBOL(224, VALUECALL)
  XCALL(yConvert(yV->relcvar, &yV->yGen), -1, 224)
  XSYMBOL(225, VALUECALL)
  XCALL(yConvert(yV->yGen, &yV->relvar), -1, 225)
  XSYMBOL(226, TASK)
  yV->relvar.endpoint_reference = -1;
  xAssigned("relvar := ", &yV->relvar, &ySrtR_z_Q2971Interface_3P_releasemsg);
  XJOIN(227, yl_clear_other)

  // clearOtherSide: relvar is the RELEASE to pass on, gloc where it came
  // from. Toward the incoming sides every leg is released; toward the
  // calling side each party of the clearing trunk is dropped (or its
  // addition rejected) while the call keeps another party, and the calling
  // side is released when it keeps none.
yl_clear_other:
  XSYMBOL(228, DECISION)
  if (xDecision(yFromOutgoing(yV))) {
    XSYMBOL(229, VALUECALL)
    XCALL(yACSAllInPIdCall(yV->gloc.cr, &yV->pidstr), -1, 229)
    XSYMBOL(230, TASK)
    ySetIndex(yV, 1);
  yl_clear_in_next:
    XSYMBOL(231, DECISION)
    if (xDecision(yV->index <= yLength_z_Q2971Types_000051E_pidstring(yV->pidstr))) {
      XSYMBOL(232, DECISION)
      if (!xDecision(yNullAt(yV, yV->index))) {
        XSYMBOL(233, OUTPUT)
        yOutputMsg(VarP, ySigR_z_Q2971Interface_1U_release_req, yPIdAt(yV, yV->index), yV->relvar);
      }
      XSYMBOL(234, TASK)
      ySetIndex(yV, yV->index + 1);
      goto yl_clear_in_next;
    }
    XSYMBOL(235, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  XSYMBOL(236, VALUECALL)
  XCALL(yACSAllERCall(yPrdR_z_Q2971Types_000510_allerofcrtrunk, yV->gloc.cr, yV->gloc.trunknr,
                      &yV->erstr),
        -1, 236)
  XSYMBOL(237, VALUECALL)
  XCALL(yACSAllERCall(yPrdR_z_Q2971Types_00005W_allerofcr, yV->gloc.cr, 0, &yV->yAllER), -1, 237)
  XSYMBOL(238, TASK)
  yV->allnum = yLength_z_Q2971Types_000051D_erstring(yV->yAllER);
  xAssigned("allnum := ", &yV->allnum, &xSrtR_SDL_Integer);
  XSYMBOL(239, VALUECALL)
  XCALL(yConvert(yV->relvar, &yV->outgen), -1, 239)
  XSYMBOL(240, TASK)
  ySetIndex(yV, 1);
  XSYMBOL(241, DECISION)
  if (xDecision(yV->allnum == yLength_z_Q2971Types_000051D_erstring(yV->erstr))) {
    XSYMBOL(242, DECISION)
    if (xDecision(yLength_z_Q2971Types_000051D_erstring(yV->erstr) == 0)) {
      XSYMBOL(243, NEXTSTATE)
      XNEXTSTATE(yIdle);
    }
    XSYMBOL(244, VALUECALL)
    XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005Y_firstoutpidofcrer, yV->gloc.cr,
                           yExtr_z_Q2971Types_000051D_erstring(yV->erstr, 1), &yV->PId),
          -1, 244)
    XSYMBOL(245, DECISION)
    if (xDecision(xEq_SDL_PId_NULL(&yV->PId))) {
      XSYMBOL(246, NEXTSTATE)
      XNEXTSTATE(yIdle);
    }
    XJOIN(247, yl_release_calling)
  }
yl_clear_out_next:
  XSYMBOL(248, DECISION)
  if (!xDecision(yV->index <= yLength_z_Q2971Types_000051D_erstring(yV->erstr))) {
    XSYMBOL(249, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  XSYMBOL(250, VALUECALL)
  XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005Y_firstoutpidofcrer, yV->gloc.cr,
                         yExtr_z_Q2971Types_000051D_erstring(yV->erstr, yV->index), &yV->PId),
        -1, 250)
  XSYMBOL(251, DECISION)
  if (!xDecision(xEq_SDL_PId_NULL(&yV->PId))) {
    XSYMBOL(252, RPC)
    yAskOtherPartyActive(VarP, yV, yExtr_z_Q2971Types_000051D_erstring(yV->erstr, yV->index));
    XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_014_otherpartyactive, yE_ClearOtherActive)
    yV->yAnswer = yParams<yPDef_pREPLY_z_Q2971Types_014_otherpartyactive>(VarP)->Param1;
    XSYMBOL(253, DECISION)
    if (!xDecision(yV->yAnswer)) goto yl_release_calling;
    XSYMBOL(254, TASK)
    ySetOutgen(yV, &yV->outgen.endpoint_reference,
               yExtr_z_Q2971Types_000051D_erstring(yV->erstr, yV->index));
    XSYMBOL(255, RPC)
    yAskPartyState(VarP, yV, yExtr_z_Q2971Types_000051D_erstring(yV->erstr, yV->index));
    XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_016_whatpartystateoflink, yE_ClearOtherState)
    yV->yES = yParams<yPDef_pREPLY_z_Q2971Types_016_whatpartystateoflink>(VarP)->Param1;
    XSYMBOL(256, DECISION)
    if (xDecision(yV->yES == z_Q2971Interface_4A2_p2)) {
      XSYMBOL(257, VALUECALL)
      XCALL(yConvert(yV->outgen, &yV->yAddRej), -1, 257)
      XSYMBOL(258, OUTPUT)
      yOutputMsg(VarP, ySigR_z_Q2971Interface_21_add_party_reject_req, yV->PId, yV->yAddRej);
    } else {
      XSYMBOL(259, VALUECALL)
      XCALL(yConvert(yV->outgen, &yV->yDrop), -1, 259)
      XSYMBOL(260, OUTPUT)
      yOutputMsg(VarP, ySigR_z_Q2971Interface_24_drop_party_req, yV->PId, yV->yDrop);
    }
  }
  XSYMBOL(261, TASK)
  ySetIndex(yV, yV->index + 1);
  goto yl_clear_out_next;
yl_release_calling:
  XSYMBOL(262, TASK)
  ySetOutgen(yV, &yV->outgen.endpoint_reference,
             yExtr_z_Q2971Types_000051D_erstring(yV->erstr, yV->index));
  XSYMBOL(263, VALUECALL)
  XCALL(yConvert(yV->outgen, &yV->yRel), -1, 263)
  XSYMBOL(264, OUTPUT)
  yOutputMsg(VarP, ySigR_z_Q2971Interface_1U_release_req, yV->PId, yV->yRel);
  XSYMBOL(265, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- Dropping a party: the dropping side is acknowledged (for a DROP
  // PARTY) and taken out of the party's entry; the other side drops the
  // party, rejects it while it is being added, or is released when it
  // keeps no other party.
  XINPUT(yE_DropParty) // drop_party_ind(dropvar, gloc)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_2M_drop_party_ind>(VarP);
    yV->dropvar = S->Param1;
    yV->gloc = S->Param2;
  }
  XSYMBOL(266, VALUECALL)
  XCALL(yConvert(yV->dropvar, &yV->outgen), -1, 266)
  XSYMBOL(267, DECISION)
  if (xDecision(yFromOutgoing(yV))) {
    XSYMBOL(268, VALUECALL)
    XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005Y_firstoutpidofcrer, yV->gloc.cr, yV->gloc.er,
                           &yV->PId),
          -1, 268)
    XSYMBOL(269, CALL)
    XCALL(yACSDeleteCall(yPrdR_z_Q2971Types_000517_deleteoutpidofcrer, yV->gloc.cr, yV->gloc.er),
          -1, 269)
  } else {
    XSYMBOL(270, VALUECALL)
    XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005V_firstinpidofcrer, yV->gloc.cr, yV->gloc.er,
                           &yV->PId),
          -1, 270)
    XSYMBOL(271, CALL)
    XCALL(yACSDeleteCall(yPrdR_z_Q2971Types_000516_deleteinpidofcrer, yV->gloc.cr, yV->gloc.er), -1,
          271)
  }
  XSYMBOL(272, DECISION)
  if (!xDecision(xEq_SDL_PId_NULL(&yV->PId))) {
    XSYMBOL(273, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yDropAck), -1, 273)
    XSYMBOL(274, OUTPUT)
    yOutputMsg(VarP, ySigR_z_Q2971Interface_25_drop_party_acknowledge_req, yV->PId, yV->yDropAck);
  }
yl_drop_other:
  XSYMBOL(275, DECISION)
  if (xDecision(yFromOutgoing(yV))) {
    XSYMBOL(276, VALUECALL)
    XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005V_firstinpidofcrer, yV->gloc.cr, yV->gloc.er,
                           &yV->PId),
          -1, 276)
  } else {
    XSYMBOL(277, VALUECALL)
    XCALL(yACSFirstPIdCall(yPrdR_z_Q2971Types_00005Y_firstoutpidofcrer, yV->gloc.cr, yV->gloc.er,
                           &yV->PId),
          -1, 277)
  }
  XSYMBOL(278, DECISION)
  if (xDecision(xEq_SDL_PId_NULL(&yV->PId))) {
    XSYMBOL(279, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  XSYMBOL(280, RPC)
  yAskOtherPartyActive(VarP, yV, yV->gloc.er);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_014_otherpartyactive, yE_DropOtherActive)
  yV->yAnswer = yParams<yPDef_pREPLY_z_Q2971Types_014_otherpartyactive>(VarP)->Param1;
  XSYMBOL(281, DECISION)
  if (xDecision(yV->yAnswer)) {
    XSYMBOL(282, RPC)
    yAskPartyState(VarP, yV, yV->gloc.er);
    XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_016_whatpartystateoflink, yE_DropOtherState)
    yV->yES = yParams<yPDef_pREPLY_z_Q2971Types_016_whatpartystateoflink>(VarP)->Param1;
    XSYMBOL(283, DECISION)
    if (xDecision(yV->yES == z_Q2971Interface_4A2_p2)) {
      XSYMBOL(284, VALUECALL)
      XCALL(yConvert(yV->dropvar, &yV->yGen), -1, 284)
      XSYMBOL(285, VALUECALL)
      XCALL(yConvert(yV->yGen, &yV->yAddRej), -1, 285)
      XSYMBOL(286, OUTPUT)
      yOutputMsg(VarP, ySigR_z_Q2971Interface_21_add_party_reject_req, yV->PId, yV->yAddRej);
    } else {
      XSYMBOL(287, OUTPUT)
      yOutputMsg(VarP, ySigR_z_Q2971Interface_24_drop_party_req, yV->PId, yV->dropvar);
    }
  } else {
    XSYMBOL(288, VALUECALL)
    XCALL(yConvert(yV->dropvar, &yV->outgen), -1, 288)
    XSYMBOL(289, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yRel), -1, 289)
    XSYMBOL(290, OUTPUT)
    yOutputMsg(VarP, ySigR_z_Q2971Interface_1U_release_req, yV->PId, yV->yRel);
  }
  XSYMBOL(291, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_DropPartyAck) // drop_party_acknowledge_ind(dropackvar, gloc)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_2N_drop_party_acknowledge_ind>(VarP);
    yV->dropackvar = S->Param1;
    yV->gloc = S->Param2;
  }
  XSYMBOL(292, DECISION)
  if (xDecision(yFromOutgoing(yV))) {
    XSYMBOL(293, CALL)
    XCALL(yACSDeleteCall(yPrdR_z_Q2971Types_000517_deleteoutpidofcrer, yV->gloc.cr, yV->gloc.er),
          -1, 293)
  } else {
    XSYMBOL(294, CALL)
    XCALL(yACSDeleteCall(yPrdR_z_Q2971Types_000516_deleteinpidofcrer, yV->gloc.cr, yV->gloc.er), -1,
          294)
  }
  XSYMBOL(295, VALUECALL)
  XCALL(yConvert(yV->dropackvar, &yV->yGen), -1, 295)
  XSYMBOL(296, VALUECALL)
  XCALL(yConvert(yV->yGen, &yV->dropvar), -1, 296)
  XJOIN(297, yl_drop_other)

  // --- Restart of a trunk asked by the environment. A trunk that was never
  // announced has no coordination to create a restart process: the request
  // is refused here, since no create_restart_cnf could end the wait.
  XINPUT(yE_RestartReq) // netapp_restart_req(trunknr)
  yV->trunknr = yParams<yPDef_z_Q2971Interface_37_netapp_restart_req>(VarP)->Param1;
  XSYMBOL(44, DECISION)
  if (xDecision(xEq_SDL_PId_NULL(&yV->ttp.A[yV->trunknr]))) {
    XSYMBOL(45, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  XSYMBOL(46, TASK)
  yV->restvar.call_reference = 0;
  xAssigned("restvar := ", &yV->restvar, &ySrtR_z_Q2971Interface_3Z_restartmsg);
  XSYMBOL(47, OUTPUT)
  yOutput(VarP, ySigR_z_Q2971Interface_33_create_restart_req, yV->ttp.A[yV->trunknr]);
  XSYMBOL(48, NEXTSTATE)
  XNEXTSTATE(yAwaitRestart);

  XINPUT(yE_RestartAck) // restart_acknowledge_ind(restackvar, gloc)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_2H_restart_acknowledge_ind>(VarP);
    yV->restackvar = S->Param1;
    yV->gloc = S->Param2;
  }
  XSYMBOL(49, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_RestartCnf) // create_restart_cnf(PId)
  yV->PId = yParams<yPDef_z_Q2971Interface_35_create_restart_cnf>(VarP)->Param1;
  XSYMBOL(50, OUTPUT)
  yOutputMsg(VarP, ySigR_z_Q2971Interface_1Y_restart_req, yV->PId, yV->restvar);
  XSYMBOL(51, NEXTSTATE)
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
  XSYMBOL(52, TASK)
  yV->lastSender = VarP->Sender;
  xAssigned("lastSender := ", &yV->lastSender, &xSrtR_SDL_PId);
  XSYMBOL(53, TASK)
  yV->outgen.endpoint_reference = -1;
  xAssigned("outgen := ", &yV->outgen, yGenSort);
  XSYMBOL(54, TASK)
  yV->outgen.cause = z_Q2971Interface_48C_no41;
  xAssigned("outgen := ", &yV->outgen, yGenSort);
  XSYMBOL(55, VALUECALL)
  XCALL(yACSNotTrunkCall(yV->gloc.trunknr, &yV->crstr, &yV->pidstr), -1, 55)
  XSYMBOL(56, CALL)
  XCALL(yACSDeleteCall(yPrdR_z_Q2971Types_000515_deletepidoftrunk, 0, yV->gloc.trunknr), -1, 56)
  XSYMBOL(57, OUTPUT)
  yOutput(VarP, ySigR_z_Q2971Interface_2U_reset_calls, yV->ttp.A[yV->gloc.trunknr]);
  XSYMBOL(58, TASK)
  ySetIndex(yV, 1);
yl_release_next:
  XSYMBOL(59, DECISION)
  if (xDecision(yV->index <= yLength_z_Q2971Types_000051E_pidstring(yV->pidstr))) {
    XSYMBOL(60, TASK)
    yV->outgen.call_reference = yExtr_z_Q2971Types_000051F_crstring(yV->crstr, yV->index);
    xAssigned("outgen := ", &yV->outgen, yGenSort);
    XSYMBOL(61, DECISION)
    if (!xDecision(yNullAt(yV, yV->index))) {
      XSYMBOL(62, VALUECALL)
      XCALL(yConvert(yV->outgen, &yV->yRel), -1, 62)
      XSYMBOL(63, OUTPUT)
      yOutputMsg(VarP, ySigR_z_Q2971Interface_1U_release_req, yPIdAt(yV, yV->index), yV->yRel);
    }
    XSYMBOL(64, TASK)
    ySetIndex(yV, yV->index + 1);
    goto yl_release_next;
  }
  XSYMBOL(65, VALUECALL)
  XCALL(yConvert(yV->restvar, &yV->yGen), -1, 65)
  XSYMBOL(66, VALUECALL)
  XCALL(yConvert(yV->yGen, &yV->restackvar), -1, 66)
  XSYMBOL(67, OUTPUT)
  yOutputMsg(VarP, ySigR_z_Q2971Interface_1Z_restart_acknowledge_req, yV->lastSender,
             yV->restackvar);
  XSYMBOL(68, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_DeleteICC) // delete_icc_req(cr, atrunk)
  {
    auto *S = yParams<yPDef_z_Q2971Interface_31_delete_icc_req>(VarP);
    yV->cr = S->Param1;
    yV->atrunk = S->Param2;
  }
  XSYMBOL(69, CALL)
  XCALL(yACSDeleteCall(yPrdR_z_Q2971Types_000514_deleteinpidofcrtrunk, yV->cr, yV->atrunk), -1, 69)
  XSYMBOL(70, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_DeleteOCC) // delete_occ_req(cr)
  yV->cr = yParams<yPDef_z_Q2971Interface_32_delete_occ_req>(VarP)->Param1;
  XSYMBOL(71, CALL)
  XCALL(yACSDeleteCall(yPrdR_z_Q2971Types_000512_deleteoutpidofcr, yV->cr, 0), -1, 71)
  XSYMBOL(72, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // ttr stays: a new leg toward that trunk still takes its ptmpAllowed
  // from ttr.
  XINPUT(yE_NoPTMP) // trunk_understands_no_ptmp(trunknr)
  yV->trunknr = yParams<yPDef_z_Q2971Interface_2T_trunk_understands_no_ptmp>(VarP)->Param1;
  XSYMBOL(73, CALL)
  XCALL(yChangePTMPAllowedCall(yV->trunknr), -1, 73)
  XSYMBOL(74, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // The trunks in the order of their announcement; one announced twice
  // hears it twice.
  XINPUT(yE_ResetCalls) // netapp_reset_calls
  XSYMBOL(75, TASK)
  ySetIndex(yV, 1);
yl_reset_next:
  XSYMBOL(76, DECISION)
  if (xDecision(yV->index <= yLength_z_Q2971Types_000051G_trunkstring(yV->alltrunks))) {
    XSYMBOL(77, OUTPUT)
    yOutput(VarP, ySigR_z_Q2971Interface_2U_reset_calls,
            yV->ttp.A[yExtr_z_Q2971Types_000051G_trunkstring(yV->alltrunks, yV->index)]);
    XSYMBOL(78, TASK)
    ySetIndex(yV, yV->index + 1);
    goto yl_reset_next;
  }
  XSYMBOL(79, TASK)
  yAss_z_Q2971Types_000051C_activecallstring(
      &yV->acs, yEmptystring_z_Q2971Types_000051C_activecallstring(), 0);
  xAssigned("acs := ", &yV->acs, &ySrtR_z_Q2971Types_000051C_activecallstring);
  XSYMBOL(80, NEXTSTATE)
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
