// The colour filters: the single hue with its dialog, and the five pattern
// filters that lay a colour from the colour dialog over stripes or a
// density pattern, each remembering its last colour in the profile.
#include "filters/tone/colorfiltercommands.h"

#include "app/doc.h"
#include "filters/tone/singlehuedlg.h"
#include "res/commands.h"

namespace {
using PatternMethod = void (CPmImage::*)(COLORREF);

// Runs one pattern filter through the colour prompt. colorEntry names the profile entry holding
// the last colour, name is the command's title, and the chosen colour goes to the given CPmImage
// member on the document's image.
void RunPattern(CFamilyCommands& doc, const char* colorEntry, const char* name, PatternMethod method) {
  doc.RunColorPromptCommand(colorEntry, {name, HeightTimes(2)},
                            [&doc, method](COLORREF color) { (doc.image.get()->*method)(color); });
}
}  // namespace

DEFINE_FAMILY_COMMANDS(ColorFilter, CColorFilterCommands)

BEGIN_COMMAND_MAP(CColorFilterCommands, CFamilyCommands)
  ON_COMMAND(ID_FILTER_COLOR_SINGLE_HUE, &CColorFilterCommands::OnFilterColorSingleHue)
  ON_COMMAND(ID_FILTER_COLOR_STRIPE_HORIZONTAL, &CColorFilterCommands::OnFilterColorStripeHorizontal)
  ON_COMMAND(ID_FILTER_COLOR_STRIPE_VERTICAL, &CColorFilterCommands::OnFilterColorStripeVertical)
  ON_COMMAND(ID_FILTER_COLOR_HIGH_DENSITY, &CColorFilterCommands::OnFilterColorHighDensity)
  ON_COMMAND(ID_FILTER_COLOR_MEDIUM_DENSITY, &CColorFilterCommands::OnFilterColorMediumDensity)
  ON_COMMAND(ID_FILTER_COLOR_LOW_DENSITY, &CColorFilterCommands::OnFilterColorLowDensity)
END_COMMAND_MAP()

void CColorFilterCommands::OnFilterColorSingleHue() {
  // Unlike the pattern commands, the single hue checks for an image itself before opening its
  // dialog.
  if (!image) return;
  CSingleHueDlg dialog;
  RunDialogCommand(dialog, {"カラーフィルタ（単一色相）", HeightTimes(2)}, [&] { image->ApplySingleHue(dialog.hue); });
}

void CColorFilterCommands::OnFilterColorStripeHorizontal() {
  // Horizontal stripes colour the odd stored rows; vertical stripes colour the odd columns.
  RunPattern(*this, "stripe1", "ストライプ（水平）", &CPmImage::ApplyStripesHorizontal);
}

void CColorFilterCommands::OnFilterColorStripeVertical() {
  RunPattern(*this, "stripe2", "ストライプ（垂直）", &CPmImage::ApplyStripesVertical);
}

void CColorFilterCommands::OnFilterColorHighDensity() {
  // High density colours pixels with an odd column or row, medium those whose column plus row is
  // even, and low those with both odd: three in four, one in two and one in four.
  RunPattern(*this, "stripe3", "カラーフィルタ（高濃度）", &CPmImage::ApplyDensityHigh);
}

void CColorFilterCommands::OnFilterColorMediumDensity() {
  // Medium density uses entry stripe5 and low density stripe4. The entry names do not follow menu
  // order, and swapping them would swap the remembered colours.
  RunPattern(*this, "stripe5", "カラーフィルタ（中濃度）", &CPmImage::ApplyDensityMedium);
}

void CColorFilterCommands::OnFilterColorLowDensity() {
  RunPattern(*this, "stripe4", "カラーフィルタ（低濃度）", &CPmImage::ApplyDensityLow);
}
