// The bead, pile, bar, facet and weave mosaics read and write through the
// engine's row views: a stored plane (padded rows) and the same pixels in a
// packed buffer give the same pixels, and the padding is never written.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/planes.h"
#include "filters/mosaic/bars.h"
#include "filters/mosaic/beads.h"
#include "filters/mosaic/facets.h"
#include "filters/mosaic/pile.h"
#include "tests/filters/filter_image.h"

namespace {

using Routine = std::function<void(const mosaic::SourceTarget&)>;

// The pixels of a stored plane, packed row after row in the same order.
std::vector<BYTE> Packed(const CPmImage& image, const BYTE* plane) {
  std::vector<BYTE> bytes;
  const ConstPlaneView view(plane, image.width, image.height);
  for (int r = 0; r < image.height; ++r) bytes.insert(bytes.end(), view.Row(r), view.Row(r) + 3 * image.width);
  return bytes;
}

TEST(MosaicViews, PaddedPlaneAndPackedBufferGiveThePixels) {
  const std::vector<std::pair<std::string, Routine>> routines = {
      {"beads", [](const mosaic::SourceTarget& p) { mosaic::LayBeads(p, {.radius = 3}, false, nullptr); }},
      {"double beads", [](const mosaic::SourceTarget& p) { mosaic::LayBeads(p, {.radius = 2}, true, nullptr); }},
      {"pile rows",
       [](const mosaic::SourceTarget& p) { mosaic::LayPile(p, {.maxLength = 6}, {false, true, false}, nullptr); }},
      {"pile columns",
       [](const mosaic::SourceTarget& p) { mosaic::LayPile(p, {.maxLength = 6}, {true, false, true}, nullptr); }},
      {"chocolate",
       [](const mosaic::SourceTarget& p) {
         mosaic::LayChocolate(p, {.barWidth = 4, .barLength = 3, .depth = 1}, false, false, nullptr);
       }},
      {"cylinder",
       [](const mosaic::SourceTarget& p) {
         mosaic::LayCylinder(p, {.barWidth = 5, .barLength = 4}, true, false, nullptr);
       }},
      {"crystal", [](const mosaic::SourceTarget& p) { mosaic::LayCrystal(p, {.radius = 3}, true, nullptr); }},
      {"twill", [](const mosaic::SourceTarget& p) { mosaic::LayTwill(p, {.radius = 3}, true, false, nullptr); }},
  };
  for (const auto& [what, routine] : routines)
    for (const int width : {7, 8, 13}) {
      FilterImage f = FilterImage::Random(width, 11, unsigned(width));
      const std::vector<BYTE> in = Packed(f.image, f.image.basePixels);
      std::vector<BYTE> out = Packed(f.image, f.image.pixels);
      routine({f.image.View(f.image.basePixels), f.image.View(f.image.pixels)});
      routine({ConstBufferView(in.data(), width, 11), BufferView(out.data(), width, 11)});
      EXPECT_EQ(Packed(f.image, f.image.pixels), out) << what << " " << width;
      EXPECT_EQ(PaddingBytes(f.image, f.image.pixels),
                std::vector<BYTE>(PaddingBytes(f.image, f.image.pixels).size(), FilterImage::kPadding))
          << what << " " << width;
    }
}

}  // namespace
