// The test system CoordTest (see coord_system.h), on the unit layer.
#include "tests/q2971/coord/coord_system.h"

#include <array>
#include <utility>

#include "kernel/layer/structure.h"
#include "kernel/settings.h"
#include "q2971/types/coordcontrol.h"
#include "q2971/types/iorestart.h"
#include "q2971/types/q2971types.h"
#include "q2971/types/tpmanager.h"
#include "tests/support/kernel_run.h"

// Assembles a small SDL system in which the real coordination, coordination controller and TP
// manager types run against logging doubles of the call controls and the access point; the restart
// processes are doubles too unless COORD_REAL_RESTART is defined. yInit records the structure
// through yBuild, builds it and registers it. Signals then enter over two channels from the
// environment and pass along the block's routes to the processes. The doubles append what they
// receive to one shared log, which tests drain with TakeLog, and the variables in coordtest steer
// what the doubles answer.
xSystemIdStruct ySysR_CoordTest = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "CoordTest"}};
xBlockIdStruct yBlkR_Net = {.Id = {.EC = xBlockEC, .Parent = &ySysR_CoordTest.Id, .Name = "Net"},
                            .NumberOfInst = 1};

namespace coordtest {
// The value that Double_PT puts in its whatRestartState reply. It is read when the call is served,
// so a test can change it between two calls.
SDL_Integer RestartState = 0;
// Makes NetAP answer create_apocc_req with a create_icc_req of its own and hold back
// create_apocc_cnf until create_icc_cnf has come.
bool CrossWait = false;
// The parameter of that create_icc_req; it is read only while CrossWait is set.
SDL_Integer CrossCr = 0;
// Leaves create_apocc_req unanswered until the test calls AnswerPartner. CrossWait is tested
// first, so this flag has no effect while CrossWait is set.
bool HoldPartner = false;
// Makes NetAP send restart_req to each non-null process that create_restart_cnf names. Only the
// COORD_REAL_RESTART structure has a route that carries restart_req.
bool RestartOnCnf = false;
bool AcknowledgeRestarts = false;
namespace {
// The vector is a local static, so it exists from the first call whatever the order of static
// initialisation. The reference lets yLogInput append to the same vector that TakeLog empties.
std::vector<std::string> &Log() {
  static std::vector<std::string> L;
  return L;
}
} // namespace
} // namespace coordtest

// ---------------------------------------------------------------------------
// The real types' sets.

YPROCESS_OF_TYPE(Coord, "Coord", yBlkR_Net, z_Q2971Types_00022C_coord_pt, {.MaxInstances = -1})
YSTARTUP(Coord, "-", yPrsR_Coord, yCoordStartUp)
YPROCESS_OF_TYPE(TPManager, "TPManager", yBlkR_Net, z_Q2971Types_00013_tpmanager_pt,
                 {.InitialInstances = 1})
YSTARTUP(TPManager, "-", yPrsR_TPManager, xSignalRecord<>)

// ---------------------------------------------------------------------------
// The doubles' log.

