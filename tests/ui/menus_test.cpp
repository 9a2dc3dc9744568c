// The menu, toolbar and accelerator tables as data.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "res/menus.h"

namespace {

// Every test below reads the main menu through this lookup.
const MenuResource& MainMenu() {
  const MenuResource* menu = FindMenuResource(IDR_MAINFRAME);
  EXPECT_NE(menu, nullptr);
  return *menu;
}

// The popup reached by following titles from the top level.
std::span<const MenuItem> PopupItems(std::span<const MenuItem> items, std::vector<std::string> path) {
  // Goes down one level per title, taking the first popup whose text equals that title. A command
  // item with the same text is skipped.
  for (const std::string& title : path) {
    bool found = false;
    for (const MenuItem& item : items) {
      if (item.type == MenuItemType::Popup && title == item.text) {
        items = item.items;
        found = true;
        break;
      }
    }
    // The failure is recorded and an empty span is returned. GroupSizes of an empty span is "0",
    // so the caller's comparison fails as well.
    if (!found) {
      ADD_FAILURE() << "no popup " << title;
      return {};
    }
  }
  return items;
}

// Collects depth first in menu order: commands add their id, popups add their commands, and
// separators add nothing. The kFilterCommandIds test relies on this order.
void CollectIds(std::span<const MenuItem> items, std::vector<int>& ids) {
  for (const MenuItem& item : items) {
    if (item.type == MenuItemType::Command) ids.push_back(item.id);
    if (item.type == MenuItemType::Popup) CollectIds(item.items, ids);
  }
}

// Sizes of the runs between separators, as "4,2"; popups count as items.
std::string GroupSizes(std::span<const MenuItem> items) {
  // Worked example: two items, a separator, then one item gives "2,1". A trailing separator ends
  // the string with ",0", and an empty span gives "0".
  std::string result;
  int run = 0;
  for (const MenuItem& item : items) {
    if (item.type == MenuItemType::Separator) {
      result += std::to_string(run) + ",";
      run = 0;
    } else {
      ++run;
    }
  }
  return result + std::to_string(run);
}

// Returns the first command with this id found depth first, or null.
const MenuItem* FindCommand(std::span<const MenuItem> items, int id) {
  for (const MenuItem& item : items) {
    if (item.type == MenuItemType::Command && item.id == id) return &item;
    if (item.type == MenuItemType::Popup)
      if (const MenuItem* found = FindCommand(item.items, id)) return found;
  }
  return nullptr;
}

TEST(MenuData, TopLevelMenusInOrder) {
  std::vector<std::string> titles;
  for (const MenuItem& item : MainMenu().items) {
    // Every top-level entry of the main menu must be a popup; none is a plain command.
    EXPECT_EQ(item.type, MenuItemType::Popup);
    titles.push_back(item.text);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"ﾌｧｲﾙ(&F)", "編集", "色補正", "フィルタ", "グラデーション", "合成",
                                              "表示(&V)", "ﾍﾙﾌﾟ(&H)"}));
}

TEST(MenuData, EveryCommandAppearsOnceInTheMainMenu) {
  std::vector<int> ids;
  CollectIds(MainMenu().items, ids);
  std::map<int, int> seen;
  for (int id : ids) ++seen[id];
  for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << id;
  // There are 200 command items across all levels, each with a distinct id and none with id 0.
  EXPECT_EQ(ids.size(), 200u);
  for (int id : ids) EXPECT_NE(id, 0);
}

TEST(MenuData, MenusOfTheFrameHaveTheirItemsAndSeparators) {
  struct Case {
    std::vector<std::string> path;
    std::string groups;
  };
  // A path lists titles from the top level down, so "合成ツール" is looked up inside "合成".
  const Case cases[] = {
      {{"ﾌｧｲﾙ(&F)"}, "2,1"},
      {{"編集"}, "2,1,3,3,2,3,3"},
      {{"色補正"}, "2,2,2,2,2"},
      {{"フィルタ"}, "2,3,4,2,4,4,4,2,2,1"},
      {{"グラデーション"}, "2"},
      {{"合成"}, "1,2"},
      {{"合成", "合成ツール"}, "3"},
      {{"表示(&V)"}, "2,3,1"},
      {{"ﾍﾙﾌﾟ(&H)"}, "1,2"},
  };
  for (const Case& c : cases) EXPECT_EQ(GroupSizes(PopupItems(MainMenu().items, c.path)), c.groups) << c.path.back();
}

