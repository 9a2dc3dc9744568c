/*
 * Tests the plane layout of CPmImage and the calls that make, copy, fill and free its current,
 * base, over and mask planes. Tests compare whole planes, padding included, and compare addresses
 * to tell a reused plane from a newly made one. The copy tests run one table of member pointers
 * over FourPlanes images three ways: with every plane present, with the source deleted, and with
 * the destination deleted. The last tests cover DeleteFileIfExists on a file, a missing path, a
 * directory, and a file the system will not unlink.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/pmimage.h"
#include "platform/core/file.h"
#include "tests/engine/plane_fixture.h"
#include "tests/support/temp_dir.h"

namespace {
// A row takes 3 bytes per pixel rounded up to a multiple of 4: width 5 gives 15, rounded to 16,
// and width 4 gives exactly 12. PlaneSize is the stride times the height.
TEST(Planes, StrideIsThreeBytesAPixelRoundedUpToFour) {
  const std::pair<int, int> cases[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {7, 24}, {4000, 12000}};
  for (auto [width, stride] : cases) {
    EXPECT_EQ(Stride24(width), stride) << width;
    CPmImage image;
    SetSize(image, width, 3);
    EXPECT_EQ(image.Stride(), stride) << width;
    EXPECT_EQ(image.PlaneSize(), std::size_t(stride) * 3) << width;
  }
}

// A default image has no DIB handle and no planes, all flags and sizes are zero, and its name and
// rect are empty.
TEST(Planes, DefaultConstructorLeavesAnEmptyImage) {
  CPmImage image;
  EXPECT_EQ(image.dibHandle, nullptr);
  EXPECT_EQ(image.pixels, nullptr);
  EXPECT_EQ(image.basePixels, nullptr);
  EXPECT_EQ(image.overPixels, nullptr);
  EXPECT_EQ(image.maskPixels, nullptr);
  EXPECT_EQ(image.maskChanged | image.overChanged | image.extraChanged, 0);
  EXPECT_EQ(image.width | image.height | image.originX | image.originY, 0);
  EXPECT_EQ(image.bytesPerPixel, 0);
  EXPECT_EQ(image.bitsPerPixel, 0);
  EXPECT_TRUE(image.name.empty());
  EXPECT_EQ(image.GetRect(), CRect(0, 0, 0, 0));
}

struct SolidCase {
  int width, height;
  BYTE red, green, blue;
  std::vector<BYTE> base;
};

TEST(Planes, SolidColourConstructorMakesOnlyABasePlane) {
  const SolidCase cases[] = {
      {1, 1, 10, 20, 30, {30, 20, 10, 0}},
      {2, 1, 1, 2, 3, {3, 2, 1, 3, 2, 1, 0, 0}},
      {1, 2, 255, 0, 128, {128, 0, 255, 0, 128, 0, 255, 0}},
      {4, 1, 7, 8, 9, {9, 8, 7, 9, 8, 7, 9, 8, 7, 9, 8, 7}},
  };
  for (const SolidCase& c : cases) {
    // The constructor takes red, green, blue but stores blue first, so 10, 20, 30 on one pixel
    // gives bytes 30, 20, 10 and then one zero padding byte. Only the base plane is made, and the
    // name is set to a fixed string.
    CPmImage image(c.width, c.height, c.red, c.green, c.blue);
    ASSERT_NE(image.basePixels, nullptr);
    EXPECT_EQ(PlaneBytes(image, image.basePixels), c.base) << c.width << "x" << c.height;
    EXPECT_EQ(image.pixels, nullptr);
    EXPECT_EQ(image.overPixels, nullptr);
    EXPECT_EQ(image.maskPixels, nullptr);
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_EQ(image.bytesPerPixel, 3);
    EXPECT_EQ(image.bitsPerPixel, 24);
    EXPECT_EQ(image.name, "ベタ画像");
    EXPECT_EQ(image.GetRect(), CRect(0, 0, c.width, c.height));
  }
}

// A 2 x 2 image (stride 8) with every plane present, each holding distinct
// bytes, padding included.
struct FourPlanes {
  // The planes start at 10, 60, 110 and 160, and pixel bytes rise at most 7 above that start, so
  // no byte value appears in two planes. The four padding values differ as well.
  FourPlanes() {
    SetSize(image, 2, 2);
    image.pixels = MakePlane(image, [](int x, int r, int c) { return 10 + 4 * r + x + c; }, 0xC1);
    image.basePixels = MakePlane(image, [](int x, int r, int c) { return 60 + 4 * r + x + c; }, 0xB1);
    image.overPixels = MakePlane(image, [](int x, int r, int c) { return 110 + 4 * r + x + c; }, 0x01);
    image.maskPixels = MakePlane(image, [](int x, int r, int c) { return 160 + 4 * r + x + c; }, 0x31);
  }
  CPmImage image;
};

enum PlaneId { kCurrent, kBase, kOver, kMask };
// Returns a reference to the pointer member itself, so tests can delete a plane and set it to null
// through the reference.
BYTE*& PlaneOf(CPmImage& image, PlaneId id) {
  switch (id) {
    case kCurrent: return image.pixels;
    case kBase: return image.basePixels;
    case kOver: return image.overPixels;
    // The mask case leaves the switch so that every path ends in a return.
    case kMask: break;
  }
  return image.maskPixels;
}

struct CopyCase {
  const char* what;
  void (CPmImage::*copy)();
  PlaneId from, to;
};

// Each entry names a copy member together with the source plane it reads and the destination plane
// it writes.
const CopyCase kCopies[] = {
    {"Backup", &CPmImage::Backup, kCurrent, kBase},
    {"CopyCurrentToOver", &CPmImage::CopyCurrentToOver, kCurrent, kOver},
    {"CopyCurrentToMask", &CPmImage::CopyCurrentToMask, kCurrent, kMask},
    {"CopyOverToBase", &CPmImage::CopyOverToBase, kOver, kBase},
    {"CopyOverToCurrent", &CPmImage::CopyOverToCurrent, kOver, kCurrent},
    {"CopyBaseToOver", &CPmImage::CopyBaseToOver, kBase, kOver},
};

// maskChanged and overChanged start with opposite values that swap on the second run, so a copy
// that sets or clears either flag fails one of the runs. The destination must have a different
// address from the source and match it byte for byte.
TEST(Planes, CopiesCopyWholeRowsAndLeaveTheSourceAndTheFlags) {
  for (const CopyCase& c : kCopies) {
    for (BYTE flags : {BYTE(0), BYTE(1)}) {
      FourPlanes f;
      f.image.maskChanged = flags;
      f.image.overChanged = BYTE(1 - flags);
      const std::vector<BYTE> source = PlaneBytes(f.image, PlaneOf(f.image, c.from));
      BYTE* sourceAddress = PlaneOf(f.image, c.from);
      (f.image.*c.copy)();
      EXPECT_EQ(PlaneOf(f.image, c.from), sourceAddress) << c.what;
      EXPECT_NE(PlaneOf(f.image, c.to), sourceAddress) << c.what;
      EXPECT_EQ(PlaneBytes(f.image, PlaneOf(f.image, c.to)), source) << c.what;
      EXPECT_EQ(PlaneBytes(f.image, PlaneOf(f.image, c.from)), source) << c.what;
      EXPECT_EQ(f.image.maskChanged, flags) << c.what;
      EXPECT_EQ(f.image.overChanged, 1 - flags) << c.what;
      EXPECT_EQ(f.image.extraChanged, 0) << c.what;
    }
  }
}

// With the source deleted and set to null, the destination keeps both its address and its bytes.
TEST(Planes, CopiesFromAnAbsentPlaneDoNothing) {
  for (const CopyCase& c : kCopies) {
    FourPlanes f;
    delete[] PlaneOf(f.image, c.from);
    PlaneOf(f.image, c.from) = nullptr;
    BYTE* destination = PlaneOf(f.image, c.to);
    const std::vector<BYTE> before = PlaneBytes(f.image, destination);
    (f.image.*c.copy)();
    EXPECT_EQ(PlaneOf(f.image, c.from), nullptr) << c.what;
    EXPECT_EQ(PlaneOf(f.image, c.to), destination) << c.what;
    EXPECT_EQ(PlaneBytes(f.image, destination), before) << c.what;
  }
}

// A null destination is allocated and filled. The source is read after the call, so the test also
// shows the copy left the source pointer in place.
TEST(Planes, CopiesIntoAnAbsentPlaneAllocateIt) {
  for (const CopyCase& c : kCopies) {
    FourPlanes f;
    delete[] PlaneOf(f.image, c.to);
    PlaneOf(f.image, c.to) = nullptr;
    (f.image.*c.copy)();
    ASSERT_NE(PlaneOf(f.image, c.to), nullptr) << c.what;
    EXPECT_EQ(PlaneBytes(f.image, PlaneOf(f.image, c.to)), PlaneBytes(f.image, PlaneOf(f.image, c.from))) << c.what;
  }
}

// An over plane that already exists is written in place, so its address stays the same.
TEST(Planes, CopyBaseToOverKeepsTheOverPlanesAddress) {
  FourPlanes f;
  BYTE* over = f.image.overPixels;
  f.image.CopyBaseToOver();
  EXPECT_EQ(f.image.overPixels, over);
  EXPECT_EQ(PlaneBytes(f.image, over), PlaneBytes(f.image, f.image.basePixels));
}

TEST(Planes, FillBaseMakesANewSolidPlaneWithZeroPadding) {
  FourPlanes f;
  // The three arguments land in stored byte order 1, 2, 3. The padding is 0, not the old base
  // padding 0xB1, and both flags stay 0.
  f.image.FillBase(1, 2, 3);
  EXPECT_EQ(PlaneBytes(f.image, f.image.basePixels),
            (std::vector<BYTE>{1, 2, 3, 1, 2, 3, 0, 0, 1, 2, 3, 1, 2, 3, 0, 0}));
  EXPECT_EQ(f.image.maskChanged | f.image.overChanged, 0);
}

// With no current plane, Backup and FillBase both leave the base plane's address and bytes as they
// were.
TEST(Planes, BackupAndFillBaseWithoutACurrentPlaneKeepTheBase) {
  void (*const calls[])(CPmImage&) = {[](CPmImage& i) { i.Backup(); }, [](CPmImage& i) { i.FillBase(1, 2, 3); }};
  for (auto call : calls) {
    FourPlanes f;
    delete[] f.image.pixels;
    f.image.pixels = nullptr;
    BYTE* base = f.image.basePixels;
    const std::vector<BYTE> before = PlaneBytes(f.image, base);
    call(f.image);
    EXPECT_EQ(f.image.basePixels, base);
    EXPECT_EQ(PlaneBytes(f.image, base), before);
  }
  // The solid constructor makes only a base plane, so FillBase does nothing here and the base
  // stays grey 9.
  CPmImage solid(2, 2, 9, 9, 9);  // a solid image has no current plane
  solid.FillBase(1, 2, 3);
  EXPECT_EQ(GreyRow(solid, solid.basePixels, 0), (std::vector<int>{9, 9}));
}

TEST(Planes, FreeAndEmptyTests) {
  FourPlanes f;
  EXPECT_FALSE(f.image.IsBaseEmpty());
  EXPECT_FALSE(f.image.IsOverEmpty());
  EXPECT_FALSE(f.image.IsMaskEmpty());
  f.image.FreeBase();
  f.image.FreeOver();
  f.image.FreeMask();
  EXPECT_EQ(f.image.basePixels, nullptr);
  EXPECT_EQ(f.image.overPixels, nullptr);
  EXPECT_EQ(f.image.maskPixels, nullptr);
  EXPECT_TRUE(f.image.IsBaseEmpty());
  EXPECT_TRUE(f.image.IsOverEmpty());
  EXPECT_TRUE(f.image.IsMaskEmpty());
  // Freeing an absent plane does nothing.
  f.image.FreeBase();
  f.image.FreeOver();
  f.image.FreeMask();
  EXPECT_TRUE(f.image.IsMaskEmpty());
  // Freeing the other planes, even twice, never touches the current plane.
  EXPECT_NE(f.image.pixels, nullptr);
}

TEST(Planes, DeleteFileIfExistsRemovesOnlyFilesThatOpen) {
  TempDir dir;
  const std::string file = dir.Write("snap.tmp", {1, 2, 3});
  // An ordinary file that exists is removed.
  CPmImage::DeleteFileIfExists(file.c_str());
  EXPECT_FALSE(std::filesystem::exists(file));

  // Nothing there, or nothing a file can open: left alone, no error.
  EXPECT_NO_THROW(CPmImage::DeleteFileIfExists(dir.File("missing.tmp").c_str()));
  std::filesystem::create_directory(dir.File("folder"));
  EXPECT_NO_THROW(CPmImage::DeleteFileIfExists(dir.File("folder").c_str()));
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder")));
}

TEST(Planes, DeleteFileIfExistsReportsAFileThatCannotBeDeleted) {
  // Readable, but the system refuses to unlink it (even for root).
  try {
    // The call must throw a CFileException, so reaching the next line means the call returned
    // normally and the test fails.
    CPmImage::DeleteFileIfExists("/proc/self/status");
    FAIL() << "no file error";
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::accessDenied);
  }
}
}  // namespace
