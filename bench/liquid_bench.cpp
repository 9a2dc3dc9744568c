// Timings of pearl, molten metal and illustration on a 4000 x 3000 image
// (pearl and molten metal with threads:0 and threads:1, illustration on
// one core), at the dialogs' start values (pearl's spray width 10; softness
// 1 and 5, gloss 10; effect 31, gloss 30), and of their previews on a
// 320 x 240 region, about the dialogs' preview control.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench/bench_image.h"
#include "engine/pmimage.h"
#include "filters/common/softmetal.h"
#include "filters/liquid/liquid.h"
#include "platform/core/rowrunner.h"

namespace {

void Items(benchmark::State& state) { state.SetItemsProcessed(state.iterations() * kWidth * kHeight); }

// Pearl frees the base plane it made: the planes are put back at the end.
void BM_Pearl(benchmark::State& state) {
  const ThreadsArgument threads(state);
  CPmImage& image = Image().image;
  const KeptPlanes kept(image);
  for (auto _ : state) image.ApplyPearl(10);
  Items(state);
}
BENCHMARK(BM_Pearl)->ArgName("threads")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The pipeline leaves the blurred copy as the base plane; the template
// frees it, outside the timing here. It frees the over plane: the planes
// are put back at the end.
void BM_MoltenMetal(benchmark::State& state, bool grey) {
  const ThreadsArgument threads(state, 1);
  CPmImage& image = Image().image;
  const KeptPlanes kept(image);
  const int softness = int(state.range(0));
  for (auto _ : state) {
    SoftenedMetal(image, softness, 70, grey);
    state.PauseTiming();
    image.FreeBase();
    state.ResumeTiming();
  }
  Items(state);
}
BENCHMARK_CAPTURE(BM_MoltenMetal, grey, true)
    ->ArgNames({"softness", "threads"})
    ->ArgsProduct({{1, 5}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MoltenMetal, colour, false)
    ->ArgNames({"softness", "threads"})
    ->ArgsProduct({{1, 5}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_Illustration(benchmark::State& state) {
  OneCore one;
  CPmImage& image = Image().image;
  if (!image.basePixels) image.Backup();
  for (auto _ : state) image.ApplyIllustration(50, 31);
  Items(state);
}
BENCHMARK(BM_Illustration)->Unit(benchmark::kMillisecond);

// ---- previews ---------------------------------------------------------------------
constexpr int kRegionWidth = 320;
constexpr int kRegionHeight = 240;

template <typename Preview>
void RunPreview(benchmark::State& state, Preview preview) {
  std::mt19937 rng(3);
  std::vector<BYTE> in(std::size_t(kRegionWidth) * kRegionHeight * 3);
  for (BYTE& b : in) b = BYTE(rng());
  std::vector<BYTE> out(in);
  for (auto _ : state) preview(in.data(), out.data());
  state.SetItemsProcessed(state.iterations() * kRegionWidth * kRegionHeight);
}

void BM_PreviewPearl(benchmark::State& state) {
  RunPreview(state, [](const BYTE* in, BYTE* out) { PreviewPearl(in, out, kRegionWidth, kRegionHeight, 10); });
}
BENCHMARK(BM_PreviewPearl)->Unit(benchmark::kMillisecond);

void BM_PreviewMoltenMetal(benchmark::State& state) {
  const int repeat = int(state.range(0));
  RunPreview(state, [repeat](const BYTE* in, BYTE* out) {
    PreviewMoltenMetal(in, out, kRegionWidth, kRegionHeight, repeat, 70, true);
  });
}
BENCHMARK(BM_PreviewMoltenMetal)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_PreviewIllustration(benchmark::State& state) {
  RunPreview(state, [](const BYTE* in, BYTE* out) { PreviewIllustration(in, out, kRegionWidth, kRegionHeight, 50, 31); });
}
BENCHMARK(BM_PreviewIllustration)->Unit(benchmark::kMillisecond);

}  // namespace
