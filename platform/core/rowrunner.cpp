#include "platform/core/rowrunner.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

std::atomic<int> g_threads{0};  // 0: the hardware's concurrency

// One run, shared by the calling thread and the workers; it lives on the
// caller's stack until every worker has left it.
struct Job {
  const RowBand* band;
  int begin;
  int end;
  int bandRows;
  int bandCount;
  int workers;  // the pool's first `workers` threads take part
  std::atomic<int> next{0};
  std::atomic<bool> stop{false};
  // Guarded by the pool's mutex:
  std::vector<char> done;
  std::exception_ptr error;
  int active = 0;  // workers inside the job
};

const RowHook& NoHook() {
  static const RowHook hook = [](int) {};
  return hook;
}

class Pool {
 public:
  explicit Pool(int threads) : size_(threads) {
    try {
      for (int i = 0; i < threads; ++i) threads_.emplace_back([this, i] { Work(i); });
    } catch (...) {
      Stop();
      throw;
    }
  }
  ~Pool() { Stop(); }
  int Size() const { return size_; }

  // Runs the job's bands on the workers while the calling thread makes the
  // steps of the bands' rows as they finish, or, when alongside is set,
  // runs alongside instead (it returns once the job's work is done, or
  // throws).
  void Run(Job& job, const RowHook& step, const std::function<void()>* alongside = nullptr) {
    {
      std::lock_guard lock(mutex_);
      job_ = &job;
      ++generation_;
    }
    wake_.notify_all();
    std::exception_ptr error;
    if (alongside) {
      try {
        (*alongside)();
      } catch (...) {
        error = std::current_exception();
      }
      job.stop = true;
    }
    int stepped = alongside ? job.bandCount : 0;  // bands whose rows have had their steps
    while (stepped < job.bandCount) {
      int ready = stepped;
      {
        std::unique_lock lock(mutex_);
        progress_.wait(lock, [&] { return job.error || job.done[std::size_t(stepped)]; });
        if (job.error) break;
        while (ready < job.bandCount && job.done[std::size_t(ready)]) ++ready;
      }
      if (step) {
        try {
          const int last = std::min(job.begin + ready * job.bandRows, job.end);
          for (int r = job.begin + stepped * job.bandRows; r < last; ++r) step(r);
        } catch (...) {
          error = std::current_exception();
          job.stop = true;
          break;
        }
      }
      stepped = ready;
    }
    std::unique_lock lock(mutex_);
    job.stop = true;
    progress_.wait(lock, [&] { return job.active == 0; });
    job_ = nullptr;
    if (!error) error = job.error;
    lock.unlock();
    if (error) std::rethrow_exception(error);
  }

 private:
  void Stop() {
    {
      std::lock_guard lock(mutex_);
      quit_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

  void Work(int index) {
    unsigned seen = 0;
    for (;;) {
      Job* job = nullptr;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return quit_ || (job_ && generation_ != seen); });
        if (quit_) return;
        seen = generation_;
        if (index >= job_->workers) continue;
        job = job_;
        ++job->active;
      }
      for (;;) {
        if (job->stop) break;
        const int b = job->next.fetch_add(1);
        if (b >= job->bandCount) break;
        const int first = job->begin + b * job->bandRows;
        const int last = std::min(first + job->bandRows, job->end);
        std::exception_ptr error;
        try {
          (*job->band)(first, last, NoHook());
        } catch (...) {
          error = std::current_exception();
        }
        {
          std::lock_guard lock(mutex_);
          job->done[std::size_t(b)] = 1;
          if (error && !job->error) job->error = error;
          if (error) job->stop = true;
        }
        progress_.notify_all();
      }
      {
        std::lock_guard lock(mutex_);
        --job->active;
      }
      progress_.notify_all();
    }
  }

  const int size_;
  std::mutex mutex_;
  std::condition_variable wake_;      // a job was posted, or quit
  std::condition_variable progress_;  // a band finished, or a worker left
  Job* job_ = nullptr;
  unsigned generation_ = 0;
  bool quit_ = false;
  std::vector<std::thread> threads_;
};

