// Timings of the edge filters, the soft glow, the directional kernels and
// the vagueness blur on a 4000 x 3000 image, and of the previews on a
// dialog's region.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <vector>

#include "bench/bench_image.h"
#include "engine/pmimage.h"
#include "filters/sketch/directionalkernel.h"
#include "filters/sketch/edges.h"
#include "filters/sketch/sketchlooks.h"
#include "filters/sketch/sketchmodes.h"
#include "filters/sketch/sketchpreview.h"
#include "filters/sketch/softglow.h"

namespace {

// The preview region is 320 x 240 = 76,800 pixels, or 230,400 bytes at 3 bytes each.
constexpr int kRegionWidth = 320;
constexpr int kRegionHeight = 240;

// A photo-sized image with a current and a base plane, as after Backup.
struct Photo {
  CPmImage image;
  Photo() {
    image.width = kWidth;
    image.height = kHeight;
    image.bytesPerPixel = 3;
    // The random bytes are exactly PlaneSize long, so the copy below fills the whole new plane,
    // padding included.
    const std::vector<BYTE> bytes = RandomBytes(image.PlaneSize());
    image.pixels = new BYTE[image.PlaneSize()];
    std::copy(bytes.begin(), bytes.end(), image.pixels);
    // Backup comes last, once the current plane holds the picture.
    image.Backup();
  }
};

// Each call builds a fresh Photo before timing starts. The iterations then run the method on that
// one image in place, with no restore between them.
void Run(benchmark::State& state, const std::function<void(CPmImage&)>& method) {
  Photo photo;
  for (auto _ : state) method(photo.image);
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_EdgesBlackBase(benchmark::State& s) { Run(s, [](CPmImage& i) { i.ApplyEdgesBlackBase(); }); }
void BM_EdgesWhiteBase(benchmark::State& s) { Run(s, [](CPmImage& i) { i.ApplyEdgesWhiteBase(); }); }
void BM_EdgesShaded(benchmark::State& s) { Run(s, [](CPmImage& i) { i.ApplyEdgesShaded(1, -50); }); }
void BM_EdgesGivenColor(benchmark::State& s) { Run(s, [](CPmImage& i) { i.ApplyEdgesGivenColor(1, 0xFFFFFF); }); }
void BM_EdgesInColor(benchmark::State& s) { Run(s, [](CPmImage& i) { i.ApplyEdgesInColor(10); }); }
BENCHMARK(BM_EdgesBlackBase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EdgesWhiteBase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EdgesShaded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EdgesGivenColor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EdgesInColor)->Unit(benchmark::kMillisecond);

// The soft glow backs up and frees its planes itself.
void BM_SoftGlow(benchmark::State& s) {
  const ThreadsArgument threads(s);
  Run(s, [](CPmImage& i) { i.ApplySoftGlow(10); });
}
BENCHMARK(BM_SoftGlow)->ArgName("threads")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_DirectionalKernel(benchmark::State& s) {
  Run(s, [](CPmImage& i) { ApplyDirectionalKernel(i, 1, 3, 3); });
}
BENCHMARK(BM_DirectionalKernel)->Unit(benchmark::kMillisecond);
void BM_BlurByVagueness(benchmark::State& s) {
  Run(s, [](CPmImage& i) {
    // The over plane is made only on the first iteration, while it is still null, so that first
    // timed iteration also pays for the copy.
    if (!i.overPixels) i.CopyCurrentToOver();
    BlurByVagueness(i, 1);
  });
}
BENCHMARK(BM_BlurByVagueness)->Unit(benchmark::kMillisecond);

// The sketch dialog's start values of a mode, direction "左上".
std::array<int, 5> StartPositions(int mode) {
  // The row pointer is used unchecked, so mode must be one the table holds; the registrations use
  // 0 to 9.
  const sketch::SketchModeRow* row = sketch::FindSketchMode(mode);
  std::array<int, 5> p{};
  // A slider without a range gives 0, so a mode whose third slider has none gets p[2] = 0.
  for (std::size_t k = 0; k < 5; ++k) p[k] = row->sliders[k].HasRange() ? row->sliders[k].start : 0;
  return p;
}

// Each look from the picture (the pipelines back up and free themselves), on
// one core (threads 1) and on every core (0).
void BM_SketchLook(benchmark::State& state) {
  const int mode = int(state.range(0));
  const ThreadsArgument threads(state, 1);
  Photo photo;
  photo.image.FreeBase();
  // The starting picture is kept aside, untimed, so that each iteration can begin from the same
  // pixels.
  const std::vector<BYTE> picture(photo.image.pixels, photo.image.pixels + photo.image.PlaneSize());
  const SketchSettings settings = sketch::SettingsOf(0, StartPositions(mode));
  for (auto _ : state) {
    // Restoring the picture is paused out of the timing, so only ApplySketchLook is measured.
    state.PauseTiming();
    std::copy(picture.begin(), picture.end(), photo.image.pixels);
    state.ResumeTiming();
    ApplySketchLook(photo.image, mode, settings);
  }
  // The label shows the mode's title beside each result.
  state.SetLabel(sketch::FindSketchMode(mode)->title);
}
// The product gives 10 modes x 2 thread settings = 20 runs.
BENCHMARK(BM_SketchLook)
    ->ArgNames({"mode", "threads"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, 9, 1), {1, 0}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_Outline(benchmark::State& s) { Run(s, [](CPmImage& i) { ApplyOutlineKernel(i, 0, 3, 2); }); }
BENCHMARK(BM_Outline)->Unit(benchmark::kMillisecond);

template <class Fn>
void RegionPreview(benchmark::State& state, Fn fn) {
  // The input is made once, untimed; the output starts as a copy of it and is reused by every
  // iteration.
  const std::vector<BYTE> in = RandomBytes(std::size_t(kRegionWidth) * kRegionHeight * 3);
  std::vector<BYTE> out = in;
  // No items are counted, so only the time per preview is reported.
  for (auto _ : state) fn(in.data(), out.data());
}
void BM_PreviewEdgeShade(benchmark::State& s) {
  RegionPreview(s, [](const BYTE* i, BYTE* o) { PreviewEdgeShade(i, o, kRegionWidth, kRegionHeight, 1, -50); });
}
void BM_PreviewFaintGlow(benchmark::State& s) {
  RegionPreview(s, [](const BYTE* i, BYTE* o) { PreviewFaintGlow(i, o, kRegionWidth, kRegionHeight, 10); });
}
void BM_PreviewSketch(benchmark::State& s) {
  const int mode = int(s.range(0));
  RegionPreview(s, [mode](const BYTE* i, BYTE* o) {
    // StartPositions runs inside the timed lambda, so its table lookup is part of each preview's
    // time.
    PreviewSketch(i, o, kRegionWidth, kRegionHeight, mode, {0, StartPositions(mode)});
  });
}
// DenseRange(0, 9) registers one run per mode, 0 through 9.
BENCHMARK(BM_PreviewSketch)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);
void BM_PreviewOutline(benchmark::State& s) {
  RegionPreview(s, [](const BYTE* i, BYTE* o) { PreviewOutline(i, o, kRegionWidth, kRegionHeight, 0, 3, 2); });
}
BENCHMARK(BM_PreviewOutline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewEdgeShade)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewFaintGlow)->Unit(benchmark::kMillisecond);

}  // namespace