// The filter menu's popups must appear in exactly this order: 28 of them, each with its own
// grouping.
TEST(MenuData, FilterSubmenusHaveTheirItemsAndSeparators) {
  const std::pair<const char*, const char*> cases[] = {
      {"ぼかし", "4,2"},           {"シャープ", "2"},           {"モザイク", "3,2,2,2,3,2"},
      {"パターン", "2,2,2,1"},     {"ガラス", "3,3"},           {"ライン", "2"},
      {"パイル", "4"},             {"明るさパイル", "4"},       {"ランダムタイル", "4"},
      {"光の拡散", "4"},           {"光源を追加", "2"},         {"ノイズ", "2,2"},
      {"明るさの", "2"},           {"輪郭", "1,3,1"},           {"エッジ", "2,3"},
      {"カラーの印刷物", "3"},     {"モノクロの印刷物", "3"},   {"単一色の印刷物", "3"},
      {"２色の印刷物", "3"},       {"質感", "2,2,1"},           {"アート", "3,4"},
      {"スケッチ", "1,3,3"},       {"スプレー", "2,4,3"},       {"カラーフィルタ", "2,2,3"},
      {"色相グラデーション", "2,2,2,1"}, {"ブラインド", "2,2,2"}, {"変形", "1,2"},
      {"その他", "2,1"},
  };
  // Submenus are looked up one level below the filter menu, not from the top level.
  std::span<const MenuItem> filter = PopupItems(MainMenu().items, {"フィルタ"});
  std::vector<std::string> titles;
  for (const MenuItem& item : filter)
    if (item.type == MenuItemType::Popup) titles.push_back(item.text);
  ASSERT_EQ(titles.size(), std::size(cases));
  for (std::size_t i = 0; i < titles.size(); ++i) {
    EXPECT_EQ(titles[i], cases[i].first);
    EXPECT_EQ(GroupSizes(PopupItems(filter, {cases[i].first})), cases[i].second) << cases[i].first;
  }
  // The gradient menu holds a submenu with its own title; the path resolves one level per title.
  EXPECT_EQ(GroupSizes(PopupItems(MainMenu().items, {"グラデーション", "グラデーション"})), "2,4,4,4");
  EXPECT_EQ(GroupSizes(PopupItems(MainMenu().items, {"グラデーション", "フェードアウト"})), "2,2,1");
}

TEST(MenuData, ItemTextsAreExact) {
  const std::pair<int, const char*> cases[] = {
      {ID_FILTER_BLUR, "ぼかし "},                       // trailing blanks are part of the text
      {ID_FILTER_STRONG_BLUR, "ぼかし強 "},
      {ID_FILTER_UNSHARP_MASK, "アンシャープマスク "},
      {ID_EDIT_FILL, "塗りつぶし "},
      {ID_FILTER_NOISE_ADD, "ノイズを加える "},
      {ID_FILTER_NOISE_REMOVE, "ノイズを除去"},
      {ID_FILTER_CUSTOM, "カスタムフィルタ "},
      {ID_FILTER_GAUSSIAN_BLUR, "ガウスぼかし"},
      {ID_COLOR_HUE_SATURATION, "色相・彩度"},
      {ID_FILTER_PRINT_TWO_COLOR_THREE_LEVEL, "３値化"},  // full-width digit
      {ID_FILTER_MOSAIC_RANDOM_HORIZONTAL, "ランダム（横）"},
      {ID_FILTER_ART_SAND_WHITE_BASE, "砂絵（単一色・白ベース）"},
      {ID_FILTER_BLINDS_LEFT_DIAGONAL, "左斜め"},
      {ID_GRADIENT_CENTER_TO_ALL_SIDES, "中心から上下左右へ"},
      {ID_EDIT_ROTATE_90_CW, "時計回りに90度回転"},
      {ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"},
      {ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報(&A)..."},
      {ID_COMPOSE_TOOL_DIAGONAL, "斜め"},
  };
  for (const auto& [id, text] : cases) {
    const MenuItem* item = FindCommand(MainMenu().items, id);
    ASSERT_NE(item, nullptr) << id;
    // EXPECT_STREQ compares every character, so a missing trailing blank or a half-width digit
    // fails.
    EXPECT_STREQ(item->text, text) << id;
  }
}

// The shared filter update handler serves exactly the edit items but undo
// and redo and every item of the colour, filter and gradient menus.
TEST(MenuData, FilterCommandIdsAreTheFilterAndEditItems) {
  std::vector<int> expected;
  // The four menus are collected in this order and concatenated, so the table must list the ids in
  // the same order, not just as the same set.
  for (const char* title : {"編集", "色補正", "フィルタ", "グラデーション"}) CollectIds(PopupItems(MainMenu().items, {title}), expected);
  // std::erase removes every occurrence of the id, and the main-menu test shows there is only one.
  std::erase(expected, ID_EDIT_UNDO_STEP);
  std::erase(expected, ID_EDIT_REDO_STEP);
  EXPECT_EQ(std::vector<int>(std::begin(kFilterCommandIds), std::end(kFilterCommandIds)), expected);
  EXPECT_EQ(expected.size(), 181u);
}

TEST(MenuData, OnlyViewAndComposeToolItemsCarryACheckMark) {
  std::set<int> checked;
  // Held in a std::function so that the lambda can call itself for nested popups.
  std::function<void(std::span<const MenuItem>)> walk = [&](std::span<const MenuItem> items) {
    for (const MenuItem& item : items) {
      if (item.type == MenuItemType::Command && item.checked) checked.insert(item.id);
      if (item.type == MenuItemType::Popup) walk(item.items);
    }
  };
  walk(MainMenu().items);
  // This is the full set of nine; a check mark on any other command fails the comparison.
  EXPECT_EQ(checked, (std::set<int>{ID_VIEW_FIT, ID_VIEW_ACTUAL_SIZE, ID_VIEW_SHOW_TOOLBAR, ID_VIEW_SHOW_STATUS_BAR,
                                    ID_VIEW_SHOW_HISTORY_LIST, ID_VIEW_FULL_SCREEN, ID_COMPOSE_TOOL_DIAGONAL,
                                    ID_COMPOSE_TOOL_HORIZONTAL, ID_COMPOSE_TOOL_VERTICAL}));
}

TEST(MenuData, ContextMenuOffersFitAndActualSize) {
  const MenuResource* menu = FindMenuResource(IDR_CONTEXT_MENU);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->items.size(), 1u);
  ASSERT_EQ(menu->items[0].type, MenuItemType::Popup);
  std::span<const MenuItem> items = menu->items[0].items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].id, ID_VIEW_FIT);
  EXPECT_STREQ(items[0].text, "画面にフィット");
  EXPECT_EQ(items[1].id, ID_VIEW_ACTUAL_SIZE);
  EXPECT_STREQ(items[1].text, "等倍で表示");
  // Lookups are by kind: IDR_TOOLBAR names a toolbar resource but no menu resource.
  EXPECT_EQ(FindMenuResource(IDR_TOOLBAR), nullptr);
}

