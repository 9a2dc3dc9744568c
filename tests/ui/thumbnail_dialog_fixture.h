// What the tests of the dialogs that show the whole picture scaled share: a
// picture of any size as the dialogs' image, showing a dialog, and a
// control's place in the dialog's client area.
#pragma once

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "app/previewdlg.h"
#include "tests/engine/plane_fixture.h"
#include "tests/ui/dialog_driver.h"

class ThumbnailDialogTest : public testing::Test {
 protected:
  void TearDown() override { SetPreviewImageSource(nullptr); }

  void UseImage(int width, int height) {
    SetSize(image_, width, height);
    delete[] image_.pixels;  // a test may show several pictures
    image_.pixels = MakePlane(image_, [](int x, int r, int c) { return (x * 37 + r * 11 + c * 90) % 256; });
    SetPreviewImageSource([this] { return &image_; });
  }

  void UseSolidImage(int width, int height, BYTE blue, BYTE green, BYTE red) {
    SetSize(image_, width, height);
    delete[] image_.pixels;  // a test may show several pictures
    image_.pixels = SolidPlane(image_, blue, green, red);
    SetPreviewImageSource([this] { return &image_; });
  }

  static void Show(CDialog& dialog) {
    ASSERT_TRUE(dialog.Create());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }

  static CRect InClient(const CDialog& dialog, int id) {
    CRect r;
    dialog.GetDlgItem(id)->GetWindowRect(&r);
    dialog.ScreenToClient(&r);
    return r;
  }

  static COLORREF ThumbnailPixel(const CDialog& dialog, int x, int y) {
    return dialog.GetDlgItem(IDC_THUMBNAIL)->GetDC()->GetPixel(x, y);
  }

  CPmImage image_;
};
