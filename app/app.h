// The application object: single instance, profile, start-up of the
// document, frame and view, the imaging modules, and shut-down.
#pragma once

#include <QApplication>
#include <memory>
#include <string>

#include "platform/ui/command.h"

class CLumivaneDoc;
class CMainFrame;
class CSingleInstance;
class QPrinter;
class QtJapanese;

class CLumivaneApp : public CCmdTarget {
 public:
  CLumivaneApp();
  ~CLumivaneApp() override;

  std::string startFolder;  // the working folder at start-up

  // Start-up; false ends the process (second instance, or the window could
  // not be built).
  bool InitInstance(int argc, char** argv);
  // Shut-down after the message loop: closes the document (frame and view
  // first), unloads the imaging modules. Returns the process's exit code.
  int ExitInstance();

  CMainFrame* MainFrame() const { return frame_; }
  CLumivaneDoc* Document() const { return doc_.get(); }

  void OnAppAbout();

  // The document path of files named on the command line, dropped on the
  // window or chosen with the framework's open: the document reads nothing
  // from them (images are opened only by the program's own open command);
  // the file joins the recent-file list and the view starts over at 1:1.
  void OpenDocumentFile(const std::string& path);

 protected:
  DECLARE_COMMAND_MAP()
  void OnFileNew();
  void OnFileOpen();
  void OnFileSave();
  void OnFilePrintSetup();
  void OnAppExit();

 private:
  void LoadQtTranslations();
  void AddToRecentFileList(const std::string& path);
  void CloseDocument();

  std::unique_ptr<QtJapanese> qtJapanese_;  // Qt's own dialogs in Japanese
  std::unique_ptr<CSingleInstance> instance_;
  std::unique_ptr<CLumivaneDoc> doc_;
  CMainFrame* frame_ = nullptr;
  bool startFailed_ = false;
};

extern CLumivaneApp* g_pApp;

// The printer the print commands use, with the settings of print setup.
QPrinter& SharedPrinter();
