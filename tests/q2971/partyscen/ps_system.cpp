// The test system PartyScen (see ps_system.h), on the unit layer.
#include "tests/q2971/partyscen/ps_system.h"

#include "kernel/layer/structure.h"
#include "kernel/notation/valnot.h"
#include "kernel/settings.h"
#include "q2971/types/coord.h"
#include "q2971/types/coordcontrol.h"
#include "q2971/types/incomingpartycontrol.h"
#include "q2971/types/outgoingpartycontrol.h"
#include "q2971/types/q2971types.h"
#include "q2971/types/tpmanager.h"
#include "q2971/types/tpqueries.h"
#include "tests/q2971/netdoubles.h"
#include "tests/q2971/q2971_fixture.h"
#include "tests/support/kernel_run.h"

// Sets up one system in which real call, party and coordination processes run against doubles, and
// gives the tests the means to drive it and look inside. The process sets are declared first,
// yBuild joins them by gates, routes and signal lists, and yInit builds and registers the result
// once; the other functions rely on that having happened. Tests then find instances through the
// sets' active lists, send requests in the access point's name, and collect what the doubles wrote
// down. The log and the sets are shared by all tests in the program, so one test's leftovers are
// visible to the next.
xSystemIdStruct ySysR_PartyScen = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "PartyScen"}};
xBlockIdStruct yBlkR_Net = {.Id = {.EC = xBlockEC, .Parent = &ySysR_PartyScen.Id, .Name = "Net"},
                            .NumberOfInst = 1};

// ---------------------------------------------------------------------------
// The real types' sets.

YPROCESS_OF_TYPE(Coord, "Coord", yBlkR_Net, z_Q2971Types_00022C_coord_pt, {.MaxInstances = -1})
YSTARTUP(Coord, "-", yPrsR_Coord, yCoordStartUp)
YPROCESS_OF_TYPE(TPManager, "TPManager", yBlkR_Net, z_Q2971Types_00013_tpmanager_pt,
                 {.InitialInstances = 1})
