// The steps that the transitions of the incoming and the outgoing party
// controls share: assignments with their trace, the outputs to the
// coordination, the access point and the call control, the remote calls
// to the call control, and the converters' frames with their results in
// the record's transition values. Only those two files include it.
#pragma once

#include "q2971/types/converterframes.h"
#include "q2971/types/partycontrol.h"

namespace yPartySubtypeSteps {

using yGen = z_Q2971Interface_3N_genmsg;
using yES = z_Q2971Interface_4A_es_ie;

inline xSortIdNode const yESSort = &ySrtR_z_Q2971Interface_4A_es_ie;
inline xSortIdNode const yCauseSort = &ySrtR_z_Q2971Interface_4O_cause_ie;

template <class T>
inline void yAssign(T *Var, const T &Value, const char *Text, xSortIdNode Sort) {
  *Var = Value;
  xAssigned(Text, Var, Sort);
}
inline void ySetES(yPartyControl *V, yES Value) { yAssign(&V->es, Value, "es := ", yESSort); }
inline void yOutgenCause(yPartyControl *V, SDL_Integer Cause) {
  V->outgen.cause = Cause;
  xAssigned("outgen!cause := ", &V->outgen.cause, yCauseSort);
}
inline void yOutgenES(yPartyControl *V, yES Es) {
  V->outgen.es = Es;
  xAssigned("outgen!es := ", &V->outgen.es, yESSort);
}
template <class Msg>
inline void yTake(xPrsNode VarP, Msg *Var) {
  *Var = xSignalParams<xSignalRecord<Msg>>(VarP)->Param1;
}
template <class Msg>
inline void yToCoord(xPrsNode VarP, yPartyControl *V, xSignalIdStruct &Sig, const Msg &M) {
  auto *S = xGetSignalOf<xSignalRecord<Msg>>(&Sig, V->Coord, VarP->Self);
  S->Param1 = M;
  xOutput(S);
}
// An indication with the Location that gen2Loc gave, to partner.
template <class Msg>
inline void yToPartner(xPrsNode VarP, yPartyControl *V, xSignalIdStruct &Sig, const Msg &M) {
  auto *S =
      xGetSignalOf<xSignalRecord<Msg, z_Q2971Interface_4H_location>>(&Sig, V->partner, VarP->Self);
  S->Param1 = M;
  S->Param2 = V->yLoc;
  xOutput(S);
}
inline void yReleaseReqToCC(xPrsNode VarP, yPartyControl *V) {
  auto *S = xGetSignalOf<yPDef_z_Q2971Interface_1U_release_req>(
      &ySigR_z_Q2971Interface_1U_release_req, V->cc, VarP->Self);
  S->Param1 = V->yRel;
  xOutput(S);
}
inline void yAskLinkState(xPrsNode VarP, yPartyControl *V) {
  xOutput(xRemoteCallTo<yPDef_pCALL_z_Q2971Types_013_whatlinkstate>(
      VarP, V->cc, ySigR_pCALL_z_Q2971Types_013_whatlinkstate));
}
inline void yTakeLinkState(xPrsNode VarP, yPartyControl *V) {
  V->outgen.cs = xSignalParams<yPDef_pREPLY_z_Q2971Types_013_whatlinkstate>(VarP)->Param1;
  xAssigned("outgen!cs := ", &V->outgen.cs, &ySrtR_z_Q2971Interface_49_cs_ie);
}
inline bool yOtherParty(xPrsNode VarP) {
  return xSignalParams<yPDef_pREPLY_z_Q2971Types_014_otherpartyactive>(VarP)->Param1 != 0;
}

inline xPrdNode yLocOf(xPrsNode VarP, yPartyControl *V, const yGen &G) {
  return yPartyGen2Loc(VarP, G, &V->yLoc);
}
inline xPrdNode yCheck(yPartyControl *V) { return yPartyCheckMsg(V->yGen, &V->yRes); }
inline bool yStatusAndOK(yPartyControl *V) {
  return xDecision(V->yRes == z_Q2971Interface_4J3_statusandok);
}

} // namespace yPartySubtypeSteps
