/*
 * Builds the sketch dialog's ten mode rows from shared slider presets, with one builder for the
 * ink modes and one for the sketch modes; FindSketchMode looks a row up, and SettingsOf fills the
 * settings from the positions.
 */
#include "filters/sketch/sketchmodes.h"

#include <string>

namespace sketch {
namespace {

// The row's conversion checks no direction: it passes -1, and SettingsOf copies the five positions
// into the fields in slider order.
SketchSettings FromPositions(const SketchPositions& p) { return SettingsOf(-1, p); }

// In the ink modes the brightness 10..70 reads 0..60.
std::string BrightnessReadOut(int position) { return std::to_string(position - 10); }

constexpr SliderMode kSensitivity{1, 5, 3};
constexpr SliderMode kStrength{1, 3, 2};
constexpr SliderMode kHidden{.hidden = true};
constexpr SliderMode kVagueness{0, 5, 2};
// Start 30 reads "20" through BrightnessReadOut, but the pipelines receive the position itself,
// 10..70.
constexpr SliderMode kBrightness{10, 70, 30, nullptr, BrightnessReadOut};
constexpr SliderMode kPressure{1, 5, 5, "筆圧"};
constexpr SliderMode kRoughness{1, 15, 5, "粗さ"};
constexpr SliderMode Density(int start) { return {0, 254, start, "濃度"}; }

constexpr SketchModeRow Ink(int mode, const char* title, SliderMode clarity) {
  return {.mode = mode, .title = title, .sliders = {kSensitivity, kStrength, kVagueness, kBrightness, clarity},
          .convert = FromPositions, .preview = PreviewSketch};
}
// Sketch rows put the stroke slider in the vagueness slot and the density in the brightness slot,
// so the settings carry pressure or roughness as vagueness and density as brightness.
constexpr SketchModeRow Sketch(int mode, const char* title, SliderMode stroke, int density) {
  return {.mode = mode, .title = title, .sliders = {kSensitivity, kStrength, stroke, Density(density), kHidden},
          .convert = FromPositions, .preview = PreviewSketch};
}

constexpr SketchModeRow kModes[] = {
    Ink(kColorInk, "カラーインク", {0, 100, 50}),
    Ink(kInkWash, "水墨画", {0, 100, 50}),
    Ink(kBlackInk, "黒インク", {1, 254, 128}),
    {.mode = kTrace, .title = "トレース", .sliders = {kSensitivity, kStrength, kHidden, kHidden, kHidden},
     .convert = FromPositions, .preview = PreviewSketch},
    Sketch(kColorPencil, "色鉛筆", kPressure, 200),
    Sketch(kPencil, "鉛筆", kPressure, 200),
    Sketch(kPen, "ペン", kPressure, 250),
    Sketch(kPastel, "パステル画", kRoughness, 200),
    Sketch(kCharcoal, "木炭画", kRoughness, 200),
    Sketch(kConte, "コンテ画", kRoughness, 250),
};

}  // namespace

const SketchModeRow* FindSketchMode(int mode) { return FindMode(kModes, mode); }

SketchSettings SettingsOf(int direction, const SketchPositions& p) {
  return {direction, p[0], p[1], p[2], p[3], p[4]};
}

}  // namespace sketch
