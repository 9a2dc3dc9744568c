// Compose mode: the chooser, entering the mode, the nine tools' drags on
// the view with their rubber bands, reset and invert, confirm and cancel.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "app/compose.h"
#include "platform/core/progress.h"
#include "platform/ui/qtdc.h"
#include "res/commands.h"
#include "res/resource.h"
#include "tests/app/doc_fixture.h"
#include "tests/ui/dialog_driver.h"

namespace fs = std::filesystem;

namespace {
// Every pixel byte of a plane (the row padding left out).
std::vector<BYTE> PixelBytes(const CPmImage& image, const BYTE* plane) {
  std::vector<BYTE> bytes;
  for (int r = 0; r < image.height; ++r)
    for (int i = 0; i < 3 * image.width; ++i) bytes.push_back(plane[std::size_t(r) * image.Stride() + i]);
  return bytes;
}

// base * (255 - m) + over * m over 255, for every pixel byte.
std::vector<BYTE> Composition(const CPmImage& image) {
  const std::vector<BYTE> base = PixelBytes(image, image.basePixels);
  const std::vector<BYTE> over = PixelBytes(image, image.overPixels);
  const std::vector<BYTE> mask = PixelBytes(image, image.maskPixels);
  std::vector<BYTE> out(base.size());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = BYTE((base[i] * (255 - mask[i]) + over[i] * mask[i]) / 255);
  return out;
}

class ComposeTest : public DocTest {
 protected:
  // Steps 0 and 1 of one picture, step 1 shown.
  void TwoSteps(int width = 6, int height = 4) {
    OpenPicture(width, height, 1);
    ASSERT_TRUE(ApplyFilterStep("一", 90));
  }
  void Enter(int index = 0) {
    doc->EnterComposeMode(index);
    ASSERT_TRUE(doc->composeMode);
    ASSERT_NE(doc->composeBar, nullptr);
  }
  void Drag(CPoint from, CPoint to) {
    view->OnLButtonDown(MK_LBUTTON, from);
    view->OnMouseMove(MK_LBUTTON, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
    view->OnMouseMove(MK_LBUTTON, to);
    view->OnLButtonUp(0, to);
  }
  void Click(int id) {
    auto* button = qobject_cast<QAbstractButton*>(doc->composeBar->GetDlgItem(id)->GetWidget());
    ASSERT_NE(button, nullptr);
    button->click();
  }
};

TEST_F(ComposeTest, EnteringTakesTheChosenStepAsBackgroundAndBlendsEvenly) {
  TwoSteps();
  const std::vector<BYTE> shown = CurrentPlane(*doc->image);
  Enter(0);
  const CPmImage& image = *doc->image;
  EXPECT_EQ(PlaneBytes(image, image.basePixels), SnapshotPlane(0));
  EXPECT_EQ(PlaneBytes(image, image.overPixels), shown);
  EXPECT_EQ(PixelBytes(image, image.maskPixels), std::vector<BYTE>(std::size_t(3 * 6 * 4), 128));
  EXPECT_EQ(PixelBytes(image, image.pixels), Composition(image));
  EXPECT_TRUE(doc->composeBar->isVisible());
  EXPECT_EQ(doc->composeBar->windowTitle().toStdString(), "合成モード");
  EXPECT_EQ(view->displayMode, 4);
  EXPECT_EQ(History().size(), 2u);
  EXPECT_EQ(doc->currentSnapshot, 1);
  EXPECT_TRUE(FrameIsIdle());
}

TEST_F(ComposeTest, CommandsWhileTheModeLasts) {
  TwoSteps();
  ASSERT_TRUE(ApplyFilterStep("二", 7));
  doc->OnEditUndoStep();
  const int changing[] = {ID_FILE_OPEN_IMAGE, ID_FILE_SAVE_IMAGE_AS, ID_EDIT_UNDO_STEP, ID_EDIT_REDO_STEP,
                          ID_COMPOSE_MODE};
  const int composeOnly[] = {ID_COMPOSE_RESET, ID_COMPOSE_INVERT_MASK, ID_FILE_OPEN_MASK, ID_FILE_SAVE_MASK};
  for (int id : changing) EXPECT_TRUE(Enabled(id)) << id;
  for (int id : composeOnly) EXPECT_FALSE(Enabled(id)) << id;
  doc->EnterComposeMode(1);
  for (int id : changing) EXPECT_FALSE(Enabled(id)) << id;
  for (int id : composeOnly) EXPECT_TRUE(Enabled(id)) << id;
  Click(IDCANCEL);
  for (int id : composeOnly) EXPECT_FALSE(Enabled(id)) << id;
  // Esc is no command of the document (id 1 is a hidden plane command that
  // no key sends: see the plane command tests).
  EXPECT_FALSE(doc->OnCmdMsg(IDCANCEL, CmdMsg::Probe, nullptr));
}

TEST_F(ComposeTest, ResetAndInvertTheMask) {
  TwoSteps();
  Enter();
  CPmImage& image = *doc->image;
  image.SetMaskGradientHorizontal(0, 5, 0, 255);
  std::vector<BYTE> inverted = PixelBytes(image, image.maskPixels);
  for (BYTE& m : inverted) m = BYTE(255 - m);
  doc->OnComposeInvertMask();
  EXPECT_EQ(PixelBytes(image, image.maskPixels), inverted);
  doc->OnComposeReset();
  EXPECT_EQ(PixelBytes(image, image.maskPixels), std::vector<BYTE>(std::size_t(3 * 6 * 4), 128));
  EXPECT_EQ(view->displayMode, 4);
}

// The mask after one drag of each tool, against the builder called with
// the arguments the drag stands for.
struct ToolCase {
  const char* name;
  int tool;
  float zoom;
  CPoint scroll;
  CPoint from, to;  // client pixels
  std::function<void(CPmImage&)> expected;
};

void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.name; }

CRgn Rect(int l, int t, int r, int b) {
  CRgn rgn;
  rgn.CreateRectRgn(l, t, r, b);
  return rgn;
}
CRgn Ellipse(int l, int t, int r, int b) {
  CRgn rgn;
  rgn.CreateEllipticRgn(l, t, r, b);
  return rgn;
}

class ComposeToolTest : public ComposeTest, public testing::WithParamInterface<ToolCase> {};

TEST_P(ComposeToolTest, ADragShapesTheMask) {
  const ToolCase& c = GetParam();
  TwoSteps(20, 10);  // H = 10
  Enter();
  frame->composeTool = c.tool;
  view->zoom = c.zoom;
  view->horizontalScrollBar()->setRange(0, 100);
  view->verticalScrollBar()->setRange(0, 100);
  view->horizontalScrollBar()->setValue(c.scroll.x);
  view->verticalScrollBar()->setValue(c.scroll.y);
  // A mask that no builder would leave, so that every byte they write shows.
  doc->image->FillMask(77);
  CPmImage reference(20, 10, 0, 0, 0);
  reference.FillMask(77);
  c.expected(reference);

  Drag(c.from, c.to);
  EXPECT_EQ(PlaneBytes(*doc->image, doc->image->maskPixels), PlaneBytes(reference, reference.maskPixels));
  EXPECT_FALSE(view->HasCapture());
  EXPECT_EQ(view->dragStart, CPoint(0, 0));
  EXPECT_EQ(view->dragCurrent, CPoint(0, 0));
  EXPECT_EQ(view->dragEnd, CPoint(0, 0));
  EXPECT_EQ(view->lastRubberEnd, CPoint(-1, -1));
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ComposeToolTest,
    testing::Values(
        ToolCase{"Horizontal", 1, 1.0f, {0, 0}, {2, 3}, {17, 8},
                 [](CPmImage& i) { i.SetMaskGradientHorizontal(2, 17, 0, 255); }},
        // Rows count from the bottom as H - y.
        ToolCase{"Vertical", 2, 1.0f, {0, 0}, {4, 1}, {4, 8},
                 [](CPmImage& i) { i.SetMaskGradientVertical(9, 2, 0, 255); }},
        // Client pixels halve at zoom 2, truncated.
        ToolCase{"LineAtZoomTwo", 3, 2.0f, {0, 0}, {5, 7}, {31, 1},
                 [](CPmImage& i) { i.SetMaskGradientLine(2, 7, 15, 10, 0, 255); }},
        ToolCase{"RadialAtHalfSize", 4, 0.5f, {0, 0}, {3, 2}, {9, 1},
                 [](CPmImage& i) { i.SetMaskGradientRadial(6, 6, 18, 8, 0, 255); }},
        // The scroll position is added to the image point.
        ToolCase{"RectangleScrolled", 5, 1.0f, {3, 2}, {1, 1}, {5, 4},
                 [](CPmImage& i) {
                   CRgn r = Rect(4, 3, 8, 6);
                   i.SetMaskRegion(&r);
                 }},
        ToolCase{"Ellipse", 6, 1.0f, {0, 0}, {0, 0}, {12, 9},
                 [](CPmImage& i) {
                   CRgn r = Ellipse(0, 0, 12, 9);
                   i.SetMaskRegion(&r);
                 }},
        ToolCase{"AddRadial", 7, 1.0f, {0, 0}, {10, 5}, {14, 5},
                 [](CPmImage& i) { i.AddMaskGradientRadial(10, 5, 14, 5, 0, 255); }},
        ToolCase{"AddRectangleDraggedBackwards", 8, 1.0f, {0, 0}, {16, 7}, {3, 2},
                 [](CPmImage& i) {
                   CRgn r = Rect(3, 2, 16, 7);
                   i.AddMaskRegion(&r);
                 }},
        ToolCase{"AddEllipse", 9, 1.0f, {0, 0}, {2, 1}, {18, 9},
                 [](CPmImage& i) {
                   CRgn r = Ellipse(2, 1, 18, 9);
                   i.AddMaskRegion(&r);
                 }},
        ToolCase{"NoTool", 0, 1.0f, {0, 0}, {2, 1}, {18, 9}, [](CPmImage&) {}}),
    [](const testing::TestParamInfo<ToolCase>& info) { return info.param.name; });

// The vertical tool from the top row to the bottom row of a 100-row image
// builds the ramp from row 100 to row 1: the background at the top, the
// image from before the mode at the bottom.
TEST_F(ComposeTest, VerticalToolFromTopToBottom) {
  TwoSteps(3, 100);
  Enter();
  frame->composeTool = 2;
  view->zoom = 1.0f;
  view->horizontalScrollBar()->setValue(0);
  view->verticalScrollBar()->setValue(0);
  Drag({1, 0}, {1, 99});
  CPmImage reference(3, 100, 0, 0, 0);
  reference.SetMaskGradientVertical(100, 1, 0, 255);
  const CPmImage& image = *doc->image;
  EXPECT_EQ(PixelBytes(image, image.maskPixels), PixelBytes(reference, reference.maskPixels));
  EXPECT_EQ(image.maskPixels[std::size_t(99) * image.Stride()], 2);  // top row
  EXPECT_EQ(image.maskPixels[0], 255);                               // bottom row
}

// Rubber bands are drawn in XOR: each move erases the last one, and a move
// back to the start leaves the view as it was, with no stray line from the
// first move.
TEST_F(ComposeTest, RubberBandsFollowTheMouseAndEraseThemselves) {
  TwoSteps(20, 10);
  Enter();
  view->zoom = 2.0f;
  auto surface = [this] {
    std::unique_ptr<CDC> dc = view->GetDC();
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 50; ++x) pixels.push_back(dc->GetPixel(x, y));
    return pixels;
  };
  for (int tool : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
    SCOPED_TRACE(tool);
    frame->composeTool = tool;
    const std::vector<COLORREF> before = surface();
    view->OnLButtonDown(MK_LBUTTON, {20, 10});
    view->OnMouseMove(MK_LBUTTON, {40, 24});
    const std::vector<COLORREF> drawn = surface();
    EXPECT_NE(drawn, before);
    view->OnMouseMove(MK_LBUTTON, {30, 20});
    EXPECT_NE(surface(), drawn);
    view->OnMouseMove(MK_LBUTTON, {20, 10});
    EXPECT_EQ(surface(), before);
    view->OnLButtonUp(0, {20, 10});
  }
  // Without the button nothing is drawn.
  frame->composeTool = 3;
  const std::vector<COLORREF> before = surface();
  view->OnMouseMove(0, {40, 24});
  EXPECT_EQ(surface(), before);
}

