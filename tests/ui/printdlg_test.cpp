// The dialogs of the print looks and the size commands: the two-colour
// dialog in its modes, resize and fine shrink (keep-aspect, OK rules,
// colour pick), and the reduced-image dialog.
#include <QColorDialog>
#include <QLabel>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "filters/common/twocolordlg.h"
#include "filters/tone/reducedimagedlg.h"
#include "filters/tone/sizedlg.h"
#include "filters/tone/twocolor.h"
#include "platform/ui/profile.h"
#include "res/resource_print.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/tone_dialog_fixture.h"

namespace {

// Fixture for the print and size dialogs. It builds on ToneDialogTest and sends the app profile to
// a file in this fixture's own sandbox_, so colour pairs written or read in one test land in that
// test's temporary directory.
class PrintDlgTest : public ToneDialogTest {
 protected:
  // The base SetUp runs first, then the profile is redirected. TearDown undoes this in reverse
  // order.
  void SetUp() override {
    ToneDialogTest::SetUp();
    SetAppProfileFile(sandbox_.File("profile.ini"));
  }
  void TearDown() override {
    SetAppProfileFile("");
    ToneDialogTest::TearDown();
  }

  static bool Visible(const CDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowVisible(); }
  static void Click(CDialog& dialog, int id) { QTest::mouseClick(dialog.GetDlgItem(id)->GetWidget(), Qt::LeftButton); }
  static bool OkEnabled(const CDialog& dialog) { return dialog.GetDlgItem(IDOK)->GetWidget()->isEnabled(); }
  // Sets the edit's text directly rather than typing keys. The tests then check the paired edit at
  // once, so the dialog's change handling must have run by the time this returns.
  static void Type(CDialog& dialog, int id, const std::string& text) { dialog.SetDlgItemText(id, text); }

  // Looks through every QLabel child for the coarser-print note and counts only a visible one. A
  // note label that exists but is hidden reads as absent.
  static bool HasNote(const CDialog& dialog) {
    for (const QLabel* label : dialog.findChildren<QLabel*>())
      if (label->text().toStdString() == twocolor::kCoarserNote && label->isVisible()) return true;
    return false;
  }

  TempDir sandbox_;
};

// ---- two colours ---------------------------------------------------------------------

TEST_F(PrintDlgTest, TwoColorMembersAreDefinedFromConstruction) {
  // Default-constructed and never shown, so these values come from the constructor alone. Nothing
  // from opening the dialog affects them.
  CTwoColorDlg dialog;
  EXPECT_EQ(dialog.biasFactor, 0.0);
  EXPECT_EQ(dialog.color1, 0xFFFFFFu);
  EXPECT_EQ(dialog.color2, 0xFFFFFFu);
  // Checks the second colour's three components together through their sum.
  EXPECT_EQ(dialog.red2 + dialog.green2 + dialog.blue2, 3 * 255);
  EXPECT_EQ(dialog.baseIndex, -1);
  EXPECT_EQ(dialog.bias, 0);
}

TEST_F(PrintDlgTest, TwoColorModesSetTitleControlsColoursAndBias) {
  const struct {
    int mode;
    const char* title;
    bool slider, radios, colour1, note;
    const char* caption;
    int start;
    COLORREF color2;
  } cases[] = {
      {1, "カラーフィルタ（２色指定）", false, false, true, false, nullptr, 0, 0xFF0000},
      {2, "グラデーション（左から右へ）", true, true, true, false, "色の片寄り", 50, 0xFFFFFF},
      {4, "グラデーション（中心から円周へ）", true, true, true, false, "色の片寄り", 100, 0xFFFFFF},
      {16, "２色の印刷物（組織的）", false, false, true, true, nullptr, 0, 0xFFFFFF},
      {18, "２色の印刷物（３値化）", false, false, true, true, nullptr, 0, 0xFFFFFF},
      {21, "フェードアウト（円周へ）", true, false, false, false, "ぼかし位置", 100, 0xFFFFFF},
  };
  // Each mode gets a fresh dialog, and mode is set before Show because the title and visible
  // controls are checked only after opening.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    CTwoColorDlg dialog;
    dialog.mode = c.mode;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle().toStdString(), c.title);
    EXPECT_EQ(Visible(dialog, IDC_SLIDER1), c.slider);
    EXPECT_EQ(Visible(dialog, IDC_VALUE1), c.slider);
    EXPECT_EQ(Visible(dialog, IDC_BIAS_LABEL), c.slider);
    EXPECT_EQ(Visible(dialog, IDC_RADIO1), c.radios);
    EXPECT_EQ(Visible(dialog, IDC_BASE_GROUP), c.radios);
    EXPECT_EQ(Visible(dialog, IDC_COLOR_SWATCH), c.colour1);
    EXPECT_EQ(Visible(dialog, IDC_TWO_COLOR_BUTTON1), c.colour1);
    EXPECT_TRUE(Visible(dialog, IDC_COLOR_BUTTON2));
    EXPECT_EQ(HasNote(dialog), c.note);
    // Only the modes with a slider have a caption. The slider's start and the first option's check
    // are tested just for those modes.
    if (c.caption) {
      EXPECT_EQ(dialog.GetDlgItemText(IDC_BIAS_LABEL), c.caption);
      EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetPos(), c.start);
      EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_RADIO1), UINT(BST_CHECKED));
    }
    // The bias factor follows the slider's start as the dialog opens.
    EXPECT_EQ(dialog.biasFactor, c.start * 0.01);
    // The first colour stays white in every mode in the table. Only mode 1 starts the second
    // colour at 0xFF0000.
    EXPECT_EQ(dialog.color1, 0xFFFFFFu);
    EXPECT_EQ(dialog.color2, c.color2);
    EXPECT_EQ(dialog.blue2, GetBValue(c.color2));
  }
}

