// The filter-command template: the history steps a command makes, the order
// of each variant's steps as the frame and the history list see them, the
// switch to 1:1, the update handler of the filter items, and the failures
// that end a command.
#include <QApplication>
#include <QColorDialog>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>

#include "app/busyscope.h"
#include "app/filtercommand.h"
#include "platform/core/fileerror.h"
#include "platform/core/progress.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/profile.h"
#include "res/commands.h"
#include "res/resource.h"
#include "res/resource_mosaic.h"
#include "tests/app/doc_fixture.h"
#include "tests/app/failing_unlink.h"
#include "tests/support/recording_frame.h"
#include "tests/ui/dialog_driver.h"

namespace fs = std::filesystem;

namespace {

const std::string kOpened = "ファイルを開く（picture.bmp）";
constexpr const char* kColorEntry = "test_color";

// A command's dialog that ends with the result the test gives, unseen.
class ScriptedDialog : public CDialog {
 public:
  explicit ScriptedDialog(int result, std::function<void()> shown = nullptr)
      : CDialog(IDD_CIRCLE_MOSAIC), result_(result), shown_(std::move(shown)) {}
  int DoModal() override {
    if (shown_) shown_();
    return result_;
  }

 private:
  int result_;
  std::function<void()> shown_;
};

// ---- image work of the tests: one row step per row ---------------------------------------

// The current plane becomes 255 minus the base plane.
void InvertFromBase(CPmImage& image) {
  for (int r = 0; r < image.height; ++r) {
    RowStep();
    const std::size_t row = std::size_t(r) * std::size_t(image.Stride());
    for (int i = 0; i < 3 * image.width; ++i) image.pixels[row + i] = BYTE(255 - image.basePixels[row + i]);
  }
}

// A chain that keeps no base plane: the over plane holds the image while
// the current plane becomes its inverse.
void InvertThroughOver(CPmImage& image) {
  image.CopyCurrentToOver();
  for (int r = 0; r < image.height; ++r) {
    RowStep();
    const std::size_t row = std::size_t(r) * std::size_t(image.Stride());
    for (int i = 0; i < 3 * image.width; ++i) image.pixels[row + i] = BYTE(255 - image.overPixels[row + i]);
  }
  image.FreeOver();
}

// Width and height swap: the base plane mirrored at its diagonal, one row
// step per new row.
void TransposeFromBase(CPmImage& image) {
  const int width = image.height;
  const int height = image.width;
  const int stride = Stride24(width);
  BYTE* turned = new BYTE[std::size_t(stride) * std::size_t(height)]();
  for (int r = 0; r < height; ++r) {
    RowStep();
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c)
        turned[std::size_t(r) * stride + 3 * x + c] = image.basePixels[std::size_t(x) * image.Stride() + 3 * r + c];
  }
  delete[] image.pixels;
  image.pixels = turned;
  image.width = width;
  image.height = height;
}

ProgressUpper WidthPlusHeight() {
  return [](const CPmImage& image) { return image.width + image.height; };
}

std::string Hex(COLORREF color) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", unsigned(color));
  return text;
}

// ---- the recording frame -------------------------------------------------------------

