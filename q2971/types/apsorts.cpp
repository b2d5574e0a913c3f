// Descriptors and operators of the access point's sorts (apsorts.h).
#include "q2971/types/apsorts.h"

#include <vector>

#include "q2971/types/q2971types.h"

// Until their owner registers them, the sorts hang from the block type
// that will hold it.
#define YPACKAGE yBloR_z_Q2971Types_0000_netap_bt

// ---------------------------------------------------------------------------
// The arrays. The monitor writes and reads them in its generic array form,
// element by element in index order; the operators work element-wise with
// the element sort's own default and equality (PIds by PId equality).

namespace {
// Writes the element sort's default into the five elements in place. The element sort is taken
// from the descriptor's CompOrFatherSort, so the same template serves trunk, reference point and
// PId arrays. Value is handed back, which lets yDef_ return it directly.
template <class T>
T *yArrayDef(xSortIdNode Sort, T *Value) {
  for (auto &E : Value->A) xDefValue(Sort->CompOrFatherSort, &E);
  return Value;
}
// Compares through the element sort's own equality and not bytewise, and stops at the first pair
// that differs. A and B are references because xEqValue takes addresses; the yEq_ wrappers pass
// their own by-value copies.
template <class T>
SDL_Boolean yArrayEq(xSortIdNode Sort, T &A, T &B) {
  for (int I = 0; I < yAPIndexCount; ++I)
    if (!xEqValue(Sort->CompOrFatherSort, &A.A[I], &B.A[I])) return SDL_False;
  return SDL_True;
}
// Builds an array whose five elements are all Element. R starts uninitialised, which is harmless
// as the loop writes each element before R is returned.
template <class T, class E>
T yArrayMake(const E &Element) {
  T R;
  for (auto &X : R.A) X = Element;
  return R;
}
} // namespace

// Defines the descriptor and the three operators of one array sort. The static_assert ties
// SortSize to exactly five elements without padding, so that an element can be reached by its
// index alone. The parent set here is provisional: yAPSorts replaces it.
#define YAP_ARRAY(Stem, Text, IndexSort_, ElemSort, Elem)                          \
  constinit xSortIdStruct ySrtR_##Stem = {                                         \
      .Id = {.EC = xSortEC, .Parent = &YPACKAGE.Id, .Name = Text},                 \
      .SortSize = sizeof(Stem),                                                    \
      .SortType = xArray,                                                          \
      .CompOrFatherSort = &(ElemSort),                                             \
      .IndexSort = &(IndexSort_)};                                                 \
  static_assert(sizeof(Stem) == yAPIndexCount * sizeof(Elem));                     \
  Stem *yDef_##Stem(Stem *Value) { return yArrayDef(&ySrtR_##Stem, Value); }       \
  SDL_Boolean yEq_##Stem(Stem A, Stem B) { return yArrayEq(&ySrtR_##Stem, A, B); } \
  Stem yMake_##Stem(Elem E) { return yArrayMake<Stem>(E); }

YAP_ARRAY(z_Q2971Types_0000518_partytotrunk, "PartyToTrunk", ySrtR_z_Q2971Interface_4N_cdpn_ie,
          ySrtR_z_Q2971Interface_4I_trunknumber, z_Q2971Interface_4I_trunknumber)
YAP_ARRAY(z_Q2971Types_0000519_trunktorpt, "TrunkToRPT", ySrtR_z_Q2971Interface_4I_trunknumber,
          ySrtR_z_Q2971Interface_4K_referencepointtype, z_Q2971Interface_4K_referencepointtype)
YAP_ARRAY(z_Q2971Types_000051A_trunktopid, "TrunkToPId", ySrtR_z_Q2971Interface_4I_trunknumber,
          xSrtR_SDL_PId, SDL_PId)
#undef YAP_ARRAY

// ---------------------------------------------------------------------------
// ActiveCall.

