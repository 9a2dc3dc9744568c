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

class CLumivaneApp : public CCmdTarget {
 public:
  CLumivaneApp();
  ~CLumivaneApp() override;

  std::string startFolder;  // the working folder at start-up

  // Start-up; false ends the process (second instance, or the window could
  // not be built).
  bool InitInstance(int argc, char** argv);
  int ExitInstance();

  CMainFrame* MainFrame() const { return frame_; }
  CLumivaneDoc* Document() const { return doc_.get(); }

  void OnAppAbout();

 protected:
  DECLARE_COMMAND_MAP()
  void OnFileNew();
  void OnFileOpen();
  void OnFileSave();
  void OnFilePrintSetup();

 private:
  std::unique_ptr<CSingleInstance> instance_;
  std::unique_ptr<CLumivaneDoc> doc_;
  CMainFrame* frame_ = nullptr;
};

extern CLumivaneApp* g_pApp;
