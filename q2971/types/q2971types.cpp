// Descriptors, operators and initialiser of package Q2971Types: the block
// types, the signals and sorts of Q2971Net_BT, and SwitchRPTypeNoPTMP
// (TPManager_PT: tpmanager.cpp; the test-purpose queries: tpqueries.cpp;
// CoordControl_PT: coordcontrol.cpp; NetAP_PT: netap.cpp, its procedures
// netapprocs.cpp and activecalls.cpp, its sorts, registered with it:
// apsorts.cpp).
#include "q2971/types/q2971types.h"

#include <iterator>

#include "q2971/types/callcontrol.h"
#include "q2971/types/coord.h"
#include "q2971/types/coordcontrol.h"
#include "q2971/types/coordprocs.h"
#include "q2971/types/incomingcallcontrol.h"
#include "q2971/types/incomingpartycontrol.h"
#include "q2971/types/iorestart.h"
#include "q2971/types/msghandler.h"
#include "q2971/types/netap.h"
#include "q2971/types/outgoingcallcontrol.h"
#include "q2971/types/outgoingpartycontrol.h"
#include "q2971/types/partycontrol.h"
#include "q2971/types/tpmanager.h"
#include "q2971/types/tpqueries.h"

// Builds the package's part of the symbol table: static descriptors that name their parents by
// address, one procedure that converts a reference point type in place, and the remote procedures
// with their call and reply signals. The descriptors are gathered in lists and trees, and
// yInit_q2971types hands these to xRegister. It does so once, parents ahead of the nodes below
// them, and takes the process types and the test-purpose queries from trees that the included
// headers declare.
xPackageIdStruct yPacR_Q2971Types = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "Q2971Types"}};
// This node is the parent of the substructure below, of SwitchRPTypeNoPTMP and of the remote
// procedures whatLinkState, otherPartyActive and whatPartyStateOfLink.
xBlockIdStruct yBloR_z_Q2971Types_0_q2971types_bt = {
    .Id = {.EC = xBlockTypeEC, .Parent = &yPacR_Q2971Types.Id, .Name = "Q2971Types_BT"}};
// A substructure is named after the block type it refines.
xBlockSubstIdStruct yBSuR_z_Q2971Types_000_q2971types_bt = {
    .Id = {.EC = xSubstructureEC,
           .Parent = &yBloR_z_Q2971Types_0_q2971types_bt.Id,
           .Name = "Q2971Types_BT"}};
// Makes a block type inside the substructure: Parent is the substructure's node and not
// Q2971Types_BT itself, so these types sit one level deeper than SwitchRPTypeNoPTMP. Stem is
// pasted behind yBloR_ to name the variable, while Text is the name the node carries. The stem
// z_Q2971Types_0002_q2971net_bt, for instance, gives the variable that YPACKAGE stands for further
// down.
#define YBLOCKTYPE(Stem, Text)                                                              \
  xBlockIdStruct yBloR_##Stem = {.Id = {.EC = xBlockTypeEC,                                 \
                                        .Parent = &yBSuR_z_Q2971Types_000_q2971types_bt.Id, \
                                        .Name = Text}};
// The third of these, Q2971Net_BT, is the parent of the signals and sorts that follow and of
// whatRestartState and whatPartyState.
YBLOCKTYPE(z_Q2971Types_0000_netap_bt, "NetAP_BT")
YBLOCKTYPE(z_Q2971Types_0001_tpmanager_bt, "TPManager_BT")
YBLOCKTYPE(z_Q2971Types_0002_q2971net_bt, "Q2971Net_BT")

// ---------------------------------------------------------------------------
// Q2971Net_BT: its signals, then its sorts.

#define YPACKAGE yBloR_z_Q2971Types_0002_q2971net_bt

YSIGNAL(z_Q2971Types_000200_setupreq, xSignalEC, "SETUPreq", YPACKAGE,
        yPDef_z_Q2971Types_000200_setupreq, ySrtR_z_Q2971Interface_3T_setupmsg)
YSIGNAL(z_Q2971Types_000201_setupind, xSignalEC, "SETUPind", YPACKAGE,
        yPDef_z_Q2971Types_000201_setupind, ySrtR_z_Q2971Interface_3T_setupmsg)
YSIGNAL(z_Q2971Types_000202_call_proceedingreq, xSignalEC, "CALL_PROCEEDINGreq", YPACKAGE,
        yPDef_z_Q2971Types_000202_call_proceedingreq, ySrtR_z_Q2971Interface_3V_call_proceedingmsg)
YSIGNAL(z_Q2971Types_000203_call_proceedingind, xSignalEC, "CALL_PROCEEDINGind", YPACKAGE,
        yPDef_z_Q2971Types_000203_call_proceedingind, ySrtR_z_Q2971Interface_3V_call_proceedingmsg)
YSIGNAL(z_Q2971Types_000204_alertingreq, xSignalEC, "ALERTINGreq", YPACKAGE,
        yPDef_z_Q2971Types_000204_alertingreq, ySrtR_z_Q2971Interface_3W_alertingmsg)
