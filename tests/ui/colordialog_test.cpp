// The colour dialog: COLORREF in and out (red in the low byte), Cancel, and
// the arrow over a command's wait cursor while it is open.
#include "platform/ui/colordialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

#include "tests/support/qt_app.h"
#include "tests/ui/dialog_driver.h"

namespace {

struct Seen {
  COLORREF initial = 0;
  std::optional<Qt::CursorShape> cursor;
};

// Runs the dialog under a wait cursor; script answers it once shown.
int RunColorDialog(CColorDialog& dialog, Seen& seen, std::optional<QColor> choice) {
  QTimer::singleShot(0, [&dialog, &seen, choice] {
    QColorDialog* shown = dialog.GetDialog();
    ASSERT_TRUE(PumpUntil([shown] { return shown->isVisible(); }));
    const QColor c = shown->currentColor();
    seen.initial = RGB(BYTE(c.red()), BYTE(c.green()), BYTE(c.blue()));
    if (const QCursor* cursor = QApplication::overrideCursor()) seen.cursor = cursor->shape();
    if (choice) {
      shown->setCurrentColor(*choice);
      static_cast<QDialog*>(shown)->accept();
    } else {
      static_cast<QDialog*>(shown)->reject();
    }
  });
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int result = dialog.DoModal();
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  QApplication::restoreOverrideCursor();
  return result;
}

class ColorDialogTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication(); }
};

TEST_F(ColorDialogTest, OkGivesTheChosenColourWithRedInTheLowByte) {
  CColorDialog dialog(RGB(10, 20, 30), CC_FULLOPEN);
  Seen seen;
  EXPECT_EQ(RunColorDialog(dialog, seen, QColor(200, 100, 50)), IDOK);
  EXPECT_EQ(seen.initial, RGB(10, 20, 30));
  EXPECT_EQ(seen.cursor, Qt::ArrowCursor);
  EXPECT_EQ(dialog.GetColor(), 0x3264C8u);
}

TEST_F(ColorDialogTest, CancelKeepsTheInitialColour) {
  CColorDialog dialog(0xFFFFFF, CC_FULLOPEN);
  Seen seen;
  EXPECT_EQ(RunColorDialog(dialog, seen, std::nullopt), IDCANCEL);
  EXPECT_EQ(seen.initial, RGB(255, 255, 255));
  EXPECT_EQ(dialog.GetColor(), 0xFFFFFFu);
}

}  // namespace
