// Square-kernel convolution of the image planes.
//
// Kernel row i meets stored row r + i - E and kernel column j meets column
// x + j - E (E the kernel radius); indices outside the plane are reflected
// without repeating the edge. Sums are 32-bit integers of weight * byte,
// divided with truncation toward zero and limited to 0..255. Only pixel
// bytes are written; row padding keeps its value.
//
// The pixels are defined in nine passes (interior first, then the border
// strips and corners). For Convolve and ConvolveInverted the order cannot
// change a byte, since they read the base plane and write the current one,
// so they run row by row over whole rows with 16-bit multiply-adds into
// 32-bit sums, their rows spread over the row runner's threads. ConvolveOver reads its own output, so it keeps the nine
// passes; its interior pass still sums all foreign rows at once and only
// adds the already-written left neighbours pixel by pixel.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/borderrule.h"
#include "engine/pmimage.h"
#include "platform/core/progress.h"
#include "platform/core/rowrunner.h"

namespace {

// The callers never pass 0; dividing by it is treated as dividing by 1.
inline int UsableDivisor(int divisor) { return divisor == 0 ? 1 : divisor; }

// Sums wrap like the 32-bit integers they are; addition modulo 2^32 does
// not depend on the order, so every summation order gives the same bytes.
inline std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return std::int32_t(std::uint32_t(a) + std::uint32_t(b));
}

inline BYTE FinishSum(std::int32_t sum, int divisor, bool inverted) {
  // 64-bit so that INT32_MIN / -1 cannot overflow.
  long long v = (long long)sum / divisor;
  if (inverted) v = 255 - v;
  return BYTE(std::clamp(v, 0LL, 255LL));
}

// FinishSum for a divisor held as a double; exact for the reason given below.
inline BYTE FinishByDouble(std::int32_t sum, double divisor) {
  const double v = double(sum) / divisor;
  return BYTE(v < 0 ? 0 : v > 255 ? 255 : int(v));
}

// Division of a sum known to lie in 0..2^31 - 1 by a positive divisor d as
// (n * m) >> s with s = 31 + ceil(log2 d) and m = ceil(2^s / d): the error
// term (m d - 2^s) n stays below d 2^31 <= 2^s, so the quotient is exact,
// and n m < 2^63. Much shorter than a division on the in-place pass's chain
// of dependent pixels.
class PositiveDivision {
 public:
  explicit PositiveDivision(int divisor) {
    int l = 0;
    while ((std::uint64_t(1) << l) < std::uint64_t(divisor)) ++l;
    shift_ = 31 + l;
    multiplier_ = ((std::uint64_t(1) << shift_) + std::uint64_t(divisor) - 1) / std::uint64_t(divisor);
  }
  BYTE Finish(std::int32_t sum) const {
    const std::uint64_t q = (std::uint64_t(std::uint32_t(sum)) * multiplier_) >> shift_;
    return BYTE(q > 255 ? 255 : q);
  }

 private:
  std::uint64_t multiplier_;
  int shift_;
};

// FinishSum over a whole row of sums. Dividing in double precision gives
// the exact truncated quotient: both operands are 32-bit integers, so a
// quotient that is not a whole number lies at least 1/|divisor| from the
// nearest one, far more than the rounding error (below 2^-22/|divisor|).
// Quotients are limited to +-1024 before conversion (the result is limited
// to 0..255 anyway), and the packs saturate to 0..255 exactly as the limit.
void FinishRow(const std::int32_t* sums, BYTE* out, int count, int divisor, bool inverted) {
  int k = 0;
#if defined(__SSE2__)
  const __m128d d = _mm_set1_pd(double(divisor)), low = _mm_set1_pd(-1024.0), high = _mm_set1_pd(1024.0);
  auto quotients = [&](__m128i s) {
    __m128d q0 = _mm_div_pd(_mm_cvtepi32_pd(s), d);
    __m128d q1 = _mm_div_pd(_mm_cvtepi32_pd(_mm_shuffle_epi32(s, _MM_SHUFFLE(1, 0, 3, 2))), d);
    q0 = _mm_min_pd(_mm_max_pd(q0, low), high);
    q1 = _mm_min_pd(_mm_max_pd(q1, low), high);
    return _mm_unpacklo_epi64(_mm_cvttpd_epi32(q0), _mm_cvttpd_epi32(q1));
  };
  const __m128i white = _mm_set1_epi32(255);
  for (; k + 8 <= count; k += 8) {
    __m128i v0 = quotients(_mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + k)));
    __m128i v1 = quotients(_mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + k + 4)));
    if (inverted) {
      v0 = _mm_sub_epi32(white, v0);
      v1 = _mm_sub_epi32(white, v1);
    }
    const __m128i words = _mm_packs_epi32(v0, v1);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + k), _mm_packus_epi16(words, words));
  }
