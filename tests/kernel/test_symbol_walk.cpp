// Every unit of the demonstration system Demo: its symbol table as the
// walk of tests/support/symbol_walk.h checks it, references looked up by
// the monitor.
#include <gtest/gtest.h>

#include "monitor/monitor.h"
#include "tests/kernel/kernel_fixture.h"
#include "tests/support/symbol_walk.h"

TEST(SymbolWalk, EveryUnitOfTheDemo) {
  symbolwalk::Result R = symbolwalk::Walk(xFindQRVRef, QRV_SOURCE_DIR);
  EXPECT_EQ(R.Mistakes, "");
  EXPECT_EQ(R.Units, 5); // Game, Worker, AwaitAck, Left, Right
  EXPECT_EQ(R.Symbols, 28 + 13 + 4 + 13 + 5);
}
