// The sketch family's commands.
#include "filters/sketch/sketchcommands.h"

#include "app/doc.h"
#include "filters/common/spraydlg.h"
#include "filters/sketch/directionalkernel.h"
#include "filters/sketch/edges.h"
#include "filters/sketch/outlinedlg.h"
#include "filters/sketch/sketchdlg.h"
#include "filters/sketch/sketchmodes.h"
#include "res/commands.h"

DEFINE_FAMILY_COMMANDS(Sketch, CSketchCommands)

BEGIN_COMMAND_MAP(CSketchCommands, CFamilyCommands)
  ON_COMMAND(ID_FILTER_EDGE_BLACK_BASE, &CSketchCommands::OnFilterEdgeBlackBase)
  ON_COMMAND(ID_FILTER_EDGE_WHITE_BASE, &CSketchCommands::OnFilterEdgeWhiteBase)
  ON_COMMAND(ID_FILTER_EDGE_SHADED, &CSketchCommands::OnFilterEdgeShaded)
  ON_COMMAND(ID_FILTER_EDGE_GIVEN_COLOR, &CSketchCommands::OnFilterEdgeGivenColor)
  ON_COMMAND(ID_FILTER_EDGE_IN_COLOR, &CSketchCommands::OnFilterEdgeInColor)
  ON_COMMAND(ID_FILTER_OUTLINE_SOFT_GLOW, &CSketchCommands::OnFilterOutlineSoftGlow)
  ON_COMMAND(ID_FILTER_OUTLINE, &CSketchCommands::OnFilterOutline)
  ON_COMMAND(ID_FILTER_OUTLINE_COLOR_INK, &CSketchCommands::OnFilterOutlineColorInk)
  ON_COMMAND(ID_FILTER_OUTLINE_INK_WASH, &CSketchCommands::OnFilterOutlineInkWash)
  ON_COMMAND(ID_FILTER_OUTLINE_BLACK_INK, &CSketchCommands::OnFilterOutlineBlackInk)
  ON_COMMAND(ID_FILTER_SKETCH_TRACE, &CSketchCommands::OnFilterSketchTrace)
  ON_COMMAND(ID_FILTER_SKETCH_COLOR_PENCIL, &CSketchCommands::OnFilterSketchColorPencil)
  ON_COMMAND(ID_FILTER_SKETCH_PENCIL, &CSketchCommands::OnFilterSketchPencil)
  ON_COMMAND(ID_FILTER_SKETCH_PEN, &CSketchCommands::OnFilterSketchPen)
  ON_COMMAND(ID_FILTER_SKETCH_PASTEL, &CSketchCommands::OnFilterSketchPastel)
  ON_COMMAND(ID_FILTER_PASTEL, &CSketchCommands::OnFilterSketchPastel)
  ON_UPDATE_COMMAND_UI(ID_FILTER_PASTEL, &CSketchCommands::OnUpdateFilterPastel)
  ON_COMMAND(ID_FILTER_SKETCH_CHARCOAL, &CSketchCommands::OnFilterSketchCharcoal)
  ON_COMMAND(ID_FILTER_SKETCH_CONTE, &CSketchCommands::OnFilterSketchConte)
END_COMMAND_MAP()

CSketchCommands::CSketchCommands(CLumivaneDoc& doc) : CFamilyCommands(doc) { RegisterSketchSprayPreviews(); }

void CSketchCommands::OnFilterEdgeBlackBase() {
  // The progress range is two image heights; the edge pass writes the current plane from the base
  // plane.
  RunNoDialogCommand({"エッジ（黒ベース）", HeightTimes(2)}, [&] { image->ApplyEdgesBlackBase(); });
}
void CSketchCommands::OnFilterEdgeWhiteBase() {
  RunNoDialogCommand({"エッジ（白ベース）", HeightTimes(2)}, [&] { image->ApplyEdgesWhiteBase(); });
}

