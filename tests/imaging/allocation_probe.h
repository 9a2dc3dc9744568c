// The largest single block of memory asked for while a probe is armed,
// across the whole process (the imaging modules and the codec libraries
// included). It sees malloc, calloc and realloc, and so everything built
// on them; it works in the sanitizer build through the allocator's hooks.
#pragma once

#include <cstddef>

class AllocationProbe {
 public:
  AllocationProbe();   // arms the probe and clears the record
  ~AllocationProbe();  // disarms it
  AllocationProbe(const AllocationProbe&) = delete;
  AllocationProbe& operator=(const AllocationProbe&) = delete;
  std::size_t Largest() const;
};
