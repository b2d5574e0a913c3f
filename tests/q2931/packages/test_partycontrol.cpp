// Scenario tests of the party controls: IncomingPartyControl_PT and
// OutgoingPartyControl_PT instances in a block of their own, with one test
// double that plays the trunk's coordination, the access point and the
// call control (it logs what it receives in arrival order, answers
// delete_pc_req and the remote calls otherPartyActive and whatLinkState).
// Messages reach the parties as octets through the decoder; the messages
// the parties send to the coordination are encoded and decoded again
// before they are logged. Time is simulated.
#include <optional>
#include <string>
#include <vector>

#include "monitor/trace.h"
#include "q2931/packages/incomingpartycontrol.h"
#include "q2931/packages/outgoingpartycontrol.h"
#include "q2931/packages/q2931decodeoctets.h"
#include "q2931/packages/whatusage.h"
#include "tests/q2931/packages/check_fixture.h"
#include "tests/support/kernel_run.h"

using Texts = std::vector<std::string>;

// ---------------------------------------------------------------------------
// The rig: a block on the network side (Q2931ssNetSim_BT) and one on the
// user side (Q2931ssUserSim_BT), each with the two instance sets; the
// double in the first.

xBlockIdStruct yBlkR_RigNet = {
    .Id = {.EC = xBlockEC, .Parent = &xSymbolTableIdRec.Id, .Name = "PartyRigNet"},
    .Super = &yBloR_z_Q2931ssTypes_008_q2931ssnetsim_bt.Id,
    .NumberOfInst = 1};
// The type of the block, not the party, decides the side: T399 gives cause 18 in the network block
// and 102 in this one. It holds an incoming party set and no double; the double of the network
// block serves it too, since signals are addressed by PId.
xBlockIdStruct yBlkR_RigUser = {
    .Id = {.EC = xBlockEC, .Parent = &xSymbolTableIdRec.Id, .Name = "PartyRigUser"},
    .Super = &yBloR_z_Q2931ssTypes_009_q2931ssusersim_bt.Id,
    .NumberOfInst = 1};

// Each pair of macros gives a process node and a start-up signal node, here yPrsR_RigIPC and
// ySigR_RigIPC. Create needs both of the same pair: the set to create in and the signal that
// carries the start values.
YPROCESS_OF_TYPE(RigIPC, "IncomingPartyControl", yBlkR_RigNet,
                 z_Q2931ssTypes_0042Q_incomingpartycontrol_pt, {})
YSTARTUP(RigIPC, "IncomingPartyControl", yPrsR_RigIPC, yPDef_z_Q2931ssTypes_PartyStartUp)
YPROCESS_OF_TYPE(RigOPC, "OutgoingPartyControl", yBlkR_RigNet,
                 z_Q2931ssTypes_0042U_outgoingpartycontrol_pt, {})
YSTARTUP(RigOPC, "OutgoingPartyControl", yPrsR_RigOPC, yPDef_z_Q2931ssTypes_PartyStartUp)
YPROCESS_OF_TYPE(RigIPCUser, "IncomingPartyControl", yBlkR_RigUser,
                 z_Q2931ssTypes_0042Q_incomingpartycontrol_pt, {})
YSTARTUP(RigIPCUser, "IncomingPartyControl", yPrsR_RigIPCUser, yPDef_z_Q2931ssTypes_PartyStartUp)

// The double's answers and its log.
namespace {
// How the double answers. The fields are read when a request arrives, so a test can change them
// between two steps, but has to do so before the signal or timer expiry that leads to the
// question. SetUp puts the defaults back.
struct PeerScript {
  bool OtherActive = true;
  // The answer to whatLinkState. It returns in the log as the cs part of a STATUS, activeState by
  // default, and it decides whether a party message is still sent when the call is released.
  z_AppQ2931ss_0Y_callstate Link = z_AppQ2931ss_0Y9_activestate;
  // When false, a party that asked for its deletion stays in destroySelf until the test sends
  // delete_pc_cnf itself.
  bool AnswerDelete = true;
  // When set, otherPartyActive asks whatPartyState of these parties (but
  // not the caller) before it answers, as a call control does.
  std::vector<SDL_PId> Parties;
  // Entries stand in the order in which the double handled the signals, so a comparison with the
  // log also checks the order of a party's outputs.
  Texts Log;
} Peer;

// Writes a value in its ASN.1 spelling, such as addPartyMsgId or activeState. The notation is a
// global switch, so it is turned on just for the call and is off afterwards, whatever it was
// before.
std::string TextOf(const void *Value, xSortIdNode Sort) {
  xSysD.Asn1Notation = 1;
  std::string T = xWriteSort(const_cast<void *>(Value), Sort);
  xSysD.Asn1Notation = 0;
  return T;
}

// A message as "type cr=N causes=[a,b] er=N es=X cs=Y" (the parts present).
std::string Describe(const Msg &M) {
  // The type and the call reference are always written; an optional part is read after its
  // presence flag has been checked, since reading an absent component is reported as an error. A
  // cause list from T398 reads, for example, "causes=[102,16]", in list order.
  std::string T = TextOf(&M.msgType, &ySrtR_z_AppQ2931ss_00_messagetype);
  T += " cr=" + std::to_string(M.callReference.cRValue);
  if (M.ies.causesPresent) {
    T += " causes=[";
    // The strings of causes are indexed from 1, so the last index equals the length and an empty
    // list runs no round.
    for (SDL_Integer I = 1; I <= yLength_z_AppQ2931ss_1B_causes(M.ies.causes); ++I)
      T += (I > 1 ? "," : "") +
           std::to_string(yExtr_z_AppQ2931ss_1B_causes(M.ies.causes, I).causeValue);
    T += "]";
  }
  if (M.ies.endpointReferencePresent) T += " er=" + std::to_string(M.ies.endpointReference.eRValue);
  if (M.ies.endpointStatePresent)
    T += " es=" + TextOf(&M.ies.endpointState, &ySrtR_z_AppQ2931ss_1G_endpointstate);
  if (M.ies.callStatePresent)
    T += " cs=" + TextOf(&M.ies.callState, &ySrtR_z_AppQ2931ss_0Y_callstate);
  return T;
}

// A message to the user: through the encoder and back through the decoder.
std::string OnTheLink(const Msg &M) {
  // The log shows what a receiver would decode, not the record the party filled in: a component
  // that does not survive encoding and decoding is missing from the text, and the expectation
  // fails.
  std::vector<SDL_Octet> Octets = xQ2931OctetsOf(M);
  Message Back;
  z_IntQ2931ss_6_msgerror E;
  // E is a plain local with no valid contents, so it is cleared and given its defaults before the
  // decoder writes to it. It is freed after the decode; its contents are not looked at.
  std::memset(static_cast<void *>(&E), 0, sizeof E);
  yDef_z_IntQ2931ss_6_msgerror(&E);
  xQ2931DecodeMessage(xOctetView(Octets.data(), static_cast<int32_t>(Octets.size())), E, Back.M);
  yFree_z_IntQ2931ss_6_msgerror(&E);
  return Describe(Back.M);
}

// Gives, for example, "networkProtocolIncoming/2": the side tells the type of the reporting party,
// and 2 is the trunk number that Create hands to each party.
std::string LocText(const z_AppQ2931ss_1W_location &L) {
  return TextOf(&L.locside, &ySrtR_z_AppQ2931ss_1X_locationside) + "/" +
         std::to_string(L.trunkNumber);
}
} // namespace

// The signals the double can take. Each also has an input in the state Serving below, so between
// two transitions none stays in the port. The reply to whatPartyState is not listed: it is awaited
// inside the transition.
YUNIT(Prs, RigPeer, ySigR_z_Q2931ssTypes_00410_drop_partyreq,
      ySigR_z_Q2931ssTypes_00412_drop_party_acknowledgereq,
      ySigR_z_Q2931ssTypes_0040Y_add_party_rejectreq, ySigR_z_Q2931ssTypes_0040F_statusreq,
      ySigR_z_Q2931ssTypes_0040U_add_partyreq, ySigR_z_Q2931ssTypes_0040T_party_alertingreq,
      ySigR_z_Q2931ssTypes_0040W_add_party_acknowledgereq,
      ySigR_z_AppQ2931ssInterface_1Q_drop_party_ind,
      ySigR_z_AppQ2931ssInterface_1R_drop_party_acknowledge_ind,
      ySigR_z_AppQ2931ssInterface_1H_release_complete_ind,
      ySigR_z_AppQ2931ssInterface_1P_party_alerting_ind,
      ySigR_z_AppQ2931ssInterface_1O_add_party_acknowledge_ind,
      ySigR_z_AppQ2931ssInterface_1N_add_party_reject_ind,
      ySigR_z_AppQ2931ssInterface_1M_add_party_ind, ySigR_z_AppQ2931ssInterface_0T_release_req,
      ySigR_z_Q2931ssTypes_0041G_release_cnf, ySigR_z_Q2931ssTypes_0041H_delete_pc_req,
      ySigR_pCALL_z_Q2931ssTypes_0T_whatlinkstate, ySigR_pCALL_z_Q2931ssTypes_0U_otherpartyactive)
