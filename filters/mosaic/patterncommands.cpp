/*
 * Runs the pattern menu: each of the seven handlers passes its mode id to RunPattern. RunPattern
 * opens the pattern dialog in that mode. Through the mode table, it turns the dialog's slider
 * positions and background colour into a call of one CPmImage pattern method.
 */
#include "filters/mosaic/patterncommands.h"

#include "app/doc.h"
#include "filters/mosaic/patterndlg.h"
#include "filters/mosaic/patternmodes.h"
#include "res/commands.h"

DEFINE_FAMILY_COMMANDS(Pattern, CPatternCommands)

BEGIN_COMMAND_MAP(CPatternCommands, CFamilyCommands)
  ON_COMMAND(ID_FILTER_PATTERN_DISC, &CPatternCommands::OnFilterPatternDisc)
  ON_COMMAND(ID_FILTER_PATTERN_SPHERE, &CPatternCommands::OnFilterPatternSphere)
  ON_COMMAND(ID_FILTER_PATTERN_RAISED, &CPatternCommands::OnFilterPatternRaised)
  ON_COMMAND(ID_FILTER_PATTERN_PATTERNED_SPHERE, &CPatternCommands::OnFilterPatternPatternedSphere)
  ON_COMMAND(ID_FILTER_PATTERN_PATTERNED_DISC, &CPatternCommands::OnFilterPatternPatternedDisc)
  ON_COMMAND(ID_FILTER_PATTERN_HONEYCOMB, &CPatternCommands::OnFilterPatternHoneycomb)
  ON_COMMAND(ID_FILTER_PATTERN_PATTERNED_HONEYCOMB, &CPatternCommands::OnFilterPatternPatternedHoneycomb)
END_COMMAND_MAP()

void CPatternCommands::RunPattern(int mode) {
  const pattern::PatternMode* row = pattern::FindPatternMode(mode);
  CPatternDlg dialog;
  dialog.mode = mode;
  // The mode's row gives the dialog's title; the callback then reads the dialog's slider positions
  // and background.
  RunDialogCommand(dialog, {row->title, HeightTimes(2)}, [&] {
    const int* s = dialog.sliderPos;
    const PatternArgs a = row->convert({s[0], s[1], s[2], s[3], s[4]});
    const BYTE r = dialog.backgroundRed, g = dialog.backgroundGreen, b = dialog.backgroundBlue;
    // The method comes from the table, not the mode: the two honeycombs call the sphere and
    // patterned-sphere methods, with radius ratio 1.1 and the light at the centre.
    switch (row->extra.method) {
      case PatternKind::kDisc: image->ApplyDiscPattern(a.spacing, a.radiusRatio, r, g, b); break;
      case PatternKind::kSphere:
        image->ApplySpherePattern(a.spacing, a.shade, a.brightness, a.radiusRatio, r, g, b, a.lightPosition);
        break;
      // Raised takes no background colour.
      case PatternKind::kRaised: image->ApplyRaisedPattern(a.spacing, a.shade, a.brightness, a.radiusRatio); break;
      case PatternKind::kPatternedSphere:
        image->ApplyPatternedSphere(a.spacing, a.shade, a.brightness, a.radiusRatio, r, g, b, a.lightPosition);
        break;
      case PatternKind::kPatternedDisc: image->ApplyPatternedDisc(a.spacing, a.radiusRatio, r, g, b); break;
    }
  });
}

void CPatternCommands::OnFilterPatternDisc() { RunPattern(pattern::kDisc); }
void CPatternCommands::OnFilterPatternSphere() { RunPattern(pattern::kSphere); }
void CPatternCommands::OnFilterPatternRaised() { RunPattern(pattern::kRaised); }
void CPatternCommands::OnFilterPatternPatternedSphere() { RunPattern(pattern::kPatternedSphere); }
void CPatternCommands::OnFilterPatternPatternedDisc() { RunPattern(pattern::kPatternedDisc); }
// The honeycomb ids go through the same routine; only their table rows differ.
void CPatternCommands::OnFilterPatternHoneycomb() { RunPattern(pattern::kHoneycomb); }
void CPatternCommands::OnFilterPatternPatternedHoneycomb() { RunPattern(pattern::kPatternedHoneycomb); }
