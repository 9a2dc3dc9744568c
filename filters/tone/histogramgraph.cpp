#include "filters/tone/histogramgraph.h"

#include <algorithm>
#include <cstdint>

namespace tone {

HistogramGraph LayoutHistogramGraph(const int* red, const int* green, const int* blue, int channel, int width,
                                    int height) {
  // Sums in 64 bits: three counts of a large image exceed an int.
  auto sum = [&](int k) { return std::int64_t(red[k]) + green[k] + blue[k]; };
  std::int64_t largest = 0;
  for (int k = 1; k <= 254; ++k)
    if (sum(k) > largest) largest = sum(k);

  HistogramGraph graph;
  graph.max = largest == 0 ? 1.0f : float(largest);
  graph.x0 = (width - 255) / 2;
  graph.bottom = height - 2;
  const double span = double(height - 2);
  for (int k = 0; k < 256; ++k) {
    std::int64_t count = 0;
    switch (channel) {
      case 0:
        count = sum(k);
        break;
      case 1:
        count = red[k];
        break;
      case 2:
        count = green[k];
        break;
      case 3:
        count = blue[k];
        break;
      default:
        break;
    }
    const double top = span - double(count) / double(graph.max) * span;
    // Limited before the conversion: a negative top becomes 0 (and a
    // control too low for a graph gets no columns).
    graph.top[std::size_t(k)] = int(std::clamp(top, 0.0, std::max(span, 0.0)));
  }
  return graph;
}

}  // namespace tone
