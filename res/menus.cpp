/*
 * Holds the main menu tree, the view's pop-up menu, the main accelerator table and the toolbar as
 * constant tables, and looks each up by resource id. Menus are built bottom-up: each leaf array is
 * defined before the MenuPopup that names it, and kMainMenu, the root, names the top-level arrays.
 * An array must therefore appear above its first use. The three Find functions scan their table
 * with FindById and return a pointer into static data, or null for an unknown id.
 */
#include "res/menus.h"

namespace {

// ---- main menu -------------------------------------------------------------------

constexpr MenuItem kFile[] = {
    MenuCommand(ID_FILE_OPEN_IMAGE, "ファイルを開く"),
    MenuCommand(ID_FILE_SAVE_IMAGE_AS, "別名で保存"),
    MenuSeparator(),
    MenuCommand(ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"),
};

// Undo and redo here send ID_EDIT_UNDO_STEP and ID_EDIT_REDO_STEP, the same ids as the toolbar's
// undo and redo buttons. They differ from ID_EDIT_UNDO, which Ctrl+Z and Alt+Backspace send below.
// The fill item's text also ends in a blank.
constexpr MenuItem kEdit[] = {
    MenuCommand(ID_EDIT_UNDO_STEP, "元に戻す"),
    MenuCommand(ID_EDIT_REDO_STEP, "やり直す"),
    MenuSeparator(),
    MenuCommand(ID_EDIT_FILL, "塗りつぶし "),
    MenuSeparator(),
    MenuCommand(ID_EDIT_FLIP_HORIZONTAL, "水平方向に反転"),
    MenuCommand(ID_EDIT_FLIP_VERTICAL, "垂直方向に反転"),
    MenuCommand(ID_EDIT_FLIP_BOTH, "水平・垂直に反転"),
    MenuSeparator(),
    MenuCommand(ID_EDIT_ROTATE_90_CW, "時計回りに90度回転"),
    MenuCommand(ID_EDIT_ROTATE_90_CCW, "反時計回りに90度回転"),
    MenuCommand(ID_EDIT_ROTATE_180, "180度回転"),
    MenuSeparator(),
    MenuCommand(ID_EDIT_RESIZE, "拡大・縮小"),
    MenuCommand(ID_EDIT_FINE_SHRINK, "綺麗に縮小"),
    MenuSeparator(),
    MenuCommand(ID_EDIT_HALF_FLIP_HORIZONTAL, "水平に半分を反転"),
    MenuCommand(ID_EDIT_HALF_FLIP_VERTICAL, "垂直に半分を反転"),
    MenuCommand(ID_EDIT_HALF_FLIP_BOTH, "水平・垂直に半分を反転"),
    MenuSeparator(),
    MenuCommand(ID_EDIT_REDUCED_IMAGE_WOVEN, "縮小画像（織り込む）"),
    MenuCommand(ID_EDIT_REDUCED_IMAGE_TRANSLUCENT, "縮小画像（半透明）"),
    MenuCommand(ID_EDIT_REDUCED_IMAGE_KALEIDOSCOPE, "縮小画像（万華鏡）"),
};

// Ten commands in five pairs split by four separators. The histogram item's text matches the
// caption of the IDD_HISTOGRAM template in res/dialog_tone.cpp.
constexpr MenuItem kColor[] = {
    MenuCommand(ID_COLOR_BRIGHTNESS, "明るさ"),
    MenuCommand(ID_COLOR_CONTRAST, "コントラスト"),
    MenuSeparator(),
    MenuCommand(ID_COLOR_HUE_SATURATION, "色相・彩度"),
    MenuCommand(ID_COLOR_BALANCE, "カラーバランス"),
    MenuSeparator(),
    MenuCommand(ID_COLOR_HISTOGRAM, "ヒストグラム補正"),
    MenuCommand(ID_COLOR_GAMMA, "ガンマ補正"),
    MenuSeparator(),
    MenuCommand(ID_COLOR_TWO_TONE, "二階調"),
    MenuCommand(ID_COLOR_GRAYSCALE, "グレースケール"),
    MenuSeparator(),
    MenuCommand(ID_COLOR_POSTERIZE, "ポスタリゼーション"),
    MenuCommand(ID_COLOR_INVERT, "反転"),
};

// The submenus of "フィルタ" and "グラデーション". Several item texts end in a
// blank on purpose: they are shown exactly as the menus have always read.
constexpr MenuItem kFilterBlur[] = {
    MenuCommand(ID_FILTER_BLUR, "ぼかし "),
    MenuCommand(ID_FILTER_STRONG_BLUR, "ぼかし強 "),
    MenuCommand(ID_FILTER_FLOW_BLUR, "流れるように "),
    MenuCommand(ID_FILTER_GAUSSIAN_BLUR, "ガウスぼかし"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_HAZE, "もやをかける"),
    MenuCommand(ID_FILTER_DULL, "くすませる"),
};

// Both item texts end in a blank, while the title kFilter gives this popup, シャープ, has none.
constexpr MenuItem kFilterSharp[] = {
    MenuCommand(ID_FILTER_SHARPEN, "シャープ "),
    MenuCommand(ID_FILTER_UNSHARP_MASK, "アンシャープマスク "),
};

// Fourteen commands in six groups split by five separators. Items show top to bottom in array
// order.
constexpr MenuItem kFilterMosaic[] = {
    MenuCommand(ID_FILTER_MOSAIC_CHOCOLATE, "板チョコ"),
    MenuCommand(ID_FILTER_MOSAIC_CYLINDER, "円筒"),
    MenuCommand(ID_FILTER_MOSAIC_CRYSTAL, "結晶"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_MOSAIC_CIRCLE, "円形"),
    MenuCommand(ID_FILTER_MOSAIC_BEADS, "ビーズ"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_MOSAIC_TWILL_DIAGONAL, "斜め組織"),
    MenuCommand(ID_FILTER_MOSAIC_TWILL_CROSS, "縦横組織"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_MOSAIC_RANDOM_TRIANGLES, "ランダムな三角形"),
    MenuCommand(ID_FILTER_MOSAIC_RANDOM_QUADRILATERALS, "ランダムな四角形"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_MOSAIC_TRIANGLES, "正三角形"),
    MenuCommand(ID_FILTER_MOSAIC_DIAMONDS, "ひし形"),
    MenuCommand(ID_FILTER_MOSAIC_HEXAGONS, "正六角形"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_MOSAIC_RANDOM_HORIZONTAL, "ランダム（横）"),
    MenuCommand(ID_FILTER_MOSAIC_RANDOM_VERTICAL, "ランダム（縦）"),
};

// Each PATTERNED id directly follows its plain id in three pairs. RAISED stands alone after the
// last separator.
constexpr MenuItem kFilterPattern[] = {
    MenuCommand(ID_FILTER_PATTERN_DISC, "円板"),
    MenuCommand(ID_FILTER_PATTERN_PATTERNED_DISC, "柄入りの円板"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_PATTERN_SPHERE, "球"),
    MenuCommand(ID_FILTER_PATTERN_PATTERNED_SPHERE, "柄入りの球"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_PATTERN_HONEYCOMB, "蜂の巣"),
    MenuCommand(ID_FILTER_PATTERN_PATTERNED_HONEYCOMB, "柄入りの蜂の巣"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_PATTERN_RAISED, "丸く盛上げる"),
};

constexpr MenuItem kFilterGlass[] = {
    MenuCommand(ID_FILTER_GLASS_EFFECT, "ガラス効果"),
    MenuCommand(ID_FILTER_GLASS_BLOCK, "ブロックガラス"),
    MenuCommand(ID_FILTER_GLASS_PYRAMID, "四角錘"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_GLASS_CUT_CROSS, "カットガラス（縦横）"),
    MenuCommand(ID_FILTER_GLASS_CUT_HORIZONTAL, "カットガラス（水平）"),
    MenuCommand(ID_FILTER_GLASS_CUT_VERTICAL, "カットガラス（垂直）"),
};

// The same two texts appear in kFilterSpray and kComposeTools; only the ids keep these items
// apart.
constexpr MenuItem kFilterLine[] = {
    MenuCommand(ID_FILTER_LINES_HORIZONTAL, "水平"),
    MenuCommand(ID_FILTER_LINES_VERTICAL, "垂直"),
};

// kFilterPile, kFilterBrightnessPile and kFilterRandomTile repeat the same four direction texts in
// the same order. Only the ids tell their items apart, so a text change made in one of them leaves
// the other two unchanged.
constexpr MenuItem kFilterPile[] = {
    MenuCommand(ID_FILTER_PILE_LEFT_TO_RIGHT, "左から右へ"),
    MenuCommand(ID_FILTER_PILE_RIGHT_TO_LEFT, "右から左へ"),
    MenuCommand(ID_FILTER_PILE_TOP_TO_BOTTOM, "上から下へ"),
    MenuCommand(ID_FILTER_PILE_BOTTOM_TO_TOP, "下から上へ"),
};

// The kFilterPile texts with BRIGHTNESS_PILE ids.
constexpr MenuItem kFilterBrightnessPile[] = {
    MenuCommand(ID_FILTER_BRIGHTNESS_PILE_LEFT_TO_RIGHT, "左から右へ"),
    MenuCommand(ID_FILTER_BRIGHTNESS_PILE_RIGHT_TO_LEFT, "右から左へ"),
    MenuCommand(ID_FILTER_BRIGHTNESS_PILE_TOP_TO_BOTTOM, "上から下へ"),
    MenuCommand(ID_FILTER_BRIGHTNESS_PILE_BOTTOM_TO_TOP, "下から上へ"),
};

// The kFilterPile texts with RANDOM_TILE ids.
constexpr MenuItem kFilterRandomTile[] = {
    MenuCommand(ID_FILTER_RANDOM_TILE_LEFT_TO_RIGHT, "左から右へ"),
    MenuCommand(ID_FILTER_RANDOM_TILE_RIGHT_TO_LEFT, "右から左へ"),
    MenuCommand(ID_FILTER_RANDOM_TILE_TOP_TO_BOTTOM, "上から下へ"),
    MenuCommand(ID_FILTER_RANDOM_TILE_BOTTOM_TO_TOP, "下から上へ"),
};

constexpr MenuItem kFilterLightDiffusion[] = {
    MenuCommand(ID_FILTER_DIFFUSION_LINE, "ライン"),
    MenuCommand(ID_FILTER_DIFFUSION_CROSS, "クロス"),
    MenuCommand(ID_FILTER_DIFFUSION_SNOW, "スノー"),
    MenuCommand(ID_FILTER_DIFFUSION_CLOUD, "クラウド"),
};

constexpr MenuItem kFilterLightSource[] = {
    MenuCommand(ID_FILTER_LIGHT_SPHERE, "球体"),
    MenuCommand(ID_FILTER_LIGHT_CROSS_LASER, "クロスレーザー"),
};

// ADD and REMOVE sit above the separator, the two FULL items below it. Only ADD's text ends in a
// blank.
constexpr MenuItem kFilterNoise[] = {
    MenuCommand(ID_FILTER_NOISE_ADD, "ノイズを加える "),
    MenuCommand(ID_FILTER_NOISE_REMOVE, "ノイズを除去"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_NOISE_FULL_COLOR, "全面カラー"),
    MenuCommand(ID_FILTER_NOISE_FULL_GRAY, "全面グレー"),
};

constexpr MenuItem kFilterBrightnessExtreme[] = {
    MenuCommand(ID_FILTER_BRIGHTNESS_MAXIMUM, "明るさの最大値"),
    MenuCommand(ID_FILTER_BRIGHTNESS_MINIMUM, "明るさの最小値"),
};

// ID_FILTER_OUTLINE stands alone above the first separator, and SOFT_GLOW alone below the second.
constexpr MenuItem kFilterOutline[] = {
    MenuCommand(ID_FILTER_OUTLINE, "輪郭を描く"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_OUTLINE_COLOR_INK, "カラーインク"),
    MenuCommand(ID_FILTER_OUTLINE_INK_WASH, "水墨画"),
    MenuCommand(ID_FILTER_OUTLINE_BLACK_INK, "黒インク"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_OUTLINE_SOFT_GLOW, "ほんのり光る"),
};

constexpr MenuItem kFilterEdge[] = {
    MenuCommand(ID_FILTER_EDGE_BLACK_BASE, "黒ベース"),
    MenuCommand(ID_FILTER_EDGE_WHITE_BASE, "白ベース"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_EDGE_GIVEN_COLOR, "指定色で描く"),
    MenuCommand(ID_FILTER_EDGE_SHADED, "濃淡で描く"),
    MenuCommand(ID_FILTER_EDGE_IN_COLOR, "カラーで描く"),
};

// kFilterPrintColor, kFilterPrintMono, kFilterPrintSingle and kFilterPrintTwoColor share these
// three texts in this order. Each uses its own ORDERED, DIFFUSION and THREE_LEVEL ids, and kFilter
// shows them as four adjacent popups.
constexpr MenuItem kFilterPrintColor[] = {
    MenuCommand(ID_FILTER_PRINT_COLOR_ORDERED, "組織的"),
    MenuCommand(ID_FILTER_PRINT_COLOR_DIFFUSION, "誤差拡散"),
    MenuCommand(ID_FILTER_PRINT_COLOR_THREE_LEVEL, "３値化"),
};

// The kFilterPrintColor texts with PRINT_MONO ids.
constexpr MenuItem kFilterPrintMono[] = {
    MenuCommand(ID_FILTER_PRINT_MONO_ORDERED, "組織的"),
    MenuCommand(ID_FILTER_PRINT_MONO_DIFFUSION, "誤差拡散"),
    MenuCommand(ID_FILTER_PRINT_MONO_THREE_LEVEL, "３値化"),
};

// The kFilterPrintColor texts with PRINT_SINGLE ids.
constexpr MenuItem kFilterPrintSingle[] = {
    MenuCommand(ID_FILTER_PRINT_SINGLE_ORDERED, "組織的"),
    MenuCommand(ID_FILTER_PRINT_SINGLE_DIFFUSION, "誤差拡散"),
    MenuCommand(ID_FILTER_PRINT_SINGLE_THREE_LEVEL, "３値化"),
};

// The kFilterPrintColor texts with PRINT_TWO_COLOR ids.
constexpr MenuItem kFilterPrintTwoColor[] = {
    MenuCommand(ID_FILTER_PRINT_TWO_COLOR_ORDERED, "組織的"),
    MenuCommand(ID_FILTER_PRINT_TWO_COLOR_DIFFUSION, "誤差拡散"),
    MenuCommand(ID_FILTER_PRINT_TWO_COLOR_THREE_LEVEL, "３値化"),
};

// Within each metal pair the gray id comes before the colour one. PEARL stands alone at the end.
constexpr MenuItem kFilterTexture[] = {
    MenuCommand(ID_FILTER_TEXTURE_METAL_GRAY, "金属（グレー）"),
    MenuCommand(ID_FILTER_TEXTURE_METAL_COLOR, "金属（カラー）"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_TEXTURE_MOLTEN_METAL_GRAY, "溶けた金属（グレー）"),
    MenuCommand(ID_FILTER_TEXTURE_MOLTEN_METAL_COLOR, "溶けた金属（カラー）"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_TEXTURE_PEARL, "パール"),
};

// The three SAND commands form the first group and the other four ART commands the second, with no
// separator among them.
constexpr MenuItem kFilterArt[] = {
    MenuCommand(ID_FILTER_ART_SAND, "砂絵"),
    MenuCommand(ID_FILTER_ART_SAND_WHITE_BASE, "砂絵（単一色・白ベース）"),
    MenuCommand(ID_FILTER_ART_SAND_BLACK_BASE, "砂絵（単一色・黒ベース）"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_ART_PAINTING, "絵画"),
    MenuCommand(ID_FILTER_ART_OIL_PAINTING, "油絵"),
    MenuCommand(ID_FILTER_ART_WASHI, "和紙"),
    MenuCommand(ID_FILTER_ART_ILLUSTRATION, "イラスト"),
};

// TRACE stands alone, then two groups of three commands.
constexpr MenuItem kFilterSketch[] = {
    MenuCommand(ID_FILTER_SKETCH_TRACE, "トレース"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_SKETCH_PASTEL, "パステル画"),
    MenuCommand(ID_FILTER_SKETCH_CHARCOAL, "木炭画"),
    MenuCommand(ID_FILTER_SKETCH_CONTE, "コンテ画"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_SKETCH_COLOR_PENCIL, "色鉛筆"),
    MenuCommand(ID_FILTER_SKETCH_PENCIL, "鉛筆"),
    MenuCommand(ID_FILTER_SKETCH_PEN, "ペン"),
};

// Nine commands in groups of two, four and three.
constexpr MenuItem kFilterSpray[] = {
    MenuCommand(ID_FILTER_SPRAY_UNIFORM, "均等"),
    MenuCommand(ID_FILTER_SPRAY_OUTLINE, "輪郭"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_SPRAY_HORIZONTAL, "水平"),
    MenuCommand(ID_FILTER_SPRAY_VERTICAL, "垂直"),
    MenuCommand(ID_FILTER_SPRAY_UP_RIGHT, "右上がり"),
    MenuCommand(ID_FILTER_SPRAY_UP_LEFT, "左上がり"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_SPRAY_ANY_ANGLE, "任意の角度"),
    MenuCommand(ID_FILTER_SPRAY_MOVE, "移動"),
    MenuCommand(ID_FILTER_SPRAY_WHITE, "白く"),
};

// Nine commands in groups of two, two and three. The density items run from high to low.
constexpr MenuItem kFilterColorFilter[] = {
    MenuCommand(ID_FILTER_COLOR_TWO_COLORS, "２色指定"),
    MenuCommand(ID_FILTER_COLOR_SINGLE_HUE, "単一色相"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_COLOR_STRIPE_HORIZONTAL, "ストライプ（水平）"),
    MenuCommand(ID_FILTER_COLOR_STRIPE_VERTICAL, "ストライプ（垂直）"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_COLOR_HIGH_DENSITY, "高濃度"),
    MenuCommand(ID_FILTER_COLOR_MEDIUM_DENSITY, "中濃度"),
    MenuCommand(ID_FILTER_COLOR_LOW_DENSITY, "低濃度"),
};

// Seven commands in groups of two, two, two and one.
constexpr MenuItem kFilterHueGradient[] = {
    MenuCommand(ID_FILTER_HUE_GRADIENT_HORIZONTAL, "水平"),
    MenuCommand(ID_FILTER_HUE_GRADIENT_VERTICAL, "垂直"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_HUE_GRADIENT_LEFT_DIAGONAL, "左斜め"),
    MenuCommand(ID_FILTER_HUE_GRADIENT_RIGHT_DIAGONAL, "右斜め"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_HUE_GRADIENT_CONCENTRIC, "同心円"),
    MenuCommand(ID_FILTER_HUE_GRADIENT_ROTATION, "回転"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_HUE_GRADIENT_HEXAGON_ROTATION, "正六角形回転"),
};

// Unlike kFilterLine, the vertical item comes before the horizontal one here.
constexpr MenuItem kFilterBlinds[] = {
    MenuCommand(ID_FILTER_BLINDS_VERTICAL, "縦方向"),
    MenuCommand(ID_FILTER_BLINDS_HORIZONTAL, "横方向"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_BLINDS_LEFT_DIAGONAL, "左斜め"),
    MenuCommand(ID_FILTER_BLINDS_RIGHT_DIAGONAL, "右斜め"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_BLINDS_CROSS, "縦横"),
    MenuCommand(ID_FILTER_BLINDS_DIAGONAL_CROSS, "両斜め"),
};

// BUTTON stands alone, then the two ROLL items.
constexpr MenuItem kFilterDeform[] = {
    MenuCommand(ID_FILTER_DEFORM_BUTTON, "ボタン"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_DEFORM_ROLL_HORIZONTAL, "ロール（水平）"),
    MenuCommand(ID_FILTER_DEFORM_ROLL_VERTICAL, "ロール（垂直）"),
};

// Only the custom filter's text ends in a blank in this list.
constexpr MenuItem kFilterOther[] = {
    MenuCommand(ID_FILTER_PICTURE_FRAME, "額縁"),
    MenuCommand(ID_FILTER_SHAKE, "ぶれ"),
    MenuSeparator(),
    MenuCommand(ID_FILTER_CUSTOM, "カスタムフィルタ "),
};

// Fourteen commands in groups of two, four, four and four. This list is reached as the first popup
// of kGradient.
constexpr MenuItem kGradientGradient[] = {
    MenuCommand(ID_GRADIENT_LEFT_TO_RIGHT, "左から右へ"),
    MenuCommand(ID_GRADIENT_TOP_TO_BOTTOM, "上から下へ"),
    MenuSeparator(),
    MenuCommand(ID_GRADIENT_CENTER_TO_LEFT_RIGHT, "中心から左右へ"),
    MenuCommand(ID_GRADIENT_CENTER_TO_TOP_BOTTOM, "中心から上下へ"),
    MenuCommand(ID_GRADIENT_CENTER_TO_CIRCLE, "中心から円周へ"),
    MenuCommand(ID_GRADIENT_CENTER_TO_ALL_SIDES, "中心から上下左右へ"),
    MenuSeparator(),
    MenuCommand(ID_GRADIENT_CIRCLE_BOTTOM_RIGHT, "右下中心の円"),
    MenuCommand(ID_GRADIENT_CIRCLE_TOP_RIGHT, "右上中心の円"),
    MenuCommand(ID_GRADIENT_CIRCLE_BOTTOM_LEFT, "左下中心の円"),
    MenuCommand(ID_GRADIENT_CIRCLE_TOP_LEFT, "左上中心の円"),
    MenuSeparator(),
    MenuCommand(ID_GRADIENT_BOTTOM_RIGHT_TO_TOP_LEFT, "右下から上と左へ"),
    MenuCommand(ID_GRADIENT_TOP_RIGHT_TO_BOTTOM_LEFT, "右上から下と左へ"),
    MenuCommand(ID_GRADIENT_BOTTOM_LEFT_TO_TOP_RIGHT, "左下から上と右へ"),
    MenuCommand(ID_GRADIENT_TOP_LEFT_TO_BOTTOM_RIGHT, "左上から下と右へ"),
};

// Five fade commands in groups of two, two and one.
constexpr MenuItem kGradientFadeOut[] = {
    MenuCommand(ID_GRADIENT_FADE_RIGHT, "右へ"),
    MenuCommand(ID_GRADIENT_FADE_LEFT, "左へ"),
    MenuSeparator(),
    MenuCommand(ID_GRADIENT_FADE_UP, "上へ"),
    MenuCommand(ID_GRADIENT_FADE_DOWN, "下へ"),
    MenuSeparator(),
    MenuCommand(ID_GRADIENT_FADE_CIRCLE, "円周へ"),
};

// Every kFilter* array above is named exactly once here: 28 popups in ten groups split by nine
// separators. A new submenu array needs its own MenuPopup line to show.
constexpr MenuItem kFilter[] = {
    MenuPopup("ぼかし", kFilterBlur),
    MenuPopup("シャープ", kFilterSharp),
    MenuSeparator(),
    MenuPopup("モザイク", kFilterMosaic),
    MenuPopup("パターン", kFilterPattern),
    MenuPopup("ガラス", kFilterGlass),
    MenuSeparator(),
    MenuPopup("ライン", kFilterLine),
    MenuPopup("パイル", kFilterPile),
    MenuPopup("明るさパイル", kFilterBrightnessPile),
    MenuPopup("ランダムタイル", kFilterRandomTile),
    MenuSeparator(),
    MenuPopup("光の拡散", kFilterLightDiffusion),
    MenuPopup("光源を追加", kFilterLightSource),
    MenuSeparator(),
    MenuPopup("ノイズ", kFilterNoise),
    MenuPopup("明るさの", kFilterBrightnessExtreme),
    MenuPopup("輪郭", kFilterOutline),
    MenuPopup("エッジ", kFilterEdge),
    MenuSeparator(),
    MenuPopup("カラーの印刷物", kFilterPrintColor),
    MenuPopup("モノクロの印刷物", kFilterPrintMono),
    MenuPopup("単一色の印刷物", kFilterPrintSingle),
    MenuPopup("２色の印刷物", kFilterPrintTwoColor),
    MenuSeparator(),
    MenuPopup("質感", kFilterTexture),
    MenuPopup("アート", kFilterArt),
    MenuPopup("スケッチ", kFilterSketch),
    MenuPopup("スプレー", kFilterSpray),
    MenuSeparator(),
    MenuPopup("カラーフィルタ", kFilterColorFilter),
    MenuPopup("色相グラデーション", kFilterHueGradient),
    MenuSeparator(),
    MenuPopup("ブラインド", kFilterBlinds),
    MenuPopup("変形", kFilterDeform),
    MenuSeparator(),
    MenuPopup("その他", kFilterOther),
};

// The first popup's title repeats the title kMainMenu gives this whole list.
constexpr MenuItem kGradient[] = {
    MenuPopup("グラデーション", kGradientGradient),
    MenuPopup("フェードアウト", kGradientFadeOut),
};

// The tool items and the view items carry a check mark in the resource; their
// update handlers set the real state before the menu shows.
constexpr MenuItem kComposeTools[] = {
    MenuCommand(ID_COMPOSE_TOOL_DIAGONAL, "斜め", true),
    MenuCommand(ID_COMPOSE_TOOL_HORIZONTAL, "水平", true),
    MenuCommand(ID_COMPOSE_TOOL_VERTICAL, "垂直", true),
};

// The checkable tool items of kComposeTools open as a popup placed between the mode command and
// the reset command.
constexpr MenuItem kCompose[] = {
    MenuCommand(ID_COMPOSE_MODE, "合成モード"),
    MenuSeparator(),
    MenuPopup("合成ツール", kComposeTools),
    MenuCommand(ID_COMPOSE_RESET, "初期表示に戻す"),
};

// ID_VIEW_FIT and ID_VIEW_ACTUAL_SIZE also appear in kContextItems, there without the third
// argument true, and on the toolbar. All three places send the same command ids.
constexpr MenuItem kView[] = {
    MenuCommand(ID_VIEW_FIT, "画面にフィット", true),
    MenuCommand(ID_VIEW_ACTUAL_SIZE, "等倍で表示", true),
    MenuSeparator(),
    MenuCommand(ID_VIEW_SHOW_TOOLBAR, "ツールバー", true),
    MenuCommand(ID_VIEW_SHOW_STATUS_BAR, "ステータスバー", true),
    MenuCommand(ID_VIEW_SHOW_HISTORY_LIST, "履歴リスト", true),
    MenuSeparator(),
    MenuCommand(ID_VIEW_FULL_SCREEN, "全画面表示", true),
};

// ID_HELP_HOME_PAGE has no item here; only the toolbar button sends it.
constexpr MenuItem kHelp[] = {
    MenuCommand(ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報(&A)..."),
    MenuSeparator(),
    MenuCommand(ID_HELP_MANUAL, "操作マニュアル"),
    MenuCommand(ID_HELP_HOW_TO_COMPOSE, "合成の方法"),
};

// The popups show in array order on the menu bar. Only the file, view and help titles carry an &
// mnemonic.
constexpr MenuItem kMainMenu[] = {
    MenuPopup("ﾌｧｲﾙ(&F)", kFile),
    MenuPopup("編集", kEdit),
    MenuPopup("色補正", kColor),
    MenuPopup("フィルタ", kFilter),
    MenuPopup("グラデーション", kGradient),
    MenuPopup("合成", kCompose),
    MenuPopup("表示(&V)", kView),
    MenuPopup("ﾍﾙﾌﾟ(&H)", kHelp),
};

// ---- the view's pop-up menu ------------------------------------------------------

constexpr MenuItem kContextItems[] = {
    MenuCommand(ID_VIEW_FIT, "画面にフィット"),
    MenuCommand(ID_VIEW_ACTUAL_SIZE, "等倍で表示"),
};

// The items sit one level down under an untitled MenuPopup, giving this resource the same shape as
// kMainMenu: a top level made only of popups.
constexpr MenuItem kContextMenu[] = {
    MenuPopup("", kContextItems),
};

// FindMenuResource matches on the first field. IDR_MAINFRAME here does not clash with the
// IDR_MAINFRAME entry of kAcceleratorTables, since each table is searched alone.
constexpr MenuResource kMenus[] = {
    {IDR_MAINFRAME, kMainMenu},
    {IDR_CONTEXT_MENU, kContextMenu},
};

// ---- accelerators ------------------------------------------------------------------

// Only framework commands have keys; the clipboard and pane keys reach no
// handler and therefore do nothing.
constexpr Accelerator kMainAccelerators[] = {
    {ACCEL_CONTROL, AccelLetter('N'), ID_FILE_NEW},
    {ACCEL_CONTROL, AccelLetter('O'), ID_FILE_OPEN},
    {ACCEL_CONTROL, AccelLetter('S'), ID_FILE_SAVE},
    {ACCEL_CONTROL, AccelLetter('P'), ID_FILE_PRINT},
    {ACCEL_CONTROL, AccelLetter('Z'), ID_EDIT_UNDO},
    {ACCEL_ALT, AccelKey::Backspace, ID_EDIT_UNDO},
    {ACCEL_CONTROL, AccelLetter('X'), ID_EDIT_CUT},
    {ACCEL_SHIFT, AccelKey::Delete, ID_EDIT_CUT},
    {ACCEL_CONTROL, AccelLetter('C'), ID_EDIT_COPY},
    {ACCEL_CONTROL, AccelKey::Insert, ID_EDIT_COPY},
    {ACCEL_CONTROL, AccelLetter('V'), ID_EDIT_PASTE},
    {ACCEL_SHIFT, AccelKey::Insert, ID_EDIT_PASTE},
    {ACCEL_NONE, AccelKey::F6, ID_NEXT_PANE},
    {ACCEL_SHIFT, AccelKey::F6, ID_PREV_PANE},
};

// The only table. FindAcceleratorTable returns null for every other id, IDR_CONTEXT_MENU included.
constexpr AcceleratorTable kAcceleratorTables[] = {
    {IDR_MAINFRAME, kMainAccelerators},
};

// ---- toolbar -----------------------------------------------------------------------

// Button images, 16 x 15 pixels.
const char* const kOpenImage[] = {
    "16 15 3 1",
    ". c None",
    "# c #000000",
    "y c #FFE680",
    "................",
    "................",
    ".####...........",
    "#yyyy#..........",
    "#yyyyy########..",
    "#yyyyyyyyyyyyy#.",
    "#yyyyyyyyyyyyy#.",
    "#yyyyyyyyyyyyy#.",
    "#yyyyyyyyyyyyy#.",
    "#yyyyyyyyyyyyy#.",
    "#yyyyyyyyyyyyy#.",
    "#yyyyyyyyyyyyy#.",
    "###############.",
    "................",
    "................",
};
// Each toolbar image is an XPM whose header gives width 16, height 15, the colour count and one
// character per pixel. Colour lines follow ('.' is None, transparent), then 15 rows of 16
// characters. Here the count of 5 matches the five colour lines; a colour added means raising the
// count with it.
const char* const kSaveAsImage[] = {
    "16 15 5 1",
    ". c None",
    "# c #000000",
    "b c #1E40C0",
    "w c #FFFFFF",
    "s c #C0C0C0",
    "................",
    ".#############..",
    ".#bb#wwwww#bb#..",
    ".#bb#wwwww#bb#..",
    ".#bb#wwwww#bb#..",
    ".#bb#######bb#..",
    ".#bbbbbbbbbbb#..",
    ".#bbbbbbbbbbb#..",
    ".#bb#######bb#..",
    ".#bb#sssss#bb#..",
    ".#bb#s##ss#bb#..",
    ".#bb#s##ss#bb#..",
    ".#bb#sssss#bb#..",
    ".#############..",
    "................",
};
// Three colours, with the same 'g' entry as kRedoImage.
const char* const kUndoImage[] = {
    "16 15 3 1",
    ". c None",
    "# c #000000",
    "g c #108020",
    "................",
    "................",
    "....#...........",
    "...##...........",
    "..#g#######.....",
    ".#ggggggggg##...",
    "..#g#######gg#..",
    "...##......#gg#.",
    "....#.......#g#.",
    "............#g#.",
    "...........#gg#.",
    "......######g#..",
    "......#gggg##...",
    "......######....",
    "................",
};
// Same palette and header as kUndoImage.
const char* const kRedoImage[] = {
    "16 15 3 1",
    ". c None",
    "# c #000000",
    "g c #108020",
    "................",
    "................",
    "...........#....",
    "...........##...",
    ".....#######g#..",
    "...##ggggggggg#.",
    "..#gg#######g#..",
    ".#gg#......##...",
    ".#g#.......#....",
    ".#g#............",
    ".#gg#...........",
    "..#g######......",
    "...##gggg#......",
    "....######......",
    "................",
};
const char* const kFitImage[] = {
    "16 15 3 1",
    ". c None",
    "# c #000000",
    "b c #1E40C0",
    "................",
    ".####......####.",
    ".#............#.",
    ".#..########..#.",
    "....#bbbbbb#....",
    "....#bbbbbb#....",
    "....#bbbbbb#....",
    "....#bbbbbb#....",
    "....#bbbbbb#....",
    "....#bbbbbb#....",
    ".#..########..#.",
    ".#............#.",
    ".####......####.",
    "................",
    "................",
};
// Only two colours, so the header says 2 and the rows use just '.' and '#'.
const char* const kActualSizeImage[] = {
    "16 15 2 1",
    ". c None",
    "# c #000000",
    "................",
    "................",
    "...##......##...",
    "..###.....###...",
    "...##......##...",
    "...##..##..##...",
    "...##..##..##...",
    "...##......##...",
    "...##......##...",
    "...##..##..##...",
    "...##..##..##...",
    "...##......##...",
    "..####....####..",
    "................",
    "................",
};
const char* const kFullScreenImage[] = {
    "16 15 3 1",
    ". c None",
    "# c #000000",
    "b c #1E40C0",
    "................",
    "###############.",
    "#bbbbbbbbbbbbb#.",
    "#bbbbbbbbbbbbb#.",
    "#bbbbbbbbbbbbb#.",
    "#bbbbbbbbbbbbb#.",
    "#bbbbbbbbbbbbb#.",
    "#bbbbbbbbbbbbb#.",
    "#bbbbbbbbbbbbb#.",
    "#bbbbbbbbbbbbb#.",
    "#bbbbbbbbbbbbb#.",
    "###############.",
    "......###.......",
    "....#######.....",
    "................",
};
// Six colour lines under a count of 6. Only the ID_HELP_HOME_PAGE button uses this image.
const char* const kHomePageImage[] = {
    "16 15 6 1",
    ". c None",
    "# c #000000",
    "y c #FFE680",
    "b c #1E40C0",
    "w c #FFFFFF",
    "r c #C02020",
    ".......#........",
    "......#r#.......",
    ".....#rrr#......",
    "....#rrrrr#.....",
    "...#rrrrrrr#....",
    "..#rrrrrrrrr#...",
    ".#############..",
    "..#wwwwwwwww#...",
    "..#w###wwwww#...",
    "..#w#b#w###w#...",
    "..#w###w#y#w#...",
    "..#wwwww#y#w#...",
    "..#wwwww#y#w#...",
    "..###########...",
    "................",
};

// Each button's text matches its menu item's text for the same id. The three empty {} entries fall
// where the buttons split into four pairs.
constexpr ToolbarButton kToolbarButtons[] = {
    {ID_FILE_OPEN_IMAGE, "ファイルを開く", kOpenImage},
    {ID_FILE_SAVE_IMAGE_AS, "別名で保存", kSaveAsImage},
    {},
    {ID_EDIT_UNDO_STEP, "元に戻す", kUndoImage},
    {ID_EDIT_REDO_STEP, "やり直す", kRedoImage},
    {},
    {ID_VIEW_FIT, "画面にフィット", kFitImage},
    {ID_VIEW_ACTUAL_SIZE, "等倍で表示", kActualSizeImage},
    {},
    {ID_VIEW_FULL_SCREEN, "全画面表示", kFullScreenImage},
    {ID_HELP_HOME_PAGE, "作者のHP", kHomePageImage},
};

// The 16 and 15 are the button image size. They must agree with the "16 15" header of every image
// above.
constexpr ToolbarResource kToolbars[] = {
    {IDR_TOOLBAR, 16, 15, kToolbarButtons},
};

// The array's size comes from the reference, so only real arrays, not pointers, can be passed. T
// needs an id member comparable with int.
template <class T, std::size_t N>
const T* FindById(const T (&table)[N], int id) {
  // Entries are visited in declaration order, so with a repeated id the earlier entry wins.
  for (const T& entry : table)
    if (entry.id == id) return &entry;
  // An unknown id gives null, with no fallback entry.
  return nullptr;
}

}  // namespace

// IDR_MAINFRAME gives the main menu and IDR_CONTEXT_MENU the view's pop-up; any other id gives
// null.
const MenuResource* FindMenuResource(int id) { return FindById(kMenus, id); }

// The result points into static constant data and stays valid for the whole run.
const AcceleratorTable* FindAcceleratorTable(int id) { return FindById(kAcceleratorTables, id); }

// Only IDR_TOOLBAR is known.
const ToolbarResource* FindToolbarResource(int id) { return FindById(kToolbars, id); }
