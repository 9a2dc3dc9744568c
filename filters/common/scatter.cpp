/*
 * Builds the offset look-up table and runs the uniform spray through the shared per-pixel frame.
 */
#include "filters/common/scatter.h"

RandomOffsets::RandomOffsets(int size) {
  const int usable = size > 0 ? size : 1;
  // With size 10, r = 13 gives 13 % 10 - 5 = -2. A size below 1 is treated as 1, so every entry is
  // 0.
  for (int r = 0; r < int(table_.size()); ++r) table_[std::size_t(r)] = short(r % usable - usable / 2);
}

void ScatterUniform(const ScatterPlanes& p, int size, bool rowSteps) {
  EachUniformOffset(p, size, rowSteps, [&p](int x, int y, int dy, int dx) { CopyFromCandidates(p, x, y, dy, dx); });
}
