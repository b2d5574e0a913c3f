// The relays of the validation configuration: VALConvCoord_PT and
// VALConv_PT, and the signals of their block type.
//
// VALConvCoord_PT
//   start 0: the variables their initial values; nextstate AwaitVALConv1 (1)
//   AwaitVALConv1, saving init_SAAL_req and init_Q2931ss_notify, input
//     valconv_notify(valconv1) (2): nextstate AwaitVALConv2 (3); the same in
//     AwaitVALConv2 for valconv2 (4, 5) and AwaitVALConv3 for valconv3,
//     which leads to Idle (6, 7)
//   Idle, input init_SAAL_req(config, nempid) (8): decision
//     config!trunkNumber (9): 1 output init_SAAL_cnf(valconv1) (10), 2 the
//     same with valconv2 (11), 3 with valconv3 (12), any other value the
//     decision error; nextstate Idle (13)
//
// VALConv_PT
//   start 0: msg := default, coord := NULL; output valconv_notify(Self) (1);
//     nextstate Unconnected (2)
//   Unconnected, saving every other signal, input init_Q2931ss_notify(coord)
//     (3): nextstate Idle (4)
//   Idle, input of any value indication X(msg) (5): output X(msg) to coord
//     (6); nextstate Idle (7)
//   Idle, input of any value request X(msg) (8): output X(msg) via the first
//     gate of the instance set (9); nextstate Idle (10)
//   Idle discards the AAL primitives, the DSS2 PDU and init_Q2931ss_notify.
#include "q2931/packages/valsaal.h"

#include "q2931/interfaces/admsaalinterface.h"
#include "q2931/interfaces/q2931ss.h"
#include "q2931/interfaces/q2931ssinterface.h"
#include "q2931/interfaces/saalinterface.h"
#include "q2931/interfaces/valuesignals.h"

YSIGNAL(z_Q2931ssTypes_00B0_valconv_notify, xSignalEC, "valconv_notify",
        yBloR_z_Q2931ssTypes_00B_valsaal_bt, yPDef_z_Q2931ssTypes_00B0_valconv_notify,
        xSrtR_SDL_PId)
YSIGNAL(z_Q2931ssTypes_00B1_valconv_init_req, xSignalEC, "valconv_init_req",
        yBloR_z_Q2931ssTypes_00B_valsaal_bt, yPDef_z_Q2931ssTypes_00B1_valconv_init_req,
        xSrtR_SDL_PId)

namespace {

using yCoordVars = yVDef_z_Q2931ssTypes_00BO_valconvcoord_pt;
using yRelayVars = yVDef_z_Q2931ssTypes_00BP_valconv_pt;
// Every value signal carries one message record.
using yValueRecord = xSignalRecord<z_AppQ2931ss_1V_q2931ssmessage>;

enum {
  VALConvCoord_First = 2,
  VALConvCoord_Second = 4,
  VALConvCoord_Third = 6,
  VALConvCoord_InitSAAL = 8
};
enum { VALConv_Notify = 3, VALConv_Indication = 5, VALConv_Request = 8 };

// A start-up signal of a process type of the block type, one of its
// children.
constexpr xSignalIdStruct yStartUp(xSignalNode *Avail) {
  return xSignalOf<xSignalRecord<>>(xStartupSignalEC, &yBloR_z_Q2931ssTypes_00B_valsaal_bt.Id, "-",
                                    Avail);
}
xSignalNode yAvailCoordStartUp = nullptr, yAvailRelayStartUp = nullptr;

} // namespace

// ---------------------------------------------------------------------------
// VALConvCoord_PT.

inline constexpr auto yValConvCoord_Saves =
    xItems(xSave(ySigR_z_AdmSAALInterface_0_init_saal_req),
           xSave(ySigR_z_AdmSAALInterface_2_init_q2931ss_notify));
YSTATE(z_Q2931ssTypes_00BO_valconvcoord_pt, AwaitVALConv1,
       xInput(ySigR_z_Q2931ssTypes_00B0_valconv_notify, VALConvCoord_First), yValConvCoord_Saves)
