// The check layer: the context's statements, the layout of a check
// procedure's one row and the body that walks every check procedure.
#include "q2971/types/q2971checks.h"

#include <cstdint>

// Runs a check procedure as a one-row table on the step engine. xQRun makes the layout if there is
// none yet, fetches the calling instance's outgen and hands the frame and outgen to xStepRun
// through yWalk. The steps then act through the xQContext that At builds: LocOf points gen2Loc's
// result at yLoc, Ask sends that Location, Take keeps the reply in yGot, and the Set methods write
// the instance's outgen.
void xQContext::CopyToOutgen() const {
  *Outgen = F.gen;
  xAssigned("outgen := ", Outgen, &ySrtR_z_Q2971Interface_3N_genmsg);
}

void xQContext::SetOutgenCause(SDL_Integer Value) const {
  Outgen->cause = Value;
  xAssigned("outgen!cause := ", &Outgen->cause, &ySrtR_z_Q2971Interface_4O_cause_ie);
}

void xQContext::SetOutgenCause2(SDL_Integer Value) const {
  Outgen->cause2 = Value;
  xAssigned("outgen!cause2 := ", &Outgen->cause2, &ySrtR_z_Q2971Interface_4O_cause_ie);
}

void xQContext::SetOutgenCs(SDL_Integer Value) const {
  Outgen->cs = Value;
  xAssigned("outgen!cs := ", &Outgen->cs, &ySrtR_z_Q2971Interface_49_cs_ie);
}

xSignalNode xQContext::Ask(const xTPQuery &Query) const {
  // Every query's call record is {Location, result slot}; the slot is
  // left as it is.
  auto *S = xRemoteCall<xSignalRecord<xQLocation, SDL_Integer>>(VarP, Query.Prd, Query.Call);
  S->Param1 = F.yLoc;
  return &S->Head;
}

void xQContext::Take() const { F.yGot = Reply<xSignalRecord<SDL_Integer>>()->Param1; }

xPrdNode xQContext::LocOf(xPrdIdStruct &Gen2Loc) const {
  auto *L = xGetVirtualPrdOf<xQLocFrame>(VarP, &Gen2Loc);
  L->gen = F.gen;
  L->Result = &F.yLoc;
  return &L->Head;
}

namespace {
struct yRows {
  const xQCheckProc &P;
  int32_t Rows() const { return 1; }
  xStepRow<xQContext> Row(int32_t) const { return {P.Steps, P.Count, P.Line}; }
};

struct yWalk {
  using Context = xQContext;
  const xQCheckProc &P;
  xPrsNode VarP;
  xQCheckFrame &F;
  xQGen *Outgen;
  Context At(int32_t) const { return {{VarP}, F, Outgen}; }
  void Start() {
    if (P.Start == nullptr) return;
    Context C = At(0);
    P.Start(C);
  }
  void Begin() {}
};
} // namespace

bool xQPrepare(xQCheckProc &P) {
  // Both the YQCHECK initialiser at program start and xQRun come through here; whichever is first
  // builds the layout, and later calls find the pointer set and reuse it.
  if (P.Layout == nullptr)
    P.Layout = xStepPrepare(*P.Procedure, P.File, P.Line, yRows{P}, xStepAt{0, P.First});
  return true;
}

int xQRun(xPrsNode VarP, xPrdNode Frame, xQCheckProc &P) {
  xQPrepare(P);
  // The cast holds only for frames that begin with xQCheckFrame.
  yWalk W{P, VarP, *reinterpret_cast<xQCheckFrame *>(Frame),
          P.Outgen != nullptr ? P.Outgen(VarP) : nullptr};
  return xStepRun(VarP, Frame, *P.Procedure, *P.Layout, W);
}
