// The hue gradient dialog: its look per mode, the preview it shows against
// the preview routines, the recompute on a slider's release, and its
// results after OK.
#include "filters/huegradient/huegradientdlg.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <vector>

#include "filters/huegradient/huegradient.h"
#include "res/resource_huegradient.h"
#include "tests/ui/dialog_driver.h"
#include "tests/ui/preview_image_fixture.h"

namespace {

// Each helper builds the preview it expects by running the same preview routine on the fixture's
// 30 x 20 buffer; out starts as a copy of in, so any pixel the routine leaves alone keeps its
// input value.
class HueGradientDlgTest : public PreviewImageTest {
 protected:
  std::vector<BYTE> Gradient(HueShape shape, int interval, int baseHue) const {
    const std::vector<BYTE> in = TopDownBuffer();
    std::vector<BYTE> out = in;
    // The last four arguments are the region's column and row and the picture's width and height,
    // as the region test below uses them; here the region is the whole picture from 0,0.
    PreviewHueGradientBuffer(in.data(), out.data(), 30, 20, shape, interval, baseHue, 0, 0, 30, 20);
    return out;
  }
  std::vector<BYTE> Hexagons(int side, int interval, int baseHue) const {
    const std::vector<BYTE> in = TopDownBuffer();
    std::vector<BYTE> out = in;
    PreviewHueHexagonBuffer(in.data(), out.data(), 30, 20, side, interval, baseHue);
    return out;
  }
};

// Looks up the slider control behind an id, so its range and position can be read or set directly.
CSliderCtrl* Slider(const CDialog& dialog, int id) { return dialog.GetDlgItemAs<CSliderCtrl>(id); }

TEST_F(HueGradientDlgTest, EachModesLookAndFirstPreview) {
  struct Case {
    int mode;
    const char* title;
    int intervalMax, intervalStart;
    bool sideShown;
    HueShape shape;
    int interval;  // what the preview takes at the start
  };
  // In modes 4 and 6 the interval slider starts at 1, but the preview takes 5, because their turns
  // count five times. Mode 6 draws hexagons, so its shape field is never used.
  const Case cases[] = {
      {0, "色相グラデーション（水平）", 30, 10, false, HueShape::kHorizontal, 10},
      {1, "色相グラデーション（垂直）", 30, 10, false, HueShape::kVertical, 10},
      {2, "色相グラデーション（左斜め）", 30, 10, false, HueShape::kLeftDiagonal, 10},
      {3, "色相グラデーション（同心円）", 30, 10, false, HueShape::kConcentric, 10},
      {4, "色相グラデーション（回転）", 6, 1, false, HueShape::kRotation, 5},
      {5, "色相グラデーション（右斜め）", 30, 10, false, HueShape::kRightDiagonal, 10},
      {6, "色相グラデーション（正六角形回転）", 6, 1, true, HueShape::kHorizontal, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    CHueGradientDlg dialog;
    dialog.mode = c.mode;
    ASSERT_TRUE(dialog.Create());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle().toStdString(), c.title);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetRangeMin(), -180);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetRangeMax(), 180);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetPos(), 0);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER2)->GetRangeMin(), 1);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER2)->GetRangeMax(), c.intervalMax);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER2)->GetPos(), c.intervalStart);
    // The visibility check gives a BOOL, so it is compared with FALSE to get a bool that can match
    // sideShown.
    EXPECT_EQ(dialog.GetDlgItem(IDC_SLIDER3)->IsWindowVisible() != FALSE, c.sideShown);
    EXPECT_EQ(dialog.GetDlgItem(IDC_VALUE3)->IsWindowVisible() != FALSE, c.sideShown);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_LABEL_SIDE), c.sideShown ? "一辺の長さ" : "");
    // The value labels may be filled only after events are processed, so each one is polled rather
    // than read once.
    EXPECT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE1) == "0"; }));
    EXPECT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE2) == std::to_string(c.intervalStart); }));
    if (c.sideShown) {
      EXPECT_EQ(Slider(dialog, IDC_SLIDER3)->GetRangeMin(), 5);
      EXPECT_EQ(Slider(dialog, IDC_SLIDER3)->GetRangeMax(), 100);
      EXPECT_EQ(Slider(dialog, IDC_SLIDER3)->GetPos(), 20);
      EXPECT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE3) == "20"; }));
      EXPECT_TRUE(PumpUntil([&] { return Shows(dialog, Hexagons(20, c.interval, 0)); }));
    } else {
      EXPECT_TRUE(PumpUntil([&] { return Shows(dialog, Gradient(c.shape, c.interval, 0)); }));
    }
  }
}

