// Where the histogram-correction dialog draws its graph: 256 vertical
// columns, one per value, scaled so that the tallest inner column (values
// 1 to 254, all three channels summed) reaches the top.
#pragma once

#include <array>

namespace tone {

struct HistogramGraph {
  float max = 1;   // the count that reaches the top; never 0
  int x0 = 0;      // x of the column of value 0 (negative for a narrow graph)
  int bottom = 0;  // y where every column starts: height - 2
  // y where each column's line ends (that end point is not drawn); a column
  // taller than max is cut at 0.
  std::array<int, 256> top{};
};

// The graph in a control of width x height pixels for the radio index
// `channel` (0 the three channels summed, 1 red, 2 green, 3 blue); the
// single channels share the scale of the sum. An image with no inner values
// (all 0 or 255) would give a scale of 0: it uses 1, so empty columns stay
// empty instead of dividing by zero.
HistogramGraph LayoutHistogramGraph(const int* red, const int* green, const int* blue, int channel, int width,
                                    int height);

}  // namespace tone
