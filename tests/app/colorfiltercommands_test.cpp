// The colour filters run through the document: the single hue with its
// dialog, and the pattern filters with the colour dialog and the colour
// each keeps in the profile.
#include <QApplication>
#include <QColorDialog>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <optional>

#include "app/filtercommand.h"
#include "filters/tone/colorfiltercommands.h"
#include "filters/tone/geometrycommands.h"
#include "filters/tone/singlehuedlg.h"
#include "platform/core/progress.h"
#include "platform/ui/profile.h"
#include "res/commands.h"
#include "tests/app/doc_fixture.h"
#include "tests/support/recording_frame.h"
#include "tests/ui/dialog_driver.h"

namespace {

// Returned by GetProfileInt when the entry was never written; a colour stored as int(COLORREF) is
// at most 0xFFFFFF and never negative, so an unset entry can't be mistaken for a colour.
constexpr int kNoEntry = -1;

// Runs a command and answers the colour dialog it opens: with a colour and
// OK, or with Cancel when answer is empty. Returns the colour the dialog
// opened on (none when no colour dialog came up).
std::optional<COLORREF> AnswerColorDialog(const std::function<void()>& command, std::optional<COLORREF> answer) {
  // Stays empty unless a colour dialog is found, which is how a command that opened no colour
  // dialog shows up.
  std::optional<COLORREF> shown;
  // Queued before command() runs: the command blocks in the dialog's modal loop, and that loop
  // fires this timer, so the answer is given from inside the running command.
  QTimer::singleShot(0, [&] {
    QColorDialog* dialog = nullptr;
    // Pumps events until the active modal widget is a visible QColorDialog; the dialog pointer is
    // re-read on each pass.
    PumpUntil([&] {
      dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      return dialog && dialog->isVisible();
    });
    if (!dialog) return;
    // Read before any change, so shown is the colour the dialog opened on, packed back into a
    // COLORREF.
    const QColor current = dialog->currentColor();
    shown = RGB(current.red(), current.green(), current.blue());
    if (answer) {
      // The COLORREF is unpacked into red, green and blue for QColor, the reverse of the packing
      // above.
      dialog->setCurrentColor(QColor(GetRValue(*answer), GetGValue(*answer), GetBValue(*answer)));
      // Accepting or rejecting ends the modal loop, so command() below returns.
      dialog->accept();
    } else {
      dialog->reject();
    }
  });
  command();
  return shown;
}

class ColorFilterCommandsTest : public DocTest {
 protected:
  // Reads the colour a pattern command keeps in the "color" section, or kNoEntry when it has none.
  static int Entry(const char* entry) { return AppProfile().GetProfileInt("color", entry, kNoEntry); }

  // A w x h picture of one colour, opened.
  void OpenSolid(int w, int h, Rgb8 colour) {
    // A 24-bit BMP whose every pixel is the given colour, written to the sandbox and opened as the
    // document's image.
    doc->OpenImageFile(sandbox.Write("solid.bmp", BmpBytes(w, h, 24, [colour](int, int) { return colour; })));
  }

  // The seed OpenPicture and Pattern share, so expected planes can rebuild the untouched pixels.
  static constexpr int kSeed = 3;
};

TEST_F(ColorFilterCommandsTest, PatternsLayTheChosenColourAndKeepIt) {
  // Which pixels take the colour, by column and stored row (0 at the bottom).
  struct Case {
    Handler handler;
    const char* entry;
    const char* name;
    std::function<bool(int x, int r)> inPattern;
  };
  const Case cases[] = {
      {FamilyHandler(&CColorFilterCommands::OnFilterColorStripeHorizontal), "stripe1", "ストライプ（水平）",
       [](int, int r) { return r % 2 == 1; }},
      {FamilyHandler(&CColorFilterCommands::OnFilterColorStripeVertical), "stripe2", "ストライプ（垂直）",
       [](int x, int) { return x % 2 == 1; }},
      {FamilyHandler(&CColorFilterCommands::OnFilterColorHighDensity), "stripe3", "カラーフィルタ（高濃度）",
       [](int x, int r) { return x % 2 == 1 || r % 2 == 1; }},
      {FamilyHandler(&CColorFilterCommands::OnFilterColorMediumDensity), "stripe5", "カラーフィルタ（中濃度）",
       [](int x, int r) { return (x + r) % 2 == 0; }},
      {FamilyHandler(&CColorFilterCommands::OnFilterColorLowDensity), "stripe4", "カラーフィルタ（低濃度）",
       [](int x, int r) { return x % 2 == 1 && r % 2 == 1; }},
  };
  // Even and odd rows and columns both occur, so every pattern has pixels in and out.
  constexpr int kW = 5, kH = 4;
  // Written before each command so the test can see the dialog open on the stored colour rather
  // than a default.
  constexpr COLORREF kLast = RGB(1, 2, 3);
  constexpr COLORREF kChosen = RGB(200, 40, 9);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenPicture(kW, kH, kSeed);
    AppProfile().WriteProfileInt("color", c.entry, int(kLast));
    std::optional<COLORREF> shown;
    {
      // Records progress calls only while in scope; the block closes before SetProgressFrame
      // restores the fixture's frame.
      RecordingFrame progress;
      shown = AnswerColorDialog([&] { c.handler(*doc); }, kChosen);
      // With kH 4 the range is 8, and 8 row steps are made.
      EXPECT_EQ(progress.rangeUpper, 2 * kH);
      EXPECT_EQ(progress.RowSteps(), 2 * kH);
    }
    SetProgressFrame(frame);
    EXPECT_EQ(shown, kLast);  // the dialog opens on the command's last colour
    // OK stores the chosen colour under the command's own entry, replacing kLast.
    EXPECT_EQ(Entry(c.entry), int(kChosen));
    // y counts from the top, stored rows from the bottom: with kH 4, y 0 is row 3, which is odd,
    // so the horizontal stripe colours the top row. Pixels outside the pattern keep the seeded
    // picture.
    const std::vector<BYTE> expected = PlaneOf(kW, kH, [&](int x, int y) {
      return c.inPattern(x, kH - 1 - y) ? Rgb8{200, 40, 9} : Pattern(x, y, kSeed);
    });
    EXPECT_EQ(CurrentPlane(*doc->image), expected);
    EXPECT_EQ(History().back(), c.name);
    EXPECT_EQ(SelectedEntry(), doc->currentSnapshot);
    // The new snapshot on disk holds the same plane as the image shown.
    EXPECT_EQ(SnapshotPlane(doc->currentSnapshot), expected);
    EXPECT_TRUE(FrameIsIdle());
  }
  // Each command kept its own entry.
  EXPECT_EQ(Entry("stripe1"), int(kChosen));
}

