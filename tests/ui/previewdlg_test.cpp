// The preview-dialog scaffold on a probe dialog whose preview routine
// records its calls: the thumbnail and its red frame, the region at 1:1,
// dragging, read-outs, when the preview is computed, and the variants.
#include "app/previewdlg.h"

#include <QProgressBar>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/plane_fixture.h"
#include "tests/support/bitmap_dc.h"
#include "tests/ui/dialog_driver.h"

namespace {

using namespace dlg;
constexpr DialogControl kProbeControls[] = {
    Frame(IDC_PREVIEW, 7, 7, 50, 50),
    Frame(IDC_THUMBNAIL, 100, 7, 50, 50),
    Trackbar(IDC_SLIDER1, 7, 140, 120, 16),
    ReadOut(IDC_VALUE1, 130, 142, 30, 12),
    Trackbar(IDC_SLIDER2, 7, 160, 120, 16),
    ReadOut(IDC_VALUE2, 130, 162, 30, 12),
    RadioButton("a", IDC_RADIO1, 170, 140, 30, 10, kGroup | kTabStop),
    RadioButton("b", IDC_RADIO2, 170, 152, 30, 10),
    CheckBox("プレビュー", IDC_PREVIEW_CHECK, 170, 166, 50, 10),
    ProgressBar(IDC_PROGRESS, 7, 180, 150, 8, kBorder | kSmooth | kHidden),
    DefPushButton("OK", IDOK, 240, 140, 50, 14, kGroup | kTabStop),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 240, 158, 50, 14),
};
constexpr DialogTemplate kProbeTemplate{.id = 9300, .caption = "probe", .x = 0, .y = 0, .cx = 300, .cy = 200,
                                        .controls = kProbeControls};

// Where the probe puts its statics, in pixels.
constexpr CPoint kPreviewAt(10, 10);
constexpr CPoint kThumbnailAt(150, 10);

struct PreviewCall {
  std::vector<int> positions;
  int width;
  int height;
  std::vector<BYTE> buffer;  // the preview buffer the routine was given
  bool controlsEnabled;
  bool progressVisible;
  int progressUpper;
  bool readOutsEnabled = true;  // the read-outs while the routine runs
};

class ProbeDlg : public CPreviewDlg {
 public:
  ProbeDlg(PreviewVariant variant, CSize thumbnail, CSize preview)
      : CPreviewDlg(kProbeTemplate, nullptr, variant), thumbnail_(thumbnail), preview_(preview) {
    DeclareSlider(IDC_SLIDER1, IDC_VALUE1);
    DeclareSlider(IDC_SLIDER2, IDC_VALUE2, [](int p) { return std::to_string(p / 10) + "." + std::to_string(p % 10); });
    DeclareOptions(IDC_RADIO1, IDC_RADIO2);
  }
  using CPreviewDlg::FitThumbnailToImage;
  using CPreviewDlg::LastThumbnailScale;
  void StepRow() { PreviewRowStep(); }

  std::vector<PreviewCall> calls;
  // Run inside the preview routine, before it inverts the buffer.
  std::function<void(ProbeDlg&)> during;

  CSliderCtrl* Slider(int id) const { return GetDlgItemAs<CSliderCtrl>(id); }
  QProgressBar* Progress() const { return qobject_cast<QProgressBar*>(GetDlgItem(IDC_PROGRESS)->GetWidget()); }

 protected:
  BOOL OnInitDialog() override {
    CPreviewDlg::OnInitDialog();
    previewStatic.MoveWindow(kPreviewAt.x, kPreviewAt.y, preview_.cx, preview_.cy);
    thumbnailStatic.MoveWindow(kThumbnailAt.x, kThumbnailAt.y, thumbnail_.cx, thumbnail_.cy);
    Slider(IDC_SLIDER1)->SetRange(0, 100);
    Slider(IDC_SLIDER2)->SetRange(0, 100);
    Slider(IDC_SLIDER1)->SetPos(10);
    Slider(IDC_SLIDER2)->SetPos(25);
    return TRUE;
  }

