// The doubles of the access point and of the restart processes (see
// netdoubles.h), on the unit layer.
#include "tests/q2971/netdoubles.h"

#include "kernel/layer/structure.h"
#include "kernel/notation/valnot.h"
#include "kernel/settings.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/coord.h"
#include "q2971/types/q2971types.h"

namespace netdoubles {

// The list is a function-local static, so it exists from the first call on and both doubles append
// to the same one. The caller gets a reference and can empty it; Note only appends, so entries
// from one test stay until somebody clears them.
std::vector<std::string> &Log() {
  static std::vector<std::string> L;
  return L;
}
// The signal being consumed, as "<Who>: <name>(<parameters>)".
void Note(const std::string &Who, xPrsNode VarP) {
  // The signal is read through VarP->Signal, so Note must be called inside the transition that
  // consumes it, while that pointer still refers to the signal being recorded.
  xSignalNode S = VarP->Signal;
  std::string T = Who + ": " + S->NameNode->Id.Name;
  std::string P;
  // Walking the children of the signal's symbol-table node makes this work for any signal without
  // knowing its record type. Parameters are written in the order of that list.
  for (xIdNode K = S->NameNode->Id.First; K != nullptr; K = K->Suc) {
    // Other kinds of entity may stand among the children, and the cast to xVarIdStruct in the next
    // step holds only for signal parameters.
    if (K->EC != xSignalParameterEC) continue;
    auto *V = xDesc<xVarIdStruct>(K);
    if (!P.empty()) P += ", ";
    // Offset counts bytes from the start of the signal record, hence the char pointer arithmetic
    // on S.
    void *Value = reinterpret_cast<char *>(S) + V->Offset;
    // A PId by its set's name: instance numbers depend on the tests run
    // before.
    const SDL_PId *Id = static_cast<const SDL_PId *>(Value);
    // The sort is tested first because the bytes may be read as a PId only if the parameter has
    // that sort. The null and pointer tests then guard the path to the name node. A PId of the
    // access point's double is written as NetAP; a null PId, or one without a local process, goes
    // through xWriteSort like other values.
    if (V->TypeNode == &xSrtR_SDL_PId && !xEq_SDL_PId_NULL(Id) && Id->LocalPId != nullptr &&
        Id->LocalPId->PrsP != nullptr)
      P += Id->LocalPId->PrsP->NameNode->Id.Name;
    else
      P += xWriteSort(Value, V->TypeNode);
  }
  // The brackets appear only when something was collected: two parameters give name(a, b), and a
  // signal without parameters gives the bare name.
  if (!P.empty()) T += "(" + P + ")";
  Log().push_back(T);
}

} // namespace netdoubles

// The arguments begin with a digit and are no identifiers by themselves; pasted onto the prefix
// they become one. So yT(00020J_restartind) is ySigR_z_Q2971Types_00020J_restartind, and yI does
// the same for the interface package.
#define yT(Sig) ySigR_z_Q2971Types_##Sig
#define yI(Sig) ySigR_z_Q2971Interface_##Sig

// The restart processes' double: writes down what it gets.
YUNIT(Prs, Restart_PT, yT(00020J_restartind), yT(00020L_restart_acknowledgeind))
enum { Restart_PT_Idle = 1 };
// The input number shares one sequence with the XSYMBOL numbers in the body: 1 for the start, 2
// for this input, 3 for the symbol after it. A new transition needs numbers not yet used there.
enum : int32_t { Restart_PT_Log = 2 };
struct yVDef_Restart_PT {
  xPrsStruct Head;
};
// Both signals lead to the same input, so one transition records either of them.
YSTATE(Restart_PT, Idle, xInput(yT(00020J_restartind), Restart_PT_Log),
       xInput(yT(00020L_restart_acknowledgeind), Restart_PT_Log))
static YPAD_FUNCTION(yPAD_Restart_PT);
// IsType marks this as a process type; the instance set IORestart below is made from it and takes
// over its body and its state.
YPROCESS(Restart_PT, "Restart_PT", yBlkR_Net, yVDef_Restart_PT, yPAD_Restart_PT,
         YSTATES(yStaR_Restart_PT_Idle), {.IsType = true})
static YPAD_FUNCTION(yPAD_Restart_PT) {
  YPAD_BEGIN(yVDef_Restart_PT)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(Restart_PT_Idle);
  // The prefix is fixed in the body of the type, so a second set made from Restart_PT would also
  // log as IORestart.
  XINPUT(Restart_PT_Log)
  netdoubles::Note("IORestart", VarP);
  // VarP->State names the state the instance is already in, so recording a signal leaves it ready
  // for the next one.
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}
YPROCESS_OF(IORestart, "IORestart", yBlkR_Net, Restart_PT, {.MaxInstances = -1})
YSTARTUP(IORestart, "-", yPrsR_IORestart, yIORestartStartUp)

// ---------------------------------------------------------------------------
// The access point's double.

