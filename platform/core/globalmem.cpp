#include "platform/core/globalmem.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
struct Block {
  std::size_t size;
  std::size_t released;  // bytes at the front whose pages went back to the system
  alignas(std::max_align_t) unsigned char data[1];
};
constexpr std::size_t kHeader = offsetof(Block, data);
}  // namespace

HGLOBAL GlobalAlloc(std::size_t size) {
  if (size > (std::size_t(-1) >> 1) - kHeader) {
    errno = ENOMEM;
    return nullptr;
  }
  void* p = std::calloc(1, kHeader + (size ? size : 1));
  if (!p) {
    errno = ENOMEM;
    return nullptr;
  }
  static_cast<Block*>(p)->size = size;
  return p;
}

void* GlobalLock(HGLOBAL handle) { return handle ? static_cast<Block*>(handle)->data : nullptr; }
bool GlobalUnlock(HGLOBAL) { return true; }
std::size_t GlobalSize(HGLOBAL handle) { return handle ? static_cast<Block*>(handle)->size : 0; }

HGLOBAL GlobalFree(HGLOBAL handle) {
  std::free(handle);
  return nullptr;
}

void GlobalReleaseFront(HGLOBAL handle, std::size_t bytes) {
  if (!handle) return;
  Block* block = static_cast<Block*>(handle);
  if (bytes > block->size) bytes = block->size;
  if (bytes <= block->released) return;
  static const std::uintptr_t page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
  const auto base = reinterpret_cast<std::uintptr_t>(block->data);
  // Only pages wholly inside the block's bytes: the heap's own records
  // around the block stay untouched.
  const std::uintptr_t first = (base + block->released + page - 1) / page * page;
  const std::uintptr_t end = (base + bytes) / page * page;
  if (end <= first) return;
  // The block is private anonymous memory: given-back pages come back
  // zero-filled if they are ever touched again.
  if (::madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED) == 0) block->released = end - base;
}
