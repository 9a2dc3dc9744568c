// The sketch family's commands as the program sends them: the pastel's
// second id is served like a menu item (greyed and refused without an
// image and in compose mode) and gives the pastel's bytes; each look of the
// sketch dialog at its start values ends in one step of its name.
#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>

#include "app/doc.h"
#include "platform/ui/dialog.h"
#include "res/commands.h"
#include "tests/app/doc_fixture.h"
#include "tests/ui/dialog_driver.h"

namespace {

class SketchCommandsTest : public DocTest {
 protected:
  // Sends the command as another program would; a dialog it opens is
  // ended with OK or Cancel. Returns whether a dialog opened.
  bool Send(int id, bool ok = true) {
    bool opened = false;
    AnswerNextDialog(ok, opened);
    const bool ran = doc->ExecuteCommand(id);
    QApplication::processEvents();
    return ran && opened;
  }
};

TEST_F(SketchCommandsTest, PastelSecondIdIsGreyedAndRefusedWithoutAnImageAndInComposeMode) {
  EXPECT_FALSE(Enabled(ID_FILTER_PASTEL));
  EXPECT_FALSE(Send(ID_FILTER_PASTEL));
  EXPECT_TRUE(History().empty());

  OpenPicture(24, 18, 5);
  EXPECT_TRUE(Enabled(ID_FILTER_PASTEL));
  doc->composeMode = TRUE;
  EXPECT_FALSE(Enabled(ID_FILTER_PASTEL));
  const auto before = History();
  EXPECT_FALSE(Send(ID_FILTER_PASTEL));
  EXPECT_EQ(History(), before);
  doc->composeMode = FALSE;
}

TEST_F(SketchCommandsTest, PastelGivesTheSameBytesFromBothIds) {
  OpenPicture(24, 18, 5);
  const std::vector<BYTE> picture = CurrentPlane(*doc->image);
  ASSERT_TRUE(Send(ID_FILTER_SKETCH_PASTEL));
  const std::vector<BYTE> first = CurrentPlane(*doc->image);
  EXPECT_NE(first, picture);
  doc->OnCmdMsg(ID_EDIT_UNDO_STEP, CmdMsg::Execute, nullptr);
  ASSERT_EQ(CurrentPlane(*doc->image), picture);
  ASSERT_TRUE(Send(ID_FILTER_PASTEL));
  EXPECT_EQ(CurrentPlane(*doc->image), first);
  EXPECT_EQ(History().back(), "パステル画");
}

TEST_F(SketchCommandsTest, CancelChangesNothing) {
  OpenPicture(24, 18, 5);
  const std::vector<BYTE> picture = CurrentPlane(*doc->image);
  const auto history = History();
  EXPECT_TRUE(Send(ID_FILTER_OUTLINE_BLACK_INK, false));
  EXPECT_EQ(CurrentPlane(*doc->image), picture);
  EXPECT_EQ(History(), history);
  EXPECT_TRUE(FrameIsIdle());
}

// A pipeline that backs itself up, with a snapshot that cannot be written:
// the picture as it was, no plane of the pipeline left, history and
// indices as they were, a message, the window usable.
TEST_F(SketchCommandsTest, ASnapshotThatCannotBeWrittenLeavesThePictureAsItWas) {
  for (const int id : {ID_FILTER_SKETCH_CHARCOAL, ID_FILTER_OUTLINE_INK_WASH, ID_FILTER_OUTLINE_SOFT_GLOW}) {
    SCOPED_TRACE(id);
    ExpectUnrecordedStepLeavesThePicture([&] { return Send(id); });
  }
}

}  // namespace
