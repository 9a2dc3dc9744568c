// The histogram-correction dialog: its start, the graph of the counts taken
// as it opens, the markers, the channel radios, its results, and a preview
// that shows the levels mapping's bytes.
#include "filters/tone/histogramdlg.h"

#include "res/resource_tone.h"
#include "tests/ui/tone_dialog_fixture.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(128, 128, 128);

class HistogramDlgTest : public ToneDialogTest {
 protected:
  // The graph's pixels of one column (x0 + value), from y = 1 down to the
  // bottom line h - 2.
  static std::vector<COLORREF> Column(const CHistogramDlg& dialog, int value) {
    CRect client;
    dialog.graphStatic.GetClientRect(&client);
    const int x = (client.Width() - 255) / 2 + value;
    std::unique_ptr<CDC> dc = dialog.graphStatic.GetDC();
    std::vector<COLORREF> column;
    for (int y = 1; y <= client.Height() - 2; ++y) column.push_back(dc->GetPixel(x, y));
    return column;
  }
  static int Count(const std::vector<COLORREF>& pixels, COLORREF colour) {
    return int(std::count(pixels.begin(), pixels.end(), colour));
  }
  static void Click(CDialog& dialog, int id) {
    QTest::mouseClick(dialog.GetDlgItem(id)->GetWidget(), Qt::LeftButton, {}, QPoint(2, 2));
  }
};

TEST_F(HistogramDlgTest, OpensOnTheIdentityWithTheCountsOfTheImage) {
  // Grey 10, 10, 20 and red 255 (R, G, B).
  const BYTE pixels[4][3] = {{10, 10, 10}, {10, 10, 10}, {20, 20, 20}, {0, 0, 255}};
  UseImage(4, 1, [&](int x, int, int c) { return pixels[x][c]; });
  CHistogramDlg dialog;
  Show(dialog);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "ヒストグラム補正");
  for (int id : {IDC_SLIDER1, IDC_SLIDER2}) {
    EXPECT_EQ(Slider(dialog, id)->GetRangeMin(), 0);
    EXPECT_EQ(Slider(dialog, id)->GetRangeMax(), 255);
  }
  EXPECT_EQ(dialog.minSlider.GetPos(), 0);
  EXPECT_EQ(dialog.maxSlider.GetPos(), 255);
  EXPECT_EQ(dialog.GetDlgItemText(IDC_VALUE1), "0");
  EXPECT_EQ(dialog.GetDlgItemText(IDC_VALUE2), "255");
  EXPECT_EQ(dialog.SelectedChannel(), 0);
  EXPECT_EQ(dialog.redCounts[10], 2);
  EXPECT_EQ(dialog.redCounts[255], 1);
  EXPECT_EQ(dialog.greenCounts[0], 1);
  EXPECT_EQ(dialog.blueCounts[20], 1);
  // The identity: the preview shows the image as it is.
  EXPECT_TRUE(PreviewShows(dialog, AsShown(image_.pixels)));
}

TEST_F(HistogramDlgTest, GraphColumnsFollowTheChosenChannelOnOneScale) {
  // Sums over the three channels: 10 -> 6 (the largest), 20 -> 3.
  UseImage(4, 1, [](int x, int, int) { return x < 2 ? 10 : x == 2 ? 20 : 0; });
  CHistogramDlg dialog;
  Show(dialog);
  const int span = int(Column(dialog, 10).size());
  ASSERT_TRUE(PumpUntil([&] { return Count(Column(dialog, 10), kBlack) == span; }));
  EXPECT_NEAR(Count(Column(dialog, 20), kBlack), span / 2, 1);
  EXPECT_EQ(Count(Column(dialog, 5), kWhite), span);
  // The bottom pixel of a half column is black, its top one white.
  EXPECT_EQ(Column(dialog, 20).back(), kBlack);
  EXPECT_EQ(Column(dialog, 20).front(), kWhite);

  // Red alone, scaled like the sum: a third and a sixth of the height.
  Click(dialog, IDC_RADIO2);
  ASSERT_TRUE(PumpUntil([&] { return Count(Column(dialog, 10), kBlack) < span; }));
  EXPECT_NEAR(Count(Column(dialog, 10), kBlack), span / 3, 1);
  EXPECT_NEAR(Count(Column(dialog, 20), kBlack), span / 6, 1);
}

