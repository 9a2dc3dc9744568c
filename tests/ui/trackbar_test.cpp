// Trackbar notifications: custom draw whenever it repaints, released capture
// after every mouse release on it and never after keys.
#include <QMouseEvent>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "platform/ui/dialog.h"
#include "tests/ui/dialog_driver.h"

namespace {
// Ids used only by this test's own template.
constexpr int IDC_T_SLIDER = 2101;
constexpr int IDC_T_VALUE = 2102;

using namespace dlg;
// A slider, a read-out that mirrors its position, and a default OK button.
constexpr DialogControl kTrackControls[] = {
    Trackbar(IDC_T_SLIDER, 7, 7, 160, 20),
    ReadOut(IDC_T_VALUE, 172, 10, 25, 12),
    DefPushButton("OK", IDOK, 7, 32, 50, 14),
};
constexpr DialogTemplate kTrackTemplate{.id = 9200, .caption = "track", .x = 0, .y = 0, .cx = 205, .cy = 52,
                                        .controls = kTrackControls};

// Counts the slider's notifications. Each custom draw increments draws and copies the position
// into the read-out, and each released capture increments releases. The tests compare these counts
// before and after each action.
class TrackDlg : public CDialog {
 public:
  // Both notifications are mapped before Create, so the custom draw of the first paint is already
  // counted.
  TrackDlg() : CDialog(kTrackTemplate) {
    MapNotify(NM_CUSTOMDRAW, IDC_T_SLIDER, &TrackDlg::OnSliderCustomDraw);
    MapNotify(NM_RELEASEDCAPTURE, IDC_T_SLIDER, &TrackDlg::OnSliderReleasedCapture);
  }
  CSliderCtrl slider;
  CEdit value;
  int draws = 0;
  int releases = 0;

 protected:
  // Binds slider and value to the created controls, so their methods act on them once Create has
  // run.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, IDC_T_SLIDER, slider);
    DDX_Control(pDX, IDC_T_VALUE, value);
  }
  void OnSliderCustomDraw() {
    ++draws;
    value.SetWindowText(std::to_string(slider.GetPos()));
  }
  void OnSliderReleasedCapture() { ++releases; }
};

