// The tone-level dialog in its four modes: title, caption, range, start,
// read-out, results, and a preview that shows the image method's bytes.
#include "filters/tone/toneleveldlg.h"

#include "res/resource_tone.h"
#include "tests/ui/tone_dialog_fixture.h"

namespace {

using ToneLevelDlgTest = ToneDialogTest;

// Each mode must set its own window title, caption text, slider range and start position. The
// read-out is polled with PumpUntil rather than read at once, so it may be filled in only after
// events are processed.
TEST_F(ToneLevelDlgTest, EachModeHasItsTitleCaptionRangeAndStart) {
  struct Case {
    int mode;
    const char* title;
    const char* caption;
    int minimum, maximum, start;
  };
  // Every start lies inside its range, for example mode 3 starts at 4 within 2 to 10 and mode 4 at
  // 128 within 0 to 255.
  const Case cases[] = {
      {1, "コントラスト", "", -100, 100, 0},
      {2, "明るさ", "", -100, 100, 0},
      {3, "ポスタリゼーション", "階調数", 2, 10, 4},
      {4, "二階調", "閾値", 0, 255, 128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    CToneLevelDlg dialog;
    dialog.mode = c.mode;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle().toStdString(), c.title);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_LEVEL_LABEL), c.caption);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetRangeMin(), c.minimum);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetRangeMax(), c.maximum);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetPos(), c.start);
    EXPECT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE1) == std::to_string(c.start); }));
  }
}

// For each mode, a moved and released slider must bring the read-out to the position and the
// preview to exactly the bytes the image method writes on a copy whose base and current planes
// both hold the image.
TEST_F(ToneLevelDlgTest, PreviewShowsWhatTheCommandWrites) {
  struct Case {
    int mode;
    int position;
    const char* readOut;
    std::function<void(CPmImage&)> method;
  };
  // In mode 1 the position p becomes ApplyLevels(0, 255, p, 255 - p, 0): position 100 gives 155
  // and position -100 gives 355.
  const Case cases[] = {
      {1, 100, "100", [](CPmImage& i) { i.ApplyLevels(0, 255, 100, 155, 0); }},
      {1, -100, "-100", [](CPmImage& i) { i.ApplyLevels(0, 255, -100, 355, 0); }},
      {2, -100, "-100", [](CPmImage& i) { i.ApplyBrightness(-100); }},
      {3, 4, "4", [](CPmImage& i) { i.ApplyPosterize(4); }},
      {4, 128, "128", [](CPmImage& i) { i.ApplyTwoTone(128); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.readOut);
    CToneLevelDlg dialog;
    dialog.mode = c.mode;
    Show(dialog);
    // MoveSliders sets the position and then sends the released-capture notification, as a mouse
    // release on the slider would.
    MoveSliders(dialog, {IDC_SLIDER1}, {c.position});
    EXPECT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE1) == c.readOut; }));
    EXPECT_TRUE(PreviewShows(dialog, MethodResult(c.method)));
  }
}

TEST_F(ToneLevelDlgTest, OkGivesThePosition) {
  CToneLevelDlg dialog;
  dialog.mode = 3;
  // The click on OK ends the modal run with IDOK, and position1 must then hold 7, which is inside
  // mode 3's range of 2 to 10.
  const int result = RunModal(dialog, [](CDialog& d) {
    Slider(d, IDC_SLIDER1)->SetPos(7);
    QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.position1, 7);
}

}  // namespace
