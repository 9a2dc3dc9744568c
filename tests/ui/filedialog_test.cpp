// The file dialog: filter lists in Qt's form, the extension a typed name
// gets, and the parts of the chosen name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include "platform/ui/filedialog.h"
#include "tests/support/qt_app.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(FileDialogFilters, EveryEntryNamesItsPatternsOnceInQtsForm) {
  const std::pair<const char*, QStringList> cases[] = {
      {"bmpファイル|*.bmp|Jpegファイル(*.jpg)|*.jpg|PNGファイル(*.png)|*.png||",
       {"bmpファイル (*.bmp)", "Jpegファイル(*.jpg)", "PNGファイル(*.png)"}},
      {"全ての対応ファイル(*.bmp,*.jpg,*.png,*.tif)|*.bmp;*.jpg;*.png;*.tif||",
       {"全ての対応ファイル(*.bmp,*.jpg,*.png,*.tif) (*.bmp *.jpg *.png *.tif)"}},
      {"Lumiva ﾌｧｲﾙ (*.lmv)|*.lmv|すべてのﾌｧｲﾙ (*.*)|*.*||", {"Lumiva ﾌｧｲﾙ (*.lmv)", "すべてのﾌｧｲﾙ (*)"}},
      {"", {}},
  };
  for (const auto& [filter, expected] : cases) EXPECT_EQ(CFileDialog::QtNameFilters(filter), expected) << filter;
  EXPECT_TRUE(CFileDialog::QtNameFilters(nullptr).isEmpty());
}

class FileDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication(); }

  // Runs the dialog, typing name into it with the filter at filterIndex chosen.
  int Choose(CFileDialog& dialog, const QString& name, int filterIndex = 0) {
    QTimer::singleShot(0, [&] {
      auto* qt = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(qt, nullptr);
      qt->setDirectory(QString::fromStdString(dir.path().string()));
      if (filterIndex < qt->nameFilters().size()) qt->selectNameFilter(qt->nameFilters()[filterIndex]);
      emit qt->filterSelected(qt->selectedNameFilter());
      qt->selectFile(name);
      static_cast<QDialog*>(qt)->accept();  // as the Open or Save button does
    });
    return dialog.DoModal();
  }

  TempDir dir;
};

constexpr const char* kSaveFilter = "bmpファイル|*.bmp|Jpegファイル(*.jpg)|*.jpg|PNGファイル(*.png)|*.png||";

TEST_F(FileDialogTest, ATypedNameGetsTheChosenFiltersExtension) {
  const std::tuple<QString, int, std::string> cases[] = {
      {"copy", 0, "copy.bmp"},
      {"copy", 1, "copy.jpg"},
      {"copy", 2, "copy.png"},
      {"copy.tif", 1, "copy.tif"},
  };
  for (const auto& [typed, filter, expected] : cases) {
    CFileDialog dialog(FALSE, ".bmp", "名称未設定", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, kSaveFilter);
    ASSERT_EQ(Choose(dialog, typed, filter), IDOK);
    EXPECT_EQ(dialog.GetPathName(), dir.File(expected)) << typed.toStdString();
    EXPECT_EQ(dialog.GetFileName(), expected);
  }
}

TEST_F(FileDialogTest, TheChosenNameSplitsAtItsLastDot) {
  const std::tuple<QString, std::string, std::string> cases[] = {
      {"photo.JPG", "photo", "JPG"},
      {"a.b.png", "a.b", "png"},
      {"name", "name", ""},
      {"写真.bmp", "写真", "bmp"},
  };
  for (const auto& [name, title, ext] : cases) {
    CFileDialog dialog(FALSE, nullptr, nullptr, 0, "すべて|*.*||");
    ASSERT_EQ(Choose(dialog, name), IDOK);
    EXPECT_EQ(dialog.GetFileTitle(), title) << name.toStdString();
    EXPECT_EQ(dialog.GetFileExt(), ext) << name.toStdString();
  }
}

TEST_F(FileDialogTest, CancelChoosesNothing) {
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST, "bmpファイル(*.bmp)|*.bmp||");
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.GetPathName(), "");
}

}  // namespace