// Midpoint of a rectangle, for example (0, 0, 160, 20) gives (80, 10).
QPoint Center(const CRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The move carries LeftButton as a held button between the press and the release, so the control
// sees a drag rather than two separate clicks.
void DragWithLeftButton(QWidget* widget, QPoint from, QPoint to) {
  QTest::mousePress(widget, Qt::LeftButton, {}, from);
  QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(widget->mapToGlobal(to)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
}
}  // namespace

// The page size follows the range: after SetRange(0, 255) it is 51, which is 255 / 5. SetPageSize
// returns the previous value.
TEST(Trackbar, DefaultsOfTheOriginalControl) {
  TrackDlg dialog;
  ASSERT_TRUE(dialog.Create());
  EXPECT_EQ(dialog.slider.GetRangeMin(), 0);
  EXPECT_EQ(dialog.slider.GetRangeMax(), 100);
  EXPECT_EQ(dialog.slider.GetLineSize(), 1);
  EXPECT_EQ(dialog.slider.GetPageSize(), 20);
  dialog.slider.SetRange(0, 255);
  EXPECT_EQ(dialog.slider.GetPageSize(), 51);  // a fifth of the new range
  EXPECT_EQ(dialog.slider.SetPageSize(8), 51);
  dialog.slider.SetPos(300);
  EXPECT_EQ(dialog.slider.GetPos(), 255);  // kept inside the range
}

TEST(Trackbar, NotificationsFollowEveryWayOfMovingIt) {
  TrackDlg dialog;
  ASSERT_TRUE(dialog.Create());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // Waiting for the first paint's "0" makes the counts taken in each step start after it.
  ASSERT_TRUE(PumpUntil([&] { return dialog.value.GetWindowText() == "0"; }));  // the first paint
  QWidget* slider = dialog.slider.GetWidget();

  struct Step {
    const char* name;
    std::function<void()> act;
    std::function<bool(int)> position;  // what the new position must satisfy
    int releases;                       // released-capture notifications it causes
  };
  int before = 0;
  // The steps run in order, each starting where the last one left the slider: 30, then 31 with
  // Right, 30 with Up, 50 with PageDown, 30 with PageUp, 100 with End and 0 with Home. No key or
  // program call may cause a release.
  const Step steps[] = {
      {"program sets the position", [&] { dialog.slider.SetPos(30); }, [](int p) { return p == 30; }, 0},
      {"Right key", [&] { QTest::keyClick(slider, Qt::Key_Right); }, [](int p) { return p == 31; }, 0},
      {"Up key", [&] { QTest::keyClick(slider, Qt::Key_Up); }, [](int p) { return p == 30; }, 0},
      {"PageDown key", [&] { QTest::keyClick(slider, Qt::Key_PageDown); }, [](int p) { return p == 50; }, 0},
      {"PageUp key", [&] { QTest::keyClick(slider, Qt::Key_PageUp); }, [](int p) { return p == 30; }, 0},
      {"End key", [&] { QTest::keyClick(slider, Qt::Key_End); }, [](int p) { return p == 100; }, 0},
      {"Home key", [&] { QTest::keyClick(slider, Qt::Key_Home); }, [](int p) { return p == 0; }, 0},
      {"thumb dragged",
       [&] {
         CRect thumb, channel;
         dialog.slider.GetThumbRect(&thumb);
         dialog.slider.GetChannelRect(&channel);
         // Dragging the thumb to the channel's centre must land near the middle of 0 to 100.
         DragWithLeftButton(slider, Center(thumb), Center(channel));
       },
       [](int p) { return p > 20 && p < 80; }, 1},
      {"page click on the channel right of the thumb",
       [&] {
         before = dialog.slider.GetPos();
         CRect channel;
         dialog.slider.GetChannelRect(&channel);
         // The point is 3 pixels inside the channel's right end, right of the thumb near the
         // middle, so one page of 20 is added.
         const QPoint at(channel.right - 3, Center(channel).y());
         QTest::mouseClick(slider, Qt::LeftButton, {}, at);
       },
       [&](int p) { return p == before + 20; }, 1},
      {"thumb pressed and released in place",
       [&] {
         before = dialog.slider.GetPos();
         CRect thumb;
         dialog.slider.GetThumbRect(&thumb);
         // A press and release without movement keeps the position but still sends one released
         // capture.
         QTest::mouseClick(slider, Qt::LeftButton, {}, Center(thumb));
       },
       [&](int p) { return p == before; }, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const int draws = dialog.draws;
    const int releases = dialog.releases;
    step.act();
    const int pos = dialog.slider.GetPos();
    EXPECT_TRUE(step.position(pos)) << pos;
    // The read-out follows through the custom-draw notification of the repaint.
    EXPECT_TRUE(PumpUntil([&] { return dialog.draws > draws && dialog.value.GetWindowText() == std::to_string(pos); }));
    EXPECT_EQ(dialog.releases - releases, step.releases);
  }
}

// A hidden slider sends no custom draw, so the read-out keeps its first "0".
TEST(Trackbar, HiddenTrackbarSendsNoCustomDraw) {
  TrackDlg dialog;
  ASSERT_TRUE(dialog.Create());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  ASSERT_TRUE(PumpUntil([&] { return dialog.draws > 0; }));
  dialog.slider.ShowWindow(SW_HIDE);
  const int draws = dialog.draws;
  dialog.slider.SetPos(40);
  // 50 ms lets pending events run, so a late custom draw would show up in the count.
  QTest::qWait(50);
  EXPECT_EQ(dialog.draws, draws);
  EXPECT_EQ(dialog.value.GetWindowText(), "0");
}
