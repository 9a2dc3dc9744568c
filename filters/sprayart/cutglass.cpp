#include "filters/sprayart/cutglass.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/crtrand.h"
#include "platform/core/progress.h"

namespace {

// (int)(size x sin(i)) for i = 0 .. count - 1.
std::vector<int> SineOffsets(int count, int size) {
  std::vector<int> offsets(std::size_t(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) offsets[std::size_t(i)] = int(size * std::sin(double(i)));
  return offsets;
}

// The index an offset reaches in 0 .. limit - 1: index + offset, else
// index - offset, else -1.
int Displaced(int index, int offset, int limit) {
  if (unsigned(index + offset) < unsigned(limit)) return index + offset;
  if (unsigned(index - offset) < unsigned(limit)) return index - offset;
  return -1;
}

// a % d for a draw a (0 .. 32767) and d >= 1, by a multiplication: with
// M = ceil(2^32 / d) the quotient (a x M) >> 32 is exact while a x d stays
// below 2^32. A divisor above 32768 leaves every draw as it is, as 32768
// does, so it is held at 32768.
struct SmallDivisor {
  explicit SmallDivisor(int divisor)
      : d(std::uint32_t(divisor < 32768 ? divisor : 32768)),
        m((std::uint64_t(1) << 32) / d + ((std::uint64_t(1) << 32) % d != 0)) {}
  int Remainder(int a) const {
    const std::uint32_t q = std::uint32_t((std::uint64_t(std::uint32_t(a)) * m) >> 32);
    return int(std::uint32_t(a) - q * d);
  }
  std::uint32_t d;
  std::uint64_t m;
};

}  // namespace

void CutGlassCross(const ScatterPlanes& p, int size, bool rowSteps) {
  const std::vector<int> dxs = SineOffsets(p.width, size);
  for (int y = 0; y < p.height; ++y) {
    if (rowSteps) RowStep();
    const int dy = int(size * std::sin(double(y)));
    for (int x = 0; x < p.width; ++x) CopyFromCandidates(p, x, y, dy, dxs[std::size_t(x)]);
  }
}

void CutGlassHorizontal(const ScatterPlanes& p, int size, bool rowSteps) {
  for (int y = 0; y < p.height; ++y) {
    if (rowSteps) RowStep();
    const int source = Displaced(y, int(std::sin(double(y)) * size), p.height);
    if (source >= 0 && p.width > 0) std::memcpy(p.OutPixel(0, y), p.InPixel(0, source), std::size_t(p.width) * 3);
  }
}

void CutGlassVertical(const ScatterPlanes& p, int size, bool rowSteps) {
  // The source column of every column (-1: none).
  std::vector<int> sources(std::size_t(p.width > 0 ? p.width : 0));
  for (int x = 0; x < p.width; ++x)
    sources[std::size_t(x)] = Displaced(x, int(std::sin(double(x)) * size), p.width);
  for (int y = 0; y < p.height; ++y) {
    if (rowSteps) RowStep();
    for (int x = 0; x < p.width; ++x)
      if (const int s = sources[std::size_t(x)]; s >= 0) std::memcpy(p.OutPixel(x, y), p.InPixel(s, y), 3);
  }
}

void BlockGlass(const ScatterPlanes& p, int size, bool rowSteps) {
  if (size < 1) return;
  std::vector<SmallDivisor> columnSpans;
  columnSpans.reserve(std::size_t(p.width > 0 ? p.width : 0));
  for (int x = 0; x < p.width; ++x) columnSpans.emplace_back((x + 1) % size + 1);
  pm::srand(0);
  for (int y = 0; y < p.height; ++y) {
    if (rowSteps) RowStep();
    const SmallDivisor rowSpan((y + 1) % size + 1);
    for (int x = 0; x < p.width; ++x) {
      const int m = rowSpan.Remainder(pm::rand());
      const int n = columnSpans[std::size_t(x)].Remainder(pm::rand());
      CopyFromCandidates(p, x, y, m - m / 2, n - n / 2);
    }
  }
}

void PreviewCutGlass(const BYTE* in, BYTE* out, int width, int height, int size) {
  CutGlassCross(BufferPlanes(in, out, width, height), size, false);
}
void PreviewCutGlassHorizontal(const BYTE* in, BYTE* out, int width, int height, int size) {
  CutGlassHorizontal(BufferPlanes(in, out, width, height), size, false);
}
void PreviewCutGlassVertical(const BYTE* in, BYTE* out, int width, int height, int size) {
  CutGlassVertical(BufferPlanes(in, out, width, height), size, false);
}
void PreviewBlockGlass(const BYTE* in, BYTE* out, int width, int height, int size) {
  BlockGlass(BufferPlanes(in, out, width, height), size, false);
}
