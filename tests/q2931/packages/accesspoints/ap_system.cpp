// The system APTest of the access-point tests, its test doubles, the
// fixture's helpers and the test main.
#include "tests/q2931/packages/accesspoints/ap_system.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <unistd.h>

#include "q2931/packages/q2931decodeoctets.h"
#include "q2931/packages/q2931octets.h"
#include "q2931/packages/q2931sstypesinit.h"

// ---------------------------------------------------------------------------
// Structure: system APTest, block APs.

// No trace: the tests read what the doubles received.
xSystemIdStruct ySysR_APTest = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "APTest"}, .Trace_Default = 0};
// The parent pointer is set statically, but it does not put the block into its parent's list of
// children; that takes the xRegister call in yInit.
xBlockIdStruct yBlkR_APs = {.Id = {.EC = xBlockEC, .Parent = &ySysR_APTest.Id, .Name = "APs"},
                            .NumberOfInst = 1};
// A list that ends at its first entry: the environment has no connections, so signals enter and
// leave this system through the doubles.
static xIdNode yNoEnvConnections[] = {nullptr};
xIdNode *xEnvConnections = yNoEnvConnections;

// The process type of the doubles: whatever it receives waits in its input
// port, where the test reads it.
#define yPEER_SIGNALS                                                                              \
  ySigR_z_AdmAppQ2931ssInterface_1_init_appq2931ss_cnf, ySigR_z_AdmGFPInterface_1_init_gfpiop_cnf, \
      ySigR_z_AppQ2931ssInterface_0E_create_apocc_cnf,                                             \
      ySigR_z_AppQ2931ssInterface_0F_create_icc_req,                                               \
      ySigR_z_AppQ2931ssInterface_0K_create_restart_req, ySigR_z_AppQ2931ssInterface_0N_kill_call, \
      ySigR_z_AppQ2931ssInterface_0O_setup_req,                                                    \
      ySigR_z_AppQ2931ssInterface_0P_call_proceeding_req,                                          \
      ySigR_z_AppQ2931ssInterface_0Q_alerting_req, ySigR_z_AppQ2931ssInterface_0R_connect_req,     \
      ySigR_z_AppQ2931ssInterface_0S_connect_acknowledge_req,                                      \
      ySigR_z_AppQ2931ssInterface_0T_release_req,                                                  \
      ySigR_z_AppQ2931ssInterface_0U_release_complete_req,                                         \
      ySigR_z_AppQ2931ssInterface_0V_status_enquiry_req,                                           \
      ySigR_z_AppQ2931ssInterface_0X_restart_req,                                                  \
      ySigR_z_AppQ2931ssInterface_0Y_restart_acknowledge_req,                                      \
      ySigR_z_AppQ2931ssInterface_0Z_add_party_req,                                                \
      ySigR_z_AppQ2931ssInterface_10_add_party_reject_req,                                         \
      ySigR_z_AppQ2931ssInterface_11_add_party_acknowledge_req,                                    \
      ySigR_z_AppQ2931ssInterface_12_party_alerting_req,                                           \
      ySigR_z_AppQ2931ssInterface_13_drop_party_req,                                               \
      ySigR_z_AppQ2931ssInterface_14_drop_party_acknowledge_req,                                   \
      ySigR_z_AppQ2931ssInterface_15_notify_req, ySigR_z_AppQ2931ssInterface_16_gfp_invoke_req,    \
      ySigR_z_AppQ2931ssInterface_17_gfp_result_req, ySigR_z_AppQ2931ssInterface_18_gfp_error_req, \
      ySigR_z_AppQ2931ssInterface_19_gfp_reject_req, ySigR_z_AppQ2931ssInterface_1A_facility_req,  \
      ySigR_pCALL_z_Q2931ssTypes_0T_whatlinkstate, ySigR_pCALL_z_Q2931ssTypes_0U_otherpartyactive, \
      ySigR_pCALL_z_Q2931ssTypes_0V_whatpartystate,                                                \
      ySigR_pCALL_z_Q2931ssTypes_0W_whatpartystateoflink