// The progress frame of a command, recording the calls that the template
// makes (a row step's own calls count as one "rows" entry), the history
// list's inserts, deletes and selections as they happen, the message boxes,
// and what changed in the document, the view, the profile and the snapshot
// folder since the entry before:
//   backup, free base       the base plane appeared or went
//   snapshot i, file i gone  snapshot file i appeared or went
//   profile n               the newest index stored in the profile
//   indices c l             currentSnapshot and lastSnapshot
//   displayMode n           the view's display mode
//   1:1                     the view's fit mode turned off
//   invalidate image|all    what waits to be redrawn: the image's rectangle
//                           or the whole view
//   colour entry c          the test's colour entry in the profile
class StepRecorder : public RecordingFrame {
 public:
  StepRecorder(CLumivaneDoc& doc, CLumivaneView& view, CMainFrame& frame) : doc_(doc), view_(view) {
    last_ = Observe();
    auto* list = frame.findChild<PmListBox*>();
    QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, &context_,
                     [this, list](const QModelIndex&, int first, int) {
                       Note("insert " + std::to_string(first) + " " + list->item(first)->text().toStdString());
                     });
    QObject::connect(list->model(), &QAbstractItemModel::rowsAboutToBeRemoved, &context_,
                     [this](const QModelIndex&, int first, int) { Note("delete entry " + std::to_string(first)); });
    QObject::connect(list, &QListWidget::currentRowChanged, &context_,
                     [this](int row) { Note("select " + std::to_string(row)); });
    SetMessageBoxHook([this](const std::string& text, UINT) {
      Note("message " + text);
      return IDOK;
    });
  }
  ~StepRecorder() override { SetMessageBoxHook(nullptr); }

  void Note(const std::string& entry) {
    Probe();
    steps.push_back(entry);
  }

  void ShowProgress() override {
    RecordingFrame::ShowProgress();
    Note("show");
  }
  void SetProgressRange(int lower, int upper) override {
    RecordingFrame::SetProgressRange(lower, upper);
    Note("range " + std::to_string(lower) + " " + std::to_string(upper));
  }
  void SetStatusText(const std::string& text) override {
    RecordingFrame::SetStatusText(text);
    Note("status " + text);
  }
  void PumpMessages() override {
    RecordingFrame::PumpMessages();
    inRow_ = true;
    Probe();
    if (!steps.empty() && steps.back().rfind("rows ", 0) == 0)
      steps.back() = "rows " + std::to_string(std::stoi(steps.back().substr(5)) + 1);
    else
      steps.push_back("rows 1");
  }
  void EnableMainWindow(bool enable) override {
    RecordingFrame::EnableMainWindow(enable);
    if (!inRow_) Note(enable ? "enable" : "disable");
  }
  void BeginWaitCursor() override {
    RecordingFrame::BeginWaitCursor();
    if (!inRow_) Note("cursor+");
  }
  void EndWaitCursor() override {
    RecordingFrame::EndWaitCursor();
    if (inRow_)
      inRow_ = false;  // the end of a row step
    else
      Note("cursor-");
  }

  std::vector<std::string> steps;

 private:
  struct State {
    bool base = false;
    std::set<int> files;
    int profile = 0;
    int current = 0;
    int last = 0;
    int displayMode = 0;
    CRect update;
    bool fit = false;
    int colour = 0;
  };

  State Observe() const {
    State s;
    s.base = doc_.image && doc_.image->basePixels;
    for (int i = 0; i < 10; ++i)
      if (fs::exists(doc_.GetSnapshotPath(i))) s.files.insert(i);
    s.profile = AppProfile().GetProfileInt("counter", "temp_file", -1);
    s.current = doc_.currentSnapshot;
    s.last = doc_.lastSnapshot;
    s.displayMode = view_.displayMode;
    s.update = view_.GetUpdateRect();
    s.fit = view_.fitToWindow;
    s.colour = AppProfile().GetProfileInt("color", kColorEntry, -1);
    return s;
  }

  void Probe() {
    const State now = Observe();
    if (now.base != last_.base) steps.push_back(now.base ? "backup" : "free base");
    if (now.profile != last_.profile) steps.push_back("profile " + std::to_string(now.profile));
    if (now.current != last_.current || now.last != last_.last)
      steps.push_back("indices " + std::to_string(now.current) + " " + std::to_string(now.last));
    for (int i : last_.files)
      if (!now.files.count(i)) steps.push_back("file " + std::to_string(i) + " gone");
    for (int i : now.files)
      if (!last_.files.count(i)) steps.push_back("snapshot " + std::to_string(i));
    if (now.displayMode != last_.displayMode) steps.push_back("displayMode " + std::to_string(now.displayMode));
    if (now.fit != last_.fit) steps.push_back(now.fit ? "fit" : "1:1");
    if (now.update != last_.update && !now.update.IsRectEmpty())
      steps.push_back(now.update == view_.GetClientRect() ? "invalidate all"
                      : now.update == view_.GetImageRect() ? "invalidate image"
                                                           : "invalidate elsewhere");
    if (now.colour != last_.colour) steps.push_back("colour entry " + Hex(COLORREF(now.colour)));
    last_ = now;
  }

  CLumivaneDoc& doc_;
  CLumivaneView& view_;
  QObject context_;  // ends the list's connections with the recorder
  State last_;
  bool inRow_ = false;
};

class FilterCommandTest : public DocTest {
 protected:
  void TearDown() override {
    StopRecording();
    DocTest::TearDown();
  }

