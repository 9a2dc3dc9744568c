// Plain PNG files deflated in bands on every core: each file is a standard
// PNG (every chunk's CRC right, one zlib stream that ends exactly at its
// checksum), libpng reads back the saved pixels, the bytes do not depend on
// the number of threads, and the file is no more than 5 % larger than
// libpng's own.
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "imaging/common/codecs.h"
#include "platform/core/rowrunner.h"
#include "tests/imaging/imaging_support.h"
#include "tests/support/photo.h"

namespace {

std::vector<BYTE> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<BYTE>(std::istreambuf_iterator<char>(in), {});
}

std::uint32_t Uint32At(const BYTE* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Walks the chunks, checking each CRC, and returns the IDAT data joined;
// fails the test when the file is not laid out as a PNG.
std::vector<BYTE> CheckedImageData(const std::vector<BYTE>& file) {
  static const BYTE kSignature[8] = {137, 'P', 'N', 'G', 13, 10, 26, 10};
  std::vector<BYTE> data;
  EXPECT_TRUE(file.size() >= 8 && std::memcmp(file.data(), kSignature, 8) == 0);
  std::size_t at = 8;
  std::string last;
  while (at + 12 <= file.size()) {
    const std::uint32_t length = Uint32At(&file[at]);
    EXPECT_LE(at + 12 + length, file.size());
    if (at + 12 + length > file.size()) break;
    const std::string type(reinterpret_cast<const char*>(&file[at + 4]), 4);
    const uLong crc = crc32(0, &file[at + 4], uInt(4 + length));
    EXPECT_EQ(crc, Uint32At(&file[at + 8 + length])) << type << " at " << at;
    if (type == "IDAT") data.insert(data.end(), &file[at + 8], &file[at + 8] + length);
    last = type;
    at += 12 + length;
  }
  EXPECT_EQ(at, file.size());
  EXPECT_EQ(last, "IEND");
  return data;
}

// Inflates the stream whole: it must end, checksum included, exactly at the
// end of the data and give the expected number of filtered bytes.
std::vector<BYTE> InflatedOneStream(const std::vector<BYTE>& stream, std::size_t filteredBytes) {
  std::vector<BYTE> out(filteredBytes + 1);
  z_stream z{};
  EXPECT_EQ(inflateInit(&z), Z_OK);
  z.next_in = const_cast<BYTE*>(stream.data());
  z.avail_in = uInt(stream.size());
  z.next_out = out.data();
  z.avail_out = uInt(out.size());
  EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
  EXPECT_EQ(z.avail_in, 0u);
  EXPECT_EQ(z.total_out, filteredBytes);
  inflateEnd(&z);
  out.resize(std::min<std::size_t>(z.total_out, filteredBytes));
  return out;
}

// The pixels as libpng's simplified reader gives them, which fails on any
// CRC or checksum error.
Pixels ReadWithLibpng(const std::string& path, int width, int height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  EXPECT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << image.message;
  EXPECT_EQ(int(image.width), width);
  EXPECT_EQ(int(image.height), height);
  image.format = PNG_FORMAT_RGB;
  std::vector<BYTE> rgb(PNG_IMAGE_SIZE(image));
  EXPECT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) << image.message;
  Pixels pixels;
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) pixels.push_back({rgb[i], rgb[i + 1], rgb[i + 2]});
  return pixels;
}

Pixels PhotoPixels(int width, int height) {
  Pixels pixels;
  PaintPhoto(width, height, [&](int, int, int b, int g, int r) { pixels.push_back({r, g, b}); });
  return pixels;
}

// A picture of a test table: noise that deflate cannot shrink, or a photo.
struct PictureCase {
  int width, height;
  bool noise;
  std::string Name() const { return std::to_string(width) + " x " + std::to_string(height); }
  Pixels Picture(unsigned seed) const { return noise ? NoisePixels(width, height, seed) : PhotoPixels(width, height); }
  // The bytes of the filtered rows, each with its filter type.
  std::size_t FilteredBytes() const { return std::size_t(height) * (std::size_t(width) * 3 + 1); }
};