enum { RigPeer_Serving = 1 };
// The inputs are grouped by how they are handled: the requests share one number and the reports
// another. The numbers also count as symbol numbers of the double, which is why the symbols in its
// body are 1 and then 8 onwards; a new symbol needs a number not used in either place.
enum {
  RigPeer_Req = 2,
  RigPeer_Ind = 3,
  RigPeer_Other = 4,
  RigPeer_Delete = 5,
  RigPeer_Link = 6,
  RigPeer_Active = 7
};
// Both macros take the rest of the signal's name, so that the state's list shows at a glance which
// signals go to the common input for requests and which to that for reports.
#define yREQ(S) xInput(ySigR_z_Q2931ssTypes_##S, RigPeer_Req)
#define yIND(S) xInput(ySigR_z_AppQ2931ssInterface_##S, RigPeer_Ind)
YSTATE(RigPeer, Serving, yREQ(00410_drop_partyreq), yREQ(00412_drop_party_acknowledgereq),
       yREQ(0040Y_add_party_rejectreq), yREQ(0040F_statusreq), yREQ(0040U_add_partyreq),
       yREQ(0040T_party_alertingreq), yREQ(0040W_add_party_acknowledgereq), yIND(1Q_drop_party_ind),
       yIND(1R_drop_party_acknowledge_ind), yIND(1H_release_complete_ind),
       yIND(1P_party_alerting_ind), yIND(1O_add_party_acknowledge_ind),
       yIND(1N_add_party_reject_ind), yIND(1M_add_party_ind),
       xInput(ySigR_z_AppQ2931ssInterface_0T_release_req, RigPeer_Other),
       xInput(ySigR_z_Q2931ssTypes_0041G_release_cnf, RigPeer_Other),
       xInput(ySigR_z_Q2931ssTypes_0041H_delete_pc_req, RigPeer_Delete),
       xInput(ySigR_pCALL_z_Q2931ssTypes_0T_whatlinkstate, RigPeer_Link),
       xInput(ySigR_pCALL_z_Q2931ssTypes_0U_otherpartyactive, RigPeer_Active))
#undef yREQ
#undef yIND
struct yVDef_RigPeer {
  xPrsStruct Head;
  // Kept in the instance because the transition is left at the wait for whatPartyState and entered
  // again when the reply comes. Local variables of the function would not survive that.
  SDL_PId Caller; // the party whose otherPartyActive is being served
  size_t Asked;   // the next of Peer.Parties to ask
};
static YPAD_FUNCTION(yPAD_RigPeer);
YPROCESS(RigPeer, "Peer", yBlkR_RigNet, yVDef_RigPeer, yPAD_RigPeer, YSTATES(yStaR_RigPeer_Serving),
         {.MaxInstances = 1})
YSTARTUP(RigPeer, "Peer", yPrsR_RigPeer, xSignalRecord<>)

static void yLog(const std::string &T) { Peer.Log.push_back(T); }

// The double has one state. Its start transition leads to Serving, and each input logs first,
// answers if an answer is due, and returns to Serving. Because logging comes before the answer, a
// question stands in the log ahead of what the party does with the reply.
static YPAD_FUNCTION(yPAD_RigPeer) {
  YPAD_BEGIN(yVDef_RigPeer)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(RigPeer_Serving);

  // The requests have the message as their single parameter, so one input can read them all
  // through the same record type. The signal's name is taken from the node of the received signal.
  XINPUT(RigPeer_Req) // a message for the user
  XSYMBOL(8, TASK)
  yLog(std::string(VarP->Signal->NameNode->Id.Name) + " " +
       OnTheLink(xSignalParams<xSignalRecord<Msg>>(VarP)->Param1));
  XSYMBOL(9, NEXTSTATE)
  XNEXTSTATE(RigPeer_Serving);

  XINPUT(RigPeer_Ind) // a report to the access point
  XSYMBOL(10, TASK)
  {
    // The reports carry the location before the message. They are meant for the local access point
    // and not for the link, so the message is described as it arrives, without passing through
    // encoder and decoder.
    auto *S = xSignalParams<xSignalRecord<z_AppQ2931ss_1W_location, Msg>>(VarP);
    yLog(std::string(VarP->Signal->NameNode->Id.Name) + " " + LocText(S->Param1) + " " +
         Describe(S->Param2));
  }
  XSYMBOL(11, NEXTSTATE)
  XNEXTSTATE(RigPeer_Serving);

  // The two signals share an input but not their parameters: the message may be read only after
  // the signal is known to be release_req. For release_cnf the name is logged alone.
  XINPUT(RigPeer_Other) // release_req, release_cnf to the call control
  XSYMBOL(12, TASK)
  if (VarP->Signal->NameNode == &ySigR_z_AppQ2931ssInterface_0T_release_req)
    yLog("release_req " + Describe(xSignalParams<xSignalRecord<Msg>>(VarP)->Param1));
  else
    yLog(VarP->Signal->NameNode->Id.Name);
  XSYMBOL(13, NEXTSTATE)
  XNEXTSTATE(RigPeer_Serving);

  XINPUT(RigPeer_Delete)
  XSYMBOL(14, TASK)
  yLog("delete_pc_req er=" +
       std::to_string(xSignalParams<yPDef_z_Q2931ssTypes_Er>(VarP)->Param1.eRValue));
  // The confirmation goes to the sender of the request, the party waiting in destroySelf, which
  // then stops.
  if (Peer.AnswerDelete)
    xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_z_Q2931ssTypes_0041I_delete_pc_cnf, VarP->Sender,
                                          VarP->Self));
  XSYMBOL(15, NEXTSTATE)
  XNEXTSTATE(RigPeer_Serving);

  XENTRY(RigPeer_Link, PCALL_INPUT)
  XSYMBOL(16, PREPLY_OUTPUT)
  {
    yLog("whatLinkState");
    // The reply is built from the call still held in VarP, which names the receiver. That works
    // here because nothing else is consumed between the call and the reply.
    auto *R = xRemoteReply<yPDef_pREPLY_z_Q2931ssTypes_0T_whatlinkstate>(
        VarP, ySigR_pREPLY_z_Q2931ssTypes_0T_whatlinkstate);
    R->Param1 = Peer.Link;
    xOutput(R);
  }
  XSYMBOL(17, PCALL_NEXTSTATE)
  XNEXTSTATE(RigPeer_Serving);

  XENTRY(RigPeer_Active, PCALL_INPUT)
  XSYMBOL(18, TASK)
  yLog("otherPartyActive er=" +
       std::to_string(
           xSignalParams<yPDef_pCALL_z_Q2931ssTypes_0U_otherpartyactive>(VarP)->Param1.eRValue));
  // The caller has to be saved before the loop: once a reply to whatPartyState has been consumed,
  // the current sender is the party that was asked, no longer the one that waits for the answer.
  yVarP->Caller = VarP->Sender;
  yVarP->Asked = 0;
// Asks the parties one at a time, one remote call for each round. With Parties = {A, B} and A as
// the caller, Asked steps over A to 1, B is asked, Asked becomes 2 and the loop ends. With an
// empty list the answer follows at once.
yl_ask:
  XLABEL(20, DECISION)
  XSYMBOL(21, DECISION)
  while (yVarP->Asked < Peer.Parties.size() &&
         Peer.Parties[yVarP->Asked].LocalPId == yVarP->Caller.LocalPId)
    ++yVarP->Asked;
  if (yVarP->Asked < Peer.Parties.size()) {
    XSYMBOL(22, RPC)
    yLog("whatPartyState asked");
    xOutput(xRemoteCallTo<yPDef_pCALL_z_Q2931ssTypes_0V_whatpartystate>(
        VarP, Peer.Parties[yVarP->Asked], ySigR_pCALL_z_Q2931ssTypes_0V_whatpartystate));
    // The double consumes nothing but this reply while it waits; further calls stay in its port.
    // The state it is told is not used: the answer comes from Peer.OtherActive, so the loop adds
    // the waiting without affecting the result.
    XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0V_whatpartystate, 23)
    ++yVarP->Asked;
    XJOIN(24, yl_ask)
  }
  XSYMBOL(25, PREPLY_OUTPUT)
  {
    // The receiver is given explicitly from Caller. xRemoteReply, as used for whatLinkState, takes
    // it from the current signal, which may be the reply from another party by now.
    auto *R = xGetSignalOf<yPDef_pREPLY_z_Q2931ssTypes_0U_otherpartyactive>(
        &ySigR_pREPLY_z_Q2931ssTypes_0U_otherpartyactive, yVarP->Caller, VarP->Self);
    R->Param1 = Peer.OtherActive ? SDL_True : SDL_False;
    xOutput(R);
  }
  XSYMBOL(19, PCALL_NEXTSTATE)
  XNEXTSTATE(RigPeer_Serving);
  YPAD_END
}

