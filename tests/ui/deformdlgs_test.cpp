// The roll and button dialogs: their look, the thumbnail fitted to the
// picture, the filtered thumbnail, and the values they give.
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "filters/deform/button.h"
#include "filters/deform/buttondlg.h"
#include "filters/deform/roll.h"
#include "filters/deform/rolldlg.h"
#include "res/resource_deform.h"
#include "tests/engine/plane_fixture.h"
#include "tests/support/bitmap_dc.h"
#include "tests/ui/dialog_driver.h"
#include "tests/ui/thumbnail_dialog_fixture.h"

namespace {

// Adds thumbnail helpers on top of ThumbnailDialogTest, whose UseImage, Show and image_ the tests
// rely on.
class DeformDlgTest : public ThumbnailDialogTest {
 protected:
  // The thumbnail control's client size. It sets the size of the reference canvas and bounds the
  // area the tests compare.
  static CSize ThumbnailClient(const CDialog& dialog) {
    CRect client;
    dialog.GetDlgItem(IDC_THUMBNAIL)->GetClientRect(&client);
    return client.Size();
  }

  // The thumbnail's picture as the paint draws it on black: width x height
  // pixels from its top-left corner as a buffer (rows from the top).
  std::vector<BYTE> ScaledPicture(CSize client, float scale, int width, int height) const {
    // The canvas is cleared to black, so pixels outside the scaled picture stay black. image_ is
    // const in this const method, so the const_cast is what lets Draw be called on it.
    CBitmapDC scaled(client.cx, client.cy);
    const_cast<CPmImage&>(image_).Draw(&scaled, scale);
    std::vector<BYTE> buffer;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const COLORREF c = scaled.GetPixel(x, y);
        // Three bytes per pixel in blue, green, red order, row by row from the top. Shows reads
        // back the same layout.
        buffer.insert(buffer.end(), {GetBValue(c), GetGValue(c), GetRValue(c)});
      }
    return buffer;
  }

  // Whether the thumbnail shows the buffer at its top-left corner.
  static bool Shows(const CDialog& dialog, const std::vector<BYTE>& buffer, int width, int height) {
    // Reads the control's painted pixels and stops at the first one that differs from the buffer.
    // Callers wrap it in PumpUntil so the dialog has time to repaint.
    std::unique_ptr<CDC> dc = dialog.GetDlgItem(IDC_THUMBNAIL)->GetDC();
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const BYTE* p = &buffer[std::size_t(y * width + x) * 3];
        if (dc->GetPixel(x, y) != RGB(p[2], p[1], p[0])) return false;
      }
    return true;
  }

  // SetPos moves the thumb. The notification then stands for the user releasing the slider, which
  // is when these tests wait for a new thumbnail.
  static void SlideTo(CDialog& dialog, CSliderCtrl& slider, int id, int position) {
    slider.SetPos(position);
    dialog.SendNotify(id, NM_RELEASEDCAPTURE);
  }

};

// ---- roll ---------------------------------------------------------------------

TEST_F(DeformDlgTest, RollModesSetTheTitleAndHideTheBackgroundColour) {
  UseImage(40, 30);
  // Mode 1 is the horizontal roll and mode 2 the vertical one, each with its own title.
  for (const auto& [mode, title] : {std::pair{1, "ロール（水平）"}, {2, "ロール（垂直）"}}) {
    CRollDlg dialog;
    dialog.mode = mode;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle().toStdString(), title);
    for (const int id : {IDC_ROLL_COLOR_BUTTON, IDC_ROLL_COLOR_GROUP, IDC_COLOR_SWATCH})
      EXPECT_FALSE(dialog.GetDlgItem(id)->IsWindowVisible()) << id;
    // The colour button is hidden, but the member still points at that control.
    EXPECT_EQ(dialog.colorButton, dialog.GetDlgItem(IDC_ROLL_COLOR_BUTTON));
    EXPECT_EQ(dialog.slider1.GetRangeMin(), -100);
    EXPECT_EQ(dialog.slider1.GetRangeMax(), 100);
    EXPECT_EQ(dialog.slider2.GetRangeMin(), 0);
    EXPECT_EQ(dialog.slider2.GetRangeMax(), 360);
    EXPECT_EQ(dialog.slider1.GetPos(), 0);
    EXPECT_EQ(dialog.slider2.GetPos(), 0);
    EXPECT_TRUE(PumpUntil([&] { return dialog.GetDlgItemText(IDC_VALUE1) == "0"; }));
    // Moving the sliders by SetPos alone is enough to update the value texts.
    dialog.slider1.SetPos(-100);
    dialog.slider2.SetPos(360);
    EXPECT_TRUE(PumpUntil([&] {
      return dialog.GetDlgItemText(IDC_VALUE1) == "-100" && dialog.GetDlgItemText(IDC_VALUE2) == "360";
    }));
  }
}

