// Process type UserAP_PT and its six procedures. The transitions are
// numbered as its state table numbers them (1 to 35: 4 is the call of
// createUICC in SETUP_PARTY1, 6 the reply of the remote call of DISPLAY);
// the other symbols follow from 36 in the order of the body. The restart
// (restart_ind) comes after them: its input is 171, its symbols follow.
#include "q2931/packages/userap.h"

#include <iterator>
#include <vector>

#include "kernel/krnstr.h"
#include "q2931/packages/apoutputs.h"
#include "q2931/packages/constructorcalls.h"
#include "q2931/packages/remoteprocedures.h"

// Plays the user of a call for tests: a process with the single state Idle turns test commands
// into requests to its call control and answers some indications at once, others on command. The
// process variables tie the transitions together: uicc is the call control that requests go to,
// p1cr, p1er, p2cr and p2er identify the two parties, and the procedures read and change these
// variables too. A call must therefore exist, through a SETUP_PARTY1 command or a setup
// indication, before the other commands make sense. DISPLAY maps a text to one of these commands
// and sends it to the process itself. The descriptors at the end give the kernel the names, frames
// and variables, and list the nodes for the package's initialiser.
enum {
  yE_create_apocc_req = 1,
  yE_init_AppQ2931ss_req = 2,
  yE_SETUP_PARTY1 = 3,
  yE_DISPLAY = 5,
  // No input of Idle uses this number; XRPC_WAIT in DISPLAY takes it as the place to go on when
  // the reply arrives.
  yE_DISPLAY_reply = 6,
  yE_SETUP_PARTY1_EREF0 = 7,
  yE_ADD_PARTY2 = 8,
  yE_CONNECT_PARTY1 = 9,
  yE_CONNECT_PARTY2 = 10,
  yE_ACCEPT_PARTY2_REQUEST = 11,
  yE_setup_ind = 12,
  yE_add_party_ind = 13,
  yE_call_proceeding_ind = 14,
  yE_alerting_ind = 15,
  yE_connect_ind = 16,
  yE_connect_acknowledge_ind = 17,
  yE_party_alerting_ind = 18,
  yE_add_party_acknowledge_ind = 19,
  yE_add_party_reject_ind = 20,
  yE_notify_ind = 21,
  yE_CAUSE_NOTIFY = 22,
  yE_facility_ind = 23,
  yE_DROP_LAST_PARTY = 24,
  yE_DROP_ALL_PARTIES = 25,
  yE_DROP_PARTY1 = 26,
  yE_DROP_PARTY2 = 27,
  yE_REJECT_PARTY2_REQUEST = 28,
  yE_release_ind = 29,
  yE_release_complete_ind = 30,
  yE_drop_party_ind = 31,
  yE_drop_party_acknowledge_ind = 32,
  yE_delete_icc_req = 33,
  yE_delete_occ_req = 34,
  yE_netapp_reset_calls = 35,
  yE_restart_ind = 171
};

#define yUSERAP z_Q2931ssTypes_0037_userap_pt
#define yIdle z_Q2931ssTypes_0037_userap_pt_Idle

// Idle takes the 34 inputs; the other 12 signals of the set are discarded.
YSTATE(z_Q2931ssTypes_0037_userap_pt, Idle,
       xInput(ySigR_z_AppQ2931ssInterface_0D_create_apocc_req, yE_create_apocc_req),
       xInput(ySigR_z_AdmAppQ2931ssInterface_0_init_appq2931ss_req, yE_init_AppQ2931ss_req),
       xInput(ySigR_z_AppQ2931ssInterface_00_setup_party1, yE_SETUP_PARTY1),
       xInput(ySigR_z_AppQ2931ssInterface_0C_display, yE_DISPLAY),
       xInput(ySigR_z_AppQ2931ssInterface_01_setup_party1_eref0, yE_SETUP_PARTY1_EREF0),
       xInput(ySigR_z_AppQ2931ssInterface_02_add_party2, yE_ADD_PARTY2),
       xInput(ySigR_z_AppQ2931ssInterface_06_connect_party1, yE_CONNECT_PARTY1),
       xInput(ySigR_z_AppQ2931ssInterface_07_connect_party2, yE_CONNECT_PARTY2),
       xInput(ySigR_z_AppQ2931ssInterface_08_accept_party2_request, yE_ACCEPT_PARTY2_REQUEST),
       xInput(ySigR_z_AppQ2931ssInterface_1B_setup_ind, yE_setup_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1M_add_party_ind, yE_add_party_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1C_call_proceeding_ind, yE_call_proceeding_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1D_alerting_ind, yE_alerting_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1E_connect_ind, yE_connect_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1F_connect_acknowledge_ind, yE_connect_acknowledge_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1P_party_alerting_ind, yE_party_alerting_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1O_add_party_acknowledge_ind,
              yE_add_party_acknowledge_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1N_add_party_reject_ind, yE_add_party_reject_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1S_notify_ind, yE_notify_ind),
       xInput(ySigR_z_AppQ2931ssInterface_0B_cause_notify, yE_CAUSE_NOTIFY),
       xInput(ySigR_z_AppQ2931ssInterface_1X_facility_ind, yE_facility_ind),
       xInput(ySigR_z_AppQ2931ssInterface_03_drop_last_party, yE_DROP_LAST_PARTY),
       xInput(ySigR_z_AppQ2931ssInterface_0A_drop_all_parties, yE_DROP_ALL_PARTIES),
       xInput(ySigR_z_AppQ2931ssInterface_04_drop_party1, yE_DROP_PARTY1),
       xInput(ySigR_z_AppQ2931ssInterface_05_drop_party2, yE_DROP_PARTY2),
       xInput(ySigR_z_AppQ2931ssInterface_09_reject_party2_request, yE_REJECT_PARTY2_REQUEST),
       xInput(ySigR_z_AppQ2931ssInterface_1G_release_ind, yE_release_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1H_release_complete_ind, yE_release_complete_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1Q_drop_party_ind, yE_drop_party_ind),
       xInput(ySigR_z_AppQ2931ssInterface_1R_drop_party_acknowledge_ind,
              yE_drop_party_acknowledge_ind),
       xInput(ySigR_z_AppQ2931ssInterface_0I_delete_icc_req, yE_delete_icc_req),
       xInput(ySigR_z_AppQ2931ssInterface_0J_delete_occ_req, yE_delete_occ_req),
       xInput(ySigR_z_AdmAppQ2931ssInterface_4_netapp_reset_calls, yE_netapp_reset_calls),
       xInput(ySigR_z_AppQ2931ssInterface_1K_restart_ind, yE_restart_ind))

YPROCESS(z_Q2931ssTypes_0037_userap_pt, "UserAP_PT", yBloR_z_Q2931ssTypes_003_userap_bt,
         yVDef_z_Q2931ssTypes_0037_userap_pt, yPAD_z_Q2931ssTypes_0037_userap_pt,
         YSTATES(yStaR_z_Q2931ssTypes_0037_userap_pt_Idle), {.IsType = true})
YSTARTUP(z_Q2931ssTypes_0037_userap_pt, "-", yBloR_z_Q2931ssTypes_003_userap_bt, xSignalRecord<>)