// Saves through ik5's writer (linked here, so the row threads can be set)
// and returns the file's bytes.
std::vector<BYTE> SaveDirect(const Packed& image, const std::string& path, bool libpng = false) {
  ik5::PackedImage view{};
  EXPECT_TRUE(ik5::ViewPackedImage24(image.get(), &view));
  std::FILE* file = std::fopen(path.c_str(), "wb");
  EXPECT_NE(file, nullptr);
  const bool ok = libpng ? ik5::SavePngWithLibpng(view, file, false) : ik5::SavePng(view, file, false);
  EXPECT_TRUE(ok);
  std::fclose(file);
  return ReadBytes(path);
}

class PngSaveTest : public ImagingTest {
 protected:
  void TearDown() override { SetRowThreads(0); }
};

TEST_F(PngSaveTest, EverySizeIsAValidPngWithTheSavedPixels) {
  // Single pixels, rows and columns; noise that deflate cannot shrink; and
  // pictures of several bands, the last one short.
  const PictureCase cases[] = {{1, 1, true},      {1, 9, true},         {9, 1, true},
                               {5, 3, false},     {3000, 300, false},   {2999, 241, true}};
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.Name());
    const Pixels pixels = c.Picture(5);
    const Packed image = MakeImage(c.width, c.height, pixels);
    const std::string path = dir.File("plain.png");
    ASSERT_EQ(SavePng(path, image.get(), 0), 1);
    const std::vector<BYTE> file = ReadBytes(path);
    InflatedOneStream(CheckedImageData(file), c.FilteredBytes());
    EXPECT_TRUE(ReadWithLibpng(path, c.width, c.height) == pixels);
    ExpectPicture(LoadImage(path), 24, c.width, c.height, pixels);
  }
}

// Each row is filtered as libpng filters it, one-row and one-column
// pictures included, where libpng leaves out the filters that would look
// at a row above or a pixel to the left that is not there.
TEST_F(PngSaveTest, RowsAreFilteredAsLibpngFiltersThem) {
  const PictureCase cases[] = {{1, 1, true},    {1, 40, true},   {40, 1, true},
                               {1, 300, false}, {300, 1, false}, {37, 23, true}};
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.Name());
    const Packed image = MakeImage(c.width, c.height, c.Picture(9));
    const std::vector<BYTE> ours =
        InflatedOneStream(CheckedImageData(SaveDirect(image, dir.File("ours.png"))), c.FilteredBytes());
    const std::vector<BYTE> libpngs =
        InflatedOneStream(CheckedImageData(SaveDirect(image, dir.File("libpng.png"), true)), c.FilteredBytes());
    EXPECT_TRUE(ours == libpngs);
  }
}

TEST_F(PngSaveTest, TheBytesDoNotDependOnTheNumberOfThreads) {
  const Packed image = MakeImage(3000, 400, PhotoPixels(3000, 400));
  SetRowThreads(1);
  const std::vector<BYTE> one = SaveDirect(image, dir.File("one.png"));
  for (const int threads : {2, 8}) {
    SetRowThreads(threads);
    EXPECT_TRUE(SaveDirect(image, dir.File("more.png")) == one) << threads << " threads";
  }
}

TEST_F(PngSaveTest, TheFileIsWithinFivePercentOfLibpngsOwn) {
  const Packed image = MakeImage(2000, 1200, PhotoPixels(2000, 1200));
  const std::size_t ours = SaveDirect(image, dir.File("ours.png")).size();
  const std::size_t libpngs = SaveDirect(image, dir.File("libpng.png"), true).size();
  EXPECT_LE(double(ours), 1.05 * double(libpngs)) << ours << " against " << libpngs;
}

// Not under the sanitizers: their runtimes' own locks, held by a thread at
// the moment of the fork, can stop a child from ending cleanly at all.
#if !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
// A save has started the module's row threads; a process forked after it
// has none of them, and ends cleanly with exit, which runs the module's
// static destructors.
TEST_F(PngSaveTest, AChildForkedAfterASaveEndsCleanly) {
  const Packed image = MakeImage(64, 64, PhotoPixels(64, 64));
  ASSERT_EQ(SavePng(dir.File("a.png"), image.get(), 0), 1);
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::alarm(20);  // a child that waits for the parent's threads dies here
    std::exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}
#endif

}  // namespace
