// The document's plane and mask commands that no menu, button or key sends:
// a picture started in the base plane (from a BMP file or in one colour),
// BMP files loaded into the over and mask planes, fixed tints and a blur of
// the over plane, and full-picture mask ramps. None of them makes a step in
// the history; the view shows the plane each one changed.
#include <functional>
#include <memory>
#include <array>
#include <new>

#include "filters/plane/planecommands.h"

#include "app/busyscope.h"
#include "app/doc.h"
#include "app/mainframe.h"
#include "app/view.h"
#include "filters/common/filldlg.h"
#include "filters/common/maskedkernels.h"
#include "platform/core/fileerror.h"
#include "platform/core/uihooks.h"
#include "platform/ui/filedialog.h"
#include "res/commands.h"
#include "res/resource.h"

namespace {
constexpr const char* kPlaneFileFilter = "bmpファイル(*.bmp)|*.bmp|jpgファイル(*.jpg)|*.jpg||";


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
void ChangeOverPlane(const std::unique_ptr<CPmImage>& image, const std::function<void(CPmImage&)>& change) {
  if (!image || image->IsOverEmpty()) return;
  change(*image);
  ShowPlane(kShowOver);
}

// A mask ramp from the first stored row (or column) to the last, then the
// composition shown.
void RampMask(const std::unique_ptr<CPmImage>& image, bool vertical, BYTE from, BYTE to) {
  if (!image) return;
  if (vertical)
    image->SetMaskGradientVertical(0, image->height - 1, from, to);
  else
    image->SetMaskGradientHorizontal(0, image->width - 1, from, to);
  ShowPlane(kShowImage);
}
}  // namespace

DEFINE_FAMILY_COMMANDS(Plane, CPlaneCommands)

BEGIN_COMMAND_MAP(CPlaneCommands, CFamilyCommands)
  ON_COMMAND(ID_FILE_ADD_IMAGE, &CPlaneCommands::OnFileAddImage)
  ON_COMMAND(ID_FILE_NEW_BLANK, &CPlaneCommands::OnFileNewBlank)
  ON_COMMAND(ID_FILE_LOAD_MASK, &CPlaneCommands::OnFileLoadMask)
  ON_COMMAND(ID_FILE_LOAD_OVER, &CPlaneCommands::OnFileLoadOver)
  ON_COMMAND(ID_OVER_COPY_BACKGROUND, &CPlaneCommands::OnOverCopyBackground)
  ON_COMMAND(ID_OVER_CHANGE_RGB, &CPlaneCommands::OnOverChangeRGB)
  ON_COMMAND(ID_OVER_CHANGE_CMY, &CPlaneCommands::OnOverChangeCMY)
  ON_COMMAND(ID_OVER_CHANGE_HSB, &CPlaneCommands::OnOverChangeHSB)
  ON_COMMAND(ID_OVER_COLOR_AVERAGE, &CPlaneCommands::OnOverColorAverage)
  ON_COMMAND(ID_OVER_DISC_BLUR, &CPlaneCommands::OnOverDiscBlur)
  ON_COMMAND(ID_MASK_GRADIENT_VERTICAL, &CPlaneCommands::OnMaskGradientVertical)
  ON_COMMAND(ID_MASK_GRADIENT_VERTICAL_REVERSE, &CPlaneCommands::OnMaskGradientVerticalReverse)
  ON_COMMAND(ID_MASK_GRADIENT_HORIZONTAL, &CPlaneCommands::OnMaskGradientHorizontal)
  ON_COMMAND(ID_MASK_GRADIENT_HORIZONTAL_REVERSE, &CPlaneCommands::OnMaskGradientHorizontalReverse)
  ON_COMMAND(IDOK, &CPlaneCommands::OnOverResetFromBackground)
  ON_COMMAND(ID_OVER_MAX_BACKGROUND, &CPlaneCommands::OnOverMaxBackground)
END_COMMAND_MAP()

// ---- a new picture --------------------------------------------------------------

void CPlaneCommands::OnFileAddImage() {
  const std::string path = AskPlaneFile();
  if (!path.empty()) AddImageFile(path);
}

