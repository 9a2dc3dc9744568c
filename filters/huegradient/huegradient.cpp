/*
 * Computes hue gradients: each pixel gets a hue angle in whole degrees from its position, which
 * becomes a HueTurn applied to its base bytes by SetHue. HueDegrees maps a position value to
 * degrees. HueGradientRows works out a row's angles for its shape and looks their turns up in a
 * HueTurnCache sized to the angles the block can take. The image methods run these rows through
 * RunRows from the base plane into the current plane, and the previews run them on a top-down
 * buffer. The hexagon rotation instead walks each hexagon's polygon spans, reading angles from an
 * offset table and turns from one cache spanning the whole rotation range.
 */
#include "filters/huegradient/huegradient.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/pmimage.h"
#include "engine/truncate.h"
#include "platform/core/progress.h"
#include "platform/core/rowrunner.h"

namespace {

constexpr double kPi = 3.14159265358979;

// A table beyond this many angles is not worth its memory: the rest are
// worked out when asked.
constexpr long long kMostTurns = 1 << 20;

// The lowest and highest angle of positions p0 .. p1 (the angle never falls
// as p grows when the interval is positive, never rises when negative).
std::pair<int, int> DegreesBetween(double p0, double p1, int interval, int baseHue) {
  // Only the two ends are evaluated: for a fixed interval HueDegrees moves one way in p, so the
  // ends bound every position between. With interval -20 and base 30, p0 = 0 gives 30 and p1 = 10
  // gives trunc(-20 + 30) = 10, so the pair is (10, 30).
  const int a = HueDegrees(p0, interval, baseHue), b = HueDegrees(p1, interval, baseHue);
  return {std::min(a, b), std::max(a, b)};
}

// The rotation's angles reach a little beyond +-360, the program's pi being
// a little short of the true one.
std::pair<int, int> RotationDegrees(int interval, int baseHue) {
  // HueRotationAngle never leaves -361..361, so this pair covers every angle the rotation can
  // give. With interval 10 and base 0 it is (-361, 361).
  return DegreesBetween(-361.0, 361.0, interval, baseHue);
}

}  // namespace

int HueDegrees(double p, int interval, int baseHue) { return TruncToInt((p * interval) * 0.1 + baseHue); }

double HueRotationAngle(int dx, int dy) {
  // The centre pixel itself gets angle 0, so its hue is the one baseHue alone gives.
  if (dx == 0 && dy == 0) return 0;
  // The arguments are (dx, dy), so the angle is measured from the dy axis, and 360 over pi doubles
  // its degrees: (1, 0) gives about 180 and (0, 1) gives 0.
  return std::atan2(double(dx), double(dy)) * 360 / kPi;
}

CPoint HueGradientCentre(int width, int height) { return CPoint(width / 2, height / 2); }
// For height 4 the image's centre row is 2 and the preview's 1; for height 5 both are 2.
CPoint HueGradientPreviewCentre(int width, int height) { return CPoint(width / 2, height - 1 - height / 2); }

// lowest_ takes the smaller bound, so reversed arguments give the same cache: (30, 10) starts at
// 10 with 21 entries. The count is worked in long long so a wide range cannot overflow int, and it
// is clipped to kMostTurns entries from lowest_.
HueTurnCache::HueTurnCache(int lowest, int highest) : lowest_(std::min(lowest, highest)) {
  const long long count = std::min((long long)std::max(lowest, highest) - lowest_ + 1, kMostTurns);
  turns_.resize(std::size_t(count));
  for (long long k = 0; k < count; ++k) turns_[std::size_t(k)] = HueTurnOfDegrees(int(lowest_ + k));
}

