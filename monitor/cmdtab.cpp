// The monitor's command table: every command with its number, in the order
// of registration (which is the order of ambiguity lists and of "?"), and the
// dispatch from a command number to the code that runs it.
#include <cstring>

#include "kernel/krnio.h"
#include "kernel/krnos.h"
#include "kernel/settings.h"
#include "monitor/cmdhooks.h"
#include "monitor/monitor.h"
#include "monitor/moncmd.h"
#include "kernel/notation/scanner.h"

namespace {

// A command's code; the argument is the name as typed. 1 means that the
// command resumed execution.
typedef int (*xCommandFunc)(const char *Typed);

// Run turns each command into one uniform call, and its result travels back unchanged through
// xExecuteCommand, where 1 means that execution was resumed. BrokerOnly is read by
// xInitMonitorCommands alone.
struct xCommandEntry {
  const char *Name;
  int Number;
  bool BrokerOnly; // registered only when connected to the broker
  xCommandFunc Run;
};

// Adapters for commands that never resume execution.
template <void (*F)()>
int xStay(const char *) {
  F();
  return 0;
}
// Binds the argument at compile time, so that one function can serve several rows of the table:
// xLogOn with 28 and with 83 become two separate functions of the type xCommandFunc. The N given
// in a row must be a value that F itself tells apart, as xLogOf does with 28 and 29.
template <void (*F)(int), int N>
int xStayWith(const char *) {
  F(N);
  return 0;
}
// The trace listings take a node rather than a number, so they do not fit the templates above;
// each gets its own adapter that hands over the root of the symbol table.
int xStayTraces(const char *) {
  WriteTraces(&xSymbolTableIdRec.Id);
  return 0;
}
int xStayGRTraces(const char *) {
  WriteGRTraces(&xSymbolTableIdRec.Id);
  return 0;
}
int xStayChartTraces(const char *) {
  WriteCHVWTraces(&xSymbolTableIdRec.Id);
  return 0;
}
int xStaySymbolTable(const char *) {
  xSymbolTable(&xSymbolTableIdRec.Id, -1);
  return 0;
}

// The notation switches of the value texts.
int xNotation(int32_t *Switch, int Value, const char *Message) {
  *Switch = Value;
  xPrintString(Message);
  return 0;
}
// The four functions below work as two pairs, each pair on one switch. The last command given
// wins, and repeating it changes nothing but prints the message again.
int xAsn1Notation(const char *) {
  return xNotation(&xSysD.Asn1Notation, 1, "Now using ASN1 value notation.\n");
}
int xSdlNotation(const char *) {
  return xNotation(&xSysD.Asn1Notation, 0, "Now using SDL value notation.\n");
}
int xRefAddressNotation(const char *) {
  return xNotation(&xSysD.RefValueNotation, 0, "Now printing HEX address for REF value.\n");
}
int xRefValueNotation(const char *) {
  return xNotation(&xSysD.RefValueNotation, 1,
                   "Now printing value of data referenced by REF pointer.\n");
}

// A number must occur once only, since xExecuteCommand runs the first row that has it. It is also
// the section that xGetHelp looks up in the help file: help on Go prints section 20. Renumbering a
// row therefore means changing the help file too, and 998 has to stay free because News uses it.
const xCommandEntry xCommandTable[] = {
    {"Help", 1, false, xStayWith<xGetHelp, 1>},
    {"News", 62, false, xStayWith<xGetHelp, 0>},
    {"Exit", 53, false, xCmdExit},
    {"Quit", 3, false, xCmdQuit},
    {"Show-Versions", 65, false, xStay<xShowVersions>},
    {"Include-File", 79, false, xStay<xIncludeFile>},
    {"@", 76, false, xCmdToggleKeyboardPolling},
    {"Print-Coverage-Table", 46, false, xStay<xPrintCoverageTable>},
    {"Clear-Coverage-Table", 5, false, xStay<xClearCoverageTable>},
    {"Set-Trace", 4, false, xStayWith<xSetResetTrace, 4>},
    {"Reset-Trace", 8, false, xStayWith<xSetResetTrace, 8>},
    {"List-Trace-Values", 54, false, xStayTraces},
    {"Set-GR-Trace", 58, true, xStayWith<xSetResetTrace, 58>},
    {"Reset-GR-Trace", 61, true, xStayWith<xSetResetTrace, 61>},
    {"List-GR-Trace-Values", 63, true, xStayGRTraces},
    {"Show-Next-Symbol", 78, false, xStay<xShowNextSymbol>},
    {"Show-Previous-Symbol", 80, false, xStay<xShowPreviousSymbol>},
    {"Show-C-Line-Number", 81, false, xStay<xShowCLineNumber>},
    {"Set-MSC-Trace", 89, false, xStayWith<xSetResetTrace, 89>},
    {"Reset-MSC-Trace", 90, false, xStayWith<xSetResetTrace, 90>},
    {"List-MSC-Trace-Values", 91, false, xStayChartTraces},
    {"Start-Interactive-MSC-Log", 85, true, xStay<xStartInteractiveMSCLog>},
    {"Start-Batch-MSC-Log", 86, false, xStay<xStartBatchMSCLog>},
    {"Stop-MSC-Log", 88, false, xStay<xStopMSCLog>},
    {"List-MSC-Log", 87, false, xStay<xListMSCLog>},
    {"Go", 20, false, xCmdGo},
    {"Go-Forever", 77, false, xCmdGoForever},
    {"Proceed-Until", 22, false, xCmdProceedUntil},
    {"Proceed-To-Timer", 23, false, xCmdProceedToTimer},
    {"Next-Transition", 21, false, xCmdNextTransition},
    {"Next-Visible-Transition", 24, false, xCmdNextVisibleTransition},
    {"Next-Symbol", 47, false, xCmdNextSymbol},
    {"Next-Statement", 48, false, xCmdNextStatement},
    {"Step-Symbol", 64, false, xCmdStepSymbol},
    {"Step-Statement", 49, false, xCmdStepStatement},
    {"Finish", 50, false, xCmdFinish},
    {"Rearrange-Ready-Queue", 56, false, xStay<xCmdRearrangeReadyQueue>},
    {"Now", 2, false, xCmdNow},
    {"Scope", 59, false, xStay<xCmdScope>},
    {"Set-Scope", 60, false, xStay<xCmdSetScope>},
    {"Stack", 37, false, xStay<xCmdStack>},
    {"Up", 51, false, xStay<xCmdUp>},
    {"Down", 52, false, xStay<xCmdDown>},
    {"List-Ready-Queue", 12, false, xStay<xCmdListReadyQueue>},
    {"List-Timer", 15, false, xStay<xCmdListTimer>},
    {"List-Process", 13, false, xStay<xCmdListProcess>},
    {"List-Input-Port", 14, false, xStay<xCmdListInputPort>},
    {"Examine-PId", 16, false, xStay<xCmdExaminePId>},
    {"Examine-Variable", 19, false, xStay<xExamineVariable>},
    {"Examine-Signal-Instance", 17, false, xStay<xCmdExamineSignalInstance>},
    {"Examine-Timer-Instance", 18, false, xStay<xCmdExamineTimerInstance>},
    {"Print-Paths", 9, false, xStay<xPrintPaths>},
    {"SymbolTable", 10, false, xStaySymbolTable},
    {"ASN1-Value-Notation", 92, false, xAsn1Notation},
    {"SDL-Value-Notation", 93, false, xSdlNotation},
    {"REF-Address-Notation", 94, false, xRefAddressNotation},
    {"REF-Value-Notation", 95, false, xRefValueNotation},
    {"Breakpoint-Transition", 34, false, xStay<xSetBreakpoint>},
    {"Breakpoint-Output", 36, false, xStay<xSetBreakpointOutput>},
    {"Breakpoint-Variable", 32, false, xStay<xSetBreakpointVariable>},
    {"Breakpoint-At", 33, false, xStay<xSetBreakpointAt>},
    {"Remove-Breakpoint", 35, false, xStay<xRemoveBreakpoint>},
    {"List-Breakpoints", 38, false, xStay<xListBreakpoints>},
    {"Show-Breakpoint", 31, false, xStay<xShowBreakpoint>},
    {"Output-To", 26, false, xStayWith<xOutputTo, 26>},
    {"Output-Via", 27, false, xStay<xOutputVia>},
    {"Output-None", 57, false, xStay<xOutputNone>},
    {"Start-QRV-Env", 69, true, xStay<xStartQRVEnv>},
    {"Stop-QRV-Env", 70, true, xStay<xStopQRVEnv>},
    {"Call-QRV-Env", 71, true, xStay<xCallQRVEnv>},
    {"Start-VORN-Com", 82, true, xStay<xStartVORNCom>},
    {"Start-UI", 75, true, xStay<xStartUI>},
    {"Start-Env", 72, false, xCmdStartEnv},
    {"Stop-Env", 73, false, xCmdStopEnv},
    {"Call-Env", 74, false, xCmdCallEnv},
    {"Signal-Log", 66, false, xStay<xSignalLogCommand>},
    {"Close-Signal-Log", 67, false, xStay<xCloseSignalLog>},
    {"List-Signal-Log", 68, false, xStay<xListSignalLog>},
    {"Log-On", 28, false, xStayWith<xLogOn, 28>},
    {"Log-Off", 29, false, xStayWith<xLogOff, 29>},
    {"Command-Log-On", 83, false, xStayWith<xLogOn, 83>},
    {"Command-Log-Off", 84, false, xStayWith<xLogOff, 84>},
    {"Output-Internal", 25, false, xStayWith<xOutputTo, 25>},
    {"Nextstate", 40, false, xStay<xCmdNextstate>},
    {"Create", 39, false, xStay<xCmdCreate>},
    {"Stop", 41, false, xStay<xCmdStop>},
    {"Set-Timer", 43, false, xStay<xCmdSetTimer>},
    {"Reset-Timer", 44, false, xStay<xCmdResetTimer>},
    {"Assign-Value", 42, false, xStay<xAssignValue>},
    {"Remove-Signal-Instance", 45, false, xStay<xCmdRemoveSignalInstance>},
    {"Rearrange-Input-Port", 55, false, xStay<xCmdRearrangeInputPort>},
};

// Anchor of the command list. Its First is not named here and so starts out null, which is the
// empty list that AddCommand expects.
xIdStruct xCommandRoot = {.EC = xMonitorCommandEC, .Name = "CommandTable"};

} // namespace

