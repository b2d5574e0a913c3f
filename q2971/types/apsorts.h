// The sorts of the network access point NetAP_PT: its routing tables
// PartyToTrunk, TrunkToRPT and TrunkToPId (arrays with one element for each
// value of an enumerated index, stored by the literal's position), the
// record of one relayed call ActiveCall, and the String sorts
// ActiveCallString, ERString, PIdString, CRString and TrunkString with the
// family's seventeen operators each.
//
// The sorts are declared before their owner exists: their descriptors name
// their parent when the owner takes them into its subtree (yAPSorts), so
// the process type of the access point keeps no copy of them.
#pragma once

#include "kernel/layer/layer.h"
#include "kernel/layer/sortfamily.h"
#include "q2971/interface/q2971interface.h"

// ---------------------------------------------------------------------------
// The arrays: every element present, addressed by the index literal's
// position (A[party0] ... A[party4], A[trunkA] ... A[noTrunk]).

enum { yAPIndexCount = 5 };
struct z_Q2971Types_0000518_partytotrunk {
  z_Q2971Interface_4I_trunknumber A[yAPIndexCount];
};
struct z_Q2971Types_0000519_trunktorpt {
  z_Q2971Interface_4K_referencepointtype A[yAPIndexCount];
};
struct z_Q2971Types_000051A_trunktopid {
  SDL_PId A[yAPIndexCount];
};

#define YAP_ARRAY_DECL(Stem, Elem)        \
  extern xSortIdStruct ySrtR_##Stem;      \
  Stem *yDef_##Stem(Stem *Value);         \
  SDL_Boolean yEq_##Stem(Stem A, Stem B); \
  Stem yMake_##Stem(Elem E);
YAP_ARRAY_DECL(z_Q2971Types_0000518_partytotrunk, z_Q2971Interface_4I_trunknumber)
YAP_ARRAY_DECL(z_Q2971Types_0000519_trunktorpt, z_Q2971Interface_4K_referencepointtype)
YAP_ARRAY_DECL(z_Q2971Types_000051A_trunktopid, SDL_PId)
#undef YAP_ARRAY_DECL

// ---------------------------------------------------------------------------
// ActiveCall: one call relayed from the leg on intrunk to the leg on
// outtrunk, with the call controls of both legs.

struct z_Q2971Types_000051B_activecall {
  SDL_PId inpid;
  SDL_PId outpid;
  z_Q2971Interface_4L_cr_ie cr;
  z_Q2971Interface_4M_er_ie er;
  z_Q2971Interface_4I_trunknumber outtrunk;
  z_Q2971Interface_4I_trunknumber intrunk;
  SDL_Boolean ptmpAllowed;
};
YSTRUCT_DECL(z_Q2971Types_000051B_activecall)
z_Q2971Types_000051B_activecall yMake_z_Q2971Types_000051B_activecall(
    SDL_PId inpid, SDL_PId outpid, z_Q2971Interface_4L_cr_ie cr, z_Q2971Interface_4M_er_ie er,
    z_Q2971Interface_4I_trunknumber outtrunk, z_Q2971Interface_4I_trunknumber intrunk,
    SDL_Boolean ptmpAllowed);

// ---------------------------------------------------------------------------
// The String sorts.

YSTRING_TYPES(z_Q2971Types_000051C_activecallstring, z_Q2971Types_000051B_activecall)
YSTRING_DECL(z_Q2971Types_000051C_activecallstring, z_Q2971Types_000051B_activecall)
YSTRING_TYPES(z_Q2971Types_000051D_erstring, z_Q2971Interface_4M_er_ie)
YSTRING_DECL(z_Q2971Types_000051D_erstring, z_Q2971Interface_4M_er_ie)
YSTRING_TYPES(z_Q2971Types_000051E_pidstring, SDL_PId)
YSTRING_DECL(z_Q2971Types_000051E_pidstring, SDL_PId)
YSTRING_TYPES(z_Q2971Types_000051F_crstring, z_Q2971Interface_4L_cr_ie)
YSTRING_DECL(z_Q2971Types_000051F_crstring, z_Q2971Interface_4L_cr_ie)
YSTRING_TYPES(z_Q2971Types_000051G_trunkstring, z_Q2971Interface_4I_trunknumber)
YSTRING_DECL(z_Q2971Types_000051G_trunkstring, z_Q2971Interface_4I_trunknumber)

// Makes Owner (the access point's process type, or a stand-in of it) the
// parent of the nine sorts and gives their nodes in the order of
// declaration, ActiveCall followed by its fields: to be registered where
// the owner's subtree places its sorts (an xRegister item, or appended to
// the owner's node list).
const xNodeList &yAPSorts(xIdNode Owner);
