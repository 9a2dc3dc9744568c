// The blur family's commands.
#include "filters/blur/blurcommands.h"

#include "app/doc.h"
#include "filters/blur/blurdlg.h"
#include "filters/blur/blurkernels.h"
#include "filters/blur/blurmethods.h"
#include "filters/blur/blurmodes.h"
#include "res/commands.h"

DEFINE_FAMILY_COMMANDS(Blur, CBlurCommands)

BEGIN_COMMAND_MAP(CBlurCommands, CFamilyCommands)
  ON_COMMAND(ID_FILTER_BLUR, &CBlurCommands::OnFilterBlur)
  ON_COMMAND(ID_FILTER_SHARPEN, &CBlurCommands::OnFilterSharpen)
  ON_COMMAND(ID_FILTER_STRONG_BLUR, &CBlurCommands::OnFilterStrongBlur)
  ON_COMMAND(ID_FILTER_GAUSSIAN_BLUR, &CBlurCommands::OnFilterGaussianBlur)
  ON_COMMAND(ID_FILTER_UNSHARP_MASK, &CBlurCommands::OnFilterUnsharpMask)
  ON_COMMAND(ID_FILTER_FLOW_BLUR, &CBlurCommands::OnFilterFlowBlur)
  ON_COMMAND(ID_FILTER_CUSTOM, &CBlurCommands::OnFilterCustom)
END_COMMAND_MAP()

namespace {

using namespace blur;

// What the template does with the planes around a chain that keeps its own.
struct Planes {
  bool backup = true;
  bool freeBase = true;
};

// A command of the one-slider dialog: its row's arguments for the position
// at OK, and the progress range of the mode.
void RunBlurMode(CBlurCommands& family, int mode, const char* name, Planes planes,
                 void (*work)(CPmImage&, const BlurArgs&)) {
  CBlurDlg dialog;
  dialog.mode = mode;
  const FilterStep step{name,
                        [&dialog, mode](const CPmImage& image) {
                          return BlurProgressUpper(mode, dialog.position1, image.width, image.height);
                        },
                        FilterVariant::kImageRect, planes.backup, planes.freeBase};
  family.RunDialogCommand(dialog, step, [&] { work(*family.image, ConvertBlur(mode, dialog.position1)); });
}

void RunUnsharpMode(CBlurCommands& family, int mode, const char* name, Planes planes,
                    void (*work)(CPmImage&, const UnsharpArgs&)) {
  CUnsharpMaskDlg dialog;
  dialog.mode = mode;
  const FilterStep step{name,
                        [&dialog, mode](const CPmImage& image) {
                          return UnsharpProgressUpper(mode, dialog.position2, image.height);
                        },
                        FilterVariant::kImageRect, planes.backup, planes.freeBase};
  family.RunDialogCommand(dialog, step,
                          [&] { work(*family.image, ConvertUnsharp(mode, {dialog.position1, dialog.position2})); });
}

void ConvolveWith(CPmImage& image, const BlurArgs& a) {
  image.Convolve(a.convolution.weights, a.convolution.side, a.convolution.divisor);
}

}  // namespace

void CBlurCommands::OnFilterBlur() { RunBlurMode(*this, kBlur, "ぼかし", {}, ConvolveWith); }

void CBlurCommands::OnFilterSharpen() { RunBlurMode(*this, kSharpen, "シャープ", {}, ConvolveWith); }

// Works on the current plane through the over plane: no backup, no base.
void CBlurCommands::OnFilterStrongBlur() {
  RunBlurMode(*this, kStrongBlur, "ぼかし強", {.backup = false, .freeBase = false},
              [](CPmImage& image, const BlurArgs& a) { StrongBlur(image, a.level); });
}

void CBlurCommands::OnFilterGaussianBlur() {
  RunBlurMode(*this, kGaussianBlur, "ガウスぼかし", {},
              [](CPmImage& image, const BlurArgs& a) { image.ApplyGaussianBlur(a.sigma); });
}

// The amount is the amount slider's position at OK, however it got there.
void CBlurCommands::OnFilterUnsharpMask() {
  RunUnsharpMode(*this, kUnsharpMask, "アンシャープマスク", {}, [](CPmImage& image, const UnsharpArgs& a) {
    image.ApplyUnsharpMask(a.convolution.weights, a.convolution.side, a.convolution.divisor, a.amount);
  });
}

// The chain frees the base plane itself.
void CBlurCommands::OnFilterFlowBlur() {
  RunUnsharpMode(*this, kFlow, "流れるように", {.freeBase = false},
                 [](CPmImage& image, const UnsharpArgs& a) { FlowBlur(image, a.direction, a.strength); });
}

// The grid is laid out as the screen shows the pixels; Convolve's kernel
// row 0 meets the row below, so the command passes the grid's rows reversed.
void CBlurCommands::OnFilterCustom() {
  CCustomFilterDlg dialog;
  RunDialogCommand(dialog, {"カスタムフィルタ", HeightTimes(2)}, [&] {
    const CustomKernel kernel = CustomCommandKernel(dialog.weights);
    image->Convolve(kernel.data(), kCustomSide, dialog.divisor);
  });
}
