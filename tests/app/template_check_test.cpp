// Every dialog template of every res/ file (the list FindDialogTemplate
// searches): one template per dialog id, control ids unique within their
// dialog, every control inside its dialog. That the code of a dialog asks
// only for controls its template holds is checked wherever a command opens
// it (registry_test.cpp).
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/core/wintypes.h"
#include "res/dialogs.h"

TEST(AllDialogTemplates, IdsAreUniqueAndControlsLieInsideTheirDialog) {
  const std::vector<const DialogTemplate*> all = AllDialogTemplates();
  ASSERT_FALSE(all.empty());
  std::map<int, int> dialogs;
  for (const DialogTemplate* t : all) ++dialogs[t->id];
  for (const auto& [id, n] : dialogs) EXPECT_EQ(n, 1) << "dialog " << id << " has " << n << " templates";

  for (const DialogTemplate* t : all) {
    SCOPED_TRACE("dialog " + std::to_string(t->id));
    EXPECT_EQ(FindDialogTemplate(t->id), t);
    EXPECT_GT(t->cx, 0);
    EXPECT_GT(t->cy, 0);
    std::set<int> ids;
    for (const DialogControl& c : t->controls) {
      SCOPED_TRACE("control " + std::to_string(c.id));
      if (c.id != IDC_STATIC) {
        EXPECT_TRUE(ids.insert(c.id).second) << "id used twice";
      }
      EXPECT_GE(c.x, 0);
      EXPECT_GE(c.y, 0);
      EXPECT_GT(c.cx, 0);
      EXPECT_GT(c.cy, 0);
      // A combo box's height includes its dropped-down list, which may
      // reach beyond the dialog.
      EXPECT_LE(c.x + c.cx, t->cx);
      if (c.kind != ControlKind::kComboBox) {
        EXPECT_LE(c.y + c.cy, t->cy);
      }
    }
  }
}
