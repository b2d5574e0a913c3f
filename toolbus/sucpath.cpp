/*
 * Splits path texts into directories and a file name and joins them again. SUExtractDirname shows
 * the whole route: parse, rebuild the directory part in a static buffer, copy it out, destroy the
 * record.
 */
#include "toolbus/sucpath.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Two buffers, so a result of SUPathGetDirectoryName survives a call of SUBuildPathname; a further
// call of the same function overwrites its own.
char pathBuffer[SUPathBufferSize];
char builtBuffer[SUPathBufferSize];

// Copies text into a static buffer, cutting what does not fit.
const char *intoBuffer(char *buffer, const std::string &text) {
  size_t n = text.size() < SUPathBufferSize - 1 ? text.size() : SUPathBufferSize - 1;
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return buffer;
}

} // namespace

// "/usr//lib/./prog" gives relative 0, the directories "usr" and "lib", and the file name "prog".
SUPathRec *SUPathCreatePathname(const char *text) {
  if (!text) return nullptr;
  while (*text == ' ' || *text == '\t') ++text;
  if (!*text) return nullptr;
  auto *path = static_cast<SUPathRec *>(std::calloc(1, sizeof(SUPathRec)));
  if (!path) return nullptr;
  path->directories = SUStringListCreate();
  path->relative = *text == '/' ? 0 : 1;
  const char *p = text;
  for (;;) {
    while (*p == '/') ++p;
    const char *slash = std::strchr(p, '/');
    if (!slash) break;
    std::string component(p, static_cast<size_t>(slash - p));
    if (component != ".") SUStringListAdd(path->directories, component.c_str());
    // Left on the slash itself; the skip at the loop's top steps over it and any repeats.
    p = slash;
  }
  if (*p) path->fileName = strdup(p);
  return path;
}

void SUPathDestroy(SUPathRec *path) {
  if (!path) return;
  std::free(path->deviceName);
  std::free(path->fileName);
  SUStringListDestroy(path->directories);
  std::free(path);
}

const char *SUPathGetDirectoryName(const SUPathRec *path) {
  std::string text = path->relative ? "" : "/";
  for (int i = 0; i < SUStringListCount(path->directories); ++i) {
    text += SUStringListGet(path->directories, i);
    text += '/';
  }
  return intoBuffer(pathBuffer, text);
}

const char *SUBuildPathname(const char *directory, const char *name) {
  std::string text = directory ? directory : "";
  if (!text.empty() && text.back() != '/') text += '/';
  text += name ? name : "";
  return intoBuffer(builtBuffer, text);
}

char *SUExtractDirname(const char *path) {
  if (!path) return strdup("");
  SUPathRec *parsed = SUPathCreatePathname(path);
  if (!parsed) return strdup(path);
  char *result = strdup(SUPathGetDirectoryName(parsed));
  SUPathDestroy(parsed);
  return result;
}
