// The picture the mosaic dialogs' previews show: 30 x 20 pixels, smaller
// than the preview, so the region is the whole image; and that picture as
// the top-down buffer a preview routine is given.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/previewdlg.h"
#include "tests/engine/plane_fixture.h"

class PreviewImageTest : public testing::Test {
 protected:
  void SetUp() override {
    SetSize(image_, 30, 20);
    image_.pixels = MakePlane(image_, [](int x, int r, int c) { return (x * 7 + r * 13 + c * 50) % 256; });
    SetPreviewImageSource([this] { return &image_; });
  }
  void TearDown() override { SetPreviewImageSource(nullptr); }

  // The image's pixels as a preview buffer: rows from the top down.
  std::vector<BYTE> TopDownBuffer() const {
    std::vector<BYTE> buffer;
    for (int r = image_.height - 1; r >= 0; --r)
      buffer.insert(buffer.end(), image_.pixels + r * image_.Stride(),
                    image_.pixels + r * image_.Stride() + 3 * image_.width);
    return buffer;
  }

  // Whether the preview control shows the buffer (the picture is smaller
  // than the preview, so the region is the whole picture).
  bool Shows(const CDialog& dialog, const std::vector<BYTE>& out) const {
    std::unique_ptr<CDC> dc = dialog.GetDlgItem(IDC_PREVIEW)->GetDC();
    for (int y = 0; y < image_.height; ++y)
      for (int x = 0; x < image_.width; ++x) {
        const BYTE* p = &out[std::size_t(y * image_.width + x) * 3];
        if (dc->GetPixel(x, y) != RGB(p[2], p[1], p[0])) return false;
      }
    return true;
  }

  CPmImage image_;
};
