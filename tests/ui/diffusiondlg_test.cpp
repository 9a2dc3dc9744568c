// The four light-diffusion dialogs: their sliders and read-outs, the
// Preview check box that alone starts a computation, the controls disabled
// while it runs (read-outs and texts left enabled), its progress bar, the
// preview's pixels and the values OK hands over.
#include <QProgressBar>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "filters/diffusion/diffusiondlg.h"
#include "res/resource_diffusion.h"
#include "tests/engine/plane_fixture.h"
#include "tests/ui/dialog_driver.h"

namespace {

// A 30 x 20 black picture, smaller than the preview, with one white pixel at
// column 10, stored row 10 (screen row 9 of the region).
class DiffusionDlgTest : public testing::Test {
 protected:
  void SetUp() override {
    SetSize(image_, 30, 20);
    image_.pixels = MakePlane(image_, [](int x, int r, int) { return x == 10 && r == 10 ? 255 : 0; });
    SetPreviewImageSource([this] { return &image_; });
  }
  void TearDown() override { SetPreviewImageSource(nullptr); }

  CPmImage image_;
};

CSliderCtrl* Slider(const CDialog& dialog, int id) { return dialog.GetDlgItemAs<CSliderCtrl>(id); }
QProgressBar* Progress(const CDialog& dialog) { return Widget<QProgressBar>(dialog, IDC_PROGRESS); }
BYTE PreviewGrey(const CDialog& dialog, int x, int y) {
  return GetRValue(dialog.GetDlgItem(IDC_PREVIEW)->GetDC()->GetPixel(x, y));
}

struct SliderLook {
  int id;
  int readOut;
  int minimum, maximum, start;
  const char* text;  // the read-out at the start
};

struct DialogLook {
  const char* title;
  std::function<std::unique_ptr<CDialog>()> make;
  std::vector<SliderLook> sliders;
};

const std::vector<DialogLook>& Looks() {
  static const SliderLook radius{IDC_SLIDER1, IDC_VALUE1, 1, 150, 20, "20"};
  static const std::vector<DialogLook> looks = {
      {"クラウド", [] { return std::make_unique<CCloudDlg>(); },
       {radius, {IDC_SLIDER2, IDC_VALUE2, 0, 255, 255, "255"}}},
      {"ライン", [] { return std::make_unique<CLineLightDlg>(); },
       {radius, {IDC_SLIDER2, IDC_VALUE2, -90, 90, 0, "0°"}, {IDC_SLIDER3, IDC_VALUE3, 0, 255, 255, "255"}}},
      {"クロス", [] { return std::make_unique<CCrossLightDlg>(); },
       {radius,
        {IDC_SLIDER2, IDC_VALUE2, -90, 90, 45, "45°"},
        {IDC_SLIDER3, IDC_VALUE3, -90, 90, -45, "-45°"},
        {IDC_SLIDER4, IDC_VALUE4, 0, 255, 255, "255"}}},
      {"スノー", [] { return std::make_unique<CSnowDlg>(); },
       {radius,
        {IDC_SLIDER2, IDC_VALUE2, -90, 90, -30, "-30°"},
        {IDC_SLIDER3, IDC_VALUE3, -90, 90, 30, "30°"},
        {IDC_SLIDER4, IDC_VALUE4, -90, 90, 90, "90°"},
        {IDC_SLIDER5, IDC_VALUE5, 0, 255, 255, "255"}}},
  };
  return looks;
}

TEST_F(DiffusionDlgTest, StartLooksAndNoComputationUntilChecked) {
  for (const DialogLook& look : Looks()) {
    SCOPED_TRACE(look.title);
    std::unique_ptr<CDialog> dialog = look.make();
    ASSERT_TRUE(dialog->Create());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    EXPECT_EQ(dialog->windowTitle().toStdString(), look.title);
    for (const SliderLook& s : look.sliders) {
      EXPECT_EQ(Slider(*dialog, s.id)->GetRangeMin(), s.minimum);
      EXPECT_EQ(Slider(*dialog, s.id)->GetRangeMax(), s.maximum);
      EXPECT_EQ(Slider(*dialog, s.id)->GetPos(), s.start);
      EXPECT_TRUE(PumpUntil([&] { return dialog->GetDlgItemText(s.readOut) == s.text; })) << s.text;
    }
    EXPECT_EQ(dialog->IsDlgButtonChecked(IDC_PREVIEW_CHECK), BST_UNCHECKED);
    EXPECT_TRUE(Progress(*dialog)->isHidden());
    // The raw region: the white pixel alone.
    ASSERT_TRUE(PumpUntil([&] { return PreviewGrey(*dialog, 10, 9) == 255; }));
    dialog->SendNotify(IDC_SLIDER1, NM_RELEASEDCAPTURE);
    QTest::qWait(50);
    EXPECT_EQ(PreviewGrey(*dialog, 11, 9), 0);
  }
}

// Records, from inside its preview routine, which controls are enabled.
class WatchedCloudDlg : public CCloudDlg {
 public:
  struct Seen {
    std::vector<int> enabled;  // of the ids watched, in their order
    bool staticsEnabled = false;
  };
  std::vector<Seen> runs;
  static constexpr int kWatched[] = {IDOK,         IDCANCEL,    IDC_PREVIEW_CHECK, IDC_SLIDER1, IDC_SLIDER2,
                                     IDC_PREVIEW,  IDC_THUMBNAIL, IDC_PROGRESS,    IDC_VALUE1,  IDC_VALUE2};

