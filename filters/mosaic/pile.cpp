#include "filters/mosaic/pile.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/core/crtrand.h"
#include "platform/core/rowrunner.h"

namespace mosaic {
namespace {

// A colour shifted by ramp x step, the same shift for all three channels:
// 255 at or above 255, truncated above 0, else 0.
inline BYTE Shift(BYTE channel, double shift) {
  const double v = channel + shift;
  if (v >= 255) return 255;
  if (v > 0) return BYTE(int(v));
  return 0;
}

}  // namespace

void LayPile(const SourceTarget& plane, const PileArgs& args, PilePass pass, const BandStep& bandStep) {
  if (args.maxLength < 2 || args.band < 1) return;
  pm::srand(0);
  const int lines = pass.columns ? plane.target.width : plane.target.height;
  const int n = pass.columns ? plane.target.height : plane.target.width;
  // The pixel at position t on line l.
  const auto sourceAt = [&](int t, int l) { return pass.columns ? plane.source.Pixel(l, t) : plane.source.Pixel(t, l); };
  const auto targetAt = [&](int t, int l) { return pass.columns ? plane.target.Pixel(l, t) : plane.target.Pixel(t, l); };
  const double sign = args.glossOn ? 1.0 : -1.0;
  // Every shifted byte by ramp and channel value, computed once: a ramp is
  // below maxLength, or below 1.5 x maxLength in a first stroke.
  const int ramps = args.maxLength + args.maxLength / 2 + 1;
  std::vector<std::array<BYTE, 256>> shifted;
  shifted.resize(std::size_t(ramps));
  for (int ramp = 0; ramp < ramps; ++ramp)
    for (int v = 0; v < 256; ++v) shifted[std::size_t(ramp)][std::size_t(v)] = Shift(BYTE(v), sign * (double(ramp) * args.step));

  // The strokes' lengths decide how many numbers a band of lines draws, so
  // a first pass draws only those (a few numbers per band) and keeps the
  // generator's state at each band's start; then the bands of lines are
  // painted on the row runner, each from its own state, in the one-thread
  // bytes. Each band writes only its own lines.
  const int bands = lines > 0 ? (lines + args.band - 1) / args.band : 0;
  std::vector<unsigned int> startState(static_cast<std::size_t>(bands));
  for (int b = 0; b < bands; ++b) {
    startState[std::size_t(b)] = pm::RandState();
    int p = 0;
    while (p < n) {
      const int len = pm::rand() % args.maxLength;
      if (p == 0) pm::rand();  // the first stroke's ramp start
      p += len;
    }
  }
  const auto layBand = [&](int b) {
    pm::RandSequence random(startState[std::size_t(b)]);
    const int l0 = b * args.band;
    const int lastLine = std::min(l0 + args.band, lines);
    // Writes the stroke's pixel at position t of every line of the band, ramp r.
    const auto paint = [&](int t, int ramp, const BYTE* source) {
      const std::array<BYTE, 256>& shift = shifted[std::size_t(ramp)];
      for (int l = l0; l < lastLine; ++l) {
        const BYTE* from = pass.brightness ? sourceAt(t, l) : source;
        BYTE* to = targetAt(t, l);
        to[0] = shift[from[0]];
        to[1] = shift[from[1]];
        to[2] = shift[from[2]];
      }
    };
    int p = 0;
    while (p < n) {
      const int len = random.Next() % args.maxLength;
      if (p > 0) {
        const BYTE* source = sourceAt(p, l0);
        for (int k = 0; k < len; ++k) {
          const int t = pass.forward ? p + k : p + len - 1 - k;
          if (t < n) paint(t, k, source);
        }
      } else {
        // The first stroke's ramp starts at a random point of its first half;
        // this draw is made even for a stroke of length 0. Its source colour
        // is read only when e lies on the line: on a line shorter than e the
        // stroke writes nothing.
        const int e = random.Next() % (len / 2 + 1);
        if (e < n) {
          const BYTE* source = sourceAt(e, l0);
          for (int k = 0; k < len; ++k) {
            const int t = pass.forward ? k : len - 1 - k;
            if (t < n) paint(t, e + k, source);
          }
        }
      }
      p += len;
    }
  };
  RunRows(
      0, bands,
      [&](int first, int last, const RowHook& beforeBand) {
        for (int b = first; b < last; ++b) {
          beforeBand(b);
          layBand(b);
        }
      },
      bandStep ? RowHook([&](int) { bandStep(args.band); }) : RowHook());
}

void PreviewPile(const BYTE* in, BYTE* out, int width, int height, const PileArgs& args, PilePass pass) {
  LayPile(PreviewPlane(in, out, width, height), args, pass, nullptr);
}

}  // namespace mosaic
