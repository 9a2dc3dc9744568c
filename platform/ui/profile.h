// The application profile: sections and entries of named settings, kept in
// an ini file through QSettings. By default the file is the user's settings
// file for the organisation named by string IDS_REGISTRY_KEY and the
// application titled by string IDS_APP_TITLE (both "Pictomorphix"); tests
// point it at a file of their own.
#pragma once

#include <memory>
#include <string>

class QSettings;

class CProfile {
 public:
  // The user's settings file of the program.
  CProfile();
  // A given ini file (created on the first write).
  explicit CProfile(const std::string& iniFile);
  ~CProfile();
  CProfile(const CProfile&) = delete;
  CProfile& operator=(const CProfile&) = delete;

  // The stored text, or defaultValue when the entry does not exist.
  std::string GetProfileString(const std::string& section, const std::string& entry,
                               const std::string& defaultValue = "") const;
  // The stored number, or defaultValue when the entry does not exist or does
  // not hold a number.
  int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) const;
  // Write at once; false when the settings could not be stored.
  bool WriteProfileString(const std::string& section, const std::string& entry, const std::string& value);
  bool WriteProfileInt(const std::string& section, const std::string& entry, int value);

  // The file the profile lives in.
  std::string FileName() const;

 private:
  std::unique_ptr<QSettings> settings_;
};

// The program's one profile, created on first use with the user's settings
// file.
CProfile& AppProfile();
// Replaces the program's profile by one over iniFile (tests), or by the
// user's settings file again when iniFile is empty.
void SetAppProfileFile(const std::string& iniFile);
