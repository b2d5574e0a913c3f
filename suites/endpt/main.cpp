// Suite_Endpt, the user-side test suite: its data on the tree engine, run by the adaptor against
// the user-side simulator over the broker.
#include <cstring>

#include "suite-runtime/engine/lane.h"
#include "suites/endpt/operations.h"

// With --serve it serves a lane of a conformance run (suite-runtime/engine/lane.h).
int main(int argc, char **argv) {
  if (argc == 2 && std::strcmp(argv[1], "--serve") == 0)
    return engine::Serve(endpt::Program(), "suite_endpt");
  return engine::Main(endpt::Program(), "suite_endpt");
}
