/*
 * Helpers for the imaging tests. Packed reads a module's block as a 40-byte header, a 1024-byte
 * colour table for 8-bit images, then bottom-up padded rows, and frees it when it goes out of
 * scope. Thin wrappers reach the modules' load, create and save entries and return null or -1 when
 * an entry is missing. Writers build fixture files with libpng, libtiff and libjpeg. Byte helpers
 * and fork-based runners serve hand-made files and unprivileged checks.
 */
#include "tests/imaging/imaging_support.h"

#include <grp.h>
#include <png.h>
#include <sys/wait.h>
#include <tiffio.h>
#include <unistd.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <random>

#include <jpeglib.h>

#include "engine/pmimage.h"

// ---- packed images --------------------------------------------------------

const BITMAPINFOHEADER& Packed::header() const {
  // The header sits at the very start of the block, so the reference points straight into the
  // locked memory.
  return *static_cast<const BITMAPINFOHEADER*>(GlobalLock(handle_));
}

BYTE* Packed::Bits() const {
  // Pixel rows start after the 40-byte header and, for 8-bit images, after a table of 256
  // four-byte entries (1024 bytes).
  return static_cast<BYTE*>(GlobalLock(handle_)) + sizeof(BITMAPINFOHEADER) + (bits() == 8 ? 1024 : 0);
}

RGBQUAD Packed::Table(int i) const {
  const BYTE* table = static_cast<BYTE*>(GlobalLock(handle_)) + sizeof(BITMAPINFOHEADER);
  RGBQUAD q;
  // Entry i lies 4*i bytes into the table; memcpy avoids reading an RGBQUAD through a possibly
  // misaligned pointer.
  std::memcpy(&q, table + 4 * i, 4);
  return q;
}

// Rows are stored bottom-up, so row y counted from the top is stored row height-1-y; with height
// 3, y 0 reads the last stored row.
BYTE Packed::Index(int x, int y) const { return Bits()[std::size_t(height() - 1 - y) * stride() + x]; }

Rgb Packed::Pixel(int x, int y) const {
  if (bits() == 8) {
    RGBQUAD q = Table(Index(x, y));
    return {q.rgbRed, q.rgbGreen, q.rgbBlue};
  }
  const BYTE* p = Bits() + std::size_t(height() - 1 - y) * stride() + 3 * x;
  // Stored bytes are blue, green, red, so they are reversed into the Rgb.
  return {p[2], p[1], p[0]};
}

Pixels Packed::AllPixels() const {
  Pixels all;
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) all.push_back(Pixel(x, y));
  return all;
}

void Packed::SetPixel(int x, int y, Rgb c) {
  // Uses the same 3-byte, bottom-up layout as Pixel, so it only suits 24-bit images such as those
  // from MakeImage.
  BYTE* p = Bits() + std::size_t(height() - 1 - y) * stride() + 3 * x;
  p[0] = BYTE(c.b);
  p[1] = BYTE(c.g);
  p[2] = BYTE(c.r);
}

bool Packed::WellFormed() const {
  if (!handle_ || GlobalSize(handle_) < sizeof(BITMAPINFOHEADER)) return false;
  const BITMAPINFOHEADER& h = header();
  if (h.biSize != 40 || h.biPlanes != 1 || h.biCompression != BI_RGB) return false;
  if (!IsAcceptableImageSize(h.biWidth, h.biHeight) || (h.biBitCount != 8 && h.biBitCount != 24)) return false;
  // For a 5 x 3 24-bit image this is 40 + 16 * 3 = 88. Any other block size, larger or smaller,
  // fails the check.
  const std::size_t expected = 40 + (h.biBitCount == 8 ? 1024 : 0) + std::size_t(stride()) * h.biHeight;
  return GlobalSize(handle_) == expected;
}

// ---- the modules ----------------------------------------------------------

void ImagingTest::SetUpTestSuite() {
  // SetUpTestSuite runs once per derived suite, so the static flag keeps the libraries from being
  // loaded more than once per program.
  static bool loaded = false;
  if (!loaded) LoadImagingLibraries();
  loaded = true;
}

Packed LoadImage(const std::string& path) {
  auto load = ImagingEntry<PFN_IK5FileLoad>("IK5FileLoad");
  EXPECT_NE(load, nullptr);
  // A missing entry yields an empty Packed, which callers test with operator bool.
  return Packed(load ? load(path.c_str(), 0, 0, "", "", "") : nullptr);
}

