// Saves that cannot complete return 0 and leave what was on the disk as it
// was, with no temporary file behind; successful saves replace the file
// whole and keep sensible permissions.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "tests/imaging/imaging_support.h"
#include "tests/support/peak_memory.h"
#include "tests/support/photo.h"

namespace fs = std::filesystem;

namespace {

const std::vector<unsigned char> kOriginal = {'o', 'r', 'i', 'g', 'i', 'n', 'a', 'l'};

class SaveFailureTest : public ImagingTest {
 protected:
  void SetUp() override {
    // An unprivileged child must be able to reach the folders below.
    fs::permissions(dir.path(), fs::perms::all);
  }

  // A folder of the given permissions holding one file "target<ext>"
  // with the original bytes and the given permissions.
  std::string Prepare(const std::string& folder, fs::perms folderPerms, const std::string& extension,
                      fs::perms filePerms) {
    const fs::path f = dir.path() / folder;
    fs::create_directories(f);
    const std::string target = (f / ("target" + extension)).string();
    dir.Write((fs::path(folder) / ("target" + extension)).string(), kOriginal);
    fs::permissions(target, filePerms);
    fs::permissions(f, folderPerms);
    return target;
  }

  static std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // The file still holds the original bytes and is alone in its folder.
  static void ExpectUntouched(const std::string& target) {
    EXPECT_EQ(TempDir::Read(target), kOriginal);
    EXPECT_EQ(Listing(fs::path(target).parent_path()), std::vector<std::string>{fs::path(target).filename().string()});
  }

  static mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
  }
};

}  // namespace

TEST_F(SaveFailureTest, ReadOnlyTargetIsLeftAsItWas) {
  Packed image = MakeImage(8, 8, PatternPixels(8, 8));
  for (const Saver& saver : AllSavers()) {
    SCOPED_TRACE(saver.name);
    const std::string target = Prepare(saver.name, fs::perms::all, saver.extension,
                                       fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(RunUnprivileged([&] { return saver.save(target, image.get()); }), 0);
    ExpectUntouched(target);
  }
}

TEST_F(SaveFailureTest, UnwritableFolderLeavesItsFileAsItWas) {
  Packed image = MakeImage(8, 8, PatternPixels(8, 8));
  const fs::perms readAndEnter = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  for (const Saver& saver : AllSavers()) {
    SCOPED_TRACE(saver.name);
    // The file itself is writable; only a new file cannot be made beside it.
    const std::string target = Prepare(saver.name, readAndEnter, saver.extension, fs::perms::all);
    EXPECT_EQ(RunUnprivileged([&] { return saver.save(target, image.get()); }), 0);
    ExpectUntouched(target);
    EXPECT_EQ(RunUnprivileged([&] { return saver.save(target + ".new", image.get()); }), 0);
  }
}

// The disk fills up while the file is written (the file size limit stands
// in for it): the save fails and the old file stays whole.
TEST_F(SaveFailureTest, FullDiskLeavesTheFileAsItWas) {
  Packed image = MakeImage(64, 64, NoisePixels(64, 64, 5));
  for (const Saver& saver : AllSavers()) {
    SCOPED_TRACE(saver.name);
    const std::string target = Prepare(saver.name, fs::perms::all, saver.extension, fs::perms::all);
    const int result = RunInChild([&] {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{2000, 2000};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 100;
      return saver.save(target, image.get());
    });
    EXPECT_EQ(result, 0);
    ExpectUntouched(target);
  }
}

// Memory runs out while a 12-megapixel photo is written, at a range of
// limits from none to some to spare: each save either writes its file
// whole or returns 0 with errno ENOMEM and leaves the old file as it was.
// Nothing is thrown out of a module, and the process lives on. Each save
// runs in a child whose address space is limited to so much more than it
// holds.
TEST_F(SaveFailureTest, RunningOutOfMemoryFailsTheSaveAndKeepsTheFile) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator ends the process where memory runs out";
#endif
  const auto saveUnderLimits = [&] {
    const int w = 4000, h = 3000;
    auto create = ImagingEntry<PFN_IK5CreateImage>("IK5CreateImage");
    ASSERT_NE(create, nullptr);
    Packed image(create(w, h, 24, 255, 255, 255, 0, "", "", ""));
    ASSERT_TRUE(image);
    PaintPhoto(w, h, [&](int x, int y, int b, int g, int r) { image.SetPixel(x, y, {r, g, b}); });
    enum Outcome { kSaved = 1, kOutOfMemory = 2, kOtherFailure = 3, kThrew = 4, kNoLimit = 5 };
    const std::size_t mib = std::size_t(1) << 20;
    int failures = 0;
    for (const Saver& saver : AllSavers()) {
      for (const std::size_t spare : {std::size_t(0), 32 * mib, 128 * mib}) {
        SCOPED_TRACE(std::string(saver.name) + ", MiB to spare: " + std::to_string(spare / mib));
        const std::string target = Prepare(saver.name, fs::perms::all, saver.extension, fs::perms::all);
        const int outcome = RunInChild([&] {
          const rlimit limit{ProcessAddressSpace() + spare, RLIM_INFINITY};
          if (::setrlimit(RLIMIT_AS, &limit) != 0) return int(kNoLimit);
          try {
            errno = 0;
            if (saver.save(target, image.get()) == 1) return int(kSaved);
            return int(errno == ENOMEM ? kOutOfMemory : kOtherFailure);
          } catch (...) {
            return int(kThrew);
          }
        });
        if (outcome == kSaved) {
          EXPECT_EQ(Listing(fs::path(target).parent_path()),
                    std::vector<std::string>{fs::path(target).filename().string()});
          Packed saved = LoadImage(target);
          ASSERT_TRUE(saved);
          EXPECT_EQ(saved.width(), w);
          EXPECT_EQ(saved.height(), h);
        } else {
          EXPECT_EQ(outcome, kOutOfMemory);
          ExpectUntouched(target);
          ++failures;
        }
        fs::remove_all(fs::path(target).parent_path());
      }
    }
    // The limits reach the writers: some saves ran out.
    EXPECT_GT(failures, 0);
  };
  // The limits count from the address space the process holds, and memory
  // that earlier tests freed is held too: the saves could run in that. So
  // the work is done in a fresh start of this program.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        saveUnderLimits();
        std::exit(HasFailure() ? 1 : 0);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(SaveFailureTest, MissingFolderOrFolderAsTargetFails) {
  Packed image = MakeImage(8, 8, PatternPixels(8, 8));
  fs::create_directory(dir.path() / "folder");
  for (const Saver& saver : AllSavers()) {
    SCOPED_TRACE(saver.name);
    EXPECT_EQ(saver.save((dir.path() / "missing" / (std::string("x") + saver.extension)).string(), image.get()), 0);
    EXPECT_EQ(saver.save((dir.path() / "folder").string(), image.get()), 0);
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));
    EXPECT_TRUE(fs::is_empty(dir.path() / "folder"));
  }
}

