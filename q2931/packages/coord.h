// Process type Coord_PT of block type Q2931ss_BT, the coordination of one
// trunk: it follows the trunk's signalling AAL link, decodes every received
// message, checks its call reference and hands it to the process that owns
// the call reference (a call control, a restart process, the access point),
// encodes and sends every message that those processes ask it to send, and
// keeps the dispatch table from call references to processes. And process
// type CoordControl_PT, which creates one coordination per trunk.
//
// The systems that use the package declare the instance sets: Coord (of
// Coord_PT) and CoordControl (of CoordControl_PT) with YPROCESS_OF_TYPE, and
// in the same block the sets that a coordination creates, by name:
// IORestart, OutgoingCallControl and IncomingCallControl, each with the
// start-up record of its process type (blocksignals.h). The coordination
// outputs without TO along the routes of its set; trunk_understands_no_ptmp
// goes via the set's route named NEM.
#pragma once

#include "kernel/layer/layer.h"
#include "kernel/layer/sortfamily.h"
#include "q2931/packages/blocksignals.h"
#include "q2931/packages/gfprequests.h"
#include "q2931/packages/msghandler.h"
#include "q2931/packages/q2931sstypes.h"
#include "q2931/types/admq2931ss.h"
#include "q2931/interfaces/admq2931ssinterface.h"
#include "q2931/interfaces/appq2931ssinterface.h"
#include "q2931/interfaces/q2931ss.h"
#include "q2931/interfaces/q2931ssinterface.h"

// ---------------------------------------------------------------------------
// The dispatch table's sort: call reference -> PId, every index not written
// holding the default element.

YGARRAY_TYPES(z_Q2931ssTypes_0042N1F_crtopid, z_AppQ2931ss_01_callreference, SDL_PId)
YGARRAY_DECL(z_Q2931ssTypes_0042N1F_crtopid, z_AppQ2931ss_01_callreference, SDL_PId)
using yCRToPId = z_Q2931ssTypes_0042N1F_crtopid;

// ---------------------------------------------------------------------------
// Coord_PT.

extern xSignalIdStruct ySigR_z_Q2931ssTypes_0042N_t309;

// The signal set, in the index order of the state tables.
#define YCOORD_SIGNALS                                                                             \
  ySigR_z_Q2931ssInterface_00_aal_establish_ind, ySigR_z_Q2931ssInterface_02_aal_establish_cnf,    \
      ySigR_z_Q2931ssInterface_03_aal_release_ind, ySigR_z_Q2931ssInterface_05_aal_release_cnf,    \
      ySigR_z_Q2931ssInterface_06_aal_data_ind, ySigR_z_Q2931ssInterface_09_aal_unidata_ind,       \
      YCOORD_VALIDATION_SIGNALS, ySigR_z_AppQ2931ssInterface_0I_delete_icc_req,                    \
      ySigR_z_Q2931ssTypes_0041A_aal_establishreq, ySigR_z_Q2931ssTypes_00401_setupreq,            \
      ySigR_z_Q2931ssTypes_0040U_add_partyreq, ySigR_z_Q2931ssTypes_00410_drop_partyreq,           \
      ySigR_z_Q2931ssTypes_00412_drop_party_acknowledgereq,                                        \
      ySigR_z_Q2931ssTypes_00409_connect_acknowledgereq, ySigR_z_Q2931ssTypes_0040B_releasereq,    \
      ySigR_z_Q2931ssTypes_0040D_release_completereq,                                              \
      ySigR_z_Q2931ssTypes_0040H_status_enquiryreq, ySigR_z_Q2931ssTypes_0040F_statusreq,          \
      ySigR_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp,                                     \
      ySigR_z_Q2931ssTypes_0040N_notifyreq, ySigR_z_Q2931ssTypes_0040R_facilityreq,                \
      ySigR_z_AppQ2931ssInterface_0J_delete_occ_req, ySigR_z_Q2931ssTypes_0040T_party_alertingreq, \
      ySigR_z_Q2931ssTypes_00403_call_proceedingreq, ySigR_z_Q2931ssTypes_00405_alertingreq,       \
      ySigR_z_Q2931ssTypes_0040W_add_party_acknowledgereq,                                         \
      ySigR_z_Q2931ssTypes_0040Y_add_party_rejectreq, ySigR_z_Q2931ssTypes_00407_connectreq,       \
      ySigR_z_AppQ2931ssInterface_0E_create_apocc_cnf,                                             \
      ySigR_z_AppQ2931ssInterface_0K_create_restart_req,                                           \
      ySigR_z_AppQ2931ssInterface_0F_create_icc_req,                                               \
      ySigR_z_AppQ2931ssInterface_16_gfp_invoke_req,                                               \
      ySigR_z_AppQ2931ssInterface_17_gfp_result_req, ySigR_z_AppQ2931ssInterface_18_gfp_error_req, \
      ySigR_z_AppQ2931ssInterface_19_gfp_reject_req, ySigR_z_AppQ2931ssInterface_1A_facility_req,  \
      ySigR_z_Q2931ssTypes_0040J_restartreq, ySigR_z_Q2931ssTypes_0040L_restart_acknowledgereq,    \
      ySigR_z_AdmQ2931ssInterface_4_reset_q2931ss_req,                                             \
      ySigR_z_AdmQ2931ssInterface_2_init_appq2931ss_notify,                                        \
      ySigR_z_AdmQ2931ssInterface_6_reset_call_req, ySigR_z_Q2931ssTypes_0042N_t309
