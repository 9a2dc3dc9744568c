// Whole commands through the real main frame on an offscreen display, on a
// 4000 x 3000 photo in a 1600 x 1000 window, timed from the command's start
// to the end of the view's repaint, and split into their phases:
//
//   backup    the copy of the plane the method reads
//   method    the image method (for open: reading and decoding the file)
//   rows      time spent in the frame's row steps (bar, queue, cursor)
//   snapshot  writing the new step's snapshot (undo/redo/jump: reading it)
//   redraw    the view's repaint: from the command's return to the repaint
//             done, and a repaint that came inside the command
//
// Each command runs several times; the medians are printed, once with one
// worker thread and once with all cores. Words after the repeats choose the
// commands whose names contain one of them (all without).
//
//   pm_command_phases [repeats] [word ...]
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/busyscope.h"
#include "app/doc.h"
#include "app/filtercommand.h"
#include "app/mainframe.h"
#include "app/view.h"
#include "engine/imaginglibs.h"
#include "filters/common/spraymodes.h"
#include "platform/core/memory.h"
#include "platform/core/progress.h"
#include "platform/core/rowrunner.h"
#include "platform/core/uihooks.h"
#include "platform/ui/profile.h"
#include "res/commands.h"
#include "tests/support/photo.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }


// The CPU time of the whole process (every thread) so far.
Clock::duration ProcessCpu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

struct Phases {
  double total = 0, backup = 0, method = 0, rows = 0, snapshot = 0, redraw = 0;
  // The CPU time of every thread from the work's start to the snapshot's,
  // and that over the wall time: the cores the method got. On a loaded
  // machine the cores fall short of the threads.
  double methodCpu = 0, cores = 0;
  double paints = 0;  // of the view, from the command's start
};

// Stands between the image code and the main frame: forwards every call,
// notes when the command's phases begin and sums the time spent in the
// frame's calls. The snapshot of a new step makes the command's last
// height row steps.
class PhaseFrame : public IProgressFrame {
 public:
  explicit PhaseFrame(IProgressFrame* real) : real_(real) {}

  // A command begins; snapshotRows of its row steps (the last ones) write
  // its snapshot.
  void Begin(int snapshotRows) {
    snapshotRows_ = snapshotRows;
    steps_.clear();
    start_ = Clock::now();
    range_ = status_ = Clock::time_point();
    cpuAtStatus_ = ProcessCpu();
    frame_ = Clock::duration::zero();
  }

  // The phases of the command that returned at end and was repainted by
  // painted.
  Phases End(Clock::time_point end, Clock::time_point painted) const {
    Phases p;
    p.total = Ms(painted - start_);
    p.redraw = Ms(painted - end);
    p.rows = Ms(frame_);
    if (range_ != Clock::time_point() && status_ > range_) p.backup = Ms(status_ - range_);
    if (snapshotRows_ == 0 || int(steps_.size()) < snapshotRows_) {  // a snapshot read: undo, redo, jump
      p.snapshot = Ms(end - start_ - frame_);
      return p;
    }
    const Step& first = steps_[steps_.size() - std::size_t(snapshotRows_)];
    p.method = Ms(first.at - start_ - first.frameBefore) - p.backup;
    p.snapshot = Ms(end - first.at - (frame_ - first.frameBefore));
    const Clock::time_point work = status_ != Clock::time_point() ? status_ : start_;
    p.methodCpu = Ms(first.cpu - cpuAtStatus_);
    if (first.at > work) p.cores = p.methodCpu / Ms(first.at - work);
    return p;
  }

