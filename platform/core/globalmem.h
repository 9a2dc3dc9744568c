// Movable memory blocks as exchanged with the imaging modules: a handle
// refers to a block of a known size; locking yields its bytes.
#pragma once

#include <cstddef>

using HGLOBAL = void*;

// Allocates a zero-filled block; null (errno ENOMEM) when the memory is
// not available.
HGLOBAL GlobalAlloc(std::size_t size);
void* GlobalLock(HGLOBAL handle);
bool GlobalUnlock(HGLOBAL handle);
std::size_t GlobalSize(HGLOBAL handle);
// Frees the block; returns null on success.
HGLOBAL GlobalFree(HGLOBAL handle);

// Tells that the block's first `bytes` bytes are no longer needed: the
// whole memory pages among them that were not given back yet go back to
// the system, and read as zero from then on. A reader copying a large
// block front to back calls it as it goes, so that the block shrinks while
// the copy grows. The block keeps its size and is freed as usual.
void GlobalReleaseFront(HGLOBAL handle, std::size_t bytes);
