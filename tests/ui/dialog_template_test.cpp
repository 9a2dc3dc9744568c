// Dialog templates and the conversion of dialog units to pixels.
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "res/dialogs.h"
#include "res/resource.h"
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

// The application font, which Qt's own dialogs inherit, shows as the
// template font does, and has a point size for them to scale.
TEST(DialogUnits, ApplicationFontShowsAsTheDialogFontWithAPointSize) {
  const QFont font = ApplicationFont();
  EXPECT_GT(font.pointSizeF(), 0);
  EXPECT_EQ(QFontInfo(font).family(), "IPAPGothic");
  EXPECT_EQ(QFontInfo(font).pixelSize(), 12);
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

namespace {

// The widget the dialog built for a template control, found by its id and
// its place (statics share one id).
QWidget* WidgetOf(const CDialog& dialog, const DialogControl& control) {
  const CRect r = dialog.GetDialogUnits().ControlRect(control.x, control.y, control.cx, control.cy);
  for (QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->property("pmCtrlId").toInt() == control.id && w->x() == r.left && w->y() == r.top && w->width() == r.Width())
      return w;
  return nullptr;
}

// Where a group box draws its frame and its title, in the dialog's pixels.
QRect GroupBoxPart(const QGroupBox* box, QStyle::SubControl part) {
  QStyleOptionGroupBox option;
  option.initFrom(box);
  option.text = box->title();
  option.lineWidth = 1;
  option.textAlignment = box->alignment();
  option.subControls = QStyle::SC_GroupBoxFrame | (box->title().isEmpty() ? QStyle::SC_None : QStyle::SC_GroupBoxLabel);
  return box->style()->subControlRect(QStyle::CC_GroupBox, &option, part, box).translated(box->pos());
}

}  // namespace

// No shown static text lies over another control, nor on the frame line of
// a group box: a label inside a box keeps clear of its line and of the light
// line inside it, one inside a box stays wholly inside, one outside wholly
// outside. Measured in pixels, as the program builds the templates. The
// status bar is left out: its size text spans the place of the other two,
// which show only while the size text is empty.
TEST(DialogTemplates, StaticTextsClearOtherControlsAndFrameLines) {
  constexpr int kFrameClearance = 3;  // the frame's two lines and one pixel
  std::vector<std::string> faults;
  int measured = 0;
  for (const DialogTemplate* t : AllDialogTemplates()) {
    if (t->id == IDD_STATUS_BAR) continue;
    CDialog dialog(*t);
    ASSERT_TRUE(dialog.Create()) << t->id;
    // Where each control shows: its widget's place, or the template's where
    // the dialog moved the widget (a buddy edit beside its arrows).
    auto placeOf = [&](const DialogControl& control) {
      if (const QWidget* widget = WidgetOf(dialog, control)) return widget->geometry();
      const CRect r = dialog.GetDialogUnits().ControlRect(control.x, control.y, control.cx, control.cy);
      return QRect(r.left, r.top, r.Width(), r.Height());
    };
    for (const DialogControl& label : t->controls) {
      if (label.kind != ControlKind::kStaticText || (label.style & ctl::kHidden)) continue;
      ++measured;
      const QRect place = placeOf(label);
      const std::string name = std::to_string(t->id) + " \"" + label.text + "\" (" + std::to_string(label.id) + ")";
      for (const DialogControl& other : t->controls) {
        if (&other == &label) continue;
        if (other.kind != ControlKind::kGroupBox) {
          const QRect overlap = place & placeOf(other);
          if (!overlap.isEmpty())
            faults.push_back(name + " overlaps control " + std::to_string(other.id) + " by " +
                             std::to_string(overlap.width()) + "x" + std::to_string(overlap.height()) + " px");
          continue;
        }
        const auto* box = static_cast<const QGroupBox*>(WidgetOf(dialog, other));
        ASSERT_NE(box, nullptr);
        const QRect frame = GroupBoxPart(box, QStyle::SC_GroupBoxFrame);
        const QRect inside = frame.adjusted(kFrameClearance, kFrameClearance, -kFrameClearance, -kFrameClearance);
        const QRect title = box->title().isEmpty() ? QRect() : GroupBoxPart(box, QStyle::SC_GroupBoxLabel);
        if ((place.intersects(frame) && !inside.contains(place)) || place.intersects(title))
          faults.push_back(name + " lies on the frame of group box \"" + other.text + "\"");
      }
    }
    dialog.close();
  }
  EXPECT_GT(measured, 0);
  EXPECT_EQ(faults, std::vector<std::string>{});
}
