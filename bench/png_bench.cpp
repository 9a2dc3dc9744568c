// Saving a 4000 x 3000 photo-like picture as a plain PNG file: the writer
// that deflates bands on every core (threads:0) and on one thread
// (threads:1), beside libpng's own writer at its default settings.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_image.h"
#include "imaging/common/codecs.h"
#include "platform/core/rowrunner.h"
#include "tests/support/photo.h"

namespace {

// A photo-like picture, so the file is as large as a camera's picture gives.
struct PackedPhoto {
  ik5::PackedImage image{};
  PackedPhoto() {
    if (!ik5::NewPackedImage(kWidth, kHeight, 24, &image)) std::abort();
    PaintPhoto(kWidth, kHeight, [&](int x, int y, BYTE b, BYTE g, BYTE r) {
      BYTE* pixel = image.Row(y) + 3 * std::size_t(x);
      pixel[0] = b;
      pixel[1] = g;
      pixel[2] = r;
    });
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
