// Reading PNG files of every colour type and depth, written by libpng.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>

#include "tests/imaging/imaging_support.h"

namespace {

class PngLoadTest : public ImagingTest {};

// Palette entries are picked by the packed samples, high bits first: in the 2-bit case 0x84 is 10
// 00 01 00, so indices 2, 0, 1 give P2, P0, P1.
const Rgb P0{10, 20, 30}, P1{200, 100, 50}, P2{0, 255, 0}, P3{255, 0, 255};
// Fully transparent pixels load as white, since alpha and transparent values are laid over it.
const Rgb kWhite{255, 255, 255};
// (200, 100, 50) at alpha 128 over white: c·128/255 rounded, plus 127.
const Rgb kHalfP1{227, 177, 152};

Rgb Grey(int v) { return {v, v, v}; }

// transparent holds one grey value or three colour values, as the cases below pass it.
PngFixture Png(int width, int height, int colourType, int depth, std::vector<std::vector<BYTE>> rows,
            std::vector<Rgb> palette = {}, std::vector<BYTE> paletteAlpha = {}, std::vector<int> transparent = {}) {
  PngFixture s;
  s.width = width;
  s.height = height;
  s.colourType = colourType;
  s.depth = depth;
  s.rows = std::move(rows);
  s.palette = std::move(palette);
  s.paletteAlpha = std::move(paletteAlpha);
  s.transparent = std::move(transparent);
  return s;
}

using Case = LoadCase<PngFixture>;

// Each case gives a fixture, the depth the loaded image must have, and its pixels in rows from the
// top. Grey and palette files without transparency load at 8 bits; any alpha or transparent value
// makes them 24. For grey, samples scale to 0–255: 1-bit 0xA0 is 1 0 1 (white, black, white),
// 2-bit 0xD8 is 3 1 2 (×85 gives 255, 85, 170), and 4-bit 0xF7 is 15 7 (×17 gives 255, 119).
std::vector<Case> Cases() {
  using T = std::vector<std::vector<BYTE>>;
  // 16-bit samples keep their high byte: 0x1234 reads as 0x12. Alpha mixes with white: grey 0 at
  // alpha 51 gives 255·204/255 = 204.
  return {
      {"grey 1-bit", Png(3, 2, PNG_COLOR_TYPE_GRAY, 1, T{{0xA0}, {0x60}}), 8,
       {kWhite, Grey(0), kWhite, Grey(0), kWhite, kWhite}},
      {"grey 2-bit", Png(3, 1, PNG_COLOR_TYPE_GRAY, 2, T{{0xD8}}), 8, {Grey(255), Grey(85), Grey(170)}},
      {"grey 4-bit", Png(2, 1, PNG_COLOR_TYPE_GRAY, 4, T{{0xF7}}), 8, {Grey(255), Grey(119)}},
      {"grey 8-bit", Png(2, 1, PNG_COLOR_TYPE_GRAY, 8, T{{0, 77}}), 8, {Grey(0), Grey(77)}},
      {"grey 16-bit", Png(2, 1, PNG_COLOR_TYPE_GRAY, 16, T{{0x12, 0x34, 0xFF, 0x00}}), 8, {Grey(0x12), Grey(255)}},
      {"palette 1-bit", Png(3, 1, PNG_COLOR_TYPE_PALETTE, 1, T{{0x40}}, {P2, P3}), 8, {P2, P3, P2}},
      {"palette 2-bit", Png(3, 1, PNG_COLOR_TYPE_PALETTE, 2, T{{0x84}}, {P0, P1, P2}), 8, {P2, P0, P1}},
      {"palette 4-bit", Png(2, 1, PNG_COLOR_TYPE_PALETTE, 4, T{{0x30}}, {P0, P1, P2, P3}), 8, {P3, P0}},
      {"palette 8-bit", Png(2, 1, PNG_COLOR_TYPE_PALETTE, 8, T{{3, 1}}, {P0, P1, P2, P3}), 8, {P3, P1}},
      {"palette with alpha", Png(3, 1, PNG_COLOR_TYPE_PALETTE, 8, T{{0, 1, 2}}, {P0, P1, P2}, {0, 128}), 24,
       {kWhite, kHalfP1, P2}},
      {"grey with alpha", Png(3, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, T{{100, 255, 100, 0, 0, 51}}), 24,
       {Grey(100), kWhite, Grey(204)}},
      {"grey with alpha 16-bit",
       Png(2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 16, T{{0x64, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0x33, 0x00}}), 24,
       {Grey(100), Grey(204)}},
      {"grey with transparent value", Png(2, 1, PNG_COLOR_TYPE_GRAY, 8, T{{77, 78}}, {}, {}, {77}), 24,
       {kWhite, Grey(78)}},
      // The transparent value is compared on all 16 bits.
      {"grey 16-bit with transparent value",
       Png(2, 1, PNG_COLOR_TYPE_GRAY, 16, T{{0x12, 0x34, 0x12, 0x35}}, {}, {}, {0x1234}), 24,
       {kWhite, Grey(0x12)}},
      {"rgb", Png(2, 1, PNG_COLOR_TYPE_RGB, 8, T{{1, 2, 3, 250, 128, 0}}), 24, {{1, 2, 3}, {250, 128, 0}}},
      {"rgb 16-bit", Png(1, 1, PNG_COLOR_TYPE_RGB, 16, T{{1, 2, 3, 4, 5, 6}}), 24, {{1, 3, 5}}},
      {"rgb with transparent colour",
       Png(2, 1, PNG_COLOR_TYPE_RGB, 8, T{{10, 20, 30, 10, 20, 31}}, {}, {}, {10, 20, 30}), 24,
       {kWhite, {10, 20, 31}}},
      {"rgba", Png(3, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, T{{200, 100, 50, 128, 1, 2, 3, 255, 9, 9, 9, 0}}), 24,
       {kHalfP1, {1, 2, 3}, kWhite}},
      {"rgba 16-bit",
       Png(1, 1, PNG_COLOR_TYPE_RGB_ALPHA, 16, T{{0xC8, 0x00, 0x64, 0x00, 0x32, 0x00, 0x80, 0x00}}), 24,
       {kHalfP1}},
  };
}

}  // namespace