YSIGNAL(z_Q2971Types_000205_alertingind, xSignalEC, "ALERTINGind", YPACKAGE,
        yPDef_z_Q2971Types_000205_alertingind, ySrtR_z_Q2971Interface_3W_alertingmsg)
YSIGNAL(z_Q2971Types_000206_connectreq, xSignalEC, "CONNECTreq", YPACKAGE,
        yPDef_z_Q2971Types_000206_connectreq, ySrtR_z_Q2971Interface_3Y_connectmsg)
YSIGNAL(z_Q2971Types_000207_connectind, xSignalEC, "CONNECTind", YPACKAGE,
        yPDef_z_Q2971Types_000207_connectind, ySrtR_z_Q2971Interface_3Y_connectmsg)
YSIGNAL(z_Q2971Types_000208_connect_acknowledgereq, xSignalEC, "CONNECT_ACKNOWLEDGEreq", YPACKAGE,
        yPDef_z_Q2971Types_000208_connect_acknowledgereq,
        ySrtR_z_Q2971Interface_3O_connect_acknowledgemsg)
YSIGNAL(z_Q2971Types_000209_connect_acknowledgeind, xSignalEC, "CONNECT_ACKNOWLEDGEind", YPACKAGE,
        yPDef_z_Q2971Types_000209_connect_acknowledgeind,
        ySrtR_z_Q2971Interface_3O_connect_acknowledgemsg)
YSIGNAL(z_Q2971Types_00020A_releasereq, xSignalEC, "RELEASEreq", YPACKAGE,
        yPDef_z_Q2971Types_00020A_releasereq, ySrtR_z_Q2971Interface_3P_releasemsg)
YSIGNAL(z_Q2971Types_00020B_releaseind, xSignalEC, "RELEASEind", YPACKAGE,
        yPDef_z_Q2971Types_00020B_releaseind, ySrtR_z_Q2971Interface_3P_releasemsg)
YSIGNAL(z_Q2971Types_00020C_release_completereq, xSignalEC, "RELEASE_COMPLETEreq", YPACKAGE,
        yPDef_z_Q2971Types_00020C_release_completereq,
        ySrtR_z_Q2971Interface_3Q_release_completemsg)
YSIGNAL(z_Q2971Types_00020D_release_completeind, xSignalEC, "RELEASE_COMPLETEind", YPACKAGE,
        yPDef_z_Q2971Types_00020D_release_completeind,
        ySrtR_z_Q2971Interface_3Q_release_completemsg)
YSIGNAL(z_Q2971Types_00020E_statusreq, xSignalEC, "STATUSreq", YPACKAGE,
        yPDef_z_Q2971Types_00020E_statusreq, ySrtR_z_Q2971Interface_3U_statusmsg)
YSIGNAL(z_Q2971Types_00020F_statusind, xSignalEC, "STATUSind", YPACKAGE,
        yPDef_z_Q2971Types_00020F_statusind, ySrtR_z_Q2971Interface_3U_statusmsg)
YSIGNAL(z_Q2971Types_00020G_status_enquiryreq, xSignalEC, "STATUS_ENQUIRYreq", YPACKAGE,
        yPDef_z_Q2971Types_00020G_status_enquiryreq, ySrtR_z_Q2971Interface_3X_status_enquirymsg)
YSIGNAL(z_Q2971Types_00020H_status_enquiryind, xSignalEC, "STATUS_ENQUIRYind", YPACKAGE,
        yPDef_z_Q2971Types_00020H_status_enquiryind, ySrtR_z_Q2971Interface_3X_status_enquirymsg)
YSIGNAL(z_Q2971Types_00020I_restartreq, xSignalEC, "RESTARTreq", YPACKAGE,
        yPDef_z_Q2971Types_00020I_restartreq, ySrtR_z_Q2971Interface_3Z_restartmsg)
YSIGNAL(z_Q2971Types_00020J_restartind, xSignalEC, "RESTARTind", YPACKAGE,
        yPDef_z_Q2971Types_00020J_restartind, ySrtR_z_Q2971Interface_3Z_restartmsg)
YSIGNAL(z_Q2971Types_00020K_restart_acknowledgereq, xSignalEC, "RESTART_ACKNOWLEDGEreq", YPACKAGE,
        yPDef_z_Q2971Types_00020K_restart_acknowledgereq,
        ySrtR_z_Q2971Interface_40_restart_acknowledgemsg)
YSIGNAL(z_Q2971Types_00020L_restart_acknowledgeind, xSignalEC, "RESTART_ACKNOWLEDGEind", YPACKAGE,
        yPDef_z_Q2971Types_00020L_restart_acknowledgeind,
        ySrtR_z_Q2971Interface_40_restart_acknowledgemsg)
YSIGNAL(z_Q2971Types_00020M_notifyreq, xSignalEC, "NOTIFYreq", YPACKAGE,
        yPDef_z_Q2971Types_00020M_notifyreq, ySrtR_z_Q2971Interface_3S_notifymsg)
