// The dialogs of the mosaic, tile and pattern filters.
#include <array>
#include <cstddef>

#include "platform/core/wintypes.h"
#include "res/dialogs.h"
#include "res/resource_mosaic.h"

namespace {
using namespace dlg;

constexpr DialogControl kCircleMosaic[] = {
    Trackbar(IDC_SLIDER1, 206, 161, 114, 14),
    Trackbar(IDC_SLIDER2, 262, 186, 58, 14),
    DefPushButton("OK", IDOK, 239, 225, 50, 14),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 297, 225, 50, 14),
    ReadOut(IDC_VALUE1, 324, 161, 23, 14),
    ReadOut(IDC_VALUE2, 324, 186, 23, 14),
    Frame(IDC_PREVIEW, 7, 7, 174, 199),
    Frame(IDC_THUMBNAIL, 193, 7, 154, 138),
    StaticText("半径", IDC_STATIC, 188, 161, 15, 8),
    StaticText("四角さ", IDC_STATIC, 239, 186, 20, 8),
};

// The preview and thumbnail, then the right-hand column of slider rows
// under the thumbnail (caption, trackbar, read-out, 18 units apart), the
// n-th row on slider n.
constexpr int kReadOutIds[] = {IDC_VALUE1, IDC_VALUE2, IDC_VALUE3, IDC_VALUE4};
template <std::size_t N>
constexpr std::array<DialogControl, 2 + 3 * N> SliderColumn(const char* const (&captions)[N]) {
  std::array<DialogControl, 2 + 3 * N> controls{Frame(IDC_PREVIEW, 7, 7, 151, 165),
                                                Frame(IDC_THUMBNAIL, 172, 7, 136, 115)};
  for (std::size_t i = 0; i < N; ++i) {
    const int y = 130 + 18 * int(i);
    controls[2 + 3 * i] = StaticText(captions[i], IDC_STATIC, 172, y + 3, 24, 8);
    controls[3 + 3 * i] = Trackbar(IDC_SLIDER1 + int(i), 199, y, 84, 14);
    controls[4 + 3 * i] = ReadOut(kReadOutIds[i], 285, y, 23, 14);
  }
  return controls;
}

template <std::size_t N, std::size_t M>
constexpr std::array<DialogControl, N + M> Join(const std::array<DialogControl, N>& a,
                                                const std::array<DialogControl, M>& b) {
  std::array<DialogControl, N + M> joined{};
  for (std::size_t i = 0; i < N; ++i) joined[i] = a[i];
  for (std::size_t i = 0; i < M; ++i) joined[N + i] = b[i];
  return joined;
}

// OK and Cancel at the bottom right, the first starting a group so that
// the radio groups above end before it.
constexpr std::array<DialogControl, 2> Buttons(int y) {
  return {DefPushButton("OK", IDOK, 195, y, 50, 14, ctl::kGroup | ctl::kTabStop),
          PushButton("ｷｬﾝｾﾙ", IDCANCEL, 253, y, 50, 14)};
}

// The feed group of the bar mosaics: the two radios and the divisor slider.
constexpr std::array<DialogControl, 5> kFeedGroup = {
    GroupBox("送り", IDC_STATIC, 7, 180, 151, 52),
    RadioButton("横送り", IDC_RADIO1, 19, 194, 50, 10, ctl::kGroup | ctl::kTabStop),
    RadioButton("縦送り", IDC_RADIO2, 85, 194, 50, 10),
    Trackbar(IDC_SLIDER5, 13, 210, 96, 14, ctl::kGroup | ctl::kTicksBoth | ctl::kTabStop),
    ReadOut(IDC_VALUE5, 111, 210, 40, 14),
};

constexpr auto kBeads = Join(Join(SliderColumn({"半径", "光源", "陰影", "四角さ"}),
                                  std::array{
                                      GroupBox("重なり", IDC_STATIC, 7, 180, 151, 34),
                                      RadioButton("シングル", IDC_RADIO1, 19, 195, 50, 10, ctl::kGroup | ctl::kTabStop),
                                      RadioButton("ダブル", IDC_RADIO2, 85, 195, 50, 10),
                                  }),
                             Buttons(226));

constexpr DialogControl kPile[] = {
    Frame(IDC_PREVIEW, 7, 7, 151, 165),
    Frame(IDC_THUMBNAIL, 172, 7, 136, 115),
    StaticText("長さ", IDC_LABEL2, 176, 139, 13, 8),
    Trackbar(IDC_SLIDER1, 199, 139, 84, 14),
    ReadOut(IDC_VALUE1, 285, 139, 23, 14),
    StaticText("明暗", IDC_LABEL1, 176, 163, 23, 8),
    Trackbar(IDC_SLIDER2, 199, 163, 84, 14),
    ReadOut(IDC_VALUE2, 285, 163, 23, 14),
    StaticText("太さ", IDC_LABEL3, 176, 187, 23, 8),
    Trackbar(IDC_SLIDER3, 199, 187, 84, 14),
    ReadOut(IDC_VALUE3, 285, 187, 23, 14),
    GroupBox("光沢", IDC_STATIC, 17, 193, 126, 40),
    RadioButton("光沢あり", IDC_RADIO1, 29, 213, 41, 10, ctl::kGroup | ctl::kTabStop),
    RadioButton("光沢なし", IDC_RADIO2, 91, 213, 41, 10),
    DefPushButton("OK", IDOK, 195, 226, 50, 14, ctl::kGroup | ctl::kTabStop),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 253, 226, 50, 14),
};

