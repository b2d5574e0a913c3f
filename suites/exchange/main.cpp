// Suite_Exchange, the network-side test suite: its data on the tree engine, run by the adaptor
// against the network-side simulator over the broker.
#include "suites/exchange/operations.h"

int main() { return engine::Main(exchange::Program(), "suite_exchange"); }
