// The words of the front-end lines: for each enumerated sort that travels on
// the pipes one two-way table of its literals' texts by position, read in
// one direction by the to-text converter (C2D...) and in the other by the
// from-text converter (D2C...), with the sort's default and messages; and
// the readers of call and endpoint references. Every problem is one line on
// standard error: a value without text gives "error_dummy", a word that is
// no text gives the table's default.
#pragma once

#include <cstdint>

struct xWordTable {
  const char *Name;         // the sort's word in the messages ("Invalid <Name>.")
  const char *Sort;         // the sort of the fields that take these words
  const char *const *Texts; // by position
  int32_t Count;
  int32_t Default; // the position of a word that is in no row
  bool WholeValue; // Boolean: the whole integer; else only its low 8 bits
};

extern const xWordTable xTrunkNumberWords, xRPTWords, xPartyWords, xCauseWords, xESWords, xCSWords,
    xLTPWords, xLocationSideWords, xIEAIWords, xMSGAIWords, xSignalTypeIdWords, xBooleanWords;

// The text of a value (a constant, never a copy), or "error_dummy" with the
// table's message.
const char *xWordOf(const xWordTable &Table, int32_t Value);
// The value of a word, compared exactly and with case; the table's default,
// with its message, for a word in no row.
int32_t xValueOf(const xWordTable &Table, const char *Word);
// The same without a message: false, and the default in *Value, for a word
// in no row.
bool xFindValue(const xWordTable &Table, const char *Word, int32_t *Value);
// The table's message for a word in no row, "Invalid <Name>: <word>", on
// standard error: what xValueOf writes for it.
void xTellNoValue(const xWordTable &Table, const char *Word);

const char *C2DTrunkNumber(int32_t Value);
const char *C2DRPT(int32_t Value);
const char *C2DParty(int32_t Value);
const char *C2DCause(int32_t Value);
const char *C2DES(int32_t Value);
const char *C2DCS(int32_t Value);
const char *C2DLTP(int32_t Value);
const char *C2DLocationSide(int32_t Value);
const char *C2DIEAI(int32_t Value);
const char *C2DMSGAI(int32_t Value);
const char *C2DSignalTypeId(int32_t Value);
const char *C2DBoolean(int32_t Value);

int32_t D2CTrunkNumber(const char *Word);
int32_t D2CRPT(const char *Word);
int32_t D2CParty(const char *Word);
int32_t D2CCause(const char *Word);
int32_t D2CES(const char *Word);
int32_t D2CCS(const char *Word);
int32_t D2CLTP(const char *Word);
int32_t D2CLocationSide(const char *Word);
int32_t D2CIEAI(const char *Word);
int32_t D2CMSGAI(const char *Word);
int32_t D2CSignalTypeId(const char *Word);
int32_t D2CBoolean(const char *Word);

// A decimal integer with an optional sign at *Text: Read (the value in
// *Value), None (no digits; *Text unchanged) or OutOfRange (beyond the
// 32-bit range). *Text is advanced past the digits read.
enum class xNumber { Read, None, OutOfRange };
xNumber xReadDecimal(const char **Text, int32_t *Value);

// A call or endpoint reference: the decimal integer (with an optional sign)
// at the start of the word, text behind it ignored; 0, without a message,
// for a word that does not begin with a number or whose number is beyond
// the 32-bit range.
int32_t D2CCR(const char *Word);
int32_t D2CER(const char *Word);