// ---------------------------------------------------------------------------
// The fixture.

namespace {
using CR = z_IntQ2931ss_9_checkresulttype;
constexpr int cAddParty = 0x80, cAddPartyAck = 0x81, cAddPartyReject = 0x82, cDropParty = 0x83,
              cDropPartyAck = 0x84, cPartyAlerting = 0x85, cUnknownType = 0x33;
// All parties of the tests get this endpoint reference, so er=3 in the log does not tell two
// parties apart.
constexpr int cER = 3;
// The value is split into a high and a low octet after a first octet 0x00: 3 becomes 0x00, 0x00,
// 0x03.
inline std::vector<int> ER(int Value) { return IE(0x54, {0x00, Value >> 8, Value & 0xFF}); }
// The value sits in the low seven bits under the extension bit, so 16 becomes 0x90; values up to
// 127 fit. The first octet, 0x80, stands for location 0.
inline std::vector<int> Cause(int Value) { return IE(0x08, {0x80, 0x80 | Value}); }

// Drives one or more parties through signals from the double. A test creates a party, sends to it
// with one of the Send functions, each of which runs the system until nothing is ready, and then
// compares the double's log and the party's state. Timers expire when the test moves the simulated
// time with RunUntil.
class PartyControl : public PackageTest {
 protected:
  static void SetUpTestSuite() {
    PackageTest::SetUpTestSuite();
    // The nodes are static and stay in the symbol table, while the suite's set-up can run again in
    // the same program, for instance when the tests are repeated. The flag keeps them from being
    // registered twice.
    static bool Registered = false;
    if (Registered) return;
    Registered = true;
    // Each block is registered before the process sets inside it, and a process before its state,
    // so that a parent is known when its child arrives.
    xRegister(yBlkR_RigNet, yPrsR_RigIPC, ySigR_RigIPC, yPrsR_RigOPC, ySigR_RigOPC, yPrsR_RigPeer,
              ySigR_RigPeer, yStaR_RigPeer_Serving, yBlkR_RigUser, yPrsR_RigIPCUser,
              ySigR_RigIPCUser);
  }
  void SetUp() override {
    PackageTest::SetUp();
    SavedTraceLevel = xMonD.DefaultTraceLevel;
    xMonD.DefaultTraceLevel = 0;
    // NoTraceAnywhere is derived from the trace levels and does not follow them by itself, so it
    // is computed again after each change of the level, here and in TearDown.
    xMonD.NoTraceAnywhere = xCheckTrace(&xSymbolTableIdRec.Id);
    xSysD.MonitorOutputNoPath = 1; // the rig has no routes: every output names its receiver
    Peer = PeerScript{};
    // The double is kept from one test to the next; a new one is made for the first test and after
    // a test whose TearDown had to stop it. RunReady takes it through its start transition to
    // Serving.
    if (*yPrsR_RigPeer.ActivePrsList == nullptr) {
      SDL_Create(xGetSignal(&ySigR_RigPeer, xSysD.NullPId, xSysD.NullPId), &yPrsR_RigPeer, 1);
      RunReady();
    }
    // Fetched anew for each test, because the instance may have been replaced since the last one.
    PeerP = *yPrsR_RigPeer.ActivePrsList;
  }
  void TearDown() override {
    // Parties are stopped from the head of the list until it is empty, so none of them, with its
    // timers, reaches the next test. They go before the double, which they name as partner,
    // coordination and call control.
    for (xPrsIdStruct *Set : {&yPrsR_RigIPC, &yPrsR_RigOPC, &yPrsR_RigIPCUser})
      while (*Set->ActivePrsList != nullptr) SDL_Stop(*Set->ActivePrsList);
    // A double left waiting for a reply is replaced by a new one.
    if (PeerP->pREPLY_Waited_For != nullptr) SDL_Stop(PeerP);
    // Lets the double handle what the parties had still sent to it, so the next test does not find
    // it in the port. What was sent to the environment is taken out after that.
    RunReady();
    TakeEnvPort();
    xSysD.MonitorOutputNoPath = 0;
    xMonD.DefaultTraceLevel = SavedTraceLevel;
    xMonD.NoTraceAnywhere = xCheckTrace(&xSymbolTableIdRec.Id);
    xSysD.ErrorPending = 0;
    PackageTest::TearDown();
  }

  // A party of Set on trunk 2 with endpoint reference cER, its creator the
  // double (which is its partner, coordination and call control).
  xPrsNode Create(xPrsIdStruct &Set, xSignalIdStruct &StartUp) {
    // The double is the sender of the start-up signal and thereby the creator of the party, which
    // is what makes its Offspring point to the new instance.
    auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_PartyStartUp>(&StartUp, xSysD.NullPId, PeerP->Self);
    S->Param1.trunkNumber = 2;
    S->Param2 = S->Param3 = S->Param4 = PeerP->Self;
    S->Param5 = yMake_z_AppQ2931ss_1F_endpointreference(SDL_False, cER);
    SDL_Create(&S->Head, &Set, 1);
    // Has to be read directly after the creation, since Offspring names the latest instance
    // created by the double. The party's start transition runs afterwards, in RunReady.
    xPrsNode P = PeerP->Offspring.LocalPId->PrsP;
    RunReady();
    return P;
  }
  // Gives the variables that incoming and outgoing parties share, such as ES and callcr, so it may
  // be used on an instance of either type.
  yPartyControl &Vars(xPrsNode P) { return *xVarsOf<yPartyControl>(P); }
  // Self has to be copied while the party still lives. After a stop P may point to storage that is
  // free or used by another instance, so the PId is checked first, and P is looked at only if that
  // PId is still current.
  static bool Alive(xPrsNode P, SDL_PId Self) {
    return xPIdIsCurrent(Self) && P->Self.LocalPId == Self.LocalPId;
  }

  // Sends Sig from the double to P with the message of type TypeCode on
  // call reference 5, decoded from the element octets Body.
  void DecodeInto(int TypeCode, const std::vector<int> &Body, z_IntQ2931ss_6_msgerror &E, Msg &M) {
    // The three octets 0x00, 0x00, 0x05 are the call reference value, which is the cr=5 in the
    // logs.
    const std::vector<int> Octs = WithHeader(TypeCode, Body, {0x00, 0x00, 0x05});
    std::vector<unsigned char> Bytes(Octs.begin(), Octs.end());
    xQ2931DecodeMessage(xOctetView(Bytes.data(), static_cast<int32_t>(Bytes.size())), E, M);
  }
  void SendInd(xPrsNode P, xSignalIdStruct &Sig, int TypeCode, const std::vector<int> &Body) {
    // The signal is filled in place by the decoder: the error record goes to the first parameter
    // and the message to the second. After SDL_Output the signal belongs to the kernel and is not
    // touched again.
    auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_Ind>(&Sig, P->Self, PeerP->Self);
    DecodeInto(TypeCode, Body, S->Param1, S->Param2);
    SDL_Output(&S->Head, nullptr);
    RunReady();
  }
  // Sends a message together with a checker's verdict. The verdict and its causes come from the
  // test and no checker runs, so they need not follow from Body: a DROP PARTY without a cause can
  // be sent with any verdict. Cv1 and Cv2 are optional components.
  void SendExt(xPrsNode P, xSignalIdStruct &Sig, int TypeCode, const std::vector<int> &Body, CR Res,
               std::optional<int> Cv1 = {}, std::optional<int> Cv2 = {}) {
    auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_ExtInd>(&Sig, P->Self, PeerP->Self);
    DecodeInto(TypeCode, Body, S->Param1, S->Param2);
    S->Param3.res = Res;
    // The presence flag tells an absent cause from cause 0, since the value is set to 0 in both
    // cases.
    S->Param3.cv1Present = Cv1.has_value() ? SDL_True : SDL_False;
    S->Param3.cv1 = Cv1.value_or(0);
    S->Param3.cv2Present = Cv2.has_value() ? SDL_True : SDL_False;
    S->Param3.cv2 = Cv2.value_or(0);
    SDL_Output(&S->Head, nullptr);
    RunReady();
  }
  // A request of the access point passed on by the call control: the
  // message of type TypeCode decoded from Body.
  void SendReq(xPrsNode P, xSignalIdStruct &Sig, int TypeCode, const std::vector<int> &Body) {
    auto *S = xGetSignalOf<xSignalRecord<Msg>>(&Sig, P->Self, PeerP->Self);
    // A request has no parameter for the error record, but the decoder needs one, so a local takes
    // it and is freed before the signal is sent.
    z_IntQ2931ss_6_msgerror E;
    std::memset(static_cast<void *>(&E), 0, sizeof E);
    yDef_z_IntQ2931ss_6_msgerror(&E);
    DecodeInto(TypeCode, Body, E, S->Param1);
    yFree_z_IntQ2931ss_6_msgerror(&E);
    SDL_Output(&S->Head, nullptr);
    RunReady();
  }
  void Send(xPrsNode P, xSignalIdStruct &Sig) {
    SDL_Output(xGetSignal(&Sig, P->Self, PeerP->Self), nullptr);
    RunReady();
  }
  // Empties the log as it returns it, so each comparison covers exactly the outputs since the
  // previous call.
  Texts TakeLog() {
    Texts L = Peer.Log;
    Peer.Log.clear();
    return L;
  }
  // An incoming party that sent ADD PARTY (T399 running), the log cleared.
  xPrsNode AddedIncomingParty(xPrsIdStruct &Set = yPrsR_RigIPC,
                              xSignalIdStruct &StartUp = ySigR_RigIPC) {
    // The start-up signal must belong to Set; a caller that wants the user side passes both
    // arguments.
    xPrsNode P = Create(Set, StartUp);
    SendReq(P, ySigR_z_AppQ2931ssInterface_0Z_add_party_req, cAddParty, ER(cER));
    TakeLog();
    return P;
  }
  // An incoming party in ActiveState.
  xPrsNode ActiveIncomingParty() {
    xPrsNode P = AddedIncomingParty();
    // The acknowledgement with verdict ok stops T399 and leads to the active state. Its report is
    // taken out of the log, so a test starts with an empty one and with no timer of this party
    // running.
    SendExt(P, ySigR_z_Q2931ssTypes_00416_add_party_acknowledgeextind, cAddPartyAck, ER(cER),
            z_IntQ2931ss_90_ok);
    TakeLog();
    return P;
  }

