// The kernel's reports of transitions, nextstates, outputs and changes of
// the ready queue: the hook of kernel/hooks.h, or while the layer above
// says it is quiet (xQuietEvents) the little that hook would do, done here
// inline: the transition's coverage count and the note of where the first
// instance of the ready queue goes on. Whatever the inline case does not
// cover is left to the hook.
#pragma once

#include "kernel/hooks.h"
#include "kernel/krnsdl.h"
#include "kernel/units.h"

inline bool xEventsQuiet() { return (xSysD.HooksQuiet & xQuietEvents) != 0; }

// The commonest case of counting the transition an instance starts,
// decided inline: an instance in a state of its own process type, which
// runs its own body, counts the state's counter of the signal. False when
// the case is another one (nothing is counted then). Which counter that is
// depends only on the instance's type, its state and the signal, so the
// instance keeps the last one found.
inline bool xCountOwnTransition(xPrsNode P) {
  xSignalNode S = P->Signal;
  if (S == nullptr || P->ActiveSrv != nullptr || P->ActivePrd != nullptr ||
      P->pREPLY_Waited_For != nullptr)
    return false;
  if (S->NameNode == P->CountedSig && P->State == P->CountedState) {
    if (P->Counter != nullptr) ++*P->Counter;
    return true;
  }
  xPrsIdNode Prs = P->NameNode;
  if (P->State <= 0 || Prs->Super != nullptr || Prs->StateList == nullptr ||
      (Prs->Id.EC != xProcessEC && Prs->Id.EC != xProcessTypeEC))
    return false;
  xStateIdNode St = Prs->StateList[P->State];
  int32_t *Counter = nullptr;
  if (St != nullptr && St->CoverageArray != nullptr) {
    if (S->NameNode == &xContSigIdRec) {
      Counter = &St->CoverageArray[Prs->SignalSetLength];
    } else {
      const int I = xSignalIndex(S->NameNode, Prs->SignalSet);
      if (I < Prs->SignalSetLength) Counter = &St->CoverageArray[I];
    }
  }
  P->CountedSig = S->NameNode;
  P->CountedState = P->State;
  P->Counter = Counter;
  if (Counter != nullptr) ++*Counter;
  return true;
}

// The commonest case of noting where the first instance of the ready queue
// goes on: an instance that runs its own body and resumes inside it (an
// input chosen, or a transition stopped at a symbol). False when the case
// is another one (nothing is noted then).
inline bool xNoteReadyHeadOwnBody() {
  xPrsNode P = xSysD.ReadyQueue->Suc;
  if (P != xSysD.ReadyQueue && P->RestartAddress != 0 && P->ActiveSrv == nullptr &&
      P->ActivePrd == nullptr && P->NameNode->Super == nullptr) {
    xNoteSymbol(xSymbolNote{&P->NameNode->Id, -2 - xSymbolOfRestart(P->RestartAddress)});
    return true;
  }
  return false;
}

inline void xReportTransition(xPrsNode P) {
  if (!xEventsQuiet() || !xCountOwnTransition(P)) xHookTransition(P);
}

inline void xReportNextstate(xPrsNode P, int State) {
  if (!xEventsQuiet()) xHookNextstate(P, State);
}

inline void xReportReadyChanged() {
  if (!xEventsQuiet() || !xNoteReadyHeadOwnBody()) xHookReadyChanged();
}

inline void xReportOutput(xSignalNode S, xOutputOutcome Outcome, int PathResult, xIdNode *Path,
                          int PathLength) {
  if (xEventsQuiet()) {
    if (Outcome == xOutputOutcome::Input) xReportReadyChanged();
    return;
  }
  xHookOutput(S, Outcome, PathResult, Path, PathLength);
}