YSIGNAL(z_Q2971Types_00020N_notifyind, xSignalEC, "NOTIFYind", YPACKAGE,
        yPDef_z_Q2971Types_00020N_notifyind, ySrtR_z_Q2971Interface_3S_notifymsg)
YSIGNAL(z_Q2971Types_00020O_unknownind, xSignalEC, "UNKNOWNind", YPACKAGE,
        yPDef_z_Q2971Types_00020O_unknownind, ySrtR_z_Q2971Interface_3R_unknownmsg)
YSIGNAL(z_Q2971Types_00020P_party_alertingind, xSignalEC, "PARTY_ALERTINGind", YPACKAGE,
        yPDef_z_Q2971Types_00020P_party_alertingind, ySrtR_z_Q2971Interface_42_party_alertingmsg)
YSIGNAL(z_Q2971Types_00020Q_party_alertingreq, xSignalEC, "PARTY_ALERTINGreq", YPACKAGE,
        yPDef_z_Q2971Types_00020Q_party_alertingreq, ySrtR_z_Q2971Interface_42_party_alertingmsg)
YSIGNAL(z_Q2971Types_00020R_add_partyreq, xSignalEC, "ADD_PARTYreq", YPACKAGE,
        yPDef_z_Q2971Types_00020R_add_partyreq, ySrtR_z_Q2971Interface_41_add_partymsg)
YSIGNAL(z_Q2971Types_00020S_add_partyind, xSignalEC, "ADD_PARTYind", YPACKAGE,
        yPDef_z_Q2971Types_00020S_add_partyind, ySrtR_z_Q2971Interface_41_add_partymsg)
YSIGNAL(z_Q2971Types_00020T_add_party_acknowledgereq, xSignalEC, "ADD_PARTY_ACKNOWLEDGEreq",
        YPACKAGE, yPDef_z_Q2971Types_00020T_add_party_acknowledgereq,
        ySrtR_z_Q2971Interface_43_add_party_acknowledgemsg)
YSIGNAL(z_Q2971Types_00020U_add_party_acknowledgeind, xSignalEC, "ADD_PARTY_ACKNOWLEDGEind",
        YPACKAGE, yPDef_z_Q2971Types_00020U_add_party_acknowledgeind,
        ySrtR_z_Q2971Interface_43_add_party_acknowledgemsg)
YSIGNAL(z_Q2971Types_00020V_add_party_rejectreq, xSignalEC, "ADD_PARTY_REJECTreq", YPACKAGE,
        yPDef_z_Q2971Types_00020V_add_party_rejectreq,
        ySrtR_z_Q2971Interface_44_add_party_rejectmsg)
YSIGNAL(z_Q2971Types_00020W_add_party_rejectind, xSignalEC, "ADD_PARTY_REJECTind", YPACKAGE,
        yPDef_z_Q2971Types_00020W_add_party_rejectind,
        ySrtR_z_Q2971Interface_44_add_party_rejectmsg)
YSIGNAL(z_Q2971Types_00020X_drop_partyreq, xSignalEC, "DROP_PARTYreq", YPACKAGE,
        yPDef_z_Q2971Types_00020X_drop_partyreq, ySrtR_z_Q2971Interface_45_drop_partymsg)
YSIGNAL(z_Q2971Types_00020Y_drop_partyind, xSignalEC, "DROP_PARTYind", YPACKAGE,
        yPDef_z_Q2971Types_00020Y_drop_partyind, ySrtR_z_Q2971Interface_45_drop_partymsg)
YSIGNAL(z_Q2971Types_00020Z_drop_party_acknowledgereq, xSignalEC, "DROP_PARTY_ACKNOWLEDGEreq",
        YPACKAGE, yPDef_z_Q2971Types_00020Z_drop_party_acknowledgereq,
        ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg)
YSIGNAL(z_Q2971Types_000210_drop_party_acknowledgeind, xSignalEC, "DROP_PARTY_ACKNOWLEDGEind",
        YPACKAGE, yPDef_z_Q2971Types_000210_drop_party_acknowledgeind,
        ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg)
YSIGNAL(z_Q2971Types_000211_aal_establishreq, xSignalEC, "AAL_ESTABLISHreq", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_Q2971Types_000212_aal_releaseind, xSignalEC, "AAL_RELEASEind", YPACKAGE, xSignalRecord<>)
YSIGNAL(z_Q2971Types_000213_aal_establishcnf, xSignalEC, "AAL_ESTABLISHcnf", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_Q2971Types_000214_aal_establishind, xSignalEC, "AAL_ESTABLISHind", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_Q2971Types_000215_aal_establish_error, xSignalEC, "AAL_ESTABLISH_ERROR", YPACKAGE,
        xSignalRecord<>)
YSIGNAL(z_Q2971Types_000216_party_understands_no_ptmp, xSignalEC, "party_understands_no_ptmp",
        YPACKAGE, xSignalRecord<>)
