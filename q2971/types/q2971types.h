// Package Q2971Types: the structure of the Q.2971 network-side model. Here
// are its package node, the block type Q2971Types_BT with its
// substructure and the block types NetAP_BT, TPManager_BT and Q2971Net_BT,
// the signals of Q2971Net_BT (the primitives between the per-trunk
// coordination and the call, party and restart processes), the sorts
// ERToPId and ERString of Q2971Net_BT, and the procedure SwitchRPTypeNoPTMP.
#pragma once

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"

extern xPackageIdStruct yPacR_Q2971Types;
extern xBlockIdStruct yBloR_z_Q2971Types_0_q2971types_bt;
extern xBlockSubstIdStruct yBSuR_z_Q2971Types_000_q2971types_bt;
extern xBlockIdStruct yBloR_z_Q2971Types_0000_netap_bt;
extern xBlockIdStruct yBloR_z_Q2971Types_0001_tpmanager_bt;
extern xBlockIdStruct yBloR_z_Q2971Types_0002_q2971net_bt;

// ---------------------------------------------------------------------------
// The sorts of Q2971Net_BT: endpoint reference to party control, and a list
// of endpoint references.

YGARRAY_TYPES(z_Q2971Types_000220_ertopid, z_Q2971Interface_4M_er_ie, SDL_PId)
YGARRAY_DECL(z_Q2971Types_000220_ertopid, z_Q2971Interface_4M_er_ie, SDL_PId)
YSTRING_TYPES(z_Q2971Types_000221_erstring, z_Q2971Interface_4M_er_ie)
YSTRING_DECL(z_Q2971Types_000221_erstring, z_Q2971Interface_4M_er_ie)

// The walks over a dispatch table of the model (a coordination's calls by
// call reference, a call control's parties by endpoint reference), over
// the indices K = 0, 1, ... Max of a general array (of sort Sort), act only
// on the components that are not the others value, so they step from entry
// to entry: the index after K that the walk visits next is the lowest
// entered one above K and not above Max; false when there is none and the
// walk ends. The walk then gives what a walk over every number would, in
// the same order, also when entries are made or released between its
// steps; a step takes the next entry of their ascending order, and
// searches them only after an entry of the sort has been released
// (xGArrayNextIndex). No step goes past Max, so a Max of 2147483647 ends
// the walk like any other. OthersActed: the walk acts on the others value
// too (only the monitor can make such a table), and then visits every
// number up to Max.
template <class C>
bool yNextEntry(xSortIdNode Sort, const xGArrayOf<SDL_Integer, C> &A, SDL_Integer K,
                SDL_Integer Max, bool OthersActed, SDL_Integer *Next) {
  if (K >= Max) return false;
  if (OthersActed) {
    *Next = K + 1;
    return true;
  }
  return xGArrayNextIndex(Sort, &A, K, Max, Next);
}

// ---------------------------------------------------------------------------
// The signals of Q2971Net_BT, in the order of declaration.

typedef xSignalRecord<z_Q2971Interface_3T_setupmsg> yPDef_z_Q2971Types_000200_setupreq;
extern xSignalIdStruct ySigR_z_Q2971Types_000200_setupreq;
typedef xSignalRecord<z_Q2971Interface_3T_setupmsg> yPDef_z_Q2971Types_000201_setupind;
extern xSignalIdStruct ySigR_z_Q2971Types_000201_setupind;
typedef xSignalRecord<z_Q2971Interface_3V_call_proceedingmsg>
    yPDef_z_Q2971Types_000202_call_proceedingreq;
extern xSignalIdStruct ySigR_z_Q2971Types_000202_call_proceedingreq;
typedef xSignalRecord<z_Q2971Interface_3V_call_proceedingmsg>
    yPDef_z_Q2971Types_000203_call_proceedingind;
extern xSignalIdStruct ySigR_z_Q2971Types_000203_call_proceedingind;
typedef xSignalRecord<z_Q2971Interface_3W_alertingmsg> yPDef_z_Q2971Types_000204_alertingreq;
extern xSignalIdStruct ySigR_z_Q2971Types_000204_alertingreq;
typedef xSignalRecord<z_Q2971Interface_3W_alertingmsg> yPDef_z_Q2971Types_000205_alertingind;
extern xSignalIdStruct ySigR_z_Q2971Types_000205_alertingind;
typedef xSignalRecord<z_Q2971Interface_3Y_connectmsg> yPDef_z_Q2971Types_000206_connectreq;
extern xSignalIdStruct ySigR_z_Q2971Types_000206_connectreq;
typedef xSignalRecord<z_Q2971Interface_3Y_connectmsg> yPDef_z_Q2971Types_000207_connectind;
extern xSignalIdStruct ySigR_z_Q2971Types_000207_connectind;
typedef xSignalRecord<z_Q2971Interface_3O_connect_acknowledgemsg>
    yPDef_z_Q2971Types_000208_connect_acknowledgereq;
