// TIFF files through libtiff. Grey, palette, RGB, CIELab and CMYK images
// of the usual depths are decoded here row by row, so that grey and palette
// images keep their indices, CIELab greys stay neutral and alpha is laid
// over white exactly; everything else goes through libtiff's RGBA decoding.
// libtiff says nothing on its own: its messages are dropped.
#include <tiffio.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "imaging/common/codecs.h"

namespace ik5 {

namespace {

// Decoded tile buffers larger than this are refused (real files use tiles
// of a few hundred pixels).
constexpr tmsize_t kMaxTileBytes = tmsize_t(256) * 1024 * 1024;
// Rows decoded at a time through libtiff's RGBA decoding.
constexpr std::uint32_t kRgbaBandRows = 64;
// Old-style JPEG data cannot be decoded from a row in the middle of a
// strip: libtiff reads wrong rows or past its buffers when asked for bands
// after the first. Such images are decoded in one piece, up to this size
// of the decoded picture (far beyond the files of that kind).
constexpr std::uint64_t kMaxWholeRgbaBytes = std::uint64_t(256) * 1024 * 1024;

int Silence(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct TiffCloser {
  void operator()(TIFF* tif) const { TIFFClose(tif); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

// Opens a TIFF on a duplicate of fd (libtiff closes what it is given).
TiffHandle OpenTiff(int fd, const char* name, const char* mode) {
  // Messages that reach libtiff without a file go to its global handlers.
  TIFFSetErrorHandler(nullptr);
  TIFFSetWarningHandler(nullptr);
  TIFFSetErrorHandlerExt(nullptr);
  TIFFSetWarningHandlerExt(nullptr);
  int copy = ::dup(fd);
  if (copy < 0) return nullptr;
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (!options) {
    ::close(copy);
    return nullptr;
  }
  TIFFOpenOptionsSetErrorHandlerExtR(options, Silence, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, Silence, nullptr);
  TIFF* tif = TIFFFdOpenExt(copy, name, mode, options);
  TIFFOpenOptionsFree(options);
  if (!tif) ::close(copy);
  return TiffHandle(tif);
}

// How stored rows and columns map onto the picture. Turned pictures store
// the picture's columns as rows.
struct Orientation {
  bool transpose = false;
  bool flipRows = false;     // stored rows run from the bottom (the right, turned)
  bool flipColumns = false;  // stored columns run from the right (the bottom, turned)
};

Orientation ReadOrientation(TIFF* tif) {
  std::uint16_t value = ORIENTATION_TOPLEFT;
  TIFFGetFieldDefaulted(tif, TIFFTAG_ORIENTATION, &value);
  switch (value) {
    case ORIENTATION_TOPRIGHT:
      return {false, false, true};
    case ORIENTATION_BOTRIGHT:
      return {false, true, true};
    case ORIENTATION_BOTLEFT:
      return {false, true, false};
    case ORIENTATION_LEFTTOP:
      return {true, false, false};
    case ORIENTATION_RIGHTTOP:
      return {true, true, false};
    case ORIENTATION_RIGHTBOT:
      return {true, true, true};
    case ORIENTATION_LEFTBOT:
      return {true, false, true};
    default:
      return {};
  }
}

// Where the pixels of one stored row land in the picture: the first at
// first, each next one step bytes on.
struct Target {
  BYTE* first;
  std::ptrdiff_t step;
};

// The picture of a stored storedWidth x storedHeight image; false when it
// cannot be allocated.
bool NewOrientedImage(std::uint32_t storedWidth, std::uint32_t storedHeight, const Orientation& o, int bits,
                      PackedImage* image) {
  return o.transpose ? NewPackedImage(int(storedHeight), int(storedWidth), bits, image)
                     : NewPackedImage(int(storedWidth), int(storedHeight), bits, image);
}

Target StoredRowTarget(const PackedImage& image, const Orientation& o, std::uint32_t storedWidth,
                       std::uint32_t storedHeight, std::uint32_t storedRow) {
  const std::ptrdiff_t pixelBytes = image.table ? 1 : 3;
  const std::uint32_t across = o.flipRows ? storedHeight - 1 - storedRow : storedRow;
  const std::uint32_t along = o.flipColumns ? storedWidth - 1 : 0;
  // Rows of the packed image are stored bottom-up: going down the picture
  // goes back one stride.
  if (o.transpose)
    return {image.Row(int(along)) + across * pixelBytes, o.flipColumns ? image.stride : -std::ptrdiff_t(image.stride)};
  return {image.Row(int(across)) + along * pixelBytes, o.flipColumns ? -pixelBytes : pixelBytes};
}

// Colour samples of a pixel in a photometric interpretation (extra samples
// such as alpha come after them); 0 for one no decoder here takes.
int ColourSamples(std::uint16_t photometric) {
  switch (photometric) {
    case PHOTOMETRIC_MINISWHITE:
    case PHOTOMETRIC_MINISBLACK:
    case PHOTOMETRIC_PALETTE:
    case PHOTOMETRIC_MASK:
    case PHOTOMETRIC_LOGL:
      return 1;
    case PHOTOMETRIC_RGB:
    case PHOTOMETRIC_YCBCR:
    case PHOTOMETRIC_CIELAB:
    case PHOTOMETRIC_ICCLAB:
    case PHOTOMETRIC_ITULAB:
    case PHOTOMETRIC_LOGLUV:
      return 3;
    case PHOTOMETRIC_SEPARATED:
      return 4;  // only CMYK inks are decoded
    default:
      return 0;
  }
}

// Extra samples beyond the colours that a picture may have (alpha and the
// like); libtiff would reserve room for any number of them.
constexpr int kMaxExtraSamples = 4;

enum class Kind { Grey, Palette, Rgb, Lab, Cmyk, Other };

struct TiffLayout {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint16_t bits = 0;
  std::uint16_t samples = 0;
  std::uint16_t photometric = 0;
  std::uint16_t compression = COMPRESSION_NONE;
  std::uint16_t planar = PLANARCONFIG_CONTIG;
  Kind kind = Kind::Other;
  int alphaSample = -1;  // index of the alpha sample in a pixel, -1 for none
  bool associatedAlpha = false;
  Orientation orientation;
};

TiffLayout ReadLayout(TIFF* tif) {
  TiffLayout l;
  std::uint16_t format = SAMPLEFORMAT_UINT;
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &l.width);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &l.height);
  TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &l.bits);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &l.samples);
  TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &l.planar);
  TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &l.compression);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &format);
  if (!TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &l.photometric)) return l;
  l.orientation = ReadOrientation(tif);

  std::uint16_t extraCount = 0;
  std::uint16_t* extraTypes = nullptr;
  TIFFGetFieldDefaulted(tif, TIFFTAG_EXTRASAMPLES, &extraCount, &extraTypes);
  const int colours = ColourSamples(l.photometric);
  if (extraCount > 0 && extraTypes && colours + extraCount == l.samples &&
      (extraTypes[0] == EXTRASAMPLE_ASSOCALPHA || extraTypes[0] == EXTRASAMPLE_UNASSALPHA)) {
    l.alphaSample = colours;
    l.associatedAlpha = extraTypes[0] == EXTRASAMPLE_ASSOCALPHA;
  }

  // Old-style JPEG images are only ever decoded whole through libtiff's
  // RGBA decoding (see DecodeRgba). CIELab samples are unsigned L* and
  // signed a* and b* whatever format a writer declares: some declare them
  // all signed.
  const bool knownFormat =
      format == SAMPLEFORMAT_UINT || (format == SAMPLEFORMAT_INT && l.photometric == PHOTOMETRIC_CIELAB);
  if (!knownFormat || (l.planar != PLANARCONFIG_CONTIG && l.samples > 1) ||
      l.compression == COMPRESSION_OJPEG)
    return l;
  const bool wholeBytes = l.bits == 8 || l.bits == 16;
  switch (l.photometric) {
    case PHOTOMETRIC_MINISBLACK:
    case PHOTOMETRIC_MINISWHITE:
      if ((l.samples == 1 && (l.bits <= 2 || l.bits == 4 || wholeBytes)) ||
          (l.samples == 2 && l.alphaSample == 1 && wholeBytes))
        l.kind = Kind::Grey;
      break;
    case PHOTOMETRIC_PALETTE:
      if ((l.samples == 1 && (l.bits <= 2 || l.bits == 4 || l.bits == 8)) ||
          (l.samples == 2 && l.alphaSample == 1 && l.bits == 8))
        l.kind = Kind::Palette;
      break;
    case PHOTOMETRIC_RGB:
      if (l.samples >= 3 && wholeBytes) l.kind = Kind::Rgb;
      break;
    case PHOTOMETRIC_CIELAB:
      if (l.samples >= 3 && wholeBytes) l.kind = Kind::Lab;
      break;
    case PHOTOMETRIC_SEPARATED: {
      std::uint16_t inks = INKSET_CMYK;
      TIFFGetFieldDefaulted(tif, TIFFTAG_INKSET, &inks);
      if (inks == INKSET_CMYK && l.samples >= 4 && wholeBytes) l.kind = Kind::Cmyk;
      break;
    }
    default:
      break;
  }
  if (l.bits == 0) l.kind = Kind::Other;
  return l;
}

