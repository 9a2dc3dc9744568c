// The preview scaffold's declarations on a probe dialog: declared sliders,
// radio groups, check boxes and integer edits are bound, ranged, started
// and exchanged by the scaffold alone; a mode table's row sets title,
// ranges, starts, captions, read-out forms and visibility, and a reset
// puts back the row's positions only.
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/previewdlg.h"
#include "tests/engine/plane_fixture.h"
#include "tests/support/message_recorder.h"
#include "tests/ui/dialog_driver.h"

namespace {

using namespace dlg;
// The probe's own ids for what is not the scaffold's.
constexpr int kCaption1 = 9401;
constexpr int kCaption2 = 9402;
constexpr int kRadioA = 9403;
constexpr int kRadioB = 9404;
constexpr int kSizeEdit = 9405;
constexpr int kHiddenLabel = 9406;
constexpr int kGroupLabel = 9407;
// kGroup starts a new tab group, so the two radios form one group and the check box and OK begin
// others. The hidden label starts invisible, and "Static" stands until a mode row replaces it.
constexpr DialogControl kControls[] = {
    Frame(IDC_PREVIEW, 7, 7, 50, 50),
    Frame(IDC_THUMBNAIL, 100, 7, 50, 50),
    StaticText("一", kCaption1, 7, 128, 30, 8),
    Trackbar(IDC_SLIDER1, 40, 128, 80, 16),
    ReadOut(IDC_VALUE1, 130, 130, 30, 12),
    StaticText("二", kCaption2, 7, 148, 30, 8),
    Trackbar(IDC_SLIDER2, 40, 148, 80, 16),
    ReadOut(IDC_VALUE2, 130, 150, 30, 12),
    RadioButton("a", kRadioA, 170, 128, 30, 10, kGroup | kTabStop),
    RadioButton("b", kRadioB, 170, 140, 30, 10),
    CheckBox("c", IDC_PREVIEW_CHECK, 170, 152, 50, 10, kGroup | kTabStop),
    Edit(kSizeEdit, 170, 166, 40, 14),
    StaticText("隠れ", kHiddenLabel, 7, 170, 40, 8, kHidden),
    StaticText("Static", kGroupLabel, 60, 170, 40, 8),
    DefPushButton("OK", IDOK, 240, 140, 50, 14, kGroup | kTabStop),
    PushButton("ｷｬﾝｾﾙ", IDCANCEL, 240, 158, 50, 14),
};
// "probe" stays the window title whenever no mode row applies.
constexpr DialogTemplate kTemplate{.id = 9301, .caption = "probe", .x = 0, .y = 0, .cx = 300, .cy = 200,
                                   .controls = kControls};

// A two-slider table in the form the multi-mode dialogs use: the
// conversion and preview are not the scaffold's concern here.
using ProbeMode = DialogMode<2, int (*)(const std::array<int, 2>&), void (*)()>;
// These lists are used only by mode 1: it hides the second radio, shows the label the template
// hides, and replaces the group label's text.
constexpr int kHideRadio[] = {kRadioB};
constexpr int kShowLabel[] = {kHiddenLabel};
constexpr ControlText kTexts[] = {{kGroupLabel, "描画色"}};
// Mode 0 overrides the first slider (0..300, start 10) and hides the second. Mode 1 gives the
// first slider 5..50 with no caption and tenths read-outs, and the second -90..90 starting at 0.
constexpr ProbeMode kModes[] = {
    {.mode = 0, .title = "甲", .sliders = {SliderMode{0, 300, 10, "半径"}, SliderMode{.hidden = true}}},
    {.mode = 1, .title = "乙",
     .sliders = {SliderMode{5, 50, 10, nullptr, FormatTenths}, SliderMode{-90, 90, 0, "角度"}},
     .hidden = kHideRadio, .shown = kShowLabel, .texts = kTexts},
};
const ProbeMode* FindProbeMode(int mode) { return FindMode(kModes, mode); }

// All declarations are made in the constructor, before Create, so the scaffold alone binds,
// ranges, starts and exchanges them.
class DeclaredDlg : public CPreviewDlg {
 public:
  explicit DeclaredDlg(bool modes) : CPreviewDlg(kTemplate, nullptr, PreviewVariant::kDrag) {
    // .control binds the member slider1, so the tests can read it directly as well as through the
    // item id.
    DeclareSlider({.slider = IDC_SLIDER1, .readOut = IDC_VALUE1, .range = SliderRange{3, 100, 10}, .result = &first,
                   .caption = kCaption1, .control = &slider1});
    // The format turns a position into its read-out, for example -2 into "-2°".
    DeclareSlider({.slider = IDC_SLIDER2, .readOut = IDC_VALUE2, .range = SliderRange{-5, 5, -2}, .result = &second,
                   .format = [](int p) { return std::to_string(p) + "°"; }, .caption = kCaption2});
    // The result is the clicked radio's index from .first, so kRadioA gives 0.
    DeclareRadioGroup({.first = kRadioA, .last = kRadioB, .result = &radio, .start = kRadioB});
    DeclareCheckBox({.id = IDC_PREVIEW_CHECK, .result = &check, .start = true});
    // A value outside 1..30000 keeps OK from closing the dialog and shows a message instead.
    DeclareIntEdit({.id = kSizeEdit, .result = &size, .minimum = 1, .maximum = 30000, .control = &sizeEdit});
    // DeclareModes takes the mode member, so tests set mode after construction but before Create.
    if (modes) DeclareModes(mode, FindProbeMode);
  }
  using CPreviewDlg::ResetModeSliders;