TEST_F(PngLoadTest, ReadsEveryColourTypeAndDepthPlainAndInterlaced) {
  for (bool interlace : {false, true}) {
    // c is a copy, so setting its interlace flag leaves the table as built.
    for (Case c : Cases()) {
      SCOPED_TRACE(std::string(c.name) + (interlace ? " interlaced" : ""));
      c.fixture.interlace = interlace;
      const std::string path = dir.File("f.png");
      WritePng(path, c.fixture);
      Packed image = LoadImage(path);
      ExpectPicture(image, c.bits, c.fixture.width, c.fixture.height, c.pixels);
    }
  }
}

TEST_F(PngLoadTest, PaletteAndGreyImagesKeepIndicesWithTheirTable) {
  // 0x30 holds the 4-bit indices 3 and 0, which must stay indices rather than become colours.
  WritePng(dir.File("p.png"), Png(2, 1, PNG_COLOR_TYPE_PALETTE, 4, {{0x30}}, {P0, P1, P2, P3}));
  Packed palette = LoadImage(dir.File("p.png"));
  ExpectTopIndices(palette, {3, 0});
  EXPECT_EQ(palette.Table(3).rgbRed, 255);
  EXPECT_EQ(palette.Table(3).rgbBlue, 255);
  // The entry after the four palette colours has red 0.
  EXPECT_EQ(palette.Table(4).rgbRed, 0);

  // A 2-bit grey image keeps its sample values as indices into a scaled ramp.
  WritePng(dir.File("g.png"), Png(3, 1, PNG_COLOR_TYPE_GRAY, 2, {{0xD8}}));
  Packed grey = LoadImage(dir.File("g.png"));
  // 0xD8 gives indices 3, 1, 2, and entry 2 of the ramp is 2·85 = 170.
  ExpectTopIndices(grey, {3, 1, 2});
  EXPECT_EQ(grey.Table(2).rgbGreen, 170);
}