namespace {

// The angles a block of the gradient can take.
std::pair<int, int> BlockDegrees(const HueGradient& g, int c0, int c1, int r0, int r1) {
  switch (g.shape) {
    // The horizontal shape varies only with the row and the vertical only with the column, so the
    // block's end rows or end columns bound them.
    case HueShape::kHorizontal: return DegreesBetween(r0, r1, g.interval, g.baseHue);
    case HueShape::kVertical: return DegreesBetween(c0, c1, g.interval, g.baseHue);
    // The diagonals reach their extremes at opposite corners: c + r is least at (c0, r0) and
    // greatest at (c1, r1); c - r is least at (c0, r1) and greatest at (c1, r0).
    case HueShape::kLeftDiagonal: return DegreesBetween(double(c0) + r0, double(c1) + r1, g.interval, g.baseHue);
    case HueShape::kRightDiagonal: return DegreesBetween(double(c0) - r1, double(c1) - r0, g.interval, g.baseHue);
    case HueShape::kConcentric: {
      // The low end is distance 0 even when the centre lies outside the block. The high end
      // combines the farthest column and row offsets, which no pixel of the block exceeds. With
      // centre (5, 5) and columns 0..3, rows 0..2, dx = dy = 5 and the bound is trunc(7.07) = 7.
      const double dx = std::max(std::abs(double(g.centreX) - c0), std::abs(double(g.centreX) - c1));
      const double dy = std::max(std::abs(double(g.centreY) - r0), std::abs(double(g.centreY) - r1));
      return DegreesBetween(0, std::trunc(std::sqrt(dx * dx + dy * dy)), g.interval, g.baseHue);
    }
    // The rotation's range does not depend on the block, so the full range is taken.
    case HueShape::kRotation: return RotationDegrees(g.interval, g.baseHue);
  }
  // Reached only for a shape value outside the named ones.
  return {0, 0};
}

HueTurnCache BlockTurns(const HueGradient& g, int firstColumn, int columns, int firstRow, int rows) {
  // An empty block gets a one-entry cache for angle 0; Row then touches no pixel.
  if (columns <= 0 || rows <= 0) return HueTurnCache(0, 0);
  const auto [low, high] = BlockDegrees(g, firstColumn, firstColumn + columns - 1, firstRow, firstRow + rows - 1);
  return HueTurnCache(low, high);
}

}  // namespace

// A negative column count is clamped to 0, so Degrees and Row do nothing for it. The gradient is
// held as a copy in g_.
HueGradientRows::HueGradientRows(const HueGradient& gradient, int firstColumn, int columns, int firstRow, int rows)
    : g_(gradient),
      firstColumn_(firstColumn),
      columns_(std::max(columns, 0)),
      turns_(BlockTurns(gradient, firstColumn, columns, firstRow, rows)) {}

