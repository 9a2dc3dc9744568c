// The colour-adjustment dialog in its five modes: titles, captions, ranges,
// read-outs, reset, results, and a preview that shows the image method's
// bytes.
#include "filters/common/coloradjustdlg.h"

#include <QLabel>
#include <string>

#include "res/resource_tone.h"
#include "tests/ui/tone_dialog_fixture.h"

namespace {

// The three arrays share an index: kSliders[i], kReadOuts[i] and kLabels[i] are one row of the
// dialog.
constexpr int kSliders[] = {IDC_SLIDER1, IDC_SLIDER2, IDC_SLIDER3};
constexpr int kReadOuts[] = {IDC_VALUE1, IDC_VALUE2, IDC_VALUE3};
constexpr int kLabels[] = {IDC_ADJUST_LABEL1, IDC_ADJUST_LABEL2, IDC_ADJUST_LABEL3};

class ColorAdjustDlgTest : public ToneDialogTest {
 protected:
  // Collects the read-out texts in slider order, first to third.
  static std::vector<std::string> ReadOuts(const CDialog& dialog) {
    std::vector<std::string> texts;
    for (int id : kReadOuts) texts.push_back(dialog.GetDlgItemText(id));
    return texts;
  }
  static bool ReadOutsAre(const CDialog& dialog, const std::vector<std::string>& texts) {
    // Lets events run until all three read-outs match, since they change after the sliders do.
    return PumpUntil([&] { return ReadOuts(dialog) == texts; });
  }
};

TEST_F(ColorAdjustDlgTest, EachModeHasItsTitleCaptionsRangesAndStart) {
  struct Case {
    int mode;
    const char* title;
    std::vector<std::string> captions;
    int min1, max1, min23, max23, start;
    const char* readOut;
  };
  // Mode 3's first slider is the hue, -180 to 180, while its other two take -255 to 255; mode 5's
  // sliders run 5 to 50 in tenths, so its start of 10 reads "1.0".
  const Case cases[] = {
      {1, "カラーバランス", {"シアン～赤", "マゼンダ～緑", "黄色～青"}, -255, 255, -255, 255, 0, "0"},
      {2, "シアン・マゼンダ・イエロー　カラー調整", {"   C", "   M", "   Y"}, -100, 100, -100, 100, 0, "0"},
      {3, "色相・彩度・輝度", {"色相", "彩度", "輝度"}, -180, 180, -255, 255, 0, "0"},
      {4, "平均色調整", {"   R", "   G", "   B"}, 0, 255, 0, 255, 128, "128"},
      {5, "ガンマ補正", {"   R", "   G", "   B"}, 5, 50, 5, 50, 10, "1.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    CColorAdjustDlg dialog;
    dialog.mode = c.mode;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle().toStdString(), c.title);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(dialog.GetDlgItemText(kLabels[i]), c.captions[std::size_t(i)]);
      // The caption shows whole on one line beside its slider, in the dialog font.
      const auto* label = qobject_cast<const QLabel*>(dialog.GetDlgItem(kLabels[i])->GetWidget());
      ASSERT_NE(label, nullptr);
      EXPECT_LE(label->minimumSizeHint().width(), label->width()) << c.captions[std::size_t(i)];
      EXPECT_LE(label->heightForWidth(label->width()), label->height()) << c.captions[std::size_t(i)];
      // The caption's right edge lies left of its slider's x, so the two never overlap.
      EXPECT_LT(label->geometry().right(), dialog.GetDlgItem(kSliders[i])->GetWidget()->x());
      EXPECT_EQ(Slider(dialog, kSliders[i])->GetRangeMin(), i == 0 ? c.min1 : c.min23);
      EXPECT_EQ(Slider(dialog, kSliders[i])->GetRangeMax(), i == 0 ? c.max1 : c.max23);
      EXPECT_EQ(Slider(dialog, kSliders[i])->GetPos(), c.start);
    }
    // All three sliders start at the same position, so all three read-outs show the same text.
    EXPECT_TRUE(ReadOutsAre(dialog, {c.readOut, c.readOut, c.readOut}));
  }
}

TEST_F(ColorAdjustDlgTest, ReadOutsShowSignedPositionsAndGammaInTenths) {
  CColorAdjustDlg hue;
  hue.mode = 3;
  Show(hue);
  // Hue, saturation and brightness read-outs are the signed positions unchanged, -180 included.
  MoveSliders(hue, {IDC_SLIDER1, IDC_SLIDER2, IDC_SLIDER3}, {-180, 255, -255});
  EXPECT_TRUE(ReadOutsAre(hue, {"-180", "255", "-255"}));

  CColorAdjustDlg gamma;
  gamma.mode = 5;
  Show(gamma);
  // Gamma read-outs are the position divided by ten with one decimal: 5 reads 0.5, 25 reads 2.5
  // and 50 reads 5.0.
  MoveSliders(gamma, {IDC_SLIDER1, IDC_SLIDER2, IDC_SLIDER3}, {5, 25, 50});
  EXPECT_TRUE(ReadOutsAre(gamma, {"0.5", "2.5", "5.0"}));
  // 9, 10 and 11 check the tenths just below, at and above 1.0.
  MoveSliders(gamma, {IDC_SLIDER1, IDC_SLIDER2, IDC_SLIDER3}, {9, 10, 11});
  EXPECT_TRUE(ReadOutsAre(gamma, {"0.9", "1.0", "1.1"}));
}