// In a larger picture every Adam7 pass has pixels: the interlaced file must
// give the same picture as the plain one.
TEST_F(PngLoadTest, InterlacedLargerPicturesMatchPlainOnes) {
  // The width and height are odd and not multiples of 8, so some passes end in partial blocks.
  const int w = 19, h = 13;
  PngFixture rgba = Png(w, h, PNG_COLOR_TYPE_RGB_ALPHA, 8, {});
  PngFixture grey = Png(w, h, PNG_COLOR_TYPE_GRAY, 4, {});
  for (int y = 0; y < h; ++y) {
    // 19 four-bit samples fill (19 + 1) / 2 = 10 bytes, the last with an empty low nibble.
    std::vector<BYTE> row, greyRow((w + 1) / 2);
    for (int x = 0; x < w; ++x) {
      for (int v : {x * 13, y * 17, x * y, (x + y) * 9}) row.push_back(BYTE(v));
      // Even x goes in the high nibble and odd x in the low one: x = 3, y = 1 puts 5 in the low
      // nibble of byte 1.
      greyRow[x / 2] |= BYTE(((x + 2 * y) & 15) << (x % 2 ? 0 : 4));
    }
    rgba.rows.push_back(row);
    grey.rows.push_back(greyRow);
  }
  // Each fixture is taken by value, so the interlace flag set below does not carry into the next
  // one.
  for (PngFixture fixture : {rgba, grey}) {
    WritePng(dir.File("plain.png"), fixture);
    fixture.interlace = true;
    WritePng(dir.File("adam7.png"), fixture);
    Packed plain = LoadImage(dir.File("plain.png"));
    Packed adam7 = LoadImage(dir.File("adam7.png"));
    ASSERT_TRUE(plain);
    ASSERT_TRUE(adam7);
    // Both the loaded depth and every pixel must match.
    EXPECT_EQ(adam7.bits(), plain.bits());
    EXPECT_EQ(adam7.AllPixels(), plain.AllPixels());
  }
}

// A grey image whose transparent value is beyond what its depth holds has
// no transparent pixel: it reads as the same image without the chunk. The
// chunk is put into a written file by hand, as libpng refuses to write it.
TEST_F(PngLoadTest, GreyTransparentValuesBeyondTheDepthMakeNothingTransparent) {
  // bits is 8 when no pixel turns transparent and 24 when one does, as in the case table above.
  struct GreyCase {
    const char* name;
    PngFixture fixture;
    unsigned transparent;
    int bits;
    Pixels pixels;
  };
  // 7, 2 and 300 exceed the largest sample of 2-, 1- and 8-bit grey (3, 1 and 255).
  const GreyCase cases[] = {
      {"2-bit, value 7", Png(3, 1, PNG_COLOR_TYPE_GRAY, 2, {{0xD8}}), 7, 8, {Grey(255), Grey(85), Grey(170)}},
      {"1-bit, value 2", Png(2, 1, PNG_COLOR_TYPE_GRAY, 1, {{0x40}}), 2, 8, {Grey(0), Grey(255)}},
      {"8-bit, value 300", Png(2, 1, PNG_COLOR_TYPE_GRAY, 8, {{44, 45}}), 300, 8, {Grey(44), Grey(45)}},
      // Values the depth holds stay transparent.
      {"2-bit, value 3", Png(3, 1, PNG_COLOR_TYPE_GRAY, 2, {{0xD8}}), 3, 24, {kWhite, Grey(85), Grey(170)}},
      {"8-bit, value 255", Png(2, 1, PNG_COLOR_TYPE_GRAY, 8, {{255, 45}}), 255, 24, {kWhite, Grey(45)}},
  };
  for (const GreyCase& c : cases) {
    SCOPED_TRACE(c.name);
    WritePng(dir.File("w.png"), c.fixture);
    std::vector<unsigned char> bytes = TempDir::Read(dir.File("w.png"));
    const std::vector<unsigned char> idat = {'I', 'D', 'A', 'T'};
    // Finds the type of the first IDAT chunk; its length field starts four bytes earlier.
    const auto type = std::search(bytes.begin(), bytes.end(), idat.begin(), idat.end());
    ASSERT_NE(type, bytes.end());
    const std::vector<unsigned char> trns =
        PngChunk("tRNS", {static_cast<unsigned char>(c.transparent >> 8), static_cast<unsigned char>(c.transparent)});
    // Inserting at the length field puts the tRNS chunk whole before the first IDAT chunk.
    bytes.insert(type - 4, trns.begin(), trns.end());
    Packed image = LoadImage(dir.Write("t.png", bytes));
    ExpectPicture(image, c.bits, c.fixture.width, c.fixture.height, c.pixels);
  }
}
