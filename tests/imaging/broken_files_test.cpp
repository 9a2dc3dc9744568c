// Damaged, cut-short and hostile files: every reader returns null without
// crashing, hanging or allocating for a size it refuses.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <functional>
#include <random>

#include "tests/imaging/allocation_probe.h"
#include "tests/imaging/bmp_builder.h"
#include "tests/imaging/imaging_support.h"

#include <cstdio>
#include <jpeglib.h>
#include <tiffio.h>

namespace {

class BrokenFilesTest : public ImagingTest {
 protected:
  // Loads bytes written to a file; the result must be null.
  void ExpectRefused(const std::vector<unsigned char>& bytes, const std::string& what) {
    Packed image = LoadImage(dir.Write("broken", bytes));
    EXPECT_FALSE(image) << what;
  }
};

struct Sample {
  std::string name;
  std::vector<unsigned char> bytes;
  bool checksummed;  // every damage is detectable
};

// An uncompressed RGB picture in separate planes of 16 x 16 tiles, which
// libtiff's RGBA decoding reads, in tiles of 256 bytes.
TiffFixture TiledPlanes(int width, int height) {
  TiffFixture f;
  f.width = std::uint32_t(width);
  f.height = std::uint32_t(height);
  f.samples = 3;
  f.photometric = PHOTOMETRIC_RGB;
  f.separatePlanes = true;
  f.tileSize = 16;
  const Pixels pixels = PatternPixels(width, height);
  for (int y = 0; y < height; ++y) {
    std::vector<BYTE> row;
    for (int x = 0; x < width; ++x) {
      const Rgb& c = pixels[std::size_t(y * width + x)];
      row.insert(row.end(), {BYTE(c.r), BYTE(c.g), BYTE(c.b)});
    }
    f.rows.push_back(row);
  }
  return f;
}

// One sound file of each kind the readers take.
std::vector<Sample> Samples(const TempDir& dir) {
  Packed image = MakeImage(12, 9, PatternPixels(12, 9));
  std::vector<Sample> samples;
  auto add = [&](const std::string& name, bool checksummed, const std::function<int(const std::string&)>& save) {
    const std::string path = dir.File("sample-" + name);
    EXPECT_EQ(save(path), 1) << name;
    samples.push_back({name, TempDir::Read(path), checksummed});
  };
  add("bmp", false, [&](const std::string& p) { return SaveBmp(p, image.get()); });
  add("jpeg", false, [&](const std::string& p) { return SaveJpeg(p, image.get(), 0, 90); });
  add("jpeg-progressive", false, [&](const std::string& p) { return SaveJpeg(p, image.get(), 1, 90); });
  add("png", true, [&](const std::string& p) { return SavePng(p, image.get(), 0); });
  add("png-interlaced", true, [&](const std::string& p) { return SavePng(p, image.get(), 1); });
  add("tiff", false, [&](const std::string& p) { return SaveTiff(p, image.get(), 0); });
  add("tiff-packbits", false, [&](const std::string& p) { return SaveTiff(p, image.get(), 5); });
  WriteTiff(dir.File("sample-tiff-tiled-planes"), TiledPlanes(12, 9));
  samples.push_back({"tiff-tiled-planes", TempDir::Read(dir.File("sample-tiff-tiled-planes")), false});
  BmpFile rle;
  rle.width = 4;
  rle.height = 2;
  rle.bits = 8;
  rle.compression = BI_RLE8;
  rle.palette = {{1, 2, 3}, {4, 5, 6}};
  rle.pixels = {4, 1, 0, 0, 2, 0, 0, 3, 1, 0, 1, 0, 0, 1};
  samples.push_back({"bmp-rle8", rle.Bytes(), false});
  for (const Sample& s : samples) EXPECT_TRUE(LoadImage(dir.Write("sound", s.bytes))) << s.name << " is not sound";
  return samples;
}

// A little-endian TIFF with its directory first and the pixel data after
// it. Tags are given in ascending order; the value of tag 273, 324 or 513
// (the data's offset) is filled in.
struct TiffTag {
  std::uint16_t tag;
  std::uint16_t type;  // 3 SHORT, 4 LONG
  std::uint32_t value;
  std::uint16_t second = 0;  // a second SHORT value, when not 0
};

std::vector<unsigned char> HandTiff(const std::vector<TiffTag>& tags, const std::vector<unsigned char>& data) {
  ByteWriter w;
  w.U8('I').U8('I').U16(42).U32(8).U16(unsigned(tags.size()));
  const std::uint32_t dataOffset = 8 + 2 + 12 * std::uint32_t(tags.size()) + 4;
  for (const TiffTag& t : tags) {
    const std::uint32_t value = (t.tag == 273 || t.tag == 324 || t.tag == 513) ? dataOffset : t.value;
    w.U16(t.tag).U16(t.type).U32(t.second ? 2 : 1);
    if (t.type == 3) {
      w.U16(value).U16(t.second);
    } else {
      w.U32(value);
    }
  }
  w.U32(0);
  return w.Append(data).bytes;
}

// The tags of a w x h grey picture that come before the layout's own.
std::vector<TiffTag> GreyTags(std::uint32_t width, std::uint32_t height) {
  return {{256, 4, width}, {257, 4, height}, {258, 3, 8}, {259, 3, 1}, {262, 3, 1}};
}

// A grey picture in one strip.
std::vector<unsigned char> GreyTiff(std::uint32_t width, std::uint32_t height, const std::vector<unsigned char>& data) {
  std::vector<TiffTag> tags = GreyTags(width, height);
  tags.insert(tags.end(), {{273, 4, 0}, {277, 3, 1}, {278, 4, height}, {279, 4, width * height}});
  return HandTiff(tags, data);
}

std::vector<unsigned char> HandPng(std::uint32_t width, std::uint32_t height, int colourType,
                                   const std::vector<unsigned char>& raw) {
  ByteWriter ihdr;
  ihdr.U32BE(width).U32BE(height).U8(8).U8(colourType).U8(0).U8(0).U8(0);
  std::vector<unsigned char> packed(compressBound(uLong(raw.size())));
  uLongf packedSize = uLongf(packed.size());
  compress(packed.data(), &packedSize, raw.data(), uLong(raw.size()));
  packed.resize(packedSize);
  ByteWriter png;
  png.Append({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
  return png.Append(PngChunk("IHDR", ihdr.bytes)).Append(PngChunk("IDAT", packed)).Append(PngChunk("IEND", {})).bytes;
}

}  // namespace

TEST_F(BrokenFilesTest, EveryCutShortFileIsRefused) {
  for (const Sample& s : Samples(dir)) {
    const std::size_t n = s.bytes.size();
    for (std::size_t length : {std::size_t(0), std::size_t(1), std::size_t(2), std::size_t(4), std::size_t(8),
                               std::size_t(13), std::size_t(30), std::size_t(60), n / 4, n / 2, 3 * n / 4, n - 2,
                               n - 1}) {
      if (length >= n) continue;
      ExpectRefused({s.bytes.begin(), s.bytes.begin() + std::ptrdiff_t(length)},
                    s.name + " cut to " + std::to_string(length) + " of " + std::to_string(n));
    }
  }
}

// Damage the reader cannot see (a changed pixel value) may load; anything
// it returns is a sound packed image. PNG checksums everything, so every
// damaged PNG is refused.
TEST_F(BrokenFilesTest, DamagedFilesLoadSoundOrNotAtAll) {
  for (const Sample& s : Samples(dir)) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
      std::mt19937 random(seed);
      std::vector<unsigned char> bytes = s.bytes;
      // Odd seeds flip one bit, even ones overwrite eight random bytes.
      if (seed % 2) {
        const std::size_t bit = random() % (bytes.size() * 8);
        bytes[bit / 8] ^= static_cast<unsigned char>(1u << (bit % 8));
      } else {
        for (int k = 0; k < 8; ++k) bytes[random() % bytes.size()] = static_cast<unsigned char>(random());
      }
      if (bytes == s.bytes) continue;
      Packed image = LoadImage(dir.Write("damaged", bytes));
      const std::string what = s.name + " seed " + std::to_string(seed);
      if (s.checksummed) {
        EXPECT_FALSE(image) << what;
      } else if (image) {
        EXPECT_TRUE(image.WellFormed()) << what;
      }
    }
  }
}