#endif
  for (; k < count; ++k) out[k] = FinishSum(sums[k], divisor, inverted);
}

// The kernel as the fast paths use it: weights of neighbouring columns
// packed in pairs (low half column 2p, high half column 2p + 1, the odd
// last column paired with 0), one int32 per pair and kernel row.
struct PackedKernel {
  int size;
  int pairs;
  std::vector<std::int32_t> weights;    // size * pairs
  std::vector<std::int32_t> broadcast;  // each pair four times, for whole-vector loads
  // The pairs with a weight other than 0, as kernel row and pair index:
  // the sums skip the others, which matters for the line-shaped kernels.
  struct Active {
    int row, pair;
  };
  std::vector<Active> active;
  // Row i and row size - 1 - i with the same weights (the symmetric kernels
  // have five such pairs): the sums add the two rows first (FoldMirrors)
  // and weigh them once. Weight times (a + b) is weight times a plus weight
  // times b in 32-bit wrapping arithmetic, so the bytes do not change.
  std::vector<int> mirror;  // per row: its partner below it, or -1

  PackedKernel(const short* kernel, int size_) : size(size_), pairs((size_ + 1) / 2), weights(size_t(size_) * pairs) {
    for (int i = 0; i < size; ++i)
      for (int p = 0; p < pairs; ++p) {
        std::uint32_t lo = std::uint16_t(kernel[i * size + 2 * p]);
        std::uint32_t hi = 2 * p + 1 < size ? std::uint16_t(kernel[i * size + 2 * p + 1]) : 0u;
        weights[size_t(i) * pairs + p] = std::int32_t(lo | (hi << 16));
      }
    Broadcast();
  }
  // Row i with the columns before `fromColumn` set to 0.
  void ClearLeft(int i, int fromColumn) {
    for (int j = 0; j < fromColumn; ++j) {
      auto& pair = weights[size_t(i) * pairs + j / 2];
      pair = std::int32_t(j % 2 ? std::uint32_t(pair) & 0xFFFFu : std::uint32_t(pair) & 0xFFFF0000u);
    }
    Broadcast();
  }
  void Broadcast() {
    broadcast.resize(weights.size() * 4);
    for (size_t n = 0; n < broadcast.size(); ++n) broadcast[n] = weights[n / 4];
    mirror.assign(size_t(size), -1);
    std::vector<bool> foldedAway(size_t(size), false);
    auto zero = [&](int i) {
      return std::all_of(&weights[size_t(i) * pairs], &weights[size_t(i + 1) * pairs], [](std::int32_t w) { return w == 0; });
    };
    for (int i = 0; i < size - 1 - i; ++i)
      if (!zero(i) && std::equal(&weights[size_t(i) * pairs], &weights[size_t(i + 1) * pairs],
                                 &weights[size_t(size - 1 - i) * pairs])) {
        mirror[size_t(i)] = size - 1 - i;
        foldedAway[size_t(size - 1 - i)] = true;
      }
    active.clear();
    for (int i = 0; i < size; ++i)
      for (int p = 0; p < pairs; ++p)
        if (!foldedAway[size_t(i)] && weights[size_t(i) * pairs + p] != 0) active.push_back({i, p});
  }
};

