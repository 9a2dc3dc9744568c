// The file dialog: filters, the appended extension and the full path of the
// chosen file, run through Qt's own dialog.
#include "platform/ui/filedialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QTreeView>
#include <fstream>
#include <functional>
#include <memory>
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

  void ShowFolder(CFileDialog& dialog) const {
    dialog.GetDialog()->setDirectory(QString::fromStdString(folder.path().string()));
  }

  // The program's save dialog, showing the test's folder.
  std::unique_ptr<CFileDialog> SaveDialog() const {
    auto dialog = std::make_unique<CFileDialog>(FALSE, ".bmp", "名称未設定", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                                                kSaveFilter);
    ShowFolder(*dialog);
    return dialog;
  }

  TempDir folder;
};

TEST_F(FileDialogTest, FiltersMatchWithoutRegardToCase) {
  EXPECT_EQ(FileDialogNameFilters("全ての対応ファイル(*.bmp,*.jpg)|*.bmp;*.jpg|bmpファイル|*.bmp||"),
            (QStringList{"全ての対応ファイル(*.bmp,*.jpg) (*.[bB][mM][pP] *.[jJ][pP][gG])", "bmpファイル (*.[bB][mM][pP])"}));
  EXPECT_TRUE(FileDialogNameFilters(nullptr).isEmpty());
}

