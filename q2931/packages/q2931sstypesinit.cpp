// The registration of package Q2931ssTypes: the initialiser that inserts
// the package's tree, unit by unit, and sets the coordinations' code points.
// It sits at the top of the package: it includes every unit, and no unit
// includes it.
#include "q2931/packages/q2931sstypesinit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "q2931/packages/blocksignals.h"
#include "q2931/packages/blocksorts.h"
#include "q2931/packages/callcontrol.h"
#include "q2931/packages/callcontrolprocs.h"
#include "q2931/packages/checkengine.h"
#include "q2931/packages/constructors.h"
#include "q2931/packages/converter.h"
#include "q2931/packages/coord.h"
#include "q2931/packages/coordnetval.h"
#include "q2931/packages/facilityind.h"
#include "q2931/packages/gfpap.h"
#include "q2931/packages/gfpcoord.h"
#include "q2931/packages/gfprequests.h"
#include "q2931/packages/incomingcallcontrol.h"
#include "q2931/packages/incomingpartycontrol.h"
#include "q2931/packages/iorestart.h"
#include "q2931/packages/nem.h"
#include "q2931/packages/netap.h"
#include "q2931/packages/netapprocedures.h"
#include "q2931/packages/outgoingcallcontrol.h"
#include "q2931/packages/outgoingpartycontrol.h"
#include "q2931/packages/partycontrol.h"
#include "q2931/packages/q2931codes.h"
#include "q2931/packages/q2931decode.h"
#include "q2931/packages/q2931ssencode.h"
#include "q2931/packages/q2931sstypes.h"
#include "q2931/packages/remoteprocedures.h"
#include "q2931/packages/userap.h"
#include "q2931/packages/valsaal.h"
#include "q2931/packages/whatusage.h"
#include "q2931/interfaces/admappq2931ssinterface.h"
#include "q2931/interfaces/admgfpinterface.h"
#include "q2931/interfaces/admq2931ssinterface.h"
#include "q2931/interfaces/admsaalinterface.h"
#include "q2931/interfaces/appq2931ssinterface.h"
#include "q2931/interfaces/gfpapdu.h"
#include "q2931/interfaces/intq2931ss.h"
#include "q2931/interfaces/q2931ss.h"
#include "q2931/interfaces/q2931ssinterface.h"
#include "q2931/interfaces/qrvcoding.h"
#include "q2931/interfaces/saal.h"
#include "q2931/interfaces/saalinterface.h"
#include "q2931/types/admq2931ss.h"
#include "q2931/types/appq2931ss.h"

// ---------------------------------------------------------------------------
// The package's nodes, as each unit lists its own: the initialiser below
// derives the order of insertion from them.

