// Timings of the sand arts, cut and block glass, the lines and the random
// strips on a 4000 x 3000 image at the spray dialog's start values, and of
// their previews on a dialog's region (whose size, not the picture's,
// decides a preview's work).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_image.h"
#include "filters/common/scatterimage.h"
#include "filters/sprayart/cutglass.h"
#include "filters/sprayart/lines.h"
#include "filters/sprayart/sandart.h"

namespace {

// About the spray dialog's preview control.
constexpr int kRegionWidth = 320;
// A 320 x 240 region sets each preview's work at 76,800 pixels.
constexpr int kRegionHeight = 240;

template <class Fn>
void Whole(benchmark::State& state, Fn fn) {
  // ImageScatterPlanes' result is dereferenced unchecked, so the shared image must yield planes;
  // the copy is taken once, before timing.
  const ScatterPlanes planes = *ImageScatterPlanes(Image().image);  // made before the clock starts
  // Every iteration gets the same plane view, so the filters work on the shared image in place,
  // with nothing restored between them.
  for (auto _ : state) fn(planes);
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_SandArt(benchmark::State& state, SandGround ground) {
  const ThreadsArgument threads(state);
  // The lambda copies the ground into itself, so one body serves the three registrations below.
  Whole(state, [ground](const ScatterPlanes& p) { SandArt(p, 100, ground, 0xFFFFFF, false); });
}
// Each ground runs at threads 1 and then at threads 0, timed on the wall clock.
BENCHMARK_CAPTURE(BM_SandArt, plain, SandGround::kPlain)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SandArt, whiteBase, SandGround::kWhite)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SandArt, blackBase, SandGround::kBlack)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_CutGlassCross(benchmark::State& state) {
  Whole(state, [](const ScatterPlanes& p) { CutGlassCross(p, 10, false); });
}
BENCHMARK(BM_CutGlassCross)->Unit(benchmark::kMillisecond);
void BM_CutGlassHorizontal(benchmark::State& state) {
  Whole(state, [](const ScatterPlanes& p) { CutGlassHorizontal(p, 10, false); });
}
BENCHMARK(BM_CutGlassHorizontal)->Unit(benchmark::kMillisecond);
void BM_CutGlassVertical(benchmark::State& state) {
  Whole(state, [](const ScatterPlanes& p) { CutGlassVertical(p, 10, false); });
}
BENCHMARK(BM_CutGlassVertical)->Unit(benchmark::kMillisecond);
void BM_BlockGlass(benchmark::State& state) {
  Whole(state, [](const ScatterPlanes& p) { BlockGlass(p, 10, false); });
}
BENCHMARK(BM_BlockGlass)->Unit(benchmark::kMillisecond);

// The lines (thickness 1) and the random strips (thickness 10).
void BM_LinesHorizontal(benchmark::State& state) {
  // thickness is the registered argument, 1 or 10, captured into the lambda.
  const int thickness = int(state.range(0));
  Whole(state, [thickness](const ScatterPlanes& p) { LinesHorizontal(p, 10, thickness, false); });
}
// The two Arg calls give two runs, at thickness 1 and thickness 10.
BENCHMARK(BM_LinesHorizontal)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
void BM_LinesVertical(benchmark::State& state) {
  const int thickness = int(state.range(0));
  Whole(state, [thickness](const ScatterPlanes& p) { LinesVertical(p, 10, thickness, false); });
}
BENCHMARK(BM_LinesVertical)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The preview routines on one region of the dialog.
template <class Fn>
void RegionPreview(benchmark::State& state, Fn fn) {
  // The input is made once, untimed; the output starts as a copy of it and is reused by every
  // iteration.
  const std::vector<BYTE> in = RandomBytes(std::size_t(kRegionWidth) * kRegionHeight * 3);
  std::vector<BYTE> out = in;
  // This version also passes the region's width and height to fn, so each preview lambda receives
  // them as parameters.
  for (auto _ : state) fn(in.data(), out.data(), kRegionWidth, kRegionHeight);
}
void BM_PreviewSand(benchmark::State& s) {
  RegionPreview(s, [](const BYTE* i, BYTE* o, int w, int h) { PreviewSandBlackBase(i, o, w, h, 100, 0xFFFFFF); });
}
BENCHMARK(BM_PreviewSand)->Unit(benchmark::kMillisecond);
void BM_PreviewBlockGlass(benchmark::State& s) {
  RegionPreview(s, [](const BYTE* i, BYTE* o, int w, int h) { PreviewBlockGlass(i, o, w, h, 10); });
}
BENCHMARK(BM_PreviewBlockGlass)->Unit(benchmark::kMillisecond);
void BM_PreviewCutGlass(benchmark::State& s) {
  RegionPreview(s, [](const BYTE* i, BYTE* o, int w, int h) { PreviewCutGlass(i, o, w, h, 10); });
}
BENCHMARK(BM_PreviewCutGlass)->Unit(benchmark::kMillisecond);
void BM_PreviewRandomVertical(benchmark::State& s) {
  RegionPreview(s, [](const BYTE* i, BYTE* o, int w, int h) { PreviewRandomVertical(i, o, w, h, 10, 10); });
}
BENCHMARK(BM_PreviewRandomVertical)->Unit(benchmark::kMillisecond);

}  // namespace
