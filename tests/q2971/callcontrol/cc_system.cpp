// The test system CCTest (see cc_system.h), on the unit layer.
#include "tests/q2971/callcontrol/cc_system.h"

#include <array>

#include "kernel/layer/structure.h"
#include "kernel/settings.h"
#include "q2971/types/callcontrolchecks.h"
#include "q2971/types/q2971types.h"
#include "tests/support/kernel_run.h"

// Runs a call process among doubles of its partners, so that a test can drive it by signals and
// read what it sends. After yInit, NewCall makes the Coord double create the call; Register and
// Enter then give it parties and put it into a chosen state. Sending a signal only queues it, and
// the Run functions let the processes consume it. The doubles append what the call sends them to
// one shared log, which TakeLog hands over and empties. The call last created is remembered in
// LastCall, and most helpers work on that one.
xSystemIdStruct ySysR_CCTest = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "CCTest"}};
xBlockIdStruct yBlkR_CCBlock = {
    .Id = {.EC = xBlockEC, .Parent = &ySysR_CCTest.Id, .Name = "CCBlock"}, .NumberOfInst = 1};

YPROCESS_OF_TYPE(TPManager, "TPManager", yBlkR_CCBlock, z_Q2971Types_00013_tpmanager_pt,
                 {.InitialInstances = 1})
YSTARTUP(TPManager, "-", yPrsR_TPManager, xSignalRecord<>)

// The test signals.
YSIGNAL(MakeCall, xSignalEC, "MakeCall", ySysR_CCTest, xSignalRecord<>)
typedef xSignalRecord<z_Q2971Interface_4M_er_ie, SDL_PId> yPDef_Register;
// The sort nodes at the end stand in the order of the record's parameters: the endpoint reference
// first, then the PId of the party to enter under it.
YSIGNAL(Register, xSignalEC, "Register", ySysR_CCTest, yPDef_Register,
        ySrtR_z_Q2971Interface_4M_er_ie, xSrtR_SDL_PId)
typedef xSignalRecord<SDL_Integer, z_Q2971Interface_49_cs_ie, z_Q2971Interface_4L_cr_ie>
    yPDef_Enter;
// Param1 is the number of the state to go to, Param2 the new cs and Param3 the new callcr.
YSIGNAL(Enter, xSignalEC, "Enter", ySysR_CCTest, yPDef_Enter, xSrtR_SDL_Integer,
        ySrtR_z_Q2971Interface_49_cs_ie, ySrtR_z_Q2971Interface_4L_cr_ie)
typedef xSignalRecord<SDL_Integer, z_Q2971Interface_3N_genmsg> yPDef_Check;
YSIGNAL(Check, xSignalEC, "Check", ySysR_CCTest, yPDef_Check, xSrtR_SDL_Integer,
        ySrtR_z_Q2971Interface_3N_genmsg)
typedef xSignalRecord<SDL_Integer, z_Q2971Interface_4M_er_ie> yPDef_AskCall;
// Param1 chooses the question (0, 1 or any other value), Param2 is the endpoint reference to ask
// about; question 1 does not use it.
YSIGNAL(AskCall, xSignalEC, "AskCall", ySysR_CCTest, yPDef_AskCall, xSrtR_SDL_Integer,
        ySrtR_z_Q2971Interface_4M_er_ie)

namespace cctest {
namespace {
// A static inside the function is built on first use, so the log does not depend on the order in
// which files initialise their globals.
std::vector<std::string> &Log() {
  static std::vector<std::string> L;
  return L;
}
// Null until the first MakeCall is consumed. It is not cleared when the call stops, so a non-null
// value does not mean a living call; Stopped finds that out from the active list.
xPrsNode &LastCall() {
  static xPrsNode P = nullptr;
  return P;
}
// The signal being consumed, as "<Who>: <name>(<parameters>)".
void Note(const char *Who, xPrsNode VarP) {
  // Works for a signal of whatever type: the parameters are found through the nodes below the
  // signal's name node, not through a record type. Two parameters print as "Coord: name(a, b)";
  // with none the parentheses are left out.
  xSignalNode S = VarP->Signal;
  std::string T = std::string(Who) + ": " + S->NameNode->Id.Name;
  std::string P;
  // Nodes of other classes can hang below the signal node too, and only parameter nodes have the
  // Offset and TypeNode read below.
  for (xIdNode K = S->NameNode->Id.First; K != nullptr; K = K->Suc) {
    if (K->EC != xSignalParameterEC) continue;
    auto *V = xDesc<xVarIdStruct>(K);
    if (!P.empty()) P += ", ";
    // Offset counts from the start of the whole signal record, hence the cast of S itself.
    P += xWriteSort(reinterpret_cast<char *>(S) + V->Offset, V->TypeNode);
  }
  if (!P.empty()) T += "(" + P + ")";
  Log().push_back(T);
}
} // namespace
} // namespace cctest

// ---------------------------------------------------------------------------
// TestCall_PT, the test subtype of CallControl_PT, and its set TestCall.

struct yVDef_TestCall_PT {
  // The inherited variables come first, at offset zero, so that code working on a yQCallControl
  // finds them in a TestCall_PT record as well.
  yQCallControl Super;
  SDL_Integer which; // the check that Check runs: 0 checkER, 1 checkPC
  z_Q2971Interface_3N_genmsg gen;
  xQResult checked; // its result
};
#define yCCT z_Q2971Types_00022K_callcontrol_pt
// The numbers are what Enter hands to XNEXTSTATE, and they follow the order of the YSTATES list of
// TestCall_PT, starting at 1. Keep the two in the same order. CallDelivered (1) and CallDeliverd
// (12) are two different states.
enum {
  TestCall_PT_CallDelivered = 1,
  TestCall_PT_CallReceived,
  TestCall_PT_ConnectRequest,
  TestCall_PT_ActiveState,
  TestCall_PT_OutgoingCallProceeding,
  TestCall_PT_IncomingCallProceeding,
  TestCall_PT_CallInitiated,
  TestCall_PT_CallPresent,
  TestCall_PT_ReleaseIndication,
  TestCall_PT_ReleaseRequest,
  TestCall_PT_NullState,
  TestCall_PT_CallDeliverd
};
// These are symbol numbers, in one series with the XSYMBOL numbers of yPAD_TestCall_PT: Register
// is 2 because the start ends with symbol 1 and its first task is 3. A symbol added there moves
// the numbers after it, here too.
enum { TestCall_PT_Register = 2, TestCall_PT_Enter = 5, TestCall_PT_Check = 8 };
// The subtype adds three inputs of its own. The macro below gives them to each of the twelve
// numbered states, so a test can register a party, change the state or run a check wherever the
// call stands.
YUNIT_EXTENDS(Prs, TestCall_PT, z_Q2971Types_00022K_callcontrol_pt, ySigR_Register, ySigR_Enter,
              ySigR_Check)
