// The test system NAPTest (see nap_system.h), on the unit layer.
#include "tests/q2971/netap/nap_system.h"

#include "tests/q2971/netap/nap_fixture.h"

#include <array>

#include "kernel/layer/structure.h"
#include "kernel/notation/valnot.h"
#include "kernel/settings.h"
#include "q2971/types/q2971types.h"
#include "q2971/types/tpmanager.h"
#include "tests/support/kernel_run.h"

// Sets up a one-block system around the real test-purpose manager and access point, with doubles
// that log what the access point sends and answer it from settings the tests change. A helper
// outputs a signal as the environment or as a peer, usually runs the kernel until nothing is
// ready, and the test reads the result from Take or from the access point's own variables. The
// log, the answers, the list of peers and the plan of the ending call control are function-local
// statics shared by doubles and helpers. yInit has to build the structure and the start
// transitions have to run before a helper can look up a peer or the access point.
xSystemIdStruct ySysR_NAPTest = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "NAPTest"}};
xBlockIdStruct yBlkR_NAPBlock = {
    .Id = {.EC = xBlockEC, .Parent = &ySysR_NAPTest.Id, .Name = "NAPBlock"}, .NumberOfInst = 1};

// One initial instance each, matched by one Create each in yBuild. AccessPoint() counts on this
// for NetAP, because it takes the head of the list of active instances.
YPROCESS_OF_TYPE(TPManager, "TPManager", yBlkR_NAPBlock, z_Q2971Types_00013_tpmanager_pt,
                 {.InitialInstances = 1})
YSTARTUP(TPManager, "-", yPrsR_TPManager, xSignalRecord<>)
YPROCESS_OF_TYPE(NetAP, "NetAP", yBlkR_NAPBlock, z_Q2971Types_00005_netap_pt,
                 {.InitialInstances = 1})
YSTARTUP(NetAP, "-", yPrsR_NetAP, xSignalRecord<>)

namespace naptest {
namespace {
// Lines gather here across runs until Take empties it, so whatever a test does not take is still
// there for its next Take.
Log &Received() {
  static Log L;
  return L;
}
// Filled by the start transitions, in the order they run, and that order gives PeerId its meaning:
// the first peer to start is CoordA (0), the sixth CC4 (5). Nothing removes or reorders entries
// afterwards.
std::vector<SDL_PId> &Peers() {
  static std::vector<SDL_PId> P;
  return P;
}
// Indexed by PeerId. All answers are 0 until AnswerCalls sets a peer's, and Restore puts them back
// to 0.
std::array<Answers, PeerCount> &RemoteAnswers() {
  static std::array<Answers, PeerCount> A{};
  return A;
}
// Indexed by the peer that is asked, holding the PeerId it answers with: CoordA (0) gives CC1,
// CoordB (1) gives CC2. The other four slots keep the lookup valid for a peer that is no
// coordination. Restore repeats these values, so change both together.
std::array<int, PeerCount> &ICCAnswers() {
  static std::array<int, PeerCount> A = {CC1, CC2, CC1, CC1, CC1, CC1};
  return A;
}
// The kernel's writer takes a non-const pointer, hence the cast; the sort node tells it how to
// read the bytes at Value.
std::string Text(const void *Value, xSortIdNode Sort) {
  return xWriteSort(const_cast<void *>(Value), Sort);
}
// Gives -1 for a PId that is no peer, which PeerName turns into "?". The doubles use the result as
// an array index without a check, which holds because a peer lists itself in its start transition,
// before it can take any signal.
int IndexOf(const SDL_PId &P) {
  for (size_t I = 0; I < Peers().size(); ++I)
    if (xEq_SDL_PId(&Peers()[I], &P)) return static_cast<int>(I);
  return -1;
}
// Every call control that ends, made by a test, alive or stopped.
std::vector<SDL_PId> &Enders() {
  // Entries stay after the instance has stopped, so that NameOf still writes "Ender" for a PId
  // left in acs or in a later message.
  static std::vector<SDL_PId> E;
  return E;
}
// A single plan for all Enders, read when a signal is handled and not when the instance is
// created. NewEnder replaces it, so an older Ender that still lives follows the newer plan too.
EnderPlan &Plan() {
  static EnderPlan P;
  return P;
}
// "name(param, ...)" of a received signal, every PId by its peer's name.
void Keep(const std::string &Who, xSignalNode S) {
  std::string T = S->NameNode->Id.Name;
  std::string Params;
  // A call's last parameter is the slot of its result.
  const bool Call = T.rfind("pCALL_", 0) == 0;
  // The parameters are found through the signal's symbol table entry, so a new signal needs no
  // code here. Children of another class are skipped.
  for (xIdNode K = S->NameNode->Id.First; K != nullptr; K = K->Suc) {
    if (K->EC != xSignalParameterEC) continue;
    // The parameter with no further parameter behind it is the result slot, which holds nothing to
    // log yet. A call with two arguments and a result logs two values; one with the result alone
    // logs its bare name.
    if (Call && (K->Suc == nullptr || K->Suc->EC != xSignalParameterEC)) break;
    auto *P = xDesc<xVarIdStruct>(K);
    if (!Params.empty()) Params += ", ";
    // The offset counts from the start of the whole signal record, header included, so the base is
    // S itself.
    char *At = reinterpret_cast<char *>(S) + P->Offset;
    // PIds differ from run to run, so they are written as peer names to let a test compare against
    // fixed text.
    Params += P->TypeNode == &xSrtR_SDL_PId ? NameOf(*reinterpret_cast<SDL_PId *>(At))
                                            : Text(At, P->TypeNode);
  }
  // Without parameters the parentheses go too: a peer's line reads "CC1: name" or "CC1: name(5,
  // CoordA)".
  Received().push_back(Who + ": " + (Params.empty() ? T : T + "(" + Params + ")"));
}
} // namespace
} // namespace naptest

