// How long a test waits for an event (a line, a frame, a process's end) before it fails. Every
// wait of the tests takes its limit from here: so long that only a program that hangs reaches
// it, on a machine loaded with twice as many busy processes as it has cores and in a sanitizer
// build alike. QRV_TEST_DEADLINE (whole seconds) in the environment sets another.
#pragma once

#include <cerrno>
#include <cstdlib>

namespace qrvtest {

inline constexpr int DefaultDeadlineSeconds = 60;

inline int DeadlineMs() {
  static const int Ms = [] {
    const char *Text = std::getenv("QRV_TEST_DEADLINE");
    if (Text == nullptr || *Text == '\0') return DefaultDeadlineSeconds * 1000;
    char *End = nullptr;
    errno = 0;
    long Seconds = std::strtol(Text, &End, 10);
    if (*End != '\0' || errno == ERANGE || Seconds < 1 || Seconds > 24 * 3600)
      return DefaultDeadlineSeconds * 1000;
    return static_cast<int>(Seconds * 1000);
  }();
  return Ms;
}

} // namespace qrvtest
