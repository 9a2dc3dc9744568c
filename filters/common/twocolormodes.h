// The two-colour dialog's modes: one dialog behind the two-colour filter
// (mode 1), the fourteen two-colour gradients (2 to 15), the three
// two-colour print looks (16 to 18) and the five fade-outs (19 to 23). Per
// mode its command, title, the profile entries of its two colours, its bias
// slider (hidden, or range and start), the controls it hides, the slider's
// caption.
//
// The rows are read by the dialog, by the handlers and by the previews; a
// mode's conversion (slider position to bias factor, colours to the bytes
// a method takes) is written here once. The dialog serves two families:
// each registers the preview routines of its own modes
// (RegisterTwoColorPreview); a mode without one shows the plain thumbnail.
#pragma once

#include <array>
#include <span>

#include "app/dialogmodes.h"
#include "platform/core/wintypes.h"

namespace twocolor {

// Colour 1 and colour 2 as the methods take them; only the low byte of each
// argument counts.
struct Colors {
  int red1, green1, blue1;
  int red2, green2, blue2;
};

// The preview's reference point for the circle, centre and corner modes,
// in the thumbnail's client coordinates (top-left origin, y down) of a
// w x h thumbnail: w / 2 and h / 2 are integer halves.
enum class Anchor { kNone, kCentre, kTopLeft, kTopRight, kBottomLeft, kBottomRight };
CPoint AnchorPoint(Anchor anchor, int w, int h);

// What the handler reads from the dialog after OK.
struct TwoColorArgs {
  double biasFactor = 0;  // slider position x 0.01
  int baseIndex = -1;     // 0 white base, 1 black base, -1 none
  COLORREF color1 = 0;
  COLORREF color2 = 0;
  Colors bytes{};  // the bytes of colour 1 and colour 2
};

// Everything a preview routine receives: the dialog's settings converted,
// and the thumbnail's size for the anchor.
struct TwoColorPreviewArgs {
  TwoColorArgs args;
  Anchor anchor = Anchor::kNone;
};

// The colour entries of a mode: section "color", with their defaults.
struct ColorKeys {
  const char* key1;
  const char* key2;
  COLORREF default1;
  COLORREF default2;
};
inline constexpr const char* kColorSection = "color";

struct TwoColorExtra {
  int command = 0;
  ColorKeys keys{};
  bool whiteBaseChecked = false;  // "白ベース" checked as the dialog opens
  bool coarserNote = false;       // the print looks' note over the dialog
  Anchor anchor = Anchor::kNone;
};

using TwoColorPositions = std::array<int, 1>;
using TwoColorPreview = void (*)(BYTE* buffer, int width, int height, const TwoColorPreviewArgs& args);
using TwoColorMode = DialogMode<1, double (*)(const TwoColorPositions&), TwoColorPreview, TwoColorExtra>;

constexpr int kTwoColorModeCount = 23;

// Modes 1 to 23; null for another number.
const TwoColorMode* FindTwoColorMode(int mode);
// All rows, mode 1 first.
std::span<const TwoColorMode> TwoColorModes();

// The bias factor of a slider position: position x 0.01.
double BiasFactor(int position);
// A COLORREF as the bytes the two-colour filter takes.
Colors BytesOf(COLORREF color1, COLORREF color2);
// The note the print-look modes draw at the dialog's top-left corner.
inline constexpr const char* kCoarserNote = "実際はプレビューより粗い画像になります";

// The routine registered for a mode; null when none is.
TwoColorPreview FindTwoColorPreview(int mode);
void RegisterTwoColorPreview(int mode, TwoColorPreview preview);

}  // namespace twocolor
