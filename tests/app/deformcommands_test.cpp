// The blinds, roll and button commands through the document: the step each
// makes at its dialog's start values, the refit after a roll, and a
// picture too small to roll.
#include <QApplication>

#include "app/doc.h"
#include "platform/ui/dialog.h"
#include "res/commands.h"
#include "tests/app/doc_fixture.h"
#include "tests/support/recording_frame.h"
#include "tests/ui/dialog_driver.h"

namespace {

class DeformCommandsTest : public DocTest {
 protected:
  // Sends the command as the menu does; a dialog it opens is ended with
  // OK. Returns whether a dialog opened.
  bool Send(int id) {
    bool opened = false;
    AnswerNextDialog(true, opened);
    doc->ExecuteCommand(id);
    QApplication::processEvents();
    return opened;
  }

  // The opened picture with a method applied as the template would (its
  // row steps kept away from the main frame).
  std::vector<BYTE> Expected(int width, int height, const std::function<void(CPmImage&)>& method) {
    CPmImage image;
    image.width = width;
    image.height = height;
    image.bytesPerPixel = 3;
    const std::vector<BYTE> plane = CurrentPlane(*doc->image);
    image.pixels = new BYTE[plane.size()];
    std::copy(plane.begin(), plane.end(), image.pixels);
    {
      RecordingFrame elsewhere;
      image.Backup();
      method(image);
    }
    SetProgressFrame(frame);
    return CurrentPlane(image);
  }
};

TEST_F(DeformCommandsTest, APictureTooSmallToRollIsRefusedWithoutAStep) {
  const struct {
    int id, width, height;
  } cases[] = {{ID_FILTER_DEFORM_ROLL_HORIZONTAL, 6, 40},
               {ID_FILTER_DEFORM_ROLL_HORIZONTAL, 1, 1},
               {ID_FILTER_DEFORM_ROLL_VERTICAL, 40, 6},
               {ID_FILTER_DEFORM_ROLL_VERTICAL, 7, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " on " + std::to_string(c.width) + " x " + std::to_string(c.height));
    OpenPicture(c.width, c.height, 3);
    const std::vector<BYTE> picture = CurrentPlane(*doc->image);
    const std::vector<std::string> history = History();
    EXPECT_FALSE(Send(c.id));
    EXPECT_EQ(messages.messages, std::vector<std::string>{"画像が小さすぎるためロールできません。"});
    messages.messages.clear();
    EXPECT_EQ(History(), history);
    EXPECT_EQ(doc->image->width, c.width);
    EXPECT_EQ(doc->image->height, c.height);
    EXPECT_EQ(CurrentPlane(*doc->image), picture);
    EXPECT_TRUE(FrameIsIdle());
  }
}

TEST_F(DeformCommandsTest, RollsChangeOneSideRefitTheViewAndUndoBringsItBack) {
  const struct {
    int id;
    const char* name;
    int width, height, newWidth, newHeight;
  } cases[] = {{ID_FILTER_DEFORM_ROLL_HORIZONTAL, "ロール（水平）", 100, 6, 30, 6},
               {ID_FILTER_DEFORM_ROLL_VERTICAL, "ロール（垂直）", 6, 100, 6, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenPicture(c.width, c.height, 7);
    const std::vector<BYTE> picture = CurrentPlane(*doc->image);
    const bool horizontal = c.id == ID_FILTER_DEFORM_ROLL_HORIZONTAL;
    const std::vector<BYTE> expected = Expected(c.width, c.height, [&](CPmImage& image) {
      horizontal ? image.ApplyRollHorizontal(0.0, 0) : image.ApplyRollVertical(0.0, 0);
    });
    {
      RecordingFrame progress;
      EXPECT_TRUE(Send(c.id));
      EXPECT_EQ(progress.rangeUpper, 2 * c.height);
    }
    SetProgressFrame(frame);
    ASSERT_EQ(doc->image->width, c.newWidth);
    ASSERT_EQ(doc->image->height, c.newHeight);
    EXPECT_EQ(CurrentPlane(*doc->image), expected);
    EXPECT_EQ(History().back(), c.name);
    const CRect client = view->GetClientRect();
    EXPECT_EQ(view->zoom,
              float(std::min(double(client.Width()) / c.newWidth, double(client.Height()) / c.newHeight)));
    EXPECT_TRUE(FrameIsIdle());
    doc->OnCmdMsg(ID_EDIT_UNDO_STEP, CmdMsg::Execute, nullptr);
    EXPECT_EQ(doc->image->width, c.width);
    EXPECT_EQ(doc->image->height, c.height);
    EXPECT_EQ(CurrentPlane(*doc->image), picture);
  }
}

// At its dialog's start values each command gives its method's bytes.
TEST_F(DeformCommandsTest, StartValuesGiveTheMethodsResult) {
  const struct {
    int id;
    const char* name;
    std::function<void(CPmImage&)> method;
  } cases[] = {
      {ID_FILTER_BLINDS_HORIZONTAL, "ブラインド（横方向）", [](CPmImage& i) { i.ApplyBlindsHorizontal(30, 3.0); }},
      {ID_FILTER_BLINDS_RIGHT_DIAGONAL, "ブラインド（右斜め)",
       [](CPmImage& i) { i.ApplyBlindsRightDiagonal(30, 3.0); }},
      {ID_FILTER_BLINDS_CROSS, "ブラインド（縦横）", [](CPmImage& i) { i.ApplyBlindsCross(30, 3.0, 3.0); }},
      {ID_FILTER_BLINDS_DIAGONAL_CROSS, "ブラインド（両斜め）",
       [](CPmImage& i) { i.ApplyBlindsDiagonalCross(30, 3.0, 3.0); }},
      // Band min(100, 80) / 20 = 4, both offsets 128.
      {ID_FILTER_DEFORM_BUTTON, "ボタン", [](CPmImage& i) { i.ApplyButton(4, 128, 128); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenPicture(100, 80, 9);
    const std::vector<BYTE> expected = Expected(100, 80, c.method);
    EXPECT_TRUE(Send(c.id));
    EXPECT_EQ(CurrentPlane(*doc->image), expected);
    EXPECT_EQ(History().back(), c.name);
    EXPECT_EQ(doc->image->basePixels, nullptr);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(FrameIsIdle());
  }
}

// A snapshot that cannot be written: the picture as it was (the two-set
// blinds leave their intermediate picture in the base plane, which must not
// be what comes back; a roll's new size goes too).
TEST_F(DeformCommandsTest, ASnapshotThatCannotBeWrittenLeavesThePictureAsItWas) {
  for (const int id : {ID_FILTER_BLINDS_CROSS, ID_FILTER_BLINDS_DIAGONAL_CROSS, ID_FILTER_BLINDS_VERTICAL,
                       ID_FILTER_DEFORM_ROLL_HORIZONTAL, ID_FILTER_DEFORM_BUTTON}) {
    SCOPED_TRACE(id);
    ExpectUnrecordedStepLeavesThePicture([&] { return Send(id); });
  }
}

}  // namespace
