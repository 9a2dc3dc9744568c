// ---- The families of commands: the one central list ------------------------
//
// Every filter and edit command belongs to a family. A family lives in its
// own folder filters/<family>/ and in its own files of res/:
//
//   filters/<family>/<family>commands.h, .cpp
//       the command target (a CFamilyCommands, app/familycommands.h): its
//       handlers, its command table (id -> handler, id -> update handler
//       when the item has its own) and DEFINE_FAMILY_COMMANDS(<Name>, class)
//   filters/<family>/pmimage_<family>.h
//       the family's CPmImage methods, declared inside the class (the build
//       lists these files for engine/pmimage.h)
//   filters/<family>/*.cpp, *.h
//       the methods' pixel code and preview routines (no Qt)
//   filters/<family>/*dlg.h, *dlg.cpp
//       the family's dialogs
//   res/resource_<family>.h
//       the family's dialog, control and string ids beyond the shared ones
//       of res/resource.h (command ids are all in res/commands.h, which the
//       menus speak)
//   res/dialog_<family>.cpp
//       the family's dialog templates, returned by <Family>DialogTemplates()
//       (the build lists these functions for res/dialogs.cpp)
//
// Adding a command to a family: its handler and table row in
// <family>commands.*, its image method in pmimage_<family>.h and the
// family's pixel code, its dialog (if new) in the family's *dlg.* and
// res/dialog_<family>.cpp with its ids in res/resource_<family>.h, its
// history name and progress rule as a row of the command registry test
// (tests/app/registry_test.cpp). Nothing outside the family's folder and
// its res/ files changes.
//
// Adding a family: the files above, and its FAMILY(<Name>) line below.
//
// What several families share (a dialog, a mode table, pixel routines)
// lives in filters/common. A family includes its own folder, filters/common
// and the layers below it, never another family's folder; nothing in app/,
// engine/ or platform/ includes filters/ (tests/layers/includes.cmake).
//
// The document routes a command to the families in this order, after the
// view and before its own table; an id has one handler in all of them
// (the registry test checks it).
#include <memory>
#include <vector>

#include "app/familycommands.h"

// One line per family: FAMILY(<Name>) for the factory Make<Name>Commands.
#define PM_FAMILIES(FAMILY) \
  FAMILY(Tone)            \
  FAMILY(ColorFilter)     \
  FAMILY(Geometry)        \
  FAMILY(Mosaic)          \
  FAMILY(Plane)           \
  FAMILY(Blur)            \
  FAMILY(Art)             \
  FAMILY(Noise)           \
  FAMILY(Masked)          \
  FAMILY(Print)           \
  FAMILY(Size)            \
  FAMILY(Gradient)        \
  FAMILY(PolygonMosaic)   \
  FAMILY(Pattern)         \
  FAMILY(GlassEffect)     \
  FAMILY(Sketch)          \
  FAMILY(Paint)           \
  FAMILY(Blinds)          \
  FAMILY(Deform)          \
  FAMILY(Liquid)          \
  FAMILY(SprayArt)        \
  FAMILY(SprayMove)       \
  FAMILY(LightSource)     \
  FAMILY(HueGradient)     \
  FAMILY(LightDiffusion)  \
  /* every line above ends in a backslash */

#define PM_DECLARE_FAMILY(name) std::unique_ptr<CFamilyCommands> Make##name##Commands(CLumivaneDoc& doc);
PM_FAMILIES(PM_DECLARE_FAMILY)
#undef PM_DECLARE_FAMILY

std::vector<std::unique_ptr<CFamilyCommands>> MakeFamilyCommands(CLumivaneDoc& doc) {
  std::vector<std::unique_ptr<CFamilyCommands>> families;
#define PM_MAKE_FAMILY(name) families.push_back(Make##name##Commands(doc));
  PM_FAMILIES(PM_MAKE_FAMILY)
#undef PM_MAKE_FAMILY
  return families;
}
