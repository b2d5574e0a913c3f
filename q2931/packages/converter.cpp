// The SAAL converter Converter_BT, its two conversions and its two
// dictionaries.
//
//   start 0: the variables their initial values; nextstate Idle (1)
//   Idle, input init_SAAL_req(config, nempid) (2): output
//     init_SAAL_cnf(Self) (3); nextstate AwaitSAALNotify (4)
//   AwaitSAALNotify, saving every other signal, input
//     init_Q2931ss_notify(q2931sspid) (5): decision config!trunkNumber (6):
//     3: pcoDict('L0') := q2931sspid (7), q2931ssDict(q2931sspid) := 'L0'
//     (8); 1: the same for 'L1' (9, 10); 2: for 'L2' (11, 12); else
//     nothing; nextstate Idle (13)
//   Idle, input AAL_REL_IN(pco) (14): output AAL_RELEASE_IND(0) to
//     pcoDict(pco) (15); decision pco (16): 'L1' output AAL_REL_CO(pco) via
//     L1g (17), 'L2' via L2g (18), 'L0' via L0g (19); nextstate Idle (20)
//   Idle, input AAL_EST_IN(pco) (21): output AAL_ESTABLISH_IND to
//     pcoDict(pco) (22); decision pco (23): AAL_EST_CO(pco) via L1g (24),
//     L2g (25), L0g (26); nextstate Idle (27)
//   Idle, input AAL_ESTABLISH_REQ (28): output AAL_ESTABLISH_CNF to Sender
//     (29); decision q2931ssDict(Sender) (30): 'L0' output
//     AAL_EST_IN(q2931ssDict(Sender)) via L0g (31), 'L1' via L1g (32), 'L2'
//     via L2g (33); nextstate Idle (34)
//   Idle, input DSS2_PDU(pcocont) (35): the call PDUContentToAALData(
//     pcocont!cont) (36); data := its result (37); output AAL_DATA_IND(data)
//     to pcoDict(pcocont!pco) (38); nextstate Idle (39)
//   Idle, input AAL_DATA_REQ(data) (40): call AALDataToPDUContent(data, t)
//     (41); pcocont!cont := t (42); pcocont!pco := q2931ssDict(Sender) (43);
//     decision q2931ssDict(Sender) (44): 'L1' output DSS2_PDU(pcocont) via
//     L1g (45), 'L2' via L2g (46), 'L0' via L0g (47); nextstate Idle (48)
//   Idle discards every other signal (the value signals among them).
#include "q2931/packages/converter.h"

#include <cstring>

#include "kernel/krnos.h"
#include "kernel/krnpid.h"
#include "kernel/krnstr.h"
#include "q2931/interfaces/admsaalinterface.h"
#include "q2931/interfaces/intq2931ss.h"
#include "q2931/interfaces/q2931ssinterface.h"
#include "q2931/interfaces/saalinterface.h"
#include "q2931/interfaces/valuesignals.h"

// ---------------------------------------------------------------------------
// The dictionary sorts, local to the process type.

#define YPACKAGE yPrsR_z_Q2931ssTypes_00CB_converter_bt
YGARRAY(z_Q2931ssTypes_00CB2_pcotopiddict, "pcoToPIdDict", ySrtR_z_SAAL_1_pconame, xSrtR_SDL_PId)
YGARRAY_FUNCS(z_Q2931ssTypes_00CB2_pcotopiddict, z_SAAL_1_pconame, SDL_PId)
YGARRAY(z_Q2931ssTypes_00CB3_pidtopcodict, "PIdToPCODict", xSrtR_SDL_PId, ySrtR_z_SAAL_1_pconame)
YGARRAY_FUNCS(z_Q2931ssTypes_00CB3_pidtopcodict, SDL_PId, z_SAAL_1_pconame)
#undef YPACKAGE

namespace {

using yVars = yVDef_z_Q2931ssTypes_00CB_converter_bt;
using yToText = yVDef_z_Q2931ssTypes_00CB0_aaldatatopducontent;
using yToOctets = yVDef_z_Q2931ssTypes_00CB1_pducontenttoaaldata;
using yPCORecord = xSignalRecord<z_SAAL_1_pconame>;
xSortIdNode const yPCOSort = &ySrtR_z_SAAL_1_pconame;

// The three PCO names, as literals of the kernel's strings (copied where
// they are assigned).
char yL0[] = "LL0";
char yL1[] = "LL1";
char yL2[] = "LL2";

bool yIs(z_SAAL_1_pconame Name, z_SAAL_1_pconame Literal) {
  return xEq_SDL_Charstring(Name, Literal) != 0;
}

// Entries: the symbol numbers where the state tables enter the body.
enum {
  Converter_InitSAAL = 2,
  Converter_Notify = 5,
  Converter_RelIn = 14,
  Converter_EstIn = 21,
  Converter_EstReq = 28,
  Converter_PDU = 35,
  Converter_DataReq = 40
};

} // namespace

// ---------------------------------------------------------------------------
// The process type: signals, states, descriptor, variables.

