// The file dialog: filters, the appended extension and the full path of the
// chosen file, run through Qt's own dialog.
#include "platform/ui/filedialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

#include "tests/support/qt_app.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/dialog_driver.h"

namespace {
constexpr const char* kSaveFilter = "bmpファイル|*.bmp|Jpegファイル(*.jpg)|*.jpg|PNGファイル(*.png)|*.png||";

// Runs the dialog; script acts on Qt's dialog once it shows.
int RunFileDialog(CFileDialog& dialog, const std::function<void(QFileDialog&)>& script) {
  QTimer::singleShot(0, [&dialog, &script] {
    QFileDialog* shown = dialog.GetDialog();
    PumpUntil([shown] { return shown->isVisible(); });
    script(*shown);
    if (shown->isVisible()) shown->reject();
  });
  return dialog.DoModal();
}

class FileDialogTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication(); }
  TempDir folder;
};

TEST_F(FileDialogTest, FiltersMatchWithoutRegardToCase) {
  EXPECT_EQ(FileDialogNameFilters("全ての対応ファイル(*.bmp,*.jpg)|*.bmp;*.jpg|bmpファイル|*.bmp||"),
            (QStringList{"全ての対応ファイル(*.bmp,*.jpg) (*.[bB][mM][pP] *.[jJ][pP][gG])", "bmpファイル (*.[bB][mM][pP])"}));
  EXPECT_TRUE(FileDialogNameFilters(nullptr).isEmpty());
}

TEST_F(FileDialogTest, OpenGivesTheFullPathAndTheNamesParts) {
  std::ofstream(folder.File("photo.JPG")) << "x";
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Jpegファイル(*.jpg)|*.jpg||");
  dialog.GetDialog()->setDirectory(QString::fromStdString(folder.path().string()));
  EXPECT_EQ(RunFileDialog(dialog,
                [](QFileDialog& d) {
                  d.selectFile("photo.JPG");
                  static_cast<QDialog&>(d).accept();
                }),
            IDOK);
  EXPECT_EQ(dialog.GetPathName(), folder.File("photo.JPG"));
  EXPECT_EQ(dialog.GetFileName(), "photo.JPG");
  EXPECT_EQ(dialog.GetFileTitle(), "photo");
  EXPECT_EQ(dialog.GetFileExt(), "JPG");
}

// The default extension goes to a typed name without one; after the user
// picks a filter, that filter's extension does.
TEST_F(FileDialogTest, SaveAppendsTheExtensionOfTheChosenFilter) {
  struct Case {
    const char* filter;  // null: none picked
    const char* typed;
    const char* saved;
  };
  const Case cases[] = {
      {nullptr, "copy", "copy.bmp"},
      {"Jpegファイル(*.jpg)", "copy", "copy.jpg"},
      {"PNGファイル(*.png)", "copy.tif", "copy.tif"},
      {"bmpファイル", "name", "name.bmp"},
  };
  for (const Case& c : cases) {
    CFileDialog dialog(FALSE, ".bmp", "名称未設定", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, kSaveFilter);
    dialog.GetDialog()->setDirectory(QString::fromStdString(folder.path().string()));
    const int result = RunFileDialog(dialog, [&c](QFileDialog& d) {
      if (c.filter) {
        const QStringList names = FileDialogNameFilters(kSaveFilter);
        const auto name = std::find_if(names.begin(), names.end(), [&c](const QString& n) {
          return n.startsWith(QString::fromUtf8(c.filter) + " (");
        });
        ASSERT_NE(name, names.end());
        d.selectNameFilter(*name);
        emit d.filterSelected(*name);
      }
      d.selectFile(c.typed);
      static_cast<QDialog&>(d).accept();
    });
    EXPECT_EQ(result, IDOK) << c.typed;
    EXPECT_EQ(dialog.GetPathName(), folder.File(c.saved));
  }
}

TEST_F(FileDialogTest, CancelGivesNoPath) {
  CFileDialog dialog(FALSE, ".bmp", "名称未設定", OFN_OVERWRITEPROMPT, kSaveFilter);
  EXPECT_EQ(RunFileDialog(dialog, [](QFileDialog& d) { d.reject(); }), IDCANCEL);
  EXPECT_EQ(dialog.GetPathName(), "");
  EXPECT_EQ(dialog.GetFileExt(), "");
}
}  // namespace
