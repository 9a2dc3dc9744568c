// The light-source dialog's three modes: what the dialog shows in each,
// the profile entry of its colour, and the command's name. Plain data, no
// Qt: the handler and the dialog read the same row.
#pragma once

#include <span>

#include "app/dialogmodes.h"

namespace lightsource {

constexpr const char* kColorSection = "color";

enum LightSourceModeNumber { kSphere = 0, kCrossLaser = 1, kPictureFrame = 2 };

struct LightSourceMode {
  int mode = 0;
  const char* title = nullptr;  // the caption, status text and history entry
  std::span<const ControlText> texts;  // the three captions
  std::span<const SliderMode> sliders;  // the frame's hides the spread
  const char* colorKey = nullptr;  // entry in kColorSection, white by default
};

// The row of a mode; null for a number the dialog does not have.
const LightSourceMode* FindLightSourceMode(int mode);

inline ModeView View(const LightSourceMode& row) { return {row.title, row.sliders, {}, {}, row.texts}; }

}  // namespace lightsource