// ---------------------------------------------------------------------------
// The doubles.

struct yVDef_Peer {
  // The kernel's header is all an instance holds; what sets one peer apart from another is looked
  // up by its index in the shared tables.
  xPrsStruct Head;
};
enum { Peer_Idle = 1 };
// The number of the input symbol, used both in the state's input table and at XINPUT. It shares
// one numbering with the XSYMBOL calls, which is why they go from 2 to 4 around it.
enum { Peer_Got = 3 };

// One list serves as input set of both doubles and as signal list of the routes that lead to them,
// so a signal added here is routed and consumed alike.
inline constexpr auto yFromAP = xSignals(
    ySigR_z_Q2971Interface_2Y_create_apocc_cnf, ySigR_z_Q2971Interface_2R_init_trunk_rsp,
    ySigR_z_Q2971Interface_33_create_restart_req, ySigR_z_Q2971Interface_1Y_restart_req,
    ySigR_z_Q2971Interface_1Z_restart_acknowledge_req, ySigR_z_Q2971Interface_2U_reset_calls,
    ySigR_z_Q2971Interface_1U_release_req, ySigR_z_Q2971Interface_2Z_create_icc_req,
    ySigR_z_Q2971Interface_1Q_call_proceeding_req, ySigR_z_Q2971Interface_1P_setup_req,
    ySigR_z_Q2971Interface_1V_release_complete_req, ySigR_z_Q2971Interface_20_add_party_req,
    ySigR_z_Q2971Interface_21_add_party_reject_req, ySigR_z_Q2971Interface_23_party_alerting_req,
    ySigR_z_Q2971Interface_22_add_party_acknowledge_req, ySigR_z_Q2971Interface_26_notify_req,
    ySigR_z_Q2971Interface_1R_alerting_req, ySigR_z_Q2971Interface_1S_connect_req,
    ySigR_z_Q2971Interface_1T_connect_acknowledge_req, ySigR_z_Q2971Interface_24_drop_party_req,
    ySigR_z_Q2971Interface_25_drop_party_acknowledge_req);
// Kept apart from yFromAP because the routes in yBuild carry the plain signals alone; the calls
// are declared through Exports instead.
inline constexpr auto yCallsFromAP = xSignals(ySigR_pCALL_z_Q2971Types_013_whatlinkstate,
                                              ySigR_pCALL_z_Q2971Types_014_otherpartyactive,
                                              ySigR_pCALL_z_Q2971Types_016_whatpartystateoflink);