// The thumbnail is read back in client coordinates. Its size is compared by proportion, not
// checked against fixed numbers.
TEST_F(PrintDlgTest, TwoColorThumbnailTakesTheImagesAspectAt24) {
  CTwoColorDlg dialog;
  dialog.mode = 1;
  Show(dialog);
  CRect r;
  dialog.GetDlgItem(IDC_THUMBNAIL)->GetWindowRect(&r);
  dialog.ScreenToClient(&r);
  EXPECT_EQ(r.left, 24);
  EXPECT_EQ(r.top, 24);
  EXPECT_EQ(r.Height(), r.Width() * 8 / 12);  // the 12 x 8 image is wider than tall
}

// The print-look pair goes into the profile before the previews are registered and before the
// dialog opens. The thumbnail of mode 17 should then blend with these two colours.
TEST_F(PrintDlgTest, TwoColorPreviewShowsTheFiltersBlend) {
  AppProfile().WriteProfileInt("color", "ColorGra1", int(RGB(250, 120, 10)));
  AppProfile().WriteProfileInt("color", "ColorGra2", int(RGB(0, 20, 90)));
  twocolor::RegisterTwoColorPreviews();
  CTwoColorDlg dialog;
  dialog.mode = 17;
  Show(dialog);
  // The thumbnail's top-left pixel shows the image's top-left pixel blended.
  BYTE pixel[3] = {At(image_, image_.pixels, 0, 7, 0), At(image_, image_.pixels, 0, 7, 1),
                   At(image_, image_.pixels, 0, 7, 2)};
  // Runs the filter on a copy of the image's top-left pixel in place, using stored row 7, the top
  // row of the 8-row image. The bytes are blue, green, red, which is why they are put back in
  // reverse order into RGB below.
  twocolor::TwoColorPixel(twocolor::BytesOf(RGB(250, 120, 10), RGB(0, 20, 90)))(pixel, pixel);
  // The thumbnail is painted after Show returns, so the test pumps events until the pixel matches.
  EXPECT_TRUE(PumpUntil([&] {
    std::unique_ptr<CDC> dc = dialog.GetDlgItem(IDC_THUMBNAIL)->GetDC();
    return dc->GetPixel(0, 0) == RGB(pixel[2], pixel[1], pixel[0]);
  }));
}

