// The test system RestartTest (see restart_system.h): structure, doubles,
// log and the system initialiser.
#include "tests/q2931/packages/restart/restart_system.h"

#include "kernel/krnpid.h"
#include "kernel/notation/valnot.h"
#include "q2931/packages/q2931decodeoctets.h"
#include "q2931/packages/q2931octets.h"
#include "q2931/packages/q2931sstypesinit.h"
#include "tests/q2931/packages/stack/signal_text.h"
#include "tests/q2931/packages/stack/structure.h"
#include "tests/support/kernel_run.h"

// Root of the test's entity tree: its parent is the kernel's symbol table, and block Q2931ss names
// it as parent in turn, so yInit registers it ahead of the block.
xSystemIdStruct ySysR_RestartTest = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "RestartTest"}};
xBlockIdStruct yBlkR_Q2931ss = {
    .Id = {.EC = xBlockEC, .Parent = &ySysR_RestartTest.Id, .Name = "Q2931ss"}, .NumberOfInst = 1};

// The process under test takes its behaviour from the package's process type. Its instances here
// come from Coord, which passes AP, itself and a trunk configuration as start values.
YPROCESS_OF_TYPE(IORestart, "IORestart", yBlkR_Q2931ss, z_Q2931ssTypes_0042W_iorestart_pt, {})
YSTARTUP(IORestart, "IORestart", yPrsR_IORestart, yPDef_z_Q2931ssTypes_IORestartStartUp)
static xRemotePrdListStruct yRPCExp_whatRestartState = {.Exporter = &yPrsR_IORestart};

// The one parameter is the instance whose whatRestartState Coord is to call.
YSIGNAL(Ask, xSignalEC, "Ask", ySysR_RestartTest, xSignalRecord<SDL_PId>, xSrtR_SDL_PId)

static xIdNode yEnvConnections[32] = {nullptr};
xIdNode *xEnvConnections = yEnvConnections;

namespace restarttest {
using stacktest::Instances;
using stacktest::Signals;
using stacktest::Structure;
namespace {
// Being local to the function, the list is built on first use, whatever the order of static
// initialisation. LogSignal and LogIndication append to it and TakeLog empties it.
std::vector<std::string> &Log() {
  static std::vector<std::string> L;
  return L;
}
std::vector<Sent> &SentList() {
  static std::vector<Sent> L;
  return L;
}
void LogSignal(xPrsNode VarP) { Log().push_back(stacktest::SignalLine(VarP)); }
// The line for restart_ind or restart_acknowledge_ind, with the location
// and the message's type and elements.
void LogIndication(xPrsNode VarP) {
  // Both indications are read through the record of restart_ind, so this holds only while
  // restart_acknowledge_ind has the same parameters in the same order.
  auto *S = xSignalParams<yPDef_z_AppQ2931ssInterface_1K_restart_ind>(VarP);
  Log().push_back(PIdText(VarP->Self) + " <- " + VarP->Signal->NameNode->Id.Name + "(" +
                  ValueText(&S->Param1, &ySrtR_z_AppQ2931ss_1W_location) + ", " +
                  ValueText(&S->Param2.msgType, &ySrtR_z_AppQ2931ss_00_messagetype) + " " +
                  ValueText(&S->Param2.ies, &ySrtR_z_AppQ2931ss_1U_informationelements) +
                  ") from " + PIdText(VarP->Sender));
}
// One object must serve both BuildStructure and the later Register call in yInit, hence the
// static.
Structure &TheStructure() {
  static Structure S;
  return S;
}
} // namespace
} // namespace restarttest

// ---------------------------------------------------------------------------
// Coord.
//   start 0: create IORestart(AP, Self, config) twice (1, 2); nextstate
//     Idle (3)
//   Idle, input RESTARTreq, RESTART_ACKNOWLEDGEreq, STATUSreq (4): the
//     octets are kept (5); nextstate - (6)
//   Idle, input Ask(p) (7): call whatRestartState of p (8); the reply (9):
//     nextstate - (10)
//   Idle, input Renew (11): join the creation (12)

