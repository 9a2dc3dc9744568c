// The blur family's dialogs: each mode's look, previews that show the
// command's bytes inside their white ring, the unsharp amount wherever the
// keyboard left it, and the custom filter's grid, divisor and checks.
#include "filters/blur/blurdlg.h"

#include "filters/blur/blurkernels.h"
#include "filters/blur/blurmethods.h"
#include "res/resource_blur.h"
#include "tests/support/message_recorder.h"
#include "tests/ui/tone_dialog_fixture.h"

namespace {

class BlurDlgTest : public ToneDialogTest {
 protected:
  // What the control previewId shows of the image, top row first.
  std::vector<COLORREF> ShownIn(const CDialog& dialog, int previewId) const {
    std::unique_ptr<CDC> dc = dialog.GetDlgItem(previewId)->GetDC();
    std::vector<COLORREF> shown;
    for (int y = 0; y < image_.height; ++y)
      for (int x = 0; x < image_.width; ++x) shown.push_back(dc->GetPixel(x, y));
    return shown;
  }
  // expected with the ring of `ring` pixels along each edge white.
  std::vector<COLORREF> WithRing(std::vector<COLORREF> expected, int ring) const {
    for (int y = 0; y < image_.height; ++y)
      for (int x = 0; x < image_.width; ++x)
        if (x < ring || y < ring || x >= image_.width - ring || y >= image_.height - ring)
          expected[std::size_t(y * image_.width + x)] = RGB(255, 255, 255);
    return expected;
  }
  bool Shows(const CDialog& dialog, int previewId, const std::vector<COLORREF>& expected) const {
    return PumpUntil([&] { return ShownIn(dialog, previewId) == expected; });
  }
};

TEST_F(BlurDlgTest, EachModeOpensWithItsTitleRangeAndStart) {
  struct Case {
    int mode;
    const char* title;
    int minimum, maximum, start;
  } cases[] = {{1, "ぼかし", 1, 5, 1}, {2, "シャープ", 1, 5, 1}, {3, "ぼかし強", 1, 5, 1}, {4, "ガウスぼかし", 3, 100, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    CBlurDlg dialog;
    dialog.mode = c.mode;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle().toStdString(), c.title);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetRangeMin(), c.minimum);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetRangeMax(), c.maximum);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetPos(), c.start);
    EXPECT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE1) == std::to_string(c.start); }));
  }
}

// The region is the whole image: blur and sharpen show the command's bytes
// inside the ring of (side - 1) / 2 white pixels, the gaussian everywhere.
TEST_F(BlurDlgTest, PreviewShowsTheCommandInsideItsRing) {
  struct Case {
    int mode, position, ring;
    std::function<void(CPmImage&)> method;
  };
  const Case cases[] = {
      {1, 2, 2, [](CPmImage& i) { i.Convolve(blur::BlurKernel(2), 5, 156); }},
      {2, 3, 1, [](CPmImage& i) { i.Convolve(blur::SharpenKernel(3), 3, 3); }},
      {4, 3, 0, [](CPmImage& i) { blur::GaussianBlur(i, 3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    CBlurDlg dialog;
    dialog.mode = c.mode;
    Show(dialog);
    MoveSliders(dialog, {IDC_SLIDER1}, {c.position});
    EXPECT_TRUE(Shows(dialog, IDC_PREVIEW, WithRing(MethodResult(c.method), c.ring)));
  }
}

TEST_F(BlurDlgTest, OkGivesThePosition) {
  CBlurDlg dialog;
  dialog.mode = 4;
  const int result = RunModal(dialog, [](CDialog& d) {
    Slider(d, IDC_SLIDER1)->SetPos(42);
    QTest::mouseClick(Widget(d, IDOK), Qt::LeftButton);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.position1, 42);
}

TEST_F(BlurDlgTest, UnsharpAndFlowModesShowTheirCaptionsAndReadOuts) {
  struct Case {
    int mode;
    const char* title;
    const char* caption1;
    const char* caption2;
    const char* readOut1;
    const char* readOut2;
    int maximum1, maximum2;
  } cases[] = {{4, "アンシャープマスク", "半径", "適用", "1", "10%", 5, 40},
               {5, "流れるように", "角度", "強度", "0°", "1", 9, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    CUnsharpMaskDlg dialog;
    dialog.mode = c.mode;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle().toStdString(), c.title);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_LABEL2), c.caption1);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_LABEL1), c.caption2);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetRangeMax(), c.maximum1);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER2)->GetRangeMax(), c.maximum2);
    EXPECT_TRUE(PumpUntil([&] {
      return dialog.GetDlgItemText(IDC_VALUE1) == c.readOut1 && dialog.GetDlgItemText(IDC_VALUE2) == c.readOut2;
    }));
  }
}

