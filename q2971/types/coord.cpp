// Process type Coord_PT: its descriptors, the state table, and the body
// with the link transitions, the requests of the call controls to the
// user side and the management of the trunk's processes; and the sort
// CRToPId of its dispatch table. Its procedures: coordprocs.cpp.
//
// Symbols: 0 the start, 1 to 51 the input symbols (one per transition,
// numbered as the transitions), 52 to 240 the procedure calls in the order
// of the calls, 241 to 533 the other symbols; both ranges follow the
// transitions in their order and each transition along its flow.
//
//   start: the variables' initial values; nextstate Idle (241)
//   1 Idle, init_trunk_rsp: partner := SENDER (242); dispatchDict(0) :=
//     null (243); output init_trunk_cnf (244); nextstate Established (245)
//   2 Established, AAL_RELEASE_IND: call sendAALReleaseInd (52); output
//     AAL_ESTABLISH_REQ (246); nextstate AwaitEstablish (247)
//   3 Established, AAL_ESTABLISH_IND: call sendAALEstablishInd (53);
//     nextstate - (248)
//   4 AwaitEstablish, AAL_ESTABLISHreq: T309 active (249)? false: set T309
//     (250); nextstate - (251)
//   5 AwaitEstablish, AAL_ESTABLISH_CNF: reset T309 (252); call
//     sendAALEstablishCnf (54); nextstate Established (253)
//   6 AwaitEstablish, AAL_RELEASE_IND or T309: call sendAALEstablishError
//     (55); nextstate Unconnected (254)
//   7 Unconnected, AAL_ESTABLISH_IND: nextstate Established (255)
//   the requests (10, 11, 13, 16, 17, 21 to 23, 25, 28, 29, 32, 33, 36, 37,
//     39, 42, 43), Established: output the message to UNI; nextstate -
//   the messages from the user side (8, 9, 12, 14, 15, 18 to 20, 24, 26,
//     27, 30, 31, 34, 35, 38, 40, 41, 44), Established: the message into
//     its variable; before each check the converter to GENmsg (a call of
//     its own), then the check (a call) and the decision on its answer:
//     n_4_3 and n_5_6 (Ignore: stay), n_5_6_3_2_e (StatusAndIgnore: STATUS
//     from outgen, stay; not for STATUS, RESTART, RESTART ACKNOWLEDGE);
//     PId := dispatchDict(call reference); the final check with PId; OK:
//     the indication to PId; ClearCall: RELEASE COMPLETE from outgen;
//     stay. An answer a decision does not list is the kernel's decision
//     error. Where paths end alike they share their symbols: the drops of
//     a call message end in the nextstate behind its indication, the two
//     STATUS answers of STATUS ENQUIRY are one, and so are the two
//     deliveries of STATUS; ADD PARTY traces its message in a task of its
//     own, and RESTART ACKNOWLEDGE ends each drop in a nextstate of its own.
//     SETUP checks n_5_6_3_2_d and n_5_6_3_2_c and calls createOCC; STATUS
//     with the global call reference goes to a restart process (created by
//     createRestart(false) when there is none); RESTART and RESTART
//     ACKNOWLEDGE are checked by n_5_6_3_2_h and go to restartInPId and
//     restartOutPId.
//   45 *, create_icc_req(cr): create IncomingCallControl(SENDER, rptype,
//     trunknr) (502); dispatchDict(cr) := OFFSPRING (503); cr > maxcr
//     (504)? true: maxcr := cr (505); output create_icc_cnf(OFFSPRING)
//     (506); nextstate - (507). Taken in every state, so that the access
//     point, which waits for the answer and saves everything else, is
//     never left waiting on a trunk whose link is down; a call control
//     created then loses its requests as every request outside
//     Established is lost.
//   46 *, delete_occ_req(cr): output it to partner (508); dispatchDict(cr)
//     := null (509); nextstate - (510)
//   47 *, delete_icc_req(cr, atrunk): the same (511 to 513)
//   48 *, delete_restart_req: SENDER = restartInPId (514)? true:
//     restartInPId := null (515); false: restartOutPId := null (516);
//     nextstate - (517)
//   49 *, create_restart_req: PId := createRestart(true) (239, 518); output
//     create_restart_cnf(PId) to SENDER (519); nextstate - (520)
//   50 *, party_understands_no_ptmp: call SwitchRPTypeNoPTMP(rptype) (240);
//     output trunk_understands_no_ptmp(trunknr) to partner (521);
//     nextstate - (522)
//   51 *, reset_calls: restartInPId null (523)? false: output reset_calls to
//     it (524); the same for restartOutPId (525, 526); index := 0 (527);
//     index <= maxcr (528)? true: dispatchDict(index) null (529)? false:
//     output reset_calls to it (530), dispatchDict(index) := null (531);
//     index := the next call reference with an entry (532), back to the
//     test, which is false when there is none; false: nextstate - (533)
#include "q2971/types/coord.h"

#include <array>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "q2971/types/converterframes.h"
#include "q2971/types/coordprocs.h"

// Runs the coordination of one trunk: the state table turns a signal and a state into a transition
// number, and the body carries out that transition. A message from the user side is copied into a
// variable, converted to a GENmsg, put through a chain of checks and sent to the process that
// dispatchDict holds for its call reference. A request from inside goes straight out to UNI.
// Incoming call controls enter dispatchDict when created, entries go by delete requests or a
// reset, and maxcr bounds the walk over them. Idle has no transition for call messages, so
// init_trunk_rsp has to come first.
#define yNET yBloR_z_Q2971Types_0002_q2971net_bt
#define yCOORD yPrsR_z_Q2971Types_00022C_coord_pt

// ---------------------------------------------------------------------------
// The dispatch table's sort, local to Coord_PT.

#define YPACKAGE yCOORD
// The table is sparse: it stores entries by call reference plus one others value, in the field
// Data, that every reference without an entry reads as. The start makes it with a null others
// value, so an unknown call reference yields the null PId and not an error.
YGARRAY(z_Q2971Types_00022C17_crtopid, "CRToPId", ySrtR_z_Q2971Interface_4L_cr_ie, xSrtR_SDL_PId)
YGARRAY_FUNCS(z_Q2971Types_00022C17_crtopid, z_Q2971Interface_4L_cr_ie, SDL_PId)
#undef YPACKAGE

YSIGNAL(z_Q2971Types_00022C_t309, xTimerEC, "T309", yCOORD, xTimerRecord<>)
YSTARTUP(z_Q2971Types_00022C_coord_pt, "-", yNET, yCoordStartUp)

// ---------------------------------------------------------------------------
// The state table.

namespace {
// Short local names for the generated state constants, used where the body names a state outright.
// Transitions that stay where they are use VarP->State instead, which matters for 45 to 51 because
// those run in every state.
enum : int32_t {
  yIdle = z_Q2971Types_00022C_coord_pt_Idle,
  yEstablished = z_Q2971Types_00022C_coord_pt_Established,
  yAwaitEstablish = z_Q2971Types_00022C_coord_pt_AwaitEstablish,
  yUnconnected = z_Q2971Types_00022C_coord_pt_Unconnected
};
} // namespace

// The order of the names fixes the order of the numbers in each row of the table below. A row {0,
// 2, 6, 0} therefore means no transition in Idle, transition 2 in Established, 6 in AwaitEstablish
// and none in Unconnected. Reordering the states here without reordering the rows would run wrong
// transitions.
YSTATE_COLUMNS(z_Q2971Types_00022C_coord_pt, Idle, Established, AwaitEstablish, Unconnected)
namespace {
// The two prefixes tell apart the signals of the types package and those of the interface package,
// so a row has to use the macro of the package that declares its signal.
#define yT(Sig) &ySigR_z_Q2971Types_##Sig
#define yI(Sig) &ySigR_z_Q2971Interface_##Sig
// A user-side message has a number in the second column, Established, and 0 elsewhere. The comma
// is part of the macro, which is why the rows below follow each other without one.
#define yMESSAGE(Sig, T) {yI(Sig), {0, T, 0, 0}},
// The same row shape for requests from inside. For example, yREQUEST(000200_setupreq, 10) gives
// the signal's address with {0, 10, 0, 0}, so a SETUPreq that arrives while the link is down
// starts no transition.
#define yREQUEST(Sig, T) {yT(Sig), {0, T, 0, 0}},
// clang-format off
constexpr yStateRow_z_Q2971Types_00022C_coord_pt yStateTable[] = {
  //                                              Idle  Established  AwaitEstablish  Unconnected
  {yI(2R_init_trunk_rsp),                        { 1,    0,           0,              0}},
  {yI(15_aal_release_ind),                       { 0,    2,           6,              0}},
  {yI(12_aal_establish_ind),                     { 0,    3,           0,              7}},
  {yT(000211_aal_establishreq),                  { 0,    0,           4,              0}},
  {yI(14_aal_establish_cnf),                     { 0,    0,           5,              0}},
  {yT(00022C_t309),                              { 0,    0,           6,              0}},
  // The messages from the user side and the requests of the call controls:
  // a transition in Established only.
  yMESSAGE(16_setup, 8)
  yMESSAGE(1I_add_party, 9)
  yMESSAGE(17_call_proceeding, 12)
  yMESSAGE(18_alerting, 14)
  yMESSAGE(1L_party_alerting, 15)
  yMESSAGE(19_connec, 18)
  yMESSAGE(1A_connect_acknowledge, 19)
  yMESSAGE(1K_add_party_acknowledge, 20)
  yMESSAGE(1J_add_party_reject, 24)
  yMESSAGE(1B_release, 26)
  yMESSAGE(1M_drop_party, 27)
  yMESSAGE(1C_release_complete, 30)
  yMESSAGE(1N_drop_party_acknowledge, 31)
  yMESSAGE(1E_status, 34)
  yMESSAGE(1D_status_enquiry, 35)
  yMESSAGE(1O_notify, 38)
  yMESSAGE(1F_restart, 40)
  yMESSAGE(1G_restart_acknowledge, 41)
  yMESSAGE(1H_unknown, 44)
  yREQUEST(000200_setupreq,                            10)
  yREQUEST(00020R_add_partyreq,                        11)
  yREQUEST(000202_call_proceedingreq,                  13)
  yREQUEST(000204_alertingreq,                         16)
  yREQUEST(00020Q_party_alertingreq,                   17)
  yREQUEST(000206_connectreq,                          21)
  yREQUEST(000208_connect_acknowledgereq,              22)
  yREQUEST(00020T_add_party_acknowledgereq,            23)
  yREQUEST(00020V_add_party_rejectreq,                 25)
  yREQUEST(00020A_releasereq,                          28)
  yREQUEST(00020X_drop_partyreq,                       29)
  yREQUEST(00020C_release_completereq,                 32)
  yREQUEST(00020Z_drop_party_acknowledgereq,           33)
  yREQUEST(00020E_statusreq,                           36)
  yREQUEST(00020G_status_enquiryreq,                   37)
  yREQUEST(00020M_notifyreq,                           39)
  yREQUEST(00020I_restartreq,                          42)
  yREQUEST(00020K_restart_acknowledgereq,              43)
  {yI(2Z_create_icc_req),                        {45,   45,          45,             45}},
  {yI(32_delete_occ_req),                        {46,   46,          46,             46}},
  {yI(31_delete_icc_req),                        {47,   47,          47,             47}},
  {yI(34_delete_restart_req),                    {48,   48,          48,             48}},
  {yI(33_create_restart_req),                    {49,   49,          49,             49}},
  {yT(000216_party_understands_no_ptmp),         {50,   50,          50,             50}},
  {yI(2U_reset_calls),                           {51,   51,          51,             51}},
};
// clang-format on
#undef yMESSAGE
#undef yREQUEST
#undef yT
#undef yI
} // namespace
// All four states draw on the one table, each by its own column, so a new signal needs one row and
// no change here.
YSTATE(z_Q2971Types_00022C_coord_pt, Idle, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022C_coord_pt, Established, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022C_coord_pt, AwaitEstablish, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022C_coord_pt, Unconnected, xInputsFrom<yStateTable>)
YSTATE_ASTERISK(z_Q2971Types_00022C_coord_pt)

// ---------------------------------------------------------------------------
// The descriptor, formal parameters and variables.

YPROCESS(z_Q2971Types_00022C_coord_pt, "Coord_PT", yNET, yCoord, yPAD_z_Q2971Types_00022C_coord_pt,
         YSTATES(yStaR_z_Q2971Types_00022C_coord_pt_Idle,
                 yStaR_z_Q2971Types_00022C_coord_pt_Established,
                 yStaR_z_Q2971Types_00022C_coord_pt_AwaitEstablish,
                 yStaR_z_Q2971Types_00022C_coord_pt_Unconnected),
         {.IsType = true})

