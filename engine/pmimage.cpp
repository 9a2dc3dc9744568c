#include "engine/pmimage.h"

#include <cstring>

#include "engine/planes.h"
#include "platform/core/file.h"

namespace {
void FreePlane(BYTE*& plane) {
  delete[] plane;
  plane = nullptr;
}

BYTE* CopyPlane(const BYTE* source, std::size_t size) {
  auto* plane = new BYTE[size]();
  std::memcpy(plane, source, size);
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

BYTE* CPmImage::NewPlane() const { return new BYTE[PlaneSize()](); }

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
  std::memcpy(overPixels, basePixels, PlaneSize());
}

void CPmImage::FillBase(BYTE blue, BYTE green, BYTE red) {
  if (!pixels) return;
  FreePlane(basePixels);
  basePixels = NewPlane();
  FillPixels(basePixels, width, height, blue, green, red);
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