YSTATE(z_Q2931ssTypes_00CB_converter_bt, Idle,
       xInput(ySigR_z_AdmSAALInterface_0_init_saal_req, Converter_InitSAAL),
       xInput(ySigR_z_SAALInterface_4_aal_rel_in, Converter_RelIn),
       xInput(ySigR_z_SAALInterface_1_aal_est_in, Converter_EstIn),
       xInput(ySigR_z_Q2931ssInterface_01_aal_establish_req, Converter_EstReq),
       xInput(ySigR_z_SAALInterface_6_dss2_pdu, Converter_PDU),
       xInput(ySigR_z_Q2931ssInterface_07_aal_data_req, Converter_DataReq))
YSTATE(z_Q2931ssTypes_00CB_converter_bt, AwaitSAALNotify,
       xInput(ySigR_z_AdmSAALInterface_2_init_q2931ss_notify, Converter_Notify), xSaveOthers())

static YPRD_FUNCTION(z_Q2931ssTypes_00CB0_aaldatatopducontent);
static YPRD_FUNCTION(z_Q2931ssTypes_00CB1_pducontenttoaaldata);

YPROCESS(z_Q2931ssTypes_00CB_converter_bt, "Converter_BT", yBloR_z_Q2931ssTypes_00C_saal_bt, yVars,
         yPAD_z_Q2931ssTypes_00CB_converter_bt,
         YSTATES(yStaR_z_Q2931ssTypes_00CB_converter_bt_Idle,
                 yStaR_z_Q2931ssTypes_00CB_converter_bt_AwaitSAALNotify),
         {.MaxInstances = 0, .IsType = true})
// The start-up signal of a process type is a child of its block type.
static xSignalNode yAvailStartUp = nullptr;
xSignalIdStruct ySigR_z_Q2931ssTypes_00CB_converter_bt = xSignalOf<xSignalRecord<>>(
    xStartupSignalEC, &yBloR_z_Q2931ssTypes_00C_saal_bt.Id, "-", &yAvailStartUp);

static std::array yVars_Converter = {
    YVARIABLE(yPrsR_z_Q2931ssTypes_00CB_converter_bt, "pcoDict", yVars, pcoDict,
              ySrtR_z_Q2931ssTypes_00CB2_pcotopiddict),
    YVARIABLE(yPrsR_z_Q2931ssTypes_00CB_converter_bt, "q2931ssDict", yVars, q2931ssDict,
              ySrtR_z_Q2931ssTypes_00CB3_pidtopcodict),
    YVARIABLE(yPrsR_z_Q2931ssTypes_00CB_converter_bt, "q2931sspid", yVars, q2931sspid,
              xSrtR_SDL_PId),
    YVARIABLE(yPrsR_z_Q2931ssTypes_00CB_converter_bt, "config", yVars, config,
              ySrtR_z_AdmQ2931ss_2_inittrunkconfig),
    YVARIABLE(yPrsR_z_Q2931ssTypes_00CB_converter_bt, "nempid", yVars, nempid, xSrtR_SDL_PId),
    YVARIABLE(yPrsR_z_Q2931ssTypes_00CB_converter_bt, "data", yVars, data,
              ySrtR_z_Q2931ss_0_aaldata),
    YVARIABLE(yPrsR_z_Q2931ssTypes_00CB_converter_bt, "pco", yVars, pco, ySrtR_z_SAAL_1_pconame),
    YVARIABLE(yPrsR_z_Q2931ssTypes_00CB_converter_bt, "pcocont", yVars, pcocont,
              ySrtR_z_SAAL_0_pcocont)};

// The two conversions.
YPROCEDURE(z_Q2931ssTypes_00CB0_aaldatatopducontent, "AALDataToPDUContent",
           yPrsR_z_Q2931ssTypes_00CB_converter_bt, yToText,
           z_Q2931ssTypes_00CB0_aaldatatopducontent, {})
static std::array yPars_ToText = {
    YPARAMETER(yPrdR_z_Q2931ssTypes_00CB0_aaldatatopducontent, "data", yToText, data,
               ySrtR_z_Q2931ss_0_aaldata),
    YINOUT(yPrdR_z_Q2931ssTypes_00CB0_aaldatatopducontent, "pdu", yToText, pdu,
           ySrtR_z_SAAL_2_pducontents),
    YVARIABLE(yPrdR_z_Q2931ssTypes_00CB0_aaldatatopducontent, "bitdata", yToText, bitdata,
              ySrtR_z_IntQ2931ss_C_aalbitdata),
    YVARIABLE(yPrdR_z_Q2931ssTypes_00CB0_aaldatatopducontent, "index", yToText, index,
              xSrtR_SDL_Integer)};
YPROCEDURE(z_Q2931ssTypes_00CB1_pducontenttoaaldata, "PDUContentToAALData",
           yPrsR_z_Q2931ssTypes_00CB_converter_bt, yToOctets,
           z_Q2931ssTypes_00CB1_pducontenttoaaldata, {})
