// The spray dialog in the sand art, glass, line and random-strip modes: the
// preview shows the mode's routine on the region with the sliders' start
// values and the profile's colour; a colour chosen with the colour button
// shows at once and is stored under the mode's entry, also when the dialog
// is then cancelled.
#include <gtest/gtest.h>

#include <functional>

#include "filters/common/spraydlg.h"
#include "filters/sprayart/cutglass.h"
#include "filters/sprayart/lines.h"
#include "filters/sprayart/sandart.h"
#include "filters/sprayart/sprayartpreviews.h"
#include "platform/ui/profile.h"
#include "res/resource_art.h"
#include "tests/ui/tone_dialog_fixture.h"

namespace {

const int kModes[] = {1, 2, 3, 9, 10, 12, 13, 14, 15, 20, 21};

// The routines are registered for these tests only: the other dialog tests
// of this program see the table as it was.
class SprayArtDlgTest : public ToneDialogTest {
 protected:
  void SetUp() override {
    ToneDialogTest::SetUp();
    RegisterSprayArtPreviews();
  }
  void TearDown() override {
    for (int mode : kModes) spray::RegisterSprayPreview(mode, nullptr);
    ToneDialogTest::TearDown();
  }

  // The region (the whole image) as the preview shows it after routine.
  std::vector<COLORREF> Filtered(const std::function<void(const BYTE*, BYTE*, int, int)>& routine) const {
    const std::vector<COLORREF> raw = AsShown(image_.pixels);
    std::vector<BYTE> in;
    for (COLORREF v : raw) in.insert(in.end(), {GetBValue(v), GetGValue(v), GetRValue(v)});
    std::vector<BYTE> out = in;
    routine(in.data(), out.data(), image_.width, image_.height);
    std::vector<COLORREF> shown(raw.size());
    for (std::size_t p = 0; p < shown.size(); ++p) shown[p] = RGB(out[3 * p + 2], out[3 * p + 1], out[3 * p]);
    return shown;
  }
};

TEST_F(SprayArtDlgTest, EachModeShowsItsRoutineAtTheStartValues) {
  const COLORREF white = RGB(9, 99, 199), black = RGB(120, 5, 60);
  AppProfile().WriteProfileInt("color", "sand2_color", int(white));
  AppProfile().WriteProfileInt("color", "sand3_color", int(black));
  using Routine = std::function<void(const BYTE*, BYTE*, int, int)>;
  const std::pair<int, Routine> cases[] = {
      {1, [](const BYTE* i, BYTE* o, int w, int h) { PreviewCutGlass(i, o, w, h, 10); }},
      {2, [](const BYTE* i, BYTE* o, int w, int h) { PreviewBlockGlass(i, o, w, h, 10); }},
      {3, [](const BYTE* i, BYTE* o, int w, int h) { PreviewSandPainting(i, o, w, h, 100); }},
      {9, [](const BYTE* i, BYTE* o, int w, int h) { PreviewLineHorizontal(i, o, w, h, 10); }},
      {10, [](const BYTE* i, BYTE* o, int w, int h) { PreviewLineVertical(i, o, w, h, 10); }},
      {12, [](const BYTE* i, BYTE* o, int w, int h) { PreviewRandomHorizontal(i, o, w, h, 10, 10); }},
      {13, [](const BYTE* i, BYTE* o, int w, int h) { PreviewRandomVertical(i, o, w, h, 10, 10); }},
      {14, [](const BYTE* i, BYTE* o, int w, int h) { PreviewCutGlassHorizontal(i, o, w, h, 10); }},
      {15, [](const BYTE* i, BYTE* o, int w, int h) { PreviewCutGlassVertical(i, o, w, h, 10); }},
      {20, [&](const BYTE* i, BYTE* o, int w, int h) { PreviewSandWhiteBase(i, o, w, h, 100, white); }},
      {21, [&](const BYTE* i, BYTE* o, int w, int h) { PreviewSandBlackBase(i, o, w, h, 100, black); }},
  };
  const std::vector<COLORREF> raw = AsShown(image_.pixels);
  for (const auto& [mode, routine] : cases) {
    SCOPED_TRACE(mode);
    const std::vector<COLORREF> expected = Filtered(routine);
    ASSERT_NE(expected, raw);
    CSprayDlg dialog;
    dialog.mode = mode;
    Show(dialog);
    EXPECT_TRUE(PreviewShows(dialog, expected));
  }
}

TEST_F(SprayArtDlgTest, ChosenColourShowsAtOnceAndIsStoredEvenOnCancel) {
  const std::pair<int, const char*> modes[] = {{20, "sand2_color"}, {21, "sand3_color"}};
  for (const auto& [mode, key] : modes) {
    SCOPED_TRACE(mode);
    AppProfile().WriteProfileInt("color", key, int(RGB(1, 2, 3)));
    const COLORREF chosen = RGB(200, 100, 50);
    CSprayDlg dialog;
    dialog.mode = mode;
    Show(dialog);
    MoveSliders(dialog, {IDC_SLIDER1}, {3});
    AnswerColourDialog(chosen);
    dialog.SendNotify(IDC_DRAW_COLOR_BUTTON, BN_CLICKED);
    EXPECT_EQ(dialog.drawColor, chosen);
    EXPECT_TRUE(PreviewShows(dialog, Filtered([&](const BYTE* i, BYTE* o, int w, int h) {
      if (mode == 20)
        PreviewSandWhiteBase(i, o, w, h, 3, chosen);
      else
        PreviewSandBlackBase(i, o, w, h, 3, chosen);
    })));
    dialog.done(IDCANCEL);
    EXPECT_EQ(COLORREF(AppProfile().GetProfileInt("color", key, 0)), chosen);
  }
}

}  // namespace