struct yVDef_Coord {
  // Must stay the first member: the kernel handles the instance as an xPrsStruct, and RestartIn
  // and RestartOut cast that pointer back to yVDef_Coord.
  xPrsStruct Head;
  z_AdmQ2931ss_2_inittrunkconfig config;
  SDL_PId restartInPId;
  SDL_PId restartOutPId;
};
YSIGNAL(Renew, xSignalEC, "Renew", ySysR_RestartTest, xSignalRecord<>)
YSTARTUP(Coord, "Coord", yPrsR_Coord, xSignalRecord<>)
namespace {
enum { Coord_Idle = 1 };
// These values are the symbol numbers at which the body resumes, as listed above, so they must
// change together with the XSYMBOL numbers. Coord_Reply is not an input of Idle but the point
// where the remote call continues.
enum { Coord_Request = 4, Coord_Ask = 7, Coord_Reply = 9, Coord_Renew = 11 };
inline constexpr auto yCoordRequests = xSignals(ySigR_z_Q2931ssTypes_0040J_restartreq,
                                                ySigR_z_Q2931ssTypes_0040L_restart_acknowledgereq,
                                                ySigR_z_Q2931ssTypes_0040F_statusreq);
// Creates an IORestart instance as createRestartProc does; its PId.
SDL_PId yCreateRestart(xPrsNode VarP, yVDef_Coord *V) {
  // The process set is looked up by name from Coord's own position, so the string must match the
  // name given to IORestart.
  xPrsIdNode Set = xProcessSetIn(VarP, "IORestart");
  auto *S = xStartUpOf<yPDef_z_Q2931ssTypes_IORestartStartUp>(VarP, Set);
  // The parameters are filled only when a startup signal was obtained, but xCreate runs either
  // way. AP()->Self requires that the AP instance already exists.
  if (S != nullptr) {
    S->Param1 = restarttest::AP()->Self;
    S->Param2 = VarP->Self;
    S->Param3 = V->config;
  }
  xCreate(VarP, Set, S);
  // Offspring names the latest instance created, so it has to be read before the next creation;
  // the two calls at the start thus yield two different PIds.
  return VarP->Offspring;
}
} // namespace
YUNIT(Prs, Coord, yCoordRequests, ySigR_Ask, ySigR_Renew,
      ySigR_pREPLY_z_Q2931ssTypes_0S_whatrestartstate)
YSTATE(Coord, Idle, xInputs(yCoordRequests, Coord_Request), xInput(ySigR_Ask, Coord_Ask),
       xInput(ySigR_Renew, Coord_Renew))
