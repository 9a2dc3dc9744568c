// The loaded imaging modules and their entry-point tables.
#pragma once

#include "imaging/ik5api.h"
#include "platform/core/module.h"

// Looks up an entry point of a loaded module by name; null when the module
// or the name is missing.
void* FindImagingEntry(const char* name);

template <typename Fn>
Fn ImagingEntry(const char* name) {
  return reinterpret_cast<Fn>(FindImagingEntry(name));
}

// Releases a packed image through the module's IK5FreeMemory; a missing
// entry point leaves the block unreleased.
void FreePackedImage(HGLOBAL handle);
