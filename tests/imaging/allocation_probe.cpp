#include "tests/imaging/allocation_probe.h"

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<bool> armed{false};
std::atomic<std::size_t> largest{0};

void Record(std::size_t size) {
  if (!armed.load(std::memory_order_relaxed)) return;
  std::size_t seen = largest.load(std::memory_order_relaxed);
  while (size > seen && !largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
  }
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's hook interface (its header is not always installed).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));

namespace {
void OnMalloc(const volatile void*, std::size_t size) { Record(size); }
void OnFree(const volatile void*) {}
const int installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
}  // namespace

#else
// The program's own malloc, calloc and realloc take the place of the C
// library's for every module of the process and pass on to its allocator;
// free needs no stand-in, as the blocks are the C library's own.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) {
  Record(size);
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  std::size_t total;
  Record(__builtin_mul_overflow(count, size, &total) ? std::size_t(-1) : total);
  return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) {
  Record(size);
  return __libc_realloc(block, size);
}
}
#endif

AllocationProbe::AllocationProbe() {
  largest = 0;
  armed = true;
}

AllocationProbe::~AllocationProbe() { armed = false; }

std::size_t AllocationProbe::Largest() const { return largest.load(); }