static YPAD_FUNCTION(yPAD_Coord) {
  YPAD_BEGIN(yVDef_Coord)
  yVarP->config = yMake_z_AdmQ2931ss_2_inittrunkconfig(2, z_AdmQ2931ss_00_tbrefpoint,
                                                       z_AdmQ2931ss_11_q2971supported);
// Renew joins here, after config was set, so a renewal reuses the configuration and overwrites
// both stored PIds. Nothing here stops the earlier instances.
yl_create:
  XSYMBOL(1, CREATE)
  yVarP->restartInPId = yCreateRestart(VarP, yVarP);
  XSYMBOL(2, CREATE)
  yVarP->restartOutPId = yCreateRestart(VarP, yVarP);
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(Coord_Idle);

  XINPUT(Coord_Request) // a message to send on the trunk
  restarttest::LogSignal(VarP);
  // All three requests are read through the same parameter record. The sender's PId is kept with
  // the octets because it tells which of the two IORestart instances sent them.
  XSYMBOL(5, TASK)
  restarttest::SentList().push_back(
      {VarP->Signal->NameNode->Id.Name, restarttest::PIdText(VarP->Sender),
       xQ2931OctetsOf(xSignalParams<yPDef_z_Q2931ssTypes_Req>(VarP)->Param1)});
  XSYMBOL(6, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(Coord_Ask) // Ask(p)
  XSYMBOL(8, RPC)
  xOutput(xRemoteCallTo<yPDef_pCALL_z_Q2931ssTypes_0S_whatrestartstate>(
      VarP, xSignalParams<xSignalRecord<SDL_PId>>(VarP)->Param1,
      ySigR_pCALL_z_Q2931ssTypes_0S_whatrestartstate));
  // The transition is suspended until the reply arrives and then goes on at symbol 9, so the
  // LogSignal below records the reply and not Ask.
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0S_whatrestartstate, Coord_Reply)
  restarttest::LogSignal(VarP);
  XSYMBOL(10, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(Coord_Renew) // Renew
  XJOIN(12, yl_create);
  YPAD_END
}
// Exactly one instance is allowed, which is why Coord() can simply take the first.
YPROCESS(Coord, "Coord", yBlkR_Q2931ss, yVDef_Coord, yPAD_Coord, YSTATES(yStaR_Coord_Idle),
         {.MaxInstances = 1, .InitialInstances = 1})

// ---------------------------------------------------------------------------
// AP.
//   start 0: nextstate Idle (1); Idle, input restart_ind or
//   restart_acknowledge_ind (2): nextstate - (3)

YSTARTUP(AP, "AP", yPrsR_AP, xSignalRecord<>)
namespace {
enum { AP_Idle = 1 };
enum { AP_Indication = 2 };
inline constexpr auto yAPTakes = xSignals(ySigR_z_AppQ2931ssInterface_1K_restart_ind,
                                          ySigR_z_AppQ2931ssInterface_1L_restart_acknowledge_ind);
} // namespace
YUNIT(Prs, AP, yAPTakes)
YSTATE(AP, Idle, xInputs(yAPTakes, AP_Indication))
static YPAD_FUNCTION(yPAD_AP) {
  YPAD_BEGIN(xPrsStruct)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(AP_Idle);
  XINPUT(AP_Indication) // with the location and the elements of the message
  restarttest::LogIndication(VarP);
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}
YPROCESS(AP, "AP", yBlkR_Q2931ss, xPrsStruct, yPAD_AP, YSTATES(yStaR_AP_Idle),
         {.MaxInstances = 1, .InitialInstances = 1})

// ---------------------------------------------------------------------------

namespace restarttest {

void BuildStructure();

// Swapping with an empty vector hands over the lines and clears the log in one step, so each call
// returns only what was logged since the one before.
std::vector<std::string> TakeLog() {
  std::vector<std::string> L;
  L.swap(Log());
  return L;
}
std::vector<Sent> TakeSent() {
  std::vector<Sent> L;
  L.swap(SentList());
  return L;
}

xPrsNode Coord() { return Instances(yPrsR_Coord).at(0); }
xPrsNode AP() { return Instances(yPrsR_AP).at(0); }
// Read from Coord's record at each call, so after Renew it gives the new instance. A test that
// wants to look at the old one must keep its PId beforehand.
SDL_PId RestartIn() { return reinterpret_cast<yVDef_Coord *>(Coord())->restartInPId; }
SDL_PId RestartOut() { return reinterpret_cast<yVDef_Coord *>(Coord())->restartOutPId; }
bool Alive(const SDL_PId &P) { return xPIdIsCurrent(P); }
// Alive is tested first because LocalPId may be followed only for a current instance; -100 marks
// one that is gone.
int StateOf(const SDL_PId &P) { return Alive(P) ? P.LocalPId->PrsP->State : -100; }
// The result points into the live instance and is no copy, so it should not be kept beyond the
// instance's life.
yIORestart *RecordOf(const SDL_PId &P) {
  return Alive(P) ? reinterpret_cast<yIORestart *>(P.LocalPId->PrsP) : nullptr;
}

// Unlike the senders below, which only queue their signal, this one also runs the system, so the
// creating transition has been carried out on return.
void Renew() {
  xOutput(xGetSignal(&ySigR_Renew, Coord()->Self, AP()->Self));
  RunReady();
}

// Plays a message arriving from the trunk, with Coord as sender. Error and message are initialised
// before the decoder fills them, and the signal is sent whatever the decoder found.
void Indication(xSignalIdStruct &Signal, const SDL_PId &To, const Octets &Bytes) {
  auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_Ind>(&Signal, To, Coord()->Self);
  yDef_z_IntQ2931ss_6_msgerror(&S->Param1);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&S->Param2);
  xQ2931DecodeMessage(xOctetView(Bytes.data(), static_cast<int32_t>(Bytes.size())), S->Param1,
                      S->Param2);
  xOutput(S);
}
void KillCall(const SDL_PId &To) {
  xOutput(xGetSignal(&ySigR_z_AppQ2931ssInterface_0N_kill_call, To, Coord()->Self));
}
// Signal must be one whose parameters fit yPDef_z_Q2931ssTypes_Req, since the record is chosen
// here and not by the signal. AP is the sender, as on the route AOIOR_Route.
void Request(xSignalIdStruct &Signal, const SDL_PId &To, const z_AppQ2931ss_1V_q2931ssmessage &M) {
  auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_Req>(&Signal, To, AP()->Self);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param1, M, 0);
  xOutput(S);
}
// Returns nothing: the answer shows up in the log once the system has run and Coord has received
// the reply.
void Ask(const SDL_PId &P) {
  auto *S = xGetSignalOf<xSignalRecord<SDL_PId>>(&ySigR_Ask, Coord()->Self, AP()->Self);
  S->Param1 = P;
  xOutput(S);
}

