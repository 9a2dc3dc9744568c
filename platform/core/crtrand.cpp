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

}  // namespace pm
