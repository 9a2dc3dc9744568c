// The preview-dialog scaffold: what every filter dialog with a preview does.
//
// On the right a thumbnail of the whole image (IDC_THUMBNAIL) with a red
// frame around a region; on the left (IDC_PREVIEW) that region at 1:1,
// first raw and then passed through the dialog's preview routine. The
// frame is dragged on the thumbnail; each slider has a read-out; the
// preview is computed again when the mouse releases a slider, the frame or
// an option, never while a drag holds the mouse capture.
//
// A filter dialog derives from CPreviewDlg and gives only what is its own:
//
//   CCircleMosaicDlg::CCircleMosaicDlg(QWidget* parent) : CPreviewDlg(IDD_CIRCLE_MOSAIC, parent) {
//     DeclareSlider(IDC_SLIDER1, IDC_VALUE1);
//     DeclareSlider(IDC_SLIDER2, IDC_VALUE2);
//   }
//
// plus its data exchange (calling CPreviewDlg::DoDataExchange first), its
// OnInitDialog (calling CPreviewDlg::OnInitDialog first, then setting the
// sliders' ranges and start positions) and its preview routine, usually a
// function over preview buffers run through RunPreviewBuffers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/pmimage.h"
#include "platform/ui/dialog.h"

// The image the dialogs show. The application points it at the document's
// image; tests at their own. With no source, or no image, nothing is drawn
// and the region cannot be moved.
void SetPreviewImageSource(std::function<CPmImage*()> source);
CPmImage* GetPreviewImage();

// ---- preview buffers ------------------------------------------------------------

// A preview routine's work on a preview buffer: width x height pixels of
// blue, green, red, rows from the top of the region down, packed without
// gaps. in holds the region; out starts as a copy of it and is what the
// preview shows afterwards.
using PreviewBufferRoutine = std::function<void(const BYTE* in, BYTE* out, int width, int height)>;

// The buffer protocol of every preview routine: reads the pixels (0, 0) to
// (width, height) of memDC into a buffer, runs routine on it and writes
// the result to previewDC one pixel at a time.
void RunPreviewBuffers(CDC* memDC, CDC* previewDC, int width, int height, const PreviewBufferRoutine& routine);

// ---- geometry -------------------------------------------------------------------

// The factor from image pixels to thumbnail pixels: the smaller of the two
// ratios, held in single precision.
float ThumbnailScale(int thumbnailWidth, int thumbnailHeight, int imageWidth, int imageHeight);

// The red frame in the thumbnail for the region whose lower-left corner is
// (previewX, previewY) (previewY a stored row) on a preview of pw x ph
// pixels: one pixel inside the scaled region on the left, right and bottom,
// on it at the top, cut to the scaled image ((0, 0, 0, 0) when nothing is
// left). Drawn with MoveTo and LineTo through its four corners.
CRect PreviewFrameRect(float scale, int previewX, int previewY, int pw, int ph, int imageWidth, int imageHeight);

// ---- the dialogs ------------------------------------------------------------------

enum class PreviewVariant {
  kDrag,              // the frame is dragged on the thumbnail
  kCheckBox,          // as kDrag, computed only while IDC_PREVIEW_CHECK is
                      // checked (checked at start); the hidden IDC_PROGRESS
                      // gets the range 0 to the region's height, then its end
  kCheckBoxProgress,  // as kCheckBox, unchecked at start; the check box shows
                      // IDC_PROGRESS, and the controls are disabled while the
                      // routine runs
  kClickToPlace,      // no dragging: a release on the thumbnail places the region
  kThumbnailOnly,     // no region: the routine filters the whole thumbnail
  kNone,              // no thumbnail, no region, no preview
};

class CPreviewDlg : public CDialog {
 public:
  CPreviewDlg(int templateId, QWidget* parent = nullptr, PreviewVariant variant = PreviewVariant::kDrag);
  CPreviewDlg(const DialogTemplate& dialogTemplate, QWidget* parent, PreviewVariant variant);

  // The region's lower-left corner: its left column and its bottom stored
  // row (rows are stored bottom-up). 0, 0 at every opening.
  int previewX = 0;
  int previewY = 0;

 protected:
  using ReadOutFormat = std::function<std::string(int position)>;

  // ---- what a dialog declares in its constructor
  // A slider of the command's parameters with its read-out (0: none), shown
  // in plain decimal unless format says otherwise. Its custom draw writes
  // the read-out, its release recomputes the preview; the positions reach
  // the preview routine in the order of the declarations.
  void DeclareSlider(int sliderId, int readOutId = 0, ReadOutFormat format = nullptr);
  // Radio buttons and check boxes whose click recomputes the preview.
  void DeclareOptions(int firstId, int lastId);
  // Dialogs whose thumbnail and preview have other ids than IDC_THUMBNAIL
  // and IDC_PREVIEW.
  void SetPreviewControls(int thumbnailId, int previewId);

  // The dialog's preview routine. memDC holds the raw region at its origin
  // (in kThumbnailOnly the scaled image on black), previewDC is the
  // preview's context (the thumbnail's), positions those of the declared
  // sliders read from the controls, width x height the region's size (the
  // thumbnail's). Nothing by default.
  virtual void RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& positions, int width, int height) {}

  // ---- the scaffold's handlers
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnPaint() override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnSliderCustomDraw(int sliderId);
  void OnSliderReleasedCapture();
  void OnRadioClicked();
  void OnPreviewCheck();
  // OK, Cancel, the check box, the sliders, the two statics, the progress
  // bar and the dialog itself. Dialogs with more controls extend it.
  virtual void EnableControls(BOOL enable);

  // ---- for the dialogs
  // The one-pixel invalidation (0, 0, 1, 1) that repaints everything.
  void RequestRepaint();
  // Thumbnail only: moves the thumbnail to (x, y) of the client area and
  // gives it the image's aspect, keeping its width when the image is wider
  // than tall, else its height.
  void FitThumbnailToImage(int x, int y);
  // The thumbnail's scale at the last paint.
  float LastThumbnailScale() const { return lastScale_; }
  // One row of a preview routine done: the dialog's progress bar moves on.
  void PreviewRowStep();

  CStatic thumbnailStatic;
  CStatic previewStatic;
  CProgressCtrl progressCtrl;

 private:
  struct SliderRole {
    int sliderId;
    int readOutId;
    ReadOutFormat format;
  };

  void MapCheckBox();
  void PaintRegion(CPmImage& image);
  void PaintThumbnailOnly(CPmImage& image);
  void RunPreviewUnderWaitCursor(CDC* memDC, CDC* previewDC, int width, int height);
  bool PreviewWanted() const;
  bool DragsRegion() const;
  // The thumbnail's window rectangle in the dialog's client coordinates.
  CRect ThumbnailRect() const;
  // Places the region's lower-left corner at the image pixel under point,
  // pushed back inside the image.
  void PlaceRegion(CPoint point);
  std::vector<int> SliderPositions() const;

  PreviewVariant variant_;
  int thumbnailId_ = IDC_THUMBNAIL;
  int previewId_ = IDC_PREVIEW;
  std::vector<SliderRole> sliders_;
  float lastScale_ = 0;
};
