// Printouts of the system's structure and of what a run has exercised: the
// symbol table, the channel paths and the coverage table, with the coverage
// counting at the start of each transition.
#pragma once

#include <cstdio>

#include "kernel/krnsdl.h"
#include "kernel/quiet.h"

// The channel paths of a node and its subtree, and one node's level line.
void xPrintChannel(xIdNode Node, int Depth);
void xPrintChannelLevel(xIdNode Node, int Depth);

// Writes one part of the coverage table (1 profiling, 2 details) of a node
// and its subtree to File.
void xPrintCoverageArray(xIdNode Node, int Depth, int Part, FILE *File);
// Adds the transition and symbol counts of a subtree.
void xAddAllCovearageInfo(xIdNode Node, long *Transitions, long *Symbols);
// Clears the counters of a subtree (the largest input-port lengths and the
// symbol counters of operators stay).
void xClearCoverage(xIdNode Node);
// Adds the number of symbols of every unit of a subtree, and how many of
// them ran at least once.
void xCoverageStatistics(xIdNode Node, long *Covered, long *Symbols);

// Counts the transition the instance starts: its start transition, or the
// input of its state by the signal it consumes.
void xCountTransition(xPrsNode P);
// Its commonest case is xCountOwnTransition (kernel/quiet.h).

// The kinds of symbols that the coverage table never lists or counts.
bool xSymbolKindExcluded(int Kind);
