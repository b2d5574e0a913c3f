// The system of the coordination tests: a block Q2931ss of the simulator's
// block type Q2931ssNetSim_BT with the coordination controller
// (CoordControl, one initial instance), the coordinations it creates
// (Coord), and test doubles for the processes a coordination creates and
// talks to (IORestart, OutgoingCallControl, IncomingCallControl). The
// environment plays the SAAL converter, the access point and the network
// element manager. The doubles log every signal they consume.
#include "tests/q2931/coord/coord_system.h"

#include "q2931/packages/coordnetval.h"
#include "q2931/packages/gfpcoord.h"
#include "q2931/packages/q2931sstypesinit.h"
#include "q2931/packages/whatusage.h"

// ---------------------------------------------------------------------------
// System, block, channel and routes.

xSystemIdStruct ySysR_CoordTest = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "CoordTest"}};
// Super ties this block to its type in the package, and VirtPrdList hands it that type's table of
// virtual processes. Block Q2931ssVal below is built the same way, while Q2932 sets no such table.
xBlockIdStruct yBlkR_Q2931ss = {
    .Id = {.EC = xBlockEC, .Parent = &ySysR_CoordTest.Id, .Name = "Q2931ss"},
    .Super = &yBloR_z_Q2931ssTypes_008_q2931ssnetsim_bt.Id,
    .VirtPrdList = yVirt_z_Q2931ssTypes_008_q2931ssnetsim_bt,
    .NumberOfInst = 1};

// Declared ahead of their definitions because the channel and route descriptors point at each
// other in circles: each direction names its partner in Reverse, and yTo_Block names routes that
// are defined only after it.
extern xChannelIdStruct yChaR_ToEnv, yChaR_ToSys, yRouR_Q2931ss_Out, yRouR_Q2931ss_In,
    yRouR_APCoord_Out, yRouR_APCoord_In, yRouR_NEM_Out, yRouR_NEM_In, yRouR_Ctl_Out, yRouR_Ctl_In;
// The incoming routes point at these process sets, while the sets point back at their outgoing
// routes through Connections, so one side has to be declared first.
extern xPrsIdStruct yPrsR_Coord, yPrsR_CoordControl;

// The union of the outgoing route sets below: two signals from ySet_Q2931ss, one from
// ySet_APCoord, two from ySet_NEM and one from ySet_Ctl make six. The two signals of ySet_GFP are
// among them. A signal added to an outgoing route belongs here as well, before the null that ends
// the list.
static xSignalIdNode ySet_ToEnv[] = {&ySigR_z_Q2931ssInterface_01_aal_establish_req,
                                     &ySigR_z_Q2931ssInterface_07_aal_data_req,
                                     &ySigR_z_AppQ2931ssInterface_0G_create_icc_cnf,
                                     &ySigR_z_AdmQ2931ssInterface_8_no_aal_connection,
                                     &ySigR_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp,
                                     &ySigR_z_AdmQ2931ssInterface_1_init_q2931ss_cnf,
                                     nullptr};
// The environment can send two signals: the data indication goes on over yRouR_Q2931ss_In to
// Coord, the init request over yRouR_Ctl_In to CoordControl.
static xSignalIdNode ySet_ToSys[] = {&ySigR_z_Q2931ssInterface_06_aal_data_ind,
                                     &ySigR_z_AdmQ2931ssInterface_0_init_q2931ss_req, nullptr};
static xIdNode yTo_Env[] = {&yEnvR_env.Id, nullptr};
// Only the two incoming routes with signals of their own are listed. yRouR_APCoord_In,
// yRouR_NEM_In and yRouR_GFP_In have empty signal sets, so the channel has nothing to pass on to
// them.
static xIdNode yTo_Block[] = {&yRouR_Q2931ss_In.Id, &yRouR_Ctl_In.Id, nullptr};
xChannelIdStruct yChaR_ToEnv = {
    .Id = {.EC = xChannelEC, .Parent = &ySysR_CoordTest.Id, .Name = "C"},
    .SignalSet = ySet_ToEnv,
    .ToId = yTo_Env,
    .Reverse = &yChaR_ToSys};
