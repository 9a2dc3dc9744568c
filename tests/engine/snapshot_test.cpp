#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <random>
#include <vector>

#include "engine/pmimage.h"
#include "platform/core/file.h"
#include "tests/engine/test_planes.h"
#include "tests/support/recording_frame.h"
#include "tests/support/temp_dir.h"

namespace {

std::vector<BYTE> Header(std::int32_t width, std::int32_t height) {
  std::vector<BYTE> bytes;
  for (std::int32_t v : {width, height})
    for (int b = 0; b < 4; ++b) bytes.push_back(BYTE(std::uint32_t(v) >> (8 * b)));
  return bytes;
}

std::vector<BYTE> Concat(std::vector<BYTE> a, const std::vector<BYTE>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Pixel bytes counting up from 1, padding bytes 0xEE.
BYTE* CountingPlane(int width, int height) {
  return MakePlane(width, height, [=](int k) { return BYTE(k % Stride24(width) >= 3 * width ? 0xEE : k + 1); });
}

// An image of this size whose one plane (current or base) counts up.
void SetCounting(CPmImage& image, int width, int height, BYTE* CPmImage::*plane) {
  SetSize(image, width, height);
  image.*plane = CountingPlane(width, height);
}

// The cause of the file error that `operation` raises; `none` when it
// raises none.
CFileException::Cause FileErrorOf(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const CFileException& e) {
    return e.m_cause;
  }
  return CFileException::none;
}

// An image with all four planes, a name and flags, to see what a read
// replaces and what it leaves.
struct FullImage {
  CPmImage image;
  FullImage(int width, int height) {
    SetSize(image, width, height);
    std::mt19937 rng(unsigned(width * 31 + height));
    image.pixels = RandomPlane(width, height, rng);
    image.basePixels = RandomPlane(width, height, rng);
    image.overPixels = RandomPlane(width, height, rng);
    image.maskPixels = RandomPlane(width, height, rng);
    image.name = "写真.jpg";
    image.overChanged = 1;
  }
};

// Everything a failed read must leave as it was.
struct ImageState {
  int width, height;
  const BYTE *pixels, *base, *over, *mask;
  std::vector<BYTE> current, baseBytes;
  explicit ImageState(const CPmImage& i)
      : width(i.width), height(i.height), pixels(i.pixels), base(i.basePixels), over(i.overPixels),
        mask(i.maskPixels), current(PlaneBytes(i, i.pixels)), baseBytes(PlaneBytes(i, i.basePixels)) {}
  bool operator==(const ImageState&) const = default;
};

TEST(Snapshot, FileHoldsTheSizeThenTheRowsAsInMemory) {
  struct Case {
    int width, height;
    std::size_t fileSize;
    std::vector<int> paddingOffsets;
  };
  const Case cases[] = {{1, 1, 12, {11}}, {2, 2, 24, {14, 15, 22, 23}}};
  for (const Case& c : cases) {
    TempDir dir;
    CPmImage image;
    SetCounting(image, c.width, c.height, &CPmImage::pixels);
    image.WriteSnapshot(dir.File("snap").c_str());
    const std::vector<BYTE> file = TempDir::Read(dir.File("snap"));
    ASSERT_EQ(file.size(), c.fileSize);
    EXPECT_EQ(file, Concat(Header(c.width, c.height), PlaneBytes(image, image.pixels)));
    for (int offset : c.paddingOffsets) EXPECT_EQ(file[size_t(offset)], 0xEE) << "offset " << offset;
  }
  // The 1 x 1 file spelled out: width 1, height 1, blue, green, red, padding.
  TempDir dir;
  CPmImage image;
  SetSize(image, 1, 1);
  image.pixels = MakePlane(1, 1, [](int k) { return BYTE(k == 3 ? 0 : 30 - 10 * k); });
  image.WriteSnapshot(dir.File("one").c_str());
  EXPECT_EQ(TempDir::Read(dir.File("one")), (std::vector<BYTE>{1, 0, 0, 0, 1, 0, 0, 0, 30, 20, 10, 0}));
}

// Whole rows go out in blocks, but each row still has its own row step.
TEST(Snapshot, WritingStepsOncePerRowAndReadingNotAtAll) {
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{1, 1}, Case{5, 7}, Case{1000, 700}}) {
    TempDir dir;
    const std::string path = dir.File("snap");
    CPmImage image;
    SetSize(image, c.width, c.height);
    std::mt19937 rng(3);
    image.pixels = RandomPlane(c.width, c.height, rng);
    {
      RecordingFrame frame;
      image.WriteSnapshot(path.c_str());
      EXPECT_EQ(frame.RowSteps(), c.height);
      EXPECT_EQ(frame.pos, c.height);
    }
    EXPECT_EQ(TempDir::Read(path), Concat(Header(c.width, c.height), PlaneBytes(image, image.pixels)));
    RecordingFrame frame;
    CPmImage other;
    other.ReadSnapshot(path.c_str());
    other.ReadSnapshotToBase(path.c_str());
    EXPECT_EQ(other.ReadSnapshotWidth(path.c_str()), c.width);
    EXPECT_EQ(other.ReadSnapshotHeight(path.c_str()), c.height);
    EXPECT_EQ(frame.RowSteps(), 0);
    EXPECT_EQ(frame.pos, 0);
  }
}

