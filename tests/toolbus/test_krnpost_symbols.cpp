// Every unit of the system Relay: its symbol table as the walk of
// tests/support/symbol_walk.h checks it, references looked up by the
// monitor.
#include <gtest/gtest.h>

#include "monitor/monitor.h"
#include "tests/support/symbol_walk.h"
#include "tests/toolbus/krnpost_fixture.h"

TEST(SymbolWalk, EveryUnitOfTheRelay) {
  symbolwalk::Result R = symbolwalk::Walk(xFindQRVRef, QRV_SOURCE_DIR);
  EXPECT_EQ(R.Mistakes, "");
  EXPECT_GE(R.Units, 1);
}
