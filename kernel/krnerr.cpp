// Dynamic SDL errors: reported as text with the context of the running
// transition; the simulation goes on and the monitor stops at the next symbol.
#include <cstring>

#include "kernel/hooks.h"
#include "kernel/krnio.h"
#include "kernel/krnos.h"
#include "kernel/krnpid.h"
#include "kernel/krnsdl.h"
#include "kernel/units.h"

// Each banner starts with a newline but ends without one; the text printed after it brings the
// line break.
static const char *const xErrorBanner =
    "\n*************************** ERROR **************************";
static const char *const xWarningBanner =
    "\n************************** WARNING *************************";
static const char *const xAssertionBanner =
    "\n************************* ASSERTION ************************";
// Printed only at the very end of xSDLDynamicErrorInfo, so a report whose context is cut short has
// no closing line.
static const char *const xClosingLine =
    "************************************************************\n";

// Between transitions nothing is marked as running, so the first instance of the ready queue
// stands in. The result can be the queue head itself, when its Suc points back to it;
// xErrorDecision tests for that.
xPrsNode xRunningInstance() {
  return xSysD.Running != nullptr ? xSysD.Running : xSysD.ReadyQueue->Suc;
}

// The two special states are tested before the table is used. A number that is not positive, or
// whose entry is null, is printed as a number. The table carries no length here, so State must not
// lie beyond its last entry.
static void xPrintStateLine(const char *Label, int State, xStateIdNode *Table) {
  if (State == START_STATE) {
    xPrintf("  %s: start state\n", Label);
  } else if (State == ERROR_STATE) {
    xPrintf("  %s: decision error state\n", Label);
  } else if (Table != nullptr && State > 0 && Table[State] != nullptr) {
    xPrintf("  %s: %s\n", Label, Table[State]->Id.Name);
  } else {
    xPrintf("  %s: %d\n", Label, State);
  }
}

// The labels are padded to 15 characters, which keeps the colons in line with those of the state
// lines. Null makes the trace back pass over that level.
static const char *xTraceBackLabel(xEntityClassType EC) {
  switch (EC) {
    case xProcessEC:
      return "Process        ";
    case xProcessTypeEC:
      return "Process type   ";
    case xServiceEC:
      return "Service        ";
    case xServiceTypeEC:
      return "Service type   ";
    case xProcedureEC:
      return "Procedure      ";
    case xOperatorEC:
      return "Operator       ";
    case xBlockEC:
      return "Block          ";
    case xBlockTypeEC:
      return "Block type     ";
    case xSubstructureEC:
      return "Blocksubst     ";
    case xSystemTypeEC:
      return "System type    ";
    default:
      return nullptr;
  }
}

// P must not be null. The output runs from the inside out: the instance, its service and
// procedure, the input and symbol, then the enclosing scopes.
void xSDLDynamicErrorInfo(xPrsNode P) {
  xPrintString("TRANSITION\n");
  xPrintf("  Process        : %s\n", xWri_SDL_PId(&P->Self));
  // For a remote instance or the environment's, the report ends after the process line, before any
  // of the instance's own data is read.
  if (!xPIdIsLocal(P->Self) || P == xSysD.EnvPId.LocalPId->PrsP) return;
  xPrdNode Frame = xInnermostPrd(P);
  // An active service has its own state and state list, so these are shown in place of the
  // process's.
  if (P->ActiveSrv != nullptr) {
    xSrvNode Srv = P->ActiveSrv;
    xPrintf("  Service        : %s\n", Srv->NameNode->Id.Name);
    if (Frame != nullptr) xPrintf("  Procedure      : %s\n", Frame->NameNode->Id.Name);
    xPrintStateLine("State          ", Srv->State, Srv->NameNode->StateList);
  } else {
    if (Frame != nullptr) xPrintf("  Procedure      : %s\n", Frame->NameNode->Id.Name);
    xPrintStateLine("State          ", P->State, P->NameNode->StateList);
  }
  if (Frame != nullptr)
    xPrintStateLine("Procedure state", Frame->State, Frame->NameNode->StateList);
  if (P->Signal != nullptr) xPrintf("  Input          : %s\n", P->Signal->NameNode->Id.Name);
  const char *Ref = xCurrentSymbolRef();
  // A reference of two characters or fewer is treated as empty and gives no line.
  if (Ref != nullptr && strlen(Ref) > 2) xPrintf("  Symbol         : %s\n", Ref);
  xPrintString("TRACE BACK\n");
  // Climbs from the process through its parents and stops at the first package or system, which is
  // printed as the last level.
  for (xIdNode N = &P->NameNode->Id; N != nullptr; N = N->Parent) {
    if (N->EC == xPackageEC) {
      xPrintf("  Package        : %s\n", N->Name);
      break;
    }
    if (N->EC == xSystemEC) {
      xPrintf("  System         : %s\n", N->Name);
      break;
    }
    const char *Label = xTraceBackLabel(N->EC);
    if (Label != nullptr) xPrintf("  %s: %s\n", Label, N->Name);
  }
  xPrintString(xClosingLine);
}

