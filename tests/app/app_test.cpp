// The application: start-up and a second start, the framework's document
// paths that load and store nothing, the About box, exit, and a command
// that fails.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <map>

#include "app/app.h"
#include "app/busyscope.h"
#include "app/previewdlg.h"
#include "filters/mosaic/circlemosaic.h"
#include "filters/mosaic/circlemosaicdlg.h"
#include "platform/core/file.h"
#include "platform/core/fileerror.h"
#include "platform/core/progress.h"
#include "platform/ui/controls.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/profile.h"
#include "res/commands.h"
#include "tests/app/app_fixture.h"
#include "tests/app/doc_fixture.h"
#include "tests/support/message_recorder.h"

namespace {

// Handled by ScriptedApp itself before the application's command map sees it.
constexpr int kFailingCommand = 40001;

// The application with one more command, which runs a scripted failure,
// and a record of the dialog-button ids that reach it as commands.
class ScriptedApp : public CLumivaneApp {
 public:
  // Must be set before kFailingCommand is executed; an empty std::function throws when called.
  std::function<void()> failure;
  std::vector<int> buttonCommands;

 protected:
  // For kFailingCommand an Execute runs the script, and every message except Update is reported as
  // handled. IDOK and IDCANCEL executions are recorded before being passed on unchanged.
  bool DispatchCommandMap(int id, CmdMsg msg, CCmdUI* ui) override {
    if (id == kFailingCommand) {
      if (msg == CmdMsg::Execute) failure();
      return msg != CmdMsg::Update;
    }
    if (msg == CmdMsg::Execute && (id == IDOK || id == IDCANCEL)) buttonCommands.push_back(id);
    return CLumivaneApp::DispatchCommandMap(id, msg, ui);
  }
};

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override { SetAppProfileFile(dir.File("profile.ini")); }
  // Runs ExitInstance only when Start made an application; a test that ends the program itself
  // resets app first, so ExitInstance is not run twice.
  void TearDown() override {
    if (app) app->ExitInstance();
    app.reset();
  }

