/*
 * Cuts the picture into bands and each band into random runs. WalkBand draws the runs, and the
 * horizontal and vertical routines paint each run across the band's rows or columns. The previews
 * run the same routines on a buffer without row steps.
 */
#include "filters/sprayart/lines.h"

#include <algorithm>
#include <cstring>

#include "platform/core/crtrand.h"
#include "platform/core/progress.h"

namespace {

// The runs of one band of `length` pixels along the band, in the order of
// their draws: paint(first, count, source) for every run that paints,
// count pixels from index first (cut at the band's end) in the colour of
// index source.
template <class Paint>
void WalkBand(int length, int maxLength, const Paint& paint) {
  // For length 10 and maxLength 4: len 3 with s 2 paints 0..2 in index 2's colour; len 0 paints
  // nothing; len 3 paints 3..5; len 3 paints 6..8; len 2 is cut to pixel 9; h = 11 ends the band.
  int h = 0;
  while (h < length) {
    const int len = pm::rand() % maxLength;
    if (h == 0) {
      const int s = pm::rand() % (len + 1);
      if (s < length && len > 0) paint(0, std::min(len, length), s);
    } else if (len > 0) {
      paint(h, std::min(len, length - h), h);
    }
    h += len;
  }
}

bool Usable(const ScatterPlanes& p, int maxLength, int thickness) {
  // Thickness 0 would leave the band index in place and loop forever.
  return maxLength >= 2 && thickness >= 1 && p.width > 0 && p.height > 0;
}

}  // namespace

void LinesHorizontal(const ScatterPlanes& p, int maxLength, int thickness, bool rowSteps) {
  if (!Usable(p, maxLength, thickness)) return;
  pm::srand(0);
  for (int band = 0; band < p.height; band += thickness) {
    if (rowSteps) RowStep();
    // The last band is cut at the picture: height 10 and thickness 4 give bands at rows 0, 4 and
    // 8, the last covering rows 8 and 9.
    const int last = std::min(band + thickness, p.height);
    WalkBand(p.width, maxLength, [&](int first, int count, int source) {
      const BYTE* s = p.InPixel(source, band);
      for (int r = band; r < last; ++r) {
        BYTE* d = p.OutPixel(first, r);
        for (int c = 0; c < count; ++c, d += 3) std::memcpy(d, s, 3);
      }
    });
  }
}

void LinesVertical(const ScatterPlanes& p, int maxLength, int thickness, bool rowSteps) {
  if (!Usable(p, maxLength, thickness)) return;
  pm::srand(0);
  for (int band = 0; band < p.width; band += thickness) {
    if (rowSteps) RowStep();
    const int across = std::min(thickness, p.width - band);
    WalkBand(p.height, maxLength, [&](int first, int count, int source) {
      // Every run takes its colour from the band's first column.
      const BYTE* s = p.InPixel(band, source);
      for (int r = first; r < first + count; ++r) {
        BYTE* d = p.OutPixel(band, r);
        for (int j = 0; j < across; ++j, d += 3) std::memcpy(d, s, 3);
      }
    });
  }
}

void PreviewLineHorizontal(const BYTE* in, BYTE* out, int width, int height, int maxLength) {
  LinesHorizontal(BufferPlanes(in, out, width, height), maxLength, 1, false);
}
void PreviewLineVertical(const BYTE* in, BYTE* out, int width, int height, int maxLength) {
  LinesVertical(BufferPlanes(in, out, width, height), maxLength, 1, false);
}
void PreviewRandomHorizontal(const BYTE* in, BYTE* out, int width, int height, int maxLength, int thickness) {
  LinesHorizontal(BufferPlanes(in, out, width, height), maxLength, thickness, false);
}
void PreviewRandomVertical(const BYTE* in, BYTE* out, int width, int height, int maxLength, int thickness) {
  LinesVertical(BufferPlanes(in, out, width, height), maxLength, thickness, false);
}