// The mouse on the view itself: the view hands its button and move events
// in client coordinates to the compose tools.
TEST_F(ComposeTest, TheViewsMouseEventsDriveTheTools) {
  TwoSteps(20, 10);
  Enter();
  frame->composeTool = 1;
  view->zoom = 2.0f;
  QWidget* surface = view->viewport();
  QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(4, 6));
  EXPECT_TRUE(view->HasCapture());
  QTest::mouseMove(surface, QPoint(20, 8));
  QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(31, 8));
  EXPECT_FALSE(view->HasCapture());
  CPmImage reference(20, 10, 0, 0, 0);
  reference.FillMask(128);
  reference.SetMaskGradientHorizontal(2, 15, 0, 255);
  EXPECT_EQ(PixelBytes(*doc->image, doc->image->maskPixels), PixelBytes(reference, reference.maskPixels));
}

TEST_F(ComposeTest, AClickOutsideComposeModeChangesNothing) {
  TwoSteps();
  const std::vector<BYTE> plane = CurrentPlane(*doc->image);
  view->OnLButtonDown(MK_LBUTTON, {3, 2});
  EXPECT_TRUE(view->HasCapture());
  view->OnMouseMove(MK_LBUTTON, {5, 3});
  view->OnLButtonUp(0, {5, 3});
  EXPECT_FALSE(view->HasCapture());
  EXPECT_EQ(CurrentPlane(*doc->image), plane);
  EXPECT_EQ(doc->image->maskPixels, nullptr);
  EXPECT_EQ(doc->image->basePixels, nullptr);
}