namespace {

using yUAP = yVDef_z_Q2931ssTypes_0037_userap_pt;
using yMsg = z_AppQ2931ss_1V_q2931ssmessage;
using yCR = z_AppQ2931ss_01_callreference;
using yER = z_AppQ2931ss_1F_endpointreference;
using yIndRecord = xSignalRecord<z_AppQ2931ss_1W_location, yMsg>;
// xAssigned takes a variable's address without its type, so each call passes the matching sort
// node along with it.
xSortIdNode const yMsgSort = &ySrtR_z_AppQ2931ss_1V_q2931ssmessage;
xSortIdNode const yCRSort = &ySrtR_z_AppQ2931ss_01_callreference;
xSortIdNode const yERSort = &ySrtR_z_AppQ2931ss_1F_endpointreference;
xSortIdNode const yPIdSort = &xSrtR_SDL_PId;
xSortIdNode const yBoolSort = &xSrtR_SDL_Boolean;

// Gives the process variables with their type. The procedures use it too, through yU, since their
// own frames hold just parameters and locals.
yUAP *yVars(xPrsNode VarP) { return xVarsOf<yUAP>(VarP); }

// A request primitive of the current call, to its call control.
void yRequest(xPrsNode VarP, xSignalIdStruct &Sig, const yMsg &M) {
  // uicc is read at the moment of sending, so createUICC or setup_ind must have set it earlier in
  // the same transition or before.
  yRequest(VarP, Sig, yVars(VarP)->uicc, M);
}
// A test command to the process itself: named as receiver, or by the
// kernel's rule for an output without receiver to a signal of the own set.
void yCommand(xPrsNode VarP, xSignalIdStruct &Sig, bool Named) {
  // The command comes back as an ordinary input of Idle, so it runs as a transition of its own
  // after the current one has ended.
  xOutput(xGetSignalOf<xSignalRecord<>>(&Sig, Named ? VarP->Self : xSysD.NoReceiver, VarP->Self));
}
// Records an indication: gloc and msg.
void yRecord(xPrsNode VarP) {
  // Each indication that calls this must carry a location and then a message and nothing else,
  // because the parameters are read with this one layout whatever the signal is.
  yUAP *V = yVars(VarP);
  const yIndRecord *P = xSignalParams<yIndRecord>(VarP);
  V->gloc = P->Param1;
  xAssigned("gloc := ", &V->gloc, &ySrtR_z_AppQ2931ss_1W_location);
  // A whole message is assigned through the function of its sort, here and wherever the procedures
  // hand back their result.
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&V->msg, P->Param2, 0);
  xAssigned("msg := ", &V->msg, yMsgSort);
}
// Target := the endpoint reference of msg (reported when it is absent).
void yTakeER(yER *Target, const yMsg &M, const char *Text) {
  *Target = xOptional(M.ies.endpointReference, M.ies.endpointReferencePresent, "endpointreference");
  // Text holds the name of the variable that is set, such as "p1er := ", because the helper serves
  // both parties.
  xAssigned(Text, Target, yERSort);
}
// The call reference is a plain field of the message with no presence flag, so unlike yTakeER this
// has no absent case to report.
void yTakeCR(yCR *Target, const yMsg &M, const char *Text) {
  *Target = M.callReference;
  xAssigned(Text, Target, yCRSort);
}
// The flag stands for one postponed ADD_PARTY2: DISPLAY sets it, and alerting_ind or connect_ind
// sends the command and clears it.
void ySetFlag(yUAP *V, bool Value) {
  V->AwaitAlertingAndSendAP2 = Value;
  xAssigned("AwaitAlertingAndSendAP2 := ", &V->AwaitAlertingAndSendAP2, yBoolSort);
}
// The connection identifier {explicitVPCIIndication, exclusiveVCI, n, n}.
void yConnection(yMsg *M, int N) {
  // An optional element is a value plus a Present flag; both must be set, here and in the
  // procedures below.
  M->ies.connectionIdentifierPresent = SDL_True;
  // N fills both of the last two components: the connect commands pass 17 and get 17, 17, while
  // the call proceeding answer passes 37.
  M->ies.connectionIdentifier = yMake_z_AppQ2931ss_1E_connectionidentifier(
      z_AppQ2931ss_1C1_explicitvpciindication, z_AppQ2931ss_1D0_exclusivevci, N, N);
  xAssigned("outmsg... := ", M, yMsgSort);
}

// The texts that DISPLAY recognises, in the order in which it compares
// them, with the test command each stands for. The first is sent to the
// process by its own PId, the last asks the call's state first.
struct yDisplayText {
  // The first character is not compared text for the user: "LADD_PARTY2" stands for ADD_PARTY2.
  const char *Text; // a literal: its storage mark, then the text
  xSignalIdStruct *Command;
};
// A row's position is the answer that DISPLAY branches on, so the order is part of the logic: row
// 0 is the one sent by PId, and row 11 the one that asks for the call's state. A new or moved row
// needs the branches and yAddParty2Answer changed with it.
const yDisplayText yDisplayTexts[] = {
    {"LSETUP_PARTY1", &ySigR_z_AppQ2931ssInterface_00_setup_party1},
    {"LSETUP_PARTY1_EREF0", &ySigR_z_AppQ2931ssInterface_01_setup_party1_eref0},
    {"LDROP_LAST_PARTY", &ySigR_z_AppQ2931ssInterface_03_drop_last_party},
    {"LDROP_PARTY1", &ySigR_z_AppQ2931ssInterface_04_drop_party1},
    {"LDROP_PARTY2", &ySigR_z_AppQ2931ssInterface_05_drop_party2},
    {"LCONNECT_PARTY1", &ySigR_z_AppQ2931ssInterface_06_connect_party1},
    {"LCONNECT_PARTY2", &ySigR_z_AppQ2931ssInterface_07_connect_party2},
    {"LACCEPT_PARTY2_REQUEST", &ySigR_z_AppQ2931ssInterface_08_accept_party2_request},
    {"LREJECT_PARTY2_REQUEST", &ySigR_z_AppQ2931ssInterface_09_reject_party2_request},
    {"LDROP_ALL_PARTIES", &ySigR_z_AppQ2931ssInterface_0A_drop_all_parties},
    {"LCAUSE_NOTIFY", &ySigR_z_AppQ2931ssInterface_0B_cause_notify},
    {"LADD_PARTY2", &ySigR_z_AppQ2931ssInterface_02_add_party2}};
// The position of ADD_PARTY2 in the table, counted from 0; alerting_ind and connect_ind use it as
// well to send the postponed command.
constexpr int yAddParty2Answer = 11;
// One past the last row, 12 for the twelve texts. DISPLAY has no branch for it, so an unknown text
// changes nothing but str and command.
constexpr int yNoAnswer = static_cast<int>(std::size(yDisplayTexts));
// The answer of the decision on str: the position of the first equal text
// (Charstring equality, the null text equal to the empty one), or none.
SDL_Integer yDisplayAnswer(SDL_Charstring Str) {
  // Whole texts are compared, so SETUP_PARTY1_EREF0 does not match row 0, whose text is its
  // beginning, and gives 1. A text that equals no row runs through 0 to 11 and gives 12.
  for (int K = 0; K < yNoAnswer; ++K)
    if (xEq_SDL_Charstring(Str, const_cast<SDL_Charstring>(yDisplayTexts[K].Text))) return K;
  return yNoAnswer;
}
// K indexes the table without a check and must be below yNoAnswer; callers pass constants from 0
// to 11.
void yDisplayCommand(xPrsNode VarP, int K) { yCommand(VarP, *yDisplayTexts[K].Command, K == 0); }

} // namespace

// ---------------------------------------------------------------------------
// The procedures' frames.

struct yVDef_z_Q2931ssTypes_00370_createuicc {
  // Head comes first in each of these frames: the yCall_ helpers hand out its address as the
  // xPrdNode, and the body gets from that back to its own frame.
  xPrdStruct Head;
  yCR cr;
  z_AdmQ2931ss_3_trunknumber trunk;
  // Points at the caller's variable, which is written just before a return. The procedure may wait
  // in between, so the target must outlive the wait; uicc, a process variable, does.
  SDL_PId *Result;
  // Used twice in turn: first for the coordination that is asked, then for the call control that
  // it reports.
  SDL_PId pid;
};
struct yVDef_z_Q2931ssTypes_00371_createsetup {
  xPrdStruct Head;
  yMsg *Result;
  // The message is built here and assigned to Result as the last step, so the caller's variable
  // keeps its old content until the message is complete.
  yMsg msg;
};
struct yVDef_z_Q2931ssTypes_00372_getnewcr {
  xPrdStruct Head;
  // The target may lie inside another procedure's frame: createSetup passes the callReference
  // field of its own msg.
  yCR *Result;
  yCR cr;
};
struct yVDef_z_Q2931ssTypes_00373_getnewer {
  xPrdStruct Head;
  yER *Result;
  yER er;
};
struct yVDef_z_Q2931ssTypes_00374_createaddparty2 {
  xPrdStruct Head;
  yCR cr;
  yMsg *Result;
  yMsg msg;
};
struct yVDef_z_Q2931ssTypes_00375_createnotify {
  xPrdStruct Head;
  yCR cr;
  yER er;
  yMsg *Result;
  yMsg msg;
};

// Declared ahead because of a circle: the helpers below need the descriptors, while the
// descriptors at the end of the file need the bodies, and the bodies call the helpers.
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_00370_createuicc, yPrdR_z_Q2931ssTypes_00371_createsetup,
    yPrdR_z_Q2931ssTypes_00372_getnewcr, yPrdR_z_Q2931ssTypes_00373_getnewer,
    yPrdR_z_Q2931ssTypes_00374_createaddparty2, yPrdR_z_Q2931ssTypes_00375_createnotify;

