// The monitor as the kernel and the generated units see it: the stop
// decision between transitions and before symbols, symbol references, the
// scope, and the services the monitor's commands share.
#pragma once

#include "kernel/krnsdl.h"
#include "kernel/layer/body.h"
#include "kernel/layer/symbols.h"
#include "kernel/monlink.h"
#include "kernel/quiet.h"
#include "monitor/monsysd.h"

// ---------------------------------------------------------------------------
// Start-up, the stop decision and execution control (monitor.cpp).

void xInitMonitorSystem();
// xCheckMonitors, the check between two steps: kernel/monlink.h.
SDL_Time xNextMonTime();
// The stop decision before a symbol of the running instance P.
int xMonBreakAtSymbol(xPrsNode P, int SymbolNumber, int NewSymbol);
// 1 when a command line is waiting (a user-interface command, or a newline
// typed on standard input); another waiting character is left unread.
int xCheckForInput();
// The same check made after xKeyboardSkipStride symbols passed unasked: it
// looks at the clock at once, not only every so many checks.
int xCheckForInputAfterSkip();
// The system has nothing to do before input comes: waits for standard input
// (its Return interrupts the run) and the broker, without using the
// processor (the kernel's idle hook).
void xMonitorIdle();
// Symbols passed without asking the monitor after a check before a symbol
// found nothing typed (only the keyboard watching): the poll itself stays
// at most once a millisecond. A check costs a few calls and a read of the
// clock; a symbol of a coding procedure costs tens of instructions, so that
// at this stride the checks are a small part of a run, and the symbols
// between two of them take a fraction of a millisecond in these models: a
// Return typed while a model runs stops it as soon as it is polled. Loops
// that pass their rounds at once (kernel/layer/body.h) pass this many
// symbols in one go.
enum { xKeyboardSkipStride = 4096 };
// Asks a yes/no question; 1 when the answer starts with 'y' or 'Y'.
int xVerify(const char *Question);
// The count of a stepping command: a number on the line, else 1.
int xReadNumberOfSteps();
// Reads a time; 1 on success.
int xReadTime(const char *Prompt, SDL_Time *Time);
// Number of procedure frames of the first instance of the ready queue, and
// of an instance.
int xGetPrdLevel();
int xPrdLevelOf(xPrsNode P);
// Initial values of the stepping and symbol-reference fields.
void xInitMonitorStepping();
// Ends every stepping and proceed mode.
void xClearStepping();
void xCloseAllMonitorFiles();

// ---------------------------------------------------------------------------
// The command table (cmdtab.cpp).

// A monitor command: an id node of class xMonitorCommandEC under the
// command root, and its number, the key of the dispatch.
struct xCommandIdStruct {
  xIdStruct Id;
  int32_t CommandNumber;
};
typedef xCommandIdStruct *xCommandIdNode;

void AddCommand(const char *Name, int Number);
void xInitMonitorCommands();
// The command that the token names, or null after printing why (nothing is
// printed for a token that cannot be a command).
xCommandIdNode xGetCommand(const char *Text, int Token, xIdNode Root);
// Runs command Number; 1 when the command resumed execution.
int xExecuteCommand(int Number, const char *TypedName);

// ---------------------------------------------------------------------------
// Symbol references and symbol stepping (symref.cpp).

// Before a symbol of Unit in the running instance, the symbol noted (the
// hook while something watches): the monitor decides whether to stop; on a
// stop the transition will resume at RestartAddress. 1 when it stops.
int xBreakBeforeAt(xPrsNode VarP, xIdNode Unit, int Symbol, int NewSymbol, int RestartAddress);
// The previous symbol's reference, the source file and line and whether
// the monitor is between transitions, as xMonD keeps them, made from the
// notes of the running units (kernel/layer/symbols.h).
void xSettleSymbolRefs();
// The current symbol becomes where the first instance of the ready queue
// goes on (none when it is empty). The commonest case is decided inline
// (xNoteReadyHeadOwnBody, kernel/quiet.h); the rest by xSetUpSymbolRefOf.
void xSetUpSymbolRefOf(xPrsNode Head);
inline void xSetUpCurrentSymbolRef() {
  if (!xNoteReadyHeadOwnBody()) xSetUpSymbolRefOf(xSysD.ReadyQueue->Suc);
}
void xGetSymbolRef(int SymbolNumber);
int xGRShowNextSymbol();
int xGRShowPreviousSymbol();
void xShowNextSymbol();
void xShowPreviousSymbol();
void xShowCLineNumber();
int xUnparseQRVRef(const char *Ref, char *File, size_t FileSize, int *Number);
int xFindQRVRef(xIdNode Node, const char *File, int Number, xIdNode *Unit, int *SymbolNumber);
void xIdentifyTransition(xPrsNode P, const char *Prefix);
xStateIdNode xGetState(xPrsNode P, xPrdNode Frame, xStateIdNode *Table, int StateIndex);
xIdNode xGetSystemIdNode(xIdNode Node);
void xWriteSignalParameters(xSignalNode S, const char *Prefix);
extern const char *const xSymbolTypeStr[29];
// Decisions read from the user, for generated code.
void xInformalDecision(const char *Question);
void xInformalPath(int Index, const char *Answer, int Value, int *ValueTable,
                   const char **TextTable);
