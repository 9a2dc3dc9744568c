// Spray move's dialog: its place and size from the screen's available
// area, its row of controls, the preview cut to the picture (never
// enlarged), the direction's spray on it, the hint and the click of the
// point direction, and the preview of a radius that scales to nothing.
#include "filters/spraymove/spraymovedlg.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QtTest/QTest>
#include <memory>
#include <vector>

#include "filters/spraymove/spraymove.h"
#include "platform/ui/qtdc.h"
#include "res/resource_spraymove.h"
#include "tests/ui/thumbnail_dialog_fixture.h"

namespace {

class SprayMoveDlgTest : public ThumbnailDialogTest {
 protected:
  static QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

  static void Choose(CSprayMoveDlg& dialog, int item) {
    dialog.directionCombo.SetCurSel(item);
    dialog.SendNotify(IDC_COMBO, CBN_SELCHANGE);
  }

  // The preview's pixels, top row first.
  static std::vector<COLORREF> Shown(const CDialog& dialog, int w, int h) {
    std::unique_ptr<CDC> dc = dialog.GetDlgItem(IDC_THUMBNAIL)->GetDC();
    std::vector<COLORREF> shown;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) shown.push_back(dc->GetPixel(x, y));
    return shown;
  }

  // The picture (shown at 1:1) with the direction's spray as the preview
  // computes it on its bottom-up cache, optionally with the hint over it.
  std::vector<COLORREF> Expected(SprayMoveDirection direction, int radius, int px, int py, bool hint) const {
    const int w = image_.width, h = image_.height;
    std::vector<BYTE> cache;
    for (int r = 0; r < h; ++r)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) cache.push_back(At(image_, image_.pixels, x, r, c));
    std::vector<BYTE> out;
    PreviewSprayMoveCache(cache, out, w, h, direction, radius, px, py);
    CQtDC dc(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const BYTE* p = out.data() + (std::size_t(h - 1 - y) * w + x) * 3;
        dc.SetPixelV(x, y, RGB(p[2], p[1], p[0]));
      }
    if (hint) TextOut(&dc, 2, h - 20, CSprayMoveDlg::kClickHint);
    std::vector<COLORREF> shown;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) shown.push_back(dc.GetPixel(x, y));
    return shown;
  }

  bool PreviewShows(const CDialog& dialog, const std::vector<COLORREF>& expected) const {
    return PumpUntil([&] { return Shown(dialog, image_.width, image_.height) == expected; });
  }

};

TEST_F(SprayMoveDlgTest, OpensOverTheScreenWithItsControlsInOneRow) {
  UseImage(40, 30);
  CSprayMoveDlg dialog;
  Show(dialog);
  const int d = Area().width() - 150, e = Area().height() - 60;
  EXPECT_EQ(dialog.windowTitle().toStdString(), "スプレー（移動）");
  EXPECT_EQ(dialog.size(), QSize(d, e));
  EXPECT_EQ(dialog.pos(), Area().topLeft() + QPoint(75, 30));
  const int listWidth = InClient(dialog, IDC_COMBO).Width();
  const int sliderWidth = InClient(dialog, IDC_SLIDER1).Width();
  struct Place {
    int id, x;
  };
  for (const Place p : {Place{IDOK, d - 220}, {IDCANCEL, d - 120}, {IDC_RADIUS_LABEL, d - 580},
                        {IDC_SLIDER1, d - 550}, {IDC_VALUE1, d - 535 + sliderWidth},
                        {IDC_COMBO, d - 610 - listWidth}, {IDC_DIRECTION_LABEL, d - 650 - listWidth}}) {
    EXPECT_EQ(InClient(dialog, p.id).left, p.x) << p.id;
    EXPECT_EQ(InClient(dialog, p.id).top, e - 70) << p.id;
  }
  ASSERT_EQ(dialog.directionCombo.GetCount(), 6);
  const char* items[] = {"右から左へ", "左から右へ", "上から下へ", "下から上へ", "中心から周辺へ", "指定ポイントから周辺へ"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(dialog.directionCombo.GetLBText(i), items[i]);
  EXPECT_EQ(dialog.directionCombo.GetCurSel(), 0);
  EXPECT_EQ(dialog.direction, 0);
  EXPECT_EQ(dialog.slider1.GetRangeMin(), 2);
  EXPECT_EQ(dialog.slider1.GetRangeMax(), 300);
  EXPECT_EQ(dialog.slider1.GetPos(), 10);
  EXPECT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE1) == "10"; }));
}

