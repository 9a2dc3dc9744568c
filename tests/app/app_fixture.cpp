/*
 * Prepares what the frame tests share. A global gtest environment runs once before any test: it
 * points each XDG folder, the runtime folder and the profile into one temporary folder, then
 * starts Qt. WaitUntil polls a condition between short real event loops. MakeImage builds 24-bit
 * images from a colour function. FrameTest gives each test its own profile, builds the document
 * and frame only when Build is called, and destroys the frame before the document.
 */
#include "tests/app/app_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include "platform/ui/profile.h"
#include "tests/support/qt_app.h"

namespace {

// Every folder the program writes to (settings, cache, shell registration,
// the single-instance lock) lies in a folder of this test binary's own.
class AppTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    const std::string root = root_.path().string();
    // Each variable gets a subfolder named after itself, e.g. root + "/XDG_CACHE_HOME".
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
      qputenv(name, QByteArray::fromStdString(root + "/" + name));
    const std::string runtime = root + "/runtime";
    // The runtime folder must exist and be owner-only, the mode Qt expects of XDG_RUNTIME_DIR.
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
    // Offscreen only when the caller chose no platform, so a run can still ask for a visible one;
    // it must be set before EnsureQtApplication creates the application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    SetAppProfileFile(root + "/profile.ini");
    EnsureQtApplication();
  }

 private:
  // Lives as long as the environment, i.e. the whole test run.
  TempDir root_;
};

// Registered during static initialisation; gtest takes ownership of the environment object.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new AppTestEnvironment);

}  // namespace

// Checks done before each round; each round is a nested event loop that quits after 10 ms, so the
// timeout is kept to about that step. The final call re-evaluates done, so the result reflects the
// state at the end; with timeoutMs 0 no loop runs.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < timeoutMs) {
    // A real loop that waits for events, as the program's does when idle.
    QEventLoop loop;
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return done();
}

CPmImage* MakeImage(int width, int height, const std::function<COLORREF(int x, int y)>& colour) {
  auto* image = new CPmImage;
  image->width = width;
  image->height = height;
  image->bytesPerPixel = 3;
  // Value-initialised, so any row padding starts at zero.
  image->pixels = new BYTE[image->PlaneSize()]();
  for (int y = 0; y < height; ++y) {
    // Row y counted from the top lands in stored row height-1-y; with height 30, y = 0 fills
    // stored row 29.
    BYTE* row = image->pixels + std::size_t(height - 1 - y) * image->Stride();  // rows are stored bottom-up
    for (int x = 0; x < width; ++x) {
      const COLORREF c = colour(x, y);
      row[3 * x] = GetBValue(c);
      row[3 * x + 1] = GetGValue(c);
      row[3 * x + 2] = GetRValue(c);
    }
  }
  return image;
}

// Overrides the environment's shared profile with one in this test's own folder.
void FrameTest::SetUp() { SetAppProfileFile(dir.File("profile.ini")); }

// The frame was created over the document's pointer, so it must go first.
void FrameTest::TearDown() {
  frame.reset();
  doc.reset();
}

void FrameTest::Build() {
  doc = std::make_unique<CLumivaneDoc>();
  frame = std::make_unique<CMainFrame>();
  ASSERT_TRUE(frame->Create(doc.get()));
}

void FrameTest::WriteProfile(const std::string& section, const std::string& entry, const std::string& value) {
  AppProfile().WriteProfileString(section, entry, value);
}

std::string FrameTest::ReadProfile(const std::string& section, const std::string& entry) {
  // "(none)" tells a missing entry apart from an empty value.
  return AppProfile().GetProfileString(section, entry, "(none)");
}

void FrameTest::ShowFrame() {
  frame->resize(1000, 700);
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  // The condition is never true, so this always waits the full 50 ms.
  WaitUntil([] { return false; }, 50);  // let the layout settle
}

CCmdUI FrameTest::UpdateState(int id) {
  CCmdUI ui(id);
  frame->UpdateCmdUI(ui);
  return ui;
}
