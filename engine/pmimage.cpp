#include "engine/pmimage.h"

#include <algorithm>
#include <cstring>

#include "engine/planes.h"
#include "platform/core/file.h"
#include "platform/core/memory.h"
#include "platform/core/rowrunner.h"

namespace {
// The plane cache hands the freed plane to the next plane of its size.
void FreePlane(BYTE*& plane) {
  ReleasePlane(plane);
  plane = nullptr;
}

// A photo's plane is copied in blocks on the row runner's threads: one
// thread does not reach the memory's bandwidth, nor touches the pages of
// a fresh plane as fast.
void CopyBytes(BYTE* target, const BYTE* source, std::size_t size) {
  constexpr std::size_t kBlock = std::size_t(1) << 20;
  const int blocks = int((size + kBlock - 1) / kBlock);
  RunRows(0, blocks, [&](int first, int last, const RowHook&) {
    const std::size_t begin = std::size_t(first) * kBlock;
    std::memcpy(target + begin, source + begin, std::min(std::size_t(last) * kBlock, size) - begin);
  });
}

// Every byte is copied, so the new plane needs no zero fill first.
BYTE* CopyPlane(const BYTE* source, std::size_t size) {
  BYTE* plane = AllocatePlane(size, false);
  CopyBytes(plane, source, size);
  return plane;
}
}  // namespace

CPmImage::CPmImage() { ResetMembers(); }

CPmImage::CPmImage(int w, int h, BYTE red, BYTE green, BYTE blue) {
  ResetMembers();
  width = w;
  height = h;
  basePixels = NewPlane();
  FillPixels(basePixels, width, height, blue, green, red);
  bytesPerPixel = 3;
  name = "ベタ画像";
  bitsPerPixel = 24;
}

CPmImage::~CPmImage() {
  FreePlane(maskPixels);
  FreePlane(basePixels);
  ReleaseDib();
  FreePlane(pixels);
  FreePlane(overPixels);
}

void CPmImage::ResetMembers() {
  dibHandle = nullptr;
  maskChanged = overChanged = extraChanged = 0;
  overPixels = pixels = maskPixels = basePixels = nullptr;
  originX = originY = 0;
  width = height = 0;
  bytesPerPixel = 0;
  bitsPerPixel = 0;
  name.clear();
}

BYTE* CPmImage::NewPlane() const { return AllocatePlane(PlaneSize(), true); }

PlaneView CPmImage::EnsurePlane(BYTE*& plane) {
  if (!plane) plane = NewPlane();
  return View(plane);
}

void CPmImage::Backup() {
  if (!pixels) return;
  FreePlane(basePixels);
  basePixels = CopyPlane(pixels, PlaneSize());
}

void CPmImage::CopyCurrentToOver() {
  if (!pixels) return;
  FreePlane(overPixels);
  overPixels = CopyPlane(pixels, PlaneSize());
}

void CPmImage::CopyCurrentToMask() {
  if (!pixels) return;
  FreePlane(maskPixels);
  maskPixels = CopyPlane(pixels, PlaneSize());
}

void CPmImage::CopyOverToBase() {
  if (!overPixels) return;
  FreePlane(basePixels);
  basePixels = CopyPlane(overPixels, PlaneSize());
}

void CPmImage::CopyOverToCurrent() {
  if (!overPixels) return;
  FreePlane(pixels);
  pixels = CopyPlane(overPixels, PlaneSize());
}

void CPmImage::CopyBaseToOver() {
  if (!basePixels) return;
  if (!overPixels) overPixels = NewPlane();
  CopyBytes(overPixels, basePixels, PlaneSize());
}

void CPmImage::FillBase(BYTE blue, BYTE green, BYTE red) {
  if (!pixels) return;
  FreePlane(basePixels);
  basePixels = NewPlane();
  // Rows run on every core; each band fills its own rows.
  const std::size_t stride = std::size_t(Stride());
  RunRows(0, height, [&](int first, int last, const RowHook&) {
    FillPixels(basePixels + std::size_t(first) * stride, width, last - first, blue, green, red);
  });
}

void CPmImage::FreeBase() { FreePlane(basePixels); }
void CPmImage::FreeOver() { FreePlane(overPixels); }
void CPmImage::FreeMask() { FreePlane(maskPixels); }

BOOL CPmImage::IsBaseEmpty() const { return basePixels == nullptr; }
BOOL CPmImage::IsOverEmpty() const { return overPixels == nullptr; }
BOOL CPmImage::IsMaskEmpty() const { return maskPixels == nullptr; }

CRect CPmImage::GetRect() const { return CRect(0, 0, width, height); }

void CPmImage::DeleteFileIfExists(LPCTSTR path) {
  CFile file;
  if (!file.TryOpen(path, CFile::modeRead)) return;
  file.Close();
  CFile::Remove(path);
}
