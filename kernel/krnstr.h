// Operators of the predefined string sorts (Charstring and its ASN.1
// syntypes, Bit_String, Octet_String, Object_Identifier) and of Octet.
//
// Ownership: a string value is either held (by a variable, parameter or
// field) or a temporary (the fresh result of an operator). An operator
// releases every temporary operand before it returns and never releases a
// held one; assignment takes a temporary over and copies a held value.
// Charstring marks this in character 0 of its array ('T' temporary, 'V'
// held), Bit_String, Octet_String and Object_Identifier in IsAssigned.
//
// Index bases: Charstring and Object_Identifier count from 1, Bit_String
// and Octet_String from 0. A bad index is reported through xSDLOpError and
// the operator goes on with a default result; no index reaches outside the
// value's storage.
#pragma once

#include "kernel/krnsdl.h"

// ---------------------------------------------------------------------------
// Charstring (also IA5String, NumericString, PrintableString, VisibleString).

// Mode 0 releases the old target and marks a taken-over temporary 'V';
// mode 1 takes a temporary over as it is; otherwise the source is copied
// with marker 'T'.
void xAss_SDL_Charstring(SDL_Charstring *Target, SDL_Charstring Source, int Mode);
SDL_Boolean xEq_SDL_Charstring(SDL_Charstring A, SDL_Charstring B);
SDL_Charstring xMkString_SDL_Charstring(SDL_Character C);
// Modify! in place; the string is returned unreleased.
SDL_Charstring xMod_SDL_Charstring(SDL_Charstring S, SDL_Integer Index, SDL_Character C);
// Address of a character of a variable's string, for an assignment to it.
// A bad index gives the first character, and an empty string a scratch
// character that belongs to no string.
SDL_Character *yAddr_SDL_Charstring(SDL_Charstring *S, SDL_Integer Index);
SDL_Character xExtr_SDL_Charstring(SDL_Charstring S, SDL_Integer Index);
SDL_Charstring xConcat_SDL_Charstring(SDL_Charstring A, SDL_Charstring B);
SDL_Character xFirst_SDL_Charstring(SDL_Charstring S);
SDL_Character xLast_SDL_Charstring(SDL_Charstring S);
SDL_Integer xLength_SDL_Charstring(SDL_Charstring S);
SDL_Charstring xSubString_SDL_Charstring(SDL_Charstring S, SDL_Integer Start, SDL_Integer Length);

// ---------------------------------------------------------------------------
// Bit_String, and Octet_String where the two share a routine (assignment,
// equality, MkString, Length, First, Last, Concat, SubString).

void xAss_SDL_Bit_String(SDL_Bit_String *Target, SDL_Bit_String Source, int Mode);
SDL_Boolean xEq_SDL_Bit_String(SDL_Bit_String A, SDL_Bit_String B);
// Address of an element of a variable's string; a bad index gives element
// 0, and an empty string a scratch element that belongs to no string.
SDL_Bit *yAddr_SDL_Bit_String(SDL_Bit_String *S, SDL_Integer Index);
SDL_Octet *yAddr_SDL_Octet_String(SDL_Octet_String *S, SDL_Integer Index);
SDL_Bit xExtr_SDL_Bit_String(SDL_Bit_String S, SDL_Integer Index);
SDL_Octet xExtr_SDL_Octet_String(SDL_Octet_String S, SDL_Integer Index);
SDL_Bit_String xNot_SDL_Bit_String(SDL_Bit_String S);
// Result as long as the longer operand; beyond the shorter one And gives 0,
// Or, Xor and Impl give 1.
SDL_Bit_String xAnd_SDL_Bit_String(SDL_Bit_String A, SDL_Bit_String B);
SDL_Bit_String xOr_SDL_Bit_String(SDL_Bit_String A, SDL_Bit_String B);
SDL_Bit_String xXor_SDL_Bit_String(SDL_Bit_String A, SDL_Bit_String B);
SDL_Bit_String xImpl_SDL_Bit_String(SDL_Bit_String A, SDL_Bit_String B);
SDL_Bit_String xMkString_SDL_Bit_String(SDL_Bit Element);
// Does not release its operand.
SDL_Integer xLength_SDL_Bit_String(SDL_Bit_String S);
SDL_Bit xFirst_SDL_Bit_String(SDL_Bit_String S);
SDL_Bit xLast_SDL_Bit_String(SDL_Bit_String S);
SDL_Bit_String xConcat_SDL_Bit_String(SDL_Bit_String A, SDL_Bit_String B);
SDL_Bit_String xSubString_SDL_Bit_String(SDL_Bit_String S, SDL_Integer Start, SDL_Integer Length);

