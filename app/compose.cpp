// Compose mode: the shown image blended through a mask with another step
// of the history of the same size. The chosen step becomes the base plane,
// the shown image the over plane, and the mask (128 at first) is shaped by
// the compose tools' drags on the view (viewcompose.cpp). Confirming
// records the composition as the step "合成"; cancelling returns the image
// as it was.
#include "app/compose.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/busyscope.h"
#include "app/doc.h"
#include "app/mainframe.h"
#include "app/view.h"
#include "platform/core/uihooks.h"
#include "res/resource.h"

namespace {
constexpr const char* kComposeStepText = "合成";
}  // namespace

// ---- the document's compose commands ------------------------------------------------

void CLumivaneDoc::OnComposeMode() {
  if (!image || composeMode) return;
  CComposeImageDlg chooser;
  if (chooser.DoModal() != IDOK) return;
  if (chooser.selectedIndex == currentSnapshot) {
    AfxMessageBox(IDS_COMPOSE_SAME_STEP);
    return;
  }
  EnterComposeMode(chooser.selectedIndex);
}

// The chosen snapshot is read here, after the chooser has closed, into an
// image of its own; it becomes the base plane only when it has the image's
// size.
void CLumivaneDoc::EnterComposeMode(int selectedIndex) {
  if (!image || composeMode) return;
  CPmImage background;
  bool sameSize = false;
  {
    CBusyScope busy;
    delete composeBar;
    composeBar = nullptr;
    const std::string path = GetSnapshotPath(selectedIndex);
    if (!RunCommandWork([&] { background.ReadSnapshot(path.c_str()); })) return;
    sameSize = background.width == image->width && background.height == image->height;
    if (sameSize) {
      image->FreeBase();
      image->basePixels = std::exchange(background.pixels, nullptr);
      image->FillMask(128);
      image->CopyCurrentToOver();
      image->Compose();
      RedrawImageRect();
    }
  }
  if (!sameSize) {
    AfxMessageBox(IDS_SNAPSHOT_SIZE_DIFFERS);
    return;
  }
  composeBar = new CComposeModeDlg(g_pMainFrame);
  composeBar->Create();
  composeMode = TRUE;
}

void CLumivaneDoc::OnComposeReset() {
  if (!image) return;
  image->FillMask(128);
  RedrawImageRect();
}

void CLumivaneDoc::OnComposeInvertMask() {
  if (!image) return;
  image->InvertMask();
  RedrawImageRect();
}

// The snapshot is written from the current plane, which the view's last
// repaint may not have recomposed yet: a pending mask or over-plane change
// is composed first. The compose planes go only once the step is recorded.
bool CLumivaneDoc::ConfirmCompose() {
  if (!image || !composeMode) return false;
  CCommandFailure failure;
  {
    CBusyScope busy;
    if ((image->maskChanged || image->overChanged || image->extraChanged) && image->basePixels &&
        image->overPixels && image->maskPixels) {
      image->Compose();
      image->maskChanged = image->overChanged = image->extraChanged = 0;
    }
    if (failure.Run([this] {
          DropRedoSteps();
          RecordStep(kComposeStepText, image.get());
        })) {
      image->FreeBase();
      image->FreeOver();
      image->FreeMask();
      return true;
    }
  }
  // With the main window usable again.
  failure.Report();
  return false;
}

void CLumivaneDoc::CancelCompose() {
  if (!image) return;
  image->CopyOverToCurrent();
  image->FreeBase();
  image->FreeOver();
  image->FreeMask();
  RedrawImageRect();
}

// ---- CComposeImageDlg ------------------------------------------------------------------

CComposeImageDlg::CComposeImageDlg(QWidget* parent) : CDialog(IDD_COMPOSE_IMAGE, parent) {
  MapNotify(LBN_SELCHANGE, IDC_HISTORY_LIST, &CComposeImageDlg::OnSelChangeHistoryList);
}

CComposeImageDlg::~CComposeImageDlg() = default;

void CComposeImageDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_THUMBNAIL, thumbnail);
  DDX_Control(pDX, IDC_HISTORY_LIST, historyList);
}

BOOL CComposeImageDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  historyList.ResetContent();
  if (CMainFrame* frame = g_pMainFrame) {
    const int count = frame->GetHistoryCount();
    for (int i = 0; i < count; ++i) {
      historyList.InsertString(i, frame->GetHistoryItemText(i));
      if (frame->IsHistoryItemSelected(i)) {
        historyList.SetCurSel(i);
        currentIndex = selectedIndex = i;
      }
    }
  }
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(FALSE);
  if (selectedIndex >= 0) ReadChosenStep(selectedIndex);
  return TRUE;
}

bool CComposeImageDlg::ReadChosenStep(int index) {
  if (!g_pDoc) return false;
  const std::string path = g_pDoc->GetSnapshotPath(index);
  return RunCommandWork([&] { chosen_.ReadSnapshotToBase(path.c_str()); });
}

void CComposeImageDlg::OnSelChangeHistoryList() {
  const int chosen = historyList.GetCurSel();
  const CPmImage* image = g_pDoc ? g_pDoc->image.get() : nullptr;
  if (chosen < 0 || !image) return;
  const std::string path = g_pDoc->GetSnapshotPath(chosen);
  int width = 0;
  int height = 0;
  const bool read = RunCommandWork([&] {
    CPmImage probe;
    width = probe.ReadSnapshotWidth(path.c_str());
    height = probe.ReadSnapshotHeight(path.c_str());
  });
  if (read && (width != image->width || height != image->height)) AfxMessageBox(IDS_SNAPSHOT_SIZE_DIFFERS);
  if (!read || width != image->width || height != image->height || !ReadChosenStep(chosen)) {
    historyList.SetCurSel(selectedIndex);
    return;
  }
  selectedIndex = chosen;
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(selectedIndex != currentIndex);
  update();
}

// OnPaint runs after Qt's paint event, outside it: it draws through the
// thumbnail's device context, whose surface the control shows. The
// thumbnail is not cleared first.
void CComposeImageDlg::OnPaint() {
  if (!chosen_.basePixels || chosen_.width <= 0 || chosen_.height <= 0) return;
  CRect client;
  thumbnail.GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  const double byHeight = double(client.Height()) / double(chosen_.height);
  const double byWidth = double(client.Width()) / double(chosen_.width);
  std::unique_ptr<CDC> dc = thumbnail.GetDC();
  chosen_.DrawBase(dc.get(), float(std::min(byHeight, byWidth)));
}

// ---- CComposeModeDlg ---------------------------------------------------------------------

CComposeModeDlg::CComposeModeDlg(QWidget* parentWindow) : CDialog(IDD_COMPOSE_MODE, parentWindow), parentWnd(parentWindow) {}

void CComposeModeDlg::OnOK() {
  if (ending_ || !g_pDoc) return;
  ending_ = true;
  setEnabled(false);
  const bool confirmed = g_pDoc->ConfirmCompose();
  setEnabled(true);
  ending_ = false;
  if (!confirmed) return;  // the mode goes on; the message said why
  g_pDoc->composeMode = FALSE;
  if (g_pMainFrame) g_pMainFrame->composeTool = 0;
  g_pDoc->RedrawImageRect();
  hide();
}

void CComposeModeDlg::OnCancel() {
  if (ending_ || !g_pDoc) return;
  g_pDoc->CancelCompose();
  g_pDoc->composeMode = FALSE;
  if (g_pMainFrame) g_pMainFrame->composeTool = 0;
  hide();
}