namespace {
// A PId as the log shows it: its set's name, or null.
std::string yNameOf(const SDL_PId &P) {
  // The order of the tests matters: each pointer is checked before the next one is read through
  // it.
  if (xEq_SDL_PId_NULL(&P) || P.LocalPId == nullptr || P.LocalPId->PrsP == nullptr) return "null";
  return P.LocalPId->PrsP->NameNode->Id.Name;
}
// Gives a process its number within its set, handed out when the process is first asked for and
// not when it is created. With two IncomingCallControl processes and one IORestart logged in turn,
// the numbers are 1, 2 and 1. The key is the node's address, and the tables last for the whole
// program run: TakeLog empties the log but does not restart the numbering.
int yNumberOf(xPrsNode VarP) {
  static std::vector<std::pair<xPrsNode, int>> Numbers;
  static std::vector<std::pair<xIdNode, int>> Counters;
  for (auto &[P, N] : Numbers)
    if (P == VarP) return N;
  int Next = 1;
  // A counter holds the last number given in its set. One that stands at 1 becomes 2 here, so Next
  // is still 1 below only if the set has no counter yet.
  for (auto &[Set, N] : Counters)
    if (Set == &VarP->NameNode->Id) Next = ++N;
  if (Next == 1) Counters.emplace_back(&VarP->NameNode->Id, 1);
  Numbers.emplace_back(VarP, Next);
  return Next;
}
// "Set:n signal", then the first parameter: the name of a PId, the number
// of a call reference or trunk, the call reference of a message.
void yLogInput(xPrsNode VarP) {
  xSignalNode S = VarP->Signal;
  std::string Entry = std::string(VarP->NameNode->Id.Name) + ":" + std::to_string(yNumberOf(VarP)) +
                      " " + S->NameNode->Id.Name;
  xIdNode First = S->NameNode->Id.First;
  // A signal without parameters has no such first entity and is logged by name alone. The entity
  // class is checked before the descriptor is cast to that of a variable.
  if (First != nullptr && First->EC == xSignalParameterEC) {
    xSortIdNode Sort = xDesc<xVarIdStruct>(First)->TypeNode;
    // The parameter is read through a generic record, not the signal's own type. For a message
    // structure the integer read is its first field, so this relies on the call reference standing
    // first in it.
    if (Sort == &xSrtR_SDL_PId)
      Entry += " " + yNameOf(xSignalParams<xSignalRecord<SDL_PId>>(VarP)->Param1);
    else
      Entry += " " + std::to_string(xSignalParams<xSignalRecord<SDL_Integer>>(VarP)->Param1);
  }
  coordtest::Log().push_back(Entry);
}
} // namespace

// ---------------------------------------------------------------------------
// The call controls and restart processes: one type that logs what it
// receives and answers whatRestartState.

#define yIND(Sig) ySigR_z_Q2971Types_##Sig
// The one list of signals that the doubles just log. It feeds the unit's signal set, and through
// yLogged also the inputs of state Idle and the ToControls routes, so a signal added here reaches
// all of them.
#define yLOGGED                                                                                  \
  yIND(000201_setupind), yIND(000203_call_proceedingind), yIND(000205_alertingind),              \
      yIND(000207_connectind), yIND(000209_connect_acknowledgeind), yIND(00020B_releaseind),     \
      yIND(00020D_release_completeind), yIND(00020F_statusind), yIND(00020H_status_enquiryind),  \
      yIND(00020J_restartind), yIND(00020L_restart_acknowledgeind), yIND(00020N_notifyind),      \
      yIND(00020O_unknownind), yIND(00020P_party_alertingind), yIND(00020S_add_partyind),        \
      yIND(00020U_add_party_acknowledgeind), yIND(00020W_add_party_rejectind),                   \
      yIND(00020Y_drop_partyind), yIND(000210_drop_party_acknowledgeind),                        \
      yIND(000212_aal_releaseind), yIND(000213_aal_establishcnf), yIND(000214_aal_establishind), \
      yIND(000215_aal_establish_error), ySigR_z_Q2971Interface_2U_reset_calls
inline constexpr auto yLogged = xSignals(yLOGGED);
// whatRestartState stands outside the list because it has to be answered: it gets its own entry,
// Double_PT_Ask.
YUNIT(Prs, Double_PT, yLOGGED, ySigR_pCALL_z_Q2971Types_00022L_whatrestartstate)
#undef yLOGGED
#undef yIND
enum { Double_PT_Idle = 1 };
// The entry numbers share one sequence with the XSYMBOL numbers of the body, where 1, 3, 5 and 6
// are taken.
enum : int32_t { Double_PT_Log = 2, Double_PT_Ask = 4 };
struct yVDef_Double_PT {
  xPrsStruct Head;
};
YSTATE(Double_PT, Idle, xInputs(yLogged, Double_PT_Log),
       xInput(ySigR_pCALL_z_Q2971Types_00022L_whatrestartstate, Double_PT_Ask))
static YPAD_FUNCTION(yPAD_Double_PT);
// This is only the type. The sets made from it further down share its body and state, and the log
// tells them apart by the name of the set.
YPROCESS(Double_PT, "Double_PT", yBlkR_Net, yVDef_Double_PT, yPAD_Double_PT,
         YSTATES(yStaR_Double_PT_Idle), {.IsType = true})

