// The network element manager NEM_PT and its procedure buildStack.
//
//   start 0: firstCPN := default, atrunk := 0; call buildStack(1) (1);
//     call buildStack(2) (2); call buildStack(3) (3); output
//     init_trunks_done (4); nextstate Established (5)
//   Established, input trunk_understands_no_ptmp(atrunk) (6): nextstate -
//     (7); every other signal is discarded
//
//   buildStack(trunknr), start 0: config!trunkNumber := trunknr (1),
//     config!typeOfRP := tbRefPoint (2), config!supportedProtocol :=
//     q2971Supported (3); output init_SAAL_req(config, Self) (4); nextstate
//     expectSAALAnswer (5)
//   expectSAALAnswer, input init_SAAL_cnf(saalpid) (6): output
//     init_Q2931ss_req(config, saalpid) (7); nextstate expectQ2931ssAnswer (8)
//   expectQ2931ssAnswer, input init_Q2931ss_cnf(q2931sspid) (9): output
//     init_Q2931ss_notify(q2931sspid) to saalpid (10); output
//     init_AppQ2931ss_req(config, q2931sspid) (11); nextstate expectAppAnswer
//     (12)
//   expectAppAnswer, input init_AppQ2931ss_cnf(apppid) (13): output
//     init_AppQ2931ss_notify(apppid, NULL) to q2931sspid (14); return (15)
//   Each state of buildStack saves every other signal.
#include "q2931/packages/nem.h"

#include "q2931/interfaces/admappq2931ssinterface.h"
#include "q2931/interfaces/admgfpinterface.h"
#include "q2931/interfaces/admq2931ssinterface.h"
#include "q2931/interfaces/admsaalinterface.h"

namespace {

using yVars = yVDef_z_Q2931ssTypes_00D9_nem_pt;
using yFrame = yVDef_z_Q2931ssTypes_00D90_buildstack;

// Entries: the symbol numbers where the state tables enter the bodies.
enum { NEM_NoPtmp = 6 };
// Each value is the number of the input symbol in the body and must equal both the entry in the
// YSTATE tables and the XINPUT that carries it. The numbers between them belong to the other
// symbols: in buildStack 7 and 8 are the output and nextstate that follow input 6, so the next
// input is 9.
enum { BuildStack_SAAL = 6, BuildStack_Q2931ss = 9, BuildStack_App = 13 };

} // namespace

YSTATE(z_Q2931ssTypes_00D9_nem_pt, Established,
       xInput(ySigR_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp, NEM_NoPtmp))

YUNIT_IN(z_Q2931ssTypes_00D90_buildstack, z_Q2931ssTypes_00D9_nem_pt)
YSTATE(z_Q2931ssTypes_00D90_buildstack, expectSAALAnswer,
       xInput(ySigR_z_AdmSAALInterface_1_init_saal_cnf, BuildStack_SAAL), xSaveOthers())
YSTATE(z_Q2931ssTypes_00D90_buildstack, expectQ2931ssAnswer,
       xInput(ySigR_z_AdmQ2931ssInterface_1_init_q2931ss_cnf, BuildStack_Q2931ss), xSaveOthers())
YSTATE(z_Q2931ssTypes_00D90_buildstack, expectAppAnswer,
       xInput(ySigR_z_AdmAppQ2931ssInterface_1_init_appq2931ss_cnf, BuildStack_App), xSaveOthers())

static YPRD_FUNCTION(z_Q2931ssTypes_00D90_buildstack);

// MaxInstances is 0 because this describes a type. Instances come from instance sets that are
// created with the type's start-up signal, declared just below.
YPROCESS(z_Q2931ssTypes_00D9_nem_pt, "NEM_PT", yBloR_z_Q2931ssTypes_00D_nem_bt, yVars,
         yPAD_z_Q2931ssTypes_00D9_nem_pt, YSTATES(yStaR_z_Q2931ssTypes_00D9_nem_pt_Established),
         {.MaxInstances = 0, .IsType = true})
