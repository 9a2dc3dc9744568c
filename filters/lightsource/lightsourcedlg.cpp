/*
 * Builds the light-source dialog. It has two sliders, a colour button with its swatch, and a
 * thumbnail of the whole picture. The constructor binds the sliders and the mode's view.
 * OnInitDialog loads the mode's stored colour, centres the light and sizes the sliders to the
 * picture. A click released on the thumbnail moves the light in image coordinates. RunPreview
 * scales the slider positions and the light by the thumbnail's scale before running the same rules
 * as the command on the thumbnail's buffer.
 */
#include "filters/lightsource/lightsourcedlg.h"

#include "engine/truncate.h"
#include "filters/common/thumbnailpoint.h"
#include "filters/lightsource/lightsource.h"
#include "filters/lightsource/lightsourcemodes.h"
#include "platform/ui/colordialog.h"
#include "platform/ui/profile.h"
#include "res/resource_lightsource.h"

using lightsource::FindLightSourceMode;
using lightsource::LightSourceMode;

namespace {
// Requiring pixels and a positive size keeps the centring, the slider ranges and the click mapping
// away from an empty image.
bool Usable(const CPmImage* image) { return image && image->pixels && image->width > 0 && image->height > 0; }

COLORREF StoredColor(const LightSourceMode& row) {
  // A missing entry reads as white, 0xFFFFFF.
  return COLORREF(AppProfile().GetProfileInt(lightsource::kColorSection, row.colorKey, int(0xFFFFFF)));
}

void RunLight(CDC* source, CDC* destination, int width, int height, LightShape shape, const LightArgs& light) {
  // The shape and the light are captured by value, so the callback owns its own copy of the
  // arguments.
  RunPreviewBuffers(source, destination, width, height, [shape, light](const BYTE* in, BYTE* out, int w, int h) {
    AddLight(BottomUpBufferPlanes(in, out, w, h), shape, light, false);
  });
}
}  // namespace

CLightSourceDlg::CLightSourceDlg(QWidget* parent)
    : CPreviewDlg(IDD_LIGHT_SOURCE, parent, PreviewVariant::kThumbnailOnly) {
  // Slider 1's caption is IDC_LABEL2 and slider 2's is IDC_LABEL1, which matches the label order
  // in the mode tables' texts.
  DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .result = &lightSize, .caption = IDC_LABEL2,
                 .control = &slider1, .readOutControl = &value1Edit, .captionControl = &sizeLabel});
  DeclareSlider({.slider = IDC_SLIDER2, .readOut = IDC_VALUE2, .result = &spreadRange, .caption = IDC_LABEL1,
                 .control = &slider2, .readOutControl = &value2Edit, .captionControl = &spreadLabel});
  // Returns nothing for an unknown mode, so the base dialog gets no title, slider list or captions
  // from it.
  DeclareModes([this]() -> std::optional<ModeView> {
    const LightSourceMode* row = FindLightSourceMode(mode);
    return row ? std::optional<ModeView>(View(*row)) : std::nullopt;
  });
  DeclareThumbnailAt(CPoint(30, 30));
  MapNotify(BN_CLICKED, IDC_COLOR_BUTTON, &CLightSourceDlg::OnColorButton);
}

CLightSourceDlg::~CLightSourceDlg() = default;

void CLightSourceDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_LABEL3, colorGroup);
  DDX_Control(pDX, IDC_COLOR_SWATCH, swatchStatic);
  CPreviewDlg::DoDataExchange(pDX);
}

BOOL CLightSourceDlg::OnInitDialog() {
  CPreviewDlg::OnInitDialog();
  const LightSourceMode* row = FindLightSourceMode(mode);
  // The colour is loaded even without a usable image, so the swatch shows the stored colour either
  // way.
  if (row) SetColor(StoredColor(*row));
  const CPmImage* image = GetPreviewImage();
  // Without a usable image the light stays at (0, 0) and the sliders keep their declared ranges.
  if (!Usable(image)) return TRUE;
  // A 401 x 300 picture puts the light at column 200 and stored row 150.
  lightX = image->width / 2;
  lightY = image->height / 2;
  // Frame mode sets up only slider 1, because its spread slider is hidden by the mode's slider
  // list.
  if (mode == lightsource::kPictureFrame) {
    const FrameWidthRange range = FrameRange(image->width, image->height);
    slider1.SetRange(0, range.maximum, TRUE);
    slider1.SetPos(range.start);
  } else if (row) {
    const LightSliderRanges ranges = LightRanges(image->width, image->height);
    slider1.SetRange(0, ranges.sizeMax, TRUE);
    slider1.SetPos(ranges.sizeStart);
    slider2.SetRange(0, ranges.spreadMax, TRUE);
    slider2.SetPos(ranges.spreadStart);
  }
  return TRUE;
}