namespace {
// F must be the frame type that the descriptor of Prd was declared with; the two are given
// separately and nothing here compares them.
template <class F>
F *yFrame(xPrdIdStruct &Prd) {
  return xGetPrdOf<F>(&Prd);
}
// Like the other yCall_ helpers, this just gets a frame and fills it; the body runs when XCALL is
// given the returned node.
xPrdNode yCall_createUICC(const yCR &cr, z_AdmQ2931ss_3_trunknumber trunk, SDL_PId *Result) {
  auto *F = yFrame<yVDef_z_Q2931ssTypes_00370_createuicc>(yPrdR_z_Q2931ssTypes_00370_createuicc);
  // Values go into the frame rather than by reference, so the body still has them when it goes on
  // after waiting for the coordination.
  F->cr = cr;
  F->trunk = trunk;
  F->Result = Result;
  return &F->Head;
}
xPrdNode yCall_createSetup(yMsg *Result) {
  auto *F = yFrame<yVDef_z_Q2931ssTypes_00371_createsetup>(yPrdR_z_Q2931ssTypes_00371_createsetup);
  F->Result = Result;
  return &F->Head;
}
xPrdNode yCall_getNewCR(yCR *Result) {
  auto *F = yFrame<yVDef_z_Q2931ssTypes_00372_getnewcr>(yPrdR_z_Q2931ssTypes_00372_getnewcr);
  F->Result = Result;
  return &F->Head;
}
// createSetup lets this write into its message, createAddParty2 directly into the process variable
// p2er.
xPrdNode yCall_getNewER(yER *Result) {
  auto *F = yFrame<yVDef_z_Q2931ssTypes_00373_getnewer>(yPrdR_z_Q2931ssTypes_00373_getnewer);
  F->Result = Result;
  return &F->Head;
}
// The call reference is the existing call's, p1cr, because the second party joins that call
// instead of opening a new one.
xPrdNode yCall_createAddParty2(const yCR &cr, yMsg *Result) {
  auto *F = yFrame<yVDef_z_Q2931ssTypes_00374_createaddparty2>(
      yPrdR_z_Q2931ssTypes_00374_createaddparty2);
  F->cr = cr;
  F->Result = Result;
  return &F->Head;
}
// Both references are passed in, so the procedure itself does not depend on which party the
// notification concerns.
xPrdNode yCall_createNotify(const yCR &cr, const yER &er, yMsg *Result) {
  auto *F =
      yFrame<yVDef_z_Q2931ssTypes_00375_createnotify>(yPrdR_z_Q2931ssTypes_00375_createnotify);
  F->cr = cr;
  F->er = er;
  F->Result = Result;
  return &F->Head;
}
// ACCEPT_PARTY2_REQUEST gives createAddPartyAcknowledge no message: the
// omitted argument is the default message, so that nothing is copied.
xPrdNode yCall_acceptParty2(const yCR &cr, const yER &er, yMsg *out) {
  // A local variable starts with undefined content, so it is zeroed before the default function of
  // the sort works on it.
  yMsg None;
  std::memset(static_cast<void *>(&None), 0, sizeof None);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&None);
  return yCall_createAddPartyAcknowledge(cr, er, None, out);
}
} // namespace

#define yV yVarP