TEST_F(BrokenFilesTest, HugeAndEmptySizesAreRefused) {
  std::vector<unsigned char> jpeg;
  {
    Packed image = MakeImage(16, 16, PatternPixels(16, 16));
    ASSERT_EQ(SaveJpeg(dir.File("s.jpg"), image.get(), 0, 90), 1);
    jpeg = TempDir::Read(dir.File("s.jpg"));
  }
  const std::vector<unsigned char> few(64, 7);
  auto bmp = [&](std::int32_t w, std::int32_t h) {
    BmpFile f;
    f.width = w;
    f.height = h;
    f.pixels = few;
    return f.Bytes();
  };
  const std::pair<std::string, std::vector<unsigned char>> cases[] = {
      {"bmp 100000 x 100000", bmp(100000, 100000)},
      {"bmp 100000 x -100000", bmp(100000, -100000)},
      {"bmp height -2^31", bmp(5, INT32_MIN)},
      // Within the limit but far longer than the file: refused before allocating.
      {"bmp 30000 x 30000 without its rows", bmp(kMaxImageDimension, kMaxImageDimension)},
      {"bmp width 0", bmp(0, 5)},
      {"bmp height 0", bmp(5, 0)},
      {"bmp width -5", bmp(-5, 5)},
      {"png 100000 x 100000", HandPng(100000, 100000, 2, few)},
      {"png 30001 x 1", HandPng(kMaxImageDimension + 1, 1, 2, few)},
      {"png 30000 x 64 without its rows", HandPng(kMaxImageDimension, 64, 2, few)},
      {"png width 0", HandPng(0, 5, 2, few)},
      {"png height 0", HandPng(5, 0, 2, few)},
      {"tiff 100000 x 100000", GreyTiff(100000, 100000, few)},
      {"tiff 30000 x 64 without its rows", GreyTiff(kMaxImageDimension, 64, few)},
      {"tiff width 0", GreyTiff(0, 5, few)},
      {"tiff height 0", GreyTiff(5, 0, few)},
      {"jpeg 65000 x 65000", PatchedJpeg(jpeg, 8, 65000, 65000)},
      {"jpeg 30000 x 64 without its data", PatchedJpeg(jpeg, 8, 64, kMaxImageDimension)},
      {"jpeg height 0", PatchedJpeg(jpeg, 8, 0, 16)},
      {"jpeg width 0", PatchedJpeg(jpeg, 8, 16, 0)},
      {"jpeg 12-bit samples", PatchedJpeg(jpeg, 12, 16, 16)},
  };
  for (const auto& [what, bytes] : cases) ExpectRefused(bytes, what);
}