  xPrsNode PeerP = nullptr;
  int32_t SavedTraceLevel = 0;
};
} // namespace

// ---------------------------------------------------------------------------
// Set-up of an incoming party.

TEST_F(PartyControl, IncomingPartyIsAddedAlertedAndAcknowledged) {
  // After its start transition the party waits in NullState and has sent nothing.
  xPrsNode P = Create(yPrsR_RigIPC, ySigR_RigIPC);
  EXPECT_EQ(P->State, z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_NullState);
  EXPECT_EQ(Vars(P).ES, z_AppQ2931ss_1G0_nullpartystate);
  SendReq(P, ySigR_z_AppQ2931ssInterface_0Z_add_party_req, cAddParty, ER(cER));
  EXPECT_EQ(TakeLog(), Texts({"ADD_PARTYreq addPartyMsgId cr=5 er=3"}));
  EXPECT_EQ(P->State, z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_AddPartyInitiated);
  EXPECT_EQ(Vars(P).ES, z_AppQ2931ss_1G1_addpartyinitiated);
  // PARTY ALERTING with statusAndOk: the STATUS first, then the report.
  SendExt(P, ySigR_z_Q2931ssTypes_00414_party_alertingextind, cPartyAlerting, ER(cER),
          z_IntQ2931ss_97_statusandok, 100);
  // The STATUS already gives partyAlertingReceived, so the party sets its new state before it
  // builds the message. The question whatLinkState comes first because its answer becomes the cs
  // part.
  EXPECT_EQ(TakeLog(), Texts({"whatLinkState",
                              "STATUSreq statusMsgId cr=5 causes=[100] er=3 "
                              "es=partyAlertingReceived cs=activeState",
                              "party_alerting_ind networkProtocolIncoming/2 "
                              "partyAlertingMsgId cr=5 er=3"}));
  EXPECT_EQ(P->State, z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_PartyAlertingReceived);
  SendExt(P, ySigR_z_Q2931ssTypes_00416_add_party_acknowledgeextind, cAddPartyAck, ER(cER),
          z_IntQ2931ss_90_ok);
  EXPECT_EQ(TakeLog(), Texts({"add_party_acknowledge_ind networkProtocolIncoming/2 "
                              "addPartyAcknowledgeMsgId cr=5 er=3"}));
  EXPECT_EQ(P->State, z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_activeState);
  // State indexes the state list of the party's own type, so the name found is that of the
  // refinement, "activeState", where the super type has "ActiveState".
  EXPECT_STREQ(P->NameNode->StateList[P->State]->Id.Name, "activeState");
  // T399 and T397 were reset: nothing happens any more.
  RunUntil(After(400));
  EXPECT_EQ(TakeLog(), Texts{});
}

// ---------------------------------------------------------------------------
// The timers.

TEST_F(PartyControl, T399DropsThePartyWithCause18OnTheNetworkSide) {
  xPrsNode P = AddedIncomingParty();
  // Checked from both sides: nothing at 14, the expiry at 14 + 1 = 15. After counts from the
  // present simulated time, so the two steps add up.
  RunUntil(After(14));
  EXPECT_EQ(TakeLog(), Texts{});
  RunUntil(After(1));
  // The party first asks whether another party is active, since that decides between dropping
  // itself and releasing the call. With another one active it reports to the access point and then
  // sends the DROP PARTY.
  EXPECT_EQ(TakeLog(), Texts({"otherPartyActive er=3",
                              "drop_party_acknowledge_ind networkProtocolIncoming/2 "
                              "dropPartyAcknowledgeMsgId cr=5 causes=[18] er=3",
                              "DROP_PARTYreq dropPartyMsgId cr=5 causes=[18] er=3"}));
  EXPECT_EQ(P->State, z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_dropPartyInitiated);
  EXPECT_EQ(Vars(P).ES, z_AppQ2931ss_1G6_droppartyinitiated);
}

TEST_F(PartyControl, T399OfTheLastPartyReleasesTheCallWithCause102OnTheUserSide) {
  // Set before time moves, because the party asks when the timer expires. The answer false makes
  // it the last party, and the whole call is released.
  Peer.OtherActive = false;
  xPrsNode P = AddedIncomingParty(yPrsR_RigIPCUser, ySigR_RigIPCUser);
  // Taken while the party lives; it stops at the expiry, and P alone could not prove that.
  SDL_PId Self = P->Self;
  RunUntil(After(15));
  // The party is deleted before the call is reported as released and the release is requested. The
  // cause is 102 here, where the network side uses 18 for the same timer.
  EXPECT_EQ(TakeLog(), Texts({"otherPartyActive er=3", "delete_pc_req er=3",
                              "release_complete_ind networkProtocolIncoming/2 "
                              "releaseCompleteMsgId cr=5 causes=[102]",
                              "release_req releaseMsgId cr=5 causes=[102]"}));
  EXPECT_FALSE(Alive(P, Self));
}

TEST_F(PartyControl, T397GivesCause19ToTheAccessPointAnd102OnTheLink) {
  xPrsNode P = AddedIncomingParty();
  SendExt(P, ySigR_z_Q2931ssTypes_00414_party_alertingextind, cPartyAlerting, ER(cER),
          z_IntQ2931ss_90_ok);
  TakeLog();
  // T397 takes 180: nothing at 179, the expiry one later. The long wait also passes the 15 of
  // T399, which would have shown in the log.
  RunUntil(After(179));
  EXPECT_EQ(TakeLog(), Texts{}) << "T399 was reset by the PARTY ALERTING";
  RunUntil(After(1));
  // The two messages carry different causes: the access point is told 19, while the DROP PARTY on
  // the link has 102.
  EXPECT_EQ(TakeLog(), Texts({"otherPartyActive er=3",
                              "drop_party_acknowledge_ind networkProtocolIncoming/2 "
                              "dropPartyAcknowledgeMsgId cr=5 causes=[19] er=3",
                              "DROP_PARTYreq dropPartyMsgId cr=5 causes=[102] er=3"}));
  // T398 runs for the DROP PARTY. Its expiry reads the DROP PARTY that
  // drop_party_req stores (dropmsg), which this drop did not store: the
  // first cause of an empty list is reported and taken as the default
  // cause (value 0).
  Peer.OtherActive = false;
  // Captured from just before the expiry, so the report that is looked for can only come from this
  // step.
  testing::internal::CaptureStdout();
  RunUntil(After(4));
  const std::string Report = testing::internal::GetCapturedStdout();
  EXPECT_NE(Report.find("String is empty. Returns default value"), std::string::npos) << Report;
  EXPECT_EQ(TakeLog(), Texts({"otherPartyActive er=3", "delete_pc_req er=3",
                              "release_complete_ind networkProtocolIncoming/2 "
                              "releaseCompleteMsgId cr=5 causes=[0]",
                              "release_req releaseMsgId cr=5 causes=[0,102]"}));
  (void)P;
}

TEST_F(PartyControl, T398AcknowledgesTheDropWithCause102AndTheStoredCause) {
  xPrsNode P = ActiveIncomingParty();
  // The message of the request is sent on and also stored, which is where the cause 16 after the
  // expiry comes from.
  SendReq(P, ySigR_z_AppQ2931ssInterface_13_drop_party_req, cDropParty,
          Elements({Cause(16), ER(cER)}));
  EXPECT_EQ(TakeLog(), Texts({"DROP_PARTYreq dropPartyMsgId cr=5 causes=[16] er=3"}));
  EXPECT_EQ(P->State, z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_dropPartyInitiated);
  SDL_PId Self = P->Self;
  // T398 takes 4, counted from the DROP PARTY.
  RunUntil(After(4));
  // The timer's cause 102 is put before the stored 16, and the same list goes to the link and to
  // the access point. The party then asks for its deletion.
  EXPECT_EQ(TakeLog(), Texts({"otherPartyActive er=3",
                              "DROP_PARTY_ACKNOWLEDGEreq dropPartyAcknowledgeMsgId cr=5 "
                              "causes=[102,16] er=3",
                              "drop_party_acknowledge_ind networkProtocolIncoming/2 "
                              "dropPartyAcknowledgeMsgId cr=5 causes=[102,16] er=3",
                              "delete_pc_req er=3"}));
  EXPECT_FALSE(Alive(P, Self));
}

