// Reading BMP files of every supported kind from hand-made bytes.
#include <gtest/gtest.h>

#include "tests/imaging/bmp_builder.h"
#include "tests/imaging/imaging_support.h"

namespace {

class BmpLoadTest : public ImagingTest {};

const Rgb P0{10, 20, 30}, P1{200, 100, 50}, P2{0, 255, 0}, P3{255, 0, 255};
const std::vector<Rgb> kPalette = {P0, P1, P2, P3};

struct Case {
  const char* name;
  BmpFile file;
  int bits;  // of the packed image
  int width, height;
  Pixels pixels;
};

BmpFile Bmp(std::int32_t width, std::int32_t height, int bits, std::vector<unsigned char> pixels,
            std::vector<Rgb> palette = {}) {
  BmpFile f;
  f.width = width;
  f.height = height;
  f.bits = bits;
  f.pixels = std::move(pixels);
  f.palette = std::move(palette);
  return f;
}

BmpFile WithCompression(BmpFile f, std::uint32_t compression, std::vector<std::uint32_t> masks = {}) {
  f.compression = compression;
  f.masks = std::move(masks);
  return f;
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  // Bottom row 0 1 1, top row 1 0 1; bits past the width are junk.
  cases.push_back({"1-bit", Bmp(3, 2, 1, {0x7F, 0, 0, 0, 0xA0, 0, 0, 0}, {P0, P1}), 8, 3, 2,
                   {P1, P0, P1, P0, P1, P1}});
  cases.push_back({"4-bit", Bmp(3, 2, 4, {0x12, 0x3F, 0, 0, 0x30, 0x2F, 0, 0}, kPalette), 8, 3, 2,
                   {P3, P0, P2, P1, P2, P3}});
  {
    // Top-down; only three colours listed, so index 3 is black.
    BmpFile f = Bmp(3, -2, 8, {2, 1, 0, 0, 3, 3, 1, 0}, {P0, P1, P2});
    f.colourCount = 3;
    cases.push_back({"8-bit top-down", f, 8, 3, 2, {P2, P1, P0, {0, 0, 0}, {0, 0, 0}, P1}});
  }
  {
    // The pixel offset points at the third of four colour entries: the
    // table keeps all four, and the row is that entry's bytes 2 1 3 0.
    const Rgb E0{40, 50, 60}, E1{70, 80, 90}, E2{3, 1, 2}, E3{250, 240, 230};
    BmpFile f = Bmp(4, 1, 8, {}, {E0, E1, E2, E3});
    f.colourCount = 4;
    f.dataOffset = 14 + 40 + 2 * 4;
    cases.push_back({"8-bit with the pixels inside the colour table", f, 8, 4, 1, {E2, E1, E3, E0}});
  }
  const std::vector<unsigned char> rows24 = {3, 2, 1, 6, 5, 4, 0, 0, 9, 8, 7, 12, 11, 10, 0, 0};
  cases.push_back({"24-bit", Bmp(2, 2, 24, rows24), 24, 2, 2, {{7, 8, 9}, {10, 11, 12}, {1, 2, 3}, {4, 5, 6}}});
  cases.push_back(
      {"24-bit top-down", Bmp(2, -2, 24, rows24), 24, 2, 2, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}});
  cases.push_back({"32-bit", Bmp(2, 1, 32, {3, 2, 1, 0xFF, 0, 0x80, 0xFA, 0}), 24, 2, 1, {{1, 2, 3}, {250, 128, 0}}});
  // 5-5-5: (31, 0, 16) and (1, 31, 0), scaled to 0..255 with rounding.
  cases.push_back({"16-bit", Bmp(2, 1, 16, {0x10, 0x7C, 0xE0, 0x07}), 24, 2, 1, {{255, 0, 132}, {8, 255, 0}}});
  // 5-6-5 through masks after the header: (31, 32, 0) and (0, 63, 31).
  cases.push_back({"16-bit fields",
                   WithCompression(Bmp(2, 1, 16, {0x00, 0xFC, 0xFF, 0x07}), BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}),
                   24, 2, 1, {{255, 130, 0}, {0, 255, 255}}});
  {
    // Masks inside a 56-byte header, red in the lowest byte.
    BmpFile f = WithCompression(Bmp(1, 1, 32, {0x11, 0x22, 0x33, 0x44}), BI_BITFIELDS,
                                {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000});
    f.headerSize = 56;
    cases.push_back({"32-bit fields", f, 24, 1, 1, {{0x11, 0x22, 0x33}}});
  }
  {
    // Alpha masks of the larger headers lay the colour over white, as PNG
    // and TIFF alpha does: (200, 100, 50) at alpha 128, 255 and 0.
    BmpFile f = WithCompression(Bmp(3, 1, 32, {50, 100, 200, 128, 50, 100, 200, 255, 50, 100, 200, 0}),
                                BI_BITFIELDS, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000});
    f.headerSize = 108;
    cases.push_back({"32-bit fields with alpha", f, 24, 3, 1, {{227, 177, 152}, P1, {255, 255, 255}}});
    // The header's masks belong to bit-field files: uncompressed, the
    // fourth byte is no alpha and every pixel is opaque.
    f.compression = BI_RGB;
    for (std::uint32_t size : {108u, 124u}) {
      f.headerSize = size;
      cases.push_back({"32-bit uncompressed with an alpha mask", f, 24, 3, 1, {P1, P1, P1}});
    }
  }
  {
    // A4 R4 G4 B4: (0, 8, 15) at alpha 8 (136 of 255), then opaque (15, 0, 0).
    BmpFile f = WithCompression(Bmp(2, 1, 16, {0x8F, 0x80, 0x00, 0xFF}), BI_BITFIELDS,
                                {0x0F00, 0x00F0, 0x000F, 0xF000});
    f.headerSize = 124;
    cases.push_back({"16-bit fields with alpha", f, 24, 2, 1, {{119, 192, 255}, {255, 0, 0}}});
    // The same masks as bit fields: the alpha bit clear gives white.
    BmpFile g =
        WithCompression(Bmp(2, 1, 16, {0x1F, 0x00, 0x1F, 0x80}), BI_BITFIELDS, {0x7C00, 0x03E0, 0x001F, 0x8000});
    g.headerSize = 108;
    cases.push_back({"16-bit fields with an alpha bit", g, 24, 2, 1, {{255, 255, 255}, {0, 0, 255}}});
    // Uncompressed, the header's masks are not used: plain 5-5-5, the top bit ignored.
    g.compression = BI_RGB;
    cases.push_back({"16-bit uncompressed with an alpha mask", g, 24, 2, 1, {{0, 0, 255}, {0, 0, 255}}});
  }
  // Bottom row: one 2, then literal 3 0 1; middle row: skip two, then two 3s;
  // top row: four 1s; end of bitmap. Skipped pixels keep index 0.
  cases.push_back({"RLE8",
                   WithCompression(Bmp(4, 3, 8, {1, 2, 0, 3, 3, 0, 1, 0, 0, 0, 0, 2, 2, 0, 2, 3, 0, 0, 4, 1, 0, 1},
                                       kPalette),
                                   BI_RLE8),
                   8, 4, 3, {P1, P1, P1, P1, P0, P0, P3, P3, P2, P3, P0, P1}});
  // Bottom row: alternating 1 2; top row: literal 3 0 2, then one 3.
  cases.push_back(
      {"RLE4", WithCompression(Bmp(4, 2, 4, {4, 0x12, 0, 0, 0, 3, 0x30, 0x20, 1, 0x31, 0, 1}, kPalette), BI_RLE4), 8,
       4, 2, {P3, P0, P2, P3, P1, P2, P1, P2}});
  {
    BmpFile f = Bmp(2, 1, 1, {0x80, 0, 0, 0}, {P2, P3});
    f.headerSize = 12;
    cases.push_back({"OS/2 core header", f, 8, 2, 1, {P3, P2}});
  }
  return cases;
}

}  // namespace

TEST_F(BmpLoadTest, ReadsEveryKind) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    Packed image = LoadImage(dir.Write("f.bmp", c.file.Bytes()));
    ExpectPicture(image, c.bits, c.width, c.height, c.pixels);
  }
}

TEST_F(BmpLoadTest, PaletteFilesKeepTheirIndicesAndTable) {
  Packed image = LoadImage(dir.Write("f.bmp", Bmp(3, 1, 8, {3, 0, 2, 0}, kPalette).Bytes()));
  ExpectTopIndices(image, {3, 0, 2});
  const RGBQUAD entry = image.Table(1);
  EXPECT_EQ(entry.rgbRed, 200);
  EXPECT_EQ(entry.rgbGreen, 100);
  EXPECT_EQ(entry.rgbBlue, 50);
  EXPECT_EQ(image.Table(200).rgbRed, 0);  // unlisted entries are black
}
