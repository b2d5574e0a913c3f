// The party control PartyControl_PT and its procedures whatPartyState,
// destroySelf, resetTimers and gen2Loc (the checks are in
// partycontrolchecks.cpp).
//
// Restart addresses: each transition is entered at its number, and a
// transition that waits for a remote reply goes on at the numbers after
// it (the status report's whatLinkState, otherPartyActive, the owed
// status's whatLinkState, in that order):
//    1 drop_party_req
//    2 DROP_PARTYind in a party state (3, 4, 5)
//    6 DROP_PARTYind in DropPartyInitiated, the collision (7, 8, 9)
//   10 DROP_PARTY_ACKNOWLEDGEind in a party state (11, 12, 13)
//   14 DROP_PARTY_ACKNOWLEDGEind in DropPartyInitiated (15, 16, 17)
//   18 T398 (19 otherPartyActive)
//   20 ADD_PARTY_REJECTind in DropPartyInitiated (21, 22, 23)
//   24 drop_party_acknowledge_req
//   25 release_req in every state but AddPartyReceived
//   26 release_req in AddPartyReceived (27 whatLinkState)
//   28 RELEASEind
//   29 STATUS_ENQUIRYind (30 whatLinkState)
//   31 STATUSind (32 otherPartyActive)
//   33 kill_party
//   34 the call of whatPartyState
// The start transition is symbol 0; the symbols of the bodies follow from
// 35 in the order of this file, the places where a call resumes among
// them.
//
// The steps that several transitions share (the owed status, the status
// report, the clearing sequence, the state restore, the check of the
// message in hand) are written out in each, with symbols of their own.
#include "q2971/types/partycontrol.h"

#include <array>
#include <vector>

#include "q2971/types/converterframes.h"
#include "q2971/types/partycontrolchecks.h"

#define yNET yBloR_z_Q2971Types_0002_q2971net_bt
#define yPC yPrsR_z_Q2971Types_00022I_partycontrol_pt

// T398 is declared as a timer whose record has no parameters, so an instance has one T398 at a
// time and its expiry brings no data with it. The expiry transition therefore has to work from
// what the instance record kept.
YSIGNAL(z_Q2971Types_00022I_t398, xTimerEC, "T398", yPC, xTimerRecord<>)
YSTARTUP(z_Q2971Types_00022I_partycontrol_pt, "-", yNET, yPDef_z_Q2971Types_00022I_partycontrol_pt)

namespace {

using yGen = z_Q2971Interface_3N_genmsg;
using yResult = z_Q2971Interface_4J_checkresulttype;
using yES = z_Q2971Interface_4A_es_ie;
using yCS = z_Q2971Interface_49_cs_ie;

// Short names for the super type's state numbers. AddPartyDelivered has none: no transition of
// this body goes there, and its column in the state table is all 0.
enum : int32_t {
  yAPI = z_Q2971Types_00022I_partycontrol_pt_AddPartyInitiated,
  yPAR = z_Q2971Types_00022I_partycontrol_pt_PartyAlertingReceived,
  yPAD = z_Q2971Types_00022I_partycontrol_pt_PartyAlertingDelivered,
  yAS = z_Q2971Types_00022I_partycontrol_pt_ActiveState,
  yAPR = z_Q2971Types_00022I_partycontrol_pt_AddPartyReceived,
  yDPI = z_Q2971Types_00022I_partycontrol_pt_DropPartyInitiated,
  yDPR = z_Q2971Types_00022I_partycontrol_pt_DropPartyReceived,
  yNull = z_Q2971Types_00022I_partycontrol_pt_NullState
};
// Entry numbers of the transitions. The gaps are the resume numbers given to XRPC_WAIT: yE_Drop is
// 2, its waits resume at 3, 4 and 5, and the next entry is 6. The state table repeats these values
// as plain numbers and nothing ties the two together, so a change here has to be made there and in
// the waits as well.
enum : int32_t {
  yE_DropReq = 1,
  yE_Drop = 2,
  yE_DropCollision = 6,
  yE_DropAck = 10,
  yE_DropAckPending = 14,
  yE_T398 = 18,
  yE_AddRejPending = 20,
  yE_DropAckReq = 24,
  yE_ReleaseReq = 25,
  yE_ReleaseReqAdding = 26,
  yE_ReleaseInd = 28,
  yE_StatusEnq = 29,
  yE_Status = 31,
  yE_Kill = 33,
  yE_WhatPartyState = 34
};

constexpr yES yP0 = z_Q2971Interface_4A0_p0, yP2 = z_Q2971Interface_4A2_p2,
              yP5 = z_Q2971Interface_4A5_p5, yP6 = z_Q2971Interface_4A6_p6;
// UN12 is reported when the call goes with its last party and cc is not asked for a link state.
// UN10 and UN4 are the two link states in which a release during AddPartyReceived still sends an
// ADD PARTY REJECT.
constexpr yCS yUN4 = z_Q2971Interface_494_un4, yUN10 = z_Q2971Interface_49A_un10,
              yUN12 = z_Q2971Interface_49C_un12;
// no30 goes into the status that answers an enquiry. no31 replaces the received cause where the
// end of the last party clears the call, and where a reported P0 ends this party.
constexpr SDL_Integer yNo30 = z_Q2971Interface_487_no30, yNo31 = z_Q2971Interface_488_no31;

xSortIdNode const yGenSort = &ySrtR_z_Q2971Interface_3N_genmsg;
xSortIdNode const yResSort = &ySrtR_z_Q2971Interface_4J_checkresulttype;
xSortIdNode const yESSort = &ySrtR_z_Q2971Interface_4A_es_ie;
xSortIdNode const yLocSort = &ySrtR_z_Q2971Interface_4H_location;

} // namespace

// ---------------------------------------------------------------------------
// The state table: the transition each state takes each input to (0: the
// input is discarded). The inputs that only a subtype takes have no row.

YSTATE_COLUMNS(z_Q2971Types_00022I_partycontrol_pt, AddPartyInitiated, PartyAlertingReceived,
               PartyAlertingDelivered, ActiveState, AddPartyReceived, DropPartyInitiated,
               DropPartyReceived, NullState, AddPartyDelivered)
namespace {
// clang-format off
constexpr yStateRow_z_Q2971Types_00022I_partycontrol_pt yStateTable[] = {
  //                                               API  PAR  PAD  AS   APR  DPI  DPR  Null APD
  {&ySigR_z_Q2971Types_00020B_releaseind,            {28,  28,  28,  28,  28,  28,  28,  28,  0}},
  {&ySigR_z_Q2971Types_00020Y_drop_partyind,         { 2,   2,   2,   2,   2,   6,   0,   0,  0}},
  {&ySigR_z_Q2971Interface_24_drop_party_req,        { 1,   1,   1,   1,   0,   0,   0,   0,  0}},
  {&ySigR_z_Q2971Interface_25_drop_party_acknowledge_req,
                                                     { 0,   0,   0,   0,   0,   0,  24,   0,  0}},
  {&ySigR_z_Q2971Types_000219_kill_party,            {33,  33,  33,  33,  33,  33,  33,  33,  0}},
  {&ySigR_z_Q2971Interface_1U_release_req,           {25,  25,  25,  25,  26,  25,  25,  25,  0}},
  {&ySigR_z_Q2971Types_00020H_status_enquiryind,     {29,  29,  29,  29,  29,  29,  29,  29,  0}},
  {&ySigR_z_Q2971Types_00020F_statusind,             {31,  31,  31,  31,  31,  31,  31,  31,  0}},
  {&ySigR_z_Q2971Types_000210_drop_party_acknowledgeind,
                                                     {10,  10,  10,  10,  10,  14,   0,   0,  0}},
  {&ySigR_z_Q2971Types_00020W_add_party_rejectind,   { 0,   0,   0,   0,   0,  20,   0,   0,  0}},
  {&ySigR_z_Q2971Types_00022I_t398,                  { 0,   0,   0,   0,   0,  18,   0,   0,  0}},
  {&ySigR_pCALL_z_Q2971Types_00022M_whatpartystate,  {34,  34,  34,  34,  34,  34,  34,  34,  0}},
};
// clang-format on
} // namespace
// Each state picks its own column out of yStateTable, so the column order in YSTATE_COLUMNS and
// the order of the numbers in every row must agree. A DROP_PARTYind, for example, enters at 2 in
// ActiveState and at 6 in DropPartyInitiated.
YSTATE(z_Q2971Types_00022I_partycontrol_pt, AddPartyInitiated, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022I_partycontrol_pt, PartyAlertingReceived, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022I_partycontrol_pt, PartyAlertingDelivered, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022I_partycontrol_pt, ActiveState, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022I_partycontrol_pt, AddPartyReceived, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022I_partycontrol_pt, DropPartyInitiated, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022I_partycontrol_pt, DropPartyReceived, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022I_partycontrol_pt, NullState, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022I_partycontrol_pt, AddPartyDelivered, xInputsFrom<yStateTable>)
YSTATE_ASTERISK(z_Q2971Types_00022I_partycontrol_pt)

static xPrdIdNode yVirtuals_PartyControl[] = {&yPrdR_z_Q2971Types_00022I0Q_resettimers,
                                              &yPrdR_z_Q2971Types_00022I0R_gen2loc, nullptr};
// The virtuals list fixes the slots: resetTimers first, gen2Loc second, nullptr at the end. A
// subtype's list has to keep this order, as OutgoingPartyControl_PT does when it puts its own
// gen2Loc in the second slot and leaves the first as it is.
YPROCESS(z_Q2971Types_00022I_partycontrol_pt, "PartyControl_PT", yNET, yPartyControl,
         yPAD_z_Q2971Types_00022I_partycontrol_pt,
         YSTATES(yStaR_z_Q2971Types_00022I_partycontrol_pt_AddPartyInitiated,
                 yStaR_z_Q2971Types_00022I_partycontrol_pt_PartyAlertingReceived,
                 yStaR_z_Q2971Types_00022I_partycontrol_pt_PartyAlertingDelivered,
                 yStaR_z_Q2971Types_00022I_partycontrol_pt_ActiveState,
                 yStaR_z_Q2971Types_00022I_partycontrol_pt_AddPartyReceived,
                 yStaR_z_Q2971Types_00022I_partycontrol_pt_DropPartyInitiated,
                 yStaR_z_Q2971Types_00022I_partycontrol_pt_DropPartyReceived,
                 yStaR_z_Q2971Types_00022I_partycontrol_pt_NullState,
                 yStaR_z_Q2971Types_00022I_partycontrol_pt_AddPartyDelivered),
         {.Virtuals = yVirtuals_PartyControl, .IsType = true})

