// Reading TIFF files of the usual kinds, written by libtiff.
#include <gtest/gtest.h>
#include <malloc.h>
#include <tiffio.h>

#include <cstring>
#include <iterator>

#include "tests/imaging/imaging_support.h"

namespace {

class TiffLoadTest : public ImagingTest {};

const Rgb P0{10, 20, 30}, P1{200, 100, 50}, P2{0, 255, 0}, P3{255, 0, 255};
const Rgb kWhite{255, 255, 255};
const Rgb kHalfP1{227, 177, 152};  // (200, 100, 50) at alpha 128 over white

Rgb Grey(int v) { return {v, v, v}; }

// A row of 16-bit samples in the machine's byte order.
std::vector<BYTE> Words(std::initializer_list<std::uint16_t> values) {
  std::vector<BYTE> row(values.size() * 2);
  std::memcpy(row.data(), std::data(values), row.size());
  return row;
}

TiffFixture Fixture(std::uint32_t width, std::uint32_t height, int bits, int samples, int photometric,
              std::vector<std::vector<BYTE>> rows) {
  TiffFixture s;
  s.width = width;
  s.height = height;
  s.bits = bits;
  s.samples = samples;
  s.photometric = photometric;
  s.rows = std::move(rows);
  return s;
}

TiffFixture WithAlpha(TiffFixture s, std::uint16_t kind) {
  s.extraSamples = {kind};
  return s;
}

TiffFixture SignedFormat(TiffFixture s) {
  s.sampleFormat = SAMPLEFORMAT_INT;
  return s;
}

TiffFixture Planes(TiffFixture s) {
  s.separatePlanes = true;
  return s;
}

using Case = LoadCase<TiffFixture>;

// 16-bit L*, a*, b* and their sRGB colours, each in the exact D65
// conversion of the whole samples.
std::vector<std::vector<BYTE>> LabWords16() {
  auto word = [](int v) { return std::uint16_t(v); };
  return {Words({word(62541), word(-12423), word(-3919), word(39686), word(22493), word(25421)}),
          Words({word(35536), word(20208), word(-29967), word(27345), word(-6451), word(-983)})};
}
const Pixels kLabColours16{{33, 255, 255}, {255, 6, 0}, {94, 81, 255}, {27, 110, 104}};

std::vector<Case> Cases() {
  TiffFixture palette8 = Fixture(2, 1, 8, 1, PHOTOMETRIC_PALETTE, {{3, 1}});
  palette8.colourMap = {P0, P1, P2, P3};
  TiffFixture palette4 = Fixture(3, 1, 4, 1, PHOTOMETRIC_PALETTE, {{0x20, 0x10}});
  palette4.colourMap = {P0, P1, P2, P3};
  TiffFixture paletteAlpha =
      WithAlpha(Fixture(3, 1, 8, 2, PHOTOMETRIC_PALETTE, {{1, 128, 0, 255, 2, 0}}), EXTRASAMPLE_UNASSALPHA);
  paletteAlpha.colourMap = {P0, P1, P2, P3};
  return {
      {"grey 8-bit", Fixture(3, 2, 8, 1, PHOTOMETRIC_MINISBLACK, {{0, 77, 255}, {1, 2, 3}}), 8,
       {Grey(0), Grey(77), Grey(255), Grey(1), Grey(2), Grey(3)}},
      {"grey 1-bit white is zero", Fixture(3, 1, 1, 1, PHOTOMETRIC_MINISWHITE, {{0xA0}}), 8,
       {Grey(0), kWhite, Grey(0)}},
      {"grey 4-bit", Fixture(2, 1, 4, 1, PHOTOMETRIC_MINISBLACK, {{0xF7}}), 8, {Grey(255), Grey(119)}},
      {"grey 16-bit", Fixture(2, 1, 16, 1, PHOTOMETRIC_MINISBLACK, {Words({0x1234, 0xFF00})}), 8,
       {Grey(0x12), Grey(255)}},
      {"palette 8-bit", palette8, 8, {P3, P1}},
      {"palette 4-bit", palette4, 8, {P2, P0, P1}},
      {"palette with alpha", paletteAlpha, 24, {kHalfP1, P0, kWhite}},
      {"rgb 8-bit", Fixture(2, 1, 8, 3, PHOTOMETRIC_RGB, {{1, 2, 3, 250, 128, 0}}), 24, {{1, 2, 3}, {250, 128, 0}}},
      // Layouts that libtiff's RGBA decoding reads; it takes samples as
      // unsigned whatever their declared format.
      {"rgb separate planes",
       Planes(Fixture(2, 2, 8, 3, PHOTOMETRIC_RGB, {{1, 2, 3, 250, 128, 0}, {9, 8, 7, 6, 5, 4}})), 24,
       {{1, 2, 3}, {250, 128, 0}, {9, 8, 7}, {6, 5, 4}}},
      {"rgb signed format", SignedFormat(Fixture(2, 1, 8, 3, PHOTOMETRIC_RGB, {{1, 2, 3, 250, 128, 0}})), 24,
       {{1, 2, 3}, {250, 128, 0}}},
      {"cmyk signed format with alpha",
       SignedFormat(WithAlpha(Fixture(2, 1, 8, 5, PHOTOMETRIC_SEPARATED, {{0, 0, 0, 0, 255, 64, 128, 0, 51, 255}}),
                              EXTRASAMPLE_ASSOCALPHA)),
       24, {kWhite, {152, 101, 204}}},
      {"rgb 16-bit", Fixture(1, 1, 16, 3, PHOTOMETRIC_RGB, {Words({0x0102, 0x0304, 0x0506})}), 24, {{1, 3, 5}}},
      {"rgba unassociated",
       WithAlpha(Fixture(3, 1, 8, 4, PHOTOMETRIC_RGB, {{200, 100, 50, 128, 1, 2, 3, 255, 9, 9, 9, 0}}),
                 EXTRASAMPLE_UNASSALPHA),
       24, {kHalfP1, {1, 2, 3}, kWhite}},
      {"rgba associated",
       WithAlpha(Fixture(2, 1, 8, 4, PHOTOMETRIC_RGB, {{100, 50, 25, 128, 0, 0, 0, 0}}), EXTRASAMPLE_ASSOCALPHA), 24,
       {kHalfP1, kWhite}},
      {"rgba 16-bit",
       WithAlpha(Fixture(1, 1, 16, 4, PHOTOMETRIC_RGB, {Words({0xC800, 0x6400, 0x3200, 0x8000})}),
                 EXTRASAMPLE_UNASSALPHA),
       24, {kHalfP1}},
      {"grey with alpha",
       WithAlpha(Fixture(3, 1, 8, 2, PHOTOMETRIC_MINISBLACK, {{100, 255, 100, 0, 0, 51}}), EXTRASAMPLE_UNASSALPHA), 24,
       {Grey(100), kWhite, Grey(204)}},
      // Ink values: none is white, full cyan leaves green and blue; colour
      // is (255 − ink)(255 − black)/255, rounded down: (64, 128, 0, 51)
      // gives 191·204/255, 127·204/255, 204.
      {"cmyk", Fixture(3, 1, 8, 4, PHOTOMETRIC_SEPARATED, {{0, 0, 0, 0, 255, 0, 0, 0, 64, 128, 0, 51}}), 24,
       {kWhite, {0, 255, 255}, {152, 101, 204}}},
      {"cmyk 16-bit",
       Fixture(3, 1, 16, 4, PHOTOMETRIC_SEPARATED,
               {Words({0, 0, 0, 0, 0xFFFF, 0, 0, 0, 0x40FF, 0x8000, 0x00FF, 0x3333})}),
       24, {kWhite, {0, 255, 255}, {152, 101, 204}}},
      // L* (a byte for 0..100), a* and b* (signed) in sRGB with a D65
      // white: L* 46.67 is Y 0.1577, grey 111; (53.3, 80, 67) is sRGB's red.
      {"cielab", Fixture(4, 2, 8, 3, PHOTOMETRIC_CIELAB, {{255, 0, 0, 0, 0, 0, 119, 0, 0, 136, 80, 67},
                                                         {136, BYTE(-80), 67, 200, 0, BYTE(-60), 64, 20, BYTE(-20),
                                                          128, 0, 0}}),
       24, {kWhite, Grey(0), Grey(111), {255, 2, 1}, {0, 154, 0}, {81, 200, 255}, {75, 49, 90}, Grey(119)}},
      // 16-bit samples count whole and the colour is rounded once: L*
      // 0xFFFF is 100, a* and b* are signed 256ths. (53.52, 80.5, 67) and
      // (78.13, 0.996, −60) are not the 8-bit (53.3, 80, 67) and (78.4, 0,
      // −60). A reader that kept only the high bytes would give the first
      // colour below as (15, 255, 255).
      {"cielab 16-bit",
       Fixture(3, 1, 16, 3, PHOTOMETRIC_CIELAB,
               {Words({0xFFFF, 0, 0, 0x88FF, 0x5080, 0x4300, 0xC800, 0x00FF, 0xC400})}),
       24, {kWhite, {255, 0, 2}, {85, 199, 255}}},
      {"cielab 16-bit at full precision", Fixture(2, 2, 16, 3, PHOTOMETRIC_CIELAB, LabWords16()), 24,
       kLabColours16},
      {"cielab 16-bit signed format", SignedFormat(Fixture(2, 2, 16, 3, PHOTOMETRIC_CIELAB, LabWords16())), 24,
       kLabColours16},
      // Inks multiplied by their alpha are divided back before they become
      // colour: (106, 13, 49, 40) at alpha 128 are the inks (211, 26, 98,
      // 80), colour (30, 157, 107), laid over white (142, 206, 181). Inks
      // beyond their alpha are full ink.
      {"cmyk associated",
       WithAlpha(Fixture(3, 1, 8, 5, PHOTOMETRIC_SEPARATED,
                         {{106, 13, 49, 40, 128, 200, 0, 0, 0, 100, 0, 0, 0, 0, 0}}),
                 EXTRASAMPLE_ASSOCALPHA),
       24, {{142, 206, 181}, {155, 255, 255}, kWhite}},
      // At alpha 65535 / 5 the stored inks are a fifth of (0xD403, 0x1900,
      // 0x6103, 0x5000): inks (212, 25, 97, 80), colour (29, 157, 108) at
      // alpha 51.
      {"cmyk 16-bit associated",
       WithAlpha(Fixture(1, 1, 16, 5, PHOTOMETRIC_SEPARATED, {Words({10855, 1280, 4967, 4096, 13107})}),
                 EXTRASAMPLE_ASSOCALPHA),
       24, {{210, 235, 226}}},
      // L*, a* and b* multiplied by alpha 51 are divided back, a* and b*
      // keeping their sign: (40, 0, −12) is (200, 0, −60), colour (81, 200,
      // 255), laid over white (220, 244, 255).
      {"cielab associated",
       WithAlpha(Fixture(3, 1, 8, 4, PHOTOMETRIC_CIELAB, {{40, 0, BYTE(-12), 51, 136, 80, 67, 255, 0, 0, 0, 0}}),
                 EXTRASAMPLE_ASSOCALPHA),
       24, {{220, 244, 255}, {255, 2, 1}, kWhite}},
      {"cielab 16-bit associated",
       WithAlpha(Fixture(1, 1, 16, 4, PHOTOMETRIC_CIELAB, {Words({10240, 51, std::uint16_t(-3072), 13107})}),
                 EXTRASAMPLE_ASSOCALPHA),
       24, {{221, 244, 255}}},
      // Some writers declare every CIELab sample signed; L* is unsigned all
      // the same.
      {"cielab signed format",
       SignedFormat(Fixture(3, 1, 8, 3, PHOTOMETRIC_CIELAB, {{255, 0, 0, 119, 0, 0, 136, 80, 67}})), 24,
       {kWhite, Grey(111), {255, 2, 1}}},
      {"cielab 16-bit signed format with alpha",
       SignedFormat(WithAlpha(Fixture(2, 1, 16, 4, PHOTOMETRIC_CIELAB,
                                      {Words({0xFFFF, 0, 0, 0xFFFF, 0x88FF, 0x5080, 0x4300, 0x8000})}),
                              EXTRASAMPLE_UNASSALPHA)),
       24, {kWhite, {255, 127, 128}}},
  };
}

}  // namespace

