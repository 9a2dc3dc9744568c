// Shared by the imaging tests: the modules' entry points, packed images
// owned by the test, and writers of fixture files in every format.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/imaginglibs.h"
#include "platform/core/bitmap.h"
#include "platform/core/wintypes.h"
#include "tests/support/temp_dir.h"

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
  }
};
using Pixels = std::vector<Rgb>;  // rows from the top, left to right

// A packed image handed out by the modules; released through IK5FreeMemory.
class Packed {
 public:
  explicit Packed(HGLOBAL handle = nullptr) : handle_(handle) {}
  Packed(Packed&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Packed& operator=(Packed&&) = delete;
  ~Packed() { FreePackedImage(handle_); }
  HGLOBAL get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

  const BITMAPINFOHEADER& header() const;
  int width() const { return header().biWidth; }
  int height() const { return header().biHeight; }
  int bits() const { return header().biBitCount; }
  int stride() const { return bits() == 8 ? Stride8(width()) : Stride24(width()); }
  RGBQUAD Table(int i) const;
  BYTE Index(int x, int y) const;  // 8-bit images; y from the top
  Rgb Pixel(int x, int y) const;   // through the colour table for 8-bit images
  Pixels AllPixels() const;
  void SetPixel(int x, int y, Rgb c);  // 24-bit images
  // True when the header, the depth and the block size agree.
  bool WellFormed() const;

 private:
  BYTE* Bits() const;
  HGLOBAL handle_;
};

// Loads the modules once for the whole test program.
class ImagingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  TempDir dir;
};

Packed LoadImage(const std::string& path);
// Expects a sound packed image of the given depth and size holding pixels.
void ExpectPicture(const Packed& image, int bits, int width, int height, const Pixels& pixels);
// Expects an 8-bit image whose top row holds these colour-table indices.
void ExpectTopIndices(const Packed& image, const std::vector<int>& indices);
// Expects every pixel within tolerance of one colour (for lossy files).
void ExpectAllNear(const Packed& image, Rgb colour, int tolerance);
// A 24-bit image from IK5CreateImage filled with the given pixels.
Packed MakeImage(int width, int height, const Pixels& pixels);
// A w x h image of distinct colours, and one of pseudo-random noise.
Pixels PatternPixels(int width, int height);
Pixels NoisePixels(int width, int height, unsigned seed);

// One fixture file of a reader's table and the picture it must give.
template <typename Fixture>
struct LoadCase {
  const char* name;
  Fixture fixture;
  int bits;  // of the packed image
  Pixels pixels;
};

// A saver with its options bound, for tables over all four formats.
struct Saver {
  const char* name;
  const char* extension;
  std::function<int(const std::string& path, HGLOBAL image)> save;
};
std::vector<Saver> AllSavers();
int SaveBmp(const std::string& path, HGLOBAL image);
int SaveJpeg(const std::string& path, HGLOBAL image, int progressive, int quality);
int SavePng(const std::string& path, HGLOBAL image, int interlace);
int SaveTiff(const std::string& path, HGLOBAL image, int compression);

// Fixture writers. Rows hold the format's own sample bytes (16-bit PNG
// samples big-endian, 16-bit TIFF samples in the machine's order).
struct PngFixture {
  int width = 0;
  int height = 0;
  int colourType = 0;
  int depth = 8;
  bool interlace = false;
  std::vector<std::vector<BYTE>> rows;
  std::vector<Rgb> palette;
  std::vector<BYTE> paletteAlpha;  // tRNS of a palette image
  std::vector<int> transparent;     // tRNS of a grey (1 value) or RGB (3 values) image
};
void WritePng(const std::string& path, const PngFixture& fixture);

struct TiffFixture {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int bits = 8;
  int samples = 1;
  int photometric = 1;
  int compression = 1;
  int sampleFormat = 1;  // written only when not 1 (unsigned)
  bool separatePlanes = false;  // 8-bit samples only
  int orientation = 1;
  std::vector<std::uint16_t> extraSamples;
  std::uint32_t tileSize = 0;  // 0: strips
  bool webpLossless = true;    // with WebP compression
  std::vector<std::vector<BYTE>> rows;
  std::vector<Rgb> colourMap;  // 8-bit values, scaled to 16 bits when written
};
void WriteTiff(const std::string& path, const TiffFixture& fixture);

struct JpegFixture {
  int width = 0;
  int height = 0;
  int components = 3;
  int inSpace = 0;    // J_COLOR_SPACE of the pixels given
  int fileSpace = 0;  // J_COLOR_SPACE stored in the file
  bool adobeMarker = true;
  bool progressive = false;
  int quality = 100;
  int lumaSampling = 0;  // h and v sampling of the first component; 0 keeps the library's
  int restartRows = 0;   // a restart marker after every so many rows (a multiple of the MCU height)
  bool arithmetic = false;  // arithmetic coding in place of Huffman's
  std::vector<BYTE> pixels;  // rows from the top, components interleaved
};
void WriteJpeg(const std::string& path, const JpegFixture& fixture);
// A JPEG file's bytes with the fields of its frame header (baseline,
// progressive or arithmetic) replaced.
std::vector<unsigned char> PatchedJpeg(std::vector<unsigned char> jpeg, int precision, int height, int width);

// Bytes with a few words stored little-endian, for hand-made headers.
struct ByteWriter {
  std::vector<unsigned char> bytes;
  ByteWriter& U8(unsigned v);
  ByteWriter& U16(unsigned v);
  ByteWriter& U32(std::uint32_t v);
  ByteWriter& U16BE(unsigned v);
  ByteWriter& U32BE(std::uint32_t v);
  ByteWriter& Append(const std::vector<unsigned char>& more);
};
// A PNG chunk with its length and checksum.
std::vector<unsigned char> PngChunk(const char* type, const std::vector<unsigned char>& data);

// Runs fn in a child process and returns its result (0 to 127), or -1 when
// the child died.
int RunInChild(const std::function<int()>& fn);
// Runs fn without root's privileges (root may write anywhere): in a child
// process when the tests run as root, otherwise here. -1 when the child
// could not drop its privileges.
int RunUnprivileged(const std::function<int()>& fn);