xChannelIdStruct yChaR_ToSys = {
    .Id = {.EC = xChannelEC, .Parent = &ySysR_CoordTest.Id, .Name = "C"},
    .SignalSet = ySet_ToSys,
    .ToId = yTo_Block,
    .Reverse = &yChaR_ToEnv};

// Defines one direction of a signal route of block Q2931ss; a two-way route takes two uses that
// name each other as Rev. The parent block is fixed, so the routes of block Q2932 further down are
// written out in full. The semicolon is part of the macro, so its uses end without one.
#define ROUTE(Var, Text, Set, To, Rev)                                                             \
  xChannelIdStruct Var = {.Id = {.EC = xSignalrouteEC, .Parent = &yBlkR_Q2931ss.Id, .Name = Text}, \
                          .SignalSet = Set,                                                        \
                          .ToId = To,                                                              \
                          .Reverse = &Rev};
static xSignalIdNode ySet_Q2931ss[] = {&ySigR_z_Q2931ssInterface_01_aal_establish_req,
                                       &ySigR_z_Q2931ssInterface_07_aal_data_req, nullptr};
static xSignalIdNode ySet_APCoord[] = {&ySigR_z_AppQ2931ssInterface_0G_create_icc_cnf, nullptr};
static xSignalIdNode ySet_NEM[] = {&ySigR_z_AdmQ2931ssInterface_8_no_aal_connection,
                                   &ySigR_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp,
                                   nullptr};
// CoordControl has a route pair of its own, although its text name is "NEM" like that of Coord's
// pair; the descriptors, not the names, keep the two apart.
static xSignalIdNode ySet_Ctl[] = {&ySigR_z_AdmQ2931ssInterface_1_init_q2931ss_cnf, nullptr};
// ySet_In2 and ySet_In3 hold only the terminator: these directions exist as the Reverse of their
// outgoing partners and carry no signal.
static xSignalIdNode ySet_In1[] = {&ySigR_z_Q2931ssInterface_06_aal_data_ind, nullptr},
                     ySet_In2[] = {nullptr}, ySet_In3[] = {nullptr},
                     ySet_In4[] = {&ySigR_z_AdmQ2931ssInterface_0_init_q2931ss_req, nullptr};
static xIdNode yTo_Env1[] = {&yChaR_ToEnv.Id, nullptr}, yTo_Env2[] = {&yChaR_ToEnv.Id, nullptr},
               yTo_Env3[] = {&yChaR_ToEnv.Id, nullptr}, yTo_Env4[] = {&yChaR_ToEnv.Id, nullptr};
static xIdNode yTo_Coord1[] = {&yPrsR_Coord.Id, nullptr}, yTo_Coord2[] = {&yPrsR_Coord.Id, nullptr},
               yTo_Coord3[] = {&yPrsR_Coord.Id, nullptr};
static xIdNode yTo_Ctl[] = {&yPrsR_CoordControl.Id, nullptr};
ROUTE(yRouR_Q2931ss_Out, "Q2931ss", ySet_Q2931ss, yTo_Env1, yRouR_Q2931ss_In)
ROUTE(yRouR_Q2931ss_In, "Q2931ss", ySet_In1, yTo_Coord1, yRouR_Q2931ss_Out)
ROUTE(yRouR_APCoord_Out, "APCoord", ySet_APCoord, yTo_Env2, yRouR_APCoord_In)
ROUTE(yRouR_APCoord_In, "APCoord", ySet_In2, yTo_Coord2, yRouR_APCoord_Out)
ROUTE(yRouR_NEM_Out, "NEM", ySet_NEM, yTo_Env3, yRouR_NEM_In)
ROUTE(yRouR_NEM_In, "NEM", ySet_In3, yTo_Coord3, yRouR_NEM_Out)
ROUTE(yRouR_Ctl_Out, "NEM", ySet_Ctl, yTo_Env4, yRouR_Ctl_In)
ROUTE(yRouR_Ctl_In, "NEM", ySet_In4, yTo_Ctl, yRouR_Ctl_Out)
#undef ROUTE