#define yAP_LOGGED                                                                                 \
  yI(30_create_icc_cnf), yI(35_create_restart_cnf), yI(31_delete_icc_req), yI(32_delete_occ_req),  \
      yI(2T_trunk_understands_no_ptmp), yI(27_setup_ind), yI(28_call_proceeding_ind),              \
      yI(29_alerting_ind), yI(2A_connect_ind), yI(2B_connect_acknowledge_ind), yI(2C_release_ind), \
      yI(2D_release_complete_ind), yI(2I_add_party_ind), yI(2L_party_alerting_ind),                \
      yI(2M_drop_party_ind), yI(2O_notify_ind), yI(2N_drop_party_acknowledge_ind),                 \
      yI(2K_add_party_acknowledge_ind), yI(2J_add_party_reject_ind), yI(15_aal_release_ind)
inline constexpr auto yAPLogged = xSignals(yAP_LOGGED);
// The signal set is the two answered requests plus yAP_LOGGED. The same macro also fills
// yAPLogged, which serves the inputs of Idle and the CallToAP list, so a signal added to the macro
// is accepted, logged and listed there at once. The ToAP list further down is written by hand and
// must be extended separately.
YUNIT(Prs, NetAP, yI(2Q_init_trunk_ind), yI(2X_create_apocc_req), yAP_LOGGED)
#undef yAP_LOGGED
enum { NetAP_Idle = 1 };
// The numbers go up by two because each transition has one XSYMBOL of its own in between: 2 is
// followed by 3, 4 by 5 and 6 by 7.
enum : int32_t { NetAP_Trunk = 2, NetAP_Partner = 4, NetAP_Log = 6 };
struct yVDef_NetAP {
  xPrsStruct Head;
};
// The two requests that need an answer get their own transitions; all signals of yAPLogged share
// the third.
YSTATE(NetAP, Idle, xInput(yI(2Q_init_trunk_ind), NetAP_Trunk),
       xInput(yI(2X_create_apocc_req), NetAP_Partner), xInputs(yAPLogged, NetAP_Log))