namespace {
using yStartUp = yPDef_z_Q2971Types_00022I_partycontrol_pt;
// The five formal parameters, each tied to a numbered parameter of the start-up signal: Param1 is
// trunknr, Param2 partner, up to Param5 for myer. Whoever creates the process must fill the signal
// in this order; three of the five have the same PId sort, so a swap among them would go
// unnoticed.
std::array yFormals_PartyControl = {
    YFORMAL(yPC, "trunknr", yPartyControl, trunknr, ySrtR_z_Q2971Interface_4I_trunknumber, yStartUp,
            Param1),
    YFORMAL(yPC, "partner", yPartyControl, partner, xSrtR_SDL_PId, yStartUp, Param2),
    YFORMAL(yPC, "Coord", yPartyControl, Coord, xSrtR_SDL_PId, yStartUp, Param3),
    YFORMAL(yPC, "cc", yPartyControl, cc, xSrtR_SDL_PId, yStartUp, Param4),
    YFORMAL(yPC, "myer", yPartyControl, myer, ySrtR_z_Q2971Interface_4M_er_ie, yStartUp, Param5)};
#define yVAR(Name, Sort) YVARIABLE(yPC, #Name, yPartyControl, Name, Sort)
// The variables that are described to the run-time system. The record's working fields, such as
// yGen, yRes, yLoc, yStatus and yReply, are not listed; they carry results from one symbol of the
// body to a later one.
std::array yVars_PartyControl = {
    yVAR(es, ySrtR_z_Q2971Interface_4A_es_ie),
    yVAR(mycr, ySrtR_z_Q2971Interface_4L_cr_ie),
    yVAR(secondCauseSet, xSrtR_SDL_Boolean),
    yVAR(secondCause, ySrtR_z_Q2971Interface_4O_cause_ie),
    yVAR(setupvar, ySrtR_z_Q2971Interface_3T_setupmsg),
    yVAR(alertvar, ySrtR_z_Q2971Interface_3W_alertingmsg),
    yVAR(relvar, ySrtR_z_Q2971Interface_3P_releasemsg),
    yVAR(relcvar, ySrtR_z_Q2971Interface_3Q_release_completemsg),
    yVAR(convar, ySrtR_z_Q2971Interface_3Y_connectmsg),
    yVAR(addvar, ySrtR_z_Q2971Interface_41_add_partymsg),
    yVAR(dropvar, ySrtR_z_Q2971Interface_45_drop_partymsg),
    yVAR(palertvar, ySrtR_z_Q2971Interface_42_party_alertingmsg),
    yVAR(addackvar, ySrtR_z_Q2971Interface_43_add_party_acknowledgemsg),
    yVAR(addrejvar, ySrtR_z_Q2971Interface_44_add_party_rejectmsg),
    yVAR(dropackvar, ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg),
    yVAR(statusvar, ySrtR_z_Q2971Interface_3U_statusmsg),
    yVAR(statusenqvar, ySrtR_z_Q2971Interface_3X_status_enquirymsg),
    yVAR(outgen, ySrtR_z_Q2971Interface_3N_genmsg),
    yVAR(dropmsg, ySrtR_z_Q2971Interface_45_drop_partymsg),
    yVAR(sendStatus, xSrtR_SDL_Boolean)};
#undef yVAR

// ---------------------------------------------------------------------------
// Helpers of the body.

template <class T>
void yAssign(T *Var, const T &Value, const char *Text, xSortIdNode Sort) {
  *Var = Value;
  // Called after the store, so that the variable it is pointed at already holds the new value.
  xAssigned(Text, Var, Sort);
}
// es and the state of the process have to move together: whoever sets P5 must go on to
// DropPartyInitiated, and P6 goes with DropPartyReceived. yPartyStateOf rebuilds the state from
// es, so a mismatch would send a later restore to the wrong state.
void ySetES(yPartyControl *V, yES Value) { yAssign(&V->es, Value, "es := ", yESSort); }
// Replaces the whole of outgen, with its cause, es and cs. Changes to single fields must therefore
// come after this call, and anything still needed from the old outgen, such as an owed status,
// must be sent before it.
void yOutgenFromGen(yPartyControl *V) { yAssign(&V->outgen, V->yGen, "outgen := ", yGenSort); }
// Overwrites the cause alone and leaves the rest of outgen as it was.
void yOutgenCause(yPartyControl *V, SDL_Integer Cause) {
  V->outgen.cause = Cause;
  xAssigned("outgen!cause := ", &V->outgen.cause, &ySrtR_z_Q2971Interface_4O_cause_ie);
}
// Copies the first parameter of the signal being consumed into the instance record. This has to
// happen at the start of a transition: after a wait for a remote reply, xSignalParams gives the
// reply and the message is out of reach.
template <class Msg>
void yTake(xPrsNode VarP, Msg *Var) {
  *Var = xSignalParams<xSignalRecord<Msg>>(VarP)->Param1;
}
// A message request to Coord.
template <class Msg>
void yToCoord(xPrsNode VarP, yPartyControl *V, xSignalIdStruct &Sig, const Msg &M) {
  // The message type picks the record layout, so Sig must be a signal whose single parameter is a
  // Msg; the compiler does not check that the two belong together.
  auto *S = xGetSignalOf<xSignalRecord<Msg>>(&Sig, V->Coord, VarP->Self);
  S->Param1 = M;
  xOutput(S);
}
// An indication with the Location that gen2Loc gave, to partner.
template <class Msg>
void yToPartner(xPrsNode VarP, yPartyControl *V, xSignalIdStruct &Sig, const Msg &M) {
  // The second parameter is whatever yLoc holds now. Each caller runs yLocOf on the matching
  // message just before; without that step the indication would carry the location of an earlier
  // one.
  auto *S =
      xGetSignalOf<xSignalRecord<Msg, z_Q2971Interface_4H_location>>(&Sig, V->partner, VarP->Self);
  S->Param1 = M;
  S->Param2 = V->yLoc;
  xOutput(S);
}
// Confirms to SENDER, the process whose signal was consumed last. Where a remote call comes in
// between, that is the process that replied to it.
void yReleaseCnf(xPrsNode VarP) {
  xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_z_Q2971Types_000217_release_cnf, VarP->Sender,
                                        VarP->Self));
}
// Sends yRel, not outgen: the caller must have converted outgen into yRel after its last change to
// the cause.
void yReleaseReqToCC(xPrsNode VarP, yPartyControl *V) {
  auto *S = xGetSignalOf<yPDef_z_Q2971Interface_1U_release_req>(
      &ySigR_z_Q2971Interface_1U_release_req, V->cc, VarP->Self);
  S->Param1 = V->yRel;
  xOutput(S);
}
// T398 is started in one place, the transition of drop_party_req that enters DropPartyInitiated,
// so it runs while the party waits for an answer to its own drop.
void ySetT398(xPrsNode VarP) {
  xSetTimer(xTimerOf<xTimerRecord<>>(VarP, ySigR_z_Q2971Types_00022I_t398),
            SDL_Duration_Lit(yPartyT398, 0));
}
// Needed beside resetTimers, since the default body of that procedure resets nothing. The paths
// that accept an answer in DropPartyInitiated call this one directly.
void yResetT398(xPrsNode VarP) {
  xResetTimer(xTimerOf<xTimerRecord<>>(VarP, ySigR_z_Q2971Types_00022I_t398));
}
// The remote calls to cc.
void yAskLinkState(xPrsNode VarP, yPartyControl *V) {
  // First half of a remote call: the request goes out here and the answer comes as a separate
  // reply signal. XRPC_WAIT has to follow, with the number at which the body goes on.
  auto *C = xRemoteCallTo<yPDef_pCALL_z_Q2971Types_013_whatlinkstate>(
      VarP, V->cc, ySigR_pCALL_z_Q2971Types_013_whatlinkstate);
  xOutput(C);
}
// Second half of the call: reads the reply as the signal being consumed. It is valid after the
// resume until the next signal is taken, and reading it twice gives the same value.
yCS yLinkState(xPrsNode VarP) {
  return xSignalParams<yPDef_pREPLY_z_Q2971Types_013_whatlinkstate>(VarP)->Param1;
}
// Er is the endpoint reference of the message in hand, or of the stored drop on T398, and not the
// instance's myer. The answer chooses between ending this party alone and clearing the whole call.
void yAskOtherParty(xPrsNode VarP, yPartyControl *V, z_Q2971Interface_4M_er_ie Er) {
  auto *C = xRemoteCallTo<yPDef_pCALL_z_Q2971Types_014_otherpartyactive>(
      VarP, V->cc, ySigR_pCALL_z_Q2971Types_014_otherpartyactive);
  C->Param1 = Er;
  xOutput(C);
}
// Turns the SDL Boolean of the reply into a bool: true means that the call goes on without this
// party.
bool yOtherParty(xPrsNode VarP) {
  return xSignalParams<yPDef_pREPLY_z_Q2971Types_014_otherpartyactive>(VarP)->Param1 != 0;
}

// The instance's gen2Loc of the GENmsg in hand into yLoc.
xPrdNode yLocOf(xPrsNode VarP, yPartyControl *V, const yGen &G) {
  // Gives the prepared call for XCALL_TO; yLoc is filled once that call has run, not when this
  // function returns. The procedure is virtual, so a subtype's gen2Loc supplies the location.
  return yPartyGen2Loc(VarP, G, &V->yLoc);
}
// Needs yGen filled by a converter first. The result lands in yRes, and the branches that follow
// go on with outgen as it stands after the check, for instance with its cause2 in the cause-split
// case.
xPrdNode yCheck(yPartyControl *V) { return yPartyCheckMsg(V->yGen, &V->yRes); }

// The reply of the call being served: to the caller, with the call's
// parameter; held in the record until it is output.
using yReplyRecord = yPDef_pREPLY_z_Q2971Types_00022M_whatpartystate;
// The reply is made before the procedure runs, while the call is still the signal being consumed.
// Its address goes into the record because a local variable would be lost when the body is left
// and entered again around the procedure call.
void yTakeCall(xPrsNode VarP, yPartyControl *V) {
  auto *R = xRemoteReply<yReplyRecord>(VarP, ySigR_pREPLY_z_Q2971Types_00022M_whatpartystate);
  R->Param1 = xSignalParams<yPDef_pCALL_z_Q2971Types_00022M_whatpartystate>(VarP)->Param1;
  V->yReply = &R->Head;
}
// The procedure's result pointer leads straight into the reply's parameter, so es gets into the
// reply with no copy afterwards. The cast from the stored header back to the whole record relies
// on Head being its first member.
xPrdNode yWhatPartyState(yPartyControl *V) {
  auto *F = xGetPrdOf<yVDef_z_Q2971Types_00022I0F_whatpartystate>(
      &yPrdR_z_Q2971Types_00022I0F_whatpartystate);
  F->Result = &reinterpret_cast<yReplyRecord *>(V->yReply)->Param1;
  return &F->Head;
}
// The pointer is cleared after the output because the signal has been handed over and the record
// must not use it again.
void yOutputReply(yPartyControl *V) {
  SDL_Output(V->yReply, nullptr);
  V->yReply = nullptr;
}