void ExpectPicture(const Packed& image, int bits, int width, int height, const Pixels& pixels) {
  // ASSERT_* only leaves this helper, so the calling test continues after a failure here.
  ASSERT_TRUE(image);
  EXPECT_TRUE(image.WellFormed());
  EXPECT_EQ(image.bits(), bits);
  EXPECT_EQ(image.width(), width);
  EXPECT_EQ(image.height(), height);
  EXPECT_EQ(image.AllPixels(), pixels);
}

void ExpectTopIndices(const Packed& image, const std::vector<int>& indices) {
  ASSERT_TRUE(image);
  ASSERT_EQ(image.bits(), 8);
  for (std::size_t x = 0; x < indices.size(); ++x) EXPECT_EQ(image.Index(int(x), 0), indices[x]) << x;
}

void ExpectAllNear(const Packed& image, Rgb colour, int tolerance) {
  ASSERT_TRUE(image);
  for (const Rgb& p : image.AllPixels()) {
    ASSERT_NEAR(p.r, colour.r, tolerance) << p;
    ASSERT_NEAR(p.g, colour.g, tolerance) << p;
    ASSERT_NEAR(p.b, colour.b, tolerance) << p;
  }
}

Packed MakeImage(int width, int height, const Pixels& pixels) {
  auto create = ImagingEntry<PFN_IK5CreateImage>("IK5CreateImage");
  EXPECT_NE(create, nullptr);
  // The image is always 24-bit, which SetPixel requires; pixels must hold at least width*height
  // entries.
  Packed image(create ? create(width, height, 24, 255, 255, 255, 0, "", "", "") : nullptr);
  if (!image) return image;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.SetPixel(x, y, pixels[std::size_t(y) * width + x]);
  return image;
}

Pixels PatternPixels(int width, int height) {
  Pixels p;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.push_back({(x * 37 + y * 11) % 256, (y * 53 + 7) % 256, (x * y * 29 + 200) % 256});
  return p;
}

Pixels NoisePixels(int width, int height, unsigned seed) {
  // The same seed always gives the same noise. Each 32-bit draw supplies red, green and blue from
  // its three low bytes, and the top byte is dropped.
  std::mt19937 random(seed);
  Pixels p;
  for (int i = 0; i < width * height; ++i) {
    const std::uint32_t v = random();
    p.push_back({int(v & 255), int((v >> 8) & 255), int((v >> 16) & 255)});
  }
  return p;
}

int SaveBmp(const std::string& path, HGLOBAL image) {
  auto save = ImagingEntry<PFN_IK5BmpFileSave>("IK5BmpFileSave");
  // -1 marks a missing entry, apart from whatever the module itself returns.
  return save ? save(path.c_str(), image, 0, 0, "", "", "") : -1;
}

int SaveJpeg(const std::string& path, HGLOBAL image, int progressive, int quality) {
  auto save = ImagingEntry<PFN_IK5JpegFileSave>("IK5JpegFileSave");
  return save ? save(path.c_str(), image, progressive, quality, 0, "", 0, "", "", "") : -1;
}

int SavePng(const std::string& path, HGLOBAL image, int interlace) {
  auto save = ImagingEntry<PFN_IK5PngFileSave>("IK5PngFileSave");
  return save ? save(path.c_str(), image, interlace, 0, 0, 0, 0, "", 0, "", "", "") : -1;
}

int SaveTiff(const std::string& path, HGLOBAL image, int compression) {
  auto save = ImagingEntry<PFN_IK5TiffFileSave>("IK5TiffFileSave");
  return save ? save(path.c_str(), image, compression, 0, 0, "", 0, "", "", "") : -1;
}

std::vector<Saver> AllSavers() {
  // Names are unique, while extensions repeat across the option variants of one format.
  return {
      {"Bmp", ".bmp", [](const std::string& p, HGLOBAL i) { return SaveBmp(p, i); }},
      {"Jpeg", ".jpg", [](const std::string& p, HGLOBAL i) { return SaveJpeg(p, i, 0, 75); }},
      {"JpegProgressive", ".jpg", [](const std::string& p, HGLOBAL i) { return SaveJpeg(p, i, 1, 90); }},
      {"Png", ".png", [](const std::string& p, HGLOBAL i) { return SavePng(p, i, 0); }},
      {"PngInterlaced", ".png", [](const std::string& p, HGLOBAL i) { return SavePng(p, i, 1); }},
      {"Tiff", ".tif", [](const std::string& p, HGLOBAL i) { return SaveTiff(p, i, 0); }},
      {"TiffPackBits", ".tif", [](const std::string& p, HGLOBAL i) { return SaveTiff(p, i, 5); }},
  };
}

