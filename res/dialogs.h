// Dialog templates: plain data describing each dialog window and its
// controls, positions and sizes in dialog units. The Qt dialog class
// (platform/ui/dialog.h) builds its window from them.
//
// A template is written as a constexpr array of controls made with the
// builders below, in tab (and creation) order, plus one DialogTemplate
// entry. Each family file (res/dialog_*.cpp) exposes its entries through a
// function <Name>DialogTemplates named in the list of res/dialogs.cpp;
// FindDialogTemplate searches them all.
#pragma once

#include <span>
#include <vector>

#include "res/resource.h"

enum class ControlKind : unsigned char {
  kStaticText,     // left-aligned, word-wrapped text
  kGroupBox,       // a titled frame drawn behind other controls
  kPushButton,
  kDefPushButton,  // pressed by Enter while no other push button has focus
  kCheckBox,
  kRadioButton,    // checking one unchecks the others of its group
  kEdit,           // single-line edit
  kTrackbar,
  kFrame,          // black-frame static: thumbnails and previews are drawn in it
  kProgress,
  kListBox,
  kComboBox,       // drop-down list
  kUpDown,         // arrows that step a position, with an optional buddy edit
};

// Control style flags; each kind reads the ones that concern it.
namespace ctl {
constexpr unsigned kHidden = 1u << 0;       // created not visible
constexpr unsigned kDisabled = 1u << 1;     // created disabled
constexpr unsigned kGroup = 1u << 2;        // starts a group; a group runs to the next control that starts one
constexpr unsigned kTabStop = 1u << 3;      // reached with Tab
constexpr unsigned kBorder = 1u << 4;       // edit, list box, progress bar
constexpr unsigned kReadOnly = 1u << 5;     // edit
constexpr unsigned kAlignRight = 1u << 6;   // edit, static text; up-down: sits at its buddy's right edge
constexpr unsigned kAlignCenter = 1u << 7;  // static text
constexpr unsigned kNumber = 1u << 8;       // edit: the keyboard types digits only
constexpr unsigned kTicksBoth = 1u << 9;    // trackbar: tick marks on both sides
constexpr unsigned kNoTicks = 1u << 10;     // trackbar: no tick marks
constexpr unsigned kVertical = 1u << 11;    // trackbar, progress bar
constexpr unsigned kSmooth = 1u << 12;      // progress bar: a solid bar
constexpr unsigned kSort = 1u << 13;        // list box, combo box: entries kept sorted
constexpr unsigned kVScroll = 1u << 14;     // list box, combo box: vertical scroll bar
constexpr unsigned kNotify = 1u << 15;      // list box: selection notifications
constexpr unsigned kAutoBuddy = 1u << 16;   // up-down: the control before it is its buddy
constexpr unsigned kSetBuddyInt = 1u << 17; // up-down: writes its position into the buddy as plain digits
constexpr unsigned kArrowKeys = 1u << 18;   // up-down: Up and Down keys in the buddy step it
}  // namespace ctl

// Dialog style flags.
namespace dlgstyle {
constexpr unsigned kModalFrame = 1u << 0;
constexpr unsigned kCaption = 1u << 1;  // title bar
constexpr unsigned kSysMenu = 1u << 2;  // close box in the title bar
constexpr unsigned kChild = 1u << 3;    // embedded in another window, no frame
constexpr unsigned kStandard = kModalFrame | kCaption | kSysMenu;
}  // namespace dlgstyle

// The program's dialog font.
constexpr const char* kDialogFontName = "ＭＳ Ｐゴシック";
constexpr int kDialogFontPoints = 9;

struct DialogControl {
  ControlKind kind;
  const char* text;  // never null ("" for none)
  int id;
  int x, y, cx, cy;  // dialog units
  unsigned style;
  std::span<const char* const> items = {};  // list and combo boxes: entries added at creation
};

