// The test system LoopTest (see loop_system.h), on the unit layer.
#include "tests/q2971/frontend/loop/loop_system.h"

#include <cstring>

#include "kernel/layer/structure.h"
#include "kernel/settings.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/q2971types.h"

// Sets up a system whose single process answers whoever sends to it. Peer messages go back with
// the same parameters, a trunk initialisation is confirmed, the AAL signals are met with an
// establish request, and the remaining inputs are consumed without a reply. yStateTable picks the
// transition for each signal and yPAD_Loop runs it, staying in Looping. yInit describes the tree
// through yBuild, builds it, enters the directions toward the system in yEnvConnections and
// registers the result, in that order.
xSystemIdStruct ySysR_LoopTest = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "LoopTest"}};
xBlockIdStruct yBlkR_LoopBlock = {
    .Id = {.EC = xBlockEC, .Parent = &ySysR_LoopTest.Id, .Name = "LoopBlock"}, .NumberOfInst = 1};

// Pastes the suffix onto the common prefix: yQ(16_setup) becomes ySigR_z_Q2971Interface_16_setup.
#define yQ(S) ySigR_z_Q2971Interface_##S

// ---------------------------------------------------------------------------
// Process Loop.

YUNIT(Prs, Loop, yQ(12_aal_establish_ind), yQ(14_aal_establish_cnf), yQ(15_aal_release_ind),
      yQ(16_setup), yQ(17_call_proceeding), yQ(18_alerting), yQ(19_connec),
      yQ(1A_connect_acknowledge), yQ(1B_release), yQ(1C_release_complete), yQ(1D_status_enquiry),
      yQ(1E_status), yQ(1F_restart), yQ(1G_restart_acknowledge), yQ(1H_unknown), yQ(1I_add_party),
      yQ(1J_add_party_reject), yQ(1K_add_party_acknowledge), yQ(1L_party_alerting),
      yQ(1M_drop_party), yQ(1N_drop_party_acknowledge), yQ(1O_notify), yQ(2P_init_trunk_req),
      yQ(2V_tpm_add_tp), yQ(2W_tpm_clear), yQ(36_add_party_to_trunk), yQ(38_netapp_reset_calls))

YSTATE_COLUMNS(Loop, Looping)
namespace {
// clang-format off
constexpr yStateRow_Loop yStateTable[] = {
  //                                       Looping
  {&yQ(2P_init_trunk_req),               {Loop_InitTrunk}},
  {&yQ(16_setup),                        {Loop_Peer}},
  {&yQ(17_call_proceeding),              {Loop_Peer}},
  {&yQ(18_alerting),                     {Loop_Peer}},
  {&yQ(19_connec),                       {Loop_Peer}},
  {&yQ(1A_connect_acknowledge),          {Loop_Peer}},
  {&yQ(1B_release),                      {Loop_Peer}},
  {&yQ(1C_release_complete),             {Loop_Peer}},
  {&yQ(1D_status_enquiry),               {Loop_Peer}},
  {&yQ(1E_status),                       {Loop_Peer}},
  {&yQ(1F_restart),                      {Loop_Peer}},
  {&yQ(1G_restart_acknowledge),          {Loop_Peer}},
  {&yQ(1H_unknown),                      {Loop_Peer}},
  {&yQ(1I_add_party),                    {Loop_Peer}},
  {&yQ(1J_add_party_reject),             {Loop_Peer}},
  {&yQ(1K_add_party_acknowledge),        {Loop_Peer}},
  {&yQ(1L_party_alerting),               {Loop_Peer}},
  {&yQ(1M_drop_party),                   {Loop_Peer}},
  {&yQ(1N_drop_party_acknowledge),       {Loop_Peer}},
  {&yQ(1O_notify),                       {Loop_Peer}},
  {&yQ(12_aal_establish_ind),            {Loop_AAL}},
  {&yQ(14_aal_establish_cnf),            {Loop_AAL}},
  {&yQ(15_aal_release_ind),              {Loop_AAL}},
  {&yQ(2V_tpm_add_tp),                   {Loop_Take}},
  {&yQ(2W_tpm_clear),                    {Loop_Take}},
  {&yQ(36_add_party_to_trunk),           {Loop_Take}},
  {&yQ(38_netapp_reset_calls),           {Loop_Take}},
};
// clang-format on
} // namespace
// The inputs of the state come from yStateTable. Its rows and the YUNIT list above name the same
// 27 signals, so a signal added to one belongs in the other too.
YSTATE(Loop, Looping, xInputsFrom<yStateTable>)

