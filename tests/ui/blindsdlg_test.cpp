// The blinds dialog: its look in each of the six modes, the read-outs,
// the preview of the region and the values it gives.
#include "filters/blinds/blindsdlg.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <vector>

#include "filters/blinds/blindsmodes.h"
#include "res/resource_blinds.h"
#include "tests/ui/dialog_driver.h"
#include "tests/ui/preview_image_fixture.h"

namespace {

// Builds the expected preview bytes from each mode's own routine, and drives the dialog's sliders
// the way a mouse release does.
class BlindsDlgTest : public PreviewImageTest {
 protected:
  // The picture through the mode's preview routine at these positions.
  std::vector<BYTE> Expected(int mode, int width, int shade1, int shade2) const {
    std::vector<BYTE> buffer = TopDownBuffer();
    // The mode's table entry converts the three positions to the routine's parameters, so the
    // expected picture goes through the same conversion the positions do.
    const blinds::BlindsMode* row = blinds::FindBlindsMode(mode);
    row->preview(buffer.data(), image_.width, image_.height, row->convert({width, shade1, shade2}));
    return buffer;
  }

  static void Show(CBlindsDlg& dialog) {
    ASSERT_TRUE(dialog.Create());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }

  static void SlideTo(CBlindsDlg& dialog, CSliderCtrl& slider, int id, int position) {
    // Setting the position is followed by the notification a thumb release sends; the preview test
    // relies on the two together.
    slider.SetPos(position);
    dialog.SendNotify(id, NM_RELEASEDCAPTURE);
  }
};

TEST_F(BlindsDlgTest, EachModeHasItsTitleCaptionsAndSliders) {
  const struct {
    int mode;
    const char* title;
    const char* shadeCaption;
    const char* secondCaption;  // null: the second shade is hidden
  } cases[] = {
      {0, "ブラインド（横方向）", "明暗", nullptr},
      {1, "ブラインド（縦方向）", "明暗", nullptr},
      {2, "ブラインド（左斜め)", "明暗", nullptr},
      {3, "ブラインド（右斜め)", "明暗", nullptr},
      {4, "ブラインド（縦横)", "明暗１", "明暗２"},
      {5, "ブラインド（両斜め)", "明暗１", "明暗２"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    CBlindsDlg dialog;
    dialog.mode = c.mode;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle().toStdString(), c.title);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_LABEL2), "幅");
    EXPECT_EQ(dialog.GetDlgItemText(IDC_LABEL1), c.shadeCaption);
    // Only modes 4 and 5 have a second caption, so only they show the third slider, its read-out
    // and its label.
    const bool second = c.secondCaption != nullptr;
    for (const int id : {IDC_SLIDER3, IDC_VALUE3, IDC_LABEL3})
      EXPECT_EQ(dialog.GetDlgItem(id)->IsWindowVisible() != FALSE, second) << id;
    if (second) {
      EXPECT_EQ(dialog.GetDlgItemText(IDC_LABEL3), c.secondCaption);
    }
    // Band width runs 10 to 150, both shades -255 to 255, and every slider starts at 30, with the
    // preview at the region's top-left corner.
    EXPECT_EQ(dialog.slider1.GetRangeMin(), 10);
    EXPECT_EQ(dialog.slider1.GetRangeMax(), 150);
    for (CSliderCtrl* shade : {&dialog.slider2, &dialog.slider3}) {
      EXPECT_EQ(shade->GetRangeMin(), -255);
      EXPECT_EQ(shade->GetRangeMax(), 255);
    }
    for (CSliderCtrl* slider : {&dialog.slider1, &dialog.slider2, &dialog.slider3}) EXPECT_EQ(slider->GetPos(), 30);
    EXPECT_EQ(dialog.previewX, 0);
    EXPECT_EQ(dialog.previewY, 0);
    // The read-outs show the plain positions, not the shade in units (a
    // hidden slider draws none).
    for (const int id : {IDC_VALUE1, IDC_VALUE2, IDC_VALUE3}) {
      // The third read-out is checked only where it is shown.
      if (id != IDC_VALUE3 || second) {
        EXPECT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(id) == "30"; })) << id;
      }
    }
    // A position set without a release notify still reaches the read-out, signed as it is.
    dialog.slider2.SetPos(-255);
    EXPECT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE2) == "-255"; }));
  }
}

TEST_F(BlindsDlgTest, ThePreviewFollowsTheReleasedSliders) {
  for (int mode = 0; mode < 6; ++mode) {
    SCOPED_TRACE(mode);
    CBlindsDlg dialog;
    dialog.mode = mode;
    Show(dialog);
    // Before any move, the preview is the mode's picture for width 30 and both shades 30.
    EXPECT_TRUE(PumpUntil([&] { return Shows(dialog, Expected(mode, 30, 30, 30)); }));
    SlideTo(dialog, dialog.slider1, IDC_SLIDER1, 11);
    SlideTo(dialog, dialog.slider2, IDC_SLIDER2, -200);
    // The second shade has not moved, so it stays at its start of 30.
    EXPECT_TRUE(PumpUntil([&] { return Shows(dialog, Expected(mode, 11, -200, 30)); }));
    // Only modes 4 and 5 have a second shade to move.
    if (mode >= 4) {
      SlideTo(dialog, dialog.slider3, IDC_SLIDER3, 255);
      EXPECT_TRUE(PumpUntil([&] { return Shows(dialog, Expected(mode, 11, -200, 255)); }));
    }
  }
}

TEST_F(BlindsDlgTest, OkGivesThePositionsAndCancelNothing) {
  CBlindsDlg dialog;
  dialog.mode = 4;
  // The script runs while the dialog is modal; clicking OK ends the modal loop and RunModal
  // returns its result.
  const int result = RunModal(dialog, [](CDialog& d) {
    auto& blinds = static_cast<CBlindsDlg&>(d);
    blinds.slider1.SetPos(150);
    blinds.slider2.SetPos(-255);
    blinds.slider3.SetPos(17);
    QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.bandWidth, 150);
  EXPECT_EQ(dialog.shade1, -255);
  EXPECT_EQ(dialog.shade2, 17);

  CBlindsDlg cancelled;
  const int cancel = RunModal(cancelled, [](CDialog& d) {
    static_cast<CBlindsDlg&>(d).slider1.SetPos(99);
    QTest::mouseClick(d.GetDlgItem(IDCANCEL)->GetWidget(), Qt::LeftButton);
  });
  EXPECT_EQ(cancel, IDCANCEL);
  // Cancel leaves bandWidth at 0 although slider1 was moved to 99, so the positions are copied out
  // only on OK.
  EXPECT_EQ(cancelled.bandWidth, 0);
}

}  // namespace
