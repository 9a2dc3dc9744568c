/*
 * Three modal dialogs collect the JPEG, PNG and TIFF save options, and InstallSaveOptionDialogs
 * registers one prompt per type that runs its dialog. DoDataExchange moves values between each
 * dialog's controls and its public members. Prompt then copies those members into the caller's
 * options struct only when the user presses OK. In the JPEG dialog, slider repaints keep a
 * read-out edit box in step with the slider.
 */
#include "engine/dialogs/savedialogs.h"

#include "platform/core/uihooks.h"

// ---- CJpegSaveDlg ---------------------------------------------------------------

CJpegSaveDlg::CJpegSaveDlg(QWidget* parent) : CDialog(IDD_JPEG_SAVE, parent) {
  // Nothing else in this file writes qualityEdit, so without this mapping the read-out would never
  // change.
  MapNotify(NM_CUSTOMDRAW, IDC_SLIDER1, &CJpegSaveDlg::OnSliderCustomDraw);
}

void CJpegSaveDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // The controls are bound before DDX_Slider reads the slider, so quality takes the slider's
  // position, 0 to 100, on OK.
  DDX_Control(pDX, IDC_VALUE1, qualityEdit);
  DDX_Control(pDX, IDC_SLIDER1, qualitySlider);
  DDX_Slider(pDX, IDC_SLIDER1, quality);
  DDX_Check(pDX, IDC_PROGRESSIVE, progressive);
}

BOOL CJpegSaveDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // This runs after the base call, so these are the range and position the slider opens with, not
  // the member's initial 0.
  qualitySlider.SetRange(0, 100, TRUE);
  qualitySlider.SetPos(75);
  return TRUE;
}

// The read-out follows the slider whenever it repaints.
void CJpegSaveDlg::OnSliderCustomDraw() { qualityEdit.SetWindowText(std::to_string(qualitySlider.GetPos())); }

// ---- CPngSaveDlg ----------------------------------------------------------------

CPngSaveDlg::CPngSaveDlg(QWidget* parent) : CDialog(IDD_PNG_SAVE, parent) {}

void CPngSaveDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_INTERLACE, interlace);
}

// ---- CTiffSaveDlg ---------------------------------------------------------------

CTiffSaveDlg::CTiffSaveDlg(QWidget* parent) : CDialog(IDD_TIFF_SAVE, parent) {}

void CTiffSaveDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // compression becomes the checked radio's index in the group that starts at IDC_RADIO1: 0 for
  // the first, 1 for the second.
  DDX_Radio(pDX, IDC_RADIO1, compression);
}

// ---- prompts --------------------------------------------------------------------

namespace {
// Runs a dialog modally (no parent: owned by the main window) and hands its
// members to the caller on OK.
template <class Dialog, class Options, class Store>
int Prompt(Options& options, Store store) {
  Dialog dialog;
  // The dialog has no parent widget.
  const int result = dialog.DoModal();
  // The options are written only on OK; on cancel they keep the caller's values.
  if (result == IDOK) store(dialog, options);
  // Every other result collapses to IDCANCEL, so a DoModal that returns -1 reads as a cancel.
  return result == IDOK ? IDOK : IDCANCEL;
}
}  // namespace

void InstallSaveOptionDialogs() {
  SaveOptionPrompts prompts;
  prompts.jpeg = [](JpegSaveOptions& o) {
    return Prompt<CJpegSaveDlg>(o, [](const CJpegSaveDlg& d, JpegSaveOptions& out) {
      out.quality = d.quality;
      out.progressive = d.progressive;
    });
  };
  prompts.png = [](PngSaveOptions& o) {
    return Prompt<CPngSaveDlg>(o, [](const CPngSaveDlg& d, PngSaveOptions& out) { out.interlace = d.interlace; });
  };
  prompts.tiff = [](TiffSaveOptions& o) {
    return Prompt<CTiffSaveDlg>(o, [](const CTiffSaveDlg& d, TiffSaveOptions& out) {
      out.compression = d.compression;  // -1 (neither radio) is saved uncompressed
    });
  };
  // The struct is moved into the store, and none of the lambdas captures anything.
  SetSaveOptionPrompts(std::move(prompts));
}