// One run at a time uses the pool; a nested or concurrent run computes its
// rows on its own thread.
std::atomic<bool> g_running{false};
std::unique_ptr<Pool> g_pool;  // touched only by the thread holding g_running
pid_t g_poolProcess = 0;        // the process whose threads g_pool holds

// A child made by fork has none of its parent's threads: the parent's pool
// is not this process's to stop or join (its threads and locks exist only
// there), so a process that did not start it lets it go without a word,
// both when it starts a pool of its own and when it ends.
void ForgetPoolOfParent() {
  if (g_pool && g_poolProcess != ::getpid()) static_cast<void>(g_pool.release());
}

// At exit (the program's, or the unloading of a module that holds a copy of
// the runner) g_pool's destructor stops and joins its threads: a parent's
// pool is forgotten first.
struct PoolAtExit {
  ~PoolAtExit() { ForgetPoolOfParent(); }
} g_poolAtExit;  // defined after g_pool, so destroyed before it

int ResolvedThreads() {
  const int wanted = g_threads.load();
  if (wanted > 0) return wanted;
  return std::max(1, int(std::thread::hardware_concurrency()));
}

// Takes the pool for one run (false when another run holds it, or the
// system refuses the threads); the run gives it back when done.
bool AcquirePool(int threads) {
  bool expected = false;
  if (!g_running.compare_exchange_strong(expected, true)) return false;
  // The pool grows to the largest count asked for and is never shrunk:
  // a smaller count leaves the extra threads asleep.
  ForgetPoolOfParent();
  if (!g_pool || g_pool->Size() < threads) {
    g_pool.reset();
    try {
      g_pool = std::make_unique<Pool>(threads);
      g_poolProcess = ::getpid();
    } catch (...) {
      // No threads or no memory for them: the run computes its rows on
      // the calling thread, and a later run may try again.
      g_running = false;
      return false;
    }
  }
  return true;
}

struct ReleasePool {
  ~ReleasePool() { g_running = false; }
};

// A row's progress: the number of its columns done, and whether a thread
// is computing its next block; on a cache line of its own.
struct alignas(64) RowProgress {
  std::atomic<int> done{0};
  std::atomic<bool> claimed{false};
};

// A short pause in a spin loop.
inline void Relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// The shared state of one wavefront run of one or more passes over the same
// rows. No thread owns a row: any thread takes the next block of any row
// once that block is ready and no other thread is computing one of the
// row's blocks, so a thread the system deschedules holds up one block, not
// a row, and while the cores are shared the threads that run keep the wave
// moving without waking others.
struct Wave {
  int passes, begin, rowsPerPass, columns, reach, lead, block;
  int total;                       // passes * rowsPerPass
  std::vector<RowProgress> rows;   // pass p's row begin + i at p * rowsPerPass + i
  // Pass p's rows begin .. begin + passDone[p] - 1 are done. A pass's rows
  // finish in order (a row's last block waits for the whole row above).
  std::unique_ptr<std::atomic<int>[]> passDone;
  // Counts the rows done, in any pass; the steps wait on it.
  std::atomic<int> completed{0};
  // Counts the blocks done; threads with nothing ready sleep on it.
  std::atomic<unsigned> epoch{0};
  std::atomic<int> sleepers{0};
  std::atomic<bool> abort{false};

  Wave(int passes_, int begin_, int end_, int columns_, int reach_, int lead_, int block_)
      : passes(passes_), begin(begin_), rowsPerPass(end_ - begin_), columns(columns_), reach(reach_), lead(lead_),
        block(block_), total(passes_ * (end_ - begin_)), rows(std::size_t(total)),
        passDone(new std::atomic<int>[std::size_t(passes_)]) {
    for (int p = 0; p < passes; ++p) passDone[std::size_t(p)] = 0;
  }

  RowProgress& Row(int v) { return rows[std::size_t(v)]; }
  int Done(int pass) const { return passDone[std::size_t(pass)].load(std::memory_order_acquire); }

  // The rows done in the order of the plain loop: every pass before the
  // first unfinished one, and that pass's rows done.
  int Finished() const {
    int rowsDone = 0;
    for (int p = 0; p < passes; ++p) {
      const int done = Done(p);
      rowsDone += done;
      if (done < rowsPerPass) break;
    }
    return rowsDone;
  }

