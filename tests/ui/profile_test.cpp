// The profile over an ini file: round trips, defaults and failures.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <string>

#include "platform/ui/profile.h"
#include "tests/support/temp_dir.h"

namespace {

// Each value is written through one profile and read back through a second one opened on the same
// file, so it has to survive storage and not only an in-memory copy. The cases cover separators,
// ini syntax characters, surrounding blanks, an empty value, a newline, backslashes and quotes.
TEST(Profile, StringsComeBackExactlyFromAFreshProfile) {
  TempDir dir;
  const std::string file = dir.File("profile.ini");
  const std::pair<const char*, std::string> cases[] = {
      {"re_bar", "HIDE"},
      {"sFit", "TRUE"},
      {"japanese", "ファイルを開く（a.b.png）"},
      {"comma", "a, b"},
      {"syntax", "x=1; [y] #z"},
      {"blanks", "  padded  "},
      {"empty", ""},
      {"lines", "one\ntwo"},
      {"backslash", "C:\\dir\\file"},
      {"quote", "say \"hi\""},
  };
  {
    // This inner scope ends before the reread, so anything the profile writes out when destroyed
    // is already in the file.
    CProfile profile(file);
    for (const auto& [entry, value] : cases) EXPECT_TRUE(profile.WriteProfileString("frame", entry, value)) << entry;
  }
  CProfile reread(file);
  for (const auto& [entry, value] : cases) EXPECT_EQ(reread.GetProfileString("frame", entry, "default"), value) << entry;
}

// Zero, minus one and both int limits check that the stored text parses back with no lost sign and
// no overflow.
TEST(Profile, NumbersComeBackExactlyFromAFreshProfile) {
  TempDir dir;
  const std::string file = dir.File("profile.ini");
  const std::pair<const char*, int> cases[] = {
      {"temp_file", 0}, {"counter", 5}, {"white", 0xFFFFFF}, {"minus", -1}, {"max", INT_MAX}, {"min", INT_MIN},
  };
  {
    CProfile profile(file);
    for (const auto& [entry, value] : cases) EXPECT_TRUE(profile.WriteProfileInt("color", entry, value)) << entry;
  }
  CProfile reread(file);
  // 12345 matches no case, so a value that came back as the default could not pass by accident.
  for (const auto& [entry, value] : cases) EXPECT_EQ(reread.GetProfileInt("color", entry, 12345), value) << entry;
}

TEST(Profile, MissingOrUnreadableEntriesGiveTheDefault) {
  TempDir dir;
  CProfile profile(dir.File("profile.ini"));
  EXPECT_EQ(profile.GetProfileString("view", "sFit", "TRUE"), "TRUE");
  EXPECT_EQ(profile.GetProfileInt("counter", "temp_file", 0), 0);
  EXPECT_EQ(profile.GetProfileInt("color", "stripe1", 0xFFFFFF), 0xFFFFFF);

  ASSERT_TRUE(profile.WriteProfileString("color", "stripe1", "blue"));
  // Text that is not a whole number gives the caller's default. This holds whether the text starts
  // with letters, as "blue" does, or with digits, as "12abc" does, so a partial parse never
  // counts.
  EXPECT_EQ(profile.GetProfileInt("color", "stripe1", 7), 7);
  ASSERT_TRUE(profile.WriteProfileString("color", "stripe2", "12abc"));
  EXPECT_EQ(profile.GetProfileInt("color", "stripe2", 7), 7);

  // Sections keep their entries apart; entry names are exact.
  ASSERT_TRUE(profile.WriteProfileString("frame", "re_bar", "HIDE"));
  // The entry exists only under "frame", and names are matched case-sensitively, so both reads
  // give the default.
  EXPECT_EQ(profile.GetProfileString("view", "re_bar", "none"), "none");
  EXPECT_EQ(profile.GetProfileString("frame", "RE_BAR", "none"), "none");
}

TEST(Profile, NumbersWrittenAsTextAreRead) {
  TempDir dir;
  const std::string file = dir.File("profile.ini");
  // The file is written by hand before the profile opens it, so reading does not depend on the
  // profile's own way of writing.
  std::ofstream(file) << "[counter]\ntemp_file=17\n[color]\nColorGra1=16777215\n";
  CProfile profile(file);
  EXPECT_EQ(profile.GetProfileInt("counter", "temp_file", 0), 17);
  EXPECT_EQ(profile.GetProfileInt("color", "ColorGra1", 0), 0xFFFFFF);
  // A number stored in the file can also be read as its plain text.
  EXPECT_EQ(profile.GetProfileString("counter", "temp_file", ""), "17");
}

TEST(Profile, WriteThatCannotBeStoredReportsFailure) {
  TempDir dir;
  dir.Write("plain-file", {'x'});
  // The parent path is a regular file, so nothing can be created under it, and both kinds of write
  // must return false.
  CProfile profile(dir.File("plain-file") + "/profile.ini");
  EXPECT_FALSE(profile.WriteProfileString("frame", "re_bar", "HIDE"));
  EXPECT_FALSE(profile.WriteProfileInt("counter", "temp_file", 3));
}

TEST(Profile, ProgramProfileCanBePointedAtAFile) {
  TempDir dir;
  const std::string file = dir.File("app.ini");
  // This points the shared AppProfile at the given file. Passing an empty name later returns it to
  // the per-user default.
  SetAppProfileFile(file);
  EXPECT_EQ(AppProfile().FileName(), file);
  ASSERT_TRUE(AppProfile().WriteProfileInt("counter", "temp_file", 4));
  EXPECT_EQ(CProfile(file).GetProfileInt("counter", "temp_file", 0), 4);

  // Back to the user's settings file of the program (nothing is written).
  SetAppProfileFile("");
  const std::string userFile = AppProfile().FileName();
  const std::string suffix = "/Pictomorphix/Pictomorphix.ini";
  // Keeps substr from underflowing if the default path is shorter than the suffix.
  ASSERT_GE(userFile.size(), suffix.size());
  EXPECT_EQ(userFile.substr(userFile.size() - suffix.size()), suffix);
}

}  // namespace
