// The photo-sized image every benchmark works on: 4000 x 3000 pixels with
// random base, current and over planes, made once.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "engine/pmimage.h"
#include "platform/core/memory.h"
#include "platform/core/rowrunner.h"

// The benchmarks' picture size: 4000 x 3000, or WIDTHxHEIGHT from the
// environment's PM_BENCH_SIZE, so that a test can run every benchmark once
// on a small picture.
struct BenchSize {
  int width = 4000;
  int height = 3000;
};
inline BenchSize BenchSizeFromEnvironment() {
  BenchSize size;
  if (const char* text = std::getenv("PM_BENCH_SIZE")) {
    int w = 0, h = 0;
    if (std::sscanf(text, "%dx%d", &w, &h) != 2 || w < 1 || h < 1 || w > 20000 || h > 20000) {
      std::fprintf(stderr, "PM_BENCH_SIZE: WIDTHxHEIGHT, each 1 .. 20000, not \"%s\"\n", text);
      std::exit(2);
    }
    size = {w, h};
  }
  return size;
}
inline const int kWidth = BenchSizeFromEnvironment().width;
inline const int kHeight = BenchSizeFromEnvironment().height;

// A photo-sized image with random base, current and over planes.
struct BenchImage {
  CPmImage image;
  BenchImage() {
    image.width = kWidth;
    image.height = kHeight;
    image.bytesPerPixel = 3;
    std::mt19937 rng(1);
    for (BYTE** plane : {&image.basePixels, &image.pixels, &image.overPixels}) {
      *plane = new BYTE[image.PlaneSize()]();
      for (std::size_t k = 0; k < image.PlaneSize(); k += 4) {
        const std::uint32_t v = rng();
        for (std::size_t b = 0; b < 4 && k + b < image.PlaneSize(); ++b) (*plane)[k + b] = BYTE(v >> (8 * b));
      }
    }
  }
};

// n random bytes, the same on every run.
inline std::vector<BYTE> RandomBytes(std::size_t n) {
  std::mt19937 rng(7);
  std::vector<BYTE> bytes(n);
  for (BYTE& b : bytes) b = BYTE(rng());
  return bytes;
}

// A benchmark that frees, replaces or resizes one of the shared image's
// planes puts it back before it ends (KeptPlanes below); a later one that
// found a plane missing would read freed memory. The check is made at every
// use, so an offender is named by the benchmark after it.
inline void CheckWhole(const CPmImage& image) {
  if (image.width == kWidth && image.height == kHeight && image.basePixels && image.pixels && image.overPixels) return;
  std::fprintf(stderr, "the shared %d x %d image lost a plane or its size in the benchmark before\n", kWidth, kHeight);
  std::abort();
}

inline BenchImage& Image() {
  static BenchImage image;
  CheckWhole(image.image);
  return image;
}

// Keeps a copy of the image's three planes, untimed, and puts them back
// when it goes out of scope, byte for byte, at the size it had: for a
// method that frees a plane or changes the size.
class KeptPlanes {
 public:
  explicit KeptPlanes(CPmImage& image)
      : image_(image), width_(image.width), height_(image.height), size_(image.PlaneSize()) {
    for (int k = 0; k < 3; ++k) {
      BYTE* plane = *Plane(k);
      if (plane) kept_[k].assign(plane, plane + size_);
      had_[k] = plane != nullptr;
    }
  }
  ~KeptPlanes() {
    image_.width = width_;
    image_.height = height_;
    for (int k = 0; k < 3; ++k) {
      BYTE** plane = Plane(k);
      ReleasePlane(*plane);
      *plane = nullptr;
      if (!had_[k]) continue;
      *plane = AllocatePlane(size_, false);
      std::copy(kept_[k].begin(), kept_[k].end(), *plane);
    }
  }
  KeptPlanes(const KeptPlanes&) = delete;
  KeptPlanes& operator=(const KeptPlanes&) = delete;

 private:
  BYTE** Plane(int k) { return k == 0 ? &image_.basePixels : k == 1 ? &image_.pixels : &image_.overPixels; }

  CPmImage& image_;
  int width_, height_;
  std::size_t size_;
  std::vector<BYTE> kept_[3];
  bool had_[3] = {};
};

// Runs method, which replaces the current plane and changes the size,
// again and again on the image, each run from the 4000 x 3000 picture: the
// new plane is freed and the size put back outside the timing. The image's
// own current plane is set aside meanwhile.
template <class State, class Method>
void RunResizing(State& state, CPmImage& image, const Method& method) {
  BYTE* kept = image.pixels;
  image.pixels = nullptr;
  for (auto _ : state) {
    method(image);
    state.PauseTiming();
    delete[] image.pixels;
    image.pixels = nullptr;
    image.width = kWidth;
    image.height = kHeight;
    state.ResumeTiming();
  }
  image.pixels = kept;
}

// The row runner's thread count from a benchmark's argument while it runs
// (threads:0 every core, threads:1 the one-thread loop).
class ThreadsArgument {
 public:
  template <class State>
  explicit ThreadsArgument(const State& state, int index = 0) {
    SetRowThreads(int(state.range(index)));
  }
  ~ThreadsArgument() { SetRowThreads(0); }
  ThreadsArgument(const ThreadsArgument&) = delete;
  ThreadsArgument& operator=(const ThreadsArgument&) = delete;
};

// The row runner on one thread while a benchmark without that argument runs.
struct OneCore {
  OneCore() { SetRowThreads(1); }
  ~OneCore() { SetRowThreads(0); }
  OneCore(const OneCore&) = delete;
  OneCore& operator=(const OneCore&) = delete;
};

// What the program runs once every benchmark is done, before main returns:
// the application of the whole-command benchmarks ends there, while the
// toolkit's own statics still exist.
inline std::vector<std::function<void()>>& AtBenchmarksEnd() {
  static std::vector<std::function<void()>> actions;
  return actions;
}