// What the access point can be sent by a peer: the list of the channel and route from the
// environment, and of the way back on the routes to Peer and Ender.
inline constexpr auto yToAP = xSignals(
    ySigR_z_Q2971Interface_2X_create_apocc_req, ySigR_z_Q2971Interface_30_create_icc_cnf,
    ySigR_z_Q2971Interface_35_create_restart_cnf, ySigR_z_Q2971Interface_31_delete_icc_req,
    ySigR_z_Q2971Interface_32_delete_occ_req, ySigR_z_Q2971Interface_2T_trunk_understands_no_ptmp,
    ySigR_z_Q2971Interface_2G_restart_ind, ySigR_z_Q2971Interface_2H_restart_acknowledge_ind,
    ySigR_z_Q2971Interface_2Q_init_trunk_ind, ySigR_z_Q2971Interface_27_setup_ind,
    ySigR_z_Q2971Interface_2B_connect_acknowledge_ind, ySigR_z_Q2971Interface_2I_add_party_ind,
    ySigR_z_Q2971Interface_2L_party_alerting_ind,
    ySigR_z_Q2971Interface_2K_add_party_acknowledge_ind, ySigR_z_Q2971Interface_2O_notify_ind,
    ySigR_z_Q2971Interface_28_call_proceeding_ind, ySigR_z_Q2971Interface_29_alerting_ind,
    ySigR_z_Q2971Interface_2A_connect_ind, ySigR_z_Q2971Interface_2C_release_ind,
    ySigR_z_Q2971Interface_2D_release_complete_ind, ySigR_z_Q2971Interface_2J_add_party_reject_ind,
    ySigR_z_Q2971Interface_2M_drop_party_ind, ySigR_z_Q2971Interface_2N_drop_party_acknowledge_ind);

// Both lists lead to the same input symbol, so one transition takes signals and remote calls and
// tells them apart by name.
YUNIT(Prs, Peer, yFromAP, yCallsFromAP)
YSTATE(Peer, Idle, xInputs(yFromAP, Peer_Got), xInputs(yCallsFromAP, Peer_Got))
static YPAD_FUNCTION(yPAD_Peer);
// The six instances that PeerId names are all there from the start, and the maximum leaves no room
// for a seventh. The loop in yBuild has to create the same number.
YPROCESS(Peer, "Peer", yBlkR_NAPBlock, yVDef_Peer, yPAD_Peer, YSTATES(yStaR_Peer_Idle),
         {.MaxInstances = naptest::PeerCount, .InitialInstances = naptest::PeerCount})
YSTARTUP(Peer, "-", yPrsR_Peer, xSignalRecord<>)

static void yAnswer(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &P) {
  // The answer goes to the sender of the signal being handled, so this works only inside the
  // transition that consumed the request. Sig has to be a signal whose single parameter is a PId,
  // as the record type says.
  auto *S = xGetSignalOf<xSignalRecord<SDL_PId>>(&Sig, VarP->Sender, VarP->Self);
  S->Param1 = P;
  xOutput(S);
}

// The reply of a call the peer serves, with its configured answer.
static void yReplyTo(xPrsNode VarP, const naptest::Answers &A) {
  // Calls are told apart by the address of their name node. The last branch takes whatever is
  // neither of the first two, which is right for the three calls in yCallsFromAP; a fourth would
  // need its own branch here and in the choice of the answer below.
  xSignalIdNode Call = VarP->Signal->NameNode;
  xSignalIdStruct &Reply = Call == &ySigR_pCALL_z_Q2971Types_013_whatlinkstate
                               ? ySigR_pREPLY_z_Q2971Types_013_whatlinkstate
                           : Call == &ySigR_pCALL_z_Q2971Types_014_otherpartyactive
                               ? ySigR_pREPLY_z_Q2971Types_014_otherpartyactive
                               : ySigR_pREPLY_z_Q2971Types_016_whatpartystateoflink;
  // The reply is built from the call still held in VarP->Signal, so it has to be made before the
  // transition ends.
  auto *R = xRemoteReply<xSignalRecord<SDL_Integer>>(VarP, Reply);
  R->Param1 = Call == &ySigR_pCALL_z_Q2971Types_013_whatlinkstate      ? A.LinkState
              : Call == &ySigR_pCALL_z_Q2971Types_014_otherpartyactive ? A.OtherActive
                                                                       : A.PartyState;
  SDL_Output(&R->Head, nullptr);
}

