/*
 * Wraps getcwd so that callers get either their own copy of the directory or an error text.
 */
#include "toolbus/sucfile.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "toolbus/suerr.h"

char *SUFileGetCWD(const char **error) {
  char buffer[1024];
  if (!getcwd(buffer, sizeof buffer)) {
    if (error) *error = SUGetOSErrorString(errno);
    return nullptr;
  }
  if (error) *error = nullptr;
  return strdup(buffer);
}
