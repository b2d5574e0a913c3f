// The test system PCSTest (see pcs_system.h), on the unit layer.
#include "tests/q2971/pcsubtypes/pcs_system.h"

#include "kernel/layer/structure.h"
#include "kernel/notation/valnot.h"
#include "kernel/settings.h"
#include "q2971/types/tpmanager.h"
#include "tests/q2971/pcdoubles.h"
#include "tests/support/kernel_run.h"

// ---------------------------------------------------------------------------
// The system, its block, the manager and the party set with its versions
// of the virtual procedures.

xSystemIdStruct ySysR_PCSTest = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "PCSTest"}};
// One block holds the real processes and the doubles, so they talk over signal routes alone; the
// two channels only lead in from the environment.
xBlockIdStruct yBlkR_PCSBlock = {
    .Id = {.EC = xBlockEC, .Parent = &ySysR_PCSTest.Id, .Name = "PCSBlock"}, .NumberOfInst = 1};

YPROCESS_OF_TYPE(TPManager, "TPManager", yBlkR_PCSBlock, z_Q2971Types_00013_tpmanager_pt,
                 {.InitialInstances = 1})
YSTARTUP(TPManager, "-", yPrsR_TPManager, xSignalRecord<>)

YPROCESS_OF_TYPE(InParty, "IncomingPartyControl", yBlkR_PCSBlock,
                 z_Q2971Types_00022D_incomingpartycontrol_pt,
                 {.Virtuals = yVirtuals_z_Q2971Types_00022D_incomingpartycontrol_pt})
YSTARTUP(InParty, "-", yPrsR_InParty, yPDef_z_Q2971Types_00022I_partycontrol_pt)
YPROCESS_OF_TYPE(OutParty, "OutgoingPartyControl", yBlkR_PCSBlock,
                 z_Q2971Types_00022H_outgoingpartycontrol_pt,
                 {.Virtuals = yVirtuals_z_Q2971Types_00022H_outgoingpartycontrol_pt})
YSTARTUP(OutParty, "-", yPrsR_OutParty, yPDef_z_Q2971Types_00022I_partycontrol_pt)

namespace pcstest {
// These two values are CC's answers to the party. They are read when the question arrives, so a
// test sets them before running the system, and a changed value stays in force for later tests
// until it is set again.
SDL_Integer LinkState = z_Q2971Interface_49A_un10;
bool OtherPartyActive = true;
} // namespace pcstest

// ---------------------------------------------------------------------------
// The doubles.

typedef xSignalRecord<z_Q2971Interface_4M_er_ie, SDL_Boolean> yPDef_MakeParty;
// The first parameter is the party's er value, and the second chooses the subtype: true for an
// outgoing party, false for an incoming one.
YSIGNAL(MakeParty, xSignalEC, "MakeParty", ySysR_PCSTest, yPDef_MakeParty,
        ySrtR_z_Q2971Interface_4M_er_ie, xSrtR_SDL_Boolean)
YSIGNAL(AskPartyState, xSignalEC, "AskPartyState", ySysR_PCSTest, xSignalRecord<>)

extern xPrsIdStruct yPrsR_AP, yPrsR_Coord;
// This one definition feeds the CC unit's signals, the inputs of its Idle state and the route list
// FromParty in yBuild, so a signal added here is declared, consumed and routed together.
inline constexpr auto yToCC =
    xSignals(ySigR_z_Q2971Types_000218_party_killed, ySigR_z_Q2971Types_000217_release_cnf,
             ySigR_z_Q2971Interface_1U_release_req);
// The reply of whatPartyState belongs to the unit but is not among the inputs of Idle, because CC
// takes it only at the wait inside the AskPartyState transition.
YUNIT(Prs, CC, ySigR_MakeParty, ySigR_AskPartyState, yToCC,
      ySigR_pCALL_z_Q2971Types_013_whatlinkstate, ySigR_pCALL_z_Q2971Types_014_otherpartyactive,
      ySigR_pREPLY_z_Q2971Types_00022M_whatpartystate)
YSTATE(CC, Idle, xInput(ySigR_MakeParty, CC_Make), xInput(ySigR_AskPartyState, CC_Ask),
       xInputs(yToCC, CC_Kept), xInput(ySigR_pCALL_z_Q2971Types_013_whatlinkstate, CC_LinkState),
       xInput(ySigR_pCALL_z_Q2971Types_014_otherpartyactive, CC_OtherParty))