static std::array yPars_ToOctets = {
    YPARAMETER(yPrdR_z_Q2931ssTypes_00CB1_pducontenttoaaldata, "pdu", yToOctets, pdu,
               ySrtR_z_SAAL_2_pducontents),
    YINOUT(yPrdR_z_Q2931ssTypes_00CB1_pducontenttoaaldata, "ProcedureResult!", yToOctets, Result,
           ySrtR_z_Q2931ss_0_aaldata),
    YVARIABLE(yPrdR_z_Q2931ssTypes_00CB1_pducontenttoaaldata, "bitdata", yToOctets, bitdata,
              ySrtR_z_IntQ2931ss_C_aalbitdata),
    YVARIABLE(yPrdR_z_Q2931ssTypes_00CB1_pducontenttoaaldata, "index", yToOctets, index,
              xSrtR_SDL_Integer),
    YVARIABLE(yPrdR_z_Q2931ssTypes_00CB1_pducontenttoaaldata, "bitdataset", yToOctets, bitdataset,
              xSrtR_SDL_Boolean)};

namespace {
// The subtree in the package's order: the process type and its start-up
// signal, then its procedures (each with its parameters and variables), its
// sorts, its states and its variables.
const xIdNode yNodes_Converter[] = {
    &yPrsR_z_Q2931ssTypes_00CB_converter_bt.Id,
    &ySigR_z_Q2931ssTypes_00CB_converter_bt.Id,
    &yPrdR_z_Q2931ssTypes_00CB0_aaldatatopducontent.Id,
    &yPars_ToText[0].Id,
    &yPars_ToText[1].Id,
    &yPars_ToText[2].Id,
    &yPars_ToText[3].Id,
    &yPrdR_z_Q2931ssTypes_00CB1_pducontenttoaaldata.Id,
    &yPars_ToOctets[0].Id,
    &yPars_ToOctets[1].Id,
    &yPars_ToOctets[2].Id,
    &yPars_ToOctets[3].Id,
    &yPars_ToOctets[4].Id,
    &ySrtR_z_Q2931ssTypes_00CB2_pcotopiddict.Id,
    &ySrtR_z_Q2931ssTypes_00CB3_pidtopcodict.Id,
    &yStaR_z_Q2931ssTypes_00CB_converter_bt_Idle.Id,
    &yStaR_z_Q2931ssTypes_00CB_converter_bt_AwaitSAALNotify.Id,
    &yVars_Converter[0].Id,
    &yVars_Converter[1].Id,
    &yVars_Converter[2].Id,
    &yVars_Converter[3].Id,
    &yVars_Converter[4].Id,
    &yVars_Converter[5].Id,
    &yVars_Converter[6].Id,
    &yVars_Converter[7].Id,
};
} // namespace
const xNodeList yTree_z_Q2931ssTypes_00CB_converter_bt = {yNodes_Converter,
                                                          std::size(yNodes_Converter)};

// ---------------------------------------------------------------------------
// Outputs.

namespace {

// An AAL primitive for the tester (its one parameter the PCO's name) via
// the gate of that PCO.
void yToTester(xPrsNode VarP, xSignalIdStruct &Signal, z_SAAL_1_pconame Pco, const char *Gate) {
  auto *S = xGetSignalOf<yPCORecord>(&Signal, xSysD.NoReceiver, VarP->Self);
  xAss_SDL_Charstring(&S->Param1, Pco, 0);
  xOutputVia(S, VarP, Gate);
}

// The coordination of the trunk of a PCO: NULL for a name that no trunk
// serves (none of L0, L1, L2, or a trunk not built yet), which the kernel
// reports as an output to NULL and discards.
SDL_PId yCoordinationOf(xPrsNode VarP, z_SAAL_1_pconame Pco) {
  return yExtr_z_Q2931ssTypes_00CB2_pcotopiddict(reinterpret_cast<yVars *>(VarP)->pcoDict, Pco);
}

// An AAL primitive without parameters to the coordination of a PCO.
void yToCoordination(xPrsNode VarP, xSignalIdStruct &Signal, z_SAAL_1_pconame Pco) {
  xOutput(xGetSignal(&Signal, yCoordinationOf(VarP, Pco), VarP->Self));
}

void yReleaseInd(xPrsNode VarP, z_SAAL_1_pconame Pco) {
  auto *S = xGetSignalOf<yPDef_z_Q2931ssInterface_03_aal_release_ind>(
      &ySigR_z_Q2931ssInterface_03_aal_release_ind, yCoordinationOf(VarP, Pco), VarP->Self);
  S->Param1 = 0;
  xOutput(S);
}

void yDataInd(xPrsNode VarP) {
  auto *V = reinterpret_cast<yVars *>(VarP);
  auto *S = xGetSignalOf<yPDef_z_Q2931ssInterface_06_aal_data_ind>(
      &ySigR_z_Q2931ssInterface_06_aal_data_ind, yCoordinationOf(VarP, V->pcocont.pco), VarP->Self);
  xAss_SDL_Bit_String(&S->Param1, V->data, 0);
  xOutput(S);
}

void yPDUToTester(xPrsNode VarP, const char *Gate) {
  auto *V = reinterpret_cast<yVars *>(VarP);
  auto *S = xGetSignalOf<yPDef_z_SAALInterface_6_dss2_pdu>(&ySigR_z_SAALInterface_6_dss2_pdu,
                                                           xSysD.NoReceiver, VarP->Self);
  yAss_z_SAAL_0_pcocont(&S->Param1, V->pcocont, 0);
  xOutputVia(S, VarP, Gate);
}

// The PCO of the coordination that sent the signal being consumed: a fresh
// lookup each time it is read, as the diagram reads it.
z_SAAL_1_pconame yPCOOfSender(xPrsNode VarP) {
  auto *V = reinterpret_cast<yVars *>(VarP);
  return yExtr_z_Q2931ssTypes_00CB3_pidtopcodict(V->q2931ssDict, VarP->Sender);
}

// Both dictionary entries of a trunk's PCO: the two statements of each
// answer of the decision in init_Q2931ss_notify.
void yMapPCO(yVars *V, z_SAAL_1_pconame Pco) {
  *yAddr_z_Q2931ssTypes_00CB2_pcotopiddict(&V->pcoDict, Pco) = V->q2931sspid;
  xAssigned("pcoDict... := ", &V->pcoDict, &ySrtR_z_Q2931ssTypes_00CB2_pcotopiddict);
}
void yMapPId(yVars *V, z_SAAL_1_pconame Pco) {
  xAss_SDL_Charstring(yAddr_z_Q2931ssTypes_00CB3_pidtopcodict(&V->q2931ssDict, V->q2931sspid), Pco,
                      0);
  xAssigned("q2931ssDict... := ", &V->q2931ssDict, &ySrtR_z_Q2931ssTypes_00CB3_pidtopcodict);
}

} // namespace

