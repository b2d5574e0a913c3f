// The test system PCTest (see pc_system.h), on the unit layer.
#include "tests/q2971/partycontrol/pc_system.h"

#include "kernel/layer/structure.h"
#include "kernel/notation/valnot.h"
#include "kernel/settings.h"
#include "q2971/types/partycontrolchecks.h"
#include "q2971/types/tpmanager.h"
#include "tests/q2971/pcdoubles.h"
#include "tests/support/kernel_run.h"

// ---------------------------------------------------------------------------
// The system, its block, the manager and the party set with its versions
// of the virtual procedures.

xSystemIdStruct ySysR_PCTest = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "PCTest"}};
xBlockIdStruct yBlkR_PCBlock = {
    .Id = {.EC = xBlockEC, .Parent = &ySysR_PCTest.Id, .Name = "PCBlock"}, .NumberOfInst = 1};

YPROCESS_OF_TYPE(TPManager, "TPManager", yBlkR_PCBlock, z_Q2971Types_00013_tpmanager_pt,
                 {.InitialInstances = 1})
YSTARTUP(TPManager, "-", yPrsR_TPManager, xSignalRecord<>)

extern xPrdIdStruct yPrdR_TestResetTimers;
extern xPrdIdStruct yPrdR_TestGen2Loc;
// The null pointer ends the table. Party and Checker_PT both use it, so the checks run with the
// same replaced procedures as a real party. The procedures are declared ahead because their
// definitions further down refer to yPrsR_Party in turn.
static xPrdIdNode yTestVirtuals[] = {&yPrdR_TestResetTimers, &yPrdR_TestGen2Loc, nullptr};
// No instances are asked for here; a party comes into being when the CC double handles MakeParty
// and calls pcdoubles::CreateParty.
YPROCESS_OF_TYPE(Party, "Party", yBlkR_PCBlock, z_Q2971Types_00022I_partycontrol_pt,
                 {.Virtuals = yTestVirtuals})
YSTARTUP(Party, "-", yPrsR_Party, yPDef_z_Q2971Types_00022I_partycontrol_pt)

namespace pctest {
// The two variables are the answers of the CC double to the party's remote calls. They keep a
// test's value until it is changed again, so a test that alters them affects the ones after it
// unless it puts them back.
SDL_Integer LinkState = z_Q2971Interface_49A_un10;
bool OtherPartyActive = true;
} // namespace pctest

namespace {
// The replacement does nothing but add a line to the doubles' log, so a test sees the call in
// sequence with the signals recorded there.
YPRD_FUNCTION(yPRD_TestResetTimers) {
  // The frame type is that of the procedure being redefined, so a caller can prepare the frame
  // without knowing which version will run.
  YPRD_BEGIN(yVDef_z_Q2971Types_00022I0Q_resettimers)
  XSYMBOL(1, RETURN)
  pcdoubles::Log().push_back("Party: resetTimers");
  XRETURN;
  YPRD_END
}
// Builds a location from three sources: the two references and the sigid come from the message in
// gen, the protocol is a constant, and the trunk number comes from the variables of the calling
// process.
YPRD_FUNCTION(yPRD_TestGen2Loc) {
  YPRD_BEGIN(xQLocFrame)
  XSYMBOL(1, TASK)
  {
    auto &G = yPrdVarP->gen;
    // Reading the process variables as yPartyControl works for a Checker too, because its record
    // begins with one.
    yPrdVarP->loc = {G.call_reference, G.endpoint_reference, z_Q2971Interface_4D0_user_protocol,
                     G.sigid, xVarsOf<yPartyControl>(VarP)->trunknr};
  }
  XSYMBOL(2, RETURN)
  *yPrdVarP->Result = yPrdVarP->loc;
  // loc belongs to the procedure's frame, so its value is copied out through Result before the
  // return.
  XRETURN;
  YPRD_END
}
} // namespace
// Super ties each replacement to the virtual procedure it stands in for.
YPROCEDURE(TestResetTimers, "resetTimers", yPrsR_Party, yVDef_z_Q2971Types_00022I0Q_resettimers,
           yPRD_TestResetTimers, {.Super = &yPrdR_z_Q2971Types_00022I0Q_resettimers})
