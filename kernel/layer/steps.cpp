// The step engine: the layout of a procedure's steps as its symbol table,
// and where a frame goes on from its restart address.
#include "kernel/layer/steps.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "kernel/krnos.h"

namespace {
[[noreturn]] void yFault(const xPrdIdStruct &Procedure, const char *What) {
  fprintf(stderr, "Error in the declaration of Procedure %s:\n%s\n", Procedure.Id.Name, What);
  fflush(stdout);
  exit(1);
}

bool yGoesOn(int32_t Kind) { return Kind != xsk_DECISION && Kind != xsk_RETURN; }
} // namespace

void xStepOffTheEnd(const xPrdIdStruct &Procedure) {
  yFault(Procedure, "a decision leads past the last step");
}

void xStepOtherContext(const xPrdIdStruct &Procedure) {
  yFault(Procedure, "the walk's context is not the one its steps take");
}

xStepLayout *xStepLayoutOf(xPrdIdStruct &Procedure, const char *File, int32_t StartLine,
                           const std::vector<xStepShape> &Steps, int32_t Rows, const void *Mark,
                           xStepAt First) {
  bool Returns = false;
  for (const xStepShape &S : Steps) Returns = Returns || S.Kind == xsk_RETURN;
  if (!Returns) yFault(Procedure, "no step is a RETURN");
  if (Rows > INT16_MAX) yFault(Procedure, "more rows than a layout holds");
  auto *L = new xStepLayout;
  L->Mark = Mark;
  const int32_t Count = static_cast<int32_t>(Steps.size()) + 1;
  L->Count = Count;
  L->RowBase.assign(Rows + 1, Count);
  L->RowCount.assign(Rows, 0);
  L->Places.reserve(Count);
  L->Kinds.push_back(xsk_START);
  size_t I = 0;
  for (int32_t R = 0; R < Rows; ++R) {
    L->RowBase[R] = static_cast<int32_t>(I) + 1;
    for (; I < Steps.size() && Steps[I].Row == R; ++I) ++L->RowCount[R];
  }
  if (First.Row < 0 || First.Row >= Rows || First.Index < 0 ||
      First.Index >= L->RowCount[First.Row])
    yFault(Procedure, "the first step is not one of its steps");
  L->Places.push_back(xStepPlace{nullptr, L->RowBase[First.Row] + First.Index, -1, 0});
  // The symbols that a remote call step goes on with: its reply steps.
  std::vector<bool> Replied(Count, false);
  for (size_t I = 0; I < Steps.size(); ++I) {
    const xStepShape &S = Steps[I];
    int32_t Then = 0;
    if (yGoesOn(S.Kind)) {
      Then = xStepTarget(*L, S.Row, S.Index, S.Next);
      if (Then >= Count) yFault(Procedure, "a step goes on past the last step");
    }
    if (S.Kind == xsk_RPC) {
      if (Steps[Then - 1].Kind != xsk_PREPLY_INPUT)
        yFault(Procedure, "a remote call step does not go on with a reply step");
      Replied[Then] = true;
    }
    L->Places.push_back(xStepPlace{S.Step, Then, static_cast<int16_t>(S.Row), S.Index});
    L->Kinds.push_back(S.Kind);
  }
  for (size_t I = 0; I < Steps.size(); ++I)
    if (Steps[I].Kind == xsk_PREPLY_INPUT && !Replied[I + 1])
      yFault(Procedure, "a reply step is no remote call's");
  auto *T = static_cast<xUnitSymbols *>(xAlloc(sizeof(xUnitSymbols)));
  *T = xUnitSymbols{};
  T->File = File;
  T->Count = Count;
  T->Symbols = static_cast<xSymbolInfo *>(xAlloc(sizeof(xSymbolInfo) * Count));
  // The walk asks the monitor before every step (a reply step where the
  // reply arrives and the walk resumes there), never at START: the
  // procedure starts inside its caller's transition.
  T->Symbols[0] = xSymbolInfo{xsk_START, StartLine, xStopNeverAtStart};
  for (size_t I = 0; I < Steps.size(); ++I)
    T->Symbols[I + 1] = xSymbolInfo{Steps[I].Kind, Steps[I].Line, xStopAsked};
  xSetSymbols(&Procedure.Id, T);
  xClaimPlace(&Procedure.Id, T);
  xPrepareUnit(&Procedure.Id);
  return L;
}

int32_t xStepEntry(xPrsNode VarP, xPrdNode Frame, const xBodyUnit &U, const xStepLayout &L,
                   bool &Asked, bool &Started) {
  const int32_t RA = Frame->RestartAddress;
  if (RA == 0) {
    xResume(VarP, U, 0);
    Started = true;
    return L.Places[0].Then;
  }
  if (RA >= xReturnPoint(0)) {
    // Back from a call: on with the step after the call's.
    const int32_t S = RA - xReturnPoint(0);
    if (S > 0 && S < L.Count && (L.Kinds[S] == xsk_CALL || L.Kinds[S] == xsk_VALUECALL))
      return L.Places[S].Then;
  } else if (RA > 0 && RA < L.Count) {
    xResume(VarP, U, RA);
    Asked = true;
    return RA;
  }
  xUnknownRestartAddress(VarP);
  return -1;
}
