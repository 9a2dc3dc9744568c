/*
 * Lays out, releases and checks packed images: a single global-memory block with the bitmap header
 * first, then for 8 bits the colour table, then the rows, and a PackedImage whose pointers index
 * into that block. Creating and viewing both reset the image first, so a failure leaves it empty.
 */
#include "imaging/common/packed.h"

#include <cstring>

namespace ik5 {

namespace {
constexpr std::size_t kHeaderBytes = sizeof(BITMAPINFOHEADER);
constexpr std::size_t kTableBytes = 256 * sizeof(RGBQUAD);
}  // namespace

bool NewPackedImage(int width, int height, int bitsPerPixel, PackedImage* image) {
  *image = PackedImage{};
  if (!IsAcceptableImageSize(width, height) || (bitsPerPixel != 8 && bitsPerPixel != 24)) return false;
  const int stride = bitsPerPixel == 24 ? Stride24(width) : Stride8(width);
  const std::size_t tableBytes = bitsPerPixel == 8 ? kTableBytes : 0;
  // Multiplied in size_t, so stride times height does not overflow int arithmetic.
  const std::size_t imageBytes = std::size_t(stride) * std::size_t(height);
  HGLOBAL handle = GlobalAlloc(kHeaderBytes + tableBytes + imageBytes);
  if (!handle) return false;
  auto* base = static_cast<BYTE*>(GlobalLock(handle));
  BITMAPINFOHEADER header = MakeBitmapHeader24(width, height);
  header.biBitCount = WORD(bitsPerPixel);
  header.biSizeImage = DWORD(imageBytes);
  // The table always has room for 256 entries, so the header declares all of them.
  header.biClrUsed = bitsPerPixel == 8 ? 256 : 0;
  std::memcpy(base, &header, sizeof header);
  image->handle = handle;
  // The table sits right after the 40-byte header, and the rows follow the table, or the header
  // when there is no table.
  image->table = tableBytes ? reinterpret_cast<RGBQUAD*>(base + kHeaderBytes) : nullptr;
  image->bits = base + kHeaderBytes + tableBytes;
  image->width = width;
  image->height = height;
  image->stride = stride;
  return true;
}

void DiscardPackedImage(PackedImage* image) {
  if (image->handle) GlobalFree(image->handle);
  *image = PackedImage{};
}

bool ViewPackedImage24(HGLOBAL handle, PackedImage* image) {
  *image = PackedImage{};
  const std::size_t size = GlobalSize(handle);
  if (!handle || size < kHeaderBytes) return false;
  auto* base = static_cast<BYTE*>(GlobalLock(handle));
  BITMAPINFOHEADER header;
  std::memcpy(&header, base, sizeof header);
  if (header.biBitCount != 24 || header.biCompression != BI_RGB) return false;
  if (!IsAcceptableImageSize(header.biWidth, header.biHeight)) return false;
  const int stride = Stride24(header.biWidth);
  // Subtracting from size, which is at least kHeaderBytes here, keeps the comparison from
  // wrapping.
  if (size - kHeaderBytes < std::size_t(stride) * std::size_t(header.biHeight)) return false;
  image->handle = handle;
  image->bits = base + kHeaderBytes;
  image->width = header.biWidth;
  image->height = header.biHeight;
  image->stride = stride;
  return true;
}

void SetGreyTable(RGBQUAD* table, int sampleBits, bool whiteIsZero) {
  const int top = (1 << sampleBits) - 1;
  for (int i = 0; i <= top; ++i) {
    // For example, with 4-bit samples top is 15, so index 5 gives 5·255/15 = 85.
    BYTE v = BYTE(i * 255 / top);  // exact for 1, 2, 4 and 8 bits
    if (whiteIsZero) v = BYTE(255 - v);
    table[i] = RGBQUAD{v, v, v, 0};
  }
}

}  // namespace ik5
