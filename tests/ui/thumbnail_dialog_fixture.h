// The thumbnail-only dialogs' tests: a picture of the test's choosing as
// the dialogs' image, and the thumbnail's place and pixels.
#pragma once

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <memory>

#include "app/previewdlg.h"
#include "tests/engine/plane_fixture.h"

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

  static CRect ThumbnailInClient(const CDialog& dialog) {
    CRect r;
    dialog.GetDlgItem(IDC_THUMBNAIL)->GetWindowRect(&r);
    dialog.ScreenToClient(&r);
    return r;
  }

  static COLORREF ThumbnailPixel(const CDialog& dialog, int x, int y) {
    return dialog.GetDlgItem(IDC_THUMBNAIL)->GetDC()->GetPixel(x, y);
  }

  CPmImage image_;
};