TEST_F(BrokenFilesTest, FilesOfNoKnownKindAreRefused) {
  const std::pair<std::string, std::vector<unsigned char>> cases[] = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o', '\n'}},
      {"bmp magic only", {'B', 'M'}},
      {"bmp magic and junk", {'B', 'M', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
      {"png magic and junk", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H'}},
      {"tiff magic and junk", {'I', 'I', 42, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3}},
      {"big-endian tiff magic", {'M', 'M', 0, 42, 0, 0, 0, 8, 0, 0}},
      {"jpeg magic and junk", {0xFF, 0xD8, 0xFF, 0xE0, 0, 2, 0xFF, 0xD9}},
  };
  for (const auto& [what, bytes] : cases) ExpectRefused(bytes, what);

  auto load = ImagingEntry<PFN_IK5FileLoad>("IK5FileLoad");
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(load(dir.File("missing.bmp").c_str(), 0, 0, "", "", ""), nullptr);
  EXPECT_EQ(load(dir.path().c_str(), 0, 0, "", "", ""), nullptr);  // a folder
  EXPECT_EQ(load("", 0, 0, "", "", ""), nullptr);
  EXPECT_EQ(load(nullptr, 0, 0, "", "", ""), nullptr);
  // A pipe with no writer must not block the reader.
  const std::string fifo = dir.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(load(fifo.c_str(), 0, 0, "", "", ""), nullptr);
}

TEST_F(BrokenFilesTest, BmpLayoutsTheReaderDoesNotTakeAreRefused) {
  auto make = [](int bits, std::uint32_t compression, std::int32_t height = 2) {
    BmpFile f;
    f.width = 4;
    f.height = height;
    f.bits = bits;
    f.compression = compression;
    f.pixels = std::vector<unsigned char>(64, 0);
    if (bits <= 8) f.palette = {{0, 0, 0}, {255, 255, 255}};
    return f;
  };
  BmpFile gappyMask = make(16, BI_BITFIELDS);
  gappyMask.masks = {0xF00F, 0x00F0, 0x0F00};
  BmpFile os2Huffman = make(1, 3);
  os2Huffman.headerSize = 64;
  std::vector<unsigned char> unknownHeader = make(24, BI_RGB).Bytes();
  unknownHeader[14] = 20;
  std::vector<unsigned char> offsetPastEnd = make(24, BI_RGB).Bytes();
  offsetPastEnd[10] = 0xF0;
  std::vector<unsigned char> offsetInHeader = make(24, BI_RGB).Bytes();
  offsetInHeader[10] = 20;
  BmpFile unfinishedRuns = make(8, BI_RLE8);
  unfinishedRuns.pixels = {4, 1, 0, 0, 3, 1};  // the second row never ends
  BmpFile literalPastEnd = make(8, BI_RLE8);
  literalPastEnd.pixels = {0, 200, 1, 2, 3};
  const std::pair<std::string, std::vector<unsigned char>> cases[] = {
      {"2-bit", make(2, BI_RGB).Bytes()},
      {"RLE8 at 4 bits", make(4, BI_RLE8).Bytes()},
      {"RLE4 at 8 bits", make(8, BI_RLE4).Bytes()},
      {"RLE top-down", make(8, BI_RLE8, -2).Bytes()},
      {"bit fields at 24 bits", make(24, BI_BITFIELDS).Bytes()},
      {"embedded JPEG", make(24, 4).Bytes()},
      {"mask with a gap", gappyMask.Bytes()},
      {"OS/2 Huffman", os2Huffman.Bytes()},
      {"unknown header size", unknownHeader},
      {"pixel offset past the end", offsetPastEnd},
      {"pixel offset inside the header", offsetInHeader},
      {"runs that stop early", unfinishedRuns.Bytes()},
      {"literal run past the data", literalPastEnd.Bytes()},
  };
  for (const auto& [what, bytes] : cases) ExpectRefused(bytes, what);
}

TEST_F(BrokenFilesTest, TiffTilesTooLargeToHoldAreRefused) {
  // An 8 x 8 grey picture in one tile of the given side.
  auto tiled = [](std::uint32_t side) {
    std::vector<TiffTag> tags = GreyTags(8, 8);
    tags.insert(tags.end(), {{277, 3, 1}, {322, 4, side}, {323, 4, side}, {324, 4, 0}, {325, 4, 256}});
    return HandTiff(tags, std::vector<unsigned char>(256, 1));
  };
  ExpectRefused(tiled(1u << 18), "tile of 2^18 x 2^18");
  // A sane tile loads, so the tile size is what is refused.
  Packed sane = LoadImage(dir.Write("sane.tif", tiled(16)));
  ASSERT_TRUE(sane);
  EXPECT_EQ(sane.Pixel(7, 7), (Rgb{1, 1, 1}));
}

// A progressive file of more scans than any real one would keep the
// decoder busy for each of them; it is refused, the usual kind loads.
TEST_F(BrokenFilesTest, JpegWithAnAbsurdNumberOfScansIsRefused) {
  auto write = [&](const std::string& path, int refinements) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = 16;
    cinfo.image_height = 16;
    cinfo.input_components = 1;
    cinfo.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    // DC first, then each AC coefficient alone, refined bit by bit.
    std::vector<jpeg_scan_info> scans;
    scans.push_back({1, {0}, 0, 0, 0, 0});
    for (int k = 1; k < 64; ++k) {
      scans.push_back({1, {0}, k, k, 0, refinements});
      for (int al = refinements; al > 0; --al) scans.push_back({1, {0}, k, k, al, al - 1});
    }
    cinfo.scan_info = scans.data();
    cinfo.num_scans = int(scans.size());
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(16);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) row[x] = JSAMPLE((x * 16 + y * 5) & 255);
      JSAMPROW r = row.data();
      jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(file);
  };
  write(dir.File("usual.jpg"), 1);  // 127 scans
  write(dir.File("absurd.jpg"), 8);  // 568 scans
  EXPECT_TRUE(LoadImage(dir.File("usual.jpg")));
  EXPECT_FALSE(LoadImage(dir.File("absurd.jpg")));
}