// All transitions live in this one function: XINPUT marks where each begins and XNEXTSTATE ends
// it. A procedure or remote call can wait in the middle of a transition, so whatever is needed
// afterwards, such as command and linkState, is kept in the process variables and not in C++
// locals. The last argument of each XCALL repeats the number of its symbol.
YPAD_FUNCTION(yPAD_z_Q2931ssTypes_0037_userap_pt) {
  YPAD_BEGIN(yVDef_z_Q2931ssTypes_0037_userap_pt)
  XSYMBOL(36, TASK)
  yV->coord = xSysD.NullPId;
  // Null means that there is no call; restart_ind tests for it before it sends kill_call.
  yV->uicc = xSysD.NullPId;
  yDef_z_AppQ2931ss_01_callreference(&yV->p1cr);
  yDef_z_AppQ2931ss_01_callreference(&yV->p2cr);
  yDef_z_AppQ2931ss_1F_endpointreference(&yV->p1er);
  yDef_z_AppQ2931ss_1F_endpointreference(&yV->p2er);
  // Both counters are raised before use, so the first call reference and the first endpoint
  // reference are 1.
  yV->outcrvalue = 0;
  yV->outervalue = 0;
  yV->AwaitAlertingAndSendAP2 = SDL_False;
  for (yMsg *M :
       {&yV->msg, &yV->defmsg, &yV->lastsetup, &yV->outmsg, &yV->outmsgClear, &yV->outmsgDropAck})
    yDef_z_AppQ2931ss_1V_q2931ssmessage(M);
  yDef_z_AdmQ2931ss_2_inittrunkconfig(&yV->config);
  yDef_z_AppQ2931ss_01_callreference(&yV->cr);
  yDef_z_AppQ2931ss_1F_endpointreference(&yV->er);
  yV->pid = xSysD.NullPId;
  yDef_z_AppQ2931ss_1W_location(&yV->gloc);
  yV->lastSender = xSysD.NullPId;
  yV->intrunk = 0;
  yV->trunkNumber = 0;
  yV->atrunk = 0;
  // DISPLAY hands the address of str to the assignment function, so it needs a defined value
  // before the first text arrives.
  yV->str = nullptr;
  // The start transition sends nothing; the process is then ready, but createUICC gives null until
  // init_AppQ2931ss_req has brought the coordination.
  XSYMBOL(37, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- Management ---------------------------------------------------------

  XINPUT(yE_create_apocc_req)
  XSYMBOL(38, TASK)
  yV->cr = xSignalParams<yPDef_z_AppQ2931ssInterface_0D_create_apocc_req>(VarP)->Param1;
  xAssigned("cr := ", &yV->cr, yCRSort);
  // The confirmation goes to whoever asked, while the one for init_AppQ2931ss_req below names no
  // receiver and leaves the choice to the kernel.
  XSYMBOL(39, OUTPUT)
  yOutputSelf(VarP, ySigR_z_AppQ2931ssInterface_0E_create_apocc_cnf, VarP->Sender);
  XSYMBOL(40, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // Must come before the first SETUP_PARTY1: it brings the trunk configuration and the PId of the
  // coordination that createUICC sends its request to.
  XINPUT(yE_init_AppQ2931ss_req)
  XSYMBOL(41, TASK)
  {
    auto *P = xSignalParams<yPDef_z_AdmAppQ2931ssInterface_0_init_appq2931ss_req>(VarP);
    yV->config = P->Param1;
    yV->pid = P->Param2;
  }
  xAssigned("config := ", &yV->config, &ySrtR_z_AdmQ2931ss_2_inittrunkconfig);
  xAssigned("pid := ", &yV->pid, yPIdSort);
  // pid just receives the signal's parameter; coord is the variable that createUICC reads later.
  XSYMBOL(42, TASK)
  yV->coord = yV->pid;
  xAssigned("coord := ", &yV->coord, yPIdSort);
  XSYMBOL(43, OUTPUT)
  yOutputSelf(VarP, ySigR_z_AdmAppQ2931ssInterface_1_init_appq2931ss_cnf, xSysD.NoReceiver);
  // Stays in the state the input found, which is Idle, the only state of the process.
  XSYMBOL(44, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // Ends the process's knowledge of its call; the release transitions below leave uicc set, and
  // this is the input that clears it.
  XINPUT(yE_delete_icc_req)
  XSYMBOL(45, TASK)
  {
    auto *P = xSignalParams<yPDef_z_AppQ2931ssInterface_0I_delete_icc_req>(VarP);
    yV->cr = P->Param1;
    yV->atrunk = P->Param2;
  }
  xAssigned("cr := ", &yV->cr, yCRSort);
  // With uicc null a later restart sends no kill_call, and an ADD_PARTY2 text is postponed until
  // the next call alerts or connects.
  XSYMBOL(46, TASK)
  yV->uicc = xSysD.NullPId;
  xAssigned("uicc := ", &yV->uicc, yPIdSort);
  XSYMBOL(47, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // Records the same two parameters as delete_icc_req but leaves uicc as it is.
  XINPUT(yE_delete_occ_req)
  XSYMBOL(48, TASK)
  {
    auto *P = xSignalParams<yPDef_z_AppQ2931ssInterface_0J_delete_occ_req>(VarP);
    yV->cr = P->Param1;
    yV->atrunk = P->Param2;
  }
  xAssigned("cr := ", &yV->cr, yCRSort);
  XSYMBOL(49, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // Taken without any effect: no variable changes and nothing is sent.
  XINPUT(yE_netapp_reset_calls)
  XSYMBOL(50, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- Test commands ------------------------------------------------------

  XINPUT(yE_SETUP_PARTY1)
  XSYMBOL(51, CALL)
  XCALL(yCall_createSetup(&yV->msg), -1, 51)
  XSYMBOL(52, TASK)
  yTakeER(&yV->p1er, yV->msg, "p1er := ");
  // createSetup has put new references into msg. They are copied out before the next step because
  // createUICC passes p1cr to the coordination, and later commands for this party are built from
  // p1cr and p1er.
  XSYMBOL(53, TASK)
  yTakeCR(&yV->p1cr, yV->msg, "p1cr := ");
  // The call control has to exist before setup_req is sent, since yRequest addresses uicc. This
  // call can wait for the coordination's answer, and the output below runs only after it; when the
  // coordination is unknown or refuses, uicc is null from here on.
  XSYMBOL(4, CALL)
  XCALL(yCall_createUICC(yV->p1cr, yV->config.trunkNumber, &yV->uicc), -1, 4)
  XSYMBOL(54, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_0O_setup_req, yV->msg);
  XSYMBOL(55, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // The same sequence as SETUP_PARTY1, except that the endpoint reference is overwritten with 0, a
  // value that getNewER does not give because it counts up from 1.
  XINPUT(yE_SETUP_PARTY1_EREF0)
  XSYMBOL(56, CALL)
  XCALL(yCall_createSetup(&yV->msg), -1, 56)
  XSYMBOL(57, TASK)
  yV->msg.ies.endpointReferencePresent = SDL_True;
  // createSetup has already used up a number: if this is the first command, outervalue is 1
  // although 0 is sent, and the next party gets 2.
  yV->msg.ies.endpointReference.eRValue = 0;
  xAssigned("msg... := ", &yV->msg, yMsgSort);
  // Taken after the overwriting, so that p1er also holds 0 and later messages for the party match
  // the SETUP that was sent.
  XSYMBOL(58, TASK)
  yTakeER(&yV->p1er, yV->msg, "p1er := ");
  XSYMBOL(59, TASK)
  yTakeCR(&yV->p1cr, yV->msg, "p1cr := ");
  XSYMBOL(60, CALL)
  XCALL(yCall_createUICC(yV->p1cr, yV->config.trunkNumber, &yV->uicc), -1, 60)
  XSYMBOL(61, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_0O_setup_req, yV->msg);
  XSYMBOL(62, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // The second party shares the call reference of the first and gets an endpoint reference of its
  // own. After one SETUP_PARTY1 with references 1 and 1, the ADD PARTY carries call reference 1
  // and endpoint reference 2.
  XINPUT(yE_ADD_PARTY2)
  XSYMBOL(63, CALL)
  XCALL(yCall_createAddParty2(yV->p1cr, &yV->msg), -1, 63)
  XSYMBOL(64, TASK)
  yTakeER(&yV->p2er, yV->msg, "p2er := ");
  // createAddParty2 has set p2er and p2cr itself and copied them into msg, so taking them from msg
  // again gives the same values.
  XSYMBOL(65, TASK)
  yTakeCR(&yV->p2cr, yV->msg, "p2cr := ");
  XSYMBOL(66, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_0Z_add_party_req, yV->msg);
  XSYMBOL(67, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // Answers a setup indication, whose references are in p1cr and p1er. The connection identifier
  // is added after the call, because the procedure delivers the whole of outmsg as its result.
  XINPUT(yE_CONNECT_PARTY1)
  XSYMBOL(68, CALL)
  XCALL(yCall_createWithER(yPrdR_z_Q2931ssTypes_0B_createconnect, yV->p1cr, yV->p1er, &yV->outmsg),
        -1, 68)
  XSYMBOL(69, TASK)
  yConnection(&yV->outmsg, 17);
  XSYMBOL(70, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_0R_connect_req, yV->outmsg);
  XSYMBOL(71, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // Uses the same signal and the same call control as CONNECT_PARTY1; only the references inside
  // the message tell the parties apart.
  XINPUT(yE_CONNECT_PARTY2)
  XSYMBOL(72, CALL)
  XCALL(yCall_createWithER(yPrdR_z_Q2931ssTypes_0B_createconnect, yV->p2cr, yV->p2er, &yV->outmsg),
        -1, 72)
  XSYMBOL(73, TASK)
  yConnection(&yV->outmsg, 17);
  XSYMBOL(74, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_0R_connect_req, yV->outmsg);
  XSYMBOL(75, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // Answers the add_party_ind that last set p2cr and p2er; that transition has sent party alerting
  // and left the decision to this command or to REJECT_PARTY2_REQUEST.
  XINPUT(yE_ACCEPT_PARTY2_REQUEST)
  XSYMBOL(76, CALL)
  XCALL(yCall_acceptParty2(yV->p2cr, yV->p2er, &yV->outmsg), -1, 76)
  XSYMBOL(77, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_11_add_party_acknowledge_req, yV->outmsg);
  XSYMBOL(78, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // The counterpart of ACCEPT_PARTY2_REQUEST, with the same references but a different procedure
  // and request, and the fixed argument 3.
  XINPUT(yE_REJECT_PARTY2_REQUEST)
  XSYMBOL(79, CALL)
  XCALL(yCall_createAddPartyReject(yV->p2cr, yV->p2er, 3, &yV->outmsg), -1, 79)
  XSYMBOL(80, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_10_add_party_reject_req, yV->outmsg);
  XSYMBOL(81, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // The 3 stands in the place where drop_party_ind passes the cause value it received, so it is
  // the cause of the drop. It comes before the endpoint reference in this helper's arguments.
  XINPUT(yE_DROP_PARTY1)
  XSYMBOL(82, CALL)
  XCALL(yCall_createCauseER(yPrdR_z_Q2931ssTypes_0A_createdropparty, yV->p1cr, 3, yV->p1er,
                            &yV->outmsg),
        -1, 82)
  XSYMBOL(83, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_13_drop_party_req, yV->outmsg);
  XSYMBOL(84, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // Differs from DROP_PARTY1 just in the references; the first party and uicc stay untouched.
  XINPUT(yE_DROP_PARTY2)
  XSYMBOL(85, CALL)
  XCALL(yCall_createCauseER(yPrdR_z_Q2931ssTypes_0A_createdropparty, yV->p2cr, 3, yV->p2er,
                            &yV->outmsg),
        -1, 85)
  XSYMBOL(86, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_13_drop_party_req, yV->outmsg);
  XSYMBOL(87, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // The last party takes the call with it, so this sends a release for the call reference, without
  // an endpoint reference, instead of a drop party request.
  XINPUT(yE_DROP_LAST_PARTY)
  XSYMBOL(88, CALL)
  XCALL(yCall_createRelease(yV->p1cr, 3, &yV->outmsg), -1, 88)
  XSYMBOL(89, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_0T_release_req, yV->outmsg);
  XSYMBOL(90, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // Sends the same release as DROP_LAST_PARTY: it names the call as a whole, so the parties need
  // no messages of their own.
  XINPUT(yE_DROP_ALL_PARTIES)
  XSYMBOL(91, CALL)
  XCALL(yCall_createRelease(yV->p1cr, 3, &yV->outmsg), -1, 91)
  XSYMBOL(92, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_0T_release_req, yV->outmsg);
  XSYMBOL(93, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // The notification concerns the second party, so p2cr and p2er must have been set by ADD_PARTY2
  // or add_party_ind.
  XINPUT(yE_CAUSE_NOTIFY)
  XSYMBOL(94, CALL)
  XCALL(yCall_createNotify(yV->p2cr, yV->p2er, &yV->outmsg), -1, 94)
  XSYMBOL(95, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_15_notify_req, yV->outmsg);
  XSYMBOL(96, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // DISPLAY: the test command of the same name as the text, sent to the
  // process itself behind what waits already. ADD_PARTY2 waits until the
  // call has alerted; when the question cannot reach the call control (no
  // call, or one that has stopped), it waits in the same way.
  XINPUT(yE_DISPLAY)
  XSYMBOL(97, TASK)
  xAss_SDL_Charstring(&yV->str, xSignalParams<yPDef_z_AppQ2931ssInterface_0C_display>(VarP)->Param1,
                      0);
  xAssigned("str := ", &yV->str, &xSrtR_SDL_Charstring);
  // The answer is computed once and kept in command; the branches below compare the number instead
  // of the text.
  XSYMBOL(98, DECISION)
  yV->command = yDisplayAnswer(yV->str);
  // Reports the decision with the text as its question, as a reader of the trace would expect, not
  // the position in the table.
  xDecisionOf(yV->str, &xSrtR_SDL_Charstring);
  // For answers 0 to 10 the symbol is 99 plus the answer, so that each has its own number in the
  // trace: DROP_PARTY2 is answer 4 and symbol 103.
  if (yV->command == 0) {
    XSYMBOL(99, OUTPUT)
    yDisplayCommand(VarP, 0);
  } else if (yV->command == 1) {
    XSYMBOL(100, OUTPUT)
    yDisplayCommand(VarP, 1);
  } else if (yV->command == 2) {
    XSYMBOL(101, OUTPUT)
    yDisplayCommand(VarP, 2);
  } else if (yV->command == 3) {
    XSYMBOL(102, OUTPUT)
    yDisplayCommand(VarP, 3);
  } else if (yV->command == 4) {
    XSYMBOL(103, OUTPUT)
    yDisplayCommand(VarP, 4);
  } else if (yV->command == 5) {
    XSYMBOL(104, OUTPUT)
    yDisplayCommand(VarP, 5);
  } else if (yV->command == 6) {
    XSYMBOL(105, OUTPUT)
    yDisplayCommand(VarP, 6);
  } else if (yV->command == 7) {
    XSYMBOL(106, OUTPUT)
    yDisplayCommand(VarP, 7);
  } else if (yV->command == 8) {
    XSYMBOL(107, OUTPUT)
    yDisplayCommand(VarP, 8);
  } else if (yV->command == 9) {
    XSYMBOL(108, OUTPUT)
    yDisplayCommand(VarP, 9);
  } else if (yV->command == 10) {
    XSYMBOL(109, OUTPUT)
    yDisplayCommand(VarP, 10);
  } else if (yV->command == yAddParty2Answer) {
    // The question goes straight to the call control in uicc, because the answer depends on the
    // state of this one call.
    XSYMBOL(110, RPC)
    xOutput(xGetSignalOf<yPDef_pCALL_z_Q2931ssTypes_0T_whatlinkstate>(
        &ySigR_pCALL_z_Q2931ssTypes_0T_whatlinkstate, yV->uicc, VarP->Self));
    // Without a queued question no reply would come and the wait below would not end, so the
    // command is postponed and the wait skipped.
    if (!xLastOutputWasQueued()) {
      ySetFlag(yV, true);
      goto yl_display_end;
    }
    // The transition pauses here and goes on at number 6 with the reply as the current signal,
    // which is why the next line can read the state from the signal's parameters.
    XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0T_whatlinkstate, yE_DISPLAY_reply)
    yV->linkState = xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0T_whatlinkstate>(VarP)->Param1;
    XSYMBOL(111, DECISION)
    yV->linkState = xDecisionOf(yV->linkState, &ySrtR_z_AppQ2931ss_0Y_callstate);
    // In these two states the call has already alerted or been answered, so no later indication
    // needs to be waited for and the command can go out now.
    if (yV->linkState == z_AppQ2931ss_0Y4_calldelivered ||
        yV->linkState == z_AppQ2931ss_0Y9_activestate) {
      XSYMBOL(112, OUTPUT)
      yDisplayCommand(VarP, yAddParty2Answer);
    } else {
      // The flag holds one request, not a count: two ADD_PARTY2 texts before the call alerts lead
      // to a single command.
      XSYMBOL(113, TASK)
      ySetFlag(yV, true);
    }
  }
// Three ways meet here: the branches that sent a command, the postponed ADD_PARTY2 and a text that
// matched no row.
yl_display_end:
  XSYMBOL(114, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- Indications --------------------------------------------------------

  XINPUT(yE_setup_ind)
  XSYMBOL(115, TASK)
  yRecord(VarP);
  // For an incoming call the sender is the call control, so no createUICC is needed. It must be
  // stored before the first yRequest below, which would otherwise go to the previous call's.
  XSYMBOL(116, TASK)
  yV->uicc = VarP->Sender;
  xAssigned("uicc := ", &yV->uicc, yPIdSort);
  // Kept apart from msg, which the next indication overwrites; CONNECT_PARTY1 and the drop and
  // release commands use these copies.
  XSYMBOL(117, TASK)
  yTakeCR(&yV->p1cr, yV->msg, "p1cr := ");
  XSYMBOL(118, TASK)
  yTakeER(&yV->p1er, yV->msg, "p1er := ");
  // Two answers follow at once, call proceeding and then alerting; the connect waits for the
  // CONNECT_PARTY1 command.
  XSYMBOL(119, CALL)
  XCALL(yCall_createWithER(yPrdR_z_Q2931ssTypes_05_createcallproceeding, yV->msg.callReference,
                           yV->msg.ies.endpointReference, &yV->outmsg),
        -1, 119)
  XSYMBOL(120, TASK)
  yConnection(&yV->outmsg, 37);
  // Sent before the alerting is built, because both messages use outmsg.
  XSYMBOL(121, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_0P_call_proceeding_req, yV->outmsg);
  XSYMBOL(122, CALL)
  XCALL(yCall_createWithER(yPrdR_z_Q2931ssTypes_09_createalerting, yV->msg.callReference,
                           yV->msg.ies.endpointReference, &yV->outmsg),
        -1, 122)
  XSYMBOL(123, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_0Q_alerting_req, yV->outmsg);
  XSYMBOL(124, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // Unlike setup_ind this leaves uicc alone: the new party belongs to the call that the process
  // already has. Party alerting is sent at once, while accepting or rejecting is left to a
  // command.
  XINPUT(yE_add_party_ind)
  XSYMBOL(125, TASK)
  yRecord(VarP);
  XSYMBOL(126, TASK)
  yTakeCR(&yV->p2cr, yV->msg, "p2cr := ");
  XSYMBOL(127, TASK)
  yTakeER(&yV->p2er, yV->msg, "p2er := ");
  XSYMBOL(128, CALL)
  XCALL(yCall_createWithER(yPrdR_z_Q2931ssTypes_07_createpartyalerting, yV->p2cr, yV->p2er,
                           &yV->outmsg),
        -1, 128)
  XSYMBOL(129, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_12_party_alerting_req, yV->outmsg);
  XSYMBOL(130, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_alerting_ind)
  XSYMBOL(131, TASK)
  yRecord(VarP);
  // Here a postponed ADD_PARTY2 is released, since the call has now alerted.
  XSYMBOL(132, DECISION)
  if (xDecision(yV->AwaitAlertingAndSendAP2)) {
    XSYMBOL(133, OUTPUT)
    yDisplayCommand(VarP, yAddParty2Answer);
    // Cleared as soon as the command is sent, so that the connect indication that follows does not
    // send it a second time.
    XSYMBOL(134, TASK)
    ySetFlag(yV, false);
    // Both ways end in Idle, but the symbol number, 135 or 136, shows in the trace which one was
    // taken.
    XSYMBOL(135, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  XSYMBOL(136, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_connect_ind)
  XSYMBOL(137, TASK)
  yRecord(VarP);
  // The acknowledgement needs just the call reference, which is taken from the indication itself
  // and not from p1cr.
  XSYMBOL(138, CALL)
  XCALL(yCall_createCROnly(yPrdR_z_Q2931ssTypes_0F_createconnectacknowledge, yV->msg.callReference,
                           &yV->outmsg),
        -1, 138)
  XSYMBOL(139, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_0S_connect_acknowledge_req, yV->outmsg);
  // Covers a call that is answered without alerting first: the flag is then still set. After an
  // alerting indication it is already false and nothing more is sent.
  XSYMBOL(140, DECISION)
  if (xDecision(yV->AwaitAlertingAndSendAP2)) {
    XSYMBOL(141, OUTPUT)
    yDisplayCommand(VarP, yAddParty2Answer);
    XSYMBOL(142, TASK)
    ySetFlag(yV, false);
    XSYMBOL(143, NEXTSTATE)
    XNEXTSTATE(yIdle);
  }
  XSYMBOL(144, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_release_ind)
  XSYMBOL(145, TASK)
  yRecord(VarP);
  // The release is completed with the first cause value of the received message, so the other side
  // gets its own cause back.
  XSYMBOL(146, CALL)
  XCALL(yCall_createReleaseComplete(yV->msg.callReference, yFirstCauseValue(yV->msg), &yV->outmsg),
        -1, 146)
  XSYMBOL(147, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_0U_release_complete_req, yV->outmsg);
  XSYMBOL(148, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_drop_party_ind)
  XSYMBOL(149, TASK)
  yRecord(VarP);
  // Answered from the received message, not from p1er or p2er, so it works for whichever party the
  // network drops.
  XSYMBOL(150, CALL)
  XCALL(
      yCall_createCauseER(yPrdR_z_Q2931ssTypes_08_createdroppartyacknowledge, yV->msg.callReference,
                          yFirstCauseValue(yV->msg), yV->msg.ies.endpointReference, &yV->outmsg),
      -1, 150)
  XSYMBOL(151, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_14_drop_party_acknowledge_req, yV->outmsg);
  XSYMBOL(152, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // Recorded only.
  XINPUT(yE_call_proceeding_ind)
  XSYMBOL(153, TASK)
  yRecord(VarP);
  XSYMBOL(154, NEXTSTATE)
  XNEXTSTATE(yIdle);
  // Even an input that is only recorded replaces gloc and msg. That is why the references needed
  // later live in variables of their own.
  XINPUT(yE_connect_acknowledge_ind)
  XSYMBOL(155, TASK)
  yRecord(VarP);
  XSYMBOL(156, NEXTSTATE)
  XNEXTSTATE(yIdle);
  XINPUT(yE_party_alerting_ind)
  XSYMBOL(157, TASK)
  yRecord(VarP);
  XSYMBOL(158, NEXTSTATE)
  XNEXTSTATE(yIdle);
  XINPUT(yE_add_party_acknowledge_ind)
  XSYMBOL(159, TASK)
  yRecord(VarP);
  XSYMBOL(160, NEXTSTATE)
  XNEXTSTATE(yIdle);
  XINPUT(yE_add_party_reject_ind)
  XSYMBOL(161, TASK)
  yRecord(VarP);
  XSYMBOL(162, NEXTSTATE)
  XNEXTSTATE(yIdle);
  XINPUT(yE_notify_ind)
  XSYMBOL(163, TASK)
  yRecord(VarP);
  XSYMBOL(164, NEXTSTATE)
  XNEXTSTATE(yIdle);
  XINPUT(yE_facility_ind)
  XSYMBOL(165, TASK)
  yRecord(VarP);
  XSYMBOL(166, NEXTSTATE)
  XNEXTSTATE(yIdle);
  // The call is over for the network, yet uicc keeps its value until delete_icc_req comes.
  XINPUT(yE_release_complete_ind)
  XSYMBOL(167, TASK)
  yRecord(VarP);
  XSYMBOL(168, NEXTSTATE)
  XNEXTSTATE(yIdle);
  XINPUT(yE_drop_party_acknowledge_ind)
  XSYMBOL(169, TASK)
  yRecord(VarP);
  XSYMBOL(170, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- Restart ------------------------------------------------------------

  // The network restarted the interface: the current call is cleared
  // without a message (its call control is killed, and reports its end
  // through the coordination), then the restart process gets the RESTART
  // ACKNOWLEDGE with the restart's call reference, its restart indicator
  // and, where it has one, its connection identifier.
  XINPUT(yE_restart_ind)
  XSYMBOL(172, TASK)
  yRecord(VarP);
  // Stored because the acknowledgement must go to the process that sent this indication, and a
  // procedure call lies between here and the output.
  yV->lastSender = VarP->Sender;
  xAssigned("lastSender := ", &yV->lastSender, yPIdSort);
  // With no call there is nothing to clear and the acknowledgement follows directly; it is sent in
  // both cases.
  XSYMBOL(173, DECISION)
  if (xDecision(!xEq_SDL_PId_NULL(&yV->uicc))) {
    XSYMBOL(174, OUTPUT)
    xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_z_AppQ2931ssInterface_0N_kill_call, yV->uicc,
                                          VarP->Self));
  }
  XSYMBOL(175, CALL)
  XCALL(yCall_createCROnly(yPrdR_z_Q2931ssTypes_0H_createrestartacknowledge, yV->msg.callReference,
                           &yV->outmsg),
        -1, 175)
  XSYMBOL(176, TASK)
  yRepeatRestartIndicator(&yV->outmsg, yV->msg);
  // The presence flag is tested on the received message, so that the acknowledgement carries a
  // connection identifier exactly when the restart did.
  XSYMBOL(177, DECISION)
  if (xDecision(yV->msg.ies.connectionIdentifierPresent)) {
    XSYMBOL(178, TASK)
    yRepeatConnectionIdentifier(&yV->outmsg, yV->msg);
  }
  // The form of yRequest with a receiver is needed here: the short form would address uicc, the
  // call being cleared, and not the restart process.
  XSYMBOL(179, OUTPUT)
  yRequest(VarP, ySigR_z_AppQ2931ssInterface_0Y_restart_acknowledge_req, yV->lastSender,
           yV->outmsg);
  XSYMBOL(180, NEXTSTATE)
  XNEXTSTATE(yIdle);
  YPAD_END
}

// ---------------------------------------------------------------------------
// The procedures.

// createUICC: the call control that the trunk's coordination creates for a
// call the user originates. Before the coordination is known, and when it
// refuses (its link not established), it gives the null PId at once.
enum { z_Q2931ssTypes_00370_createuicc_AwaitICCCnf = 1 };
// The input numbers run on with the symbols of the body: 6 is followed by 7 and 8, and 9 by 10.
enum { z_Q2931ssTypes_00370_createuicc_Cnf = 6, z_Q2931ssTypes_00370_createuicc_Rej = 9 };
// While the procedure waits, signals other than the two answers are saved. A command or indication
// that arrives meanwhile is therefore handled by Idle after the return, where it would otherwise
// be discarded.
YUNIT_IN(z_Q2931ssTypes_00370_createuicc, z_Q2931ssTypes_0037_userap_pt)
YSTATE(z_Q2931ssTypes_00370_createuicc, AwaitICCCnf,
       xInput(ySigR_z_AppQ2931ssInterface_0G_create_icc_cnf, z_Q2931ssTypes_00370_createuicc_Cnf),
       xInput(ySigR_z_AppQ2931ssInterface_0H_create_icc_rej, z_Q2931ssTypes_00370_createuicc_Rej),
       xSaveOthers())

#define yP yPrdVarP
#define yU yVars(VarP)

static YPRD_FUNCTION(z_Q2931ssTypes_00370_createuicc) {
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_00370_createuicc)
  yP->pid = xSysD.NullPId;
  XSYMBOL(1, TASK)
  yP->pid = yU->coord;
  xAssigned("pid := ", &yP->pid, yPIdSort);
  // Tested before anything is sent: with no coordination there would be no answer, and the wait
  // would not end.
  XSYMBOL(2, DECISION)
  if (xDecision(xEq_SDL_PId_NULL(&yP->pid))) {
    XSYMBOL(3, RETURN)
    *yP->Result = yP->pid;
    XRETURN;
  }
  XSYMBOL(4, OUTPUT)
  {
    // The request carries the new call's reference, so the coordination can connect the call
    // control it creates with that call.
    auto *S = xGetSignalOf<yPDef_z_AppQ2931ssInterface_0F_create_icc_req>(
        &ySigR_z_AppQ2931ssInterface_0F_create_icc_req, yP->pid, VarP->Self);
    S->Param1 = yP->cr;
    xOutput(S);
  }
  // The calling transition stands still with this wait: SETUP_PARTY1 sends its setup_req only
  // after one of the two answers.
  XSYMBOL(5, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00370_createuicc_AwaitICCCnf);

  // From here pid is no longer the coordination but the call control that the confirmation names.
  XINPUT(z_Q2931ssTypes_00370_createuicc_Cnf)
  XSYMBOL(7, TASK)
  yP->pid = xSignalParams<yPDef_z_AppQ2931ssInterface_0G_create_icc_cnf>(VarP)->Param1;
  xAssigned("pid := ", &yP->pid, yPIdSort);
  XSYMBOL(8, RETURN)
  *yP->Result = yP->pid;
  XRETURN;

  // The same result as with no coordination, so the caller sees one kind of failure, a null uicc.
  XINPUT(z_Q2931ssTypes_00370_createuicc_Rej)
  XSYMBOL(10, RETURN)
  *yP->Result = xSysD.NullPId;
  XRETURN;
  YPRD_END
}

namespace {
// The called party number international, E.164, with the given digits.
void yCalledNumber(yMsg *M, const char *Digits) {
  // Type and numbering plan are the same for both parties; just the digits differ, "L1" in the
  // SETUP and "L2" in the ADD PARTY, where L is the storage mark and the digit follows.
  M->ies.calledPartyNumberPresent = SDL_True;
  M->ies.calledPartyNumber.typeOfNumber = z_AppQ2931ss_0Z1_internationalnumber;
  M->ies.calledPartyNumber.numberingPlanIdentification = z_AppQ2931ss_101_isdnnumberingplane164;
  yAss_z_AppQ2931ss_11_partynumbercontents(
      &M->ies.calledPartyNumber.contents,
      ynumberdigitsMake_z_AppQ2931ss_11_partynumbercontents(const_cast<SDL_Charstring>(Digits)), 0);
  xAssigned("msg... := ", M, yMsgSort);
}
// Resets a message through a default value of its own, so that each procedure starts with no
// optional element left over from an earlier use.
void yDefault(yMsg *M) {
  yMsg D;
  std::memset(static_cast<void *>(&D), 0, sizeof D);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&D);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(M, D, 0);
  xAssigned("msg := ", M, yMsgSort);
}
// The value is 0 in both the SETUP and the ADD PARTY; the Present flag is what puts the element
// into the message.
void ySendingComplete(yMsg *M) {
  M->ies.broadbandSendingCompletePresent = SDL_True;
  M->ies.broadbandSendingComplete = 0;
  xAssigned("msg... := ", M, yMsgSort);
}
} // namespace

// createSetup: the SETUP of the first party, with new references.
static YPRD_FUNCTION(z_Q2931ssTypes_00371_createsetup) {
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_00371_createsetup)
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&yP->msg);
  // yDef gives the new frame's msg a defined value first, so that the assignment inside yDefault
  // has a proper target.
  XSYMBOL(1, TASK)
  yDefault(&yP->msg);
  XSYMBOL(2, CALL)
  XCALL(yCall_getNewCR(&yP->msg.callReference), -1, 2)
  xAssigned("msg... := ", &yP->msg, yMsgSort);
  // Set after the reset in symbol 1, which would otherwise wipe out the type.
  yP->msg.msgType = z_AppQ2931ss_0002_setupmsgid;
  xAssigned("msg... := ", &yP->msg, yMsgSort);
  XSYMBOL(3, CALL)
  yP->msg.ies.endpointReferencePresent = SDL_True;
  // The presence flag is set just above, outside the call, because getNewER fills in the reference
  // and knows nothing of the message around it.
  XCALL(yCall_getNewER(&yP->msg.ies.endpointReference), -1, 3)
  xAssigned("msg... := ", &yP->msg, yMsgSort);
  XSYMBOL(4, TASK)
  {
    auto &B = yP->msg.ies.broadbandBearerCapability;
    yP->msg.ies.broadbandBearerCapabilityPresent = SDL_True;
    B.bearerClass = z_AppQ2931ss_0D0_bcoba;
    B.trafficType = z_AppQ2931ss_0E1_constantbitrate;
    // Traffic type and timing requirements are optional within the element and have flags of their
    // own; the other fields set here have none.
    B.trafficTypePresent = SDL_True;
    B.timingRequirements = z_AppQ2931ss_0F0_notimingrequirements;
    B.timingRequirementsPresent = SDL_True;
    B.susceptibilityToClipping = z_AppQ2931ss_0G1_notsusceptibletoclipping;
    // Point to multipoint, so that ADD_PARTY2 can later bring a second party into the same call.
    B.userPlaneConnectionConfiguration = z_AppQ2931ss_0H1_pointtomultipoint;
  }
  xAssigned("msg... := ", &yP->msg, yMsgSort);
  XSYMBOL(5, TASK)
  {
    // Cells flow from the caller only: 200 forward and 0 backward, for both rates. The CLP0 rates
    // are optional and need their flags, even for the backward 0.
    auto &A = yP->msg.ies.aTMTrafficDescriptor;
    yP->msg.ies.aTMTrafficDescriptorPresent = SDL_True;
    A.fwdPeakCellRateCLP01 = 200;
    A.bwdPeakCellRateCLP01 = 0;
    A.fwdPeakCellRateCLP0 = 200;
    A.fwdPeakCellRateCLP0Present = SDL_True;
    A.bwdPeakCellRateCLP0 = 0;
    A.bwdPeakCellRateCLP0Present = SDL_True;
  }
  xAssigned("msg... := ", &yP->msg, yMsgSort);
  XSYMBOL(6, TASK)
  ySendingComplete(&yP->msg);
  XSYMBOL(7, TASK)
  yP->msg.ies.qualityOfServiceParameterPresent = SDL_True;
  yP->msg.ies.qualityOfServiceParameter = 0;
  xAssigned("msg... := ", &yP->msg, yMsgSort);
  XSYMBOL(8, TASK)
  yCalledNumber(&yP->msg, "L1");
  // Handed over as the last step, when the message is complete.
  XSYMBOL(9, RETURN)
  yAss_z_AppQ2931ss_1V_q2931ssmessage(yP->Result, yP->msg, 0);
  XRETURN;
  YPRD_END
}

// getNewCR and getNewER: the user access point's own counters.
static YPRD_FUNCTION(z_Q2931ssTypes_00372_getnewcr) {
  // The counter is raised before it is read, so consecutive calls give 1, 2, 3. It belongs to the
  // process, so a second SETUP gets a new reference even after the first call has ended.
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_00372_getnewcr)
  XSYMBOL(1, TASK)
  yU->outcrvalue = yU->outcrvalue + 1;
  xAssigned("outcrvalue := ", &yU->outcrvalue, &xSrtR_SDL_Integer);
  XSYMBOL(2, TASK)
  yP->cr.cRValue = yU->outcrvalue;
  xAssigned("cr... := ", &yP->cr, yCRSort);
  // Marks the reference as one given out by this side; references of incoming calls are taken over
  // whole from the indication.
  XSYMBOL(3, TASK)
  yP->cr.cRFlag = SDL_False;
  xAssigned("cr... := ", &yP->cr, yCRSort);
  XSYMBOL(4, RETURN)
  *yP->Result = yP->cr;
  XRETURN;
  YPRD_END
}

// One counter serves all calls: parties of different calls do not share a number, and after a
// SETUP with 1 an added party gets 2 and a further SETUP 3.
static YPRD_FUNCTION(z_Q2931ssTypes_00373_getnewer) {
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_00373_getnewer)
  XSYMBOL(1, TASK)
  yU->outervalue = yU->outervalue + 1;
  xAssigned("outervalue := ", &yU->outervalue, &xSrtR_SDL_Integer);
  XSYMBOL(2, TASK)
  yP->er.eRValue = yU->outervalue;
  xAssigned("er... := ", &yP->er, yERSort);
  XSYMBOL(3, TASK)
  yP->er.eRFlag = SDL_False;
  xAssigned("er... := ", &yP->er, yERSort);
  XSYMBOL(4, RETURN)
  *yP->Result = yP->er;
  XRETURN;
  YPRD_END
}

// createAddParty2: the ADD PARTY of the second party; it sets p2cr and
// p2er itself.
static YPRD_FUNCTION(z_Q2931ssTypes_00374_createaddparty2) {
  // Changes process variables besides its result: p2cr and p2er belong to the new party from
  // symbols 2 and 3 on, before the message is finished or sent.
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_00374_createaddparty2)
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&yP->msg);
  XSYMBOL(1, TASK)
  yDefault(&yP->msg);
  XSYMBOL(2, TASK)
  yU->p2cr = yP->cr;
  xAssigned("p2cr := ", &yU->p2cr, yCRSort);
  XSYMBOL(3, CALL)
  XCALL(yCall_getNewER(&yU->p2er), -1, 3)
  xAssigned("p2er := ", &yU->p2er, yERSort);
  // Both references are read back from the process variables, so message and variables cannot
  // differ.
  XSYMBOL(4, TASK)
  yP->msg.callReference = yU->p2cr;
  xAssigned("msg... := ", &yP->msg, yMsgSort);
  // The message type is the second statement of symbol 4, not a symbol of its own, so it is marked
  // by its index 1 within the symbol.
  XSTATEMENT_NEXT(4, 1)
  yP->msg.msgType = z_AppQ2931ss_000D_addpartymsgid;
  xAssigned("msg... := ", &yP->msg, yMsgSort);
  XSYMBOL(5, TASK)
  yP->msg.ies.endpointReferencePresent = SDL_True;
  yP->msg.ies.endpointReference = yU->p2er;
  xAssigned("msg... := ", &yP->msg, yMsgSort);
  // Bearer capability, traffic descriptor and quality of service are not repeated here: they were
  // given for the call in its SETUP.
  XSYMBOL(6, TASK)
  ySendingComplete(&yP->msg);
  XSYMBOL(7, TASK)
  yCalledNumber(&yP->msg, "L2");
  XSYMBOL(8, RETURN)
  yAss_z_AppQ2931ss_1V_q2931ssmessage(yP->Result, yP->msg, 0);
  XRETURN;
  YPRD_END
}

// createNotify: a NOTIFY of the given references, notification 09.
static YPRD_FUNCTION(z_Q2931ssTypes_00375_createnotify) {
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_00375_createnotify)
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&yP->msg);
  // Starts from the default message, so the NOTIFY holds just the two references, its type and the
  // indicator set below.
  XSYMBOL(1, TASK)
  yDefault(&yP->msg);
  XSYMBOL(2, TASK)
  yP->msg.callReference = yP->cr;
  xAssigned("msg... := ", &yP->msg, yMsgSort);
  XSTATEMENT_NEXT(2, 1)
  yP->msg.msgType = z_AppQ2931ss_000A_notifymsgid;
  xAssigned("msg... := ", &yP->msg, yMsgSort);
  XSYMBOL(3, TASK)
  yP->msg.ies.endpointReferencePresent = SDL_True;
  yP->msg.ies.endpointReference = yP->er;
  xAssigned("msg... := ", &yP->msg, yMsgSort);
  XSYMBOL(4, TASK)
  {
    // After the storage mark come eight binary digits: 00001001 is 8 + 1 = 9. The array is
    // writable because the conversion takes a Charstring, a pointer to non-const characters.
    static char Bits[] = "L00001001";
    yP->msg.ies.notificationIndicatorPresent = SDL_True;
    xAss_SDL_Bit_String(&yP->msg.ies.notificationIndicator, xBitStr_SDL_Octet_String(Bits), 0);
  }
  xAssigned("msg... := ", &yP->msg, yMsgSort);
  XSYMBOL(5, RETURN)
  yAss_z_AppQ2931ss_1V_q2931ssmessage(yP->Result, yP->msg, 0);
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// Descriptors.

#define yUAPT yPrsR_z_Q2931ssTypes_0037_userap_pt
// Ties each name to its owner, frame type and body. Only createUICC lists a state, since it alone
// waits for a signal; the others run through to their return.
YPROCEDURE_STATES(z_Q2931ssTypes_00370_createuicc, "createUICC", yUAPT,
                  yVDef_z_Q2931ssTypes_00370_createuicc, z_Q2931ssTypes_00370_createuicc,
                  YSTATES(yStaR_z_Q2931ssTypes_00370_createuicc_AwaitICCCnf), {})
YPROCEDURE(z_Q2931ssTypes_00371_createsetup, "createSetup", yUAPT,
           yVDef_z_Q2931ssTypes_00371_createsetup, z_Q2931ssTypes_00371_createsetup, {})
YPROCEDURE(z_Q2931ssTypes_00372_getnewcr, "getNewCR", yUAPT, yVDef_z_Q2931ssTypes_00372_getnewcr,
           z_Q2931ssTypes_00372_getnewcr, {})
YPROCEDURE(z_Q2931ssTypes_00373_getnewer, "getNewER", yUAPT, yVDef_z_Q2931ssTypes_00373_getnewer,
           z_Q2931ssTypes_00373_getnewer, {})
YPROCEDURE(z_Q2931ssTypes_00374_createaddparty2, "createAddParty2", yUAPT,
           yVDef_z_Q2931ssTypes_00374_createaddparty2, z_Q2931ssTypes_00374_createaddparty2, {})
YPROCEDURE(z_Q2931ssTypes_00375_createnotify, "createNotify", yUAPT,
           yVDef_z_Q2931ssTypes_00375_createnotify, z_Q2931ssTypes_00375_createnotify, {})

namespace {
// Name is what the kernel shows and Field where the value lies; the sort given must be that of the
// field, for the value is read through it.
#define yVAR_(Name, Field, Sort)                                                                   \
  YVARIABLE(yPrsR_z_Q2931ssTypes_0037_userap_pt, Name, yVDef_z_Q2931ssTypes_0037_userap_pt, Field, \
            Sort)
// The variables that the kernel can show by name. command and linkState, which DISPLAY uses
// between its steps, are not among them.
std::array yVars_UserAP = {
    yVAR_("coord", coord, xSrtR_SDL_PId),
    yVAR_("uicc", uicc, xSrtR_SDL_PId),
    yVAR_("p1cr", p1cr, ySrtR_z_AppQ2931ss_01_callreference),
    yVAR_("p2cr", p2cr, ySrtR_z_AppQ2931ss_01_callreference),
    yVAR_("p1er", p1er, ySrtR_z_AppQ2931ss_1F_endpointreference),
    yVAR_("p2er", p2er, ySrtR_z_AppQ2931ss_1F_endpointreference),
    yVAR_("outcrvalue", outcrvalue, xSrtR_SDL_Integer),
    yVAR_("outervalue", outervalue, xSrtR_SDL_Integer),
    yVAR_("AwaitAlertingAndSendAP2", AwaitAlertingAndSendAP2, xSrtR_SDL_Boolean),
    yVAR_("msg", msg, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
    yVAR_("defmsg", defmsg, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
    yVAR_("lastsetup", lastsetup, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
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
    yVAR_("str", str, xSrtR_SDL_Charstring)};
#undef yVAR_

#define yPAR(Prd, Name, Frame, Field, Sort) YPARAMETER(yPrdR_##Prd, Name, Frame, Field, Sort)
// The name must stay exactly this: yKindRank recognises the result by it and places it behind the
// ordinary parameters.
#define yRES(Prd, Frame, Sort) YINOUT(yPrdR_##Prd, "ProcedureResult!", Frame, Result, Sort)
#define yLOCAL(Prd, Name, Frame, Field, Sort) YVARIABLE(yPrdR_##Prd, Name, Frame, Field, Sort)
using yICC = yVDef_z_Q2931ssTypes_00370_createuicc;
using ySetup = yVDef_z_Q2931ssTypes_00371_createsetup;
using yNewCR = yVDef_z_Q2931ssTypes_00372_getnewcr;
using yNewER = yVDef_z_Q2931ssTypes_00373_getnewer;
using yAP2 = yVDef_z_Q2931ssTypes_00374_createaddparty2;
using yNotify = yVDef_z_Q2931ssTypes_00375_createnotify;
std::array yF_createUICC = {
    yPAR(z_Q2931ssTypes_00370_createuicc, "cr", yICC, cr, ySrtR_z_AppQ2931ss_01_callreference),
    yPAR(z_Q2931ssTypes_00370_createuicc, "trunk", yICC, trunk, ySrtR_z_AdmQ2931ss_3_trunknumber),
    yRES(z_Q2931ssTypes_00370_createuicc, yICC, xSrtR_SDL_PId)};
// Apart from the parameters, because the procedure's state goes between the two in the node list.
std::array yV_createUICC = {
    yLOCAL(z_Q2931ssTypes_00370_createuicc, "pid", yICC, pid, xSrtR_SDL_PId)};
// With no state to put between them, result and locals share one array here and for the procedures
// that follow.
std::array yF_createSetup = {
    yRES(z_Q2931ssTypes_00371_createsetup, ySetup, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
    yLOCAL(z_Q2931ssTypes_00371_createsetup, "msg", ySetup, msg,
           ySrtR_z_AppQ2931ss_1V_q2931ssmessage)};
std::array yF_getNewCR = {
    yRES(z_Q2931ssTypes_00372_getnewcr, yNewCR, ySrtR_z_AppQ2931ss_01_callreference),
    yLOCAL(z_Q2931ssTypes_00372_getnewcr, "cr", yNewCR, cr, ySrtR_z_AppQ2931ss_01_callreference)};
std::array yF_getNewER = {
    yRES(z_Q2931ssTypes_00373_getnewer, yNewER, ySrtR_z_AppQ2931ss_1F_endpointreference),
    yLOCAL(z_Q2931ssTypes_00373_getnewer, "er", yNewER, er,
           ySrtR_z_AppQ2931ss_1F_endpointreference)};
std::array yF_createAddParty2 = {
    yPAR(z_Q2931ssTypes_00374_createaddparty2, "cr", yAP2, cr, ySrtR_z_AppQ2931ss_01_callreference),
    yRES(z_Q2931ssTypes_00374_createaddparty2, yAP2, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
    yLOCAL(z_Q2931ssTypes_00374_createaddparty2, "msg", yAP2, msg,
           ySrtR_z_AppQ2931ss_1V_q2931ssmessage)};
std::array yF_createNotify = {
    yPAR(z_Q2931ssTypes_00375_createnotify, "cr", yNotify, cr, ySrtR_z_AppQ2931ss_01_callreference),
    yPAR(z_Q2931ssTypes_00375_createnotify, "er", yNotify, er,
         ySrtR_z_AppQ2931ss_1F_endpointreference),
    yRES(z_Q2931ssTypes_00375_createnotify, yNotify, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
    yLOCAL(z_Q2931ssTypes_00375_createnotify, "msg", yNotify, msg,
           ySrtR_z_AppQ2931ss_1V_q2931ssmessage)};

// Stores the addresses of the array's elements, so A must live as long as the list; the arrays
// passed here are all static.
template <size_t N>
void yAdd(std::vector<xIdNode> &L, std::array<xVarIdStruct, N> &A) {
  for (xVarIdStruct &V : A) L.push_back(&V.Id);
}
// Lists each owner before what belongs to it. The start-up signal must come directly behind the
// process type, because the initialiser recognises the pair by their being neighbours; within one
// kind, the order given here is the order of insertion.
std::vector<xIdNode> yUserAPNodes() {
  std::vector<xIdNode> L = {&yPrsR_z_Q2931ssTypes_0037_userap_pt.Id,
                            &ySigR_z_Q2931ssTypes_0037_userap_pt.Id,
                            &yPrdR_z_Q2931ssTypes_00370_createuicc.Id};
  yAdd(L, yF_createUICC);
  L.push_back(&yStaR_z_Q2931ssTypes_00370_createuicc_AwaitICCCnf.Id);
  yAdd(L, yV_createUICC);
  L.push_back(&yPrdR_z_Q2931ssTypes_00371_createsetup.Id);
  yAdd(L, yF_createSetup);
  L.push_back(&yPrdR_z_Q2931ssTypes_00372_getnewcr.Id);
  yAdd(L, yF_getNewCR);
  L.push_back(&yPrdR_z_Q2931ssTypes_00373_getnewer.Id);
  yAdd(L, yF_getNewER);
  L.push_back(&yPrdR_z_Q2931ssTypes_00374_createaddparty2.Id);
  yAdd(L, yF_createAddParty2);
  L.push_back(&yPrdR_z_Q2931ssTypes_00375_createnotify.Id);
  yAdd(L, yF_createNotify);
  // The state of the process comes after the procedures and before the variables, the same order
  // in which yKindRank ranks them.
  L.push_back(&yStaR_z_Q2931ssTypes_0037_userap_pt_Idle.Id);
  yAdd(L, yVars_UserAP);
  return L;
}
// Built during static initialisation, after the arrays above that it points into; objects of one
// source file are initialised from top to bottom.
const std::vector<xIdNode> yNodes_UserAP = yUserAPNodes();
} // namespace

// Refers to the vector's storage, so it must stand below the vector, and the vector must not
// change afterwards; const ensures that.
const xNodeList yTree_z_Q2931ssTypes_0037_userap_pt = {yNodes_UserAP.data(), yNodes_UserAP.size()};