namespace {

xIdNode yNodes_Top[] = {&yBloR_z_Q2931ssTypes_0_q2931sstypes_bt.Id,
                        &yBSuR_z_Q2931ssTypes_00_q2931sstypes_bt.Id};
#define YSINGLE(Name, Node)         \
  xIdNode yNodes_##Name[] = {Node}; \
  const xNodeList yTree_##Name = {yNodes_##Name, 1};
const xNodeList yTree_Top = {yNodes_Top, std::size(yNodes_Top)};
YSINGLE(NetAP_BT, &yBloR_z_Q2931ssTypes_001_netap_bt.Id)
YSINGLE(GFPAP_BT, &yBloR_z_Q2931ssTypes_002_gfpap_bt.Id)
YSINGLE(UserAP_BT, &yBloR_z_Q2931ssTypes_003_userap_bt.Id)
YSINGLE(Q2931ss_BT, &yBloR_z_Q2931ssTypes_004_q2931ss_bt.Id)
YSINGLE(CallControl_PT, &yPrsR_z_Q2931ssTypes_0042V_callcontrol_pt.Id)
YSINGLE(Q2932_BT, &yBloR_z_Q2931ssTypes_005_q2932_bt.Id)
YSINGLE(Q2931ssNet_BT, &yBloR_z_Q2931ssTypes_006_q2931ssnet_bt.Id)
YSINGLE(Q2931ssUser_BT, &yBloR_z_Q2931ssTypes_007_q2931ssuser_bt.Id)
YSINGLE(Q2931ssNetSim_BT, &yBloR_z_Q2931ssTypes_008_q2931ssnetsim_bt.Id)
YSINGLE(Q2931ssUserSim_BT, &yBloR_z_Q2931ssTypes_009_q2931ssusersim_bt.Id)
YSINGLE(Q2931ssNetVal_BT, &yBloR_z_Q2931ssTypes_00A_q2931ssnetval_bt.Id)
YSINGLE(VALSAAL_BT, &yBloR_z_Q2931ssTypes_00B_valsaal_bt.Id)
YSINGLE(SAAL_BT, &yBloR_z_Q2931ssTypes_00C_saal_bt.Id)
YSINGLE(NEM_BT, &yBloR_z_Q2931ssTypes_00D_nem_bt.Id)

#define yUNIT(Stem) &yTree_##Stem

const xNodeList *const yUnits[] = {
    yUNIT(Top),
    yUNIT(NetAP_BT),
    yUNIT(z_Q2931ssTypes_0017_netap_pt),
    yUNIT(z_Q2931ssTypes_0017_procedures),
    yUNIT(z_Q2931ssTypes_0017_apsorts),
    yUNIT(z_Q2931ssTypes_0017_netap_states),
    yUNIT(GFPAP_BT),
    yUNIT(z_Q2931ssTypes_0025_gfpap_pt),
    yUNIT(UserAP_BT),
    yUNIT(z_Q2931ssTypes_0037_userap_pt),
    yUNIT(Q2931ss_BT),
    yUNIT(z_Q2931ssTypes_00400_whatusage),
    yUNIT(z_Q2931ssTypes_004_signals),
    yUNIT(z_Q2931ssTypes_0042A_ertopid),
    yUNIT(z_Q2931ssTypes_0042B_erstring),
    yUNIT(z_Q2931ssTypes_0042N_coord_pt),
    yUNIT(z_Q2931ssTypes_0042N_coord_pt_procedures),
    yUNIT(z_Q2931ssTypes_0042N14_q2931ssencode),
    yUNIT(z_Q2931ssTypes_0042N15_q2931ssdecode),
    yUNIT(z_Q2931ssTypes_0042N_coord_pt_clauses),
    yUNIT(z_Q2931ssTypes_0042N_coord_pt_tail),
    yUNIT(z_Q2931ssTypes_0042O_incomingcallcontrol_pt),
    yUNIT(z_Q2931ssTypes_0042O_checkers),
    yUNIT(z_Q2931ssTypes_0042O_tail),
    yUNIT(z_Q2931ssTypes_0042P_coordcontrol_pt),
    yUNIT(z_Q2931ssTypes_0042Q_incomingpartycontrol_pt),
    yUNIT(z_Q2931ssTypes_0042R_msghandler_pt),
    yUNIT(z_Q2931ssTypes_0042R5_checkstatus),
    yUNIT(z_Q2931ssTypes_0042R6_checkstatusenquiry),
    yUNIT(z_Q2931ssTypes_0042R7_checkfacility),
    yUNIT(z_Q2931ssTypes_0042R_msghandler_pt_tail),
    yUNIT(z_Q2931ssTypes_0042S_outgoingcallcontrol_pt),
    yUNIT(z_Q2931ssTypes_0042SA_checksetup),
    yUNIT(z_Q2931ssTypes_0042SB_checkconnectacknowledge),
    yUNIT(z_Q2931ssTypes_0042S_tail),
    yUNIT(z_Q2931ssTypes_0042T_partycontrol_pt),
    yUNIT(z_Q2931ssTypes_0042U_outgoingpartycontrol_pt),
    // CallControl_PT: the type, its procedures in the order of their
    // scope ids, then its timers, states and variables.
    yUNIT(CallControl_PT),
    yUNIT(z_Q2931ssTypes_0042V_procedures),
    yUNIT(z_Q2931ssTypes_0042V10_checkrelease),
    yUNIT(z_Q2931ssTypes_0042V11_checkreleasecomplete),
    yUNIT(z_Q2931ssTypes_0042V12_checknotify),
    yUNIT(z_Q2931ssTypes_0042V13_checkunknownmsg),
    yUNIT(z_Q2931ssTypes_0042V14_whatloc),
    yUNIT(z_Q2931ssTypes_0042V15_containscausevalue),
    yUNIT(z_Q2931ssTypes_0042V16_checkaddpartyer),
    yUNIT(z_Q2931ssTypes_0042V17_omiter),
    yUNIT(z_Q2931ssTypes_0042V18_truecs),
    yUNIT(z_Q2931ssTypes_0042V_tail),
    yUNIT(z_Q2931ssTypes_0042W_iorestart_pt),
    yUNIT(Q2932_BT),
    yUNIT(z_Q2931ssTypes_0059_coord_pt),
    yUNIT(z_Q2931ssTypes_005A_coordcontrol_pt),
    yUNIT(Q2931ssNet_BT),
    yUNIT(z_Q2931ssTypes_0060_whatusage),
    yUNIT(Q2931ssUser_BT),
    yUNIT(z_Q2931ssTypes_0070_whatusage),
    yUNIT(Q2931ssNetSim_BT),
    yUNIT(z_Q2931ssTypes_0080_whatusage),
    yUNIT(Q2931ssUserSim_BT),
    yUNIT(z_Q2931ssTypes_0090_whatusage),
    yUNIT(Q2931ssNetVal_BT),
    yUNIT(z_Q2931ssTypes_00A0_whatusage),
    yUNIT(z_Q2931ssTypes_00A1_coord_pt),
    yUNIT(VALSAAL_BT),
    yUNIT(z_Q2931ssTypes_00B_valsaal_bt),
    yUNIT(SAAL_BT),
    yUNIT(z_Q2931ssTypes_00CB_converter_bt),
    yUNIT(NEM_BT),
    yUNIT(z_Q2931ssTypes_00D9_nem_pt),
    yUNIT(z_Q2931ssTypes_01_createcause),
    yUNIT(z_Q2931ssTypes_02_createstatus),
    yUNIT(z_Q2931ssTypes_03_createsetupfromaddparty),
    yUNIT(z_Q2931ssTypes_04_createreleasecomplete),
    yUNIT(z_Q2931ssTypes_05_createcallproceeding),
    yUNIT(z_Q2931ssTypes_06_createrelease),
    yUNIT(z_Q2931ssTypes_07_createpartyalerting),
    yUNIT(z_Q2931ssTypes_08_createdroppartyacknowledge),
    yUNIT(z_Q2931ssTypes_09_createalerting),
    yUNIT(z_Q2931ssTypes_0A_createdropparty),
    yUNIT(z_Q2931ssTypes_0B_createconnect),
    yUNIT(z_Q2931ssTypes_0C_createstatusenquiry),
    yUNIT(z_Q2931ssTypes_0D_createaddpartyacknowledge),
    yUNIT(z_Q2931ssTypes_0E_createaddpartyreject),
    yUNIT(z_Q2931ssTypes_0F_createconnectacknowledge),
    yUNIT(z_Q2931ssTypes_0G_createrestart),
    yUNIT(z_Q2931ssTypes_0H_createrestartacknowledge),
    yUNIT(z_Q2931ssTypes_0I_processgfpresult),
    yUNIT(z_Q2931ssTypes_0J_processgfpinvoke),
    yUNIT(z_Q2931ssTypes_0K_processgfpreject),
    yUNIT(z_Q2931ssTypes_0L_processgfperror),
    yUNIT(z_Q2931ssTypes_0M_processfacilityind),
    yUNIT(z_Q2931ssTypes_0N_createfacility),
    yUNIT(z_Q2931ssTypes_0O_creategfpinvoke),
    yUNIT(z_Q2931ssTypes_0P_creategfpresult),
    yUNIT(z_Q2931ssTypes_0Q_creategfpreject),
    yUNIT(z_Q2931ssTypes_0R_creategfperror),
    yUNIT(z_Q2931ssTypes_0S_remoteprocedures),
};

} // namespace