namespace {
// Shorthand for variables whose sort belongs to the interface package and whose SDL name equals
// the C++ field name. Variables with a sort of the process itself or a predefined sort such as PId
// are written out in full.
#define yVAR(Name, Sort) YVARIABLE(yCOORD, #Name, yCoord, Name, ySrtR_z_Q2971Interface_##Sort)
// Describes the SDL variables to the kernel. A formal parameter also names the field of the
// start-up signal that it is filled from, so the Param numbers have to match yCoordStartUp. Helper
// fields such as yGen, yRes, yStatus, yRelc, yWalkEnded and yZeroNull are left out, as they are no
// variables of the SDL process. The tail list at the end of the file takes the address of every
// element, so the array has to keep its place.
std::array yVars_Coord = {
    YFORMAL(yCOORD, "UNI", yCoord, UNI, xSrtR_SDL_PId, yCoordStartUp, Param1),
    YFORMAL(yCOORD, "trunknr", yCoord, trunknr, ySrtR_z_Q2971Interface_4I_trunknumber,
            yCoordStartUp, Param2),
    YFORMAL(yCOORD, "rptype", yCoord, rptype, ySrtR_z_Q2971Interface_4K_referencepointtype,
            yCoordStartUp, Param3),
    YVARIABLE(yCOORD, "dispatchDict", yCoord, dispatchDict, ySrtR_z_Q2971Types_00022C17_crtopid),
    YVARIABLE(yCOORD, "partner", yCoord, partner, xSrtR_SDL_PId),
    yVAR(maxcr, 4L_cr_ie),
    YVARIABLE(yCOORD, "restartInPId", yCoord, restartInPId, xSrtR_SDL_PId),
    YVARIABLE(yCOORD, "restartOutPId", yCoord, restartOutPId, xSrtR_SDL_PId),
    yVAR(setupvar, 3T_setupmsg),
    yVAR(procvar, 3V_call_proceedingmsg),
    yVAR(alertvar, 3W_alertingmsg),
    yVAR(relvar, 3P_releasemsg),
    yVAR(relcvar, 3Q_release_completemsg),
    yVAR(convar, 3Y_connectmsg),
    yVAR(conackvar, 3O_connect_acknowledgemsg),
    yVAR(addvar, 41_add_partymsg),
    yVAR(dropvar, 45_drop_partymsg),
    yVAR(palertvar, 42_party_alertingmsg),
    yVAR(addackvar, 43_add_party_acknowledgemsg),
    yVAR(addrejvar, 44_add_party_rejectmsg),
    yVAR(dropackvar, 46_drop_party_acknowledgemsg),
    yVAR(statusvar, 3U_statusmsg),
    yVAR(statusenqvar, 3X_status_enquirymsg),
    yVAR(restvar, 3Z_restartmsg),
    yVAR(restackvar, 40_restart_acknowledgemsg),
    yVAR(unknownvar, 3R_unknownmsg),
    yVAR(notfvar, 3S_notifymsg),
    yVAR(outgen, 3N_genmsg),
    yVAR(cr, 4L_cr_ie),
    YVARIABLE(yCOORD, "PId", yCoord, PId, xSrtR_SDL_PId),
    yVAR(index, 4L_cr_ie),
    yVAR(atrunk, 4I_trunknumber)};
#undef yVAR

// Every traced assignment needs the sort of its value to print it; these two are named once
// because several helpers share them.
xSortIdNode const yCRSort = &ySrtR_z_Q2971Interface_4L_cr_ie;
xSortIdNode const yPIdSort = &xSrtR_SDL_PId;

// ---------------------------------------------------------------------------
// Outputs and traced assignments.

void ySignal(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To) {
  // Sends a signal without parameters. The sender is set to this process, which matters to
  // receivers that answer or compare by SENDER, as this process does itself in transitions 1, 45,
  // 48 and 49.
  xOutput(xGetSignalOf<xSignalRecord<>>(&Sig, To, VarP->Self));
}
// Message Sig to UNI with the record Msg.
template <class Msg>
void yToUser(xPrsNode VarP, xSignalIdStruct &Sig, const Msg &M) {
  // The receiver is the formal parameter UNI, fixed at the start of the process, so callers cannot
  // misdirect a message to the user side. The record type is derived from Msg, and Sig has to be a
  // signal with exactly that parameter; the compiler does not check the pair.
  auto *S = xGetSignalOf<xSignalRecord<Msg>>(&Sig, xVarsOf<yCoord>(VarP)->UNI, VarP->Self);
  S->Param1 = M;
  xOutput(S);
}
// Var := the message of the signal being consumed, traced with the sort
// of the signal's parameter.
template <class Msg>
void yTakeMessage(xPrsNode VarP, Msg *Var, const char *Text) {
  *Var = xSignalParams<xSignalRecord<Msg>>(VarP)->Param1;
  // The sort for the trace is found through the signal being consumed: the first node below its
  // identifier is its first parameter. This lets one helper serve both directions, as setupvar is
  // filled from SETUP in transition 8 and from SETUPreq in transition 10. It needs a signal whose
  // first parameter is the message.
  xAssigned(Text, Var, xDesc<xVarIdStruct>(VarP->Signal->NameNode->Id.First)->TypeNode);
}
using yCheck = z_Q2971Interface_4J_checkresulttype;
// The answers that the decisions in this process list. A check that can answer something else
// needs its constant here and a branch for it, or the answer ends in the decision error.
constexpr yCheck yOK = z_Q2971Interface_4J0_ok, yIgnore = z_Q2971Interface_4J1_ignore,
                 yStatusAndIgnore = z_Q2971Interface_4J2_statusandignore,
                 yClearCall = z_Q2971Interface_4J4_clearcall;
// The decision on a check's answer: true when the decision lists it;
// another answer is the kernel's decision error, which leaves the
// coordination in the decision error state.
bool yChecked(yCheck Answer, std::initializer_list<yCheck> Listed) {
  // The answer is traced before it is looked up, so the trace shows it even when it is not listed.
  // Example: with {yOK, yIgnore} the answer yIgnore returns true, while yClearCall runs through
  // the loop without a match and returns false.
  xDecisionOf(Answer, &ySrtR_z_Q2971Interface_4J_checkresulttype);
  for (yCheck L : Listed)
    if (L == Answer) return true;
  // After this call the transition must not go on: every caller jumps to yl_suspend on false, so
  // no output or nextstate of the transition follows.
  xDecisionError(Answer, &ySrtR_z_Q2971Interface_4J_checkresulttype);
  return false;
}
// PId := dispatchDict(Cr), traced.
void yLookUp(yCoord *V, z_Q2971Interface_4L_cr_ie Cr);
// The indication Sig(M) to To.
template <class Msg>
void yIndication(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To, const Msg &M) {
  // Unlike yToUser the receiver is given, mostly the PId just looked up. The message is copied
  // into the signal, so the process variable can be overwritten by the next message while this
  // signal still waits in the receiver's queue.
  auto *S = xGetSignalOf<xSignalRecord<Msg>>(&Sig, To, VarP->Self);
  S->Param1 = M;
  xOutput(S);
}
// These two wrappers tie the C++ type to its sort, so a PId cannot be traced as a call reference
// or the other way round. They trace only; the caller has already stored the value.
void yAssignedPId(const char *Text, SDL_PId *P) { xAssigned(Text, P, yPIdSort); }
void yAssignedCR(const char *Text, z_Q2971Interface_4L_cr_ie *C) { xAssigned(Text, C, yCRSort); }
// Set and reset have to name the same timer, so both fetch their record here. T309 carries no
// parameters, hence there is a single one for each coordination.
xTimerRecord<> *yT309(xPrsNode VarP) {
  return xTimerOf<xTimerRecord<>>(VarP, ySigR_z_Q2971Types_00022C_t309);
}
xPrdNode ySwitchRPType(yCoord *V) {
  auto *F = xGetPrdOf<yVDef_z_Q2971Types_001_switchrptypenoptmp>(
      &yPrdR_z_Q2971Types_001_switchrptypenoptmp);
  // The procedure gets the address of rptype, not a copy, so it works on the variable of the
  // coordination itself. Call controls created later by transition 45 receive whatever value it
  // holds then; those already running got theirs at their creation.
  F->rptype = &V->rptype;
  return &F->Head;
}
// delete_icc_req(cr, trunk) or delete_occ_req(cr) to the access point.
void yDeleteToPartner(xPrsNode VarP, yCoord *V, bool Incoming) {
  // Reads cr and atrunk from the process variables, so the caller has to store the signal's
  // parameters there first. The outgoing form has no trunk parameter and leaves atrunk untouched.
  if (Incoming) {
    auto *S = xGetSignalOf<yPDef_z_Q2971Interface_31_delete_icc_req>(
        &ySigR_z_Q2971Interface_31_delete_icc_req, V->partner, VarP->Self);
    S->Param1 = V->cr;
    S->Param2 = V->atrunk;
    xOutput(S);
    return;
  }
  // For an outgoing call the call reference alone goes to partner.
  auto *S = xGetSignalOf<yPDef_z_Q2971Interface_32_delete_occ_req>(
      &ySigR_z_Q2971Interface_32_delete_occ_req, V->partner, VarP->Self);
  S->Param1 = V->cr;
  xOutput(S);
}
} // namespace

// Turns the kernel's SDL_Boolean into a C++ bool, so that it can be negated and combined in
// conditions. It stands outside the unnamed namespace, as do the dispatch helpers below, and so
// can be used beyond this file.
bool xIsNull(const SDL_PId &P) { return xEq_SDL_PId_NULL(&P) != SDL_False; }

// Reading does not create an entry, in contrast to the write through the address in xSetDispatch.
// A test for an existing call is therefore xIsNull(xDispatchOf(...)) and leaves the table as it
// was.
SDL_PId xDispatchOf(const yCoord *V, z_Q2971Interface_4L_cr_ie Cr) {
  return yExtr_z_Q2971Types_00022C17_crtopid(V->dispatchDict, Cr);
}
// Steps from entry to entry instead of counting, so a walk costs as much as there are live calls,
// not as much as the highest call reference. With entries 3 and 900 it goes from 3 directly to
// 900.
bool xNextDispatch(const yCoord *V, z_Q2971Interface_4L_cr_ie Cr, z_Q2971Interface_4L_cr_ie *Next) {
  // maxcr is the upper limit of the search. The flag says that the others value is not null, in
  // which case references without an entry of their own also stand for a process and cannot be
  // passed over.
  return yNextEntry(&ySrtR_z_Q2971Types_00022C17_crtopid, V->dispatchDict, Cr, V->maxcr,
                    !xIsNull(V->dispatchDict.Data), Next);
}
namespace {
// PId is a working variable: each transition that reads it sets it first, so a value left by a
// dropped message does no harm. It becomes null here when the call reference has no entry and the
// others value is null; the check that follows has to deal with that.
void yLookUp(yCoord *V, z_Q2971Interface_4L_cr_ie Cr) {
  V->PId = xDispatchOf(V, Cr);
  xAssigned("PId := ", &V->PId, yPIdSort);
}
} // namespace
void xSetDispatch(yCoord *V, z_Q2971Interface_4L_cr_ie Cr, const SDL_PId &Pid) {
  *yAddr_z_Q2971Types_00022C17_crtopid(&V->dispatchDict, Cr) = Pid;
  // An ended call's entry (set to null, the others value) goes, and with it
  // every entry that holds the others value, as the assignment of the table
  // to itself lets them go, so that the table holds the live calls only and
  // does not grow with every call the trunk has carried. The coordination
  // sets no entry to null but this one and entry 0 (the link's set-up
  // does); so while the others value is null and no Assign-Value of the
  // monitor (which may set any entry, or the others value) has come since
  // the table was last pruned whole, these are the entries that go, each
  // found by its index: a constant time per call, also while the reset
  // walks the table. Otherwise the whole table is pruned.
  if (Cr == 0) {
    // Entry 0 is not pruned at once; the flag only notes that it now holds null and is due to go.
    // Example: transition 1 sets entry 0 to null and the flag to true, and the end of call 5 then
    // drops entries 5 and 0 together. Any process stored at 0 clears the flag, so that a live
    // entry is not dropped.
    V->yZeroNull = xIsNull(Pid);
  } else if (xIsNull(Pid)) {
    // Two cases rule out the quick way: the monitor has assigned something since the last full
    // prune, so unknown entries may hold the others value; or the others value is not null, so the
    // entry just set to null differs from it and must stay to hide it.
    if (V->yAssignSerial != xSysD.AssignSerial || !xIsNull(V->dispatchDict.Data)) {
      // The assignment has the table as both source and target and is made for its side effect of
      // pruning. Afterwards the serial is taken over, so the next ended call can use the quick way
      // again, and no entry 0 is left waiting.
      yAss_z_Q2971Types_00022C17_crtopid(&V->dispatchDict, V->dispatchDict, 0);
      V->yAssignSerial = xSysD.AssignSerial;
      V->yZeroNull = false;
    } else {
      // The quick way removes the one entry by its index. A reference that is dropped still reads
      // as null afterwards, since it falls back to the others value.
      xGArrayDropOthers(&ySrtR_z_Q2971Types_00022C17_crtopid, &V->dispatchDict, &Cr);
      // The entry 0 left behind by an earlier null is removed here once; clearing the flag keeps
      // later calls from searching for it again.
      if (V->yZeroNull) {
        const z_Q2971Interface_4L_cr_ie Zero = 0;
        xGArrayDropOthers(&ySrtR_z_Q2971Types_00022C17_crtopid, &V->dispatchDict, &Zero);
        V->yZeroNull = false;
      }
    }
  }
  // The trace comes after the pruning, so it shows the table as later reads find it.
  xAssigned("dispatchDict := ", &V->dispatchDict, &ySrtR_z_Q2971Types_00022C17_crtopid);
}

