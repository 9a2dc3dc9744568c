#include "filters/blur/blurcommands.h"

#include "app/doc.h"
#include "app/filtercommand.h"
#include "filters/blur/blurdlg.h"
#include "filters/blur/blurkernels.h"
#include "filters/blur/blurmethods.h"
#include "filters/blur/blurmodes.h"

namespace blur {
namespace {

// What the template does with the planes around a chain that keeps its own.
struct Planes {
  bool backup = true;
  bool freeBase = true;
};

// A command of the one-slider dialog: its row's arguments for the position
// at OK, and the progress range of the mode.
void RunBlurMode(CLumivaneDoc& doc, int mode, const char* name, Planes planes,
                 void (*work)(CPmImage&, const BlurArgs&)) {
  CBlurDlg dialog;
  dialog.mode = mode;
  const FilterStep step{name,
                        [&dialog, mode](const CPmImage& image) {
                          return BlurProgressUpper(mode, dialog.position1, image.width, image.height);
                        },
                        FilterVariant::kImageRect, planes.backup, planes.freeBase};
  doc.RunDialogCommand(dialog, step, [&] { work(*doc.image, ConvertBlur(mode, dialog.position1)); });
}

void RunUnsharpMode(CLumivaneDoc& doc, int mode, const char* name, Planes planes,
                    void (*work)(CPmImage&, const UnsharpArgs&)) {
  CUnsharpMaskDlg dialog;
  dialog.mode = mode;
  const FilterStep step{name,
                        [&dialog, mode](const CPmImage& image) {
                          return UnsharpProgressUpper(mode, dialog.position2, image.height);
                        },
                        FilterVariant::kImageRect, planes.backup, planes.freeBase};
  doc.RunDialogCommand(dialog, step,
                       [&] { work(*doc.image, ConvertUnsharp(mode, {dialog.position1, dialog.position2})); });
}

void ConvolveWith(CPmImage& image, const BlurArgs& a) {
  image.Convolve(a.convolution.kernel, a.convolution.side, a.convolution.divisor);
}

}  // namespace

void OnFilterBlur(CLumivaneDoc& doc) { RunBlurMode(doc, kBlur, "ぼかし", {}, ConvolveWith); }

void OnFilterSharpen(CLumivaneDoc& doc) { RunBlurMode(doc, kSharpen, "シャープ", {}, ConvolveWith); }

// Works on the current plane through the over plane: no backup, no base.
void OnFilterStrongBlur(CLumivaneDoc& doc) {
  RunBlurMode(doc, kStrongBlur, "ぼかし強", {.backup = false, .freeBase = false},
              [](CPmImage& image, const BlurArgs& a) { StrongBlur(image, a.level); });
}

void OnFilterGaussianBlur(CLumivaneDoc& doc) {
  RunBlurMode(doc, kGaussianBlur, "ガウスぼかし", {},
              [](CPmImage& image, const BlurArgs& a) { GaussianBlur(image, a.sigma); });
}

// The amount is the amount slider's position at OK, however it got there.
void OnFilterUnsharpMask(CLumivaneDoc& doc) {
  RunUnsharpMode(doc, kUnsharpMask, "アンシャープマスク", {}, [](CPmImage& image, const UnsharpArgs& a) {
    UnsharpMask(image, a.convolution.kernel, a.convolution.side, a.convolution.divisor, a.amount);
  });
}

// The chain frees the base plane itself.
void OnFilterFlowBlur(CLumivaneDoc& doc) {
  RunUnsharpMode(doc, kFlow, "流れるように", {.freeBase = false},
                 [](CPmImage& image, const UnsharpArgs& a) { FlowBlur(image, a.direction, a.strength); });
}

// The grid is laid out as the screen shows the pixels; Convolve's kernel
// row 0 meets the row below, so the command passes the grid's rows reversed.
void OnFilterCustom(CLumivaneDoc& doc) {
  CCustomFilterDlg dialog;
  doc.RunDialogCommand(dialog, {"カスタムフィルタ", HeightTimes(2)}, [&] {
    const CustomKernel kernel = CustomCommandKernel(dialog.weights);
    doc.image->Convolve(kernel.data(), kCustomSide, dialog.divisor);
  });
}

}  // namespace blur