static YPAD_FUNCTION(yPAD_Double_PT) {
  YPAD_BEGIN(yVDef_Double_PT)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(Double_PT_Idle);

  // One transition serves every signal in yLogged. It sends nothing back, so a test that needs a
  // reply from a call control has to send it itself, for instance with SendFrom.
  XINPUT(Double_PT_Log)
  yLogInput(VarP);
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(Double_PT_Ask, PCALL_INPUT)
  coordtest::Log().push_back(std::string(VarP->NameNode->Id.Name) + ":" +
                             std::to_string(yNumberOf(VarP)) + " whatRestartState");
  XSYMBOL(5, PREPLY_OUTPUT)
  {
    // The reply record's type and the signal's descriptor must belong to the same procedure, since
    // Param1 is written through that type.
    auto *R = xRemoteReply<yPDef_pREPLY_z_Q2971Types_00022L_whatrestartstate>(
        VarP, ySigR_pREPLY_z_Q2971Types_00022L_whatrestartstate);
    R->Param1 = coordtest::RestartState;
    xOutput(R);
  }
  XSYMBOL(6, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

YPROCESS_OF(IncomingCallControl, "IncomingCallControl", yBlkR_Net, Double_PT, {.MaxInstances = -1})
YSTARTUP(IncomingCallControl, "-", yPrsR_IncomingCallControl, yCallControlStartUp)
YPROCESS_OF(OutgoingCallControl, "OutgoingCallControl", yBlkR_Net, Double_PT, {.MaxInstances = -1})
YSTARTUP(OutgoingCallControl, "-", yPrsR_OutgoingCallControl, yCallControlStartUp)
#ifdef COORD_REAL_RESTART
// The restart processes of IORestart_PT itself.
YPROCESS_OF_TYPE(IORestart, "IORestart", yBlkR_Net, z_Q2971Types_00022J_iorestart_pt,
                 {.MaxInstances = -1})
YSTARTUP(IORestart, "-", yPrsR_IORestart, yPDef_z_Q2971Types_00022J_iorestart_pt)
#else
YPROCESS_OF(IORestart, "IORestart", yBlkR_Net, Double_PT, {.MaxInstances = -1})
YSTARTUP(IORestart, "-", yPrsR_IORestart, yIORestartStartUp)
#endif

// ---------------------------------------------------------------------------
// The coordination controller.

YPROCESS_OF_TYPE(CoordControl, "CoordControl", yBlkR_Net, z_Q2971Types_00022E_coordcontrol_pt,
                 {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(CoordControl, "-", yPrsR_CoordControl, xSignalRecord<>)

// ---------------------------------------------------------------------------
// The access point's double.

YUNIT(Prs, NetAP, ySigR_z_Q2971Interface_2Q_init_trunk_ind,
      ySigR_z_Q2971Interface_2X_create_apocc_req, ySigR_z_Q2971Interface_30_create_icc_cnf,
      ySigR_z_Q2971Interface_35_create_restart_cnf, ySigR_z_Q2971Interface_31_delete_icc_req,
      ySigR_z_Q2971Interface_32_delete_occ_req, ySigR_z_Q2971Interface_2T_trunk_understands_no_ptmp,
      ySigR_z_Q2971Interface_2G_restart_ind, ySigR_z_Q2971Interface_2H_restart_acknowledge_ind)
enum { NetAP_Idle = 1, NetAP_AwaitIcc = 2 };
// Entry numbers, again in one sequence with the body's XSYMBOL numbers 1, 3, 5, 7, 9, 10, 12 and
// 14. NetAP_Partner has two ends, 5 and 9, so a new entry has to start above 14.
enum : int32_t {
  NetAP_Trunk = 2,
  NetAP_Partner = 4,
  NetAP_Log = 6,
  NetAP_IccCnf = 8,
  NetAP_RestartCnf = 11,
  NetAP_Restarted = 13
};
// Head must stay the first member: AnswerPartner casts a plain process node to this structure to
// reach Asking.
struct yVDef_NetAP {
  xPrsStruct Head;
  // Set on every create_apocc_req and not cleared after the answer, so it names the latest asker.
  SDL_PId Asking; // the coordination whose create_apocc_req waits
};
// create_icc_cnf is only logged in Idle, while in AwaitIcc it releases the waiting
// create_apocc_cnf. AwaitIcc saves everything else, so those signals keep their place in the queue
// until NetAP is back in Idle.
YSTATE(NetAP, Idle, xInput(ySigR_z_Q2971Interface_2Q_init_trunk_ind, NetAP_Trunk),
       xInput(ySigR_z_Q2971Interface_2X_create_apocc_req, NetAP_Partner),
       xInput(ySigR_z_Q2971Interface_30_create_icc_cnf, NetAP_Log),
       xInput(ySigR_z_Q2971Interface_35_create_restart_cnf, NetAP_RestartCnf),
       xInput(ySigR_z_Q2971Interface_2G_restart_ind, NetAP_Restarted),
       xInput(ySigR_z_Q2971Interface_2H_restart_acknowledge_ind, NetAP_Log),
       xInput(ySigR_z_Q2971Interface_31_delete_icc_req, NetAP_Log),
       xInput(ySigR_z_Q2971Interface_32_delete_occ_req, NetAP_Log),
       xInput(ySigR_z_Q2971Interface_2T_trunk_understands_no_ptmp, NetAP_Log))
YSTATE(NetAP, AwaitIcc, xInput(ySigR_z_Q2971Interface_30_create_icc_cnf, NetAP_IccCnf),
       xSaveOthers())
static YPAD_FUNCTION(yPAD_NetAP);
// The single instance exists from system start, which is what lets AccessPoint take the head of
// the active list.
YPROCESS(NetAP, "NetAP", yBlkR_Net, yVDef_NetAP, yPAD_NetAP,
         YSTATES(yStaR_NetAP_Idle, yStaR_NetAP_AwaitIcc),
         {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(NetAP, "-", yPrsR_NetAP, xSignalRecord<>)

static void yApoccCnf(xPrsNode VarP, const SDL_PId &To) {
  // Confirms with NetAP's own PId as the parameter, so the access point itself plays the partner.
  // The process is passed in because AnswerPartner also calls this from outside a transition.
  auto *S = xGetSignalOf<yPDef_z_Q2971Interface_2Y_create_apocc_cnf>(
      &ySigR_z_Q2971Interface_2Y_create_apocc_cnf, To, VarP->Self);
  S->Param1 = VarP->Self;
  xOutput(S);
}

// The entries log their signal before they answer it, so the log keeps the order of arrival
// whatever the flags make NetAP send.
static YPAD_FUNCTION(yPAD_NetAP) {
  YPAD_BEGIN(yVDef_NetAP)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(NetAP_Idle);

  XINPUT(NetAP_Trunk) // init_trunk_ind(t, r, coord)
  yLogInput(VarP);
  // The response goes to the coordination named in the third parameter, not to the sender:
  // init_trunk_ind comes from CoordControl, and it is the coordination that awaits the answer.
  xOutput(xGetSignalOf<xSignalRecord<>>(
      &ySigR_z_Q2971Interface_2R_init_trunk_rsp,
      xSignalParams<yPDef_z_Q2971Interface_2Q_init_trunk_ind>(VarP)->Param3, VarP->Self));
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(NetAP_Partner) // create_apocc_req(cr)
  yLogInput(VarP);
  // Here two requests cross. With CrossCr at 7, the coordination sends create_apocc_req, receives
  // create_icc_req(7), answers create_icc_cnf, and only then gets its create_apocc_cnf.
  if (coordtest::CrossWait) {
    // The asker has to be stored, because VarP->Sender refers to the signal being handled and will
    // belong to create_icc_cnf when the answer is sent.
    yVarP->Asking = VarP->Sender;
    {
      auto *S = xGetSignalOf<yPDef_z_Q2971Interface_2Z_create_icc_req>(
          &ySigR_z_Q2971Interface_2Z_create_icc_req, VarP->Sender, VarP->Self);
      S->Param1 = coordtest::CrossCr;
      xOutput(S);
    }
    // As AwaitIcc saves all other signals, a second create_apocc_req cannot overwrite Asking
    // before the first is confirmed.
    XSYMBOL(5, NEXTSTATE)
    XNEXTSTATE(NetAP_AwaitIcc);
  }
  yVarP->Asking = VarP->Sender;
  // Without HoldPartner the confirmation leaves in the same transition. With it, Asking is kept
  // and AnswerPartner sends the confirmation later.
  if (!coordtest::HoldPartner) yApoccCnf(VarP, VarP->Sender);
  XSYMBOL(9, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(NetAP_Log)
  yLogInput(VarP);
  XSYMBOL(7, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(NetAP_IccCnf) // create_icc_cnf(icc) while create_apocc_req waits
  yLogInput(VarP);
  yApoccCnf(VarP, yVarP->Asking);
  XSYMBOL(10, NEXTSTATE)
  XNEXTSTATE(NetAP_Idle);

  XINPUT(NetAP_RestartCnf) // create_restart_cnf(restart): restart_req(RESTART 0) to it
  yLogInput(VarP);
  {
    const SDL_PId Restart =
        xSignalParams<yPDef_z_Q2971Interface_35_create_restart_cnf>(VarP)->Param1;
    // A null PId means that no restart process was handed over, so there is nobody to send
    // restart_req to.
    if (coordtest::RestartOnCnf && !xEq_SDL_PId_NULL(&Restart)) {
      auto *S = xGetSignalOf<yPDef_z_Q2971Interface_1Y_restart_req>(
          &ySigR_z_Q2971Interface_1Y_restart_req, Restart, VarP->Self);
      S->Param1 = {0};
      xOutput(S);
    }
  }
  XSYMBOL(12, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(NetAP_Restarted) // restart_ind(RESTART, loc): its acknowledgement
  yLogInput(VarP);
  // The acknowledgement goes straight back to the restart process that sent the indication and
  // repeats its call reference. Only the real restart processes have a route that brings
  // restart_ind here.
  if (coordtest::AcknowledgeRestarts) {
    auto *S = xGetSignalOf<yPDef_z_Q2971Interface_1Z_restart_acknowledge_req>(
        &ySigR_z_Q2971Interface_1Z_restart_acknowledge_req, VarP->Sender, VarP->Self);
    S->Param1 = {xSignalParams<yPDef_z_Q2971Interface_2G_restart_ind>(VarP)->Param1.call_reference};
    xOutput(S);
  }
  XSYMBOL(14, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

// ---------------------------------------------------------------------------
// The structure.

namespace {
// yInit fills the first two entries with the channels; the others stay null from the initialiser.
xIdNode yEnvConnections[2 + 60 + 1] = {};

// The environment and the predefined sorts are set up here only when the configured start-up order
// leaves them to the system. The Q2971 types are initialised under either order, and after those
// two.
void yInitEnvironmentAndPackages() {
  if (xKernelConfig.StartUp == xStartUpOrder::SystemBuildsEnvironment) {
    xInitEnvironment();
    yInit_Predefined();
  }
  yInit_q2971types(0);
}

// Only records the structure in S; yInit builds it afterwards. Connections may therefore name
// gates that are declared further down, but the name has to match: TPM_Route ends at "TPMCtrl",
// which is the gate given to TPManager below.
void yBuild(xStructure &S) {
#define yI(Sig) &ySigR_z_Q2971Interface_##Sig
  static const xSignalList Messages = {yI(16_setup),
                                       yI(17_call_proceeding),
                                       yI(18_alerting),
                                       yI(19_connec),
                                       yI(1A_connect_acknowledge),
                                       yI(1B_release),
                                       yI(1C_release_complete),
                                       yI(1D_status_enquiry),
                                       yI(1E_status),
                                       yI(1F_restart),
                                       yI(1G_restart_acknowledge),
                                       yI(1H_unknown),
                                       yI(1I_add_party),
                                       yI(1J_add_party_reject),
                                       yI(1K_add_party_acknowledge),
                                       yI(1L_party_alerting),
                                       yI(1M_drop_party),
                                       yI(1N_drop_party_acknowledge),
                                       yI(1O_notify)};
  // What a coordination takes from the link: these 3 signals and the 19 messages. FromUser adds
  // init_trunk_req, and the block splits the channel accordingly, 22 signals to Coord over
  // UNI_Route and that one to CoordControl over CoordC_Route.
  xSignalList LinkIn = {yI(12_aal_establish_ind), yI(14_aal_establish_cnf), yI(15_aal_release_ind)};
  LinkIn += Messages;
  xSignalList ToUser = {yI(2S_init_trunk_cnf), yI(13_aal_establish_req)};
  ToUser += Messages;
  xSignalList FromUser = LinkIn;
  FromUser += xSignalList{yI(2P_init_trunk_req)};
  static const xSignalList Init = {yI(2P_init_trunk_req)};
  static const xSignalList TPMCtrl = {yI(2V_tpm_add_tp), yI(2W_tpm_clear)};
  static const xSignalList ToAP = {yI(2X_create_apocc_req),   yI(30_create_icc_cnf),
                                   yI(35_create_restart_cnf), yI(31_delete_icc_req),
                                   yI(32_delete_occ_req),     yI(2T_trunk_understands_no_ptmp)};
  static const xSignalList FromAP = {yI(2Y_create_apocc_cnf), yI(33_create_restart_req),
                                     yI(2Z_create_icc_req), yI(2U_reset_calls),
                                     yI(2R_init_trunk_rsp)};
  // To and from the call controls and restart processes: every indication
  // and every request (the doubles stand for all of them).
  static const xSignalList ToControls = yLogged;
  // delete_icc_req and delete_occ_req also stand in ToAP: the same signal types run from a control
  // to the coordination and from the coordination to the access point, over different gates.
  xSignalList FromControls = {yI(31_delete_icc_req), yI(32_delete_occ_req),
                              yI(34_delete_restart_req)};
#define yT(Sig) &ySigR_z_Q2971Types_##Sig
  FromControls += xSignalList{yT(000211_aal_establishreq),
                              yT(000200_setupreq),
                              yT(00020R_add_partyreq),
                              yT(00020X_drop_partyreq),
                              yT(00020Z_drop_party_acknowledgereq),
                              yT(000208_connect_acknowledgereq),
                              yT(00020A_releasereq),
                              yT(00020C_release_completereq),
                              yT(00020G_status_enquiryreq),
                              yT(00020E_statusreq),
                              yT(000216_party_understands_no_ptmp),
                              yT(00020M_notifyreq),
                              yT(00020Q_party_alertingreq),
                              yT(000202_call_proceedingreq),
                              yT(000204_alertingreq),
                              yT(00020T_add_party_acknowledgereq),
                              yT(00020V_add_party_rejectreq),
                              yT(000206_connectreq),
                              yT(00020I_restartreq),
                              yT(00020K_restart_acknowledgereq)};
#undef yT
  static const xSignalList TrunkInd = {yI(2Q_init_trunk_ind)};
#undef yI
  // The empty list marks the direction of a connection that carries nothing.
  const xSignalList None;
  auto G = [](auto &Owner, const char *Name) { return xEnd::Gate(Owner, Name); };
  auto &B = yBlkR_Net;
  S.Node(ySysR_CoordTest).Call(yInitEnvironmentAndPackages);
  S.Connection(xChannelEC, "UNI_Channel", ySysR_CoordTest, xEnd::Env(), G(B, "UNI"), FromUser,
               ToUser);
  S.Connection(xChannelEC, "TPM_Channel", ySysR_CoordTest, xEnd::Env(), G(B, "TPM"), TPMCtrl, None);
  S.Node(B).Gate(B, "UNI").Gate(B, "TPM");
  // init_trunk_cnf is in ToUser, so the confirmation of a new trunk leaves through the
  // coordination; CoordControl has no way back to the user.
  S.Connection(xSignalrouteEC, "UNI_Route", B, G(B, "UNI"), G(yPrsR_Coord, "UNI"), LinkIn, ToUser);
  S.Connection(xSignalrouteEC, "CoordC_Route", B, G(B, "UNI"), G(yPrsR_CoordControl, "UNI"), Init,
               None);
  S.Connection(xSignalrouteEC, "TPM_Route", B, G(B, "TPM"), G(yPrsR_TPManager, "TPMCtrl"), TPMCtrl,
               None);
  S.Connection(xSignalrouteEC, "APCoord_Route", B, G(yPrsR_Coord, "APCoord"),
               G(yPrsR_NetAP, "APCoord"), ToAP, FromAP);
  S.Connection(xSignalrouteEC, "ICC_Route", B, G(yPrsR_Coord, "ICC"),
               G(yPrsR_IncomingCallControl, "ICC"), ToControls, FromControls);
  S.Connection(xSignalrouteEC, "OCC_Route", B, G(yPrsR_Coord, "OCC"),
               G(yPrsR_OutgoingCallControl, "OCC"), ToControls, FromControls);
  S.Connection(xSignalrouteEC, "IOR_Route", B, G(yPrsR_Coord, "IOR"), G(yPrsR_IORestart, "IOR"),
               ToControls, FromControls);
#ifdef COORD_REAL_RESTART
  // The real restart processes also talk to the access point directly, past the coordination. This
  // route needs the two APIOR gates declared under the same condition near the end of the
  // function.
  static const xSignalList FromRestart = {&ySigR_z_Q2971Interface_2G_restart_ind,
                                          &ySigR_z_Q2971Interface_2H_restart_acknowledge_ind};
  static const xSignalList ToRestart = {&ySigR_z_Q2971Interface_1Y_restart_req,
                                        &ySigR_z_Q2971Interface_1Z_restart_acknowledge_req};
  S.Connection(xSignalrouteEC, "AOIOR_Route", B, G(yPrsR_IORestart, "APIOR"),
               G(yPrsR_NetAP, "APIOR"), FromRestart, ToRestart);
#endif
  S.Connection(xSignalrouteEC, "APCoordC_Route", B, G(yPrsR_CoordControl, "AP"),
               G(yPrsR_NetAP, "AP"), TrunkInd, None);
  // No Create is recorded for Coord, nor for the call controls and restart processes, as their
  // instances appear while the system runs. TPManager, CoordControl and NetAP have one initial
  // instance each and do get a Create.
  S.Node(yPrsR_Coord)
      .Node(ySigR_Coord)
      .Gate(yPrsR_Coord, "UNI")
      .Gate(yPrsR_Coord, "APCoord")
      .Gate(yPrsR_Coord, "ICC")
      .Gate(yPrsR_Coord, "OCC")
      .Gate(yPrsR_Coord, "IOR");
  S.Node(yPrsR_TPManager).Node(ySigR_TPManager).Create(yPrsR_TPManager, ySigR_TPManager);
// YTP_QUERIES expands this once per query, and only Rpc and lower are used. A query added to that
// list is exported by TPManager without a change here.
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
  S.Node(yPrsR_NetAP)
      .Node(ySigR_NetAP)
      .Node(yStaR_NetAP_Idle)
      .Node(yStaR_NetAP_AwaitIcc)
      .Create(yPrsR_NetAP, ySigR_NetAP)
      .Gate(yPrsR_NetAP, "APCoord")
      .Gate(yPrsR_NetAP, "AP");
  S.Node(yPrsR_Double_PT).Node(yStaR_Double_PT_Idle);
  S.Node(yPrsR_IncomingCallControl)
      .Node(ySigR_IncomingCallControl)
      .Gate(yPrsR_IncomingCallControl, "ICC");
  S.Node(yPrsR_OutgoingCallControl)
      .Node(ySigR_OutgoingCallControl)
      .Gate(yPrsR_OutgoingCallControl, "OCC");
  S.Node(yPrsR_IORestart).Node(ySigR_IORestart).Gate(yPrsR_IORestart, "IOR");
#ifdef COORD_REAL_RESTART
  S.Gate(yPrsR_IORestart, "APIOR").Gate(yPrsR_NetAP, "APIOR");
#endif
  // Needed in both builds: whatRestartState is answered by Double_PT or by the real restart type,
  // whichever the IORestart set is made from.
  S.Exports(yPrsR_IORestart, yRPCR_z_Q2971Types_00022L_whatrestartstate);
}
} // namespace

// Points at the array itself, so the entries that yInit writes later are seen through it.
xIdNode *xEnvConnections = yEnvConnections;

void yInit() {
  // Makes a repeated call harmless: the structure is recorded, built and registered once per
  // program run.
  static bool Done = false;
  if (Done) return;
  Done = true;
  // Static, so that whatever the registered system still refers to in S outlives this call.
  static xStructure S;
  yBuild(S);
  S.Build();
  // The names must be those given to the two Connection calls at system level in yBuild.
  yEnvConnections[0] = &S.ToB("UNI_Channel", &ySysR_CoordTest.Id)->Id;
  yEnvConnections[1] = &S.ToB("TPM_Channel", &ySysR_CoordTest.Id)->Id;
  S.Register();
}

// ---------------------------------------------------------------------------

namespace coordtest {

// Swapping with an empty vector hands over the entries and clears the log in one step, so each
// call returns only what was logged since the one before.
std::vector<std::string> TakeLog() {
  std::vector<std::string> L;
  L.swap(Log());
  return L;
}
namespace {
// The active list has its newest process at the head, so the walk is reversed: a list of C3, C2,
// C1 comes back as C1, C2, C3, and back() is the newest. A set without processes gives an empty
// vector.
std::vector<xPrsNode> Active(xPrsIdStruct &Set) {
  std::vector<xPrsNode> R;
  for (xPrsNode P = *Set.ActivePrsList; P != nullptr; P = P->NextPrs) R.push_back(P);
  return std::vector<xPrsNode>(R.rbegin(), R.rend());
}
} // namespace
// Gives the prefix that yLogInput writes for this process. Asking about a process that has not
// been logged yet assigns its number, which then holds for its later entries.
std::string LogName(xPrsNode P) {
  return std::string(P->NameNode->Id.Name) + ":" + std::to_string(yNumberOf(P));
}
std::vector<xPrsNode> Coords() { return Active(yPrsR_Coord); }
xPrsNode AccessPoint() { return *yPrsR_NetAP.ActivePrsList; }
// A name other than the two compared here selects the incoming call controls.
std::vector<xPrsNode> Doubles(const char *Set) {
  std::string Name = Set;
  if (Name == "IORestart") return Active(yPrsR_IORestart);
  if (Name == "OutgoingCallControl") return Active(yPrsR_OutgoingCallControl);
  return Active(yPrsR_IncomingCallControl);
}

// Sends the confirmation that HoldPartner kept back, to the latest coordination that asked. It
// must follow a create_apocc_req, since that is what sets Asking.
void AnswerPartner() {
  xPrsNode AP = AccessPoint();
  yApoccCnf(AP, reinterpret_cast<yVDef_NetAP *>(AP)->Asking);
}
// Sends a signal as if the access point had sent it. It is only queued here, so the system has to
// run before its effect shows.
void Access(xPrsNode To, xSignalIdStruct &Sig, SDL_Integer Cr) {
  auto *S = xGetSignalOf<xSignalRecord<SDL_Integer>>(&Sig, To->Self, AccessPoint()->Self);
  // The record is viewed as one with a single integer, whatever the signal's type. For a signal
  // without parameters that write would land past its end, so the size is checked first and Cr is
  // ignored.
  if (Sig.SigSize >= sizeof(xSignalRecord<SDL_Integer>)) S->Param1 = Cr;
  xOutput(S);
}
// Lets a test speak for a chosen process, so that the receiver sees that process as the sender. No
// parameter is set here, so they stay as xGetSignalOf leaves them.
void SendFrom(xPrsNode Sender, xPrsNode To, xSignalIdStruct &Sig) {
  xOutput(xGetSignalOf<xSignalRecord<>>(&Sig, To->Self, Sender->Self));
}

} // namespace coordtest