struct DialogTemplate {
  int id;
  const char* caption;
  int x, y, cx, cy;  // dialog units; cx, cy: the client area
  std::span<const DialogControl> controls;
  unsigned style = dlgstyle::kStandard;
  const char* fontName = kDialogFontName;
  int fontPoints = kDialogFontPoints;
};

// The template of a dialog id; null for an unknown id.
const DialogTemplate* FindDialogTemplate(int id);
// Every template of every file (res/dialogs.cpp lists the files).
std::vector<const DialogTemplate*> AllDialogTemplates();

// ---- builders (defaults are the styles these controls usually have) -----------
namespace dlg {
using namespace ctl;

constexpr DialogControl StaticText(const char* text, int id, int x, int y, int cx, int cy, unsigned style = 0) {
  return {ControlKind::kStaticText, text, id, x, y, cx, cy, style};
}
constexpr DialogControl GroupBox(const char* text, int id, int x, int y, int cx, int cy, unsigned style = 0) {
  return {ControlKind::kGroupBox, text, id, x, y, cx, cy, style};
}
constexpr DialogControl PushButton(const char* text, int id, int x, int y, int cx, int cy,
                                   unsigned style = kTabStop) {
  return {ControlKind::kPushButton, text, id, x, y, cx, cy, style};
}
constexpr DialogControl DefPushButton(const char* text, int id, int x, int y, int cx, int cy,
                                      unsigned style = kTabStop) {
  return {ControlKind::kDefPushButton, text, id, x, y, cx, cy, style};
}
constexpr DialogControl CheckBox(const char* text, int id, int x, int y, int cx, int cy,
                                 unsigned style = kTabStop) {
  return {ControlKind::kCheckBox, text, id, x, y, cx, cy, style};
}
// The first radio of a group carries kGroup (and usually kTabStop).
constexpr DialogControl RadioButton(const char* text, int id, int x, int y, int cx, int cy, unsigned style = 0) {
  return {ControlKind::kRadioButton, text, id, x, y, cx, cy, style};
}
constexpr DialogControl Edit(int id, int x, int y, int cx, int cy, unsigned style = kBorder | kTabStop) {
  return {ControlKind::kEdit, "", id, x, y, cx, cy, style};
}
// The read-out beside a slider: bordered, read-only, right-aligned.
constexpr DialogControl ReadOut(int id, int x, int y, int cx, int cy) {
  return Edit(id, x, y, cx, cy, kBorder | kReadOnly | kAlignRight | kTabStop);
}
constexpr DialogControl Trackbar(int id, int x, int y, int cx, int cy, unsigned style = kTicksBoth | kTabStop) {
  return {ControlKind::kTrackbar, "", id, x, y, cx, cy, style};
}
constexpr DialogControl Frame(int id, int x, int y, int cx, int cy, unsigned style = 0) {
  return {ControlKind::kFrame, "", id, x, y, cx, cy, style};
}
constexpr DialogControl ProgressBar(int id, int x, int y, int cx, int cy, unsigned style = kBorder | kSmooth) {
  return {ControlKind::kProgress, "", id, x, y, cx, cy, style};
}
constexpr DialogControl ListBox(int id, int x, int y, int cx, int cy, unsigned style = kBorder | kVScroll | kNotify,
                                std::span<const char* const> items = {}) {
  return {ControlKind::kListBox, "", id, x, y, cx, cy, style, items};
}
// cy is the height of the control with its list dropped down.
constexpr DialogControl ComboBox(int id, int x, int y, int cx, int cy, unsigned style = kVScroll | kTabStop,
                                 std::span<const char* const> items = {}) {
  return {ControlKind::kComboBox, "", id, x, y, cx, cy, style, items};
}
constexpr DialogControl UpDown(int id, int x, int y, int cx, int cy,
                               unsigned style = kAutoBuddy | kSetBuddyInt | kArrowKeys | kAlignRight) {
  return {ControlKind::kUpDown, "", id, x, y, cx, cy, style};
}
}  // namespace dlg
