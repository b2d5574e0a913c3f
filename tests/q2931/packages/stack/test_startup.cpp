#include <gtest/gtest.h>
#include "tests/q2931/packages/stack/stack_system.h"
using namespace stacktest;
TEST(Probe, Trace) { printf("%s", StartUpTrace.c_str()); }
