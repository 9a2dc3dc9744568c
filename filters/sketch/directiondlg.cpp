#include "filters/sketch/directiondlg.h"

#include "res/resource_sketch.h"

// Wires slider 1's release and each direction radio's click into the preview scaffold. The checked
// radio's index reaches `direction` through data exchange, while CheckedDirection reads it live
// for previews.
CDirectionDlg::CDirectionDlg(int templateId, QWidget* parent) : CPreviewDlg(templateId, parent) {
  // Before the scaffold binds the slider's release (in the derived
  // dialog's declarations): the first binding wins.
  MapNotify(NM_RELEASEDCAPTURE, IDC_SLIDER1, &CDirectionDlg::OnSlider1ReleasedCapture);
  // Any change of direction only needs a fresh preview, not a recomputed slider.
  for (int id : kSketchDirectionIds) MapNotify(BN_CLICKED, id, [this] { RequestRepaint(); });
}

void CDirectionDlg::DoDataExchange(CDataExchange* pDX) {
  CPreviewDlg::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_RADIO1, direction);
}

BOOL CDirectionDlg::OnInitDialog() {
  CPreviewDlg::OnInitDialog();
  CheckDlgButton(IDC_RADIO1, BST_CHECKED);
  return TRUE;
}

void CDirectionDlg::OnSlider1ReleasedCapture() {
  OnSliderReleasedCapture();
  // Narrows slider 2 to 1..L as soon as L is released; L = 2 gives 1..2, matching the strength
  // limit that BuildDirectionalKernel enforces.
  slider2.SetRangeMin(1, TRUE);
  slider2.SetRangeMax(slider1.GetPos(), TRUE);
}

int CDirectionDlg::CheckedDirection() const {
  // The position in kSketchDirectionIds is the direction number later fed to DirectionStep.
  for (int index = 0; index < 9; ++index)
    if (IsDlgButtonChecked(kSketchDirectionIds[index]) == BST_CHECKED) return index;
  return -1;
}
