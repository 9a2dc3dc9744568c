// Menus, toolbar and accelerators as plain data. The window layer builds its
// menu bar, pop-up menus, toolbar and keyboard shortcuts from these tables.
#pragma once

#include <span>

#include "res/commands.h"

// ---- menus -------------------------------------------------------------------

enum class MenuItemType { Command, Separator, Popup };

struct MenuItem {
  MenuItemType type = MenuItemType::Separator;
  int id = 0;                       // command id of a Command item, 0 otherwise
  const char* text = "";            // UTF-8; '&' marks the mnemonic letter
  bool checked = false;             // the item carries a check mark in the resource
  std::span<const MenuItem> items;  // the items of a Popup
};

constexpr MenuItem MenuCommand(int id, const char* text, bool checked = false) {
  return {MenuItemType::Command, id, text, checked, {}};
}
constexpr MenuItem MenuSeparator() { return {}; }
constexpr MenuItem MenuPopup(const char* text, std::span<const MenuItem> items) {
  return {MenuItemType::Popup, 0, text, false, items};
}

struct MenuResource {
  int id = 0;
  std::span<const MenuItem> items;  // the top level: popups for a menu bar
};

// IDR_MAINFRAME (the main menu) or IDR_CONTEXT_MENU; null for any other id.
const MenuResource* FindMenuResource(int id);

// ---- accelerators --------------------------------------------------------------

// Keys as the original platform numbers them: letters by their upper-case
// character code, the others by their virtual-key code.
enum class AccelKey : int {
  Backspace = 0x08,
  Insert = 0x2D,
  Delete = 0x2E,
  F6 = 0x75,
};
constexpr AccelKey AccelLetter(char upper) { return static_cast<AccelKey>(upper); }

enum AccelModifier : unsigned {
  ACCEL_NONE = 0,
  ACCEL_SHIFT = 1,
  ACCEL_CONTROL = 2,
  ACCEL_ALT = 4,
};

struct Accelerator {
  unsigned modifiers = ACCEL_NONE;
  AccelKey key = AccelKey::F6;
  int id = 0;
};

struct AcceleratorTable {
  int id = 0;
  std::span<const Accelerator> entries;
};

// IDR_MAINFRAME; null for any other id.
const AcceleratorTable* FindAcceleratorTable(int id);

// ---- toolbar -------------------------------------------------------------------

struct ToolbarButton {
  int id = 0;                         // 0: a separator
  const char* tooltip = "";           // UTF-8
  const char* const* image = nullptr; // XPM of the button's image
};

struct ToolbarResource {
  int id = 0;
  int imageWidth = 0;
  int imageHeight = 0;
  std::span<const ToolbarButton> buttons;
};

// IDR_TOOLBAR; null for any other id.
const ToolbarResource* FindToolbarResource(int id);
