// The printed-matter looks and the two-colour filter. The looks run at once
// (the single-colour ones after a colour prompt, the two-colour ones after
// the two-colour dialog) and end by showing the picture at 1:1.
#include <array>

#include "filters/tone/printcommands.h"

#include "app/filtercommand.h"
#include "filters/common/twocolordlg.h"
#include "filters/tone/halftone.h"
#include "filters/tone/twocolor.h"
#include "res/commands.h"

namespace {
// Built once when the program starts, from printlook::OrderedMatrix(); every ordered look passes
// its data together with a size of 4.
const std::array<int, printlook::kOrderedSize * printlook::kOrderedSize> kMatrix = printlook::OrderedMatrix();

// Every look gets a step that ends with the picture shown at 1:1; multiple goes to HeightTimes,
// and the colour diffusion and colour three-level looks pass 4 where the others pass 2.
FilterStep Look(const char* name, int multiple) { return {name, HeightTimes(multiple), FilterVariant::kActualSize}; }

void RunLook(CFamilyCommands& doc, const char* name, int multiple, void (*method)(CPmImage&)) {
  // The call sites pass capture-free lambdas that become plain function pointers; this lambda
  // holds the pointer by value and doc by reference, so the look runs on whatever image doc holds
  // when the command runs it.
  doc.RunNoDialogCommand(Look(name, multiple), [&doc, method] { method(*doc.image); });
}

void RunSingleLook(CFamilyCommands& doc, const char* entry, const char* name, void (*method)(CPmImage&, COLORREF)) {
  // entry is the key passed to the colour prompt together with the step; the ink it returns is
  // handed to the method, and single-colour looks always use a multiple of 2.
  doc.RunColorPromptCommand(entry, Look(name, 2), [&doc, method](COLORREF ink) { method(*doc.image, ink); });
}

// The dialog runs in the busy state; the dark ink is colour 2.
void RunTwoColorLook(CFamilyCommands& doc, int mode, void (*method)(CPmImage&, COLORREF dark, COLORREF light)) {
  // With no image, the command returns before any dialog is built.
  if (!doc.image) return;
  // The dialog lives in this frame and both lambdas capture it by reference, so RunPromptCommand
  // has to call them before it returns.
  CTwoColorDlg dialog;
  dialog.mode = mode;
  // The prompt counts as accepted only for IDOK; the title comes from FindTwoColorMode(mode),
  // whose result is dereferenced, so mode must be one it knows.
  doc.RunPromptCommand([&dialog] { return dialog.DoModal() == IDOK; },
                       Look(twocolor::FindTwoColorMode(mode)->title, 2),
                       [&] { method(*doc.image, dialog.color2, dialog.color1); });
}
}  // namespace

// Registration runs each time the family is constructed.
CPrintCommands::CPrintCommands(CLumivaneDoc& doc) : CFamilyCommands(doc) { twocolor::RegisterTwoColorPreviews(); }

DEFINE_FAMILY_COMMANDS(Print, CPrintCommands)

BEGIN_COMMAND_MAP(CPrintCommands, CFamilyCommands)
  ON_COMMAND(ID_FILTER_PRINT_MONO_ORDERED, &CPrintCommands::OnFilterPrintMonoOrdered)
  ON_COMMAND(ID_FILTER_PRINT_COLOR_ORDERED, &CPrintCommands::OnFilterPrintColorOrdered)
  ON_COMMAND(ID_FILTER_PRINT_MONO_DIFFUSION, &CPrintCommands::OnFilterPrintMonoDiffusion)
  ON_COMMAND(ID_FILTER_PRINT_COLOR_DIFFUSION, &CPrintCommands::OnFilterPrintColorDiffusion)
  ON_COMMAND(ID_FILTER_PRINT_COLOR_THREE_LEVEL, &CPrintCommands::OnFilterPrintColorThreeLevel)
  ON_COMMAND(ID_FILTER_PRINT_MONO_THREE_LEVEL, &CPrintCommands::OnFilterPrintMonoThreeLevel)
  ON_COMMAND(ID_FILTER_PRINT_SINGLE_ORDERED, &CPrintCommands::OnFilterPrintSingleOrdered)
  ON_COMMAND(ID_FILTER_PRINT_SINGLE_DIFFUSION, &CPrintCommands::OnFilterPrintSingleDiffusion)
  ON_COMMAND(ID_FILTER_PRINT_SINGLE_THREE_LEVEL, &CPrintCommands::OnFilterPrintSingleThreeLevel)
  ON_COMMAND(ID_FILTER_COLOR_TWO_COLORS, &CPrintCommands::OnFilterColorTwoColors)
  ON_COMMAND(ID_FILTER_PRINT_TWO_COLOR_ORDERED, &CPrintCommands::OnFilterPrintTwoColorOrdered)
  ON_COMMAND(ID_FILTER_PRINT_TWO_COLOR_DIFFUSION, &CPrintCommands::OnFilterPrintTwoColorDiffusion)
  ON_COMMAND(ID_FILTER_PRINT_TWO_COLOR_THREE_LEVEL, &CPrintCommands::OnFilterPrintTwoColorThreeLevel)
