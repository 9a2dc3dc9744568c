// The paint family's commands.
#include "filters/paint/paintcommands.h"

#include "app/doc.h"
#include "filters/common/spraydlg.h"
#include "filters/paint/oilpaint.h"
#include "filters/paint/paintingdlg.h"
#include "res/commands.h"

DEFINE_FAMILY_COMMANDS(Paint, CPaintCommands)

BEGIN_COMMAND_MAP(CPaintCommands, CFamilyCommands)
  ON_COMMAND(ID_FILTER_ART_OIL_PAINTING, &CPaintCommands::OnFilterArtOilPainting)
  ON_COMMAND(ID_FILTER_ART_PAINTING, &CPaintCommands::OnFilterArtPainting)
  ON_COMMAND(ID_FILTER_ART_WASHI, &CPaintCommands::OnFilterArtWashi)
END_COMMAND_MAP()

CPaintCommands::CPaintCommands(CLumivaneDoc& doc) : CFamilyCommands(doc) { RegisterOilPaintPreview(); }

// The five passes take 3 x height steps against the range of 2 x height;
// the bar stops at its end.
void CPaintCommands::OnFilterArtOilPainting() {
  RunSprayCommand(*this, 11, [&](const spray::SprayArgs& a) { image->ApplyOilPainting(a.position1, a.position2); });
}

void CPaintCommands::OnFilterArtPainting() {
  CPaintingDlg dialog;
  RunDialogCommand(dialog, {"絵画", HeightTimes(2)}, [&] { image->ApplyPainting(dialog.radius, dialog.rank); });
}

// The spray's result becomes the base of the painting: the chain makes
// both backups itself, after the status text.
void CPaintCommands::OnFilterArtWashi() {
  if (!image) return;
  CWashiDlg dialog(image->width, image->height);
  FilterStep step{"和紙", [&dialog](const CPmImage& picture) { return (dialog.radius + 5) * picture.height; }};
  step.backup = false;
  RunDialogCommand(dialog, step, [&] {
    image->Backup();
    image->ApplySprayUniform(dialog.roughness);
    image->Backup();
    image->ApplyPainting(dialog.radius, dialog.rank);
  });
}
