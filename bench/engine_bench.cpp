// Timings of the engine's heavy operations on a 4000 x 3000 image. The
// methods on the row runner run with threads:0 (every core) and threads:1.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_image.h"
#include "engine/pmimage.h"
#include "filters/mosaic/bars.h"
#include "filters/mosaic/beads.h"
#include "filters/mosaic/facets.h"
#include "filters/mosaic/pile.h"
#include "platform/core/memory.h"
#include "platform/core/rowrunner.h"
#include "platform/core/uihooks.h"
#include "tests/engine/convolve_reference.h"

namespace {

// Sums the kernel's weights; the result goes with the kernel to Convolve and ConvolveOver as the
// divisor. For example, weights 1 2 1 / 2 4 2 / 1 2 1 give 16. An empty kernel, or one whose
// weights cancel, gives 0.
int Divisor(const std::vector<short>& kernel) {
  int sum = 0;
  for (short w : kernel) sum += w;
  return sum;
}

// The kernel's side is 2 * level + 1, so level 1 gives the 3 x 3 blur and level 5 the 11 x 11 one.
// The kernel is built once, outside the timed loop, while Divisor's sum over at most 121 weights
// is timed in every pass. The ThreadsArgument lives for the whole function, so its thread setting
// covers every iteration.
void BM_Convolve(benchmark::State& state, int level) {
  const std::vector<short> kernel = reference::BlurKernel(level);
  CPmImage& image = Image().image;
  const ThreadsArgument threads(state);
  for (auto _ : state) image.Convolve(kernel.data(), 2 * level + 1, Divisor(kernel));
  // Items are pixels, 4000 x 3000 = 12,000,000 per pass; state.iterations() is a 64-bit count, so
  // the product is computed in 64 bits and does not overflow int.
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
// Arg(0) runs on every core and Arg(1) on one. Real time is reported because the benchmark
// library's CPU time counts only the main thread and would miss the work done on the row runner's
// other threads.
BENCHMARK_CAPTURE(BM_Convolve, blur3x3, 1)->ArgName("threads")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Convolve, blur11x11, 5)->ArgName("threads")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ConvolveOver(benchmark::State& state) {
  const std::vector<short> kernel = reference::BlurKernel(5);
  CPmImage& image = Image().image;
  const ThreadsArgument threads(state);
  // 11 must match the kernel's side: 2 * 5 + 1 for BlurKernel(5).
  for (auto _ : state) image.ConvolveOver(kernel.data(), 11, Divisor(kernel));
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_ConvolveOver)->ArgName("threads")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SnapshotRoundTrip(benchmark::State& state) {
  CPmImage& image = Image().image;
  // BM_SnapshotWrite uses the same path. Every pass overwrites the file, and the file is removed
  // once the loop ends.
  const std::string path = (std::filesystem::temp_directory_path() / "pm_bench_snapshot").string();
  for (auto _ : state) {
    // The write comes first, so each read finds the file this pass has just written.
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
  // Each pass overwrites the one file. Only the write is timed, so the bytes count one plane per
  // pass instead of the round trip's two.
  for (auto _ : state) image.WriteSnapshot(path.c_str());
  std::filesystem::remove(path);
  state.SetBytesProcessed(state.iterations() * std::int64_t(image.PlaneSize()));
}
BENCHMARK(BM_SnapshotWrite)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_Compose(benchmark::State& state) {
  CPmImage& image = Image().image;
  // The mask is filled once before the loop, so every Compose pass blends with the same mask. It
  // is freed afterwards, so the shared image reaches later benchmarks without one.
  image.FillMask(100);
  for (auto _ : state) image.Compose();
  image.FreeMask();
  // Plane bytes read (base, over, mask) and written (current).
  state.SetBytesProcessed(state.iterations() * 4 * std::int64_t(image.PlaneSize()));
}
BENCHMARK(BM_Compose)->Unit(benchmark::kMillisecond);

void BM_CircleMosaic(benchmark::State& state) {
  CPmImage& image = Image().image;
  const ThreadsArgument threads(state);
  for (auto _ : state) image.ApplyCircleMosaic(10, 0);
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_CircleMosaic)->ArgName("threads")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_HueSaturation(benchmark::State& state) {
  CPmImage& image = Image().image;
  const ThreadsArgument threads(state);
  for (auto _ : state) image.ApplyHueSaturation(40, 20, 10);
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_HueSaturation)->ArgName("threads")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SingleHue(benchmark::State& state) {
  CPmImage& image = Image().image;
  const ThreadsArgument threads(state);
  for (auto _ : state) image.ApplySingleHue(200);
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_SingleHue)->ArgName("threads")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_Brightness(benchmark::State& state) {
  CPmImage& image = Image().image;
  const ThreadsArgument threads(state);
  for (auto _ : state) image.ApplyBrightness(30);
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_Brightness)->ArgName("threads")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The plane copy every filter command starts with, the old base plane freed
// first as the command's end frees it: with the plane cache (1), and
// without it on memory the heap has given back (0), so that every plane is
// faulted in page by page again.
void BM_Backup(benchmark::State& state) {
  CPmImage& image = Image().image;
  // FreeBase in the loop drops the base plane. KeptPlanes holds the image's planes across the
  // function and puts them back when it goes out of scope.
  const KeptPlanes kept(image);
  // Arg(1) keeps the default cache limits. Arg(0) sets the number of cached planes to 0, so every
  // freed plane goes back to the heap.
  const bool cached = state.range(0) != 0;
  PlaneCacheLimits limits;
  if (!cached) limits.planes = 0;
  // SetPlaneCacheLimits returns the limits it replaces. They are restored after the loop, so later
  // benchmarks run with the normal cache.
  const PlaneCacheLimits saved = SetPlaneCacheLimits(limits);
  for (auto _ : state) {
    image.FreeBase();
    // malloc_trim(0) asks glibc to return free heap memory to the system, so the next Backup's
    // fresh plane has to be faulted in page by page.
    if (!cached) malloc_trim(0);
    image.Backup();
  }
  SetPlaneCacheLimits(saved);
  // One plane is copied per pass, so one plane size is counted per iteration.
  state.SetBytesProcessed(state.iterations() * std::int64_t(image.PlaneSize()));
}
BENCHMARK(BM_Backup)->ArgName("cache")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

// The bead, pile, bar, facet and weave mosaics at their dialogs' start values.
mosaic::SourceTarget ImagePlanes() {
  CPmImage& image = Image().image;
  // The source is the base plane and the target is the current plane, so each mosaic reads the
  // picture and writes over the pixels. The views are rebuilt in every pass, inside the timing.
  return {image.View(image.basePixels), image.View(image.pixels)};
}

void BM_Beads(benchmark::State& state, bool doubleLayer) {
  // This has no ThreadsArgument and no real time, so beads run under the thread setting already in
  // force and are reported in CPU time.
  for (auto _ : state) mosaic::LayBeads(ImagePlanes(), {10, 100.0, 100 * 0.1, 0}, doubleLayer, nullptr);
}
BENCHMARK_CAPTURE(BM_Beads, single, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Beads, double, true)->Unit(benchmark::kMillisecond);

void BM_Pile(benchmark::State& state, int band, bool columns, bool brightness) {
  const ThreadsArgument threads(state);
  for (auto _ : state)
    mosaic::LayPile(ImagePlanes(), {10, 10.0, band, 1}, {columns, true, brightness}, nullptr);
}
// Here Arg(1), one core, is listed before Arg(0), every core. Band 1 is used for rows and columns
// and band 10 for the tile runs.
BENCHMARK_CAPTURE(BM_Pile, rows, 1, false, false)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pile, columns, 1, true, false)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pile, tile_rows, 10, false, false)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pile, tile_columns, 10, true, false)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pile, brightness_rows, 1, false, true)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pile, brightness_columns, 1, true, true)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_Chocolate(benchmark::State& state, bool vertical) {
  for (auto _ : state) mosaic::LayChocolate(ImagePlanes(), {50, 40, 10, 50, 50, 1}, vertical, false, nullptr);
}
BENCHMARK_CAPTURE(BM_Chocolate, horizontal, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Chocolate, vertical, true)->Unit(benchmark::kMillisecond);

