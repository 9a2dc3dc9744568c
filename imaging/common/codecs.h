// The file formats the imaging modules read and write. Each reader returns
// a packed image (24 bits, or 8 bits with a colour table) or null when the
// file cannot be read completely; none of them prints anything. Where a
// buffer of theirs finds no memory, readers and writers may throw
// std::bad_alloc, having released what they hold; the modules' entry
// points turn it into a failure.
#pragma once

#include <cstddef>
#include <cstdio>

#include "imaging/common/packed.h"

namespace ik5 {

enum class FileKind { Unknown, Bmp, Jpeg, Png, Tiff };

// The format named by the first bytes of a file.
FileKind DetectFileKind(const unsigned char* head, std::size_t count);

// Readers. The stream is positioned at the start of the file; fileSize is
// its length in bytes. Each refuses a file too short to hold the picture it
// declares before reserving memory for the picture, where its format
// bounds how much picture a byte of data can give.
HGLOBAL LoadBmp(std::FILE* file, long long fileSize);
HGLOBAL LoadJpeg(std::FILE* file, long long fileSize);
HGLOBAL LoadPng(std::FILE* file, long long fileSize);
HGLOBAL LoadTiff(int fd, const char* name, long long fileSize);

// The most bytes a deflate stream gives per byte of it: a match of 258
// bytes in two bits.
constexpr unsigned long long kMaxDeflateExpansion = 1032;

// Writers of a 24-bit packed image; false on any failure. The TIFF writer
// takes a file descriptor it does not close.
bool SaveBmp(const PackedImage& image, std::FILE* file);
bool SaveJpeg(const PackedImage& image, std::FILE* file, bool progressive, int quality);
// Plain PNG files are filtered and deflated on every core, in bands that
// make one zlib stream; interlaced ones go through libpng.
bool SavePng(const PackedImage& image, std::FILE* file, bool interlace);
// libpng's own writer at its default settings, one thread.
bool SavePngWithLibpng(const PackedImage& image, std::FILE* file, bool interlace);
bool SaveTiff(const PackedImage& image, int fd, const char* name, bool packBits);

}  // namespace ik5
