// The image's planes through the plane cache: the next plane of the same
// size takes a freed one's memory, with the contents each operation defines.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/memory.h"
#include "tests/engine/plane_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

class ImagePlaneCache : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = SetPlaneCacheLimits({2, 64});
    SetSize(image, 11, 7);  // planes of 36 x 7 bytes
    image.pixels = MakePlane(image, [](int x, int r, int c) { return 10 * x + r + c; }, 0x5A);
  }
  void TearDown() override { SetPlaneCacheLimits(saved_); }

  CPmImage image;

 private:
  PlaneCacheLimits saved_;
};

TEST_F(ImagePlaneCache, TheBackupTakesTheFreedBasePlaneAndCopiesEveryByte) {
  image.Backup();
  BYTE* first = image.basePixels;
  std::fill(first, first + image.PlaneSize(), BYTE(0xEE));
  image.FreeBase();
  image.Backup();
  EXPECT_EQ(image.basePixels, first);
  EXPECT_EQ(PlaneBytes(image, image.basePixels), PlaneBytes(image, image.pixels));
}

// A plane made from nothing is zero-filled even when it reuses a plane full
// of old bytes: the padding of a new current plane is 0.
TEST_F(ImagePlaneCache, ANewPlaneFromAFreedOneStartsAtZero) {
  image.CopyCurrentToOver();
  BYTE* over = image.overPixels;
  image.FreeOver();
  image.FreeBase();
  image.basePixels = image.pixels;
  image.pixels = nullptr;
  const short identity[1] = {1};
  image.Convolve(identity, 1, 1);
  EXPECT_EQ(image.pixels, over);
  EXPECT_EQ(PaddingBytes(image, image.pixels), std::vector<BYTE>(std::size_t(7 * 3), 0));
}

TEST_F(ImagePlaneCache, ASnapshotReadTakesTheFreedPlane) {
  TempDir dir;
  const std::string path = dir.File("s");
  image.WriteSnapshot(path.c_str());
  const std::vector<BYTE> written = PlaneBytes(image, image.pixels);
  image.Backup();
  BYTE* base = image.basePixels;
  image.FreeBase();
  image.ReadSnapshot(path.c_str());
  EXPECT_EQ(image.pixels, base);
  EXPECT_EQ(PlaneBytes(image, image.pixels), written);
}

}  // namespace
