// Process-wide tuning of the allocator for image planes, and the small cache
// of freed planes that hands them to the next plane of the same size.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/core/wintypes.h"

// Planes of a photo are tens of megabytes. By default each one is mapped
// fresh from the system and every byte faults in again on first touch,
// which costs more than the work done on it. Serving them from the heap
// lets a freed plane's memory be reused by the next plane. Called once at
// start-up, before any plane exists.
void TunePlaneAllocation();

// ---- the plane cache ------------------------------------------------------------
// A command frees a plane and allocates one of the same size moments later
// (the backup, a snapshot read, a temporary plane). Planes of at least
// minBytes made by AllocatePlane are remembered with their size; when
// ReleasePlane frees one, it is kept, up to `planes` of them (the oldest
// goes first), and the next allocation of exactly that size takes it back
// instead of asking the heap for fresh pages.
//
// Every plane is an ordinary new[] array: delete[] may free one (it is then
// simply not reused), and ReleasePlane frees arrays made with new[]
// elsewhere like delete[] does. The size is never taken from the caller, so
// a plane freed after its image changed shape cannot be handed out as a
// plane of another size.
//
// An allocation that finds nothing cached and fails empties the cache and
// tries once more; when that fails too it throws std::bad_alloc as new[]
// does. Safe to call from any thread.
struct PlaneCacheLimits {
  int planes = 4;
  std::size_t minBytes = 256 * 1024;  // smaller planes cost little to allocate
};

// A plane of `bytes` bytes; all zero when zeroFilled, else of any content
// (for callers that write every byte). When fromCache is given, it tells
// whether the plane was a kept one (memory the process held already).
BYTE* AllocatePlane(std::size_t bytes, bool zeroFilled, bool* fromCache = nullptr);
// Frees a plane into the cache; null does nothing.
void ReleasePlane(BYTE* plane) noexcept;
// A plane owned until it is handed on: freed into the cache when dropped.
struct PlaneReleaser {
  void operator()(BYTE* plane) const noexcept { ReleasePlane(plane); }
};
using OwnedPlane = std::unique_ptr<BYTE[], PlaneReleaser>;
// Frees every cached plane.
void ClearPlaneCache();
// Replaces the limits (the cache is emptied); returns the old ones.
PlaneCacheLimits SetPlaneCacheLimits(const PlaneCacheLimits& limits);
// Planes held for reuse at the moment.
int CachedPlaneCount();
