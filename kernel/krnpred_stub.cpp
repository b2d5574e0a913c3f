// TEMPORARY until the predefined sorts are merged.
#include "kernel/krnsdl.h"
void yInit_Predefined() {}