  CSliderCtrl slider1;
  CEdit sizeEdit;
  int first = 0;
  int second = 0;
  int radio = -1;
  int check = 0;
  int size = 100;
  int mode = 0;
  std::vector<std::vector<int>> previews;

 protected:
  // Each preview run appends the slider positions in declaration order; the tests count or inspect
  // these runs instead of pixels.
  void RunPreview(CDC*, CDC*, const std::vector<int>& positions, int, int) override { previews.push_back(positions); }
};

// A 20 x 10 picture is served as the preview source and withdrawn at tear-down so later tests
// don't see it.
class DeclarationsTest : public testing::Test {
 protected:
  void SetUp() override {
    SetSize(image_, 20, 10);
    image_.pixels = MakePlane(image_, [](int x, int r, int c) { return x + r + c; });
    SetPreviewImageSource([this] { return &image_; });
  }
  void TearDown() override { SetPreviewImageSource(nullptr); }

  static CSliderCtrl* Slider(const CDialog& d, int id) { return d.GetDlgItemAs<CSliderCtrl>(id); }
  static void Show(CDialog& dialog) {
    ASSERT_TRUE(dialog.Create());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }
  static bool Visible(const CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowVisible(); }
  static void Click(CDialog& d, int id) {
    QTest::mouseClick(d.GetDlgItem(id)->GetWidget(), Qt::LeftButton, {}, QPoint(2, 2));
  }

  CPmImage image_;
};

TEST_F(DeclarationsTest, DeclaredControlsOpenOnTheirRangesAndStarts) {
  DeclaredDlg dialog(false);
  Show(dialog);
  EXPECT_EQ(dialog.slider1.GetRangeMin(), 3);  // the member is bound
  EXPECT_EQ(dialog.slider1.GetRangeMax(), 100);
  EXPECT_EQ(dialog.slider1.GetPos(), 10);
  EXPECT_EQ(Slider(dialog, IDC_SLIDER2)->GetRangeMin(), -5);
  EXPECT_EQ(Slider(dialog, IDC_SLIDER2)->GetRangeMax(), 5);
  EXPECT_EQ(Slider(dialog, IDC_SLIDER2)->GetPos(), -2);
  // Read-outs update through the event loop, so the check pumps until the text arrives.
  EXPECT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE1) == "10"; }));
  EXPECT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE2) == "-2°"; }));
  EXPECT_EQ(dialog.IsDlgButtonChecked(kRadioA), BST_UNCHECKED);
  EXPECT_EQ(dialog.IsDlgButtonChecked(kRadioB), BST_CHECKED);
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_PREVIEW_CHECK), BST_CHECKED);
  EXPECT_EQ(dialog.sizeEdit.GetWindowText(), "100");
  // The template's texts stay without a mode table.
  EXPECT_EQ(dialog.windowTitle().toStdString(), "probe");
  EXPECT_EQ(dialog.GetDlgItemText(kCaption1), "一");
  ASSERT_TRUE(PumpUntil([&] { return !dialog.previews.empty(); }));
  // The first preview after opening carries the two start positions.
  EXPECT_EQ(dialog.previews.back(), (std::vector<int>{10, -2}));

  // Clicks on the declared radios and check box recompute the preview.
  for (int id : {kRadioA, IDC_PREVIEW_CHECK}) {
    // The count is taken before the click, so any later growth proves the click triggered a
    // recomputation.
    const std::size_t before = dialog.previews.size();
    Click(dialog, id);
    EXPECT_TRUE(PumpUntil([&] { return dialog.previews.size() > before; })) << id;
  }
}

