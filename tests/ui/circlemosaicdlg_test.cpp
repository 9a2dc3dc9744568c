// The circular mosaic's dialog: its start values, its preview and its results.
#include "filters/mosaic/circlemosaicdlg.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <vector>

#include "filters/mosaic/circlemosaic.h"
#include "tests/ui/dialog_driver.h"
#include "tests/ui/preview_image_fixture.h"

namespace {

using CircleMosaicDlgTest = PreviewImageTest;

// Looks up a control by id as a slider, for reading its range and position or setting it.
CSliderCtrl* Slider(const CDialog& dialog, int id) { return dialog.GetDlgItemAs<CSliderCtrl>(id); }

TEST_F(CircleMosaicDlgTest, OpensWithRadiusTenAndShowsItsPreview) {
  CCircleMosaicDlg dialog;
  ASSERT_TRUE(dialog.Create());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(dialog.windowTitle().toStdString(), "円形");
  EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetRangeMin(), 3);
  EXPECT_EQ(Slider(dialog, IDC_SLIDER1)->GetRangeMax(), 100);
  EXPECT_EQ(Slider(dialog, IDC_SLIDER2)->GetRangeMin(), 0);
  EXPECT_EQ(Slider(dialog, IDC_SLIDER2)->GetRangeMax(), 50);
  EXPECT_EQ(dialog.previewX, 0);
  EXPECT_EQ(dialog.previewY, 0);
  // The read-outs update through events, so the loop runs until the radius shows 10 before the
  // squareness text is read.
  ASSERT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE1) == "10"; }));
  EXPECT_EQ(dialog.GetDlgItemText(IDC_VALUE2), "0");

  // The preview shows the mosaic of radius 10, squareness 0 over the image.
  const std::vector<BYTE> in = TopDownBuffer();
  // The expected picture comes from the filter's own preview routine, given radius 10 and
  // squareness 0; the sizes 30 and 20 are written out here and in the check below, so they must
  // match the fixture image.
  std::vector<BYTE> out(in.size());
  CircleMosaicPreview(in.data(), out.data(), 30, 20, 10, 0);
  auto shown = [&] {
    std::unique_ptr<CDC> dc = dialog.GetDlgItem(IDC_PREVIEW)->GetDC();
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 30; ++x) {
        // out holds three bytes per pixel, blue first, row by row: pixel (1, 0) is bytes 3 to 5,
        // compared as RGB(p[2], p[1], p[0]).
        const BYTE* p = &out[std::size_t(y * 30 + x) * 3];
        if (dc->GetPixel(x, y) != RGB(p[2], p[1], p[0])) return false;
      }
    return true;
  };
  // The preview is drawn after events run, so the whole-picture check is retried until it matches.
  EXPECT_TRUE(PumpUntil(shown));
}

TEST_F(CircleMosaicDlgTest, OkGivesTheSliderPositionsAndCancelNothing) {
  CCircleMosaicDlg dialog;
  const int result = RunModal(dialog, [](CDialog& d) {
    Slider(d, IDC_SLIDER1)->SetPos(42);
    Slider(d, IDC_SLIDER2)->SetPos(7);
    QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
  });
  EXPECT_EQ(result, IDOK);
  // OK copies both slider positions out: 42 for the radius, 7 for the squareness.
  EXPECT_EQ(dialog.radius, 42);
  EXPECT_EQ(dialog.squareness, 7);

  CCircleMosaicDlg cancelled;
  const int cancel = RunModal(cancelled, [](CDialog& d) {
    QTest::mouseClick(d.GetDlgItem(IDCANCEL)->GetWidget(), Qt::LeftButton);
  });
  EXPECT_EQ(cancel, IDCANCEL);
  // Cancel copies nothing, so both results keep their starting 0.
  EXPECT_EQ(cancelled.radius, 0);
  EXPECT_EQ(cancelled.squareness, 0);
}

}  // namespace