// A tiny file that declares an ancillary chunk of a gigabyte must fail at
// once, without reserving memory for the chunk: the reader has no use for
// text, calibration, palette suggestions or Exif.
TEST_F(BrokenFilesTest, PngChunksDeclaringAGigabyteFailWithoutReservingIt) {
  ByteWriter ihdr;
  ihdr.U32BE(1).U32BE(1).U8(8).U8(2).U8(0).U8(0).U8(0);
  for (const char* type : {"tEXt", "iTXt", "zTXt", "pCAL", "sCAL", "sPLT", "eXIf"}) {
    SCOPED_TRACE(type);
    ByteWriter png;
    png.Append({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}).Append(PngChunk("IHDR", ihdr.bytes));
    png.U32BE(1u << 30);
    for (int i = 0; i < 4; ++i) png.U8(static_cast<unsigned char>(type[i]));
    png.Append({'k', 'e', 'y', 0, 'v', 'a', 'l', 'u', 'e'});
    ASSERT_LT(png.bytes.size(), 60u);
    const std::string path = dir.Write("chunk.png", png.bytes);
    AllocationProbe probe;
    EXPECT_FALSE(LoadImage(path));
    EXPECT_LT(probe.Largest(), std::size_t(1) << 20);
  }
}

namespace {

// The RGBA reads the TIFF reader asks libtiff for while a test records
// them: the first row and the number of rows of each.
std::vector<std::pair<int, std::uint32_t>>* rgbaReads = nullptr;
// What a test does before each of them.
std::function<void()> beforeRgbaRead;

}  // namespace

