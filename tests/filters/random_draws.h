// How many numbers a routine drew from the process-wide generator, read
// from the generator's state afterwards: the next numbers are found in the
// sequence that srand(0) starts.
#pragma once

#include <array>
#include <functional>

#include "platform/core/crtrand.h"

// -1 when the state is not within limit draws of srand(0).
inline long DrawsOf(const std::function<void()>& run, long limit = 2000000) {
  run();
  std::array<int, 4> next;
  for (int& v : next) v = pm::rand();
  pm::srand(0);
  std::array<int, 4> window;
  for (int& v : window) v = pm::rand();
  for (long n = 0; n <= limit; ++n) {
    if (window == next) return n;
    for (int i = 0; i < 3; ++i) window[std::size_t(i)] = window[std::size_t(i) + 1];
    window[3] = pm::rand();
  }
  return -1;
}