YSTATE(z_Q2931ssTypes_00BO_valconvcoord_pt, AwaitVALConv2,
       xInput(ySigR_z_Q2931ssTypes_00B0_valconv_notify, VALConvCoord_Second), yValConvCoord_Saves)
YSTATE(z_Q2931ssTypes_00BO_valconvcoord_pt, AwaitVALConv3,
       xInput(ySigR_z_Q2931ssTypes_00B0_valconv_notify, VALConvCoord_Third), yValConvCoord_Saves)
YSTATE(z_Q2931ssTypes_00BO_valconvcoord_pt, Idle,
       xInput(ySigR_z_AdmSAALInterface_0_init_saal_req, VALConvCoord_InitSAAL))

YPROCESS(z_Q2931ssTypes_00BO_valconvcoord_pt, "VALConvCoord_PT",
         yBloR_z_Q2931ssTypes_00B_valsaal_bt, yCoordVars, yPAD_z_Q2931ssTypes_00BO_valconvcoord_pt,
         YSTATES(yStaR_z_Q2931ssTypes_00BO_valconvcoord_pt_AwaitVALConv1,
                 yStaR_z_Q2931ssTypes_00BO_valconvcoord_pt_AwaitVALConv2,
                 yStaR_z_Q2931ssTypes_00BO_valconvcoord_pt_AwaitVALConv3,
                 yStaR_z_Q2931ssTypes_00BO_valconvcoord_pt_Idle),
         {.MaxInstances = 0, .IsType = true})
xSignalIdStruct ySigR_z_Q2931ssTypes_00BO_valconvcoord_pt = yStartUp(&yAvailCoordStartUp);
static std::array yVars_VALConvCoord = {
    YVARIABLE(yPrsR_z_Q2931ssTypes_00BO_valconvcoord_pt, "q2931sspid", yCoordVars, q2931sspid,
              xSrtR_SDL_PId),
    YVARIABLE(yPrsR_z_Q2931ssTypes_00BO_valconvcoord_pt, "config", yCoordVars, config,
              ySrtR_z_AdmQ2931ss_2_inittrunkconfig),
    YVARIABLE(yPrsR_z_Q2931ssTypes_00BO_valconvcoord_pt, "nempid", yCoordVars, nempid,
              xSrtR_SDL_PId),
    YVARIABLE(yPrsR_z_Q2931ssTypes_00BO_valconvcoord_pt, "tr", yCoordVars, tr,
              ySrtR_z_AdmQ2931ss_3_trunknumber),
    YVARIABLE(yPrsR_z_Q2931ssTypes_00BO_valconvcoord_pt, "valconv1", yCoordVars, valconv1,
              xSrtR_SDL_PId),
    YVARIABLE(yPrsR_z_Q2931ssTypes_00BO_valconvcoord_pt, "valconv2", yCoordVars, valconv2,
              xSrtR_SDL_PId),
    YVARIABLE(yPrsR_z_Q2931ssTypes_00BO_valconvcoord_pt, "valconv3", yCoordVars, valconv3,
              xSrtR_SDL_PId)};

namespace {
SDL_PId yNotifier(xPrsNode VarP) {
  return xSignalParams<yPDef_z_Q2931ssTypes_00B0_valconv_notify>(VarP)->Param1;
}
void yAnswer(xPrsNode VarP, const SDL_PId &Relay) {
  auto *S = xGetSignalOf<yPDef_z_AdmSAALInterface_1_init_saal_cnf>(
      &ySigR_z_AdmSAALInterface_1_init_saal_cnf, xSysD.NoReceiver, VarP->Self);
  S->Param1 = Relay;
  xOutput(S);
}
} // namespace

