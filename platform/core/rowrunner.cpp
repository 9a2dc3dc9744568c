#include "platform/core/rowrunner.h"

#include <algorithm>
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

  void Run(Job& job, const RowHook& step) {
    {
      std::lock_guard lock(mutex_);
      job_ = &job;
      ++generation_;
    }
    wake_.notify_all();
    std::exception_ptr error;
    int stepped = 0;  // bands whose rows have had their steps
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

}  // namespace

void SetRowThreads(int count) { g_threads = std::max(count, 0); }

int RowThreads() { return ResolvedThreads(); }

void RunRows(int begin, int end, const RowBand& band, const RowHook& step, int minBand) {
  if (end <= begin) return;
  const int rows = end - begin;
  const int threads = ResolvedThreads();
  // A few bands per thread even out rows of unequal cost.
  const int bandRows = std::max({1, minBand, (rows + 4 * threads - 1) / (4 * threads)});
  auto runHere = [&] { band(begin, end, step ? step : NoHook()); };
  bool expected = false;
  if (threads == 1 || rows <= bandRows || !g_running.compare_exchange_strong(expected, true)) {
    runHere();
    return;
  }
  struct Release {
    ~Release() { g_running = false; }
  } release;
  // The pool grows to the largest count asked for and is never shrunk:
  // a smaller count leaves the extra threads asleep. When the system
  // refuses the threads, the rows are computed here.
  if (!g_pool || g_pool->Size() < threads) {
    g_pool.reset();
    try {
      g_pool = std::make_unique<Pool>(threads);
    } catch (const std::system_error&) {
      runHere();
      return;
    }
  }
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
