// The signal packages of the Q.2931 model: signal records with their
// parameters in declaration order, signal descriptors with one unnamed
// parameter descriptor per parameter, and the registration that the
// packages' initialisers share.
#pragma once

#include <cstddef>
#include <iterator>

#include "kernel/krnpred.h"
#include "kernel/krnsdl.h"

template <class T1> struct xSignalRecord1 {
  xSignalStruct Head;
  T1 Param1;
};
template <class T1, class T2> struct xSignalRecord2 {
  xSignalStruct Head;
  T1 Param1;
  T2 Param2;
};

// A signal and its parameter descriptors, in the order of registration.
struct xSignalEntry {
  xSignalIdStruct *Signal;
  xVarIdStruct *Parameters;
  int Count;
};

// Inserts each signal followed by its parameters.
void xInsertSignals(const xSignalEntry *Signals, size_t Count);

// Signal descriptors of the package YPACKAGE. A parameterless signal uses
// the kernel's shared free list; one with parameters has its own.
#define YSIGNAL0(Stem, Text)                                                                       \
  xSignalIdStruct ySigR_##Stem = {.Id = {.EC = xSignalEC, .Parent = &YPACKAGE.Id, .Name = Text},   \
                                  .SigSize = sizeof(xSignalStruct)};
#define YSIGNAL_PARAMETER(Stem, Sort, N)                                                           \
  xVarIdStruct {                                                                                   \
    .Id = {.EC = xSignalParameterEC, .Parent = &ySigR_##Stem.Id, .Name = " "},                     \
    .TypeNode = &(Sort), .Offset = offsetof(yPDef_##Stem, Param##N)                                \
  }
#define YSIGNAL_HEAD(Stem, Text)                                                                   \
  static xSignalNode yAvail_##Stem = nullptr;                                                      \
  xSignalIdStruct ySigR_##Stem = {.Id = {.EC = xSignalEC, .Parent = &YPACKAGE.Id, .Name = Text},   \
                                  .SigSize = sizeof(yPDef_##Stem),                                 \
                                  .AvailSignalList = &yAvail_##Stem};
#define YSIGNAL1(Stem, Text, Sort1)                                                                \
  YSIGNAL_HEAD(Stem, Text)                                                                         \
  static xVarIdStruct yParR_##Stem[] = {YSIGNAL_PARAMETER(Stem, Sort1, 1)};
#define YSIGNAL2(Stem, Text, Sort1, Sort2)                                                         \
  YSIGNAL_HEAD(Stem, Text)                                                                         \
  static xVarIdStruct yParR_##Stem[] = {YSIGNAL_PARAMETER(Stem, Sort1, 1),                         \
                                        YSIGNAL_PARAMETER(Stem, Sort2, 2)};
