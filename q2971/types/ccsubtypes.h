// What the two call-control subtypes share: traced assignments, the outputs to the coordination,
// the parties and partner, and the literals of the check answers. Used by
// incomingcallcontrol.cpp and outgoingcallcontrol.cpp only.
#pragma once

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/callcontrol.h"
#include "q2971/types/msghandler.h"

namespace yccsub {
using yGen = z_Q2971Interface_3N_genmsg;
using yER = z_Q2971Interface_4M_er_ie;
inline xSortIdNode const yResSort = &ySrtR_z_Q2971Interface_4J_checkresulttype;
inline xSortIdNode const yCSSort = &ySrtR_z_Q2971Interface_49_cs_ie;
inline xSortIdNode const yESSort = &ySrtR_z_Q2971Interface_4A_es_ie;
inline xSortIdNode const yERSort = &ySrtR_z_Q2971Interface_4M_er_ie;
inline xSortIdNode const yGenSort = &ySrtR_z_Q2971Interface_3N_genmsg;
inline xSortIdNode const yBoolSort = &xSrtR_SDL_Boolean;
inline constexpr xQResult yOK = z_Q2971Interface_4J0_ok, yIgnore = z_Q2971Interface_4J1_ignore,
                          yStatusAndIgnore = z_Q2971Interface_4J2_statusandignore,
                          yStatusAndOK = z_Q2971Interface_4J3_statusandok,
                          yClearCall = z_Q2971Interface_4J4_clearcall,
                          yNoER = z_Q2971Interface_4J6_noer,
                          yStatusAndNoER = z_Q2971Interface_4J7_statusandnoer,
                          yClearParty = z_Q2971Interface_4J8_clearparty;
inline constexpr yER yNoEndpoint = -1;

inline bool yIsNull(const SDL_PId &P) { return xEq_SDL_PId_NULL(&P) != SDL_False; }

template <class T, class U>
inline void ySet(T *Var, const U &Value, const char *Text, xSortIdNode Sort) {
  *Var = Value;
  xAssigned(Text, Var, Sort);
}
template <class Msg>
inline void yTake(xPrsNode VarP, Msg *Var, const char *Text, xSortIdNode Sort) {
  ySet(Var, xSignalParams<xSignalRecord<Msg>>(VarP)->Param1, Text, Sort);
}
template <class Msg>
inline void yMsgTo(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To, const Msg &M) {
  auto *S = xGetSignalOf<xSignalRecord<Msg>>(&Sig, To, VarP->Self);
  S->Param1 = M;
  xOutput(S);
}
template <class Msg>
inline void yToCoord(xPrsNode VarP, xSignalIdStruct &Sig, const Msg &M) {
  yMsgTo(VarP, Sig, yQCC(VarP)->Coord, M);
}
template <class Msg>
inline void yToParty(xPrsNode VarP, xSignalIdStruct &Sig, yER Er, const Msg &M) {
  yMsgTo(VarP, Sig, yCCPartyOf(VarP, Er), M);
}
// An indication (Msg, the Location that gen2Loc left) to partner.
template <class Msg>
inline void yToPartner(xPrsNode VarP, xSignalIdStruct &Sig, const Msg &M) {
  auto *S = xGetSignalOf<xSignalRecord<Msg, xQLocation>>(&Sig, yQCC(VarP)->partner, VarP->Self);
  S->Param1 = M;
  S->Param2 = yQCC(VarP)->yLoc;
  xOutput(S);
}
inline yGen &yOutgen(xPrsNode VarP) { return *yQMsgHandlerOutgen(VarP); }
// STATUSreq with the STATUS that gen2Status made of outgen.
inline void yStatusToCoord(xPrsNode VarP) {
  yToCoord(VarP, ySigR_z_Q2971Types_00020E_statusreq, yQCC(VarP)->yStatus);
}
inline void yOutgenCsEs(xPrsNode VarP, z_Q2971Interface_49_cs_ie Cs, z_Q2971Interface_4A_es_ie Es) {
  yGen &G = yOutgen(VarP);
  G.cs = Cs;
  G.es = Es;
  xAssigned("outgen := ", &G, yGenSort);
}
inline xQResult yRes(xPrsNode VarP) { return xDecisionOf(yQCC(VarP)->res, yResSort); }
inline xPrdNode yLocOf(xPrsNode VarP, const yGen &G) {
  return yFrame_gen2Loc(VarP, G, &yQCC(VarP)->yLoc);
}
// destroySelf of both subtypes: the call's delete request to Coord
// (Delete: delete_icc_req or delete_occ_req), then kill_party to every
// registered party from 0 to maxer, from entry to entry of partyDict.
struct yDestroyFrame {
  xPrdStruct Head;
  yER index;
  bool yWalkEnded; // the walk has visited its last party (no SDL variable)
};
template <void (*Delete)(xPrsNode)>
YPRD_FUNCTION(yDestroySelf) {
  YPRD_BEGIN(yDestroyFrame)
  XSYMBOL(1, OUTPUT)
  Delete(VarP);
  XSYMBOL(2, TASK)
  yPrdVarP->index = 0;
  yPrdVarP->yWalkEnded = false;
yl_loop:
  XSYMBOL(3, DECISION)
  if (xDecision(yPrdVarP->yWalkEnded || yPrdVarP->index > yQCC(VarP)->maxer)) {
    XSYMBOL(4, RETURN)
    XRETURN;
  }
  XSYMBOL(5, DECISION)
  if (xDecision(!yIsNull(yCCPartyOf(VarP, yPrdVarP->index)))) {
    XSYMBOL(6, OUTPUT)
    xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_z_Q2971Types_000219_kill_party,
                                          yCCPartyOf(VarP, yPrdVarP->index), VarP->Self));
  }
  XSYMBOL(7, TASK)
  if (!yCCNextParty(VarP, yPrdVarP->index, &yPrdVarP->index)) yPrdVarP->yWalkEnded = true;
  goto yl_loop;
  YPRD_END
}
} // namespace yccsub