// The colour dialog's answer is set up before the button click so that the picker returns red. The
// value must already be in dialog.color1 and the profile when OK closes the dialog.
TEST_F(PrintDlgTest, TwoColorButtonsStoreTheChosenColourAtOnce) {
  CTwoColorDlg dialog;
  dialog.mode = 1;
  const int result = RunModal(dialog, [](CDialog& d) {
    AnswerColourDialog(RGB(255, 0, 0));
    Click(d, IDC_TWO_COLOR_BUTTON1);
    Click(d, IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.color1, RGB(255, 0, 0));
  EXPECT_EQ(dialog.red1, 255);
  EXPECT_EQ(dialog.green1, 0);
  EXPECT_EQ(AppProfile().GetProfileInt("color", "ColorFilter1", -1), int(RGB(255, 0, 0)));
  // The print looks keep their own pair.
  EXPECT_EQ(AppProfile().GetProfileInt("color", "ColorGra1", -1), -1);
}

// Mode 4 has both the bias slider and the base options. Slider 120 gives 120 * 0.01 as the factor,
// and the second option gives baseIndex 1.
TEST_F(PrintDlgTest, TwoColorOkGivesBiasAndBase) {
  CTwoColorDlg dialog;
  dialog.mode = 4;
  RunModal(dialog, [](CDialog& d) {
    Slider(d, IDC_SLIDER1)->SetPos(120);
    Click(d, IDC_RADIO2);
    Click(d, IDOK);
  });
  const twocolor::TwoColorArgs args = dialog.Args();
  EXPECT_EQ(args.biasFactor, 120 * 0.01);
  EXPECT_EQ(args.baseIndex, 1);
}

// ---- resize and fine shrink ----------------------------------------------------------

TEST_F(PrintDlgTest, ResizeKeepsTheAspectOneWay) {
  // The width and height edits start from newWidth and newHeight, with keep-aspect checked and the
  // second interpolation selected.
  CResizeDlg dialog;
  dialog.newWidth = 640;
  dialog.newHeight = 480;
  Show(dialog);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "拡大・縮小");
  EXPECT_EQ(dialog.GetDlgItemText(IDC_WIDTH), "640");
  EXPECT_EQ(dialog.typedWidth, 640);
  EXPECT_EQ(dialog.typedHeight, 480);
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_KEEP_ASPECT), UINT(BST_CHECKED));
  EXPECT_EQ(dialog.interpolationCombo.GetCurSel(), 1);
  // OK starts disabled while the size is still the one given. It enables once the width changes.
  EXPECT_FALSE(OkEnabled(dialog));
  Type(dialog, IDC_WIDTH, "320");
  EXPECT_EQ(dialog.GetDlgItemText(IDC_HEIGHT), "240");
  EXPECT_EQ(dialog.GetDlgItemText(IDC_WIDTH), "320");
  EXPECT_TRUE(OkEnabled(dialog));
  // Keep-aspect from the height: 100 * 640 / 480 = 133.33, shown truncated as 133.
  Type(dialog, IDC_HEIGHT, "100");
  EXPECT_EQ(dialog.GetDlgItemText(IDC_WIDTH), "133");
  EXPECT_EQ(dialog.GetDlgItemText(IDC_HEIGHT), "100");
  // 64-bit arithmetic, shown within the edits' range.
  Type(dialog, IDC_WIDTH, "999999999");
  EXPECT_EQ(dialog.GetDlgItemText(IDC_HEIGHT), "30000");
  // Keep-aspect off: the other edit stays.
  dialog.CheckDlgButton(IDC_KEEP_ASPECT, BST_UNCHECKED);
  Type(dialog, IDC_WIDTH, "50");
  EXPECT_EQ(dialog.GetDlgItemText(IDC_HEIGHT), "30000");
}

// The width 40000 is above 30000, so the first OK shows the range message and leaves the dialog
// open. The second OK closes it with 320 x 240 and the first interpolation.
TEST_F(PrintDlgTest, ResizeOkGivesSizeAndMethodAndRefusesOutOfRange) {
  CResizeDlg dialog;
  dialog.newWidth = 640;
  dialog.newHeight = 480;
  MessageRecorder messages;
  const int result = RunModal(dialog, [&](CDialog& d) {
    Type(d, IDC_WIDTH, "40000");
    Click(d, IDOK);
    EXPECT_TRUE(d.isVisible());
    Type(d, IDC_WIDTH, "320");
    // Choosing the first entry of the combo is what gives interpolation 0 after OK.
    static_cast<CResizeDlg&>(d).interpolationCombo.SetCurSel(0);
    Click(d, IDOK);
  });
  EXPECT_EQ(result, IDOK);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0], "1 から 30000 までの整数を入力してください。");
  EXPECT_EQ(dialog.newWidth, 320);
  EXPECT_EQ(dialog.newHeight, 240);
  EXPECT_EQ(dialog.interpolation, 0);
}

// One message is recorded per advice button. rfind with position 0 tests that each message starts
// with its heading.
TEST_F(PrintDlgTest, AdviceButtonsExplainTheOptions) {
  MessageRecorder messages;
  CResizeDlg resize;
  resize.newWidth = resize.newHeight = 10;
  Show(resize);
  Click(resize, IDC_ADVICE);
  CFineShrinkDlg shrink;
  shrink.newWidth = shrink.newHeight = 10;
  Show(shrink);
  Click(shrink, IDC_ADVICE);
  ASSERT_EQ(messages.messages.size(), 2u);
  EXPECT_EQ(messages.messages[0].rfind("「補間アルゴリズム」は", 0), 0u);
  EXPECT_EQ(messages.messages[1].rfind("「綺麗に縮小」は", 0), 0u);
}

