// The liquid commands sent to the document: with the dialogs' start values
// they write their pipelines' bytes, undo returns to the picture before,
// and only the dialog's OK runs them: Cancel, the window's close, Escape
// and any other end of the dialog leave picture and history alone.
#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>

#include "app/doc.h"
#include "filters/common/softmetal.h"
#include "platform/ui/dialog.h"
#include "res/commands.h"
#include "tests/app/doc_fixture.h"
#include "tests/support/recording_frame.h"
#include "tests/ui/dialog_driver.h"

namespace {

class LiquidCommandsTest : public DocTest {
 protected:
  // Sends the command; the dialog it opens is ended by end.
  void Send(int id, const std::function<void(CDialog&)>& end) {
    QTimer::singleShot(0, [end] {
      CDialog* dialog = nullptr;
      PumpUntil([&] {
        dialog = dynamic_cast<CDialog*>(QApplication::activeModalWidget());
        return dialog && dialog->isVisible();
      });
      if (dialog) end(*dialog);
    });
    doc->OnCmdMsg(id, CmdMsg::Execute, nullptr);
  }
  static void ClickOk(CDialog& d) { QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton); }
};

// The picture as opened, run through a pipeline as the command runs it
// (the pipelines make their own base plane, so none is made here).
std::vector<BYTE> Expected(const CPmImage& opened, const std::function<void(CPmImage&)>& pipeline) {
  CPmImage copy;
  copy.width = opened.width;
  copy.height = opened.height;
  copy.bytesPerPixel = 3;
  copy.pixels = new BYTE[opened.PlaneSize()];
  std::copy(opened.pixels, opened.pixels + opened.PlaneSize(), copy.pixels);
  pipeline(copy);
  return CurrentPlane(copy);
}

struct Command {
  int id;
  std::function<void(CPmImage&)> pipeline;  // with the dialog's start values
};
const Command kCommands[] = {
    {ID_FILTER_TEXTURE_PEARL, [](CPmImage& i) { i.ApplyPearl(10); }},
    {ID_FILTER_TEXTURE_MOLTEN_METAL_GRAY, [](CPmImage& i) { SoftenedMetal(i, 1, 70, true); }},
    {ID_FILTER_TEXTURE_MOLTEN_METAL_COLOR, [](CPmImage& i) { SoftenedMetal(i, 1, 70, false); }},
    {ID_FILTER_ART_ILLUSTRATION,
     [](CPmImage& i) {
       i.Backup();
       i.ApplyIllustration(50, 31);
     }},
};

TEST_F(LiquidCommandsTest, OkWritesThePipelinesBytesAndUndoReturns) {
  for (const Command& c : kCommands) {
    SCOPED_TRACE(c.id);
    EndProgram();
    StartProgram();
    OpenPicture(30, 20, 6);
    const std::vector<BYTE> opened = CurrentPlane(*doc->image);
    const std::vector<BYTE> expected = Expected(*doc->image, c.pipeline);
    ASSERT_NE(expected, opened);
    Send(c.id, ClickOk);
    EXPECT_EQ(History().size(), 2u);
    EXPECT_EQ(CurrentPlane(*doc->image), expected);
    EXPECT_EQ(doc->image->basePixels, nullptr);
    EXPECT_EQ(doc->image->overPixels, nullptr);
    EXPECT_TRUE(FrameIsIdle());
    doc->OnEditUndoStep();
    EXPECT_EQ(CurrentPlane(*doc->image), opened);
  }
}

// The molten metals' progress range grows with the softness; the picture
// gets as many blur passes.
TEST_F(LiquidCommandsTest, MoltenMetalRangeAndPassesFollowTheSoftness) {
  struct Case {
    int id;
    bool grey;
    int extra;  // the range's multiple beyond the softness
  };
  for (const Case c : {Case{ID_FILTER_TEXTURE_MOLTEN_METAL_GRAY, true, 3}, {ID_FILTER_TEXTURE_MOLTEN_METAL_COLOR, false, 2}}) {
    EndProgram();
    StartProgram();
    OpenPicture(14, 13, 2);
    const std::vector<BYTE> expected = Expected(*doc->image, [&](CPmImage& i) { SoftenedMetal(i, 5, 40, c.grey); });
    int rangeUpper = -1;
    {
      RecordingFrame recording;
      Send(c.id, [](CDialog& d) {
        d.GetDlgItemAs<CSliderCtrl>(IDC_SLIDER1)->SetPos(5);
        d.GetDlgItemAs<CSliderCtrl>(IDC_SLIDER2)->SetPos(40);
        ClickOk(d);
      });
      rangeUpper = recording.rangeUpper;
    }
    SetProgressFrame(frame);
    EXPECT_EQ(rangeUpper, (5 + c.extra) * 13) << c.id;
    EXPECT_EQ(CurrentPlane(*doc->image), expected) << c.id;
  }
}

TEST_F(LiquidCommandsTest, OnlyOkRunsTheCommand) {
  const std::pair<const char*, std::function<void(CDialog&)>> ends[] = {
      {"Cancel", [](CDialog& d) { QTest::mouseClick(d.GetDlgItem(IDCANCEL)->GetWidget(), Qt::LeftButton); }},
      {"Escape", [](CDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
      {"close", [](CDialog& d) { d.close(); }},
      {"other result", [](CDialog& d) { d.done(-1); }},
      {"result 7", [](CDialog& d) { d.done(7); }},
  };
  OpenPicture(16, 12, 3);
  ASSERT_TRUE(ApplyFilterStep("一", 10));
  doc->OnEditUndoStep();  // a redo step that must survive
  const std::vector<BYTE> shown = CurrentPlane(*doc->image);
  for (const Command& c : kCommands)
    for (const auto& [name, end] : ends) {
      SCOPED_TRACE(std::to_string(c.id) + " " + name);
      Send(c.id, end);
      EXPECT_EQ(History().size(), 2u);
      EXPECT_EQ(doc->currentSnapshot, 0);
      EXPECT_EQ(doc->lastSnapshot, 1);
      EXPECT_EQ(CurrentPlane(*doc->image), shown);
      EXPECT_EQ(doc->image->basePixels, nullptr);
      EXPECT_EQ(doc->image->overPixels, nullptr);
      EXPECT_TRUE(FrameIsIdle());
    }
}

}  // namespace
