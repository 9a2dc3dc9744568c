#include "filters/common/thumbnailpoint.h"

#include <algorithm>
#include <cmath>

#include "engine/truncate.h"

CPoint ThumbnailClickToImage(CPoint click, const CRect& thumbnail, int imageWidth, int imageHeight) {
  if (imageWidth <= 0 || imageHeight <= 0) return CPoint(0, 0);
  const double s = float(std::min(double(thumbnail.Width()) / imageWidth, double(thumbnail.Height()) / imageHeight));
  if (!(s > 0)) return CPoint(0, 0);
  // The row's difference in double, so that no far-off click overflows it.
  return CPoint(TruncToInt((double(click.x) - thumbnail.left) / s),
                TruncToInt(imageHeight - std::trunc((double(click.y) - thumbnail.top) / s)));
}