// The doubles keep no variables of their own, so the common process head is the whole record.
struct yVDef_Peer_PT {
  xPrsStruct Head;
};
enum { Peer_PT_Waiting = 1 };
// The signals of the list are made known to the process type, and the single state saves what it
// does not handle. As it handles nothing, a signal stays in the input port until Take removes it.
// A signal that a test wants to see has to be in the list above.
YUNIT(Prs, Peer_PT, yPEER_SIGNALS)
YSTATE(Peer_PT, Waiting, xSaveOthers())
static YPAD_FUNCTION(yPAD_Peer_PT);
// Marked as a type, so it is not a process set itself. Peer and Nem below are two sets of this one
// type and share its state and its function.
YPROCESS(Peer_PT, "Peer_PT", yBlkR_APs, yVDef_Peer_PT, yPAD_Peer_PT, YSTATES(yStaR_Peer_PT_Waiting),
         {.IsType = true})
static YPAD_FUNCTION(yPAD_Peer_PT) {
  // The start transition is the only one: it enters Waiting and ends. No further symbol is needed,
  // because no signal ever triggers a transition there.
  YPAD_BEGIN(yVDef_Peer_PT)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(Peer_PT_Waiting);
  YPAD_END
}

// The routes that an output without a receiver takes: the confirmations of
// the access points' initialisation go to the network element manager.
extern xPrsIdStruct yPrsR_Nem;
// Declared ahead because the definitions refer to one another in a circle: each direction names
// the other as its Reverse, and the list of receivers needs Nem before its process set is defined.
extern xChannelIdStruct yRouR_ToNem, yRouR_FromNem;
// Null-terminated, like the other lists here. A further signal that an access point sends without
// naming a receiver needs an entry in this list to find its way to Nem.
static xSignalIdNode ySet_ToNem[] = {&ySigR_z_AdmAppQ2931ssInterface_1_init_appq2931ss_cnf,
                                     &ySigR_z_AdmGFPInterface_1_init_gfpiop_cnf, nullptr};
// Empty, because the tests address the access points directly when they speak for the manager. The
// direction exists as the Reverse of the other one.
static xSignalIdNode ySet_FromNem[] = {nullptr};
static xIdNode yTo_Nem[] = {&yPrsR_Nem.Id, nullptr};
// The three access points are the ends of the route on this side, and they share yConn_AP below as
// their connection list. A new access point needs an entry here as well as that list.
static xIdNode yTo_APs[] = {&yPrsR_NetAP.Id, &yPrsR_UserAP.Id, &yPrsR_GFPAP.Id, nullptr};
xChannelIdStruct yRouR_ToNem = {
    .Id = {.EC = xSignalrouteEC, .Parent = &yBlkR_APs.Id, .Name = "NEM"},
    .SignalSet = ySet_ToNem,
    .ToId = yTo_Nem,
    .Reverse = &yRouR_FromNem};
xChannelIdStruct yRouR_FromNem = {
    .Id = {.EC = xSignalrouteEC, .Parent = &yBlkR_APs.Id, .Name = "NEM"},
    .SignalSet = ySet_FromNem,
    .ToId = yTo_APs,
    .Reverse = &yRouR_ToNem};
static xIdNode yConn_AP[] = {&yRouR_ToNem.Id, nullptr};
static xIdNode yConn_Nem[] = {&yRouR_FromNem.Id, nullptr};

// The behaviour comes from the process types of the package under test; this system adds just the
// sets, their names and their connections. Peer and Nem use the local type instead.
YPROCESS_OF_TYPE(NetAP, "NetAP", yBlkR_APs, z_Q2931ssTypes_0017_netap_pt, {.Connections = yConn_AP})
YPROCESS_OF_TYPE(UserAP, "UserAP", yBlkR_APs, z_Q2931ssTypes_0037_userap_pt,
                 {.Connections = yConn_AP})
