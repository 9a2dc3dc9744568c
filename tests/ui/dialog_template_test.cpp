// Dialog templates and the conversion of dialog units to pixels.
#include <QFontInfo>
#include <QLabel>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "res/dialogs.h"
#include "res/resource_mosaic.h"

TEST(DialogTemplates, LookupByIdAndConsistency) {
  struct Case {
    int id;
    const char* caption;
  };
  const Case cases[] = {
      {IDD_JPEG_SAVE, "Jpeg形式で保存"},
      {IDD_TIFF_SAVE, "TIFF形式で保存"},
      {IDD_PNG_SAVE, "PNG形式で保存"},
      {IDD_CIRCLE_MOSAIC, "円形"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    const DialogTemplate* t = FindDialogTemplate(c.id);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->id, c.id);
    EXPECT_STREQ(t->caption, c.caption);
    EXPECT_STREQ(t->fontName, "ＭＳ Ｐゴシック");
    EXPECT_EQ(t->fontPoints, 9);
    std::vector<int> ids;
    for (const DialogControl& control : t->controls) {
      SCOPED_TRACE(control.id);
      // Inside the client area, and one control per id (statics excepted).
      EXPECT_GE(control.x, 0);
      EXPECT_GE(control.y, 0);
      EXPECT_LE(control.x + control.cx, t->cx);
      EXPECT_LE(control.y + control.cy, t->cy);
      if (control.id == IDC_STATIC) continue;
      EXPECT_EQ(std::count(ids.begin(), ids.end(), control.id), 0);
      ids.push_back(control.id);
    }
  }
  EXPECT_EQ(FindDialogTemplate(4711), nullptr);
}

TEST(DialogTemplates, SaveOptionControls) {
  struct Case {
    int dialog;
    int id;
    ControlKind kind;
    const char* text;
    unsigned style;  // flags that must be set
  };
  const Case cases[] = {
      {IDD_JPEG_SAVE, IDC_SLIDER1, ControlKind::kTrackbar, "", ctl::kTicksBoth | ctl::kTabStop},
      {IDD_JPEG_SAVE, IDC_VALUE1, ControlKind::kEdit, "", ctl::kReadOnly | ctl::kAlignRight | ctl::kBorder},
      {IDD_JPEG_SAVE, IDC_PROGRESSIVE, ControlKind::kCheckBox, "プログレッシブ", 0},
      {IDD_JPEG_SAVE, IDOK, ControlKind::kDefPushButton, "OK", 0},
      {IDD_JPEG_SAVE, IDCANCEL, ControlKind::kPushButton, "ｷｬﾝｾﾙ", 0},
      {IDD_PNG_SAVE, IDC_INTERLACE, ControlKind::kCheckBox, "インタレース", 0},
      {IDD_PNG_SAVE, IDOK, ControlKind::kDefPushButton, "OK", 0},
      {IDD_PNG_SAVE, IDCANCEL, ControlKind::kPushButton, "ｷｬﾝｾﾙ", 0},
      {IDD_TIFF_SAVE, IDC_RADIO1, ControlKind::kRadioButton, "非圧縮", ctl::kGroup},
      {IDD_TIFF_SAVE, IDC_RADIO2, ControlKind::kRadioButton, "PACKBITS圧縮", 0},
      {IDD_TIFF_SAVE, IDOK, ControlKind::kDefPushButton, "OK", ctl::kGroup},  // ends the radio group
      {IDD_TIFF_SAVE, IDCANCEL, ControlKind::kPushButton, "ｷｬﾝｾﾙ", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const DialogTemplate* t = FindDialogTemplate(c.dialog);
    ASSERT_NE(t, nullptr);
    auto it = std::find_if(t->controls.begin(), t->controls.end(),
                           [&](const DialogControl& control) { return control.id == c.id; });
    ASSERT_NE(it, t->controls.end());
    EXPECT_EQ(it->kind, c.kind);
    EXPECT_STREQ(it->text, c.text);
    EXPECT_EQ(it->style & c.style, c.style);
  }
  // The labelled frames and slider labels.
  auto texts = [](int dialog) {
    std::vector<std::string> out;
    for (const DialogControl& control : FindDialogTemplate(dialog)->controls)
      if (control.id == IDC_STATIC) out.push_back(control.text);
    return out;
  };
  EXPECT_EQ(texts(IDD_JPEG_SAVE), (std::vector<std::string>{"圧縮率の設定", "高圧縮", "高画質"}));
  EXPECT_EQ(texts(IDD_TIFF_SAVE), std::vector<std::string>{"圧縮"});
}

TEST(DialogUnits, MulDivRoundsHalfAwayFromZero) {
  struct Case {
    int number, numerator, denominator, result;
  };
  const Case cases[] = {
      {7, 7, 4, 12},    // 12.25
      {5, 7, 4, 9},     // 8.75
      {2, 7, 4, 4},     // 3.5
      {-2, 7, 4, -4},   // -3.5
      {2, -7, 4, -4},
      {4, 13, 8, 7},    // 6.5
      {3, 13, 8, 5},    // 4.875
      {9, 96, 72, 12},
      {1, 1, 0, -1},
      {0x40000000, 4, 1, -1},  // beyond int
  };
  for (const Case& c : cases)
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result)
        << c.number << " * " << c.numerator << " / " << c.denominator;
}

