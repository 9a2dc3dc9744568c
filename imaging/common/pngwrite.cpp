// Non-interlaced PNG files written on every core. The rows are filtered as
// libpng filters them (each row's filter chosen by the smallest sum of its
// bytes taken as signed values) and deflated in bands of rows, each thread
// taking the next band as it finishes one. Each band's deflate stream is primed with the 32 KiB of filtered
// data before it and ends on a sync flush, so the bands laid end to end are
// one valid zlib stream whose matches may reach back across band borders, as
// a single stream's would; the Adler-32 checksums of the bands combine into
// the stream's. The bands have a fixed height, so the file is the same
// whatever the number of threads.
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "imaging/common/codecs.h"
#include "platform/core/rowrunner.h"

namespace ik5 {

namespace {

constexpr std::size_t kWindow = 32768;              // deflate's reach back
constexpr std::size_t kBandBytes = std::size_t(1) << 19;  // filtered bytes a band holds at least

enum Filter : BYTE { kNone, kSub, kUp, kAverage, kPaeth };

BYTE PaethPredictor(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return BYTE(a);
  return BYTE(pb <= pc ? b : c);
}

// Row y of the picture as red, green, blue; zeros above the first row.
void RgbRow(const PackedImage& image, int y, BYTE* rgb) {
  const std::size_t bytes = std::size_t(image.width) * 3;
  if (y < 0) {
    std::memset(rgb, 0, bytes);
    return;
  }
  const BYTE* bgr = image.Row(y);
  for (std::size_t i = 0; i < bytes; i += 3) {
    rgb[i] = bgr[i + 2];
    rgb[i + 1] = bgr[i + 1];
    rgb[i + 2] = bgr[i];
  }
}

// The cost libpng gives a filtered byte: its distance from zero read as a
// signed value.
inline unsigned Cost(BYTE v) { return v < 128 ? v : 256u - v; }

// Writes the row filtered by one filter into out and returns its cost, or
// stops early with a cost above limit once it can no longer win (checked
// every few hundred bytes, which keeps the inner loop free of branches).
template <class Predict>
std::uint64_t TryFilter(const BYTE* row, const BYTE* prior, std::size_t bytes, BYTE* out, std::uint64_t limit,
                        const Predict& predict) {
  std::uint64_t sum = 0;
  // The first pixel has nothing to its left.
  const std::size_t lead = std::min<std::size_t>(bytes, 3);
  for (std::size_t i = 0; i < lead; ++i) {
    out[i] = BYTE(row[i] - predict(0, int(prior[i]), 0));
    sum += Cost(out[i]);
  }
  constexpr std::size_t kStretch = 384;
  for (std::size_t start = lead; start < bytes && sum <= limit; start += kStretch) {
    const std::size_t end = std::min(bytes, start + kStretch);
    unsigned stretch = 0;
    for (std::size_t i = start; i < end; ++i) {
      const BYTE v = BYTE(row[i] - predict(int(row[i - 3]), int(prior[i]), int(prior[i - 3])));
      out[i] = v;
      stretch += Cost(v);
    }
    sum += stretch;
  }
  return sum;
}

// The filters libpng tries on a picture: all five, except that a picture
// of one row leaves out those that look at the row above, and a picture of
// one column those that look at the pixel to the left (each of them would
// only ever give what None, Sub or Up gives, bar Average).
struct FilterChoice {
  bool rowAbove;   // Up
  bool pixelLeft;  // Sub; Average and Paeth need both
};

FilterChoice FiltersFor(const PackedImage& image) { return {image.height > 1, image.width > 1}; }

// Filters one row (3 bytes a pixel) into out: the filter type byte, then
// the filtered bytes. Of the filters chosen (None always) the one whose
// bytes, read as signed, sum to the least wins; a tie goes to the earlier
// filter.
void FilterRow(const BYTE* row, const BYTE* prior, std::size_t bytes, const FilterChoice& choice, BYTE* out,
               std::vector<BYTE>& trial) {
  trial.resize(bytes);
  out[0] = kNone;
  std::memcpy(out + 1, row, bytes);
  std::uint64_t best = 0;
  for (std::size_t i = 0; i < bytes; ++i) best += Cost(row[i]);
  auto consider = [&](BYTE filter, auto predict) {
    const std::uint64_t sum = TryFilter(row, prior, bytes, trial.data(), best, predict);
    if (sum < best) {
      best = sum;
      out[0] = filter;
      std::memcpy(out + 1, trial.data(), bytes);
    }
  };
  if (choice.pixelLeft) consider(kSub, [](int left, int, int) { return left; });
  if (choice.rowAbove) consider(kUp, [](int, int up, int) { return up; });
  if (!choice.pixelLeft || !choice.rowAbove) return;
  consider(kAverage, [](int left, int up, int) { return (left + up) >> 1; });
  consider(kPaeth, [](int left, int up, int upLeft) { return int(PaethPredictor(left, up, upLeft)); });
}

// The filtered rows first..last-1 (1 + 3 × width bytes each) into out,
// which keeps its memory from band to band.
void FilterRows(const PackedImage& image, int first, int last, std::vector<BYTE>& out) {
  const std::size_t bytes = std::size_t(image.width) * 3;
  out.resize(std::size_t(last - first) * (bytes + 1));
  std::vector<BYTE> prior(bytes), row(bytes), trial;
  const FilterChoice choice = FiltersFor(image);
  RgbRow(image, first - 1, prior.data());
  for (int y = first; y < last; ++y) {
    RgbRow(image, y, row.data());
    FilterRow(row.data(), prior.data(), bytes, choice, out.data() + std::size_t(y - first) * (bytes + 1), trial);
    std::swap(row, prior);
  }
}

struct Band {
  std::unique_ptr<BYTE[]> deflated;  // not zero-filled: only what deflate wrote is used
  std::size_t size = 0;
  uLong adler = 1;
  uLong length = 0;  // filtered bytes
  bool ok = false;
};

// The scratch memory of one thread's bands.
struct BandScratch {
  std::vector<BYTE> filtered;
  int filteredEnd = -1;  // the row after those in filtered
  std::vector<BYTE> before;
};

// Deflates the band's filtered rows, primed with the filtered data that
// comes before them; the last band ends the stream.
bool DeflateBand(const PackedImage& image, int first, int last, BandScratch& scratch, Band& band) {
  const std::size_t rowBytes = std::size_t(image.width) * 3 + 1;
  std::vector<BYTE>& filtered = scratch.filtered;
  std::vector<BYTE>& before = scratch.before;
  if (first > 0) {
    // The window before the band: the end of the band this thread did last
    // when that band comes just before, otherwise filtered again.
    if (scratch.filteredEnd == first) {
      const std::size_t take = std::min(filtered.size(), kWindow);
      before.assign(filtered.end() - std::ptrdiff_t(take), filtered.end());
    } else {
      const int primeRows = int(std::min<std::size_t>(std::size_t(first), (kWindow + rowBytes - 1) / rowBytes));
      FilterRows(image, first - primeRows, first, before);
    }
  }
  FilterRows(image, first, last, filtered);
  scratch.filteredEnd = last;
  band.length = uLong(filtered.size());
  band.adler = adler32(1, filtered.data(), uInt(filtered.size()));

  z_stream z{};
  // The settings libpng writes with by default. A lack of memory is thrown,
  // so that it reaches the caller's thread from the thread of the band.
  const int init = deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_FILTERED);
  if (init == Z_MEM_ERROR) throw std::bad_alloc();
  if (init != Z_OK) return false;
  bool ok = true;
  if (first > 0) {
    const std::size_t take = std::min(before.size(), kWindow);
    ok = deflateSetDictionary(&z, before.data() + before.size() - take, uInt(take)) == Z_OK;
  }
  const bool lastBand = last == image.height;
  if (ok) {
    // Room for the stream and the few bytes of a sync flush.
    const std::size_t room = deflateBound(&z, uLong(filtered.size())) + 16;
    band.deflated.reset(new (std::nothrow) BYTE[room]);
    if (!band.deflated) {
      deflateEnd(&z);
      throw std::bad_alloc();
    }
    z.next_in = filtered.data();
    z.avail_in = uInt(filtered.size());
    z.next_out = band.deflated.get();
    z.avail_out = uInt(room);
    const int result = deflate(&z, lastBand ? Z_FINISH : Z_SYNC_FLUSH);
    ok = lastBand ? result == Z_STREAM_END : (result == Z_OK && z.avail_in == 0 && z.avail_out > 0);
    band.size = room - z.avail_out;
  }
  deflateEnd(&z);
  return ok;
}

void PutUint32(BYTE* p, std::uint32_t v) {
  p[0] = BYTE(v >> 24);
  p[1] = BYTE(v >> 16);
  p[2] = BYTE(v >> 8);
  p[3] = BYTE(v);
}

// Writes one chunk: length, type, data and the CRC of type and data.
bool WriteChunk(std::FILE* file, const char* type, const BYTE* data, std::size_t length) {
  BYTE head[8];
  PutUint32(head, std::uint32_t(length));
  std::memcpy(head + 4, type, 4);
  uLong crc = crc32(0, head + 4, 4);
  if (length) crc = crc32(crc, data, uInt(length));
  BYTE tail[4];
  PutUint32(tail, std::uint32_t(crc));
  return std::fwrite(head, 1, 8, file) == 8 && (length == 0 || std::fwrite(data, 1, length, file) == length) &&
         std::fwrite(tail, 1, 4, file) == 4;
}

// IDAT chunks are kept well under the format's 2^31 - 1 bytes.
constexpr std::size_t kMaxChunk = std::size_t(1) << 24;

bool WriteData(std::FILE* file, const BYTE* data, std::size_t length) {
  while (length > 0) {
    const std::size_t n = std::min(length, kMaxChunk);
    if (!WriteChunk(file, "IDAT", data, n)) return false;
    data += n;
    length -= n;
  }
  return true;
}

}  // namespace