YPROCESS_OF_TYPE(GFPAP, "GFPAP", yBlkR_APs, z_Q2931ssTypes_0025_gfpap_pt, {.Connections = yConn_AP})
YPROCESS_OF(Peer, "Peer", yBlkR_APs, Peer_PT, {})
YPROCESS_OF(Nem, "Nem", yBlkR_APs, Peer_PT, {.Connections = yConn_Nem})
YSTARTUP(NetAP, "NetAP", yPrsR_NetAP, xSignalRecord<>)
YSTARTUP(UserAP, "UserAP", yPrsR_UserAP, xSignalRecord<>)
YSTARTUP(GFPAP, "GFPAP", yPrsR_GFPAP, xSignalRecord<>)
YSTARTUP(Peer, "Peer", yPrsR_Peer, xSignalRecord<>)
YSTARTUP(Nem, "Nem", yPrsR_Nem, xSignalRecord<>)

// The package registers the interface packages it builds on first.
void yInit() {
  // Comes first because the sets registered below are built on process types of this package. The
  // list then runs from the system to the block and on to the block's contents, with each start-up
  // signal after its process set.
  yInit_q2931sstypes();
  xRegister(ySysR_APTest, yBlkR_APs, yRouR_ToNem, yRouR_FromNem, yPrsR_Peer_PT,
            yStaR_Peer_PT_Waiting, yPrsR_NetAP, ySigR_NetAP, yPrsR_UserAP, ySigR_UserAP,
            yPrsR_GFPAP, ySigR_GFPAP, yPrsR_Peer, ySigR_Peer, yPrsR_Nem, ySigR_Nem);
}

// Read by the exit handler in main. It stays false until the test run has returned, which is how
// the handler tells a normal end from an early one.
static bool TestsFinished = false;

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  // If code under test calls exit, the process could end with status 0 and look like a success.
  // The handler turns this into status 1. It uses _exit because calling exit again from an exit
  // handler is undefined; the message still gets out, as stderr is not buffered.
  std::atexit([] {
    if (!TestsFinished) {
      fputs("access point tests: the program ended inside a test\n", stderr);
      _exit(1);
    }
  });
  // Writable arrays, since the argument vector is of type char * and string literals may not be
  // modified. The count passed below is 2: the closing null pointer is not included.
  char Name[] = "accesspoint_tests";
  char NoBroker[] = "-noqrv";
  char *Args[] = {Name, NoBroker, nullptr};
  // Must come before the tests run, because the fixtures create processes and send signals from
  // their first line on.
  xMainInit(2, Args);
  int Result = RUN_ALL_TESTS();
  TestsFinished = true;
  return Result;
}

// ---------------------------------------------------------------------------
// The coding.

std::vector<int> WireOctets(const Msg &M) {
  // Octets are widened to int so that tests can compare them with plain numbers and failures print
  // them as numbers rather than characters.
  std::vector<int> R;
  for (SDL_Octet O : xQ2931OctetsOf(M)) R.push_back(O);
  return R;
}

namespace {
// The offset of each element after the nine header octets.
std::vector<size_t> ElementOffsets(const std::vector<int> &O) {
  std::vector<size_t> At;
  for (size_t I = 9; I + 4 <= O.size(); I += 4 + O[I + 2] * 256 + O[I + 3]) At.push_back(I);
  return At;
}
} // namespace

std::vector<int> ElementIds(const std::vector<int> &O) {
  // The identifiers keep their order in the message, and a repeated element appears as often as it
  // occurs.
  std::vector<int> Ids;
  for (size_t I : ElementOffsets(O)) Ids.push_back(O[I]);
  return Ids;
}