YSTARTUP(TPManager, "-", yPrsR_TPManager, xSignalRecord<>)
YPROCESS_OF_TYPE(CoordControl, "CoordControl", yBlkR_Net, z_Q2971Types_00022E_coordcontrol_pt,
                 {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(CoordControl, "-", yPrsR_CoordControl, xSignalRecord<>)
YPROCESS_OF_TYPE(IncomingCallControl, "IncomingCallControl", yBlkR_Net,
                 z_Q2971Types_00022B_incomingcallcontrol_pt, {.MaxInstances = -1})
YSTARTUP(IncomingCallControl, "-", yPrsR_IncomingCallControl, yCallControlStartUp)
YPROCESS_OF_TYPE(OutgoingCallControl, "OutgoingCallControl", yBlkR_Net,
                 z_Q2971Types_00022F_outgoingcallcontrol_pt, {.MaxInstances = -1})
YSTARTUP(OutgoingCallControl, "-", yPrsR_OutgoingCallControl, yCallControlStartUp)

// ---------------------------------------------------------------------------
#define yT(Sig) ySigR_z_Q2971Types_##Sig
#define yI(Sig) ySigR_z_Q2971Interface_##Sig

// The party controls, with their types' versions of the virtual procedures.

YPROCESS_OF_TYPE(IncomingPartyControl, "IncomingPartyControl", yBlkR_Net,
                 z_Q2971Types_00022D_incomingpartycontrol_pt,
                 {.MaxInstances = -1,
                  .Virtuals = yVirtuals_z_Q2971Types_00022D_incomingpartycontrol_pt})
YSTARTUP(IncomingPartyControl, "-", yPrsR_IncomingPartyControl,
         yPDef_z_Q2971Types_00022I_partycontrol_pt)
YPROCESS_OF_TYPE(OutgoingPartyControl, "OutgoingPartyControl", yBlkR_Net,
                 z_Q2971Types_00022H_outgoingpartycontrol_pt,
                 {.MaxInstances = -1,
                  .Virtuals = yVirtuals_z_Q2971Types_00022H_outgoingpartycontrol_pt})
YSTARTUP(OutgoingPartyControl, "-", yPrsR_OutgoingPartyControl,
         yPDef_z_Q2971Types_00022I_partycontrol_pt)

// ---------------------------------------------------------------------------
// The structure.

namespace {
// Describes the system to S in two parts: first the connections with the signals they carry, then
// the nodes with their gates, start-up signals and exported procedures. Each process or block gate
// named in a connection is also declared by a Gate call on the same owner, so a new route needs an
// entry in both parts.
void yBuild(xStructure &S) {
  // The names bind by position, not by meaning, so their order has to follow the order of the
  // members that yNetSignalLists returns; two lists exchanged here would still compile and would
  // wire the routes wrongly.
  const auto &[LinkIn, ToUser, FromUser, Init, TPMCtrl, ToAP, FromAP, TrunkInd, CallToAP, ToCalls,
               FromCalls] = yNetSignalLists();
  // Between a call control and its party controls.
  static const xSignalList PartyIn = {&yT(000201_setupind),
                                      &yT(00020B_releaseind),
                                      &yT(00020Y_drop_partyind),
                                      &yI(1R_alerting_req),
                                      &yI(1S_connect_req),
                                      &yI(1V_release_complete_req),
                                      &yT(00020S_add_partyind),
                                      &yI(23_party_alerting_req),
                                      &yI(22_add_party_acknowledge_req),
                                      &yI(21_add_party_reject_req),
                                      &yI(24_drop_party_req),
                                      &yI(25_drop_party_acknowledge_req),
                                      &yT(00020H_status_enquiryind),
                                      &yT(00020F_statusind),
                                      &yT(000210_drop_party_acknowledgeind),
                                      &yI(1P_setup_req),
                                      &yT(000205_alertingind),
                                      &yT(00020P_party_alertingind),
                                      &yT(000207_connectind),
                                      &yI(20_add_party_req),
                                      &yT(00020U_add_party_acknowledgeind),
                                      &yT(00020W_add_party_rejectind),
                                      &yI(1U_release_req),
                                      &yT(000219_kill_party)};
  // release_req stands in PartyIn as well as here, because it travels both ways between a call
  // control and its party controls.
  static const xSignalList PartyOut = {&yT(000217_release_cnf), &yT(000218_party_killed),
                                       &yI(1U_release_req)};
  // What a party control sends the coordination and the access point.
  static const xSignalList PartyToCoord = {&yT(00020X_drop_partyreq),
                                           &yT(00020Z_drop_party_acknowledgereq),
                                           &yT(00020V_add_party_rejectreq),
                                           &yT(00020E_statusreq),
                                           &yT(00020R_add_partyreq),
                                           &yT(00020Q_party_alertingreq),
                                           &yT(00020T_add_party_acknowledgereq)};
  // Both access point routes of the party controls, IPCAP_Route and OPCAP_Route, take this one
  // list, so a signal added here is admitted for incoming and outgoing parties alike.
  static const xSignalList PartyToAP = {
      &yI(2M_drop_party_ind),       &yI(2N_drop_party_acknowledge_ind),
      &yI(2D_release_complete_ind), &yI(2C_release_ind),
      &yI(2L_party_alerting_ind),   &yI(2K_add_party_acknowledge_ind),
      &yI(2J_add_party_reject_ind), &yI(2I_add_party_ind)};
  // An empty list stands for the direction in which a connection carries nothing, which makes it
  // one-way.
  const xSignalList None;
  auto G = [](auto &Owner, const char *Name) { return xEnd::Gate(Owner, Name); };
  auto &B = yBlkR_Net;
  S.Node(ySysR_PartyScen).Call(yInitEnvironmentAndPackages);
  // The first list runs from the first end to the second, and the second list runs back: FromUser
  // enters from the environment and ToUser leaves to it. The connections below follow the same
  // order.
  S.Connection(xChannelEC, "UNI_Channel", ySysR_PartyScen, xEnd::Env(), G(B, "UNI"), FromUser,
               ToUser);
  S.Connection(xChannelEC, "TPM_Channel", ySysR_PartyScen, xEnd::Env(), G(B, "TPM"), TPMCtrl, None);
  S.Node(B).Gate(B, "UNI").Gate(B, "TPM");
  // Two routes start at the block's UNI gate, this one to Coord and the next to CoordControl.
  // Which of them a signal takes depends on the list that holds it, LinkIn or Init.
  S.Connection(xSignalrouteEC, "UNI_Route", B, G(B, "UNI"), G(yPrsR_Coord, "UNI"), LinkIn, ToUser);
  S.Connection(xSignalrouteEC, "CoordC_Route", B, G(B, "UNI"), G(yPrsR_CoordControl, "UNI"), Init,
               None);
  S.Connection(xSignalrouteEC, "TPM_Route", B, G(B, "TPM"), G(yPrsR_TPManager, "TPMCtrl"), TPMCtrl,
               None);
  S.Connection(xSignalrouteEC, "APCoord_Route", B, G(yPrsR_Coord, "APCoord"),
               G(yPrsR_NetAP, "APCoord"), ToAP, FromAP);
  S.Connection(xSignalrouteEC, "APCoordC_Route", B, G(yPrsR_CoordControl, "AP"),
               G(yPrsR_NetAP, "AP"), TrunkInd, None);
  S.Connection(xSignalrouteEC, "ICC_Route", B, G(yPrsR_Coord, "ICC"),
               G(yPrsR_IncomingCallControl, "ICC"), ToCalls, FromCalls);
  S.Connection(xSignalrouteEC, "OCC_Route", B, G(yPrsR_Coord, "OCC"),
               G(yPrsR_OutgoingCallControl, "OCC"), ToCalls, FromCalls);
  S.Connection(xSignalrouteEC, "IOR_Route", B, G(yPrsR_Coord, "IOR"), G(yPrsR_IORestart, "IOR"),
               ToCalls, FromCalls);
  // The way back uses yAPRequests, the same list that Request searches by name. A request added
  // there can therefore be both sent by a test and carried by the two call control routes.
  S.Connection(xSignalrouteEC, "APICC_Route", B, G(yPrsR_IncomingCallControl, "AP"),
               G(yPrsR_NetAP, "ICC"), CallToAP, yAPRequests());
  S.Connection(xSignalrouteEC, "APOCC_Route", B, G(yPrsR_OutgoingCallControl, "AP"),
               G(yPrsR_NetAP, "OCC"), CallToAP, yAPRequests());
  // The call control's gate is named after the party subtype, IPC here and OPC on the next route,
  // while the party's own gate is CC in both cases.
  S.Connection(xSignalrouteEC, "IntIPC_Route", B, G(yPrsR_IncomingCallControl, "IPC"),
               G(yPrsR_IncomingPartyControl, "CC"), PartyIn, PartyOut);
  S.Connection(xSignalrouteEC, "IntOPC_Route", B, G(yPrsR_OutgoingCallControl, "OPC"),
               G(yPrsR_OutgoingPartyControl, "CC"), PartyIn, PartyOut);
  // A party control can send to the coordination but has no route back from it. What concerns a
  // party therefore reaches it through its call control, on PartyIn.
  S.Connection(xSignalrouteEC, "IPCCoord_Route", B, G(yPrsR_IncomingPartyControl, "Coord"),
               G(yPrsR_Coord, "IPC"), PartyToCoord, None);
  S.Connection(xSignalrouteEC, "OPCCoord_Route", B, G(yPrsR_OutgoingPartyControl, "Coord"),
               G(yPrsR_Coord, "OPC"), PartyToCoord, None);
  S.Connection(xSignalrouteEC, "IPCAP_Route", B, G(yPrsR_IncomingPartyControl, "AP"),
               G(yPrsR_NetAP, "IPC"), PartyToAP, None);
  S.Connection(xSignalrouteEC, "OPCAP_Route", B, G(yPrsR_OutgoingPartyControl, "AP"),
               G(yPrsR_NetAP, "OPC"), PartyToAP, None);
  // Coord has no Create call, unlike the sets that have an instance from the start, such as
  // TPManager and CoordControl below. Its instances come into being only while the system runs,
  // and the same holds for the call and party controls.
  S.Node(yPrsR_Coord)
      .Node(ySigR_Coord)
      .Gate(yPrsR_Coord, "UNI")
      .Gate(yPrsR_Coord, "APCoord")
      .Gate(yPrsR_Coord, "ICC")
      .Gate(yPrsR_Coord, "OCC")
      .Gate(yPrsR_Coord, "IOR")
      .Gate(yPrsR_Coord, "IPC")
      .Gate(yPrsR_Coord, "OPC");
  S.Node(yPrsR_TPManager).Node(ySigR_TPManager).Create(yPrsR_TPManager, ySigR_TPManager);
// YTP_QUERIES applies this macro to its table of queries. Only Rpc and lower are used, pasted into
// the name of the remote procedure's node, so a query added to the table is exported here without
// another line.
#define yEXPORT_(t, Prd, Rpc, lower, Text, Ltp, Kind) \
  S.Exports(yPrsR_TPManager, yRPCR_z_Q2971Types_##Rpc##_##lower);
  YTP_QUERIES(yEXPORT_)
#undef yEXPORT_
  S.Gate(yPrsR_TPManager, "TPMCtrl");
  S.Node(yPrsR_CoordControl)
      .Node(ySigR_CoordControl)
      .Create(yPrsR_CoordControl, ySigR_CoordControl)
      .Gate(yPrsR_CoordControl, "UNI")
      .Gate(yPrsR_CoordControl, "AP");
  // The double's state node is added by hand, whereas the sets made from the real types get no
  // state node in this function.
  S.Node(yPrsR_NetAP).Node(ySigR_NetAP).Node(yStaR_NetAP_Idle).Create(yPrsR_NetAP, ySigR_NetAP);
  S.Gate(yPrsR_NetAP, "APCoord").Gate(yPrsR_NetAP, "AP").Gate(yPrsR_NetAP, "ICC");
  S.Gate(yPrsR_NetAP, "OCC").Gate(yPrsR_NetAP, "IPC").Gate(yPrsR_NetAP, "OPC");
  S.Node(yPrsR_IncomingCallControl).Node(ySigR_IncomingCallControl);
  S.Gate(yPrsR_IncomingCallControl, "ICC")
      .Gate(yPrsR_IncomingCallControl, "AP")
      .Gate(yPrsR_IncomingCallControl, "IPC");
  S.Node(yPrsR_OutgoingCallControl).Node(ySigR_OutgoingCallControl);
  S.Gate(yPrsR_OutgoingCallControl, "OCC")
      .Gate(yPrsR_OutgoingCallControl, "AP")
      .Gate(yPrsR_OutgoingCallControl, "OPC");
  // whatLinkState answers from what the instance holds: served while it
  // waits for a reply of its own, so that a call control and a party
  // control that ask each other at the same time both go on.
  // otherPartyActive asks the other parties in turn, so it is not.
  for (xPrsIdStruct *C : {&yPrsR_IncomingCallControl, &yPrsR_OutgoingCallControl}) {
    S.Exports(*C, yRPCR_z_Q2971Types_013_whatlinkstate, xService::NoRemoteCall);
    S.Exports(*C, yRPCR_z_Q2971Types_014_otherpartyactive);
  }
  S.Node(yPrsR_IncomingPartyControl)
      .Node(ySigR_IncomingPartyControl)
      .Gate(yPrsR_IncomingPartyControl, "CC")
      .Gate(yPrsR_IncomingPartyControl, "Coord")
      .Gate(yPrsR_IncomingPartyControl, "AP");
  S.Node(yPrsR_OutgoingPartyControl)
      .Node(ySigR_OutgoingPartyControl)
      .Gate(yPrsR_OutgoingPartyControl, "CC")
      .Gate(yPrsR_OutgoingPartyControl, "Coord")
      .Gate(yPrsR_OutgoingPartyControl, "AP");
  // whatPartyState is served in the same manner as whatLinkState, so a party control that is
  // waiting for its call control's answer can still tell its own state.
  S.Exports(yPrsR_IncomingPartyControl, yRPCR_z_Q2971Types_00022M_whatpartystate,
            xService::NoRemoteCall);
  S.Exports(yPrsR_OutgoingPartyControl, yRPCR_z_Q2971Types_00022M_whatpartystate,
            xService::NoRemoteCall);
  S.Node(yPrsR_Restart_PT).Node(yStaR_Restart_PT_Idle);
  S.Node(yPrsR_IORestart).Node(ySigR_IORestart).Gate(yPrsR_IORestart, "IOR");
}
} // namespace

// This holds the address of the array and not a copy of its entries, so the channels that yInit
// stores later are seen through it.
xIdNode *xEnvConnections = yEnvConnections;

// Builds the system on the first call and does nothing on later ones, so the nodes are not
// registered twice. S is static because the structure has to outlive this call: pointers obtained
// from it stay in yEnvConnections.
void yInit() {
  static bool Done = false;
  if (Done) return;
  Done = true;
  static xStructure S;
  yBuild(S);
  S.Build();
  // The look-ups need the connections that Build has made, so they follow it. The names must match
  // those given to Connection in yBuild; slot 0 is the user side and slot 1 the test-purpose
  // manager's.
  yEnvConnections[0] = &S.ToB("UNI_Channel", &ySysR_PartyScen.Id)->Id;
  yEnvConnections[1] = &S.ToB("TPM_Channel", &ySysR_PartyScen.Id)->Id;
  S.Register();
}

// ---------------------------------------------------------------------------

namespace partyscen {

// Swapping with an empty vector hands over the entries and clears the shared log in one step, so a
// second call straight after returns nothing.
std::vector<std::string> TakeLog() {
  std::vector<std::string> L;
  L.swap(netdoubles::Log());
  return L;
}
namespace {
// Copies the active list into a vector in reverse. The list has the newest instance at its head,
// so a list C, B, A comes back as A, B, C, oldest first. The result is a snapshot: after the
// system has run again, its pointers may belong to instances that have stopped.
std::vector<xPrsNode> Active(xPrsIdStruct &Set) {
  std::vector<xPrsNode> R;
  for (xPrsNode P = *Set.ActivePrsList; P != nullptr; P = P->NextPrs) R.push_back(P);
  return std::vector<xPrsNode>(R.rbegin(), R.rend());
}
} // namespace
std::vector<xPrsNode> Calls(bool Incoming) {
  return Active(Incoming ? yPrsR_IncomingCallControl : yPrsR_OutgoingCallControl);
}
std::vector<xPrsNode> Parties(bool Incoming) {
  return Active(Incoming ? yPrsR_IncomingPartyControl : yPrsR_OutgoingPartyControl);
}
// Looks through the incoming calls and then the outgoing ones, and returns at once on a call that
// holds Cr outside NullState. Without such a match the result is the last NullState call met, so
// an outgoing one wins over an incoming one, and a newer over an older. A caller that needs the
// exact reference must still compare callcr.
xPrsNode CallFor(SDL_Integer Cr) {
  xPrsNode Fresh = nullptr;
  for (bool In : {true, false})
    for (xPrsNode P : Calls(In)) {
      // A matching reference does not count in NullState; such a call is only a candidate for the
      // fallback below.
      if (CallOf(P).callcr == Cr && P->State != z_Q2971Types_00022K_callcontrol_pt_NullState)
        return P;
      if (P->State == z_Q2971Types_00022K_callcontrol_pt_NullState) Fresh = P;
    }
  return Fresh;
}
// Takes the head of the active list, which is the sole NetAP instance. Request uses the result
// without a check and so relies on the start-up having created it.
xPrsNode AccessPoint() { return *yPrsR_NetAP.ActivePrsList; }
// Active puts the newest instance last, hence back(); the result is null while no coordination
// exists.
xPrsNode NewestCoord() {
  std::vector<xPrsNode> C = Active(yPrsR_Coord);
  return C.empty() ? nullptr : C.back();
}

// The run comes first so that entries written by work still pending are thrown away too. Calls and
// parties that are still active stay as they are.
void Reset() {
  RunReady();
  TakeLog();
}

// Finds the signal by name, fills its first parameter from Text and queues it. The scheduler is
// not run here, so the caller has to run the system before it can see an effect.
bool Request(xPrsNode To, const std::string &Name, const std::string &Text) {
  for (xSignalIdNode Sig : yAPRequests().List()) {
    if (Name != Sig->Id.Name) continue;
    // The empty record type fits each request, since the parameter is reached below through its
    // offset in the signal's description and not through a member.
    auto *S = xGetSignalOf<xSignalRecord<>>(Sig, To->Self, AccessPoint()->Self);
    xSignalNode N = reinterpret_cast<xSignalNode>(S);
    for (xIdNode K = Sig->Id.First; K != nullptr; K = K->Suc) {
      if (K->EC != xSignalParameterEC) continue;
      auto *V = xDesc<xVarIdStruct>(K);
      // xReadSort is handed only the target address and the sort, so the text comes to it through
      // In, which must stay alive during the call.
      TextInput In(Text);
      // A result of 0 means that the text did not read. The signal has not been sent at that point
      // and is still owned here, so it is released before returning.
      if (xReadSort(reinterpret_cast<char *>(N) + V->Offset, V->TypeNode) == 0) {
        xReleaseSignal(&N);
        return false;
      }
      break;
    }
    // A signal without parameters comes here directly from the loop, and Text is then ignored.
    // With several parameters only the first is set, because the loop stops after it.
    xOutput(S);
    return true;
  }
  return false;
}

} // namespace partyscen
