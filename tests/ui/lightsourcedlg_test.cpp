// The light-source dialog in its three modes: title and captions, the
// spread slider hidden for the frame, ranges from the picture, the colour
// from the profile (kept there even when the dialog is cancelled), the
// light placed by a click, and the rule run on the whole thumbnail with the
// distances scaled.
#include "filters/lightsource/lightsourcedlg.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <memory>
#include <vector>

#include "filters/lightsource/lightsource.h"
#include "platform/ui/profile.h"
#include "platform/ui/qtdc.h"
#include "res/resource_lightsource.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/thumbnail_dialog_fixture.h"

namespace {

// Each test writes the colours into a profile of its own, so that tests
// running side by side do not see each other's colours.
class LightSourceDlgTest : public ThumbnailDialogTest {
 protected:
  void SetUp() override { SetAppProfileFile(sandbox_.File("profile.ini")); }
  void TearDown() override {
    SetAppProfileFile("");
    ThumbnailDialogTest::TearDown();
  }

  static bool Visible(const CDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowVisible(); }

  static std::vector<COLORREF> Pixels(CDC& dc, int w, int h) {
    std::vector<COLORREF> pixels;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pixels.push_back(dc.GetPixel(x, y));
    return pixels;
  }

  // The thumbnail as the preview leaves it: the picture drawn at the
  // thumbnail's scale, then rule on it seen from its bottom row.
  std::vector<COLORREF> Expected(const CDialog& dialog, const std::function<void(const LightPlanes&, double)>& rule) {
    CRect client;
    dialog.GetDlgItem(IDC_THUMBNAIL)->GetClientRect(&client);
    const int w = client.Width(), h = client.Height();
    const float s = ThumbnailScale(w, h, image_.width, image_.height);
    CQtDC drawn(w, h);
    image_.Draw(&drawn, s);
    std::vector<BYTE> in;
    for (const COLORREF c : Pixels(drawn, w, h)) in.insert(in.end(), {GetBValue(c), GetGValue(c), GetRValue(c)});
    std::vector<BYTE> out(in);
    rule(BottomUpBufferPlanes(in.data(), out.data(), w, h), s);
    std::vector<COLORREF> expected;
    for (std::size_t p = 0; p < out.size(); p += 3) expected.push_back(RGB(out[p + 2], out[p + 1], out[p]));
    return expected;
  }

  static bool ThumbnailShows(const CDialog& dialog, const std::vector<COLORREF>& expected) {
    CRect client;
    dialog.GetDlgItem(IDC_THUMBNAIL)->GetClientRect(&client);
    return PumpUntil([&] {
      std::unique_ptr<CDC> dc = dialog.GetDlgItem(IDC_THUMBNAIL)->GetDC();
      return Pixels(*dc, client.Width(), client.Height()) == expected;
    });
  }

  TempDir sandbox_;
};

TEST_F(LightSourceDlgTest, EachModeShowsItsTitleCaptionsAndRanges) {
  UseImage(640, 480);
  struct Case {
    int mode;
    const char* title;
    const char* sizeCaption;
    const char* colourCaption;
    bool spread;
    int sizeMax, sizeStart;
  };
  const Case cases[] = {
      {0, "光源を追加（球体）", "光源の大きさ", "光源の色", true, 80, 40},
      {1, "光源を追加（クロスレーザー）", "光源の大きさ", "光源の色", true, 80, 40},
      {2, "額縁", "額縁の幅", "額縁の色", false, 240, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    CLightSourceDlg dialog;
    dialog.mode = c.mode;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle().toStdString(), c.title);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_LABEL2), c.sizeCaption);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_LABEL3), c.colourCaption);
    for (const int id : {IDC_SLIDER2, IDC_VALUE2, IDC_LABEL1}) EXPECT_EQ(Visible(dialog, id), c.spread) << id;
    EXPECT_EQ(dialog.slider1.GetRangeMin(), 0);
    EXPECT_EQ(dialog.slider1.GetRangeMax(), c.sizeMax);
    EXPECT_EQ(dialog.slider1.GetPos(), c.sizeStart);
    EXPECT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE1) == std::to_string(c.sizeStart); }));
    if (c.spread) {
      EXPECT_EQ(dialog.GetDlgItemText(IDC_LABEL1), "拡散範囲");
      EXPECT_EQ(dialog.slider2.GetRangeMax(), 800);
      EXPECT_EQ(dialog.slider2.GetPos(), 400);
      EXPECT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE2) == "400"; }));
    }
    EXPECT_EQ(dialog.lightX, 320);
    EXPECT_EQ(dialog.lightY, 240);
    // The thumbnail at (30, 30), as wide as before and as tall as the
    // picture's aspect makes it.
    const CRect thumbnail = InClient(dialog, IDC_THUMBNAIL);
    EXPECT_EQ(thumbnail.left, 30);
    EXPECT_EQ(thumbnail.top, 30);
    EXPECT_EQ(thumbnail.Height(), thumbnail.Width() * 480 / 640);
  }
}