  // Records the call and shows the region inverted.
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override {
    if (during) during(*this);
    PreviewCall call{positions, width, height, {}, IsWindowEnabled() && GetDlgItem(IDOK)->IsWindowEnabled(),
                     !Progress()->isHidden(), Progress()->maximum(),
                     GetDlgItem(IDC_VALUE1)->IsWindowEnabled() && GetDlgItem(IDC_VALUE2)->IsWindowEnabled()};
    RunPreviewBuffers(memDC, previewDC, width, height, [&](const BYTE* in, BYTE* out, int w, int h) {
      call.buffer.assign(in, in + std::size_t(w) * std::size_t(h) * 3);
      for (std::size_t k = 0; k < call.buffer.size(); ++k) out[k] = BYTE(255 - in[k]);
    });
    calls.push_back(call);
  }

 private:
  CSize thumbnail_;
  CSize preview_;
};

// Image pixels name their place: blue the column, green the stored row,
// red 7.
COLORREF ImageColour(int x, int storedRow) { return RGB(7, BYTE(storedRow), BYTE(x)); }
COLORREF Inverted(COLORREF c) { return RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c)); }

class PreviewDlgTest : public testing::Test {
 protected:
  void TearDown() override { SetPreviewImageSource(nullptr); }

  void UseImage(int width, int height) {
    SetSize(image_, width, height);
    delete[] image_.pixels;  // a test may show several pictures
    image_.pixels = MakePlane(image_, [](int x, int r, int c) { return c == 0 ? x : c == 1 ? r : 7; });
    SetPreviewImageSource([this] { return &image_; });
  }

  // Shows the dialog and waits for its first paint.
  static void Show(ProbeDlg& dialog) {
    ASSERT_TRUE(dialog.Create());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(30);
  }

  static COLORREF Pixel(const CDialog& dialog, int id, int x, int y) {
    return dialog.GetDlgItem(id)->GetDC()->GetPixel(x, y);
  }

  // A point of the thumbnail in the dialog's client coordinates.
  static QPoint InThumbnail(int x, int y) { return {kThumbnailAt.x + x, kThumbnailAt.y + y}; }

  static void Press(ProbeDlg& d, QPoint p) { QTest::mousePress(d.windowHandle(), Qt::LeftButton, {}, p); }
  static void Move(ProbeDlg& d, QPoint p) { QTest::mouseMove(d.windowHandle(), p); }
  static void Release(ProbeDlg& d, QPoint p) { QTest::mouseRelease(d.windowHandle(), Qt::LeftButton, {}, p); }

  CPmImage image_;
};

// ---- the frame ----------------------------------------------------------------------

