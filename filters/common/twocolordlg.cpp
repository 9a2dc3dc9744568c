/*
 * Implements the two-colour dialog on top of CPreviewDlg. The constructor declares the bias
 * slider, base radios, mode lookup, thumbnail and the two colour buttons to the base class.
 * OnInitDialog then applies the mode's row: base radio, first bias factor, profile colours and
 * optional note. ChooseColor edits one colour and stores it in the profile. OnPaint fills the
 * swatches, and RunPreview builds arguments from the live slider and radio state for the
 * registered preview routine. `mode` must be set before the dialog opens, because every step reads
 * its row.
 */
#include "filters/common/twocolordlg.h"

#include <QLabel>

#include "platform/ui/colordialog.h"
#include "platform/ui/profile.h"
#include "res/resource_print.h"

using twocolor::FindTwoColorMode;

CTwoColorDlg::CTwoColorDlg(QWidget* parent) : CPreviewDlg(IDD_TWO_COLOR, parent, PreviewVariant::kThumbnailOnly) {
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .result = &bias, .caption = IDC_BIAS_LABEL,
                 .control = &biasSlider, .readOutControl = &biasReadOut, .captionControl = &biasLabel});
  DeclareRadioGroup({.first = IDC_RADIO1, .last = IDC_RADIO2, .result = &baseIndex});
  DeclareModes(mode, FindTwoColorMode);
  DeclareThumbnailAt({24, 24});
  MapNotify(BN_CLICKED, IDC_TWO_COLOR_BUTTON1, &CTwoColorDlg::OnColorButton1);
  MapNotify(BN_CLICKED, IDC_COLOR_BUTTON2, &CTwoColorDlg::OnColorButton2);
}

CTwoColorDlg::~CTwoColorDlg() = default;

void CTwoColorDlg::DoDataExchange(CDataExchange* pDX) {
  CPreviewDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_COLOR_GROUP, colorGroup);
  DDX_Control(pDX, IDC_BASE_GROUP, baseGroup);
  DDX_Control(pDX, IDC_PREVIEW, color2Swatch);
  DDX_Control(pDX, IDC_COLOR_SWATCH, color1Swatch);
  // On save the factor is recomputed from the final slider position, so Args() after OK reflects
  // the last position.
  if (pDX->m_bSaveAndValidate) biasFactor = twocolor::BiasFactor(bias);
}

BOOL CTwoColorDlg::OnInitDialog() {
  CPreviewDlg::OnInitDialog();
  const twocolor::TwoColorMode* row = Row();
  // With no row for `mode`, setup stops after the base class: the colours stay white and no note
  // appears.
  if (!row) return TRUE;
  // Gradient and fade rows set this flag, which checks the white-base radio.
  if (row->extra.whiteBaseChecked) CheckRadioButton(IDC_RADIO1, IDC_RADIO2, IDC_RADIO1);
  // Defines the factor before any data exchange, from the slider's opening position.
  biasFactor = row->convert({biasSlider.GetPos()});
  const twocolor::ColorKeys& keys = row->extra.keys;
  // Colours come from the mode's profile keys, and the row's defaults are used when an entry is
  // missing.
  SetColor(1, COLORREF(AppProfile().GetProfileInt(twocolor::kColorSection, keys.key1, int(keys.default1))));
  SetColor(2, COLORREF(AppProfile().GetProfileInt(twocolor::kColorSection, keys.key2, int(keys.default2))));
  if (row->extra.coarserNote) {
    // Written at the dialog's top-left corner in the default font.
    note_ = new QLabel(QString::fromUtf8(twocolor::kCoarserNote), this);
    note_->move(0, 0);
    note_->adjustSize();
    note_->show();
  }
  return TRUE;
}

// Keeps the COLORREF and its split bytes in step. COLORREF holds red in the low byte.
void CTwoColorDlg::SetColor(int which, COLORREF color) {
  (which == 1 ? color1 : color2) = color;
  (which == 1 ? red1 : red2) = GetRValue(color);
  (which == 1 ? green1 : green2) = GetGValue(color);
  (which == 1 ? blue1 : blue2) = GetBValue(color);
}

void CTwoColorDlg::ChooseColor(int which) {
  const twocolor::TwoColorMode* row = Row();
  if (!row) return;
  const twocolor::ColorKeys& keys = row->extra.keys;
  const char* key = which == 1 ? keys.key1 : keys.key2;
  // The picker opens on the stored profile entry, which is reloaded first.
  SetColor(which, COLORREF(AppProfile().GetProfileInt(twocolor::kColorSection, key,
                                                      int(which == 1 ? keys.default1 : keys.default2))));
  CColorDialog dialog(which == 1 ? color1 : color2, CC_FULLOPEN);
  // A cancelled picker leaves the reloaded colour in place.
  if (dialog.DoModal() != IDOK) return;
  SetColor(which, dialog.GetColor());
  // The entry is written at once, so cancelling the whole dialog afterwards does not undo it.
  AppProfile().WriteProfileInt(twocolor::kColorSection, key, int(dialog.GetColor()));
  RequestRepaint();
}

void CTwoColorDlg::OnColorButton1() { ChooseColor(1); }
void CTwoColorDlg::OnColorButton2() { ChooseColor(2); }

twocolor::TwoColorArgs CTwoColorDlg::Args() const {
  // The bytes are stored as red, green, blue for colour 1, then for colour 2.
  return {.biasFactor = biasFactor,
          .baseIndex = baseIndex,
          .color1 = color1,
          .color2 = color2,
          .bytes = {red1, green1, blue1, red2, green2, blue2}};
}

void CTwoColorDlg::OnPaint() {
  // The swatches inside their one-pixel black frames, pixel by pixel.
  for (auto [swatch, color] : {std::pair{&color1Swatch, color1}, std::pair{&color2Swatch, color2}}) {
    // Hidden swatches are skipped; fade modes hide colour 1's swatch.
    if (!swatch->GetWidget() || !swatch->IsWindowVisible()) continue;
    std::unique_ptr<CDC> dc = swatch->GetDC();
    CRect window;
    swatch->GetWindowRect(&window);
    // Running from 1 to size - 2 leaves a one-pixel border. For example, a 20-pixel-wide swatch is
    // filled at x = 1..18.
    for (int y = 1; y <= window.Height() - 2; ++y)
      for (int x = 1; x <= window.Width() - 2; ++x) dc->SetPixelV(x, y, color);
  }
  CPreviewDlg::OnPaint();
}

void CTwoColorDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) {
  const twocolor::TwoColorMode* row = Row();
  const twocolor::TwoColorPreview preview = twocolor::FindTwoColorPreview(mode);
  // Without a row or a registered routine, the preview is not drawn.
  if (!row || !preview) return;
  twocolor::TwoColorPreviewArgs args{.args = Args(), .anchor = row->extra.anchor};
  // The bias comes from the live positions, not from biasFactor, and an empty list counts as
  // position 0.
  args.args.biasFactor = row->convert({positions.empty() ? 0 : positions[0]});
  // RADIO2 gives 1 and RADIO1 gives 0. With neither checked, baseIndex is -1.
  args.args.baseIndex = IsDlgButtonChecked(IDC_RADIO2) == BST_CHECKED   ? 1
                        : IsDlgButtonChecked(IDC_RADIO1) == BST_CHECKED ? 0
                                                                        : -1;
  // The routine ignores the input bytes and draws entirely into the output buffer.
  RunPreviewBuffers(memDC, previewDC, width, height,
                    [&](const BYTE*, BYTE* out, int w, int h) { preview(out, w, h, args); });
}