// Takes the place of libtiff's own for the whole test program, and passes
// each call on to it.
extern "C" int TIFFRGBAImageGet(TIFFRGBAImage* image, std::uint32_t* raster, std::uint32_t width,
                                std::uint32_t height) {
  using Get = int (*)(TIFFRGBAImage*, std::uint32_t*, std::uint32_t, std::uint32_t);
  static const auto libtiffs = reinterpret_cast<Get>(::dlsym(RTLD_NEXT, "TIFFRGBAImageGet"));
  if (rgbaReads) rgbaReads->push_back({image->row_offset, height});
  if (beforeRgbaRead) beforeRgbaRead();
  return libtiffs(image, raster, width, height);
}

namespace {

// An old-style JPEG TIFF of a JPEG stream taken apart as the old writers
// stored it: the quantisation and Huffman tables in tags of their own (one
// per component) and the entropy-coded data alone, in one strip, or one
// strip per restart interval of stripRows rows.
std::vector<unsigned char> OldJpegTiff(int width, int height, int sampling, int stripRows,
                                       const std::vector<unsigned char>& jpeg) {
  std::vector<std::vector<unsigned char>> quant, dc, ac, strips;
  for (std::size_t i = 2; i + 4 <= jpeg.size();) {
    const unsigned marker = jpeg[i + 1];
    const std::size_t length = std::size_t(jpeg[i + 2]) << 8 | jpeg[i + 3];
    const std::size_t end = i + 2 + length;
    if (marker == 0xDB) {
      for (std::size_t p = i + 4; p + 65 <= end; p += 65)
        quant.emplace_back(jpeg.begin() + long(p + 1), jpeg.begin() + long(p + 65));
    } else if (marker == 0xC4) {
      for (std::size_t p = i + 4; p < end;) {
        std::size_t symbols = 0;
        for (int k = 0; k < 16; ++k) symbols += jpeg[p + 1 + k];
        (jpeg[p] >> 4 ? ac : dc).emplace_back(jpeg.begin() + long(p + 1), jpeg.begin() + long(p + 17 + symbols));
        p += 17 + symbols;
      }
    } else if (marker == 0xDA) {
      // The entropy-coded data up to the end-of-image marker, cut at the
      // restart markers.
      strips.emplace_back();
      for (std::size_t p = end; p + 2 < jpeg.size(); ++p) {
        if (jpeg[p] == 0xFF && jpeg[p + 1] >= 0xD0 && jpeg[p + 1] <= 0xD7) {
          strips.emplace_back();
          ++p;
        } else {
          strips.back().push_back(jpeg[p]);
        }
      }
      break;
    }
    i = end;
  }
  EXPECT_EQ(quant.size(), 2u);
  EXPECT_EQ(dc.size(), 2u);
  EXPECT_EQ(ac.size(), 2u);
  EXPECT_EQ(strips.size(), std::size_t((height + stripRows - 1) / stripRows));
  struct Entry {
    std::uint16_t tag, type;
    std::vector<std::uint32_t> values;  // a pair of SHORTs or one LONG fit in the field
  };
  // Header, directory, then the arrays, the tables and the strips.
  const std::size_t entryCount = 15;
  std::uint32_t at = 8 + 2 + 12 * entryCount + 4;
  ByteWriter data;
  auto place = [&](const std::vector<unsigned char>& bytes) {
    const std::uint32_t offset = at + std::uint32_t(data.bytes.size());
    data.Append(bytes);
    return offset;
  };
  // Luminance uses the first of each kind of table, both colour components the second.
  auto placeTables = [&](const std::vector<std::vector<unsigned char>>& tables) {
    const std::uint32_t first = place(tables[0]), second = place(tables[1]);
    return std::vector<std::uint32_t>{first, second, second};
  };
  // Arrays of more than one LONG go first, so reserve their room.
  const std::size_t arrayBytes = 4 * (3 * 3 + (strips.size() > 1 ? 2 * strips.size() : 0));
  at += std::uint32_t(arrayBytes);
  const auto quantAt = placeTables(quant), dcAt = placeTables(dc), acAt = placeTables(ac);
  std::vector<std::uint32_t> stripAt, stripBytes;
  for (const auto& strip : strips) {
    stripAt.push_back(place(strip));
    stripBytes.push_back(std::uint32_t(strip.size()));
  }
  const auto w = std::uint32_t(width), h = std::uint32_t(height), s = std::uint32_t(sampling);
  const std::uint32_t mcuSide = 8 * s;
  const std::uint32_t interval = (w + mcuSide - 1) / mcuSide * (std::uint32_t(stripRows) / mcuSide);
  const std::vector<Entry> entries = {
      {256, 4, {w}},           {257, 4, {h}},       {258, 3, {8}},      {259, 3, {6}},          {262, 3, {6}},
      {273, 4, stripAt},       {277, 3, {3}},       {278, 4, {std::uint32_t(stripRows)}},       {279, 4, stripBytes},
      {512, 3, {1}},           {515, 3, {strips.size() > 1 ? interval : 0}},                    {519, 4, quantAt},
      {520, 4, dcAt},          {521, 4, acAt},      {530, 3, {s, s}}};
  EXPECT_EQ(entries.size(), entryCount);
  ByteWriter file, arrays;
  std::uint32_t arrayAt = 8 + 2 + 12 * std::uint32_t(entryCount) + 4;
  file.U8('I').U8('I').U16(42).U32(8).U16(unsigned(entryCount));
  for (const Entry& e : entries) {
    file.U16(e.tag).U16(e.type).U32(std::uint32_t(e.values.size()));
    if (e.type == 3) {
      file.U16(e.values[0]).U16(e.values.size() > 1 ? e.values[1] : 0);
    } else if (e.values.size() == 1) {
      file.U32(e.values[0]);
    } else {
      file.U32(arrayAt);
      for (std::uint32_t v : e.values) arrays.U32(v);
      arrayAt += 4 * std::uint32_t(e.values.size());
    }
  }
  file.U32(0);
  EXPECT_EQ(arrays.bytes.size(), arrayBytes);
  return file.Append(arrays.bytes).Append(data.bytes).bytes;
}

}  // namespace

