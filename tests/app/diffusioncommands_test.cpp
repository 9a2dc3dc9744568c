// The light-diffusion commands through the document: a long spread gives
// the window its turn before any of its work (the dialog goes, the status
// text and the bar show at once) and keeps its steps within the command's
// range, with one thread and with several.
#include <QtTest/QTest>

#include <algorithm>

#include "platform/core/rowrunner.h"
#include "res/commands.h"
#include "res/resource_diffusion.h"
#include "tests/app/command_fixture.h"

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 36;

// Records, at each message pump, whether the image still holds the picture
// from before the command, and the bar's position.
class PumpWatch : public RecordingFrame {
 public:
  PumpWatch(const CPmImage& image, std::vector<BYTE> before) : image_(image), before_(std::move(before)) {}
  void PumpMessages() override {
    RecordingFrame::PumpMessages();
    untouched.push_back(image_.pixels && CurrentPlane(image_) == before_);
    positions.push_back(pos);
  }
  std::vector<bool> untouched;
  std::vector<int> positions;

 private:
  const CPmImage& image_;
  std::vector<BYTE> before_;
};

class DiffusionCommandTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    OpenPicture(kWidth, kHeight, 5);
  }
  void TearDown() override {
    SetRowThreads(0);
    CommandTest::TearDown();
  }
};

TEST_F(DiffusionCommandTest, CloudPumpsBeforeItsWorkAndKeepsItsStepsInTheRange) {
  for (const int threads : {1, 8}) {
    SCOPED_TRACE(std::to_string(threads) + " threads");
    SetRowThreads(threads);
    const std::vector<BYTE> before = CurrentPlane(*doc->image);
    const std::vector<BYTE> expected = AfterMethod([](CPmImage& i) { i.ApplyDiffusionCloud(30, 100); });
    ASSERT_NE(expected, before);
    {
      PumpWatch watch(*doc->image, before);
      RunWithModal(
          [&] {
            frame->SendCommand(ID_FILTER_DIFFUSION_CLOUD);
            return 0;
          },
          [](CDialog& d) {
            d.GetDlgItemAs<CSliderCtrl>(IDC_SLIDER1)->SetPos(30);
            d.GetDlgItemAs<CSliderCtrl>(IDC_SLIDER2)->SetPos(100);
            QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
          });
      // The first pump comes before the spread has written anything.
      ASSERT_FALSE(watch.untouched.empty());
      EXPECT_TRUE(watch.untouched.front());
      // One step per row for the spread, one per row for the snapshot; the
      // bar never passes the end of its range and ends there.
      EXPECT_EQ(watch.rangeUpper, 2 * kHeight);
      EXPECT_EQ(watch.RowSteps(), 2 * kHeight);
      EXPECT_EQ(watch.pos, 2 * kHeight);
      EXPECT_TRUE(std::is_sorted(watch.positions.begin(), watch.positions.end()));
      EXPECT_EQ(watch.positions.front(), 1);
      EXPECT_EQ(watch.status, "光の拡散（クラウド）");
    }
    SetProgressFrame(frame);
    EXPECT_EQ(CurrentPlane(*doc->image), expected);
    EXPECT_TRUE(FrameIsIdle());
  }
}

}  // namespace