// The order of insertion, derived from the units' node lists: each node
// before its subtree; the children of a parent grouped by kind in the
// package's declaration order (in the top block type its substructure,
// procedures and remote procedures; in another block type its procedures,
// signals, sorts and process types; in a process type its formal
// parameters, procedures, sorts, states, timers and variables; in a
// procedure its formal parameters, its result, nested procedures, sorts,
// states and variables), within one kind in the order the unit lists them.
// A process type's start-up signal follows the process type; a remote
// procedure's call and reply signals are inserted before their parameters.
namespace {

int yKindRank(xIdNode Parent, xIdNode Child) {
  switch (Parent->EC) {
    case xBlockTypeEC:
      if (Parent == &yBloR_z_Q2931ssTypes_0_q2931sstypes_bt.Id)
        return Child->EC == xSubstructureEC ? 0 : Child->EC == xProcedureEC ? 1 : 2;
      switch (Child->EC) {
        case xProcedureEC:
          return 0;
        case xSignalEC:
          return 1;
        case xSortEC:
          return 2;
        default:
          return 3; // process types with their start-up signals
      }
    case xProcessTypeEC:
      switch (Child->EC) {
        case xFormalParameterEC:
          return 0;
        case xProcedureEC:
          return 1;
        case xSortEC:
          return 2;
        case xStateEC:
          return 3;
        case xTimerEC:
          return 4;
        default:
          return 5;
      }
    case xProcedureEC:
      switch (Child->EC) {
        case xFormalParameterEC:
          return std::strcmp(Child->Name, "ProcedureResult!") == 0 ? 1 : 0;
        case xProcedureEC:
          return 2;
        case xSortEC:
          return 3;
        case xStateEC:
          return 4;
        default:
          return 5;
      }
    default:
      return 0;
  }
}

struct yPackageTree {
  std::unordered_map<xIdNode, std::vector<xIdNode>> Children;
  std::vector<xIdNode> Order;
  size_t Added = 0;

