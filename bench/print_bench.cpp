// Timings of the printed-matter looks, the two-colour filter, resizing and
// the thumbnail tilings on a 4000 x 3000 image, one core.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <functional>

#include "bench/bench_image.h"
#include "engine/pmimage.h"
#include "filters/tone/halftone.h"
#include "filters/tone/resize.h"
#include "filters/tone/tiling.h"
#include "filters/tone/twocolor.h"

namespace {

// Every benchmark in this file works on this one image in place, and nothing restores it between
// iterations except the resizes through RunResizing.
CPmImage& Picture() { return Image().image; }

// Built once at static initialisation and shared by the three ordered looks, each of which gets
// its data along with 4, as 16 = 4 x 4.
const std::array<int, 16> kMatrix = printlook::OrderedMatrix();

// The look comes through std::function, which adds one indirect call per iteration; this is small
// beside a whole-image pass.
void BM_Look(benchmark::State& state, const std::function<void(CPmImage&)>& look) {
  CPmImage& image = Picture();
  for (auto _ : state) look(image);
  // Counts 12,000,000 pixels per iteration at 4000 x 3000.
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK_CAPTURE(BM_Look, mono_ordered, [](CPmImage& i) { printlook::MonoOrdered(i, kMatrix.data(), 4); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Look, color_ordered, [](CPmImage& i) { printlook::ColorOrdered(i, kMatrix.data(), 4); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Look, two_color_ordered,
                  [](CPmImage& i) { printlook::TwoColorOrdered(i, kMatrix.data(), 4, RGB(0, 0, 255), 0xFFFFFF); })
    ->Unit(benchmark::kMillisecond);
// The plain functions convert to the std::function parameter, so they need no lambda.
BENCHMARK_CAPTURE(BM_Look, mono_diffusion, printlook::MonoDiffusion)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Look, mono_three_level, printlook::MonoThreeLevel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Look, color_diffusion, printlook::ColorDiffusion)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Look, color_three_level, printlook::ColorThreeLevel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Look, single_three_level, [](CPmImage& i) { printlook::SingleThreeLevel(i, RGB(200, 30, 60)); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Look, two_color_filter,
                  [](CPmImage& i) { twocolor::ApplyTwoColorFilter(i, {250, 120, 10, 0, 20, 90}); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Look, reduced_translucent_10, [](CPmImage& i) { tiling::Translucent(i, 10); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Look, reduced_kaleidoscope_10, [](CPmImage& i) { tiling::Kaleidoscope(i, 10); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Look, reduced_woven_10, [](CPmImage& i) { tiling::Woven(i, 10); })
    ->Unit(benchmark::kMillisecond);

// The resampling methods replace the current plane and the size: each run
// starts again from the 4000 x 3000 image, the new plane freed untimed.
void BM_Resize(benchmark::State& state, const std::function<void(CPmImage&)>& method) {
  RunResizing(state, Picture(), method);
}
// From 4000 x 3000, half gives 2000 x 1500 and double gives 8000 x 6000; the quarter shrink below
// gives 1000 x 750.
BENCHMARK_CAPTURE(BM_Resize, nearest_half, [](CPmImage& i) { resize::ResizeNearest(i, kWidth / 2, kHeight / 2); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Resize, nearest_double, [](CPmImage& i) { resize::ResizeNearest(i, kWidth * 2, kHeight * 2); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Resize, bilinear_half, [](CPmImage& i) { resize::ResizeBilinear(i, kWidth / 2, kHeight / 2); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Resize, bilinear_double,
                  [](CPmImage& i) { resize::ResizeBilinear(i, kWidth * 2, kHeight * 2); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Resize, fine_shrink_quarter,
                  [](CPmImage& i) { resize::FineShrink(i, kWidth / 4, kHeight / 4, 0xFFFFFF); })
    ->Unit(benchmark::kMillisecond);

}  // namespace
