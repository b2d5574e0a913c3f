// Process type GFPAP_PT: two states, two transitions. The input symbols
// take the signals' parameters into the variables.
#include "q2931/packages/gfpap.h"

#include <iterator>

#include "q2931/packages/apoutputs.h"

// Keeps a GFP access point in step with its two requests: an initialisation stores the trunk
// configuration and the partner, confirms to the sender and leads to Connected, and a restart
// request stores a trunk number and leads back to Idle. The two numbers here tie each state's
// table to the input that starts the matching steps in the body, so both places have to use the
// same ones.
enum { yE_init_gfpiop_req = 1, yE_netapp_restart_req = 2 };

YSTATE(z_Q2931ssTypes_0025_gfpap_pt, Idle,
       xInput(ySigR_z_AdmGFPInterface_0_init_gfpiop_req, yE_init_gfpiop_req))
YSTATE(z_Q2931ssTypes_0025_gfpap_pt, Connected,
       xInput(ySigR_z_AdmAppQ2931ssInterface_3_netapp_restart_req, yE_netapp_restart_req))

YPROCESS(z_Q2931ssTypes_0025_gfpap_pt, "GFPAP_PT", yBloR_z_Q2931ssTypes_002_gfpap_bt,
         yVDef_z_Q2931ssTypes_0025_gfpap_pt, yPAD_z_Q2931ssTypes_0025_gfpap_pt,
         YSTATES(yStaR_z_Q2931ssTypes_0025_gfpap_pt_Idle,
                 yStaR_z_Q2931ssTypes_0025_gfpap_pt_Connected),
         {.IsType = true})
YSTARTUP(z_Q2931ssTypes_0025_gfpap_pt, "-", yBloR_z_Q2931ssTypes_002_gfpap_bt, xSignalRecord<>)

YPAD_FUNCTION(yPAD_z_Q2931ssTypes_0025_gfpap_pt) {
  // The start-up signal carries no parameters, so all three variables get their first values here,
  // before Idle is entered.
  YPAD_BEGIN(yVDef_z_Q2931ssTypes_0025_gfpap_pt)
  yVarP->coordpartner = xSysD.NullPId;
  yDef_z_AdmQ2931ss_2_inittrunkconfig(&yVarP->config);
  yVarP->tmptrunk = 0;
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_0025_gfpap_pt_Idle);

  XINPUT(yE_init_gfpiop_req)
  {
    // The block keeps P local to this input. The body is entered at its inputs, and C++ allows no
    // jump into the scope of an initialised local.
    auto *P = xSignalParams<yPDef_z_AdmGFPInterface_0_init_gfpiop_req>(VarP);
    yVarP->config = P->Param1;
    yVarP->coordpartner = P->Param2;
  }
  // The answer goes to the sender of the request, whatever PId it names.
  XSYMBOL(4, OUTPUT)
  yOutputSelf(VarP, ySigR_z_AdmGFPInterface_1_init_gfpiop_cnf, VarP->Sender);
  XSYMBOL(5, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_0025_gfpap_pt_Connected);

  XINPUT(yE_netapp_restart_req)
  yVarP->tmptrunk =
      xSignalParams<yPDef_z_AdmAppQ2931ssInterface_3_netapp_restart_req>(VarP)->Param1;
  XSYMBOL(6, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_0025_gfpap_pt_Idle);
  YPAD_END
}

namespace {
#define yVAR_(Name, Field, Sort)                                                                 \
  YVARIABLE(yPrsR_z_Q2931ssTypes_0025_gfpap_pt, Name, yVDef_z_Q2931ssTypes_0025_gfpap_pt, Field, \
            Sort)
// The names are the model's; the fields are those of the process frame.
std::array yVars_GFPAP = {yVAR_("coordpartner", coordpartner, xSrtR_SDL_PId),
                          yVAR_("config", config, ySrtR_z_AdmQ2931ss_2_inittrunkconfig),
                          yVAR_("tmptrunk", tmptrunk, ySrtR_z_AdmQ2931ss_3_trunknumber)};
#undef yVAR_
xIdNode yNodes_GFPAP[] = {&yPrsR_z_Q2931ssTypes_0025_gfpap_pt.Id,
                          &ySigR_z_Q2931ssTypes_0025_gfpap_pt.Id,
                          &yStaR_z_Q2931ssTypes_0025_gfpap_pt_Idle.Id,
                          &yStaR_z_Q2931ssTypes_0025_gfpap_pt_Connected.Id,
                          &yVars_GFPAP[0].Id,
                          &yVars_GFPAP[1].Id,
                          &yVars_GFPAP[2].Id};
} // namespace
// The header's extern declaration gives this const external linkage, which C++ would otherwise
// make internal.
const xNodeList yTree_z_Q2931ssTypes_0025_gfpap_pt = {yNodes_GFPAP, std::size(yNodes_GFPAP)};
