// The JPEG, PNG and TIFF option dialogs and their installation as the
// engine's save-option prompts.
#include "engine/dialogs/savedialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "platform/core/uihooks.h"
#include "tests/ui/dialog_driver.h"

namespace {
// Clicks the control with this id through QTest, so the click passes through Qt's event handling
// as a mouse click would.
void Click(CDialog& dialog, int id) { QTest::mouseClick(Widget(dialog, id), Qt::LeftButton); }

// Waits for the JPEG dialog's first paint, which fills in the read-out.
bool ReadOutShows(CDialog& dialog, const char* text) {
  // The read-out is compared as exact text, and the result of PumpUntil is returned so the caller
  // can fail the case if the text never appears.
  return PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE1) == text; });
}

// Uninstalls the prompts when a test ends.
struct PromptsGuard {
  // Installs an empty set of prompts, so later tests start with none, even when a failed ASSERT
  // ends the test early.
  ~PromptsGuard() { SetSaveOptionPrompts({}); }
};
}  // namespace

TEST(JpegSaveDlg, OpensAtSeventyFiveAndReturnsTheChoice) {
  struct Case {
    const char* name;
    std::function<void(CDialog&)> act;
    int result;
    int quality;
    BOOL progressive;
  };
  const Case cases[] = {
      {"left as it opens", [](CDialog& d) { Click(d, IDOK); }, IDOK, 75, FALSE},
      {"slider moved by the program, progressive checked",
       [](CDialog& d) {
         // A position set from code must still update the read-out, and that is checked before the
         // clicks.
         d.GetDlgItemAs<CSliderCtrl>(IDC_SLIDER1)->SetPos(30);
         EXPECT_TRUE(ReadOutShows(d, "30"));
         Click(d, IDC_PROGRESSIVE);
         Click(d, IDOK);
       },
       IDOK, 30, TRUE},
      {"slider moved with the keys, Enter",
       [](CDialog& d) {
         QWidget* slider = Widget(d, IDC_SLIDER1);
         QTest::keyClick(slider, Qt::Key_PageDown);
         QTest::keyClick(slider, Qt::Key_Right);
         // The read-out must follow keyboard steps as well, and Return then accepts the dialog as
         // OK does.
         EXPECT_TRUE(ReadOutShows(d, "96"));
         QTest::keyClick(slider, Qt::Key_Return);
       },
       IDOK, 96, FALSE},
      {"cancelled", [](CDialog& d) { Click(d, IDCANCEL); }, IDCANCEL, 0, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CJpegSaveDlg dialog;
    // The lambda runs while the dialog is open. The checks of its opening state come before each
    // case's own actions.
    const int result = RunModal(dialog, [&](CDialog& d) {
      EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Jpeg形式で保存"));
      EXPECT_TRUE(ReadOutShows(d, "75"));
      auto* slider = Widget<QSlider>(d, IDC_SLIDER1);
      EXPECT_EQ(slider->minimum(), 0);
      EXPECT_EQ(slider->maximum(), 100);
      EXPECT_TRUE(Widget<QLineEdit>(d, IDC_VALUE1)->isReadOnly());
      EXPECT_FALSE(Widget<QCheckBox>(d, IDC_PROGRESSIVE)->isChecked());
      c.act(d);
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(dialog.quality, c.quality);
    // A cancelled case expects quality 0 and progressive FALSE rather than the 75 shown on
    // opening, so the dialog's fields are filled in only when it is accepted.
    EXPECT_EQ(dialog.progressive, c.progressive);
  }
}

TEST(PngSaveDlg, InterlaceCheckBox) {
  struct Case {
    const char* name;
    std::function<void(CDialog&)> act;
    int result;
    BOOL interlace;
  };
  const Case cases[] = {
      {"OK", [](CDialog& d) { Click(d, IDOK); }, IDOK, FALSE},
      {"checked, OK",
       [](CDialog& d) {
         Click(d, IDC_INTERLACE);
         Click(d, IDOK);
       },
       IDOK, TRUE},
      {"checked, Esc",
       [](CDialog& d) {
         Click(d, IDC_INTERLACE);
         // Escape cancels the dialog, and the ticked box is not kept in interlace.
         QTest::keyClick(Widget(d, IDC_INTERLACE), Qt::Key_Escape);
       },
       IDCANCEL, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPngSaveDlg dialog;
    const int result = RunModal(dialog, [&](CDialog& d) {
      EXPECT_EQ(d.windowTitle(), QString::fromUtf8("PNG形式で保存"));
      EXPECT_EQ(d.IsDlgButtonChecked(IDC_INTERLACE), BST_UNCHECKED);
      c.act(d);
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(dialog.interlace, c.interlace);
  }
}

TEST(TiffSaveDlg, NeitherRadioAtOpenThenTheChosenIndex) {
  struct Case {
    const char* name;
    std::vector<int> clicks;
    int result;
    int compression;
  };
  const Case cases[] = {
      {"OK with neither chosen", {IDOK}, IDOK, -1},
      {"PACKBITS圧縮", {IDC_RADIO2, IDOK}, IDOK, 1},
      {"非圧縮", {IDC_RADIO1, IDOK}, IDOK, 0},
      {"changed mind", {IDC_RADIO2, IDC_RADIO1, IDOK}, IDOK, 0},
      {"cancelled", {IDC_RADIO2, IDCANCEL}, IDCANCEL, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTiffSaveDlg dialog;
    const int result = RunModal(dialog, [&](CDialog& d) {
      EXPECT_EQ(d.windowTitle(), QString::fromUtf8("TIFF形式で保存"));
      EXPECT_EQ(d.IsDlgButtonChecked(IDC_RADIO1), BST_UNCHECKED);
      EXPECT_EQ(d.IsDlgButtonChecked(IDC_RADIO2), BST_UNCHECKED);
      for (int id : c.clicks) Click(d, id);
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(dialog.compression, c.compression);
  }
}

TEST(SaveOptionPrompts, InstalledPromptsRunTheDialogs) {
  PromptsGuard guard;
  // Installs all three prompts. The guard above removes them when the test ends.
  InstallSaveOptionDialogs();
  const SaveOptionPrompts& prompts = GetSaveOptionPrompts();
  ASSERT_TRUE(prompts.jpeg && prompts.png && prompts.tiff);

  JpegSaveOptions jpeg;
  EXPECT_EQ(RunWithModal([&] { return prompts.jpeg(jpeg); },
                         [](CDialog& d) {
                           EXPECT_TRUE(ReadOutShows(d, "75"));
                           Click(d, IDOK);
                         }),
            IDOK);
  EXPECT_EQ(jpeg.quality, 75);
  EXPECT_EQ(jpeg.progressive, FALSE);

  PngSaveOptions png;
  EXPECT_EQ(RunWithModal([&] { return prompts.png(png); },
                         [](CDialog& d) {
                           Click(d, IDC_INTERLACE);
                           Click(d, IDOK);
                         }),
            IDOK);
  EXPECT_EQ(png.interlace, TRUE);

  TiffSaveOptions tiff;
  // The dialog never produces 7, so an unchanged 7 shows that the cancelled prompt wrote nothing
  // back.
  tiff.compression = 7;  // untouched by a cancelled prompt
  EXPECT_EQ(RunWithModal([&] { return prompts.tiff(tiff); },
                         [](CDialog& d) {
                           Click(d, IDC_RADIO2);
                           // Closing the window counts as IDCANCEL, even after a radio button was
                           // chosen.
                           d.close();
                         }),
            IDCANCEL);
  EXPECT_EQ(tiff.compression, 7);
  EXPECT_EQ(RunWithModal([&] { return prompts.tiff(tiff); },
                         [](CDialog& d) {
                           Click(d, IDC_RADIO2);
                           Click(d, IDOK);
                         }),
            IDOK);
  // The second run is accepted, so the chosen index of 1 reaches the options.
  EXPECT_EQ(tiff.compression, 1);
}
