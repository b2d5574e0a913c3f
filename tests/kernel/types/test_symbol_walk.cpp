// Every unit of the demonstration system Types: its symbol table as the
// walk of tests/support/symbol_walk.h checks it (the program has no
// monitor: references are looked up in the tables).
#include <gtest/gtest.h>

#include "tests/demo/types_system.h"
#include "tests/support/symbol_walk.h"

TEST(SymbolWalk, EveryUnitOfTypes) {
  symbolwalk::Result R = symbolwalk::Walk(symbolwalk::Scan, QRV_SOURCE_DIR);
  EXPECT_EQ(R.Mistakes, "");
  // Note (Base_PT has no body), Handler_PT, Greet, Release, Counting_PT
  // and its two redefinitions, Front, Back; Plain and Counter share their
  // types' tables.
  EXPECT_EQ(R.Units, 9);
}