  // Starts the program with these command-line arguments.
  bool Start(std::vector<std::string> arguments = {}) {
    app = std::make_unique<ScriptedApp>();
    return Run(*app, std::move(arguments));
  }
  // Prepends the program name as argv[0] and ends argv with a null pointer like main's; argc
  // excludes that null. The char pointers point into the by-value arguments vector, which outlives
  // InitInstance.
  static bool Run(CLumivaneApp& instance, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "pictomorphix");
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    return instance.InitInstance(int(arguments.size()), argv.data());
  }

  // These dereference without checks and are valid only after a successful Start.
  CMainFrame& Frame() { return *app->MainFrame(); }
  CLumivaneView& View() { return *Frame().GetActiveView(); }
  CLumivaneDoc& Doc() { return *app->Document(); }

  // A file that no document path may change, with its bytes, in a folder of
  // its own.
  std::string PlantFile(const std::string& name) {
    // Kept in planted so tests can compare the file's bytes afterwards.
    planted = {'B', 'M', 1, 2, 3, 4, 5, 6, 7, 8};
    const std::string path = (files.path() / name).string();
    files.Write(name, planted);
    return path;
  }
  std::vector<std::string> FolderListing() {
    std::vector<std::string> names;
    // Full paths, sorted so the comparison does not depend on the directory's iteration order.
    for (const auto& entry : std::filesystem::directory_iterator(files.path())) names.push_back(entry.path().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // "" when the entry is missing; File1 is the newest.
  std::string RecentFile(int n) { return AppProfile().GetProfileString("Recent File List", "File" + std::to_string(n)); }

  TempDir dir;    // the profile
  TempDir files;  // files the program is given
  std::unique_ptr<ScriptedApp> app;
  std::vector<unsigned char> planted;
};

// The menu item of a command, searched through every menu of the menu bar.
QAction* MenuItem(QMenu* menu, int id) {
  // Depth-first; submenu actions are not matched themselves, only leaf actions whose data holds
  // the command id. The first match wins; nullptr when none.
  emit menu->aboutToShow();  // decides the items' states as when it opens
  for (QAction* action : menu->actions()) {
    if (QMenu* sub = action->menu()) {
      if (QAction* found = MenuItem(sub, id)) return found;
    } else if (action->data().toInt() == id) {
      return action;
    }
  }
  return nullptr;
}

QAction* MenuItem(CMainFrame& frame, int id) {
  // Searches the top-level menus in menu-bar order.
  for (QAction* top : frame.menuBar()->actions())
    if (top->menu())
      if (QAction* found = MenuItem(top->menu(), id)) return found;
  return nullptr;
}

// Chooses path in the file dialog that the next command opens.
void ChooseInFileDialog(const std::string& path);

// Opens path with the menu's open command and its file dialog.
void OpenFromMenu(CMainFrame& frame, const std::string& path) {
  QAction* open = MenuItem(frame, ID_FILE_OPEN_IMAGE);
  ASSERT_NE(open, nullptr);
  ASSERT_TRUE(open->isEnabled());
  // Must be scheduled before trigger, since trigger blocks in the dialog's modal loop until it
  // closes.
  ChooseInFileDialog(path);
  open->trigger();
}

void ChooseInFileDialog(const std::string& path) {
  // A zero-delay timer fires in the first event loop that runs, which is the modal file dialog's
  // own loop. The ASSERT inside returns from this lambda only.
  QTimer::singleShot(0, [path] {
    QFileDialog* dialog = nullptr;
    WaitUntil([&dialog] {
      dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      return dialog && dialog->isVisible();
    });
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(QString::fromStdString(path));
    // accept is public on QDialog; virtual dispatch still runs the file dialog's own accept, which
    // takes the selected file.
    static_cast<QDialog*>(dialog)->accept();
  });
}

TEST_F(AppTest, StartShowsTheMaximisedWindowAndASecondStartRaisesItAndEnds) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Pictomorphix"));
  EXPECT_TRUE(Frame().isMaximized());
  EXPECT_EQ(View().zoom, 1.0f);
  EXPECT_TRUE(Frame().acceptDrops());

  // Minimised first so that the second start's restore can be observed.
  Frame().showMinimized();
  ASSERT_TRUE(WaitUntil([&] { return Frame().isMinimized(); }));
  const std::string photo = PlantFile("photo.bmp");
  {
    CLumivaneApp second;
    // A second instance given a file returns false from InitInstance and builds neither frame nor
    // document.
    EXPECT_FALSE(Run(second, {photo}));
    EXPECT_EQ(second.MainFrame(), nullptr);
    EXPECT_EQ(second.Document(), nullptr);
  }
  EXPECT_TRUE(WaitUntil([&] { return !Frame().isMinimized() && Frame().isVisible(); }));
  EXPECT_EQ(RecentFile(1), "");  // the second start opened nothing
}

TEST_F(AppTest, AFileOnTheCommandLineLoadsNoImage) {
  const std::string photo = PlantFile("photo.bmp");
  // The file is recorded as the newest recent file, but no image is loaded and the file's bytes
  // stay the same.
  ASSERT_TRUE(Start({photo}));
  EXPECT_EQ(Doc().image, nullptr);
  EXPECT_EQ(Frame().GetHistoryCount(), 0);
  EXPECT_EQ(RecentFile(1), photo);
  EXPECT_EQ(TempDir::Read(photo), planted);
}

