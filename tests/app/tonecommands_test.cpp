// The tone and colour commands and the fill, end to end through the
// document: the dialog's values reach the image method as the command
// converts them, the step's name is the status text and the history entry,
// the progress range is twice the height; Cancel and a missing image leave
// everything as it was.
#include <QTimer>
#include <QtTest/QTest>

#include "platform/ui/profile.h"
#include "res/commands.h"
#include "tests/app/command_fixture.h"

namespace {

// The picture every test opens is 5 x 3, so the progress range checked below is 2 * kHeight = 6
// and the row steps must reach at least 3.
constexpr int kWidth = 5;
constexpr int kHeight = 3;
// The history entry left by opening the picture; every history check expects it first.
const std::string kOpened = "ファイルを開く（picture.bmp）";

// Every command whose greying is checked, including grayscale and invert, which open no dialog.
constexpr int kToneCommands[] = {
    ID_COLOR_BRIGHTNESS, ID_COLOR_CONTRAST,  ID_COLOR_HUE_SATURATION, ID_COLOR_BALANCE,
    ID_COLOR_HISTOGRAM,  ID_COLOR_GAMMA,     ID_COLOR_TWO_TONE,       ID_COLOR_GRAYSCALE,
    ID_COLOR_POSTERIZE,  ID_COLOR_INVERT,    ID_EDIT_FILL,
};
// The same list without ID_COLOR_GRAYSCALE and ID_COLOR_INVERT: only commands that open a dialog
// can be cancelled.
constexpr int kDialogCommands[] = {
    ID_COLOR_BRIGHTNESS, ID_COLOR_CONTRAST, ID_COLOR_HUE_SATURATION, ID_COLOR_BALANCE,
    ID_COLOR_HISTOGRAM,  ID_COLOR_GAMMA,    ID_COLOR_TWO_TONE,       ID_COLOR_POSTERIZE,
    ID_EDIT_FILL,
};

// Sets the dialog's sliders (in id order from IDC_SLIDER1), clicks a
// button when one is given, and presses OK.
std::function<void(CDialog&)> Answer(std::vector<int> positions, int button = 0) {
  // Slider i is IDC_SLIDER1 + i, so {5, 10, 37} sets the first three sliders; positions are
  // captured by value because the script runs after Answer returns.
  return [positions, button](CDialog& d) {
    for (std::size_t i = 0; i < positions.size(); ++i)
      d.GetDlgItemAs<CSliderCtrl>(IDC_SLIDER1 + int(i))->SetPos(positions[i]);
    // A button of 0 means none; the click lands at (2, 2) inside the widget, and before OK, so the
    // dialog reads the choice when it closes.
    if (button) QTest::mouseClick(d.GetDlgItem(button)->GetWidget(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
  };
}

class ToneCommandTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    // Each test starts from this picture with one history entry.
    OpenPicture(kWidth, kHeight, 3);
  }

  // A null script is for commands without a dialog; the checks read status, rangeUpper and
  // rowSteps from the fixture after this call.
  void Send(int id, const std::function<void(CDialog&)>& script = nullptr) {
    Record([&] { frame->SendCommand(id); }, script);
  }
};

TEST_F(ToneCommandTest, EachCommandRunsItsMethodWithTheDialogsValuesAsOneStep) {
  // The fill takes its colour from this profile entry, hence FillCurrent(10, 20, 30) in the fill
  // case.
  AppProfile().WriteProfileInt("color", "NewSolid", int(RGB(10, 20, 30)));
  struct Case {
    int id;
    const char* name;
    std::function<void(CDialog&)> answer;  // none: the command has no dialog
    std::function<void(CPmImage&)> method;
  };
  const Case cases[] = {
      {ID_COLOR_BRIGHTNESS, "明るさ", Answer({-40}), [](CPmImage& i) { i.ApplyBrightness(-40); }},
      {ID_COLOR_CONTRAST, "コントラスト", Answer({30}), [](CPmImage& i) { i.ApplyLevels(0, 255, 30, 225, 0); }},
      {ID_COLOR_HUE_SATURATION, "色相・彩度", Answer({45, -20, 10}),
       [](CPmImage& i) { i.ApplyHueSaturation(45, -20, 10); }},
      {ID_COLOR_BALANCE, "カラーバランス", Answer({255, 0, -255}),
       [](CPmImage& i) { i.ApplyColorBalance(255, 0, -255); }},
      {ID_COLOR_HISTOGRAM, "ヒストグラム補正", Answer({20, 200}, IDC_RADIO3),
       [](CPmImage& i) { i.ApplyLevels(0, 255, 20, 200, 2); }},
      {ID_COLOR_GAMMA, "ガンマ補正", Answer({5, 10, 37}),
       [](CPmImage& i) { i.ApplyGamma(5 * 0.1, 10 * 0.1, 37 * 0.1); }},
      {ID_COLOR_TWO_TONE, "二階調", Answer({100}), [](CPmImage& i) { i.ApplyTwoTone(100); }},
      {ID_COLOR_GRAYSCALE, "グレースケール", nullptr, [](CPmImage& i) { i.ApplyGrayscale(); }},
      {ID_COLOR_POSTERIZE, "ポスタリゼーション", Answer({3}), [](CPmImage& i) { i.ApplyPosterize(3); }},
      {ID_COLOR_INVERT, "反転", nullptr, [](CPmImage& i) { i.ApplyInvert(); }},
      {ID_EDIT_FILL, "塗りつぶし", Answer({}), [](CPmImage& i) { i.FillCurrent(10, 20, 30); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Computed before the send from the picture as it stands; the undo at the end of each pass
    // brings it back to snapshot 0.
    const std::vector<BYTE> expected = AfterMethod(c.method);
    Send(c.id, c.answer);
    EXPECT_EQ(History(), std::vector<std::string>({kOpened, c.name}));
    EXPECT_EQ(status, c.name);
    EXPECT_EQ(rangeUpper, 2 * kHeight);
    // At least, not equal: the step's own snapshot may add rows.
    EXPECT_GE(rowSteps, kHeight);
    EXPECT_EQ(CurrentPlane(*doc->image), expected);
    // No base plane is left behind after the step.
    EXPECT_EQ(doc->image->basePixels, nullptr);
    EXPECT_TRUE(FrameIsIdle());
    // Undo returns to the picture; the next command replaces the step.
    doc->OnEditUndoStep();
    EXPECT_EQ(CurrentPlane(*doc->image), SnapshotPlane(0));
  }
}

TEST_F(ToneCommandTest, CancelInAnyDialogChangesNothing) {
  const std::vector<BYTE> picture = CurrentPlane(*doc->image);
  for (int id : kDialogCommands) {
    SCOPED_TRACE(id);
    Send(id, [](CDialog& d) { QTest::mouseClick(d.GetDlgItem(IDCANCEL)->GetWidget(), Qt::LeftButton); });
    EXPECT_EQ(History(), std::vector<std::string>{kOpened});
    EXPECT_EQ(CurrentPlane(*doc->image), picture);
    // No snapshot was written beyond the opened picture.
    EXPECT_EQ(doc->lastSnapshot, 0);
    EXPECT_TRUE(FrameIsIdle());
  }
}

TEST_F(ToneCommandTest, TheMenuItemsFollowTheImageAndComposeMode) {
  for (int id : kToneCommands) EXPECT_TRUE(Enabled(id)) << id;
  // Compose mode greys every item even with an image loaded.
  doc->composeMode = TRUE;
  for (int id : kToneCommands) EXPECT_FALSE(Enabled(id)) << id;
  doc->composeMode = FALSE;
}

TEST_F(ToneCommandTest, WithoutAnImageNoHandlerShowsADialogOrMakesAStep) {
  doc->image.reset();
  for (int id : kToneCommands) EXPECT_FALSE(Enabled(id)) << id;
  int dialogs = 0;
  // Polls every 10 ms, counting and closing any modal widget, so a dialog a handler opened would
  // neither block the test nor go unseen.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      ++dialogs;
      modal->close();
    }
  });
  closer.start(10);
  // Straight to the handlers, past the greyed items.
  for (int id : kToneCommands) EXPECT_TRUE(doc->OnCmdMsg(id, CmdMsg::Execute, nullptr)) << id;
  // Gives the timer several chances to fire before counting.
  QTest::qWait(50);
  closer.stop();
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(doc->image, nullptr);
  EXPECT_EQ(History(), std::vector<std::string>{kOpened});
}

TEST_F(ToneCommandTest, TheFillKeepsItsDialogAndTakesTheStoredColourEachTime) {
  // Taken before the first fill; the later equality shows the same dialog object is reused.
  const CFillDlg* dialog = doc->fillDlg.get();
  AppProfile().WriteProfileInt("color", "NewSolid", int(RGB(1, 2, 3)));
  Send(ID_EDIT_FILL, Answer({}));
  AppProfile().WriteProfileInt("color", "NewSolid", int(RGB(200, 100, 0)));
  Send(ID_EDIT_FILL, Answer({}));
  EXPECT_EQ(doc->fillDlg.get(), dialog);
  EXPECT_EQ(History(), std::vector<std::string>({kOpened, "塗りつぶし", "塗りつぶし"}));
  // The current plane has the second stored colour, and snapshot 1 holds the first fill, so each
  // run reread the profile.
  EXPECT_EQ(CurrentPlane(*doc->image), PlaneOf(kWidth, kHeight, [](int, int) { return Rgb8{200, 100, 0}; }));
  EXPECT_EQ(SnapshotPlane(1), PlaneOf(kWidth, kHeight, [](int, int) { return Rgb8{1, 2, 3}; }));
}

}  // namespace