// An error is reported: the monitor stops at the next symbol or between
// transitions, so the symbols are watched from here on.
static void xSetErrorPending() {
  // xRefreshWatching takes its quiet shortcut, which zeroes Watching, only while this flag is 0;
  // setting it keeps that shortcut from dropping the stop bit added next.
  xSysD.ErrorPending = 1;
  xSysD.Watching = xSysD.Watching | xWatchStops;
}

// Kind selects the reason and Result matters only for kind 1, where -1 means no path and anything
// else no receiver. An unknown kind still prints the signal and its sender. The signal is only
// read here, not released.
void xSDLOutputError(int Kind, xSignalNode S, int Result) {
  xSetErrorPending();
  xPrintString(xWarningBanner);
  xPrintf("\nWarning in SDL Output of signal %s\n", S->NameNode->Id.Name);
  switch (Kind) {
    case 1:
      xPrintString(Result == -1 ? "No path to receiver, signal discarded\n"
                                : "No possible receiver found, signal discarded\n");
      break;
    case 2:
      xPrintString("Signal sent to environment, signal discarded\n");
      break;
    case 3:
      xPrintString("Signal sent to stopped process instance. Signal discarded\n");
      break;
    case 4:
      xPrintString("Signal sent to NULL, signal discarded\n");
      break;
    case 5:
      xPrintString("Illegal signal type in output TRANSFER. Signal discarded\n");
      break;
    default:
      break;
  }
  xPrintf("Sender: %s\n", xWri_SDL_PId(&S->Sender));
  if (!xEq_SDL_PId_NULL(&S->Receiver)) xPrintf("Receiver: %s\n", xWri_SDL_PId(&S->Receiver));
  // The context is the sender's, not that of xRunningInstance; a remote sender gets none.
  if (xPIdIsLocal(S->Sender)) xSDLDynamicErrorInfo(S->Sender.LocalPId->PrsP);
}

// While an error is pending, further operator errors stay silent, so an expression in which three
// operators fail gives one report, for the first.
void xSDLOpError(const char *OpText, const char *Message) {
  if (xSysD.ErrorPending) return;
  xSetErrorPending();
  xPrintString(xErrorBanner);
  xPrintf("\nError in SDL Operator:\n  %s\n  %s\n", OpText, Message);
  xSDLDynamicErrorInfo(xRunningInstance());
}

// Shares the silence of xSDLOpError: when an operator fails and its result is then out of range
// for the assignment, only the operator error is shown.
void xErrorSubrange(xSortIdNode Sort, const char *ValueText) {
  if (xSysD.ErrorPending) return;
  xSetErrorPending();
  xPrintString(xErrorBanner);
  xPrintf("\nError in assignment in sort %s:\n", Sort->Id.Name);
  xPrintf("  %s out of range\n", ValueText);
  xSDLDynamicErrorInfo(xRunningInstance());
}

// Unlike the two reports above, this one is printed even when an error is already pending.
void xErrorIndex(xSortIdNode Sort, const char *IndexText) {
  xSetErrorPending();
  xPrintString(xErrorBanner);
  xPrintf("\nError in SDL array index in sort %s:\n", Sort->Id.Name);
  xPrintf("  %s out of range\n", IndexText);
  xSDLDynamicErrorInfo(xRunningInstance());
}

// Besides reporting, this moves the instance into ERROR_STATE, which later reports show as the
// decision error state.
void xErrorDecision(const char *ValueText) {
  xSetErrorPending();
  xPrintString(xErrorBanner);
  xPrintf("\nError in SDL Decision: Value is %s:\n", ValueText);
  xPrintString("\nEntering decision error state\n");
  xPrsNode P = xRunningInstance();
  xSDLDynamicErrorInfo(P);
  // The queue head is no real instance, so there is nothing to give a new state.
  if (P == xSysD.ReadyQueue) return;
  // Counters rather than flags: if suppression was already at 1, it goes to 2 and back to 1, and
  // the outer suppression survives.
  xSysD.TraceSuppress++;
  xSysD.ChartSuppress++;
  SDL_NextState(P, ERROR_STATE);
  xSysD.TraceSuppress--;
  xSysD.ChartSuppress--;
}

