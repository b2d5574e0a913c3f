// The coordination controller CoordControl_PT.
//
//   start 0: trunknr := trunkA, refp := tb_ref_point; nextstate Idle (2)
//   Idle, input init_trunk_req(trunknr, refp) (1): create Coord(SENDER,
//     trunknr, refp) (3); output init_trunk_ind(trunknr, refp, OFFSPRING)
//     (4); nextstate - (5)
#include "q2971/types/coordcontrol.h"

#include <array>
#include <vector>

#include "q2971/types/q2971types.h"

// Runs one long-lived process that turns each trunk request into a new per-trunk coordination
// process. The transition copies the request into the process variables, fills a start-up record
// from them, creates the process and then announces it. Control then returns to the single waiting
// state. The rest of the code describes the process, its state and its variables to the kernel as
// a node list.
#define yCC yPrsR_z_Q2971Types_00022E_coordcontrol_pt

YSTARTUP(z_Q2971Types_00022E_coordcontrol_pt, "-", yBloR_z_Q2971Types_0002_q2971net_bt,
         xSignalRecord<>)

namespace {
enum : int32_t { yIdle = z_Q2971Types_00022E_coordcontrol_pt_Idle };
// Links the state's input entry to the XINPUT that serves it, so both must use the same number.
enum : int32_t { yE_InitTrunk = 1 };
} // namespace

YSTATE(z_Q2971Types_00022E_coordcontrol_pt, Idle,
       xInput(ySigR_z_Q2971Interface_2P_init_trunk_req, yE_InitTrunk))
YPROCESS(z_Q2971Types_00022E_coordcontrol_pt, "CoordControl_PT",
         yBloR_z_Q2971Types_0002_q2971net_bt, yCoordControl,
         yPAD_z_Q2971Types_00022E_coordcontrol_pt,
         YSTATES(yStaR_z_Q2971Types_00022E_coordcontrol_pt_Idle), {.IsType = true})

namespace {
std::array yVars_CoordControl = {
    YVARIABLE(yCC, "trunknr", yCoordControl, trunknr, ySrtR_z_Q2971Interface_4I_trunknumber),
    YVARIABLE(yCC, "refp", yCoordControl, refp, ySrtR_z_Q2971Interface_4K_referencepointtype)};
} // namespace

YPAD_FUNCTION(yPAD_z_Q2971Types_00022E_coordcontrol_pt) {
  YPAD_BEGIN(yCoordControl)
  yVarP->trunknr = z_Q2971Interface_4I0_trunka;
  // These starting values are overwritten by the first request before any step here reads them.
  yVarP->refp = z_Q2971Interface_4K0_tb_ref_point;
  XSYMBOL(2, NEXTSTATE)
  XNEXTSTATE(yIdle);

  XINPUT(yE_InitTrunk) // init_trunk_req(trunknr, refp)
  {
    auto *S = xSignalParams<yPDef_z_Q2971Interface_2P_init_trunk_req>(VarP);
    yVarP->trunknr = S->Param1;
    yVarP->refp = S->Param2;
  }
  XSYMBOL(3, CREATE)
  {
    // The set named Coord of the controller's own block instance, whatever
    // its process type; its UNI partner is the sender of the request.
    xPrsIdNode Set = xProcessSetIn(VarP, "Coord");
    auto *S = xStartUpOf<yPDef_z_Q2971Types_00022E_coordstartup>(VarP, Set);
    if (S != nullptr) {
      // Parameters go by position and must keep the order of yCoordStartUp: UNI, trunknr, rptype.
      S->Param1 = VarP->Sender;
      S->Param2 = yVarP->trunknr;
      S->Param3 = yVarP->refp;
    }
    xCreate(VarP, Set, S);
  }
  XSYMBOL(4, OUTPUT)
  {
    auto *S = xGetSignalOf<yPDef_z_Q2971Interface_2Q_init_trunk_ind>(
        &ySigR_z_Q2971Interface_2Q_init_trunk_ind, xSysD.NoReceiver, VarP->Self);
    S->Param1 = yVarP->trunknr;
    S->Param2 = yVarP->refp;
    // Offspring names the process just created, so this output must follow the create.
    S->Param3 = VarP->Offspring;
    xOutput(S);
  }
  XSYMBOL(5, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

namespace {
std::vector<xIdNode> yCoordControlNodes() {
  std::vector<xIdNode> L = {&yCC.Id, &ySigR_z_Q2971Types_00022E_coordcontrol_pt.Id,
                            &yStaR_z_Q2971Types_00022E_coordcontrol_pt_Idle.Id};
  // Taken by reference because the list keeps addresses of the array's own elements; a loop copy
  // would leave dangling pointers.
  for (xVarIdStruct &V : yVars_CoordControl) L.push_back(&V.Id);
  return L;
}
} // namespace

const xNodeList yTree_z_Q2971Types_00022E_coordcontrol_pt = [] {
  // Static, because the returned node list refers to this vector's storage after the lambda has
  // ended.
  static const std::vector<xIdNode> Nodes = yCoordControlNodes();
  return xNodeList{Nodes.data(), Nodes.size()};
}();
