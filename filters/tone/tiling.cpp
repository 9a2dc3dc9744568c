/*
 * Reduces the base plane to a box-averaged thumbnail and rebuilds the current plane by tiling it
 * in one of three patterns. Each public filter hands Tile a picker that takes the thumbnail and
 * returns a function mapping an output pixel to the pixel it copies. Tile checks the divisor,
 * builds the thumbnail, fills a zeroed plane row by row, and only then frees the old current
 * plane. Woven keeps its square tile in a local of its own, because the returned function still
 * refers to it after the picker returns.
 */
#include "filters/tone/tiling.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/planes.h"
#include "engine/pmimage.h"
#include "filters/tone/resize.h"
#include "platform/core/progress.h"

namespace tiling {
namespace {

Thumbnail Blank(int width, int height) {
  Thumbnail t;
  t.width = width;
  t.height = height;
  t.pixels.assign(std::size_t(Stride24(width)) * std::size_t(height), 0);
  return t;
}

BYTE* PixelOf(Thumbnail& t, int c, int q) { return PlaneRow(t.pixels.data(), t.width, q) + 3 * c; }

// Builds the thumbnail, then sets every pixel of a new current plane to
// pick(x, r): a pointer to the pixel it shows. One row step per row.
template <class PickFn>
void Tile(CPmImage& image, int divisor, const PickFn& pick) {
  // A divisor under 1, or above either side, returns before anything is allocated: for a
  // 20-pixel-wide picture, divisor 30 gives 20 / 30 = 0 and the image stays as it is.
  if (!FitsDivisor(image.width, image.height, divisor)) return;
  const int w = image.width, h = image.height;
  // The new plane is zero-filled, so the row padding that the loop below never writes is zero.
  std::unique_ptr<BYTE[]> plane(new BYTE[image.PlaneSize()]());
  const Thumbnail thumb = MakeThumbnail(image.basePixels, w, h, divisor);
  const auto fill = pick(thumb);
  for (int r = 0; r < h; ++r) {
    RowStep();
    BYTE* out = PlaneRow(plane.get(), w, r);
    for (int x = 0; x < w; ++x, out += 3) std::memcpy(out, fill(x, r), 3);
  }
  delete[] image.pixels;
  image.pixels = plane.release();
}

}  // namespace

const BYTE* Thumbnail::Pixel(int c, int q) const { return PlaneRow(pixels.data(), width, q) + 3 * c; }

bool FitsDivisor(int width, int height, int divisor) {
  return divisor >= 1 && width / divisor >= 1 && height / divisor >= 1;
}

Thumbnail MakeThumbnail(const BYTE* plane, int width, int height, int divisor) {
  Thumbnail t = Blank(width / divisor, height / divisor);
  resize::ShrinkByBoxes(plane, width, height, t.pixels.data(), t.width, t.height, std::nullopt);
  return t;
}

void Translucent(CPmImage& image, int divisor) {
  const BYTE* base = image.basePixels;
  const int w = image.width;
  Tile(image, divisor, [base, w](const Thumbnail& t) {
    return [&t, base, w](int x, int r) {
      // A checkerboard: x = 3, r = 0 is odd and shows the thumbnail, while x = 3, r = 1 is even
      // and keeps the base pixel.
      return ((x + r) & 1) != 0 ? t.Pixel(x % t.width, r % t.height) : PlaneRow(base, w, r) + 3 * x;
    };
  });
}

void Kaleidoscope(CPmImage& image, int divisor) {
  Tile(image, divisor, [](const Thumbnail& t) {
    return [&t](int x, int r) {
      int c = x % t.width, q = r % t.height;
      // Tiles with an even index are flipped. With tw = 64, both x = 63 and x = 64 read column 0,
      // so tiles 0 and 1 mirror each other across their shared edge.
      if ((x / t.width) % 2 == 0) c = t.width - 1 - c;
      if ((r / t.height) % 2 == 0) q = t.height - 1 - q;
      return t.Pixel(c, q);
    };
  });
}

void Woven(CPmImage& image, int divisor) {
  const bool landscape = image.height < image.width;
  Thumbnail tile;  // lives until the tiling below is done
  Tile(image, divisor, [landscape, &tile](const Thumbnail& thumb) {
    Thumbnail upright = thumb;
    if (landscape) {
      upright = Blank(thumb.height, thumb.width);
      for (int q = 0; q < upright.height; ++q)
        for (int c = 0; c < upright.width; ++c) std::memcpy(PixelOf(upright, c, q), thumb.Pixel(q, c), 3);
    }
    // u <= v holds because a picture that is not landscape has W <= H, so W / d <= H / d. A 64 x
    // 48 thumbnail transposes to u = 48, v = 64, giving s = 112 and j = 8.
    const int u = upright.width, v = upright.height, s = u + v, j = (v - u) / 2;
    tile = Blank(s, s);
    for (int m = 0; m < s; ++m)
      for (int k = 0; k < s; ++k) {
        BYTE* target;
        const BYTE* source;
        if (k < u && m < v) {
          target = PixelOf(tile, j + k, m);
          source = upright.Pixel(k, m);
        } else if (k < v && m >= v) {
          target = PixelOf(tile, k, m);
          source = upright.Pixel(m - v, k);
        } else if (k >= u && m < u) {
          target = PixelOf(tile, (j + k) % s, j + m);
          source = upright.Pixel(u - 1 - m, s - 1 - k);
        } else if (k >= v && m >= u) {
          target = PixelOf(tile, k, (m + j) % s);
          source = upright.Pixel(s - 1 - k, s - 1 - m);
        } else {
          // A position that none of the four cases reaches keeps the zero bytes from Blank.
          continue;
        }
        std::memcpy(target, source, 3);
      }
    return [&tile, s](int x, int r) { return tile.Pixel(x % s, r % s); };
  });
}

int MaxDivisor(int width, int height) { return std::min({30, width, height}); }

bool CanReduce(int width, int height) { return std::min(width, height) >= kMinDivisor; }

std::string DivisorReadOut(int divisor) { return std::to_string(divisor) + "分の１"; }

const char* ReducedImageTitle(int mode) {
  switch (mode) {
    case 1: return "縮小画像（織り込む）";
    case 2: return "縮小画像（半透明）";
    case 3: return "縮小画像（万華鏡）";
    default: return nullptr;
  }
}

}  // namespace tiling