// Conversions from a text; each releases a temporary Charstring after
// reading it.
SDL_Bit_String xBitStr_SDL_Bit_String(SDL_Charstring Text);
SDL_Bit_String xHexStr_SDL_Bit_String(SDL_Charstring Text);
SDL_Octet_String xBitStr_SDL_Octet_String(SDL_Charstring Text);
SDL_Octet_String xHexStr_SDL_Octet_String(SDL_Charstring Text);
// Eight bits per octet, most significant first, and back (the last octet
// padded on the right with 0 bits).
SDL_Bit_String xBit_String_SDL_Octet_String(SDL_Octet_String S);
SDL_Octet_String xOctet_String_SDL_Octet_String(SDL_Bit_String S);

// ---------------------------------------------------------------------------
// Octet. Bit i is the bit of weight 2 to the power i.

SDL_Octet xDiv_SDL_Octet(SDL_Octet A, SDL_Octet B);
SDL_Octet xMod_SDL_Octet(SDL_Octet A, SDL_Octet B);
SDL_Octet xRem_SDL_Octet(SDL_Octet A, SDL_Octet B);
SDL_Bit xExtr_SDL_Octet(SDL_Octet O, SDL_Integer Index);
// Checks the index (0-7) and gives back the octet it was given.
SDL_Octet *yAddr_SDL_Octet(SDL_Octet *O, SDL_Integer Index);
SDL_Octet xBitStr_SDL_Octet(SDL_Charstring Text);
SDL_Octet xHexStr_SDL_Octet(SDL_Charstring Text);

// ---------------------------------------------------------------------------
// Object_Identifier: a string of Natural. Released nodes go to the sort's
// free list and are never returned to the allocator.

extern xOIdNodeStruct *yAvail_SDL_Object_Identifier;

SDL_Object_Identifier *yDef_SDL_Object_Identifier(SDL_Object_Identifier *Target);
SDL_Object_Identifier yEmptystring_SDL_Object_Identifier();
xOIdNodeStruct *yGetAvail_SDL_Object_Identifier();
// Puts the value's chain in front of the free list and empties the value,
// so that a second release of the same value finds nothing to release.
// Takes the address of an SDL_Object_Identifier (the descriptor's free slot).
void yFree_SDL_Object_Identifier(void *Value);
SDL_Object_Identifier *yAss_SDL_Object_Identifier(SDL_Object_Identifier *Target,
                                                  SDL_Object_Identifier Source, int Mode);
SDL_Boolean yEq_SDL_Object_Identifier(SDL_Object_Identifier A, SDL_Object_Identifier B);
SDL_Object_Identifier yMkString_SDL_Object_Identifier(SDL_Natural Element);
SDL_Integer yLength_SDL_Object_Identifier(SDL_Object_Identifier S);
SDL_Natural yFirst_SDL_Object_Identifier(SDL_Object_Identifier S);
SDL_Natural yLast_SDL_Object_Identifier(SDL_Object_Identifier S);
// Appends S's values to *Target in place (a temporary's nodes taken over,
// a held string's copied); Target keeps its assigned flag.
SDL_Object_Identifier *yAppend_SDL_Object_Identifier(SDL_Object_Identifier *Target,
                                                     SDL_Object_Identifier S);
SDL_Object_Identifier yConcat_SDL_Object_Identifier(SDL_Object_Identifier A,
                                                    SDL_Object_Identifier B);
SDL_Object_Identifier ySubString_SDL_Object_Identifier(SDL_Object_Identifier S, SDL_Integer Start,
                                                       SDL_Integer Length);
// Address of an element of a variable's string; bad indexes go to element
// 1, an empty string gives a scratch element that belongs to no string.
// The string is a variable's value and is never released here.
SDL_Natural *yAddr_SDL_Object_Identifier(SDL_Object_Identifier *S, SDL_Integer Index);
SDL_Natural yExtr_SDL_Object_Identifier(SDL_Object_Identifier S, SDL_Integer Index);
