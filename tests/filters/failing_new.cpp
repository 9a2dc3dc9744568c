// Replaces the array forms of the global operators new and delete for this
// test binary. Plain new stays as it is; the array forms go to malloc and
// free, and fail on demand.
#include "tests/filters/failing_new.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> g_failFrom{0};  // 0: never fail
}

FailingArrayNew::FailingArrayNew(std::size_t bytes) { g_failFrom = bytes; }
FailingArrayNew::~FailingArrayNew() { g_failFrom = 0; }

void* operator new[](std::size_t size) {
  const std::size_t failFrom = g_failFrom;
  if (failFrom != 0 && size >= failFrom) throw std::bad_alloc();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new[](size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