// Whether the samples per pixel, the bits per sample and the photometric
// interpretation fit together, and libtiff's stored rows are no longer
// than the declared picture's: checked before any row buffer is set up.
bool FitsTogether(TIFF* tif, const TiffLayout& l) {
  const int colours = ColourSamples(l.photometric);
  if (colours == 0 || l.samples < colours || l.samples > colours + kMaxExtraSamples) return false;
  const bool logLuminance = l.photometric == PHOTOMETRIC_LOGL || l.photometric == PHOTOMETRIC_LOGLUV;
  if (!logLuminance) {
    if (l.bits != 1 && l.bits != 2 && l.bits != 4 && l.bits != 8 && l.bits != 16) return false;
    if (l.photometric == PHOTOMETRIC_PALETTE && l.bits == 16) return false;
  }
  const std::uint64_t rowBytes = (std::uint64_t(l.width) * l.samples * l.bits + 7) / 8;
  const std::uint64_t storedRowBytes = TIFFScanlineSize64(tif);
  return storedRowBytes > 0 && storedRowBytes <= rowBytes;
}

// The most bytes of decoded data one stored byte gives in a compression
// with a known limit: a PackBits run of 128 bytes in two, an LZW code of
// nine bits or more for a string of at most 4096 bytes, a deflate match.
// 0 for the others.
std::uint64_t MaxExpansion(std::uint16_t compression) {
  switch (compression) {
    case COMPRESSION_NONE:
      return 1;
    case COMPRESSION_PACKBITS:
      return 64;
    case COMPRESSION_LZW:
      return (4096 * 8 + 8) / 9;
    case COMPRESSION_ADOBE_DEFLATE:
    case COMPRESSION_DEFLATE:
      return kMaxDeflateExpansion;
    default:
      return 0;
  }
}