// Entry k of row pairs byte k of padded with byte k + 3 (the same channel
// one pixel further right), for k in 0..length-1; padded holds length + 3
// bytes.
void Widen(const BYTE* padded, int length, std::int32_t* row) {
  int k = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (; k + 16 <= length; k += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(padded + k));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(padded + k + 3));
    const __m128i aLow = _mm_unpacklo_epi8(a, zero), aHigh = _mm_unpackhi_epi8(a, zero);
    const __m128i bLow = _mm_unpacklo_epi8(b, zero), bHigh = _mm_unpackhi_epi8(b, zero);
    __m128i* out = reinterpret_cast<__m128i*>(row + k);
    _mm_storeu_si128(out, _mm_unpacklo_epi16(aLow, bLow));
    _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(aLow, bLow));
    _mm_storeu_si128(out + 2, _mm_unpacklo_epi16(aHigh, bHigh));
    _mm_storeu_si128(out + 3, _mm_unpackhi_epi16(aHigh, bHigh));
  }
#endif
  for (; k < length; ++k) row[k] = std::int32_t(padded[k] | (std::uint32_t(padded[k + 3]) << 16));
}

// Widened copies of source rows, each reflected across the columns: entry k
// pairs the byte k of the padded row (pixel x at padded index x + E) with
// byte k + 3, the same channel one pixel further right. One output row
// needs the rows of a window of at most `size` consecutive stored rows
// (reflection and limiting stay inside that window), so `size` slots
// indexed by row modulo size never evict a row still in use.
class PairedRows {
 public:
  PairedRows(const BYTE* plane, int width, int size)
      : plane_(plane), width_(width), radius_((size - 1) / 2), slots_(size),
        length_(3 * (width + 2 * radius_)), tags_(size, -1), data_(size_t(size) * length_),
        padded_(size_t(length_) + 3) {}

  const std::int32_t* Row(int storedRow) {
    const int slot = storedRow % slots_;
    std::int32_t* row = data_.data() + size_t(slot) * length_;
    if (tags_[slot] != storedRow) {
      Build(storedRow, row);
      tags_[slot] = storedRow;
    }
    return row;
  }
  // The row was written: its copy is stale.
  void Forget(int storedRow) {
    if (tags_[storedRow % slots_] == storedRow) tags_[storedRow % slots_] = -1;
  }

 private:
  void Build(int storedRow, std::int32_t* row) {
    const BYTE* src = plane_ + size_t(storedRow) * Stride24(width_);
    BYTE* padded = padded_.data();
    for (int t = 0; t < radius_; ++t) {
      std::memcpy(padded + 3 * t, src + 3 * ReflectIndex(t - radius_, width_), 3);
      std::memcpy(padded + 3 * (radius_ + width_ + t), src + 3 * ReflectIndex(width_ + t, width_), 3);
    }
    std::memcpy(padded + 3 * radius_, src, size_t(3) * width_);
    std::memset(padded + length_, 0, 3);  // meets only the zero weight of an odd kernel
    Widen(padded, length_, row);
  }

  const BYTE* plane_;
  int width_, radius_, slots_, length_;
  std::vector<int> tags_;
  std::vector<std::int32_t> data_;
  std::vector<BYTE> padded_;
};

// sums[k] = sum over kernel rows i and columns j of weight(i, j) * byte
// k + 3j of the padded row rows[i], for k in 0..count-1, over the active
// pairs only (the rows folded by FoldMirrors stand for their mirrors too).
void SumRows(const std::int32_t* const* rows, const PackedKernel& kernel, std::int32_t* sums, int count) {
  const int pairs = kernel.pairs;
  int k = 0;
#if defined(__SSE2__)
  for (; k + 16 <= count; k += 16) {
    __m128i s0 = _mm_setzero_si128(), s1 = s0, s2 = s0, s3 = s0;
    for (const PackedKernel::Active& a : kernel.active) {
      const std::int32_t* q = rows[a.row] + k + 6 * a.pair;
      const __m128i wp = _mm_loadu_si128(
          reinterpret_cast<const __m128i*>(&kernel.broadcast[(size_t(a.row) * pairs + a.pair) * 4]));
      s0 = _mm_add_epi32(s0, _mm_madd_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q)), wp));
      s1 = _mm_add_epi32(s1, _mm_madd_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 4)), wp));
      s2 = _mm_add_epi32(s2, _mm_madd_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 8)), wp));
      s3 = _mm_add_epi32(s3, _mm_madd_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 12)), wp));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + k), s0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + k + 4), s1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + k + 8), s2);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + k + 12), s3);
  }
