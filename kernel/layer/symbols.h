// The symbol tables of the units, made from their bodies.
//
// A body declares each of its symbols where it writes it: XSYMBOL(N, TASK),
// XINPUT(N), XENTRY(N, PRIORITYINPUT) ... (kernel/layer/body.h). When a unit
// is registered (or first runs), the kernel probes its body: it calls the
// body once per restart address with the probe set, and every case label of
// the body answers with its symbol number, kind and source line instead of
// running. That yields the unit's symbol table (kinds, reference texts,
// coverage size) from the body itself, and the checks that stop a program at
// start-up when its declarations and its body disagree: symbol numbers not
// dense, an entry that a state table names but the body lacks or has as
// another kind, states out of order, a descriptor whose size disagrees with
// its record.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/krnsdl.h"
#include "kernel/units.h"

// Symbol kinds: the index of a kind's word in the monitor's list. A body
// names them without the prefix (XSYMBOL(4, TASK)).
enum xSymbolKind : int32_t {
  xsk_START = 0,
  xsk_INPUT = 1,
  xsk_PRIORITYINPUT = 2,
  xsk_CONTINUOUSSIGNAL = 3,
  xsk_TASK = 4,           // a task symbol; also the entry of a join point
  xsk_FIRSTSTATEMENT = 5, // the first statement of a task symbol
  xsk_STATEMENT = 6,      // a further statement of the same task symbol
  xsk_OUTPUT = 7,
  xsk_CREATE = 8,
  xsk_DECISION = 9,
  xsk_TRANSITIONOPTION = 12,
  xsk_SET = 13,
  xsk_RESET = 14,
  xsk_EXPORT = 15,
  xsk_CALL = 16,      // a procedure call
  xsk_VALUECALL = 17, // a value-returning call inside an expression
  xsk_RPC = 18,
  xsk_NEXTSTATE = 20,
  xsk_JOIN = 21,
  xsk_STOP = 22,
  xsk_RETURN = 23,
  xsk_PCALL_INPUT = 24, // a remote procedure call served
  xsk_PCALL_CALL = 25,
  xsk_PREPLY_OUTPUT = 26,
  xsk_PCALL_NEXTSTATE = 27,
  xsk_PREPLY_INPUT = 28, // the reply of a remote procedure call taken
  xsk_NONE = 29
};

// Whether the monitor is asked before a symbol, so that it may stop there:
// asked (by the hook before the symbol, or where a transition starts or
// resumes at it), or never, and why. The body macro that writes the symbol
// tells the probe.
enum xSymbolStop : int32_t {
  xStopAsked = 0,
  xStopNeverAtStart = 1,     // a procedure's START (it starts inside its caller's
                             // transition); a process type's that only the start
                             // transitions of its subtypes go on in; a service's that
                             // starts inside its process's start
  xStopNeverAtConnector = 2, // a connector: the symbol after it asks
  xStopNeverAtReturn = 3,    // where a call returns: counted as passed (the call's symbol asks)
  xStopNeverStarted = 4      // a process type's START where no process set's start
                             // transition runs the type's, nor goes on in it
};

struct xSymbolInfo {
  int32_t Kind;
  int32_t Line;
  int32_t Stop = xStopAsked; // xSymbolStop
};
// A further statement of a task symbol: its own restart address and line.
struct xStatementInfo {
  int32_t Restart;
  int32_t Line;
};

struct xUnitSymbols {
  const char *File = {}; // the body's source, relative to the source tree
  int32_t Count = {};    // symbols 0 .. Count - 1
  // A process body's start transition that ends by going on in its super
  // type's (XSTART_SUPER): that super type's node; null for any other.
  xIdNode StartsIn = {};
  xSymbolInfo *Symbols = {};
  int32_t StatementCount = {};
  xStatementInfo *Statements = {};
  const char **Texts = {}; // reference texts, made when first asked for
  bool FromBody = false;   // probed from the body (not given from outside)
  // The file as the references name it, when that is not File: a body that
  // several units run (a template, one body declared for two procedures,
  // a row of a table of procedures) gives each of them the same lines, so
  // each one's references name File followed by ':' and the unit's name
  // (xClaimPlace).
  const char *RefFile = {};
};