#define YCOORD_VALIDATION_SIGNALS                                                               \
  ySigR_z_Q2931ssInterface_0B_setup_val_ind, ySigR_z_Q2931ssInterface_14_add_party_val_ind,     \
      ySigR_z_Q2931ssInterface_18_add_party_reject_val_ind,                                     \
      ySigR_z_Q2931ssInterface_16_add_party_acknowledge_val_ind,                                \
      ySigR_z_Q2931ssInterface_0J_connect_acknowledge_val_ind,                                  \
      ySigR_z_Q2931ssInterface_0F_alerting_val_ind,                                             \
      ySigR_z_Q2931ssInterface_0D_call_proceeding_val_ind,                                      \
      ySigR_z_Q2931ssInterface_11_party_alerting_val_ind,                                       \
      ySigR_z_Q2931ssInterface_0H_connect_val_ind, ySigR_z_Q2931ssInterface_0L_release_val_ind, \
      ySigR_z_Q2931ssInterface_0N_release_complete_val_ind,                                     \
      ySigR_z_Q2931ssInterface_1A_drop_party_val_ind,                                           \
      ySigR_z_Q2931ssInterface_1C_drop_party_acknowledge_val_ind,                               \
      ySigR_z_Q2931ssInterface_0R_status_enquiry_val_ind,                                       \
      ySigR_z_Q2931ssInterface_0P_status_val_ind, ySigR_z_Q2931ssInterface_0X_notify_val_ind,   \
      ySigR_z_Q2931ssInterface_0T_restart_val_ind,                                              \
      ySigR_z_Q2931ssInterface_0V_restart_acknowledge_val_ind,                                  \
      ySigR_z_Q2931ssInterface_0Z_facility_val_ind

YUNIT(Prs, z_Q2931ssTypes_0042N_coord_pt, YCOORD_SIGNALS)

enum {
  z_Q2931ssTypes_0042N_coord_pt_Idle = 1,
  z_Q2931ssTypes_0042N_coord_pt_Established = 2,
  z_Q2931ssTypes_0042N_coord_pt_AwaitEstablish = 3,
  z_Q2931ssTypes_0042N_coord_pt_Unconnected = 4
};

// The record: MsgHandler_PT's, then the formal parameters and variables in
// declaration order, then the values a transition keeps across a call (no
// SDL variables).
struct yVDef_z_Q2931ssTypes_0042N_coord_pt {
  yMsgHandler Super;
  SDL_PId uniPartner;
  z_AdmQ2931ss_2_inittrunkconfig config;
  yCRToPId dispatchDict;
  z_IntQ2931ss_7_crset dispatchKeys;
  SDL_PId appPartner;
  SDL_PId gfpPartner;
  SDL_PId restartInPId;
  SDL_PId restartOutPId;
  z_GFPAPDU_08_operationop gFPIOPOperation;
  z_GFPAPDU_09_errorop gFPIOPError;
  z_AppQ2931ss_01_callreference cr;
  SDL_PId pid;
  z_AdmQ2931ss_3_trunknumber atrunk;
  z_Q2931ss_0_aaldata data;
  SDL_PId resetsender;
  // Temporaries.
  z_IntQ2931ss_9_checkresulttype yRes;
  z_IntQ2931ss_B_usagetype yUsage;
  z_AppQ2931ss_1W_location yLoc;
  z_Q2931ss_0_aaldata yOut;
};
using yCoord = yVDef_z_Q2931ssTypes_0042N_coord_pt;