std::string ValueText(const void *Value, xSortIdNode Sort) {
  // The notation is a global switch of the kernel, so it is on only around this one call. It is
  // put back to 0, not to its earlier value.
  xSysD.Asn1Notation = 1;
  std::string T = xWriteSort(const_cast<void *>(Value), Sort);
  xSysD.Asn1Notation = 0;
  return T;
}
std::string PIdText(const SDL_PId &P) { return stacktest::PIdText(P); }

// Gates are declared first, then the routes that name them, and Build comes last.
void BuildStructure() {
  Structure &S = TheStructure();
  S.Gates(yPrsR_IORestart, {"IOR", "APIOR"});
  S.Gates(yPrsR_Coord, {"IOR", "Test"});
  S.Gates(yPrsR_AP, {"APIOR", "Test"});
  xIdNode B = &yBlkR_Q2931ss.Id;
  const xEntityClassType R = xSignalrouteEC;
  // The first list holds the signals from IORestart to Coord, the second those from Coord to
  // IORestart; a signal sent between them belongs in the list for its direction.
  S.Connect(
      R, "IOR_Route", B, yPrsR_IORestart, "IOR", yPrsR_Coord, "IOR",
      {&ySigR_z_Q2931ssTypes_0040J_restartreq, &ySigR_z_Q2931ssTypes_0040L_restart_acknowledgereq,
       &ySigR_z_Q2931ssTypes_0040F_statusreq},
      {&ySigR_z_Q2931ssTypes_0040K_restartind, &ySigR_z_Q2931ssTypes_0040M_restart_acknowledgeind,
       &ySigR_z_Q2931ssTypes_0040G_statusind, &ySigR_z_AppQ2931ssInterface_0N_kill_call});
  S.Connect(R, "AOIOR_Route", B, yPrsR_IORestart, "APIOR", yPrsR_AP, "APIOR",
            {&ySigR_z_AppQ2931ssInterface_1K_restart_ind,
             &ySigR_z_AppQ2931ssInterface_1L_restart_acknowledge_ind},
            {&ySigR_z_AppQ2931ssInterface_0X_restart_req,
             &ySigR_z_AppQ2931ssInterface_0Y_restart_acknowledge_req});
  // One way only: Ask and Renew travel from AP to Coord, which is why the functions above send
  // them in AP's name.
  S.Connect(R, "Test_Route", B, yPrsR_AP, "Test", yPrsR_Coord, "Test", {&ySigR_Ask, &ySigR_Renew},
            {});
  S.Build();
}

} // namespace restarttest

void yInit() {
  using namespace restarttest;
  xRegister(ySysR_RestartTest, ySignal_Ask, ySignal_Renew);
  yInit_q2931sstypes();
  BuildStructure();
  xRegister(yBlkR_Q2931ss, yPrsR_IORestart, ySigR_IORestart, yPrsR_Coord, ySigR_Coord,
            yStaR_Coord_Idle, yPrsR_AP, ySigR_AP, yStaR_AP_Idle);
  TheStructure().Register();
  // Makes IORestart the exporter of whatRestartState, which Coord's remote call relies on.
  xInsertExportedPrd(&yRPCExp_whatRestartState, &yRPCR_z_Q2931ssTypes_0S_whatrestartstate);
  // AP is created before Coord, whose start transition passes AP()->Self to the instances it
  // creates.
  SDL_Create(xGetSignal(&ySigR_AP, xSysD.NullPId, xSysD.NullPId), &yPrsR_AP, 1);
  SDL_Create(xGetSignal(&ySigR_Coord, xSysD.NullPId, xSysD.NullPId), &yPrsR_Coord, 1);
}
