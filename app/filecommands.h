// The dialogs of the file commands: the file dialog that opens a mask,
// which shows the size of the current image and of the selected BMP file,
// and the choice of how the opened mask meets the present one.
#pragma once

#include <string>

#include "platform/ui/dialog.h"
#include "platform/ui/filedialog.h"

// The type SaveFile writes for a file name, by its extension compared
// without regard to case: "jpg" JPEG, "bmp" BMP, "png" PNG, "tif" TIFF;
// -1 for any other name.
int SaveTypeFromFileName(const std::string& path);

// The history text of an opened file: "ファイルを開く（title.extension）",
// title and extension split at the last "." of the file's name.
std::string OpenStepText(const std::string& path);

class CCustomFileDialog : public CFileDialog {
 public:
  CCustomFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension = nullptr, LPCTSTR fileName = nullptr,
                    DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
                    QWidget* parent = nullptr);

  // Shows the current image's size in IDC_VALUE2.
  BOOL OnInitDialog() override;
  // Shows the width, height and depth that the first 54 bytes of the
  // selected file give as a BMP header. A file that cannot be opened or is
  // shorter than that changes nothing.
  void OnFileNameChange(const std::string& path) override;
};

class CMaskOpenDlg : public CDialog {
  Q_OBJECT
 public:
  explicit CMaskOpenDlg(QWidget* parent = nullptr);

  // The chosen radio: 0 replace the mask, 1 keep the lighter bytes, 2 keep
  // the darker bytes; -1 until the dialog has ended with OK.
  int mergeMode = -1;

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
};
