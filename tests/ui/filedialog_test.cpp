// The file dialog: filters, the appended extension and the full path of the
// chosen file, run through Qt's own dialog.
#include "platform/ui/filedialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

#include "platform/ui/qtjapanese.h"
#include "tests/support/qt_app.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/dialog_driver.h"

namespace {
constexpr const char* kSaveFilter = "bmpファイル|*.bmp|Jpegファイル(*.jpg)|*.jpg|PNGファイル(*.png)|*.png||";

// Runs the dialog; script acts on Qt's dialog once it shows.
int RunFileDialog(CFileDialog& dialog, const std::function<void(QFileDialog&)>& script) {
  AnswerNextFileDialog(script);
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
  EXPECT_EQ(RunFileDialog(dialog, [](QFileDialog& d) { ASSERT_TRUE(TypeFileNameAndAccept(d, "photo.JPG")); }), IDOK);
  EXPECT_EQ(dialog.GetPathName(), folder.File("photo.JPG"));
  EXPECT_EQ(dialog.GetFileName(), "photo.JPG");
  EXPECT_EQ(dialog.GetFileTitle(), "photo");
  EXPECT_EQ(dialog.GetFileExt(), "JPG");
}

// A typed name without an extension takes the extension of the type
// chosen in the type box, with the mouse or the keys; before any choice,
// the first type's, which is the default extension. A typed extension
// stays whatever the type.
TEST_F(FileDialogTest, SaveAppendsTheExtensionOfTheChosenType) {
  struct Pick {
    const char* type;
    TypePick how;
  };
  struct Case {
    std::vector<Pick> picks;
    const char* typed;
    const char* saved;
    bool pressEnter = false;  // else a click on 保存
  };
  const Case cases[] = {
      {{}, "copy", "copy.bmp"},
      {{{"PNGファイル(*.png)", TypePick::MouseOnList}}, "noext2", "noext2.png"},
      {{{"PNGファイル(*.png)", TypePick::ArrowKeys}}, "noext3", "noext3.png"},
      {{{"PNGファイル(*.png)", TypePick::KeysOnList}}, "noext4", "noext4.png"},
      {{{"PNGファイル(*.png)", TypePick::ArrowKeys}}, "entered", "entered.png", true},
      {{{"Jpegファイル(*.jpg)", TypePick::MouseOnList}}, "photo", "photo.jpg"},
      {{{"Jpegファイル(*.jpg)", TypePick::ArrowKeys}, {"bmpファイル", TypePick::MouseOnList}}, "back", "back.bmp"},
      {{{"PNGファイル(*.png)", TypePick::KeysOnList}}, "copy.tif", "copy.tif"},
      {{{"Jpegファイル(*.jpg)", TypePick::MouseOnList}}, "copy.png", "copy.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    CFileDialog dialog(FALSE, ".bmp", "名称未設定", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, kSaveFilter);
    dialog.GetDialog()->setDirectory(QString::fromStdString(folder.path().string()));
    const int result = RunFileDialog(dialog, [&c](QFileDialog& d) {
      for (const Pick& pick : c.picks) ASSERT_TRUE(PickFileType(d, QString::fromUtf8(pick.type), pick.how)) << pick.type;
      ASSERT_TRUE(TypeFileNameAndAccept(d, QString::fromUtf8(c.typed), c.pressEnter));
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.GetPathName(), folder.File(c.saved));
  }
}

// The detail view's size, type and date columns are wide from the start
// for what they show of usual files: a photo of some hundred KiB and a
// bitmap of over a MiB, last changed on a day and at an hour of two digits,
// in the program's Japanese and font.
TEST_F(FileDialogTest, DetailColumnsShowSizeTypeAndDateWhole) {
  const QLocale before;
  {
    QtJapanese japanese;
    const QDateTime changed(QDate(2026, 12, 28), QTime(23, 59));
    for (const auto& [name, size] : {std::pair{"photo.jpg", 509'000}, std::pair{"picture.bmp", 1'200'000}}) {
      std::ofstream(folder.File(name), std::ios::binary) << std::string(std::size_t(size), 'x');
      QFile file(QString::fromStdString(folder.File(name)));
      ASSERT_TRUE(file.open(QIODevice::ReadWrite));
      ASSERT_TRUE(file.setFileTime(changed, QFileDevice::FileModificationTime));
    }
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                       "画像ファイル(*.bmp,*.jpg)|*.bmp;*.jpg|bmpファイル(*.bmp)|*.bmp|Jpegファイル(*.jpg)|*.jpg||");
    dialog.GetDialog()->setDirectory(QString::fromStdString(folder.path().string()));
    dialog.GetDialog()->setViewMode(QFileDialog::Detail);
    int checked = 0;
    RunFileDialog(dialog, [&checked](QFileDialog& d) {
      auto* view = d.findChild<QTreeView*>();
      ASSERT_NE(view, nullptr);
      const QAbstractItemModel& model = *view->model();
      auto index = [&](int row, int column) { return model.index(row, column, view->rootIndex()); };
      ASSERT_TRUE(PumpUntil([&] {
        if (model.rowCount(view->rootIndex()) != 2) return false;
        for (int row = 0; row < 2; ++row)
          for (int column = 1; column < 4; ++column)
            if (index(row, column).data().toString().isEmpty()) return false;
        return true;
      }));
      // What a cell needs to show its text whole: the text and the margins
      // the view's style gives it.
      QStyleOptionViewItem option;
      option.initFrom(view);
      option.font = view->font();
      option.widget = view;
      for (int row = 0; row < 2; ++row) {
        for (int column = 1; column < 4; ++column) {
          const QModelIndex cell = index(row, column);
          const auto* delegate = dynamic_cast<FileListDelegate*>(view->itemDelegateForIndex(cell));
          ASSERT_NE(delegate, nullptr);
          EXPECT_GE(view->header()->sectionSize(column), delegate->sizeHint(option, cell).width())
              << delegate->DisplayText(cell).toStdString();
          ++checked;
        }
      }
    });
    EXPECT_EQ(checked, 6);
  }
  QLocale::setDefault(before);
}

TEST_F(FileDialogTest, CancelGivesNoPath) {
  CFileDialog dialog(FALSE, ".bmp", "名称未設定", OFN_OVERWRITEPROMPT, kSaveFilter);
  EXPECT_EQ(RunFileDialog(dialog, [](QFileDialog& d) { d.reject(); }), IDCANCEL);
  EXPECT_EQ(dialog.GetPathName(), "");
  EXPECT_EQ(dialog.GetFileExt(), "");
}
}  // namespace