void CSketchCommands::OnFilterEdgeShaded() {
  // Mode 18 matches the preview registered in RegisterSketchSprayPreviews, so preview and command
  // use the same ShadedRule: position1 is the threshold and position2 the offset.
  RunSprayCommand(*this, 18, [&](const spray::SprayArgs& a) { image->ApplyEdgesShaded(a.position1, a.position2); });
}
void CSketchCommands::OnFilterEdgeGivenColor() {
  // Mode 19 uses the threshold and the dialog's draw colour.
  RunSprayCommand(*this, 19,
                  [&](const spray::SprayArgs& a) { image->ApplyEdgesGivenColor(a.position1, a.drawColor); });
}
void CSketchCommands::OnFilterEdgeInColor() {
  // Mode 27 uses the threshold only.
  RunSprayCommand(*this, 27, [&](const spray::SprayArgs& a) { image->ApplyEdgesInColor(a.position1); });
}

// The soft glow backs the image up itself.
void CSketchCommands::OnFilterOutlineSoftGlow() {
  // Without an image, no dialog opens.
  if (!image) return;
  // The progress range is nine image heights, and the title is empty. The final false is the same
  // setting RunSketchCommand passes for pipelines that back themselves up.
  RunSprayCommand(*this, 25, {"", HeightTimes(9), FilterVariant::kImageRect, false},
                  [&](const spray::SprayArgs& a) { image->ApplySoftGlow(a.position1); });
}

void CSketchCommands::RunSketchCommand(int mode) {
  // An unknown mode, or no image, returns before any dialog is shown.
  const sketch::SketchModeRow* row = sketch::FindSketchMode(mode);
  if (!image || !row) return;
  CSketchDlg dialog;
  dialog.mode = mode;
  // The range reads the dialog's settings by reference, so it reflects what was chosen; colour ink
  // with vagueness 3 gives (3 + 4) times the height.
  const ProgressUpper range = [&dialog, mode](const CPmImage& picture) {
    return SketchProgressPasses(mode, dialog.Settings()) * picture.height;
  };
  // The mode's row supplies the title, and ApplySketchLook receives the dialog's final settings.
  RunDialogCommand(dialog, {row->title, range, FilterVariant::kImageRect, false},
                   [&] { ApplySketchLook(*image, mode, dialog.Settings()); });
}

void CSketchCommands::OnFilterOutlineColorInk() { RunSketchCommand(kColorInk); }
void CSketchCommands::OnFilterOutlineInkWash() { RunSketchCommand(kInkWash); }
void CSketchCommands::OnFilterOutlineBlackInk() { RunSketchCommand(kBlackInk); }
void CSketchCommands::OnFilterSketchTrace() { RunSketchCommand(kTrace); }
void CSketchCommands::OnFilterSketchColorPencil() { RunSketchCommand(kColorPencil); }
void CSketchCommands::OnFilterSketchPencil() { RunSketchCommand(kPencil); }
void CSketchCommands::OnFilterSketchPen() { RunSketchCommand(kPen); }
void CSketchCommands::OnFilterSketchPastel() { RunSketchCommand(kPastel); }
void CSketchCommands::OnFilterSketchCharcoal() { RunSketchCommand(kCharcoal); }
void CSketchCommands::OnFilterSketchConte() { RunSketchCommand(kConte); }

// Greying and refusal are left to the document's common filter check.
void CSketchCommands::OnUpdateFilterPastel(CCmdUI* ui) { doc.OnUpdateFilterCommand(ui); }

void CSketchCommands::OnFilterOutline() {
  // The outline has no mode row, so its title and its two heights of progress are given here. An
  // unaccepted combination, such as direction 4 or a strength above sensitivity, leaves the image
  // unchanged.
  COutlineDlg dialog;
  RunDialogCommand(dialog, {"輪郭を描く", HeightTimes(2)},
                   [&] { ApplyOutlineKernel(*image, dialog.direction, dialog.sensitivity, dialog.strength); });
}
