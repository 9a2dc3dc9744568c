#include "platform/core/globalmem.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {
struct Block {
  std::size_t size;
  alignas(std::max_align_t) unsigned char data[1];
};
constexpr std::size_t kHeader = offsetof(Block, data);
}  // namespace

HGLOBAL GlobalAlloc(std::size_t size) {
  if (size > (std::size_t(-1) >> 1) - kHeader) return nullptr;
  void* p = std::calloc(1, kHeader + (size ? size : 1));
  if (!p) return nullptr;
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
