// Pieces shared by the image-file and BMP readers and writers: the start of
// their progress, the copy of whole rows with the row step before each one,
// and the expansion of colour-table indices into a 24-bit plane.
#pragma once

#include <cstddef>
#include <string>

#include "platform/core/bitmap.h"
#include "platform/core/wintypes.h"

// Shows the progress bar, sets the status text, then the range 0..upper.
void StartProgress(const std::string& status, int upper);

// Copies rows of stride bytes from source to destination, making one row
// step before each row.
void CopyRowsStepping(BYTE* destination, const BYTE* source, std::size_t stride, int rows);

// Writes the colour of each index into a zero-filled 24-bit plane of
// width x height: index rows are Stride8(width) apart, their padding is
// skipped. With stepRows, one row step before each row.
void ExpandIndexedRows(const RGBQUAD* table, const BYTE* indices, int width, int height, BYTE* plane, bool stepRows);