TEST_F(ColorFilterCommandsTest, APatternStartsFromWhiteAndCancelChangesNothing) {
  OpenPicture(4, 4, kSeed);
  // The step and its undo leave a redo step, so the check on lastSnapshot below can show that
  // Cancel kept it.
  ASSERT_TRUE(ApplyFilterStep("一歩", 9));
  doc->OnEditUndoStep();
  const std::vector<BYTE> before = CurrentPlane(*doc->image);
  const std::vector<std::string> history = History();

  // Never chosen: the dialog opens on white; Cancel leaves the entry unset,
  // the image, the history and the redo step as they were.
  EXPECT_EQ(AnswerColorDialog([&] { doc->Commands<CColorFilterCommands>()->OnFilterColorStripeVertical(); }, std::nullopt), RGB(255, 255, 255));
  // Cancel writes no entry at all, not even the white the dialog showed.
  EXPECT_EQ(Entry("stripe2"), kNoEntry);
  EXPECT_EQ(CurrentPlane(*doc->image), before);
  EXPECT_EQ(History(), history);
  // The redo step is still one past the current one.
  EXPECT_EQ(doc->lastSnapshot, doc->currentSnapshot + 1);
  EXPECT_TRUE(FrameIsIdle());

  // OK on the default paints white.
  AnswerColorDialog([&] { doc->Commands<CColorFilterCommands>()->OnFilterColorStripeVertical(); }, RGB(255, 255, 255));
  // int(RGB(255, 255, 255)) is 0xFFFFFF.
  EXPECT_EQ(Entry("stripe2"), 0xFFFFFF);
  // Vertical stripes fall on odd columns; even columns keep the seeded picture.
  EXPECT_EQ(CurrentPlane(*doc->image), PlaneOf(4, 4, [](int x, int y) {
              return x % 2 == 1 ? Rgb8{255, 255, 255} : Pattern(x, y, kSeed);
            }));
}

TEST_F(ColorFilterCommandsTest, SingleHueGivesTheDialogsHue) {
  // Pure red at -90 degrees: R 0, G 175, B 76.
  OpenSolid(6, 4, Rgb8{255, 0, 0});
  {
    RecordingFrame progress;
    // The second lambda answers the modal dialog the first opens; the first's 0 is what
    // RunWithModal returns.
    const int shown = RunWithModal(
        [&] {
          doc->Commands<CColorFilterCommands>()->OnFilterColorSingleHue();
          return 0;
        },
        [](CDialog& d) {
          EXPECT_EQ(d.windowTitle().toStdString(), "カラーフィルタ（単一色相）");
          // The cast holds because this command's dialog is a CSingleHueDlg, whose title is
          // checked above.
          static_cast<CSingleHueDlg&>(d).slider1.SetPos(-90);
          QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
        });
    EXPECT_EQ(shown, 0);
    // Twice the 4-row height.
    EXPECT_EQ(progress.rangeUpper, 2 * 4);
  }
  SetProgressFrame(frame);
  EXPECT_EQ(CurrentPlane(*doc->image), PlaneOf(6, 4, [](int, int) { return Rgb8{0, 175, 76}; }));
  EXPECT_EQ(History().back(), "カラーフィルタ（単一色相）");
  EXPECT_TRUE(FrameIsIdle());

  // Cancel: no step.
  const std::vector<std::string> history = History();
  // The dialog is cancelled by its button, so no step is added and the hue from before stays.
  RunWithModal(
      [&] {
        doc->Commands<CColorFilterCommands>()->OnFilterColorSingleHue();
        return 0;
      },
      [](CDialog& d) { QTest::mouseClick(d.GetDlgItem(IDCANCEL)->GetWidget(), Qt::LeftButton); });
  EXPECT_EQ(History(), history);
  EXPECT_EQ(CurrentPlane(*doc->image), PlaneOf(6, 4, [](int, int) { return Rgb8{0, 175, 76}; }));
}

