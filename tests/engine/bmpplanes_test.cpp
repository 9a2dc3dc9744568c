// The BMP plane loaders, on BMP files built byte by byte in the tests.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/pmimage.h"
#include "platform/core/bitmap.h"
#include "platform/core/file.h"
#include "res/resource.h"
#include "res/strings.h"
#include "tests/support/message_recorder.h"
#include "tests/support/recording_frame.h"
#include "tests/support/temp_dir.h"

namespace {
using Bytes = std::vector<unsigned char>;

// One test file's layout; width, height and bits go into the info header as given, so tests can
// write sizes and depths the loaders refuse.
struct BmpLayout {
  int width;
  int height;
  int bits;
  Bytes table;  // the bytes between the headers and the rows
  Bytes rows;
  // Only the RLE8 and bitfields cases set another value.
  std::uint32_t compression = BI_RGB;
};

// A BMP file: headers, then the table bytes, then the rows; the bits
// offset points just past the table.
Bytes Bmp(const BmpLayout& layout) {
  BITMAPFILEHEADER file{};
  // The 'BM' signature as a little-endian word.
  file.bfType = 0x4D42;
  // Rows start after both headers and the table: 14 + 40 + 1024 = 1078 with the BlueTable, and 54
  // with no table.
  file.bfOffBits = std::uint32_t(sizeof file + sizeof(BITMAPINFOHEADER) + layout.table.size());
  file.bfSize = file.bfOffBits + std::uint32_t(layout.rows.size());
  BITMAPINFOHEADER info = MakeBitmapHeader24(layout.width, layout.height);
  // MakeBitmapHeader24 fills the header; the depth and compression are then overwritten so one
  // builder serves every case.
  info.biBitCount = std::uint16_t(layout.bits);
  info.biCompression = layout.compression;
  Bytes bytes(sizeof file + sizeof info);
  std::memcpy(bytes.data(), &file, sizeof file);
  std::memcpy(bytes.data() + sizeof file, &info, sizeof info);
  bytes.insert(bytes.end(), layout.table.begin(), layout.table.end());
  bytes.insert(bytes.end(), layout.rows.begin(), layout.rows.end());
  return bytes;
}

// A 24-bit file of width x height whose bytes, padding included, count up
// from start.
Bytes Counting24(int width, int height, int start = 1) {
  // Stride24 gives the padded row length, so padding bytes get counted values too; for width 2, 6
  // pixel bytes pad to 8.
  Bytes rows(std::size_t(Stride24(width)) * std::size_t(height));
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = BYTE(start + int(i));
  return Bmp({width, height, 24, {}, rows});
}

// The 256-entry colour table whose entry n is (blue n, green 0, red 0).
Bytes BlueTable() {
  Bytes table;
  // Each entry is blue, green, red and a reserved byte, so the table is 1024 bytes.
  for (int n = 0; n < 256; ++n) table.insert(table.end(), {BYTE(n), 0, 0, 0});
  return table;
}

// Drops the 54 header bytes, so it yields only the rows for files without a table, such as those
// from Counting24.
Bytes RowsOf(const Bytes& bmp) { return Bytes(bmp.begin() + 54, bmp.end()); }

// Frees the old plane and puts a new copy of bytes in its place; the caller must pass PlaneSize
// bytes, since PlaneBytes later reads that many.
void SetPlane(BYTE*& plane, const Bytes& bytes) {
  delete[] plane;
  plane = new BYTE[bytes.size()]();
  std::memcpy(plane, bytes.data(), bytes.size());
}

Bytes PlaneBytes(const CPmImage& image, const BYTE* plane) {
  // Null gives an empty vector; otherwise PlaneSize bytes are read from the plane.
  return plane ? Bytes(plane, plane + image.PlaneSize()) : Bytes();
}

std::string Text(int id) { return LoadResString(id); }

// An image of the given size with base, over and mask planes of known bytes.
void MakeComposeImage(CPmImage& image, int width, int height, BYTE base, BYTE over, BYTE mask) {
  image.width = width;
  image.height = height;
  image.bytesPerPixel = 3;
  SetPlane(image.basePixels, Bytes(image.PlaneSize(), base));
  SetPlane(image.overPixels, Bytes(image.PlaneSize(), over));
  SetPlane(image.maskPixels, Bytes(image.PlaneSize(), mask));
}

// The loaders that take a file of the image's size, with the plane each
// one replaces.
struct SameSizeLoader {
  const char* name;
  std::function<void(CPmImage&, const std::string&)> run;
  // Pointer to the member each loader replaces, read from any image as image.*plane.
  BYTE* CPmImage::*plane;
};
// MergeMaskFromBmp runs with FALSE, which merges by maximum.
const SameSizeLoader kSameSizeLoaders[] = {
    {"LoadOverFromBmp", [](CPmImage& i, const std::string& p) { i.LoadOverFromBmp(p.c_str()); }, &CPmImage::overPixels},
    {"LoadMaskFromBmp", [](CPmImage& i, const std::string& p) { i.LoadMaskFromBmp(p.c_str()); }, &CPmImage::maskPixels},
    {"MergeMaskFromBmp", [](CPmImage& i, const std::string& p) { i.MergeMaskFromBmp(p.c_str(), FALSE); },
     &CPmImage::maskPixels},
};

// Each test gets a fresh directory for its files, a frame whose log and row steps record progress
// calls, and a recorder of the messages shown.
class BmpPlanesTest : public ::testing::Test {
 protected:
  TempDir dir;
  RecordingFrame frame;
  MessageRecorder messages;
};

TEST_F(BmpPlanesTest, EightBitFileSkipsTheIndexPadding) {
  CPmImage image;
  image.width = 5;
  image.height = 2;
  image.bytesPerPixel = 3;
  // Index rows of 8 bytes: 5 indices, then 3 padding bytes that are not pixels.
  const std::string path =
      dir.Write("over8.bmp", Bmp({5, 2, 8, BlueTable(), {1, 2, 3, 4, 5, 99, 99, 99, 1, 2, 3, 4, 5, 99, 99, 99}}));

  image.LoadOverFromBmp(path.c_str());

  // Index n maps to table entry (n, 0, 0), so five indices give 15 pixel bytes plus one zero
  // padding byte per 16-byte plane row. The index padding 99s appear nowhere.
  const Bytes row = {1, 0, 0, 2, 0, 0, 3, 0, 0, 4, 0, 0, 5, 0, 0, 0};
  Bytes expected = row;
  expected.insert(expected.end(), row.begin(), row.end());
  EXPECT_EQ(PlaneBytes(image, image.overPixels), expected);
  EXPECT_TRUE(messages.messages.empty());
  // The over loader reports no row progress and leaves overChanged at 0.
  EXPECT_EQ(frame.RowSteps(), 0);
  EXPECT_EQ(image.overChanged, 0);
  EXPECT_EQ(image.pixels, nullptr);  // nothing to compose without base and mask
}

TEST_F(BmpPlanesTest, TwentyFourBitFileIsCopiedByteForByteWithPadding) {
  const Bytes file = Counting24(2, 2, 101);  // stride 8: two padding bytes a row
  const std::string path = dir.Write("same.bmp", file);
  for (const SameSizeLoader& loader : kSameSizeLoaders) {
    SCOPED_TRACE(loader.name);
    CPmImage image;
    MakeComposeImage(image, 2, 2, 0, 0, 0);  // a zero mask merged by maximum takes the file
    loader.run(image, path);
    // Every byte, padding included, equals the file's row bytes.
    EXPECT_EQ(PlaneBytes(image, image.*loader.plane), RowsOf(file));
    EXPECT_TRUE(messages.messages.empty());
  }
}

TEST_F(BmpPlanesTest, MaskLoadersShowProgressAndStepEachRow) {
  struct Case {
    const char* what;
    Bytes file;
    bool merge;
    // Progress range: one step per row to load and two per row to merge, so 4 and 8 for four rows.
    int range;
  };
  const Case cases[] = {
      {"load 24-bit", Counting24(3, 4), false, 4},
      {"load 8-bit", Bmp({3, 4, 8, BlueTable(), Bytes(16, 7)}), false, 4},
      {"merge 24-bit", Counting24(3, 4), true, 8},
      {"merge 8-bit", Bmp({3, 4, 8, BlueTable(), Bytes(16, 7)}), true, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The frame outlives each case, so its log and pumps are reset by hand.
    frame.log.clear();
    frame.pumps = 0;
    CPmImage image;
    MakeComposeImage(image, 3, 4, 0, 0, 0);
    const std::string path = dir.Write("mask.bmp", c.file);
    const BOOL result = c.merge ? image.MergeMaskFromBmp(path.c_str(), FALSE) : image.LoadMaskFromBmp(path.c_str());
    EXPECT_EQ(result, TRUE);
    // The log holds exactly three entries: show, a status text, and a range starting at 0.
    EXPECT_EQ(frame.log,
              (std::vector<std::string>{"show", "status マスクを開く", "range 0 " + std::to_string(c.range)}));
    // RowSteps matches the range, one step for each unit.
    EXPECT_EQ(frame.RowSteps(), c.range);
    EXPECT_EQ(image.maskChanged, 0);
  }
}

TEST_F(BmpPlanesTest, FourBitMaskIsRefusedAfterTheProgressIsShown) {
  // A 4-bit file with a 64-byte table and two rows of four bytes.
  const std::string path = dir.Write("mask4.bmp", Bmp({2, 2, 4, Bytes(64, 0), Bytes(8, 0x11)}));
  for (BOOL merge : {FALSE, TRUE}) {
    SCOPED_TRACE(merge);
    frame.log.clear();
    messages.messages.clear();
    CPmImage image;
    MakeComposeImage(image, 2, 2, 0, 0, 77);
    const BYTE* before = image.maskPixels;
    const BOOL result = merge ? image.MergeMaskFromBmp(path.c_str(), TRUE) : image.LoadMaskFromBmp(path.c_str());
    EXPECT_EQ(result, FALSE);
    EXPECT_EQ(messages.messages, std::vector<std::string>{Text(IDS_UNSUPPORTED_FORMAT)});
    // Three log entries mean progress was shown before the depth was refused.
    ASSERT_EQ(frame.log.size(), 3u);
    EXPECT_EQ(frame.log[1], "status マスクを開く");
    // Same buffer, still holding 77 in every byte, after either loader refuses.
    EXPECT_EQ(image.maskPixels, before);
    EXPECT_EQ(PlaneBytes(image, image.maskPixels), Bytes(image.PlaneSize(), 77));
  }
}

TEST_F(BmpPlanesTest, MergeKeepsTheLighterOrTheDarkerByte) {
  // One pixel: mask bytes 10 200 128 and padding 5; file bytes as listed.
  struct Case {
    const char* what;
    Bytes file;
    BOOL byMinimum;
    Bytes expected;
  };
  // Each file row is three pixel bytes and one padding byte, merged like the rest: maximum keeps
  // padding 5 against 0, and minimum gives 0.
  const Case cases[] = {
      {"minimum with white keeps the mask", {255, 255, 255, 255}, TRUE, {10, 200, 128, 5}},
      {"maximum with black keeps the mask", {0, 0, 0, 0}, FALSE, {10, 200, 128, 5}},
      {"minimum", {100, 50, 128, 0}, TRUE, {10, 50, 128, 0}},
      {"maximum", {100, 50, 128, 0}, FALSE, {100, 200, 128, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CPmImage image;
    MakeComposeImage(image, 1, 1, 0, 0, 0);
    SetPlane(image.maskPixels, {10, 200, 128, 5});
    const std::string path = dir.Write("m.bmp", Bmp({1, 1, 24, {}, c.file}));
    // TRUE merges by minimum, FALSE by maximum.
    EXPECT_EQ(image.MergeMaskFromBmp(path.c_str(), c.byMinimum), TRUE);
    EXPECT_EQ(PlaneBytes(image, image.maskPixels), c.expected);
  }
}

TEST_F(BmpPlanesTest, FileOfAnotherSizeIsRefused) {
  const std::string wider = dir.Write("wide.bmp", Counting24(3, 2));
  const std::string taller = dir.Write("tall.bmp", Counting24(2, 3));
  for (const SameSizeLoader& loader : kSameSizeLoaders) {
    for (const std::string& path : {wider, taller}) {
      SCOPED_TRACE(std::string(loader.name) + " " + path);
      messages.messages.clear();
      frame.log.clear();
      CPmImage image;
      MakeComposeImage(image, 2, 2, 1, 2, 3);
      const Bytes before = PlaneBytes(image, image.*loader.plane);
      loader.run(image, path);
      EXPECT_EQ(messages.messages, std::vector<std::string>{Text(IDS_SIZE_MISMATCH)});
      EXPECT_EQ(PlaneBytes(image, image.*loader.plane), before);
      // The log is empty because the size is refused before any progress is shown.
      EXPECT_TRUE(frame.log.empty());
      // No current plane is composed after a refusal.
      EXPECT_EQ(image.pixels, nullptr);
    }
  }
}

TEST_F(BmpPlanesTest, OverLoadedWithBaseAndMaskShowsTheCompositionAtOnce) {
  CPmImage image;
  MakeComposeImage(image, 1, 1, 0, 9, 128);
  image.LoadOverFromBmp(dir.Write("white.bmp", Bmp({1, 1, 24, {}, {255, 255, 255, 0}})).c_str());
  // 255 * 128 / 255 over a black base.
  EXPECT_EQ(PlaneBytes(image, image.pixels), (Bytes{128, 128, 128, 0}));
  // Both flags stay 0 after the immediate composition.
  EXPECT_EQ(image.overChanged, 0);
  EXPECT_EQ(image.maskChanged, 0);
}

TEST_F(BmpPlanesTest, OverLoaderIgnoresOtherDepthsSilentlyButStillComposes) {
  CPmImage image;
  MakeComposeImage(image, 1, 1, 0, 255, 255);
  const BYTE* before = image.overPixels;
  // A 4-bit file for the over loader gives no message and keeps the old plane.
  image.LoadOverFromBmp(dir.Write("four.bmp", Bmp({1, 1, 4, Bytes(64, 0), {0, 0, 0, 0}})).c_str());
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(image.overPixels, before);
  // Base 0, over 255 and mask 255 compose to 255 in the pixel bytes and 0 in the padding.
  EXPECT_EQ(PlaneBytes(image, image.pixels), (Bytes{255, 255, 255, 0}));
}

TEST_F(BmpPlanesTest, BaseLoaderStartsAPictureFromA24BitFile) {
  const Bytes file = Counting24(3, 2);  // stride 12: three padding bytes a row
  CPmImage image;
  // A fresh image takes its width, height and three bytes per pixel from the file.
  image.LoadBaseFromBmp(dir.Write("base.bmp", file).c_str());
  EXPECT_EQ(image.width, 3);
  EXPECT_EQ(image.height, 2);
  EXPECT_EQ(image.bytesPerPixel, 3);
  EXPECT_EQ(PlaneBytes(image, image.basePixels), RowsOf(file));
  // The new over plane is white and the mask is 128 in each pixel byte, with zero padding.
  const Bytes whiteRow = {255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0};
  const Bytes halfRow = {128, 128, 128, 128, 128, 128, 128, 128, 128, 0, 0, 0};
  Bytes white = whiteRow, half = halfRow;
  white.insert(white.end(), whiteRow.begin(), whiteRow.end());
  half.insert(half.end(), halfRow.begin(), halfRow.end());
  EXPECT_EQ(PlaneBytes(image, image.overPixels), white);
  EXPECT_EQ(PlaneBytes(image, image.maskPixels), half);
  // The base loader raises maskChanged but composes no current plane.
  EXPECT_EQ(image.maskChanged, 1);
  EXPECT_EQ(image.pixels, nullptr);
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(frame.RowSteps(), 0);
}

// Files the loaders cannot read as they read bits: each is refused and the
// plane stays as it was.
TEST_F(BmpPlanesTest, UnreadableFilesAreRefusedWithoutChangingAPlane) {
  const Bytes rows2x2 = RowsOf(Counting24(2, 2));
  Bytes truncated24 = Counting24(2, 2);
  // Dropping the last byte leaves the rows one byte short.
  truncated24.pop_back();
  Bytes truncated8 = Bmp({2, 2, 8, BlueTable(), Bytes(8, 1)});
  truncated8.pop_back();
  // Only 100 table bytes and no rows.
  const Bytes shortTable = Bmp({2, 2, 8, Bytes(100, 0), {}});
  // The first 30 bytes: the 14-byte file header and part of the 40-byte info header.
  const Bytes shortHeaders(truncated24.begin(), truncated24.begin() + 30);
  struct Case {
    const char* what;
    Bytes file;
    int sameSizeMessage;  // what the over and mask loaders say
  };
  // The same-size loaders report a top-down file as a size mismatch and the rest as unsupported;
  // the base loader reports each one as unsupported.
  const Case cases[] = {
      {"top-down", Bmp({2, -2, 24, {}, rows2x2}), IDS_SIZE_MISMATCH},
      {"RLE8", Bmp({2, 2, 8, BlueTable(), {2, 1, 0, 0, 2, 1, 0, 1}, BI_RLE8}), IDS_UNSUPPORTED_FORMAT},
      {"24-bit bitfields", Bmp({2, 2, 24, {}, rows2x2, BI_BITFIELDS}), IDS_UNSUPPORTED_FORMAT},
      {"24-bit rows cut short", truncated24, IDS_UNSUPPORTED_FORMAT},
      {"8-bit rows cut short", truncated8, IDS_UNSUPPORTED_FORMAT},
      {"8-bit table cut short", shortTable, IDS_UNSUPPORTED_FORMAT},
      {"headers cut short", shortHeaders, IDS_UNSUPPORTED_FORMAT},
  };
  for (const Case& c : cases) {
    const std::string path = dir.Write("bad.bmp", c.file);
    for (const SameSizeLoader& loader : kSameSizeLoaders) {
      SCOPED_TRACE(std::string(c.what) + " " + loader.name);
      messages.messages.clear();
      CPmImage image;
      MakeComposeImage(image, 2, 2, 1, 2, 3);
      // The pointer and the MakeComposeImage fill, 2 for over and 3 for mask, must both survive.
      const BYTE* before = image.*loader.plane;
      loader.run(image, path);
      EXPECT_EQ(messages.messages, std::vector<std::string>{Text(c.sameSizeMessage)});
      EXPECT_EQ(image.*loader.plane, before);
      EXPECT_EQ(PlaneBytes(image, image.*loader.plane),
                Bytes(image.PlaneSize(), loader.plane == &CPmImage::overPixels ? 2 : 3));
    }
    // The base loader runs on a fresh image, which must stay without a size or a plane.
    SCOPED_TRACE(std::string(c.what) + " LoadBaseFromBmp");
    messages.messages.clear();
    CPmImage image;
    image.LoadBaseFromBmp(path.c_str());
    EXPECT_EQ(messages.messages, std::vector<std::string>{Text(IDS_UNSUPPORTED_FORMAT)});
    EXPECT_EQ(image.width, 0);
    EXPECT_EQ(image.basePixels, nullptr);
  }
}

TEST_F(BmpPlanesTest, BaseLoaderRefusesOtherDepthsAndSizesBeyondTheLimit) {
  struct Case {
    const char* what;
    Bytes file;
  };
  // Depths other than 24, a dimension one past kMaxImageDimension and a zero width are each
  // refused.
  const Case cases[] = {
      {"8-bit", Bmp({2, 2, 8, BlueTable(), Bytes(8, 1)})},
      {"4-bit", Bmp({2, 2, 4, Bytes(64, 0), Bytes(8, 1)})},
      {"32-bit", Bmp({1, 1, 32, {}, {1, 2, 3, 4}})},
      {"too wide", Bmp({kMaxImageDimension + 1, 1, 24, {}, Bytes(16, 1)})},
      {"too tall", Bmp({1, kMaxImageDimension + 1, 24, {}, Bytes(16, 1)})},
      {"no width", Bmp({0, 1, 24, {}, Bytes(16, 1)})},
  };
  // Every refusal leaves the image as constructed: no size, depth or planes, and no raised mask
  // flag.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages.messages.clear();
    CPmImage image;
    image.LoadBaseFromBmp(dir.Write("base.bmp", c.file).c_str());
    EXPECT_EQ(messages.messages, std::vector<std::string>{Text(IDS_UNSUPPORTED_FORMAT)});
    EXPECT_EQ(image.width, 0);
    EXPECT_EQ(image.height, 0);
    EXPECT_EQ(image.bytesPerPixel, 0);
    EXPECT_TRUE(image.basePixels == nullptr && image.overPixels == nullptr && image.maskPixels == nullptr);
    EXPECT_EQ(image.maskChanged, 0);
  }
}

TEST_F(BmpPlanesTest, MissingFileThrowsTheFileErrorBeforeAnyPlaneChanges) {
  const std::string path = dir.File("missing.bmp");
  for (const SameSizeLoader& loader : kSameSizeLoaders) {
    SCOPED_TRACE(loader.name);
    CPmImage image;
    MakeComposeImage(image, 2, 2, 1, 2, 3);
    const BYTE* before = image.*loader.plane;
    // CFileException escapes each loader, with the plane pointer and bytes unchanged.
    EXPECT_THROW(loader.run(image, path), CFileException);
    EXPECT_EQ(image.*loader.plane, before);
    EXPECT_EQ(PlaneBytes(image, before), Bytes(image.PlaneSize(), loader.plane == &CPmImage::overPixels ? 2 : 3));
  }
  CPmImage image;
  EXPECT_THROW(image.LoadBaseFromBmp(path.c_str()), CFileException);
  EXPECT_EQ(image.width, 0);
  EXPECT_EQ(image.basePixels, nullptr);
  // The throw comes before any message or progress.
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_TRUE(frame.log.empty());
}
}  // namespace