// Whether the strips or tiles, as far as they lie in the file, are long
// enough for the declared picture in their compression.
bool DataCanHoldPicture(TIFF* tif, const TiffLayout& l, long long fileSize) {
  const std::uint64_t expansion = MaxExpansion(l.compression);
  if (expansion == 0) return true;
  const bool tiled = TIFFIsTiled(tif);
  const std::uint32_t pieces = tiled ? TIFFNumberOfTiles(tif) : TIFFNumberOfStrips(tif);
  const std::uint64_t needed = tiled ? std::uint64_t(TIFFTileSize64(tif)) * pieces
                                     : std::uint64_t(TIFFVStripSize64(tif, l.height)) *
                                           (l.planar == PLANARCONFIG_SEPARATE ? l.samples : 1);
  const auto size = std::uint64_t(fileSize);
  std::uint64_t stored = 0;
  for (std::uint32_t i = 0; i < pieces && stored * expansion < needed; ++i) {
    const std::uint64_t offset = TIFFGetStrileOffset(tif, i);
    if (offset < size) stored += std::min<std::uint64_t>(TIFFGetStrileByteCount(tif, i), size - offset);
  }
  return stored * expansion >= needed;
}

// The canvas size a WebP stream declares at its start (lossy, lossless or
// extended); false when the bytes do not start one.
bool WebpCanvasSize(const BYTE* p, std::size_t n, std::uint32_t* width, std::uint32_t* height) {
  auto little = [p](std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= std::uint32_t(p[at + std::size_t(i)]) << (8 * i);
    return v;
  };
  if (n < 20 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WEBP", 4) != 0) return false;
  const BYTE* chunk = p + 12;
  if (std::memcmp(chunk, "VP8 ", 4) == 0) {
    // A key frame: a frame tag of 3 bytes, its start code, then 14-bit sizes.
    if (n < 30 || p[23] != 0x9D || p[24] != 0x01 || p[25] != 0x2A) return false;
    *width = little(26, 2) & 0x3FFF;
    *height = little(28, 2) & 0x3FFF;
    return true;
  }
  if (std::memcmp(chunk, "VP8L", 4) == 0) {
    if (n < 25 || p[20] != 0x2F) return false;
    const std::uint32_t sizes = little(21, 4);
    *width = (sizes & 0x3FFF) + 1;
    *height = ((sizes >> 14) & 0x3FFF) + 1;
    return true;
  }
  if (std::memcmp(chunk, "VP8X", 4) == 0) {
    if (n < 30) return false;
    *width = little(24, 3) + 1;
    *height = little(27, 3) + 1;
    return true;
  }
  return false;
}

// libtiff decodes a WebP strip or tile into a buffer of the size the file
// declares and hands that buffer out whole, even where a smaller picture
// in the stream left it unwritten. So every strip or tile must hold a
// picture of exactly its own size.
bool WebpPiecesFit(TIFF* tif, const TiffLayout& l) {
  const bool tiled = TIFFIsTiled(tif);
  std::uint32_t pieceWidth = l.width, pieceHeight = 0;
  if (tiled) {
    if (!TIFFGetField(tif, TIFFTAG_TILEWIDTH, &pieceWidth) || !TIFFGetField(tif, TIFFTAG_TILELENGTH, &pieceHeight))
      return false;
  } else {
    TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &pieceHeight);
    pieceHeight = std::min(pieceHeight, l.height);
  }
  if (pieceHeight == 0) return false;
  const std::uint32_t pieces = tiled ? TIFFNumberOfTiles(tif) : TIFFNumberOfStrips(tif);
  BYTE head[30];
  for (std::uint32_t i = 0; i < pieces; ++i) {
    const tmsize_t n = tiled ? TIFFReadRawTile(tif, i, head, sizeof head) : TIFFReadRawStrip(tif, i, head, sizeof head);
    std::uint32_t width = 0, height = 0;
    if (n <= 0 || !WebpCanvasSize(head, std::size_t(n), &width, &height)) return false;
    // The last strip holds the rows that are left.
    const std::uint32_t top = std::min(l.height, i * pieceHeight);
    const std::uint32_t rows = tiled ? pieceHeight : std::min(pieceHeight, l.height - top);
    if (width != pieceWidth || height != rows) return false;
  }
  return true;
}

