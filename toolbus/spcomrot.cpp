/*
 * Maps the client's error codes to fixed texts through a small table.
 */
#include "toolbus/spcomrot.h"

namespace {

struct SPErrorText {
  int code;
  const char *text;
};

const SPErrorText spErrorTexts[] = {
    {1001, "not yet connected"},
    {1002, "already connected"},
    {1003, "lost contact to broker"},
    {1004, "no broker to connect to"},
    {1005, "no message when reading"},
    {1006, "timeout when connecting"},
    {1009, "erroroneous pid value"},
    {1010, "connection failed"},
    {1013, "no memory left"},
    {1014, "buffert full"},
    {1200, "server not connected to broker"},
    {1201, "invalid message"},
};

} // namespace

// Searches row by row; a gap such as 1007 reaches the fallback. The texts are constants, so
// callers must not free them.
const char *SPErrorString(int code) {
  for (const SPErrorText &row : spErrorTexts)
    if (row.code == code) return row.text;
  return "Unknown error code";
}