  int GetProgressPos() override { return real_->GetProgressPos(); }
  void SetProgressPos(int pos) override {
    Timed([&] { real_->SetProgressPos(pos); });
  }
  void SetProgressRange(int lower, int upper) override {
    if (range_ == Clock::time_point()) range_ = Clock::now();
    real_->SetProgressRange(lower, upper);
  }
  void ShowProgress() override {
    Timed([&] { real_->ShowProgress(); });
  }
  void HideProgress() override { real_->HideProgress(); }
  bool IsProgressVisible() override { return real_->IsProgressVisible(); }
  void SetStatusText(const std::string& text) override {
    real_->SetStatusText(text);
    if (status_ == Clock::time_point()) {
      status_ = Clock::now();
      cpuAtStatus_ = ProcessCpu();
    }
  }
  void PumpMessages() override {
    steps_.push_back({Clock::now(), frame_, ProcessCpu()});
    Timed([&] { real_->PumpMessages(); });
  }
  void EnableMainWindow(bool enable) override {
    Timed([&] { real_->EnableMainWindow(enable); });
  }
  void BeginWaitCursor() override {
    Timed([&] { real_->BeginWaitCursor(); });
  }
  void EndWaitCursor() override {
    Timed([&] { real_->EndWaitCursor(); });
  }

 private:
  struct Step {
    Clock::time_point at;
    Clock::duration frameBefore;  // frame time before this step's drain
    Clock::duration cpu;          // the process's CPU time at the step
  };

  template <typename F>
  void Timed(F call) {
    const Clock::time_point t = Clock::now();
    call();
    frame_ += Clock::now() - t;
  }

  IProgressFrame* real_;
  int snapshotRows_ = 0;
  std::vector<Step> steps_;
  Clock::time_point start_, range_, status_;
  Clock::duration cpuAtStatus_{};
  Clock::duration frame_{};
};

// The application, timing the paint events of one widget (the view's
// surface): a repaint may come inside the command, when its last drain
// handles the invalidation, or after it.
class TimingApplication : public QApplication {
 public:
  using QApplication::QApplication;

  QObject* watched = nullptr;
  int paints = 0;
  Clock::duration paintTime{};

  bool notify(QObject* receiver, QEvent* event) override {
    if (receiver != watched || event->type() != QEvent::Paint) return QApplication::notify(receiver, event);
    const Clock::time_point t = Clock::now();
    const bool result = QApplication::notify(receiver, event);
    paintTime += Clock::now() - t;
    ++paints;
    return result;
  }
};

class Program {
 public:
  Program() {
    // Offscreen unless a display is given (under an X server the cursor and
    // the repaints cost what they cost the user).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CACHE_HOME", QDir(folder_.path()).filePath("cache").toUtf8());
    static int argc = 1;
    static char name[] = "pm_command_phases";
    static char* argv[] = {name, nullptr};
    application_ = std::make_unique<TimingApplication>(argc, argv);
    SetAppProfileFile(QDir(folder_.path()).filePath("profile.ini").toStdString());
    SetSaveOptionPrompts({[](JpegSaveOptions& o) {
                            o.quality = 90;
                            return IDOK;
                          },
                          [](PngSaveOptions&) { return IDOK; }, [](TiffSaveOptions&) { return IDOK; }});
    doc_ = std::make_unique<CLumivaneDoc>();
    frame_ = std::make_unique<CMainFrame>();
    frame_->Create(doc_.get());
    frame_->resize(1600, 1000);
    frame_->show();
    phases_ = std::make_unique<PhaseFrame>(frame_.get());
    SetProgressFrame(phases_.get());
    application_->watched = frame_->GetActiveView()->viewport();

    CPmImage photo;
    photo.width = kWidth;
    photo.height = kHeight;
    photo.bytesPerPixel = 3;
    photo.pixels = new BYTE[photo.PlaneSize()];
    // A photo-like picture, so that the JPEG file is as large as a camera's.
    PaintPhoto(kWidth, kHeight, [&](int x, int y, BYTE b, BYTE g, BYTE r) {
      BYTE* pixel = photo.pixels + std::size_t(y) * photo.Stride() + 3 * std::size_t(x);
      pixel[0] = b;
      pixel[1] = g;
      pixel[2] = r;
    });
    jpeg_ = QDir(folder_.path()).filePath("photo.jpg").toStdString();
    if (!photo.SaveFile(jpeg_.c_str(), kSaveTypeJpeg)) {
      std::fprintf(stderr, "cannot write %s\n", jpeg_.c_str());
      std::exit(1);
    }
    SetProgressFrame(phases_.get());
    QApplication::processEvents();
  }

  ~Program() {
    SetProgressFrame(frame_.get());
    frame_.reset();
    doc_.reset();
  }

