// Saving a 4000 x 3000 photo-like picture as a plain PNG file: the writer
// that deflates bands on every core (threads:0) and on one thread
// (threads:1), beside libpng's own writer at its default settings.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_image.h"
#include "imaging/common/codecs.h"
#include "platform/core/rowrunner.h"

namespace {

// Smooth shading with a little grain, so the file is as large as a
// camera's picture gives.
struct PackedPhoto {
  ik5::PackedImage image{};
  PackedPhoto() {
    if (!ik5::NewPackedImage(kWidth, kHeight, 24, &image)) std::abort();
    std::uint32_t seed = 12345;
    for (int y = 0; y < kHeight; ++y) {
      BYTE* row = image.Row(y);
      for (int x = 0; x < kWidth; ++x, row += 3) {
        seed = seed * 1664525u + 1013904223u;
        const int grain = int(seed >> 28) - 8;
        const double u = double(x) / kWidth, v = double(y) / kHeight;
        const int c[3] = {int(128 + 80 * std::sin(9.0 * u * v + 1.0)) + grain,
                          int(128 + 90 * std::cos(4.0 * v - 3.0 * u)) + grain,
                          int(128 + 100 * std::sin(6.0 * u + 2.0 * v)) + grain};
        for (int k = 0; k < 3; ++k) row[k] = BYTE(c[k] < 0 ? 0 : c[k] > 255 ? 255 : c[k]);
      }
    }
  }
  ~PackedPhoto() { ik5::DiscardPackedImage(&image); }
};

const ik5::PackedImage& Photo() {
  static PackedPhoto photo;
  return photo.image;
}

template <class Save>
void RunSaves(benchmark::State& state, const Save& save) {
  const ik5::PackedImage& image = Photo();
  std::FILE* file = std::tmpfile();
  long size = 0;
  for (auto _ : state) {
    std::rewind(file);
    if (!save(image, file)) state.SkipWithError("the save failed");
    size = std::ftell(file);
  }
  std::fclose(file);
  state.SetLabel(std::to_string(size / 1024) + " KiB");
}

void BM_SavePng(benchmark::State& state) {
  SetRowThreads(int(state.range(0)));
  RunSaves(state, [](const ik5::PackedImage& image, std::FILE* file) { return ik5::SavePng(image, file, false); });
  SetRowThreads(0);
}
BENCHMARK(BM_SavePng)->ArgName("threads")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SavePngWithLibpng(benchmark::State& state) {
  RunSaves(state, [](const ik5::PackedImage& image, std::FILE* file) {
    return ik5::SavePngWithLibpng(image, file, false);
  });
}
BENCHMARK(BM_SavePngWithLibpng)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