END_COMMAND_MAP()

void CPrintCommands::OnFilterPrintMonoOrdered() {
  // Like the other ordered looks, this passes the shared matrix with a size of 4.
  RunLook(*this, "モノクロの印刷物（組織的）", 2, [](CPmImage& i) { i.ApplyPrintMonoOrdered(kMatrix.data(), 4); });
}
void CPrintCommands::OnFilterPrintColorOrdered() {
  RunLook(*this, "カラーの印刷物（組織的）", 2, [](CPmImage& i) { i.ApplyPrintColorOrdered(kMatrix.data(), 4); });
}
void CPrintCommands::OnFilterPrintMonoDiffusion() {
  RunLook(*this, "モノクロの印刷物（誤差拡散）", 2, [](CPmImage& i) { i.ApplyPrintMonoErrorDiffusion(); });
}
void CPrintCommands::OnFilterPrintColorDiffusion() {
  RunLook(*this, "カラーの印刷物（誤差拡散）", 4, [](CPmImage& i) { i.ApplyPrintColorErrorDiffusion(); });
}
void CPrintCommands::OnFilterPrintColorThreeLevel() {
  RunLook(*this, "カラーの印刷物（３値化）", 4, [](CPmImage& i) { i.ApplyPrintColorThreeLevel(); });
}
void CPrintCommands::OnFilterPrintMonoThreeLevel() {
  RunLook(*this, "モノクロの印刷物（３値化）", 2, [](CPmImage& i) { i.ApplyPrintMonoThreeLevel(); });
}

// The first string is only the key given to the colour prompt.
void CPrintCommands::OnFilterPrintSingleOrdered() {
  RunSingleLook(*this, "soshiki_color", "単一色の印刷物（組織的）",
                [](CPmImage& i, COLORREF c) { i.ApplyPrintSingleOrdered(kMatrix.data(), 4, c); });
}
void CPrintCommands::OnFilterPrintSingleDiffusion() {
  RunSingleLook(*this, "gosakakusan_color", "単一色の印刷物（誤差拡散）",
                [](CPmImage& i, COLORREF c) { i.ApplyPrintSingleErrorDiffusion(c); });
}
void CPrintCommands::OnFilterPrintSingleThreeLevel() {
  RunSingleLook(*this, "sanchi_color", "単一色の印刷物（３値化）",
                [](CPmImage& i, COLORREF c) { i.ApplyPrintSingleThreeLevel(c); });
}

// This filter is not a printed look: it uses dialog mode 1, RunDialogCommand, and a step with no
// 1:1 variant.
void CPrintCommands::OnFilterColorTwoColors() {
  if (!image) return;
  CTwoColorDlg dialog;
  dialog.mode = 1;
  RunDialogCommand(dialog, {"カラーフィルタ（２色指定）", HeightTimes(2)}, [&] {
    // The colours are read as separate channels, the first colour's three and then the second's,
    // not as COLORREFs.
    image->ApplyTwoColorFilter(dialog.red1, dialog.green1, dialog.blue1, dialog.red2, dialog.green2, dialog.blue2);
  });
}

// Modes 16, 17 and 18 choose both the dialog's mode and, through FindTwoColorMode, the step's
// title.
void CPrintCommands::OnFilterPrintTwoColorOrdered() {
  RunTwoColorLook(*this, 16, [](CPmImage& i, COLORREF dark, COLORREF light) {
    i.ApplyPrintTwoColorOrdered(kMatrix.data(), 4, dark, light);
  });
}
void CPrintCommands::OnFilterPrintTwoColorDiffusion() {
  RunTwoColorLook(*this, 17, [](CPmImage& i, COLORREF dark, COLORREF light) {
    i.ApplyPrintTwoColorErrorDiffusion(dark, light);
  });
}
void CPrintCommands::OnFilterPrintTwoColorThreeLevel() {
  RunTwoColorLook(*this, 18, [](CPmImage& i, COLORREF dark, COLORREF light) {
    i.ApplyPrintTwoColorThreeLevel(dark, light);
  });
}