YPROCEDURE(TestGen2Loc, "gen2Loc", yPrsR_Party, xQLocFrame, yPRD_TestGen2Loc,
           {.Super = &yPrdR_z_Q2971Types_00022I0R_gen2loc})

// ---------------------------------------------------------------------------
// The doubles.

typedef xSignalRecord<z_Q2971Interface_4M_er_ie> yPDef_MakeParty;
YSIGNAL(MakeParty, xSignalEC, "MakeParty", ySysR_PCTest, yPDef_MakeParty,
        ySrtR_z_Q2971Interface_4M_er_ie)
YSIGNAL(AskPartyState, xSignalEC, "AskPartyState", ySysR_PCTest, xSignalRecord<>)

extern xPrsIdStruct yPrsR_AP, yPrsR_Coord;
// This one list gives the CC double its signal set, the inputs that lead to CC_Kept and, as
// FromParty, the signals of the route back from the party. A signal added here is covered in all
// three places.
inline constexpr auto yToCC =
    xSignals(ySigR_z_Q2971Types_000218_party_killed, ySigR_z_Q2971Types_000217_release_cnf,
             ySigR_z_Q2971Interface_1U_release_req);
// Besides ordinary signals the set holds the call signals of the two remote procedures CC offers
// and the reply to the one it calls itself, whatpartystate. The reply is in the set but is no
// input of Idle.
YUNIT(Prs, CC, ySigR_MakeParty, ySigR_AskPartyState, yToCC,
      ySigR_pCALL_z_Q2971Types_013_whatlinkstate, ySigR_pCALL_z_Q2971Types_014_otherpartyactive,
      ySigR_pREPLY_z_Q2971Types_00022M_whatpartystate)
YSTATE(CC, Idle, xInput(ySigR_MakeParty, CC_Make), xInput(ySigR_AskPartyState, CC_Ask),
       xInputs(yToCC, CC_Kept), xInput(ySigR_pCALL_z_Q2971Types_013_whatlinkstate, CC_LinkState),
       xInput(ySigR_pCALL_z_Q2971Types_014_otherpartyactive, CC_OtherParty))