std::vector<int> ElementOf(const std::vector<int> &O, int Id) {
  for (size_t I : ElementOffsets(O)) {
    if (O[I] != Id) continue;
    // The length field may claim more than the message holds. End is then cut to the message size,
    // and the caller gets the octets that are there.
    const size_t End = std::min(O.size(), I + 4 + O[I + 2] * 256 + O[I + 3]);
    // Returns the contents without the four header octets, from the first element that matches.
    // Later ones with the same identifier are not reached.
    return std::vector<int>(O.begin() + I + 4, O.begin() + End);
  }
  // The same empty result stands for an absent element and for one with no contents; ElementIds
  // tells the two apart.
  return {};
}

int CauseOctet(const std::vector<int> &O) {
  std::vector<int> C = ElementOf(O, 0x08);
  // The value is in the low seven bits of the second content octet, so 0x90 gives 16. An absent or
  // shorter element gives -1, which the mask can never produce.
  return C.size() >= 2 ? (C[1] & 0x7f) : -1;
}

std::shared_ptr<HeldMsg> ThroughWire(const Msg &M) {
  // Encodes the message and decodes it again, so the tests hand over what a receiver would have
  // got from the line and not the struct they filled in.
  std::vector<SDL_Octet> Octs = xQ2931OctetsOf(M);
  auto Out = std::make_shared<HeldMsg>();
  z_IntQ2931ss_6_msgerror Errors;
  // The struct starts as undefined stack memory. It is cleared before the default function works
  // on it, and the free function after decoding gives back what it has come to hold.
  std::memset(static_cast<void *>(&Errors), 0, sizeof Errors);
  yDef_z_IntQ2931ss_6_msgerror(&Errors);
  // The view refers to the octets in Octs, which therefore has to outlive the call. Errors found
  // in decoding go into the local struct and are dropped, so a caller learns of them just by what
  // is missing in the result.
  xQ2931DecodeMessage(xOctetView(Octs.data(), static_cast<int32_t>(Octs.size())), Errors, Out->M);
  yFree_z_IntQ2931ss_6_msgerror(&Errors);
  return Out;
}

// ---------------------------------------------------------------------------
// The fixture.

void AccessPointTest::SetUp() {
  // The flag is global to the runtime and would otherwise carry an error from an earlier test into
  // this one.
  xSysD.ErrorPending = 0;
  // The doubles stand for processes behind routes that this small system
  // does not draw: outputs that name their receiver need no path here.
  xSysD.MonitorOutputNoPath = 1;
}

void AccessPointTest::TearDown() {
  // Lets signals still under way be handled while their receivers exist, before the processes are
  // stopped.
  RunReady();
  // Goes from the newest process to the oldest. A process may have ended by itself during the
  // test, so its identity is checked before PrsP is followed.
  for (auto It = Made.rbegin(); It != Made.rend(); ++It)
    if (xPIdIsCurrent(*It)) SDL_Stop(It->LocalPId->PrsP);
  Made.clear();
  // Stopping processes can leave work behind; running it here keeps it out of the next test. The
  // error flag is cleared last, so it also loses what this clean-up raised.
  RunReady();
  xSysD.ErrorPending = 0;
}

SDL_PId AccessPointTest::Start(xPrsIdStruct &Set, xSignalIdStruct &StartUp) {
  SDL_Create(xGetSignal(&StartUp, xSysD.NullPId, xSysD.NullPId), &Set, 1);
  // The new instance is taken from the head of the set's active list. This must happen before
  // RunReady, since a running process might create others or stop, and the head would then be
  // something else.
  SDL_PId P = (*Set.ActivePrsList)->Self;
  Made.push_back(P);
  RunReady();
  return P;
}

namespace {
xSortIdNode FirstParamSort(xSignalNode S) {
  // Yields null for a signal without parameters. Take compares the result with known sorts, so
  // null simply matches none of them.
  xIdNode First = S->NameNode->Id.First;
  return First != nullptr && First->EC == xSignalParameterEC ? xDesc<xVarIdStruct>(First)->TypeNode
                                                             : nullptr;
}
} // namespace

