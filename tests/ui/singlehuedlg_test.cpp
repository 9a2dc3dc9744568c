// The single-hue dialog: its slider and read-out, the thumbnail fitted to
// the image, the filtered thumbnail, and its result.
#include "filters/tone/singlehuedlg.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <memory>
#include <vector>

#include "tests/engine/plane_fixture.h"
#include "tests/support/bitmap_dc.h"
#include "tests/ui/dialog_driver.h"
#include "tests/ui/thumbnail_dialog_fixture.h"

namespace {

class SingleHueDlgTest : public ThumbnailDialogTest {
 protected:
  // Moves the slider and lets it go, as the mouse does.
  static void SlideTo(CSingleHueDlg& dialog, int position) {
    dialog.slider1.SetPos(position);
    dialog.SendNotify(IDC_SLIDER1, NM_RELEASEDCAPTURE);
  }
};

TEST_F(SingleHueDlgTest, OpensAtHueZeroWithItsReadOut) {
  UseImage(40, 30);
  CSingleHueDlg dialog;
  Show(dialog);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "カラーフィルタ（単一色相）");
  EXPECT_EQ(dialog.slider1.GetRangeMin(), -180);
  EXPECT_EQ(dialog.slider1.GetRangeMax(), 180);
  EXPECT_EQ(dialog.slider1.GetPos(), 0);
  ASSERT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE1) == "0"; }));

  // The read-out is plain decimal, with the minus sign.
  for (const int position : {-45, 180, -180, 7}) {
    dialog.slider1.SetPos(position);
    EXPECT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE1) == std::to_string(position); })) << position;
  }
}

TEST_F(SingleHueDlgTest, ThumbnailMovesToThirtyThirtyWithTheImagesAspect) {
  struct Case {
    int width, height;
  };
  for (const Case& c : {Case{40, 20}, Case{20, 40}, Case{30, 30}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    UseImage(c.width, c.height);
    CSingleHueDlg dialog;
    Show(dialog);
    const CSize control = dialog.GetDialogUnits().ControlRect(14, 7, 142, 168).Size();
    // A wide image keeps the control's width, a tall or square one its height.
    const CSize fitted = c.width > c.height ? CSize(control.cx, control.cx * c.height / c.width)
                                            : CSize(control.cy * c.width / c.height, control.cy);
    EXPECT_EQ(InClient(dialog, IDC_THUMBNAIL), CRect(30, 30, 30 + fitted.cx, 30 + fitted.cy));
  }
}

// The preview of a pure red image gives the hues of the worked example.
TEST_F(SingleHueDlgTest, ThumbnailShowsTheHueOfTheReleasedSlider) {
  struct Case {
    int hue;
    COLORREF shown;
  };
  UseSolidImage(8, 8, 0, 0, 255);
  CSingleHueDlg dialog;
  Show(dialog);
  ASSERT_TRUE(PumpUntil([&] { return ThumbnailPixel(dialog, 0, 0) == RGB(76, 40, 255); }));
  for (const Case& c : {Case{90, RGB(255, 0, 76)}, Case{-90, RGB(0, 175, 76)}, Case{180, RGB(76, 112, 0)},
                        Case{-180, RGB(76, 112, 0)}, Case{0, RGB(76, 40, 255)}}) {
    SlideTo(dialog, c.hue);
    EXPECT_TRUE(PumpUntil([&] { return ThumbnailPixel(dialog, 3, 3) == c.shown; })) << c.hue;
  }
}

// Every thumbnail pixel is what the image method makes of the scaled
// image's pixel (black where the scaled image does not reach).
TEST_F(SingleHueDlgTest, ThumbnailEqualsTheMethodOnTheThumbnailsPixels) {
  UseImage(50, 23);
  CSingleHueDlg dialog;
  Show(dialog);
  CRect client;
  dialog.GetDlgItem(IDC_THUMBNAIL)->GetClientRect(&client);
  const int cw = client.Width();
  const int ch = client.Height();

  // The scaled image on black, as a stored plane (rows bottom-up).
  CBitmapDC scaled(cw, ch);
  image_.Draw(&scaled, ThumbnailScale(cw, ch, image_.width, image_.height));
  CPmImage expected;
  SetSize(expected, cw, ch);
  expected.basePixels = MakePlane(expected, [&](int x, int r, int c) {
    const COLORREF colour = scaled.GetPixel(x, ch - 1 - r);
    return c == 0 ? GetBValue(colour) : c == 1 ? GetGValue(colour) : GetRValue(colour);
  });
  expected.ApplySingleHue(-45);

  SlideTo(dialog, -45);
  auto shown = [&] {
    for (int y = 0; y < ch; ++y)
      for (int x = 0; x < cw; ++x) {
        const int r = ch - 1 - y;
        const COLORREF want = RGB(At(expected, expected.pixels, x, r, 2), At(expected, expected.pixels, x, r, 1),
                                  At(expected, expected.pixels, x, r, 0));
        if (ThumbnailPixel(dialog, x, y) != want) return false;
      }
    return true;
  };
  EXPECT_TRUE(PumpUntil(shown));
}

TEST_F(SingleHueDlgTest, OkGivesTheHueAndCancelNothing) {
  UseImage(20, 10);
  CSingleHueDlg dialog;
  const int result = RunModal(dialog, [](CDialog& d) {
    static_cast<CSingleHueDlg&>(d).slider1.SetPos(-120);
    QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.hue, -120);

  CSingleHueDlg cancelled;
  const int cancel = RunModal(cancelled, [](CDialog& d) {
    static_cast<CSingleHueDlg&>(d).slider1.SetPos(33);
    QTest::mouseClick(d.GetDlgItem(IDCANCEL)->GetWidget(), Qt::LeftButton);
  });
  EXPECT_EQ(cancel, IDCANCEL);
  EXPECT_EQ(cancelled.hue, 0);
}

}  // namespace
