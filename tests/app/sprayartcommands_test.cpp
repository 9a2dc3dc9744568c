// The sand art, glass, line and random-strip commands through the
// document: each runs its method with the spray dialog's values as one
// step named after its mode, with its progress range and row steps; the
// random strips one pixel thick are the line commands; the sand arts in
// one colour take the colour the profile holds; any end of the dialog but
// OK changes nothing.
#include <QtTest/QTest>

#include "platform/ui/profile.h"
#include "res/commands.h"
#include "tests/app/command_fixture.h"

namespace {

constexpr int kWidth = 13;
constexpr int kHeight = 12;
const std::string kOpened = "ファイルを開く（picture.bmp）";

// Sets the sliders from IDC_SLIDER1 on, then presses OK.
std::function<void(CDialog&)> Answer(std::vector<int> positions) {
  return [positions](CDialog& d) {
    for (std::size_t i = 0; i < positions.size(); ++i)
      d.GetDlgItemAs<CSliderCtrl>(IDC_SLIDER1 + int(i))->SetPos(positions[i]);
    QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
  };
}

const int kIds[] = {ID_FILTER_ART_SAND,
                    ID_FILTER_ART_SAND_WHITE_BASE,
                    ID_FILTER_ART_SAND_BLACK_BASE,
                    ID_FILTER_GLASS_CUT_CROSS,
                    ID_FILTER_GLASS_BLOCK,
                    ID_FILTER_GLASS_CUT_HORIZONTAL,
                    ID_FILTER_GLASS_CUT_VERTICAL,
                    ID_FILTER_LINES_HORIZONTAL,
                    ID_FILTER_LINES_VERTICAL,
                    ID_FILTER_MOSAIC_RANDOM_HORIZONTAL,
                    ID_FILTER_MOSAIC_RANDOM_VERTICAL};

class SprayArtCommandTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    OpenPicture(kWidth, kHeight, 5);
  }

  void Send(int id, const std::function<void(CDialog&)>& script) {
    Record([&] { frame->SendCommand(id); }, script);
  }
};

TEST_F(SprayArtCommandTest, EachCommandRunsItsMethodWithTheDialogsValuesAsOneStep) {
  const COLORREF white = RGB(250, 240, 10), black = RGB(20, 200, 90);
  AppProfile().WriteProfileInt("color", "sand2_color", int(white));
  AppProfile().WriteProfileInt("color", "sand3_color", int(black));
  struct Case {
    int id;
    const char* name;
    std::vector<int> positions;
    std::function<void(CPmImage&)> method;
    int rangeUpper;
    int methodSteps;
  };
  const Case cases[] = {
      {ID_FILTER_ART_SAND, "砂絵", {100}, [](CPmImage& i) { i.ApplySandArt(100); }, 2 * kHeight, kHeight},
      {ID_FILTER_ART_SAND_WHITE_BASE, "砂絵（単一色・白ベース）", {4},
       [&](CPmImage& i) { i.ApplySandArtWhiteBase(4, white); }, 2 * kHeight, kHeight},
      {ID_FILTER_ART_SAND_BLACK_BASE, "砂絵（単一色・黒ベース）", {5},
       [&](CPmImage& i) { i.ApplySandArtBlackBase(5, black); }, 2 * kHeight, kHeight},
      {ID_FILTER_GLASS_CUT_CROSS, "カットガラス（縦横）", {10}, [](CPmImage& i) { i.ApplyCutGlassCross(10); },
       2 * kHeight, kHeight},
      {ID_FILTER_GLASS_BLOCK, "ブロックガラス", {6}, [](CPmImage& i) { i.ApplyBlockGlass(6); }, 2 * kHeight,
       kHeight},
      {ID_FILTER_GLASS_CUT_HORIZONTAL, "カットガラス（水平）", {3},
       [](CPmImage& i) { i.ApplyCutGlassHorizontal(3); }, 2 * kHeight, kHeight},
      {ID_FILTER_GLASS_CUT_VERTICAL, "カットガラス（垂直）", {4}, [](CPmImage& i) { i.ApplyCutGlassVertical(4); },
       2 * kHeight, kHeight},
      {ID_FILTER_LINES_HORIZONTAL, "ライン（水平）", {7}, [](CPmImage& i) { i.ApplyLinesHorizontal(7, 1); },
       2 * kHeight, kHeight},
      // The bar's range is width + height; the steps reach only width.
      {ID_FILTER_LINES_VERTICAL, "ライン（垂直）", {7}, [](CPmImage& i) { i.ApplyLinesVertical(7, 1); },
       kWidth + kHeight, kWidth},
      {ID_FILTER_MOSAIC_RANDOM_HORIZONTAL, "ランダム（横）", {8, 5},
       [](CPmImage& i) { i.ApplyLinesHorizontal(8, 5); }, 2 * kHeight, 3},
      {ID_FILTER_MOSAIC_RANDOM_VERTICAL, "ランダム（縦）", {8, 5}, [](CPmImage& i) { i.ApplyLinesVertical(8, 5); },
       2 * kHeight, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<BYTE> expected = AfterMethod(c.method);
    ASSERT_NE(expected, CurrentPlane(*doc->image));
    Send(c.id, Answer(c.positions));
    EXPECT_EQ(History(), std::vector<std::string>({kOpened, c.name}));
    EXPECT_EQ(status, c.name);
    EXPECT_EQ(rangeUpper, c.rangeUpper);
    EXPECT_EQ(rowSteps, c.methodSteps + kHeight);  // and the snapshot's rows
    EXPECT_EQ(CurrentPlane(*doc->image), expected);
    EXPECT_EQ(doc->image->basePixels, nullptr);
    EXPECT_TRUE(FrameIsIdle());
    doc->OnEditUndoStep();
    EXPECT_EQ(CurrentPlane(*doc->image), SnapshotPlane(0));
  }
}

// The random strips one pixel thick give the line commands' bytes with the
// same length limit.
TEST_F(SprayArtCommandTest, StripsOnePixelThickAreTheLines) {
  const std::pair<int, int> pairs[] = {{ID_FILTER_MOSAIC_RANDOM_HORIZONTAL, ID_FILTER_LINES_HORIZONTAL},
                                       {ID_FILTER_MOSAIC_RANDOM_VERTICAL, ID_FILTER_LINES_VERTICAL}};
  for (const auto& [strips, lines] : pairs) {
    Send(strips, Answer({9, 1}));
    const std::vector<BYTE> stripped = CurrentPlane(*doc->image);
    doc->OnEditUndoStep();
    Send(lines, Answer({9}));
    EXPECT_EQ(CurrentPlane(*doc->image), stripped) << strips;
    EXPECT_NE(stripped, SnapshotPlane(0));
    doc->OnEditUndoStep();
  }
}

// Running a command twice on the same picture gives the same bytes.
TEST_F(SprayArtCommandTest, ReRunsGiveTheSameBytes) {
  for (int id : kIds) {
    Send(id, Answer({}));
    const std::vector<BYTE> first = CurrentPlane(*doc->image);
    doc->OnEditUndoStep();
    Send(id, Answer({}));
    EXPECT_EQ(CurrentPlane(*doc->image), first) << id;
    doc->OnEditUndoStep();
  }
}

// Only OK runs the command: Cancel, and a dialog ended any other way,
// change nothing.
TEST_F(SprayArtCommandTest, AnyEndButOkChangesNothing) { ExpectOnlyOkRuns(kIds, {IDCANCEL, 0, -1, 7}); }

}  // namespace