// Under each type, the open and the save dialog list the files of its
// extensions whatever the case they are written in, and no others.
TEST_F(FileDialogTest, EachTypeListsItsFilesWhateverTheCaseOfTheirExtension) {
  for (const char* name : {"UPPER.PNG", "lower.png", "Photo.JPG", "pic.Bmp", "note.txt", "png"})
    std::ofstream(folder.File(name)) << "x";
  struct Case {
    bool open;
    const char* type;
    QStringList listed;
  };
  constexpr const char* kOpenFilter =
      "全ての対応ファイル(*.bmp,*.jpg,*.png)|*.bmp;*.jpg;*.png|PNGファイル(*.png)|*.png|Jpegファイル(*.jpg)|*.jpg||";
  const Case cases[] = {
      {true, "全ての対応ファイル(*.bmp,*.jpg,*.png)", {"Photo.JPG", "UPPER.PNG", "lower.png", "pic.Bmp"}},
      {true, "PNGファイル(*.png)", {"UPPER.PNG", "lower.png"}},
      {true, "Jpegファイル(*.jpg)", {"Photo.JPG"}},
      {false, "bmpファイル", {"pic.Bmp"}},
      {false, "PNGファイル(*.png)", {"UPPER.PNG", "lower.png"}},
      {false, "Jpegファイル(*.jpg)", {"Photo.JPG"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    CFileDialog dialog(c.open, c.open ? nullptr : ".bmp", nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                       c.open ? kOpenFilter : kSaveFilter);
    ShowFolder(dialog);
    RunFileDialog(dialog, [&c](QFileDialog& d) {
      ASSERT_TRUE(PickFileType(d, QString::fromUtf8(c.type), TypePick::MouseOnList));
      EXPECT_EQ(ListedFileNames(d, c.listed).join('|').toStdString(), c.listed.join('|').toStdString());
    });
  }
}

TEST_F(FileDialogTest, OpenGivesTheFullPathAndTheNamesParts) {
  std::ofstream(folder.File("photo.JPG")) << "x";
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Jpegファイル(*.jpg)|*.jpg||");
  ShowFolder(dialog);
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
    const std::unique_ptr<CFileDialog> dialog = SaveDialog();
    const int result = RunFileDialog(*dialog, [&c](QFileDialog& d) {
      for (const Pick& pick : c.picks) ASSERT_TRUE(PickFileType(d, QString::fromUtf8(pick.type), pick.how)) << pick.type;
      ASSERT_TRUE(TypeFileNameAndAccept(d, QString::fromUtf8(c.typed), c.pressEnter));
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog->GetPathName(), folder.File(c.saved));
  }
}

// Choosing another type swaps the extension that the name box holds for
// the new type's, as plain text, whether the name was typed or clicked in
// the list; the name then accepted is written. A name typed after the
// type changed keeps its own extension, or takes the type's.
TEST_F(FileDialogTest, ATypeChosenAfterANameWithAnExtensionSwapsIt) {
  std::ofstream(folder.File("src.png")) << "x";
  struct Step {
    enum { Type, Pick, Click } what;
    const char* text;
    TypePick how = TypePick::MouseOnList;
  };
  struct Case {
    std::vector<Step> steps;
    const char* shown;  // in the name box before it is accepted
    const char* saved;
    bool pressEnter = false;  // else a click on 保存
  };
  const Case cases[] = {
      {{{Step::Type, "typed2.jpg"}, {Step::Pick, "PNGファイル(*.png)", TypePick::MouseOnList}}, "typed2.png", "typed2.png"},
      {{{Step::Type, "typed3.jpg"}, {Step::Pick, "PNGファイル(*.png)", TypePick::ArrowKeys}}, "typed3.png", "typed3.png"},
      {{{Step::Type, "typed4.jpg"}, {Step::Pick, "PNGファイル(*.png)", TypePick::KeysOnList}},
       "typed4.png",
       "typed4.png",
       true},
      {{{Step::Type, "back.png"}, {Step::Pick, "Jpegファイル(*.jpg)"}, {Step::Pick, "bmpファイル", TypePick::ArrowKeys}},
       "back.bmp",
       "back.bmp"},
      {{{Step::Pick, "PNGファイル(*.png)"}, {Step::Click, "src.png"}, {Step::Pick, "Jpegファイル(*.jpg)"}},
       "src.jpg",
       "src.jpg"},
      {{{Step::Pick, "PNGファイル(*.png)", TypePick::KeysOnList},
        {Step::Click, "src.png"},
        {Step::Pick, "Jpegファイル(*.jpg)", TypePick::ArrowKeys}},
       "src.jpg",
       "src.jpg",
       true},
      {{{Step::Type, "first.jpg"}, {Step::Pick, "PNGファイル(*.png)"}, {Step::Type, "second"}}, "second", "second.png"},
      {{{Step::Type, "first.png"}, {Step::Pick, "Jpegファイル(*.jpg)"}, {Step::Type, "third.png"}},
       "third.png",
       "third.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    const std::unique_ptr<CFileDialog> dialog = SaveDialog();
    const int result = RunFileDialog(*dialog, [&c](QFileDialog& d) {
      for (const Step& step : c.steps) {
        const QString text = QString::fromUtf8(step.text);
        switch (step.what) {
          case Step::Type:
            ASSERT_TRUE(TypeFileName(d, text)) << step.text;
            break;
          case Step::Pick:
            ASSERT_TRUE(PickFileType(d, text, step.how)) << step.text;
            break;
          case Step::Click:
            ASSERT_TRUE(ClickListedFile(d, text)) << step.text;
            break;
        }
      }
      QLineEdit* edit = FileNameBox(d);
      ASSERT_NE(edit, nullptr);
      EXPECT_EQ(edit->text().toStdString(), c.shown);
      ASSERT_TRUE(AcceptFileName(d, c.pressEnter));
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog->GetPathName(), folder.File(c.saved));
  }
}

// Saving over a file asks first, and names the file that will be written:
// the name with the extension the chosen type gave it.
TEST_F(FileDialogTest, TheOverwriteQuestionNamesTheFileWritten) {
  std::ofstream(folder.File("taken.png")) << "x";
  for (const char* typed : {"taken", "taken.jpg"}) {
    SCOPED_TRACE(typed);
    const std::unique_ptr<CFileDialog> dialog = SaveDialog();
    QString question;
    const int result = RunFileDialog(*dialog, [&](QFileDialog& d) {
      ASSERT_TRUE(TypeFileName(d, QString::fromUtf8(typed)));
      ASSERT_TRUE(PickFileType(d, QStringLiteral("PNGファイル(*.png)"), TypePick::ArrowKeys));
      QTimer::singleShot(0, [&question] {
        auto* box = ShownModalDialog<QMessageBox>();
        if (!box) return;
        question = box->text();
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
      });
      ASSERT_TRUE(AcceptFileName(d));
    });
    EXPECT_TRUE(question.contains(QStringLiteral("taken.png"))) << question.toStdString();
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog->GetPathName(), folder.File("taken.png"));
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
    ShowFolder(dialog);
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
