// What the kernel knows of the units written on the unit layer
// (kernel/layer): the restart addresses of their bodies, the notes of where
// the running units are, and what the layer registers for the kernel to
// call. The kernel includes nothing of the layer: the layer hands the
// kernel its calls when the program starts (xUnitLayer).
#pragma once

#include "kernel/krnsdl.h"

// ---------------------------------------------------------------------------
// Restart addresses.

// A second or later statement inside one task symbol restarts at the symbol
// number plus a multiple of this stride, so every restart point is unique
// while the symbol number stays recoverable (restart address % stride).
enum { xStatementStride = 0x10000 };
// A restart address is not negative: its symbol is its low bits.
inline int xSymbolOfRestart(int RestartAddress) {
  return RestartAddress >= 0 ? RestartAddress & (xStatementStride - 1)
                             : RestartAddress % xStatementStride;
}

// ---------------------------------------------------------------------------
// What the layer registers.

// The layer's calls, null until it has registered (kernel/layer/symbols.cpp
// does when the program starts; every program that holds a unit of the
// layer links that file, for its units start with the layer's Unprobed
// table). A program without the layer prepares nothing and names no symbol.
struct xUnitLayerCalls {
  // The table a unit declared with the layer starts with: its body has not
  // been probed yet.
  xUnitSymbols *Unprobed;
  // Probes and checks a unit: its table, the highest symbol number and the
  // coverage counters are set in its descriptor (kernel/layer/symbols.h,
  // xPrepareUnit). The kernel calls it for every unit it inserts into the
  // symbol tree and for an unprobed one before its first instance or frame.
  void (*PrepareUnit)(xIdNode Unit);
  // The reference of a unit's symbol as the monitor shows the current one:
  // " " for a number without a reference (xSymbolRefText).
  const char *(*SymbolRefText)(xIdNode Unit, int Symbol);
  // Gives a zero-filled place of a sort the sort's default value (the
  // kernel makes a reply for a remote call whose callee has stopped with
  // it).
  void (*DefaultValue)(xSortIdNode Sort, void *Value);
};
extern xUnitLayerCalls xUnitLayer;

// A unit about to get an instance, a service or a frame is probed first
// when it has not been yet.
inline void xPrepareIfUnprobed(xIdNode Unit, const xUnitSymbols *Symbols) {
  if (Symbols == xUnitLayer.Unprobed && Symbols != nullptr) xUnitLayer.PrepareUnit(Unit);
}

// ---------------------------------------------------------------------------
// Notes of where the running units are (xSysD.SymbolNow, kernel/sysd.h):
// the bodies note every symbol (kernel/layer/body.h), and the texts the
// monitor shows and the error reports name are made from the notes when
// they are read.

// What xSysD.CurrentSymbolRef holds while the notes hold the reference.
extern const char xSymbolNoted[];
// The reference text of a note.
const char *xNoteText(const xSymbolNote &Note);
// The reference of the current symbol: xSysD.CurrentSymbolRef, or the text
// of the note while that is xSymbolNoted.
const char *xCurrentSymbolRef();
// SymbolNow is about to become another note: a symbol passed keeps its line.
inline void xNoteKeepLine() {
  if (xSysD.SymbolNow.Restart >= 0) {
    xCopyNote(xSysD.SymbolLine, xSysD.SymbolNow);
    xSysD.SymbolBetween = 0;
  }
}
// The current symbol becomes Note (the monitor's choice between
// transitions: where the next one starts); the previous one stays.
inline void xNoteSymbol(const xSymbolNote &Note) {
  xNoteKeepLine();
  xSysD.SymbolNow = Note;
  xSysD.CurrentSymbolRef = xSymbolNoted;
}
// No symbol passed yet: the current reference " ", the previous one "".
void xResetSymbolNotes();
