// Mode tables of the dialogs that serve several commands. Plain data and
// plain functions, no Qt: the command handler, the dialog and its preview
// read the same row, and a test can run a row's conversion on its own.
//
// A row says what the dialog shows in that mode (title, per slider its
// range, start, caption, read-out form or that it is hidden, other controls
// hidden or shown, other captions) and how the control settings become the
// method's arguments (convert), and names the preview routine that takes
// those arguments. A family defines its rows as one constexpr table:
//
//   using ToneLevelMode = DialogMode<1, ToneLevelArgs (*)(const std::array<int, 1>&),
//                                    void (*)(BYTE*, int, int, const ToneLevelArgs&)>;
//   constexpr ToneLevelMode kToneLevelModes[] = {
//       {.mode = kContrast, .title = "コントラスト", .sliders = {{{-100, 100, 0, ""}}},
//        .convert = ContrastArgs, .preview = PreviewContrast},
//       ...
//   };
//   const ToneLevelMode* FindToneLevelMode(int mode) { return FindMode(kToneLevelModes, mode); }
//
// The dialog names the look-up (DeclareModes(mode, FindToneLevelMode)) and
// the preview scaffold applies the row's look; the handler and the preview
// call row.convert on the positions.
//
// The same form carries the larger dialogs: a spray row gives slider 1's
// range and caption, slider 2 shown with its range or left hidden, the
// colour group in `shown` with its caption in `texts`, the "°" read-out,
// and its colour's profile key in `extra`; a two-colour row hides the
// groups its mode does not use and converts the slider to the bias factor
// (position x 0.01); a sketch row sets five sliders, hides the ones its
// mode leaves out and reads slider 4 as position - 10 in the ink modes.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

// How one slider looks in a mode. A slider with a range (minimum below
// maximum) is shown with that range, start and caption; one with hidden
// set is hidden with its read-out and caption; one the row leaves empty
// keeps the template's look and the position the data exchange gave it.
struct SliderMode {
  int minimum = 0;
  int maximum = 0;
  int start = 0;
  // The caption's text; null leaves the template's text.
  const char* caption = nullptr;
  // The read-out's text of a position; null shows it in plain decimal.
  std::string (*readOut)(int position) = nullptr;
  bool hidden = false;

  constexpr bool HasRange() const { return !hidden && minimum < maximum; }
};

// A text a mode gives to a control other than a slider's caption.
struct ControlText {
  int id;
  const char* text;
};

// What the dialog shows in one mode, without the mode's argument types.
struct ModeView {
  const char* title = nullptr;  // null leaves the template's title
  std::span<const SliderMode> sliders;
  std::span<const int> hidden;  // further controls hidden in this mode
  std::span<const int> shown;   // controls the template creates hidden, shown in this mode
  std::span<const ControlText> texts;
};

// The look of a mode that only changes the dialog's title.
constexpr ModeView TitleOnly(const char* title) {
  ModeView view;
  view.title = title;
  return view;
}

// What a family's rows carry besides the common columns (a profile key of a
// drawing colour, say); nothing by default.
struct NoModeExtra {};

// One row of a mode table. Convert maps the dialog's settings (usually the
// slider positions in declaration order) to the method's arguments;
// preview is the routine that shows those arguments on a preview buffer.
template <std::size_t Sliders, class ConvertFn, class PreviewFn, class Extra = NoModeExtra>
struct DialogMode {
  int mode = 0;  // the number the handler writes into the dialog's `mode`
  const char* title = nullptr;
  std::array<SliderMode, Sliders> sliders{};
  ConvertFn convert = nullptr;
  PreviewFn preview = nullptr;
  std::span<const int> hidden = {};
  std::span<const int> shown = {};
  std::span<const ControlText> texts = {};
  Extra extra = {};
};

template <std::size_t Sliders, class ConvertFn, class PreviewFn, class Extra>
constexpr ModeView View(const DialogMode<Sliders, ConvertFn, PreviewFn, Extra>& row) {
  return {row.title, row.sliders, row.hidden, row.shown, row.texts};
}

// The row of a mode number; null for a number the table does not have.
template <class Row, std::size_t N>
constexpr const Row* FindMode(const Row (&table)[N], int mode) {
  for (const Row& row : table)
    if (row.mode == mode) return &row;
  return nullptr;
}

// ---- read-out forms -----------------------------------------------------------------
// A position in tenths: 5 reads "0.5", 25 "2.5", 50 "5.0".
inline std::string FormatTenths(int position) {
  if (position >= 0 && position < 10) return "0." + std::to_string(position);
  std::string text = std::to_string(position);
  text.insert(text.size() - 1, ".");
  return text;
}
