#include <gtest/gtest.h>
#include "suite-runtime/tree/suitedata.h"
