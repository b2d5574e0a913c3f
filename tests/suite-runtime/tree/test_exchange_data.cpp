// Invariants of Suite_Exchange's data as the program embeds it.
#include <gtest/gtest.h>

#include "suite_exchange_data.h"

using namespace suitedata;

namespace {

const Suite &exchange() {
  static LoadResult R = load(exchange_data());
  if (!R.ok()) {
    std::string All;
    for (const Diagnostic &D : R.errors)
      All += D.text() + "\n";
    ADD_FAILURE() << R.errors.size() << " errors loading the data:\n" << All;
    std::abort();
  }
  return *R.suite;
}

} // namespace

TEST(ExchangeData, Loads) { EXPECT_EQ(exchange().decls.cases.size(), 810u); }
