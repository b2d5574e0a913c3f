// Suite_Exchange, the network-side test suite: its data on the tree engine, run by the adaptor
// against the network-side simulator over the broker.
#include <cstdio>
#include <string>
#include <vector>

#include "suite-runtime/adaptor.h"
#include "suites/exchange/operations.h"

int main() {
  std::vector<std::string> errors;
  if (!engine::Install(exchange::Program(), errors)) {
    for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    std::fprintf(stderr, "suite_exchange: %zu faults in the suite's data; the suite does not start\n", errors.size());
    return 1;
  }
  return SimMain();
}