YSIGNAL(z_Q2971Types_000217_release_cnf, xSignalEC, "release_cnf", YPACKAGE, xSignalRecord<>)
YSIGNAL(z_Q2971Types_000218_party_killed, xSignalEC, "party_killed", YPACKAGE,
        yPDef_z_Q2971Types_000218_party_killed, ySrtR_z_Q2971Interface_4M_er_ie)
YSIGNAL(z_Q2971Types_000219_kill_party, xSignalEC, "kill_party", YPACKAGE, xSignalRecord<>)

YGARRAY(z_Q2971Types_000220_ertopid, "ERToPId", ySrtR_z_Q2971Interface_4M_er_ie, xSrtR_SDL_PId)
YGARRAY_FUNCS(z_Q2971Types_000220_ertopid, z_Q2971Interface_4M_er_ie, SDL_PId)
YSTRING(z_Q2971Types_000221_erstring, "ERString", ySrtR_z_Q2971Interface_4M_er_ie)
YSTRING_FUNCS(z_Q2971Types_000221_erstring, z_Q2971Interface_4M_er_ie)
#undef YPACKAGE

// ---------------------------------------------------------------------------
// SwitchRPTypeNoPTMP: the decision on rptype (1); tb_ref_point becomes
// tb_ref_point_no_ptmp (2) and returns (3); sb_ref_point becomes
// sb_ref_point_no_ptmp (4) and returns (5); the other values return
// unchanged (6).

#define yV yPrdVarP
static YPRD_FUNCTION(z_Q2971Types_001_switchrptypenoptmp) {
  // rptype in the frame is a pointer to the caller's variable, so the conversion happens in place
  // and there is no separate result; the pointer is followed at once and must be valid on entry.
  // The possible paths through the symbols are 1-2-3, 1-4-5 and 1-6.
  YPRD_BEGIN(yVDef_z_Q2971Types_001_switchrptypenoptmp)
  XSYMBOL(1, DECISION)
  yV->Decision = xDecisionOf(*yV->rptype, &ySrtR_z_Q2971Interface_4K_referencepointtype);
  // The tests look at Decision, the value read at symbol 1, and not at the variable again. Writing
  // *rptype in a branch therefore cannot change which branch is taken.
  if (yV->Decision == z_Q2971Interface_4K0_tb_ref_point) {
    XSYMBOL(2, TASK)
    *yV->rptype = z_Q2971Interface_4K2_tb_ref_point_no_ptmp;
    // The trace gets the variable's address, not a value, so it has to follow the store; placed
    // before it, the address would still lead to the old reference point type.
    xAssigned("rptype := ", yV->rptype, &ySrtR_z_Q2971Interface_4K_referencepointtype);
    // Leaves the procedure here. If control went on, the next test would not match, because
    // Decision still holds tb_ref_point, but symbol 6 would then be passed as a second RETURN.
    XSYMBOL(3, RETURN)
    XRETURN;
  }
  // Same pattern for the other convertible value: an entry value of sb_ref_point fails the first
  // test, passes this one, and the caller finds sb_ref_point_no_ptmp afterwards.
  if (yV->Decision == z_Q2971Interface_4K1_sb_ref_point) {
    XSYMBOL(4, TASK)
    *yV->rptype = z_Q2971Interface_4K3_sb_ref_point_no_ptmp;
    // Traced with the same text and sort as the first conversion, so the two differ in the trace
    // by symbol number and value alone.
    xAssigned("rptype := ", yV->rptype, &ySrtR_z_Q2971Interface_4K_referencepointtype);
    XSYMBOL(5, RETURN)
    XRETURN;
  }
  // The two no_ptmp values also arrive here, so the procedure can be applied twice: the first call
  // turns tb_ref_point into tb_ref_point_no_ptmp, and a second one leaves that as it is.
  XSYMBOL(6, RETURN)
  XRETURN;
  YPRD_END
}
#undef yV
// Ties the name SwitchRPTypeNoPTMP to the static function above and to its frame type. The parent
// is Q2971Types_BT and not one of the block types in the substructure, which is also why
// registration reaches this procedure only after everything numbered under 000.
YPROCEDURE(z_Q2971Types_001_switchrptypenoptmp, "SwitchRPTypeNoPTMP",
           yBloR_z_Q2971Types_0_q2971types_bt, yVDef_z_Q2971Types_001_switchrptypenoptmp,
           z_Q2971Types_001_switchrptypenoptmp, {})
static std::array yVars_z_Q2971Types_001_switchrptypenoptmp = {YINOUT(
    yPrdR_z_Q2971Types_001_switchrptypenoptmp, "rptype", yVDef_z_Q2971Types_001_switchrptypenoptmp,
    rptype, ySrtR_z_Q2971Interface_4K_referencepointtype)};