TEST_F(LightSourceDlgTest, ColourComesFromTheModesEntryAndIsStoredAtOnce) {
  UseImage(64, 48);
  AppProfile().WriteProfileInt("color", "Light1_cross", int(RGB(10, 200, 30)));
  AppProfile().WriteProfileInt("color", "Light1_gaku", int(RGB(1, 2, 3)));
  CLightSourceDlg dialog;
  dialog.mode = 1;
  const int result = RunModal(dialog, [](CDialog& d) {
    auto& light = dynamic_cast<CLightSourceDlg&>(d);
    EXPECT_EQ(light.lightColor, RGB(10, 200, 30));
    std::unique_ptr<CDC> swatch = d.GetDlgItem(IDC_COLOR_SWATCH)->GetDC();
    EXPECT_TRUE(PumpUntil([&] { return swatch->GetPixel(3, 3) == RGB(10, 200, 30); }));
    AnswerColourDialog(RGB(40, 50, 60));
    light.OnColorButton();
    EXPECT_EQ(light.lightColor, RGB(40, 50, 60));
    EXPECT_EQ(light.red, 40);
    EXPECT_EQ(light.green, 50);
    EXPECT_EQ(light.blue, 60);
    EXPECT_TRUE(PumpUntil([&] { return swatch->GetPixel(3, 3) == RGB(40, 50, 60); }));
    AnswerColourDialog(std::nullopt);
    light.OnColorButton();
    EXPECT_EQ(light.lightColor, RGB(40, 50, 60));
    QTest::mouseClick(d.GetDlgItem(IDCANCEL)->GetWidget(), Qt::LeftButton);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(AppProfile().GetProfileInt("color", "Light1_cross", 0), int(RGB(40, 50, 60)));
  EXPECT_EQ(AppProfile().GetProfileInt("color", "Light1_gaku", 0), int(RGB(1, 2, 3)));
}

// The preview: each mode's rule on the whole thumbnail, the light's place
// and the distances scaled by the thumbnail's scale.
TEST_F(LightSourceDlgTest, PreviewRunsTheModesRuleOnTheScaledThumbnail) {
  UseImage(320, 200);
  AppProfile().WriteProfileInt("color", "Light1_kyu", int(RGB(255, 240, 0)));
  AppProfile().WriteProfileInt("color", "Light1_cross", int(RGB(0, 0, 255)));
  AppProfile().WriteProfileInt("color", "Light1_gaku", int(RGB(90, 60, 30)));
  for (const int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    CLightSourceDlg dialog;
    dialog.mode = mode;
    Show(dialog);
    const int size = dialog.slider1.GetPos(), spread = dialog.slider2.GetPos();
    const BYTE r = dialog.red, g = dialog.green, b = dialog.blue;
    const auto light = [&](const LightPlanes& p, double s) {
      const LightArgs args{int(160 * s), int(100 * s), int(spread * s), int(size * s), r, g, b};
      if (mode == 2)
        DrawPictureFrame(p, int(size * s), r, g, b, false);
      else
        AddLight(p, mode == 0 ? LightShape::kSphere : LightShape::kCrossLaser, args, false);
    };
    const std::vector<COLORREF> expected = Expected(dialog, light);
    EXPECT_TRUE(ThumbnailShows(dialog, expected));
    EXPECT_NE(expected, Expected(dialog, [](const LightPlanes&, double) {}));
  }
}

// A release on the thumbnail places the light (with the window's scale);
// one outside it puts the light outside the picture, and the preview
// follows.
TEST_F(LightSourceDlgTest, ClickPlacesTheLightAnywhere) {
  UseImage(320, 200);
  CLightSourceDlg dialog;
  dialog.mode = 0;
  Show(dialog);
  const CRect thumbnail = InClient(dialog, IDC_THUMBNAIL);
  const double s = ThumbnailScale(thumbnail.Width(), thumbnail.Height(), 320, 200);
  const QPoint at(thumbnail.left + 20, thumbnail.top + 30);
  QTest::mouseMove(dialog.windowHandle(), at);
  QTest::mousePress(dialog.windowHandle(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(dialog.windowHandle(), Qt::LeftButton, {}, at);
  EXPECT_EQ(dialog.lightX, int(20 / s));
  EXPECT_EQ(dialog.lightY, 200 - int(30 / s));
  const int lx = dialog.lightX, ly = dialog.lightY;
  const int size = dialog.slider1.GetPos(), spread = dialog.slider2.GetPos();
  const BYTE r = dialog.red, g = dialog.green, b = dialog.blue;
  EXPECT_TRUE(ThumbnailShows(dialog, Expected(dialog, [&](const LightPlanes& p, double sc) {
    AddLight(p, LightShape::kSphere, {int(lx * sc), int(ly * sc), int(spread * sc), int(size * sc), r, g, b}, false);
  })));

  const QPoint outside(thumbnail.left - 20, thumbnail.bottom + 10);
  QTest::mousePress(dialog.windowHandle(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(dialog.windowHandle(), Qt::LeftButton, {}, outside);
  EXPECT_EQ(dialog.lightX, int(-20 / s));
  EXPECT_EQ(dialog.lightY, 200 - int((thumbnail.Height() + 10) / s));
  EXPECT_LT(dialog.lightX, 0);
  EXPECT_LT(dialog.lightY, 0);

  // A press outside the thumbnail captures nothing: its release moves nothing.
  const int before = dialog.lightX;
  QTest::mousePress(dialog.windowHandle(), Qt::LeftButton, {}, outside);
  QTest::mouseRelease(dialog.windowHandle(), Qt::LeftButton, {}, at);
  EXPECT_EQ(dialog.lightX, before);
}

}  // namespace
