// What the image code needs of the user interface, without depending on it:
// message boxes and the save-option dialogs. The Qt layer installs the real
// implementations at start-up; tests install scripted ones. Without an
// installed hook a message box answers IDOK and an option prompt cancels.
#pragma once

#include <functional>
#include <string>

#include "platform/core/wintypes.h"

// Message box styles (combinable as on the original platform).
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONINFORMATION = 0x0040;

using MessageBoxHook = std::function<int(const std::string& text, UINT type)>;
void SetMessageBoxHook(MessageBoxHook hook);
int AfxMessageBox(const std::string& text, UINT type = MB_OK);
int AfxMessageBox(int stringId, UINT type = MB_OK);

// Answers of the three save-option dialogs. Each prompt returns IDOK or
// IDCANCEL and, on IDOK, fills in the dialog's members.
struct JpegSaveOptions {
  int quality = 0;
  BOOL progressive = FALSE;
};
struct PngSaveOptions {
  BOOL interlace = FALSE;
};
struct TiffSaveOptions {
  int compression = -1;  // radio index: 0 uncompressed, 1 PackBits
};

struct SaveOptionPrompts {
  std::function<int(JpegSaveOptions&)> jpeg;
  std::function<int(PngSaveOptions&)> png;
  std::function<int(TiffSaveOptions&)> tiff;
};
void SetSaveOptionPrompts(SaveOptionPrompts prompts);
const SaveOptionPrompts& GetSaveOptionPrompts();
