// The document's plane and mask commands that no menu, button or key sends:
// a picture started in the base plane (from a BMP file or in one colour),
// BMP files loaded into the over and mask planes, fixed tints and a blur of
// the over plane, and full-picture mask ramps. None of them makes a step in
// the history; the view shows the plane each one changed.
#include <functional>
#include <memory>
#include <new>

#include "app/busyscope.h"
#include "app/doc.h"
#include "app/mainframe.h"
#include "app/view.h"
#include "platform/core/fileerror.h"
#include "platform/core/uihooks.h"
#include "platform/ui/filedialog.h"
#include "res/resource.h"

namespace {
constexpr const char* kPlaneFileFilter = "bmpファイル(*.bmp)|*.bmp|jpgファイル(*.jpg)|*.jpg||";

// The display modes of the view.
constexpr int kShowBase = 1;
constexpr int kShowOver = 2;
constexpr int kShowMask = 3;
constexpr int kShowImage = 4;

// The 9 x 9 disc of the over plane's blur: 57 ones.
constexpr short kDiscKernel[81] = {
    0, 0, 0, 1, 1, 1, 0, 0, 0,  //
    0, 0, 1, 1, 1, 1, 1, 0, 0,  //
    0, 1, 1, 1, 1, 1, 1, 1, 0,  //
    1, 1, 1, 1, 1, 1, 1, 1, 1,  //
    1, 1, 1, 1, 1, 1, 1, 1, 1,  //
    1, 1, 1, 1, 1, 1, 1, 1, 1,  //
    0, 1, 1, 1, 1, 1, 1, 1, 0,  //
    0, 0, 1, 1, 1, 1, 1, 0, 0,  //
    0, 0, 0, 1, 1, 1, 0, 0, 0,  //
};
constexpr int kDiscDivisor = 57;

// The chosen file's full path, "" when cancelled.
std::string AskPlaneFile() {
  CFileDialog dialog(TRUE, ".bmp", nullptr, OFN_HIDEREADONLY, kPlaneFileFilter);
  return dialog.DoModal() == IDOK ? dialog.GetPathName() : std::string();
}

// Runs a file load in the busy state; a file error or a failed allocation
// tells the user, once the main window is usable again, that the picture
// could not be opened.
bool LoadReportingFailure(const std::function<void()>& load) {
  bool failed = false;
  {
    CBusyScope busy;
    try {
      load();
    } catch (const CFileException&) {
      failed = true;
    } catch (const std::bad_alloc&) {
      failed = true;
    }
  }
  if (failed) AfxMessageBox(IDS_IMAGE_OPEN_FAILED, MB_OK);
  return !failed;
}

// Shows a plane in the view and repaints the image's rectangle.
void ShowPlane(int displayMode) {
  if (!g_pView) return;
  g_pView->displayMode = displayMode;
  g_pView->InvalidateRect(g_pView->GetImageRect());
}

// An operation on the over plane, which needs one, then the over plane shown.
void ChangeOverPlane(CPmImage* image, const std::function<void(CPmImage&)>& change) {
  if (!image || image->IsOverEmpty()) return;
  change(*image);
  ShowPlane(kShowOver);
}

// A mask ramp from the first stored row (or column) to the last, then the
// composition shown.
void RampMask(CPmImage* image, bool vertical, BYTE from, BYTE to) {
  if (!image) return;
  if (vertical)
    image->SetMaskGradientVertical(0, image->height - 1, from, to);
  else
    image->SetMaskGradientHorizontal(0, image->width - 1, from, to);
  ShowPlane(kShowImage);
}
}  // namespace

// ---- a new picture --------------------------------------------------------------

void CLumivaneDoc::OnFileAddImage() {
  const std::string path = AskPlaneFile();
  if (!path.empty()) AddImageFile(path);
}

// The file goes into a new image object, which replaces the shown one only
// once it holds a picture: a refused or unreadable file leaves the document
// as it was.
void CLumivaneDoc::AddImageFile(const std::string& path) {
  auto added = std::make_unique<CPmImage>();
  if (!LoadReportingFailure([&] { added->LoadBaseFromBmp(path.c_str()); })) return;
  if (added->IsBaseEmpty()) return;  // the loader has said why
  delete image;
  image = added.release();
  if (g_pView) g_pView->Invalidate();
}

