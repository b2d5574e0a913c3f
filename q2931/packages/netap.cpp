// Process type NetAP_PT: its states, its body and its descriptors. The
// body's transitions are numbered as the state tables number them (1 to
// 50, with the joins and the points where a remote call resumes among
// them); the other symbols follow from 51 in the order of the body.
#include "q2931/packages/netap.h"

#include <iterator>
#include <vector>

#include "kernel/krnstr.h"
#include "q2931/packages/apoutputs.h"
#include "q2931/packages/constructorcalls.h"
#include "q2931/packages/netapprocedures.h"
#include "q2931/packages/remoteprocedures.h"

// Entries: the transitions of the state tables, the connectors and the
// points where a remote call resumes.
enum {
  // The values are jump targets as well as symbol numbers. An input's value must match its XINPUT
  // and its line in the state tables, and a loop's or reply's value must match its XLABEL or
  // XRPC_WAIT. Renumbering one means changing them all together.
  yE_init_AppQ2931ss_req = 1,
  yE_init_trunks_done = 2,
  yE_add_party_to_trunk = 3,
  yE_DISPLAY = 4,
  yE_create_apocc_req = 5,
  yE_first_msg_no_er = 6,
  yE_setup_ind = 7,
  yE_call_proceeding_ind = 8,
  yE_alerting_ind = 9,
  yE_alerting_reply = 10,
  yE_connect_ind = 11,
  yE_connect_reply = 12,
  yE_connect_acknowledge_ind = 13,
  yE_add_party_ind = 14,
  yE_party_alerting_ind = 15,
  yE_clearing = 16,
  yE_add_party_acknowledge_ind = 17,
  yE_add_party_reject_ind = 18,
  yE_add_party_reject_reply = 19,
  yE_notify_ind = 20,
  yE_notify_loop = 21,
  yE_facility_ind = 22,
  yE_release_ind = 23,
  yE_clearing_out_loop = 24,
  yE_clearing_active_reply = 25,
  yE_clearing_state_reply = 26,
  yE_clearing_in_loop = 27,
  yE_clearing_next = 28,
  // The numbers 29 to 31 are not free. The clearing join uses them for its first decision, call
  // and task.
  yE_release_complete_ind = 32,
  yE_drop_party_ind = 33,
  yE_dropping = 34,
  yE_dropping_active_reply = 35,
  yE_dropping_state_reply = 36,
  yE_drop_party_acknowledge_ind = 37,
  // The numbers 38 and 39 are taken by the first decision and the first delete of the DROP PARTY
  // ACKNOWLEDGE transition.
  yE_netapp_restart_req = 40,
  yE_restart_acknowledge_ind = 41,
  yE_create_restart_cnf = 42,
  yE_DROP_ALL_PARTIES = 43,
  yE_drop_all_loop = 44,
  yE_restart_ind = 45,
  yE_restart_release_loop = 46,
  yE_restart_kill_loop = 47,
  yE_delete_icc_req = 48,
  yE_delete_occ_req = 49,
  yE_netapp_reset_calls = 50
};

#define yNETAP z_Q2931ssTypes_0017_netap_pt
#define yIdle z_Q2931ssTypes_0017_netap_pt_Idle
#define yPreIdle z_Q2931ssTypes_0017_netap_pt_PreIdle

// PreIdle takes the trunks' initialisation and the routing entries and
// saves the rest; Idle relays; AwaitCreateRestartCnf waits for the restart
// process and saves the rest. The operator's test commands other than
// DISPLAY and DROP_ALL_PARTIES are discarded in Idle (not named there).
YSTATE(z_Q2931ssTypes_0017_netap_pt, PreIdle,
       xInput(ySigR_z_AdmAppQ2931ssInterface_0_init_appq2931ss_req, yE_init_AppQ2931ss_req),
       xInput(ySigR_z_AdmAppQ2931ssInterface_5_init_trunks_done, yE_init_trunks_done),
       xInput(ySigR_z_AdmAppQ2931ssInterface_2_add_party_to_trunk, yE_add_party_to_trunk),
       xSaveOthers())
YSTATE(z_Q2931ssTypes_0017_netap_pt, Idle,
       xInput(ySigR_z_AdmAppQ2931ssInterface_2_add_party_to_trunk, yE_add_party_to_trunk),
       xInput(ySigR_z_AppQ2931ssInterface_0C_display, yE_DISPLAY),
       xInput(ySigR_z_AppQ2931ssInterface_0D_create_apocc_req, yE_create_apocc_req),
       xInput(ySigR_z_AppQ2931ssInterface_0M_first_msg_no_er, yE_first_msg_no_er),
       xInput(ySigR_z_AppQ2931ssInterface_1B_setup_ind, yE_setup_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1C_call_proceeding_ind, yE_call_proceeding_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1D_alerting_ind, yE_alerting_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1E_connect_ind, yE_connect_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1F_connect_acknowledge_ind, yE_connect_acknowledge_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1M_add_party_ind, yE_add_party_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1P_party_alerting_ind, yE_party_alerting_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1O_add_party_acknowledge_ind,
              yE_add_party_acknowledge_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1N_add_party_reject_ind, yE_add_party_reject_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1S_notify_ind, yE_notify_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1X_facility_ind, yE_facility_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1G_release_ind, yE_release_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1H_release_complete_ind, yE_release_complete_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1Q_drop_party_ind, yE_drop_party_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1R_drop_party_acknowledge_ind,
              yE_drop_party_acknowledge_ind),
       xInput(ySigR_z_AdmAppQ2931ssInterface_3_netapp_restart_req, yE_netapp_restart_req),
       xInput(ySigR_z_AppQ2931ssInterface_1L_restart_acknowledge_ind, yE_restart_acknowledge_ind),
       xInput(ySigR_z_AppQ2931ssInterface_0A_drop_all_parties, yE_DROP_ALL_PARTIES),
       xInput(ySigR_z_AppQ2931ssInterface_1K_restart_ind, yE_restart_ind),
       xInput(ySigR_z_AppQ2931ssInterface_0I_delete_icc_req, yE_delete_icc_req),
       xInput(ySigR_z_AppQ2931ssInterface_0J_delete_occ_req, yE_delete_occ_req),
       xInput(ySigR_z_AdmAppQ2931ssInterface_4_netapp_reset_calls, yE_netapp_reset_calls))
YSTATE(z_Q2931ssTypes_0017_netap_pt, AwaitCreateRestartCnf,
       xInput(ySigR_z_AppQ2931ssInterface_0L_create_restart_cnf, yE_create_restart_cnf),
       xSaveOthers())

YPROCESS(z_Q2931ssTypes_0017_netap_pt, "NetAP_PT", yBloR_z_Q2931ssTypes_001_netap_bt,
         yVDef_z_Q2931ssTypes_0017_netap_pt, yPAD_z_Q2931ssTypes_0017_netap_pt,
         YSTATES(yStaR_z_Q2931ssTypes_0017_netap_pt_PreIdle,
                 yStaR_z_Q2931ssTypes_0017_netap_pt_Idle,
                 yStaR_z_Q2931ssTypes_0017_netap_pt_AwaitCreateRestartCnf),
         {.IsType = true})
YSTARTUP(z_Q2931ssTypes_0017_netap_pt, "-", yBloR_z_Q2931ssTypes_001_netap_bt, xSignalRecord<>)

namespace {

using yAP = yVDef_z_Q2931ssTypes_0017_netap_pt;
using yIndRecord = xSignalRecord<z_AppQ2931ss_1W_location, yNetAPMsg>;
using yCR = z_AppQ2931ss_01_callreference;
using yER = z_AppQ2931ss_1F_endpointreference;

// These short names only save room in the many xAssigned calls below; each points to the
// descriptor of the sort of the variable reported. A wrong pairing would compile, since all of
// them have the same type.
xSortIdNode const yMsgSort = &ySrtR_z_AppQ2931ss_1V_q2931ssmessage;
xSortIdNode const yCRSort = &ySrtR_z_AppQ2931ss_01_callreference;
xSortIdNode const yTrunkSort = &ySrtR_z_AdmQ2931ss_3_trunknumber;
xSortIdNode const yPIdSort = &xSrtR_SDL_PId;
xSortIdNode const yIntSort = &xSrtR_SDL_Integer;

// A message is assigned through the function of its sort and not by a plain structure copy. The
// text names the target variable, so it has to be changed together with the target.
void yAssMsg(yNetAPMsg *Target, const yNetAPMsg &Source, const char *Text) {
  yAss_z_AppQ2931ss_1V_q2931ssmessage(Target, Source, 0);
  xAssigned(Text, Target, yMsgSort);
}
// gloc := the indication's Location; msg := its message.
void yTakeIndication(xPrsNode VarP) {
  // The parameters are read as a location followed by a message, so this may be called only from a
  // transition whose signal has that layout, as the _ind inputs that use it have. It replaces gloc
  // and msg from the previous indication, and every later use of yLOC in the transition relies on
  // it.
  yAP *V = xVarsOf<yAP>(VarP);
  const yIndRecord *P = xSignalParams<yIndRecord>(VarP);
  V->gloc = P->Param1;
  xAssigned("gloc := ", &V->gloc, &ySrtR_z_AppQ2931ss_1W_location);
  yAssMsg(&V->msg, P->Param2, "msg := ");
}
void yTakeSender(xPrsNode VarP) {
  yAP *V = xVarsOf<yAP>(VarP);
  // The sender has to be noted before the first remote call or procedure wait, as later answers
  // may come from someone else. Replies to the indicating leg are addressed with this copy.
  V->lastSender = VarP->Sender;
  xAssigned("lastSender := ", &V->lastSender, yPIdSort);
}
// In this process the outgoing leg is the one towards the calling side, and the incoming leg the
// one created towards the called party. A SETUP arrives from an outgoing leg and an ALERTING from
// an incoming one. The Out and In in the names of the queries and deletes follow the same sense,
// and so do outcr, outer, incr and iner.
bool yFromOutgoingLeg(const yAP *V) {
  return V->gloc.locside == z_AppQ2931ss_1X4_networkprotocoloutgoing;
}
bool yIsNull(const SDL_PId &P) { return xEq_SDL_PId_NULL(&P); }
// Puts a leg into msg: its call reference and, when given, its endpoint
// reference (marked present).
void yPutLeg(yAP *V, const yCR &Cr, const yER *Er) {
  // A message passed from one leg to the other has to carry the references of the leg it is sent
  // to, since each leg numbers its calls and parties on its own. If an indication with call
  // reference 5 belongs to a partner with reference 9, msg leaves with 9. All other elements stay
  // as received.
  V->msg.callReference = Cr;
  xAssigned("msg... := ", &V->msg, yMsgSort);
  if (Er != nullptr) {
    // With a null Er the endpoint reference is not cleared: msg keeps the one it arrived with, or
    // none.
    V->msg.ies.endpointReferencePresent = SDL_True;
    V->msg.ies.endpointReference = *Er;
    xAssigned("msg... := ", &V->msg, yMsgSort);
  }
}
void ySetIndex(yAP *V, SDL_Integer I) {
  V->index = I;
  xAssigned("index := ", &V->index, yIntSort);
}
SDL_Integer yPIdCount(const z_Q2931ssTypes_00170Y_pidstring &S) {
  return yLength_z_Q2931ssTypes_00170Y_pidstring(S);
}
// Positions in these strings start at 1, so the loops run from 1 up to and including the length.
// The callers compare the index with the length first and never read an empty string.
SDL_PId yPIdAt(const z_Q2931ssTypes_00170Y_pidstring &S, SDL_Integer I) {
  return yExtr_z_Q2931ssTypes_00170Y_pidstring(S, I);
}
yCR yCRAt(const z_Q2931ssTypes_00170Z_crstring &S, SDL_Integer I) {
  return yExtr_z_Q2931ssTypes_00170Z_crstring(S, I);
}
yER yERAt(const z_Q2931ssTypes_00170X_erstring &S, SDL_Integer I) {
  return yExtr_z_Q2931ssTypes_00170X_erstring(S, I);
}
SDL_Integer yERCount(const z_Q2931ssTypes_00170X_erstring &S) {
  return yLength_z_Q2931ssTypes_00170X_erstring(S);
}
// The field is returned without a look at its present flag. Where absence changes the course of
// the transition, the caller tests the flag itself, as NOTIFY does.
const yER &yMsgER(const yNetAPMsg &M) { return M.ies.endpointReference; }
// A remote call to To: its call signal with the endpoint reference Er (or
// none).
template <class Record>
void yRemoteCall(xPrsNode VarP, xSignalIdStruct &Call, const SDL_PId &To, const yER *Er) {
  auto *S = xGetSignalOf<Record>(&Call, To, VarP->Self);
  // Only a record with the endpoint reference parameter copies it, and then Er must not be null.
  // The calls of whatlinkstate pass nullptr, which works because this line is left out for their
  // record. The value is copied into the signal, so Er may point to a local of the caller.
  if constexpr (Record::Count == 2) S->Param1 = *Er;
  xOutput(S);
}
void yOutput(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To) {
  xOutput(xGetSignalOf<xSignalRecord<>>(&Sig, To, VarP->Self));
}

} // namespace