// A picture smaller than the area is shown at 1:1; a larger one scaled by
// the smaller ratio of the area, (D - 36) x (E - 100), to the picture.
TEST_F(SprayMoveDlgTest, PreviewIsCutToThePictureAndNeverEnlarged) {
  const int d = Area().width() - 150, e = Area().height() - 60;
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{40, 30}, Case{4 * d, 50}, Case{60, 4 * e}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    UseImage(c.width, c.height);
    CSprayMoveDlg dialog;
    Show(dialog);
    const float s = ThumbnailScale(d - 36, e - 100, c.width, c.height);
    const int w = s < 1 ? int(double(s) * c.width) : c.width;
    const int h = s < 1 ? int(double(s) * c.height) : c.height;
    EXPECT_EQ(dialog.previewWidth, w);
    EXPECT_EQ(dialog.previewHeight, h);
    EXPECT_EQ(InClient(dialog, IDC_THUMBNAIL).Size(), CSize(w, h));
  }
}

TEST_F(SprayMoveDlgTest, EachDirectionShowsItsSprayAtOnce) {
  UseImage(40, 30);
  CSprayMoveDlg dialog;
  Show(dialog);
  EXPECT_TRUE(PreviewShows(dialog, Expected(SprayMoveDirection::kRightToLeft, 10, 0, 0, false)));
  for (int item = 1; item < 5; ++item) {
    SCOPED_TRACE(item);
    Choose(dialog, item);
    EXPECT_EQ(dialog.direction, item);
    EXPECT_TRUE(PreviewShows(dialog, Expected(SprayMoveDirection(item), 10, 0, 0, false)));
  }
  dialog.slider1.SetPos(40);
  dialog.SendNotify(IDC_SLIDER1, NM_RELEASEDCAPTURE);
  EXPECT_TRUE(PreviewShows(dialog, Expected(SprayMoveDirection::kFromCentre, 40, 0, 0, false)));
}

// The point direction: the hint over the preview, the centre at (0, 0)
// until a click, a click's release that sets the centre; other directions
// ignore clicks.
TEST_F(SprayMoveDlgTest, PointDirectionTakesItsCentreFromAClick) {
  UseImage(40, 30);
  CSprayMoveDlg dialog;
  Show(dialog);
  const CRect preview = InClient(dialog, IDC_THUMBNAIL);
  const QPoint at(preview.left + 25, preview.top + 6);
  QTest::mousePress(dialog.windowHandle(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(dialog.windowHandle(), Qt::LeftButton, {}, at);
  EXPECT_EQ(dialog.pointX, 0);
  EXPECT_EQ(dialog.pointY, 0);

  Choose(dialog, 5);
  EXPECT_TRUE(PreviewShows(dialog, Expected(SprayMoveDirection::kFromPoint, 10, 0, 0, true)));
  QTest::mousePress(dialog.windowHandle(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(dialog.windowHandle(), Qt::LeftButton, {}, at);
  EXPECT_EQ(dialog.pointX, 25);
  EXPECT_EQ(dialog.pointY, 30 - 6);
  EXPECT_TRUE(PreviewShows(dialog, Expected(SprayMoveDirection::kFromPoint, 10, 25, 24, true)));

  // A release beyond the picture puts the centre outside it.
  const QPoint outside(preview.left + 50, preview.top + 40);
  QTest::mousePress(dialog.windowHandle(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(dialog.windowHandle(), Qt::LeftButton, {}, outside);
  EXPECT_EQ(dialog.pointX, 50);
  EXPECT_EQ(dialog.pointY, -10);
  EXPECT_TRUE(PreviewShows(dialog, Expected(SprayMoveDirection::kFromPoint, 10, 50, -10, true)));
}

// A wide picture scaled below a tenth: the radius 10 scales to 0 and the
// preview shows the scaled picture unfiltered.
TEST_F(SprayMoveDlgTest, RadiusScaledToNothingShowsThePicture) {
  const int d = Area().width() - 150;
  UseImage(12 * d, 240);
  CSprayMoveDlg dialog;
  Show(dialog);
  const int w = dialog.previewWidth, h = dialog.previewHeight;
  ASSERT_GT(h, 0);
  CRect client;
  dialog.GetDlgItem(IDC_THUMBNAIL)->GetClientRect(&client);
  const float s = ThumbnailScale(client.Width(), client.Height(), image_.width, image_.height);
  ASSERT_EQ(int(double(s) * 10), 0);
  CQtDC raw(w, h);
  image_.Draw(&raw, s);
  std::vector<COLORREF> expected;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) expected.push_back(raw.GetPixel(x, y));
  EXPECT_TRUE(PumpUntil([&] { return Shown(dialog, w, h) == expected; }));
}

TEST_F(SprayMoveDlgTest, OkGivesDirectionRadiusAndPoint) {
  UseImage(40, 30);
  CSprayMoveDlg dialog;
  const int result = RunModal(dialog, [](CDialog& d) {
    auto& move = dynamic_cast<CSprayMoveDlg&>(d);
    Choose(move, 5);
    move.slider1.SetPos(77);
    QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.direction, 5);
  EXPECT_EQ(dialog.radius, 77);
  EXPECT_EQ(dialog.pointX, 0);
  EXPECT_EQ(dialog.pointY, 0);
}

}  // namespace