// A signal has one name, so at most one of the three decisions holds and a message gets at most
// one answer. The others, such as setup_req, are logged and nothing more.
static YPAD_FUNCTION(yPAD_Peer) {
  YPAD_BEGIN(yVDef_Peer)
  XSYMBOL(1, TASK)
  naptest::Peers().push_back(VarP->Self);
  XSYMBOL(2, NEXTSTATE)
  XNEXTSTATE(Peer_Idle);

  XINPUT(Peer_Got) // any signal from the access point
  XSYMBOL(4, TASK)
  naptest::Keep(naptest::PeerName(naptest::IndexOf(VarP->Self)), VarP->Signal);
  XSYMBOL(5, DECISION)
  if (xDecision(VarP->Signal->NameNode == &ySigR_z_Q2971Interface_33_create_restart_req)) {
    XSYMBOL(6, OUTPUT)
    yAnswer(VarP, ySigR_z_Q2971Interface_35_create_restart_cnf, VarP->Self);
  }
  XSYMBOL(7, DECISION)
  if (xDecision(VarP->Signal->NameNode == &ySigR_z_Q2971Interface_2Z_create_icc_req)) {
    // The table is read at this moment, so AnswerICC takes effect for the next request. By default
    // CoordA, index 0, finds CC1 and sends that peer's PId.
    XSYMBOL(8, OUTPUT)
    yAnswer(VarP, ySigR_z_Q2971Interface_30_create_icc_cnf,
            naptest::PeerPId(naptest::ICCAnswers()[naptest::IndexOf(VarP->Self)]));
  }
  XSYMBOL(9, DECISION)
  if (xDecision(VarP->Signal->NameNode->Id.EC == xRPCSignalEC)) {
    // A remote call has to be answered, because its caller waits for the reply before it goes on.
    XSYMBOL(10, PREPLY_OUTPUT)
    yReplyTo(VarP, naptest::RemoteAnswers()[naptest::IndexOf(VarP->Self)]);
  }
  XSYMBOL(11, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

// The call control that ends (see EnderPlan): it logs and answers what the
// access point sends it as a peer does; its coordination's
// release_completeind (the user's RELEASE COMPLETE) makes it report the
// end of the call to the access point and stop, and so does the answer of
// the first call when the plan says so. What its port still holds is left
// to the kernel's stop.

struct yVDef_Ender {
  xPrsStruct Head;
};
enum { Ender_Idle = 1 };
enum { Ender_Got = 3, Ender_Ends = 4 };
// Used for the input set of Ender and for the route from Peer to Ender, which have to agree for
// the signal to arrive.
inline constexpr auto yEnds = xSignals(ySigR_z_Q2971Types_00020D_release_completeind);

YUNIT(Prs, Ender, yFromAP, yCallsFromAP, yEnds)
YSTATE(Ender, Idle, xInputs(yFromAP, Ender_Got), xInputs(yCallsFromAP, Ender_Got),
       xInputs(yEnds, Ender_Ends))
static YPAD_FUNCTION(yPAD_Ender);
// No initial instances: yBuild has no Create for this process, and NewEnder makes each one at run
// time.
YPROCESS(Ender, "Ender", yBlkR_NAPBlock, yVDef_Ender, yPAD_Ender, YSTATES(yStaR_Ender_Idle), {})
YSTARTUP(Ender, "-", yPrsR_Ender, xSignalRecord<>)

static YPAD_FUNCTION(yPAD_Ender) {
  YPAD_BEGIN(yVDef_Ender)
  XSYMBOL(1, TASK)
  naptest::Enders().push_back(VarP->Self);
  XSYMBOL(2, NEXTSTATE)
  XNEXTSTATE(Ender_Idle);

  XINPUT(Ender_Got) // any signal from the access point
  XSYMBOL(5, TASK)
  naptest::Keep("Ender", VarP->Signal);
  // Only remote calls get an answer here. Unlike Peer, an Ender logs create_icc_req and
  // create_restart_req without confirming them.
  XSYMBOL(6, DECISION)
  if (xDecision(VarP->Signal->NameNode->Id.EC == xRPCSignalEC)) {
    XSYMBOL(7, PREPLY_OUTPUT)
    yReplyTo(VarP, naptest::Plan().Calls);
    // Decided after the reply has gone out, so the access point gets its answer even from an
    // instance that stops now. Plain signals do not come this way and leave the Ender running.
    XSYMBOL(8, DECISION)
    if (xDecision(naptest::Plan().StopsAfterAnswer)) {
      XSYMBOL(9, STOP)
      XSTOP;
    }
  }
  XSYMBOL(10, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(Ender_Ends) // release_completeind(relcvar) from its coordination
  XSYMBOL(11, OUTPUT)
  {
    // Sent to the access point by name, since the sender of the signal being handled is the
    // coordination and not the access point.
    auto *S = xGetSignalOf<yPDef_z_Q2971Interface_2D_release_complete_ind>(
        &ySigR_z_Q2971Interface_2D_release_complete_ind, naptest::AccessPoint()->Self, VarP->Self);
    // The message is handed on unchanged from the signal in hand, while the location comes from
    // the plan, so a test chooses where the end of the call seems to come from.
    S->Param1 = xSignalParams<yPDef_z_Q2971Types_00020D_release_completeind>(VarP)->Param1;
    S->Param2 = naptest::Plan().Where;
    xOutput(S);
  }
  // The output comes first and the stop follows in the same transition, so the access point
  // handles the end of the call when its sender is already gone.
  XSYMBOL(12, STOP)
  XSTOP;
  YPAD_END
}

// ---------------------------------------------------------------------------
// The structure.

namespace {
// Three entries for the channels from the environment, set in yInit, and a fourth that stays null
// behind them.
xIdNode yEnvConnections[3 + 1] = {};

void yInitEnvironmentAndPackages() {
  // Under the other start-up order the environment and the predefined sorts are not set up here;
  // the package of types is initialised in either case.
  if (xKernelConfig.StartUp == xStartUpOrder::SystemBuildsEnvironment) {
    xInitEnvironment();
    yInit_Predefined();
  }
  yInit_q2971types(0);
}

// Each path from the environment is laid in two halves with the same signal list: a channel to a
// gate of the block, then a route from that gate to the process. A signal added to one half needs
// the other as well.
void yBuild(xStructure &S) {
  static const xSignalList NetAPCtrl = {&ySigR_z_Q2971Interface_36_add_party_to_trunk,
                                        &ySigR_z_Q2971Interface_37_netapp_restart_req,
                                        &ySigR_z_Q2971Interface_38_netapp_reset_calls};
  static const xSignalList TPMCtrl = {&ySigR_z_Q2971Interface_2V_tpm_add_tp,
                                      &ySigR_z_Q2971Interface_2W_tpm_clear};
  static const xSignalList FromAP = yFromAP;
  static const xSignalList ToAP = yToAP;
  const xSignalList None;
  auto G = [](auto &Owner, const char *Name) { return xEnd::Gate(Owner, Name); };
  auto &B = yBlkR_NAPBlock;
  S.Node(ySysR_NAPTest).Call(yInitEnvironmentAndPackages);
  S.Connection(xChannelEC, "NetAPCtrl_Channel", ySysR_NAPTest, xEnd::Env(), G(B, "NetAPCtrl"),
               NetAPCtrl, None);
  S.Connection(xChannelEC, "TPMCtrl_Channel", ySysR_NAPTest, xEnd::Env(), G(B, "TPMCtrl"), TPMCtrl,
               None);
  S.Connection(xChannelEC, "Peer_Channel", ySysR_NAPTest, xEnd::Env(), G(B, "Peer"), ToAP, None);
  S.Node(B).Gate(B, "NetAPCtrl").Gate(B, "TPMCtrl").Gate(B, "Peer");
  S.Connection(xSignalrouteEC, "NetAPCtrl_Route", B, G(B, "NetAPCtrl"), G(yPrsR_NetAP, "NetAPCtrl"),
               NetAPCtrl, None);
  S.Connection(xSignalrouteEC, "TPMCtrl_Route", B, G(B, "TPMCtrl"), G(yPrsR_TPManager, "TPMCtrl"),
               TPMCtrl, None);
  S.Connection(xSignalrouteEC, "Peer_Route", B, G(B, "Peer"), G(yPrsR_NetAP, "AP"), ToAP, None);
  // Runs both ways, requests towards the peers and indications back. The route to Ender repeats
  // it, so the access point can address either kind of double.
  S.Connection(xSignalrouteEC, "AP_Route", B, G(yPrsR_NetAP, "AP"), G(yPrsR_Peer, "AP"), FromAP,
               ToAP);
  S.Connection(xSignalrouteEC, "Ender_Route", B, G(yPrsR_NetAP, "AP"), G(yPrsR_Ender, "AP"), FromAP,
               ToAP);
  // The coordination's word to the call control that ends.
  static const xSignalList Ends = yEnds;
  // EndCall names CoordA as the sender, which is a Peer instance, so the route starts at Peer.
  S.Connection(xSignalrouteEC, "Ends_Route", B, G(yPrsR_Peer, "AP"), G(yPrsR_Ender, "AP"), Ends,
               None);
  S.Node(yPrsR_TPManager).Node(ySigR_TPManager).Create(yPrsR_TPManager, ySigR_TPManager);
// Applied to each entry of YTP_QUERIES, of which just Rpc and lower are used. They are pasted into
// a record name of the same pattern as yRPCR_z_Q2971Types_014_otherpartyactive below.
#define yEXPORT_(t, Prd, Rpc, lower, Text, Ltp, Kind) \
  S.Exports(yPrsR_TPManager, yRPCR_z_Q2971Types_##Rpc##_##lower);
  YTP_QUERIES(yEXPORT_)
#undef yEXPORT_
  S.Gate(yPrsR_TPManager, "TPMCtrl");
  S.Node(yPrsR_NetAP).Node(ySigR_NetAP).Create(yPrsR_NetAP, ySigR_NetAP);
  S.Gate(yPrsR_NetAP, "NetAPCtrl").Gate(yPrsR_NetAP, "AP");
  // The doubles of the call controls export what the call controls do.
  auto CallControl = [&S](xPrsIdStruct &Call) {
    S.Exports(Call, yRPCR_z_Q2971Types_014_otherpartyactive)
        .Exports(Call, yRPCR_z_Q2971Types_013_whatlinkstate, xService::NoRemoteCall)
        .Exports(Call, yRPCR_z_Q2971Types_016_whatpartystateoflink);
  };
  S.Node(yPrsR_Peer);
  CallControl(yPrsR_Peer);
  S.Node(ySigR_Peer).Node(yStaR_Peer_Idle);
  // One Create for each initial instance, to match InitialInstances in the process record.
  for (int I = 0; I < naptest::PeerCount; ++I) S.Create(yPrsR_Peer, ySigR_Peer);
  S.Gate(yPrsR_Peer, "AP");
  S.Node(yPrsR_Ender);
  CallControl(yPrsR_Ender);
  S.Node(ySigR_Ender).Node(yStaR_Ender_Idle);
  S.Gate(yPrsR_Ender, "AP");
}
} // namespace

xIdNode *xEnvConnections = yEnvConnections;

// A second call returns at once. Done is set before the work starts, and the structure is static
// so that it outlives this call.
void yInit() {
  static bool Done = false;
  if (Done) return;
  Done = true;
  static xStructure S;
  yBuild(S);
  S.Build();
  yEnvConnections[0] = &S.ToB("NetAPCtrl_Channel", &ySysR_NAPTest.Id)->Id;
  yEnvConnections[1] = &S.ToB("TPMCtrl_Channel", &ySysR_NAPTest.Id)->Id;
  yEnvConnections[2] = &S.ToB("Peer_Channel", &ySysR_NAPTest.Id)->Id;
  S.Register();
}

// ---------------------------------------------------------------------------

namespace naptest {

// The names follow the order of PeerId. Any index outside 0 to 5 gives "?", including the -1 of
// IndexOf.
const char *PeerName(int Peer) {
  static const char *const Names[] = {"CoordA", "CoordB", "CC1", "CC2", "CC3", "CC4"};
  return Peer >= 0 && Peer < PeerCount ? Names[Peer] : "?";
}
// Throws std::out_of_range as long as the peer's start transition has not run, instead of handing
// out a wrong PId.
SDL_PId PeerPId(int Peer) { return Peers().at(Peer); }
// Reads the access point's PId, so it can be used only once that instance exists.
std::string NameOf(const SDL_PId &P) {
  if (xEq_SDL_PId_NULL(&P)) return "null";
  if (xEq_SDL_PId(&P, &AccessPoint()->Self)) return "NetAP";
  for (const SDL_PId &E : Enders())
    if (xEq_SDL_PId(&E, &P)) return "Ender";
  return PeerName(IndexOf(P));
}
void AnswerICC(int Coord, int CallControl) { ICCAnswers().at(Coord) = CallControl; }
void AnswerCalls(int CallControl, const Answers &A) { RemoteAnswers().at(CallControl) = A; }

// The run in the middle is needed: the new instance enters Enders() in its start transition, and
// without it back() would give an older Ender or read an empty vector.
SDL_PId NewEnder(const EnderPlan &P) {
  Plan() = P;
  SDL_Create(xGetSignal(&ySigR_Ender, xSysD.NullPId, xSysD.NullPId), &yPrsR_Ender, 1);
  RunReady();
  return Enders().back();
}
// Left in the port on purpose of the caller's order: a test can output more signals behind it
// before RunAll. The sender is CoordA whatever trunk the call is on.
void EndCall(const SDL_PId &Ender, const z_Q2971Interface_3Q_release_completemsg &Relc) {
  auto *S = xGetSignalOf<yPDef_z_Q2971Types_00020D_release_completeind>(
      &ySigR_z_Q2971Types_00020D_release_completeind, Ender, PeerPId(CoordA));
  S->Param1 = Relc;
  xOutput(S);
}

xPrsNode AccessPoint() { return *yPrsR_NetAP.ActivePrsList; }
// Refers to the live instance and not to a copy, so a write here changes the access point's
// variables at once, without a transition.
yNetAP &Vars() { return *reinterpret_cast<yNetAP *>(AccessPoint()); }

// The swap leaves the log empty, so the next Take holds just what came after this one.
Log Take() {
  Log L;
  L.swap(Received());
  return L;
}
void RunAll() { RunReady(); }

namespace {
// No receiver is named, so the kernel finds it along the routes: tpm_add_tp reaches the manager,
// netapp_restart_req the access point. FromPeer, in contrast, addresses the access point directly.
template <class Record>
Record *FromEnv(xSignalIdStruct &Sig) {
  return xGetSignalOf<Record>(&Sig, xSysD.NoReceiver, xSysD.EnvPId);
}
} // namespace

void AddTP(const Entry &E) {
  auto *S = FromEnv<yPDef_z_Q2971Interface_2V_tpm_add_tp>(ySigR_z_Q2971Interface_2V_tpm_add_tp);
  S->Param1 = E;
  xOutput(S);
  RunReady();
}
void ClearTPs() {
  xOutput(FromEnv<xSignalRecord<>>(ySigR_z_Q2971Interface_2W_tpm_clear));
  RunReady();
}
void AddPartyToTrunk(SDL_Integer Party, SDL_Integer Trunk) {
  auto *S = FromEnv<yPDef_z_Q2971Interface_36_add_party_to_trunk>(
      ySigR_z_Q2971Interface_36_add_party_to_trunk);
  S->Param1 = Party;
  S->Param2 = Trunk;
  xOutput(S);
  RunReady();
}
void RestartReq(SDL_Integer Trunk) {
  auto *S = FromEnv<yPDef_z_Q2971Interface_37_netapp_restart_req>(
      ySigR_z_Q2971Interface_37_netapp_restart_req);
  S->Param1 = Trunk;
  xOutput(S);
  RunReady();
}
void ResetCalls() {
  xOutput(FromEnv<xSignalRecord<>>(ySigR_z_Q2971Interface_38_netapp_reset_calls));
  RunReady();
}
// The coordination appears twice, as the sender of the signal and as the PId in its third
// parameter.
void Announce(SDL_Integer T, SDL_Integer Rpt, int Coord) {
  FromPeer<yPDef_z_Q2971Interface_2Q_init_trunk_ind>(
      Coord, ySigR_z_Q2971Interface_2Q_init_trunk_ind, [&](auto &S) {
        S.Param1 = T;
        S.Param2 = Rpt;
        S.Param3 = PeerPId(Coord);
      });
}

// The table is emptied first, then each entry is appended as a string of length one, so the order
// is kept: Entries[0] becomes element 1 of acs.
void SetACS(const std::vector<yActiveCall> &Entries) {
  yACS &A = Vars().acs;
  yAss_z_Q2971Types_000051C_activecallstring(
      &A, yEmptystring_z_Q2971Types_000051C_activecallstring(), 0);
  for (const yActiveCall &E : Entries)
    yAss_z_Q2971Types_000051C_activecallstring(
        &A,
        yConcat_z_Q2971Types_000051C_activecallstring(
            A, yMkString_z_Q2971Types_000051C_activecallstring(E)),
        0);
}
// Kernel strings count from 1, so the loop includes the length itself.
std::vector<yActiveCall> ACS() {
  std::vector<yActiveCall> Out;
  yACS &A = Vars().acs;
  for (SDL_Integer I = 1; I <= yLength_z_Q2971Types_000051C_activecallstring(A); ++I)
    Out.push_back(yExtr_z_Q2971Types_000051C_activecallstring(A, I));
  return Out;
}

// Adding the frame and running it can change where the process resumes, so both addresses are
// saved first and put back after. This fits procedures that return within the single RestartPRD
// call.
void RunProcedure(xPrdNode Frame) {
  xPrsNode P = AccessPoint();
  const int Restart = P->RestartAddress, Call = P->CallAddress;
  xAddPrdCall(Frame, P, -1, Restart);
  Frame->RestartPRD(P, Frame);
  P->RestartAddress = Restart;
  P->CallAddress = Call;
}

} // namespace naptest

namespace naptest {

// Writes the variables directly, giving every index of the three maps the same start value. Enders
// and their plan are left as they are.
void NetAPTest::Restore() {
  yNetAP &V = Vars();
  V.ptt = yMake_z_Q2971Types_0000518_partytotrunk(z_Q2971Interface_4I4_notrunk);
  V.ttr = yMake_z_Q2971Types_0000519_trunktorpt(z_Q2971Interface_4K0_tb_ref_point);
  V.ttp = yMake_z_Q2971Types_000051A_trunktopid(xSysD.NullPId);
  SetACS({});
  yAss_z_Q2971Types_000051G_trunkstring(&V.alltrunks,
                                        yEmptystring_z_Q2971Types_000051G_trunkstring(), 0);
  ICCAnswers() = {CC1, CC2, CC1, CC1, CC1, CC1};
  RemoteAnswers() = {};
  // The manager's entries are cleared by a signal, which runs the kernel. Take therefore comes
  // last, to drop lines logged before or during that run.
  ClearTPs();
  Take();
}

std::vector<SDL_Integer> Trunks() {
  std::vector<SDL_Integer> Out;
  const auto &T = Vars().alltrunks;
  for (SDL_Integer I = 1; I <= yLength_z_Q2971Types_000051G_trunkstring(T); ++I)
    Out.push_back(yExtr_z_Q2971Types_000051G_trunkstring(T, I));
  return Out;
}

} // namespace naptest
