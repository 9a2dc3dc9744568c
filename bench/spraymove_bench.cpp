// Timings of spray move in its six directions, the two light sources and
// the picture frame on a 4000 x 3000 image, one core, at their dialogs'
// start values (radius 10; the light at the centre, size diag / 20 and
// spread diag / 2; the frame a twentieth of the shorter side).
#include <benchmark/benchmark.h>

#include <functional>

#include "bench/bench_image.h"
#include "filters/lightsource/lightsource.h"

namespace {

void BM_Method(benchmark::State& state, const std::function<void(CPmImage&)>& method) {
  CPmImage& image = Image().image;
  for (auto _ : state) method(image);
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

BENCHMARK_CAPTURE(BM_Method, spray_move_right_to_left, [](CPmImage& i) { i.ApplySprayMoveRightToLeft(10); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Method, spray_move_left_to_right, [](CPmImage& i) { i.ApplySprayMoveLeftToRight(10); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Method, spray_move_top_to_bottom, [](CPmImage& i) { i.ApplySprayMoveTopToBottom(10); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Method, spray_move_bottom_to_top, [](CPmImage& i) { i.ApplySprayMoveBottomToTop(10); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Method, spray_move_from_centre, [](CPmImage& i) { i.ApplySprayMoveFromCentre(10); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Method, spray_move_from_point, [](CPmImage& i) { i.ApplySprayMoveFromPoint(10, 0, 0); })
    ->Unit(benchmark::kMillisecond);

const LightSliderRanges kLight = LightRanges(kWidth, kHeight);

BENCHMARK_CAPTURE(BM_Method, light_sphere, [](CPmImage& i) {
  i.ApplyLightSphere(kWidth / 2, kHeight / 2, kLight.spreadStart, kLight.sizeStart, 255, 255, 255);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Method, light_cross_laser, [](CPmImage& i) {
  i.ApplyLightCrossLaser(kWidth / 2, kHeight / 2, kLight.spreadStart, kLight.sizeStart, 255, 255, 255);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Method, picture_frame, [](CPmImage& i) {
  i.ApplyPictureFrame(FrameRange(kWidth, kHeight).start, 255, 255, 255);
})->Unit(benchmark::kMillisecond);

}  // namespace
