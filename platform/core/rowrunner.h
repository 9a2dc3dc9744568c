// The row-parallel runner: computes the rows of an image operation on every
// core while the calling thread makes the operation's row steps.
//
// An operation qualifies when each output row depends only on its input
// planes, never on another output row or on the order of the work (no
// random generator, no pass that reads what it writes, no error carried from
// pixel to pixel). Its bytes are then the same with any number of threads.
//
// How an operation uses it:
//
//   RunRows(0, height,
//           [&](int first, int last, const RowHook& beforeRow) {
//             RowScratch scratch;             // per band: never shared
//             for (int r = first; r < last; ++r) {
//               beforeRow(r);
//               ComputeRow(r, scratch);       // writes output row r only
//             }
//           },
//           [](int r) { RowStep(); });
//
// - The band function computes rows first..last-1 in increasing order and
//   calls beforeRow(r) before the work of each row. It may run on any
//   thread, several bands at a time, so it writes nothing but its own rows
//   and keeps its scratch memory local.
// - The step function runs on the calling thread only, once per row and in
//   increasing row order; it is where the row step (platform/core/
//   progress.h) goes, so the message pump stays on the main thread. With one
//   thread the step of row r comes just before row r's work, exactly as in a
//   plain loop; with more, it comes once rows begin..r are all done. While a
//   step's message pump runs, bands may be writing later rows, so a repaint
//   may show a half-written plane, as it may with one thread.
// - An operation whose units are not image rows (rows of tiles, bands of a
//   fixed height) passes unit indices and maps them to its rows itself.
// - An exception thrown by a band or a step stops the handing out of bands,
//   waits for the bands under way, and reaches the caller.
// - A call made while another is running (from a step's message pump, or
//   from inside a band) runs on its own thread, one row after another.
//
// A later family makes its heavy methods parallel the same way: write the
// per-row work as a band function over the input planes, keep per-band state
// (row caches, sums) inside the band, and pass RowStep (or the method's own
// step) as the step function. The thread-equality test compares the bytes
// with 1, 2 and 8 threads; a method that fails it stays a plain loop.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/crtrand.h"

using RowHook = std::function<void(int row)>;
using RowBand = std::function<void(int first, int last, const RowHook& beforeRow)>;

// Runs band over the rows begin..end-1 and step once per row (see above).
// Bands hold at least minBand rows.
void RunRows(int begin, int end, const RowBand& band, const RowHook& step = {}, int minBand = 1);

// A random filter's rows: a loop that draws the same number of values of
// the process-wide generator (platform/core/crtrand.h) for every row, from
// where the generator stands, qualifies as well. Each band gets its own
// sequence, started at the state the serial loop has before the band's
// first row, and draws from it alone; afterwards the process-wide
// generator stands where the serial loop leaves it. So the bytes, and the
// numbers drawn after the filter, are the one-thread ones.
using RandomRowBand = std::function<void(int first, int last, const RowHook& beforeRow, pm::RandSequence& random)>;
void RunRandomRows(int begin, int end, std::uint64_t drawsPerRow, const RandomRowBand& band, const RowHook& step = {},
                   int minBand = 1);

// The number of threads that compute rows: at least 1; 0 selects the
// hardware's concurrency, the default. The threads start once, at the first
// run with more than one; a change takes effect at the next run.
void SetRowThreads(int count);
int RowThreads();