// The start-up signal of a process type is a child of its block type.
static xSignalNode yAvailStartUp = nullptr;
xSignalIdStruct ySigR_z_Q2931ssTypes_00D9_nem_pt = xSignalOf<xSignalRecord<>>(
    xStartupSignalEC, &yBloR_z_Q2931ssTypes_00D_nem_bt.Id, "-", &yAvailStartUp);
// Each descriptor pairs a field of the process record with its name and sort. A field added to the
// record needs an entry here and another in yNodes_NEM, which lists the descriptors by index.
static std::array yVars_NEM = {YVARIABLE(yPrsR_z_Q2931ssTypes_00D9_nem_pt, "firstCPN", yVars,
                                         firstCPN, ySrtR_z_AppQ2931ss_12_calledpartynumber),
                               YVARIABLE(yPrsR_z_Q2931ssTypes_00D9_nem_pt, "atrunk", yVars, atrunk,
                                         ySrtR_z_AdmQ2931ss_3_trunknumber)};

// The three states listed here are the ones the procedure can wait in. They belong to the
// procedure, not to NEM_PT, so while buildStack waits, its save rules apply and not those of
// Established.
YPROCEDURE_STATES(z_Q2931ssTypes_00D90_buildstack, "buildStack", yPrsR_z_Q2931ssTypes_00D9_nem_pt,
                  yFrame, z_Q2931ssTypes_00D90_buildstack,
                  YSTATES(yStaR_z_Q2931ssTypes_00D90_buildstack_expectSAALAnswer,
                          yStaR_z_Q2931ssTypes_00D90_buildstack_expectQ2931ssAnswer,
                          yStaR_z_Q2931ssTypes_00D90_buildstack_expectAppAnswer),
                  {})
static std::array yPars_BuildStack = {
    YPARAMETER(yPrdR_z_Q2931ssTypes_00D90_buildstack, "trunknr", yFrame, trunknr,
               ySrtR_z_AdmQ2931ss_3_trunknumber),
    YVARIABLE(yPrdR_z_Q2931ssTypes_00D90_buildstack, "config", yFrame, config,
              ySrtR_z_AdmQ2931ss_2_inittrunkconfig),
    YVARIABLE(yPrdR_z_Q2931ssTypes_00D90_buildstack, "saalpid", yFrame, saalpid, xSrtR_SDL_PId),
    YVARIABLE(yPrdR_z_Q2931ssTypes_00D90_buildstack, "q2931sspid", yFrame, q2931sspid,
              xSrtR_SDL_PId),
    YVARIABLE(yPrdR_z_Q2931ssTypes_00D90_buildstack, "apppid", yFrame, apppid, xSrtR_SDL_PId)};

namespace {
// The subtree in the package's order: the process type and its start-up
// signal, its procedure (its parameter, its states, its variables), its
// state and its variables.
const xIdNode yNodes_NEM[] = {
    &yPrsR_z_Q2931ssTypes_00D9_nem_pt.Id,
    &ySigR_z_Q2931ssTypes_00D9_nem_pt.Id,
    &yPrdR_z_Q2931ssTypes_00D90_buildstack.Id,
    &yPars_BuildStack[0].Id,
    &yStaR_z_Q2931ssTypes_00D90_buildstack_expectSAALAnswer.Id,
    &yStaR_z_Q2931ssTypes_00D90_buildstack_expectQ2931ssAnswer.Id,
    &yStaR_z_Q2931ssTypes_00D90_buildstack_expectAppAnswer.Id,
    &yPars_BuildStack[1].Id,
    &yPars_BuildStack[2].Id,
    &yPars_BuildStack[3].Id,
    &yPars_BuildStack[4].Id,
    &yStaR_z_Q2931ssTypes_00D9_nem_pt_Established.Id,
    &yVars_NEM[0].Id,
    &yVars_NEM[1].Id,
};
} // namespace
// The length is taken from the array, so a new node only has to be put at its right place in the
// list. The parameter of buildStack is index 0 and stands before the states, while its variables,
// 1 to 4, stand after them.
const xNodeList yTree_z_Q2931ssTypes_00D9_nem_pt = {yNodes_NEM, std::size(yNodes_NEM)};

