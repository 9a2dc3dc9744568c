#include "app/app.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrinter>
#include <vector>

#include "app/aboutdlg.h"
#include "app/doc.h"
#include "app/mainframe.h"
#include "app/previewdlg.h"
#include "app/view.h"
#include "engine/pmimage.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/profile.h"
#include "platform/ui/qtjapanese.h"
#include "platform/ui/shell.h"
#include "platform/ui/singleinstance.h"
#include "res/commands.h"
#include "res/resource.h"
#include "res/strings.h"

CLumivaneApp* g_pApp = nullptr;

namespace {
// The framework's recent-file list: kept in the profile, never shown.
constexpr const char* kRecentFileSection = "Recent File List";
constexpr int kRecentFileCount = 4;

std::string RecentFileEntry(int i) { return "File" + std::to_string(i + 1); }

// Qt's page set-up dialog warns as it is made over a printer that writes a
// PDF file, the only printer a system without any has. The warning speaks
// for the desktops whose own dialog knows real printers alone; Qt's dialog
// used here sets up a PDF file's page as its print dialog does. That one
// warning is held back while the dialog is made; all else passes on.
QtMessageHandler g_passOnMessage = nullptr;

void HoldBackNonNativePrinterWarning(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && text == QLatin1String("QPageSetupDialog: Cannot be used on non-native printers")) return;
  g_passOnMessage(type, context, text);
}
}  // namespace

BEGIN_COMMAND_MAP(CLumivaneApp, CCmdTarget)
  ON_COMMAND(ID_APP_ABOUT, &CLumivaneApp::OnAppAbout)
  ON_COMMAND(ID_FILE_NEW, &CLumivaneApp::OnFileNew)
  ON_COMMAND(ID_FILE_OPEN, &CLumivaneApp::OnFileOpen)
  ON_COMMAND(ID_FILE_SAVE, &CLumivaneApp::OnFileSave)
  ON_COMMAND(ID_FILE_PRINT_SETUP, &CLumivaneApp::OnFilePrintSetup)
  ON_COMMAND(ID_APP_EXIT, &CLumivaneApp::OnAppExit)
END_COMMAND_MAP()

CLumivaneApp::CLumivaneApp() { g_pApp = this; }

CLumivaneApp::~CLumivaneApp() {
  CloseDocument();
  if (g_pApp == this) g_pApp = nullptr;
}

bool CLumivaneApp::InitInstance(int argc, char** argv) {
  const QString title = QString::fromUtf8(LoadResString(IDS_APP_TITLE));
  LoadQtTranslations();

  // One running copy: a later start brings the running window forward and
  // ends without opening anything.
  instance_ = std::make_unique<CSingleInstance>(CSingleInstance::DefaultName());
  if (!instance_->Acquire()) {
    instance_->AskPrimaryToActivate();
    return false;
  }

  startFolder = QDir::currentPath().toStdString();
  RegisterShellFileTypes(DocumentTypeFromTemplate(LoadResString(IDS_DOC_TEMPLATE)), title,
                         QCoreApplication::applicationFilePath());

  // The document, then the frame, whose creation builds the view and the bars.
  doc_ = std::make_unique<CLumivaneDoc>();
  // The filter dialogs show the document's image, whichever it holds.
  SetPreviewImageSource([this] { return doc_ ? doc_->image.get() : nullptr; });
  frame_ = new CMainFrame;
  if (!frame_->Create(doc_.get())) {
    startFailed_ = true;
    CloseDocument();
    return false;
  }
  instance_->SetActivateHandler([this] { ActivateMainWindow(frame_); });
  if (argc > 1) {
    OpenDocumentFile(argv[1]);
  } else {
    if (!doc_->OnNewDocument()) {
      startFailed_ = true;
      CloseDocument();
      return false;
    }
    frame_->GetActiveView()->OnInitialUpdate();
  }

  frame_->setWindowTitle(title);
  frame_->showMaximized();
  frame_->setAcceptDrops(true);
  LoadImagingLibraries();
  for (int i = 1; i < argc; ++i) OpenDocumentFile(argv[i]);
  return true;
}

// The program speaks Japanese whatever the user's locale, and so do Qt's
// own dialogs (file, colour, print, the message boxes' buttons), their
// dates and their numbers. Without the distribution's Japanese translation
// of Qt most of their texts stay in English.
void CLumivaneApp::LoadQtTranslations() {
  if (!qtJapanese_) qtJapanese_ = std::make_unique<QtJapanese>();
}

int CLumivaneApp::ExitInstance() {
  CloseDocument();
  FreeImagingLibraries();
  return startFailed_ ? 1 : 0;
}

void CLumivaneApp::CloseDocument() {
  // The frame and the view go first, then the document.
  delete frame_;
  frame_ = nullptr;
  if (doc_) SetPreviewImageSource(nullptr);
  doc_.reset();
}

// ---- the framework's document paths ----------------------------------------------------

void CLumivaneApp::OpenDocumentFile(const std::string& path) {
  AddToRecentFileList(path);
  if (frame_ && frame_->GetActiveView()) frame_->GetActiveView()->OnInitialUpdate();
}

void CLumivaneApp::AddToRecentFileList(const std::string& path) {
  const std::string full = QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
  std::vector<std::string> files{full};
  for (int i = 0; i < kRecentFileCount; ++i) {
    std::string file = AppProfile().GetProfileString(kRecentFileSection, RecentFileEntry(i));
    if (!file.empty() && file != full && int(files.size()) < kRecentFileCount) files.push_back(file);
  }
  for (int i = 0; i < int(files.size()); ++i)
    AppProfile().WriteProfileString(kRecentFileSection, RecentFileEntry(i), files[std::size_t(i)]);
}

void CLumivaneApp::OnFileNew() {
  if (!doc_ || !doc_->OnNewDocument()) return;
  if (frame_ && frame_->GetActiveView()) frame_->GetActiveView()->OnInitialUpdate();
}

void CLumivaneApp::OnFileOpen() {
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                     "Lumiva ﾌｧｲﾙ (*.lmv)|*.lmv|すべてのﾌｧｲﾙ (*.*)|*.*||", frame_);
  if (dialog.DoModal() == IDOK) OpenDocumentFile(dialog.GetPathName());
}

// The document holds nothing to store, and the file it is named after (one
// named on the command line or dropped on the window) must never be emptied
// or replaced: saving does nothing.
void CLumivaneApp::OnFileSave() {}

void CLumivaneApp::OnFilePrintSetup() {
  g_passOnMessage = qInstallMessageHandler(&HoldBackNonNativePrinterWarning);
  QPageSetupDialog dialog(&SharedPrinter(), frame_);
  qInstallMessageHandler(g_passOnMessage);
  UseModalDialogTitleBar(&dialog);
  dialog.exec();
}

void CLumivaneApp::OnAppExit() {
  if (frame_) frame_->close();
}

void CLumivaneApp::OnAppAbout() {
  CAboutDlg dialog;
  dialog.DoModal();
}

QPrinter& SharedPrinter() {
  // At the printer's own resolution: the view's picture is scaled up to it.
  // Kept until the process ends (never destroyed after the application).
  static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
  return *printer;
}