// Appends at the tail, which keeps the commands in the order of the calls. xMonD.CommandRoot must
// be set before the first call. The name is copied, so the caller's string need not outlive the
// call, and a name already in the list is not noticed.
void AddCommand(const char *Name, int Number) {
  // Suc is not assigned below, so the end of the list relies on xAlloc returning zeroed memory.
  auto *C = static_cast<xCommandIdNode>(xAlloc(sizeof(xCommandIdStruct)));
  char *Copy = xAlloc_SDL_Charstring(strlen(Name) + 1);
  strcpy(Copy, Name);
  C->Id.EC = xMonitorCommandEC;
  C->Id.Parent = xMonD.CommandRoot;
  C->Id.Name = Copy;
  C->CommandNumber = Number;
  // Link addresses the pointer to be filled in, so an empty list (First) and a longer one (Suc of
  // the last node) need no separate cases.
  xIdNode *Link = &xMonD.CommandRoot->First;
  while (*Link != nullptr) Link = &(*Link)->Suc;
  *Link = &C->Id;
}

// Whether the program's settings have the command (kernel/settings.h).
static bool xInCommandSet(int Number) {
  // Asked both when the commands are registered and when one is executed, so a command that is
  // switched off can be neither found by name nor run by number. Start-VORN-Com (82) needs its
  // setting here and a broker connection at registration.
  switch (Number) {
    case 72:
    case 73:
    case 74:
      return xKernelConfig.EnvCommands;
    case 82:
      return xKernelConfig.TestToolCommand;
    default:
      return true;
  }
}

