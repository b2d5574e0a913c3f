// The test suite as a program: the runtime's adaptor driving the test suite's data.
#include "suite-runtime/adaptor.h"
#include "tests/suite-runtime/testsuite/testsuite.h"

int main() {
  IcUseSuite(&TestSuite());
  return SimMain();
}
