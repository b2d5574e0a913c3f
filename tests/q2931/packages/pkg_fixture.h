// Helpers of the tests of package Q2931ssTypes: the fixture registers the
// package once (its initialiser runs only once).
#pragma once

#include "q2931/packages/q2931codes.h"
#include "tests/q2931/q2931_fixture.h"

class PackageTest : public SortTest {
protected:
  static void SetUpTestSuite() {
    xQ2931SetCodePoints(yCodes_z_Q2931ssTypes_0042N);
    xQ2931SetCodePoints(yCodes_z_Q2931ssTypes_0059);
  }
};