#endif
  for (; k < count; ++k) {
    std::int32_t sum = 0;
    for (const PackedKernel::Active& a : kernel.active) {
      const std::int32_t q = rows[a.row][k + 6 * a.pair];
      const std::int32_t w = kernel.weights[size_t(a.row) * pairs + a.pair];
      const std::int32_t lo = std::int16_t(w & 0xFFFF) * (q & 0xFFFF);
      const std::int32_t hi = std::int16_t(std::uint32_t(w) >> 16) * std::int32_t(std::uint32_t(q) >> 16);
      sum = WrapAdd(sum, WrapAdd(lo, hi));
    }
    sums[k] = sum;
  }
}

// Replaces window[i] by the sum of window[i] and its mirror row, 16-bit
// half by half (each half a byte or the sum of two, at most 510), for the
// rows the kernel folds; length entries from each row's start.
void FoldMirrors(const std::int32_t** window, const PackedKernel& kernel, std::vector<std::int32_t>& folded,
                 int length) {
  folded.resize(size_t(kernel.size) * size_t(length));
  for (int i = 0; i < kernel.size; ++i) {
    const int m = kernel.mirror[size_t(i)];
    if (m < 0) continue;
    const std::int32_t* a = window[i];
    const std::int32_t* b = window[m];
    std::int32_t* out = folded.data() + size_t(i) * length;
    int k = 0;
#if defined(__SSE2__)
    for (; k + 4 <= length; k += 4)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k),
                       _mm_add_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + k)),
                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + k))));
#endif
    for (; k < length; ++k) out[k] = std::int32_t(std::uint32_t(a[k]) + std::uint32_t(b[k]));
    window[i] = out;
  }
}

// Base plane to current plane; the order of the rows cannot matter, so
// every row is computed whole, in bands of rows on the row runner's
// threads, with the row step of each row of the interior pass made in row
// order on the calling thread.
void ConvolveRows(const BYTE* source, BYTE* target, int width, int height, const short* kernel, int size,
                  int divisor, bool inverted) {
  if (width <= 0 || height <= 0) return;
  const int radius = (size - 1) / 2;
  const int stride = Stride24(width);
  const int count = 3 * width;
  const PackedKernel packed(kernel, size);
  // A band widens `size` - 1 rows it does not write; bands of at least
  // `size` rows keep that below half the work.
  RunRows(
      0, height,
      [&](int first, int last, const RowHook& beforeRow) {
        PairedRows rows(source, width, size);
        std::vector<const std::int32_t*> window(size_t(size), nullptr);
        std::vector<std::int32_t> sums(static_cast<std::size_t>(count)), folded;
        for (int r = first; r < last; ++r) {
          beforeRow(r);
          for (int i = 0; i < size; ++i) window[size_t(i)] = rows.Row(ReflectIndex(r + i - radius, height));
          FoldMirrors(window.data(), packed, folded, count + 6 * (packed.pairs - 1));
          SumRows(window.data(), packed, sums.data(), count);
          FinishRow(sums.data(), target + size_t(r) * stride, count, divisor, inverted);
        }
      },
      [&](int r) {
        if (r >= radius && r < height - radius) RowStep();
      },
      size);
}

// One pixel of the in-place convolution, straight from the definition: the
// border passes use it, reading neighbours already written by earlier passes.
void ConvolvePixelInPlace(BYTE* plane, int width, int height, const short* kernel, int size, int divisor, int x,
                          int r) {
  const int radius = (size - 1) / 2;
  const int stride = Stride24(width);
  // The reflected columns, once for every row of the window.
  constexpr int kFew = 32;
  int fewColumns[kFew];
  std::vector<int> manyColumns;
  int* columns = fewColumns;
  if (size > kFew) {
    manyColumns.resize(size_t(size));
    columns = manyColumns.data();
  }
  for (int j = 0; j < size; ++j) columns[j] = 3 * ReflectIndex(x + j - radius, width);
  std::int32_t sum[3] = {0, 0, 0};
  for (int i = 0; i < size; ++i) {
    const BYTE* row = plane + size_t(ReflectIndex(r + i - radius, height)) * stride;
    const short* weights = kernel + i * size;
    for (int j = 0; j < size; ++j) {
      const BYTE* src = row + columns[j];
      const std::int32_t w = weights[j];
      for (int c = 0; c < 3; ++c) sum[c] = WrapAdd(sum[c], w * src[c]);
    }
  }
  BYTE* out = plane + size_t(r) * stride + size_t(3) * x;
  for (int c = 0; c < 3; ++c) out[c] = FinishSum(sum[c], divisor, false);
}

