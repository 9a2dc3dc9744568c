// The most memory the process held at once while a probe lived: the
// kernel's high-water mark of resident memory, reset when the probe is
// made, less what was resident then. The heap gives its freed memory back
// to the system first, so that work reusing it counts as well: the growth
// is the memory a piece of work needed at its peak.
#pragma once

#include <cstddef>

class PeakMemoryProbe {
 public:
  PeakMemoryProbe();
  PeakMemoryProbe(const PeakMemoryProbe&) = delete;
  PeakMemoryProbe& operator=(const PeakMemoryProbe&) = delete;
  // False where the kernel does not let the mark be reset, and under the
  // address sanitizer, whose allocator keeps freed memory resident.
  bool Available() const { return available_; }
  static constexpr const char* kUnavailable =
      "no peak memory measure here: the kernel's high-water mark cannot be reset, or the sanitizer's "
      "allocator keeps freed memory";
  // Peak resident bytes beyond those resident when the probe was made.
  std::size_t Growth() const;

 private:
  bool available_ = false;
  std::size_t start_ = 0;
};

// The address space the process holds now, in bytes: the base of a limit
// on it (RLIMIT_AS) that leaves room for a given amount more.
std::size_t ProcessAddressSpace();