// ---------------------------------------------------------------------------
// The body.

YPAD_FUNCTION(yPAD_z_Q2931ssTypes_00CB_converter_bt) {
  YPAD_BEGIN(yVars)
  yAss_z_Q2931ssTypes_00CB2_pcotopiddict(&yVarP->pcoDict,
                                         yMake_z_Q2931ssTypes_00CB2_pcotopiddict(xSysD.NullPId), 0);
  yAss_z_Q2931ssTypes_00CB3_pidtopcodict(&yVarP->q2931ssDict,
                                         yMake_z_Q2931ssTypes_00CB3_pidtopcodict(nullptr), 0);
  yVarP->q2931sspid = xSysD.NullPId;
  yDef_z_AdmQ2931ss_2_inittrunkconfig(&yVarP->config);
  yVarP->nempid = xSysD.NullPId;
  xAss_SDL_Bit_String(&yVarP->data, SDL_Octet_String{0, 0, nullptr}, 0);
  xAss_SDL_Charstring(&yVarP->pco, nullptr, 0);
  yDef_z_SAAL_0_pcocont(&yVarP->pcocont);
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00CB_converter_bt_Idle);

  XINPUT(Converter_InitSAAL)
  { // input init_SAAL_req(config, nempid)
    auto *In = xSignalParams<yPDef_z_AdmSAALInterface_0_init_saal_req>(VarP);
    yVarP->config = In->Param1;
    yVarP->nempid = In->Param2;
  }
  XSYMBOL(3, OUTPUT)
  {
    auto *S = xGetSignalOf<yPDef_z_AdmSAALInterface_1_init_saal_cnf>(
        &ySigR_z_AdmSAALInterface_1_init_saal_cnf, xSysD.NoReceiver, VarP->Self);
    S->Param1 = VarP->Self;
    xOutput(S);
  }
  XSYMBOL(4, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00CB_converter_bt_AwaitSAALNotify);

  XINPUT(Converter_Notify) // input init_Q2931ss_notify(q2931sspid)
  yVarP->q2931sspid = xSignalParams<yPDef_z_AdmSAALInterface_2_init_q2931ss_notify>(VarP)->Param1;
  XSYMBOL(6, DECISION)
  yVarP->Trunk = xDecisionOf(yVarP->config.trunkNumber, &ySrtR_z_AdmQ2931ss_3_trunknumber);
  if (yVarP->Trunk == 3) {
    XSYMBOL(7, FIRSTSTATEMENT)
    yMapPCO(yVarP, yL0);
    XSTATEMENT(8, STATEMENT)
    yMapPId(yVarP, yL0);
  } else if (yVarP->Trunk == 1) {
    XSYMBOL(9, FIRSTSTATEMENT)
    yMapPCO(yVarP, yL1);
    XSTATEMENT(10, STATEMENT)
    yMapPId(yVarP, yL1);
  } else if (yVarP->Trunk == 2) {
    XSYMBOL(11, FIRSTSTATEMENT)
    yMapPCO(yVarP, yL2);
    XSTATEMENT(12, STATEMENT)
    yMapPId(yVarP, yL2);
  }
  XSYMBOL(13, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00CB_converter_bt_Idle);

  XINPUT(Converter_RelIn) // input AAL_REL_IN(pco)
  xAss_SDL_Charstring(&yVarP->pco, xSignalParams<yPCORecord>(VarP)->Param1, 0);
  XSYMBOL(15, OUTPUT)
  yReleaseInd(VarP, yVarP->pco);
  XSYMBOL(16, DECISION)
  xDecisionOf(yVarP->pco, yPCOSort);
  if (yIs(yVarP->pco, yL1)) {
    XSYMBOL(17, OUTPUT)
    yToTester(VarP, ySigR_z_SAALInterface_5_aal_rel_co, yVarP->pco, "L1g");
  } else if (yIs(yVarP->pco, yL2)) {
    XSYMBOL(18, OUTPUT)
    yToTester(VarP, ySigR_z_SAALInterface_5_aal_rel_co, yVarP->pco, "L2g");
  } else if (yIs(yVarP->pco, yL0)) {
    XSYMBOL(19, OUTPUT)
    yToTester(VarP, ySigR_z_SAALInterface_5_aal_rel_co, yVarP->pco, "L0g");
  }
  XSYMBOL(20, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00CB_converter_bt_Idle);

  XINPUT(Converter_EstIn) // input AAL_EST_IN(pco)
  xAss_SDL_Charstring(&yVarP->pco, xSignalParams<yPCORecord>(VarP)->Param1, 0);
  XSYMBOL(22, OUTPUT)
  yToCoordination(VarP, ySigR_z_Q2931ssInterface_00_aal_establish_ind, yVarP->pco);
  XSYMBOL(23, DECISION)
  xDecisionOf(yVarP->pco, yPCOSort);
  if (yIs(yVarP->pco, yL1)) {
    XSYMBOL(24, OUTPUT)
    yToTester(VarP, ySigR_z_SAALInterface_2_aal_est_co, yVarP->pco, "L1g");
  } else if (yIs(yVarP->pco, yL2)) {
    XSYMBOL(25, OUTPUT)
    yToTester(VarP, ySigR_z_SAALInterface_2_aal_est_co, yVarP->pco, "L2g");
  } else if (yIs(yVarP->pco, yL0)) {
    XSYMBOL(26, OUTPUT)
    yToTester(VarP, ySigR_z_SAALInterface_2_aal_est_co, yVarP->pco, "L0g");
  }
  XSYMBOL(27, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00CB_converter_bt_Idle);

  XINPUT(Converter_EstReq) // input AAL_ESTABLISH_REQ
  XSYMBOL(29, OUTPUT)
  xOutput(xGetSignal(&ySigR_z_Q2931ssInterface_02_aal_establish_cnf, VarP->Sender, VarP->Self));
  XSYMBOL(30, DECISION)
  xAss_SDL_Charstring(&yVarP->Question, yPCOOfSender(VarP), 0);
  xDecisionOf(yVarP->Question, yPCOSort);
  if (yIs(yVarP->Question, yL0)) {
    XSYMBOL(31, OUTPUT)
    yToTester(VarP, ySigR_z_SAALInterface_1_aal_est_in, yPCOOfSender(VarP), "L0g");
  } else if (yIs(yVarP->Question, yL1)) {
    XSYMBOL(32, OUTPUT)
    yToTester(VarP, ySigR_z_SAALInterface_1_aal_est_in, yPCOOfSender(VarP), "L1g");
  } else if (yIs(yVarP->Question, yL2)) {
    XSYMBOL(33, OUTPUT)
    yToTester(VarP, ySigR_z_SAALInterface_1_aal_est_in, yPCOOfSender(VarP), "L2g");
  }
  XSYMBOL(34, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00CB_converter_bt_Idle);

  XINPUT(Converter_PDU) // input DSS2_PDU(pcocont)
  yAss_z_SAAL_0_pcocont(&yVarP->pcocont,
                        xSignalParams<yPDef_z_SAALInterface_6_dss2_pdu>(VarP)->Param1, 0);
  XSYMBOL(36, VALUECALL)
  XCALL(yFrame_z_Q2931ssTypes_00CB1_pducontenttoaaldata(yVarP->pcocont.cont, &yVarP->ConvertedData),
        -1, 36)
  XSYMBOL(37, TASK)
  xAss_SDL_Bit_String(&yVarP->data, yVarP->ConvertedData, 0);
  xAssigned("data := ", &yVarP->data, &ySrtR_z_Q2931ss_0_aaldata);
  XSYMBOL(38, OUTPUT)
  yDataInd(VarP);
  XSYMBOL(39, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00CB_converter_bt_Idle);

  XINPUT(Converter_DataReq) // input AAL_DATA_REQ(data)
  xAss_SDL_Bit_String(&yVarP->data,
                      xSignalParams<yPDef_z_Q2931ssInterface_07_aal_data_req>(VarP)->Param1, 0);
  XSYMBOL(41, CALL)
  XCALL(yFrame_z_Q2931ssTypes_00CB0_aaldatatopducontent(yVarP->data, &yVarP->Converted), -1, 41)
  XSYMBOL(42, TASK)
  xAss_SDL_Charstring(&yVarP->pcocont.cont, yVarP->Converted, 0);
  xAssigned("pcocont... := ", &yVarP->pcocont, &ySrtR_z_SAAL_0_pcocont);
  XSYMBOL(43, TASK)
  xAss_SDL_Charstring(&yVarP->pcocont.pco, yPCOOfSender(VarP), 0);
  xAssigned("pcocont... := ", &yVarP->pcocont, &ySrtR_z_SAAL_0_pcocont);
  XSYMBOL(44, DECISION)
  xAss_SDL_Charstring(&yVarP->Question, yPCOOfSender(VarP), 0);
  xDecisionOf(yVarP->Question, yPCOSort);
  if (yIs(yVarP->Question, yL1)) {
    XSYMBOL(45, OUTPUT)
    yPDUToTester(VarP, "L1g");
  } else if (yIs(yVarP->Question, yL2)) {
    XSYMBOL(46, OUTPUT)
    yPDUToTester(VarP, "L2g");
  } else if (yIs(yVarP->Question, yL0)) {
    XSYMBOL(47, OUTPUT)
    yPDUToTester(VarP, "L0g");
  }
  XSYMBOL(48, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00CB_converter_bt_Idle);
  YPAD_END
}