// In strips, and in tiles of 16 x 16 pixels, whose bytes are no whole KiB
// in most layouts.
TEST_F(TiffLoadTest, ReadsEveryKindWithEveryLosslessCompression) {
  for (int compression : {COMPRESSION_NONE, COMPRESSION_PACKBITS, COMPRESSION_LZW, COMPRESSION_ADOBE_DEFLATE}) {
    for (const std::uint32_t tileSize : {0u, 16u}) {
      for (Case c : Cases()) {
        SCOPED_TRACE(std::string(c.name) + " compression " + std::to_string(compression) + " tile " +
                     std::to_string(tileSize));
        c.fixture.compression = compression;
        c.fixture.tileSize = tileSize;
        const std::string path = dir.File("f.tif");
        WriteTiff(path, c.fixture);
        Packed image = LoadImage(path);
        ExpectPicture(image, c.bits, int(c.fixture.width), int(c.fixture.height), c.pixels);
      }
    }
  }
}

// Every neutral grey of a CIELab file, L* from 0 to 100 with a* = b* = 0,
// loads as a grey, from black to white: in 8 and 16 bits, and declared
// unsigned or signed.
TEST_F(TiffLoadTest, CielabGreysStayNeutral) {
  for (const int bits : {8, 16}) {
    for (const int format : {SAMPLEFORMAT_UINT, SAMPLEFORMAT_INT}) {
      SCOPED_TRACE(std::to_string(bits) + " bits, format " + std::to_string(format));
      std::vector<BYTE> row;
      for (int l = 0; l < 256; ++l) {
        if (bits == 8) {
          row.insert(row.end(), {BYTE(l), 0, 0});
        } else {
          const std::vector<BYTE> words = Words({std::uint16_t(l * 257), 0, 0});
          row.insert(row.end(), words.begin(), words.end());
        }
      }
      TiffFixture fixture = Fixture(256, 1, bits, 3, PHOTOMETRIC_CIELAB, {row});
      fixture.sampleFormat = format;
      WriteTiff(dir.File("lab.tif"), fixture);
      Packed image = LoadImage(dir.File("lab.tif"));
      ASSERT_TRUE(image);
      int last = -1;
      for (int l = 0; l < 256; ++l) {
        const Rgb c = image.Pixel(l, 0);
        EXPECT_EQ(c, Grey(c.r)) << "L " << l;
        EXPECT_GE(c.r, last) << "L " << l;
        last = c.r;
      }
      EXPECT_EQ(image.Pixel(0, 0), Grey(0));
      EXPECT_EQ(image.Pixel(255, 0), kWhite);
    }
  }
}