  // Whether row v's next block, starting at column `from`, may run: the
  // row above in its pass has finished the columns it reaches, and, for a
  // row's first block, the pass before has finished its rows up to `lead`
  // rows below this one (or all of them).
  bool Ready(int v, int from) {
    const int pass = v / rowsPerPass, i = v % rowsPerPass;
    const int last = std::min(from + block, columns);
    if (i > 0 && Row(v - 1).done.load(std::memory_order_acquire) < std::min(last + reach, columns)) return false;
    if (pass > 0 && from == 0 && Done(pass - 1) <= std::min(i + lead, rowsPerPass - 1)) return false;
    return true;
  }

  // Claims a ready block: the row, or -1. In each pass, rows further down
  // than the first one that has not started cannot be ready; a pass can
  // have a ready row only once the one before has done `lead` rows.
  int Claim(int preferred) {
    auto tryRow = [&](int v) {
      RowProgress& row = Row(v);
      if (row.claimed.load(std::memory_order_relaxed)) return false;
      const int from = row.done.load(std::memory_order_acquire);
      if (from >= columns || !Ready(v, from)) return false;
      bool expected = false;
      if (!row.claimed.compare_exchange_strong(expected, true, std::memory_order_acq_rel)) return false;
      // Another thread may have done the block between the look and the claim.
      if (row.done.load(std::memory_order_acquire) != from) {
        row.claimed.store(false, std::memory_order_release);
        return false;
      }
      return true;
    };
    if (preferred >= 0 && preferred < total && tryRow(preferred)) return preferred;
    for (int p = 0; p < passes; ++p) {
      const int done = Done(p);
      if (done >= rowsPerPass) continue;
      for (int i = done; i < rowsPerPass; ++i) {
        const int v = p * rowsPerPass + i;
        if (tryRow(v)) return v;
        if (Row(v).done.load(std::memory_order_acquire) == 0 && !Row(v).claimed.load(std::memory_order_acquire))
          break;
      }
      if (done <= std::min(lead, rowsPerPass - 1)) break;
    }
    return -1;
  }

  // Computes the claimed block of row v and hands the row back.
  void Compute(int v, const PassBlock& compute) {
    RowProgress& row = Row(v);
    const int pass = v / rowsPerPass, i = v % rowsPerPass;
    const int first = row.done.load(std::memory_order_acquire);
    const int last = std::min(first + block, columns);
    compute(pass, begin + i, first, last);
    const bool rowDone = last == columns;
    if (rowDone) {
      // Before the row's own counter, which lets the next row finish.
      passDone[std::size_t(pass)].store(i + 1, std::memory_order_release);
      completed.fetch_add(1);
      completed.notify_all();
    }
    row.done.store(last, std::memory_order_release);
    row.claimed.store(false, std::memory_order_release);
    epoch.fetch_add(1);
    if (sleepers.load() > 0) {
      // One finished block makes at most a block or two ready; the last
      // row lets everyone go.
      if (rowDone && v == total - 1)
        epoch.notify_all();
      else
        epoch.notify_one();
    }
  }

  // Stops the run: every waiting thread wakes and gives up.
  void Abandon() {
    abort.store(true);
    epoch.fetch_add(1);
    epoch.notify_all();
    completed.store(INT_MAX);
    completed.notify_all();
  }

  // One thread's share: ready blocks until every row is done. With nothing
  // ready it spins a little (a block takes microseconds), then sleeps until
  // another block is done; the epoch and the sleeper count are both
  // sequentially consistent, so either the sleeper sees the new epoch or
  // the thread that did the block sees the sleeper.
  void Work(const PassWorker& worker) {
    try {
      const PassBlock compute = worker();
      int preferred = 0;
      int idle = 0;
      for (;;) {
        if (abort.load(std::memory_order_acquire)) return;
        const unsigned seen = epoch.load();
        if (completed.load(std::memory_order_acquire) >= total) return;
        const int v = Claim(preferred);
        if (v >= 0) {
          Compute(v, compute);
          preferred = v;
          idle = 0;
          continue;
        }
        if (++idle < 256) {
          Relax();
          continue;
        }
        sleepers.fetch_add(1);
        if (epoch.load() == seen && !abort.load()) epoch.wait(seen);
        sleepers.fetch_sub(1);
      }
    } catch (...) {
      Abandon();
      throw;
    }
  }
};

}  // namespace

