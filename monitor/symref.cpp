// Symbol references: the monitor hook before every symbol, coverage, and the
// reference of the symbol that runs next.
#include <cstring>

#include "kernel/krnsdl.h"
#include "kernel/sdlgen.h"
#include "monitor/monitor.h"

// The unit that runs in an instance and the descriptor of its symbols: the
// innermost frame (of the active service), the active service, or the
// process; with inheritance, the type in the chain whose body runs.
struct xRunningUnit {
  xRefFunc Ref = nullptr;
  int32_t *Coverage = nullptr;
  int MaxSymbol = -1;
};

static xRunningUnit xUnitOf(xPrsNode P) {
  xRunningUnit U;
  xPrdNode Frame = xInnermostPrd(P);
  if (Frame != nullptr) {
    xPrdIdNode D = Frame->NameNode;
    for (xPrdIdNode T = D; T != nullptr; T = T->Super)
      if (T->Assoc_Function == Frame->RestartPRD) {
        D = T;
        break;
      }
    U.Ref = D->yRef;
    U.Coverage = D->CoverageArray;
    U.MaxSymbol = D->MaxSymbolNumber;
    return U;
  }
  if (P->ActiveSrv != nullptr) {
    xSrvIdNode D = P->ActiveSrv->NameNode;
    for (xSrvIdNode T = D; T != nullptr; T = T->Super)
      if (T->PAD_Function == P->ActiveSrv->RestartPAD) {
        D = T;
        break;
      }
    U.Ref = D->yRef;
    U.Coverage = D->CoverageArray;
    U.MaxSymbol = D->MaxSymbolNumber;
    return U;
  }
  xPrsIdNode D = P->NameNode;
  for (xPrsIdNode T = D; T != nullptr; T = T->Super)
    if (T->PAD_Function == P->RestartPAD) {
      D = T;
      break;
    }
  U.Ref = D->yRef;
  U.Coverage = D->CoverageArray;
  U.MaxSymbol = D->MaxSymbolNumber;
  return U;
}

static const char *xRefText(const xRunningUnit &U, int Symbol) {
  if (U.Ref == nullptr || Symbol < 0 || Symbol > U.MaxSymbol) return " ";
  int Kind = 29;
  const char *R = U.Ref(Symbol, &Kind);
  return R == nullptr ? " " : R;
}

void xSetupGRCov(xPrsNode P, int SymbolNumber) {
  xSysD.CurrentSymbolNumber = SymbolNumber;
  xRunningUnit U = xUnitOf(P);
  xSysD.CurrentSymbolRef = xRefText(U, SymbolNumber);
  if (U.Coverage != nullptr && SymbolNumber >= 0 && SymbolNumber <= U.MaxSymbol)
    U.Coverage[SymbolNumber]++;
}

int xBreakBeforeAt(xPrsNode VarP, const char *File, int Line, int Symbol, int NewSymbol,
                   int RestartAddress) {
  xSysD.PreviousSymbolRef = xSysD.CurrentSymbolRef;
  xSetupGRCov(VarP, Symbol);
  xSysD.CurrentSourceFile = File;
  xSysD.CurrentSourceLine = Line;
  xSysD.BetweenTransitions = 0;
  if (!xMonBreakAtSymbol(Symbol, NewSymbol)) return 0;
  if (VarP->ActiveSrv != nullptr) {
    xSrvNode Srv = VarP->ActiveSrv;
    Srv->InTransition = 1;
    if (Srv->ActivePrd != nullptr)
      Srv->ActivePrd->RestartAddress = RestartAddress;
    else
      Srv->RestartAddress = RestartAddress;
  } else {
    VarP->InTransition = 1;
    if (VarP->ActivePrd != nullptr)
      VarP->ActivePrd->RestartAddress = RestartAddress;
    else
      VarP->RestartAddress = RestartAddress;
  }
  return 1;
}

int xBreakBefore(xPrsNode VarP, const char *File, int Line, int Symbol, int NewSymbol) {
  return xBreakBeforeAt(VarP, File, Line, Symbol, NewSymbol, Symbol);
}

void xGRSetSymbol(int SymbolNumber) {
  xSysD.PreviousSymbolRef = xSysD.CurrentSymbolRef;
  if (SymbolNumber == -1) {
    xSysD.CurrentSymbolRef = " ";
    xSysD.BetweenTransitions = 1;
    return;
  }
  xPrsNode P = xSysD.ReadyQueue->Suc;
  if (P == xSysD.ReadyQueue) return;
  xSetupGRCov(P, SymbolNumber);
}

void xSetUpCurrentSymbolRef() {
  xPrsNode P = xSysD.ReadyQueue->Suc;
  if (P == xSysD.ReadyQueue) {
    xSysD.CurrentSymbolRef = " ";
    return;
  }
  xRunningUnit U = xUnitOf(P);
  xPrdNode Frame = xInnermostPrd(P);
  int RA, State;
  if (Frame != nullptr) {
    RA = Frame->RestartAddress;
    State = Frame->State;
  } else if (P->ActiveSrv != nullptr) {
    RA = P->ActiveSrv->RestartAddress;
    State = P->ActiveSrv->State;
  } else {
    RA = P->RestartAddress;
    State = P->State;
  }
  if (RA != 0) {
    xSysD.CurrentSymbolRef = xRefText(U, xSymbolOfRestart(RA));
    return;
  }
  if (State == START_STATE) {
    xSysD.CurrentSymbolRef = xRefText(U, 0);
    return;
  }
  xSysD.CurrentSymbolRef = " ";
}

void xInitMonitorStepping() {
  xSysD.CurrentSymbolRef = " ";
  xSysD.PreviousSymbolRef = "";
  xSysD.CurrentSymbolNumber = 0;
  xSysD.CurrentSourceFile = nullptr;
  xSysD.CurrentSourceLine = 0;
  xSysD.BetweenTransitions = 0;
  xSysD.StepSymbolCount = 0;
  xSysD.StepStatementCount = 0;
  xSysD.NextSymbolCount = 0;
  xSysD.NextStatementCount = 0;
  xSysD.FinishFlag = 0;
  xSysD.StepLevel = 0;
}
