// Process type Coord_PT of block type Q2971Net_BT, the coordination of one
// trunk of the Q.2971 network-side model: it follows the trunk's signalling
// link and tells every call control of the trunk about changes of it,
// passes the messages that the call, party and restart processes ask for to
// the user side, creates, registers and deletes the trunk's call controls
// and restart processes on behalf of the access point, and keeps the
// dispatch table CRToPId from call references to call controls.
//
// What others use:
//   - an instance set of the type: YPROCESS_OF_TYPE(Set, "Coord", Block,
//     z_Q2971Types_00022C_coord_pt, {...}) with the start-up record
//     yCoordStartUp (UNI, trunknr, rptype), created by the coordination
//     controller;
//   - in the same block the sets the coordination creates, found by name:
//     IncomingCallControl and OutgoingCallControl (start-up record
//     yCallControlStartUp: partner, rptype, trunknr) and IORestart
//     (yIORestartStartUp: partner, Coord, trunknr);
//   - the outputs without a receiver go along the set's routes:
//     init_trunk_cnf and AAL_ESTABLISH_REQ to the environment, create_icc_cnf
//     to the access point.
#pragma once

#include "kernel/layer/layer.h"
#include "kernel/layer/sortfamily.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/q2971types.h"

// ---------------------------------------------------------------------------
// The dispatch table's sort: call reference -> PId, every call reference
// not entered holding the default element.

YGARRAY_TYPES(z_Q2971Types_00022C17_crtopid, z_Q2971Interface_4L_cr_ie, SDL_PId)
YGARRAY_DECL(z_Q2971Types_00022C17_crtopid, z_Q2971Interface_4L_cr_ie, SDL_PId)
using yCRToPId = z_Q2971Types_00022C17_crtopid;

// ---------------------------------------------------------------------------
// The start-up records: of the coordination and of the processes it
// creates, their formal parameters in order.

using yCoordStartUp =
    xSignalRecord<SDL_PId, z_Q2971Interface_4I_trunknumber, z_Q2971Interface_4K_referencepointtype>;
using yCallControlStartUp =
    xSignalRecord<SDL_PId, z_Q2971Interface_4K_referencepointtype, z_Q2971Interface_4I_trunknumber>;
using yIORestartStartUp = xSignalRecord<SDL_PId, SDL_PId, z_Q2971Interface_4I_trunknumber>;

// ---------------------------------------------------------------------------
// Coord_PT.

extern xSignalIdStruct ySigR_z_Q2971Types_00022C_t309;
// The type's start-up signal (a child of Q2971Net_BT).
extern xSignalIdStruct ySigR_z_Q2971Types_00022C_coord_pt;

