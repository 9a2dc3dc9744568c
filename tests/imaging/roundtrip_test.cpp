// Saving through each writer and loading the file back.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "tests/imaging/imaging_support.h"

namespace {

class RoundTripTest : public ImagingTest {};

std::uint32_t Le32(const std::vector<unsigned char>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}

int LargestDifference(const Pixels& a, const Pixels& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    largest = std::max({largest, std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)});
  }
  return largest;
}

// Whether the JPEG file holds a start-of-frame marker of the given kind.
bool HasMarker(const std::vector<unsigned char>& file, unsigned char marker) {
  for (std::size_t i = 0; i + 1 < file.size(); ++i)
    if (file[i] == 0xFF && file[i + 1] == marker) return true;
  return false;
}

int TiffCompression(const std::string& path) {
  TIFF* tif = TIFFOpen(path.c_str(), "r");
  if (!tif) return -1;
  std::uint16_t compression = 0;
  TIFFGetField(tif, TIFFTAG_COMPRESSION, &compression);
  TIFFClose(tif);
  return compression;
}

}  // namespace

// The lossless formats give back every byte, for odd widths (row padding)
// and every option.
TEST_F(RoundTripTest, LosslessFormatsGiveBackEveryPixel) {
  const int sizes[][2] = {{1, 1}, {7, 5}, {13, 9}};
  for (const auto& size : sizes) {
    const Pixels pixels = PatternPixels(size[0], size[1]);
    Packed source = MakeImage(size[0], size[1], pixels);
    ASSERT_TRUE(source);
    const std::pair<const char*, std::function<int(const std::string&)>> savers[] = {
        {"bmp", [&](const std::string& p) { return SaveBmp(p, source.get()); }},
        {"png", [&](const std::string& p) { return SavePng(p, source.get(), 0); }},
        {"png-interlaced", [&](const std::string& p) { return SavePng(p, source.get(), 1); }},
        {"tiff", [&](const std::string& p) { return SaveTiff(p, source.get(), 0); }},
        {"tiff-packbits", [&](const std::string& p) { return SaveTiff(p, source.get(), 5); }},
    };
    for (const auto& [name, save] : savers) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(size[0]) + "x" + std::to_string(size[1]));
      const std::string path = dir.File(name);
      ASSERT_EQ(save(path), 1);
      Packed loaded = LoadImage(path);
      ExpectPicture(loaded, 24, size[0], size[1], pixels);
    }
  }
}

TEST_F(RoundTripTest, BmpFileIsTwentyFourBitBottomUpWithExactSizes) {
  const Pixels pixels = PatternPixels(5, 2);
  Packed source = MakeImage(5, 2, pixels);
  const std::string path = dir.File("a.bmp");
  ASSERT_EQ(SaveBmp(path, source.get()), 1);
  const auto file = TempDir::Read(path);
  const std::size_t expected = 14 + 40 + 16 * 2;
  ASSERT_EQ(file.size(), expected);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(Le32(file, 2), expected);  // file size
  EXPECT_EQ(Le32(file, 10), 54u);      // offset of the pixels
  EXPECT_EQ(Le32(file, 14), 40u);      // header size
  EXPECT_EQ(Le32(file, 18), 5u);
  EXPECT_EQ(Le32(file, 22), 2u);  // positive: bottom-up
  EXPECT_EQ(file[28], 24);
  EXPECT_EQ(Le32(file, 30), 0u);        // uncompressed
  EXPECT_EQ(Le32(file, 34), 16u * 2);   // image size
  // The first stored row is the bottom one: pixel (0, 1) in blue, green, red.
  EXPECT_EQ(file[54], pixels[5].b);
  EXPECT_EQ(file[55], pixels[5].g);
  EXPECT_EQ(file[56], pixels[5].r);
}

