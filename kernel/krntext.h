// Text forms of the predefined values: the writers and readers that the
// sort descriptors name, and the Time text shared with the monitor's time
// commands and the co-simulation.
//
// Three notations: SDL (default), ASN.1 (xSysD.Asn1Notation) and the
// test-suite form (xSysD.TestToolMode and xSysD.BrokerTextMode both on;
// it takes precedence over the ASN.1 notation).
//
// Every writer returns its text in one shared buffer, overwritten by the
// next call of any predefined writer; callers copy what they keep. The
// buffer grows to hold whatever text a value produces. The
// Object_Identifier writer uses a 5000-byte buffer of its own and cuts its
// text at 4999 characters, ending in "...".
#pragma once

#include "kernel/krnsdl.h"

// Names of the control characters: codes 0-31, then DEL (127) at index 32.
extern const char *const xfCharacterLiteral[33];

// Writers: argument a pointer to the value, result the text.
char *xWri_SDL_Bit(void *Value);
char *xWri_SDL_Bit_String(void *Value);
char *xWri_SDL_Octet(void *Value);
char *xWri_SDL_Octet_String(void *Value);
char *xWri_SDL_Character(void *Value);
char *xWri_SDL_Charstring(void *Value); // also the four ASN.1 string syntypes
char *xWri_SDL_Integer(void *Value);    // also Natural
char *xWri_SDL_Real(void *Value);
char *xWri_SDL_Null(void *Value);
char *xWri_SDL_Time(void *Value);
char *xWri_SDL_Duration(void *Value);
char *yWri_SDL_Object_Identifier(void *Value);
// Defined by the kernel core with the PId handles.
char *xWri_SDL_PId(void *Value);

// Seconds, a point and Decimals digits of a Time or Duration. 0-8 decimals
// are rounded to nearest; any other count gives all 9 digits unrounded.
char *xWriteSDL_Time(SDL_Time *Value, int Decimals);

// Readers: argument a pointer to the storage; result 1 after storing the
// value, 0 after printing a message. They read with the input scanner and
// are the notation's (kernel/notation/predread.cpp): the descriptors name
// them, the value notation calls them.
int xRead_SDL_Bit(void *Value);
int xRead_SDL_Bit_String(void *Value);
int xRead_SDL_Octet(void *Value);
int xRead_SDL_Octet_String(void *Value);
int xRead_SDL_Character(void *Value);
int xRead_SDL_Charstring(void *Value);
int xRead_SDL_Integer(void *Value);
int xRead_SDL_Real(void *Value);
int xRead_SDL_Null(void *Value);
int xRead_SDL_Time(void *Value);
int xRead_SDL_Duration(void *Value);
int xRead_SDL_PId(void *Value);
int yRead_SDL_Object_Identifier(void *Value);
int xReadSDL_Time(SDL_Time *Value);
