// The blur family's commands end to end through the document: each dialog's
// values reach the method as its row converts them, the step's name is the
// status text and the history entry, the progress range is the command's;
// Cancel (or any end but OK) leaves everything as it was.
#include <QtTest/QTest>

#include "filters/blur/blurkernels.h"
#include "filters/blur/blurmethods.h"
#include "res/commands.h"
#include "res/resource_blur.h"
#include "tests/app/command_fixture.h"

namespace {

constexpr int kWidth = 13;
constexpr int kHeight = 12;
const std::string kOpened = "ファイルを開く（picture.bmp）";

// Sets the sliders from IDC_SLIDER1 on (as the keyboard would: no release)
// and the texts, then presses OK.
std::function<void(CDialog&)> Answer(std::vector<int> positions, std::vector<std::pair<int, const char*>> texts = {}) {
  return [positions, texts](CDialog& d) {
    for (std::size_t i = 0; i < positions.size(); ++i)
      d.GetDlgItemAs<CSliderCtrl>(IDC_SLIDER1 + int(i))->SetPos(positions[i]);
    for (const auto& [id, text] : texts) d.SetDlgItemText(id, text);
    QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
  };
}

class BlurCommandTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    OpenPicture(kWidth, kHeight, 5);
  }

  void Send(int id, const std::function<void(CDialog&)>& script) {
    Record([&] { frame->SendCommand(id); }, script);
  }
};

TEST_F(BlurCommandTest, EachCommandRunsItsMethodWithTheDialogsValuesAsOneStep) {
  std::vector<std::pair<int, const char*>> grid = {{kCustomWeightIds[60], "0"}, {kCustomWeightIds[0], "3"},
                                                   {kCustomWeightIds[120], "-1"}, {IDC_DIVISOR, "2"}};
  std::vector<int> weights(121, 0);
  weights[0] = 3;
  weights[120] = -1;
  struct Case {
    int id;
    const char* name;
    std::function<void(CDialog&)> answer;
    std::function<void(CPmImage&)> method;
    int rangeUpper;
    int methodSteps;
  };
  const Case cases[] = {
      {ID_FILTER_BLUR, "ぼかし", Answer({3}), [](CPmImage& i) { i.Convolve(blur::BlurKernel(3), 7, 264); },
       2 * kHeight, kHeight - 6},
      {ID_FILTER_SHARPEN, "シャープ", Answer({5}), [](CPmImage& i) { i.Convolve(blur::SharpenKernel(5), 3, 1); },
       2 * kHeight, kHeight - 2},
      {ID_FILTER_STRONG_BLUR, "ぼかし強", Answer({2}), [](CPmImage& i) { blur::StrongBlur(i, 2); },
       4 * kHeight, 3 * (kHeight - 10)},
      {ID_FILTER_GAUSSIAN_BLUR, "ガウスぼかし", Answer({4}), [](CPmImage& i) { blur::GaussianBlur(i, 4); },
       kWidth + 2 * kHeight, kWidth + kHeight},
      {ID_FILTER_UNSHARP_MASK, "アンシャープマスク", Answer({2, 33}),
       [](CPmImage& i) { blur::UnsharpMask(i, blur::BlurKernel(2), 5, 156, float(33 * 0.1)); }, 2 * kHeight,
       kHeight - 4},
      {ID_FILTER_FLOW_BLUR, "流れるように", Answer({7, 3}), [](CPmImage& i) { blur::FlowBlur(i, 7, 3); },
       5 * kHeight, 4 * (kHeight - 10)},
      {ID_FILTER_CUSTOM, "カスタムフィルタ", Answer({}, grid),
       [&](CPmImage& i) { i.Convolve(blur::CustomCommandKernel(weights.data()).data(), 11, 2); }, 2 * kHeight,
       kHeight - 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<BYTE> expected = AfterMethod(c.method);
    Send(c.id, c.answer);
    EXPECT_EQ(History(), std::vector<std::string>({kOpened, c.name}));
    EXPECT_EQ(status, c.name);
    EXPECT_EQ(rangeUpper, c.rangeUpper);
    EXPECT_EQ(rowSteps, c.methodSteps + kHeight);  // and the snapshot's rows
    EXPECT_EQ(CurrentPlane(*doc->image), expected);
    EXPECT_EQ(doc->image->basePixels, nullptr);
    EXPECT_EQ(doc->image->overPixels, nullptr);
    EXPECT_TRUE(FrameIsIdle());
    doc->OnEditUndoStep();
    EXPECT_EQ(CurrentPlane(*doc->image), SnapshotPlane(0));
  }
}

// Cancel, and a dialog ended any other way than OK, change nothing.
TEST_F(BlurCommandTest, AnyEndButOkChangesNothing) {
  const int ids[] = {ID_FILTER_BLUR,         ID_FILTER_SHARPEN,      ID_FILTER_STRONG_BLUR, ID_FILTER_GAUSSIAN_BLUR,
                     ID_FILTER_UNSHARP_MASK, ID_FILTER_FLOW_BLUR,    ID_FILTER_CUSTOM};
  ExpectOnlyOkRuns(ids, {IDCANCEL, -1, 7});
}

}  // namespace
