// The entry points of the imaging modules that the program calls, with the
// argument lists it passes. Shared by the modules (which define them) and
// the engine (which looks them up by name).
//
// A packed image is a global-memory block: a 40-byte BITMAPINFOHEADER,
// for 8 bits per pixel a 256-entry RGBQUAD colour table, then bottom-up rows
// padded to 4 bytes.
#pragma once

#include "platform/core/globalmem.h"

extern "C" {
// Reads any supported file; null when it cannot be read.
using PFN_IK5FileLoad = HGLOBAL (*)(const char* path, int, int, const char*, const char*, const char*);
// A new zero-filled 24-bit packed image of width x height.
using PFN_IK5CreateImage = HGLOBAL (*)(int width, int height, int bits, int r, int g, int b, int, const char*,
                                       const char*, const char*);
using PFN_IK5JpegFileSave = int (*)(const char* path, HGLOBAL image, int progressive, int quality, int,
                                    const char*, int, const char*, const char*, const char*);
using PFN_IK5BmpFileSave = int (*)(const char* path, HGLOBAL image, int, int, const char*, const char*,
                                   const char*);
using PFN_IK5PngFileSave = int (*)(const char* path, HGLOBAL image, int interlace, int, int, int, int,
                                   const char*, int, const char*, const char*, const char*);
// compression: 0 uncompressed, 5 PackBits.
using PFN_IK5TiffFileSave = int (*)(const char* path, HGLOBAL image, int compression, int, int, const char*, int,
                                    const char*, const char*, const char*);
using PFN_IK5FreeMemory = int (*)(HGLOBAL image);
}

// File names of the modules in the program's folder.
inline constexpr const char* kIk5ComModule = "IK5COM.so";
inline constexpr const char* kIk5FileModule = "IK5FILE.so";
inline constexpr const char* kIk5ScanModule = "IK5SCAN.so";
inline constexpr const char* kIk5PrintModule = "IK5PRINT.so";
inline constexpr const char* kIk5EffectModule = "IK5EFFECT.so";