// The answers of the decision on a check result.
enum class yOn { OK, CauseSplitAndOK, StatusAndOK, Ignore, StatusAndIgnore, ClearCall, Other };
// Split tells whether the message can be given CauseSplitAndOK (a DROP
// PARTY); any result the table does not list is a decision error.
yOn yDecide(yResult R, bool Split) {
  // Both spellings of a bad result end in Other: a value outside the list, and causesplitandok
  // when Split is false. For a DROP PARTY, causesplitandok gives CauseSplitAndOK; for an ADD PARTY
  // REJECT the same value gives Other and so a decision error.
  switch (xDecisionOf(R, yResSort)) {
    case z_Q2971Interface_4J0_ok:
      return yOn::OK;
    case z_Q2971Interface_4J5_causesplitandok:
      return Split ? yOn::CauseSplitAndOK : yOn::Other;
    case z_Q2971Interface_4J3_statusandok:
      return yOn::StatusAndOK;
    case z_Q2971Interface_4J1_ignore:
      return yOn::Ignore;
    case z_Q2971Interface_4J2_statusandignore:
      return yOn::StatusAndIgnore;
    case z_Q2971Interface_4J4_clearcall:
      return yOn::ClearCall;
    default:
      return yOn::Other;
  }
}

} // namespace

// Gives the state that belongs to a call state code. The table is indexed by the code, so its
// order has to follow p0 to p7: es P2 gives AddPartyReceived, P5 DropPartyInitiated and P7
// ActiveState.
int32_t yPartyStateOf(yES Es) {
  static constexpr int32_t States[] = {yNull, yAPI, yAPR, yPAD, yPAR, yDPI, yDPR, yAS};
  // The range check keeps a code outside the eight entries from reading beyond the table; such a
  // code gives -1, which is not the number of a state.
  return Es >= 0 && Es < static_cast<yES>(std::size(States)) ? States[Es] : -1;
}

// ---------------------------------------------------------------------------
// The steps that several transitions share, as each writes them out:
//   owed status (code, the call state asked or UN12): when sendStatus,
//     outgen!es := code; outgen!cs := whatLinkState of cc, or UN12;
//     sendStatus := false; output STATUSreq(gen2Status(outgen)) to Coord;
//   status report: outgen!es := es; outgen!cs := whatLinkState of cc;
//     output STATUSreq(gen2Status(outgen)) to Coord;
//   clearing sequence: destroySelf; output release_complete_ind
//     (gen2Relc(outgen), gen2Loc(outgen)) to partner; when secondCauseSet,
//     outgen!cause := secondCause; output release_req(gen2Rel(outgen)) to
//     cc; stop;
//   state restore: the next state is the one whose code es holds;
//   the check of the message in hand: its converter, then checkMsg, then
//     the decision on the result.

// The decision error on a result no row takes.
#define yRESULT_ERROR                 \
  xDecisionError(yV->yRes, yResSort); \
  goto yl_suspend;

// ---------------------------------------------------------------------------
// The body.

#define yV yVarP

// One function holds all transitions and is entered again at a restart address after each
// procedure call and remote reply. Nothing may be kept in local variables across XCALL_TO or
// XRPC_WAIT; that is why converter results, the check result and the location live in the instance
// record.
YPAD_FUNCTION(yPAD_z_Q2971Types_00022I_partycontrol_pt) {
  // The start transition. A subtype runs it through XSTART_SUPER, so these defaults hold for its
  // instances too. It ends with es at P0 in NullState, the pair that yPartyStateOf expects.
  YPAD_BEGIN(yPartyControl)
  XSYMBOL(35, TASK)
  yV->es = yP0;
  yV->mycr = 0;
  // secondCauseSet guards secondCause: the value stored next is a placeholder that is not sent
  // while the flag is false. Once a cause split sets the flag, nothing in this body clears it, so
  // it lasts until the party ends.
  yV->secondCauseSet = SDL_False;
  yV->secondCause = z_Q2971Interface_480_no1;
  yDef_z_Q2971Interface_3T_setupmsg(&yV->setupvar);
  yDef_z_Q2971Interface_3W_alertingmsg(&yV->alertvar);
  yDef_z_Q2971Interface_3P_releasemsg(&yV->relvar);
  yDef_z_Q2971Interface_3Q_release_completemsg(&yV->relcvar);
  yDef_z_Q2971Interface_3Y_connectmsg(&yV->convar);
  yDef_z_Q2971Interface_41_add_partymsg(&yV->addvar);
  yDef_z_Q2971Interface_45_drop_partymsg(&yV->dropvar);
  yDef_z_Q2971Interface_42_party_alertingmsg(&yV->palertvar);
  yDef_z_Q2971Interface_43_add_party_acknowledgemsg(&yV->addackvar);
  yDef_z_Q2971Interface_44_add_party_rejectmsg(&yV->addrejvar);
  yDef_z_Q2971Interface_46_drop_party_acknowledgemsg(&yV->dropackvar);
  yDef_z_Q2971Interface_3U_statusmsg(&yV->statusvar);
  yDef_z_Q2971Interface_3X_status_enquirymsg(&yV->statusenqvar);
  yDef_z_Q2971Interface_3N_genmsg(&yV->outgen);
  yDef_z_Q2971Interface_45_drop_partymsg(&yV->dropmsg);
  // Must start false, or the first accepted message would send a status that no check asked for.
  yV->sendStatus = SDL_False;
  XSYMBOL(36, NEXTSTATE)
  XNEXTSTATE(yNull);

  // --- A drop asked by the other side: DROP PARTY to the user under T398.
  XINPUT(yE_DropReq) // drop_party_req(dropvar)
  yTake(VarP, &yV->dropvar);
  // A second copy for T398. While the drop is pending, a DROP PARTY from the user overwrites
  // dropvar even when the check has it ignored, and the expiry must still speak of the drop sent
  // here.
  XSYMBOL(37, TASK)
  yAssign(&yV->dropmsg, yV->dropvar, "dropmsg := ", &ySrtR_z_Q2971Interface_45_drop_partymsg);
  // The subtype's timers are stopped before T398 is started. Symbol 39 is where the body goes on
  // after the procedure, so the timer is set once resetTimers has returned, and a subtype that
  // resets every timer there would not stop the new one.
  XSYMBOL(38, CALL)
  XCALL_TO(yPartyResetTimers(VarP), -1, 39, SET)
  ySetT398(VarP);
  XSYMBOL(40, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020X_drop_partyreq, yV->dropvar);
  // P5 is the code that a status report sends while the drop is pending, and the one that leads a
  // restore back to DropPartyInitiated.
  XSYMBOL(41, TASK)
  ySetES(yV, yP5);
  XSYMBOL(42, NEXTSTATE)
  XNEXTSTATE(yDPI);

  // --- DROP PARTY from the user in a party state.
  XINPUT(yE_Drop) // DROP_PARTYind(dropvar)
  yTake(VarP, &yV->dropvar);
  // The three steps that open each checked message: the converter fills yGen, checkMsg turns yGen
  // into yRes, and yDecide turns yRes into a branch. Each step reads what the one before it left
  // in the record, so the order is fixed.
  XSYMBOL(43, VALUECALL)
  XCALL_TO(yConvert(yV->dropvar, &yV->yGen), -1, 44, VALUECALL)
  XCALL_TO(yCheck(yV), -1, 45, DECISION)
  switch (yDecide(yV->yRes, true)) {
    case yOn::OK:
      goto yl_drop_accept;
    case yOn::CauseSplitAndOK:
      goto yl_drop_split;
    case yOn::StatusAndOK:
      goto yl_drop_owed;
    case yOn::Ignore:
      goto yl_drop_ignore;
    case yOn::StatusAndIgnore:
      goto yl_drop_report;
    case yOn::ClearCall:
      goto yl_drop_clear;
    // A result that no row takes leaves through yl_suspend after the decision error, with no next
    // state chosen here.
    case yOn::Other:
      yRESULT_ERROR
  }
// The check found two causes to report. The second is saved out of outgen now, since outgen is
// overwritten later. It comes back either in the release_req to cc or, when other parties remain,
// in the acknowledgement sent from DropPartyReceived.
yl_drop_split:
  XSYMBOL(46, TASK)
  yAssign(&yV->secondCauseSet, SDL_True, "secondCauseSet := ", &xSrtR_SDL_Boolean);
  yAssign(&yV->secondCause, yV->outgen.cause2,
          "secondCause := ", &ySrtR_z_Q2971Interface_4O_cause_ie);
  goto yl_drop_accept;
// The status is only noted here and not sent, because its contents depend on the answer to
// otherPartyActive: P6 with the real link state if the call goes on, P0 with UN12 if it ends.
yl_drop_owed:
  XSYMBOL(47, TASK)
  yAssign(&yV->sendStatus, SDL_True, "sendStatus := ", &xSrtR_SDL_Boolean);
  goto yl_drop_accept;
// The message is refused but reported: the status carries the party's present es, and the path
// then runs on into the restore below, so the drop itself has no effect.
yl_drop_report:
  XSYMBOL(48, TASK)
  yV->outgen.es = yV->es;
  xAssigned("outgen!es := ", &yV->outgen.es, yESSort);
  XSYMBOL(49, RPC)
  yAskLinkState(VarP, yV);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_013_whatlinkstate, 3)
  XSYMBOL(50, TASK)
  yV->outgen.cs = yLinkState(VarP);
  xAssigned("outgen!cs := ", &yV->outgen.cs, &ySrtR_z_Q2971Interface_49_cs_ie);
  XSYMBOL(51, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yStatus), -1, 52, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
// The transition serves five states, so the one to go back to is found from es: with es P7 the
// party stays in ActiveState, with P2 in AddPartyReceived. The decision call makes the choice on
// es visible; its return value is not needed.
yl_drop_ignore:
  XSYMBOL(53, DECISION)
  xDecisionOf(yV->es, yESSort);
  XSYMBOL(54, NEXTSTATE)
  XNEXTSTATE(yPartyStateOf(yV->es));
// es P2 means that the ADD PARTY from the user is still unanswered. It gets its ADD PARTY REJECT
// before the call is cleared; in the other states there is nothing to reject and the step is
// skipped.
yl_drop_clear:
  XSYMBOL(55, DECISION)
  if (xDecision(yV->es == yP2)) {
    XSYMBOL(56, VALUECALL)
    XCALL_TO(yConvert(yV->outgen, &yV->yAddRej), -1, 57, OUTPUT)
    yToCoord(VarP, yV, ySigR_z_Q2971Types_00020V_add_party_rejectreq, yV->yAddRej);
  }
  // destroySelf sends party_killed to cc and does not end the process, so outgen can still be
  // converted and sent afterwards. The signal goes out before the release_req, which has the same
  // receiver, so cc hears of the lost party before it is asked to clear the call.
  XSYMBOL(58, CALL)
  XCALL_TO(yPartyDestroySelf(), -1, 59, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRelc), -1, 60, VALUECALL)
  XCALL_TO(yLocOf(VarP, yV, yV->outgen), -1, 61, OUTPUT)
  yToPartner(VarP, yV, ySigR_z_Q2971Interface_2D_release_complete_ind, yV->yRelc);
  // The cause is changed between the two outputs on purpose of order: release_complete_ind has
  // already gone with the cause in outgen, and the release_req made next takes the second one.
  // Moving this step up would give both the same cause.
  XSYMBOL(62, DECISION)
  if (xDecision(yV->secondCauseSet)) {
    XSYMBOL(63, TASK)
    yOutgenCause(yV, yV->secondCause);
  }
  XSYMBOL(64, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRel), -1, 65, OUTPUT)
  yReleaseReqToCC(VarP, yV);
  XSYMBOL(66, STOP)
  XSTOP;