YPAD_FUNCTION(yPAD_z_Q2931ssTypes_00BO_valconvcoord_pt) {
  YPAD_BEGIN(yCoordVars)
  yVarP->q2931sspid = xSysD.NullPId;
  yDef_z_AdmQ2931ss_2_inittrunkconfig(&yVarP->config);
  yVarP->nempid = xSysD.NullPId;
  yVarP->tr = 0;
  yVarP->valconv1 = xSysD.NullPId;
  yVarP->valconv2 = xSysD.NullPId;
  yVarP->valconv3 = xSysD.NullPId;
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00BO_valconvcoord_pt_AwaitVALConv1);

  XINPUT(VALConvCoord_First) // input valconv_notify(valconv1)
  yVarP->valconv1 = yNotifier(VarP);
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00BO_valconvcoord_pt_AwaitVALConv2);

  XINPUT(VALConvCoord_Second) // input valconv_notify(valconv2)
  yVarP->valconv2 = yNotifier(VarP);
  XSYMBOL(5, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00BO_valconvcoord_pt_AwaitVALConv3);

  XINPUT(VALConvCoord_Third) // input valconv_notify(valconv3)
  yVarP->valconv3 = yNotifier(VarP);
  XSYMBOL(7, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00BO_valconvcoord_pt_Idle);

  XINPUT(VALConvCoord_InitSAAL)
  { // input init_SAAL_req(config, nempid)
    auto *In = xSignalParams<yPDef_z_AdmSAALInterface_0_init_saal_req>(VarP);
    yVarP->config = In->Param1;
    yVarP->nempid = In->Param2;
  }
  XSYMBOL(9, DECISION)
  yVarP->Trunk = xDecisionOf(yVarP->config.trunkNumber, &ySrtR_z_AdmQ2931ss_3_trunknumber);
  if (yVarP->Trunk == 1) {
    XSYMBOL(10, OUTPUT)
    yAnswer(VarP, yVarP->valconv1);
  } else if (yVarP->Trunk == 2) {
    XSYMBOL(11, OUTPUT)
    yAnswer(VarP, yVarP->valconv2);
  } else if (yVarP->Trunk == 3) {
    XSYMBOL(12, OUTPUT)
    yAnswer(VarP, yVarP->valconv3);
  } else {
    xDecisionError(yVarP->Trunk, &ySrtR_z_AdmQ2931ss_3_trunknumber);
    goto yl_suspend;
  }
  XSYMBOL(13, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00BO_valconvcoord_pt_Idle);
  YPAD_END
}

// ---------------------------------------------------------------------------
// VALConv_PT.

YSTATE(z_Q2931ssTypes_00BP_valconv_pt, Unconnected,
       xInput(ySigR_z_AdmSAALInterface_2_init_q2931ss_notify, VALConv_Notify), xSaveOthers())
YSTATE(z_Q2931ssTypes_00BP_valconv_pt, Idle, xInputs(yValueIndications, VALConv_Indication),
       xInputs(yValueRequests, VALConv_Request))

YPROCESS(z_Q2931ssTypes_00BP_valconv_pt, "VALConv_PT", yBloR_z_Q2931ssTypes_00B_valsaal_bt,
         yRelayVars, yPAD_z_Q2931ssTypes_00BP_valconv_pt,
         YSTATES(yStaR_z_Q2931ssTypes_00BP_valconv_pt_Unconnected,
                 yStaR_z_Q2931ssTypes_00BP_valconv_pt_Idle),
         {.MaxInstances = 0, .IsType = true})
xSignalIdStruct ySigR_z_Q2931ssTypes_00BP_valconv_pt = yStartUp(&yAvailRelayStartUp);
static std::array yVars_VALConv = {
    YVARIABLE(yPrsR_z_Q2931ssTypes_00BP_valconv_pt, "msg", yRelayVars, msg,
              ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
    YVARIABLE(yPrsR_z_Q2931ssTypes_00BP_valconv_pt, "coord", yRelayVars, coord, xSrtR_SDL_PId)};

namespace {
// msg := the message of the value signal being consumed; the same signal
// with msg, to To (NoReceiver: by routing via Via).
void yTakeMessage(xPrsNode VarP) {
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&reinterpret_cast<yRelayVars *>(VarP)->msg,
                                      xSignalParams<yValueRecord>(VarP)->Param1, 0);
}
void yRelay(xPrsNode VarP, const SDL_PId &To, xIdNode *Via) {
  auto *S = xGetSignalOf<yValueRecord>(VarP->Signal->NameNode, To, VarP->Self);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param1, reinterpret_cast<yRelayVars *>(VarP)->msg, 0);
  xOutput(S, Via);
}
// The first gate of the instance set: the first of its connections.
xIdNode yFirstGate(xPrsNode VarP) {
  xIdNode *C = VarP->NameNode->ToId;
  return C != nullptr && C[0] != nullptr && C[0]->EC == xGateEC ? C[0] : nullptr;
}
} // namespace