  // Opens a picture and makes steps more filter steps after it, then undoes
  // undos of them.
  void MakeHistory(int width, int height, int steps, int undos) {
    OpenPicture(width, height, 1);
    const char* names[] = {"一", "二", "三", "四", "五"};
    for (int i = 0; i < steps; ++i) ASSERT_TRUE(ApplyFilterStep(names[i], BYTE(10 + i)));
    for (int i = 0; i < undos; ++i) doc->OnEditUndoStep();
  }

  // Everything shown and drawn, then the recorder takes over the frame's
  // progress bar and status line.
  void StartRecording() {
    ASSERT_TRUE(PumpUntil([this] { return view->GetUpdateRect().IsRectEmpty(); }));
    recorder = std::make_unique<StepRecorder>(*doc, *view, *frame);
  }
  void StopRecording() {
    recorder.reset();
    SetProgressFrame(frame);
  }

  // Answers the colour dialog that the command opens: choice, or Cancel.
  void AnswerColorDialog(std::optional<COLORREF> choice) {
    QTimer::singleShot(0, [this, choice] {
      QColorDialog* dialog = nullptr;
      ASSERT_TRUE(PumpUntil([&dialog] {
        dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        return dialog && dialog->isVisible();
      }));
      const QColor shown = dialog->currentColor();
      recorder->Note("colour dialog " + Hex(RGB(BYTE(shown.red()), BYTE(shown.green()), BYTE(shown.blue()))));
      if (choice)
        dialog->setCurrentColor(QColor(GetRValue(*choice), GetGValue(*choice), GetBValue(*choice)));
      if (choice)
        static_cast<QDialog*>(dialog)->accept();
      else
        static_cast<QDialog*>(dialog)->reject();
    });
  }

  // The history, the indices, the snapshot files and the image agree.
  void ExpectConsistent() {
    EXPECT_EQ(frame->GetHistoryCount(), doc->lastSnapshot + 1);
    EXPECT_EQ(SelectedEntry(), doc->currentSnapshot);
    for (int i = 0; i <= doc->lastSnapshot; ++i) EXPECT_TRUE(SnapshotExists(i)) << i;
    EXPECT_FALSE(SnapshotExists(doc->lastSnapshot + 1));
    ASSERT_NE(doc->image, nullptr);
    EXPECT_EQ(CurrentPlane(*doc->image), SnapshotPlane(doc->currentSnapshot));
    EXPECT_EQ(doc->image->basePixels, nullptr);
    EXPECT_TRUE(FrameIsIdle());
  }

  std::unique_ptr<StepRecorder> recorder;
};

// ---- the history steps of a command ------------------------------------------------------

