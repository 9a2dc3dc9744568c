// The fill dialog: the colour it starts from, the colour button and the
// profile, the swatch, and the size it exchanges without showing it.
#include "filters/common/filldlg.h"

#include <QColorDialog>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <optional>

#include "platform/ui/profile.h"
#include "res/resource_tone.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/dialog_driver.h"

namespace {

// These are the COLORREF values RGB builds; the tests compare them both with the integer the
// profile stores and with pixels read back from the swatch.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// SetUp points the application profile at a fresh file in this test's own temporary folder, so a
// colour one test stores under color/NewSolid cannot reach another test; TearDown clears the
// setting again.
class FillDlgTest : public testing::Test {
 protected:
  void SetUp() override { SetAppProfileFile(sandbox_.File("profile.ini")); }
  void TearDown() override { SetAppProfileFile(""); }

  // Gives -1 when the profile has no color/NewSolid entry, so a test can tell "nothing stored"
  // apart from any colour it wrote.
  static int StoredColour() { return AppProfile().GetProfileInt("color", "NewSolid", -1); }

  // Clicks the widget behind the control, so the dialog's own click handler runs just as it would
  // for a user.
  static void Click(CDialog& dialog, int id) {
    QTest::mouseClick(dialog.GetDlgItem(id)->GetWidget(), Qt::LeftButton);
  }

  // Whether every pixel of the swatch, its frame included, shows colour.
  static bool SwatchShows(const CFillDlg& dialog, COLORREF colour) {
    // PumpUntil keeps processing events and retrying, because the swatch may be painted only after
    // the colour has changed. The loop covers the window rectangle's full size from 0,0, so the
    // frame must show the colour too.
    return PumpUntil([&] {
      CRect window;
      dialog.swatchStatic.GetWindowRect(&window);
      std::unique_ptr<CDC> dc = dialog.swatchStatic.GetDC();
      for (int y = 0; y < window.Height(); ++y)
        for (int x = 0; x < window.Width(); ++x)
          if (dc->GetPixel(x, y) != colour) return false;
      return true;
    });
  }

  TempDir sandbox_;
};

// With an empty profile the dialog starts on white. Once red is written to the profile, a new
// dialog starts on red; the two hidden size boxes still hold 100.
TEST_F(FillDlgTest, OpensOnTheStoredColourAndShowsOnlyTheSwatchAndButtons) {
  CFillDlg fresh;
  ASSERT_TRUE(fresh.Create());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
  EXPECT_EQ(fresh.windowTitle().toStdString(), "塗りつぶし");
  EXPECT_EQ(fresh.fillColor, kWhite);
  EXPECT_TRUE(SwatchShows(fresh, kWhite));
  for (int id : {IDOK, IDCANCEL, IDC_COLOR_BUTTON}) EXPECT_TRUE(fresh.GetDlgItem(id)->IsWindowVisible()) << id;
  for (int id : {IDC_VALUE1, IDC_VALUE2}) EXPECT_FALSE(fresh.GetDlgItem(id)->IsWindowVisible()) << id;
  EXPECT_EQ(fresh.GetDlgItemText(IDC_VALUE1), "100");
  EXPECT_EQ(fresh.GetDlgItemText(IDC_VALUE2), "100");

  AppProfile().WriteProfileInt("color", "NewSolid", int(kRed));
  CFillDlg stored;
  ASSERT_TRUE(stored.Create());
  EXPECT_EQ(stored.fillColor, kRed);
  EXPECT_TRUE(SwatchShows(stored, kRed));
}

// Choosing a colour writes it to the profile at once, so cancelling the dialog afterwards does not
// take it back, and the next dialog opens on it.
TEST_F(FillDlgTest, AChosenColourIsStoredAtOnceEvenWhenTheDialogIsCancelled) {
  CFillDlg dialog;
  const int result = RunModal(dialog, [](CDialog& d) {
    AnswerColourDialog(kBlue);
    Click(d, IDC_COLOR_BUTTON);
    EXPECT_TRUE(SwatchShows(static_cast<CFillDlg&>(d), kBlue));
    Click(d, IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(StoredColour(), int(kBlue));

  CFillDlg next;
  ASSERT_TRUE(next.Create());
  EXPECT_EQ(next.fillColor, kBlue);
  EXPECT_TRUE(SwatchShows(next, kBlue));
}

TEST_F(FillDlgTest, ACancelledColourDialogChangesNothing) {
  AppProfile().WriteProfileInt("color", "NewSolid", int(kRed));
  CFillDlg dialog;
  ASSERT_TRUE(dialog.Create());
  // An empty answer stands for the colour dialog being dismissed; the colour, the profile and the
  // swatch must all keep the red set before.
  AnswerColourDialog(std::nullopt);
  Click(dialog, IDC_COLOR_BUTTON);
  EXPECT_EQ(dialog.fillColor, kRed);
  EXPECT_EQ(StoredColour(), int(kRed));
  EXPECT_TRUE(SwatchShows(dialog, kRed));
}

// A width of 0 lies below the range 1 to 30000, so OK shows one message, which MessageRecorder
// captures, and the dialog stays visible instead of closing.
TEST_F(FillDlgTest, ASizeOutsideItsRangeKeepsTheDialogOpen) {
  MessageRecorder messages;
  CFillDlg dialog;
  dialog.fillWidth = 0;
  bool stayedOpen = false;
  RunModal(dialog, [&](CDialog& d) {
    Click(d, IDOK);
    stayedOpen = d.isVisible();
  });
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(messages.messages, std::vector<std::string>{"1 から 30000 までの整数を入力してください。"});
}

}  // namespace