// ---- fixture writers --------------------------------------------------------

namespace {

// The writing itself, apart from the vectors that must outlive the jump.
bool WritePngRows(std::FILE* file, const PngFixture& fixture, png_bytepp rows, png_colorp palette, png_color_16* colour) {
  // libpng reports errors by longjmp to the setjmp point, which destroys the structures and
  // returns false. This is why the caller owns every vector.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, fixture.width, fixture.height, fixture.depth, fixture.colourType,
               fixture.interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // A palette image gets PLTE, and its alpha list becomes tRNS. A grey or RGB image gets its
  // single transparent colour through tRNS instead.
  if (!fixture.palette.empty()) png_set_PLTE(png, info, palette, int(fixture.palette.size()));
  if (!fixture.paletteAlpha.empty())
    png_set_tRNS(png, info, fixture.paletteAlpha.data(), int(fixture.paletteAlpha.size()), nullptr);
  if (!fixture.transparent.empty()) png_set_tRNS(png, info, nullptr, 0, colour);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

void WritePng(const std::string& path, const PngFixture& fixture) {
  std::vector<png_bytep> rows;
  // Row pointers borrow the fixture's rows; libpng's API takes non-const pointers, hence the cast.
  for (const auto& r : fixture.rows) rows.push_back(const_cast<png_bytep>(r.data()));
  std::vector<png_color> palette;
  for (const Rgb& c : fixture.palette) palette.push_back({png_byte(c.r), png_byte(c.g), png_byte(c.b)});
  png_color_16 colour{};
  // One value fills the grey field and three fill red, green and blue; any other count leaves the
  // colour zeroed and unused.
  if (fixture.transparent.size() == 1) colour.gray = png_uint_16(fixture.transparent[0]);
  if (fixture.transparent.size() == 3) {
    colour.red = png_uint_16(fixture.transparent[0]);
    colour.green = png_uint_16(fixture.transparent[1]);
    colour.blue = png_uint_16(fixture.transparent[2]);
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  const bool ok = WritePngRows(file, fixture, rows.data(), palette.data(), &colour);
  // The file is closed before the assertion, because a failing ASSERT returns from this function.
  std::fclose(file);
  ASSERT_TRUE(ok) << path;
}

void WriteTiff(const std::string& path, const TiffFixture& fixture) {
  TIFF* tif = TIFFOpen(path.c_str(), "w");
  ASSERT_NE(tif, nullptr);
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, fixture.width);
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, fixture.height);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, fixture.bits);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, fixture.samples);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, fixture.photometric);
  TIFFSetField(tif, TIFFTAG_COMPRESSION, fixture.compression);
  TIFFSetField(tif, TIFFTAG_ORIENTATION, fixture.orientation);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, fixture.separatePlanes ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
  // The tag is left out for unsigned samples, matching the TIFF default.
  if (fixture.sampleFormat != SAMPLEFORMAT_UINT) TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, fixture.sampleFormat);
  if (!fixture.extraSamples.empty())
    TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, std::uint16_t(fixture.extraSamples.size()), fixture.extraSamples.data());
  if (fixture.compression == COMPRESSION_JPEG) {
    // With YCbCr photometric, JPEGCOLORMODE_RGB lets libtiff accept RGB rows and convert them
    // itself.
    TIFFSetField(tif, TIFFTAG_JPEGQUALITY, 100);
    if (fixture.photometric == PHOTOMETRIC_YCBCR) TIFFSetField(tif, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
  }
  if (fixture.compression == COMPRESSION_WEBP) TIFFSetField(tif, TIFFTAG_WEBP_LOSSLESS, fixture.webpLossless ? 1 : 0);
  if (!fixture.colourMap.empty()) {
    std::vector<std::uint16_t> r, g, b;
    for (const Rgb& c : fixture.colourMap) {
      // Multiplying by 257 maps 0..255 exactly onto 0..65535, so 255 becomes 65535.
      r.push_back(std::uint16_t(c.r * 257));
      g.push_back(std::uint16_t(c.g * 257));
      b.push_back(std::uint16_t(c.b * 257));
    }
    const std::size_t entries = std::size_t(1) << fixture.bits;  // the map always has 2^bits entries
    // Shorter maps are padded with zero entries to the 2^bits size that libtiff expects.
    r.resize(entries);
    g.resize(entries);
    b.resize(entries);
    TIFFSetField(tif, TIFFTAG_COLORMAP, r.data(), g.data(), b.data());
  }
  bool ok = true;
  // Row y of plane s: the whole row, or sample s of each pixel.
  auto planeRow = [&fixture](std::uint32_t y, int s) {
    if (!fixture.separatePlanes) return fixture.rows[y];
    std::vector<BYTE> plane;
    // Each plane takes one byte per pixel, which is why separate planes suit 8-bit samples only.
    for (std::uint32_t x = 0; x < fixture.width; ++x) plane.push_back(fixture.rows[y][x * fixture.samples + s]);
    return plane;
  };
  if (fixture.tileSize) {
    TIFFSetField(tif, TIFFTAG_TILEWIDTH, fixture.tileSize);
    TIFFSetField(tif, TIFFTAG_TILELENGTH, fixture.tileSize);
    const int planes = fixture.separatePlanes ? fixture.samples : 1;
    // With 3 contiguous 8-bit samples and 16-pixel tiles, pixelBits is 24 and tileRow is 48 bytes;
    // with separate planes they are 8 and 16.
    const std::size_t pixelBits = std::size_t(fixture.samples / planes) * fixture.bits;
    const std::size_t tileRow = (fixture.tileSize * pixelBits + 7) / 8;
    for (int s = 0; s < planes; ++s) {
      for (std::uint32_t ty = 0; ty < fixture.height; ty += fixture.tileSize) {
        for (std::uint32_t tx = 0; tx < fixture.width; tx += fixture.tileSize) {
          // The tile starts zeroed, so any area beyond the right or bottom edge of the image stays
          // zero.
          std::vector<BYTE> tile(tileRow * fixture.tileSize);
          for (std::uint32_t r = 0; r < fixture.tileSize && ty + r < fixture.height; ++r) {
            const std::vector<BYTE> row = planeRow(ty + r, s);
            const std::size_t from = tx * pixelBits / 8;
            // Copies are clipped at the row's end. With a width of 20 and a tile at x 16, from is
            // 48 and only 12 of the 60 bytes remain.
            const std::size_t n = std::min(tileRow, row.size() - from);
            std::memcpy(tile.data() + r * tileRow, row.data() + from, n);
          }
          // Once a write fails, the short-circuit skips the remaining writes, and the assertion
          // reports the failure after the file is closed.
          ok = ok && TIFFWriteTile(tif, tile.data(), tx, ty, 0, std::uint16_t(s)) >= 0;
        }
      }
    }
  } else {
    // Several strips per image; JPEG needs whole blocks of 16 rows.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, fixture.compression == COMPRESSION_JPEG ? 16u : 2u);
    for (int s = 0; s < (fixture.separatePlanes ? fixture.samples : 1); ++s) {
      for (std::uint32_t y = 0; y < fixture.height; ++y) {
        std::vector<BYTE> row = planeRow(y, s);
        ok = ok && TIFFWriteScanline(tif, row.data(), y, std::uint16_t(s)) >= 0;
      }
    }
  }
  TIFFClose(tif);
  ASSERT_TRUE(ok) << path;
}

