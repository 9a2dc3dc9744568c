/*
 * Holds the seven pattern modes in one table, along with the helpers around it. Each row names its
 * sliders and hidden controls, the conversion from slider positions to PatternArgs, and the
 * preview routine. It also names the pattern kinds of the image method and of the preview. The
 * handler, the dialog and the preview all look rows up through FindPatternMode.
 */
#include "filters/mosaic/patternmodes.h"

#include "res/resource_pattern.h"

namespace pattern {
namespace {

// Spacing s1, radius s2 as a fraction of it, brightness s3, shade s4, light s5.
PatternArgs SpacingAndRadius(const PatternPositions& s) {
  PatternArgs a;
  a.spacing = s[0];
  // The radius slider holds an absolute radius, turned here into a fraction of the spacing: 16
  // over 20 gives 0.8. A spacing of 0 gives 0 instead of dividing by it.
  a.radiusRatio = s[0] != 0 ? double(s[1]) / double(s[0]) : 0.0;
  a.brightness = s[2];
  a.shade = s[3];
  a.lightPosition = s[4];
  return a;
}

// The honeycombs: the radius slider is the spacing, the discs 1.1 times it,
// the light at the centre.
PatternArgs Honeycomb(const PatternPositions& s) {
  PatternArgs a;
  // The spacing is read from the second slider, as the first is hidden in these modes.
  a.spacing = s[1];
  a.radiusRatio = 1.1;
  a.brightness = s[2];
  a.shade = s[3];
  a.lightPosition = 0;
  return a;
}

constexpr SliderMode kSpacing{5, 100, 20};
// The defaults give the ratio 16 / 20 = 0.8, and 18 is RadiusLimit of the default spacing 20.
constexpr SliderMode kRadius{4, 18, 16};  // 4 .. trunc(20 x 0.92)
constexpr SliderMode kHoneycombSpacing{4, 100, 16};
constexpr SliderMode kBrightness{1, 100, 50};
constexpr SliderMode kShade{1, 100, 5};
// Seven positions, 0..6, one per name of LightPositionName, which also formats the read-out.
constexpr SliderMode kLight{0, 6, 0, nullptr, LightPositionName};
constexpr SliderMode kHidden{.hidden = true};

// The background controls, hidden in raised and in both honeycombs.
constexpr int kColourControls[] = {IDC_RADIO1, IDC_PATTERN_BACKGROUND_GROUP, IDC_COLOR_SWATCH};

// Rows are listed in mode order 0..6; the honeycombs reuse the sphere kinds with their own
// conversion.
const PatternMode kModes[] = {
    {.mode = kDisc, .title = "円板", .sliders = {kSpacing, kRadius, kHidden, kHidden, kHidden},
     .convert = SpacingAndRadius, .preview = PatternPreview, .extra = {PatternKind::kDisc, PatternKind::kDisc}},
    {.mode = kSphere, .title = "球", .sliders = {kSpacing, kRadius, kBrightness, kShade, kLight},
     .convert = SpacingAndRadius, .preview = PatternPreview, .extra = {PatternKind::kSphere, PatternKind::kSphere}},
    {.mode = kPatternedSphere, .title = "柄入りの球", .sliders = {kSpacing, kRadius, kBrightness, kShade, kLight},
     .convert = SpacingAndRadius, .preview = PatternPreview,
     .extra = {PatternKind::kPatternedSphere, PatternKind::kPatternedSphere}},
    {.mode = kRaised, .title = "丸く盛上げる", .sliders = {kSpacing, kRadius, kBrightness, kShade, kHidden},
     .convert = SpacingAndRadius, .preview = PatternPreview, .hidden = kColourControls,
     .extra = {PatternKind::kRaised, PatternKind::kRaised}},
    {.mode = kPatternedDisc, .title = "柄入りの円板", .sliders = {kSpacing, kRadius, kHidden, kHidden, kHidden},
     .convert = SpacingAndRadius, .preview = PatternPreview,
     .extra = {PatternKind::kPatternedDisc, PatternKind::kPatternedDisc}},
    {.mode = kHoneycomb, .title = "蜂の巣", .sliders = {kHidden, kHoneycombSpacing, kBrightness, kShade, kHidden},
     .convert = Honeycomb, .preview = PatternPreview, .hidden = kColourControls,
     .extra = {PatternKind::kSphere, PatternKind::kSphere}},
    // The preview shows the raised routine: the few corner pixels beyond
    // 1.1 x spacing stay as they are there, where the command paints them
    // in the background colour.
    {.mode = kPatternedHoneycomb, .title = "柄入りの蜂の巣",
     .sliders = {kHidden, kHoneycombSpacing, kBrightness, kShade, kHidden}, .convert = Honeycomb,
     .preview = PatternPreview, .hidden = kColourControls,
     .extra = {PatternKind::kPatternedSphere, PatternKind::kRaised}},
};

}  // namespace

const PatternMode* FindPatternMode(int mode) { return FindMode(kModes, mode); }

PatternArgs ConvertPattern(int mode, const PatternPositions& positions) {
  const PatternMode* row = FindPatternMode(mode);
  // An unknown mode gives the default arguments.
  return row ? row->convert(positions) : PatternArgs{};
}

std::string LightPositionName(int position) {
  static const char* const kNames[] = {"中央", "左上", "上", "右上", "右下", "下", "左下"};
  // Any position outside 0..6 gets an empty name.
  return position >= 0 && position <= 6 ? kNames[position] : "";
}

// Truncates: spacing 5 gives 4, and 100 gives 92.
int RadiusLimit(int spacing) { return int(spacing * 0.92); }

}  // namespace pattern
