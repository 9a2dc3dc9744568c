// The blur family's dialog templates: every control inside its dialog, ids
// unique within a dialog, and the custom filter's grid in tab order.
#include <gtest/gtest.h>

#include <set>

#include "platform/core/wintypes.h"
#include "res/dialogs.h"
#include "res/resource_blur.h"

namespace {

TEST(BlurTemplates, ControlsInsideAndIdsUnique) {
  for (int id : {IDD_BLUR, IDD_UNSHARP_MASK, IDD_CUSTOM_FILTER}) {
    const DialogTemplate* t = FindDialogTemplate(id);
    ASSERT_NE(t, nullptr) << id;
    std::set<int> ids;
    for (const DialogControl& c : t->controls) {
      EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.cx <= t->cx && c.y + c.cy <= t->cy) << id << " control " << c.id;
      if (c.id != IDC_STATIC) {
        EXPECT_TRUE(ids.insert(c.id).second) << id << " repeats " << c.id;
      }
    }
    for (int needed : {IDOK, IDCANCEL, IDC_PROGRESS}) {
      EXPECT_TRUE(ids.count(needed)) << id << " lacks " << needed;
    }
  }
}

// Tab walks the grid row by row; cell (r, c) sits at 20 + 25c, 22 + 20r.
TEST(BlurTemplates, CustomFilterGridInTabOrder) {
  const DialogTemplate* t = FindDialogTemplate(IDD_CUSTOM_FILTER);
  ASSERT_NE(t, nullptr);
  int cell = 0;
  for (const DialogControl& c : t->controls) {
    if (c.kind != ControlKind::kEdit || c.id == IDC_DIVISOR) continue;
    ASSERT_LT(cell, 121);
    EXPECT_EQ(c.id, kCustomWeightIds[cell]);
    EXPECT_EQ(c.x, 20 + 25 * (cell % 11));
    EXPECT_EQ(c.y, 22 + 20 * (cell / 11));
    ++cell;
  }
  EXPECT_EQ(cell, 121);
  EXPECT_EQ(kCustomWeightIds[60], 1119);
  EXPECT_EQ(kCustomWeightIds[120], 1181);
}

}  // namespace
