// The spray dialog in its modes (what each shows, its read-outs, the colour
// group), the previews it runs, and the metal, brightness-extreme, shake
// and add-noise dialogs.
#include "filters/common/spraydlg.h"

#include <string>

#include "filters/art/metal.h"
#include "filters/art/metaldlg.h"
#include "filters/blur/addnoisedlg.h"
#include "filters/blur/haze.h"
#include "filters/blur/maxmin.h"
#include "filters/blur/maxmindlg.h"
#include "filters/blur/motionblurdlg.h"
#include "filters/blur/noise.h"
#include "filters/blur/shakedlg.h"
#include "filters/common/spray.h"
#include "platform/ui/profile.h"
#include "res/resource_art.h"
#include "res/resource_noise.h"
#include "tests/ui/tone_dialog_fixture.h"

namespace {

using SprayDlgTest = ToneDialogTest;

bool Visible(const CDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowVisible(); }

TEST_F(SprayDlgTest, EachModeShowsItsRow) {
  for (int mode = 0; mode < spray::kSprayModeCount; ++mode) {
    SCOPED_TRACE(mode);
    // The row supplies the title and slider 1's caption, range and start. The pointer is used
    // without a check.
    const spray::SprayMode& row = *spray::FindSprayMode(mode);
    CSprayDlg dialog;
    dialog.mode = mode;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle().toStdString(), row.title);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_SPRAY_LABEL1), row.sliders[0].caption);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetRangeMin(), row.sliders[0].minimum);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetRangeMax(), row.sliders[0].maximum);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetPos(), row.sliders[0].start);
    // UsesSlider2 decides together whether slider 2's label, slider and read-out show.
    const bool second = spray::UsesSlider2(mode);
    for (const int id : {IDC_SPRAY_LABEL2, IDC_SLIDER2, IDC_VALUE2}) EXPECT_EQ(Visible(dialog, id), second) << id;
    if (second) {
      EXPECT_EQ(dialog.GetDlgItemText(IDC_SPRAY_LABEL2), row.sliders[1].caption);
      EXPECT_EQ(Slider(dialog, IDC_SLIDER2)->GetPos(), row.sliders[1].start);
      // Only mode 8 adds a degree sign to read-out 2. For example, a start of 30 would show "30°".
      const std::string readOut = std::to_string(row.sliders[1].start) + (mode == 8 ? "°" : "");
      EXPECT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE2) == readOut; }));
    }
    const bool colour = spray::UsesDrawColor(mode);
    for (const int id : {IDC_DRAW_COLOR_GROUP, IDC_DRAW_COLOR_BUTTON, IDC_DRAW_COLOR_SWATCH})
      EXPECT_EQ(Visible(dialog, id), colour) << id;
    if (colour) {
      EXPECT_EQ(dialog.GetDlgItemText(IDC_DRAW_COLOR_GROUP), "描画色");
    }
  }
}

TEST_F(SprayDlgTest, ColourModesReadTheirProfileEntryAndPaintTheSwatch) {
  // The entry is written before Show because mode 20 reads its colour from the profile when the
  // dialog opens.
  AppProfile().WriteProfileInt("color", "sand2_color", int(RGB(10, 200, 30)));
  CSprayDlg dialog;
  dialog.mode = 20;
  Show(dialog);
  EXPECT_EQ(dialog.drawColor, RGB(10, 200, 30));
  std::unique_ptr<CDC> dc = dialog.GetDlgItem(IDC_DRAW_COLOR_SWATCH)->GetDC();
  // The point (3, 3) lies inside the swatch, so it shows the swatch's fill once it has been
  // painted.
  EXPECT_TRUE(PumpUntil([&] { return dc->GetPixel(3, 3) == RGB(10, 200, 30); }));
}

TEST_F(SprayDlgTest, PreviewRunsTheModesRoutineOrShowsTheRegion) {
  // Mode 1 gets no routine from these registrations, so its preview must show the region
  // unchanged.
  RegisterSprayPreviews();
  RegisterNoiseHazePreviews();
  CPmImage& image = image_;
  const std::vector<COLORREF> raw = AsShown(image.pixels);
  struct Case {
    int mode;
    std::function<void(const BYTE*, BYTE*, int, int)> routine;
  };
  const Case cases[] = {
      {0, [](const BYTE* i, BYTE* o, int w, int h) { PreviewSpray(i, o, w, h, 10); }},
      {6, [](const BYTE* i, BYTE* o, int w, int h) { PreviewSprayRisingRight(i, o, w, h, 10); }},
      {17, [](const BYTE* i, BYTE* o, int w, int h) { PreviewNoiseGray(i, o, w, h, 50); }},
      {1, nullptr},  // a mode of a family not built yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // Expected starts as the raw region. A registered routine replaces it, and the ASSERT_NE
    // guarantees that the routine changes something.
    std::vector<COLORREF> expected = raw;
    if (c.routine) {
      std::vector<BYTE> in;
      for (COLORREF v : raw) in.insert(in.end(), {GetBValue(v), GetGValue(v), GetRValue(v)});
      std::vector<BYTE> out = in;
      c.routine(in.data(), out.data(), image.width, image.height);
      for (std::size_t p = 0; p < expected.size(); ++p) expected[p] = RGB(out[3 * p + 2], out[3 * p + 1], out[3 * p]);
      ASSERT_NE(expected, raw);
    }
    CSprayDlg dialog;
    dialog.mode = c.mode;
    Show(dialog);
    EXPECT_TRUE(PreviewShows(dialog, expected));
  }
}

