// The beads, pile, chocolate-bar, crystal, twill and cylinder dialogs:
// their looks per mode, dependent limits, radios and results.
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <vector>

#include "filters/mosaic/beadsdlg.h"
#include "filters/mosaic/chocolatedlg.h"
#include "filters/mosaic/crystaldlg.h"
#include "filters/mosaic/cylinderdlg.h"
#include "filters/mosaic/piledlg.h"
#include "filters/mosaic/pilemodes.h"
#include "filters/mosaic/twilldlg.h"
#include "tests/ui/dialog_driver.h"
#include "tests/ui/preview_image_fixture.h"

namespace {

// The fixture adds nothing of its own: each test gets the 30 x 20 picture as the preview source,
// TopDownBuffer for building expected bytes and Shows for comparing them with the preview control,
// and the source is cleared again at tear-down.
class MosaicDlgTest : public PreviewImageTest {};

// Every range and position check below reads the slider through this cast of the dialog item with
// the given id.
CSliderCtrl* Slider(const CDialog& dialog, int id) { return dialog.GetDlgItemAs<CSliderCtrl>(id); }

TEST_F(MosaicDlgTest, PileModesSetTitleCaptionsRangesAndPreview) {
  // captions lists the texts for IDC_LABEL2, IDC_LABEL1 and IDC_LABEL3 in that order. thirdShown
  // covers both the third slider and its label. max2 is the second slider's expected maximum.
  struct Case {
    int mode;
    const char* title;
    const char* captions[3];
    bool thirdShown;
    int max2;
  };
  // Modes 0 and 10 hide the third slider and keep 255 on the second; modes 5 and 6 show it and cap
  // the second at 100, with width and height swapping places between them.
  const Case cases[] = {
      {0, "パイル（左から右へ）", {"長さ", "明暗", "太さ"}, false, 255},
      {5, "ランダムタイル（右から左へ）", {"幅", "高さ", "明暗"}, true, 100},
      {6, "ランダムタイル（上から下へ）", {"高さ", "幅", "明暗"}, true, 100},
      {10, "明るさパイル（上から下へ）", {"長さ", "明暗", "太さ"}, false, 255},
  };
  for (const Case& c : cases) {
    CPileDlg dialog;
    dialog.mode = c.mode;
    ASSERT_TRUE(dialog.Create());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle().toStdString(), c.title);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_LABEL2), c.captions[0]);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_LABEL1), c.captions[1]);
    // Comparing with FALSE turns the BOOL into a bool, so it can be matched against thirdShown.
    EXPECT_EQ(dialog.GetDlgItem(IDC_SLIDER3)->IsWindowVisible() != FALSE, c.thirdShown) << c.mode;
    EXPECT_EQ(dialog.GetDlgItem(IDC_LABEL3)->IsWindowVisible() != FALSE, c.thirdShown) << c.mode;
    if (c.thirdShown) {
      EXPECT_EQ(dialog.GetDlgItemText(IDC_LABEL3), c.captions[2]);
    }
    EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetRangeMax(), 100);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER2)->GetRangeMax(), c.max2);

    // Gloss on at start; clicking "光沢なし" recomputes the preview with the
    // mode's gloss-off pass.
    const std::vector<BYTE> in = TopDownBuffer();
    std::vector<BYTE> on(in.size()), off(in.size());
    // The preview is expected to use these positions at start: 10 and 100 on the outer sliders,
    // and 10 or 100 in the middle depending on whether the third slider is shown.
    const mosaic::PilePositions start = {10, c.thirdShown ? 10 : 100, 100};
    // 30 and 20 are the picture's width and height; the last argument is the gloss index, 0 for
    // the starting radio and 1 for "光沢なし".
    mosaic::PreviewPileMode(in.data(), on.data(), 30, 20, c.mode, start, 0);
    mosaic::PreviewPileMode(in.data(), off.data(), 30, 20, c.mode, start, 1);
    EXPECT_TRUE(PumpUntil([&] { return Shows(dialog, on); })) << c.mode;
    QTest::mouseClick(dialog.GetDlgItem(IDC_RADIO2)->GetWidget(), Qt::LeftButton);
    EXPECT_TRUE(PumpUntil([&] { return Shows(dialog, off); })) << c.mode;
  }
}

