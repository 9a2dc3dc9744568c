// Timings of the sprays, metal, noise, brightness extremes, haze and dull
// on a 4000 x 3000 image, and of their previews on a dialog's region. The
// methods on the row runner run with threads:1 and threads:0 (every core).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench/bench_image.h"
#include "engine/pmimage.h"
#include "filters/art/metal.h"
#include "filters/blur/haze.h"
#include "filters/blur/maxmin.h"
#include "filters/blur/noise.h"
#include "filters/common/scatter.h"
#include "filters/common/spray.h"

namespace {

// About the spray dialog's preview control.
constexpr int kRegionWidth = 320;
// The region is 320 x 240 pixels, or 230,400 bytes at 3 bytes each.
constexpr int kRegionHeight = 240;

// Two 24-bit planes of the photo's size, held as vectors that free themselves. Members initialise
// in declaration order, so stride must come before base, and base before current.
struct Planes {
  std::size_t stride = std::size_t(Stride24(kWidth));
  std::vector<BYTE> base = RandomBytes(stride * kHeight);
  // current starts as a copy of base, so the filters begin with both planes holding the same
  // picture.
  std::vector<BYTE> current = base;
  // The view borrows the vectors' data, so it is valid only while this Planes lives; the static
  // below keeps it alive for the whole program.
  ScatterPlanes Scatter() { return {base.data(), current.data(), kWidth, kHeight, stride}; }
};

// One static set of planes serves every benchmark in the file except haze. Nothing resets it, so
// each benchmark sees the planes as earlier runs left them.
Planes& Photo() {
  static Planes planes;
  return planes;
}

// Items are iterations times 4000 x 3000 pixels; 3 iterations count 36,000,000.
void Items(benchmark::State& state) { state.SetItemsProcessed(state.iterations() * kWidth * kHeight); }

void BM_SprayUniform(benchmark::State& state) {
  const ThreadsArgument threads(state);
  // Scatter() builds the view on every iteration, inside the timing; this is a few stores beside a
  // whole-image spray.
  for (auto _ : state) ScatterUniform(Photo().Scatter(), 10, false);
  Items(state);
}
BENCHMARK(BM_SprayUniform)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SprayDirectional(benchmark::State& state, SprayDirection direction) {
  const ThreadsArgument threads(state);
  for (auto _ : state) SprayDirectional(Photo().Scatter(), 10, direction, false);
  Items(state);
}
BENCHMARK_CAPTURE(BM_SprayDirectional, horizontal, SprayDirection::kHorizontal)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SprayDirectional, vertical, SprayDirection::kVertical)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SprayDirectional, risingRight, SprayDirection::kRisingRight)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SprayDirectional, risingLeft, SprayDirection::kRisingLeft)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SprayAngle(benchmark::State& state) {
  const ThreadsArgument threads(state);
  for (auto _ : state) SprayAngle(Photo().Scatter(), 10, 30, false);
  Items(state);
}
BENCHMARK(BM_SprayAngle)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SprayWhite(benchmark::State& state) {
  const ThreadsArgument threads(state);
  for (auto _ : state) SprayWhite(Photo().Scatter(), 10, false);
  Items(state);
}
BENCHMARK(BM_SprayWhite)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SprayOutline(benchmark::State& state) {
  const ThreadsArgument threads(state);
  for (auto _ : state) SprayOutline(Photo().Scatter(), 10, 10, false);
  Items(state);
}
BENCHMARK(BM_SprayOutline)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_RemoveNoise(benchmark::State& state) {
  Planes& p = Photo();
  // RemoveNoise takes the same five fields as a braced list.
  for (auto _ : state) RemoveNoise({p.base.data(), p.current.data(), kWidth, kHeight, p.stride}, false);
  Items(state);
}
BENCHMARK(BM_RemoveNoise)->Unit(benchmark::kMillisecond);

