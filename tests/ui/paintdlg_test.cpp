// The painting and washi dialogs: their start looks, the rank that follows
// the radius on every change (keys included) and on every release of the
// radius slider, the washi roughness from the picture's size, previews
// that show the command's bytes, and the values OK gives.
#include "filters/paint/paintingdlg.h"

#include <QtTest/QTest>

#include "filters/paint/painting.h"
#include "tests/ui/tone_dialog_fixture.h"

namespace {

class PaintDlgTest : public ToneDialogTest {};

struct Range {
  int minimum, maximum, position;
  bool operator==(const Range&) const = default;
};
Range RangeOf(const CDialog& dialog, int id) {
  const CSliderCtrl* s = dialog.GetDlgItemAs<CSliderCtrl>(id);
  return {s->GetRangeMin(), s->GetRangeMax(), s->GetPos()};
}

TEST_F(PaintDlgTest, PaintingOpensAtRadiusThreeAndTheMedian) {
  CPaintingDlg dialog;
  Show(dialog);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "絵画");
  EXPECT_EQ(RangeOf(dialog, IDC_SLIDER1), (Range{1, 7, 3}));
  EXPECT_EQ(RangeOf(dialog, IDC_SLIDER2), (Range{0, 48, 24}));
  EXPECT_TRUE(dialog.GetDlgItem(IDC_SLIDER2)->IsWindowVisible());
  EXPECT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE1) == "3" && dialog.GetDlgItemText(IDC_VALUE2) == "24"; }));
}

// Washi's roughness runs 2 .. longer side / 10 from a tenth of that; on a
// picture under 20 pixels each way it stays at 2. The rank slider is hidden.
TEST_F(PaintDlgTest, WashiRoughnessComesFromThePictureAndTheRankIsHidden) {
  struct Case {
    int width, height;
    Range roughness;
  };
  for (const Case& c : {Case{1000, 600, {2, 100, 10}}, Case{300, 400, {2, 40, 4}}, Case{12, 8, {2, 2, 2}}}) {
    CWashiDlg dialog(c.width, c.height);
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "和紙");
    EXPECT_EQ(RangeOf(dialog, IDC_SLIDER3), c.roughness) << c.width << "x" << c.height;
    EXPECT_EQ(RangeOf(dialog, IDC_SLIDER1), (Range{1, 7, 3}));
    EXPECT_EQ(RangeOf(dialog, IDC_SLIDER2), (Range{0, 48, 24}));
    EXPECT_FALSE(dialog.GetDlgItem(IDC_SLIDER2)->IsWindowVisible());
    EXPECT_FALSE(dialog.GetDlgItem(IDC_VALUE2)->IsWindowVisible());
  }
}

// Radius by keys, by the program (as a drag sets it) and by a release of
// the mouse that moves nothing: each time the rank is the new window's
// median, its range the window's size.
TEST_F(PaintDlgTest, TheRankFollowsEveryRadiusChange) {
  for (const bool washi : {false, true}) {
    SCOPED_TRACE(washi ? "washi" : "painting");
    std::unique_ptr<CRankWindowDlg> dialog;
    if (washi)
      dialog = std::make_unique<CWashiDlg>(1000, 600);
    else
      dialog = std::make_unique<CPaintingDlg>();
    Show(*dialog);
    QWidget* radius = Widget(*dialog, IDC_SLIDER1);
    radius->setFocus();
    QTest::keyClick(radius, Qt::Key_Left);
    EXPECT_EQ(RangeOf(*dialog, IDC_SLIDER1).position, 2);
    EXPECT_EQ(RangeOf(*dialog, IDC_SLIDER2), (Range{0, 24, 12}));
    QTest::keyClick(radius, Qt::Key_Home);
    EXPECT_EQ(RangeOf(*dialog, IDC_SLIDER2), (Range{0, 8, 4}));
    Slider(*dialog, IDC_SLIDER1)->SetPos(7);
    EXPECT_EQ(RangeOf(*dialog, IDC_SLIDER2), (Range{0, 224, 112}));
    Slider(*dialog, IDC_SLIDER2)->SetPos(3);
    dialog->SendNotify(IDC_SLIDER1, NM_RELEASEDCAPTURE);
    EXPECT_EQ(RangeOf(*dialog, IDC_SLIDER2), (Range{0, 224, 112}));
  }
}

// The preview runs the command's routine on the region (the whole picture
// here), with the positions of the moment the radius was released.
TEST_F(PaintDlgTest, PreviewsShowTheCommandsBytes) {
  CPaintingDlg painting;
  Show(painting);
  EXPECT_TRUE(PreviewShows(painting, MethodResult([](CPmImage& i) { i.ApplyPainting(3, 24); })));
  MoveSliders(painting, {IDC_SLIDER2}, {0});
  EXPECT_TRUE(PreviewShows(painting, MethodResult([](CPmImage& i) { i.ApplyPainting(3, 0); })));
  Slider(painting, IDC_SLIDER1)->SetPos(1);
  painting.SendNotify(IDC_SLIDER1, NM_RELEASEDCAPTURE);
  EXPECT_TRUE(PreviewShows(painting, MethodResult([](CPmImage& i) { i.ApplyPainting(1, 4); })));

  // Washi on a picture whose region is the whole picture: the uniform
  // spray of the buffer, then the median; a uniform picture stays uniform.
  CWashiDlg washi(image_.width, image_.height);
  Show(washi);
  std::vector<BYTE> region(std::size_t(image_.width * image_.height * 3));
  for (int y = 0; y < image_.height; ++y)
    for (int x = 0; x < image_.width; ++x)
      for (int c = 0; c < 3; ++c)
        region[std::size_t((y * image_.width + x) * 3 + c)] = At(image_, image_.pixels, x, image_.height - 1 - y, c);
  std::vector<BYTE> out = region;
  PreviewWashi(region.data(), out.data(), image_.width, image_.height, 3, 24, 2);
  std::vector<COLORREF> expected;
  for (std::size_t i = 0; i < out.size(); i += 3) expected.push_back(RGB(out[i + 2], out[i + 1], out[i]));
  EXPECT_TRUE(PreviewShows(washi, expected));
}

// Runs the dialog, presses key on the slider and then OK.
void PressAndOk(CDialog& dialog, int sliderId, Qt::Key key) {
  RunModal(dialog, [sliderId, key](CDialog& d) {
    QWidget* slider = Widget(d, sliderId);
    slider->setFocus();
    QTest::keyClick(slider, key);
    QTest::mouseClick(Widget(d, IDOK), Qt::LeftButton);
  });
}

TEST_F(PaintDlgTest, OkGivesRadiusRankAndRoughness) {
  CPaintingDlg painting;
  PressAndOk(painting, IDC_SLIDER1, Qt::Key_Right);
  EXPECT_EQ(painting.radius, 4);
  EXPECT_EQ(painting.rank, 40);

  CWashiDlg washi(1000, 600);
  PressAndOk(washi, IDC_SLIDER3, Qt::Key_End);
  EXPECT_EQ(washi.radius, 3);
  EXPECT_EQ(washi.rank, 24);
  EXPECT_EQ(washi.roughness, 100);
}

}  // namespace