void RunWavefrontPasses(int passes, int begin, int end, int columns, int reach, int lead, const PassWorker& worker,
                        const RowHook& step, int block) {
  if (end <= begin || passes <= 0) return;
  const int threads = ResolvedThreads();
  auto runHere = [&] {
    const PassBlock compute = worker();
    for (int p = 0; p < passes; ++p)
      for (int r = begin; r < end; ++r) {
        if (step) step(r);
        if (columns > 0) compute(p, r, 0, columns);
      }
  };
  if (threads == 1 || (passes == 1 && end - begin == 1) || columns <= 0 || !AcquirePool(threads)) {
    runHere();
    return;
  }
  ReleasePool release;
  Wave wave(passes, begin, end, columns, std::max(reach, 0), std::max(lead, 0), std::max(block, 1));
  const RowBand band = [&](int, int, const RowHook&) { wave.Work(worker); };
  // The calling thread makes the steps as the rows finish, in the plain
  // loop's order.
  const std::function<void()> alongside = [&] {
    try {
      for (int v = 0; v < wave.total; ++v) {
        // Sleeping at once: the steps are not on the rows' critical path.
        for (;;) {
          const int seen = wave.completed.load(std::memory_order_acquire);
          if (wave.abort.load(std::memory_order_acquire) || wave.Finished() > v) break;
          wave.completed.wait(seen, std::memory_order_acquire);
        }
        if (wave.abort.load(std::memory_order_acquire)) return;
        if (step) step(begin + v % wave.rowsPerPass);
      }
    } catch (...) {
      wave.Abandon();
      throw;
    }
  };
  Job job;
  job.band = &band;
  job.begin = 0;
  job.end = threads;
  job.bandRows = 1;
  job.bandCount = threads;
  job.workers = threads;
  job.done.assign(std::size_t(threads), 0);
  g_pool->Run(job, {}, &alongside);
}

void RunWavefront(int begin, int end, int columns, int reach, const WaveWorker& worker, const RowHook& step,
                  int block) {
  RunWavefrontPasses(
      1, begin, end, columns, reach, 0,
      [&] {
        WaveBlock compute = worker();
        return [compute = std::move(compute)](int, int row, int first, int last) { compute(row, first, last); };
      },
      step, block);
}

void SetRowThreads(int count) { g_threads = std::max(count, 0); }

int RowThreads() { return ResolvedThreads(); }

void RunRows(int begin, int end, const RowBand& band, const RowHook& step, int minBand) {
  if (end <= begin) return;
  const int rows = end - begin;
  const int threads = ResolvedThreads();
  // A few bands per thread even out rows of unequal cost.
  const int bandRows = std::max({1, minBand, (rows + 4 * threads - 1) / (4 * threads)});
  auto runHere = [&] { band(begin, end, step ? step : NoHook()); };
  // When the pool is busy or the system refuses the threads, the rows are
  // computed here.
  if (threads == 1 || rows <= bandRows || !AcquirePool(threads)) {
    runHere();
    return;
  }
  ReleasePool release;
  Job job;
  job.band = &band;
  job.begin = begin;
  job.end = end;
  job.bandRows = bandRows;
  job.bandCount = (rows + bandRows - 1) / bandRows;
  job.workers = threads;
  job.done.assign(std::size_t(job.bandCount), 0);
  g_pool->Run(job, step);
}

void RunRandomRows(int begin, int end, std::uint64_t drawsPerRow, const RandomRowBand& band, const RowHook& step,
                   int minBand) {
  if (end <= begin) return;
  const unsigned int start = pm::RandState();
  RunRows(
      begin, end,
      [&](int first, int last, const RowHook& beforeRow) {
        pm::RandSequence random(start);
        random.Skip(std::uint64_t(first - begin) * drawsPerRow);
        band(first, last, beforeRow, random);
      },
      step, minBand);
  pm::RandSequence after(start);
  after.Skip(std::uint64_t(end - begin) * drawsPerRow);
  pm::srand(after.State());
}