// A 3 x 5 snapshot read into a 10 x 10 image takes over the size and the
// one plane read; the other planes, the name and the flags stay.
TEST(Snapshot, ReadReplacesSizeAndOnePlaneOnly) {
  TempDir dir;
  const std::string path = dir.File("snap");
  CPmImage small;
  SetCounting(small, 3, 5, &CPmImage::pixels);
  small.WriteSnapshot(path.c_str());
  const std::vector<BYTE> written = PlaneBytes(small, small.pixels);

  for (bool toBase : {false, true}) {
    FullImage full(10, 10);
    CPmImage& image = full.image;
    const BYTE* kept[] = {toBase ? image.pixels : image.basePixels, image.overPixels, image.maskPixels};
    if (toBase)
      image.ReadSnapshotToBase(path.c_str());
    else
      image.ReadSnapshot(path.c_str());
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 5);
    EXPECT_EQ(PlaneBytes(image, toBase ? image.basePixels : image.pixels), written);
    const BYTE* after[] = {toBase ? image.pixels : image.basePixels, image.overPixels, image.maskPixels};
    EXPECT_TRUE(std::equal(std::begin(kept), std::end(kept), std::begin(after)));
    EXPECT_EQ(image.name, "写真.jpg");
    EXPECT_EQ(image.overChanged, 1);
    EXPECT_EQ(image.bytesPerPixel, 3);
  }
}

TEST(Snapshot, SizeReadersLeaveTheImageAlone) {
  TempDir dir;
  const std::string path = dir.Write("snap", Concat(Header(3, 5), std::vector<BYTE>(60, 9)));
  FullImage full(4, 2);
  const ImageState before(full.image);
  EXPECT_EQ(full.image.ReadSnapshotWidth(path.c_str()), 3);
  EXPECT_EQ(full.image.ReadSnapshotHeight(path.c_str()), 5);
  EXPECT_TRUE(ImageState(full.image) == before);
}

// Bad files raise the file error before anything of the image changes:
// nothing is allocated for a size the file cannot hold.
TEST(Snapshot, BadFilesThrowAndLeaveTheImageAsItWas) {
  struct Case {
    const char* what;
    std::vector<BYTE> bytes;  // empty: no file at all
    CFileException::Cause cause;
  };
  const std::vector<BYTE> rows3x5(60, 9);
  const Case cases[] = {
      {"missing file", {}, CFileException::fileNotFound},
      {"header cut short", {3, 0, 0, 0, 5}, CFileException::endOfFile},
      {"one byte of rows missing", Concat(Header(3, 5), std::vector<BYTE>(59, 9)), CFileException::endOfFile},
      {"negative width", Concat(Header(-3, 5), rows3x5), CFileException::badFormat},
      {"negative height", Concat(Header(3, -5), rows3x5), CFileException::badFormat},
      {"zero width", Concat(Header(0, 5), rows3x5), CFileException::badFormat},
      {"zero height", Header(3, 0), CFileException::badFormat},
      {"width over the limit", Concat(Header(kMaxImageDimension + 1, 1), rows3x5), CFileException::badFormat},
      {"height at INT_MAX", Concat(Header(1, INT_MAX), rows3x5), CFileException::badFormat},
      {"huge but allowed size, no rows", Header(kMaxImageDimension, kMaxImageDimension), CFileException::endOfFile},
  };
  for (const Case& c : cases) {
    for (bool toBase : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.what << (toBase ? " (to base)" : ""));
      TempDir dir;
      const std::string path = c.bytes.empty() ? dir.File("absent") : dir.Write("snap", c.bytes);
      FullImage full(4, 2);
      const ImageState before(full.image);
      EXPECT_EQ(FileErrorOf([&] {
                  if (toBase)
                    full.image.ReadSnapshotToBase(path.c_str());
                  else
                    full.image.ReadSnapshot(path.c_str());
                }),
                c.cause);
      EXPECT_TRUE(ImageState(full.image) == before);
    }
  }
}