std::vector<Received> AccessPointTest::Take(SDL_PId Peer) {
  std::vector<Received> Out;
  xPrsNode P = Peer.LocalPId->PrsP;
  // The input port is a ring with the port itself as end mark, so it is empty when Suc points back
  // to it. Signals are taken from the front, which keeps them in the order of arrival.
  while (P->InputPort.Suc != &P->InputPort) {
    xSignalNode S = P->InputPort.Suc;
    Received R;
    R.Name = S->NameNode->Id.Name;
    R.Sender = S->Sender;
    // The first parameter's sort decides how the signal's memory is read, since the signal itself
    // is untyped here. Other sorts leave just Name and Sender filled, and parameters after the
    // first are not recorded.
    xSortIdNode First = FirstParamSort(S);
    if (First == &ySrtR_z_AppQ2931ss_1V_q2931ssmessage) {
      R.Message = std::make_shared<HeldMsg>(reinterpret_cast<xSignalRecord<Msg> *>(S)->Param1);
    } else if (First == &xSrtR_SDL_PId) {
      R.PId = reinterpret_cast<xSignalRecord<SDL_PId> *>(S)->Param1;
    } else if (First == &ySrtR_z_AppQ2931ss_01_callreference) {
      R.CR = reinterpret_cast<xSignalRecord<z_AppQ2931ss_01_callreference> *>(S)->Param1;
    } else if (First == &ySrtR_z_AppQ2931ss_1F_endpointreference) {
      R.ER = reinterpret_cast<xSignalRecord<z_AppQ2931ss_1F_endpointreference> *>(S)->Param1;
    }
    // Unlinked before release, or the ring would still lead to a signal that was given back.
    // Everything needed from S, including the parameter, has to be read above this point.
    xRemoveFromQueue(S);
    xReleaseSignal(&S);
    Out.push_back(std::move(R));
  }
  return Out;
}

std::vector<std::string> AccessPointTest::Names(const std::vector<Received> &R) {
  std::vector<std::string> N;
  for (const Received &S : R) N.push_back(S.Name);
  return N;
}