TEST(DialogUnits, DialogFontAndItsBaseUnits) {
  const QFont font = DialogFont("ＭＳ Ｐゴシック", 9);
  EXPECT_EQ(QFontInfo(font).family(), "IPAPGothic");
  EXPECT_EQ(font.pixelSize(), 12);
  // IPAPGothic at 12 pixels: the 52 letters are 369 pixels wide, the font 13 high.
  const DialogUnits units = DialogUnits::ForFont(font);
  EXPECT_EQ(units.baseX, 7);
  EXPECT_EQ(units.baseY, 13);
}

TEST(DialogUnits, ControlsArePlacedInConvertedUnits) {
  using namespace dlg;
  static constexpr DialogControl controls[] = {
      PushButton("b", 3001, 7, 7, 50, 14),
      Edit(3002, 2, 3, 5, 4),
  };
  static constexpr DialogTemplate t{.id = 9100, .caption = "units", .x = 0, .y = 0, .cx = 100, .cy = 50,
                             .controls = controls};
  CDialog dialog(t);
  ASSERT_TRUE(dialog.Create());
  ASSERT_EQ(dialog.GetDialogUnits().baseX, 7);
  ASSERT_EQ(dialog.GetDialogUnits().baseY, 13);
  // x*7/4 and y*13/8, each rounded: 100x50 -> 175x81 (81.25).
  EXPECT_EQ(dialog.size(), QSize(175, 81));
  struct Case {
    int id;
    QRect pixels;
  };
  const Case cases[] = {
      {3001, QRect(12, 11, 88, 23)},  // 12.25, 11.375, 87.5, 22.75
      {3002, QRect(4, 5, 9, 7)},      // 3.5, 4.875, 8.75, 6.5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CRect r;
    dialog.GetDlgItem(c.id)->GetWindowRect(&r);
    EXPECT_EQ(dialog.GetDlgItem(c.id)->GetWidget()->geometry(), c.pixels);
    EXPECT_EQ(r.Width(), c.pixels.width());
    EXPECT_EQ(r.Height(), c.pixels.height());
  }
  CRect mapped(7, 7, 57, 21);
  dialog.MapDialogRect(&mapped);  // each edge on its own: 57 -> 99.75, 21 -> 34.125
  EXPECT_EQ(mapped, CRect(12, 11, 100, 34));
}

// Every static text of every template shows whole, Japanese and Latin
// alike: built as the program builds it, in the dialog font (IPA P Gothic in
// place of the template's), each shown label's text wrapped at its width
// needs no more than its height, and no word is wider than the label.
// Statics created hidden, which nothing shows, are left out.
TEST(DialogTemplates, StaticTextsFitTheirRectangles) {
  ASSERT_EQ(QFontInfo(DialogFont("ＭＳ Ｐゴシック", 9)).family(), "IPAPGothic");
  std::vector<std::string> clipped;
  int measured = 0;
  for (const DialogTemplate* t : AllDialogTemplates()) {
    CDialog dialog(*t);
    ASSERT_TRUE(dialog.Create()) << t->id;
    for (const DialogControl& control : t->controls) {
      if (control.kind != ControlKind::kStaticText || !*control.text || (control.style & ctl::kHidden)) continue;
      const QLabel* label = nullptr;
      for (const QLabel* candidate : dialog.findChildren<QLabel*>())
        if (candidate->text() == QString::fromUtf8(control.text) && candidate->property("pmCtrlId").toInt() == control.id)
          label = candidate;
      ASSERT_NE(label, nullptr) << control.text;
      ++measured;
      const QSize size = label->size();
      const int needed = label->heightForWidth(size.width());
      const int widestWord = label->minimumSizeHint().width();
      if (needed > size.height() || widestWord > size.width())
        clipped.push_back(std::to_string(t->id) + " \"" + control.text + "\": " + std::to_string(size.width()) + "x" +
                          std::to_string(size.height()) + " needs " + std::to_string(widestWord) + " wide, " +
                          std::to_string(needed) + " high");
    }
    dialog.close();
  }
  EXPECT_GT(measured, 0);
  EXPECT_EQ(clipped, std::vector<std::string>{});
}
