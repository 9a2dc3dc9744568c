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
// worker thread and once with all cores.
//
//   pm_command_phases [repeats]
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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
#include "platform/core/memory.h"
#include "platform/core/progress.h"
#include "platform/core/rowrunner.h"
#include "platform/core/uihooks.h"
#include "platform/ui/profile.h"
#include "res/commands.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }


struct Phases {
  double total = 0, backup = 0, method = 0, rows = 0, snapshot = 0, redraw = 0;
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
    if (status_ == Clock::time_point()) status_ = Clock::now();
  }
  void PumpMessages() override {
    steps_.push_back({Clock::now(), frame_});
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

// A photo-like picture: smooth shading with a little grain, so the JPEG
// file is as large as a camera's.
void PaintPhoto(CPmImage& image) {
  std::uint32_t seed = 12345;
  for (int y = 0; y < image.height; ++y) {
    BYTE* row = image.pixels + std::size_t(y) * image.Stride();
    for (int x = 0; x < image.width; ++x) {
      seed = seed * 1664525u + 1013904223u;
      const int grain = int(seed >> 28) - 8;
      const double u = double(x) / image.width, v = double(y) / image.height;
      const int r = int(128 + 100 * std::sin(6.0 * u + 2.0 * v)) + grain;
      const int g = int(128 + 90 * std::cos(4.0 * v - 3.0 * u)) + grain;
      const int b = int(128 + 80 * std::sin(9.0 * u * v + 1.0)) + grain;
      row[3 * x] = BYTE(std::clamp(b, 0, 255));
      row[3 * x + 1] = BYTE(std::clamp(g, 0, 255));
      row[3 * x + 2] = BYTE(std::clamp(r, 0, 255));
    }
  }
}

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
    PaintPhoto(photo);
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
};

void Filter(Program& p, const char* name, int heights, const std::function<void(CPmImage&)>& method) {
  CLumivaneDoc& doc = p.Doc();
  doc.RunNoDialogCommand({name, HeightTimes(heights)}, [&] { method(*doc.image); });
}

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"open JPEG", true, [](Program& p) { p.Doc().OpenImageFile(p.Jpeg()); }},
      {"brightness", true,
       [](Program& p) { Filter(p, "明るさ", 2, [](CPmImage& i) { i.ApplyBrightness(30); }); }},
      {"grayscale", true, [](Program& p) { Filter(p, "グレースケール", 2, [](CPmImage& i) { i.ApplyGrayscale(); }); }},
      {"hue/saturation", true,
       [](Program& p) { Filter(p, "色相・彩度", 2, [](CPmImage& i) { i.ApplyHueSaturation(30, 20, 10); }); }},
      {"circular mosaic", true,
       [](Program& p) { Filter(p, "円形", 3, [](CPmImage& i) { i.ApplyCircleMosaic(10, 0); }); }},
      {"undo", false, [](Program& p) { p.Frame().SendCommand(ID_EDIT_UNDO_STEP); }},
      {"redo", false, [](Program& p) { p.Frame().SendCommand(ID_EDIT_REDO_STEP); }},
      {"history jump", false,
       [](Program& p) {
         // As a click on the oldest entry does.
         p.Frame().SelectHistoryItem(p.Doc().currentSnapshot - 4);
         RunCommandWork([&p] { p.Doc().JumpToSnapshot(p.Doc().currentSnapshot - 4); });
       }},
  };
  return commands;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void Measure(Program& program, int threads, int repeats) {
  SetRowThreads(threads);
  const std::vector<Command>& commands = Commands();
  std::vector<std::vector<Phases>> runs(commands.size());
  for (int r = 0; r < repeats; ++r)
    for (std::size_t c = 0; c < commands.size(); ++c)
      runs[c].push_back(program.Run(commands[c].writesSnapshot ? kHeight : 0, [&] { commands[c].run(program); }));

  std::printf("\n%d thread%s, %d x %d in a 1600 x 1000 window, median of %d (ms)\n", threads, threads == 1 ? "" : "s",
              kWidth, kHeight, repeats);
  std::printf("%-16s %8s %8s %8s %8s %8s %8s %7s\n", "command", "total", "backup", "method", "rows", "snapshot", "redraw",
              "paints");
  for (std::size_t c = 0; c < commands.size(); ++c) {
    auto median = [&](double Phases::*field) {
      std::vector<double> values;
      for (const Phases& p : runs[c]) values.push_back(p.*field);
      return Median(values);
    };
    std::printf("%-16s %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %7.0f\n", commands[c].name, median(&Phases::total),
                median(&Phases::backup), median(&Phases::method), median(&Phases::rows), median(&Phases::snapshot),
                median(&Phases::redraw), median(&Phases::paints));
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  TunePlaneAllocation();
  LoadImagingLibraries();
  {
    Program program;
    Measure(program, 1, repeats);
    Measure(program, int(std::max(1u, std::thread::hardware_concurrency())), repeats);
  }
  FreeImagingLibraries();
  return 0;
}