// The signal set, in the index order of the state tables.
#define YCOORD_SIGNALS                                                                             \
  ySigR_z_Q2971Interface_12_aal_establish_ind, ySigR_z_Q2971Interface_14_aal_establish_cnf,        \
      ySigR_z_Q2971Interface_15_aal_release_ind, ySigR_z_Q2971Interface_16_setup,                  \
      ySigR_z_Q2971Interface_17_call_proceeding, ySigR_z_Q2971Interface_1I_add_party,              \
      ySigR_z_Q2971Interface_18_alerting, ySigR_z_Q2971Interface_1L_party_alerting,                \
      ySigR_z_Q2971Interface_1J_add_party_reject, ySigR_z_Q2971Interface_1K_add_party_acknowledge, \
      ySigR_z_Q2971Interface_1M_drop_party, ySigR_z_Q2971Interface_1N_drop_party_acknowledge,      \
      ySigR_z_Q2971Interface_19_connec, ySigR_z_Q2971Interface_1A_connect_acknowledge,             \
      ySigR_z_Q2971Interface_1B_release, ySigR_z_Q2971Interface_1C_release_complete,               \
      ySigR_z_Q2971Interface_1E_status, ySigR_z_Q2971Interface_1D_status_enquiry,                  \
      ySigR_z_Q2971Interface_1F_restart, ySigR_z_Q2971Interface_1G_restart_acknowledge,            \
      ySigR_z_Q2971Interface_1O_notify, ySigR_z_Q2971Interface_1H_unknown,                         \
      ySigR_z_Q2971Interface_31_delete_icc_req, ySigR_z_Q2971Types_000211_aal_establishreq,        \
      ySigR_z_Q2971Types_000200_setupreq, ySigR_z_Q2971Types_00020R_add_partyreq,                  \
      ySigR_z_Q2971Types_00020X_drop_partyreq,                                                     \
      ySigR_z_Q2971Types_00020Z_drop_party_acknowledgereq,                                         \
      ySigR_z_Q2971Types_000208_connect_acknowledgereq, ySigR_z_Q2971Types_00020A_releasereq,      \
      ySigR_z_Q2971Types_00020C_release_completereq, ySigR_z_Q2971Types_00020G_status_enquiryreq,  \
      ySigR_z_Q2971Types_00020E_statusreq, ySigR_z_Q2971Types_000216_party_understands_no_ptmp,    \
      ySigR_z_Q2971Types_00020M_notifyreq, ySigR_z_Q2971Interface_32_delete_occ_req,               \
      ySigR_z_Q2971Types_00020Q_party_alertingreq, ySigR_z_Q2971Types_000202_call_proceedingreq,   \
      ySigR_z_Q2971Types_000204_alertingreq, ySigR_z_Q2971Types_00020T_add_party_acknowledgereq,   \
      ySigR_z_Q2971Types_00020V_add_party_rejectreq, ySigR_z_Q2971Types_000206_connectreq,         \
      ySigR_z_Q2971Interface_2Y_create_apocc_cnf, ySigR_z_Q2971Interface_33_create_restart_req,    \
      ySigR_z_Q2971Interface_2Z_create_icc_req, ySigR_z_Q2971Interface_2U_reset_calls,             \
      ySigR_z_Q2971Interface_2R_init_trunk_rsp, ySigR_z_Q2971Types_00020I_restartreq,              \
      ySigR_z_Q2971Types_00020K_restart_acknowledgereq,                                            \
      ySigR_z_Q2971Interface_34_delete_restart_req, ySigR_z_Q2971Types_00022C_t309

YUNIT(Prs, z_Q2971Types_00022C_coord_pt, YCOORD_SIGNALS)

enum {
  z_Q2971Types_00022C_coord_pt_Idle = 1,
  z_Q2971Types_00022C_coord_pt_Established = 2,
  z_Q2971Types_00022C_coord_pt_AwaitEstablish = 3,
  z_Q2971Types_00022C_coord_pt_Unconnected = 4
};

