// What the tone dialogs' tests share: a small image (smaller than every
// preview, so the region is the whole image), showing a dialog, moving its
// sliders as a mouse release would, and reading what its preview shows.
#pragma once

#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/previewdlg.h"
#include "tests/engine/plane_fixture.h"
#include "tests/ui/dialog_driver.h"

class ToneDialogTest : public testing::Test {
 protected:

  void SetUp() override {
    UseImage(12, 8, [](int x, int r, int c) { return (x * 23 + r * 31 + c * 80) % 256; });
    SetPreviewImageSource([this] { return &image_; });
  }

  // Gives the image a new size and current plane: value(x, storedRow, channel).
  template <class ValueFn>
  void UseImage(int width, int height, ValueFn value) {
    delete[] image_.pixels;
    SetSize(image_, width, height);
    image_.pixels = MakePlane(image_, value);
  }
  void TearDown() override { SetPreviewImageSource(nullptr); }

  static void Show(CDialog& dialog) {
    ASSERT_TRUE(dialog.Create());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }

  static CSliderCtrl* Slider(const CDialog& dialog, int id) { return dialog.GetDlgItemAs<CSliderCtrl>(id); }

  // Puts the sliders at positions and releases the mouse on the first one.
  static void MoveSliders(CDialog& dialog, const std::vector<int>& ids, const std::vector<int>& positions) {
    for (std::size_t i = 0; i < ids.size(); ++i) Slider(dialog, ids[i])->SetPos(positions[i]);
    dialog.SendNotify(ids[0], NM_RELEASEDCAPTURE);
  }

  // The image's pixels as the preview shows them, top row first.
  std::vector<COLORREF> Shown(const CDialog& dialog) const {
    std::unique_ptr<CDC> dc = dialog.GetDlgItem(IDC_PREVIEW)->GetDC();
    std::vector<COLORREF> shown;
    for (int y = 0; y < image_.height; ++y)
      for (int x = 0; x < image_.width; ++x) shown.push_back(dc->GetPixel(x, y));
    return shown;
  }

  // A plane of the image's size as the preview would show it.
  std::vector<COLORREF> AsShown(const BYTE* plane) const {
    std::vector<COLORREF> shown;
    for (int y = 0; y < image_.height; ++y)
      for (int x = 0; x < image_.width; ++x) {
        const int r = image_.height - 1 - y;
        shown.push_back(RGB(At(image_, plane, x, r, 2), At(image_, plane, x, r, 1), At(image_, plane, x, r, 0)));
      }
    return shown;
  }

  // What an image method makes of the image as a command runs it: the base
  // and current planes both hold the image, as after the backup; plane
  // picks the plane the method wrote.
  std::vector<COLORREF> MethodResult(const std::function<void(CPmImage&)>& work,
                                     BYTE* CPmImage::*plane = &CPmImage::pixels) const {
    CPmImage copy;
    SetSize(copy, image_.width, image_.height);
    const auto same = [this](int x, int r, int c) { return At(image_, image_.pixels, x, r, c); };
    copy.basePixels = MakePlane(copy, same);
    copy.pixels = MakePlane(copy, same);
    work(copy);
    return AsShown(copy.*plane);
  }

  // Waits until the preview shows expected.
  bool PreviewShows(const CDialog& dialog, const std::vector<COLORREF>& expected) const {
    return PumpUntil([&] { return Shown(dialog) == expected; });
  }

  CPmImage image_;
};
