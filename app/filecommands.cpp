// The document's file commands: open an image as a new step, save it under
// a new name, and in compose mode open a BMP file as the mask or save the
// mask. The dialogs hand back full paths; the work runs on those paths in
// OpenImageFile, SaveImageFile, OpenMaskFile and SaveMaskFile.
#include "app/filecommands.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include "app/busyscope.h"
#include "app/doc.h"
#include "app/view.h"
#include "platform/core/bitmap.h"
#include "platform/core/file.h"
#include "platform/core/uihooks.h"
#include "res/resource.h"
#include "res/strings.h"

namespace {
constexpr const char* kOpenImageFilter =
    "全ての対応ファイル(*.bmp,*.jpg,*.png,*.tif)|*.bmp;*.jpg;*.png;*.tif|bmpファイル(*.bmp)|*.bmp|"
    "Jpegファイル(*.jpg)|*.jpg|PNGファイル(*.png)|*.png|TIFFファイル(*.tif)|*.tif||";
constexpr const char* kSaveImageFilter = "bmpファイル|*.bmp|Jpegファイル(*.jpg)|*.jpg|PNGファイル(*.png)|*.png||";
constexpr const char* kOpenMaskFilter = "bmpファイル(*.bmp)|*.bmp||";
constexpr const char* kSaveMaskFilter = "bmpファイル|*.bmp||";
constexpr const char* kUntitled = "名称未設定";

// The save dialog of both save commands: the full path chosen, "" when
// cancelled.
std::string AskSaveName(const char* filter) {
  CFileDialog dialog(FALSE, ".bmp", kUntitled, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, filter);
  return dialog.DoModal() == IDOK ? dialog.GetPathName() : std::string();
}

// A file command that failed says why: a lack of memory first, then the
// command's own message.
void ReportFileFailure(bool outOfMemory, int failedMessage) {
  if (outOfMemory) AfxMessageBox(LoadResString(IDS_OUT_OF_MEMORY), MB_ICONEXCLAMATION);
  AfxMessageBox(failedMessage);
}

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return text;
}

std::string SizeText(const char* lead, long long width, long long height) {
  return std::string(lead) + "Width = " + std::to_string(width) + " pixels , Length = " + std::to_string(height) +
         " pixels";
}

const char* DepthText(int bitCount) {
  switch (bitCount) {
    case 1: return "2色：非対応形式です。";
    case 4: return "16色：非対応形式です。";
    case 8: return "256色：対応形式です。";
    case 16: return "32000色：非対応形式です。";
    case 24: return "24ビット色：対応形式です。";
    case 32: return "32ビット色：非対応形式です。";
    default: return nullptr;
  }
}
}  // namespace

int SaveTypeFromFileName(const std::string& path) {
  const std::string name = FileNameOf(path);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return -1;
  const std::string extension = Lower(name.substr(dot + 1));
  if (extension == "jpg") return kSaveTypeJpeg;
  if (extension == "bmp") return kSaveTypeBmp;
  if (extension == "png") return kSaveTypePng;
  if (extension == "tif") return kSaveTypeTiff;
  return -1;
}

std::string OpenStepText(const std::string& path) {
  const std::string name = FileNameOf(path);
  const std::size_t dot = name.rfind('.');
  const std::string title = name.substr(0, dot);
  const std::string extension = dot == std::string::npos ? "" : name.substr(dot + 1);
  return "ファイルを開く（" + title + "." + extension + "）";
}

// ---- the commands ------------------------------------------------------------------

void CLumivaneDoc::OnFileOpenImage() {
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kOpenImageFilter);
  if (dialog.DoModal() != IDOK) return;
  OpenImageFile(dialog.GetPathName());
}

// The file is read into an image object of its own; the document's image,
// the history and the snapshot files change only once that succeeded and
// the new step's snapshot is written.
void CLumivaneDoc::OpenImageFile(const std::string& path) {
  auto opened = std::make_unique<CPmImage>();
  CCommandFailure failure;
  bool loaded = false;
  bool outOfMemory = false;
  {
    CBusyScope busy;
    loaded = opened->LoadFile(path.c_str());
    outOfMemory = !loaded && errno == ENOMEM;
    if (loaded && failure.Run([&] {
          DropRedoSteps();
          RecordStep(OpenStepText(path), opened.get());
        })) {
      image = std::move(opened);
      RefitView();
    }
  }
  // The messages come with the main window usable again.
  if (!loaded) ReportFileFailure(outOfMemory, IDS_OPEN_FAILED);
  failure.Report();
}