namespace {

// Rows a band holds: a fixed number for a width, so the bytes written never
// depend on the number of threads.
int PngBandRows(int width) {
  const std::size_t rowBytes = std::size_t(width) * 3 + 1;
  return int(std::max<std::size_t>(1, kBandBytes / rowBytes));
}

}  // namespace

bool SavePng(const PackedImage& image, std::FILE* file, bool interlace) {
  // The passes of an interlaced file are left to libpng.
  if (interlace) return SavePngWithLibpng(image, file, true);
  if (image.width <= 0 || image.height <= 0) return false;
  const int bandRows = PngBandRows(image.width);
  const int bandCount = (image.height + bandRows - 1) / bandRows;
  std::vector<Band> bands(static_cast<std::size_t>(bandCount));
  // Each thread takes the next band as it finishes one, so the threads end
  // together however the bands' costs differ; with one thread the bands go
  // in order.
  std::atomic<int> next{0};
  RunRows(0, RowThreads(), [&](int, int, const RowHook&) {
    BandScratch scratch;
    for (int b = next++; b < bandCount; b = next++) {
      const int first = b * bandRows;
      const int last = std::min(image.height, first + bandRows);
      bands[std::size_t(b)].ok = DeflateBand(image, first, last, scratch, bands[std::size_t(b)]);
    }
  });

  static const BYTE kSignature[8] = {137, 'P', 'N', 'G', 13, 10, 26, 10};
  BYTE header[13];
  PutUint32(header, std::uint32_t(image.width));
  PutUint32(header + 4, std::uint32_t(image.height));
  header[8] = 8;   // bits per sample
  header[9] = 2;   // colour: red, green, blue
  header[10] = 0;  // deflate
  header[11] = 0;  // adaptive filtering
  header[12] = 0;  // not interlaced
  if (std::fwrite(kSignature, 1, 8, file) != 8 || !WriteChunk(file, "IHDR", header, sizeof header)) return false;

  // The zlib header of a default-level stream with a 32 KiB window.
  static const BYTE kZlibHeader[2] = {0x78, 0x9c};
  if (!WriteChunk(file, "IDAT", kZlibHeader, 2)) return false;
  uLong adler = 1;
  for (const Band& band : bands) {
    if (!band.ok || !WriteData(file, band.deflated.get(), band.size)) return false;
    adler = adler32_combine(adler, band.adler, z_off_t(band.length));
  }
  BYTE check[4];
  PutUint32(check, std::uint32_t(adler));
  if (!WriteChunk(file, "IDAT", check, 4) || !WriteChunk(file, "IEND", nullptr, 0)) return false;
  return std::fflush(file) == 0 && !std::ferror(file);
}

}  // namespace ik5
