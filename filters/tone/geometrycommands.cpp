// The edit commands that rearrange pixels: flips, quarter and half turns,
// and half mirrors. None has a dialog; the quarter turns swap the image's
// width and height, so the view refits after them.
#include "filters/tone/geometrycommands.h"

#include "app/doc.h"
#include "res/commands.h"

namespace {
using Rearrangement = void (CPmImage::*)();

// The method's rows and the snapshot's, both of the unchanged size.
void RunSameSize(CFamilyCommands& doc, const char* name, Rearrangement method) {
  doc.RunNoDialogCommand({name, HeightTimes(2)}, [&doc, method] { (doc.image.get()->*method)(); });
}

// The range is the old width plus the old height, while the method and the
// snapshot each step once per new row (the old width): the bar ends early
// for a wide image and short of its end for a tall one.
void RunQuarterTurn(CFamilyCommands& doc, const char* name, Rearrangement method) {
  const ProgressUpper widthPlusHeight = [](const CPmImage& image) { return image.height + image.width; };
  doc.RunNoDialogCommand({name, widthPlusHeight, FilterVariant::kRefit}, [&doc, method] { (doc.image.get()->*method)(); });
}
}  // namespace

DEFINE_FAMILY_COMMANDS(Geometry, CGeometryCommands)

BEGIN_COMMAND_MAP(CGeometryCommands, CFamilyCommands)
  ON_COMMAND(ID_EDIT_FLIP_HORIZONTAL, &CGeometryCommands::OnEditFlipHorizontal)
  ON_COMMAND(ID_EDIT_FLIP_VERTICAL, &CGeometryCommands::OnEditFlipVertical)
  ON_COMMAND(ID_EDIT_FLIP_BOTH, &CGeometryCommands::OnEditFlipBoth)
  ON_COMMAND(ID_EDIT_ROTATE_90_CW, &CGeometryCommands::OnEditRotate90CW)
  ON_COMMAND(ID_EDIT_ROTATE_90_CCW, &CGeometryCommands::OnEditRotate90CCW)
  ON_COMMAND(ID_EDIT_ROTATE_180, &CGeometryCommands::OnEditRotate180)
  ON_COMMAND(ID_EDIT_HALF_FLIP_HORIZONTAL, &CGeometryCommands::OnEditHalfFlipHorizontal)
  ON_COMMAND(ID_EDIT_HALF_FLIP_VERTICAL, &CGeometryCommands::OnEditHalfFlipVertical)
  ON_COMMAND(ID_EDIT_HALF_FLIP_BOTH, &CGeometryCommands::OnEditHalfFlipBoth)
END_COMMAND_MAP()

void CGeometryCommands::OnEditFlipHorizontal() { RunSameSize(*this, "水平方向に反転", &CPmImage::FlipHorizontal); }

void CGeometryCommands::OnEditFlipVertical() { RunSameSize(*this, "垂直方向に反転", &CPmImage::FlipVertical); }

void CGeometryCommands::OnEditFlipBoth() { RunSameSize(*this, "水平・垂直に反転", &CPmImage::FlipBoth); }

void CGeometryCommands::OnEditRotate90CW() { RunQuarterTurn(*this, "時計回りに90度回転", &CPmImage::Rotate90Clockwise); }

void CGeometryCommands::OnEditRotate90CCW() {
  RunQuarterTurn(*this, "反時計回りに90度回転", &CPmImage::Rotate90CounterClockwise);
}

void CGeometryCommands::OnEditRotate180() { RunSameSize(*this, "180度回転", &CPmImage::Rotate180); }

void CGeometryCommands::OnEditHalfFlipHorizontal() { RunSameSize(*this, "水平に半分を反転", &CPmImage::HalfFlipHorizontal); }

void CGeometryCommands::OnEditHalfFlipVertical() { RunSameSize(*this, "垂直に半分を反転", &CPmImage::HalfFlipVertical); }

void CGeometryCommands::OnEditHalfFlipBoth() { RunSameSize(*this, "水平・垂直に半分を反転", &CPmImage::HalfFlipBoth); }