TEST(PreviewFrame, GeometryFollowsTheTruncatedFormulas) {
  struct Case {
    const char* name;
    float scale;
    int previewX, previewY, pw, ph, imageWidth, imageHeight;
    CRect frame;
  };
  const Case cases[] = {
      // One pixel inside the region on the left, right and bottom, on it at the top.
      {"OneToOne", 1.0f, 0, 0, 10, 8, 40, 30, CRect(1, 22, 9, 29)},
      {"HalfScale", 0.5f, 20, 10, 16, 12, 80, 60, CRect(11, 19, 17, 24)},
      // Each edge truncated on its own: top = trunc(13 - 6.0000002 + 1) = 7.
      {"TruncatedAtEachStep", 0.3f, 7, 3, 10, 20, 100, 50, CRect(3, 7, 4, 13)},
      // 40 / 4000 held as a float is just below 0.01.
      {"ScaleInSinglePrecision", ThumbnailScale(40, 30, 4000, 3000), 0, 0, 1000, 800, 4000, 3000,
       CRect(1, 21, 8, 28)},
      // An image smaller than the preview: cut to the scaled image.
      {"CutToTheImage", 2.0f, 0, 0, 30, 25, 20, 15, CRect(1, 0, 40, 29)},
      // A region narrower than two thumbnail pixels leaves nothing.
      {"NothingLeft", ThumbnailScale(20, 15, 4000, 3000), 0, 0, 10, 10, 4000, 3000, CRect(0, 0, 0, 0)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PreviewFrameRect(c.scale, c.previewX, c.previewY, c.pw, c.ph, c.imageWidth, c.imageHeight), c.frame)
        << c.name;
}

TEST(PreviewFrame, ThumbnailScaleIsTheSmallerRatio) {
  EXPECT_EQ(ThumbnailScale(40, 30, 80, 40), 0.5f);
  EXPECT_EQ(ThumbnailScale(40, 30, 20, 30), 1.0f);
  EXPECT_EQ(ThumbnailScale(40, 30, 4000, 3000), float(0.01));
}

// ---- painting -------------------------------------------------------------------------

TEST_F(PreviewDlgTest, PaintShowsTheThumbnailWithItsFrameAndTheFilteredRegion) {
  UseImage(40, 30);
  ProbeDlg dialog(PreviewVariant::kDrag, CSize(40, 30), CSize(10, 8));
  Show(dialog);
  ASSERT_EQ(dialog.calls.size(), 1u);
  EXPECT_EQ(dialog.LastThumbnailScale(), 1.0f);

  // The frame (1, 22) - (9, 29) in red over the image, top row first.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      const bool frame = ((x == 1 || x == 9) && y >= 22 && y <= 29) || ((y == 22 || y == 29) && x >= 1 && x <= 9);
      ASSERT_EQ(Pixel(dialog, IDC_THUMBNAIL, x, y), frame ? RGB(255, 0, 0) : ImageColour(x, 29 - y)) << x << "," << y;
    }

  // The routine got the region's pixels top-down: stored rows 7 to 0 of
  // columns 0 to 9, blue, green, red; the preview shows its result.
  const PreviewCall& call = dialog.calls[0];
  EXPECT_EQ(call.width, 10);
  EXPECT_EQ(call.height, 8);
  EXPECT_EQ(call.positions, (std::vector<int>{10, 25}));
  std::vector<BYTE> expected;
  for (int row = 7; row >= 0; --row)
    for (int x = 0; x < 10; ++x) expected.insert(expected.end(), {BYTE(x), BYTE(row), 7});
  EXPECT_EQ(call.buffer, expected);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(Pixel(dialog, IDC_PREVIEW, x, y), Inverted(ImageColour(x, 7 - y)));
}

TEST_F(PreviewDlgTest, ImageSmallerThanThePreviewWritesOnlyItsOwnPixels) {
  UseImage(8, 6);
  ProbeDlg dialog(PreviewVariant::kDrag, CSize(40, 30), CSize(10, 8));
  Show(dialog);
  ASSERT_EQ(dialog.calls.size(), 1u);
  EXPECT_EQ(dialog.calls[0].width, 8);
  EXPECT_EQ(dialog.calls[0].height, 6);
  EXPECT_EQ(Pixel(dialog, IDC_PREVIEW, 7, 5), Inverted(ImageColour(7, 0)));
  // Outside the region the static keeps its black outline.
  EXPECT_EQ(Pixel(dialog, IDC_PREVIEW, 9, 7), RGB(0, 0, 0));

  // A drag anywhere leaves the region at the whole image.
  Press(dialog, InThumbnail(20, 10));
  Move(dialog, InThumbnail(35, 2));
  Release(dialog, InThumbnail(35, 2));
  EXPECT_EQ(dialog.previewX, 0);
  EXPECT_EQ(dialog.previewY, 0);
}

// ---- dragging ---------------------------------------------------------------------------

