#include "platform/core/crtrand.h"

#include <gtest/gtest.h>

TEST(CrtRand, SequenceAfterSeedZeroMatchesTheCRuntime) {
  pm::srand(0);
  const int expected[] = {38, 7719, 21238, 2437, 8855};
  for (int e : expected) EXPECT_EQ(pm::rand(), e);
}

TEST(CrtRand, ReseedingRestartsTheSequenceAndStaysInRange) {
  pm::srand(12345);
  int first = pm::rand();
  for (int i = 0; i < 100000; ++i) {
    int v = pm::rand();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, pm::kRandMax);
  }
  pm::srand(12345);
  EXPECT_EQ(pm::rand(), first);
}