TEST_F(HistogramDlgTest, DottedMarkersStandAtTheSliderPositions) {
  UseImage(2, 1, [](int x, int, int) { return 40 + x; });
  CHistogramDlg dialog;
  Show(dialog);
  // From the bottom: three grey pixels, three white ones, and so on.
  const std::vector<COLORREF> expected = {kGrey, kGrey, kGrey, kWhite, kWhite, kWhite, kGrey};
  auto markerAt = [&](int value) {
    std::vector<COLORREF> column = Column(dialog, value);
    std::reverse(column.begin(), column.end());
    column.resize(expected.size());
    return column == expected;
  };
  EXPECT_TRUE(PumpUntil([&] { return markerAt(0) && markerAt(255); }));
  MoveSliders(dialog, {IDC_SLIDER1, IDC_SLIDER2}, {100, 200});
  EXPECT_TRUE(PumpUntil([&] { return markerAt(100) && markerAt(200); }));
  EXPECT_EQ(Count(Column(dialog, 0), kGrey), 0);
  EXPECT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE1) == "100"; }));
  EXPECT_EQ(dialog.GetDlgItemText(IDC_VALUE2), "200");
}

TEST_F(HistogramDlgTest, AnImageOfOnlyTheEndValuesKeepsItsEmptyColumnsEmpty) {
  UseImage(2, 1, [](int x, int, int) { return x == 0 ? 0 : 255; });
  CHistogramDlg dialog;
  Show(dialog);
  const int span = int(Column(dialog, 128).size());
  EXPECT_TRUE(PumpUntil([&] { return Count(Column(dialog, 128), kWhite) == span; }));
}

TEST_F(HistogramDlgTest, AnImageWithNothingToCountOpensWithEmptyCounts) {
  // A picture started in the base plane alone: no current plane, and none
  // to compose it from.
  delete[] image_.pixels;
  image_.pixels = nullptr;
  image_.basePixels = MakePlane(image_, [](int, int, int) { return 9; });
  CHistogramDlg dialog;
  Show(dialog);
  EXPECT_EQ(dialog.redCounts, std::vector<int>(256, 0));
  EXPECT_EQ(image_.pixels, nullptr);
}

TEST_F(HistogramDlgTest, PreviewShowsTheLevelsMappingOfTheChosenChannel) {
  struct Case {
    int radio;
    int channel;
    int minimum, maximum;
  };
  const Case cases[] = {
      {IDC_RADIO1, 0, 30, 200},
      {IDC_RADIO2, 1, 100, 100},  // a threshold on red
      {IDC_RADIO3, 2, 0, 255},
      {IDC_RADIO4, 3, 255, 0},  // blue inverted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    CHistogramDlg dialog;
    Show(dialog);
    Slider(dialog, IDC_SLIDER1)->SetPos(c.minimum);
    Slider(dialog, IDC_SLIDER2)->SetPos(c.maximum);
    Click(dialog, c.radio);
    EXPECT_TRUE(PreviewShows(dialog, MethodResult([&](CPmImage& i) {
      i.ApplyLevels(0, 255, float(c.minimum), float(c.maximum), c.channel);
    })));
  }
}

TEST_F(HistogramDlgTest, OkGivesTheLevelsAndTheChannel) {
  CHistogramDlg dialog;
  const int result = RunModal(dialog, [](CDialog& d) {
    Slider(d, IDC_SLIDER1)->SetPos(12);
    Slider(d, IDC_SLIDER2)->SetPos(240);
    Click(d, IDC_RADIO3);
    QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.minLevel, 12);
  EXPECT_EQ(dialog.maxLevel, 240);
  EXPECT_EQ(dialog.channel, 2);
}

}  // namespace
