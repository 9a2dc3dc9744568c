// Timings of the light diffusion on a 4000 x 3000 image, on one core and on
// all, at the dialogs' start values (radius 20, threshold 255), the cloud
// and the snow at threshold 200, and the cloud at the largest radius. The spread's cost follows the number of pixels that
// qualify, so it runs on a photo-like picture (smooth shading with
// saturated highlights and a little grain) besides the shared random one,
// where one pixel in 85 has a byte of 255 and half have one at 200 or more.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>

#include "bench/bench_image.h"
#include "engine/pmimage.h"
#include "filters/diffusion/lightspread.h"
#include "platform/core/rowrunner.h"

namespace {

// Smooth shading over the frame, brighter towards a sky at the top that
// burns out, and small glints at full white; every channel with its own
// tint and a grain of +-3.
struct PhotoImage {
  CPmImage image;
  PhotoImage() {
    image.width = kWidth;
    image.height = kHeight;
    image.bytesPerPixel = 3;
    image.basePixels = new BYTE[image.PlaneSize()]();
    image.pixels = new BYTE[image.PlaneSize()]();
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> grain(-3, 3);
    std::uniform_int_distribution<int> spotX(0, kWidth - 1), spotY(0, kHeight - 1), spotR(2, 9);
    const PlaneView base = image.View(image.basePixels);
    for (int r = 0; r < kHeight; ++r) {
      BYTE* p = base.Row(r);
      for (int x = 0; x < kWidth; ++x, p += 3) {
        const double shade = 105 + 55 * std::sin(x * 0.0023) * std::sin(r * 0.0031) +
                             35 * std::sin((x + 2.0 * r) * 0.0009 + 1.0) + 95.0 * r / kHeight;
        const int tint[3] = {8, 0, -6};
        for (int c = 0; c < 3; ++c) {
          const int v = int(shade) + tint[c] + grain(rng);
          p[c] = BYTE(v < 0 ? 0 : v > 255 ? 255 : v);
        }
      }
    }
    for (int k = 0; k < 1500; ++k) {
      const int cx = spotX(rng), cy = spotY(rng), radius = spotR(rng);
      for (int y = std::max(0, cy - radius); y <= std::min(kHeight - 1, cy + radius); ++y)
        for (int x = std::max(0, cx - radius); x <= std::min(kWidth - 1, cx + radius); ++x)
          if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) std::memset(base.Pixel(x, y), 255, 3);
    }
  }
};

CPmImage& Photo() {
  static PhotoImage photo;
  return photo.image;
}

// The share of pixels with a byte at or above the threshold.
double Qualifying(const CPmImage& image, BYTE threshold) {
  const ConstPlaneView base(image.basePixels, image.width, image.height);
  long long n = 0;
  for (int r = 0; r < image.height; ++r)
    for (int x = 0; x < image.width; ++x) {
      const BYTE* p = base.Pixel(x, r);
      n += p[0] >= threshold || p[1] >= threshold || p[2] >= threshold;
    }
  return double(n) / (double(image.width) * image.height);
}

void BM_Diffusion(benchmark::State& state, CPmImage& (*picture)(), BYTE threshold,
                  const std::function<void(CPmImage&, BYTE)>& method, int threads) {
  CPmImage& image = picture();
  if (!image.pixels) image.pixels = new BYTE[image.PlaneSize()]();
  SetRowThreads(threads);
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(image.pixels, image.basePixels, image.PlaneSize());
    state.ResumeTiming();
    method(image, threshold);
  }
  SetRowThreads(0);
  // A label, not a counter: the CSV output takes only the counters of the
  // first benchmark it prints as its columns, and stops at any other.
  char label[40];
  std::snprintf(label, sizeof label, "qualifying %.4f", Qualifying(image, threshold));
  state.SetLabel(label);
}

CPmImage& Random() { return Image().image; }

using diffusion::DegreesToRadians;
void Cloud(CPmImage& i, BYTE t) { i.ApplyDiffusionCloud(20, t); }
void WideCloud(CPmImage& i, BYTE t) { i.ApplyDiffusionCloud(150, t); }
void Line(CPmImage& i, BYTE t) { i.ApplyDiffusionLine(20, DegreesToRadians(0), t); }
void Cross(CPmImage& i, BYTE t) { i.ApplyDiffusionCross(20, DegreesToRadians(45), DegreesToRadians(-45), t); }
void Snow(CPmImage& i, BYTE t) {
  i.ApplyDiffusionSnow(20, DegreesToRadians(-30), DegreesToRadians(30), DegreesToRadians(90), t);
}

// Threads: 1, or 0 for all cores.
#define PM_DIFFUSION_BENCH(name, picture, threshold, method)                                              \
  BENCHMARK_CAPTURE(BM_Diffusion, name##_1thread, picture, threshold, method, 1)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(BM_Diffusion, name##_allcores, picture, threshold, method, 0)->Unit(benchmark::kMillisecond)

PM_DIFFUSION_BENCH(cloud_photo_255, Photo, 255, Cloud);
PM_DIFFUSION_BENCH(cloud_photo_200, Photo, 200, Cloud);
PM_DIFFUSION_BENCH(cloud_random_255, Random, 255, Cloud);
PM_DIFFUSION_BENCH(line_photo_255, Photo, 255, Line);
PM_DIFFUSION_BENCH(cross_photo_255, Photo, 255, Cross);
PM_DIFFUSION_BENCH(snow_photo_255, Photo, 255, Snow);
PM_DIFFUSION_BENCH(snow_random_255, Random, 255, Snow);
PM_DIFFUSION_BENCH(snow_photo_200, Photo, 200, Snow);
// The largest radius takes minutes on one core: all cores, one run each.
BENCHMARK_CAPTURE(BM_Diffusion, cloud150_photo_255_allcores, Photo, 255, WideCloud, 0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Diffusion, cloud150_photo_200_allcores, Photo, 200, WideCloud, 0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
