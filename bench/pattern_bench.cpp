// The polygon mosaics, the patterns, the glass effect and the pyramid on a 4000 x 3000 image at their dialogs' start
// values; the glass effect and the pyramid on one core (threads 1) and on every core (0).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "bench/bench_image.h"
#include "engine/pmimage.h"
#include "filters/mosaic/polygonmosaic.h"

namespace {

// Every benchmark here reports 4000 x 3000 = 12,000,000 pixels per iteration as its items
// processed, whatever the filter touches.
constexpr int kPatternWidth = 4000;
constexpr int kPatternHeight = 3000;

// Built once, on the first call, by the static initialiser and never freed. Every benchmark in
// this file shares this one image, and nothing resets it between iterations or between benchmarks.
CPmImage& PatternImage() {
  static CPmImage* image = [] {
    auto* made = new CPmImage();
    made->width = kPatternWidth;
    made->height = kPatternHeight;
    made->bytesPerPixel = 3;
    // A fixed seed gives the same bytes on every run, so timings can be compared across runs.
    std::mt19937 rng(2);
    // The base plane is filled first and the current plane next, from the one continuing stream,
    // so the two planes hold different bytes.
    for (BYTE** plane : {&made->basePixels, &made->pixels}) {
      *plane = new BYTE[made->PlaneSize()]();
      // BYTE(rng()) keeps the low 8 bits of each 32-bit draw, and these bytes overwrite the whole
      // zero-filled allocation.
      for (std::size_t k = 0; k < made->PlaneSize(); ++k) (*plane)[k] = BYTE(rng());
    }
    return made;
  }();
  return *image;
}

// The member pointer bound by each BENCHMARK_CAPTURE below picks the mosaic, and all three take
// the one argument 20.
void BM_RegularPolygonMosaic(benchmark::State& state, void (CPmImage::*method)(int)) {
  CPmImage& image = PatternImage();
  for (auto _ : state) (image.*method)(20);
  // Items processed are iterations times pixels, so the reported rate is pixels per second; 5
  // iterations count 60,000,000.
  state.SetItemsProcessed(state.iterations() * kPatternWidth * kPatternHeight);
}
BENCHMARK_CAPTURE(BM_RegularPolygonMosaic, triangles, &CPmImage::ApplyTriangleMosaic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RegularPolygonMosaic, rhombi, &CPmImage::ApplyDiamondMosaic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RegularPolygonMosaic, hexagons, &CPmImage::ApplyHexagonMosaic)->Unit(benchmark::kMillisecond);

void BM_RandomPolygonMosaic(benchmark::State& state, void (CPmImage::*method)(int, int)) {
  CPmImage& image = PatternImage();
  // Fineness and row count are worked out once, outside the timed loop, from the dialog's start
  // value for this image size.
  const int fineness = RandomPolygonFineness(kPatternWidth, kPatternHeight).start;
  const int countY = RandomPolygonCountY(fineness, kPatternWidth, kPatternHeight);
  for (auto _ : state) (image.*method)(fineness, countY);
  state.SetItemsProcessed(state.iterations() * kPatternWidth * kPatternHeight);
}
BENCHMARK_CAPTURE(BM_RandomPolygonMosaic, triangles, &CPmImage::ApplyRandomTriangles)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RandomPolygonMosaic, quadrilaterals, &CPmImage::ApplyRandomQuadrilaterals)
    ->Unit(benchmark::kMillisecond);

// The patterns at the dialog's start: spacing 20, radius 16, brightness 50,
// shade 5, light at the centre; the honeycombs at spacing 16, ratio 1.1.
void BM_Pattern(benchmark::State& state, int which) {
  CPmImage& image = PatternImage();
  for (auto _ : state) {
    // The case number is the last value each BENCHMARK_CAPTURE passes. Cases 5 and 6 reuse the
    // sphere calls with spacing 16 and ratio 1.1. Any other number runs nothing but still counts
    // items.
    switch (which) {
      case 0: image.ApplyDiscPattern(20, 0.8, 0, 0, 0); break;
      case 1: image.ApplySpherePattern(20, 5, 50, 0.8, 0, 0, 0, 0); break;
      case 2: image.ApplyPatternedSphere(20, 5, 50, 0.8, 0, 0, 0, 0); break;
      case 3: image.ApplyRaisedPattern(20, 5, 50, 0.8); break;
      case 4: image.ApplyPatternedDisc(20, 0.8, 0, 0, 0); break;
      case 5: image.ApplySpherePattern(16, 5, 50, 1.1, 0, 0, 0, 0); break;
      case 6: image.ApplyPatternedSphere(16, 5, 50, 1.1, 0, 0, 0, 0); break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kPatternWidth * kPatternHeight);
}
BENCHMARK_CAPTURE(BM_Pattern, disc, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pattern, sphere, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pattern, patternedSphere, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pattern, raised, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pattern, patternedDisc, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pattern, honeycomb, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pattern, patternedHoneycomb, 6)->Unit(benchmark::kMillisecond);

// The glass effect at 10 x 10 and the pyramid at blocks of 40 x 40, apex 20, 20.
void BM_Glass(benchmark::State& state, void (CPmImage::*method)(int, int)) {
  CPmImage& image = PatternImage();
  // Constructed from the state before the loop and held for the whole function, so it spans every
  // timed iteration.
  const ThreadsArgument threads(state);
  for (auto _ : state) (image.*method)(10, 10);
  state.SetItemsProcessed(state.iterations() * kPatternWidth * kPatternHeight);
}
// UseRealTime reports wall time. With threads 0 the work spreads over other threads, and the
// calling thread's CPU time would not include theirs.
BENCHMARK_CAPTURE(BM_Glass, triangles, &CPmImage::ApplyGlassTriangles)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Glass, rhombi, &CPmImage::ApplyGlassDiamonds)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Glass, hexagons, &CPmImage::ApplyGlassHexagons)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_Pyramid(benchmark::State& state) {
  CPmImage& image = PatternImage();
  const ThreadsArgument threads(state);
  for (auto _ : state) image.ApplyPyramid(40, 40, 20, 20);
  state.SetItemsProcessed(state.iterations() * kPatternWidth * kPatternHeight);
}
BENCHMARK(BM_Pyramid)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