TEST_F(ComposeTest, CancelReturnsTheImageExactlyAndRecordsNothing) {
  TwoSteps();
  const std::vector<BYTE> shown = CurrentPlane(*doc->image);
  Enter();
  frame->composeTool = 1;
  view->zoom = 1.0f;
  Drag({0, 0}, {5, 0});
  frame->composeTool = 6;
  Drag({1, 1}, {5, 4});
  doc->image->Compose();
  Click(IDCANCEL);
  EXPECT_FALSE(doc->composeMode);
  EXPECT_EQ(frame->composeTool, 0);
  EXPECT_FALSE(doc->composeBar->isVisible());
  EXPECT_EQ(CurrentPlane(*doc->image), shown);
  EXPECT_EQ(doc->image->basePixels, nullptr);
  EXPECT_EQ(doc->image->overPixels, nullptr);
  EXPECT_EQ(doc->image->maskPixels, nullptr);
  EXPECT_EQ(History().size(), 2u);
  EXPECT_TRUE(FrameIsIdle());
}

TEST_F(ComposeTest, EscAndTheCloseBoxCancel) {
  TwoSteps();
  const std::vector<BYTE> shown = CurrentPlane(*doc->image);
  for (const bool esc : {true, false}) {
    Enter();
    doc->OnComposeInvertMask();
    if (esc)
      QTest::keyClick(doc->composeBar, Qt::Key_Escape);
    else
      doc->composeBar->close();
    EXPECT_FALSE(doc->composeMode) << esc;
    EXPECT_EQ(CurrentPlane(*doc->image), shown);
  }
}