TEST_F(AppTest, TheFrameworkDocumentPathsKeepTheImageAndWriteNoFile) {
  ASSERT_TRUE(Start());
  const std::string lmv = PlantFile("picture.lmv");
  const std::vector<std::string> listing = FolderListing();
  // The file's time and the folder listing are taken once and must hold after every case.
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(lmv);

  struct Case {
    const char* path;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"new (Ctrl+N)", [&] { Frame().SendCommand(ID_FILE_NEW); }},
      {"open of a named file", [&] { app->OpenDocumentFile(lmv); }},
      {"save (Ctrl+S)", [&] { Frame().SendCommand(ID_FILE_SAVE); }},
      {"drop on the window",
       [&] {
         // Stack objects suffice: sendEvent delivers synchronously, before they go out of scope.
         QMimeData data;
         data.setUrls({QUrl::fromLocalFile(QString::fromStdString(lmv))});
         // A drop follows the drag entering the window.
         QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QCoreApplication::sendEvent(&Frame(), &enter);
         QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QCoreApplication::sendEvent(&Frame(), &drop);
       }},
  };
  // Each case installs a fresh 40x30 image and zoom 2, so both a replaced image and a zoom reset
  // back to 1 can be seen; reset frees the previous case's image.
  for (const Case& c : cases) {
    CPmImage* image = MakeImage(40, 30, [](int x, int y) { return RGB(x, y, 0); });
    Doc().image.reset(image);
    View().zoom = 2.0f;
    c.run();
    EXPECT_EQ(Doc().image.get(), image) << c.path;
    EXPECT_EQ(TempDir::Read(lmv), planted) << c.path;
    EXPECT_EQ(std::filesystem::last_write_time(lmv), written) << c.path;
    EXPECT_EQ(FolderListing(), listing) << c.path;
    // Save is the one path that leaves the zoom as it was.
    if (std::string(c.path) != "save (Ctrl+S)") {
      EXPECT_EQ(View().zoom, 1.0f) << c.path;
    }
  }
  // Opening and dropping the same file leave a single recent entry.
  EXPECT_EQ(RecentFile(1), lmv);
  EXPECT_EQ(RecentFile(2), "");
}

TEST_F(AppTest, TheRecentFileListKeepsTheLastFourFiles) {
  ASSERT_TRUE(Start());
  // Six opens of five names: after a to e the list is e, d, c, b; reopening c moves it to the top
  // without a duplicate, giving c, e, d, b, and a has fallen off.
  for (const char* name : {"a.lmv", "b.lmv", "c.lmv", "d.lmv", "e.lmv", "c.lmv"}) app->OpenDocumentFile(dir.File(name));
  EXPECT_EQ(RecentFile(1), dir.File("c.lmv"));
  EXPECT_EQ(RecentFile(2), dir.File("e.lmv"));
  EXPECT_EQ(RecentFile(3), dir.File("d.lmv"));
  EXPECT_EQ(RecentFile(4), dir.File("b.lmv"));
}

// The whole road of an image through the program: the menu's open command
// and its file dialog, the image in the view, the history entry, the filter
// dialogs' image, and an end that leaves no snapshot behind.
TEST_F(AppTest, AnImageOpenedFromTheMenuShowsAndTheProgramEndsCleanly) {
  ASSERT_TRUE(Start());
  MessageRecorder messages;
  constexpr COLORREF kLeft = RGB(200, 30, 40);
  constexpr COLORREF kRight = RGB(10, 220, 90);
  // Left half kLeft, right half kRight, so the two sample points below must show different
  // colours.
  const std::string photo = files.Write("photo.bmp", BmpBytes(40, 20, 24, [](int x, int) {
    const COLORREF c = x < 20 ? kLeft : kRight;
    return Rgb8{GetRValue(c), GetGValue(c), GetBValue(c)};
  }));
  OpenFromMenu(Frame(), photo);

  ASSERT_NE(Doc().image, nullptr);
  EXPECT_EQ(Doc().image->width, 40);
  EXPECT_EQ(GetPreviewImage(), Doc().image.get());
  EXPECT_EQ(Frame().GetHistoryItemText(0), "ファイルを開く（photo.bmp）");
  const CRect shown = View().GetImageRect();
  ASSERT_FALSE(shown.IsRectEmpty());
  // Painting happens in later events, so the pixels are polled; with a shown width of 40 the
  // samples sit at x = 10 and x = 30.
  auto shownAt = [this](int x, int y) { return View().GetDC()->GetPixel(x, y); };
  EXPECT_TRUE(WaitUntil([&] {
    return shownAt(shown.Width() / 4, shown.Height() / 2) == kLeft &&
           shownAt(shown.Width() * 3 / 4, shown.Height() / 2) == kRight;
  }));
  EXPECT_FALSE(Frame().IsBusy());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(messages.messages.empty());

  // Copied now because the document is gone once app is reset.
  const std::string snapshots = Doc().tempFolder;
  ASSERT_TRUE(std::filesystem::exists(Doc().GetSnapshotPath(0)));
  QAction* exit = MenuItem(Frame(), ID_APP_EXIT);
  ASSERT_NE(exit, nullptr);
  exit->trigger();
  EXPECT_FALSE(Frame().isVisible());
  // app is reset right after, so TearDown does not call ExitInstance again.
  EXPECT_EQ(app->ExitInstance(), 0);
  app.reset();
  EXPECT_FALSE(std::filesystem::exists(snapshots));
  EXPECT_EQ(GetPreviewImage(), nullptr);
}

