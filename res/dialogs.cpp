#include "res/dialogs.h"

namespace {
// Every file's templates; a new family file adds its function here.
using TableFn = std::span<const DialogTemplate> (*)();
constexpr TableFn kTables[] = {
    SaveOptionDialogTemplates,
    MosaicDialogTemplates,
    FrameDialogTemplates,
    DocumentDialogTemplates,
    ColorFilterDialogTemplates,
    ToneDialogTemplates,
    PrintDialogTemplates,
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