// The drop counts from here. resetTimers is the virtual hook with which a subtype stops its own
// timers, and it runs before the wait, so a timer of the add-party phase cannot outlive the phase.
yl_drop_accept:
  XSYMBOL(67, CALL)
  XCALL_TO(yPartyResetTimers(VarP), -1, 68, RPC)
  yAskOtherParty(VarP, yV, yV->dropvar.endpoint_reference);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_014_otherpartyactive, 4)
  XSYMBOL(69, DECISION)
  if (xDecision(yOtherParty(VarP))) {
    // Only an owed status needs the link state, so without one the second remote call is skipped.
    // The body then comes to symbol 76 straight from here rather than through restart number 5.
    XSYMBOL(70, DECISION)
    if (xDecision(yV->sendStatus)) {
      // P6 is set in outgen ahead of es itself, which changes further down: the status describes
      // the state that the party is about to enter, not the one it leaves.
      XSYMBOL(71, TASK)
      yV->outgen.es = (yP6);
      xAssigned("outgen!es := ", &yV->outgen.es, yESSort);
      XSYMBOL(72, RPC)
      yAskLinkState(VarP, yV);
      XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_013_whatlinkstate, 5)
      XSYMBOL(73, TASK)
      yV->outgen.cs = yLinkState(VarP);
      xAssigned("outgen!cs := ", &yV->outgen.cs, &ySrtR_z_Q2971Interface_49_cs_ie);
      // Cleared because the instance lives on in DropPartyReceived; the same debt must not be paid
      // twice.
      yAssign(&yV->sendStatus, SDL_False, "sendStatus := ", &xSrtR_SDL_Boolean);
      XSYMBOL(74, VALUECALL)
      XCALL_TO(yConvert(yV->outgen, &yV->yStatus), -1, 75, OUTPUT)
      yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
    }
    XSYMBOL(76, TASK)
    yAssign(&yV->dropmsg, yV->dropvar, "dropmsg := ", &ySrtR_z_Q2971Interface_45_drop_partymsg);
    // The generic form is made again from dropvar because gen2Loc needs it for this message.
    XSYMBOL(77, VALUECALL)
    XCALL_TO(yConvert(yV->dropvar, &yV->yGen), -1, 78, VALUECALL)
    XCALL_TO(yLocOf(VarP, yV, yV->yGen), -1, 79, OUTPUT)
    yToPartner(VarP, yV, ySigR_z_Q2971Interface_2M_drop_party_ind, yV->dropvar);
    // The party now waits for drop_party_acknowledge_req, which is taken in DropPartyReceived and
    // in no other state. A repeated DROP PARTY from the user is discarded there.
    XSYMBOL(80, TASK)
    ySetES(yV, yP6);
    XSYMBOL(81, NEXTSTATE)
    XNEXTSTATE(yDPR);
  }
  // No other party is left, so the call will go too. The owed status then reports P0 and UN12 as
  // fixed values, with no question to cc.
  XSYMBOL(82, DECISION)
  if (xDecision(yV->sendStatus)) {
    XSYMBOL(83, TASK)
    yV->outgen.es = (yP0);
    yV->outgen.cs = yUN12;
    xAssigned("outgen := ", &yV->outgen, yGenSort);
    yAssign(&yV->sendStatus, SDL_False, "sendStatus := ", &xSrtR_SDL_Boolean);
    XSYMBOL(84, VALUECALL)
    XCALL_TO(yConvert(yV->outgen, &yV->yStatus), -1, 85, OUTPUT)
    yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
  }
  // outgen is refilled from the DROP PARTY after the status has been sent from its old contents.
  // The cause comes second, since the assignment brings in the drop's own cause: a drop with cause
  // c leaves outgen with c for a moment and then with no31.
  XSYMBOL(86, VALUECALL)
  XCALL_TO(yConvert(yV->dropvar, &yV->yGen), -1, 87, TASK)
  yOutgenFromGen(yV);
  yOutgenCause(yV, yNo31);
  XSYMBOL(88, CALL)
  XCALL_TO(yPartyDestroySelf(), -1, 89, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRelc), -1, 90, VALUECALL)
  XCALL_TO(yLocOf(VarP, yV, yV->outgen), -1, 91, OUTPUT)
  yToPartner(VarP, yV, ySigR_z_Q2971Interface_2D_release_complete_ind, yV->yRelc);
  // After a cause split, partner gets no31 in the release_complete_ind and cc gets secondCause in
  // the release_req. Without a split both carry no31.
  XSYMBOL(92, DECISION)
  if (xDecision(yV->secondCauseSet)) {
    XSYMBOL(93, TASK)
    yOutgenCause(yV, yV->secondCause);
  }
  XSYMBOL(94, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRel), -1, 95, OUTPUT)
  yReleaseReqToCC(VarP, yV);
  XSYMBOL(96, STOP)
  XSTOP;

  // --- DROP PARTY from the user while the party's own drop is pending.
  XINPUT(yE_DropCollision) // DROP_PARTYind(dropvar) in DropPartyInitiated
  yTake(VarP, &yV->dropvar);
  // The same opening as for a drop in a party state, with the cause split allowed again. What
  // differs is the end: this party has already asked to be dropped, so an accepted message
  // finishes it at once.
  XSYMBOL(97, VALUECALL)
  XCALL_TO(yConvert(yV->dropvar, &yV->yGen), -1, 98, VALUECALL)
  XCALL_TO(yCheck(yV), -1, 99, DECISION)
  switch (yDecide(yV->yRes, true)) {
    case yOn::OK:
      goto yl_coll_accept;
    case yOn::CauseSplitAndOK:
      goto yl_coll_split;
    case yOn::StatusAndOK:
      goto yl_coll_owed;
    case yOn::Ignore:
      goto yl_coll_stay;
    case yOn::StatusAndIgnore:
      goto yl_coll_report;
    case yOn::ClearCall:
      goto yl_coll_clear;
    case yOn::Other:
      yRESULT_ERROR
  }
yl_coll_split:
  XSYMBOL(100, TASK)
  yAssign(&yV->secondCauseSet, SDL_True, "secondCauseSet := ", &xSrtR_SDL_Boolean);
  yAssign(&yV->secondCause, yV->outgen.cause2,
          "secondCause := ", &ySrtR_z_Q2971Interface_4O_cause_ie);
  goto yl_coll_accept;
yl_coll_owed:
  XSYMBOL(101, TASK)
  yAssign(&yV->sendStatus, SDL_True, "sendStatus := ", &xSrtR_SDL_Boolean);
  goto yl_coll_accept;
// es is still P5 here, so the report tells the user that the party's own drop is pending.
yl_coll_report:
  XSYMBOL(102, TASK)
  yV->outgen.es = yV->es;
  xAssigned("outgen!es := ", &yV->outgen.es, yESSort);
  XSYMBOL(103, RPC)
  yAskLinkState(VarP, yV);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_013_whatlinkstate, 7)
  XSYMBOL(104, TASK)
  yV->outgen.cs = yLinkState(VarP);
  xAssigned("outgen!cs := ", &yV->outgen.cs, &ySrtR_z_Q2971Interface_49_cs_ie);
  XSYMBOL(105, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yStatus), -1, 106, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
// The next state can be written out because the table sends just DropPartyInitiated to this
// transition. T398 has not been touched, so an ignored message does not extend the wait for the
// answer.
yl_coll_stay:
  XSYMBOL(107, NEXTSTATE)
  XNEXTSTATE(yDPI);
// There is no test for P2 in this branch: es is P5 in this state, so no ADD PARTY waits for an
// answer.
yl_coll_clear:
  XSYMBOL(108, CALL)
  XCALL_TO(yPartyDestroySelf(), -1, 109, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRelc), -1, 110, VALUECALL)
  XCALL_TO(yLocOf(VarP, yV, yV->outgen), -1, 111, OUTPUT)
  yToPartner(VarP, yV, ySigR_z_Q2971Interface_2D_release_complete_ind, yV->yRelc);
  XSYMBOL(112, DECISION)
  if (xDecision(yV->secondCauseSet)) {
    XSYMBOL(113, TASK)
    yOutgenCause(yV, yV->secondCause);
  }
  XSYMBOL(114, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRel), -1, 115, OUTPUT)
  yReleaseReqToCC(VarP, yV);
  XSYMBOL(116, STOP)
  XSTOP;