  void Add(xIdNode Node) {
    Children[Node->Parent].push_back(Node);
    ++Added;
  }
  // The children of Parent in their order; a process type's start-up
  // signal, a child of the block type, stays right behind it.
  std::vector<xIdNode> Sorted(xIdNode Parent) {
    std::vector<std::vector<xIdNode>> Groups;
    const std::vector<xIdNode> &List = Children[Parent];
    for (size_t I = 0; I < List.size(); ++I) {
      std::vector<xIdNode> G = {List[I]};
      if (List[I]->EC == xProcessTypeEC && I + 1 < List.size() &&
          List[I + 1]->EC == xStartupSignalEC)
        G.push_back(List[++I]);
      Groups.push_back(G);
    }
    std::stable_sort(Groups.begin(), Groups.end(), [&](const auto &A, const auto &B) {
      return yKindRank(Parent, A[0]) < yKindRank(Parent, B[0]);
    });
    std::vector<xIdNode> R;
    for (const auto &G : Groups) R.insert(R.end(), G.begin(), G.end());
    return R;
  }
  void Emit(xIdNode Parent) {
    const std::vector<xIdNode> Kids = Sorted(Parent);
    for (size_t I = 0; I < Kids.size(); ++I) {
      xIdNode N = Kids[I];
      Order.push_back(N);
      if (N->EC == xProcessTypeEC && I + 1 < Kids.size() && Kids[I + 1]->EC == xStartupSignalEC)
        Order.push_back(Kids[++I]);
      if (N->EC == xRPCSignalEC && I + 1 < Kids.size() && Kids[I + 1]->EC == xRPCSignalEC) {
        Order.push_back(Kids[I + 1]);
        Emit(N);
        Emit(Kids[++I]);
        continue;
      }
      Emit(N);
    }
  }
};

// The procedures declared again under another owner with the body of a
// package procedure: the GFP-only coordination's encoder and decoder, with
// copies of the subtrees of the coordination's.
struct ySubtreeCopy {
  const xNodeList *Source;
  xIdNode Copy;
};
const ySubtreeCopy ySubtreeCopies[] = {
    {&yTree_z_Q2931ssTypes_0042N14_q2931ssencode, &yPrdR_z_Q2931ssTypes_005909_q2931ssencodegfp.Id},
    {&yTree_z_Q2931ssTypes_0042N15_q2931ssdecode,
     &yPrdR_z_Q2931ssTypes_00590A_q2931ssdecodegfp.Id}};

// The two coordinations whose code points are set right after their node
// and their start-up signal, before their first child.
struct yCodePlace {
  xIdNode Type;
  xQ2931CodeSet *Codes;
};
const yCodePlace yCodePlaces[] = {
    {&yPrsR_z_Q2931ssTypes_0042N_coord_pt.Id, &yCodes_z_Q2931ssTypes_0042N},
    {&yPrsR_z_Q2931ssTypes_0059_coord_pt.Id, &yCodes_z_Q2931ssTypes_0059}};

} // namespace