extern xStateIdStruct yStaR_z_Q2931ssTypes_0042N_coord_pt_Idle,
    yStaR_z_Q2931ssTypes_0042N_coord_pt_Established,
    yStaR_z_Q2931ssTypes_0042N_coord_pt_AwaitEstablish,
    yStaR_z_Q2931ssTypes_0042N_coord_pt_Unconnected, yStaR_z_Q2931ssTypes_0042N_coord_pt_Asterisk;
YPROCESS_TYPE_DECL(z_Q2931ssTypes_0042N_coord_pt, yCoord, yPAD_z_Q2931ssTypes_0042N_coord_pt,
                   YSTATES(yStaR_z_Q2931ssTypes_0042N_coord_pt_Idle,
                           yStaR_z_Q2931ssTypes_0042N_coord_pt_Established,
                           yStaR_z_Q2931ssTypes_0042N_coord_pt_AwaitEstablish,
                           yStaR_z_Q2931ssTypes_0042N_coord_pt_Unconnected))

// ---------------------------------------------------------------------------
// The procedures of Coord_PT (coordprocs.cpp).

extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042N0W_createrestartproc,
    yPrdR_z_Q2931ssTypes_0042N0X_createocc, yPrdR_z_Q2931ssTypes_0042N0Y_sendaalreleaseind,
    yPrdR_z_Q2931ssTypes_0042N0Z_sendaalestablishind,
    yPrdR_z_Q2931ssTypes_0042N10_sendaalestablishcnf,
    yPrdR_z_Q2931ssTypes_0042N11_sendaalestablisherror, yPrdR_z_Q2931ssTypes_0042N12_whatloc,
    yPrdR_z_Q2931ssTypes_0042N13_getmsgenoerror, yPrdR_z_Q2931ssTypes_0042N16_n_5_6_3_2_a,
    yPrdR_z_Q2931ssTypes_0042N17_n_5_6_3_2_b, yPrdR_z_Q2931ssTypes_0042N18_n_5_6_3_2_c,
    yPrdR_z_Q2931ssTypes_0042N19_n_5_6_3_2_d, yPrdR_z_Q2931ssTypes_0042N1A_n_5_6_3_2_e,
    yPrdR_z_Q2931ssTypes_0042N1B_n_5_6_3_2_h, yPrdR_z_Q2931ssTypes_0042N1C_n_5_6_3_2_h_ack,
    yPrdR_z_Q2931ssTypes_0042N1D_pn_9_5_3_1, yPrdR_z_Q2931ssTypes_0042N1E_gfp_1_9_1_4;

// Frames for a call from the coordination's body; a result goes to
// *Result.
xPrdNode yFrame_createRestartProc(SDL_PId *Result);
xPrdNode yFrame_createOCC(const z_AppQ2931ss_01_callreference &Cr, SDL_PId *Result);
// The four notifications of the registered call controls, by the signal
// each sends: AAL_RELEASEind, AAL_ESTABLISHind, AAL_ESTABLISHcnf,
// AAL_ESTABLISH_ERROR.
enum class xAALNotice { ReleaseInd, EstablishInd, EstablishCnf, EstablishError };
xPrdNode yFrame_sendAAL(xAALNotice Notice);
xPrdNode yFrame_coordWhatLoc(z_AppQ2931ss_1W_location *Loc);
xPrdNode yFrame_getMSGENoError(z_IntQ2931ss_6_msgerror *Result);
// The clause procedures.
enum class xClause {
  n_5_6_3_2_a,
  n_5_6_3_2_b,
  n_5_6_3_2_c,
  n_5_6_3_2_d,
  n_5_6_3_2_e,
  n_5_6_3_2_h,
  n_5_6_3_2_h_ack,
  pn_9_5_3_1,
  gfp_1_9_1_4
};
// The frame of the clause procedures: each takes the parameters its table
// lists.
struct yVDef_yClause {
  xPrdStruct Head;
  z_AppQ2931ss_01_callreference cr;
  SDL_PId pid;
  SDL_Boolean flag;
  z_AppQ2931ss_1V_q2931ssmessage msg;
  SDL_PId *pidInOut;
  z_IntQ2931ss_9_checkresulttype *Result;
  z_AppQ2931ss_0Y_callstate yState; // the reply of whatRestartState (no SDL variable)
};
// The body of gfp_1_9_1_4, which reads and writes its frame only (the
// GFP-only coordination's copy runs it too).
YPRD_FUNCTION(xBody_gfp_1_9_1_4);
// A clause procedure's frame with the arguments its kind takes (Cr, Pid:
// the message's call reference and the dispatch entry; Flag: its cRFlag;
// Msg: the message; the in/out pid of gfp_1_9_1_4 is the coordination's
// variable pid).
xPrdNode yFrame_clause(xPrsNode VarP, xClause Clause, z_IntQ2931ss_9_checkresulttype *Result);

