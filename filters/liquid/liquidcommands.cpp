// The liquid family's commands.
#include "filters/liquid/liquidcommands.h"

#include "app/doc.h"
#include "filters/common/softmetal.h"
#include "filters/common/spraydlg.h"
#include "filters/liquid/liquid.h"
#include "filters/liquid/liquiddlg.h"
#include "filters/liquid/liquidmodes.h"
#include "res/commands.h"

DEFINE_FAMILY_COMMANDS(Liquid, CLiquidCommands)

BEGIN_COMMAND_MAP(CLiquidCommands, CFamilyCommands)
  ON_COMMAND(ID_FILTER_TEXTURE_PEARL, &CLiquidCommands::OnFilterTexturePearl)
  ON_COMMAND(ID_FILTER_TEXTURE_MOLTEN_METAL_GRAY, &CLiquidCommands::OnFilterTextureMoltenMetalGray)
  ON_COMMAND(ID_FILTER_TEXTURE_MOLTEN_METAL_COLOR, &CLiquidCommands::OnFilterTextureMoltenMetalColor)
  ON_COMMAND(ID_FILTER_ART_ILLUSTRATION, &CLiquidCommands::OnFilterArtIllustration)
END_COMMAND_MAP()

CLiquidCommands::CLiquidCommands(CLumivaneDoc& doc) : CFamilyCommands(doc) { RegisterLiquidPreviews(); }

// Pearl backs the picture up itself, so the template leaves its Backup out.
void CLiquidCommands::OnFilterTexturePearl() {
  RunSprayCommand(*this, 22, {"", HeightTimes(9), FilterVariant::kImageRect, false},
                  [&](const spray::SprayArgs& a) { image->ApplyPearl(a.position1); });
}

// Molten metal makes no Backup: the base plane the metal look reads is
// the blurred copy, and the step before is on disk for undo. The progress
// range grows with the softness: softness + 3 (grey) or + 2 (colour)
// times the height.
void CLiquidCommands::RunMoltenMetal(int mode, int extraPasses) {
  const liquid::LiquidMode* row = liquid::FindLiquidMode(mode);
  CLiquidDlg dialog;
  dialog.mode = mode;
  const FilterStep step{row->title,
                        [&dialog, extraPasses](const CPmImage& i) { return (dialog.softness + extraPasses) * i.height; },
                        FilterVariant::kImageRect, false};
  RunDialogCommand(dialog, step, [&] {
    SoftenedMetal(*image, dialog.softness, liquid::GlossAmount(dialog.gloss), mode == liquid::kMoltenMetalGray);
  });
}

void CLiquidCommands::OnFilterTextureMoltenMetalGray() { RunMoltenMetal(liquid::kMoltenMetalGray, 3); }
void CLiquidCommands::OnFilterTextureMoltenMetalColor() { RunMoltenMetal(liquid::kMoltenMetalColor, 2); }

void CLiquidCommands::OnFilterArtIllustration() {
  CLiquidDlg dialog;
  dialog.mode = liquid::kIllustration;
  RunDialogCommand(dialog, {liquid::FindLiquidMode(liquid::kIllustration)->title, HeightTimes(3)},
                   [&] { image->ApplyIllustration(liquid::GlossAmount(dialog.gloss), dialog.softness); });
}