TEST_F(DeformDlgTest, ThumbnailsMoveToTheirCornerWithThePicturesAspect) {
  const struct {
    int width, height;
  } sizes[] = {{40, 20}, {20, 40}, {30, 30}};
  // A landscape, a portrait and a square picture.
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    UseImage(size.width, size.height);
    CRollDlg roll;
    CButtonEffectDlg button;
    const struct {
      CDialog* dialog;
      int corner;
    } dialogs[] = {{&roll, 12}, {&button, 15}};
    for (const auto& d : dialogs) {
      Show(*d.dialog);
      // The 150 x 150 dialog-unit control converted to pixels. The longer side of the picture
      // fills it and the other side shrinks, rounded down. For 40 x 20 the height is control.cx *
      // 20 / 40. A square takes the second branch and fills both sides.
      const CSize control = d.dialog->GetDialogUnits().ControlRect(7, 7, 150, 150).Size();
      const CSize fitted = size.width > size.height ? CSize(control.cx, control.cx * size.height / size.width)
                                                    : CSize(control.cy * size.width / size.height, control.cy);
      EXPECT_EQ(InClient(*d.dialog, IDC_THUMBNAIL), CRect(d.corner, d.corner, d.corner + fitted.cx, d.corner + fitted.cy));
    }
  }
}

// The thumbnail shows the roll of its own scaled picture, turned and
// shaded as the handler's values for the full picture say.
TEST_F(DeformDlgTest, RollThumbnailIsTheScaledPictureRolled) {
  for (const int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    // 47 x 29 is an odd size, so the scaled width and height are cut off by the int conversion.
    UseImage(47, 29);
    CRollDlg dialog;
    dialog.mode = mode;
    Show(dialog);
    const CSize client = ThumbnailClient(dialog);
    const float s = ThumbnailScale(client.cx, client.cy, image_.width, image_.height);
    // Only this picture area is compared, not the black margin around it.
    const int width = int(image_.width * double(s));
    const int height = int(image_.height * double(s));
    const std::vector<BYTE> scaled = ScaledPicture(client, s, width, height);
    const bool horizontal = mode == 1;
    // The shade factor and the offset come from the full picture's extent along the roll: its
    // width when horizontal, its height when vertical.
    const int size = horizontal ? image_.width : image_.height;
    auto rolled = [&](int shade, int angle) {
      // PreviewRoll reads from scaled and writes into out. Out starts as a copy of scaled.
      std::vector<BYTE> out(scaled);
      roll::PreviewRoll(scaled.data(), out.data(), width, height, horizontal, s, roll::ShadeFactor(shade, size),
                        roll::Offset(angle, size));
      return out;
    };
    EXPECT_TRUE(PumpUntil([&] { return Shows(dialog, rolled(0, 0), width, height); }));
    SlideTo(dialog, dialog.slider1, IDC_SLIDER1, -60);
    SlideTo(dialog, dialog.slider2, IDC_SLIDER2, 250);
    EXPECT_TRUE(PumpUntil([&] { return Shows(dialog, rolled(-60, 250), width, height); }));
  }
}