static YPAD_FUNCTION(yPAD_Loop);
YPROCESS(Loop, "Loop", yBlkR_LoopBlock, yVDef_Loop, yPAD_Loop, YSTATES(yStaR_Loop_Looping),
         {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(Loop, "-", yPrsR_Loop, xSignalRecord<>)

// The signal being consumed, sent back to its sender: a record of the same
// signal with the same parameters (every value of Q2971Interface is plain).
static void yReturnToSender(xPrsNode VarP) {
  // Signal is the record being consumed. It is only read here; the answer is a record of its own.
  xSignalNode In = VarP->Signal;
  xSignalIdNode Sig = In->NameNode;
  // Sender and Self trade places: the one who sent the signal becomes the receiver, and this
  // process the sender.
  xSignalNode Out = xGetSignal(Sig, VarP->Sender, VarP->Self);
  // Copying starts behind the head, because the head of the new record already carries its own
  // addressing, which the old one would overwrite. The length is the signal's full size less that
  // head, so a signal without parameters copies nothing.
  std::memcpy(reinterpret_cast<char *>(Out) + sizeof(xSignalStruct),
              reinterpret_cast<const char *>(In) + sizeof(xSignalStruct),
              Sig->SigSize - sizeof(xSignalStruct));
  SDL_Output(Out, nullptr);
}

// The value in a signal's table row selects the XINPUT label. For example, 1B_release maps to
// Loop_Peer, so symbols 6 and 7 run: the message is returned, then the state is kept.
static YPAD_FUNCTION(yPAD_Loop) {
  YPAD_BEGIN(yVDef_Loop)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(Loop_Looping);

  XINPUT(Loop_InitTrunk) // input init_trunk_req
  XSYMBOL(3, OUTPUT)
  xOutput(xGetSignalOf<xSignalRecord<>>(&yQ(2S_init_trunk_cnf), VarP->Sender, VarP->Self));
  // Naming the current state instead of Loop_Looping leaves the process where it is; with one
  // state the two come to the same.
  XSYMBOL(4, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(Loop_Peer) // input of a peer message
  XSYMBOL(6, OUTPUT)
  yReturnToSender(VarP);
  XSYMBOL(7, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // The three signals share one answer, so a release indication also leads to a new establish
  // request.
  XINPUT(Loop_AAL) // input AAL_ESTABLISH_IND, AAL_ESTABLISH_CNF, AAL_RELEASE_IND
  XSYMBOL(9, OUTPUT)
  xOutput(xGetSignalOf<xSignalRecord<>>(&yQ(13_aal_establish_req), VarP->Sender, VarP->Self));
  XSYMBOL(10, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // These signals are taken from the queue and leave no trace: nothing is sent and no variable
  // changes.
  XINPUT(Loop_Take) // input tpm_add_tp, tpm_clear, add_party_to_trunk, netapp_reset_calls
  XSYMBOL(12, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

// ---------------------------------------------------------------------------
// The structure, row by row in the order of insertion.

namespace {

// Signal lists shared by the channels and the routes behind them, so that both legs of a path
// carry the same signals.
struct ySets {
  // Has to stay ahead of UNIToEnv and UNIFromEnv: members are initialised in order of declaration,
  // and both are put together from this list.
  xSignalList Messages = {&yQ(16_setup),
                          &yQ(17_call_proceeding),
                          &yQ(1I_add_party),
                          &yQ(18_alerting),
                          &yQ(1L_party_alerting),
                          &yQ(1J_add_party_reject),
                          &yQ(1K_add_party_acknowledge),
                          &yQ(1M_drop_party),
                          &yQ(1N_drop_party_acknowledge),
                          &yQ(19_connec),
                          &yQ(1A_connect_acknowledge),
                          &yQ(1B_release),
                          &yQ(1C_release_complete),
                          &yQ(1E_status),
                          &yQ(1D_status_enquiry),
                          &yQ(1F_restart),
                          &yQ(1G_restart_acknowledge),
                          &yQ(1O_notify),
                          &yQ(1H_unknown)};
  // The 19 messages appear in both directions because the process returns them. With the establish
  // request and the trunk confirmation this list has 21 signals; the opposite one has 23.
  xSignalList UNIToEnv =
      xSignalList{&yQ(13_aal_establish_req)} + Messages + xSignalList{&yQ(2S_init_trunk_cnf)};
  xSignalList UNIFromEnv =
      xSignalList{&yQ(12_aal_establish_ind), &yQ(14_aal_establish_cnf), &yQ(15_aal_release_ind)} +
      Messages + xSignalList{&yQ(2P_init_trunk_req)};
  xSignalList NetAPCtrl = {&yQ(36_add_party_to_trunk), &yQ(37_netapp_restart_req),
                           &yQ(38_netapp_reset_calls)};
  xSignalList TPMCtrl = {&yQ(2V_tpm_add_tp), &yQ(2W_tpm_clear)};
};

// The environment's connections: the directions of the three channels
// toward the system, room for channels added at run time, the null.
xIdNode yEnvConnections[3 + 30 + 1] = {};

// Right after the system node: the environment with its instance and
// start-up signal and the predefined sorts, where the settings leave them to
// the system (the Q.2971 programs); then the packages of the model, of which
// Q2971Types registers Q2971Interface right after its own node.
void yInitEnvironmentAndPackages() {
  if (xKernelConfig.StartUp == xStartUpOrder::SystemBuildsEnvironment) {
    xInitEnvironment();
    yInit_Predefined();
  }
  yInit_q2971types(0);
}

// In each connection the first list runs from the first end to the second, and the second list
// runs back. NetAPCtrl and TPMCtrl carry signals inward only, hence None.
void yBuild(xStructure &S) {
  static const ySets Z;
  const xEntityClassType Ch = xChannelEC, Ro = xSignalrouteEC;
  const xEnd Env = xEnd::Env();
  const xSignalList None;
  auto G = [](auto &Owner, const char *Name) { return xEnd::Gate(Owner, Name); };
  auto &B = yBlkR_LoopBlock;
  auto &P = yPrsR_Loop;

  S.Node(ySysR_LoopTest).Call(yInitEnvironmentAndPackages);
  // Env is the first end of the two control channels but the second end of UNI_Channel. yInit
  // depends on this when it picks ToB or ToA, so swapping ends here means changing it there.
  S.Connection(Ch, "NetAPCtrl_Channel", ySysR_LoopTest, Env, G(B, "NetAPCtrl"), Z.NetAPCtrl, None)
      .Connection(Ch, "UNI_Channel", ySysR_LoopTest, G(B, "UNI"), Env, Z.UNIToEnv, Z.UNIFromEnv)
      .Connection(Ch, "TPMCtrl_Channel", ySysR_LoopTest, Env, G(B, "TPMCtrl"), Z.TPMCtrl, None);
  // The gate names have to match those given to G in the connections, which refer to gates by
  // owner and name.
  S.Node(B).Gate(B, "TPMCtrl").Gate(B, "NetAPCtrl").Gate(B, "UNI");
  S.Connection(Ro, "TPMCtrl_Route", B, G(B, "TPMCtrl"), G(P, "TPMCtrl"), Z.TPMCtrl, None)
      .Connection(Ro, "NetAPCtrl_Route", B, G(B, "NetAPCtrl"), G(P, "NetAPCtrl"), Z.NetAPCtrl, None)
      .Connection(Ro, "UNI_Route", B, G(P, "UNI"), G(B, "UNI"), Z.UNIToEnv, Z.UNIFromEnv);
  S.Node(P).Node(ySigR_Loop).Node(yStaR_Loop_Looping).Create(P, ySigR_Loop);
  S.Gate(P, "TPMCtrl").Gate(P, "NetAPCtrl").Gate(P, "UNI");
}

} // namespace

xIdNode *xEnvConnections = yEnvConnections;

void yInit() {
  // Repeated calls return at once, so the tree is built and registered a single time.
  static bool Done = false;
  if (Done) return;
  Done = true;
  // Static, so that the structure outlives this call: addresses obtained from it stay in
  // yEnvConnections.
  static xStructure S;
  yBuild(S);
  S.Build();
  xIdNode Sys = &ySysR_LoopTest.Id;
  // Each slot takes the direction that leads into the system: ToB where Env is the first end, ToA
  // for UNI_Channel, where it is the second. Three of the 34 slots are filled; the other 31 stay
  // null, which ends the list.
  yEnvConnections[0] = &S.ToB("NetAPCtrl_Channel", Sys)->Id;
  yEnvConnections[1] = &S.ToA("UNI_Channel", Sys)->Id;
  yEnvConnections[2] = &S.ToB("TPMCtrl_Channel", Sys)->Id;
  S.Register();
}
