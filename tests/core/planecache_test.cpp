// The plane cache: a freed plane goes to the next allocation of its size,
// zero-filled when asked, within its bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "platform/core/memory.h"

namespace {

class PlaneCacheTest : public ::testing::Test {
 protected:
  // Small planes, so that the cases stay small; two planes kept.
  void SetUp() override { saved_ = SetPlaneCacheLimits({2, 64}); }
  void TearDown() override { SetPlaneCacheLimits(saved_); }

 private:
  PlaneCacheLimits saved_;
};

bool AllZero(const BYTE* p, std::size_t n) { return std::all_of(p, p + n, [](BYTE b) { return b == 0; }); }

TEST_F(PlaneCacheTest, AFreedPlaneGoesToTheNextPlaneOfItsSizeZeroedWhenAsked) {
  BYTE* a = AllocatePlane(1000, true);
  EXPECT_TRUE(AllZero(a, 1000));
  std::fill(a, a + 1000, BYTE(0xAB));
  ReleasePlane(a);
  EXPECT_EQ(CachedPlaneCount(), 1);

  BYTE* other = AllocatePlane(999, true);  // another size: not this one
  EXPECT_NE(other, a);
  EXPECT_EQ(CachedPlaneCount(), 1);

  BYTE* b = AllocatePlane(1000, true);
  EXPECT_EQ(b, a);
  EXPECT_TRUE(AllZero(b, 1000));
  EXPECT_EQ(CachedPlaneCount(), 0);

  // Without the zero fill the old bytes may stay.
  std::fill(b, b + 1000, BYTE(0xCD));
  ReleasePlane(b);
  BYTE* c = AllocatePlane(1000, false);
  EXPECT_EQ(c, a);
  EXPECT_EQ(c[999], 0xCD);
  ReleasePlane(c);
  ReleasePlane(other);
}

TEST_F(PlaneCacheTest, KeepsAtMostItsBoundTheNewestComingBackFirst) {
  BYTE* planes[3] = {AllocatePlane(500, false), AllocatePlane(500, false), AllocatePlane(500, false)};
  for (BYTE* p : planes) ReleasePlane(p);
  EXPECT_EQ(CachedPlaneCount(), 2);  // the oldest went back to the heap
  BYTE* first = AllocatePlane(500, false);
  BYTE* second = AllocatePlane(500, false);
  EXPECT_EQ(first, planes[2]);
  EXPECT_EQ(second, planes[1]);
  EXPECT_EQ(CachedPlaneCount(), 0);
  ReleasePlane(first);
  ReleasePlane(second);
  ClearPlaneCache();
  EXPECT_EQ(CachedPlaneCount(), 0);
}

// Only planes of the cache's own making are kept, with the size they were
// made with: a plain new[] array, a plane below the minimum and a plane
// freed with delete[] are simply freed.
TEST_F(PlaneCacheTest, KeepsOnlyItsOwnPlanesOfAtLeastTheMinimum) {
  ReleasePlane(new BYTE[1000]());
  EXPECT_EQ(CachedPlaneCount(), 0);
  ReleasePlane(AllocatePlane(63, true));
  EXPECT_EQ(CachedPlaneCount(), 0);
  ReleasePlane(nullptr);
  EXPECT_EQ(CachedPlaneCount(), 0);

  BYTE* deleted = AllocatePlane(4000, true);
  delete[] deleted;
  // A smaller array at the same address must not pass for the old plane.
  std::vector<BYTE*> arrays;
  for (int i = 0; i < 64; ++i) arrays.push_back(new BYTE[200]());
  for (BYTE* p : arrays) ReleasePlane(p);
  EXPECT_EQ(CachedPlaneCount(), 0);
}

TEST_F(PlaneCacheTest, ThreadsAllocatingAndFreeingAtOnceGetPlanesOfTheirOwn) {
  SetPlaneCacheLimits({4, 64});
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 200; ++i) {
        const std::size_t size = 100 + std::size_t(t % 2);
        BYTE* p = AllocatePlane(size, true);
        EXPECT_TRUE(AllZero(p, size));
        std::fill(p, p + size, BYTE(t + 1));
        ReleasePlane(p);
      }
    });
  for (std::thread& t : threads) t.join();
  EXPECT_LE(CachedPlaneCount(), 4);
}

}  // namespace
