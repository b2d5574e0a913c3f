// The line forms of the front-end link: for every signal the link knows,
// which way its lines go, where an input line's signal goes, and its
// parameters as a row of items. One table, walked by the writer and the
// reader of lines; the list of the line vocabulary (q2971/frontend/LINES.md)
// is made from it and from the word tables of literals.h.
#pragma once

#include <cstdint>
#include <span>

#include "kernel/krnsdl.h"
#include "q2971/frontend/literals.h"

// An item of a form: the brackets "(." and ".)", a decimal number, or a word
// of one of the word tables.
enum class xItem : uint8_t {
  Open,
  Close,
  Number,
  Trunk,
  RPT,
  Party,
  Cause,
  CS,
  ES,
  LTP,
  LocationSide,
  SignalTypeId,
  Boolean,
  IEAI,
  MSGAI
};

struct xField {
  xItem Item;
  uint16_t Offset;  // of the field in the signal's record
  const char *Name; // the field's name in the signal's record; the bracket for Open and Close
};

// Where an input line's signal goes: to the instance its second number
// names, or to the receiver the kernel finds from the environment.
enum class xTo : uint8_t { Numbered, Found };
// Which lines a form is: both ways, input only, output only, or none (a
// signal from the environment that only the broker and the monitor give).
enum class xWay : uint8_t { Both, In, Out, None };

struct xLineForm {
  xSignalIdStruct *Signal;
  xWay Way;
  xTo To;
  const xField *Fields;
  uint8_t Count;
};

// The forms, in the order of the table.
std::span<const xLineForm> xFrontEndForms();
// The word table of an item; null for the brackets and numbers.
const xWordTable *xWordsOf(xItem Item);
