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
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/pmimage.h"
#include "platform/core/progress.h"
#include "platform/core/rowrunner.h"

namespace {

// The border rule: -1 reads 1, n reads n - 2. An image no wider (or
// higher) than the kernel radius would still land outside the plane after
// one reflection, so the result is finally limited to 0..n-1.
inline int ReflectIndex(int i, int n) {
  if (i < 0)
    i = -i;
  else if (i >= n)
    i = 2 * n - 2 - i;
  return std::clamp(i, 0, n - 1);
}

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
  }
};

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
    int k = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; k + 16 <= length_; k += 16) {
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
    for (; k < length_; ++k) row[k] = std::int32_t(padded[k] | (std::uint32_t(padded[k + 3]) << 16));
  }

  const BYTE* plane_;
  int width_, radius_, slots_, length_;
  std::vector<int> tags_;
  std::vector<std::int32_t> data_;
  std::vector<BYTE> padded_;
};

// sums[k] = sum over kernel rows i and columns j of weight(i, j) * byte
// k + 3j of the padded row rows[i], for k in 0..count-1.
void SumRows(const std::int32_t* const* rows, const PackedKernel& kernel, std::int32_t* sums, int count) {
  const int size = kernel.size;
  const int pairs = kernel.pairs;
  int k = 0;
#if defined(__SSE2__)
  for (; k + 16 <= count; k += 16) {
    __m128i s0 = _mm_setzero_si128(), s1 = s0, s2 = s0, s3 = s0;
    for (int i = 0; i < size; ++i) {
      const std::int32_t* q = rows[i] + k;
      const std::int32_t* w = &kernel.broadcast[size_t(i) * pairs * 4];
      for (int p = 0; p < pairs; ++p, q += 6) {
        const __m128i wp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + 4 * p));
        s0 = _mm_add_epi32(s0, _mm_madd_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q)), wp));
        s1 = _mm_add_epi32(s1, _mm_madd_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 4)), wp));
        s2 = _mm_add_epi32(s2, _mm_madd_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 8)), wp));
        s3 = _mm_add_epi32(s3, _mm_madd_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 12)), wp));
      }
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + k), s0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + k + 4), s1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + k + 8), s2);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + k + 12), s3);
  }
#endif
  for (; k < count; ++k) {
    std::int32_t sum = 0;
    for (int i = 0; i < size; ++i) {
      const std::int32_t* q = rows[i] + k;
      const std::int32_t* w = &kernel.weights[size_t(i) * pairs];
      for (int p = 0; p < pairs; ++p) {
        const std::int32_t lo = std::int16_t(w[p] & 0xFFFF) * (q[6 * p] & 0xFFFF);
        const std::int32_t hi = std::int16_t(std::uint32_t(w[p]) >> 16) * (q[6 * p] >> 16);
        sum = WrapAdd(sum, WrapAdd(lo, hi));
      }
    }
    sums[k] = sum;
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
        std::vector<std::int32_t> sums(static_cast<std::size_t>(count));
        for (int r = first; r < last; ++r) {
          beforeRow(r);
          for (int i = 0; i < size; ++i) window[size_t(i)] = rows.Row(ReflectIndex(r + i - radius, height));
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
  std::int32_t sum[3] = {0, 0, 0};
  for (int i = 0; i < size; ++i) {
    const BYTE* row = plane + size_t(ReflectIndex(r + i - radius, height)) * stride;
    for (int j = 0; j < size; ++j) {
      const BYTE* src = row + 3 * ReflectIndex(x + j - radius, width);
      const std::int32_t w = kernel[i * size + j];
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

// The interior pass of the in-place convolution. Rows other than r are not
// written while row r is computed, so their share of every pixel of the row
// is summed at once; in row r itself the pixel and those to its right still
// hold their old values and join that sum, and only the left neighbours,
// already replaced, are added pixel by pixel in order.
void ConvolveOverInterior(BYTE* plane, int width, int height, const short* kernel, int size, int divisor) {
  const int radius = (size - 1) / 2;
  const int stride = Stride24(width);
  const Span rowsSpan(radius, height - radius, height);
  const Span columns(radius, width - radius, width);
  const int count = 3 * std::max(columns.end - columns.begin, 0);
  PackedKernel packed(kernel, size);
  packed.ClearLeft(radius, radius);
  PairedRows rows(plane, width, size);
  std::vector<const std::int32_t*> window(size_t(size), nullptr);
  std::vector<std::int32_t> sums(static_cast<std::size_t>(count));
  const short* ownRow = kernel + radius * size;
  for (int r = rowsSpan.begin; r < rowsSpan.end; ++r) {
    RowStep();
    if (count == 0) continue;
    for (int i = 0; i < size; ++i) window[size_t(i)] = rows.Row(r + i - radius) + 3 * columns.begin;
    SumRows(window.data(), packed, sums.data(), count);
    BYTE* line = plane + size_t(r) * stride;
    for (int x = columns.begin; x < columns.end; ++x) {
      const int k = 3 * (x - columns.begin);
      for (int c = 0; c < 3; ++c) {
        std::int32_t sum = sums[size_t(k + c)];
        for (int j = 0; j < radius; ++j) sum = WrapAdd(sum, ownRow[j] * line[3 * (x + j - radius) + c]);
        line[3 * x + c] = FinishSum(sum, divisor, false);
      }
    }
    rows.Forget(r);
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

void CPmImage::ConvolveOver(const short* kernel, int size, int divisor) {
  divisor = UsableDivisor(divisor);
  const int e = (size - 1) / 2;
  ConvolveOverInterior(overPixels, width, height, kernel, size, divisor);
  // The border passes, in their order: top-right corner, right strip, top
  // strip, bottom-left corner, left strip, bottom strip, bottom-right
  // corner, top-left corner.
  const Span interiorRows(e, height - e, height), topRows(height - e, height, height), bottomRows(0, e, height);
  const Span middleColumns(e, width - e, width), rightColumns(width - e, width, width), leftColumns(0, e, width);
  const std::pair<Span, Span> passes[] = {
      {topRows, rightColumns},   {interiorRows, rightColumns}, {topRows, middleColumns},
      {bottomRows, leftColumns}, {interiorRows, leftColumns},  {bottomRows, middleColumns},
      {bottomRows, rightColumns}, {topRows, leftColumns},
  };
  for (const auto& [rowSpan, columnSpan] : passes)
    for (int r = rowSpan.begin; r < rowSpan.end; ++r)
      for (int x = columnSpan.begin; x < columnSpan.end; ++x)
        ConvolvePixelInPlace(overPixels, width, height, kernel, size, divisor, x, r);
}