// The reference filter from the menu: its dialog shows the document's image
// and the preview of the region, OK runs the mosaic with the sliders'
// values, and the step joins the history under the command's name.
TEST_F(AppTest, TheCircularMosaicRunsFromTheMenuWithItsPreview) {
  ASSERT_TRUE(Start());
  MessageRecorder messages;
  constexpr int kWidth = 60;
  constexpr int kHeight = 40;
  OpenFromMenu(Frame(), files.Write("photo.bmp", BmpBytes(kWidth, kHeight, 24, [](int x, int y) {
                                      return Pattern(x, y, 3);
                                    })));
  ASSERT_NE(Doc().image, nullptr);

  // What the preview shows of the whole picture (smaller than the preview)
  // at the start values, and what OK with radius 12, squareness 3 makes.
  std::vector<BYTE> topDown;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Rgb8 c = Pattern(x, y, 3);
      topDown.insert(topDown.end(), {c.b, c.g, c.r});
    }
  std::vector<BYTE> preview(topDown.size());
  CircleMosaicPreview(topDown.data(), preview.data(), kWidth, kHeight, 10, 0);
  CPmImage expected;
  {
    // The expected image is computed with no progress frame set, and the program's frame is put
    // back afterwards.
    IProgressFrame* frame = GetProgressFrame();
    SetProgressFrame(nullptr);
    // Snapshot 0 holds the image as opened; Backup, ApplyCircleMosaic(12, 3) and FreeBase repeat
    // what the command does.
    expected.ReadSnapshot(Doc().GetSnapshotPath(0).c_str());
    expected.Backup();
    expected.ApplyCircleMosaic(12, 3);
    expected.FreeBase();
    SetProgressFrame(frame);
  }

  QAction* mosaic = MenuItem(Frame(), ID_FILTER_MOSAIC_CIRCLE);
  ASSERT_NE(mosaic, nullptr);
  ASSERT_TRUE(mosaic->isEnabled());
  bool previewShown = false;
  // Scheduled before trigger, which blocks in the dialog's modal loop.
  QTimer::singleShot(0, [&] {
    CCircleMosaicDlg* dialog = nullptr;
    WaitUntil([&dialog] {
      dialog = dynamic_cast<CCircleMosaicDlg*>(QApplication::activeModalWidget());
      return dialog && dialog->isVisible();
    });
    ASSERT_NE(dialog, nullptr);
    // Compares the top-left 60 x 40 of the preview control with the expected bytes, swapping blue
    // and red into RGB.
    previewShown = WaitUntil([&] {
      std::unique_ptr<CDC> dc = dialog->GetDlgItem(IDC_PREVIEW)->GetDC();
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
          const BYTE* p = &preview[std::size_t(y * kWidth + x) * 3];
          if (dc->GetPixel(x, y) != RGB(p[2], p[1], p[0])) return false;
        }
      return true;
    });
    dialog->GetDlgItemAs<CSliderCtrl>(IDC_SLIDER1)->SetPos(12);
    dialog->GetDlgItemAs<CSliderCtrl>(IDC_SLIDER2)->SetPos(3);
    QTest::mouseClick(dialog->GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
  });
  mosaic->trigger();

  EXPECT_TRUE(previewShown);
  EXPECT_EQ(CurrentPlane(*Doc().image), CurrentPlane(expected));
  // Two entries: the open and the mosaic, with the mosaic selected.
  EXPECT_EQ(Frame().GetHistoryCount(), 2);
  EXPECT_EQ(Frame().GetHistoryItemText(1), "円形");
  EXPECT_TRUE(Frame().IsHistoryItemSelected(1));
  // The base copy taken for the step has been freed.
  EXPECT_EQ(Doc().image->basePixels, nullptr);
  EXPECT_FALSE(Frame().IsBusy());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(AppTest, AFailingCommandReportsTheFileAndLeavesTheWindowUsable) {
  ASSERT_TRUE(Start());
  MessageRecorder messages;
  const CFileException denied(CFileException::accessDenied, "/ro/pmx_temp_4.tmp", EACCES);
  // Enters the busy state and takes a progress step before throwing, so the test shows both are
  // undone while the exception unwinds.
  app->failure = [&denied] {
    CBusyScope busy;
    RowStep();
    throw denied;
  };
  Frame().SendCommand(kFailingCommand);
  // Exactly one message, the same text FileErrorMessage builds for this exception.
  EXPECT_EQ(messages.messages, std::vector<std::string>{FileErrorMessage(denied)});
  EXPECT_FALSE(Frame().IsBusy());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  Frame().SendCommand(ID_VIEW_SHOW_TOOLBAR);  // the next command runs
  // The toggle hides the toolbar and stores "HIDE", proving the frame still takes commands.
  EXPECT_EQ(AppProfile().GetProfileString("frame", "re_bar", ""), "HIDE");
}