TEST_F(RoundTripTest, WritersUseTheRequestedOptions) {
  Packed source = MakeImage(16, 16, PatternPixels(16, 16));
  struct Case {
    const char* name;
    std::function<int(const std::string&)> save;
    std::function<void(const std::vector<unsigned char>&, const std::string&)> check;
  } cases[] = {
      {"png-plain", [&](const std::string& p) { return SavePng(p, source.get(), 0); },
       [](const std::vector<unsigned char>& f, const std::string&) { EXPECT_EQ(f.at(28), 0); }},
      {"png-adam7", [&](const std::string& p) { return SavePng(p, source.get(), 1); },
       [](const std::vector<unsigned char>& f, const std::string&) { EXPECT_EQ(f.at(28), 1); }},
      {"jpeg-baseline", [&](const std::string& p) { return SaveJpeg(p, source.get(), 0, 75); },
       [](const std::vector<unsigned char>& f, const std::string&) {
         EXPECT_TRUE(HasMarker(f, 0xC0));
         EXPECT_FALSE(HasMarker(f, 0xC2));
       }},
      {"jpeg-progressive", [&](const std::string& p) { return SaveJpeg(p, source.get(), 1, 75); },
       [](const std::vector<unsigned char>& f, const std::string&) { EXPECT_TRUE(HasMarker(f, 0xC2)); }},
      {"tiff-none", [&](const std::string& p) { return SaveTiff(p, source.get(), 0); },
       [](const std::vector<unsigned char>&, const std::string& p) { EXPECT_EQ(TiffCompression(p), COMPRESSION_NONE); }},
      {"tiff-packbits", [&](const std::string& p) { return SaveTiff(p, source.get(), 5); },
       [](const std::vector<unsigned char>&, const std::string& p) {
         EXPECT_EQ(TiffCompression(p), COMPRESSION_PACKBITS);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File(c.name);
    ASSERT_EQ(c.save(path), 1);
    c.check(TempDir::Read(path), path);
  }
}

// JPEG is lossy: at quality 100 a smooth picture comes back close, and every quality and both modes give a file that loads.
TEST_F(RoundTripTest, JpegComesBackCloseAtFullQualityAndLoadsAtEveryQuality) {
  const int w = 40, h = 24;
  Pixels smooth;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) smooth.push_back({40 + 4 * x, 30 + 5 * y, 200 - 2 * x - y});
  Packed source = MakeImage(w, h, smooth);
  for (int progressive : {0, 1}) {
    for (int quality : {0, 1, 50, 75, 100}) {
      SCOPED_TRACE("progressive " + std::to_string(progressive) + " quality " + std::to_string(quality));
      const std::string path = dir.File("q.jpg");
      ASSERT_EQ(SaveJpeg(path, source.get(), progressive, quality), 1);
      Packed loaded = LoadImage(path);
      ASSERT_TRUE(loaded);
      EXPECT_TRUE(loaded.WellFormed());
      EXPECT_EQ(loaded.bits(), 24);
      EXPECT_EQ(loaded.width(), w);
      EXPECT_EQ(loaded.height(), h);
      // Colour is stored at half resolution, which costs a few levels even at full quality.
      if (quality == 100) {
        EXPECT_LE(LargestDifference(loaded.AllPixels(), smooth), 5);
      }
    }
  }
}

TEST_F(RoundTripTest, WritersRefuseWhatIsNotAWellFormedTwentyFourBitImage) {
  // An 8-bit packed image, as the reader returns for a palette file.
  ByteWriter bmp;
  bmp.U8('B').U8('M').U32(14 + 40 + 8 + 4).U32(0).U32(14 + 40 + 8);
  bmp.U32(40).U32(1).U32(1).U16(1).U16(8).U32(0).U32(4).U32(0).U32(0).U32(2).U32(0);
  bmp.U32(0).U32(0x00FFFFFF).U32(1);
  Packed indexed = LoadImage(dir.Write("indexed.bmp", bmp.bytes));
  ASSERT_TRUE(indexed);
  ASSERT_EQ(indexed.bits(), 8);

  // A 24-bit header whose block is too short for its rows, and one with a
  // negative height.
  HGLOBAL shortBlock = GlobalAlloc(40 + 10);
  BITMAPINFOHEADER header = MakeBitmapHeader24(4, 4);
  std::memcpy(GlobalLock(shortBlock), &header, sizeof header);
  HGLOBAL topDown = GlobalAlloc(40 + 16 * 4);
  header.biHeight = -4;
  std::memcpy(GlobalLock(topDown), &header, sizeof header);

  Packed good = MakeImage(2, 2, PatternPixels(2, 2));
  for (const Saver& saver : AllSavers()) {
    SCOPED_TRACE(saver.name);
    const std::string path = dir.File(std::string("out") + saver.extension);
    EXPECT_EQ(saver.save(path, nullptr), 0);
    EXPECT_EQ(saver.save(path, indexed.get()), 0);
    EXPECT_EQ(saver.save(path, shortBlock), 0);
    EXPECT_EQ(saver.save(path, topDown), 0);
    EXPECT_EQ(saver.save("", good.get()), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
  }
  // Options outside their range.
  const std::string path = dir.File("out");
  EXPECT_EQ(SaveJpeg(path, good.get(), 0, -1), 0);
  EXPECT_EQ(SaveJpeg(path, good.get(), 0, 101), 0);
  EXPECT_EQ(SaveTiff(path, good.get(), 1), 0);
  EXPECT_EQ(SaveTiff(path, good.get(), 7), 0);
  EXPECT_FALSE(std::filesystem::exists(path));
  GlobalFree(shortBlock);
  GlobalFree(topDown);
}

// File names are the user's bytes: non-ASCII names and names as long as a
// file name may be are read and written.
TEST_F(RoundTripTest, NamesAreUsedAsGiven) {
  const Pixels pixels = PatternPixels(3, 2);
  Packed source = MakeImage(3, 2, pixels);
  for (const std::string& name : {std::string("画像 ファイル.png"), std::string(NAME_MAX - 4, 'n') + ".png"}) {
    const std::string path = dir.File(name);
    ASSERT_EQ(SavePng(path, source.get(), 0), 1) << name.size();
    ASSERT_EQ(SavePng(path, source.get(), 1), 1) << name.size();  // replacing it
    EXPECT_EQ(LoadImage(path).AllPixels(), pixels);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

// The format comes from the content, not from the name.
TEST_F(RoundTripTest, FormatIsTakenFromTheContent) {
  const Pixels pixels = PatternPixels(3, 2);
  Packed source = MakeImage(3, 2, pixels);
  ASSERT_EQ(SavePng(dir.File("really-png.bmp"), source.get(), 0), 1);
  ASSERT_EQ(SaveBmp(dir.File("really-bmp.tif"), source.get()), 1);
  ASSERT_EQ(SaveTiff(dir.File("really-tiff"), source.get(), 0), 1);
  for (const char* name : {"really-png.bmp", "really-bmp.tif", "really-tiff"}) {
    Packed loaded = LoadImage(dir.File(name));
    ASSERT_TRUE(loaded) << name;
    EXPECT_EQ(loaded.AllPixels(), pixels) << name;
  }
}
