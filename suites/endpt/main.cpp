// Suite_Endpt, the user-side test suite: its data on the tree engine, run by the adaptor against
// the user-side simulator over the broker.
#include "suites/endpt/operations.h"

int main() { return engine::Main(endpt::Program(), "suite_endpt"); }
