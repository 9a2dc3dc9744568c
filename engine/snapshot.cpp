// Snapshot files of the history: the width and height as little-endian
// 32-bit integers, then the plane's rows exactly as in memory, stored row 0
// first. The base-row spill file holds the rows alone.
//
// Reading never trusts the header: a size out of range or a file shorter
// than the header announces is a file error, raised before the image is
// touched, and a new plane replaces the old one only once it is complete.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/pmimage.h"
#include "platform/core/file.h"
#include "platform/core/memory.h"
#include "platform/core/progress.h"

namespace {

constexpr int kHeaderSize = 8;

// Rows are written straight from the plane, several per write call; the
// row step of each row still comes before its bytes leave.
constexpr std::size_t kWriteBlock = std::size_t(1) << 20;

void PutInt32(BYTE* out, std::int32_t value) {
  const auto v = std::uint32_t(value);
  for (int b = 0; b < 4; ++b) out[b] = BYTE(v >> (8 * b));
}

std::int32_t GetInt32(const BYTE* in) {
  std::uint32_t v = 0;
  for (int b = 0; b < 4; ++b) v |= std::uint32_t(in[b]) << (8 * b);
  return std::int32_t(v);
}

void WriteRows(CFile& file, const BYTE* plane, int width, int height) {
  const std::size_t stride = std::size_t(Stride24(width));
  const int rowsPerBlock = int(std::max<std::size_t>(1, kWriteBlock / std::max<std::size_t>(stride, 1)));
  for (int first = 0; first < height; first += rowsPerBlock) {
    const int count = std::min(rowsPerBlock, height - first);
    for (int r = 0; r < count; ++r) RowStep();
    file.Write(plane + std::size_t(first) * stride, std::size_t(count) * stride);
  }
}

struct SnapshotHeader {
  int width;
  int height;
};

SnapshotHeader ReadHeader(CFile& file) {
  BYTE header[kHeaderSize];
  file.ReadExact(header, kHeaderSize);
  return {GetInt32(header), GetInt32(header + 4)};
}

SnapshotHeader ReadHeader(LPCTSTR path) {
  CFile file(path, CFile::modeRead);
  const SnapshotHeader header = ReadHeader(file);
  file.Close();
  return header;
}

// The snapshot's size and a complete new plane holding its rows.
struct LoadedSnapshot {
  SnapshotHeader size;
  OwnedPlane plane;
};

LoadedSnapshot LoadSnapshot(LPCTSTR path) {
  CFile file(path, CFile::modeRead);
  const SnapshotHeader size = ReadHeader(file);
  if (!IsAcceptableImageSize(size.width, size.height)) throw CFileException(CFileException::badFormat, path);
  const std::size_t bytes = std::size_t(Stride24(size.width)) * std::size_t(size.height);
  if (file.GetLength() < std::int64_t(kHeaderSize + bytes)) throw CFileException(CFileException::endOfFile, path);
  // No zero fill: every byte is read from the file, or the plane is dropped.
  OwnedPlane plane(AllocatePlane(bytes, false));
  file.ReadExact(plane.get(), bytes);
  file.Close();
  return {size, std::move(plane)};
}

// Reads the whole snapshot first; only then are the size and the one plane
// replaced.
void ReadSnapshotInto(LPCTSTR path, int& width, int& height, BYTE*& plane) {
  LoadedSnapshot snapshot = LoadSnapshot(path);
  ReleasePlane(plane);
  width = snapshot.size.width;
  height = snapshot.size.height;
  plane = snapshot.plane.release();
}

}  // namespace

void CPmImage::WriteSnapshot(LPCTSTR path) {
  CFile file(path, CFile::modeCreate | CFile::modeWrite);
  BYTE header[kHeaderSize];
  PutInt32(header, width);
  PutInt32(header + 4, height);
  file.Write(header, kHeaderSize);
  WriteRows(file, pixels, width, height);
  file.Close();
}

void CPmImage::ReadSnapshot(LPCTSTR path) { ReadSnapshotInto(path, width, height, pixels); }

void CPmImage::ReadSnapshotToBase(LPCTSTR path) { ReadSnapshotInto(path, width, height, basePixels); }

int CPmImage::ReadSnapshotWidth(LPCTSTR path) { return ReadHeader(path).width; }

int CPmImage::ReadSnapshotHeight(LPCTSTR path) { return ReadHeader(path).height; }

void CPmImage::WriteBaseRows(LPCTSTR path) {
  CFile file(path, CFile::modeCreate | CFile::modeWrite);
  WriteRows(file, basePixels, width, height);
  file.Close();
}

void CPmImage::ReadBaseRows(LPCTSTR path) {
  CFile file(path, CFile::modeRead);
  const std::size_t stride = std::size_t(Stride());
  OwnedPlane plane(NewPlane());
  for (int r = 0; r < height; ++r) {
    RowStep();
    file.ReadExact(plane.get() + std::size_t(r) * stride, stride);
  }
  file.Close();
  ReleasePlane(basePixels);
  basePixels = plane.release();
}
