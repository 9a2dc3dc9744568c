#include "filters/common/scatter.h"

#include "platform/core/crtrand.h"
#include "platform/core/progress.h"

RandomOffsets::RandomOffsets(int size) {
  const int usable = size > 0 ? size : 1;
  for (int r = 0; r < int(table_.size()); ++r) table_[std::size_t(r)] = short(r % usable - usable / 2);
}

void ScatterUniform(const ScatterPlanes& p, int size, bool rowSteps) {
  if (size < 1) return;
  const RandomOffsets offset(size);
  pm::srand(0);
  for (int y = 0; y < p.height; ++y) {
    if (rowSteps) RowStep();
    for (int x = 0; x < p.width; ++x) {
      const int dy = offset(pm::rand());
      const int dx = offset(pm::rand());
      CopyFromCandidates(p, x, y, dy, dx);
    }
  }
}