// Mode 4 with only the second slider moved: the first and third keep their start values 10 and
// 100, and the second radio makes glossIndex 1.
TEST_F(MosaicDlgTest, PileOkGivesPositionsAndGloss) {
  CPileDlg dialog;
  dialog.mode = 4;
  const int result = RunModal(dialog, [](CDialog& d) {
    Slider(d, IDC_SLIDER2)->SetPos(7);
    QTest::mouseClick(d.GetDlgItem(IDC_RADIO2)->GetWidget(), Qt::LeftButton);
    QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.position1, 10);
  EXPECT_EQ(dialog.position2, 7);
  EXPECT_EQ(dialog.position3, 100);
  EXPECT_EQ(dialog.glossIndex, 1);
}

// Releasing the width or length thumb limits the depth to half the smaller;
// a move without a release (the keyboard's) leaves the limit as it was.
TEST_F(MosaicDlgTest, ChocolateDepthFollowsTheReleasedBarSize) {
  CChocolateDlg dialog;
  ASSERT_TRUE(dialog.Create());
  EXPECT_EQ(Slider(dialog, IDC_SLIDER3)->GetRangeMax(), 20);
  // Waiting for the read-out's start text makes sure the dialog has finished opening before any
  // thumb is moved.
  ASSERT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE5) == "1分の１"; }));
  Slider(dialog, IDC_SLIDER1)->SetPos(9);
  EXPECT_EQ(Slider(dialog, IDC_SLIDER3)->GetRangeMax(), 20);
  dialog.SendNotify(IDC_SLIDER1, NM_RELEASEDCAPTURE);
  // The release applies half the smaller size: a width of 9 gives 9 / 2 = 4, and the depth thumb,
  // which was above 4, is pulled down to the new maximum.
  EXPECT_EQ(Slider(dialog, IDC_SLIDER3)->GetRangeMax(), 4);
  EXPECT_EQ(Slider(dialog, IDC_SLIDER3)->GetPos(), 4);
  Slider(dialog, IDC_SLIDER1)->SetPos(300);
  EXPECT_EQ(Slider(dialog, IDC_SLIDER3)->GetRangeMax(), 4);
  // Releasing the length thumb also recomputes the limit. With the width now 300, the length is
  // the smaller side, and its half restores the maximum of 20.
  dialog.SendNotify(IDC_SLIDER2, NM_RELEASEDCAPTURE);
  EXPECT_EQ(Slider(dialog, IDC_SLIDER3)->GetRangeMax(), 20);
}

TEST_F(MosaicDlgTest, DialogsStartValuesReachTheirResults) {
  CBeadsDlg beads;
  ASSERT_EQ(RunModal(beads, [](CDialog& d) { QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton); }),
            IDOK);
  EXPECT_EQ(beads.sliderPos, (std::array<int, 4>{10, 100, 100, 0}));
  EXPECT_EQ(beads.overlapIndex, 0);

  CCrystalDlg crystal;
  ASSERT_EQ(RunModal(crystal, [](CDialog& d) {
              // The crystal dialog hides its first and fourth radios; clicking the third gives
              // crystalType 1, not the radio's ordinal.
              EXPECT_FALSE(d.GetDlgItem(IDC_RADIO1)->IsWindowVisible());
              EXPECT_FALSE(d.GetDlgItem(IDC_RADIO4)->IsWindowVisible());
              QTest::mouseClick(d.GetDlgItem(IDC_RADIO3)->GetWidget(), Qt::LeftButton);
              QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
            }),
            IDOK);
  EXPECT_EQ(crystal.radius, 10);
  EXPECT_EQ(crystal.light, 100);
  EXPECT_EQ(crystal.shade, 100);
  EXPECT_EQ(crystal.crystalType, 1);

  CCylinderDlg cylinder;
  ASSERT_EQ(RunModal(cylinder, [](CDialog& d) {
              // The eleventh radio sets roundness to 1 and the last slider entry to 1, while feed
              // keeps its start value 0.
              QTest::mouseClick(d.GetDlgItem(IDC_RADIO11)->GetWidget(), Qt::LeftButton);
              QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
            }),
            IDOK);
  EXPECT_EQ(cylinder.sliderPos, (std::array<int, 5>{100, 50, 100, 50, 1}));
  EXPECT_EQ(cylinder.feed, 0);
  EXPECT_EQ(cylinder.roundness, 1);
}

// The twill dialog's title follows its mode; its twelve radios give the
// pattern table's index in template order, "右から" (0) at start.
TEST_F(MosaicDlgTest, TwillTitleAndPatternIndex) {
  struct Case {
    int mode;
    const char* title;
    int click;
    int index;
  };
  for (const Case& c : {Case{0, "縦横組織", 0, 0}, Case{1, "斜め組織", IDC_RADIO6, 9},
                        Case{1, "斜め組織", IDC_RADIO10, 3}, Case{0, "縦横組織", IDC_RADIO1, 8}}) {
    CTwillDlg dialog;
    dialog.mode = c.mode;
    std::string title;
    // The title is read inside the modal run, while the dialog is open and its mode has already
    // been applied.
    ASSERT_EQ(RunModal(dialog, [&](CDialog& d) {
                title = d.windowTitle().toStdString();
                // A click of 0 presses no radio, so the first case checks the start index.
                if (c.click) QTest::mouseClick(d.GetDlgItem(c.click)->GetWidget(), Qt::LeftButton);
                QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
              }),
              IDOK);
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(dialog.twillType, c.index) << c.click;
  }
}

}  // namespace
