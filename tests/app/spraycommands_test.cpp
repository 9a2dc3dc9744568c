// Commands of the spray, noise and masked families sent to the document:
// the menu commands write their method's bytes with the dialog's start
// values; the hidden masked commands go through the template's
// drop-and-record, so the history names every snapshot after an undo,
// nothing happens without a background (base plane), the scratch file is
// gone afterwards and the fixed noise ends on Cancel.
#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>

#include "app/doc.h"
#include "filters/blur/haze.h"
#include "filters/blur/maskedcommands.h"
#include "filters/blur/noise.h"
#include "filters/common/spray.h"
#include "platform/ui/dialog.h"
#include "res/commands.h"
#include "tests/app/doc_fixture.h"
#include "tests/ui/dialog_driver.h"

namespace {

class MaskedCommandsTest : public DocTest {
 protected:
  // Sends the command; a dialog it opens is ended with OK or Cancel.
  void Send(int id, bool ok = true) {
    QTimer::singleShot(0, [ok] {
      CDialog* dialog = nullptr;
      PumpUntil([&] {
        dialog = dynamic_cast<CDialog*>(QApplication::activeModalWidget());
        return dialog && dialog->isVisible();
      });
      if (dialog) QTest::mouseClick(dialog->GetDlgItem(ok ? IDOK : IDCANCEL)->GetWidget(), Qt::LeftButton);
    });
    doc->OnCmdMsg(id, CmdMsg::Execute, nullptr);
  }
  // A background in the base plane, as the older plane workflow left it.
  void SetBackground(BYTE grey) { doc->image->FillBase(grey, grey, grey); }
  bool ScratchExists() const { return std::filesystem::exists(doc->GetSnapshotPath(-1)); }
};

using SprayCommandsTest = MaskedCommandsTest;

// The picture as opened, run through a routine as the command's method
// runs it: base and current plane both the picture.
std::vector<BYTE> Expected(const CPmImage& opened, const std::function<void(CPmImage&)>& method) {
  CPmImage copy;
  copy.width = opened.width;
  copy.height = opened.height;
  copy.bytesPerPixel = 3;
  copy.pixels = new BYTE[opened.PlaneSize()];
  std::copy(opened.pixels, opened.pixels + opened.PlaneSize(), copy.pixels);
  copy.Backup();
  method(copy);
  return CurrentPlane(copy);
}

TEST_F(SprayCommandsTest, MenuCommandsWriteTheirMethodsBytes) {
  struct Case {
    int id;
    std::function<void(CPmImage&)> method;  // with the dialog's start values
  };
  const auto planes = [](CPmImage& i) {
    return ScatterPlanes{i.basePixels, i.pixels, i.width, i.height, std::size_t(i.Stride())};
  };
  const auto noisePlanes = [](CPmImage& i) {
    return NoisePlanes{i.basePixels, i.pixels, i.width, i.height, std::size_t(i.Stride())};
  };
  const Case cases[] = {
      {ID_FILTER_SPRAY_UNIFORM, [&](CPmImage& i) { ScatterUniform(planes(i), 10, false); }},
      {ID_FILTER_SPRAY_UP_RIGHT, [&](CPmImage& i) { SprayDirectional(planes(i), 10, SprayDirection::kRisingRight, false); }},
      {ID_FILTER_SPRAY_ANY_ANGLE, [&](CPmImage& i) { SprayAngle(planes(i), 10, 0, false); }},
      {ID_FILTER_SPRAY_OUTLINE, [&](CPmImage& i) { SprayOutline(planes(i), 10, 10, false); }},
      {ID_FILTER_NOISE_FULL_GRAY, [&](CPmImage& i) { NoiseFullGray(noisePlanes(i), 50, false); }},
      {ID_FILTER_NOISE_REMOVE, [&](CPmImage& i) { RemoveNoise(noisePlanes(i), false); }},
      {ID_FILTER_HAZE, [](CPmImage& i) { HazeImage(i, 10, HazeKeep::kLighter); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EndProgram();
    StartProgram();
    OpenPicture(30, 20, 6);
    const std::vector<BYTE> expected = Expected(*doc->image, c.method);
    Send(c.id);
    EXPECT_EQ(History().size(), 2u);
    EXPECT_EQ(CurrentPlane(*doc->image), expected);
  }
}

struct Masked {
  int id;
  const char* name;
};
const Masked kMasked[] = {
    {ID_OVER_CMY_BALANCE, "シアン・マゼンダ・イエロー　カラー調整"},
    {ID_OVER_AVERAGE_COLOR, nullptr},  // the colour-adjustment dialog's title of the mode
    {ID_FILTER_MOTION_BLUR, "ぶれ"},
    {ID_FILTER_OUTLINE_EXTRACT, "輪郭抽出"},
    {ID_FILTER_SPARSE_BLUR, "網目"},
    {ID_FILTER_MESH, "網目"},
    {ID_FILTER_OUTLINE_EXTRACT_DOUBLE, "輪郭抽出"},
    {ID_FILTER_OUTLINE_EXTRACT_INVERT, "輪郭抽出"},
};

TEST_F(MaskedCommandsTest, AfterAnUndoTheStepReplacesTheRedoStepsAndIsNamed) {
  for (const Masked& m : kMasked) {
    SCOPED_TRACE(m.id);
    EndProgram();
    StartProgram();
    OpenPicture(12, 12, 3);
    ASSERT_TRUE(ApplyFilterStep("一", 10));
    ASSERT_TRUE(ApplyFilterStep("二", 10));
    doc->OnEditUndoStep();
    doc->OnEditUndoStep();
    SetBackground(90);
    Send(m.id);
    const std::vector<std::string> history = History();
    ASSERT_EQ(history.size(), 2u);
    if (m.name) {
      EXPECT_EQ(history[1], m.name);
    }
    EXPECT_FALSE(history[1].empty());
    EXPECT_EQ(SelectedEntry(), 1);
    EXPECT_EQ(doc->currentSnapshot, 1);
    EXPECT_EQ(doc->lastSnapshot, 1);
    EXPECT_FALSE(SnapshotExists(2));
    EXPECT_EQ(CurrentPlane(*doc->image), SnapshotPlane(1));
    EXPECT_EQ(doc->image->basePixels, nullptr);
    EXPECT_FALSE(ScratchExists());
    ASSERT_NE(doc->image->maskPixels, nullptr);
    EXPECT_EQ(doc->image->maskPixels[0], 255);
    // Undo goes back to the picture as opened.
    doc->OnEditUndoStep();
    EXPECT_EQ(doc->currentSnapshot, 0);
    EXPECT_EQ(CurrentPlane(*doc->image), SnapshotPlane(0));
  }
}

TEST_F(MaskedCommandsTest, WithoutABackgroundNothingHappens) {
  OpenPicture(6, 5, 2);
  const std::vector<BYTE> before = CurrentPlane(*doc->image);
  for (const int id : {ID_OVER_CMY_BALANCE, ID_OVER_AVERAGE_COLOR, ID_FILTER_MOTION_BLUR, ID_FILTER_OUTLINE_EXTRACT,
                       ID_FILTER_SPARSE_BLUR, ID_FILTER_MESH, ID_FILTER_OUTLINE_EXTRACT_DOUBLE,
                       ID_FILTER_OUTLINE_EXTRACT_INVERT, ID_FILTER_DISC_BLUR, ID_FILTER_NOISE_FIXED}) {
    Send(id);
    EXPECT_EQ(History().size(), 1u) << id;
    EXPECT_EQ(CurrentPlane(*doc->image), before) << id;
    EXPECT_TRUE(FrameIsIdle()) << id;
  }
}

TEST_F(MaskedCommandsTest, SparseBlurOfMidGreyClampsToWhite) {
  OpenPicture(15, 15, 1);
  SetBackground(0);
  doc->image->FillCurrent(128, 128, 128);
  Send(ID_FILTER_SPARSE_BLUR);
  for (const BYTE b : CurrentPlane(*doc->image)) EXPECT_TRUE(b == 255 || b == 0);  // pixels 255, padding 0
  EXPECT_EQ(doc->image->pixels[0], 255);
}

TEST_F(MaskedCommandsTest, FixedNoiseEndsOnCancelAndMakesNoStep) {
  OpenPicture(20, 20, 4);
  SetBackground(0);
  const std::vector<BYTE> before = CurrentPlane(*doc->image);
  Send(ID_FILTER_NOISE_FIXED, false);
  EXPECT_EQ(CurrentPlane(*doc->image), before);
  Send(ID_FILTER_NOISE_FIXED, true);
  EXPECT_NE(CurrentPlane(*doc->image), before);  // yellow dots over the black background
  EXPECT_EQ(History().size(), 1u);
  EXPECT_TRUE(FrameIsIdle());
}

}  // namespace
