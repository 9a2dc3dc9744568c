// Timings of oil paint, painting and washi on a 4000 x 3000 image at their
// dialogs' start values, on one core (the argument 1) and on every core
// (0), and of their previews on a dialog's region.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/bench_image.h"
#include "engine/pmimage.h"
#include "filters/paint/oilpaint.h"
#include "filters/paint/painting.h"
#include "platform/core/rowrunner.h"

namespace {

constexpr int kRegionWidth = 320;
constexpr int kRegionHeight = 240;

// The shared photo-sized image: its base plane is the picture, as after Backup.
void Run(benchmark::State& state, const std::function<void(CPmImage&)>& method) {
  CPmImage& image = Image().image;
  const ThreadsArgument threads(state);
  for (auto _ : state) method(image);
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_OilPaint(benchmark::State& s) { Run(s, [](CPmImage& i) { i.ApplyOilPainting(1, 10); }); }
void BM_Painting(benchmark::State& s) { Run(s, [](CPmImage& i) { i.ApplyPainting(3, 24); }); }
// The washi command's chain; roughness 400 / 10 on this image.
void BM_Washi(benchmark::State& s) {
  Run(s, [](CPmImage& i) {
    i.ApplySprayUniform(WashiRoughness(kWidth, kHeight).start);
    i.Backup();
    i.ApplyPainting(3, 24);
  });
}
BENCHMARK(BM_OilPaint)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Painting)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Washi)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

template <class Fn>
void RegionPreview(benchmark::State& state, Fn fn) {
  const std::vector<BYTE> in = RandomBytes(std::size_t(kRegionWidth) * kRegionHeight * 3);
  std::vector<BYTE> out = in;
  SetRowThreads(1);
  for (auto _ : state) fn(in.data(), out.data());
  SetRowThreads(0);
}
void BM_PreviewOilPainting(benchmark::State& s) {
  RegionPreview(s, [](const BYTE* i, BYTE* o) { PreviewOilPainting(i, o, kRegionWidth, kRegionHeight, 1, 10); });
}
void BM_PreviewPainting(benchmark::State& s) {
  RegionPreview(s, [](const BYTE* i, BYTE* o) { PreviewPainting(i, o, kRegionWidth, kRegionHeight, 3, 24); });
}
void BM_PreviewWashi(benchmark::State& s) {
  RegionPreview(s, [](const BYTE* i, BYTE* o) { PreviewWashi(i, o, kRegionWidth, kRegionHeight, 3, 24, 40); });
}
BENCHMARK(BM_PreviewOilPainting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewPainting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewWashi)->Unit(benchmark::kMillisecond);

}  // namespace