constexpr auto kChocolate = Join(Join(SliderColumn({"幅", "長さ", "深さ", "陰陽"}), kFeedGroup), Buttons(240));

constexpr auto kCylinder = Join(Join(Join(SliderColumn({"幅", "長さ", "光源", "陰影"}), kFeedGroup),
                                     std::array{
                                         GroupBox("丸みの方向", IDC_STATIC, 172, 202, 136, 30),
                                         RadioButton("縦", IDC_RADIO10, 184, 215, 40, 10, ctl::kGroup | ctl::kTabStop),
                                         RadioButton("横", IDC_RADIO11, 240, 215, 40, 10),
                                     }),
                                Buttons(240));

// "タイプ１" and "タイプ４" stay hidden and disabled; only the two facings can be chosen.
constexpr auto kCrystal =
    Join(Join(SliderColumn({"半径", "光源", "陰影"}),
              std::array{
                  GroupBox("タイプ", IDC_STATIC, 7, 180, 151, 34),
                  RadioButton("タイプ１", IDC_RADIO1, 12, 195, 34, 10, ctl::kGroup | ctl::kHidden | ctl::kDisabled),
                  RadioButton("上向き", IDC_RADIO2, 19, 195, 50, 10, ctl::kGroup | ctl::kTabStop),
                  RadioButton("下向き", IDC_RADIO3, 85, 195, 50, 10),
                  RadioButton("タイプ４", IDC_RADIO4, 120, 195, 34, 10, ctl::kHidden | ctl::kDisabled),
              }),
         Buttons(226));

// The twelve patterns in three rows of four; their template order is the
// index the exchange gives.
constexpr int kTwillX[] = {12, 48, 84, 120};
constexpr int kTwillY[] = {192, 206, 220};
constexpr auto kTwill = Join(Join(SliderColumn({"半径", "光源", "陰影"}),
                                  std::array{
                                      GroupBox("タイプ", IDC_STATIC, 7, 178, 151, 56),
                                      RadioButton("右から", IDC_RADIO5, kTwillX[0], kTwillY[0], 34, 10,
                                                  ctl::kGroup | ctl::kTabStop),
                                      RadioButton("左から", IDC_RADIO4, kTwillX[1], kTwillY[0], 34, 10),
                                      RadioButton("上から", IDC_RADIO9, kTwillX[2], kTwillY[0], 34, 10),
                                      RadioButton("下から", IDC_RADIO10, kTwillX[3], kTwillY[0], 34, 10),
                                      RadioButton("左右１", IDC_RADIO2, kTwillX[0], kTwillY[1], 34, 10),
                                      RadioButton("左右２", IDC_RADIO3, kTwillX[1], kTwillY[1], 34, 10),
                                      RadioButton("上下１", IDC_RADIO7, kTwillX[2], kTwillY[1], 34, 10),
                                      RadioButton("上下２", IDC_RADIO8, kTwillX[3], kTwillY[1], 34, 10),
                                      RadioButton("編目１", IDC_RADIO1, kTwillX[0], kTwillY[2], 34, 10),
                                      RadioButton("編目２", IDC_RADIO6, kTwillX[1], kTwillY[2], 34, 10),
                                      RadioButton("球面", IDC_RADIO11, kTwillX[2], kTwillY[2], 34, 10),
                                      RadioButton("四角錘", IDC_RADIO12, kTwillX[3], kTwillY[2], 34, 10),
                                  }),
                             Buttons(226));

constexpr DialogTemplate kTemplates[] = {
    {.id = IDD_CIRCLE_MOSAIC, .caption = "円形", .x = 0, .y = 0, .cx = 354, .cy = 246, .controls = kCircleMosaic},
    {.id = IDD_BEADS, .caption = "ビーズ", .x = 0, .y = 0, .cx = 315, .cy = 247, .controls = kBeads},
    {.id = IDD_CHOCOLATE, .caption = "板チョコ", .x = 0, .y = 0, .cx = 315, .cy = 261, .controls = kChocolate},
    {.id = IDD_CYLINDER, .caption = "円筒", .x = 0, .y = 0, .cx = 315, .cy = 261, .controls = kCylinder},
    {.id = IDD_CRYSTAL, .caption = "結晶", .x = 0, .y = 0, .cx = 315, .cy = 247, .controls = kCrystal},
    {.id = IDD_TWILL, .caption = "ツイル", .x = 0, .y = 0, .cx = 315, .cy = 247, .controls = kTwill},
    {.id = IDD_PILE, .caption = "ﾀﾞｲｱﾛｸﾞ", .x = 0, .y = 0, .cx = 315, .cy = 247, .controls = kPile},
};
}  // namespace

std::span<const DialogTemplate> MosaicDialogTemplates() { return kTemplates; }
