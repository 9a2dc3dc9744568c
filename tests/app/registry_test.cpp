// Every filter and edit command that has a handler, taken from the
// document's command routing (its own table and every family's), checked
// against the filter-command template: without an image it opens nothing
// and makes no step; in compose mode it is greyed; Cancel changes nothing;
// OK makes exactly one step with the command's history name and progress
// range and leaves the window usable; and it runs with its dialog's start
// values on the smallest pictures.
//
// A family adds its commands as rows of kRows (history name, what it asks,
// progress range), not tests: a handled command without a row, or a row
// without a handler, fails here.
#include <QApplication>
#include <QColorDialog>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <map>
#include <set>

#include "platform/ui/dialog.h"
#include "res/commands.h"
#include "res/resource_print.h"
#include "tests/app/doc_fixture.h"
#include "tests/support/recording_frame.h"

namespace {

const std::string kOpened = "ファイルを開く（picture.bmp）";

// What a command asks before its work.
enum class Asks {
  kNothing,  // no-dialog
  kDialog,   // its own dialog
  kColour,   // the colour dialog (colour-prompt)
};

// The upper end of the progress range for a w x h picture.
using RangeRule = int (*)(int w, int h);
int TwiceHeight(int, int h) { return 2 * h; }
int ThriceHeight(int, int h) { return 3 * h; }
int WidthPlusHeight(int w, int h) { return w + h; }
int FourTimesHeight(int, int h) { return 4 * h; }
// Twice the new height after one pixel off the width, the aspect kept.
int TwiceHeightNarrower(int w, int h) { return 2 * ((w - 1) * h / w); }

// What the user does in a dialog whose OK starts disabled, before OK.
using BeforeOk = void (*)(CDialog& dialog);
int WidthPlusTwiceHeight(int w, int h) { return w + 2 * h; }
int NineTimesHeight(int, int h) { return 9 * h; }
// The random polygons at the slider's start, the middle of shorter / 25 ..
// shorter / 2: height + fineness x (fineness x height / width).
int RandomPolygonRange(int w, int h) {
  const int shorter = w > h ? h : w;
  const int fineness = (shorter / 25 + shorter / 2) / 2;
  return h + fineness * (fineness * h / w);
}
int SixTimesHeight(int, int h) { return 6 * h; }
// Washi at its start radius of 3: (radius + 5) x height.
int WashiStartRange(int, int h) { return (3 + 5) * h; }
int SevenTimesHeight(int, int h) { return 7 * h; }

struct Row {
  int id;
  const char* name;  // the status text and history entry
  Asks asks;
  RangeRule range;
  bool swapsSize = false;  // the picture's width and height trade places
  BeforeOk beforeOk = nullptr;
  // A picture with a side shorter than this is refused with a message,
  // before any dialog, and no step.
  int minSide = 1;
  // The new width of a w-wide picture when the command changes the size
  // (the height follows with the aspect); null keeps it.
  int (*newWidth)(int w) = nullptr;
  // A picture this holds true for is refused with a message, before any
  // dialog, and no step (as minSide, for a rule on one side alone).
  bool (*refuses)(int w, int h) = nullptr;
  // The size left by a command that changes one side alone; null keeps it
  // (or newWidth decides).
  CSize (*newSize)(int w, int h) = nullptr;
};

int OneNarrower(int w) { return w - 1; }

// The rolls: a side of 6 pixels or less has nothing to roll; a side of s
// pixels rolls to 2 trunc(s / 2 pi).
bool NarrowForRoll(int w, int) { return w <= 6; }
bool LowForRoll(int, int h) { return h <= 6; }
int Rolled(int side) { return 2 * int(side / (3.14159265358979 + 3.14159265358979)); }
CSize RolledWidth(int w, int h) { return {Rolled(w), h}; }
CSize RolledHeight(int w, int h) { return {w, Rolled(h)}; }

// Resize: the width typed again as it stands, which enables OK.
void RetypeWidth(CDialog& d) { d.SetDlgItemText(IDC_WIDTH, d.GetDlgItemText(IDC_WIDTH)); }
// Fine shrink: one pixel narrower, the height following with the aspect.
void TypeNarrower(CDialog& d) { d.SetDlgItemText(IDC_WIDTH, std::to_string(std::stoi(d.GetDlgItemText(IDC_WIDTH)) - 1)); }

// One block per family.
const Row kRows[] = {
    // tone: the colour menu and the fill
    {ID_COLOR_BRIGHTNESS, "明るさ", Asks::kDialog, TwiceHeight},
    {ID_COLOR_CONTRAST, "コントラスト", Asks::kDialog, TwiceHeight},
    {ID_COLOR_HUE_SATURATION, "色相・彩度", Asks::kDialog, TwiceHeight},
    {ID_COLOR_BALANCE, "カラーバランス", Asks::kDialog, TwiceHeight},
    {ID_COLOR_HISTOGRAM, "ヒストグラム補正", Asks::kDialog, TwiceHeight},
    {ID_COLOR_GAMMA, "ガンマ補正", Asks::kDialog, TwiceHeight},
    {ID_COLOR_TWO_TONE, "二階調", Asks::kDialog, TwiceHeight},
    {ID_COLOR_GRAYSCALE, "グレースケール", Asks::kNothing, TwiceHeight},
    {ID_COLOR_POSTERIZE, "ポスタリゼーション", Asks::kDialog, TwiceHeight},
    {ID_COLOR_INVERT, "反転", Asks::kNothing, TwiceHeight},
    {ID_EDIT_FILL, "塗りつぶし", Asks::kDialog, TwiceHeight},
    // colour filters
    {ID_FILTER_COLOR_SINGLE_HUE, "カラーフィルタ（単一色相）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_COLOR_STRIPE_HORIZONTAL, "ストライプ（水平）", Asks::kColour, TwiceHeight},
    {ID_FILTER_COLOR_STRIPE_VERTICAL, "ストライプ（垂直）", Asks::kColour, TwiceHeight},
    {ID_FILTER_COLOR_HIGH_DENSITY, "カラーフィルタ（高濃度）", Asks::kColour, TwiceHeight},
    {ID_FILTER_COLOR_MEDIUM_DENSITY, "カラーフィルタ（中濃度）", Asks::kColour, TwiceHeight},
    {ID_FILTER_COLOR_LOW_DENSITY, "カラーフィルタ（低濃度）", Asks::kColour, TwiceHeight},
    // flips, turns and half mirrors
    {ID_EDIT_FLIP_HORIZONTAL, "水平方向に反転", Asks::kNothing, TwiceHeight},
    {ID_EDIT_FLIP_VERTICAL, "垂直方向に反転", Asks::kNothing, TwiceHeight},
    {ID_EDIT_FLIP_BOTH, "水平・垂直に反転", Asks::kNothing, TwiceHeight},
    {ID_EDIT_ROTATE_90_CW, "時計回りに90度回転", Asks::kNothing, WidthPlusHeight, true},
    {ID_EDIT_ROTATE_90_CCW, "反時計回りに90度回転", Asks::kNothing, WidthPlusHeight, true},
    {ID_EDIT_ROTATE_180, "180度回転", Asks::kNothing, TwiceHeight},
    {ID_EDIT_HALF_FLIP_HORIZONTAL, "水平に半分を反転", Asks::kNothing, TwiceHeight},
    {ID_EDIT_HALF_FLIP_VERTICAL, "垂直に半分を反転", Asks::kNothing, TwiceHeight},
    {ID_EDIT_HALF_FLIP_BOTH, "水平・垂直に半分を反転", Asks::kNothing, TwiceHeight},
    // mosaic
    {ID_FILTER_MOSAIC_CIRCLE, "円形", Asks::kDialog, ThriceHeight},
    // print looks and the two-colour filter
    {ID_FILTER_PRINT_MONO_ORDERED, "モノクロの印刷物（組織的）", Asks::kNothing, TwiceHeight},
    {ID_FILTER_PRINT_COLOR_ORDERED, "カラーの印刷物（組織的）", Asks::kNothing, TwiceHeight},
    {ID_FILTER_PRINT_MONO_DIFFUSION, "モノクロの印刷物（誤差拡散）", Asks::kNothing, TwiceHeight},
    {ID_FILTER_PRINT_COLOR_DIFFUSION, "カラーの印刷物（誤差拡散）", Asks::kNothing, FourTimesHeight},
    {ID_FILTER_PRINT_COLOR_THREE_LEVEL, "カラーの印刷物（３値化）", Asks::kNothing, FourTimesHeight},
    {ID_FILTER_PRINT_MONO_THREE_LEVEL, "モノクロの印刷物（３値化）", Asks::kNothing, TwiceHeight},
    {ID_FILTER_PRINT_SINGLE_ORDERED, "単一色の印刷物（組織的）", Asks::kColour, TwiceHeight},
    {ID_FILTER_PRINT_SINGLE_DIFFUSION, "単一色の印刷物（誤差拡散）", Asks::kColour, TwiceHeight},
    {ID_FILTER_PRINT_SINGLE_THREE_LEVEL, "単一色の印刷物（３値化）", Asks::kColour, TwiceHeight},
    {ID_FILTER_COLOR_TWO_COLORS, "カラーフィルタ（２色指定）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_PRINT_TWO_COLOR_ORDERED, "２色の印刷物（組織的）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_PRINT_TWO_COLOR_DIFFUSION, "２色の印刷物（誤差拡散）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_PRINT_TWO_COLOR_THREE_LEVEL, "２色の印刷物（３値化）", Asks::kDialog, TwiceHeight},
    // the two-colour gradients, all under one history text
    {ID_GRADIENT_LEFT_TO_RIGHT, "グラデーション", Asks::kDialog, TwiceHeight},
    {ID_GRADIENT_TOP_TO_BOTTOM, "グラデーション", Asks::kDialog, TwiceHeight},
    {ID_GRADIENT_CENTER_TO_CIRCLE, "グラデーション", Asks::kDialog, TwiceHeight},
    {ID_GRADIENT_CIRCLE_BOTTOM_RIGHT, "グラデーション", Asks::kDialog, TwiceHeight},
    {ID_GRADIENT_CIRCLE_BOTTOM_LEFT, "グラデーション", Asks::kDialog, TwiceHeight},
    {ID_GRADIENT_CENTER_TO_LEFT_RIGHT, "グラデーション", Asks::kDialog, TwiceHeight},
    {ID_GRADIENT_CENTER_TO_TOP_BOTTOM, "グラデーション", Asks::kDialog, TwiceHeight},
    {ID_GRADIENT_CIRCLE_TOP_RIGHT, "グラデーション", Asks::kDialog, TwiceHeight},
    {ID_GRADIENT_CIRCLE_TOP_LEFT, "グラデーション", Asks::kDialog, TwiceHeight},
    {ID_GRADIENT_BOTTOM_RIGHT_TO_TOP_LEFT, "グラデーション", Asks::kDialog, TwiceHeight},
    {ID_GRADIENT_TOP_RIGHT_TO_BOTTOM_LEFT, "グラデーション", Asks::kDialog, TwiceHeight},
    {ID_GRADIENT_TOP_LEFT_TO_BOTTOM_RIGHT, "グラデーション", Asks::kDialog, TwiceHeight},
    {ID_GRADIENT_BOTTOM_LEFT_TO_TOP_RIGHT, "グラデーション", Asks::kDialog, TwiceHeight},
    {ID_GRADIENT_CENTER_TO_ALL_SIDES, "グラデーション", Asks::kDialog, TwiceHeight},
    // the fade-outs
    {ID_GRADIENT_FADE_RIGHT, "フェードアウト", Asks::kDialog, TwiceHeight},
    {ID_GRADIENT_FADE_DOWN, "フェードアウト", Asks::kDialog, TwiceHeight},
    {ID_GRADIENT_FADE_CIRCLE, "フェードアウト", Asks::kDialog, TwiceHeight},
    {ID_GRADIENT_FADE_LEFT, "フェードアウト", Asks::kDialog, TwiceHeight},
    {ID_GRADIENT_FADE_UP, "フェードアウト", Asks::kDialog, TwiceHeight},
    // resize, fine shrink and the tilings
    {ID_EDIT_RESIZE, "拡大・縮小", Asks::kDialog, TwiceHeight, false, RetypeWidth},
    {ID_EDIT_FINE_SHRINK, "綺麗に縮小", Asks::kDialog, TwiceHeightNarrower, false, TypeNarrower, 2, OneNarrower},
    {ID_EDIT_REDUCED_IMAGE_WOVEN, "縮小画像（織り込む）", Asks::kDialog, TwiceHeight, false, nullptr, 2},
    {ID_EDIT_REDUCED_IMAGE_TRANSLUCENT, "縮小画像（半透明）", Asks::kDialog, TwiceHeight, false, nullptr, 2},
    {ID_EDIT_REDUCED_IMAGE_KALEIDOSCOPE, "縮小画像（万華鏡）", Asks::kDialog, TwiceHeight, false, nullptr, 2},
    // blur: at their start values, strong blur and flow make two passes
    {ID_FILTER_BLUR, "ぼかし", Asks::kDialog, TwiceHeight},
    {ID_FILTER_SHARPEN, "シャープ", Asks::kDialog, TwiceHeight},
    {ID_FILTER_STRONG_BLUR, "ぼかし強", Asks::kDialog, ThriceHeight},
    {ID_FILTER_GAUSSIAN_BLUR, "ガウスぼかし", Asks::kDialog, WidthPlusTwiceHeight},
    {ID_FILTER_UNSHARP_MASK, "アンシャープマスク", Asks::kDialog, TwiceHeight},
    {ID_FILTER_FLOW_BLUR, "流れるように", Asks::kDialog, ThriceHeight},
    {ID_FILTER_CUSTOM, "カスタムフィルタ", Asks::kDialog, TwiceHeight},
    // mosaics, piles, random tiles and brightness piles
    {ID_FILTER_MOSAIC_BEADS, "ビーズ", Asks::kDialog, TwiceHeight},
    {ID_FILTER_MOSAIC_CHOCOLATE, "板チョコ", Asks::kDialog, TwiceHeight},
    {ID_FILTER_MOSAIC_CRYSTAL, "結晶", Asks::kDialog, TwiceHeight},
    {ID_FILTER_MOSAIC_TWILL_CROSS, "縦横組織", Asks::kDialog, TwiceHeight},
    {ID_FILTER_MOSAIC_TWILL_DIAGONAL, "斜め組織", Asks::kDialog, TwiceHeight},
    {ID_FILTER_MOSAIC_CYLINDER, "円筒", Asks::kDialog, TwiceHeight},
    {ID_FILTER_PILE_LEFT_TO_RIGHT, "パイル（左から右へ）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_PILE_RIGHT_TO_LEFT, "パイル（右から左へ）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_PILE_TOP_TO_BOTTOM, "パイル（上から下へ）", Asks::kDialog, WidthPlusHeight},
    {ID_FILTER_PILE_BOTTOM_TO_TOP, "パイル（下から上へ）", Asks::kDialog, WidthPlusHeight},
    {ID_FILTER_RANDOM_TILE_LEFT_TO_RIGHT, "ランダムタイル（左から右へ）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_RANDOM_TILE_RIGHT_TO_LEFT, "ランダムタイル（右から左へ）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_RANDOM_TILE_TOP_TO_BOTTOM, "ランダムタイル（上から下へ）", Asks::kDialog, WidthPlusHeight},
    {ID_FILTER_RANDOM_TILE_BOTTOM_TO_TOP, "ランダムタイル（下から上へ）", Asks::kDialog, WidthPlusHeight},
    {ID_FILTER_BRIGHTNESS_PILE_LEFT_TO_RIGHT, "明るさパイル（左から右へ）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_BRIGHTNESS_PILE_RIGHT_TO_LEFT, "明るさパイル（右から左へ）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_BRIGHTNESS_PILE_TOP_TO_BOTTOM, "明るさパイル（上から下へ）", Asks::kDialog, WidthPlusHeight},
    {ID_FILTER_BRIGHTNESS_PILE_BOTTOM_TO_TOP, "明るさパイル（下から上へ）", Asks::kDialog, WidthPlusHeight},
    // art: sprays and metal
    {ID_FILTER_SPRAY_UNIFORM, "スプレー（均等）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_SPRAY_HORIZONTAL, "スプレー（水平）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_SPRAY_VERTICAL, "スプレー（垂直）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_SPRAY_UP_RIGHT, "スプレー（右上がり）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_SPRAY_UP_LEFT, "スプレー（左上がり）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_SPRAY_ANY_ANGLE, "スプレー（任意の角度）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_SPRAY_OUTLINE, "スプレー（輪郭）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_SPRAY_WHITE, "スプレー（白く）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_TEXTURE_METAL_GRAY, "金属（グレー）", Asks::kDialog, ThriceHeight},
    {ID_FILTER_TEXTURE_METAL_COLOR, "金属（カラー）", Asks::kDialog, TwiceHeight},
    // noise: noise, shake, brightness extremes, haze and dull
    {ID_FILTER_NOISE_ADD, "ノイズを加える", Asks::kDialog, ThriceHeight},
    {ID_FILTER_NOISE_REMOVE, "ノイズを除去", Asks::kNothing, TwiceHeight},
    {ID_FILTER_NOISE_FULL_COLOR, "ノイズ（全面カラー）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_NOISE_FULL_GRAY, "ノイズ（全面グレー）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_SHAKE, "ぶれ", Asks::kDialog, TwiceHeight},
    {ID_FILTER_BRIGHTNESS_MAXIMUM, "明るさの最大値", Asks::kDialog, TwiceHeight},
    {ID_FILTER_BRIGHTNESS_MINIMUM, "明るさの最小値", Asks::kDialog, TwiceHeight},
    {ID_FILTER_HAZE, "もやをかける", Asks::kDialog, NineTimesHeight},
    {ID_FILTER_DULL, "くすませる", Asks::kDialog, NineTimesHeight},
    // polygon mosaics
    {ID_FILTER_MOSAIC_TRIANGLES, "正三角形", Asks::kDialog, TwiceHeight},
    {ID_FILTER_MOSAIC_DIAMONDS, "ひし形", Asks::kDialog, TwiceHeight},
    {ID_FILTER_MOSAIC_HEXAGONS, "正六角形", Asks::kDialog, TwiceHeight},
    {ID_FILTER_MOSAIC_RANDOM_TRIANGLES, "ランダムな三角形", Asks::kDialog, RandomPolygonRange},
    {ID_FILTER_MOSAIC_RANDOM_QUADRILATERALS, "ランダムな四角形", Asks::kDialog, RandomPolygonRange},
    // patterns
    {ID_FILTER_PATTERN_DISC, "円板", Asks::kDialog, TwiceHeight},
    {ID_FILTER_PATTERN_SPHERE, "球", Asks::kDialog, TwiceHeight},
    {ID_FILTER_PATTERN_PATTERNED_SPHERE, "柄入りの球", Asks::kDialog, TwiceHeight},
    {ID_FILTER_PATTERN_RAISED, "丸く盛上げる", Asks::kDialog, TwiceHeight},
    {ID_FILTER_PATTERN_PATTERNED_DISC, "柄入りの円板", Asks::kDialog, TwiceHeight},
    {ID_FILTER_PATTERN_HONEYCOMB, "蜂の巣", Asks::kDialog, TwiceHeight},
    {ID_FILTER_PATTERN_PATTERNED_HONEYCOMB, "柄入りの蜂の巣", Asks::kDialog, TwiceHeight},
    // glass effect and square pyramid
    {ID_FILTER_GLASS_EFFECT, "ガラス効果", Asks::kDialog, TwiceHeight},
    {ID_FILTER_GLASS_PYRAMID, "四角錘", Asks::kDialog, TwiceHeight},
    // sketch: edges and soft glow
    {ID_FILTER_EDGE_BLACK_BASE, "エッジ（黒ベース）", Asks::kNothing, TwiceHeight},
    {ID_FILTER_EDGE_WHITE_BASE, "エッジ（白ベース）", Asks::kNothing, TwiceHeight},
    {ID_FILTER_EDGE_SHADED, "エッジ（濃淡で描く）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_EDGE_GIVEN_COLOR, "エッジ（指定色で描く）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_EDGE_IN_COLOR, "エッジ（カラーで描く）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_OUTLINE_SOFT_GLOW, "ほんのり光る", Asks::kDialog, NineTimesHeight},
    {ID_FILTER_OUTLINE, "輪郭を描く", Asks::kDialog, TwiceHeight},
    // sketch: the ink and sketch looks at their dialog's start values
    {ID_FILTER_OUTLINE_COLOR_INK, "カラーインク", Asks::kDialog, SixTimesHeight},
    {ID_FILTER_OUTLINE_INK_WASH, "水墨画", Asks::kDialog, SevenTimesHeight},
    {ID_FILTER_OUTLINE_BLACK_INK, "黒インク", Asks::kDialog, SevenTimesHeight},
    {ID_FILTER_SKETCH_TRACE, "トレース", Asks::kDialog, FourTimesHeight},
    {ID_FILTER_SKETCH_COLOR_PENCIL, "色鉛筆", Asks::kDialog, SixTimesHeight},
    {ID_FILTER_SKETCH_PENCIL, "鉛筆", Asks::kDialog, SevenTimesHeight},
    {ID_FILTER_SKETCH_PEN, "ペン", Asks::kDialog, SixTimesHeight},
    {ID_FILTER_SKETCH_PASTEL, "パステル画", Asks::kDialog, SixTimesHeight},
    {ID_FILTER_PASTEL, "パステル画", Asks::kDialog, SixTimesHeight},
    {ID_FILTER_SKETCH_CHARCOAL, "木炭画", Asks::kDialog, SevenTimesHeight},
    {ID_FILTER_SKETCH_CONTE, "コンテ画", Asks::kDialog, SixTimesHeight},
    // paint: oil paint, painting, washi
    {ID_FILTER_ART_OIL_PAINTING, "油絵", Asks::kDialog, TwiceHeight},
    {ID_FILTER_ART_PAINTING, "絵画", Asks::kDialog, TwiceHeight},
    {ID_FILTER_ART_WASHI, "和紙", Asks::kDialog, WashiStartRange},
    // blinds: the one-set methods leave the bar half full
    {ID_FILTER_BLINDS_HORIZONTAL, "ブラインド（横方向）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_BLINDS_VERTICAL, "ブラインド（縦方向）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_BLINDS_LEFT_DIAGONAL, "ブラインド（左斜め)", Asks::kDialog, TwiceHeight},
    {ID_FILTER_BLINDS_RIGHT_DIAGONAL, "ブラインド（右斜め)", Asks::kDialog, TwiceHeight},
    {ID_FILTER_BLINDS_CROSS, "ブラインド（縦横）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_BLINDS_DIAGONAL_CROSS, "ブラインド（両斜め）", Asks::kDialog, TwiceHeight},
    // deform: the rolls change one side, the button keeps the size
    {ID_FILTER_DEFORM_ROLL_HORIZONTAL, "ロール（水平）", Asks::kDialog, TwiceHeight, false, nullptr, 1, nullptr,
     NarrowForRoll, RolledWidth},
    {ID_FILTER_DEFORM_ROLL_VERTICAL, "ロール（垂直）", Asks::kDialog, TwiceHeight, false, nullptr, 1, nullptr,
     LowForRoll, RolledHeight},
    {ID_FILTER_DEFORM_BUTTON, "ボタン", Asks::kDialog, TwiceHeight},
    // liquid: pearl, and molten metal at its start softness 1
    {ID_FILTER_TEXTURE_PEARL, "パール", Asks::kDialog, NineTimesHeight},
    {ID_FILTER_TEXTURE_MOLTEN_METAL_GRAY, "溶けた金属（グレー）", Asks::kDialog, FourTimesHeight},
    {ID_FILTER_TEXTURE_MOLTEN_METAL_COLOR, "溶けた金属（カラー）", Asks::kDialog, ThriceHeight},
    {ID_FILTER_ART_ILLUSTRATION, "イラスト", Asks::kDialog, ThriceHeight},
    // spray art: sand art, cut and block glass, lines and random strips
    {ID_FILTER_ART_SAND, "砂絵", Asks::kDialog, TwiceHeight},
    {ID_FILTER_ART_SAND_WHITE_BASE, "砂絵（単一色・白ベース）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_ART_SAND_BLACK_BASE, "砂絵（単一色・黒ベース）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_GLASS_CUT_CROSS, "カットガラス（縦横）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_GLASS_BLOCK, "ブロックガラス", Asks::kDialog, TwiceHeight},
    {ID_FILTER_GLASS_CUT_HORIZONTAL, "カットガラス（水平）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_GLASS_CUT_VERTICAL, "カットガラス（垂直）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_LINES_HORIZONTAL, "ライン（水平）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_LINES_VERTICAL, "ライン（垂直）", Asks::kDialog, WidthPlusHeight},
    {ID_FILTER_MOSAIC_RANDOM_HORIZONTAL, "ランダム（横）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_MOSAIC_RANDOM_VERTICAL, "ランダム（縦）", Asks::kDialog, TwiceHeight},
    // spray move, light sources and picture frame
    {ID_FILTER_SPRAY_MOVE, "スプレー（移動）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_LIGHT_SPHERE, "光源を追加（球体）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_LIGHT_CROSS_LASER, "光源を追加（クロスレーザー）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_PICTURE_FRAME, "額縁", Asks::kDialog, TwiceHeight},
    // hue gradients
    {ID_FILTER_HUE_GRADIENT_HORIZONTAL, "色相グラデーション（水平）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_HUE_GRADIENT_VERTICAL, "色相グラデーション（垂直）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_HUE_GRADIENT_LEFT_DIAGONAL, "色相グラデーション（左斜め）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_HUE_GRADIENT_RIGHT_DIAGONAL, "色相グラデーション（右斜め）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_HUE_GRADIENT_CONCENTRIC, "色相グラデーション（同心円）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_HUE_GRADIENT_ROTATION, "色相グラデーション（回転）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_HUE_GRADIENT_HEXAGON_ROTATION, "色相グラデーション（正六角形回転）", Asks::kDialog, TwiceHeight},
    // light diffusion
    {ID_FILTER_DIFFUSION_LINE, "光の拡散（ライン）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_DIFFUSION_CROSS, "光の拡散（クロス）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_DIFFUSION_SNOW, "光の拡散（スノー）", Asks::kDialog, TwiceHeight},
    {ID_FILTER_DIFFUSION_CLOUD, "光の拡散（クラウド）", Asks::kDialog, TwiceHeight},
};

const Row* FindRow(int id) {
  for (const Row& row : kRows)
    if (row.id == id) return &row;
  return nullptr;
}

bool IsFilterItem(int id) { return std::find(std::begin(kFilterCommandIds), std::end(kFilterCommandIds), id) != std::end(kFilterCommandIds); }

// Answers every modal window that opens while it lives: the command's
// dialog by its OK or Cancel button (so that OK validates and exchanges as
// a click does), the colour dialog by accepting its start colour or
// rejecting it. Remembers what it saw.
class ModalAnswerer {
 public:
  explicit ModalAnswerer(bool ok, BeforeOk beforeOk = nullptr) {
    QObject::connect(&timer_, &QTimer::timeout, [this, ok, beforeOk] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible()) return;
      if (++answers_ > kMostAnswers) {
        // A dialog that does not end on its button (OK refused with its
        // start values): recorded, and closed so that the test goes on.
        seen.push_back(Asks::kNothing);
        modal->close();
        return;
      }
      if (auto* dialog = dynamic_cast<CDialog*>(modal)) {
        seen.push_back(Asks::kDialog);
        if (ok && beforeOk) beforeOk(*dialog);
        CWnd* button = dialog->GetDlgItem(ok ? IDOK : IDCANCEL);
        if (button)
          QTest::mouseClick(button->GetWidget(), Qt::LeftButton);
        else
          dialog->done(-1);
      } else if (auto* colour = qobject_cast<QColorDialog*>(modal)) {
        seen.push_back(Asks::kColour);
        if (ok)
          colour->accept();
        else
          colour->reject();
      } else {
        seen.push_back(Asks::kNothing);  // anything else ends the test's wait
        modal->close();
      }
    });
    timer_.start(0);
  }

  std::vector<Asks> seen;

 private:
  static constexpr int kMostAnswers = 5;
  int answers_ = 0;
  QTimer timer_;
};

class CommandRegistryTest : public DocTest {
 protected:
  // Every id a command's dialog exchanges, reads or writes is in its
  // template.
  void SetUp() override {
    DocTest::SetUp();
    SetMissingControlHook([](int templateId, int controlId) {
      ADD_FAILURE() << "dialog " << templateId << " has no control " << controlId;
    });
  }
  void TearDown() override {
    SetMissingControlHook(nullptr);
    DocTest::TearDown();
  }

  // The menu's filter and edit commands that have a handler on the route.
  std::vector<int> HandledFilterCommands() {
    std::vector<int> ids;
    for (int id : doc->ListHandlerIds())
      if (IsFilterItem(id)) ids.push_back(id);
    return ids;
  }

  // Sends the command as the menu does, answering what it opens.
  std::vector<Asks> Send(int id, bool ok) {
    const Row* row = FindRow(id);
    ModalAnswerer answerer(ok, row ? row->beforeOk : nullptr);
    doc->OnCmdMsg(id, CmdMsg::Execute, nullptr);
    return answerer.seen;
  }

  static std::vector<Asks> Expected(const Row& row) {
    if (row.asks == Asks::kNothing) return {};
    return {row.asks};
  }
};

// The registry and the rows agree, and no command has two handlers on the
// route (the first would silently hide the second).
TEST_F(CommandRegistryTest, EveryHandledCommandHasOneHandlerAndARow) {
  const std::vector<int> all = frame->ListHandlerIds();
  std::map<int, int> count;
  for (int id : all) ++count[id];
  for (const auto& [id, n] : count) EXPECT_EQ(n, 1) << "command " << id << " has " << n << " handlers";

  const std::vector<int> handled = HandledFilterCommands();
  EXPECT_FALSE(handled.empty());
  for (int id : handled) EXPECT_NE(FindRow(id), nullptr) << "command " << id << " has no row";
  for (const Row& row : kRows) EXPECT_TRUE(count.count(row.id)) << row.name << " has no handler";
}

TEST_F(CommandRegistryTest, WithoutAnImageNothingOpensAndNoStepIsMade) {
  for (int id : HandledFilterCommands()) {
    SCOPED_TRACE(FindRow(id) ? FindRow(id)->name : std::to_string(id).c_str());
    EXPECT_FALSE(Enabled(id));
    EXPECT_EQ(Send(id, true), std::vector<Asks>{});
    EXPECT_EQ(doc->image, nullptr);
    EXPECT_TRUE(History().empty());
    EXPECT_EQ(doc->lastSnapshot, -1);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(FrameIsIdle());
  }
}

TEST_F(CommandRegistryTest, InComposeModeEveryCommandIsGreyed) {
  OpenPicture(4, 3, 1);
  for (int id : HandledFilterCommands()) EXPECT_TRUE(Enabled(id)) << id;
  doc->composeMode = TRUE;
  for (int id : HandledFilterCommands()) EXPECT_FALSE(Enabled(id)) << id;
  doc->composeMode = FALSE;
}

TEST_F(CommandRegistryTest, CancelChangesNothing) {
  // On 5 x 3, and on 20 x 12 the commands that refuse so small a picture.
  for (const bool larger : {false, true}) {
    if (larger) {
      EndProgram();
      StartProgram();
    }
    OpenPicture(larger ? 20 : 5, larger ? 12 : 3, 2);
    ASSERT_TRUE(ApplyFilterStep("一", 10));
    doc->OnEditUndoStep();  // a redo step that Cancel must keep
    const std::vector<BYTE> shown = CurrentPlane(*doc->image);
    for (int id : HandledFilterCommands()) {
      const Row* row = FindRow(id);
      ASSERT_NE(row, nullptr) << id;
      if (row->asks == Asks::kNothing) continue;
      if ((row->refuses && row->refuses(5, 3)) != larger) continue;
      SCOPED_TRACE(row->name);
      EXPECT_EQ(Send(id, false), Expected(*row));
      EXPECT_EQ(History(), (std::vector<std::string>{kOpened, "一"}));
      EXPECT_EQ(doc->currentSnapshot, 0);
      EXPECT_EQ(doc->lastSnapshot, 1);
      EXPECT_EQ(CurrentPlane(*doc->image), shown);
      EXPECT_EQ(doc->image->basePixels, nullptr);
      EXPECT_TRUE(messages.messages.empty());
      EXPECT_TRUE(FrameIsIdle());
    }
  }
}

TEST_F(CommandRegistryTest, OkMakesOneStepWithItsNameAndProgressRange) {
  for (int id : HandledFilterCommands()) {
    const Row* row = FindRow(id);
    ASSERT_NE(row, nullptr) << id;
    SCOPED_TRACE(row->name);
    // 5 x 3, or 20 x 12 for a command that refuses so small a picture.
    const bool larger = row->refuses && row->refuses(5, 3);
    const int kWidth = larger ? 20 : 5, kHeight = larger ? 12 : 3;
    EndProgram();
    StartProgram();
    OpenPicture(kWidth, kHeight, 4);
    std::vector<Asks> seen;
    int rangeUpper = -1;
    std::string status;
    {
      RecordingFrame recording;
      seen = Send(id, true);
      rangeUpper = recording.rangeUpper;
      status = recording.status;
    }
    SetProgressFrame(frame);
    EXPECT_EQ(seen, Expected(*row));
    EXPECT_EQ(History(), (std::vector<std::string>{kOpened, row->name}));
    EXPECT_EQ(SelectedEntry(), 1);
    EXPECT_EQ(doc->currentSnapshot, 1);
    EXPECT_EQ(doc->lastSnapshot, 1);
    EXPECT_EQ(status, row->name);
    EXPECT_EQ(rangeUpper, row->range(kWidth, kHeight));
    EXPECT_EQ(CurrentPlane(*doc->image), SnapshotPlane(1));
    EXPECT_EQ(doc->image->basePixels, nullptr);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(FrameIsIdle());
  }
}

// The smallest pictures, with the main frame's own progress bar and pump:
// one step each, the size as the command leaves it, nothing reported.
TEST_F(CommandRegistryTest, EveryCommandRunsOnTheSmallestPictures) {
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{1, 1}, Size{2, 3}, Size{5, 5}, Size{7, 1}}) {
    for (int id : HandledFilterCommands()) {
      const Row* row = FindRow(id);
      ASSERT_NE(row, nullptr) << id;
      SCOPED_TRACE(std::string(row->name) + " on " + std::to_string(size.width) + " x " +
                   std::to_string(size.height));
      EndProgram();
      StartProgram();
      OpenPicture(size.width, size.height, 5);
      if (std::min(size.width, size.height) < row->minSide || (row->refuses && row->refuses(size.width, size.height))) {
        EXPECT_EQ(Send(id, true), std::vector<Asks>{});
        EXPECT_EQ(History(), std::vector<std::string>{kOpened});
        EXPECT_EQ(messages.messages.size(), 1u);
        messages.messages.clear();
        EXPECT_TRUE(FrameIsIdle());
        continue;
      }
      EXPECT_EQ(Send(id, true), Expected(*row));
      EXPECT_EQ(History(), (std::vector<std::string>{kOpened, row->name}));
      ASSERT_NE(doc->image, nullptr);
      int width = row->newWidth ? row->newWidth(size.width) : size.width;
      int height = row->newWidth ? width * size.height / size.width : size.height;
      if (row->newSize) {
        const CSize after = row->newSize(size.width, size.height);
        width = after.cx;
        height = after.cy;
      }
      EXPECT_EQ(doc->image->width, row->swapsSize ? size.height : width);
      EXPECT_EQ(doc->image->height, row->swapsSize ? size.width : height);
      EXPECT_EQ(CurrentPlane(*doc->image), SnapshotPlane(1));
      EXPECT_TRUE(messages.messages.empty());
      EXPECT_TRUE(FrameIsIdle());
    }
  }
}

}  // namespace
