// The liquid dialog in its three modes (title, captions, ranges, starts at
// the minima, read-outs), the previews it runs, the values OK gives, and
// the pearl preview in the spray dialog.
#include "filters/liquid/liquiddlg.h"

#include <string>

#include "filters/common/spraydlg.h"
#include "filters/liquid/liquid.h"
#include "res/resource_liquid.h"
#include "tests/ui/tone_dialog_fixture.h"

namespace {

using LiquidDlgTest = ToneDialogTest;

TEST_F(LiquidDlgTest, EachModeShowsItsRow) {
  struct Case {
    int mode;
    const char* title;
    const char* caption1;
    int min1, max1, min2, max2;
    // read-outs at the start and at the maxima
    const char* start1;
    const char* start2;
    const char* top1;
    const char* top2;
  };
  const Case cases[] = {
      {0, "溶けた金属（グレー）", "やわらかさ", 1, 5, 10, 70, "1", "0", "5", "60"},
      {1, "溶けた金属（カラー）", "やわらかさ", 1, 5, 10, 70, "1", "0", "5", "60"},
      {2, "イラスト", "効果", 31, 150, 30, 70, "1", "0", "120", "40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    CLiquidDlg dialog;
    dialog.mode = c.mode;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle().toStdString(), c.title);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_SOFTNESS_LABEL), c.caption1);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_GLOSS_LABEL), "光沢");
    EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetRangeMin(), c.min1);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetRangeMax(), c.max1);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER2)->GetRangeMin(), c.min2);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER2)->GetRangeMax(), c.max2);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetPos(), c.min1);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER2)->GetPos(), c.min2);
    EXPECT_TRUE(PumpUntil([&] {
      return dialog.GetDlgItemText(IDC_VALUE1) == c.start1 && dialog.GetDlgItemText(IDC_VALUE2) == c.start2;
    }));
    MoveSliders(dialog, {IDC_SLIDER1, IDC_SLIDER2}, {c.max1, c.max2});
    EXPECT_TRUE(PumpUntil([&] {
      return dialog.GetDlgItemText(IDC_VALUE1) == c.top1 && dialog.GetDlgItemText(IDC_VALUE2) == c.top2;
    }));
  }
  // Another mode keeps the template's title.
  CLiquidDlg other;
  other.mode = 7;
  Show(other);
  EXPECT_EQ(other.windowTitle().toStdString(), "液体");
}

// The buffer routine's result on the image as the preview shows it.
std::vector<COLORREF> BufferResult(const std::vector<COLORREF>& raw, int w, int h,
                                   const std::function<void(const BYTE*, BYTE*, int, int)>& routine) {
  std::vector<BYTE> in;
  for (COLORREF v : raw) in.insert(in.end(), {GetBValue(v), GetGValue(v), GetRValue(v)});
  std::vector<BYTE> out = in;
  routine(in.data(), out.data(), w, h);
  std::vector<COLORREF> shown(raw.size());
  for (std::size_t p = 0; p < shown.size(); ++p) shown[p] = RGB(out[3 * p + 2], out[3 * p + 1], out[3 * p]);
  return shown;
}

TEST_F(LiquidDlgTest, PreviewsOfTheModes) {
  // Small enough to be the whole region, larger than the 5-pixel frames.
  UseImage(24, 20, [](int x, int r, int c) { return (x * 37 + r * 11 + c * 90) % 256; });
  const std::vector<COLORREF> raw = AsShown(image_.pixels);
  for (const int mode : {0, 1}) {
    CLiquidDlg dialog;
    dialog.mode = mode;
    Show(dialog);
    MoveSliders(dialog, {IDC_SLIDER1, IDC_SLIDER2}, {3, 25});
    const std::vector<COLORREF> expected = BufferResult(raw, 24, 20, [mode](const BYTE* i, BYTE* o, int w, int h) {
      PreviewMoltenMetal(i, o, w, h, 3, 55, mode == 0);
    });
    EXPECT_EQ(expected[0], RGB(255, 255, 255));
    EXPECT_TRUE(PreviewShows(dialog, expected)) << mode;
  }
  CLiquidDlg dialog;
  dialog.mode = 2;
  Show(dialog);
  EXPECT_TRUE(PreviewShows(dialog, MethodResult([](CPmImage& i) { i.ApplyIllustration(50, 31); })));
}

TEST_F(LiquidDlgTest, MoltenMetalPreviewOfASmallImageIsWhite) {
  CLiquidDlg dialog;  // the fixture's image is 12 x 8
  dialog.mode = 1;
  Show(dialog);
  EXPECT_TRUE(PreviewShows(dialog, std::vector<COLORREF>(std::size_t(12 * 8), RGB(255, 255, 255))));
}

TEST_F(LiquidDlgTest, PearlPreviewInTheSprayDialog) {
  RegisterLiquidPreviews();
  CSprayDlg dialog;
  dialog.mode = 22;
  Show(dialog);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "パール");
  // A region of 10 pixels or less on a side is all white.
  EXPECT_TRUE(PreviewShows(dialog, std::vector<COLORREF>(std::size_t(12 * 8), RGB(255, 255, 255))));
}

TEST_F(LiquidDlgTest, OkGivesSoftnessAndGloss) {
  CLiquidDlg dialog;
  dialog.mode = 2;
  const int result = RunModal(dialog, [](CDialog& d) {
    Slider(d, IDC_SLIDER1)->SetPos(99);
    Slider(d, IDC_SLIDER2)->SetPos(44);
    QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.softness, 99);
  EXPECT_EQ(dialog.gloss, 44);
}

}  // namespace