TEST(Snapshot, SizeReadersThrowOnMissingOrShortFiles) {
  TempDir dir;
  const std::string shortFile = dir.Write("short", {3, 0, 0, 0, 5, 0});
  CPmImage image;
  for (const auto& [path, cause] : {std::pair{dir.File("absent"), CFileException::fileNotFound},
                                     std::pair{shortFile, CFileException::endOfFile}}) {
    EXPECT_EQ(FileErrorOf([&] { image.ReadSnapshotWidth(path.c_str()); }), cause) << path;
    EXPECT_EQ(FileErrorOf([&] { image.ReadSnapshotHeight(path.c_str()); }), cause) << path;
  }
}

// A snapshot that cannot be written is a file error too: a missing folder,
// a folder in place of the file, a full disk.
TEST(Snapshot, UnwritableTargetsThrow) {
  TempDir dir;
  std::vector<std::pair<std::string, CFileException::Cause>> targets = {
      {dir.File("no-such-folder/snap"), CFileException::fileNotFound},
      {dir.path().string(), CFileException::badPath},
  };
  if (std::filesystem::exists("/dev/full")) targets.emplace_back("/dev/full", CFileException::diskFull);
  for (const auto& [path, cause] : targets) {
    FullImage full(3, 2);
    EXPECT_EQ(FileErrorOf([&] { full.image.WriteSnapshot(path.c_str()); }), cause) << path;
    EXPECT_EQ(FileErrorOf([&] { full.image.WriteBaseRows(path.c_str()); }), cause) << path;
  }
}

TEST(BaseRows, SpillFileHoldsTheRowsAloneAndReadsBackWithOneStepPerRow) {
  TempDir dir;
  const std::string path = dir.File("rows");
  CPmImage image;
  SetCounting(image, 5, 3, &CPmImage::basePixels);
  const std::vector<BYTE> rows = PlaneBytes(image, image.basePixels);
  {
    RecordingFrame frame;
    image.WriteBaseRows(path.c_str());
    EXPECT_EQ(frame.RowSteps(), 3);
  }
  EXPECT_EQ(TempDir::Read(path), rows);

  FullImage other(5, 3);
  const BYTE* current = other.image.pixels;
  RecordingFrame frame;
  other.image.ReadBaseRows(path.c_str());
  EXPECT_EQ(frame.RowSteps(), 3);
  EXPECT_EQ(PlaneBytes(other.image, other.image.basePixels), rows);
  EXPECT_EQ(other.image.pixels, current);
}

// A spill file shorter than the image's rows raises the file error and
// keeps the base plane whole instead of half overwritten.
TEST(BaseRows, ShortOrMissingFileThrowsAndKeepsTheBasePlane) {
  TempDir dir;
  const std::vector<std::pair<std::string, CFileException::Cause>> files = {
      {dir.Write("short", std::vector<BYTE>(16 * 3 - 1, 7)), CFileException::endOfFile},
      {dir.File("absent"), CFileException::fileNotFound},
  };
  for (const auto& [path, cause] : files) {
    FullImage full(5, 3);
    const ImageState before(full.image);
    EXPECT_EQ(FileErrorOf([&] { full.image.ReadBaseRows(path.c_str()); }), cause) << path;
    EXPECT_TRUE(ImageState(full.image) == before) << path;
  }
}

}  // namespace
