#include "platform/core/crtrand.h"

namespace pm {
namespace {
unsigned int g_holdrand = 1;
}

void srand(unsigned int seed) { g_holdrand = seed; }

int rand() {
  g_holdrand = g_holdrand * 214013u + 2531011u;
  return int((g_holdrand >> 16) & 0x7fff);
}

unsigned int RandState() { return g_holdrand; }

void RandSequence::Skip(std::uint64_t n) {
  // The step x -> a x + c applied 2^k times is again such a map; compose
  // the ones of n's set bits (unsigned arithmetic wraps modulo 2^32).
  unsigned int a = 214013u, c = 2531011u;
  unsigned int mulAll = 1u, addAll = 0u;
  for (; n != 0; n >>= 1) {
    if (n & 1u) {
      mulAll *= a;
      addAll = addAll * a + c;
    }
    c = c * a + c;
    a *= a;
  }
  state_ = state_ * mulAll + addAll;
}

}  // namespace pm