// A file whose CIELab or CMYK samples are multiplied by their alpha reads
// as its twin that stores them plain. The twins' alphas are the full scale
// divided by a whole k and their samples multiples of k, so that the
// multiplied samples lose nothing and the pictures must be the same. The
// samples spread over their whole range, a* and b* of both signs.
TEST_F(TiffLoadTest, PremultipliedFilesReadAsTheirUnassociatedTwins) {
  struct Form {
    const char* name;
    int photometric;
    int colours;
    int bits;
  };
  const Form forms[] = {
      {"cmyk", PHOTOMETRIC_SEPARATED, 4, 8},
      {"cmyk 16-bit", PHOTOMETRIC_SEPARATED, 4, 16},
      {"cielab", PHOTOMETRIC_CIELAB, 3, 8},
      {"cielab 16-bit", PHOTOMETRIC_CIELAB, 3, 16},
  };
  const long divisors[] = {1, 3, 5, 15, 17, 51, 85};  // of 255 and of 65535
  const std::uint32_t w = 64, h = 32;
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    const long max = (1L << form.bits) - 1;
    const int samples = form.colours + 1;
    TiffFixture plain = WithAlpha(Fixture(w, h, form.bits, samples, form.photometric, {}), EXTRASAMPLE_UNASSALPHA);
    TiffFixture multiplied = WithAlpha(plain, EXTRASAMPLE_ASSOCALPHA);
    std::uint32_t seed = 12345;
    auto next = [&seed](long count) {
      seed = seed * 1103515245u + 12345u;
      return long((seed >> 8) % std::uint32_t(count));
    };
    for (std::uint32_t y = 0; y < h; ++y) {
      std::vector<long> plainRow, multipliedRow;
      for (std::uint32_t x = 0; x < w; ++x) {
        const long k = divisors[next(std::size(divisors))];
        for (int c = 0; c < form.colours; ++c) {
          // a* and b* are signed: their stored bits read as two's complement.
          const bool isSigned = form.photometric == PHOTOMETRIC_CIELAB && c > 0;
          const long v = (isSigned ? next(max + 1) - (max + 1) / 2 : next(max + 1)) / k * k;
          plainRow.push_back(v);
          multipliedRow.push_back(v / k);
        }
        plainRow.push_back(max / k);
        multipliedRow.push_back(max / k);
      }
      for (auto [values, fixture] : {std::pair{&plainRow, &plain}, std::pair{&multipliedRow, &multiplied}}) {
        std::vector<BYTE> bytes;
        for (long v : *values) {
          if (form.bits == 8) {
            bytes.push_back(BYTE(v));
          } else {
            const std::vector<BYTE> word = Words({std::uint16_t(v)});
            bytes.insert(bytes.end(), word.begin(), word.end());
          }
        }
        fixture->rows.push_back(bytes);
      }
    }
    WriteTiff(dir.File("plain.tif"), plain);
    WriteTiff(dir.File("multiplied.tif"), multiplied);
    const Packed expected = LoadImage(dir.File("plain.tif"));
    ASSERT_TRUE(expected);
    ExpectPicture(LoadImage(dir.File("multiplied.tif")), 24, int(w), int(h), expected.AllPixels());
  }
}

