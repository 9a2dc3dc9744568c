// The polygon mosaics on a 4000 x 3000 image at their dialogs' start
// values, one core.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "engine/pmimage.h"
#include "filters/mosaic/polygonmosaic.h"

namespace {

constexpr int kPatternWidth = 4000;
constexpr int kPatternHeight = 3000;

CPmImage& PatternImage() {
  static CPmImage* image = [] {
    auto* made = new CPmImage();
    made->width = kPatternWidth;
    made->height = kPatternHeight;
    made->bytesPerPixel = 3;
    std::mt19937 rng(2);
    for (BYTE** plane : {&made->basePixels, &made->pixels}) {
      *plane = new BYTE[made->PlaneSize()]();
      for (std::size_t k = 0; k < made->PlaneSize(); ++k) (*plane)[k] = BYTE(rng());
    }
    return made;
  }();
  return *image;
}

void BM_RegularPolygonMosaic(benchmark::State& state, void (CPmImage::*method)(int)) {
  CPmImage& image = PatternImage();
  for (auto _ : state) (image.*method)(20);
  state.SetItemsProcessed(state.iterations() * kPatternWidth * kPatternHeight);
}
BENCHMARK_CAPTURE(BM_RegularPolygonMosaic, triangles, &CPmImage::ApplyTriangleMosaic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RegularPolygonMosaic, rhombi, &CPmImage::ApplyDiamondMosaic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RegularPolygonMosaic, hexagons, &CPmImage::ApplyHexagonMosaic)->Unit(benchmark::kMillisecond);

void BM_RandomPolygonMosaic(benchmark::State& state, void (CPmImage::*method)(int, int)) {
  CPmImage& image = PatternImage();
  const int fineness = RandomPolygonFineness(kPatternWidth, kPatternHeight).start;
  const int countY = RandomPolygonCountY(fineness, kPatternWidth, kPatternHeight);
  for (auto _ : state) (image.*method)(fineness, countY);
  state.SetItemsProcessed(state.iterations() * kPatternWidth * kPatternHeight);
}
BENCHMARK_CAPTURE(BM_RandomPolygonMosaic, triangles, &CPmImage::ApplyRandomTriangles)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RandomPolygonMosaic, quadrilaterals, &CPmImage::ApplyRandomQuadrilaterals)
    ->Unit(benchmark::kMillisecond);

}  // namespace