// Old-style JPEG TIFFs: luminance sampled 2 x 2 in a single strip, and
// unsampled; both taller than a band of libtiff's RGBA decoding, with a
// different colour in each band of 16 rows, so that rows decoded from the
// wrong place show. They load right, read by libtiff in one piece: its
// old-style JPEG decoding reads wrong rows, or past its buffers, when
// asked for rows from the middle of a strip.
TEST_F(BrokenFilesTest, OldStyleJpegTiffsGiveThePicture) {
  auto colour = [](int y) { return Rgb{(y / 16) * 70 % 200 + 20, 200 - (y / 16) * 30 % 180, (y / 16) % 2 ? 230 : 30}; };
  for (auto [sampling, width, height, stripRows] :
       {std::tuple{2, 24, 96, 96}, std::tuple{1, 33, 130, 130}, std::tuple{2, 40, 96, 16}, std::tuple{1, 33, 130, 8}}) {
    SCOPED_TRACE("sampling " + std::to_string(sampling) + ", strips of " + std::to_string(stripRows));
    JpegFixture jpeg;
    jpeg.width = width;
    jpeg.height = height;
    jpeg.inSpace = JCS_RGB;
    jpeg.fileSpace = JCS_YCbCr;
    jpeg.lumaSampling = sampling;
    jpeg.restartRows = stripRows < height ? stripRows : 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Rgb c = colour(y);
        jpeg.pixels.insert(jpeg.pixels.end(), {BYTE(c.r), BYTE(c.g), BYTE(c.b)});
      }
    }
    WriteJpeg(dir.File("stream.jpg"), jpeg);
    const auto tiff = OldJpegTiff(width, height, sampling, stripRows, TempDir::Read(dir.File("stream.jpg")));
    std::vector<std::pair<int, std::uint32_t>> reads;
    rgbaReads = &reads;
    Packed image = LoadImage(dir.Write("old-jpeg.tif", tiff));
    rgbaReads = nullptr;
    EXPECT_EQ(reads, (std::vector<std::pair<int, std::uint32_t>>{{0, std::uint32_t(height)}}));
    ASSERT_TRUE(image);
    ASSERT_TRUE(image.WellFormed());
    ASSERT_EQ(image.width(), width);
    ASSERT_EQ(image.height(), height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Rgb want = colour(y), got = image.Pixel(x, y);
        ASSERT_TRUE(std::abs(got.r - want.r) <= 4 && std::abs(got.g - want.g) <= 4 && std::abs(got.b - want.b) <= 4)
            << "(" << x << ", " << y << ") is " << got << ", not " << want;
      }
    }
  }
}

