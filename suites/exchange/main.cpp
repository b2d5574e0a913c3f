// Suite_Exchange, the network-side test suite: its data on the tree engine, run by the adaptor
// against the network-side simulator over the broker.
#include <cstring>

#include "suite-runtime/engine/lane.h"
#include "suites/exchange/operations.h"

// With --serve it serves a lane of a conformance run (suite-runtime/engine/lane.h).
int main(int argc, char **argv) {
  if (argc == 2 && std::strcmp(argv[1], "--serve") == 0)
    return engine::Serve(exchange::Program(), "suite_exchange");
  return engine::Main(exchange::Program(), "suite_exchange");
}
