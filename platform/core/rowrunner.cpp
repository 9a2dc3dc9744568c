#include "platform/core/rowrunner.h"

#include <algorithm>
#include <climits>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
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
  if (!g_pool || g_pool->Size() < threads) {
    g_pool.reset();
    try {
      g_pool = std::make_unique<Pool>(threads);
    } catch (const std::system_error&) {
      g_running = false;
      return false;
    }
  }
  return true;
}

struct ReleasePool {
  ~ReleasePool() { g_running = false; }
};

// A row's progress: the number of its columns done, on a cache line of
// its own (neighbouring rows are written by different threads).
struct alignas(64) RowProgress {
  std::atomic<int> done{0};
  // Set while the thread of the row below sleeps on `done` (only that
  // thread waits for it), so that a row calls into the system to wake it
  // only then.
  std::atomic<bool> sleeper{false};
};

// A short pause in a spin loop.
inline void Relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// The shared state of one wavefront run.
struct Wave {
  int begin, end, columns, reach, block;
  std::vector<RowProgress> rows;  // row begin + i at i
  std::atomic<int> next;          // the next row to hand out
  // The rows begin .. begin + finished - 1 are done. Rows finish in order
  // (a row's last block waits for the whole row above), so one counter
  // tells the calling thread, which then wakes once per row.
  std::atomic<int> finished{0};
  std::atomic<bool> abort{false};

  Wave(int begin_, int end_, int columns_, int reach_, int block_)
      : begin(begin_), end(end_), columns(columns_), reach(reach_), block(block_),
        rows(std::size_t(end_ - begin_)), next(begin_) {}

  // Waits until row has finished `need` columns; false when the run is
  // being abandoned. A block takes microseconds, so the thread spins a
  // little, yields a little (another thread of the run may be waiting for
  // the core), then sleeps. Every value a counter takes is larger than the
  // one before, so a sleep never waits for a value that has already
  // changed; the sleeper flag and the counter are both sequentially
  // consistent, so either the waiter sees the new value or the row sees
  // the flag (Publish).
  bool WaitFor(int row, int need) {
    constexpr int kSpins = 256, kYields = 16;
    RowProgress& progress = rows[std::size_t(row - begin)];
    for (int attempt = 0;; ++attempt) {
      int seen = progress.done.load(std::memory_order_acquire);
      if (seen >= need) return !abort.load(std::memory_order_acquire);
      if (abort.load(std::memory_order_acquire)) return false;
      if (attempt < kSpins) {
        Relax();
      } else if (attempt < kSpins + kYields) {
        std::this_thread::yield();
      } else {
        progress.sleeper.store(true);
        seen = progress.done.load();
        if (seen < need && !abort.load()) progress.done.wait(seen);
        progress.sleeper.store(false);
      }
    }
  }

  // Row has finished `done` columns.
  void Publish(int row, int done) {
    RowProgress& progress = rows[std::size_t(row - begin)];
    progress.done.store(done);
    if (progress.sleeper.load()) progress.done.notify_all();
  }

  // Stops the run: every waiting thread wakes and gives up.
  void Abandon() {
    abort.store(true, std::memory_order_release);
    for (RowProgress& row : rows) {
      row.done.store(INT_MAX, std::memory_order_release);
      row.done.notify_all();
    }
    finished.store(INT_MAX, std::memory_order_release);
    finished.notify_all();
  }

  // One thread's share: rows in the order they are handed out.
  void Work(const WaveWorker& worker) {
    try {
      const WaveBlock compute = worker();
      for (;;) {
        const int r = next.fetch_add(1);
        if (r >= end || abort.load(std::memory_order_acquire)) return;
        for (int first = 0; first < columns; first += block) {
          const int last = std::min(first + block, columns);
          if (r > begin && !WaitFor(r - 1, std::min(last + reach, columns))) return;
          compute(r, first, last);
          if (last == columns) {
            // Before the row's own counter, which lets the next row finish.
            finished.store(r - begin + 1, std::memory_order_release);
            finished.notify_all();
          }
          Publish(r, last);
        }
      }
    } catch (...) {
      Abandon();
      throw;
    }
  }
};

}  // namespace

void RunWavefront(int begin, int end, int columns, int reach, const WaveWorker& worker, const RowHook& step,
                  int block) {
  if (end <= begin) return;
  const int threads = ResolvedThreads();
  auto runHere = [&] {
    const WaveBlock compute = worker();
    for (int r = begin; r < end; ++r) {
      if (step) step(r);
      if (columns > 0) compute(r, 0, columns);
    }
  };
  if (threads == 1 || end - begin == 1 || columns <= 0 || !AcquirePool(threads)) {
    runHere();
    return;
  }
  ReleasePool release;
  Wave wave(begin, end, columns, std::max(reach, 0), std::max(block, 1));
  const RowBand band = [&](int, int, const RowHook&) { wave.Work(worker); };
  // The calling thread makes the steps as the rows finish.
  const std::function<void()> alongside = [&] {
    try {
      for (int r = begin; r < end; ++r) {
        // Sleeping at once: the steps are not on the rows' critical path.
        int seen = wave.finished.load(std::memory_order_acquire);
        while (seen <= r - begin && !wave.abort.load(std::memory_order_acquire)) {
          wave.finished.wait(seen, std::memory_order_acquire);
          seen = wave.finished.load(std::memory_order_acquire);
        }
        if (wave.abort.load(std::memory_order_acquire)) return;
        if (step) step(r);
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
