// One source for the three fake modules: FAKE_IK5COM, FAKE_IK5FILE or
// FAKE_IK5EFFECT selects the entry points a module exports, so each lacks
// the others' names like the real modules do.
#include "tests/imaging_fake/fake_ik5.h"

#include <algorithm>
#include <cstring>

#include "imaging/ik5api.h"
#include "imaging/ik5export.h"
#include "platform/core/bitmap.h"
#include "platform/core/wintypes.h"

namespace {
// The script every exported function reads and records into. It is null until FakeIk5Attach is
// called, and while it is null each entry point returns 0 or null without recording anything.
FakeIk5Script* g_script = nullptr;

// Appends one call to the script and returns a reference to the stored element. That reference
// stays valid only until the next push_back, because the vector may reallocate. A null path is
// stored as an empty string. Callers check g_script first.
FakeIk5Call& Record(const char* function, const char* path, std::vector<int> numbers, std::vector<std::string> texts,
                    HGLOBAL image) {
  FakeIk5Call call;
  call.function = function;
  call.path = path ? path : "";
  call.numbers = std::move(numbers);
  call.texts = std::move(texts);
  call.image = image;
  g_script->calls.push_back(std::move(call));
  return g_script->calls.back();
}

// Puts the block in handedOut only when GlobalAlloc succeeded. Tests can then compare handedOut
// with freed.
[[maybe_unused]] HGLOBAL HandOut(std::size_t size) {
  HGLOBAL block = GlobalAlloc(size);
  if (block) g_script->handedOut.push_back(block);
  return block;
}

[[maybe_unused]] int RecordSave(const char* function, const char* path, HGLOBAL image, std::vector<int> numbers,
                                std::vector<std::string> texts) {
  if (!g_script) return 0;
  FakeIk5Call& call = Record(function, path, std::move(numbers), std::move(texts), image);
  // Copies the image at the moment of the save, GlobalSize bytes long. If the lock yields null,
  // imageBytes stays empty, but the unlock still runs.
  const auto* bytes = static_cast<const unsigned char*>(GlobalLock(image));
  if (bytes) call.imageBytes.assign(bytes, bytes + GlobalSize(image));
  GlobalUnlock(image);
  return g_script->saveResult;
}
}  // namespace

IK5_EXPORT void FakeIk5Attach(FakeIk5Script* script) { g_script = script; }

#ifdef FAKE_IK5COM
// Records the call before the block is freed and lists the handle in freed. It returns 1 whenever
// a script is attached.
IK5_EXPORT int IK5FreeMemory(HGLOBAL image) {
  if (!g_script) return 0;
  Record("IK5FreeMemory", nullptr, {}, {}, image);
  g_script->freed.push_back(image);
  GlobalFree(image);
  return 1;
}
#endif

#ifdef FAKE_IK5EFFECT
// Makes a block only when createFails is off and the size check passes. The block holds a header
// plus Stride24(width) bytes per row, and only the header is written. The call is recorded even
// when the result is null.
IK5_EXPORT HGLOBAL IK5CreateImage(int width, int height, int bits, int r, int g, int b, int n, const char* t1,
                                  const char* t2, const char* t3) {
  if (!g_script) return nullptr;
  HGLOBAL block = nullptr;
  if (!g_script->createFails && IsAcceptableImageSize(width, height)) {
    block = HandOut(sizeof(BITMAPINFOHEADER) + std::size_t(Stride24(width)) * std::size_t(height));
    const BITMAPINFOHEADER header = MakeBitmapHeader24(width, height);
    std::memcpy(GlobalLock(block), &header, sizeof header);
    GlobalUnlock(block);
  }
  Record("IK5CreateImage", nullptr, {width, height, bits, r, g, b, n}, {t1, t2, t3}, block);
  return block;
}
#endif

#ifdef FAKE_IK5FILE
// The block size is blockSize when it is nonzero, else the image's size. At most the smaller of
// the two is copied. For example, 100 bytes with blockSize 40 give a 40-byte block holding the
// first 40 bytes.
IK5_EXPORT HGLOBAL IK5FileLoad(const char* path, int n1, int n2, const char* t1, const char* t2, const char* t3) {
  if (!g_script) return nullptr;
  HGLOBAL block = nullptr;
  const std::vector<unsigned char>& image = g_script->loadImage;
  if (!image.empty()) {
    const std::size_t size = g_script->blockSize ? g_script->blockSize : image.size();
    block = HandOut(size);
    std::memcpy(GlobalLock(block), image.data(), std::min(size, image.size()));
    GlobalUnlock(block);
  }
  Record("IK5FileLoad", path, {n1, n2}, {t1, t2, t3}, block);
  return block;
}

// The int and text arguments are recorded as two separate lists, each in declaration order.
IK5_EXPORT int IK5JpegFileSave(const char* path, HGLOBAL image, int progressive, int quality, int n1, const char* t1,
                               int n2, const char* t2, const char* t3, const char* t4) {
  return RecordSave("IK5JpegFileSave", path, image, {progressive, quality, n1, n2}, {t1, t2, t3, t4});
}

IK5_EXPORT int IK5BmpFileSave(const char* path, HGLOBAL image, int n1, int n2, const char* t1, const char* t2,
                              const char* t3) {
  return RecordSave("IK5BmpFileSave", path, image, {n1, n2}, {t1, t2, t3});
}

IK5_EXPORT int IK5PngFileSave(const char* path, HGLOBAL image, int interlace, int n1, int n2, int n3, int n4,
                              const char* t1, int n5, const char* t2, const char* t3, const char* t4) {
  return RecordSave("IK5PngFileSave", path, image, {interlace, n1, n2, n3, n4, n5}, {t1, t2, t3, t4});
}

IK5_EXPORT int IK5TiffFileSave(const char* path, HGLOBAL image, int compression, int n1, int n2, const char* t1, int n3,
                               const char* t2, const char* t3, const char* t4) {
  return RecordSave("IK5TiffFileSave", path, image, {compression, n1, n2, n3}, {t1, t2, t3, t4});
}
#endif