// A half-open range of rows or columns, limited to the plane so that
// images smaller than the kernel get their (overlapping) border passes
// without leaving it.
struct Span {
  int begin, end;
  Span(int b, int e, int n) : begin(std::max(b, 0)), end(std::min(e, n)) {}
};

// The pixels of one row of the in-place pass, left to right: each byte's
// sum of the other rows and of the old values at and right of it, plus the
// own row's weights on the bytes already written to its left. w[d - 1] is
// the weight of the pixel d to the left; the last R values of each channel
// ride along in registers (the first ones left of the row are old values).
template <int R, typename Finish>
void FinishOwnRowFixed(BYTE* line, const std::int32_t* sums, int pixels, const int* w, Finish finish) {
  int h[3][R];
  for (int c = 0; c < 3; ++c)
    for (int d = 1; d <= R; ++d) h[c][d - 1] = line[c - 3 * d];
  for (int x = 0; x < pixels; ++x)
    for (int c = 0; c < 3; ++c) {
      std::int32_t sum = sums[3 * x + c];
      for (int d = 0; d < R; ++d) sum = WrapAdd(sum, w[d] * h[c][d]);
      const BYTE v = finish(sum);
      line[3 * x + c] = v;
      for (int d = R - 1; d > 0; --d) h[c][d] = h[c][d - 1];
      h[c][0] = v;
    }
}

template <typename Finish>
void FinishOwnRow(BYTE* line, const std::int32_t* sums, int count, const std::vector<int>& w, Finish finish) {
  const int pixels = count / 3;
  switch (w.size()) {
    case 1: return FinishOwnRowFixed<1>(line, sums, pixels, w.data(), finish);
    case 2: return FinishOwnRowFixed<2>(line, sums, pixels, w.data(), finish);
    case 3: return FinishOwnRowFixed<3>(line, sums, pixels, w.data(), finish);
    case 4: return FinishOwnRowFixed<4>(line, sums, pixels, w.data(), finish);
    case 5: return FinishOwnRowFixed<5>(line, sums, pixels, w.data(), finish);
    default: break;
  }
  const int r = int(w.size());
  for (int k = 0; k < count; ++k) {
    std::int32_t sum = sums[k];
    for (int d = 1; d <= r; ++d) sum = WrapAdd(sum, w[size_t(d - 1)] * line[k - 3 * d]);
    line[k] = finish(sum);
  }
}

// Called with the pass and the row once the pass's rows up to it are done.
using PassRowHook = std::function<void(int pass, int row)>;

