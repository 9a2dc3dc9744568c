// Timings of the engine's heavy operations on a 4000 x 3000 image.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_image.h"
#include "engine/pmimage.h"
#include "platform/core/memory.h"
#include "platform/core/uihooks.h"
#include "tests/engine/convolve_reference.h"

namespace {

int Divisor(const std::vector<short>& kernel) {
  int sum = 0;
  for (short w : kernel) sum += w;
  return sum;
}

void BM_Convolve(benchmark::State& state, int level) {
  const std::vector<short> kernel = reference::BlurKernel(level);
  CPmImage& image = Image().image;
  for (auto _ : state) image.Convolve(kernel.data(), 2 * level + 1, Divisor(kernel));
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK_CAPTURE(BM_Convolve, blur3x3, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Convolve, blur11x11, 5)->Unit(benchmark::kMillisecond);

void BM_ConvolveOver(benchmark::State& state) {
  const std::vector<short> kernel = reference::BlurKernel(5);
  CPmImage& image = Image().image;
  for (auto _ : state) image.ConvolveOver(kernel.data(), 11, Divisor(kernel));
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_ConvolveOver)->Unit(benchmark::kMillisecond);

void BM_SnapshotRoundTrip(benchmark::State& state) {
  CPmImage& image = Image().image;
  const std::string path = (std::filesystem::temp_directory_path() / "pm_bench_snapshot").string();
  for (auto _ : state) {
    image.WriteSnapshot(path.c_str());
    image.ReadSnapshot(path.c_str());
  }
  std::filesystem::remove(path);
  // Plane bytes written plus read. The read allocates a fresh plane, so it
  // also pays for first touching that memory.
  state.SetBytesProcessed(state.iterations() * 2 * std::int64_t(image.PlaneSize()));
}
BENCHMARK(BM_SnapshotRoundTrip)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SnapshotWrite(benchmark::State& state) {
  CPmImage& image = Image().image;
  const std::string path = (std::filesystem::temp_directory_path() / "pm_bench_snapshot").string();
  for (auto _ : state) image.WriteSnapshot(path.c_str());
  std::filesystem::remove(path);
  state.SetBytesProcessed(state.iterations() * std::int64_t(image.PlaneSize()));
}
BENCHMARK(BM_SnapshotWrite)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_Compose(benchmark::State& state) {
  CPmImage& image = Image().image;
  image.FillMask(100);
  for (auto _ : state) image.Compose();
  image.FreeMask();
  // Plane bytes read (base, over, mask) and written (current).
  state.SetBytesProcessed(state.iterations() * 4 * std::int64_t(image.PlaneSize()));
}
BENCHMARK(BM_Compose)->Unit(benchmark::kMillisecond);

void BM_CircleMosaic(benchmark::State& state) {
  CPmImage& image = Image().image;
  for (auto _ : state) image.ApplyCircleMosaic(10, 0);
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_CircleMosaic)->Unit(benchmark::kMillisecond);

// Saves the image once in the given type and times loading it; the option
// prompts answer like dialogs left as they open.
void BM_LoadFile(benchmark::State& state, int type, const char* extension) {
  CPmImage& image = Image().image;
  const std::string path = (std::filesystem::temp_directory_path() / (std::string("pm_bench_load") + extension)).string();
  if (!image.SaveFile(path.c_str(), type)) {
    state.SkipWithError("could not write the file to load");
    return;
  }
  for (auto _ : state) {
    CPmImage loaded;
    if (!loaded.LoadFile(path.c_str())) state.SkipWithError("load failed");
  }
  std::filesystem::remove(path);
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK_CAPTURE(BM_LoadFile, jpeg, kSaveTypeJpeg, ".jpg")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadFile, png, kSaveTypePng, ".png")->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SaveFile(benchmark::State& state, int type, const char* extension) {
  CPmImage& image = Image().image;
  const std::string path = (std::filesystem::temp_directory_path() / (std::string("pm_bench_save") + extension)).string();
  for (auto _ : state)
    if (!image.SaveFile(path.c_str(), type)) state.SkipWithError("save failed");
  std::filesystem::remove(path);
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK_CAPTURE(BM_SaveFile, jpeg, kSaveTypeJpeg, ".jpg")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveFile, png, kSaveTypePng, ".png")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  TunePlaneAllocation();
  LoadImagingLibraries();
  SetSaveOptionPrompts({[](JpegSaveOptions& o) {
                          o.quality = 75;
                          return IDOK;
                        },
                        [](PngSaveOptions&) { return IDOK; }, [](TiffSaveOptions&) { return IDOK; }});
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  FreeImagingLibraries();
  return 0;
}
