// The validation coordination Coord_PT of Q2931ssNetVal_BT (see
// coordnetval.h).
//
//   start 0: the super type's start transition (its body becomes the
//     instance's activity function)
//   Established, input of the k-th request of yValueRequestOf (k = 1 to 19,
//     symbol 4k-3): msg := the message (4k-2); output the k-th value request
//     (msg) to uniPartner (4k-1); nextstate Established (4k)
// Every other input of every state is the super type's.
#include "q2931/packages/coordnetval.h"

#include <array>
#include <iterator>

#include "q2931/interfaces/q2931ssinterface.h"

// Turns a message request received in Established into the matching value request to uniPartner,
// and leaves the rest of the behaviour to the super type. One table pairs the signals; the state's
// input list is generated from it, while the activity function spells out the transitions by hand.
// In a transition the consumed signal's message goes into the inherited variable msg, and from
// there into a new outgoing signal. Table position, symbol numbers and the number given to
// yOutputValue must therefore agree, since a shift in one of them sends the wrong signal.
#define yVAL yPrsR_z_Q2931ssTypes_00A1_coord_pt

namespace {

using yMsgRecord = xSignalRecord<z_AppQ2931ss_1V_q2931ssmessage>;

// The request a partner sends and the value request that goes out for it,
// in the order of the redefined transitions.
struct yValuePair {
  // Compared with nothing at run time: yRedefinedItems reads it to build the input list, so a
  // request that has no row here stays with the super type.
  xSignalIdStruct *Request;
  // The signal type yOutputValue allocates. Both signals of a pair are handled as yMsgRecord, so a
  // new pair needs a value request with that same single message parameter.
  xSignalIdStruct *ValueRequest;
};
// Row index i belongs to transition i + 1. Moving a row without moving its transition below breaks
// the pairing: the input list would still lead to the old symbol number, whose code would run
// under another signal.
constexpr std::array<yValuePair, 19> yValueRequestOf = {{
    {&ySigR_z_Q2931ssTypes_00401_setupreq, &ySigR_z_Q2931ssInterface_0A_setup_val_req},
    {&ySigR_z_Q2931ssTypes_0040U_add_partyreq, &ySigR_z_Q2931ssInterface_13_add_party_val_req},
    {&ySigR_z_Q2931ssTypes_00410_drop_partyreq, &ySigR_z_Q2931ssInterface_19_drop_party_val_req},
    {&ySigR_z_Q2931ssTypes_00412_drop_party_acknowledgereq,
     &ySigR_z_Q2931ssInterface_1B_drop_party_acknowledge_val_req},
    {&ySigR_z_Q2931ssTypes_00409_connect_acknowledgereq,
     &ySigR_z_Q2931ssInterface_0I_connect_acknowledge_val_req},
    {&ySigR_z_Q2931ssTypes_0040B_releasereq, &ySigR_z_Q2931ssInterface_0K_release_val_req},
    {&ySigR_z_Q2931ssTypes_0040D_release_completereq,
     &ySigR_z_Q2931ssInterface_0M_release_complete_val_req},
    {&ySigR_z_Q2931ssTypes_0040H_status_enquiryreq,
     &ySigR_z_Q2931ssInterface_0Q_status_enquiry_val_req},
    {&ySigR_z_Q2931ssTypes_0040F_statusreq, &ySigR_z_Q2931ssInterface_0O_status_val_req},
    {&ySigR_z_Q2931ssTypes_0040N_notifyreq, &ySigR_z_Q2931ssInterface_0W_notify_val_req},
    {&ySigR_z_Q2931ssTypes_0040R_facilityreq, &ySigR_z_Q2931ssInterface_10_facility_val_req},
    {&ySigR_z_Q2931ssTypes_0040T_party_alertingreq,
     &ySigR_z_Q2931ssInterface_12_party_alerting_val_req},
    {&ySigR_z_Q2931ssTypes_00403_call_proceedingreq,
     &ySigR_z_Q2931ssInterface_0C_call_proceeding_val_req},
    {&ySigR_z_Q2931ssTypes_00405_alertingreq, &ySigR_z_Q2931ssInterface_0E_alerting_val_req},
    {&ySigR_z_Q2931ssTypes_0040W_add_party_acknowledgereq,
     &ySigR_z_Q2931ssInterface_15_add_party_acknowledge_val_req},
    {&ySigR_z_Q2931ssTypes_0040Y_add_party_rejectreq,
     &ySigR_z_Q2931ssInterface_17_add_party_reject_val_req},
    {&ySigR_z_Q2931ssTypes_00407_connectreq, &ySigR_z_Q2931ssInterface_0G_connect_val_req},
    {&ySigR_z_Q2931ssTypes_0040J_restartreq, &ySigR_z_Q2931ssInterface_0S_restart_val_req},
    {&ySigR_z_Q2931ssTypes_0040L_restart_acknowledgereq,
     &ySigR_z_Q2931ssInterface_0U_restart_acknowledge_val_req},
}};

// The entry of transition K (1 to 19): its INPUT symbol.
constexpr int32_t yEntry(int K) { return 4 * K - 3; }

// Expands the table at compile time into one xInput per row. K counts from 0 while transitions
// count from 1, hence K + 1: row 0 gives yEntry(1) = 1 and row 18 gives yEntry(19) = 73.
template <size_t... K>
constexpr auto yRedefinedItems(std::index_sequence<K...>) {
  // The array's size drives the expansion, so a twentieth row would at once claim symbol 77, and
  // the activity function would need an XINPUT(77) to match.
  return xItems(xInput(*yValueRequestOf[K].Request, yEntry(K + 1))...);
}

} // namespace

