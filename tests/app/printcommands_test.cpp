// The print looks, the two-colour filter, resize, fine shrink and the
// tilings run through the document: their dialogs or prompts, the result,
// the history step, the progress range, and the failure paths.
#include <QApplication>
#include <QtTest/QTest>
#include <functional>
#include <optional>

#include "filters/common/twocolordlg.h"
#include "filters/tone/printcommands.h"
#include "filters/tone/reducedimagedlg.h"
#include "filters/tone/sizecommands.h"
#include "filters/tone/sizedlg.h"
#include "platform/core/progress.h"
#include "platform/ui/profile.h"
#include "res/resource_print.h"
#include "res/strings.h"
#include "tests/app/doc_fixture.h"
#include "tests/filters/failing_new.h"
#include "tests/support/recording_frame.h"
#include "tests/ui/dialog_driver.h"

namespace {

// The light ink in the ordered looks and the white half of the two-colour picture.
constexpr Rgb8 kWhite{255, 255, 255};
constexpr Rgb8 kBlack{0, 0, 0};

class PrintCommandsTest : public DocTest {
 protected:
  // Writes a 24-bit BMP of one colour and opens it through the document, which adds an open step
  // before the command's.
  void OpenSolid(int w, int h, Rgb8 colour) {
    doc->OpenImageFile(sandbox.Write("solid.bmp", BmpBytes(w, h, 24, [colour](int, int) { return colour; })));
  }
  // Runs a handler whose dialog the script answers.
  void RunWithDialog(Handler handler, const std::function<void(CDialog&)>& script) {
    // The handler runs inside RunWithModal, whose script answers the dialog the handler opens.
    RunWithModal(
        [&] {
          handler(*doc);
          return 0;
        },
        script);
  }
  static void Click(CDialog& d, int id) { QTest::mouseClick(d.GetDlgItem(id)->GetWidget(), Qt::LeftButton); }

  // Seed for OpenPicture's pattern and for Pattern, so the resize result can be built from the
  // same values.
  static constexpr int kSeed = 5;
};

// Grey 128 under the ordered looks: the lighter ink where x + r is even (r
// the stored row), the darker elsewhere; y counts rows from the top.
std::vector<BYTE> Checker(int w, int h, Rgb8 light, Rgb8 dark) {
  // Stored row r is h - 1 - y: on a 6-high picture the top row y = 0 is r = 5, so (0,0) gives 0 +
  // 5, odd, and takes the dark ink.
  return PlaneOf(w, h, [=](int x, int y) { return (x + (h - 1 - y)) % 2 == 0 ? light : dark; });
}

TEST_F(PrintCommandsTest, LooksWithoutDialogStepTheirRange) {
  const struct {
    Handler handler;
    const char* name;
    int rangeTimes;
    int rowSteps;  // of a 6-row picture, the snapshot's included
    Rgb8 grey;
    std::function<std::vector<BYTE>()> expected;
  } cases[] = {
      {FamilyHandler(&CPrintCommands::OnFilterPrintMonoOrdered), "モノクロの印刷物（組織的）", 2, 12, {128, 128, 128},
       [] { return Checker(6, 6, kWhite, kBlack); }},
      {FamilyHandler(&CPrintCommands::OnFilterPrintColorOrdered), "カラーの印刷物（組織的）", 2, 12, {128, 128, 128},
       [] { return Checker(6, 6, kWhite, kBlack); }},
      // Luminance 63: every pixel black, the frame too.
      {FamilyHandler(&CPrintCommands::OnFilterPrintMonoDiffusion), "モノクロの印刷物（誤差拡散）", 2, 8, {63, 63, 63},
       [] { return PlaneOf(6, 6, [](int, int) { return kBlack; }); }},
      {FamilyHandler(&CPrintCommands::OnFilterPrintColorDiffusion), "カラーの印刷物（誤差拡散）", 4, 12, {63, 63, 63},
       [] { return PlaneOf(6, 6, [](int, int) { return kBlack; }); }},
      // Grey 128 stays grey 128 under three levels.
      {FamilyHandler(&CPrintCommands::OnFilterPrintColorThreeLevel), "カラーの印刷物（３値化）", 4, 12, {128, 128, 128},
       [] { return PlaneOf(6, 6, [](int, int) { return Rgb8{128, 128, 128}; }); }},
      {FamilyHandler(&CPrintCommands::OnFilterPrintMonoThreeLevel), "モノクロの印刷物（３値化）", 2, 8, {128, 128, 128},
       [] { return PlaneOf(6, 6, [](int, int) { return Rgb8{128, 128, 128}; }); }},
  };
  // Each case opens a fresh 6 x 6 solid picture, so the progress range is rangeTimes x 6.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenSolid(6, 6, c.grey);
    {
      // The recording frame lives only inside the block; SetProgressFrame then gives progress back
      // to the fixture's frame.
      RecordingFrame progress;
      c.handler(*doc);
      EXPECT_EQ(progress.rangeUpper, c.rangeTimes * 6);
      EXPECT_EQ(progress.RowSteps(), c.rowSteps);
    }
    SetProgressFrame(frame);
    EXPECT_EQ(CurrentPlane(*doc->image), c.expected());
    // Each look's step takes the command's name.
    EXPECT_EQ(History().back(), c.name);
    EXPECT_TRUE(FrameIsIdle());
  }
}