TEST_F(PartyControl, T398OfTheLastPartyReleasesWithTheFirstCauseAnd102) {
  // Can be set before the party is built, because reaching the active state does not ask
  // otherPartyActive.
  Peer.OtherActive = false;
  xPrsNode P = ActiveIncomingParty();
  SendReq(P, ySigR_z_AppQ2931ssInterface_13_drop_party_req, cDropParty,
          Elements({Cause(16), ER(cER)}));
  TakeLog();
  RunUntil(After(4));
  // The order differs from the drop of a single party: the RELEASE has the stored cause first and
  // then 102, and the release_complete_ind has the stored cause alone.
  EXPECT_EQ(TakeLog(), Texts({"otherPartyActive er=3", "delete_pc_req er=3",
                              "release_complete_ind networkProtocolIncoming/2 "
                              "releaseCompleteMsgId cr=5 causes=[16]",
                              "release_req releaseMsgId cr=5 causes=[16,102]"}));
  (void)P;
}

// ---------------------------------------------------------------------------
// Dropping and clearing.

TEST_F(PartyControl, DropPartyFromTheUserByVerdict) {
  // ok with another party active: drop_party_ind, DropPartyReceived.
  xPrsNode P = ActiveIncomingParty();
  // The verdict ok makes the party ask about the others before it reports the drop. It then waits
  // for the application's acknowledgement and does not delete itself yet.
  SendExt(P, ySigR_z_Q2931ssTypes_00418_drop_partyextind, cDropParty,
          Elements({Cause(16), ER(cER)}), z_IntQ2931ss_90_ok);
  EXPECT_EQ(TakeLog(), Texts({"otherPartyActive er=3",
                              "drop_party_ind networkProtocolIncoming/2 dropPartyMsgId cr=5 "
                              "causes=[16] er=3"}));
  EXPECT_EQ(P->State, z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_dropPartyReceived);
  // The application acknowledges.
  SendReq(P, ySigR_z_AppQ2931ssInterface_14_drop_party_acknowledge_req, cDropPartyAck,
          Elements({Cause(16), ER(cER)}));
  // With the acknowledgement sent to the link the party has done its work, and the delete request
  // follows.
  EXPECT_EQ(TakeLog(), Texts({"DROP_PARTY_ACKNOWLEDGEreq dropPartyAcknowledgeMsgId cr=5 "
                              "causes=[16] er=3",
                              "delete_pc_req er=3"}));

  // statusAndOk: the STATUS (cause cv1, dropPartyReceived) before the report.
  P = ActiveIncomingParty();
  SendExt(P, ySigR_z_Q2931ssTypes_00418_drop_partyextind, cDropParty,
          Elements({Cause(16), ER(cER)}), z_IntQ2931ss_97_statusandok, 99);
  // The STATUS has the cause 99 of the verdict, while the report keeps the cause 16 of the
  // message: the two do not mix.
  EXPECT_EQ(TakeLog(), Texts({"otherPartyActive er=3", "whatLinkState",
                              "STATUSreq statusMsgId cr=5 causes=[99] er=3 "
                              "es=dropPartyReceived cs=activeState",
                              "drop_party_ind networkProtocolIncoming/2 dropPartyMsgId cr=5 "
                              "causes=[16] er=3"}));

  // The last party, with a second cause: RELEASE COMPLETE 31... no: the
  // RELEASE carries cv2, and so does the RELEASE COMPLETE built from it.
  Peer.OtherActive = false;
  P = ActiveIncomingParty();
  // The body has no cause. Of the two causes in the verdict, 31 would replace the missing one in a
  // report of the drop, and 96 is the one that the release uses.
  SendExt(P, ySigR_z_Q2931ssTypes_00418_drop_partyextind, cDropParty, ER(cER),
          z_IntQ2931ss_93_causesplitandok, 31, 96);
  EXPECT_EQ(TakeLog(), Texts({"otherPartyActive er=3", "delete_pc_req er=3",
                              "release_complete_ind networkProtocolIncoming/2 "
                              "releaseCompleteMsgId cr=5 causes=[96]",
                              "release_req releaseMsgId cr=5 causes=[96]"}));

  // A verdict the transition does not list changes nothing.
  Peer.OtherActive = true;
  P = ActiveIncomingParty();
  SendExt(P, ySigR_z_Q2931ssTypes_00418_drop_partyextind, cDropParty, ER(cER),
          z_IntQ2931ss_92_statusandignore);
  // Not even otherPartyActive is asked, so the verdict is tested before anything else happens.
  EXPECT_EQ(TakeLog(), Texts{});
  EXPECT_EQ(P->State, z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_activeState);
}

TEST_F(PartyControl, ReleaseReqInAddPartyReceivedRejectsThePartyFirst) {
  xPrsNode P = Create(yPrsR_RigOPC, ySigR_RigOPC);
  SendExt(P, ySigR_z_Q2931ssTypes_00415_add_partyextind, cAddParty, ER(cER), z_IntQ2931ss_90_ok);
  EXPECT_EQ(TakeLog(), Texts({"add_party_ind networkProtocolOutgoing/2 addPartyMsgId cr=5 er=3"}));
  EXPECT_EQ(P->State, z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_AddPartyReceived);
  // A RELEASE concerns the call, so its body has a cause and no endpoint reference. The cause 16
  // reappears in the ADD PARTY REJECT, with the party's own endpoint reference added.
  SendReq(P, ySigR_z_AppQ2931ssInterface_0T_release_req, 0x4D, Cause(16));
  EXPECT_EQ(TakeLog(),
            Texts({"whatLinkState", "ADD_PARTY_REJECTreq addPartyRejectMsgId cr=5 causes=[16] er=3",
                   "delete_pc_req er=3", "release_cnf"}));
  // In another call state only the delete request and the confirmation.
  Peer.Link = z_AppQ2931ss_0Y8_incomingcallproceeding;
  P = Create(yPrsR_RigOPC, ySigR_RigOPC);
  SendExt(P, ySigR_z_Q2931ssTypes_00415_add_partyextind, cAddParty, ER(cER), z_IntQ2931ss_90_ok);
  TakeLog();
  // The same request as before; only the answer to whatLinkState differs, and with
  // incomingCallProceeding no ADD PARTY REJECT goes out.
  SendReq(P, ySigR_z_AppQ2931ssInterface_0T_release_req, 0x4D, Cause(16));
  EXPECT_EQ(TakeLog(), Texts({"whatLinkState", "delete_pc_req er=3", "release_cnf"}));
}

TEST_F(PartyControl, StatusEnquiryStatusKillAndWhatPartyState) {
  xPrsNode P = ActiveIncomingParty();
  SendInd(P, ySigR_z_Q2931ssTypes_0040I_status_enquiryind, 0x75, ER(cER));
  // Cause 30 marks the STATUS as the response to an enquiry. The party's state is the same
  // afterwards.
  EXPECT_EQ(TakeLog(), Texts({"whatLinkState",
                              "STATUSreq statusMsgId cr=5 causes=[30] er=3 "
                              "es=activePartyState cs=activeState"}));
  EXPECT_EQ(P->State, z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_activeState);
  // A STATUS with the party's own state: nothing.
  SendInd(P, ySigR_z_Q2931ssTypes_0040G_statusind, 0x7D,
          Elements({CallStateIE(), Cause(30), ER(cER), IE(0x55, {0x0A})}));
  // The last element, 0x55 with 0x0A, gave the endpoint state active, which agrees with the party,
  // so there is nothing to correct.
  EXPECT_EQ(TakeLog(), Texts{});
  // With nullPartyState and another party active: the drop is acknowledged.
  SDL_PId Self = P->Self;
  // The endpoint state 0x00 says that the other side no longer knows the party, although this side
  // has it active.
  SendInd(P, ySigR_z_Q2931ssTypes_0040G_statusind, 0x7D,
          Elements({CallStateIE(), Cause(30), ER(cER), IE(0x55, {0x00})}));
  // The report has cause 31 and not the 30 of the STATUS. No DROP PARTY is sent to the link, as
  // the other side has no party left to drop.
  EXPECT_EQ(TakeLog(), Texts({"otherPartyActive er=3", "delete_pc_req er=3",
                              "drop_party_acknowledge_ind networkProtocolIncoming/2 "
                              "dropPartyAcknowledgeMsgId cr=5 causes=[31] er=3"}));
  EXPECT_FALSE(Alive(P, Self));
  // kill_party: the instance stops without a word.
  P = ActiveIncomingParty();
  // P is a new instance by now, so the PId has to be taken again.
  Self = P->Self;
  Send(P, ySigR_z_Q2931ssTypes_0041J_kill_party);
  EXPECT_EQ(TakeLog(), Texts{});
  EXPECT_FALSE(Alive(P, Self));
}