// Joins the procedure's descriptor and its variable array under one tree name, the one passed to
// xRegister at start-up. The array has a single entry, the in/out parameter rptype; Decision is a
// field of the frame but is not listed as a variable.
YNODES(yTree_z_Q2971Types_001_switchrptypenoptmp, yPrdR_z_Q2971Types_001_switchrptypenoptmp,
       yVars_z_Q2971Types_001_switchrptypenoptmp)

// ---------------------------------------------------------------------------
// whatRestartState: the remote procedure, its call and its reply signal.

xRemotePrdIdStruct yRPCR_z_Q2971Types_00022L_whatrestartstate = {
    .Id = {.EC = xRemoteProcedureEC,
           .Parent = &yBloR_z_Q2971Types_0002_q2971net_bt.Id,
           .Name = "whatRestartState"}};
// The sorts at the end describe the signal's parameters in order and have to agree with the fields
// of the record type before them. Here call and reply have one parameter each, of sort cs_ie. The
// node list below names the parameter descriptors by index, so a sort added here needs a further
// yParR_ entry there.
YSIGNAL(pCALL_z_Q2971Types_00022L_whatrestartstate, xRPCSignalEC, "pCALL_whatRestartState",
        yBloR_z_Q2971Types_0002_q2971net_bt, yPDef_pCALL_z_Q2971Types_00022L_whatrestartstate,
        ySrtR_z_Q2971Interface_49_cs_ie)
YSIGNAL(pREPLY_z_Q2971Types_00022L_whatrestartstate, xRPCSignalEC, "pREPLY_whatRestartState",
        yBloR_z_Q2971Types_0002_q2971net_bt, yPDef_pREPLY_z_Q2971Types_00022L_whatrestartstate,
        ySrtR_z_Q2971Interface_49_cs_ie)
static xIdNode yNodes_z_Q2971Types_00022L_whatrestartstate[] = {
    &yRPCR_z_Q2971Types_00022L_whatrestartstate.Id,
    &ySigR_pCALL_z_Q2971Types_00022L_whatrestartstate.Id,
    &yParR_pCALL_z_Q2971Types_00022L_whatrestartstate[0].Id,
    &ySigR_pREPLY_z_Q2971Types_00022L_whatrestartstate.Id,
    &yParR_pREPLY_z_Q2971Types_00022L_whatrestartstate[0].Id};
// The length is computed from the array, so it follows when nodes are added or removed. The list
// is static because its one user is yInit_q2971types at the end of this file.
static const xNodeList yTree_z_Q2971Types_00022L_whatrestartstate = {
    yNodes_z_Q2971Types_00022L_whatrestartstate,
    std::size(yNodes_z_Q2971Types_00022L_whatrestartstate)};

// whatPartyState of Q2971Net_BT, asked of the party controls.

xRemotePrdIdStruct yRPCR_z_Q2971Types_00022M_whatpartystate = {
    .Id = {.EC = xRemoteProcedureEC,
           .Parent = &yBloR_z_Q2971Types_0002_q2971net_bt.Id,
           .Name = "whatPartyState"}};
// Built like whatRestartState, but with es_ie as the sort in both directions, so the answer is a
// party's state and not a call state. The parent is again Q2971Net_BT, for the procedure and for
// both signals.
YSIGNAL(pCALL_z_Q2971Types_00022M_whatpartystate, xRPCSignalEC, "pCALL_whatPartyState",
        yBloR_z_Q2971Types_0002_q2971net_bt, yPDef_pCALL_z_Q2971Types_00022M_whatpartystate,
        ySrtR_z_Q2971Interface_4A_es_ie)
YSIGNAL(pREPLY_z_Q2971Types_00022M_whatpartystate, xRPCSignalEC, "pREPLY_whatPartyState",
        yBloR_z_Q2971Types_0002_q2971net_bt, yPDef_pREPLY_z_Q2971Types_00022M_whatpartystate,
        ySrtR_z_Q2971Interface_4A_es_ie)
static xIdNode yNodes_z_Q2971Types_00022M_whatpartystate[] = {
    &yRPCR_z_Q2971Types_00022M_whatpartystate.Id,
    &ySigR_pCALL_z_Q2971Types_00022M_whatpartystate.Id,
    &yParR_pCALL_z_Q2971Types_00022M_whatpartystate[0].Id,
    &ySigR_pREPLY_z_Q2971Types_00022M_whatpartystate.Id,
    &yParR_pREPLY_z_Q2971Types_00022M_whatpartystate[0].Id};
// The array keeps a fixed order: the remote procedure, the call signal, its parameter, the reply
// signal, its parameter. A signal's descriptor thus stands directly before those of its own
// parameters.
const xNodeList yTree_z_Q2971Types_00022M_whatpartystate = {
    yNodes_z_Q2971Types_00022M_whatpartystate,
    std::size(yNodes_z_Q2971Types_00022M_whatpartystate)};

// The remote procedures of Q2971Types_BT that the call controls export.

xRemotePrdIdStruct yRPCR_z_Q2971Types_013_whatlinkstate = {
    .Id = {.EC = xRemoteProcedureEC,
           .Parent = &yBloR_z_Q2971Types_0_q2971types_bt.Id,
           .Name = "whatLinkState"}};
