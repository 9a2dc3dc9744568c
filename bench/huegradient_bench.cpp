// Timings of the hue gradients and the hexagon hue rotation on a 4000 x 3000
// image at the dialog's start values (base hue 0, interval 10, the
// rotations one turn, side 20), one core; and of their preview routines on
// a region larger than the dialog's preview.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_image.h"
#include "engine/pmimage.h"
#include "filters/huegradient/huegradient.h"
#include "platform/core/rowrunner.h"

namespace {

// Any CPmImage method taking (int, int) fits here; it is called as (interval, 0). The thread count
// is held at 1 for the loop and set back to 0, the all-cores setting, afterwards.
void BM_HueGradient(benchmark::State& state, void (CPmImage::*method)(int, int), int interval) {
  CPmImage& image = Image().image;
  SetRowThreads(1);
  for (auto _ : state) (image.*method)(interval, 0);
  SetRowThreads(0);
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
// Interval 10 is used for every shape except rotation, which is registered with 5.
BENCHMARK_CAPTURE(BM_HueGradient, horizontal, &CPmImage::ApplyHueGradientHorizontal, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HueGradient, vertical, &CPmImage::ApplyHueGradientVertical, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HueGradient, left_diagonal, &CPmImage::ApplyHueGradientLeftDiagonal, 10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HueGradient, right_diagonal, &CPmImage::ApplyHueGradientRightDiagonal, 10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HueGradient, concentric, &CPmImage::ApplyHueGradientConcentric, 10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HueGradient, rotation, &CPmImage::ApplyHueGradientRotation, 5)->Unit(benchmark::kMillisecond);

void BM_HueHexagonRotation(benchmark::State& state) {
  CPmImage& image = Image().image;
  // range(0) is the hexagon side, 20, 5 or 100 from the registration below, and 5 and 0 are passed
  // for the other two arguments. This one sets no thread count, so it runs under the current
  // setting.
  for (auto _ : state) image.ApplyHueGradientHexagonRotation(int(state.range(0)), 5, 0);
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_HueHexagonRotation)->ArgName("side")->Arg(20)->Arg(5)->Arg(100)->Unit(benchmark::kMillisecond);

// The preview routines on a 400 x 400 region in the middle of the image.
constexpr int kRegion = 400;

void BM_HueGradientPreview(benchmark::State& state, HueShape shape, int interval) {
  // The region is filled with random bytes, three per pixel. out starts as a copy of in, so the
  // preview writes into a buffer already sized and filled.
  const std::vector<BYTE> in = RandomBytes(std::size_t(kRegion) * kRegion * 3);
  std::vector<BYTE> out = in;
  // 1800 and 1300 place the region in the middle of the full image: (4000 - 400) / 2 = 1800 and
  // (3000 - 400) / 2 = 1300. The full width and height are passed alongside the region.
  for (auto _ : state)
    PreviewHueGradientBuffer(in.data(), out.data(), kRegion, kRegion, shape, interval, 0, 1800, 1300, kWidth,
                             kHeight);
  // Items are the region's pixels, 400 x 400 = 160,000 per pass.
  state.SetItemsProcessed(state.iterations() * kRegion * kRegion);
}
BENCHMARK_CAPTURE(BM_HueGradientPreview, horizontal, HueShape::kHorizontal, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HueGradientPreview, concentric, HueShape::kConcentric, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HueGradientPreview, rotation, HueShape::kRotation, 5)->Unit(benchmark::kMillisecond);

void BM_HueHexagonPreview(benchmark::State& state) {
  const std::vector<BYTE> in = RandomBytes(std::size_t(kRegion) * kRegion * 3);
  std::vector<BYTE> out = in;
  // The side comes from range(0), 20 or 100, with 5 and 0 for the other two arguments as in
  // BM_HueHexagonRotation.
  for (auto _ : state) PreviewHueHexagonBuffer(in.data(), out.data(), kRegion, kRegion, int(state.range(0)), 5, 0);
  state.SetItemsProcessed(state.iterations() * kRegion * kRegion);
}
BENCHMARK(BM_HueHexagonPreview)->ArgName("side")->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
