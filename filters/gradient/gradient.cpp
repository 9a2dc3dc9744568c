#include "filters/gradient/gradient.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/luminance.h"
#include "engine/pixelmap.h"
#include "engine/planes.h"
#include "engine/pmimage.h"
#include "engine/truncate.h"

namespace gradient {
namespace {

constexpr double kOne255th = 1.0 / 255;

// The weights of colour 1 and colour 2 at one position, and their divisor.
struct Weights {
  double w1 = 0;
  double w2 = 0;
  double divisor = 0;
};
// The first colour (or the pixel) alone.
constexpr Weights kFirstOnly{1, 0, 1};

struct Palette {
  double c1[3];  // blue, green, red
  double c2[3];
};

Palette PaletteOf(const twocolor::Colors& colors, Base base) {
  Palette p{{double(colors.blue1 & 0xFF), double(colors.green1 & 0xFF), double(colors.red1 & 0xFF)},
            {double(colors.blue2 & 0xFF), double(colors.green2 & 0xFF), double(colors.red2 & 0xFF)}};
  if (base == Base::kWhite) {
    for (int c = 0; c < 3; ++c) {
      p.c1[c] = 255 - p.c1[c];
      p.c2[c] = 255 - p.c2[c];
    }
  }
  return p;
}

Weights LinearWeights(int position, int last, double bias) {
  Weights w{(last - position) * bias, position * (1 - bias), 0};
  w.divisor = double(TruncToInt(w.w1 + w.w2));
  return w;
}

// The weights of the linear shapes, one per position 0 .. last. A position
// whose divisor is 0 has no mix of its own: it takes the weights of its
// neighbour on the inside (the pure colour, or pure pixel, of that end);
// where no position of the line has a divisor (one or two pixels), its
// weights scaled to their sum, or the first colour's where both are 0.
std::vector<Weights> LinearTable(int last, double bias) {
  std::vector<Weights> table(std::size_t(std::max(last, 0)) + 1);
  for (int i = 0; i <= last; ++i) table[i] = LinearWeights(i, last, bias);
  const std::vector<Weights> own = table;
  for (int i = 0; i <= last; ++i) {
    if (own[i].divisor != 0) continue;
    const int step = 2 * i <= last ? 1 : -1;  // toward the middle
    int j = i + step;
    while (j >= 0 && j <= last && own[j].divisor == 0) j += step;
    if (j >= 0 && j <= last) {
      table[i] = own[j];
    } else {
      const double sum = own[i].w1 + own[i].w2;
      table[i] = sum > 0 ? Weights{own[i].w1, own[i].w2, sum} : kFirstOnly;
    }
  }
  return table;
}

int CornerMax(int cx, int cy, int lastX, int lastY, bool circle) {
  int best = 0;
  for (int x : {0, lastX}) {
    for (int y : {0, lastY}) {
      const int dx = std::abs(cx - x);
      const int dy = std::abs(cy - y);
      const int d = circle ? TruncToInt(std::sqrt(double(dx) * dx + double(dy) * dy)) : std::max(dx, dy);
      best = std::max(best, d);
    }
  }
  return best;
}

int MaxDistance(Shape shape, int width, int height, int cx, int cy) {
  switch (shape) {
    case Shape::kCircle:
      return CornerMax(cx, cy, width - 1, height - 1, true);
    case Shape::kSquare:
      return CornerMax(cx, cy, width - 1, height - 1, false);
    case Shape::kCentreColumn:
      return std::max(std::abs(cx), std::abs(cx - (width - 1)));
    case Shape::kCentreRow:
      return std::max(std::abs(cy), std::abs(cy - (height - 1)));
    default:
      return 0;
  }
}

double Distance(Shape shape, int dx, int dy) {
  switch (shape) {
    case Shape::kCircle:
      return std::sqrt(double(dx) * dx + double(dy) * dy);
    case Shape::kCentreColumn:
      return std::abs(dx);
    case Shape::kCentreRow:
      return std::abs(dy);
    default:
      return std::max(std::abs(dx), std::abs(dy));
  }
}

// The core: fn(weights, in, out) for every pixel, rows in their stored
// order; top(i) is row i's position from the top, dyOf(i) its vertical
// offset from the point.
template <class PixelFn, class TopFn, class DyFn>
void Run(PixelRows<const BYTE> source, PixelRows<BYTE> target, Shape shape, int cx, int cy, double bias, RowSteps steps,
         const TopFn& top, const DyFn& dyOf, const PixelFn& fn) {
  const int width = target.width;
  const int height = target.height;
  if (shape == Shape::kHorizontal || shape == Shape::kVertical) {
    const bool horizontal = shape == Shape::kHorizontal;
    const std::vector<Weights> table = LinearTable((horizontal ? width : height) - 1, bias);
    ForEachRow(height, steps, [&](int i) {
      const BYTE* in = source.Row(i);
      BYTE* out = target.Row(i);
      const Weights* rowWeights = horizontal ? nullptr : &table[top(i)];
      for (int x = 0; x < width; ++x, in += 3, out += 3) fn(rowWeights ? *rowWeights : table[x], in, out);
    });
    return;
  }
  const int dmax = MaxDistance(shape, width, height, cx, cy);
  ForEachRow(height, steps, [&](int i) {
    const BYTE* in = source.Row(i);
    BYTE* out = target.Row(i);
    const int dy = dyOf(i);
    for (int x = 0; x < width; ++x, in += 3, out += 3) {
      if (dmax == 0) {
        fn(kFirstOnly, in, out);  // the point's own value
        continue;
      }
      const double q = Distance(shape, cx - x, dy) / bias;
      fn(Weights{dmax - q, q, double(dmax)}, in, out);
    }
  });
}

// The gradients' pixel: the mix of the two colours (inverted for the white
// base), scaled by the brightness in the caller's summation order.
template <double (*Lum)(const BYTE*)>
struct GradientPixel {
  Palette palette;
  Base base;
  void operator()(const Weights& w, const BYTE* in, BYTE* out) const {
    const double lum = Lum(in);
    for (int c = 0; c < 3; ++c) {
      const double mix = (palette.c1[c] * w.w1 + palette.c2[c] * w.w2) / w.divisor;
      out[c] =
          base == Base::kBlack ? LimitToByte(mix * lum * kOne255th) : LimitToByte(255 - mix * (255 - lum) * kOne255th);
    }
  }
};

// The fades' pixel: the pixel's own bytes and the fade colour, the pixel
// on the first weight (the second for the left and up fades).
struct FadePixel {
  double colour[3];  // blue, green, red
  bool swapped;
  void operator()(const Weights& w, const BYTE* in, BYTE* out) const {
    const double wp = swapped ? w.w2 : w.w1;
    const double wc = swapped ? w.w1 : w.w2;
    for (int c = 0; c < 3; ++c) out[c] = LimitToByte((in[c] * wp + colour[c] * wc) / w.divisor);
  }
};

int FromTop(int height, int r) { return height - 1 - r; }

template <class Fn>
void RunImage(CPmImage& image, Shape shape, int cx, int cy, double bias, const Fn& fn) {
  const PlaneView current = image.EnsurePlane(image.pixels);
  const int height = image.height;
  Run(
      ConstPlaneView(image.basePixels, image.width, height), current, shape, cx, cy, bias, RowSteps::kEach,
      [height](int r) { return FromTop(height, r); }, [cy](int r) { return cy - r; }, fn);
}

template <class Fn>
void RunPreview(BYTE* buffer, int width, int height, Shape shape, int cx, int cy, double bias, const Fn& fn) {
  const BufferView view(buffer, width, height);
  Run(
      view, view, shape, cx, cy, bias, RowSteps::kNone, [](int y) { return y; }, [cy](int y) { return cy - y; }, fn);
}

Shape FadeShape(Fade fade) {
  switch (fade) {
    case Fade::kRight:
    case Fade::kLeft:
      return Shape::kHorizontal;
    case Fade::kDown:
    case Fade::kUp:
      return Shape::kVertical;
    case Fade::kCircle:
      break;
  }
  return Shape::kCircle;
}

FadePixel FadePixelOf(Fade fade, COLORREF colour) {
  return {{double((colour >> 16) & 0xFF), double((colour >> 8) & 0xFF), double(colour & 0xFF)},
          fade == Fade::kLeft || fade == Fade::kUp};
}

}  // namespace

twocolor::Colors ColorsOf(COLORREF color2, COLORREF color1) {
  return {int(color1 & 0xFF), int((color1 >> 8) & 0xFF), int((color1 >> 16) & 0xFF),
          int(color2 & 0xFF), int((color2 >> 8) & 0xFF), int((color2 >> 16) & 0xFF)};
}

void ApplyGradient(CPmImage& image, Shape shape, const GradientArgs& args) {
  RunImage(image, shape, args.cx, args.cy, args.bias,
           GradientPixel<LuminanceBlueLast>{PaletteOf(args.colors, args.base), args.base});
}

void PreviewGradient(BYTE* buffer, int width, int height, Shape shape, const GradientArgs& args) {
  RunPreview(buffer, width, height, shape, args.cx, args.cy, args.bias,
             GradientPixel<LuminanceRedLast>{PaletteOf(args.colors, args.base), args.base});
}

void ApplyFade(CPmImage& image, Fade fade, COLORREF colour, int cx, int cy, double bias) {
  RunImage(image, FadeShape(fade), cx, cy, bias, FadePixelOf(fade, colour));
}

void PreviewFade(BYTE* buffer, int width, int height, Fade fade, COLORREF colour, int cx, int cy, double bias) {
  RunPreview(buffer, width, height, FadeShape(fade), cx, cy, bias, FadePixelOf(fade, colour));
}

}  // namespace gradient