// Fine shrink of a 12 x 8 image. OK stays disabled until both edits differ from the image's size,
// and a size larger than the image enables OK yet is refused with a message.
TEST_F(PrintDlgTest, FineShrinkOkRuleAndRefusal) {
  CFineShrinkDlg dialog;
  dialog.newWidth = 12;
  dialog.newHeight = 8;
  MessageRecorder messages;
  const int result = RunModal(dialog, [&](CDialog& d) {
    auto& f = static_cast<CFineShrinkDlg&>(d);
    EXPECT_FALSE(OkEnabled(d));
    f.CheckDlgButton(IDC_KEEP_ASPECT, BST_UNCHECKED);
    Type(d, IDC_WIDTH, "6");
    EXPECT_FALSE(OkEnabled(d));  // the height is still the image's
    Type(d, IDC_HEIGHT, "4");
    EXPECT_TRUE(OkEnabled(d));
    // Nine characters read 0, but the exchange reads the whole 1000.
    Type(d, IDC_WIDTH, "0000000001000");
    EXPECT_TRUE(OkEnabled(d));
    Click(d, IDOK);
    EXPECT_TRUE(d.isVisible());
    // With keep-aspect back on, width 6 gives height 6 * 8 / 12 = 4. The second OK therefore
    // closes the dialog with 6 x 4.
    f.CheckDlgButton(IDC_KEEP_ASPECT, BST_CHECKED);
    Type(d, IDC_WIDTH, "6");
    EXPECT_EQ(d.GetDlgItemText(IDC_HEIGHT), "4");
    Click(d, IDOK);
  });
  EXPECT_EQ(result, IDOK);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0], kShrinkOnlyMessage);
  EXPECT_EQ(dialog.newWidth, 6);
  EXPECT_EQ(dialog.newHeight, 4);
}

TEST_F(PrintDlgTest, FineShrinkIgnoreColourAndItsPick) {
  CFineShrinkDlg dialog;
  dialog.newWidth = 12;
  dialog.newHeight = 8;
  Show(dialog);
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_IGNORE_COLOR), UINT(BST_UNCHECKED));
  EXPECT_EQ(dialog.IgnoredColor(), std::nullopt);  // unchecked: nothing is left out
  // Checked with no colour picked yet, the left-out colour reads as white.
  dialog.CheckDlgButton(IDC_IGNORE_COLOR, BST_CHECKED);
  EXPECT_EQ(dialog.IgnoredColor(), std::optional<COLORREF>(0xFFFFFF));

  CRect preview;
  dialog.GetDlgItem(IDC_PREVIEW)->GetWindowRect(&preview);
  dialog.ScreenToClient(&preview);
  // Press and release go to the dialog itself at a point offset from the preview's top-left corner
  // in client coordinates.
  auto clickAt = [&](int x, int y) {
    QTest::mousePress(&dialog, Qt::LeftButton, {}, QPoint(preview.left + x, preview.top + y));
    QTest::mouseRelease(&dialog, Qt::LeftButton, {}, QPoint(preview.left + x, preview.top + y));
  };
  // (3, 2) of the preview is column 3 of the image's third row from the top.
  clickAt(3, 2);
  // Preview row 2 from the top is stored row 8 - 1 - 2 = 5. Channels 2, 1, 0 are red, green, blue.
  const COLORREF picked = RGB(At(image_, image_.pixels, 3, 5, 2), At(image_, image_.pixels, 3, 5, 1),
                              At(image_, image_.pixels, 3, 5, 0));
  EXPECT_EQ(dialog.ignoreColor, picked);
  // Outside the image's 12 x 8 pixels the preview shows no image: no pick.
  clickAt(20, 2);
  EXPECT_EQ(dialog.ignoreColor, picked);
}

// ---- reduced image ------------------------------------------------------------------

TEST_F(PrintDlgTest, ReducedImageTitlesRangeAndReadOut) {
  const struct {
    int mode;
    const char* title;
    int maxDivisor;
    int start;
  } cases[] = {
      {1, "縮小画像（織り込む）", 30, 10},
      {2, "縮小画像（半透明）", 30, 10},
      {3, "縮小画像（万華鏡）", 8, 8},
  };
  // maxDivisor is set before Show and becomes the slider's maximum. The minimum is 2 in every
  // mode.
  for (const auto& c : cases) {
    CReducedImageDlg dialog;
    dialog.mode = c.mode;
    dialog.maxDivisor = c.maxDivisor;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle().toStdString(), c.title);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetRangeMin(), 2);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetRangeMax(), c.maxDivisor);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetPos(), c.start);
    // The read-out shows the slider's position as a fraction and may update after Show, hence the
    // pump.
    EXPECT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE1) == std::to_string(c.start) + "分の１"; }));
  }
  // A fresh modal run checks that the slider position at OK becomes the divisor.
  CReducedImageDlg dialog;
  dialog.mode = 1;
  RunModal(dialog, [](CDialog& d) {
    Slider(d, IDC_SLIDER1)->SetPos(4);
    Click(d, IDOK);
  });
  EXPECT_EQ(dialog.divisor, 4);
}

}  // namespace
