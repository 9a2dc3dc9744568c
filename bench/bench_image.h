// The photo-sized image every benchmark works on: 4000 x 3000 pixels with
// random base, current and over planes, made once.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/pmimage.h"
#include "platform/core/rowrunner.h"

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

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

inline BenchImage& Image() {
  static BenchImage image;
  return image;
}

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
