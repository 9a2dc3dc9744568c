/*
 * Shared helpers that drive the progress bar while rows are copied or expanded. RowStep is called
 * once per row, so a range set through StartProgress counts rows.
 */
#include "engine/fileplanes.h"

#include <cstring>

#include "platform/core/progress.h"

void StartProgress(const std::string& status, int upper) {
  ProgressShow();
  ProgressSetStatus(status);
  ProgressSetRange(0, upper);
}

void CopyRowsStepping(BYTE* destination, const BYTE* source, std::size_t stride, int rows) {
  for (int r = 0; r < rows; ++r) {
    RowStep();
    const std::size_t offset = std::size_t(r) * stride;
    std::memcpy(destination + offset, source + offset, stride);
  }
}

void ExpandIndexedRows(const RGBQUAD* table, const BYTE* indices, int width, int height, BYTE* plane, bool stepRows) {
  // Both strides pad rows to 4 bytes. For width 5, index rows are 8 bytes apart and plane rows 16
  // bytes apart.
  const std::size_t indexStride = std::size_t(Stride8(width));
  const std::size_t planeStride = std::size_t(Stride24(width));
  for (int r = 0; r < height; ++r) {
    if (stepRows) RowStep();
    const BYTE* in = indices + std::size_t(r) * indexStride;
    BYTE* out = plane + std::size_t(r) * planeStride;
    for (int x = 0; x < width; ++x, out += 3) {
      // The index is a byte, so the table needs 256 entries.
      const RGBQUAD& entry = table[in[x]];
      // The plane stores B, G, R; row padding bytes are left untouched.
      out[0] = entry.rgbBlue;
      out[1] = entry.rgbGreen;
      out[2] = entry.rgbRed;
    }
  }
}
