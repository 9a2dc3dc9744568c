// PNG files through libpng. Library errors leave by a long jump to the
// point set in Decode or Encode, which hold only plain data; everything to
// release lives with their callers.
#include <png.h>

#include <algorithm>
#include <cstdlib>

#include "imaging/common/codecs.h"

namespace ik5 {

namespace {

// Ancillary chunks kept in memory at a time, and the largest one accepted.
constexpr png_uint_32 kMaxCachedChunks = 1000;
constexpr png_alloc_size_t kMaxChunkBytes = 8 * 1024 * 1024;

void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnWarning(png_structp, png_const_charp) {}

// The library's state for reading or writing, with our error handlers.
bool CreateStructs(bool reading, png_structp* png, png_infop* info) {
  *png = reading ? png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning)
                 : png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  if (!*png) return false;
  *info = png_create_info_struct(*png);
  return *info != nullptr;
}

struct ReadState {
  png_structp png;
  png_infop info;
  PackedImage image;
  BYTE* pixels;   // a row of colour with alpha, before it is laid over white
  HGLOBAL whole;  // the whole picture of colour with alpha of an interlaced file
  BYTE** rows;
};

// The picture of colour and alpha goes back to the system in bands of this
// size as it is laid over white.
constexpr std::size_t kReleaseBandBytes = std::size_t(1) << 20;

// Lays rows of blue, green, red, alpha over white into the 24-bit image.
void CompositeRows(const BYTE* pixels, int firstRow, int rowCount, const PackedImage& image) {
  for (int r = 0; r < rowCount; ++r) {
    const BYTE* src = pixels + std::size_t(r) * std::size_t(image.width) * 4;
    BYTE* dst = image.Row(firstRow + r);
    for (int x = 0; x < image.width; ++x, src += 4, dst += 3) {
      for (int c = 0; c < 3; ++c) dst[c] = CompositeOnWhite(src[c], src[3]);
    }
  }
}

// A grey image's transparent value that its depth cannot hold matches no
// pixel: the image has no transparency at all. (The library would cut the
// value down to the depth and make that grey transparent.)
bool GreyTransparencyOutOfRange(png_structp png, png_infop info) {
  const int depth = png_get_bit_depth(png, info);
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_GRAY || depth >= 16) return false;
  png_color_16p value = nullptr;
  if (!png_get_tRNS(png, info, nullptr, nullptr, &value) || !value) return false;
  return value->gray > (1u << depth) - 1;
}

