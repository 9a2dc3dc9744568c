#include "res/dialogs.h"

namespace {
using TableFn = std::span<const DialogTemplate> (*)();
}  // namespace

// Every res/dialog_<name>.cpp defines one <Name>DialogTemplates(); the build
// lists them in dialog_tables.inc as DIALOGS(<Name>) lines, so a family's
// templates need no line here.
#define DIALOGS(name) std::span<const DialogTemplate> name##DialogTemplates();
#include "res/dialog_tables.inc"
#undef DIALOGS

namespace {
constexpr TableFn kTables[] = {
#define DIALOGS(name) name##DialogTemplates,
#include "res/dialog_tables.inc"
#undef DIALOGS
};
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
