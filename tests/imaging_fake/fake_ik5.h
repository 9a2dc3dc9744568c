// Stand-ins for the imaging modules, for the contract tests of the
// engine's file operations. They are built as modules of the real modules'
// names into a folder of their own; a test loads them from there, attaches
// a script to each, and reads back every call the engine made.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/globalmem.h"

struct FakeIk5Call {
  std::string function;
  std::string path;
  std::vector<int> numbers;               // the int arguments, in order
  std::vector<std::string> texts;         // the text arguments, in order
  HGLOBAL image = nullptr;                // the packed image passed or returned
  std::vector<unsigned char> imageBytes;  // its contents when a save function was called
};

struct FakeIk5Script {
  // IK5FileLoad hands out a new block holding these bytes, or null when
  // there are none. A blockSize above 0 gives the block that size instead,
  // cutting the bytes off: a module that lies about its image.
  std::vector<unsigned char> loadImage;
  std::size_t blockSize = 0;
  bool createFails = false;  // IK5CreateImage returns null
  int saveResult = 1;        // what the save functions return

  std::vector<FakeIk5Call> calls;
  std::vector<HGLOBAL> handedOut;  // blocks the modules allocated
  std::vector<HGLOBAL> freed;      // blocks released through IK5FreeMemory

  int Count(const std::string& function) const {
    int n = 0;
    for (const FakeIk5Call& c : calls) n += c.function == function ? 1 : 0;
    return n;
  }
  const FakeIk5Call* Find(const std::string& function) const {
    for (const FakeIk5Call& c : calls)
      if (c.function == function) return &c;
    return nullptr;
  }
};

// Every fake module exports this; a null script detaches it.
using PFN_FakeIk5Attach = void (*)(FakeIk5Script* script);
