// BMP files: read in every common variant (1, 4, 8, 16, 24 and 32 bits,
// uncompressed, run-length encoded and with bit fields, bottom-up and
// top-down, Windows and OS/2 headers; alpha masks laid over white);
// written as 24-bit bottom-up.
#include <sys/types.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "imaging/common/codecs.h"

namespace ik5 {

namespace {

constexpr long long kFileHeaderBytes = 14;
constexpr std::uint32_t kCoreHeaderBytes = 12;  // OS/2 1.x
constexpr std::uint32_t kLargestHeaderBytes = 124;

std::uint16_t U16(const BYTE* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
std::uint32_t U32(const BYTE* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
         (std::uint32_t(p[3]) << 24);
}

bool ReadAt(std::FILE* file, long long offset, void* buffer, std::size_t count) {
  return ::fseeko(file, off_t(offset), SEEK_SET) == 0 && std::fread(buffer, 1, count, file) == count;
}

bool HeaderSizeKnown(std::uint32_t size) {
  switch (size) {
    case 12: case 16: case 40: case 52: case 56: case 64: case 108: case 124:
      return true;
    default:
      return false;
  }
}

// One colour channel of a bit-field pixel: its mask's position and width.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t top = 0;  // largest value after shifting
  bool Set(std::uint32_t m) {
    mask = m;
    if (!m) return true;  // an absent channel reads as 0
    shift = 0;
    while (!((m >> shift) & 1)) ++shift;
    top = m >> shift;
    return (top & (top + 1)) == 0;  // the set bits must be contiguous
  }
  BYTE Value(std::uint32_t pixel) const {
    if (!mask) return 0;
    std::uint64_t v = (pixel & mask) >> shift;
    return BYTE((v * 255 + top / 2) / top);
  }
};

struct BmpLayout {
  long long width = 0;
  long long height = 0;  // rows, always positive
  bool topDown = false;
  int bits = 0;
  std::uint32_t compression = BI_RGB;
  Channel channels[3];  // red, green, blue
  Channel alpha;        // no mask: opaque
  long long dataOffset = 0;
};

// Decodes run-length encoded indices of a width x height picture into the
// 8-bit image, or only follows them when image is null (to find out whether
// the runs reach the end of the picture). The runs start at the bottom
// row. Pixels that the runs skip stay 0.
bool DecodeRle(const std::vector<BYTE>& data, bool fourBit, long long width, long long height,
               const PackedImage* image) {
  const std::size_t n = data.size();
  std::size_t i = 0;
  long long x = 0;
  long long row = 0;  // counted from the bottom
  auto put = [&](BYTE index) {
    if (image && x < width && row < height) image->bits[std::size_t(row) * image->stride + std::size_t(x)] = index;
    ++x;
  };
  while (row < height) {
    if (n - i < 2) return false;  // the data ends before the picture does
    const BYTE count = data[i];
    const BYTE value = data[i + 1];
    i += 2;
    if (count > 0) {
      for (int k = 0; k < count; ++k) put(fourBit ? BYTE((k & 1) ? value & 15 : value >> 4) : value);
      continue;
    }
    switch (value) {
      case 0:  // end of line
        ++row;
        x = 0;
        break;
      case 1:  // end of bitmap
        return true;
      case 2:  // move right and up
        if (n - i < 2) return false;
        x += data[i];
        row += data[i + 1];
        i += 2;
        break;
      default: {  // a run of literal pixels, padded to an even byte count
        const std::size_t bytes = fourBit ? (value + 1u) / 2 : value;
        const std::size_t padded = (bytes + 1) & ~std::size_t(1);
        if (n - i < padded) return false;
        for (int k = 0; k < value; ++k) {
          const BYTE b = data[i + (fourBit ? std::size_t(k) / 2 : std::size_t(k))];
          put(fourBit ? BYTE((k & 1) ? b & 15 : b >> 4) : b);
        }
        i += padded;
        break;
      }
    }
  }
  return true;
}

// Converts one stored row of an uncompressed file into a packed row.
void ConvertRow(const BmpLayout& layout, const BYTE* src, BYTE* dst) {
  const long long width = layout.width;
  switch (layout.bits) {
    case 1:
    case 4:
    case 8: {
      const int bits = layout.bits;
      const int perByte = 8 / bits;
      const BYTE valueMask = BYTE((1 << bits) - 1);
      for (long long x = 0; x < width; ++x) {
        const int shift = 8 - bits * int(x % perByte + 1);
        dst[x] = BYTE((src[x / perByte] >> shift) & valueMask);
      }
      break;
    }
    case 24:
      std::memcpy(dst, src, std::size_t(width) * 3);
      break;
    default: {  // 16 and 32 bits through their masks, laid over white by their alpha
      const int bytes = layout.bits / 8;
      for (long long x = 0; x < width; ++x) {
        const BYTE* p = src + x * bytes;
        const std::uint32_t pixel = bytes == 2 ? U16(p) : U32(p);
        const unsigned a = layout.alpha.mask ? layout.alpha.Value(pixel) : 255;
        for (int c = 0; c < 3; ++c) dst[3 * x + c] = CompositeOnWhite(layout.channels[2 - c].Value(pixel), a);
      }
      break;
    }
  }
}

// Bytes per stored row of an uncompressed file.
long long SourceStride(const BmpLayout& layout) { return (layout.width * layout.bits + 31) / 32 * 4; }

bool IsRunLength(const BmpLayout& layout) { return layout.compression == BI_RLE8 || layout.compression == BI_RLE4; }

// Checks the compression against the depth and sets up the colour masks.
bool ReadColourMasks(std::FILE* file, const BYTE* header, std::uint32_t size, bool os2, BmpLayout* layout) {
  switch (layout->compression) {
    case BI_RGB:
      if (layout->bits != 1 && layout->bits != 4 && layout->bits != 8 && layout->bits != 16 && layout->bits != 24 &&
          layout->bits != 32)
        return false;
      if (layout->bits == 16) {
        layout->channels[0].Set(0x7C00);
        layout->channels[1].Set(0x03E0);
        layout->channels[2].Set(0x001F);
      } else if (layout->bits == 32) {
        layout->channels[0].Set(0xFF0000);
        layout->channels[1].Set(0x00FF00);
        layout->channels[2].Set(0x0000FF);
      }
      return true;
    case BI_RLE8:
    case BI_RLE4:
      // Runs always start at the bottom row.
      return layout->bits == (layout->compression == BI_RLE8 ? 8 : 4) && !layout->topDown;
    case BI_BITFIELDS: {
      if (os2 || (layout->bits != 16 && layout->bits != 32)) return false;
      BYTE masks[12];
      if (size >= 52) {
        std::memcpy(masks, header + 40, sizeof masks);
      } else if (!ReadAt(file, kFileHeaderBytes + size, masks, sizeof masks)) {
        return false;
      }
      for (int c = 0; c < 3; ++c)
        if (!layout->channels[c].Set(U32(masks + 4 * c))) return false;
      return true;
    }
    default:
      return false;
  }
}

// The alpha mask of the version 4 and 5 headers (108 and 124 bytes), for
// bit-field files of 16 and 32 bits; a mask that is not one run of bits or
// that overlaps the colours is ignored. Like the colour masks beside it, it
// means nothing to an uncompressed file, whose fourth byte is no alpha. The
// fourth mask of the rarer 56-byte header stays unused, so that such files
// read as they always have.
void ReadAlphaMask(const BYTE* header, std::uint32_t size, BmpLayout* layout) {
  if (size < 108 || layout->compression != BI_BITFIELDS) return;
  const std::uint32_t mask = U32(header + 52);
  const std::uint32_t colours = layout->channels[0].mask | layout->channels[1].mask | layout->channels[2].mask;
  if (!layout->alpha.Set(mask) || (mask & colours)) layout->alpha = Channel{};
}

// Checks the compression against the depth and sets up the colour and alpha masks.
bool ReadCompression(std::FILE* file, const BYTE* header, std::uint32_t size, bool os2, BmpLayout* layout) {
  if (!ReadColourMasks(file, header, size, os2, layout)) return false;
  ReadAlphaMask(header, size, layout);
  return true;
}

// Reads the headers (and the masks of bit-field files); false for anything
// this reader does not take or a file too short for its pixels.
bool ReadLayout(std::FILE* file, long long fileSize, BmpLayout* layout, BYTE* header, std::uint32_t* headerSize) {
  BYTE fileHeader[kFileHeaderBytes + 4];
  if (!ReadAt(file, 0, fileHeader, sizeof fileHeader)) return false;
  if (fileHeader[0] != 'B' || fileHeader[1] != 'M') return false;
  layout->dataOffset = U32(fileHeader + 10);
  const std::uint32_t size = U32(fileHeader + 14);
  if (!HeaderSizeKnown(size) || !ReadAt(file, kFileHeaderBytes, header, size)) return false;
  *headerSize = size;

  const bool os2 = size == kCoreHeaderBytes || size == 16 || size == 64;
  if (size == kCoreHeaderBytes) {
    layout->width = U16(header + 4);
    layout->height = U16(header + 6);
    layout->bits = U16(header + 10);
  } else {
    layout->width = std::int32_t(U32(header + 4));
    layout->height = std::int32_t(U32(header + 8));
    layout->bits = U16(header + 14);
    layout->compression = size >= 20 ? U32(header + 16) : BI_RGB;
  }
  if (layout->height < 0) {
    layout->topDown = true;
    layout->height = -layout->height;
  }
  if (!IsAcceptableImageSize(layout->width, layout->height)) return false;
  if (layout->dataOffset < kFileHeaderBytes + size || layout->dataOffset > fileSize) return false;

  if (!ReadCompression(file, header, size, os2, layout)) return false;
  // Refuse a file too short for its rows before anything is allocated.
  return IsRunLength(*layout) || layout->dataOffset + SourceStride(*layout) * layout->height <= fileSize;
}

// Reads the colour table of an indexed file into the packed image's: the
// entries the header counts, from right after the header. A pixel offset
// that points into the table does not shorten it (the pixels then overlap
// its last entries); only entries the file ends before stay black.
bool ReadColourTable(std::FILE* file, long long fileSize, const BmpLayout& layout, const BYTE* header,
                     std::uint32_t headerSize, RGBQUAD* table) {
  const int entryBytes = headerSize == kCoreHeaderBytes ? 3 : 4;
  const long long offset = kFileHeaderBytes + headerSize;
  long long count = 1LL << layout.bits;
  const std::uint32_t used = headerSize >= 36 ? U32(header + 32) : 0;
  if (used != 0 && used < count) count = used;
  count = std::min(count, std::max(0LL, fileSize - offset) / entryBytes);
  BYTE entries[256 * 4];
  if (!ReadAt(file, offset, entries, std::size_t(count * entryBytes))) return false;
  for (long long i = 0; i < count; ++i) {
    const BYTE* e = entries + i * entryBytes;
    table[i] = RGBQUAD{e[0], e[1], e[2], 0};
  }
  return true;
}

// The pixels of a file: runs already read, or rows read here.
bool ReadPixels(std::FILE* file, const BmpLayout& layout, const std::vector<BYTE>& runs, const PackedImage& image) {
  if (IsRunLength(layout)) return DecodeRle(runs, layout.compression == BI_RLE4, layout.width, layout.height, &image);
  if (::fseeko(file, off_t(layout.dataOffset), SEEK_SET) != 0) return false;
  std::vector<BYTE> row(static_cast<std::size_t>(SourceStride(layout)));
  for (long long r = 0; r < layout.height; ++r) {
    if (std::fread(row.data(), 1, row.size(), file) != row.size()) return false;
    // Stored row r is picture row height-1-r in a bottom-up file, row r in a top-down one.
    const int y = int(layout.topDown ? r : layout.height - 1 - r);
    ConvertRow(layout, row.data(), image.Row(y));
  }
  return true;
}

}  // namespace

HGLOBAL LoadBmp(std::FILE* file, long long fileSize) {
  BmpLayout layout;
  BYTE header[kLargestHeaderBytes];
  std::uint32_t headerSize = 0;
  if (!ReadLayout(file, fileSize, &layout, header, &headerSize)) return nullptr;
  // Runs that stop before the end of the picture are refused before the
  // picture is allocated (the rows of other files were counted already).
  std::vector<BYTE> runs;
  if (IsRunLength(layout)) {
    runs.resize(static_cast<std::size_t>(fileSize - layout.dataOffset));
    if (!runs.empty() && !ReadAt(file, layout.dataOffset, runs.data(), runs.size())) return nullptr;
    if (!DecodeRle(runs, layout.compression == BI_RLE4, layout.width, layout.height, nullptr)) return nullptr;
  }
  const bool indexed = layout.bits <= 8;
  PackedImage image;
  if (!NewPackedImage(int(layout.width), int(layout.height), indexed ? 8 : 24, &image)) return nullptr;
  return KeepIfFilled(&image, [&] {
    return (!indexed || ReadColourTable(file, fileSize, layout, header, headerSize, image.table)) &&
           ReadPixels(file, layout, runs, image);
  });
}

bool SaveBmp(const PackedImage& image, std::FILE* file) {
  const std::uint32_t imageBytes = std::uint32_t(image.stride) * std::uint32_t(image.height);
  BITMAPFILEHEADER fileHeader{};
  fileHeader.bfType = 0x4D42;  // "BM"
  fileHeader.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  fileHeader.bfSize = fileHeader.bfOffBits + imageBytes;
  BITMAPINFOHEADER info = MakeBitmapHeader24(image.width, image.height);
  info.biSizeImage = imageBytes;
  // The packed image's rows are already the file's: bottom-up, padded to 4 bytes.
  return std::fwrite(&fileHeader, sizeof fileHeader, 1, file) == 1 && std::fwrite(&info, sizeof info, 1, file) == 1 &&
         std::fwrite(image.bits, 1, imageBytes, file) == imageBytes;
}

}  // namespace ik5
