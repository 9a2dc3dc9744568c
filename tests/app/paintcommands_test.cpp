// The paint family's commands sent to the document with their dialogs'
// start values: oil paint on the spray dialog, painting, and washi's chain
// (status text, spray, the sprayed picture as the painting's base) with
// its range of (radius + 5) x height. The family registers oil paint's
// preview with the spray dialog.
#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>

#include "app/doc.h"
#include "filters/common/spraymodes.h"
#include "platform/ui/dialog.h"
#include "res/commands.h"
#include "tests/app/doc_fixture.h"
#include "tests/support/recording_frame.h"
#include "tests/ui/dialog_driver.h"

namespace {

class PaintCommandsTest : public DocTest {
 protected:
  void Send(int id) {
    QTimer::singleShot(0, [] {
      CDialog* dialog = nullptr;
      PumpUntil([&] {
        dialog = dynamic_cast<CDialog*>(QApplication::activeModalWidget());
        return dialog && dialog->isVisible();
      });
      if (dialog) QTest::mouseClick(dialog->GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
    });
    doc->OnCmdMsg(id, CmdMsg::Execute, nullptr);
  }
};

// The picture as opened, with base and current plane both the picture.
void Copy(const CPmImage& opened, CPmImage& copy) {
  copy.width = opened.width;
  copy.height = opened.height;
  copy.bytesPerPixel = 3;
  copy.pixels = new BYTE[opened.PlaneSize()];
  std::copy(opened.pixels, opened.pixels + opened.PlaneSize(), copy.pixels);
}

TEST_F(PaintCommandsTest, CommandsWriteTheirMethodsBytesAtTheStartValues) {
  struct Case {
    int id;
    std::function<void(CPmImage&)> chain;  // as the command runs it, backups included
    int rangeTimesHeight;
    const char* name;
  };
  const Case cases[] = {
      {ID_FILTER_ART_OIL_PAINTING, [](CPmImage& i) { i.Backup(); i.ApplyOilPainting(1, 10); }, 2, "油絵"},
      {ID_FILTER_ART_PAINTING, [](CPmImage& i) { i.Backup(); i.ApplyPainting(3, 24); }, 2, "絵画"},
      // 250 x 40: roughness 2 .. 25, starting at 2.
      {ID_FILTER_ART_WASHI,
       [](CPmImage& i) {
         i.Backup();
         i.ApplySprayUniform(2);
         i.Backup();
         i.ApplyPainting(3, 24);
       },
       8, "和紙"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EndProgram();
    StartProgram();
    OpenPicture(250, 40, 6);
    CPmImage expected;
    Copy(*doc->image, expected);
    c.chain(expected);
    std::vector<std::string> log;
    int rangeUpper = 0;
    {
      RecordingFrame recording;
      Send(c.id);
      log = recording.log;
      rangeUpper = recording.rangeUpper;
    }
    SetProgressFrame(frame);
    EXPECT_EQ(History(), (std::vector<std::string>{"ファイルを開く（picture.bmp）", c.name}));
    EXPECT_EQ(CurrentPlane(*doc->image), CurrentPlane(expected));
    EXPECT_EQ(rangeUpper, c.rangeTimesHeight * 40);
    EXPECT_EQ(doc->image->basePixels, nullptr);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[log.size() - 1], std::string("status ") + c.name);
  }
}

// Each command gives the same picture every time: washi's spray reseeds
// its generator, oil paint and painting draw nothing.
TEST_F(PaintCommandsTest, RunsTwiceAlike) {
  for (const int id : {ID_FILTER_ART_OIL_PAINTING, ID_FILTER_ART_PAINTING, ID_FILTER_ART_WASHI}) {
    SCOPED_TRACE(id);
    EndProgram();
    StartProgram();
    OpenPicture(60, 45, 8);
    Send(id);
    const std::vector<BYTE> first = CurrentPlane(*doc->image);
    doc->OnEditUndoStep();
    Send(id);
    EXPECT_EQ(History().size(), 2u);
    EXPECT_EQ(CurrentPlane(*doc->image), first);
  }
}

TEST_F(PaintCommandsTest, OilPaintPreviewIsRegisteredWithTheSprayDialog) {
  EXPECT_NE(spray::FindSprayPreview(11), nullptr);
}

}  // namespace