// Sample counts that do not fit the photometric interpretation (a palette
// or grey picture of 65535 samples per pixel, a colour one of two) are
// refused before anything is reserved for their rows.
TEST_F(BrokenFilesTest, TiffSampleCountsThatDoNotFitAreRefusedBeforeReading) {
  auto fixture = [](int photometric, int samples, int bits) {
    TiffFixture f;
    f.width = 64;
    f.height = 2;
    f.bits = bits;
    f.samples = samples;
    f.photometric = photometric;
    f.compression = COMPRESSION_ADOBE_DEFLATE;  // keeps the file small
    f.rows.assign(2, std::vector<BYTE>((std::size_t(64) * samples * bits + 7) / 8, 0));
    if (photometric == PHOTOMETRIC_PALETTE) f.colourMap = {{1, 2, 3}};
    return f;
  };
  const std::pair<std::string, TiffFixture> cases[] = {
      {"palette of 65535 samples", fixture(PHOTOMETRIC_PALETTE, 65535, 8)},
      {"grey of 65535 samples", fixture(PHOTOMETRIC_MINISBLACK, 65535, 8)},
      {"grey of 1000 samples", fixture(PHOTOMETRIC_MINISBLACK, 1000, 16)},
      {"rgb of 65535 samples", fixture(PHOTOMETRIC_RGB, 65535, 8)},
      {"rgb of 2 samples", fixture(PHOTOMETRIC_RGB, 2, 8)},
  };
  for (const auto& [what, f] : cases) {
    SCOPED_TRACE(what);
    WriteTiff(dir.File("samples.tif"), f);
    AllocationProbe probe;
    EXPECT_FALSE(LoadImage(dir.File("samples.tif")));
    EXPECT_LT(probe.Largest(), std::size_t(1) << 20);
  }
}