// Decoded stored rows, in order, from strips or tiles.
class RowReader {
 public:
  RowReader(TIFF* tif, const TiffLayout& layout) : tif_(tif), layout_(layout) {}

  bool Start() {
    rowBytes_ = (std::size_t(layout_.width) * layout_.samples * layout_.bits + 7) / 8;
    if (TIFFScanlineSize64(tif_) != rowBytes_) return false;
    if (!TIFFIsTiled(tif_)) {
      row_.resize(rowBytes_);
      return true;
    }
    if (!TIFFGetField(tif_, TIFFTAG_TILEWIDTH, &tileWidth_) || !TIFFGetField(tif_, TIFFTAG_TILELENGTH, &tileHeight_) ||
        tileWidth_ == 0 || tileHeight_ == 0)
      return false;
    const tmsize_t tileBytes = TIFFTileSize(tif_);
    tileRowBytes_ = std::size_t(TIFFTileRowSize(tif_));
    if (tileBytes <= 0 || tileBytes > kMaxTileBytes || tileRowBytes_ == 0 ||
        (std::uint64_t(tileWidth_) * layout_.samples * layout_.bits) % 8 != 0)
      return false;
    tile_.resize(std::size_t(tileBytes));
    band_.resize(rowBytes_ * std::min(tileHeight_, layout_.height));
    return true;
  }