void CLumivaneDoc::OnFileSaveImageAs() {
  if (const std::string path = AskSaveName(kSaveImageFilter); !path.empty()) SaveImageFile(path);
}

// The imaging module writes beside the target and replaces it only once the
// new file is complete, so a failed save leaves an existing file as it was,
// and the picture, its history and snapshots as they were.
void CLumivaneDoc::SaveImageFile(const std::string& path) {
  if (!image) return;
  CBusyScope busy;
  const int type = SaveTypeFromFileName(path);
  if (type < 0) {
    AfxMessageBox(IDS_SAVE_FAILED);
  } else if (!image->SaveFile(path.c_str(), type)) {
    ReportFileFailure(errno == ENOMEM, IDS_SAVE_FAILED);
  }
  RedrawView();
}

void CLumivaneDoc::OnFileOpenMask() {
  CCustomFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, kOpenMaskFilter);
  if (dialog.DoModal() != IDOK) return;
  CMaskOpenDlg merge;
  if (merge.DoModal() != IDOK) return;
  OpenMaskFile(dialog.GetPathName(), merge.mergeMode);
}

void CLumivaneDoc::OpenMaskFile(const std::string& path, int mergeMode) {
  if (!image || mergeMode < 0 || mergeMode > 2) return;
  {
    CBusyScope busy;
    BOOL loaded = FALSE;
    const bool readable = RunCommandWork([&] {
      loaded = mergeMode == 0 ? image->LoadMaskFromBmp(path.c_str())
                              : image->MergeMaskFromBmp(path.c_str(), mergeMode == 2 ? TRUE : FALSE);
    });
    if (!readable) return;
    if (loaded) {
      if (image->overPixels && image->basePixels) image->Compose();
      if (g_pView) g_pView->Invalidate();
      return;
    }
  }
  // After the loader's own message, with the main window usable again.
  AfxMessageBox(IDS_OPEN_FAILED);
}

void CLumivaneDoc::OnFileSaveMask() {
  if (const std::string path = AskSaveName(kSaveMaskFilter); !path.empty()) SaveMaskFile(path);
}

// Always a BMP file, whatever the name's extension.
void CLumivaneDoc::SaveMaskFile(const std::string& path) {
  if (!image) return;
  CBusyScope busy;
  if (!image->SaveMaskFile(path.c_str(), kSaveTypeBmp)) ReportFileFailure(errno == ENOMEM, IDS_SAVE_FAILED);
  if (g_pView) g_pView->Invalidate();
}

// ---- CCustomFileDialog ---------------------------------------------------------------

CCustomFileDialog::CCustomFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension, LPCTSTR fileName, DWORD flags,
                                     LPCTSTR filter, QWidget* parent)
    : CFileDialog(openFileDialog, defaultExtension, fileName, flags, filter, parent) {
  SetChildTemplate(IDD_CUSTOM_FILE);
}

BOOL CCustomFileDialog::OnInitDialog() {
  if (!CFileDialog::OnInitDialog()) return FALSE;
  if (const CPmImage* image = g_pDoc ? g_pDoc->image.get() : nullptr)
    SetDlgItemText(IDC_VALUE2, SizeText("現在編集中の画像サイズは    ", image->width, image->height));
  return TRUE;
}

void CCustomFileDialog::OnFileNameChange(const std::string& path) {
  CFile file;
  if (!file.TryOpen(path, CFile::modeRead)) return;
  BYTE header[sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)];
  std::size_t read = 0;
  try {
    read = file.Read(header, sizeof header);
    file.Close();
  } catch (const CFileException&) {
    return;
  }
  if (read < sizeof header) return;
  BITMAPINFOHEADER info;
  std::memcpy(&info, header + sizeof(BITMAPFILEHEADER), sizeof info);
  SetDlgItemText(IDC_VALUE1, SizeText("選択されている画像サイズは   ", info.biWidth, info.biHeight));
  if (const char* depth = DepthText(info.biBitCount)) SetDlgItemText(IDC_VALUE3, depth);
}

// ---- CMaskOpenDlg ------------------------------------------------------------------------

CMaskOpenDlg::CMaskOpenDlg(QWidget* parent) : CDialog(IDD_MASK_OPEN, parent) {}

BOOL CMaskOpenDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CheckDlgButton(IDC_RADIO1, BST_CHECKED);
  return TRUE;
}

void CMaskOpenDlg::DoDataExchange(CDataExchange* pDX) { DDX_Radio(pDX, IDC_RADIO1, mergeMode); }