TEST_F(FilterCommandTest, ACommandDropsTheRedoStepsAndRecordsItsStep) {
  struct Case {
    const char* name;
    int steps;  // filter steps after the open
    int undos;
    int dialogResult;
    std::vector<std::string> history;
    int current;
    int last;
    int profile;
  };
  const Case cases[] = {
      {"first command after the first open", 0, 0, IDOK, {kOpened, "反転"}, 1, 1, 1},
      {"two undos from step 5", 5, 2, IDOK, {kOpened, "一", "二", "三", "反転"}, 4, 4, 4},
      {"Cancel after an undo keeps the redo step", 2, 1, IDCANCEL, {kOpened, "一", "二"}, 1, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EndProgram();
    StartProgram();
    MakeHistory(5, 3, c.steps, c.undos);
    const std::vector<BYTE> shown = CurrentPlane(*doc->image);

    ScriptedDialog dialog(c.dialogResult);
    doc->RunDialogCommand(dialog, {"反転", HeightTimes(2)}, [this] { InvertFromBase(*doc->image); });

    EXPECT_EQ(History(), c.history);
    EXPECT_EQ(doc->currentSnapshot, c.current);
    EXPECT_EQ(doc->lastSnapshot, c.last);
    EXPECT_EQ(AppProfile().GetProfileInt("counter", "temp_file", -1), c.profile);
    ExpectConsistent();
    if (c.dialogResult == IDOK) {
      CPmImage expected;
      expected.width = 5;
      expected.height = 3;
      expected.pixels = new BYTE[expected.PlaneSize()];
      expected.basePixels = new BYTE[expected.PlaneSize()];
      std::copy(shown.begin(), shown.end(), expected.pixels);
      std::copy(shown.begin(), shown.end(), expected.basePixels);
      InvertFromBase(expected);
      EXPECT_EQ(CurrentPlane(*doc->image), CurrentPlane(expected));
      EXPECT_FALSE(Enabled(ID_EDIT_REDO_STEP));
    } else {
      EXPECT_EQ(CurrentPlane(*doc->image), shown);
      doc->OnEditRedoStep();
      EXPECT_EQ(doc->currentSnapshot, 2);
    }
  }
}

// ---- each variant's steps in order -------------------------------------------------------

std::vector<std::string> Steps(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The steps from the progress bar to the new entry of a command on the
// 5 x 3 picture at step 0, work with row steps per row and progress the
// range's upper end.
std::vector<std::string> MiddleSteps(int upper, int workRows, const std::string& name, bool base = true,
                                     int snapshotRows = 3) {
  std::vector<std::string> steps{"show", "range 0 " + std::to_string(upper)};
  if (base) steps.push_back("backup");
  steps.insert(steps.end(), {"status " + name, "work", "rows " + std::to_string(workRows)});
  if (base) steps.push_back("free base");
  steps.insert(steps.end(), {"profile 1", "snapshot 1", "rows " + std::to_string(snapshotRows), "indices 1 1",
                             "insert 1 " + name, "select 1", "displayMode 4"});
  return steps;
}

TEST_F(FilterCommandTest, TheDialogVariantDropsTheRedoStepsOnlyAfterOk) {
  MakeHistory(5, 3, 2, 2);
  view->displayMode = 1;
  StartRecording();
  ScriptedDialog dialog(IDOK, [this] { recorder->Note("dialog"); });
  doc->RunDialogCommand(dialog, {"反転", HeightTimes(2)}, [this] {
    recorder->Note("work");
    InvertFromBase(*doc->image);
  });
  EXPECT_EQ(recorder->steps,
            Steps({{"dialog", "cursor+", "disable", "file 2 gone", "delete entry 2", "indices 0 1", "file 1 gone",
                    "delete entry 1", "indices 0 0"},
                   MiddleSteps(6, 3, "反転"),
                   {"invalidate image", "enable", "cursor-"}}));
  StopRecording();
  ExpectConsistent();
}

TEST_F(FilterCommandTest, EachVariantKeepsTheTemplatesOrder) {
  struct Case {
    const char* name;
    int width;
    int height;
    FilterStep step;
    std::function<void(CPmImage&)> work;
    std::vector<std::string> expected;
  };
  // 1200 x 3 in the 800 x 600 frame: fit mode shows it reduced.
  const Case cases[] = {
      {"no-dialog", 5, 3, {"反転", HeightTimes(2)}, InvertFromBase,
       Steps({{"cursor+", "disable"}, MiddleSteps(6, 3, "反転"), {"invalidate image", "enable", "cursor-"}})},
      {"refit", 5, 3, {"転置", WidthPlusHeight(), FilterVariant::kRefit}, TransposeFromBase,
       Steps({{"cursor+", "disable"}, MiddleSteps(8, 5, "転置", true, 5), {"invalidate all", "enable", "cursor-"}})},
      {"pipeline", 5, 3, {.name = "反転", .progressUpper = HeightTimes(2), .backup = false, .freeBase = false},
       InvertThroughOver,
       Steps({{"cursor+", "disable"}, MiddleSteps(6, 3, "反転", false), {"invalidate image", "enable", "cursor-"}})},
      {"actual-size", 1200, 3, {"反転", HeightTimes(2), FilterVariant::kActualSize}, InvertFromBase,
       Steps({{"cursor+", "disable"},
              MiddleSteps(6, 3, "反転"),
              {"invalidate image", "enable", "message 等倍表示に切り替えます。", "1:1", "invalidate all",
               "cursor-"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EndProgram();
    StartProgram();
    OpenPicture(c.width, c.height, 1);
    view->displayMode = 1;
    StartRecording();
    doc->RunNoDialogCommand(c.step, [this, &c] {
      recorder->Note("work");
      c.work(*doc->image);
    });
    EXPECT_EQ(recorder->steps, c.expected);
    StopRecording();
    ExpectConsistent();
  }
  // The switch to 1:1 leaves the stored fit setting alone.
  EXPECT_EQ(AppProfile().GetProfileString("view", "sFit", "none"), "none");
}

TEST_F(FilterCommandTest, TheColourPromptAsksInTheBusyStateAndStoresTheChoice) {
  OpenPicture(5, 3, 1);
  AppProfile().WriteProfileInt("color", kColorEntry, int(RGB(1, 2, 3)));
  view->displayMode = 1;
  StartRecording();
  COLORREF given = 0;
  AnswerColorDialog(RGB(200, 100, 50));
  doc->RunColorPromptCommand(kColorEntry, {"色", HeightTimes(2)}, [this, &given](COLORREF color) {
    recorder->Note("work");
    given = color;
    InvertFromBase(*doc->image);
  });
  EXPECT_EQ(recorder->steps, Steps({{"cursor+", "disable", "colour dialog " + Hex(RGB(1, 2, 3)),
                                     "colour entry " + Hex(RGB(200, 100, 50))},
                                    MiddleSteps(6, 3, "色"),
                                    {"invalidate image", "enable", "cursor-"}}));
  EXPECT_EQ(given, RGB(200, 100, 50));
  StopRecording();
  ExpectConsistent();
}

TEST_F(FilterCommandTest, CancelInTheColourDialogChangesNothing) {
  MakeHistory(5, 3, 1, 1);
  const std::vector<BYTE> shown = CurrentPlane(*doc->image);
  StartRecording();
  AnswerColorDialog(std::nullopt);
  bool worked = false;
  doc->RunColorPromptCommand(kColorEntry, {"色", HeightTimes(2)}, [&worked](COLORREF) { worked = true; });
  EXPECT_EQ(recorder->steps, (std::vector<std::string>{"cursor+", "disable", "colour dialog FFFFFF", "enable", "cursor-"}));
  EXPECT_FALSE(worked);
  StopRecording();
  EXPECT_EQ(AppProfile().GetProfileInt("color", kColorEntry, -1), -1);
  EXPECT_EQ(doc->lastSnapshot, 1);
  EXPECT_EQ(CurrentPlane(*doc->image), shown);
  ExpectConsistent();
}

// ---- the switch to 1:1 -------------------------------------------------------------------

TEST_F(FilterCommandTest, OnlyAReducedPictureInFitModeSwitchesToActualSize) {
  struct Case {
    const char* name;
    int width;
    bool fit;
    bool switches;
  };
  const Case cases[] = {
      {"reduced in fit mode", 1200, true, true},
      {"enlarged in fit mode", 40, true, false},
      {"already 1:1", 1200, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EndProgram();
    StartProgram();
    OpenPicture(c.width, 30, 1);
    view->fitToWindow = c.fit;
    view->UpdateZoom();
    messages.messages.clear();
    doc->SwitchToActualSize();
    EXPECT_EQ(messages.messages.size(), c.switches ? 1u : 0u);
    if (c.switches) {
      EXPECT_EQ(messages.messages[0], "等倍表示に切り替えます。");
    }
    EXPECT_EQ(view->fitToWindow, c.fit && !c.switches);
    if (c.switches) {
      EXPECT_EQ(view->zoom, 1.0f);
    }
    EXPECT_EQ(AppProfile().GetProfileString("view", "sFit", "none"), "none");
  }
}

// ---- the filter items' update handler ----------------------------------------------------

// The image and compose-mode cases are in the frame's update-state table.
TEST_F(FilterCommandTest, EveryFilterItemIsServedByTheSharedUpdateHandler) {
  OpenPicture(4, 3, 1);
  for (int id : kFilterCommandIds) {
    CCmdUI ui(id);
    EXPECT_TRUE(doc->OnCmdMsg(id, CmdMsg::Update, &ui)) << id;
  }
}

// ---- failures ----------------------------------------------------------------------------

// Only OK goes on: Cancel, a dialog that could not be shown and any other
// end leave everything as it was, redo steps included.
TEST_F(FilterCommandTest, ADialogThatDoesNotEndWithOkEndsTheCommand) {
  MakeHistory(5, 3, 2, 1);
  const std::vector<BYTE> shown = CurrentPlane(*doc->image);
  for (int result : {IDCANCEL, -1, 0, 3, 7}) {
    SCOPED_TRACE(result);
    StartRecording();
    bool worked = false;
    ScriptedDialog dialog(result);
    doc->RunDialogCommand(dialog, {"反転", HeightTimes(2)}, [&worked] { worked = true; });
    EXPECT_TRUE(recorder->steps.empty());
    StopRecording();
    EXPECT_FALSE(worked);
    EXPECT_EQ(doc->currentSnapshot, 1);
    EXPECT_EQ(doc->lastSnapshot, 2);
    EXPECT_EQ(CurrentPlane(*doc->image), shown);
    EXPECT_TRUE(messages.messages.empty());
    ExpectConsistent();
  }
}

// The message a file error on path gives when it is opened for writing.
std::string WriteErrorMessage(const std::string& path) {
  try {
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
  } catch (const CFileException& error) {
    return FileErrorMessage(error);
  }
  return "(opened)";
}

// A snapshot that cannot be written: the image from before the command
// returns (also for a chain without a base plane, and in its own size), no
// base plane stays, the history and the indices stay, the message names the
// file once the window is usable, and the view neither keeps the command's
// picture nor switches to 1:1.
TEST_F(FilterCommandTest, ASnapshotThatCannotBeWrittenLeavesTheStepAsItWas) {
  struct Case {
    const char* name;
    int width;
    FilterStep step;
    std::function<void(CPmImage&)> work;
  };
  const Case cases[] = {
      {"plain", 5, {"反転", HeightTimes(2)}, InvertFromBase},
      {"pipeline without a base plane",
       5,
       {.name = "反転", .progressUpper = HeightTimes(2), .backup = false, .freeBase = false},
       InvertThroughOver},
      {"refit", 5, {"転置", WidthPlusHeight(), FilterVariant::kRefit}, TransposeFromBase},
      {"actual-size", 1200, {"反転", HeightTimes(2), FilterVariant::kActualSize}, InvertFromBase},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EndProgram();
    StartProgram();
    MakeHistory(c.width, 3, 1, 0);
    fs::create_directory(SnapshotPath(2));  // the next step's file cannot be opened for writing
    const std::string expected = WriteErrorMessage(SnapshotPath(2));
    const std::vector<BYTE> before = CurrentPlane(*doc->image);
    const float zoom = view->zoom;
    messages.messages.clear();
    bool idleAtMessage = false;
    SetMessageBoxHook([&](const std::string& text, UINT) {
      messages.messages.push_back(text);
      idleAtMessage = !frame->IsBusy() && QApplication::overrideCursor() == nullptr;
      return IDOK;
    });

    doc->RunNoDialogCommand(c.step, [this, &c] { c.work(*doc->image); });

    EXPECT_EQ(messages.messages, std::vector<std::string>{expected});
    EXPECT_TRUE(idleAtMessage);
    EXPECT_EQ(History(), (std::vector<std::string>{kOpened, "一"}));
    EXPECT_EQ(doc->currentSnapshot, 1);
    EXPECT_EQ(doc->lastSnapshot, 1);
    EXPECT_EQ(doc->image->width, c.width);
    EXPECT_EQ(doc->image->height, 3);
    EXPECT_EQ(CurrentPlane(*doc->image), before);
    EXPECT_EQ(doc->image->overPixels, nullptr);
    EXPECT_TRUE(view->fitToWindow);
    EXPECT_EQ(view->zoom, zoom);
    EXPECT_TRUE(fs::is_directory(SnapshotPath(2)));  // not the program's to remove
    fs::remove(SnapshotPath(2));
    ExpectConsistent();
  }
}

// The snapshot folder removed while the program runs: the next step makes
// it again and is recorded, and so are the steps after it.
TEST_F(FilterCommandTest, ARemovedSnapshotFolderIsMadeAgainByTheNextStep) {
  MakeHistory(5, 3, 1, 0);
  fs::remove_all(TempFolder());
  auto invert = [this] { doc->RunNoDialogCommand({"反転", HeightTimes(2)}, [this] { InvertFromBase(*doc->image); }); };
  invert();
  const std::vector<BYTE> first = CurrentPlane(*doc->image);
  invert();
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(History(), (std::vector<std::string>{kOpened, "一", "反転", "反転"}));
  EXPECT_EQ(doc->currentSnapshot, 3);
  EXPECT_EQ(doc->lastSnapshot, 3);
  EXPECT_EQ(SnapshotPlane(2), first);
  EXPECT_EQ(SnapshotPlane(3), CurrentPlane(*doc->image));
  EXPECT_TRUE(FrameIsIdle());
}

// A snapshot folder that cannot be made again (its name taken by a file):
// the step's snapshot cannot be written, and the shown step's file went
// with the folder. The image from before the command comes back from the
// backup the command kept (in its own size after a turn), one message says
// that the file could not be written, and the history stays as it was. Once
// the name is free again, the next step is recorded.
TEST_F(FilterCommandTest, AStepWhoseSnapshotFolderCannotBeMadePutsTheBackupBack) {
  struct Case {
    const char* name;
    FilterStep step;
    std::function<void(CPmImage&)> work;
  };
  const Case cases[] = {
      {"plain", {"反転", HeightTimes(2)}, InvertFromBase},
      {"refit", {"転置", WidthPlusHeight(), FilterVariant::kRefit}, TransposeFromBase},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EndProgram();
    StartProgram();
    MakeHistory(5, 3, 1, 0);
    const std::vector<BYTE> before = CurrentPlane(*doc->image);
    fs::remove_all(TempFolder());
    std::FILE* blocker = std::fopen(TempFolder().c_str(), "w");
    ASSERT_NE(blocker, nullptr);
    std::fclose(blocker);
    messages.messages.clear();

    doc->RunNoDialogCommand(c.step, [this, &c] { c.work(*doc->image); });

    EXPECT_EQ(messages.messages, std::vector<std::string>{"ファイル ”" + SnapshotPath(2) + "” に書き込めません。"});
    EXPECT_EQ(History(), (std::vector<std::string>{kOpened, "一"}));
    EXPECT_EQ(SelectedEntry(), 1);
    EXPECT_EQ(doc->currentSnapshot, 1);
    EXPECT_EQ(doc->lastSnapshot, 1);
    EXPECT_EQ(doc->image->width, 5);
    EXPECT_EQ(doc->image->height, 3);
    EXPECT_EQ(CurrentPlane(*doc->image), before);
    EXPECT_EQ(doc->image->basePixels, nullptr);
    EXPECT_TRUE(FrameIsIdle());

    fs::remove(TempFolder());
    messages.messages.clear();
    doc->RunNoDialogCommand(c.step, [this, &c] { c.work(*doc->image); });
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(History(), (std::vector<std::string>{kOpened, "一", c.step.name}));
    EXPECT_EQ(SnapshotPlane(2), CurrentPlane(*doc->image));
  }
}

// A failure inside the work (here an allocation) ends the command the same
// way: the shown step comes back and no step is recorded.
TEST_F(FilterCommandTest, AFailureInTheWorkRestoresTheShownStep) {
  MakeHistory(5, 3, 1, 0);
  const std::vector<BYTE> before = CurrentPlane(*doc->image);
  messages.messages.clear();
  doc->RunNoDialogCommand({"反転", HeightTimes(2)}, [this] {
    InvertFromBase(*doc->image);
    throw std::bad_alloc();
  });
  EXPECT_EQ(messages.messages, std::vector<std::string>{"メモリが不足しています。"});
  EXPECT_EQ(History(), (std::vector<std::string>{kOpened, "一"}));
  EXPECT_EQ(doc->lastSnapshot, 1);
  EXPECT_EQ(CurrentPlane(*doc->image), before);
  ExpectConsistent();
}

// A redo file that opens but cannot be deleted ends the command before any
// plane changes; the history keeps exactly the steps whose files remain.
TEST_F(FilterCommandTest, ARedoFileThatCannotBeDeletedEndsTheCommand) {
  MakeHistory(5, 3, 3, 3);  // current 0, last 3
  const std::vector<BYTE> shown = CurrentPlane(*doc->image);
  const std::string stuck = SnapshotPath(2);
  const std::string expected = FileErrorMessage(CFileException(CFileException::accessDenied, stuck, EACCES));
  messages.messages.clear();
  bool worked = false;
  {
    FailingUnlink refuse(stuck);
    ScriptedDialog dialog(IDOK);
    doc->RunDialogCommand(dialog, {"反転", HeightTimes(2)}, [&worked] { worked = true; });
  }
  EXPECT_FALSE(worked);
  EXPECT_EQ(messages.messages, std::vector<std::string>{expected});
  EXPECT_EQ(History(), (std::vector<std::string>{kOpened, "一", "二"}));
  EXPECT_EQ(doc->currentSnapshot, 0);
  EXPECT_EQ(doc->lastSnapshot, 2);
  EXPECT_EQ(CurrentPlane(*doc->image), shown);
  ExpectConsistent();
  doc->OnEditRedoStep();  // the steps that stay are whole
  EXPECT_EQ(CurrentPlane(*doc->image), SnapshotPlane(1));
}

}  // namespace
