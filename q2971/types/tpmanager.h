// Process type TPManager_PT of block type TPManager_BT: the test-purpose
// manager of the Q.2971 network-side model. It keeps the switched-on test
// purposes in arrival order (tpm_add_tp appends one, tpm_clear drops all)
// and answers the 36 test-purpose queries by remote procedure call from the
// first entry of the asked-for test purpose whose location matches.
//
// What others use:
//   - an instance set of the type: YPROCESS_OF_TYPE(Set, "TPManager", Block,
//     z_Q2971Types_00013_tpmanager_pt, {...}) with its start-up signal
//     (xSignalRecord<>), and xInsertExportedPrd of each query for the set;
//   - its inputs: tpm_add_tp (TPDBEntry) and tpm_clear from the environment,
//     the call signals of the queries (tpqueries.h) from any process; its
//     outputs: the replies, each to the caller.
#pragma once

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/tpqueries.h"

// The sort TPDBString: String of TPDBEntry, the database.
YSTRING_TYPES(z_Q2971Types_0001313_tpdbstring, z_Q2971Interface_4C_tpdbentry)
YSTRING_DECL(z_Q2971Types_0001313_tpdbstring, z_Q2971Interface_4C_tpdbentry)

// The signal set: tpm_add_tp, tpm_clear, then the call signals of the
// queries in TPManager_PT's order.
#define YTP_CALL_SIGNAL_(t, Prd, Rpc, lower, Text, Ltp, Kind) \
  , ySigR_pCALL_z_Q2971Types_##Rpc##_##lower
YUNIT(Prs, z_Q2971Types_00013_tpmanager_pt, ySigR_z_Q2971Interface_2V_tpm_add_tp,
      ySigR_z_Q2971Interface_2W_tpm_clear YTP_QUERIES(YTP_CALL_SIGNAL_))
#undef YTP_CALL_SIGNAL_

enum { z_Q2971Types_00013_tpmanager_pt_Idle = 1 };

// The instance record: the two variables, then the reply of the call being
// served, held from the call's input to its output (no SDL variable).
struct yVDef_z_Q2971Types_00013_tpmanager_pt {
  xPrsStruct Head;
  z_Q2971Types_0001313_tpdbstring tpdb;
  z_Q2971Interface_4C_tpdbentry entry;
  xSignalNode yReply;
};
using yTPManager = yVDef_z_Q2971Types_00013_tpmanager_pt;

extern xStateIdStruct yStaR_z_Q2971Types_00013_tpmanager_pt_Idle;
YPROCESS_TYPE_DECL(z_Q2971Types_00013_tpmanager_pt, yTPManager,
                   yPAD_z_Q2971Types_00013_tpmanager_pt,
                   YSTATES(yStaR_z_Q2971Types_00013_tpmanager_pt_Idle))
// The type's start-up signal (a child of TPManager_BT).
extern xSignalIdStruct ySigR_z_Q2971Types_00013_tpmanager_pt;

// TPDBEntryFind(ltp, loc, in/out entry) returning Boolean: the first entry
// of tpdb for ltp whose location matches loc, copied to entry.
struct yVDef_z_Q2971Types_0001300_tpdbentryfind {
  xPrdStruct Head;
  z_Q2971Interface_4B_localtestpurpose ltp;
  z_Q2971Interface_4H_location loc;
  z_Q2971Interface_4C_tpdbentry *entry;
  SDL_Boolean *Result;
  SDL_Integer index;
  // The element at index, extracted once for the three uses of it, and
  // LocEqual's answer for it (no SDL variables).
  z_Q2971Interface_4C_tpdbentry Element;
  SDL_Boolean Matches;
};
// TPDBEntryAdd(entry): appends entry to tpdb.
struct yVDef_z_Q2971Types_0001301_tpdbentryadd {
  xPrdStruct Head;
  z_Q2971Interface_4C_tpdbentry entry;
};
// LocEqual(loc1, loc2) returning Boolean: equal, or equal up to the
// wildcards of cr, er, locside and sigid; the trunk is never compared.
struct yVDef_z_Q2971Types_0001302_locequal {
  xPrdStruct Head;
  z_Q2971Interface_4H_location loc1;
  z_Q2971Interface_4H_location loc2;
  SDL_Boolean *Result;
};
// A query(loc): its answer (Boolean or a literal's position) through Result.
struct yVDef_z_Q2971Types_00013_tpquery {
  xPrdStruct Head;
  z_Q2971Interface_4H_location loc;
  SDL_Integer *Result;
  SDL_Boolean Found; // TPDBEntryFind's answer
};

extern xPrdIdStruct yPrdR_z_Q2971Types_0001300_tpdbentryfind;
extern xPrdIdStruct yPrdR_z_Q2971Types_0001301_tpdbentryadd;
extern xPrdIdStruct yPrdR_z_Q2971Types_0001302_locequal;
#define YTP_QUERY_DECL_(t, Prd, Rpc, lower, Text, Ltp, Kind) \
  extern xPrdIdStruct yPrdR_z_Q2971Types_00013##Prd##_##lower;
YTP_QUERIES(YTP_QUERY_DECL_)
#undef YTP_QUERY_DECL_

// The process type with its start-up signal and its subtree in the order of
// the package tree: procedures with their parameters, results and locals,
// the sort, the state, the variables.
extern const xNodeList yTree_z_Q2971Types_00013_tpmanager_pt;
