// The supplement to Qt's Japanese catalogue: it answers for the texts of
// Qt's dialogs that the catalogue lacks, and only for those, under the
// contexts Qt asks with; installed, it makes Qt's widgets speak Japanese.
#include "platform/ui/qtjapanese.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLibraryInfo>
#include <QLocale>
#include <gtest/gtest.h>

TEST(QtJapanese, SupplementFillsOnlyWhatQtsCatalogueLacks) {
  QtJapaneseSupplement supplement;
  QTranslator qt;
  const bool haveQt = qt.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  struct Case {
    const char* context;
    const char* source;
    const char* disambiguation;
    bool supplied;
  };
  const Case cases[] = {
      {"QAbstractFileIconProvider", "Folder", "All other platforms", true},
      {"QAbstractFileIconProvider", "Shortcut", "All other platforms", true},
      {"QAbstractFileIconProvider", "Drive", nullptr, true},
      {"QPrintSettingsOutput", "Pages", nullptr, true},
      {"QPrintSettingsOutput", "Double Sided Printing", nullptr, true},
      {"QPrintSettingsOutput", "Off", nullptr, true},
      {"QPrintSettingsOutput", "Long side binding", nullptr, true},
      {"QPrintSettingsOutput", "Short side binding", nullptr, true},
      {"QPrintDialog", "Invalid Pages Definition", nullptr, true},
      {"QPrintPropertiesWidget", "Advanced", nullptr, true},
      {"QPrintPropertiesDialog", "Page Setup Conflicts", nullptr, true},
      // Qt's catalogue has these; the same words elsewhere are not ours.
      {"QPrintSettingsOutput", "Copies", nullptr, false},
      {"QPrintSettingsOutput", "Duplex Printing", nullptr, false},
      {"QFileDialog", "Folder", nullptr, false},
      {"QPrintDialog", "Pages", nullptr, false},
      {"QAbstractFileIconProvider", "folder", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.context) + " " + c.source);
    EXPECT_EQ(!supplement.translate(c.context, c.source, c.disambiguation).isEmpty(), c.supplied);
    if (c.supplied && haveQt) {
      EXPECT_TRUE(qt.translate(c.context, c.source, c.disambiguation).isEmpty());
    }
  }
  EXPECT_FALSE(supplement.isEmpty());
}

TEST(QtJapanese, InstalledTheWidgetsSpeakJapaneseInJapansLocale) {
  const QLocale before;
  {
    QtJapanese japanese;
    EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Long side binding"), QStringLiteral("長辺綴じ"));
    if (japanese.HasQtCatalogue()) {
      EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Collate"), QStringLiteral("丁合い"));
    }
    EXPECT_EQ(QLocale().toString(QDateTime(QDate(2026, 12, 15), QTime(6, 19, 30)), QLocale::ShortFormat),
              QStringLiteral("2026/12/15 6:19"));
  }
  // Gone with the object: the texts are Qt's English again.
  EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Long side binding"),
            QStringLiteral("Long side binding"));
  QLocale::setDefault(before);
}