YPAD_FUNCTION(yPAD_z_Q2931ssTypes_00BP_valconv_pt) {
  YPAD_BEGIN(yRelayVars)
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&yVarP->msg);
  yVarP->coord = xSysD.NullPId;
  XSYMBOL(1, OUTPUT)
  {
    auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_00B0_valconv_notify>(
        &ySigR_z_Q2931ssTypes_00B0_valconv_notify, xSysD.NoReceiver, VarP->Self);
    S->Param1 = VarP->Self;
    xOutput(S);
  }
  XSYMBOL(2, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00BP_valconv_pt_Unconnected);

  XINPUT(VALConv_Notify) // input init_Q2931ss_notify(coord)
  yVarP->coord = xSignalParams<yPDef_z_AdmSAALInterface_2_init_q2931ss_notify>(VarP)->Param1;
  XSYMBOL(4, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00BP_valconv_pt_Idle);

  XINPUT(VALConv_Indication) // input X(msg), X a value indication
  yTakeMessage(VarP);
  XSYMBOL(6, OUTPUT)
  yRelay(VarP, yVarP->coord, nullptr);
  XSYMBOL(7, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00BP_valconv_pt_Idle);

  XINPUT(VALConv_Request) // input X(msg), X a value request
  yTakeMessage(VarP);
  XSYMBOL(9, OUTPUT)
  {
    xIdNode Via[2] = {yFirstGate(VarP), nullptr};
    yRelay(VarP, xSysD.NoReceiver, Via);
  }
  XSYMBOL(10, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00BP_valconv_pt_Idle);
  YPAD_END
}

// ---------------------------------------------------------------------------
// The block type's subtree below VALSAAL_BT.

namespace {
const xIdNode yNodes_VALSAAL[] = {
    &ySigR_z_Q2931ssTypes_00B0_valconv_notify.Id,
    &yParR_z_Q2931ssTypes_00B0_valconv_notify[0].Id,
    &ySigR_z_Q2931ssTypes_00B1_valconv_init_req.Id,
    &yParR_z_Q2931ssTypes_00B1_valconv_init_req[0].Id,
    &yPrsR_z_Q2931ssTypes_00BO_valconvcoord_pt.Id,
    &ySigR_z_Q2931ssTypes_00BO_valconvcoord_pt.Id,
    &yStaR_z_Q2931ssTypes_00BO_valconvcoord_pt_AwaitVALConv1.Id,
    &yStaR_z_Q2931ssTypes_00BO_valconvcoord_pt_AwaitVALConv2.Id,
    &yStaR_z_Q2931ssTypes_00BO_valconvcoord_pt_AwaitVALConv3.Id,
    &yStaR_z_Q2931ssTypes_00BO_valconvcoord_pt_Idle.Id,
    &yVars_VALConvCoord[0].Id,
    &yVars_VALConvCoord[1].Id,
    &yVars_VALConvCoord[2].Id,
    &yVars_VALConvCoord[3].Id,
    &yVars_VALConvCoord[4].Id,
    &yVars_VALConvCoord[5].Id,
    &yVars_VALConvCoord[6].Id,
    &yPrsR_z_Q2931ssTypes_00BP_valconv_pt.Id,
    &ySigR_z_Q2931ssTypes_00BP_valconv_pt.Id,
    &yStaR_z_Q2931ssTypes_00BP_valconv_pt_Unconnected.Id,
    &yStaR_z_Q2931ssTypes_00BP_valconv_pt_Idle.Id,
    &yVars_VALConv[0].Id,
    &yVars_VALConv[1].Id,
};
} // namespace
const xNodeList yTree_z_Q2931ssTypes_00B_valsaal_bt = {yNodes_VALSAAL, std::size(yNodes_VALSAAL)};