static xIdNode yEnvConnections[32] = {&yChaR_ToSys.Id};
// The list has 32 places and one is filled: the signals of the environment enter over yChaR_ToSys.
// The other 31 are null by initialisation, so the list is terminated, and it stays so as long as
// the last place is left null.
xIdNode *xEnvConnections = yEnvConnections;

// ---------------------------------------------------------------------------
// The instance sets of the package's types.

static xIdNode yConn_Coord[] = {&yRouR_Q2931ss_Out.Id, &yRouR_APCoord_Out.Id, &yRouR_NEM_Out.Id,
                                nullptr};
// No initial instance is declared and yInit creates none, so the set is empty until a Coord is
// created with a start-up signal of the CoordStartUp layout. Block Q2931ssVal reuses yConn_Coord
// for its own coordination.
YPROCESS_OF_TYPE(Coord, "Coord", yBlkR_Q2931ss, z_Q2931ssTypes_0042N_coord_pt,
                 {.Connections = yConn_Coord, .MaxInstances = -1})
YSTARTUP(Coord, "Coord", yPrsR_Coord, yPDef_z_Q2931ssTypes_CoordStartUp)
static xIdNode yConn_Ctl[] = {&yRouR_Ctl_Out.Id, nullptr};
// The one initial instance declared here is matched by an SDL_Create in yInit; change both
// together. Its start-up signal is a plain record without parameters.
YPROCESS_OF_TYPE(CoordControl, "CoordControl", yBlkR_Q2931ss, z_Q2931ssTypes_0042P_coordcontrol_pt,
                 {.Connections = yConn_Ctl, .MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(CoordControl, "CoordControl", yPrsR_CoordControl, xSignalRecord<>)

// ---------------------------------------------------------------------------
// The doubles: one process type that logs each signal it consumes ("Set:n
// Signal", with the message type and call reference value of a message
// indication) and answers whatRestartState with xRestartStateAnswer.

std::vector<std::string> xDoubleLog;
// The error parameter of the latest message indication that a double consumed, as ASN.1 text. Each
// such indication overwrites it, so a test reads it before the next one is consumed.
std::string xLastIndicationErrors;
// Read when the question is answered, not when the double is created, so a test may change it
// between two questions.
z_AppQ2931ss_0Y_callstate xRestartStateAnswer = z_AppQ2931ss_0Y0_nullstate;
// When true, a whatRestartState call is still logged but gets no reply.
bool xRestartStateSilent = false;

// These are the same 26 signals that state Idle takes below; a new one is added in both places.
YUNIT(Prs, Double_PT, ySigR_z_Q2931ssTypes_00402_setupind,
      ySigR_z_Q2931ssTypes_00404_call_proceedingind, ySigR_z_Q2931ssTypes_00406_alertingind,
      ySigR_z_Q2931ssTypes_00408_connectind, ySigR_z_Q2931ssTypes_0040A_connect_acknowledgeind,
      ySigR_z_Q2931ssTypes_0040C_releaseind, ySigR_z_Q2931ssTypes_0040E_release_completeind,
      ySigR_z_Q2931ssTypes_0040G_statusind, ySigR_z_Q2931ssTypes_0040I_status_enquiryind,
      ySigR_z_Q2931ssTypes_0040K_restartind, ySigR_z_Q2931ssTypes_0040M_restart_acknowledgeind,
      ySigR_z_Q2931ssTypes_0040O_notifyind, ySigR_z_Q2931ssTypes_0040P_unknownind,
      ySigR_z_Q2931ssTypes_0040Q_facilityind, ySigR_z_Q2931ssTypes_0040S_party_alertingind,
      ySigR_z_Q2931ssTypes_0040V_add_partyind, ySigR_z_Q2931ssTypes_0040X_add_party_acknowledgeind,
      ySigR_z_Q2931ssTypes_0040Z_add_party_rejectind, ySigR_z_Q2931ssTypes_00411_drop_partyind,
      ySigR_z_Q2931ssTypes_00413_drop_party_acknowledgeind,
      ySigR_z_Q2931ssTypes_0041B_aal_releaseind, ySigR_z_Q2931ssTypes_0041C_aal_establishcnf,
      ySigR_z_Q2931ssTypes_0041D_aal_establishind, ySigR_z_Q2931ssTypes_0041E_aal_establish_error,
      ySigR_z_AppQ2931ssInterface_0N_kill_call, ySigR_pCALL_z_Q2931ssTypes_0S_whatrestartstate)

enum { Double_PT_Idle = 1 };
// The transition numbers share one sequence with the XSYMBOL numbers in the process function: 1
// ends the start transition, 2 and 3 are the logging one, 4 to 6 the answering one. A step put in
// between shifts the numbers after it.
enum { Double_PT_Log = 2, Double_PT_Ask = 4 };
// Head comes first so that the kernel's view of an instance and this record start at the same
// address. Number is the n in "Set:n".
struct yVDef_Double_PT {
  xPrsStruct Head;
  SDL_Integer Number;
};
#define yLOG(Sig) xInput(ySigR_z_Q2931ssTypes_##Sig, Double_PT_Log)
// Of the 26 inputs, 25 lead to Double_PT_Log; only the remote call whatRestartState needs an
// answer and so has its own transition. The kill_call signal is merely logged too: a double has no
// stop, so the instance stays and goes on logging after it.
YSTATE(Double_PT, Idle, yLOG(00402_setupind), yLOG(00404_call_proceedingind),
       yLOG(00406_alertingind), yLOG(00408_connectind), yLOG(0040A_connect_acknowledgeind),
       yLOG(0040C_releaseind), yLOG(0040E_release_completeind), yLOG(0040G_statusind),
       yLOG(0040I_status_enquiryind), yLOG(0040K_restartind), yLOG(0040M_restart_acknowledgeind),
       yLOG(0040O_notifyind), yLOG(0040P_unknownind), yLOG(0040Q_facilityind),
       yLOG(0040S_party_alertingind), yLOG(0040V_add_partyind),
       yLOG(0040X_add_party_acknowledgeind), yLOG(0040Z_add_party_rejectind),
       yLOG(00411_drop_partyind), yLOG(00413_drop_party_acknowledgeind), yLOG(0041B_aal_releaseind),
       yLOG(0041C_aal_establishcnf), yLOG(0041D_aal_establishind), yLOG(0041E_aal_establish_error),
       xInput(ySigR_z_AppQ2931ssInterface_0N_kill_call, Double_PT_Log),
       xInput(ySigR_pCALL_z_Q2931ssTypes_0S_whatrestartstate, Double_PT_Ask))
#undef yLOG

static YPAD_FUNCTION(yPAD_Double_PT);
// IsType makes this a type without instances of its own; the YPROCESS_OF uses below build the
// instance sets on it, in block Q2931ssVal as well.
YPROCESS(Double_PT, "Double_PT", yBlkR_Q2931ss, yVDef_Double_PT, yPAD_Double_PT,
         YSTATES(yStaR_Double_PT_Idle), {.IsType = true})

static int yNextNumber(xPrsNode VarP) {
  // One counter per instance set, found by the address of the set's node and not by its name. The
  // IORestart sets of Q2931ss and Q2931ssVal therefore count apart, and the first instance of each
  // logs as "IORestart:1". Nothing here resets the counters, so numbers go on rising for the life
  // of the program.
  static std::vector<std::pair<xIdNode, int>> Counters;
  // N is a reference, so the increment stays in the table: a set's first instance finds no entry
  // and gets 1, the second turns that 1 into 2 and gets 2.
  for (auto &[Set, N] : Counters)
    if (Set == &VarP->NameNode->Id) return ++N;
  Counters.emplace_back(&VarP->NameNode->Id, 1);
  return 1;
}

static YPAD_FUNCTION(yPAD_Double_PT) {
  // The start transition gives the instance its number before it enters Idle, so every log entry
  // can rely on it. The start-up parameters are not read.
  YPAD_BEGIN(yVDef_Double_PT)
  yVarP->Number = yNextNumber(VarP);
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(Double_PT_Idle);

  XINPUT(Double_PT_Log)
  {
    // The name is that of the instance set, not of Double_PT, which is how the log tells the
    // doubles apart.
    std::string Entry = std::string(VarP->NameNode->Id.Name) + ":" + std::to_string(yVarP->Number) +
                        " " + VarP->Signal->NameNode->Id.Name;
    // The record size tells the indications that carry a message from the smaller signals.
    // Whatever is at least this large is read with the Ind layout, errors in Param1 and the
    // message in Param2, so a large signal with another layout must not be led to this transition.
    if (VarP->Signal->NameNode->SigSize >= sizeof(yPDef_z_Q2931ssTypes_Ind)) {
      auto *S = xSignalParams<yPDef_z_Q2931ssTypes_Ind>(VarP);
      // A call reference value of 5 gives " cr=5/1" with the flag set and " cr=5/0" with it clear.
      Entry += " cr=" + std::to_string(S->Param2.callReference.cRValue) +
               (S->Param2.callReference.cRFlag ? "/1" : "/0");
      // The notation is a global switch of the kernel. It is on only for this one text and goes
      // back to 0, not to an earlier value, so that later texts are not written in ASN.1.
      xSysD.Asn1Notation = 1;
      xLastIndicationErrors = xWriteSort(&S->Param1, &ySrtR_z_IntQ2931ss_6_msgerror);
      xSysD.Asn1Notation = 0;
    }
    xDoubleLog.push_back(Entry);
  }
  // Staying in VarP->State keeps the double in Idle, ready for the next signal.
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(Double_PT_Ask, PCALL_INPUT)
  {
    // The entry uses a fixed text, since the signal consumed here is the call signal of the remote
    // procedure.
    xDoubleLog.push_back(std::string(VarP->NameNode->Id.Name) + ":" +
                         std::to_string(yVarP->Number) + " whatRestartState");
  }
  XSYMBOL(5, PREPLY_OUTPUT)
  if (!xRestartStateSilent) {
    // The answer is filled in before xOutput sends the reply, and R is not touched after that.
    auto *R = xRemoteReply<yPDef_pREPLY_z_Q2931ssTypes_0S_whatrestartstate>(
        VarP, ySigR_pREPLY_z_Q2931ssTypes_0S_whatrestartstate);
    R->Param1 = xRestartStateAnswer;
    xOutput(R);
  }
  XSYMBOL(6, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

// Apart from the reply to whatRestartState the doubles send nothing, so they need no outgoing
// route.
static xIdNode yConn_None[] = {nullptr};
// The start-up layout is the one the real process of this name is created with: IORestartStartUp
// here, CallControlStartUp for the two call controls.
YPROCESS_OF(IORestart, "IORestart", yBlkR_Q2931ss, Double_PT,
            {.Connections = yConn_None, .MaxInstances = -1})
YSTARTUP(IORestart, "IORestart", yPrsR_IORestart, yPDef_z_Q2931ssTypes_IORestartStartUp)
YPROCESS_OF(OutgoingCallControl, "OutgoingCallControl", yBlkR_Q2931ss, Double_PT,
            {.Connections = yConn_None, .MaxInstances = -1})
YSTARTUP(OutgoingCallControl, "OutgoingCallControl", yPrsR_OutgoingCallControl,
         yPDef_z_Q2931ssTypes_CallControlStartUp)
YPROCESS_OF(IncomingCallControl, "IncomingCallControl", yBlkR_Q2931ss, Double_PT,
            {.Connections = yConn_None, .MaxInstances = -1})
YSTARTUP(IncomingCallControl, "IncomingCallControl", yPrsR_IncomingCallControl,
         yPDef_z_Q2931ssTypes_CallControlStartUp)

// ---------------------------------------------------------------------------
// A block of type Q2932_BT with the GFP-only coordinations and their
// controller.

xBlockIdStruct yBlkR_Q2932 = {
    .Id = {.EC = xBlockEC, .Parent = &ySysR_CoordTest.Id, .Name = "Q2932"},
    .Super = &yBloR_z_Q2931ssTypes_005_q2932_bt.Id,
    .NumberOfInst = 1};
extern xChannelIdStruct yRouR_GFP_Out, yRouR_GFP_In;
extern xPrsIdStruct yPrsR_GFPCoord;
// Both signals are also in ySet_ToEnv, because this route leaves through the same channel to the
// environment.
static xSignalIdNode ySet_GFP[] = {&ySigR_z_Q2931ssInterface_01_aal_establish_req,
                                   &ySigR_z_AdmQ2931ssInterface_8_no_aal_connection, nullptr};
static xSignalIdNode ySet_GFPIn[] = {nullptr};
static xIdNode yTo_Env5[] = {&yChaR_ToEnv.Id, nullptr};
static xIdNode yTo_GFP[] = {&yPrsR_GFPCoord.Id, nullptr};
xChannelIdStruct yRouR_GFP_Out = {
    .Id = {.EC = xSignalrouteEC, .Parent = &yBlkR_Q2932.Id, .Name = "Q2931ss"},
    .SignalSet = ySet_GFP,
    .ToId = yTo_Env5,
    .Reverse = &yRouR_GFP_In};
xChannelIdStruct yRouR_GFP_In = {
    .Id = {.EC = xSignalrouteEC, .Parent = &yBlkR_Q2932.Id, .Name = "Q2931ss"},
    .SignalSet = ySet_GFPIn,
    .ToId = yTo_GFP,
    .Reverse = &yRouR_GFP_Out};
static xIdNode yConn_GFP[] = {&yRouR_GFP_Out.Id, nullptr};
// The text name is "Coord" as in block Q2931ss; only the descriptor and the parent block differ.
YPROCESS_OF_TYPE(GFPCoord, "Coord", yBlkR_Q2932, z_Q2931ssTypes_0059_coord_pt,
                 {.Connections = yConn_GFP, .MaxInstances = -1})
YSTARTUP(GFPCoord, "Coord", yPrsR_GFPCoord, yPDef_z_Q2931ssTypes_CoordStartUp)
static xIdNode yConn_GFPCtl[] = {nullptr};
// This controller has no route to the environment, unlike the one in Q2931ss, and starts working
// from its creation in yInit alone.
YPROCESS_OF_TYPE(GFPCoordControl, "CoordControl", yBlkR_Q2932, z_Q2931ssTypes_005A_coordcontrol_pt,
                 {.Connections = yConn_GFPCtl, .MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(GFPCoordControl, "CoordControl", yPrsR_GFPCoordControl, xSignalRecord<>)

// ---------------------------------------------------------------------------
// A block of the validation block type Q2931ssNetVal_BT with the validation
// coordination (no initial instance: the tests create it) and doubles of
// the processes it creates; its outputs without a receiver take the routes
// of block Q2931ss to the environment.

xBlockIdStruct yBlkR_Q2931ssVal = {
    .Id = {.EC = xBlockEC, .Parent = &ySysR_CoordTest.Id, .Name = "Q2931ssVal"},
    .Super = &yBloR_z_Q2931ssTypes_00A_q2931ssnetval_bt.Id,
    .VirtPrdList = yVirt_z_Q2931ssTypes_00A_q2931ssnetval_bt,
    .NumberOfInst = 1};
// This block has doubles for IORestart and OutgoingCallControl only; there is none for
// IncomingCallControl.
YPROCESS_OF_TYPE(ValCoord, "Coord", yBlkR_Q2931ssVal, z_Q2931ssTypes_00A1_coord_pt,
                 {.Connections = yConn_Coord, .MaxInstances = -1})
YSTARTUP(ValCoord, "Coord", yPrsR_ValCoord, yPDef_z_Q2931ssTypes_CoordStartUp)
YPROCESS_OF(ValIORestart, "IORestart", yBlkR_Q2931ssVal, Double_PT,
            {.Connections = yConn_None, .MaxInstances = -1})
YSTARTUP(ValIORestart, "IORestart", yPrsR_ValIORestart, yPDef_z_Q2931ssTypes_IORestartStartUp)
YPROCESS_OF(ValOutgoingCallControl, "OutgoingCallControl", yBlkR_Q2931ssVal, Double_PT,
            {.Connections = yConn_None, .MaxInstances = -1})
YSTARTUP(ValOutgoingCallControl, "OutgoingCallControl", yPrsR_ValOutgoingCallControl,
         yPDef_z_Q2931ssTypes_CallControlStartUp)

// ---------------------------------------------------------------------------
// The system's initialiser.

void yInit() {
  // A repeated call returns at once, so nodes are registered and controllers created a single
  // time.
  static bool Done = false;
  if (Done) return;
  Done = true;
  // The package goes first: the blocks and processes registered below refer to its types.
  yInit_q2931sstypes();
  // Throughout these calls a parent comes before what it contains: the system before its channels
  // and blocks, a block before its routes, a process before its start-up signal or state. Keep
  // that order when adding a descriptor.
  xRegister(ySysR_CoordTest, yChaR_ToEnv, yChaR_ToSys, yBlkR_Q2931ss, yRouR_Q2931ss_Out,
            yRouR_Q2931ss_In, yRouR_APCoord_Out, yRouR_APCoord_In, yRouR_NEM_Out, yRouR_NEM_In,
            yRouR_Ctl_Out, yRouR_Ctl_In, yBlkR_Q2932, yRouR_GFP_Out, yRouR_GFP_In);
  xRegister(yPrsR_Coord, ySigR_Coord, yPrsR_CoordControl, ySigR_CoordControl);
  xRegister(yPrsR_Double_PT, yStaR_Double_PT_Idle);
  xRegister(yPrsR_IORestart, ySigR_IORestart, yPrsR_OutgoingCallControl, ySigR_OutgoingCallControl,
            yPrsR_IncomingCallControl, ySigR_IncomingCallControl);
  xRegister(yPrsR_GFPCoord, ySigR_GFPCoord, yPrsR_GFPCoordControl, ySigR_GFPCoordControl);
  xRegister(yBlkR_Q2931ssVal, yPrsR_ValCoord, ySigR_ValCoord, yPrsR_ValIORestart,
            ySigR_ValIORestart, yPrsR_ValOutgoingCallControl, ySigR_ValOutgoingCallControl);
  // The two controllers are created last, when their sets, start-up signals and routes are all
  // registered. No instance is their creator, so receiver and sender are both the null PId.
  SDL_Create(xGetSignal(&ySigR_CoordControl, xSysD.NullPId, xSysD.NullPId), &yPrsR_CoordControl, 1);
  SDL_Create(xGetSignal(&ySigR_GFPCoordControl, xSysD.NullPId, xSysD.NullPId),
             &yPrsR_GFPCoordControl, 1);
}