// Confirm records what the mask makes of the planes, also when the view has
// not repainted since the last drag; the redo steps go first.
TEST_F(ComposeTest, ConfirmRecordsTheCompositionAsANewStep) {
  TwoSteps();
  ASSERT_TRUE(ApplyFilterStep("二", 7));
  doc->OnEditUndoStep();
  Enter(0);
  frame->composeTool = 1;
  view->zoom = 1.0f;
  Drag({0, 0}, {5, 0});
  ASSERT_TRUE(doc->image->maskChanged);
  const std::vector<BYTE> expected = Composition(*doc->image);
  Click(IDOK);
  EXPECT_FALSE(doc->composeMode);
  EXPECT_EQ(frame->composeTool, 0);
  EXPECT_FALSE(doc->composeBar->isVisible());
  EXPECT_EQ(History(), (std::vector<std::string>{"ファイルを開く（picture.bmp）", "一", "合成"}));
  EXPECT_EQ(doc->currentSnapshot, 2);
  EXPECT_EQ(doc->lastSnapshot, 2);
  EXPECT_EQ(SelectedEntry(), 2);
  CPmImage written;
  written.ReadSnapshot(SnapshotPath(2).c_str());
  EXPECT_EQ(PixelBytes(written, written.pixels), expected);
  EXPECT_EQ(PixelBytes(*doc->image, doc->image->pixels), expected);
  EXPECT_EQ(doc->image->basePixels, nullptr);
  EXPECT_EQ(doc->image->overPixels, nullptr);
  EXPECT_EQ(doc->image->maskPixels, nullptr);
  EXPECT_FALSE(SnapshotExists(3));
  EXPECT_FALSE(Enabled(ID_EDIT_REDO_STEP));
  EXPECT_TRUE(FrameIsIdle());
}