#define ySTATE_(State)                                                     \
  YSTATE_REDEFINED(TestCall_PT, z_Q2971Types_00022K_callcontrol_pt, State, \
                   xInput(ySigR_Register, TestCall_PT_Register),           \
                   xInput(ySigR_Enter, TestCall_PT_Enter), xInput(ySigR_Check, TestCall_PT_Check))
ySTATE_(CallDelivered)
ySTATE_(CallReceived)
ySTATE_(ConnectRequest)
ySTATE_(ActiveState)
ySTATE_(OutgoingCallProceeding)
ySTATE_(IncomingCallProceeding)
ySTATE_(CallInitiated)
ySTATE_(CallPresent)
ySTATE_(ReleaseIndication)
ySTATE_(ReleaseRequest)
ySTATE_(NullState)
ySTATE_(CallDeliverd)
#undef ySTATE_
YSTATE_ASTERISK_REFINES(TestCall_PT, z_Q2971Types_00022K_callcontrol_pt)

// gen2Loc, the redefinition: the Location on the incoming network side of
// the call's trunk.
static YPRD_FUNCTION(yPRD_TestCall_gen2Loc) {
  YPRD_BEGIN(xQLocFrame)
  XSYMBOL(1, TASK)
  yPrdVarP->loc = z_Q2971Interface_4H_location{
      // Everything but the direction and the trunk is copied from gen. The direction is fixed to
      // incoming, and the trunk is the call's own trunknr. Here builds the same value for the
      // tests, so a change to the fields has to be made in both.
      yPrdVarP->gen.call_reference, yPrdVarP->gen.endpoint_reference,
      z_Q2971Interface_4D5_network_protocol_incoming, yPrdVarP->gen.sigid, yQCC(VarP)->trunknr};
  XSYMBOL(2, RETURN)
  *yPrdVarP->Result = yPrdVarP->loc;
  XRETURN;
  YPRD_END
}
// Super ties this procedure to the one it redefines; it is also entered in yVirtuals_TestCall_PT,
// which the process type passes on.
YPROCEDURE(TestCall_gen2Loc, "gen2Loc", yPrsR_TestCall_PT, xQLocFrame, yPRD_TestCall_gen2Loc,
           {.Super = &yPrdR_z_Q2971Types_00022G0_gen2loc})

// destroySelf, the redefinition: the end of the call to Coord, then
// kill_party to every registered party.
static bool yRegistered(xPrsNode VarP, z_Q2971Interface_4M_er_ie Er) {
  // A null PId from yCCPartyOf means that no party stands under Er.
  SDL_PId P = yCCPartyOf(VarP, Er);
  return xEq_SDL_PId_NULL(&P) == SDL_False;
}
struct yVDef_TestCall_destroySelf {
  xPrdStruct Head;
  z_Q2971Interface_4M_er_ie index;
  bool yWalkEnded; // the walk has visited its last party
};
static YPRD_FUNCTION(yPRD_TestCall_destroySelf) {
  YPRD_BEGIN(yVDef_TestCall_destroySelf)
  XSYMBOL(1, OUTPUT)
  {
    // The message to Coord goes out before the kill_party signals, so it comes ahead of them in
    // the sending order. It carries callcr and trunknr as they are at this moment.
    auto *S = xGetSignalOf<yPDef_z_Q2971Interface_31_delete_icc_req>(
        &ySigR_z_Q2971Interface_31_delete_icc_req, yQCC(VarP)->Coord, VarP->Self);
    S->Param1 = yQCC(VarP)->callcr;
    S->Param2 = yQCC(VarP)->trunknr;
    xOutput(S);
  }
  XSYMBOL(2, TASK)
  yPrdVarP->index = 0;
  // The flag is needed beside index because yCCNextParty reports the end of the walk by its return
  // value, not by an index that the loop test could recognise.
  yPrdVarP->yWalkEnded = false;
// The loop ends on either of two conditions: the walk has run out, or index has passed maxer. With
// maxer 2, an index of 3 ends it even if the flag is still false. The test stands before the
// output, so nothing is sent after the end.
yl_loop:
  XLABEL(3, DECISION)
  XSYMBOL(4, DECISION)
  if (xDecision(yPrdVarP->yWalkEnded || yPrdVarP->index > yQCC(VarP)->maxer)) {
    XSYMBOL(5, RETURN)
    XRETURN;
  }
  // The walk starts at 0 whether or not a party is registered there, so each index is checked
  // before a signal is addressed to it.
  XSYMBOL(6, DECISION)
  if (xDecision(yRegistered(VarP, yPrdVarP->index))) {
    XSYMBOL(7, OUTPUT)
    xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_z_Q2971Types_000219_kill_party,
                                          yCCPartyOf(VarP, yPrdVarP->index), VarP->Self));
  }
  // The current index goes in and the next one comes back in the same variable. This must follow
  // the output, which still needs the current index.
  XSYMBOL(8, TASK)
  if (!yCCNextParty(VarP, yPrdVarP->index, &yPrdVarP->index)) yPrdVarP->yWalkEnded = true;
  XJOIN(9, yl_loop)
  YPRD_END
}
YPROCEDURE(TestCall_destroySelf, "destroySelf", yPrsR_TestCall_PT, yVDef_TestCall_destroySelf,
           yPRD_TestCall_destroySelf, {.Super = &yPrdR_z_Q2971Types_00022K0W_destroyself})