// T398 is stopped after the check, not on arrival, so that only an accepted message ends the wait.
// It must be stopped before the remote call, or it could expire while the answer is under way.
yl_coll_accept:
  XSYMBOL(117, RESET)
  yResetT398(VarP);
  XSYMBOL(118, RPC)
  yAskOtherParty(VarP, yV, yV->dropvar.endpoint_reference);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_014_otherpartyactive, 8)
  XSYMBOL(119, DECISION)
  if (xDecision(yOtherParty(VarP))) {
    XSYMBOL(120, DECISION)
    if (xDecision(yV->sendStatus)) {
      // P0 here and not P6: after the collision the party ends in this transition and does not
      // pass through DropPartyReceived.
      XSYMBOL(121, TASK)
      yV->outgen.es = (yP0);
      xAssigned("outgen!es := ", &yV->outgen.es, yESSort);
      XSYMBOL(122, RPC)
      yAskLinkState(VarP, yV);
      XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_013_whatlinkstate, 9)
      XSYMBOL(123, TASK)
      yV->outgen.cs = yLinkState(VarP);
      xAssigned("outgen!cs := ", &yV->outgen.cs, &ySrtR_z_Q2971Interface_49_cs_ie);
      yAssign(&yV->sendStatus, SDL_False, "sendStatus := ", &xSrtR_SDL_Boolean);
      XSYMBOL(124, VALUECALL)
      XCALL_TO(yConvert(yV->outgen, &yV->yStatus), -1, 125, OUTPUT)
      yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
    }
    // The user's DROP PARTY is taken as the answer to the party's own. It is turned into an
    // acknowledgement in two conversions, dropvar to yGen and yGen to yDropAck, and goes to
    // partner, who asked for the drop; nothing more is sent to the user for it.
    XSYMBOL(126, VALUECALL)
    XCALL_TO(yConvert(yV->dropvar, &yV->yGen), -1, 127, VALUECALL)
    XCALL_TO(yConvert(yV->yGen, &yV->yDropAck), -1, 128, TASK)
    yAssign(&yV->dropackvar, yV->yDropAck,
            "dropackvar := ", &ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg);
    // yGen still holds the DROP PARTY at this point, so the acknowledgement is converted back to
    // make the location belong to the message that is sent.
    XSYMBOL(129, VALUECALL)
    XCALL_TO(yConvert(yV->dropackvar, &yV->yGen), -1, 130, VALUECALL)
    XCALL_TO(yLocOf(VarP, yV, yV->yGen), -1, 131, OUTPUT)
    yToPartner(VarP, yV, ySigR_z_Q2971Interface_2N_drop_party_acknowledge_ind, yV->dropackvar);
    XSYMBOL(132, CALL)
    XCALL_TO(yPartyDestroySelf(), -1, 133, STOP)
    XSTOP;
  }
  XSYMBOL(134, DECISION)
  if (xDecision(yV->sendStatus)) {
    XSYMBOL(135, TASK)
    yV->outgen.es = (yP0);
    yV->outgen.cs = yUN12;
    xAssigned("outgen := ", &yV->outgen, yGenSort);
    yAssign(&yV->sendStatus, SDL_False, "sendStatus := ", &xSrtR_SDL_Boolean);
    XSYMBOL(136, VALUECALL)
    XCALL_TO(yConvert(yV->outgen, &yV->yStatus), -1, 137, OUTPUT)
    yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
  }
  // Partner gets a release_complete_ind instead of an acknowledgement on this path: with no other
  // party active, the answer to its drop is the end of the call.
  XSYMBOL(138, VALUECALL)
  XCALL_TO(yConvert(yV->dropvar, &yV->yGen), -1, 139, TASK)
  yOutgenFromGen(yV);
  yOutgenCause(yV, yNo31);
  XSYMBOL(140, CALL)
  XCALL_TO(yPartyDestroySelf(), -1, 141, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRelc), -1, 142, VALUECALL)
  XCALL_TO(yLocOf(VarP, yV, yV->outgen), -1, 143, OUTPUT)
  yToPartner(VarP, yV, ySigR_z_Q2971Interface_2D_release_complete_ind, yV->yRelc);
  XSYMBOL(144, DECISION)
  if (xDecision(yV->secondCauseSet)) {
    XSYMBOL(145, TASK)
    yOutgenCause(yV, yV->secondCause);
  }
  XSYMBOL(146, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRel), -1, 147, OUTPUT)
  yReleaseReqToCC(VarP, yV);
  XSYMBOL(148, STOP)
  XSTOP;

  // --- DROP PARTY ACKNOWLEDGE from the user in a party state.
  XINPUT(yE_DropAck) // DROP_PARTY_ACKNOWLEDGEind(dropackvar)
  yTake(VarP, &yV->dropackvar);
  // An acknowledgement for a drop that the party did not ask for. It goes through the same check,
  // and if it is accepted the party ends just the same.
  XSYMBOL(149, VALUECALL)
  XCALL_TO(yConvert(yV->dropackvar, &yV->yGen), -1, 150, VALUECALL)
  XCALL_TO(yCheck(yV), -1, 151, DECISION)
  switch (yDecide(yV->yRes, false)) {
    case yOn::OK:
      goto yl_ack_accept;
    case yOn::StatusAndOK:
      goto yl_ack_owed;
    case yOn::Ignore:
      goto yl_ack_ignore;
    case yOn::StatusAndIgnore:
      goto yl_ack_report;
    case yOn::ClearCall:
      goto yl_ack_clear;
    // yDecide is called with Split false and so does not return CauseSplitAndOK; the case is
    // listed to keep the switch complete.
    case yOn::CauseSplitAndOK:
    case yOn::Other:
      yRESULT_ERROR
  }
yl_ack_owed:
  XSYMBOL(152, TASK)
  yAssign(&yV->sendStatus, SDL_True, "sendStatus := ", &xSrtR_SDL_Boolean);
  goto yl_ack_accept;
yl_ack_report:
  XSYMBOL(153, TASK)
  yV->outgen.es = yV->es;
  xAssigned("outgen!es := ", &yV->outgen.es, yESSort);
  XSYMBOL(154, RPC)
  yAskLinkState(VarP, yV);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_013_whatlinkstate, 11)
  XSYMBOL(155, TASK)
  yV->outgen.cs = yLinkState(VarP);
  xAssigned("outgen!cs := ", &yV->outgen.cs, &ySrtR_z_Q2971Interface_49_cs_ie);
  XSYMBOL(156, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yStatus), -1, 157, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
yl_ack_ignore:
  XSYMBOL(158, DECISION)
  xDecisionOf(yV->es, yESSort);
  XSYMBOL(159, NEXTSTATE)
  XNEXTSTATE(yPartyStateOf(yV->es));
// The transition also serves AddPartyReceived, so an ADD PARTY that is still open has to be
// rejected here as in the drop's clearing branch.
yl_ack_clear:
  XSYMBOL(160, DECISION)
  if (xDecision(yV->es == yP2)) {
    XSYMBOL(161, VALUECALL)
    XCALL_TO(yConvert(yV->outgen, &yV->yAddRej), -1, 162, OUTPUT)
    yToCoord(VarP, yV, ySigR_z_Q2971Types_00020V_add_party_rejectreq, yV->yAddRej);
  }
  XSYMBOL(163, CALL)
  XCALL_TO(yPartyDestroySelf(), -1, 164, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRelc), -1, 165, VALUECALL)
  XCALL_TO(yLocOf(VarP, yV, yV->outgen), -1, 166, OUTPUT)
  yToPartner(VarP, yV, ySigR_z_Q2971Interface_2D_release_complete_ind, yV->yRelc);
  XSYMBOL(167, DECISION)
  if (xDecision(yV->secondCauseSet)) {
    XSYMBOL(168, TASK)
    yOutgenCause(yV, yV->secondCause);
  }
  XSYMBOL(169, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRel), -1, 170, OUTPUT)
  yReleaseReqToCC(VarP, yV);
  XSYMBOL(171, STOP)
  XSTOP;
// Here it is the virtual resetTimers and not T398 that has to be stopped: the five states of this
// transition are those before a drop, where a subtype's timers may run.
yl_ack_accept:
  XSYMBOL(172, CALL)
  XCALL_TO(yPartyResetTimers(VarP), -1, 173, RPC)
  yAskOtherParty(VarP, yV, yV->dropackvar.endpoint_reference);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_014_otherpartyactive, 12)
  XSYMBOL(174, DECISION)
  if (xDecision(yOtherParty(VarP))) {
    XSYMBOL(175, DECISION)
    if (xDecision(yV->sendStatus)) {
      XSYMBOL(176, TASK)
      yV->outgen.es = (yP0);
      xAssigned("outgen!es := ", &yV->outgen.es, yESSort);
      XSYMBOL(177, RPC)
      yAskLinkState(VarP, yV);
      XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_013_whatlinkstate, 13)
      XSYMBOL(178, TASK)
      yV->outgen.cs = yLinkState(VarP);
      xAssigned("outgen!cs := ", &yV->outgen.cs, &ySrtR_z_Q2971Interface_49_cs_ie);
      yAssign(&yV->sendStatus, SDL_False, "sendStatus := ", &xSrtR_SDL_Boolean);
      XSYMBOL(179, VALUECALL)
      XCALL_TO(yConvert(yV->outgen, &yV->yStatus), -1, 180, OUTPUT)
      yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
    }
    // The received acknowledgement is passed on to partner unchanged. outgen takes its generic
    // form and serves as the input for the location.
    XSYMBOL(181, VALUECALL)
    XCALL_TO(yConvert(yV->dropackvar, &yV->yGen), -1, 182, TASK)
    yOutgenFromGen(yV);
    XSYMBOL(183, VALUECALL)
    XCALL_TO(yLocOf(VarP, yV, yV->outgen), -1, 184, OUTPUT)
    yToPartner(VarP, yV, ySigR_z_Q2971Interface_2N_drop_party_acknowledge_ind, yV->dropackvar);
    XSYMBOL(185, CALL)
    XCALL_TO(yPartyDestroySelf(), -1, 186, STOP)
    XSTOP;
  }
  XSYMBOL(187, DECISION)
  if (xDecision(yV->sendStatus)) {
    XSYMBOL(188, TASK)
    yV->outgen.es = (yP0);
    yV->outgen.cs = yUN12;
    xAssigned("outgen := ", &yV->outgen, yGenSort);
    yAssign(&yV->sendStatus, SDL_False, "sendStatus := ", &xSrtR_SDL_Boolean);
    XSYMBOL(189, VALUECALL)
    XCALL_TO(yConvert(yV->outgen, &yV->yStatus), -1, 190, OUTPUT)
    yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
  }
  // The call is cleared with a message made from the acknowledgement: its contents are kept apart
  // from the cause, which becomes no31.
  XSYMBOL(191, VALUECALL)
  XCALL_TO(yConvert(yV->dropackvar, &yV->yGen), -1, 192, TASK)
  yOutgenFromGen(yV);
  yOutgenCause(yV, yNo31);
  XSYMBOL(193, CALL)
  XCALL_TO(yPartyDestroySelf(), -1, 194, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRelc), -1, 195, VALUECALL)
  XCALL_TO(yLocOf(VarP, yV, yV->outgen), -1, 196, OUTPUT)
  yToPartner(VarP, yV, ySigR_z_Q2971Interface_2D_release_complete_ind, yV->yRelc);
  XSYMBOL(197, DECISION)
  if (xDecision(yV->secondCauseSet)) {
    XSYMBOL(198, TASK)
    yOutgenCause(yV, yV->secondCause);
  }
  XSYMBOL(199, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRel), -1, 200, OUTPUT)
  yReleaseReqToCC(VarP, yV);
  XSYMBOL(201, STOP)
  XSTOP;

  // --- DROP PARTY ACKNOWLEDGE from the user: the answer to the party's own
  // DROP PARTY.
  XINPUT(yE_DropAckPending) // DROP_PARTY_ACKNOWLEDGEind(dropackvar) in DropPartyInitiated
  yTake(VarP, &yV->dropackvar);
  // The normal end of a drop that began with drop_party_req. An ignored or merely reported
  // acknowledgement leaves the party waiting under the same T398.
  XSYMBOL(202, VALUECALL)
  XCALL_TO(yConvert(yV->dropackvar, &yV->yGen), -1, 203, VALUECALL)
  XCALL_TO(yCheck(yV), -1, 204, DECISION)
  switch (yDecide(yV->yRes, false)) {
    case yOn::OK:
      goto yl_pack_accept;
    case yOn::StatusAndOK:
      goto yl_pack_owed;
    case yOn::Ignore:
      goto yl_pack_stay;
    case yOn::StatusAndIgnore:
      goto yl_pack_report;
    case yOn::ClearCall:
      goto yl_pack_clear;
    case yOn::CauseSplitAndOK:
    case yOn::Other:
      yRESULT_ERROR
  }
yl_pack_owed:
  XSYMBOL(205, TASK)
  yAssign(&yV->sendStatus, SDL_True, "sendStatus := ", &xSrtR_SDL_Boolean);
  goto yl_pack_accept;
yl_pack_report:
  XSYMBOL(206, TASK)
  yV->outgen.es = yV->es;
  xAssigned("outgen!es := ", &yV->outgen.es, yESSort);
  XSYMBOL(207, RPC)
  yAskLinkState(VarP, yV);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_013_whatlinkstate, 15)
  XSYMBOL(208, TASK)
  yV->outgen.cs = yLinkState(VarP);
  xAssigned("outgen!cs := ", &yV->outgen.cs, &ySrtR_z_Q2971Interface_49_cs_ie);
  XSYMBOL(209, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yStatus), -1, 210, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