TEST_F(PartyControl, WhatPartyStateIsAnsweredWhileDestroySelfWaits) {
  // The double does not confirm the delete: the party waits in destroySelf,
  // still answering whatPartyState and discarding everything else.
  Peer.AnswerDelete = false;
  xPrsNode P = ActiveIncomingParty();
  SDL_PId Self = P->Self;
  SendInd(P, ySigR_z_Q2931ssTypes_0040C_releaseind, 0x4D, Cause(16));
  // The request is all that can be logged: the party is held up inside destroySelf, before it can
  // stop.
  EXPECT_EQ(TakeLog(), Texts({"delete_pc_req er=3"}));
  ASSERT_NE(P->ActivePrd, nullptr);
  // The wait is a state of the procedure, so the party's own State does not show it; the active
  // procedure frame does.
  EXPECT_EQ(P->ActivePrd->NameNode, &yPrdR_z_Q2931ssTypes_0042T0H_destroyself);
  // The call is sent in the name of the environment and not of the double, so that the reply
  // arrives in the environment's port, where it can be read.
  auto *Call = xGetSignalOf<yPDef_pCALL_z_Q2931ssTypes_0V_whatpartystate>(
      &ySigR_pCALL_z_Q2931ssTypes_0V_whatpartystate, P->Self, xSysD.EnvPId);
  // Put into the port without running the party. SendExt below adds the DROP PARTY and then runs
  // both, so the question is handled while the party waits.
  SDL_Output(&Call->Head, nullptr);
  SendExt(P, ySigR_z_Q2931ssTypes_00418_drop_partyextind, cDropParty, ER(cER), z_IntQ2931ss_90_ok);
  xPrsNode Env = EnvInstance();
  // The port is a ring whose head is InputPort itself; a successor other than the head means that
  // a signal has arrived.
  ASSERT_NE(Env->InputPort.Suc, &Env->InputPort);
  // The value has to be read before TakeEnvPort, which takes the signal out of the port.
  EXPECT_EQ(
      reinterpret_cast<yPDef_pREPLY_z_Q2931ssTypes_0V_whatpartystate *>(Env->InputPort.Suc)->Param1,
      z_AppQ2931ss_1G5_activepartystate);
  EXPECT_EQ(TakeEnvPort(), Texts({"pREPLY_whatPartyState"}));
  EXPECT_EQ(TakeLog(), Texts{}) << "the DROP PARTY is discarded";
  // The confirmation is what the procedure waits for; with it the party stops.
  Send(P, ySigR_z_Q2931ssTypes_0041I_delete_pc_cnf);
  EXPECT_FALSE(Alive(P, Self));
}

// ---------------------------------------------------------------------------
// A party message the state does not expect.

TEST_F(PartyControl, UnknownAtPartyAnswersStatus101Or97) {
  // ADD PARTY at an active party: STATUS 101, whatever the action indicator.
  xPrsNode P = ActiveIncomingParty();
  // The verdict ok has no influence: an incoming party has no use for an ADD PARTY, so the message
  // is answered by the general transition for unexpected messages.
  SendExt(P, ySigR_z_Q2931ssTypes_00415_add_partyextind, cAddParty, ER(cER), z_IntQ2931ss_90_ok);
  EXPECT_EQ(TakeLog(), Texts({"whatLinkState",
                              "STATUSreq statusMsgId cr=5 causes=[101] er=3 "
                              "es=activePartyState cs=activeState"}));
  EXPECT_EQ(P->State, z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_activeState);
  // A message of an unknown type (instruction field: discard and report):
  // STATUS 97.
  auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_ExtInd>(
      &ySigR_z_Q2931ssTypes_00414_party_alertingextind, P->Self, PeerP->Self);
  // The type and the action indicator are set by hand after the decode, which writes both records
  // and would overwrite them. The signal serves as a carrier to the party; the message type inside
  // decides on 97 instead of 101.
  DecodeInto(cUnknownType, ER(cER), S->Param1, S->Param2);
  S->Param2.msgType = z_AppQ2931ss_000J_unknownmsgid;
  S->Param1.msgAI = z_IntQ2931ss_02_msgaidiscardandreport;
  SDL_Output(&S->Head, nullptr);
  RunReady();
  EXPECT_EQ(TakeLog(), Texts({"whatLinkState",
                              "STATUSreq statusMsgId cr=5 causes=[97] er=3 "
                              "es=activePartyState cs=activeState"}));
}

TEST_F(PartyControl, UnknownAtPartyByTheMessageActionIndicator) {
  // One message type in an active party, varied by the action indicator and by the call state that
  // the double gives. The log tells whether the call state was asked at all: for discard and
  // ignore it is not.
  struct Case {
    z_IntQ2931ss_0_msgactionindicator AI;
    z_AppQ2931ss_0Y_callstate Link;
    Texts Log;
    bool Stops;
  };
  const Case Cases[] = {
      {z_IntQ2931ss_00_msgaiclearcall,
       z_AppQ2931ss_0Y9_activestate,
       {"whatLinkState", "delete_pc_req er=3",
        "release_complete_ind networkProtocolIncoming/2 releaseCompleteMsgId cr=5 causes=[101]",
        "release_req releaseMsgId cr=5 causes=[101]"},
       true},
      // The call is being cleared already: nothing changes.
      {z_IntQ2931ss_00_msgaiclearcall, z_AppQ2931ss_0YA_releaserequest, {"whatLinkState"}, false},
      {z_IntQ2931ss_01_msgaidiscardandignore, z_AppQ2931ss_0Y9_activestate, {}, false},
      {z_IntQ2931ss_03_msgaireserved,
       z_AppQ2931ss_0Y9_activestate,
       {"whatLinkState",
        "STATUSreq statusMsgId cr=5 causes=[101] er=3 es=activePartyState cs=activeState"},
       false},
      {z_IntQ2931ss_04_msgainotsignificant,
       z_AppQ2931ss_0Y9_activestate,
       {"whatLinkState",
        "STATUSreq statusMsgId cr=5 causes=[101] er=3 es=activePartyState cs=activeState"},
       false}};
  for (const Case &C : Cases) {
    // Adds the action indicator to failure messages. Two rows share the value for clear call, so
    // the logs have to tell those apart.
    SCOPED_TRACE(C.AI);
    Peer.Link = C.Link;
    xPrsNode P = ActiveIncomingParty();
    SDL_PId Self = P->Self;
    // Built here and not with SendExt, which would send the signal before the indicator could be
    // changed.
    auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_ExtInd>(
        &ySigR_z_Q2931ssTypes_00414_party_alertingextind, P->Self, PeerP->Self);
    DecodeInto(cPartyAlerting, ER(cER), S->Param1, S->Param2);
    S->Param1.msgAI = C.AI;
    SDL_Output(&S->Head, nullptr);
    RunReady();
    EXPECT_EQ(TakeLog(), C.Log);
    // A party that clears the call stops itself; in the other rows the same instance must still be
    // there.
    EXPECT_EQ(Alive(P, Self), !C.Stops);
    if (!C.Stops) {
      EXPECT_EQ(P->State, z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_activeState);
    }
  }
}

// ---------------------------------------------------------------------------
// The outgoing party.

TEST_F(PartyControl, OutgoingPartyRelaysTheAccessPointsAnswers) {
  xPrsNode P = Create(yPrsR_RigOPC, ySigR_RigOPC);
  // statusAndOk: the STATUS (cause cv1, addPartyReceived) before add_party_ind.
  SendExt(P, ySigR_z_Q2931ssTypes_00415_add_partyextind, cAddParty, ER(cER),
          z_IntQ2931ss_97_statusandok, 100);
  // As with the incoming party, the state is already the new one when the STATUS is built, and the
  // report to the access point comes last.
  EXPECT_EQ(TakeLog(), Texts({"whatLinkState",
                              "STATUSreq statusMsgId cr=5 causes=[100] er=3 "
                              "es=addPartyReceived cs=activeState",
                              "add_party_ind networkProtocolOutgoing/2 addPartyMsgId cr=5 er=3"}));
  // The double also plays the access point, so the answers are sent as requests. Each is passed on
  // to the link and moves the party one state further.
  SendReq(P, ySigR_z_AppQ2931ssInterface_12_party_alerting_req, cPartyAlerting, ER(cER));
  EXPECT_EQ(TakeLog(), Texts({"PARTY_ALERTINGreq partyAlertingMsgId cr=5 er=3"}));
  EXPECT_EQ(P->State, z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_PartyAlertingDelivered);
  SendReq(P, ySigR_z_AppQ2931ssInterface_11_add_party_acknowledge_req, cAddPartyAck, ER(cER));
  EXPECT_EQ(TakeLog(), Texts({"ADD_PARTY_ACKNOWLEDGEreq addPartyAcknowledgeMsgId cr=5 er=3"}));
  EXPECT_EQ(P->State, z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_activeState);
  // whatLoc of an inherited transition is the outgoing party's.
  SendExt(P, ySigR_z_Q2931ssTypes_00418_drop_partyextind, cDropParty,
          Elements({Cause(16), ER(cER)}), z_IntQ2931ss_90_ok);
  // Shows networkProtocolOutgoing although the transition belongs to the common super type: the
  // location comes from whatLoc, which each of the two types defines for itself.
  EXPECT_EQ(TakeLog(), Texts({"otherPartyActive er=3",
                              "drop_party_ind networkProtocolOutgoing/2 dropPartyMsgId cr=5 "
                              "causes=[16] er=3"}));
}