void HueGradientRows::Degrees(int r, std::vector<int>& degrees) const {
  // The caller's scratch vector is reused from row to row, so after the first row resizing needs
  // no new memory.
  degrees.resize(std::size_t(columns_));
  if (columns_ == 0) return;
  const int interval = g_.interval, base = g_.baseHue;
  switch (g_.shape) {
    case HueShape::kHorizontal:
      // The whole row shares one angle, worked out once. r is the absolute stored row, not an
      // offset from firstRow.
      std::fill(degrees.begin(), degrees.end(), HueDegrees(r, interval, base));
      return;
    case HueShape::kVertical:
      for (int k = 0; k < columns_; ++k) degrees[std::size_t(k)] = HueDegrees(firstColumn_ + k, interval, base);
      return;
    case HueShape::kLeftDiagonal:
      for (int k = 0; k < columns_; ++k)
        degrees[std::size_t(k)] = HueDegrees(double(firstColumn_ + k) + r, interval, base);
      return;
    case HueShape::kRightDiagonal:
      for (int k = 0; k < columns_; ++k)
        degrees[std::size_t(k)] = HueDegrees(double(firstColumn_ + k) - r, interval, base);
      return;
    case HueShape::kConcentric: {
      // The offsets and their squares are worked in long long so large images cannot overflow int
      // before the square root.
      const long long dy = (long long)g_.centreY - r;
      for (int k = 0; k < columns_; ++k) {
        const long long dx = (long long)g_.centreX - (firstColumn_ + k);
        // Whole-pixel distance, truncated the same way as the bound in BlockDegrees, so every
        // angle falls in the cache's range.
        const double p = std::trunc(std::sqrt(double(dx * dx + dy * dy)));
        degrees[std::size_t(k)] = HueDegrees(p, interval, base);
      }
      return;
    }
    case HueShape::kRotation: {
      // The angle of (-m, dy) is minus that of (m, dy) (atan2 is odd in its
      // first argument, and so are the products after it), so each
      // distance m from the centre column is worked out once per row for
      // both sides.
      const int dy = g_.centreY - r;
      const int dFirst = g_.centreX - firstColumn_;  // dx of the row's first pixel
      const int dLast = dFirst - (columns_ - 1);      // and of its last
      int mLow = 0, mHigh = std::max(std::abs(dFirst), std::abs(dLast));
      // If every dx in the row has one sign, the smallest |dx| is at the end nearest the centre
      // column; if the row straddles it, mLow stays 0. With centreX 10, firstColumn 12 and 4
      // columns, dFirst = -2 and dLast = -5, so m runs 2..5.
      if (dLast > 0) mLow = dLast;
      if (dFirst < 0) mLow = -dFirst;
      // plus holds the angles for dx = +m and minus those for dx = -m, both indexed from mLow.
      std::vector<int> plus(std::size_t(mHigh - mLow + 1)), minus(plus.size());
      for (int m = mLow; m <= mHigh; ++m) {
        const double phi = HueRotationAngle(m, dy);
        plus[std::size_t(m - mLow)] = HueDegrees(phi, interval, base);
        // The minus side is worked out on its own rather than negated, because baseHue is added
        // before truncation.
        minus[std::size_t(m - mLow)] = HueDegrees(-phi, interval, base);
      }
      for (int k = 0; k < columns_; ++k) {
        const int dx = dFirst - k;
        // A non-negative dx reads plus and a negative one reads minus at |dx|; in the example, k =
        // 0 has dx = -2 and reads minus[0].
        degrees[std::size_t(k)] = dx >= 0 ? plus[std::size_t(dx - mLow)] : minus[std::size_t(-dx - mLow)];
      }
      return;
    }
  }
}

void HueGradientRows::Row(const BYTE* in, BYTE* out, int r, std::vector<int>& degrees) const {
  Degrees(r, degrees);
  // The scratch is filled first; then in and out step 3 bytes together, and each pixel takes its
  // turn from the block's cache.
  for (int k = 0; k < columns_; ++k, in += 3, out += 3) SetHue(in, out, turns_.At(degrees[std::size_t(k)]));
}

void PreviewHueGradientBuffer(const BYTE* in, BYTE* out, int width, int height, HueShape shape, int interval,
                              int baseHue, int previewX, int previewY, int imageWidth, int imageHeight) {
  // The centre comes from the full image's size, so the region shows its own part of the
  // image-wide gradient.
  const CPoint centre = HueGradientPreviewCentre(imageWidth, imageHeight);
  // The block is the region itself, with image positions: previewX and previewY are its lower-left
  // pixel.
  const HueGradientRows rows({shape, interval, baseHue, centre.x, centre.y}, previewX, width, previewY, height);
  std::vector<int> degrees;
  // The buffer runs top-down: its last row is the region's bottom stored row.
  for (int j = 0; j < height; ++j) {
    // Stored row previewY + j sits at buffer row height - 1 - j; with height 3, stored row
    // previewY is the buffer's last row.
    const std::size_t offset = std::size_t(height - 1 - j) * std::size_t(width) * 3;
    rows.Row(in + offset, out + offset, previewY + j, degrees);
  }
}

// ---- the hexagon hue rotation -------------------------------------------------