// WebP strips and tiles give their pictures. A strip whose WebP picture is
// narrower than the strip would leave most of libtiff's buffer for it
// unwritten, and what the heap held there would show in the picture: such
// a file is refused, whatever the heap holds.
TEST_F(TiffLoadTest, WebpPiecesMustHoldPicturesOfTheirOwnSize) {
  if (!TIFFIsCODECConfigured(COMPRESSION_WEBP)) GTEST_SKIP() << "libtiff without WebP";
  const std::uint32_t w = 21, h = 19;  // strips of 2 rows, the last one of 1
  TiffFixture fixture = Fixture(w, h, 8, 3, PHOTOMETRIC_RGB, {});
  Pixels pixels;
  for (std::uint32_t y = 0; y < h; ++y) {
    std::vector<BYTE> row;
    for (std::uint32_t x = 0; x < w; ++x) {
      const Rgb c{int(x * 12), int(y * 13), int((x ^ y) * 7)};
      row.insert(row.end(), {BYTE(c.r), BYTE(c.g), BYTE(c.b)});
      pixels.push_back(c);
    }
    fixture.rows.push_back(row);
  }
  fixture.compression = COMPRESSION_WEBP;
  WriteTiff(dir.File("strips.tif"), fixture);
  ExpectPicture(LoadImage(dir.File("strips.tif")), 24, int(w), int(h), pixels);
  TiffFixture tiled = fixture;
  tiled.tileSize = 16;
  WriteTiff(dir.File("tiles.tif"), tiled);
  ExpectPicture(LoadImage(dir.File("tiles.tif")), 24, int(w), int(h), pixels);
  TiffFixture lossy = fixture;
  lossy.webpLossless = false;
  lossy.rows.assign(h, std::vector<BYTE>(w * 3, 90));
  WriteTiff(dir.File("lossy.tif"), lossy);
  ExpectAllNear(LoadImage(dir.File("lossy.tif")), Grey(90), 3);

  // The same strips in a file that declares the picture 256 wide.
  {
    TIFF* source = TIFFOpen(dir.File("strips.tif").c_str(), "r");
    ASSERT_NE(source, nullptr);
    TIFF* wide = TIFFOpen(dir.File("wide.tif").c_str(), "w");
    ASSERT_NE(wide, nullptr);
    TIFFSetField(wide, TIFFTAG_IMAGEWIDTH, 256u);
    TIFFSetField(wide, TIFFTAG_IMAGELENGTH, h);
    TIFFSetField(wide, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(wide, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(wide, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(wide, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(wide, TIFFTAG_COMPRESSION, COMPRESSION_WEBP);
    TIFFSetField(wide, TIFFTAG_ROWSPERSTRIP, 2u);
    for (std::uint32_t s = 0; s < TIFFNumberOfStrips(source); ++s) {
      std::vector<BYTE> raw(std::size_t(TIFFGetStrileByteCount(source, s)));
      ASSERT_EQ(TIFFReadRawStrip(source, s, raw.data(), tmsize_t(raw.size())), tmsize_t(raw.size()));
      ASSERT_EQ(TIFFWriteRawStrip(wide, s, raw.data(), tmsize_t(raw.size())), tmsize_t(raw.size()));
    }
    TIFFClose(wide);
    TIFFClose(source);
  }
  for (const int perturb : {0x00, 0x5A, 0xA5}) {
    SCOPED_TRACE(perturb);
    ::mallopt(M_PERTURB, perturb);
    EXPECT_FALSE(LoadImage(dir.File("wide.tif")));
  }
  ::mallopt(M_PERTURB, 0);
}

TEST_F(TiffLoadTest, PaletteFilesKeepTheirIndices) {
  TiffFixture fixture = Fixture(3, 1, 4, 1, PHOTOMETRIC_PALETTE, {{0x20, 0x10}});
  fixture.colourMap = {P0, P1, P2, P3};
  WriteTiff(dir.File("p.tif"), fixture);
  Packed image = LoadImage(dir.File("p.tif"));
  ExpectTopIndices(image, {2, 0, 1});
  EXPECT_EQ(image.Table(1).rgbRed, 200);
}

// Tiles, separate planes and the stored orientation give the same picture
// as plain strips.
TEST_F(TiffLoadTest, TilesPlanesAndOrientationsGiveThePicture) {
  const std::uint32_t w = 21, h = 18;
  TiffFixture rgb = Fixture(w, h, 8, 3, PHOTOMETRIC_RGB, {});
  TiffFixture grey = Fixture(w, h, 8, 1, PHOTOMETRIC_MINISBLACK, {});
  Pixels rgbPixels, greyPixels;
  for (std::uint32_t y = 0; y < h; ++y) {
    std::vector<BYTE> rgbRow, greyRow;
    for (std::uint32_t x = 0; x < w; ++x) {
      const Rgb c{int(x * 11 % 256), int(y * 13 % 256), int((x + y) * 5 % 256)};
      rgbRow.insert(rgbRow.end(), {BYTE(c.r), BYTE(c.g), BYTE(c.b)});
      greyRow.push_back(BYTE(c.r ^ c.g));
      rgbPixels.push_back(c);
      greyPixels.push_back(Grey(c.r ^ c.g));
    }
    rgb.rows.push_back(rgbRow);
    grey.rows.push_back(greyRow);
  }
  // The same pixels as seen with the rows stored bottom first, and with
  // each row stored right to left.
  auto flipRows = [&](const Pixels& p) {
    Pixels out;
    for (std::uint32_t y = h; y-- > 0;) out.insert(out.end(), p.begin() + y * w, p.begin() + (y + 1) * w);
    return out;
  };
  auto flipColumns = [&](const Pixels& p) {
    Pixels out = p;
    for (std::uint32_t y = 0; y < h; ++y) std::reverse(out.begin() + y * w, out.begin() + (y + 1) * w);
    return out;
  };
  struct Variant {
    const char* name;
    TiffFixture fixture;
    Pixels pixels;
  };
  std::vector<Variant> variants;
  for (const auto& [name, base, pixels] : {std::tuple{"rgb", rgb, rgbPixels}, std::tuple{"grey", grey, greyPixels}}) {
    TiffFixture tiled = base;
    tiled.tileSize = 16;
    variants.push_back({"tiled", tiled, pixels});
    TiffFixture bottomUp = base;
    bottomUp.orientation = ORIENTATION_BOTLEFT;
    variants.push_back({"bottom-left", bottomUp, flipRows(pixels)});
    TiffFixture mirrored = base;
    mirrored.orientation = ORIENTATION_TOPRIGHT;
    variants.push_back({"top-right", mirrored, flipColumns(pixels)});
    TiffFixture tiledBottomUp = tiled;
    tiledBottomUp.orientation = ORIENTATION_BOTLEFT;
    variants.push_back({"tiled bottom-left", tiledBottomUp, flipRows(pixels)});
    (void)name;
  }
  // Separate planes go through libtiff's RGBA decoding, in bands of rows.
  TiffFixture planes = rgb;
  planes.separatePlanes = true;
  variants.push_back({"separate planes", planes, rgbPixels});
  planes.orientation = ORIENTATION_BOTRIGHT;
  variants.push_back({"separate planes bottom-right", planes, flipColumns(flipRows(rgbPixels))});
  TiffFixture tall = rgb;  // more rows than one band
  tall.height = 150;
  tall.rows.clear();
  Pixels tallPixels;
  for (std::uint32_t y = 0; y < tall.height; ++y) {
    std::vector<BYTE> row;
    for (std::uint32_t x = 0; x < w; ++x) {
      row.insert(row.end(), {BYTE(x), BYTE(y), BYTE(x * y)});
      tallPixels.push_back({int(x), int(y), int(x * y % 256)});
    }
    tall.rows.push_back(row);
  }
  tall.separatePlanes = true;
  tall.orientation = ORIENTATION_BOTLEFT;
  Pixels tallFlipped;
  for (std::uint32_t y = tall.height; y-- > 0;)
    tallFlipped.insert(tallFlipped.end(), tallPixels.begin() + y * w, tallPixels.begin() + (y + 1) * w);
  variants.push_back({"separate planes, many bands, bottom-left", tall, tallFlipped});

  for (const Variant& v : variants) {
    SCOPED_TRACE(std::string(v.name) + " " + std::to_string(v.fixture.samples) + " samples");
    WriteTiff(dir.File("v.tif"), v.fixture);
    Packed image = LoadImage(dir.File("v.tif"));
    ExpectPicture(image, v.fixture.samples == 1 ? 8 : 24, int(v.fixture.width), int(v.fixture.height), v.pixels);
  }
}

TEST_F(TiffLoadTest, JpegCompressedFilesLoadClose) {
  if (!TIFFIsCODECConfigured(COMPRESSION_JPEG)) GTEST_SKIP() << "libtiff without JPEG";
  const Rgb colour{200, 100, 50};
  for (int photometric : {PHOTOMETRIC_RGB, PHOTOMETRIC_YCBCR}) {
    SCOPED_TRACE(photometric);
    TiffFixture fixture = Fixture(16, 16, 8, 3, photometric, {});
    for (int y = 0; y < 16; ++y) {
      std::vector<BYTE> row;
      for (int x = 0; x < 16; ++x) row.insert(row.end(), {BYTE(colour.r), BYTE(colour.g), BYTE(colour.b)});
      fixture.rows.push_back(row);
    }
    fixture.compression = COMPRESSION_JPEG;
    WriteTiff(dir.File("j.tif"), fixture);
    Packed image = LoadImage(dir.File("j.tif"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image.bits(), 24);
    ExpectAllNear(image, colour, 3);
  }
}

// All eight stored orientations of a 3 x 2 picture, through the row
// decoder (grey, RGB) and libtiff's RGBA decoding (separate planes). The
// last four store the picture's columns as rows: the picture is 2 x 3.
TEST_F(TiffLoadTest, EveryOrientationTurnsAndMirrorsThePicture) {
  // Stored rows "abc" and "def"; each letter a colour.
  auto colour = [](char letter) {
    const int i = letter - 'a';
    return Rgb{40 * i + 10, 200 - 30 * i, i % 2 ? 250 : 5};
  };
  const std::vector<std::string> stored = {"abc", "def"};
  const std::pair<int, std::vector<std::string>> orientations[] = {
      {ORIENTATION_TOPLEFT, {"abc", "def"}},       {ORIENTATION_TOPRIGHT, {"cba", "fed"}},
      {ORIENTATION_BOTRIGHT, {"fed", "cba"}},      {ORIENTATION_BOTLEFT, {"def", "abc"}},
      {ORIENTATION_LEFTTOP, {"ad", "be", "cf"}},   {ORIENTATION_RIGHTTOP, {"da", "eb", "fc"}},
      {ORIENTATION_RIGHTBOT, {"fc", "eb", "da"}},  {ORIENTATION_LEFTBOT, {"cf", "be", "ad"}},
  };
  struct Form {
    const char* name;
    int samples;
    bool separatePlanes;
  };
  for (const Form form : {Form{"grey", 1, false}, Form{"rgb", 3, false}, Form{"rgb planes", 3, true}}) {
    TiffFixture fixture = Fixture(3, 2, 8, form.samples, form.samples == 1 ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB, {});
    fixture.separatePlanes = form.separatePlanes;
    for (const std::string& row : stored) {
      std::vector<BYTE> bytes;
      for (char letter : row) {
        const Rgb c = colour(letter);
        if (form.samples == 1) {
          bytes.push_back(BYTE(c.r));
        } else {
          bytes.insert(bytes.end(), {BYTE(c.r), BYTE(c.g), BYTE(c.b)});
        }
      }
      fixture.rows.push_back(bytes);
    }
    for (const auto& [orientation, picture] : orientations) {
      SCOPED_TRACE(std::string(form.name) + " orientation " + std::to_string(orientation));
      fixture.orientation = orientation;
      WriteTiff(dir.File("o.tif"), fixture);
      Pixels pixels;
      for (const std::string& row : picture) {
        for (char letter : row) pixels.push_back(form.samples == 1 ? Grey(colour(letter).r) : colour(letter));
      }
      ExpectPicture(LoadImage(dir.File("o.tif")), form.samples == 1 ? 8 : 24, int(picture[0].size()),
                    int(picture.size()), pixels);
    }
  }
}
