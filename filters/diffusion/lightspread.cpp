#include "filters/diffusion/lightspread.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>

#include "platform/core/rowrunner.h"

namespace diffusion {

namespace {
constexpr double kPi = 3.14159265358979;

// The fade at distance d: (p / r) * (r - d) + (q / r) * d, truncated and
// limited to 255 (it is never negative). pOverR is p / r, qOverR the table
// of q / r for every byte q.
inline int Fade(double pOverR, const double* qOverR, BYTE q, double remaining, double distance) {
  const double v = pOverR * remaining + qOverR[q] * distance;
  return std::min(int(v), 255);
}

// The fade of one source's channels, evaluated each time.
struct DirectFade {
  const double* qOverR;
  double pOverR[3];
  int operator()(int c, BYTE q, const SpreadOffset& o) const {
    return Fade(pOverR[c], qOverR, q, o.remaining, o.distance);
  }
};

// The fade looked up: entry (class << 16) + (p << 8) + q of the table.
struct TableFade {
  const BYTE* rows[3];  // the table from p's block on, per channel
  int operator()(int c, BYTE q, const SpreadOffset& o) const {
    return rows[c][(std::size_t(o.distanceClass) << 16) + q];
  }
};

std::vector<BYTE> MakeFadeTable(const SpreadShape& shape, const double* qOverR) {
  std::vector<BYTE> table(shape.classDistances.size() << 16);
  BYTE* entry = table.data();
  for (const double d : shape.classDistances)
    for (int p = 0; p < 256; ++p) {
      const double pOverR = double(p) / shape.radius;
      for (int q = 0; q < 256; ++q) *entry++ = BYTE(Fade(pOverR, qOverR, BYTE(q), shape.radius - d, d));
    }
  return table;
}

// A source's bytes repeated over the 16 lanes of a vector, in the three
// phases the vectors of a run of pixels start in (lane i of phase k holds
// channel (k + i) % 3).
using Bytes16 = unsigned char __attribute__((vector_size(16)));
struct Lanes {
  Bytes16 phase[3];
};

Lanes MakeLanes(const BYTE* p) {
  BYTE repeated[18];
  for (int i = 0; i < 18; i += 3) std::memcpy(repeated + i, p, 3);
  Lanes lanes;
  for (int k = 0; k < 3; ++k) std::memcpy(&lanes.phase[k], repeated + k, 16);
  return lanes;
}

template <class FadeFn>
inline void SpreadPixel(const FadeFn& fade, const BYTE* q, BYTE* t, const SpreadOffset& o) {
  for (int c = 0; c < 3; ++c) t[c] = BYTE(std::max(int(t[c]), fade(c, q[c], o)));
}

// A run of reached pixels: source bytes q, target bytes t, one offset per
// pixel, in blocks of up to 16 pixels. Only the bytes the fade may raise
// are evaluated:
// - Any target: the fade never exceeds the larger of its two ends, so a
//   byte whose target holds that much already stays; a block where every
//   byte does is passed over.
// - A target holding its source (holdsRadius > 0, the radius): the fade
//   q + (p - q)(r - d) / r reaches t + 1 only if (p - q)(r - d) >= r (t + 1 -
//   q). With w the least integer above r - d (the shape's weights), a byte
//   with (p - q) w < r (t + 1 - q) falls short of t + 1 by at least 1 / r,
//   far above the rounding of the fade's doubles (some 1e-13), and stays.
//   The products are taken in 16 bits, so up to a radius of 255.
// Blocks shorter than this (the lines' runs, mostly) cost more to test
// than to spread.
constexpr int kLeastTested = 6;
constexpr int kLargestTestedRadius = 255;

using Words8 = unsigned short __attribute__((vector_size(16)));
inline Words8 LowWords(Bytes16 v) {
  return Words8(__builtin_shufflevector(v, Bytes16{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}
inline Words8 HighWords(Bytes16 v) {
  return Words8(__builtin_shufflevector(v, Bytes16{}, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
}

// 0xFF for each byte of the 48 (phase k covers bytes 16k..16k+15) that the
// fade may raise, by the rules above; phase holds the source's lanes.
inline Bytes16 MayRaise(Bytes16 q, Bytes16 t, Bytes16 p, Bytes16 w, int holdsRadius) {
  if (holdsRadius <= 0 || holdsRadius > kLargestTestedRadius) return Bytes16(t < (q > p ? q : p));
  const Bytes16 gap = p > q ? Bytes16(p - q) : Bytes16{};
  const Bytes16 held = t - q;  // t >= q
  const auto r = (unsigned short)holdsRadius;
  const Bytes16 low = Bytes16(LowWords(gap) * LowWords(w) >= (LowWords(held) + 1) * r);
  const Bytes16 high = Bytes16(HighWords(gap) * HighWords(w) >= (HighWords(held) + 1) * r);
  return __builtin_shufflevector(low, high, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
}

template <class FadeFn>
void SpreadRunPixels(const Lanes& lanes, const FadeFn& fade, const BYTE* q, BYTE* t, const SpreadOffset* offsets,
                     const BYTE* weights, int pixels, int holdsRadius) {
  for (int i = 0; i < pixels; i += 16) {
    const int n = std::min(16, pixels - i);
    const BYTE* qb = q + 3 * i;
    BYTE* tb = t + 3 * i;
    if (n < kLeastTested) {
      for (int j = 0; j < n; ++j) SpreadPixel(fade, qb + 3 * j, tb + 3 * j, offsets[i + j]);
      break;
    }
    // A short block is tested on copies: bytes of 255 past its end hold
    // everything.
    BYTE qShort[48], tShort[48], wShort[48];
    const BYTE* qTest = qb;
    const BYTE* tTest = tb;
    const BYTE* wTest = weights + 3 * i;
    if (n < 16) {
      std::memset(qShort, 255, sizeof qShort);
      std::memset(tShort, 255, sizeof tShort);
      std::memset(wShort, 0, sizeof wShort);
      std::memcpy(qShort, qb, std::size_t(3 * n));
      std::memcpy(tShort, tb, std::size_t(3 * n));
      std::memcpy(wShort, wTest, std::size_t(3 * n));
      qTest = qShort;
      tTest = tShort;
      wTest = wShort;
    }
    std::uint64_t masks[6];
    std::uint64_t any = 0;
    for (int k = 0; k < 3; ++k) {
      Bytes16 qv, tv, wv;
      std::memcpy(&qv, qTest + 16 * k, 16);
      std::memcpy(&tv, tTest + 16 * k, 16);
      std::memcpy(&wv, wTest + 16 * k, 16);
      const Bytes16 raise = MayRaise(qv, tv, lanes.phase[k], wv, holdsRadius);
      std::memcpy(masks + 2 * k, &raise, 16);
      any |= masks[2 * k] | masks[2 * k + 1];
    }
    if (any == 0) continue;
    for (int h = 0; h < 6; ++h)
      for (std::uint64_t m = masks[h] & 0x0101010101010101ull; m != 0; m &= m - 1) {
        const int b = 8 * h + __builtin_ctzll(m) / 8;  // byte b: pixel b / 3, channel b % 3
        tb[b] = BYTE(std::max(int(tb[b]), fade(b % 3, qb[b], offsets[i + b / 3])));
      }
  }
}

inline bool Qualifies(const BYTE* p, BYTE threshold) {
  return p[0] >= threshold || p[1] >= threshold || p[2] >= threshold;
}

// Directions from a source fall into kSectors sectors of equal angle:
// sector k from 2 pi k / kSectors to 2 pi (k + 1) / kSectors, the angle of
// an offset measured as atan2(dy, dx).
constexpr int kSectors = 16;
int SectorOf(int dx, int dy) {
  constexpr double kTurn = 6.283185307179586;
  double angle = std::atan2(double(dy), double(dx));
  if (angle < 0) angle += kTurn;
  return std::min(kSectors - 1, int(angle / (kTurn / kSectors)));
}

// The pixels that spread: every qualifying one, found by scanning the rows,
// or those listed per row.
struct Source {
  int x = 0;
  int reach2 = 0;  // spreads over the offsets with dx^2 + dy^2 <= reach2
  int rows = 0;    // the largest |dy| of those offsets (at most the shape's reach)
  // Within each sector, out to this distance: offsets with dx^2 + dy^2 <=
  // reach^2; kEverywhere for the whole shape.
  static constexpr BYTE kEverywhere = 255;
  std::array<BYTE, kSectors> sectorReach{};
};
struct Sources {
  bool targetHolds = false;  // every target byte holds at least its source's
  bool listed = false;
  std::vector<std::vector<Source>> columns;  // per source row, when listed
};

// The eight neighbours of a pixel, bit k of a set for kNeighbours[k].
constexpr int kNeighbours[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

// Over the whole disc a pixel need not spread a channel when neighbours
// that spread at least its value of that channel stand nearer to every
// pixel it reaches: each of them reaches that pixel too, from a smaller
// distance, and where the channel is brighter than the reached pixel's
// the fade grows with the source's value and falls with the distance (by
// far more than the rounding: (p - q) / r times the gap between two square
// roots of integers below r^2); where it is not, the fade stays at most the
// reached pixel's value, which the target already holds when it holds at
// least the source's bytes. Entry k tells whether the set of neighbours k
// is nearer to every offset of the disc: neighbour n is nearer to offset o
// when 2 n.o > n.n.
std::array<bool, 256> CoveringSets(const SpreadShape& shape) {
  std::array<bool, 256> nearer{};  // the sets of neighbours nearer to some offset
  for (std::size_t k = 0; k < shape.rows.size(); ++k) {
    const int dy = int(k) - shape.Reach();
    for (const SpreadOffset& o : shape.rows[k]) {
      if (o.dx == 0 && dy == 0) continue;
      int set = 0;
      for (int n = 0; n < 8; ++n) {
        const int a = kNeighbours[n][0], b = kNeighbours[n][1];
        if (2 * (a * o.dx + b * dy) > a * a + b * b) set |= 1 << n;
      }
      nearer[std::size_t(set)] = true;
    }
  }
  std::array<bool, 256> covering{};
  for (int g = 0; g < 256; ++g) {
    covering[std::size_t(g)] = true;
    for (int set = 0; set < 256; ++set)
      if (nearer[std::size_t(set)] && (g & set) == 0) covering[std::size_t(g)] = false;
  }
  return covering;
}

// Whether the qualifying pixel (x, s) need not spread over the disc (see
// CoveringSets): for each channel, the neighbours inside the plane that
// qualify and hold at least its value cover the disc.
bool Covered(PixelRows<const BYTE> source, BYTE threshold, const std::array<bool, 256>& covering, int x, int s) {
  const BYTE* p = source.Pixel(x, s);
  int sets[3] = {0, 0, 0};
  for (int n = 0; n < 8; ++n) {
    const int nx = x + kNeighbours[n][0], ns = s + kNeighbours[n][1];
    if (nx < 0 || nx >= source.width || ns < 0 || ns >= source.height) continue;
    const BYTE* q = source.Pixel(nx, ns);
    if (!Qualifies(q, threshold)) continue;
    for (int c = 0; c < 3; ++c)
      if (q[c] >= p[c]) sets[c] |= 1 << n;
  }
  return covering[std::size_t(sets[0])] && covering[std::size_t(sets[1])] && covering[std::size_t(sets[2])];
}

// Further out the same holds for the pixels of a larger square around a
// source: the offsets o beyond a distance bound in a sector of directions
// all have 2 n.o > n.n for a neighbour n that points into the sector, so
// within each sector a source need only spread out to the bound that the
// sector gets from the neighbours that qualify and hold at least its value
// of a channel (the largest over the channels); on a bright slope most
// sectors of a source have a near bound and only a few reach far. Bound
// of neighbour n in the sector from angle a0 to a1:
// |n| / (2 min cos(a - angle of n)), the cosine's least value at one of the
// ends; none when it is not clearly positive. Kept as a squared distance
// rounded well up, in 16 bits: kNoBound stands for none and for any square
// of that much or more, so that a disc reaching that far spreads over the
// whole sector. The neighbours come ring by ring, so that a source whose
// near neighbours bound every sector is done with them.
constexpr int kRings = 8;
constexpr std::int16_t kNoBound = INT16_MAX;
struct Window {
  struct Neighbour {
    int dx, dy;
    std::int16_t reach2[kSectors];
  };
  std::vector<Neighbour> neighbours;  // ring by ring
  int ringEnd[kRings];                // one past the last neighbour of each ring
};

Window MakeWindow() {
  constexpr double kTurn = 6.283185307179586;
  Window w;
  for (int ring = 1; ring <= kRings; ++ring) {
    for (int dy = -ring; dy <= ring; ++dy)
      for (int dx = -ring; dx <= ring; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
        Window::Neighbour n{dx, dy, {}};
        const double length = std::sqrt(double(dx * dx + dy * dy));
        const double angle = std::atan2(double(dy), double(dx));
        for (int k = 0; k < kSectors; ++k) {
          const double a0 = kTurn * k / kSectors, a1 = kTurn * (k + 1) / kSectors;
          const double least = std::min(std::cos(a0 - angle), std::cos(a1 - angle));
          if (least < 1e-3) {
            n.reach2[k] = kNoBound;
            continue;
          }
          const double bound = length / (2 * least);
          n.reach2[k] = std::int16_t(std::min(double(kNoBound), std::ceil(bound * bound * 1.000001) + 1));
        }
        w.neighbours.push_back(n);
      }
    w.ringEnd[ring - 1] = int(w.neighbours.size());
  }
  return w;
}

// The squared distance out to which the qualifying pixel (x, s) needs to
// spread (see above), limit when the square does not bound it; and the
// distance in each sector.
int SpreadReach2(PixelRows<const BYTE> source, BYTE threshold, const Window& w, int x, int s, int limit,
                 std::array<BYTE, kSectors>& sectorReach) {
  const BYTE* p = source.Pixel(x, s);
  // Away from the borders every neighbour lies inside the plane.
  const bool inside = x >= kRings && x < source.width - kRings && s >= kRings && s < source.height - kRings;
  // Squares of unbound at least bound nothing.
  const auto unbound = std::int16_t(std::min(limit, int(kNoBound)));
  std::int16_t least[3][kSectors];
  for (auto& channel : least)
    for (std::int16_t& l : channel) l = unbound;
  int n = 0;
  for (int ring = 0; ring < kRings; ++ring) {
    for (; n < w.ringEnd[ring]; ++n) {
      const Window::Neighbour& neighbour = w.neighbours[std::size_t(n)];
      const int nx = x + neighbour.dx, ns = s + neighbour.dy;
      if (!inside && (nx < 0 || nx >= source.width || ns < 0 || ns >= source.height)) continue;
      const BYTE* q = source.Pixel(nx, ns);
      if (!Qualifies(q, threshold)) continue;
      for (int c = 0; c < 3; ++c) {
        if (q[c] < p[c]) continue;
        for (int k = 0; k < kSectors; ++k) least[c][k] = std::min(least[c][k], neighbour.reach2[k]);
      }
    }
    bool bounded = true;
    for (const auto& channel : least)
      for (const int l : channel) bounded &= l < unbound;
    if (bounded) break;
  }
  int reach2 = 0;
  for (int k = 0; k < kSectors; ++k) {
    int sector2 = 0;
    for (const auto& channel : least) sector2 = std::max(sector2, int(channel[k]));
    if (sector2 >= unbound) sector2 = limit;
    reach2 = std::max(reach2, sector2);
    // The least distance whose square holds sector2, if a byte holds it.
    int reach = 0;
    if (sector2 < limit) {
      reach = int(std::sqrt(double(sector2)));
      while (reach * reach < sector2) ++reach;
    }
    sectorReach[std::size_t(k)] = sector2 >= limit || reach >= Source::kEverywhere ? Source::kEverywhere : BYTE(reach);
  }
  return reach2;
}

// Whether every byte of the target holds at least the source's.
bool TargetHoldsSource(PixelRows<const BYTE> source, PixelRows<BYTE> target) {
  std::atomic<bool> holds{true};
  RunRows(0, source.height, [&](int first, int last, const RowHook&) {
    for (int s = first; s < last && holds; ++s) {
      const BYTE* p = source.Row(s);
      const BYTE* t = target.Row(s);
      bool row = true;
      for (int i = 0; i < 3 * source.width; ++i) row &= t[i] >= p[i];
      if (!row) holds = false;
    }
  });
  return holds;
}

// The pixels of the disc that need to spread (see CoveringSets).
Sources UncoveredSources(PixelRows<const BYTE> source, BYTE threshold, const SpreadShape& shape) {
  const std::array<bool, 256> covering = CoveringSets(shape);
  static const Window window = MakeWindow();
  const int limit = shape.radius * shape.radius;  // beyond every offset
  Sources sources;
  sources.listed = true;
  sources.columns.resize(std::size_t(source.height));
  RunRows(0, source.height, [&](int first, int last, const RowHook&) {
    std::vector<Source> row;  // gathered here, kept at its size
    for (int s = first; s < last; ++s) {
      row.clear();
      const BYTE* p = source.Row(s);
      for (int x = 0; x < source.width; ++x, p += 3)
        if (Qualifies(p, threshold) && !Covered(source, threshold, covering, x, s)) {
          Source& listed = row.emplace_back();
          listed.x = x;
          listed.reach2 = SpreadReach2(source, threshold, window, x, s, limit, listed.sectorReach);
          listed.rows = std::min(shape.Reach(), int(std::sqrt(double(listed.reach2))));
        }
      sources.columns[std::size_t(s)].assign(row.begin(), row.end());
    }
  });
  return sources;
}

// Spreads the pixels of sources in the source rows first - reach .. last +
// reach - 1 into the target rows first..last-1 only, so that bands of
// target rows can be computed side by side; beforeRow(s) comes before
// source row s when s lies in the band. table, when not null, holds the
// fades.
void SpreadBand(PixelRows<const BYTE> source, PixelRows<BYTE> target, BYTE threshold, const SpreadShape& shape,
                const Sources& sources, const double* qOverR, const BYTE* table, int first, int last,
                const RowHook& beforeRow) {
  const int reach = shape.Reach();
  const int width = source.width;
  const int lo = std::max(0, first - reach);
  const int hi = std::min(source.height, last + reach);
  // reach2: the squared distance out to which the source spreads; at
  // everywhere or more, the whole shape.
  const int everywhere = shape.radius * shape.radius;
  // sectors, when given, limits the spread in each sector (Source).
  // near: the largest |dy| the source reaches.
  auto spread = [&](const BYTE* p, int x, int s, int reach2, int near, const BYTE* sectors, const auto& fade) {
    const Lanes lanes = MakeLanes(p);
    const bool whole = reach2 >= everywhere;
    const int dyFirst = std::max(-near, first - s);
    const int dyLast = std::min(near, last - 1 - s);
    for (int dy = dyFirst; dy <= dyLast; ++dy) {
      const BYTE* qRow = source.Row(s + dy);
      BYTE* tRow = target.Row(s + dy);
      const std::size_t k = std::size_t(dy + reach);
      int across = reach;  // the largest |dx| within reach2, when not whole
      if (!whole) {
        across = int(std::sqrt(double(reach2 - dy * dy)));
        while (across * across + dy * dy > reach2) --across;
        while ((across + 1) * (across + 1) + dy * dy <= reach2) ++across;
      }
      // A run cut to the columns of the plane and to the largest |dx|
      // within reach, when not whole.
      auto spreadRun = [&](int first, int count, bool cut, int within) {
        const SpreadOffset* offsets = shape.rows[k].data() + first;
        const BYTE* weights = shape.weights[k].data() + 3 * first;
        const int qx = x + offsets[0].dx;
        int from = std::max(0, -qx);
        int to = std::min(count, width - qx);
        if (cut) {
          from = std::max(from, -within - offsets[0].dx);
          to = std::min(to, within - offsets[0].dx + 1);
        }
        if (from < to)
          SpreadRunPixels(lanes, fade, qRow + 3 * (qx + from), tRow + 3 * (qx + from), offsets + from,
                          weights + 3 * from, to - from,
                          sources.targetHolds ? shape.radius : 0);
      };
      if (!sectors || shape.sectorRuns.empty()) {
        for (const SpreadRun& run : shape.runs[k]) spreadRun(run.first, run.count, !whole, across);
        continue;
      }
      // Neighbouring runs that their sectors do not cut go as one, so that
      // a source reaching far in most directions keeps long runs.
      int pending = 0, pendingCount = 0;
      for (const SectorRun& run : shape.sectorRuns[k]) {
        const int sectorReach = sectors[run.sector];
        int within = whole ? INT_MAX : across;  // the largest |dx| to reach
        if (sectorReach != Source::kEverywhere) {
          const int left = std::min(sectorReach * sectorReach, everywhere - 1) - dy * dy;
          within = left < 0 ? -1 : std::min(within, shape.roots[std::size_t(left)]);
        }
        if (within >= run.farthest) {
          if (pendingCount > 0 && pending + pendingCount != run.first) {
            spreadRun(pending, pendingCount, false, 0);
            pendingCount = 0;
          }
          if (pendingCount == 0) pending = run.first;
          pendingCount += run.count;
          continue;
        }
        if (pendingCount > 0) spreadRun(pending, pendingCount, false, 0);
        pendingCount = 0;
        if (within >= 0) spreadRun(run.first, run.count, true, within);
      }
      if (pendingCount > 0) spreadRun(pending, pendingCount, false, 0);
    }
  };
  auto spreadFrom = [&](const BYTE* p, int x, int s, int reach2, int near, const BYTE* sectors) {
    if (table) {
      const TableFade fade{{table + (std::size_t(p[0]) << 8), table + (std::size_t(p[1]) << 8),
                            table + (std::size_t(p[2]) << 8)}};
      spread(p, x, s, reach2, near, sectors, fade);
    } else {
      const DirectFade fade{qOverR, {double(p[0]) / shape.radius, double(p[1]) / shape.radius,
                                     double(p[2]) / shape.radius}};
      spread(p, x, s, reach2, near, sectors, fade);
    }
  };
  for (int s = lo; s < hi; ++s) {
    if (s >= first && s < last) beforeRow(s);
    const BYTE* row = source.Row(s);
    if (sources.listed) {
      for (const Source& listed : sources.columns[std::size_t(s)])
        if (s + listed.rows >= first && s - listed.rows < last)
          spreadFrom(row + 3 * listed.x, listed.x, s, listed.reach2, listed.rows, listed.sectorReach.data());
      continue;
    }
    for (int x = 0; x < width; ++x) {
      const BYTE* p = row + 3 * x;
      if (Qualifies(p, threshold)) spreadFrom(p, x, s, everywhere, reach, nullptr);
    }
  }
}

// Whether the fades of the pixels that spread outnumber the table's entries
// (tables of more than 320 distances, radius 31 and up, are not made).
bool TableWorthIt(PixelRows<const BYTE> source, BYTE threshold, const SpreadShape& shape, const Sources& sources) {
  constexpr std::size_t kMaxClasses = 320;
  if (shape.classDistances.size() > kMaxClasses) return false;
  std::size_t offsets = 0;
  for (const auto& row : shape.rows) offsets += row.size();
  std::size_t spreading = 0;
  for (int s = 0; s < source.height; ++s) {
    if (sources.listed) {
      spreading += sources.columns[std::size_t(s)].size();
      continue;
    }
    const BYTE* p = source.Row(s);
    for (int x = 0; x < source.width; ++x, p += 3) spreading += Qualifies(p, threshold);
  }
  return spreading * offsets * 3 > (shape.classDistances.size() << 16);
}
}  // namespace

double DegreesToRadians(int degrees) { return degrees * kPi * 0.005555555555555556; }

bool OnLine(double angle, int dx, int dy) {
  if (std::fabs(angle) <= kPi * 0.25) return std::trunc(dx * std::tan(angle)) == dy;
  return std::trunc(dy * std::tan(kPi * 0.5 - angle)) == dx;
}

SpreadShape MakeShape(int radius, const std::function<bool(int dx, int dy)>& accepts) {
  SpreadShape shape;
  if (radius < 1) return shape;
  shape.radius = radius;
  const int reach = shape.Reach();
  shape.rows.resize(std::size_t(2 * reach + 1));
  std::map<int, int> classes;  // dx^2 + dy^2 -> its class
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      const int squared = dx * dx + dy * dy;
      if (squared >= radius * radius || !accepts(dx, dy)) continue;
      const double d = std::sqrt(double(squared));
      const auto [it, added] = classes.emplace(squared, int(shape.classDistances.size()));
      if (added) shape.classDistances.push_back(d);
      shape.rows[std::size_t(dy + reach)].push_back({dx, d, radius - d, it->second});
    }
  shape.weights.resize(shape.rows.size());
  for (std::size_t k = 0; k < shape.rows.size(); ++k)
    for (const SpreadOffset& o : shape.rows[k])
      shape.weights[k].insert(shape.weights[k].end(), 3, BYTE(std::min(255, int(o.remaining) + 1)));
  shape.runs.resize(shape.rows.size());
  for (std::size_t k = 0; k < shape.rows.size(); ++k) {
    const std::vector<SpreadOffset>& row = shape.rows[k];
    for (int i = 0; i < int(row.size()); ++i)
      if (i > 0 && row[std::size_t(i)].dx == row[std::size_t(i) - 1].dx + 1)
        ++shape.runs[k].back().count;
      else
        shape.runs[k].push_back({i, 1});
  }
  return shape;
}

SpreadShape DiscShape(int radius) {
  SpreadShape shape = MakeShape(radius, [](int, int) { return true; });
  shape.wholeDisc = true;
  const int reach = shape.Reach(), squares = radius * radius;  // every offset's square is below squares
  shape.roots.resize(std::size_t(squares));
  for (int root = 0; root * root < squares; ++root)
    for (int v = root * root; v < std::min((root + 1) * (root + 1), squares); ++v) shape.roots[std::size_t(v)] = root;
  shape.sectorRuns.resize(shape.rows.size());
  for (std::size_t k = 0; k < shape.rows.size(); ++k) {
    const int dy = int(k) - reach;
    for (const SpreadRun& run : shape.runs[k])
      for (int i = run.first; i < run.first + run.count; ++i) {
        const int sector = SectorOf(shape.rows[k][std::size_t(i)].dx, dy);
        std::vector<SectorRun>& cut = shape.sectorRuns[k];
        const int far = std::abs(shape.rows[k][std::size_t(i)].dx);
        if (i > run.first && cut.back().sector == sector) {
          ++cut.back().count;
          cut.back().farthest = std::max(cut.back().farthest, far);
        } else {
          cut.push_back({i, 1, sector, far});
        }
      }
  }
  return shape;
}

SpreadShape LinesShape(int radius, std::span<const double> angles) {
  return MakeShape(radius, [angles](int dx, int dy) {
    return std::any_of(angles.begin(), angles.end(), [&](double a) { return OnLine(a, dx, dy); });
  });
}

void SpreadLight(PixelRows<const BYTE> source, PixelRows<BYTE> target, BYTE threshold, const SpreadShape& shape,
                 const std::function<void()>& rowStep, FadeMethod method) {
  if (source.height <= 0) return;
  // The first row's step comes before anything else, the set-up included,
  // so that the caller's window has its turn at once; the runner then makes
  // the steps of the rows after it.
  if (rowStep) rowStep();
  const RowHook step = rowStep ? RowHook([&rowStep](int s) {
    if (s > 0) rowStep();
  })
                               : RowHook();
  if (shape.radius < 1) {
    // Nothing reaches anything; the rows still make their steps.
    for (int s = 1; s < source.height; ++s)
      if (step) step(s);
    return;
  }
  std::array<double, 256> qOverR;
  for (int q = 0; q < 256; ++q) qOverR[std::size_t(q)] = double(q) / shape.radius;
  // Over the whole disc, and with a target that holds at least the source
  // (as the image before the command does), pixels whose neighbours cover
  // them need not spread.
  const bool holds = TargetHoldsSource(source, target);
  Sources sources = shape.wholeDisc && holds ? UncoveredSources(source, threshold, shape) : Sources();
  sources.targetHolds = holds;
  if (method == FadeMethod::kAuto)
    method = TableWorthIt(source, threshold, shape, sources) ? FadeMethod::kTable : FadeMethod::kDirect;
  const std::vector<BYTE> table = method == FadeMethod::kTable ? MakeFadeTable(shape, qOverR.data()) : std::vector<BYTE>();
  const BYTE* fades = table.empty() ? nullptr : table.data();
  // Every (source, offset) pair is spread by the one band holding its
  // target row, so bands cost no more than the whole but for reading the
  // neighbour rows. The steps of a band's rows come once it is done: the
  // rows go to the runner in runs of a few short bands per thread, so that
  // the steps keep coming while a long spread runs. One thread makes each
  // row's step as it comes to the row, and takes the rows at once.
  constexpr int kBandRows = 32;
  const int threads = RowThreads();
  const int run = threads > 1 ? 4 * threads * kBandRows : source.height;
  const RowBand band = [&](int first, int last, const RowHook& beforeRow) {
    SpreadBand(source, target, threshold, shape, sources, qOverR.data(), fades, first, last, beforeRow);
  };
  for (int begin = 0; begin < source.height; begin += run)
    RunRows(begin, std::min(source.height, begin + run), band, step, kBandRows);
}

void SpreadPreview(const BYTE* in, BYTE* out, int width, int height, BYTE threshold, const SpreadShape& shape,
                   const std::function<void()>& rowStep) {
  SpreadLight(ConstBufferView(in, width, height), BufferView(out, width, height), threshold, shape, rowStep);
}

}  // namespace diffusion