TEST_F(SprayDlgTest, OkGivesBothPositions) {
  CSprayDlg dialog;
  dialog.mode = 8;
  const int result = RunModal(dialog, [](CDialog& d) {
    Slider(d, IDC_SLIDER1)->SetPos(33);
    // Mode 8 takes a negative position on slider 2. OK passes both positions on unchanged.
    Slider(d, IDC_SLIDER2)->SetPos(-45);
    QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.position1, 33);
  EXPECT_EQ(dialog.position2, -45);
}

TEST_F(SprayDlgTest, MetalDialog) {
  for (const int mode : {0, 1}) {
    CMetalDlg dialog;
    dialog.mode = mode;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle().toStdString(), mode ? "金属（グレー）" : "金属（カラー）");
    MoveSliders(dialog, {IDC_SLIDER1}, {25});
    // The test expects slider position 25 to show as 15 in the read-out and to reach MetalMap as
    // 55.
    EXPECT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE1) == "15"; }));
    EXPECT_TRUE(PreviewShows(dialog, MethodResult([&](CPmImage& i) {
      const std::size_t stride = std::size_t(i.Stride());
      // The grey mode first runs MetalGreyPass on the base pixels, then the same map as the colour
      // mode.
      if (mode) MetalGreyPass(i.basePixels, i.width, i.height, stride, false);
      MetalMap(i.basePixels, i.pixels, i.width, i.height, stride, 55, false);
    })));
  }
}

TEST_F(SprayDlgTest, MaxMinDialogTitleAndSlantedPreview) {
  CMaxMinBrightnessDlg dialog;
  dialog.mode = 1;
  Show(dialog);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "明るさの最小値");
  EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetPos(), 10);
  dialog.CheckDlgButton(IDC_RADIO1, BST_UNCHECKED);
  dialog.CheckDlgButton(IDC_RADIO6, BST_CHECKED);
  // With radio 6 checked and the slider at 2, the expected call passes 2 and 5.
  MoveSliders(dialog, {IDC_SLIDER1}, {2});
  // The preview's rows run downward: "右斜め" takes the cells (x + t, y - t).
  EXPECT_TRUE(PreviewShows(dialog, MethodResult([](CPmImage& i) {
    BrightnessExtreme(i.basePixels, i.pixels, i.width, i.height, std::size_t(i.Stride()), Extreme::kMinimum, 2, 5,
                      false, false);
  })));
}

TEST_F(SprayDlgTest, ShakeRangesFollowTheImage) {
  CShakeDlg dialog(41, 1);
  Show(dialog);
  // With the arguments 41 and 1, slider 1 must span -20 to 20 and start at 4. Slider 2 must stay
  // fixed at 0.
  EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetRangeMin(), -20);
  EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetRangeMax(), 20);
  EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetPos(), 4);
  EXPECT_EQ(Slider(dialog, IDC_SLIDER2)->GetRangeMax(), 0);
  EXPECT_EQ(Slider(dialog, IDC_SLIDER2)->GetPos(), 0);
}

// The add-noise preview reads the up-down controls: when they report an
// error (text that is no number, or out of their range) the raw region
// shows; their position is never used as a step of 0.
TEST_F(SprayDlgTest, AddNoisePreviewWithBadEditText) {
  // Red is chosen so the single noise dot stands out from the region.
  AppProfile().WriteProfileInt("color", "Noise", int(RGB(255, 0, 0)));
  CAddNoiseDlg dialog;
  Show(dialog);
  EXPECT_EQ(dialog.GetDlgItemText(IDC_VALUE2), "100");
  const std::vector<COLORREF> raw = AsShown(image_.pixels);
  std::vector<COLORREF> dotted = raw;
  dotted[0] = RGB(255, 0, 0);  // one dot at the region's top-left corner
  EXPECT_TRUE(PreviewShows(dialog, dotted));
  dialog.SetDlgItemText(IDC_VALUE2, "abc");
  dialog.SendNotify(IDC_REFRESH_PREVIEW, BN_CLICKED);
  // Text that is not a number makes the preview show the raw region.
  EXPECT_TRUE(PreviewShows(dialog, raw));
  dialog.SetDlgItemText(IDC_VALUE2, "100");
  dialog.SendNotify(IDC_REFRESH_PREVIEW, BN_CLICKED);
  EXPECT_TRUE(PreviewShows(dialog, dotted));
  dialog.SetDlgItemText(IDC_VALUE2, "0");
  dialog.SendNotify(IDC_REFRESH_PREVIEW, BN_CLICKED);
  // A step of 0 counts as an error too, so the raw region shows instead of a preview with a step
  // of 0.
  EXPECT_TRUE(PreviewShows(dialog, raw));
}

}  // namespace

namespace {

// The motion-blur preview covers the whole preview control: a white
// five-pixel frame, and inside it the mean of the pixels five columns
// either side for "水平".
TEST_F(SprayDlgTest, MotionBlurPreview) {
  CMotionBlurDlg dialog;
  Show(dialog);
  std::unique_ptr<CDC> dc = dialog.GetDlgItem(IDC_PREVIEW)->GetDC();
  const auto shown = [&](int x, int y) { return dc->GetPixel(x, y); };
  // Rows are stored bottom-up, so screen row 6 is stored row height - 7.
  const int r = image_.height - 1 - 6;  // screen row 6
  // Each channel is the integer mean of the pixels 5 columns to the left and 5 to the right. Index
  // 2 is red and index 0 is blue in the stored order.
  const auto channel = [&](int x, int c) { return (At(image_, image_.pixels, x - 5, r, c) + At(image_, image_.pixels, x + 5, r, c)) / 2; };
  const COLORREF expected = RGB(channel(6, 2), channel(6, 1), channel(6, 0));
  // (2, 2) lies in the white frame, and (6, 6) is the first pixel inside it.
  EXPECT_TRUE(PumpUntil([&] { return shown(6, 6) == expected && shown(2, 2) == RGB(255, 255, 255); }));
}

}  // namespace
