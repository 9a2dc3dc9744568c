// Reading JPEG files of every colour space, written by libjpeg.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/imaging/imaging_support.h"

#include <jpeglib.h>

namespace {

class JpegLoadTest : public ImagingTest {};

// A flat 16 x 16 picture, which the codec keeps within a level or two.
JpegFixture Flat(int components, J_COLOR_SPACE in, J_COLOR_SPACE stored, std::vector<BYTE> pixel) {
  JpegFixture s;
  s.width = 16;
  s.height = 16;
  s.components = components;
  s.inSpace = in;
  s.fileSpace = stored;
  for (int i = 0; i < 16 * 16; ++i) s.pixels.insert(s.pixels.end(), pixel.begin(), pixel.end());
  return s;
}

JpegFixture WithoutAdobeMarker(JpegFixture s) {
  s.adobeMarker = false;
  return s;
}

JpegFixture Progressive(JpegFixture s) {
  s.progressive = true;
  return s;
}

struct Case {
  const char* name;
  JpegFixture fixture;
  int bits;  // of the packed image
  Rgb colour;
};

std::vector<Case> Cases() {
  // Ink values (0, 64, 255, 200), stored inverted as nearly every CMYK
  // file stores them, with an Adobe marker or without it: red = c·k/255 =
  // 0, green = 64·200/255 = 50, blue = 200. (Plain inks would give 55, 41,
  // 0.)
  const std::vector<BYTE> inks = {0, 64, 255, 200};
  return {
      {"grey", Flat(1, JCS_GRAYSCALE, JCS_GRAYSCALE, {77}), 8, {77, 77, 77}},
      {"grey progressive", Progressive(Flat(1, JCS_GRAYSCALE, JCS_GRAYSCALE, {77})), 8, {77, 77, 77}},
      {"ycbcr", Flat(3, JCS_RGB, JCS_YCbCr, {200, 100, 50}), 24, {200, 100, 50}},
      {"ycbcr progressive", Progressive(Flat(3, JCS_RGB, JCS_YCbCr, {200, 100, 50})), 24, {200, 100, 50}},
      {"rgb", Flat(3, JCS_RGB, JCS_RGB, {200, 100, 50}), 24, {200, 100, 50}},
      {"cmyk with Adobe marker", Flat(4, JCS_CMYK, JCS_CMYK, inks), 24, {0, 50, 200}},
      {"cmyk without Adobe marker", WithoutAdobeMarker(Flat(4, JCS_CMYK, JCS_CMYK, inks)), 24, {0, 50, 200}},
      {"ycck", Flat(4, JCS_CMYK, JCS_YCCK, inks), 24, {0, 50, 200}},
  };
}

}  // namespace

TEST_F(JpegLoadTest, ReadsEveryColourSpace) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File("f.jpg");
    WriteJpeg(path, c.fixture);
    Packed image = LoadImage(path);
    ASSERT_TRUE(image);
    EXPECT_TRUE(image.WellFormed());
    EXPECT_EQ(image.bits(), c.bits);
    EXPECT_EQ(image.width(), 16);
    EXPECT_EQ(image.height(), 16);
    ExpectAllNear(image, c.colour, 2);
  }
}

TEST_F(JpegLoadTest, GreyFilesCarryAGreyRamp) {
  WriteJpeg(dir.File("g.jpg"), Flat(1, JCS_GRAYSCALE, JCS_GRAYSCALE, {77}));
  Packed image = LoadImage(dir.File("g.jpg"));
  ASSERT_TRUE(image);
  ASSERT_EQ(image.bits(), 8);
  for (int i : {0, 1, 128, 255}) {
    EXPECT_EQ(image.Table(i).rgbRed, i);
    EXPECT_EQ(image.Table(i).rgbGreen, i);
    EXPECT_EQ(image.Table(i).rgbBlue, i);
  }
}

// Rows come out top to bottom in the picture although the packed image
// stores them bottom-up.
TEST_F(JpegLoadTest, KeepsTheTopAtTheTop) {
  JpegFixture fixture = Flat(1, JCS_GRAYSCALE, JCS_GRAYSCALE, {0});
  for (int i = 0; i < 16 * 8; ++i) fixture.pixels[i] = 255;  // upper half white
  WriteJpeg(dir.File("h.jpg"), fixture);
  Packed image = LoadImage(dir.File("h.jpg"));
  ASSERT_TRUE(image);
  EXPECT_GE(image.Pixel(5, 1).r, 250);
  EXPECT_LE(image.Pixel(5, 14).r, 5);
}
