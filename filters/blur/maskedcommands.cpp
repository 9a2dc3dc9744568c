// The hidden masked commands. Each step goes through the filter-command
// template, so the redo steps are dropped and every step gets its history
// entry (those the older code left nameless take the name of the filter
// they run).
#include "filters/blur/maskedcommands.h"

#include <array>

#include "app/doc.h"
#include "filters/blur/addnoisedlg.h"
#include "filters/blur/motionblurdlg.h"
#include "filters/common/coloradjustdlg.h"
#include "filters/common/maskedkernels.h"
#include "filters/common/tonemodes.h"
#include "platform/core/progress.h"
#include "res/commands.h"

DEFINE_FAMILY_COMMANDS(Masked, CMaskedCommands)

BEGIN_COMMAND_MAP(CMaskedCommands, CFamilyCommands)
  ON_COMMAND(ID_FILTER_DISC_BLUR, &CMaskedCommands::OnFilterDiscBlur)
  ON_COMMAND(ID_OVER_CMY_BALANCE, &CMaskedCommands::OnOverCMYBalance)
  ON_COMMAND(ID_OVER_AVERAGE_COLOR, &CMaskedCommands::OnOverAverageColor)
  ON_COMMAND(ID_FILTER_MOTION_BLUR, &CMaskedCommands::OnFilterMotionBlur)
  ON_COMMAND(ID_FILTER_OUTLINE_EXTRACT, &CMaskedCommands::OnFilterOutlineExtract)
  ON_COMMAND(ID_FILTER_SPARSE_BLUR, &CMaskedCommands::OnFilterSparseBlur)
  ON_COMMAND(ID_FILTER_MESH, &CMaskedCommands::OnFilterMesh)
  ON_COMMAND(ID_FILTER_NOISE_FIXED, &CMaskedCommands::OnFilterNoiseFixed)
  ON_COMMAND(ID_FILTER_OUTLINE_EXTRACT_DOUBLE, &CMaskedCommands::OnFilterOutlineExtractDouble)
  ON_COMMAND(ID_FILTER_OUTLINE_EXTRACT_INVERT, &CMaskedCommands::OnFilterOutlineExtractInvert)
END_COMMAND_MAP()

namespace {
const std::string kPreparing = "　：　編集の準備をしています。";
const std::string kInitialisingMask = "　：　マスクを初期化しています。";
const std::string kRepainting = "　：　表示を更新しています。";
}  // namespace

void CMaskedCommands::RunMasked(CDialog* dialog, const FilterStep& step, const std::function<void()>& work) {
  if (!image || !image->basePixels) return;
  const std::string scratch = doc.GetSnapshotPath(-1);
  struct ScratchFile {
    std::string path;
    ~ScratchFile() { CPmImage::DeleteFileIfExists(path.c_str()); }
  } scratchFile{scratch};
  FilterStep masked = step;
  masked.backup = false;
  const auto frame = [&] {
    ProgressSetStatus(step.name + kPreparing);
    image->WriteBaseRows(scratch.c_str());
    image->Backup();
    ProgressSetStatus(step.name + kInitialisingMask);
    image->FillMask(255);
    ProgressSetStatus(step.name);
    work();
    image->ReadBaseRows(scratch.c_str());
  };
  if (dialog)
    RunDialogCommand(*dialog, masked, frame);
  else
    RunNoDialogCommand(masked, frame);
  ProgressSetStatus(step.name + kRepainting);
}

void CMaskedCommands::OnOverCMYBalance() {
  if (!image || !image->basePixels) return;
  CColorAdjustDlg dialog;
  dialog.mode = tone::kCmyBalance;
  RunMasked(&dialog, {tone::FindColorAdjustMode(tone::kCmyBalance)->title, HeightTimes(10)}, [&] {
    const auto a = tone::ConvertColorAdjust(tone::kCmyBalance, {dialog.position1, dialog.position2, dialog.position3});
    image->ChangeCMY(a.shifts[0], a.shifts[1], a.shifts[2]);
  });
}

void CMaskedCommands::OnOverAverageColor() {
  if (!image || !image->basePixels) return;
  CColorAdjustDlg dialog;
  dialog.mode = tone::kAverageColor;
  RunMasked(&dialog, {tone::FindColorAdjustMode(tone::kAverageColor)->title, HeightTimes(10)}, [&] {
    const auto a = tone::ConvertColorAdjust(tone::kAverageColor, {dialog.position1, dialog.position2, dialog.position3});
    image->ColorAverage(a.average[0], a.average[1], a.average[2]);
  });
}

void CMaskedCommands::OnFilterMotionBlur() {
  if (!image || !image->basePixels) return;
  CMotionBlurDlg dialog;
  RunMasked(&dialog, {"ぶれ", HeightTimes(10)}, [&] {
    const Kernel11 k = MotionBlurKernel(dialog.direction);
    image->Convolve(k.weights.data(), 11, k.divisor);
  });
}

void CMaskedCommands::OnFilterOutlineExtract() {
  RunMasked(nullptr, {"輪郭抽出", HeightTimes(10)}, [&] {
    const std::array<short, 49> k = RingKernel();
    image->Convolve(k.data(), 7, 1);
  });
}

// The sparse blur runs the mesh's kernel with the divisor 10.
void CMaskedCommands::OnFilterSparseBlur() {
  RunMasked(nullptr, {"網目", HeightTimes(10)}, [&] {
    const Kernel11 k = CrossKernel(10);
    image->Convolve(k.weights.data(), 11, k.divisor);
  });
}

void CMaskedCommands::OnFilterMesh() {
  RunMasked(nullptr, {"網目", HeightTimes(10)}, [&] {
    const Kernel11 k = CrossKernel(21);
    image->Convolve(k.weights.data(), 11, k.divisor);
  });
}

// The 11 x 11 pass, then a 7 x 7 pass over the first 49 weights of the same
// array, whose result is the one kept.
void CMaskedCommands::OnFilterOutlineExtractDouble() {
  RunMasked(nullptr, {"輪郭抽出", HeightTimes(10)}, [&] {
    const Kernel11 k = ColumnEdgeKernel();
    image->Convolve(k.weights.data(), 11, 1);
    image->Convolve(k.weights.data(), 7, 1);
  });
}

// The corner pass, then 255 minus the base plane (the over plane's copy
// when there is one), which is the result kept.
void CMaskedCommands::OnFilterOutlineExtractInvert() {
  RunMasked(nullptr, {"輪郭抽出", HeightTimes(12)}, [&] {
    const std::array<short, 49> k = CornerKernel();
    image->Convolve(k.data(), 7, 1);
    if (image->overPixels) image->CopyOverToBase();
    image->ApplyInvert();
  });
}

// The bare disc blur: base plane into the current plane, no step.
void CMaskedCommands::OnFilterDiscBlur() {
  if (!image || !image->basePixels || !image->pixels) return;
  const std::array<short, 81> k = DiscKernel();
  image->Convolve(k.data(), 9, kDiscDivisor);
  doc.RedrawView();
  if (IProgressFrame* frame = GetProgressFrame()) frame->EnableMainWindow(true);
}

// The bare fixed noise: yellow 3 x 3 dots, one chance in 100, after OK;
// Cancel ends the command.
void CMaskedCommands::OnFilterNoiseFixed() {
  if (!image || !image->basePixels) return;
  CAddNoiseDlg dialog;
  if (dialog.DoModal() != IDOK) return;
  image->ApplyAddNoiseRandom(255, 255, 0, 3, 3, 100);
  if (IProgressFrame* frame = GetProgressFrame()) frame->EnableMainWindow(true);
}