// Sets no pending error and prints no transition context, so this report alone does not make the
// monitor stop.
void xSDLCreateError(xPrsIdNode Prs) {
  xPrintString(xErrorBanner);
  xPrintf("\nError in SDL Create: Process %s\n", Prs->Id.Name);
  xPrintString("More static instances then maximum number of instances.\n");
}

// A NULL P leaves out the process line. The cast is needed because xWri_SDL_PId is given a
// non-const pointer; the value is meant only to be printed.
void xSDLExportError(const char *Message, const SDL_PId *P, xRemoteVarIdNode Var) {
  xSetErrorPending();
  xPrintString(xErrorBanner);
  xPrintf("\nError in SDL Import: %s\nRemote variable: %s\n", Message, Var->Id.Name);
  if (!xEq_SDL_PId_NULL(P))
    xPrintf("Importing from process: %s\n", xWri_SDL_PId(const_cast<SDL_PId *>(P)));
  xSDLDynamicErrorInfo(xRunningInstance());
}

void xSDLViewError(const char *Message, const SDL_PId *P, const char *VarName) {
  xSetErrorPending();
  xPrintString(xErrorBanner);
  xPrintf("\nError in SDL View: %s\nViewed variable: %s\n", Message, VarName);
  if (!xEq_SDL_PId_NULL(P))
    xPrintf("Viewing from process: %s\n", xWri_SDL_PId(const_cast<SDL_PId *>(P)));
  xSDLDynamicErrorInfo(xRunningInstance());
}

// Returns zeroed static storage for up to 8 bytes, and a fresh xAlloc block above that: Size 4
// gets Small, Size 12 a new block. Small is shared, so its content holds only until the next call
// clears it.
void *SDL_Error(size_t Size) {
  static unsigned char Small[8];
  xSetErrorPending();
  xPrintString(xErrorBanner);
  xPrintString("\nUser specified error: SDL error expression found\n\n");
  xSDLDynamicErrorInfo(xRunningInstance());
  if (Size <= sizeof Small) {
    for (unsigned char &B : Small) B = 0;
    return Small;
  }
  return xAlloc(Size);
}

// Text is printed as it stands, not as a format, so a percent sign in the assertion does no harm.
void xAssertError(const char *Text) {
  xSetErrorPending();
  xPrintString(xAssertionBanner);
  xPrintString("\nAssertion is false:\n");
  xPrintString(Text);
  xPrintString("\n");
  xSDLDynamicErrorInfo(xRunningInstance());
}

// A nonzero Assignment words the report as a write to the component, zero as a read.
void xUnionTagError(const char *Component, const char *TagText, int Assignment) {
  xSetErrorPending();
  xPrintString(xErrorBanner);
  xPrintString(Assignment ? "\nIllegal #UNION tag value for assignment to component "
                          : "\nIllegal #UNION tag value for access to component ");
  xPrintString(Component);
  xPrintString(".\nTag value is ");
  xPrintString(TagText);
  xPrintString("\n");
  xSDLDynamicErrorInfo(xRunningInstance());
}

void xOptionalError(const char *Component) {
  xSetErrorPending();
  xPrintString(xErrorBanner);
  xPrintString("\nError when accessing component ");
  xPrintString(Component);
  xPrintString(". Component is not Present.\n");
  xSDLDynamicErrorInfo(xRunningInstance());
}

void xChoiceError(const char *Component, const char *PresentName) {
  xSetErrorPending();
  xPrintString(xErrorBanner);
  xPrintString("\nComponent ");
  xPrintString(Component);
  xPrintString(" is not active.\nPresent is ");
  xPrintString(PresentName);
  xPrintString("\n");
  xSDLDynamicErrorInfo(xRunningInstance());
}

// Ref is the pointer after the new data area was assigned, not the NULL that was dereferenced;
// nothing is allocated here.
void xRefError(void *Ref, xSortIdNode Sort) {
  (void)Sort;
  xSetErrorPending();
  xPrintString(xErrorBanner);
  xPrintString("\nDereferencing of NULL pointer.");
  xPrintString("\nPointer assigned new data area at address: ");
  // References are written in the HEX form of their storage by the value
  // notation; no sort of this system is a reference, so the address is
  // shown only as a marker that it is new.
  xPrintString(Ref == nullptr ? "Null" : "new");
  xPrintString(".\n");
  xSDLDynamicErrorInfo(xRunningInstance());
}