bool Decode(std::FILE* file, long long fileSize, ReadState* s) {
  if (!CreateStructs(true, &s->png, &s->info)) return false;
  png_structp png = s->png;
  png_infop info = s->info;
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_set_user_limits(png, kMaxImageDimension, kMaxImageDimension);
  png_set_chunk_cache_max(png, kMaxCachedChunks);
  png_set_chunk_malloc_max(png, kMaxChunkBytes);
  // Only the image header, palette, transparency and data matter here. All
  // other chunks are passed over as they are read, never held in memory:
  // the library merely warns about one larger than the limit above and
  // would still reserve what it declares.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_read_info(png, info);

  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const int depth = png_get_bit_depth(png, info);
  const int colourType = png_get_color_type(png, info);
  if (!IsAcceptableImageSize(width, height)) return false;
  // The compressed rows, a filter byte and the samples each, fit in the
  // file; a deflate stream cannot expand more than its limit.
  const std::uint64_t sampleBits = std::uint64_t(width) * height * png_get_channels(png, info) * depth;
  if (height + sampleBits / 8 > std::uint64_t(fileSize) * kMaxDeflateExpansion) return false;
  const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0 && !GreyTransparencyOutOfRange(png, info);

  // Palette and grey images without transparency stay indexed; all others
  // become blue, green, red (and alpha).
  int bits = 24;
  if (colourType == PNG_COLOR_TYPE_PALETTE && !transparency) {
    bits = 8;
    if (depth < 8) png_set_packing(png);
  } else if (colourType == PNG_COLOR_TYPE_GRAY && !transparency) {
    bits = 8;
    if (depth < 8) png_set_packing(png);
    if (depth == 16) png_set_strip_16(png);
  } else {
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
  }
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const int channels = png_get_channels(png, info);
  const bool alpha = bits == 24 && channels == 4;
  if ((bits == 8 && channels != 1) || (bits == 24 && channels != 3 && !alpha) ||
      png_get_rowbytes(png, info) != std::size_t(width) * std::size_t(channels))
    return false;

  // An interlaced file with alpha comes back to every row in each pass: its
  // whole picture of colour and alpha is read first, and the packed image
  // made only then, filled as that picture's rows go back to the system.
  const bool wholeAlpha = alpha && passes > 1;
  if (!wholeAlpha && !NewPackedImage(int(width), int(height), bits, &s->image)) return false;
  const PackedImage& image = s->image;
  if (bits == 8 && colourType == PNG_COLOR_TYPE_PALETTE) {
    png_colorp palette = nullptr;
    int count = 0;
    if (!png_get_PLTE(png, info, &palette, &count)) return false;
    for (int i = 0; i < count && i < 256; ++i)
      image.table[i] = RGBQUAD{palette[i].blue, palette[i].green, palette[i].red, 0};
  } else if (bits == 8) {
    SetGreyTable(image.table, depth == 16 ? 8 : depth, false);
  }

  const std::size_t alphaRowBytes = std::size_t(width) * 4;
  if (passes == 1) {
    // Rows with alpha go through a buffer of one row.
    if (alpha) {
      s->pixels = static_cast<BYTE*>(std::malloc(alphaRowBytes));
      if (!s->pixels) return false;
    }
    for (int y = 0; y < int(height); ++y) {
      png_read_row(png, alpha ? s->pixels : image.Row(y), nullptr);
      if (alpha) CompositeRows(s->pixels, y, 1, image);
    }
  } else {
    BYTE* whole = nullptr;
    if (wholeAlpha) {
      s->whole = GlobalAlloc(alphaRowBytes * height);
      if (!s->whole) return false;
      whole = static_cast<BYTE*>(GlobalLock(s->whole));
    }
    s->rows = static_cast<BYTE**>(std::malloc(sizeof(BYTE*) * height));
    if (!s->rows) return false;
    for (int y = 0; y < int(height); ++y)
      s->rows[y] = wholeAlpha ? whole + std::size_t(y) * alphaRowBytes : image.Row(y);
    png_read_image(png, s->rows);
    if (wholeAlpha) {
      if (!NewPackedImage(int(width), int(height), bits, &s->image)) return false;
      const int bandRows = int(std::max<std::size_t>(1, kReleaseBandBytes / alphaRowBytes));
      for (int y = 0; y < int(height); y += bandRows) {
        const int rows = std::min(bandRows, int(height) - y);
        CompositeRows(whole + std::size_t(y) * alphaRowBytes, y, rows, s->image);
        GlobalReleaseFront(s->whole, std::size_t(y + rows) * alphaRowBytes);
      }
    }
  }
  // The rest of the file must be sound too (a truncated end is a damaged file).
  png_read_end(png, nullptr);
  return true;
}

struct WriteState {
  png_structp png;
  png_infop info;
  BYTE** rows;
};

bool Encode(const PackedImage& image, std::FILE* file, bool interlace, WriteState* s) {
  if (!CreateStructs(false, &s->png, &s->info)) return false;
  png_structp png = s->png;
  png_infop info = s->info;
  if (setjmp(png_jmpbuf(png))) return false;
  s->rows = static_cast<BYTE**>(std::malloc(sizeof(BYTE*) * std::size_t(image.height)));
  if (!s->rows) return false;
  for (int y = 0; y < image.height; ++y) s->rows[y] = image.Row(y);
  png_init_io(png, file);
  png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_RGB,
               interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_set_bgr(png);
  png_write_image(png, s->rows);  // runs the interlace passes itself
  png_write_end(png, info);
  return true;
}

}  // namespace

HGLOBAL LoadPng(std::FILE* file, long long fileSize) {
  ReadState state{};
  const bool ok = Decode(file, fileSize, &state);
  png_destroy_read_struct(&state.png, &state.info, nullptr);
  std::free(state.pixels);
  GlobalFree(state.whole);
  std::free(state.rows);
  if (!ok) {
    DiscardPackedImage(&state.image);
    return nullptr;
  }
  return state.image.handle;
}

bool SavePngWithLibpng(const PackedImage& image, std::FILE* file, bool interlace) {
  WriteState state{};
  const bool ok = Encode(image, file, interlace, &state);
  png_destroy_write_struct(&state.png, &state.info);
  std::free(state.rows);
  return ok;
}

}  // namespace ik5
