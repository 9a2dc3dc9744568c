// Spray move, the light sources and the picture frame sent to the document:
// the dialog's direction, radius, point, light and colour reach the image
// method, as one step named after the command.
#include <QtTest/QTest>

#include "app/previewdlg.h"
#include "filters/lightsource/lightsourcedlg.h"
#include "filters/spraymove/spraymovedlg.h"
#include "platform/ui/profile.h"
#include "res/commands.h"
#include "res/resource_spraymove.h"
#include "tests/app/command_fixture.h"

namespace {

class SprayMoveCommandTest : public CommandTest {
 protected:
  // The dialogs read the picture's size as the program gives it to them.
  void SetUp() override {
    CommandTest::SetUp();
    OpenPicture(30, 20, 3);
    SetPreviewImageSource([this] { return doc->image.get(); });
  }
  void TearDown() override {
    SetPreviewImageSource(nullptr);
    CommandTest::TearDown();
  }
  void Send(int id, const std::function<void(CDialog&)>& script) {
    Record([&] { frame->SendCommand(id); }, script);
  }
};

// Picks a list item as the user does, sets the radius, presses OK.
std::function<void(CDialog&)> Direction(int item, int radius) {
  return [item, radius](CDialog& d) {
    auto& move = dynamic_cast<CSprayMoveDlg&>(d);
    move.directionCombo.SetCurSel(item);
    d.SendNotify(IDC_COMBO, CBN_SELCHANGE);
    move.slider1.SetPos(radius);
    QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
  };
}

TEST_F(SprayMoveCommandTest, EachDirectionRunsItsMethod) {
  struct Case {
    int item;
    std::function<void(CPmImage&)> method;
  };
  const Case cases[] = {
      {0, [](CPmImage& i) { i.ApplySprayMoveRightToLeft(12); }},
      {1, [](CPmImage& i) { i.ApplySprayMoveLeftToRight(12); }},
      {2, [](CPmImage& i) { i.ApplySprayMoveTopToBottom(12); }},
      {3, [](CPmImage& i) { i.ApplySprayMoveBottomToTop(12); }},
      {4, [](CPmImage& i) { i.ApplySprayMoveFromCentre(12); }},
      // No click: the centre is the bottom-left corner.
      {5, [](CPmImage& i) { i.ApplySprayMoveFromPoint(12, 0, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const std::vector<BYTE> expected = AfterMethod(c.method);
    ASSERT_NE(expected, CurrentPlane(*doc->image));
    Send(ID_FILTER_SPRAY_MOVE, Direction(c.item, 12));
    EXPECT_EQ(CurrentPlane(*doc->image), expected);
    EXPECT_EQ(History().back(), "スプレー（移動）");
    EXPECT_EQ(status, "スプレー（移動）");
    EXPECT_EQ(rangeUpper, 40);
    EXPECT_EQ(rowSteps, 20 + 20);  // the method's rows and the snapshot's
    doc->OnCmdMsg(ID_EDIT_UNDO_STEP, CmdMsg::Execute, nullptr);
  }
}

TEST_F(SprayMoveCommandTest, LightCommandsRunWithTheDialogsStartValuesAndColour) {
  AppProfile().WriteProfileInt("color", "Light1_kyu", int(RGB(250, 200, 100)));
  AppProfile().WriteProfileInt("color", "Light1_cross", int(RGB(0, 128, 255)));
  AppProfile().WriteProfileInt("color", "Light1_gaku", int(RGB(9, 8, 7)));
  // 30 x 20: diag 36, so size 1 (of 0..3) and spread 18; the frame 0..10 at 1.
  struct Case {
    int id;
    const char* name;
    std::function<void(CPmImage&)> method;
  };
  const Case cases[] = {
      {ID_FILTER_LIGHT_SPHERE, "光源を追加（球体）", [](CPmImage& i) { i.ApplyLightSphere(15, 10, 18, 1, 250, 200, 100); }},
      {ID_FILTER_LIGHT_CROSS_LASER, "光源を追加（クロスレーザー）",
       [](CPmImage& i) { i.ApplyLightCrossLaser(15, 10, 18, 1, 0, 128, 255); }},
      {ID_FILTER_PICTURE_FRAME, "額縁", [](CPmImage& i) { i.ApplyPictureFrame(1, 9, 8, 7); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<BYTE> expected = AfterMethod(c.method);
    ASSERT_NE(expected, CurrentPlane(*doc->image));
    Send(c.id, [](CDialog& d) { QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton); });
    EXPECT_EQ(CurrentPlane(*doc->image), expected);
    EXPECT_EQ(History().back(), c.name);
    EXPECT_EQ(rangeUpper, 40);
    doc->OnCmdMsg(ID_EDIT_UNDO_STEP, CmdMsg::Execute, nullptr);
  }
}

}  // namespace
