// Timings of the two-colour gradients on a 4000 x 3000 image, one core:
// each shape with the black and the white base, and the fades.
#include <benchmark/benchmark.h>

#include <functional>

#include "bench/bench_image.h"
#include "engine/pmimage.h"

namespace {

// Returns the shared image from Image(), the same image that Random() returns in the diffusion
// benchmarks.
CPmImage& Photo() { return Image().image; }

// These are the two colours drawn by every gradient below. The two-colour gradients pass kColour2
// first and kColour1 second; the fades take only kColour1.
constexpr COLORREF kColour1 = RGB(250, 120, 10);
constexpr COLORREF kColour2 = RGB(0, 20, 90);

// The gradient arrives as a callable, so one body times every shape. The thread count is left as
// it is, and the items are the 12,000,000 pixels of each pass.
void BM_Gradient(benchmark::State& state, const std::function<void(CPmImage&)>& gradient) {
  CPmImage& image = Photo();
  for (auto _ : state) gradient(image);
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK_CAPTURE(BM_Gradient, left_right_black, [](CPmImage& i) {
  i.ApplyGradientLeftRightBlack(kColour2, kColour1, 0.5);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Gradient, top_bottom_white, [](CPmImage& i) {
  i.ApplyGradientTopBottomWhite(kColour2, kColour1, 0.5);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Gradient, circle_black, [](CPmImage& i) {
  // The circle is centred on the image, at (2000, 1500).
  i.ApplyGradientCircleBlack(kColour2, kColour1, kWidth / 2, kHeight / 2, 1.0);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Gradient, circle_white, [](CPmImage& i) {
  // This circle is centred on the top-left corner (0, 0), with 0.7 in place of circle_black's 1.0.
  i.ApplyGradientCircleWhite(kColour2, kColour1, 0, 0, 0.7);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Gradient, centre_sides_black, [](CPmImage& i) {
  // The centre line sits at kWidth / 2 = 2000.
  i.ApplyGradientCentreSidesBlack(kColour2, kColour1, kWidth / 2, 1.0);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Gradient, centre_top_bottom_white, [](CPmImage& i) {
  // The centre line sits at kHeight / 2 = 1500.
  i.ApplyGradientCentreTopBottomWhite(kColour2, kColour1, kHeight / 2, 1.0);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Gradient, from_point_black, [](CPmImage& i) {
  i.ApplyGradientFromPointBlack(kColour2, kColour1, kWidth / 2, kHeight / 2, 1.2);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Gradient, fade_right, [](CPmImage& i) {
  i.ApplyFadeRight(kColour1, 0.5);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Gradient, fade_up, [](CPmImage& i) {
  i.ApplyFadeUp(kColour1, 0.5);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Gradient, fade_circle, [](CPmImage& i) {
  i.ApplyFadeCircle(kColour1, kWidth / 2, kHeight / 2, 1.0);
})->Unit(benchmark::kMillisecond);

}  // namespace