// Meant to run once: a second call would append every command again, and each abbreviation would
// then count at least two matches and be ambiguous. The broker is asked only at this point, so a
// connection made later adds no commands.
void xInitMonitorCommands() {
  xMonD.CommandRoot = &xCommandRoot;
  for (const xCommandEntry &E : xCommandTable)
    if ((!E.BrokerOnly || xLinkBrokerConnected()) && xInCommandSet(E.Number))
      AddCommand(E.Name, E.Number);
}

// Finds a command by its exact name or by an abbreviation that fits one command only. Null means
// that there is no such command.
xCommandIdNode xGetCommand(const char *Text, int Token, xIdNode Root) {
  // A token of another kind gives null without any message, which leaves the wording to the
  // caller; xGetHelp prints its own hint. xxAt is let through for the command named "@".
  if (Token != xxId && Token != xxAt) return nullptr;
  xIdNode Found = nullptr;
  int Abbreviations = 0;
  for (xIdNode C = Root->First; C != nullptr; C = C->Suc) {
    if (C->EC != xMonitorCommandEC) continue;
    int Match = xfEqualIdString(Text, C->Name);
    // An exact name ends the search at once, whatever abbreviations were counted before it. "Stop"
    // thus gives Stop, although Stop-MSC-Log comes earlier in the list. The cast back from the Id
    // requires Id to be the first member of xCommandIdStruct.
    if (Match == 2) return reinterpret_cast<xCommandIdNode>(C);
    if (Match == 1) {
      // Found keeps the first match, and it is used only if the count is still 1 after the loop.
      if (Abbreviations++ == 0) Found = C;
    }
  }
  if (Abbreviations == 1) return reinterpret_cast<xCommandIdNode>(Found);
  if (Abbreviations == 0) {
    xPrintf("Command was not found: %s\n", Text);
    return nullptr;
  }
  xPrintString("Command was ambiguous, it might be an abbreviation of :\n");
  // The candidates were only counted, so they are matched again here. Testing for 1 is enough,
  // because an exact match would have returned already.
  for (xIdNode C = Root->First; C != nullptr; C = C->Suc)
    if (C->EC == xMonitorCommandEC && xfEqualIdString(Text, C->Name) == 1) xPrintf("%s ", C->Name);
  xPrintString("\n");
  return nullptr;
}

// Returns 0, as for a command that does not resume execution, when the number is unknown or its
// command is switched off, and prints nothing. BrokerOnly is not tested here, so commands such as
// Start-UI check the connection themselves.
int xExecuteCommand(int Number, const char *TypedName) {
  if (!xInCommandSet(Number)) return 0;
  for (const xCommandEntry &E : xCommandTable)
    if (E.Number == Number) return E.Run(TypedName);
  return 0;
}