void WriteJpeg(const std::string& path, const JpegFixture& fixture) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  jpeg_compress_struct cinfo;
  jpeg_error_mgr errors;
  cinfo.err = jpeg_std_error(&errors);  // a fixture that cannot be written ends the test program
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, file);
  cinfo.image_width = JDIMENSION(fixture.width);
  cinfo.image_height = JDIMENSION(fixture.height);
  cinfo.input_components = fixture.components;
  cinfo.in_color_space = J_COLOR_SPACE(fixture.inSpace);
  // jpeg_set_defaults depends on in_color_space, so it must follow it. jpeg_set_colorspace then
  // picks the stored space and resets the Adobe marker flag, which is overridden next.
  jpeg_set_defaults(&cinfo);
  jpeg_set_colorspace(&cinfo, J_COLOR_SPACE(fixture.fileSpace));
  cinfo.write_Adobe_marker = fixture.adobeMarker ? TRUE : FALSE;
  // Passing TRUE keeps the quantisation tables baseline-compatible.
  jpeg_set_quality(&cinfo, fixture.quality, TRUE);
  if (fixture.progressive) jpeg_simple_progression(&cinfo);
  cinfo.arith_code = fixture.arithmetic ? TRUE : FALSE;
  if (fixture.lumaSampling) {
    cinfo.comp_info[0].h_samp_factor = fixture.lumaSampling;
    cinfo.comp_info[0].v_samp_factor = fixture.lumaSampling;
  }
  // restart_in_rows counts MCU rows, each 8 times the first component's vertical sampling. For
  // example, 32 rows with sampling 2 gives 2 MCU rows, and 0 writes no restart markers.
  cinfo.restart_in_rows = fixture.restartRows / (8 * cinfo.comp_info[0].v_samp_factor);
  jpeg_start_compress(&cinfo, TRUE);
  for (int y = 0; y < fixture.height; ++y) {
    // Row y starts y*width*components bytes into the interleaved pixels.
    JSAMPROW row = const_cast<JSAMPROW>(fixture.pixels.data() + std::size_t(y) * fixture.width * fixture.components);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::fclose(file);
}