// A small file of every kind that declares a 30000 x 30000 picture is
// refused before the picture's memory is reserved: its data cannot hold
// such a picture, whatever the compression could do.
TEST_F(BrokenFilesTest, SmallFilesDeclaringHugePicturesReserveNothingForThem) {
  const std::vector<unsigned char> few(64, 7);
  const std::uint32_t side = kMaxImageDimension;
  BmpFile plain;
  plain.width = std::int32_t(side);
  plain.height = std::int32_t(side);
  plain.pixels = few;
  BmpFile runs = plain;  // runs for a few rows, then the data ends
  runs.bits = 8;
  runs.compression = BI_RLE8;
  runs.palette = {{1, 2, 3}};
  runs.pixels = {255, 0, 255, 0, 0, 0, 255, 1, 255, 1, 0, 0};
  auto tiff = [&](std::uint32_t compression) {
    std::vector<TiffTag> tags = GreyTags(side, side);
    tags[3].value = compression;
    tags.insert(tags.end(), {{273, 4, 0}, {277, 3, 1}, {278, 4, side}, {279, 4, std::uint32_t(few.size())}});
    return HandTiff(tags, few);
  };
  std::vector<unsigned char> jpeg, progressive;
  {
    Packed image = MakeImage(16, 16, PatternPixels(16, 16));
    ASSERT_EQ(SaveJpeg(dir.File("s.jpg"), image.get(), 0, 90), 1);
    ASSERT_EQ(SaveJpeg(dir.File("p.jpg"), image.get(), 1, 90), 1);
    jpeg = PatchedJpeg(TempDir::Read(dir.File("s.jpg")), 8, int(side), int(side));
    progressive = PatchedJpeg(TempDir::Read(dir.File("p.jpg")), 8, int(side), int(side));
  }
  const std::pair<std::string, std::vector<unsigned char>> cases[] = {
      {"bmp", plain.Bytes()},
      {"bmp run-length", runs.Bytes()},
      {"png", HandPng(side, side, 2, few)},
      {"tiff", tiff(COMPRESSION_NONE)},
      {"tiff PackBits", tiff(COMPRESSION_PACKBITS)},
      {"tiff LZW", tiff(COMPRESSION_LZW)},
      {"tiff Deflate", tiff(COMPRESSION_ADOBE_DEFLATE)},
      {"jpeg", jpeg},
      {"jpeg progressive", progressive},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    const std::string path = dir.Write("huge", bytes);
    AllocationProbe probe;
    EXPECT_FALSE(LoadImage(path));
    EXPECT_LT(probe.Largest(), std::size_t(64) << 20);
  }
}

// A compression the linked libtiff cannot decode is refused at once, before
// the picture's memory is reserved, whatever size the file declares.
TEST_F(BrokenFilesTest, TiffCompressionsWithoutADecoderReserveNothing) {
  const std::vector<unsigned char> few(64, 7);
  const std::uint32_t side = kMaxImageDimension;
  // JPEG 2000, WebP, LZMA, ZSTD and a code no codec has; the ones this
  // libtiff was built with are decodable and not cases here.
  int tried = 0;
  for (std::uint32_t compression : {34712u, 50001u, 34925u, 50000u, 40123u}) {
    if (TIFFIsCODECConfigured(std::uint16_t(compression))) continue;
    SCOPED_TRACE(compression);
    ++tried;
    std::vector<TiffTag> tags = GreyTags(side, side);
    tags[3].value = compression;
    tags.insert(tags.end(), {{273, 4, 0}, {277, 3, 1}, {278, 4, side}, {279, 4, std::uint32_t(few.size())}});
    const std::string path = dir.Write("codec.tif", HandTiff(tags, few));
    AllocationProbe probe;
    EXPECT_FALSE(LoadImage(path));
    EXPECT_LT(probe.Largest(), std::size_t(1) << 20);
  }
  EXPECT_GE(tried, 2);
}

// A file cut short while its tiles are read is refused: the reader reads
// it rather than map it, so the missing bytes are a short read to libtiff,
// not a fault. Whole, the file loads.
TEST_F(BrokenFilesTest, ATiffCutShortWhileItIsReadIsRefused) {
  const std::string path = dir.File("shrinking.tif");
  WriteTiff(path, TiledPlanes(40, 150));
  Packed whole = LoadImage(path);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole.AllPixels(), PatternPixels(40, 150));
  const std::uintmax_t size = std::filesystem::file_size(path);
  for (const std::uintmax_t cut : {std::uintmax_t(16), size / 4, size / 2, 3 * size / 4}) {
    SCOPED_TRACE(cut);
    WriteTiff(path, TiledPlanes(40, 150));
    beforeRgbaRead = [&path, cut] { std::filesystem::resize_file(path, cut); };
    EXPECT_FALSE(LoadImage(path));
    beforeRgbaRead = nullptr;
  }
}