// A party control asks this through yAskLinkState, which sends the call signal to the process in
// cc without filling its parameter. The answer comes back in the reply's own first parameter,
// which yTakeLinkState copies to the cs field of outgen. Procedure and signals hang from
// Q2971Types_BT, one level above those of whatPartyState.
YSIGNAL(pCALL_z_Q2971Types_013_whatlinkstate, xRPCSignalEC, "pCALL_whatLinkState",
        yBloR_z_Q2971Types_0_q2971types_bt, yPDef_pCALL_z_Q2971Types_013_whatlinkstate,
        ySrtR_z_Q2971Interface_49_cs_ie)
YSIGNAL(pREPLY_z_Q2971Types_013_whatlinkstate, xRPCSignalEC, "pREPLY_whatLinkState",
        yBloR_z_Q2971Types_0_q2971types_bt, yPDef_pREPLY_z_Q2971Types_013_whatlinkstate,
        ySrtR_z_Q2971Interface_49_cs_ie)
static xIdNode yNodes_z_Q2971Types_013_whatlinkstate[] = {
    &yRPCR_z_Q2971Types_013_whatlinkstate.Id, &ySigR_pCALL_z_Q2971Types_013_whatlinkstate.Id,
    &yParR_pCALL_z_Q2971Types_013_whatlinkstate[0].Id,
    &ySigR_pREPLY_z_Q2971Types_013_whatlinkstate.Id,
    &yParR_pREPLY_z_Q2971Types_013_whatlinkstate[0].Id};
// One parameter on each signal makes five nodes here: the procedure, two signals and two
// parameters.
const xNodeList yTree_z_Q2971Types_013_whatlinkstate = {
    yNodes_z_Q2971Types_013_whatlinkstate, std::size(yNodes_z_Q2971Types_013_whatlinkstate)};

// The answer is a Boolean, and yOtherParty takes a reply value other than 0 as true. The question
// is asked about one er_ie, which travels in the call signal.
xRemotePrdIdStruct yRPCR_z_Q2971Types_014_otherpartyactive = {
    .Id = {.EC = xRemoteProcedureEC,
           .Parent = &yBloR_z_Q2971Types_0_q2971types_bt.Id,
           .Name = "otherPartyActive"}};
// The call has two parameters: the er_ie, and a Boolean of the same sort as the reply. It
// therefore owns the descriptors yParR_[0] and yParR_[1], and both are entered in the node list
// below. The reply has the Boolean alone.
YSIGNAL(pCALL_z_Q2971Types_014_otherpartyactive, xRPCSignalEC, "pCALL_otherPartyActive",
        yBloR_z_Q2971Types_0_q2971types_bt, yPDef_pCALL_z_Q2971Types_014_otherpartyactive,
        ySrtR_z_Q2971Interface_4M_er_ie, xSrtR_SDL_Boolean)
YSIGNAL(pREPLY_z_Q2971Types_014_otherpartyactive, xRPCSignalEC, "pREPLY_otherPartyActive",
        yBloR_z_Q2971Types_0_q2971types_bt, yPDef_pREPLY_z_Q2971Types_014_otherpartyactive,
        xSrtR_SDL_Boolean)
static xIdNode yNodes_z_Q2971Types_014_otherpartyactive[] = {
    &yRPCR_z_Q2971Types_014_otherpartyactive.Id,
    &ySigR_pCALL_z_Q2971Types_014_otherpartyactive.Id,
    &yParR_pCALL_z_Q2971Types_014_otherpartyactive[0].Id,
    &yParR_pCALL_z_Q2971Types_014_otherpartyactive[1].Id,
    &ySigR_pREPLY_z_Q2971Types_014_otherpartyactive.Id,
    &yParR_pREPLY_z_Q2971Types_014_otherpartyactive[0].Id};
// Six nodes, one more than for whatLinkState, because of the call's second parameter.
const xNodeList yTree_z_Q2971Types_014_otherpartyactive = {
    yNodes_z_Q2971Types_014_otherpartyactive, std::size(yNodes_z_Q2971Types_014_otherpartyactive)};

// Not to be confused with whatPartyState: this one belongs to Q2971Types_BT, and its call names an
// er_ie, while the call of whatPartyState has an es_ie as its only parameter.
xRemotePrdIdStruct yRPCR_z_Q2971Types_016_whatpartystateoflink = {
    .Id = {.EC = xRemoteProcedureEC,
           .Parent = &yBloR_z_Q2971Types_0_q2971types_bt.Id,
           .Name = "whatPartyStateOfLink"}};
// The last sort of the call repeats the sort of the reply, es_ie here, as it does for the other
// remote procedures defined in this file. A change of the answer's sort therefore touches both
// signals and both record types.
YSIGNAL(pCALL_z_Q2971Types_016_whatpartystateoflink, xRPCSignalEC, "pCALL_whatPartyStateOfLink",
        yBloR_z_Q2971Types_0_q2971types_bt, yPDef_pCALL_z_Q2971Types_016_whatpartystateoflink,
        ySrtR_z_Q2971Interface_4M_er_ie, ySrtR_z_Q2971Interface_4A_es_ie)