TEST(MenuData, ToolbarButtonsSeparatorsAndTooltips) {
  const ToolbarResource* bar = FindToolbarResource(IDR_TOOLBAR);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->imageWidth, 16);
  EXPECT_EQ(bar->imageHeight, 15);
  const std::pair<int, const char*> expected[] = {
      {ID_FILE_OPEN_IMAGE, "ファイルを開く"}, {ID_FILE_SAVE_IMAGE_AS, "別名で保存"}, {0, ""},
      {ID_EDIT_UNDO_STEP, "元に戻す"},        {ID_EDIT_REDO_STEP, "やり直す"},       {0, ""},
      {ID_VIEW_FIT, "画面にフィット"},        {ID_VIEW_ACTUAL_SIZE, "等倍で表示"},   {0, ""},
      {ID_VIEW_FULL_SCREEN, "全画面表示"},    {ID_HELP_HOME_PAGE, "作者のHP"},
  };
  ASSERT_EQ(bar->buttons.size(), std::size(expected));
  for (std::size_t i = 0; i < bar->buttons.size(); ++i) {
    const ToolbarButton& button = bar->buttons[i];
    EXPECT_EQ(button.id, expected[i].first) << i;
    EXPECT_STREQ(button.tooltip, expected[i].second) << i;
    // The image is null exactly for the separators, whose id is 0 and whose tooltip is empty.
    EXPECT_EQ(button.image == nullptr, button.id == 0) << i;
  }
  // The main frame's id has a menu and an accelerator table but no toolbar.
  EXPECT_EQ(FindToolbarResource(IDR_MAINFRAME), nullptr);
}

TEST(MenuData, AcceleratorsReachOnlyFrameworkCommands) {
  const AcceleratorTable* table = FindAcceleratorTable(IDR_MAINFRAME);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->entries.size(), 14u);
  std::set<std::pair<unsigned, int>> keys;
  for (const Accelerator& accel : table->entries) {
    // Every accelerator's id must be ID_FILE_NEW or higher.
    EXPECT_GE(accel.id, ID_FILE_NEW) << "the program's own commands have no key";
    // Uniqueness is per pair of modifiers and key, so the same key may appear with different
    // modifiers.
    EXPECT_TRUE(keys.insert({accel.modifiers, static_cast<int>(accel.key)}).second) << "key used twice";
  }
  EXPECT_EQ(FindAcceleratorTable(IDR_TOOLBAR), nullptr);
}

}  // namespace