TEST_F(DeclarationsTest, OkExchangesEveryDeclaredValue) {
  DeclaredDlg dialog(false);
  const int result = RunModal(dialog, [](CDialog& d) {
    Slider(d, IDC_SLIDER1)->SetPos(42);
    Slider(d, IDC_SLIDER2)->SetPos(5);
    Click(d, kRadioA);
    Click(d, IDC_PREVIEW_CHECK);
    d.SetDlgItemText(kSizeEdit, "640");
    Click(d, IDOK);
  });
  EXPECT_EQ(result, IDOK);
  // The check box started checked, so one click leaves BST_UNCHECKED. kRadioA is first in its
  // group, so radio is 0.
  EXPECT_EQ(std::vector<int>({dialog.first, dialog.second, dialog.radio, dialog.check, dialog.size}),
            std::vector<int>({42, 5, 0, int(BST_UNCHECKED), 640}));
}

TEST_F(DeclarationsTest, AnEditOutsideItsRangeKeepsTheDialogOpen) {
  MessageRecorder messages;
  DeclaredDlg dialog(false);
  bool stayedOpen = false;
  RunModal(dialog, [&](CDialog& d) {
    // "0" is below the edit's minimum of 1.
    d.SetDlgItemText(kSizeEdit, "0");
    Click(d, IDOK);
    // Visibility is read right after OK, within the modal run, to see whether the failed
    // validation kept the window up.
    stayedOpen = d.isVisible();
  });
  EXPECT_TRUE(stayedOpen);
  // The recorder captures the message box text that the out-of-range edit produces.
  EXPECT_EQ(messages.messages, std::vector<std::string>{"1 から 30000 までの整数を入力してください。"});
}

TEST_F(DeclarationsTest, TheModesRowSetsTheLookAndOverridesTheDeclaredRanges) {
  DeclaredDlg plain(true);
  plain.mode = 0;
  Show(plain);
  EXPECT_EQ(plain.windowTitle().toStdString(), "甲");
  EXPECT_EQ(plain.GetDlgItemText(kCaption1), "半径");
  EXPECT_EQ(plain.slider1.GetRangeMax(), 300);
  EXPECT_EQ(plain.slider1.GetPos(), 10);
  // A hidden slider takes its read-out and caption with it, and keeps the
  // declared range.
  for (int id : {IDC_SLIDER2, IDC_VALUE2, kCaption2}) EXPECT_FALSE(Visible(plain, id)) << id;
  // The hidden second slider keeps its declared start of -2 because mode 0 gives it no range.
  EXPECT_EQ(Slider(plain, IDC_SLIDER2)->GetPos(), -2);
  // Mode 0 has no hidden or shown lists, so the template's visibility stands: the radio stays
  // shown and the label stays hidden.
  EXPECT_TRUE(Visible(plain, kRadioB));
  EXPECT_FALSE(Visible(plain, kHiddenLabel));

  DeclaredDlg other(true);
  other.mode = 1;
  Show(other);
  EXPECT_EQ(other.windowTitle().toStdString(), "乙");
  EXPECT_EQ(other.GetDlgItemText(kCaption1), "一");  // no caption in the row: the template's
  EXPECT_EQ(other.GetDlgItemText(kCaption2), "角度");
  EXPECT_EQ(other.GetDlgItemText(kGroupLabel), "描画色");
  EXPECT_FALSE(Visible(other, kRadioB));
  EXPECT_TRUE(Visible(other, kHiddenLabel));
  EXPECT_EQ(Slider(other, IDC_SLIDER2)->GetRangeMin(), -90);
  // The row's read-out form wins over the declared one.
  EXPECT_TRUE(PumpUntil([&] { return other.GetDlgItemText(IDC_VALUE1) == "1.0"; }));
  // The row gives the second slider no format, so the declared degree form still applies: 0
  // becomes "0°".
  EXPECT_TRUE(PumpUntil([&] { return other.GetDlgItemText(IDC_VALUE2) == "0°"; }));

  // A reset puts the positions back and leaves the texts.
  other.slider1.SetPos(33);
  Slider(other, IDC_SLIDER2)->SetPos(-60);
  other.SetWindowText("changed");
  // The row's starts come back (10 and 0), but the changed title is left alone.
  other.ResetModeSliders();
  EXPECT_EQ(other.slider1.GetPos(), 10);
  EXPECT_EQ(Slider(other, IDC_SLIDER2)->GetPos(), 0);
  EXPECT_EQ(other.windowTitle().toStdString(), "changed");
}

TEST_F(DeclarationsTest, AModeWithoutARowLeavesTheTemplateAndTheDeclarations) {
  DeclaredDlg dialog(true);
  // No row has mode 7, so the template and the declared ranges and starts are expected to stay.
  dialog.mode = 7;
  Show(dialog);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "probe");
  EXPECT_EQ(dialog.slider1.GetRangeMax(), 100);
  EXPECT_EQ(dialog.slider1.GetPos(), 10);
  EXPECT_TRUE(Visible(dialog, IDC_SLIDER2));
  EXPECT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE1) == "10"; }));
}

}  // namespace
