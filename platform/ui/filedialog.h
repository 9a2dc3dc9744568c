// The file dialog for opening or saving one file, over Qt's file dialog.
//
//   CFileDialog dlg(FALSE, ".bmp", "名称未設定", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
//                   "bmpファイル|*.bmp|PNGファイル(*.png)|*.png||");
//   if (dlg.DoModal() == IDOK) Save(dlg.GetPathName());
//
// The dialog hands back the chosen file's full path; it never changes the
// process's working folder. Filters are written as pairs of description and
// patterns separated by "|" and ended by "||"; several patterns of one
// filter are separated by ";". Patterns match without regard to case, and
// the combo box shows the descriptions as written. With a default
// extension (with or without its dot), a typed name that has none gets the
// extension of the filter chosen when it is accepted, "ext" of a first
// pattern "*.ext", or the default one for a filter that names none; a
// typed extension stays. Saving in Qt's own dialog, a type chosen while
// the name has an extension swaps it for "ext".
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>
#include <QStringList>
#include <string>

#include "platform/core/wintypes.h"

class CDialog;
class QFileDialog;
class QWidget;

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;  // saving: ask before replacing a file
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;     // no read-only box (there never is one here)
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;  // opening: only an existing file is accepted

// Qt's file list writes sizes and dates in the system's locale, whatever
// the default one says; the file dialogs write them in the default
// (Japanese) one, as the rest of the dialog speaks. DisplayText is what a
// row's column shows.
class FileListDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString DisplayText(const QModelIndex& index) const;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// Qt's name filters for a filter string; patterns made case-blind.
QStringList FileDialogNameFilters(const char* filter);

class CFileDialog {
 public:
  CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension = nullptr, LPCTSTR fileName = nullptr,
              DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
              QWidget* parent = nullptr);
  virtual ~CFileDialog();
  CFileDialog(const CFileDialog&) = delete;
  CFileDialog& operator=(const CFileDialog&) = delete;

  // IDOK when the user chose a file, else IDCANCEL.
  virtual int DoModal();

  std::string GetPathName() const { return path_; }  // the chosen file's full path
  std::string GetFileName() const;                    // its name with the extension
  std::string GetFileTitle() const;                   // the name up to its last "."
  std::string GetFileExt() const;                     // what follows that "."; "" without one

  // Runs once before the dialog shows.
  virtual BOOL OnInitDialog() { return TRUE; }
  // The user selected another entry in the folder shown (full path; it may
  // name a folder).
  virtual void OnFileNameChange(const std::string& path) {}

  QFileDialog* GetDialog() const;
  // The panel built from the child template, null without one.
  CDialog* GetChildDialog() const;
  void SetDlgItemText(int id, const std::string& text);
  std::string GetDlgItemText(int id) const;

 protected:
  // Puts the dialog of a child template below the standard controls (Qt's
  // own dialog then replaces the desktop's). Call from the constructor.
  void SetChildTemplate(int templateId);

 private:
  QPointer<QFileDialog> dialog_;
  QPointer<CDialog> child_;  // a child of dialog_
  QStringList patterns_;      // of every filter, as written
  std::string path_;
};