yl_pack_stay:
  XSYMBOL(211, NEXTSTATE)
  XNEXTSTATE(yDPI);
// T398 may still be running on this path. No reset is needed, because an SDL process that stops
// takes its active timers with it.
yl_pack_clear:
  XSYMBOL(212, CALL)
  XCALL_TO(yPartyDestroySelf(), -1, 213, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRelc), -1, 214, VALUECALL)
  XCALL_TO(yLocOf(VarP, yV, yV->outgen), -1, 215, OUTPUT)
  yToPartner(VarP, yV, ySigR_z_Q2971Interface_2D_release_complete_ind, yV->yRelc);
  XSYMBOL(216, DECISION)
  if (xDecision(yV->secondCauseSet)) {
    XSYMBOL(217, TASK)
    yOutgenCause(yV, yV->secondCause);
  }
  XSYMBOL(218, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRel), -1, 219, OUTPUT)
  yReleaseReqToCC(VarP, yV);
  XSYMBOL(220, STOP)
  XSTOP;
// Stopped by name because resetTimers does not cover T398. From here the answer has arrived, and
// an expiry during the remote call would come too late to matter.
yl_pack_accept:
  XSYMBOL(221, RESET)
  yResetT398(VarP);
  XSYMBOL(222, RPC)
  yAskOtherParty(VarP, yV, yV->dropackvar.endpoint_reference);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_014_otherpartyactive, 16)
  XSYMBOL(223, DECISION)
  if (xDecision(yOtherParty(VarP))) {
    XSYMBOL(224, DECISION)
    if (xDecision(yV->sendStatus)) {
      XSYMBOL(225, TASK)
      yV->outgen.es = (yP0);
      xAssigned("outgen!es := ", &yV->outgen.es, yESSort);
      XSYMBOL(226, RPC)
      yAskLinkState(VarP, yV);
      XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_013_whatlinkstate, 17)
      XSYMBOL(227, TASK)
      yV->outgen.cs = yLinkState(VarP);
      xAssigned("outgen!cs := ", &yV->outgen.cs, &ySrtR_z_Q2971Interface_49_cs_ie);
      yAssign(&yV->sendStatus, SDL_False, "sendStatus := ", &xSrtR_SDL_Boolean);
      XSYMBOL(228, VALUECALL)
      XCALL_TO(yConvert(yV->outgen, &yV->yStatus), -1, 229, OUTPUT)
      yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
    }
    // The acknowledgement goes to partner as it came and closes the drop_party_req that started
    // the exchange; the party then ends.
    XSYMBOL(230, VALUECALL)
    XCALL_TO(yConvert(yV->dropackvar, &yV->yGen), -1, 231, VALUECALL)
    XCALL_TO(yLocOf(VarP, yV, yV->yGen), -1, 232, OUTPUT)
    yToPartner(VarP, yV, ySigR_z_Q2971Interface_2N_drop_party_acknowledge_ind, yV->dropackvar);
    XSYMBOL(233, CALL)
    XCALL_TO(yPartyDestroySelf(), -1, 234, STOP)
    XSTOP;
  }
  XSYMBOL(235, DECISION)
  if (xDecision(yV->sendStatus)) {
    XSYMBOL(236, TASK)
    yV->outgen.es = (yP0);
    yV->outgen.cs = yUN12;
    xAssigned("outgen := ", &yV->outgen, yGenSort);
    yAssign(&yV->sendStatus, SDL_False, "sendStatus := ", &xSrtR_SDL_Boolean);
    XSYMBOL(237, VALUECALL)
    XCALL_TO(yConvert(yV->outgen, &yV->yStatus), -1, 238, OUTPUT)
    yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
  }
  XSYMBOL(239, VALUECALL)
  XCALL_TO(yConvert(yV->dropackvar, &yV->yGen), -1, 240, TASK)
  yOutgenFromGen(yV);
  yOutgenCause(yV, yNo31);
  XSYMBOL(241, CALL)
  XCALL_TO(yPartyDestroySelf(), -1, 242, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRelc), -1, 243, VALUECALL)
  XCALL_TO(yLocOf(VarP, yV, yV->outgen), -1, 244, OUTPUT)
  yToPartner(VarP, yV, ySigR_z_Q2971Interface_2D_release_complete_ind, yV->yRelc);
  XSYMBOL(245, DECISION)
  if (xDecision(yV->secondCauseSet)) {
    XSYMBOL(246, TASK)
    yOutgenCause(yV, yV->secondCause);
  }
  XSYMBOL(247, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRel), -1, 248, OUTPUT)
  yReleaseReqToCC(VarP, yV);
  XSYMBOL(249, STOP)
  XSTOP;

  // --- T398: the user did not answer the party's DROP PARTY.
  XINPUT(yE_T398)
  XSYMBOL(250, RPC)
  yAskOtherParty(VarP, yV, yV->dropmsg.endpoint_reference);
  // The timer brings no message, so the question was asked with the endpoint reference kept in
  // dropmsg when the drop was sent.
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_014_otherpartyactive, 19)
  XSYMBOL(251, DECISION)
  if (xDecision(yOtherParty(VarP))) {
    // Since no answer came, the party makes the acknowledgement itself, from dropmsg through yGen
    // and outgen to dropackvar. It then goes both ways, to the user through Coord and to partner,
    // so that both sides see the drop as finished.
    XSYMBOL(252, VALUECALL)
    XCALL_TO(yConvert(yV->dropmsg, &yV->yGen), -1, 253, TASK)
    yOutgenFromGen(yV);
    XSYMBOL(254, VALUECALL)
    XCALL_TO(yConvert(yV->outgen, &yV->yDropAck), -1, 255, TASK)
    yAssign(&yV->dropackvar, yV->yDropAck,
            "dropackvar := ", &ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg);
    XSYMBOL(256, OUTPUT)
    yToCoord(VarP, yV, ySigR_z_Q2971Types_00020Z_drop_party_acknowledgereq, yV->dropackvar);
    XSYMBOL(257, VALUECALL)
    XCALL_TO(yConvert(yV->dropackvar, &yV->yGen), -1, 258, VALUECALL)
    XCALL_TO(yLocOf(VarP, yV, yV->yGen), -1, 259, OUTPUT)
    yToPartner(VarP, yV, ySigR_z_Q2971Interface_2N_drop_party_acknowledge_ind, yV->dropackvar);
    XSYMBOL(260, CALL)
    XCALL_TO(yPartyDestroySelf(), -1, 261, STOP)
    XSTOP;
  }
  // Unlike the paths where the user answered, no cause is written over this one: the release keeps
  // the cause of the original drop.
  XSYMBOL(262, VALUECALL)
  XCALL_TO(yConvert(yV->dropmsg, &yV->yGen), -1, 263, TASK)
  yOutgenFromGen(yV);
  XSYMBOL(264, CALL)
  XCALL_TO(yPartyDestroySelf(), -1, 265, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRelc), -1, 266, VALUECALL)
  XCALL_TO(yLocOf(VarP, yV, yV->outgen), -1, 267, OUTPUT)
  yToPartner(VarP, yV, ySigR_z_Q2971Interface_2D_release_complete_ind, yV->yRelc);
  XSYMBOL(268, DECISION)
  if (xDecision(yV->secondCauseSet)) {
    XSYMBOL(269, TASK)
    yOutgenCause(yV, yV->secondCause);
  }
  XSYMBOL(270, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRel), -1, 271, OUTPUT)
  yReleaseReqToCC(VarP, yV);
  XSYMBOL(272, STOP)
  XSTOP;

  // --- ADD PARTY REJECT while the party's own drop is pending.
  XINPUT(yE_AddRejPending) // ADD_PARTY_REJECTind(addrejvar) in DropPartyInitiated
  yTake(VarP, &yV->addrejvar);
  // The user rejects an ADD PARTY while the drop of the same party is pending. In the states other
  // than DropPartyInitiated this input has no row entry here and is left to a subtype.
  XSYMBOL(273, VALUECALL)
  XCALL_TO(yConvert(yV->addrejvar, &yV->yGen), -1, 274, VALUECALL)
  XCALL_TO(yCheck(yV), -1, 275, DECISION)
  switch (yDecide(yV->yRes, false)) {
    case yOn::OK:
      goto yl_rej_accept;
    case yOn::StatusAndOK:
      goto yl_rej_owed;
    case yOn::Ignore:
      goto yl_rej_stay;
    case yOn::StatusAndIgnore:
      goto yl_rej_report;
    case yOn::ClearCall:
      goto yl_rej_clear;
    case yOn::CauseSplitAndOK:
    case yOn::Other:
      yRESULT_ERROR
  }
yl_rej_owed:
  XSYMBOL(276, TASK)
  yAssign(&yV->sendStatus, SDL_True, "sendStatus := ", &xSrtR_SDL_Boolean);
  goto yl_rej_accept;
yl_rej_report:
  XSYMBOL(277, TASK)
  yV->outgen.es = yV->es;
  xAssigned("outgen!es := ", &yV->outgen.es, yESSort);
  XSYMBOL(278, RPC)
  yAskLinkState(VarP, yV);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_013_whatlinkstate, 21)
  XSYMBOL(279, TASK)
  yV->outgen.cs = yLinkState(VarP);
  xAssigned("outgen!cs := ", &yV->outgen.cs, &ySrtR_z_Q2971Interface_49_cs_ie);
  XSYMBOL(280, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yStatus), -1, 281, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
yl_rej_stay:
  XSYMBOL(282, NEXTSTATE)
  XNEXTSTATE(yDPI);
yl_rej_clear:
  XSYMBOL(283, CALL)
  XCALL_TO(yPartyDestroySelf(), -1, 284, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRelc), -1, 285, VALUECALL)
  XCALL_TO(yLocOf(VarP, yV, yV->outgen), -1, 286, OUTPUT)
  yToPartner(VarP, yV, ySigR_z_Q2971Interface_2D_release_complete_ind, yV->yRelc);
  XSYMBOL(287, DECISION)
  if (xDecision(yV->secondCauseSet)) {
    XSYMBOL(288, TASK)
    yOutgenCause(yV, yV->secondCause);
  }
  XSYMBOL(289, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRel), -1, 290, OUTPUT)
  yReleaseReqToCC(VarP, yV);
  XSYMBOL(291, STOP)
  XSTOP;