extern xSignalIdStruct ySigR_z_Q2971Types_000208_connect_acknowledgereq;
typedef xSignalRecord<z_Q2971Interface_3O_connect_acknowledgemsg>
    yPDef_z_Q2971Types_000209_connect_acknowledgeind;
extern xSignalIdStruct ySigR_z_Q2971Types_000209_connect_acknowledgeind;
typedef xSignalRecord<z_Q2971Interface_3P_releasemsg> yPDef_z_Q2971Types_00020A_releasereq;
extern xSignalIdStruct ySigR_z_Q2971Types_00020A_releasereq;
typedef xSignalRecord<z_Q2971Interface_3P_releasemsg> yPDef_z_Q2971Types_00020B_releaseind;
extern xSignalIdStruct ySigR_z_Q2971Types_00020B_releaseind;
typedef xSignalRecord<z_Q2971Interface_3Q_release_completemsg>
    yPDef_z_Q2971Types_00020C_release_completereq;
extern xSignalIdStruct ySigR_z_Q2971Types_00020C_release_completereq;
typedef xSignalRecord<z_Q2971Interface_3Q_release_completemsg>
    yPDef_z_Q2971Types_00020D_release_completeind;
extern xSignalIdStruct ySigR_z_Q2971Types_00020D_release_completeind;
typedef xSignalRecord<z_Q2971Interface_3U_statusmsg> yPDef_z_Q2971Types_00020E_statusreq;
extern xSignalIdStruct ySigR_z_Q2971Types_00020E_statusreq;
typedef xSignalRecord<z_Q2971Interface_3U_statusmsg> yPDef_z_Q2971Types_00020F_statusind;
extern xSignalIdStruct ySigR_z_Q2971Types_00020F_statusind;
typedef xSignalRecord<z_Q2971Interface_3X_status_enquirymsg>
    yPDef_z_Q2971Types_00020G_status_enquiryreq;
extern xSignalIdStruct ySigR_z_Q2971Types_00020G_status_enquiryreq;
typedef xSignalRecord<z_Q2971Interface_3X_status_enquirymsg>
    yPDef_z_Q2971Types_00020H_status_enquiryind;
extern xSignalIdStruct ySigR_z_Q2971Types_00020H_status_enquiryind;
typedef xSignalRecord<z_Q2971Interface_3Z_restartmsg> yPDef_z_Q2971Types_00020I_restartreq;
extern xSignalIdStruct ySigR_z_Q2971Types_00020I_restartreq;
typedef xSignalRecord<z_Q2971Interface_3Z_restartmsg> yPDef_z_Q2971Types_00020J_restartind;
extern xSignalIdStruct ySigR_z_Q2971Types_00020J_restartind;
typedef xSignalRecord<z_Q2971Interface_40_restart_acknowledgemsg>
    yPDef_z_Q2971Types_00020K_restart_acknowledgereq;
extern xSignalIdStruct ySigR_z_Q2971Types_00020K_restart_acknowledgereq;
typedef xSignalRecord<z_Q2971Interface_40_restart_acknowledgemsg>
    yPDef_z_Q2971Types_00020L_restart_acknowledgeind;
extern xSignalIdStruct ySigR_z_Q2971Types_00020L_restart_acknowledgeind;
typedef xSignalRecord<z_Q2971Interface_3S_notifymsg> yPDef_z_Q2971Types_00020M_notifyreq;
extern xSignalIdStruct ySigR_z_Q2971Types_00020M_notifyreq;
typedef xSignalRecord<z_Q2971Interface_3S_notifymsg> yPDef_z_Q2971Types_00020N_notifyind;
extern xSignalIdStruct ySigR_z_Q2971Types_00020N_notifyind;
typedef xSignalRecord<z_Q2971Interface_3R_unknownmsg> yPDef_z_Q2971Types_00020O_unknownind;
extern xSignalIdStruct ySigR_z_Q2971Types_00020O_unknownind;
typedef xSignalRecord<z_Q2971Interface_42_party_alertingmsg>
    yPDef_z_Q2971Types_00020P_party_alertingind;