// The reference text ("#QRVREF(TEXT,file,line)", kept for the whole run)
// and kind of a symbol; "" and kind 29 for a number without a symbol.
const char *xSymbolText(const xUnitSymbols *Table, int Symbol, int *Kind);
// The file that a table's references name (see RefFile).
const char *xRefFileOf(const xUnitSymbols *Table);
// Unit's table, made from a body (probed, or laid out by the step engine),
// begins at its START symbol's line of File: when another unit's table
// begins there too, the two run one body, and from then on the references
// of every unit that begins there name the unit (RefFile), so that no two
// units share a reference. Registration claims each table once; a table
// made again for the same unit takes the place of its old one.
void xClaimPlace(xIdNode Unit, xUnitSymbols *Table);
// Whether the monitor may stop at a symbol of Unit (xStopAsked) or why it
// never does: its table's record, and for the START of a process type or
// service whether a process set starts its body in a transition of its
// own (for a process type, whether any set's start transition comes to it
// at all); for a unit without a table of the layer's, only that a
// procedure's START is never a stop.
xSymbolStop xStopOf(xIdNode Unit, int Symbol);
// The source line where a transition resumes at RestartAddress (a symbol or
// a further statement), 0 when the table has none.
int xSymbolLine(const xUnitSymbols *Table, int RestartAddress);

// The reference function and highest symbol number of a unit node (null
// and -1 for a node of another class), and the reference text and kind of
// one of its symbols ("" and kind 29 when it has none).
xRefFunc xRefFuncOf(xIdNode Unit, int *MaxSymbol);
const char *xSymbolRefOf(xIdNode Unit, int Symbol, int *Kind);
// The reference of a symbol as the monitor shows the current one: " " for
// a number without a reference.
const char *xSymbolRefText(xIdNode Unit, int Symbol);

// ---------------------------------------------------------------------------
// Notes of where the running units are: the kernel keeps them
// (kernel/units.h); the source file and line of one are the layer's.

// The source file and line of the last symbol passed (null and 0 before
// any), and whether a transition has ended since.
void xNoteLine(const char **File, int *Line, int *Between);

// The table a unit declared with the layer starts with: its body is probed
// when the unit is registered or first runs. A descriptor written without
// the layer starts with none and is never probed.
extern xUnitSymbols xUnprobed;

// The symbol table of a unit (process, process type, procedure, operator,
// service), probing its body when that has not been done; null for a node
// of another class or a unit without a table.
xUnitSymbols *xSymbolsOf(xIdNode Unit);
// The same for a unit whose body is running (it has the layer's form, so it
// is probed even when its descriptor was written without the layer).
xUnitSymbols *xSymbolsOfBody(xIdNode Unit);
// The unit's table given from outside (units whose body is one engine over
// a table, such as the enumeration operators): probing is not done.
void xSetSymbols(xIdNode Unit, xUnitSymbols *Table);

// Probes and checks a unit: its table, the highest symbol number and the
// coverage counters are set in its descriptor. A mistake is printed and
// ends the program with status 1.
void xPrepareUnit(xIdNode Unit);
// The same checks without ending anything: the mistakes found, one line
// each ("" when there is none). The tests of the declaration checks use it.
std::string xCheckUnit(xIdNode Unit);
// A variable, parameter or component whose field size disagrees with its
// sort: the mistake as text ("" when there is none); xPrepareField ends the
// program with status 1 on one (the layer's registration checks every
// node it registers).
std::string xCheckField(xIdNode Node);
void xPrepareField(xIdNode Node);

// ---------------------------------------------------------------------------
// The probe, as the body macros use it.

struct xProbeState;
extern xProbeState *xActiveProbe;
inline bool xProbing() { return xActiveProbe != nullptr; }
// A case label answers: symbol Number of Kind at Line of File, and whether
// the monitor is asked before it (Stop, an xSymbolStop); Counter is the
// body's symbol counter (unused, it only counts).
void xProbeSymbol(int Number, int Kind, int Stop, int Line, const char *File, int Counter);
// The K-th further statement (K >= 1) of symbol Number, without a number of
// its own.
void xProbeStatement(int Number, int K, int Line, const char *File, int Counter);
// The default label answers: the body has Count symbols and statements.
void xProbeEnd(int Count);
// The restart address at which the probe asks a process body whether its
// start transition goes on in a super type's; no transition has it.
constexpr int32_t xStartInSuperProbe = INT32_MIN;
// The label of XSTART_SUPER answers: the start transition goes on in Super.
void xProbeStartInSuper(xIdNode Super);