YPROCESS(CC, "CC", yBlkR_PCBlock, yVDef_CC, yPAD_CC, YSTATES(yStaR_CC_Idle),
         {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(CC, "-", yPrsR_CC, xSignalRecord<>)

inline constexpr auto yToCoord = xSignals(
    ySigR_z_Q2971Types_00020X_drop_partyreq, ySigR_z_Q2971Types_00020Z_drop_party_acknowledgereq,
    ySigR_z_Q2971Types_00020V_add_party_rejectreq, ySigR_z_Q2971Types_00020E_statusreq);
// As with yToCC, the list is shared between the double's signal set, its single input and the
// route from the party.
YUNIT(Prs, Coord, yToCoord)
YSTATE(Coord, Idle, xInputs(yToCoord, Coord_Req))
YPROCESS(Coord, "Coord", yBlkR_PCBlock, yVDef_Double, yPAD_Coord, YSTATES(yStaR_Coord_Idle),
         {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(Coord, "-", yPrsR_Coord, xSignalRecord<>)

inline constexpr auto yToAP = xSignals(ySigR_z_Q2971Interface_2M_drop_party_ind,
                                       ySigR_z_Q2971Interface_2N_drop_party_acknowledge_ind,
                                       ySigR_z_Q2971Interface_2D_release_complete_ind);
YUNIT(Prs, AP, yToAP)
YSTATE(AP, Idle, xInputs(yToAP, AP_Ind))
YPROCESS(AP, "AP", yBlkR_PCBlock, yVDef_Double, yPAD_AP, YSTATES(yStaR_AP_Idle),
         {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(AP, "-", yPrsR_AP, xSignalRecord<>)

// What the doubles' bodies (pcdoubles.cpp) ask of this system.
void pcdoubles::CreateParty(xPrsNode VarP) {
  // The start-up signal carries the formal parameters of the new party: trunk, access point,
  // coordination, call control and endpoint reference, in that order. The order must match the
  // record type named here.
  auto *S = xStartUpOf<yPDef_z_Q2971Types_00022I_partycontrol_pt>(VarP, &yPrsR_Party);
  S->Param1 = z_Q2971Interface_4I1_trunkb;
  // AP and Coord each have one instance, started with the system, so the head of the active list
  // is the one meant. It is dereferenced unchecked, so both must be running before a party is
  // made.
  S->Param2 = (*yPrsR_AP.ActivePrsList)->Self;
  S->Param3 = (*yPrsR_Coord.ActivePrsList)->Self;
  S->Param4 = VarP->Self;
  S->Param5 = xSignalParams<yPDef_MakeParty>(VarP)->Param1;
  xCreate(VarP, &yPrsR_Party, S);
  // Offspring names the instance created last, so it is saved right after xCreate. A further
  // MakeParty overwrites it, and the functions in pctest then refer to the newer party.
  xVarsOf<yVDef_CC>(VarP)->Party = VarP->Offspring;
}

// These two functions let the doubles' bodies ask for the current values at the moment of the call
// without knowing the variables in pctest.
SDL_Integer pcdoubles::LinkState() { return pctest::LinkState; }
bool pcdoubles::OtherPartyActive() { return pctest::OtherPartyActive; }

// ---------------------------------------------------------------------------
// The Checker: a subtype of PartyControl_PT whose NullState runs a check.

typedef xSignalRecord<SDL_Integer, SDL_Boolean, z_Q2971Interface_3N_genmsg> yPDef_RunCheck;
// The parameters are the index of the check, the conterr flag and the message to be checked.
YSIGNAL(RunCheck, xSignalEC, "RunCheck", ySysR_PCTest, yPDef_RunCheck, xSrtR_SDL_Integer,
        xSrtR_SDL_Boolean, ySrtR_z_Q2971Interface_3N_genmsg)

struct yVDef_Checker {
  // This must stay the first member: code that knows only yPartyControl, such as gen2Loc and
  // CheckerRecord, reads the Checker's record through it.
  yPartyControl Super;
  // The result is kept in the instance's variables so that it can still be read after the
  // transition has ended.
  xQResult res;
};
YUNIT_EXTENDS(Prs, Checker_PT, z_Q2971Types_00022I_partycontrol_pt, ySigR_RunCheck)
enum { Checker_PT_NullState = z_Q2971Types_00022I_partycontrol_pt_NullState };
enum { Checker_Run = 1 };
// The redefined state keeps the number of the inherited NullState, as the enum above sets it, and
// adds the RunCheck input.
YSTATE_REDEFINED(Checker_PT, z_Q2971Types_00022I_partycontrol_pt, NullState,
                 xInput(ySigR_RunCheck, Checker_Run))
static YPAD_FUNCTION(yPAD_Checker);
// Eight states are taken from the supertype as they are; NullState alone is replaced by the
// redefined one.
YPROCESS(Checker_PT, "Checker_PT", yBlkR_PCBlock, yVDef_Checker, yPAD_Checker,
         YSTATES(yStaR_z_Q2971Types_00022I_partycontrol_pt_AddPartyInitiated,
                 yStaR_z_Q2971Types_00022I_partycontrol_pt_PartyAlertingReceived,
                 yStaR_z_Q2971Types_00022I_partycontrol_pt_PartyAlertingDelivered,
                 yStaR_z_Q2971Types_00022I_partycontrol_pt_ActiveState,
                 yStaR_z_Q2971Types_00022I_partycontrol_pt_AddPartyReceived,
                 yStaR_z_Q2971Types_00022I_partycontrol_pt_DropPartyInitiated,
                 yStaR_z_Q2971Types_00022I_partycontrol_pt_DropPartyReceived,
                 yStaR_Checker_PT_NullState,
                 yStaR_z_Q2971Types_00022I_partycontrol_pt_AddPartyDelivered),
         {.Super = &yPrsR_z_Q2971Types_00022I_partycontrol_pt,
          .Virtuals = yTestVirtuals,
          .IsType = true})
YSTARTUP(Checker_PT, "-", yBlkR_PCBlock, yPDef_z_Q2971Types_00022I_partycontrol_pt)
YPROCESS_OF(Checker, "Checker", yBlkR_PCBlock, Checker_PT,
            {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(Checker, "-", yPrsR_Checker, yPDef_z_Q2971Types_00022I_partycontrol_pt)

namespace {
// Picks the procedure by the index in Param1 and prepares its frame. The index must lie between 0
// and 8; pctest::RunCheck finds it in a table of its own, so the two tables must hold the same
// entries in the same order.
xPrdNode yCheckFrame(yVDef_Checker *V, xPrsNode VarP) {
  auto *S = xSignalParams<yPDef_RunCheck>(VarP);
  static xPrdIdStruct *const Checks[] = {
      &yPrdR_z_Q2971Types_00022I0G_checkmsg,   &yPrdR_z_Q2971Types_00022I0H_pn_9_5_7,
      &yPrdR_z_Q2971Types_00022I0I_pn_9_5_7_1, &yPrdR_z_Q2971Types_00022I0J_pn_9_5_7_2,
      &yPrdR_z_Q2971Types_00022I0K_pn_9_5_8,   &yPrdR_z_Q2971Types_00022I0L_pn_9_5_8_1,
      &yPrdR_z_Q2971Types_00022I0M_pn_9_5_8_2, &yPrdR_z_Q2971Types_00022I0N_n_5_7_2,
      &yPrdR_z_Q2971Types_00022I0P_pn_9_5};
  xPrdIdStruct *P = Checks[S->Param1];
  // n_5_7_2 takes the conterr flag as well and so needs a frame of its own kind. For the other
  // eight checks the flag has no effect.
  if (P == &yPrdR_z_Q2971Types_00022I0N_n_5_7_2)
    return yPartyFrame_n_5_7_2(S->Param2, S->Param3, &V->res);
  // The frame gets the address of res, so the check's result lands directly in the Checker's
  // variables.
  return &xQFrameOf<xQCheckFrame>(*P, S->Param3, &V->res)->Head;
}
} // namespace

static YPAD_FUNCTION(yPAD_Checker) {
  YPAD_BEGIN(yVDef_Checker)
  XSTART_SUPER(yPrsR_z_Q2971Types_00022I_partycontrol_pt);

  // Setting res to -1 beforehand keeps the result of an earlier run from being taken for that of
  // this one.
  XINPUT(Checker_Run) // RunCheck(which, conterr, gen)
  yVarP->res = -1;
  // The check runs as a called procedure of this process and works on the Checker's own variables;
  // symbol 3, the next state, follows once it has returned.
  XSYMBOL(2, VALUECALL)
  XCALL_TO(yCheckFrame(yVarP, VarP), -1, 3, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

// ---------------------------------------------------------------------------
// The structure.

namespace {
xIdNode yEnvConnections[2 + 30 + 1] = {};

void yInitEnvironmentAndPackages() {
  // The environment and the predefined sorts are initialised here only if the configuration leaves
  // that to the system; the package follows in both cases.
  if (xKernelConfig.StartUp == xStartUpOrder::SystemBuildsEnvironment) {
    xInitEnvironment();
    yInit_Predefined();
  }
  yInit_q2971types(0);
}

void yBuild(xStructure &S) {
  static const xSignalList TPMCtrl = {&ySigR_z_Q2971Interface_2V_tpm_add_tp,
                                      &ySigR_z_Q2971Interface_2W_tpm_clear};
  // The channel from the environment carries all three test signals into the block. Behind the
  // gate Test they part: MakeParty and AskPartyState go to CC, RunCheck goes to the Checker. A new
  // test signal has to be entered here and in one of the two lists below.
  static const xSignalList Tests = {&ySigR_MakeParty, &ySigR_AskPartyState, &ySigR_RunCheck};
  static const xSignalList CCTests = {&ySigR_MakeParty, &ySigR_AskPartyState};
  static const xSignalList CheckerTests = {&ySigR_RunCheck};
  // The CC double stands in for every sender a party listens to, so its route also carries signals
  // that look like those of the coordination or the access point. A signal that a test passes to
  // FromCC should be in this list.
  static const xSignalList ToParty = {&ySigR_z_Q2971Types_00020B_releaseind,
                                      &ySigR_z_Q2971Types_00020Y_drop_partyind,
                                      &ySigR_z_Q2971Interface_24_drop_party_req,
                                      &ySigR_z_Q2971Interface_25_drop_party_acknowledge_req,
                                      &ySigR_z_Q2971Types_000219_kill_party,
                                      &ySigR_z_Q2971Interface_1U_release_req,
                                      &ySigR_z_Q2971Types_00020H_status_enquiryind,
                                      &ySigR_z_Q2971Types_00020F_statusind,
                                      &ySigR_z_Q2971Types_000210_drop_party_acknowledgeind,
                                      &ySigR_z_Q2971Types_00020W_add_party_rejectind,
                                      &ySigR_z_Q2971Types_000201_setupind,
                                      &ySigR_z_Q2971Interface_1R_alerting_req,
                                      &ySigR_z_Q2971Interface_1S_connect_req,
                                      &ySigR_z_Q2971Interface_1V_release_complete_req,
                                      &ySigR_z_Q2971Types_00020S_add_partyind,
                                      &ySigR_z_Q2971Interface_23_party_alerting_req,
                                      &ySigR_z_Q2971Interface_22_add_party_acknowledge_req,
                                      &ySigR_z_Q2971Interface_21_add_party_reject_req,
                                      &ySigR_z_Q2971Interface_1P_setup_req,
                                      &ySigR_z_Q2971Types_000205_alertingind,
                                      &ySigR_z_Q2971Types_00020P_party_alertingind,
                                      &ySigR_z_Q2971Types_000207_connectind,
                                      &ySigR_z_Q2971Interface_20_add_party_req,
                                      &ySigR_z_Q2971Types_00020U_add_party_acknowledgeind};
  static const xSignalList FromParty = yToCC;
  static const xSignalList PartyToCoord = yToCoord;
  static const xSignalList PartyToAP = yToAP;
  // The empty list marks the direction in which a one-way channel or route carries nothing.
  const xSignalList None;
  auto G = [](auto &Owner, const char *Name) { return xEnd::Gate(Owner, Name); };
  auto &B = yBlkR_PCBlock;
  // The initialisation is placed between the system and its signals, because the signals'
  // parameters use sorts of the package and the predefined ones.
  S.Node(ySysR_PCTest)
      .Call(yInitEnvironmentAndPackages)
      .Node(ySigR_MakeParty)
      .Node(ySigR_AskPartyState)
      .Node(ySigR_RunCheck);
  S.Connection(xChannelEC, "TPMCtrl_Channel", ySysR_PCTest, xEnd::Env(), G(B, "TPMCtrl"), TPMCtrl,
               None);
  S.Connection(xChannelEC, "Test_Channel", ySysR_PCTest, xEnd::Env(), G(B, "Test"), Tests, None);
  S.Node(B).Gate(B, "TPMCtrl").Gate(B, "Test");
  S.Connection(xSignalrouteEC, "TPMCtrl_Route", B, G(B, "TPMCtrl"), G(yPrsR_TPManager, "TPMCtrl"),
               TPMCtrl, None);
  S.Connection(xSignalrouteEC, "Test_Route", B, G(B, "Test"), G(yPrsR_CC, "Test"), CCTests, None);
  S.Connection(xSignalrouteEC, "Check_Route", B, G(B, "Test"), G(yPrsR_Checker, "Test"),
               CheckerTests, None);
  // The only route here with signals both ways: ToParty runs from CC to the party and FromParty
  // runs back.
  S.Connection(xSignalrouteEC, "CC_Route", B, G(yPrsR_CC, "CC"), G(yPrsR_Party, "CC"), ToParty,
               FromParty);
  S.Connection(xSignalrouteEC, "Coord_Route", B, G(yPrsR_Party, "Coord"), G(yPrsR_Coord, "Coord"),
               PartyToCoord, None);
  S.Connection(xSignalrouteEC, "AP_Route", B, G(yPrsR_Party, "AP"), G(yPrsR_AP, "AP"), PartyToAP,
               None);
  S.Node(yPrsR_TPManager).Node(ySigR_TPManager).Create(yPrsR_TPManager, ySigR_TPManager);
// YTP_QUERIES expands this once for each query, and each expansion exports one remote procedure of
// the manager. Only Rpc and lower are used, to put the name together; the other arguments are
// there to fit the list's format.
#define yEXPORT_(t, Prd, Rpc, lower, Text, Ltp, Kind) \
  S.Exports(yPrsR_TPManager, yRPCR_z_Q2971Types_##Rpc##_##lower);
  YTP_QUERIES(yEXPORT_)
#undef yEXPORT_
  S.Gate(yPrsR_TPManager, "TPMCtrl");
  // Party is entered without a Create, unlike the other sets, since its instances are made at run
  // time.
  S.Node(yPrsR_Party).Node(ySigR_Party).Node(yPrdR_TestResetTimers).Node(yPrdR_TestGen2Loc);
  S.Exports(yPrsR_Party, yRPCR_z_Q2971Types_00022M_whatpartystate);
  S.Gate(yPrsR_Party, "CC").Gate(yPrsR_Party, "Coord").Gate(yPrsR_Party, "AP");
  S.Node(yPrsR_CC).Node(ySigR_CC).Node(yStaR_CC_Idle).Create(yPrsR_CC, ySigR_CC);
  S.Exports(yPrsR_CC, yRPCR_z_Q2971Types_013_whatlinkstate);
  S.Exports(yPrsR_CC, yRPCR_z_Q2971Types_014_otherpartyactive);
  S.Gate(yPrsR_CC, "Test").Gate(yPrsR_CC, "CC");
  S.Node(yPrsR_Coord).Node(ySigR_Coord).Node(yStaR_Coord_Idle).Create(yPrsR_Coord, ySigR_Coord);
  S.Gate(yPrsR_Coord, "Coord");
  S.Node(yPrsR_AP).Node(ySigR_AP).Node(yStaR_AP_Idle).Create(yPrsR_AP, ySigR_AP);
  // The type is entered before the set made from it. Of its states only the redefined NullState is
  // entered here; the rest belong to the supertype.
  S.Node(yPrsR_Checker_PT).Node(ySigR_Checker_PT).Node(yStaR_Checker_PT_NullState);
  S.Node(yPrsR_Checker).Node(ySigR_Checker);
  S.Create(yPrsR_Checker, ySigR_Checker);
  S.Gate(yPrsR_Checker, "Test");
  S.Gate(yPrsR_AP, "AP");
}
} // namespace

xIdNode *xEnvConnections = yEnvConnections;

void yInit() {
  // The flag makes repeated calls harmless, so the structure is built and registered once.
  static bool Done = false;
  if (Done) return;
  Done = true;
  // The structure is static because the connections taken from it below are used after yInit has
  // returned.
  static xStructure S;
  yBuild(S);
  S.Build();
  // The connections are looked up by channel name, which is possible only after Build, and they
  // are filled in before Register. The entries after these two stay null.
  yEnvConnections[0] = &S.ToB("TPMCtrl_Channel", &ySysR_PCTest.Id)->Id;
  yEnvConnections[1] = &S.ToB("Test_Channel", &ySysR_PCTest.Id)->Id;
  S.Register();
}

// ---------------------------------------------------------------------------

namespace pctest {

namespace {
// CC has a single instance, so the head of its active list is that one. The system must have been
// started before this is called.
xPrsNode CCNode() { return *yPrsR_CC.ActivePrsList; }
} // namespace

// xWriteSort takes a pointer to non-const, hence the cast.
std::string Text(const void *Value, xSortIdNode Sort) {
  return xWriteSort(const_cast<void *>(Value), Sort);
}

void AddTP(const Entry &E) {
  // No receiver is named, so the signal finds its way by the structure: TPMCtrl_Channel and
  // TPMCtrl_Route lead it to the manager. RunReady then lets the manager handle it before the
  // function returns.
  auto *S = xGetSignalOf<yPDef_z_Q2971Interface_2V_tpm_add_tp>(
      &ySigR_z_Q2971Interface_2V_tpm_add_tp, xSysD.NoReceiver, xSysD.EnvPId);
  S->Param1 = E;
  xOutput(S);
  RunReady();
}
void Clear() {
  xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_z_Q2971Interface_2W_tpm_clear, xSysD.NoReceiver,
                                        xSysD.EnvPId));
  RunReady();
}

// Only queues the signal, so a test can put more signals in place before it lets the system run;
// MakeParty is the variant that also runs it.
void PostMakeParty(SDL_Integer Er) {
  auto *S = xGetSignalOf<yPDef_MakeParty>(&ySigR_MakeParty, CCNode()->Self, xSysD.EnvPId);
  S->Param1 = Er;
  xOutput(S);
}
void MakeParty(SDL_Integer Er) {
  PostMakeParty(Er);
  RunReady();
}
SDL_PId CCPId() { return CCNode()->Self; }
SDL_PId PartyPId() { return xVarsOf<yVDef_CC>(CCNode())->Party; }
// CC keeps the PId even after the party has stopped, so it is tested for being current first;
// nullptr means that the last party made is gone.
xPrsNode Party() {
  SDL_PId P = PartyPId();
  return xPIdIsCurrent(P) ? P.LocalPId->PrsP : nullptr;
}
// Usable only while the party lives, as Party() gives nullptr afterwards.
yPartyControl *Record() { return xVarsOf<yPartyControl>(Party()); }

// Sends the party a signal in the name of CC with no parameter values set. It is only queued; the
// caller has to run the system.
void FromCC(xSignalIdStruct &Signal) {
  xOutput(xGetSignalOf<xSignalRecord<>>(&Signal, PartyPId(), CCNode()->Self));
}

void PostAskPartyState() {
  // The reset comes before the signal is sent, so a result of -1 means that no answer has been
  // recorded since.
  pcdoubles::LastState() = -1;
  xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_AskPartyState, CCNode()->Self, xSysD.EnvPId));
}
SDL_Integer AskPartyState() {
  PostAskPartyState();
  RunReady();
  return pcdoubles::LastState();
}

// Runs one check on the Checker and returns its result. The procedure travels as an index because
// the signal's first parameter is an SDL_Integer.
xQResult RunCheck(xPrdIdNode Check, const Gen &G, bool Conterr) {
  static xPrdIdStruct *const Checks[] = {
      &yPrdR_z_Q2971Types_00022I0G_checkmsg,   &yPrdR_z_Q2971Types_00022I0H_pn_9_5_7,
      &yPrdR_z_Q2971Types_00022I0I_pn_9_5_7_1, &yPrdR_z_Q2971Types_00022I0J_pn_9_5_7_2,
      &yPrdR_z_Q2971Types_00022I0K_pn_9_5_8,   &yPrdR_z_Q2971Types_00022I0L_pn_9_5_8_1,
      &yPrdR_z_Q2971Types_00022I0M_pn_9_5_8_2, &yPrdR_z_Q2971Types_00022I0N_n_5_7_2,
      &yPrdR_z_Q2971Types_00022I0P_pn_9_5};
  // The search has no end condition of its own, so Check must be one of the nine procedures in the
  // table. For pn_9_5_8 it stops at 4, the index under which yCheckFrame finds the same procedure.
  SDL_Integer Which = 0;
  while (Checks[Which] != Check) ++Which;
  xPrsNode C = *yPrsR_Checker.ActivePrsList;
  auto *S = xGetSignalOf<yPDef_RunCheck>(&ySigR_RunCheck, C->Self, xSysD.EnvPId);
  S->Param1 = Which;
  S->Param2 = Conterr ? SDL_True : SDL_False;
  S->Param3 = G;
  xOutput(S);
  RunReady();
  // The result can be read only now: RunReady has let the Checker take the signal and finish the
  // check.
  return xVarsOf<yVDef_Checker>(C)->res;
}
// Gives the variables the checks work on, so a test can set them before RunCheck and look at them
// afterwards.
yPartyControl *CheckerRecord() { return xVarsOf<yPartyControl>(*yPrsR_Checker.ActivePrsList); }

std::vector<std::string> Take() {
  std::vector<std::string> L;
  // The swap empties the doubles' log in the same step, so each call returns just what was
  // recorded since the one before.
  L.swap(pcdoubles::Log());
  return L;
}

} // namespace pctest
