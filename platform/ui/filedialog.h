// The framework's file dialog: open or save, with a filter list written as
// "description|patterns|description|patterns||" (patterns separated by ';'),
// a default extension for a name typed without one, and the flags below.
//
//   CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, filter);
//   if (dialog.DoModal() != IDOK) return;
//   image->LoadFile(dialog.GetPathName().c_str());
//
// The dialog never changes the process's working folder: use the full path
// it returns.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "platform/core/wintypes.h"

class QFileDialog;
class QWidget;

constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;  // saving: ask before replacing a file
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;     // no read-only check box (there is none here)
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;    // opening: only an existing file can be chosen

class CFileDialog {
 public:
  // defaultExt without the dot ("bmp"; a leading dot is ignored), or null;
  // fileName: the name the dialog starts with, or null; parent: the owner
  // (null: the program's main window).
  CFileDialog(BOOL openFileDialog, const char* defaultExt = nullptr, const char* fileName = nullptr, DWORD flags = 0,
              const char* filter = nullptr, QWidget* parent = nullptr);
  virtual ~CFileDialog();
  CFileDialog(const CFileDialog&) = delete;
  CFileDialog& operator=(const CFileDialog&) = delete;

  // IDOK with a file chosen, IDCANCEL otherwise.
  virtual int DoModal();

  std::string GetPathName() const;   // the full path
  std::string GetFileName() const;   // the name with its extension, without the folder
  std::string GetFileTitle() const;  // the name up to its last '.'
  std::string GetFileExt() const;    // what follows the last '.' ("" when there is none)

  // The filter list as Qt's dialog takes it: "description (patterns)" per
  // entry, with the patterns separated by blanks; a description that already
  // names its patterns in parentheses is kept as it is.
  static QStringList QtNameFilters(const char* filter);

 protected:
  // The Qt dialog while DoModal runs (null otherwise), for subclasses that
  // add to it.
  QFileDialog* Dialog() const { return dialog_; }

 private:
  BOOL open_;
  QString defaultExt_;
  QString fileName_;
  DWORD flags_;
  QStringList filters_;
  QWidget* parent_;
  QFileDialog* dialog_ = nullptr;
  QString path_;
};