std::vector<unsigned char> PatchedJpeg(std::vector<unsigned char> jpeg, int precision, int height, int width) {
  // The bound keeps bytes i through i+8 inside the buffer.
  for (std::size_t i = 0; i + 9 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2 || jpeg[i + 1] == 0xC9)) {
      // After the 2-byte marker and 2-byte length come precision, then height and width as
      // big-endian 16-bit values; a height of 300 writes 0x01, 0x2C.
      jpeg[i + 4] = static_cast<unsigned char>(precision);
      jpeg[i + 5] = static_cast<unsigned char>(height >> 8);
      jpeg[i + 6] = static_cast<unsigned char>(height & 255);
      jpeg[i + 7] = static_cast<unsigned char>(width >> 8);
      jpeg[i + 8] = static_cast<unsigned char>(width & 255);
      // Only the first frame header found is patched.
      return jpeg;
    }
  }
  ADD_FAILURE() << "no frame header";
  return jpeg;
}

// ---- hand-made bytes --------------------------------------------------------

ByteWriter& ByteWriter::U8(unsigned v) {
  bytes.push_back(static_cast<unsigned char>(v));
  return *this;
}
// Low byte first, so U16(0x1234) appends 0x34 then 0x12.
ByteWriter& ByteWriter::U16(unsigned v) { return U8(v & 255).U8((v >> 8) & 255); }
ByteWriter& ByteWriter::U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
ByteWriter& ByteWriter::U16BE(unsigned v) { return U8((v >> 8) & 255).U8(v & 255); }
// The big-endian forms write the high half and high byte first.
ByteWriter& ByteWriter::U32BE(std::uint32_t v) { return U16BE(v >> 16).U16BE(v & 0xFFFF); }
ByteWriter& ByteWriter::Append(const std::vector<unsigned char>& more) {
  bytes.insert(bytes.end(), more.begin(), more.end());
  return *this;
}

std::vector<unsigned char> PngChunk(const char* type, const std::vector<unsigned char>& data) {
  ByteWriter w;
  w.U32BE(std::uint32_t(data.size()));
  const std::size_t typeAt = w.bytes.size();
  for (int i = 0; i < 4; ++i) w.U8(static_cast<unsigned char>(type[i]));
  w.Append(data);
  // The CRC covers the type and data but not the length, as PNG requires; empty data still gives a
  // valid 12-byte chunk.
  const uLong crc = crc32(0L, w.bytes.data() + typeAt, uInt(w.bytes.size() - typeAt));
  return w.U32BE(std::uint32_t(crc)).bytes;
}

// ---- privileges -------------------------------------------------------------

int RunInChild(const std::function<int()>& fn) {
  // Unflushed stdio buffers would otherwise be written by both the parent and the child.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return -1;
  // _exit skips the child's exit handlers and test teardown. The result is masked to 7 bits so it
  // fits the range the parent accepts.
  if (child == 0) ::_exit(fn() & 0x7F);
  int status = 0;
  // A failed wait, a signal death or an exit status above 127, such as the 255 from a failed
  // privilege drop, all become -1.
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 0x7F) return -1;
  return WEXITSTATUS(status);
}

int RunUnprivileged(const std::function<int()>& fn) {
  // Without root, fn runs in this process and its result is returned unchanged.
  if (::geteuid() != 0) return fn();
  return RunInChild([&] {
    constexpr uid_t kNobody = 65534;
    // Supplementary groups and the group are dropped before the user id, because setgid would be
    // refused once the user is no longer root.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(255);
    return fn();
  });
}
