/*
 * Builds the regular and random polygon mosaic dialogs, each with one slider, and draws their
 * previews through the mode rows' preview routines. The regular dialog takes its slider from its
 * mode row. The random dialog keeps the row's title but swaps in a range that the command handler
 * computed from the image.
 */
#include "filters/mosaic/polygonmosaicdlg.h"

#include "filters/mosaic/polygonmosaicmodes.h"
#include "res/resource_polygonmosaic.h"

CPolygonMosaicDlg::CPolygonMosaicDlg(QWidget* parent) : CPreviewDlg(IDD_POLYGON_MOSAIC, parent) {
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .result = &sideLength, .control = &slider1,
                 .readOutControl = &value1Edit});
  DeclareModes(mode, polygonmosaic::FindRegularMode);
}

CPolygonMosaicDlg::~CPolygonMosaicDlg() = default;

void CPolygonMosaicDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width,
                                   int height) {
  const polygonmosaic::RegularMode* row = polygonmosaic::FindRegularMode(mode);
  if (!row) return;
  // The slider position goes through the row's converter, as the command handler does, so preview
  // and image use the same side.
  const int side = row->convert({positions[0]});
  RunPreviewBuffers(memDC, previewDC, width, height,
                    [row, side](const BYTE* in, BYTE* out, int w, int h) { row->preview(in, out, w, h, side); });
}

CRandomPolygonDlg::CRandomPolygonDlg(QWidget* parent) : CPreviewDlg(IDD_RANDOM_POLYGON, parent) {
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .result = &fineness, .control = &slider1,
                 .readOutControl = &value1Edit});
  // The row's title with the range the handler set from the image.
  DeclareModes([this]() -> std::optional<ModeView> {
    const polygonmosaic::RandomMode* row = polygonmosaic::FindRandomMode(mode);
    if (!row) return std::nullopt;
    // This is rebuilt each time the view is asked for, using rangeMin and rangeMax as they stand.
    // The start is their midpoint, so 24 and 300 give 162.
    range_[0] = SliderMode{rangeMin, rangeMax, (rangeMin + rangeMax) / 2};
    ModeView view = View(*row);
    view.sliders = range_;
    return view;
  });
}

CRandomPolygonDlg::~CRandomPolygonDlg() = default;

void CRandomPolygonDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width,
                                   int height) {
  const polygonmosaic::RandomMode* row = polygonmosaic::FindRandomMode(mode);
  // An unset image width would divide by zero below.
  if (!row || imageWidth <= 0) return;
  // The preview's cells are about the size of the image's: the counts are
  // scaled from the image's width to the preview control's.
  CRect window;
  previewStatic.GetWindowRect(&window);
  // Example: a 200-pixel control, fineness 40 and an 800 x 600 image give countX 10 and countY 7,
  // both truncated.
  const int countX = window.Width() * row->convert({positions[0]}) / imageWidth;
  const int countY = countX * imageHeight / imageWidth;
  RunPreviewBuffers(memDC, previewDC, width, height, [row, countX, countY](const BYTE* in, BYTE* out, int w, int h) {
    row->preview(in, out, w, h, countX, countY);
  });
}