// resetTimers, the redefinition: T308 and T322.
static YPRD_FUNCTION(yPRD_TestCall_resetTimers) {
  YPRD_BEGIN(yVDef_z_Q2971Types_00022K14_resettimers)
  XSYMBOL(1, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2971Types_00022K1_t308);
  XSYMBOL(2, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2971Types_00022K2_t322);
  XSYMBOL(3, RETURN)
  XRETURN;
  YPRD_END
}
// It has no variables of its own, so the frame type of the redefined procedure serves here as
// well.
YPROCEDURE(TestCall_resetTimers, "resetTimers", yPrsR_TestCall_PT,
           yVDef_z_Q2971Types_00022K14_resettimers, yPRD_TestCall_resetTimers,
           {.Super = &yPrdR_z_Q2971Types_00022K14_resettimers})

static YPAD_FUNCTION(yPAD_TestCall_PT);
// The redefinitions that the type hands over through Virtuals; the null entry ends the list.
static xPrdIdNode yVirtuals_TestCall_PT[] = {&yPrdR_TestCall_gen2Loc, &yPrdR_TestCall_destroySelf,
                                             &yPrdR_TestCall_resetTimers, nullptr};
// This is only a type. Processes are created from the set TestCall below, which is the node Coord
// passes to xCreate and whose active list Stopped walks.
YPROCESS(TestCall_PT, "TestCall_PT", yBlkR_CCBlock, yVDef_TestCall_PT, yPAD_TestCall_PT,
         YSTATES(yStaR_TestCall_PT_CallDelivered, yStaR_TestCall_PT_CallReceived,
                 yStaR_TestCall_PT_ConnectRequest, yStaR_TestCall_PT_ActiveState,
                 yStaR_TestCall_PT_OutgoingCallProceeding, yStaR_TestCall_PT_IncomingCallProceeding,
                 yStaR_TestCall_PT_CallInitiated, yStaR_TestCall_PT_CallPresent,
                 yStaR_TestCall_PT_ReleaseIndication, yStaR_TestCall_PT_ReleaseRequest,
                 yStaR_TestCall_PT_NullState, yStaR_TestCall_PT_CallDeliverd),
         {.Super = &yPrsR_z_Q2971Types_00022K_callcontrol_pt,
          .Virtuals = yVirtuals_TestCall_PT,
          .IsType = true})
YSTARTUP(TestCall_PT, "-", yBlkR_CCBlock, yPDef_z_Q2971Types_00022K_callcontrol_pt)
YPROCESS_OF(TestCall, "TestCall", yBlkR_CCBlock, TestCall_PT, {.MaxInstances = -1})
YSTARTUP(TestCall, "-", yPrsR_TestCall, yPDef_z_Q2971Types_00022K_callcontrol_pt)