#define YT z_Q2971Types_000051B_activecall
static xVarIdStruct yComp_z_Q2971Types_000051B_activecall[] = {
    YF(inpid, xSrtR_SDL_PId),
    YF(outpid, xSrtR_SDL_PId),
    YF(cr, ySrtR_z_Q2971Interface_4L_cr_ie),
    YF(er, ySrtR_z_Q2971Interface_4M_er_ie),
    YF(outtrunk, ySrtR_z_Q2971Interface_4I_trunknumber),
    YF(intrunk, ySrtR_z_Q2971Interface_4I_trunknumber),
    YF(ptmpAllowed, xSrtR_SDL_Boolean),
};
// The field table above keeps the order of the struct's members in apsorts.h, and yMake_ below
// passes its arguments in that order too. A new field has to be entered at the same place in all
// three.
YCOMPOSITE(z_Q2971Types_000051B_activecall, "ActiveCall", xStruct, nullptr)
#undef YT
YSTRUCT_FUNCS(z_Q2971Types_000051B_activecall)
z_Q2971Types_000051B_activecall yMake_z_Q2971Types_000051B_activecall(
    SDL_PId inpid, SDL_PId outpid, z_Q2971Interface_4L_cr_ie cr, z_Q2971Interface_4M_er_ie er,
    z_Q2971Interface_4I_trunknumber outtrunk, z_Q2971Interface_4I_trunknumber intrunk,
    SDL_Boolean ptmpAllowed) {
  // The arguments are matched by position. inpid and outpid share one type, and so do outtrunk and
  // intrunk, so a swapped pair still compiles; note that outtrunk comes before intrunk although
  // inpid comes before outpid.
  return xMakeStruct<z_Q2971Types_000051B_activecall>(&ySrtR_z_Q2971Types_000051B_activecall, inpid,
                                                      outpid, cr, er, outtrunk, intrunk,
                                                      ptmpAllowed);
}

// ---------------------------------------------------------------------------
// The String sorts: written "(. ... .)" whatever the notation setting, and
// read only from "(." to ".)", as every String sort of this model.

YSTRING_SDL(z_Q2971Types_000051C_activecallstring, "ActiveCallString",
            ySrtR_z_Q2971Types_000051B_activecall)
YSTRING_FUNCS(z_Q2971Types_000051C_activecallstring, z_Q2971Types_000051B_activecall)
YSTRING_SDL(z_Q2971Types_000051D_erstring, "ERString", ySrtR_z_Q2971Interface_4M_er_ie)
YSTRING_FUNCS(z_Q2971Types_000051D_erstring, z_Q2971Interface_4M_er_ie)
YSTRING_SDL(z_Q2971Types_000051E_pidstring, "PIdString", xSrtR_SDL_PId)
YSTRING_FUNCS(z_Q2971Types_000051E_pidstring, SDL_PId)
YSTRING_SDL(z_Q2971Types_000051F_crstring, "CRString", ySrtR_z_Q2971Interface_4L_cr_ie)
YSTRING_FUNCS(z_Q2971Types_000051F_crstring, z_Q2971Interface_4L_cr_ie)
YSTRING_SDL(z_Q2971Types_000051G_trunkstring, "TrunkString", ySrtR_z_Q2971Interface_4I_trunknumber)
YSTRING_FUNCS(z_Q2971Types_000051G_trunkstring, z_Q2971Interface_4I_trunknumber)
#undef YPACKAGE

// ---------------------------------------------------------------------------

const xNodeList &yAPSorts(xIdNode Owner) {
  static xSortIdNode const Sorts[] = {
      &ySrtR_z_Q2971Types_0000518_partytotrunk,     &ySrtR_z_Q2971Types_0000519_trunktorpt,
      &ySrtR_z_Q2971Types_000051A_trunktopid,       &ySrtR_z_Q2971Types_000051B_activecall,
      &ySrtR_z_Q2971Types_000051C_activecallstring, &ySrtR_z_Q2971Types_000051D_erstring,
      &ySrtR_z_Q2971Types_000051E_pidstring,        &ySrtR_z_Q2971Types_000051F_crstring,
      &ySrtR_z_Q2971Types_000051G_trunkstring};
  // Built once, on the first call. The nine sorts and the seven fields of ActiveCall make 16
  // nodes: ActiveCall stands at index 3, its fields at 4 to 10, ActiveCallString at 11.
  static const std::vector<xIdNode> Nodes = [] {
    std::vector<xIdNode> L;
    for (xSortIdNode S : Sorts) {
      L.push_back(&S->Id);
      if (S == &ySrtR_z_Q2971Types_000051B_activecall)
        for (xVarIdStruct &F : yComp_z_Q2971Types_000051B_activecall) L.push_back(&F.Id);
    }
    return L;
  }();
  // List points into the storage of Nodes. Both are static and Nodes is const, so the pointer
  // given to callers stays good after the return.
  static const xNodeList List = {Nodes.data(), Nodes.size()};
  // Runs on each call, unlike the building of the list, so the owner of the latest call is the
  // parent. Just the nine sorts are changed here; the field nodes keep the parent they have.
  for (xSortIdNode S : Sorts) S->Id.Parent = Owner;
  return List;
}