YSIGNAL(pREPLY_z_Q2971Types_016_whatpartystateoflink, xRPCSignalEC, "pREPLY_whatPartyStateOfLink",
        yBloR_z_Q2971Types_0_q2971types_bt, yPDef_pREPLY_z_Q2971Types_016_whatpartystateoflink,
        ySrtR_z_Q2971Interface_4A_es_ie)
static xIdNode yNodes_z_Q2971Types_016_whatpartystateoflink[] = {
    &yRPCR_z_Q2971Types_016_whatpartystateoflink.Id,
    &ySigR_pCALL_z_Q2971Types_016_whatpartystateoflink.Id,
    &yParR_pCALL_z_Q2971Types_016_whatpartystateoflink[0].Id,
    &yParR_pCALL_z_Q2971Types_016_whatpartystateoflink[1].Id,
    &ySigR_pREPLY_z_Q2971Types_016_whatpartystateoflink.Id,
    &yParR_pREPLY_z_Q2971Types_016_whatpartystateoflink[0].Id};
// As for otherPartyActive, the list has six nodes, with the call's parameters 0 and 1 standing
// between the two signals.
const xNodeList yTree_z_Q2971Types_016_whatpartystateoflink = {
    yNodes_z_Q2971Types_016_whatpartystateoflink,
    std::size(yNodes_z_Q2971Types_016_whatpartystateoflink)};

// ---------------------------------------------------------------------------
// Registration: the package node, then all of Q2971Interface, then the
// package's nodes in the order of declaration.