  // Stored row r; rows must be asked for in order.
  const BYTE* Row(std::uint32_t r) {
    if (tileHeight_ == 0) return TIFFReadScanline(tif_, row_.data(), r, 0) < 0 ? nullptr : row_.data();
    if (r % tileHeight_ == 0 && !FillBand(r)) return nullptr;
    return band_.data() + std::size_t(r % tileHeight_) * rowBytes_;
  }

 private:
  bool FillBand(std::uint32_t top) {
    const std::uint32_t rows = std::min(tileHeight_, layout_.height - top);
    const std::size_t pixelBits = std::size_t(layout_.samples) * layout_.bits;
    for (std::uint32_t left = 0; left < layout_.width; left += tileWidth_) {
      if (TIFFReadTile(tif_, tile_.data(), left, top, 0, 0) < 0) return false;
      const std::uint32_t columns = std::min(tileWidth_, layout_.width - left);
      const std::size_t offset = left * pixelBits / 8;
      const std::size_t bytes = (columns * pixelBits + 7) / 8;
      for (std::uint32_t r = 0; r < rows; ++r)
        std::memcpy(band_.data() + r * rowBytes_ + offset, tile_.data() + r * tileRowBytes_, bytes);
    }
    return true;
  }

  TIFF* tif_;
  const TiffLayout& layout_;
  std::size_t rowBytes_ = 0;
  std::uint32_t tileWidth_ = 0;
  std::uint32_t tileHeight_ = 0;
  std::size_t tileRowBytes_ = 0;
  std::vector<BYTE> row_;
  std::vector<BYTE> tile_;
  std::vector<BYTE> band_;
};

// Sample i of a decoded row of 8- or 16-bit samples (counting samples
// across pixels), as stored.
unsigned StoredSample(const BYTE* row, std::size_t i, int bits) {
  if (bits == 8) return row[i];
  std::uint16_t v;
  std::memcpy(&v, row + 2 * i, 2);  // libtiff hands out native byte order
  return v;
}

// Sample i of a decoded row, reduced to 8 bits for 16-bit samples;
// sub-byte samples are returned as stored.
unsigned Sample(const BYTE* row, std::size_t i, int bits) {
  if (bits == 8 || bits == 16) return StoredSample(row, i, bits) >> (bits - 8);
  const std::size_t bit = i * std::size_t(bits);
  return (row[bit / 8] >> (8 - bits - int(bit % 8))) & ((1u << bits) - 1);
}

// A colour sample stored multiplied by its alpha (both of full scale max)
// divided back, rounded to nearest and limited to [low, high]; a signed
// sample keeps its sign. A transparent pixel's colour is lost and unseen:
// it is kept as stored.
int Unmultiply(int c, unsigned alpha, unsigned max, int low, int high) {
  if (alpha == 0) return c;
  const long long v = (std::llabs(c) * static_cast<long long>(max) + alpha / 2) / alpha;
  return int(std::clamp<long long>(c < 0 ? -v : v, low, high));
}

// The colour samples of the CIELab pixel (L*, then the signed a* and b*)
// or CMYK pixel whose first sample is sample first of row, at the file's
// own depth. The colour made from them is not linear in them, so samples
// stored multiplied by their alpha are divided back first.
void LabOrInkSamples(const BYTE* row, std::size_t first, const TiffLayout& l, int* out) {
  const int count = l.kind == Kind::Lab ? 3 : 4;
  const unsigned max = (1u << l.bits) - 1;
  const int half = int(max / 2);
  const unsigned alpha = l.associatedAlpha ? StoredSample(row, first + std::size_t(l.alphaSample), l.bits) : 0;
  for (int c = 0; c < count; ++c) {
    const unsigned stored = StoredSample(row, first + std::size_t(c), l.bits);
    const bool isSigned = l.kind == Kind::Lab && c > 0;
    int v = !isSigned ? int(stored) : l.bits == 16 ? int(std::int16_t(stored)) : int(std::int8_t(stored));
    if (l.associatedAlpha) v = Unmultiply(v, alpha, max, isSigned ? -half - 1 : 0, isSigned ? half : int(max));
    out[c] = v;
  }
}