extern xSignalIdStruct ySigR_z_Q2971Types_00020P_party_alertingind;
typedef xSignalRecord<z_Q2971Interface_42_party_alertingmsg>
    yPDef_z_Q2971Types_00020Q_party_alertingreq;
extern xSignalIdStruct ySigR_z_Q2971Types_00020Q_party_alertingreq;
typedef xSignalRecord<z_Q2971Interface_41_add_partymsg> yPDef_z_Q2971Types_00020R_add_partyreq;
extern xSignalIdStruct ySigR_z_Q2971Types_00020R_add_partyreq;
typedef xSignalRecord<z_Q2971Interface_41_add_partymsg> yPDef_z_Q2971Types_00020S_add_partyind;
extern xSignalIdStruct ySigR_z_Q2971Types_00020S_add_partyind;
typedef xSignalRecord<z_Q2971Interface_43_add_party_acknowledgemsg>
    yPDef_z_Q2971Types_00020T_add_party_acknowledgereq;
extern xSignalIdStruct ySigR_z_Q2971Types_00020T_add_party_acknowledgereq;
typedef xSignalRecord<z_Q2971Interface_43_add_party_acknowledgemsg>
    yPDef_z_Q2971Types_00020U_add_party_acknowledgeind;
extern xSignalIdStruct ySigR_z_Q2971Types_00020U_add_party_acknowledgeind;
typedef xSignalRecord<z_Q2971Interface_44_add_party_rejectmsg>
    yPDef_z_Q2971Types_00020V_add_party_rejectreq;
extern xSignalIdStruct ySigR_z_Q2971Types_00020V_add_party_rejectreq;
typedef xSignalRecord<z_Q2971Interface_44_add_party_rejectmsg>
    yPDef_z_Q2971Types_00020W_add_party_rejectind;
extern xSignalIdStruct ySigR_z_Q2971Types_00020W_add_party_rejectind;
typedef xSignalRecord<z_Q2971Interface_45_drop_partymsg> yPDef_z_Q2971Types_00020X_drop_partyreq;
extern xSignalIdStruct ySigR_z_Q2971Types_00020X_drop_partyreq;
typedef xSignalRecord<z_Q2971Interface_45_drop_partymsg> yPDef_z_Q2971Types_00020Y_drop_partyind;
extern xSignalIdStruct ySigR_z_Q2971Types_00020Y_drop_partyind;
typedef xSignalRecord<z_Q2971Interface_46_drop_party_acknowledgemsg>
    yPDef_z_Q2971Types_00020Z_drop_party_acknowledgereq;
extern xSignalIdStruct ySigR_z_Q2971Types_00020Z_drop_party_acknowledgereq;
typedef xSignalRecord<z_Q2971Interface_46_drop_party_acknowledgemsg>
    yPDef_z_Q2971Types_000210_drop_party_acknowledgeind;
extern xSignalIdStruct ySigR_z_Q2971Types_000210_drop_party_acknowledgeind;
extern xSignalIdStruct ySigR_z_Q2971Types_000211_aal_establishreq;
extern xSignalIdStruct ySigR_z_Q2971Types_000212_aal_releaseind;
extern xSignalIdStruct ySigR_z_Q2971Types_000213_aal_establishcnf;
extern xSignalIdStruct ySigR_z_Q2971Types_000214_aal_establishind;
extern xSignalIdStruct ySigR_z_Q2971Types_000215_aal_establish_error;
extern xSignalIdStruct ySigR_z_Q2971Types_000216_party_understands_no_ptmp;
extern xSignalIdStruct ySigR_z_Q2971Types_000217_release_cnf;
typedef xSignalRecord<z_Q2971Interface_4M_er_ie> yPDef_z_Q2971Types_000218_party_killed;
extern xSignalIdStruct ySigR_z_Q2971Types_000218_party_killed;
extern xSignalIdStruct ySigR_z_Q2971Types_000219_kill_party;

// ---------------------------------------------------------------------------
// The remote procedure whatRestartState of Q2971Net_BT: the restart state
// (a CS_IE) of a restart process, which IORestart_PT exports and the
// coordination's call-reference checks ask. The call signal carries the
// result's slot, the reply the result.

