// Planes read straight from uncompressed BMP files, without the imaging
// modules. Each loader reads the file's bits into a new buffer and replaces
// its plane only once the whole of them has been read, so a refused file or
// a file error leaves the image as it was. Only bottom-up, uncompressed
// files whose rows are all present are read; anything else is refused as an
// unsupported format.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/fileplanes.h"
#include "engine/pmimage.h"
#include "platform/core/file.h"
#include "platform/core/memory.h"
#include "platform/core/progress.h"
#include "platform/core/uihooks.h"
#include "res/resource.h"

namespace {
constexpr std::size_t kFileHeaderSize = sizeof(BITMAPFILEHEADER);
constexpr std::size_t kInfoHeaderSize = sizeof(BITMAPINFOHEADER);
constexpr std::size_t kTableEntries = 256;
constexpr std::size_t kTableSize = kTableEntries * sizeof(RGBQUAD);
const char kMaskStatus[] = "マスクを開く";

struct BmpHeaders {
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  int Width() const { return info.biWidth; }
  int Height() const { return info.biHeight; }
  int BitCount() const { return info.biBitCount; }
  bool IsReadableDepth() const { return BitCount() == 8 || BitCount() == 24; }
};

// Opens the file, throwing the file error when it cannot be opened, and
// reads both headers; false when the file ends within them.
bool OpenBmp(CFile& file, LPCTSTR path, BmpHeaders& headers) {
  file.Open(path, CFile::modeRead);
  return file.Read(&headers.file, kFileHeaderSize) == kFileHeaderSize &&
         file.Read(&headers.info, kInfoHeaderSize) == kInfoHeaderSize;
}

// Whether an 8- or 24-bit file's bits can be read as the loaders read them:
// uncompressed bottom-up rows of an accepted size, all present in the file.
// Checked before anything is allocated.
bool HasReadableBits(const BmpHeaders& headers, std::int64_t fileLength) {
  if (headers.info.biCompression != BI_RGB || !IsAcceptableImageSize(headers.Width(), headers.Height())) return false;
  const auto length = std::uint64_t(fileLength);
  const bool indexed = headers.BitCount() == 8;
  if (indexed && length < kFileHeaderSize + kInfoHeaderSize + kTableSize) return false;
  const int stride = indexed ? Stride8(headers.Width()) : Stride24(headers.Width());
  return length >= std::uint64_t(headers.file.bfOffBits) + std::uint64_t(stride) * std::uint64_t(headers.Height());
}

// Reads the bits of an 8- or 24-bit file, positioned just after its headers,
// into a new zero-filled 24-bit plane of the file's size, and closes the
// file. With stepRows, one row step before each row read or expanded.
OwnedPlane ReadPlane(CFile& file, const BmpHeaders& headers, bool stepRows) {
  const int width = headers.Width();
  const int height = headers.Height();
  const std::size_t stride = std::size_t(Stride24(width));
  OwnedPlane plane(AllocatePlane(stride * std::size_t(height), true));
  if (headers.BitCount() == 24) {
    file.Seek(headers.file.bfOffBits, CFile::begin);
    if (stepRows) {
      for (int r = 0; r < height; ++r) {
        RowStep();
        file.ReadExact(plane.get() + std::size_t(r) * stride, stride);
      }
    } else {
      file.ReadExact(plane.get(), stride * std::size_t(height));
    }
    file.Close();
    return plane;
  }
  RGBQUAD table[kTableEntries];
  file.ReadExact(table, kTableSize);
  file.Seek(headers.file.bfOffBits, CFile::begin);
  const std::size_t indexBytes = std::size_t(Stride8(width)) * std::size_t(height);
  std::unique_ptr<BYTE[]> indices(new BYTE[indexBytes]);
  file.ReadExact(indices.get(), indexBytes);
  file.Close();
  ExpandIndexedRows(table, indices.get(), width, height, plane.get(), stepRows);
  return plane;
}

void ReplacePlane(BYTE*& plane, OwnedPlane replacement) {
  ReleasePlane(plane);
  plane = replacement.release();
}

// Opens a file for a loader that needs the image's size: a file that ends
// within its headers is unsupported, one of another size is refused with
// the size message.
bool OpenSameSizeBmp(CFile& file, LPCTSTR path, BmpHeaders& headers, int width, int height) {
  if (!OpenBmp(file, path, headers)) {
    AfxMessageBox(IDS_UNSUPPORTED_FORMAT);
    return false;
  }
  if (headers.Width() != width || headers.Height() != height) {
    AfxMessageBox(IDS_SIZE_MISMATCH);
    return false;
  }
  return true;
}

// The mask loaders accept an 8- or 24-bit file whose bits can be read.
bool IsReadableMaskFile(CFile& file, const BmpHeaders& headers) {
  if (headers.IsReadableDepth() && HasReadableBits(headers, file.GetLength())) return true;
  AfxMessageBox(IDS_UNSUPPORTED_FORMAT);
  return false;
}
}  // namespace