void AccessPointTest::Send(xSignalIdStruct &Sig, SDL_PId From, SDL_PId To) {
  // The helper takes From before To, while xGetSignalOf wants the receiver first, then the sender.
  // The same swap occurs in the helpers below. They output the signal without calling RunReady, so
  // several can be sent before the receiver is run.
  xOutput(xGetSignalOf<xSignalRecord<>>(&Sig, To, From));
}
void AccessPointTest::SendMsg(xSignalIdStruct &Sig, SDL_PId From, SDL_PId To, const Msg &M) {
  auto *S = xGetSignalOf<xSignalRecord<Msg>>(&Sig, To, From);
  // The message is copied in through the assignment function of its sort, unlike the scalar
  // parameters in the other helpers, which use a plain assignment.
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param1, M, 0);
  xOutput(S);
}
void AccessPointTest::SendInd(xSignalIdStruct &Sig, SDL_PId From, SDL_PId To,
                              z_AppQ2931ss_1W_location L, const Msg &M) {
  // The record's types must follow the signal's parameters in number and order. Nothing checks Sig
  // against them, so a signal with another layout would be filled wrongly.
  auto *S = xGetSignalOf<xSignalRecord<z_AppQ2931ss_1W_location, Msg>>(&Sig, To, From);
  S->Param1 = L;
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param2, M, 0);
  xOutput(S);
}
void AccessPointTest::SendPId(xSignalIdStruct &Sig, SDL_PId From, SDL_PId To, SDL_PId P) {
  auto *S = xGetSignalOf<xSignalRecord<SDL_PId>>(&Sig, To, From);
  S->Param1 = P;
  xOutput(S);
}
void AccessPointTest::SendCRTrunk(xSignalIdStruct &Sig, SDL_PId From, SDL_PId To,
                                  z_AppQ2931ss_01_callreference C, int Trunk) {
  auto *S = xGetSignalOf<xSignalRecord<z_AppQ2931ss_01_callreference, z_AdmQ2931ss_3_trunknumber>>(
      &Sig, To, From);
  S->Param1 = C;
  S->Param2 = Trunk;
  xOutput(S);
}
void AccessPointTest::SendTrunk(xSignalIdStruct &Sig, SDL_PId From, SDL_PId To, int Trunk) {
  auto *S = xGetSignalOf<xSignalRecord<z_AdmQ2931ss_3_trunknumber>>(&Sig, To, From);
  S->Param1 = Trunk;
  xOutput(S);
}
void AccessPointTest::SendInit(xSignalIdStruct &Sig, SDL_PId From, SDL_PId To, int Trunk,
                               z_AdmQ2931ss_0_typeofreferencepoint RP, SDL_PId Coord) {
  auto *S = xGetSignalOf<xSignalRecord<z_AdmQ2931ss_2_inittrunkconfig, SDL_PId>>(&Sig, To, From);
  // Sets all components to their defaults first; the two assignments after it must follow, or they
  // would be overwritten. Components not named here keep the default.
  yDef_z_AdmQ2931ss_2_inittrunkconfig(&S->Param1);
  S->Param1.trunkNumber = Trunk;
  S->Param1.typeOfRP = RP;
  S->Param2 = Coord;
  xOutput(S);
}
void AccessPointTest::SendText(xSignalIdStruct &Sig, SDL_PId From, SDL_PId To, const char *T) {
  auto *S = xGetSignalOf<xSignalRecord<SDL_Charstring>>(&Sig, To, From);
  S->Param1 = Text(T, 'V');
  xOutput(S);
}
void AccessPointTest::ReplyInt(xSignalIdStruct &Reply, SDL_PId From, SDL_PId To,
                               SDL_Integer Value) {
  auto *S = xGetSignalOf<xSignalRecord<SDL_Integer>>(&Reply, To, From);
  S->Param1 = Value;
  xOutput(S);
}

// ---------------------------------------------------------------------------
// The network access point.

void NetAPTest::SetUp() {
  AccessPointTest::SetUp();
  // The access point is started before the manager and the coordinators; it learns of them from
  // the signals sent below.
  AP = Start(yPrsR_NetAP, ySigR_NetAP);
  Nem = StartNem();
  // Coord is indexed by trunk number, so the trunks are 1 to 3 and index 0 is not used. Each trunk
  // gets its own double as coordinator, which lets a test see which trunk was asked.
  for (int T = 1; T <= 3; ++T) {
    Coord[T] = NewPeer();
    SendInit(ySigR_z_AdmAppQ2931ssInterface_0_init_appq2931ss_req, Nem, AP, T,
             z_AdmQ2931ss_00_tbrefpoint, Coord[T]);
  }
  // Sent after the three trunk requests, since it announces that the trunks are complete. Signals
  // from one sender are handled in the order sent.
  Send(ySigR_z_AdmAppQ2931ssInterface_5_init_trunks_done, Nem, AP);
  RunReady();
  // A failed ASSERT in SetUp makes the test framework skip the test body, so no test runs against
  // an access point that is not idle.
  ASSERT_EQ(StateOf(AP), z_Q2931ssTypes_0017_netap_pt_Idle);
  // Three requests, three signals back, which arrive over the NEM route. Taking them also empties
  // the port, so a test finds just its own signals there.
  ASSERT_EQ(Take(Nem).size(), 3u);
}