YPROCESS(CC, "CC", yBlkR_PCSBlock, yVDef_CC, yPAD_CC, YSTATES(yStaR_CC_Idle),
         {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(CC, "-", yPrsR_CC, xSignalRecord<>)

inline constexpr auto yToCoord = xSignals(
    ySigR_z_Q2971Types_00020X_drop_partyreq, ySigR_z_Q2971Types_00020Z_drop_party_acknowledgereq,
    ySigR_z_Q2971Types_00020V_add_party_rejectreq, ySigR_z_Q2971Types_00020E_statusreq,
    ySigR_z_Q2971Types_00020R_add_partyreq, ySigR_z_Q2971Types_00020Q_party_alertingreq,
    ySigR_z_Q2971Types_00020T_add_party_acknowledgereq);
// All signals of the list lead to the single input Coord_Req, whose body just logs them. AP below
// is built on the same pattern.
YUNIT(Prs, Coord, yToCoord)
YSTATE(Coord, Idle, xInputs(yToCoord, Coord_Req))
YPROCESS(Coord, "Coord", yBlkR_PCSBlock, yVDef_Double, yPAD_Coord, YSTATES(yStaR_Coord_Idle),
         {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(Coord, "-", yPrsR_Coord, xSignalRecord<>)

inline constexpr auto yToAP = xSignals(
    ySigR_z_Q2971Interface_2M_drop_party_ind, ySigR_z_Q2971Interface_2N_drop_party_acknowledge_ind,
    ySigR_z_Q2971Interface_2D_release_complete_ind, ySigR_z_Q2971Interface_2C_release_ind,
    ySigR_z_Q2971Interface_2L_party_alerting_ind,
    ySigR_z_Q2971Interface_2K_add_party_acknowledge_ind,
    ySigR_z_Q2971Interface_2J_add_party_reject_ind, ySigR_z_Q2971Interface_2I_add_party_ind);
YUNIT(Prs, AP, yToAP)
YSTATE(AP, Idle, xInputs(yToAP, AP_Ind))
YPROCESS(AP, "AP", yBlkR_PCSBlock, yVDef_Double, yPAD_AP, YSTATES(yStaR_AP_Idle),
         {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(AP, "-", yPrsR_AP, xSignalRecord<>)

// What the doubles' bodies (pcdoubles.cpp) ask of this system.
void pcdoubles::CreateParty(xPrsNode VarP) {
  // Both subtypes start with the same parameter record, so only the set differs and the rest of
  // the function serves either.
  xPrsIdStruct &Set = xSignalParams<yPDef_MakeParty>(VarP)->Param2 ? yPrsR_OutParty : yPrsR_InParty;
  auto *S = xStartUpOf<yPDef_z_Q2971Types_00022I_partycontrol_pt>(VarP, &Set);
  S->Param1 = z_Q2971Interface_4I1_trunkb;
  // The party learns its partners' PIds from its start-up parameters: the access point, the
  // coordination and CC itself. The heads of the active lists can be used directly because each
  // double has exactly one instance from the start.
  S->Param2 = (*yPrsR_AP.ActivePrsList)->Self;
  S->Param3 = (*yPrsR_Coord.ActivePrsList)->Self;
  S->Param4 = VarP->Self;
  S->Param5 = xSignalParams<yPDef_MakeParty>(VarP)->Param1;
  xCreate(VarP, &Set, S);
  // Offspring names the new instance only once xCreate has run, so this line has to stay after it.
  // An earlier party's PId is overwritten here.
  xVarsOf<yVDef_CC>(VarP)->Party = VarP->Offspring;
}

SDL_Integer pcdoubles::LinkState() { return pcstest::LinkState; }
bool pcdoubles::OtherPartyActive() { return pcstest::OtherPartyActive; }

// ---------------------------------------------------------------------------
// The structure.

namespace {
// The array starts out all null, and yInit fills the first two slots with the channels.
xIdNode yEnvConnections[2 + 30 + 1] = {};

// The environment and the predefined sorts are set up here only if the kernel's settings leave
// that to the system. The types package is initialised in either case, and after them.
void yInitEnvironmentAndPackages() {
  if (xKernelConfig.StartUp == xStartUpOrder::SystemBuildsEnvironment) {
    xInitEnvironment();
    yInit_Predefined();
  }
  yInit_q2971types(0);
}

// Describes the system to S: signal lists first, then the connections, then the nodes with their
// gates and exports. The gate names in the connections and in the Gate calls have to agree.
void yBuild(xStructure &S) {
  static const xSignalList TPMCtrl = {&ySigR_z_Q2971Interface_2V_tpm_add_tp,
                                      &ySigR_z_Q2971Interface_2W_tpm_clear};
  static const xSignalList Tests = {&ySigR_MakeParty, &ySigR_AskPartyState};
  // Both party subtypes are given this full list, although they take the same routes' signals in
  // different situations. release_req is also in yToCC, since it passes in both directions.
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
  const xSignalList None;
  auto G = [](auto &Owner, const char *Name) { return xEnd::Gate(Owner, Name); };
  auto &B = yBlkR_PCSBlock;
  // The two test signals are children of the system and not of the block, because they come in
  // from the environment over Test_Channel.
  S.Node(ySysR_PCSTest)
      .Call(yInitEnvironmentAndPackages)
      .Node(ySigR_MakeParty)
      .Node(ySigR_AskPartyState);
  S.Connection(xChannelEC, "TPMCtrl_Channel", ySysR_PCSTest, xEnd::Env(), G(B, "TPMCtrl"), TPMCtrl,
               None);
  S.Connection(xChannelEC, "Test_Channel", ySysR_PCSTest, xEnd::Env(), G(B, "Test"), Tests, None);
  S.Node(B).Gate(B, "TPMCtrl").Gate(B, "Test");
  S.Connection(xSignalrouteEC, "TPMCtrl_Route", B, G(B, "TPMCtrl"), G(yPrsR_TPManager, "TPMCtrl"),
               TPMCtrl, None);
  S.Connection(xSignalrouteEC, "Test_Route", B, G(B, "Test"), G(yPrsR_CC, "Test"), Tests, None);
  // Each pass adds the three routes of one subtype. Both subtypes end at the same gates of CC,
  // Coord and AP, so two routes that carry the same signals leave CC's gate; this is why FromCC
  // addresses the party by its PId.
  for (xPrsIdStruct *P : {&yPrsR_InParty, &yPrsR_OutParty}) {
    const bool In = P == &yPrsR_InParty;
    S.Connection(xSignalrouteEC, In ? "IPC_CC_Route" : "OPC_CC_Route", B, G(yPrsR_CC, "CC"),
                 G(*P, "CC"), ToParty, FromParty);
    S.Connection(xSignalrouteEC, In ? "IPC_Coord_Route" : "OPC_Coord_Route", B, G(*P, "Coord"),
                 G(yPrsR_Coord, "Coord"), PartyToCoord, None);
    S.Connection(xSignalrouteEC, In ? "IPC_AP_Route" : "OPC_AP_Route", B, G(*P, "AP"),
                 G(yPrsR_AP, "AP"), PartyToAP, None);
  }
  S.Node(yPrsR_TPManager).Node(ySigR_TPManager).Create(yPrsR_TPManager, ySigR_TPManager);
// The macro is applied to each entry of the query table and uses only Rpc and lower, which form
// the name of the procedure's node. The exports thus follow the table.
#define yEXPORT_(t, Prd, Rpc, lower, Text, Ltp, Kind) \
  S.Exports(yPrsR_TPManager, yRPCR_z_Q2971Types_##Rpc##_##lower);
  YTP_QUERIES(yEXPORT_)
#undef yEXPORT_
  S.Gate(yPrsR_TPManager, "TPMCtrl");
  // The party sets get their start-up signal but no Create: a party exists only after CC has
  // consumed a MakeParty.
  S.Node(yPrsR_InParty).Node(ySigR_InParty);
  S.Exports(yPrsR_InParty, yRPCR_z_Q2971Types_00022M_whatpartystate);
  S.Gate(yPrsR_InParty, "CC").Gate(yPrsR_InParty, "Coord").Gate(yPrsR_InParty, "AP");
  S.Node(yPrsR_OutParty).Node(ySigR_OutParty);
  S.Exports(yPrsR_OutParty, yRPCR_z_Q2971Types_00022M_whatpartystate);
  S.Gate(yPrsR_OutParty, "CC").Gate(yPrsR_OutParty, "Coord").Gate(yPrsR_OutParty, "AP");
  // Create gives CC its instance at start, which CCNode and the hooks count on; Coord and AP are
  // treated likewise.
  S.Node(yPrsR_CC).Node(ySigR_CC).Node(yStaR_CC_Idle).Create(yPrsR_CC, ySigR_CC);
  S.Exports(yPrsR_CC, yRPCR_z_Q2971Types_013_whatlinkstate);
  S.Exports(yPrsR_CC, yRPCR_z_Q2971Types_014_otherpartyactive);
  S.Gate(yPrsR_CC, "Test").Gate(yPrsR_CC, "CC");
  S.Node(yPrsR_Coord).Node(ySigR_Coord).Node(yStaR_Coord_Idle).Create(yPrsR_Coord, ySigR_Coord);
  S.Gate(yPrsR_Coord, "Coord");
  S.Node(yPrsR_AP).Node(ySigR_AP).Node(yStaR_AP_Idle).Create(yPrsR_AP, ySigR_AP);
  S.Gate(yPrsR_AP, "AP");
}
} // namespace

xIdNode *xEnvConnections = yEnvConnections;

// Only the first call does the work. S is static since yEnvConnections keeps pointers obtained
// from it after the function has returned.
void yInit() {
  static bool Done = false;
  if (Done) return;
  Done = true;
  static xStructure S;
  yBuild(S);
  S.Build();
  // The channels can be looked up only after Build, under the same names as in yBuild.
  yEnvConnections[0] = &S.ToB("TPMCtrl_Channel", &ySysR_PCSTest.Id)->Id;
  yEnvConnections[1] = &S.ToB("Test_Channel", &ySysR_PCSTest.Id)->Id;
  S.Register();
}

// ---------------------------------------------------------------------------

namespace pcstest {

namespace {
// CC is limited to one instance, created at start, so the head of the list is that instance.
xPrsNode CCNode() { return *yPrsR_CC.ActivePrsList; }
} // namespace

// The cast is there because xWriteSort takes a pointer to non-const. Value has to point to a value
// of the given Sort.
std::string Text(const void *Value, xSortIdNode Sort) {
  return xWriteSort(const_cast<void *>(Value), Sort);
}

// Sends the entry from the environment without naming a receiver, which leaves it to the channel
// and route to lead it to the manager. The run afterwards lets the manager take the entry before
// the caller goes on.
void AddTP(const Entry &E) {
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

// Goes through CC so that the party is created by a process, with CC as its call control. After
// the run PartyPId refers to the new party; an earlier one may still exist but can no longer be
// reached through the functions here.
void MakeParty(SDL_Integer Er, bool Outgoing) {
  auto *S = xGetSignalOf<yPDef_MakeParty>(&ySigR_MakeParty, CCNode()->Self, xSysD.EnvPId);
  S->Param1 = Er;
  S->Param2 = Outgoing ? SDL_True : SDL_False;
  xOutput(S);
  RunReady();
}
SDL_PId CCPId() { return CCNode()->Self; }
SDL_PId PartyPId() { return xVarsOf<yVDef_CC>(CCNode())->Party; }
// CC keeps the PId even after the party has stopped, so it is checked first. A null result means
// that there is no live party, which lets a test see that the party has ended.
xPrsNode Party() {
  SDL_PId P = PartyPId();
  return xPIdIsCurrent(P) ? P.LocalPId->PrsP : nullptr;
}
// This is meant for a party that still exists; where it may have stopped, look at Party() first.
yPartyControl *Record() { return xVarsOf<yPartyControl>(Party()); }

// The sender is CC, so the party sees the signal as coming from its call control. No parameters
// are filled in, which suits signals that have none, and the system is not run, so several signals
// can be queued before the party acts.
void FromCC(xSignalIdStruct &Signal) {
  xOutput(xGetSignalOf<xSignalRecord<>>(&Signal, PartyPId(), CCNode()->Self));
}

// Setting -1 first keeps an earlier answer from passing for the new one. The question is only
// queued, so a test can place other signals around it and read LastPartyState after its own run.
void PostAskPartyState() {
  pcdoubles::LastState() = -1;
  xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_AskPartyState, CCNode()->Self, xSysD.EnvPId));
}
SDL_Integer LastPartyState() { return pcdoubles::LastState(); }
// Asks and runs until nothing is ready; -1 comes back if no reply has arrived by then.
SDL_Integer AskPartyState() {
  PostAskPartyState();
  RunReady();
  return pcdoubles::LastState();
}

// The swap returns the entries and leaves the log empty, so each call gives only what has arrived
// since the one before.
std::vector<std::string> Take() {
  std::vector<std::string> L;
  L.swap(pcdoubles::Log());
  return L;
}

} // namespace pcstest
