// Makes array allocations fail on demand, so that a test can walk the path
// where a plane cannot be allocated. While an object lives, every new[] of
// at least `bytes` bytes throws std::bad_alloc.
#pragma once

#include <cstddef>

class FailingArrayNew {
 public:
  explicit FailingArrayNew(std::size_t bytes);
  ~FailingArrayNew();
  FailingArrayNew(const FailingArrayNew&) = delete;
  FailingArrayNew& operator=(const FailingArrayNew&) = delete;
};
