// The textual value notation: one writer and one reader for every sort,
// walking the sort descriptors (SDL and ASN.1 notation).
#pragma once

#include "kernel/krnsdl.h"

enum { xValueBufferSize = 5000, xMaxValueText = 4999, xMaxWriteDepth = 20 };

// Text of a value; valid until the next call at the same nesting depth.
char *xWriteSort(void *Value, xSortIdNode Sort);
char *WriteSort(void *Value, xSortIdNode Sort, char *Buffer);
// Non-zero when a value was read into Value.
int xReadSort(void *Value, xSortIdNode Sort);
int ReadSort(void *Value, xSortIdNode Sort);
// 0 error, 1 value read, 2 the list ends here, 3 value skipped.
int xReadOneParameter(xSortIdNode Sort, const char *Prompt, void *Value);
// Appends to a 5000-byte value buffer; a text that does not fit is cut to
// 4996 characters followed by "...".
void xSafeStrcat(char *Buffer, const char *Text);
void xWriteOpParameter(const char *Format, void *Value, xSortIdNode Sort);
int xReadOperator(void *Value, xSortIdNode Sort);