// The record: the formal parameters and the variables in declaration order,
// then the values a transition keeps across a call (no SDL variables).
struct yVDef_z_Q2971Types_00022C_coord_pt {
  xPrsStruct Head;
  SDL_PId UNI;
  z_Q2971Interface_4I_trunknumber trunknr;
  z_Q2971Interface_4K_referencepointtype rptype;
  yCRToPId dispatchDict;
  SDL_PId partner;
  z_Q2971Interface_4L_cr_ie maxcr;
  SDL_PId restartInPId;
  SDL_PId restartOutPId;
  z_Q2971Interface_3T_setupmsg setupvar;
  z_Q2971Interface_3V_call_proceedingmsg procvar;
  z_Q2971Interface_3W_alertingmsg alertvar;
  z_Q2971Interface_3P_releasemsg relvar;
  z_Q2971Interface_3Q_release_completemsg relcvar;
  z_Q2971Interface_3Y_connectmsg convar;
  z_Q2971Interface_3O_connect_acknowledgemsg conackvar;
  z_Q2971Interface_41_add_partymsg addvar;
  z_Q2971Interface_45_drop_partymsg dropvar;
  z_Q2971Interface_42_party_alertingmsg palertvar;
  z_Q2971Interface_43_add_party_acknowledgemsg addackvar;
  z_Q2971Interface_44_add_party_rejectmsg addrejvar;
  z_Q2971Interface_46_drop_party_acknowledgemsg dropackvar;
  z_Q2971Interface_3U_statusmsg statusvar;
  z_Q2971Interface_3X_status_enquirymsg statusenqvar;
  z_Q2971Interface_3Z_restartmsg restvar;
  z_Q2971Interface_40_restart_acknowledgemsg restackvar;
  z_Q2971Interface_3R_unknownmsg unknownvar;
  z_Q2971Interface_3S_notifymsg notfvar;
  z_Q2971Interface_3N_genmsg outgen;
  z_Q2971Interface_4L_cr_ie cr;
  SDL_PId PId;
  z_Q2971Interface_4L_cr_ie index;
  z_Q2971Interface_4I_trunknumber atrunk;
  // Temporaries of one transition: the generic form of the message at
  // hand, the answer of a check, the answers built from outgen.
  z_Q2971Interface_3N_genmsg yGen;
  z_Q2971Interface_4J_checkresulttype yRes;
  z_Q2971Interface_3U_statusmsg yStatus;
  z_Q2971Interface_3Q_release_completemsg yRelc;
  // reset_calls' walk has visited its last call reference.
  bool yWalkEnded;
  // dispatchDict(0) has been set to null and may still be in the table.
  bool yZeroNull;
  // xSysD.AssignSerial when dispatchDict was made or last pruned whole:
  // while it stays, no Assign-Value has changed the table since.
  uint64_t yAssignSerial;
};
using yCoord = yVDef_z_Q2971Types_00022C_coord_pt;

extern xStateIdStruct yStaR_z_Q2971Types_00022C_coord_pt_Idle,
    yStaR_z_Q2971Types_00022C_coord_pt_Established,
    yStaR_z_Q2971Types_00022C_coord_pt_AwaitEstablish,
    yStaR_z_Q2971Types_00022C_coord_pt_Unconnected, yStaR_z_Q2971Types_00022C_coord_pt_Asterisk;
YPROCESS_TYPE_DECL(z_Q2971Types_00022C_coord_pt, yCoord, yPAD_z_Q2971Types_00022C_coord_pt,
                   YSTATES(yStaR_z_Q2971Types_00022C_coord_pt_Idle,
                           yStaR_z_Q2971Types_00022C_coord_pt_Established,
                           yStaR_z_Q2971Types_00022C_coord_pt_AwaitEstablish,
                           yStaR_z_Q2971Types_00022C_coord_pt_Unconnected))

// The dispatch entry of a call reference (the null PId when none).
SDL_PId xDispatchOf(const yCoord *V, z_Q2971Interface_4L_cr_ie Cr);
// dispatchDict(Cr) := Pid, traced. With the null PId the call has ended:
// the entries that hold the others value go, as the assignment of the
// table to itself lets them go.
void xSetDispatch(yCoord *V, z_Q2971Interface_4L_cr_ie Cr, const SDL_PId &Pid);
bool xIsNull(const SDL_PId &P);
// The walks of the dispatch table from 0 to maxcr (the four broadcasts and
// reset_calls) go from entry to entry (yNextEntry): the call reference
// after Cr that the walk visits next; false when there is none and the
// walk ends. An others value that is not null (given by the monitor) has
// the walk visit every number.
bool xNextDispatch(const yCoord *V, z_Q2971Interface_4L_cr_ie Cr, z_Q2971Interface_4L_cr_ie *Next);

// The subtree of Coord_PT in the order of the package tree: the process
// type and its start-up signal, then (coordprocs.cpp) its procedures, then
// the sort, the timer, the states and the variables.
extern xPrsIdStruct yPrsR_z_Q2971Types_00022C_coord_pt;
extern const xNodeList yTree_z_Q2971Types_00022C_coord_pt;
extern const xNodeList yTree_z_Q2971Types_00022C_coord_pt_tail;