TEST_F(PreviewDlgTest, DraggingPlacesTheRegionsLowerLeftCornerInsideTheImage) {
  // An 80 x 60 image in a 40 x 30 thumbnail: two image pixels per thumbnail
  // pixel; a 10 x 8 preview.
  struct Case {
    const char* name;
    std::vector<QPoint> moves;  // after pressing at (4, 20) of the thumbnail
    QPoint release;
    int previewX, previewY;
  };
  const Case cases[] = {
      {"ClickWithoutMoving", {}, InThumbnail(4, 20), 8, 20},
      {"DragInside", {InThumbnail(10, 10)}, InThumbnail(15, 5), 30, 50},
      {"BeyondTheRightAndTopEdges", {InThumbnail(60, -20)}, InThumbnail(140, -50), 70, 52},
      {"BeyondTheLeftAndBottomEdges", {InThumbnail(-5, 40)}, InThumbnail(-30, 90), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseImage(80, 60);
    ProbeDlg dialog(PreviewVariant::kDrag, CSize(40, 30), CSize(10, 8));
    Show(dialog);
    Press(dialog, InThumbnail(4, 20));
    EXPECT_TRUE(dialog.HasCapture());
    for (const QPoint& p : c.moves) Move(dialog, p);
    Release(dialog, c.release);
    EXPECT_FALSE(dialog.HasCapture());
    EXPECT_EQ(dialog.previewX, c.previewX);
    EXPECT_EQ(dialog.previewY, c.previewY);
    // The released drag computes the preview of the new region.
    ASSERT_TRUE(PumpUntil([&] { return dialog.calls.size() == 2; }));
    EXPECT_EQ(dialog.calls.back().buffer[0], BYTE(c.previewX));            // blue: its left column
    EXPECT_EQ(dialog.calls.back().buffer[1], BYTE(c.previewY + 8 - 1));  // green: its top stored row
  }
}

TEST_F(PreviewDlgTest, WhileDraggingOnlyTheRawRegionFollows) {
  UseImage(80, 60);
  ProbeDlg dialog(PreviewVariant::kDrag, CSize(40, 30), CSize(10, 8));
  Show(dialog);
  Press(dialog, InThumbnail(4, 20));
  Move(dialog, InThumbnail(10, 10));
  // The raw region at (20, 40): its top-left pixel is column 20, stored row 47.
  ASSERT_TRUE(PumpUntil([&] { return Pixel(dialog, IDC_PREVIEW, 0, 0) == ImageColour(20, 47); }));
  Move(dialog, InThumbnail(12, 10));
  ASSERT_TRUE(PumpUntil([&] { return Pixel(dialog, IDC_PREVIEW, 0, 0) == ImageColour(24, 47); }));
  EXPECT_EQ(dialog.calls.size(), 1u);
  Release(dialog, InThumbnail(12, 10));
  ASSERT_TRUE(PumpUntil([&] { return dialog.calls.size() == 2; }));
  EXPECT_EQ(Pixel(dialog, IDC_PREVIEW, 0, 0), Inverted(ImageColour(24, 47)));
}

TEST_F(PreviewDlgTest, PressOutsideTheThumbnailStartsNoDrag) {
  UseImage(80, 60);
  ProbeDlg dialog(PreviewVariant::kDrag, CSize(40, 30), CSize(10, 8));
  Show(dialog);
  for (const QPoint& p : {QPoint(kPreviewAt.x + 2, kPreviewAt.y + 2), InThumbnail(40, 5), InThumbnail(5, 30)}) {
    Press(dialog, p);
    EXPECT_FALSE(dialog.HasCapture());
    Move(dialog, InThumbnail(10, 10));
    Release(dialog, InThumbnail(10, 10));
  }
  EXPECT_EQ(dialog.previewX, 0);
  EXPECT_EQ(dialog.previewY, 0);
}

TEST_F(PreviewDlgTest, ClickToPlaceMovesTheRegionOnReleaseOnly) {
  UseImage(80, 60);
  ProbeDlg dialog(PreviewVariant::kClickToPlace, CSize(40, 30), CSize(10, 8));
  Show(dialog);
  Press(dialog, InThumbnail(4, 20));
  EXPECT_FALSE(dialog.HasCapture());
  Move(dialog, InThumbnail(10, 10));
  EXPECT_EQ(dialog.previewX, 0);
  Release(dialog, InThumbnail(10, 10));
  EXPECT_EQ(dialog.previewX, 20);
  EXPECT_EQ(dialog.previewY, 40);
  ASSERT_TRUE(PumpUntil([&] { return dialog.calls.size() == 2; }));
  // A release outside the thumbnail changes nothing.
  Release(dialog, InThumbnail(50, 10));
  EXPECT_EQ(dialog.previewX, 20);
}

// ---- read-outs and the recompute rule ----------------------------------------------------

TEST_F(PreviewDlgTest, ReadOutsShowTheSlidersInTheirForms) {
  UseImage(40, 30);
  ProbeDlg dialog(PreviewVariant::kDrag, CSize(40, 30), CSize(10, 8));
  Show(dialog);
  EXPECT_EQ(dialog.GetDlgItemText(IDC_VALUE1), "10");
  EXPECT_EQ(dialog.GetDlgItemText(IDC_VALUE2), "2.5");
  dialog.Slider(IDC_SLIDER1)->SetPos(37);
  dialog.Slider(IDC_SLIDER2)->SetPos(40);
  ASSERT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE1) == "37"; }));
  ASSERT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE2) == "4.0"; }));
}