void yInit_q2931sstypes() {
  static int32_t Done = 0;
  if (Done) return;
  Done = 1;
  xRegister(yPacR_z_Q2931ssTypes__q2931sstypes);
  yInit_qrvcoding();
  yInit_admgfpinterface();
  yInit_gfpapdu();
  yInit_intq2931ss();
  yInit_admsaalinterface();
  yInit_admq2931ssinterface();
  yInit_admq2931ss();
  yInit_admappq2931ssinterface();
  yInit_saal();
  yInit_saalinterface();
  yInit_q2931ss();
  yInit_q2931ssinterface();
  yInit_appq2931ss();
  yInit_appq2931ssinterface();
  yPackageTree Tree;
  for (const xNodeList *U : yUnits)
    for (size_t I = 0; I < U->Count; ++I) Tree.Add(U->Nodes[I]);
  for (const ySubtreeCopy &C : ySubtreeCopies) {
    const xNodeList Copy = xCopyOfSubtree(*C.Source, C.Copy);
    for (size_t I = 0; I < Copy.Count; ++I) Tree.Add(Copy.Nodes[I]);
  }
  Tree.Emit(&yPacR_z_Q2931ssTypes__q2931sstypes.Id);
  // A node whose parent is not in the package's tree would be lost: that is
  // a mistake in a unit's declarations, and the start-up stops on it.
  if (Tree.Order.size() != Tree.Added) {
    const std::unordered_set<xIdNode> Placed(Tree.Order.begin(), Tree.Order.end());
    for (const auto &[Parent, Kids] : Tree.Children)
      for (xIdNode K : Kids)
        if (Placed.count(K) == 0)
          fprintf(stderr,
                  "Error in the declaration of Package Q2931ssTypes:\n"
                  "%s %s has no place in its tree\n",
                  xEntityString[K->EC], K->Name);
    fflush(stdout);
    exit(1);
  }
  for (size_t I = 0; I < Tree.Order.size(); ++I) {
    xIdNode N = Tree.Order[I];
    xRegister(N);
    if (N->EC != xStartupSignalEC || I == 0) continue;
    for (const yCodePlace &C : yCodePlaces)
      if (Tree.Order[I - 1] == C.Type) xQ2931SetCodePoints(*C.Codes);
  }
}
