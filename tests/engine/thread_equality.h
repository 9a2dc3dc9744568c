// Runs an image method with 1, 2 and 8 row threads on copies of one image
// and checks that every run leaves the same bytes in every plane and makes
// the same row steps as the one-thread run, which is the plain row loop.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/pmimage.h"
#include "platform/core/rowrunner.h"
#include "tests/support/recording_frame.h"

namespace threads {

// Odd sizes: single rows and columns, fewer rows than threads, and
// sizes that split into uneven bands.
inline const std::vector<std::pair<int, int>>& Sizes() {
  static const std::vector<std::pair<int, int>> sizes = {{1, 1}, {1, 9}, {9, 1}, {2, 3}, {7, 5}, {13, 11}, {37, 29},
                                                         {101, 67}, {64, 130}};
  return sizes;
}

// A new plane of the image's size, every byte (padding included) random.
inline BYTE* RandomPlane(const CPmImage& image, std::mt19937& rng) {
  BYTE* plane = new BYTE[image.PlaneSize()];
  for (std::size_t k = 0; k < image.PlaneSize(); ++k) plane[k] = BYTE(rng());
  return plane;
}

// What a run left: the four planes (empty when absent) and the steps.
struct Outcome {
  std::vector<std::vector<BYTE>> planes;
  int rowSteps = 0;
  int position = 0;
  bool operator==(const Outcome&) const = default;
};

// The image with random base, current and over planes (the current one
// absent when withCurrent is false), made the same way for every run.
inline Outcome RunOnce(int width, int height, unsigned seed, bool withCurrent, int threadCount,
                       const std::function<void(CPmImage&)>& method) {
  CPmImage image;
  image.width = width;
  image.height = height;
  image.bytesPerPixel = 3;
  std::mt19937 rng(seed);
  image.basePixels = RandomPlane(image, rng);
  image.overPixels = RandomPlane(image, rng);
  if (withCurrent) image.pixels = RandomPlane(image, rng);
  SetRowThreads(threadCount);
  RecordingFrame frame;
  method(image);
  SetRowThreads(0);
  Outcome outcome;
  for (const BYTE* plane : {image.pixels, image.basePixels, image.overPixels, image.maskPixels})
    outcome.planes.push_back(plane ? std::vector<BYTE>(plane, plane + image.PlaneSize()) : std::vector<BYTE>());
  outcome.rowSteps = frame.RowSteps();
  outcome.position = frame.pos;
  return outcome;
}

inline void ExpectSameWithEveryThreadCount(const std::string& what, const std::function<void(CPmImage&)>& method) {
  unsigned seed = 1;
  for (const auto& [width, height] : Sizes())
    for (const bool withCurrent : {true, false}) {
      SCOPED_TRACE(what + " on " + std::to_string(width) + " x " + std::to_string(height) +
                   (withCurrent ? "" : ", no current plane"));
      const Outcome one = RunOnce(width, height, ++seed, withCurrent, 1, method);
      for (const int count : {2, 8}) EXPECT_TRUE(RunOnce(width, height, seed, withCurrent, count, method) == one)
          << count << " threads";
    }
}

}  // namespace threads