COLORREF HueAboutCentre(int interval, int baseHue, BYTE red, BYTE green, BYTE blue, int cx, int cy, int x, int y) {
  // Offsets are centre minus pixel, as in the hexagon rotation's lookup.
  const int degrees = HueDegrees(HueRotationAngle(cx - x, cy - y), interval, baseHue);
  // SetHue takes the bytes as blue, green, red; the result is repacked with RGB.
  const BYTE in[3] = {blue, green, red};
  BYTE out[3];
  SetHue(in, out, HueTurnOfDegrees(degrees));
  return RGB(out[2], out[1], out[0]);
}

void ForEachHueHexagon(int side, int width, int height, const std::function<void()>& band,
                       const std::function<void(const HexagonCell& cell, CPoint centre)>& cell) {
  // Each cell is handed on with its centre, p4 moved left by one side; band is passed through
  // unchanged.
  ForEachHexagonCell(side, width, height, band,
                     [&](const HexagonCell& h) { cell(h, CPoint(h.p[4].x - side, h.p[4].y)); });
}

namespace {

// The angles about a centre of every offset (dx, dy) within reach of it,
// worked out once for all hexagons; an offset beyond is worked out when
// asked.
class OffsetDegrees {
 public:
  // The table covers dx and dy in -reach..reach, (2 x reach + 1) squared entries; reach 512 gives
  // 1025 x 1025, about 1.05 million ints.
  OffsetDegrees(int reach, int interval, int baseHue)
      : reach_(reach),
        size_(2 * reach + 1),
        interval_(interval),
        baseHue_(baseHue),
        table_(std::size_t(size_) * std::size_t(size_)) {
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx)
        table_[Index(dx, dy)] = HueDegrees(HueRotationAngle(dx, dy), interval, baseHue);
  }
  int At(int dx, int dy) const {
    // An offset outside the square is worked out directly, giving the same value the table would
    // hold.
    if (std::abs(dx) <= reach_ && std::abs(dy) <= reach_) return table_[Index(dx, dy)];
    return HueDegrees(HueRotationAngle(dx, dy), interval_, baseHue_);
  }

 private:
  std::size_t Index(int dx, int dy) const {
    // Row-major by dy, shifted so (-reach, -reach) is index 0.
    return std::size_t(dy + reach_) * std::size_t(size_) + std::size_t(dx + reach_);
  }
  int reach_, size_, interval_, baseHue_;
  std::vector<int> table_;
};

}  // namespace

void LayHueHexagons(const CellPlane& plane, int side, int interval, int baseHue, const std::function<void()>& band) {
  // A hexagon's pixels lie within about a side of its centre.
  const OffsetDegrees offsets(std::clamp(side + 2, 0, 512), interval, baseHue);
  // One cache serves every hexagon, since every angle HueRotationAngle gives falls within this
  // range.
  const auto [low, high] = RotationDegrees(interval, baseHue);
  const HueTurnCache turns(low, high);
  ForEachHueHexagon(side, plane.width, plane.height, band, [&](const HexagonCell& cell, CPoint centre) {
    ForEachPolygonSpan(cell.p, cell.box, plane.width, plane.height, [&](int y, int first, int last) {
      const BYTE* in = plane.SourceAt(first, y);
      BYTE* out = plane.TargetAt(first, y);
      for (int x = first; x <= last; ++x, in += 3, out += 3)
        SetHue(in, out, turns.At(offsets.At(centre.x - x, centre.y - y)));
    });
  });
}

namespace {
// The rows of a packed buffer in the other order.
std::vector<BYTE> TurnedOver(const BYTE* buffer, int width, int height) {
  // A packed row is 3 bytes per pixel with no padding.
  const std::size_t row = std::size_t(width) * 3;
  std::vector<BYTE> turned(row * std::size_t(height));
  // Row height - 1 - j goes to row j; with height 2, row 1 becomes row 0 and row 0 becomes row 1.
  for (int j = 0; j < height; ++j)
    std::copy(buffer + std::size_t(height - 1 - j) * row, buffer + std::size_t(height - j) * row,
              turned.begin() + std::ptrdiff_t(std::size_t(j) * row));
  return turned;
}
}  // namespace