// A slider's release recomputes the preview with the positions read from
// the sliders; the rotation's turns count five times.
TEST_F(HueGradientDlgTest, ReleasedSliderRecomputesThePreview) {
  CHueGradientDlg rotation;
  rotation.mode = 4;
  ASSERT_TRUE(rotation.Create());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&rotation));
  // Rotation: the interval slider at 3 reaches the preview as 3 x 5 = 15, together with the hue of
  // -60.
  Slider(rotation, IDC_SLIDER1)->SetPos(-60);
  Slider(rotation, IDC_SLIDER2)->SetPos(3);
  // The release notice alone triggers the recompute. The hexagon case notifies only slider 3, yet
  // the interval of 2 still arrives as 10, so every slider is read again.
  rotation.SendNotify(IDC_SLIDER2, NM_RELEASEDCAPTURE);
  EXPECT_TRUE(PumpUntil([&] { return Shows(rotation, Gradient(HueShape::kRotation, 15, -60)); }));

  CHueGradientDlg hexagons;
  hexagons.mode = 6;
  ASSERT_TRUE(hexagons.Create());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hexagons));
  Slider(hexagons, IDC_SLIDER3)->SetPos(7);
  Slider(hexagons, IDC_SLIDER2)->SetPos(2);
  hexagons.SendNotify(IDC_SLIDER3, NM_RELEASEDCAPTURE);
  EXPECT_TRUE(PumpUntil([&] { return Shows(hexagons, Hexagons(7, 10, 0)); }));
}

// A region away from the image's corner shows the colours of its own place
// (the rings about the preview's centre of the 30 x 20 picture).
TEST_F(HueGradientDlgTest, PreviewFollowsTheRegionsPlace) {
  CHueGradientDlg dialog;
  dialog.mode = 3;
  ASSERT_TRUE(dialog.Create());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // These coordinates move the preview region to column 10, row 5; the release notice makes the
  // dialog redraw from there.
  dialog.previewX = 10;
  dialog.previewY = 5;
  dialog.SendNotify(IDC_SLIDER1, NM_RELEASEDCAPTURE);
  // The region is cut to the picture: 20 x 15 pixels from column 10 and
  // stored row 5 up.
  std::vector<BYTE> in;
  // The stored rows run bottom-up, so rows 19 down to 5 give the region in top-down order. The
  // offsets 30 and 90 bytes cut out columns 10 to 29 at 3 bytes a pixel, which is 20 x 15 pixels.
  for (int r = 19; r >= 5; --r)
    in.insert(in.end(), image_.pixels + r * image_.Stride() + 30, image_.pixels + r * image_.Stride() + 90);
  std::vector<BYTE> out = in;
  PreviewHueGradientBuffer(in.data(), out.data(), 20, 15, HueShape::kConcentric, 10, 0, 10, 5, 30, 20);
  const auto shows = [&] {
    std::unique_ptr<CDC> dc = dialog.GetDlgItem(IDC_PREVIEW)->GetDC();
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 20; ++x) {
        const BYTE* p = &out[std::size_t(y * 20 + x) * 3];
        // The buffer holds the bytes in blue, green, red order, so they are reversed to build the
        // COLORREF.
        if (dc->GetPixel(x, y) != RGB(p[2], p[1], p[0])) return false;
      }
    return true;
  };
  EXPECT_TRUE(PumpUntil(shows));
}

// The interval comes back as the slider's own position (4), not five times it. A dialog accepted
// without touching a slider gives hue 0 and interval 10.
TEST_F(HueGradientDlgTest, OkGivesThePositions) {
  CHueGradientDlg dialog;
  dialog.mode = 6;
  ASSERT_EQ(RunModal(dialog, [](CDialog& d) {
              Slider(d, IDC_SLIDER1)->SetPos(-45);
              Slider(d, IDC_SLIDER2)->SetPos(4);
              Slider(d, IDC_SLIDER3)->SetPos(33);
              QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
            }),
            IDOK);
  EXPECT_EQ(dialog.baseHue, -45);
  EXPECT_EQ(dialog.interval, 4);
  EXPECT_EQ(dialog.sideLength, 33);

  CHueGradientDlg vertical;
  vertical.mode = 1;
  ASSERT_EQ(RunModal(vertical, [](CDialog& d) { QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton); }),
            IDOK);
  EXPECT_EQ(vertical.baseHue, 0);
  EXPECT_EQ(vertical.interval, 10);
}

}  // namespace