// The dispatch entry of a call reference (the null PId when none).
SDL_PId xDispatchOf(yCoord *V, const z_AppQ2931ss_01_callreference &Cr);
// dispatchDict(Cr) := Pid, traced; a null Pid removes the entry.
void xSetDispatch(yCoord *V, const z_AppQ2931ss_01_callreference &Cr, const SDL_PId &Pid);
// dispatchKeys := incl(Cr, dispatchKeys), traced.
void xAddKey(yCoord *V, const z_AppQ2931ss_01_callreference &Cr);
// dispatchKeys := del(Cr, dispatchKeys), traced.
void xDeleteKey(yCoord *V, const z_AppQ2931ss_01_callreference &Cr);
bool xIsNull(const SDL_PId &P);

// What both coordinations (Coord_PT of Q2931ss_BT and of Q2932_BT) do
// alike: the start transition's two GFP operation values, traced; a frame
// of Q2931ssDecode(Data, *Msge, *Msg); a frame of processGFPInvoke,
// processGFPResult, processGFPError or processGFPReject (Prd) of a copy of
// *Req (of sort Sort) into *Msg; AAL_DATA_REQ(Octets) to To; Var := the
// first parameter of the signal being consumed (record Rec), traced.
void xSetGFPIOPError(z_GFPAPDU_09_errorop *E);
// appPartner and gfpPartner := the two PIds of init_AppQ2931ss_notify.
void xTakePartners(xPrsNode VarP, SDL_PId *AppPartner, SDL_PId *GfpPartner);
void xSetGFPIOPOperation(z_GFPAPDU_08_operationop *O);
xPrdNode xDecodeCall(const z_Q2931ss_0_aaldata &Data, z_IntQ2931ss_6_msgerror *Msge,
                     z_AppQ2931ss_1V_q2931ssmessage *Msg);
template <class Request>
xPrdNode xProcessGFPCall(xPrdIdStruct &Prd, const Request *Req, xSortIdStruct &Sort,
                         z_AppQ2931ss_1V_q2931ssmessage *Msg) {
  auto *F = xGetPrdOf<yVDef_yProcessGFP<Request>>(&Prd);
  xAssValue(&Sort, &F->P, Req, 0);
  F->Result = Msg;
  return &F->Head;
}
void xSendAALData(xPrsNode VarP, const SDL_PId &To, const z_Q2931ss_0_aaldata &Octets);
template <class Rec, class T>
void xTakeParam(xPrsNode VarP, T *Var, xSortIdStruct &Sort, const char *Text) {
  xAssValue(&Sort, Var, &xSignalParams<Rec>(VarP)->Param1, 0);
  xAssigned(Text, Var, &Sort);
}

// The subtree of Coord_PT in the order of the package tree: the process
// type and its start-up signal, its procedures before Q2931ssEncode; after
// Q2931ssDecode the clause procedures, the sort, the timer, the states and
// the variables.
extern const xNodeList yTree_z_Q2931ssTypes_0042N_coord_pt;
extern const xNodeList yTree_z_Q2931ssTypes_0042N_coord_pt_procedures;
extern const xNodeList yTree_z_Q2931ssTypes_0042N_coord_pt_clauses;
extern const xNodeList yTree_z_Q2931ssTypes_0042N_coord_pt_tail;

// ---------------------------------------------------------------------------
// CoordControl_PT.

YUNIT(Prs, z_Q2931ssTypes_0042P_coordcontrol_pt, ySigR_z_AdmQ2931ssInterface_0_init_q2931ss_req)
enum { z_Q2931ssTypes_0042P_coordcontrol_pt_Idle = 1 };
struct yVDef_z_Q2931ssTypes_0042P_coordcontrol_pt {
  xPrsStruct Head;
  SDL_PId saalpartner;
  z_AdmQ2931ss_2_inittrunkconfig config;
};
extern xStateIdStruct yStaR_z_Q2931ssTypes_0042P_coordcontrol_pt_Idle;
YPROCESS_TYPE_DECL(z_Q2931ssTypes_0042P_coordcontrol_pt, yVDef_z_Q2931ssTypes_0042P_coordcontrol_pt,
                   yPAD_z_Q2931ssTypes_0042P_coordcontrol_pt,
                   YSTATES(yStaR_z_Q2931ssTypes_0042P_coordcontrol_pt_Idle))
extern const xNodeList yTree_z_Q2931ssTypes_0042P_coordcontrol_pt;