void PreviewHueHexagonBuffer(const BYTE* in, BYTE* out, int width, int height, int side, int interval, int baseHue) {
  // An empty buffer returns at once and leaves out unchanged.
  if (width <= 0 || height <= 0) return;
  const std::vector<BYTE> source = TurnedOver(in, width, height);
  // out is turned over too, because pixels no hexagon holds keep out's own bytes.
  std::vector<BYTE> target = TurnedOver(out, width, height);
  // LayHueHexagons works on bottom-up rows, so it runs on the turned copies; the stride is 3 x
  // width because the buffers are packed.
  LayHueHexagons({source.data(), target.data(), width, height, 3 * width}, side, interval, baseHue, nullptr);
  // The target is turned back to top-down before it is copied into out.
  const std::vector<BYTE> back = TurnedOver(target.data(), width, height);
  std::copy(back.begin(), back.end(), out);
}

// ---- the image methods: the base plane read, the current plane (made when
// absent) written --------------------------------------------------------------

namespace {

void LayImageHueGradient(CPmImage& image, HueShape shape, int interval, int baseHue) {
  // The base plane is only read; the current plane is written, and EnsurePlane makes it when it is
  // absent.
  const ConstPlaneView source = image.View(image.basePixels);
  const PlaneView target = image.EnsurePlane(image.pixels);
  const CPoint centre = HueGradientCentre(image.width, image.height);
  // One HueGradientRows covers the whole image, so its cache holds every angle the image can take.
  const HueGradientRows rows({shape, interval, baseHue, centre.x, centre.y}, 0, image.width, 0, image.height);
  // Each call of the worker keeps its own degrees scratch, so calls share only the read-only rows
  // object; the last callback makes one progress step per row.
  RunRows(
      0, image.height,
      [&](int first, int last, const RowHook& beforeRow) {
        std::vector<int> degrees;
        for (int r = first; r < last; ++r) {
          beforeRow(r);
          rows.Row(source.Row(r), target.Row(r), r, degrees);
        }
      },
      [](int) { RowStep(); });
}

}  // namespace

void CPmImage::ApplyHueGradientHorizontal(int interval, int baseHue) {
  LayImageHueGradient(*this, HueShape::kHorizontal, interval, baseHue);
}
void CPmImage::ApplyHueGradientVertical(int interval, int baseHue) {
  LayImageHueGradient(*this, HueShape::kVertical, interval, baseHue);
}
void CPmImage::ApplyHueGradientLeftDiagonal(int interval, int baseHue) {
  LayImageHueGradient(*this, HueShape::kLeftDiagonal, interval, baseHue);
}
void CPmImage::ApplyHueGradientRightDiagonal(int interval, int baseHue) {
  LayImageHueGradient(*this, HueShape::kRightDiagonal, interval, baseHue);
}
void CPmImage::ApplyHueGradientConcentric(int interval, int baseHue) {
  LayImageHueGradient(*this, HueShape::kConcentric, interval, baseHue);
}
void CPmImage::ApplyHueGradientRotation(int interval, int baseHue) {
  LayImageHueGradient(*this, HueShape::kRotation, interval, baseHue);
}

void CPmImage::ApplyHueGradientHexagonRotation(int sideLength, int interval, int baseHue) {
  // The current plane is made first, because the plane view below needs it. Rise gives the
  // progress step of one band of hexagons, taken before each band.
  EnsurePlane(pixels);
  const int rise = CellLattice::Rise(sideLength);
  LayHueHexagons({basePixels, pixels, width, height, Stride()}, sideLength, interval, baseHue,
                 [rise] { RowStep(rise); });
}