// Established takes the 19 requests itself; every other signal, and every
// signal of the other states, is the super type's.
YSTATE_REDEFINED(z_Q2931ssTypes_00A1_coord_pt, z_Q2931ssTypes_0042N_coord_pt, Idle)
YSTATE_REDEFINED(z_Q2931ssTypes_00A1_coord_pt, z_Q2931ssTypes_0042N_coord_pt, Established,
                 yRedefinedItems(std::make_index_sequence<yValueRequestOf.size()>()))
YSTATE_REDEFINED(z_Q2931ssTypes_00A1_coord_pt, z_Q2931ssTypes_0042N_coord_pt, AwaitEstablish)
YSTATE_REDEFINED(z_Q2931ssTypes_00A1_coord_pt, z_Q2931ssTypes_0042N_coord_pt, Unconnected)
YSTATE_ASTERISK_REFINES(z_Q2931ssTypes_00A1_coord_pt, z_Q2931ssTypes_0042N_coord_pt)

YPROCESS(z_Q2931ssTypes_00A1_coord_pt, "Coord_PT", yBloR_z_Q2931ssTypes_00A_q2931ssnetval_bt,
         yVDef_z_Q2931ssTypes_00A1_coord_pt, yPAD_z_Q2931ssTypes_00A1_coord_pt,
         YSTATES(yStaR_z_Q2931ssTypes_00A1_coord_pt_Idle,
                 yStaR_z_Q2931ssTypes_00A1_coord_pt_Established,
                 yStaR_z_Q2931ssTypes_00A1_coord_pt_AwaitEstablish,
                 yStaR_z_Q2931ssTypes_00A1_coord_pt_Unconnected),
         {.MaxInstances = 0, .Super = &yPrsR_z_Q2931ssTypes_0042N_coord_pt, .IsType = true})
YSTARTUP(z_Q2931ssTypes_00A1_coord_pt, "-", yBloR_z_Q2931ssTypes_00A_q2931ssnetval_bt,
         yPDef_z_Q2931ssTypes_CoordStartUp)