// ---------------------------------------------------------------------------
// The conversions. A message's text grows a character (its octets a bit) at
// a time, as the diagram appends them; each appends into storage reserved
// for the whole result, so a message of n bits costs n steps, not n copies.
// The reservation is used only while the value is the one it holds: a value
// assigned from outside (the monitor's Assign-Value inside the loop) is
// appended to as the kernel appends.

namespace {

// pdu := pdu // C, for the frame's in/out pdu.
void yAppendCharacter(yToText *F, char C) {
  SDL_Charstring &Pdu = *F->pdu;
  if (Pdu != nullptr && Pdu == F->Reserved && F->Written + 2 < F->ReservedSize &&
      Pdu[F->Written + 1] == '\0') {
    Pdu[++F->Written] = C;
    Pdu[F->Written + 1] = '\0';
    return;
  }
  xAss_SDL_Charstring(&Pdu, xConcat_SDL_Charstring(Pdu, xMkString_SDL_Charstring(C)), 0);
  F->Reserved = nullptr;
}

// pdu := '' with room for Characters.
void yStartText(yToText *F, SDL_Integer Characters) {
  xAss_SDL_Charstring(F->pdu, nullptr, 0);
  F->ReservedSize = Characters + 2;
  F->Reserved = xAlloc_SDL_Charstring(static_cast<size_t>(F->ReservedSize));
  F->Reserved[0] = 'V';
  F->Reserved[1] = '\0';
  F->Written = 0;
  *F->pdu = F->Reserved;
}

// bitdata := bitdata // MkString(Bit), or MkString(Bit) when First.
void yAppendBit(yToOctets *F, SDL_Bit Bit, bool First) {
  SDL_Bit_String &B = F->bitdata;
  if (First) {
    xAss_SDL_Bit_String(&B, SDL_Bit_String{0, 0, nullptr}, 0);
    F->ReservedSize = xLength_SDL_Charstring(F->pdu);
    F->Reserved = xAlloc_SDL_Bit_String(static_cast<size_t>(F->ReservedSize));
    B = SDL_Bit_String{0, 1, F->Reserved};
  }
  if (B.Bits != nullptr && B.Bits == F->Reserved && B.Length < F->ReservedSize) {
    B.Bits[B.Length++] = Bit;
    return;
  }
  xAss_SDL_Bit_String(&B, xConcat_SDL_Bit_String(B, xMkString_SDL_Bit_String(Bit)), 0);
  F->Reserved = nullptr;
}

// The loops over a message's bits or characters: while nothing but the
// keyboard watches the symbols, their rounds run here. The rounds before
// the keyboard's next poll (all of them while it is not polled) run at
// once: each of their symbols counted, their questions counted off the
// keyboard's skip, and the last two symbols noted, as running them one by
// one leaves the instance. The round in which the keyboard is polled runs
// symbol by symbol, each asking the monitor as the diagram's symbols do
// (xSymbol); a question that stops the transition leaves the round at that
// symbol (true: the body suspends there and resumes at the symbol in the
// diagram's code). The string's length is found once and its elements read
// directly; the decision that ends the loop is the diagram's own.

// AALDataToPDUContent from symbol 5 while index < length(bitdata):
// symbols 5, 6, 7 (a zero bit) or 8 (a one), 9, 10.
bool yTextRounds(xPrsNode VarP, yToText *F, const xBodyUnit &U) {
  const SDL_Integer Bits = xLength_SDL_Bit_String(F->bitdata);
  while (F->index < Bits && xRoundsMayPassAtOnce()) {
    if (const int Rounds = xRoundsAtOnce(5, Bits - F->index); Rounds > 0) {
      int Ones = 0;
      const unsigned char *Bit = F->bitdata.Bits + F->index;
      SDL_Charstring &Pdu = *F->pdu;
      if (Pdu != nullptr && Pdu == F->Reserved && F->Written + Rounds + 1 < F->ReservedSize &&
          Pdu[F->Written + 1] == '\0') {
        // The characters written into the reservation at once.
        char *Out = Pdu + F->Written + 1;
        for (int R = 0; R < Rounds; ++R) {
          Ones += Bit[R] != 0 ? 1 : 0;
          Out[R] = Bit[R] != 0 ? '1' : '0';
        }
        Out[Rounds] = '\0';
        F->Written += Rounds;
      } else {
        for (int R = 0; R < Rounds; ++R) {
          Ones += Bit[R] != 0 ? 1 : 0;
          yAppendCharacter(F, Bit[R] != 0 ? '1' : '0');
        }
      }
      F->index += Rounds;
      // The symbols every round passes, and 7 or 8 by the bit.
      U.Coverage[7] += Rounds - Ones;
      U.Coverage[8] += Ones;
      xRoundsCounted(U, {5, 6, 9, 10}, Rounds);
      continue;
    }
    if (xSymbol(VarP, U, 5, 1, 5) || xSymbol(VarP, U, 6, 1, 6)) return true;
    const bool One = F->bitdata.Bits[F->index] != 0;
    if (xSymbol(VarP, U, One ? 8 : 7, 1, One ? 8 : 7)) return true;
    yAppendCharacter(F, One ? '1' : '0');
    if (xSymbol(VarP, U, 9, 1, 9)) return true;
    ++F->index;
    if (xSymbol(VarP, U, 10, 1, 10)) return true;
  }
  return false;
}

// PDUContentToAALData from symbol 5 while index <= length(pdu): symbols 5,
// 6, 7 (the first round, which makes bitdata) or 8, 9, 10 (a further
// statement), 11.
bool yOctetRounds(xPrsNode VarP, yToOctets *F, const xBodyUnit &U) {
  const SDL_Integer Characters = xLength_SDL_Charstring(F->pdu);
  while (F->index <= Characters && xRoundsMayPassAtOnce()) {
    if (const int Rounds = xRoundsAtOnce(6, Characters - F->index + 1); Rounds > 0) {
      const bool Made = F->bitdataset != 0;
      int R = 0;
      if (!Made) yAppendBit(F, F->pdu[F->index + R++] == '1' ? 1 : 0, true);
      SDL_Bit_String &B = F->bitdata;
      if (B.Bits != nullptr && B.Bits == F->Reserved &&
          B.Length + (Rounds - R) <= F->ReservedSize) {
        // The bits written into the reservation at once.
        for (; R < Rounds; ++R) B.Bits[B.Length++] = F->pdu[F->index + R] == '1' ? 1 : 0;
      } else {
        for (; R < Rounds; ++R) yAppendBit(F, F->pdu[F->index + R] == '1' ? 1 : 0, false);
      }
      F->index += Rounds;
      F->bitdataset = SDL_True;
      // The symbols every round passes, and 7 in the first round, 8 in the
      // others.
      U.Coverage[7] += Made ? 0 : 1;
      U.Coverage[8] += Made ? Rounds : Rounds - 1;
      xRoundsCounted(U, {5, 6, 9, 10, 11}, Rounds);
      continue;
    }
    if (xSymbol(VarP, U, 5, 1, 5) || xSymbol(VarP, U, 6, 1, 6)) return true;
    const bool First = !F->bitdataset;
    if (xSymbol(VarP, U, First ? 7 : 8, 1, First ? 7 : 8)) return true;
    yAppendBit(F, F->pdu[F->index] == '1' ? 1 : 0, First);
    if (xSymbol(VarP, U, 9, 1, 9)) return true;
    F->bitdataset = SDL_True;
    if (xSymbol(VarP, U, 10, 0, 10)) return true;
    ++F->index;
    if (xSymbol(VarP, U, 11, 1, 11)) return true;
  }
  return false;
}

} // namespace