extern xRemotePrdIdStruct yRPCR_z_Q2971Types_00022L_whatrestartstate;
typedef xSignalRecord<z_Q2971Interface_49_cs_ie> yPDef_pCALL_z_Q2971Types_00022L_whatrestartstate;
typedef xSignalRecord<z_Q2971Interface_49_cs_ie> yPDef_pREPLY_z_Q2971Types_00022L_whatrestartstate;
extern xSignalIdStruct ySigR_pCALL_z_Q2971Types_00022L_whatrestartstate;
extern xSignalIdStruct ySigR_pREPLY_z_Q2971Types_00022L_whatrestartstate;

// ---------------------------------------------------------------------------
// The remote procedure whatPartyState of Q2971Net_BT: the endpoint state
// (an ES_IE) of a party control, which the party controls export and the
// call controls ask.

extern xRemotePrdIdStruct yRPCR_z_Q2971Types_00022M_whatpartystate;
typedef xSignalRecord<z_Q2971Interface_4A_es_ie> yPDef_pCALL_z_Q2971Types_00022M_whatpartystate;
typedef xSignalRecord<z_Q2971Interface_4A_es_ie> yPDef_pREPLY_z_Q2971Types_00022M_whatpartystate;
extern xSignalIdStruct ySigR_pCALL_z_Q2971Types_00022M_whatpartystate;
extern xSignalIdStruct ySigR_pREPLY_z_Q2971Types_00022M_whatpartystate;

// ---------------------------------------------------------------------------
// The remote procedures of Q2971Types_BT that the call controls export:
// whatLinkState (the call state), otherPartyActive(er) (is a party other
// than er establishing or active) and whatPartyStateOfLink(er) (the
// endpoint state of the party er). Each call signal carries the in
// parameters and the result's slot, each reply the result.

extern xRemotePrdIdStruct yRPCR_z_Q2971Types_013_whatlinkstate;
typedef xSignalRecord<z_Q2971Interface_49_cs_ie> yPDef_pCALL_z_Q2971Types_013_whatlinkstate;
typedef xSignalRecord<z_Q2971Interface_49_cs_ie> yPDef_pREPLY_z_Q2971Types_013_whatlinkstate;
extern xSignalIdStruct ySigR_pCALL_z_Q2971Types_013_whatlinkstate;
extern xSignalIdStruct ySigR_pREPLY_z_Q2971Types_013_whatlinkstate;

extern xRemotePrdIdStruct yRPCR_z_Q2971Types_014_otherpartyactive;
typedef xSignalRecord<z_Q2971Interface_4M_er_ie, SDL_Boolean>
    yPDef_pCALL_z_Q2971Types_014_otherpartyactive;
typedef xSignalRecord<SDL_Boolean> yPDef_pREPLY_z_Q2971Types_014_otherpartyactive;
extern xSignalIdStruct ySigR_pCALL_z_Q2971Types_014_otherpartyactive;
extern xSignalIdStruct ySigR_pREPLY_z_Q2971Types_014_otherpartyactive;

extern xRemotePrdIdStruct yRPCR_z_Q2971Types_016_whatpartystateoflink;
typedef xSignalRecord<z_Q2971Interface_4M_er_ie, z_Q2971Interface_4A_es_ie>
    yPDef_pCALL_z_Q2971Types_016_whatpartystateoflink;
typedef xSignalRecord<z_Q2971Interface_4A_es_ie> yPDef_pREPLY_z_Q2971Types_016_whatpartystateoflink;
extern xSignalIdStruct ySigR_pCALL_z_Q2971Types_016_whatpartystateoflink;
extern xSignalIdStruct ySigR_pREPLY_z_Q2971Types_016_whatpartystateoflink;

// ---------------------------------------------------------------------------
// SwitchRPTypeNoPTMP(in/out rptype): a reference point with
// point-to-multipoint becomes the same one without; the others stay.

struct yVDef_z_Q2971Types_001_switchrptypenoptmp {
  xPrdStruct Head;
  z_Q2971Interface_4K_referencepointtype *rptype;
  z_Q2971Interface_4K_referencepointtype Decision;
};
extern xPrdIdStruct yPrdR_z_Q2971Types_001_switchrptypenoptmp;

// Registers the package once (and Q2971Interface before its nodes); gives
// back its argument, so that the initialisers of the units can be chained.
long yInit_q2971types(long Arg);