TEST_F(PartyControl, OutgoingAddPartyWithAnotherVerdictStaysInNullState) {
  xPrsNode P = Create(yPrsR_RigOPC, ySigR_RigOPC);
  SendExt(P, ySigR_z_Q2931ssTypes_00415_add_partyextind, cAddParty, ER(cER),
          z_IntQ2931ss_96_clearparty);
  EXPECT_EQ(TakeLog(), Texts{});
  EXPECT_EQ(P->State, z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_NullState);
  // The call reference is stored before the verdict is looked at, so it is set even though the
  // party does nothing else.
  EXPECT_EQ(Vars(P).callcr.cRValue, 5);
}

TEST_F(PartyControl, OutgoingRejectOfTheLastPartyClearsTheCall) {
  Peer.OtherActive = false;
  xPrsNode P = Create(yPrsR_RigOPC, ySigR_RigOPC);
  SendExt(P, ySigR_z_Q2931ssTypes_00415_add_partyextind, cAddParty, ER(cER), z_IntQ2931ss_90_ok);
  TakeLog();
  SDL_PId Self = P->Self;
  SendReq(P, ySigR_z_AppQ2931ssInterface_10_add_party_reject_req, cAddPartyReject,
          Elements({Cause(21), ER(cER)}));
  // The reject goes out with the application's cause 21 before the party asks about the others.
  // Only then does it learn that it was the last, and it releases the call with cause 31.
  EXPECT_EQ(TakeLog(), Texts({"ADD_PARTY_REJECTreq addPartyRejectMsgId cr=5 causes=[21] er=3",
                              "otherPartyActive er=3", "delete_pc_req er=3",
                              "release_complete_ind networkProtocolOutgoing/2 "
                              "releaseCompleteMsgId cr=5 causes=[31]",
                              "release_req releaseMsgId cr=5 causes=[31]"}));
  EXPECT_FALSE(Alive(P, Self));
}

// ---------------------------------------------------------------------------
// The declarations: symbols and the refined states.

TEST_F(PartyControl, TheCheckersHaveTheirSymbolCounts) {
  EXPECT_EQ(xCheckSymbolCount(yCheck_z_Q2931ssTypes_0042T0K_checkdropparty), 147);
  // The refined state of the incoming type points to the state it refines. The two names differ in
  // the case of their first letter, so the link cannot be taken from the name alone.
  EXPECT_EQ(std::string(yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_partyAlertingDelivered
                            .SuperState->Id.Name),
            "PartyAlertingDelivered");
}

// Stopped before every symbol (the monitor's symbol stepping), each
// transition resumes where it stopped, across remote calls, procedure calls
// and timers: the same outputs as an unstepped run.
TEST_F(PartyControl, ASteppedRunGivesTheSameOutputs) {
  // Stays on until the end of the test, so the helpers that create and activate a party run
  // stepped as well. RunReady and RunUntil carry the run on across the stops.
  xMonD.StepSymbolCount = 1;
  xPrsNode P = ActiveIncomingParty();
  SendReq(P, ySigR_z_AppQ2931ssInterface_13_drop_party_req, cDropParty,
          Elements({Cause(16), ER(cER)}));
  RunUntil(After(4));
  // One log for the request and the timer expiry together, the same outputs as in the unstepped
  // T398 test.
  EXPECT_EQ(TakeLog(),
            Texts({"DROP_PARTYreq dropPartyMsgId cr=5 causes=[16] er=3", "otherPartyActive er=3",
                   "DROP_PARTY_ACKNOWLEDGEreq dropPartyAcknowledgeMsgId cr=5 "
                   "causes=[102,16] er=3",
                   "drop_party_acknowledge_ind networkProtocolIncoming/2 "
                   "dropPartyAcknowledgeMsgId cr=5 causes=[102,16] er=3",
                   "delete_pc_req er=3"}));
  P = ActiveIncomingParty();
  SendExt(P, ySigR_z_Q2931ssTypes_00415_add_partyextind, cAddParty, ER(cER), z_IntQ2931ss_90_ok);
  EXPECT_EQ(TakeLog(), Texts({"whatLinkState",
                              "STATUSreq statusMsgId cr=5 causes=[101] er=3 "
                              "es=activePartyState cs=activeState"}));
  // From here on the rejected party is the last one. The log of its ADD PARTY is not taken in
  // between, so add_party_ind opens the list below.
  Peer.OtherActive = false;
  P = Create(yPrsR_RigOPC, ySigR_RigOPC);
  SendExt(P, ySigR_z_Q2931ssTypes_00415_add_partyextind, cAddParty, ER(cER), z_IntQ2931ss_90_ok);
  SendReq(P, ySigR_z_AppQ2931ssInterface_10_add_party_reject_req, cAddPartyReject,
          Elements({Cause(21), ER(cER)}));
  EXPECT_EQ(TakeLog(), Texts({"add_party_ind networkProtocolOutgoing/2 addPartyMsgId cr=5 er=3",
                              "ADD_PARTY_REJECTreq addPartyRejectMsgId cr=5 causes=[21] er=3",
                              "otherPartyActive er=3", "delete_pc_req er=3",
                              "release_complete_ind networkProtocolOutgoing/2 "
                              "releaseCompleteMsgId cr=5 causes=[31]",
                              "release_req releaseMsgId cr=5 causes=[31]"}));
  // Switched off by hand, since the TearDown above does not touch it and later tests would run
  // stepped.
  xMonD.StepSymbolCount = 0;
}

// T398 after a drop that T399 started: the expiry builds the DROP PARTY
// ACKNOWLEDGE from the stored DROP PARTY (dropmsg), which only
// drop_party_req stores. The message then has the default call reference
// and no endpoint reference (the read of the absent component is reported).
TEST_F(PartyControl, T398AfterAT399DropUsesTheUnsetStoredDropParty) {
  xPrsNode P = AddedIncomingParty();
  RunUntil(After(15));
  TakeLog();
  // An ASSERT, because the rest of the test has no meaning unless T399 has started the drop and
  // with it T398.
  ASSERT_EQ(P->State, z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_dropPartyInitiated);
  testing::internal::CaptureStdout();
  RunUntil(After(4));
  const std::string Report = testing::internal::GetCapturedStdout();
  EXPECT_NE(Report.find("endpointreference"), std::string::npos) << Report;
  EXPECT_EQ(TakeLog(), Texts({"otherPartyActive er=3",
                              "DROP_PARTY_ACKNOWLEDGEreq dropPartyAcknowledgeMsgId cr=0 "
                              "causes=[102] er=0",
                              "drop_party_acknowledge_ind networkProtocolIncoming/2 "
                              "dropPartyAcknowledgeMsgId cr=0 causes=[102] er=0",
                              "delete_pc_req er=3"}));
}

// Two parties whose timers expire together both ask the call control
// otherPartyActive; the call control, serving the first, asks the second
// for its state, but the second waits for its own reply and takes nothing
// else: the call control and both parties wait for ever.
TEST_F(PartyControl, TwoPartiesAskingOtherPartyActiveTogetherDeadlock) {
  xPrsNode A = AddedIncomingParty();
  xPrsNode B = AddedIncomingParty();
  // Set after both parties exist, as their PIds are needed. Both sent their ADD PARTY at the same
  // simulated time, so their T399 expire together.
  Peer.Parties = {A->Self, B->Self};
  RunUntil(After(15));
  // The log shows one question from a party, though two were sent: the second still lies in the
  // double's port.
  EXPECT_EQ(TakeLog(), Texts({"otherPartyActive er=3", "whatPartyState asked"}));
  EXPECT_NE(A->pREPLY_Waited_For, nullptr);
  EXPECT_NE(B->pREPLY_Waited_For, nullptr);
  EXPECT_NE(PeerP->pREPLY_Waited_For, nullptr);
  // The ports show the circle. B holds the double's question and waits for the answer to its own,
  // which lies in the double's port, while the double waits for B.
  EXPECT_EQ(PortOf(B), Texts({"pCALL_whatPartyState"}));
  EXPECT_EQ(PortOf(PeerP), Texts({"pCALL_otherPartyActive"}));
  // Far longer than any timer in these tests, to show that no expiry resolves the wait.
  RunUntil(After(600));
  EXPECT_EQ(TakeLog(), Texts{});
  // The transition of T399 has not reached its end, so A still has the state it started from.
  EXPECT_EQ(A->State, z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_AddPartyInitiated);
}

