// The two-colour dialog's previews of the gradients and the fades, in the form
// of its mode table: the shape's routine on the thumbnail, the black base when
// the dialog's base index is 1, the white base when it is 0.
#pragma once

#include "filters/common/twocolormodes.h"

namespace gradient {

void PreviewGradientHorizontal(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args);
void PreviewGradientVertical(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args);
void PreviewGradientCircle(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args);
void PreviewGradientCentreHorizontal(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args);
void PreviewGradientCentreVertical(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args);
void PreviewGradientSides(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args);

// The fades' previews: colour 2 is the fade colour, the base plays no part.
void PreviewFadeRight(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args);
void PreviewFadeDown(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args);
void PreviewFadeCircle(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args);
void PreviewFadeLeft(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args);
void PreviewFadeUp(BYTE* buffer, int width, int height, const twocolor::TwoColorPreviewArgs& args);

// Registers the routines above for the two-colour dialog's gradient and
// fade modes (2 to 15, 19 to 23).
void RegisterGradientPreviews();

}  // namespace gradient
