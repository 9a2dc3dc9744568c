#include "platform/core/memory.h"

#include <malloc.h>

void TunePlaneAllocation() {
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
}