TEST_F(AppTest, EnterAndEscInTheHistoryListSendNoButtonCommand) {
  ASSERT_TRUE(Start());
  Frame().InsertHistoryItem("ファイルを開く（a.png）", 0);
  Frame().SelectHistoryItem(0);
  auto* list = Frame().findChild<PmListBox*>();
  list->setFocus();
  // Return, Enter and Escape must not reach the application as IDOK or IDCANCEL.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) QTest::keyClick(list, key);
  EXPECT_TRUE(app->buttonCommands.empty());
}

TEST_F(AppTest, TheAboutBoxShowsTheVersion) {
  ASSERT_TRUE(Start());
  QString title;
  QStringList texts;
  // Runs inside the About box's modal loop; Return closes it so SendCommand can return.
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    for (QLabel* label : box->findChildren<QLabel*>()) texts << label->text();
    QTest::keyClick(box, Qt::Key_Return);
  });
  Frame().SendCommand(ID_APP_ABOUT);
  EXPECT_EQ(title, QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
  EXPECT_TRUE(texts.contains(QStringLiteral("Pictomorphix Version 1.9.0.0")));
}

// Once the program has started, Qt's standard dialogs speak Japanese: the
// buttons of the message boxes and of the file dialog.
TEST_F(AppTest, TheStandardDialogsSpeakJapanese) {
  ASSERT_TRUE(Start());
  QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                           QDialogButtonBox::No);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
  EXPECT_EQ(buttons.button(QDialogButtonBox::Yes)->text(), QStringLiteral("はい(&Y)"));
  EXPECT_EQ(buttons.button(QDialogButtonBox::No)->text(), QStringLiteral("いいえ(&N)"));
  QFileDialog open;
  // The non-native dialog is needed so its own QDialogButtonBox exists to inspect.
  open.setOption(QFileDialog::DontUseNativeDialog);
  open.setAcceptMode(QFileDialog::AcceptOpen);
  auto* openButtons = open.findChild<QDialogButtonBox*>();
  ASSERT_NE(openButtons, nullptr);
  EXPECT_EQ(openButtons->button(QDialogButtonBox::Open)->text(), QStringLiteral("開く(&O)"));
}