// The fill dialog decides first; the shown image is replaced only on OK.
void CLumivaneDoc::OnFileNewBlank() {
  fillSizeEnabled = TRUE;
  if (fillDlg.DoModal() != IDOK) return;
  const COLORREF color = fillDlg.fillColor;
  std::unique_ptr<CPmImage> blank;
  if (!RunCommandWork([&] {
        blank = std::make_unique<CPmImage>(fillDlg.fillWidth, fillDlg.fillHeight, GetRValue(color), GetGValue(color),
                                           GetBValue(color));
      }))
    return;
  const CRect oldRect = image && g_pView ? g_pView->GetImageRect() : CRect();
  delete image;
  image = blank.release();
  if (!g_pView) return;
  g_pView->UpdateZoom();
  g_pView->displayMode = kShowBase;
  // Where the old picture was and where the new one is.
  g_pView->InvalidateRect(g_pView->GetImageRect());
  if (!oldRect.IsRectEmpty()) g_pView->InvalidateRect(oldRect);
  g_pView->UpdateScrollSizes();
  if (g_pMainFrame) g_pMainFrame->UpdateSizeText();
}

// ---- BMP files into the over and mask planes ----------------------------------------

void CLumivaneDoc::OnFileLoadMask() {
  if (!image || image->IsBaseEmpty()) {
    AfxMessageBox(IDS_NO_BACKGROUND, MB_OK);
    return;
  }
  const std::string path = AskPlaneFile();
  if (!path.empty()) LoadMaskFile(path);
}

void CLumivaneDoc::OnFileLoadOver() {
  if (!image || image->IsBaseEmpty()) {
    AfxMessageBox(IDS_NO_BACKGROUND, MB_OK);
    return;
  }
  const std::string path = AskPlaneFile();
  if (!path.empty()) LoadOverFile(path);
}

void CLumivaneDoc::LoadMaskFile(const std::string& path) {
  if (!image) return;
  if (LoadReportingFailure([&] { image->LoadMaskFromBmp(path.c_str()); })) ShowPlane(kShowMask);
}

void CLumivaneDoc::LoadOverFile(const std::string& path) {
  if (!image) return;
  if (LoadReportingFailure([&] { image->LoadOverFromBmp(path.c_str()); })) ShowPlane(kShowOver);
}

// ---- the over plane -------------------------------------------------------------------

void CLumivaneDoc::OnOverCopyBackground() {
  if (!image) return;
  image->CopyBaseToOver();
  ShowPlane(kShowOver);
}

void CLumivaneDoc::OnOverChangeRGB() {
  ChangeOverPlane(image, [](CPmImage& i) { i.ChangeOverRGB(100, 50, 200); });
}

void CLumivaneDoc::OnOverChangeCMY() {
  ChangeOverPlane(image, [](CPmImage& i) { i.ChangeOverCMY(0, 0, 200); });
}

void CLumivaneDoc::OnOverChangeHSB() {
  ChangeOverPlane(image, [](CPmImage& i) { i.ChangeOverHSB(100, 50, 30); });
}

void CLumivaneDoc::OnOverColorAverage() {
  ChangeOverPlane(image, [](CPmImage& i) { i.ColorOverAverage(100, 200, 250); });
}

void CLumivaneDoc::OnOverDiscBlur() {
  ChangeOverPlane(image, [](CPmImage& i) {
    CBusyScope busy;
    i.ConvolveOver(kDiscKernel, 9, kDiscDivisor);
  });
}

// Without a base plane there is nothing to lighten with.
void CLumivaneDoc::OnOverMaxBackground() {
  if (!image || image->IsBaseEmpty()) return;
  CBusyScope busy;
  image->LightenOverWithBase();
}

// Sent only as a command (id 1): no key of the frame or its bars makes it.
void CLumivaneDoc::OnOverResetFromBackground() {
  if (!image) return;
  image->CopyBaseToOver();
  image->FillMask(255);
  ShowPlane(kShowImage);
}

// ---- mask ramps over the whole picture (rows count from the bottom) ----------------------

void CLumivaneDoc::OnMaskGradientVertical() { RampMask(image, true, 0, 255); }

void CLumivaneDoc::OnMaskGradientVerticalReverse() { RampMask(image, true, 255, 0); }

void CLumivaneDoc::OnMaskGradientHorizontal() { RampMask(image, false, 0, 255); }

void CLumivaneDoc::OnMaskGradientHorizontalReverse() { RampMask(image, false, 255, 0); }