void CLightSourceDlg::SetColor(COLORREF color) {
  // Keeps lightColor and the three bytes in step; the previews read the bytes, while the swatch
  // and the profile use lightColor.
  lightColor = color;
  red = GetRValue(color);
  green = GetGValue(color);
  blue = GetBValue(color);
}

void CLightSourceDlg::OnColorButton() {
  const LightSourceMode* row = FindLightSourceMode(mode);
  if (!row) return;
  // The colour is reloaded first, so the picker starts from the profile entry.
  SetColor(StoredColor(*row));
  CColorDialog dialog(lightColor, CC_FULLOPEN);
  // A cancel keeps the reloaded colour and writes nothing.
  if (dialog.DoModal() != IDOK) return;
  SetColor(dialog.GetColor());
  AppProfile().WriteProfileInt(lightsource::kColorSection, row->colorKey, int(lightColor));
  // The repaint refills the swatch and reruns the preview in the new colour.
  RequestRepaint();
}

void CLightSourceDlg::OnPaint() {
  // The colour inside the swatch's one-pixel black frame, pixel by pixel.
  if (std::unique_ptr<CDC> dc = swatchStatic.GetDC()) {
    CRect window;
    swatchStatic.GetWindowRect(&window);
    // For a 20 x 12 window the fill covers x from 1 to 18 and y from 1 to 10, which leaves the
    // outermost ring of pixels untouched.
    for (int y = 1; y <= window.Height() - 2; ++y)
      for (int x = 1; x <= window.Width() - 2; ++x) dc->SetPixelV(x, y, lightColor);
  }
  CPreviewDlg::OnPaint();
}

void CLightSourceDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width,
                                 int height) {
  // The slider positions and the light are in image pixels and are scaled to thumbnail pixels,
  // truncating. At s = 0.25, a size of 40 becomes 10, and a light at (200, 150) becomes (50, 37).
  const double s = LastThumbnailScale();
  const int size = TruncToInt(positions[0] * s);
  switch (mode) {
    case lightsource::kSphere:
    case lightsource::kCrossLaser: {
      const int x = TruncToInt(lightX * s), y = TruncToInt(lightY * s), spread = TruncToInt(positions[1] * s);
      if (mode == lightsource::kSphere)
        PreviewSphereLight(memDC, previewDC, width, height, x, y, spread, size, red, green, blue);
      else
        PreviewCrossLaser(memDC, previewDC, width, height, x, y, spread, size, red, green, blue);
      break;
    }
    // In frame mode, position 0 is the frame width, scaled like the light's size.
    case lightsource::kPictureFrame: PreviewFrame(memDC, previewDC, width, height, size, red, green, blue); break;
    default: break;
  }
}

void CLightSourceDlg::PreviewSphereLight(CDC* source, CDC* destination, int width, int height, int x, int y,
                                         int spread, int size, BYTE r, BYTE g, BYTE b) {
  RunLight(source, destination, width, height, LightShape::kSphere, {x, y, spread, size, r, g, b});
}

void CLightSourceDlg::PreviewCrossLaser(CDC* source, CDC* destination, int width, int height, int x, int y,
                                        int spread, int size, BYTE r, BYTE g, BYTE b) {
  RunLight(source, destination, width, height, LightShape::kCrossLaser, {x, y, spread, size, r, g, b});
}

void CLightSourceDlg::PreviewFrame(CDC* source, CDC* destination, int width, int height, int frameWidth, BYTE r,
                                   BYTE g, BYTE b) {
  RunPreviewBuffers(source, destination, width, height, [=](const BYTE* in, BYTE* out, int w, int h) {
    DrawPictureFrame(BottomUpBufferPlanes(in, out, w, h), frameWidth, r, g, b, false);
  });
}

void CLightSourceDlg::OnLButtonDown(UINT, CPoint point) {
  // Capture is taken only for a press inside the thumbnail, so OnLButtonUp ignores releases that
  // follow a press elsewhere.
  if (ThumbnailRect().PtInRect(point)) SetCapture();
}

// The light moves on the release only.
void CLightSourceDlg::OnMouseMove(UINT, CPoint) {}

void CLightSourceDlg::OnLButtonUp(UINT, CPoint point) {
  if (!HasCapture()) return;
  ReleaseCapture();
  if (const CPmImage* image = GetPreviewImage(); Usable(image)) {
    // The point is mapped back to a column and stored row of the full image, the same coordinates
    // that ApplyLightSphere takes.
    const CPoint p = ThumbnailClickToImage(point, ThumbnailRect(), image->width, image->height);
    lightX = p.x;
    lightY = p.y;
  }
  // The repaint is requested even when the image is unusable and the light has not moved.
  RequestRepaint();
}
