// A fake of the runtime calls the tree engine makes: every call is recorded in order as a short
// text, the step hook, the snapshot, timer expiries, component ends and sends are the test's,
// and the PCO queues are the runtime's own, which the test fills.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "suite-runtime/engine/engine.h"

namespace enginetest {

class FakeRuntime {
 public:
  FakeRuntime();
  ~FakeRuntime();
  FakeRuntime(const FakeRuntime &) = delete;
  FakeRuntime &operator=(const FakeRuntime &) = delete;

  // The calls so far; tabs in record texts are shown as "\t".
  std::vector<std::string> calls;
  // The answer of the n-th snapshot (from 1); by default 1, after doing nothing.
  std::function<int(int n)> onSnapshot;
  // The step hook's answer for a line of a tree; by default 1.
  std::function<int(const std::string &tree, const std::string &line)> onStep;
  // Timers whose expiry the next TIMEOUT test takes, and components that are done.
  std::set<std::string> expired;
  std::set<std::string> done;
  // The bit text of what was sent on the bit-text PCOs (from NFEncode), in order.
  std::vector<std::string> sentBits;
  int snapshots = 0;

  // The calls recorded since the given position, and the position now.
  std::vector<std::string> since(size_t from) const;

  // Queues a value on a PCO or coordination point (a copy in permanent memory).
  static void Queue(const char *pco, VcValue *value);
  // Queues a DSS2 PDU given as bit text on a bit-text PCO, as the simulator delivers it.
  static void QueueBits(const char *pco, const std::string &bits);
  // That signal, in the current memory.
  static VcValue *Signal(const char *pco, const std::string &bits);
};

} // namespace enginetest