// The variables are reached through the process record because the body is left and entered again
// at waits and nextstates. A plain local would not keep its value from one entry to the next.
#define yV yVarP
// This is the trunk of the last indication taken by yTakeIndication. The delete_icc and delete_occ
// requests bring their trunk as a parameter and use atrunk instead.
#define yLOC yV->gloc.trunkNumber
#define yQ(Q) yQuery::Q

YPAD_FUNCTION(yPAD_z_Q2931ssTypes_0017_netap_pt) {
  YPAD_BEGIN(yVDef_z_Q2931ssTypes_0017_netap_pt)
  XSYMBOL(51, TASK)
  yAss_z_Q2931ssTypes_00170S_partytotrunk(&yV->ptt, yMake_z_Q2931ssTypes_00170S_partytotrunk(0), 0);
  // Every index of the tables gets a value at the start: trunk 0 for a party, the T_B reference
  // point and a null PId for a trunk. A lookup of something never entered therefore gives a
  // defined answer. An unknown number routes to trunk 0, which NEM_PT, building trunks 1 to 3,
  // does not set up.
  yAss_z_Q2931ssTypes_00170T_trunktorpt(
      &yV->ttr, yMake_z_Q2931ssTypes_00170T_trunktorpt(z_AdmQ2931ss_00_tbrefpoint), 0);
  yAss_z_Q2931ssTypes_00170U_trunktopid(&yV->ttp,
                                        yMake_z_Q2931ssTypes_00170U_trunktopid(xSysD.NullPId), 0);
  yAss_z_Q2931ssTypes_00170W_activecallstring(
      &yV->acs, yEmptystring_z_Q2931ssTypes_00170W_activecallstring(), 0);
  yAss_z_Q2931ssTypes_001710_trunkstring(&yV->alltrunks,
                                         yEmptystring_z_Q2931ssTypes_001710_trunkstring(), 0);
  yV->outervalue = 0;
  yV->outcrvalue = 0;
  // A new message variable has to be added to this list, or it would enter its first transition
  // without the default of its sort.
  for (yNetAPMsg *M :
       {&yV->msg, &yV->lastsetup, &yV->tmpmsg, &yV->outmsg, &yV->outmsgClear, &yV->outmsgDropAck})
    yDef_z_AppQ2931ss_1V_q2931ssmessage(M);
  yDef_z_AdmQ2931ss_2_inittrunkconfig(&yV->config);
  yDef_z_AppQ2931ss_01_callreference(&yV->cr);
  yDef_z_AppQ2931ss_1F_endpointreference(&yV->er);
  // The fields res, found, linkState, partyActive, partyState and partyER are not set here. Each
  // is written in a transition before that transition reads it.
  yV->pid = xSysD.NullPId;
  yDef_z_AppQ2931ss_1W_location(&yV->gloc);
  yV->lastSender = xSysD.NullPId;
  yV->intrunk = 0;
  yV->trunkNumber = 0;
  yV->atrunk = 0;
  yDef_z_AppQ2931ss_12_calledpartynumber(&yV->party);
  yDef_z_Q2931ssTypes_00170Y_pidstring(&yV->pidstr);
  yDef_z_Q2931ssTypes_00170Y_pidstring(&yV->killpidstr);
  yDef_z_Q2931ssTypes_00170X_erstring(&yV->erstr);
  yDef_z_Q2931ssTypes_00170Z_crstring(&yV->crstr);
  yV->index = 0;
  yV->allnum = 0;
  yDef_z_AppQ2931ss_01_callreference(&yV->outcr);
  yDef_z_AppQ2931ss_1F_endpointreference(&yV->outer);
  yDef_z_AppQ2931ss_01_callreference(&yV->incr);
  yDef_z_AppQ2931ss_1F_endpointreference(&yV->iner);
  yV->outtrunk = 0;
  yV->str = nullptr;
  yDef_z_Q2931ssTypes_00170X_erstring(&yV->allers);
  XSYMBOL(52, NEXTSTATE)
  XNEXTSTATE(yPreIdle);

  // --- Trunk initialisation and management --------------------------------

  XINPUT(yE_init_AppQ2931ss_req)
  XSYMBOL(53, TASK)
  {
    auto *P = xSignalParams<yPDef_z_AdmAppQ2931ssInterface_0_init_appq2931ss_req>(VarP);
    yV->config = P->Param1;
    yV->pid = P->Param2;
  }
  xAssigned("config := ", &yV->config, &ySrtR_z_AdmQ2931ss_2_inittrunkconfig);
  xAssigned("pid := ", &yV->pid, yPIdSort);
  XSYMBOL(54, TASK)
  *yAddr_z_Q2931ssTypes_00170T_trunktorpt(&yV->ttr, yV->config.trunkNumber) = yV->config.typeOfRP;
  xAssigned("ttr := ", &yV->ttr, &ySrtR_z_Q2931ssTypes_00170T_trunktorpt);
  XSYMBOL(55, TASK)
  *yAddr_z_Q2931ssTypes_00170U_trunktopid(&yV->ttp, yV->config.trunkNumber) = yV->pid;
  xAssigned("ttp := ", &yV->ttp, &ySrtR_z_Q2931ssTypes_00170U_trunktopid);
  // The two tables above are overwritten at the trunk's index, while this string grows by one
  // entry for each request. After trunks 1, 2 and 3 it holds 1, 2, 3.
  XSYMBOL(56, TASK)
  yAss_z_Q2931ssTypes_001710_trunkstring(
      &yV->alltrunks,
      yConcat_z_Q2931ssTypes_001710_trunkstring(
          yV->alltrunks, yMkString_z_Q2931ssTypes_001710_trunkstring(yV->config.trunkNumber)),
      0);
  xAssigned("alltrunks := ", &yV->alltrunks, &ySrtR_z_Q2931ssTypes_001710_trunkstring);
  // The answer carries this process's PId, which buildStack reads as apppid. NEM_PT waits for it
  // before it goes on to the next trunk, so the tables are filled first.
  XSYMBOL(57, OUTPUT)
  yOutputSelf(VarP, ySigR_z_AdmAppQ2931ssInterface_1_init_appq2931ss_cnf, xSysD.NoReceiver);
  XSYMBOL(58, NEXTSTATE)
  XNEXTSTATE(yPreIdle);

  // This is the only way out of PreIdle. Call signals that arrived while the trunks were being
  // built were saved there and are taken in Idle.
  XINPUT(yE_init_trunks_done)
  XSYMBOL(59, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_add_party_to_trunk)
  XSYMBOL(60, TASK)
  {
    auto *P = xSignalParams<yPDef_z_AdmAppQ2931ssInterface_2_add_party_to_trunk>(VarP);
    yAss_z_AppQ2931ss_12_calledpartynumber(&yV->party, P->Param1, 0);
    yV->trunkNumber = P->Param2;
  }
  xAssigned("party := ", &yV->party, &ySrtR_z_AppQ2931ss_12_calledpartynumber);
  xAssigned("trunkNumber := ", &yV->trunkNumber, yTrunkSort);
  XSYMBOL(61, TASK)
  *yAddr_z_Q2931ssTypes_00170S_partytotrunk(&yV->ptt, yV->party) = yV->trunkNumber;
  xAssigned("ptt := ", &yV->ptt, &ySrtR_z_Q2931ssTypes_00170S_partytotrunk);
  // This input is listed in PreIdle and in Idle, so the transition must return to the state it
  // came from. A fixed nextstate Idle would end the initialisation phase at the first routing
  // entry.
  XSYMBOL(62, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(yE_DISPLAY)
  XSYMBOL(63, TASK)
  xAss_SDL_Charstring(&yV->str, xSignalParams<yPDef_z_AppQ2931ssInterface_0C_display>(VarP)->Param1,
                      0);
  xAssigned("str := ", &yV->str, &xSrtR_SDL_Charstring);
  XSYMBOL(64, DECISION)
  {
    static char DropAll[] = "LDROP_ALL_PARTIES";
    yV->found = xEq_SDL_Charstring(yV->str, DropAll);
  }
  // The text command is turned into the signal drop_all_parties and not run here, so the clearing
  // has a single entry, whether it is asked for by text or by signal. Any other text is only
  // stored in str.
  if (xDecision(yV->found)) {
    XSYMBOL(65, OUTPUT)
    yOutput(VarP, ySigR_z_AppQ2931ssInterface_0A_drop_all_parties, xSysD.NoReceiver);
  }
  XSYMBOL(66, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_netapp_restart_req)
  XSYMBOL(67, TASK)
  yV->trunkNumber =
      xSignalParams<yPDef_z_AdmAppQ2931ssInterface_3_netapp_restart_req>(VarP)->Param1;
  xAssigned("trunkNumber := ", &yV->trunkNumber, yTrunkSort);
  XSYMBOL(68, CALL)
  XCALL(yCall_createCROnly(yPrdR_z_Q2931ssTypes_0G_createrestart,
                           z_AppQ2931ss_2Y_globalcallreferenceout, &yV->outmsg),
        -1, 68)
  XSYMBOL(69, OUTPUT)
  yOutput(VarP, ySigR_z_AppQ2931ssInterface_0K_create_restart_req,
          yExtr_z_Q2931ssTypes_00170U_trunktopid(yV->ttp, yV->trunkNumber));
  // The RESTART is built before the wait and stays in outmsg until the new process reports its
  // PId. The wait state saves every other signal, so no other transition can overwrite outmsg in
  // the meantime; handling more inputs there would break this.
  XSYMBOL(70, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_0017_netap_pt_AwaitCreateRestartCnf);

  XINPUT(yE_create_restart_cnf)
  XSYMBOL(71, TASK)
  yV->pid = xSignalParams<yPDef_z_AppQ2931ssInterface_0L_create_restart_cnf>(VarP)->Param1;
  xAssigned("pid := ", &yV->pid, yPIdSort);
  // Only now is the PId of the restart process known, so the prepared message can be sent to it
  // directly.
  XSYMBOL(72, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_0X_restart_req, yV->pid, yV->outmsg);
  XSYMBOL(73, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_restart_acknowledge_ind)
  XSYMBOL(74, TASK)
  yTakeIndication(VarP);
  XSYMBOL(75, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // The call fills crstr and pidstr side by side: position i of one belongs to position i of the
  // other. The loop then works on these lists and does not search the call table again while it
  // sends.
  XINPUT(yE_DROP_ALL_PARTIES)
  XSYMBOL(76, CALL)
  XCALL(yCall_allPId(&yV->crstr, &yV->pidstr), -1, 76)
  XSYMBOL(77, TASK)
  ySetIndex(yV, 1);
yl_drop_all:
  XLABEL(yE_drop_all_loop, DECISION)
  XSYMBOL(78, DECISION)
  if (!xDecision(yV->index <= yPIdCount(yV->pidstr))) {
    XSYMBOL(79, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  // A leg that is already gone may have left a null PId in the list. It is skipped, but the index
  // still moves on.
  XSYMBOL(80, DECISION)
  if (xDecision(!yIsNull(yPIdAt(yV->pidstr, yV->index)))) {
    XSYMBOL(81, CALL)
    XCALL(yCall_createRelease(yCRAt(yV->crstr, yV->index), 41, &yV->outmsg), -1, 81)
    XSYMBOL(82, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_0T_release_req, yPIdAt(yV->pidstr, yV->index),
             yV->outmsg);
  }
  // The step is outside the test above, so a skipped entry advances too; inside it, the first null
  // PId would make the loop run forever. With two entries the index goes 1, 2, 3 and ends at 3.
  XSYMBOL(83, TASK)
  ySetIndex(yV, yV->index + 1);
  XJOIN(84, yl_drop_all)

  XINPUT(yE_restart_ind)
  XSYMBOL(85, TASK)
  yTakeIndication(VarP);
  // The acknowledgement goes out at the very end, after several calls and two loops, so the sender
  // and a copy of the RESTART are kept first. The restart indicator and connection identifier are
  // taken from that copy.
  yTakeSender(VarP);
  yAssMsg(&yV->tmpmsg, yV->msg, "tmpmsg := ");
  // The lists are gathered before deletePIdOfTrunk runs, since the PIds of the trunk could no
  // longer be found afterwards. The calls in pidstr, matched by crstr, are released with a
  // message; those in killpidstr are only told to stop and need no call reference.
  XSYMBOL(86, CALL)
  XCALL(yCall_allPIdOfNotTrunk(yLOC, &yV->crstr, &yV->killpidstr, &yV->pidstr), -1, 86)
  XSYMBOL(87, CALL)
  XCALL(yCall_deletePIdOfTrunk(yLOC), -1, 87)
  XSYMBOL(88, TASK)
  ySetIndex(yV, 1);
yl_restart_release:
  XLABEL(yE_restart_release_loop, DECISION)
  XSYMBOL(89, DECISION)
  if (xDecision(yV->index <= yPIdCount(yV->pidstr))) {
    XSYMBOL(90, DECISION)
    if (xDecision(!yIsNull(yPIdAt(yV->pidstr, yV->index)))) {
      XSYMBOL(91, CALL)
      XCALL(yCall_createRelease(yCRAt(yV->crstr, yV->index), 41, &yV->outmsg), -1, 91)
      XSYMBOL(92, OUTPUT)
      yRequest(VarP, ySigR_z_AppQ2931ssInterface_0T_release_req, yPIdAt(yV->pidstr, yV->index),
               yV->outmsg);
    }
    XSYMBOL(93, TASK)
    ySetIndex(yV, yV->index + 1);
    XJOIN(94, yl_restart_release)
  }
  // The index is shared by both loops. After the first it stands one past the end of pidstr, so it
  // must be set back to 1 before killpidstr is walked.
  XSYMBOL(95, TASK)
  ySetIndex(yV, 1);
yl_restart_kill:
  XLABEL(yE_restart_kill_loop, DECISION)
  XSYMBOL(96, DECISION)
  if (xDecision(yV->index <= yPIdCount(yV->killpidstr))) {
    XSYMBOL(97, DECISION)
    if (xDecision(!yIsNull(yPIdAt(yV->killpidstr, yV->index)))) {
      XSYMBOL(98, OUTPUT)
      yOutput(VarP, ySigR_z_AppQ2931ssInterface_0N_kill_call, yPIdAt(yV->killpidstr, yV->index));
    }
    XSYMBOL(99, TASK)
    ySetIndex(yV, yV->index + 1);
    XJOIN(100, yl_restart_kill)
  }
  // The acknowledgement is built from the call reference of the RESTART itself and sent only after
  // both loops, when every affected call has been told.
  XSYMBOL(101, CALL)
  XCALL(yCall_createCROnly(yPrdR_z_Q2931ssTypes_0H_createrestartacknowledge, yV->msg.callReference,
                           &yV->outmsg),
        -1, 101)
  XSYMBOL(102, TASK)
  yRepeatRestartIndicator(&yV->outmsg, yV->tmpmsg);
  // The connection identifier is optional in a RESTART and is repeated only if it came. The
  // restart indicator is repeated in either case.
  XSYMBOL(103, DECISION)
  if (xDecision(yV->tmpmsg.ies.connectionIdentifierPresent)) {
    XSYMBOL(104, TASK)
    yRepeatConnectionIdentifier(&yV->outmsg, yV->tmpmsg);
  }
  XSYMBOL(105, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_0Y_restart_acknowledge_req, yV->lastSender,
           yV->outmsg);
  XSYMBOL(106, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // An incoming call process reports its own end here. Only its PId is removed, for the given call
  // reference and trunk; the partner leg is not told.
  XINPUT(yE_delete_icc_req)
  XSYMBOL(107, TASK)
  {
    auto *P = xSignalParams<yPDef_z_AppQ2931ssInterface_0I_delete_icc_req>(VarP);
    yV->cr = P->Param1;
    yV->atrunk = P->Param2;
  }
  xAssigned("cr := ", &yV->cr, yCRSort);
  xAssigned("atrunk := ", &yV->atrunk, yTrunkSort);
  XSYMBOL(108, CALL)
  XCALL(yCall_delete(yDelete::InPIdOfCRTrunk, yV->cr, nullptr, yV->atrunk), -1, 108)
  XSYMBOL(109, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // This is the counterpart for an outgoing call: the same variables, but the PId of the other
  // side is deleted. Mixing up the two kinds would take away the PId of the partner leg.
  XINPUT(yE_delete_occ_req)
  XSYMBOL(110, TASK)
  {
    auto *P = xSignalParams<yPDef_z_AppQ2931ssInterface_0J_delete_occ_req>(VarP);
    yV->cr = P->Param1;
    yV->atrunk = P->Param2;
  }
  xAssigned("cr := ", &yV->cr, yCRSort);
  xAssigned("atrunk := ", &yV->atrunk, yTrunkSort);
  XSYMBOL(111, CALL)
  XCALL(yCall_delete(yDelete::OutPIdOfCRTrunk, yV->cr, nullptr, yV->atrunk), -1, 111)
  XSYMBOL(112, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // The call table is emptied without a message to any call. The routing and trunk tables stay, so
  // new calls can be set up at once.
  XINPUT(yE_netapp_reset_calls)
  XSYMBOL(113, TASK)
  yAss_z_Q2931ssTypes_00170W_activecallstring(
      &yV->acs, yEmptystring_z_Q2931ssTypes_00170W_activecallstring(), 0);
  xAssigned("acs := ", &yV->acs, &ySrtR_z_Q2931ssTypes_00170W_activecallstring);
  XSYMBOL(114, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- Call establishment -------------------------------------------------

  XINPUT(yE_create_apocc_req)
  XSYMBOL(115, TASK)
  yV->cr = xSignalParams<yPDef_z_AppQ2931ssInterface_0D_create_apocc_req>(VarP)->Param1;
  xAssigned("cr := ", &yV->cr, yCRSort);
  // The answer goes to the asking process by its PId and carries the PId of this process, as the
  // initialisation answer does.
  XSYMBOL(116, OUTPUT)
  yOutputSelf(VarP, ySigR_z_AppQ2931ssInterface_0E_create_apocc_cnf, VarP->Sender);
  XSYMBOL(117, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_first_msg_no_er)
  XSYMBOL(118, TASK)
  yV->trunkNumber = xSignalParams<yPDef_z_AppQ2931ssInterface_0M_first_msg_no_er>(VarP)->Param1;
  xAssigned("trunkNumber := ", &yV->trunkNumber, yTrunkSort);
  // The trunk is marked as an S_B reference point from its first message without an endpoint
  // reference. This decides how parties are added later: ADD PARTY joins an existing call only on
  // a T_B trunk, so for this trunk each further party becomes a call of its own.
  XSYMBOL(119, TASK)
  *yAddr_z_Q2931ssTypes_00170T_trunktorpt(&yV->ttr, yV->trunkNumber) = z_AdmQ2931ss_01_sbrefpoint;
  xAssigned("ttr := ", &yV->ttr, &ySrtR_z_Q2931ssTypes_00170T_trunktorpt);
  XSYMBOL(120, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // A SETUP is routed by its called party number. One that routes to a
  // trunk without a coordination, or whose coordination refuses, is
  // answered as an unroutable number: RELEASE COMPLETE with cause 3.
  XINPUT(yE_setup_ind)
  XSYMBOL(121, TASK)
  yTakeIndication(VarP);
  yTakeSender(VarP);
  XSYMBOL(122, CALL)
  XCALL(yCall_checkMsg(&yV->res), -1, 122)
  XSYMBOL(123, DECISION)
  if (xDecisionOf(yV->res, &ySrtR_z_IntQ2931ss_9_checkresulttype) == z_IntQ2931ss_91_clearcall) {
    // The message in outmsgClear is not built in this transition; it is the one checkMsg left
    // there together with its verdict. The other transitions that end on clearcall rely on this as
    // well.
    XSYMBOL(124, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_0U_release_complete_req, yV->lastSender,
             yV->outmsgClear);
    XSYMBOL(125, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  // Any verdict other than clearcall and ok ends the transition without a message. The first test
  // goes through xDecisionOf, and this one reads the variable itself, so the decision is taken
  // through the kernel only once.
  if (yV->res != z_IntQ2931ss_90_ok) {
    XSYMBOL(126, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  // For a number that was never entered, ptt gives trunk 0. With trunks 1 to 3 built, no
  // coordination stands behind it, so createICC returns a null PId and the caller gets the RELEASE
  // COMPLETE below.
  XSYMBOL(127, TASK)
  yV->intrunk = yExtr_z_Q2931ssTypes_00170S_partytotrunk(
      yV->ptt, xOptional(yV->msg.ies.calledPartyNumber, yV->msg.ies.calledPartyNumberPresent,
                         "calledpartynumber"));
  xAssigned("intrunk := ", &yV->intrunk, yTrunkSort);
  // The reference for the new leg is drawn first, because createICC needs it. The PId comes back
  // in pid and is the only sign of success.
  XSYMBOL(128, CALL)
  XCALL(yCall_getNewCR(&yV->incr), -1, 128)
  XSYMBOL(129, CALL)
  XCALL(yCall_createICC(yV->incr, yV->intrunk, &yV->pid), -1, 129)
  XSYMBOL(130, DECISION)
  if (xDecision(yIsNull(yV->pid))) {
    XSYMBOL(131, CALL)
    XCALL(yCall_createReleaseComplete(yV->msg.callReference, yNoRouteCause, &yV->outmsg), -1, 131)
    XSYMBOL(132, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_0U_release_complete_req, yV->lastSender, yV->outmsg);
    XSYMBOL(133, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  // The entry ties both legs together: the sender and trunk of the SETUP on one side, the new
  // process, its trunk and incr on the other. It also yields iner, the endpoint reference for the
  // new leg. It has to exist before the SETUP is passed on, since answers from the called side are
  // matched through it.
  XSYMBOL(134, CALL)
  XCALL(yCall_addACSEntryWithInCR(yV->msg, yV->lastSender, yV->pid, yV->intrunk, yLOC, yV->incr,
                                  &yV->iner),
        -1, 134)
  XSYMBOL(135, CALL)
  XCALL(yCall_createWithER(yPrdR_z_Q2931ssTypes_05_createcallproceeding, yV->msg.callReference,
                           yMsgER(yV->msg), &yV->outmsg),
        -1, 135)
  XSYMBOL(136, TASK)
  yV->outmsg.ies.connectionIdentifierPresent = SDL_True;
  // The identifier is added after the message is built, with its present flag. Its two numbers are
  // constants and are not taken from the SETUP.
  yV->outmsg.ies.connectionIdentifier = yMake_z_AppQ2931ss_1E_connectionidentifier(
      z_AppQ2931ss_1C1_explicitvpciindication, z_AppQ2931ss_1D0_exclusivevci, 17, 17);
  xAssigned("outmsg... := ", &yV->outmsg, yMsgSort);
  XSYMBOL(137, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_0P_call_proceeding_req, yV->lastSender, yV->outmsg);
  // The CALL PROCEEDING above had to be built first, because it answers with the caller's
  // references. From here on msg carries those of the called leg and can no longer be used to
  // reply to the caller.
  XSYMBOL(138, TASK)
  yPutLeg(yV, yV->incr, &yV->iner);
  XSYMBOL(139, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_0O_setup_req, yV->pid, yV->msg);
  XSYMBOL(140, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_call_proceeding_ind)
  XSYMBOL(141, TASK)
  yTakeIndication(VarP);
  yTakeSender(VarP);
  XSYMBOL(142, CALL)
  XCALL(yCall_checkMsg(&yV->res), -1, 142)
  XSYMBOL(143, DECISION)
  if (xDecisionOf(yV->res, &ySrtR_z_IntQ2931ss_9_checkresulttype) == z_IntQ2931ss_90_ok) {
    // A CALL PROCEEDING that passes the check is not forwarded; the calling side already had its
    // own when the SETUP was routed. Only a failed check has an effect here.
    XSYMBOL(144, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  if (yV->res == z_IntQ2931ss_91_clearcall) {
    XSYMBOL(145, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_0T_release_req, yV->lastSender, yV->outmsgClear);
    // The release above goes to the leg that sent the bad message. The join then takes care of its
    // partner, using gloc and the call reference still in msg, so neither may be changed before
    // the jump.
    XJOIN(146, yl_clearing)
  }
  XSYMBOL(147, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // ALERTING and CONNECT go to the calling side by the state of its call:
  // the first party's own message, or the party message of a party added
  // to a call that is delivered or active already.
  XINPUT(yE_alerting_ind)
  XSYMBOL(148, TASK)
  yTakeIndication(VarP);
  yTakeSender(VarP);
  XSYMBOL(149, CALL)
  XCALL(yCall_checkMsg(&yV->res), -1, 149)
  XSYMBOL(150, DECISION)
  if (xDecisionOf(yV->res, &ySrtR_z_IntQ2931ss_9_checkresulttype) == z_IntQ2931ss_91_clearcall) {
    XSYMBOL(151, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_0T_release_req, yV->lastSender, yV->outmsgClear);
    XJOIN(152, yl_clearing)
  }
  if (yV->res != z_IntQ2931ss_90_ok) {
    XSYMBOL(153, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  // The message came from the called leg, so the query looks for the matching outgoing leg by call
  // reference, endpoint reference and trunk. It returns that leg's references in outcr and outer
  // and its process in pid, which is null if there is no partner.
  XSYMBOL(154, CALL)
  XCALL(yCall_query(yQ(firstOutPIdOfCRERTrunk), yV->msg.callReference, &yMsgER(yV->msg), yLOC,
                    &yV->outcr, &yV->outer, nullptr, &yV->pid),
        -1, 154)
  XSYMBOL(155, DECISION)
  if (xDecision(yIsNull(yV->pid))) {
    XSYMBOL(156, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  XSYMBOL(157, RPC)
  yRemoteCall<yPDef_pCALL_z_Q2931ssTypes_0T_whatlinkstate>(
      VarP, ySigR_pCALL_z_Q2931ssTypes_0T_whatlinkstate, yV->pid, nullptr);
  // The body is left here and continues at this entry when the reply arrives. The partner's PId
  // and references and the message are still needed then, and they survive because they are
  // process variables.
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0T_whatlinkstate, yE_alerting_reply)
  yV->linkState = xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0T_whatlinkstate>(VarP)->Param1;
  // The value is stored back after the decision, so the branches below compare the same value
  // without passing it through the kernel again.
  XSYMBOL(158, DECISION)
  yV->linkState = xDecisionOf(yV->linkState, &ySrtR_z_AppQ2931ss_0Y_callstate);
  // In the outgoing call proceeding state no party has alerted yet, so the ALERTING is passed on
  // as it is with new references. In the two states of the next branch the call is already
  // further, and a new PARTY ALERTING is built instead. In any other state nothing is sent.
  if (yV->linkState == z_AppQ2931ss_0Y3_outgoingcallproceeding) {
    XSYMBOL(159, TASK)
    yPutLeg(yV, yV->outcr, &yV->outer);
    XSYMBOL(160, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_0Q_alerting_req, yV->pid, yV->msg);
  } else if (yV->linkState == z_AppQ2931ss_0Y4_calldelivered ||
             yV->linkState == z_AppQ2931ss_0Y9_activestate) {
    XSYMBOL(161, CALL)
    XCALL(yCall_createWithER(yPrdR_z_Q2931ssTypes_07_createpartyalerting, yV->outcr, yV->outer,
                             &yV->outmsg),
          -1, 161)
    XSYMBOL(162, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_12_party_alerting_req, yV->pid, yV->outmsg);
  }
  XSYMBOL(163, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_connect_ind)
  XSYMBOL(164, TASK)
  yTakeIndication(VarP);
  yTakeSender(VarP);
  // The copy keeps the CONNECT as it arrived, before the check and the later steps work on msg. It
  // is the source for the ADD PARTY ACKNOWLEDGE built further down.
  yAssMsg(&yV->tmpmsg, yV->msg, "tmpmsg := ");
  XSYMBOL(165, CALL)
  XCALL(yCall_checkMsg(&yV->res), -1, 165)
  XSYMBOL(166, DECISION)
  if (xDecisionOf(yV->res, &ySrtR_z_IntQ2931ss_9_checkresulttype) == z_IntQ2931ss_91_clearcall) {
    XSYMBOL(167, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_0T_release_req, yV->lastSender, yV->outmsgClear);
    XJOIN(168, yl_clearing)
  }
  if (yV->res != z_IntQ2931ss_90_ok) {
    XSYMBOL(169, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(170, CALL)
  XCALL(yCall_query(yQ(firstOutPIdOfCRERTrunk), yV->msg.callReference, &yMsgER(yV->msg), yLOC,
                    &yV->outcr, &yV->outer, nullptr, &yV->pid),
        -1, 170)
  XSYMBOL(171, CALL)
  XCALL(yCall_createCROnly(yPrdR_z_Q2931ssTypes_0F_createconnectacknowledge, yV->msg.callReference,
                           &yV->outmsg),
        -1, 171)
  XSYMBOL(172, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_0S_connect_acknowledge_req, yV->lastSender,
           yV->outmsg);
  // The acknowledgement has gone out before this test on purpose of order: the connecting leg gets
  // its CONNECT ACKNOWLEDGE even if no partner is found. Only the forwarding depends on pid.
  XSYMBOL(173, DECISION)
  if (xDecision(yIsNull(yV->pid))) {
    XSYMBOL(174, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  XSYMBOL(175, RPC)
  yRemoteCall<yPDef_pCALL_z_Q2931ssTypes_0T_whatlinkstate>(
      VarP, ySigR_pCALL_z_Q2931ssTypes_0T_whatlinkstate, yV->pid, nullptr);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0T_whatlinkstate, yE_connect_reply)
  yV->linkState = xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0T_whatlinkstate>(VarP)->Param1;
  XSYMBOL(176, DECISION)
  yV->linkState = xDecisionOf(yV->linkState, &ySrtR_z_AppQ2931ss_0Y_callstate);
  // Unlike with ALERTING, the delivered state belongs to the first branch: a call that is ringing
  // but not answered still needs the CONNECT itself. If party 1 has connected and party 2 connects
  // later, the state is active and the caller gets an ADD PARTY ACKNOWLEDGE for party 2.
  if (yV->linkState == z_AppQ2931ss_0Y3_outgoingcallproceeding ||
      yV->linkState == z_AppQ2931ss_0Y4_calldelivered) {
    XSYMBOL(177, TASK)
    yPutLeg(yV, yV->outcr, &yV->outer);
    XSYMBOL(178, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_0R_connect_req, yV->pid, yV->msg);
  } else if (yV->linkState == z_AppQ2931ss_0Y9_activestate) {
    XSYMBOL(179, CALL)
    XCALL(yCall_createAddPartyAcknowledge(yV->outcr, yV->outer, yV->tmpmsg, &yV->outmsg), -1, 179)
    XSYMBOL(180, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_11_add_party_acknowledge_req, yV->pid, yV->outmsg);
  }
  XSYMBOL(181, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_connect_acknowledge_ind)
  XSYMBOL(182, TASK)
  yTakeIndication(VarP);
  // The message is taken into the variables but not forwarded, since each connecting leg is
  // acknowledged directly in the CONNECT transition.
  XSYMBOL(183, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- The partner-leg clearing join ---------------------------------------
  // The leg identified by gloc and msg's call reference has gone: its
  // partner is released with outmsgClear, whole or party by party.
yl_clearing:
  XLABEL(yE_clearing, DECISION)
  XSYMBOL(29, DECISION)
  if (xDecision(yFromOutgoingLeg(yV))) {
    // The lost leg is the caller's, and it may have reached several called legs, each with its own
    // process and call reference. All of them are collected and released one by one.
    XSYMBOL(30, CALL)
    XCALL(yCall_allInPIdOfCRTrunk(yV->msg.callReference, yLOC, &yV->crstr, &yV->pidstr), -1, 30)
    XSYMBOL(31, TASK)
    ySetIndex(yV, 1);
  yl_clearing_out:
    XLABEL(yE_clearing_out_loop, DECISION)
    XSYMBOL(184, DECISION)
    if (!xDecision(yV->index <= yPIdCount(yV->pidstr))) {
      XSYMBOL(185, NEXTSTATE)
      XNEXTSTATE(yIdle);
    }
    XSYMBOL(186, DECISION)
    if (xDecision(!yIsNull(yPIdAt(yV->pidstr, yV->index)))) {
      // One prepared message serves every partner; only the call reference is exchanged before
      // each output. The cause and the other elements are therefore the same for all of them.
      XSYMBOL(187, TASK)
      yV->outmsgClear.callReference = yCRAt(yV->crstr, yV->index);
      xAssigned("outmsgClear... := ", &yV->outmsgClear, yMsgSort);
      XSYMBOL(188, OUTPUT)
      yRequest(VarP, ySigR_z_AppQ2931ssInterface_0T_release_req, yPIdAt(yV->pidstr, yV->index),
               yV->outmsgClear);
    }
    XSYMBOL(189, TASK)
    ySetIndex(yV, yV->index + 1);
    XJOIN(190, yl_clearing_out)
  }
  // Here a called leg is gone. Its parties on the partner call are put into erstr, and outcr and
  // outtrunk identify that call. The second query lists all parties of the same call, so the two
  // counts show whether the lost leg carried all of them.
  XSYMBOL(191, CALL)
  XCALL(yCall_allEROfCRTrunk(yV->msg.callReference, yLOC, &yV->outcr, &yV->outtrunk, &yV->erstr),
        -1, 191)
  XSYMBOL(192, CALL)
  XCALL(yCall_allEROfOutCRTrunk(yV->outcr, yV->outtrunk, &yV->allers), -1, 192)
  XSYMBOL(193, TASK)
  yV->allnum = yERCount(yV->allers);
  // Only the number of parties is needed, so the string is released at once after it has been
  // counted.
  yFree_z_Q2931ssTypes_00170X_erstring(&yV->allers);
  xAssigned("allnum := ", &yV->allnum, yIntSort);
  ySetIndex(yV, 1);
  // Equal counts mean that no party is left on another leg, and the whole partner call is released
  // with one message. With three parties in the call and one on the lost leg, 3 and 1 differ, and
  // the loop below removes just that party.
  XSYMBOL(194, DECISION)
  if (xDecision(yV->allnum == yERCount(yV->erstr))) {
    // Both counts are 0 when no partner is found. This must be tested before the first element is
    // read.
    XSYMBOL(195, DECISION)
    if (xDecision(yERCount(yV->erstr) == 0)) {
      XSYMBOL(196, NEXTSTATE)
      XNEXTSTATE(yIdle);
    }
    // The reference is put into a process variable because the query is given its address and runs
    // as a called procedure. Any party of the leg would do, since all of them belong to the same
    // partner call; the first always exists here.
    XSYMBOL(197, CALL)
    yV->partyER = yERAt(yV->erstr, 1);
    XCALL(yCall_query(yQ(firstOutPIdOfOutCRERTrunk), yV->outcr, &yV->partyER, yV->outtrunk, nullptr,
                      nullptr, nullptr, &yV->pid),
          -1, 197)
    XSYMBOL(198, DECISION)
    if (xDecision(!yIsNull(yV->pid))) {
      XSYMBOL(199, TASK)
      yV->outmsgClear.callReference = yV->outcr;
      xAssigned("outmsgClear... := ", &yV->outmsgClear, yMsgSort);
      XSYMBOL(200, OUTPUT)
      yRequest(VarP, ySigR_z_AppQ2931ssInterface_0T_release_req, yV->pid, yV->outmsgClear);
    }
    XSYMBOL(201, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
// Each round handles one party of erstr and may wait for up to two replies. The index and the
// string are process variables, so the round continues with the same party after each wait.
yl_clearing_in:
  XLABEL(yE_clearing_in_loop, DECISION)
  XSYMBOL(202, DECISION)
  if (!xDecision(yV->index <= yERCount(yV->erstr))) {
    XSYMBOL(203, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  XSYMBOL(204, CALL)
  yV->partyER = yERAt(yV->erstr, yV->index);
  XCALL(yCall_query(yQ(firstOutPIdOfOutCRERTrunk), yV->outcr, &yV->partyER, yV->outtrunk, nullptr,
                    nullptr, nullptr, &yV->pid),
        -1, 204)
  XSYMBOL(205, DECISION)
  if (xDecision(yIsNull(yV->pid))) {
    // A party without a process on the partner side is passed over. The jump goes to the step of
    // the index and not to the loop head, which would test the same party again without end.
    XJOIN(206, yl_clearing_next)
  }
  XSYMBOL(207, RPC)
  {
    const yER Party = yERAt(yV->erstr, yV->index);
    yRemoteCall<yPDef_pCALL_z_Q2931ssTypes_0U_otherpartyactive>(
        VarP, ySigR_pCALL_z_Q2931ssTypes_0U_otherpartyactive, yV->pid, &Party);
  }
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0U_otherpartyactive, yE_clearing_active_reply)
  yV->partyActive = xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0U_otherpartyactive>(VarP)->Param1;
  // If no other party is active, dropping this one would leave an empty call, so the call is
  // released as a whole. The transition then ends even if further parties are in erstr, because
  // that release covers them.
  XSYMBOL(208, DECISION)
  if (!xDecision(yV->partyActive)) {
    XSYMBOL(209, TASK)
    yV->outmsgClear.callReference = yV->outcr;
    xAssigned("outmsgClear... := ", &yV->outmsgClear, yMsgSort);
    XSYMBOL(210, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_0T_release_req, yV->pid, yV->outmsgClear);
    XSYMBOL(211, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  // Another party is active, so the call must stay up. The state of this party is asked next,
  // since it decides which message may remove it.
  XSYMBOL(212, RPC)
  {
    const yER Party = yERAt(yV->erstr, yV->index);
    yRemoteCall<yPDef_pCALL_z_Q2931ssTypes_0W_whatpartystateoflink>(
        VarP, ySigR_pCALL_z_Q2931ssTypes_0W_whatpartystateoflink, yV->pid, &Party);
  }
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0W_whatpartystateoflink, yE_clearing_state_reply)
  yV->partyState = xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0W_whatpartystateoflink>(VarP)->Param1;
  XSYMBOL(213, DECISION)
  if (xDecisionOf(yV->partyState, &ySrtR_z_AppQ2931ss_1G_endpointstate) ==
      z_AppQ2931ss_1G3_addpartyreceived) {
    // In the add party received state the ADD PARTY has not been answered yet, so a refusal is the
    // right reply. A party that has gone beyond that state is taken away with DROP PARTY instead.
    // Both messages take their cause from outmsgClear.
    XSYMBOL(214, CALL)
    XCALL(yCall_createAddPartyReject(yV->outcr, yERAt(yV->erstr, yV->index),
                                     yFirstCauseValue(yV->outmsgClear), &yV->outmsg),
          -1, 214)
    XSYMBOL(215, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_10_add_party_reject_req, yV->pid, yV->outmsg);
  } else {
    XSYMBOL(216, CALL)
    XCALL(yCall_createCauseER(yPrdR_z_Q2931ssTypes_0A_createdropparty, yV->outcr,
                              yFirstCauseValue(yV->outmsgClear), yERAt(yV->erstr, yV->index),
                              &yV->outmsg),
          -1, 216)
    XSYMBOL(217, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_13_drop_party_req, yV->pid, yV->outmsg);
  }
yl_clearing_next:
  XLABEL(yE_clearing_next, TASK)
  XSYMBOL(218, TASK)
  ySetIndex(yV, yV->index + 1);
  XJOIN(219, yl_clearing_in)

  // --- Parties ------------------------------------------------------------

  // ADD PARTY from the calling side, routed by its own called party number:
  // onto the call's incoming call on a T_B trunk, else as a new call.
  XINPUT(yE_add_party_ind)
  XSYMBOL(220, TASK)
  yTakeIndication(VarP);
  // The sender is looked up in the call table and not taken from the signal. The call reference
  // written to incr is only a by-product here; incr gets its real value from a later query or from
  // getNewCR.
  XSYMBOL(221, CALL)
  XCALL(yCall_query(yQ(firstOutPIdOfCRTrunk), yV->msg.callReference, nullptr, yLOC, &yV->incr,
                    nullptr, nullptr, &yV->lastSender),
        -1, 221)
  XSYMBOL(222, CALL)
  XCALL(yCall_query(yQ(firstMsgOfCRTrunk), yV->msg.callReference, nullptr, yLOC, &yV->incr, nullptr,
                    nullptr, &yV->lastsetup),
        -1, 222)
  XSYMBOL(223, TASK)
  yV->lastsetup.ies.endpointReferencePresent = SDL_True;
  // The stored SETUP of the call serves as the pattern for the new party. It receives the endpoint
  // reference of the ADD PARTY, because the table entry made from it below must stand for this
  // party and not for the first one.
  yV->lastsetup.ies.endpointReference = xOptional(
      yV->msg.ies.endpointReference, yV->msg.ies.endpointReferencePresent, "endpointreference");
  xAssigned("lastsetup... := ", &yV->lastsetup, yMsgSort);
  XSYMBOL(224, CALL)
  XCALL(yCall_checkMsg(&yV->res), -1, 224)
  XSYMBOL(225, DECISION)
  if (xDecisionOf(yV->res, &ySrtR_z_IntQ2931ss_9_checkresulttype) == z_IntQ2931ss_91_clearcall) {
    // The refusal was prepared in outmsgDropAck. It concerns only the new party; the call and its
    // other parties go on.
    XSYMBOL(226, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_10_add_party_reject_req, yV->lastSender,
             yV->outmsgDropAck);
    XSYMBOL(227, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  XSYMBOL(228, TASK)
  yV->intrunk = yExtr_z_Q2931ssTypes_00170S_partytotrunk(
      yV->ptt, xOptional(yV->msg.ies.calledPartyNumber, yV->msg.ies.calledPartyNumberPresent,
                         "calledpartynumber"));
  xAssigned("intrunk := ", &yV->intrunk, yTrunkSort);
  // The query asks whether this call already has an incoming leg on the trunk that the new number
  // routes to. If so, it returns that leg's process in pid and its call reference in incr.
  XSYMBOL(229, CALL)
  XCALL(yCall_query(yQ(firstInPIdOfOutCRInTrunk), yV->msg.callReference, nullptr, yV->intrunk,
                    &yV->incr, nullptr, nullptr, &yV->pid),
        -1, 229)
  XSYMBOL(230, DECISION)
  if (xDecision(!yIsNull(yV->pid) && yExtr_z_Q2931ssTypes_00170T_trunktorpt(yV->ttr, yV->intrunk) ==
                                         z_AdmQ2931ss_00_tbrefpoint)) {
    // Both conditions are met, so the party joins the existing leg: a new table entry with the old
    // incr and a fresh iner, and an ADD PARTY instead of a SETUP. Example: party 1 was set up over
    // trunk 2 and party 2 also routes to trunk 2, still T_B; both then share one call reference
    // there.
    XSYMBOL(231, CALL)
    XCALL(yCall_addACSEntryWithInCR(yV->lastsetup, yV->lastSender, yV->pid, yV->intrunk, yLOC,
                                    yV->incr, &yV->iner),
          -1, 231)
    XSYMBOL(232, TASK)
    yPutLeg(yV, yV->incr, &yV->iner);
    XSYMBOL(233, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_0Z_add_party_req, yV->pid, yV->msg);
    XSYMBOL(234, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  // There is no leg on that trunk yet, or it is an S_B trunk where a further party needs its own
  // call. The incr and pid found above are replaced by those of the new call.
  XSYMBOL(235, CALL)
  XCALL(yCall_getNewCR(&yV->incr), -1, 235)
  XSYMBOL(236, CALL)
  XCALL(yCall_createICC(yV->incr, yV->intrunk, &yV->pid), -1, 236)
  XSYMBOL(237, DECISION)
  if (xDecision(yIsNull(yV->pid))) {
    // The caller used ADD PARTY, so the failure is reported as an ADD PARTY REJECT with the
    // no-route cause, where a SETUP would have got RELEASE COMPLETE. The references are still the
    // caller's, as msg has not been changed.
    XSYMBOL(238, CALL)
    XCALL(yCall_createAddPartyReject(yV->msg.callReference, yMsgER(yV->msg), yNoRouteCause,
                                     &yV->outmsg),
          -1, 238)
    XSYMBOL(239, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_10_add_party_reject_req, yV->lastSender, yV->outmsg);
    XSYMBOL(240, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  // The entry comes first because it yields iner, which the new SETUP has to carry. That SETUP is
  // made from the ADD PARTY and the stored SETUP together.
  XSYMBOL(241, CALL)
  XCALL(yCall_addACSEntryWithInCR(yV->lastsetup, yV->lastSender, yV->pid, yV->intrunk, yLOC,
                                  yV->incr, &yV->iner),
        -1, 241)
  XSYMBOL(242, CALL)
  XCALL(yCall_createSetupFromAddParty(yV->msg, yV->lastsetup, yV->incr, yV->iner, &yV->outmsg), -1,
        242)
  XSYMBOL(243, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_0O_setup_req, yV->pid, yV->outmsg);
  XSYMBOL(244, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_party_alerting_ind)
  XSYMBOL(245, TASK)
  yTakeIndication(VarP);
  XSYMBOL(246, CALL)
  XCALL(yCall_query(yQ(firstOutPIdOfCRERTrunk), yV->msg.callReference, &yMsgER(yV->msg), yLOC,
                    &yV->outcr, &yV->outer, nullptr, &yV->pid),
        -1, 246)
  XSYMBOL(247, DECISION)
  if (xDecision(yIsNull(yV->pid))) {
    XSYMBOL(248, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  // No link state is asked here, unlike with ALERTING: a PARTY ALERTING is already the party
  // message, so it can be passed on with new references.
  XSYMBOL(249, TASK)
  yPutLeg(yV, yV->outcr, &yV->outer);
  XSYMBOL(250, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_12_party_alerting_req, yV->pid, yV->msg);
  XSYMBOL(251, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_add_party_acknowledge_ind)
  XSYMBOL(252, TASK)
  yTakeIndication(VarP);
  XSYMBOL(253, CALL)
  XCALL(yCall_query(yQ(firstOutPIdOfCRERTrunk), yV->msg.callReference, &yMsgER(yV->msg), yLOC,
                    &yV->outcr, &yV->outer, nullptr, &yV->pid),
        -1, 253)
  XSYMBOL(254, DECISION)
  if (xDecision(yIsNull(yV->pid))) {
    XSYMBOL(255, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  // The acknowledgement is passed on unchanged apart from its references. It belongs to a party
  // that was added to an existing called leg, so the kind of message fits on both sides.
  XSYMBOL(256, TASK)
  yPutLeg(yV, yV->outcr, &yV->outer);
  XSYMBOL(257, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_11_add_party_acknowledge_req, yV->pid, yV->msg);
  XSYMBOL(258, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_add_party_reject_ind)
  XSYMBOL(259, TASK)
  yTakeIndication(VarP);
  XSYMBOL(260, CALL)
  XCALL(yCall_query(yQ(firstOutPIdOfCRERTrunk), yV->msg.callReference, &yMsgER(yV->msg), yLOC,
                    &yV->outcr, &yV->outer, nullptr, &yV->pid),
        -1, 260)
  XSYMBOL(261, DECISION)
  if (xDecision(yIsNull(yV->pid))) {
    XSYMBOL(262, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  // The refused party may have been the last one that kept the caller's call alive. The partner
  // process is asked, because only it knows the states of its other parties.
  XSYMBOL(263, RPC)
  yRemoteCall<yPDef_pCALL_z_Q2931ssTypes_0U_otherpartyactive>(
      VarP, ySigR_pCALL_z_Q2931ssTypes_0U_otherpartyactive, yV->pid, &yV->outer);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0U_otherpartyactive, yE_add_party_reject_reply)
  yV->partyActive = xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0U_otherpartyactive>(VarP)->Param1;
  XSYMBOL(264, DECISION)
  if (xDecision(yV->partyActive)) {
    // Other parties are active, so the caller only learns that this one was refused.
    XSYMBOL(265, TASK)
    yPutLeg(yV, yV->outcr, &yV->outer);
    XSYMBOL(266, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_10_add_party_reject_req, yV->pid, yV->msg);
  } else {
    // Nobody else is active, so the whole call is released, with the cause that the called side
    // gave for the refusal.
    XSYMBOL(267, CALL)
    XCALL(yCall_createRelease(yV->outcr, yFirstCauseValue(yV->msg), &yV->outmsgClear), -1, 267)
    XSYMBOL(268, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_0T_release_req, yV->pid, yV->outmsgClear);
  }
  XSYMBOL(269, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- NOTIFY and FACILITY ------------------------------------------------

  XINPUT(yE_notify_ind)
  XSYMBOL(270, TASK)
  yTakeIndication(VarP);
  XSYMBOL(271, DECISION)
  if (xDecision(yFromOutgoingLeg(yV))) {
    XSYMBOL(272, DECISION)
    if (xDecision(yV->msg.ies.endpointReferencePresent)) {
      // An endpoint reference in a NOTIFY from the calling side names one party, so exactly one
      // called leg is looked up and informed. Without it the notification concerns the whole call
      // and goes to all of them.
      XSYMBOL(273, CALL)
      XCALL(yCall_query(yQ(firstInPIdOfCRERTrunk), yV->msg.callReference, &yMsgER(yV->msg), yLOC,
                        &yV->incr, &yV->iner, nullptr, &yV->pid),
            -1, 273)
      XSYMBOL(274, DECISION)
      if (xDecision(yIsNull(yV->pid))) {
        XSYMBOL(275, NEXTSTATE)
        XNEXTSTATE(yIdle);
      }
      XSYMBOL(276, TASK)
      yPutLeg(yV, yV->incr, &yV->iner);
      XSYMBOL(277, OUTPUT)
      yRequest(VarP, ySigR_z_AppQ2931ssInterface_15_notify_req, yV->pid, yV->msg);
      XSYMBOL(278, NEXTSTATE)
      XNEXTSTATE(yIdle);
    }
    // Three lists are filled side by side: call reference, endpoint reference and process of each
    // called party. One index reads them all, so they must have the same length and order.
    XSYMBOL(279, CALL)
    XCALL(yCall_allInCRERPIdOfCRTrunk(yV->msg.callReference, yLOC, &yV->crstr, &yV->erstr,
                                      &yV->pidstr),
          -1, 279)
    XSYMBOL(280, TASK)
    ySetIndex(yV, 1);
  yl_notify:
    XLABEL(yE_notify_loop, DECISION)
    XSYMBOL(281, DECISION)
    if (!xDecision(yV->index <= yPIdCount(yV->pidstr))) {
      XSYMBOL(282, NEXTSTATE)
      XNEXTSTATE(yIdle);
    }
    // The same msg is sent in each round with the references of the next party written over those
    // of the last. Nothing else in it changes, so each party gets the same notification.
    XSYMBOL(283, TASK)
    {
      const yER Party = yERAt(yV->erstr, yV->index);
      yPutLeg(yV, yCRAt(yV->crstr, yV->index), &Party);
    }
    XSYMBOL(284, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_15_notify_req, yPIdAt(yV->pidstr, yV->index),
             yV->msg);
    XSYMBOL(285, TASK)
    ySetIndex(yV, yV->index + 1);
    XJOIN(286, yl_notify)
  }
  // A NOTIFY from the called side has a single destination, the caller's leg. Here incr and iner
  // hold the references of that outgoing leg, in spite of their names.
  XSYMBOL(287, CALL)
  XCALL(yCall_query(yQ(firstOutPIdOfCRERTrunk), yV->msg.callReference, &yMsgER(yV->msg), yLOC,
                    &yV->incr, &yV->iner, nullptr, &yV->pid),
        -1, 287)
  XSYMBOL(288, DECISION)
  if (xDecision(yIsNull(yV->pid))) {
    XSYMBOL(289, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  XSYMBOL(290, TASK)
  yPutLeg(yV, yV->incr, &yV->iner);
  XSYMBOL(291, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_15_notify_req, yV->pid, yV->msg);
  XSYMBOL(292, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // A FACILITY of no call (the dummy call reference) goes to the
  // coordination of the trunk that its called party number routes to; one
  // of a call, from the called side, goes to the call's outgoing leg.
  XINPUT(yE_facility_ind)
  XSYMBOL(293, TASK)
  yTakeIndication(VarP);
  XSYMBOL(294, DECISION)
  if (xDecision(yV->msg.callReference.cRValue == yDummyCRValue)) {
    XSYMBOL(295, DECISION)
    if (xDecision(yV->msg.ies.calledPartyNumberPresent)) {
      // With the dummy reference there is no call to search for, so the called party number is the
      // only guide to a destination. Without a number the message is dropped.
      XSYMBOL(296, TASK)
      yV->intrunk =
          yExtr_z_Q2931ssTypes_00170S_partytotrunk(yV->ptt, yV->msg.ies.calledPartyNumber);
      xAssigned("intrunk := ", &yV->intrunk, yTrunkSort);
      // The flag is cleared before the message is sent on. The value stays the dummy reference, so
      // the receiver also sees a FACILITY of no call.
      XSYMBOL(297, TASK)
      yV->msg.callReference.cRFlag = SDL_False;
      xAssigned("msg... := ", &yV->msg, yMsgSort);
      // The receiver is the coordination of the trunk, taken from ttp, and not the process of a
      // call.
      XSYMBOL(298, OUTPUT)
      yRequest(VarP, ySigR_z_AppQ2931ssInterface_1A_facility_req,
               yExtr_z_Q2931ssTypes_00170U_trunktopid(yV->ttp, yV->intrunk), yV->msg);
      XSYMBOL(299, NEXTSTATE)
      XNEXTSTATE(yIdle);
    }
    XSYMBOL(300, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  XSYMBOL(301, DECISION)
  if (xDecision(yFromOutgoingLeg(yV))) {
    // A FACILITY of a call is passed only from the called side to the calling side. In the other
    // direction it ends here without a message.
    XSYMBOL(302, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  XSYMBOL(303, CALL)
  XCALL(yCall_query(yQ(firstOutPIdOfInCRTrunk), yV->msg.callReference, nullptr, yLOC, &yV->outcr,
                    nullptr, nullptr, &yV->pid),
        -1, 303)
  XSYMBOL(304, DECISION)
  if (xDecision(yIsNull(yV->pid))) {
    XSYMBOL(305, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  // No endpoint reference is given, so msg keeps its own and only the call reference is changed to
  // the caller's.
  XSYMBOL(306, TASK)
  yPutLeg(yV, yV->outcr, nullptr);
  XSYMBOL(307, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_1A_facility_req, yV->pid, yV->msg);
  XSYMBOL(308, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- Clearing -----------------------------------------------------------

  XINPUT(yE_release_ind)
  XSYMBOL(309, TASK)
  yTakeIndication(VarP);
  // The process looked up here is that of the leg that sent the RELEASE, not its partner, because
  // this leg is to be answered. The table is asked for an Out or an In process depending on the
  // side the indication came from.
  XSYMBOL(310, DECISION)
  if (xDecision(yFromOutgoingLeg(yV))) {
    XSYMBOL(311, CALL)
    XCALL(yCall_query(yQ(firstOutPIdOfCRTrunk), yV->msg.callReference, nullptr, yLOC, &yV->incr,
                      nullptr, nullptr, &yV->pid),
          -1, 311)
  } else {
    XSYMBOL(312, CALL)
    XCALL(yCall_query(yQ(firstInPIdOfCRTrunk), yV->msg.callReference, nullptr, yLOC, &yV->outcr,
                      nullptr, nullptr, &yV->pid),
          -1, 312)
  }
  XSYMBOL(313, DECISION)
  if (xDecision(!yIsNull(yV->pid))) {
    // The answer returns the first cause of the RELEASE. If the PId is already gone from the table
    // there is nobody to answer, but the partner is still cleared below.
    XSYMBOL(314, CALL)
    XCALL(
        yCall_createReleaseComplete(yV->msg.callReference, yFirstCauseValue(yV->msg), &yV->outmsg),
        -1, 314)
    XSYMBOL(315, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_0U_release_complete_req, yV->pid, yV->outmsg);
  }
  // The delete has to follow the lookup above, which would otherwise find nothing. It comes before
  // the join so that this leg is no longer on record while the partner is handled.
  XSYMBOL(316, DECISION)
  if (xDecision(yFromOutgoingLeg(yV))) {
    XSYMBOL(317, CALL)
    XCALL(yCall_delete(yDelete::OutPIdOfCRTrunk, yV->msg.callReference, nullptr, yLOC), -1, 317)
  } else {
    XSYMBOL(318, CALL)
    XCALL(yCall_delete(yDelete::InPIdOfCRTrunk, yV->msg.callReference, nullptr, yLOC), -1, 318)
  }
  // The RELEASE itself becomes the message for the partner, so its elements are kept. The join
  // only replaces its call reference.
  XSYMBOL(319, TASK)
  yAssMsg(&yV->outmsgClear, yV->msg, "outmsgClear := ");
  XJOIN(320, yl_clearing)

  XINPUT(yE_release_complete_ind)
  XSYMBOL(321, TASK)
  yTakeIndication(VarP);
  // A RELEASE COMPLETE needs no answer, so the leg is removed from the table without a lookup of
  // its process.
  XSYMBOL(322, DECISION)
  if (xDecision(yFromOutgoingLeg(yV))) {
    XSYMBOL(323, CALL)
    XCALL(yCall_delete(yDelete::OutPIdOfCRTrunk, yV->msg.callReference, nullptr, yLOC), -1, 323)
  } else {
    XSYMBOL(324, CALL)
    XCALL(yCall_delete(yDelete::InPIdOfCRTrunk, yV->msg.callReference, nullptr, yLOC), -1, 324)
  }
  // The partner is still in its call and must be asked to release it, so a RELEASE with the same
  // cause is built; the RELEASE COMPLETE could not be passed on as it is. The reference used here
  // is replaced in the join.
  XSYMBOL(325, CALL)
  XCALL(yCall_createRelease(yV->msg.callReference, yFirstCauseValue(yV->msg), &yV->outmsgClear), -1,
        325)
  XJOIN(326, yl_clearing)

  XINPUT(yE_drop_party_ind)
  XSYMBOL(327, TASK)
  yTakeIndication(VarP);
  XSYMBOL(328, DECISION)
  if (xDecision(yFromOutgoingLeg(yV))) {
    // The own process is looked up before the delete, for the same reason as with RELEASE. Here
    // the endpoint reference narrows both steps to one party, and the other parties of the call
    // keep their entries.
    XSYMBOL(329, CALL)
    XCALL(yCall_query(yQ(firstOutPIdOfOutCRERTrunk), yV->msg.callReference, &yMsgER(yV->msg), yLOC,
                      nullptr, nullptr, nullptr, &yV->pid),
          -1, 329)
    XSYMBOL(330, CALL)
    XCALL(yCall_delete(yDelete::OutPIdOfCRERTrunk, yV->msg.callReference, &yMsgER(yV->msg), yLOC),
          -1, 330)
  } else {
    XSYMBOL(331, CALL)
    XCALL(yCall_query(yQ(firstInPIdOfInCRERTrunk), yV->msg.callReference, &yMsgER(yV->msg), yLOC,
                      nullptr, nullptr, nullptr, &yV->pid),
          -1, 331)
    XSYMBOL(332, CALL)
    XCALL(yCall_delete(yDelete::InPIdOfCRERTrunk, yV->msg.callReference, &yMsgER(yV->msg), yLOC),
          -1, 332)
  }
  XSYMBOL(333, DECISION)
  if (xDecision(!yIsNull(yV->pid))) {
    // Two messages are built from the same cause. The DROP PARTY in outmsgClear hands the cause to
    // the join, and the acknowledgement in outmsg goes back to the leg that asked.
    XSYMBOL(334, CALL)
    XCALL(yCall_createCauseER(yPrdR_z_Q2931ssTypes_0A_createdropparty, yV->msg.callReference,
                              yFirstCauseValue(yV->msg), yMsgER(yV->msg), &yV->outmsgClear),
          -1, 334)
    XSYMBOL(335, CALL)
    XCALL(yCall_createCauseER(yPrdR_z_Q2931ssTypes_08_createdroppartyacknowledge,
                              yV->msg.callReference, yFirstCauseValue(yV->msg), yMsgER(yV->msg),
                              &yV->outmsg),
          -1, 335)
    XSYMBOL(336, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_14_drop_party_acknowledge_req, yV->pid, yV->outmsg);
  }
  XJOIN(337, yl_dropping)

  XINPUT(yE_drop_party_acknowledge_ind)
  XSYMBOL(338, TASK)
  yTakeIndication(VarP);
  // An acknowledgement is not answered, so the party is deleted right away and the rest of the
  // transition only prepares the partner's side.
  XSYMBOL(38, DECISION)
  if (xDecision(yFromOutgoingLeg(yV))) {
    XSYMBOL(39, CALL)
    XCALL(yCall_delete(yDelete::OutPIdOfCRERTrunk, yV->msg.callReference, &yMsgER(yV->msg), yLOC),
          -1, 39)
  } else {
    XSYMBOL(339, CALL)
    XCALL(yCall_delete(yDelete::InPIdOfCRERTrunk, yV->msg.callReference, &yMsgER(yV->msg), yLOC),
          -1, 339)
  }
  // The causes may be missing or present with no element, and both cases have to be excluded
  // before the first cause is read.
  XSYMBOL(340, DECISION)
  if (xDecision(yV->msg.ies.causesPresent &&
                yLength_z_AppQ2931ss_1B_causes(yV->msg.ies.causes) > 0)) {
    XSYMBOL(341, CALL)
    XCALL(yCall_createCauseER(yPrdR_z_Q2931ssTypes_08_createdroppartyacknowledge,
                              yV->msg.callReference, yFirstCauseValue(yV->msg), yMsgER(yV->msg),
                              &yV->outmsgClear),
          -1, 341)
  } else {
    // With no cause to pass on, 31 is put in. The join reads the first cause of outmsgClear, so a
    // message with exactly one cause has to be there.
    XSYMBOL(342, CALL)
    XCALL(yCall_createCauseER(yPrdR_z_Q2931ssTypes_08_createdroppartyacknowledge,
                              yV->msg.callReference, 31, yMsgER(yV->msg), &yV->outmsgClear),
          -1, 342)
  }
  XJOIN(343, yl_dropping)

  // --- The partner-party dropping join ------------------------------------
  // The same party on the partner leg is dropped, rejected, or its whole
  // call released when no other party of it is active.
yl_dropping:
  XLABEL(yE_dropping, DECISION)
  XSYMBOL(344, DECISION)
  if (xDecision(yFromOutgoingLeg(yV))) {
    // The party is translated from the references of this leg to those of the partner: cr, er and
    // the trunk. Here outtrunk is the trunk of the partner leg, whichever side that is. The found
    // flag tells whether the three values are valid.
    XSYMBOL(345, CALL)
    XCALL(yCall_query(yQ(firstInCREROfOutCRERTrunk), yV->msg.callReference, &yMsgER(yV->msg), yLOC,
                      &yV->cr, &yV->er, &yV->outtrunk, &yV->found),
          -1, 345)
    XSYMBOL(346, DECISION)
    if (xDecision(yV->found)) {
      XSYMBOL(347, CALL)
      XCALL(yCall_query(yQ(firstInPIdOfInCRERTrunk), yV->cr, &yV->er, yV->outtrunk, nullptr,
                        nullptr, nullptr, &yV->pid),
            -1, 347)
    } else {
      // The PId is cleared explicitly because pid may still hold the own leg from the DROP PARTY
      // transition. Without this the test below would take that process for the partner.
      XSYMBOL(348, TASK)
      yV->pid = xSysD.NullPId;
      xAssigned("pid := ", &yV->pid, yPIdSort);
    }
  } else {
    // The same two steps run in the opposite direction: from the called leg to the outgoing call
    // and party, then to its process.
    XSYMBOL(349, CALL)
    XCALL(yCall_query(yQ(firstOutCREROfInCRERTrunk), yV->msg.callReference, &yMsgER(yV->msg), yLOC,
                      &yV->cr, &yV->er, &yV->outtrunk, &yV->found),
          -1, 349)
    XSYMBOL(350, DECISION)
    if (xDecision(yV->found)) {
      XSYMBOL(351, CALL)
      XCALL(yCall_query(yQ(firstOutPIdOfOutCRERTrunk), yV->cr, &yV->er, yV->outtrunk, nullptr,
                        nullptr, nullptr, &yV->pid),
            -1, 351)
    } else {
      XSYMBOL(352, TASK)
      yV->pid = xSysD.NullPId;
      xAssigned("pid := ", &yV->pid, yPIdSort);
    }
  }
  XSYMBOL(353, DECISION)
  if (xDecision(yIsNull(yV->pid))) {
    XSYMBOL(354, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  // From here on cr and er, the partner's references, are used and no longer those in msg. They
  // are process variables and so outlast both waits.
  XSYMBOL(355, RPC)
  yRemoteCall<yPDef_pCALL_z_Q2931ssTypes_0U_otherpartyactive>(
      VarP, ySigR_pCALL_z_Q2931ssTypes_0U_otherpartyactive, yV->pid, &yV->er);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0U_otherpartyactive, yE_dropping_active_reply)
  yV->partyActive = xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0U_otherpartyactive>(VarP)->Param1;
  XSYMBOL(356, DECISION)
  if (!xDecision(yV->partyActive)) {
    // This was the last active party, so the partner call is released as a whole. The message is
    // built anew in outmsg, because outmsgClear is a party message at this point and only supplies
    // the cause.
    XSYMBOL(357, CALL)
    XCALL(yCall_createRelease(yV->cr, yFirstCauseValue(yV->outmsgClear), &yV->outmsg), -1, 357)
    XSYMBOL(358, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_0T_release_req, yV->pid, yV->outmsg);
    XSYMBOL(359, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  XSYMBOL(360, RPC)
  yRemoteCall<yPDef_pCALL_z_Q2931ssTypes_0W_whatpartystateoflink>(
      VarP, ySigR_pCALL_z_Q2931ssTypes_0W_whatpartystateoflink, yV->pid, &yV->er);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0W_whatpartystateoflink, yE_dropping_state_reply)
  yV->partyState = xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0W_whatpartystateoflink>(VarP)->Param1;
  XSYMBOL(361, DECISION)
  if (xDecisionOf(yV->partyState, &ySrtR_z_AppQ2931ss_1G_endpointstate) ==
      z_AppQ2931ss_1G3_addpartyreceived) {
    // The partner still waits for an answer to its ADD PARTY, so the party is refused. In every
    // other state the DROP PARTY below is sent. This is the same choice as in the clearing join,
    // for a single party.
    XSYMBOL(362, CALL)
    XCALL(
        yCall_createAddPartyReject(yV->cr, yV->er, yFirstCauseValue(yV->outmsgClear), &yV->outmsg),
        -1, 362)
    XSYMBOL(363, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_10_add_party_reject_req, yV->pid, yV->outmsg);
  } else {
    XSYMBOL(364, CALL)
    XCALL(yCall_createCauseER(yPrdR_z_Q2931ssTypes_0A_createdropparty, yV->cr,
                              yFirstCauseValue(yV->outmsgClear), yV->er, &yV->outmsg),
          -1, 364)
    XSYMBOL(365, OUTPUT)
    yRequest(VarP, ySigR_z_AppQ2931ssInterface_13_drop_party_req, yV->pid, yV->outmsg);
  }
  XSYMBOL(366, NEXTSTATE)
  XNEXTSTATE(yIdle);
  YPAD_END
}

// ---------------------------------------------------------------------------
// The variables and the type's subtree.

namespace {
#define yVAR_(Name, Field, Sort)                                                                 \
  YVARIABLE(yPrsR_z_Q2931ssTypes_0017_netap_pt, Name, yVDef_z_Q2931ssTypes_0017_netap_pt, Field, \
            Sort)
// Each entry ties a name to a field and the descriptor of its sort; the descriptor must match the
// type of the field, as it tells how to read it. The helper variables for verdicts, replies and
// the party reference have no entry and so do not appear in the symbol tree.
std::array yVars_NetAP = {
    yVAR_("ptt", ptt, ySrtR_z_Q2931ssTypes_00170S_partytotrunk),
    yVAR_("ttr", ttr, ySrtR_z_Q2931ssTypes_00170T_trunktorpt),
    yVAR_("ttp", ttp, ySrtR_z_Q2931ssTypes_00170U_trunktopid),
    yVAR_("acs", acs, ySrtR_z_Q2931ssTypes_00170W_activecallstring),
    yVAR_("alltrunks", alltrunks, ySrtR_z_Q2931ssTypes_001710_trunkstring),
    yVAR_("outervalue", outervalue, ySrtR_z_AppQ2931ss_2N_ervalue),
    yVAR_("outcrvalue", outcrvalue, ySrtR_z_AppQ2931ss_23_crvalue),
    yVAR_("msg", msg, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
    yVAR_("lastsetup", lastsetup, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
    yVAR_("tmpmsg", tmpmsg, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
    yVAR_("outmsg", outmsg, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
    yVAR_("outmsgClear", outmsgClear, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
    yVAR_("outmsgDropAck", outmsgDropAck, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
    yVAR_("config", config, ySrtR_z_AdmQ2931ss_2_inittrunkconfig),
    yVAR_("cr", cr, ySrtR_z_AppQ2931ss_01_callreference),
    yVAR_("er", er, ySrtR_z_AppQ2931ss_1F_endpointreference),
    yVAR_("pid", pid, xSrtR_SDL_PId),
    yVAR_("gloc", gloc, ySrtR_z_AppQ2931ss_1W_location),
    yVAR_("lastSender", lastSender, xSrtR_SDL_PId),
    yVAR_("intrunk", intrunk, ySrtR_z_AdmQ2931ss_3_trunknumber),
    yVAR_("trunkNumber", trunkNumber, ySrtR_z_AdmQ2931ss_3_trunknumber),
    yVAR_("atrunk", atrunk, ySrtR_z_AdmQ2931ss_3_trunknumber),
    yVAR_("party", party, ySrtR_z_AppQ2931ss_12_calledpartynumber),
    yVAR_("pidstr", pidstr, ySrtR_z_Q2931ssTypes_00170Y_pidstring),
    yVAR_("killpidstr", killpidstr, ySrtR_z_Q2931ssTypes_00170Y_pidstring),
    yVAR_("erstr", erstr, ySrtR_z_Q2931ssTypes_00170X_erstring),
    yVAR_("crstr", crstr, ySrtR_z_Q2931ssTypes_00170Z_crstring),
    yVAR_("index", index, xSrtR_SDL_Integer),
    yVAR_("allnum", allnum, xSrtR_SDL_Integer),
    yVAR_("outcr", outcr, ySrtR_z_AppQ2931ss_01_callreference),
    yVAR_("outer", outer, ySrtR_z_AppQ2931ss_1F_endpointreference),
    yVAR_("incr", incr, ySrtR_z_AppQ2931ss_01_callreference),
    yVAR_("iner", iner, ySrtR_z_AppQ2931ss_1F_endpointreference),
    yVAR_("outtrunk", outtrunk, ySrtR_z_AdmQ2931ss_3_trunknumber),
    yVAR_("str", str, xSrtR_SDL_Charstring)};
#undef yVAR_

// The subtree is kept in two lists so that other nodes can be put between them. NEM_PT shows the
// same order in one list: type and start-up signal, then its procedure, then states and variables.
xIdNode yNodes_NetAPHead[] = {&yPrsR_z_Q2931ssTypes_0017_netap_pt.Id,
                              &ySigR_z_Q2931ssTypes_0017_netap_pt.Id};
// The list is built by code, so a variable added to yVars_NetAP is included without a second
// entry. It stores addresses of the array's elements, which stay valid because the array is static
// and has a fixed size.
std::vector<xIdNode> yNetAPTail() {
  std::vector<xIdNode> L = {&yStaR_z_Q2931ssTypes_0017_netap_pt_PreIdle.Id,
                            &yStaR_z_Q2931ssTypes_0017_netap_pt_Idle.Id,
                            &yStaR_z_Q2931ssTypes_0017_netap_pt_AwaitCreateRestartCnf.Id};
  for (xVarIdStruct &V : yVars_NetAP) L.push_back(&V.Id);
  return L;
}
// The order of definitions matters: yVars_NetAP must stand above this line, and the node list that
// takes the vector's address and size must stand below it. The vector is const, so its storage
// does not move after that.
const std::vector<xIdNode> yNodes_NetAPTail = yNetAPTail();
} // namespace

const xNodeList yTree_z_Q2931ssTypes_0017_netap_pt = {yNodes_NetAPHead,
                                                      std::size(yNodes_NetAPHead)};
// This list is filled when the file's static objects are initialised, so it should be read only
// after start-up, not from the initialiser of a static object in another file.
const xNodeList yTree_z_Q2931ssTypes_0017_netap_states = {yNodes_NetAPTail.data(),
                                                          yNodes_NetAPTail.size()};
