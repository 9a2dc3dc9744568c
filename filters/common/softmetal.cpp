/*
 * Blurs a copy of the picture on the over plane, makes it the base plane and applies the metal
 * look to it.
 */
#include "filters/common/softmetal.h"

#include "engine/blurkernel.h"
#include "engine/pmimage.h"

void SoftenOver(CPmImage& image, int passes) {
  // Counts outside 1..5 leave the over plane exactly as it was copied.
  if (passes < 1 || passes > 5) return;
  image.ConvolveOverRepeated(kBlurLevel5.weights, kBlurLevel5.side, kBlurLevel5.divisor, passes);
}

void SoftenedMetal(CPmImage& image, int passes, int amount, bool grey) {
  image.CopyCurrentToOver();
  SoftenOver(image, passes);
  image.CopyOverToBase();
  image.FreeOver();
  if (grey)
    image.ApplyMetalGray(amount);
  else
    image.ApplyMetalColor(amount);
}
