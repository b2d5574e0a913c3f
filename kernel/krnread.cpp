// Readers of the predefined values.
//
// Placeholders, filled when the input scanner exists: each reads nothing,
// prints nothing and reports failure (0), so that the sort descriptors can
// name their readers already.
#include "kernel/krntext.h"

int xRead_SDL_Bit(void *) { return 0; }
int xRead_SDL_Bit_String(void *) { return 0; }
int xRead_SDL_Octet(void *) { return 0; }
int xRead_SDL_Octet_String(void *) { return 0; }
int xRead_SDL_Character(void *) { return 0; }
int xRead_SDL_Charstring(void *) { return 0; }
int xRead_SDL_Integer(void *) { return 0; }
int xRead_SDL_Real(void *) { return 0; }
int xRead_SDL_Null(void *) { return 0; }
int xRead_SDL_Time(void *) { return 0; }
int xRead_SDL_Duration(void *) { return 0; }
int xRead_SDL_PId(void *) { return 0; }
int yRead_SDL_Object_Identifier(void *) { return 0; }
int xReadSDL_Time(SDL_Time *) { return 0; }
