#include "platform/core/memory.h"

#include <malloc.h>

#include <cstring>
#include <deque>
#include <mutex>
#include <new>
#include <unordered_map>
#include <utility>

void TunePlaneAllocation() {
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
}

namespace {

struct CachedPlane {
  BYTE* plane;
  std::size_t bytes;
};

struct PlaneCache {
  std::mutex mutex;
  PlaneCacheLimits limits;
  std::unordered_map<const BYTE*, std::size_t> live;  // handed out, with their sizes
  std::deque<CachedPlane> kept;                       // freed, oldest first
};

PlaneCache& Cache() {
  // Never destroyed: planes may still be freed while the program exits.
  static auto* cache = new PlaneCache;
  return *cache;
}

// A kept plane of this size (the newest: its pages were touched last),
// null when there is none.
BYTE* TakeKept(PlaneCache& cache, std::size_t bytes) {
  for (auto it = cache.kept.rbegin(); it != cache.kept.rend(); ++it)
    if (it->bytes == bytes) {
      BYTE* plane = it->plane;
      cache.kept.erase(std::next(it).base());
      return plane;
    }
  return nullptr;
}

void FreeAll(const std::deque<CachedPlane>& planes) {
  for (const CachedPlane& p : planes) delete[] p.plane;
}

std::deque<CachedPlane> TakeAllKept() {
  PlaneCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  return std::exchange(cache.kept, {});
}

BYTE* NewArray(std::size_t bytes, bool zeroFilled) { return zeroFilled ? new BYTE[bytes]() : new BYTE[bytes]; }

// A plane that cannot be remembered (no memory for the entry) is simply
// never kept.
BYTE* Remember(BYTE* plane, std::size_t bytes) {
  PlaneCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  if (bytes >= cache.limits.minBytes) {
    try {
      cache.live.insert_or_assign(plane, bytes);
    } catch (const std::bad_alloc&) {
      cache.live.erase(plane);
    }
  }
  return plane;
}

}  // namespace

BYTE* AllocatePlane(std::size_t bytes, bool zeroFilled, bool* fromCache) {
  PlaneCache& cache = Cache();
  BYTE* plane = nullptr;
  {
    std::lock_guard lock(cache.mutex);
    plane = TakeKept(cache, bytes);
  }
  if (fromCache) *fromCache = plane != nullptr;
  if (plane) {
    if (zeroFilled) std::memset(plane, 0, bytes);
    return Remember(plane, bytes);
  }
  try {
    return Remember(NewArray(bytes, zeroFilled), bytes);
  } catch (const std::bad_alloc&) {
    // The memory kept for later planes is better spent on this one.
    std::deque<CachedPlane> kept = TakeAllKept();
    if (kept.empty()) throw;
    FreeAll(kept);
  }
  return Remember(NewArray(bytes, zeroFilled), bytes);
}

void ReleasePlane(BYTE* plane) noexcept {
  if (!plane) return;
  PlaneCache& cache = Cache();
  BYTE* freed = plane;
  {
    std::lock_guard lock(cache.mutex);
    const auto found = cache.live.find(plane);
    // A plane freed with delete[] may have left its entry behind; the heap
    // block's own size shows whether this array is really that plane.
    if (found != cache.live.end()) {
      const std::size_t bytes = found->second;
      cache.live.erase(found);
      if (cache.limits.planes > 0 && malloc_usable_size(plane) >= bytes) {
        try {
          cache.kept.push_back({plane, bytes});
          freed = nullptr;
          if (int(cache.kept.size()) > cache.limits.planes) {
            freed = cache.kept.front().plane;
            cache.kept.pop_front();
          }
        } catch (const std::bad_alloc&) {
          // No room to keep it: freed at once.
        }
      }
    }
  }
  // Freed outside the lock: giving back a large block may take a while.
  delete[] freed;
}

void ClearPlaneCache() { FreeAll(TakeAllKept()); }

PlaneCacheLimits SetPlaneCacheLimits(const PlaneCacheLimits& limits) {
  PlaneCache& cache = Cache();
  std::deque<CachedPlane> kept;
  PlaneCacheLimits old;
  {
    std::lock_guard lock(cache.mutex);
    kept = std::exchange(cache.kept, {});
    old = std::exchange(cache.limits, limits);
  }
  FreeAll(kept);
  return old;
}

int CachedPlaneCount() {
  PlaneCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  return int(cache.kept.size());
}
