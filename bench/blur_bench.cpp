// The blur family's methods on the 4000 x 3000 image, and its preview
// routines on a region the size of the dialogs' previews.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench/bench_image.h"
#include "filters/blur/blurkernels.h"
#include "filters/blur/blurmethods.h"
#include "filters/blur/blurpreview.h"

namespace {

void Items(benchmark::State& state) { state.SetItemsProcessed(state.iterations() * kWidth * kHeight); }

void BM_BlurLevel(benchmark::State& state, int level) {
  CPmImage& image = Image().image;
  for (auto _ : state) image.Convolve(blur::BlurKernel(level), blur::BlurSide(level), blur::BlurDivisor(level));
  Items(state);
}
BENCHMARK_CAPTURE(BM_BlurLevel, level5, 5)->Unit(benchmark::kMillisecond);

// An 11 x 11 grid of small weights, none of them zero, as typed.
std::vector<int> CustomGrid() {
  std::mt19937 rng(2);
  std::vector<int> grid(121);
  for (int& w : grid) w = int(rng() % 9) + 1;
  return grid;
}

void BM_Custom(benchmark::State& state) {
  CPmImage& image = Image().image;
  const blur::CustomKernel kernel = blur::CustomCommandKernel(CustomGrid().data());
  for (auto _ : state) image.Convolve(kernel.data(), 11, 600);
  Items(state);
}
BENCHMARK(BM_Custom)->Unit(benchmark::kMillisecond);

void BM_Unsharp(benchmark::State& state, int level) {
  CPmImage& image = Image().image;
  for (auto _ : state)
    blur::UnsharpMask(image, blur::BlurKernel(level), blur::BlurSide(level), blur::BlurDivisor(level), 2.0f);
  Items(state);
}
BENCHMARK_CAPTURE(BM_Unsharp, level5, 5)->Unit(benchmark::kMillisecond);

// The strong blur frees the over plane it works in: it is put back at the end.
void BM_StrongBlur(benchmark::State& state, int level) {
  CPmImage& image = Image().image;
  const KeptPlanes kept(image);
  for (auto _ : state) blur::StrongBlur(image, level);
  Items(state);
}
BENCHMARK_CAPTURE(BM_StrongBlur, level5, 5)->Unit(benchmark::kMillisecond);

// The flow frees the base plane: each run gets it back first, untimed. It
// frees the over plane too; both are put back at the end.
void BM_Flow(benchmark::State& state, int direction) {
  CPmImage& image = Image().image;
  const KeptPlanes kept(image);
  for (auto _ : state) {
    state.PauseTiming();
    image.Backup();
    state.ResumeTiming();
    blur::FlowBlur(image, direction, 5);
  }
  Items(state);
}
BENCHMARK_CAPTURE(BM_Flow, horizontal_strength5, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow, diagonal_strength5, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow, steep_strength5, 4)->Unit(benchmark::kMillisecond);

// The gaussian blur writes its first pass into the base plane.
void BM_Gaussian(benchmark::State& state, double sigma) {
  CPmImage& image = Image().image;
  const ThreadsArgument threads(state);
  const KeptPlanes kept(image);
  for (auto _ : state) blur::GaussianBlur(image, sigma);
  Items(state);
}
BENCHMARK_CAPTURE(BM_Gaussian, sigma3, 3.0)->ArgName("threads")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Gaussian, sigma30, 30.0)->ArgName("threads")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Gaussian, sigma100, 100.0)->ArgName("threads")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// ---- previews: the first one each dialog computes, on a 400 x 400 region,
// a little larger than the dialogs' preview areas.
constexpr int kRegion = 400;

std::vector<BYTE> RegionBuffer() {
  std::mt19937 rng(3);
  std::vector<BYTE> buffer(std::size_t(kRegion) * kRegion * 3);
  for (BYTE& b : buffer) b = BYTE(rng());
  return buffer;
}

template <typename Preview>
void RunPreview(benchmark::State& state, Preview preview) {
  const std::vector<BYTE> in = RegionBuffer();
  std::vector<BYTE> out(in);
  for (auto _ : state) preview(in.data(), out.data());
  state.SetItemsProcessed(state.iterations() * kRegion * kRegion);
}

void BM_PreviewFirst(benchmark::State& state, int mode) {
  const blur::CustomKernel identity = [] {
    std::vector<int> grid(121, 0);
    grid[60] = 1;
    return blur::CustomPreviewKernel(grid.data());
  }();
  RunPreview(state, [&](const BYTE* in, BYTE* out) {
    switch (mode) {
      case 1: blur::PreviewConvolve(in, out, kRegion, kRegion, blur::BlurKernel(1), 3, 64, nullptr); break;
      case 2: blur::PreviewConvolve(in, out, kRegion, kRegion, blur::SharpenKernel(1), 3, 5, nullptr); break;
      case 3: blur::PreviewConvolveRepeated(in, out, kRegion, kRegion, blur::BlurKernel(5), 11, 472, 2, nullptr); break;
      case 4: blur::PreviewGaussian(in, out, kRegion, kRegion, 3); break;
      case 5: blur::PreviewUnsharp(in, out, kRegion, kRegion, blur::BlurKernel(1), 3, 64, 0.1f, nullptr); break;
      case 6:
        blur::PreviewConvolveRepeated(in, out, kRegion, kRegion, blur::FlowKernel(1, blur::FlowStorage::kPreview),
                                      11, 58, 2, nullptr);
        break;
      case 7: blur::PreviewConvolve(in, out, kRegion, kRegion, identity.data(), 11, 1, nullptr); break;
      case 8: blur::PreviewConvolveRepeated(in, out, kRegion, kRegion, blur::BlurKernel(5), 11, 472, 6, nullptr); break;
      case 9: blur::PreviewGaussian(in, out, kRegion, kRegion, 100); break;
    }
  });
}
BENCHMARK_CAPTURE(BM_PreviewFirst, blur, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewFirst, sharpen, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewFirst, strong_blur, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewFirst, gaussian, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewFirst, unsharp, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewFirst, flow, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewFirst, custom, 7)->Unit(benchmark::kMillisecond);

// The heaviest previews the sliders reach: six passes of the 11 x 11
// kernel, and sigma 100.
BENCHMARK_CAPTURE(BM_PreviewFirst, strong_blur_level5, 8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewFirst, gaussian_sigma100, 9)->Unit(benchmark::kMillisecond);

}  // namespace
