#include "res/dialogs.h"

namespace {
// Every file's template table, one line per file: DIALOGS(<Name>) names the
// function <Name>DialogTemplates that res/dialog_<name>.cpp defines. A new
// family with dialogs adds its line here.
#define PM_DIALOG_TABLES(DIALOGS) \
  DIALOGS(SaveOption)             \
  DIALOGS(Mosaic)                 \
  DIALOGS(Frame)                  \
  DIALOGS(Document)               \
  DIALOGS(ColorFilter)            \
  DIALOGS(Tone)                   \
  DIALOGS(Print)

using TableFn = std::span<const DialogTemplate> (*)();
}  // namespace

#define PM_DECLARE_TABLE(name) std::span<const DialogTemplate> name##DialogTemplates();
PM_DIALOG_TABLES(PM_DECLARE_TABLE)
#undef PM_DECLARE_TABLE

namespace {
#define PM_TABLE(name) name##DialogTemplates,
constexpr TableFn kTables[] = {PM_DIALOG_TABLES(PM_TABLE)};
#undef PM_TABLE
}  // namespace

const DialogTemplate* FindDialogTemplate(int id) {
  for (TableFn table : kTables)
    for (const DialogTemplate& t : table())
      if (t.id == id) return &t;
  return nullptr;
}

std::vector<const DialogTemplate*> AllDialogTemplates() {
  std::vector<const DialogTemplate*> all;
  for (TableFn table : kTables)
    for (const DialogTemplate& t : table()) all.push_back(&t);
  return all;
}
