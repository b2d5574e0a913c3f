// Text form of PIds.
#pragma once

#include "kernel/krnsdl.h"

// "null", "P:2", "P:2+" for a stale PId, or the broker form while the kernel
// writes a signal text for the broker. The text stays valid until the next
// call.
char *xWri_SDL_PId(void *PId);
char *xWri_SDL_PId_No_Qua(void *PId);
// Hook of the monitor: the qualifier that a process name needs in texts
// (empty when the name is unique); set when the name lookup exists.
extern const char *(*xPIdQualifierHook)(xPrsNode P);