TEST_F(PrintCommandsTest, SingleColourLooksPromptForTheirInk) {
  OpenSolid(4, 4, {128, 128, 128});
  // The next colour prompt is answered with this colour; the chosen ink is then kept under its
  // profile key.
  AnswerColourDialog(RGB(200, 40, 9));
  doc->Commands<CPrintCommands>()->OnFilterPrintSingleOrdered();
  EXPECT_EQ(AppProfile().GetProfileInt("color", "soshiki_color", -1), int(RGB(200, 40, 9)));
  EXPECT_EQ(CurrentPlane(*doc->image), Checker(4, 4, kWhite, Rgb8{200, 40, 9}));
  EXPECT_EQ(History().back(), "単一色の印刷物（組織的）");
  // Cancel: no step, the entry as it was.
  const std::vector<std::string> history = History();
  // std::nullopt cancels the prompt: no step is recorded and the diffusion look's key is never
  // written, so reading it gives the default -1.
  AnswerColourDialog(std::nullopt);
  doc->Commands<CPrintCommands>()->OnFilterPrintSingleDiffusion();
  EXPECT_EQ(History(), history);
  EXPECT_EQ(AppProfile().GetProfileInt("color", "gosakakusan_color", -1), -1);
  EXPECT_TRUE(FrameIsIdle());
}

TEST_F(PrintCommandsTest, TwoColourLooksTakeColourTwoAsTheDarkInk) {
  // Colours 1 and 2 come from the profile; the dialog is confirmed with them unchanged.
  AppProfile().WriteProfileInt("color", "ColorGra1", int(RGB(250, 230, 140)));
  AppProfile().WriteProfileInt("color", "ColorGra2", int(RGB(10, 60, 120)));
  OpenSolid(4, 4, {128, 128, 128});
  RunWithDialog(FamilyHandler(&CPrintCommands::OnFilterPrintTwoColorOrdered), [](CDialog& d) {
    // The dialog's title is the command's name.
    EXPECT_EQ(d.windowTitle().toStdString(), "２色の印刷物（組織的）");
    Click(d, IDOK);
  });
  // Colour 1 is the light ink of the checker and colour 2 the dark.
  EXPECT_EQ(CurrentPlane(*doc->image), Checker(4, 4, Rgb8{250, 230, 140}, Rgb8{10, 60, 120}));
  EXPECT_EQ(History().back(), "２色の印刷物（組織的）");
  EXPECT_TRUE(FrameIsIdle());
  // Cancel changes nothing and leaves the window usable.
  const std::vector<std::string> history = History();
  RunWithDialog(FamilyHandler(&CPrintCommands::OnFilterPrintTwoColorThreeLevel), [](CDialog& d) { Click(d, IDCANCEL); });
  EXPECT_EQ(History(), history);
  EXPECT_TRUE(FrameIsIdle());
}

