// The memory an open takes: files read through the modules into the image's
// plane hold one picture at their peak, and a picture larger than the
// memory there is is refused as such, with nothing of it kept.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "engine/pmimage.h"
#include "platform/core/memory.h"
#include "tests/imaging/imaging_support.h"
#include "tests/support/peak_memory.h"

#include <jpeglib.h>

namespace {

class LoadMemoryTest : public ImagingTest {};

// A 16 x 16 arithmetic-coded colour JPEG whose frame header then declares
// width x height: the scan ends long before the picture does, and the
// decoder fills the rest in blank as the library does.
std::vector<unsigned char> ArithmeticJpeg(const std::string& path, int width, int height) {
  JpegFixture fixture;
  fixture.width = 16;
  fixture.height = 16;
  fixture.inSpace = JCS_RGB;
  fixture.fileSpace = JCS_YCbCr;
  fixture.arithmetic = true;
  fixture.pixels.assign(16 * 16 * 3, 90);
  WriteJpeg(path, fixture);
  return PatchedJpeg(TempDir::Read(path), 8, height, width);
}

}  // namespace

// A 12-megapixel picture in each format and layout opens holding one
// picture and a few rows at the peak: the module's packed image goes back
// to the system as its rows reach the plane. Two copies at once would be
// twice the plane.
TEST_F(LoadMemoryTest, OpeningHoldsOnePictureAtItsPeak) {
  const int w = 4000, h = 3000;
  // A progressive JPEG is left out: the library keeps every block's
  // coefficients until its last scan, as much again as the picture.
  std::vector<Saver> savers;
  for (const Saver& s : AllSavers())
    if (std::string(s.name) != "JpegProgressive") savers.push_back(s);
  auto file = [&](const Saver& s) { return dir.File(std::string("big") + s.name + s.extension); };
  {
    auto create = ImagingEntry<PFN_IK5CreateImage>("IK5CreateImage");
    ASSERT_NE(create, nullptr);
    Packed image(create(w, h, 24, 255, 255, 255, 0, "", "", ""));
    ASSERT_TRUE(image);
    BYTE* bits = static_cast<BYTE*>(GlobalLock(image.get())) + sizeof(BITMAPINFOHEADER);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        BYTE* p = bits + std::size_t(y) * Stride24(w) + 3 * x;
        p[0] = BYTE(x / 16);
        p[1] = BYTE(y / 12);
        p[2] = BYTE((x + y) / 28);
      }
    for (const Saver& s : savers) ASSERT_EQ(s.save(file(s), image.get()), 1);
  }
  for (const Saver& s : savers) {
    SCOPED_TRACE(s.name);
    ClearPlaneCache();  // a kept plane of the last open would cost nothing new
    CPmImage image;
    PeakMemoryProbe probe;
    if (!probe.Available()) GTEST_SKIP() << PeakMemoryProbe::kUnavailable;
    ASSERT_EQ(image.LoadFile(file(s).c_str()), TRUE);
    EXPECT_EQ(image.width, w);
    EXPECT_EQ(image.height, h);
    EXPECT_LT(probe.Growth(), image.PlaneSize() + image.PlaneSize() / 8);
  }
}

// A file declaring more picture than the memory can hold fails as out of
// memory, whether the module finds no room for its packed image or the
// image none for its plane, and keeps nothing. Run in a child whose
// address space is limited to a little more than one 6000 x 6000 picture.
TEST_F(LoadMemoryTest, APictureLargerThanTheMemoryIsRefusedAsSuch) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator ends the process where memory runs out";
#endif
  const std::string small = dir.Write("small.jpg", ArithmeticJpeg(dir.File("a.jpg"), 6000, 6000));
  const std::string huge = dir.Write("huge.jpg", ArithmeticJpeg(dir.File("a.jpg"), 30000, 30000));
  // Where the memory is there, the smaller one opens (as a blank picture
  // past its few real blocks).
  {
    CPmImage image;
    ASSERT_EQ(image.LoadFile(small.c_str()), TRUE);
    EXPECT_EQ(image.width, 6000);
    EXPECT_EQ(image.height, 6000);
  }
  const std::size_t picture = std::size_t(Stride24(6000)) * 6000;
  for (const std::string& path : {small, huge}) {
    SCOPED_TRACE(path);
    const int result = RunInChild([&] {
      ClearPlaneCache();  // the plane of the open above would come back from it
      const rlimit limit{ProcessAddressSpace() + picture + picture / 2, RLIM_INFINITY};
      if (::setrlimit(RLIMIT_AS, &limit) != 0) return 100;
      CPmImage image;
      if (image.LoadFile(path.c_str())) return 1;
      if (errno != ENOMEM) return 2;
      if (image.pixels || image.dibHandle) return 3;
      return 0;
    });
    EXPECT_EQ(result, 0);
  }
}

// An interlaced PNG with alpha is read whole, as colour and alpha, before
// it is laid over white: its peak is that picture (a third more than the
// plane) and a band, and it gives the very pixels of the plain file.
TEST_F(LoadMemoryTest, InterlacedPngWithAlphaHoldsItsOwnPictureAndABand) {
  PngFixture fixture;
  fixture.width = 2000;
  fixture.height = 1500;
  fixture.colourType = PNG_COLOR_TYPE_RGB_ALPHA;
  for (int y = 0; y < fixture.height; ++y) {
    std::vector<BYTE> row;
    for (int x = 0; x < fixture.width; ++x)
      row.insert(row.end(), {BYTE(x / 8), BYTE(y / 6), BYTE((x + y) / 14), BYTE(x * 3 + y)});
    fixture.rows.push_back(std::move(row));
  }
  WritePng(dir.File("plain.png"), fixture);
  fixture.interlace = true;
  WritePng(dir.File("interlaced.png"), fixture);
  fixture = PngFixture();
  CPmImage plain;
  ASSERT_EQ(plain.LoadFile(dir.File("plain.png").c_str()), TRUE);
  ClearPlaneCache();
  CPmImage interlaced;
  PeakMemoryProbe probe;
  if (!probe.Available()) GTEST_SKIP() << PeakMemoryProbe::kUnavailable;
  ASSERT_EQ(interlaced.LoadFile(dir.File("interlaced.png").c_str()), TRUE);
  const std::size_t plane = interlaced.PlaneSize();
  EXPECT_LT(probe.Growth(), plane + plane / 3 + plane / 8);
  EXPECT_EQ(std::memcmp(interlaced.pixels, plain.pixels, plane), 0);
}