TEST_F(SaveFailureTest, ReplacingKeepsTheFilesPermissionsAndNewFilesFollowTheMask) {
  const Pixels pixels = PatternPixels(8, 8);
  Packed image = MakeImage(8, 8, pixels);
  const mode_t oldMask = ::umask(027);
  for (const Saver& saver : AllSavers()) {
    SCOPED_TRACE(saver.name);
    const std::string fresh = dir.File(std::string("fresh-") + saver.name + saver.extension);
    EXPECT_EQ(saver.save(fresh, image.get()), 1);
    EXPECT_EQ(ModeOf(fresh), 0640u);

    const std::string replaced = Prepare(saver.name, fs::perms::all, saver.extension,
                                         fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    EXPECT_EQ(saver.save(replaced, image.get()), 1);
    EXPECT_EQ(ModeOf(replaced), 0604u);
    EXPECT_NE(TempDir::Read(replaced), kOriginal);
    EXPECT_TRUE(LoadImage(replaced));
    EXPECT_EQ(Listing(fs::path(replaced).parent_path()), std::vector<std::string>{fs::path(replaced).filename().string()});
  }
  ::umask(oldMask);
}

TEST_F(SaveFailureTest, SavingThroughALinkWritesTheLinkedFile) {
  const Pixels pixels = PatternPixels(4, 3);
  Packed image = MakeImage(4, 3, pixels);
  const std::string real = dir.Write("real.png", kOriginal);
  const std::string link = dir.File("link.png");
  fs::create_symlink(real, link);
  ASSERT_EQ(SavePng(link, image.get(), 0), 1);
  EXPECT_TRUE(fs::is_symlink(link));
  Packed loaded = LoadImage(real);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded.AllPixels(), pixels);
}
