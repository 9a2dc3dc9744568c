// Movable memory blocks as exchanged with the imaging modules: a handle
// refers to a block of a known size; locking yields its bytes.
#pragma once

#include <cstddef>

using HGLOBAL = void*;

// Allocates a zero-filled block; null when the memory is not available.
HGLOBAL GlobalAlloc(std::size_t size);
void* GlobalLock(HGLOBAL handle);
bool GlobalUnlock(HGLOBAL handle);
std::size_t GlobalSize(HGLOBAL handle);
// Frees the block; returns null on success.
HGLOBAL GlobalFree(HGLOBAL handle);
