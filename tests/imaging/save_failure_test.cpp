// Saves that cannot complete return 0 and leave what was on the disk as it
// was, with no temporary file behind; successful saves replace the file
// whole and keep sensible permissions.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "tests/imaging/imaging_support.h"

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
