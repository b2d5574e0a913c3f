// The predefined sorts: their descriptors in the symbol tree, their
// registration, and the scalar operators that need more than one machine
// instruction (division with its error reports, Fix, Duration times Real,
// the range tests and checks of the predefined syntypes).
#pragma once

#include "kernel/krnsdl.h"
#include "kernel/krntime.h"

// ---------------------------------------------------------------------------
// Descriptors. Static, initialised data; registration sets only the tree
// links. Every descriptor is a child of yPacR_Predefined; Boolean's children
// are its two literals, so a literal's position is the stored value.

extern xPackageIdStruct yPacR_Predefined;
extern xSortIdStruct xSrtR_SDL_Boolean;
extern xLiteralIdStruct yFalseR;
extern xLiteralIdStruct yTrueR;
extern xSortIdStruct xSrtR_SDL_Bit;
extern xSortIdStruct xSrtR_SDL_Bit_String;
extern xSortIdStruct xSrtR_SDL_Character;
extern xSortIdStruct xSrtR_SDL_Charstring;
extern xSortIdStruct xSrtR_SDL_Duration;
extern xSortIdStruct xSrtR_SDL_IA5String;
extern xSortIdStruct xSrtR_SDL_Integer;
extern xSortIdStruct xSrtR_SDL_Natural;
extern xSortIdStruct xSrtR_SDL_Null;
extern xSortIdStruct xSrtR_SDL_NumericString;
extern xSortIdStruct xSrtR_SDL_Object_Identifier;
extern xSortIdStruct xSrtR_SDL_Octet;
extern xSortIdStruct xSrtR_SDL_Octet_String;
extern xSortIdStruct xSrtR_SDL_PId;
extern xSortIdStruct xSrtR_SDL_PrintableString;
extern xSortIdStruct xSrtR_SDL_Real;
extern xSortIdStruct xSrtR_SDL_Time;
extern xSortIdStruct xSrtR_SDL_VisibleString;

// Links the package node, the descriptors and Boolean's literals of the
// settings' list (kernel/settings.h) into the symbol tree, in the order
// listings and name lookup visit them. Only the first call does anything.
void yInit_Predefined();

// The lists of the presets, null-terminated: every predefined sort, and the
// nine of the Q.2971 simulators (Boolean with its literals, Character,
// Charstring, Duration, Integer, Natural, PId, Real, Time).
extern const xIdNode xPredefinedAll[];
extern const xIdNode xPredefinedQ2971[];

// ---------------------------------------------------------------------------
// Integer and Real.

// Quotient truncated toward zero; 0 with a report for a divisor 0.
SDL_Integer xDiv_SDL_Integer(SDL_Integer A, SDL_Integer B);
// Remainder with the sign of the dividend; 0 with a report for B = 0.
SDL_Integer xRem_SDL_Integer(SDL_Integer A, SDL_Integer B);
// Always in 0 .. |B| - 1; 0 with a report for B = 0.
SDL_Integer xMod_SDL_Integer(SDL_Integer A, SDL_Integer B);
// Truncation toward zero; 0 with a report when X is out of Integer range.
SDL_Integer xFix_SDL_Integer(SDL_Real X);
// X / Y; 0.0 with a report for Y = 0.0.
SDL_Real xDiv_SDL_Real(SDL_Real X, SDL_Real Y);

// ---------------------------------------------------------------------------
// Duration times or divided by a Real. A product or quotient out of the
// seconds' range gives {0, 0} without a report.

SDL_Duration xMult_SDL_Duration(SDL_Duration D, SDL_Real R);
SDL_Duration xDiv_SDL_Duration(SDL_Duration D, SDL_Real R);

// ---------------------------------------------------------------------------
// Predefined syntypes. xTest gives 1 when the value lies in the syntype
// (the descriptor's range-test slot); xTstA (assignment) and xTstI (array
// index) report a value outside it and return the value unchanged.

int xTest_SDL_Natural(void *Value);
SDL_Natural xTstA_SDL_Natural(SDL_Natural Value);
SDL_Natural xTstI_SDL_Natural(SDL_Natural Value);

int xTest_SDL_NumericString(void *Value);
SDL_NumericString xTstA_SDL_NumericString(SDL_NumericString Value);
SDL_NumericString xTstI_SDL_NumericString(SDL_NumericString Value);

// Also the range test of VisibleString.
int xTest_SDL_PrintableString(void *Value);
SDL_PrintableString xTstA_SDL_PrintableString(SDL_PrintableString Value);
SDL_PrintableString xTstI_SDL_PrintableString(SDL_PrintableString Value);
