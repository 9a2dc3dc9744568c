/*
 * Builds the four light-diffusion dialogs on one shared preview base. Each constructor declares
 * its sliders in a fixed order: radius, zero to three angles, then threshold. Each RunPreview
 * reads the slider positions in that same order and builds a spread shape from them. It passes the
 * shape and the threshold to RunSpreadPreview, which spreads the preview buffer through
 * diffusion::SpreadPreview and steps the progress once per row. Angle read-outs show degrees.
 */
#include "filters/diffusion/diffusiondlg.h"

#include <array>
#include <string>

#include "res/resource_diffusion.h"

namespace {
// Formats an angle read-out, for example position -45 shows as "-45°".
std::string Degrees(int position) { return std::to_string(position) + "°"; }
}  // namespace

// ---- the shared form ------------------------------------------------------------

CLightDiffusionDlg::CLightDiffusionDlg(int templateId, QWidget* parent)
    : CPreviewDlg(templateId, parent, PreviewVariant::kCheckBoxProgress) {}

BOOL CLightDiffusionDlg::OnInitDialog() {
  CPreviewDlg::OnInitDialog();
  // Looked up after the base initialisation; previewCheck stays null until this runs.
  previewCheck = GetDlgItem(IDC_PREVIEW_CHECK);
  return TRUE;
}

void CLightDiffusionDlg::RunSpreadPreview(CDC* memDC, CDC* previewDC, int width, int height, int threshold,
                                          const diffusion::SpreadShape& shape) {
  RunPreviewBuffers(memDC, previewDC, width, height, [&](const BYTE* in, BYTE* out, int w, int h) {
    // SpreadLight makes one step before its set-up and then one for each later row, so
    // PreviewRowStep runs once per preview row.
    diffusion::SpreadPreview(in, out, w, h, BYTE(threshold), shape, [this] { PreviewRowStep(); });
  });
}

void CLightDiffusionDlg::DeclareRadius(int& result, CSliderCtrl& slider, CEdit& readOut) {
  // The radius is always on slider 1 and read-out 1, ranging 1 to 150 and starting at 20.
  // MakeShape returns an empty shape below 1, so the lower bound keeps the preview shape
  // non-empty.
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .range = SliderRange{1, 150, 20},
                 .result = &result, .control = &slider, .readOutControl = &readOut});
}

void CLightDiffusionDlg::DeclareAngle(int sliderId, int readOutId, int start, int& result, CSliderCtrl& slider,
                                      CEdit& readOut) {
  // Ranges -90 to 90 degrees, and start sets the initial position, for example 45 and -45 for the
  // cross.
  DeclareSlider({.slider = sliderId, .readOut = readOutId, .range = SliderRange{-90, 90, start},
                 .result = &result, .format = Degrees, .control = &slider, .readOutControl = &readOut});
}

void CLightDiffusionDlg::DeclareThreshold(int sliderId, int readOutId, int& result, CSliderCtrl& slider,
                                          CEdit& readOut) {
  // Ranges 0 to 255 and starts at 255, so the value fits the BYTE it is cast to. At 255, only
  // pixels with a channel of 255 qualify to spread.
  DeclareSlider({.slider = sliderId, .readOut = readOutId,
                 .range = SliderRange{0, 255, 255}, .result = &result,
                 .control = &slider, .readOutControl = &readOut});
}

// For example, position 30 gives DegreesToRadians(-30), about -0.524 radians.
double CLightDiffusionDlg::PreviewAngle(int position) { return diffusion::DegreesToRadians(-position); }

// ---- cloud ---------------------------------------------------------------------------

CCloudDlg::CCloudDlg(QWidget* parent) : CLightDiffusionDlg(IDD_CLOUD, parent) {
  DeclareRadius(radius, slider1, value1Edit);
  DeclareThreshold(IDC_SLIDER2, IDC_VALUE2, threshold, slider2, value2Edit);
}

CCloudDlg::~CCloudDlg() = default;

void CCloudDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) {
  // The positions follow declaration order: [0] is the radius and [1] the threshold. DiscShape
  // marks the shape as a whole disc, which lets SpreadLight skip pixels covered by brighter
  // neighbours.
  RunSpreadPreview(memDC, previewDC, width, height, positions[1], diffusion::DiscShape(positions[0]));
}

// ---- line ----------------------------------------------------------------------------

CLineLightDlg::CLineLightDlg(QWidget* parent) : CLightDiffusionDlg(IDD_LINE_LIGHT, parent) {
  DeclareRadius(radius, slider1, value1Edit);
  DeclareAngle(IDC_SLIDER2, IDC_VALUE2, 0, angle, slider2, value2Edit);
  DeclareThreshold(IDC_SLIDER3, IDC_VALUE3, threshold, slider3, value3Edit);
}

CLineLightDlg::~CLineLightDlg() = default;

void CLineLightDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) {
  const std::array<double, 1> angles = {PreviewAngle(positions[1])};
  // The positions are [0] radius, [1] angle and [2] threshold.
  RunSpreadPreview(memDC, previewDC, width, height, positions[2], diffusion::LinesShape(positions[0], angles));
}

// ---- cross ---------------------------------------------------------------------------

CCrossLightDlg::CCrossLightDlg(QWidget* parent) : CLightDiffusionDlg(IDD_CROSS_LIGHT, parent) {
  DeclareRadius(radius, slider1, value1Edit);
  DeclareAngle(IDC_SLIDER2, IDC_VALUE2, 45, angle1, slider2, value2Edit);
  DeclareAngle(IDC_SLIDER3, IDC_VALUE3, -45, angle2, slider3, value3Edit);
  DeclareThreshold(IDC_SLIDER4, IDC_VALUE4, threshold, slider4, value4Edit);
}

CCrossLightDlg::~CCrossLightDlg() = default;

void CCrossLightDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width,
                                int height) {
  const std::array<double, 2> angles = {PreviewAngle(positions[1]), PreviewAngle(positions[2])};
  // [1] and [2] are the two angles and [3] the threshold; LinesShape accepts an offset lying on
  // either line.
  RunSpreadPreview(memDC, previewDC, width, height, positions[3], diffusion::LinesShape(positions[0], angles));
}

// ---- snow ----------------------------------------------------------------------------

CSnowDlg::CSnowDlg(QWidget* parent) : CLightDiffusionDlg(IDD_SNOW, parent) {
  DeclareRadius(radius, slider1, value1Edit);
  DeclareAngle(IDC_SLIDER2, IDC_VALUE2, -30, angle1, slider2, value2Edit);
  DeclareAngle(IDC_SLIDER3, IDC_VALUE3, 30, angle2, slider3, value3Edit);
  DeclareAngle(IDC_SLIDER4, IDC_VALUE4, 90, angle3, slider4, value4Edit);
  DeclareThreshold(IDC_SLIDER5, IDC_VALUE5, threshold, slider5, value5Edit);
}

CSnowDlg::~CSnowDlg() = default;

void CSnowDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) {
  const std::array<double, 3> angles = {PreviewAngle(positions[1]), PreviewAngle(positions[2]),
                                        PreviewAngle(positions[3])};
  // All three lines, starting at -30, 30 and 90 degrees, form one shape, and the threshold is at
  // [4].
  RunSpreadPreview(memDC, previewDC, width, height, positions[4], diffusion::LinesShape(positions[0], angles));
}