static YPAD_FUNCTION(yPAD_NetAP);
YPROCESS(NetAP, "NetAP", yBlkR_Net, yVDef_NetAP, yPAD_NetAP, YSTATES(yStaR_NetAP_Idle),
         {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(NetAP, "-", yPrsR_NetAP, xSignalRecord<>)

static YPAD_FUNCTION(yPAD_NetAP) {
  YPAD_BEGIN(yVDef_NetAP)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(NetAP_Idle);

  // The answer goes to the coordination's PId carried as the third parameter, not to the sender of
  // the indication. It has no parameters, so it can be output as soon as it is made.
  XINPUT(NetAP_Trunk) // init_trunk_ind(t, r, coord)
  xOutput(xGetSignalOf<xSignalRecord<>>(
      &yI(2R_init_trunk_rsp), xSignalParams<yPDef_z_Q2971Interface_2Q_init_trunk_ind>(VarP)->Param3,
      VarP->Self));
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(NetAP_Partner) // create_apocc_req(cr): the access point is the partner
  {
    // Unlike the trunk answer, this one goes back to the sender of the request.
    auto *S = xGetSignalOf<yPDef_z_Q2971Interface_2Y_create_apocc_cnf>(&yI(2Y_create_apocc_cnf),
                                                                       VarP->Sender, VarP->Self);
    // The double names itself as the partner, so what the requester later sends to that partner
    // arrives at this same instance and is logged. The parameter has to be set before xOutput
    // hands the signal over.
    S->Param1 = VarP->Self;
    xOutput(S);
  }
  XSYMBOL(5, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(NetAP_Log)
  netdoubles::Note("AP", VarP);
  XSYMBOL(7, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

// ---------------------------------------------------------------------------
// What the structures start from.

// What the access point sends a call control or the coordination.
const xSignalList &yAPRequests() {
  // Built on the first call and kept for the rest of the run, so callers may hold on to the
  // reference.
  static const xSignalList L = {&yI(1P_setup_req),
                                &yI(1Q_call_proceeding_req),
                                &yI(1R_alerting_req),
                                &yI(1S_connect_req),
                                &yI(1T_connect_acknowledge_req),
                                &yI(1U_release_req),
                                &yI(1V_release_complete_req),
                                &yI(20_add_party_req),
                                &yI(21_add_party_reject_req),
                                &yI(22_add_party_acknowledge_req),
                                &yI(23_party_alerting_req),
                                &yI(24_drop_party_req),
                                &yI(25_drop_party_acknowledge_req),
                                &yI(26_notify_req),
                                &yI(2Z_create_icc_req),
                                &yI(2U_reset_calls)};
  return L;
}

// The array starts out zeroed, so entries the system does not fill remain null. Its size must
// agree with the declaration in netdoubles.h.
xIdNode yEnvConnections[2 + 60 + 1] = {};

void yInitEnvironmentAndPackages() {
  // Under this start-up order the environment and the predefined sorts are set up here; under any
  // other order this function leaves them alone. The package comes last in either case.
  if (xKernelConfig.StartUp == xStartUpOrder::SystemBuildsEnvironment) {
    xInitEnvironment();
    yInit_Predefined();
  }
  yInit_q2971types(0);
}

const yNetSignals &yNetSignalLists() {
  // The lists below are composed from this one, so it has to be initialised before them; statics
  // in a function are initialised in the order they are reached.
  static const xSignalList Messages = {&yI(16_setup),
                                       &yI(17_call_proceeding),
                                       &yI(18_alerting),
                                       &yI(19_connec),
                                       &yI(1A_connect_acknowledge),
                                       &yI(1B_release),
                                       &yI(1C_release_complete),
                                       &yI(1D_status_enquiry),
                                       &yI(1E_status),
                                       &yI(1F_restart),
                                       &yI(1G_restart_acknowledge),
                                       &yI(1H_unknown),
                                       &yI(1I_add_party),
                                       &yI(1J_add_party_reject),
                                       &yI(1K_add_party_acknowledge),
                                       &yI(1L_party_alerting),
                                       &yI(1M_drop_party),
                                       &yI(1N_drop_party_acknowledge),
                                       &yI(1O_notify)};
  // Three link signals and the 19 messages make 22 entries. FromUser adds init_trunk_req to these
  // for 23, while ToUser puts two signals of its own before the messages for 21. A new message
  // therefore belongs in Messages, from where it reaches all three lists.
  static const xSignalList LinkIn =
      xSignalList{&yI(12_aal_establish_ind), &yI(14_aal_establish_cnf), &yI(15_aal_release_ind)} +
      Messages;
  // Designated initialisers have to follow the order in which yNetSignals declares its members.
  static const yNetSignals L = {
      .LinkIn = LinkIn,
      .ToUser = xSignalList{&yI(2S_init_trunk_cnf), &yI(13_aal_establish_req)} + Messages,
      .FromUser = LinkIn + xSignalList{&yI(2P_init_trunk_req)},
      .Init = {&yI(2P_init_trunk_req)},
      .TPMCtrl = {&yI(2V_tpm_add_tp), &yI(2W_tpm_clear)},
      .ToAP = {&yI(2X_create_apocc_req), &yI(30_create_icc_cnf), &yI(35_create_restart_cnf),
               &yI(31_delete_icc_req), &yI(32_delete_occ_req), &yI(2T_trunk_understands_no_ptmp)},
      .FromAP = {&yI(2Y_create_apocc_cnf), &yI(33_create_restart_req), &yI(2Z_create_icc_req),
                 &yI(2U_reset_calls), &yI(2R_init_trunk_rsp)},
      .TrunkInd = {&yI(2Q_init_trunk_ind)},
      .CallToAP = xSignalList(yAPLogged),
      // Between the coordination and the call controls: every indication and
      // every request.
      .ToCalls = {&yT(000201_setupind),
                  &yT(000203_call_proceedingind),
                  &yT(000205_alertingind),
                  &yT(000207_connectind),
                  &yT(000209_connect_acknowledgeind),
                  &yT(00020B_releaseind),
                  &yT(00020D_release_completeind),
                  &yT(00020F_statusind),
                  &yT(00020H_status_enquiryind),
                  &yT(00020J_restartind),
                  &yT(00020L_restart_acknowledgeind),
                  &yT(00020N_notifyind),
                  &yT(00020O_unknownind),
                  &yT(00020P_party_alertingind),
                  &yT(00020S_add_partyind),
                  &yT(00020U_add_party_acknowledgeind),
                  &yT(00020W_add_party_rejectind),
                  &yT(00020Y_drop_partyind),
                  &yT(000210_drop_party_acknowledgeind),
                  &yT(000212_aal_releaseind),
                  &yT(000213_aal_establishcnf),
                  &yT(000214_aal_establishind),
                  &yT(000215_aal_establish_error),
                  &yI(2U_reset_calls)},
      .FromCalls = {&yI(31_delete_icc_req),
                    &yI(32_delete_occ_req),
                    &yI(34_delete_restart_req),
                    &yT(000211_aal_establishreq),
                    &yT(000200_setupreq),
                    &yT(00020R_add_partyreq),
                    &yT(00020X_drop_partyreq),
                    &yT(00020Z_drop_party_acknowledgereq),
                    &yT(000208_connect_acknowledgereq),
                    &yT(00020A_releasereq),
                    &yT(00020C_release_completereq),
                    &yT(00020G_status_enquiryreq),
                    &yT(00020E_statusreq),
                    &yT(000216_party_understands_no_ptmp),
                    &yT(00020M_notifyreq),
                    &yT(00020Q_party_alertingreq),
                    &yT(000202_call_proceedingreq),
                    &yT(000204_alertingreq),
                    &yT(00020T_add_party_acknowledgereq),
                    &yT(00020V_add_party_rejectreq),
                    &yT(000206_connectreq),
                    &yT(00020I_restartreq),
                    &yT(00020K_restart_acknowledgereq)}};
  return L;
}