TEST_F(PreviewDlgTest, PreviewIsComputedOnReleasesAndClicksNotOnKeys) {
  UseImage(40, 30);
  ProbeDlg dialog(PreviewVariant::kDrag, CSize(40, 30), CSize(10, 8));
  Show(dialog);
  ASSERT_EQ(dialog.calls.size(), 1u);  // the first paint

  // Keys move the slider and its read-out, not the preview.
  QWidget* slider = dialog.Slider(IDC_SLIDER1)->GetWidget();
  slider->setFocus();
  QTest::keyClick(slider, Qt::Key_Right);
  ASSERT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE1) == "11"; }));
  QTest::qWait(50);
  EXPECT_EQ(dialog.calls.size(), 1u);

  // A mouse release on the slider recomputes, with the positions of the controls.
  CRect thumb;
  dialog.Slider(IDC_SLIDER1)->GetThumbRect(&thumb);
  QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint((thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2));
  ASSERT_TRUE(PumpUntil([&] { return dialog.calls.size() == 2; }));
  EXPECT_EQ(dialog.calls[1].positions, (std::vector<int>{11, 25}));

  // So does a click on an option.
  QTest::mouseClick(dialog.GetDlgItem(IDC_RADIO2)->GetWidget(), Qt::LeftButton);
  ASSERT_TRUE(PumpUntil([&] { return dialog.calls.size() == 3; }));

  // An uncovered dialog repaints and recomputes as well.
  dialog.hide();
  dialog.show();
  ASSERT_TRUE(PumpUntil([&] { return dialog.calls.size() == 4; }));
}

// ---- variants ----------------------------------------------------------------------------

TEST_F(PreviewDlgTest, CheckBoxCheckedAtStartTurnsTheComputationOff) {
  UseImage(40, 30);
  ProbeDlg dialog(PreviewVariant::kCheckBox, CSize(40, 30), CSize(10, 8));
  Show(dialog);
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_PREVIEW_CHECK), BST_CHECKED);
  ASSERT_EQ(dialog.calls.size(), 1u);
  EXPECT_FALSE(dialog.calls[0].progressVisible);
  EXPECT_EQ(dialog.calls[0].progressUpper, 8);
  EXPECT_EQ(dialog.Progress()->value(), 8);

  // Unchecked: the click repaints, the raw region shows, nothing is computed.
  QTest::mouseClick(dialog.GetDlgItem(IDC_PREVIEW_CHECK)->GetWidget(), Qt::LeftButton);
  ASSERT_TRUE(PumpUntil([&] { return Pixel(dialog, IDC_PREVIEW, 0, 0) == ImageColour(0, 7); }));
  dialog.Slider(IDC_SLIDER1)->SetPos(50);
  QTest::mouseClick(dialog.GetDlgItem(IDC_RADIO1)->GetWidget(), Qt::LeftButton);
  QTest::qWait(50);
  EXPECT_EQ(dialog.calls.size(), 1u);

  QTest::mouseClick(dialog.GetDlgItem(IDC_PREVIEW_CHECK)->GetWidget(), Qt::LeftButton);
  ASSERT_TRUE(PumpUntil([&] { return dialog.calls.size() == 2; }));
  EXPECT_EQ(dialog.calls[1].positions, (std::vector<int>{50, 25}));
}