// The interior pass on every core: rows run as a wavefront (platform/core/
// rowrunner.h), each in blocks of columns a little behind the row above.
// A block's sums read the rows above as this pass left them and the rows
// below as they were before it, exactly what the row-by-row order gives;
// the rows are widened block by block, since no whole row is stable.
// Repeated passes follow each other `lead` rows apart.
template <typename Finish>
void ConvolveOverWavefront(BYTE* plane, int width, Span rowsSpan, Span columns, const PackedKernel& packed,
                           const Finish& finish, int passes, int lead, const PassRowHook& rowDone) {
  constexpr int kBlock = 128;
  const int size = packed.size;
  const int radius = (size - 1) / 2;
  const int stride = Stride24(width);
  // The rows the sums read: those with a weight left, and their mirrors.
  std::vector<bool> used(size_t(size), false);
  for (const PackedKernel::Active& a : packed.active) {
    used[size_t(a.row)] = true;
    if (packed.mirror[size_t(a.row)] >= 0) used[size_t(packed.mirror[size_t(a.row)])] = true;
  }
  // A block of p pixels reads pixels x - radius .. x + p - 1 + size - 1 - radius
  // of each row; the odd kernel's last pair meets 3 bytes more, at weight 0.
  const int widened = 3 * (kBlock + size - 1);
  RunWavefrontPasses(
      passes, rowsSpan.begin, rowsSpan.end, columns.end - columns.begin, size - 1 - radius, lead,
      [&] {
        struct Scratch {
          std::vector<BYTE> padded;
          std::vector<std::int32_t> rows, sums, folded;
          std::vector<const std::int32_t*> window;
        };
        auto scratch = std::make_shared<Scratch>();
        scratch->padded.resize(size_t(widened) + 3);
        scratch->rows.resize(size_t(size) * size_t(widened));
        scratch->sums.resize(size_t(3) * kBlock);
        scratch->window.resize(size_t(size), nullptr);
        return [&, scratch](int pass, int r, int first, int last) {
          Scratch& s = *scratch;
          const int x0 = columns.begin + first;
          const int count = 3 * (last - first);
          const int length = 3 * (last - first + size - 1);
          for (int i = 0; i < size; ++i) {
            std::int32_t* row = s.rows.data() + size_t(i) * size_t(widened);
            s.window[size_t(i)] = row;
            if (!used[size_t(i)]) continue;
            std::memcpy(s.padded.data(), plane + size_t(r + i - radius) * stride + 3 * (x0 - radius), size_t(length));
            std::memset(s.padded.data() + length, 0, 3);
            Widen(s.padded.data(), length, row);
          }
          FoldMirrors(s.window.data(), packed, s.folded, count + 6 * (packed.pairs - 1));
          SumRows(s.window.data(), packed, s.sums.data(), count);
          finish(plane + size_t(r) * stride + 3 * x0, s.sums.data(), count);
          // The row's last block: every row above is done, and no row below
          // has finished its own (rows finish in order).
          if (rowDone && last == columns.end - columns.begin) rowDone(pass, r);
        };
      },
      [](int) { RowStep(); }, kBlock);
}

// The interior pass of the in-place convolution. Rows other than r are not
// written while row r is computed, so their share of every pixel of the row
// is summed at once; in row r itself the pixel and those to its right still
// hold their old values and join that sum, and only the left neighbours,
// already replaced, are added pixel by pixel in order.
//
// `rowDone(pass, r)`, where given, is called once per row of each pass, in
// row order, as soon as the pass's rows up to r are done, on the thread that
// finished row r. From then on the pass reads or writes no row at or above
// r - radius. `passes` passes run one after the other; on several threads
// pass p's row r starts once pass p - 1 has done its rows up to r + lead.
void ConvolveOverInterior(BYTE* plane, int width, int height, const short* kernel, int size, int divisor,
                          int passes = 1, int lead = 0, const PassRowHook& rowDone = {}) {
  const int radius = (size - 1) / 2;
  const int stride = Stride24(width);
  const Span rowsSpan(radius, height - radius, height);
  const Span columns(radius, width - radius, width);
  const int count = 3 * std::max(columns.end - columns.begin, 0);
  PackedKernel packed(kernel, size);
  packed.ClearLeft(radius, radius);
  // The own row's weights left of the pixel, which read this pass's
  // output: ownLeft[d - 1] for the pixel d to the left, up to the farthest
  // one that is not 0.
  std::vector<int> ownLeft;
  for (int d = 1; d <= radius; ++d) ownLeft.push_back(kernel[radius * size + radius - d]);
  while (!ownLeft.empty() && ownLeft.back() == 0) ownLeft.pop_back();
  const double exactDivisor = divisor;
  // With no negative weight, a positive divisor and weights summing to at
  // most (2^31 - 1) / 255, every sum is a true sum in 0..2^31 - 1.
  long long total = 0;
  bool nonNegative = divisor > 0;
  for (int k = 0; k < size * size; ++k) {
    nonNegative = nonNegative && kernel[k] >= 0;
    total += kernel[k];
  }
  nonNegative = nonNegative && total * 255 <= INT32_MAX;
  const PositiveDivision positive(nonNegative ? divisor : 1);
  // Finishes `count` bytes of a row from their sums, left to right.
  auto finish = [&](BYTE* line, const std::int32_t* sums, int count) {
    if (ownLeft.empty())
      FinishRow(sums, line, count, divisor, false);
    else if (nonNegative)
      FinishOwnRow(line, sums, count, ownLeft, [&](std::int32_t sum) { return positive.Finish(sum); });
    else
      FinishOwnRow(line, sums, count, ownLeft, [&](std::int32_t sum) { return FinishByDouble(sum, exactDivisor); });
  };
  if (RowThreads() > 1 && count > 0) {
    ConvolveOverWavefront(plane, width, rowsSpan, columns, packed, finish, passes, lead, rowDone);
    return;
  }
  std::vector<const std::int32_t*> window(size_t(size), nullptr);
  std::vector<std::int32_t> sums(static_cast<std::size_t>(count)), folded;
  for (int pass = 0; pass < passes; ++pass) {
    PairedRows rows(plane, width, size);
    for (int r = rowsSpan.begin; r < rowsSpan.end; ++r) {
      RowStep();
      if (count > 0) {
        for (int i = 0; i < size; ++i) window[size_t(i)] = rows.Row(r + i - radius) + 3 * columns.begin;
        FoldMirrors(window.data(), packed, folded, count + 6 * (packed.pairs - 1));
        SumRows(window.data(), packed, sums.data(), count);
        finish(plane + size_t(r) * stride + 3 * columns.begin, sums.data(), count);
        rows.Forget(r);
      }
      if (rowDone) rowDone(pass, r);
    }
  }
}

}  // namespace