// The same question from one party is answered: the call control never
// asks the party that asked.
TEST_F(PartyControl, OtherPartyActiveAsksOnlyTheOtherParties) {
  xPrsNode A = AddedIncomingParty();
  // An active party has no timer running and waits in a state, so it can answer at once.
  xPrsNode B = ActiveIncomingParty();
  Peer.Parties = {A->Self, B->Self};
  RunUntil(After(15));
  // One whatPartyState for a list of two parties: the caller is stepped over and B is asked. The
  // drop then goes on as it does when the double asks nobody.
  EXPECT_EQ(TakeLog(), Texts({"otherPartyActive er=3", "whatPartyState asked",
                              "drop_party_acknowledge_ind networkProtocolIncoming/2 "
                              "dropPartyAcknowledgeMsgId cr=5 causes=[18] er=3",
                              "DROP_PARTYreq dropPartyMsgId cr=5 causes=[18] er=3"}));
}

// setup_req sends nothing and sets no timer; the call's ALERTING moves the
// party on without starting T397 and without stopping T399, whose expiry
// PartyAlertingReceived then discards: nothing supervises the party any
// more.
TEST_F(PartyControl, TheFirstPartyAfterAlertingIsNotSupervised) {
  xPrsNode P = Create(yPrsR_RigIPC, ySigR_RigIPC);
  SendReq(P, ySigR_z_AppQ2931ssInterface_0O_setup_req, 0x05, ER(cER));
  EXPECT_EQ(TakeLog(), Texts{});
  // Shows that setup_req did not start T399, unlike add_party_req, although both lead to
  // AddPartyInitiated.
  EXPECT_TRUE(TimersEmpty());
  EXPECT_EQ(P->State, z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_AddPartyInitiated);
  EXPECT_EQ(Vars(P).callcr.cRValue, 5);

  // A second party, this time by way of add_party_req, so that T399 is running when the ALERTING
  // arrives.
  P = AddedIncomingParty();
  SendInd(P, ySigR_z_Q2931ssTypes_00406_alertingind, 0x01, ER(cER));
  EXPECT_EQ(TakeLog(), Texts{});
  EXPECT_EQ(P->State, z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_PartyAlertingReceived);
  EXPECT_FALSE(TimersEmpty()) << "T399 still runs";
  // Well past the 15 of T399 and the 180 of T397, so either of them would have shown in the log or
  // in the state.
  RunUntil(After(1000));
  EXPECT_EQ(TakeLog(), Texts{});
  EXPECT_EQ(P->State, z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_PartyAlertingReceived);
}

// ADD PARTY REJECT for an incoming party: with causeSplitAndOk the causes
// passed on are the single cause cv1 (location 0); for the only party the
// call is released with cause 31.
TEST_F(PartyControl, IncomingAddPartyReject) {
  xPrsNode P = AddedIncomingParty();
  // The message has the causes 16 and 21, and the verdict gives 41. The report carries 41 alone:
  // the list is replaced and not extended.
  SendExt(P, ySigR_z_Q2931ssTypes_00417_add_party_rejectextind, cAddPartyReject,
          Elements({Cause(16), Cause(21), ER(cER)}), z_IntQ2931ss_93_causesplitandok, 41);
  EXPECT_EQ(TakeLog(), Texts({"otherPartyActive er=3",
                              "add_party_reject_ind networkProtocolIncoming/2 "
                              "addPartyRejectMsgId cr=5 causes=[41] er=3",
                              "delete_pc_req er=3"}));
  Peer.OtherActive = false;
  P = AddedIncomingParty();
  SDL_PId Self = P->Self;
  SendExt(P, ySigR_z_Q2931ssTypes_00417_add_party_rejectextind, cAddPartyReject,
          Elements({Cause(21), ER(cER)}), z_IntQ2931ss_90_ok);
  // The cause 21 of the message does not appear, and there is no add_party_reject_ind: for the
  // last party the access point is told of the end of the call instead.
  EXPECT_EQ(TakeLog(), Texts({"otherPartyActive er=3", "delete_pc_req er=3",
                              "release_complete_ind networkProtocolIncoming/2 "
                              "releaseCompleteMsgId cr=5 causes=[31]",
                              "release_req releaseMsgId cr=5 causes=[31]"}));
  EXPECT_FALSE(Alive(P, Self));
  // ignore: nothing, and the party stays; T399 still runs.
  P = AddedIncomingParty();
  // OtherActive is still false here, but the verdict ignore keeps the party from asking.
  SendExt(P, ySigR_z_Q2931ssTypes_00417_add_party_rejectextind, cAddPartyReject,
          Elements({Cause(21), ER(cER)}), z_IntQ2931ss_94_ignore);
  EXPECT_EQ(TakeLog(), Texts{});
  EXPECT_EQ(P->State, z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_AddPartyInitiated);
}

// The subtrees of the three types in the package tree, as the monitor
// lists them.
TEST_F(PartyControl, TheTypesInThePackageTree) {
  // The order counts as well as the names: start parameters, procedures, states, and then the
  // timer and the variables. A new declaration in the type has to be added at its place in this
  // list.
  EXPECT_EQ(ChildNames(&yPrsR_z_Q2931ssTypes_0042T_partycontrol_pt.Id),
            Texts({"config",
                   "partner",
                   "coord",
                   "cc",
                   "caller",
                   "whatLoc",
                   "whatPartyState",
                   "destroySelf",
                   "resetTimers",
                   "checkAddPartyReject",
                   "checkDropParty",
                   "checkDropPartyAcknowledge",
                   "checkUnknownAtParty",
                   "AddPartyInitiated",
                   "PartyAlertingReceived",
                   "PartyAlertingDelivered",
                   "ActiveState",
                   "AddPartyReceived",
                   "DropPartyInitiated",
                   "DropPartyReceived",
                   "NullState",
                   "*",
                   "T398",
                   "ES",
                   "callcr",
                   "dropmsg",
                   "sendStatus",
                   "relsender",
                   "preres",
                   "tmpcs"}));
  // A state that belongs to the procedure. It is the tenth state counted below for the common
  // type, whose own list has nine with the "*"; the two subtypes do not repeat the procedure and
  // have nine.
  EXPECT_EQ(ChildNames(&yPrdR_z_Q2931ssTypes_0042T0H_destroyself.Id), Texts({"AwaitDeleteCnf"}));
  EXPECT_EQ(ChildNames(&yPrdR_z_Q2931ssTypes_0042T0M_checkunknownatparty.Id), Texts({"res"}));
  // A subtype lists what it adds or redefines; inherited procedures such as destroySelf stay with
  // the super type. States that differ from the super type's in the case of the first letter are
  // separate nodes, linked through SuperState.
  EXPECT_EQ(ChildNames(&yPrsR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt.Id),
            Texts({"whatLoc", "resetTimers", "checkAddPartyAcknowledge", "checkPartyAlerting",
                   "AddPartyInitiated", "PartyAlertingReceived", "partyAlertingDelivered",
                   "activeState", "addPartyReceived", "dropPartyInitiated", "dropPartyReceived",
                   "NullState", "*", "T399", "T397", "tmpcause"}));
  EXPECT_EQ(ChildNames(&yPrsR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt.Id),
            Texts({"whatLoc", "checkAddParty", "addPartyInitiated", "partyAlertingReceived",
                   "PartyAlertingDelivered", "activeState", "AddPartyReceived",
                   "dropPartyInitiated", "dropPartyReceived", "NullState", "*"}));
  // The state nodes of each subtree, AwaitDeleteCnf of destroySelf among
  // them; the subtypes' "*" refines the super type's.
  for (const auto &[Type, States] : {std::pair{&yPrsR_z_Q2931ssTypes_0042T_partycontrol_pt, 10},
                                     {&yPrsR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt, 9},
                                     {&yPrsR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt, 9}})
    EXPECT_EQ(CountStates(&Type->Id), States) << Type->Id.Name;
  // The "*" of the common type is where the chain of refinements ends, so it has no super state
  // itself.
  EXPECT_EQ(yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_Asterisk.SuperState, nullptr);
  for (xStateIdStruct *Sub : {&yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_Asterisk,
                              &yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_Asterisk})
    EXPECT_EQ(Sub->SuperState, &yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_Asterisk);
  // The signal set: the 27 signals in their order, the subtypes' after them.
  EXPECT_EQ(yPrsR_z_Q2931ssTypes_0042T_partycontrol_pt.SignalSetLength, 27);
  EXPECT_EQ(yPrsR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt.SignalSetLength, 27);
  // Two more than the super type, as many as the timers T399 and T397 that the incoming type
  // declares. The outgoing type declares no timer of its own and stays at 27.
  EXPECT_EQ(yPrsR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt.SignalSetLength, 29);
}
