// Qt's own dialogs, opened as the program opens them under the program's
// application font: none of them may have anything to complain about.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "app/app.h"
#include "app/mainframe.h"
#include "platform/ui/colordialog.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/profile.h"
#include "res/commands.h"
#include "tests/app/app_fixture.h"

namespace {

// Every warning Qt writes while an object lives.
class QtWarnings {
 public:
  QtWarnings() {
    Log().clear();
    previous_ = qInstallMessageHandler(&Record);
  }
  ~QtWarnings() { qInstallMessageHandler(previous_); }
  QtWarnings(const QtWarnings&) = delete;
  QtWarnings& operator=(const QtWarnings&) = delete;

  static QStringList& Log() {
    static QStringList log;
    return log;
  }

 private:
  static void Record(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // The offscreen platform the tests run on has no window manager to pass
    // a window's size limits to, and says so for every dialog.
    if (text == QLatin1String("This plugin does not support propagateSizeHints()")) return;
    if (type != QtDebugMsg && type != QtInfoMsg) Log() << text;
  }
  QtMessageHandler previous_;
};

// Once the next modal dialog above the current one shows: paints it whole,
// runs inside on it and closes it. shown tells whether it came.
void CloseNextDialog(bool& shown, const std::function<void(QDialog&)>& inside = {}) {
  QWidget* under = QApplication::activeModalWidget();
  QTimer::singleShot(0, [under, inside, &shown] {
    QDialog* dialog = nullptr;
    WaitUntil([&] {
      dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      return dialog && dialog != under && dialog->isVisible();
    });
    if (!dialog || dialog == under) return;
    shown = true;
    dialog->grab();
    if (inside) inside(*dialog);
    dialog->reject();
  });
}

class StandardDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetAppProfileFile(dir.File("profile.ini")); }
  void TearDown() override { app.ExitInstance(); }

  TempDir dir;
  CLumivaneApp app;
};

TEST_F(StandardDialogsTest, OpenAndCloseWithoutAWordFromQt) {
  char name[] = "pictomorphix";
  char* argv[] = {name, nullptr};
  ASSERT_TRUE(app.InitInstance(1, argv));
  CMainFrame& frame = *app.MainFrame();
  auto command = [&frame](int id) { return [&frame, id] { frame.SendCommand(id); }; };

  bool propertiesShown = false;
  const struct {
    const char* name;
    std::function<void()> open;
    std::function<void(QDialog&)> inside;
  } cases[] = {
      {"file", command(ID_FILE_OPEN_IMAGE), {}},
      {"colour", [] { CColorDialog(RGB(10, 20, 30)).DoModal(); }, {}},
      {"print", command(ID_FILE_PRINT), {}},
      {"print, its printer's properties", command(ID_FILE_PRINT),
       [&propertiesShown](QDialog& print) {
         auto* properties = print.findChild<QPushButton*>(QStringLiteral("properties"));
         ASSERT_NE(properties, nullptr);
         ASSERT_TRUE(properties->isEnabled());
         CloseNextDialog(propertiesShown);
         properties->click();
       }},
      {"page set-up", command(ID_FILE_PRINT_SETUP), {}},
      {"message box", [&frame] { ShowMessageBox(&frame, "テスト", MB_YESNO); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QtWarnings warnings;
    bool shown = false;
    CloseNextDialog(shown, c.inside);
    c.open();
    EXPECT_TRUE(shown);
    EXPECT_EQ(QtWarnings::Log().join(QLatin1Char('\n')).toStdString(), "");
  }
  EXPECT_TRUE(propertiesShown);
}

}  // namespace