static YPAD_FUNCTION(yPAD_TestCall_PT) {
  // The start has no step of its own but goes straight to the supertype's start, so the creation
  // parameters filled in by Coord are taken up there.
  YPAD_BEGIN(yVDef_TestCall_PT)
  XSYMBOL(1, TASK)
  XSTART_SUPER(yPrsR_z_Q2971Types_00022K_callcontrol_pt);

  XINPUT(TestCall_PT_Register)
  XSYMBOL(3, TASK)
  {
    auto *S = xSignalParams<yPDef_Register>(VarP);
    // The dictionary hands out the address of the entry for the reference, so registering the same
    // reference again replaces its party.
    yQCallControl *V = yQCC(VarP);
    *yAddr_z_Q2971Types_000220_ertopid(&V->partyDict, S->Param1) = S->Param2;
    // maxer only ever grows here: registering 0, 5 and 2 leaves it at 5. It bounds the walk in
    // destroySelf, so a party above it would not be reached; references without a party below it
    // are allowed.
    if (S->Param1 > V->maxer) V->maxer = S->Param1;
  }
  XSYMBOL(4, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(TestCall_PT_Enter)
  XSYMBOL(6, TASK)
  {
    // Only cs and callcr are set; the party dictionary, maxer and the other variables stay as
    // earlier signals left them.
    auto *S = xSignalParams<yPDef_Enter>(VarP);
    yQCC(VarP)->cs = S->Param2;
    yQCC(VarP)->callcr = S->Param3;
  }
  // Param1 is used directly as the state number, so it has to be one of the TestCall_PT_ values: 4
  // leads to ActiveState.
  XSYMBOL(7, NEXTSTATE)
  XNEXTSTATE(xSignalParams<yPDef_Enter>(VarP)->Param1);

  // The parameters are copied into the process variables first, and the check then works from
  // these copies.
  XINPUT(TestCall_PT_Check)
  XSYMBOL(9, TASK)
  yVarP->which = xSignalParams<yPDef_Check>(VarP)->Param1;
  yVarP->gen = xSignalParams<yPDef_Check>(VarP)->Param2;
  // 0 runs checkER and any other value runs checkPC. The result is written through the pointer to
  // checked, a process variable, so RunCheck can read it after the transition is over.
  XSYMBOL(10, CALL)
  XCALL(yVarP->which == 0 ? yFrame_checkER(yVarP->gen, &yVarP->checked)
                          : yFrame_checkPC(yVarP->gen, &yVarP->checked),
        -1, 10)
  XSYMBOL(11, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

// ---------------------------------------------------------------------------
// The doubles.

// Coord: MakeCall creates a call; everything else is written down.
struct yVDef_CoordDouble {
  xPrsStruct Head;
};
enum { CoordDouble_Idle = 1 };
enum { CoordDouble_Make = 2, CoordDouble_Other = 5 };
// The signals of the Coord route in the form that yBuild takes. yCoordInputs names the same eight
// for the process, and a signal added to one belongs in the other too.
const xSignalList yCallToCoord = {&ySigR_z_Q2971Types_00020E_statusreq,
                                  &ySigR_z_Q2971Types_00020A_releasereq,
                                  &ySigR_z_Q2971Types_00020C_release_completereq,
                                  &ySigR_z_Q2971Types_00020Z_drop_party_acknowledgereq,
                                  &ySigR_z_Q2971Types_00020M_notifyreq,
                                  &ySigR_z_Q2971Types_00020G_status_enquiryreq,
                                  &ySigR_z_Q2971Types_000211_aal_establishreq,
                                  &ySigR_z_Q2971Interface_31_delete_icc_req};
inline constexpr auto yCoordInputs =
    xSignals(ySigR_z_Q2971Types_00020E_statusreq, ySigR_z_Q2971Types_00020A_releasereq,
             ySigR_z_Q2971Types_00020C_release_completereq,
             ySigR_z_Q2971Types_00020Z_drop_party_acknowledgereq,
             ySigR_z_Q2971Types_00020M_notifyreq, ySigR_z_Q2971Types_00020G_status_enquiryreq,
             ySigR_z_Q2971Types_000211_aal_establishreq, ySigR_z_Q2971Interface_31_delete_icc_req);
// MakeCall is kept apart from yCoordInputs because it comes from the test, not from the call, and
// leads to its own transition, which writes nothing to the log.
YUNIT(Prs, CoordDouble, ySigR_MakeCall, yCoordInputs)
YSTATE(CoordDouble, Idle, xInput(ySigR_MakeCall, CoordDouble_Make),
       xInputs(yCoordInputs, CoordDouble_Other))
static YPAD_FUNCTION(yPAD_CoordDouble);
YPROCESS(CoordDouble, "Coord", yBlkR_CCBlock, yVDef_CoordDouble, yPAD_CoordDouble,
         YSTATES(yStaR_CoordDouble_Idle), {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(CoordDouble, "-", yPrsR_CoordDouble, xSignalRecord<>)

// AP: writes down what the call sends it.
struct yVDef_APDouble {
  xPrsStruct Head;
};
enum { APDouble_Idle = 1 };
enum { APDouble_Any = 2 };
// The same four signals as CallToAP in yBuild; the route and the inputs have to be changed
// together.
inline constexpr auto yAPInputs =
    xSignals(ySigR_z_Q2971Interface_2C_release_ind, ySigR_z_Q2971Interface_2D_release_complete_ind,
             ySigR_z_Q2971Interface_2O_notify_ind, ySigR_z_Q2971Interface_2M_drop_party_ind);
YUNIT(Prs, APDouble, yAPInputs)
YSTATE(APDouble, Idle, xInputs(yAPInputs, APDouble_Any))
static YPAD_FUNCTION(yPAD_APDouble);
YPROCESS(APDouble, "AP", yBlkR_CCBlock, yVDef_APDouble, yPAD_APDouble, YSTATES(yStaR_APDouble_Idle),
         {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(APDouble, "-", yPrsR_APDouble, xSignalRecord<>)

// Party: answers whatPartyState, confirms release_req unless held, asks
// the call on AskCall, writes down everything.
using yVDef_PartyDouble = cctest::PartyVars;
enum { PartyDouble_Idle = 1 };
// Symbol numbers again, in one series with those of yPAD_PartyDouble, including the numbers given
// to XRPC_WAIT, XJOIN and XLABEL there.
enum {
  PartyDouble_Ask = 3,
  PartyDouble_Release = 7,
  PartyDouble_Other = 12,
  PartyDouble_AskCall = 15
};
// The signals that are only logged. release_req is missing because it has its own transition;
// CallToParty holds these eight and release_req.
inline constexpr auto yPartyInputs = xSignals(
    ySigR_z_Q2971Types_00020B_releaseind, ySigR_z_Q2971Types_000219_kill_party,
    ySigR_z_Q2971Types_00020Y_drop_partyind, ySigR_z_Q2971Types_000210_drop_party_acknowledgeind,
    ySigR_z_Q2971Types_00020H_status_enquiryind, ySigR_z_Q2971Types_00020F_statusind,
    ySigR_z_Q2971Interface_24_drop_party_req, ySigR_z_Q2971Interface_25_drop_party_acknowledge_req);
// The three pREPLY signals belong to the unit but not to state Idle: they are awaited only inside
// the AskCall transition.
YUNIT(Prs, PartyDouble, ySigR_pCALL_z_Q2971Types_00022M_whatpartystate,
      ySigR_z_Q2971Interface_1U_release_req, ySigR_AskCall, yPartyInputs,
      ySigR_pREPLY_z_Q2971Types_014_otherpartyactive, ySigR_pREPLY_z_Q2971Types_013_whatlinkstate,
      ySigR_pREPLY_z_Q2971Types_016_whatpartystateoflink)
YSTATE(PartyDouble, Idle, xInput(ySigR_pCALL_z_Q2971Types_00022M_whatpartystate, PartyDouble_Ask),
       xInput(ySigR_z_Q2971Interface_1U_release_req, PartyDouble_Release),
       xInput(ySigR_AskCall, PartyDouble_AskCall), xInputs(yPartyInputs, PartyDouble_Other))
static YPAD_FUNCTION(yPAD_PartyDouble);
// The number three comes back in the creation loop of yBuild and in the reset loop of NewCall, and
// has to agree with both.
YPROCESS(PartyDouble, "Party", yBlkR_CCBlock, yVDef_PartyDouble, yPAD_PartyDouble,
         YSTATES(yStaR_PartyDouble_Idle), {.MaxInstances = 3, .InitialInstances = 3})
YSTARTUP(PartyDouble, "-", yPrsR_PartyDouble, xSignalRecord<>)

static YPAD_FUNCTION(yPAD_CoordDouble) {
  YPAD_BEGIN(yVDef_CoordDouble)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(CoordDouble_Idle);

  XINPUT(CoordDouble_Make)
  XSYMBOL(3, CREATE)
  {
    // The call gets the AP double as its partner and trunkb as its trunk. Here assumes the same
    // trunk, so the two must be changed together.
    auto *S = xStartUpOf<yPDef_z_Q2971Types_00022K_callcontrol_pt>(VarP, &yPrsR_TestCall);
    S->Param1 = cctest::APPId();
    S->Param2 = z_Q2971Interface_4K0_tb_ref_point;
    S->Param3 = z_Q2971Interface_4I1_trunkb;
    xCreate(VarP, &yPrsR_TestCall, S);
    // This has to follow xCreate: only then does Offspring name the new call and not an earlier
    // one.
    cctest::LastCall() = VarP->Offspring.LocalPId->PrsP;
  }
  XSYMBOL(4, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(CoordDouble_Other)
  XSYMBOL(6, TASK)
  cctest::Note("Coord", VarP);
  XSYMBOL(7, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

static YPAD_FUNCTION(yPAD_APDouble) {
  YPAD_BEGIN(yVDef_APDouble)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(APDouble_Idle);

  XINPUT(APDouble_Any)
  XSYMBOL(3, TASK)
  cctest::Note("AP", VarP);
  XSYMBOL(4, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

namespace {
// Counts the start transitions of the Party doubles, giving them Index 0, 1 and 2 in the order in
// which they run. The index picks a party in Party and makes its name in the log, such as
// "Party1".
int yPartiesMade = 0;
std::string yPartyName(xPrsNode VarP) {
  return "Party" + std::to_string(xVarsOf<cctest::PartyVars>(VarP)->Index);
}
// Sends the question to the current call and does not wait. The wait stays with the callers in
// yPAD_PartyDouble, since XRPC_WAIT takes a symbol number of that function.
void yAsk(xPrsNode VarP, xSignalIdStruct &Call, z_Q2971Interface_4M_er_ie Er) {
  auto *S = xGetSignalOf<xSignalRecord<z_Q2971Interface_4M_er_ie, SDL_Integer>>(
      &Call, cctest::Call()->Self, VarP->Self);
  S->Param1 = Er;
  xOutput(S);
}
} // namespace

static YPAD_FUNCTION(yPAD_PartyDouble) {
  YPAD_BEGIN(yVDef_PartyDouble)
  XSYMBOL(1, TASK)
  yVarP->Index = yPartiesMade++;
  // The defaults for es and hold are the same ones that NewCall puts back before each call.
  yVarP->es = z_Q2971Interface_4A7_p7;
  yVarP->hold = SDL_False;
  XSYMBOL(2, NEXTSTATE)
  XNEXTSTATE(PartyDouble_Idle);

  // The question is logged before it is answered. The answer is whatever es holds at this time, so
  // a test sets es through PartyOf before it lets the call ask.
  XENTRY(PartyDouble_Ask, PCALL_INPUT)
  XSYMBOL(4, TASK)
  cctest::Note(yPartyName(VarP).c_str(), VarP);
  XSYMBOL(5, PREPLY_OUTPUT)
  {
    auto *R = xRemoteReply<yPDef_pREPLY_z_Q2971Types_00022M_whatpartystate>(
        VarP, ySigR_pREPLY_z_Q2971Types_00022M_whatpartystate);
    R->Param1 = yVarP->es;
    xOutput(R);
  }
  XSYMBOL(6, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(PartyDouble_Release)
  XSYMBOL(8, TASK)
  cctest::Note(yPartyName(VarP).c_str(), VarP);
  // With hold set, the release_req is logged but left without a confirmation, so a test can look
  // at the call while it waits. The test can send release_cnf itself later, as ToCall carries it.
  XSYMBOL(9, DECISION)
  if (!xDecision(yVarP->hold)) {
    XSYMBOL(10, OUTPUT)
    xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_z_Q2971Types_000217_release_cnf, VarP->Sender,
                                          VarP->Self));
  }
  XSYMBOL(11, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(PartyDouble_Other)
  XSYMBOL(13, TASK)
  cctest::Note(yPartyName(VarP).c_str(), VarP);
  XSYMBOL(14, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // Each branch sends one question, waits for its own reply signal and ends at yl_answer. The
  // parameters of AskCall are read before the wait, while AskCall is the signal being consumed.
  XINPUT(PartyDouble_AskCall)
  XSYMBOL(16, DECISION)
  switch (xSignalParams<yPDef_AskCall>(VarP)->Param1) {
    case 0:
      goto yl_other;
    case 1:
      goto yl_link;
    default:
      goto yl_oflink;
  }
yl_other:
  XSYMBOL(17, RPC)
  yAsk(VarP, ySigR_pCALL_z_Q2971Types_014_otherpartyactive,
       xSignalParams<yPDef_AskCall>(VarP)->Param2);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_014_otherpartyactive, 18)
  XJOIN(19, yl_answer)
yl_link:
  // whatlinkstate is not asked about a particular party, so a fixed 0 goes along in place of the
  // reference.
  XSYMBOL(20, RPC)
  yAsk(VarP, ySigR_pCALL_z_Q2971Types_013_whatlinkstate, 0);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_013_whatlinkstate, 21)
  XJOIN(22, yl_answer)
yl_oflink:
  // The last branch needs no join, since it runs on into yl_answer once its reply has come. A
  // branch added after it would have to change that.
  XSYMBOL(23, RPC)
  yAsk(VarP, ySigR_pCALL_z_Q2971Types_016_whatpartystateoflink,
       xSignalParams<yPDef_AskCall>(VarP)->Param2);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_016_whatpartystateoflink, 24)
yl_answer:
  XLABEL(25, TASK)
  XSYMBOL(26, TASK)
  cctest::Note(yPartyName(VarP).c_str(), VarP);
  XSYMBOL(27, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

// ---------------------------------------------------------------------------
// The structure.

namespace {
// yInit fills the first four entries, one for each channel from the environment. The others keep
// the null of static initialisation.
xIdNode yEnvConnections[4 + 30 + 1] = {};

void yInitEnvironmentAndPackages() {
  // The environment and the predefined sorts are set up here only under this start-up order. The
  // package is initialised in either case, and after them.
  if (xKernelConfig.StartUp == xStartUpOrder::SystemBuildsEnvironment) {
    xInitEnvironment();
    yInit_Predefined();
  }
  yInit_q2971types(0);
}

// Describes the system to S from the outside in; yInit has it built afterwards. The lists for the
// channels from the environment are used twice, for the channel and for the route behind it, so a
// signal let into the block also has a way to its process.
void yBuild(xStructure &S) {
  static const xSignalList TPMCtrl = {&ySigR_z_Q2971Interface_2V_tpm_add_tp,
                                      &ySigR_z_Q2971Interface_2W_tpm_clear};
  static const xSignalList Make = {&ySigR_MakeCall};
  static const xSignalList ToParty = {&ySigR_AskCall};
  // The test plays all partners of the call through this one list, so it holds the requests, the
  // indications and the confirmations, and also the three test signals. A signal that a test wants
  // to send to the call has to be named here.
  static const xSignalList ToCall = {&ySigR_z_Q2971Interface_1Q_call_proceeding_req,
                                     &ySigR_z_Q2971Interface_1V_release_complete_req,
                                     &ySigR_z_Q2971Interface_1R_alerting_req,
                                     &ySigR_z_Q2971Interface_23_party_alerting_req,
                                     &ySigR_z_Q2971Interface_1S_connect_req,
                                     &ySigR_z_Q2971Interface_1U_release_req,
                                     &ySigR_z_Q2971Interface_21_add_party_reject_req,
                                     &ySigR_z_Q2971Interface_22_add_party_acknowledge_req,
                                     &ySigR_z_Q2971Interface_24_drop_party_req,
                                     &ySigR_z_Q2971Interface_25_drop_party_acknowledge_req,
                                     &ySigR_z_Q2971Interface_26_notify_req,
                                     &ySigR_z_Q2971Interface_1P_setup_req,
                                     &ySigR_z_Q2971Interface_1T_connect_acknowledge_req,
                                     &ySigR_z_Q2971Interface_20_add_party_req,
                                     &ySigR_z_Q2971Types_000212_aal_releaseind,
                                     &ySigR_z_Q2971Types_000213_aal_establishcnf,
                                     &ySigR_z_Q2971Types_000214_aal_establishind,
                                     &ySigR_z_Q2971Types_000215_aal_establish_error,
                                     &ySigR_z_Q2971Types_000201_setupind,
                                     &ySigR_z_Q2971Types_00020S_add_partyind,
                                     &ySigR_z_Q2971Types_00020Y_drop_partyind,
                                     &ySigR_z_Q2971Types_000210_drop_party_acknowledgeind,
                                     &ySigR_z_Q2971Types_000209_connect_acknowledgeind,
                                     &ySigR_z_Q2971Types_00020B_releaseind,
                                     &ySigR_z_Q2971Types_00020D_release_completeind,
                                     &ySigR_z_Q2971Types_00020H_status_enquiryind,
                                     &ySigR_z_Q2971Types_00020F_statusind,
                                     &ySigR_z_Q2971Types_00020N_notifyind,
                                     &ySigR_z_Q2971Interface_2U_reset_calls,
                                     &ySigR_z_Q2971Types_00020O_unknownind,
                                     &ySigR_z_Q2971Types_00020U_add_party_acknowledgeind,
                                     &ySigR_z_Q2971Types_00020W_add_party_rejectind,
                                     &ySigR_z_Q2971Types_000205_alertingind,
                                     &ySigR_z_Q2971Types_000203_call_proceedingind,
                                     &ySigR_z_Q2971Types_00020P_party_alertingind,
                                     &ySigR_z_Q2971Types_000207_connectind,
                                     &ySigR_z_Q2971Types_000218_party_killed,
                                     &ySigR_z_Q2971Types_000217_release_cnf,
                                     &ySigR_Register,
                                     &ySigR_Enter,
                                     &ySigR_Check};
  static const xSignalList CallToAP = {
      &ySigR_z_Q2971Interface_2C_release_ind, &ySigR_z_Q2971Interface_2D_release_complete_ind,
      &ySigR_z_Q2971Interface_2O_notify_ind, &ySigR_z_Q2971Interface_2M_drop_party_ind};
  // whatPartyState is not listed, because it reaches the party as a remote procedure call and not
  // as a signal of this route.
  static const xSignalList CallToParty = {&ySigR_z_Q2971Types_00020B_releaseind,
                                          &ySigR_z_Q2971Interface_1U_release_req,
                                          &ySigR_z_Q2971Types_000219_kill_party,
                                          &ySigR_z_Q2971Types_00020Y_drop_partyind,
                                          &ySigR_z_Q2971Types_000210_drop_party_acknowledgeind,
                                          &ySigR_z_Q2971Types_00020H_status_enquiryind,
                                          &ySigR_z_Q2971Types_00020F_statusind,
                                          &ySigR_z_Q2971Interface_24_drop_party_req,
                                          &ySigR_z_Q2971Interface_25_drop_party_acknowledge_req};
  // Makes Party_Route the one route with signals both ways; the other connections pass None for
  // the way back.
  static const xSignalList PartyToCall = {&ySigR_z_Q2971Types_000217_release_cnf,
                                          &ySigR_z_Q2971Types_000218_party_killed};
  const xSignalList None;
  auto G = [](auto &Owner, const char *Name) { return xEnd::Gate(Owner, Name); };
  auto &B = yBlkR_CCBlock;
  auto &P = yPrsR_TPManager;
  auto &C = yPrsR_TestCall;
  // The packages are initialised directly after the system node and before the test signals, whose
  // parameters use sorts from them.
  S.Node(ySysR_CCTest).Call(yInitEnvironmentAndPackages);
  S.Node(ySigR_MakeCall)
      .Node(ySigR_Register)
      .Node(ySigR_Enter)
      .Node(ySigR_Check)
      .Node(ySigR_AskCall);
  // From here on, the first list holds the signals from the first end to the second, and the
  // second list those going back.
  S.Connection(xChannelEC, "TPMCtrl_Channel", ySysR_CCTest, xEnd::Env(), G(B, "TPMCtrl"), TPMCtrl,
               None);
  S.Connection(xChannelEC, "Make_Channel", ySysR_CCTest, xEnd::Env(), G(B, "Make"), Make, None);
  S.Connection(xChannelEC, "ToCall_Channel", ySysR_CCTest, xEnd::Env(), G(B, "ToCall"), ToCall,
               None);
  S.Connection(xChannelEC, "ToParty_Channel", ySysR_CCTest, xEnd::Env(), G(B, "ToParty"), ToParty,
               None);
  S.Node(B).Gate(B, "TPMCtrl").Gate(B, "Make").Gate(B, "ToCall").Gate(B, "ToParty");
  S.Connection(xSignalrouteEC, "TPMCtrl_Route", B, G(B, "TPMCtrl"), G(P, "TPMCtrl"), TPMCtrl, None);
  S.Connection(xSignalrouteEC, "Make_Route", B, G(B, "Make"), G(yPrsR_CoordDouble, "Test"), Make,
               None);
  S.Connection(xSignalrouteEC, "ToCall_Route", B, G(B, "ToCall"), G(C, "Test"), ToCall, None);
  S.Connection(xSignalrouteEC, "ToParty_Route", B, G(B, "ToParty"), G(yPrsR_PartyDouble, "Test"),
               ToParty, None);
  S.Connection(xSignalrouteEC, "Coord_Route", B, G(C, "Coord"), G(yPrsR_CoordDouble, "Call"),
               yCallToCoord, None);
  S.Connection(xSignalrouteEC, "AP_Route", B, G(C, "AP"), G(yPrsR_APDouble, "Call"), CallToAP,
               None);
  S.Connection(xSignalrouteEC, "Party_Route", B, G(C, "Party"), G(yPrsR_PartyDouble, "Call"),
               CallToParty, PartyToCall);
  // One Create stands for one initial instance, matching InitialInstances of TPManager.
  S.Node(P).Node(ySigR_TPManager).Create(P, ySigR_TPManager);
// YTP_QUERIES applies this to each of its queries, and the export lets other processes call them
// on TPManager. Only Rpc and lower form the node's name; the other parameters are there because
// the list passes seven.
#define yEXPORT_(t, Prd, Rpc, lower, Text, Ltp, Kind) \
  S.Exports(P, yRPCR_z_Q2971Types_##Rpc##_##lower);
  YTP_QUERIES(yEXPORT_)
#undef yEXPORT_
  S.Gate(P, "TPMCtrl");
  S.Node(yPrsR_CoordDouble).Node(ySigR_CoordDouble).Node(yStaR_CoordDouble_Idle);
  S.Create(yPrsR_CoordDouble, ySigR_CoordDouble).Gate(yPrsR_CoordDouble, "Test");
  S.Gate(yPrsR_CoordDouble, "Call");
  S.Node(yPrsR_APDouble).Node(ySigR_APDouble).Node(yStaR_APDouble_Idle);
  S.Create(yPrsR_APDouble, ySigR_APDouble).Gate(yPrsR_APDouble, "Call");
  S.Node(yPrsR_PartyDouble).Node(ySigR_PartyDouble).Node(yStaR_PartyDouble_Idle);
  for (int I = 0; I < 3; ++I) S.Create(yPrsR_PartyDouble, ySigR_PartyDouble);
  S.Gate(yPrsR_PartyDouble, "Test").Gate(yPrsR_PartyDouble, "Call");
  S.Node(yPrsR_TestCall_PT).Node(ySigR_TestCall_PT);
  S.Node(yPrdR_TestCall_gen2Loc).Node(yPrdR_TestCall_destroySelf).Node(yPrdR_TestCall_resetTimers);
  // The asterisk state is entered too. It comes from YSTATE_ASTERISK_REFINES and has no number in
  // the state enumeration, so it is not a target for Enter.
  for (xStateIdNode St :
       {&yStaR_TestCall_PT_CallDelivered, &yStaR_TestCall_PT_CallReceived,
        &yStaR_TestCall_PT_ConnectRequest, &yStaR_TestCall_PT_ActiveState,
        &yStaR_TestCall_PT_OutgoingCallProceeding, &yStaR_TestCall_PT_IncomingCallProceeding,
        &yStaR_TestCall_PT_CallInitiated, &yStaR_TestCall_PT_CallPresent,
        &yStaR_TestCall_PT_ReleaseIndication, &yStaR_TestCall_PT_ReleaseRequest,
        &yStaR_TestCall_PT_Asterisk, &yStaR_TestCall_PT_NullState, &yStaR_TestCall_PT_CallDeliverd})
    S.Node(*St);
  // No Create for this set: a call first exists when Coord has consumed MakeCall.
  S.Node(C).Node(ySigR_TestCall);
  S.Gate(C, "Test").Gate(C, "Coord").Gate(C, "AP").Gate(C, "Party");
}
} // namespace

xIdNode *xEnvConnections = yEnvConnections;

void yInit() {
  static bool Done = false;
  // Makes a repeated yInit harmless: the structure is built once, and later calls return here.
  if (Done) return;
  Done = true;
  static xStructure S;
  yBuild(S);
  S.Build();
  // The connections are looked up by name and parent after S.Build. The names must match those
  // given in yBuild letter for letter.
  yEnvConnections[0] = &S.ToB("TPMCtrl_Channel", &ySysR_CCTest.Id)->Id;
  yEnvConnections[1] = &S.ToB("Make_Channel", &ySysR_CCTest.Id)->Id;
  yEnvConnections[2] = &S.ToB("ToCall_Channel", &ySysR_CCTest.Id)->Id;
  yEnvConnections[3] = &S.ToB("ToParty_Channel", &ySysR_CCTest.Id)->Id;
  S.Register();
}

// ---------------------------------------------------------------------------

namespace cctest {

xPrsNode Call() { return LastCall(); }
// Needs a call: before the first NewCall there is no process whose variables could be returned.
yQCallControl &Vars() { return *yQCC(Call()); }
// The call has stopped when it is no longer in the active list of the set. Before the first call
// this is true as well, since no list entry equals null.
bool Stopped() {
  for (xPrsNode P = *yPrsR_TestCall.ActivePrsList; P != nullptr; P = P->NextPrs)
    if (P == Call()) return false;
  return true;
}
// Stopped is asked first, so the state is read only from a call that is still active.
bool InDecisionError() { return !Stopped() && Call()->State == ERROR_STATE; }

// Searches by Index and not by place in the list. It gives null for an index outside 0 to 2, which
// PartyOf and PartyPId would then dereference, so they take only those three values.
xPrsNode Party(int Index) {
  for (xPrsNode P = *yPrsR_PartyDouble.ActivePrsList; P != nullptr; P = P->NextPrs)
    if (xVarsOf<PartyVars>(P)->Index == Index) return P;
  return nullptr;
}
PartyVars &PartyOf(int Index) { return *xVarsOf<PartyVars>(Party(Index)); }
SDL_PId PartyPId(int Index) { return Party(Index)->Self; }
SDL_PId CoordPId() { return (*yPrsR_CoordDouble.ActivePrsList)->Self; }
SDL_PId APPId() { return (*yPrsR_APDouble.ActivePrsList)->Self; }

std::vector<std::string> TakeLog() {
  std::vector<std::string> L;
  // The swap hands over the entries and leaves the shared log empty in one step, so the next
  // TakeLog shows only what came after.
  L.swap(Log());
  return L;
}

void RunAll() { RunReady(); }
void RunFor(int32_t Seconds) { RunUntil(After(Seconds)); }

void NewCall() {
  // A call that is still alive is told to reset before the next one is made. One that has stopped
  // or stands in the error state gets no signal.
  if (Call() != nullptr && !Stopped() && Call()->State != ERROR_STATE) {
    SendEmpty(ySigR_z_Q2971Interface_2U_reset_calls);
    RunAll();
  }
  // Tests share the TPManager and the parties, so entries, es and hold from an earlier call are
  // cleared before the new one starts.
  ClearTP();
  for (int I = 0; I < 3; ++I) {
    PartyOf(I).es = z_Q2971Interface_4A7_p7;
    PartyOf(I).hold = SDL_False;
  }
  xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_MakeCall, CoordPId(), xSysD.EnvPId));
  RunAll();
  // The result is dropped on purpose: what the end of the old call and the creation of the new one
  // wrote down should not appear in the test's log.
  TakeLog();
}

// The signal is consumed before the function returns, so the party counts from the next statement
// on. Register(3, 1) puts Party1 under reference 3 and raises maxer to at least 3.
void Register(z_Q2971Interface_4M_er_ie Er, int PartyIndex) {
  auto *S = xGetSignalOf<yPDef_Register>(&ySigR_Register, Call()->Self, xSysD.EnvPId);
  S->Param1 = Er;
  S->Param2 = PartyPId(PartyIndex);
  xOutput(S);
  RunAll();
}
// State takes a number from the TestCall_PT state enumeration. Like Register, it runs the system,
// so Call()->State shows the new state on return.
void Enter(int State, z_Q2971Interface_49_cs_ie Cs, z_Q2971Interface_4L_cr_ie Callcr) {
  auto *S = xGetSignalOf<yPDef_Enter>(&ySigR_Enter, Call()->Self, xSysD.EnvPId);
  S->Param1 = State;
  S->Param2 = Cs;
  S->Param3 = Callcr;
  xOutput(S);
  RunAll();
}
// For signals without parameters only, as the record is empty. It does not run the system; the
// caller follows it with RunAll or RunFor.
void SendEmpty(xSignalIdStruct &Sig) {
  xOutput(xGetSignalOf<xSignalRecord<>>(&Sig, Call()->Self, xSysD.EnvPId));
}
// Only sends. The question, the call's reply and the log entry come with the next run.
void AskCall(int PartyIndex, int Which, z_Q2971Interface_4M_er_ie Er) {
  auto *S = xGetSignalOf<yPDef_AskCall>(&ySigR_AskCall, PartyPId(PartyIndex), xSysD.EnvPId);
  S->Param1 = Which;
  S->Param2 = Er;
  xOutput(S);
}

xQResult RunCheck(int Which, const Gen &G) {
  auto *S = xGetSignalOf<yPDef_Check>(&ySigR_Check, Call()->Self, xSysD.EnvPId);
  S->Param1 = Which;
  S->Param2 = G;
  xOutput(S);
  // Setting -1 after xOutput is in time, since the signal is consumed only in RunAll. If -1 comes
  // back, the check has not delivered a result, for instance because the call did not get to its
  // end.
  xVarsOf<yVDef_TestCall_PT>(Call())->checked = -1;
  RunAll();
  return xVarsOf<yVDef_TestCall_PT>(Call())->checked;
}

void AddTP(const Entry &E) {
  // No receiver is named, so the way is found through TPMCtrl_Channel and TPMCtrl_Route, which
  // lead to TPManager alone.
  auto *S = xGetSignalOf<yPDef_z_Q2971Interface_2V_tpm_add_tp>(
      &ySigR_z_Q2971Interface_2V_tpm_add_tp, xSysD.NoReceiver, xSysD.EnvPId);
  S->Param1 = E;
  xOutput(S);
  RunReady();
}
void ClearTP() {
  xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_z_Q2971Interface_2W_tpm_clear, xSysD.NoReceiver,
                                        xSysD.EnvPId));
  RunReady();
}
Loc Here(const Gen &G) {
  // The value that gen2Loc of the test call gives for G, with trunkb written out because Coord
  // creates each call on that trunk.
  return Loc{G.call_reference, G.endpoint_reference, z_Q2971Interface_4D5_network_protocol_incoming,
             G.sigid, z_Q2971Interface_4I1_trunkb};
}

} // namespace cctest
