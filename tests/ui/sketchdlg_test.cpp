// The sketch and outline dialogs: each mode's look and start values after
// OK, the direction radios, slider 1 limiting slider 2 on release, the
// ink read-out, and the previews the dialogs run.
#include "filters/sketch/sketchdlg.h"

#include <string>

#include "filters/sketch/outlinedlg.h"
#include "filters/sketch/sketchmodes.h"
#include "filters/sketch/sketchpreview.h"
#include "res/resource_sketch.h"
#include "tests/ui/tone_dialog_fixture.h"

namespace {

using SketchDlgTest = ToneDialogTest;

bool Visible(const CDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowVisible(); }

TEST_F(SketchDlgTest, EachModeShowsItsRowAndOkGivesItsStarts) {
  const int sliders[] = {IDC_SLIDER1, IDC_SLIDER2, IDC_SLIDER3, IDC_SLIDER4, IDC_SLIDER5};
  const int readOuts[] = {IDC_VALUE1, IDC_VALUE2, IDC_VALUE3, IDC_SKETCH_VALUE4, IDC_SKETCH_VALUE5};
  for (int mode = 0; mode < kSketchModeCount; ++mode) {
    SCOPED_TRACE(mode);
    // The row is dereferenced without a check, so every mode below kSketchModeCount must have a
    // row.
    const sketch::SketchModeRow& row = *sketch::FindSketchMode(mode);
    CSketchDlg dialog;
    dialog.mode = mode;
    // RunModal runs the lambda while the dialog is open, and the click on OK ends it with IDOK.
    const int result = RunModal(dialog, [&](CDialog& d) {
      EXPECT_EQ(d.windowTitle().toStdString(), row.title);
      for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(Visible(d, sliders[k]), !row.sliders[k].hidden) << k;
        EXPECT_EQ(Visible(d, readOuts[k]), !row.sliders[k].hidden) << k;
      }
      EXPECT_FALSE(Visible(d, IDC_RADIO5));
      EXPECT_EQ(d.IsDlgButtonChecked(IDC_RADIO1), UINT(BST_CHECKED));
      // Read-out 4 is checked only for modes up to kBlackInk. PumpUntil processes events until the
      // text matches.
      if (mode <= kBlackInk) {
        EXPECT_TRUE(PumpUntil([&] { return d.GetDlgItemText(IDC_SKETCH_VALUE4) == "20"; }));
      }
      QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
    });
    ASSERT_EQ(result, IDOK);
    const int starts[5] = {dialog.sensitivity, dialog.strength, dialog.vagueness, dialog.brightness, dialog.clarity};
    for (std::size_t k = 0; k < 5; ++k)
      EXPECT_EQ(starts[k], row.sliders[k].hidden ? 0 : row.sliders[k].start) << k;
    EXPECT_EQ(dialog.direction, 0);
  }
}

TEST_F(SketchDlgTest, SensitivityLimitsStrengthOnRelease) {
  for (const bool outline : {false, true}) {
    CSketchDlg sketchDialog;
    COutlineDlg outlineDialog;
    // The cast gives both operands one type, since the two dialogs differ. Both dialogs are built
    // on each pass, but only one is shown.
    CDialog& dialog = outline ? static_cast<CDialog&>(outlineDialog) : sketchDialog;
    Show(dialog);
    // Slider 1 at 1 lowers slider 2's maximum to 1 and clips its position to 1. Raising slider 1
    // to 5 lifts the maximum to 5 but leaves the position at 1.
    MoveSliders(dialog, {IDC_SLIDER1}, {1});
    EXPECT_EQ(Slider(dialog, IDC_SLIDER2)->GetRangeMax(), 1);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER2)->GetPos(), 1);
    MoveSliders(dialog, {IDC_SLIDER1}, {5});
    EXPECT_EQ(Slider(dialog, IDC_SLIDER2)->GetRangeMax(), 5);
    EXPECT_EQ(Slider(dialog, IDC_SLIDER2)->GetPos(), 1);
  }
}

// The preview of the region is the routine's result on its pixels.
TEST_F(SketchDlgTest, PreviewsRunTheirRoutines) {
  // The formula gives each channel a different pattern, so a routine that does nothing cannot
  // match by chance.
  UseImage(40, 36, [](int x, int r, int c) { return BYTE((x * 31 + r * 17 + c * 90) & 255); });
  const std::vector<COLORREF> raw = AsShown(image_.pixels);
  std::vector<BYTE> in;
  for (COLORREF v : raw) in.insert(in.end(), {GetBValue(v), GetGValue(v), GetRValue(v)});
  auto expected = [&](const std::function<void(const BYTE*, BYTE*)>& routine) {
    std::vector<BYTE> out(in.size());
    routine(in.data(), out.data());
    std::vector<COLORREF> shown(raw.size());
    for (std::size_t p = 0; p < shown.size(); ++p) shown[p] = RGB(out[3 * p + 2], out[3 * p + 1], out[3 * p]);
    return shown;
  };
  for (const int mode : {kInkWash, kTrace, kPen}) {
    SCOPED_TRACE(mode);
    CSketchDlg dialog;
    dialog.mode = mode;
    Show(dialog);
    const sketch::SketchModeRow& row = *sketch::FindSketchMode(mode);
    std::array<int, 5> p{};
    for (std::size_t k = 0; k < 5; ++k) p[k] = row.sliders[k].hidden ? 0 : row.sliders[k].start;
    EXPECT_TRUE(PreviewShows(dialog, expected([&](const BYTE* i, BYTE* o) {
      PreviewSketch(i, o, 40, 36, mode, {0, p});
    })));
  }
  COutlineDlg outline;
  Show(outline);
  // The outline dialog acts on the BN_CLICKED notification sent below, not on the checks alone.
  // With radio 8 chosen, the expected call passes 7.
  outline.CheckDlgButton(IDC_RADIO1, BST_UNCHECKED);
  outline.CheckDlgButton(IDC_RADIO8, BST_CHECKED);
  outline.SendNotify(IDC_RADIO8, BN_CLICKED);
  EXPECT_TRUE(PreviewShows(outline, expected([](const BYTE* i, BYTE* o) { PreviewOutline(i, o, 40, 36, 7, 3, 2); })));
}

}  // namespace
