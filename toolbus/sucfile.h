// File-system helpers of the support library: the working directory for the broker hello.
#pragma once

// The current working directory (up to 1023 characters) as a new text released with free, and
// no error text; null with the system's error text on failure. `error` may be null.
char *SUFileGetCWD(const char **error);