// The colour map of a palette file as 8-bit values. Some writers store
// 8-bit values in the 16-bit entries; a map with no value above 255 is
// taken as such.
bool ReadPalette(TIFF* tif, int bits, RGBQUAD* table) {
  std::uint16_t* red = nullptr;
  std::uint16_t* green = nullptr;
  std::uint16_t* blue = nullptr;
  if (!TIFFGetField(tif, TIFFTAG_COLORMAP, &red, &green, &blue) || !red || !green || !blue) return false;
  const int count = 1 << bits;
  int shift = 0;
  for (int i = 0; i < count; ++i)
    if (red[i] > 255 || green[i] > 255 || blue[i] > 255) shift = 8;
  for (int i = 0; i < count; ++i)
    table[i] = RGBQUAD{BYTE(blue[i] >> shift), BYTE(green[i] >> shift), BYTE(red[i] >> shift), 0};
  return true;
}

// CIELab to sRGB. The colour is taken relative to the file's white, and
// that white is shown as the display's white: a neutral grey stays grey.
class LabToRgb {
 public:
  LabToRgb() {
    for (int c = 0; c < 3; ++c) white_[c] = kToRgb[c][0] * kWhiteX + kToRgb[c][1] + kToRgb[c][2] * kWhiteZ;
    // The linear values at which the sRGB byte steps up from v - 1 to v.
    for (int v = 1; v < 256; ++v) {
      const double e = (v - 0.5) / 255.0;
      steps_[v - 1] = e <= 0.04045 ? e / 12.92 : std::pow((e + 0.055) / 1.055, 2.4);
    }
  }

  // The samples of a file of 8 or 16 bits: L* of the full scale for 100,
  // a* and b* signed, 8-bit ones in whole units and 16-bit ones in 256ths.
  // Blue, green, red into bgr, rounded once from the exact colour.
  void Convert(const int* lab, int bits, unsigned* bgr) const {
    const double unit = bits == 16 ? 256.0 : 1.0;
    Convert(lab[0] * 100.0 / double((1u << bits) - 1), lab[1] / unit, lab[2] / unit, bgr);
  }

 private:
  void Convert(double lightness, double a, double b, unsigned* bgr) const {
    const double fy = (lightness + 16.0) / 116.0;
    const double xyz[3] = {kWhiteX * Inverse(fy + a / 500.0), Inverse(fy), kWhiteZ * Inverse(fy - b / 200.0)};
    for (int c = 0; c < 3; ++c) {
      const double linear = (kToRgb[c][0] * xyz[0] + kToRgb[c][1] * xyz[1] + kToRgb[c][2] * xyz[2]) / white_[c];
      bgr[2 - c] = unsigned(std::upper_bound(steps_, steps_ + 255, linear) - steps_);
    }
  }

  static double Inverse(double f) {
    constexpr double kEdge = 6.0 / 29.0;
    return f > kEdge ? f * f * f : 3.0 * kEdge * kEdge * (f - 4.0 / 29.0);
  }
  // D65, and XYZ to linear sRGB.
  static constexpr double kWhiteX = 0.95047;
  static constexpr double kWhiteZ = 1.08883;
  static constexpr double kToRgb[3][3] = {{3.2404542, -1.5371385, -0.4985314},
                                          {-0.9692660, 1.8760108, 0.0415560},
                                          {0.0556434, -0.2040259, 1.0572252}};
  double white_[3];
  double steps_[255];
};

// CMYK inks (0 is no ink) to blue, green, red, as libtiff turns 8-bit
// inks into colour.
void CmykToBgr(const int* cmyk, unsigned* bgr) {
  const unsigned k = 255 - unsigned(cmyk[3]);
  for (int c = 0; c < 3; ++c) bgr[2 - c] = k * (255 - unsigned(cmyk[c])) / 255;
}

BYTE LayOverWhite(unsigned c, unsigned a, bool associated) {
  return associated ? CompositePremultipliedOnWhite(c, a) : CompositeOnWhite(c, a);
}