// Pairs a menu id with the handler it should reach, so both the enabled state and a direct call
// can be checked.
struct Command {
  int id;
  Handler handler;
};
// Six colour commands and nine geometry commands.
const Command kCommands[] = {
    {ID_FILTER_COLOR_SINGLE_HUE, FamilyHandler(&CColorFilterCommands::OnFilterColorSingleHue)},
    {ID_FILTER_COLOR_STRIPE_HORIZONTAL, FamilyHandler(&CColorFilterCommands::OnFilterColorStripeHorizontal)},
    {ID_FILTER_COLOR_STRIPE_VERTICAL, FamilyHandler(&CColorFilterCommands::OnFilterColorStripeVertical)},
    {ID_FILTER_COLOR_HIGH_DENSITY, FamilyHandler(&CColorFilterCommands::OnFilterColorHighDensity)},
    {ID_FILTER_COLOR_MEDIUM_DENSITY, FamilyHandler(&CColorFilterCommands::OnFilterColorMediumDensity)},
    {ID_FILTER_COLOR_LOW_DENSITY, FamilyHandler(&CColorFilterCommands::OnFilterColorLowDensity)},
    {ID_EDIT_FLIP_HORIZONTAL, FamilyHandler(&CGeometryCommands::OnEditFlipHorizontal)},
    {ID_EDIT_FLIP_VERTICAL, FamilyHandler(&CGeometryCommands::OnEditFlipVertical)},
    {ID_EDIT_FLIP_BOTH, FamilyHandler(&CGeometryCommands::OnEditFlipBoth)},
    {ID_EDIT_ROTATE_90_CW, FamilyHandler(&CGeometryCommands::OnEditRotate90CW)},
    {ID_EDIT_ROTATE_90_CCW, FamilyHandler(&CGeometryCommands::OnEditRotate90CCW)},
    {ID_EDIT_ROTATE_180, FamilyHandler(&CGeometryCommands::OnEditRotate180)},
    {ID_EDIT_HALF_FLIP_HORIZONTAL, FamilyHandler(&CGeometryCommands::OnEditHalfFlipHorizontal)},
    {ID_EDIT_HALF_FLIP_VERTICAL, FamilyHandler(&CGeometryCommands::OnEditHalfFlipVertical)},
    {ID_EDIT_HALF_FLIP_BOTH, FamilyHandler(&CGeometryCommands::OnEditHalfFlipBoth)},
};

// Without an image each handler returns at once, even when called while
// its item is grey: no dialog, no message, no step.
TEST_F(ColorFilterCommandsTest, WithoutAnImageNoCommandDoesAnything) {
  for (const Command& command : kCommands) {
    SCOPED_TRACE(command.id);
    // Every item is grey while no image is open.
    EXPECT_FALSE(Enabled(command.id));
    bool dialogShown = false;
    // Queued before the handler: if the handler opened a modal dialog, its loop would fire this
    // timer, which notes the dialog and closes it so the test can't hang.
    QTimer::singleShot(0, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        dialogShown = true;
        modal->close();
      }
    });
    command.handler(*doc);
    // When no modal loop ran, this fires the timer here, so dialogShown is settled before it is
    // checked.
    QApplication::processEvents();
    EXPECT_FALSE(dialogShown);
  }
  // No handler opened an image or added a history entry or a message.
  EXPECT_EQ(doc->image, nullptr);
  EXPECT_TRUE(History().empty());
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_TRUE(FrameIsIdle());
}

TEST_F(ColorFilterCommandsTest, TheMenuItemsReachTheirHandlers) {
  OpenPicture(3, 2, kSeed);
  // With an image open every item in the table is enabled.
  for (const Command& command : kCommands) EXPECT_TRUE(Enabled(command.id)) << command.id;
  // Sent through the frame, so the menu id alone must route to the geometry handler.
  frame->SendCommand(ID_EDIT_ROTATE_90_CW);
  EXPECT_EQ(History().back(), "時計回りに90度回転");
  // A 90-degree turn of the 3 x 2 picture makes it 2 wide.
  EXPECT_EQ(doc->image->width, 2);
}

}  // namespace