 protected:
  void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) override {
    Seen seen;
    for (const int id : kWatched) seen.enabled.push_back(GetDlgItem(id)->IsWindowEnabled() ? 1 : 0);
    seen.staticsEnabled = true;
    for (QWidget* child : findChildren<QWidget*>())
      if (child->property("pmCtrlId").toInt() == IDC_STATIC && !child->isEnabled()) seen.staticsEnabled = false;
    runs.push_back(seen);
    CCloudDlg::RunPreview(memDC, previewDC, positions, width, height);
  }
};

TEST_F(DiffusionDlgTest, CheckBoxComputesWithTheListedControlsDisabledAndShowsProgress) {
  WatchedCloudDlg dialog;
  ASSERT_TRUE(dialog.Create());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QTest::qWait(30);

  // Checking shows the bar over the preview's height, and computes nothing
  // until the next repaint.
  QTest::mouseClick(dialog.GetDlgItem(IDC_PREVIEW_CHECK)->GetWidget(), Qt::LeftButton);
  EXPECT_FALSE(Progress(dialog)->isHidden());
  CRect preview;
  dialog.GetDlgItem(IDC_PREVIEW)->GetWindowRect(&preview);
  EXPECT_EQ(Progress(dialog)->maximum(), preview.Height());
  EXPECT_EQ(Progress(dialog)->value(), 0);
  QTest::qWait(50);
  EXPECT_TRUE(dialog.runs.empty());

  // A released slider repaints: one computation, the listed controls
  // disabled, read-outs and texts enabled, one step per row of the region.
  dialog.SendNotify(IDC_SLIDER1, NM_RELEASEDCAPTURE);
  ASSERT_TRUE(PumpUntil([&] { return dialog.runs.size() == 1; }));
  EXPECT_EQ(dialog.runs[0].enabled, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 1, 1}));
  EXPECT_TRUE(dialog.runs[0].staticsEnabled);
  EXPECT_EQ(Progress(dialog)->maximum(), 20);
  EXPECT_EQ(Progress(dialog)->value(), 20);
  for (const int id : WatchedCloudDlg::kWatched) EXPECT_TRUE(dialog.GetDlgItem(id)->IsWindowEnabled()) << id;

  // The glow of the white pixel: 127 ten columns away, 191 at five.
  EXPECT_EQ(PreviewGrey(dialog, 20, 9), 127);
  EXPECT_EQ(PreviewGrey(dialog, 5, 9), 191);
  EXPECT_EQ(PreviewGrey(dialog, 10, 19), 127);  // ten rows below
  EXPECT_EQ(PreviewGrey(dialog, 10, 0), 140);   // nine above: 12.75 x 11

  // Unchecked: the bar hides and the next repaint shows the raw region.
  QTest::mouseClick(dialog.GetDlgItem(IDC_PREVIEW_CHECK)->GetWidget(), Qt::LeftButton);
  EXPECT_TRUE(Progress(dialog)->isHidden());
  dialog.SendNotify(IDC_SLIDER2, NM_RELEASEDCAPTURE);
  ASSERT_TRUE(PumpUntil([&] { return PreviewGrey(dialog, 20, 9) == 0; }));
  EXPECT_EQ(dialog.runs.size(), 1u);
}

