// An allocation that fails with planes kept in the plane cache gives their
// memory back and fails as new[] does. Here because the failing new[] lives
// in this test binary.
#include <gtest/gtest.h>

#include <new>

#include "platform/core/memory.h"
#include "tests/filters/failing_new.h"

namespace {

TEST(PlaneCacheFailure, AFailedAllocationEmptiesTheCacheAndThrows) {
  const PlaneCacheLimits saved = SetPlaneCacheLimits({2, 64});
  ReleasePlane(AllocatePlane(100, true));
  ReleasePlane(AllocatePlane(200, true));
  ASSERT_EQ(CachedPlaneCount(), 2);
  {
    FailingArrayNew failing(300);
    EXPECT_THROW(AllocatePlane(300, true), std::bad_alloc);
  }
  EXPECT_EQ(CachedPlaneCount(), 0);
  SetPlaneCacheLimits(saved);
}

}  // namespace