static YPRD_FUNCTION(z_Q2931ssTypes_00CB0_aaldatatopducontent) {
  YPRD_BEGIN(yToText)
  XSYMBOL(1, FIRSTSTATEMENT)
  xAss_SDL_Bit_String(&yPrdVarP->bitdata, xBit_String_SDL_Octet_String(yPrdVarP->data), 0);
  xAssigned("bitdata := ", &yPrdVarP->bitdata, &ySrtR_z_IntQ2931ss_C_aalbitdata);
  XSTATEMENT(2, STATEMENT)
  yPrdVarP->index = 0;
  xAssigned("index := ", &yPrdVarP->index, &xSrtR_SDL_Integer);
  XSTATEMENT(3, STATEMENT)
  yStartText(yPrdVarP, xLength_SDL_Bit_String(yPrdVarP->bitdata));
  xAssigned("pdu := ", yPrdVarP->pdu, &ySrtR_z_SAAL_2_pducontents);
yl_nextbit:
  XLABEL(4, TASK)
  if (yTextRounds(VarP, yPrdVarP, yU_)) goto yl_suspend;
  XSYMBOL(5, DECISION)
  if (xDecision(yPrdVarP->index < xLength_SDL_Bit_String(yPrdVarP->bitdata) ? SDL_True
                                                                            : SDL_False)) {
    XSYMBOL(6, DECISION)
    if (xDecisionOf(xExtr_SDL_Bit_String(yPrdVarP->bitdata, yPrdVarP->index), &xSrtR_SDL_Bit) ==
        0) {
      XSYMBOL(7, TASK)
      yAppendCharacter(yPrdVarP, '0');
      xAssigned("pdu := ", yPrdVarP->pdu, &ySrtR_z_SAAL_2_pducontents);
    } else {
      XSYMBOL(8, TASK)
      yAppendCharacter(yPrdVarP, '1');
      xAssigned("pdu := ", yPrdVarP->pdu, &ySrtR_z_SAAL_2_pducontents);
    }
    XSYMBOL(9, TASK)
    yPrdVarP->index += 1;
    xAssigned("index := ", &yPrdVarP->index, &xSrtR_SDL_Integer);
    XJOIN(10, yl_nextbit);
  }
  XSYMBOL(11, RETURN)
  XRETURN;
  YPRD_END
}

