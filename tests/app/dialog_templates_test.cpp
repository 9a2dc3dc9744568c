// The templates of the document's dialogs.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/wintypes.h"
#include "res/dialogs.h"

// Checks each listed dialog template against a fixed caption, size in dialog units, style bits and
// control order, and checks that every control's rectangle ends inside the dialog's own width and
// height.
TEST(DocumentDialogTemplates, CaptionsSizesAndControls) {
  struct Case {
    int id;
    const char* caption;
    int cx, cy;
    unsigned style;
    std::vector<int> controls;  // in tab order
  };
  const Case cases[] = {
      {IDD_COMPOSE_IMAGE, "合成画像の設定", 323, 213, dlgstyle::kStandard,
       {IDC_THUMBNAIL, IDC_HISTORY_LIST, IDC_STATIC, IDOK, IDCANCEL}},
      {IDD_COMPOSE_MODE, "合成モード", 177, 57, dlgstyle::kCaption | dlgstyle::kSysMenu, {IDC_STATIC, IDOK, IDCANCEL}},
      {IDD_CUSTOM_FILE, "", 271, 68, dlgstyle::kChild, {IDC_VALUE3, IDC_VALUE1, IDC_VALUE2}},
      {IDD_MASK_OPEN, "マスクを開く", 179, 94, dlgstyle::kStandard,
       {IDOK, IDCANCEL, IDC_STATIC, IDC_RADIO1, IDC_RADIO2, IDC_RADIO3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    const DialogTemplate* t = FindDialogTemplate(c.id);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->caption, c.caption);
    EXPECT_EQ(t->cx, c.cx);
    EXPECT_EQ(t->cy, c.cy);
    EXPECT_EQ(t->style, c.style);
    std::vector<int> ids;
    for (const DialogControl& control : t->controls) {
      ids.push_back(control.id);
      // A control whose x plus cx, or y plus cy, passes the template's cx or cy would reach past
      // the dialog's edge; e.g. a control at x 300 with cx 30 in the 323-wide compose dialog fails
      // here.
      EXPECT_LE(control.x + control.cx, t->cx);
      EXPECT_LE(control.y + control.cy, t->cy);
    }
    // Comparing the whole id list checks both the set of controls and their order, so an added,
    // dropped or reordered control fails.
    EXPECT_EQ(ids, c.controls);
  }
  // The panel's fields only show.
  for (const DialogControl& control : FindDialogTemplate(IDD_CUSTOM_FILE)->controls)
    EXPECT_TRUE(control.style & ctl::kReadOnly);
  // The merge choice is one group of three radios.
  const auto& mask = FindDialogTemplate(IDD_MASK_OPEN)->controls;
  // Index 3 is the first radio in the expected order, so the group mark must start there and, by
  // the next check, nowhere else.
  EXPECT_TRUE(mask[3].style & ctl::kGroup);
  EXPECT_EQ(std::count_if(mask.begin(), mask.end(), [](const DialogControl& d) { return d.style & ctl::kGroup; }), 1);
}