TEST_F(PrintCommandsTest, TwoColourFilterBlendsWhiteAndBlueByDefault) {
  // Left half white, right half black, two rows.
  doc->OpenImageFile(sandbox.Write("halves.bmp", BmpBytes(4, 2, 24, [](int x, int) { return x < 2 ? kWhite : kBlack; })));
  {
    RecordingFrame progress;
    RunWithDialog(FamilyHandler(&CPrintCommands::OnFilterColorTwoColors), [](CDialog& d) { Click(d, IDOK); });
    EXPECT_EQ(progress.rangeUpper, 4);
  }
  SetProgressFrame(frame);
  // With the dialog's defaults, white stays white and black becomes pure blue.
  EXPECT_EQ(CurrentPlane(*doc->image),
            PlaneOf(4, 2, [](int x, int) { return x < 2 ? kWhite : Rgb8{0, 0, 255}; }));
  EXPECT_EQ(History().back(), "カラーフィルタ（２色指定）");
}

TEST_F(PrintCommandsTest, ResizeAndUndo) {
  OpenPicture(4, 2, kSeed);
  {
    RecordingFrame progress;
    RunWithDialog(FamilyHandler(&CSizeCommands::OnEditResize), [](CDialog& d) {
      auto& r = static_cast<CResizeDlg&>(d);
      // Keep-aspect off, so the height entry keeps the 1 typed below.
      r.CheckDlgButton(IDC_KEEP_ASPECT, BST_UNCHECKED);
      // Index 0 is nearest-neighbour, as the check further down relies on.
      r.interpolationCombo.SetCurSel(0);
      d.SetDlgItemText(IDC_WIDTH, "2");
      d.SetDlgItemText(IDC_HEIGHT, "1");
      Click(d, IDOK);
    });
    EXPECT_EQ(progress.rangeUpper, 2);
  }
  SetProgressFrame(frame);
  // Nearest: columns 0 and 2 of the bottom row.
  EXPECT_EQ(doc->image->width, 2);
  EXPECT_EQ(doc->image->height, 1);
  EXPECT_EQ(CurrentPlane(*doc->image), PlaneOf(2, 1, [](int x, int) { return Pattern(2 * x, 1, kSeed); }));
  EXPECT_EQ(History().back(), "拡大・縮小");
  // Undo restores the 4 x 2 size.
  doc->OnEditUndoStep();
  EXPECT_EQ(doc->image->width, 4);
  EXPECT_EQ(doc->image->height, 2);
}

TEST_F(PrintCommandsTest, FineShrinkLeavesOutTheIgnoreColourOnlyWhenChecked) {
  // 7 x 2 to 2 x 1: boxes of three columns from 0 and 3; column 4 white.
  auto picture = [](int x, int) { return x == 4 ? kWhite : Rgb8{30, 60, 90}; };
  for (bool checked : {false, true}) {
    doc->OpenImageFile(sandbox.Write("shrink.bmp", BmpBytes(7, 2, 24, picture)));
    RunWithDialog(FamilyHandler(&CSizeCommands::OnEditFineShrink), [checked](CDialog& d) {
      d.CheckDlgButton(IDC_KEEP_ASPECT, BST_UNCHECKED);
      d.CheckDlgButton(IDC_IGNORE_COLOR, checked ? BST_CHECKED : BST_UNCHECKED);
      d.SetDlgItemText(IDC_WIDTH, "2");
      d.SetDlgItemText(IDC_HEIGHT, "1");
      Click(d, IDOK);
    });
    // Unchecked, the right box holds columns 3, 4, 5: (30 + 255 + 30) / 3 = 105, (60 + 255 + 60) /
    // 3 = 125, (90 + 255 + 90) / 3 = 145; checked, white column 4 is left out and the box keeps
    // (30, 60, 90).
    const Rgb8 right = checked ? Rgb8{30, 60, 90} : Rgb8{105, 125, 145};
    EXPECT_EQ(CurrentPlane(*doc->image), PlaneOf(2, 1, [&](int x, int) { return x == 0 ? Rgb8{30, 60, 90} : right; }))
        << checked;
    EXPECT_EQ(History().back(), "綺麗に縮小");
  }
}