static YPRD_FUNCTION(z_Q2931ssTypes_00CB1_pducontenttoaaldata) {
  YPRD_BEGIN(yToOctets)
  XSYMBOL(1, FIRSTSTATEMENT)
  xAss_SDL_Bit_String(&yPrdVarP->bitdata, SDL_Bit_String{0, 0, nullptr}, 0);
  xAssigned("bitdata := ", &yPrdVarP->bitdata, &ySrtR_z_IntQ2931ss_C_aalbitdata);
  XSTATEMENT(2, STATEMENT)
  yPrdVarP->index = 1;
  xAssigned("index := ", &yPrdVarP->index, &xSrtR_SDL_Integer);
  XSTATEMENT(3, STATEMENT)
  yPrdVarP->bitdataset = SDL_False;
  xAssigned("bitdataset := ", &yPrdVarP->bitdataset, &xSrtR_SDL_Boolean);
yl_nextcharacter:
  XLABEL(4, TASK)
  if (yOctetRounds(VarP, yPrdVarP, yU_)) goto yl_suspend;
  XSYMBOL(5, DECISION)
  if (xDecision(yPrdVarP->index <= xLength_SDL_Charstring(yPrdVarP->pdu) ? SDL_True : SDL_False)) {
    XSYMBOL(6, DECISION)
    if (!xDecision(yPrdVarP->bitdataset)) {
      XSYMBOL(7, TASK)
      yAppendBit(yPrdVarP, xExtr_SDL_Charstring(yPrdVarP->pdu, yPrdVarP->index) == '1' ? 1 : 0,
                 true);
      xAssigned("bitdata := ", &yPrdVarP->bitdata, &ySrtR_z_IntQ2931ss_C_aalbitdata);
    } else {
      XSYMBOL(8, TASK)
      yAppendBit(yPrdVarP, xExtr_SDL_Charstring(yPrdVarP->pdu, yPrdVarP->index) == '1' ? 1 : 0,
                 false);
      xAssigned("bitdata := ", &yPrdVarP->bitdata, &ySrtR_z_IntQ2931ss_C_aalbitdata);
    }
    XSYMBOL(9, FIRSTSTATEMENT)
    yPrdVarP->bitdataset = SDL_True;
    xAssigned("bitdataset := ", &yPrdVarP->bitdataset, &xSrtR_SDL_Boolean);
    XSTATEMENT(10, STATEMENT)
    yPrdVarP->index += 1;
    xAssigned("index := ", &yPrdVarP->index, &xSrtR_SDL_Integer);
    XJOIN(11, yl_nextcharacter);
  }
  XSYMBOL(12, RETURN)
  xAss_SDL_Bit_String(yPrdVarP->Result, xOctet_String_SDL_Octet_String(yPrdVarP->bitdata), 0);
  XRETURN;
  YPRD_END
}

xPrdNode yFrame_z_Q2931ssTypes_00CB0_aaldatatopducontent(const z_Q2931ss_0_aaldata &Data,
                                                         z_SAAL_2_pducontents *Pdu) {
  auto *F = xGetPrdOf<yToText>(&yPrdR_z_Q2931ssTypes_00CB0_aaldatatopducontent);
  xAss_SDL_Bit_String(&F->data, Data, 0);
  F->pdu = Pdu;
  return &F->Head;
}

xPrdNode yFrame_z_Q2931ssTypes_00CB1_pducontenttoaaldata(z_SAAL_2_pducontents Pdu,
                                                         z_Q2931ss_0_aaldata *Result) {
  auto *F = xGetPrdOf<yToOctets>(&yPrdR_z_Q2931ssTypes_00CB1_pducontenttoaaldata);
  xAss_SDL_Charstring(&F->pdu, Pdu, 0);
  F->Result = Result;
  return &F->Head;
}
