// The preview-dialog scaffold: what every filter dialog with a preview does.
//
// On the right a thumbnail of the whole image (IDC_THUMBNAIL) with a red
// frame around a region; on the left (IDC_PREVIEW) that region at 1:1,
// first raw and then passed through the dialog's preview routine. The
// frame is dragged on the thumbnail; each slider has a read-out; the
// preview is computed again when the mouse releases a slider, the frame or
// an option, never while a drag holds the mouse capture.
//
// A filter dialog derives from CPreviewDlg, declares its parameters in its
// constructor and gives its preview routine; the scaffold binds the
// controls, exchanges the values, sets ranges, start positions and
// read-outs, and recomputes the preview:
//
//   CCircleMosaicDlg::CCircleMosaicDlg(QWidget* parent) : CPreviewDlg(IDD_CIRCLE_MOSAIC, parent) {
//     DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .range = SliderRange{3, 100, 10},
//                    .result = &radius, .control = &slider1, .readOutControl = &value1Edit});
//     DeclareSlider({.slider = IDC_SLIDER2, .readOut = IDC_VALUE2, .range = SliderRange{0, 50, 0},
//                    .result = &squareness, .control = &slider2, .readOutControl = &value2Edit});
//   }
//   void CCircleMosaicDlg::RunPreview(CDC* memDC, CDC* previewDC, const std::vector<int>& p, int w, int h) {
//     RunPreviewBuffers(memDC, previewDC, w, h, [&](const BYTE* in, BYTE* out, int bw, int bh) {
//       CircleMosaicPreview(in, out, bw, bh, p[0], p[1]);
//     });
//   }
//
// A dialog of several modes declares its sliders without ranges and names
// its mode table's row (DeclareModes): the row gives title, ranges,
// starts, captions, read-out forms and the controls hidden or shown.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogmodes.h"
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
  struct SliderRange {
    int minimum;
    int maximum;
    int start;
  };
  // A slider of the command's parameters. Its custom draw writes the
  // read-out (plain decimal unless format, or the mode's form, says
  // otherwise), its release recomputes the preview; the positions reach
  // the preview routine in the order of the declarations. The range and
  // start are set after the initial exchange; a mode's row overrides them.
  struct SliderDeclaration {
    int slider = 0;
    int readOut = 0;  // 0: none
    std::optional<SliderRange> range = std::nullopt;
    int* result = nullptr;  // exchanged with the position
    ReadOutFormat format = nullptr;
    int caption = 0;  // the static a mode's caption goes into (0: none)
    CSliderCtrl* control = nullptr;  // members bound to the controls
    CEdit* readOutControl = nullptr;
    CStatic* captionControl = nullptr;
  };
  void DeclareSlider(SliderDeclaration declaration);
  void DeclareSlider(int sliderId, int readOutId = 0, ReadOutFormat format = nullptr);
  // A group of radio buttons first..last whose click recomputes the preview:
  // result gets the checked one's index (-1 none); start, when given, is
  // checked after the initial exchange.
  struct RadioGroupDeclaration {
    int first = 0;
    int last = 0;
    int* result = nullptr;
    int start = 0;
  };
  void DeclareRadioGroup(RadioGroupDeclaration declaration);
  // A check box whose click recomputes the preview; result gets
  // BST_CHECKED or BST_UNCHECKED.
  struct CheckBoxDeclaration {
    int id = 0;
    int* result = nullptr;
    std::optional<bool> start = std::nullopt;  // checked or not after the initial exchange
  };
  void DeclareCheckBox(CheckBoxDeclaration declaration);
  // An edit of an integer, refused outside minimum..maximum on OK with the
  // framework's message.
  struct IntEditDeclaration {
    int id = 0;
    int* result = nullptr;
    int minimum = 0;
    int maximum = 0;
    CEdit* control = nullptr;
  };
  void DeclareIntEdit(IntEditDeclaration declaration);
  // Radio buttons and check boxes whose click recomputes the preview.
  void DeclareOptions(int firstId, int lastId);
  // The dialog of several modes: mode() gives the look of the row of its
  // `mode` (none for a mode it does not have, which leaves the template as
  // it is). Usually through the form with the table's look-up:
  //   DeclareModes(mode, tone::FindToneLevelMode);
  void DeclareModes(std::function<std::optional<ModeView>()> mode);
  template <class Row>
  void DeclareModes(const int& mode, const Row* (*find)(int)) {
    DeclareModes([&mode, find]() -> std::optional<ModeView> {
      const Row* row = find(mode);
      return row ? std::optional<ModeView>(View(*row)) : std::nullopt;
    });
  }
  // Thumbnail only: the thumbnail moves to (x, y) and takes the image's
  // aspect as the dialog opens.
  void DeclareThumbnailAt(CPoint topLeft);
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
  // OK, Cancel, the check box, the sliders, the two statics and the
  // progress bar; the read-outs and captions stay enabled. Dialogs with
  // more controls extend it.
  virtual void EnableControls(BOOL enable);

  // ---- for the dialogs
  // The mode's sliders back to its ranges and starts (captions and title
  // unchanged).
  void ResetModeSliders();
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
  // The thumbnail's window rectangle in the dialog's client coordinates.
  CRect ThumbnailRect() const;

  CStatic thumbnailStatic;
  CStatic previewStatic;
  CProgressCtrl progressCtrl;

 private:
  // The mode's look; withTexts also sets title, captions and texts and
  // hides or shows controls.
  void ApplyMode(bool withTexts);
  const SliderMode* ModeSlider(std::size_t index) const;
  void MapCheckBox();
  void PaintRegion(CPmImage& image);
  void PaintThumbnailOnly(CPmImage& image);
  void RunPreviewUnderWaitCursor(CDC* memDC, CDC* previewDC, int width, int height);
  bool PreviewWanted() const;
  bool DragsRegion() const;
  // Places the region's lower-left corner at the image pixel under point,
  // pushed back inside the image.
  void PlaceRegion(CPoint point);
  std::vector<int> SliderPositions() const;

  PreviewVariant variant_;
  int thumbnailId_ = IDC_THUMBNAIL;
  int previewId_ = IDC_PREVIEW;
  std::vector<SliderDeclaration> sliders_;
  std::vector<RadioGroupDeclaration> radioGroups_;
  std::vector<CheckBoxDeclaration> checkBoxes_;
  std::vector<IntEditDeclaration> intEdits_;
  std::function<std::optional<ModeView>()> mode_;
  std::optional<CPoint> thumbnailAt_;
  float lastScale_ = 0;
};