// Grey, palette, RGB, CIELab and CMYK images, row by row.
bool DecodeRows(TIFF* tif, const TiffLayout& l, PackedImage* image) {
  const bool indexed = l.alphaSample < 0 && (l.kind == Kind::Grey || l.kind == Kind::Palette);
  if (!NewOrientedImage(l.width, l.height, l.orientation, indexed ? 8 : 24, image)) return false;
  const bool whiteIsZero = l.photometric == PHOTOMETRIC_MINISWHITE;
  // A palette with alpha becomes colours laid over white, through its own copy of the map.
  RGBQUAD palette[256] = {};
  if (l.kind == Kind::Palette && !ReadPalette(tif, l.bits, indexed ? image->table : palette)) return false;
  if (l.kind == Kind::Grey && indexed) SetGreyTable(image->table, l.bits == 16 ? 8 : l.bits, whiteIsZero);
  static const LabToRgb lab;
  // CIELab and CMYK samples come out of LabOrInkSamples divided back.
  const bool premultipliedColour = l.associatedAlpha && l.kind != Kind::Lab && l.kind != Kind::Cmyk;
  RowReader reader(tif, l);
  if (!reader.Start()) return false;
  for (std::uint32_t r = 0; r < l.height; ++r) {
    const BYTE* src = reader.Row(r);
    if (!src) return false;
    const Target target = StoredRowTarget(*image, l.orientation, l.width, l.height, r);
    for (std::uint32_t sx = 0; sx < l.width; ++sx) {
      BYTE* dst = target.first + std::ptrdiff_t(sx) * target.step;
      const std::size_t first = std::size_t(sx) * l.samples;
      if (indexed) {
        *dst = BYTE(Sample(src, first, l.bits));
        continue;
      }
      unsigned bgr[3];
      if (l.kind == Kind::Rgb) {
        for (int c = 0; c < 3; ++c) bgr[2 - c] = Sample(src, first + c, l.bits);
      } else if (l.kind == Kind::Lab || l.kind == Kind::Cmyk) {
        int samples[4];
        LabOrInkSamples(src, first, l, samples);
        if (l.kind == Kind::Lab) {
          lab.Convert(samples, l.bits, bgr);
        } else {
          for (int& ink : samples) ink >>= l.bits - 8;
          CmykToBgr(samples, bgr);
        }
      } else if (l.kind == Kind::Palette) {
        const RGBQUAD& entry = palette[Sample(src, first, l.bits)];
        bgr[0] = entry.rgbBlue;
        bgr[1] = entry.rgbGreen;
        bgr[2] = entry.rgbRed;
      } else {
        unsigned v = Sample(src, first, l.bits);
        bgr[0] = bgr[1] = bgr[2] = whiteIsZero ? 255 - v : v;
      }
      const unsigned a = l.alphaSample >= 0 ? Sample(src, first + l.alphaSample, l.bits) : 255;
      for (int c = 0; c < 3; ++c) dst[c] = LayOverWhite(bgr[c], a, premultipliedColour);
    }
  }
  return true;
}

