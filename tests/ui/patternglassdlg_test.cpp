// The pattern dialog's radius limit and background colour, and the square
// pyramid's apex limits: ranges that follow another slider only when its
// thumb is released.
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <optional>

#include "filters/art/glasseffectdlg.h"
#include "filters/mosaic/patterndlg.h"
#include "platform/ui/profile.h"
#include "res/resource_pattern.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/dialog_driver.h"
#include "tests/ui/preview_image_fixture.h"

namespace {

class PatternGlassDlgTest : public PreviewImageTest {
 protected:
  void SetUp() override {
    PreviewImageTest::SetUp();
    SetAppProfileFile(sandbox_.File("profile.ini"));
  }
  void TearDown() override {
    SetAppProfileFile("");
    PreviewImageTest::TearDown();
  }

  static CSliderCtrl* Slider(const CDialog& dialog, int id) { return dialog.GetDlgItemAs<CSliderCtrl>(id); }
  static void ExpectRange(const CDialog& dialog, int id, int min, int max, int pos) {
    EXPECT_EQ(Slider(dialog, id)->GetRangeMin(), min) << id;
    EXPECT_EQ(Slider(dialog, id)->GetRangeMax(), max) << id;
    EXPECT_EQ(Slider(dialog, id)->GetPos(), pos) << id;
  }

  TempDir sandbox_;
};

TEST_F(PatternGlassDlgTest, PatternRadiusIsLimitedWhenTheSpacingIsReleased) {
  CPatternDlg dialog;
  dialog.mode = 0;
  ASSERT_TRUE(dialog.Create());
  ExpectRange(dialog, IDC_SLIDER2, 4, 18, 16);  // spacing 20 at start

  // Moving the spacing changes nothing until its thumb is released.
  Slider(dialog, IDC_SLIDER1)->SetPos(5);
  ExpectRange(dialog, IDC_SLIDER2, 4, 18, 16);
  struct Case {
    int spacing;
    int max;
    int pos;  // the radius after the release
  };
  const Case cases[] = {
      {5, 4, 4},      // the smallest spacing leaves one radius
      {100, 92, 4},   // the thumb stays where the narrow range put it
      {13, 11, 4},    // trunc(11.96)
  };
  for (const Case& c : cases) {
    Slider(dialog, IDC_SLIDER1)->SetPos(c.spacing);
    dialog.SendNotify(IDC_SLIDER1, NM_RELEASEDCAPTURE);
    ExpectRange(dialog, IDC_SLIDER2, 4, c.max, c.pos);
  }
  // Releasing another slider leaves the limit.
  Slider(dialog, IDC_SLIDER1)->SetPos(50);
  dialog.SendNotify(IDC_SLIDER3, NM_RELEASEDCAPTURE);
  EXPECT_EQ(Slider(dialog, IDC_SLIDER2)->GetRangeMax(), 11);
}

TEST_F(PatternGlassDlgTest, PatternSpheresStartWithTheWideRadiusRange) {
  for (const int mode : {5, 6}) {
    CPatternDlg dialog;
    dialog.mode = mode;
    ASSERT_TRUE(dialog.Create());
    ExpectRange(dialog, IDC_SLIDER2, 4, 100, 16);
  }
}

// The background colour: black without a profile entry although the bytes
// start white; the colour button asks again from the stored colour, and
// keeps, stores and paints only a colour chosen with OK.
TEST_F(PatternGlassDlgTest, PatternBackgroundColourLivesInTheProfile) {
  CPatternDlg dialog;
  dialog.mode = 0;
  ASSERT_TRUE(dialog.Create());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(dialog.backgroundColor, 0u);
  EXPECT_EQ(dialog.backgroundRed + dialog.backgroundGreen + dialog.backgroundBlue, 0);
  std::unique_ptr<CDC> swatch = dialog.GetDlgItem(IDC_COLOR_SWATCH)->GetDC();
  EXPECT_TRUE(PumpUntil([&] { return swatch->GetPixel(3, 3) == RGB(0, 0, 0); }));

  struct Case {
    std::optional<COLORREF> answer;
    COLORREF kept;
  };
  const Case cases[] = {
      {RGB(10, 200, 30), RGB(10, 200, 30)},
      {std::nullopt, RGB(10, 200, 30)},  // Cancel keeps the colour
      {RGB(255, 0, 128), RGB(255, 0, 128)},
  };
  for (const Case& c : cases) {
    AnswerColourDialog(c.answer);
    dialog.OnColorButton();
    EXPECT_EQ(dialog.backgroundColor, c.kept);
    EXPECT_EQ(dialog.backgroundRed, GetRValue(c.kept));
    EXPECT_EQ(dialog.backgroundGreen, GetGValue(c.kept));
    EXPECT_EQ(dialog.backgroundBlue, GetBValue(c.kept));
    EXPECT_EQ(StoredPatternBackground(), c.kept);
    EXPECT_TRUE(PumpUntil([&] { return swatch->GetPixel(3, 3) == c.kept; }));
  }

  // A second dialog starts from the stored colour.
  CPatternDlg next;
  ASSERT_TRUE(next.Create());
  EXPECT_EQ(next.backgroundColor, RGB(255, 0, 128));
}

TEST_F(PatternGlassDlgTest, PyramidApexFollowsTheReleasedBlockSliders) {
  CPyramidDlg dialog;
  const int result = RunModal(dialog, [](CDialog& d) {
    ExpectRange(d, IDC_SLIDER1, 1, 50, 10);
    ExpectRange(d, IDC_SLIDER3, 10, 30, 20);
    ExpectRange(d, IDC_SLIDER4, 10, 30, 20);

    Slider(d, IDC_SLIDER1)->SetPos(4);
    ExpectRange(d, IDC_SLIDER3, 10, 30, 20);  // not before the release
    d.SendNotify(IDC_SLIDER1, NM_RELEASEDCAPTURE);
    ExpectRange(d, IDC_SLIDER3, 4, 12, 12);  // the thumb moved into the range
    ExpectRange(d, IDC_SLIDER4, 10, 30, 20);

    Slider(d, IDC_SLIDER2)->SetPos(50);
    d.SendNotify(IDC_SLIDER2, NM_RELEASEDCAPTURE);
    ExpectRange(d, IDC_SLIDER4, 50, 150, 50);
    ExpectRange(d, IDC_SLIDER3, 4, 12, 12);
    QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
  });
  // OK hands over the positions (the method gets four times the block ones).
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.blockWidth, 4);
  EXPECT_EQ(dialog.blockLength, 50);
  EXPECT_EQ(dialog.centerX, 12);
  EXPECT_EQ(dialog.centerY, 50);
}

}  // namespace