// A composition whose snapshot cannot be written stays in compose mode with
// its planes, so that it can be confirmed again or cancelled.
TEST_F(ComposeTest, AConfirmThatCannotWriteKeepsTheMode) {
  TwoSteps();
  const std::vector<BYTE> shown = CurrentPlane(*doc->image);
  Enter(0);
  fs::create_directory(SnapshotPath(2));
  const std::vector<BYTE> composed = CurrentPlane(*doc->image);
  Click(IDOK);
  EXPECT_EQ(messages.messages.size(), 1u);
  EXPECT_TRUE(doc->composeMode);
  EXPECT_TRUE(doc->composeBar->isVisible());
  EXPECT_EQ(CurrentPlane(*doc->image), composed);
  EXPECT_NE(doc->image->basePixels, nullptr);
  EXPECT_EQ(History().size(), 2u);
  EXPECT_EQ(doc->lastSnapshot, 1);
  EXPECT_TRUE(FrameIsIdle());
  Click(IDCANCEL);
  EXPECT_FALSE(doc->composeMode);
  EXPECT_EQ(CurrentPlane(*doc->image), shown);
}

// While the step is written the compose window takes no input: neither a
// second confirm nor a cancel reaches the document.
class ReentryFrame : public IProgressFrame {
 public:
  explicit ReentryFrame(CComposeModeDlg* bar) : bar_(bar), previous_(GetProgressFrame()) { SetProgressFrame(this); }
  ~ReentryFrame() override { SetProgressFrame(previous_); }
  int GetProgressPos() override { return 0; }
  void SetProgressPos(int) override {}
  void SetProgressRange(int, int) override {}
  void ShowProgress() override {}
  void HideProgress() override {}
  bool IsProgressVisible() override { return true; }
  void SetStatusText(const std::string&) override {}
  void PumpMessages() override {
    ++pumps;
    if (bar_->isEnabled()) enabledDuringWrite = true;
    bar_->SendNotify(IDOK, BN_CLICKED);
    bar_->SendNotify(IDCANCEL, BN_CLICKED);
  }
  void EnableMainWindow(bool) override {}
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  int pumps = 0;
  bool enabledDuringWrite = false;

 private:
  CComposeModeDlg* bar_;
  IProgressFrame* previous_;
};

TEST_F(ComposeTest, NoSecondConfirmOrCancelWhileTheStepIsWritten) {
  TwoSteps();
  Enter(0);
  const std::vector<BYTE> composed = CurrentPlane(*doc->image);
  {
    ReentryFrame reentry(doc->composeBar);
    Click(IDOK);
    EXPECT_GT(reentry.pumps, 0);
    EXPECT_FALSE(reentry.enabledDuringWrite);
  }
  EXPECT_FALSE(doc->composeMode);
  EXPECT_EQ(History(), (std::vector<std::string>{"ファイルを開く（picture.bmp）", "一", "合成"}));
  EXPECT_EQ(CurrentPlane(*doc->image), composed);
  EXPECT_EQ(doc->lastSnapshot, 2);
}

// ---- the chooser ------------------------------------------------------------------------

QListWidget* HistoryList(CDialog& d) { return Widget<QListWidget>(d, IDC_HISTORY_LIST); }
QAbstractButton* Button(CDialog& d, int id) { return Widget<QAbstractButton>(d, id); }

TEST_F(ComposeTest, TheChooserListsTheHistoryAndWaitsForAnotherStep) {
  OpenPicture(6, 4, 1);
  RunWithModal([this] { doc->OnComposeMode(); return 0; }, [](CDialog& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "合成画像の設定");
    ASSERT_EQ(HistoryList(d)->count(), 1);
    EXPECT_EQ(HistoryList(d)->currentRow(), 0);
    EXPECT_FALSE(Button(d, IDOK)->isEnabled());
    Button(d, IDCANCEL)->click();
  });
  EXPECT_FALSE(doc->composeMode);
  EXPECT_EQ(doc->image->basePixels, nullptr);
  EXPECT_TRUE(messages.messages.empty());
}