void xAnyDecision();
void xAnyPath(int Index, int Value, int *ValueTable);
int xReadPath(int *Chosen, int Paths, const int *SymbolNumbers, const char **Answers, int Informal);

// ---------------------------------------------------------------------------
// Scope and listings (listing.cpp).

void xInitScope();
void xPrintScope(int Print);
void xChangeScope(xPrsNode P);
void xWriteProcessHeading();
void WriteProcessInfo(xPrsNode P, const char *Prefix);
int SignalsInPort(xPrsNode P);
void xListAllPId(xIdNode Node);
// The scope commands and listings.
void xCmdScope();
void xCmdSetScope();
void xCmdStack();
void xCmdUp();
void xCmdDown();
void xCmdListReadyQueue();
void xCmdListProcess();
void xCmdListInputPort();
void xCmdListTimer();
void xCmdExaminePId();
void xCmdExamineSignalInstance();
void xCmdExamineTimerInstance();
// The n-th (from 1) signal of an instance's input port, start-up signals
// not counted; and the one the user names with "Input port entry : " (null
// after saying why there is none).
xSignalNode xInputPortEntry(xPrsNode P, int N);
xSignalNode xReadInputPortEntry(xPrsNode P);
// True, after printing "No scope is set", when there is no scope.
bool xNoScope();
// Incarnation of a frame: 1 plus its callers that run the same procedure.
int xPrdIncarnation(xPrdNode Frame);

// ---------------------------------------------------------------------------
// Examining and assigning variables (examine.cpp).

void xExamineVariable();
void xAssignValue();
int xReadVariable(const char *Prompt, char *Buffer, int *Default, int DefaultAllowed);
xVarIdNode xSearchVariable(const char *Name, xIdNode Unit, int *Result);
int xVariableInProcess(const char *Name, xVarIdNode *Var, void **Address);
void xMonListVariables(xIdNode Unit, const char *Prefix);
void xPrintPrdVariable(xVarIdNode Var, xPrdNode Frame);
void xPrintPrsVariable(xVarIdNode Var, void *Record);
int xAssignVariable(xSortIdNode Sort, void *Address);
int IsSortWithComponents(xSortIdNode Sort);
// 1 when the components of a general array can be selected (its index sort
// is Integer, Character, Charstring, PId or a syntype of one of them).
int IsSortOKGArrayComp(xSortIdNode Sort);
// The start-up signal of a process, and the process of a start-up signal.
xSignalIdNode xStartupSignalOf(xPrsIdNode Prs);
xPrsIdNode xProcessOfStartupSignal(xSignalIdNode Sig);
int xReadSignalParameters(xSignalIdNode Sig, xSignalNode *S, SDL_PId PId);
int xReadFPars(xPrsIdNode Prs, xSignalNode S);
// The unit searched for variable names in the current scope.
xIdNode xScopeUnit();
// Where a variable of the scope lives (frame, service or instance record).
void *xScopeVariableAddress(xVarIdNode Var, xPrdNode Frame, xSrvNode Srv, xPrsNode P);

// ---------------------------------------------------------------------------
// Changing the system (change.cpp).

void xOutputTo(int CommandNumber);
void xOutputVia();
void xOutputNone();
void xCmdCreate();
void xCmdNextstate();
void xCmdStop();
void xCmdSetTimer();
void xCmdResetTimer();
void xCmdRemoveSignalInstance();
void xCmdRearrangeInputPort();
void xCmdRearrangeReadyQueue();

// ---------------------------------------------------------------------------
// Breakpoints (breakpoint.cpp).

void xInitBreakpoints();
void xSetBreakpointAt();
void xSetBreakpoint();
void xSetBreakpointOutput();
void xSetBreakpointVariable();
void xRemoveBreakpoint();
void xListBreakpoints();
void xShowBreakpoint();
int xCheckBreakpointAt(xPrsNode P, int SymbolNumber);
int xCheckBreakpoint(xPrsNode P);
// The output breakpoint check that the trace of every output and timer
// output makes while TraceSuppress is 0; 1 when a breakpoint fired.
int xCheckBreakpointOutput(xSignalNode S);
int xCheckBreakpointVariable();
