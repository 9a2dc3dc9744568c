/*
 * Keeps named settings in an ini file through QSettings, with each entry addressed as
 * section/entry and each change written to the file at once. One program-wide CProfile sits in a
 * function-local slot: AppProfile creates it on first use, and SetAppProfileFile replaces it and
 * destroys the old one. References from AppProfile must therefore not be kept across a
 * replacement.
 */
#include "platform/ui/profile.h"

#include <QSettings>

#include "res/resource.h"
#include "res/strings.h"

namespace {

// The "/" is QSettings' group separator, so section "View" and entry "Zoom" become the entry Zoom
// under the group [View] in the file.
QString Key(const std::string& section, const std::string& entry) {
  return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(entry);
}

std::unique_ptr<CProfile>& ProfileSlot() {
  static std::unique_ptr<CProfile> profile;
  return profile;
}

}  // namespace

CProfile::CProfile()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QString::fromUtf8(LoadResString(IDS_REGISTRY_KEY)),
                                            QString::fromUtf8(LoadResString(IDS_APP_TITLE)))) {}

CProfile::CProfile(const std::string& iniFile)
    : settings_(std::make_unique<QSettings>(QString::fromStdString(iniFile), QSettings::IniFormat)) {}

CProfile::~CProfile() = default;

std::string CProfile::GetProfileString(const std::string& section, const std::string& entry,
                                       const std::string& defaultValue) const {
  QVariant value = settings_->value(Key(section, entry));
  if (!value.isValid()) return defaultValue;
  return value.toString().toStdString();
}

int CProfile::GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) const {
  QVariant value = settings_->value(Key(section, entry));
  if (!value.isValid()) return defaultValue;
  bool ok = false;
  // Colours are stored as numbers up to 0xFFFFFF; a number written from an
  // unsigned value reads back as the same bits.
  qlonglong number = value.toString().trimmed().toLongLong(&ok);
  // Both signed and unsigned 32-bit text is accepted and kept to its low 32 bits: "4294967295"
  // gives -1, as does "-1", and "16777215" stays 16777215. Text that is not a number, or that lies
  // outside that range, gives the default.
  if (!ok || number < -2147483648LL || number > 4294967295LL) return defaultValue;
  return static_cast<int>(static_cast<unsigned int>(number & 0xFFFFFFFFLL));
}

bool CProfile::WriteProfileString(const std::string& section, const std::string& entry, const std::string& value) {
  settings_->setValue(Key(section, entry), QString::fromStdString(value));
  // sync writes the change to the file now, so status then reports a failed write.
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

bool CProfile::WriteProfileInt(const std::string& section, const std::string& entry, int value) {
  settings_->setValue(Key(section, entry), value);
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

std::string CProfile::FileName() const { return settings_->fileName().toStdString(); }

CProfile& AppProfile() {
  std::unique_ptr<CProfile>& profile = ProfileSlot();
  if (!profile) profile = std::make_unique<CProfile>();
  return *profile;
}

void SetAppProfileFile(const std::string& iniFile) {
  ProfileSlot() = iniFile.empty() ? std::make_unique<CProfile>() : std::make_unique<CProfile>(iniFile);
}