void CPmImage::Convolve(const short* kernel, int size, int divisor) {
  if (!pixels) pixels = NewPlane();
  ConvolveRows(basePixels, pixels, width, height, kernel, size, UsableDivisor(divisor), false);
}

void CPmImage::ConvolveInverted(const short* kernel, int size, int divisor) {
  if (!pixels) pixels = NewPlane();
  ConvolveRows(basePixels, pixels, width, height, kernel, size, UsableDivisor(divisor), true);
}

namespace {

// The frame of radius e that the interior pass leaves, in place after it:
// top-right corner, right strip, top strip, bottom-left corner, left strip,
// bottom strip, bottom-right corner, top-left corner, each row by row.
//
// On a plane at least 4e wide and high, most of the frame can be done while
// the interior pass still runs (`RowDone`), with the same bytes. A strip
// pixel of row r reads rows r - e .. r + e: the interior is final there once
// the interior rows up to r + e are done, and those rows were the last to
// read the strip's old value at r. The left and the right frame never read
// each other, nor the bottom the top. What must keep the old order is what
// the top strip and the top-right corner read: the side strips' rows from
// height - 2e up, so those rows, the two top corners and the top strip wait
// for the end of the pass.
class OverBorder {
 public:
  OverBorder(BYTE* plane, int width, int height, const short* kernel, int size, int divisor)
      : plane_(plane), width_(width), height_(height), kernel_(kernel), size_(size), divisor_(divisor),
        e_((size - 1) / 2) {}

  // Whether the frame may be done alongside the interior pass.
  bool CanOverlap() const { return e_ > 0 && width_ >= 4 * e_ && height_ >= 4 * e_; }

  // The whole frame in its order, after the interior pass.
  void InOrder() {
    const Span middle(e_, height_ - e_, height_);
    TopRight();
    Rows(middle, RightColumns());
    Rows(TopRows(), MiddleColumns());
    Rows(BottomRows(), LeftColumns());
    Rows(middle, LeftColumns());
    Rows(BottomRows(), MiddleColumns());
    Rows(BottomRows(), RightColumns());
    Rows(TopRows(), LeftColumns());
  }

