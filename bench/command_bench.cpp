// The circular mosaic as a whole command through the filter-command
// template on a 4000 x 3000 image, with the real main frame (progress bar,
// status line, history list, message pump per row) and the snapshot file,
// beside the image method alone: the difference is the template's own cost
// (Backup, FreeBase, the snapshot write, the frame's calls).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <random>

#include "app/doc.h"
#include "app/filtercommand.h"
#include "app/mainframe.h"
#include "app/previewdlg.h"
#include "bench/bench_image.h"
#include "filters/common/spraydlg.h"
#include "filters/common/twocolordlg.h"
#include "filters/lightsource/lightsourcedlg.h"
#include "filters/spraymove/spraymovedlg.h"
#include "platform/core/progress.h"
#include "platform/ui/profile.h"

namespace {

// The program on an offscreen display, its settings and snapshots in a
// folder of its own, with one opened 4000 x 3000 picture as step 0.
struct Program {
  QTemporaryDir folder;
  std::unique_ptr<QApplication> application;
  std::unique_ptr<CLumivaneDoc> doc;
  CMainFrame* frame = nullptr;

  Program() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CACHE_HOME", QDir(folder.path()).filePath("cache").toUtf8());
    static int argc = 1;
    static char name[] = "pm_bench";
    static char* argv[] = {name, nullptr};
    application = std::make_unique<QApplication>(argc, argv);
    SetAppProfileFile(QDir(folder.path()).filePath("profile.ini").toStdString());
    doc = std::make_unique<CLumivaneDoc>();
    frame = new CMainFrame();
    frame->Create(doc.get());
    frame->resize(1200, 900);
    frame->show();

    auto* image = new CPmImage();
    image->width = kWidth;
    image->height = kHeight;
    image->bytesPerPixel = 3;
    image->pixels = new BYTE[image->PlaneSize()]();
    std::mt19937 rng(1);
    for (std::size_t k = 0; k < image->PlaneSize(); ++k) image->pixels[k] = BYTE(rng());
    doc->DropRedoSteps();
    doc->RecordStep("ファイルを開く（photo.bmp）", image);
    doc->image.reset(image);
    doc->RefitView();
    QApplication::processEvents();
  }
  ~Program() {
    delete frame;
    doc.reset();
  }

  // Back to step 0 without reading it: the next command drops one redo step.
  void Rewind() {
    doc->currentSnapshot = 0;
    frame->SelectHistoryItem(0);
    QApplication::processEvents();  // the view's repaint after the step
  }
};

// Made at the first use and ended with the benchmarks: the window's
// destruction needs statics of the toolkit that the program's end would
// already have destroyed.
Program& TheProgram() {
  static Program* program = [] {
    auto* made = new Program();
    AtBenchmarksEnd().push_back([made] { delete made; });
    return made;
  }();
  return *program;
}

void BM_CircleMosaicCommand(benchmark::State& state) {
  Program& program = TheProgram();
  CLumivaneDoc& doc = *program.doc;
  for (auto _ : state) {
    doc.RunNoDialogCommand({"円形", HeightTimes(3)}, [&doc] { doc.image->ApplyCircleMosaic(10, 0); });
    state.PauseTiming();
    if (doc.lastSnapshot != 1) state.SkipWithError("the step was not recorded");
    program.Rewind();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CircleMosaicCommand)->UseRealTime()->Unit(benchmark::kMillisecond);

// The method alone, with the same frame's row steps.
void BM_CircleMosaicMethod(benchmark::State& state) {
  CPmImage& image = *TheProgram().doc->image;
  for (auto _ : state) {
    state.PauseTiming();
    image.Backup();
    state.ResumeTiming();
    image.ApplyCircleMosaic(10, 0);
    state.PauseTiming();
    image.FreeBase();
    GetProgressFrame()->EnableMainWindow(true);  // the row steps left it disabled
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CircleMosaicMethod)->UseRealTime()->Unit(benchmark::kMillisecond);

// The first thumbnail preview of the dialogs that filter the whole scaled
// picture: the dialog made and shown, the picture drawn into the thumbnail
// and filtered there.
template <class Dialog>
struct TimedThumbnailDlg : Dialog {
  using Dialog::LastThumbnailScale;
};

template <class Dialog>
void FirstThumbnailPreview(benchmark::State& state, const std::function<void(Dialog&)>& setUp) {
  Program& program = TheProgram();
  SetPreviewImageSource([&program] { return program.doc->image.get(); });
  for (auto _ : state) {
    TimedThumbnailDlg<Dialog> dialog;
    setUp(dialog);
    dialog.Create();
    dialog.show();
    // Until the dialog's first paint has drawn and filtered the thumbnail.
    for (int i = 0; i < 1000 && !(dialog.LastThumbnailScale() > 0); ++i) QApplication::processEvents();
    state.PauseTiming();
    if (!(dialog.LastThumbnailScale() > 0)) state.SkipWithError("the dialog did not paint");
    dialog.hide();
    state.ResumeTiming();
  }
  SetPreviewImageSource(nullptr);
}

// The two-colour dialog. The argument is the dialog's mode: 1 a two-ink
// look, 2 .. 18 the gradients, 19 .. 23 the fades.
void BM_TwoColorDialogFirstPreview(benchmark::State& state) {
  FirstThumbnailPreview<CTwoColorDlg>(state, [&state](CTwoColorDlg& d) { d.mode = int(state.range(0)); });
}
BENCHMARK(BM_TwoColorDialogFirstPreview)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(14)->Arg(19)->Arg(21)->UseRealTime()->Unit(benchmark::kMillisecond);

// Spray move: the screen-sized preview, the cache read and the spray; the
// light source in each mode (0 sphere, 1 cross laser, 2 frame).
void BM_SprayMoveDialogFirstPreview(benchmark::State& state) {
  FirstThumbnailPreview<CSprayMoveDlg>(state, [](CSprayMoveDlg&) {});
}
BENCHMARK(BM_SprayMoveDialogFirstPreview)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_LightSourceDialogFirstPreview(benchmark::State& state) {
  FirstThumbnailPreview<CLightSourceDlg>(state, [&state](CLightSourceDlg& d) { d.mode = int(state.range(0)); });
}
BENCHMARK(BM_LightSourceDialogFirstPreview)->Arg(0)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

// The spray dialog in the modes of cut glass, block glass, sand art,
// vertical lines, oil paint, vertical strips, sand art on black and pearl:
// the thumbnail drawn and the region filtered by the mode's routine.
void BM_SprayDialogFirstPreview(benchmark::State& state) {
  FirstThumbnailPreview<CSprayDlg>(state, [&state](CSprayDlg& d) { d.mode = int(state.range(0)); });
}
BENCHMARK(BM_SprayDialogFirstPreview)->Arg(1)->Arg(2)->Arg(3)->Arg(10)->Arg(11)->Arg(13)->Arg(21)->Arg(22)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