long yInit_q2971types(long Arg) {
  // Keeps the descriptors from being registered twice when the initialiser is called again. The
  // flag outlives the call because it is a static local.
  static bool Done = false;
  // A repeated call gives Arg back just as the first one does, so the return value does not tell
  // whether anything was registered.
  if (Done) return Arg;
  // Set before the first registration and not after the last, so that a call arriving while the
  // work is still under way would also return at once.
  Done = true;
  // The package node goes first because it is the ancestor of the block types, and through them of
  // the signals, sorts and procedures defined above.
  xRegister(yPacR_Q2971Types);
  // The signals registered further down have parameters of Q2971Interface sorts, such as setupmsg,
  // cs_ie and er_ie. Those sorts are registered here, ahead of the signals that refer to them.
  yInit_q2971interface();
  // Outermost first: the block type, then the substructure that names it as parent, then the three
  // block types that name the substructure. A new block type made with YBLOCKTYPE has to be added
  // to this list as well.
  xRegister(yBloR_z_Q2971Types_0_q2971types_bt, yBSuR_z_Q2971Types_000_q2971types_bt,
            yBloR_z_Q2971Types_0000_netap_bt, yBloR_z_Q2971Types_0001_tpmanager_bt,
            yBloR_z_Q2971Types_0002_q2971net_bt);
  // From here the contents follow the order of their block types: NetAP_BT's process type (00005),
  // TPManager_BT's (00013), then Q2971Net_BT's signals from 000200 on.
  xRegister(yTree_z_Q2971Types_00005_netap_pt);
  xRegister(yTree_z_Q2971Types_00013_tpmanager_pt);
  // The 46 signals stand in number order. The last digit counts from 0 to 9 and then from A to Z,
  // so 00020Z is followed by 000210, which gives 36 signals up to there and 10 more up to 000219.
  // Request and indication mostly come in that order, but PARTY_ALERTING has its indication
  // (00020P) before its request (00020Q), so the order cannot be derived from the names.
  xRegister(
      ySignal_z_Q2971Types_000200_setupreq, ySignal_z_Q2971Types_000201_setupind,
      ySignal_z_Q2971Types_000202_call_proceedingreq,
      ySignal_z_Q2971Types_000203_call_proceedingind, ySignal_z_Q2971Types_000204_alertingreq,
      ySignal_z_Q2971Types_000205_alertingind, ySignal_z_Q2971Types_000206_connectreq,
      ySignal_z_Q2971Types_000207_connectind, ySignal_z_Q2971Types_000208_connect_acknowledgereq,
      ySignal_z_Q2971Types_000209_connect_acknowledgeind, ySignal_z_Q2971Types_00020A_releasereq,
      ySignal_z_Q2971Types_00020B_releaseind, ySignal_z_Q2971Types_00020C_release_completereq,
      ySignal_z_Q2971Types_00020D_release_completeind, ySignal_z_Q2971Types_00020E_statusreq,
      ySignal_z_Q2971Types_00020F_statusind, ySignal_z_Q2971Types_00020G_status_enquiryreq,
      ySignal_z_Q2971Types_00020H_status_enquiryind, ySignal_z_Q2971Types_00020I_restartreq,
      ySignal_z_Q2971Types_00020J_restartind, ySignal_z_Q2971Types_00020K_restart_acknowledgereq,
      ySignal_z_Q2971Types_00020L_restart_acknowledgeind, ySignal_z_Q2971Types_00020M_notifyreq,
      ySignal_z_Q2971Types_00020N_notifyind, ySignal_z_Q2971Types_00020O_unknownind,
      ySignal_z_Q2971Types_00020P_party_alertingind, ySignal_z_Q2971Types_00020Q_party_alertingreq,
      ySignal_z_Q2971Types_00020R_add_partyreq, ySignal_z_Q2971Types_00020S_add_partyind,
      ySignal_z_Q2971Types_00020T_add_party_acknowledgereq,
      ySignal_z_Q2971Types_00020U_add_party_acknowledgeind,
      ySignal_z_Q2971Types_00020V_add_party_rejectreq,
      ySignal_z_Q2971Types_00020W_add_party_rejectind, ySignal_z_Q2971Types_00020X_drop_partyreq,
      ySignal_z_Q2971Types_00020Y_drop_partyind,
      ySignal_z_Q2971Types_00020Z_drop_party_acknowledgereq,
      ySignal_z_Q2971Types_000210_drop_party_acknowledgeind,
      ySignal_z_Q2971Types_000211_aal_establishreq, ySignal_z_Q2971Types_000212_aal_releaseind,
      ySignal_z_Q2971Types_000213_aal_establishcnf, ySignal_z_Q2971Types_000214_aal_establishind,
      ySignal_z_Q2971Types_000215_aal_establish_error,
      ySignal_z_Q2971Types_000216_party_understands_no_ptmp,
      ySignal_z_Q2971Types_000217_release_cnf, ySignal_z_Q2971Types_000218_party_killed,
      ySignal_z_Q2971Types_000219_kill_party);
  // Numbers 000220 and 000221 continue after the last signal, 000219. Both sorts are built on
  // er_ie: ERToPId is an array from er_ie to PId, and ERString is a string of er_ie.
  xRegister(ySrtR_z_Q2971Types_000220_ertopid, ySrtR_z_Q2971Types_000221_erstring);
  // The process types of Q2971Net_BT, in the order of declaration.
  xRegister(yTree_z_Q2971Types_00022B_incomingcallcontrol_pt);
  // This process type is split into three lists: the head, its procedures and the tail. They are
  // passed together and in this order so that its nodes stay next to each other and the next type
  // begins only after the tail.
  xRegister(yTree_z_Q2971Types_00022C_coord_pt, yTree_z_Q2971Types_00022C_coord_pt_procedures,
            yTree_z_Q2971Types_00022C_coord_pt_tail);
  // Goes in before PartyControl_PT, although the steps of the incoming party control work on the
  // yPartyControl record. Position follows the declaration number, 00022D against 00022I, and not
  // which type builds on which.
  xRegister(yTree_z_Q2971Types_00022D_incomingpartycontrol_pt);
  xRegister(yTree_z_Q2971Types_00022E_coordcontrol_pt);
  xRegister(yTree_z_Q2971Types_00022F_outgoingcallcontrol_pt);
  xRegister(yTree_z_Q2971Types_00022G_msghandler_pt);
  // The outgoing party control shares its steps with the incoming one through yPartySubtypeSteps,
  // yet the two are registered apart, since their numbers are 00022H and 00022D.
  xRegister(yTree_z_Q2971Types_00022H_outgoingpartycontrol_pt);
  // The check procedures of this type carry its number as a prefix: checkmsg is 00022I0G and
  // pn_9_5 is 00022I0P.
  xRegister(yTree_z_Q2971Types_00022I_partycontrol_pt);
  xRegister(yTree_z_Q2971Types_00022J_iorestart_pt);
  // The last process type, 00022K; the remote procedures take the next two numbers, 00022L and
  // 00022M.
  xRegister(yTree_z_Q2971Types_00022K_callcontrol_pt);
  // The remote procedures of Q2971Net_BT follow its process types.
  xRegister(yTree_z_Q2971Types_00022L_whatrestartstate);
  // The last node list whose parent is Q2971Net_BT. What is registered after it belongs to
  // Q2971Types_BT.
  xRegister(yTree_z_Q2971Types_00022M_whatpartystate);
  // Numbered 001, so it waits until the whole branch under 000 is in, even though its code stands
  // before the remote procedures of that branch.
  xRegister(yTree_z_Q2971Types_001_switchrptypenoptmp);
  // The remote procedures of Q2971Types_BT: the 36 test-purpose queries.
  xRegister(yTree_z_Q2971Types_002_tpqueries);
  // The remote procedures that the call controls export.
  xRegister(yTree_z_Q2971Types_013_whatlinkstate, yTree_z_Q2971Types_014_otherpartyactive,
            yTree_z_Q2971Types_016_whatpartystateoflink);
  // Arg is not read or changed on the way; it passes through to the caller.
  return Arg;
}
