/*
 * Runs the hue gradient dialog's live preview. The constructor ties the three sliders to baseHue,
 * interval and sideLength, and ties the mode table to mode. RunPreview turns the sliders' current
 * positions into the method's arguments through the mode's row. Modes 0 to 5 go on to
 * PreviewHueGradient, which places the region in the image. Mode 6 goes to PreviewHueHexagon,
 * whose hexagons are laid out from the region alone.
 */
#include "filters/huegradient/huegradientdlg.h"

#include "filters/huegradient/huegradientmodes.h"
#include "res/resource_huegradient.h"

using huegradient::FindHueGradientMode;
using huegradient::HueGradientArgs;
using huegradient::HueGradientMode;
using huegradient::PreviewPlace;

CHueGradientDlg::CHueGradientDlg(QWidget* parent) : CPreviewDlg(IDD_HUE_GRADIENT, parent) {
  // The result fields are filled only after OK, so while the dialog is open the preview works from
  // the positions vector that RunPreview receives.
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .result = &baseHue, .control = &slider1,
                 .readOutControl = &value1Edit});
  DeclareSlider({.slider = IDC_SLIDER2, .readOut = IDC_VALUE2, .result = &interval, .control = &slider2,
                 .readOutControl = &value2Edit});
  DeclareSlider({.slider = IDC_SLIDER3, .readOut = IDC_VALUE3, .result = &sideLength, .control = &slider3,
                 .readOutControl = &value3Edit});
  DeclareModes(mode, FindHueGradientMode);
}

CHueGradientDlg::~CHueGradientDlg() = default;

void CHueGradientDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width,
                                 int height) {
  const HueGradientMode* row = FindHueGradientMode(mode);
  if (!row) return;
  // The positions come in declaration order: base hue, interval, side. The rotations' convert
  // multiplies the interval by five, so a turns position of 2 arrives here as 10.
  const HueGradientArgs args = row->convert({positions[0], positions[1], positions[2]});
  // Mode 6 is the only row that uses kSide and the hexagon routines, so it is the only one that
  // needs sideLength.
  if (mode == 6)
    PreviewHueHexagon(memDC, previewDC, args.interval, args.baseHue, width, height, args.sideLength);
  else
    PreviewHueGradient(memDC, previewDC, args.interval, args.baseHue, width, height);
}

void CHueGradientDlg::PreviewHueGradient(CDC* memDC, CDC* previewDC, int interval, int baseHue, int width,
                                         int height) {
  const HueGradientMode* row = FindHueGradientMode(mode);
  const CPmImage* image = GetPreviewImage();
  if (!row || !image) return;
  // The side is left at 0 because none of the gradient previews reads it.
  const HueGradientArgs args{0, interval, baseHue};
  // The region's lower-left pixel and the image's size let the preview reckon p in the image's own
  // coordinates, so the region shows the stripes the image method would draw there.
  const PreviewPlace place{previewX, previewY, image->width, image->height};
  RunPreviewBuffers(memDC, previewDC, width, height,
                    [&](const BYTE* in, BYTE* out, int w, int h) { row->preview(in, out, w, h, args, place); });
}

void CHueGradientDlg::PreviewHueHexagon(CDC* memDC, CDC* previewDC, int interval, int baseHue, int width, int height,
                                        int sideLength) {
  const HueGradientMode* row = FindHueGradientMode(6);
  const HueGradientArgs args{sideLength, interval, baseHue};
  RunPreviewBuffers(memDC, previewDC, width, height,
                    [&](const BYTE* in, BYTE* out, int w, int h) { row->preview(in, out, w, h, args, {}); });
}