TEST_F(ColorAdjustDlgTest, PreviewShowsWhatTheCommandWrites) {
  // Modes 2 and 4 write the over plane, the others the current plane.
  image_.basePixels = MakePlane(image_, [this](int x, int r, int c) { return At(image_, image_.pixels, x, r, c); });
  struct Case {
    int mode;
    int p1, p2, p3;
    std::function<void(CPmImage&)> method;
    // A pointer to the CPmImage plane that the mode writes, so each case compares the preview
    // against that plane.
    BYTE* CPmImage::*plane;
  };
  const Case cases[] = {
      {1, 255, 0, -40, [](CPmImage& i) { i.ApplyColorBalance(255, 0, -40); }, &CPmImage::pixels},
      {2, 10, -20, 30, [](CPmImage& i) { i.ChangeCMY(10, -20, 30); }, &CPmImage::overPixels},
      {3, 90, 40, -30, [](CPmImage& i) { i.ApplyHueSaturation(90, 40, -30); }, &CPmImage::pixels},
      {4, 100, 200, 50, [](CPmImage& i) { i.ColorAverage(100, 200, 50); }, &CPmImage::overPixels},
      {5, 5, 10, 37, [](CPmImage& i) { i.ApplyGamma(5 * 0.1, 10 * 0.1, 37 * 0.1); }, &CPmImage::pixels},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    CColorAdjustDlg dialog;
    dialog.mode = c.mode;
    Show(dialog);
    MoveSliders(dialog, {IDC_SLIDER1, IDC_SLIDER2, IDC_SLIDER3}, {c.p1, c.p2, c.p3});
    // After the sliders move, the preview has to match the method's bytes in that mode's plane.
    EXPECT_TRUE(PreviewShows(dialog, MethodResult(c.method, c.plane)));
  }
}

TEST_F(ColorAdjustDlgTest, ResetPutsTheModesStartBackAndRecomputes) {
  // As in the preview test, basePixels gets the same content as pixels before mode 4, which writes
  // the over plane, is run.
  image_.basePixels = MakePlane(image_, [this](int x, int r, int c) { return At(image_, image_.pixels, x, r, c); });
  CColorAdjustDlg dialog;
  dialog.mode = 4;
  Show(dialog);
  MoveSliders(dialog, {IDC_SLIDER1, IDC_SLIDER2, IDC_SLIDER3}, {0, 255, 10});
  // The moved sliders must show first, so that the check after reset starts from a different
  // preview.
  ASSERT_TRUE(PreviewShows(dialog, MethodResult([](CPmImage& i) { i.ColorAverage(0, 255, 10); },
                                                &CPmImage::overPixels)));
  QTest::mouseClick(dialog.GetDlgItem(IDC_RESET)->GetWidget(), Qt::LeftButton);
  // Reset gives every slider mode 4's start of 128, not a shared zero.
  for (int id : kSliders) EXPECT_EQ(Slider(dialog, id)->GetPos(), 128);
  EXPECT_TRUE(ReadOutsAre(dialog, {"128", "128", "128"}));
  // Reset recomputes the preview as well as moving the sliders: it must now match the method at
  // 128, 128, 128.
  EXPECT_TRUE(PreviewShows(dialog, MethodResult([](CPmImage& i) { i.ColorAverage(128, 128, 128); },
                                                &CPmImage::overPixels)));
  // The title stays that of mode 4, so reset keeps the mode.
  EXPECT_EQ(dialog.windowTitle().toStdString(), "平均色調整");
}

TEST_F(ColorAdjustDlgTest, OkGivesThePositionsAndCancelNothing) {
  CColorAdjustDlg dialog;
  dialog.mode = 3;
  const int result = RunModal(dialog, [](CDialog& d) {
    Slider(d, IDC_SLIDER1)->SetPos(-90);
    Slider(d, IDC_SLIDER2)->SetPos(20);
    Slider(d, IDC_SLIDER3)->SetPos(-255);
    QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
  });
  EXPECT_EQ(result, IDOK);
  // OK gives the three positions in slider order, signs kept.
  EXPECT_EQ(std::vector<int>({dialog.position1, dialog.position2, dialog.position3}), std::vector<int>({-90, 20, -255}));

  CColorAdjustDlg gamma;
  gamma.mode = 5;
  const int cancel = RunModal(gamma, [](CDialog& d) {
    Slider(d, IDC_SLIDER1)->SetPos(30);
    QTest::mouseClick(d.GetDlgItem(IDCANCEL)->GetWidget(), Qt::LeftButton);
  });
  EXPECT_EQ(cancel, IDCANCEL);
  // Cancel leaves position1 at 0 although the slider was moved to 30, and 0 lies below gamma's
  // lowest position of 5.
  EXPECT_EQ(gamma.position1, 0);
}

}  // namespace