TEST_F(PreviewDlgTest, CheckBoxWithProgressDisablesTheControlsWhileComputing) {
  UseImage(40, 5);  // the region is 5 rows high, the preview 8
  ProbeDlg dialog(PreviewVariant::kCheckBoxProgress, CSize(40, 30), CSize(10, 8));
  Show(dialog);
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_PREVIEW_CHECK), BST_UNCHECKED);
  EXPECT_TRUE(dialog.Progress()->isHidden());
  EXPECT_TRUE(dialog.calls.empty());

  // Checking shows the bar over the preview's height and asks for no repaint.
  QTest::mouseClick(dialog.GetDlgItem(IDC_PREVIEW_CHECK)->GetWidget(), Qt::LeftButton);
  EXPECT_FALSE(dialog.Progress()->isHidden());
  EXPECT_EQ(dialog.Progress()->maximum(), 8);
  QTest::qWait(50);
  EXPECT_TRUE(dialog.calls.empty());

  // The next repaint computes, with the controls disabled and the bar
  // running over the region's height; the routine steps it.
  dialog.during = [](ProbeDlg& d) {
    for (int row = 0; row < 3; ++row) d.StepRow();
  };
  QTest::mouseClick(dialog.GetDlgItem(IDC_RADIO1)->GetWidget(), Qt::LeftButton);
  ASSERT_TRUE(PumpUntil([&] { return dialog.calls.size() == 1; }));
  EXPECT_FALSE(dialog.calls[0].controlsEnabled);
  EXPECT_TRUE(dialog.calls[0].readOutsEnabled);
  EXPECT_TRUE(dialog.calls[0].progressVisible);
  EXPECT_EQ(dialog.calls[0].progressUpper, 5);
  EXPECT_EQ(dialog.Progress()->value(), 3);
  EXPECT_TRUE(dialog.IsWindowEnabled());
  EXPECT_TRUE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
  EXPECT_TRUE(dialog.Slider(IDC_SLIDER1)->IsWindowEnabled());
  // Enabling the controls again asks for no further preview.
  QTest::qWait(50);
  EXPECT_EQ(dialog.calls.size(), 1u);

  // Unchecking hides the bar again.
  QTest::mouseClick(dialog.GetDlgItem(IDC_PREVIEW_CHECK)->GetWidget(), Qt::LeftButton);
  EXPECT_TRUE(dialog.Progress()->isHidden());
}

TEST_F(PreviewDlgTest, ThumbnailOnlyFiltersTheWholeThumbnail) {
  struct Case {
    int imageWidth, imageHeight;
    CSize fitted;  // from a 60 x 40 thumbnail
  };
  for (const Case& c : {Case{80, 40, CSize(60, 30)}, Case{30, 60, CSize(20, 40)}, Case{50, 50, CSize(40, 40)}}) {
    SCOPED_TRACE(c.imageWidth);
    UseImage(c.imageWidth, c.imageHeight);
    ProbeDlg dialog(PreviewVariant::kThumbnailOnly, CSize(60, 40), CSize(10, 8));
    ASSERT_TRUE(dialog.Create());
    dialog.FitThumbnailToImage(15, 15);
    QTest::qWait(30);
    CRect r;
    dialog.GetDlgItem(IDC_THUMBNAIL)->GetWindowRect(&r);
    dialog.ScreenToClient(&r);
    EXPECT_EQ(r, CRect(15, 15, 15 + c.fitted.cx, 15 + c.fitted.cy));
    ASSERT_TRUE(PumpUntil([&] { return !dialog.calls.empty(); }));
    const PreviewCall& call = dialog.calls.back();
    EXPECT_EQ(CSize(call.width, call.height), c.fitted);
    // The routine filtered the scaled image, which fills the thumbnail.
    CBitmapDC scaled(c.fitted.cx, c.fitted.cy);
    image_.Draw(&scaled, dialog.LastThumbnailScale());
    for (int y = 0; y < c.fitted.cy; ++y)
      for (int x = 0; x < c.fitted.cx; ++x)
        ASSERT_EQ(Pixel(dialog, IDC_THUMBNAIL, x, y), Inverted(scaled.GetPixel(x, y))) << x << "," << y;
    // No region and no dragging.
    Press(dialog, QPoint(20, 20));
    EXPECT_FALSE(dialog.HasCapture());
    Release(dialog, QPoint(20, 20));
  }
}

TEST_F(PreviewDlgTest, NoPreviewPaintsNothing) {
  UseImage(40, 30);
  ProbeDlg dialog(PreviewVariant::kNone, CSize(40, 30), CSize(10, 8));
  Show(dialog);
  dialog.Invalidate();
  QTest::qWait(30);
  EXPECT_TRUE(dialog.calls.empty());
  EXPECT_EQ(Pixel(dialog, IDC_THUMBNAIL, 5, 5), Pixel(dialog, IDC_THUMBNAIL, 6, 6));  // blank, not the image
  EXPECT_NE(Pixel(dialog, IDC_THUMBNAIL, 5, 5), ImageColour(5, 24));
}

}  // namespace