// The amount slider moved without the mouse (no release of its thumb):
// the next preview already uses its amount, and OK reports its position.
TEST_F(BlurDlgTest, UnsharpAmountFollowsTheKeyboardToo) {
  CUnsharpMaskDlg dialog;
  dialog.mode = 4;
  Show(dialog);
  Slider(dialog, IDC_SLIDER2)->SetPos(25);
  MoveSliders(dialog, {IDC_SLIDER1}, {1});
  EXPECT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE2) == "250%"; }));
  const auto method = [](CPmImage& i) { blur::UnsharpMask(i, blur::BlurKernel(1), 3, 64, float(25 * 0.1)); };
  EXPECT_TRUE(Shows(dialog, IDC_PREVIEW, WithRing(MethodResult(method), 1)));

  CUnsharpMaskDlg modal;
  modal.mode = 4;
  RunModal(modal, [](CDialog& d) {
    QTest::keyClick(Widget(d, IDC_SLIDER2), Qt::Key_End);
    QTest::mouseClick(Widget(d, IDOK), Qt::LeftButton);
  });
  EXPECT_EQ(modal.position2, 40);
}

// ---- custom filter -------------------------------------------------------------------

class CustomFilterDlgTest : public BlurDlgTest {
 protected:
  void SetUp() override {
    BlurDlgTest::SetUp();
    UseImage(16, 13, [](int x, int r, int c) { return (x * 29 + r * 17 + c * 70) % 256; });
  }
};

// A 1 in the grid's top-left cell shows, at each pixel inside the ring, the
// pixel five rows up and five columns left; a divisor of 0 shows the region
// as it is; reset brings back the identity.
TEST_F(CustomFilterDlgTest, PreviewFollowsTheTextsAsTyped) {
  CCustomFilterDlg dialog;
  Show(dialog);
  const std::vector<COLORREF> raw = MethodResult([](CPmImage&) {});
  EXPECT_TRUE(Shows(dialog, IDC_CUSTOM_PREVIEW, WithRing(raw, 5)));

  dialog.SetDlgItemText(kCustomWeightIds[60], "0");
  dialog.SetDlgItemText(kCustomWeightIds[0], "1");
  std::vector<COLORREF> shifted = raw;
  for (int y = 5; y < image_.height - 5; ++y)
    for (int x = 5; x < image_.width - 5; ++x)
      shifted[std::size_t(y * image_.width + x)] = raw[std::size_t((y - 5) * image_.width + x - 5)];
  EXPECT_TRUE(Shows(dialog, IDC_CUSTOM_PREVIEW, WithRing(shifted, 5)));

  for (const char* divisor : {"0", "", "x"}) {
    dialog.SetDlgItemText(IDC_DIVISOR, divisor);
    EXPECT_TRUE(Shows(dialog, IDC_CUSTOM_PREVIEW, raw)) << "'" << divisor << "'";
  }
  QTest::mouseClick(Widget(dialog, IDC_RESET_WEIGHTS), Qt::LeftButton);
  EXPECT_EQ(dialog.GetDlgItemText(kCustomWeightIds[0]), "0");
  EXPECT_EQ(dialog.GetDlgItemText(kCustomWeightIds[60]), "1");
  EXPECT_EQ(dialog.GetDlgItemText(IDC_DIVISOR), "1");
  EXPECT_TRUE(Shows(dialog, IDC_CUSTOM_PREVIEW, WithRing(raw, 5)));
}

// A weight of 300 is previewed (the centre alone, over 2: 150 % of the
// image, limited) but refused on OK, with the focus on that very field.
TEST_F(CustomFilterDlgTest, OkRefusesAWeightOutOfRangeWithTheFocusOnIt) {
  struct Case {
    int id;
    const char* text;
    const char* message;
  } cases[] = {{kCustomWeightIds[13], "300", "-255 から 255 までの整数を入力してください。"},
               {kCustomWeightIds[0], "-256", "-255 から 255 までの整数を入力してください。"},
               {IDC_DIVISOR, "0", "1 から 3200 までの整数を入力してください。"},
               {kCustomWeightIds[77], "1.5", "整数を入力してください。"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MessageRecorder messages;
    CCustomFilterDlg dialog;
    bool stayedOpen = false;
    QWidget* focus = nullptr;
    RunModal(dialog, [&](CDialog& d) {
      d.SetDlgItemText(c.id, c.text);
      QTest::mouseClick(Widget(d, IDOK), Qt::LeftButton);
      stayedOpen = d.isVisible();
      focus = d.focusWidget();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(focus, Widget(dialog, c.id));
    EXPECT_EQ(messages.messages, std::vector<std::string>{c.message});
  }
}

TEST_F(CustomFilterDlgTest, OkGivesTheGridAndDivisor) {
  CCustomFilterDlg dialog;
  const int result = RunModal(dialog, [](CDialog& d) {
    d.SetDlgItemText(kCustomWeightIds[0], "-255");
    d.SetDlgItemText(kCustomWeightIds[120], "7");
    d.SetDlgItemText(IDC_DIVISOR, "3200");
    QTest::mouseClick(Widget(d, IDOK), Qt::LeftButton);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.weights[0], -255);
  EXPECT_EQ(dialog.weights[60], 1);
  EXPECT_EQ(dialog.weights[120], 7);
  EXPECT_EQ(dialog.divisor, 3200);
}

}  // namespace
