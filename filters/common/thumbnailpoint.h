// The image pixel that a click on a scaled picture names: the dialogs that
// place a point by clicking on their thumbnail (the light, spray move's
// centre) turn the release point into image coordinates the same way.
#pragma once

#include "platform/core/wintypes.h"

// scale = min(thumbnail width / image width, thumbnail height / image
// height) in single precision, from the thumbnail's window rectangle
// (dialog client coordinates). The column is trunc((x - left) / scale),
// the stored row imageHeight - trunc((y - top) / scale); neither is
// limited to the picture. An image or thumbnail without size gives (0, 0).
CPoint ThumbnailClickToImage(CPoint click, const CRect& thumbnail, int imageWidth, int imageHeight);