  CLumivaneDoc& Doc() { return *doc_; }
  CMainFrame& Frame() { return *frame_; }
  const std::string& Jpeg() const { return jpeg_; }

  // Runs command, whose last snapshotRows row steps write its snapshot, and
  // waits for the repaint it asks for.
  Phases Run(int snapshotRows, const std::function<void()>& command) {
    QApplication::processEvents();
    TimingApplication& app = *application_;
    const int before = app.paints;
    const Clock::duration paintedBefore = app.paintTime;
    phases_->Begin(snapshotRows);
    command();
    const Clock::time_point end = Clock::now();
    // A repaint inside the command came in a frame call: it is redraw time.
    const Clock::duration inside = app.paintTime - paintedBefore;
    Clock::time_point painted = end;
    // Until the view was painted and a further round paints nothing more.
    for (int idle = 0; idle < 3;) {
      const int count = app.paints;
      QApplication::sendPostedEvents();
      QApplication::processEvents();
      if (app.paints != count) {
        painted = Clock::now();
        idle = 0;
      } else if (app.paints != before) {
        ++idle;
      } else if (Clock::now() - end > std::chrono::seconds(2)) {
        break;  // nothing to repaint
      }
    }
    Phases phases = phases_->End(end, painted);
    phases.rows -= Ms(inside);
    phases.redraw += Ms(inside);
    phases.paints = app.paints - before;
    return phases;
  }

 private:
  QTemporaryDir folder_;
  std::unique_ptr<TimingApplication> application_;
  std::unique_ptr<CLumivaneDoc> doc_;
  std::unique_ptr<CMainFrame> frame_;
  std::unique_ptr<PhaseFrame> phases_;
  std::string jpeg_;
};

struct Command {
  const char* name;
  bool writesSnapshot;  // a new step; otherwise a snapshot is read
  std::function<void(Program&)> run;
  // Works on the photo as opened, not on what the commands before it made
  // of it (the photo is opened again, untimed): for methods whose cost
  // follows the picture.
  bool fromPhoto = false;
};

// The command as its handler runs it after OK, with the handler's step
// (name, progress range, backup) and the dialog's values.
void Filter(Program& p, const FilterStep& step, const std::function<void(CPmImage&)>& method) {
  CLumivaneDoc& doc = p.Doc();
  doc.RunNoDialogCommand(step, [&] { method(*doc.image); });
}

void Filter(Program& p, const char* name, int heights, const std::function<void(CPmImage&)>& method) {
  Filter(p, {name, HeightTimes(heights)}, method);
}