// The file goes into a new image object, which replaces the shown one only
// once it holds a picture: a refused or unreadable file leaves the document
// as it was.
void CPlaneCommands::AddImageFile(const std::string& path) {
  auto added = std::make_unique<CPmImage>();
  if (!LoadReportingFailure([&] { added->LoadBaseFromBmp(path.c_str()); })) return;
  if (added->IsBaseEmpty()) return;  // the loader has said why
  image = std::move(added);
  if (g_pView) g_pView->Invalidate();
}

// The fill dialog decides first; the shown image is replaced only on OK.
void CPlaneCommands::OnFileNewBlank() {
  doc.fillSizeEnabled = TRUE;
  CFillDlg& fillDlg = *doc.fillDlg;
  if (fillDlg.DoModal() != IDOK) return;
  const COLORREF color = fillDlg.fillColor;
  std::unique_ptr<CPmImage> blank;
  if (!RunCommandWork([&] {
        blank = std::make_unique<CPmImage>(fillDlg.fillWidth, fillDlg.fillHeight, GetRValue(color), GetGValue(color),
                                           GetBValue(color));
      }))
    return;
  const CRect oldRect = image && g_pView ? g_pView->GetImageRect() : CRect();
  image = std::move(blank);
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

void CPlaneCommands::OnFileLoadMask() {
  if (!image || image->IsBaseEmpty()) {
    AfxMessageBox(IDS_NO_BACKGROUND, MB_OK);
    return;
  }
  const std::string path = AskPlaneFile();
  if (!path.empty()) LoadMaskFile(path);
}

void CPlaneCommands::OnFileLoadOver() {
  if (!image || image->IsBaseEmpty()) {
    AfxMessageBox(IDS_NO_BACKGROUND, MB_OK);
    return;
  }
  const std::string path = AskPlaneFile();
  if (!path.empty()) LoadOverFile(path);
}

void CPlaneCommands::LoadMaskFile(const std::string& path) {
  if (!image) return;
  if (LoadReportingFailure([&] { image->LoadMaskFromBmp(path.c_str()); })) ShowPlane(kShowMask);
}

void CPlaneCommands::LoadOverFile(const std::string& path) {
  if (!image) return;
  if (LoadReportingFailure([&] { image->LoadOverFromBmp(path.c_str()); })) ShowPlane(kShowOver);
}

// ---- the over plane -------------------------------------------------------------------

void CPlaneCommands::OnOverCopyBackground() {
  if (!image) return;
  image->CopyBaseToOver();
  ShowPlane(kShowOver);
}

void CPlaneCommands::OnOverChangeRGB() {
  ChangeOverPlane(image, [](CPmImage& i) { i.ChangeOverRGB(100, 50, 200); });
}

void CPlaneCommands::OnOverChangeCMY() {
  ChangeOverPlane(image, [](CPmImage& i) { i.ChangeOverCMY(0, 0, 200); });
}

void CPlaneCommands::OnOverChangeHSB() {
  ChangeOverPlane(image, [](CPmImage& i) { i.ChangeOverHSB(100, 50, 30); });
}

void CPlaneCommands::OnOverColorAverage() {
  ChangeOverPlane(image, [](CPmImage& i) { i.ColorOverAverage(100, 200, 250); });
}

void CPlaneCommands::OnOverDiscBlur() {
  ChangeOverPlane(image, [](CPmImage& i) {
    CBusyScope busy;
    const std::array<short, 81> disc = DiscKernel();
    i.ConvolveOver(disc.data(), 9, kDiscDivisor);
  });
}

// Without a base plane there is nothing to lighten with.
void CPlaneCommands::OnOverMaxBackground() {
  if (!image || image->IsBaseEmpty()) return;
  CBusyScope busy;
  image->LightenOverWithBase();
}

// Sent only as a command (id 1): no key of the frame or its bars makes it.
void CPlaneCommands::OnOverResetFromBackground() {
  if (!image) return;
  image->CopyBaseToOver();
  image->FillMask(255);
  ShowPlane(kShowImage);
}

// ---- mask ramps over the whole picture (rows count from the bottom) ----------------------

void CPlaneCommands::OnMaskGradientVertical() { RampMask(image, true, 0, 255); }

void CPlaneCommands::OnMaskGradientVerticalReverse() { RampMask(image, true, 255, 0); }

void CPlaneCommands::OnMaskGradientHorizontal() { RampMask(image, false, 0, 255); }

void CPlaneCommands::OnMaskGradientHorizontalReverse() { RampMask(image, false, 255, 0); }