// The file dialog's list and the print dialog's options in Japanese too:
// the type of a folder, sizes and dates in Japan's way, and the options
// page's texts (which Qt's own catalogue lacks).
TEST_F(AppTest, TheFileListAndThePrintOptionsSpeakJapanese) {
  ASSERT_TRUE(Start());
  std::filesystem::create_directory(files.path() / "sub");
  const std::string file = files.Write("ten.lmv", std::vector<unsigned char>(10, 7));
  QFile touched(QString::fromStdString(file));
  ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
  // A fixed modification time so the shown date can be compared exactly.
  ASSERT_TRUE(touched.setFileTime(QDateTime(QDate(2026, 12, 15), QTime(6, 19, 30)), QFileDevice::FileModificationTime));
  touched.close();

  // Filled from the model's columns 1 to 3; the model fills its rows lazily, so the wait holds
  // until both rows exist and both show a date.
  std::map<QString, QStringList> rows;  // name -> size, type, date as shown
  QTimer::singleShot(0, [&] {
    QFileDialog* dialog = nullptr;
    WaitUntil([&dialog] {
      dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      return dialog && dialog->isVisible();
    });
    ASSERT_NE(dialog, nullptr);
    dialog->setViewMode(QFileDialog::Detail);
    dialog->setDirectory(QString::fromStdString(files.path().string()));
    auto* view = dialog->findChild<QTreeView*>();
    ASSERT_NE(view, nullptr);
    auto* delegate = dynamic_cast<FileListDelegate*>(view->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    WaitUntil([&] {
      const QAbstractItemModel* model = view->model();
      if (model->rowCount(view->rootIndex()) != 2) return false;
      for (int row = 0; row < 2; ++row) {
        QStringList shown;
        for (int column = 1; column < 4; ++column)
          shown << delegate->DisplayText(model->index(row, column, view->rootIndex()));
        rows[model->index(row, 0, view->rootIndex()).data().toString()] = shown;
      }
      return rows.size() == 2 && !rows.begin()->second.last().isEmpty() && !rows.rbegin()->second.last().isEmpty();
    });
    dialog->reject();
  });
  Frame().SendCommand(ID_FILE_OPEN);
  ASSERT_EQ(rows.size(), 2u);
  // A folder shows an empty size.
  EXPECT_EQ(rows["sub"].mid(0, 2), (QStringList{"", QStringLiteral("フォルダ")}));
  EXPECT_EQ(rows["ten.lmv"][0], QStringLiteral("10 バイト"));
  // The date shows the hour without a leading zero and no seconds.
  EXPECT_EQ(rows["ten.lmv"][2], QStringLiteral("2026/12/15 6:19"));

  QStringList options;
  QString pagesTip;
  QTimer::singleShot(0, [&] {
    QPrintDialog* dialog = nullptr;
    WaitUntil([&dialog] {
      dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      return dialog && dialog->isVisible();
    });
    ASSERT_NE(dialog, nullptr);
    for (QGroupBox* box : dialog->findChildren<QGroupBox*>()) options << box->title();
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) options << button->text();
    // pagesLineEdit is the page-range field inside Qt's print dialog.
    if (auto* pages = dialog->findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"))) pagesTip = pages->toolTip();
    dialog->reject();
  });
  Frame().SendCommand(ID_FILE_PRINT);
  for (const char* text : {"ページ指定", "両面印刷", "なし", "長辺綴じ", "短辺綴じ", "印刷範囲", "すべて印刷"})
    EXPECT_TRUE(options.contains(QString::fromUtf8(text))) << text << " in " << options.join(' ').toStdString();
  EXPECT_TRUE(pagesTip.startsWith(QStringLiteral("ページまたはページ範囲"))) << pagesTip.toStdString();
}

TEST_F(AppTest, ExitClosesTheWindowButNotWhileACommandRuns) {
  ASSERT_TRUE(Start());
  {
    CBusyScope busy;
    // While a command runs the exit command leaves the window open; once the busy scope ends the
    // same command closes it.
    Frame().SendCommand(ID_APP_EXIT);
    EXPECT_TRUE(Frame().isVisible());
  }
  Frame().SendCommand(ID_APP_EXIT);
  EXPECT_FALSE(Frame().isVisible());
}

}  // namespace