// The controls are disabled while the preview computes; the focus the user
// gave a slider comes back to it afterwards, so the arrow keys go on moving
// it (not into the read-out that the disabling handed the focus to).
TEST_F(DiffusionDlgTest, FocusStaysOnTheSliderThroughAPreview) {
  for (const DialogLook& look : Looks()) {
    SCOPED_TRACE(look.title);
    std::unique_ptr<CDialog> dialog = look.make();
    ASSERT_TRUE(dialog->Create());
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QTest::mouseClick(dialog->GetDlgItem(IDC_PREVIEW_CHECK)->GetWidget(), Qt::LeftButton);
    for (const SliderLook& s : look.sliders) {
      SCOPED_TRACE(s.id);
      QWidget* slider = dialog->GetDlgItem(s.id)->GetWidget();
      slider->setFocus(Qt::TabFocusReason);
      ASSERT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == slider; }));
      Progress(*dialog)->setValue(0);
      dialog->SendNotify(s.id, NM_RELEASEDCAPTURE);
      ASSERT_TRUE(PumpUntil([&] { return Progress(*dialog)->value() == 20; }));
      QTest::qWait(20);
      EXPECT_EQ(QApplication::focusWidget(), slider);
      const int before = Slider(*dialog, s.id)->GetPos();
      QTest::keyClick(QApplication::focusWidget(), s.start == s.maximum ? Qt::Key_Left : Qt::Key_Right);
      EXPECT_NE(Slider(*dialog, s.id)->GetPos(), before);
    }
  }
}

// The line at 30 degrees rises to the right in the preview as in the image.
TEST_F(DiffusionDlgTest, LinePreviewLeansAsTheImage) {
  CLineLightDlg dialog;
  ASSERT_TRUE(dialog.Create());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  Slider(dialog, IDC_SLIDER2)->SetPos(30);
  QTest::mouseClick(dialog.GetDlgItem(IDC_PREVIEW_CHECK)->GetWidget(), Qt::LeftButton);
  dialog.SendNotify(IDC_SLIDER2, NM_RELEASEDCAPTURE);
  // Ten columns right, five rows up on screen: d = sqrt(125), 12.75 x (20 - d).
  ASSERT_TRUE(PumpUntil([&] { return PreviewGrey(dialog, 20, 4) == 112; }));
  EXPECT_EQ(PreviewGrey(dialog, 20, 14), 0);
  EXPECT_EQ(PreviewGrey(dialog, 0, 14), 112);
  EXPECT_EQ(PreviewGrey(dialog, 0, 4), 0);
}

TEST_F(DiffusionDlgTest, OkHandsOverThePositions) {
  CCloudDlg cloud;
  ASSERT_EQ(RunModal(cloud,
                     [](CDialog& d) {
                       Slider(d, IDC_SLIDER1)->SetPos(33);
                       Slider(d, IDC_SLIDER2)->SetPos(201);
                       QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
                     }),
            IDOK);
  EXPECT_EQ(cloud.radius, 33);
  EXPECT_EQ(cloud.threshold, 201);

  CLineLightDlg line;
  ASSERT_EQ(RunModal(line, [](CDialog& d) { QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton); }),
            IDOK);
  EXPECT_EQ(line.radius, 20);
  EXPECT_EQ(line.angle, 0);
  EXPECT_EQ(line.threshold, 255);

  CCrossLightDlg cross;
  ASSERT_EQ(RunModal(cross,
                     [](CDialog& d) {
                       Slider(d, IDC_SLIDER3)->SetPos(-90);
                       QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
                     }),
            IDOK);
  EXPECT_EQ(cross.radius, 20);
  EXPECT_EQ(cross.angle1, 45);
  EXPECT_EQ(cross.angle2, -90);
  EXPECT_EQ(cross.threshold, 255);

  CSnowDlg snow;
  ASSERT_EQ(RunModal(snow, [](CDialog& d) { QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton); }),
            IDOK);
  EXPECT_EQ(snow.radius, 20);
  EXPECT_EQ(snow.angle1, -30);
  EXPECT_EQ(snow.angle2, 30);
  EXPECT_EQ(snow.angle3, 90);
  EXPECT_EQ(snow.threshold, 255);
  EXPECT_NE(snow.previewCheck, nullptr);
}

}  // namespace
