// Timings of the blinds, the rolls and the button on a 4000 x 3000 image,
// one core, and of their first previews (a 400 x 400 region or thumbnail).
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/bench_image.h"
#include "engine/pmimage.h"
#include "filters/blinds/blinds.h"
#include "filters/deform/button.h"
#include "filters/deform/roll.h"
#include "platform/core/rowrunner.h"

namespace {

// Every benchmark here works on the same shared photo returned by Image().
CPmImage& Photo() { return Image().image; }

// Nothing restores the picture between iterations, so each run filters the previous run's output.
// Only methods that keep the picture's size can run this way.
void BM_SameSize(benchmark::State& state, const std::function<void(CPmImage&)>& method) {
  // Held for the whole function, so every timed run uses the single core the header describes.
  OneCore one;
  CPmImage& image = Photo();
  for (auto _ : state) method(image);
  // Counts pixels rather than bytes: with the 4000 x 3000 image, 10 iterations report 120,000,000
  // items.
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK_CAPTURE(BM_SameSize, blinds_horizontal, [](CPmImage& i) { i.ApplyBlindsHorizontal(30, 3.0); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SameSize, blinds_vertical, [](CPmImage& i) { i.ApplyBlindsVertical(30, 3.0); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SameSize, blinds_left_diagonal, [](CPmImage& i) { i.ApplyBlindsLeftDiagonal(30, 3.0); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SameSize, blinds_right_diagonal, [](CPmImage& i) { i.ApplyBlindsRightDiagonal(30, 3.0); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SameSize, blinds_cross, [](CPmImage& i) { i.ApplyBlindsCross(30, 3.0, 3.0); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SameSize, blinds_diagonal_cross, [](CPmImage& i) { i.ApplyBlindsDiagonalCross(30, 3.0, 3.0); })
    ->Unit(benchmark::kMillisecond);
// The dialog's start on this picture: band 3000 / 20.
BENCHMARK_CAPTURE(BM_SameSize, button, [](CPmImage& i) { i.ApplyButton(150, 128, 128); })
    ->Unit(benchmark::kMillisecond);
// Ten times the start band, 3000 / 2, with -255 and 255 in place of 128 and 128.
BENCHMARK_CAPTURE(BM_SameSize, button_widest_band, [](CPmImage& i) { i.ApplyButton(1500, -255, 255); })
    ->Unit(benchmark::kMillisecond);

// The rolls change the picture's size: each run starts again from the
// photo's base plane.
void BM_Roll(benchmark::State& state, bool horizontal) {
  OneCore one;
  RunResizing(state, Photo(), [horizontal](CPmImage& image) {
    // Both arguments come from the size along the rolled axis: the width for the horizontal roll,
    // the height for the vertical one.
    horizontal ? image.ApplyRollHorizontal(roll::ShadeFactor(-50, kWidth), roll::Offset(90, kWidth))
               : image.ApplyRollVertical(roll::ShadeFactor(-50, kHeight), roll::Offset(90, kHeight));
  });
  // Uses the starting size, not the rolled picture's size, so the rate compares directly with the
  // same-size filters.
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK_CAPTURE(BM_Roll, horizontal, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Roll, vertical, false)->Unit(benchmark::kMillisecond);

// ---- the first previews ---------------------------------------------------------
constexpr int kRegion = 400;

void BM_PreviewFirst(benchmark::State& state, const std::function<void(const BYTE* in, BYTE* out)>& preview) {
  // 400 * 400 * 3 = 480,000 random bytes, made once and untimed.
  const std::vector<BYTE> in = RandomBytes(std::size_t(kRegion) * kRegion * 3);
  std::vector<BYTE> out(in);
  for (auto _ : state) {
    // The copy is inside the timed loop, so its cost is counted. Every call starts from the same
    // bytes, not from the previous call's output.
    out = in;
    preview(in.data(), out.data());
  }
  // 160,000 pixels for each iteration.
  state.SetItemsProcessed(state.iterations() * kRegion * kRegion);
}
// The blinds and button previews ignore in and filter out in place. The roll preview reads in and
// writes to out.
BENCHMARK_CAPTURE(BM_PreviewFirst, blinds_right_diagonal, [](const BYTE*, BYTE* out) {
  blinds::PreviewBlinds(out, kRegion, kRegion, blinds::Direction::kRightDiagonal, 30, 3.0);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewFirst, blinds_diagonal_cross, [](const BYTE*, BYTE* out) {
  blinds::PreviewTwoSets(out, kRegion, kRegion, blinds::Direction::kLeftDiagonal, blinds::Direction::kRightDiagonal,
                         30, 3.0, 3.0);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewFirst, roll_horizontal, [](const BYTE* in, BYTE* out) {
  roll::PreviewRoll(in, out, kRegion, kRegion, true, 0.1, 0.0, 0);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewFirst, button, [](const BYTE*, BYTE* out) {
  button::PreviewButton(out, kRegion, kRegion, 15, 128, 128);
})->Unit(benchmark::kMillisecond);

}  // namespace