void BM_Crystal(benchmark::State& state, bool upward) {
  for (auto _ : state) mosaic::LayCrystal(ImagePlanes(), {10, 100.0, 100 * 0.1}, upward, nullptr);
}
BENCHMARK_CAPTURE(BM_Crystal, up, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Crystal, down, false)->Unit(benchmark::kMillisecond);

void BM_Twill(benchmark::State& state, bool diagonal) {
  for (auto _ : state) mosaic::LayTwill(ImagePlanes(), {10, 100.0, 100 * 0.1, mosaic::kFromRight}, diagonal, false, nullptr);
}
BENCHMARK_CAPTURE(BM_Twill, cross, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Twill, diagonal, true)->Unit(benchmark::kMillisecond);

void BM_Cylinder(benchmark::State& state, bool vertical) {
  for (auto _ : state) mosaic::LayCylinder(ImagePlanes(), {100, 50, 100.0, 50 * 0.1, false, 1}, vertical, false, nullptr);
}
BENCHMARK_CAPTURE(BM_Cylinder, horizontal, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Cylinder, vertical, true)->Unit(benchmark::kMillisecond);

// Saves the image once in the given type and times loading it; the option
// prompts answer like dialogs left as they open.
void BM_LoadFile(benchmark::State& state, int type, const char* extension) {
  CPmImage& image = Image().image;
  const std::string path = (std::filesystem::temp_directory_path() / (std::string("pm_bench_load") + extension)).string();
  // The file is written once, before the loop, with the options the prompts set in main give (JPEG
  // quality 75). If that write fails, the function returns before the loop, so no pass runs.
  if (!image.SaveFile(path.c_str(), type)) {
    state.SkipWithError("could not write the file to load");
    return;
  }
  for (auto _ : state) {
    // A fresh image is made in each pass, so its construction, its allocation and its destruction
    // are timed along with the decode.
    CPmImage loaded;
    // A failed load marks the run as skipped, and the library then ends the loop.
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
  // Plane allocation is tuned before any benchmark allocates a plane. The imaging libraries are
  // loaded before any file is saved or loaded.
  TunePlaneAllocation();
  LoadImagingLibraries();
  // Each save-option prompt returns IDOK, as an accepted dialog would. Only the JPEG prompt
  // changes an option, setting quality to 75.
  SetSaveOptionPrompts({[](JpegSaveOptions& o) {
                          o.quality = 75;
                          return IDOK;
                        },
                        [](PngSaveOptions&) { return IDOK; }, [](TiffSaveOptions&) { return IDOK; }});
  benchmark::Initialize(&argc, argv);
  // Any argument the library does not recognise ends the program with status 1 before any
  // benchmark runs.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  // The actions registered for the end of the run are executed after every benchmark has finished
  // and before Shutdown.
  for (const auto& action : AtBenchmarksEnd()) action();
  benchmark::Shutdown();
  // The imaging libraries are freed last, after the benchmarks and the end actions have used them.
  FreeImagingLibraries();
  return 0;
}