xPrdNode yFrame_z_Q2931ssTypes_00D90_buildstack(z_AdmQ2931ss_3_trunknumber Trunk) {
  // The trunk number is put into the frame before the call starts. The start of buildStack gives
  // values to its other variables but leaves trunknr alone, so the number set here is the one it
  // reads.
  auto *F = xGetPrdOf<yFrame>(&yPrdR_z_Q2931ssTypes_00D90_buildstack);
  F->trunknr = Trunk;
  return &F->Head;
}

YPAD_FUNCTION(yPAD_z_Q2931ssTypes_00D9_nem_pt) {
  YPAD_BEGIN(yVars)
  yDef_z_AppQ2931ss_12_calledpartynumber(&yVarP->firstCPN);
  yVarP->atrunk = 0;
  // The calls run strictly one after the other. buildStack returns only after its third answer, so
  // trunk 2 is not requested until trunk 1 is complete, and init_trunks_done goes out when all
  // three are. That order matters to NetAP_PT, which stays in PreIdle, saving call signals, until
  // it receives init_trunks_done.
  XSYMBOL(1, CALL)
  XCALL(yFrame_z_Q2931ssTypes_00D90_buildstack(1), -1, 1)
  XSYMBOL(2, CALL)
  XCALL(yFrame_z_Q2931ssTypes_00D90_buildstack(2), -1, 2)
  XSYMBOL(3, CALL)
  XCALL(yFrame_z_Q2931ssTypes_00D90_buildstack(3), -1, 3)
  XSYMBOL(4, OUTPUT)
  xOutput(
      xGetSignal(&ySigR_z_AdmAppQ2931ssInterface_5_init_trunks_done, xSysD.NoReceiver, VarP->Self));
  XSYMBOL(5, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00D9_nem_pt_Established);

  XINPUT(NEM_NoPtmp) // input trunk_understands_no_ptmp(atrunk)
  yVarP->atrunk =
      xSignalParams<yPDef_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp>(VarP)->Param1;
  // The nextstate uses the state the signal was taken in instead of a named one, so this
  // transition changes only atrunk.
  XSYMBOL(7, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

static YPRD_FUNCTION(z_Q2931ssTypes_00D90_buildstack) {
  // The procedure is left at every nextstate and entered again at the symbol of the answer.
  // Whatever must survive a wait is therefore kept in the frame, while the signal pointers named S
  // live only inside their own block.
  YPRD_BEGIN(yFrame)
  yDef_z_AdmQ2931ss_2_inittrunkconfig(&yPrdVarP->config);
  // The three PIds are unknown at the start and are filled one by one from the answers. Each is
  // used only after the input that sets it.
  yPrdVarP->saalpid = xSysD.NullPId;
  yPrdVarP->q2931sspid = xSysD.NullPId;
  yPrdVarP->apppid = xSysD.NullPId;
  XSYMBOL(1, FIRSTSTATEMENT)
  yPrdVarP->config.trunkNumber = yPrdVarP->trunknr;
  // Only one field has changed, but the whole config is passed, because the descriptor given with
  // it is that of the structure.
  xAssigned("config... := ", &yPrdVarP->config, &ySrtR_z_AdmQ2931ss_2_inittrunkconfig);
  XSTATEMENT(2, STATEMENT)
  yPrdVarP->config.typeOfRP = z_AdmQ2931ss_00_tbrefpoint;
  xAssigned("config... := ", &yPrdVarP->config, &ySrtR_z_AdmQ2931ss_2_inittrunkconfig);
  XSTATEMENT(3, STATEMENT)
  yPrdVarP->config.supportedProtocol = z_AdmQ2931ss_11_q2971supported;
  xAssigned("config... := ", &yPrdVarP->config, &ySrtR_z_AdmQ2931ss_2_inittrunkconfig);
  XSYMBOL(4, OUTPUT)
  {
    // No receiver is named because the PId of the partner is not yet known; it arrives with the
    // answer. Param2 gives the other side the PId of this manager as data.
    auto *S = xGetSignalOf<yPDef_z_AdmSAALInterface_0_init_saal_req>(
        &ySigR_z_AdmSAALInterface_0_init_saal_req, xSysD.NoReceiver, VarP->Self);
    S->Param1 = yPrdVarP->config;
    S->Param2 = VarP->Self;
    xOutput(S);
  }
  XSYMBOL(5, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00D90_buildstack_expectSAALAnswer);

  XINPUT(BuildStack_SAAL) // input init_SAAL_cnf(saalpid)
  yPrdVarP->saalpid = xSignalParams<yPDef_z_AdmSAALInterface_1_init_saal_cnf>(VarP)->Param1;
  XSYMBOL(7, OUTPUT)
  {
    auto *S = xGetSignalOf<yPDef_z_AdmQ2931ssInterface_0_init_q2931ss_req>(
        &ySigR_z_AdmQ2931ssInterface_0_init_q2931ss_req, xSysD.NoReceiver, VarP->Self);
    S->Param1 = yPrdVarP->config;
    // The second layer is told which SAAL instance serves it, which is why its request has to wait
    // for the first answer.
    S->Param2 = yPrdVarP->saalpid;
    xOutput(S);
  }
  XSYMBOL(8, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00D90_buildstack_expectQ2931ssAnswer);

  XINPUT(BuildStack_Q2931ss) // input init_Q2931ss_cnf(q2931sspid)
  yPrdVarP->q2931sspid =
      xSignalParams<yPDef_z_AdmQ2931ssInterface_1_init_q2931ss_cnf>(VarP)->Param1;
  XSYMBOL(10, OUTPUT)
  {
    // The SAAL side is told its upper neighbour now, because that PId did not exist when it was
    // initialised. This output names saalpid as receiver, so it reaches the instance of this very
    // trunk and not one built for an earlier trunk.
    auto *S = xGetSignalOf<yPDef_z_AdmSAALInterface_2_init_q2931ss_notify>(
        &ySigR_z_AdmSAALInterface_2_init_q2931ss_notify, yPrdVarP->saalpid, VarP->Self);
    S->Param1 = yPrdVarP->q2931sspid;
    xOutput(S);
  }
  XSYMBOL(11, OUTPUT)
  {
    // NetAP_PT takes this request in PreIdle. It stores the reference point of config in ttr and
    // this PId in ttp, both under the trunk number, and answers with its own PId. For trunk 2,
    // ttp(2) then holds the q2931sspid received above.
    auto *S = xGetSignalOf<yPDef_z_AdmAppQ2931ssInterface_0_init_appq2931ss_req>(
        &ySigR_z_AdmAppQ2931ssInterface_0_init_appq2931ss_req, xSysD.NoReceiver, VarP->Self);
    S->Param1 = yPrdVarP->config;
    S->Param2 = yPrdVarP->q2931sspid;
    xOutput(S);
  }
  XSYMBOL(12, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00D90_buildstack_expectAppAnswer);

  XINPUT(BuildStack_App) // input init_AppQ2931ss_cnf(apppid)
  yPrdVarP->apppid =
      xSignalParams<yPDef_z_AdmAppQ2931ssInterface_1_init_appq2931ss_cnf>(VarP)->Param1;
  XSYMBOL(14, OUTPUT)
  {
    auto *S = xGetSignalOf<yPDef_z_AdmQ2931ssInterface_2_init_appq2931ss_notify>(
        &ySigR_z_AdmQ2931ssInterface_2_init_appq2931ss_notify, yPrdVarP->q2931sspid, VarP->Self);
    S->Param1 = yPrdVarP->apppid;
    // Only the access point's PId is reported; the second PId of the signal is left null.
    S->Param2 = xSysD.NullPId;
    xOutput(S);
  }
  // The return resumes NEM_PT behind its XCALL: after trunk 1 the call for trunk 2 follows, after
  // trunk 3 the output of init_trunks_done.
  XSYMBOL(15, RETURN)
  XRETURN;
  YPRD_END
}
