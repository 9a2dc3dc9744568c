/*
 * Adapts the gradient core's preview routines to the two-colour dialog's mode table. Each public
 * routine fixes a Shape or a Fade and hands the thumbnail buffer and the dialog's arguments to one
 * of two helpers. The helpers resolve the dialog's anchor to a point on the thumbnail and call
 * PreviewGradient or PreviewFade. RegisterGradientPreviews enters the routines under the dialog's
 * mode numbers.
 */
#include "filters/gradient/gradientpreview.h"

#include "filters/gradient/gradient.h"

namespace gradient {
namespace {

void Preview(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args, Shape shape) {
  const twocolor::TwoColorArgs& a = args.args;
  // A base index other than 0 or 1 draws nothing and leaves the buffer as it came in.
  if (a.baseIndex != 0 && a.baseIndex != 1) return;
  // The anchor is resolved against the thumbnail's own width and height, not the image's.
  const CPoint point = twocolor::AnchorPoint(args.anchor, width, height);
  PreviewGradient(buffer, width, height, shape,
                  {a.bytes, a.biasFactor, a.baseIndex == 1 ? Base::kBlack : Base::kWhite, point.x, point.y});
}

// No base check here: a fade uses only colour 2, the anchor point and the same biasFactor as the
// gradients.
void FadePreview(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args, Fade fade) {
  const CPoint point = twocolor::AnchorPoint(args.anchor, width, height);
  PreviewFade(buffer, width, height, fade, args.args.color2, point.x, point.y, args.args.biasFactor);
}

}  // namespace

void PreviewGradientHorizontal(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args) {
  Preview(buffer, width, height, args, Shape::kHorizontal);
}
void PreviewGradientVertical(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args) {
  Preview(buffer, width, height, args, Shape::kVertical);
}
void PreviewGradientCircle(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args) {
  Preview(buffer, width, height, args, Shape::kCircle);
}
void PreviewGradientCentreHorizontal(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args) {
  Preview(buffer, width, height, args, Shape::kCentreColumn);
}
void PreviewGradientCentreVertical(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args) {
  Preview(buffer, width, height, args, Shape::kCentreRow);
}
void PreviewGradientSides(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args) {
  Preview(buffer, width, height, args, Shape::kSquare);
}

void PreviewFadeRight(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args) {
  FadePreview(buffer, width, height, args, Fade::kRight);
}
void PreviewFadeDown(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args) {
  FadePreview(buffer, width, height, args, Fade::kDown);
}
void PreviewFadeCircle(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args) {
  FadePreview(buffer, width, height, args, Fade::kCircle);
}
void PreviewFadeLeft(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args) {
  FadePreview(buffer, width, height, args, Fade::kLeft);
}
void PreviewFadeUp(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args) {
  FadePreview(buffer, width, height, args, Fade::kUp);
}

// Several modes share one routine: 4, 5, 6, 9 and 10 all take the circle preview, and 11 to 15 the
// square one. Modes 16 to 18 get no entry here.
void RegisterGradientPreviews() {
  const struct {
    int mode;
    twocolor::TwoColorPreview preview;
  } routines[] = {
      {2, PreviewGradientHorizontal},        {3, PreviewGradientVertical},       {4, PreviewGradientCircle},
      {5, PreviewGradientCircle},            {6, PreviewGradientCircle},         {7, PreviewGradientCentreHorizontal},
      {8, PreviewGradientCentreVertical},    {9, PreviewGradientCircle},         {10, PreviewGradientCircle},
      {11, PreviewGradientSides},            {12, PreviewGradientSides},         {13, PreviewGradientSides},
      {14, PreviewGradientSides},            {15, PreviewGradientSides},         {19, PreviewFadeRight},
      {20, PreviewFadeDown},                 {21, PreviewFadeCircle},            {22, PreviewFadeLeft},
      {23, PreviewFadeUp},
  };
  // Each entry is registered in table order.
  for (const auto& r : routines) twocolor::RegisterTwoColorPreview(r.mode, r.preview);
}

}  // namespace gradient
