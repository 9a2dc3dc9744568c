/*
 * Runs the liquid family's pixel work on the image's planes and on packed preview buffers. Pearl
 * smooths the sprayed picture, then sets each channel to 255 minus its distance from the
 * unsmoothed pixel. Molten metal blurs a preview copy and maps it through the metal table.
 * Illustration mixes each channel with the metal value of the pixel's grey through a prebuilt 256
 * x 256 table. The image methods pass the plane's stride and ask for a row step per row; the
 * previews pass width x 3 and ask for none.
 */
#include "filters/liquid/liquid.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/blurkernel.h"
#include "engine/pixelmap.h"
#include "engine/pmimage.h"
#include "engine/truncate.h"
#include "filters/common/metaltable.h"
#include "filters/common/previewconvolve.h"
#include "filters/common/scattersmooth.h"
#include "filters/common/spraymodes.h"

namespace {
// Previews pass false and take no row steps; the image methods pass true.
RowSteps Steps(bool rowSteps) { return rowSteps ? RowSteps::kEach : RowSteps::kNone; }
// Bytes of a packed RGB buffer, multiplied in size_t so that large regions do not overflow int,
// with no row padding, as the previews' width x 3 stride assumes.
std::size_t BufferBytes(int width, int height) { return std::size_t(width) * std::size_t(height) * 3; }
}  // namespace

// ---- pearl -------------------------------------------------------------------------

void PearlDifference(const BYTE* before, BYTE* blurred, int width, int height, std::size_t stride, bool rowSteps) {
  ForEachRowOnAllCores(height, Steps(rowSteps), [&](int r) {
    const BYTE* b = before + std::size_t(r) * stride;
    BYTE* c = blurred + std::size_t(r) * stride;
    // For example, before 200 and blurred 150 give 255 - 50 = 205. An unchanged channel gives 255,
    // so areas the smoothing left alone come out white.
    for (int k = 0; k < 3 * width; ++k) c[k] = BYTE(255 - std::abs(int(b[k]) - int(c[k])));
  });
}

void CPmImage::ApplyPearl(int size) {
  // When spray-and-smooth reports failure, both the difference and FreeBase are skipped.
  if (!ScatterAndSmoothImage(*this, size)) return;
  // basePixels still holds the picture from before the smoothing and pixels holds the smoothed
  // one. The base is freed only after the difference has read it.
  PearlDifference(basePixels, pixels, width, height, std::size_t(Stride()), true);
  FreeBase();
}

void PreviewPearl(const BYTE* in, BYTE* out, int width, int height, int size) {
  if (width <= 0 || height <= 0) return;
  PreviewScatterAndSmooth(in, out, width, height, size);
  // in is the unsmoothed region, so it serves as before, and the smoothed copy in out is
  // overwritten in place.
  PearlDifference(in, out, width, height, std::size_t(width) * 3, false);
}

void RegisterLiquidPreviews() {
  spray::RegisterSprayPreview(22, [](const BYTE* in, BYTE* out, int w, int h, const spray::SprayArgs& a) {
    PreviewPearl(in, out, w, h, a.position1);
  });
}

// ---- molten metal -------------------------------------------------------------------

void PreviewMoltenMetal(const BYTE* in, BYTE* out, int width, int height, int repeat, int amount, bool grey) {
  if (width <= 0 || height <= 0) return;
  std::memcpy(out, in, BufferBytes(width, height));
  if (repeat < 1 || repeat > 5) return;
  PreviewConvolveRepeated(out, width, height, kBlurLevel5.weights, kBlurLevel5.side, kBlurLevel5.divisor, repeat);
  // The white frame stays white: grey and table both keep 255.
  PreviewMetal(out, out, width, height, amount, grey);
}

// ---- illustration -------------------------------------------------------------------

BYTE IllustrationByte(int weight, BYTE metal, BYTE channel) {
  // 0.00392156862745098 is 1/255. A weight near 255 leans towards the metal value and a weight
  // near 0 towards the channel.
  return LimitToByte((weight * metal + (255 - weight) * channel) * 0.00392156862745098);
}

IllustrationTable::IllustrationTable(int amount, int weight) {
  const MetalTable t = MetalTransfer(amount);
  // Holds 65,536 entries indexed grey x 256 + channel, the same order operator() reads them in.
  for (int g = 0; g < 256; ++g)
    for (int c = 0; c < 256; ++c) table_[std::size_t(g) * 256 + std::size_t(c)] = IllustrationByte(weight, t[std::size_t(g)], BYTE(c));
}

void Illustrate(const BYTE* base, BYTE* current, int width, int height, std::size_t stride, int amount, int weight,
                bool rowSteps) {
  if (width <= 0 || height <= 0) return;
  // One grey byte a pixel is all the mixing pass reads of the grey image.
  std::vector<BYTE> grey(std::size_t(width) * std::size_t(height));
  ForEachRowOnAllCores(height, Steps(rowSteps), [&](int r) {
    const BYTE* p = base + std::size_t(r) * stride;
    BYTE* g = grey.data() + std::size_t(r) * std::size_t(width);
    for (int x = 0; x < width; ++x, p += 3) g[x] = MetalGrey(p);
  });
  // The table is built once per call, after the grey pass, so each pixel then costs three look-ups
  // that share one grey value.
  const IllustrationTable mix(amount, weight);
  ForEachRowOnAllCores(height, Steps(rowSteps), [&](int r) {
    const BYTE* p = base + std::size_t(r) * stride;
    const BYTE* g = grey.data() + std::size_t(r) * std::size_t(width);
    BYTE* o = current + std::size_t(r) * stride;
    for (int x = 0; x < width; ++x, p += 3, o += 3) {
      o[0] = mix(g[x], p[0]);
      o[1] = mix(g[x], p[1]);
      o[2] = mix(g[x], p[2]);
    }
  });
}

void CPmImage::ApplyIllustration(int amount, int weight) {
  // With no base plane there is nothing to read. The current plane is allocated here when missing,
  // so the result lands in pixels.
  if (!basePixels) return;
  if (!pixels) pixels = NewPlane();
  Illustrate(basePixels, pixels, width, height, std::size_t(Stride()), amount, weight, true);
}

void PreviewIllustration(const BYTE* in, BYTE* out, int width, int height, int amount, int weight) {
  // Preview buffers are packed, so the stride is width x 3 and no row steps run.
  Illustrate(in, out, width, height, std::size_t(width) * 3, amount, weight, false);
}