// ---------------------------------------------------------------------------
// The body.

#define yV yVarP
// The body is one function that is entered anew for each signal and continued after a procedure
// call, so nothing may be kept in C++ locals across an XCALL. Results of calls go to fields of
// yCoord, whose addresses remain valid while the called procedure runs. The last number of each
// XCALL equals the number of its symbol, and both have to be changed together.
YPAD_FUNCTION(yPAD_z_Q2971Types_00022C_coord_pt) {
  YPAD_BEGIN(yCoord)
  yAss_z_Q2971Types_00022C17_crtopid(&yV->dispatchDict,
                                     yMake_z_Q2971Types_00022C17_crtopid(xSysD.NullPId), 0);
  // A null restartInPId or restartOutPId means that no restart process of that kind is registered;
  // transitions 34, 40 and 51 test for it. partner stays null until transition 1 records the
  // access point.
  yV->partner = yV->restartInPId = yV->restartOutPId = yV->PId = xSysD.NullPId;
  // maxcr is the highest call reference entered so far. After this start the body only raises it,
  // even when that call ends, so it is an upper bound and not the highest live call.
  yV->maxcr = yV->cr = yV->index = 0;
  yV->yZeroNull = false;
  // Taking the current serial states that the new table has been pruned up to now. Only an
  // assignment by the monitor after this point forces the full prune.
  yV->yAssignSerial = xSysD.AssignSerial;
  yV->atrunk = 0;
  // Each message variable gets the default value of its sort before any transition can run, so the
  // monitor and the traces meet defined contents even in variables whose message has not yet
  // arrived.
  yDef_z_Q2971Interface_3T_setupmsg(&yV->setupvar);
  yDef_z_Q2971Interface_3V_call_proceedingmsg(&yV->procvar);
  yDef_z_Q2971Interface_3W_alertingmsg(&yV->alertvar);
  yDef_z_Q2971Interface_3P_releasemsg(&yV->relvar);
  yDef_z_Q2971Interface_3Q_release_completemsg(&yV->relcvar);
  yDef_z_Q2971Interface_3Y_connectmsg(&yV->convar);
  yDef_z_Q2971Interface_3O_connect_acknowledgemsg(&yV->conackvar);
  yDef_z_Q2971Interface_41_add_partymsg(&yV->addvar);
  yDef_z_Q2971Interface_45_drop_partymsg(&yV->dropvar);
  yDef_z_Q2971Interface_42_party_alertingmsg(&yV->palertvar);
  yDef_z_Q2971Interface_43_add_party_acknowledgemsg(&yV->addackvar);
  yDef_z_Q2971Interface_44_add_party_rejectmsg(&yV->addrejvar);
  yDef_z_Q2971Interface_46_drop_party_acknowledgemsg(&yV->dropackvar);
  yDef_z_Q2971Interface_3U_statusmsg(&yV->statusvar);
  yDef_z_Q2971Interface_3X_status_enquirymsg(&yV->statusenqvar);
  yDef_z_Q2971Interface_3Z_restartmsg(&yV->restvar);
  yDef_z_Q2971Interface_40_restart_acknowledgemsg(&yV->restackvar);
  yDef_z_Q2971Interface_3R_unknownmsg(&yV->unknownvar);
  yDef_z_Q2971Interface_3S_notifymsg(&yV->notfvar);
  yDef_z_Q2971Interface_3N_genmsg(&yV->outgen);
  // From Idle the table offers transition 1 and the management transitions 45 to 51. Link events
  // and messages from the user side have no transition here.
  XSYMBOL(241, NEXTSTATE)
  XNEXTSTATE(yIdle);

  // --- 1: the access point has recorded the trunk.
  XINPUT(1)
  XSYMBOL(242, TASK)
  yV->partner = VarP->Sender;
  // The sender is remembered because later signals to the access point, the delete requests and
  // trunk_understands_no_ptmp, are started by other processes, whose SENDER would be the wrong
  // address.
  yAssignedPId("partner := ", &yV->partner);
  // Writes null into entry 0, which creates an entry that holds the others value; xSetDispatch
  // notes it and drops it with the next ended call.
  XSYMBOL(243, TASK)
  xSetDispatch(yV, 0, xSysD.NullPId);
  // NoReceiver means an output without an addressee, which SDL delivers along the signal routes.
  // The reply does not use partner although it has just been set.
  XSYMBOL(244, OUTPUT)
  ySignal(VarP, ySigR_z_Q2971Interface_2S_init_trunk_cnf, xSysD.NoReceiver);
  XSYMBOL(245, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // --- 2: the user side lost the link.
  XINPUT(2)
  XSYMBOL(52, CALL)
  XCALL(yFrame_sendAAL(xLinkEvent::ReleaseInd), -1, 52)
  XSYMBOL(246, OUTPUT)
  ySignal(VarP, ySigR_z_Q2971Interface_13_aal_establish_req, xSysD.NoReceiver);
  // From here call messages have no transition until the link is back. T309 is not started here
  // but by the first AAL_ESTABLISHreq in the new state, so without such a request only
  // AAL_ESTABLISH_CNF or AAL_RELEASE_IND leads out.
  XSYMBOL(247, NEXTSTATE)
  XNEXTSTATE(yAwaitEstablish);

  // --- 3: the user side re-established the link.
  XINPUT(3)
  XSYMBOL(53, CALL)
  XCALL(yFrame_sendAAL(xLinkEvent::EstablishInd), -1, 53)
  XSYMBOL(248, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 4: a call control wants the link; a running T309 keeps its time.
  XINPUT(4)
  XSYMBOL(249, DECISION)
  if (!xDecision(SDL_Active(&ySigR_z_Q2971Types_00022C_t309, VarP))) {
    // The timer is set only when it is not active. If three call controls ask one after the other,
    // the first sets T309 and the other two leave it alone, so the expiry counts from the first
    // request and cannot be pushed back by later ones.
    XSYMBOL(250, SET)
    xSetTimer(yT309(VarP), SDL_Duration_Lit(100000, 0));
  }
  // The request gets no answer now; the link events of transitions 5 and 6 tell the outcome
  // through sendAAL.
  XSYMBOL(251, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 5: the environment confirms the link.
  XINPUT(5)
  XSYMBOL(252, RESET)
  xResetTimer(yT309(VarP));
  // The timer is reset before anyone is told, and before the state changes to Established, where
  // T309 has no transition. A timer signal that has already expired but not been consumed goes
  // with the reset, by the rule of SDL.
  XSYMBOL(54, CALL)
  XCALL(yFrame_sendAAL(xLinkEvent::EstablishCnf), -1, 54)
  XSYMBOL(253, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // --- 6: the re-establishment failed (AAL_RELEASE_IND or T309); T309 is
  // left as it is.
  XINPUT(6)
  XSYMBOL(55, CALL)
  XCALL(yFrame_sendAAL(xLinkEvent::EstablishError), -1, 55)
  XSYMBOL(254, NEXTSTATE)
  XNEXTSTATE(yUnconnected);

  // --- 7: the link is up again; no call control is told.
  XINPUT(7)
  XSYMBOL(255, NEXTSTATE)
  XNEXTSTATE(yEstablished);

  // --- The requests of the call controls, party controls and restart
  // processes: the message to the user side, unchanged (10, 11, 13, 16,
  // 17, 21 to 23, 25, 28, 29, 32, 33, 36, 37, 39, 42, 43).
  XINPUT(10) // SETUP
  yTakeMessage(VarP, &yV->setupvar, "setupvar := ");
  // No check and no lookup is made on the way out: the call reference in the message is used as
  // the sender has put it there. The variable is shared with transition 8, so it holds the last
  // SETUP of either direction; each transition fills it before reading it.
  XSYMBOL(280, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_16_setup, yV->setupvar);
  XSYMBOL(281, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  XINPUT(11) // ADD PARTY
  yTakeMessage(VarP, &yV->addvar, "addvar := ");
  XSYMBOL(282, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1I_add_party, yV->addvar);
  XSYMBOL(283, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  XINPUT(13) // CALL PROCEEDING
  yTakeMessage(VarP, &yV->procvar, "procvar := ");
  // The request CALL_PROCEEDINGreq leaves as the interface signal CALL PROCEEDING with the same
  // record. Only the signal's name changes, so both signals need the same parameter type.
  XSYMBOL(295, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_17_call_proceeding, yV->procvar);
  XSYMBOL(296, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  XINPUT(16) // ALERTING
  yTakeMessage(VarP, &yV->alertvar, "alertvar := ");
  XSYMBOL(319, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_18_alerting, yV->alertvar);
  XSYMBOL(320, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  XINPUT(17) // PARTY ALERTING
  yTakeMessage(VarP, &yV->palertvar, "palertvar := ");
  XSYMBOL(321, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1L_party_alerting, yV->palertvar);
  XSYMBOL(322, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  XINPUT(21) // CONNECT
  yTakeMessage(VarP, &yV->convar, "convar := ");
  // A CONNECT request does not touch dispatchDict. The coordination keeps no state of the calls
  // themselves; it only knows which process belongs to which call reference.
  XSYMBOL(356, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_19_connec, yV->convar);
  XSYMBOL(357, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  XINPUT(22) // CONNECT ACKNOWLEDGE
  yTakeMessage(VarP, &yV->conackvar, "conackvar := ");
  XSYMBOL(358, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1A_connect_acknowledge, yV->conackvar);
  XSYMBOL(359, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  XINPUT(23) // ADD PARTY ACKNOWLEDGE
  yTakeMessage(VarP, &yV->addackvar, "addackvar := ");
  XSYMBOL(360, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1K_add_party_acknowledge, yV->addackvar);
  XSYMBOL(361, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  XINPUT(25) // ADD PARTY REJECT
  yTakeMessage(VarP, &yV->addrejvar, "addrejvar := ");
  XSYMBOL(373, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1J_add_party_reject, yV->addrejvar);
  XSYMBOL(374, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  XINPUT(28) // RELEASE
  yTakeMessage(VarP, &yV->relvar, "relvar := ");
  // Sending RELEASE leaves the call in dispatchDict, because the answer from the user side still
  // has to find its call control. The entry goes with that process's delete request.
  XSYMBOL(397, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1B_release, yV->relvar);
  XSYMBOL(398, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  XINPUT(29) // DROP PARTY
  yTakeMessage(VarP, &yV->dropvar, "dropvar := ");
  XSYMBOL(399, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1M_drop_party, yV->dropvar);
  XSYMBOL(400, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  XINPUT(32) // RELEASE COMPLETE
  yTakeMessage(VarP, &yV->relcvar, "relcvar := ");
  XSYMBOL(422, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1C_release_complete, yV->relcvar);
  XSYMBOL(423, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  XINPUT(33) // DROP PARTY ACKNOWLEDGE
  yTakeMessage(VarP, &yV->dropackvar, "dropackvar := ");
  XSYMBOL(424, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1N_drop_party_acknowledge, yV->dropackvar);
  XSYMBOL(425, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  XINPUT(36) // STATUS
  yTakeMessage(VarP, &yV->statusvar, "statusvar := ");
  // This STATUS comes from a process and passes through statusvar. The STATUS that the
  // coordination builds after a failed check uses the field yStatus instead, so it does not
  // overwrite the SDL variable.
  XSYMBOL(451, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1E_status, yV->statusvar);
  XSYMBOL(452, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  XINPUT(37) // STATUS ENQUIRY
  yTakeMessage(VarP, &yV->statusenqvar, "statusenqvar := ");
  XSYMBOL(453, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1D_status_enquiry, yV->statusenqvar);
  XSYMBOL(454, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  XINPUT(39) // NOTIFY
  yTakeMessage(VarP, &yV->notfvar, "notfvar := ");
  XSYMBOL(466, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1O_notify, yV->notfvar);
  XSYMBOL(467, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  XINPUT(42) // RESTART
  yTakeMessage(VarP, &yV->restvar, "restvar := ");
  // A RESTART concerns the trunk, and the restart process behind it is already registered by
  // createRestart; nothing is recorded here.
  XSYMBOL(487, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1F_restart, yV->restvar);
  XSYMBOL(488, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  XINPUT(43) // RESTART ACKNOWLEDGE
  yTakeMessage(VarP, &yV->restackvar, "restackvar := ");
  XSYMBOL(489, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1G_restart_acknowledge, yV->restackvar);
  XSYMBOL(490, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 9: ADD PARTY from the user side.
  XINPUT(9)
  yTakeMessage(VarP, &yV->addvar, "addvar := ");
  // yTakeMessage has already stored and traced the message; this task repeats the trace and leaves
  // the value as it is. It is needed for its symbol number, which the other messages do not have.
  XSYMBOL(268, TASK)
  xAssigned("addvar := ", &yV->addvar, &ySrtR_z_Q2971Interface_41_add_partymsg);
  // The checks work on GENmsg, one form for all messages, so the same clause procedures serve
  // every message type. The converter is chosen by the two argument types: ADD PARTY to GENmsg
  // selects add2gen. A pair without a converter fails to compile.
  XSYMBOL(68, VALUECALL)
  XCALL(yConvert(yV->addvar, &yV->yGen), -1, 68)
  XSYMBOL(69, VALUECALL)
  XCALL(yFrame_clause(xClause::n_4_3, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 69)
  XSYMBOL(269, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  // After yChecked the answer can only be OK or Ignore, so anything but OK is the silent drop: no
  // answer to the user side and no indication.
  if (yV->yRes != yOK) goto yl_9_ignore;
  // The message is converted again from addvar before each check, so each check starts from the
  // message as received and not from what yGen holds after the check before it.
  XSYMBOL(70, VALUECALL)
  XCALL(yConvert(yV->addvar, &yV->yGen), -1, 70)
  XSYMBOL(71, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 71)
  XSYMBOL(270, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_9_ignore;
  XSYMBOL(72, VALUECALL)
  XCALL(yConvert(yV->addvar, &yV->yGen), -1, 72)
  XSYMBOL(73, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_e, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 73)
  XSYMBOL(271, DECISION)
  if (!yChecked(yV->yRes, {yOK, yStatusAndIgnore})) goto yl_suspend;
  // StatusAndIgnore differs from Ignore in that the user side is told. The message itself is still
  // dropped and no call control hears of it.
  if (yV->yRes == yStatusAndIgnore) {
    // The STATUS is built from outgen, the coordination's outgoing message, not from the ADD
    // PARTY. It has to be converted before another check runs, because outgen is shared by all
    // transitions.
    XSYMBOL(74, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yStatus), -1, 74)
    XSYMBOL(272, OUTPUT)
    yToUser(VarP, ySigR_z_Q2971Interface_1E_status, yV->yStatus);
    XSYMBOL(273, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  // The lookup comes after the three checks that need no process and are given a null PId. A
  // message they reject therefore does not touch PId.
  XSYMBOL(274, TASK)
  yLookUp(yV, yV->addvar.call_reference);
  // The last check is the only one that gets PId, so it can take into account whether the call
  // reference belongs to a process. OK must be its answer before the indication uses PId as
  // receiver.
  XSYMBOL(75, VALUECALL)
  XCALL(yConvert(yV->addvar, &yV->yGen), -1, 75)
  XSYMBOL(76, VALUECALL)
  XCALL(yFrame_clause(xClause::pn_9_5_3_1, yV->yGen, yV->PId, &yV->yRes), -1, 76)
  XSYMBOL(275, DECISION)
  if (!yChecked(yV->yRes, {yOK, yClearCall})) goto yl_suspend;
  if (yV->yRes == yClearCall) goto yl_9_clear;
  XSYMBOL(276, OUTPUT)
  yIndication(VarP, ySigR_z_Q2971Types_00020S_add_partyind, yV->PId, yV->addvar);
// The label is both the target of the drops and the end of the successful path, which falls into
// it after the indication. Anything added here would run for both.
yl_9_ignore:
  XSYMBOL(277, NEXTSTATE)
  XNEXTSTATE(VarP->State);
// Reached by the jump alone, since the nextstate above ends the transition. RELEASE COMPLETE is
// built from outgen into yRelc and leaves relcvar, the variable for received and requested
// messages, unchanged.
yl_9_clear:
  XSYMBOL(77, VALUECALL)
  XCALL(yConvert(yV->outgen, &yV->yRelc), -1, 77)
  XSYMBOL(278, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1C_release_complete, yV->yRelc);
  XSYMBOL(279, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 12: CALL PROCEEDING from the user side.
  XINPUT(12)
  yTakeMessage(VarP, &yV->procvar, "procvar := ");
  // The same chain as for ADD PARTY with one difference at its end: messages about the whole call
  // finish with n_5_6_3_2_a, those about a party (9, 15, 20, 24, 27, 31) with pn_9_5_3_1. A new
  // message type has to pick the one that fits.
  XSYMBOL(78, VALUECALL)
  XCALL(yConvert(yV->procvar, &yV->yGen), -1, 78)
  XSYMBOL(79, VALUECALL)
  XCALL(yFrame_clause(xClause::n_4_3, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 79)
  XSYMBOL(284, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_12_ignore;
  XSYMBOL(80, VALUECALL)
  XCALL(yConvert(yV->procvar, &yV->yGen), -1, 80)
  XSYMBOL(81, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 81)
  XSYMBOL(285, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_12_ignore;
  XSYMBOL(82, VALUECALL)
  XCALL(yConvert(yV->procvar, &yV->yGen), -1, 82)
  XSYMBOL(83, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_e, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 83)
  XSYMBOL(286, DECISION)
  if (!yChecked(yV->yRes, {yOK, yStatusAndIgnore})) goto yl_suspend;
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(84, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yStatus), -1, 84)
    XSYMBOL(287, OUTPUT)
    yToUser(VarP, ySigR_z_Q2971Interface_1E_status, yV->yStatus);
    XSYMBOL(288, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  // Example: for call reference 7 with a call control P registered, PId becomes P and the last
  // check sees P; without an entry PId becomes null and the check sees null.
  XSYMBOL(289, TASK)
  yLookUp(yV, yV->procvar.call_reference);
  XSYMBOL(85, VALUECALL)
  XCALL(yConvert(yV->procvar, &yV->yGen), -1, 85)
  XSYMBOL(86, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_a, yV->yGen, yV->PId, &yV->yRes), -1, 86)
  XSYMBOL(290, DECISION)
  if (!yChecked(yV->yRes, {yOK, yClearCall})) goto yl_suspend;
  // ClearCall answers the user side with RELEASE COMPLETE and sends nothing inside, so no call
  // control changes its state through this message.
  if (yV->yRes == yClearCall) goto yl_12_clear;
  XSYMBOL(291, OUTPUT)
  yIndication(VarP, ySigR_z_Q2971Types_000203_call_proceedingind, yV->PId, yV->procvar);
yl_12_ignore:
  XSYMBOL(292, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_12_clear:
  XSYMBOL(87, VALUECALL)
  XCALL(yConvert(yV->outgen, &yV->yRelc), -1, 87)
  XSYMBOL(293, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1C_release_complete, yV->yRelc);
  XSYMBOL(294, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 14: ALERTING from the user side.
  XINPUT(14)
  yTakeMessage(VarP, &yV->alertvar, "alertvar := ");
  // An ALERTING that n_4_3 ignores runs through symbols 297 and 305 and stops: two traced steps
  // and no output. The numbers in the trace thus tell which check has dropped it.
  XSYMBOL(88, VALUECALL)
  XCALL(yConvert(yV->alertvar, &yV->yGen), -1, 88)
  XSYMBOL(89, VALUECALL)
  XCALL(yFrame_clause(xClause::n_4_3, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 89)
  XSYMBOL(297, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_14_ignore;
  XSYMBOL(90, VALUECALL)
  XCALL(yConvert(yV->alertvar, &yV->yGen), -1, 90)
  XSYMBOL(91, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 91)
  XSYMBOL(298, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_14_ignore;
  XSYMBOL(92, VALUECALL)
  XCALL(yConvert(yV->alertvar, &yV->yGen), -1, 92)
  XSYMBOL(93, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_e, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 93)
  XSYMBOL(299, DECISION)
  if (!yChecked(yV->yRes, {yOK, yStatusAndIgnore})) goto yl_suspend;
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(94, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yStatus), -1, 94)
    XSYMBOL(300, OUTPUT)
    yToUser(VarP, ySigR_z_Q2971Interface_1E_status, yV->yStatus);
    XSYMBOL(301, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  // The call reference is read from alertvar, not from yGen, so the lookup does not depend on what
  // the checks have done with the converted copy.
  XSYMBOL(302, TASK)
  yLookUp(yV, yV->alertvar.call_reference);
  XSYMBOL(95, VALUECALL)
  XCALL(yConvert(yV->alertvar, &yV->yGen), -1, 95)
  XSYMBOL(96, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_a, yV->yGen, yV->PId, &yV->yRes), -1, 96)
  XSYMBOL(303, DECISION)
  if (!yChecked(yV->yRes, {yOK, yClearCall})) goto yl_suspend;
  if (yV->yRes == yClearCall) goto yl_14_clear;
  XSYMBOL(304, OUTPUT)
  yIndication(VarP, ySigR_z_Q2971Types_000205_alertingind, yV->PId, yV->alertvar);
yl_14_ignore:
  XSYMBOL(305, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_14_clear:
  XSYMBOL(97, VALUECALL)
  XCALL(yConvert(yV->outgen, &yV->yRelc), -1, 97)
  XSYMBOL(306, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1C_release_complete, yV->yRelc);
  XSYMBOL(307, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 15: PARTY ALERTING from the user side.
  XINPUT(15)
  yTakeMessage(VarP, &yV->palertvar, "palertvar := ");
  // PARTY ALERTING is about one party, yet it is dispatched by call reference alone. The
  // coordination does not read the endpoint reference; finding the party is left to the receiver
  // of the indication.
  XSYMBOL(98, VALUECALL)
  XCALL(yConvert(yV->palertvar, &yV->yGen), -1, 98)
  XSYMBOL(99, VALUECALL)
  XCALL(yFrame_clause(xClause::n_4_3, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 99)
  XSYMBOL(308, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_15_ignore;
  XSYMBOL(100, VALUECALL)
  XCALL(yConvert(yV->palertvar, &yV->yGen), -1, 100)
  XSYMBOL(101, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 101)
  XSYMBOL(309, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_15_ignore;
  XSYMBOL(102, VALUECALL)
  XCALL(yConvert(yV->palertvar, &yV->yGen), -1, 102)
  XSYMBOL(103, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_e, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 103)
  XSYMBOL(310, DECISION)
  if (!yChecked(yV->yRes, {yOK, yStatusAndIgnore})) goto yl_suspend;
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(104, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yStatus), -1, 104)
    XSYMBOL(311, OUTPUT)
    yToUser(VarP, ySigR_z_Q2971Interface_1E_status, yV->yStatus);
    XSYMBOL(312, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(313, TASK)
  yLookUp(yV, yV->palertvar.call_reference);
  XSYMBOL(105, VALUECALL)
  XCALL(yConvert(yV->palertvar, &yV->yGen), -1, 105)
  XSYMBOL(106, VALUECALL)
  XCALL(yFrame_clause(xClause::pn_9_5_3_1, yV->yGen, yV->PId, &yV->yRes), -1, 106)
  XSYMBOL(314, DECISION)
  if (!yChecked(yV->yRes, {yOK, yClearCall})) goto yl_suspend;
  // Also for a party message the negative answer is RELEASE COMPLETE, which concerns the whole
  // call, and not a message about the party.
  if (yV->yRes == yClearCall) goto yl_15_clear;
  XSYMBOL(315, OUTPUT)
  yIndication(VarP, ySigR_z_Q2971Types_00020P_party_alertingind, yV->PId, yV->palertvar);
yl_15_ignore:
  XSYMBOL(316, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_15_clear:
  XSYMBOL(107, VALUECALL)
  XCALL(yConvert(yV->outgen, &yV->yRelc), -1, 107)
  XSYMBOL(317, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1C_release_complete, yV->yRelc);
  XSYMBOL(318, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 18: CONNECT from the user side.
  XINPUT(18)
  yTakeMessage(VarP, &yV->convar, "convar := ");
  // Every XCALL gives control to the kernel, so between two checks the function is left and
  // entered again. convar carries the message across these breaks, which is why it is a process
  // variable.
  XSYMBOL(108, VALUECALL)
  XCALL(yConvert(yV->convar, &yV->yGen), -1, 108)
  XSYMBOL(109, VALUECALL)
  XCALL(yFrame_clause(xClause::n_4_3, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 109)
  XSYMBOL(323, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_18_ignore;
  XSYMBOL(110, VALUECALL)
  XCALL(yConvert(yV->convar, &yV->yGen), -1, 110)
  XSYMBOL(111, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 111)
  XSYMBOL(324, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_18_ignore;
  XSYMBOL(112, VALUECALL)
  XCALL(yConvert(yV->convar, &yV->yGen), -1, 112)
  XSYMBOL(113, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_e, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 113)
  XSYMBOL(325, DECISION)
  if (!yChecked(yV->yRes, {yOK, yStatusAndIgnore})) goto yl_suspend;
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(114, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yStatus), -1, 114)
    XSYMBOL(326, OUTPUT)
    yToUser(VarP, ySigR_z_Q2971Interface_1E_status, yV->yStatus);
    XSYMBOL(327, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  // The entry looked up here was made when the call control was created, so CONNECT reaches the
  // same process as every other message with this call reference.
  XSYMBOL(328, TASK)
  yLookUp(yV, yV->convar.call_reference);
  XSYMBOL(115, VALUECALL)
  XCALL(yConvert(yV->convar, &yV->yGen), -1, 115)
  XSYMBOL(116, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_a, yV->yGen, yV->PId, &yV->yRes), -1, 116)
  XSYMBOL(329, DECISION)
  if (!yChecked(yV->yRes, {yOK, yClearCall})) goto yl_suspend;
  if (yV->yRes == yClearCall) goto yl_18_clear;
  XSYMBOL(330, OUTPUT)
  yIndication(VarP, ySigR_z_Q2971Types_000207_connectind, yV->PId, yV->convar);
yl_18_ignore:
  XSYMBOL(331, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_18_clear:
  XSYMBOL(117, VALUECALL)
  XCALL(yConvert(yV->outgen, &yV->yRelc), -1, 117)
  XSYMBOL(332, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1C_release_complete, yV->yRelc);
  XSYMBOL(333, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 19: CONNECT ACKNOWLEDGE from the user side.
  XINPUT(19)
  yTakeMessage(VarP, &yV->conackvar, "conackvar := ");
  // Each answer is stored in the one field yRes, so a decision has to read it before the next
  // check overwrites it. The order check, decision, next conversion must stay as it is.
  XSYMBOL(118, VALUECALL)
  XCALL(yConvert(yV->conackvar, &yV->yGen), -1, 118)
  XSYMBOL(119, VALUECALL)
  XCALL(yFrame_clause(xClause::n_4_3, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 119)
  XSYMBOL(334, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_19_ignore;
  XSYMBOL(120, VALUECALL)
  XCALL(yConvert(yV->conackvar, &yV->yGen), -1, 120)
  XSYMBOL(121, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 121)
  XSYMBOL(335, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_19_ignore;
  XSYMBOL(122, VALUECALL)
  XCALL(yConvert(yV->conackvar, &yV->yGen), -1, 122)
  XSYMBOL(123, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_e, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 123)
  XSYMBOL(336, DECISION)
  if (!yChecked(yV->yRes, {yOK, yStatusAndIgnore})) goto yl_suspend;
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(124, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yStatus), -1, 124)
    XSYMBOL(337, OUTPUT)
    yToUser(VarP, ySigR_z_Q2971Interface_1E_status, yV->yStatus);
    XSYMBOL(338, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(339, TASK)
  yLookUp(yV, yV->conackvar.call_reference);
  XSYMBOL(125, VALUECALL)
  XCALL(yConvert(yV->conackvar, &yV->yGen), -1, 125)
  XSYMBOL(126, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_a, yV->yGen, yV->PId, &yV->yRes), -1, 126)
  XSYMBOL(340, DECISION)
  if (!yChecked(yV->yRes, {yOK, yClearCall})) goto yl_suspend;
  if (yV->yRes == yClearCall) goto yl_19_clear;
  // The indication goes out only when all four checks have answered OK: n_4_3, n_5_6 and
  // n_5_6_3_2_e without a process, then n_5_6_3_2_a with it.
  XSYMBOL(341, OUTPUT)
  yIndication(VarP, ySigR_z_Q2971Types_000209_connect_acknowledgeind, yV->PId, yV->conackvar);
yl_19_ignore:
  XSYMBOL(342, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_19_clear:
  XSYMBOL(127, VALUECALL)
  XCALL(yConvert(yV->outgen, &yV->yRelc), -1, 127)
  XSYMBOL(343, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1C_release_complete, yV->yRelc);
  XSYMBOL(344, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 20: ADD PARTY ACKNOWLEDGE from the user side.
  XINPUT(20)
  yTakeMessage(VarP, &yV->addackvar, "addackvar := ");
  // yGen is overwritten by each conversion, here by ADD PARTY ACKNOWLEDGE and in the next
  // transition by another message type. No transition may expect the contents of an earlier one in
  // it.
  XSYMBOL(128, VALUECALL)
  XCALL(yConvert(yV->addackvar, &yV->yGen), -1, 128)
  XSYMBOL(129, VALUECALL)
  XCALL(yFrame_clause(xClause::n_4_3, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 129)
  XSYMBOL(345, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_20_ignore;
  XSYMBOL(130, VALUECALL)
  XCALL(yConvert(yV->addackvar, &yV->yGen), -1, 130)
  XSYMBOL(131, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 131)
  XSYMBOL(346, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_20_ignore;
  XSYMBOL(132, VALUECALL)
  XCALL(yConvert(yV->addackvar, &yV->yGen), -1, 132)
  XSYMBOL(133, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_e, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 133)
  XSYMBOL(347, DECISION)
  if (!yChecked(yV->yRes, {yOK, yStatusAndIgnore})) goto yl_suspend;
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(134, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yStatus), -1, 134)
    XSYMBOL(348, OUTPUT)
    yToUser(VarP, ySigR_z_Q2971Interface_1E_status, yV->yStatus);
    XSYMBOL(349, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(350, TASK)
  yLookUp(yV, yV->addackvar.call_reference);
  XSYMBOL(135, VALUECALL)
  XCALL(yConvert(yV->addackvar, &yV->yGen), -1, 135)
  XSYMBOL(136, VALUECALL)
  XCALL(yFrame_clause(xClause::pn_9_5_3_1, yV->yGen, yV->PId, &yV->yRes), -1, 136)
  XSYMBOL(351, DECISION)
  if (!yChecked(yV->yRes, {yOK, yClearCall})) goto yl_suspend;
  // The jump skips the indication, so the user side and a call control are not both served from
  // one message: either the indication or the RELEASE COMPLETE goes out.
  if (yV->yRes == yClearCall) goto yl_20_clear;
  XSYMBOL(352, OUTPUT)
  yIndication(VarP, ySigR_z_Q2971Types_00020U_add_party_acknowledgeind, yV->PId, yV->addackvar);
yl_20_ignore:
  XSYMBOL(353, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_20_clear:
  XSYMBOL(137, VALUECALL)
  XCALL(yConvert(yV->outgen, &yV->yRelc), -1, 137)
  XSYMBOL(354, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1C_release_complete, yV->yRelc);
  XSYMBOL(355, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 24: ADD PARTY REJECT from the user side.
  XINPUT(24)
  yTakeMessage(VarP, &yV->addrejvar, "addrejvar := ");
  // The first two checks list OK and Ignore, the third OK and StatusAndIgnore, the last OK and
  // ClearCall. The list must fit the clause called just above it, since an answer outside it stops
  // the transition with the decision error.
  XSYMBOL(138, VALUECALL)
  XCALL(yConvert(yV->addrejvar, &yV->yGen), -1, 138)
  XSYMBOL(139, VALUECALL)
  XCALL(yFrame_clause(xClause::n_4_3, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 139)
  XSYMBOL(362, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_24_ignore;
  XSYMBOL(140, VALUECALL)
  XCALL(yConvert(yV->addrejvar, &yV->yGen), -1, 140)
  XSYMBOL(141, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 141)
  XSYMBOL(363, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_24_ignore;
  XSYMBOL(142, VALUECALL)
  XCALL(yConvert(yV->addrejvar, &yV->yGen), -1, 142)
  XSYMBOL(143, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_e, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 143)
  XSYMBOL(364, DECISION)
  if (!yChecked(yV->yRes, {yOK, yStatusAndIgnore})) goto yl_suspend;
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(144, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yStatus), -1, 144)
    XSYMBOL(365, OUTPUT)
    yToUser(VarP, ySigR_z_Q2971Interface_1E_status, yV->yStatus);
    XSYMBOL(366, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  // A rejected party does not change dispatchDict, because its keys are calls and not parties.
  XSYMBOL(367, TASK)
  yLookUp(yV, yV->addrejvar.call_reference);
  XSYMBOL(145, VALUECALL)
  XCALL(yConvert(yV->addrejvar, &yV->yGen), -1, 145)
  XSYMBOL(146, VALUECALL)
  XCALL(yFrame_clause(xClause::pn_9_5_3_1, yV->yGen, yV->PId, &yV->yRes), -1, 146)
  XSYMBOL(368, DECISION)
  if (!yChecked(yV->yRes, {yOK, yClearCall})) goto yl_suspend;
  if (yV->yRes == yClearCall) goto yl_24_clear;
  XSYMBOL(369, OUTPUT)
  yIndication(VarP, ySigR_z_Q2971Types_00020W_add_party_rejectind, yV->PId, yV->addrejvar);
yl_24_ignore:
  XSYMBOL(370, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_24_clear:
  XSYMBOL(147, VALUECALL)
  XCALL(yConvert(yV->outgen, &yV->yRelc), -1, 147)
  XSYMBOL(371, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1C_release_complete, yV->yRelc);
  XSYMBOL(372, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 26: RELEASE from the user side.
  XINPUT(26)
  yTakeMessage(VarP, &yV->relvar, "relvar := ");
  // RELEASE gets no special treatment as the start of clearing: the coordination checks and
  // forwards it like any other message about the call.
  XSYMBOL(148, VALUECALL)
  XCALL(yConvert(yV->relvar, &yV->yGen), -1, 148)
  XSYMBOL(149, VALUECALL)
  XCALL(yFrame_clause(xClause::n_4_3, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 149)
  XSYMBOL(375, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_26_ignore;
  XSYMBOL(150, VALUECALL)
  XCALL(yConvert(yV->relvar, &yV->yGen), -1, 150)
  XSYMBOL(151, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 151)
  XSYMBOL(376, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_26_ignore;
  XSYMBOL(152, VALUECALL)
  XCALL(yConvert(yV->relvar, &yV->yGen), -1, 152)
  XSYMBOL(153, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_e, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 153)
  XSYMBOL(377, DECISION)
  if (!yChecked(yV->yRes, {yOK, yStatusAndIgnore})) goto yl_suspend;
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(154, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yStatus), -1, 154)
    XSYMBOL(378, OUTPUT)
    yToUser(VarP, ySigR_z_Q2971Interface_1E_status, yV->yStatus);
    XSYMBOL(379, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(380, TASK)
  yLookUp(yV, yV->relvar.call_reference);
  XSYMBOL(155, VALUECALL)
  XCALL(yConvert(yV->relvar, &yV->yGen), -1, 155)
  XSYMBOL(156, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_a, yV->yGen, yV->PId, &yV->yRes), -1, 156)
  XSYMBOL(381, DECISION)
  if (!yChecked(yV->yRes, {yOK, yClearCall})) goto yl_suspend;
  if (yV->yRes == yClearCall) goto yl_26_clear;
  // The entry stays in dispatchDict after the indication. The call control has its own steps to
  // finish, and messages for it have to be delivered until its delete request (46 or 47) removes
  // the entry.
  XSYMBOL(382, OUTPUT)
  yIndication(VarP, ySigR_z_Q2971Types_00020B_releaseind, yV->PId, yV->relvar);
yl_26_ignore:
  XSYMBOL(383, NEXTSTATE)
  XNEXTSTATE(VarP->State);
// Here the RELEASE is answered by the coordination itself with RELEASE COMPLETE, without any
// process taking part.
yl_26_clear:
  XSYMBOL(157, VALUECALL)
  XCALL(yConvert(yV->outgen, &yV->yRelc), -1, 157)
  XSYMBOL(384, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1C_release_complete, yV->yRelc);
  XSYMBOL(385, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 27: DROP PARTY from the user side.
  XINPUT(27)
  yTakeMessage(VarP, &yV->dropvar, "dropvar := ");
  // As every conversion starts from dropvar, and the request DROP_PARTYreq of transition 29 uses
  // the same variable, the message must be taken from the signal before the first conversion.
  XSYMBOL(158, VALUECALL)
  XCALL(yConvert(yV->dropvar, &yV->yGen), -1, 158)
  XSYMBOL(159, VALUECALL)
  XCALL(yFrame_clause(xClause::n_4_3, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 159)
  XSYMBOL(386, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_27_ignore;
  XSYMBOL(160, VALUECALL)
  XCALL(yConvert(yV->dropvar, &yV->yGen), -1, 160)
  XSYMBOL(161, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 161)
  XSYMBOL(387, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_27_ignore;
  XSYMBOL(162, VALUECALL)
  XCALL(yConvert(yV->dropvar, &yV->yGen), -1, 162)
  XSYMBOL(163, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_e, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 163)
  XSYMBOL(388, DECISION)
  if (!yChecked(yV->yRes, {yOK, yStatusAndIgnore})) goto yl_suspend;
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(164, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yStatus), -1, 164)
    XSYMBOL(389, OUTPUT)
    yToUser(VarP, ySigR_z_Q2971Interface_1E_status, yV->yStatus);
    XSYMBOL(390, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(391, TASK)
  yLookUp(yV, yV->dropvar.call_reference);
  XSYMBOL(165, VALUECALL)
  XCALL(yConvert(yV->dropvar, &yV->yGen), -1, 165)
  XSYMBOL(166, VALUECALL)
  XCALL(yFrame_clause(xClause::pn_9_5_3_1, yV->yGen, yV->PId, &yV->yRes), -1, 166)
  XSYMBOL(392, DECISION)
  if (!yChecked(yV->yRes, {yOK, yClearCall})) goto yl_suspend;
  if (yV->yRes == yClearCall) goto yl_27_clear;
  // DROP PARTY goes to the process registered for the call, even though one party is meant;
  // dispatchDict has no entries for parties.
  XSYMBOL(393, OUTPUT)
  yIndication(VarP, ySigR_z_Q2971Types_00020Y_drop_partyind, yV->PId, yV->dropvar);
yl_27_ignore:
  XSYMBOL(394, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_27_clear:
  XSYMBOL(167, VALUECALL)
  XCALL(yConvert(yV->outgen, &yV->yRelc), -1, 167)
  XSYMBOL(395, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1C_release_complete, yV->yRelc);
  XSYMBOL(396, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 31: DROP PARTY ACKNOWLEDGE from the user side.
  XINPUT(31)
  yTakeMessage(VarP, &yV->dropackvar, "dropackvar := ");
  // The converter for this message is dropack2gen, found by the type of dropackvar. DROP PARTY and
  // its acknowledgement have different record types, so the two cannot be mixed up here.
  XSYMBOL(177, VALUECALL)
  XCALL(yConvert(yV->dropackvar, &yV->yGen), -1, 177)
  XSYMBOL(178, VALUECALL)
  XCALL(yFrame_clause(xClause::n_4_3, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 178)
  XSYMBOL(411, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_31_ignore;
  XSYMBOL(179, VALUECALL)
  XCALL(yConvert(yV->dropackvar, &yV->yGen), -1, 179)
  XSYMBOL(180, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 180)
  XSYMBOL(412, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_31_ignore;
  XSYMBOL(181, VALUECALL)
  XCALL(yConvert(yV->dropackvar, &yV->yGen), -1, 181)
  XSYMBOL(182, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_e, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 182)
  XSYMBOL(413, DECISION)
  if (!yChecked(yV->yRes, {yOK, yStatusAndIgnore})) goto yl_suspend;
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(183, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yStatus), -1, 183)
    XSYMBOL(414, OUTPUT)
    yToUser(VarP, ySigR_z_Q2971Interface_1E_status, yV->yStatus);
    XSYMBOL(415, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  // With the link up the lookup is done anew for each message and nothing is cached, so a call
  // ended in the meantime is seen at once as null.
  XSYMBOL(416, TASK)
  yLookUp(yV, yV->dropackvar.call_reference);
  XSYMBOL(184, VALUECALL)
  XCALL(yConvert(yV->dropackvar, &yV->yGen), -1, 184)
  XSYMBOL(185, VALUECALL)
  XCALL(yFrame_clause(xClause::pn_9_5_3_1, yV->yGen, yV->PId, &yV->yRes), -1, 185)
  XSYMBOL(417, DECISION)
  if (!yChecked(yV->yRes, {yOK, yClearCall})) goto yl_suspend;
  if (yV->yRes == yClearCall) goto yl_31_clear;
  XSYMBOL(418, OUTPUT)
  yIndication(VarP, ySigR_z_Q2971Types_000210_drop_party_acknowledgeind, yV->PId, yV->dropackvar);
yl_31_ignore:
  XSYMBOL(419, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_31_clear:
  XSYMBOL(186, VALUECALL)
  XCALL(yConvert(yV->outgen, &yV->yRelc), -1, 186)
  XSYMBOL(420, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1C_release_complete, yV->yRelc);
  XSYMBOL(421, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 38: NOTIFY from the user side.
  XINPUT(38)
  yTakeMessage(VarP, &yV->notfvar, "notfvar := ");
  // NOTIFY passes the same full chain although it carries no step of the call's set-up or
  // clearing, so one for an unknown call reference is judged by the same last check as a CONNECT.
  XSYMBOL(204, VALUECALL)
  XCALL(yConvert(yV->notfvar, &yV->yGen), -1, 204)
  XSYMBOL(205, VALUECALL)
  XCALL(yFrame_clause(xClause::n_4_3, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 205)
  XSYMBOL(455, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_38_ignore;
  XSYMBOL(206, VALUECALL)
  XCALL(yConvert(yV->notfvar, &yV->yGen), -1, 206)
  XSYMBOL(207, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 207)
  XSYMBOL(456, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_38_ignore;
  XSYMBOL(208, VALUECALL)
  XCALL(yConvert(yV->notfvar, &yV->yGen), -1, 208)
  XSYMBOL(209, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_e, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 209)
  XSYMBOL(457, DECISION)
  if (!yChecked(yV->yRes, {yOK, yStatusAndIgnore})) goto yl_suspend;
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(210, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yStatus), -1, 210)
    XSYMBOL(458, OUTPUT)
    yToUser(VarP, ySigR_z_Q2971Interface_1E_status, yV->yStatus);
    XSYMBOL(459, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(460, TASK)
  yLookUp(yV, yV->notfvar.call_reference);
  XSYMBOL(211, VALUECALL)
  XCALL(yConvert(yV->notfvar, &yV->yGen), -1, 211)
  XSYMBOL(212, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_a, yV->yGen, yV->PId, &yV->yRes), -1, 212)
  XSYMBOL(461, DECISION)
  if (!yChecked(yV->yRes, {yOK, yClearCall})) goto yl_suspend;
  if (yV->yRes == yClearCall) goto yl_38_clear;
  XSYMBOL(462, OUTPUT)
  yIndication(VarP, ySigR_z_Q2971Types_00020N_notifyind, yV->PId, yV->notfvar);
yl_38_ignore:
  XSYMBOL(463, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_38_clear:
  XSYMBOL(213, VALUECALL)
  XCALL(yConvert(yV->outgen, &yV->yRelc), -1, 213)
  XSYMBOL(464, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1C_release_complete, yV->yRelc);
  XSYMBOL(465, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 44: UNKNOWN from the user side.
  XINPUT(44)
  yTakeMessage(VarP, &yV->unknownvar, "unknownvar := ");
  // A message of unknown type has a record of its own with a call reference, so it can be
  // converted, checked and dispatched like the known ones.
  XSYMBOL(229, VALUECALL)
  XCALL(yConvert(yV->unknownvar, &yV->yGen), -1, 229)
  XSYMBOL(230, VALUECALL)
  XCALL(yFrame_clause(xClause::n_4_3, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 230)
  XSYMBOL(491, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_44_ignore;
  XSYMBOL(231, VALUECALL)
  XCALL(yConvert(yV->unknownvar, &yV->yGen), -1, 231)
  XSYMBOL(232, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 232)
  XSYMBOL(492, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_44_ignore;
  XSYMBOL(233, VALUECALL)
  XCALL(yConvert(yV->unknownvar, &yV->yGen), -1, 233)
  XSYMBOL(234, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_e, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 234)
  XSYMBOL(493, DECISION)
  if (!yChecked(yV->yRes, {yOK, yStatusAndIgnore})) goto yl_suspend;
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(235, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yStatus), -1, 235)
    XSYMBOL(494, OUTPUT)
    yToUser(VarP, ySigR_z_Q2971Interface_1E_status, yV->yStatus);
    XSYMBOL(495, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(496, TASK)
  yLookUp(yV, yV->unknownvar.call_reference);
  XSYMBOL(236, VALUECALL)
  XCALL(yConvert(yV->unknownvar, &yV->yGen), -1, 236)
  XSYMBOL(237, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_a, yV->yGen, yV->PId, &yV->yRes), -1, 237)
  XSYMBOL(497, DECISION)
  if (!yChecked(yV->yRes, {yOK, yClearCall})) goto yl_suspend;
  if (yV->yRes == yClearCall) goto yl_44_clear;
  // The call control gets the unknown message too and decides what to do with it; the coordination
  // rejects it only on the grounds of the checks.
  XSYMBOL(498, OUTPUT)
  yIndication(VarP, ySigR_z_Q2971Types_00020O_unknownind, yV->PId, yV->unknownvar);
yl_44_ignore:
  XSYMBOL(499, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_44_clear:
  XSYMBOL(238, VALUECALL)
  XCALL(yConvert(yV->outgen, &yV->yRelc), -1, 238)
  XSYMBOL(500, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1C_release_complete, yV->yRelc);
  XSYMBOL(501, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 30: RELEASE COMPLETE from the user side; one for a call that does not exist is dropped.
  XINPUT(30)
  yTakeMessage(VarP, &yV->relcvar, "relcvar := ");
  XSYMBOL(168, VALUECALL)
  XCALL(yConvert(yV->relcvar, &yV->yGen), -1, 168)
  XSYMBOL(169, VALUECALL)
  XCALL(yFrame_clause(xClause::n_4_3, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 169)
  XSYMBOL(401, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_30_ignore;
  XSYMBOL(170, VALUECALL)
  XCALL(yConvert(yV->relcvar, &yV->yGen), -1, 170)
  XSYMBOL(171, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 171)
  XSYMBOL(402, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_30_ignore;
  XSYMBOL(172, VALUECALL)
  XCALL(yConvert(yV->relcvar, &yV->yGen), -1, 172)
  XSYMBOL(173, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_e, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 173)
  XSYMBOL(403, DECISION)
  if (!yChecked(yV->yRes, {yOK, yStatusAndIgnore})) goto yl_suspend;
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(174, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yStatus), -1, 174)
    XSYMBOL(404, OUTPUT)
    yToUser(VarP, ySigR_z_Q2971Interface_1E_status, yV->yStatus);
    XSYMBOL(405, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(406, TASK)
  yLookUp(yV, yV->relcvar.call_reference);
  // RELEASE COMPLETE has its own last check, n_5_6_3_2_b, whose decision lists OK and Ignore but
  // not ClearCall. A RELEASE COMPLETE is thus not answered with another one, which could otherwise
  // go back and forth between the two sides.
  XSYMBOL(175, VALUECALL)
  XCALL(yConvert(yV->relcvar, &yV->yGen), -1, 175)
  XSYMBOL(176, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_b, yV->yGen, yV->PId, &yV->yRes), -1, 176)
  XSYMBOL(407, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  // On OK the transition ends here with a nextstate of its own, 409, so unlike the other messages
  // it does not fall into the label of the drops, 410.
  if (yV->yRes == yOK) {
    XSYMBOL(408, OUTPUT)
    yIndication(VarP, ySigR_z_Q2971Types_00020D_release_completeind, yV->PId, yV->relcvar);
    XSYMBOL(409, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
yl_30_ignore:
  XSYMBOL(410, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 35: STATUS ENQUIRY from the user side; the two STATUS answers share their symbols.
  XINPUT(35)
  yTakeMessage(VarP, &yV->statusenqvar, "statusenqvar := ");
  XSYMBOL(195, VALUECALL)
  XCALL(yConvert(yV->statusenqvar, &yV->yGen), -1, 195)
  XSYMBOL(196, VALUECALL)
  XCALL(yFrame_clause(xClause::n_4_3, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 196)
  XSYMBOL(441, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_35_ignore;
  XSYMBOL(197, VALUECALL)
  XCALL(yConvert(yV->statusenqvar, &yV->yGen), -1, 197)
  XSYMBOL(198, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 198)
  XSYMBOL(442, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_35_ignore;
  XSYMBOL(199, VALUECALL)
  XCALL(yConvert(yV->statusenqvar, &yV->yGen), -1, 199)
  XSYMBOL(200, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_e, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 200)
  XSYMBOL(443, DECISION)
  if (!yChecked(yV->yRes, {yOK, yStatusAndIgnore})) goto yl_suspend;
  // The third check sends its STATUS through the same lines as the last one. Both leave their
  // reply in outgen, so the label needs no knowledge of which of them has answered.
  if (yV->yRes == yStatusAndIgnore) goto yl_35_status;
  XSYMBOL(444, TASK)
  yLookUp(yV, yV->statusenqvar.call_reference);
  // The last check here is n_5_6_3_2_g, and its negative answer is StatusAndIgnore and not
  // ClearCall: an enquiry is answered with a STATUS and does not lead to RELEASE COMPLETE.
  XSYMBOL(201, VALUECALL)
  XCALL(yConvert(yV->statusenqvar, &yV->yGen), -1, 201)
  XSYMBOL(202, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_g, yV->yGen, yV->PId, &yV->yRes), -1, 202)
  XSYMBOL(445, DECISION)
  if (!yChecked(yV->yRes, {yOK, yStatusAndIgnore})) goto yl_suspend;
  if (yV->yRes == yStatusAndIgnore) goto yl_35_status;
  XSYMBOL(446, OUTPUT)
  yIndication(VarP, ySigR_z_Q2971Types_00020H_status_enquiryind, yV->PId, yV->statusenqvar);
  XSYMBOL(447, NEXTSTATE)
  XNEXTSTATE(VarP->State);
// Reached by the two jumps only. On OK the coordination sends no STATUS itself; the indication
// passes the enquiry to the call control.
yl_35_status:
  XSYMBOL(203, VALUECALL)
  XCALL(yConvert(yV->outgen, &yV->yStatus), -1, 203)
  XSYMBOL(448, OUTPUT)
  yToUser(VarP, ySigR_z_Q2971Interface_1E_status, yV->yStatus);
  XSYMBOL(449, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_35_ignore:
  XSYMBOL(450, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 8: SETUP from the user side: a new outgoing call control for a new call reference.
  XINPUT(8)
  yTakeMessage(VarP, &yV->setupvar, "setupvar := ");
  // SETUP starts with the common three checks, then adds two of its own in place of the single
  // last one, as here the process for the call reference is still to be created.
  XSYMBOL(56, VALUECALL)
  XCALL(yConvert(yV->setupvar, &yV->yGen), -1, 56)
  XSYMBOL(57, VALUECALL)
  XCALL(yFrame_clause(xClause::n_4_3, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 57)
  XSYMBOL(256, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_8_ignore;
  XSYMBOL(58, VALUECALL)
  XCALL(yConvert(yV->setupvar, &yV->yGen), -1, 58)
  XSYMBOL(59, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 59)
  XSYMBOL(257, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_8_ignore;
  XSYMBOL(60, VALUECALL)
  XCALL(yConvert(yV->setupvar, &yV->yGen), -1, 60)
  XSYMBOL(61, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_e, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 61)
  XSYMBOL(258, DECISION)
  if (!yChecked(yV->yRes, {yOK, yStatusAndIgnore})) goto yl_suspend;
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(62, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yStatus), -1, 62)
    XSYMBOL(259, OUTPUT)
    yToUser(VarP, ySigR_z_Q2971Interface_1E_status, yV->yStatus);
    XSYMBOL(260, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(261, TASK)
  yLookUp(yV, yV->setupvar.call_reference);
  // This check gets the PId found for the call reference, so it can tell a new call from one
  // already registered. On Ignore a repeated SETUP is dropped without an answer and no second call
  // control is created.
  XSYMBOL(63, VALUECALL)
  XCALL(yConvert(yV->setupvar, &yV->yGen), -1, 63)
  XSYMBOL(64, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_d, yV->yGen, yV->PId, &yV->yRes), -1, 64)
  XSYMBOL(262, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_8_ignore;
  // This check is given a null PId again, as in the common checks, although PId has been looked
  // up. Both checks must answer OK before a process is created, so a rejected SETUP leaves none
  // behind.
  XSYMBOL(65, VALUECALL)
  XCALL(yConvert(yV->setupvar, &yV->yGen), -1, 65)
  XSYMBOL(66, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_c, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 66)
  XSYMBOL(263, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_8_ignore;
  // The call reference goes in by value and the address of PId receives the new process. This
  // overwrites the result of the lookup, which the check above no longer needs.
  XSYMBOL(67, VALUECALL)
  XCALL(yFrame_createOCC(yV->setupvar.call_reference, &yV->PId), -1, 67)
  XSYMBOL(264, TASK)
  yAssignedPId("PId := ", &yV->PId);
  // The indication must come after the creation, since PId is its receiver. The new call control
  // gets the whole SETUP with this signal, not with its start-up parameters here.
  XSYMBOL(265, OUTPUT)
  yIndication(VarP, ySigR_z_Q2971Types_000201_setupind, yV->PId, yV->setupvar);
  XSYMBOL(266, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_8_ignore:
  XSYMBOL(267, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 34: STATUS from the user side: with the global call reference to a restart process.
  XINPUT(34)
  yTakeMessage(VarP, &yV->statusvar, "statusvar := ");
  // Only two common checks are made: n_5_6_3_2_e is left out, so a STATUS is not answered by a
  // STATUS from here.
  XSYMBOL(187, VALUECALL)
  XCALL(yConvert(yV->statusvar, &yV->yGen), -1, 187)
  XSYMBOL(188, VALUECALL)
  XCALL(yFrame_clause(xClause::n_4_3, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 188)
  XSYMBOL(426, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_34_ignore;
  XSYMBOL(189, VALUECALL)
  XCALL(yConvert(yV->statusvar, &yV->yGen), -1, 189)
  XSYMBOL(190, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 190)
  XSYMBOL(427, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_34_ignore;
  // Call reference 0 is the global one, which stands for the trunk and not for a call. It branches
  // off before the lookup, so entry 0 of dispatchDict plays no part in the delivery.
  XSYMBOL(428, DECISION)
  if (xDecision(yV->statusvar.call_reference == 0)) {
    // restartInPId is asked first, so when both restart processes exist the STATUS goes to that
    // one and restartOutPId does not hear of it.
    XSYMBOL(429, DECISION)
    if (!xDecision(xIsNull(yV->restartInPId))) {
      XSYMBOL(430, TASK)
      yV->PId = yV->restartInPId;
      yAssignedPId("PId := ", &yV->PId);
      goto yl_34_deliver;
    }
    XSYMBOL(431, DECISION)
    if (!xDecision(xIsNull(yV->restartOutPId))) {
      XSYMBOL(432, TASK)
      yV->PId = yV->restartOutPId;
      yAssignedPId("PId := ", &yV->PId);
      goto yl_34_deliver;
    }
    // With neither process registered one is created for this STATUS. The argument is false, as
    // for a RESTART from the user side in transition 40; transition 49 passes true for a restart
    // begun on this side.
    XSYMBOL(191, VALUECALL)
    XCALL(yFrame_createRestart(SDL_False, &yV->PId), -1, 191)
    XSYMBOL(433, TASK)
    yAssignedPId("PId := ", &yV->PId);
  } else {
    goto yl_34_call;
  }
// Three paths with the global call reference and the OK path of a call meet here. Each has set PId
// before, which is all this label relies on.
yl_34_deliver:
  XSYMBOL(434, OUTPUT)
  yIndication(VarP, ySigR_z_Q2971Types_00020F_statusind, yV->PId, yV->statusvar);
  XSYMBOL(435, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_34_call:
  XSYMBOL(436, TASK)
  yLookUp(yV, yV->statusvar.call_reference);
  // The last check lists three answers: OK delivers, ClearCall answers with RELEASE COMPLETE,
  // Ignore drops the STATUS silently. The jump back to the delivery label goes upwards but cannot
  // loop, since a nextstate follows there.
  XSYMBOL(192, VALUECALL)
  XCALL(yConvert(yV->statusvar, &yV->yGen), -1, 192)
  XSYMBOL(193, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_f, yV->yGen, yV->PId, &yV->yRes), -1, 193)
  XSYMBOL(437, DECISION)
  if (!yChecked(yV->yRes, {yOK, yClearCall, yIgnore})) goto yl_suspend;
  if (yV->yRes == yOK) goto yl_34_deliver;
  // Here only ClearCall and Ignore are left. Without the nextstate inside the block, ClearCall
  // would run on into the end of the dropped messages.
  if (yV->yRes == yClearCall) {
    XSYMBOL(194, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yRelc), -1, 194)
    XSYMBOL(438, OUTPUT)
    yToUser(VarP, ySigR_z_Q2971Interface_1C_release_complete, yV->yRelc);
    XSYMBOL(439, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
yl_34_ignore:
  XSYMBOL(440, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 40: RESTART from the user side, to the restart process of this direction.
  XINPUT(40)
  yTakeMessage(VarP, &yV->restvar, "restvar := ");
  // RESTART has no lookup by call reference at any point; its receiver is kept in a variable of
  // its own.
  XSYMBOL(214, VALUECALL)
  XCALL(yConvert(yV->restvar, &yV->yGen), -1, 214)
  XSYMBOL(215, VALUECALL)
  XCALL(yFrame_clause(xClause::n_4_3, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 215)
  XSYMBOL(468, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_40_ignore;
  XSYMBOL(216, VALUECALL)
  XCALL(yConvert(yV->restvar, &yV->yGen), -1, 216)
  XSYMBOL(217, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 217)
  XSYMBOL(469, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) goto yl_40_ignore;
  // The clause n_5_6_3_2_h takes the place of n_5_6_3_2_e for RESTART and RESTART ACKNOWLEDGE. On
  // StatusAndIgnore no restart process is created, because the creation comes after this decision.
  XSYMBOL(218, VALUECALL)
  XCALL(yConvert(yV->restvar, &yV->yGen), -1, 218)
  XSYMBOL(219, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_h, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 219)
  XSYMBOL(470, DECISION)
  if (!yChecked(yV->yRes, {yOK, yStatusAndIgnore})) goto yl_suspend;
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(220, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yStatus), -1, 220)
    XSYMBOL(471, OUTPUT)
    yToUser(VarP, ySigR_z_Q2971Interface_1E_status, yV->yStatus);
    XSYMBOL(472, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  // A second RESTART while the first is still handled finds restartInPId set and goes to the same
  // process, so no more than one is created for this direction here.
  XSYMBOL(473, DECISION)
  if (xDecision(xIsNull(yV->restartInPId))) {
    XSYMBOL(221, VALUECALL)
    XCALL(yFrame_createRestart(SDL_False, &yV->PId), -1, 221)
    XSYMBOL(474, TASK)
    yAssignedPId("PId := ", &yV->PId);
  }
  // The receiver is restartInPId and not PId, for PId is set only when a process has just been
  // created. createRestart(false) therefore has to register the new process in restartInPId before
  // it returns.
  XSYMBOL(475, OUTPUT)
  yIndication(VarP, ySigR_z_Q2971Types_00020J_restartind, yV->restartInPId, yV->restvar);
  XSYMBOL(476, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_40_ignore:
  XSYMBOL(477, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 41: RESTART ACKNOWLEDGE from the user side, to the restart process this side started.
  XINPUT(41)
  yTakeMessage(VarP, &yV->restackvar, "restackvar := ");
  // The acknowledgement answers a RESTART sent by this side, so it belongs to the process in
  // restartOutPId, while the RESTART of transition 40 belongs to restartInPId.
  XSYMBOL(222, VALUECALL)
  XCALL(yConvert(yV->restackvar, &yV->yGen), -1, 222)
  XSYMBOL(223, VALUECALL)
  XCALL(yFrame_clause(xClause::n_4_3, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 223)
  XSYMBOL(478, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  // This drop ends on the spot and not at a common label; each of the three has its own symbol
  // number, so the trace shows which check has ended it.
  if (yV->yRes != yOK) {
    XSYMBOL(479, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(224, VALUECALL)
  XCALL(yConvert(yV->restackvar, &yV->yGen), -1, 224)
  XSYMBOL(225, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 225)
  XSYMBOL(480, DECISION)
  if (!yChecked(yV->yRes, {yOK, yIgnore})) goto yl_suspend;
  if (yV->yRes != yOK) {
    XSYMBOL(481, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(226, VALUECALL)
  XCALL(yConvert(yV->restackvar, &yV->yGen), -1, 226)
  XSYMBOL(227, VALUECALL)
  XCALL(yFrame_clause(xClause::n_5_6_3_2_h, yV->yGen, xSysD.NullPId, &yV->yRes), -1, 227)
  XSYMBOL(482, DECISION)
  if (!yChecked(yV->yRes, {yOK, yStatusAndIgnore})) goto yl_suspend;
  if (yV->yRes == yStatusAndIgnore) {
    XSYMBOL(228, VALUECALL)
    XCALL(yConvert(yV->outgen, &yV->yStatus), -1, 228)
    XSYMBOL(483, OUTPUT)
    yToUser(VarP, ySigR_z_Q2971Interface_1E_status, yV->yStatus);
    XSYMBOL(484, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  // The receiver is taken directly from restartOutPId; unlike transition 40 this one creates no
  // process.
  XSYMBOL(485, OUTPUT)
  yIndication(VarP, ySigR_z_Q2971Types_00020L_restart_acknowledgeind, yV->restartOutPId,
              yV->restackvar);
  XSYMBOL(486, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 45: the access point needs an incoming call control for cr.
  XINPUT(45)
  yV->cr = xSignalParams<yPDef_z_Q2971Interface_2Z_create_icc_req>(VarP)->Param1;
  // cr is a process variable because the steps below and yDeleteToPartner in the later transitions
  // read it from there.
  yAssignedCR("cr := ", &yV->cr);
  XSYMBOL(502, CREATE)
  {
    // The process set is found by its name in the block of this process, so renaming
    // IncomingCallControl in the SDL system has to be followed here.
    xPrsIdNode Set = xProcessSetIn(VarP, "IncomingCallControl");
    auto *S = xStartUpOf<yCallControlStartUp>(VarP, Set);
    // The start-up signal can be null; then no parameters are filled in, but xCreate is still
    // called so that the kernel handles the attempt. The first parameter is the sender of the
    // request, so the new call control knows the access point and not the coordination as its
    // partner.
    if (S != nullptr) {
      S->Param1 = VarP->Sender;
      S->Param2 = yV->rptype;
      S->Param3 = yV->trunknr;
    }
    xCreate(VarP, Set, S);
  }
  // OFFSPRING has to be read before this process creates another one. By the rules of SDL it is
  // null when no instance was created; xSetDispatch then takes its null path and no entry remains.
  XSYMBOL(503, TASK)
  xSetDispatch(yV, yV->cr, VarP->Offspring);
  // Example: with maxcr 4 a call reference 9 raises it to 9, and a later 6 leaves it at 9. Without
  // this step the reset walk would stop at 4 and call 9 would not be told.
  XSYMBOL(504, DECISION)
  if (xDecision(yV->cr > yV->maxcr)) {
    XSYMBOL(505, TASK)
    yV->maxcr = yV->cr;
    yAssignedCR("maxcr := ", &yV->maxcr);
  }
  // The confirmation is sent after the entry is made, so when the access point learns of the new
  // process, messages with this call reference can already be dispatched to it. It is sent also
  // when OFFSPRING is null, so the waiting access point gets its answer.
  XSYMBOL(506, OUTPUT)
  {
    auto *S = xGetSignalOf<yPDef_z_Q2971Interface_30_create_icc_cnf>(
        &ySigR_z_Q2971Interface_30_create_icc_cnf, xSysD.NoReceiver, VarP->Self);
    S->Param1 = VarP->Offspring;
    xOutput(S);
  }
  XSYMBOL(507, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 46: an outgoing call control ends.
  XINPUT(46)
  yV->cr = xSignalParams<yPDef_z_Q2971Interface_32_delete_occ_req>(VarP)->Param1;
  yAssignedCR("cr := ", &yV->cr);
  // The access point is told first and the entry is cleared afterwards; both take the call
  // reference from cr, which the task does not change.
  XSYMBOL(508, OUTPUT)
  yDeleteToPartner(VarP, yV, false);
  // From here a message with this call reference finds null, and its last check decides the
  // answer. maxcr is not lowered, which costs nothing as the walk steps over references without an
  // entry.
  XSYMBOL(509, TASK)
  xSetDispatch(yV, yV->cr, xSysD.NullPId);
  XSYMBOL(510, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 47: an incoming call control ends.
  XINPUT(47)
  {
    auto *S = xSignalParams<yPDef_z_Q2971Interface_31_delete_icc_req>(VarP);
    yV->cr = S->Param1;
    yAssignedCR("cr := ", &yV->cr);
    // The trunk number is passed on as the call control has sent it and not replaced by this
    // process's own trunknr.
    yV->atrunk = S->Param2;
    xAssigned("atrunk := ", &yV->atrunk, &ySrtR_z_Q2971Interface_4I_trunknumber);
  }
  XSYMBOL(511, OUTPUT)
  yDeleteToPartner(VarP, yV, true);
  XSYMBOL(512, TASK)
  xSetDispatch(yV, yV->cr, xSysD.NullPId);
  XSYMBOL(513, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 48: a restart process ends.
  XINPUT(48)
  XSYMBOL(514, DECISION)
  if (xDecision(xEq_SDL_PId(&VarP->Sender, &yV->restartInPId))) {
    // The sender alone tells which of the two has ended. Only the variable is cleared; a later
    // RESTART then finds null and creates a new process.
    XSYMBOL(515, TASK)
    yV->restartInPId = xSysD.NullPId;
    yAssignedPId("restartInPId := ", &yV->restartInPId);
  } else {
    // A sender that is not restartInPId is taken for the other process without a second
    // comparison, so this signal may come from the two restart processes only.
    XSYMBOL(516, TASK)
    yV->restartOutPId = xSysD.NullPId;
    yAssignedPId("restartOutPId := ", &yV->restartOutPId);
  }
  XSYMBOL(517, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 49: the access point starts a restart of the trunk.
  XINPUT(49)
  XSYMBOL(239, VALUECALL)
  XCALL(yFrame_createRestart(SDL_True, &yV->PId), -1, 239)
  XSYMBOL(518, TASK)
  yAssignedPId("PId := ", &yV->PId);
  // The reply goes to the sender of the request and not to partner, and carries the PId of the
  // process so that the access point can address it.
  XSYMBOL(519, OUTPUT)
  {
    auto *S = xGetSignalOf<yPDef_z_Q2971Interface_35_create_restart_cnf>(
        &ySigR_z_Q2971Interface_35_create_restart_cnf, VarP->Sender, VarP->Self);
    S->Param1 = yV->PId;
    xOutput(S);
  }
  XSYMBOL(520, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 50: a party control cannot do point-to-multipoint.
  XINPUT(50)
  XSYMBOL(240, CALL)
  XCALL(ySwitchRPType(yV), -1, 240)
  XSYMBOL(521, OUTPUT)
  {
    // Tells the access point which trunk is concerned by its number, since partner may serve more
    // than this one. The call to change rptype comes first, so the coordination is already
    // switched when the access point reacts.
    auto *S = xGetSignalOf<yPDef_z_Q2971Interface_2T_trunk_understands_no_ptmp>(
        &ySigR_z_Q2971Interface_2T_trunk_understands_no_ptmp, yV->partner, VarP->Self);
    S->Param1 = yV->trunknr;
    xOutput(S);
  }
  XSYMBOL(522, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- 51: the access point clears every call of the trunk; the restart
  // processes are told and stay registered.
  XINPUT(51)
  XSYMBOL(523, DECISION)
  if (!xDecision(xIsNull(yV->restartInPId))) {
    // Both restart variables keep their values after the signal. They are cleared when the process
    // sends its delete_restart_req, so messages for it still find it until then.
    XSYMBOL(524, OUTPUT)
    ySignal(VarP, ySigR_z_Q2971Interface_2U_reset_calls, yV->restartInPId);
  }
  XSYMBOL(525, DECISION)
  if (!xDecision(xIsNull(yV->restartOutPId))) {
    XSYMBOL(526, OUTPUT)
    ySignal(VarP, ySigR_z_Q2971Interface_2U_reset_calls, yV->restartOutPId);
  }
  // The walk begins at 0 although calls have higher references, because entry 0 can be set too.
  // The flag is cleared here as it still holds the end of the previous walk.
  XSYMBOL(527, TASK)
  yV->index = 0;
  yV->yWalkEnded = false;
  yAssignedCR("index := ", &yV->index);
// Example with entries 3 and 7 and maxcr 7: index 0 reads null and is passed over, 3 is told and
// cleared, 7 is told and cleared, then there is no next entry, the flag becomes true and the test
// ends the loop.
yl_reset:
  XSYMBOL(528, DECISION)
  if (xDecision(!yV->yWalkEnded && yV->index <= yV->maxcr)) {
    XSYMBOL(529, DECISION)
    if (!xDecision(xIsNull(xDispatchOf(yV, yV->index)))) {
      // The signal has to go out before the entry is set to null, as the receiver is read from the
      // table. Clearing the entry at once means that messages for the ended call no longer reach
      // its process, even while that process is still shutting down.
      XSYMBOL(530, OUTPUT)
      ySignal(VarP, ySigR_z_Q2971Interface_2U_reset_calls, xDispatchOf(yV, yV->index));
      XSYMBOL(531, TASK)
      xSetDispatch(yV, yV->index, xSysD.NullPId);
    }
    // index := the next call reference with an entry (xNextDispatch).
    XSYMBOL(532, TASK)
    if (xNextDispatch(yV, yV->index, &yV->index))
      yAssignedCR("index := ", &yV->index);
    else
      yV->yWalkEnded = true;
    // The walk goes on from index although its entry may just have been dropped; the search needs
    // the number only, not the entry. The end is marked by the flag, so index keeps no special
    // value for it.
    goto yl_reset;
  }
  XSYMBOL(533, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  YPAD_END
}
#undef yV

// ---------------------------------------------------------------------------
// The nodes of Coord_PT.

namespace {
// The head of the process's node list: the process itself and its start-up signal. The other nodes
// are in a list of their own, so a caller can place further nodes between the two.
xIdNode yNodes_Coord[] = {&yCOORD.Id, &ySigR_z_Q2971Types_00022C_coord_pt.Id};
// The list is built once, at the first call, and not changed afterwards. That matters because the
// tail below keeps a bare pointer to its data, which a later push_back could invalidate.
std::vector<xIdNode> &yTailNodes() {
  static std::vector<xIdNode> L = [] {
    std::vector<xIdNode> R = {&ySrtR_z_Q2971Types_00022C17_crtopid.Id,
                              &ySigR_z_Q2971Types_00022C_t309.Id,
                              &yStaR_z_Q2971Types_00022C_coord_pt_Idle.Id,
                              &yStaR_z_Q2971Types_00022C_coord_pt_Established.Id,
                              &yStaR_z_Q2971Types_00022C_coord_pt_AwaitEstablish.Id,
                              &yStaR_z_Q2971Types_00022C_coord_pt_Unconnected.Id,
                              &yStaR_z_Q2971Types_00022C_coord_pt_Asterisk.Id};
    // The variables are added in the order of yVars_Coord, behind the sort, the timer and the
    // states. A variable added to that array appears here by itself.
    for (xVarIdStruct &V : yVars_Coord) R.push_back(&V.Id);
    return R;
  }();
  return L;
}
} // namespace

const xNodeList yTree_z_Q2971Types_00022C_coord_pt = {yNodes_Coord, std::size(yNodes_Coord)};
// This runs during the initialization of the file's globals. yVars_Coord stands above and is
// therefore ready when yTailNodes walks over it; moving this definition above the array would
// break that order.
const xNodeList yTree_z_Q2971Types_00022C_coord_pt_tail = {yTailNodes().data(),
                                                           yTailNodes().size()};