void BM_NoiseFull(benchmark::State& state, bool grey) {
  Planes& p = Photo();
  const ThreadsArgument threads(state);
  // Unlike the sprays' view, this one is built once, before the loop.
  const NoisePlanes planes{p.base.data(), p.current.data(), kWidth, kHeight, p.stride};
  for (auto _ : state) grey ? NoiseFullGray(planes, 50, false) : NoiseFullColor(planes, 50, false);
  Items(state);
}
BENCHMARK_CAPTURE(BM_NoiseFull, colour, false)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NoiseFull, grey, true)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MaxBrightness(benchmark::State& state) {
  Planes& p = Photo();
  // radius and shape come from the Args pairs below: 0 is the disc and 1 the square, as the
  // comment there lists.
  const int radius = int(state.range(0)), shape = int(state.range(1));
  for (auto _ : state)
    BrightnessExtreme(p.base.data(), p.current.data(), kWidth, kHeight, p.stride, Extreme::kMaximum, radius, shape,
                      false, false);
  Items(state);
}
// Disc at radius 10 and 20, the square at 20.
BENCHMARK(BM_MaxBrightness)->Args({10, 0})->Args({20, 0})->Args({20, 1})->Unit(benchmark::kMillisecond);

void BM_Metal(benchmark::State& state, bool grey) {
  Planes& p = Photo();
  for (auto _ : state) {
    // The grey variant times the grey pass on the current plane and then the map, both on every
    // iteration; the colour variant times the map alone.
    if (grey) MetalGreyPass(p.current.data(), kWidth, kHeight, p.stride, false);
    MetalMap(p.base.data(), p.current.data(), kWidth, kHeight, p.stride, 70, false);
  }
  Items(state);
}
BENCHMARK_CAPTURE(BM_Metal, colour, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Metal, grey, true)->Unit(benchmark::kMillisecond);

void BM_Haze(benchmark::State& state, HazeKeep keep) {
  // Haze gets its own image, a copy of the shared base plane, so it leaves the shared planes
  // alone. The copy needs PlaneSize to be at least the base vector's length.
  CPmImage image;
  image.width = kWidth;
  image.height = kHeight;
  image.bytesPerPixel = 3;
  image.pixels = new BYTE[image.PlaneSize()];
  std::copy(Photo().base.begin(), Photo().base.end(), image.pixels);
  // Taken after the untimed image setup and held through the loop.
  const ThreadsArgument threads(state);
  for (auto _ : state) HazeImage(image, 10, keep);
  Items(state);
}
// These two register threads 0 before threads 1, the reverse of the others in this file.
BENCHMARK_CAPTURE(BM_Haze, haze, HazeKeep::kLighter)->ArgName("threads")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Haze, dull, HazeKeep::kDarker)->ArgName("threads")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The preview routines on one region of the dialog.
template <class Fn>
void RegionPreview(benchmark::State& state, Fn fn) {
  const std::vector<BYTE> in = RandomBytes(std::size_t(kRegionWidth) * kRegionHeight * 3);
  std::vector<BYTE> out = in;
  // No items are counted for the previews, only the time.
  for (auto _ : state) fn(in.data(), out.data());
}
void BM_PreviewHaze(benchmark::State& state) {
  RegionPreview(state, [](const BYTE* i, BYTE* o) { PreviewHaze(i, o, kRegionWidth, kRegionHeight, 10); });
}
BENCHMARK(BM_PreviewHaze)->Unit(benchmark::kMillisecond);
void BM_PreviewMaxMin(benchmark::State& state) {
  RegionPreview(state, [](const BYTE* i, BYTE* o) { PreviewMaxMin(i, o, kRegionWidth, kRegionHeight, true, 20, 0); });
}
BENCHMARK(BM_PreviewMaxMin)->Unit(benchmark::kMillisecond);
void BM_PreviewSpray(benchmark::State& state) {
  RegionPreview(state, [](const BYTE* i, BYTE* o) { PreviewSpray(i, o, kRegionWidth, kRegionHeight, 10); });
}
BENCHMARK(BM_PreviewSpray)->Unit(benchmark::kMillisecond);

}  // namespace
