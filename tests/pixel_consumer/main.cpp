// Runs a filter with a progress frame of its own, a dialog's conversion of
// its slider to a method's arguments, and a preview routine, on a few
// pixels, and checks every byte. Exits 0 when all are right.
#include <cstdio>
#include <vector>

#include "engine/pmimage.h"
#include "filters/common/tonemodes.h"
#include "filters/common/tonepreview.h"
#include "platform/core/progress.h"

namespace {
class CountingFrame : public IProgressFrame {
 public:
  int GetProgressPos() override { return pos; }
  void SetProgressPos(int p) override { pos = p; }
  void SetProgressRange(int, int) override {}
  void ShowProgress() override {}
  void HideProgress() override {}
  bool IsProgressVisible() override { return true; }
  void SetStatusText(const std::string&) override {}
  void PumpMessages() override { ++rows; }
  void EnableMainWindow(bool) override {}
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  int pos = 0;
  int rows = 0;
};

int failures = 0;

void Expect(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "wrong: %s\n", what);
    ++failures;
  }
}
}  // namespace

int main() {
  CountingFrame frame;
  SetProgressFrame(&frame);

  // Red 200, green 100, blue 0 in the base plane; the inversion writes the
  // current plane (made for it) with one row step per row.
  CPmImage image(2, 3, 200, 100, 0);
  image.ApplyInvert();
  Expect(image.pixels != nullptr, "the current plane is made");
  Expect(frame.rows == 3, "one row step per row");
  for (int r = 0; r < 3; ++r)
    for (int x = 0; x < 2; ++x) {
      const BYTE* p = image.pixels + r * image.Stride() + 3 * x;
      Expect(p[0] == 255 && p[1] == 155 && p[2] == 55, "inverted pixel");
    }

  // Contrast 100 as the tone-level dialog converts it: inputs 100..155
  // stretched to 0..255 (red 100, green 128, blue 155 become 0, 129, 255).
  const tone::LevelsArgs contrast = tone::ConvertToneLevel(tone::kContrast, 100).levels;
  Expect(contrast.inLow == 100 && contrast.inHigh == 155, "contrast converted to levels");
  CPmImage pixel(1, 1, 100, 128, 155);
  pixel.ApplyLevels(contrast.outLow, contrast.outHigh, contrast.inLow, contrast.inHigh, contrast.channel);
  Expect(pixel.pixels[0] == 255 && pixel.pixels[1] == 129 && pixel.pixels[2] == 0, "contrast applied");

  // The brightness preview over a preview buffer (blue, green, red).
  std::vector<BYTE> buffer{0, 100, 200, 10, 20, 30};
  tone::PreviewBrightness(buffer.data(), 2, 1, 60);
  Expect(buffer == std::vector<BYTE>{60, 160, 255, 70, 80, 90}, "brightened preview");

  SetProgressFrame(nullptr);
  return failures == 0 ? 0 : 1;
}
