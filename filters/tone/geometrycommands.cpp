// The edit commands that rearrange pixels: flips, quarter and half turns,
// and half mirrors. None has a dialog; the quarter turns swap the image's
// width and height, so the view refits after them.
#include "app/doc.h"
#include "app/filtercommand.h"

namespace {
using Rearrangement = void (CPmImage::*)();

// The method's rows and the snapshot's, both of the unchanged size.
void RunSameSize(CLumivaneDoc& doc, const char* name, Rearrangement method) {
  doc.RunNoDialogCommand({name, HeightTimes(2)}, [&doc, method] { (doc.image->*method)(); });
}

// The range is the old width plus the old height, while the method and the
// snapshot each step once per new row (the old width): the bar ends early
// for a wide image and short of its end for a tall one.
void RunQuarterTurn(CLumivaneDoc& doc, const char* name, Rearrangement method) {
  const ProgressUpper widthPlusHeight = [](const CPmImage& image) { return image.height + image.width; };
  doc.RunNoDialogCommand({name, widthPlusHeight, FilterVariant::kRefit}, [&doc, method] { (doc.image->*method)(); });
}
}  // namespace

void CLumivaneDoc::OnEditFlipHorizontal() { RunSameSize(*this, "水平方向に反転", &CPmImage::FlipHorizontal); }

void CLumivaneDoc::OnEditFlipVertical() { RunSameSize(*this, "垂直方向に反転", &CPmImage::FlipVertical); }

void CLumivaneDoc::OnEditFlipBoth() { RunSameSize(*this, "水平・垂直に反転", &CPmImage::FlipBoth); }

void CLumivaneDoc::OnEditRotate90CW() { RunQuarterTurn(*this, "時計回りに90度回転", &CPmImage::Rotate90Clockwise); }

void CLumivaneDoc::OnEditRotate90CCW() {
  RunQuarterTurn(*this, "反時計回りに90度回転", &CPmImage::Rotate90CounterClockwise);
}

void CLumivaneDoc::OnEditRotate180() { RunSameSize(*this, "180度回転", &CPmImage::Rotate180); }

void CLumivaneDoc::OnEditHalfFlipHorizontal() { RunSameSize(*this, "水平に半分を反転", &CPmImage::HalfFlipHorizontal); }

void CLumivaneDoc::OnEditHalfFlipVertical() { RunSameSize(*this, "垂直に半分を反転", &CPmImage::HalfFlipVertical); }

void CLumivaneDoc::OnEditHalfFlipBoth() { RunSameSize(*this, "水平・垂直に半分を反転", &CPmImage::HalfFlipBoth); }