// Any other image libtiff can turn into RGBA, a band of rows at a time
// (old-style JPEG images all at once).
// Its RGBA samples come multiplied by their alpha.
//
// libtiff's RGBA decoding (as of 4.5) takes an uncompressed tile only from
// a raw buffer of exactly the tile's size, and the buffer it makes for a
// file it reads (rather than maps) is rounded up to a whole KiB. So the
// tiles of such an image are read into rawTile, which must outlive the
// handle that points at it. Mapping the file would make a file that
// shrinks while it is read end the program; read into this buffer, it
// gives a short read, which libtiff reports. libtiff reads into a buffer it
// does not own only a tile whose byte count fits it, and refuses others.
bool DecodeRgba(TIFF* tif, const TiffLayout& l, std::vector<BYTE>* rawTile, PackedImage* image) {
  char message[1024] = "";
  if (!TIFFRGBAImageOK(tif, message)) return false;
  if (l.compression == COMPRESSION_NONE && TIFFIsTiled(tif)) {
    const tmsize_t tileBytes = TIFFTileSize(tif);
    if (tileBytes <= 0) return false;
    rawTile->resize(std::size_t(tileBytes));
    if (!TIFFReadBufferSetup(tif, rawTile->data(), tileBytes)) return false;
  }
  const bool whole = l.compression == COMPRESSION_OJPEG;
  const std::uint32_t bandRows = whole ? l.height : std::min(kRgbaBandRows, l.height);
  if (whole && std::uint64_t(l.width) * l.height * 4 > kMaxWholeRgbaBytes) return false;
  // Before libtiff's decoder starts: a lack of memory here leaves nothing
  // of it to end.
  std::vector<std::uint32_t> band(std::size_t(l.width) * bandRows);
  TIFFRGBAImage rgba;
  if (!TIFFRGBAImageBegin(&rgba, tif, 1, message)) return false;
  // Ask for the file's own orientation, so that libtiff turns nothing and
  // the bands come out as stored; they are placed like decoded rows.
  rgba.req_orientation = rgba.orientation;
  bool ok = rgba.width == l.width && rgba.height == l.height &&
            NewOrientedImage(l.width, l.height, l.orientation, 24, image);
  for (std::uint32_t top = 0; ok && top < l.height; top += bandRows) {
    const std::uint32_t rows = std::min(bandRows, l.height - top);
    rgba.row_offset = int(top);
    rgba.col_offset = 0;
    ok = TIFFRGBAImageGet(&rgba, band.data(), l.width, rows) != 0;
    for (std::uint32_t r = 0; ok && r < rows; ++r) {
      const Target target = StoredRowTarget(*image, l.orientation, l.width, l.height, top + r);
      const std::uint32_t* src = band.data() + std::size_t(r) * l.width;
      for (std::uint32_t x = 0; x < l.width; ++x) {
        BYTE* dst = target.first + std::ptrdiff_t(x) * target.step;
        const unsigned a = TIFFGetA(src[x]);
        dst[0] = CompositePremultipliedOnWhite(TIFFGetB(src[x]), a);
        dst[1] = CompositePremultipliedOnWhite(TIFFGetG(src[x]), a);
        dst[2] = CompositePremultipliedOnWhite(TIFFGetR(src[x]), a);
      }
    }
  }
  TIFFRGBAImageEnd(&rgba);
  return ok;
}

}  // namespace

HGLOBAL LoadTiff(int fd, const char* name, long long fileSize) {
  std::vector<BYTE> rawTile;  // before the handle, which may point at it until closed
  TiffHandle tif = OpenTiff(fd, name, "rm");
  if (!tif) return nullptr;
  const TiffLayout layout = ReadLayout(tif.get());
  // A compression this libtiff was built without cannot give a row: such a
  // file is refused before the picture's memory is reserved for it.
  if (!TIFFIsCODECConfigured(layout.compression)) return nullptr;
  if (!IsAcceptableImageSize(layout.width, layout.height) || !FitsTogether(tif.get(), layout) ||
      !DataCanHoldPicture(tif.get(), layout, fileSize) ||
      (layout.compression == COMPRESSION_WEBP && !WebpPiecesFit(tif.get(), layout)))
    return nullptr;
  PackedImage image{};
  return KeepIfFilled(&image, [&] {
    return layout.kind == Kind::Other ? DecodeRgba(tif.get(), layout, &rawTile, &image)
                                      : DecodeRows(tif.get(), layout, &image);
  });
}

bool SaveTiff(const PackedImage& image, int fd, const char* name, bool packBits) {
  TiffHandle tif = OpenTiff(fd, name, "w");
  if (!tif) return false;
  TIFF* t = tif.get();
  const bool tagsSet =
      TIFFSetField(t, TIFFTAG_IMAGEWIDTH, std::uint32_t(image.width)) &&
      TIFFSetField(t, TIFFTAG_IMAGELENGTH, std::uint32_t(image.height)) &&
      TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8) && TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 3) &&
      TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB) &&
      TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
      TIFFSetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) &&
      TIFFSetField(t, TIFFTAG_COMPRESSION, packBits ? COMPRESSION_PACKBITS : COMPRESSION_NONE) &&
      TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(t, 0));
  if (!tagsSet) return false;
  std::vector<BYTE> row(std::size_t(image.width) * 3);
  for (int y = 0; y < image.height; ++y) {
    const BYTE* src = image.Row(y);
    for (int x = 0; x < image.width; ++x) {
      row[3 * x] = src[3 * x + 2];
      row[3 * x + 1] = src[3 * x + 1];
      row[3 * x + 2] = src[3 * x];
    }
    if (TIFFWriteScanline(t, row.data(), std::uint32_t(y), 0) < 0) return false;
  }
  // Write the directory now: a failure inside the final close would go unseen.
  return TIFFFlush(t) == 1;
}

}  // namespace ik5
