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

// The wavefront runner: for passes that read what they write, row by row
// from the top and left to right in each row, where the work at row r,
// column x reads rows above it only up to column x + reach (already
// rewritten) and rows below it only from column x - reach (not yet
// rewritten). Such a pass keeps its bytes when each row runs on its own
// thread, column block by column block, a little behind the row above:
// row r takes the block of columns first..last-1 only once row r - 1 has
// finished its columns up to last - 1 + reach. Then every row above has
// written what row r reads, and row r + 1 writes column c only after row r
// has passed c + reach, so row r has read the old value of c first (rows
// further away follow by the same argument, reach columns more per row).
//
// How a pass uses it:
//
//   RunWavefront(0, height, width, radius,
//                [&] {
//                  auto scratch = std::make_shared<Scratch>();  // one per thread
//                  return [&, scratch](int r, int first, int last) {
//                    ComputeColumns(r, first, last, *scratch);  // left to right
//                  };
//                },
//                [](int r) { RowStep(); });
//
// - The worker function runs once on each thread taking part and returns
//   that thread's block function, which computes columns first..last-1 of
//   row r. The blocks of a row are computed one after another, left to
//   right, though not always on one thread: a block reads what the row's
//   earlier blocks wrote from the plane, never from a thread's scratch.
// - The step function runs on the calling thread, once per row, in
//   increasing row order: with one thread just before the row's work (the
//   row as one block, as in a plain loop), with more once the row is done.
// - Exceptions and runs started inside a run behave as with RunRows.
using WaveBlock = std::function<void(int row, int first, int last)>;
using WaveWorker = std::function<WaveBlock()>;

// Runs the rows begin..end-1, each over columns 0..columns-1 in blocks of
// `block` columns, and step once per row (see above).
void RunWavefront(int begin, int end, int columns, int reach, const WaveWorker& worker, const RowHook& step = {},
                  int block = 128);

// Several passes of such a pass over the same rows, each reading what the
// one before it left: RunWavefront's work `passes` times over, with the
// bytes of the plain loop over the passes. Pass p's row r starts once pass
// p - 1 has done its rows up to r + lead (all of them when that passes the
// last), so that a pass can follow the one before it a few rows behind
// instead of waiting for its end. Whatever a pass does in its last row's
// last block (say the work that needs the whole pass) is done before the
// next pass's rows within `lead` of the end start. The block function gets
// the pass; the step comes once per row of every pass, in the plain loop's
// order, with the row.
using PassBlock = std::function<void(int pass, int row, int first, int last)>;
using PassWorker = std::function<PassBlock()>;
void RunWavefrontPasses(int passes, int begin, int end, int columns, int reach, int lead, const PassWorker& worker,
                        const RowHook& step = {}, int block = 128);

// The number of threads that compute rows: at least 1; 0 selects the
// hardware's concurrency, the default. The threads start once, at the first
// run with more than one; a change takes effect at the next run.
void SetRowThreads(int count);
int RowThreads();