// A command of the spray dialog at the start of its slider 1: the mode's
// title, and no backup by the template (the method makes its own).
void SprayFilter(Program& p, int mode, const std::function<void(CPmImage&, int)>& method) {
  const spray::SprayMode* row = spray::FindSprayMode(mode);
  const int start = row->sliders[0].start;
  Filter(p, {row->title, HeightTimes(9), FilterVariant::kImageRect, false},
         [&](CPmImage& i) { method(i, start); });
}

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"open JPEG", true, [](Program& p) { p.Doc().OpenImageFile(p.Jpeg()); }},
      {"brightness", true,
       [](Program& p) { Filter(p, "明るさ", 2, [](CPmImage& i) { i.ApplyBrightness(30); }); }},
      {"grayscale", true, [](Program& p) { Filter(p, "グレースケール", 2, [](CPmImage& i) { i.ApplyGrayscale(); }); }},
      // On the colours of the photo, not on the grey picture before it.
      {"hue/saturation", true,
       [](Program& p) { Filter(p, "色相・彩度", 2, [](CPmImage& i) { i.ApplyHueSaturation(30, 20, 10); }); },
       true},
      {"circular mosaic", true,
       [](Program& p) { Filter(p, "円形", 3, [](CPmImage& i) { i.ApplyCircleMosaic(10, 0); }); }},
      {"undo", false, [](Program& p) { p.Frame().SendCommand(ID_EDIT_UNDO_STEP); }},
      {"redo", false, [](Program& p) { p.Frame().SendCommand(ID_EDIT_REDO_STEP); }},
      {"history jump", false,
       [](Program& p) {
         // As a click on the entry four steps back does.
         const int target = std::max(0, p.Doc().currentSnapshot - 4);
         p.Frame().SelectHistoryItem(target);
         RunCommandWork([&p, target] { p.Doc().JumpToSnapshot(target); });
       }},
      // The dialogs' start values, each on the photo as opened.
      {"haze", true, [](Program& p) { SprayFilter(p, 23, [](CPmImage& i, int r) { i.ApplyHaze(r); }); }, true},
      {"soft glow", true, [](Program& p) { SprayFilter(p, 25, [](CPmImage& i, int r) { i.ApplySoftGlow(r); }); },
       true},
      {"pearl", true, [](Program& p) { SprayFilter(p, 22, [](CPmImage& i, int s) { i.ApplyPearl(s); }); }, true},
      // Blocks 10 x 10 (four pixels a step), apex 20, 20.
      {"pyramid", true,
       [](Program& p) { Filter(p, "四角錘", 2, [](CPmImage& i) { i.ApplyPyramid(40, 40, 20, 20); }); }, true},
      // Radius 20, threshold 255; then radius 150, threshold 200.
      {"cloud 20/255", true,
       [](Program& p) {
         Filter(p, "光の拡散（クラウド）", 2, [](CPmImage& i) { i.ApplyDiffusionCloud(20, 255); });
       },
       true},
      {"cloud 150/200", true,
       [](Program& p) {
         Filter(p, "光の拡散（クラウド）", 2, [](CPmImage& i) { i.ApplyDiffusionCloud(150, 200); });
       },
       true},
  };
  return commands;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The commands whose names contain one of the words; all without words.
std::vector<Command> Chosen(const std::vector<std::string>& words) {
  std::vector<Command> chosen;
  for (const Command& c : Commands())
    if (words.empty() || std::any_of(words.begin(), words.end(),
                                     [&](const std::string& w) { return std::string(c.name).find(w) != std::string::npos; }))
      chosen.push_back(c);
  return chosen;
}

void Measure(Program& program, int threads, int repeats, const std::vector<Command>& commands) {
  SetRowThreads(threads);
  std::vector<std::vector<Phases>> runs(commands.size());
  for (int r = 0; r < repeats; ++r)
    for (std::size_t c = 0; c < commands.size(); ++c) {
      if (commands[c].fromPhoto) program.Doc().OpenImageFile(program.Jpeg());
      runs[c].push_back(program.Run(commands[c].writesSnapshot ? kHeight : 0, [&] { commands[c].run(program); }));
    }

  std::printf("\n%d thread%s, %d x %d in a 1600 x 1000 window, median of %d (ms)\n", threads, threads == 1 ? "" : "s",
              kWidth, kHeight, repeats);
  std::printf("%-16s %8s %8s %8s %8s %8s %8s %7s %9s %6s\n", "command", "total", "backup", "method", "rows", "snapshot",
              "redraw", "paints", "method-cpu", "cores");
  for (std::size_t c = 0; c < commands.size(); ++c) {
    auto median = [&](double Phases::*field) {
      std::vector<double> values;
      for (const Phases& p : runs[c]) values.push_back(p.*field);
      return Median(values);
    };
    std::printf("%-16s %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %7.0f %10.1f %6.1f\n", commands[c].name,
                median(&Phases::total), median(&Phases::backup), median(&Phases::method), median(&Phases::rows),
                median(&Phases::snapshot), median(&Phases::redraw), median(&Phases::paints), median(&Phases::methodCpu),
                median(&Phases::cores));
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::vector<Command> commands = Chosen(std::vector<std::string>(argv + std::min(argc, 2), argv + argc));
  if (commands.empty()) {
    std::fprintf(stderr, "no command's name contains those words\n");
    return 1;
  }
  TunePlaneAllocation();
  LoadImagingLibraries();
  {
    Program program;
    program.Doc().OpenImageFile(program.Jpeg());  // the picture the commands work on
    Measure(program, 1, repeats, commands);
    Measure(program, int(std::max(1u, std::thread::hardware_concurrency())), repeats, commands);
  }
  FreeImagingLibraries();
  return 0;
}
