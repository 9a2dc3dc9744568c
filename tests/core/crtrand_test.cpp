#include "platform/core/crtrand.h"

#include <gtest/gtest.h>

#include <cstdint>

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

// Skipping n draws lands where n plain draws do, from any state: the
// sequence a band of rows starts from.
TEST(CrtRand, SkipEqualsThatManyDraws) {
  for (const unsigned seed : {0u, 1u, 12345u, 0xFFFFFFFFu})
    for (const std::uint64_t n : {0ull, 1ull, 2ull, 3ull, 7ull, 8ull, 1000ull, 65536ull, 65537ull, 3000017ull}) {
      pm::srand(seed);
      for (std::uint64_t i = 0; i < n; ++i) pm::rand();
      pm::RandSequence skipped(seed);
      skipped.Skip(n);
      EXPECT_EQ(skipped.State(), pm::RandState()) << seed << " " << n;
      for (int i = 0; i < 3; ++i) EXPECT_EQ(skipped.Next(), pm::rand()) << seed << " " << n;
    }
}

// The period is 2^32: skipping it, or any multiple, changes nothing.
TEST(CrtRand, SkipOfThePeriodReturnsToTheState) {
  pm::RandSequence s(977);
  s.Skip(std::uint64_t(1) << 32);
  EXPECT_EQ(s.State(), 977u);
  s.Skip(~std::uint64_t(0));  // 2^64 - 1 = one draw short of a multiple of the period
  s.Next();
  EXPECT_EQ(s.State(), 977u);
}

TEST(CrtRand, StateRestoresTheSequence) {
  pm::srand(4242);
  pm::rand();
  const unsigned state = pm::RandState();
  const int next = pm::rand();
  pm::srand(state);
  EXPECT_EQ(pm::rand(), next);
  pm::RandSequence own(state);
  EXPECT_EQ(own.Next(), next);
}
