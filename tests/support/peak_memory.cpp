#include "tests/support/peak_memory.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace {

// A "Vm...:  1234 kB" line of the process's status, in bytes; 0 when absent.
std::size_t StatusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  std::size_t kilobytes = 0;
  std::string unit;
  while (status >> key) {
    if (key == field + ":") {
      status >> kilobytes >> unit;
      return kilobytes * 1024;
    }
    status.ignore(4096, '\n');
  }
  return 0;
}

}  // namespace

PeakMemoryProbe::PeakMemoryProbe() {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer's allocator holds freed blocks in quarantine and keeps
  // their pages: the resident size no longer follows what the work holds.
  return;
#endif
  // Freed memory the heap kept goes back first: work reusing it counts.
  malloc_trim(0);
  std::ofstream reset("/proc/self/clear_refs");
  reset << "5";  // resets the high-water mark to the present resident size
  reset.close();
  start_ = StatusBytes("VmRSS");
  available_ = reset.good() && start_ > 0 && StatusBytes("VmHWM") <= start_ + (std::size_t(1) << 20);
}

std::size_t PeakMemoryProbe::Growth() const {
  const std::size_t peak = StatusBytes("VmHWM");
  return peak > start_ ? peak - start_ : 0;
}

std::size_t ProcessAddressSpace() { return StatusBytes("VmSize"); }