// Entries of another size are refused; OK waits for a step other than the
// shown one; Down and Enter compose with the step just selected.
TEST_F(ComposeTest, TheChooserTakesOnlyStepsOfTheImagesSize) {
  OpenPicture(3, 3, 4, "small.bmp");
  OpenPicture(6, 4, 1);
  ASSERT_TRUE(ApplyFilterStep("一", 90));
  ASSERT_TRUE(ApplyFilterStep("二", 90));
  doc->OnEditUndoStep();  // "一" shown; entries: small, picture, 一, 二
  RunWithModal([this] { doc->OnComposeMode(); return 0; }, [this](CDialog& d) {
    auto& chooser = dynamic_cast<CComposeImageDlg&>(d);
    QListWidget* list = HistoryList(d);
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(3)->text().toStdString(), "二");
    EXPECT_EQ(chooser.currentIndex, 2);
    list->setCurrentRow(0);
    EXPECT_EQ(messages.messages, std::vector<std::string>{"現在の画像とサイズが異なるため選択できません。"});
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(chooser.selectedIndex, 2);
    list->setCurrentRow(1);
    EXPECT_TRUE(Button(d, IDOK)->isEnabled());
    EXPECT_EQ(PlaneBytes(chooser.ChosenStep(), chooser.ChosenStep().basePixels), SnapshotPlane(1));
    list->setCurrentRow(2);
    EXPECT_FALSE(Button(d, IDOK)->isEnabled());
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(chooser.selectedIndex, 3);
    QTest::keyClick(list, Qt::Key_Return);
  });
  ASSERT_TRUE(doc->composeMode);
  EXPECT_EQ(PlaneBytes(*doc->image, doc->image->basePixels), SnapshotPlane(3));
  EXPECT_EQ(PlaneBytes(*doc->image, doc->image->overPixels), SnapshotPlane(2));
}

// The chooser's thumbnail shows the chosen step scaled to fit: at opening
// the shown step, then the step chosen in the list. Each cell of the 6 x 4
// picture is checked at its centre.
TEST_F(ComposeTest, TheChoosersThumbnailShowsTheChosenStep) {
  TwoSteps();
  RunWithModal([this] { doc->OnComposeMode(); return 0; }, [this](CDialog& d) {
    auto* thumbnail = Widget<CSurfaceWidget>(d, IDC_THUMBNAIL);
    ASSERT_NE(thumbnail, nullptr);
    auto shows = [&](int step) {
      CPmImage snapshot;
      snapshot.ReadSnapshot(SnapshotPath(step).c_str());
      const double scale = std::min(thumbnail->height() / 4.0, thumbnail->width() / 6.0);
      return PumpUntil([&] {
        const QImage& surface = thumbnail->BackingImage();
        for (int y = 0; y < 4; ++y) {
          for (int x = 0; x < 6; ++x) {
            const BYTE* p = snapshot.pixels + std::size_t(3 - y) * snapshot.Stride() + 3 * x;
            if (surface.pixel(int((x + 0.5) * scale), int((y + 0.5) * scale)) != qRgb(p[2], p[1], p[0])) return false;
          }
        }
        return true;
      });
    };
    EXPECT_TRUE(shows(1));
    HistoryList(d)->setCurrentRow(0);
    EXPECT_TRUE(shows(0));
    Button(d, IDCANCEL)->click();
  });
  EXPECT_FALSE(doc->composeMode);
}

TEST_F(ComposeTest, AStepOfAnotherSizeCannotBecomeTheBackground) {
  OpenPicture(3, 3, 4, "small.bmp");
  OpenPicture(6, 4, 1);
  const std::vector<BYTE> shown = CurrentPlane(*doc->image);
  doc->EnterComposeMode(0);
  EXPECT_EQ(messages.messages, std::vector<std::string>{"現在の画像とサイズが異なるため選択できません。"});
  EXPECT_FALSE(doc->composeMode);
  EXPECT_EQ(doc->image->basePixels, nullptr);
  EXPECT_EQ(CurrentPlane(*doc->image), shown);
  EXPECT_TRUE(FrameIsIdle());
}
}  // namespace