TEST_F(PrintCommandsTest, AResizeThatCannotAllocateLeavesEverythingAsItWas) {
  OpenPicture(4, 2, kSeed);
  const std::vector<BYTE> opened = CurrentPlane(*doc->image);
  const std::vector<std::string> history = History();
  messages.messages.clear();
  {
    // Allocations of a 3000 x 2000 24-bit plane fail while this object lives, forcing the
    // out-of-memory path.
    FailingArrayNew failing(std::size_t(Stride24(3000)) * 2000);
    RunWithDialog(FamilyHandler(&CSizeCommands::OnEditResize), [](CDialog& d) {
      d.SetDlgItemText(IDC_WIDTH, "3000");
      // Keep-aspect is on by default: width 3000 on the 4 x 2 picture gives height 3000 / 2 =
      // 1500, which is then overwritten.
      EXPECT_EQ(d.GetDlgItemText(IDC_HEIGHT), "1500");
      d.SetDlgItemText(IDC_HEIGHT, "2000");
      Click(d, IDOK);
    });
  }
  // One out-of-memory message; size, bytes and history stay as they were.
  EXPECT_EQ(messages.messages, std::vector<std::string>{LoadResString(IDS_OUT_OF_MEMORY)});
  EXPECT_EQ(doc->image->width, 4);
  EXPECT_EQ(doc->image->height, 2);
  EXPECT_EQ(CurrentPlane(*doc->image), opened);
  EXPECT_EQ(History(), history);
  EXPECT_TRUE(FrameIsIdle());
}

TEST_F(PrintCommandsTest, TilingsAskForTheDivisorWithinTheImage) {
  OpenPicture(12, 8, kSeed);
  {
    RecordingFrame progress;
    RunWithDialog(FamilyHandler(&CSizeCommands::OnEditReducedImageKaleidoscope), [](CDialog& d) {
      EXPECT_EQ(d.windowTitle().toStdString(), "縮小画像（万華鏡）");
      auto& r = static_cast<CReducedImageDlg&>(d);
      // The divisor slider's maximum is 8, the picture's height.
      EXPECT_EQ(r.slider1.GetRangeMax(), 8);
      r.slider1.SetPos(4);
      Click(d, IDOK);
    });
    // Range 16 is twice the height of 8.
    EXPECT_EQ(progress.rangeUpper, 16);
    EXPECT_EQ(progress.RowSteps(), 2 + 8 + 8);  // thumbnail rows, picture rows, snapshot
  }
  SetProgressFrame(frame);
  EXPECT_EQ(History().back(), "縮小画像（万華鏡）");
  // The tiling keeps the picture's width of 12.
  EXPECT_EQ(doc->image->width, 12);

  // A picture one pixel high cannot be reduced: a message, no dialog, no step.
  OpenPicture(5, 1, kSeed);
  const std::vector<std::string> history = History();
  messages.messages.clear();
  // Called directly with no dialog script: a one-pixel-high picture gets a single message and no
  // step.
  doc->Commands<CSizeCommands>()->OnEditReducedImageWoven();
  EXPECT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(History(), history);
  EXPECT_TRUE(FrameIsIdle());
}

}  // namespace