void NetAPTest::Route(const char *Number, int Trunk) {
  auto *S =
      xGetSignalOf<xSignalRecord<z_AppQ2931ss_12_calledpartynumber, z_AdmQ2931ss_3_trunknumber>>(
          &ySigR_z_AdmAppQ2931ssInterface_2_add_party_to_trunk, AP, Nem);
  // The same type and plan as in CallingSetup and CallingAddParty, so that a route and a call to
  // the same digits carry equal party numbers.
  S->Param1.typeOfNumber = z_AppQ2931ss_0Z1_internationalnumber;
  S->Param1.numberingPlanIdentification = z_AppQ2931ss_101_isdnnumberingplane164;
  S->Param1.contents = Digits(Number);
  S->Param2 = Trunk;
  xOutput(S);
  // Runs the access point at once, so the routing is known before the caller sends a call that
  // needs it.
  RunReady();
}

std::shared_ptr<HeldMsg> NetAPTest::CallingSetup(int CRValue, int ERValue, const char *Number) {
  Message S(z_AppQ2931ss_0002_setupmsgid);
  S.M.callReference = CR(false, CRValue);
  SetER(S.M, false, ERValue);
  SetBBC(S.M, z_AppQ2931ss_0D0_bcoba, z_AppQ2931ss_0G1_notsusceptibletoclipping,
         z_AppQ2931ss_0H1_pointtomultipoint);
  SetATD(S.M, 200, 0);
  // Marks the element as present without setting its contents, which stay as the Message object
  // made them.
  S.E().qualityOfServiceParameterPresent = SDL_True;
  SetCalled(S.M, z_AppQ2931ss_0Z1_internationalnumber, z_AppQ2931ss_101_isdnnumberingplane164,
            Digits(Number));
  return ThroughWire(S.M);
}

std::shared_ptr<HeldMsg> NetAPTest::CallingAddParty(int CRValue, int ERValue, const char *Number) {
  // Carries the call reference, the endpoint and the called number. Bearer and traffic details are
  // given in the setup alone, so CRValue has to be that of the call being extended.
  Message A(z_AppQ2931ss_000D_addpartymsgid);
  A.M.callReference = CR(false, CRValue);
  SetER(A.M, false, ERValue);
  SetCalled(A.M, z_AppQ2931ss_0Z1_internationalnumber, z_AppQ2931ss_101_isdnnumberingplane164,
            Digits(Number));
  return ThroughWire(A.M);
}

NetAPTest::Relayed NetAPTest::Establish(int CRValue) {
  Relayed R;
  R.Occ = NewPeer();
  // Calls number "2" from trunk 1 and expects the question at the coordinator of trunk 2. No route
  // is added here, so that mapping has to be in place already.
  R.Setup = CallingSetup(CRValue, 0, "2");
  R.Icc = Call(R.Occ, 1, R.Setup->M, 2);
  // Drops what both sides received while the call was set up, so that a test starts with empty
  // ports and sees just its own effects.
  Take(R.Occ);
  Take(R.Icc);
  return R;
}

SDL_PId NetAPTest::Call(SDL_PId Occ, int Trunk, const Msg &Setup, int CalledTrunk) {
  // Acts as the calling side: the location says outside and names the trunk on which the setup
  // arrived.
  SendInd(ySigR_z_AppQ2931ssInterface_1B_setup_ind, Occ, AP, Loc(yOutSide, Trunk), Setup);
  RunReady();
  // The access point turns to the coordinator of the called trunk, not of the calling one. An
  // empty result here means that the number led elsewhere or the call was refused.
  std::vector<Received> Asked = Take(Coord[CalledTrunk]);
  EXPECT_EQ(Names(Asked), std::vector<std::string>{"create_icc_req"});
  // An ASSERT cannot be used in a function that returns a value, so the failure is recorded by the
  // EXPECT above and a null process identity is returned.
  if (Asked.size() != 1) return xSysD.NullPId;
  SDL_PId Icc = NewPeer();
  // Plays the coordinator: a fresh double stands for the process it was asked to create, and its
  // identity goes back to the access point. The signals that follow stay in the ports for the
  // caller to take.
  SendPId(ySigR_z_AppQ2931ssInterface_0G_create_icc_cnf, Coord[CalledTrunk], AP, Icc);
  RunReady();
  return Icc;
}