namespace {

// msg := the message of the request being consumed, traced.
void yTakeMessage(xPrsNode VarP) {
  // The variables struct holds nothing but the super type's yCoord. The message is two levels up,
  // in the Super part of yCoord, which is why the path reads Super.Super.msg.
  auto *V = reinterpret_cast<yVDef_z_Q2931ssTypes_00A1_coord_pt *>(VarP);
  // Must run before yOutputValue, which reads msg and not the consumed signal. The message also
  // stays in msg after the transition, until something assigns it again.
  xTakeParam<yMsgRecord>(VarP, &V->Super.Super.msg, ySrtR_z_AppQ2931ss_1V_q2931ssmessage,
                         "msg := ");
}

// The K-th value request with a copy of msg, to uniPartner.
void yOutputValue(xPrsNode VarP, int K) {
  // K is the transition number, 1 to 19, and is not range-checked. A value outside that range
  // would index beyond the table.
  auto *V = reinterpret_cast<yVDef_z_Q2931ssTypes_00A1_coord_pt *>(VarP);
  // K - 1 turns the number into a row index: K = 3 picks row 2, the drop party pair. The receiver
  // is uniPartner from the inherited variables, and the sender is this process.
  auto *S = xGetSignalOf<yMsgRecord>(yValueRequestOf[static_cast<size_t>(K - 1)].ValueRequest,
                                     V->Super.uniPartner, VarP->Self);
  // The parameter has to be filled before xOutput, which hands the signal over; S is not touched
  // afterwards.
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param1, V->Super.Super.msg, 0);
  xOutput(S);
}

} // namespace

