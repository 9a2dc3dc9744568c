/*
 * Registers the spray dialog's preview routines for the sand art, glass, line and random-strip
 * modes, each under its mode number. Each lambda adapts the common preview signature (input
 * pixels, output pixels, size and SprayArgs) to its routine, taking only the slider values and
 * colour that routine needs.
 */
#include "filters/sprayart/sprayartpreviews.h"

#include "filters/common/spraymodes.h"
#include "filters/sprayart/cutglass.h"
#include "filters/sprayart/lines.h"
#include "filters/sprayart/sandart.h"

void RegisterSprayArtPreviews() {
  using spray::SprayArgs;
  // Modes 1, 2, 3, 9, 10, 14 and 15 read only the first slider, position1, as their size.
  spray::RegisterSprayPreview(1, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewCutGlass(in, out, w, h, a.position1);
  });
  spray::RegisterSprayPreview(2, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewBlockGlass(in, out, w, h, a.position1);
  });
  spray::RegisterSprayPreview(3, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewSandPainting(in, out, w, h, a.position1);
  });
  spray::RegisterSprayPreview(9, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewLineHorizontal(in, out, w, h, a.position1);
  });
  spray::RegisterSprayPreview(10, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewLineVertical(in, out, w, h, a.position1);
  });
  // The two random strips are the only modes here that also read the second slider, position2.
  spray::RegisterSprayPreview(12, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewRandomHorizontal(in, out, w, h, a.position1, a.position2);
  });
  spray::RegisterSprayPreview(13, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewRandomVertical(in, out, w, h, a.position1, a.position2);
  });
  spray::RegisterSprayPreview(14, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewCutGlassHorizontal(in, out, w, h, a.position1);
  });
  spray::RegisterSprayPreview(15, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewCutGlassVertical(in, out, w, h, a.position1);
  });
  // Modes 20 and 21 also pass the dialog's drawing colour, which the white-based and black-based
  // sand arts take as their colour.
  spray::RegisterSprayPreview(20, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewSandWhiteBase(in, out, w, h, a.position1, a.drawColor);
  });
  spray::RegisterSprayPreview(21, [](const BYTE* in, BYTE* out, int w, int h, const SprayArgs& a) {
    PreviewSandBlackBase(in, out, w, h, a.position1, a.drawColor);
  });
}