// Mode 2 is the vertical roll. The values are read only after DoModal has returned IDOK.
TEST_F(DeformDlgTest, RollOkGivesShadeAndAngle) {
  UseImage(40, 30);
  CRollDlg dialog;
  dialog.mode = 2;
  const int result = RunModal(dialog, [](CDialog& d) {
    auto& roll = static_cast<CRollDlg&>(d);
    roll.slider1.SetPos(-75);
    roll.slider2.SetPos(180);
    QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.shade, -75);
  EXPECT_EQ(dialog.angle, 180);
}

// ---- button -------------------------------------------------------------------

TEST_F(DeformDlgTest, ButtonSlidersFollowThePicture) {
  const struct {
    int width, height, bandMax, bandStart;
  } cases[] = {{200, 90, 45, 4}, {41, 300, 20, 2}, {7, 7, 3, 0}};
  for (const auto& c : cases) {
    UseImage(c.width, c.height);
    CButtonEffectDlg dialog;
    // Passed to the dialog in addition to UseImage. The band slider's expected range and start
    // follow these sizes.
    dialog.imageWidth = c.width;
    dialog.imageHeight = c.height;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "ボタン");
    EXPECT_EQ(dialog.slider1.GetRangeMin(), 0);
    EXPECT_EQ(dialog.slider1.GetRangeMax(), c.bandMax);
    EXPECT_EQ(dialog.slider1.GetPos(), c.bandStart);
    // Both brightness offsets span -255 to 255 and start at 128.
    for (CSliderCtrl* offset : {&dialog.slider2, &dialog.slider3}) {
      EXPECT_EQ(offset->GetRangeMin(), -255);
      EXPECT_EQ(offset->GetRangeMax(), 255);
      EXPECT_EQ(offset->GetPos(), 128);
    }
    EXPECT_TRUE(PumpUntil([&] {
      return dialog.GetDlgItemText(IDC_VALUE1) == std::to_string(c.bandStart) &&
             dialog.GetDlgItemText(IDC_VALUE2) == "128" && dialog.GetDlgItemText(IDC_VALUE3) == "128";
    }));
  }
}

// The whole thumbnail area, the scaled picture on black, gets the button
// with the band taken to scale and the offsets as they are.
TEST_F(DeformDlgTest, ButtonThumbnailIsTheScaledPictureWithScaledBands) {
  // Band starts at 10 here, a twentieth of the shorter side 200, as in the cases above.
  UseImage(300, 200);
  CButtonEffectDlg dialog;
  dialog.imageWidth = 300;
  dialog.imageHeight = 200;
  Show(dialog);
  const CSize client = ThumbnailClient(dialog);
  const float s = ThumbnailScale(client.cx, client.cy, image_.width, image_.height);
  // Unlike the roll test, the whole client area is compared, black margin included, because the
  // button is applied to all of it.
  const std::vector<BYTE> scaled = ScaledPicture(client, s, client.cx, client.cy);
  auto pressed = [&](int band, int side, int vertical) {
    std::vector<BYTE> out(scaled);
    // The band is scaled by s and rounded down. The two brightness offsets are passed unchanged.
    button::PreviewButton(out.data(), client.cx, client.cy, int(band * double(s)), side, vertical);
    return out;
  };
  EXPECT_TRUE(PumpUntil([&] { return Shows(dialog, pressed(10, 128, 128), client.cx, client.cy); }));
  SlideTo(dialog, dialog.slider1, IDC_SLIDER1, 100);
  SlideTo(dialog, dialog.slider2, IDC_SLIDER2, -255);
  SlideTo(dialog, dialog.slider3, IDC_SLIDER3, 40);
  EXPECT_TRUE(PumpUntil([&] { return Shows(dialog, pressed(100, -255, 40), client.cx, client.cy); }));
}

// The three fields are read only after DoModal has returned IDOK.
TEST_F(DeformDlgTest, ButtonOkGivesTheThreeValues) {
  UseImage(100, 80);
  CButtonEffectDlg dialog;
  dialog.imageWidth = 100;
  dialog.imageHeight = 80;
  const int result = RunModal(dialog, [](CDialog& d) {
    auto& button = static_cast<CButtonEffectDlg&>(d);
    button.slider1.SetPos(40);
    button.slider2.SetPos(-255);
    button.slider3.SetPos(255);
    QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.buttonHeight, 40);
  EXPECT_EQ(dialog.leftRightBrightness, -255);
  EXPECT_EQ(dialog.topBottomBrightness, 255);
}

}  // namespace