// Entered for the start transition or at the symbol number that the input list gives for the
// received signal. The transitions share one shape and differ in their numbers alone, four symbols
// apiece.
YPAD_FUNCTION(yPAD_z_Q2931ssTypes_00A1_coord_pt) {
  YPAD_BEGIN(yVDef_z_Q2931ssTypes_00A1_coord_pt)
  XSTART_SUPER(yPrsR_z_Q2931ssTypes_0042N_coord_pt);

  // First row of the table: yEntry(1) = 1, so the symbols are 1 to 4 and the value request is
  // number 1.
  XINPUT(1) // SETUP
  XSYMBOL(2, TASK)
  yTakeMessage(VarP);
  XSYMBOL(3, OUTPUT)
  yOutputValue(VarP, 1);
  // The state is named again although it does not change, because a transition has to end by
  // entering a state.
  XSYMBOL(4, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00A1_coord_pt_Established);

  XINPUT(5) // ADD PARTY
  XSYMBOL(6, TASK)
  yTakeMessage(VarP);
  XSYMBOL(7, OUTPUT)
  yOutputValue(VarP, 2);
  XSYMBOL(8, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00A1_coord_pt_Established);

  // Third row: 4 * 3 - 3 = 9, so the symbols run from 9 to 12 and yOutputValue gets 3.
  XINPUT(9) // DROP PARTY
  XSYMBOL(10, TASK)
  yTakeMessage(VarP);
  XSYMBOL(11, OUTPUT)
  yOutputValue(VarP, 3);
  XSYMBOL(12, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00A1_coord_pt_Established);

  XINPUT(13) // DROP PARTY ACKNOWLEDGE
  XSYMBOL(14, TASK)
  yTakeMessage(VarP);
  XSYMBOL(15, OUTPUT)
  yOutputValue(VarP, 4);
  XSYMBOL(16, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00A1_coord_pt_Established);

  XINPUT(17) // CONNECT ACKNOWLEDGE
  XSYMBOL(18, TASK)
  yTakeMessage(VarP);
  XSYMBOL(19, OUTPUT)
  yOutputValue(VarP, 5);
  XSYMBOL(20, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00A1_coord_pt_Established);

  XINPUT(21) // RELEASE
  XSYMBOL(22, TASK)
  yTakeMessage(VarP);
  XSYMBOL(23, OUTPUT)
  yOutputValue(VarP, 6);
  XSYMBOL(24, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00A1_coord_pt_Established);

  XINPUT(25) // RELEASE COMPLETE
  XSYMBOL(26, TASK)
  yTakeMessage(VarP);
  XSYMBOL(27, OUTPUT)
  yOutputValue(VarP, 7);
  XSYMBOL(28, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00A1_coord_pt_Established);

  XINPUT(29) // STATUS ENQUIRY
  XSYMBOL(30, TASK)
  yTakeMessage(VarP);
  XSYMBOL(31, OUTPUT)
  yOutputValue(VarP, 8);
  XSYMBOL(32, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00A1_coord_pt_Established);

  XINPUT(33) // STATUS
  XSYMBOL(34, TASK)
  yTakeMessage(VarP);
  XSYMBOL(35, OUTPUT)
  yOutputValue(VarP, 9);
  XSYMBOL(36, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00A1_coord_pt_Established);

  XINPUT(37) // NOTIFY
  XSYMBOL(38, TASK)
  yTakeMessage(VarP);
  XSYMBOL(39, OUTPUT)
  yOutputValue(VarP, 10);
  XSYMBOL(40, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00A1_coord_pt_Established);

  XINPUT(41) // FACILITY
  XSYMBOL(42, TASK)
  yTakeMessage(VarP);
  XSYMBOL(43, OUTPUT)
  yOutputValue(VarP, 11);
  XSYMBOL(44, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00A1_coord_pt_Established);

  XINPUT(45) // PARTY ALERTING
  XSYMBOL(46, TASK)
  yTakeMessage(VarP);
  XSYMBOL(47, OUTPUT)
  yOutputValue(VarP, 12);
  XSYMBOL(48, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00A1_coord_pt_Established);

  // The order is the table's and not that of a call's progress: call proceeding is the 13th row,
  // so it enters at 4 * 13 - 3 = 49.
  XINPUT(49) // CALL PROCEEDING
  XSYMBOL(50, TASK)
  yTakeMessage(VarP);
  XSYMBOL(51, OUTPUT)
  yOutputValue(VarP, 13);
  XSYMBOL(52, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00A1_coord_pt_Established);

  XINPUT(53) // ALERTING
  XSYMBOL(54, TASK)
  yTakeMessage(VarP);
  XSYMBOL(55, OUTPUT)
  yOutputValue(VarP, 14);
  XSYMBOL(56, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00A1_coord_pt_Established);

  XINPUT(57) // ADD PARTY ACKNOWLEDGE
  XSYMBOL(58, TASK)
  yTakeMessage(VarP);
  XSYMBOL(59, OUTPUT)
  yOutputValue(VarP, 15);
  XSYMBOL(60, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00A1_coord_pt_Established);

  XINPUT(61) // ADD PARTY REJECT
  XSYMBOL(62, TASK)
  yTakeMessage(VarP);
  XSYMBOL(63, OUTPUT)
  yOutputValue(VarP, 16);
  XSYMBOL(64, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00A1_coord_pt_Established);

  XINPUT(65) // CONNECT
  XSYMBOL(66, TASK)
  yTakeMessage(VarP);
  XSYMBOL(67, OUTPUT)
  yOutputValue(VarP, 17);
  XSYMBOL(68, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00A1_coord_pt_Established);

  XINPUT(69) // RESTART
  XSYMBOL(70, TASK)
  yTakeMessage(VarP);
  XSYMBOL(71, OUTPUT)
  yOutputValue(VarP, 18);
  XSYMBOL(72, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00A1_coord_pt_Established);

  // Last row: 4 * 19 - 3 = 73, and its NEXTSTATE is symbol 76. A further transition would start at
  // 77.
  XINPUT(73) // RESTART ACKNOWLEDGE
  XSYMBOL(74, TASK)
  yTakeMessage(VarP);
  XSYMBOL(75, OUTPUT)
  yOutputValue(VarP, 19);
  XSYMBOL(76, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_00A1_coord_pt_Established);
  YPAD_END
}

namespace {
// Holds addresses of the descriptors' Id parts, with the type itself first, then its start-up
// signal and states. The array has static storage, so the pointer kept in the node list below
// stays valid.
const xIdNode yNodes_CoordNetVal[] = {
    &yVAL.Id,
    &ySigR_z_Q2931ssTypes_00A1_coord_pt.Id,
    &yStaR_z_Q2931ssTypes_00A1_coord_pt_Idle.Id,
    &yStaR_z_Q2931ssTypes_00A1_coord_pt_Established.Id,
    &yStaR_z_Q2931ssTypes_00A1_coord_pt_AwaitEstablish.Id,
    &yStaR_z_Q2931ssTypes_00A1_coord_pt_Unconnected.Id,
    &yStaR_z_Q2931ssTypes_00A1_coord_pt_Asterisk.Id,
};
} // namespace
// The length is taken from the array, so a node added above is counted without a second edit.
const xNodeList yTree_z_Q2931ssTypes_00A1_coord_pt = {yNodes_CoordNetVal,
                                                      std::size(yNodes_CoordNetVal)};
