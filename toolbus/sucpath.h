// Path parsing and joining: what the broker hello needs to send an absolute program path.
#pragma once

#include "toolbus/sucstrin.h"

struct SUPathRec {
  char *deviceName;             // never set by the parser; kept for the record's layout
  char *fileName;               // null when the path ends in "/"
  SUStringListRec *directories; // outermost first
  int relative;                 // 1 relative, 0 absolute
};

// Size of the static buffers the functions below return texts in; longer texts are cut.
inline constexpr int SUPathBufferSize = 4096;

// Parses a text; null for a text that is empty after leading blanks. Runs of "/" count as one,
// "." directory components are dropped, ".." stays an ordinary component.
SUPathRec *SUPathCreatePathname(const char *text);
void SUPathDestroy(SUPathRec *path);
// "/" for an absolute path, then each directory followed by "/"; in a static buffer.
const char *SUPathGetDirectoryName(const SUPathRec *path);
// The directory, a "/" unless it already ends with one, and the name; in a static buffer.
const char *SUBuildPathname(const char *directory, const char *name);
// The directory part of a path as a new text (released with free): /usr/lib/ for /usr/lib/prog,
// empty for a bare name, empty for a null path, a copy of the path when it does not parse.
char *SUExtractDirname(const char *path);
