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
constexpr int kRegionHeight = 240;

template <class Fn>
void Whole(benchmark::State& state, Fn fn) {
  const ScatterPlanes planes = *ImageScatterPlanes(Image().image);  // made before the clock starts
  for (auto _ : state) fn(planes);
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_SandArt(benchmark::State& state, SandGround ground) {
  Whole(state, [ground](const ScatterPlanes& p) { SandArt(p, 100, ground, 0xFFFFFF, false); });
}
BENCHMARK_CAPTURE(BM_SandArt, plain, SandGround::kPlain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SandArt, whiteBase, SandGround::kWhite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SandArt, blackBase, SandGround::kBlack)->Unit(benchmark::kMillisecond);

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
  const int thickness = int(state.range(0));
  Whole(state, [thickness](const ScatterPlanes& p) { LinesHorizontal(p, 10, thickness, false); });
}
BENCHMARK(BM_LinesHorizontal)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
void BM_LinesVertical(benchmark::State& state) {
  const int thickness = int(state.range(0));
  Whole(state, [thickness](const ScatterPlanes& p) { LinesVertical(p, 10, thickness, false); });
}
BENCHMARK(BM_LinesVertical)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The preview routines on one region of the dialog.
template <class Fn>
void RegionPreview(benchmark::State& state, Fn fn) {
  const std::vector<BYTE> in = RandomBytes(std::size_t(kRegionWidth) * kRegionHeight * 3);
  std::vector<BYTE> out = in;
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

// The spray dialog's first preview on the 12-megapixel picture, where the
// program's libraries are at hand: the dialog made and shown, the thumbnail
// drawn and the region filtered by the mode's routine.
#if __has_include(<QApplication>)
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "filters/art/spraydlg.h"
#include "filters/sprayart/sprayartpreviews.h"
#include "platform/ui/profile.h"

namespace {

struct TimedSprayDlg : CSprayDlg {
  using CSprayDlg::LastThumbnailScale;
};

// The application the dialogs need: the one a benchmark before made, or
// one of its own on the offscreen display, its settings in a folder of
// its own.
void EnsureApplication() {
  if (QApplication::instance()) return;
  static QTemporaryDir folder;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "pm_bench";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  SetAppProfileFile(QDir(folder.path()).filePath("profile.ini").toStdString());
}

void BM_SprayArtDialogFirstPreview(benchmark::State& state) {
  EnsureApplication();
  RegisterSprayArtPreviews();
  CPmImage& picture = Image().image;  // made before the clock starts
  SetPreviewImageSource([&picture] { return &picture; });
  for (auto _ : state) {
    TimedSprayDlg dialog;
    dialog.mode = int(state.range(0));
    dialog.Create();
    dialog.show();
    for (int i = 0; i < 1000 && !(dialog.LastThumbnailScale() > 0); ++i) QApplication::processEvents();
    state.PauseTiming();
    if (!(dialog.LastThumbnailScale() > 0)) state.SkipWithError("the dialog did not paint");
    dialog.hide();
    state.ResumeTiming();
  }
  SetPreviewImageSource(nullptr);
}
// Cut glass, block glass, sand art, vertical lines, vertical strips, sand
// art on black.
BENCHMARK(BM_SprayArtDialogFirstPreview)->Arg(1)->Arg(2)->Arg(3)->Arg(10)->Arg(13)->Arg(21)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
#endif