  // Called with r once the interior rows up to r are done: the side
  // strips' rows whose neighbourhood is final, the bottom-left corner
  // before the left strip, then the bottom strip and the bottom-right
  // corner once the strips' rows they read are done.
  void RowDone(int r) {
    const int last = std::min(r - e_, height_ - 2 * e_ - 1);
    if (!bottomLeft_ && r >= 2 * e_ - 1) {
      Rows(BottomRows(), LeftColumns());
      bottomLeft_ = true;
    }
    for (; bottomLeft_ && left_ <= last; ++left_) Rows(Span(left_, left_ + 1, height_), LeftColumns());
    for (; right_ <= last; ++right_) Rows(Span(right_, right_ + 1, height_), RightColumns());
    if (!bottom_ && left_ >= 2 * e_ && right_ >= 2 * e_) {
      Rows(BottomRows(), MiddleColumns());
      Rows(BottomRows(), RightColumns());
      bottom_ = true;
    }
  }

  // The rest, after the interior pass.
  void FinishOverlapped() {
    RowDone(height_ - e_ - 1);
    const Span upper(height_ - 2 * e_, height_ - e_, height_);
    TopRight();
    Rows(upper, RightColumns());
    TopStripWavefront();
    Rows(upper, LeftColumns());
    Rows(TopRows(), LeftColumns());
  }

 private:
  Span TopRows() const { return Span(height_ - e_, height_, height_); }
  Span BottomRows() const { return Span(0, e_, height_); }
  Span LeftColumns() const { return Span(0, e_, width_); }
  Span MiddleColumns() const { return Span(e_, width_ - e_, width_); }
  Span RightColumns() const { return Span(width_ - e_, width_, width_); }
  void TopRight() { Rows(TopRows(), RightColumns()); }

  // The top strip's e rows as a wavefront, block by block left to right in
  // each row, since a pixel reads no column further than e from its own:
  // rows before it in the strip are done past its reach, rows after it (and
  // rows mirrored back into the strip) not yet begun at its columns.
  void TopStripWavefront() {
    const Span rows = TopRows(), columns = MiddleColumns();
    if (columns.end <= columns.begin) return;
    RunWavefront(
        rows.begin, rows.end, columns.end - columns.begin, e_,
        [&] {
          return [&](int r, int first, int last) {
            Rows(Span(r, r + 1, height_), Span(columns.begin + first, columns.begin + last, width_));
          };
        },
        {}, 128);
  }

  void Rows(Span rows, Span columns) {
    for (int r = rows.begin; r < rows.end; ++r)
      for (int x = columns.begin; x < columns.end; ++x)
        ConvolvePixelInPlace(plane_, width_, height_, kernel_, size_, divisor_, x, r);
  }

  BYTE* plane_;
  int width_, height_;
  const short* kernel_;
  int size_, divisor_, e_;
  bool bottomLeft_ = false, bottom_ = false;
  int left_ = e_, right_ = e_;  // the next side-strip rows to do
};

}  // namespace

void CPmImage::ConvolveOver(const short* kernel, int size, int divisor) {
  ConvolveOverRepeated(kernel, size, divisor, 1);
}

// On several threads each pass follows the one before it 2e rows behind:
// its row r reads the rows up to r + e, final in the pass before once that
// pass's rows up to r + 2e, whose frame strips come with them, are done.
// The frame's top, which needs the whole pass, is done as the pass's last
// row finishes, so the next pass's last rows wait for it while its others
// go on; the last pass's top comes after the run, on every core.
void CPmImage::ConvolveOverRepeated(const short* kernel, int size, int divisor, int passes) {
  if (passes < 1) return;
  divisor = UsableDivisor(divisor);
  OverBorder border(overPixels, width, height, kernel, size, divisor);
  if (RowThreads() > 1 && border.CanOverlap()) {
    std::vector<OverBorder> borders(std::size_t(passes), border);
    const int e = (size - 1) / 2, lastRow = height - e - 1;
    ConvolveOverInterior(overPixels, width, height, kernel, size, divisor, passes, 2 * e, [&](int pass, int r) {
      OverBorder& own = borders[std::size_t(pass)];
      own.RowDone(r);
      if (r == lastRow && pass < passes - 1) own.FinishOverlapped();
    });
    borders.back().FinishOverlapped();
    return;
  }
  for (int pass = 0; pass < passes; ++pass) {
    ConvolveOverInterior(overPixels, width, height, kernel, size, divisor);
    border.InOrder();
  }
}
