// The signals of block type Q2931ss_BT: descriptors, parameters and their
// node list.
#include "q2931/packages/blocksignals.h"

#include <iterator>

// Defines the signals that the processes of the block type exchange and flattens them into one
// node list for the package initialiser. Each YSIGNAL ties a signal to its printed name, its
// parent block type, the C++ record that carries it and the sorts of its parameters. A table of
// pointers then fixes the order of the signals, and a fill function walks it once during static
// initialisation, writing each signal's node followed by its parameter nodes. The resulting list
// is the array together with the number of slots really used.
#define yQ2931SS yBloR_z_Q2931ssTypes_004_q2931ss_bt

// The sorts after the record type must repeat that record's template arguments in the same order,
// because the record lays out the data and the sorts describe it to the kernel. Req takes the
// message alone, Ind the error record and then the message, ExtInd those two and then the check
// result, Er an endpoint reference, and xSignalRecord<> nothing. SETUPreq thus has one sort and
// SETUPind two. Requests and indications do not strictly alternate: UNKNOWNind has no request, and
// for FACILITY and PARTY_ALERTING the indication comes first.
YSIGNAL(z_Q2931ssTypes_00401_setupreq, xSignalEC, "SETUPreq", yQ2931SS, yPDef_z_Q2931ssTypes_Req,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_00402_setupind, xSignalEC, "SETUPind", yQ2931SS, yPDef_z_Q2931ssTypes_Ind,
        ySrtR_z_IntQ2931ss_6_msgerror, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_00403_call_proceedingreq, xSignalEC, "CALL_PROCEEDINGreq", yQ2931SS,
        yPDef_z_Q2931ssTypes_Req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_00404_call_proceedingind, xSignalEC, "CALL_PROCEEDINGind", yQ2931SS,
        yPDef_z_Q2931ssTypes_Ind, ySrtR_z_IntQ2931ss_6_msgerror,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_00405_alertingreq, xSignalEC, "ALERTINGreq", yQ2931SS,
        yPDef_z_Q2931ssTypes_Req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_00406_alertingind, xSignalEC, "ALERTINGind", yQ2931SS,
        yPDef_z_Q2931ssTypes_Ind, ySrtR_z_IntQ2931ss_6_msgerror,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_00407_connectreq, xSignalEC, "CONNECTreq", yQ2931SS,
        yPDef_z_Q2931ssTypes_Req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_00408_connectind, xSignalEC, "CONNECTind", yQ2931SS,
        yPDef_z_Q2931ssTypes_Ind, ySrtR_z_IntQ2931ss_6_msgerror,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_00409_connect_acknowledgereq, xSignalEC, "CONNECT_ACKNOWLEDGEreq", yQ2931SS,
        yPDef_z_Q2931ssTypes_Req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040A_connect_acknowledgeind, xSignalEC, "CONNECT_ACKNOWLEDGEind", yQ2931SS,
        yPDef_z_Q2931ssTypes_Ind, ySrtR_z_IntQ2931ss_6_msgerror,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040B_releasereq, xSignalEC, "RELEASEreq", yQ2931SS,
        yPDef_z_Q2931ssTypes_Req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040C_releaseind, xSignalEC, "RELEASEind", yQ2931SS,
        yPDef_z_Q2931ssTypes_Ind, ySrtR_z_IntQ2931ss_6_msgerror,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040D_release_completereq, xSignalEC, "RELEASE_COMPLETEreq", yQ2931SS,
        yPDef_z_Q2931ssTypes_Req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040E_release_completeind, xSignalEC, "RELEASE_COMPLETEind", yQ2931SS,
        yPDef_z_Q2931ssTypes_Ind, ySrtR_z_IntQ2931ss_6_msgerror,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040F_statusreq, xSignalEC, "STATUSreq", yQ2931SS, yPDef_z_Q2931ssTypes_Req,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040G_statusind, xSignalEC, "STATUSind", yQ2931SS, yPDef_z_Q2931ssTypes_Ind,
        ySrtR_z_IntQ2931ss_6_msgerror, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040H_status_enquiryreq, xSignalEC, "STATUS_ENQUIRYreq", yQ2931SS,
        yPDef_z_Q2931ssTypes_Req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040I_status_enquiryind, xSignalEC, "STATUS_ENQUIRYind", yQ2931SS,
        yPDef_z_Q2931ssTypes_Ind, ySrtR_z_IntQ2931ss_6_msgerror,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040J_restartreq, xSignalEC, "RESTARTreq", yQ2931SS,
        yPDef_z_Q2931ssTypes_Req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040K_restartind, xSignalEC, "RESTARTind", yQ2931SS,
        yPDef_z_Q2931ssTypes_Ind, ySrtR_z_IntQ2931ss_6_msgerror,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040L_restart_acknowledgereq, xSignalEC, "RESTART_ACKNOWLEDGEreq", yQ2931SS,
        yPDef_z_Q2931ssTypes_Req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040M_restart_acknowledgeind, xSignalEC, "RESTART_ACKNOWLEDGEind", yQ2931SS,
        yPDef_z_Q2931ssTypes_Ind, ySrtR_z_IntQ2931ss_6_msgerror,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040N_notifyreq, xSignalEC, "NOTIFYreq", yQ2931SS, yPDef_z_Q2931ssTypes_Req,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040O_notifyind, xSignalEC, "NOTIFYind", yQ2931SS, yPDef_z_Q2931ssTypes_Ind,
        ySrtR_z_IntQ2931ss_6_msgerror, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040P_unknownind, xSignalEC, "UNKNOWNind", yQ2931SS,
        yPDef_z_Q2931ssTypes_Ind, ySrtR_z_IntQ2931ss_6_msgerror,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040Q_facilityind, xSignalEC, "FACILITYind", yQ2931SS,
        yPDef_z_Q2931ssTypes_Ind, ySrtR_z_IntQ2931ss_6_msgerror,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040R_facilityreq, xSignalEC, "FACILITYreq", yQ2931SS,
        yPDef_z_Q2931ssTypes_Req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040S_party_alertingind, xSignalEC, "PARTY_ALERTINGind", yQ2931SS,
        yPDef_z_Q2931ssTypes_Ind, ySrtR_z_IntQ2931ss_6_msgerror,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040T_party_alertingreq, xSignalEC, "PARTY_ALERTINGreq", yQ2931SS,
        yPDef_z_Q2931ssTypes_Req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040U_add_partyreq, xSignalEC, "ADD_PARTYreq", yQ2931SS,
        yPDef_z_Q2931ssTypes_Req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040V_add_partyind, xSignalEC, "ADD_PARTYind", yQ2931SS,
        yPDef_z_Q2931ssTypes_Ind, ySrtR_z_IntQ2931ss_6_msgerror,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040W_add_party_acknowledgereq, xSignalEC, "ADD_PARTY_ACKNOWLEDGEreq",
        yQ2931SS, yPDef_z_Q2931ssTypes_Req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040X_add_party_acknowledgeind, xSignalEC, "ADD_PARTY_ACKNOWLEDGEind",
        yQ2931SS, yPDef_z_Q2931ssTypes_Ind, ySrtR_z_IntQ2931ss_6_msgerror,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040Y_add_party_rejectreq, xSignalEC, "ADD_PARTY_REJECTreq", yQ2931SS,
        yPDef_z_Q2931ssTypes_Req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_0040Z_add_party_rejectind, xSignalEC, "ADD_PARTY_REJECTind", yQ2931SS,
        yPDef_z_Q2931ssTypes_Ind, ySrtR_z_IntQ2931ss_6_msgerror,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_00410_drop_partyreq, xSignalEC, "DROP_PARTYreq", yQ2931SS,
        yPDef_z_Q2931ssTypes_Req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_00411_drop_partyind, xSignalEC, "DROP_PARTYind", yQ2931SS,
        yPDef_z_Q2931ssTypes_Ind, ySrtR_z_IntQ2931ss_6_msgerror,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_00412_drop_party_acknowledgereq, xSignalEC, "DROP_PARTY_ACKNOWLEDGEreq",
        yQ2931SS, yPDef_z_Q2931ssTypes_Req, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_00413_drop_party_acknowledgeind, xSignalEC, "DROP_PARTY_ACKNOWLEDGEind",
        yQ2931SS, yPDef_z_Q2931ssTypes_Ind, ySrtR_z_IntQ2931ss_6_msgerror,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
YSIGNAL(z_Q2931ssTypes_00414_party_alertingextind, xSignalEC, "PARTY_ALERTINGEXTind", yQ2931SS,
        yPDef_z_Q2931ssTypes_ExtInd, ySrtR_z_IntQ2931ss_6_msgerror,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage, ySrtR_z_IntQ2931ss_A_checkresulttypestatus)
YSIGNAL(z_Q2931ssTypes_00415_add_partyextind, xSignalEC, "ADD_PARTYEXTind", yQ2931SS,
        yPDef_z_Q2931ssTypes_ExtInd, ySrtR_z_IntQ2931ss_6_msgerror,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage, ySrtR_z_IntQ2931ss_A_checkresulttypestatus)
YSIGNAL(z_Q2931ssTypes_00416_add_party_acknowledgeextind, xSignalEC, "ADD_PARTY_ACKNOWLEDGEEXTind",
        yQ2931SS, yPDef_z_Q2931ssTypes_ExtInd, ySrtR_z_IntQ2931ss_6_msgerror,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage, ySrtR_z_IntQ2931ss_A_checkresulttypestatus)
YSIGNAL(z_Q2931ssTypes_00417_add_party_rejectextind, xSignalEC, "ADD_PARTY_REJECTEXTind", yQ2931SS,
        yPDef_z_Q2931ssTypes_ExtInd, ySrtR_z_IntQ2931ss_6_msgerror,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage, ySrtR_z_IntQ2931ss_A_checkresulttypestatus)
YSIGNAL(z_Q2931ssTypes_00418_drop_partyextind, xSignalEC, "DROP_PARTYEXTind", yQ2931SS,
        yPDef_z_Q2931ssTypes_ExtInd, ySrtR_z_IntQ2931ss_6_msgerror,
        ySrtR_z_AppQ2931ss_1V_q2931ssmessage, ySrtR_z_IntQ2931ss_A_checkresulttypestatus)
YSIGNAL(z_Q2931ssTypes_00419_drop_party_acknowledgeextind, xSignalEC,
        "DROP_PARTY_ACKNOWLEDGEEXTind", yQ2931SS, yPDef_z_Q2931ssTypes_ExtInd,
        ySrtR_z_IntQ2931ss_6_msgerror, ySrtR_z_AppQ2931ss_1V_q2931ssmessage,
        ySrtR_z_IntQ2931ss_A_checkresulttypestatus)
YSIGNAL(z_Q2931ssTypes_0041A_aal_establishreq, xSignalEC, "AAL_ESTABLISHreq", yQ2931SS,
        xSignalRecord<>)
YSIGNAL(z_Q2931ssTypes_0041B_aal_releaseind, xSignalEC, "AAL_RELEASEind", yQ2931SS, xSignalRecord<>)
YSIGNAL(z_Q2931ssTypes_0041C_aal_establishcnf, xSignalEC, "AAL_ESTABLISHcnf", yQ2931SS,
        xSignalRecord<>)
YSIGNAL(z_Q2931ssTypes_0041D_aal_establishind, xSignalEC, "AAL_ESTABLISHind", yQ2931SS,
        xSignalRecord<>)
YSIGNAL(z_Q2931ssTypes_0041E_aal_establish_error, xSignalEC, "AAL_ESTABLISH_ERROR", yQ2931SS,
        xSignalRecord<>)
YSIGNAL(z_Q2931ssTypes_0041F_party_understands_no_ptmp, xSignalEC, "party_understands_no_ptmp",
        yQ2931SS, xSignalRecord<>)
YSIGNAL(z_Q2931ssTypes_0041G_release_cnf, xSignalEC, "release_cnf", yQ2931SS, xSignalRecord<>)
YSIGNAL(z_Q2931ssTypes_0041H_delete_pc_req, xSignalEC, "delete_pc_req", yQ2931SS,
        yPDef_z_Q2931ssTypes_Er, ySrtR_z_AppQ2931ss_1F_endpointreference)
YSIGNAL(z_Q2931ssTypes_0041I_delete_pc_cnf, xSignalEC, "delete_pc_cnf", yQ2931SS, xSignalRecord<>)
YSIGNAL(z_Q2931ssTypes_0041J_kill_party, xSignalEC, "kill_party", yQ2931SS, xSignalRecord<>)
namespace {
// This table decides which signals reach the node list and in what order; a YSIGNAL without an
// entry here is defined but never listed. The order follows the number in the names, where the
// digits run on into letters: 00409 is followed by 0040A, and 0040Z by 00410. The 55 entries are
// 19 requests, 20 indications, 6 extended indications and 10 link and bookkeeping signals. A new
// signal needs its YSIGNAL above, an entry here and the extern declaration in the header.
const xSignalDecl *const yBlockSignals[] = {
    &ySignal_z_Q2931ssTypes_00401_setupreq,
    &ySignal_z_Q2931ssTypes_00402_setupind,
    &ySignal_z_Q2931ssTypes_00403_call_proceedingreq,
    &ySignal_z_Q2931ssTypes_00404_call_proceedingind,
    &ySignal_z_Q2931ssTypes_00405_alertingreq,
    &ySignal_z_Q2931ssTypes_00406_alertingind,
    &ySignal_z_Q2931ssTypes_00407_connectreq,
    &ySignal_z_Q2931ssTypes_00408_connectind,
    &ySignal_z_Q2931ssTypes_00409_connect_acknowledgereq,
    &ySignal_z_Q2931ssTypes_0040A_connect_acknowledgeind,
    &ySignal_z_Q2931ssTypes_0040B_releasereq,
    &ySignal_z_Q2931ssTypes_0040C_releaseind,
    &ySignal_z_Q2931ssTypes_0040D_release_completereq,
    &ySignal_z_Q2931ssTypes_0040E_release_completeind,
    &ySignal_z_Q2931ssTypes_0040F_statusreq,
    &ySignal_z_Q2931ssTypes_0040G_statusind,
    &ySignal_z_Q2931ssTypes_0040H_status_enquiryreq,
    &ySignal_z_Q2931ssTypes_0040I_status_enquiryind,
    &ySignal_z_Q2931ssTypes_0040J_restartreq,
    &ySignal_z_Q2931ssTypes_0040K_restartind,
    &ySignal_z_Q2931ssTypes_0040L_restart_acknowledgereq,
    &ySignal_z_Q2931ssTypes_0040M_restart_acknowledgeind,
    &ySignal_z_Q2931ssTypes_0040N_notifyreq,
    &ySignal_z_Q2931ssTypes_0040O_notifyind,
    &ySignal_z_Q2931ssTypes_0040P_unknownind,
    &ySignal_z_Q2931ssTypes_0040Q_facilityind,
    &ySignal_z_Q2931ssTypes_0040R_facilityreq,
    &ySignal_z_Q2931ssTypes_0040S_party_alertingind,
    &ySignal_z_Q2931ssTypes_0040T_party_alertingreq,
    &ySignal_z_Q2931ssTypes_0040U_add_partyreq,
    &ySignal_z_Q2931ssTypes_0040V_add_partyind,
    &ySignal_z_Q2931ssTypes_0040W_add_party_acknowledgereq,
    &ySignal_z_Q2931ssTypes_0040X_add_party_acknowledgeind,
    &ySignal_z_Q2931ssTypes_0040Y_add_party_rejectreq,
    &ySignal_z_Q2931ssTypes_0040Z_add_party_rejectind,
    &ySignal_z_Q2931ssTypes_00410_drop_partyreq,
    &ySignal_z_Q2931ssTypes_00411_drop_partyind,
    &ySignal_z_Q2931ssTypes_00412_drop_party_acknowledgereq,
    &ySignal_z_Q2931ssTypes_00413_drop_party_acknowledgeind,
    &ySignal_z_Q2931ssTypes_00414_party_alertingextind,
    &ySignal_z_Q2931ssTypes_00415_add_partyextind,
    &ySignal_z_Q2931ssTypes_00416_add_party_acknowledgeextind,
    &ySignal_z_Q2931ssTypes_00417_add_party_rejectextind,
    &ySignal_z_Q2931ssTypes_00418_drop_partyextind,
    &ySignal_z_Q2931ssTypes_00419_drop_party_acknowledgeextind,
    &ySignal_z_Q2931ssTypes_0041A_aal_establishreq,
    &ySignal_z_Q2931ssTypes_0041B_aal_releaseind,
    &ySignal_z_Q2931ssTypes_0041C_aal_establishcnf,
    &ySignal_z_Q2931ssTypes_0041D_aal_establishind,
    &ySignal_z_Q2931ssTypes_0041E_aal_establish_error,
    &ySignal_z_Q2931ssTypes_0041F_party_understands_no_ptmp,
    &ySignal_z_Q2931ssTypes_0041G_release_cnf,
    &ySignal_z_Q2931ssTypes_0041H_delete_pc_req,
    &ySignal_z_Q2931ssTypes_0041I_delete_pc_cnf,
    &ySignal_z_Q2931ssTypes_0041J_kill_party};

// Every signal's node, then its parameters' nodes, in order.
constexpr size_t yBlockSignalNodeCount() {
  // Four slots per signal are one for the signal itself and three for parameters. The extended
  // indications, with their three sorts, use all four; a signal with four parameters would call
  // for a larger factor. With 55 signals the bound is 220. The function is constexpr because an
  // array bound must be a constant, whereas the exact number is only counted while filling.
  return std::size(yBlockSignals) * 4; // a bound: no signal has three parameters and more
}
// Static storage starts out zeroed, so slots past the filled part stay null. Readers must go by
// the count in the node list and not by the size of this array.
xIdNode yBlockSignalNodes[yBlockSignalNodeCount()];
// Fills the array from the front and returns how many slots it used. The index is not compared
// with the array size, so the bound above has to hold for the whole table. A second call would
// start at slot 0 again and write the same nodes.
size_t yFillBlockSignalNodes() {
  size_t N = 0;
  for (const xSignalDecl *S : yBlockSignals) {
    // The signal's node goes in before its parameters, since the list is read as each signal
    // followed by what belongs to it.
    yBlockSignalNodes[N++] = &S->Signal->Id;
    // A signal without parameters has a count of 0 and adds nothing here. Traced from the start:
    // SETUPreq takes slot 0 and its message slot 1, SETUPind takes slot 2 with its two parameters
    // in 3 and 4, and CALL_PROCEEDINGreq begins at slot 5.
    for (int32_t I = 0; I < S->Count; ++I) yBlockSignalNodes[N++] = &S->Parameters[I].Id;
  }
  // For the present table this is 133: 55 signals and 78 parameters (19 from the requests, 40 from
  // the indications, 18 from the extended indications and 1 from delete_pc_req).
  return N;
}
} // namespace

// The count comes from running the fill function, so initialising this object is also what fills
// the array. The signal declarations it reads are defined earlier in the same file and are
// therefore initialised before it. Static initialisers in other files have no such order towards
// this one, so the list should be read only once start-up initialisation is over, as from an
// initialiser called at run time.
const xNodeList yTree_z_Q2931ssTypes_004_signals = {yBlockSignalNodes, yFillBlockSignalNodes()};