void CPmImage::LoadBaseFromBmp(LPCTSTR path) {
  CFile file;
  BmpHeaders headers;
  // Only a 24-bit file can start a picture; any other file is refused before
  // a member changes, so the image stays as it was.
  if (!OpenBmp(file, path, headers) || headers.BitCount() != 24 || !HasReadableBits(headers, file.GetLength())) {
    AfxMessageBox(IDS_UNSUPPORTED_FORMAT);
    return;
  }
  OwnedPlane base = ReadPlane(file, headers, false);
  width = headers.Width();
  height = headers.Height();
  bytesPerPixel = 3;
  ReplacePlane(basePixels, std::move(base));

  ReplacePlane(overPixels, OwnedPlane(NewPlane()));
  const std::size_t stride = std::size_t(Stride());
  for (int r = 0; r < height; ++r) std::memset(overPixels + std::size_t(r) * stride, 255, std::size_t(width) * 3);

  FillMask(128);
}

void CPmImage::LoadOverFromBmp(LPCTSTR path) {
  CFile file;
  BmpHeaders headers;
  if (!OpenSameSizeBmp(file, path, headers, width, height)) return;
  if (headers.IsReadableDepth()) {
    if (!HasReadableBits(headers, file.GetLength())) {
      AfxMessageBox(IDS_UNSUPPORTED_FORMAT);
      return;
    }
    ReplacePlane(overPixels, ReadPlane(file, headers, false));
  }
  // Another depth keeps the over plane as it was, without a message, and
  // still shows the composition. Composing needs all three planes.
  if (maskPixels && basePixels && overPixels) Compose();
}

BOOL CPmImage::LoadMaskFromBmp(LPCTSTR path) {
  CFile file;
  BmpHeaders headers;
  if (!OpenSameSizeBmp(file, path, headers, width, height)) return FALSE;
  StartProgress(kMaskStatus, height);
  if (!IsReadableMaskFile(file, headers)) return FALSE;
  ReplacePlane(maskPixels, ReadPlane(file, headers, true));
  return TRUE;
}

BOOL CPmImage::MergeMaskFromBmp(LPCTSTR path, BOOL byMinimum) {
  CFile file;
  BmpHeaders headers;
  if (!OpenSameSizeBmp(file, path, headers, width, height)) return FALSE;
  StartProgress(kMaskStatus, 2 * height);
  if (!IsReadableMaskFile(file, headers)) return FALSE;
  const OwnedPlane other = ReadPlane(file, headers, true);

  // Every byte, padding included.
  const std::size_t stride = std::size_t(Stride());
  for (int r = 0; r < height; ++r) {
    RowStep();
    BYTE* mask = maskPixels + std::size_t(r) * stride;
    const BYTE* from = other.get() + std::size_t(r) * stride;
    for (std::size_t i = 0; i < stride; ++i)
      mask[i] = byMinimum ? std::min(mask[i], from[i]) : std::max(mask[i], from[i]);
  }
  return TRUE;
}