yl_rej_accept:
  XSYMBOL(292, RESET)
  yResetT398(VarP);
  // The endpoint reference comes from the reject, the message being served; the answer to partner
  // further down is nevertheless made from dropvar.
  XSYMBOL(293, RPC)
  yAskOtherParty(VarP, yV, yV->addrejvar.endpoint_reference);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_014_otherpartyactive, 22)
  XSYMBOL(294, DECISION)
  if (xDecision(yOtherParty(VarP))) {
    XSYMBOL(295, DECISION)
    if (xDecision(yV->sendStatus)) {
      // The reject ends the party, so an owed status already reports P0, while the call, which
      // goes on, gives its real link state.
      XSYMBOL(296, TASK)
      yV->outgen.es = (yP0);
      xAssigned("outgen!es := ", &yV->outgen.es, yESSort);
      XSYMBOL(297, RPC)
      yAskLinkState(VarP, yV);
      XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_013_whatlinkstate, 23)
      XSYMBOL(298, TASK)
      yV->outgen.cs = yLinkState(VarP);
      xAssigned("outgen!cs := ", &yV->outgen.cs, &ySrtR_z_Q2971Interface_49_cs_ie);
      yAssign(&yV->sendStatus, SDL_False, "sendStatus := ", &xSrtR_SDL_Boolean);
      XSYMBOL(299, VALUECALL)
      XCALL_TO(yConvert(yV->outgen, &yV->yStatus), -1, 300, OUTPUT)
      yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
    }
    // The acknowledgement of the DROP PARTY in hand, not of the reject.
    XSYMBOL(301, VALUECALL)
    XCALL_TO(yConvert(yV->dropvar, &yV->yGen), -1, 302, VALUECALL)
    XCALL_TO(yConvert(yV->yGen, &yV->yDropAck), -1, 303, TASK)
    yAssign(&yV->dropackvar, yV->yDropAck,
            "dropackvar := ", &ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg);
    XSYMBOL(304, VALUECALL)
    XCALL_TO(yConvert(yV->dropackvar, &yV->yGen), -1, 305, VALUECALL)
    XCALL_TO(yLocOf(VarP, yV, yV->yGen), -1, 306, OUTPUT)
    yToPartner(VarP, yV, ySigR_z_Q2971Interface_2N_drop_party_acknowledge_ind, yV->dropackvar);
    XSYMBOL(307, CALL)
    XCALL_TO(yPartyDestroySelf(), -1, 308, STOP)
    XSTOP;
  }
  XSYMBOL(309, DECISION)
  if (xDecision(yV->sendStatus)) {
    XSYMBOL(310, TASK)
    yV->outgen.es = (yP0);
    yV->outgen.cs = yUN12;
    xAssigned("outgen := ", &yV->outgen, yGenSort);
    yAssign(&yV->sendStatus, SDL_False, "sendStatus := ", &xSrtR_SDL_Boolean);
    XSYMBOL(311, VALUECALL)
    XCALL_TO(yConvert(yV->outgen, &yV->yStatus), -1, 312, OUTPUT)
    yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
  }
  // When the call goes too, the release is made from the reject and not from the drop, so its
  // other contents are those of the message that the user sent last.
  XSYMBOL(313, VALUECALL)
  XCALL_TO(yConvert(yV->addrejvar, &yV->yGen), -1, 314, TASK)
  yOutgenFromGen(yV);
  yOutgenCause(yV, yNo31);
  XSYMBOL(315, CALL)
  XCALL_TO(yPartyDestroySelf(), -1, 316, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRelc), -1, 317, VALUECALL)
  XCALL_TO(yLocOf(VarP, yV, yV->outgen), -1, 318, OUTPUT)
  yToPartner(VarP, yV, ySigR_z_Q2971Interface_2D_release_complete_ind, yV->yRelc);
  XSYMBOL(319, DECISION)
  if (xDecision(yV->secondCauseSet)) {
    XSYMBOL(320, TASK)
    yOutgenCause(yV, yV->secondCause);
  }
  XSYMBOL(321, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRel), -1, 322, OUTPUT)
  yReleaseReqToCC(VarP, yV);
  XSYMBOL(323, STOP)
  XSTOP;

  // --- The other side acknowledges the user's drop.
  XINPUT(yE_DropAckReq) // drop_party_acknowledge_req(dropackvar)
  yTake(VarP, &yV->dropackvar);
  // Pays the debt of a cause split. If a DROP PARTY was accepted with a second cause s, the party
  // went to DropPartyReceived with s saved, and the user now gets s in the acknowledgement in
  // place of the cause that the other side gave.
  XSYMBOL(324, DECISION)
  if (xDecision(yV->secondCauseSet)) {
    XSYMBOL(325, TASK)
    yV->dropackvar.cause = yV->secondCause;
    xAssigned("dropackvar!cause := ", &yV->dropackvar.cause, &ySrtR_z_Q2971Interface_4O_cause_ie);
  }
  XSYMBOL(326, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020Z_drop_party_acknowledgereq, yV->dropackvar);
  XSYMBOL(327, CALL)
  XCALL_TO(yPartyDestroySelf(), -1, 328, STOP)
  XSTOP;

  // --- Release of the whole call by the call control.
  XINPUT(yE_ReleaseReq) // release_req(relvar)
  yTake(VarP, &yV->relvar);
  // The answer to a release is the same in each state of this transition, so the contents of
  // relvar play no part. No remote call comes before the confirmation, so SENDER is still the
  // process that sent release_req.
  XSYMBOL(329, CALL)
  XCALL_TO(yPartyDestroySelf(), -1, 330, OUTPUT)
  yReleaseCnf(VarP);
  XSYMBOL(331, STOP)
  XSTOP;

  XINPUT(yE_ReleaseReqAdding) // release_req(relvar) in AddPartyReceived
  yTake(VarP, &yV->relvar);
  // In AddPartyReceived the user may still be waiting for an answer to the ADD PARTY. Whether it
  // gets one depends on the link state, so cc is asked first.
  XSYMBOL(332, RPC)
  yAskLinkState(VarP, yV);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_013_whatlinkstate, 27)
  XSYMBOL(333, DECISION)
  if (xDecision(yLinkState(VarP) == yUN10 || yLinkState(VarP) == yUN4)) {
    XSYMBOL(334, VALUECALL)
    XCALL_TO(yConvert(yV->relvar, &yV->yGen), -1, 335, TASK)
    yOutgenFromGen(yV);
    // The message comes from a release of the call, so the endpoint reference is replaced with the
    // party's own; otherwise the reject would not name the party that it refuses. It has to follow
    // the assignment to outgen, which would overwrite it.
    yV->outgen.endpoint_reference = yV->myer;
    xAssigned("outgen!endpoint_reference := ", &yV->outgen.endpoint_reference,
              &ySrtR_z_Q2971Interface_4M_er_ie);
    XSYMBOL(336, VALUECALL)
    XCALL_TO(yConvert(yV->outgen, &yV->yAddRej), -1, 337, OUTPUT)
    yToCoord(VarP, yV, ySigR_z_Q2971Types_00020V_add_party_rejectreq, yV->yAddRej);
  }
  // SENDER is now cc, which answered whatLinkState.
  XSYMBOL(338, CALL)
  XCALL_TO(yPartyDestroySelf(), -1, 339, OUTPUT)
  yReleaseCnf(VarP);
  XSYMBOL(340, STOP)
  XSTOP;

  XINPUT(yE_ReleaseInd) // RELEASEind(relvar)
  yTake(VarP, &yV->relvar);
  // cc is told that the party is gone, and that is all: neither a confirmation nor an indication
  // to partner is sent here.
  XSYMBOL(341, CALL)
  XCALL_TO(yPartyDestroySelf(), -1, 342, STOP)
  XSTOP;

  // --- Status.
  XINPUT(yE_StatusEnq) // STATUS_ENQUIRYind(statusenqvar)
  yTake(VarP, &yV->statusenqvar);
  // The status is made on top of the enquiry, so that it keeps the references of the message it
  // answers. Cause and es are put in after the assignment and before the wait, cs when the reply
  // is there.
  XSYMBOL(343, VALUECALL)
  XCALL_TO(yConvert(yV->statusenqvar, &yV->yGen), -1, 344, TASK)
  yOutgenFromGen(yV);
  yOutgenCause(yV, yNo30);
  yV->outgen.es = yV->es;
  xAssigned("outgen!es := ", &yV->outgen.es, yESSort);
  XSYMBOL(345, RPC)
  yAskLinkState(VarP, yV);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_013_whatlinkstate, 30)
  XSYMBOL(346, TASK)
  yV->outgen.cs = yLinkState(VarP);
  xAssigned("outgen!cs := ", &yV->outgen.cs, &ySrtR_z_Q2971Interface_49_cs_ie);
  XSYMBOL(347, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yStatus), -1, 348, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
  // An enquiry changes nothing in the party: es was only read, and the state is rebuilt from it,
  // so an enquiry with es P3 ends in PartyAlertingDelivered again.
  XSYMBOL(349, DECISION)
  xDecisionOf(yV->es, yESSort);
  XSYMBOL(350, NEXTSTATE)
  XNEXTSTATE(yPartyStateOf(yV->es));

  XINPUT(yE_Status) // STATUSind(statusvar)
  yTake(VarP, &yV->statusvar);
  // Both sides agree on the party's state, so there is nothing to do. No wait has taken place on
  // this path, and VarP->State still names the state in which the signal came.
  XSYMBOL(351, DECISION)
  if (xDecision(yV->statusvar.es == yV->es)) {
    XSYMBOL(352, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  // P0 while es is something else: the user side no longer has this party. With es P7 and a
  // reported P0 the party ends here, although no drop was exchanged. When es is P0 as well, the
  // test above has already left the transition.
  XSYMBOL(353, DECISION)
  if (xDecision(yV->statusvar.es == yP0)) {
    XSYMBOL(354, RPC)
    yAskOtherParty(VarP, yV, yV->statusvar.endpoint_reference);
    XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_014_otherpartyactive, 32)
    XSYMBOL(355, DECISION)
    if (xDecision(yOtherParty(VarP))) {
      // party_killed goes out before the acknowledgement here, while the accepting paths above
      // send it afterwards. The conversions still work, since the instance and its record last
      // until XSTOP.
      XSYMBOL(356, CALL)
      XCALL_TO(yPartyDestroySelf(), -1, 357, VALUECALL)
      XCALL_TO(yConvert(yV->statusvar, &yV->yGen), -1, 358, VALUECALL)
      XCALL_TO(yConvert(yV->yGen, &yV->yDropAck), -1, 359, TASK)
      yAssign(&yV->dropackvar, yV->yDropAck,
              "dropackvar := ", &ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg);
      // Partner is told no31 and not the cause of the STATUS message. The assignment of the whole
      // dropackvar has to come first, or it would bring the old cause back.
      yV->dropackvar.cause = yNo31;
      xAssigned("dropackvar!cause := ", &yV->dropackvar.cause, &ySrtR_z_Q2971Interface_4O_cause_ie);
      XSYMBOL(360, VALUECALL)
      XCALL_TO(yConvert(yV->dropackvar, &yV->yGen), -1, 361, VALUECALL)
      XCALL_TO(yLocOf(VarP, yV, yV->yGen), -1, 362, OUTPUT)
      yToPartner(VarP, yV, ySigR_z_Q2971Interface_2N_drop_party_acknowledge_ind, yV->dropackvar);
      XSYMBOL(363, STOP)
      XSTOP;
    }
    // The last party: the STATUS message itself becomes the basis of the release, with no31 put
    // over its cause.
    XSYMBOL(364, VALUECALL)
    XCALL_TO(yConvert(yV->statusvar, &yV->yGen), -1, 365, TASK)
    yOutgenFromGen(yV);
    yOutgenCause(yV, yNo31);
    XSYMBOL(366, CALL)
    XCALL_TO(yPartyDestroySelf(), -1, 367, VALUECALL)
    XCALL_TO(yConvert(yV->outgen, &yV->yRelc), -1, 368, VALUECALL)
    XCALL_TO(yLocOf(VarP, yV, yV->outgen), -1, 369, OUTPUT)
    yToPartner(VarP, yV, ySigR_z_Q2971Interface_2D_release_complete_ind, yV->yRelc);
    XSYMBOL(370, DECISION)
    if (xDecision(yV->secondCauseSet)) {
      XSYMBOL(371, TASK)
      yOutgenCause(yV, yV->secondCause);
    }
    XSYMBOL(372, VALUECALL)
    XCALL_TO(yConvert(yV->outgen, &yV->yRel), -1, 373, OUTPUT)
    yReleaseReqToCC(VarP, yV);
    XSYMBOL(374, STOP)
    XSTOP;
  }
  // Another state reported: the party's own P5 or P6 is asked first, and
  // both answers end alike.
  XSYMBOL(375, DECISION)
  (void)xDecision(yV->es == yP5 || yV->es == yP6);
  // Any other difference between the two sides is let pass: no message is sent, and es and the
  // state stay as they are.
  XSYMBOL(376, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // Stops at once with no party_killed, in contrast to the other ends of the party, so cc gets no
  // word from this path.
  XINPUT(yE_Kill) // kill_party
  XSYMBOL(377, STOP)
  XSTOP;

  // A remote call served by this process. It is taken in all states but AddPartyDelivered and
  // changes nothing, so the caller can ask at any point between two transitions.
  XENTRY(yE_WhatPartyState, PCALL_INPUT) // the call of whatPartyState
  yTakeCall(VarP, yV);
  XSYMBOL(378, PCALL_CALL)
  XCALL_TO(yWhatPartyState(yV), -1, 379, PREPLY_OUTPUT)
  yOutputReply(yV);
  // The state before the call is kept as it was; es is not used to find it.
  XSYMBOL(380, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

#undef yV

// ---------------------------------------------------------------------------
// whatPartyState, destroySelf, resetTimers, gen2Loc.

namespace {
using yWhatFrame = yVDef_z_Q2971Types_00022I0F_whatpartystate;
using yDestroyFrame = yVDef_z_Q2971Types_00022I0O_destroyself;
using yResetFrame = yVDef_z_Q2971Types_00022I0Q_resettimers;

// Gives es itself, the call state code, and not the number of the SDL state. Result points into
// the waiting reply, so this store is what fills the answer for the caller.
YPRD_FUNCTION(yPRD_whatPartyState) {
  YPRD_BEGIN(yWhatFrame)
  XSYMBOL(1, RETURN)
  *yPrdVarP->Result = xVarsOf<yPartyControl>(VarP)->es;
  XRETURN;
  YPRD_END
}

// Tells cc that this party is gone, with myer to say which one. In spite of its name it does not
// stop the process: each caller has to reach an XSTOP of its own, and until then the record can
// still be used.
YPRD_FUNCTION(yPRD_destroySelf) {
  YPRD_BEGIN(yDestroyFrame)
  XSYMBOL(1, OUTPUT)
  {
    auto *V = xVarsOf<yPartyControl>(VarP);
    auto *S = xGetSignalOf<yPDef_z_Q2971Types_000218_party_killed>(
        &ySigR_z_Q2971Types_000218_party_killed, V->cc, VarP->Self);
    S->Param1 = V->myer;
    xOutput(S);
  }
  XSYMBOL(2, RETURN)
  XRETURN;
  YPRD_END
}

// The default body: nothing to reset.
YPRD_FUNCTION(yPRD_resetTimers) {
  // Exists as a slot for subtypes: the accepting paths and drop_party_req call it through the
  // virtual lookup, so a subtype with timers can redefine it without changes to this body.
  YPRD_BEGIN(yResetFrame)
  XSYMBOL(1, RETURN)
  XRETURN;
  YPRD_END
}

// The default body: the Location default, whatever gen holds.
YPRD_FUNCTION(yPRD_gen2Loc) {
  YPRD_BEGIN(xQLocFrame)
  XSYMBOL(1, TASK)
  yDef_z_Q2971Interface_4H_location(&yPrdVarP->loc);
  xAssigned("loc := ", &yPrdVarP->loc, yLocSort);
  // The location is built in the procedure's own variable and copied out at the end through
  // Result, which points to the caller's yLoc.
  XSYMBOL(2, RETURN)
  *yPrdVarP->Result = yPrdVarP->loc;
  XRETURN;
  YPRD_END
}
} // namespace

YPROCEDURE(z_Q2971Types_00022I0F_whatpartystate, "whatPartyState", yPC, yWhatFrame,
           yPRD_whatPartyState, {})
YPROCEDURE(z_Q2971Types_00022I0O_destroyself, "destroySelf", yPC, yDestroyFrame, yPRD_destroySelf,
           {})
YPROCEDURE(z_Q2971Types_00022I0Q_resettimers, "resetTimers", yPC, yResetFrame, yPRD_resetTimers, {})
YPROCEDURE(z_Q2971Types_00022I0R_gen2loc, "gen2Loc", yPC, xQLocFrame, yPRD_gen2Loc, {})

xPrdNode yPartyDestroySelf() {
  // Looked up directly and not through the instance, because destroySelf is not among the virtual
  // procedures; a subtype's parties end with the same body.
  return &xGetPrdOf<yDestroyFrame>(&yPrdR_z_Q2971Types_00022I0O_destroyself)->Head;
}
// Needs the instance to find the body that its actual type has in the slot. The frame has no
// parameters to fill.
xPrdNode yPartyResetTimers(xPrsNode VarP) {
  return &xGetVirtualPrdOf<yResetFrame>(VarP, &yPrdR_z_Q2971Types_00022I0Q_resettimers)->Head;
}
// gen is copied into the frame, so the caller may change its message afterwards. Result is kept as
// a pointer and written when the procedure returns; it must lead to something that lasts across
// the call, such as a field of the instance record.
xPrdNode yPartyGen2Loc(xPrsNode VarP, const xQGen &Gen, xQLocation *Result) {
  auto *F = xGetVirtualPrdOf<xQLocFrame>(VarP, &yPrdR_z_Q2971Types_00022I0R_gen2loc);
  F->gen = Gen;
  F->Result = Result;
  return &F->Head;
}

// ---------------------------------------------------------------------------
// The nodes.

namespace {
std::array yPars_whatPartyState = {YINOUT(yPrdR_z_Q2971Types_00022I0F_whatpartystate,
                                          "ProcedureResult!", yWhatFrame, Result,
                                          ySrtR_z_Q2971Interface_4A_es_ie)};
std::array yPars_gen2Loc = {YPARAMETER(yPrdR_z_Q2971Types_00022I0R_gen2loc, "gen", xQLocFrame, gen,
                                       ySrtR_z_Q2971Interface_3N_genmsg),
                            YINOUT(yPrdR_z_Q2971Types_00022I0R_gen2loc, "ProcedureResult!",
                                   xQLocFrame, Result, ySrtR_z_Q2971Interface_4H_location),
                            YVARIABLE(yPrdR_z_Q2971Types_00022I0R_gen2loc, "loc", xQLocFrame, loc,
                                      ySrtR_z_Q2971Interface_4H_location)};

// Collects the nodes of the type in a set order: the type and its start-up signal, the formal
// parameters, the procedures each followed by its own parameters, the states, T398 and the
// variables. A new state, procedure or variable has to be added here by hand to be part of the
// tree.
std::vector<xIdNode> yPartyControlNodes() {
  std::vector<xIdNode> L = {&yPC.Id, &ySigR_z_Q2971Types_00022I_partycontrol_pt.Id};
  for (xVarIdStruct &F : yFormals_PartyControl) L.push_back(&F.Id);
  L.push_back(&yPrdR_z_Q2971Types_00022I0F_whatpartystate.Id);
  L.push_back(&yPars_whatPartyState[0].Id);
  for (xPrdIdStruct *P :
       {&yPrdR_z_Q2971Types_00022I0G_checkmsg, &yPrdR_z_Q2971Types_00022I0H_pn_9_5_7,
        &yPrdR_z_Q2971Types_00022I0I_pn_9_5_7_1, &yPrdR_z_Q2971Types_00022I0J_pn_9_5_7_2,
        &yPrdR_z_Q2971Types_00022I0K_pn_9_5_8, &yPrdR_z_Q2971Types_00022I0L_pn_9_5_8_1,
        &yPrdR_z_Q2971Types_00022I0M_pn_9_5_8_2, &yPrdR_z_Q2971Types_00022I0N_n_5_7_2})
    yPartyCheckNodes(L, *P);
  // destroySelf stands between two check procedures because the list follows the numbering of the
  // procedures, in which it comes after N and before P.
  L.push_back(&yPrdR_z_Q2971Types_00022I0O_destroyself.Id);
  yPartyCheckNodes(L, yPrdR_z_Q2971Types_00022I0P_pn_9_5);
  L.push_back(&yPrdR_z_Q2971Types_00022I0Q_resettimers.Id);
  L.push_back(&yPrdR_z_Q2971Types_00022I0R_gen2loc.Id);
  for (xVarIdStruct &V : yPars_gen2Loc) L.push_back(&V.Id);
  for (xStateIdStruct *S : {&yStaR_z_Q2971Types_00022I_partycontrol_pt_AddPartyInitiated,
                            &yStaR_z_Q2971Types_00022I_partycontrol_pt_PartyAlertingReceived,
                            &yStaR_z_Q2971Types_00022I_partycontrol_pt_PartyAlertingDelivered,
                            &yStaR_z_Q2971Types_00022I_partycontrol_pt_ActiveState,
                            &yStaR_z_Q2971Types_00022I_partycontrol_pt_AddPartyReceived,
                            &yStaR_z_Q2971Types_00022I_partycontrol_pt_DropPartyInitiated,
                            &yStaR_z_Q2971Types_00022I_partycontrol_pt_DropPartyReceived,
                            &yStaR_z_Q2971Types_00022I_partycontrol_pt_Asterisk,
                            &yStaR_z_Q2971Types_00022I_partycontrol_pt_NullState,
                            &yStaR_z_Q2971Types_00022I_partycontrol_pt_AddPartyDelivered})
    L.push_back(&S->Id);
  L.push_back(&ySigR_z_Q2971Types_00022I_t398.Id);
  for (xVarIdStruct &V : yVars_PartyControl) L.push_back(&V.Id);
  return L;
}
} // namespace

const xNodeList yTree_z_Q2971Types_00022I_partycontrol_pt = [] {
  // The vector is static because xNodeList holds just a pointer and a length; a local one would be
  // gone when the initialiser returns. It is filled once, when the tree is set up.
  static const std::vector<xIdNode> Nodes = yPartyControlNodes();
  return xNodeList{Nodes.data(), Nodes.size()};
}();
